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
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Progress goes to the window at most this often (ms); log lines wait for it in batches.
constexpr qint64 reportInterval = 100;
constexpr int batchLines = 500;
constexpr int windowWait = 2000;  // ms
constexpr qint64 sliceTime = 20;  // ms of work between two looks at the thread's events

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

SyncProcess::~SyncProcess()
{
  if (!running)
    return;
  stop();
  if (walk && !counting)
    endPass();
  finish();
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
  if (running)
    return;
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
  toCount.clear();
  passes.clear();
  if (forward) {
    toCount << folder1;
    passes << qMakePair(folder1, folder2);
  }
  if (backward) {
    toCount << folder2;
    passes << qMakePair(folder2, folder1);
  }
  counting = true;
  running = true;
  work();
}

void SyncProcess::work()
{
  // A slice of the run at a time: between slices the thread's events come in (a stop, or the
  // job's deletion) while nothing of the run is on the stack.
  QElapsedTimer slice;
  slice.start();
  while (slice.elapsed() < sliceTime) {
    if (!advance())
      return;
  }
  QTimer::singleShot(0, this, &SyncProcess::work);
}

bool SyncProcess::advance()
{
  if (counting)
    return countStep();
  if (!walk) {
    if (passes.isEmpty() || isStopRequsted() || !vanished.isEmpty()) {
      finish();
      return false;
    }
    const QPair<QString, QString> pass = passes.takeFirst();
    beginPass(pass.first, pass.second);
    return true;
  }
  if (!passStep()) {
    walk.reset();
    endPass();
  }
  return true;
}

bool SyncProcess::countStep()
{
  if (isStopRequsted()) {
    finish();
    return false;
  }
  if (walk) {
    if (walk->next().kind == FolderWalk::Kind::End)
      walk.reset();
    else
      ++count;
    return true;
  }
  if (!toCount.isEmpty()) {
    const QString folder = toCount.takeFirst();
    if (QFileInfo::exists(folder))
      walk.reset(new FolderWalk(folder, dirFilters, false));
    return true;
  }
  counting = false;
  emit fileCountChanged(count);
  if (!count) {
    const QString text = tr("Synchronization failed, nothing found to copy.");
    emit statusMessage(text);
    emit progressMessage(text, 3);
    running = false;
    emit finished();
    return false;
  }
  return true;
}

void SyncProcess::finish()
{
  running = false;
  walk.reset();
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
  // the job waits for it, a while at most; a job told to stop waits no more, since the window may be
  // waiting for its end.
  if (windowTook) {
    if (!windowTook->tryAcquire(1, force && !isStopRequsted() ? windowWait : 0) && !force)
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

FolderWalk::Reach SyncProcess::destinationReach(const QString& destination, const QString& relative) const
{
  if (!QFileInfo(destination).isDir())
    return FolderWalk::Reach::Outside;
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
    const FolderWalk::Reach reach = FolderWalk::reachOf(part, destinationRoot, chain, linked);
    if (reach != FolderWalk::Reach::Inside)
      return reach;
    if (!part.isDir())
      break;  // a file where a folder should be: the copy fails and says so
    const QString real = part.canonicalFilePath();
    if (part.isSymLink())
      linked.insert(real);
    chain.append(real);
  }
  return FolderWalk::Reach::Inside;
}

void SyncProcess::beginPass(const QString& source, const QString& destination)
{
  passStart = {created, updated, skipped, errored, index};
  passStatus = testRunStr + tr("Synchronizing %1 -&gt; %2: %3")
                              .arg(esc(source), esc(destination), "<b>%1</b>|<b>%2</b> (%3)");
  emit progressMessage(testRunStr + tr("Starting synchronization: %1 -&gt; %2<br>").arg(esc(source), esc(destination)));
  destinationRoot = realFolderPath(destination);
  passSource = source;
  passDestination = destination;
  walk.reset(new FolderWalk(source, dirFilters, true));
}

bool SyncProcess::passStep()
{
  if (isStopRequsted())
    return false;
  const FolderWalk::Step step = walk->next();
  if (step.kind == FolderWalk::Kind::End)
    return false;
  if (step.kind == FolderWalk::Kind::Unread) {
    error(tr("Could not read directory '%1': %2").arg(esc(QDir::toNativeSeparators(step.folder)), esc(step.reason)));
    return vanished.isEmpty();
  }
  const QFileInfo& info = step.entry;
  ++index;
  reportStep(passStatus, index == passStart.index + 1);
  if (!foldersPresent(passSource, passDestination))
    return false;
  if (step.reach == FolderWalk::Reach::Outside) {
    ++skipped;
    log(tr("Skipped %1: it leads outside %2").arg(esc(info.filePath()), esc(passSource)), 2);
  }
  else if (step.reach == FolderWalk::Reach::Loop) {
    ++skipped;
    log(tr("Skipped %1: it leads back into a folder already synchronized").arg(esc(info.filePath())), 2);
  }
  else if (maxFileSize > 0 && info.isFile() && info.size() > maxFileSize) {
    ++skipped;
  }
  else {
    updateEntry(info.filePath(), QDir(passSource), QDir(passDestination));
    if (!vanished.isEmpty())
      return false;
    if (errored - passStart.errors > 50) {
      flushLog();
      emit progressMessage(tr("<br><b>Too many errors, giving up.<b>"), 3);
      return false;
    }
  }
  return true;
}

void SyncProcess::endPass()
{
  // The walk also ends early when a folder it was to list is gone.
  if (vanished.isEmpty() && !isStopRequsted())
    foldersPresent(passSource, passDestination);
  if (index != passStart.index)
    reportStep(passStatus, true);
  flushLog();

  const int passErrors = errored - passStart.errors;
  emit progressMessage("<br>" + testRunStr +
                       tr("Finished synchronizing %1 -&gt; %2 :<br>&nbsp;&nbsp;&nbsp;&nbsp; %3")
                         .arg(esc(passSource), esc(passDestination), reportTemplate)
                         .arg(created - passStart.created)
                         .arg(updated - passStart.updated)
                         .arg(skipped - passStart.skipped)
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
  const FolderWalk::Reach reach = destinationReach(destination.absolutePath(), relative);
  if (reach != FolderWalk::Reach::Inside) {
    if (!foldersPresent(passSource, passDestination))
      return false;
    ++skipped;
    if (reach == FolderWalk::Reach::Outside)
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
