#include "logrecords.h"
#include "logtimeparser.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
  const size_t bigBuffer = size_t(1) << 20;

  inline bool isBlank(char c)
  {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  }

  // Calls found(position, isLineFeed) for every "," and line feed of the text, in order.
  template <typename Found> void scanDelimiters(const char * text, qint64 size, Found found)
  {
    qint64 pos = 0;
#ifdef __SSE2__
    const __m128i commas = _mm_set1_epi8(',');
    const __m128i feeds = _mm_set1_epi8('\n');
    for (; pos + 16 <= size; pos += 16) {
      const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + pos));
      const unsigned feedMask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, feeds)));
      unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, commas))) | feedMask;
      while (mask) {
        const int bit = __builtin_ctz(mask);
        found(pos + bit, (feedMask >> bit) & 1u);
        mask &= mask - 1;
      }
    }
#endif
    for (; pos < size; ++pos) {
      if (text[pos] == ',' || text[pos] == '\n')
        found(pos, text[pos] == '\n');
    }
  }
}

namespace {
  void * mapPopulated(size_t bytes)
  {
#ifdef Q_OS_LINUX
    if (bytes >= bigBuffer) {
      void * mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
      return mapped == MAP_FAILED ? nullptr : mapped;
    }
#endif
    return nullptr;
  }

  bool unmapPopulated(void * items, size_t bytes)
  {
#ifdef Q_OS_LINUX
    if (bytes >= bigBuffer) {
      munmap(items, bytes);
      return true;
    }
#endif
    return false;
  }
}

template <typename T> T * LogIndexAllocator<T>::allocate(size_t count)
{
  if (void * mapped = mapPopulated(count * sizeof(T)))
    return static_cast<T *>(mapped);
  if (void * items = std::malloc(qMax(size_t(1), count * sizeof(T))))
    return static_cast<T *>(items);
  throw std::bad_alloc();
}

template <typename T> void LogIndexAllocator<T>::deallocate(T * items, size_t count)
{
  if (!unmapPopulated(items, count * sizeof(T)))
    std::free(items);
}

template struct LogIndexAllocator<qint64>;
template struct LogIndexAllocator<quint32>;

void LogBufferRelease::operator()(char * bytes) const
{
  if (!mapped || !unmapPopulated(bytes, mapped))
    std::free(bytes);
}

LogRecords::Buffer LogRecords::allocate(qint64 size)
{
  const size_t bytes = size_t(size) + 1;
  if (void * mapped = mapPopulated(bytes))
    return Buffer(static_cast<char *>(mapped), LogBufferRelease {bytes});
  return Buffer(static_cast<char *>(std::malloc(bytes)), LogBufferRelease {});
}

LogRecords::ReadResult LogRecords::read(const QByteArray & text)
{
  Buffer bytes = allocate(text.size());
  if (!bytes)
    return ReadResult();
  std::memcpy(bytes.get(), text.constData(), size_t(text.size()));
  return read(std::move(bytes), text.size());
}

LogRecords::ReadResult LogRecords::read(Buffer bytes, qint64 size)
{
  clear();
  ReadResult result;
  const char * const text = bytes.get();
  static const char header[] = "Date,Time";
  const qint64 headerLength = sizeof(header) - 1;
  if (!text || size < headerLength || std::memcmp(text, header, headerLength) != 0)
    return result;
  result.headerOk = true;

  // Room for the records, guessed from the first 64 kB.
  const qint64 sample = qMin(size, qint64(1) << 16);
  const qint64 sampleLines = std::count(text, text + sample, '\n') + 1;
  const qint64 expectedLines = size / qMax(qint64(1), sample / sampleLines) + 16;
  if (expectedLines < (qint64(1) << 31)) {
    const size_t lines = size_t(expectedLines + expectedLines / 16);
    m_lineStart.reserve(lines);
    m_times.reserve(lines);
    m_fieldOffsets.reserve(lines * size_t(std::count(text, text + sample, ',') / sampleLines + 2));
  }

  // A line's offsets are collected as its commas turn up and kept when the line is valid.
  LogTimeParser parser;
  qint64 lineStart = 0;
  // The offsets of the line being read; past the header's count the line is invalid anyway.
  std::vector<quint32> line(1);
  int commas = 0;
  bool first = true;
  auto endLine = [&](qint64 lineEnd) {
    qint64 start = lineStart;
    qint64 stop = lineEnd;
    while (start < stop && isBlank(text[start]))
      ++start;
    while (stop > start && isBlank(text[stop - 1]))
      --stop;
    const int count = commas + 1;
    const bool tooLong = lineEnd - lineStart >= qint64(std::numeric_limits<quint32>::max());
    bool keep = true;
    if (first) {
      first = false;
      m_fieldCount = count;
    }
    else {
      ++result.totalLines;
      if (tooLong || count != m_fieldCount) {
        ++result.invalidLines;
        keep = false;
      }
    }
    if (keep) {
      // Commas are no blanks: every one of them lies within the stripped line.
      quint32 * offsets = line.data();
      offsets[0] = quint32(start - lineStart);
      offsets[count] = quint32(stop - lineStart + 1);
      m_fieldOffsets.insert(m_fieldOffsets.end(), offsets, offsets + count + 1);
      m_lineStart.push_back(lineStart);
      qint64 msecs = invalidTime;
      if (count >= 2) {
        const char * date = text + start;
        const int dateLength = int(offsets[1] - offsets[0] - 1);
        const char * time = text + lineStart + offsets[1];
        const int timeLength = int(offsets[2] - offsets[1] - 1);
        if (!parser.parse(date, dateLength, time, timeLength, &msecs))
          msecs = invalidTime;
      }
      m_times.push_back(msecs);
    }
    if (first == false && line.size() < size_t(m_fieldCount) + 2)
      line.resize(size_t(m_fieldCount) + 2);
    lineStart = lineEnd + 1;
    commas = 0;
  };
  scanDelimiters(text, size, [&](qint64 pos, bool lineFeed) {
    if (lineFeed) {
      endLine(pos);
    }
    else {
      if (first && size_t(commas) + 2 >= line.size())
        line.resize(line.size() * 2 + 2);
      if (first || commas < m_fieldCount)
        line[size_t(commas) + 1] = quint32(pos - lineStart + 1);
      ++commas;
    }
  });
  if (lineStart < size)
    endLine(size);

  m_bytes = std::move(bytes);
  m_size = size;
  // Only a guess far off is worth the copy.
  if (m_lineStart.capacity() > m_lineStart.size() + m_lineStart.size() / 4) {
    m_lineStart.shrink_to_fit();
    m_times.shrink_to_fit();
    m_fieldOffsets.shrink_to_fit();
  }
  return result;
}

void LogRecords::clear()
{
  m_bytes.reset();
  m_size = 0;
  m_fieldCount = 0;
  m_lineStart.clear();
  m_fieldOffsets.clear();
  m_times.clear();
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
  const quint32 * offsets = m_fieldOffsets.data() + size_t(record) * size_t(m_fieldCount + 1);
  return QByteArray(m_bytes.get() + m_lineStart[size_t(record)] + offsets[0],
                    int(offsets[m_fieldCount] - 1 - offsets[0]));
}
