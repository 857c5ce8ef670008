#include "simulatoroptions.h"

#include <QDataStream>
#include <QDebug>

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
    in >> o.startupDataType >> o.firmwareId >> o.dataFile >> o.dataFolder >> o.sdPath >> o.windowGeometry
       >> o.radioWidgetsState >> o.color;
    if (o.loadedVersion > 1)
      in >> o.windowState >> o.debugOutputState >> o.radioOutputsState;
  }
  else {
    qWarning() << "Error loading SimulatorOptions, saved version not valid:" << o.loadedVersion << "Expected <="
               << SimulatorOptions::streamVersion;
    o.loadedVersion = 0;
  }
  return in;
}
