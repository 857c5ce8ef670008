/*
 * Recognises the suffix at the end of a DFU file and rewrites its checksum after the contents have
 * changed; refreshCrc uses has to decide whether to act and crc for the new value.
 */
#include "dfusuffix.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace DfuSuffix {

namespace {
constexpr int suffixLength = 16;
}

bool has(const QByteArray& data)
{
  // The size test comes first, as the offsets count back from the end: in 100 bytes the signature
  // is at 92, the length at 95.
  return data.size() >= suffixLength && data.mid(data.size() - 8, 3) == "UFD" &&
         quint8(data.at(data.size() - 5)) >= suffixLength;
}

quint32 crc(const QByteArray& data)
{
  // The reflected CRC-32 of the DFU suffix: no final inversion.
  quint32 value = 0xFFFFFFFFu;
  for (int i = 0; i < data.size() - 4; ++i) {
    value ^= quint8(data.at(i));
    for (int bit = 0; bit < 8; ++bit)
      value = (value >> 1) ^ (0xEDB88320u & (0u - (value & 1u)));
  }
  return value;
}

bool refreshCrc(const QString& fileName, QString* error)
{
  QFile in(fileName);
  if (!in.open(QIODevice::ReadOnly)) {
    *error = in.errorString();
    return false;
  }
  QByteArray data = in.readAll();
  in.close();
  if (!has(data))
    return true;
  const quint32 value = crc(data);
  // Lowest byte first: 0x12345678 is stored as 78 56 34 12.
  for (int i = 0; i < 4; ++i)
    data[data.size() - 4 + i] = char((value >> (8 * i)) & 0xFF);
  QSaveFile out(fileName);
  if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size() || !out.commit()) {
    *error = out.errorString();
    return false;
  }
  return true;
}

}  // namespace DfuSuffix
