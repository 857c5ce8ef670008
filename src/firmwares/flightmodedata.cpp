/*
 * Resets a flight mode, builds its display name and converts its switch for another radio. The
 * reset depends on the mode's number, because modes other than 0 start with linked global
 * variables and encoders.
 */
#include "flightmodedata.h"

#include "radiodata.h"
#include "conversioninert.h"

#include <cstring>

void FlightModeData::clear(const int phase)
{
  memset(static_cast<void *>(this), 0, sizeof(FlightModeData));
  if (phase != 0) {
    // Other modes follow mode 0.
    for (int & gvar : gvars)
      gvar = 1025;
    for (int & encoder : rotaryEncoders)
      encoder = 1025;
  }
}

QString FlightModeData::nameToString(int index) const
{
  return RadioData::getFieldElementName(tr("FM"), index, name);
}

void FlightModeData::convert(RadioDataConversionState & cstate)
{
  cstate.setComponent("FMD", 2);
  // Set before the switch is converted, so that log entries carry this mode's name.
  cstate.setSubComp(nameToString(cstate.componentIdx));
  ConversionInert::convertSwitch(swtch, cstate.withComponentField("swtch"), ConversionInert::FLIGHT_MODE_KEPT_OFF);
}
