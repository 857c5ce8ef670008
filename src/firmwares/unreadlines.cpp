/*
 * Removes from a converted model the lines that lay behind the first unused line of the model it
 * came from. drop() finds that limit in each original list, then walks the converted list
 * backwards and compares the former place of each line with it. A line past the limit is logged
 * first, then removed together with its origins entry, so that both arrays keep matching index for
 * index.
 */
#include "unreadlines.h"

#include "conversiondependents.h"
#include "modeldata.h"
#include "radiodataconversionstate.h"

namespace {

using State = RadioDataConversionState;

// Returns the index of the first unused line, or N when the whole list is in use.
template <class Line, size_t N, class Used>
int firstUnused(const Line (&lines)[N], Used used)
{
  int i = 0;
  while (i < int(N) && used(lines[i]))
    i++;
  return i;
}

void logRemoved(State & cstate, const RawSource & source)
{
  // The old source is spelled with the model, settings and board of the original radio, where its
  // value has its meaning.
  cstate.withComponentField("srcRaw");
  cstate.setLogField(State::LOGF_OLD,
                     State::LogField(source.toValue(), source.toString(cstate.fromModel(), cstate.fromGS(), cstate.fromType)));
  cstate.addLogEntry(State::EVT_WRN, UnreadLines::tr("lies behind an unused line, the radio never read it: line removed"));
}

}  // namespace

void UnreadLines::drop(RadioDataConversionState & cstate, ModelData & model, LineOrigins & origins)
{
  const ModelData * original = cstate.fromModel();
  if (!original)
    return;
  const auto mixUsed = [](const MixData & line) { return line.destCh != 0; };
  const auto inputUsed = [](const ExpoData & line) { return line.mode != 0; };
  // With used lines at 0, 1 and 3 and a gap at 2 the limit is 2, so just the line that came from
  // place 3 is removed.
  const int mixEnd = firstUnused(original->mixLines, mixUsed);
  const int inputEnd = firstUnused(original->inputLines, inputUsed);
  // From the last line on, so that the places still to visit stay.
  for (int i = PL_MAX_MIXERS - 1; i >= 0; i--) {
    const int origin = origins.mixes[i];
    const MixData & line = model.mixLines[i];
    // The limit is at least 0, so a line with a negative origin is kept.
    if (!mixUsed(line) || origin < mixEnd)
      continue;
    const MixData & was = original->mixLines[origin];
    // Sets the log place before logRemoved() adds the entry. Place and source are taken from the
    // original line, because the conversion may have changed the other one.
    MixData::atLogPlace(cstate, was.destCh, origin, original, cstate.fromGS(), cstate.fromType);
    logRemoved(cstate, was.srcRaw);
    model.removeMix(i);
    LineOrigins::remove(origins.mixes, i);
  }
  for (int i = PL_MAX_EXPOS - 1; i >= 0; i--) {
    const int origin = origins.inputs[i];
    const ExpoData & line = model.inputLines[i];
    if (!inputUsed(line) || origin < inputEnd)
      continue;
    const ExpoData & was = original->inputLines[origin];
    ExpoData::atLogPlace(cstate, was.chn, origin, original, cstate.fromGS(), cstate.fromType);
    logRemoved(cstate, was.srcRaw);
    model.removeInput(i, false);
    LineOrigins::remove(origins.inputs, i);
  }
}
