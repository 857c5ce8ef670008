#include "mixdata.h"

#include "conversioninert.h"

#include <cstring>

void MixData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(MixData));
}

void MixData::convert(RadioDataConversionState & cstate)
{
  cstate.setComponent(tr("MIX"), 4);
  cstate.setSubComp(RawSource(SRC_CHANNEL, (int)destCh - 1).toString(cstate.fromModel(), cstate.fromGS(), cstate.fromType) +
                    tr(" (@%1)").arg(cstate.componentIdx));
  srcRaw.convert(cstate);
  ConversionInert::convertSwitch(swtch, cstate.withComponentField("swtch"), ConversionInert::LINE_KEPT_OFF);
}
