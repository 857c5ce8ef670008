// Converting a radio to another board and saving it: no line or function acts under a
// condition other than its own, and every value that differs is named in the log.

#include "recordfixture.h"

#include "boards.h"
#include "kelvrainterface.h"
#include "radiodata.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cstring>
#include <tuple>
#include <type_traits>

using State = RadioDataConversionState;

namespace {

// One firmware per board the codec handles.
const char * const firmwareIds[] = {
  "kelvra-x9d+", "kelvra-x9d",   "kelvra-x9e",   "kelvra-x7",    "kelvra-xlite",     "kelvra-x10",       "kelvra-x12s",
  "kelvra-9xrpro", "kelvra-9x128", "kelvra-9x", "kelvra-ar9x", "kelvra-sky9x", "kelvra-torvek9x", "kelvra-mega2560",
};

// Compares the raw bytes of two records, so each member counts, also one that has no effect in the
// present state of the record. Callers pair it with equivalent() or alike(), which forgive the
// differences that mean nothing.
template <class R>
bool same(const R & a, const R & b)
{
  return memcmp(static_cast<const void *>(&a), static_cast<const void *>(&b), sizeof(R)) == 0;
}

// Physical switches come plain and inverted, the inverted one as a negative index, which is why
// their numbering has to start at 1. The other types are added plain only. The last three entries
// don't depend on the board, so the list is never empty and callers may take an index modulo its
// size.
QVector<RawSwitch> allSwitches(Board::Type board)
{
  QVector<RawSwitch> result;
  for (int i = 1; i <= Boards::getCapability(board, Board::BCAP_SWITCH_POSITIONS); i++)
    result << RawSwitch(SW_PHYSICAL, i) << RawSwitch(SW_PHYSICAL, -i);
  for (int i = 1; i <= PL_MAX_LOGICAL_SWITCHES; i++)
    result << RawSwitch(SW_LOGICAL, i);
  for (int i = 1; i <= Boards::getCapability(board, Board::BCAP_MULTIPOS_POSITIONS) * 3; i++)
    result << RawSwitch(SW_MULTIPOS, i);
  for (int i = 1; i <= Boards::getCapability(board, Board::BCAP_TRIM_SWITCHES); i++)
    result << RawSwitch(SW_TRIM, i);
  for (int i = 1; i <= 2; i++)
    result << RawSwitch(SW_ROTARY_ENCODER, i);
  for (int i = 1; i <= PL_MAX_FLIGHT_MODES; i++)
    result << RawSwitch(SW_FLIGHT_MODE, i);
  for (int i = 1; i <= 8; i++)
    result << RawSwitch(SW_SENSOR, i);
  result << RawSwitch(SW_ON) << RawSwitch(SW_ONE) << RawSwitch(SW_TELEMETRY, 1);
  return result;
}

// Indexes start at 0 here, while those of switches start at 1. SRC_MAX is added for each board, so
// the list is never empty and can be used with a modulo.
QVector<RawSource> allSources(Board::Type board)
{
  QVector<RawSource> result;
  for (int i = 0; i < 8; i++)
    result << RawSource(SRC_INPUT, i);
  for (int i = 0; i < Boards::getCapability(board, Board::BCAP_ANALOGS); i++)
    result << RawSource(SRC_ANALOG, i);
  for (int i = 0; i < Boards::getCapability(board, Board::BCAP_TRIMS); i++)
    result << RawSource(SRC_TRIM, i);
  for (int i = 0; i < Boards::getCapability(board, Board::BCAP_SWITCHES); i++)
    result << RawSource(SRC_SWITCH, i);
  for (int i = 0; i < 2; i++)
    result << RawSource(SRC_ROTARY_ENCODER, i);
  for (int i = 0; i < 3; i++)
    result << RawSource(SRC_CYCLIC, i);
  for (int i = 0; i < 8; i++)
    result << RawSource(SRC_TRAINER, i) << RawSource(SRC_LUA_OUTPUT, i);
  // Long ranges are sampled to keep the list short: steps of 3 over the 32 channels give 0, 3 and
  // so on to 30, eleven sources, and steps of 4 over telemetry give 0 to 20, six sources.
  for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i += 7)
    result << RawSource(SRC_LOGICAL_SWITCH, i);
  for (int i = 0; i < 32; i += 3)
    result << RawSource(SRC_CHANNEL, i);
  for (int i = 0; i < PL_MAX_GVARS; i++)
    result << RawSource(SRC_GVAR, i);
  for (int i = 0; i < 6; i++)
    result << RawSource(SRC_SPECIAL, i);
  for (int i = 0; i < 24; i += 4)
    result << RawSource(SRC_TELEMETRY, i);
  result << RawSource(SRC_MAX, 0);
  return result;
}

// Fills the field with zeros first, since same() compares names byte by byte and would see remains
// of an older text. At most size - 1 characters are copied, so a 0 stays at the end: in a field of
// 9 bytes "Thermal123" becomes "Thermal1". The size must be at least 1, or size - 1 would wrap
// around.
void setName(char * field, size_t size, const QString & text)
{
  memset(field, 0, size);
  memcpy(field, text.toLatin1().constData(), qMin(size - 1, size_t(text.size())));
}

// A radio that uses every switch, source, function and protocol of the board, and
// each capacity to the full; models take them in turns.
RadioData fullRadio(Board::Type board)
{
  const QVector<RawSwitch> switches = allSwitches(board);
  const QVector<RawSource> sources = allSources(board);
  RadioData radio;
  GeneralSettings & settings = radio.generalSettings;
  settings.speakerVolume = 23;
  settings.beepVolume = 2;
  settings.contrast = 45;
  settings.backlightBright = 100;
  for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
    CustomFunctionData & fn = settings.globalFunctions[i];
    // Steps of 5 and 3 spread the functions and switches over the global functions. Both are
    // reduced modulo their count, so the index stays valid whatever the board offers.
    fn.function = AssignFunc((i * 5) % FN_COUNT);
    fn.trigger = switches[(i * 3) % switches.size()];
    fn.enabled = 1;
    // The parameter of FN_VOLUME is a source in its integer form, so a plain 5 would be read as
    // some source. The other functions here take 5 as it is.
    fn.param = fn.function == FN_VOLUME ? sources[i % sources.size()].toValue() : 5;
  }

  const int modelCount = 6;
  radio.models.resize(modelCount);
  // Both counters run on from model to model and are never reset, so a model takes up the lists
  // where the one before stopped. With 50 switches, the 51st item that needs one gets the first
  // again.
  int sw = 0;
  int src = 0;
  for (int m = 0; m < modelCount; m++) {
    ModelData & model = radio.models[m];
    model.clear();
    model.used = true;
    setName(model.name, sizeof(model.name), QString("MODEL%1LONGNAME").arg(m));
    for (int i = 0; i < PL_MAX_TIMERS; i++) {
      model.timers[i].mode = switches[sw++ % switches.size()];
      model.timers[i].val = 600 + i;
      setName(model.timers[i].name, sizeof(model.timers[i].name), "TIMERNAM");
    }
    for (int i = 0; i < PL_MAX_FLIGHT_MODES; i++) {
      // Flight mode 0 gets no switch, because it is the mode that holds when no other one is on.
      // reachableMode() counts on the same rule.
      if (i > 0)
        model.flightModes[i].swtch = switches[sw++ % switches.size()];
      setName(model.flightModes[i].name, sizeof(model.flightModes[i].name), "Thermal123");
      model.flightModes[i].fadeIn = 15;
      model.flightModes[i].fadeOut = 15;
    }
    for (int i = 0; i < PL_MAX_EXPOS; i++) {
      ExpoData & line = model.inputLines[i];
      line.mode = 3;
      line.chn = unsigned(i / 8);
      line.srcRaw = sources[src++ % sources.size()];
      line.swtch = switches[sw++ % switches.size()];
      line.weight = 100;
      line.curve = CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 10);
      setName(line.name, sizeof(line.name), "INPUTNAME1");
    }
    for (int i = 0; i < PL_MAX_MIXERS; i++) {
      MixData & mix = model.mixLines[i];
      mix.destCh = unsigned(i / 2 + 1);
      mix.srcRaw = sources[src++ % sources.size()];
      mix.swtch = switches[sw++ % switches.size()];
      mix.weight = 100;
      mix.delayUp = 15;
      mix.speedDown = 15;
      mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 10);
      setName(mix.name, sizeof(mix.name), "MIXNAME123");
    }
    for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++) {
      LogicalSwitchData & ls = model.logicalSwitches[i];
      // The result lies between 1 and LSW_FUNC_MAXVALUE - 1, so no logical switch gets code 0.
      // Adding m shifts the functions: L1 has function 1 in the first model and 2 in the second,
      // and so meets other switches and sources.
      ls.func = unsigned(1 + (i + m) % (LSW_FUNC_MAXVALUE - 1));
      // The function decides what val1 and val2 mean, so it has to be set before this point. One
      // family takes two switches, another two sources, the rest a source and a number, all held
      // as plain integers.
      switch (ls.getFunctionFamily()) {
        case LSW_FAMILY_SWITCH:
        case LSW_FAMILY_STICKY:
        case LSW_FAMILY_EDGE:
          ls.val1 = switches[sw++ % switches.size()].toValue();
          ls.val2 = switches[sw++ % switches.size()].toValue();
          break;
        case LSW_FAMILY_COMPARISON:
          ls.val1 = sources[src++ % sources.size()].toValue();
          ls.val2 = sources[src++ % sources.size()].toValue();
          break;
        default:
          ls.val1 = sources[src++ % sources.size()].toValue();
          ls.val2 = 10;
          break;
      }
      ls.andsw = switches[sw++ % switches.size()].toValue();
      ls.delay = 25;
      ls.duration = 30;
    }
    for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
      CustomFunctionData & fn = model.specialFunctions[i];
      // Each model goes on where the last one ended. If a model had 64 functions, the second would
      // start with function 64, reduced modulo FN_COUNT, so the models together get through more
      // functions than one could hold.
      fn.function = AssignFunc((i + m * PL_MAX_SPECIAL_FUNCTIONS) % FN_COUNT);
      fn.trigger = switches[sw++ % switches.size()];
      fn.enabled = 1;
      fn.param = fn.function == FN_VOLUME || fn.function == FN_PLAY_VALUE ? sources[src++ % sources.size()].toValue() : 5;
    }
    for (int i = 0; i < PL_MAX_CURVES; i++) {
      CurveData & curve = model.curves[i];
      curve.type = CurveData::CURVE_TYPE_CUSTOM;
      curve.count = 17;
      for (int j = 0; j < curve.count; j++)
        curve.points[j] = {int8_t(-100 + j * 12), int8_t(j * 5)};
      // Steps of 12 from -100 reach only 92 at point 16, so the last x is set to 100 by hand. The
      // x values still rise from point to point, and the curve spans the full range.
      curve.points[16].x = 100;
      setName(curve.name, sizeof(curve.name), "CURVE1");
    }
    for (int i = 0; i < PL_MAX_MODULE_SLOTS; i++)
      model.modules[i].protocol = (m * PL_MAX_MODULE_SLOTS + i) % PROTO_LAST;
    for (int i = 0; i < PL_MAX_GVARS; i++)
      setName(model.gvars[i].name, sizeof(model.gvars[i].name), "GVR");
  }
  return radio;
}

// What a radio file of the current board holds for the data: each record stored and read back.
RadioData storedAndRead(const RadioData & radio, QStringList * errors)
{
  // Starting from a copy keeps whatever is not part of a stored record. The settings and each used
  // model are then replaced by what was read from their bytes.
  RadioData result = radio;
  QByteArray data;
  {
    // The guard lives for the write alone: the braces end it before anything is read back. The
    // same is done around each model below.
    ExportErrorsAccepted accepted;
    writeRadioSettingsToByteArray(radio.generalSettings, data, errors);
  }
  // Reading into a fresh object makes sure that a value which was not stored can't survive from
  // the input and pass for a stored one.
  GeneralSettings settings;
  loadRadioSettingsFromByteArray(settings, data);
  result.generalSettings = settings;
  for (int i = 0; i < radio.models.size(); i++) {
    // An empty model is neither written nor read, and the result keeps it as it was copied.
    if (radio.models[i].isEmpty())
      continue;
    data.clear();
    {
      ExportErrorsAccepted accepted;
      writeModelToByteArray(radio.models[i], data, errors);
    }
    ModelData & model = result.models[i];
    // The copied model is emptied before the load for the same reason as the settings. Used flag,
    // category, index and file name are then taken from the input, so comparisons of the result
    // don't depend on whether the record holds them.
    model = ModelData();
    loadModelFromByteArray(model, data);
    model.used = radio.models[i].used;
    model.category = radio.models[i].category;
    model.modelIndex = radio.models[i].modelIndex;
    memcpy(model.filename, radio.models[i].filename, sizeof(model.filename));
  }
  return result;
}

// Whether the current board has a code for the function.
bool storesFunction(AssignFunc function)
{
  // Tries it out: a model with a single function, triggered by ON, is written, and the function
  // counts as stored if no error was reported. The answer is for the firmware that is current at
  // the time of the call, so select the board with useFirmware() first.
  ModelData model;
  model.clear();
  model.specialFunctions[0].trigger = RawSwitch(SW_ON);
  model.specialFunctions[0].function = function;
  QByteArray data;
  QStringList errors;
  ExportErrorsAccepted accepted;
  writeModelToByteArray(model, data, &errors);
  return errors.isEmpty();
}

// The items the log names: model, component code, item index.
using Item = QPair<int, QPair<int, int>>;

// Sorts the log once so that the checks can look up an item without searching. Removed and added
// lines are recognised by the words of the action text, so a change to that wording in the
// conversion has to be made here too.
struct LogIndex {
  QSet<Item> items;
  QSet<Item> removed;
  QSet<int> components;  // model * 100 + component code
  QSet<QPair<int, int>> addedInputLines;  // model, stick

  explicit LogIndex(const State & cstate)
  {
    for (const State::LogRecord & record : cstate.log) {
      const int model = record.fields[State::LOGF_ORIGIN].id;
      const int comp = record.fields[State::LOGF_COMP].id;
      const Item item{model, {comp, record.fields[State::LOGF_SUBCOMP].id}};
      items.insert(item);
      // The radio's own settings are logged under model -1, so their component 0 becomes -100, the
      // number the checks of volumes and contrast look for. Component 0 of model 2 is 200. The sum
      // stays unambiguous while component codes are below 100.
      components.insert(model * 100 + comp);
      if (record.fields[State::LOGF_ACTION].text.contains("line removed"))
        removed.insert(item);
      if (comp == 3 && record.fields[State::LOGF_ACTION].text.contains("line added"))
        addedInputLines.insert({model, record.fields[State::LOGF_NEW].id});
    }
  }
  bool names(int model, int comp, int index) const { return items.contains({model, {comp, index}}); }
  // The line the log says was added to an input: its stick, unchanged, whenever no other line is on.
  template <class Line>
  bool added(int model, int comp, const Line & line) const
  {
    // Only an input line has the members read here. The condition is decided at compile time, so
    // for a mix line this block is dropped and the answer is false.
    if constexpr (std::is_same_v<Line, ExpoData>) {
      return comp == 3 && line.mode == 3 && line.srcRaw == RawSource(SRC_ANALOG, int(line.chn)) &&
             line.weight == 100 && line.swtch.type == SW_NONE && line.flightModes == 0 && line.curve.value == 0 &&
             addedInputLines.contains({model, int(line.chn)});
    }
    return false;
  }
};

// A switch as a conversion to a board without the 9X's switches keeps it: OFF for a 9X
// switch and for a logical switch cleared for that.
RawSwitch keptSwitch(const RawSwitch & sw, const ModelData & was, const ModelData & now)
{
  // Switch numbers start at 1 and the array at 0, so both L60 and !L60 look at element 59. The
  // value is used as an index only for a logical switch, after the type has been tested.
  const int n = qAbs(sw.index) - 1;
  if (sw.type == SW_LOGICAL && !was.logicalSwitches[n].isEmpty() && now.logicalSwitches[n].isEmpty())
    return RawSwitch(SW_OFF);
  return sw.type == SW_PHYSICAL ? RawSwitch(SW_OFF) : sw;
}

bool isLive(const RawSwitch & sw)
{
  // An empty switch means that no condition is set, so the item is active all the time, just as
  // with ON. Turning any other switch into one of these two would make an item run always.
  return sw.type == SW_NONE || sw.type == SW_ON;
}


// A radio whose models use every physical switch position of the board that its default
// settings allow, plain and inverted, as the switch of a mix line, an input line, a special
// and a global function, a logical switch, a timer and a flight mode, and every switch as a
// mix source; logical switches, lines, a timer and functions that depend on those logical
// switches (a chain of them) and lines whose flight-mode masks tell the modes apart.
// Each mix and input line is tagged by its weight.
RadioData switchRadio(Board::Type board)
{
  RadioData radio;
  // The default control types have to be in place before the loop, since isAvailable() is asked
  // with these settings to tell which positions the radio has.
  radio.generalSettings.setDefaultControlTypes(board);
  QVector<RawSwitch> positions;
  for (int i = 1; i <= Boards::getCapability(board, Board::BCAP_SWITCH_POSITIONS); i++) {
    for (int sign : {1, -1}) {
      const RawSwitch sw(SW_PHYSICAL, sign * i);
      if (sw.isAvailable(nullptr, &radio.generalSettings, board))
        positions << sw;
    }
  }
  const int chunk = 8;
  const int switches = Boards::getCapability(board, Board::BCAP_SWITCHES);
  // Both divisions round up, and the larger count wins. With 30 usable positions and 18 switches,
  // eight positions to a model need 4 models and four switch sources to a model need 5, so 5 are
  // made.
  const int modelCount = qMax((positions.size() + chunk - 1) / chunk, (switches + 3) / 4);
  radio.models.resize(modelCount);
  for (int m = 0; m < modelCount; m++) {
    ModelData & model = radio.models[m];
    model.clear();
    model.used = true;
    setName(model.name, sizeof(model.name), QString("SW%1").arg(m));
    QVector<RawSwitch> mine;
    for (int i = m * chunk; i < qMin(positions.size(), (m + 1) * chunk); i++)
      mine << positions[i];
    // When the switch sources ask for more models than the positions do, the last models have no
    // positions left. They reuse the first one, as the code below needs at least one entry.
    if (mine.isEmpty())
      mine << positions.first();
    int tag = 1;
    int mix = 0;
    // Counters mix and tag are shared by reference with the loop below. The tag becomes the weight
    // and is used up by input lines too, so a weight is unique within a model and lets
    // switchesKeepTheirMeaning() find a line that has moved. Channels follow from mix after it was
    // raised: the first line goes to channel 2, the 15th to 16 and the 16th to 1, never to 0,
    // which would mark it unused.
    auto addMix = [&](const RawSource & source, const RawSwitch & sw, unsigned masks = 0) {
      MixData & line = model.mixLines[mix++];
      line.destCh = unsigned(mix % 16 + 1);
      line.srcRaw = source;
      line.swtch = sw;
      line.weight = tag++;
      line.flightModes = masks;
    };
    for (int i = 0; i < mine.size(); i++) {
      addMix(RawSource(SRC_MAX, 0), mine[i]);
      ExpoData & input = model.inputLines[i];
      input.mode = 3;
      input.chn = unsigned(i % 4);
      input.srcRaw = RawSource(SRC_ANALOG, i % 4);
      input.swtch = mine[i];
      input.weight = tag++;
      CustomFunctionData & fn = model.specialFunctions[i];
      fn.trigger = mine[i];
      fn.function = FN_PLAY_SOUND;
      fn.param = 1;
      // One logical switch per position, each followed by a mix line that depends on it. For i = 0
      // that line runs on !L1, for i = 1 on L2, so plain and inverted uses alternate.
      LogicalSwitchData & ls = model.logicalSwitches[i];
      ls.func = LSW_FUNC_AND;
      ls.val1 = mine[i].toValue();
      // Lines on the logical switch, plain and inverted.
      addMix(RawSource(SRC_MAX, 0), RawSwitch(SW_LOGICAL, i % 2 ? i + 1 : -(i + 1)));
      // Models share the radio's global functions, so the slot is counted over all models:
      // position 2 of model 1 goes to slot 10. With more positions than slots, later ones
      // overwrite the earlier.
      radio.generalSettings.globalFunctions[(m * chunk + i) % PL_MAX_SPECIAL_FUNCTIONS].trigger = mine[i];
      radio.generalSettings.globalFunctions[(m * chunk + i) % PL_MAX_SPECIAL_FUNCTIONS].function = FN_PLAY_SOUND;
    }
    // A chain: L9 on L1, L10 on !L9, a line on L10, a timer on L2, a function on !L2.
    const int first = mine.size();
    // Array elements count from 0 and switch numbers from 1. With eight positions, element 8 is L9
    // and element 9 is L10, whose -(8 + 1) means !L9. With three positions the chain moves to L4
    // and L5.
    model.logicalSwitches[first].func = LSW_FUNC_AND;
    model.logicalSwitches[first].val1 = RawSwitch(SW_LOGICAL, 1).toValue();
    model.logicalSwitches[first + 1].func = LSW_FUNC_OR;
    model.logicalSwitches[first + 1].val1 = RawSwitch(SW_LOGICAL, -(first + 1)).toValue();
    addMix(RawSource(SRC_MAX, 0), RawSwitch(SW_LOGICAL, first + 2));
    // A line fed by a logical switch.
    addMix(RawSource(SRC_LOGICAL_SWITCH, 0), RawSwitch(SW_ON));
    model.timers[0].mode = mine[0];
    // L2 stands for a position only if the model has two of them. With one position the minimum
    // gives L1, so timer and function don't end up on a switch of the chain.
    model.timers[1].mode = RawSwitch(SW_LOGICAL, qMin(2, first));
    CustomFunctionData & onChain = model.specialFunctions[first];
    onChain.trigger = RawSwitch(SW_LOGICAL, -qMin(2, first));
    onChain.function = FN_PLAY_SOUND;
    // Flight modes on the switches, a line off in FM1 only, one off in FM0 only, one alike in all.
    for (int i = 1; i <= 4; i++)
      model.flightModes[i].swtch = mine[(i - 1) % mine.size()];
    // A set bit in the mask turns the line off in that flight mode: 1u << 1 is off in FM1, 1u << 0
    // in FM0, and 0 is on in all of them.
    addMix(RawSource(SRC_MAX, 0), RawSwitch(), 1u << 1);
    addMix(RawSource(SRC_MAX, 0), RawSwitch(), 1u << 0);
    addMix(RawSource(SRC_MAX, 0), RawSwitch(), 0);
    // A line on a flight mode.
    addMix(RawSource(SRC_MAX, 0), RawSwitch(SW_FLIGHT_MODE, 2));
    // Switches as sources.
    for (int j = m * 4; j < qMin(switches, m * 4 + 4); j++)
      addMix(RawSource(SRC_SWITCH, j), RawSwitch(SW_ON));
  }
  return radio;
}

// What a switch means on a board: a physical one by its name and position, others as they are.
QString meaning(const RawSwitch & sw, Board::Type board)
{
  // The same index can be another switch on another board, so physical switches are compared by
  // name. For the remaining types the integer form is enough, as their numbering is not tied to a
  // board here.
  if (sw.type == SW_PHYSICAL)
    return QStringLiteral("physical ") + sw.toString(board);
  return QString::number(sw.toValue());
}

bool inert(const RawSwitch & sw)
{
  // Timers have an off state of their own, the timer mode OFF, which counts here like the switch
  // OFF.
  return sw.type == SW_OFF || sw == RawSwitch(SW_TIMER_MODE, TIMER_MODE_OFF);
}

bool reachableMode(const ModelData & model, int mode)
{
  // A mode without a switch, or with OFF, can never become active. Mode 0 needs none, being the
  // one that holds when no other does.
  const RawSwitchType type = model.flightModes[mode].swtch.type;
  return mode == 0 || (type != SW_NONE && type != SW_OFF);
}

// The log's entries, by item: model, component code, index before the conversion.
struct ItemLog {
  // The values point into the log of the conversion state, so that state must outlive this object
  // and its log must not change. Several records may name the same item, hence the multi hash.
  QMultiHash<Item, const State::LogRecord *> records;
  explicit ItemLog(const State & cstate)
  {
    for (const State::LogRecord & record : cstate.log) {
      records.insert({record.fields[State::LOGF_ORIGIN].id,
                      {record.fields[State::LOGF_COMP].id, record.fields[State::LOGF_SUBCOMP].id}},
                     &record);
    }
  }
  // A warning for the item that names the old value.
  bool warns(int model, int comp, int index, const QString & old) const
  {
    // One item can have several records, so all are searched for one that is at least a warning
    // and shows this very old text. The comparison relies on the event codes rising with severity
    // from EVT_WRN.
    for (const State::LogRecord * record : records.values({model, {comp, index}})) {
      if (record->fields[State::LOGF_EVENT].id >= State::EVT_WRN && record->fields[State::LOGF_OLD].text == old)
        return true;
    }
    return false;
  }
  bool names(int model, int comp, int index) const { return records.contains({model, {comp, index}}); }
};

}  // namespace

// Both large tests take the same path: a radio is built for the first board and stored once,
// converted, then stored as the second board. Its state before the conversion is compared with the
// state after that save. Storing works for the current firmware, so the useFirmware() calls
// between the steps belong to the order.
class TestBoardConversion : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      // Silencing comes first, so that messages given during the registration are held back as
      // well.
      quietCodecMessages();
      registerFirmwaresOnce();
    }
    void cleanupTestCase() { unregisterKelvraFirmwares(); }

    void convertSaveReload_data()
    {
      QTest::addColumn<QString>("from");
      QTest::addColumn<QString>("to");
      // The 14 ids make 196 ordered pairs. Pairs of compatible boards are left out, which also
      // drops each board with itself, and both directions of the others are tested, as a
      // conversion can lose different things each way.
      for (const char * from : firmwareIds) {
        for (const char * to : firmwareIds) {
          const Board::Type fromBoard = Firmware::getFirmwareForId(from)->getBoard();
          const Board::Type toBoard = Firmware::getFirmwareForId(to)->getBoard();
          if (!Boards::isBoardCompatible(fromBoard, toBoard))
            QTest::newRow(QString("%1 to %2").arg(from, to).toLatin1()) << QString(from) << QString(to);
        }
      }
    }

    void convertSaveReload()
    {
      QFETCH(QString, from);
      QFETCH(QString, to);
      const Board::Type fromBoard = useFirmware(from)->getBoard();
      QStringList ignored;
      // Storing once on the first board reduces the radio to what that board can hold. Errors of
      // this step are expected and ignored. Without it, limits of the first board would look like
      // losses in the conversion.
      const RadioData before = storedAndRead(fullRadio(fromBoard), &ignored);

      const Board::Type toBoard = useFirmware(to)->getBoard();
      // The conversion changes the radio in place, so it gets a copy, and the original stays for
      // comparison.
      RadioData converted = before;
      State cstate(fromBoard, toBoard, &converted);
      QVERIFY(cstate.convert());
      QStringList errors;
      const RadioData after = storedAndRead(converted, &errors);
      // Nothing is left that the radio would store as "0 for a value without a code".
      QCOMPARE(errors, QStringList());

      const LogIndex log(cstate);
      // QVERIFY in a helper leaves only that helper when it fails. The test is then marked as
      // failed, but the lines below still run, so they must not rely on the helper having passed.
      checkLogTexts(cstate);
      for (int m = 0; m < before.models.size(); m++) {
        const ModelData & was = before.models[m];
        if (m >= after.models.size()) {
          // A model beyond what the second board holds may disappear, but not silently: the log
          // needs a record of the model itself, under component 0.
          QVERIFY2(log.names(m, 0, 0) || log.components.contains(m * 100), qPrintable(QString("model %1").arg(m)));
          continue;
        }
        const ModelData & now = after.models[m];
        // What the conversion shows is what the save writes.
        QVERIFY2(same(now, converted.models[m]),
                 qPrintable(QString("model %1 reads back otherwise than converted").arg(m)));
        // The number passed along is the log's component code and has to match LOGF_COMP, such as
        // 7 for logical switches. Items in fixed places go to checkItems(), while input and mix
        // lines can move up when one is removed and go to checkLines().
        checkItems(m, was.timers, now.timers, 1, log);
        checkItems(m, was.flightModes, now.flightModes, 2, log);
        checkItems(m, was.outputs, now.outputs, 5, log);
        checkItems(m, was.curves, now.curves, 6, log);
        checkItems(m, was.logicalSwitches, now.logicalSwitches, 7, log);
        checkItems(m, was.specialFunctions, now.specialFunctions, 8, log);
        checkItems(m, was.modules, now.modules, 9, log);
        checkItems(m, was.gvars, now.gvars, 10, log);
        checkItems(m, was.sensors, now.sensors, 11, log);
        checkLines(m, was.inputLines, now.inputLines, 3, log, [](const ExpoData & l) { return l.mode != 0; });
        checkLines(m, was.mixLines, now.mixLines, 4, log, [](const MixData & l) { return l.destCh != 0; });
        checkRest(m, was, now, log);

        // Each line keeps its own condition: a switch never becomes "always".
        for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++) {
          const LogicalSwitchData & ls = now.logicalSwitches[i];
          const LogicalSwitchData & old = was.logicalSwitches[i];
          // A logical switch keeps its function or is cleared, but never becomes another one. If
          // it had an AND switch, the integer must not turn to 0, for 0 means that there is no
          // further condition.
          QVERIFY(ls.func == LSW_FUNC_NONE || ls.func == old.func);
          if (ls.func != LSW_FUNC_NONE && old.andsw != 0)
            QVERIFY2(ls.andsw != 0, qPrintable(QString("model %1 L%2").arg(m).arg(i + 1)));
        }
        for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++)
          checkFunction(was.specialFunctions[i], now.specialFunctions[i], QString("model %1 SF%2").arg(m).arg(i + 1));
        for (int i = 0; i < PL_MAX_TIMERS; i++) {
          // A timer with a real condition may be turned off, but must not end up with an empty
          // switch or ON, which would let it run all the time.
          if (!isLive(was.timers[i].mode) && now.timers[i].mode != RawSwitch(SW_TIMER_MODE, TIMER_MODE_OFF))
            QVERIFY2(!isLive(now.timers[i].mode), qPrintable(QString("model %1 timer %2").arg(m).arg(i + 1)));
        }
        for (int i = 1; i < PL_MAX_FLIGHT_MODES; i++) {
          if (was.flightModes[i].swtch.type != SW_NONE && now.flightModes[i].swtch.type != SW_NONE)
            QVERIFY(now.flightModes[i].swtch.type != SW_ON);
        }
      }
      for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
        const CustomFunctionData & wasFn = before.generalSettings.globalFunctions[i];
        const CustomFunctionData & nowFn = after.generalSettings.globalFunctions[i];
        checkFunction(wasFn, nowFn, QString("GF%1").arg(i + 1));
        // Global functions belong to no model, so the log holds them under model -1. Two functions
        // that are both empty may differ in leftover bytes without needing a record.
        if (!same(wasFn, nowFn) && !equivalent(wasFn, nowFn))
          QVERIFY2(log.names(-1, 8, i), qPrintable(QString("GF%1 changed without a log line").arg(i + 1)));
      }
      const GeneralSettings & wasSettings = before.generalSettings;
      const GeneralSettings & nowSettings = after.generalSettings;
      // Pointers to members let one loop compare all five volumes. They can share a list because
      // they have the same type.
      for (auto field : {&GeneralSettings::speakerVolume, &GeneralSettings::beepVolume, &GeneralSettings::wavVolume,
                         &GeneralSettings::varioVolume, &GeneralSettings::backgroundVolume}) {
        if (wasSettings.*field != nowSettings.*field)
          QVERIFY2(log.components.contains(-100), "a radio setting changed without a log line");
      }
      if (wasSettings.contrast != nowSettings.contrast)
        QVERIFY2(log.components.contains(-100), "the contrast changed without a log line");
    }

    // Every switch keeps its meaning or its item says, inert, what it had: a line never
    // fires from another switch, and nothing that depended on a cleared item acts otherwise.
    void switchesKeepTheirMeaning_data() { convertSaveReload_data(); }

    void switchesKeepTheirMeaning()
    {
      QFETCH(QString, from);
      QFETCH(QString, to);
      const Board::Type fromBoard = useFirmware(from)->getBoard();
      QStringList ignored;
      const RadioData before = storedAndRead(switchRadio(fromBoard), &ignored);
      const Board::Type toBoard = useFirmware(to)->getBoard();
      RadioData converted = before;
      State cstate(fromBoard, toBoard, &converted);
      QVERIFY(cstate.convert());
      QStringList errors;
      const RadioData after = storedAndRead(converted, &errors);
      QCOMPARE(errors, QStringList());
      const ItemLog log(cstate);

      // An item's switch after: the same, or inert and named in the log with its old switch.
      auto check = [&](int m, int comp, int index, const RawSwitch & was, const RawSwitch & now, const QString & where) {
        // The old name has to be made with the board and settings of the first radio, as that is
        // how the log shows it. Radio functions pass m = -1 and have no model to take names from.
        const QString old = was.toString(fromBoard, &before.generalSettings, m >= 0 ? &before.models[m] : nullptr);
        // An item that was switched off passes only if a warning carries its old switch. If it was
        // inert before, or is still live, it goes on to the comparison of meanings.
        if (inert(now) && !inert(was)) {
          QVERIFY2(log.warns(m, comp, index, old), qPrintable(where + " turned off, the log doesn't name " + old));
          return;
        }
        QVERIFY2(meaning(now, toBoard) == meaning(was, fromBoard),
                 qPrintable(where + ": " + old + " became " + now.toString(toBoard)));
      };

      // Only models present on both sides are looked at here. convertSaveReload() checks that
      // dropped ones are logged.
      for (int m = 0; m < before.models.size() && m < after.models.size(); m++) {
        const ModelData & was = before.models[m];
        const ModelData & now = after.models[m];
        if (was.isEmpty())
          continue;
        const QString model = QString("model %1 ").arg(m);
        // Holds switch numbers from 1, as RawSwitch uses them, not array elements. That is why i +
        // 1 is added here and why a source index needs 1 added before it is looked up.
        QSet<int> clearedLogical;
        for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++) {
          const LogicalSwitchData & ls = now.logicalSwitches[i];
          if (was.logicalSwitches[i].isEmpty())
            continue;
          if (ls.isEmpty()) {
            clearedLogical << i + 1;
            QVERIFY2(log.names(m, 7, i), qPrintable(model + QString("L%1 cleared without a word").arg(i + 1)));
            continue;
          }
          QCOMPARE(ls.func, was.logicalSwitches[i].func);
          // Comparing val1 is enough, since switchRadio() sets no other operand of its logical
          // switches.
          check(m, 7, i, RawSwitch(was.logicalSwitches[i].val1), RawSwitch(ls.val1), model + QString("L%1").arg(i + 1));
        }
        // False for a reference to a cleared logical switch, plain or inverted. Such a switch
        // stays off, so "L3" would never act and "!L3" would always act.
        auto live = [&](const RawSwitch & sw) {
          return !(sw.type == SW_LOGICAL && clearedLogical.contains(qAbs(sw.index)));
        };
        QSet<int> clearedModes;
        for (int i = 1; i < PL_MAX_FLIGHT_MODES; i++) {
          // Collects the modes that could be reached before and no longer can. The lines need them
          // below, since another mode takes over when one of these would have been active.
          if (reachableMode(was, i) && !reachableMode(now, i))
            clearedModes << i;
          if (reachableMode(was, i))
            check(m, 2, i, was.flightModes[i].swtch, now.flightModes[i].swtch, model + QString("FM%1").arg(i));
        }
        for (int i = 0; i < PL_MAX_TIMERS; i++) {
          check(m, 1, i, was.timers[i].mode, now.timers[i].mode, model + QString("timer %1").arg(i + 1));
          QVERIFY2(live(now.timers[i].mode), qPrintable(model + "a timer runs on a cleared logical switch"));
        }
        for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
          if (was.specialFunctions[i].isEmpty())
            continue;
          if (now.specialFunctions[i].isEmpty()) {
            QVERIFY(log.names(m, 8, i));
            continue;
          }
          check(m, 8, i, was.specialFunctions[i].trigger, now.specialFunctions[i].trigger, model + QString("SF%1").arg(i + 1));
          QVERIFY2(live(now.specialFunctions[i].trigger), qPrintable(model + "a function runs on a cleared logical switch"));
        }
        for (int i = 0; i < PL_MAX_MIXERS; i++) {
          const MixData & line = was.mixLines[i];
          if (line.destCh == 0)
            continue;
          // Lines can move up when others are removed, so the index is no guide. Channel and
          // weight identify the line, because switchRadio() gave each line of a model its own
          // weight.
          const MixData * kept = nullptr;
          for (const MixData & candidate : now.mixLines) {
            if (candidate.destCh == line.destCh && candidate.weight == line.weight)
              kept = &candidate;
          }
          const QString where = model + QString("mix %1").arg(i);
          if (!kept) {
            QVERIFY2(log.names(m, 4, i), qPrintable(where + " removed without a word"));
            continue;
          }
          check(m, 4, i, line.swtch, kept->swtch, where);
          // A line that is off has no effect in any mode, so its source and mask don't matter.
          // That is also the way out for a line whose mask can't be kept truthfully.
          if (inert(kept->swtch))
            continue;
          QVERIFY2(live(kept->swtch), qPrintable(where + " runs on a cleared logical switch"));
          if (line.srcRaw.type == SRC_SWITCH)
            QCOMPARE(kept->srcRaw.toString(nullptr, nullptr, toBoard), line.srcRaw.toString(nullptr, nullptr, fromBoard));
          // Source indexes start at 0 and the set holds numbers from 1, so source 0 is looked up
          // as L1.
          if (line.srcRaw.type == SRC_LOGICAL_SWITCH)
            QVERIFY2(!clearedLogical.contains(kept->srcRaw.index + 1), qPrintable(where + " reads a cleared logical switch"));
          // In the states of a cleared mode the line acts as in the mode that takes over.
          for (int k : clearedModes) {
            // When FM k is gone, FM0 or a reachable mode after k takes its place, as a lower mode
            // would have come first anyway. The line must be on or off there as it was in k. Take
            // mask 0b10, off in FM1 only, with FM1 cleared: the old bit 1 is set, so bit 0 must
            // now be set too. An unchanged mask fails, and the line has to be changed or turned
            // off.
            for (int j = 0; j < PL_MAX_FLIGHT_MODES; j++) {
              if (j == 0 || (j > k && reachableMode(now, j)))
                QVERIFY2(bool(line.flightModes & (1u << k)) == bool(kept->flightModes & (1u << j)),
                         qPrintable(where + QString(" acts otherwise once FM%1 is cleared").arg(k)));
            }
          }
        }
        for (int i = 0; i < PL_MAX_EXPOS; i++) {
          const ExpoData & line = was.inputLines[i];
          if (line.mode == 0)
            continue;
          const ExpoData * kept = nullptr;
          for (const ExpoData & candidate : now.inputLines) {
            // Weight alone is enough here, since mix and input lines draw from the same counter.
            // Unused lines have mode 0 and are passed over.
            if (candidate.mode != 0 && candidate.weight == line.weight)
              kept = &candidate;
          }
          const QString where = model + QString("input %1").arg(i);
          if (!kept) {
            QVERIFY2(log.names(m, 3, i), qPrintable(where + " removed without a word"));
            continue;
          }
          check(m, 3, i, line.swtch, kept->swtch, where);
        }
      }
      for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
        const CustomFunctionData & was = before.generalSettings.globalFunctions[i];
        const CustomFunctionData & now = after.generalSettings.globalFunctions[i];
        if (was.isEmpty())
          continue;
        if (now.isEmpty()) {
          QVERIFY(log.names(-1, 8, i));
          continue;
        }
        check(-1, 8, i, was.trigger, now.trigger, QString("GF%1").arg(i + 1));
      }
    }

    // The throttle cut of an X9D+ on SA↓ and a line "on !L01" whose L01 the 9X can't hold:
    // both kept with switch OFF and named, nothing on a 9X switch.
    void throttleCutAndDependentToNineX()
    {
      useFirmware("kelvra-x9d+");
      RadioData radio;
      radio.models.resize(1);
      ModelData & model = radio.models[0];
      model.clear();
      model.used = true;
      MixData & cut = model.mixLines[0];
      cut.destCh = 3;
      cut.srcRaw = RawSource(SRC_MAX, 0);
      cut.weight = -100;
      cut.mltpx = MLTPX_REP;
      cut.swtch = RawSwitch(SW_PHYSICAL, 3);
      QCOMPARE(cut.swtch.toString(Board::BOARD_TYPE_X9D_PLUS), QString("SA↓"));
      model.logicalSwitches[0].func = LSW_FUNC_AND;
      model.logicalSwitches[0].val1 = RawSwitch(SW_PHYSICAL, 13).toValue();  // SE↑
      MixData & dependent = model.mixLines[1];
      dependent = cut;
      // Once L01 is cleared it reads as off, so "!L01" would hold forever and this line would keep
      // replacing the throttle with -100. Switch OFF is what prevents that.
      dependent.swtch = RawSwitch(SW_LOGICAL, -1);
      QStringList ignored;
      const RadioData before = storedAndRead(radio, &ignored);

      useFirmware("kelvra-9x");
      RadioData converted = before;
      State cstate(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_9X, &converted);
      QVERIFY(cstate.convert());
      QStringList errors;
      const RadioData after = storedAndRead(converted, &errors);
      const ModelData & now = after.models[0];
      QCOMPARE(errors, QStringList());
      QVERIFY(now.logicalSwitches[0].isEmpty());
      QCOMPARE(now.mixLines[0].destCh, 3u);
      QCOMPARE(now.mixLines[0].swtch, RawSwitch(SW_OFF));
      QCOMPARE(now.mixLines[0].weight, -100);
      QCOMPARE(now.mixLines[1].swtch, RawSwitch(SW_OFF));
      // The third line is still unused, so the conversion has neither added a line nor split one
      // of the two.
      QCOMPARE(now.mixLines[2].destCh, 0u);
      QStringList rows;
      for (const State::LogRecord & record : cstate.log) {
        // Only warnings are gathered, each as component, item, old value, action and new value
        // joined by bars. A cleared logical switch has no new value, so its row ends with the bar.
        if (record.fields[State::LOGF_EVENT].id == State::EVT_WRN)
          rows << QStringList({record.fields[State::LOGF_COMP].text, record.fields[State::LOGF_SUBCOMP].text,
                               record.fields[State::LOGF_OLD].text, record.fields[State::LOGF_ACTION].text,
                               record.fields[State::LOGF_NEW].text})
                    .join('|');
      }
      QVERIFY2(rows.contains("MIX|CH3 (@0)|SA↓|is not on the target radio: line kept with switch OFF|OFF"), qPrintable(rows.join('\n')));
      QVERIFY2(rows.contains("LSW|L01|SE↑|is not on the target radio: logical switch cleared|"), qPrintable(rows.join('\n')));
      QVERIFY2(rows.contains("MIX|CH3 (@1)|!L01|depends on L01, which the conversion cleared: line kept with switch OFF|OFF"),
               qPrintable(rows.join('\n')));
    }

    // A global function on a logical switch or a flight mode that the conversion cleared would
    // act otherwise ("!L60" always on): kept with switch OFF where every model lost the item;
    // where another model keeps it, kept as it is and named with the models that lost it.
    void globalFunctionOnClearedItem_data()
    {
      QTest::addColumn<bool>("secondModelKeeps");
      QTest::newRow("one model") << false;
      QTest::newRow("a second model keeps them") << true;
    }

    void globalFunctionOnClearedItem()
    {
      QFETCH(bool, secondModelKeeps);
      useFirmware("kelvra-x9d+");
      const RawSwitch seUp(SW_PHYSICAL, 13);
      const RawSwitch saUp(SW_PHYSICAL, 1);
      // These two comparisons pin the position numbers to their names. If the numbering of the
      // X9D+ changed, the test would stop here instead of failing later for an unclear reason.
      QCOMPARE(seUp.toString(Board::BOARD_TYPE_X9D_PLUS), QString("SE↑"));
      QCOMPARE(saUp.toString(Board::BOARD_TYPE_X9D_PLUS), QString("SA↑"));
      RadioData radio;
      radio.models.resize(secondModelKeeps ? 2 : 1);
      // L31 on a switch, L60 on L31, FM1 on the switch; L05 on SA↑, which the X7 has too.
      auto makeModel = [](ModelData & model, const char * name, const RawSwitch & sw) {
        model.clear();
        model.used = true;
        setName(model.name, sizeof(model.name), name);
        // Element 30 is L31 and element 59 is L60. L60 has no physical switch of its own, so it
        // can be lost only because L31 is.
        model.logicalSwitches[30].func = LSW_FUNC_AND;
        model.logicalSwitches[30].val1 = sw.toValue();
        model.logicalSwitches[59].func = LSW_FUNC_AND;
        model.logicalSwitches[59].val1 = RawSwitch(SW_LOGICAL, 31).toValue();
        model.logicalSwitches[4].func = LSW_FUNC_AND;
        model.logicalSwitches[4].val1 = RawSwitch(SW_PHYSICAL, 1).toValue();
        model.flightModes[1].swtch = sw;
      };
      // SE is not on the X7, so GLIDER loses L31, then L60, and FM1. TRAINER is built the same way
      // on SA↑ and keeps them all, which makes the fate of the global functions depend on the
      // second model.
      makeModel(radio.models[0], "GLIDER", seUp);
      if (secondModelKeeps)
        makeModel(radio.models[1], "TRAINER", saUp);
      auto setFunction = [&](int gf, const RawSwitch & trigger, AssignFunc function, int param = 0) {
        CustomFunctionData & fn = radio.generalSettings.globalFunctions[gf - 1];
        fn.trigger = trigger;
        fn.function = function;
        fn.param = param;
        fn.enabled = 1;
      };
      // With L60 cleared, "!L60" would be true all the time and hold channel 27 (FN_OVERRIDE_CH1
      // plus 26) at its override. This is the most harmful of the five cases.
      setFunction(12, RawSwitch(SW_LOGICAL, -60), AssignFunc(FN_OVERRIDE_CH1 + 26));
      setFunction(13, RawSwitch(SW_LOGICAL, 60), FN_PLAY_SOUND, 1);
      // Flight modes as switches count from 1 while their names start at FM0, so index 2 is FM1.
      setFunction(14, RawSwitch(SW_FLIGHT_MODE, 2), FN_PLAY_SOUND, 2);
      // The trigger is plain ON and stays valid, but the value played is L60. The dependence runs
      // through the parameter alone, and the function must be treated like the ones triggered by
      // L60.
      setFunction(15, RawSwitch(SW_ON), FN_PLAY_VALUE, RawSource(SRC_LOGICAL_SWITCH, 59).toValue());
      // The counter-example: L05 survives on the X7, so this function must stay as it is and get
      // no record.
      setFunction(16, RawSwitch(SW_LOGICAL, 5), FN_PLAY_SOUND, 3);
      QStringList ignored;
      const RadioData before = storedAndRead(radio, &ignored);

      useFirmware("kelvra-x7");
      RadioData converted = before;
      State cstate(Board::BOARD_TYPE_X9D_PLUS, Board::BOARD_TYPE_X7, &converted);
      QVERIFY(cstate.convert());
      QStringList errors;
      const RadioData after = storedAndRead(converted, &errors);
      QCOMPARE(errors, QStringList());
      QVERIFY(after.models[0].logicalSwitches[59].isEmpty());
      if (secondModelKeeps)
        QCOMPARE(after.models[1].logicalSwitches[59].func, unsigned(LSW_FUNC_AND));

      auto switchOf = [](const RadioData & data, int gf, Board::Type board) {
        return data.generalSettings.globalFunctions[gf - 1].trigger.toString(board, &data.generalSettings);
      };
      const QStringList was{"!L60", "L60", "FM1", "ON", "L05"};
      // Makes sure that the first board stored the five triggers as given, so a difference found
      // below comes from the conversion.
      for (int gf = 12; gf <= 16; gf++)
        QCOMPARE(switchOf(before, gf, Board::BOARD_TYPE_X9D_PLUS), was[gf - 12]);
      const QStringList now = secondModelKeeps ? was : QStringList{"OFF", "OFF", "OFF", "OFF", "L05"};
      for (int gf = 12; gf <= 16; gf++)
        QCOMPARE(switchOf(after, gf, Board::BOARD_TYPE_X7), now[gf - 12]);

      QStringList rows;
      for (const State::LogRecord & record : cstate.log) {
        if (record.fields[State::LOGF_ORIGIN].id == -1 && record.fields[State::LOGF_COMP].id == 8)
          rows << QStringList({record.fields[State::LOGF_EVENT].text, record.fields[State::LOGF_ORIGIN].text,
                               record.fields[State::LOGF_SUBCOMP].text, record.fields[State::LOGF_FIELD].text,
                               record.fields[State::LOGF_OLD].text, record.fields[State::LOGF_ACTION].text,
                               record.fields[State::LOGF_NEW].text})
                    .join('|');
      }
      const QStringList items{"L60", "L60", "FM1", "L60"};
      QStringList expected;
      // Only GF12 to GF15 are expected. The comparison is with the full list, so a record for GF16
      // or a second one for any of them would fail. For GF15 the old value reads ON while the item
      // it depends on is L60.
      for (int gf = 12; gf <= 15; gf++) {
        const QString head = QString("[WRN]|Radio Settings|GF%1|trigger|%2|depends on %3, which the conversion cleared")
                               .arg(gf)
                               .arg(was[gf - 12], items[gf - 12]);
        expected << (secondModelKeeps ? head + " in GLIDER only: function kept, it acts otherwise there|"
                                      : head + ": function kept with switch OFF|OFF");
      }
      QCOMPARE(rows, expected);
    }

    // 9X-family radios move to the X9D+ with every value kept; only a line or function on a
    // 9X switch, which the X9D+ lacks, is kept with switch OFF.
    void convertNineXToX9dPlusKeepsAll()
    {
      const Board::Type fromBoard = useFirmware("kelvra-9x")->getBoard();
      QStringList ignored;
      RadioData before = storedAndRead(fullRadio(fromBoard), &ignored);
      // Only what the 9X itself holds, written without errors.
      ignored.clear();
      before = storedAndRead(before, &ignored);
      useFirmware("kelvra-x9d+");
      RadioData converted = before;
      State cstate(fromBoard, Board::BOARD_TYPE_X9D_PLUS, &converted);
      QVERIFY(cstate.convert());
      QStringList errors;
      const RadioData after = storedAndRead(converted, &errors);
      QCOMPARE(errors, QStringList());
      for (int m = 0; m < before.models.size(); m++) {
        const ModelData & was = before.models[m];
        const ModelData & now = after.models[m];
        // The used lines, in their order.
        QVector<const MixData *> wasMixes;
        QVector<const MixData *> nowMixes;
        const LogIndex log(cstate);
        for (int i = 0; i < PL_MAX_MIXERS; i++) {
          // A line fed by a 9X switch, which the X9D+ lacks, is removed and named.
          if (was.mixLines[i].destCh && was.mixLines[i].srcRaw.type == SRC_SWITCH) {
            QVERIFY2(log.removed.contains({m, {4, i}}), qPrintable(QString("model %1 mix %2").arg(m).arg(i)));
            continue;
          }
          // Lists of the used lines are compared instead of equal indexes, as a removed line lets
          // the following ones move up.
          if (was.mixLines[i].destCh)
            wasMixes << &was.mixLines[i];
        }
        for (int i = 0; i < PL_MAX_MIXERS; i++) {
          if (now.mixLines[i].destCh)
            nowMixes << &now.mixLines[i];
        }
        QCOMPARE(nowMixes.size(), wasMixes.size());
        for (int i = 0; i < wasMixes.size(); i++) {
          QCOMPARE(nowMixes[i]->destCh, wasMixes[i]->destCh);
          // A stick taken through its expo lines is read through the input made of them.
          const RawSource & source = wasMixes[i]->srcRaw;
          // A stick counts as read through its lines only if it is one of the first four analogs,
          // the mix doesn't bypass the expo, and the input has valid lines. Its source then
          // becomes the input of the same number: analog 2 turns into input 2. Otherwise the
          // source must be unchanged.
          const bool throughLines = source.type == SRC_ANALOG && source.index < 4 && !wasMixes[i]->noExpo &&
                                    was.isInputValid(unsigned(source.index));
          QCOMPARE(nowMixes[i]->srcRaw.toValue(),
                   throughLines ? RawSource(SRC_INPUT, source.index).toValue() : source.toValue());
          QCOMPARE(nowMixes[i]->swtch.toValue(), keptSwitch(wasMixes[i]->swtch, was, now).toValue());
          QCOMPARE(nowMixes[i]->weight, wasMixes[i]->weight);
        }
        for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++) {
          if (was.specialFunctions[i].isEmpty())
            continue;
          // Only a function the X9D+ has no code for is cleared.
          if (now.specialFunctions[i].isEmpty() && !storesFunction(was.specialFunctions[i].function))
            continue;
          QCOMPARE(now.specialFunctions[i].function, was.specialFunctions[i].function);
          QCOMPARE(now.specialFunctions[i].trigger.toValue(), keptSwitch(was.specialFunctions[i].trigger, was, now).toValue());
        }
        // A logical switch on a 9X switch, or on one cleared for that, is cleared and named.
        for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++) {
          if (now.logicalSwitches[i].func != was.logicalSwitches[i].func)
            QVERIFY2(now.logicalSwitches[i].isEmpty() && log.names(m, 7, i), qPrintable(QString("model %1 L%2").arg(m).arg(i + 1)));
        }
      }
      // Only a protocol that the X9D+ runs on neither module is turned off, only a function it lacks
      // cleared; beyond that only items on a 9X switch, or on an item cleared for that, are made inert.
      const QStringList nineXSwitches{"3POS", "THR", "RUD", "ELE", "ID0", "ID1", "ID2", "AIL", "GEA", "TRN"};
      QSet<Item> onNineXSwitch;
      for (const State::LogRecord & record : cstate.log) {
        // The mark of an inverted switch is taken off, so that "!THR" is found as "THR".
        const QString old = QString(record.fields[State::LOGF_OLD].text).remove(QChar('!'));
        if (nineXSwitches.contains(old) || record.fields[State::LOGF_ACTION].text.contains("which the conversion cleared"))
          onNineXSwitch.insert({record.fields[State::LOGF_ORIGIN].id,
                                {record.fields[State::LOGF_COMP].id, record.fields[State::LOGF_SUBCOMP].id}});
      }
      // A second pass is needed because an item can have several records, and the one that names
      // its 9X switch may come after another. All such items have to be known before any record is
      // judged.
      for (const State::LogRecord & record : cstate.log) {
        const Item item{record.fields[State::LOGF_ORIGIN].id,
                        {record.fields[State::LOGF_COMP].id, record.fields[State::LOGF_SUBCOMP].id}};
        // Allowed are records below a warning, plain conversions, items tied to a 9X switch,
        // modules, and functions without a code. The last test looks up the model by the record's
        // origin, so radio settings, whose origin is -1, have to be settled by one of the tests
        // before it.
        QVERIFY2(record.fields[State::LOGF_EVENT].id < State::EVT_WRN || record.fields[State::LOGF_EVENT].id == State::EVT_CVT ||
                   onNineXSwitch.contains(item) || record.fields[State::LOGF_COMP].id == 9 ||
                   (record.fields[State::LOGF_COMP].id == 8 &&
                    !storesFunction(before.models[record.fields[State::LOGF_ORIGIN].id]
                                      .specialFunctions[record.fields[State::LOGF_SUBCOMP].id]
                                      .function)),
                 qPrintable(record.fields[State::LOGF_ORIGIN].text + " " + record.fields[State::LOGF_SUBCOMP].text + " " +
                            record.fields[State::LOGF_FIELD].text + " " + record.fields[State::LOGF_ACTION].text));
      }
    }

    // A function a board has no code for is written as code 0, a channel override: never a live one.
    void unknownFunctionWrittenDisabled_data()
    {
      QTest::addColumn<QString>("firmware");
      for (const char * id : firmwareIds)
        QTest::newRow(id) << QString(id);
    }

    void unknownFunctionWrittenDisabled()
    {
      QFETCH(QString, firmware);
      useFirmware(firmware);
      // Counts the functions that don't come back. The check after the loop demands at least one,
      // or the test would pass without having met the case it is about.
      int unknown = 0;
      for (int f = 0; f < FN_COUNT; f++) {
        // A new radio for each function keeps the errors apart, so a report can only belong to the
        // function being tried.
        RadioData radio;
        radio.models.resize(1);
        ModelData & model = radio.models[0];
        model.clear();
        model.used = true;
        CustomFunctionData & fn = model.specialFunctions[0];
        fn.trigger = RawSwitch(SW_ON);
        fn.function = AssignFunc(f);
        fn.enabled = 1;
        fn.param = 5;
        QStringList errors;
        const RadioData stored = storedAndRead(radio, &errors);
        const CustomFunctionData & back = stored.models[0].specialFunctions[0];
        if (back.function == fn.function)
          continue;
        unknown++;
        QVERIFY2(!errors.isEmpty(), qPrintable(QString("function %1 changed without a word").arg(f)));
        // The replacement may be a channel override as long as it is not enabled. An enabled one
        // with trigger ON would hold a channel from the moment the model is loaded.
        if (back.function <= FN_OVERRIDE_CH32 && !back.isEmpty())
          QVERIFY2(!back.enabled, qPrintable(QString("function %1 became an enabled channel override").arg(f)));
      }
      QVERIFY(unknown > 0);
    }

    // A switch a board has no code for is written as OFF, never as the "----" of a line always active.
    void unknownSwitchWrittenOff_data() { unknownFunctionWrittenDisabled_data(); }

    void unknownSwitchWrittenOff()
    {
      QFETCH(QString, firmware);
      useFirmware(firmware);
      RadioData radio;
      radio.models.resize(1);
      ModelData & model = radio.models[0];
      model.clear();
      model.used = true;
      // Position 200 serves as a switch that the boards in the table have no code for. Each place
      // that can hold a switch gets it, so one write covers them all.
      const RawSwitch unknown(SW_PHYSICAL, 200);
      MixData & cut = model.mixLines[0];
      cut.destCh = 3;
      cut.srcRaw = RawSource(SRC_MAX, 0);
      cut.weight = -100;
      cut.swtch = unknown;
      CustomFunctionData & fn = model.specialFunctions[0];
      fn.trigger = unknown;
      fn.function = FN_PLAY_SOUND;
      model.flightModes[1].swtch = unknown;
      // A logical switch's own switches: "----" would make AND(SW, ----) follow SW alone.
      model.logicalSwitches[0].func = LSW_FUNC_AND;
      model.logicalSwitches[0].val1 = unknown.toValue();
      model.logicalSwitches[0].val2 = RawSwitch(SW_ON).toValue();
      model.logicalSwitches[1].func = LSW_FUNC_OR;
      model.logicalSwitches[1].val1 = RawSwitch(SW_ON).toValue();
      model.logicalSwitches[1].val2 = unknown.toValue();
      // This function compares a source with a number, so the unknown switch sits only in the AND
      // condition and can be checked apart from the operands.
      model.logicalSwitches[2].func = LSW_FUNC_A_GT_X;
      model.logicalSwitches[2].val1 = RawSource(SRC_ANALOG, 0).toValue();
      model.logicalSwitches[2].andsw = unknown.toValue();
      QStringList errors;
      const RadioData stored = storedAndRead(radio, &errors);
      const ModelData & back = stored.models[0];
      QVERIFY(!errors.isEmpty());
      QCOMPARE(back.mixLines[0].swtch, RawSwitch(SW_OFF));
      QCOMPARE(back.specialFunctions[0].trigger, RawSwitch(SW_OFF));
      QCOMPARE(back.flightModes[1].swtch, RawSwitch(SW_OFF));
      // Operands are integers and are turned back into switches for comparison. AND(unknown, ON)
      // comes back as AND(OFF, ON) and stays off, while OR(ON, unknown) comes back as OR(ON, OFF),
      // so the known operand is untouched in both.
      QCOMPARE(RawSwitch(back.logicalSwitches[0].val1), RawSwitch(SW_OFF));
      QCOMPARE(RawSwitch(back.logicalSwitches[0].val2), RawSwitch(SW_ON));
      QCOMPARE(RawSwitch(back.logicalSwitches[1].val1), RawSwitch(SW_ON));
      QCOMPARE(RawSwitch(back.logicalSwitches[1].val2), RawSwitch(SW_OFF));
      // The AND switch as well, where the board's AND switches include OFF (ARM boards).
      if (isArmBoard(getCurrentBoard()))
        QCOMPARE(RawSwitch(back.logicalSwitches[2].andsw), RawSwitch(SW_OFF));
      QCOMPARE(back.logicalSwitches[2].func, unsigned(LSW_FUNC_A_GT_X));
    }

    // Curves past a 9X's point pool: those that fit are kept, the others read back as flat
    // 5-point curves, never as a table whose curves end before they start.
    void curvesPastPoolStayValid()
    {
      useFirmware("kelvra-9x");
      RadioData radio;
      radio.models.resize(1);
      ModelData & model = radio.models[0];
      model.clear();
      model.used = true;
      // Eight custom curves of 17 points are more than the 9X can store. The y values carry the
      // curve's number in tens: point 8 of curve 1 is 18, so a curve read from the wrong place in
      // the pool would show.
      for (int i = 0; i < 8; i++) {
        CurveData & curve = model.curves[i];
        curve.type = CurveData::CURVE_TYPE_CUSTOM;
        curve.count = 17;
        for (int j = 0; j < curve.count; j++)
          curve.points[j] = {int8_t(-100 + j * 12), int8_t(i * 10 + j)};
        curve.points[16].x = 100;
      }
      QStringList errors;
      const RadioData stored = storedAndRead(radio, &errors);
      QVERIFY(!errors.isEmpty());
      const ModelData & back = stored.models[0];
      // Space is given in order, so the first two curves survive whole and the six after them are
      // replaced.
      for (int i = 0; i < 2; i++) {
        QCOMPARE(back.curves[i].type, CurveData::CURVE_TYPE_CUSTOM);
        QCOMPARE(back.curves[i].count, 17);
        QCOMPARE(int(back.curves[i].points[8].y), i * 10 + 8);
      }
      for (int i = 2; i < 8; i++) {
        QCOMPARE(back.curves[i].type, CurveData::CURVE_TYPE_STANDARD);
        QCOMPARE(back.curves[i].count, 5);
      }
    }

  private:
    // The log shows values as the editors do, names each module slot on its own, and a
    // removed or cleared item by what it had, with no new value that would read as its own.
    static void checkLogTexts(const State & cstate)
    {
      // A source's or switch's integer form: 256 and more.
      static const QRegularExpression integerForm("^-?\\d{3,}$");
      static const QRegularExpression number("^-?\\d+$");
      // Fields that hold a switch or a source. In the log they must show a name, and a number of
      // three or more digits is taken as a raw integer form that slipped through. A short number
      // such as 5 passes, since a parameter may be just that.
      static const QStringList named{"val1", "andsw", "param", "trigger", "swtch", "srcRaw", "mode"};
      QHash<QPair<int, QString>, int> slotOfName;
      for (const State::LogRecord & record : cstate.log) {
        const QString field = record.fields[State::LOGF_FIELD].text;
        const QString old = record.fields[State::LOGF_OLD].text;
        const QString now = record.fields[State::LOGF_NEW].text;
        const QString where = record.fields[State::LOGF_ORIGIN].text + " " + record.fields[State::LOGF_SUBCOMP].text + " " +
                              field + " " + old + " " + record.fields[State::LOGF_ACTION].text + " " + now;
        if (named.contains(field))
          QVERIFY2(!integerForm.match(old).hasMatch() && !integerForm.match(now).hasMatch(), qPrintable(where));
        if (field == "protocol" || field == "func" || field == "function")
          QVERIFY2(!number.match(old).hasMatch() && !number.match(now).hasMatch(), qPrintable(where));
        const QString action = record.fields[State::LOGF_ACTION].text;
        const int comp = record.fields[State::LOGF_COMP].id;
        // A removed or cleared item has no value of its own any more, so only an empty text or OFF
        // may follow. Curves, component 6, are exempt. A removed line is held to more below: not
        // even OFF may stand there.
        if (comp != 6 && (action.contains("removed") || action.contains("cleared") || action.contains("turned off")))
          QVERIFY2(now.isEmpty() || now == "OFF", qPrintable(where));
        if (action.contains("line removed"))
          QVERIFY2(now.isEmpty(), qPrintable(where));
        if (record.fields[State::LOGF_COMP].id == 9) {
          const auto key = qMakePair(record.fields[State::LOGF_ORIGIN].id, record.fields[State::LOGF_SUBCOMP].text);
          const int slot = record.fields[State::LOGF_SUBCOMP].id;
          // A name not seen before yields the default, its own slot, and passes. If slot 1 has the
          // same text as slot 0 in the same model, the lookup gives 0 and the check fails.
          QVERIFY2(slotOfName.value(key, slot) == slot, qPrintable("two module slots read " + key.second));
          slotOfName.insert(key, slot);
        }
      }
    }

    // The fallback: for most records a difference in bytes is a real one. For the types below,
    // overload resolution prefers the exact non-template version, so another type gets its own
    // rule by adding an overload.
    template <class R>
    static bool equivalent(const R &, const R &)
    {
      return false;
    }
    static bool equivalent(const CustomFunctionData & a, const CustomFunctionData & b)
    {
      return a.isEmpty() && b.isEmpty();
    }
    // Curves that differ only in what nothing reads: the points past their count, the x of a standard curve.
    static bool equivalent(const CurveData & a, const CurveData & b)
    {
      if (a.type != b.type || a.smooth != b.smooth || a.count != b.count || memcmp(a.name, b.name, sizeof(a.name)))
        return false;
      // The count is bounded to 0 up to PL_MAX_CURVE_POINTS, so an odd count in a record can't
      // lead past the array.
      for (int i = 0; i < qBound(0, a.count, PL_MAX_CURVE_POINTS); i++) {
        // Height matters for both types. The x is compared only for a custom curve, as a standard
        // one spaces its points by itself.
        if (a.points[i].y != b.points[i].y || (a.type == CurveData::CURVE_TYPE_CUSTOM && a.points[i].x != b.points[i].x))
          return false;
      }
      return true;
    }

    // Lines that differ only in a curve reference that shapes nothing (no difference, no expo).
    template <class Line>
    static bool alike(const Line & a, const Line & b)
    {
      auto nothing = [](const CurveReference & c) {
        return c.value == 0 && (c.type == CurveReference::CURVE_REFTYPE_DIFF || c.type == CurveReference::CURVE_REFTYPE_EXPO);
      };
      if (!nothing(a.curve) || !nothing(b.curve))
        return false;
      // With the curve reference of b put into a copy of a, the byte comparison covers all other
      // members. It is reached only if both references have value 0 and are of type DIFF or EXPO.
      Line copy = a;
      copy.curve = b.curve;
      return same(copy, b);
    }
    static bool equivalent(const LogicalSwitchData & a, const LogicalSwitchData & b)
    {
      return a.isEmpty() && b.isEmpty();
    }

    // Compares by position, which fits arrays whose items never move. Both arrays must have the
    // same length N, or the call doesn't compile. A difference needs a record for exactly this
    // index.
    template <class R, size_t N>
    void checkItems(int model, const R (&was)[N], const R (&now)[N], int comp, const LogIndex & log)
    {
      for (size_t i = 0; i < N; i++) {
        if (!same(was[i], now[i]) && !equivalent(was[i], now[i]))
          QVERIFY2(log.names(model, comp, int(i)),
                   qPrintable(QString("model %1 component %2 item %3 changed without a log line").arg(model).arg(comp).arg(i)));
      }
    }

    // A line list: each line of the original is either named as removed, or the next line
    // of the result, unchanged or named in the log.
    template <class R, size_t N, class Used>
    void checkLines(int model, const R (&was)[N], const R (&now)[N], int comp, const LogIndex & log, Used used)
    {
      size_t next = 0;
      for (size_t i = 0; i < N; i++) {
        if (!used(was[i]))
          continue;
        if (log.removed.contains({model, {comp, int(i)}}))
          continue;
        // Lines the conversion added have no counterpart among the old ones and are stepped over,
        // so they don't take the place of the line looked for.
        while (next < N && log.added(model, comp, now[next]))
          next++;
        QVERIFY2(next < N && used(now[next]),
                 qPrintable(QString("model %1 component %2 line %3 lost without a log line").arg(model).arg(comp).arg(i)));
        if (!same(was[i], now[next]) && !alike(was[i], now[next]))
          QVERIFY2(log.names(model, comp, int(i)),
                   qPrintable(QString("model %1 component %2 line %3 changed without a log line").arg(model).arg(comp).arg(i)));
        // Component 4 is the mix list, so R is MixData whenever this runs and the cast changes
        // nothing. It is written because the function is also compiled for input lines. A
        // conditional mix line must not become one that is always on.
        if (comp == 4)
          QVERIFY(isLive(reinterpret_cast<const MixData &>(was[i]).swtch) ||
                  !isLive(reinterpret_cast<const MixData &>(now[next]).swtch));
        next++;
      }
      // What remains after the last old line must be unused or logged as added.
      for (; next < N; next++)
        QVERIFY2(!used(now[next]) || log.added(model, comp, now[next]), "a line appeared");
    }

    // The model's own members: any difference is named under "SET".
    void checkRest(int model, const ModelData & was, const ModelData & now, const LogIndex & log)
    {
      ModelData a = was;
      ModelData b = now;
      // Clears in both copies what other checks cover, so that the byte comparison sees only the
      // rest. A new array of items in ModelData would be compared here as one block, under
      // component 0, until it is blanked and given a check of its own.
      auto blank = [](ModelData & m) {
        memset(static_cast<void *>(m.timers), 0, sizeof(m.timers));
        memset(static_cast<void *>(m.flightModes), 0, sizeof(m.flightModes));
        memset(static_cast<void *>(m.mixLines), 0, sizeof(m.mixLines));
        memset(static_cast<void *>(m.outputs), 0, sizeof(m.outputs));
        memset(static_cast<void *>(m.inputLines), 0, sizeof(m.inputLines));
        memset(static_cast<void *>(m.curves), 0, sizeof(m.curves));
        memset(static_cast<void *>(m.logicalSwitches), 0, sizeof(m.logicalSwitches));
        memset(static_cast<void *>(m.specialFunctions), 0, sizeof(m.specialFunctions));
        memset(static_cast<void *>(m.modules), 0, sizeof(m.modules));
        memset(static_cast<void *>(m.gvars), 0, sizeof(m.gvars));
        memset(static_cast<void *>(m.sensors), 0, sizeof(m.sensors));
        m.category = 0;
        // The file name is where the model is kept, not a value of its record.
        memset(m.filename, 0, sizeof(m.filename));
      };
      blank(a);
      blank(b);
      if (!same(a, b))
        QVERIFY2(log.components.contains(model * 100), qPrintable(QString("model %1 settings changed without a log line").arg(model)));
    }

    static void checkFunction(const CustomFunctionData & was, const CustomFunctionData & now, const QString & where)
    {
      // Either the function the pilot made, under its own trigger, or no function at all.
      if (now.trigger.type == SW_NONE)
        return;
      QVERIFY2(now.function == was.function, qPrintable(where + " became another function"));
      // The conversion may disable a function, but it must not enable one that was off.
      QVERIFY2(now.enabled == was.enabled || !now.enabled, qPrintable(where + " became enabled"));
      QVERIFY2(isLive(was.trigger) || !isLive(now.trigger), qPrintable(where + " runs always"));
    }
};

// Needs only a QCoreApplication, so the tests run without a display. The class with Q_OBJECT is
// declared in a source file, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(TestBoardConversion)
#include "tst_boardconversion.moc"
