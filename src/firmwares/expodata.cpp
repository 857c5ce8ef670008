/*
 * Resets an input line, converts it for another radio and names it in the conversion log.
 * convert() sets the log place first, since the source and switch conversions that follow use the
 * same state object.
 */
#include "expodata.h"

#include "conversioninert.h"
#include "modeldata.h"

#include <cstring>

void ExpoData::clear()
{
  // Zeroes the members byte by byte, so none may own memory or have virtual methods.
  memset(static_cast<void *>(this), 0, sizeof(ExpoData));
}

void ExpoData::atLogPlace(RadioDataConversionState & cstate, unsigned channel, int index, const ModelData * model,
                          const GeneralSettings * settings, Board::Type board)
{
  cstate.setComponent(tr("INP"), 3);
  cstate.withComponentIndex(index);
  cstate.setSubComp(RawSource(SRC_INPUT, int(channel)).toString(model, settings, board) + tr(" (@%1)").arg(index));
}

void ExpoData::atLogPlace(RadioDataConversionState & cstate, const ExpoData & line, int origin, const ModelData & model)
{
  const ModelData * was = cstate.fromModel();
  // The origin indexes the old model's inputLines, so it is checked against the array size first.
  if (was && origin >= 0 && origin < PL_MAX_EXPOS)
    atLogPlace(cstate, was->inputLines[origin].chn, origin, was, cstate.fromGS(), cstate.fromType);
  else
    atLogPlace(cstate, line.chn, origin, &model);
}

void ExpoData::convert(RadioDataConversionState & cstate)
{
  atLogPlace(cstate, chn, cstate.componentIdx, cstate.fromModel(), cstate.fromGS(), cstate.fromType);
  srcRaw.convert(cstate);
  ConversionInert::convertSwitch(swtch, cstate.withComponentField("swtch"), ConversionInert::LINE_KEPT_OFF);
}
