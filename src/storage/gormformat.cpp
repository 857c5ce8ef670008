/*
 * Loads an EEPROM image whose first text line must be the GORM header, then hands the remaining
 * lines to the inherited HEX reader and extract().
 */
#include "gormformat.h"

#include <QDebug>

bool GormFormat::load(RadioData& radioData)
{
  QByteArray text;
  if (!readHexText(text))
    return false;
  int lineEnd = text.indexOf('\n');
  if (lineEnd < 0)
    lineEnd = text.size();
  // Caps the header at 64 bytes, so a file without line ends is not converted whole.
  const QByteArray header = text.left(qMin(lineEnd, 64));
  if (QString::fromLatin1(header).remove('\r') != "GORM EEPROM FILE") {
    qDebug() << "[gorm] No GORM header";
    return false;
  }
  qDebug() << "[gorm] GORM header found";
  const QByteArray eeprom = readHexImage(text.mid(lineEnd + 1));
  if (eeprom.isEmpty()) {
    setError(tr("Invalid EEPROM file %1").arg(shownFilename()));
    return false;
  }
  return extract(radioData, eeprom);
}
