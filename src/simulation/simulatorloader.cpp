/*
 * Finds simulator plug-ins, records each under the name its factory reports, and creates simulator
 * instances from them on demand. Registration loads a library just to ask its name;
 * loadSimulator() loads it again and counts the instance in a property of the QLibrary object, and
 * unloadSimulator() lowers that count and unloads at zero. The registry is a static map without a
 * lock, so calls from several threads must not overlap.
 */
#include "simulatorloader.h"

#include "customdebug.h"
#include "simulatorinterface.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QLibrary>
#include <QLoggingCategory>

// Keyed by factory name. The map owns the QLibrary objects, which stay here while their libraries
// are unloaded.
QMap<QString, QLibrary *> SimulatorLoader::registeredSimulators;

namespace {
  const char * const instancesProperty = "instances_used";
  const char * const entryPoint = "registerSimu";

  SimulatorPluginFactory * makeFactory(QLibrary * lib)
  {
    // resolve() loads the library if needed, so it can be loaded even when null is returned; the
    // callers take care of unloading.
    RegisterSimulatorFunction registerSimu = reinterpret_cast<RegisterSimulatorFunction>(lib->resolve(entryPoint));
    return registerSimu ? registerSimu() : nullptr;
  }

  // A deep copy: a plug-in's text may live in the library, which is unloaded before the copy goes.
  QString ownCopy(const QString & text)
  {
    return QString(text.constData(), text.size());
  }

  quint8 instanceCount(const QLibrary * lib)
  {
    return static_cast<quint8>(lib->property(instancesProperty).toUInt());
  }
}

QString SimulatorLoader::libraryFolder()
{
  return QStringLiteral("/usr/local/lib/plindrake22");
}

int SimulatorLoader::registerSimulators(const QDir & dir)
{
  const QStringList filters(QStringLiteral("*-simulator.so"));
  // Each search starts from an empty map, so its result replaces the previous one.
  unregisterSimulators();
  qCDebug(simulatorInterfaceLoader) << "Searching for simulators in" << dir.path() << "matching pattern" << filters;

  // Sorting by name settles duplicates: the first file to report an id keeps it, and later ones
  // are dropped.
  const QStringList files = dir.entryList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString & fileName : files) {
    QLibrary * lib = new QLibrary(dir.path() + "/" + fileName);
    qCDebug(simulatorInterfaceLoader).nospace() << "Trying to register simulator in  " << fileName;
    SimulatorPluginFactory * factory = makeFactory(lib);
    if (!factory) {
      qWarning() << "Library error" << lib->fileName() << lib->errorString();
      lib->unload();
      delete lib;
      continue;
    }
    const QString id = ownCopy(factory->name());
    // The factory's destructor is code in the library, so it has to run before unload().
    delete factory;
    if (registeredSimulators.contains(id)) {
      lib->unload();
      delete lib;
      continue;
    }
    lib->setProperty(instancesProperty, 0);
    registeredSimulators.insert(id, lib);
    const bool unloaded = lib->unload();
    qCDebug(simulatorInterfaceLoader) << "Registered" << id << "simulator in " << lib->fileName() << "and unloaded:"
                                      << (unloaded || !lib->isLoaded());
  }

  if (registeredSimulators.isEmpty())
    qCDebug(simulatorInterfaceLoader) << "Found libraries:" << QStringList(QStringLiteral("none"));
  else
    qCDebug(simulatorInterfaceLoader) << "Found libraries:" << registeredSimulators.keys();
  return registeredSimulators.size();
}

void SimulatorLoader::registerSimulators()
{
  // Plug-ins are code: only the program's own folder and the library folder are searched.
  QDir dir(QCoreApplication::applicationDirPath());
  // The second folder counts only when the first yields no simulator; the two are not merged.
  if (registerSimulators(dir) == 0) {
    dir.setPath(libraryFolder());
    registerSimulators(dir);
  }
}

void SimulatorLoader::unregisterSimulators()
{
  // Deleting a QLibrary object does not unload its library.
  qDeleteAll(registeredSimulators);
  registeredSimulators.clear();
}

QStringList SimulatorLoader::getAvailableSimulators()
{
  return registeredSimulators.keys();
}

// Drops trailing "-" parts until a registered id matches. "fw-x9-lua-en" is tried whole, then as
// "fw-x9-lua" and "fw-x9", but not as "fw": a shortened name must still contain a dash. Returns an
// empty string if nothing matches.
QString SimulatorLoader::findSimulatorByFirmwareName(const QString & name)
{
  QString candidate = name;
  QString result;
  for (;;) {
    qCDebug(simulatorInterfaceLoader) << "searching" << candidate << "simulator";
    if (registeredSimulators.contains(candidate)) {
      result = candidate;
      break;
    }
    const int pos = candidate.lastIndexOf('-');
    if (pos <= 0)
      break;
    candidate = candidate.left(pos);
    if (!candidate.contains('-'))
      break;
  }
  return result;
}

// Accepts a full firmware name as well as an id. The caller owns the instance and must delete it
// before calling unloadSimulator(), because its code lives in the library.
SimulatorInterface * SimulatorLoader::loadSimulator(const QString & id)
{
  const QString found = findSimulatorByFirmwareName(id);
  if (found.isEmpty()) {
    qWarning() << "Simulator" << id << "not found.";
    return nullptr;
  }
  QLibrary * lib = registeredSimulators.value(found, nullptr);
  if (!lib) {
    qWarning() << "Simulator library is NULL";
    return nullptr;
  }
  qCDebug(simulatorInterfaceLoader).nospace() << "Trying to load simulator in  " << lib->fileName();
  SimulatorPluginFactory * factory = makeFactory(lib);
  SimulatorInterface * simulator = factory ? factory->create() : nullptr;
  if (!simulator) {
    qWarning() << "Library error" << lib->fileName() << lib->errorString();
    delete factory;
    // No instance keeps the library: release the load this call made.
    if (instanceCount(lib) == 0)
      lib->unload();
    return nullptr;
  }
  // Counted only once create() has succeeded, so a failed load needs no matching
  // unloadSimulator().
  const quint8 count = static_cast<quint8>(instanceCount(lib) + 1);
  lib->setProperty(instancesProperty, count);
  qCDebug(simulatorInterfaceLoader) << "Loaded" << factory->name() << "simulator instance" << count;
  delete factory;
  return simulator;
}

// Call once per loaded instance. With two instances the first call leaves a count of 1 and returns
// true; the second unloads the library and returns that result.
bool SimulatorLoader::unloadSimulator(const QString & id)
{
  const QString found = findSimulatorByFirmwareName(id);
  if (found.isEmpty())
    return false;
  QLibrary * lib = registeredSimulators.value(found, nullptr);
  // Once the library is unloaded, an extra call skips the subtraction, which would turn a count of
  // 0 into 255.
  if (lib && lib->isLoaded()) {
    const quint8 count = static_cast<quint8>(instanceCount(lib) - 1);
    lib->setProperty(instancesProperty, count);
    if (count) {
      qCDebug(simulatorInterfaceLoader) << "Simulator" << found << "instances remaining:" << count;
      return true;
    }
    const bool result = lib->unload();
    qCDebug(simulatorInterfaceLoader) << "Unloading" << found << "(" << lib->fileName() << ")" << "result:" << result;
    return result;
  }
  qCDebug(simulatorInterfaceLoader).nospace() << "Simulator library for  " << found << " already unloaded.";
  return false;
}
