/*
 * Turns a comma-separated log into one byte buffer and an index over it, so that fields are later
 * cut straight from the bytes. read() first offers the device to readInParts(), which splits big
 * files among threads, and otherwise reads chunk by chunk. Both drive an Indexer: begin() checks
 * the header, scan() finds commas and line feeds, endLine() stores a finished line, and finish()
 * closes a last line without a line feed. Line positions count from the start of the whole buffer,
 * which lets separately built indexes be joined by plain copying.
 */
#include "logrecords.h"
#include "logtimeparser.h"
#include "parallelrun.h"

#include <QBuffer>
#include <QFileDevice>

#include <algorithm>
#include <atomic>
#include <cerrno>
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
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
  // Requests from this size on are mapped instead of taken from the heap. unmapPopulated() tests
  // the size again, so it needs the same byte count that mapPopulated() got.
  const size_t bigBuffer = size_t(1) << 20;

  inline bool isBlank(char c)
  {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
  }
}

namespace {
  // Null below bigBuffer, outside Linux or when mmap() fails; the callers then turn to malloc().
  void * mapPopulated(size_t bytes)
  {
#ifdef Q_OS_LINUX
    if (bytes >= bigBuffer) {
      void * mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (mapped == MAP_FAILED)
        return nullptr;
      // Huge pages where the system allows them: far fewer page faults to fill.
      madvise(mapped, bytes, MADV_HUGEPAGE);
      return mapped;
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
  // At least one byte is requested, because malloc(0) may return null and would pass for a failed
  // allocation.
  if (void * items = std::malloc(qMax(size_t(1), count * sizeof(T))))
    return static_cast<T *>(items);
  throw std::bad_alloc();
}

template <typename T> void LogIndexAllocator<T>::deallocate(T * items, size_t count)
{
  if (!unmapPopulated(items, count * sizeof(T)))
    std::free(items);
}

// The member definitions are in this source file, so an index of another element type needs its
// own instantiation here to link.
template struct LogIndexAllocator<qint64>;
template struct LogIndexAllocator<quint32>;

void LogBufferRelease::operator()(char * bytes) const
{
  if (!mapped || !unmapPopulated(bytes, mapped))
    std::free(bytes);
}

LogRecords::Buffer LogRecords::allocate(qint64 size)
{
  // The extra byte keeps the request above zero for an empty log, so a null buffer can only mean
  // that memory ran out.
  const size_t bytes = size_t(size) + 1;
  // The releaser remembers the mapped length because munmap() needs it; a heap buffer carries 0
  // and goes to free().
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

    // A part of a log whose header has been read: lines of `fieldCount` fields from `start`.
    Indexer(LogRecords & records, int fieldCount, qint64 start) :
      m_records(records), m_scanned(start), m_lineStart(start),
      m_line(size_t(fieldCount) + 2), m_first(false)
    {
      // The field count comes from the header read elsewhere, and m_first is false, so the first
      // line of the part is checked and counted like the others. `start` is a position in the
      // whole buffer, not in the part.
      m_records.m_fieldCount = fieldCount;
      m_result.headerOk = true;
    }

    // False without the "Date,Time" header; `available` bytes of `size` are there.
    bool begin(const char * text, qint64 available, qint64 size)
    {
      if (!hasHeader(text, available))
        return false;
      m_records.reserveFor(text, available, qMax(size, available));
      m_result.headerOk = true;
      return true;
    }

    // The length is tested before the comparison, so a shorter text is refused without reading
    // past its end. The comma in the text also ensures that an accepted header has at least two
    // fields.
    static bool hasHeader(const char * text, qint64 available)
    {
      static const char header[] = "Date,Time";
      const qint64 headerLength = sizeof(header) - 1;
      return available >= headerLength && std::memcmp(text, header, headerLength) == 0;
    }

    // Indexes the bytes up to `end`.
    void scan(const char * text, qint64 end)
    {
      // Continues at m_scanned, so a line may be spread over several calls: m_lineStart, m_commas
      // and m_line carry its state from one call to the next.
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
          // Counted even when the offset was not stored, so that endLine() sees the excess and
          // drops the line.
          ++m_commas;
        }
      });
      m_scanned = end;
    }

    ReadResult finish(const char * text, qint64 size)
    {
      scan(text, size);
      // True only when the text does not end with a line feed; otherwise endLine() has already
      // moved m_lineStart to the end and no empty line is added.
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
        // Each set bit is a delimiter, and the lowest bit is the lowest address, so taking bits
        // from the bottom keeps file order. For a chunk beginning ",ab\n" the mask ends in 1001
        // and feedMask in 1000: bit 0 is reported as a comma, cleared, then bit 3 as a line feed.
        while (mask) {
          const int bit = __builtin_ctz(mask);
          found(pos + bit, (feedMask >> bit) & 1u);
          mask &= mask - 1;
        }
      }
#endif
      // The last bytes, fewer than 16, are tested singly, as a full load would read past `to`.
      // Without SSE2 this loop does all the work.
      for (; pos < to; ++pos) {
        if (text[pos] == ',' || text[pos] == '\n')
          found(pos, text[pos] == '\n');
      }
    }

    // Closes the line that ends at lineEnd, the position of its line feed or the end of the text.
    // Only the line's two ends are stripped, which also removes the "\r" of a CRLF ending; blanks
    // around inner commas stay in the fields.
    void endLine(const char * text, qint64 lineEnd)
    {
      qint64 start = m_lineStart;
      qint64 stop = lineEnd;
      while (start < stop && isBlank(text[start]))
        ++start;
      while (stop > start && isBlank(text[stop - 1]))
        --stop;
      const int count = m_commas + 1;
      // Offsets within a line are stored in 32 bits, so a line they cannot span counts as invalid.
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
        // The closing offset is one too far on purpose: it stands where the field after a further
        // comma would begin, so one formula gives every length. "Date,Time" has the offsets 0, 5
        // and 10, and field 1 is 10 - 5 - 1 = 4 bytes long.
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
        // Pushed for the header and for unparsed times too, since m_times is looked up with the
        // same record number as m_lineStart.
        m_records.m_times.push_back(msecs);
      }
      // After the header, m_line gets its lasting size: offsets 0 to fieldCount and one spare.
      // Later lines store nothing beyond that and need no growth check.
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

// Estimates the line count from the average line length in at most 64 KB of sample. With 655 line
// feeds in 65536 bytes, sampleLines is 656 and the average 99, so 9,900,000 bytes give 100,016
// lines, and 106,267 with the sixteenth added. A wrong guess costs only regrowth or spare room, as
// the vectors still grow on demand.
void LogRecords::reserveFor(const char * sample, qint64 sampleLength, qint64 bytes)
{
  sampleLength = qMin(sampleLength, qint64(1) << 16);
  const qint64 sampleLines = std::count(sample, sample + sampleLength, '\n') + 1;
  const qint64 expectedLines = bytes / qMax(qint64(1), sampleLength / sampleLines) + 16;
  if (expectedLines >= (qint64(1) << 31))
    return;
  const size_t lines = size_t(expectedLines + expectedLines / 16);
  m_lineStart.reserve(lines);
  m_times.reserve(lines);
  m_fieldOffsets.reserve(lines * size_t(std::count(sample, sample + sampleLength, ',') / sampleLines + 2));
}

namespace {
  // Files from this size on are read and indexed by several threads.
  const qint64 partedSize = qint64(8) << 20;
  const qint64 minimumPart = qint64(2) << 20;
}

// Returning true means that the outcome is in `result`, even if the header was missing; false
// sends read() to its single pass.
bool LogRecords::readInParts(QIODevice & device, qint64 size, ReadResult * result)
{
#ifdef Q_OS_UNIX
  auto * file = qobject_cast<QFileDevice *>(&device);
  const int parts = size < partedSize ? 1 : ParallelRun::parts(size, minimumPart);
  // pread() needs a real descriptor and takes positions from the start of the file, so sequential
  // devices and those already read from are left to the single pass.
  if (!file || file->handle() < 0 || device.isSequential() || parts < 2 || device.pos() != 0)
    return false;
  const int fd = file->handle();
  Buffer bytes = allocate(size);
  if (!bytes)
    return false;

  // The bytes, each thread a stretch of them.
  std::atomic<bool> failed(false);
  ParallelRun::run(parts, [&](int k) {
    const qint64 from = size * k / parts;
    const qint64 to = size * (k + 1) / parts;
    for (qint64 at = from; at < to && !failed;) {
      // pread() does not move the shared file position, so the threads can use one descriptor.
      // Each fills its own stretch, and a short count just continues the loop. A count of 0 means
      // the file has shrunk, which fails the whole attempt.
      const ssize_t count = ::pread(fd, bytes.get() + at, size_t(to - at), off_t(at));
      if (count > 0)
        at += count;
      else if (count == 0 || errno != EINTR)
        failed = true;
    }
  });
  if (failed || !device.seek(size))
    return false;
  // A file that grew while it was read is read again in one pass.
  if (!device.atEnd())
    return false;

  const char * text = bytes.get();
  Indexer header(*this);
  if (!header.begin(text, size, size)) {
    clear();
    *result = ReadResult();
    return true;
  }
  // The header is indexed alone first, because every part needs its field count before it can
  // judge a line.
  const char * feed = static_cast<const char *>(std::memchr(text, '\n', size_t(size)));
  const qint64 headerEnd = feed ? feed - text + 1 : size;
  header.scan(text, headerEnd);
  if (headerEnd == size) {
    *result = header.finish(text, size);
    m_bytes = std::move(bytes);
    return true;
  }
  const int fieldCount = m_fieldCount;

  // The lines after the header in parts that end after a line feed.
  std::vector<qint64> starts {headerEnd};
  for (int k = 1; k < parts; ++k) {
    // The even split is moved on to the next line feed, so no line is cut in two. In small
    // numbers: with headerEnd 100, size 1000 and 3 parts, the first guess is 400; a line feed at
    // 430 makes the next part start at 431.
    const qint64 guess = qMax(starts.back(), headerEnd + (size - headerEnd) * k / parts);
    const void * next = std::memchr(text + guess, '\n', size_t(size - guess));
    if (!next)
      break;
    const qint64 start = static_cast<const char *>(next) - text + 1;
    if (start < size && start > starts.back())
      starts.push_back(start);
  }
  starts.push_back(size);
  const int count = int(starts.size()) - 1;
  std::vector<LogRecords> pieces(static_cast<size_t>(count));
  std::vector<ReadResult> results(static_cast<size_t>(count));
  ParallelRun::run(count, [&](int k) {
    LogRecords & piece = pieces[size_t(k)];
    const qint64 from = starts[size_t(k)];
    const qint64 to = starts[size_t(k) + 1];
    piece.reserveFor(text + from, to - from, to - from);
    Indexer indexer(piece, fieldCount, from);
    results[size_t(k)] = indexer.finish(text, to);
  });

  // The parts' indexes, one after the other behind the header's.
  std::vector<size_t> lineAt {m_lineStart.size()};
  for (const LogRecords & piece : pieces)
    lineAt.push_back(lineAt.back() + piece.m_lineStart.size());
  const size_t lines = lineAt.back();
  const size_t stride = size_t(fieldCount) + 1;
  // The header's entry at the front survives the resize. The new entries hold no usable value
  // until the copies below fill them, each part in a range of its own, so no lock is needed.
  m_lineStart.resize(lines);
  m_times.resize(lines);
  m_fieldOffsets.resize(lines * stride);
  ParallelRun::run(count, [&](int k) {
    const LogRecords & piece = pieces[size_t(k)];
    const size_t at = lineAt[size_t(k)];
    std::copy(piece.m_lineStart.begin(), piece.m_lineStart.end(), m_lineStart.begin() + ptrdiff_t(at));
    std::copy(piece.m_times.begin(), piece.m_times.end(), m_times.begin() + ptrdiff_t(at));
    std::copy(piece.m_fieldOffsets.begin(), piece.m_fieldOffsets.end(), m_fieldOffsets.begin() + ptrdiff_t(at * stride));
  });
  ReadResult total;
  total.headerOk = true;
  for (const ReadResult & part : results) {
    total.invalidLines += part.invalidLines;
    total.totalLines += part.totalLines;
  }
  *result = total;
  m_bytes = std::move(bytes);
  shrinkIndexes();
  return true;
#else
  Q_UNUSED(device);
  Q_UNUSED(size);
  Q_UNUSED(result);
  return false;
#endif
}

// A QBuffer is no file device, so this text is always indexed in the single pass.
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
  ReadResult parted;
  if (readInParts(device, size, &parted))
    return parted;
  clear();
  // Back to the start when the parted read gave up after reading.
  if (device.pos() != 0 && !device.seek(0))
    return ReadResult {false, true};
  Buffer bytes = allocate(size);
  if (!bytes)
    return ReadResult {false, true};
  Indexer indexer(*this);
  bool started = false;
  auto indexUpTo = [&](qint64 end, bool last) {
    // A device may deliver its first bytes in tiny pieces. The header test waits for 16 bytes,
    // more than "Date,Time" needs, or for the end of the input.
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
    // A file that turns out shorter than its size is no error: what arrived is indexed.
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
    // The bytes move to a bigger buffer, but the indexer holds positions and no pointers, so it
    // goes on where it stopped.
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
  shrinkIndexes();
  return result;
}

// The line index decides for all three. With 1000 lines a capacity of 1250 is kept and 1251 is
// trimmed.
void LogRecords::shrinkIndexes()
{
  // Only a guess far off is worth the copy.
  if (m_lineStart.capacity() > m_lineStart.size() + m_lineStart.size() / 4) {
    m_lineStart.shrink_to_fit();
    m_times.shrink_to_fit();
    m_fieldOffsets.shrink_to_fit();
  }
}

// Emptying the vectors keeps their capacity for the next read.
void LogRecords::clear()
{
  m_bytes.reset();
  m_fieldCount = 0;
  m_lineStart.clear();
  m_fieldOffsets.clear();
  m_times.clear();
}

// An index out of range gives an empty string, as fieldData() then reports length 0.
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
  // Each record owns fieldCount + 1 consecutive offsets. For "1,22" they are 0, 2 and 5, so the
  // line is 5 - 1 - 0 = 4 bytes long.
  const quint32 * offsets = m_fieldOffsets.data() + size_t(record) * size_t(m_fieldCount + 1);
  return QByteArray(m_bytes.get() + m_lineStart[size_t(record)] + offsets[0],
                    int(offsets[m_fieldCount] - 1 - offsets[0]));
}
