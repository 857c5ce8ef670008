#include "logrecords.h"

#include <cstring>
#include <utility>

namespace {
  inline bool isBlank(char c)
  {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  }
}

LogRecords::ReadResult LogRecords::read(std::unique_ptr<char[]> bytes, qint64 size)
{
  clear();
  ReadResult result;
  const char * const text = bytes.get();
  static const char header[] = "Date,Time";
  const qint64 headerLength = sizeof(header) - 1;
  if (!text || size < headerLength || std::memcmp(text, header, headerLength) != 0)
    return result;
  result.headerOk = true;

  std::vector<quint32> offsets;
  qint64 pos = 0;
  bool first = true;
  while (pos < size) {
    const char * end = static_cast<const char *>(std::memchr(text + pos, '\n', size_t(size - pos)));
    const qint64 lineEnd = end ? end - text : size;
    qint64 start = pos;
    qint64 stop = lineEnd;
    pos = lineEnd + 1;
    while (start < stop && isBlank(text[start]))
      ++start;
    while (stop > start && isBlank(text[stop - 1]))
      --stop;
    // A line longer than the offsets can describe cannot be a record.
    const bool tooLong = stop - start >= qint64(0xffffffffu);

    offsets.clear();
    offsets.push_back(0);
    if (!tooLong) {
      const char * cursor = text + start;
      const char * const lineStop = text + stop;
      while (const char * comma = static_cast<const char *>(std::memchr(cursor, ',', size_t(lineStop - cursor)))) {
        offsets.push_back(quint32(comma - (text + start) + 1));
        cursor = comma + 1;
      }
      offsets.push_back(quint32(stop - start + 1));
    }
    const int count = int(offsets.size()) - 1;
    if (first) {
      first = false;
      m_fieldCount = count;
    }
    else {
      ++result.totalLines;
      if (tooLong || count != m_fieldCount) {
        ++result.invalidLines;
        continue;
      }
    }
    m_lineStart.push_back(start);
    m_fieldOffsets.insert(m_fieldOffsets.end(), offsets.begin(), offsets.end());
  }
  m_bytes = std::move(bytes);
  m_size = size;
  m_lineStart.shrink_to_fit();
  m_fieldOffsets.shrink_to_fit();
  return result;
}

void LogRecords::clear()
{
  m_bytes.reset();
  m_size = 0;
  m_fieldCount = 0;
  m_lineStart.clear();
  m_fieldOffsets.clear();
}

const char * LogRecords::fieldData(int record, int field, int * length) const
{
  if (record < 0 || record >= size() || field < 0 || field >= m_fieldCount) {
    *length = 0;
    return "";
  }
  const quint32 * offsets = m_fieldOffsets.data() + size_t(record) * (m_fieldCount + 1);
  *length = int(offsets[field + 1] - offsets[field] - 1);
  return m_bytes.get() + m_lineStart[record] + offsets[field];
}

QString LogRecords::field(int record, int field) const
{
  int length = 0;
  const char * data = fieldData(record, field, &length);
  return QString::fromUtf8(data, length);
}

QStringList LogRecords::record(int index) const
{
  QStringList result;
  if (index < 0 || index >= size())
    return result;
  result.reserve(m_fieldCount);
  for (int f = 0; f < m_fieldCount; ++f)
    result.append(field(index, f));
  return result;
}

QByteArray LogRecords::line(int record) const
{
  if (record < 0 || record >= size())
    return QByteArray();
  const quint32 * offsets = m_fieldOffsets.data() + size_t(record) * (m_fieldCount + 1);
  return QByteArray(m_bytes.get() + m_lineStart[record], int(offsets[m_fieldCount] - 1));
}
