#pragma once

#include "appdata.h"
#include "firmware.h"
#include "kelvrafirmware.h"

#include <QtTest>

// Registers the firmwares once per test program and selects the current one by id.
inline void registerFirmwaresOnce()
{
  static bool registered = false;
  if (!registered) {
    g.init();
    registerKelvraFirmwares();
    registered = true;
  }
}

inline Firmware * useFirmware(const QString & id)
{
  Firmware * firmware = Firmware::getFirmwareForId(id);
  Firmware::setCurrentVariant(firmware);
  return firmware;
}
