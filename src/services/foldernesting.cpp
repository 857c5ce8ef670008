/*
 * Compares folders by real path, testing containment in both directions.
 */
#include "foldernesting.h"

#include <QFileInfo>

QString realFolderPath(const QString & folder)
{
  const QFileInfo info(folder);
  const QString real = info.canonicalFilePath();
  return real.isEmpty() ? info.absoluteFilePath() : real;
}

bool pathWithin(const QString & path, const QString & root)
{
  // The added slash keeps /data/models2 from counting as inside /data/models; a root such as /
  // already ends in one.
  return path == root || path.startsWith(root.endsWith('/') ? root : root + '/');
}

bool foldersNested(const QString & first, const QString & second)
{
  const QString a = realFolderPath(first);
  const QString b = realFolderPath(second);
  return pathWithin(a, b) || pathWithin(b, a);
}
