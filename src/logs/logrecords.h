#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// A telemetry log held once: the file's bytes and, for every kept line, the offsets of its
// fields. Record 0 is the header line, records 1 to size() - 1 the data lines in file order;
// every record has as many fields as the header. Lines are stripped of leading and trailing
// white space and split at every ","; there is no quoting.
class LogRecords
{
  public:
    struct ReadResult
    {
      bool headerOk = false;  // the first line begins with "Date,Time"
      int invalidLines = 0;   // lines with another field count than the header
      int totalLines = 0;     // every line after the header
    };

    LogRecords() = default;
    LogRecords(const LogRecords &) = delete;
    LogRecords & operator=(const LogRecords &) = delete;
    LogRecords(LogRecords &&) = default;
    LogRecords & operator=(LogRecords &&) = default;

    // Takes over the file's bytes and indexes them. Without a valid header nothing is kept.
    ReadResult read(std::unique_ptr<char[]> bytes, qint64 size);
    void clear();

    int size() const { return int(m_lineStart.size()); }
    bool isEmpty() const { return m_lineStart.empty(); }
    int fieldCount() const { return m_fieldCount; }

    // The raw UTF-8 bytes of one field, not terminated.
    const char * fieldData(int record, int field, int * length) const;
    QString field(int record, int field) const;
    QStringList record(int record) const;
    QStringList operator[](int index) const { return record(index); }
    // The stripped line itself, which is its fields joined with ",".
    QByteArray line(int record) const;

  private:
    std::unique_ptr<char[]> m_bytes;
    qint64 m_size = 0;
    int m_fieldCount = 0;
    std::vector<qint64> m_lineStart;
    // For each record, fieldCount + 1 offsets from its line start: field f spans
    // [offset f, offset f+1 - 1); the last offset is the line length + 1.
    std::vector<quint32> m_fieldOffsets;
};
