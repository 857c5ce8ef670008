#include "expodata.h"

#include "conversioninert.h"

#include <cstring>

void ExpoData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(ExpoData));
}

void ExpoData::atLogPlace(RadioDataConversionState & cstate, unsigned channel, int index, const ModelData * model,
                          const GeneralSettings * settings, Board::Type board)
{
  cstate.setComponent(tr("INP"), 3);
  cstate.withComponentIndex(index);
  cstate.setSubComp(RawSource(SRC_INPUT, int(channel)).toString(model, settings, board) + tr(" (@%1)").arg(index));
}

void ExpoData::convert(RadioDataConversionState & cstate)
{
  atLogPlace(cstate, chn, cstate.componentIdx, cstate.fromModel(), cstate.fromGS(), cstate.fromType);
  srcRaw.convert(cstate);
  ConversionInert::convertSwitch(swtch, cstate.withComponentField("swtch"), ConversionInert::LINE_KEPT_OFF);
}
