#include "gormformat.h"

#include <QDebug>
#include <QFile>

bool GormFormat::load(RadioData& radioData)
{
  QFile file;
  if (!openHexText(file, tr("Unable to open %1: %2")))
    return false;
  const QByteArray header = file.readLine(64);
  if (QString::fromLatin1(header).remove('\n').remove('\r') != "GORM EEPROM FILE") {
    qDebug() << "[gorm] No GORM header";
    return false;
  }
  qDebug() << "[gorm] GORM header found";
  const QByteArray eeprom = readHexImage(file);
  if (eeprom.isEmpty()) {
    setError(tr("Invalid EEPROM file %1").arg(filename));
    return false;
  }
  return extract(radioData, eeprom);
}
