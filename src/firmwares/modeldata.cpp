/*
 * Builds, edits, queries and converts a whole model record. clear() zeroes the record and then
 * sets the defaults that aren't zero; setDefaultValues() builds on it. Trims and global variables
 * are read through references between flight modes, and each walk is limited to
 * PL_MAX_FLIGHT_MODES steps so that a ring of references ends. convert() takes the items in a
 * fixed order and passes the origins of the lines from step to step, then leaves them in the
 * conversion state. Many choices depend on the current board or firmware, so that must be set
 * beforehand.
 */
#include "modeldata.h"

#include "conversiondependents.h"
#include "firmware.h"
#include "fixedfieldtext.h"
#include "generalsettings.h"
#include "inputlayerconversion.h"
#include "radiodata.h"
#include "radiodataconversionstate.h"
#include "unreadlines.h"

#include <cstring>
#include <type_traits>

// Records travel as their fixed-size in-memory form (clipboard, comparison, simulation).
static_assert(std::is_trivially_copyable<ModelData>::value, "ModelData must stay a plain value record");
static_assert(std::is_trivially_copyable<GeneralSettings>::value, "GeneralSettings must stay a plain value record");

namespace {

// Link from a flight mode's global-variable value to the mode it follows; -1 when it names no mode.
int linkedMode(int mode, int value)
{
  // A mode can't link to itself, so its own number is skipped in the code: from mode 2, 1025 means
  // mode 0, 1026 mode 1 and 1027 mode 3.
  int target = value - 1025;
  if (target >= mode)
    target++;
  return (target >= 0 && target < PL_MAX_FLIGHT_MODES) ? target : -1;
}

bool validMode(int mode)
{
  return mode >= 0 && mode < PL_MAX_FLIGHT_MODES;
}

bool validTrim(int trim)
{
  return trim >= 0 && trim < PL_MAX_TRIMS;
}

bool validGVar(int gvar)
{
  return gvar >= 0 && gvar < PL_MAX_GVARS;
}

// Magnitude of a stored value; any int, INT_MIN included.
qint64 magnitude(int value)
{
  // Widened before the minus, since -INT_MIN doesn't fit in an int.
  return value < 0 ? -qint64(value) : qint64(value);
}

}  // namespace

ModelData::ModelData()
{
  clear();
}

void ModelData::clear()
{
  // Comes before the item clears below: zeroing later would wipe their defaults, such as the ±1000
  // limits of an output.
  memset(static_cast<void *>(this), 0, sizeof(ModelData));
  modelIndex = -1;

  for (int i = 0; i < PL_MAX_MODULES; i++) {
    modules[i].channelsCount = 8;
    modules[i].channelsStart = 0;
  }
  for (ModuleData & module : modules)
    module.ppmDelay = 300;

  const Board::Type board = getCurrentBoard();
  if (isTaranisOrHorusBoard(board)) {
    modules[0].protocol = PROTO_XJT_D16;
    modules[1].protocol = PROTO_OFF;
  }
  else if (isSky9xFamilyBoard(board)) {
    modules[0].protocol = PROTO_PPM;
    modules[1].protocol = PROTO_PPM;
  }
  else {
    modules[0].protocol = PROTO_PPM;
    modules[1].protocol = PROTO_OFF;
  }

  for (int i = 0; i < PL_MAX_FLIGHT_MODES; i++)
    flightModes[i].clear(i);
  for (GVarData & gvar : gvars)
    gvar.clear();
  clearInputs();
  clearMixes();
  for (LimitData & output : outputs)
    output.clear();
  for (LogicalSwitchData & logicalSwitch : logicalSwitches)
    logicalSwitch.clear();
  for (CustomFunctionData & function : specialFunctions)
    function.clear();
  for (CurveData & curve : curves)
    curve.clear(5);
  for (TimerData & timer : timers)
    timer.clear();
  swashRing.clear();
  telemetry.clear();
  rssiAlarms.clear();
  for (SensorData & sensor : sensors)
    sensor.clear();

  // Default layout of the first colour-screen page.
  char * layout = customScreenData[0];
  // The first name and its terminator fill bytes 0 to 9, ending just before the second name at
  // byte 10.
  strcpy(layout, "Layout2P1");
  strcpy(layout + 10, "ModelBmp");
  for (int offset : {530, 538, 546, 554})
    layout[offset] = 1;
}

// Wipes the model first, so nothing of its old content stays. Slot id counts from 0: id 0 gives
// "MODEL01" and receiver number 1.
void ModelData::setDefaultValues(unsigned int id, const GeneralSettings & settings)
{
  clear();
  used = true;
  snprintf(name, sizeof(name), "MODEL%02d", id + 1);
  for (int i = 0; i < PL_MAX_MODULES; i++)
    modules[i].receiverNumber = id + 1;
  setDefaultMixes(settings);
}

void ModelData::setDefaultInputs(const GeneralSettings & settings)
{
  const Board::Type board = getCurrentBoard();
  if (!isArmBoard(board))
    return;

  for (int i = 0; i < 4; i++) {
    ExpoData & line = inputLines[i];
    line.chn = i;
    line.mode = 3;
    line.srcRaw = settings.getDefaultSource(i);
    line.weight = 100;
    // Accents go and the text becomes Latin-1, so that each character takes one byte of the short
    // name field.
    const QByteArray text = removeAccents(line.srcRaw.toString(this, nullptr, board)).toLatin1();
    strncpy(inputNames[i], text.constData(), sizeof(inputNames[i]) - 1);
    // strncpy writes no terminator when the text fills the field, so it is set here; longer names
    // are cut to four characters.
    inputNames[i][sizeof(inputNames[i]) - 1] = '\0';
  }
}

void ModelData::setDefaultMixes(const GeneralSettings & settings)
{
  const bool arm = isArmBoard(getCurrentBoard());
  // The inputs are filled first because the mixes below use them as sources on ARM boards; other
  // boards mix straight from the analogs.
  if (arm)
    setDefaultInputs(settings);

  for (int i = 0; i < 4; i++) {
    MixData & mix = mixLines[i];
    // Counts from 1, since 0 would mark the line as unused.
    mix.destCh = i + 1;
    mix.weight = 100;
    mix.srcRaw = arm ? RawSource(SRC_INPUT, i) : RawSource(SRC_ANALOG, i);
  }
}

// Opens an empty line at idx by moving the later ones down; the last line of a full array is
// dropped. The returned pointer goes straight into the array, so a later insert or removal can put
// another line behind it. Null means idx is out of range.
ExpoData * ModelData::insertInput(const int idx)
{
  if (idx < 0 || idx >= PL_MAX_EXPOS)
    return nullptr;
  memmove(static_cast<void *>(&inputLines[idx + 1]), static_cast<const void *>(&inputLines[idx]),
          (PL_MAX_EXPOS - idx - 1) * sizeof(ExpoData));
  inputLines[idx].clear();
  return &inputLines[idx];
}

void ModelData::removeInput(const int idx, bool clearName)
{
  if (idx < 0 || idx >= PL_MAX_EXPOS)
    return;
  // Read before the move, after which idx holds the next line.
  const unsigned input = inputLines[idx].chn;
  memmove(static_cast<void *>(&inputLines[idx]), static_cast<const void *>(&inputLines[idx + 1]),
          (PL_MAX_EXPOS - idx - 1) * sizeof(ExpoData));
  // The move copies the last line one place up but leaves the original, which would otherwise
  // count twice.
  inputLines[PL_MAX_EXPOS - 1].clear();

  // The name belongs to the input and not to the line, so it goes only when no other line feeds
  // that input.
  if (clearName && input < (unsigned)PL_MAX_INPUTS && expos(input).isEmpty())
    inputNames[input][0] = '\0';
}

void ModelData::removeMix(int idx)
{
  if (idx < 0 || idx >= PL_MAX_MIXERS)
    return;
  memmove(static_cast<void *>(&mixLines[idx]), static_cast<const void *>(&mixLines[idx + 1]),
          (PL_MAX_MIXERS - idx - 1) * sizeof(MixData));
  mixLines[PL_MAX_MIXERS - 1].clear();
}

void ModelData::clearInputs()
{
  for (ExpoData & line : inputLines)
    line.clear();

  Firmware * firmware = getCurrentFirmware();
  if (firmware && firmware->getCapability(CAP_INPUTS)) {
    for (auto & inputName : inputNames)
      memset(inputName, 0, sizeof(inputName));
  }
}

void ModelData::clearMixes()
{
  for (MixData & mix : mixLines)
    mix.clear();
}

// The pointers refer to this model's own lines: they are valid only while the model lives and its
// lines stay in place.
QVector<const ExpoData *> ModelData::expos(int input) const
{
  QVector<const ExpoData *> result;
  for (const ExpoData & line : inputLines) {
    if (line.mode != 0 && (int)line.chn == input)
      result.append(&line);
  }
  return result;
}

QVector<const MixData *> ModelData::mixes(int channel) const
{
  QVector<const MixData *> result;
  for (const MixData & mix : mixLines) {
    // channel counts from 0 and destCh from 1, so channel 0 collects the lines with destCh 1.
    if ((int)mix.destCh == channel + 1)
      result.append(&mix);
  }
  return result;
}

bool ModelData::hasExpos(uint8_t inputIdx) const
{
  return !expos(inputIdx).isEmpty();
}

bool ModelData::hasMixes(uint8_t output) const
{
  return !mixes(output).isEmpty();
}

bool ModelData::isInputValid(const unsigned int idx) const
{
  for (const ExpoData & line : inputLines) {
    // Relies on used lines standing without gaps from the start; expos() scans the whole array
    // instead.
    if (line.mode == 0)
      break;
    if (line.chn == idx)
      return true;
  }
  return false;
}

// Follows the trim references and adds up the offsets on the way. If mode 2 adds 20 to mode 1 and
// mode 1 owns a trim of 30, the result is 50. A trimMode of 0 takes the referenced value with no
// offset of its own, and mode 0 owns its trim whatever its reference says.
int ModelData::getTrimValue(int phaseIdx, int trimIdx)
{
  if (!validTrim(trimIdx))
    return 0;
  int result = 0;
  for (int i = 0; i < PL_MAX_FLIGHT_MODES; i++) {
    // A reference read from a file may name no mode.
    if (!validMode(phaseIdx))
      return 0;
    const FlightModeData & mode = flightModes[phaseIdx];
    // A negative trimMode ends the chain: only the offsets gathered so far count.
    if (mode.trimMode[trimIdx] < 0)
      return result;
    if (mode.trimRef[trimIdx] == phaseIdx || phaseIdx == 0)
      return mode.trim[trimIdx] + result;
    if (mode.trimMode[trimIdx] != 0)
      result += mode.trim[trimIdx];
    phaseIdx = mode.trimRef[trimIdx];
  }
  // Reached when the references form a ring and no mode owns the trim.
  return 0;
}

// Writes so that getTrimValue() reads the value back, within the bounds of an offset. The write
// lands in the mode that owns the trim, which may be another one than phaseIdx, or in the offset
// of the first adding mode on the way.
void ModelData::setTrimValue(int phaseIdx, int trimIdx, int value)
{
  if (!validTrim(trimIdx))
    return;
  for (int i = 0; i < PL_MAX_FLIGHT_MODES; i++) {
    if (!validMode(phaseIdx))
      return;
    FlightModeData & mode = flightModes[phaseIdx];
    const int ref = mode.trimRef[trimIdx];
    if (mode.trimMode[trimIdx] < 0)
      return;
    if (ref == phaseIdx || phaseIdx == 0) {
      mode.trim[trimIdx] = value;
      return;
    }
    if (mode.trimMode[trimIdx] == 0) {
      phaseIdx = ref;
      continue;
    }
    if (!validMode(ref))
      return;
    // Stores only the difference from the referenced mode: for a wanted 50 over a reference of 30
    // it is 20. The bound of ±500 can leave the total short of the wanted value.
    mode.trim[trimIdx] = qBound(-500, value - getTrimValue(ref, trimIdx), 500);
    return;
  }
}

bool ModelData::isGVarLinked(int phaseIdx, int gvarIdx)
{
  if (!validMode(phaseIdx) || !validGVar(gvarIdx))
    return false;
  // Values above 1024 are links to another mode and not numbers.
  return flightModes[phaseIdx].gvars[gvarIdx] > 1024;
}

// Follows links until a plain value appears. A link that names no mode, or a ring, leaves a link
// code above 1024 as the result.
int ModelData::getGVarFieldValue(int phaseIdx, int gvarIdx)
{
  if (!validMode(phaseIdx) || !validGVar(gvarIdx))
    return 0;
  int value = flightModes[phaseIdx].gvars[gvarIdx];
  for (int i = 0; i < PL_MAX_FLIGHT_MODES && value > 1024; i++) {
    const int next = linkedMode(phaseIdx, value);
    if (next < 0)
      break;
    phaseIdx = next;
    value = flightModes[phaseIdx].gvars[gvarIdx];
  }
  return value;
}

float ModelData::getGVarFieldValuePrec(int phaseIdx, int gvarIdx)
{
  if (!validGVar(gvarIdx))
    return 0;
  return getGVarFieldValue(phaseIdx, gvarIdx) * gvars[gvarIdx].multiplierGet();
}

int ModelData::gvarIndexOf(int value)
{
  // 10001 gives index 0 and -10003 gives index 2, while 10000 itself is still a plain number and
  // gives -1.
  const qint64 n = magnitude(value) - GVAR_CODE_BASE;
  return (n >= 1 && n <= PL_MAX_GVARS) ? int(n) - 1 : -1;
}

void ModelData::removeGlobalVar(int & var)
{
  const int gvar = gvarIndexOf(var);
  if (gvar < 0)
    return;
  // The value of flight mode 0 stands in for the variable in all modes. With 30 stored there for
  // variable 2, a field of -10002 becomes -30.
  const int value = flightModes[0].gvars[gvar];
  var = var < 0 ? -value : value;
}

ModelData ModelData::removeGlobalVars()
{
  // Works on a copy, so this model keeps its references.
  ModelData result = *this;
  for (MixData & mix : result.mixLines) {
    result.removeGlobalVar(mix.weight);
    result.removeGlobalVar(mix.curve.value);
    result.removeGlobalVar(mix.sOffset);
  }
  for (ExpoData & line : result.inputLines) {
    result.removeGlobalVar(line.weight);
    result.removeGlobalVar(line.curve.value);
  }
  return result;
}

int ModelData::getChannelsMax(bool forceExtendedLimits) const
{
  if (forceExtendedLimits || extendedLimits)
    return isTaranisOrHorusBoard(getCurrentBoard()) ? 150 : 125;
  return 100;
}

bool ModelData::isAvailable(const RawSwitch & swtch) const
{
  // The sign is dropped, so indexes -3 and 3 both check array position 2; index 0 gives -1, which
  // the cases below refuse.
  const qint64 n = magnitude(swtch.index) - 1;
  switch (swtch.type) {
    case SW_LOGICAL:
      return n >= 0 && n < PL_MAX_LOGICAL_SWITCHES && logicalSwitches[n].func != LSW_FUNC_NONE;
    case SW_FLIGHT_MODE:
      // Flight mode 0 needs no switch of its own, so it is available at once.
      return n == 0 || (n > 0 && n < PL_MAX_FLIGHT_MODES && flightModes[n].swtch.type != SW_NONE);
    case SW_SENSOR:
      return n >= 0 && n < PL_MAX_SENSORS && sensors[n].isAvailable();
    default:
      return true;
  }
}

QString ModelData::logName(int index) const
{
  const QString modelName = fixedFieldText(name);
  return modelName.isEmpty() ? QString::number(index + 1) : modelName;
}

QString ModelData::logOrigin(int index) const
{
  return tr("Model: ") + logName(index);
}

// Converts this model in place. The order matters: unread lines go before lines are moved, modules
// change slots before they are checked, and the dependents run last, when the items they compare
// with the original are done.
void ModelData::convert(RadioDataConversionState & cstate)
{
  cstate.setOrigin(logOrigin(cstate.modelIdx));

  cstate.setComponent("SET", 0);
  const int fromAnalogs = cstate.fromBoard.getCapability(Board::BCAP_POTS) + cstate.fromBoard.getCapability(Board::BCAP_SLIDERS);
  if (thrTraceSrc >= 1 && (int)thrTraceSrc <= fromAnalogs) {
    cstate.setSubComp(tr("Throttle Source"));
    // Value 0 is the throttle stick and pots start at 1, while analog indexes 0 to 3 are the
    // sticks: value 1 becomes analog 4. If that converts to analog 5, 2 is stored; a result of 3
    // or less falls back to 0.
    RawSource source(SRC_ANALOG, (int)thrTraceSrc + 3);
    source.convert(cstate);
    thrTraceSrc = source.index > 3 ? (unsigned)(source.index - 3) : 0;
  }

  for (int i = 0; i < PL_MAX_TIMERS; i++)
    timers[i].convert(cstate.withComponentIndex(i));
  // Lines the radio never read are no part of what the model does: gone before any step moves lines.
  LineOrigins origins;
  UnreadLines::drop(cstate, *this, origins);
  for (int i = 0; i < PL_MAX_MIXERS; i++)
    mixLines[i].convert(cstate.withComponentIndex(i));
  for (int i = 0; i < PL_MAX_EXPOS; i++)
    inputLines[i].convert(cstate.withComponentIndex(i));
  InputLayerConversion::run(*this, cstate, origins);
  for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++)
    logicalSwitches[i].convert(cstate.withComponentIndex(i));
  for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++)
    specialFunctions[i].convert(cstate.withComponentIndex(i));
  for (int i = 0; i < PL_MAX_FLIGHT_MODES; i++)
    flightModes[i].convert(cstate.withComponentIndex(i));
  // Must precede the module conversion, which turns off a module in a slot that can't run it even
  // if another slot could.
  moveModulesToFreeSlots(cstate);
  for (int i = 0; i < PL_MAX_MODULES; i++)
    modules[i].convert(cstate.withComponentIndex(i));
  if (const ModelData * original = cstate.fromModel())
    ConversionDependents::run(cstate, *this, *original, origins);
  // The store check goes on from these places.
  if (cstate.modelIdx >= 0) {
    // Models may arrive in any order, so the list only grows and entries of other models are kept.
    if (cstate.lineOrigins.size() <= cstate.modelIdx)
      cstate.lineOrigins.resize(cstate.modelIdx + 1);
    cstate.lineOrigins[cstate.modelIdx] = origins;
  }
}

// A protocol that its slot can't run on the target moves to a slot that can and holds
// nothing the target can run (the one module of a 9X becomes the external module of a Taranis).
void ModelData::moveModulesToFreeSlots(RadioDataConversionState & cstate)
{
  Firmware * firmware = getCurrentFirmware();
  // Availability is asked of the current firmware, so the answers count only when it is for the
  // target board.
  if (!firmware || firmware->getBoard() != cstate.toType)
    return;
  const int slotCount = qMin(firmware->getCapability(CAP_NUM_MODULES), PL_MAX_MODULES);
  auto runs = [&](int protocol, int slot) {
    return slot < slotCount && firmware->isAvailable(PulsesProtocol(protocol), slot);
  };
  for (int i = 0; i < PL_MAX_MODULES; i++) {
    if (modules[i].protocol == PROTO_OFF || runs(modules[i].protocol, i))
      continue;
    for (int j = 0; j < slotCount; j++) {
      // Slot j must run the protocol and must not hold one that works where it is.
      if (j == i || !runs(modules[i].protocol, j) ||
          (modules[j].protocol != PROTO_OFF && runs(modules[j].protocol, j)))
        continue;
      // Named under both slots: each of them changes.
      for (const int slot : {i, j}) {
        const int other = slot == i ? j : i;
        cstate.setComponent(ModuleData::tr("RFM"), 9);
        cstate.withComponentIndex(slot);
        cstate.setSubComp(ModuleData::slotToString(slot, cstate.toType));
        cstate.setMoved(RadioDataConversionState::LogField(slot, ModuleData::protocolToString(modules[slot].protocol)),
                        RadioDataConversionState::LogField(other, ModuleData::slotToString(other, cstate.toType)));
      }
      // Comes after the log entries, which need the protocols as they were before the move. Slot i
      // receives what j held, either nothing or a protocol that j couldn't run.
      std::swap(modules[i], modules[j]);
      break;
    }
  }
}
