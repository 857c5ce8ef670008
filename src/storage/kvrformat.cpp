/*
 * Loads and saves radio data as one zip that is held whole in memory between the disk and the base
 * class. On load the file is read and opened as an archive, and the base class then pulls entries
 * through loadFile. On write it pushes entries through writeFile, and the finished bytes go to
 * disk last. Both directions share the one archive member, so it must be open in the matching mode
 * before the base class runs.
 */
#include "kvrformat.h"

#include "regularfile.h"

#include <QDebug>

bool KvrFormat::load(RadioData& radioData)
{
  QByteArray archiveContents;
  if (!readWholeFile(MAX_ARCHIVE_SIZE,
                     { tr("%1 is a folder, not a file"),
                       tr("File %1 is too large: %2 bytes, an archive has at most %3"),
                       tr("Error opening file %1:\n%2.") },
                     archiveContents))
    return false;
  if (!archive.openForReading(archiveContents)) {
    setError(tr("Error opening KVR archive %1").arg(shownFilename()));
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
    // An absent entry is only logged; one that is present but too large or damaged is also
    // recorded as a problem.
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

  QString reason;
  bool opened = false;
  // The target is touched only here, so a failure while the archive is being built leaves the old
  // file as it was.
  if (!RegularFile::save(filename, archiveContents, &reason, &opened)) {
    setError((opened ? tr("Error writing file %1:\n%2.") : tr("Error creating KVR file %1:\n%2."))
               .arg(shownFilename(), reason));
    return false;
  }
  return true;
}

bool KvrFormat::writeFile(const QByteArray& fileData, const QString& fileName)
{
  if (!archive.add(fileName, fileData)) {
    setError(tr("Error adding %1 to KVR archive").arg(RegularFile::shown(fileName)));
    return false;
  }
  return true;
}
