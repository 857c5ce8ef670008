/*
 * Unpacks global variables sent as one int and registers argument types for queued connections.
 */
#include "simulatorinterface.h"

// For example, 0x0502FFFF gives value -1, mode 2, precision 1 and unit 1.
void SimulatorInterface::gVarMode_t::set(int i)
{
  const unsigned packed = static_cast<unsigned>(i);
  value = static_cast<int16_t>(packed & 0xFFFF);
  mode = static_cast<uint8_t>((packed >> 16) & 0xFF);
  precision = static_cast<uint8_t>((packed >> 24) & 0x03);
  unit = static_cast<uint8_t>((packed >> 26) & 0x03);
}

void SimulatorInterface::registerMetaTypes()
{
  qRegisterMetaType<const char *>("const char*");
  qRegisterMetaType<uint8_t>("uint8_t");
  qRegisterMetaType<int16_t>("int16_t");
  qRegisterMetaType<uint16_t>("uint16_t");
  qRegisterMetaType<int8_t>("int8_t");
}
