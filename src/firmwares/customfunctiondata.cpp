/*
 * Describes special and global functions as text and adapts them when a radio is converted.
 * Function codes are looked up in one table of ranges, which supplies the name, the meaning of its
 * placeholder and whether the enable flag matters. The meaning of param depends on function and,
 * for global variable adjustments, on adjustMode, so both must be set before param is shown or
 * converted. Several texts also depend on the current firmware or board, so the same record can
 * read differently after a change of profile.
 */
#include "customfunctiondata.h"
#include "conversioninert.h"
#include "firmware.h"
#include "fixedfieldtext.h"
#include "modeldata.h"
#include "radiodata.h"
#include "radiodataconversionstate.h"
#include "rawsource.h"

#include <cstring>

namespace {

enum FunctionArg {
  ARG_NONE,
  ARG_CHANNEL,  // %1 = output channel of the code
  ARG_TIMER,    // %1 = timer number of the code
  ARG_GVAR      // %1 = global variable of the code
};

// One row covers the codes first to last, both included. The text is marked for translation here
// and translated when shown; hasEnable tells whether a cleared enabled flag is reported.
struct FunctionInfo {
  int first;
  int last;
  const char * text;
  bool hasEnable;
  FunctionArg arg;
};

// Function codes in ranges, in code order.
const FunctionInfo functionInfos[] = {
  {FN_OVERRIDE_CH1, FN_OVERRIDE_CH32, QT_TRANSLATE_NOOP("CustomFunctionData", "Override %1"), true, ARG_CHANNEL},
  {FN_TRAINER, FN_TRAINER, QT_TRANSLATE_NOOP("CustomFunctionData", "Trainer"), true, ARG_NONE},
  {FN_TRAINER_RUD, FN_TRAINER_RUD, QT_TRANSLATE_NOOP("CustomFunctionData", "Trainer RUD"), true, ARG_NONE},
  {FN_TRAINER_ELE, FN_TRAINER_ELE, QT_TRANSLATE_NOOP("CustomFunctionData", "Trainer ELE"), true, ARG_NONE},
  {FN_TRAINER_THR, FN_TRAINER_THR, QT_TRANSLATE_NOOP("CustomFunctionData", "Trainer THR"), true, ARG_NONE},
  {FN_TRAINER_AIL, FN_TRAINER_AIL, QT_TRANSLATE_NOOP("CustomFunctionData", "Trainer AIL"), true, ARG_NONE},
  {FN_INSTANT_TRIM, FN_INSTANT_TRIM, QT_TRANSLATE_NOOP("CustomFunctionData", "Instant Trim"), true, ARG_NONE},
  {FN_PLAY_SOUND, FN_PLAY_SOUND, QT_TRANSLATE_NOOP("CustomFunctionData", "Play Sound"), false, ARG_NONE},
  {FN_HAPTIC, FN_HAPTIC, QT_TRANSLATE_NOOP("CustomFunctionData", "Haptic"), false, ARG_NONE},
  {FN_RESET, FN_RESET, QT_TRANSLATE_NOOP("CustomFunctionData", "Reset"), true, ARG_NONE},
  {FN_SET_TIMER1, FN_SET_TIMER2, QT_TRANSLATE_NOOP("CustomFunctionData", "Set Timer %1"), true, ARG_TIMER},
  {FN_SET_TIMER3, FN_SET_TIMER3, QT_TRANSLATE_NOOP("CustomFunctionData", "Set Timer %1"), false, ARG_TIMER},
  {FN_VARIO, FN_VARIO, QT_TRANSLATE_NOOP("CustomFunctionData", "Vario"), false, ARG_NONE},
  {FN_PLAY_TRACK, FN_PLAY_TRACK, QT_TRANSLATE_NOOP("CustomFunctionData", "Play Track"), false, ARG_NONE},
  {FN_PLAY_BOTH, FN_PLAY_BOTH, QT_TRANSLATE_NOOP("CustomFunctionData", "Play Both"), false, ARG_NONE},
  {FN_PLAY_VALUE, FN_PLAY_VALUE, QT_TRANSLATE_NOOP("CustomFunctionData", "Play Value"), false, ARG_NONE},
  {FN_PLAY_SCRIPT, FN_PLAY_SCRIPT, QT_TRANSLATE_NOOP("CustomFunctionData", "Play Script"), false, ARG_NONE},
  {FN_SD_LOGS, FN_SD_LOGS, QT_TRANSLATE_NOOP("CustomFunctionData", "SD Logs"), false, ARG_NONE},
  {FN_VOLUME, FN_VOLUME, QT_TRANSLATE_NOOP("CustomFunctionData", "Volume"), true, ARG_NONE},
  {FN_BACKLIGHT, FN_BACKLIGHT, QT_TRANSLATE_NOOP("CustomFunctionData", "Backlight"), false, ARG_NONE},
  {FN_SCREENSHOT, FN_SCREENSHOT, QT_TRANSLATE_NOOP("CustomFunctionData", "Screenshot"), false, ARG_NONE},
  {FN_BACKGROUND_MUSIC, FN_BACKGROUND_MUSIC, QT_TRANSLATE_NOOP("CustomFunctionData", "Background Music"), false, ARG_NONE},
  {FN_BACKGROUND_MUSIC_PAUSE, FN_BACKGROUND_MUSIC_PAUSE, QT_TRANSLATE_NOOP("CustomFunctionData", "Background Music Pause"),
   false, ARG_NONE},
  {FN_ADJUST_GV1, FN_ADJUST_GV9, QT_TRANSLATE_NOOP("CustomFunctionData", "Adjust %1"), true, ARG_GVAR},
  {FN_SET_FAILSAFE_INT, FN_SET_FAILSAFE_INT, QT_TRANSLATE_NOOP("CustomFunctionData", "SetFailsafe Int. Module"), false, ARG_NONE},
  {FN_SET_FAILSAFE_EXT, FN_SET_FAILSAFE_EXT, QT_TRANSLATE_NOOP("CustomFunctionData", "SetFailsafe Ext. Module"), false, ARG_NONE},
  {FN_RANGE_CHECK_INT, FN_RANGE_CHECK_INT, QT_TRANSLATE_NOOP("CustomFunctionData", "RangeCheck Int. Module"), false, ARG_NONE},
  {FN_RANGE_CHECK_EXT, FN_RANGE_CHECK_EXT, QT_TRANSLATE_NOOP("CustomFunctionData", "RangeCheck Ext. Module"), false, ARG_NONE},
  {FN_BIND_INT, FN_BIND_INT, QT_TRANSLATE_NOOP("CustomFunctionData", "Bind Int. Module"), false, ARG_NONE},
  {FN_BIND_EXT, FN_BIND_EXT, QT_TRANSLATE_NOOP("CustomFunctionData", "Bind Ext. Module"), false, ARG_NONE},
};

// Searches the rows in order and returns null for a code outside all ranges, such as FN_COUNT, so
// callers must test the result.
const FunctionInfo * functionInfo(int code)
{
  for (const FunctionInfo & info : functionInfos) {
    if (code >= info.first && code <= info.last)
      return &info;
  }
  return nullptr;
}

// paramToString indexes this list with param, so moving an entry changes what a stored number
// shows. New names belong at the end.
const char * const playSoundNames[] = {
  "Beep 1", "Beep 2", "Beep 3", "Warn1", "Warn2", "Cheep", "Ratata", "Tick",
  "Siren", "Ring", "SciFi", "Robot", "Chirp", "Tada", "Crickt", "AlmClk",
};
constexpr int playSoundCount = sizeof(playSoundNames) / sizeof(playSoundNames[0]);

const char * const hapticNames[] = {"0", "1", "2", "3"};
constexpr int hapticCount = sizeof(hapticNames) / sizeof(hapticNames[0]);

bool isAdjustGVar(int code)
{
  return code >= FN_ADJUST_GV1 && code <= FN_ADJUST_GV9;
}

}  // namespace

void CustomFunctionData::clear()
{
  // Raw zeroing also overwrites trigger, so no member may own memory or have virtual functions.
  memset(static_cast<void *>(this), 0, sizeof(CustomFunctionData));
  // Zero is FN_OVERRIDE_CH1, which firmware without channel overrides does not offer, so the
  // trainer function takes its place. The constructor assigns its own function after this call.
  Firmware * firmware = getCurrentFirmware();
  if (firmware && !firmware->getCapability(CAP_OVERRIDE_CHANNEL_FUNCTIONS))
    function = FN_TRAINER;
}

bool CustomFunctionData::isEmpty() const
{
  // The trigger alone decides: a record without a switch counts as empty whatever its other fields
  // hold.
  return trigger.type == SW_NONE;
}

bool CustomFunctionData::hasSourceParam() const
{
  // adjustMode counts only for the adjust functions; for other codes its value is ignored.
  return function == FN_VOLUME || function == FN_PLAY_VALUE || (isAdjustGVar(function) && adjustMode == ADJUST_MODE_SOURCE);
}

QString CustomFunctionData::nameToString(int index, bool globalContext) const
{
  return RadioData::getElementName(globalContext ? tr("GF") : tr("SF"), index + 1, nullptr, true);
}

QString CustomFunctionData::funcToString(const ModelData * model) const
{
  const FunctionInfo * info = functionInfo(function);
  if (!info)
    return "???";
  const QString text = tr(info->text);
  // The offset from the start of the range fills the placeholder: FN_SET_TIMER2 gives 1 + 1 = 2.
  // Channels and global variables pass the offset from 0 to RawSource, which supplies the name.
  switch (info->arg) {
    case ARG_CHANNEL:
      return text.arg(RawSource(SRC_CHANNEL, function - FN_OVERRIDE_CH1).toString(model));
    case ARG_TIMER:
      return text.arg(function - FN_SET_TIMER1 + 1);
    case ARG_GVAR:
      return text.arg(RawSource(SRC_GVAR, function - FN_ADJUST_GV1).toString(model));
    case ARG_NONE:
      break;
  }
  return text;
}

QVector<CustomFunctionData::ResetParam> CustomFunctionData::resetParams(const ModelData * model)
{
  QVector<ResetParam> result;
  Firmware * firmware = Firmware::getCurrentVariant();
  const Board::Type board = firmware ? firmware->getBoard() : Board::BOARD_TYPE_UNKNOWN;

  // A fixed target's number is its position in the list, so it shifts with the board: Flight is 3
  // where Timer3 exists and 2 where it does not.
  auto add = [&result](const QString & name) { result.append({name, result.size(), false}); };
  add(tr("Timer1"));
  add(tr("Timer2"));
  if (isArmBoard(board))
    add(tr("Timer3"));
  add(tr("Flight"));
  add(tr("Telemetry"));
  const int encoders = firmware ? firmware->getCapability(CAP_ROTARY_ENCODERS) : 0;
  if (encoders == 1) {
    add(tr("Rotary Encoder"));
  }
  else if (encoders == 2) {
    add(tr("REa"));
    add(tr("REb"));
  }

  if (model && isArmBoard(board)) {
    // Sensors are numbered by slot, not by list position. With five fixed targets and sensors in
    // slots 0 and 4 only, the numbers are 5 and 9, so adding or removing a sensor leaves the
    // others' numbers unchanged.
    const int first = result.size();
    for (int i = 0; i < PL_MAX_SENSORS; i++) {
      if (model->sensors[i].isAvailable())
        result.append({RawSource(SRC_TELEMETRY, 3 * i).toString(model), first + i, true});
    }
  }
  return result;
}

void CustomFunctionData::populatePlaySoundParams(QStringList & qs)
{
  // Appended in param order, so a row equals its param only when the list passed in starts empty.
  for (const char * name : playSoundNames)
    qs.append(name);
}

void CustomFunctionData::populateHapticParams(QStringList & qs)
{
  for (const char * name : hapticNames)
    qs.append(name);
}

QString CustomFunctionData::paramToString(const ModelData * model) const
{
  // The message carries HTML markup, so it needs a view that renders rich text.
  const QString inconsistent = tr("<font color=red><b>Inconsistent parameter</b></font>");

  // Relies on the order of AssignFunc: the range takes in the channel overrides, the trainer
  // functions and instant trim, which show param as a plain number.
  if (function <= FN_INSTANT_TRIM && function >= FN_OVERRIDE_CH1)
    return QString("%1").arg(param);

  switch (function) {
    case FN_SD_LOGS:
      // param counts tenths of a second: 15 is shown as 1.5s.
      return QString("%1").arg(param / 10.0) + tr("s");
    case FN_PLAY_SOUND:
      return (param >= 0 && param < playSoundCount) ? QString(playSoundNames[param]) : inconsistent;
    case FN_HAPTIC:
      return (param >= 0 && param < hapticCount) ? QString(hapticNames[param]) : inconsistent;
    case FN_RESET:
      // Compared by number, since sensor numbers can have gaps. A sensor no longer defined, or
      // looked up without a model, ends as inconsistent.
      for (const ResetParam & target : resetParams(model)) {
        if (target.number == param)
          return target.name;
      }
      return inconsistent;
    case FN_VOLUME:
    case FN_PLAY_VALUE:
      return RawSource(param).toString(model);
    case FN_PLAY_TRACK:
    case FN_PLAY_BOTH: {
      Firmware * firmware = getCurrentFirmware();
      // With numbered voice tracks param is the track; otherwise the file name is shown and param
      // is ignored.
      if (firmware && firmware->getCapability(CAP_NUMBERED_VOICE_TRACKS))
        return QString("%1").arg(param);
      return fixedFieldText(fileName);
    }
    default:
      break;
  }

  if (isAdjustGVar(function)) {
    switch (adjustMode) {
      case ADJUST_MODE_VALUE:
        return tr("Value ") + QString::number(param);
      case ADJUST_MODE_SOURCE:
      case ADJUST_MODE_GVAR:
        return RawSource(param).toString();
      case ADJUST_MODE_INCREMENT: {
        // Without a model or on a board that is not ARM the raw number is shown with no unit.
        // Otherwise the variable's own multiplier and unit apply: param 5 with a multiplier of 0.1
        // gives 0.5.
        double value = param;
        QString unit;
        if (isArmBoard(getCurrentBoard()) && model) {
          const GVarData & gvar = model->gvars[function - FN_ADJUST_GV1];
          value = param * gvar.multiplierGet();
          unit = gvar.unitToString();
        }
        return tr("Increment: %1%2").arg(value).arg(unit);
      }
      default:
        return QString();
    }
  }
  return QString();
}

QString CustomFunctionData::repeatToString() const
{
  // Must be tested before the cast to unsigned below, which would turn -1 into a huge number of
  // seconds.
  if (repeat == -1)
    return tr("played once, not during startup");
  if (repeat == 0)
    return QString();
  // Boards other than ARM count in steps of ten seconds: a repeat of 3 reads 30s there and 3s on
  // ARM.
  const unsigned step = isArmBoard(getCurrentBoard()) ? 1 : 10;
  return tr("repeat(%1s)").arg((unsigned)repeat * step);
}

QString CustomFunctionData::enabledToString() const
{
  // Functions whose row has no enable flag give an empty text even when enabled is 0.
  const FunctionInfo * info = functionInfo(function);
  if (info && info->hasEnable && !enabled)
    return tr("DISABLED");
  return QString();
}

void CustomFunctionData::convert(RadioDataConversionState & cstate)
{
  cstate.setComponent(tr("CFN"), 8);
  // No target model means a global function, which is named with the GF prefix instead of SF.
  cstate.setSubComp(nameToString(cstate.componentIdx, cstate.toModel() == nullptr));
  ConversionInert::convertSwitch(trigger, cstate.withComponentField("trigger"), ConversionInert::FUNCTION_KEPT_OFF);

  if (hasSourceParam()) {
    // param is unpacked to a source, converted and packed again. Other params are plain numbers or
    // texts' indexes, which this would misread as sources.
    RawSource source(param);
    source.convert(cstate.withComponentField("PARAM"));
    param = source.toValue();
  }
}
