/*
 * Loads and saves radio data as plain files below one folder. Loading reads each file on request,
 * after a check that its resolved path stays inside the folder. Writing has two phases that share
 * the pending list: writeFile puts each changed file under a temporary name and records it, and
 * commitFiles renames them once the base class has written everything. Whatever is still pending
 * after a failure, or when the object dies, is deleted by discardFiles.
 */
#include "sdcardformat.h"

#include "regularfile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemText(int error)
{
  return QString::fromLocal8Bit(strerror(error));
}

}  // namespace

bool SdcardStorageFactory::probe(const QString& path)
{
  return QDir(path).exists();
}

SdcardFormat::~SdcardFormat()
{
  discardFiles();
}

bool SdcardFormat::write(const RadioData& radioData)
{
  QDir dir(filename);
  // The results are not checked: a folder that could not be made shows up when writeFile fails to
  // open a file in it.
  dir.mkpath("RADIO");
  dir.mkpath("MODELS");
  discardFiles();
  if (!CategorizedStorageFormat::write(radioData)) {
    discardFiles();
    return false;
  }
  return commitFiles();
}

// Takes the path to quote in the message and the resolved path to test. An empty resolved path
// means that nothing exists there; it passes, and the later open reports the error. The slash
// after the root matters: with root /a/card, /a/card2/x must not count as inside.
bool SdcardFormat::insideFolder(const QString& path, const QString& checked)
{
  const QString root = QFileInfo(filename).canonicalFilePath();
  if (checked.isEmpty() || checked == root || checked.startsWith(root.endsWith('/') ? root : root + "/"))
    return true;
  setError(tr("%1 leads outside the folder %2").arg(RegularFile::shown(path), RegularFile::shown(filename)));
  return false;
}

bool SdcardFormat::loadFile(QByteArray& fileData, const QString& fileName)
{
  const QString path = filename + "/" + fileName;
  // A link that leads out of the folder is not followed.
  if (!insideFolder(path, QFileInfo(path).canonicalFilePath())) {
    setEntryProblem(fileName, error());
    return false;
  }
  QByteArray data;
  QString reason;
  qint64 size = 0;
  const qint64 limit = maxEntrySize(fileName);
  switch (RegularFile::read(path, limit, data, &reason, &size)) {
    case RegularFile::READ_OK:
      fileData = data;
      qDebug() << "File" << path << "read, size:" << fileData.size();
      return true;
    case RegularFile::READ_TOO_LARGE:
      setError(tr("File %1 is too large: %2 bytes, at most %3 are expected").arg(RegularFile::shown(path))
                 .arg(size).arg(limit));
      setEntryProblem(fileName, error());
      return false;
    case RegularFile::READ_NOT_REGULAR:
      setError(tr("%1 is not a regular file").arg(RegularFile::shown(path)));
      setEntryProblem(fileName, error());
      return false;
    // This covers a missing file, so the error is set but no entry problem is recorded, much as
    // KvrFormat treats an absent entry.
    case RegularFile::READ_FAILED:
      break;
  }
  setError(tr("Error opening file %1:\n%2.").arg(RegularFile::shown(path), reason));
  return false;
}

bool SdcardFormat::writeFile(const QByteArray& fileData, const QString& fileName)
{
  const QString path = filename + "/" + fileName;
  const QString shownPath = RegularFile::shown(path);
  // A subfolder that is a link out of the folder is not written through.
  if (!insideFolder(path, QFileInfo(QFileInfo(path).path()).canonicalFilePath()))
    return false;
  struct stat old {};
  const bool replacing = ::stat(QFile::encodeName(path).constData(), &old) == 0;
  if (replacing && !S_ISREG(old.st_mode)) {
    setError(tr("Error opening file %1 in write mode:\n%2.").arg(shownPath, RegularFile::tr("Not a regular file")));
    return false;
  }
  // A file that already holds these bytes stays as it is: nothing to write or sync.
  if (replacing && old.st_size == fileData.size()) {
    QByteArray current;
    if (RegularFile::read(path, fileData.size(), current) == RegularFile::READ_OK && current == fileData) {
      qDebug() << "File" << path << "unchanged, size:" << fileData.size();
      return true;
    }
  }

  // Beside the target, so that the rename stays within one file system.
  int fd = -1;
  int openError = 0;
  QString temporary;
  // Only a name clash is worth another try, with a new random number; a value of 255 gives the
  // ending ".0000ff.tmp". O_EXCL makes sure that an existing file is never opened and overwritten.
  for (int attempt = 0; attempt < 16 && fd < 0; attempt++) {
    temporary = QString("%1.%2.tmp").arg(path).arg(QRandomGenerator::global()->bounded(0x1000000), 6, 16, QChar('0'));
    fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    openError = errno;
    if (fd < 0 && openError != EEXIST)
      break;
  }
  if (fd < 0) {
    setError(tr("Error opening file %1 in write mode:\n%2.").arg(shownPath, systemText(openError)));
    return false;
  }
  // Recorded before the first byte is written, so that each failure below leaves a file that
  // discardFiles can find.
  pending.append({ temporary, path });

  // The old file's mode is kept; a new one gets the usual mode less the umask.
  QString reason;
  bool ok = true;
  // Set on the descriptor because the umask cuts the mode given to open. The mask drops the file
  // type: 0100644 becomes 0644.
  if (replacing && ::fchmod(fd, old.st_mode & 07777) != 0) {
    reason = systemText(errno);
    ok = false;
  }
  ok = ok && RegularFile::writeAll(fd, fileData.constData(), fileData.size(), &reason);
  // The data must be on the disk before the rename, or a power loss could leave the final name on
  // an incomplete file.
  if (ok && ::fsync(fd) != 0) {
    reason = systemText(errno);
    ok = false;
  }
  // The close comes first in the condition so that it runs in any case; its error counts only if
  // nothing failed earlier.
  if (::close(fd) != 0 && ok) {
    reason = systemText(errno);
    ok = false;
  }
  if (!ok) {
    setError(tr("Error writing file %1:\n%2.").arg(shownPath, reason));
    return false;
  }
  qDebug() << "File" << path << "written, size:" << fileData.size();
  return true;
}

bool SdcardFormat::commitFiles()
{
  QSet<QString> folders;
  while (!pending.isEmpty()) {
    // Taken off the list before the rename, so discardFiles never sees a file that is already in
    // place. After a failed rename this one must therefore be unlinked by hand.
    const PendingFile file = pending.takeFirst();
    if (::rename(QFile::encodeName(file.temporary).constData(), QFile::encodeName(file.target).constData()) != 0) {
      const int renameError = errno;
      ::unlink(QFile::encodeName(file.temporary).constData());
      discardFiles();
      setError(tr("Error writing file %1:\n%2.").arg(RegularFile::shown(file.target), systemText(renameError)));
      return false;
    }
    folders.insert(QFileInfo(file.target).path());
  }
  // The renames themselves reach the card.
  for (const QString& folder : folders) {
    // A folder that cannot be opened for syncing does not fail the save, as its files are already
    // renamed.
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
  return true;
}

void SdcardFormat::discardFiles()
{
  for (const PendingFile& file : pending)
    ::unlink(QFile::encodeName(file.temporary).constData());
  pending.clear();
}
