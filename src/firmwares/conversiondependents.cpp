/*
 * Makes the items of a converted model inert when they refer to a logical switch or flight mode
 * that the conversion cleared. A pass compares the model with its original to find what was
 * cleared, then tests timers, flight modes, input and mix lines, logical switches and special
 * functions against that set. What one pass clears belongs to the set of the next, so passes
 * repeat until one changes nothing. Global functions are handled after the models, because the
 * outcome depends on how many used models lost the item. Log entries are built up in the
 * conversion state, so component, index and sub-component are set there before an item is logged.
 */
#include "conversiondependents.h"

#include "conversioninert.h"
#include "radiodata.h"

#include <vector>

namespace {

using State = RadioDataConversionState;
using Inert = ConversionInert;

// A negated switch has a negative index: -3 and 3 both give 3, so !L03 and L03 are found as the
// same item.
int magnitude(int index)
{
  return index < 0 ? -index : index;
}

// Mode 0 needs no switch; the others need one that can turn on, which none, OFF and invalid can't.
// The type is read before mode is tested, so mode has to be a valid index.
bool reachable(const ModelData & model, int mode)
{
  const RawSwitchType type = model.flightModes[mode].swtch.type;
  return mode == 0 || (type != SW_NONE && type != SW_OFF && type != SW_INVALID);
}

// The logical switches and flight modes the conversion cleared, as they are now.
class Cleared
{
  public:
    // The flags are fixed here, while names and ofMask() read the model as it is at the time of
    // the call. An item cleared later in the same pass is therefore unknown to this object and is
    // found by the next one.
    Cleared(const ModelData & model, const ModelData & original) : model(model)
    {
      // Cleared means used before and empty now. A switch that was empty from the start isn't
      // flagged, so a reference to it stays as the pilot had it.
      for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++)
        logicalSwitches[i] = !original.logicalSwitches[i].isEmpty() && model.logicalSwitches[i].isEmpty();
      // Starts at 1 because mode 0 is reachable in both models; its flag keeps the initial false.
      for (int i = 1; i < PL_MAX_FLIGHT_MODES; i++)
        flightModes[i] = reachable(original, i) && !reachable(model, i);
    }

    // The name of the cleared item the switch refers to; empty for none.
    QString of(const RawSwitch & swtch) const
    {
      // Switch indexes count from 1 and the flags from 0: !L03 has index -3 and gives n = 2. Index
      // 0 gives -1, which the range tests below reject.
      const int n = magnitude(swtch.index) - 1;
      if (swtch.type == SW_LOGICAL && n >= 0 && n < PL_MAX_LOGICAL_SWITCHES && logicalSwitches[n])
        return RawSwitch(SW_LOGICAL, n + 1).toString();
      // n > 0 leaves out mode 0, which can't be cleared.
      if (swtch.type == SW_FLIGHT_MODE && n > 0 && n < PL_MAX_FLIGHT_MODES && flightModes[n])
        return model.flightModes[n].nameToString(n);
      return QString();
    }

    QString of(const RawSource & source) const
    {
      // Source indexes count from 0, unlike switch indexes: source index 2 reads flag 2 and is
      // named as switch 3. Sources of other types give an empty name.
      if (source.type == SRC_LOGICAL_SWITCH && source.index >= 0 && source.index < PL_MAX_LOGICAL_SWITCHES &&
          logicalSwitches[source.index])
        return RawSwitch(SW_LOGICAL, source.index + 1).toString();
      return QString();
    }

    // A line active in the states of a cleared mode as it was, against the modes that take
    // over those states now (mode 0 and every later mode that can be reached), by its
    // flight-mode masks before and now; the cleared mode's name when they differ.
    QString ofMask(unsigned was, unsigned now) const
    {
      // With FM1 cleared and both masks 0b010, the line was off in FM1, but bit 0 is clear, so it
      // would now run in those states through mode 0: FM1's name is returned. With both masks 0
      // nothing differs.
      for (int k = 1; k < PL_MAX_FLIGHT_MODES; k++) {
        if (!flightModes[k])
          continue;
        // A set bit means that the line is off in that mode.
        const bool off = was & (1u << k);
        for (int j = 0; j < PL_MAX_FLIGHT_MODES; j++) {
          // With FM2 cleared, mode 0 and a reachable FM3 are compared, while FM1 is skipped.
          if ((j == 0 || (j > k && reachable(model, j))) && bool(now & (1u << j)) != off)
            return model.flightModes[k].nameToString(k);
        }
      }
      return QString();
    }

  private:
    // Not a copy: the converted model has to outlive this object and must stay at its address.
    const ModelData & model;
    bool logicalSwitches[PL_MAX_LOGICAL_SWITCHES] = {};
    bool flightModes[PL_MAX_FLIGHT_MODES] = {};
};

// The caller has set component, index and sub-component in the state; only the field is added
// here. Call it before the item is overwritten, as the old value and the names are taken from the
// item.
void logItem(State & cstate, const char * field, const State::LogField & old, const QString & reason,
             Inert::Outcome outcome)
{
  cstate.withComponentField(field);
  Inert::log(cstate, old, reason, outcome);
}

State::LogField switchField(const RawSwitch & swtch, const ModelData & model)
{
  // Named with the model alone: the board is unknown and no settings are given.
  return State::LogField(swtch.index, swtch.toString(Board::BOARD_TYPE_UNKNOWN, nullptr, &model));
}

// A line that refers to a cleared item, by its switch, its source or its masks, keeps its
// values with switch OFF.
template <class Line>
bool checkLine(State & cstate, Line & line, const Line * was, const Cleared & cleared, const ModelData & model)
{
  // A line that is OFF can't run, so a cleared item changes nothing for it. This also keeps a line
  // turned off by an earlier pass from being logged again.
  if (line.swtch.type == SW_OFF)
    return false;
  QString reason;
  // The first match wins, in the order switch, source, masks, so a line that depends on several
  // cleared items is logged once.
  QString what = cleared.of(line.swtch);
  if (what.isEmpty())
    what = cleared.of(line.srcRaw);
  // A line without an earlier place has no old masks, so its present ones stand in for them.
  if (!what.isEmpty())
    reason = Inert::dependsOnCleared(what);
  else if (!(what = cleared.ofMask(was ? was->flightModes : line.flightModes, line.flightModes)).isEmpty())
    reason = Inert::actsOtherwiseWithout(what);
  else
    return false;
  // Logged first, because the entry shows the switch that the next line overwrites.
  logItem(cstate, "swtch", switchField(line.swtch, model), reason, Inert::LINE_KEPT_OFF);
  line.swtch = RawSwitch(SW_OFF);
  return true;
}

// The cleared item a logical switch refers to by its AND switch or an operand; the field
// and the operand as it reads are set then.
QString clearedOperand(const LogicalSwitchData & ls, const Cleared & cleared, const ModelData & model,
                       const char ** field, State::LogField * operand)
{
  // Operands are plain numbers, so they are decoded before the look-up. Field and operand are set
  // on every try and mean something only when a name is returned.
  auto bySwitch = [&](int value, const char * name) {
    const RawSwitch swtch(value);
    *field = name;
    *operand = switchField(swtch, model);
    return cleared.of(swtch);
  };
  auto bySource = [&](int value, const char * name) {
    const RawSource source(value);
    *field = name;
    *operand = State::LogField(source.index, source.toString(&model));
    return cleared.of(source);
  };
  // The AND switch is tested for every family, before the operands, whose meaning depends on the
  // function.
  QString what = bySwitch(ls.andsw, "andsw");
  if (!what.isEmpty())
    return what;
  switch (ls.getFunctionFamily()) {
    case LSW_FAMILY_SWITCH:
    case LSW_FAMILY_STICKY:
      what = bySwitch(ls.val1, "val1");
      return what.isEmpty() ? bySwitch(ls.val2, "val2") : what;
    // Only val1 is a switch here. Decoding val2 as one could match a cleared item by mere chance
    // of its number; the same goes for val2 of the value family below.
    case LSW_FAMILY_EDGE:
      return bySwitch(ls.val1, "val1");
    case LSW_FAMILY_COMPARISON:
      what = bySource(ls.val1, "val1");
      return what.isEmpty() ? bySource(ls.val2, "val2") : what;
    case LSW_FAMILY_VALUE:
      return bySource(ls.val1, "val1");
    case LSW_FAMILY_TIMER:
      break;
  }
  return QString();
}

bool onePass(State & cstate, ModelData & model, const ModelData & original, const LineOrigins & origins)
{
  // One snapshot serves the whole pass. If L02 uses the cleared L01 and a mix uses L02, this pass
  // clears L02 and the next one turns the mix off.
  const Cleared cleared(model, original);
  bool changed = false;

  for (int i = 0; i < PL_MAX_TIMERS; i++) {
    TimerData & timer = model.timers[i];
    const QString what = cleared.of(timer.mode);
    if (what.isEmpty())
      continue;
    cstate.setComponent(TimerData::tr("TMR"), 1);
    cstate.withComponentIndex(i);
    cstate.setSubComp(TimerData::tr("Timer %1").arg(i + 1));
    logItem(cstate, "mode", switchField(timer.mode, model), Inert::dependsOnCleared(what), Inert::TIMER_TURNED_OFF);
    timer.mode = Inert::inertSwitch(Inert::TIMER_TURNED_OFF);
    changed = true;
  }

  // Mode 0 is left out, as it runs without a switch.
  for (int i = 1; i < PL_MAX_FLIGHT_MODES; i++) {
    FlightModeData & mode = model.flightModes[i];
    const QString what = cleared.of(mode.swtch);
    if (what.isEmpty() || !reachable(model, i))
      continue;
    cstate.setComponent("FMD", 2);
    cstate.withComponentIndex(i);
    cstate.setSubComp(mode.nameToString(i));
    logItem(cstate, "swtch", switchField(mode.swtch, model), Inert::dependsOnCleared(what), Inert::FLIGHT_MODE_KEPT_OFF);
    mode.swtch = RawSwitch(SW_OFF);
    changed = true;
  }

  for (int i = 0; i < PL_MAX_EXPOS; i++) {
    ExpoData & line = model.inputLines[i];
    if (line.mode == 0)
      continue;
    // Is -1 for a line with no place in the original; checkLine() then gets no earlier line.
    const int origin = origins.inputs[i];
    ExpoData::atLogPlace(cstate, line, origin, model);
    // checkLine() stands left of || so that it runs for every line. With the operands swapped, the
    // lines after the first change would be skipped.
    changed = checkLine(cstate, line, origin >= 0 ? &original.inputLines[origin] : nullptr, cleared, model) || changed;
  }

  for (int i = 0; i < PL_MAX_MIXERS; i++) {
    MixData & line = model.mixLines[i];
    if (line.destCh == 0)
      continue;
    const int origin = origins.mixes[i];
    MixData::atLogPlace(cstate, line, origin, model);
    changed = checkLine(cstate, line, origin >= 0 ? &original.mixLines[origin] : nullptr, cleared, model) || changed;
  }

  for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++) {
    LogicalSwitchData & ls = model.logicalSwitches[i];
    if (ls.isEmpty())
      continue;
    const char * field = nullptr;
    State::LogField operand;
    const QString what = clearedOperand(ls, cleared, model, &field, &operand);
    if (what.isEmpty())
      continue;
    cstate.setComponent(LogicalSwitchData::tr("LSW"), 7);
    cstate.withComponentIndex(i);
    cstate.setSubComp(ls.nameToString(i));
    logItem(cstate, field, operand, Inert::dependsOnCleared(what), Inert::LOGICAL_SWITCH_CLEARED);
    // Empty from now on: the next snapshot flags it if the original used it, and so finds the
    // items that refer to it.
    ls.clear();
    changed = true;
  }

  for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
    CustomFunctionData & fn = model.specialFunctions[i];
    // A function turned off because of its source parameter still holds that parameter. Without
    // the test for OFF it would match again in every pass and run() would not end.
    if (fn.isEmpty() || fn.trigger.type == SW_OFF)
      continue;
    QString what = cleared.of(fn.trigger);
    // For other functions the parameter is no source and must not be decoded as one.
    if (what.isEmpty() && fn.hasSourceParam())
      what = cleared.of(RawSource(fn.param));
    if (what.isEmpty())
      continue;
    cstate.setComponent(CustomFunctionData::tr("CFN"), 8);
    cstate.withComponentIndex(i);
    cstate.setSubComp(fn.nameToString(i));
    logItem(cstate, "trigger", switchField(fn.trigger, model), Inert::dependsOnCleared(what), Inert::FUNCTION_KEPT_OFF);
    fn.trigger = RawSwitch(SW_OFF);
    changed = true;
  }
  return changed;
}

// The item of a global function that the conversion cleared in the model, named as the
// radio settings name it; empty for none.
QString clearedItem(const CustomFunctionData & fn, const Cleared & cleared)
{
  // The name is built without the sign and without a model, since a global function belongs to no
  // single model: !L01 is reported as L01.
  if (!cleared.of(fn.trigger).isEmpty())
    return RawSwitch(fn.trigger.type, magnitude(fn.trigger.index)).toString();
  if (fn.hasSourceParam() && !cleared.of(RawSource(fn.param)).isEmpty())
    return RawSource(fn.param).toString();
  return QString();
}

}  // namespace

LineOrigins::LineOrigins()
{
  // Until a line is removed, line i comes from place i.
  for (int i = 0; i < PL_MAX_MIXERS; i++)
    mixes << i;
  for (int i = 0; i < PL_MAX_EXPOS; i++)
    inputs << i;
}

// Keeps the list in step with the model's lines: later ones move up and the end is filled with -1,
// so the size stays. {0, 1, 2} without index 1 becomes {0, 2, -1}. Call it with the same index
// whenever a line is removed from the model.
void LineOrigins::remove(QVector<int> & origins, int index)
{
  origins.remove(index);
  origins.append(-1);
}

// Entries are logged under the origin and model that the caller has set in the state.
bool ConversionDependents::run(RadioDataConversionState & cstate, ModelData & model, const ModelData & original,
                               const LineOrigins & origins)
{
  bool changed = false;
  // Each pass clears at least one more item, so the chain ends.
  while (onePass(cstate, model, original, origins))
    changed = true;
  return changed;
}

void ConversionDependents::runGlobal(RadioDataConversionState & cstate)
{
  // Models are paired by index, so both lists need the same order.
  RadioData * data = cstate.toRD;
  const RadioData * was = cstate.fromRD;
  if (!data || !was)
    return;
  // Grows together with names, so index k fits both. Unused models are left out and don't count as
  // models that still have the item.
  std::vector<Cleared> models;
  QStringList names;
  for (int m = 0; m < data->models.size() && m < was->models.size(); m++) {
    if (data->models[m].isEmpty())
      continue;
    models.emplace_back(data->models[m], was->models[m]);
    names << data->models[m].logName(m);
  }

  GeneralSettings & settings = data->generalSettings;
  // Puts the entries under the radio settings and not under the model logged last.
  cstate.withModelIndex(-1);
  cstate.setOrigin(GeneralSettings::tr("Radio Settings"));
  for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
    CustomFunctionData & fn = settings.globalFunctions[i];
    if (fn.isEmpty() || fn.trigger.type == SW_OFF)
      continue;
    QString what;
    QStringList lostIn;
    for (size_t k = 0; k < models.size(); k++) {
      const QString item = clearedItem(fn, models[k]);
      if (item.isEmpty())
        continue;
      // One model may have lost the trigger and another the source parameter; the last item found
      // is then the one named.
      what = item;
      lostIn << names[int(k)];
    }
    if (lostIn.isEmpty())
      continue;
    cstate.setComponent(CustomFunctionData::tr("CFN"), 8);
    cstate.withComponentIndex(i);
    cstate.setSubComp(fn.nameToString(i, true));
    const State::LogField old(fn.trigger.toValue(), fn.trigger.toString(cstate.toType, &settings));
    // With three used models, an item lost in all three turns the function off. Lost in two, the
    // function stays as it is and the warning names those two.
    if (lostIn.size() == names.size()) {
      logItem(cstate, "trigger", old, Inert::dependsOnCleared(what), Inert::FUNCTION_KEPT_OFF);
      fn.trigger = Inert::inertSwitch(Inert::FUNCTION_KEPT_OFF);
      continue;
    }
    cstate.withComponentField("trigger");
    cstate.setLogField(State::LOGF_OLD, old);
    cstate.addLogEntry(State::EVT_WRN, Inert::dependsOnClearedIn(what, lostIn));
  }
}
