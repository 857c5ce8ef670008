#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>

class QDataStream;

enum SimulatorStartupDataType {
  STARTUP_DATA_FILE = 0,
  STARTUP_DATA_FOLDER,
  STARTUP_DATA_SD_PATH
};

// The simulator's per-profile start-up data source and window states.
class SimulatorOptions
{
  public:
    // Version of the data-stream form written by operator<<.
    static constexpr quint16 streamVersion = 2;

    quint8 startupDataType = STARTUP_DATA_FILE;
    QString firmwareId;
    QString dataFile;
    QString dataFolder;
    QString sdPath;
    QByteArray windowGeometry;
    QList<QByteArray> radioWidgetsState;
    QColor color;
    QByteArray windowState;
    QByteArray debugOutputState;
    QByteArray radioOutputsState;
    quint16 loadedVersion = 0;

    // Registers the type and its stream operators under the name "SimulatorOptions".
    static void registerMetaType();
};

Q_DECLARE_METATYPE(SimulatorOptions)

QDataStream & operator<<(QDataStream & out, const SimulatorOptions & options);
QDataStream & operator>>(QDataStream & in, SimulatorOptions & options);
