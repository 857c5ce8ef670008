#include "hexeepromformat.h"

#include "hexinterface.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

qint64 HexEepromFormat::maxTextSize()
{
  // 76 characters per 32 bytes, plus a segment record per 64 KiB: under 2.5 times
  // the image; four times leaves room for CR LF line ends and foreign lines.
  return 4 * maxImageSize() + 65536;
}

QByteArray HexEepromFormat::readHexImage(QIODevice& device)
{
  QByteArray eeprom(int(maxImageSize()), '\0');
  QTextStream stream(&device);
  HexInterface hex(stream);
  const int size = hex.load(reinterpret_cast<uint8_t*>(eeprom.data()), eeprom.size());
  eeprom.resize(size);
  return eeprom;
}

bool HexEepromFormat::openHexText(QFile& file, const QString& unableToOpen)
{
  if (QFileInfo(filename).isDir()) {
    setError(tr("%1 is a folder, not a file").arg(filename));
    return false;
  }
  file.setFileName(filename);
  if (file.size() > maxTextSize()) {
    setError(tr("File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3").arg(filename)
               .arg(file.size()).arg(maxTextSize()));
    return false;
  }
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
    qDebug() << "Unable to open" << filename << file.errorString();
    setError(unableToOpen.arg(filename, file.errorString()));
    return false;
  }
  return true;
}

bool HexEepromFormat::load(RadioData& radioData)
{
  QFile file;
  if (!openHexText(file, tr("Unable to open %1: %2")))
    return false;
  const QByteArray eeprom = readHexImage(file);
  if (eeprom.isEmpty()) {
    setError(tr("Invalid EEPROM File %1").arg(filename));
    return false;
  }
  return extract(radioData, eeprom);
}

bool HexEepromFormat::writeToFile(const uint8_t* data, uint32_t size)
{
  QSaveFile file(filename);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
    setError(tr("Cannot open file %1:\n%2.").arg(filename, file.errorString()));
    return false;
  }
  QTextStream stream(&file);
  HexInterface hex(stream);
  if (!hex.save(data, int(size)) || !file.flush() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    setError(tr("Error writing file %1:\n%2.").arg(filename, reason));
    return false;
  }
  return true;
}
