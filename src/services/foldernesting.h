#pragma once

#include <QString>

// True when the two folders are one and the same or one lies inside the other, judged by
// their real paths (links resolved); a folder not there yet is judged by its absolute path.
bool foldersNested(const QString & first, const QString & second);
// The real path of a folder (links resolved); its absolute path when nothing is there yet.
QString realFolderPath(const QString & folder);
// True when `path` is `root` or lies below it (both absolute, as they are written).
bool pathWithin(const QString & path, const QString & root);
