#include "sdcardformat.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
  const QString path = filename + "/" + fileName;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    setError(tr("Error opening file %1 in write mode:\n%2.").arg(path, file.errorString()));
    return false;
  }
  if (file.write(fileData) != fileData.size() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    setError(tr("Error writing file %1:\n%2.").arg(path, reason));
    return false;
  }
  qDebug() << "File" << path << "written, size:" << fileData.size();
  return true;
}
