/*
 * Table-driven Qt Test checks of the Boards lookups and the board family predicates. Each slot
 * ending in _data fills a table with one named row per case, and Qt Test then runs the slot of the
 * same name once for each row, where QFETCH reads the columns back by name. The rows hold expected
 * values as literals, so changing a board's data means changing its row here too. Beside known
 * boards, many tables probe indexes or type values just past the valid range, since the lookups
 * must answer those with a fallback. No state is shared between tests.
 */
#include "boards.h"

#include <QtTest>

using namespace Board;

// QTest columns store values as QVariant, so the enum needs a metatype before addColumn or QFETCH
// can use it. The macro has to stand at global scope, outside the Board namespace.
Q_DECLARE_METATYPE(Board::Type)

class TestBoards : public QObject
{
    Q_OBJECT

  private slots:
    void facts_data();
    void facts();
    void families_data();
    void families();
    void capabilities_data();
    void capabilities();
    // No _data partner, so it runs just once.
    void capabilityOutOfRange();
    void switchInfo_data();
    void switchInfo();
    void analogInputName_data();
    void analogInputName();
    void axisName_data();
    void axisName();
    void compatibility_data();
    void compatibility();
    void boardTypeIsClamped_data();
    void boardTypeIsClamped();
};

// The string literals for name are stored as QString by the QTest stream operator, which is why
// signatures are wrapped in QByteArray explicitly: a bare literal would not match that column's
// type.
void TestBoards::facts_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("signature");  // empty: no signature
  QTest::addColumn<int>("eepromSize");
  QTest::addColumn<int>("flashSize");

  QTest::newRow("unknown") << BOARD_TYPE_UNKNOWN << "Unknown" << QByteArray() << 524288 << 2097152;
  QTest::newRow("9X") << BOARD_TYPE_9X << "9X" << QByteArray() << 2048 << 65536;
  QTest::newRow("9X128") << BOARD_TYPE_9X128 << "9X128" << QByteArray() << 4096 << 131072;
  QTest::newRow("MEGA2560") << BOARD_TYPE_MEGA2560 << "MEGA2560" << QByteArray("kvr1") << 4096 << 262144;
  QTest::newRow("Torvek9x") << BOARD_TYPE_TORVEK9X << "Torvek9x" << QByteArray("kvr1") << 4096 << 262144;
  QTest::newRow("Sky9x") << BOARD_TYPE_SKY9X << "Sky9x" << QByteArray("kvr2") << 524288 << 262144;
  QTest::newRow("9XR-PRO") << BOARD_TYPE_9XR_PRO << "9XR-PRO" << QByteArray("kvr2") << 524288 << 524288;
  QTest::newRow("AR9X") << BOARD_TYPE_AR9X << "AR9X" << QByteArray("kvr2") << 524288 << 524288;
  QTest::newRow("X7") << BOARD_TYPE_X7 << "Taranis X7/X7S" << QByteArray("kvr6") << 32768 << 524288;
  QTest::newRow("X9D") << BOARD_TYPE_X9D << "Taranis X9D" << QByteArray("kvr3") << 32768 << 524288;
  QTest::newRow("X9D+") << BOARD_TYPE_X9D_PLUS << "Taranis X9D+" << QByteArray("kvr3") << 32768 << 524288;
  QTest::newRow("X9E") << BOARD_TYPE_X9E << "Taranis X9E" << QByteArray("kvr5") << 32768 << 524288;
  QTest::newRow("X12S") << BOARD_TYPE_X12S << "Horus X12S" << QByteArray("kvr4") << 0 << 2097152;
  QTest::newRow("X10") << BOARD_TYPE_X10 << "Horus X10/X10S" << QByteArray("kvr7") << 0 << 2097152;
  QTest::newRow("X-Lite") << BOARD_TYPE_X_LITE << "Taranis X-Lite" << QByteArray("kvr9") << 32768 << 524288;
  // These rows differ from BOARD_TYPE_UNKNOWN: a value outside the enum still gives the name
  // "Unknown" and no signature, but both sizes must be 0, not the 524288 and 2097152 expected for
  // the unknown board.
  QTest::newRow("past the last board") << Type(14) << "Unknown" << QByteArray() << 0 << 0;
  QTest::newRow("below unknown") << Type(-2) << "Unknown" << QByteArray() << 0 << 0;
  QTest::newRow("20") << Type(20) << "Unknown" << QByteArray() << 0 << 0;
}

void TestBoards::facts()
{
  QFETCH(Board::Type, board);
  QFETCH(QString, name);
  QFETCH(QByteArray, signature);
  QFETCH(int, eepromSize);
  QFETCH(int, flashSize);

  QCOMPARE(Boards::getBoardName(board), name);
  // Builds the code with the first character in the lowest byte by walking the signature
  // backwards. For "kvr1" the steps add '1', 'r', 'v', 'k', giving 0x3172766B. An empty signature
  // skips the loop and leaves 0, the value expected for boards without one.
  uint32_t expected = 0;
  for (int i = signature.size() - 1; i >= 0; i--)
    expected = (expected << 8) | uint8_t(signature.at(i));
  QCOMPARE(Boards::getFourCC(board), expected);
  QCOMPARE(Boards::getEEpromSize(board), eepromSize);
  QCOMPARE(Boards::getFlashSize(board), flashSize);
}

// Each string has seven positions in the order given below. Only '-' against anything else matters
// to the test; the letters just make the rows readable. X7, "-A-T--O", is thus ARM, Taranis and
// Taranis-or-Horus, but not X9.
void TestBoards::families_data()
{
  QTest::addColumn<Board::Type>("board");
  // Flags: avr arm sky9x taranis taranisX9 horus taranisOrHorus
  QTest::addColumn<QString>("flags");

  QTest::newRow("unknown") << BOARD_TYPE_UNKNOWN << "-------";
  QTest::newRow("9X") << BOARD_TYPE_9X << "A------";
  QTest::newRow("9X128") << BOARD_TYPE_9X128 << "A------";
  QTest::newRow("MEGA2560") << BOARD_TYPE_MEGA2560 << "A------";
  QTest::newRow("Torvek9x") << BOARD_TYPE_TORVEK9X << "A------";
  QTest::newRow("Sky9x") << BOARD_TYPE_SKY9X << "-AS----";
  QTest::newRow("9XR-PRO") << BOARD_TYPE_9XR_PRO << "-AS----";
  QTest::newRow("AR9X") << BOARD_TYPE_AR9X << "-AS----";
  QTest::newRow("X7") << BOARD_TYPE_X7 << "-A-T--O";
  QTest::newRow("X9D") << BOARD_TYPE_X9D << "-A-TX-O";
  QTest::newRow("X9D+") << BOARD_TYPE_X9D_PLUS << "-A-TX-O";
  QTest::newRow("X9E") << BOARD_TYPE_X9E << "-A-TX-O";
  QTest::newRow("X12S") << BOARD_TYPE_X12S << "-A---HO";
  QTest::newRow("X10") << BOARD_TYPE_X10 << "-A---HO";
  QTest::newRow("X-Lite") << BOARD_TYPE_X_LITE << "-A-T--O";
  // A value outside the enum must belong to no family, just like the unknown board.
  QTest::newRow("14") << Type(14) << "-------";
}

void TestBoards::families()
{
  QFETCH(Board::Type, board);
  QFETCH(QString, flags);

  // The index into flags ties each predicate to its column, so a new predicate needs a new
  // position in every row. A failed QCOMPARE returns from the function, so later predicates go
  // unchecked for that row.
  QCOMPARE(isAvrBoard(board), flags[0] != '-');
  QCOMPARE(isArmBoard(board), flags[1] != '-');
  QCOMPARE(isSky9xFamilyBoard(board), flags[2] != '-');
  QCOMPARE(isTaranisBoard(board), flags[3] != '-');
  QCOMPARE(isTaranisX9Board(board), flags[4] != '-');
  QCOMPARE(isHorusBoard(board), flags[5] != '-');
  QCOMPARE(isTaranisOrHorusBoard(board), flags[6] != '-');
}

void TestBoards::capabilities_data()
{
  QTest::addColumn<Board::Type>("board");
  // In Board::Capability order, BCAP_STICKS to BCAP_TRIM_SWITCHES.
  QTest::addColumn<QVector<int>>("values");

  // Expected by the AVR and Sky9x family boards, by the unknown board and by the out of range row.
  // An entry's position is the numeric value of its capability, so each list must have 13 entries,
  // and a capability inserted in the enum shifts every list.
  const QVector<int> others = {4, 3, 3, 0, 0, 7, 0, 0, 7, 9, 7, 4, 8};
  QTest::newRow("unknown") << BOARD_TYPE_UNKNOWN << others;
  QTest::newRow("9X") << BOARD_TYPE_9X << others;
  QTest::newRow("9X128") << BOARD_TYPE_9X128 << others;
  QTest::newRow("MEGA2560") << BOARD_TYPE_MEGA2560 << others;
  QTest::newRow("Torvek9x") << BOARD_TYPE_TORVEK9X << others;
  QTest::newRow("Sky9x") << BOARD_TYPE_SKY9X << others;
  QTest::newRow("9XR-PRO") << BOARD_TYPE_9XR_PRO << others;
  QTest::newRow("AR9X") << BOARD_TYPE_AR9X << others;
  QTest::newRow("X7") << BOARD_TYPE_X7 << QVector<int>{4, 2, 2, 0, 0, 6, 3, 6, 6, 18, 6, 4, 8};
  QTest::newRow("X9D") << BOARD_TYPE_X9D << QVector<int>{4, 3, 2, 2, 0, 9, 3, 6, 8, 24, 8, 4, 8};
  QTest::newRow("X9D+") << BOARD_TYPE_X9D_PLUS << QVector<int>{4, 3, 2, 2, 0, 9, 3, 6, 8, 24, 8, 4, 8};
  QTest::newRow("X9E") << BOARD_TYPE_X9E << QVector<int>{4, 4, 2, 4, 0, 12, 3, 6, 18, 54, 8, 4, 8};
  QTest::newRow("X12S") << BOARD_TYPE_X12S << QVector<int>{4, 3, 3, 4, 2, 13, 3, 6, 8, 24, 8, 6, 12};
  QTest::newRow("X10") << BOARD_TYPE_X10 << QVector<int>{4, 3, 3, 2, 0, 9, 3, 6, 8, 24, 8, 6, 12};
  QTest::newRow("X-Lite") << BOARD_TYPE_X_LITE << QVector<int>{4, 2, 2, 0, 0, 6, 3, 6, 4, 12, 4, 4, 8};
  QTest::newRow("out of range answers like unknown") << Type(42) << others;
}

void TestBoards::capabilities()
{
  QFETCH(Board::Type, board);
  QFETCH(QVector<int>, values);

  const Boards boards(board);
  // Counts in int because an enum has no increment, then casts back. On X9E, capability 5 expects
  // 12. Both the static lookup and the one on a constructed object are compared, so the two cannot
  // drift apart unnoticed.
  for (int capability = BCAP_STICKS; capability <= BCAP_TRIM_SWITCHES; capability++) {
    QCOMPARE(Boards::getCapability(board, Capability(capability)), values.at(capability));
    QCOMPARE(boards.getCapability(Capability(capability)), values.at(capability));
  }
}

void TestBoards::capabilityOutOfRange()
{
  // 13 is one past the last capability and -1 one below the first. Both must give 0; clamping to
  // the nearest valid entry would show up on this board as 8 or 4.
  QCOMPARE(Boards::getCapability(BOARD_TYPE_X9E, Capability(13)), 0);
  QCOMPARE(Boards::getCapability(BOARD_TYPE_X9E, Capability(-1)), 0);
}

void TestBoards::switchInfo_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<unsigned>("index");
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("config");

  QTest::newRow("9X 3POS") << BOARD_TYPE_9X << 0u << "3POS" << int(SWITCH_CONFIG_3POS);
  QTest::newRow("9X THR") << BOARD_TYPE_9X << 1u << "THR" << int(SWITCH_CONFIG_2POS);
  QTest::newRow("9X TRN") << BOARD_TYPE_9X << 6u << "TRN" << int(SWITCH_CONFIG_2POS_TOGGLE);
  QTest::newRow("9X past the table") << BOARD_TYPE_9X << 7u << "???" << int(SWITCH_CONFIG_NONE);
  QTest::newRow("Sky9x GEA") << BOARD_TYPE_SKY9X << 5u << "GEA" << int(SWITCH_CONFIG_2POS);
  QTest::newRow("unknown board RUD") << BOARD_TYPE_UNKNOWN << 2u << "RUD" << int(SWITCH_CONFIG_2POS);
  QTest::newRow("X7 SF") << BOARD_TYPE_X7 << 4u << "SF" << int(SWITCH_CONFIG_2POS);
  // X7 has a table of its own with gaps in the lettering: SH directly follows SF, at index 5,
  // whereas X9D has SF there.
  QTest::newRow("X7 SH") << BOARD_TYPE_X7 << 5u << "SH" << int(SWITCH_CONFIG_2POS_TOGGLE);
  QTest::newRow("X7 past its table") << BOARD_TYPE_X7 << 6u << "???" << int(SWITCH_CONFIG_NONE);
  QTest::newRow("X-Lite SC") << BOARD_TYPE_X_LITE << 2u << "SC" << int(SWITCH_CONFIG_2POS);
  QTest::newRow("X-Lite falls to the Taranis table") << BOARD_TYPE_X_LITE << 4u << "SE" << int(SWITCH_CONFIG_3POS);
  QTest::newRow("X9D SF") << BOARD_TYPE_X9D << 5u << "SF" << int(SWITCH_CONFIG_2POS);
  QTest::newRow("X9D SI past its switches") << BOARD_TYPE_X9D << 8u << "SI" << int(SWITCH_CONFIG_3POS);
  QTest::newRow("X9E SR") << BOARD_TYPE_X9E << 17u << "SR" << int(SWITCH_CONFIG_3POS);
  QTest::newRow("X9E past the table") << BOARD_TYPE_X9E << 18u << "???" << int(SWITCH_CONFIG_NONE);
  QTest::newRow("X12S SH") << BOARD_TYPE_X12S << 7u << "SH" << int(SWITCH_CONFIG_2POS_TOGGLE);
  // Read as a signed int this index would be -1, so the row catches a bounds check that is done in
  // signed arithmetic.
  QTest::newRow("huge index") << BOARD_TYPE_X10 << 0xFFFFFFFFu << "???" << int(SWITCH_CONFIG_NONE);
}

void TestBoards::switchInfo()
{
  QFETCH(Board::Type, board);
  QFETCH(unsigned, index);
  QFETCH(QString, name);
  QFETCH(int, config);

  const SwitchInfo info = Boards::getSwitchInfo(board, index);
  QCOMPARE(info.name, name);
  // Compared as int, so the switch config enum needs no metatype of its own.
  QCOMPARE(int(info.config), config);
}

// Indexes 0 to 3 are the sticks, and the board's further inputs follow from 4.
void TestBoards::analogInputName_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<unsigned>("index");
  QTest::addColumn<QString>("name");

  QTest::newRow("9X Rud") << BOARD_TYPE_9X << 0u << "Rud";
  QTest::newRow("9X Ail") << BOARD_TYPE_9X << 3u << "Ail";
  QTest::newRow("9X P1") << BOARD_TYPE_9X << 4u << "P1";
  QTest::newRow("9X P3") << BOARD_TYPE_9X << 6u << "P3";
  QTest::newRow("9X past") << BOARD_TYPE_9X << 7u << "???";
  QTest::newRow("AR9X P2") << BOARD_TYPE_AR9X << 5u << "P2";
  QTest::newRow("X9E F1") << BOARD_TYPE_X9E << 4u << "F1";
  QTest::newRow("X9E RS") << BOARD_TYPE_X9E << 11u << "RS";
  QTest::newRow("X7 S3 beyond its pots") << BOARD_TYPE_X7 << 6u << "S3";
  QTest::newRow("X9D+ LS") << BOARD_TYPE_X9D_PLUS << 7u << "LS";
  QTest::newRow("X-Lite S2") << BOARD_TYPE_X_LITE << 5u << "S2";
  QTest::newRow("X12S 6P") << BOARD_TYPE_X12S << 5u << "6P";
  QTest::newRow("X12S JSy") << BOARD_TYPE_X12S << 12u << "JSy";
  QTest::newRow("X12S past") << BOARD_TYPE_X12S << 13u << "???";
  QTest::newRow("X10 RS") << BOARD_TYPE_X10 << 8u << "RS";
  QTest::newRow("X10 past") << BOARD_TYPE_X10 << 9u << "???";
  QTest::newRow("unknown stick") << BOARD_TYPE_UNKNOWN << 2u << "Thr";
  // The unknown board still has stick names, but nothing after them.
  QTest::newRow("unknown past the sticks") << BOARD_TYPE_UNKNOWN << 4u << "???";
  QTest::newRow("huge index") << BOARD_TYPE_X9D << 0xFFFFFFFFu << "???";
}

void TestBoards::analogInputName()
{
  QFETCH(Board::Type, board);
  QFETCH(unsigned, index);
  QFETCH(QString, name);

  QCOMPARE(Boards::getAnalogInputName(board, index), name);
}

void TestBoards::axisName_data()
{
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("name");

  QTest::newRow("0") << 0 << "Left Horizontal";
  QTest::newRow("2") << 2 << "Right Vertical";
  QTest::newRow("5") << 5 << "Aux. 2";
  QTest::newRow("6") << 6 << "Unknown";
  QTest::newRow("-1") << -1 << "Unknown";
}

void TestBoards::axisName()
{
  QFETCH(int, index);
  QFETCH(QString, name);

  QCOMPARE(Boards::getAxisName(index), name);
}

void TestBoards::compatibility_data()
{
  QTest::addColumn<Board::Type>("board1");
  QTest::addColumn<Board::Type>("board2");
  QTest::addColumn<bool>("compatible");

  QTest::newRow("9X and 9X128") << BOARD_TYPE_9X << BOARD_TYPE_9X128 << true;
  QTest::newRow("9X and unknown") << BOARD_TYPE_9X << BOARD_TYPE_UNKNOWN << true;
  QTest::newRow("MEGA2560 and Torvek9x") << BOARD_TYPE_MEGA2560 << BOARD_TYPE_TORVEK9X << true;
  QTest::newRow("Sky9x and AR9X") << BOARD_TYPE_SKY9X << BOARD_TYPE_AR9X << true;
  QTest::newRow("9XR-PRO and Sky9x") << BOARD_TYPE_9XR_PRO << BOARD_TYPE_SKY9X << true;
  QTest::newRow("X9D and X9D+") << BOARD_TYPE_X9D << BOARD_TYPE_X9D_PLUS << true;
  // Sharing a family is not enough: X9D and X9E, X12S and X10, and 9X and MEGA2560 have equal
  // flags in families_data(), yet each pair is incompatible.
  QTest::newRow("X7 and X9D") << BOARD_TYPE_X7 << BOARD_TYPE_X9D << false;
  QTest::newRow("X12S and X10") << BOARD_TYPE_X12S << BOARD_TYPE_X10 << false;
  QTest::newRow("X9D and X9E") << BOARD_TYPE_X9D << BOARD_TYPE_X9E << false;
  QTest::newRow("9X and MEGA2560") << BOARD_TYPE_9X << BOARD_TYPE_MEGA2560 << false;
}

void TestBoards::compatibility()
{
  QFETCH(Board::Type, board1);
  QFETCH(Board::Type, board2);
  QFETCH(bool, compatible);

  QCOMPARE(Boards::isBoardCompatible(board1, board2), compatible);
  // Swapping the arguments checks that the relation is symmetric, so each pair needs only one row.
  QCOMPARE(Boards::isBoardCompatible(board2, board1), compatible);
}

void TestBoards::boardTypeIsClamped_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<Board::Type>("held");

  QTest::newRow("X-Lite") << BOARD_TYPE_X_LITE << BOARD_TYPE_X_LITE;
  QTest::newRow("9X") << BOARD_TYPE_9X << BOARD_TYPE_9X;
  QTest::newRow("unknown") << BOARD_TYPE_UNKNOWN << BOARD_TYPE_UNKNOWN;
  QTest::newRow("14") << Type(14) << BOARD_TYPE_UNKNOWN;
  QTest::newRow("20") << Type(20) << BOARD_TYPE_UNKNOWN;
  QTest::newRow("-2") << Type(-2) << BOARD_TYPE_UNKNOWN;
}

void TestBoards::boardTypeIsClamped()
{
  QFETCH(Board::Type, board);
  QFETCH(Board::Type, held);

  Boards boards(board);
  QCOMPARE(boards.getBoardType(), held);
  // Moves the object to a board that no row expects, so the last comparison can't pass on the
  // value left by the constructor. With Type(20), a setter that merely ignored bad input would
  // leave X10 and fail; it has to store BOARD_TYPE_UNKNOWN.
  boards.setBoardType(BOARD_TYPE_X10);
  boards.setBoardType(board);
  QCOMPARE(boards.getBoardType(), held);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file, and it must come after the
// class definition.
QTEST_GUILESS_MAIN(TestBoards)
#include "tst_boards.moc"
