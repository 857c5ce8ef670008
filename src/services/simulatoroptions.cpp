/*
 * Streams the simulator options as a versioned value, which QVariant and QSettings can save once
 * registerMetaType() has run. The version is written first, and reading takes only the fields
 * which that version has. Both operators must keep the same field order, and a new field belongs
 * at the end under a higher streamVersion.
 */
#include "simulatoroptions.h"

#include <QDataStream>
#include <QDebug>

namespace {

// A list in the form QDataStream writes it. The count is outside input: the list grows by
// the entries actually there, it is not made that large beforehand.
void readStates(QDataStream & in, QList<QByteArray> & states)
{
  states.clear();
  quint32 count = 0;
  in >> count;
  for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
    QByteArray state;
    in >> state;
    if (in.status() == QDataStream::Ok)
      states.append(state);
  }
  // A list cut short by missing data is dropped whole, not kept in part.
  if (in.status() != QDataStream::Ok)
    states.clear();
}

}  // namespace

void SimulatorOptions::registerMetaType()
{
  qRegisterMetaTypeStreamOperators<SimulatorOptions>("SimulatorOptions");
}

QDataStream & operator<<(QDataStream & out, const SimulatorOptions & o)
{
  out << SimulatorOptions::streamVersion << o.startupDataType << o.firmwareId << o.dataFile << o.dataFolder
      << o.sdPath << o.windowGeometry << o.radioWidgetsState << o.color << o.windowState << o.debugOutputState
      << o.radioOutputsState;
  return out;
}

QDataStream & operator>>(QDataStream & in, SimulatorOptions & o)
{
  in >> o.loadedVersion;
  if (o.loadedVersion >= 1 && o.loadedVersion <= SimulatorOptions::streamVersion) {
    in >> o.startupDataType >> o.firmwareId >> o.dataFile >> o.dataFolder >> o.sdPath >> o.windowGeometry;
    readStates(in, o.radioWidgetsState);
    in >> o.color;
    // A value above 2 names no data source and falls back to the file.
    if (o.startupDataType > STARTUP_DATA_SD_PATH)
      o.startupDataType = STARTUP_DATA_FILE;
    // Version 1 data ends after the color; reading on would run past its end.
    if (o.loadedVersion > 1)
      in >> o.windowState >> o.debugOutputState >> o.radioOutputsState;
  }
  else {
    qWarning() << "Error loading SimulatorOptions, saved version not valid:" << o.loadedVersion << "Expected <="
               << SimulatorOptions::streamVersion;
    // Zero marks rejected data; the other members keep their earlier values.
    o.loadedVersion = 0;
  }
  return in;
}
