#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

class QDir;
class QLibrary;
class SimulatorInterface;

// Process-wide registry of the firmware simulator plug-ins ("*-simulator.so").
class SimulatorLoader
{
  public:
    static void registerSimulators();
    static int registerSimulators(const QDir & dir);
    static void unregisterSimulators();
    static QStringList getAvailableSimulators();
    static QString findSimulatorByFirmwareName(const QString & name);
    static SimulatorInterface * loadSimulator(const QString & id);
    static bool unloadSimulator(const QString & id);
    // The folder searched after the program's own folder.
    static QString libraryFolder();

  private:
    static QMap<QString, QLibrary *> registeredSimulators;
};
