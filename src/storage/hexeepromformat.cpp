/*
 * Loads and writes an EEPROM image as Intel HEX text. Loading goes from file text through
 * HexInterface to a binary image, which the inherited extract() turns into radio data; writing
 * turns the given bytes into text and saves that.
 */
#include "hexeepromformat.h"

#include "hexinterface.h"

#include <QTextStream>

qint64 HexEepromFormat::maxTextSize()
{
  // 76 characters per 32 bytes, plus a segment record per 64 KiB: under 2.5 times
  // the image; four times leaves room for CR LF line ends and foreign lines.
  return 4 * maxImageSize() + 65536;
}

QByteArray HexEepromFormat::readHexImage(const QByteArray& text)
{
  // Gaps between records stay zero. The array is then cut after the highest byte placed, so
  // refused text gives an empty array, which load() reports as invalid.
  QByteArray eeprom(int(maxImageSize()), '\0');
  QTextStream stream(text);
  HexInterface hex(stream);
  const int size = hex.load(reinterpret_cast<uint8_t*>(eeprom.data()), eeprom.size());
  eeprom.resize(size);
  return eeprom;
}

bool HexEepromFormat::readHexText(QByteArray& text)
{
  return readWholeFile(maxTextSize(),
                       { tr("%1 is a folder, not a file"),
                         tr("File %1 is too large: %2 bytes, an EEPROM image as HEX text has at most %3"),
                         tr("Unable to open %1: %2") },
                       text);
}

bool HexEepromFormat::load(RadioData& radioData)
{
  QByteArray text;
  if (!readHexText(text))
    return false;
  const QByteArray eeprom = readHexImage(text);
  if (eeprom.isEmpty()) {
    setError(tr("Invalid EEPROM File %1").arg(shownFilename()));
    return false;
  }
  return extract(radioData, eeprom);
}

bool HexEepromFormat::writeToFile(const uint8_t* data, uint32_t size)
{
  // The inner scope ends the stream, which flushes it, before text is used.
  QString text;
  {
    QTextStream stream(&text);
    HexInterface hex(stream);
    hex.save(data, int(size));
  }
  return saveFile(text.toLatin1());
}
