/*
 * Answers questions about a radio board from one constant table of hardware facts. A board's row
 * is its value plus 1, because the unknown board is -1 and comes first. Switch, analog and
 * capability lookups treat a value outside the table like the unknown board, while the memory
 * sizes and the four-character code give 0 for it. Totals such as the number of analogs are
 * computed from the stored counts at each call. Stick, axis and hardware type names are only
 * marked for translation in their tables and are translated when looked up.
 */
#include "boards.h"

#include <initializer_list>

using namespace Board;

namespace {

  // Packs the characters with 'k' in the lowest byte, so in little-endian memory they read in
  // order: '3' gives 0x3372766B, stored as "kvr3".
  constexpr uint32_t fourCC(char digit)
  {
    return uint32_t('k') | (uint32_t('v') << 8) | (uint32_t('r') << 16) | (uint32_t(digit) << 24);
  }

  // A switch has no number of its own: its position in the table is its index, so entries must not
  // be reordered.
  struct SwitchEntry {
    const char * name;
    SwitchType config;
  };

  // A view of one of the constant arrays, which owns nothing. Several boards can share an array
  // this way.
  struct SwitchTable {
    const SwitchEntry * entries;
    unsigned count;
  };

  struct NameList {
    const char * const * names;
    unsigned count;
  };

  const SwitchEntry switches9X[] = {
    {"3POS", SWITCH_CONFIG_3POS}, {"THR", SWITCH_CONFIG_2POS}, {"RUD", SWITCH_CONFIG_2POS},
    {"ELE", SWITCH_CONFIG_2POS},  {"AIL", SWITCH_CONFIG_2POS}, {"GEA", SWITCH_CONFIG_2POS},
    {"TRN", SWITCH_CONFIG_2POS_TOGGLE},
  };

  const SwitchEntry switchesX7[] = {
    {"SA", SWITCH_CONFIG_3POS}, {"SB", SWITCH_CONFIG_3POS}, {"SC", SWITCH_CONFIG_3POS},
    {"SD", SWITCH_CONFIG_3POS}, {"SF", SWITCH_CONFIG_2POS}, {"SH", SWITCH_CONFIG_2POS_TOGGLE},
  };

  const SwitchEntry switchesXLite[] = {
    {"SA", SWITCH_CONFIG_3POS}, {"SB", SWITCH_CONFIG_3POS}, {"SC", SWITCH_CONFIG_2POS}, {"SD", SWITCH_CONFIG_2POS},
  };

  // Shared by the X9 and Horus boards, and longer than most of them need: the X9D reports 8
  // switches, yet index 10 still finds "SK".
  const SwitchEntry switchesTaranis[] = {
    {"SA", SWITCH_CONFIG_3POS}, {"SB", SWITCH_CONFIG_3POS}, {"SC", SWITCH_CONFIG_3POS},
    {"SD", SWITCH_CONFIG_3POS}, {"SE", SWITCH_CONFIG_3POS}, {"SF", SWITCH_CONFIG_2POS},
    {"SG", SWITCH_CONFIG_3POS}, {"SH", SWITCH_CONFIG_2POS_TOGGLE}, {"SI", SWITCH_CONFIG_3POS},
    {"SJ", SWITCH_CONFIG_3POS}, {"SK", SWITCH_CONFIG_3POS}, {"SL", SWITCH_CONFIG_3POS},
    {"SM", SWITCH_CONFIG_3POS}, {"SN", SWITCH_CONFIG_3POS}, {"SO", SWITCH_CONFIG_3POS},
    {"SP", SWITCH_CONFIG_3POS}, {"SQ", SWITCH_CONFIG_3POS}, {"SR", SWITCH_CONFIG_3POS},
  };

  // The length is deduced from the array, so the count cannot disagree with the entries.
  template <unsigned N>
  constexpr SwitchTable switchTable(const SwitchEntry (&entries)[N])
  {
    return {entries, N};
  }

  // With a count of 0 no index passes the bounds check, so the null pointer is not followed.
  const SwitchTable NO_SWITCHES = {nullptr, 0};

  // Each list names the inputs after the sticks in the order pots, sliders, JS axes. The X12S has
  // 3 + 4 + 2 of them and so nine names.
  const char * const analogs9X[] = {"P1", "P2", "P3"};
  const char * const analogsX9E[] = {"F1", "F2", "F3", "F4", "S1", "S2", "LS", "RS"};
  const char * const analogsTaranis[] = {"S1", "S2", "S3", "LS", "RS"};
  const char * const analogsX12S[] = {"S1", "6P", "S2", "L1", "L2", "LS", "RS", "JSx", "JSy"};
  const char * const analogsX10[] = {"S1", "6P", "S2", "LS", "RS"};

  template <unsigned N>
  constexpr NameList nameList(const char * const (&names)[N])
  {
    return {names, N};
  }

  const NameList NO_NAMES = {nullptr, 0};

  const char * const stickNames[] = {
    QT_TRANSLATE_NOOP("Boards", "Rud"),
    QT_TRANSLATE_NOOP("Boards", "Ele"),
    QT_TRANSLATE_NOOP("Boards", "Thr"),
    QT_TRANSLATE_NOOP("Boards", "Ail"),
  };

  const char * const axisNames[] = {
    QT_TRANSLATE_NOOP("Boards", "Left Horizontal"),
    QT_TRANSLATE_NOOP("Boards", "Left Vertical"),
    QT_TRANSLATE_NOOP("Boards", "Right Vertical"),
    QT_TRANSLATE_NOOP("Boards", "Right Horizontal"),
    QT_TRANSLATE_NOOP("Boards", "Aux. 1"),
    QT_TRANSLATE_NOOP("Boards", "Aux. 2"),
  };

  // The stored facts of one board; the derived capabilities are computed.
  struct BoardFacts {
    Type type;
    const char * name;
    // Boards with the same code count as compatible. The value is 0 for a board without a code.
    uint32_t fourcc;
    int eepromSize;
    int flashSize;
    int sticks;
    int pots;
    int sliders;
    int jsAxes;
    int multiposPots;
    int multiposPositions;
    // The number reported as BCAP_SWITCHES. It does not limit getSwitchInfo(), which goes by the
    // length of the tables.
    int switches;
    int trims;
    SwitchTable switchTable;
    SwitchTable switchFallbackTable;  // asked past the end of the first table
    NameList analogNames;             // after the sticks
  };

  // Indexed by board + 1; the first row is the unknown board.
  const BoardFacts boardFacts[] = {
    {BOARD_TYPE_UNKNOWN, QT_TRANSLATE_NOOP("Boards", "Unknown"), 0, 524288, 2097152,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, NO_NAMES},
    {BOARD_TYPE_9X, "9X", 0, 2048, 65536,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, nameList(analogs9X)},
    {BOARD_TYPE_9X128, "9X128", 0, 4096, 131072,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, nameList(analogs9X)},
    {BOARD_TYPE_MEGA2560, "MEGA2560", fourCC('1'), 4096, 262144,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, nameList(analogs9X)},
    {BOARD_TYPE_TORVEK9X, "Torvek9x", fourCC('1'), 4096, 262144,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, nameList(analogs9X)},
    {BOARD_TYPE_SKY9X, "Sky9x", fourCC('2'), 524288, 262144,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, nameList(analogs9X)},
    {BOARD_TYPE_9XR_PRO, "9XR-PRO", fourCC('2'), 524288, 524288,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, nameList(analogs9X)},
    {BOARD_TYPE_AR9X, "AR9X", fourCC('2'), 524288, 524288,
     4, 3, 0, 0, 0, 0, 7, 4, switchTable(switches9X), NO_SWITCHES, nameList(analogs9X)},
    {BOARD_TYPE_X7, "Taranis X7/X7S", fourCC('6'), 32768, 524288,
     4, 2, 0, 0, 3, 6, 6, 4, switchTable(switchesX7), NO_SWITCHES, nameList(analogsTaranis)},
    {BOARD_TYPE_X9D, "Taranis X9D", fourCC('3'), 32768, 524288,
     4, 3, 2, 0, 3, 6, 8, 4, switchTable(switchesTaranis), NO_SWITCHES, nameList(analogsTaranis)},
    {BOARD_TYPE_X9D_PLUS, "Taranis X9D+", fourCC('3'), 32768, 524288,
     4, 3, 2, 0, 3, 6, 8, 4, switchTable(switchesTaranis), NO_SWITCHES, nameList(analogsTaranis)},
    {BOARD_TYPE_X9E, "Taranis X9E", fourCC('5'), 32768, 524288,
     4, 4, 4, 0, 3, 6, 18, 4, switchTable(switchesTaranis), NO_SWITCHES, nameList(analogsX9E)},
    {BOARD_TYPE_X12S, "Horus X12S", fourCC('4'), 0, 2097152,
     4, 3, 4, 2, 3, 6, 8, 6, switchTable(switchesTaranis), NO_SWITCHES, nameList(analogsX12S)},
    {BOARD_TYPE_X10, "Horus X10/X10S", fourCC('7'), 0, 2097152,
     4, 3, 2, 0, 3, 6, 8, 6, switchTable(switchesTaranis), NO_SWITCHES, nameList(analogsX10)},
    {BOARD_TYPE_X_LITE, "Taranis X-Lite", fourCC('9'), 32768, 524288,
     4, 2, 0, 0, 3, 6, 4, 4, switchTable(switchesXLite), switchTable(switchesTaranis), nameList(analogsTaranis)},
  };

  // Counts the row of the unknown board too, which makes 15.
  constexpr int BOARD_COUNT = int(sizeof(boardFacts) / sizeof(boardFacts[0]));

  // True for -1 to 13, so the unknown board passes as well. This is the bounds check that must
  // come before indexing boardFacts.
  bool isKnownValue(Type board)
  {
    return board >= BOARD_TYPE_UNKNOWN && board < BOARD_TYPE_UNKNOWN + BOARD_COUNT;
  }

  // Facts of a board; a value outside the catalogue answers like the unknown board.
  const BoardFacts & factsOf(Type board)
  {
    return isKnownValue(board) ? boardFacts[board + 1] : boardFacts[0];
  }

}  // namespace

void Boards::setBoardType(const Type & type)
{
  // A value outside the table is stored as the unknown board, so the held board has a row in it.
  m_boardType = isKnownValue(type) ? type : BOARD_TYPE_UNKNOWN;
}

uint32_t Boards::getFourCC(Type board)
{
  return isKnownValue(board) ? boardFacts[board + 1].fourcc : 0;
}

int Boards::getEEpromSize(Type board)
{
  // The unknown board has a size of its own, 524288, and the 0 is for values outside the table.
  // getFlashSize() makes the same distinction.
  return isKnownValue(board) ? boardFacts[board + 1].eepromSize : 0;
}

int Boards::getFlashSize(Type board)
{
  return isKnownValue(board) ? boardFacts[board + 1].flashSize : 0;
}

SwitchInfo Boards::getSwitchInfo(Type board, unsigned index)
{
  const BoardFacts & facts = factsOf(board);
  // Both tables are asked with the same index, without subtracting the first one's length. The
  // X-Lite has four switches of its own, so index 4 gives "SE", the fifth entry of the fallback
  // table.
  for (const SwitchTable & table : {facts.switchTable, facts.switchFallbackTable}) {
    if (index < table.count)
      return {table.entries[index].config, QString::fromLatin1(table.entries[index].name)};
  }
  return {SWITCH_CONFIG_NONE, QStringLiteral("???")};
}

int Boards::getCapability(Type board, Capability capability)
{
  const BoardFacts & facts = factsOf(board);
  switch (capability) {
    case BCAP_STICKS:
      return facts.sticks;
    case BCAP_POTS:
      return facts.pots;
    case BCAP_STANDARD_POTS:
      // The three X9 boards report 2, although the X9D has 3 pots and the X9E has 4.
      return isTaranisX9Board(board) ? 2 : getCapability(board, BCAP_POTS);
    case BCAP_SLIDERS:
      return facts.sliders;
    case BCAP_JS_AXES:
      return facts.jsAxes;
    case BCAP_ANALOGS:
      // For the X12S this is 4 + 3 + 4 + 2 = 13.
      return getCapability(board, BCAP_STICKS) + getCapability(board, BCAP_POTS) +
             getCapability(board, BCAP_SLIDERS) + getCapability(board, BCAP_JS_AXES);
    case BCAP_MULTIPOS_POTS:
      return facts.multiposPots;
    case BCAP_MULTIPOS_POSITIONS:
      return facts.multiposPositions;
    case BCAP_SWITCHES:
      return facts.switches;
    case BCAP_SWITCH_POSITIONS:
      // Three positions are counted for a switch whatever its type, so the X9D has 3 * 8 = 24.
      // Boards outside the two families report a fixed 9.
      return isTaranisOrHorusBoard(board) ? 3 * getCapability(board, BCAP_SWITCHES) : 9;
    case BCAP_STANDARD_SWITCHES:
      // The X9E has 18 switches, of which 8 count as standard.
      return board == BOARD_TYPE_X9E ? 8 : getCapability(board, BCAP_SWITCHES);
    case BCAP_TRIMS:
      return facts.trims;
    case BCAP_TRIM_SWITCHES:
      return 2 * getCapability(board, BCAP_TRIMS);
  }
  // Reached by a value that is not in the enum. The switch has no default label, so compilers can
  // warn when a new capability is left out.
  return 0;
}

QString Boards::getAxisName(int index)
{
  const int count = int(sizeof(axisNames) / sizeof(axisNames[0]));
  if (index >= 0 && index < count)
    return tr(axisNames[index]);
  return tr("Unknown");
}

namespace {
  // Translated in the radio settings editor's context, where the names are offered.
  QString hardwareTypeName(const char * const * names, int count, int type)
  {
    // A type without a name is shown as its number. The count must equal the length of the array
    // passed in.
    if (type < 0 || type >= count)
      return QString::number(type);
    return QCoreApplication::translate("HardwarePanel", names[type]);
  }
}

QString Boards::switchTypeName(int type)
{
  // Ordered by the values of SwitchType, so the toggle comes before the plain two-position switch.
  // The pot and slider names below follow their enums in the same way.
  static const char * const names[] = {
    QT_TRANSLATE_NOOP("HardwarePanel", "None"), QT_TRANSLATE_NOOP("HardwarePanel", "2 Positions Toggle"),
    QT_TRANSLATE_NOOP("HardwarePanel", "2 Positions"), QT_TRANSLATE_NOOP("HardwarePanel", "3 Positions")};
  return hardwareTypeName(names, 4, type);
}

QString Boards::potTypeName(int type)
{
  static const char * const names[] = {
    QT_TRANSLATE_NOOP("HardwarePanel", "None"), QT_TRANSLATE_NOOP("HardwarePanel", "Pot with detent"),
    QT_TRANSLATE_NOOP("HardwarePanel", "Multipos switch"), QT_TRANSLATE_NOOP("HardwarePanel", "Pot without detent")};
  return hardwareTypeName(names, 4, type);
}

QString Boards::sliderTypeName(int type)
{
  static const char * const names[] = {QT_TRANSLATE_NOOP("HardwarePanel", "None"),
                                       QT_TRANSLATE_NOOP("HardwarePanel", "Slider with detent")};
  return hardwareTypeName(names, 2, type);
}

QString Boards::getAnalogInputName(Type board, unsigned index)
{
  const unsigned sticks = unsigned(getCapability(board, BCAP_STICKS));
  if (index < sticks && index < sizeof(stickNames) / sizeof(stickNames[0]))
    return tr(stickNames[index]);

  const NameList & names = factsOf(board).analogNames;
  // What remains counts from the first input after the sticks: on the X12S, index 5 becomes 1,
  // which is "6P".
  index -= sticks;
  if (index < names.count)
    return QString::fromLatin1(names.names[index]);
  return QStringLiteral("???");
}

bool Boards::isBoardCompatible(Type board1, Type board2)
{
  // X9D and X9D+ share a code and are compatible. Boards whose code is 0, such as the 9X, the
  // 9X128 and the unknown board, also match one another.
  return getFourCC(board1) == getFourCC(board2);
}

QString Boards::getBoardName(Type board)
{
  if (!isKnownValue(board) || board == BOARD_TYPE_UNKNOWN)
    return tr("Unknown");
  return QString::fromLatin1(boardFacts[board + 1].name);
}
