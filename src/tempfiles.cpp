#include "tempfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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
  if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
    return false;
  file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  return true;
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
