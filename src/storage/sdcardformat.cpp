#include "sdcardformat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool SdcardStorageFactory::probe(const QString& path)
{
  return QDir(path).exists();
}

bool SdcardFormat::write(const RadioData& radioData)
{
  QDir dir(filename);
  dir.mkpath("RADIO");
  dir.mkpath("MODELS");
  return CategorizedStorageFormat::write(radioData);
}

bool SdcardFormat::loadFile(QByteArray& fileData, const QString& fileName)
{
  const QString path = filename + "/" + fileName;
  // A link that leads out of the folder is not followed.
  const QString canonical = QFileInfo(path).canonicalFilePath();
  const QString root = QFileInfo(filename).canonicalFilePath();
  if (!canonical.isEmpty() && !canonical.startsWith(root + "/")) {
    const QString reason = tr("%1 leads outside the folder %2").arg(path, filename);
    setError(reason);
    setEntryProblem(fileName, reason);
    return false;
  }
  QFile file(path);
  if (QFileInfo(path).isFile() && file.size() > maxEntrySize(fileName)) {
    const QString reason = tr("File %1 is too large: %2 bytes, at most %3 are expected").arg(path)
                             .arg(file.size()).arg(maxEntrySize(fileName));
    setError(reason);
    setEntryProblem(fileName, reason);
    return false;
  }
  if (!file.open(QFile::ReadOnly)) {
    setError(tr("Error opening file %1:\n%2.").arg(path, file.errorString()));
    return false;
  }
  const QByteArray data = file.read(maxEntrySize(fileName) + 1);
  if (data.size() > maxEntrySize(fileName)) {
    const QString reason = tr("File %1 is too large: %2 bytes, at most %3 are expected").arg(path)
                             .arg(data.size()).arg(maxEntrySize(fileName));
    setError(reason);
    setEntryProblem(fileName, reason);
    return false;
  }
  fileData = data;
  qDebug() << "File" << path << "read, size:" << fileData.size();
  return true;
}

bool SdcardFormat::writeFile(const QByteArray& fileData, const QString& fileName)
{
  // Written beside the target and renamed over it: a failed write leaves the old
  // file as it was. No sync to disk per file (a card holds dozens of them).
  const QString path = filename + "/" + fileName;
  // A subfolder that is a link out of the folder is not written through.
  const QString folder = QFileInfo(QFileInfo(path).path()).canonicalFilePath();
  const QString root = QFileInfo(filename).canonicalFilePath();
  if (!folder.isEmpty() && folder != root && !folder.startsWith(root + "/")) {
    setError(tr("%1 leads outside the folder %2").arg(path, filename));
    return false;
  }
  QTemporaryFile file(path + ".XXXXXX");
  if (!file.open()) {
    setError(tr("Error opening file %1 in write mode:\n%2.").arg(path, file.errorString()));
    return false;
  }
  if (file.write(fileData) != fileData.size() || !file.flush()) {
    setError(tr("Error writing file %1:\n%2.").arg(path, file.errorString()));
    return false;
  }
  file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  file.close();
  if (std::rename(QFile::encodeName(file.fileName()).constData(), QFile::encodeName(path).constData()) != 0) {
    setError(tr("Error writing file %1:\n%2.").arg(path, QString::fromLocal8Bit(strerror(errno))));
    return false;
  }
  file.setAutoRemove(false);
  qDebug() << "File" << path << "written, size:" << fileData.size();
  return true;
}
