#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QFileDevice;

// Reads and writes of radio-data files that must be plain files. A link is
// followed; whatever it leads to must be a regular file (no device, named pipe,
// socket or folder), checked before the file is opened, and no more than a set
// number of bytes is ever read, whatever the file claims as its size.
class RegularFile
{
    Q_DECLARE_TR_FUNCTIONS(RegularFile)

  public:
    enum Status {
      READ_OK,
      READ_NOT_REGULAR,  // a device, pipe, socket or folder
      READ_TOO_LARGE,    // more than maxSize bytes
      READ_FAILED        // missing, no permission, I/O error
    };

    // The whole file, at most maxSize bytes. On failure `reason` gets the
    // system's text (or "Not a regular file"), `size` the bytes seen so far.
    static Status read(const QString& path, qint64 maxSize, QByteArray& data, QString* reason = nullptr,
                       qint64* size = nullptr);

    // True when the path (links followed) is a regular file.
    static bool isRegular(const QString& path);

    // Writes every byte through the open file's handle, after what its buffer
    // holds; on failure `reason` gets the system's text ("No space left on
    // device", "File too large"), never an empty or unknown one.
    static bool writeAll(QFileDevice& file, const char* data, qint64 size, QString* reason);
    static bool writeAll(int fd, const char* data, qint64 size, QString* reason);

    // Replaces the file at `path` by `data` at once (a temporary file beside it,
    // synced and renamed; the old file's mode is kept). `opened` tells whether the
    // failure came after the temporary file was created.
    static bool save(const QString& path, const QByteArray& data, QString* reason, bool* opened = nullptr);

    // A file or model name as quoted in a message: at most about 100 characters,
    // a longer one cut with "…".
    static QString shown(const QString& name);
    static constexpr int SHOWN_NAME_LENGTH = 100;
};
