// Line texts of the model printer: input, mix and output lines, logical
// switches and special functions.
#include "modelprinter.h"

#include "firmware.h"
#include "generalsettings.h"
#include "helpers.h"
#include "modeldata.h"

#include <cstdlib>

// Escape each data-derived string exactly once, and before any markup is wrapped around it. A
// second pass would escape the ampersands of the first and show entity codes to the reader.
static QString esc(const QString& text)
{
  return text.toHtmlEscaped();
}

// Firmware with an input layer names the index as an input; without one, the same index denotes an
// analog source directly.
QString ModelPrinter::printInputName(int input)
{
  const RawSourceType type = capability(CAP_INPUTS) ? SRC_INPUT : SRC_ANALOG;
  return esc(RawSource(type, input).toString(model, generalSettings));
}

// The index must be valid for the model's inputLines; it counts lines, not inputs.
QString ModelPrinter::printInputLine(int index)
{
  return printInputLine(model->inputLines[index]);
}

// Builds the line from left to right and adds a part only when it is set, apart from the side
// marker and the weight, which are present on each line. Parts are joined by plain spaces so that
// the browser or text document can wrap them.
QString ModelPrinter::printInputLine(const ExpoData& line)
{
  QString text = "&nbsp;";
  // Each marker is three characters wide, the default being three non-breaking spaces, so the
  // parts that follow line up across lines in a fixed-width font.
  switch (line.mode) {
    case 1:
      text += "&lt;-&nbsp;";
      break;
    case 2:
      text += "-&gt;&nbsp;";
      break;
    default:
      text += "&nbsp;&nbsp;&nbsp;";
      break;
  }
  // Without inputs the line has no source or trim choice of its own to show, so both parts depend
  // on this flag.
  const bool hasInputs = capability(CAP_INPUTS) != 0;
  if (hasInputs)
    text += esc(line.srcRaw.toString(model, generalSettings));
  text += " " + esc(tr("Weight")) + esc(QString("(%1)").arg(Helpers::getAdjustmentString(line.weight, model, true)));
  if (line.curve.value)
    text += " " + esc(line.curve.toString(model, true));
  // printFlightModes() returns plain text, which is why it is escaped here.
  const QString modes = printFlightModes(line.flightModes);
  if (!modes.isEmpty())
    text += " " + esc(modes);
  if (line.swtch.type != SW_NONE)
    text += " " + esc(tr("Switch")) + esc(QString("(%1)").arg(line.swtch.toString(getCurrentBoard(), generalSettings, nullptr)));
  if (hasInputs) {
    // The sign carries the meaning: positive means no trim, 0 is the default and prints nothing,
    // and a negative value names a trim. -1 gives trim index 0 and -2 gives index 1.
    if (line.carryTrim > 0)
      text += " " + esc(tr("NoTrim"));
    else if (line.carryTrim < 0)
      text += " " + esc(RawSource(SRC_TRIM, -1 - line.carryTrim).toString(model, generalSettings));
  }
  if (line.offset)
    text += " " + esc(tr("Offset(%1)").arg(Helpers::getAdjustmentString(line.offset, model, false)));
  const QString name = QString::fromLatin1(line.name);
  // The name is shown only if the firmware has room for line names, even when the model data holds
  // one.
  if (capability(CAP_INPUT_LINE_NAME_LENGTH) && !name.isEmpty())
    text += esc(QString(" [%1]").arg(name));
  return text;
}

// Same scheme as printInputLine(), with the way the line combines with the ones before it in
// front. Callers that pass showMultiplex as false get blanks there instead.
QString ModelPrinter::printMixerLine(const MixData& line, bool showMultiplex, int highlightedChannel)
{
  QString text = "&nbsp;";
  if (showMultiplex) {
    switch (line.mltpx) {
      case MLTPX_MUL:
        text += "*=";
        break;
      case MLTPX_REP:
        text += ":=";
        break;
      // Adding is the fallback, so a value other than multiply or replace also prints as an
      // addition.
      default:
        text += "+=";
        break;
    }
  }
  else {
    text += "&nbsp;&nbsp;";
  }

  // The name is escaped before the bold tags go around it; the other way round the tags themselves
  // would be printed. Source indexes count from 0 and highlightedChannel from 1, so channel 3
  // matches index 2.
  QString source = esc(line.srcRaw.toString(model, generalSettings));
  if (line.srcRaw.type == SRC_CHANNEL && line.srcRaw.index + 1 == highlightedChannel)
    source = "<b>" + source + "</b>";
  text += "&nbsp;" + source;

  // With the operator hidden, nothing else would tell a multiplying line from an adding one, so
  // this mark takes the place of the weight.
  if (line.mltpx == MLTPX_MUL && !showMultiplex)
    text += " " + esc(tr("MULT!"));
  else
    text += " " + tr("Weight") + esc(QString("(%1)").arg(Helpers::getAdjustmentString(line.weight, model, true)));

  const QString modes = printFlightModes(line.flightModes);
  if (!modes.isEmpty())
    text += " " + esc(modes);
  if (line.swtch.type != SW_NONE)
    text += " " + tr("Switch") + esc(QString("(%1)").arg(line.swtch.toString(getCurrentBoard(), generalSettings, nullptr)));
  if (line.carryTrim > 0)
    text += " " + esc(tr("NoTrim"));
  else if (line.carryTrim < 0)
    text += " " + esc(RawSource(SRC_TRIM, -1 - line.carryTrim).toString(model, generalSettings));
  if (capability(CAP_MIX_NO_DR_EXPO) && line.noExpo)
    text += " " + esc(tr("No DR/Expo"));
  if (line.sOffset)
    text += " " + tr("Offset") + esc(QString("(%1)").arg(Helpers::getAdjustmentString(line.sOffset, model, false)));
  if (line.curve.value)
    text += " " + esc(line.curve.toString(model, true));

  // Number of stored steps per displayed unit. A firmware that reports 0 gets 1, which prints the
  // stored value as it is and avoids a division by zero.
  int scale = capability(CAP_SLOW_SCALE);
  if (scale == 0)
    scale = 1;
  // The cast keeps the fraction: with a scale of 10, a stored 15 prints as 1.5 and a stored 20 as
  // 2.
  auto seconds = [scale](unsigned value) { return QString::number((double)value / scale, 'g', 6); };
  // One nonzero side is enough to print both, so an up delay of 0 and a down delay of 15 at scale
  // 10 give (u0:d1.5).
  if (line.delayUp || line.delayDown)
    text += " " + tr("Delay") + esc(QString("(u%1:d%2)").arg(seconds(line.delayUp), seconds(line.delayDown)));
  if (line.speedUp || line.speedDown)
    text += " " + tr("Slow") + esc(QString("(u%1:d%2)").arg(seconds(line.speedUp), seconds(line.speedDown)));
  if (line.mixWarn)
    text += " " + tr("Warn") + esc(QString("(%1)").arg(line.mixWarn));
  const QString name = QString::fromLatin1(line.name);
  if (capability(CAP_MIX_NAME_LENGTH) && !name.isEmpty())
    text += esc(QString(" [%1]").arg(name));
  return text;
}

// A set bit in the mask disables the line in that flight mode, so the names listed are those of
// the clear bits. With three modes, mask 2 lists modes 0 and 2, and mask 6 lists only mode 0. The
// result is empty when there is nothing to restrict, and it is plain text that the line printers
// escape as a whole.
QString ModelPrinter::printFlightModes(unsigned mask)
{
  const int count = qMin(capability(CAP_FLIGHT_MODES), (int)PL_MAX_FLIGHT_MODES);
  if (count <= 0 || mask == 0)
    return QString();
  // Covers only the modes that the firmware has, so stray higher bits can't hide the case where
  // all of them are disabled. Three modes give 7, and mask 15 then still counts as all disabled.
  const unsigned all = (1u << count) - 1;
  if ((mask & all) == all)
    return tr("Disabled in all flight modes");
  QStringList names;
  for (int i = 0; i < count; i++) {
    if (!(mask & (1u << i)))
      names << flightModeName(i);
  }
  return (names.size() > 1 ? tr("Flight modes") : tr("Flight mode")) + QString("(%1)").arg(names.join(", "));
}

// Reads the mask as printFlightModes() does, but for a cell of its own: it states "All" or "None"
// instead of leaving the text empty, and it returns names already escaped, so the result must not
// be escaped again.
QString ModelPrinter::printInputFlightModes(unsigned mask)
{
  const int count = qMin(capability(CAP_FLIGHT_MODES), (int)PL_MAX_FLIGHT_MODES);
  if (count <= 0 || mask == 0)
    return tr("All");
  const unsigned all = (1u << count) - 1;
  if ((mask & all) == all)
    return tr("None");
  QStringList names;
  for (int i = 0; i < count; i++) {
    if (!(mask & (1u << i)))
      names << esc(flightModeName(i));
  }
  return names.join(" ");
}

// One number holds either a value or a global variable. Up to GVAR_CODE_BASE in magnitude it is a
// percentage in tenths, so 0 prints as +0.0% and -255 as -25.5%. Beyond that it refers to a
// variable, and a negative sign means its negated value.
QString ModelPrinter::printOutputValueGVar(int value)
{
  // Widened first because the magnitude of the lowest int doesn't fit in an int.
  const qint64 magnitude = qAbs((qint64)value);
  if (magnitude <= GVAR_CODE_BASE)
    return QString(value >= 0 ? "+" : "") + QString::number(value / 10.0, 'f', 1) + "%";
  // GVAR_CODE_BASE + 1 is the first variable, index 0; the base itself still counts as a number.
  const int index = (int)(magnitude - GVAR_CODE_BASE - 1);
  const QString name = esc(RawSource(SRC_GVAR, index).toString(model));
  return value < 0 ? "-" + name : name;
}

QString ModelPrinter::printOutputMin(int n)
{
  return printOutputValueGVar(model->outputs[n].min);
}

QString ModelPrinter::printOutputMax(int n)
{
  return printOutputValueGVar(model->outputs[n].max);
}

QString ModelPrinter::printOutputOffset(int n)
{
  return printOutputValueGVar(model->outputs[n].offset);
}

QString ModelPrinter::printOutputRevert(int n)
{
  return model->outputs[n].revertToString();
}

// The centre is stored as a difference from 1500, so 0 prints as 1500 and -20 as 1480.
QString ModelPrinter::printOutputPpmCenter(int n)
{
  return QString::number(model->outputs[n].ppmCenter + 1500);
}

// Only the curve number of the output is used; the reference is rebuilt with the plain curve type
// for printing.
QString ModelPrinter::printOutputCurve(int n)
{
  return esc(CurveReference(CurveReference::CURVE_REFTYPE_CURVE, model->outputs[n].curve.value).toString(model, false));
}

QString ModelPrinter::printOutputSymetrical(int n)
{
  return printBoolean(model->outputs[n].symetrical, BOOL_TEXT_Y);
}

// A logical-switch operand naming a source: its name, or "0" for none.
static QString sourceOperand(int value, const ModelData* model, const GeneralSettings* settings)
{
  return value ? RawSource(value).toString(model, settings).toHtmlEscaped() : QString("0");
}

// Writes the switch as an expression whose shape depends on the function family, since the family
// decides whether val1 and val2 are sources, switches, times or numbers. An empty switch gives an
// empty string.
QString ModelPrinter::printLogicalSwitchLine(int n)
{
  const LogicalSwitchData& ls = model->logicalSwitches[n];
  if (ls.isEmpty())
    return QString();
  auto sw = [this](int value) { return switchName(RawSwitch(value)); };
  auto number = [](double value) { return QString::number(value, 'g', 6); };

  QString text;
  // Opens the bracket that the second andsw test below closes; the two conditions must stay the
  // same.
  if (ls.andsw)
    text += "( ";
  switch (ls.getFunctionFamily()) {
    case LSW_FAMILY_VALUE: {
      // Spaces are removed to keep the operand compact, and this happens on the raw name before it
      // is escaped. The bars and the d() around it are added afterwards.
      QString operand = ls.val1 ? RawSource(ls.val1).toString(model, generalSettings).remove(' ').toHtmlEscaped()
                                : QString("0");
      switch (ls.func) {
        case LSW_FUNC_ABS_A_GT_X:
        case LSW_FUNC_ABS_A_LT_X:
          operand = "|" + operand + "|";
          break;
        case LSW_FUNC_ABS_D_GE_X:
          operand = "|d(" + operand + ")|";
          break;
        case LSW_FUNC_D_GE_X:
          operand = "d(" + operand + ")";
          break;
        default:
          break;
      }
      text += operand;
      switch (ls.func) {
        case LSW_FUNC_A_EQ_X:
          text += " = ";
          break;
        case LSW_FUNC_A_GT_X:
        case LSW_FUNC_ABS_A_GT_X:
        case LSW_FUNC_D_GE_X:
        case LSW_FUNC_ABS_D_GE_X:
          text += " &gt; ";
          break;
        case LSW_FUNC_A_LT_X:
        case LSW_FUNC_ABS_A_LT_X:
          text += " &lt; ";
          break;
        case LSW_FUNC_A_APPROX_X:
          text += " ~ ";
          break;
        default:
          text += tr(" missing");
          break;
      }
      // The threshold is stored in steps of the source, so it needs that source's range to be
      // readable: with a step of 0.5 and an offset of 10, a stored 4 prints as 12.
      const RawSourceRange range = RawSource(ls.val1).getRange(model, *generalSettings, 0);
      text += number(ls.val2 * range.step + range.offset);
      break;
    }
    case LSW_FAMILY_SWITCH:
      text += sw(ls.val1);
      switch (ls.func) {
        case LSW_FUNC_AND:
          text += " AND ";
          break;
        case LSW_FUNC_OR:
          text += " OR ";
          break;
        case LSW_FUNC_XOR:
          text += " XOR ";
          break;
        default:
          text += " bar ";
          break;
      }
      text += sw(ls.val2);
      break;
    case LSW_FAMILY_COMPARISON: {
      static const char* const operators[] = {" = ", " != ", " &gt; ", " &lt; ", " &gt;= ", " &lt;= "};
      text += sourceOperand(ls.val1, model, generalSettings);
      // The table relies on the six comparison functions being numbered in its order from
      // LSW_FUNC_A_EQ_B. The difference is unsigned, so a function below the first wraps to a
      // large number and also fails the test against 6.
      const unsigned op = ls.func - LSW_FUNC_A_EQ_B;
      text += op < 6 ? QString(operators[op]) : QString(" foo ");
      text += sourceOperand(ls.val2, model, generalSettings);
      break;
    }
    case LSW_FAMILY_TIMER:
      text += tr("Timer") + QString("(%1, %2)").arg(number(ValToTim(ls.val1)), number(ValToTim(ls.val2)));
      break;
    case LSW_FAMILY_STICKY:
      text += tr("Sticky") + QString("(%1, %2)").arg(sw(ls.val1), sw(ls.val2));
      break;
    case LSW_FAMILY_EDGE:
      // val3 is the width of the time window, not its end, so it is added to val2 before the
      // conversion. A negative val3 marks an edge without a window end.
      text += tr("Edge") + QString("(%1, [%2:%3])")
                             .arg(sw(ls.val1), number(ValToTim(ls.val2)),
                                  ls.val3 < 0 ? tr("instant") : number(ValToTim(ls.val2 + ls.val3)));
      break;
  }
  if (ls.andsw)
    text += " ) AND " + sw(ls.andsw);
  if (capability(CAP_LOGICAL_SWITCH_DELAY_DURATION)) {
    // Duration and delay are stored in tenths of a second: 15 prints as 1.5s.
    if (ls.duration)
      text += " " + tr("Duration") + QString("(%1s)").arg(number(ls.duration / 10.0));
    if (ls.delay)
      text += " " + tr("Delay") + QString("(%1s)").arg(number(ls.delay / 10.0));
  }
  return text;
}

// Joins trigger, function and parameter, then adds the repeat and enabled texts where they aren't
// empty. A function without a trigger switch counts as unused and gives an empty string.
QString ModelPrinter::printCustomFunctionLine(int n)
{
  const CustomFunctionData& cf = model->specialFunctions[n];
  if (cf.trigger.type == SW_NONE)
    return QString();
  // The parameter text marks an inconsistent parameter with markup of its own.
  const QString inconsistent = QCoreApplication::translate(
    "CustomFunctionData", "<font color=red><b>Inconsistent parameter</b></font>");
  QString param = cf.paramToString(model);
  // The comparison needs the exact translated text, so the context and the source string above
  // must match those used by paramToString(). Otherwise the tags would be escaped and shown as
  // text.
  if (param != inconsistent)
    param = esc(param);
  QString text = switchName(cf.trigger) + " - " + esc(cf.funcToString(model)) + " (" + param + ")";
  const QString repeat = cf.repeatToString();
  if (!repeat.isEmpty())
    text += " " + esc(repeat);
  const QString enabled = cf.enabledToString();
  if (!enabled.isEmpty())
    text += " " + esc(enabled);
  return text;
}
