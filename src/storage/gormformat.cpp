#include "gormformat.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

bool GormFormat::load(RadioData& radioData)
{
  if (QFileInfo(filename).isDir()) {
    setError(tr("%1 is a folder, not a file").arg(filename));
    return false;
  }
  QFile file(filename);
  if (file.size() > maxTextSize()) {
    setError(tr("File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3").arg(filename)
               .arg(file.size()).arg(maxTextSize()));
    return false;
  }
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    setError(tr("Unable to open %1: %2").arg(filename, file.errorString()));
    return false;
  }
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
