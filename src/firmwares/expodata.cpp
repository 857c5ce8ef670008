#include "expodata.h"

#include "conversioninert.h"

#include <cstring>

void ExpoData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(ExpoData));
}

void ExpoData::convert(RadioDataConversionState & cstate)
{
  cstate.setComponent(tr("INP"), 3);
  cstate.setSubComp(RawSource(SRC_INPUT, (int)chn).toString(cstate.fromModel(), cstate.fromGS(), cstate.fromType) +
                    tr(" (@%1)").arg(cstate.componentIdx));
  srcRaw.convert(cstate);
  ConversionInert::convertSwitch(swtch, cstate.withComponentField("swtch"), ConversionInert::LINE_KEPT_OFF);
}
