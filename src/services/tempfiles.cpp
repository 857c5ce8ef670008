#include "tempfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

QString generateProcessUniqueTempFileName(const QString & name)
{
  QString cleaned = name;
  cleaned.remove(QLatin1Char('/'));
  return QDir::tempPath() + QStringLiteral("/%1-").arg(QCoreApplication::applicationPid()) + cleaned;
}

bool isTempFileName(const QString & path)
{
  return path.startsWith(QDir::tempPath());
}

bool qunlink(const QString & path)
{
  return QFile::remove(path);
}

// The shared temporary folder is writable by everyone: a file or link planted under a
// predictable name must not receive our data. Whatever is there is unlinked (a link is
// removed, never followed), then the file is created exclusively, so a link planted in
// between makes the creation fail instead of redirecting the write.
bool createTempFileExclusive(QFile & file, const QString & path)
{
  if (file.isOpen())
    file.close();
  file.setFileName(path);
  const QFileInfo info(path);
  if ((info.exists() || info.isSymLink()) && !QFile::remove(path))
    return false;
#ifdef Q_OS_UNIX
  // Created with mode 0600 at once: nobody else can open it between creation and a later chmod.
  const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        S_IRUSR | S_IWUSR);
  if (fd < 0)
    return false;
  ::close(fd);
  // Reopened by name (so the file keeps its name): in the sticky temporary folder nobody but
  // us can remove or replace our file in between.
  return file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly);
#else
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return false;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return true;
#endif
}

QString claimProcessUniqueTempFile(const QString & name)
{
  const QString path = generateProcessUniqueTempFileName(name);
  QFile file;
  if (!createTempFileExclusive(file, path))
    return QString();
  file.close();
  return path;
}
