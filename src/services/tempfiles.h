#pragma once

#include <QString>

class QFile;

// Path of a per-process temporary file: temporary folder, "/", process id, "-", name without "/".
QString generateProcessUniqueTempFileName(const QString & name);
// True when the path lies in the system temporary folder.
bool isTempFileName(const QString & path);
// Removes the file; true when it was removed. A missing file is no error for callers.
bool qunlink(const QString & path);
// Creates the file at path for writing, failing when anything (file or link) is there already.
// A stale file left by this process under the same name is removed first.
bool createTempFileExclusive(QFile & file, const QString & path);
// generateProcessUniqueTempFileName(name), claimed as an empty file of ours (mode 0600) so that a
// later write through the path (QFile, QSaveFile, an outside tool) cannot be redirected by a planted
// link; empty when the path cannot be claimed.
QString claimProcessUniqueTempFile(const QString & name);
