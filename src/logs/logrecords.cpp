#include "logrecords.h"
#include "logtimeparser.h"

#include <QBuffer>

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

// Indexes a log as its bytes arrive, so that every chunk is scanned while it is still in
// the processor's cache.
class LogRecords::Indexer
{
  public:
    explicit Indexer(LogRecords & records) : m_records(records) {}

    // False without the "Date,Time" header; `available` bytes of `size` are there.
    bool begin(const char * text, qint64 available, qint64 size)
    {
      static const char header[] = "Date,Time";
      const qint64 headerLength = sizeof(header) - 1;
      if (available < headerLength || std::memcmp(text, header, headerLength) != 0)
        return false;
      // Room for the records, guessed from the first 64 kB.
      const qint64 sample = qMin(available, qint64(1) << 16);
      const qint64 sampleLines = std::count(text, text + sample, '\n') + 1;
      const qint64 expectedLines = qMax(size, available) / qMax(qint64(1), sample / sampleLines) + 16;
      if (expectedLines < (qint64(1) << 31)) {
        const size_t lines = size_t(expectedLines + expectedLines / 16);
        m_records.m_lineStart.reserve(lines);
        m_records.m_times.reserve(lines);
        m_records.m_fieldOffsets.reserve(lines * size_t(std::count(text, text + sample, ',') / sampleLines + 2));
      }
      m_result.headerOk = true;
      return true;
    }

    // Indexes the bytes up to `end`.
    void scan(const char * text, qint64 end)
    {
      scanDelimiters(text, m_scanned, end, [this, text](qint64 pos, bool lineFeed) {
        if (lineFeed) {
          endLine(text, pos);
        }
        else {
          if (m_first && size_t(m_commas) + 2 >= m_line.size())
            m_line.resize(m_line.size() * 2 + 2);
          // Past the header's count the line is invalid anyway.
          if (m_first || m_commas < m_records.m_fieldCount)
            m_line[size_t(m_commas) + 1] = quint32(pos - m_lineStart + 1);
          ++m_commas;
        }
      });
      m_scanned = end;
    }

    ReadResult finish(const char * text, qint64 size)
    {
      scan(text, size);
      if (m_lineStart < size)
        endLine(text, size);
      return m_result;
    }

  private:
    // Calls found(position, isLineFeed) for every "," and line feed in [from, to), in order.
    template <typename Found> static void scanDelimiters(const char * text, qint64 from, qint64 to, Found found)
    {
      qint64 pos = from;
#ifdef __SSE2__
      const __m128i commas = _mm_set1_epi8(',');
      const __m128i feeds = _mm_set1_epi8('\n');
      for (; pos + 16 <= to; pos += 16) {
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
      for (; pos < to; ++pos) {
        if (text[pos] == ',' || text[pos] == '\n')
          found(pos, text[pos] == '\n');
      }
    }

    void endLine(const char * text, qint64 lineEnd)
    {
      qint64 start = m_lineStart;
      qint64 stop = lineEnd;
      while (start < stop && isBlank(text[start]))
        ++start;
      while (stop > start && isBlank(text[stop - 1]))
        --stop;
      const int count = m_commas + 1;
      const bool tooLong = lineEnd - m_lineStart >= qint64(std::numeric_limits<quint32>::max());
      bool keep = true;
      if (m_first) {
        m_first = false;
        m_records.m_fieldCount = count;
      }
      else {
        ++m_result.totalLines;
        if (tooLong || count != m_records.m_fieldCount) {
          ++m_result.invalidLines;
          keep = false;
        }
      }
      if (keep) {
        // Commas are no blanks: every one of them lies within the stripped line.
        quint32 * offsets = m_line.data();
        offsets[0] = quint32(start - m_lineStart);
        offsets[count] = quint32(stop - m_lineStart + 1);
        m_records.m_fieldOffsets.insert(m_records.m_fieldOffsets.end(), offsets, offsets + count + 1);
        m_records.m_lineStart.push_back(m_lineStart);
        qint64 msecs = invalidTime;
        if (count >= 2) {
          const char * date = text + start;
          const int dateLength = int(offsets[1] - offsets[0] - 1);
          const char * time = text + m_lineStart + offsets[1];
          const int timeLength = int(offsets[2] - offsets[1] - 1);
          if (!m_parser.parse(date, dateLength, time, timeLength, &msecs))
            msecs = invalidTime;
        }
        m_records.m_times.push_back(msecs);
      }
      if (m_line.size() < size_t(m_records.m_fieldCount) + 2)
        m_line.resize(size_t(m_records.m_fieldCount) + 2);
      m_lineStart = lineEnd + 1;
      m_commas = 0;
    }

    LogRecords & m_records;
    ReadResult m_result;
    LogTimeParser m_parser;
    qint64 m_scanned = 0;
    qint64 m_lineStart = 0;
    // The offsets of the line being read.
    std::vector<quint32> m_line = std::vector<quint32>(1);
    int m_commas = 0;
    bool m_first = true;
};

LogRecords::ReadResult LogRecords::read(const QByteArray & text)
{
  QBuffer buffer;
  buffer.setData(text);
  buffer.open(QIODevice::ReadOnly);
  return read(buffer);
}

LogRecords::ReadResult LogRecords::read(QIODevice & device)
{
  clear();
  const qint64 chunk = qint64(1) << 18;
  qint64 size = qMax(qint64(0), device.size());
  ReadResult tooLarge;
  tooLarge.tooLarge = true;
  if (size > maxSize)
    return tooLarge;
  Buffer bytes = allocate(size);
  if (!bytes)
    return ReadResult {false, true};
  Indexer indexer(*this);
  bool started = false;
  auto indexUpTo = [&](qint64 end, bool last) {
    if (!started && (end >= 16 || last)) {
      if (!indexer.begin(bytes.get(), end, size))
        return false;
      started = true;
    }
    if (started)
      indexer.scan(bytes.get(), end);
    return true;
  };

  qint64 done = 0;
  while (done < size) {
    const qint64 count = device.read(bytes.get() + done, qMin(chunk, size - done));
    if (count < 0) {
      clear();
      return ReadResult {false, true};
    }
    if (count == 0)
      break;
    done += count;
    if (!indexUpTo(done, false)) {
      clear();
      return ReadResult();
    }
  }
  // A file that grew while it was read, or a device of unknown size; never past the bound.
  QByteArray rest;
  for (QByteArray more = device.read(chunk); !more.isEmpty(); more = device.read(chunk)) {
    rest += more;
    if (done + rest.size() > maxSize) {
      clear();
      return tooLarge;
    }
  }
  if (!rest.isEmpty()) {
    Buffer grown = allocate(done + rest.size());
    if (!grown) {
      clear();
      return ReadResult {false, true};
    }
    std::memcpy(grown.get(), bytes.get(), size_t(done));
    std::memcpy(grown.get() + done, rest.constData(), size_t(rest.size()));
    done += rest.size();
    size = done;
    bytes = std::move(grown);
  }
  if (!indexUpTo(done, true)) {
    clear();
    return ReadResult();
  }
  const ReadResult result = indexer.finish(bytes.get(), done);
  m_bytes = std::move(bytes);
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
