#include "syncprocess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Names and error texts go into HTML messages.
QString esc(const QString& text)
{
  return text.toHtmlEscaped();
}

bool sameContents(QFile& a, QFile& b)
{
  return QCryptographicHash::hash(a.readAll(), QCryptographicHash::Md5) ==
         QCryptographicHash::hash(b.readAll(), QCryptographicHash::Md5);
}

}  // namespace

SyncProcess::SyncProcess(const QString& folder1, const QString& folder2, const int& syncDirection,
                         const int& compareType, const qint64& maxFileSize, bool dryRun) :
  folder1(folder1),
  folder2(folder2),
  syncDirection(syncDirection),
  cmpType(compareType),
  maxFileSize(maxFileSize),
  // Symbolic links are never followed: a link on the card or in the local copy is left alone.
  dirFilters(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::NoSymLinks),
  reportTemplate(tr("New: <b>%1</b>; Updated: <b>%2</b>; Skipped: <b>%3</b>; "
                    "Errors: <font color=%5><b>%4</b></font>;")),
  testRunStr(dryRun ? tr("[TEST RUN] ") : QString()),
  dryRun(dryRun)
{
  if (this->syncDirection == SYNC_DIR_BOTH_LOCAL_FIRST) {
    this->folder1 = folder2;
    this->folder2 = folder1;
    this->syncDirection = SYNC_DIR_BOTH_RADIO_FIRST;
  }
  if (cmpType == SYNC_CMP_ALWAYS && this->syncDirection == SYNC_DIR_BOTH_RADIO_FIRST)
    cmpType = SYNC_CMP_DIFFERENT;
  if (this->maxFileSize < 0)
    this->maxFileSize = 0;
}

void SyncProcess::stop()
{
  QMutexLocker locker(&stopMutex);
  stopping = true;
}

bool SyncProcess::isStopRequsted()
{
  QMutexLocker locker(&stopMutex);
  return stopping;
}

QString SyncProcess::counters(int newCount, int updatedCount, int skippedCount, int errorCount) const
{
  return reportTemplate.arg(newCount)
    .arg(updatedCount)
    .arg(skippedCount)
    .arg(errorCount)
    .arg(errorCount ? "red" : "black");
}

void SyncProcess::run()
{
  index = count = created = updated = skipped = errored = 0;
  emit started();
  emit progressStep(0);
  emit statusMessage(tr("Gathering file information..."));

  const bool forward = syncDirection == SYNC_DIR_BOTH_RADIO_FIRST || syncDirection == SYNC_DIR_LOCAL_TO_RADIO;
  const bool backward = syncDirection == SYNC_DIR_BOTH_RADIO_FIRST || syncDirection == SYNC_DIR_RADIO_TO_LOCAL;
  if (forward)
    count += getFilesCount(folder1);
  if (isStopRequsted())
    return finish();
  if (backward)
    count += getFilesCount(folder2);
  if (isStopRequsted())
    return finish();

  emit fileCountChanged(count);
  if (!count) {
    const QString text = tr("Synchronization failed, nothing found to copy.");
    emit statusMessage(text);
    emit progressMessage(text, 3);
    emit finished();
    return;
  }
  if (forward)
    updateDir(folder1, folder2);
  if (isStopRequsted())
    return finish();
  if (backward)
    updateDir(folder2, folder1);
  finish();
}

void SyncProcess::finish()
{
  emit statusMessage(testRunStr + tr("Synchronization finished. ") + counters(created, updated, skipped, errored));
  emit finished();
}

int SyncProcess::getFilesCount(const QString& directory)
{
  int total = 0;
  if (!QFileInfo::exists(directory))
    return total;
  QDirIterator it(directory, dirFilters, QDirIterator::Subdirectories);
  while (it.hasNext() && !isStopRequsted()) {
    it.next();
    ++total;
    QCoreApplication::processEvents();
  }
  return total;
}

void SyncProcess::updateDir(const QString& source, const QString& destination)
{
  const int startCreated = created, startUpdated = updated, startSkipped = skipped, startErrors = errored;
  const QString status = testRunStr + tr("Synchronizing %1 -&gt; %2: %3")
                                        .arg(esc(source), esc(destination), "<b>%1</b>|<b>%2</b> (%3)");
  emit progressMessage(testRunStr + tr("Starting synchronization: %1 -&gt; %2<br>").arg(esc(source), esc(destination)));

  QDirIterator it(source, dirFilters, QDirIterator::Subdirectories);
  while (it.hasNext() && !isStopRequsted()) {
    it.next();
    ++index;
    emit statusMessage(status.arg(index).arg(count).arg(counters(created, updated, skipped, errored)));
    emit progressStep(index);
    const QFileInfo info = it.fileInfo();
    if (maxFileSize > 0 && info.isFile() && info.size() > maxFileSize) {
      ++skipped;
    }
    else {
      updateEntry(it.filePath(), QDir(source), QDir(destination));
      if (errored - startErrors > 50) {
        emit progressMessage(tr("<br><b>Too many errors, giving up.<b>"), 3);
        break;
      }
    }
    QCoreApplication::processEvents();
  }

  const int passErrors = errored - startErrors;
  emit progressMessage("<br>" + testRunStr +
                       tr("Finished synchronizing %1 -&gt; %2 :<br>&nbsp;&nbsp;&nbsp;&nbsp; %3")
                         .arg(esc(source), esc(destination), reportTemplate)
                         .arg(created - startCreated)
                         .arg(updated - startUpdated)
                         .arg(skipped - startSkipped)
                         .arg(passErrors)
                         .arg(passErrors ? "red" : "black"));
  emit progressMessage(QString(80, '='));
}

bool SyncProcess::error(const QString& text)
{
  emit progressMessage(text, 3);
  ++errored;
  return false;
}

bool SyncProcess::updateEntry(const QString& path, const QDir& source, const QDir& destination)
{
  const QFileInfo sourceInfo(path);
  const QString sourcePath = QDir::toNativeSeparators(sourceInfo.absoluteFilePath());
  const QString destinationPath =
    QDir::toNativeSeparators(destination.absoluteFilePath(source.relativeFilePath(sourceInfo.absoluteFilePath())));
  const QFileInfo destinationInfo(destinationPath);
  const bool exists = destinationInfo.exists() || destinationInfo.isSymLink();

  if (sourceInfo.isDir()) {
    if (exists) {
      ++skipped;
      return true;
    }
    emit progressMessage(tr("Creating directory: %1").arg(esc(destinationPath)));
    if (!dryRun && !QDir().mkpath(destinationPath))
      return error(tr("Could not create directory: %1").arg(esc(destinationPath)));
    ++created;
    return true;
  }

  if (exists) {
    if (destinationInfo.isSymLink() || destinationInfo.isDir()) {
      // Never write through a link, nor replace a folder by a file.
      ++skipped;
      return true;
    }
    if (cmpType == SYNC_CMP_NEWER_AND_DIFFERENT || cmpType == SYNC_CMP_NEWER) {
      if (sourceInfo.lastModified() <= destinationInfo.lastModified()) {
        ++skipped;
        return true;
      }
    }
    if (cmpType == SYNC_CMP_NEWER_AND_DIFFERENT || cmpType == SYNC_CMP_DIFFERENT) {
      QFile sourceFile(sourcePath);
      if (!sourceFile.open(QIODevice::ReadOnly))
        return error(tr("Could not open source file '%1': %2").arg(esc(sourcePath), esc(sourceFile.errorString())));
      QFile destinationFile(destinationPath);
      if (!destinationFile.open(QIODevice::ReadOnly)) {
        return error(tr("Could not open destination file '%1': %2")
                       .arg(esc(destinationPath), esc(destinationFile.errorString())));
      }
      if (sameContents(sourceFile, destinationFile)) {
        ++skipped;
        return true;
      }
    }
    emit progressMessage(tr("Replacing destination file: %1").arg(esc(destinationPath)), 1);
  }
  else {
    emit progressMessage(tr("Creating destination file: %1").arg(esc(destinationPath)));
  }

  if (!dryRun) {
    // Copy under a temporary name next to the destination, then put it in place, so a
    // failed copy never loses the old file.
    QFile sourceFile(sourcePath);
    const QString partial = destinationInfo.absolutePath() + "/." + destinationInfo.fileName() + ".part";
    QFile::remove(partial);
    if (!sourceFile.copy(partial)) {
      QFile::remove(partial);
      return error(tr("Copy failed: '%1' to '%2': %3")
                     .arg(esc(sourcePath), esc(destinationPath), esc(sourceFile.errorString())));
    }
    // rename() replaces the old file in one step.
    if (::rename(QFile::encodeName(partial).constData(), QFile::encodeName(destinationPath).constData()) != 0) {
      const QString reason = QString::fromLocal8Bit(strerror(errno));
      QFile::remove(partial);
      return error(tr("Could not delete destination file '%1': %2").arg(esc(destinationPath), esc(reason)));
    }
  }
  if (exists)
    ++updated;
  else
    ++created;
  return true;
}
