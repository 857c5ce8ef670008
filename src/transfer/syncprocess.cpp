#include "syncprocess.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryFile>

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

// Copies the rest of `from` into `to` in blocks; false on a read or write error.
bool copyContents(QFile& from, QFile& to)
{
  QByteArray block;
  do {
    block = from.read(64 * 1024);
    if (block.isEmpty() && from.error() != QFileDevice::NoError)
      return false;
    if (to.write(block) != block.size())
      return false;
  } while (!block.isEmpty());
  return to.flush();
}

bool isInside(const QString& path, const QString& root)
{
  return path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
}

// The real path of a folder; the path itself when nothing is there yet.
QString realPath(const QString& folder)
{
  const QString real = QFileInfo(folder).canonicalFilePath();
  return real.isEmpty() ? QFileInfo(folder).absoluteFilePath() : real;
}

}  // namespace

SyncProcess::SyncProcess(const QString& folder1, const QString& folder2, const int& syncDirection,
                         const int& compareType, const qint64& maxFileSize, bool dryRun) :
  folder1(folder1),
  folder2(folder2),
  syncDirection(syncDirection),
  cmpType(compareType),
  maxFileSize(maxFileSize),
  // Links to folders are followed as long as they stay inside the folder walked (see walk()).
  dirFilters(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot),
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
  walk(directory, [&total](const QFileInfo&, Reach) {
    ++total;
    QCoreApplication::processEvents();
    return true;
  });
  return total;
}

void SyncProcess::walk(const QString& folder, const Visitor& visit)
{
  const QString root = realPath(folder);
  QStringList chain{root};
  QSet<QString> linked;
  walkFolder(folder, root, chain, linked, visit);
}

bool SyncProcess::walkFolder(const QString& folder, const QString& root, QStringList& chain, QSet<QString>& linked,
                             const Visitor& visit)
{
  const QFileInfoList entries = QDir(folder).entryInfoList(dirFilters, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (isStopRequsted())
      return false;
    Reach reach = Reach::Inside;
    const QString real = entry.isSymLink() || entry.isDir() ? entry.canonicalFilePath() : QString();
    if (entry.isSymLink()) {
      if (!isInside(real, root))
        reach = Reach::Outside;
      // A folder link into its own ancestors would never end; one into a folder already
      // entered through a link is walked once.
      else if (entry.isDir() && (chain.contains(real) || linked.contains(real)))
        reach = Reach::Loop;
    }
    if (!visit(entry, reach))
      return false;
    if (reach == Reach::Inside && entry.isDir()) {
      if (entry.isSymLink())
        linked.insert(real);
      chain.append(real);
      const bool goOn = walkFolder(entry.filePath(), root, chain, linked, visit);
      chain.removeLast();
      if (!goOn)
        return false;
    }
  }
  return true;
}

void SyncProcess::updateDir(const QString& source, const QString& destination)
{
  const int startCreated = created, startUpdated = updated, startSkipped = skipped, startErrors = errored;
  const QString status = testRunStr + tr("Synchronizing %1 -&gt; %2: %3")
                                        .arg(esc(source), esc(destination), "<b>%1</b>|<b>%2</b> (%3)");
  emit progressMessage(testRunStr + tr("Starting synchronization: %1 -&gt; %2<br>").arg(esc(source), esc(destination)));

  destinationRoot = realPath(destination);
  walk(source, [&](const QFileInfo& info, Reach reach) {
    ++index;
    emit statusMessage(status.arg(index).arg(count).arg(counters(created, updated, skipped, errored)));
    emit progressStep(index);
    if (reach == Reach::Outside) {
      ++skipped;
      emit progressMessage(tr("Skipped %1: it leads outside %2").arg(esc(info.filePath()), esc(source)), 2);
    }
    else if (reach == Reach::Loop) {
      ++skipped;
      emit progressMessage(tr("Skipped %1: it leads back into a folder already synchronized").arg(esc(info.filePath())),
                           2);
    }
    else if (maxFileSize > 0 && info.isFile() && info.size() > maxFileSize) {
      ++skipped;
    }
    else {
      updateEntry(info.filePath(), QDir(source), QDir(destination));
      if (errored - startErrors > 50) {
        emit progressMessage(tr("<br><b>Too many errors, giving up.<b>"), 3);
        return false;
      }
    }
    QCoreApplication::processEvents();
    return true;
  });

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

bool SyncProcess::destinationInside(const QString& path) const
{
  // The nearest folder that exists on the way to the entry decides where the
  // folders still missing are made and where the file lands.
  QFileInfo parent(QFileInfo(path).absolutePath());
  while (!parent.exists()) {
    if (parent.isSymLink())
      return false;  // a broken link: it leads nowhere we know
    const QString up = parent.absolutePath();
    if (up == parent.absoluteFilePath())
      return false;
    parent.setFile(up);
  }
  return isInside(parent.canonicalFilePath(), destinationRoot);
}

bool SyncProcess::updateEntry(const QString& path, const QDir& source, const QDir& destination)
{
  const QFileInfo sourceInfo(path);
  const QString sourcePath = QDir::toNativeSeparators(sourceInfo.absoluteFilePath());
  const QString destinationPath =
    QDir::toNativeSeparators(destination.absoluteFilePath(source.relativeFilePath(sourceInfo.absoluteFilePath())));
  const QFileInfo destinationInfo(destinationPath);
  const bool exists = destinationInfo.exists() || destinationInfo.isSymLink();

  if (!destinationInside(destinationPath)) {
    // A link among the destination's folders: writing there would change files elsewhere.
    ++skipped;
    emit progressMessage(
      tr("Skipped %1: it leads outside %2").arg(esc(destinationPath), esc(destination.absolutePath())), 2);
    return true;
  }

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
    // Copy into a new file of our own next to the destination, then put it in place,
    // so a failed copy never loses the old file.
    QFile sourceFile(sourcePath);
    QTemporaryFile partial(destinationInfo.absolutePath() + "/.sync-XXXXXX");
    QString reason;
    if (!sourceFile.open(QIODevice::ReadOnly))
      reason = sourceFile.errorString();
    else if (!partial.open())
      reason = partial.errorString();
    else if (!copyContents(sourceFile, partial))
      reason = partial.error() != QFileDevice::NoError ? partial.errorString() : sourceFile.errorString();
    if (!reason.isEmpty())
      return error(tr("Copy failed: '%1' to '%2': %3").arg(esc(sourcePath), esc(destinationPath), esc(reason)));
    partial.setPermissions(sourceFile.permissions());
    partial.close();
    // rename() replaces the old file in one step.
    if (::rename(QFile::encodeName(partial.fileName()).constData(), QFile::encodeName(destinationPath).constData()) !=
        0) {
      return error(tr("Could not delete destination file '%1': %2")
                     .arg(esc(destinationPath), esc(QString::fromLocal8Bit(strerror(errno)))));
    }
    partial.setAutoRemove(false);
  }
  if (exists)
    ++updated;
  else
    ++created;
  return true;
}
