/*
 * Builds the tables that translate model values, such as switches, sources and functions, to and
 * from the codes of a stored image for a given board and version. The larger layouts are written
 * down as a sequence of add calls in code order, so moving, adding or dropping one call renumbers
 * everything behind it. Switch and source tables are kept in caches and handed out as shared
 * pointers, while several other kinds are copied from a finished prototype after the first build.
 * KelvraEepromCleanup() empties both stores, after which pointers fetched earlier must not be
 * used.
 */
#include "kelvraconversiontables.h"

#include "datafield.h"
#include "moduledata.h"
#include "logicalswitchdata.h"
#include "rawsource.h"
#include "rawswitch.h"
#include "valuetransforms.h"

#include <QHash>

#include <atomic>

// The caches own the tables they point to. Callers of getInstance() must not delete them, and the
// pointers hold only until Cleanup().
QList<SwitchesConversionTable::Cache> SwitchesConversionTable::internalCache;
QList<SourcesConversionTable::Cache> SourcesConversionTable::internalCache;

namespace {

  // Table of the first cache entry that matches, or null.
  template <class Cache, class Match>
  decltype(Cache::table) findCached(const QList<Cache> & cache, Match matches)
  {
    // A linear search; each entry stands for one combination of board, version and flags, with the
    // variant added for sources.
    for (const Cache & element : cache) {
      if (matches(element))
        return element.table;
    }
    // Null tells getInstance() to build the table and append it.
    return nullptr;
  }

  template <class Cache>
  void clearCache(QList<Cache> & cache)
  {
    // The list holds bare pointers, so the tables have to be deleted before the list forgets them.
    for (const Cache & element : cache)
      delete element.table;
    cache.clear();
  }

  int capability(Board::Type board, Board::Capability capability)
  {
    return Boards::getCapability(board, capability);
  }

  // Logical switches of the board and version.
  int logicalSwitchesCount(Board::Type board, unsigned int version)
  {
    // The count fixes how many codes the logical switches take up in the switch and source tables,
    // so a wrong number would shift every code behind them.
    if (isArmBoard(board))
      return version >= 218 ? 64 : 32;
    bool large8bit = board == Board::BOARD_TYPE_9X128 || board == Board::BOARD_TYPE_MEGA2560 || board == Board::BOARD_TYPE_TORVEK9X;
    // For example, BOARD_TYPE_MEGA2560 has 12 logical switches at version 212 and 15 at 213.
    if (large8bit && version >= 213 && version <= 216)
      return 15;
    return 12;
  }

  int rotaryEncodersCount(Board::Type board)
  {
    if (board == Board::BOARD_TYPE_MEGA2560 || board == Board::BOARD_TYPE_TORVEK9X)
      return 2;
    if (isSky9xFamilyBoard(board))
      return 1;
    // With 0 the callers' loops and ranges are empty, so these boards spend no code on encoders.
    return 0;
  }

  // Switch positions without a code of their own on Taranis boards up to 216.
  bool isSkippedPosition(Board::Type board, unsigned int version, int position)
  {
    // The callers skip these positions without using up a code, so later positions move down: 16
    // has code 16, 18 has code 17, 22 has code 21 and 24 has code 22.
    return isTaranisBoard(board) && version <= 216 && (position == 17 || position == 23);
  }

  // Builds a table code by code: `n` is the running image code.
  template <class Table>
  class TableFiller
  {
    public:
      // Keeps a reference to the table, so the filler must not outlive it; the constructors below
      // use it as a local variable.
      explicit TableFiller(Table & table, int base = 0) : table(table), base(base) {}

      void add(int modelValue) { table.addConversion(modelValue, n++); }
      // Uses up a code that can be read but that is not registered for writing.
      void addImportOnly(int modelValue) { table.addImportConversion(modelValue, n++); }
      // the switch and its inversion at base - n
      void addPair(RawSwitchType type, int index)
      {
        // Inversion is a negative index on the model side and a mirrored code on the image side.
        // With base 0, code 5 pairs with -5; with base 4, code 5 pairs with -1.
        table.addConversion(RawSwitch(type, index).toValue(), n);
        table.addConversion(RawSwitch(type, -index).toValue(), base - n);
        n++;
      }
      // Leaves a gap: the codes passed over get no conversion in either direction.
      void skip(int count = 1) { n += count; }

      Table & table;
      // The sum of a switch's code and the code of its inversion.
      int base;
      // The next free code; it has to advance even where an entry is registered by hand.
      int n = 0;
  };

}

namespace {

  // Finished tables by kind, board and version: a codec builds the same small
  // tables for every logical switch and special function, so later tables share
  // the lists of the first one.
  enum TableKind {
    // The kind is part of the prototype key, so each kind needs its own value, or one table would
    // be copied in place of another.
    KIND_SWITCHES,
    KIND_AND_SWITCHES,
    KIND_TELEMETRY_SOURCES,
    KIND_LOGICAL_SWITCH_FUNCTIONS,
    KIND_CUSTOM_FUNCTIONS,
    KIND_PROTOCOLS,
  };

  QHash<quint64, ConversionTable> & prototypes()
  {
    // A function-local static is created on first use, so it is ready even for a table built
    // during static initialisation.
    static QHash<quint64, ConversionTable> tables;
    return tables;
  }

  quint64 prototypeKey(TableKind kind, Board::Type board, unsigned int version, unsigned int extra = 0)
  {
    // The kind sits in bits 56 and up, extra in bits 48 to 55, the board in bits 32 to 47 and the
    // version in the low 32. The cast to quint16 keeps the board out of the bits of its
    // neighbours.
    return (quint64(kind) << 56) | (quint64(extra & 0xFF) << 48) | (quint64(quint16(board + 1)) << 32) | version;
  }

  // Returns false and leaves the table untouched when there is no prototype yet; the constructor
  // then fills the table itself.
  bool copyPrototype(ConversionTable & table, quint64 key)
  {
    auto it = prototypes().constFind(key);
    if (it == prototypes().constEnd())
      return false;
    // Assigns only the ConversionTable part of the caller's object, so a derived table with fields
    // of its own would have to set those separately.
    table = it.value();
    return true;
  }

  void storePrototype(const ConversionTable & table, quint64 key)
  {
    // Takes the table as it stands now, so the constructors call this after their last entry.
    // Entries added later would be missing from every copy.
    prototypes().insert(key, table);
  }

}

int switchIndex(int i, Board::Type board, unsigned int version)
{
  if (isTaranisOrHorusBoard(board))
    return i;
  // Swaps positions 1 to 3 with 4 to 6: 1 becomes 4 and 4 becomes 1. Applying it twice gives the
  // first number back, and positions from 7 on stay as they are.
  if (isFormB(board, version)) {
    if (i >= 1 && i <= 3)
      return i + 3;
    if (i >= 4 && i <= 6)
      return i - 3;
  }
  return i;
}

// Switches

SwitchesConversionTable::SwitchesConversionTable(Board::Type board, unsigned int version, bool timerModes)
{
  // The timer flag goes into the key because both layouts exist for the same board and version.
  const quint64 key = prototypeKey(KIND_SWITCHES, board, version, timerModes ? 1 : 0);
  if (copyPrototype(*this, key))
    return;
  TableFiller<SwitchesConversionTable> fill(*this);
  // The five timer modes take codes 0 to 4, so the first switch gets code 5. Base 4 then puts its
  // inversion at -1, directly below the modes.
  if (timerModes) {
    for (int i = 0; i <= 4; i++)
      fill.add(RawSwitch(SW_TIMER_MODE, i).toValue());
    fill.base = 4;
  }
  else {
    fill.add(RawSwitch(SW_NONE, 0).toValue());
  }

  int positions = capability(board, Board::BCAP_SWITCH_POSITIONS);
  for (int i = 1; i <= positions; i++) {
    // The code follows the loop counter, while the model gets the position that switchIndex() maps
    // it to.
    int p = switchIndex(i, board, version);
    if (isSkippedPosition(board, version, p))
      continue;
    // every position, the two-position switch ends 22 and 24 included, keeps
    // its own inversion so that a load and a save give back the same switch
    fill.addPair(SW_PHYSICAL, p);
  }

  if (isTaranisOrHorusBoard(board) && version >= 216) {
    // Six positions per pot, numbered through: position 1 of the second pot is index 7.
    for (int j = 1; j <= 6 * capability(board, Board::BCAP_POTS); j++)
      fill.addPair(SW_MULTIPOS, j);
  }
  if (version >= 216) {
    // Two switches per trim, so 4 trims take 8 codes, and the same number again for their
    // inversions.
    for (int j = 1; j <= 2 * capability(board, Board::BCAP_TRIMS); j++)
      fill.addPair(SW_TRIM, j);
    for (int j = 1; j <= rotaryEncodersCount(board); j++)
      fill.addPair(SW_ROTARY_ENCODER, j);
  }

  // Logical switches count from 1 here, since index 0 has no negative to stand for its inversion.
  // The source table counts them from 0.
  int logicals = logicalSwitchesCount(board, version);
  for (int j = 1; j <= logicals; j++)
    fill.addPair(SW_LOGICAL, j);

  // SW_OFF serves as the inversion of SW_ON. addPair() cannot write this pair, because both
  // switches have index 0 and negating it changes nothing. The counter is therefore advanced by
  // hand, after both lines have used it.
  addConversion(RawSwitch(SW_OFF, 0).toValue(), fill.base - fill.n);
  addConversion(RawSwitch(SW_ON, 0).toValue(), fill.n);
  fill.n++;

  if (version >= 216)
    fill.addPair(SW_ONE, 1);
  // These groups come after SW_ON, so adding them for newer versions leaves the codes of the
  // switches before them unchanged.
  if (isArmBoard(board) && version >= 216) {
    for (int j = 1; j <= 9; j++)
      fill.addPair(SW_FLIGHT_MODE, j);
  }
  if (isArmBoard(board) && version >= 218) {
    fill.addPair(SW_TELEMETRY, 1);
    for (int j = 1; j <= 32; j++)
      fill.addPair(SW_SENSOR, j);
  }

  // The second run goes on from the current code and has no inversions. With 9 positions, none
  // skipped, 12 logical switches and no timer modes, SW_ON has code 22 and the second run starts
  // at 23.
  if (version <= 215) {
    // older codes, read only: the first run already exports these values
    for (int i = 1; i <= positions; i++)
      fill.add(RawSwitch(SW_PHYSICAL, switchIndex(i, board, version)).toValue());
    for (int j = 1; j <= logicals; j++)
      fill.add(RawSwitch(SW_LOGICAL, j).toValue());
    fill.add(RawSwitch(SW_ON, 0).toValue());
  }
  storePrototype(*this, key);
}

void SwitchesConversionTable::addConversion(const RawSwitch & sw, int imageValue)
{
  // Switches are entered by their integer value, in which an inverted switch differs from the
  // plain one.
  ConversionTable::addConversion(sw.toValue(), imageValue);
}

void SwitchesConversionTable::addImportConversion(const RawSwitch & sw, int imageValue)
{
  ConversionTable::addImportConversion(sw.toValue(), imageValue);
}

void SwitchesConversionTable::addExportConversion(const RawSwitch & sw, int imageValue)
{
  ConversionTable::addExportConversion(sw.toValue(), imageValue);
}

SwitchesConversionTable * SwitchesConversionTable::getInstance(Board::Type board, unsigned int version, unsigned long flags)
{
  auto matches = [&](const Cache & element) {
    // The flags are compared as a whole, although the constructor only asks whether they are
    // non-zero.
    return element.board == board && element.version == version && element.flags == flags;
  };
  if (SwitchesConversionTable * table = findCached(internalCache, matches))
    return table;
  Cache element = {board, version, flags, new SwitchesConversionTable(board, version, flags != 0)};
  internalCache.append(element);
  return element.table;
}

void SwitchesConversionTable::Cleanup()
{
  clearCache(internalCache);
}

int SwitchesConversionTable::cacheSize()
{
  return internalCache.size();
}

// Sources

SourcesConversionTable::SourcesConversionTable(Board::Type board, unsigned int version, unsigned int variant, unsigned long flags)
{
  TableFiller<SourcesConversionTable> fill(*this);
  auto add = [&fill](RawSourceType type, int index) { fill.add(RawSource(type, index).toValue()); };
  // A range whose last index is below its first adds nothing, which covers boards that lack a
  // control.
  auto addRange = [&add](RawSourceType type, int first, int last) {
    for (int i = first; i <= last; i++)
      add(type, i);
  };

  bool arm = isArmBoard(board);
  bool taranisOrHorus = isTaranisOrHorusBoard(board);
  bool formB = isFormB(board, version);

  // Without this entry every later source has a code lower by one, so a table must be fetched with
  // the flags that fit the field being converted.
  if (!(flags & SOURCE_FLAG_NO_NONE))
    add(SRC_NONE, 0);

  if ((arm && version >= 218) || (taranisOrHorus && version >= 216))
    addRange(SRC_INPUT, 0, 31);

  if (taranisOrHorus && version >= 216) {
    int scripts = isHorusBoard(board) ? 9 : 7;
    for (int s = 0; s < scripts; s++) {
      // The model leaves 16 numbers per script, the image only 6. Output 3 of script 2 is index 35
      // in the model and lies 15 codes after the first output.
      for (int o = 0; o < 6; o++)
        add(SRC_LUA_OUTPUT, s * 16 + o);
    }
  }

  bool x10 = board == Board::BOARD_TYPE_X10;
  // The count includes the four sticks, which come first among the analog sources; the value 6 in
  // the first case therefore leaves two pots.
  int pots = (isTaranisBoard(board) && board != Board::BOARD_TYPE_X9E && version <= 215) ? 6 : 4 + capability(board, Board::BCAP_POTS);
  int sliders = x10 ? 4 : capability(board, Board::BCAP_SLIDERS);
  int axes = x10 ? 2 : capability(board, Board::BCAP_JS_AXES);
  // Sticks, pots, sliders and axes form one run of indexes, so a change in one count moves the
  // controls behind it.
  addRange(SRC_ANALOG, 0, pots + sliders + axes - 1);

  addRange(SRC_ROTARY_ENCODER, 0, rotaryEncodersCount(board) - 1);

  // The trims come before SRC_MAX in this layout; in the other one they follow the cyclic sources.
  if (!formB)
    addRange(SRC_TRIM, 0, 3);

  add(SRC_MAX, 0);

  if (formB) {
    addRange(SRC_CYCLIC, 0, 2);
    addRange(SRC_TRIM, 0, capability(board, Board::BCAP_TRIMS) - 1);
  }

  // Switch 0 has a code even when the flags leave out the other switches.
  add(SRC_SWITCH, 0);

  if (!(flags & SOURCE_FLAG_NO_SWITCHES)) {
    if (formB) {
      addRange(SRC_SWITCH, 1, capability(board, Board::BCAP_SWITCHES) - 1);
    }
    else {
      // Nine codes are used, but the fourth to sixth stand for switch 0 again, so the indexes run
      // 1, 2, 3, 0, 0, 0, 7, 8, 9.
      for (int k = 1; k <= 9; k++)
        add(SRC_SWITCH, (k >= 4 && k <= 6) ? 0 : k);
    }
    addRange(SRC_LOGICAL_SWITCH, 0, logicalSwitchesCount(board, version) - 1);
  }

  if (!formB)
    addRange(SRC_CYCLIC, 0, 2);

  addRange(SRC_TRAINER, 0, (arm && version >= 216) ? 15 : 7);
  addRange(SRC_CHANNEL, 0, arm ? 31 : 15);

  if (!(flags & SOURCE_FLAG_NO_GVARS_TELEMETRY)) {
    if (arm && version >= 217) {
      addRange(SRC_GVAR, 0, 8);
      addRange(SRC_SPECIAL, 0, 1);
      // Counted from the first global variable, the specials have offsets 9 and 10, the gap 11 to
      // 15, the other specials 16 to 18, and telemetry starts at 19.
      fill.skip(5);
      addRange(SRC_SPECIAL, 2, 4);
      addRange(SRC_TELEMETRY, 0, 95);
    }
    else {
      bool nineXFamily = board == Board::BOARD_TYPE_9X || board == Board::BOARD_TYPE_9X128;
      // In the 9X family from version 215 on, bit 0 of the variant decides whether global
      // variables have codes, which is why the variant is part of the cache lookup.
      if (formB && (!(nineXFamily && version >= 215) || (variant & 0x01)))
        addRange(SRC_GVAR, 0, (arm && version >= 216) ? 8 : 4);
      // Both lists apply to a board that is not ARM at version 215 or below: together they drop 11
      // of the 50 items and leave 39 codes. The numbers are model indexes, and a dropped item
      // takes no code.
      static const int oldSkipped[] = {1, 5, 10, 11, 31, 32, 45, 46, 47};
      static const int avrSkipped[] = {1, 5, 10, 11, 35, 36};
      auto listed = [](const int * list, int count, int m) {
        for (int i = 0; i < count; i++) {
          if (list[i] == m)
            return true;
        }
        return false;
      };
      // The lengths 9 and 6 are passed by hand and must follow the lists when these change.
      for (int m = 0; m < 50; m++) {
        if (version <= 215 && listed(oldSkipped, 9, m))
          continue;
        if (!arm && listed(avrSkipped, 6, m))
          continue;
        add(SRC_TELEMETRY, m);
        // Here the gaps come after the named items: item 1 lies at offset 1 and item 2 at offset
        // 7, item 7 at 12 and item 8 at 14.
        if (arm && version == 216) {
          if (m == 1 || m == 32 || m == 49)
            fill.skip(5);
          else if (m == 7)
            fill.skip(1);
        }
      }
    }
  }
}

void SourcesConversionTable::addConversion(const RawSource & source, int imageValue)
{
  ConversionTable::addConversion(source.toValue(), imageValue);
}

SourcesConversionTable * SourcesConversionTable::getInstance(Board::Type board, unsigned int version, unsigned int variant, unsigned long flags)
{
  auto matches = [&](const Cache & element) {
    return element.board == board && element.version == version && element.variant == variant && element.flags == flags;
  };
  if (SourcesConversionTable * table = findCached(internalCache, matches))
    return table;
  Cache element = {board, version, variant, flags, new SourcesConversionTable(board, version, variant, flags)};
  internalCache.append(element);
  return element.table;
}

void SourcesConversionTable::Cleanup()
{
  clearCache(internalCache);
}

int SourcesConversionTable::cacheSize()
{
  return internalCache.size();
}

namespace {
  // Atomic, so that the number can be read in one thread while another raises it.
  std::atomic<unsigned> tablesGeneration {0};
}

unsigned kelvraTablesGeneration()
{
  // A number that differs from one read earlier means a cleanup has begun since, so table pointers
  // fetched before it have to be fetched again.
  return tablesGeneration.load();
}

void KelvraEepromCleanup()
{
  // The generation goes up before the first table is deleted.
  ++tablesGeneration;
  SourcesConversionTable::Cleanup();
  SwitchesConversionTable::Cleanup();
  // Prototypes are held by value, so clearing the hash is enough. Tables built after this are
  // filled from scratch again.
  prototypes().clear();
}

// AND switches

AndSwitchesConversionTable::AndSwitchesConversionTable(Board::Type board, unsigned int version)
{
  const quint64 key = prototypeKey(KIND_AND_SWITCHES, board, version);
  if (copyPrototype(*this, key))
    return;
  addConversion(RawSwitch(SW_NONE, 0), 0);
  int logicals = logicalSwitchesCount(board, version);
  auto addBoth = [this](RawSwitchType type, int index, int code) {
    addConversion(RawSwitch(type, -index), -code);
    addConversion(RawSwitch(type, index), code);
  };

  // Only positions 1 to 8 have codes here, so logical switch 1 follows at 9 and logical switch j
  // at 8 + j.
  if (isSky9xFamilyBoard(board)) {
    for (int i = 1; i <= 8; i++)
      addBoth(SW_PHYSICAL, switchIndex(i, board, version), i);
    int c = 9;
    for (int j = 1; j <= logicals; j++)
      addBoth(SW_LOGICAL, j, c++);
  }
  else if (isTaranisOrHorusBoard(board)) {
    // The codes run on without gaps: a skipped position takes none, and the first logical switch
    // directly follows the last position.
    int c = 1;
    int positions = capability(board, Board::BCAP_SWITCH_POSITIONS);
    for (int i = 1; i <= positions; i++) {
      int p = switchIndex(i, board, version);
      if (isSkippedPosition(board, version, p))
        continue;
      addBoth(SW_PHYSICAL, p, c++);
    }
    for (int j = 1; j <= logicals; j++)
      addBoth(SW_LOGICAL, j, c++);
  }
  else {
    // This layout has no negative codes, so inverted switches get no entry. Positions take 1 to 9
    // and logical switches 1 to 7 take 10 to 16.
    for (int i = 1; i <= 9; i++)
      addConversion(RawSwitch(SW_PHYSICAL, switchIndex(i, board, version)), i);
    for (int j = 1; j <= 7; j++)
      addConversion(RawSwitch(SW_LOGICAL, j), 9 + j);
  }
  storePrototype(*this, key);
}

void AndSwitchesConversionTable::addConversion(const RawSwitch & sw, int imageValue)
{
  ConversionTable::addConversion(sw.toValue(), imageValue);
}

ConversionTable * AndSwitchesConversionTable::getInstance(Board::Type board, unsigned int version)
{
  // These versions store an AND switch with the full switch layout. Either way the table is new
  // and is not kept here, so it belongs to the caller, unlike one from
  // SwitchesConversionTable::getInstance().
  if (isArmBoard(board) && version >= 216)
    return new SwitchesConversionTable(board, version, false);
  return new AndSwitchesConversionTable(board, version);
}

// Telemetry sources of a telemetry screen

TelemetrySourcesConversionTable::TelemetrySourcesConversionTable(Board::Type board, unsigned int version)
{
  const quint64 key = prototypeKey(KIND_TELEMETRY_SOURCES, board, version);
  if (copyPrototype(*this, key))
    return;
  TableFiller<TelemetrySourcesConversionTable> fill(*this);
  bool arm216 = isArmBoard(board) && version >= 216;
  // Placeholder codes read as item 0 and are not offered for writing, so the items behind them
  // keep their places.
  auto placeholders = [&fill](int count) {
    for (int i = 0; i < count; i++)
      fill.addImportOnly(0);
  };
  auto addRange = [&fill](int first, int last) {
    for (int k = first; k <= last; k++)
      fill.add(k);
  };

  // With this entry item 1 has code 1; without it item 1 has code 0, the code that item 0 is then
  // written as.
  if (isFormB(board, version))
    fill.add(0);
  fill.add(1);
  // The older layouts have no code for "no item": an empty cell is written as
  // the first code, as the radio shows it, instead of failing the whole model.
  if (!isFormB(board, version))
    addExportConversion(0, 0);
  if (arm216) {
    fill.add(2);
    placeholders(5);
  }
  addRange(3, 4);
  // Item 5 arrives with version 217 and moves the rest up: where isFormB() holds, item 6 has code
  // 10 on ARM at 216 and 11 from 217 on.
  if (isArmBoard(board) && version >= 217)
    fill.add(5);
  if (arm216)
    fill.add(6);
  addRange(7, 8);
  if (arm216)
    placeholders(1);
  addRange(9, 10);
  if (arm216)
    addRange(11, 12);
  // The arguments are model items and not codes. Where items 11 and 12 are left out, item 13 takes
  // the code right after item 10.
  addRange(13, 31);
  if (version >= 216)
    addRange(32, 33);
  if (arm216)
    placeholders(5);
  addRange(34, 35);
  if (arm216)
    addRange(36, 37);
  addRange(38, 44);
  if (version >= 216)
    addRange(45, 48);
  addRange(49, 50);
  if (arm216)
    placeholders(5);
  addRange(51, 52);
  storePrototype(*this, key);
}

// Logical-switch functions

LogicalSwitchesFunctionsTable::LogicalSwitchesFunctionsTable(Board::Type board, unsigned int version)
{
  const quint64 key = prototypeKey(KIND_LOGICAL_SWITCH_FUNCTIONS, board, version);
  if (copyPrototype(*this, key))
    return;
  TableFiller<LogicalSwitchesFunctionsTable> fill(*this);
  bool arm216 = isArmBoard(board) && version >= 216;
  bool formB = isFormB(board, version);

  // The optional functions shift the codes behind them. Where isFormB() holds, LSW_FUNC_AND has
  // code 8 on ARM from 216 on and code 6 on other boards.
  fill.add(LSW_FUNC_NONE);
  if (arm216)
    fill.add(LSW_FUNC_A_EQ_X);
  if (formB)
    fill.add(LSW_FUNC_A_APPROX_X);
  fill.add(LSW_FUNC_A_GT_X);
  fill.add(LSW_FUNC_A_LT_X);
  // One code stays unused between the plain comparisons and those of absolute values.
  if (arm216)
    fill.skip();
  for (int func : {LSW_FUNC_ABS_A_GT_X, LSW_FUNC_ABS_A_LT_X, LSW_FUNC_AND, LSW_FUNC_OR, LSW_FUNC_XOR})
    fill.add(func);
  if (arm216)
    fill.add(LSW_FUNC_EDGE);
  fill.add(LSW_FUNC_A_EQ_B);
  if (!formB)
    fill.add(LSW_FUNC_A_NE_B);
  fill.add(LSW_FUNC_A_GT_B);
  fill.add(LSW_FUNC_A_LT_B);
  if (!formB) {
    fill.add(LSW_FUNC_A_GE_B);
    fill.add(LSW_FUNC_A_LE_B);
  }
  fill.add(LSW_FUNC_D_GE_X);
  fill.add(LSW_FUNC_ABS_D_GE_X);
  fill.add(LSW_FUNC_TIMER);
  if (version >= 216)
    fill.add(LSW_FUNC_STICKY);
  storePrototype(*this, key);
}

// Special functions: each span gives the functions first..last either one code
// each (spread) or all the same code, which imports as `first`.

namespace {

  struct FunctionSpan
  {
    // The code of `first`, or of the whole span when it is not spread.
    int code;
    int first;
    int last;
    // True gives consecutive codes: {16, 32, 36, true} maps function 32 to 16 and function 36 to
    // 20.
    bool spread;
  };

  const FunctionSpan nineXUpTo212[] = {
    {0, 0, 15, true}, {16, 32, 36, true}, {21, 37, 37, false}, {22, 38, 38, false}, {23, 39, 39, false}, {24, 40, 40, false},
    {25, 44, 44, false}, {26, 45, 45, false}, {27, 47, 47, false}, {28, 51, 51, false}, {29, 55, 59, true},
  };
  // Differs from the 9X list by function 49 at code 28, which moves the later functions up by one:
  // 51 goes from 28 to 29.
  const FunctionSpan megaUpTo212[] = {
    {0, 0, 15, true}, {16, 32, 36, true}, {21, 37, 37, false}, {22, 38, 38, false}, {23, 39, 39, false}, {24, 40, 40, false},
    {25, 44, 44, false}, {26, 45, 45, false}, {27, 47, 47, false}, {28, 49, 49, false}, {29, 51, 51, false}, {30, 55, 59, true},
  };
  // Functions 0 to 15 share four codes in groups of four, so function 5 is written as 1, and the
  // code alone does not tell which of 4 to 7 it was.
  const FunctionSpan nineX213To215[] = {
    {0, 0, 3, false}, {1, 4, 7, false}, {2, 8, 11, false}, {3, 12, 15, false}, {4, 32, 36, true}, {9, 37, 37, false}, {10, 38, 38, false},
    {11, 39, 39, false}, {12, 40, 40, false}, {13, 44, 44, false}, {14, 45, 45, false}, {15, 46, 46, false}, {16, 47, 47, false}, {17, 51, 51, false},
    {18, 55, 59, true},
  };
  const FunctionSpan mega213To215[] = {
    {0, 0, 3, false}, {1, 4, 7, false}, {2, 8, 11, false}, {3, 12, 15, false}, {4, 32, 36, true}, {9, 37, 37, false}, {10, 38, 38, false},
    {11, 39, 39, false}, {12, 40, 40, false}, {13, 44, 44, false}, {14, 45, 45, false}, {15, 46, 46, false}, {16, 47, 47, false}, {17, 49, 49, false},
    {18, 51, 51, false}, {19, 55, 59, true},
  };
  // From here on, whole groups share one code: functions 0 to 15 are all written as 0 and 55 to 59
  // as 4.
  const FunctionSpan nineXFrom216[] = {
    {0, 0, 15, false}, {1, 32, 36, false}, {2, 37, 37, false}, {3, 40, 40, false}, {4, 55, 59, false}, {5, 38, 38, false}, {6, 45, 45, false},
    {7, 46, 46, false}, {8, 47, 47, false}, {9, 44, 44, false}, {10, 39, 39, false}, {11, 51, 51, false},
  };
  const FunctionSpan megaFrom216[] = {
    {0, 0, 15, false}, {1, 32, 36, false}, {2, 37, 37, false}, {3, 40, 40, false}, {4, 55, 59, false}, {5, 38, 38, false}, {6, 45, 45, false},
    {7, 46, 46, false}, {8, 47, 47, false}, {9, 44, 44, false}, {10, 39, 39, false}, {11, 49, 49, false}, {12, 51, 51, false},
  };
  const FunctionSpan sky9xUpTo215[] = {
    {0, 0, 15, true}, {16, 32, 36, true}, {21, 37, 37, false}, {22, 38, 38, false}, {23, 39, 39, false}, {24, 40, 40, false},
    {25, 44, 44, false}, {26, 45, 45, false}, {27, 47, 47, false}, {28, 49, 49, false}, {29, 50, 50, false}, {30, 51, 51, false}, {31, 53, 53, false},
    {32, 54, 54, false}, {33, 55, 59, true},
  };
  // Function 39 has no code here, so function 40 and the later ones sit one lower than in the
  // Sky9x list.
  const FunctionSpan taranisUpTo215[] = {
    {0, 0, 15, true}, {16, 32, 36, true}, {21, 37, 37, false}, {22, 38, 38, false}, {23, 40, 40, false}, {24, 44, 44, false},
    {25, 45, 45, false}, {26, 47, 47, false}, {27, 49, 49, false}, {28, 50, 50, false}, {29, 51, 51, false}, {30, 53, 53, false}, {31, 54, 54, false},
    {32, 55, 59, true},
  };
  // A span from -1 to -1 still runs once, so codes 13 to 15 are tied to function number -1.
  const FunctionSpan sky9xFrom216[] = {
    {0, 0, 31, false}, {1, 32, 36, false}, {2, 37, 37, false}, {3, 40, 40, false}, {4, 41, 43, false}, {5, 55, 63, false}, {6, 50, 50, false},
    {7, 64, 65, false}, {8, 66, 67, false}, {9, 68, 69, false}, {10, 38, 38, false}, {11, 45, 45, false}, {12, 47, 47, false}, {13, -1, -1, false},
    {14, -1, -1, false}, {15, -1, -1, false}, {16, 53, 53, false}, {17, 54, 54, false}, {18, 44, 44, false}, {19, 39, 39, false}, {20, 49, 49, false},
    {21, 51, 51, false},
  };
  const FunctionSpan taranisFrom216[] = {
    {0, 0, 31, false}, {1, 32, 36, false}, {2, 37, 37, false}, {3, 40, 40, false}, {4, 41, 43, false}, {5, 55, 63, false}, {6, 50, 50, false},
    {7, 64, 65, false}, {8, 66, 67, false}, {9, 68, 69, false}, {10, 38, 38, false}, {11, 45, 45, false}, {12, 47, 47, false}, {13, -1, -1, false},
    {14, 48, 48, false}, {15, -1, -1, false}, {16, 53, 53, false}, {17, 54, 54, false}, {18, 44, 44, false}, {19, 39, 39, false}, {20, 49, 49, false},
    {21, 51, 51, false}, {22, 52, 52, false},
  };

  struct FunctionSpans
  {
    const FunctionSpan * spans;
    int count;
  };

  template <size_t N>
  FunctionSpans spansOf(const FunctionSpan (&spans)[N])
  {
    // The length comes from the array type, so a list can grow without a count to update.
    return {spans, int(N)};
  }

  FunctionSpans functionSpans(Board::Type board, unsigned int version)
  {
    bool mega = board == Board::BOARD_TYPE_MEGA2560 || board == Board::BOARD_TYPE_TORVEK9X;
    if (isAvrBoard(board)) {
      if (version <= 212)
        return mega ? spansOf(megaUpTo212) : spansOf(nineXUpTo212);
      if (version <= 215)
        return mega ? spansOf(mega213To215) : spansOf(nineX213To215);
      return mega ? spansOf(megaFrom216) : spansOf(nineXFrom216);
    }
    // Horus boards share the Taranis lists; the remaining ARM boards use the Sky9x ones.
    if (isTaranisOrHorusBoard(board))
      return version <= 215 ? spansOf(taranisUpTo215) : spansOf(taranisFrom216);
    return version <= 215 ? spansOf(sky9xUpTo215) : spansOf(sky9xFrom216);
  }

}

CustomFunctionsConversionTable::CustomFunctionsConversionTable(Board::Type board, unsigned int version)
{
  const quint64 key = prototypeKey(KIND_CUSTOM_FUNCTIONS, board, version);
  if (copyPrototype(*this, key))
    return;
  FunctionSpans spans = functionSpans(board, version);
  for (int i = 0; i < spans.count; i++) {
    const FunctionSpan & span = spans.spans[i];
    // Both ends are included. For {4, 32, 36, true}, function 34 gets 4 + 34 - 32 = 6.
    for (int func = span.first; func <= span.last; func++)
      addConversion(func, span.spread ? span.code + func - span.first : span.code);
  }
  storePrototype(*this, key);
}

// RF protocols

ProtocolsConversionTable::ProtocolsConversionTable(Board::Type board)
{
  // The layout does not depend on the version, so the key carries 0 for it.
  const quint64 key = prototypeKey(KIND_PROTOCOLS, board, 0);
  if (copyPrototype(*this, key))
    return;
  struct ProtocolCode
  {
    int protocol;
    int code;
  };
  // Several protocols share a code: PROTO_XJT_D16, PROTO_XJT_D8 and PROTO_XJT_LR12 are all written
  // as 2, so the code alone does not tell them apart.
  static const ProtocolCode armCodes[] = {
    {PROTO_OFF, 0}, {PROTO_PPM, 1}, {PROTO_XJT_D16, 2}, {PROTO_XJT_D8, 2}, {PROTO_XJT_LR12, 2},
    {PROTO_LP45, 3}, {PROTO_DSM2, 3}, {PROTO_DSMX, 3}, {PROTO_CROSSFIRE, 4}, {PROTO_MULTIMODULE, 5},
    {PROTO_R9M, 6}, {PROTO_SBUS, 7},
  };
  // Every protocol has its own code here, and PROTO_OFF has none.
  static const ProtocolCode avrCodes[] = {
    {PROTO_PPM, 0}, {PROTO_PPM16, 1}, {PROTO_PPMSIM, 2}, {PROTO_DJT, 3}, {PROTO_LP45, 4}, {PROTO_DSM2, 5},
    {PROTO_DSMX, 6},
  };
  if (isArmBoard(board)) {
    for (const ProtocolCode & entry : armCodes)
      addConversion(entry.protocol, entry.code);
  }
  else {
    for (const ProtocolCode & entry : avrCodes)
      addConversion(entry.protocol, entry.code);
  }
  storePrototype(*this, key);
}

ChannelsConversionTable::ChannelsConversionTable()
{
  // The code counts pairs of channels relative to 8: 4 channels give -2, 8 give 0 and 16 give 4.
  // Odd counts have no entry.
  for (int channels = 4; channels <= 16; channels += 2)
    addConversion(channels, channels / 2 - 4);
}

RSSIConversionTable::RSSIConversionTable(int alarm)
{
  // The codes are rotated so that 0 falls on a different value for each alarm. For alarm 0 the
  // values 0 to 3 become 2, 3, 0, 1; for a non-zero alarm they become 1, 2, 3, 0.
  int a = alarm ? 1 : 0;
  addConversion(0, 2 - a);
  addConversion(1, 3 - a);
  addConversion(2, a ? 3 : 0);
  addConversion(3, 1 - a);
}

TelemetryVarioSourceConversionTable::TelemetryVarioSourceConversionTable(Board::Type board, unsigned int)
{
  // Values 0 and 1 have no code on these boards; value 2 is written as 0 and value 5 as 3.
  if (isTaranisOrHorusBoard(board)) {
    for (int value = 2; value <= 5; value++)
      addConversion(value, value - 2);
  }
  else {
    for (int value = 0; value <= 4; value++)
      addConversion(value, value);
  }
}

TelemetryVoltsSourceConversionTable::TelemetryVoltsSourceConversionTable(Board::Type board, unsigned int version)
{
  if (isArmBoard(board) && version >= 216) {
    for (int value = 0; value <= 5; value++)
      addConversion(value, value);
  }
  else {
    // The four sources are packed into codes 0 to 3, and values 2 and 3 have no entry.
    addConversion(0, 0);
    addConversion(1, 1);
    addConversion(4, 2);
    addConversion(5, 3);
  }
}

TelemetryCurrentSourceConversionTable::TelemetryCurrentSourceConversionTable(Board::Type board, unsigned int version)
{
  if (isArmBoard(board) && version >= 216) {
    for (int value = 0; value <= 5; value++)
      addConversion(value, value);
  }
  else {
    // Here values 3 and 4 are the ones without an entry, so 5 is written as 3.
    addConversion(0, 0);
    addConversion(1, 1);
    addConversion(2, 2);
    addConversion(5, 3);
  }
}

ScreenTypesConversionTable::ScreenTypesConversionTable(Board::Type board, unsigned int)
{
  if (isArmBoard(board)) {
    for (int value = 0; value <= 2; value++)
      addConversion(value, value);
  }
  else {
    // Type 0 has no code on these boards, so types 1 and 2 are stored one lower.
    addConversion(1, 0);
    addConversion(2, 1);
  }
}
