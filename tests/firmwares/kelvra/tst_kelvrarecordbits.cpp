// Bit positions of the newest record layouts: a record is encoded with a distinct
// value in each field and every field is read back at the bit offset that the
// layout gives it (least significant bit first, no alignment).
#include "bitarray.h"
#include "datafield.h"
#include "generalsettings.h"
#include "kelvraeeprom.h"
#include "kelvralogicalswitchfield.h"
#include "logicalswitchdata.h"
#include "modeldata.h"
#include "rawsource.h"
#include "rawswitch.h"

#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(Board::Type)

namespace {

struct Expected
{
  const char* field;
  int pos;
  int bits;
  qint64 value;  // compared with the low `bits` bits
};

BitArray exportBits(DataField& record)
{
  QByteArray bytes;
  record.Export(bytes);
  return DataField::bytesToBits(bytes);
}

// Compares every expected field; the message names the field that moved.
bool checkPositions(const BitArray& bits, const QVector<Expected>& expected, QString& failure)
{
  for (const Expected& e : expected) {
    const quint64 mask = e.bits >= 64 ? ~quint64(0) : (quint64(1) << e.bits) - 1;
    const quint64 got = bits.readBits(e.pos, e.bits);
    const quint64 want = quint64(e.value) & mask;
    if (got != want) {
      failure = QString("%1 at bit %2: got 0x%3, expected 0x%4")
                  .arg(e.field)
                  .arg(e.pos)
                  .arg(got, 0, 16)
                  .arg(want, 0, 16);
      return false;
    }
  }
  return true;
}

qint64 zchar(char c)
{
  return quint8(char2idx(c));
}

}  // namespace

class TestKelvraRecordBits : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("eeprom.import.debug=false"); }
    void cleanupTestCase() { KelvraEepromCleanup(); }
    void settingsX9dPlus218();
    void settings9x216();
    void modelHeaderX9dPlus218();
    void modelHeader9x216();
    void modelTimerNames_data();
    void modelTimerNames();
    void logicalSwitch218();
};

void TestKelvraRecordBits::settingsX9dPlus218()
{
  GeneralSettings s;
  for (int i = 0; i < 9; i++)
    s.calibMid[i] = s.calibSpanNeg[i] = s.calibSpanPos[i] = 0;
  s.calibMid[0] = 11;
  s.calibSpanNeg[0] = 12;
  s.calibSpanPos[0] = 13;
  s.calibMid[8] = -5;
  s.calibSpanPos[8] = 900;
  s.currentModelIndex = 3;
  s.contrast = 25;
  s.vBatWarn = 90;
  s.txVoltageCalibration = -4;
  s.backlightMode = -2;
  s.trainer.calib[3] = -300;
  s.trainer.mix[2].src = 3;
  s.trainer.mix[2].mode = 2;
  s.trainer.mix[2].weight = -50;
  s.radioOnly1 = 1;
  s.fai = true;
  s.beeperMode = -1;
  s.flashBeep = false;
  s.disableMemoryWarning = true;
  s.disableAlarmWarning = false;
  s.stickMode = 2;
  s.timezone = -7;
  s.adjustRTC = true;
  s.inactivityTimer = 10;
  s.splashDuration = -2;
  s.hapticMode = 1;
  s.switchesDelay = 15;
  s.backlightDelay = 6;
  s.templateSetup = 4;
  s.ppmMultiplier = -3;
  s.hapticLength = 2;
  s.beeperLength = -2;
  s.hapticStrength = 3;
  s.gpsFormat = 1;
  s.speakerPitch = 7;
  s.speakerVolume = 20;
  s.vBatMin = -10;
  s.vBatMax = 5;
  s.backlightBright = 40;
  s.radioOnly8 = 0xDEADBEEF;
  s.radioOnly9 = 5;
  s.bluetoothMode = 2;
  s.countryCode = 1;
  s.imperial = 1;
  s.jitterFilter = true;
  s.disableRssiPoweroffAlarm = false;
  s.usbMode = 2;
  memcpy(s.ttsLanguage, "de", 3);
  s.beepVolume = -2;
  s.wavVolume = 1;
  s.varioVolume = 2;
  s.backgroundVolume = -1;
  s.varioPitch = 5;
  s.varioRange = -6;
  s.varioRepeat = 3;
  s.globalFunctions[1].trigger = RawSwitch(SW_PHYSICAL, 1);
  s.globalFunctions[1].function = AssignFunc(4);
  s.globalFunctions[1].param = -50;
  s.auxSerialMode = 2;
  s.sliderType[1] = 1;
  s.potType[2] = Board::POT_CONFIG_MULTIPOS;
  s.backlightColor = 9;
  s.switchType[7] = Board::SWITCH_CONFIG_2POS_TOGGLE;
  memcpy(s.switchName[0], "A", 2);
  memcpy(s.stickName[0], "R", 2);
  memcpy(s.potName[0], "S", 2);
  memcpy(s.sliderName[1], "L", 2);

  KelvraGeneralData codec(s, Board::BOARD_TYPE_X9D_PLUS, 218, 0x0102);
  const BitArray bits = exportBits(codec);
  QVERIFY(codec.errors().isEmpty());
  QCOMPARE(codec.size(), 6976);

  // 9 inputs x 3 calibration values from bit 24; the checksum adds the first 12 values.
  const int sum = 11 + 12 + 13;
  const int gf1 = 880 + 88;
  const QVector<Expected> expected = {
    {"version", 0, 8, 218},
    {"variant", 8, 16, 0x0102},
    {"calibMid 0", 24, 16, 11},
    {"calibSpanNeg 0", 40, 16, 12},
    {"calibSpanPos 0", 56, 16, 13},
    {"calibMid 8", 24 + 8 * 48, 16, -5},
    {"calibSpanPos 8", 24 + 8 * 48 + 32, 16, 900},
    {"chkSum", 456, 16, sum},
    {"currentModelIndex", 472, 8, 3},
    {"contrast", 480, 8, 25},
    {"vBatWarn", 488, 8, 90},
    {"txVoltageCalibration", 496, 8, -4},
    {"backlightMode", 504, 8, -2},
    {"trainer calib 3", 560, 16, -300},
    {"trainer mix 2 src", 608, 6, 3},
    {"trainer mix 2 mode", 614, 2, 2},
    {"trainer mix 2 weight", 616, 8, -50},
    {"radioOnly1", 640, 8, 1},
    {"spare", 648, 2, 0},
    {"fai", 650, 1, 1},
    {"beeperMode", 651, 2, -1},
    {"flashBeep", 653, 1, 0},
    {"disableMemoryWarning", 654, 1, 1},
    {"disableAlarmWarning", 655, 1, 0},
    {"stickMode", 656, 2, 2},
    {"timezone", 658, 5, -7},
    {"adjustRTC", 663, 1, 1},
    {"inactivityTimer", 664, 8, 10},
    {"spare row 23", 672, 3, 0},
    {"splashDuration", 675, 3, -2},
    {"hapticMode", 678, 2, 1},
    {"switchesDelay", 680, 8, 15},
    {"backlightDelay", 688, 8, 6},
    {"templateSetup", 696, 8, 4},
    {"ppmMultiplier", 704, 8, -3},
    {"hapticLength", 712, 8, 2},
    {"beeperLength", 720, 3, -2},
    {"hapticStrength", 723, 3, 3},
    {"gpsFormat", 726, 1, 1},
    {"speakerPitch", 728, 8, 7},
    {"speakerVolume", 736, 8, 20 - 12},
    {"vBatMin", 744, 8, -10},
    {"vBatMax", 752, 8, 5},
    {"backlightBright", 760, 8, 40},
    {"radioOnly8", 768, 32, 0xDEADBEEF},
    {"radioOnly9", 800, 4, 5},
    {"bluetoothMode", 804, 4, 2},
    {"countryCode", 808, 8, 1},
    {"imperial", 816, 1, 1},
    {"jitterFilter", 817, 1, 1},
    {"disableRssiPoweroffAlarm", 818, 1, 0},
    {"usbMode", 819, 2, 2},
    {"ttsLanguage", 824, 16, 'd' | ('e' << 8)},
    {"beepVolume", 840, 4, -2},
    {"wavVolume", 844, 4, 1},
    {"varioVolume", 848, 4, 2},
    {"backgroundVolume", 852, 4, -1},
    {"varioPitch", 856, 8, 5},
    {"varioRange", 864, 8, -6},
    {"varioRepeat", 872, 8, 3},
    {"global function 1 switch", gf1, 9, 1},
    {"global function 1 function", gf1 + 9, 7, 0},
    {"global function 1 value", gf1 + 16, 16, -50},
    {"global function 1 channel", gf1 + 40, 8, 4},
    {"global function 1 active", gf1 + 80, 8, 0},
    {"auxSerialMode", 6512, 4, 2},
    {"sliderType 0", 6516, 1, 0},
    {"sliderType 1", 6517, 1, 1},
    {"potType 2", 6524, 2, 2},
    {"pot spare", 6526, 2, 0},
    {"backlightColor", 6528, 8, 9},
    {"spare 16", 6536, 16, 0},
    {"switchType 7", 6566, 2, 1},
    {"switchName 0", 6568, 24, zchar('A')},
    {"stickName 0", 6568 + 8 * 24, 24, zchar('R')},
    {"potName 0", 6568 + 12 * 24, 24, zchar('S')},
    {"sliderName 1", 6568 + 16 * 24, 24, zchar('L')},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

void TestKelvraRecordBits::settings9x216()
{
  GeneralSettings s;
  s.calibMid[6] = 77;
  s.currentModelIndex = 9;
  s.vBatWarn = 88;
  s.stickMode = 3;
  s.timezone = 5;
  s.inactivityTimer = 12;
  s.mavbaud = 5;
  s.splashMode = 3;
  s.hapticMode = -1;
  s.switchesDelay = 99;  // no such field on 8-bit boards
  s.backlightDelay = 4;
  s.hapticLength = 1;
  s.stickReverse = 0x0A;
  s.beeperLength = 1;
  s.speakerPitch = 2;
  s.speakerVolume = 9;  // clamped to 7, minus 7
  s.vBatMin = -20;
  s.vBatMax = 30;

  KelvraGeneralData codec(s, Board::BOARD_TYPE_9X, 216, 0);
  const BitArray bits = exportBits(codec);
  QVERIFY(codec.errors().isEmpty());
  QCOMPARE(codec.size(), 672);
  const QVector<Expected> expected = {
    {"version", 0, 8, 216},
    {"calibMid 6", 24 + 6 * 48, 16, 77},
    {"currentModelIndex", 376, 8, 9},
    {"vBatWarn", 392, 8, 88},
    {"stickMode", 560, 2, 3},
    {"timezone", 562, 5, 5},
    {"spare row 21", 567, 1, 0},
    {"inactivityTimer", 568, 8, 12},
    {"mavbaud", 576, 3, 5},
    {"splashMode", 579, 3, 3},
    {"hapticMode", 582, 2, -1},
    {"spare instead of switchesDelay", 584, 8, 0},
    {"backlightDelay", 592, 8, 4},
    {"hapticLength", 616, 8, 1},
    {"stickReverse", 624, 8, 0x0A},
    {"beeperLength", 632, 3, 1},
    {"speakerPitch", 640, 8, 2},
    {"speakerVolume", 648, 8, 0},
    {"vBatMin", 656, 8, -20},
    {"vBatMax", 664, 8, 30},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

void TestKelvraRecordBits::modelHeaderX9dPlus218()
{
  ModelData model;
  memcpy(model.name, "AB", 3);
  model.modules[0].receiverNumber = 5;
  model.modules[1].receiverNumber = 6;
  memcpy(model.bitmap, "pic", 4);
  model.timers[1].mode = RawSwitch(SW_TIMER_MODE, 1);
  model.timers[1].val = 1000;
  model.timers[1].pvalue = -5;
  model.timers[1].countdownBeep = 2;
  model.timers[1].minuteBeep = true;
  model.timers[1].persistent = 1;
  memcpy(model.timers[1].name, "T", 2);
  model.telemetryProtocol = 1;
  model.thrTrim = true;
  model.noGlobalFunctions = false;
  model.trimsDisplay = 2;
  model.telemetry.ignoreSensorIds = true;
  model.trimInc = -1;
  model.disableThrottleWarning = false;
  model.displayChecklist = true;
  model.extendedLimits = false;
  model.extendedTrims = true;
  model.throttleReversed = true;
  model.beepANACenter = 0x1234;
  MixData& mix = model.mixLines[0];
  mix.destCh = 4;
  mix.srcRaw = RawSource(SRC_INPUT, 0);
  mix.weight = 10001;  // GV1
  mix.sOffset = -20;
  mix.swtch = RawSwitch(SW_PHYSICAL, 4);
  mix.flightModes = 5;
  mix.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 2);
  mix.delayUp = 7;
  mix.mltpx = 1;
  memcpy(mix.name, "M", 2);

  ModelData copy = model;
  KelvraModelData codec(copy, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
  const BitArray bits = exportBits(codec);
  QVERIFY2(codec.errors().isEmpty(), qPrintable(codec.errors().join("; ")));
  const int mix0 = 608;
  const QVector<Expected> expected = {
    {"name 0", 0, 8, zchar('A')},
    {"name 1", 8, 8, zchar('B')},
    {"name padding", 16, 80, 0},
    {"receiver 0", 96, 8, 5},
    {"receiver 1", 104, 8, 6},
    {"bitmap", 112, 32, 'p' | ('i' << 8) | ('c' << 16)},
    {"bitmap end", 144, 48, 0},
    {"timer 1 mode", 320, 9, 1},
    {"timer 1 value", 329, 23, 1000},
    {"timer 1 pvalue", 352, 24, -5},
    {"timer 1 countdown", 376, 2, 2},
    {"timer 1 minute beep", 378, 1, 1},
    {"timer 1 persistent", 379, 2, 1},
    {"timer 1 spare", 381, 3, 0},
    {"timer 1 name", 384, 64, zchar('T')},
    {"telemetryProtocol", 576, 3, 1},
    {"thrTrim", 579, 1, 1},
    {"noGlobalFunctions", 580, 1, 0},
    {"trimsDisplay", 581, 2, 2},
    {"ignoreSensorIds", 583, 1, 1},
    {"trimInc", 584, 3, -1},
    {"disableThrottleWarning", 587, 1, 0},
    {"displayChecklist", 588, 1, 1},
    {"extendedLimits", 589, 1, 0},
    {"extendedTrims", 590, 1, 1},
    {"throttleReversed", 591, 1, 1},
    {"beepANACenter", 592, 16, 0x1234},
    {"mix 0 weight", mix0, 11, -1024},
    {"mix 0 destCh", mix0 + 11, 5, 3},
    {"mix 0 source", mix0 + 16, 10, 1},
    {"mix 0 mltpx", mix0 + 29, 2, 1},
    {"mix 0 offset", mix0 + 32, 14, -20},
    {"mix 0 switch", mix0 + 46, 9, 4},
    {"mix 0 flight modes", mix0 + 55, 9, 5},
    {"mix 0 curve type", mix0 + 64, 8, 3},
    {"mix 0 curve value", mix0 + 72, 8, 2},
    {"mix 0 delayUp", mix0 + 88, 8, 7},
    {"mix 0 name", mix0 + 112, 64, zchar('M')},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

void TestKelvraRecordBits::modelHeader9x216()
{
  ModelData model;
  memcpy(model.name, "Z", 2);
  model.modules[0].receiverNumber = 7;
  model.timers[0].mode = RawSwitch(SW_TIMER_MODE, 1);
  model.timers[0].val = 300;
  model.timers[0].countdownBeep = 2;  // one bit: on
  model.timers[0].minuteBeep = true;
  model.timers[1].val = 4095;
  model.modules[0].protocol = PROTO_DSM2;
  model.modules[0].channelsCount = 16;
  model.modules[0].ppmPulsePolarity = true;
  model.modules[0].ppmDelay = 400;
  model.thrTrim = true;
  model.trimInc = 2;
  model.extendedTrims = true;
  model.beepANACenter = 0x5A;
  MixData& mix = model.mixLines[0];
  mix.destCh = 3;
  mix.srcRaw = RawSource(SRC_ANALOG, 0);
  mix.weight = -5;

  ModelData copy = model;
  KelvraModelData codec(copy, Board::BOARD_TYPE_9X, 216, 0);
  const BitArray bits = exportBits(codec);
  QVERIFY2(codec.errors().isEmpty(), qPrintable(codec.errors().join("; ")));
  const int mix0 = 168;
  const QVector<Expected> expected = {
    {"name", 0, 80, zchar('Z')},
    {"receiver", 80, 8, 7},
    {"timer 0 mode", 88, 8, 1},
    {"timer 0 value", 96, 12, 300},
    {"timer 0 countdown", 108, 1, 1},
    {"timer 0 minute beep", 109, 1, 1},
    {"timer 0 spare", 110, 2, 0},
    {"timer 1 value", 120, 12, 4095},
    {"protocol", 136, 3, 5},
    {"thrTrim", 139, 1, 1},
    {"channels", 140, 4, 4},
    {"trimInc", 144, 3, 2},
    {"ppmPulsePolarity", 148, 1, 1},
    {"extendedTrims", 150, 1, 1},
    {"ppmDelay", 152, 8, 2},
    {"beepANACenter", 160, 8, 0x5A},
    {"mix 0 destCh", mix0, 4, 2},
    {"mix 0 weightMode", mix0 + 6, 1, 1},
    {"mix 0 weight", mix0 + 8, 8, 0xFB},
    {"mix 0 source", mix0 + 32, 6, 1},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

void TestKelvraRecordBits::modelTimerNames_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("timer2");      // bit of the third timer
  QTest::addColumn<int>("timerBits");   // size of one timer
  QTest::addColumn<int>("nameChars");
  // name, receivers, (bitmap on X9 and Horus), then 3 timers
  QTest::newRow("X12S 218") << Board::BOARD_TYPE_X12S << 218 << 120 + 16 + 80 + 2 * 128 << 128 << 8;
  QTest::newRow("X9E 218") << Board::BOARD_TYPE_X9E << 218 << 96 + 16 + 80 + 2 * 128 << 128 << 8;
  QTest::newRow("X7 218") << Board::BOARD_TYPE_X7 << 218 << 80 + 16 + 2 * 88 << 88 << 3;
  QTest::newRow("X-Lite 218") << Board::BOARD_TYPE_X_LITE << 218 << 80 + 16 + 2 * 88 << 88 << 3;
  QTest::newRow("Sky9x 218") << Board::BOARD_TYPE_SKY9X << 218 << 80 + 16 + 2 * 88 << 88 << 3;
  QTest::newRow("X7 217") << Board::BOARD_TYPE_X7 << 217 << 80 + 16 + 2 * 128 << 128 << 8;
  QTest::newRow("X12S 217") << Board::BOARD_TYPE_X12S << 217 << 120 + 16 + 80 + 2 * 88 << 88 << 3;
}

void TestKelvraRecordBits::modelTimerNames()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(int, timer2);
  QFETCH(int, timerBits);
  QFETCH(int, nameChars);
  ModelData model;
  model.timers[2].mode = RawSwitch(SW_TIMER_MODE, 2);
  model.timers[2].val = 77;
  memcpy(model.timers[2].name, "ABCDEFGH", 9);
  KelvraModelData codec(model, board, unsigned(version), 0);
  const BitArray bits = exportBits(codec);
  const int switchBits = version >= 218 ? 9 : 8;
  QCOMPARE(int(bits.readBits(timer2, switchBits)), 2);
  QCOMPARE(int(bits.readBits(timer2 + switchBits, 8)), 77);
  const int nameAt = timer2 + timerBits - 8 * nameChars;
  QCOMPARE(int(bits.readBits(nameAt, 8)), int(zchar('A')));
  QCOMPARE(int(bits.readBits(nameAt + 8 * (nameChars - 1), 8)), int(zchar("ABCDEFGH"[nameChars - 1])));
  // the telemetry protocol follows the last timer
  model.telemetryProtocol = 5;
  KelvraModelData again(model, board, unsigned(version), 0);
  QCOMPARE(int(exportBits(again).readBits(timer2 + timerBits, 3)), 5);
}

void TestKelvraRecordBits::logicalSwitch218()
{
  LogicalSwitchData lsw;
  lsw.func = LSW_FUNC_A_GT_X;
  lsw.val1 = RawSource(SRC_INPUT, 2).toValue();
  lsw.val2 = -300;
  lsw.andsw = RawSwitch(SW_PHYSICAL, -3).toValue();
  lsw.delay = 200;
  lsw.duration = 7;
  LogicalSwitchField field(nullptr, lsw, Board::BOARD_TYPE_X9D_PLUS, 218, 0);
  const BitArray bits = exportBits(field);
  QCOMPARE(field.size(), 72);
  const QVector<Expected> expected = {
    {"function", 0, 8, 3},       // a>x on 32-bit boards from 216
    {"value1", 8, 10, 3},        // input 3 after none
    {"value3", 18, 10, 0},
    {"AND switch", 28, 9, -3},
    {"spare", 37, 3, 0},
    {"value2", 40, 16, -300},
    {"delay", 56, 8, 200},
    {"duration", 64, 8, 7},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

QTEST_GUILESS_MAIN(TestKelvraRecordBits)
#include "tst_kelvrarecordbits.moc"
