#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct zip;
struct zip_source;

// A zip archive held in memory, either read from bytes or built and then
// finished into bytes. Entries are written with a fixed time stamp so that the
// same content always gives the same archive.
class ZipArchive
{
    Q_DECLARE_TR_FUNCTIONS(ZipArchive)

  public:
    ZipArchive();
    ~ZipArchive();
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

    // Reading. The archive keeps its own copy of the bytes.
    bool openForReading(const QByteArray& data);
    // Looks the entry up with the full path, letter case ignored. Refuses an
    // entry whose declared size exceeds maxSize before extracting anything.
    bool extract(const QString& name, QByteArray& out, qint64 maxSize);
    bool contains(const QString& name) const;
    QStringList entryNames() const;

    // Writing.
    bool startWriting();
    bool add(const QString& name, const QByteArray& data);
    bool finish(QByteArray& out);

    void close();
    QString errorString() const { return m_error; }

    // Time stamp of every written entry: 2000-01-01 12:00 UTC.
    static constexpr long FIXED_MTIME = 946728000;

  private:
    zip* archive;
    zip_source* source;
    QByteArray readData;
    bool writing;
    QString m_error;
};
