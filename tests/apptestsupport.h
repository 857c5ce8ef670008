#pragma once

// Shared set-up of the application tests: the registries and the current firmware.

#include "appdata.h"
#include "customdebug.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "storage.h"

#include <QString>

inline void initAppTestRegistries()
{
  static bool done = false;
  if (done)
    return;
  done = true;
  CustomDebug::setFilterRules();
  g.init();
  registerStorageFactories();
  registerKelvraFirmwares();
}

// Makes the firmware with this id current for the whole process.
inline Firmware* useFirmware(const QString& id)
{
  initAppTestRegistries();
  Firmware* firmware = Firmware::getFirmwareForId(id);
  Firmware::setCurrentVariant(firmware);
  g.profile[g.id()].fwType(id);
  return firmware;
}
