#pragma once

class QLoggingCategory;

const QLoggingCategory & eepromImport();
const QLoggingCategory & simulatorInterfaceLoader();

namespace CustomDebug {
  // Switches "eeprom.import" off and "simulator.interface.*" on.
  void setFilterRules();
}
