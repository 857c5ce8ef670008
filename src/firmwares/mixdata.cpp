/*
 * Resets mix lines, converts their source and switch, and sets the place the conversion log names
 * them by.
 */
#include "mixdata.h"

#include "conversioninert.h"
#include "modeldata.h"

#include <cstring>

void MixData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(MixData));
}

void MixData::atLogPlace(RadioDataConversionState & cstate, unsigned channel, int index, const ModelData * model,
                         const GeneralSettings * settings, Board::Type board)
{
  cstate.setComponent(tr("MIX"), 4);
  cstate.withComponentIndex(index);
  // destCh counts from 1 and channel sources from 0, so channel 3 is named from source index 2.
  cstate.setSubComp(RawSource(SRC_CHANNEL, int(channel) - 1).toString(model, settings, board) + tr(" (@%1)").arg(index));
}

void MixData::atLogPlace(RadioDataConversionState & cstate, const MixData & line, int origin, const ModelData & model)
{
  const ModelData * was = cstate.fromModel();
  // An origin outside the old model's lines, such as -1, falls back to naming the line by its
  // present channel.
  if (was && origin >= 0 && origin < PL_MAX_MIXERS)
    atLogPlace(cstate, was->mixLines[origin].destCh, origin, was, cstate.fromGS(), cstate.fromType);
  else
    atLogPlace(cstate, line.destCh, origin, &model);
}

void MixData::convert(RadioDataConversionState & cstate)
{
  // Comes first so that entries logged by the conversions below carry this line's place.
  atLogPlace(cstate, destCh, cstate.componentIdx, cstate.fromModel(), cstate.fromGS(), cstate.fromType);
  srcRaw.convert(cstate);
  ConversionInert::convertSwitch(swtch, cstate.withComponentField("swtch"), ConversionInert::LINE_KEPT_OFF);
}
