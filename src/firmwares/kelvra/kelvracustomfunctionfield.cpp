/*
 * Converts one custom function between CustomFunctionData and its packed record in the image, with
 * one form for Arm and one for Avr. Each constructor lays out the record from rows chosen by board
 * and version, and ties the fields to fn itself or to raw members such as _func, _param and
 * _active. beforeExport fills those members from fn and afterImport decodes them back into fn, so
 * a change of encoding has to be made in both. What a raw member means depends on the function and
 * the version.
 */
#include "kelvracustomfunctionfield.h"

#include "customfunctiondata.h"
#include "kelvraconversiontables.h"
#include "kelvralayout.h"
#include "rawsource.h"

#include <QDebug>

#include <cstring>

namespace {

// Stores the low 16 bits, low byte first: -2 becomes FE FF. Higher bits are dropped, and the sign
// has to be restored by whoever reads the value.
void putInt16(char* bytes, int value)
{
  bytes[0] = char(value & 0xFF);
  bytes[1] = char((value >> 8) & 0xFF);
}

// Low byte first over four bytes: 300 becomes 2C 01 00 00. The buffer needs room for all four.
void putInt32(char* bytes, int value)
{
  for (int i = 0; i < 4; i++)
    bytes[i] = char((unsigned(value) >> (8 * i)) & 0xFF);
}

// The casts to unsigned char keep a byte such as 9C from being sign-extended over its neighbour.
// The result is 0 to 65535, so signed values need a cast to int16_t afterwards.
unsigned getUInt16(const char* bytes)
{
  return unsigned((unsigned char)bytes[0]) | (unsigned((unsigned char)bytes[1]) << 8);
}

int getInt32(const char* bytes)
{
  unsigned value = 0;
  for (int i = 0; i < 4; i++)
    value |= unsigned((unsigned char)bytes[i]) << (8 * i);
  return int(value);
}

// A source parameter that the board has no code for is reported to the record.
int exportThrough(DataField* field, const ConversionTable* table, int value)
{
  int code = 0;
  if (!table->exportValue(value, code))
    field->setError(DataField::tr("Source %1 cannot be exported on this board!").arg(RawSource(value).toString()));
  // Returned even after a failed lookup, so the caller can go on filling the record while the
  // error stands on the field.
  return code;
}

// Unlike on export, a code that the table doesn't know raises no error here.
int importThrough(const ConversionTable* table, int code)
{
  int value = 0;
  table->importValue(code, value);
  return value;
}

bool inRange(int f, int low, int high)
{
  return f >= low && f <= high;
}

// Member `offset` of the function group starting at `first`; an offset that a damaged
// record carries beyond the group keeps the group's first member.
AssignFunc groupMember(int first, int offset, int last)
{
  // Relies on consecutive enum values: from FN_OVERRIDE_CH1 an offset of 4 gives FN_OVERRIDE_CH5,
  // while 40 passes the last member and falls back to FN_OVERRIDE_CH1.
  const int f = first + offset;
  return AssignFunc(offset >= 0 && f <= last ? f : first);
}

// Last member of the group that starts at `first`.
int groupEnd(int first)
{
  if (inRange(first, FN_OVERRIDE_CH1, FN_OVERRIDE_CH32))
    return FN_OVERRIDE_CH32;
  if (inRange(first, FN_TRAINER, FN_TRAINER_AIL))
    return FN_TRAINER_AIL;
  if (inRange(first, FN_SET_TIMER1, FN_SET_TIMER3))
    return FN_SET_TIMER3;
  if (inRange(first, FN_ADJUST_GV1, FN_ADJUST_GV9))
    return FN_ADJUST_GV9;
  // A function outside these groups is its own end, so groupMember accepts no offset but 0 for it.
  return first;
}

bool isFileFunction(int f)
{
  return f == FN_PLAY_TRACK || f == FN_BACKGROUND_MUSIC || f == FN_PLAY_SCRIPT;
}

QString unsupportedFunctionText()
{
  return DataField::tr("Kelvra on this board doesn't accept this function");
}

const ConversionTable* sourcesTable(Board::Type board, unsigned version, unsigned variant)
{
  // The 1 is SOURCE_FLAG_NO_NONE, passed for versions before 216. The table is shared, not owned,
  // and goes stale with KelvraEepromCleanup.
  return SourcesConversionTable::getInstance(board, version, variant, version < 216 ? 1 : 0);
}

}  // namespace

// Rows with the same number describe the same part of the record for different boards and
// versions. Their conditions overlap, since version 218 also meets the unconditional row, so they
// have to stay ordered from the narrowest condition to none.
struct CustomFunctionLayouts
{
  using ArmRow = LayoutRow<ArmCustomFunctionField>;
  using AvrRow = LayoutRow<AvrCustomFunctionField>;

  template <class Field>
  static void function(Field& f, LayoutBuilder& b, int bits, unsigned& member)
  {
    // The member holds an AssignFunc value; the table turns it into the image code and back.
    b.tableField(false, bits, member, f.functionsConversionTable.get(), "Function", unsupportedFunctionText());
  }

  static const ArmRow armRows[];
  static const AvrRow avrRows[];
};

const CustomFunctionLayouts::ArmRow CustomFunctionLayouts::armRows[] = {
  {1, [](const LayoutContext& c) { return c.from(218); },
   [](ArmCustomFunctionField& f, LayoutBuilder& b) {
     // Switch and function share 16 bits: 9 + 7 from version 218, 8 + 8 before. The wider switch
     // number costs the function code one bit.
     b.switchField(9, f.fn.trigger);
     function(f, b, 7, f._func);
   }},
  {1, nullptr,
   [](ArmCustomFunctionField& f, LayoutBuilder& b) {
     b.switchField(8, f.fn.trigger);
     function(f, b, 8, f._func);
   }},
  {2, [](const LayoutContext& c) { return c.isTaranis() && c.from(216); },
   [](ArmCustomFunctionField& f, LayoutBuilder& b) { b.charField(8, f._param, false, "Char"); }},
  {2, [](const LayoutContext& c) { return c.isTaranis(); },
   [](ArmCustomFunctionField& f, LayoutBuilder& b) { b.charField(10, f._param, false, "Char"); }},
  {2, nullptr, [](ArmCustomFunctionField& f, LayoutBuilder& b) { b.charField(6, f._param, false, "Char"); }},
  {3, [](const LayoutContext& c) { return c.from(216); },
   [](ArmCustomFunctionField& f, LayoutBuilder& b) { b.signedField(8, f._active); }},
  {3, [](const LayoutContext& c) { return c.between(214, 215); },
   [](ArmCustomFunctionField& f, LayoutBuilder& b) {
     // Mode and active value share one byte here, which leaves 6 bits, 0 to 63, for the repeat
     // count.
     b.unsignedField(2, f._mode);
     b.unsignedField(6, f._active);
   }},
  {3, nullptr,
   [](ArmCustomFunctionField& f, LayoutBuilder& b) {
     b.unsignedField(8, f._active);
     b.spare(8);
   }},
};

const CustomFunctionLayouts::AvrRow CustomFunctionLayouts::avrRows[] = {
  {1, [](const LayoutContext& c) { return c.from(217) && c.isMega(); },
   [](AvrCustomFunctionField& f, LayoutBuilder& b) {
     // This form takes 24 bits before the parameter, against 16 in the other rows, and gives the
     // adjust mode a field of its own instead of packing it into _union.
     b.switchField(8, f.fn.trigger);
     function(f, b, 8, f._func);
     b.unsignedField(2, f.fn.adjustMode);
     b.unsignedField(4, f._union);
     b.unsignedField(1, f._active);
     b.spare(1);
   }},
  {1, [](const LayoutContext& c) { return c.from(216); },
   [](AvrCustomFunctionField& f, LayoutBuilder& b) {
     // Only 5 bits are left for _union, which is why the adjust mode and the variable's offset
     // have to share it.
     b.switchField(6, f.fn.trigger);
     function(f, b, 4, f._func);
     b.unsignedField(5, f._union);
     b.unsignedField(1, f._active);
   }},
  {1, [](const LayoutContext& c) { return c.from(213); },
   [](AvrCustomFunctionField& f, LayoutBuilder& b) {
     b.switchField(8, f.fn.trigger);
     // Three bits: the enabled flag in bit 0 and, for overrides and variable adjustments, a
     // two-bit number above it.
     b.unsignedField(3, f._active);
     function(f, b, 5, f._func);
   }},
  {1, nullptr,
   [](AvrCustomFunctionField& f, LayoutBuilder& b) {
     b.switchField(8, f.fn.trigger);
     function(f, b, 7, f._func);
     // The flag is tied straight to fn, so _active and _union play no part before version 213.
     b.unsignedField(1, f.fn.enabled);
   }},
  {2, nullptr, [](AvrCustomFunctionField& f, LayoutBuilder& b) { b.unsignedField(8, f._param); }},
};

// The base is initialised before internalField exists, so it may keep the reference but not use it
// yet. The functions table belongs to this field, the sources table is shared.
CustomFunctionFieldBase::CustomFunctionFieldBase(DataField* parent, CustomFunctionData& fn, Board::Type board,
                                                 unsigned version, unsigned variant) :
  TransformedField(parent, internalField),
  internalField(this, "CustomFunction"),
  fn(fn),
  board(board),
  version(version),
  variant(variant),
  functionsConversionTable(new CustomFunctionsConversionTable(board, version)),
  sourcesConversionTable(sourcesTable(board, version, variant))
{
}

CustomFunctionFieldBase::~CustomFunctionFieldBase() = default;

ArmCustomFunctionField::ArmCustomFunctionField(DataField* parent, CustomFunctionData& fn, Board::Type board,
                                               unsigned version, unsigned variant) :
  CustomFunctionFieldBase(parent, fn, board, version, variant)
{
  // The rows take references to members and a pointer to the functions table, so the layout can
  // only be built once the base and the members are in place.
  LayoutBuilder builder(this, internalField, LayoutContext{board, version, variant});
  builder.build(*this, CustomFunctionLayouts::armRows);
}

ArmCustomFunctionField::~ArmCustomFunctionField() = default;

// For these functions _active carries the repeat value instead of the enabled flag. Export and
// import both ask here, so they agree on its meaning.
bool ArmCustomFunctionField::hasRepeatParam(const CustomFunctionData& fn)
{
  return fn.function == FN_PLAY_SOUND || fn.function == FN_HAPTIC || fn.function == FN_PLAY_TRACK ||
         fn.function == FN_PLAY_VALUE;
}

void ArmCustomFunctionField::beforeExport()
{
  // Clearing first matters because most branches fill only some bytes of _param. It also makes a
  // function without a trigger an all-zero record.
  _func = 0;
  std::memset(_param, 0, sizeof(_param));
  _active = 0;
  _mode = 0;
  if (fn.trigger.type == SW_NONE)
    return;

  const int f = fn.function;
  const int p = fn.param;
  const bool newer = version >= 216;
  _func = unsigned(f);
  // Up to version 215 the repeat is stored in steps of five: 15 is written as 3 and read back as
  // 15. Later versions store it unscaled.
  if (hasRepeatParam(fn))
    _active = version <= 215 ? fn.repeat / 5 : fn.repeat;
  else
    _active = fn.enabled ? 1 : 0;

  if (inRange(f, FN_OVERRIDE_CH1, FN_OVERRIDE_CH32)) {
    if (newer) {
      // From version 216 bytes 0 and 1 hold the value and byte 3 the offset in the group: channel
      // 5 at -100 gives 9C FF 00 04.
      putInt16(_param, p);
      _param[3] = char(f - FN_OVERRIDE_CH1);
    }
    else {
      putInt32(_param, p);
    }
  }
  else if (inRange(f, FN_TRAINER, FN_TRAINER_AIL)) {
    if (newer)
      _param[3] = char(f - FN_TRAINER);
  }
  else if (inRange(f, FN_SET_TIMER1, FN_SET_TIMER3)) {
    if (newer) {
      putInt16(_param, p);
      _param[3] = char(f - FN_SET_TIMER1);
    }
  }
  else if (inRange(f, FN_SET_FAILSAFE_INT, FN_BIND_EXT)) {
    // Internal and external functions alternate in the enum, so the remainder is the module: the
    // fourth function of the range has offset 3 and gives 1, external.
    if (newer)
      putInt16(_param, (f - FN_SET_FAILSAFE_INT) % 2);
  }
  else if (isFileFunction(f)) {
    // This copies the size of _param and the import copies the size of fileName, so the two arrays
    // have to be equally long.
    std::memcpy(_param, fn.fileName, sizeof(_param));
  }
  else if (inRange(f, FN_ADJUST_GV1, FN_ADJUST_GV9)) {
    // A constant goes out as it is, a source as its table code and a global variable as its bare
    // index.
    int w = p;
    if (fn.adjustMode == ADJUST_MODE_SOURCE)
      w = exportThrough(this, sourcesConversionTable, p);
    else if (fn.adjustMode == ADJUST_MODE_GVAR)
      w = RawSource(p).index;
    if (newer) {
      _param[2] = char(fn.adjustMode);
      _param[3] = char(f - FN_ADJUST_GV1);
      putInt16(_param, w);
    }
    else if (version >= 214) {
      // Versions 214 and 215 keep the mode in its own field; from 216 it is byte 2 of the
      // parameter.
      _mode = fn.adjustMode;
      putInt32(_param, w);
    }
    else {
      putInt32(_param, exportThrough(this, sourcesConversionTable, p));
    }
  }
  else if (f == FN_PLAY_VALUE || f == FN_VOLUME) {
    const int w = exportThrough(this, sourcesConversionTable, p);
    if (newer)
      putInt16(_param, w);
    else
      putInt32(_param, w);
  }
  else if (f == FN_RESET) {
    // Before version 217 the numbers above 1 sit one lower: 3 is written as 2, and the import
    // turns 2 back into 3.
    putInt32(_param, (version >= 217 || p <= 1) ? p : p - 1);
  }
  else {
    putInt32(_param, p);
  }
  // Without a code on this board the function is written as code 0, a channel override:
  // written disabled, it does nothing.
  int code = 0;
  // Only the return value counts here. The check comes last so that it overrides whatever the
  // branches above have filled in.
  if (!functionsConversionTable->exportValue(f, code)) {
    std::memset(_param, 0, sizeof(_param));
    _active = 0;
    _mode = 0;
  }
}

void ArmCustomFunctionField::afterImport()
{
  const bool newer = version >= 216;
  // Has to be set before hasRepeatParam, which decides from fn.function how _active is read.
  fn.function = AssignFunc(_func);
  if (hasRepeatParam(fn))
    fn.repeat = version <= 215 ? _active * 5 : _active;
  else
    fn.enabled = unsigned(_active) & 1;

  int w;
  unsigned m = 0;
  // Stays 0 before version 216, so groupMember then returns the imported function unchanged.
  int i = 0;
  if (newer) {
    w = int(getUInt16(_param));
    m = (unsigned char)_param[2];
    i = (unsigned char)_param[3];
  }
  else {
    w = getInt32(_param);
  }

  const int f = int(_func);
  if (inRange(f, FN_OVERRIDE_CH1, FN_OVERRIDE_CH32)) {
    fn.function = groupMember(f, i, groupEnd(f));
    // Restores the sign that getUInt16 leaves out: 65436 becomes -100.
    fn.param = int16_t(w);
  }
  else if (inRange(f, FN_SET_TIMER1, FN_SET_TIMER3) || inRange(f, FN_TRAINER, FN_TRAINER_AIL)) {
    fn.function = groupMember(f, i, groupEnd(f));
    fn.param = w;
  }
  else if (newer && (f == FN_SET_FAILSAFE_INT || f == FN_RANGE_CHECK_INT || f == FN_BIND_INT)) {
    // The parameter holds the module: 0 internal, 1 external.
    fn.function = groupMember(f, w, f + 1);
    fn.param = w;
  }
  else if (isFileFunction(f)) {
    std::memcpy(fn.fileName, _param, sizeof(fn.fileName));
  }
  else if (f == FN_VOLUME) {
    fn.param = importThrough(sourcesConversionTable, w);
  }
  else if (inRange(f, FN_ADJUST_GV1, FN_ADJUST_GV9)) {
    if (newer) {
      fn.function = groupMember(f, i, groupEnd(f));
      fn.adjustMode = m;
    }
    else if (version >= 214) {
      fn.adjustMode = _mode;
    }
    // The mode has to be in fn by now, as it decides whether w is a source code, a variable index
    // or a constant. Before version 214 there is no mode and w is read as a source.
    if (version >= 214) {
      if (fn.adjustMode == ADJUST_MODE_SOURCE)
        fn.param = importThrough(sourcesConversionTable, w);
      else if (fn.adjustMode == ADJUST_MODE_GVAR)
        fn.param = RawSource(SRC_GVAR, w).toValue();
      else
        fn.param = newer ? int(int16_t(w)) : int(int8_t(w));
    }
    else {
      fn.param = importThrough(sourcesConversionTable, w);
    }
  }
  else if (f == FN_PLAY_VALUE) {
    // The flags value 3 joins SOURCE_FLAG_NO_NONE and SOURCE_FLAG_NO_SWITCHES, which gives the
    // older source numbering.
    if (version >= 213)
      fn.param = importThrough(sourcesConversionTable, w);
    else
      fn.param = importThrough(SourcesConversionTable::getInstance(board, version, variant, 3), w);
  }
  else if (f == FN_RESET) {
    fn.param = (version >= 217 || unsigned(w) <= 1) ? w : w + 1;
  }
  else {
    fn.param = w;
  }

  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("imported %1").arg(internalField.getName());
}

AvrCustomFunctionField::AvrCustomFunctionField(DataField* parent, CustomFunctionData& fn, Board::Type board,
                                               unsigned version, unsigned variant) :
  CustomFunctionFieldBase(parent, fn, board, version, variant)
{
  LayoutBuilder builder(this, internalField, LayoutContext{board, version, variant});
  builder.build(*this, CustomFunctionLayouts::avrRows);
}

AvrCustomFunctionField::~AvrCustomFunctionField() = default;

void AvrCustomFunctionField::beforeExport()
{
  const LayoutContext ctx{board, version, variant};
  const bool block1 = ctx.from(217) && ctx.isMega();
  const int f = fn.function;
  const int p = fn.param;
  _func = unsigned(f);
  _param = unsigned(p);
  _union = 0;
  // Bit 0 is the enabled flag; the branches for versions 213 to 215 add their number from bit 1
  // up.
  _active = fn.enabled ? 1 : 0;

  if (inRange(f, FN_OVERRIDE_CH1, FN_OVERRIDE_CH32)) {
    // The function value itself serves as the offset, which holds only while FN_OVERRIDE_CH1 is 0.
    // In versions 213 to 215 just its place within a block of four is kept: function 6, enabled,
    // gives 1 + 2 * 2 = 5.
    if (version >= 216)
      _union = unsigned(f);
    else if (version >= 213)
      _active += unsigned(f % 4) * 2;
  }
  else if (inRange(f, FN_TRAINER, FN_TRAINER_AIL)) {
    if (version >= 216)
      _union = unsigned(f - FN_TRAINER);
  }
  else if (inRange(f, FN_ADJUST_GV1, FN_ADJUST_GV9)) {
    // With a separate mode field _union is just the offset. Otherwise the mode takes its two low
    // bits: mode 2 on the third variable gives 2 + 4 * 2 = 10.
    if (block1)
      _union = unsigned(f - FN_ADJUST_GV1);
    else if (version >= 216)
      _union = fn.adjustMode + 4 * unsigned(f - FN_ADJUST_GV1);
    else if (version >= 213)
      _active += 2 * fn.adjustMode;
    if (version >= 213) {
      if (fn.adjustMode == ADJUST_MODE_SOURCE)
        _param = unsigned(exportThrough(this, sourcesConversionTable, p));
      else if (fn.adjustMode == ADJUST_MODE_GVAR)
        _param = unsigned(RawSource(p).index);
    }
    else {
      _param = unsigned(exportThrough(this, sourcesConversionTable, p));
    }
  }
  else if (f == FN_PLAY_VALUE) {
    // The repeat is stored in steps of ten and a remainder is lost: 35 is written as 3 and read
    // back as 30.
    if (version >= 216)
      _union = unsigned(fn.repeat / 10);
    else if (version >= 213)
      _active = unsigned(fn.repeat / 10);
    if (version >= 213)
      _param = unsigned(exportThrough(this, sourcesConversionTable, p));
    else
      _param = unsigned(exportThrough(this, SourcesConversionTable::getInstance(board, version, variant, 3), p));
  }
  else if (f == FN_PLAY_SOUND || f == FN_PLAY_TRACK || f == FN_PLAY_BOTH) {
    if (version >= 216)
      _union = unsigned(fn.repeat / 10);
    else if (version >= 213)
      _active = unsigned(fn.repeat / 10);
  }
  // Without a code on this board the function is written as code 0, a channel override:
  // written disabled, it does nothing.
  int code = 0;
  if (!functionsConversionTable->exportValue(f, code)) {
    _param = 0;
    _union = 0;
    _active = 0;
  }
}

void AvrCustomFunctionField::afterImport()
{
  const LayoutContext ctx{board, version, variant};
  const bool block1 = ctx.from(217) && ctx.isMega();
  fn.function = AssignFunc(_func);
  fn.param = int(_param);
  // Older layouts read fn.enabled directly, and taking it from _active would overwrite it.
  if (version >= 213)
    fn.enabled = _active & 1;

  const int f = int(_func);
  if (inRange(f, FN_OVERRIDE_CH1, FN_OVERRIDE_CH32)) {
    // Versions 213 to 215 rebuild the channel from its block of four: with f at 4 and _active at
    // 5, (5 >> 1) & 3 is 2, which gives function 6.
    if (version >= 216)
      fn.function = groupMember(f, int(_union), groupEnd(f));
    else if (version >= 213)
      fn.function = AssignFunc((f & ~3) | int((_active >> 1) & 3));
    // The parameter is a single byte, so values above 127 are negative: 156 becomes -100.
    fn.param = int8_t(_param);
  }
  else if (inRange(f, FN_TRAINER, FN_TRAINER_AIL)) {
    if (version >= 216)
      fn.function = groupMember(f, int(_union), groupEnd(f));
  }
  else if (inRange(f, FN_ADJUST_GV1, FN_ADJUST_GV9)) {
    if (block1) {
      fn.function = groupMember(f, int(_union), groupEnd(f));
    }
    else if (version >= 216) {
      // Undoes the packing of the export: 10 >> 2 is offset 2, the third variable, and 10 & 3 is
      // mode 2.
      fn.function = groupMember(f, int(_union >> 2), groupEnd(f));
      fn.adjustMode = _union & 3;
    }
    else if (version >= 213) {
      fn.adjustMode = (_active >> 1) & 3;
    }
    if (version >= 213) {
      if (fn.adjustMode == ADJUST_MODE_SOURCE)
        fn.param = importThrough(sourcesConversionTable, int(_param));
      else if (fn.adjustMode == ADJUST_MODE_GVAR)
        fn.param = RawSource(SRC_GVAR, int(_param)).toValue();
      else
        fn.param = int8_t(_param);
    }
    else {
      fn.param = importThrough(sourcesConversionTable, int(_param));
    }
  }
  else if (f == FN_PLAY_VALUE) {
    if (version >= 216)
      fn.repeat = int(_union) * 10;
    else if (version >= 213)
      fn.repeat = int(_active) * 10;
    // Uses the same table as the export for each version, so that a source survives the round
    // trip.
    if (version >= 213)
      fn.param = importThrough(sourcesConversionTable, int(_param));
    else
      fn.param = importThrough(SourcesConversionTable::getInstance(board, version, variant, 3), int(_param));
  }
  else if (f == FN_PLAY_SOUND || f == FN_PLAY_TRACK || f == FN_PLAY_BOTH) {
    if (version >= 216)
      fn.repeat = int(_union) * 10;
    else if (version >= 213)
      fn.repeat = int(_active) * 10;
  }

  if (eepromImport().isDebugEnabled())
    qCDebug(eepromImport).noquote() << QString("imported %1").arg(internalField.getName());
}
