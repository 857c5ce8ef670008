#pragma once

#include <QDateTime>
#include <QString>

// Prefixes of the debug log files of the two programs and of the simulated firmware's trace.
#define PLINDRAKE_DEBUG_LOG_PREFIX "PlindrakeDebug_"
#define SIMULATOR_DEBUG_LOG_PREFIX "SimulatorDebug_"
#define FIRMWARE_DEBUG_LOG_PREFIX "FirmwareDebug_"

// folder + "/" + prefix + start time as local "yy-MM-dd_HH-mm-ss" + ".log".
QString debugLogFilePath(const QString & folder, const QString & prefix,
                         const QDateTime & start = QDateTime::currentDateTime());
