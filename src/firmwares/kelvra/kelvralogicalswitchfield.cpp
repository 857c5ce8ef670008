/*
 * Converts one logical switch between its record and a LogicalSwitchData. The constructor picks a
 * layout by board and version, binding its fields to the working values value1, value2, value3 and
 * andSwitch, and to the function, delay and duration in csw. Before an export the operands in csw
 * are turned into table codes in the working values; after an import the codes are turned back.
 * Both directions choose the conversion by the family of the function, so a change to one usually
 * needs its counterpart in the other. The chosen layout also records operand widths, against which
 * exported codes are checked.
 */
#include "kelvralogicalswitchfield.h"

#include "kelvraconversiontables.h"
#include "kelvralayout.h"
#include "logicalswitchdata.h"
#include "rawsource.h"
#include "rawswitch.h"

#include <QDebug>

namespace {

// Groups functions by what their operands mean: Value has a source and a number, Switch two
// switches, Comparison two sources, Timer two numbers, and Edge a switch and two numbers.
enum class Family { None, Value, Switch, Comparison, Timer, Edge };

// A function not listed here counts as Value, so a new one with other operands needs a case. The
// comparison test relies on the enumerators from A_EQ_B to A_LE_B being consecutive.
Family familyOf(unsigned func)
{
  switch (func) {
    case LSW_FUNC_NONE:
      return Family::None;
    case LSW_FUNC_TIMER:
      return Family::Timer;
    case LSW_FUNC_EDGE:
      return Family::Edge;
    case LSW_FUNC_AND:
    case LSW_FUNC_OR:
    case LSW_FUNC_XOR:
    case LSW_FUNC_STICKY:
      return Family::Switch;
    default:
      if (func >= LSW_FUNC_A_EQ_B && func <= LSW_FUNC_A_LE_B)
        return Family::Comparison;
      return Family::Value;
  }
}


// The lookup result is not checked. Since value starts at 0, a code for which the table sets
// nothing yields 0.
int importThrough(const ConversionTable* table, int code)
{
  int value = 0;
  table->importValue(code, value);
  return value;
}

// Rescale of the old 8-bit telemetry thresholds, by telemetry index.
struct TelemetryRescale
{
  int indexes[4];
  int factor;
  int offset;
};

// Unused index slots hold -1. Telemetry index 12 with a stored 0 gives (0 + 128) * 8 - 500 = 524.
const TelemetryRescale telemetryRescales[] = {
  {{2, 3, 4, -1}, 3, 0},       {{12, 19, 37, 38}, 8, -500}, {{13, 39, -1, -1}, 50, 0},
  {{18, 43, -1, -1}, 8, 0},    {{20, 29, -1, -1}, 2, 0},    {{23, 25, -1, -1}, 5, 0},
  {{24, -1, -1, -1}, 20, 0},
};

// Adding 128 moves a signed byte from -128..127 to 0..255 before scaling: index 2 with a stored
// -28 gives 100 * 3 = 300. Four indexes use an offset of 158 with no factor, and those in no list
// get just the 128.
int rescaleTelemetryValue(int index, int value)
{
  if (index == 15 || index == 16 || index == 40 || index == 41)
    return value + 158;
  for (const TelemetryRescale& rescale : telemetryRescales) {
    for (int i : rescale.indexes) {
      if (i == index)
        return (value + 128) * rescale.factor + rescale.offset;
    }
  }
  return value + 128;
}

}  // namespace

struct LogicalSwitchLayout
{
  using Row = LayoutRow<LogicalSwitchField>;

  static void function(LogicalSwitchField& f, LayoutBuilder& b, int bits)
  {
    b.tableField(false, bits, f.csw.func, f.functionsConversionTable.get(), "Function", QString());
  }
  // Setting hasAndSwitch makes the hooks handle csw.andsw; without it an import leaves that member
  // as it was. The field converts through its table itself, so andSwitch holds a raw switch value
  // and not a code.
  static void andSwitch(LogicalSwitchField& f, LayoutBuilder& b, bool isSigned, int bits)
  {
    f.hasAndSwitch = true;
    b.tableField(isSigned, bits, f.andSwitch, f.andswitchesConversionTable.get(), "AND switch", QString());
  }
  // The limits are spelled out to reach the name argument behind them. The 32-bit layouts pass a
  // scale of 5 up to version 215 and 0 from 216.
  static void delays(LogicalSwitchField& f, LayoutBuilder& b, int scale)
  {
    b.shiftedField(false, 8, f.csw.delay, 0, scale, INT_MIN, INT_MAX, "Unsigned");
    b.shiftedField(false, 8, f.csw.duration, 0, scale, INT_MIN, INT_MAX, "Unsigned");
  }

  static const Row rows[];
};

// The rows share number 1, so the first match wins and the order matters: the bare is32bit() row
// would hide the newer ones if it came earlier. Widths sum to whole bytes, for example 72 bits
// from 216, 64 at 215 and 48 at 214. A row that sets no value1Bits or value2Bits relies on their
// initial values in the class.
const LayoutRow<LogicalSwitchField> LogicalSwitchLayout::rows[] = {
  {1, [](const LayoutContext& c) { return c.is32bit() && c.from(218); },
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     function(f, b, 8);
     f.value1Bits = 10;
     b.signedField(10, f.value1);
     b.signedField(10, f.value3);
     andSwitch(f, b, true, 9);
     // The spare bits complete 8 + 10 + 10 + 9 + 3 = 40 bits, so value2 starts on a byte boundary.
     // Here value3 comes before value2, unlike in 217 and 216.
     b.spare(1);
     b.spare(2);
     b.signedField(16, f.value2);
     delays(f, b, 0);
   }},
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(217); },
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     // The 6-bit function and the 10-bit first operand fill 16 bits together.
     function(f, b, 6);
     f.value1Bits = 10;
     b.signedField(10, f.value1);
     b.signedField(16, f.value2);
     b.signedField(16, f.value3);
     delays(f, b, 0);
     andSwitch(f, b, true, 8);
   }},
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(216); },
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     f.value1Bits = 8;
     b.signedField(8, f.value1);
     b.signedField(16, f.value2);
     b.signedField(16, f.value3);
     function(f, b, 8);
     delays(f, b, 0);
     andSwitch(f, b, true, 8);
   }},
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(215); },
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     f.value1Bits = 16;
     f.value2Bits = 16;
     b.signedField(16, f.value1);
     b.signedField(16, f.value2);
     function(f, b, 8);
     delays(f, b, 5);
     andSwitch(f, b, true, 8);
   }},
  {1, [](const LayoutContext& c) { return c.is32bit() && c.at(214); },
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     f.value2Bits = 8;
     b.signedField(8, f.value1);
     b.signedField(8, f.value2);
     function(f, b, 8);
     delays(f, b, 5);
     andSwitch(f, b, true, 8);
   }},
  {1, [](const LayoutContext& c) { return c.is32bit(); },
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     f.value2Bits = 8;
     b.signedField(8, f.value1);
     b.signedField(8, f.value2);
     function(f, b, 8);
     delays(f, b, 5);
   }},
  {1, [](const LayoutContext& c) { return c.from(213); },
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     // Reached by boards that are not 32-bit, as the row above takes the others. Function and AND
     // switch share one byte, which keeps the record at 24 bits, the size of the fallback row
     // below.
     f.value2Bits = 8;
     b.signedField(8, f.value1);
     b.signedField(8, f.value2);
     function(f, b, 4);
     andSwitch(f, b, false, 4);
   }},
  {1, nullptr,
   [](LogicalSwitchField& f, LayoutBuilder& b) {
     f.value2Bits = 8;
     b.signedField(8, f.value1);
     b.signedField(8, f.value2);
     function(f, b, 8);
   }},
};

// Layouts in form A, before 214 or before 213 on an 8-bit board, use a source table without
// switches. The flag shapes the table for export and import alike, so codes match in both
// directions.
LogicalSwitchField::LogicalSwitchField(DataField* parent, LogicalSwitchData& csw, Board::Type board,
                                       unsigned version, unsigned variant, ModelData* model) :
  TransformedField(parent, internalField),
  internalField(this, "LogicalSwitch"),
  csw(csw),
  board(board),
  version(version),
  variant(variant),
  functionsConversionTable(new LogicalSwitchesFunctionsTable(board, version)),
  sourcesConversionTable(SourcesConversionTable::getInstance(
    board, version, variant, LayoutContext{board, version, variant}.formA() ? SOURCE_FLAG_NO_SWITCHES : 0)),
  switchesConversionTable(SwitchesConversionTable::getInstance(board, version, 0)),
  andswitchesConversionTable(AndSwitchesConversionTable::getInstance(board, version))
{
  Q_UNUSED(model)
  LayoutBuilder builder(this, internalField, LayoutContext{board, version, variant});
  // Runs after the tables are set, because the rows hand them to the fields they build.
  builder.build(*this, LogicalSwitchLayout::rows);
}

LogicalSwitchField::~LogicalSwitchField() = default;

// A table code that its operand field cannot hold would be read back as another
// source or switch.
void LogicalSwitchField::checkOperand(int value, int bits, bool unsignedByte)
{
  const int low = -(1 << (bits - 1));
  const int high = (1 << (bits - 1)) - 1;
  if ((value >= low && value <= high) || (unsignedByte && bits == 8 && value >= 0 && value <= 255))
    return;
  setError(DataField::tr("Conversion error on field %1").arg(getName()));
}

// An operand that the board has no code for is an error, not a silent "none".
int LogicalSwitchField::exportSource(int value)
{
  int code = 0;
  if (!sourcesConversionTable->exportValue(value, code))
    setError(DataField::tr("Source %1 cannot be exported on this board!").arg(RawSource(value).toString()));
  return code;
}

// A switch without a code is written OFF, as every other switch field does: code 0 ("----")
// would drop it from the condition.
int LogicalSwitchField::exportSwitch(int value)
{
  int code = 0;
  if (!switchesConversionTable->exportValue(value, code)) {
    setError(DataField::tr("Switch ") + RawSwitch(value).toString(board) + DataField::tr(" cannot be exported on this board!"));
    // If the board has no code for OFF either, 0 is written as a last resort.
    if (!switchesConversionTable->exportValue(RawSwitch(SW_OFF).toValue(), code))
      code = 0;
  }
  return code;
}

void LogicalSwitchField::beforeExport()
{
  const LayoutContext ctx{board, version, variant};
  // Clears what an earlier run left behind, so operands that the family does not use are encoded
  // as 0.
  value1 = value2 = value3 = 0;
  // An AND switch without a code is written OFF where the board's AND switches have it.
  andSwitch = csw.andsw;
  int code = 0;
  // Zero means no AND switch and needs no check. If OFF has no code either, andSwitch keeps its
  // value and the lookup is left to the table field.
  if (hasAndSwitch && andSwitch && !andswitchesConversionTable->exportValue(andSwitch, code) &&
      andswitchesConversionTable->exportValue(RawSwitch(SW_OFF).toValue(), code)) {
    setError(DataField::tr("Switch ") + RawSwitch(andSwitch).toString(board) + DataField::tr(" cannot be exported on this board!"));
    andSwitch = RawSwitch(SW_OFF).toValue();
  }
  switch (familyOf(csw.func)) {
    case Family::Timer:
      value1 = csw.val1;
      value2 = csw.val2;
      break;
    case Family::Edge:
      // The first operand alone is a switch; the other two are numbers and bypass the tables.
      value1 = exportSwitch(csw.val1);
      value2 = csw.val2;
      value3 = csw.val3;
      checkOperand(value1, value1Bits, false);
      break;
    case Family::Switch:
      value1 = exportSwitch(csw.val1);
      value2 = exportSwitch(csw.val2);
      checkOperand(value1, value1Bits, false);
      checkOperand(value2, value2Bits, false);
      break;
    case Family::Comparison:
      value1 = exportSource(csw.val1);
      value2 = exportSource(csw.val2);
      // An unsigned byte is accepted on 8-bit boards because their import masks both codes with
      // 0xFF. A 32-bit board reads them back signed, so there the code must fit the signed range.
      checkOperand(value1, value1Bits, ctx.is8bit());
      checkOperand(value2, value2Bits, ctx.is8bit());
      break;
    case Family::None:
      break;
    case Family::Value:
      value1 = exportSource(csw.val1);
      value2 = csw.val2;
      // Mirrors the `whole` test in afterImport(): codes are masked to a byte on import except on
      // 32-bit boards from 217.
      checkOperand(value1, value1Bits, !(ctx.is32bit() && ctx.from(217)));
      break;
  }
}

void LogicalSwitchField::afterImport()
{
  const LayoutContext ctx{board, version, variant};
  if (hasAndSwitch)
    csw.andsw = andSwitch;
  // Up to 215 a Taranis operand naming analog 0 to 3 becomes the input of the same index; analog 4
  // and above stay as they are. It works on decoded sources, so it must follow the table lookup.
  auto sticksToInputs = [&](int& value) {
    RawSource source(value);
    if (ctx.isTaranis() && ctx.upTo(215) && source.type == SRC_ANALOG && source.index >= 0 && source.index < 4)
      value = RawSource(SRC_INPUT, source.index).toValue();
  };

  switch (familyOf(csw.func)) {
    case Family::Timer:
      csw.val1 = value1;
      csw.val2 = value2;
      break;
    case Family::Edge:
      csw.val1 = importThrough(switchesConversionTable, value1);
      csw.val2 = value2;
      csw.val3 = value3;
      break;
    case Family::Switch:
      csw.val1 = importThrough(switchesConversionTable, value1);
      csw.val2 = importThrough(switchesConversionTable, value2);
      break;
    case Family::Comparison:
      if (ctx.is32bit()) {
        csw.val1 = importThrough(sourcesConversionTable, value1);
        csw.val2 = importThrough(sourcesConversionTable, value2);
      }
      else {
        // The field delivers a signed number, so a stored 200 arrives as -56; the mask makes it
        // 200 again before the lookup.
        csw.val1 = importThrough(sourcesConversionTable, value1 & 0xFF);
        csw.val2 = importThrough(sourcesConversionTable, value2 & 0xFF);
      }
      sticksToInputs(csw.val1);
      sticksToInputs(csw.val2);
      break;
    case Family::None:
      break;
    case Family::Value: {
      bool whole = ctx.is32bit() && ctx.from(217);
      csw.val1 = importThrough(sourcesConversionTable, whole ? value1 : (value1 & 0xFF));
      sticksToInputs(csw.val1);
      csw.val2 = value2;
      // The source must be decoded first, since its type and index decide whether and how the
      // threshold is rescaled. Other sources keep the number as stored.
      RawSource source(csw.val1);
      if (ctx.is32bit() && ctx.upTo(215) && source.type == SRC_TELEMETRY)
        csw.val2 = rescaleTelemetryValue(source.index, csw.val2);
      break;
    }
  }

  // Comes last so that the logged text shows the operands after all conversions.
  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("imported %1: %2").arg(internalField.getName()).arg(csw.funcToString());
}
