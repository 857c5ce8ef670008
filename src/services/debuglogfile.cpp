/*
 * Builds a log file path from its parts without touching the disk.
 */
#include "debuglogfile.h"

QString debugLogFilePath(const QString & folder, const QString & prefix, const QDateTime & start)
{
  return folder + QLatin1Char('/') + prefix + start.toLocalTime().toString(QStringLiteral("yy-MM-dd_HH-mm-ss")) +
         QStringLiteral(".log");
}
