/*
 * Resets a timer to its off mode and passes its mode switch through a radio conversion, after
 * setting the place that log entries refer to.
 */
#include "timerdata.h"

#include "conversioninert.h"

#include <cstring>

void TimerData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(TimerData));
  // Has to follow the memset, which leaves the switch as SW_NONE; an off timer is SW_TIMER_MODE
  // with index TIMER_MODE_OFF.
  mode = RawSwitch(SW_TIMER_MODE, TIMER_MODE_OFF);
}

void TimerData::convert(RadioDataConversionState & cstate)
{
  cstate.setComponent(tr("TMR"), 1);
  cstate.setSubComp(tr("Timer %1").arg(cstate.componentIdx + 1));
  ConversionInert::convertSwitch(mode, cstate.withComponentField("mode"), ConversionInert::TIMER_TURNED_OFF);
}
