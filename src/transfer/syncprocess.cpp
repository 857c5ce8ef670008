#include "syncprocess.h"

#include "foldernesting.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSemaphore>
#include <QThread>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Progress goes to the window at most this often (ms); log lines wait for it in batches.
constexpr qint64 reportInterval = 100;
constexpr int batchLines = 500;
constexpr int windowWait = 2000;  // ms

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

// Copies the rest of `from` into the open file `to`; empty when done, else the reason of the
// file that failed. Written unbuffered: a short write (a full card) is retried for its reason.
QString copyContents(QFile& from, int to)
{
  QByteArray block;
  do {
    block = from.read(64 * 1024);
    if (block.isEmpty() && from.error() != QFileDevice::NoError)
      return from.errorString();
    for (qint64 done = 0; done < block.size();) {
      const ssize_t written = ::write(to, block.constData() + done, size_t(block.size() - done));
      if (written < 0 && errno == EINTR)
        continue;
      if (written <= 0)
        return QString::fromLocal8Bit(strerror(written < 0 ? errno : EIO));
      done += written;
    }
  } while (!block.isEmpty());
  return QString();
}

// The device an open file or a path lies on; -1 when it cannot be told.
qint64 deviceOf(int handle)
{
  struct stat info;
  return ::fstat(handle, &info) == 0 ? qint64(info.st_dev) : -1;
}

qint64 deviceOf(const QString& path)
{
  struct stat info;
  return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? qint64(info.st_dev) : -1;
}

// Empty when the folder can be listed, else why not.
QString unlistable(const QString& folder)
{
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir)
    return QString::fromLocal8Bit(strerror(errno));
  ::closedir(dir);
  return QString();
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
  vanished.clear();
  roots.clear();
  for (const QString& folder : {folder1, folder2})
    roots.insert(folder, identityOf(folder));
  emit started();
  emit progressStep(0);
  emit statusMessage(tr("Gathering file information..."));
  // Each pass would copy the other folder into itself without end.
  if (foldersNested(folder1, folder2)) {
    const QString text = tr("Synchronization failed: the folders %1 and %2 lie one inside the other.")
                           .arg(esc(QDir::toNativeSeparators(folder1)), esc(QDir::toNativeSeparators(folder2)));
    emit statusMessage(text);
    emit progressMessage(text, 3);
    emit finished();
    return;
  }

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
  if (isStopRequsted() || !vanished.isEmpty())
    return finish();
  if (backward)
    updateDir(folder2, folder1);
  finish();
}

void SyncProcess::finish()
{
  flushLog();
  QString outcome;
  if (!vanished.isEmpty())
    outcome = tr("Synchronization failed: %1 is no longer there. ").arg(esc(QDir::toNativeSeparators(vanished)));
  else if (isStopRequsted())
    outcome = tr("Synchronization cancelled. ");
  else if (errored)
    outcome = tr("Synchronization ended with errors. ");
  else
    outcome = tr("Synchronization finished. ");
  // A pass that went wrong does not leave a full bar, a cancelled one shows how far it came,
  // and one that went through fills it (the steps of two passes need not add up to the total).
  if (!vanished.isEmpty() || (errored && !isStopRequsted()))
    emit progressStep(0);
  else if (!isStopRequsted())
    emit progressStep(count);
  emit statusMessage(testRunStr + outcome + counters(created, updated, skipped, errored));
  emit finished();
}

void SyncProcess::log(const QString& text, int type)
{
  if (!pendingLines.isEmpty() && type != pendingType)
    flushLog();
  if (!logClock.isValid())
    logClock.start();
  pendingType = type;
  pendingLines << text;
  if (pendingLines.size() >= batchLines)
    flushLog(true);
  else if (logClock.elapsed() >= reportInterval)
    flushLog(false);
}

void SyncProcess::flushLog(bool force)
{
  if (pendingLines.isEmpty())
    return;
  // A window slower to draw the log than the job is to copy would fall ever further behind:
  // the job waits for it, a while at most.
  if (windowTook) {
    if (!windowTook->tryAcquire(1, force ? windowWait : 0) && !force)
      return;
    windowTook.reset();
  }
  emit progressMessage(pendingLines.join("<br>"), pendingType);
  pendingLines.clear();
  logClock.start();
  QCoreApplication* app = QCoreApplication::instance();
  if (app && app->thread() != QThread::currentThread()) {
    // Queued after the batch: it runs once the window's thread has handled it.
    windowTook = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(app, [took = windowTook]() { took->release(); }, Qt::QueuedConnection);
  }
}

void SyncProcess::reportStep(const QString& status, bool now)
{
  if (!now && stepClock.isValid() && stepClock.elapsed() < reportInterval)
    return;
  stepClock.start();
  emit statusMessage(status.arg(index).arg(count).arg(counters(created, updated, skipped, errored)));
  // With both directions the second pass also visits what the first copied: the bar stops at its end.
  emit progressStep(qMin(index, count));
}

SyncProcess::Identity SyncProcess::identityOf(const QString& folder)
{
  struct stat info;
  if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
    return {};
  return {quint64(info.st_dev), quint64(info.st_ino)};
}

bool SyncProcess::foldersPresent(const QString& source, const QString& destination)
{
  for (const QString& folder : {source, destination}) {
    if (!vanished.isEmpty())
      return false;
    const Identity identity = identityOf(folder);
    const Identity atStart = roots.value(folder);
    if (identity == Identity() || (atStart != Identity() && identity != atStart)) {
      vanished = folder;
      log(tr("The folder %1 is no longer there: synchronization stopped.").arg(esc(QDir::toNativeSeparators(folder))),
          3);
      ++errored;
      return false;
    }
  }
  return true;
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

void SyncProcess::walk(const QString& folder, const Visitor& visit, const Unread& unread)
{
  const QString root = realPath(folder);
  QStringList chain{root};
  QSet<QString> linked;
  walkFolder(folder, root, chain, linked, visit, unread);
}

bool SyncProcess::walkFolder(const QString& folder, const QString& root, QStringList& chain, QSet<QString>& linked,
                             const Visitor& visit, const Unread& unread)
{
  // An empty listing is also what a folder that cannot be read gives.
  if (unread) {
    const QString reason = unlistable(folder);
    if (!reason.isEmpty())
      return unread(folder, reason);
  }
  const QFileInfoList entries = QDir(folder).entryInfoList(dirFilters, QDir::Name);
  for (const QFileInfo& entry : entries) {
    if (isStopRequsted())
      return false;
    const Reach reach = reachOf(entry, root, chain, linked);
    if (!visit(entry, reach))
      return false;
    if (reach == Reach::Inside && entry.isDir()) {
      const QString real = entry.canonicalFilePath();
      if (entry.isSymLink())
        linked.insert(real);
      chain.append(real);
      const bool goOn = walkFolder(entry.filePath(), root, chain, linked, visit, unread);
      chain.removeLast();
      if (!goOn)
        return false;
    }
  }
  return true;
}

SyncProcess::Reach SyncProcess::reachOf(const QFileInfo& entry, const QString& root, const QStringList& chain,
                                        const QSet<QString>& linked)
{
  if (!entry.isSymLink())
    return Reach::Inside;
  const QString real = entry.canonicalFilePath();
  if (real.isEmpty() || !isInside(real, root))
    return Reach::Outside;
  // A folder link into its own ancestors would never end; one into a folder already
  // entered through a link is walked once.
  if (entry.isDir() && (chain.contains(real) || linked.contains(real)))
    return Reach::Loop;
  return Reach::Inside;
}

SyncProcess::Reach SyncProcess::destinationReach(const QString& destination, const QString& relative) const
{
  if (!QFileInfo(destination).isDir())
    return Reach::Outside;
  // Down the folders that exist on the way, as a walk of the destination would meet them;
  // the missing ones are made inside the last of them.
  QStringList chain{destinationRoot};
  QSet<QString> linked;
  const QStringList parts = relative.split('/', Qt::SkipEmptyParts);
  QString path = destination;
  for (int i = 0; i + 1 < parts.size(); ++i) {
    path += '/' + parts.at(i);
    const QFileInfo part(path);
    if (!part.exists() && !part.isSymLink())
      break;
    const Reach reach = reachOf(part, destinationRoot, chain, linked);
    if (reach != Reach::Inside)
      return reach;
    if (!part.isDir())
      break;  // a file where a folder should be: the copy fails and says so
    const QString real = part.canonicalFilePath();
    if (part.isSymLink())
      linked.insert(real);
    chain.append(real);
  }
  return Reach::Inside;
}

void SyncProcess::updateDir(const QString& source, const QString& destination)
{
  const int startCreated = created, startUpdated = updated, startSkipped = skipped, startErrors = errored;
  const QString status = testRunStr + tr("Synchronizing %1 -&gt; %2: %3")
                                        .arg(esc(source), esc(destination), "<b>%1</b>|<b>%2</b> (%3)");
  emit progressMessage(testRunStr + tr("Starting synchronization: %1 -&gt; %2<br>").arg(esc(source), esc(destination)));

  destinationRoot = realPath(destination);
  passSource = source;
  passDestination = destination;
  const int startIndex = index;
  walk(source, [&](const QFileInfo& info, Reach reach) {
    ++index;
    reportStep(status, index == startIndex + 1);
    if (!foldersPresent(source, destination))
      return false;
    if (reach == Reach::Outside) {
      ++skipped;
      log(tr("Skipped %1: it leads outside %2").arg(esc(info.filePath()), esc(source)), 2);
    }
    else if (reach == Reach::Loop) {
      ++skipped;
      log(tr("Skipped %1: it leads back into a folder already synchronized").arg(esc(info.filePath())), 2);
    }
    else if (maxFileSize > 0 && info.isFile() && info.size() > maxFileSize) {
      ++skipped;
    }
    else {
      updateEntry(info.filePath(), QDir(source), QDir(destination));
      if (!vanished.isEmpty())
        return false;
      if (errored - startErrors > 50) {
        flushLog();
        emit progressMessage(tr("<br><b>Too many errors, giving up.<b>"), 3);
        return false;
      }
    }
    QCoreApplication::processEvents();
    return true;
  }, [&](const QString& folder, const QString& reason) {
    error(tr("Could not read directory '%1': %2").arg(esc(QDir::toNativeSeparators(folder)), esc(reason)));
    return vanished.isEmpty();
  });
  // The walk also ends early when a folder it was to list is gone.
  if (vanished.isEmpty() && !isStopRequsted())
    foldersPresent(source, destination);
  if (index != startIndex)
    reportStep(status, true);
  flushLog();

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
  // A failure because a folder of the pass has gone is reported as that.
  if (!foldersPresent(passSource, passDestination))
    return false;
  log(text, 3);
  ++errored;
  return false;
}

bool SyncProcess::onDestination(qint64 device)
{
  const Identity root = roots.value(passDestination);
  if (device >= 0 && root != Identity() && quint64(device) == root.first)
    return true;
  // Another device: a folder mounted inside the destination, or the destination's own gone.
  return foldersPresent(passSource, passDestination);
}

bool SyncProcess::updateEntry(const QString& path, const QDir& source, const QDir& destination)
{
  const QFileInfo sourceInfo(path);
  const QString sourcePath = QDir::toNativeSeparators(sourceInfo.absoluteFilePath());
  const QString relative = source.relativeFilePath(sourceInfo.absoluteFilePath());
  const QString destinationPath = QDir::toNativeSeparators(destination.absoluteFilePath(relative));
  const QFileInfo destinationInfo(destinationPath);
  const bool exists = destinationInfo.exists() || destinationInfo.isSymLink();

  // A link among the destination's folders: writing there would change files elsewhere,
  // or files of this folder through another name.
  const Reach reach = destinationReach(destination.absolutePath(), relative);
  if (reach != Reach::Inside) {
    if (!foldersPresent(passSource, passDestination))
      return false;
    ++skipped;
    if (reach == Reach::Outside)
      log(tr("Skipped %1: it leads outside %2").arg(esc(destinationPath), esc(destination.absolutePath())), 2);
    else
      log(tr("Skipped %1: it leads back into a folder already synchronized").arg(esc(destinationPath)), 2);
    return true;
  }

  if (sourceInfo.isDir()) {
    if (exists) {
      ++skipped;
      return true;
    }
    log(tr("Creating directory: %1").arg(esc(destinationPath)));
    // Sending the line may have taken a while: nothing is made in a folder that has taken the card's place.
    if (!dryRun && !foldersPresent(passSource, passDestination))
      return false;
    // Only the folder itself: its parent was made before it, and a destination that has gone
    // is not made again on the local disk.
    if (!dryRun) {
      if (!QDir(destinationInfo.absolutePath()).mkdir(destinationInfo.fileName()))
        return error(tr("Could not create directory: %1").arg(esc(destinationPath)));
      if (!onDestination(deviceOf(destinationPath))) {
        QDir().rmdir(destinationPath);
        return false;
      }
    }
    ++created;
    return true;
  }

  if (exists) {
    // Never write through a link, nor replace a folder by a file.
    if (destinationInfo.isSymLink()) {
      ++skipped;
      log(tr("Skipped %1: it is a link").arg(esc(destinationPath)), 2);
      return true;
    }
    if (destinationInfo.isDir()) {
      return error(tr("Could not delete destination file '%1': %2")
                     .arg(esc(destinationPath), esc(QString::fromLocal8Bit(strerror(EISDIR)))));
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
    log(tr("Replacing destination file: %1").arg(esc(destinationPath)), 1);
  }
  else {
    log(tr("Creating destination file: %1").arg(esc(destinationPath)));
  }

  if (!dryRun) {
    // The comparison may have taken a while: nothing is written into a folder that has taken the card's place.
    if (!foldersPresent(passSource, passDestination))
      return false;
    // Copy into a new file of our own next to the destination, then put it in place,
    // so a failed copy never loses the old file.
    QFile sourceFile(sourcePath);
    QTemporaryFile partial(destinationInfo.absolutePath() + "/.sync-XXXXXX");
    QString reason;
    if (!sourceFile.open(QIODevice::ReadOnly))
      reason = sourceFile.errorString();
    else if (!partial.open())
      reason = partial.errorString();
    // Made after the card was pulled, the copy lies on the disk its mount point belongs to.
    else if (!onDestination(deviceOf(partial.handle())))
      return false;
    else
      reason = copyContents(sourceFile, partial.handle());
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
