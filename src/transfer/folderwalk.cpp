#include "folderwalk.h"

#include "foldernesting.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <dirent.h>

namespace {

// Empty when the folder can be listed, else why not.
QString unlistable(const QString& folder)
{
  DIR* dir = ::opendir(QFile::encodeName(folder).constData());
  if (!dir)
    return QString::fromLocal8Bit(strerror(errno));
  ::closedir(dir);
  return QString();
}

}  // namespace

FolderWalk::FolderWalk(const QString& folder, QDir::Filters filters, bool checkListing) :
  filters(filters),
  checkListing(checkListing),
  root(realFolderPath(folder))
{
  descent = QFileInfo(folder);
}

FolderWalk::Step FolderWalk::enter(const QString& folder, const QString& real)
{
  chain.append(real);
  levels.append(Frame());
  Step step;
  levels.last().entries = QDir(folder).entryInfoList(filters, QDir::Name);
  // An unreadable folder lists as an empty one: only then is it asked why.
  if (checkListing && levels.last().entries.isEmpty()) {
    step.reason = unlistable(folder);
    if (!step.reason.isEmpty()) {
      step.kind = Kind::Unread;
      step.folder = folder;
    }
  }
  return step;
}

FolderWalk::Step FolderWalk::next()
{
  if (!started || !descent.filePath().isEmpty()) {
    const QString folder = descent.filePath();
    const QString real = started ? descent.canonicalFilePath() : root;
    if (started && descent.isSymLink())
      linked.insert(real);
    started = true;
    descent = QFileInfo();
    const Step unread = enter(folder, real);
    if (unread.kind == Kind::Unread)
      return unread;
  }
  while (!levels.isEmpty()) {
    Frame& level = levels.last();
    if (level.next >= level.entries.size()) {
      levels.removeLast();
      chain.removeLast();
      continue;
    }
    Step step;
    step.kind = Kind::Entry;
    step.entry = level.entries.at(level.next++);
    step.reach = reachOf(step.entry, root, chain, linked);
    if (step.reach == Reach::Inside && step.entry.isDir())
      descent = step.entry;
    return step;
  }
  return Step();
}

FolderWalk::Reach FolderWalk::reachOf(const QFileInfo& entry, const QString& root, const QStringList& chain,
                                      const QSet<QString>& linked)
{
  if (!entry.isSymLink())
    return Reach::Inside;
  const QString real = entry.canonicalFilePath();
  if (real.isEmpty() || !pathWithin(real, root))
    return Reach::Outside;
  // A folder link into its own ancestors would never end; one into a folder already
  // entered through a link is walked once.
  if (entry.isDir() && (chain.contains(real) || linked.contains(real)))
    return Reach::Loop;
  return Reach::Inside;
}
