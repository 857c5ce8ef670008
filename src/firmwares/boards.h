/*
 * Numbers the radio boards and declares what can be asked about them. The family tests compare
 * board values, several of them as ranges, so they depend on the order of the enum. Boards does
 * its lookups in static functions that take the board, and an object merely holds one board and
 * passes it to the static capability lookup.
 */
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>

// The radio boards the firmware family runs on, and their fixed hardware facts.
namespace Board {

  // The values run without gaps because the fact table is indexed by value plus 1. A new board
  // needs a row at the matching place, and the range tests below must be checked against its
  // value.
  enum Type : int {
    BOARD_TYPE_UNKNOWN = -1,
    BOARD_TYPE_9X = 0,
    BOARD_TYPE_9X128 = 1,
    BOARD_TYPE_MEGA2560 = 2,
    BOARD_TYPE_TORVEK9X = 3,
    BOARD_TYPE_SKY9X = 4,
    BOARD_TYPE_9XR_PRO = 5,
    BOARD_TYPE_AR9X = 6,
    BOARD_TYPE_X7 = 7,
    BOARD_TYPE_X9D = 8,
    BOARD_TYPE_X9D_PLUS = 9,
    BOARD_TYPE_X9E = 10,
    BOARD_TYPE_X12S = 11,
    BOARD_TYPE_X10 = 12,
    BOARD_TYPE_X_LITE = 13,
  };

  // The values of this enum and of the two after it index the name lists in switchTypeName(),
  // potTypeName() and sliderTypeName(), so a new value needs a name at the same position.
  enum SwitchType : int {
    SWITCH_CONFIG_NONE = 0,
    SWITCH_CONFIG_2POS_TOGGLE = 1,
    SWITCH_CONFIG_2POS = 2,
    SWITCH_CONFIG_3POS = 3,
  };

  enum PotType : int {
    POT_CONFIG_NONE = 0,
    POT_CONFIG_DETENT = 1,
    POT_CONFIG_MULTIPOS = 2,
    POT_CONFIG_NO_DETENT = 3,
  };

  enum SliderType : int {
    SLIDER_CONFIG_NONE = 0,
    SLIDER_CONFIG_DETENT = 1,
  };

  enum Capability : int {
    BCAP_STICKS = 0,
    BCAP_POTS = 1,
    BCAP_STANDARD_POTS = 2,
    BCAP_SLIDERS = 3,
    BCAP_JS_AXES = 4,
    BCAP_ANALOGS = 5,
    BCAP_MULTIPOS_POTS = 6,
    BCAP_MULTIPOS_POSITIONS = 7,
    BCAP_SWITCHES = 8,
    BCAP_SWITCH_POSITIONS = 9,
    BCAP_STANDARD_SWITCHES = 10,
    BCAP_TRIMS = 11,
    BCAP_TRIM_SWITCHES = 12,
  };

  struct SwitchInfo {
    SwitchType config = SWITCH_CONFIG_NONE;
    QString name;
  };

}  // namespace Board

// Board families.
inline bool isAvrBoard(Board::Type board)
{
  // Covers the values 0 to 3. The unknown board is -1 and so belongs to no family.
  return board >= Board::BOARD_TYPE_9X && board <= Board::BOARD_TYPE_TORVEK9X;
}

inline bool isArmBoard(Board::Type board)
{
  return board >= Board::BOARD_TYPE_SKY9X && board <= Board::BOARD_TYPE_X_LITE;
}

inline bool isSky9xFamilyBoard(Board::Type board)
{
  return board >= Board::BOARD_TYPE_SKY9X && board <= Board::BOARD_TYPE_AR9X;
}

inline bool isTaranisX9Board(Board::Type board)
{
  return board >= Board::BOARD_TYPE_X9D && board <= Board::BOARD_TYPE_X9E;
}

inline bool isTaranisBoard(Board::Type board)
{
  // Not a single range, because the two Horus boards lie between the X9E and the X-Lite.
  return board == Board::BOARD_TYPE_X7 || isTaranisX9Board(board) || board == Board::BOARD_TYPE_X_LITE;
}

inline bool isHorusBoard(Board::Type board)
{
  return board == Board::BOARD_TYPE_X12S || board == Board::BOARD_TYPE_X10;
}

inline bool isTaranisOrHorusBoard(Board::Type board)
{
  // Covers 7 to 13, which is exactly the Taranis and Horus boards together, so a board of another
  // family must not be numbered in between.
  return board >= Board::BOARD_TYPE_X7 && board <= Board::BOARD_TYPE_X_LITE;
}

// Lookups of the board catalogue. The static forms take the board explicitly,
// the member forms answer for the held board.
class Boards
{
  // Provides tr() without deriving from QObject. Its context is "Boards", which the names marked
  // in the tables must use too.
  Q_DECLARE_TR_FUNCTIONS(Boards)

  public:
    // Not explicit, so a plain board value converts to a Boards object. It goes through
    // setBoardType() and gets the same range check.
    Boards(Board::Type type) { setBoardType(type); }

    void setBoardType(const Board::Type & type);
    Board::Type getBoardType() const { return m_boardType; }
    int getCapability(Board::Capability capability) const { return getCapability(m_boardType, capability); }

    static uint32_t getFourCC(Board::Type board);
    static int getEEpromSize(Board::Type board);
    static int getFlashSize(Board::Type board);
    static Board::SwitchInfo getSwitchInfo(Board::Type board, unsigned index);
    static int getCapability(Board::Type board, Board::Capability capability);
    static QString getAxisName(int index);
    // The index counts the sticks first, then pots, sliders and JS axes.
    static QString getAnalogInputName(Board::Type board, unsigned index);
    // The names of the hardware types, as the radio settings editor offers them; the number
    // for a type without a name.
    static QString switchTypeName(int type);
    static QString potTypeName(int type);
    static QString sliderTypeName(int type);
    static bool isBoardCompatible(Board::Type board1, Board::Type board2);
    static QString getBoardName(Board::Type board);

  private:
    Board::Type m_boardType = Board::BOARD_TYPE_UNKNOWN;
};
