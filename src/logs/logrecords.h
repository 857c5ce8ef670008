#pragma once

#include <QString>
#include <QStringList>

#include <cstdlib>
#include <limits>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// A telemetry log held once: the file's bytes and, for every kept line, the offsets of its
// fields and the time of its date and time fields. Record 0 is the header line, records 1
// to size() - 1 the data lines in file order; every record has as many fields as the header.
// Lines are stripped of leading and trailing white space and split at every ","; there is
// no quoting.
// Releases a buffer of LogRecords::allocate().
struct LogBufferRelease
{
  size_t mapped = 0;  // bytes of an anonymous mapping, 0 for the heap
  void operator()(char * bytes) const;
};

// Big arrays get their pages at once rather than one page fault at a time.
template <typename T> struct LogIndexAllocator
{
  using value_type = T;
  LogIndexAllocator() = default;
  template <typename U> LogIndexAllocator(const LogIndexAllocator<U> &) {}
  T * allocate(size_t count);
  void deallocate(T * items, size_t count);
  // A grown index is written before it is read: its new items are not zeroed first.
  template <typename U> void construct(U * item) noexcept { ::new (static_cast<void *>(item)) U; }
  template <typename U, typename... Args> void construct(U * item, Args &&... args)
  {
    ::new (static_cast<void *>(item)) U(std::forward<Args>(args)...);
  }
  template <typename U> bool operator==(const LogIndexAllocator<U> &) const { return true; }
  template <typename U> bool operator!=(const LogIndexAllocator<U> &) const { return false; }
};

class QIODevice;

class LogRecords
{
  public:
    using Buffer = std::unique_ptr<char[], LogBufferRelease>;

    struct ReadResult
    {
      bool headerOk = false;  // the first line begins with "Date,Time"
      bool readError = false; // the device could not be read whole (nothing is kept)
      int invalidLines = 0;   // lines with another field count than the header
      int totalLines = 0;     // every line after the header
      bool tooLarge = false;  // more than maxSize bytes (nothing is kept)
    };

    // No log is read past this size, whatever the device claims.
    static constexpr qint64 maxSize = qint64(1) << 30;

    LogRecords() = default;
    LogRecords(const LogRecords &) = delete;
    LogRecords & operator=(const LogRecords &) = delete;
    LogRecords(LogRecords &&) = default;
    LogRecords & operator=(LogRecords &&) = default;

    // Reads the device to its end and indexes the bytes as they arrive. Without a valid
    // header, or when the device fails, nothing is kept.
    ReadResult read(QIODevice & device);
    ReadResult read(const QByteArray & text);
    void clear();

    int size() const { return int(m_lineStart.size()); }
    bool isEmpty() const { return m_lineStart.empty(); }
    int fieldCount() const { return m_fieldCount; }

    // The raw UTF-8 bytes of one field, not terminated.
    const char * fieldData(int record, int field, int * length) const
    {
      if (record < 0 || record >= size() || field < 0 || field >= m_fieldCount) {
        *length = 0;
        return "";
      }
      const quint32 * offsets = m_fieldOffsets.data() + size_t(record) * size_t(m_fieldCount + 1);
      *length = int(offsets[field + 1] - offsets[field] - 1);
      return m_bytes.get() + m_lineStart[size_t(record)] + offsets[field];
    }
    QString field(int record, int field) const;
    QStringList record(int record) const;
    QStringList operator[](int index) const { return record(index); }
    // The stripped line itself, which is its fields joined with ",".
    QByteArray line(int record) const;
    // The local date-time of a data record in milliseconds since the epoch (LogTimeParser);
    // false when its date and time do not parse.
    bool time(int record, qint64 * msecs) const
    {
      if (record < 1 || record >= size() || m_times[size_t(record)] == invalidTime)
        return false;
      *msecs = m_times[size_t(record)];
      return true;
    }

  private:
    class Indexer;
    // A big file read and indexed in parts, one thread a part; false when the file could
    // not be read that way (nothing is kept, the caller reads it in one pass).
    bool readInParts(QIODevice & device, qint64 size, ReadResult * result);
    // Room in the indexes for `bytes` of lines like those of the sample.
    void reserveFor(const char * sample, qint64 sampleLength, qint64 bytes);
    void shrinkIndexes();
    // Room for a file of this size (null when there is none).
    static Buffer allocate(qint64 size);

    static constexpr qint64 invalidTime = std::numeric_limits<qint64>::min();

    Buffer m_bytes;
    int m_fieldCount = 0;
    template <typename T> using Index = std::vector<T, LogIndexAllocator<T>>;
    Index<qint64> m_lineStart;
    // For each record, fieldCount + 1 offsets from the start of its line in the file: field f
    // spans [offset f, offset f+1 - 1); the first offset skips the leading white space, the
    // last lies one past the end of the stripped line.
    Index<quint32> m_fieldOffsets;
    Index<qint64> m_times;
};
