/*
 * Describes logical switches by function code and converts them between radios. The function table
 * gives each code a family, and the family decides how convert() reads val1 and val2: as sources,
 * as switches, or as numbers left alone. Operands are stored as plain ints, so the helpers unpack
 * them into RawSource or RawSwitch, convert, and pack them again. A switch operand that can't be
 * kept clears the whole logical switch.
 */
#include "logicalswitchdata.h"
#include "conversioninert.h"

#include "radiodata.h"
#include "radiodataconversionstate.h"
#include "rawsource.h"
#include "rawswitch.h"

#include <cmath>
#include <cstring>

// Three ranges with growing steps: codes up to -110 count tenths (-128 is 0.1 s, -110 is 1.9 s),
// -109 to 6 count halves (2.0 to 59.5 s), and from 7 on whole seconds (7 is 60 s).
float ValToTim(int value)
{
  if (value < -109)
    return (value + 129) / 10.0f;
  if (value <= 6)
    return (value + 113) / 2.0f;
  return value + 53;
}

// Both borders give the same code from either side: 2 s becomes 20 - 129 = -109, and 60 s becomes
// 116 - 109 = 7. Rounding is needed because a product such as 1.9f * 10 may fall just below the
// whole number.
int TimToVal(float value)
{
  if (value > 60)
    return (int)std::round(value - 60) + 7;
  if (value > 2)
    return (int)std::round((value - 2) * 2) - 109;
  return (int)std::round(value * 10) - 129;
}

namespace {

struct FunctionInfo {
  CSFunctionFamily family;
  unsigned rangeFlags;
  // Only marked for translation here; funcToString() translates it on each call, so the static
  // table doesn't fix the language.
  const char * text;
};

// Indexed by function code.
const FunctionInfo functionInfos[LSW_FUNC_MAXVALUE] = {
  {LSW_FAMILY_VALUE, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "---")},
  {LSW_FAMILY_VALUE, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a>x")},
  {LSW_FAMILY_VALUE, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a<x")},
  {LSW_FAMILY_VALUE, LSW_RANGE_ABSOLUTE, QT_TRANSLATE_NOOP("LogicalSwitchData", "|a|>x")},
  {LSW_FAMILY_VALUE, LSW_RANGE_ABSOLUTE, QT_TRANSLATE_NOOP("LogicalSwitchData", "|a|<x")},
  {LSW_FAMILY_SWITCH, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "AND")},
  {LSW_FAMILY_SWITCH, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "OR")},
  {LSW_FAMILY_SWITCH, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "XOR")},
  {LSW_FAMILY_COMPARISON, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a=b")},
  {LSW_FAMILY_COMPARISON, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a!=b")},
  {LSW_FAMILY_COMPARISON, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a>b")},
  {LSW_FAMILY_COMPARISON, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a<b")},
  {LSW_FAMILY_COMPARISON, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a>=b")},
  {LSW_FAMILY_COMPARISON, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a<=b")},
  {LSW_FAMILY_VALUE, LSW_RANGE_DELTA, QT_TRANSLATE_NOOP("LogicalSwitchData", "d>=x")},
  {LSW_FAMILY_VALUE, LSW_RANGE_DELTA | LSW_RANGE_ABSOLUTE, QT_TRANSLATE_NOOP("LogicalSwitchData", "|d|>=x")},
  {LSW_FAMILY_VALUE, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a=x")},
  {LSW_FAMILY_VALUE, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "a~x")},
  {LSW_FAMILY_TIMER, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "Timer")},
  {LSW_FAMILY_STICKY, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "Sticky")},
  {LSW_FAMILY_EDGE, 0, QT_TRANSLATE_NOOP("LogicalSwitchData", "Edge")},
};

void convertSourceOperand(int & operand, RadioDataConversionState & cstate)
{
  RawSource source(operand);
  source.convert(cstate);
  operand = source.toValue();
}

// False when the target has no such switch: the logical switch is then cleared.
bool convertSwitchOperand(int & operand, RadioDataConversionState & cstate)
{
  RawSwitch swtch(operand);
  const bool kept = ConversionInert::convertSwitch(swtch, cstate, ConversionInert::LOGICAL_SWITCH_CLEARED);
  operand = swtch.toValue();
  return kept;
}

}  // namespace

void LogicalSwitchData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(LogicalSwitchData));
}

bool LogicalSwitchData::isEmpty() const
{
  return func == LSW_FUNC_NONE;
}

CSFunctionFamily LogicalSwitchData::getFunctionFamily() const
{
  // An unknown code counts as VALUE, as LSW_FUNC_NONE does, so convert() treats its val1 as a
  // source.
  return func < LSW_FUNC_MAXVALUE ? functionInfos[func].family : LSW_FAMILY_VALUE;
}

unsigned LogicalSwitchData::getRangeFlags() const
{
  return func < LSW_FUNC_MAXVALUE ? functionInfos[func].rangeFlags : 0;
}

QString LogicalSwitchData::funcToString() const
{
  if (func >= LSW_FUNC_MAXVALUE)
    return tr("Unknown");
  return tr(functionInfos[func].text);
}

QString LogicalSwitchData::nameToString(int index) const
{
  return RadioData::getElementName(tr("L"), index + 1, nullptr, true);
}

void LogicalSwitchData::convert(RadioDataConversionState & cstate)
{
  cstate.setComponent(tr("LSW"), 7);
  // componentIdx counts from 0 and switch indexes from 1, so index 0 is logged as the first
  // switch.
  cstate.setSubComp(RawSwitch(SW_LOGICAL, cstate.componentIdx + 1).toString(cstate.fromType, cstate.fromGS(), cstate.fromModel()));

  bool kept = true;
  switch (getFunctionFamily()) {
    case LSW_FAMILY_VALUE:
      convertSourceOperand(val1, cstate.withComponentField("V1"));
      break;
    case LSW_FAMILY_SWITCH:
    case LSW_FAMILY_STICKY:
      kept = convertSwitchOperand(val1, cstate.withComponentField("V1"));
      // The conversion stands before && so that V2 is converted even when V1 was already lost; the
      // AND switch below follows the same rule.
      kept = convertSwitchOperand(val2, cstate.withComponentField("V2")) && kept;
      break;
    case LSW_FAMILY_COMPARISON:
      convertSourceOperand(val1, cstate.withComponentField("V1"));
      convertSourceOperand(val2, cstate.withComponentField("V2"));
      break;
    case LSW_FAMILY_EDGE:
      kept = convertSwitchOperand(val1, cstate.withComponentField("V1"));
      break;
    case LSW_FAMILY_TIMER:
      break;
  }
  kept = convertSwitchOperand(andsw, cstate.withComponentField("AND")) && kept;
  // Clearing resets the function too, so the switch becomes unused instead of working with an
  // operand missing.
  if (!kept)
    clear();
}
