#pragma once

#include <QString>

// True when the two folders are one and the same or one lies inside the other, judged by
// their real paths (links resolved); a folder not there yet is judged by its absolute path.
bool foldersNested(const QString & first, const QString & second);
