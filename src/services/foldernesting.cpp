#include "foldernesting.h"

#include <QFileInfo>

namespace {

QString realFolder(const QString & folder)
{
  const QFileInfo info(folder);
  const QString real = info.canonicalFilePath();
  return real.isEmpty() ? info.absoluteFilePath() : real;
}

bool within(const QString & path, const QString & root)
{
  return path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
}

}  // namespace

bool foldersNested(const QString & first, const QString & second)
{
  const QString a = realFolder(first);
  const QString b = realFolder(second);
  return within(a, b) || within(b, a);
}
