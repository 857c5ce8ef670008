/*
 * Tests how a switch reference, a type plus a signed index whose minus sign means inverted, is
 * packed into an integer, named, checked for availability and converted between boards. Most tests
 * are table-driven, with rows coming from a _data function and the shared checks from the base
 * class. Physical positions count from 1: three to a switch on Taranis and Horus boards, one by
 * one on the 9x. The board alone gives a default name and a position limit; settings and model are
 * optional and refine both answers.
 */
#include "kelvratestcase.h"

#include "generalsettings.h"
#include "logicalswitchdata.h"
#include "modeldata.h"
#include "radiodata.h"
#include "rawswitch.h"

#include <climits>
#include <cstring>
#include <memory>

// Qt Test keeps column values by meta type, so the enum has to be declared here, before addColumn
// and QFETCH use it.
Q_DECLARE_METATYPE(RawSwitchType)

class TestRawSwitch : public KelvraTestCase
{
    Q_OBJECT

  private slots:
    // Qt Test runs the private slots in this order. A slot ending in _data is not a test itself:
    // it supplies the rows for the slot whose name it extends, so both names must change together.
    void integerForm_data();
    void integerForm();
    void parseExtremes();
    void names_data();
    void names();
    void namesFollowCurrentBoard();
    void settingsAndModelNames();
    void availability_data();
    void availability();
    void availabilityWithSettings();
    void availabilityWithModel();
    void convert_data();
    void convert();
    void convertToUnconfiguredPosition();
};

// The integer is type * 256 plus the size of the index, and an inverted switch negates the whole
// sum. Logical 3 gives 2 * 256 + 3 = 515 and its inverted form -515, not 2 * 256 - 3.
void TestRawSwitch::integerForm_data()
{
  QTest::addColumn<RawSwitchType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("value");

  QTest::newRow("none") << SW_NONE << 0 << 0;
  QTest::newRow("first taranis position") << SW_PHYSICAL << 1 << 257;
  QTest::newRow("inverted") << SW_PHYSICAL << -1 << -257;
  QTest::newRow("logical 3") << SW_LOGICAL << 3 << 515;
  QTest::newRow("inverted logical 3") << SW_LOGICAL << -3 << -515;
  QTest::newRow("on") << SW_ON << 0 << 1536;
  QTest::newRow("timer mode THt") << SW_TIMER_MODE << int(TIMER_MODE_THT) << 10 * 256 + 4;
  // 255 is the largest index that fits under the factor of 256; one more would read as index 0 of
  // the next type.
  QTest::newRow("largest index") << SW_SENSOR << 255 << 12 * 256 + 255;
}

void TestRawSwitch::integerForm()
{
  verifyIntegerForm<RawSwitch, RawSwitchType>();
}

// Parses integers at the edges: both ends of the int range, an inverted type with index 0, and
// type 255. The index must come back within -255 to 255, and naming and availability must cope
// with whatever type results.
void TestRawSwitch::parseExtremes()
{
  for (int value : {INT_MIN, INT_MAX, -256, 255 * 256 + 255}) {
    const RawSwitch swtch(value);
    QVERIFY(swtch.index > -256 && swtch.index < 256);
    QVERIFY(!swtch.toString(Board::BOARD_TYPE_X9D_PLUS).isEmpty());
    // The answer does not matter here; the call only has to return, with neither model nor
    // settings to consult.
    swtch.isAvailable(nullptr, nullptr, Board::BOARD_TYPE_X9D_PLUS);
  }
  // INT_MAX is 8388607 * 256 + 255, so the type must be kept as parsed, even though it is unknown,
  // for the value to survive the round trip.
  QCOMPARE(RawSwitch(INT_MAX).toValue(), INT_MAX);
  QCOMPARE(RawSwitch(SW_PHYSICAL, INT_MIN).toString(Board::BOARD_TYPE_X9D_PLUS), QString("???"));
}

void TestRawSwitch::names_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<RawSwitchType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("name");

  const Board::Type b9x = Board::BOARD_TYPE_9X;
  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;
  const Board::Type x12s = Board::BOARD_TYPE_X12S;

  QTest::newRow("none") << x9dp << SW_NONE << 0 << "----";
  QTest::newRow("on") << x9dp << SW_ON << 0 << "ON";
  QTest::newRow("off") << x9dp << SW_OFF << 0 << "OFF";
  QTest::newRow("one") << x9dp << SW_ONE << 0 << "One";
  QTest::newRow("telemetry") << x9dp << SW_TELEMETRY << 0 << "Telemetry";
  QTest::newRow("invalid") << x9dp << SW_INVALID << 4 << "???";
  QTest::newRow("unknown type") << x9dp << RawSwitchType(40) << 1 << "???";
  QTest::newRow("logical 3") << x9dp << SW_LOGICAL << 3 << "L03";
  QTest::newRow("inverted logical 3") << x9dp << SW_LOGICAL << -3 << "!L03";
  QTest::newRow("logical 64") << b9x << SW_LOGICAL << 64 << "L64";
  QTest::newRow("flight mode 1") << x9dp << SW_FLIGHT_MODE << 1 << "FM0";
  QTest::newRow("flight mode 9") << x9dp << SW_FLIGHT_MODE << 9 << "FM8";
  QTest::newRow("flight mode past") << x9dp << SW_FLIGHT_MODE << 20 << "FM19";
  QTest::newRow("flight mode 0") << x9dp << SW_FLIGHT_MODE << 0 << "???";
  QTest::newRow("sensor 1") << x9dp << SW_SENSOR << 1 << "TELE1";
  QTest::newRow("sensor past") << x9dp << SW_SENSOR << 200 << "TELE200";
  // Timer modes count from 0, so index 0 is a real entry here, unlike the rotary encoders below,
  // where 0 is out of range.
  QTest::newRow("timer off") << x9dp << SW_TIMER_MODE << 0 << "OFF";
  QTest::newRow("timer TH%") << x9dp << SW_TIMER_MODE << 3 << "TH%";
  QTest::newRow("timer THt") << x9dp << SW_TIMER_MODE << 4 << "THt";
  QTest::newRow("timer past") << x9dp << SW_TIMER_MODE << 5 << "???";
  QTest::newRow("rotary 1") << b9x << SW_ROTARY_ENCODER << 1 << "REa";
  QTest::newRow("rotary past") << b9x << SW_ROTARY_ENCODER << 3 << "???";
  QTest::newRow("rotary 0") << b9x << SW_ROTARY_ENCODER << 0 << "???";

  // 8-bit board
  QTest::newRow("9x THR") << b9x << SW_PHYSICAL << 1 << "THR";
  QTest::newRow("9x ID0") << b9x << SW_PHYSICAL << 4 << "ID0";
  QTest::newRow("9x TRN") << b9x << SW_PHYSICAL << 9 << "TRN";
  QTest::newRow("9x past") << b9x << SW_PHYSICAL << 10 << "???";
  QTest::newRow("9x zero") << b9x << SW_PHYSICAL << 0 << "???";
  QTest::newRow("9x inverted GEA") << b9x << SW_PHYSICAL << -8 << "!GEA";
  QTest::newRow("9x multipos") << b9x << SW_MULTIPOS << 1 << "???";
  // Each trim takes two indexes, one per direction. Index 8 gives (8 - 1) / 2 = 3, the fourth
  // trim, with remainder 1 for its second direction.
  QTest::newRow("9x trim") << b9x << SW_TRIM << 1 << "RudTrim Left";
  QTest::newRow("9x trim 8") << b9x << SW_TRIM << 8 << "AilTrim Right";

  // Taranis
  QTest::newRow("x9d+ SA up") << x9dp << SW_PHYSICAL << 1 << "SA↑";
  QTest::newRow("x9d+ SA middle") << x9dp << SW_PHYSICAL << 2 << "SA-";
  QTest::newRow("x9d+ SA down") << x9dp << SW_PHYSICAL << 3 << "SA↓";
  QTest::newRow("x9d+ SH down") << x9dp << SW_PHYSICAL << 24 << "SH↓";
  QTest::newRow("x9d+ SI past the switches") << x9dp << SW_PHYSICAL << 25 << "SI↑";
  QTest::newRow("x9d+ past the table") << x9dp << SW_PHYSICAL << 55 << "???↑";
  QTest::newRow("x9d+ index 0") << x9dp << SW_PHYSICAL << 0 << "SA-";
  QTest::newRow("x9d+ inverted SA down") << x9dp << SW_PHYSICAL << -3 << "!SA↓";
  // Multi-position pots take six indexes each, so 7 starts the second pot. Index 255 gives 254 / 6
  // = 42, a pot without a name, and remainder 2, shown as position 3.
  QTest::newRow("x9d+ multipos S1_1") << x9dp << SW_MULTIPOS << 1 << "S1_1";
  QTest::newRow("x9d+ multipos S1_6") << x9dp << SW_MULTIPOS << 6 << "S1_6";
  QTest::newRow("x9d+ multipos S2_1") << x9dp << SW_MULTIPOS << 7 << "S2_1";
  QTest::newRow("x9d+ multipos far") << x9dp << SW_MULTIPOS << 255 << "???_3";
  QTest::newRow("x9d+ trim 12 past four trims") << x9dp << SW_TRIM << 12 << "Trim 6 Up";

  // Horus
  QTest::newRow("x12s SH up") << x12s << SW_PHYSICAL << 22 << "SH↑";
  QTest::newRow("x12s trim 9") << x12s << SW_TRIM << 9 << "Trim 5 Down";
  QTest::newRow("x12s trim 12") << x12s << SW_TRIM << 12 << "Trim 6 Up";
  QTest::newRow("x12s trim past") << x12s << SW_TRIM << 13 << "???";
  QTest::newRow("x12s multipos 6P_2") << x12s << SW_MULTIPOS << 8 << "6P_2";
}

void TestRawSwitch::names()
{
  QFETCH(Board::Type, board);
  QFETCH(RawSwitchType, type);
  QFETCH(int, index);
  QFETCH(QString, name);

  QCOMPARE(RawSwitch(type, index).toString(board), name);
}

// Without a board argument toString uses the board of the current firmware variant, so the same
// index 4 changes its name after the switch. The variant is global state: the first check needs a
// Taranis-style board to be current when the test starts.
void TestRawSwitch::namesFollowCurrentBoard()
{
  QCOMPARE(RawSwitch(SW_PHYSICAL, 4).toString(), QString("SB↑"));
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-9x"));
  QCOMPARE(RawSwitch(SW_PHYSICAL, 4).toString(), QString("ID0"));
  QCOMPARE(RawSwitch(-515).toString(), QString("!L03"));
}

// A custom switch or pot name replaces only the board's name; the position mark and the ! prefix
// are still added. Flight mode and sensor names are instead appended to the numbered name after a
// colon.
void TestRawSwitch::settingsAndModelNames()
{
  GeneralSettings settings;
  strcpy(settings.switchName[0], "Thr");
  strcpy(settings.potName[1], "Kn2");
  // With no NUL copied, reading the name has to stop at the length of the field. The ABCD- check
  // below would show stray characters if it ran on.
  memcpy(settings.switchName[1], "ABCD", 4);  // no terminator

  const Board::Type x9dp = Board::BOARD_TYPE_X9D_PLUS;
  QCOMPARE(RawSwitch(SW_PHYSICAL, 3).toString(x9dp, &settings), QString("Thr↓"));
  QCOMPARE(RawSwitch(SW_PHYSICAL, -1).toString(x9dp, &settings), QString("!Thr↑"));
  QCOMPARE(RawSwitch(SW_PHYSICAL, 5).toString(x9dp, &settings), QString("ABCD-"));
  // Index 7 belongs to the third switch, which has no custom name, so the board's SC is used.
  QCOMPARE(RawSwitch(SW_PHYSICAL, 7).toString(x9dp, &settings), QString("SC↑"));
  // Index 9 gives 8 / 6 = 1 and remainder 2: potName[1], position 3.
  QCOMPARE(RawSwitch(SW_MULTIPOS, 9).toString(x9dp, &settings), QString("Kn2_3"));
  QCOMPARE(RawSwitch(SW_MULTIPOS, 1).toString(x9dp, &settings), QString("S1_1"));
  // Switches and pots past the settings' tables take the board's names.
  QCOMPARE(RawSwitch(SW_PHYSICAL, 255).toString(x9dp, &settings), QString("???↓"));
  QCOMPARE(RawSwitch(SW_MULTIPOS, 25).toString(x9dp, &settings), QString("RS_1"));

  std::unique_ptr<ModelData> model(new ModelData);
  strcpy(model->flightModes[2].name, "Land");
  strcpy(model->sensors[0].label, "RSSI");
  // Index 3 reads flightModes[2], because the index counts from 1 and the array from 0.
  QCOMPARE(RawSwitch(SW_FLIGHT_MODE, 3).toString(x9dp, nullptr, model.get()), QString("FM2:Land"));
  QCOMPARE(RawSwitch(SW_FLIGHT_MODE, -3).toString(x9dp, nullptr, model.get()), QString("!FM2:Land"));
  QCOMPARE(RawSwitch(SW_SENSOR, 1).toString(x9dp, nullptr, model.get()), QString("TELE1:RSSI"));
  QCOMPARE(RawSwitch(SW_LOGICAL, 64).toString(x9dp, nullptr, model.get()), QString("L64"));
  // Large indexes must give the bare numbered name instead of reading a label from beyond the
  // model's arrays.
  QCOMPARE(RawSwitch(SW_LOGICAL, 200).toString(x9dp, nullptr, model.get()), QString("L200"));
  QCOMPARE(RawSwitch(SW_FLIGHT_MODE, 200).toString(x9dp, nullptr, model.get()), QString("FM199"));
  QCOMPARE(RawSwitch(SW_SENSOR, 200).toString(x9dp, nullptr, model.get()), QString("TELE200"));
}

// The limits come from the number of positions: 8 switches * 3 = 24 on the X9D, 18 * 3 = 54 on the
// X9E, and two per trim. An inverted index is judged by its size, so -25 fails just as 25 does.
void TestRawSwitch::availability_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<RawSwitchType>("type");
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("available");

  QTest::newRow("x9d last position") << Board::BOARD_TYPE_X9D << SW_PHYSICAL << 24 << true;
  QTest::newRow("x9d past") << Board::BOARD_TYPE_X9D << SW_PHYSICAL << 25 << false;
  QTest::newRow("x9d inverted past") << Board::BOARD_TYPE_X9D << SW_PHYSICAL << -25 << false;
  QTest::newRow("x9e position 54") << Board::BOARD_TYPE_X9E << SW_PHYSICAL << 54 << true;
  QTest::newRow("9x TRN") << Board::BOARD_TYPE_9X << SW_PHYSICAL << 9 << true;
  QTest::newRow("9x past") << Board::BOARD_TYPE_9X << SW_PHYSICAL << 10 << false;
  QTest::newRow("x9d trim 8") << Board::BOARD_TYPE_X9D << SW_TRIM << 8 << true;
  QTest::newRow("x9d trim 9") << Board::BOARD_TYPE_X9D << SW_TRIM << 9 << false;
  QTest::newRow("x12s trim 12") << Board::BOARD_TYPE_X12S << SW_TRIM << -12 << true;
  QTest::newRow("x12s trim 13") << Board::BOARD_TYPE_X12S << SW_TRIM << 13 << false;
  // With no model or settings passed in there is nothing to rule the switch out, so these count as
  // available.
  QTest::newRow("logical without model") << Board::BOARD_TYPE_X9D << SW_LOGICAL << 64 << true;
  QTest::newRow("multipos without settings") << Board::BOARD_TYPE_X9D << SW_MULTIPOS << 1 << true;
}

void TestRawSwitch::availability()
{
  verifyAvailability<RawSwitch, RawSwitchType>();
}

void TestRawSwitch::availabilityWithSettings()
{
  GeneralSettings settings;
  const Board::Type x9d = Board::BOARD_TYPE_X9D;
  // switchType[i] governs positions 3 * i + 1 to 3 * i + 3, so positions 4 to 6 belong to the
  // 2-position switch and 7 to the absent one.
  settings.switchType[0] = Board::SWITCH_CONFIG_3POS;
  settings.switchType[1] = Board::SWITCH_CONFIG_2POS;
  settings.switchType[2] = Board::SWITCH_CONFIG_NONE;

  QVERIFY(RawSwitch(SW_PHYSICAL, 2).isAvailable(nullptr, &settings, x9d));
  QVERIFY(RawSwitch(SW_PHYSICAL, 4).isAvailable(nullptr, &settings, x9d));
  QVERIFY(!RawSwitch(SW_PHYSICAL, 5).isAvailable(nullptr, &settings, x9d));  // middle of a 2-position switch
  QVERIFY(RawSwitch(SW_PHYSICAL, 6).isAvailable(nullptr, &settings, x9d));
  QVERIFY(!RawSwitch(SW_PHYSICAL, 7).isAvailable(nullptr, &settings, x9d));  // switch not fitted
  // The configuration only counts on Taranis and Horus boards.
  QVERIFY(RawSwitch(SW_PHYSICAL, 7).isAvailable(nullptr, &settings, Board::BOARD_TYPE_9X));

  // potType[i] governs positions 6 * i + 1 to 6 * i + 6. Position 7 therefore falls on the detent
  // pot and is refused, and 255 falls on pot 42, which has no entry to look up.
  settings.potType[0] = Board::POT_CONFIG_MULTIPOS;
  settings.potType[1] = Board::POT_CONFIG_DETENT;
  QVERIFY(RawSwitch(SW_MULTIPOS, 6).isAvailable(nullptr, &settings, x9d));
  QVERIFY(!RawSwitch(SW_MULTIPOS, 7).isAvailable(nullptr, &settings, x9d));
  QVERIFY(!RawSwitch(SW_MULTIPOS, 255).isAvailable(nullptr, &settings, x9d));
  // Boards without multi-position pots have none to offer.
  QVERIFY(!RawSwitch(SW_MULTIPOS, 1).isAvailable(nullptr, &settings, Board::BOARD_TYPE_9X));
}

void TestRawSwitch::availabilityWithModel()
{
  std::unique_ptr<ModelData> model(new ModelData);
  const Board::Type x9d = Board::BOARD_TYPE_X9D;

  // A logical switch counts as available once it has a function; inverting it makes no difference.
  model->logicalSwitches[0].func = LSW_FUNC_A_GT_X;
  QVERIFY(RawSwitch(SW_LOGICAL, 1).isAvailable(model.get(), nullptr, x9d));
  QVERIFY(RawSwitch(SW_LOGICAL, -1).isAvailable(model.get(), nullptr, x9d));
  QVERIFY(!RawSwitch(SW_LOGICAL, 2).isAvailable(model.get(), nullptr, x9d));

  // The first flight mode needs no switch of its own. A later one becomes available only when a
  // switch is assigned to it.
  QVERIFY(RawSwitch(SW_FLIGHT_MODE, 1).isAvailable(model.get(), nullptr, x9d));
  QVERIFY(!RawSwitch(SW_FLIGHT_MODE, 2).isAvailable(model.get(), nullptr, x9d));
  model->flightModes[1].swtch = RawSwitch(SW_PHYSICAL, 1);
  QVERIFY(RawSwitch(SW_FLIGHT_MODE, 2).isAvailable(model.get(), nullptr, x9d));

  // A sensor is recognised by its label, so setting the label alone is enough.
  QVERIFY(!RawSwitch(SW_SENSOR, 1).isAvailable(model.get(), nullptr, x9d));
  strcpy(model->sensors[0].label, "A1");
  QVERIFY(RawSwitch(SW_SENSOR, 1).isAvailable(model.get(), nullptr, x9d));
  QVERIFY(RawSwitch(SW_ON).isAvailable(model.get(), nullptr, x9d));
}

// Conversion matches switches by name and position, not by number, and inversion is kept. An
// informational event is expected only where the number changes.
void TestRawSwitch::convert_data()
{
  QTest::addColumn<Board::Type>("from");
  QTest::addColumn<Board::Type>("to");
  QTest::addColumn<int>("index");     // of a physical switch
  QTest::addColumn<int>("newIndex");  // 0: the target has no switch of that name and position
  QTest::addColumn<int>("event");

  using S = RadioDataConversionState;
  const Board::Type x9d = Board::BOARD_TYPE_X9D, x9e = Board::BOARD_TYPE_X9E, x7 = Board::BOARD_TYPE_X7;
  const Board::Type nineX = Board::BOARD_TYPE_9X, sky9x = Board::BOARD_TYPE_SKY9X, xlite = Board::BOARD_TYPE_X_LITE;
  const Board::Type x10 = Board::BOARD_TYPE_X10;

  QTest::newRow("x9d SE down: no SE on the x7") << x9d << x7 << 15 << 0 << int(S::EVT_NONE);
  QTest::newRow("x9d SG up: no SG on the x7") << x9d << x7 << 19 << 0 << int(S::EVT_NONE);
  // The x7 has no SE, so SF moves from sixth to fifth switch: 5 * 3 + 1 = 16 becomes 4 * 3 + 1 =
  // 13.
  QTest::newRow("x9d SF up to x7 SF up") << x9d << x7 << 16 << 13 << int(S::EVT_NFO);
  QTest::newRow("x9d SH up to x7 SH up") << x9d << x7 << 22 << 16 << int(S::EVT_NFO);
  QTest::newRow("inverted x9d SH up") << x9d << x7 << -22 << -16 << int(S::EVT_NFO);
  QTest::newRow("x9d SA unchanged") << x9d << x7 << 1 << 1 << int(S::EVT_NONE);
  QTest::newRow("x9d SD down to x7 SD down") << x9d << x7 << 12 << 12 << int(S::EVT_NONE);
  QTest::newRow("x7 SF back to x9d") << x7 << x9d << 13 << 16 << int(S::EVT_NFO);
  QTest::newRow("x7 SH back to x9d") << x7 << x9d << 16 << 22 << int(S::EVT_NFO);
  QTest::newRow("x9e SI up: no SI on the x9d") << x9e << x9d << 28 << 0 << int(S::EVT_NONE);
  QTest::newRow("x9e inverted SI up") << x9e << x9d << -28 << 0 << int(S::EVT_NONE);
  QTest::newRow("x9e SH down to x10") << x9e << x10 << 24 << 24 << int(S::EVT_NONE);
  QTest::newRow("x9d past its switches") << x9d << x7 << 25 << 0 << int(S::EVT_NONE);
  QTest::newRow("x9d SE up: the x-lite has four switches") << x9d << xlite << 13 << 0 << int(S::EVT_NONE);
  QTest::newRow("x9d SA down: no SA on the 9x") << x9d << nineX << 3 << 0 << int(S::EVT_NONE);
  QTest::newRow("9x THR: no THR on the x9d") << nineX << x9d << 1 << 0 << int(S::EVT_NONE);
  QTest::newRow("9x ID2: no ID2 on the x7") << nineX << x7 << 6 << 0 << int(S::EVT_NONE);
  QTest::newRow("sky9x ELE to 9x ELE") << sky9x << nineX << 3 << 3 << int(S::EVT_NONE);
}

void TestRawSwitch::convert()
{
  QFETCH(Board::Type, from);
  QFETCH(Board::Type, to);
  QFETCH(int, index);
  QFETCH(int, newIndex);
  QFETCH(int, event);

  std::unique_ptr<RadioData> radioData(new RadioData);
  // With three positions configured on each switch, a row can fail only because of the boards, not
  // the settings. This has to be done before the conversion state is built from the radio data.
  for (int i = 0; i < PL_MAX_SWITCHES; i++)
    radioData->generalSettings.switchType[i] = Board::SWITCH_CONFIG_3POS;
  RadioDataConversionState cstate(from, to, radioData.get());

  RawSwitch swtch(SW_PHYSICAL, index);
  swtch.convert(cstate);
  if (newIndex == 0) {
    // Never another switch: the item holding it makes itself inert and logs that.
    QCOMPARE(swtch.type, SW_INVALID);
    // Type and index are both checked: the type marks the failure, while the index still holds the
    // old position, sign included.
    QCOMPARE(swtch.index, index);
    QVERIFY(cstate.log.isEmpty());
    return;
  }
  QCOMPARE(swtch.type, SW_PHYSICAL);
  QCOMPARE(swtch.index, newIndex);
  // The board's own names must agree on both sides, which proves that the new number still means
  // the same switch and position.
  QCOMPARE(RawSwitch(SW_PHYSICAL, newIndex).toString(to), RawSwitch(SW_PHYSICAL, index).toString(from));
  const QString newText = RawSwitch(SW_PHYSICAL, newIndex).toString(to, &radioData->generalSettings);
  verifyConversionRecord(cstate, event, 2, index,
                         RawSwitch(SW_PHYSICAL, index).toString(from, &cstate.fromRD->generalSettings), newIndex,
                         &newText);
}

// A matching name is not enough: the target position must also be available under the settings.
// Position 4 is SB up, and switchType[1] is the entry for SB.
void TestRawSwitch::convertToUnconfiguredPosition()
{
  std::unique_ptr<RadioData> radioData(new RadioData);
  radioData->generalSettings.switchType[1] = Board::SWITCH_CONFIG_NONE;
  RadioDataConversionState cstate(Board::BOARD_TYPE_X9E, Board::BOARD_TYPE_X9D, radioData.get());

  // SB exists on the target, but the target's settings leave it unconfigured.
  RawSwitch swtch(SW_PHYSICAL, 4);
  swtch.convert(cstate);
  QCOMPARE(swtch.type, SW_INVALID);
  QCOMPARE(swtch.index, 4);  // the index is kept
  QVERIFY(cstate.log.isEmpty());

  // Nothing to convert for a switch with index 0.
  RawSwitch on(SW_ON);
  // The conversion state is reused, which works because the failed conversion above logged
  // nothing.
  on.convert(cstate);
  QCOMPARE(on, RawSwitch(SW_ON));
  QVERIFY(cstate.log.isEmpty());
}

// Generates a main() with a core application only, so the test runs without a display. The moc
// include must follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRawSwitch)
#include "tst_rawswitch.moc"
