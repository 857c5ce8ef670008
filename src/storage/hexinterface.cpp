/*
 * Converts between Intel HEX text on a QTextStream and a flat byte buffer. load() places data
 * records at the current base plus their address and returns the end of the highest byte; save()
 * writes from offset 0 and puts a base record at each further 64 KiB boundary. The stream is kept
 * by reference and must outlive the object.
 */
#include "hexinterface.h"

#include <QTextStream>

#include <cstring>

namespace {

enum RecordType {
  RECORD_DATA = 0,
  RECORD_END_OF_FILE = 1,
  RECORD_EXTENDED_SEGMENT = 2,
  RECORD_EXTENDED_LINEAR = 4
};

const int BYTES_PER_LINE = 32;
const int SEGMENT_SIZE = 0x10000;
// Extended segment records reach 16 segments of 64 KiB.
const int SEGMENT_FORM_LIMIT = 16 * SEGMENT_SIZE;

const char hexDigits[] = "0123456789ABCDEF";

void appendByte(QString& out, unsigned int byte)
{
  out += QLatin1Char(hexDigits[(byte >> 4) & 0x0F]);
  out += QLatin1Char(hexDigits[byte & 0x0F]);
}

// The checksum brings the sum of all record bytes to 0 modulo 256: for 02 00 00 02 10 00 the sum
// is 14 hex, so EC is appended. The outer mask turns 100 hex into 00 when the sum is already 0.
QString checksummed(QString record, unsigned int sum)
{
  appendByte(record, (0x100 - (sum & 0xFF)) & 0xFF);
  return record;
}

int hexDigit(QChar c)
{
  const ushort u = c.unicode();
  if (u >= '0' && u <= '9')
    return u - '0';
  if (u >= 'A' && u <= 'F')
    return u - 'A' + 10;
  if (u >= 'a' && u <= 'f')
    return u - 'a' + 10;
  return -1;
}

// Two hexadecimal digits at pos, -1 when they are not.
int hexByte(const QString& line, int pos)
{
  if (pos + 2 > line.size())
    return -1;
  const int high = hexDigit(line[pos]);
  const int low = hexDigit(line[pos + 1]);
  return (high < 0 || low < 0) ? -1 : (high << 4) | low;
}

}  // namespace

HexInterface::HexInterface(QTextStream& stream) : stream(stream)
{
}

int HexInterface::getValueFromLine(const QString& line, int pos, int len)
{
  if (pos < 0 || len <= 0 || pos + len > line.size())
    return -1;
  bool ok;
  int value = line.mid(pos, len).toInt(&ok, 16);
  return ok ? value : -1;
}

// Returns 0 as soon as a record is refused, although earlier records are already in the buffer.
// Lines without a leading colon are skipped.
int HexInterface::load(uint8_t* buffer, int maxsize)
{
  int result = 0;
  qint64 base = 0;
  QString line;
  while (stream.readLineInto(&line)) {
    if (!line.startsWith(':'))
      continue;
    const int byteCount = getValueFromLine(line, 1, 2);
    const int address = getValueFromLine(line, 3, 4);
    const int recordType = getValueFromLine(line, 7, 2);
    if (byteCount < 0 || address < 0 || recordType < 0)
      return 0;

    // Two digits give a byte count of at most 255, so the array holds any record.
    uint8_t data[256];
    unsigned int sum = byteCount + (address >> 8) + (address & 0xFF) + recordType;
    for (int i = 0; i < byteCount; i++) {
      int v = hexByte(line, 9 + 2 * i);
      // Missing or unreadable digits count as FF; the checksum still has to match.
      data[i] = v < 0 ? 0xFF : uint8_t(v);
      sum += data[i];
    }
    int checksum = hexByte(line, 9 + 2 * byteCount);
    if (checksum < 0)
      checksum = 0xFF;
    if (((sum + checksum) & 0xFF) != 0)
      return 0;
    // Checked before anything is copied, in 64 bits, since an extended linear base can exceed the
    // int range.
    if (base + address + byteCount > maxsize)
      return 0;

    switch (recordType) {
      case RECORD_DATA:
        memcpy(buffer + base + address, data, byteCount);
        // Records may come in any order, so the highest end is kept, not the last.
        result = qMax<qint64>(result, base + address + byteCount);
        break;
      case RECORD_EXTENDED_SEGMENT:
        if (byteCount != 2)
          return 0;
        // The segment value counts units of 16 bytes: 1000 hex gives base 10000 hex.
        base = qint64((data[0] << 8) | data[1]) << 4;
        break;
      case RECORD_EXTENDED_LINEAR:
        if (byteCount != 2)
          return 0;
        base = qint64((data[0] << 8) | data[1]) << 16;
        break;
      default:
        // End of file and any other record: nothing to place. Reading goes on.
        break;
    }
  }
  return result;
}

// Writes just the low 16 bits of the offset; save() must have put out the base record for the
// rest.
QString HexInterface::iHEXLine(const uint8_t* data, unsigned offset, uint8_t length)
{
  const unsigned int address = offset & 0xFFFF;
  QString line;
  // 11 characters are the colon, count, address, type and checksum.
  line.reserve(11 + 2 * length);
  line += ':';
  appendByte(line, length);
  appendByte(line, address >> 8);
  appendByte(line, address & 0xFF);
  appendByte(line, 0);
  unsigned int sum = length + (address >> 8) + (address & 0xFF);
  for (unsigned int i = 0; i < length; i++) {
    const uint8_t byte = data[offset + i];
    appendByte(line, byte);
    sum += byte;
  }
  return checksummed(line, sum);
}

QString HexInterface::iHEXExtRec(uint8_t segmentIndex)
{
  // High byte of the segment value: index 1 gives 10 hex, so 1000 hex. Index 16 would wrap to 0,
  // hence the 1 MiB limit of this form.
  const unsigned int high = (segmentIndex * 16u) & 0xFF;
  QString record(":02000002");
  appendByte(record, high);
  appendByte(record, 0);
  return checksummed(record, 2 + 2 + high);
}

QString HexInterface::iHEXExtLinearRec(uint16_t upperAddress)
{
  QString record(":02000004");
  appendByte(record, upperAddress >> 8);
  appendByte(record, upperAddress & 0xFF);
  return checksummed(record, 2 + 4 + (upperAddress >> 8) + (upperAddress & 0xFF));
}

bool HexInterface::save(const uint8_t* data, int size)
{
  // Up to 1 MiB the extended segment form; above it the extended linear form,
  // which addresses the whole 32-bit range.
  const bool linear = size > SEGMENT_FORM_LIMIT;
  // The first 64 KiB need no base record, so counting starts at 1.
  int segment = 1;
  int offset = 0;
  while (offset < size) {
    // 32 divides 64 KiB, so the offset lands on each boundary exactly and no data record crosses
    // one. Another line length must keep this.
    if (offset >= segment * SEGMENT_SIZE) {
      stream << (linear ? iHEXExtLinearRec(uint16_t(segment)) : iHEXExtRec(uint8_t(segment))) << "\n";
      segment++;
    }
    const int count = qMin(BYTES_PER_LINE, size - offset);
    stream << iHEXLine(data, offset, uint8_t(count)) << "\n";
    offset += count;
  }
  stream << ":00000001FF\n";
  // Flushed first, so that the status covers text still buffered.
  stream.flush();
  return stream.status() == QTextStream::Ok;
}
