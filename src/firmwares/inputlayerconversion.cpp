#include "inputlayerconversion.h"

#include "conversiondependents.h"

#include "kelvrainterface.h"
#include "modeldata.h"
#include "radiodataconversionstate.h"

#include <algorithm>
#include <vector>

namespace {

using State = RadioDataConversionState;

// The stick a source names, or -1.
int stickOf(const RawSource & source, int sticks)
{
  return source.type == SRC_ANALOG && source.index >= 0 && source.index < sticks ? source.index : -1;
}

bool unconditional(const ExpoData & line)
{
  return line.mode == 3 && (line.swtch.type == SW_NONE || line.swtch.type == SW_ON) && line.flightModes == 0;
}

// A curve reference that an 8-bit expo line holds as it is: expo, function, positive curve.
bool stickExpoHolds(const CurveReference & curve)
{
  switch (curve.type) {
    case CurveReference::CURVE_REFTYPE_EXPO:
      return true;
    case CurveReference::CURVE_REFTYPE_FUNCTION:
      return curve.value >= 0 && curve.value <= 6;
    case CurveReference::CURVE_REFTYPE_CURVE:
      return curve.value >= 0;
    default:
      return curve.value == 0;
  }
}

// A line that an 8-bit expo line of its stick holds: no offset, no trim choice, no scale.
bool stickExpoHolds(const ExpoData & line)
{
  return line.offset == 0 && line.carryTrim == 0 && line.scale == 0 && stickExpoHolds(line.curve);
}

// The stick passed on unchanged.
bool identity(const ExpoData & line)
{
  return unconditional(line) && line.weight == 100 && line.curve.value == 0 && line.offset == 0 &&
         line.carryTrim == 0;
}

QString stickName(const State & cstate, int stick)
{
  return RawSource(SRC_ANALOG, stick).toString(cstate.fromModel(), cstate.fromGS(), cstate.fromType);
}

QString inputName(const State & cstate, int input)
{
  return RawSource(SRC_INPUT, input).toString(cstate.fromModel(), cstate.fromGS(), cstate.fromType);
}

void atMix(State & cstate, const MixData & line, int index)
{
  MixData::atLogPlace(cstate, line.destCh, index, cstate.fromModel(), cstate.fromGS(), cstate.fromType);
  cstate.setItemType(RawSource::tr("SRC"), 1);
}

void atInput(State & cstate, int input, int index)
{
  ExpoData::atLogPlace(cstate, unsigned(input), index, cstate.fromModel(), cstate.fromGS(), cstate.fromType);
  cstate.setItemType(RawSource::tr("SRC"), 1);
}

void logChange(State & cstate, State::EventType level, const State::LogField & old, const QString & action,
               const State::LogField & now)
{
  cstate.setLogField(State::LOGF_OLD, old);
  cstate.setLogField(State::LOGF_NEW, now, false);
  cstate.addLogEntry(level, action);
}

// What an input of a board with an input layer is, seen from the expo lines of a stick.
struct InputShape {
  std::vector<int> lines;
  int stick = -1;  // the one stick all its lines read
  bool identity = false;
  bool holdable = false;  // the stick's expo lines can hold its lines
};

}  // namespace

void InputLayerConversion::run(ModelData & model, RadioDataConversionState & cstate, LineOrigins & origins)
{
  if (isAvrBoard(cstate.fromType) && isArmBoard(cstate.toType))
    toInputs(model, cstate, origins);
  else if (isArmBoard(cstate.fromType) && isAvrBoard(cstate.toType))
    toStickExpos(model, cstate, origins);
}

void InputLayerConversion::toInputs(ModelData & model, RadioDataConversionState & cstate, LineOrigins & origins)
{
  const int sticks = qMin(qMin(cstate.fromBoard.getCapability(Board::BCAP_STICKS),
                               cstate.toBoard.getCapability(Board::BCAP_STICKS)),
                          PL_MAX_INPUTS);
  // The expo lines of each stick, as the 8-bit radio reads them: up to the first unused line.
  std::vector<int> lastLine(size_t(sticks), -1);
  std::vector<bool> covered(size_t(sticks), false);
  int used = 0;
  for (; used < PL_MAX_EXPOS && model.inputLines[used].mode != 0; used++) {
    const ExpoData & line = model.inputLines[used];
    if (line.chn >= unsigned(sticks))
      continue;
    lastLine[line.chn] = used;
    if (unconditional(line))
      covered[line.chn] = true;
  }

  for (int i = 0; i < PL_MAX_MIXERS; i++) {
    MixData & mix = model.mixLines[i];
    const int stick = stickOf(mix.srcRaw, sticks);
    if (mix.destCh == 0 || stick < 0 || mix.noExpo || lastLine[size_t(stick)] < 0)
      continue;
    atMix(cstate, mix, i);
    mix.srcRaw = RawSource(SRC_INPUT, stick);
    logChange(cstate, State::EVT_CVT, State::LogField(stick, stickName(cstate, stick)),
              tr("reads its stick through the stick's rates and expo, now"),
              State::LogField(stick, inputName(cstate, stick)));
  }

  // Where none of a stick's lines is on, the 8-bit radio passes the stick on and an input
  // gives 0: the input ends with the stick itself. Added from the last place on, so that
  // the places before stay.
  std::vector<std::pair<int, int>> additions;  // place, stick
  for (int stick = 0; stick < sticks; stick++) {
    if (lastLine[size_t(stick)] >= 0 && !covered[size_t(stick)])
      additions.push_back({lastLine[size_t(stick)] + 1, stick});
  }
  std::sort(additions.rbegin(), additions.rend());
  for (const auto & [index, stick] : additions) {
    atInput(cstate, stick, index);
    if (used >= PL_MAX_EXPOS) {
      logChange(cstate, State::EVT_WRN, State::LogField(),
                tr("no room for a line that reads the stick while none of its lines is active"),
                State::LogField(stick, stickName(cstate, stick)));
      continue;
    }
    ExpoData * line = model.insertInput(index);
    origins.inputs.insert(index, -1);
    origins.inputs.removeLast();
    line->mode = 3;
    line->chn = unsigned(stick);
    line->srcRaw = RawSource(SRC_ANALOG, stick);
    line->weight = 100;
    used++;
    logChange(cstate, State::EVT_CVT, State::LogField(),
              tr("line added: the input reads its stick while none of its other lines is active"),
              State::LogField(stick, stickName(cstate, stick)));
  }
}

void InputLayerConversion::toStickExpos(ModelData & model, RadioDataConversionState & cstate, LineOrigins & origins)
{
  const int sticks = qMin(cstate.fromBoard.getCapability(Board::BCAP_STICKS),
                          cstate.toBoard.getCapability(Board::BCAP_STICKS));
  std::vector<InputShape> inputs(PL_MAX_INPUTS);
  for (int i = 0; i < PL_MAX_EXPOS; i++) {
    const ExpoData & line = model.inputLines[i];
    if (line.mode != 0 && line.chn < unsigned(PL_MAX_INPUTS))
      inputs[line.chn].lines.push_back(i);
  }
  for (InputShape & input : inputs) {
    if (input.lines.empty())
      continue;
    input.stick = stickOf(model.inputLines[input.lines.front()].srcRaw, sticks);
    input.holdable = input.stick >= 0;
    for (const int i : input.lines) {
      const ExpoData & line = model.inputLines[i];
      if (stickOf(line.srcRaw, sticks) != input.stick || !stickExpoHolds(line))
        input.holdable = false;
    }
    input.identity = input.stick >= 0 && input.lines.size() == 1 && identity(model.inputLines[input.lines.front()]);
  }

  // Each stick's expo lines: the first input of it that shapes it, else the first that passes it on.
  std::vector<int> owner(size_t(sticks), -1);
  for (int pass = 0; pass < 2; pass++) {
    for (int n = 0; n < PL_MAX_INPUTS; n++) {
      const InputShape & input = inputs[size_t(n)];
      if (input.holdable && owner[size_t(input.stick)] < 0 && input.identity == (pass == 1))
        owner[size_t(input.stick)] = n;
    }
  }
  auto shapes = [&](int stick) {
    return owner[size_t(stick)] >= 0 && !inputs[size_t(owner[size_t(stick)])].identity;
  };

  for (int i = 0; i < PL_MAX_MIXERS; i++) {
    MixData & mix = model.mixLines[i];
    if (mix.destCh == 0)
      continue;
    if (mix.srcRaw.type == SRC_INPUT && mix.srcRaw.index >= 0 && mix.srcRaw.index < PL_MAX_INPUTS) {
      const int n = mix.srcRaw.index;
      const InputShape & input = inputs[size_t(n)];
      const int stick = input.stick;
      if (stick < 0 || (owner[size_t(stick)] != n && !input.identity))
        continue;  // the radio cannot read it: the line goes with the other lines it can't hold
      const bool throughLines = owner[size_t(stick)] == n;
      atMix(cstate, mix, i);
      mix.srcRaw = RawSource(SRC_ANALOG, stick);
      mix.noExpo = !throughLines && shapes(stick);
      logChange(cstate, State::EVT_CVT, State::LogField(n, inputName(cstate, n)),
                throughLines ? tr("reads the stick through its expo lines, now")
                             : mix.noExpo ? tr("reads the stick without its expo lines (No DR/Expo), now")
                                          : tr("reads the stick itself, now"),
                State::LogField(stick, stickName(cstate, stick)));
    }
    else if (const int stick = stickOf(mix.srcRaw, sticks); stick >= 0 && !mix.noExpo && shapes(stick)) {
      atMix(cstate, mix, i);
      mix.noExpo = true;
      logChange(cstate, State::EVT_CVT, State::LogField(stick, stickName(cstate, stick)),
                tr("reads the stick without its expo lines (No DR/Expo), now"),
                State::LogField(stick, stickName(cstate, stick)));
    }
  }

  for (int n = 0; n < PL_MAX_INPUTS; n++) {
    const InputShape & input = inputs[size_t(n)];
    const bool kept = input.stick >= 0 && owner[size_t(input.stick)] == n;
    for (const int i : input.lines) {
      ExpoData & line = model.inputLines[i];
      atInput(cstate, n, i);
      if (kept) {
        if (line.chn != unsigned(input.stick)) {
          logChange(cstate, State::EVT_CVT, State::LogField(n, inputName(cstate, n)),
                    tr("becomes an expo line of"), State::LogField(input.stick, stickName(cstate, input.stick)));
          line.chn = unsigned(input.stick);
        }
      }
      else if (input.identity) {
        logChange(cstate, State::EVT_CVT, State::LogField(n, inputName(cstate, n)),
                  tr("is not needed, its mixes read the stick itself: line removed"), State::LogField());
        line.clear();
      }
      else {
        logChange(cstate, State::EVT_WRN, State::LogField(n, inputName(cstate, n)),
                  input.holdable ? tr("the stick's expo lines hold another input already: line removed")
                                 : tr("cannot be written as expo lines of one stick: line removed"),
                  State::LogField());
        line.clear();
      }
    }
  }

  // The radio takes the lines of a stick one after the other: the used lines are put in
  // the order of their sticks, each in the place of a used line.
  struct Placed {
    ExpoData line;
    int origin;  // the place it came from
    bool added;
  };
  std::vector<int> places;
  std::vector<Placed> lines;
  for (int i = 0; i < PL_MAX_EXPOS; i++) {
    if (model.inputLines[i].mode != 0) {
      places.push_back(i);
      lines.push_back({model.inputLines[i], origins.inputs[i], false});
    }
  }

  // Where none of a stick's expo lines is on, the 8-bit radio passes the stick on and an input
  // gave 0: the stick's lines end with a line of weight 0, in the place after the last used one.
  const int room = storedInputLines(cstate.toType);
  for (int stick = 0; stick < sticks; stick++) {
    const int n = owner[size_t(stick)];
    if (n < 0 || inputs[size_t(n)].identity)
      continue;
    const std::vector<int> & own = inputs[size_t(n)].lines;
    if (std::any_of(own.begin(), own.end(), [&](int i) { return unconditional(model.inputLines[i]); }))
      continue;
    if (int(lines.size()) >= room) {
      atInput(cstate, n, own.back());
      logChange(
        cstate, State::EVT_WRN, State::LogField(),
        tr("no room for a line of weight 0: the stick passes on unchanged while none of its expo lines is active"),
        State::LogField(stick, stickName(cstate, stick)));
      continue;
    }
    ExpoData zero;
    zero.mode = 3;
    zero.chn = unsigned(stick);
    zero.srcRaw = RawSource(SRC_ANALOG, stick);
    zero.weight = 0;
    // Behind the last used line, or where that is the list's end, in the first free place.
    int place = places.back() + 1;
    for (int i = 0; place >= PL_MAX_EXPOS; i++) {
      if (!std::binary_search(places.begin(), places.end(), i))
        place = i;
    }
    places.insert(std::lower_bound(places.begin(), places.end(), place), place);
    lines.push_back({zero, -1, true});
  }

  std::stable_sort(lines.begin(), lines.end(),
                   [](const Placed & a, const Placed & b) { return a.line.chn < b.line.chn; });
  for (size_t k = 0; k < places.size(); k++) {
    model.inputLines[places[k]] = lines[k].line;
    origins.inputs[places[k]] = lines[k].origin;
    if (!lines[k].added)
      continue;
    const int stick = int(lines[k].line.chn);
    atInput(cstate, owner[size_t(stick)], places[k]);
    logChange(cstate, State::EVT_CVT, State::LogField(),
              tr("line added: the stick gives 0 while none of its other expo lines is active"),
              State::LogField(stick, stickName(cstate, stick)));
  }
}
