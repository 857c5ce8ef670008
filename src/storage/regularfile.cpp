/*
 * Reads and writes whole files through POSIX descriptors, with a size limit on reads and error
 * texts fit for a message. A read checks the type by path, opens the file, checks again on the
 * descriptor and then reads up to the limit. A save goes through QSaveFile, but writeAll puts the
 * bytes straight on its handle, so that a failed write yields the errno text. No state is kept
 * between calls.
 */
#include "regularfile.h"

#include <QFile>
#include <QFileDevice>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemText(int error)
{
  return QString::fromLocal8Bit(strerror(error));
}

}  // namespace

bool RegularFile::isRegular(const QString& path)
{
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

RegularFile::Status RegularFile::read(const QString& path, qint64 maxSize, QByteArray& data, QString* reason,
                                      qint64* size)
{
  auto fail = [reason](Status status, const QString& text) {
    if (reason)
      *reason = text;
    return status;
  };
  if (size)
    *size = 0;
  const QByteArray name = QFile::encodeName(path);
  struct stat info {};
  if (::stat(name.constData(), &info) != 0)
    return fail(READ_FAILED, systemText(errno));
  // Checked before the open: opening a named pipe blocks, a device may act.
  if (!S_ISREG(info.st_mode))
    return fail(READ_NOT_REGULAR, tr("Not a regular file"));
  if (size)
    *size = info.st_size;
  if (info.st_size > maxSize)
    return fail(READ_TOO_LARGE, QString());

  // Non-blocking, in case the file was replaced by a pipe since.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0)
    return fail(READ_FAILED, systemText(errno));
  // The path may name another file by now, so type and size are taken again from the descriptor
  // that is really read.
  struct stat opened {};
  if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
    ::close(fd);
    return fail(READ_NOT_REGULAR, tr("Not a regular file"));
  }

  // One byte past the limit tells a file that grew since the check.
  QByteArray buffer(int(qMin<qint64>(qMax<qint64>(opened.st_size, 0), maxSize) + 1), Qt::Uninitialized);
  qint64 got = 0;
  for (;;) {
    if (got == buffer.size()) {
      if (got > maxSize)
        break;
      // Growth serves a file that holds more than it reports: with a reported size of 0 and
      // maxSize 10000 the buffer goes from 1 to 4098 to 10001 bytes, never past maxSize + 1.
      buffer.resize(int(qMin<qint64>(maxSize + 1, 2 * qint64(buffer.size()) + 4096)));
    }
    const ssize_t n = ::read(fd, buffer.data() + got, size_t(buffer.size() - got));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      // Saved first, because close may change errno.
      const int error = errno;
      ::close(fd);
      return fail(READ_FAILED, systemText(error));
    }
    if (n == 0)
      break;
    got += n;
  }
  ::close(fd);
  if (size)
    *size = got;
  if (got > maxSize)
    return fail(READ_TOO_LARGE, QString());
  buffer.resize(int(got));
  data = buffer;
  return READ_OK;
}

bool RegularFile::writeAll(QFileDevice& file, const char* data, qint64 size, QString* reason)
{
  // Bytes still in Qt's buffer must go out first, or the direct write on the handle would land
  // ahead of them.
  if (!file.flush()) {
    *reason = file.errorString();
    return false;
  }
  return writeAll(file.handle(), data, size, reason);
}

bool RegularFile::writeAll(int fd, const char* data, qint64 size, QString* reason)
{
  qint64 done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size_t(size - done));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0) {
      *reason = systemText(errno);
      return false;
    }
    // Counted as a full disk, since repeating a write that makes no progress could loop forever.
    if (n == 0) {
      *reason = systemText(ENOSPC);
      return false;
    }
    done += n;
  }
  return true;
}

bool RegularFile::save(const QString& path, const QByteArray& data, QString* reason, bool* opened)
{
  if (opened)
    *opened = false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    *reason = file.errorString();
    return false;
  }
  if (opened)
    *opened = true;
  if (!writeAll(file, data.constData(), data.size(), reason)) {
    file.cancelWriting();
    return false;
  }
  if (!file.commit()) {
    *reason = file.errorString();
    return false;
  }
  return true;
}

QString RegularFile::shown(const QString& name)
{
  if (name.size() <= SHOWN_NAME_LENGTH)
    return name;
  // The start and the end, where a path keeps its file name.
  int head = SHOWN_NAME_LENGTH / 2;
  // The one place left over is for the ellipsis: a name of 120 characters keeps its first 50 and
  // last 49.
  int tail = SHOWN_NAME_LENGTH - head - 1;
  // A cut inside a surrogate pair would leave half a character, so that half is dropped as well.
  if (name.at(head - 1).isHighSurrogate())
    head--;
  if (name.at(name.size() - tail).isLowSurrogate())
    tail--;
  return name.left(head) + QChar(0x2026) + name.right(tail);
}
