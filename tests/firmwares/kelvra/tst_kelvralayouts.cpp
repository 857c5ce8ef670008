#include "curvedata.h"
#include "customfunctiondata.h"
#include "datafield.h"
#include "expodata.h"
#include "flightmodedata.h"
#include "generalsettings.h"
#include "kelvracustomfunctionfield.h"
#include "kelvraeeprom.h"
#include "kelvralogicalswitchfield.h"
#include "kelvramixfield.h"
#include "kelvramodelitemfields.h"
#include "kelvratelemetryfields.h"
#include "limitdata.h"
#include "logicalswitchdata.h"
#include "mixdata.h"
#include "modeldata.h"
#include "sensordata.h"
#include "swashringdata.h"

#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Board::Type)

namespace {

using B = Board::Type;

QByteArray exportBytes(DataField& field)
{
  QByteArray bytes;
  field.Export(bytes);
  return bytes;
}

}  // namespace

class TestKelvraLayouts : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("eeprom.import.debug=false"); }
    void cleanupTestCase() { KelvraEepromCleanup(); }
    void settingsSizes_data();
    void settingsSizes();
    void settingsChecksumAndCalibration();
    void settingsValues();
    void mixSizes_data();
    void mixSizes();
    void inputSizes_data();
    void inputSizes();
    void otherItemSizes_data();
    void otherItemSizes();
    void mixCurveParameters();
    void oldTaranisMix();
    void eightBitMixWeight();
    void inputCurveParameters();
    void inputSourceWithoutCode_data();
    void inputSourceWithoutCode();
    void limitDefaults();
    void curvesPacking();
    void curvesDecodeDamaged();
    void flightModeTrims();
    void heliInversion();
    void curveReference();
    void logicalSwitches();
    void logicalSwitchAndSwitchOutOfField();
    void armFunctions();
    void avrFunctions();
    void functionSourceWithoutCode();
    void sensors();
    void screens();
    void modelModules();
    void modelHorusSwitchWarnings();
    void modelCapacities();
    void modelSizes_data();
    void modelSizes();
    void modelOldTaranisInputs();
    void shortAndLongRecords();
};

void TestKelvraLayouts::settingsSizes_data()
{
  QTest::addColumn<B>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("bytes");
  const int x9d[] = {84, 98, 103, 109, 127};
  const int sky[] = {82, 96, 101, 107, 111};
  for (int i = 0; i < 5; i++) {
    QTest::addRow("X9D %d", 212 + i) << Board::BOARD_TYPE_X9D << 212 + i << x9d[i];
    QTest::addRow("Sky9x %d", 212 + i) << Board::BOARD_TYPE_SKY9X << 212 + i << sky[i];
    QTest::addRow("9XR-PRO %d", 212 + i) << Board::BOARD_TYPE_9XR_PRO << 212 + i << sky[i];
  }
  for (B board : {Board::BOARD_TYPE_9X, Board::BOARD_TYPE_9X128, Board::BOARD_TYPE_MEGA2560,
                  Board::BOARD_TYPE_TORVEK9X}) {
    QTest::addRow("8-bit %d 212", board) << board << 212 << 82;
    QTest::addRow("8-bit %d 213", board) << board << 213 << 84;
    const bool mega = board == Board::BOARD_TYPE_MEGA2560 || board == Board::BOARD_TYPE_TORVEK9X;
    QTest::addRow("8-bit %d 216", board) << board << 216 << (mega ? 85 : 84);
  }
  QTest::newRow("X9E 216") << Board::BOARD_TYPE_X9E << 216 << 151;
  QTest::newRow("X12S 216") << Board::BOARD_TYPE_X12S << 216 << 283;
  QTest::newRow("X10 216") << Board::BOARD_TYPE_X10 << 216 << 283;
  // Newest layout, with the 64 global functions (88 bits on Taranis, 72 on Horus), summed row by row:
  // X9D+ 880 bits up to the vario settings, 5632 of functions, 40 of serial, slider, pot, colour and
  // spare bits, 16 of switch types and 17 names of 24 bits.
  QTest::newRow("X9D+ 218") << Board::BOARD_TYPE_X9D_PLUS << 218 << (880 + 64 * 88 + 40 + 16 + 17 * 24) / 8;
  // X12S: 13 calibrated inputs, no model index or contrast, 4608 of functions, 48 of serial, switch and pot
  // types, 19 names and the 17-byte file name, Bluetooth 88, theme 6 x 64.
  QTest::newRow("X12S 218") << Board::BOARD_TYPE_X12S << 218
                            << (1056 + 64 * 72 + 48 + 19 * 24 + 17 * 8 + 88 + 6 * 64 + 7) / 8;
  // X9E: 12 calibrated inputs, 64 spare bits, 18 switch types padded to 32 slots, 30 names, Bluetooth 88.
  QTest::newRow("X9E 218") << Board::BOARD_TYPE_X9E << 218 << (1024 + 64 * 88 + 24 + 64 + 64 + 30 * 24 + 88) / 8;
  // X7 at 217: 6 calibrated inputs, the 217 radio-only bytes and volumes, functions of 88 bits after the
  // spare bits, 6 switch types padded to 8 slots, 12 names.
  QTest::newRow("X7 217") << Board::BOARD_TYPE_X7 << 217 << (856 + 16 + 64 * 88 + 16 + 12 * 24) / 8;
}

void TestKelvraLayouts::settingsSizes()
{
  QFETCH(B, board);
  QFETCH(int, version);
  QFETCH(int, bytes);
  GeneralSettings settings;
  KelvraGeneralData codec(settings, board, version, 0);
  QCOMPARE((codec.size() + 7) / 8, bytes);
  QCOMPARE(exportBytes(codec).size(), bytes);
  QVERIFY(codec.errors().isEmpty());
  QCOMPARE(settings.version, unsigned(version));
}

void TestKelvraLayouts::settingsChecksumAndCalibration()
{
  // X9D at 215: 7 centres stored (input 6 left out), checksum over 8 centres and 5 lower spans.
  GeneralSettings settings;
  for (int i = 0; i < 14; i++) {
    settings.calibMid[i] = 100 + i;
    settings.calibSpanNeg[i] = 1000 + i;
    settings.calibSpanPos[i] = 2000 + i;
  }
  KelvraGeneralData codec(settings, Board::BOARD_TYPE_X9D, 215, 0);
  QByteArray bytes = exportBytes(codec);
  // version, variant, then 7 centres
  QCOMPARE(quint8(bytes[0]), quint8(215));
  QList<int> mids;
  for (int i = 0; i < 7; i++)
    mids << qint16(quint8(bytes[3 + 2 * i]) | (quint8(bytes[4 + 2 * i]) << 8));
  QCOMPARE(mids, QList<int>({100, 101, 102, 103, 104, 105, 107}));
  int expected = 0;
  for (int i = 0; i < 8; i++)
    expected += 100 + i;
  for (int i = 0; i < 5; i++)
    expected += 1000 + i;
  const int checksumAt = 3 + 2 * 7 * 3;
  QCOMPARE(int(quint8(bytes[checksumAt]) | (quint8(bytes[checksumAt + 1]) << 8)), expected & 0xFFFF);

  // From 216 the checksum adds the first 12 values in record order.
  KelvraGeneralData codec216(settings, Board::BOARD_TYPE_X9D, 216, 0);
  bytes = exportBytes(codec216);
  expected = 0;
  for (int i = 0; i < 4; i++)
    expected += (100 + i) + (1000 + i) + (2000 + i);
  const int at216 = 3 + 2 * 9 * 3;
  QCOMPARE(int(quint8(bytes[at216]) | (quint8(bytes[at216 + 1]) << 8)), expected & 0xFFFF);

  // A wrong checksum is not checked on import.
  bytes[at216] = char(bytes[at216] ^ 0x5A);
  GeneralSettings read;
  KelvraGeneralData reader(read, Board::BOARD_TYPE_X9D, 216, 0);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.calibMid[8], 108);
}

void TestKelvraLayouts::settingsValues()
{
  GeneralSettings settings;
  settings.speakerVolume = 30;
  settings.radioOnly1 = 5;
  settings.bluetoothMode = 1;
  KelvraGeneralData x9d(settings, Board::BOARD_TYPE_X9D, 216, 0);
  QByteArray bytes = exportBytes(x9d);
  GeneralSettings read;
  read.potType[0] = Board::POT_CONFIG_MULTIPOS;
  read.potType[1] = Board::POT_CONFIG_NONE;
  KelvraGeneralData reader(read, Board::BOARD_TYPE_X9D, 216, 0);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.speakerVolume, 23);  // 30 clamped to 23
  QCOMPARE(read.radioOnly1, 1u);     // bounds 0..1 on the X9D
  QCOMPARE(int(read.potType[0]), int(Board::POT_CONFIG_DETENT));
  QCOMPARE(int(read.potType[1]), int(Board::POT_CONFIG_DETENT));

  KelvraGeneralData x7(settings, Board::BOARD_TYPE_X7, 216, 0);
  GeneralSettings readX7;
  KelvraGeneralData readerX7(readX7, Board::BOARD_TYPE_X7, 216, 0);
  QCOMPARE(readerX7.Import(exportBytes(x7)), 0);
  QCOMPARE(readX7.radioOnly1, 5u);

  // Horus records keep no current model index nor contrast.
  GeneralSettings horus;
  horus.currentModelIndex = 7;
  horus.contrast = 25;
  KelvraGeneralData horusCodec(horus, Board::BOARD_TYPE_X12S, 218, 0);
  bytes = exportBytes(horusCodec);
  GeneralSettings readHorus;
  readHorus.currentModelIndex = 3;
  readHorus.contrast = 4;
  KelvraGeneralData horusReader(readHorus, Board::BOARD_TYPE_X12S, 218, 0);
  QCOMPARE(horusReader.Import(bytes), 0);
  QCOMPARE(readHorus.currentModelIndex, 3u);
  QCOMPARE(readHorus.contrast, 4u);

  // A global function that the board does not have is an error of the settings record.
  GeneralSettings withScript;
  withScript.globalFunctions[3].trigger = RawSwitch(SW_PHYSICAL, 1);
  withScript.globalFunctions[3].function = FN_PLAY_SCRIPT;
  KelvraGeneralData sky(withScript, Board::BOARD_TYPE_SKY9X, 218, 0);
  exportBytes(sky);
  QCOMPARE(sky.errors(), QStringList({"Kelvra on this board doesn't accept this function"}));
  KelvraGeneralData taranis(withScript, Board::BOARD_TYPE_X9D, 218, 0);
  exportBytes(taranis);
  QVERIFY(taranis.errors().isEmpty());

  // X9E at 217 stores the Bluetooth mode twice; the second wins.
  GeneralSettings x9e;
  x9e.bluetoothMode = 1;
  KelvraGeneralData x9eCodec(x9e, Board::BOARD_TYPE_X9E, 217, 0);
  GeneralSettings readX9e;
  KelvraGeneralData x9eReader(readX9e, Board::BOARD_TYPE_X9E, 217, 0);
  QCOMPARE(x9eReader.Import(exportBytes(x9eCodec)), 0);
  QCOMPARE(readX9e.bluetoothMode, 1u);
}

void TestKelvraLayouts::mixSizes_data()
{
  QTest::addColumn<B>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("bits");
  QTest::newRow("M1 X7") << Board::BOARD_TYPE_X7 << 218 << 160;
  QTest::newRow("M1 X9D") << Board::BOARD_TYPE_X9D << 218 << 176;
  QTest::newRow("M1 Horus") << Board::BOARD_TYPE_X12S << 218 << 160;
  QTest::newRow("M1 255") << Board::BOARD_TYPE_X9D_PLUS << 255 << 176;
  QTest::newRow("M2") << Board::BOARD_TYPE_X9D << 217 << 184;
  QTest::newRow("M3") << Board::BOARD_TYPE_SKY9X << 217 << 160;
  QTest::newRow("M4") << Board::BOARD_TYPE_X9D << 216 << 208;
  QTest::newRow("M5") << Board::BOARD_TYPE_SKY9X << 216 << 168;
  QTest::newRow("M6 Sky9x") << Board::BOARD_TYPE_SKY9X << 215 << 176;
  QTest::newRow("M6 X9D") << Board::BOARD_TYPE_X9D << 215 << 208;
  QTest::newRow("M6 Sky9x 213") << Board::BOARD_TYPE_SKY9X << 213 << 168;
  QTest::newRow("M6 X9D 213") << Board::BOARD_TYPE_X9D << 213 << 200;
  QTest::newRow("M7") << Board::BOARD_TYPE_MEGA2560 << 214 << 80;
  QTest::newRow("M7 9X128") << Board::BOARD_TYPE_9X128 << 214 << 80;
  QTest::newRow("M8") << Board::BOARD_TYPE_9X << 216 << 72;
  QTest::newRow("M8 9X128 215") << Board::BOARD_TYPE_9X128 << 215 << 72;
}

void TestKelvraLayouts::mixSizes()
{
  QFETCH(B, board);
  QFETCH(int, version);
  QFETCH(int, bits);
  MixData mix;
  MixField field(nullptr, mix, board, version, nullptr);
  QCOMPARE(field.size(), bits);
}

void TestKelvraLayouts::inputSizes_data()
{
  QTest::addColumn<B>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("bits");
  QTest::newRow("I1 X7") << Board::BOARD_TYPE_X7 << 218 << 136;
  QTest::newRow("I1 X9D") << Board::BOARD_TYPE_X9D << 218 << 152;
  QTest::newRow("I2") << Board::BOARD_TYPE_X7 << 217 << 160;
  QTest::newRow("I3") << Board::BOARD_TYPE_SKY9X << 217 << 88;
  QTest::newRow("I4") << Board::BOARD_TYPE_X9D << 216 << 168;
  QTest::newRow("I5") << Board::BOARD_TYPE_AR9X << 216 << 96;
  QTest::newRow("I6 Sky9x") << Board::BOARD_TYPE_SKY9X << 215 << 112;
  QTest::newRow("I6 X9D") << Board::BOARD_TYPE_X9D << 214 << 144;
  QTest::newRow("I7") << Board::BOARD_TYPE_TORVEK9X << 216 << 40;
  QTest::newRow("I8") << Board::BOARD_TYPE_9X << 216 << 32;
}

void TestKelvraLayouts::inputSizes()
{
  QFETCH(B, board);
  QFETCH(int, version);
  QFETCH(int, bits);
  ExpoData expo;
  InputField field(nullptr, expo, board, version);
  QCOMPARE(field.size(), bits);
}

void TestKelvraLayouts::otherItemSizes_data()
{
  QTest::addColumn<QString>("item");
  QTest::addColumn<B>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("bits");
  QTest::newRow("L1 X9D") << "limit" << Board::BOARD_TYPE_X9D << 218 << 104;
  QTest::newRow("L1 Sky9x") << "limit" << Board::BOARD_TYPE_SKY9X << 218 << 88;
  QTest::newRow("L2 X7") << "limit" << Board::BOARD_TYPE_X7 << 217 << 104;
  QTest::newRow("L3 X9D") << "limit" << Board::BOARD_TYPE_X9D << 216 << 112;
  QTest::newRow("L3 X7") << "limit" << Board::BOARD_TYPE_X7 << 216 << 64;
  QTest::newRow("L4 X9D") << "limit" << Board::BOARD_TYPE_X9D << 215 << 88;
  QTest::newRow("L4 9X") << "limit" << Board::BOARD_TYPE_9X << 216 << 40;
  QTest::newRow("FM X9D+") << "flightmode" << Board::BOARD_TYPE_X9D_PLUS << 218 << 320;
  QTest::newRow("FM Horus") << "flightmode" << Board::BOARD_TYPE_X12S << 218 << 352;
  QTest::newRow("FM 9X") << "flightmode" << Board::BOARD_TYPE_9X << 216 << 104;
  QTest::newRow("heli X9D 216") << "heli" << Board::BOARD_TYPE_X9D << 216 << 24;
  QTest::newRow("heli X9D 218") << "heli" << Board::BOARD_TYPE_X9D << 218 << 64;
  QTest::newRow("LS 218") << "lsw" << Board::BOARD_TYPE_X9D << 218 << 72;
  QTest::newRow("LS 217") << "lsw" << Board::BOARD_TYPE_X9D << 217 << 72;
  QTest::newRow("LS 216") << "lsw" << Board::BOARD_TYPE_SKY9X << 216 << 72;
  QTest::newRow("LS 215") << "lsw" << Board::BOARD_TYPE_SKY9X << 215 << 64;
  QTest::newRow("LS 214") << "lsw" << Board::BOARD_TYPE_X9D << 214 << 48;
  QTest::newRow("LS 213") << "lsw" << Board::BOARD_TYPE_X9D << 213 << 40;
  QTest::newRow("LS 8-bit 213") << "lsw" << Board::BOARD_TYPE_9X << 213 << 24;
  QTest::newRow("LS 8-bit 212") << "lsw" << Board::BOARD_TYPE_9X << 212 << 24;
  QTest::newRow("SF Taranis 216") << "arm" << Board::BOARD_TYPE_X9D << 216 << 88;
  QTest::newRow("SF Taranis 215") << "arm" << Board::BOARD_TYPE_X9D << 215 << 104;
  QTest::newRow("SF Taranis 214") << "arm" << Board::BOARD_TYPE_X7 << 214 << 104;
  QTest::newRow("SF Horus 218") << "arm" << Board::BOARD_TYPE_X12S << 218 << 72;
  QTest::newRow("SF AVR block 1") << "avr" << Board::BOARD_TYPE_MEGA2560 << 217 << 32;
  QTest::newRow("SF AVR block 2") << "avr" << Board::BOARD_TYPE_9X128 << 217 << 24;
  QTest::newRow("SF AVR block 3") << "avr" << Board::BOARD_TYPE_9X << 214 << 24;
  QTest::newRow("SF AVR block 4") << "avr" << Board::BOARD_TYPE_9X << 212 << 24;
  QTest::newRow("sensor") << "sensor" << Board::BOARD_TYPE_X9D << 218 << 104;
  // Telemetry, summed from the layout: AVR 2 channels of 48, protocol, blades, screen types, volts,
  // vario limits, 2 RSSI alarms of 8, 2 screens of 96, vario and current 16, FAS offset from 216.
  QTest::newRow("frsky AVR 216") << "frsky" << Board::BOARD_TYPE_9X << 216 << 96 + 2 + 2 + 2 + 2 + 8 + 16 + 192 + 16 + 8;
  QTest::newRow("frsky AVR 215") << "frsky" << Board::BOARD_TYPE_9X128 << 215 << 96 + 2 + 2 + 2 + 2 + 8 + 16 + 192 + 16;
  // ARM up to 216: channels of 56 (4 at 216, else 2), protocol, volts, blades, current, screen types,
  // 3 screens of 96, tail 56 (plus consumption 24 at 216).
  QTest::newRow("frsky X9D 216") << "frsky" << Board::BOARD_TYPE_X9D << 216 << 224 + 8 + 8 + 8 + 8 + 8 + 288 + 56 + 24;
  QTest::newRow("frsky Sky9x 215") << "frsky" << Board::BOARD_TYPE_SKY9X << 215 << 112 + 8 + 8 + 8 + 8 + 8 + 288 + 56;
  // From 217: two sources, screen types, 4 screens (192 on Taranis, 160 elsewhere), tail 56; Horus the tail.
  QTest::newRow("frsky X7 217") << "frsky" << Board::BOARD_TYPE_X7 << 217 << 16 + 8 + 4 * 192 + 56;
  QTest::newRow("frsky Sky9x 218") << "frsky" << Board::BOARD_TYPE_SKY9X << 218 << 16 + 8 + 4 * 160 + 56;
  QTest::newRow("frsky X10 218") << "frsky" << Board::BOARD_TYPE_X10 << 218 << 56;
}

void TestKelvraLayouts::otherItemSizes()
{
  QFETCH(QString, item);
  QFETCH(B, board);
  QFETCH(int, version);
  QFETCH(int, bits);
  std::unique_ptr<DataField> field;
  LimitData limit;
  FlightModeData flightMode;
  SwashRingData heli;
  LogicalSwitchData lsw;
  CustomFunctionData fn;
  SensorData sensor;
  FrSkyData frsky;
  RSSIAlarmData rssi;
  if (item == "limit")
    field.reset(new LimitField(nullptr, limit, board, version));
  else if (item == "flightmode")
    field.reset(new FlightModeField(nullptr, flightMode, 1, board, version));
  else if (item == "heli")
    field.reset(new HeliField(nullptr, heli, board, version, 0));
  else if (item == "lsw")
    field.reset(new LogicalSwitchField(nullptr, lsw, board, version, 0));
  else if (item == "arm")
    field.reset(new ArmCustomFunctionField(nullptr, fn, board, version, 0));
  else if (item == "avr")
    field.reset(new AvrCustomFunctionField(nullptr, fn, board, version, 0));
  else if (item == "frsky")
    field.reset(new FrskyField(nullptr, frsky, rssi, board, version, 0));
  else
    field.reset(new SensorField(nullptr, sensor, board, version));
  QCOMPARE(field->size(), bits);
}

void TestKelvraLayouts::mixCurveParameters()
{
  struct Case
  {
    CurveReference::CurveRefType type;
    int value;
    bool mode;
    int param;
  };
  const Case cases[] = {
    {CurveReference::CURVE_REFTYPE_CURVE, 3, true, 9},
    {CurveReference::CURVE_REFTYPE_CURVE, -3, true, -3},
    {CurveReference::CURVE_REFTYPE_FUNCTION, 4, true, 4},
    {CurveReference::CURVE_REFTYPE_DIFF, 10001, false, -128},
  };
  for (const Case& c : cases) {
    MixData mix;
    mix.destCh = 1;
    mix.srcRaw = RawSource(SRC_ANALOG, 1);
    mix.weight = 100;
    mix.curve = CurveReference(c.type, c.value);
    MixField field(nullptr, mix, Board::BOARD_TYPE_SKY9X, 215, nullptr);
    const QByteArray bytes = exportBytes(field);
    // M6: destCh 8, flight modes 16, then curve mode at bit 24; curve parameter after
    // 5 + 16 + 8 bits, at bit 54.
    BitArray bits = DataField::bytesToBits(bytes);
    QCOMPARE(bits.testBit(24), c.mode);
    QCOMPARE(int(qint8(bits.readBits(56, 8))), c.param);
    MixData read;
    MixField reader(nullptr, read, Board::BOARD_TYPE_SKY9X, 215, nullptr);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(int(read.curve.type), int(c.type));
    QCOMPARE(read.curve.value, c.value);
    QCOMPARE(read.destCh, 1u);
  }

  // An unused line is cleared before export.
  MixData unused;
  unused.destCh = 0;
  unused.weight = 55;
  unused.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 2);
  MixField field(nullptr, unused, Board::BOARD_TYPE_X9D, 218, nullptr);
  exportBytes(field);
  QCOMPARE(unused.weight, 0);
  QCOMPARE(unused.curve.value, 0);
}

void TestKelvraLayouts::oldTaranisMix()
{
  struct Case
  {
    bool noExpo;
    int offset;
    RawSource source;
    int readOffset;
  };
  const Case cases[] = {
    {false, 20, RawSource(SRC_INPUT, 2), 10},
    {true, 20, RawSource(SRC_ANALOG, 2), 10},
    {false, 10001, RawSource(SRC_INPUT, 2), 10001},
  };
  for (const Case& c : cases) {
    MixData mix;
    mix.destCh = 3;
    mix.srcRaw = RawSource(SRC_ANALOG, 2);
    mix.weight = 50;
    mix.sOffset = c.offset;
    mix.noExpo = c.noExpo;
    MixField field(nullptr, mix, Board::BOARD_TYPE_X9D, 215, nullptr);
    MixData read;
    MixField reader(nullptr, read, Board::BOARD_TYPE_X9D, 215, nullptr);
    QCOMPARE(reader.Import(exportBytes(field)), 0);
    QCOMPARE(read.srcRaw.type, c.source.type);
    QCOMPARE(read.srcRaw.index, c.source.index);
    QCOMPARE(read.sOffset, c.readOffset);
  }
}

void TestKelvraLayouts::eightBitMixWeight()
{
  MixData mix;
  mix.destCh = 1;
  mix.srcRaw = RawSource(SRC_ANALOG, 0);
  mix.weight = -5;
  MixField field(nullptr, mix, Board::BOARD_TYPE_9X, 216, nullptr);
  const QByteArray bytes = exportBytes(field);
  BitArray bits = DataField::bytesToBits(bytes);
  QCOMPARE(bits.testBit(6), true);                   // weightMode
  QCOMPARE(quint8(bits.readBits(8, 8)), quint8(0xFB));  // weight
  MixData read;
  MixField reader(nullptr, read, Board::BOARD_TYPE_9X, 216, nullptr);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.weight, -5);
}

void TestKelvraLayouts::inputCurveParameters()
{
  struct Case
  {
    CurveReference curve;
    CurveReference read;
  };
  const Case cases[] = {
    {CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 2), CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 2)},
    {CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 30), CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 30)},
    {CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 30), CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 30)},
  };
  for (const Case& c : cases) {
    ExpoData expo;
    expo.mode = 3;
    expo.chn = 1;
    expo.weight = 100;
    expo.curve = c.curve;
    InputField field(nullptr, expo, Board::BOARD_TYPE_SKY9X, 215);
    ExpoData read;
    InputField reader(nullptr, read, Board::BOARD_TYPE_SKY9X, 215);
    QCOMPARE(reader.Import(exportBytes(field)), 0);
    QCOMPARE(read.curve, c.read);
    QCOMPARE(read.srcRaw.type, SRC_ANALOG);
    QCOMPARE(read.srcRaw.index, 1);
  }

  // I8 takes 4 bytes and reads the stick of the line's input as its source.
  ExpoData expo;
  expo.mode = 2;
  expo.chn = 3;
  expo.srcRaw = RawSource(SRC_ANALOG, 0);
  InputField field(nullptr, expo, Board::BOARD_TYPE_9X, 216);
  QByteArray bytes = exportBytes(field);
  QCOMPARE(bytes.size(), 4);
  ExpoData read;
  InputField reader(nullptr, read, Board::BOARD_TYPE_9X, 216);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.srcRaw.index, 3);
}

// Every input layout that stores a source: a source without a code is written inert, MAX with
// switch OFF and the line's other values, and the line behind it is read as it was.
void TestKelvraLayouts::inputSourceWithoutCode_data()
{
  QTest::addColumn<B>("board");
  QTest::addColumn<int>("version");
  QTest::newRow("I1") << Board::BOARD_TYPE_X7 << 218;
  QTest::newRow("I2") << Board::BOARD_TYPE_X7 << 217;
  QTest::newRow("I4") << Board::BOARD_TYPE_X9D << 216;
}

void TestKelvraLayouts::inputSourceWithoutCode()
{
  QFETCH(B, board);
  QFETCH(int, version);
  ModelData model;
  model.clear();
  for (int i = 0; i < 2; i++) {
    ExpoData& line = model.inputLines[i];
    line.mode = 2;
    line.chn = unsigned(i);
    line.srcRaw = i == 0 ? RawSource(SRC_SWITCH, 60) : RawSource(SRC_ANALOG, 1);
    line.swtch = RawSwitch(SW_ON);
    line.weight = 40 + i;
    line.offset = 5 + i;
    line.curve = CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 20);
  }
  KelvraModelData codec(model, board, version, 0);
  const QByteArray bytes = exportBytes(codec);
  QCOMPARE(codec.errors().size(), 1);
  QVERIFY2(codec.errors().first().endsWith(
             QString("the input line of %1 is written with source MAX and switch OFF").arg(RawSource(SRC_INPUT, 0).toString(&model))),
           qPrintable(codec.errors().first()));
  ModelData read;
  read.clear();
  KelvraModelData reader(read, board, version, 0);
  QCOMPARE(reader.Import(bytes), 0);
  const ExpoData& inert = read.inputLines[0];
  QCOMPARE(inert.mode, 2u);
  QCOMPARE(inert.chn, 0u);
  QCOMPARE(inert.srcRaw, RawSource(SRC_MAX, 0));
  QCOMPARE(inert.swtch, RawSwitch(SW_OFF));
  QCOMPARE(inert.weight, 40);
  QCOMPARE(inert.offset, 5);
  QCOMPARE(inert.curve, CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 20));
  const ExpoData& behind = read.inputLines[1];
  QCOMPARE(behind.mode, 2u);
  QCOMPARE(behind.chn, 1u);
  QCOMPARE(behind.srcRaw, RawSource(SRC_ANALOG, 1));
  QCOMPARE(behind.swtch, RawSwitch(SW_ON));
  QCOMPARE(behind.weight, 41);
  QCOMPARE(behind.offset, 6);
}

void TestKelvraLayouts::limitDefaults()
{
  for (int version : {215, 218}) {
    LimitData limit;
    limit.clear();
    LimitField field(nullptr, limit, Board::BOARD_TYPE_X9D, version);
    QByteArray bytes = exportBytes(field);
    BitArray bits = DataField::bytesToBits(bytes);
    // min, max (and for L1 ppmCenter and offset) all zero
    QCOMPARE(bits.readBits(0, 40), quint64(0));
    LimitData read;
    LimitField reader(nullptr, read, Board::BOARD_TYPE_X9D, version);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.min, -1000);
    QCOMPARE(read.max, 1000);
  }
}

void TestKelvraLayouts::curvesPacking()
{
  // 9X: eight 5-point curves write ends 0 and 40 y values.
  CurveData curves[32];
  for (int i = 0; i < 8; i++) {
    curves[i].clear(5);
    for (int j = 0; j < 5; j++)
      curves[i].points[j].y = i * 5 + j;
  }
  {
    CurvesField field(nullptr, curves, Board::BOARD_TYPE_9X, 216);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(bytes.size(), 8 + 104);
    for (int i = 0; i < 8; i++)
      QCOMPARE(int(bytes[i]), 0);
    for (int j = 0; j < 40; j++)
      QCOMPARE(int(bytes[8 + j]), j);
    CurveData read[32];
    CurvesField reader(nullptr, read, Board::BOARD_TYPE_9X, 216);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read[7].count, 5);
    QCOMPARE(read[7].points[4].y, qint8(39));
    QCOMPARE(read[3].points[1].x, qint8(-50));
    QCOMPARE(read[3].points[4].x, qint8(100));
  }

  // One custom 17-point curve in slot 0 takes 32 values: ends 27 for it and every later curve.
  curves[0].type = CurveData::CURVE_TYPE_CUSTOM;
  curves[0].count = 17;
  for (int j = 0; j < 17; j++) {
    curves[0].points[j].x = qint8(-100 + j * 12);
    curves[0].points[j].y = qint8(j);
  }
  curves[0].points[16].x = 100;
  {
    CurvesField field(nullptr, curves, Board::BOARD_TYPE_9X, 216);
    QByteArray bytes = exportBytes(field);
    for (int i = 0; i < 8; i++)
      QCOMPARE(int(bytes[i]), 27);
    CurveData read[32];
    CurvesField reader(nullptr, read, Board::BOARD_TYPE_9X, 216);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(int(read[0].type), int(CurveData::CURVE_TYPE_CUSTOM));
    QCOMPARE(read[0].count, 17);
    QCOMPARE(read[0].points[5].x, qint8(-40));
  }

  // Too many points on an 8-bit board.
  for (int i = 1; i < 8; i++) {
    curves[i].type = CurveData::CURVE_TYPE_CUSTOM;
    curves[i].count = 17;
  }
  KelvraModelData* none = nullptr;
  Q_UNUSED(none)
  ModelData model;
  for (int i = 0; i < 8; i++)
    model.curves[i] = curves[i];
  KelvraModelData codec(model, Board::BOARD_TYPE_9X, 216, 0);
  exportBytes(codec);
  QCOMPARE(codec.errors(), QStringList({"Kelvra only accepts 104 points in all curves: CV3, CV4, CV5, CV6, CV7, CV8 not written"}));

  // A 4-point standard curve in an older layout reads back as a 3-point custom curve.
  CurveData four[32];
  four[0].clear(4);
  CurvesField field(nullptr, four, Board::BOARD_TYPE_SKY9X, 216);
  CurveData read[32];
  CurvesField reader(nullptr, read, Board::BOARD_TYPE_SKY9X, 216);
  QCOMPARE(reader.Import(exportBytes(field)), 0);
  QCOMPARE(int(read[0].type), int(CurveData::CURVE_TYPE_CUSTOM));
  QCOMPARE(read[0].count, 3);
}

void TestKelvraLayouts::curvesDecodeDamaged()
{
  // A count above 17 sends the model's curves back to their defaults; a standard curve of
  // one point (or of none) must not divide by zero: it alone becomes a flat 5-point curve.
  for (int count : {1, 0, -3, 18}) {
    CurveData curves[32];
    curves[0].clear(5);
    curves[1].clear(5);
    curves[1].points[2].y = 50;
    CurvesField field(nullptr, curves, Board::BOARD_TYPE_X9D, 218);
    QByteArray bytes = exportBytes(field);
    // count of curve 0: 6 bits at bit 2, stored as count - 5
    BitArray bits = DataField::bytesToBits(bytes);
    bits.writeBits(2, 6, quint64(count - 5));
    bytes = DataField::bitsToBytes(bits);
    // Values the import must overwrite, so that a reader doing nothing fails.
    CurveData read[32];
    read[0].clear(3);
    read[0].points[1].y = 77;
    read[1].clear(3);
    read[1].points[2].y = 99;
    CurvesField reader(nullptr, read, Board::BOARD_TYPE_X9D, 218);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read[0].count, 5);
    QCOMPARE(read[0].points[1].y, qint8(0));
    QCOMPARE(read[0].points[2].y, qint8(0));
    QCOMPARE(read[1].count, 5);
    // Past 17 every curve goes back to its default; otherwise the next curve is read from the
    // record, where the radio counts its points.
    QVERIFY2(read[1].points[2].y != 99, qPrintable(QString::number(count)));
    if (count > 17)
      QCOMPARE(read[1].points[2].y, qint8(0));
  }
}

void TestKelvraLayouts::flightModeTrims()
{
  // Mode 2 following mode 0 writes 501; mode 1 following mode 3 writes 503; 700 writes 500.
  struct Case
  {
    int index;
    int ref;
    int trim;
    int code;
  };
  const Case cases[] = {{2, 0, 0, 501}, {1, 3, 0, 503}, {1, 1, 700, 500}, {1, 1, -20, -20}};
  for (const Case& c : cases) {
    FlightModeData mode;
    mode.clear(c.index);
    mode.swtch = RawSwitch(SW_PHYSICAL, 1);
    mode.trimRef[0] = c.ref;
    mode.trim[0] = c.trim;
    FlightModeField field(nullptr, mode, c.index, Board::BOARD_TYPE_SKY9X, 215);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(int(qint16(quint8(bytes[0]) | (quint8(bytes[1]) << 8))), c.code);
    FlightModeData read;
    FlightModeField reader(nullptr, read, c.index, Board::BOARD_TYPE_SKY9X, 215);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.trimRef[0], c.ref);
    QCOMPARE(read.trim[0], qBound(-500, c.trim, 500));
  }

  // 5-bit codes: mode 2 following mode 0 writes 0, its own trim separately.
  FlightModeData mode;
  mode.clear(2);
  mode.trimRef[0] = 0;
  mode.trim[0] = 33;
  mode.trimMode[1] = -1;
  FlightModeField field(nullptr, mode, 2, Board::BOARD_TYPE_X9D, 218);
  QByteArray bytes = exportBytes(field);
  BitArray bits = DataField::bytesToBits(bytes);
  QCOMPARE(int(bits.readBits(11, 5)), 0);
  QCOMPARE(int(bits.readBits(27, 5)), 31);
  FlightModeData read;
  FlightModeField reader(nullptr, read, 2, Board::BOARD_TYPE_X9D, 218);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.trim[0], 33);
  QCOMPARE(read.trimMode[1], -1);

  // Older layout: a mode without switch follows mode 0.
  FlightModeData noSwitch;
  noSwitch.clear(3);
  noSwitch.trimRef[0] = 3;
  noSwitch.trim[0] = 44;
  FlightModeField writer(nullptr, noSwitch, 3, Board::BOARD_TYPE_SKY9X, 215);
  FlightModeData readNoSwitch;
  FlightModeField readerNoSwitch(nullptr, readNoSwitch, 3, Board::BOARD_TYPE_SKY9X, 215);
  QCOMPARE(readerNoSwitch.Import(exportBytes(writer)), 0);
  QCOMPARE(readNoSwitch.trimRef[0], 0);
  QCOMPARE(readNoSwitch.trim[0], 0);
}

void TestKelvraLayouts::heliInversion()
{
  SwashRingData heli;
  heli.elevatorWeight = -40;
  heli.aileronWeight = 30;
  heli.collectiveWeight = -1;
  heli.type = 3;
  HeliField field(nullptr, heli, Board::BOARD_TYPE_X9D, 216, 0);
  QByteArray bytes = exportBytes(field);
  QCOMPARE(bytes.size(), 3);
  QCOMPARE(quint8(bytes[0]) & 0x07, 0x05);
  QCOMPARE((quint8(bytes[0]) >> 3) & 0x1F, 3);
  SwashRingData read;
  HeliField reader(nullptr, read, Board::BOARD_TYPE_X9D, 216, 0);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.elevatorWeight, -100);
  QCOMPARE(read.aileronWeight, 100);
  QCOMPARE(read.collectiveWeight, -100);
}

void TestKelvraLayouts::curveReference()
{
  struct Case
  {
    CurveReference curve;
    int type;
    int value;
  };
  const Case cases[] = {
    {CurveReference(CurveReference::CURVE_REFTYPE_CURVE, -2), 3, -2},
    {CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 10001), 0, -128},
    {CurveReference(CurveReference::CURVE_REFTYPE_FUNCTION, 0), 0, 0},
  };
  for (const Case& c : cases) {
    CurveReference curve = c.curve;
    CurveReferenceField field(nullptr, curve, Board::BOARD_TYPE_X9D, 218);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(int(quint8(bytes[0])), c.type);
    QCOMPARE(int(qint8(bytes[1])), c.value);
  }
}

void TestKelvraLayouts::logicalSwitches()
{
  // Timer keeps plain numbers.
  for (int version : {212, 215, 216, 217, 218}) {
    LogicalSwitchData lsw;
    lsw.func = LSW_FUNC_TIMER;
    lsw.val1 = 7;
    lsw.val2 = -3;
    LogicalSwitchField field(nullptr, lsw, Board::BOARD_TYPE_X9D, version, 0);
    LogicalSwitchData read;
    LogicalSwitchField reader(nullptr, read, Board::BOARD_TYPE_X9D, version, 0);
    QCOMPARE(reader.Import(exportBytes(field)), 0);
    QCOMPARE(read.func, unsigned(LSW_FUNC_TIMER));
    QCOMPARE(read.val1, 7);
    QCOMPARE(read.val2, -3);
  }

  // Edge at 218: switch in value1, val3 in value3, val2 in the 16 bits after the AND switch.
  {
    LogicalSwitchData lsw;
    lsw.func = LSW_FUNC_EDGE;
    lsw.val1 = RawSwitch(SW_PHYSICAL, 2).toValue();
    lsw.val2 = 1234;
    lsw.val3 = -7;
    LogicalSwitchField field(nullptr, lsw, Board::BOARD_TYPE_X9D, 218, 0);
    BitArray bits = DataField::bytesToBits(exportBytes(field));
    QCOMPARE(int(bits.readBits(8, 10)), 2);
    QCOMPARE(int(qint16(bits.readBits(40, 16))), 1234);
    LogicalSwitchData read;
    LogicalSwitchField reader(nullptr, read, Board::BOARD_TYPE_X9D, 218, 0);
    QCOMPARE(reader.Import(DataField::bitsToBytes(bits)), 0);
    QCOMPARE(read.val1, lsw.val1);
    QCOMPARE(read.val3, -7);
  }

  // 32-bit board at 213 stores no AND switch: import leaves it.
  {
    LogicalSwitchData lsw;
    lsw.func = LSW_FUNC_AND;
    lsw.andsw = RawSwitch(SW_PHYSICAL, 3).toValue();
    LogicalSwitchField field(nullptr, lsw, Board::BOARD_TYPE_SKY9X, 213, 0);
    LogicalSwitchData read;
    read.andsw = 77;
    LogicalSwitchField reader(nullptr, read, Board::BOARD_TYPE_SKY9X, 213, 0);
    QCOMPARE(reader.Import(exportBytes(field)), 0);
    QCOMPARE(read.andsw, 77);
  }

  // X9D 215 comparison of stick 2 with input 5 reads input 2 and input 5.
  {
    LogicalSwitchData lsw;
    lsw.func = LSW_FUNC_A_GT_B;
    lsw.val1 = RawSource(SRC_ANALOG, 2).toValue();
    lsw.val2 = RawSource(SRC_ANALOG, 5).toValue();
    LogicalSwitchField field(nullptr, lsw, Board::BOARD_TYPE_X9D, 215, 0);
    LogicalSwitchData read;
    LogicalSwitchField reader(nullptr, read, Board::BOARD_TYPE_X9D, 215, 0);
    QCOMPARE(reader.Import(exportBytes(field)), 0);
    QCOMPARE(read.val1, RawSource(SRC_INPUT, 2).toValue());
    QCOMPARE(read.val2, RawSource(SRC_ANALOG, 5).toValue());
  }

  // Sky9x 215: a>x on telemetry 24 with value 10 reads back 2760.
  {
    LogicalSwitchData lsw;
    lsw.func = LSW_FUNC_A_GT_X;
    lsw.val1 = RawSource(SRC_TELEMETRY, 24).toValue();
    lsw.val2 = 10;
    LogicalSwitchField field(nullptr, lsw, Board::BOARD_TYPE_SKY9X, 215, 0);
    LogicalSwitchData read;
    LogicalSwitchField reader(nullptr, read, Board::BOARD_TYPE_SKY9X, 215, 0);
    QCOMPARE(reader.Import(exportBytes(field)), 0);
    QCOMPARE(read.val1, lsw.val1);
    QCOMPARE(read.val2, 2760);
  }

  // Delay 12 at 215 is written as 2 and reads back 10.
  {
    LogicalSwitchData lsw;
    lsw.func = LSW_FUNC_AND;
    lsw.delay = 12;
    LogicalSwitchField field(nullptr, lsw, Board::BOARD_TYPE_SKY9X, 215, 0);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(int(bytes[5]), 2);
    LogicalSwitchData read;
    LogicalSwitchField reader(nullptr, read, Board::BOARD_TYPE_SKY9X, 215, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.delay, 10u);
  }
}

void TestKelvraLayouts::logicalSwitchAndSwitchOutOfField()
{
  // The AND switch of logical switch 7 has code 16 on the 8-bit boards: it does not fit the
  // 4-bit field, and the model's export reports it instead of writing no AND switch.
  ModelData model;
  model.logicalSwitches[0].func = LSW_FUNC_AND;
  model.logicalSwitches[0].andsw = RawSwitch(SW_LOGICAL, 7).toValue();
  KelvraModelData codec(model, Board::BOARD_TYPE_9X, 216, 0);
  exportBytes(codec);
  QVERIFY(!codec.errors().isEmpty());

  model.logicalSwitches[0].andsw = RawSwitch(SW_LOGICAL, 6).toValue();
  KelvraModelData fits(model, Board::BOARD_TYPE_9X, 216, 0);
  exportBytes(fits);
  QVERIFY(fits.errors().isEmpty());

  // A source code above what an 8-bit operand holds is an error as well.
  ModelData wide;
  wide.logicalSwitches[0].func = LSW_FUNC_A_GT_B;
  wide.logicalSwitches[0].val1 = RawSource(SRC_TELEMETRY, 49).toValue();
  KelvraModelData wideCodec(wide, Board::BOARD_TYPE_X9D, 214, 0);
  exportBytes(wideCodec);
  QVERIFY(!wideCodec.errors().isEmpty());

  // Operands that the board has no code for are errors too, each naming its operand.
  ModelData missing;
  missing.logicalSwitches[0].func = LSW_FUNC_A_GT_B;
  missing.logicalSwitches[0].val1 = RawSource(SRC_INPUT, 0).toValue();
  missing.logicalSwitches[0].val2 = RawSource(SRC_ANALOG, 1).toValue();
  missing.logicalSwitches[1].func = LSW_FUNC_OR;
  missing.logicalSwitches[1].val1 = RawSwitch(SW_SENSOR, 1).toValue();
  missing.logicalSwitches[1].val2 = RawSwitch(SW_LOGICAL, 1).toValue();
  missing.logicalSwitches[2].func = LSW_FUNC_A_GT_X;
  missing.logicalSwitches[2].val1 = RawSource(SRC_LUA_OUTPUT, 0).toValue();
  KelvraModelData missingCodec(missing, Board::BOARD_TYPE_9X, 216, 0);
  exportBytes(missingCodec);
  QCOMPARE(missingCodec.errors(),
           QStringList({QString("Source %1 cannot be exported on this board!").arg(RawSource(SRC_INPUT, 0).toString()),
                        "Switch " + RawSwitch(SW_SENSOR, 1).toString(Board::BOARD_TYPE_9X) +
                          " cannot be exported on this board!",
                        QString("Source %1 cannot be exported on this board!")
                          .arg(RawSource(SRC_LUA_OUTPUT, 0).toString())}));
  // the same operands exist on the X9D at 218
  KelvraModelData fine(missing, Board::BOARD_TYPE_X9D, 218, 0);
  exportBytes(fine);
  QVERIFY(fine.errors().isEmpty());
}

void TestKelvraLayouts::armFunctions()
{
  // Override CH5 with -50 at 218 on a Taranis.
  {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = AssignFunc(4);
    fn.param = -50;
    ArmCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_X9D, 218, 0);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(bytes.mid(2, 8), QByteArray::fromHex("ceff000400000000"));
    CustomFunctionData read;
    ArmCustomFunctionField reader(nullptr, read, Board::BOARD_TYPE_X9D, 218, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(int(read.function), 4);
    QCOMPARE(read.param, -50);
  }
  // Play Track keeps 6 bytes on the Sky9x, 8 on a Taranis.
  for (B board : {Board::BOARD_TYPE_SKY9X, Board::BOARD_TYPE_X9D}) {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = FN_PLAY_TRACK;
    memcpy(fn.fileName, "HELLO1234", 10);
    ArmCustomFunctionField field(nullptr, fn, board, 216, 0);
    CustomFunctionData read;
    ArmCustomFunctionField reader(nullptr, read, board, 216, 0);
    QCOMPARE(reader.Import(exportBytes(field)), 0);
    QCOMPARE(QByteArray(read.fileName, int(strnlen(read.fileName, 10))),
             QByteArray(board == Board::BOARD_TYPE_SKY9X ? "HELLO1" : "HELLO123"));
  }
  // Play Sound repeat 15: 15 at 216, 3 at 215.
  for (int version : {215, 216}) {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = FN_PLAY_SOUND;
    fn.repeat = 15;
    ArmCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_SKY9X, version, 0);
    QByteArray bytes = exportBytes(field);
    const int activeAt = 2 + 6;
    QCOMPARE(int(quint8(bytes[activeAt])) & (version == 215 ? 0xFC : 0xFF), version == 215 ? 3 << 2 : 15);
    CustomFunctionData read;
    ArmCustomFunctionField reader(nullptr, read, Board::BOARD_TYPE_SKY9X, version, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.repeat, 15);
  }
  // Empty slot exports zeros whatever the record holds.
  {
    CustomFunctionData fn;
    fn.function = FN_PLAY_SOUND;
    fn.param = 5;
    fn.enabled = 1;
    ArmCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_X9D, 218, 0);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(bytes.mid(2), QByteArray(9, '\0'));
  }
  // Reset of target 3: 2 at 216, 3 at 217.
  for (int version : {216, 217}) {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = FN_RESET;
    fn.param = 3;
    ArmCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_X9D, version, 0);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(int(bytes[2]), version == 216 ? 2 : 3);
    CustomFunctionData read;
    ArmCustomFunctionField reader(nullptr, read, Board::BOARD_TYPE_X9D, version, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.param, 3);
  }
}

void TestKelvraLayouts::avrFunctions()
{
  // 9X128 at 217: Adjust GV3 in source mode writes U = 1 + 8.
  {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = AssignFunc(FN_ADJUST_GV1 + 2);
    fn.adjustMode = ADJUST_MODE_SOURCE;
    fn.param = RawSource(SRC_ANALOG, 1).toValue();
    AvrCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_9X128, 217, 0);
    QByteArray bytes = exportBytes(field);
    BitArray bits = DataField::bytesToBits(bytes);
    QCOMPARE(int(bits.readBits(10, 5)), 9);
    CustomFunctionData read;
    AvrCustomFunctionField reader(nullptr, read, Board::BOARD_TYPE_9X128, 217, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(int(read.function), FN_ADJUST_GV1 + 2);
    QCOMPARE(read.adjustMode, unsigned(ADJUST_MODE_SOURCE));
    QCOMPARE(read.param, fn.param);
  }
  // Torvek9x at 217: U = 2 and the mode in its own field.
  {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = AssignFunc(FN_ADJUST_GV1 + 2);
    fn.adjustMode = ADJUST_MODE_SOURCE;
    AvrCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_TORVEK9X, 217, 0);
    BitArray bits = DataField::bytesToBits(exportBytes(field));
    QCOMPARE(int(bits.readBits(16, 2)), 1);
    QCOMPARE(int(bits.readBits(18, 4)), 2);
  }
  // Adjust in value mode with -5 writes P = 251; override -100 reads -100.
  {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = FN_ADJUST_GV1;
    fn.adjustMode = ADJUST_MODE_VALUE;
    fn.param = -5;
    AvrCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_9X, 216, 0);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(quint8(bytes[2]), quint8(251));
    CustomFunctionData read;
    AvrCustomFunctionField reader(nullptr, read, Board::BOARD_TYPE_9X, 216, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.param, -5);

    fn.function = AssignFunc(3);
    fn.param = -100;
    AvrCustomFunctionField override(nullptr, fn, Board::BOARD_TYPE_9X, 216, 0);
    CustomFunctionData readOverride;
    AvrCustomFunctionField overrideReader(nullptr, readOverride, Board::BOARD_TYPE_9X, 216, 0);
    QCOMPARE(overrideReader.Import(exportBytes(override)), 0);
    QCOMPARE(int(readOverride.function), 3);
    QCOMPARE(readOverride.param, -100);
  }
  // 214: override of channel 6 enabled writes 3 in the 3-bit field.
  {
    CustomFunctionData fn;
    fn.trigger = RawSwitch(SW_PHYSICAL, 1);
    fn.function = AssignFunc(5);
    fn.enabled = 1;
    AvrCustomFunctionField field(nullptr, fn, Board::BOARD_TYPE_9X, 214, 0);
    BitArray bits = DataField::bytesToBits(exportBytes(field));
    QCOMPARE(int(bits.readBits(8, 3)), 3);
    CustomFunctionData read;
    AvrCustomFunctionField reader(nullptr, read, Board::BOARD_TYPE_9X, 214, 0);
    QCOMPARE(reader.Import(DataField::bitsToBytes(bits)), 0);
    QCOMPARE(int(read.function), 5);
    QCOMPARE(read.enabled, 1u);
  }
}

void TestKelvraLayouts::functionSourceWithoutCode()
{
  // A source parameter that the board has no code for is an error, not a silent "none".
  ModelData model;
  for (int i = 0; i < 3; i++)
    model.specialFunctions[i].trigger = RawSwitch(SW_PHYSICAL, 1);
  model.specialFunctions[0].function = FN_PLAY_VALUE;
  model.specialFunctions[0].param = RawSource(SRC_INPUT, 2).toValue();
  model.specialFunctions[1].function = FN_ADJUST_GV1;
  model.specialFunctions[1].adjustMode = ADJUST_MODE_SOURCE;
  model.specialFunctions[1].param = RawSource(SRC_INPUT, 3).toValue();
  model.specialFunctions[2].function = FN_ADJUST_GV1;
  model.specialFunctions[2].adjustMode = ADJUST_MODE_VALUE;
  model.specialFunctions[2].param = 40;
  const QString text = "Source %1 cannot be exported on this board!";
  const QStringList expected = {text.arg(RawSource(SRC_INPUT, 2).toString()), text.arg(RawSource(SRC_INPUT, 3).toString())};

  ModelData sky = model;
  KelvraModelData skyCodec(sky, Board::BOARD_TYPE_SKY9X, 217, 0);
  exportBytes(skyCodec);
  QCOMPARE(skyCodec.errors(), expected);
  ModelData nineX = model;
  KelvraModelData nineXCodec(nineX, Board::BOARD_TYPE_9X128, 217, 0);
  exportBytes(nineXCodec);
  QCOMPARE(nineXCodec.errors(), expected);

  // The Sky9x family has inputs from 218.
  ModelData newer = model;
  KelvraModelData newerCodec(newer, Board::BOARD_TYPE_SKY9X, 218, 0);
  exportBytes(newerCodec);
  QVERIFY(newerCodec.errors().isEmpty());
}

void TestKelvraLayouts::sensors()
{
  struct Case
  {
    unsigned type;
    unsigned formula;
    quint32 param;
  };
  SensorData cell;
  cell.type = 1;
  cell.formula = SensorData::SENSOR_FORMULA_CELL;
  cell.cellSource = 3;
  cell.cellIndex = 8;
  SensorData add;
  add.type = 1;
  add.formula = SensorData::SENSOR_FORMULA_ADD;
  add.sources[0] = 1;
  add.sources[1] = -2;
  SensorData custom;
  custom.type = 0;
  custom.ratio = 0;
  custom.offset = -1;
  custom.id = 0x1234;
  const quint32 params[] = {2051, 0x0000FE01, 0xFFFF0000};
  SensorData* sensors[] = {&cell, &add, &custom};
  for (int i = 0; i < 3; i++) {
    SensorField field(nullptr, *sensors[i], Board::BOARD_TYPE_X9D, 218);
    QByteArray bytes = exportBytes(field);
    QCOMPARE(bytes.size(), 13);
    BitArray bits = DataField::bytesToBits(bytes);
    QCOMPARE(quint32(bits.readBits(72, 32)), params[i]);
    SensorData read;
    SensorField reader(nullptr, read, Board::BOARD_TYPE_X9D, 218);
    QCOMPARE(reader.Import(bytes), 0);
    if (i == 1) {
      QCOMPARE(read.sources[0], 1);
      QCOMPARE(read.sources[1], -2);
    }
    if (i == 2)
      QCOMPARE(read.offset, -1);
  }

  // A sensor with unit 20 in a 217 image reads back with unit 22.
  SensorData unit;
  unit.unit = 20;
  SensorField field(nullptr, unit, Board::BOARD_TYPE_X9D, 217);
  SensorData read;
  SensorField reader(nullptr, read, Board::BOARD_TYPE_X9D, 217);
  QCOMPARE(reader.Import(exportBytes(field)), 0);
  QCOMPARE(read.unit, 22u);
}

void TestKelvraLayouts::screens()
{
  struct Case
  {
    B board;
    int version;
    int bits;
  };
  const Case cases[] = {
    // X9D 218: volts, altitude, 4 types, 4 screens of 192 bits, then the tail.
    {Board::BOARD_TYPE_X9D, 218, 8 + 8 + 8 + 4 * 192 + 8 + 32 + 16},
    // X9D 216: 4 channels, 3 screens of 96 bits and the consumption fields.
    {Board::BOARD_TYPE_X9D, 216, 4 * 56 + 8 + 8 + 8 + 8 + 8 + 3 * 96 + 8 + 32 + 16 + 24},
    {Board::BOARD_TYPE_X9D, 215, 2 * 56 + 8 + 8 + 8 + 8 + 8 + 3 * 96 + 8 + 32 + 16},
    {Board::BOARD_TYPE_X12S, 218, 8 + 32 + 16},
  };
  for (const Case& c : cases) {
    FrSkyData frsky;
    RSSIAlarmData rssi;
    FrskyField field(nullptr, frsky, rssi, c.board, c.version, 0);
    QCOMPARE(field.size(), c.bits);
  }

  // RSSI thresholds 45 and 42 are written as 0 on ARM boards.
  FrSkyData frsky;
  RSSIAlarmData rssi;
  rssi.lowThreshold = 45;
  rssi.criticalThreshold = 42;
  FrskyField horus(nullptr, frsky, rssi, Board::BOARD_TYPE_X12S, 218, 0);
  QByteArray bytes = exportBytes(horus);
  QCOMPARE(quint8(bytes[5]) >> 2, 0);
  QCOMPARE(quint8(bytes[6]) >> 2, 0);

  // On the 8-bit boards an unset screen (type 0) is stored as bars, the layout it is written with,
  // instead of failing the export.
  for (unsigned type : {0u, 2u, 3u}) {
    ModelData model;
    model.telemetry.screens[0].type = type;
    model.telemetry.screens[1].type = 1;
    KelvraModelData codec(model, Board::BOARD_TYPE_MEGA2560, 216, 0);
    QByteArray bytes = exportBytes(codec);
    QVERIFY(codec.errors().isEmpty());
    ModelData read;
    KelvraModelData reader(read, Board::BOARD_TYPE_MEGA2560, 216, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.telemetry.screens[0].type, 2u);
    QCOMPARE(read.telemetry.screens[1].type, 1u);
  }

  // A numbers screen on the X7 at 218: 4 x 2 sources of 16 bits and 64 spare bits.
  FrSkyScreenData screen;
  screen.type = 1;
  FrskyScreenField x7(nullptr, screen, Board::BOARD_TYPE_X7, 218, 0);
  QCOMPARE(x7.size(), 192);

  // Screen types change the layout but not the length of a record.
  for (unsigned type : {0u, 1u, 2u, 3u}) {
    FrSkyScreenData s;
    s.type = type;
    FrskyScreenField sky(nullptr, s, Board::BOARD_TYPE_SKY9X, 218, 0);
    QCOMPARE(sky.size(), 160);
    FrskyScreenField taranis(nullptr, s, Board::BOARD_TYPE_X9D, 218, 0);
    QCOMPARE(taranis.size(), 192);
  }
}

void TestKelvraLayouts::modelModules()
{
  // Multi-protocol 37 writes sub-protocol 5 and PPM delay code 2, and reads back 37.
  for (int version : {216, 218}) {
    ModelData model;
    model.modules[1].protocol = PROTO_MULTIMODULE;
    model.modules[1].multiRfProtocol = 37;
    model.modules[1].multiOptionValue = -3;
    ModelData copy = model;
    KelvraModelData codec(copy, Board::BOARD_TYPE_X9D_PLUS, version, 0);
    QByteArray bytes = exportBytes(codec);
    QVERIFY(codec.errors().isEmpty());
    QCOMPARE(copy.modules[1].ppmDelay, 2 * 50 + 300);
    ModelData read;
    KelvraModelData reader(read, Board::BOARD_TYPE_X9D_PLUS, version, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.modules[1].protocol, int(PROTO_MULTIMODULE));
    QCOMPARE(read.modules[1].multiRfProtocol, 37u);
    QCOMPARE(read.modules[1].multiOptionValue, -3);
  }

  // The custom-protocol flag survives in the 8-bit PPM delay of 216; the 6-bit field of 218
  // cannot hold it: an export error rather than a silently lost flag.
  {
    ModelData model;
    model.modules[1].protocol = PROTO_MULTIMODULE;
    model.modules[1].multiRfProtocol = 5;
    model.modules[1].multiCustomProto = true;
    ModelData copy = model;
    KelvraModelData codec216(copy, Board::BOARD_TYPE_X9D_PLUS, 216, 0);
    QByteArray bytes = exportBytes(codec216);
    QVERIFY(codec216.errors().isEmpty());
    ModelData read;
    KelvraModelData reader(read, Board::BOARD_TYPE_X9D_PLUS, 216, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QVERIFY(read.modules[1].multiCustomProto);

    ModelData copy218 = model;
    KelvraModelData codec218(copy218, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
    exportBytes(codec218);
    QVERIFY(!codec218.errors().isEmpty());
  }

  // R9M with power 2 and flag 1: PPM delay code 18.
  {
    ModelData model;
    model.modules[1].protocol = PROTO_R9M;
    model.modules[1].pxxPower = 2;
    model.modules[1].pxxRadioFlag1 = true;
    KelvraModelData codec(model, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
    QByteArray bytes = exportBytes(codec);
    QCOMPARE(model.modules[1].ppmDelay, 1200);
    ModelData read;
    KelvraModelData reader(read, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.modules[1].pxxPower, 2);
    QVERIFY(read.modules[1].pxxRadioFlag1);
    QVERIFY(!read.modules[1].pxxRadioFlag2);
  }

  // Horus module 0 reads back as D16 (sub-protocol 0), D8 (1) or off (-1).
  const int protocols[] = {PROTO_XJT_D16, PROTO_XJT_D8, PROTO_PPM};
  const int expected[] = {PROTO_XJT_D16, PROTO_XJT_D8, PROTO_OFF};
  for (int i = 0; i < 3; i++) {
    ModelData model;
    model.modules[0].protocol = protocols[i];
    KelvraModelData codec(model, Board::BOARD_TYPE_X12S, 218, 0);
    QByteArray bytes = exportBytes(codec);
    ModelData read;
    KelvraModelData reader(read, Board::BOARD_TYPE_X12S, 218, 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.modules[0].protocol, expected[i]);
  }
}

void TestKelvraLayouts::modelHorusSwitchWarnings()
{
  ModelData model;
  model.switchWarningEnable = 0xFF & ~0x02;
  model.switchWarningStates = 2 << 2;
  KelvraModelData codec(model, Board::BOARD_TYPE_X12S, 218, 0);
  QByteArray bytes = exportBytes(codec);
  QCOMPARE(model.switchWarningStates, uint64_t(24));
  ModelData read;
  read.switchWarningEnable = 0;
  KelvraModelData reader(read, Board::BOARD_TYPE_X12S, 218, 0);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.switchWarningStates, uint64_t(2 << 2));
  QCOMPARE(read.switchWarningEnable, 0xFFu & ~0x02u);
}

void TestKelvraLayouts::modelCapacities()
{
  // Horus at 218: a 15-character name first, then 5 x 610 + 216 bytes of screens and 8 zero bits last.
  ModelData model;
  qstrcpy(model.name, "ABCDEFGHIJKLMNO");
  model.customScreenData[4][609] = 'z';
  KelvraModelData horus(model, Board::BOARD_TYPE_X12S, 218, 0);
  QByteArray bytes = exportBytes(horus);
  QCOMPARE(quint8(bytes[14]), quint8(15));
  QCOMPARE(bytes.right(1), QByteArray(1, '\0'));
  QCOMPARE(bytes.at(bytes.size() - 1 - 216 - 1), 'z');

  // 9X at 216: header 168 bits, 32 mixes of 72, 16 outputs of 40, 14 inputs of 32, 8 curve ends and 104
  // points, 12 logical switches and 16 functions of 24, heli 24, 5 flight modes of 104, then frame length,
  // throttle source, switch warnings and their enable bits: 713 bytes, no global variables, no telemetry.
  ModelData nineX;
  nineX.modules[0].protocol = PROTO_PPM;
  KelvraModelData nineXCodec(nineX, Board::BOARD_TYPE_9X, 216, 0);
  QCOMPARE(nineXCodec.size(), 168 + 32 * 72 + 16 * 40 + 14 * 32 + 8 * 8 + 104 * 8 + 12 * 24 + 16 * 24 + 24 +
                                5 * 104 + 4 * 8);
  QCOMPARE(exportBytes(nineXCodec).size(), 713);
  QVERIFY(nineXCodec.errors().isEmpty());

  // The 8-bit boards have no code for a module that is off.
  nineX.modules[0].protocol = PROTO_OFF;
  KelvraModelData off(nineX, Board::BOARD_TYPE_9X, 216, 0);
  exportBytes(off);
  QCOMPARE(off.errors(), QStringList({"Kelvra doesn't accept this radio protocol"}));

  // X10 at 217: 8 pot-warning bits, 3 pots and 4 sliders used, the eighth spare.
  ModelData x10;
  x10.potsWarningEnabled[6] = true;
  x10.potsWarningEnabled[7] = true;
  KelvraModelData x10Codec(x10, Board::BOARD_TYPE_X10, 217, 0);
  ModelData x10Read;
  KelvraModelData x10Reader(x10Read, Board::BOARD_TYPE_X10, 217, 0);
  QCOMPARE(x10Reader.Import(exportBytes(x10Codec)), 0);
  QVERIFY(x10Read.potsWarningEnabled[6]);
  QVERIFY(!x10Read.potsWarningEnabled[7]);

  // 255 is the newest layout.
  ModelData same;
  KelvraModelData at218(same, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
  KelvraModelData at255(same, Board::BOARD_TYPE_X9D_PLUS, 255, 0);
  QCOMPARE(at218.size(), at255.size());

  // 9X at 216 has no telemetry record unless variant bit 0x02 is set; the 9X128 at 214 has one.
  ModelData empty;
  KelvraModelData plain(empty, Board::BOARD_TYPE_9X, 216, 0);
  KelvraModelData frsky(empty, Board::BOARD_TYPE_9X, 216, 0x02);
  QVERIFY(frsky.size() > plain.size());
  FrSkyData t;
  RSSIAlarmData r;
  FrskyField avrTelemetry(nullptr, t, r, Board::BOARD_TYPE_9X, 216, 0x02);
  QCOMPARE(frsky.size() - plain.size(), avrTelemetry.size());
  KelvraModelData mavlink(empty, Board::BOARD_TYPE_9X, 216, 0x08);
  QCOMPARE(mavlink.size() - plain.size(), 32);
  KelvraModelData gvars(empty, Board::BOARD_TYPE_9X, 216, 0x01);
  QCOMPARE(gvars.size() - plain.size(), 5 * 16);
  KelvraModelData nineX128(empty, Board::BOARD_TYPE_9X128, 214, 0);
  KelvraModelData nineX128Frsky(empty, Board::BOARD_TYPE_9X128, 214, 0x02);
  QCOMPARE(nineX128.size(), nineX128Frsky.size());
}

void TestKelvraLayouts::modelOldTaranisInputs()
{
  // Version 215 records have no input layer: a line per stick is inserted in front of later inputs.
  ModelData model;
  model.clear();
  for (int i = 0; i < 64; i++)
    model.inputLines[i].clear();
  ExpoData& line = model.inputLines[0];
  line.mode = 3;
  line.chn = 3;
  line.weight = 50;
  KelvraModelData codec(model, Board::BOARD_TYPE_X9D, 215, 0);
  QByteArray bytes = exportBytes(codec);
  ModelData read;
  read.clear();
  for (int i = 0; i < 64; i++)
    read.inputLines[i].clear();
  KelvraModelData reader(read, Board::BOARD_TYPE_X9D, 215, 0);
  QCOMPARE(reader.Import(bytes), 0);
  QCOMPARE(read.inputLines[0].chn, 0u);
  QCOMPARE(read.inputLines[1].chn, 1u);
  QCOMPARE(read.inputLines[2].chn, 2u);
  QCOMPARE(read.inputLines[2].weight, 100);
  QCOMPARE(read.inputLines[3].chn, 3u);
  QCOMPARE(read.inputLines[3].weight, 50);
  QCOMPARE(read.inputLines[4].mode, 0u);
}

void TestKelvraLayouts::modelSizes_data()
{
  QTest::addColumn<B>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("bits");
  // Summed row by row from the model layout at 218. X9D+: header 608 (12-char name, two receiver
  // numbers, bitmap, 3 timers of 128, flags, 16-bit centre beeps), 64 mixes of 176, 32 outputs of 104,
  // 64 inputs of 152, curves 32 x 32 + 512 x 8, 64 logical switches of 72, 64 functions of 88, heli 64,
  // 9 flight modes of 320, throttle source 8, switch warnings 16 + 8, 9 global variables of 56,
  // telemetry 848 (sources 16, screen types 8, 4 screens of 192, tail 56), trainer 8, 3 modules of 560,
  // 7 scripts of 192, 32 input names of 32, pot warnings 8, 5 pot positions, 32 sensors of 104.
  QTest::newRow("X9D+ 218") << Board::BOARD_TYPE_X9D_PLUS << 218
                        << 608 + 64 * 176 + 32 * 104 + 64 * 152 + (32 * 32 + 512 * 8) + 64 * 72 + 64 * 88 + 64 +
                             9 * 320 + 8 + 16 + 8 + 9 * 56 + 848 + 8 + 3 * 560 + 7 * 192 + 32 * 32 + 8 + 5 * 8 +
                             32 * 104;
  // X12S: 15-char name, 6-char mix, output and input names, functions of 72, flight modes of 352,
  // 32-bit switch warnings, telemetry tail only, 9 scripts, 7 pot positions, screen blobs 5 x 610 + 216 + 1 bytes.
  QTest::newRow("X12S 218") << Board::BOARD_TYPE_X12S << 218
                        << 632 + 64 * 160 + 32 * 104 + 64 * 136 + (32 * 32 + 512 * 8) + 64 * 72 + 64 * 72 + 64 +
                             9 * 352 + 8 + 32 + 9 * 56 + 56 + 8 + 3 * 560 + 9 * 192 + 32 * 32 + 8 + 7 * 8 +
                             32 * 104 + (5 * 610 + 216 + 1) * 8;
  // Sky9x: 10-char name, timers of 88, 32 outputs of 88, 32 inputs of 136, 16 curves, flight modes of
  // 304 (one rotary encoder), 8-bit switch warnings, 4 screens of 160, 3-char input names, 3 pot
  // positions, two spare bytes.
  QTest::newRow("Sky9x 218") << Board::BOARD_TYPE_SKY9X << 218
                         << 392 + 64 * 160 + 32 * 88 + 32 * 136 + (16 * 32 + 512 * 8) + 64 * 72 + 64 * 72 + 64 +
                              9 * 304 + 8 + 8 + 8 + 9 * 56 + 720 + 8 + 3 * 560 + 32 * 24 + 8 + 3 * 8 + 16 +
                              32 * 104;
  // X9D at 216: header 312 (bitmap, 2 timers of 48, 16-bit centre beeps), 64 mixes of 208, 32 outputs of
  // 112, 64 inputs of 168, curves 32 x 16 + 512 x 8, 32 logical switches of 72, 64 functions of 88,
  // heli 24, 9 flight modes of 328, throttle source 8, switch warnings 16 + 8, 9 global variables of 56,
  // telemetry 632 (4 channels, 3 screens of 96, tail with consumption), protocol and trainer 16,
  // 3 modules of 568, 32 curve names, 7 scripts of 240, 32 input names of 32, pot warnings 8,
  // 5 pot positions, 16 spare bits.
  QTest::newRow("X9D 216") << Board::BOARD_TYPE_X9D << 216
                           << 312 + 64 * 208 + 32 * 112 + 64 * 168 + (32 * 16 + 512 * 8) + 32 * 72 + 64 * 88 + 24 +
                                9 * 328 + 8 + 16 + 8 + 9 * 56 + 632 + 16 + 3 * 568 + 32 * 48 + 7 * 240 + 32 * 32 + 8 +
                                5 * 8 + 16;
}

void TestKelvraLayouts::modelSizes()
{
  QFETCH(B, board);
  QFETCH(int, version);
  QFETCH(int, bits);
  ModelData model;
  KelvraModelData codec(model, board, unsigned(version), 0);
  QCOMPARE(codec.size(), bits);
  QCOMPARE(exportBytes(codec).size(), (bits + 7) / 8);
}

void TestKelvraLayouts::shortAndLongRecords()
{
  ModelData model;
  qstrcpy(model.name, "LONG");
  KelvraModelData codec(model, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
  QByteArray bytes = exportBytes(codec);

  // A shorter record is refused and leaves the model as it was.
  ModelData read;
  qstrcpy(read.name, "KEEP");
  KelvraModelData reader(read, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
  QCOMPARE(reader.Import(bytes.left(bytes.size() - 1)), -1);
  QCOMPARE(QByteArray(read.name), QByteArray("KEEP"));

  // A longer one loads, the extra bytes ignored.
  QCOMPARE(reader.Import(bytes + QByteArray(40, char(0x55))), 0);
  QCOMPARE(QByteArray(read.name), QByteArray("LONG"));

  GeneralSettings settings;
  KelvraGeneralData settingsCodec(settings, Board::BOARD_TYPE_X9D, 216, 0);
  QByteArray settingsBytes = exportBytes(settingsCodec);
  GeneralSettings readSettings;
  KelvraGeneralData settingsReader(readSettings, Board::BOARD_TYPE_X9D, 216, 0);
  QCOMPARE(settingsReader.Import(settingsBytes + QByteArray(7, char(0xFF))), 0);
  QCOMPARE(settingsReader.Import(settingsBytes.left(20)), -1);
}

QTEST_GUILESS_MAIN(TestKelvraLayouts)
#include "tst_kelvralayouts.moc"
