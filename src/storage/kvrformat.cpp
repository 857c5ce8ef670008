#include "kvrformat.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool KvrFormat::load(RadioData& radioData)
{
  if (QFileInfo(filename).isDir()) {
    setError(tr("%1 is a folder, not a file").arg(filename));
    return false;
  }
  QFile file(filename);
  if (file.size() > MAX_ARCHIVE_SIZE) {
    setError(tr("File %1 is too large: %2 bytes, an archive has at most %3").arg(filename).arg(file.size())
               .arg(MAX_ARCHIVE_SIZE));
    return false;
  }
  if (!file.open(QFile::ReadOnly)) {
    setError(tr("Error opening file %1:\n%2.").arg(filename, file.errorString()));
    return false;
  }
  const QByteArray archiveContents = file.read(MAX_ARCHIVE_SIZE + 1);
  file.close();
  qDebug() << "File" << filename << "read, size:" << archiveContents.size();
  if (archiveContents.size() > MAX_ARCHIVE_SIZE) {
    setError(tr("File %1 is too large: %2 bytes, an archive has at most %3").arg(filename)
               .arg(archiveContents.size()).arg(MAX_ARCHIVE_SIZE));
    return false;
  }
  if (!archive.openForReading(archiveContents)) {
    setError(tr("Error opening KVR archive %1").arg(filename));
    return false;
  }
  const bool result = CategorizedStorageFormat::load(radioData);
  archive.close();
  return result;
}

bool KvrFormat::loadFile(QByteArray& fileData, const QString& fileName)
{
  QByteArray data;
  if (!archive.extract(fileName, data, maxEntrySize(fileName))) {
    qDebug().noquote() << archive.errorString();
    if (archive.contains(fileName))
      setEntryProblem(fileName, archive.errorString());
    return false;
  }
  qDebug().noquote() << QString("Extracted file %1, size=%2").arg(fileName).arg(data.size());
  fileData = data;
  return true;
}

bool KvrFormat::write(const RadioData& radioData)
{
  qDebug() << "Saving to archive" << filename;
  if (!archive.startWriting()) {
    setError(tr("Error initializing KVR archive writer"));
    return false;
  }
  if (!CategorizedStorageFormat::write(radioData)) {
    archive.close();
    return false;
  }
  QByteArray archiveContents;
  if (!archive.finish(archiveContents)) {
    archive.close();
    setError(tr("Error creating KVR archive"));
    return false;
  }
  qDebug() << "Archive size" << archiveContents.size();

  QSaveFile file(filename);
  if (!file.open(QIODevice::WriteOnly)) {
    setError(tr("Error creating KVR file %1:\n%2.").arg(filename, file.errorString()));
    return false;
  }
  if (file.write(archiveContents) != archiveContents.size() || !file.flush() || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    setError(tr("Error writing file %1:\n%2.").arg(filename, reason));
    return false;
  }
  return true;
}

bool KvrFormat::writeFile(const QByteArray& fileData, const QString& fileName)
{
  if (!archive.add(fileName, fileData)) {
    setError(tr("Error adding %1 to KVR archive").arg(fileName));
    return false;
  }
  return true;
}
