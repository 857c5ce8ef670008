/*
 * Turns the settings of one model into short pieces of report text, many of them HTML with bold
 * labels. The print methods read the model, radio settings and firmware given to the constructor
 * and keep no results between calls, so their order does not matter. Larger ones such as
 * printModule() and printTimer() are put together from the smaller ones. CurveImage draws a curve,
 * and createCurveImage() registers the picture in a text document under a name that the HTML can
 * refer to. The free functions at the end wrap or recolour HTML text.
 */
#include "modelprinter.h"

#include "boards.h"
#include "eeprominterface.h"
#include "firmware.h"
#include "generalsettings.h"
#include "helpers.h"
#include "modeldata.h"

#include <QFile>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

// Names are free text, so angle brackets and ampersands in them must be escaped before they enter
// the report's HTML.
static QString esc(const QString& text)
{
  return text.toHtmlEscaped();
}

// Picks the text of a value from a table of words, "???" when out of range.
template <size_t N>
static QString tableText(const char* const (&texts)[N], unsigned value, bool translate = true)
{
  // N is deduced from the array, so adding a word to a table widens the accepted range by itself.
  // A negative number passed as value becomes a huge unsigned one and also ends up here.
  if (value >= N)
    return "???";
  // The tables are static and merely mark their words with QT_TR_NOOP; the translation is looked
  // up here, on each call, in the language then in use.
  return translate ? ModelPrinter::tr(texts[value]) : QString(texts[value]);
}

// Keeps the addresses of the settings and the model, not copies: both must outlive the printer,
// and later changes to them show up in what it prints.
ModelPrinter::ModelPrinter(Firmware* firmware, const GeneralSettings& generalSettings, const ModelData& model) :
  firmware(firmware),
  generalSettings(&generalSettings),
  model(&model)
{
}

ModelPrinter::~ModelPrinter() = default;

int ModelPrinter::capability(int cap) const
{
  // Without a firmware each capability reads as 0, which leaves out the parts that depend on one.
  return firmware ? firmware->getCapability((Capability)cap) : 0;
}

QString ModelPrinter::switchName(const RawSwitch& sw) const
{
  return esc(sw.toString(getCurrentBoard(), generalSettings, nullptr));
}

// ---------------------------------------------------------------- common helpers

QString ModelPrinter::printLabelValue(const QString& label, const QString& value, bool separator)
{
  // All three markers are filled in one pass, so a percent sign with a digit in a label or value
  // stays as it is. Neither text is escaped here, which lets callers pass HTML but obliges them to
  // escape names.
  return QString("<b>%1:</b> %2%3 ").arg(label, value, separator ? ";" : "");
}

// Brackets appear from two values on: "a" stays "a", while "a" and "b" become "(a, b)".
QString ModelPrinter::printLabelValues(const QString& label, const QStringList& values, bool separator)
{
  QString text = values.join(", ");
  if (values.size() > 1)
    text = "(" + text + ")";
  return printLabelValue(label, text, separator);
}

QString ModelPrinter::printBoolean(bool value, int style)
{
  switch (style) {
    case BOOL_TEXT_ENABLE:
      return value ? tr("Enable") : tr("Disable");
    case BOOL_TEXT_TRUE:
      return value ? tr("True") : tr("False");
    case BOOL_TEXT_YES:
      return value ? tr("Yes") : tr("No");
    case BOOL_TEXT_Y:
      return value ? tr("Y") : tr("N");
    case BOOL_TEXT_ON:
      return value ? tr("ON") : tr("OFF");
    default:
      return "???";
  }
}

// Formats seconds. 3725 gives "62:05" without flags and " 01:02:05" with TIME_VALUE_WITH_HOURS.
// 125 gives " 02:05" with that flag alone and " 00:02:05" when TIME_VALUE_FORCE_HOURS is added.
QString ModelPrinter::printTimeValue(int value, unsigned flags)
{
  QString result;
  // With an hours flag, a leading space takes the place of the minus sign, so positive and
  // negative times have the same length.
  if (value < 0)
    result = "-";
  else if (flags & (TIME_VALUE_WITH_HOURS | TIME_VALUE_FORCE_HOURS))
    result = " ";
  // Widened before qAbs() because the smallest int has no positive counterpart in 32 bits.
  qint64 v = qAbs((qint64)value);
  if (flags & TIME_VALUE_WITH_HOURS) {
    const qint64 hours = v / 3600;
    if (hours > 0 || (flags & TIME_VALUE_FORCE_HOURS)) {
      v -= hours * 3600;
      result += QString("%1:").arg(hours, 2, 10, QLatin1Char('0'));
    }
  }
  result += QString("%1:%2").arg(v / 60, 2, 10, QLatin1Char('0')).arg(v % 60, 2, 10, QLatin1Char('0'));
  return result;
}

QString ModelPrinter::printChannelName(int channel)
{
  QString name = RawSource(SRC_CHANNEL, channel).toString(model, generalSettings);
  const int length = capability(CAP_CHANNEL_NAME_LENGTH);
  // Pads short names to a common length so that they line up; leftJustified() does not cut longer
  // ones. printFailsafe() trims this padding off again.
  if (length)
    name = name.leftJustified(length + 5, ' ');
  return esc(name + " ");
}

QString ModelPrinter::flightModeName(int mode) const
{
  // The index is not checked here: mode must be a valid position in the model's flightModes.
  return model->flightModes[mode].nameToString(mode);
}

QString ModelPrinter::printFlightModeName(int mode)
{
  return esc(flightModeName(mode));
}

QString ModelPrinter::printFlightModeSwitch(const RawSwitch& sw)
{
  return switchName(sw);
}

// ---------------------------------------------------------------- setup

QString ModelPrinter::printEEpromSize()
{
  EEPROMInterface* eeprom = getCurrentEEpromInterface();
  const int size = eeprom ? eeprom->getSize(*model) : -1;
  // A board without an EEPROM layout, or one that keeps no size for its models (0), has no size to tell.
  if (size <= 0)
    return QString();
  return QString("%1 ").arg(size) + tr("bytes");
}

QString ModelPrinter::printSettingsOther()
{
  QStringList items;
  items << printLabelValue(tr("Extended Limits"), printBoolean(model->extendedLimits, BOOL_TEXT_YES));
  if (capability(CAP_CHECKLIST))
    items << printLabelValue(tr("Display Checklist"), printBoolean(model->displayChecklist, BOOL_TEXT_YES));
  // The model stores the opposite, noGlobalFunctions, hence the negation.
  if (capability(CAP_GLOBAL_FUNCTIONS))
    items << printLabelValue(tr("Global Functions"), printBoolean(!model->noGlobalFunctions, BOOL_TEXT_YES));
  return items.join(" ");
}

QString ModelPrinter::printSettingsTrim()
{
  QStringList items;
  items << printLabelValue(tr("Step"), printTrimIncrementMode());
  if (isArmBoard(firmware->getBoard()))
    items << printLabelValue(tr("Display"), printTrimsDisplayMode());
  items << printLabelValue(tr("Extended"), printBoolean(model->extendedTrims, BOOL_TEXT_YES));
  return items.join(" ");
}

QString ModelPrinter::printTrimIncrementMode()
{
  static const char* const texts[] = {QT_TR_NOOP("Exponential"), QT_TR_NOOP("Extra Fine"), QT_TR_NOOP("Fine"),
                                      QT_TR_NOOP("Medium"), QT_TR_NOOP("Coarse")};
  // trimInc counts from -2 to 2 and is shifted to a table index: -2 is "Exponential", 0 is "Fine"
  // and 2 is "Coarse". Other values give "Unknown".
  const int index = model->trimInc + 2;
  if (index < 0 || index > 4)
    return tr("Unknown");
  return tr(texts[index]);
}

QString ModelPrinter::printTrimsDisplayMode()
{
  static const char* const texts[] = {QT_TR_NOOP("Never"), QT_TR_NOOP("On Change"), QT_TR_NOOP("Always")};
  return tableText(texts, model->trimsDisplay);
}

QString ModelPrinter::printThrottle()
{
  QStringList items;
  items << printLabelValue(tr("Source"), printThrottleSource(model->thrTraceSrc));
  items << printLabelValue(tr("Trim idle only"), printBoolean(model->thrTrim, BOOL_TEXT_YES));
  // Stored as a disable flag, so it is negated to tell whether the warning is on.
  items << printLabelValue(tr("Warning"), printBoolean(!model->disableThrottleWarning, BOOL_TEXT_YES));
  items << printLabelValue(tr("Reversed"), printBoolean(model->throttleReversed, BOOL_TEXT_YES));
  return items.join(" ");
}

QString ModelPrinter::printThrottleSource(int source)
{
  const Board::Type board = firmware->getBoard();
  // The source number runs through three ranges: 0 is the throttle itself, then come pots and
  // sliders, then channels. With 4 sticks and 3 pots and sliders together, source 1 is analog
  // input 4, source 3 is input 6 and source 4 is the first channel, index 0.
  const int pots = Boards::getCapability(board, Board::BCAP_POTS) + Boards::getCapability(board, Board::BCAP_SLIDERS);
  if (source == 0)
    return "THR";
  if (source <= pots)
    return esc(firmware->getAnalogInputName(Boards::getCapability(board, Board::BCAP_STICKS) + source - 1));
  return esc(RawSource(SRC_CHANNEL, source - pots - 1).toString(model, generalSettings));
}

QString ModelPrinter::printCenterBeep()
{
  static const char* const sticks[] = {QT_TR_NOOP("Rudder"), QT_TR_NOOP("Elevator"), QT_TR_NOOP("Throttle"),
                                       QT_TR_NOOP("Aileron")};
  static const char* const taranisPots[] = {"S1", "S2", "S3", "LS", "RS"};
  static const char* const otherPots[] = {"P1", "P2", "P3"};
  const Board::Type board = firmware->getBoard();
  // One bit per control: bits 0 to 3 are the sticks in table order and the pots start at bit 4. A
  // value of 0x11 prints "Rudder S1" on a Taranis board and "Rudder P1" on the boards that use the
  // other table.
  const unsigned bits = model->beepANACenter;
  QStringList names;
  for (int i = 0; i < 4; i++) {
    if (bits & (1u << i))
      names << tr(sticks[i]);
  }
  // Horus boards list just their sticks, as neither pot table applies to them.
  if (!isHorusBoard(board)) {
    const bool taranis = isTaranisBoard(board);
    const int count = taranis ? 5 : 3;
    for (int i = 0; i < count; i++) {
      if (bits & (1u << (4 + i)))
        names << QString(taranis ? taranisPots[i] : otherPots[i]);
    }
  }
  return names.isEmpty() ? tr("None") : names.join(" ");
}

namespace {

// A 9X switch at start-up: the three-position switch by its position (ID0 .. ID2), the
// others by name when on and inverted when off.
QString nineXSwitchWarning(Board::Type board, int n, uint64_t states)
{
  // The lowest two bits hold the position and select switch 4, 5 or 6: a value of 2 gives 6. The
  // remainder folds the fourth possible value, 3, back to position 0.
  if (n == 0)
    return RawSwitch(SW_PHYSICAL, 4 + int(states & 0x03) % 3).toString(board);
  const QString name = Boards::getSwitchInfo(board, unsigned(n)).name;
  // Switch n is known here by name, while RawSwitch needs a number, so the positions are searched
  // for the one whose text matches. Its state is in bit n + 1, because the first switch takes up
  // two bits: n = 1 reads bit 2. A negative number stands for the inverted switch.
  for (int i = 1; i <= Boards::getCapability(board, Board::BCAP_SWITCH_POSITIONS); i++) {
    const RawSwitch swtch(SW_PHYSICAL, i);
    if (swtch.toString(board) == name)
      return ((states >> (n + 1)) & 0x01) ? swtch.toString(board) : RawSwitch(SW_PHYSICAL, -i).toString(board);
  }
  // No position carries this name, so it is printed without a state.
  return name;
}

}  // namespace

QString ModelPrinter::printSwitchWarnings()
{
  const Board::Type board = firmware->getBoard();
  const int switches = Boards::getCapability(board, Board::BCAP_SWITCHES);
  const uint64_t states = model->switchWarningStates;
  QStringList entries;
  for (int n = 0; n < switches && n < PL_MAX_SWITCHES; n++) {
    const Board::SwitchType config = generalSettings->switchType[n];
    // Switches that are not fitted and spring-back toggles have no start-up position to list.
    if (config == Board::SWITCH_CONFIG_NONE || config == Board::SWITCH_CONFIG_2POS_TOGGLE)
      continue;
    // A set bit means that the switch is left out of the warnings, despite the name of the field.
    if (model->switchWarningEnable & (1u << n))
      continue;
    if (isTaranisOrHorusBoard(board)) {
      // Each switch has two bits for its position and three consecutive numbers in RawSwitch,
      // which start at 1. For n = 2 the position is in bits 4 and 5, and position 1 gives 3 * 2 +
      // 1 + 1 = 8.
      const int position = (states >> (2 * n)) & 0x03;
      entries << esc(RawSwitch(SW_PHYSICAL, 3 * n + position + 1).toString(board, generalSettings, model));
    }
    else {
      entries << esc(nineXSwitchWarning(board, n, states));
    }
  }
  return entries.isEmpty() ? tr("None") : entries.join(" ");
}

QString ModelPrinter::printPotWarnings()
{
  QStringList items;
  // With the mode at 0 no pots are listed, but the mode label below is still printed.
  if (model->potsWarningMode) {
    const Board::Type board = firmware->getBoard();
    const int count = Boards::getCapability(board, Board::BCAP_POTS) + Boards::getCapability(board, Board::BCAP_SLIDERS);
    for (int i = 0; i < count && i < PL_MAX_POTS_AND_SLIDERS; i++) {
      // The first four analog sources are the sticks, so pot or slider i is source i + 4. isPot()
      // and isSlider() supply the index within their own group, which is what the availability
      // checks expect.
      const RawSource source(SRC_ANALOG, i + 4);
      int index = 0;
      bool available = false;
      if (source.isPot(&index, board))
        available = generalSettings->isPotAvailable(index);
      else if (source.isSlider(&index, board))
        available = generalSettings->isSliderAvailable(index);
      // An entry that is false is the one listed, the same inverted sense as the switch mask in
      // printSwitchWarnings().
      if (available && !model->potsWarningEnabled[i])
        items << esc(source.toString(model, generalSettings));
    }
  }
  items << printLabelValue(tr("Mode"), printPotsWarningMode());
  return items.join(" ");
}

QString ModelPrinter::printPotsWarningMode()
{
  static const char* const texts[] = {QT_TR_NOOP("OFF"), QT_TR_NOOP("Manual"), QT_TR_NOOP("Auto")};
  return tableText(texts, model->potsWarningMode);
}

// ---------------------------------------------------------------- timers

QString ModelPrinter::printTimer(int index)
{
  return printTimer(model->timers[index]);
}

QString ModelPrinter::printTimer(const TimerData& timer)
{
  QStringList items;
  const QString name = QString::fromLatin1(timer.name);
  // A name is shown when the firmware supports timer names and this timer has one;
  // printTimerName() applies the same test.
  if (capability(CAP_TIMER_NAME_LENGTH) && !name.isEmpty())
    items << tr("Name") + QString("(%1)").arg(esc(name));
  // Hours are forced so that timers share one layout: 300 seconds gives " 00:05:00".
  items << printTimeValue(timer.val, TIME_VALUE_WITH_HOURS | TIME_VALUE_FORCE_HOURS);
  items << esc(timer.mode.toString(Board::BOARD_TYPE_UNKNOWN, nullptr, nullptr));
  if (timer.countdownBeep)
    items << tr("Countdown") + QString("(%1)").arg(printTimerCountdownBeep(timer.countdownBeep));
  if (timer.minuteBeep)
    items << tr("Minute call");
  if (timer.persistent)
    items << tr("Persistent") + QString("(%1)").arg(printTimerPersistent(timer.persistent));
  return items.join(", ");
}

QString ModelPrinter::printTimerName(int index)
{
  // Timers are numbered from 1 for the reader: index 0 with the name "Fly" gives "Tmr1:Fly".
  QString result = tr("Tmr") + QString::number(index + 1);
  const QString name = QString::fromLatin1(model->timers[index].name);
  if (capability(CAP_TIMER_NAME_LENGTH) && !name.isEmpty())
    result += ":" + esc(name);
  return result;
}

QString ModelPrinter::printTimerTimeValue(unsigned value)
{
  return printTimeValue(value, TIME_VALUE_WITH_HOURS | TIME_VALUE_FORCE_HOURS);
}

QString ModelPrinter::printTimerMinuteBeep(bool value)
{
  return printBoolean(value, BOOL_TEXT_YES);
}

QString ModelPrinter::printTimerCountdownBeep(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("Silent"), QT_TR_NOOP("Beeps"), QT_TR_NOOP("Voice"),
                                      QT_TR_NOOP("Haptic")};
  return tableText(texts, value);
}

QString ModelPrinter::printTimerPersistent(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("OFF"), QT_TR_NOOP("Flight"), QT_TR_NOOP("Manual reset")};
  return tableText(texts, value);
}

QString ModelPrinter::printTimerMode(int index)
{
  return esc(model->timers[index].mode.toString(getCurrentBoard(), nullptr, nullptr));
}

// ---------------------------------------------------------------- modules

QString ModelPrinter::printModule(int index)
{
  // A negative index asks for the trainer port, whose settings are kept in the third module entry.
  const ModuleData& module = model->modules[index < 0 ? 2 : index];
  // channelsStart counts from 0 while the report counts from 1: start 8 with 8 channels gives
  // "9-16".
  const QString channels = QString("%1-%2").arg(module.channelsStart + 1).arg(module.channelsStart + (unsigned)module.channelsCount);
  QStringList items;
  if (index < 0) {
    items << printLabelValue(tr("Mode"), printTrainerMode());
    // The channel and PPM details are printed for the slave jack mode, and on Taranis and Horus
    // boards alone; otherwise the mode stands by itself.
    if (isTaranisOrHorusBoard(firmware->getBoard()) && model->trainerMode == TRAINER_MODE_SLAVE_JACK) {
      items << printLabelValue(tr("Channels"), channels);
      items << printLabelValue(tr("Frame length"), QString("%1ms").arg(printPPMFrameLength(module.ppmFrameLength)));
      items << printLabelValue(tr("PPM delay"), QString("%1us").arg(module.ppmDelay));
      items << printLabelValue(tr("Polarity"), module.polarityToString());
    }
    return items.join(" ");
  }

  items << printLabelValue(tr("Protocol"), ModuleData::protocolToString(module.protocol));
  // The remaining fields mean nothing for a module that is off.
  if (module.protocol == PROTO_OFF)
    return items.join(" ");
  items << printLabelValue(tr("Channels"), channels);
  // PPM and SBUS share frame length and polarity; the pulse delay belongs to PPM. The remaining
  // protocols take the other branch, with a receiver number except for D8 and Crossfire.
  if (module.protocol == PROTO_PPM || module.protocol == PROTO_SBUS) {
    items << printLabelValue(tr("Frame length"), QString("%1ms").arg(printPPMFrameLength(module.ppmFrameLength)));
    items << printLabelValue(tr("Polarity"), module.polarityToString());
    if (module.protocol == PROTO_PPM)
      items << printLabelValue(tr("Delay"), QString("%1us").arg(module.ppmDelay));
  }
  else {
    if (module.protocol != PROTO_XJT_D8 && module.protocol != PROTO_CROSSFIRE)
      items << printLabelValue(tr("Receiver"), QString::number(module.receiverNumber));
    if (module.protocol == PROTO_MULTIMODULE) {
      items << printLabelValue(tr("Radio protocol"), esc(module.rfProtocolToString()));
      items << printLabelValue(tr("Subtype"), esc(module.subTypeToString()));
      items << printLabelValue(tr("Option value"), QString::number(module.multiOptionValue));
    }
    if (module.protocol == PROTO_R9M) {
      items << printLabelValue(tr("Sub Type"), esc(module.subTypeToString()));
      items << printLabelValue(tr("RF Output Power"), esc(module.powerValueToString(firmware)));
      items << printLabelValue(tr("Telemetry"), printBoolean(module.pxxRadioFlag3, BOOL_TEXT_ENABLE));
    }
  }
  QString result = items.join(" ");
  // The failsafe settings go on a line of their own, for D16 and R9M modules on firmware with
  // failsafe channels. The trainer port has returned before this point, so the index passed on is
  // not negative.
  if ((module.protocol == PROTO_XJT_D16 || module.protocol == PROTO_R9M) && capability(CAP_FAILSAFE_CHANNELS))
    result += "<br/>" + printFailsafe(index);
  return result;
}

QString ModelPrinter::printModuleType(int index)
{
  return ModuleData::indexToString(index, firmware);
}

QString ModelPrinter::printTrainerMode()
{
  static const char* const texts[] = {QT_TR_NOOP("Master/Jack"), QT_TR_NOOP("Slave/Jack"),
                                      QT_TR_NOOP("Master/SBUS Module"), QT_TR_NOOP("Master/CPPM Module"),
                                      QT_TR_NOOP("Master/SBUS in battery compartment")};
  return tableText(texts, model->trainerMode);
}

QString ModelPrinter::printPPMFrameLength(int value)
{
  // The stored value counts half milliseconds from 22.5: 0 gives "22.5", 5 gives (25 + 225) / 10 =
  // "25" and -5 gives "20".
  return QString::number((value * 5.0 + 225.0) / 10.0, 'g', 6);
}

QString ModelPrinter::printPxxPower(int index)
{
  static const char* const texts[] = {"10mW", "100mW", "500mW", "3W"};
  if (index < 0)
    return "???";
  // Power figures read the same in each language, so they skip the translation.
  return tableText(texts, index, false);
}

QString ModelPrinter::printFailsafe(int index)
{
  const ModuleData& module = model->modules[index];
  QStringList items;
  items << printLabelValue(tr("Failsafe Mode"), printFailsafeMode(module.failsafeMode));
  if (module.failsafeMode == FAILSAFE_MODE_CUSTOM) {
    // failsafeChannels is indexed by the absolute channel number, not by the offset within the
    // module. The second loop condition keeps a range that runs past the table from reading beyond
    // its end.
    const int last = (int)module.channelsStart + module.channelsCount;
    for (int c = module.channelsStart; c < last && c < PL_MAX_FAILSAFE_CHANNELS; c++)
      items << printLabelValue(printChannelName(c).trimmed(), printFailsafeValue(module.failsafeChannels[c]));
  }
  return items.join(" ");
}

QString ModelPrinter::printFailsafeValue(int value)
{
  // Hold and no pulse are special values in the same field as positions, so they must be
  // recognised before the conversion to a percentage.
  if (value == FAILSAFE_VALUE_HOLD)
    return tr("Hold");
  if (value == FAILSAFE_VALUE_NO_PULSE)
    return tr("No Pulse");
  // divRoundClosest in 64 bits: a stray stored value must not overflow.
  const qint64 n = (qint64)value * 1000;
  // Half the divisor is added away from zero because integer division cuts towards zero. A value
  // of 512 gives 512512 / 1024 = 500 tenths, "50%", and -100 gives -100512 / 1024 = -98 tenths,
  // "-9.8%".
  const qint64 tenths = n >= 0 ? (n + 512) / 1024 : (n - 512) / 1024;
  return QString::number(tenths / 10.0, 'g', 6) + "%";
}

QString ModelPrinter::printFailsafeMode(unsigned mode)
{
  static const char* const texts[] = {QT_TR_NOOP("Not set"), QT_TR_NOOP("Hold"), QT_TR_NOOP("Custom"),
                                      QT_TR_NOOP("No pulses"), QT_TR_NOOP("Receiver")};
  return tableText(texts, mode);
}

// ---------------------------------------------------------------- helicopter

QString ModelPrinter::printHeliSwashType()
{
  static const char* const texts[] = {QT_TR_NOOP("Off"), QT_TR_NOOP("120"), QT_TR_NOOP("120X"), QT_TR_NOOP("140"),
                                      QT_TR_NOOP("90")};
  return tableText(texts, model->swashRing.type);
}

// ---------------------------------------------------------------- flight modes

QString ModelPrinter::printTrim(int mode, int trim)
{
  const FlightModeData& fm = model->flightModes[mode];
  // The order of the tests matters: a trim that is off is reported first, whatever its reference
  // says, and a trim that refers to its own mode shows its plain value.
  if (fm.trimMode[trim] == -1)
    return tr("OFF");
  if (fm.trimRef[trim] == mode)
    return QString::number(fm.trim[trim]);
  // Mode 0 uses the other flight mode's trim unchanged, so the reference alone is printed; the
  // cases below add this mode's own offset.
  if (fm.trimMode[trim] == 0)
    return QString("FM%1").arg(fm.trimRef[trim]);
  // A negative number brings its own sign, as in "FM1-5"; the last case has to write the plus, as
  // in "FM1+5".
  if (fm.trim[trim] < 0)
    return QString("FM%1%2").arg(fm.trimRef[trim]).arg(fm.trim[trim]);
  return QString("FM%1+%2").arg(fm.trimRef[trim]).arg(fm.trim[trim]);
}

static QString linkedModeText(int value, int mode)
{
  // Values from 1025 up name another flight mode, and the numbering skips the mode itself, which
  // cannot link to itself. In mode 2, 1025 is FM0, 1026 is FM1 and 1027 is FM3.
  const int k = value - 1025;
  return QString("FM%1").arg(k < mode ? k : k + 1);
}

QString ModelPrinter::printGlobalVar(int mode, int gvar)
{
  const int value = model->flightModes[mode].gvars[gvar];
  // Up to 1024 the field is a value of its own; above that it is a link to another flight mode.
  if (value > 1024)
    return linkedModeText(value, mode);
  // The multiplier scales the stored integer to the variable's precision: 15 with a multiplier of
  // 0.1 prints "1.5". Six significant digits hide the float rounding.
  return QString::number((float)value * model->gvars[gvar].multiplierGet(), 'g', 6);
}

QString ModelPrinter::printRotaryEncoder(int mode, int encoder)
{
  // Same encoding as the global variables, but a plain value is printed without scaling.
  const int value = model->flightModes[mode].rotaryEncoders[encoder];
  if (value > 1024)
    return linkedModeText(value, mode);
  return QString::number(value);
}

// ---------------------------------------------------------------- global variables

QString ModelPrinter::printGlobalVarName(int gvar)
{
  return esc(QString::fromLatin1(model->gvars[gvar].name));
}

QString ModelPrinter::printGlobalVarUnit(int gvar)
{
  return esc(model->gvars[gvar].unitToString());
}

QString ModelPrinter::printGlobalVarPrec(int gvar)
{
  return esc(model->gvars[gvar].precToString());
}

QString ModelPrinter::printGlobalVarMin(int gvar)
{
  return QString::number(model->gvars[gvar].getMinPrec(), 'g', 6);
}

QString ModelPrinter::printGlobalVarMax(int gvar)
{
  return QString::number(model->gvars[gvar].getMaxPrec(), 'g', 6);
}

QString ModelPrinter::printGlobalVarPopup(int gvar)
{
  return printBoolean(model->gvars[gvar].popup, BOOL_TEXT_Y);
}

// ---------------------------------------------------------------- curves

CurveImage::CurveImage() : size(200), image(size + 1, size + 1, QImage::Format_RGB32), painter(&image)
{
  // The image is one pixel larger than size, 201 by 201, so that the frame and lines at coordinate
  // 200 still fall inside it. The image needs size and the painter needs the image, so the class
  // must declare them in that order.
  painter.setBrush(QBrush(QColor("#FFFFFF")));
  painter.setPen(QPen(QColor(0, 0, 0, 255), 1));
  painter.drawRect(0, 0, size, size);
  painter.setPen(QColor(0, 0, 0, 255));
  painter.drawLine(0, size / 2, size, size / 2);
  painter.drawLine(size / 2, 0, size / 2, size);
  // Puts 21 marks on each axis, 10 pixels apart, which is a tenth of the way from the centre to
  // the edge.
  for (int i = 0; i <= 20; i++) {
    const int t = size * i / 20;
    painter.drawLine(size / 2 - 5, t, size / 2 + 5, t);
    painter.drawLine(t, size / 2 - 5, t, size / 2 + 5);
  }
}

CurveImage::~CurveImage()
{
  // Painting has to end while the image still exists.
  painter.end();
}

void CurveImage::drawCurve(const CurveData& curve, const QColor& color)
{
  painter.setPen(QPen(QBrush(color), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  const int s = size;
  // A stored count larger than the point array must not lead to reads past its end; printCurve()
  // applies the same limit.
  const int count = qMin(curve.count, (int)PL_MAX_CURVE_POINTS);
  auto x = [&](int i) {
    // Custom points have their own x from -100 to 100: -50 lands on 100 - 50 = pixel 50. Standard
    // points are spread evenly, so 5 of them fall on 0, 50, 100, 150 and 200. With fewer than two
    // points the loop below never runs, so count - 1 is not zero here.
    return curve.type == CurveData::CURVE_TYPE_CUSTOM ? s / 2 + s * curve.points[i].x / 200 : s * i / (count - 1);
  };
  // Image rows grow downwards, so y is subtracted: 100 is drawn at row 0 and -100 at row 200.
  auto y = [&](int i) { return s / 2 - (s * curve.points[i].y / 200); };
  for (int i = 1; i < count; i++)
    painter.drawLine(x(i - 1), y(i - 1), x(i), y(i));
}

QString ModelPrinter::printCurveName(int n)
{
  return model->curves[n].nameToString(n).toHtmlEscaped();
}

QString ModelPrinter::printCurve(int n)
{
  const CurveData& curve = model->curves[n];
  const bool custom = curve.type == CurveData::CURVE_TYPE_CUSTOM;
  QStringList points;
  const int count = qMin(curve.count, (int)PL_MAX_CURVE_POINTS);
  for (int i = 0; i < count; i++) {
    if (custom)
      points << QString("(%1, %2)").arg(curve.points[i].x).arg(curve.points[i].y);
    else
      points << QString::number(curve.points[i].y);
  }
  // Custom curves list pairs and standard ones just y, for example "Standard, [-100, 0, 100]",
  // because their x follows from the position in the list.
  return (custom ? tr("Custom") : tr("Standard")) + ", [" + points.join(", ") + "]";
}

QString ModelPrinter::createCurveImage(int n, QTextDocument* document)
{
  QString name;
  {
    CurveImage image;
    // The mask keeps the colour index between 0 and 31, so curve 32 would take the first colour
    // again.
    image.drawCurve(model->curves[n], colors[n & 31]);
    // The printer's address is part of the name, so that several printers alive at once can add
    // the same curve number to one document without replacing each other's pictures.
    name = QString("mydata://curve-%1-%2.png").arg((quintptr)this).arg(n);
    if (document)
      document->addResource(QTextDocument::ImageResource, QUrl(name, QUrl::TolerantMode), QVariant(image.get()));
  }
  // The name is returned even without a document, but then no picture is registered under it.
  return name;
}

// ---------------------------------------------------------------- file-level helpers

QString formatTitle(const QString& text)
{
  return "<b>" + text + "</b>&nbsp;";
}

QString addFont(const QString& text, const QString& color, const QString& size, const QString& face)
{
  // Size and colour are written without quotes, so their values must not contain spaces; the face
  // is quoted and may. Empty arguments leave their attribute out.
  const QString s = size.isEmpty() ? QString() : "size=" + size;
  const QString f = face.isEmpty() ? QString() : "face='" + face + "'";
  const QString c = color.isEmpty() ? QString() : "color=" + color;
  return "<font " + s + " " + f + " " + c + ">" + text + "</font>";
}

QString changeColor(const QString& html, const QString& newColor, const QString& oldColor)
{
  QString result = html;
  // Matches the unquoted form that addFont() writes; colours in quotes, as the table cell helpers
  // write them, are not matched by a bare colour name.
  return result.replace("color=" + oldColor, "color=" + newColor, Qt::CaseSensitive);
}

void debugHtml(const QString& text)
{
  // A relative name, so the file lands in the current working directory and replaces an earlier
  // one. If it cannot be opened, nothing is written and the caller is not told.
  QFile file("foo.html");
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    file.write(text.toUtf8());
}
