/*
 * Finds out what the target radio would really hold, by writing the converted settings and models
 * in its format, reading them back and comparing. A difference that leaves an item's action alone
 * is taken over and logged as stored; an item that would act otherwise is turned off, cleared or
 * removed with a warning. Tables of field descriptors drive the comparing, copying and logging for
 * the record types. Settings are checked first, then the used models, where each pass closes gaps
 * in the line lists, checks the store and handles dependents. Passes repeat until nothing changes
 * or their limit is reached, and the line origins are kept in step throughout.
 */
#include "conversionstorecheck.h"

#include "conversiondependents.h"
#include "conversioninert.h"
#include "firmware.h"
#include "fixedfieldtext.h"
#include "kelvrainterface.h"
#include "radiodata.h"
#include "radiodataconversionstate.h"
#include "unreadlines.h"

#include <cstring>
#include <type_traits>

namespace {

using State = RadioDataConversionState;

// Points into a record and owns nothing, so it is valid only as long as that record. The size can
// be less than that of the whole member, as for curve points.
struct Span {
  char * data;
  size_t size;
};

// The board, settings and model a value is named against.
struct Naming {
  // The defaults are enough for numbers and texts, which need no board, settings or model to be
  // shown.
  Board::Type board = Board::BOARD_TYPE_UNKNOWN;
  const GeneralSettings * settings = nullptr;
  const ModelData * model = nullptr;
};

// The text is picked by type at compile time, and the order of the branches counts: char arrays
// come before arithmetic ones, as char is arithmetic too and a name would otherwise show as a row
// of numbers. A type that no branch knows gives an ellipsis, so the log then shows that the member
// changed but not how.
template <class T>
QString fieldText(const T & value, const Naming & naming = Naming())
{
  if constexpr (std::is_same_v<T, bool>)
    return value ? QStringLiteral("1") : QStringLiteral("0");
  else if constexpr (std::is_enum_v<T> || std::is_signed_v<T>)
    return QString::number(qint64(value));
  else if constexpr (std::is_integral_v<T>)
    return QString::number(quint64(value));
  else if constexpr (std::is_same_v<T, RawSource>)
    return value.toString(naming.model, naming.settings, naming.board);
  else if constexpr (std::is_same_v<T, RawSwitch>)
    return value.toString(naming.board, naming.settings, naming.model);
  else if constexpr (std::is_same_v<T, CurveReference>)
    return value.toString(naming.model);
  else if constexpr (std::is_array_v<T> && std::is_same_v<std::remove_extent_t<T>, char>)
    return "\"" + fixedFieldText(value) + "\"";
  else if constexpr (std::is_array_v<T> && std::rank_v<T> == 2 && std::is_same_v<std::remove_all_extents_t<T>, char>) {
    // A list of names: every row is quoted by the char array branch, so empty ones still show as a
    // pair of quotes.
    QStringList parts;
    for (const auto & item : value)
      parts << fieldText(item);
    return parts.join(' ');
  }
  else if constexpr (std::is_array_v<T> && std::rank_v<T> == 1 &&
                     (std::is_arithmetic_v<std::remove_extent_t<T>> || std::is_enum_v<std::remove_extent_t<T>>)) {
    // An array {1, 0, 2} reads "1 0 2".
    QStringList parts;
    for (const auto & item : value)
      parts << fieldText(item);
    return parts.join(' ');
  }
  else
    return QStringLiteral("…");
}

// The hardware types of the radio settings, named as the radio settings editor names them:
// one "name: type" per switch, pot or slider the board has.
enum class HardwareKind { Switch, Pot, Slider };

QString hardwareTypeName(HardwareKind kind, int type)
{
  // A type number has a meaning only together with its kind, so each kind has its own look-up.
  return kind == HardwareKind::Switch ? Boards::switchTypeName(type)
         : kind == HardwareKind::Pot  ? Boards::potTypeName(type)
                                      : Boards::sliderTypeName(type);
}

template <class T, size_t N>
QString hardwareTypesText(HardwareKind kind, const T (&types)[N], const Naming & naming)
{
  const Board::Type board = naming.board;
  // Needed for sliders as well, whose input numbers follow those of the pots.
  const int pots = Boards::getCapability(board, Board::BCAP_POTS);
  const int count = kind == HardwareKind::Switch ? Boards::getCapability(board, Board::BCAP_SWITCHES)
                    : kind == HardwareKind::Pot  ? pots
                                                 : Boards::getCapability(board, Board::BCAP_SLIDERS);
  QStringList parts;
  // Bounded by both the board and the array, as either can be the smaller one.
  for (int i = 0; i < qMin(count, int(N)); i++) {
    // Among the analog inputs, pots are numbered from 4 on and sliders come after them: on a board
    // with 3 pots the first slider is input 4 + 3 + 0 = 7.
    const QString name = kind == HardwareKind::Switch ? Boards::getSwitchInfo(board, unsigned(i)).name
                         : kind == HardwareKind::Pot  ? Boards::getAnalogInputName(board, unsigned(4 + i))
                                                      : Boards::getAnalogInputName(board, unsigned(4 + pots + i));
    parts << QStringLiteral("%1: %2").arg(name, hardwareTypeName(kind, int(types[i])));
  }
  // Entries past the board's own are named by their number, so that every stored difference shows.
  for (int i = qMax(count, 0); i < int(N); i++) {
    // Entries of 0 are left out here to keep the text short. Entry 6 with another value is shown
    // under the number 7.
    if (int(types[i]) != 0)
      parts << QStringLiteral("%1: %2").arg(i + 1).arg(hardwareTypeName(kind, int(types[i])));
  }
  return parts.join(QStringLiteral(", "));
}

// The members of a compound value, each named with its text.
using Parts = QVector<QPair<QString, QString>>;

// One member of a record: its name in the log, its bytes and its text. A compound member
// without a text of its own is shown by its parts.
template <class R>
struct Field {
  // Also the text by which hasRow() recognises a row the conversion has already logged for the
  // member.
  const char * name;
  // Takes a record that isn't const, because copyFields() writes through the span it returns.
  Span (*span)(R &);
  QString (*text)(const R &, const Naming &);
  // Null unless the table gives one; fieldTexts() tests for that. Both records have to yield the
  // same parts in the same order, as they are compared by position.
  Parts (*parts)(const R &, const Naming &) = nullptr;
};

// The lambdas capture nothing and so convert to the plain function pointers of Field. The member's
// address is taken, which the language doesn't allow for a bit-field, so a bit-field can't be
// listed with this macro.
#define PL_FIELD(R, member)                                                                   \
  Field<R>                                                                                    \
  {                                                                                           \
    #member, [](R & r) { return Span{reinterpret_cast<char *>(&r.member), sizeof(r.member)}; }, \
      [](const R & r, const Naming & n) { return fieldText(r.member, n); }                    \
  }

// A compound member shown by the parts that differ.
#define PL_FIELD_PARTS(R, member, partsOf)                                                    \
  Field<R>                                                                                    \
  {                                                                                           \
    #member, [](R & r) { return Span{reinterpret_cast<char *>(&r.member), sizeof(r.member)}; }, \
      [](const R & r, const Naming & n) { return fieldText(r.member, n); },                    \
      [](const R & r, const Naming & n) { return partsOf(r.member, n); }                      \
  }

// A member shown as its editor shows it.
#define PL_FIELD_AS(R, member, text)                                                          \
  Field<R>                                                                                    \
  {                                                                                           \
    #member, [](R & r) { return Span{reinterpret_cast<char *>(&r.member), sizeof(r.member)}; }, \
      [](const R & r, [[maybe_unused]] const Naming & n) { return text; }                                      \
  }

// A logical switch's operand, by its function's family: a switch, a source or a number.
QString operandText(const LogicalSwitchData & ls, int operand, bool first, const Naming & naming)
{
  // The families are split as in clearedOperand() of the dependents check, and the two have to
  // agree: an operand named here as a switch or source is one that can refer to a cleared item.
  switch (ls.getFunctionFamily()) {
    case LSW_FAMILY_SWITCH:
    case LSW_FAMILY_STICKY:
      return RawSwitch(operand).toString(naming.board, naming.settings, naming.model);
    case LSW_FAMILY_EDGE:
      // Only val1 is a switch; val2 leaves the switch statement and is shown as a number.
      if (first)
        return RawSwitch(operand).toString(naming.board, naming.settings, naming.model);
      break;
    case LSW_FAMILY_COMPARISON:
      return RawSource(operand).toString(naming.model, naming.settings, naming.board);
    // Here val1 is a source and val2 the number it is compared with.
    case LSW_FAMILY_VALUE:
      if (first)
        return RawSource(operand).toString(naming.model, naming.settings, naming.board);
      break;
    case LSW_FAMILY_TIMER:
      break;
  }
  return QString::number(operand);
}

QString paramText(const CustomFunctionData & fn, const Naming & naming)
{
  // What the number means depends on the function, so it is decoded as a source only where the
  // function takes one.
  if (fn.hasSourceParam())
    return RawSource(fn.param).toString(naming.model, naming.settings, naming.board);
  const QString text = fn.paramToString(naming.model);
  // No rich text in the log: a parameter its function doesn't know is shown as it is.
  return text.isEmpty() || text.startsWith('<') ? QString::number(fn.param) : text;
}

// The parts are listed in a fixed order, whatever the values, so that two records can be compared
// one by one. Only the sources need the naming.
Parts swashRingParts(const SwashRingData & swash, const Naming & naming)
{
  return {{"type", fieldText(swash.type)},
          {"value", fieldText(swash.value)},
          {"collectiveSource", fieldText(swash.collectiveSource, naming)},
          {"aileronSource", fieldText(swash.aileronSource, naming)},
          {"elevatorSource", fieldText(swash.elevatorSource, naming)},
          {"collectiveWeight", fieldText(swash.collectiveWeight)},
          {"aileronWeight", fieldText(swash.aileronWeight)},
          {"elevatorWeight", fieldText(swash.elevatorWeight)}};
}

// Names are built from the place of a value, such as "A1.alarm2.level", "screen1.bar3.source" or
// "screen1.line2.3", with all numbers counted from 1. The lists for two records have the same
// length, because nothing is left out for being unused.
Parts telemetryParts(const FrSkyData & telemetry, const Naming & naming)
{
  Parts parts;
  for (int i = 0; i < PL_MAX_FRSKY_CHANNELS; i++) {
    const FrSkyChannelData & channel = telemetry.channels[i];
    const QString name = QStringLiteral("A%1.").arg(i + 1);
    parts << qMakePair(name + "ratio", fieldText(channel.ratio)) << qMakePair(name + "type", fieldText(channel.type))
          << qMakePair(name + "offset", fieldText(channel.offset))
          << qMakePair(name + "multiplier", fieldText(channel.multiplier));
    for (int j = 0; j < 2; j++) {
      const FrSkyAlarmData & alarm = channel.alarms[j];
      const QString alarmName = name + QStringLiteral("alarm%1.").arg(j + 1);
      parts << qMakePair(alarmName + "level", fieldText(alarm.level))
            << qMakePair(alarmName + "greater", fieldText(alarm.greater))
            << qMakePair(alarmName + "value", fieldText(alarm.value));
    }
  }
  parts << qMakePair(QStringLiteral("usrProto"), fieldText(telemetry.usrProto))
        << qMakePair(QStringLiteral("blades"), fieldText(telemetry.blades))
        << qMakePair(QStringLiteral("voltsSource"), fieldText(telemetry.voltsSource))
        << qMakePair(QStringLiteral("altitudeSource"), fieldText(telemetry.altitudeSource))
        << qMakePair(QStringLiteral("currentSource"), fieldText(telemetry.currentSource));
  for (int i = 0; i < PL_MAX_TELEMETRY_SCREENS; i++) {
    const FrSkyScreenData & screen = telemetry.screens[i];
    const QString name = QStringLiteral("screen%1.").arg(i + 1);
    parts << qMakePair(name + "type", fieldText(screen.type));
    // Bars, lines and script are listed whatever the screen's type is. If they depended on it, a
    // changed type would shift the later parts, and fieldTexts() would compare values that don't
    // belong together.
    for (int j = 0; j < 4; j++) {
      const FrSkyBarData & bar = screen.body.bars[j];
      const QString barName = name + QStringLiteral("bar%1.").arg(j + 1);
      parts << qMakePair(barName + "source", fieldText(bar.source, naming))
            << qMakePair(barName + "min", fieldText(bar.barMin)) << qMakePair(barName + "max", fieldText(bar.barMax));
    }
    for (int j = 0; j < 4; j++) {
      for (int k = 0; k < 3; k++)
        parts << qMakePair(name + QStringLiteral("line%1.%2").arg(j + 1).arg(k + 1),
                           fieldText(screen.body.lines[j].sources[k], naming));
    }
    parts << qMakePair(name + "script", fieldText(screen.body.scriptName));
  }
  parts << qMakePair(QStringLiteral("varioSource"), fieldText(telemetry.varioSource))
        << qMakePair(QStringLiteral("varioCenterSilent"), fieldText(telemetry.varioCenterSilent))
        << qMakePair(QStringLiteral("varioMin"), fieldText(telemetry.varioMin))
        << qMakePair(QStringLiteral("varioCenterMin"), fieldText(telemetry.varioCenterMin))
        << qMakePair(QStringLiteral("varioCenterMax"), fieldText(telemetry.varioCenterMax))
        << qMakePair(QStringLiteral("varioMax"), fieldText(telemetry.varioMax))
        << qMakePair(QStringLiteral("mAhPersistent"), fieldText(telemetry.mAhPersistent))
        << qMakePair(QStringLiteral("storedMah"), fieldText(telemetry.storedMah))
        << qMakePair(QStringLiteral("fasOffset"), fieldText(telemetry.fasOffset))
        << qMakePair(QStringLiteral("ignoreSensorIds"), fieldText(telemetry.ignoreSensorIds));
  return parts;
}

Parts rssiAlarmParts(const RSSIAlarmData & alarms, const Naming &)
{
  return {{"levels", fieldText(alarms.levels)},
          {"lowThreshold", fieldText(alarms.lowThreshold)},
          {"criticalThreshold", fieldText(alarms.criticalThreshold)},
          {"disabled", fieldText(alarms.disabled)}};
}

Parts mavlinkParts(const MavlinkData & mavlink, const Naming &)
{
  return {{"rcRssiScale", fieldText(mavlink.rcRssiScale)}, {"pcRssiEnabled", fieldText(mavlink.pcRssiEnabled)}};
}

Parts trainerParts(const TrainerData & trainer, const Naming & naming)
{
  // One part for every calibration value and for every member of a mix, so a changed weight in the
  // second mix shows as "mix2.weight" alone and not as the whole trainer record.
  Parts parts;
  for (int i = 0; i < 4; i++)
    parts << qMakePair(QStringLiteral("calib%1").arg(i + 1), fieldText(trainer.calib[i]));
  for (int i = 0; i < 4; i++) {
    const TrainerMix & mix = trainer.mix[i];
    const QString name = QStringLiteral("mix%1.").arg(i + 1);
    parts << qMakePair(name + "src", fieldText(mix.src)) << qMakePair(name + "swtch", fieldText(mix.swtch, naming))
          << qMakePair(name + "weight", fieldText(mix.weight)) << qMakePair(name + "mode", fieldText(mix.mode));
  }
  return parts;
}

// The order here is the order of the log entries. destCh counts from 1, with 0 for an unused line,
// while the channel source counts from 0: destCh 3 is named as index 2. A member missing from such
// a table is neither logged nor copied, yet same() still sees its bytes, so a new member of the
// record has to be added here too.
const Field<MixData> mixFields[] = {
  PL_FIELD_AS(MixData, destCh, RawSource(SRC_CHANNEL, int(r.destCh) - 1).toString(n.model, n.settings, n.board)), PL_FIELD(MixData, srcRaw), PL_FIELD(MixData, swtch), PL_FIELD(MixData, weight),
  PL_FIELD(MixData, curve), PL_FIELD(MixData, delayUp), PL_FIELD(MixData, delayDown), PL_FIELD(MixData, speedUp),
  PL_FIELD(MixData, speedDown), PL_FIELD(MixData, carryTrim), PL_FIELD(MixData, noExpo), PL_FIELD(MixData, mltpx),
  PL_FIELD(MixData, mixWarn), PL_FIELD(MixData, flightModes), PL_FIELD(MixData, sOffset), PL_FIELD(MixData, name),
};

// chn counts from 0, so unlike destCh of a mix it is named without subtracting 1.
const Field<ExpoData> inputFields[] = {
  PL_FIELD(ExpoData, mode), PL_FIELD_AS(ExpoData, chn, RawSource(SRC_INPUT, int(r.chn)).toString(n.model, n.settings, n.board)), PL_FIELD(ExpoData, srcRaw), PL_FIELD(ExpoData, swtch),
  PL_FIELD(ExpoData, scale), PL_FIELD(ExpoData, flightModes), PL_FIELD(ExpoData, weight), PL_FIELD(ExpoData, offset),
  PL_FIELD(ExpoData, curve), PL_FIELD(ExpoData, carryTrim), PL_FIELD(ExpoData, name),
};

// Operands and AND switch are plain integers in the record. They get texts of their own, since
// fieldText() would show just the number.
const Field<LogicalSwitchData> logicalSwitchFields[] = {
  PL_FIELD_AS(LogicalSwitchData, func, r.funcToString()),
  PL_FIELD_AS(LogicalSwitchData, val1, operandText(r, r.val1, true, n)),
  PL_FIELD_AS(LogicalSwitchData, val2, operandText(r, r.val2, false, n)),
  PL_FIELD_AS(LogicalSwitchData, andsw, RawSwitch(r.andsw).toString(n.board, n.settings, n.model)), PL_FIELD(LogicalSwitchData, val3), PL_FIELD(LogicalSwitchData, delay),
  PL_FIELD(LogicalSwitchData, duration),
};

// The parameter's text depends on the function of the same record. Old and new value are therefore
// each read by the function of their own side.
const Field<CustomFunctionData> functionFields[] = {
  PL_FIELD(CustomFunctionData, trigger), PL_FIELD_AS(CustomFunctionData, function, r.funcToString(n.model)),
  PL_FIELD(CustomFunctionData, enabled), PL_FIELD_AS(CustomFunctionData, param, paramText(r, n)),
  PL_FIELD(CustomFunctionData, adjustMode), PL_FIELD(CustomFunctionData, fileName),
  PL_FIELD(CustomFunctionData, repeat),
};

const Field<FlightModeData> flightModeFields[] = {
  PL_FIELD(FlightModeData, swtch), PL_FIELD(FlightModeData, name), PL_FIELD(FlightModeData, fadeIn),
  PL_FIELD(FlightModeData, fadeOut), PL_FIELD(FlightModeData, trimMode), PL_FIELD(FlightModeData, trimRef),
  PL_FIELD(FlightModeData, trim), PL_FIELD(FlightModeData, rotaryEncoders), PL_FIELD(FlightModeData, gvars),
};

const Field<TimerData> timerFields[] = {
  PL_FIELD(TimerData, mode), PL_FIELD(TimerData, name), PL_FIELD(TimerData, minuteBeep),
  PL_FIELD(TimerData, countdownBeep), PL_FIELD(TimerData, val), PL_FIELD(TimerData, persistent),
  PL_FIELD(TimerData, pvalue),
};

// The protocol is shown by name. The other members keep the generic text, even where their meaning
// depends on the protocol.
const Field<ModuleData> moduleFields[] = {
  PL_FIELD_AS(ModuleData, protocol, ModuleData::protocolToString(r.protocol)), PL_FIELD(ModuleData, channelsStart), PL_FIELD(ModuleData, channelsCount),
  PL_FIELD(ModuleData, receiverNumber), PL_FIELD(ModuleData, subType), PL_FIELD(ModuleData, radioOnlyFlag),
  PL_FIELD(ModuleData, failsafeMode), PL_FIELD(ModuleData, failsafeChannels), PL_FIELD(ModuleData, ppmDelay),
  PL_FIELD(ModuleData, ppmPulsePolarity), PL_FIELD(ModuleData, ppmOutputType), PL_FIELD(ModuleData, ppmFrameLength),
  PL_FIELD(ModuleData, multiRfProtocol), PL_FIELD(ModuleData, multiAutoBind), PL_FIELD(ModuleData, multiLowPower),
  PL_FIELD(ModuleData, multiCustomProto), PL_FIELD(ModuleData, multiOptionValue), PL_FIELD(ModuleData, pxxPower),
  PL_FIELD(ModuleData, pxxRadioFlag1), PL_FIELD(ModuleData, pxxRadioFlag2), PL_FIELD(ModuleData, pxxExternalAntenna),
  PL_FIELD(ModuleData, pxxRadioFlag3),
};

// Only the points a curve uses: the others hold nothing.
Field<CurveData> curvePointsField()
{
  return {"points",
          [](CurveData & r) {
            // The count is bounded so that the span stays within the array. Curves of 5 and 3
            // points give spans of different size, which differingFields() takes as a difference
            // without comparing bytes.
            const size_t used = size_t(qBound(0, r.count, PL_MAX_CURVE_POINTS));
            return Span{reinterpret_cast<char *>(r.points), sizeof(CurveData::CurvePoint) * used};
          },
          [](const CurveData & r, const Naming &) {
            QStringList points;
            // The same bound as for the span, so the text shows exactly the points that are
            // compared: "x,y" pairs separated by spaces.
            for (int i = 0; i < qBound(0, r.count, PL_MAX_CURVE_POINTS); i++)
              points << QString("%1,%2").arg(r.points[i].x).arg(r.points[i].y);
            return points.join(' ');
          }};
}

// count has to stand before the points. copyFields() works in table order and asks for each span
// just before copying, so the stored count is in place by then and the points span has the stored
// length. The other way round, a curve growing from 3 to 5 points would get only 3 of them.
const Field<CurveData> curveFields[] = {
  PL_FIELD(CurveData, type), PL_FIELD(CurveData, smooth), PL_FIELD(CurveData, count), curvePointsField(),
  PL_FIELD(CurveData, name),
};

const Field<GVarData> gvarFields[] = {
  PL_FIELD(GVarData, name), PL_FIELD(GVarData, min), PL_FIELD(GVarData, max),
  PL_FIELD(GVarData, popup), PL_FIELD(GVarData, prec), PL_FIELD(GVarData, unit),
};

const Field<LimitData> outputFields[] = {
  PL_FIELD(LimitData, min), PL_FIELD(LimitData, max), PL_FIELD(LimitData, revert), PL_FIELD(LimitData, offset),
  PL_FIELD(LimitData, ppmCenter), PL_FIELD(LimitData, symetrical), PL_FIELD(LimitData, name),
  PL_FIELD(LimitData, curve),
};

const Field<SensorData> sensorFields[] = {
  PL_FIELD(SensorData, type), PL_FIELD(SensorData, id), PL_FIELD(SensorData, subId),
  PL_FIELD(SensorData, instance), PL_FIELD(SensorData, persistentValue), PL_FIELD(SensorData, formula),
  PL_FIELD(SensorData, label), PL_FIELD(SensorData, unit), PL_FIELD(SensorData, precision),
  PL_FIELD(SensorData, autoOffset), PL_FIELD(SensorData, filter), PL_FIELD(SensorData, logs),
  PL_FIELD(SensorData, persistent), PL_FIELD(SensorData, onlyPositive), PL_FIELD(SensorData, ratio),
  PL_FIELD(SensorData, offset), PL_FIELD(SensorData, ampsSource), PL_FIELD(SensorData, cellSource),
  PL_FIELD(SensorData, cellIndex), PL_FIELD(SensorData, sources), PL_FIELD(SensorData, gpsSource),
  PL_FIELD(SensorData, altitudeSource),
};

// The model's own members; the item lists above are compared item by item.
const Field<ModelData> modelFields[] = {
  PL_FIELD(ModelData, name), PL_FIELD(ModelData, noGlobalFunctions), PL_FIELD(ModelData, thrTrim),
  PL_FIELD(ModelData, trimInc), PL_FIELD(ModelData, trimsDisplay), PL_FIELD(ModelData, disableThrottleWarning),
  PL_FIELD(ModelData, beepANACenter), PL_FIELD(ModelData, extendedLimits), PL_FIELD(ModelData, extendedTrims),
  PL_FIELD(ModelData, throttleReversed), PL_FIELD(ModelData, inputNames), PL_FIELD_PARTS(ModelData, swashRing, swashRingParts),
  PL_FIELD(ModelData, thrTraceSrc), PL_FIELD(ModelData, switchWarningStates),
  PL_FIELD(ModelData, switchWarningEnable), PL_FIELD(ModelData, potsWarningMode),
  PL_FIELD(ModelData, potsWarningEnabled), PL_FIELD(ModelData, potPosition), PL_FIELD(ModelData, displayChecklist),
  PL_FIELD_PARTS(ModelData, mavlink, mavlinkParts), PL_FIELD(ModelData, telemetryProtocol),
  PL_FIELD_PARTS(ModelData, telemetry, telemetryParts), PL_FIELD_PARTS(ModelData, rssiAlarms, rssiAlarmParts), PL_FIELD(ModelData, bitmap), PL_FIELD(ModelData, trainerMode),
  PL_FIELD(ModelData, scripts), PL_FIELD(ModelData, toplcdTimer), PL_FIELD(ModelData, customScreenData),
  PL_FIELD(ModelData, topbarData),
};

// The global functions aren't listed, because checkSettings() hands them to checkFunctions(),
// which can turn single ones off. Switch, pot and slider types are shown per input, as a bare row
// of type numbers would not tell which one changed.
const Field<GeneralSettings> settingsFields[] = {
  PL_FIELD(GeneralSettings, calibMid), PL_FIELD(GeneralSettings, calibSpanNeg),
  PL_FIELD(GeneralSettings, calibSpanPos), PL_FIELD(GeneralSettings, currentModelIndex),
  PL_FIELD(GeneralSettings, currentModelFilename), PL_FIELD(GeneralSettings, contrast),
  PL_FIELD(GeneralSettings, vBatWarn), PL_FIELD(GeneralSettings, txVoltageCalibration),
  PL_FIELD(GeneralSettings, txCurrentCalibration), PL_FIELD(GeneralSettings, vBatMin),
  PL_FIELD(GeneralSettings, vBatMax), PL_FIELD(GeneralSettings, backlightMode), PL_FIELD_PARTS(GeneralSettings, trainer, trainerParts),
  PL_FIELD(GeneralSettings, radioOnly1), PL_FIELD(GeneralSettings, fai),
  PL_FIELD(GeneralSettings, disableMemoryWarning), PL_FIELD(GeneralSettings, beeperMode),
  PL_FIELD(GeneralSettings, disableAlarmWarning), PL_FIELD(GeneralSettings, disableRssiPoweroffAlarm),
  PL_FIELD(GeneralSettings, usbMode), PL_FIELD(GeneralSettings, hapticMode), PL_FIELD(GeneralSettings, stickMode),
  PL_FIELD(GeneralSettings, timezone), PL_FIELD(GeneralSettings, adjustRTC), PL_FIELD(GeneralSettings, optrexDisplay),
  PL_FIELD(GeneralSettings, inactivityTimer), PL_FIELD(GeneralSettings, radioOnly2),
  PL_FIELD(GeneralSettings, radioOnly3), PL_FIELD(GeneralSettings, flashBeep), PL_FIELD(GeneralSettings, splashMode),
  PL_FIELD(GeneralSettings, splashDuration), PL_FIELD(GeneralSettings, backlightDelay),
  PL_FIELD(GeneralSettings, templateSetup), PL_FIELD(GeneralSettings, ppmMultiplier),
  PL_FIELD(GeneralSettings, hapticLength), PL_FIELD(GeneralSettings, reNavigation),
  PL_FIELD(GeneralSettings, stickReverse), PL_FIELD(GeneralSettings, speakerPitch),
  PL_FIELD(GeneralSettings, hapticStrength), PL_FIELD(GeneralSettings, speakerMode),
  PL_FIELD(GeneralSettings, beeperLength), PL_FIELD(GeneralSettings, gpsFormat),
  PL_FIELD(GeneralSettings, speakerVolume), PL_FIELD(GeneralSettings, backlightBright),
  PL_FIELD(GeneralSettings, backlightOffBright), PL_FIELD(GeneralSettings, switchesDelay),
  PL_FIELD(GeneralSettings, radioOnly4), PL_FIELD(GeneralSettings, radioOnly5), PL_FIELD(GeneralSettings, radioOnly6),
  PL_FIELD(GeneralSettings, radioOnly7), PL_FIELD(GeneralSettings, radioOnly8),
  PL_FIELD(GeneralSettings, bluetoothName), PL_FIELD(GeneralSettings, radioOnly9),
  PL_FIELD(GeneralSettings, bluetoothMode), PL_FIELD(GeneralSettings, radioOnly10),
  PL_FIELD(GeneralSettings, radioOnly11), PL_FIELD(GeneralSettings, countryCode),
  PL_FIELD(GeneralSettings, jitterFilter), PL_FIELD(GeneralSettings, imperial), PL_FIELD(GeneralSettings, ttsLanguage),
  PL_FIELD(GeneralSettings, beepVolume), PL_FIELD(GeneralSettings, wavVolume), PL_FIELD(GeneralSettings, varioVolume),
  PL_FIELD(GeneralSettings, varioPitch), PL_FIELD(GeneralSettings, varioRange), PL_FIELD(GeneralSettings, varioRepeat),
  PL_FIELD(GeneralSettings, backgroundVolume), PL_FIELD(GeneralSettings, mavbaud),
  PL_FIELD(GeneralSettings, switchUnlockStates), PL_FIELD(GeneralSettings, auxSerialMode),
  PL_FIELD(GeneralSettings, backlightColor), PL_FIELD(GeneralSettings, switchName),
  PL_FIELD_AS(GeneralSettings, switchType, hardwareTypesText(HardwareKind::Switch, r.switchType, n)), PL_FIELD(GeneralSettings, stickName), PL_FIELD(GeneralSettings, potName),
  PL_FIELD_AS(GeneralSettings, potType, hardwareTypesText(HardwareKind::Pot, r.potType, n)), PL_FIELD(GeneralSettings, sliderName), PL_FIELD_AS(GeneralSettings, sliderType, hardwareTypesText(HardwareKind::Slider, r.sliderType, n)),
  PL_FIELD(GeneralSettings, themeName), PL_FIELD(GeneralSettings, themeOptionValue),
};

template <class R, size_t N>
QList<const Field<R> *> differingFields(const Field<R> (&fields)[N], R & now, R & stored)
{
  // Holds pointers into the tables, which live as long as the program, so the result can be kept
  // and passed on freely. It has the order of the table.
  QList<const Field<R> *> result;
  for (const Field<R> & field : fields) {
    const Span a = field.span(now);
    const Span b = field.span(stored);
    // Bytes are compared and not values: leftovers behind the end of a short text count as a
    // difference too. The sizes are tested first so that memcmp() doesn't read past the shorter
    // span.
    if (a.size != b.size || memcmp(a.data, b.data, a.size) != 0)
      result << &field;
  }
  return result;
}

template <class R>
void copyFields(const QList<const Field<R> *> & fields, R & now, R & stored)
{
  // Only the listed members are taken over; the rest of the record keeps its values. The span is
  // asked for inside the loop, since an earlier copy can change the size of a later one, as the
  // count of a curve does.
  for (const Field<R> * field : fields) {
    const Span a = field->span(now);
    const Span b = field->span(stored);
    // Copies raw bytes, so a listed member has to be trivially copyable. The shorter size keeps
    // the copy within both spans.
    memcpy(a.data, b.data, qMin(a.size, b.size));
  }
}

// How values are named in the log: as the pilot had them on the source board, and as
// they are now on the target.
struct Namings {
  Naming from;
  // Points to the settings and the model that are being changed, so a name shows as it is at the
  // moment of logging.
  Naming to;
};

// The texts of a field in two records; a compound one by the parts that differ.
template <class R>
QPair<QString, QString> fieldTexts(const Field<R> & field, const R & old, const Naming & oldNaming, const R & now,
                                   const Naming & naming)
{
  // For a swash ring where only one weight was stored otherwise, 50 before and 40 now, the texts
  // are "aileronWeight: 50" and "aileronWeight: 40" and the equal parts are left out.
  if (field.parts) {
    const Parts before = field.parts(old, oldNaming);
    const Parts after = field.parts(now, naming);
    QStringList oldParts;
    QStringList newParts;
    for (int i = 0; i < before.size() && i < after.size(); i++) {
      if (before[i].second == after[i].second)
        continue;
      oldParts << QStringLiteral("%1: %2").arg(before[i].first, before[i].second);
      newParts << QStringLiteral("%1: %2").arg(after[i].first, after[i].second);
    }
    // The bytes can differ where no part's text does. The whole member's text is used then, so
    // that the entry doesn't go out with two empty values.
    if (!oldParts.isEmpty())
      return {oldParts.join(QStringLiteral(", ")), newParts.join(QStringLiteral(", "))};
  }
  return {field.text(old, oldNaming), field.text(now, naming)};
}

// Logs one entry for each differing field, under the item set up in the state: its value
// in `old` as the old one, named with `oldNaming`, and its value in `stored` as the new one.
template <class R>
void logFields(State & cstate, const QList<const Field<R> *> & fields, const R & old, const Naming & oldNaming,
               const R & stored, const Naming & naming, State::EventType level, const QString & action)
{
  for (const Field<R> * field : fields) {
    const QPair<QString, QString> texts = fieldTexts(*field, old, oldNaming, stored, naming);
    // Only the field changes from one entry to the next; component, index and sub-component stay
    // as the caller set them.
    cstate.withComponentField(field->name);
    cstate.setLogField(State::LOGF_OLD, State::LogField(0, texts.first));
    cstate.setLogField(State::LOGF_NEW, State::LogField(0, texts.second), false);
    cstate.addLogEntry(level, action);
  }
}

template <class R>
void logFields(State & cstate, const QList<const Field<R> *> & fields, const R & now, const R & stored,
               const Naming & naming, State::EventType level, const QString & action)
{
  // Both values are named alike, because `now` is already the converted item and holds what the
  // target would know.
  logFields(cstate, fields, now, naming, stored, naming, level, action);
}

// Logs an item made inert: each differing field with the value the pilot had (from the
// item before the conversion where there is one), and nothing as its new value.
template <class R>
void logInert(State & cstate, const QList<const Field<R> *> & fields, const R & now, const R * original,
              const Namings & namings, const QString & action)
{
  for (const Field<R> * field : fields) {
    cstate.withComponentField(field->name);
    // Names have to match the record they come from: the original is read with the source radio's
    // naming, the converted item with the target's.
    const QString old = original ? field->text(*original, namings.from) : field->text(now, namings.to);
    cstate.setLogField(State::LOGF_OLD, State::LogField(0, old));
    cstate.addLogEntry(State::EVT_WRN, action);
  }
}

// Logs an item kept with its switch turned off: its old switch, the inert one as new.
void logSwitchOff(State & cstate, const char * field, const RawSwitch & old, const Naming & naming,
                  const RawSwitch & inert, const QString & action)
{
  // Has to run before the switch is overwritten when `old` refers to the item itself, which is the
  // case for items without an original.
  cstate.withComponentField(field);
  cstate.setLogField(State::LOGF_OLD, State::LogField(old.index, old.toString(naming.board, naming.settings, naming.model)));
  cstate.setLogField(State::LOGF_NEW, State::LogField(inert.toValue(), inert.toString()), false);
  cstate.addLogEntry(State::EVT_WRN, action);
}

// Compares one item. When `inert(now, stored)` says the stored item would act otherwise
// (another switch, source, function or protocol), the differing fields are returned for
// the caller to make the item inert and log it; else what the radio stores is taken and
// logged, and nothing is returned.
template <class R, size_t N, class Inert>
QList<const Field<R> *> checkItem(State & cstate, const Field<R> (&fields)[N], Inert inert, R & now, R & stored,
                                  const Naming & naming)
{
  // An empty result means that nothing is left to do, either because nothing differed or because
  // the stored values were taken. Callers test just for that.
  const QList<const Field<R> *> differing = differingFields(fields, now, stored);
  if (differing.isEmpty())
    return differing;
  if (inert(now, stored))
    return differing;
  // Logged before the copy, as the old values are read from `now`.
  logFields(cstate, differing, now, stored, naming, State::EVT_CVT, ConversionStoreCheck::tr("stored as"));
  copyFields(differing, now, stored);
  return {};
}

template <class R>
bool never(const R &, const R &)
{
  // For outputs, curves, global variables and sensors: whatever the radio stores for them is taken
  // over, so the callers can ignore the result of checkItem().
  return false;
}

bool functionActsOtherwise(const CustomFunctionData & now, const CustomFunctionData & stored)
{
  // Counts only a function that the radio would turn on although it was off. One that it would
  // turn off is taken as stored.
  if (now.trigger != stored.trigger || now.function != stored.function || (stored.enabled && !now.enabled))
    return true;
  // Relies on the functions from GV1 to GV9 having consecutive values. The adjust mode is compared
  // only for them, and the parameter only where it is a source; other differences in these two
  // members are taken as stored.
  const bool adjustGVar = now.function >= FN_ADJUST_GV1 && now.function <= FN_ADJUST_GV9;
  return (now.hasSourceParam() && now.param != stored.param) || (adjustGVar && now.adjustMode != stored.adjustMode);
}

template <class R>
bool same(const R & a, const R & b)
{
  // Looks at the whole record, so unlike differingFields() it also sees members that no table
  // lists. The casts state that the bytes of a class type are meant.
  return memcmp(static_cast<const void *>(&a), static_cast<const void *>(&b), sizeof(R)) == 0;
}

// A function the radio can't hold as it is: kept with its trigger OFF when only the
// trigger is lost, else cleared.
template <size_t N>
void checkFunctions(State & cstate, CustomFunctionData (&now)[N], CustomFunctionData (&stored)[N],
                    const CustomFunctionData * original, const Namings & namings)
{
  // Serves the special functions of a model and the global ones of the settings. `original` is
  // null when there is no record from before the conversion, and the log then shows the converted
  // values as the old ones.
  for (size_t i = 0; i < N; i++) {
    if (same(now[i], stored[i]))
      continue;
    // Without a trigger a function never runs, whatever else its record holds.
    if (now[i].isEmpty() && stored[i].isEmpty()) {
      // Taken over without a log entry, so that leftovers in an empty record don't count as a
      // difference in the next pass.
      now[i] = stored[i];
      continue;
    }
    cstate.setComponent(CustomFunctionData::tr("CFN"), 8);
    cstate.withComponentIndex(int(i));
    // A negative model index stands for the radio settings, whose functions are named as global
    // ones.
    cstate.setSubComp(now[i].nameToString(int(i), cstate.modelIdx < 0));
    const QList<const Field<CustomFunctionData> *> differing =
      checkItem(cstate, functionFields, functionActsOtherwise, now[i], stored[i], namings.to);
    if (differing.isEmpty())
      continue;
    // Tells whether the trigger is the only thing lost: the copy has the stored trigger, so
    // whatever functionActsOtherwise() still finds lies elsewhere. If a function is stored with
    // another trigger but the same action and source, it is kept with OFF; if its action was
    // replaced, it is cleared.
    CustomFunctionData offCopy = now[i];
    offCopy.trigger = stored[i].trigger;
    const RawSwitch off(SW_OFF);
    // A trigger that is OFF already and still isn't held can't be helped by OFF, so the function
    // is cleared. A second pass thus gets further than the first.
    if (now[i].trigger != off && !functionActsOtherwise(offCopy, stored[i])) {
      logSwitchOff(cstate, "trigger", original ? original[i].trigger : now[i].trigger, original ? namings.from : namings.to,
                   off, ConversionStoreCheck::tr("cannot be stored, function kept with switch OFF"));
      now[i].trigger = off;
      continue;
    }
    logInert(cstate, differing, now[i], original ? &original[i] : nullptr, namings,
             ConversionStoreCheck::tr("cannot be stored, function cleared"));
    now[i].clear();
  }
}

// Curves past the radio's point pool are cleared from the last one on.
void fitCurves(State & cstate, ModelData & model, Firmware * firmware)
{
  // Only curves the firmware has are counted, and never more than the model's array holds.
  const int curves = qMin(firmware->getCapability(CAP_CURVES), PL_MAX_CURVES);
  const int pool = firmware->getCapability(CAP_CURVE_POINTS);
  // The pool counts numbers, not points. A standard curve needs one per point, a custom one also
  // an x for every point but the two ends: 9 points take 9 + 7 = 2 * 9 - 2 = 16.
  auto values = [](const CurveData & curve) {
    return curve.type == CurveData::CURVE_TYPE_CUSTOM ? 2 * curve.count - 2 : curve.count;
  };
  int total = 0;
  for (int i = 0; i < curves; i++)
    total += values(model.curves[i]);
  // Stops as soon as the rest fits, so the curves with low numbers are the last to be lost.
  for (int i = curves - 1; i >= 0 && total > pool; i--) {
    CurveData & curve = model.curves[i];
    // Clearing leaves a curve of five points, so nothing would be gained here.
    if (curve.type == CurveData::CURVE_TYPE_STANDARD && curve.count <= 5)
      continue;
    CurveData cleared;
    cleared.clear(5);
    // The name survives, so the pilot can still tell which curve has to be set up again.
    memcpy(cleared.name, curve.name, sizeof(cleared.name));
    cstate.setComponent(ConversionStoreCheck::tr("CRV"), 6);
    cstate.withComponentIndex(i);
    cstate.setSubComp(ConversionStoreCheck::tr("Curve %1").arg(i + 1));
    cstate.withComponentField("count");
    cstate.setLogField(State::LOGF_OLD, State::LogField(curve.count, QString::number(curve.count)));
    cstate.setLogField(State::LOGF_NEW, State::LogField(cleared.count, QString::number(cleared.count)), false);
    cstate.addLogEntry(State::EVT_WRN,
                       ConversionStoreCheck::tr("does not fit the radio's %1 curve points, curve cleared")
                                         .arg(pool));
    // Only the difference is taken off the total, because a cleared curve still occupies its
    // points. It has to be worked out before the next line replaces the curve.
    total -= values(curve) - values(cleared);
    curve = cleared;
  }
}

// A radio reads a list up to its first unused line. The lines the pilot's radio never read
// are removed, then the unused lines the conversion left between read ones.
void compactLines(State & cstate, ModelData & model, LineOrigins & origins)
{
  // Has to come before the gaps are closed: a line behind a gap, which the pilot's radio never
  // read, would otherwise move up into the list and start to act.
  UnreadLines::drop(cstate, model, origins);
  // Runs from the end, because removing a line shifts the ones behind it. Those have been visited
  // by then, and the index of the lines still to come stays right.
  for (int i = PL_MAX_MIXERS - 1; i >= 0; i--) {
    if (model.mixLines[i].destCh == 0) {
      model.removeMix(i);
      // Model and origins are shortened at the same index, or the later lines would be logged
      // under the place of a neighbour.
      LineOrigins::remove(origins.mixes, i);
    }
  }
  for (int i = PL_MAX_EXPOS - 1; i >= 0; i--) {
    if (model.inputLines[i].mode == 0) {
      model.removeInput(i, false);
      LineOrigins::remove(origins.inputs, i);
    }
  }
}

// A curve reference that shapes nothing: no difference, no expo.
bool shapesNothing(const CurveReference & curve)
{
  // Limited to the two types for which 0 means no effect. For other types the value 0 isn't taken
  // as neutral.
  return curve.value == 0 &&
         (curve.type == CurveReference::CURVE_REFTYPE_DIFF || curve.type == CurveReference::CURVE_REFTYPE_EXPO);
}

// What two lines hold alike in other words is taken as stored without a word: an unused
// line's leftovers, a curve reference that shapes nothing.
template <class Line, class Used>
void takeAlike(Line & now, const Line & stored, Used used)
{
  // Both have to be unused. When only one is, the line was gained or lost in the store, and the
  // normal comparison has to see that.
  if (!used(now) && !used(stored)) {
    now = stored;
    return;
  }
  // A difference of 0 that is stored as an expo of 0 does the same, so only the form is taken over
  // and no entry is made.
  if (shapesNothing(now.curve) && shapesNothing(stored.curve))
    now.curve = stored.curve;
}

// One store and read-back of a model; false when nothing differed.
// A line of the list before the conversion, when the line came from there.
template <class Line, size_t N>
const Line * originalLine(const Line (*lines)[N], int origin)
{
  // The list is passed as a pointer to an array so that N is known for the range test. Null comes
  // back without an original model or for origin -1, and the log then falls back to the converted
  // line.
  return lines && origin >= 0 && origin < int(N) ? &(*lines)[origin] : nullptr;
}

// A line the radio can't hold: kept with switch OFF when only its switch is lost (the
// radio holds OFF), else removed.
template <class Line, class Key>
bool keepLineOff(State & cstate, Line & now, const Line & stored, const Line * original, const Namings & namings,
                 Key keyDiffers)
{
  const RawSwitch off(SW_OFF);
  // False leaves the removal to the caller. Turning off doesn't help when the line would feed or
  // read something else, nor when it is OFF already and still isn't stored that way.
  if (keyDiffers(now, stored) || now.swtch == off)
    return false;
  logSwitchOff(cstate, "swtch", original ? original->swtch : now.swtch, original ? namings.from : namings.to, off,
               ConversionStoreCheck::tr("cannot be stored, line kept with switch OFF"));
  // Only assumed to be storable here; the next pass writes the line again with OFF and removes it
  // if that isn't held either.
  now.swtch = off;
  return true;
}

// One store and read-back of a model; false when nothing differed.
bool checkModel(State & cstate, ModelData & model, LineOrigins & origins, const Namings & namings, QStringList * errors)
{
  // Done before the write, so that line i of the model and line i of the stored copy are the same
  // line in the comparisons below.
  compactLines(cstate, model, origins);
  QByteArray data;
  {
    // The extra braces end `accepted` right after the write, before the model is read back.
    ExportErrorsAccepted accepted;
    writeModelToByteArray(model, data, errors);
  }
  ModelData stored;
  if (!loadModelFromByteArray(stored, data)) {
    cstate.setErr(
      ConversionStoreCheck::tr("The radio cannot read back the converted model: %1").arg(lastByteArrayError()));
    // Nothing was compared, so no change is reported and the caller won't repeat the pass on this
    // account.
    return false;
  }
  // These four members are set alike so that they can't count as a difference in the comparison
  // that follows.
  stored.used = model.used;
  stored.category = model.category;
  stored.modelIndex = model.modelIndex;
  memcpy(stored.filename, model.filename, sizeof(model.filename));
  // The normal end: a later pass gets here once the radio holds the model byte for byte.
  if (same(stored, model))
    return false;

  const ModelData * original = namings.from.model;
  const Naming & to = namings.to;
  // The model's own members have no switch to turn off, so all their differences are taken as
  // stored.
  const QList<const Field<ModelData> *> differing = differingFields(modelFields, model, stored);
  cstate.setComponent("SET", 0);
  logFields(cstate, differing, model, stored, to, State::EVT_CVT, ConversionStoreCheck::tr("stored as"));
  copyFields(differing, model, stored);

  // The item loops share one pattern: skip what is alike, set up the log place, let checkItem()
  // take harmless differences, then make the item inert. Differences in name, beeps or value are
  // harmless for a timer; another mode is not.
  for (int i = 0; i < PL_MAX_TIMERS; i++) {
    if (same(model.timers[i], stored.timers[i]))
      continue;
    cstate.setComponent(TimerData::tr("TMR"), 1);
    cstate.withComponentIndex(i);
    cstate.setSubComp(TimerData::tr("Timer %1").arg(i + 1));
    TimerData & timer = model.timers[i];
    const QList<const Field<TimerData> *> lost = checkItem(
      cstate, timerFields, [](const TimerData & a, const TimerData & b) { return a.mode != b.mode; }, timer,
      stored.timers[i], to);
    if (lost.isEmpty())
      continue;
    const RawSwitch off(SW_TIMER_MODE, TIMER_MODE_OFF);
    // Tried in two steps: this pass sets the mode to OFF and keeps the timer's values; only if a
    // later pass finds that even OFF isn't stored is the timer cleared.
    if (timer.mode != off) {
      logSwitchOff(cstate, "mode", original ? original->timers[i].mode : timer.mode, original ? namings.from : to, off,
                   ConversionStoreCheck::tr("cannot be stored, timer kept, turned off"));
      timer.mode = off;
      continue;
    }
    logInert(cstate, lost, timer, original ? &original->timers[i] : nullptr, namings,
             ConversionStoreCheck::tr("cannot be stored, timer cleared"));
    timer.clear();
  }
  for (int i = 0; i < PL_MAX_FLIGHT_MODES; i++) {
    if (same(model.flightModes[i], stored.flightModes[i]))
      continue;
    cstate.setComponent("FMD", 2);
    cstate.withComponentIndex(i);
    cstate.setSubComp(model.flightModes[i].nameToString(i));
    FlightModeData & mode = model.flightModes[i];
    // The test for i > 0 leaves out mode 0, which runs without a switch: whatever is stored for
    // its switch is taken over.
    const QList<const Field<FlightModeData> *> lost = checkItem(
      cstate, flightModeFields,
      [i](const FlightModeData & a, const FlightModeData & b) { return i > 0 && a.swtch != b.swtch; }, mode,
      stored.flightModes[i], to);
    if (lost.isEmpty())
      continue;
    const RawSwitch off(SW_OFF);
    // As with timers, OFF is tried first and the mode is cleared only when OFF isn't stored
    // either.
    if (mode.swtch != off) {
      logSwitchOff(cstate, "swtch", original ? original->flightModes[i].swtch : mode.swtch, original ? namings.from : to,
                   off, ConversionStoreCheck::tr("cannot be stored, flight mode kept with switch OFF"));
      mode.swtch = off;
      continue;
    }
    logInert(cstate, lost, mode, original ? &original->flightModes[i] : nullptr, namings,
             ConversionStoreCheck::tr("cannot be stored, flight mode cleared"));
    mode.clear(i);
  }
  // Goes backwards because a line may be removed below. Lines with a lower index don't move then,
  // so they still match the stored lines of the same index.
  for (int i = PL_MAX_EXPOS - 1; i >= 0; i--) {
    ExpoData & line = model.inputLines[i];
    // Settles unused lines and neutral curves first, so that most of them are alike in the next
    // test and cause no log entry.
    takeAlike(line, stored.inputLines[i], [](const ExpoData & l) { return l.mode != 0; });
    if (same(line, stored.inputLines[i]))
      continue;
    // The place before the conversion, by which the log names the line; after removals it can
    // differ from i.
    const int origin = origins.inputs[i];
    ExpoData::atLogPlace(cstate, line, origin, model);
    // What makes the line what it is. The switch is kept apart, because a lost switch alone can be
    // replaced by OFF while a lost input or source can't.
    const auto keyDiffers = [](const ExpoData & a, const ExpoData & b) {
      return a.mode != b.mode || a.chn != b.chn || a.srcRaw != b.srcRaw;
    };
    const QList<const Field<ExpoData> *> lost = checkItem(
      cstate, inputFields,
      [keyDiffers](const ExpoData & a, const ExpoData & b) { return keyDiffers(a, b) || a.swtch != b.swtch; }, line,
      stored.inputLines[i], to);
    if (lost.isEmpty())
      continue;
    const ExpoData * was = originalLine(original ? &original->inputLines : nullptr, origin);
    if (keepLineOff(cstate, line, stored.inputLines[i], was, namings, keyDiffers))
      continue;
    // Logged before the removal, after which `line` refers to the line that has moved up.
    logInert(cstate, lost, line, was, namings, ConversionStoreCheck::tr("cannot be stored, line removed"));
    model.removeInput(i, false);
    LineOrigins::remove(origins.inputs, i);
  }
  // Handled like the inputs, again from the end so that the lines still to come keep their index.
  for (int i = PL_MAX_MIXERS - 1; i >= 0; i--) {
    MixData & line = model.mixLines[i];
    takeAlike(line, stored.mixLines[i], [](const MixData & l) { return l.destCh != 0; });
    if (same(line, stored.mixLines[i]))
      continue;
    const int origin = origins.mixes[i];
    MixData::atLogPlace(cstate, line, origin, model);
    // mltpx belongs to the key here, so a mix whose mltpx isn't stored is removed and not just
    // turned off.
    const auto keyDiffers = [](const MixData & a, const MixData & b) {
      return a.destCh != b.destCh || a.srcRaw != b.srcRaw || a.mltpx != b.mltpx;
    };
    const QList<const Field<MixData> *> lost = checkItem(
      cstate, mixFields,
      [keyDiffers](const MixData & a, const MixData & b) { return keyDiffers(a, b) || a.swtch != b.swtch; }, line,
      stored.mixLines[i], to);
    if (lost.isEmpty())
      continue;
    const MixData * was = originalLine(original ? &original->mixLines : nullptr, origin);
    if (keepLineOff(cstate, line, stored.mixLines[i], was, namings, keyDiffers))
      continue;
    logInert(cstate, lost, line, was, namings, ConversionStoreCheck::tr("cannot be stored, line removed"));
    model.removeMix(i);
    LineOrigins::remove(origins.mixes, i);
  }
  // Outputs have no switch that could be turned off; limits and offsets the radio can't hold
  // become what it stores, with an entry for each.
  for (int i = 0; i < PL_MAX_CHANNELS; i++) {
    if (same(model.outputs[i], stored.outputs[i]))
      continue;
    cstate.setComponent(ConversionStoreCheck::tr("OUT"), 5);
    cstate.withComponentIndex(i);
    // Outputs are named by their channel, counted from 0 as sources are.
    cstate.setSubComp(RawSource(SRC_CHANNEL, i).toString(&model));
    checkItem(cstate, outputFields, never<LimitData>, model.outputs[i], stored.outputs[i], to);
  }
  for (int i = 0; i < PL_MAX_CURVES; i++) {
    if (same(model.curves[i], stored.curves[i]))
      continue;
    cstate.setComponent(ConversionStoreCheck::tr("CRV"), 6);
    cstate.withComponentIndex(i);
    cstate.setSubComp(ConversionStoreCheck::tr("Curve %1").arg(i + 1));
    // A standard curve's points are spread evenly, whatever x they hold.
    if (model.curves[i].type == CurveData::CURVE_TYPE_STANDARD &&
        stored.curves[i].type == CurveData::CURVE_TYPE_STANDARD) {
      // Taken over before the comparison, so that x values which have no effect don't produce a
      // log entry. A real change of type skips this and is logged with its points.
      for (int j = 0; j < PL_MAX_CURVE_POINTS; j++)
        model.curves[i].points[j].x = stored.curves[i].points[j].x;
    }
    checkItem(cstate, curveFields, never<CurveData>, model.curves[i], stored.curves[i], to);
    // The points past its count as well, which nothing reads.
    model.curves[i] = stored.curves[i];
  }
  for (int i = 0; i < PL_MAX_LOGICAL_SWITCHES; i++) {
    // An unused logical switch holds nothing, whatever is left in its record.
    if (model.logicalSwitches[i].isEmpty() && stored.logicalSwitches[i].isEmpty())
      model.logicalSwitches[i] = stored.logicalSwitches[i];
    if (same(model.logicalSwitches[i], stored.logicalSwitches[i]))
      continue;
    cstate.setComponent(LogicalSwitchData::tr("LSW"), 7);
    cstate.withComponentIndex(i);
    cstate.setSubComp(model.logicalSwitches[i].nameToString(i));
    const QList<const Field<LogicalSwitchData> *> lost = checkItem(
      cstate, logicalSwitchFields,
      [](const LogicalSwitchData & a, const LogicalSwitchData & b) {
        // Any change in function, operands or AND switch gives another condition, so the switch is
        // cleared as a whole. val3, delay and duration aren't tested and are taken as stored.
        return a.func != b.func || a.val1 != b.val1 || a.val2 != b.val2 || a.andsw != b.andsw;
      },
      model.logicalSwitches[i], stored.logicalSwitches[i], to);
    if (lost.isEmpty())
      continue;
    logInert(cstate, lost, model.logicalSwitches[i], original ? &original->logicalSwitches[i] : nullptr, namings,
             ConversionStoreCheck::tr("cannot be stored, logical switch cleared"));
    // Empty now while it was used before, so the dependents check that follows this store finds
    // the items that refer to it.
    model.logicalSwitches[i].clear();
  }
  checkFunctions(cstate, model.specialFunctions, stored.specialFunctions,
                 original ? original->specialFunctions : nullptr, namings);
  for (int i = 0; i < PL_MAX_MODULE_SLOTS; i++) {
    if (same(model.modules[i], stored.modules[i]))
      continue;
    cstate.setComponent(ModuleData::tr("RFM"), 9);
    cstate.withComponentIndex(i);
    // Slots past PL_MAX_MODULES aren't numbered modules; they are named by passing -1.
    cstate.setSubComp(ModuleData::slotToString(i < PL_MAX_MODULES ? i : -1, cstate.toType));
    // Turned off already: the radio's default protocol is taken as it stores it.
    const QList<const Field<ModuleData> *> lost = checkItem(
      cstate, moduleFields,
      [](const ModuleData & a, const ModuleData & b) { return a.protocol != PROTO_OFF && a.protocol != b.protocol; },
      model.modules[i], stored.modules[i], to);
    if (lost.isEmpty())
      continue;
    // Modules may have moved to another slot: named as they are.
    logInert(cstate, lost, model.modules[i], static_cast<const ModuleData *>(nullptr), namings,
             ConversionStoreCheck::tr("cannot be stored, module turned off"));
    // The order counts: the protocol is set last, so that it is OFF whatever clear() leaves there.
    // In the next pass the test on PROTO_OFF then accepts what the radio stores for this slot.
    model.modules[i].clear();
    model.modules[i].protocol = PROTO_OFF;
  }
  for (int i = 0; i < PL_MAX_GVARS; i++) {
    if (same(model.gvars[i], stored.gvars[i]))
      continue;
    cstate.setComponent(ConversionStoreCheck::tr("GVR"), 10);
    cstate.withComponentIndex(i);
    cstate.setSubComp(ConversionStoreCheck::tr("GV%1").arg(i + 1));
    // Global variables only ever take the stored values, as do the sensors below, so no result has
    // to be looked at.
    checkItem(cstate, gvarFields, never<GVarData>, model.gvars[i], stored.gvars[i], to);
  }
  for (int i = 0; i < PL_MAX_SENSORS; i++) {
    if (same(model.sensors[i], stored.sensors[i]))
      continue;
    cstate.setComponent(ConversionStoreCheck::tr("SNS"), 11);
    cstate.withComponentIndex(i);
    cstate.setSubComp(model.sensors[i].nameToString(i));
    checkItem(cstate, sensorFields, never<SensorData>, model.sensors[i], stored.sensors[i], to);
  }
  // True even when stored values were only taken over: the caller writes the model once more to
  // see whether it now reads back unchanged.
  return true;
}

// Whether the log has a row for the field of the item set up in the state.
bool hasRow(const State & cstate, const char * field)
{
  // The place set up in the state is compared with the rows already logged, by origin, component,
  // sub-component and field. All of them have to match, since a field name such as "name" occurs
  // in many items.
  const QVector<State::LogField> & place = cstate.logRecord.fields;
  for (const State::LogRecord & record : cstate.log) {
    const QVector<State::LogField> & row = record.fields;
    if (row[State::LOGF_ORIGIN].id == place[State::LOGF_ORIGIN].id &&
        row[State::LOGF_ORIGIN].text == place[State::LOGF_ORIGIN].text &&
        row[State::LOGF_COMP].text == place[State::LOGF_COMP].text &&
        row[State::LOGF_SUBCOMP].text == place[State::LOGF_SUBCOMP].text && row[State::LOGF_FIELD].text == field)
      return true;
  }
  return false;
}

bool checkSettings(State & cstate, GeneralSettings & settings, const Namings & namings, bool first,
                   QStringList * errors)
{
  QByteArray data;
  {
    ExportErrorsAccepted accepted;
    writeRadioSettingsToByteArray(settings, data, errors);
  }
  // Read into a fresh record, so that nothing of the converted settings can hide a value that was
  // lost in the store.
  GeneralSettings stored;
  if (!loadRadioSettingsFromByteArray(stored, data)) {
    cstate.setErr(ConversionStoreCheck::tr("The radio cannot read back the converted radio settings: %1")
                    .arg(lastByteArrayError()));
    // No change is reported, which ends the passes for the settings.
    return false;
  }
  const QList<const Field<GeneralSettings> *> differing = differingFields(settingsFields, settings, stored);
  bool changed = !differing.isEmpty();
  cstate.setComponent("SET", 0);
  // The conversion set some values to the target's (hardware types, switch names): the
  // old ones are the pilot's. On the first pass every value stored otherwise than the pilot
  // had it is a row, unless the conversion made one for it and it is stored as converted.
  const GeneralSettings * original = namings.from.settings;
  if (original) {
    // Two lists are needed: `differing` is what has to be copied, `changes` what has to be logged.
    // From the second pass on they are the same.
    QList<const Field<GeneralSettings> *> changes = differing;
    if (first) {
      // A copy, because differingFields() takes records that aren't const.
      GeneralSettings pilots = *original;
      changes.clear();
      for (const Field<GeneralSettings> * field : differingFields(settingsFields, pilots, stored)) {
        // Say the pilot had 1 and the conversion made it 2. Stored as 3, it is logged in any case.
        // Stored as 2, it is logged only if the conversion made no row for it, so that it shows up
        // once and not twice.
        if (differing.contains(field) || !hasRow(cstate.withComponentField(field->name), field->name))
          changes << field;
      }
    }
    // The old value is the pilot's and not the converted one, so a row reads from what was on the
    // source radio to what the target holds.
    logFields(cstate, changes, *original, namings.from, stored, namings.to, State::EVT_CVT,
              ConversionStoreCheck::tr("stored as"));
  }
  else
    logFields(cstate, differing, settings, stored, namings.to, State::EVT_CVT, ConversionStoreCheck::tr("stored as"));
  copyFields(differing, settings, stored);
  // Compared before checkFunctions(), which changes the converted functions and could hide that
  // they differed.
  for (int i = 0; i < PL_MAX_SPECIAL_FUNCTIONS; i++)
    changed = changed || !same(settings.globalFunctions[i], stored.globalFunctions[i]);
  checkFunctions(cstate, settings.globalFunctions, stored.globalFunctions,
                 original ? original->globalFunctions : nullptr, namings);
  return changed;
}

void logErrors(State & cstate, const QStringList & errors)
{
  // These errors belong to the settings or the model as a whole, so the component of the item
  // logged last is taken off first.
  cstate.setComponent(QString(), 0);
  for (const QString & error : errors)
    cstate.setErr(ConversionStoreCheck::tr("cannot be stored: %1").arg(error));
}

}  // namespace

void ConversionStoreCheck::run(RadioDataConversionState & cstate)
{
  Firmware * firmware = getCurrentFirmware();
  RadioData * radioData = cstate.toRD;
  // The store and the curve limits are those of the current firmware, so the check only makes
  // sense when that firmware is for the target board.
  if (!radioData || !firmware || firmware->getBoard() != cstate.toType)
    return;

  // A cleared item may store as the radio's default, and items that depend on it are made
  // inert in turn: read back until nothing moves.
  constexpr int passes = 6;
  // Cleared at the start of every pass, so only the errors of the last one are logged. An error
  // that goes away because an item was made inert isn't reported.
  QStringList errors;
  cstate.withModelIndex(-1);
  cstate.setOrigin(GeneralSettings::tr("Radio Settings"));
  // Settings are named without a model on either side. The target side points to the live
  // settings, so changes made by a pass show in the names of the next.
  const Namings settingsNamings{{cstate.fromType, cstate.fromGS(), nullptr},
                                {cstate.toType, &radioData->generalSettings, nullptr}};
  // The settings come before the models, so that the models' values are named against the settings
  // as the radio stores them.
  for (int pass = 0; pass < passes; pass++) {
    errors.clear();
    if (!checkSettings(cstate, radioData->generalSettings, settingsNamings, pass == 0, &errors))
      break;
  }
  logErrors(cstate, errors);

  for (int i = 0; i < radioData->models.size(); i++) {
    ModelData & model = radioData->models[i];
    if (model.isEmpty())
      continue;
    // Set before fromModel() is called below, which takes no index of its own and needs the state
    // to be on this model.
    cstate.withModelIndex(i);
    cstate.setOrigin(model.logOrigin(i));
    const Namings namings{{cstate.fromType, cstate.fromGS(), cstate.fromModel()},
                          {cstate.toType, &radioData->generalSettings, &model}};
    // Done once, ahead of the passes, so that the first store already has curves that fit the
    // pool.
    fitCurves(cstate, model, firmware);
    // A copy that the passes shorten along with the model; the state's own list stays as the
    // conversion left it. A model without an entry there starts with every line at its own place.
    LineOrigins origins = i < cstate.lineOrigins.size() ? cstate.lineOrigins[i] : LineOrigins();
    for (int pass = 0; pass < passes; pass++) {
      errors.clear();
      // Stored in variables so that both steps run in each pass. If L05 can't be stored,
      // checkModel() clears it and the dependents check turns off a mix on L05 in the same pass;
      // the next pass then stores both again.
      const bool changed = checkModel(cstate, model, origins, namings, &errors);
      const bool dependents = namings.from.model && ConversionDependents::run(cstate, model, *namings.from.model, origins);
      // Both have to be quiet: a change by the dependents check hasn't been stored yet, so it
      // needs another read-back. When the passes run out, the model stays as the last one left it.
      if (!changed && !dependents)
        break;
    }
    logErrors(cstate, errors);
  }
}
