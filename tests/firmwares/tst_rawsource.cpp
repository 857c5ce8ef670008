/*
 * Tests how RawSource packs a type and index into an integer, names itself, classifies analog
 * inputs, reports availability and ranges, and converts between boards. Most tests are table
 * driven: a slot ending in _data fills rows, and Qt Test runs the slot of the same base name once
 * for each row. Board-dependent calls either take the board as an argument or follow the current
 * firmware, which useFirmware() selects, so in those tests that call must come before the call
 * being checked. ModelData and GeneralSettings objects are built locally, and a null pointer in
 * their place asks for the built-in names and limits.
 */
#include "kelvratestcase.h"

#include "generalsettings.h"
#include "logicalswitchdata.h"
#include "modeldata.h"
#include "radiodata.h"
#include "rawsource.h"

#include <climits>
#include <cstring>
#include <memory>

// QTest::addColumn and QFETCH carry values through QVariant, so the enum has to be a registered
// metatype. The macro must stay at global scope, ahead of its first use in a column.
Q_DECLARE_METATYPE(RawSourceType)

class TestRawSource : public KelvraTestCase
{
    Q_OBJECT

  private slots:
    // Qt Test finds data slots by name: integerForm_data() feeds integerForm(). Renaming one
    // without the other leaves the test without its rows, and QFETCH then fails at run time, not
    // at compile time.
    void integerForm_data();
    void integerForm();
    void parseExtremes();
    void names_data();
    void names();
    void namesFollowCurrentBoard();
    void modelNames();
    void settingsNames();
    void classification_data();
    void classification();
    void timeBased_data();
    void timeBased();
    void availability_data();
    void availability();
    void availabilityWithModel();
    void availabilityWithSettings();
    void avrTelemetryRanges_data();
    void avrTelemetryRanges();
    void ranges();
    void rangeValue();
    void convert_data();
    void convert();
    void convertSwitchNeedsConfiguredTarget();
};

void TestRawSource::integerForm_data()
{
  QTest::addColumn<RawSourceType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("value");

  QTest::newRow("none") << SRC_NONE << 0 << 0;
  // The value is type * 65536 + index. 196610 is 3 * 65536 + 2, so this row also fixes SRC_ANALOG
  // at 3. These numbers are a stored form, and reordering the enum would change them.
  QTest::newRow("third analog") << SRC_ANALOG << 2 << 196610;
  // A negative index negates the whole number instead of borrowing from the type part: -(3 * 65536
  // + 2) = -196610.
  QTest::newRow("negated third analog") << SRC_ANALOG << -2 << -196610;
  // The invalid source has index -1, so it takes the negated form: -(15 * 65536 + 1) = -983041.
  QTest::newRow("invalid") << SRC_INVALID << -1 << -983041;
  // 65535 is the largest index that fits in the low 16 bits. One more would carry into the type
  // part and read back as the next type with index 0.
  QTest::newRow("largest index") << SRC_TELEMETRY << 65535 << 14 * 65536 + 65535;
  QTest::newRow("negated channel") << SRC_CHANNEL << -31 << -(11 * 65536 + 31);
  QTest::newRow("max") << SRC_MAX << 0 << 6 * 65536;
}

void TestRawSource::integerForm()
{
  // No values are passed to the helper, so the row is what supplies them. The column names and
  // types above have to match those the helper fetches.
  verifyIntegerForm<RawSource, RawSourceType>();
}

void TestRawSource::parseExtremes()
{
  // Values from a file may be anything: parsing and naming them must stay defined.
  for (int value : {INT_MIN, INT_MAX, -65536, 32767 * 65536}) {
    // INT_MIN is the hard case, because its magnitude does not fit in an int and plain negation
    // overflows. INT_MAX splits into type 32767 and index 65535, and 32767 * 65536 is that same
    // type with index 0. Neither type is a known enumerator.
    const RawSource source(value);
    QVERIFY(source.index > -65536 && source.index < 65536);
    QVERIFY(!source.toString(nullptr, nullptr, Board::BOARD_TYPE_X9D_PLUS).isEmpty());
    // The result is dropped on purpose: with an arbitrary type there is no meaningful answer, and
    // the point is that the call returns.
    source.isAvailable(nullptr, nullptr, Board::BOARD_TYPE_X9D_PLUS);
  }
  // Unknown types must survive a round trip unchanged. INT_MIN is left out because its magnitude
  // cannot be held in an int, so the most negative value checked is INT_MIN + 1, which is
  // -INT_MAX.
  QCOMPARE(RawSource(INT_MAX).toValue(), INT_MAX);
  QCOMPARE(RawSource(INT_MIN + 1).toValue(), INT_MIN + 1);
}

void TestRawSource::names_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<RawSourceType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("name");

  const Board::Type b9x = Board::BOARD_TYPE_9X;
  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;
  const Board::Type x12s = Board::BOARD_TYPE_X12S;

  QTest::newRow("none") << b9x << SRC_NONE << 0 << "----";
  // A negative index is legal in the integer form but has no name of its own, so the result is the
  // unknown marker and not a negated "Thr" or similar.
  QTest::newRow("negated") << x9dp << SRC_ANALOG << -2 << "???";
  QTest::newRow("invalid") << x9dp << SRC_INVALID << -1 << "???";
  QTest::newRow("invalid with index 0") << x9dp << SRC_INVALID << 0 << "???";
  QTest::newRow("unknown type") << x9dp << RawSourceType(99) << 0 << "???";
  QTest::newRow("input") << x9dp << SRC_INPUT << 0 << "I1";
  QTest::newRow("input 32") << x9dp << SRC_INPUT << 31 << "I32";
  QTest::newRow("input past the table") << x9dp << SRC_INPUT << 40 << "I41";
  QTest::newRow("lua 0") << x9dp << SRC_LUA_OUTPUT << 0 << "LUA1a";
  // Outputs come in groups of 16: 17 / 16 = 1 gives the digit 2, and 17 % 16 = 1 gives the letter
  // b.
  QTest::newRow("lua 17") << x9dp << SRC_LUA_OUTPUT << 17 << "LUA2b";
  QTest::newRow("max") << b9x << SRC_MAX << 0 << "MAX";
  QTest::newRow("cyclic") << b9x << SRC_CYCLIC << 2 << "CYC3";
  QTest::newRow("trainer") << x9dp << SRC_TRAINER << 15 << "TR16";
  QTest::newRow("channel") << x9dp << SRC_CHANNEL << 0 << "CH1";
  QTest::newRow("channel 32") << x9dp << SRC_CHANNEL << 31 << "CH32";
  QTest::newRow("channel past the table") << x9dp << SRC_CHANNEL << 40 << "CH41";
  QTest::newRow("gvar") << x9dp << SRC_GVAR << 8 << "GV9";
  QTest::newRow("gvar past the table") << x9dp << SRC_GVAR << 9 << "GV10";
  QTest::newRow("logical switch") << x9dp << SRC_LOGICAL_SWITCH << 0 << "L01";
  QTest::newRow("logical switch 64") << b9x << SRC_LOGICAL_SWITCH << 63 << "L64";
  QTest::newRow("rotary") << b9x << SRC_ROTARY_ENCODER << 1 << "REb";
  QTest::newRow("rotary past") << b9x << SRC_ROTARY_ENCODER << 2 << "???";
  QTest::newRow("special batt") << x9dp << SRC_SPECIAL << 0 << "Batt";
  QTest::newRow("special timer3") << x9dp << SRC_SPECIAL << 4 << "Timer3";
  QTest::newRow("special past") << x9dp << SRC_SPECIAL << 5 << "???";

  // 8-bit board
  QTest::newRow("9x Rud") << b9x << SRC_ANALOG << 0 << "Rud";
  QTest::newRow("9x P1") << b9x << SRC_ANALOG << 4 << "P1";
  QTest::newRow("9x P3") << b9x << SRC_ANALOG << 6 << "P3";
  QTest::newRow("9x analog past") << b9x << SRC_ANALOG << 7 << "???";
  QTest::newRow("9x trim") << b9x << SRC_TRIM << 0 << "TrmR";
  QTest::newRow("9x trim 5") << b9x << SRC_TRIM << 4 << "Trm5";
  QTest::newRow("9x trim past") << b9x << SRC_TRIM << 6 << "???";
  QTest::newRow("9x switch 3POS") << b9x << SRC_SWITCH << 0 << "3POS";
  QTest::newRow("9x switch TRN") << b9x << SRC_SWITCH << 6 << "TRN";
  QTest::newRow("9x switch past") << b9x << SRC_SWITCH << 7 << "???";
  QTest::newRow("9x telemetry Batt") << b9x << SRC_TELEMETRY << 0 << "Batt";
  QTest::newRow("9x telemetry RSSI Tx") << b9x << SRC_TELEMETRY << 6 << "RSSI Tx";
  // The trailing space is part of the expected name. QCOMPARE on strings is exact, so trimming it
  // here or in the name table breaks the test.
  QTest::newRow("9x telemetry Hdg") << b9x << SRC_TELEMETRY << 29 << "Hdg ";
  QTest::newRow("9x telemetry AirSpeed+") << b9x << SRC_TELEMETRY << 44 << "AirSpeed+";
  QTest::newRow("9x telemetry GPS Time") << b9x << SRC_TELEMETRY << 51 << "GPS Time";
  QTest::newRow("9x telemetry past") << b9x << SRC_TELEMETRY << 52 << "???";

  // Taranis
  QTest::newRow("x9d+ Ail") << x9dp << SRC_ANALOG << 3 << "Ail";
  QTest::newRow("x9d+ S1") << x9dp << SRC_ANALOG << 4 << "S1";
  QTest::newRow("x9d+ LS") << x9dp << SRC_ANALOG << 7 << "LS";
  QTest::newRow("x9d+ RS") << x9dp << SRC_ANALOG << 8 << "RS";
  QTest::newRow("x9d+ trim") << x9dp << SRC_TRIM << 3 << "TrmA";
  QTest::newRow("x9d+ switch SA") << x9dp << SRC_SWITCH << 0 << "SA";
  QTest::newRow("x9d+ switch SH") << x9dp << SRC_SWITCH << 7 << "SH";
  // Index 18 is far beyond the eight switches that availability_data() accepts for this board, 0
  // to 7. The names of 8 to 17 are not pinned by this table.
  QTest::newRow("x9d+ switch past") << x9dp << SRC_SWITCH << 18 << "???";
  QTest::newRow("x9d+ telemetry value") << x9dp << SRC_TELEMETRY << 0 << "TELE1";
  QTest::newRow("x9d+ telemetry min") << x9dp << SRC_TELEMETRY << 1 << "TELE1-";
  // With sensors, three consecutive indexes belong to one sensor: value, minimum, maximum. 5 / 3 =
  // 1 selects the second sensor and 5 % 3 = 2 the maximum, hence "TELE2+".
  QTest::newRow("x9d+ telemetry max") << x9dp << SRC_TELEMETRY << 5 << "TELE2+";
  QTest::newRow("x9d+ telemetry past the sensors") << x9dp << SRC_TELEMETRY << 96 << "TELE33";

  // Horus
  QTest::newRow("x12s 6P") << x12s << SRC_ANALOG << 5 << "6P";
  QTest::newRow("x12s L1") << x12s << SRC_ANALOG << 7 << "L1";
  QTest::newRow("x12s JSx") << x12s << SRC_ANALOG << 11 << "JSx";
  QTest::newRow("x12s trim 6") << x12s << SRC_TRIM << 5 << "Trm6";
  QTest::newRow("x12s switch SH") << x12s << SRC_SWITCH << 7 << "SH";
}

void TestRawSource::names()
{
  QFETCH(Board::Type, board);
  QFETCH(RawSourceType, type);
  QFETCH(int, index);
  QFETCH(QString, name);

  // Null model and settings force the default names, so no custom label can hide an error in the
  // board tables.
  QCOMPARE(RawSource(type, index).toString(nullptr, nullptr, board), name);
}

void TestRawSource::namesFollowCurrentBoard()
{
  // toString() without arguments takes the board from the current firmware. The same source must
  // change its name after the switch: telemetry 29 is a fixed entry on the 9x, but on the X9E it
  // is sensor 29 / 3 = 9 with remainder 2, shown as "TELE10+".
  useFirmware("kelvra-9x");
  QCOMPARE(RawSource(SRC_ANALOG, 4).toString(), QString("P1"));
  QCOMPARE(RawSource(SRC_TELEMETRY, 29).toString(), QString("Hdg "));
  useFirmware("kelvra-x9e");
  QCOMPARE(RawSource(SRC_ANALOG, 4).toString(), QString("F1"));
  QCOMPARE(RawSource(SRC_TELEMETRY, 29).toString(), QString("TELE10+"));
}

void TestRawSource::modelNames()
{
  std::unique_ptr<ModelData> model(new ModelData);
  strcpy(model->inputNames[2], "Thr");
  strcpy(model->sensors[1].label, "Alt");
  strcpy(model->outputs[0].name, "Ail");
  strcpy(model->gvars[1].name, "Rat");

  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;
  // A custom label is appended after the default name and a colon, so the position stays visible.
  // An empty label, as in the next check, leaves out the colon too.
  QCOMPARE(RawSource(SRC_INPUT, 2).toString(model.get(), nullptr, x9dp), QString("I3:Thr"));
  QCOMPARE(RawSource(SRC_INPUT, 0).toString(model.get(), nullptr, x9dp), QString("I1"));
  memcpy(model->inputNames[31], "ABCDE", 5);  // full field, no terminator
  QCOMPARE(RawSource(SRC_INPUT, 31).toString(model.get(), nullptr, x9dp), QString("I32:ABCDE"));
  // Indexes 3, 4 and 5 all divide to sensor 1, so they share the label "Alt". The sign for minimum
  // or maximum goes after the label, not after the number.
  QCOMPARE(RawSource(SRC_TELEMETRY, 4).toString(model.get(), nullptr, x9dp), QString("TELE2:Alt-"));
  QCOMPARE(RawSource(SRC_TELEMETRY, 5).toString(model.get(), nullptr, x9dp), QString("TELE2:Alt+"));
  QCOMPARE(RawSource(SRC_TELEMETRY, 3).toString(model.get(), nullptr, x9dp), QString("TELE2:Alt"));
  QCOMPARE(RawSource(SRC_CHANNEL, 0).toString(model.get(), nullptr, x9dp), QString("CH1:Ail"));
  QCOMPARE(RawSource(SRC_GVAR, 1).toString(model.get(), nullptr, x9dp), QString("GV2:Rat"));

  // Indexes past the model's tables name the item without reading past them.
  QCOMPARE(RawSource(SRC_INPUT, 1000).toString(model.get(), nullptr, x9dp), QString("I1001"));
  QCOMPARE(RawSource(SRC_CHANNEL, 65535).toString(model.get(), nullptr, x9dp), QString("CH65536"));
  QCOMPARE(RawSource(SRC_GVAR, 300).toString(model.get(), nullptr, x9dp), QString("GV301"));
  // 65535 / 3 = 21845 with remainder 0, so this is the plain value of sensor number 21846, without
  // a sign. The number is computed from the index alone.
  QCOMPARE(RawSource(SRC_TELEMETRY, 65535).toString(model.get(), nullptr, x9dp), QString("TELE21846"));
}

void TestRawSource::settingsNames()
{
  GeneralSettings settings;
  strcpy(settings.stickName[1], "Elv");
  strcpy(settings.potName[0], "Kn1");
  strcpy(settings.sliderName[1], "Rsl");
  strcpy(settings.switchName[3], "Gea");
  // A full name field without its terminator is read up to its size only.
  memcpy(settings.potName[2], "ABCD", 4);

  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;
  // Unlike model labels, a name from the radio settings replaces the default completely: "Elv",
  // with no prefix.
  QCOMPARE(RawSource(SRC_ANALOG, 1).toString(nullptr, &settings, x9dp), QString("Elv"));
  QCOMPARE(RawSource(SRC_ANALOG, 0).toString(nullptr, &settings, x9dp), QString("Rud"));
  // The analog index runs through sticks, pots and sliders, while the settings arrays start again
  // at 0. On this board pots start at 4 and sliders at 7, so analog 4 is potName[0] and analog 8
  // is sliderName[1].
  QCOMPARE(RawSource(SRC_ANALOG, 4).toString(nullptr, &settings, x9dp), QString("Kn1"));
  QCOMPARE(RawSource(SRC_ANALOG, 5).toString(nullptr, &settings, x9dp), QString("S2"));
  QCOMPARE(RawSource(SRC_ANALOG, 6).toString(nullptr, &settings, x9dp), QString("ABCD"));
  QCOMPARE(RawSource(SRC_ANALOG, 8).toString(nullptr, &settings, x9dp), QString("Rsl"));
  QCOMPARE(RawSource(SRC_SWITCH, 3).toString(nullptr, &settings, x9dp), QString("Gea"));
  QCOMPARE(RawSource(SRC_SWITCH, 2).toString(nullptr, &settings, x9dp), QString("SC"));
  // The index is far outside the switch names, so it must be rejected before it is used to look up
  // a custom name.
  QCOMPARE(RawSource(SRC_SWITCH, 200).toString(nullptr, &settings, x9dp), QString("???"));
}

void TestRawSource::classification_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("kind");  // stick, pot, slider or none
  // The position within its own group, not the analog index: analog 8 on the X9D+ is slider 8 - 7
  // = 1. Rows of kind none carry -1.
  QTest::addColumn<int>("number");

  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;
  QTest::newRow("x9d+ stick") << x9dp << 3 << "stick" << 3;
  QTest::newRow("x9d+ first pot") << x9dp << 4 << "pot" << 0;
  QTest::newRow("x9d+ last pot") << x9dp << 6 << "pot" << 2;
  QTest::newRow("x9d+ first slider") << x9dp << 7 << "slider" << 0;
  QTest::newRow("x9d+ last slider") << x9dp << 8 << "slider" << 1;
  QTest::newRow("x9d+ past") << x9dp << 9 << "none" << -1;
  QTest::newRow("x9d+ negative") << x9dp << -1 << "none" << -1;
  // Index 6 is a pot on the X9D+ but lies past the two pots of the X7, which has no sliders. This
  // catches group limits taken from the wrong board.
  QTest::newRow("x7 first slider is no slider") << Board::BOARD_TYPE_X7 << 6 << "none" << -1;
  QTest::newRow("x12s last slider") << Board::BOARD_TYPE_X12S << 10 << "slider" << 3;
  QTest::newRow("x12s joystick axis") << Board::BOARD_TYPE_X12S << 11 << "none" << -1;
  QTest::newRow("9x pot") << Board::BOARD_TYPE_9X << 6 << "pot" << 2;
  // An unknown board stands for the current one. The row relies on a current board whose first
  // slider is analog 7; on the X9E it is 8, so a firmware left over from another test would break
  // it.
  QTest::newRow("current board (x9d+)") << Board::BOARD_TYPE_UNKNOWN << 7 << "slider" << 0;
}

void TestRawSource::classification()
{
  QFETCH(Board::Type, board);
  QFETCH(int, index);
  QFETCH(QString, kind);
  QFETCH(int, number);

  const RawSource source(SRC_ANALOG, index);
  // Starting at -1 makes an unwanted write visible, since a real position is 0 or more.
  int stick = -1, pot = -1, slider = -1;
  QCOMPARE(source.isStick(&stick, board), kind == "stick");
  QCOMPARE(source.isPot(&pot, board), kind == "pot");
  QCOMPARE(source.isSlider(&slider, board), kind == "slider");
  // Only the matching out-parameter is written.
  QCOMPARE(stick, kind == "stick" ? number : -1);
  QCOMPARE(pot, kind == "pot" ? number : -1);
  QCOMPARE(slider, kind == "slider" ? number : -1);

  // The same index under another type must not be classified, so the type has to be checked as
  // well as the range.
  QVERIFY(!RawSource(SRC_TRIM, index).isStick(nullptr, board));
  QVERIFY(!RawSource(SRC_TRIM, index).isPot(nullptr, board));
}

void TestRawSource::timeBased_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<RawSourceType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("timeBased");

  QTest::newRow("arm batt") << Board::BOARD_TYPE_X7 << SRC_SPECIAL << 0 << false;
  // On ARM boards the clock and timers are special sources, starting at index 1 after the battery.
  // On 8-bit boards they are telemetry entries 1 to 4 instead, so the same index changes meaning
  // with the board and the type.
  QTest::newRow("arm time") << Board::BOARD_TYPE_X7 << SRC_SPECIAL << 1 << true;
  QTest::newRow("arm timer3") << Board::BOARD_TYPE_SKY9X << SRC_SPECIAL << 4 << true;
  QTest::newRow("arm telemetry 1") << Board::BOARD_TYPE_X7 << SRC_TELEMETRY << 1 << false;
  QTest::newRow("avr time") << Board::BOARD_TYPE_9X << SRC_TELEMETRY << 1 << true;
  QTest::newRow("avr timer3") << Board::BOARD_TYPE_9X128 << SRC_TELEMETRY << 4 << true;
  QTest::newRow("avr batt") << Board::BOARD_TYPE_9X << SRC_TELEMETRY << 0 << false;
  QTest::newRow("avr RAS") << Board::BOARD_TYPE_9X << SRC_TELEMETRY << 5 << false;
  // Index 1 would be the clock on an ARM board, but special sources do not count as time based on
  // an 8-bit one.
  QTest::newRow("avr special") << Board::BOARD_TYPE_9X << SRC_SPECIAL << 1 << false;
}

void TestRawSource::timeBased()
{
  QFETCH(Board::Type, board);
  QFETCH(RawSourceType, type);
  QFETCH(int, index);
  QFETCH(bool, timeBased);

  QCOMPARE(RawSource(type, index).isTimeBased(board), timeBased);
}

void TestRawSource::availability_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<RawSourceType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("available");

  QTest::newRow("x9d+ last analog") << Board::BOARD_TYPE_X9D_PLUS << SRC_ANALOG << 8 << true;
  QTest::newRow("x9d+ past analogs") << Board::BOARD_TYPE_X9D_PLUS << SRC_ANALOG << 9 << false;
  QTest::newRow("x12s joystick axis") << Board::BOARD_TYPE_X12S << SRC_ANALOG << 12 << true;
  QTest::newRow("x9d+ last switch") << Board::BOARD_TYPE_X9D_PLUS << SRC_SWITCH << 7 << true;
  QTest::newRow("x9d+ past switches") << Board::BOARD_TYPE_X9D_PLUS << SRC_SWITCH << 8 << false;
  QTest::newRow("9x switch 6") << Board::BOARD_TYPE_9X << SRC_SWITCH << 6 << true;
  QTest::newRow("trim 5 on four trims") << Board::BOARD_TYPE_X9D_PLUS << SRC_TRIM << 4 << false;
  QTest::newRow("trim 5 on horus") << Board::BOARD_TYPE_X12S << SRC_TRIM << 4 << true;
  QTest::newRow("trim 7 on horus") << Board::BOARD_TYPE_X12S << SRC_TRIM << 6 << false;
  // Without a model there is no function to inspect, so the switch counts as available.
  // availabilityWithModel() covers the stricter case, where an unused logical switch is refused.
  QTest::newRow("logical switch without model") << Board::BOARD_TYPE_9X << SRC_LOGICAL_SWITCH << 63 << true;
  QTest::newRow("channel") << Board::BOARD_TYPE_9X << SRC_CHANNEL << 0 << true;
}

void TestRawSource::availability()
{
  verifyAvailability<RawSource, RawSourceType>();
}

void TestRawSource::availabilityWithModel()
{
  std::unique_ptr<ModelData> model(new ModelData);
  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;

  model->logicalSwitches[2].func = LSW_FUNC_A_GT_X;
  QVERIFY(RawSource(SRC_LOGICAL_SWITCH, 2).isAvailable(model.get(), nullptr, x9dp));
  QVERIFY(!RawSource(SRC_LOGICAL_SWITCH, 3).isAvailable(model.get(), nullptr, x9dp));
  // Indexes 0 to 63 are valid, so 64 is the first one that must be refused without reading the
  // model's table.
  QVERIFY(!RawSource(SRC_LOGICAL_SWITCH, 64).isAvailable(model.get(), nullptr, x9dp));
  QVERIFY(!RawSource(SRC_LOGICAL_SWITCH, 65535).isAvailable(model.get(), nullptr, x9dp));

  strcpy(model->sensors[1].label, "Alt");
  // Only sensor 1 has a label, which makes telemetry 3 to 5 available. Index 6 is the value of the
  // unlabelled sensor 2, and 96 is 3 * 32, the first index past the 32 sensors.
  QVERIFY(RawSource(SRC_TELEMETRY, 5).isAvailable(model.get(), nullptr, x9dp));
  QVERIFY(!RawSource(SRC_TELEMETRY, 6).isAvailable(model.get(), nullptr, x9dp));
  QVERIFY(!RawSource(SRC_TELEMETRY, 96).isAvailable(model.get(), nullptr, x9dp));
  QVERIFY(!RawSource(SRC_TELEMETRY, 65535).isAvailable(model.get(), nullptr, x9dp));
  // 8-bit telemetry sources do not depend on sensors.
  QVERIFY(RawSource(SRC_TELEMETRY, 6).isAvailable(model.get(), nullptr, Board::BOARD_TYPE_9X));

  QVERIFY(!RawSource(SRC_INPUT, 0).isAvailable(model.get(), nullptr, x9dp));
  QVERIFY(!RawSource(SRC_INPUT, 65535).isAvailable(model.get(), nullptr, x9dp));
  // An input exists only if some input line feeds it. The fresh model has none in use, so input 0
  // was refused above; a line with a mode set and chn 0 makes it available.
  model->inputLines[0].mode = 3;
  model->inputLines[0].chn = 0u;
  QVERIFY(RawSource(SRC_INPUT, 0).isAvailable(model.get(), nullptr, x9dp));
}

void TestRawSource::availabilityWithSettings()
{
  GeneralSettings settings;
  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;

  // Settings positions are relative to the group, so potType[1] governs analog 5 and potType[0]
  // analog 4. Configuring the neighbours differently exposes an offset that is wrong by one.
  settings.potType[1] = Board::POT_CONFIG_NONE;
  settings.potType[0] = Board::POT_CONFIG_DETENT;
  QVERIFY(RawSource(SRC_ANALOG, 4).isAvailable(nullptr, &settings, x9dp));
  QVERIFY(!RawSource(SRC_ANALOG, 5).isAvailable(nullptr, &settings, x9dp));
  settings.sliderType[0] = Board::SLIDER_CONFIG_NONE;
  settings.sliderType[1] = Board::SLIDER_CONFIG_DETENT;
  QVERIFY(!RawSource(SRC_ANALOG, 7).isAvailable(nullptr, &settings, x9dp));
  QVERIFY(RawSource(SRC_ANALOG, 8).isAvailable(nullptr, &settings, x9dp));

  settings.switchType[2] = Board::SWITCH_CONFIG_NONE;
  settings.switchType[3] = Board::SWITCH_CONFIG_2POS;
  QVERIFY(!RawSource(SRC_SWITCH, 2).isAvailable(nullptr, &settings, x9dp));
  QVERIFY(RawSource(SRC_SWITCH, 3).isAvailable(nullptr, &settings, x9dp));
  // The switch configuration only counts on Taranis and Horus boards.
  QVERIFY(RawSource(SRC_SWITCH, 2).isAvailable(nullptr, &settings, Board::BOARD_TYPE_9X));
}

void TestRawSource::avrTelemetryRanges_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("index");
  // Qt Test requires a streamed value to have exactly the column's type. That is why the rows
  // write 0u and wrap the range flags in unsigned().
  QTest::addColumn<unsigned>("flags");
  QTest::addColumn<double>("step");
  QTest::addColumn<double>("min");
  QTest::addColumn<double>("max");
  QTest::addColumn<double>("offset");
  QTest::addColumn<int>("decimals");
  QTest::addColumn<QString>("unit");

  // 8-bit ranges span 255 steps of a byte, and the offset is normally max - 127 * step. Here 255 *
  // 0.1 = 25.5 and 25.5 - 12.7 = 12.8.
  QTest::newRow("batt") << "kelvra-9x" << 0 << 0u << 0.1 << 0.0 << 25.5 << 25.5 - 12.7 << 1 << "V";
  // 86340 seconds is 23:59, the last whole minute of a day, because the step is one minute.
  QTest::newRow("time") << "kelvra-9x" << 1 << 0u << 60.0 << 0.0 << 86340.0 << 86340.0 - 127 * 60 << 0 << "s";
  // The maximum is capped at 100, but the offset keeps the value of the uncapped span: 255 - 127 =
  // 128, not 100 - 127. Heading below follows the same pattern, with 510 - 254 = 256 beside a
  // maximum of 360.
  QTest::newRow("rssi") << "kelvra-9x" << 6 << 0u << 1.0 << 0.0 << 100.0 << 128.0 << 0 << "";
  QTest::newRow("altitude") << "kelvra-9x" << 12 << 0u << 8.0 << -500.0 << 1540.0 << 1540.0 - 127 * 8 << 0 << "m";
  // The metric altitude row scaled by 3.28125: step 8 becomes 26.25, -500 becomes -1640.625 and
  // the offset 524 becomes 1719.375. Step, limits and offset must be scaled together or the span
  // no longer matches 255 steps.
  QTest::newRow("altitude imperial")
    << "kelvra-9x-imperial" << 38 << 0u << 26.25 << -1640.625 << 5053.125 << 1719.375 << 0 << "ft";
  // With the absolute flag the range starts at 0 and spans 127 steps, so the maximum is 127 * 8 =
  // 1016 and the -500 base is gone. The delta flag gives the same span on both sides of 0. Both
  // have offset 0.
  QTest::newRow("altitude absolute")
    << "kelvra-9x" << 12 << unsigned(LSW_RANGE_ABSOLUTE) << 8.0 << 0.0 << 127 * 8.0 << 0.0 << 0 << "m";
  QTest::newRow("altitude delta")
    << "kelvra-9x" << 12 << unsigned(LSW_RANGE_DELTA) << 8.0 << -127 * 8.0 << 127 * 8.0 << 0.0 << 0 << "m";
  // The raw unit is the knot, at two per step: 1.852 converts to km/h, and the imperial row below
  // uses 1.150779 for mph.
  QTest::newRow("speed") << "kelvra-9x" << 17 << 0u << 2 * 1.852 << 0.0 << 510 * 1.852 << 510 * 1.852 - 127 * 2 * 1.852
                         << 0 << "km/h";
  QTest::newRow("airspeed imperial") << "kelvra-9x-imperial" << 44 << 0u << 2 * 1.150779 << 0.0 << 510 * 1.150779
                                     << 510 * 1.150779 - 127 * 2 * 1.150779 << 1 << "mph";
  QTest::newRow("heading") << "kelvra-9x" << 29 << 0u << 2.0 << 0.0 << 360.0 << 256.0 << 0 << "°";
  QTest::newRow("vspd") << "kelvra-9x" << 30 << 0u << 0.1 << -12.5 << 13.0 << 13.0 - 12.7 << 1 << "m/s";
  QTest::newRow("temperature") << "kelvra-9x" << 41 << 0u << 1.0 << -30.0 << 225.0 << 225.0 - 127 << 0 << "°C";
  QTest::newRow("RAS") << "kelvra-9x" << 5 << 0u << 1.0 << 0.0 << 125.0 << -2.0 << 0 << "";
  // An index without an entry falls back to the same default range as RAS, 0 to 125 in steps of 1.
  QTest::newRow("past the table") << "kelvra-9x" << 400 << 0u << 1.0 << 0.0 << 125.0 << -2.0 << 0 << "";
  // The range of an analog input comes from a model channel. Without a model the maximum stays 0,
  // and the offset is therefore 0 - 127.
  QTest::newRow("analog without model") << "kelvra-9x" << 8 << 0u << 1.0 << 0.0 << 0.0 << -127.0 << 0 << "";
}

void TestRawSource::avrTelemetryRanges()
{
  QFETCH(QString, firmware);
  QFETCH(int, index);
  QFETCH(unsigned, flags);
  QFETCH(double, step);
  QFETCH(double, min);
  QFETCH(double, max);
  QFETCH(double, offset);
  QFETCH(int, decimals);
  QFETCH(QString, unit);

  // getRange() has no board parameter, so the firmware must be selected before the call.
  useFirmware(firmware);
  GeneralSettings settings;
  // Keeps the radio setting metric, so that imperial units in a row can only come from the
  // firmware name.
  settings.imperial = 0;
  const RawSourceRange range = RawSource(SRC_TELEMETRY, index).getRange(nullptr, settings, flags);
  // QCOMPARE on doubles is a relative comparison, so rounding in expressions such as 25.5 - 12.7
  // does not matter. Against an expected 0.0 that tolerance is practically nil.
  QCOMPARE(range.step, step);
  QCOMPARE(range.min, min);
  QCOMPARE(range.max, max);
  QCOMPARE(range.offset, offset);
  QCOMPARE(range.decimals, decimals);
  QCOMPARE(range.unit, unit);
}

void TestRawSource::ranges()
{
  std::unique_ptr<ModelData> model(new ModelData);
  GeneralSettings settings;

  // Imperial units from the radio settings, without the build option.
  useFirmware("kelvra-9x");
  settings.imperial = 1;
  QCOMPARE(RawSource(SRC_TELEMETRY, 19).getRange(nullptr, settings).unit, QString("ft"));
  settings.imperial = 0;

  // Analog telemetry takes the whole range of the model's channel (A2 and A2-).
  model->telemetry.channels[1].ratio = 132;
  model->telemetry.channels[1].offset = -10;
  // The expected values come from the channel itself, so the loop checks that the range is passed
  // on whole and does not repeat its formula.
  const RawSourceRange channelRange = model->telemetry.channels[1].getRange();
  for (int index : {9, 34}) {
    const RawSourceRange range = RawSource(SRC_TELEMETRY, index).getRange(model.get(), settings);
    QCOMPARE(range.step, channelRange.step);
    QCOMPARE(range.min, channelRange.min);
    QCOMPARE(range.max, channelRange.max);
    QCOMPARE(range.offset, channelRange.offset);
    QCOMPARE(range.decimals, channelRange.decimals);
  }
  // Index 8 reads channel 0, which keeps its defaults. Without this check, a lookup that ignored
  // the index could pass the loop above.
  QVERIFY(RawSource(SRC_TELEMETRY, 8).getRange(model.get(), settings).max != channelRange.max);

  useFirmware("kelvra-x9d+");
  RawSourceRange range = RawSource(SRC_TRIM, 0).getRange(model.get(), settings);
  QCOMPARE(range.max, 125.0);
  QCOMPARE(range.min, -125.0);
  // The model is shared by the rest of this test, so flags set here stay set. Extended trims widen
  // the limit from 125 to 500, and extendedLimits below widens channels from 100 to 150.
  model->extendedTrims = true;
  range = RawSource(SRC_TRIM, 0).getRange(model.get(), settings);
  QCOMPARE(range.max, 500.0);

  range = RawSource(SRC_CHANNEL, 0).getRange(model.get(), settings);
  QCOMPARE(range.max, 100.0);
  model->extendedLimits = true;
  range = RawSource(SRC_CHANNEL, 0).getRange(model.get(), settings);
  QCOMPARE(range.max, 150.0);
  QCOMPARE(range.min, -150.0);

  range = RawSource(SRC_LUA_OUTPUT, 3).getRange(model.get(), settings);
  QCOMPARE(range.min, -30000.0);
  QCOMPARE(range.max, 30000.0);

  range = RawSource(SRC_SPECIAL, 0).getRange(model.get(), settings);
  QCOMPARE(range.step, 0.1);
  QCOMPARE(range.max, 25.5);
  QCOMPARE(range.decimals, 1);
  QCOMPARE(range.unit, QString("V"));
  range = RawSource(SRC_SPECIAL, 1).getRange(model.get(), settings);
  QCOMPARE(range.step, 60.0);
  QCOMPARE(range.max, 86340.0);
  // 32399 seconds is 8:59:59, or 9 * 3600 - 1. Timers can run below zero, so the range is
  // symmetric unless the absolute flag cuts it at 0.
  range = RawSource(SRC_SPECIAL, 3).getRange(model.get(), settings, LSW_RANGE_ABSOLUTE);
  QCOMPARE(range.min, 0.0);
  QCOMPARE(range.max, 32399.0);
  range = RawSource(SRC_SPECIAL, 3).getRange(model.get(), settings);
  QCOMPARE(range.min, -32399.0);

  // Telemetry 4 belongs to sensor 4 / 3 = 1. One decimal divides the step by ten, and the limits
  // shrink with it: 30000 steps of 0.1 give 3000.
  model->sensors[1].precision = 1;
  range = RawSource(SRC_TELEMETRY, 4).getRange(model.get(), settings);
  QCOMPARE(range.step, 0.1);
  QCOMPARE(range.decimals, 1);
  QCOMPARE(range.max, 3000.0);
  QCOMPARE(range.min, -3000.0);
  // A telemetry index past the sensors gets a default sensor's range.
  range = RawSource(SRC_TELEMETRY, 65535).getRange(model.get(), settings);
  QCOMPARE(range.step, 1.0);
  range = RawSource(SRC_GVAR, 200).getRange(model.get(), settings);
  QCOMPARE(range.step, 1.0);

  range = RawSource(SRC_ANALOG, 0).getRange(model.get(), settings, LSW_RANGE_DELTA);
  QCOMPARE(range.min, -100.0);
  QCOMPARE(range.max, 100.0);
  QCOMPARE(range.offset, 0.0);
}

void TestRawSource::rangeValue()
{
  RawSourceRange range;
  range.min = -500;
  range.step = 8;
  useFirmware("kelvra-x9d+");
  // On the X9D+ the parameter is simply multiplied by the step, 10 * 8 = 80, and min is ignored.
  // On the 9x it counts up from min: -500 + 10 * 8 = -420.
  QCOMPARE(range.getValue(10), 80.0f);
  useFirmware("kelvra-9x");
  QCOMPARE(range.getValue(10), -420.0f);
}

void TestRawSource::convert_data()
{
  QTest::addColumn<Board::Type>("from");
  QTest::addColumn<Board::Type>("to");
  QTest::addColumn<RawSourceType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<RawSourceType>("newType");
  QTest::addColumn<int>("newIndex");
  QTest::addColumn<int>("event");  // logged event, EVT_NONE for nothing logged

  using S = RadioDataConversionState;
  const Board::Type x9d = Board::BOARD_TYPE_X9D, x9e = Board::BOARD_TYPE_X9E, x7 = Board::BOARD_TYPE_X7;
  const Board::Type x12s = Board::BOARD_TYPE_X12S, x10 = Board::BOARD_TYPE_X10;

  QTest::newRow("same board") << x9d << x9d << SRC_ANALOG << 8 << SRC_ANALOG << 8 << int(S::EVT_NONE);
  QTest::newRow("horus pot 5 to taranis") << x12s << x9d << SRC_ANALOG << 5 << SRC_INVALID << -1 << int(S::EVT_INV);
  // Conversion follows the control and not the number: X10 analog 6 and Taranis analog 5 are both
  // S2, because the Horus boards have 6P in between. Analog 5 in the row above is that 6P, which
  // has no counterpart.
  QTest::newRow("horus 6 to taranis") << x10 << x9d << SRC_ANALOG << 6 << SRC_ANALOG << 5 << int(S::EVT_NFO);
  QTest::newRow("taranis 5 to horus") << x9d << x10 << SRC_ANALOG << 5 << SRC_ANALOG << 6 << int(S::EVT_NFO);
  // Slider mappings are not inverses of each other. X9D slider 7 goes to 10 on the X9E, while X9E
  // slider 8 also comes back as 7, so converting there and back need not restore an X9E index.
  QTest::newRow("x9d slider to x9e") << x9d << x9e << SRC_ANALOG << 7 << SRC_ANALOG << 10 << int(S::EVT_NFO);
  QTest::newRow("x9e last slider to x9d") << x9e << x9d << SRC_ANALOG << 11 << SRC_ANALOG << 8 << int(S::EVT_NFO);
  QTest::newRow("x9e first slider to x9d") << x9e << x9d << SRC_ANALOG << 8 << SRC_ANALOG << 7 << int(S::EVT_NFO);
  QTest::newRow("x9d stick to x7") << x9d << x7 << SRC_ANALOG << 2 << SRC_ANALOG << 2 << int(S::EVT_NONE);
  QTest::newRow("x9d slider to x7") << x9d << x7 << SRC_ANALOG << 7 << SRC_INVALID << -1 << int(S::EVT_INV);
  // A switch source is the switch of the same name, or none.
  QTest::newRow("x9e SM: no SM on the x7") << x9e << x7 << SRC_SWITCH << 12 << SRC_INVALID << -1 << int(S::EVT_INV);
  QTest::newRow("x9e SJ: no SJ on the x9d") << x9e << x9d << SRC_SWITCH << 9 << SRC_INVALID << -1 << int(S::EVT_INV);
  QTest::newRow("x9d SG: no SG on the x7") << x9d << x7 << SRC_SWITCH << 6 << SRC_INVALID << -1 << int(S::EVT_INV);
  QTest::newRow("x9d SA: no SA on the 9x") << x9d << Board::BOARD_TYPE_9X << SRC_SWITCH << 0 << SRC_INVALID << -1
                                          << int(S::EVT_INV);
  QTest::newRow("9x THR: no THR on the x9d") << Board::BOARD_TYPE_9X << x9d << SRC_SWITCH << 1 << SRC_INVALID << -1
                                             << int(S::EVT_INV);
  // The X7 lacks some of the X9D switch letters, so later ones move down: SF goes from 5 to 4 and
  // SH from 7 to 5. An index copied unchanged would select another switch.
  QTest::newRow("x9d switch 5 to x7") << x9d << x7 << SRC_SWITCH << 5 << SRC_SWITCH << 4 << int(S::EVT_NFO);
  QTest::newRow("x9d switch 7 to x7") << x9d << x7 << SRC_SWITCH << 7 << SRC_SWITCH << 5 << int(S::EVT_NFO);
  QTest::newRow("x7 switch 4 to x9d") << x7 << x9d << SRC_SWITCH << 4 << SRC_SWITCH << 5 << int(S::EVT_NFO);
  QTest::newRow("x7 switch 5 to x9d") << x7 << x9d << SRC_SWITCH << 5 << SRC_SWITCH << 7 << int(S::EVT_NFO);
  QTest::newRow("trim 5 to taranis") << x12s << x9d << SRC_TRIM << 4 << SRC_INVALID << -1 << int(S::EVT_INV);
  QTest::newRow("channel") << x12s << x9d << SRC_CHANNEL << 4 << SRC_CHANNEL << 4 << int(S::EVT_NONE);
}

void TestRawSource::convert()
{
  QFETCH(Board::Type, from);
  QFETCH(Board::Type, to);
  QFETCH(RawSourceType, type);
  QFETCH(int, index);
  QFETCH(RawSourceType, newType);
  QFETCH(int, newIndex);
  QFETCH(int, event);

  std::unique_ptr<RadioData> radioData(new RadioData);
  GeneralSettings & settings = radioData->generalSettings;
  // Configures the switches, pots and sliders so that an invalid result can only come from the
  // board pair. A control set to none is refused for a different reason, which
  // convertSwitchNeedsConfiguredTarget() tests.
  for (int i = 0; i < PL_MAX_SWITCHES; i++)
    settings.switchType[i] = Board::SWITCH_CONFIG_3POS;
  for (int i = 0; i < PL_MAX_POTS; i++)
    settings.potType[i] = Board::POT_CONFIG_DETENT;
  for (int i = 0; i < PL_MAX_SLIDERS; i++)
    settings.sliderType[i] = Board::SLIDER_CONFIG_DETENT;
  // Built after the settings are filled, so that the conversion works with the configured
  // controls.
  RadioDataConversionState cstate(from, to, radioData.get());

  RawSource source(type, index);
  const RawSource result = source.convert(cstate);
  QCOMPARE(source.type, newType);
  QCOMPARE(source.index, newIndex);
  // convert() changes the source in place and also returns it; callers may use either, so both
  // must agree.
  QCOMPARE(result.toValue(), source.toValue());
  // The logged name has to be that of the original item on the old board. It is built from the
  // row's type and index, since source already holds the converted values.
  verifyConversionRecord(cstate, event, 1, index,
                         RawSource(type, index).toString(nullptr, &cstate.fromRD->generalSettings, from), newIndex);
}

void TestRawSource::convertSwitchNeedsConfiguredTarget()
{
  std::unique_ptr<RadioData> radioData(new RadioData);
  // Marks the switch as not fitted. convert() sets the whole array to three positions, so this
  // refusal is not reached there.
  radioData->generalSettings.switchType[3] = Board::SWITCH_CONFIG_NONE;
  RadioDataConversionState cstate(Board::BOARD_TYPE_X9E, Board::BOARD_TYPE_X7, radioData.get());
  RawSource source(SRC_SWITCH, 3);
  source.convert(cstate);
  QCOMPARE(source.type, SRC_INVALID);
  QCOMPARE(source.index, -1);
  // Must come before the access below: a failed QCOMPARE leaves the function, so first() is not
  // called on an empty log.
  QCOMPARE(cstate.log.size(), 1);
  QCOMPARE(cstate.log.first().fields[RadioDataConversionState::LOGF_EVENT].id, int(RadioDataConversionState::EVT_INV));
}

// Runs with a QCoreApplication, so no display is needed. The class with Q_OBJECT is declared in a
// .cpp file, which is why the generated .moc has to be included here; without it the meta-object
// code is missing at link time.
QTEST_GUILESS_MAIN(TestRawSource)
#include "tst_rawsource.moc"
