// Bit positions of the newest record layouts: a record is encoded with a distinct
// value in each field and every field is read back at the bit offset that the
// layout gives it (least significant bit first, no alignment).
#include "bitarray.h"
#include "datafield.h"
#include "generalsettings.h"
#include "kelvraeeprom.h"
#include "curvedata.h"
#include "expodata.h"
#include "flightmodedata.h"
#include "frskydata.h"
#include "kelvraconversiontables.h"
#include "kelvralogicalswitchfield.h"
#include "kelvramixfield.h"
#include "kelvramodelitemfields.h"
#include "kelvratelemetryfields.h"
#include "limitdata.h"
#include "logicalswitchdata.h"
#include "modeldata.h"
#include "rawsource.h"
#include "rawswitch.h"

#include <QtTest>

#include <cstring>

// Qt can store a Board::Type in a QVariant only after this registration. The tables built with
// addColumn<Board::Type>() and read back with QFETCH depend on it.
Q_DECLARE_METATYPE(Board::Type)

namespace {

// One row of a layout table. The value is a signed 64-bit number, so a row can hold a negative
// field such as -300 as well as an unsigned 32-bit one such as 0xDEADBEEF without changing its
// meaning.
struct Expected
{
  // Used only to build the failure message; it plays no part in the comparison.
  const char* field;
  // Counted from bit 0 of the exported record, not from the start of a nested structure. Rows of
  // nested fields therefore add a base, as in mix0 + 11.
  int pos;
  // May be wider than the value needs: a one-letter name compared over 24 bits also proves that
  // the two characters after it are zero.
  int bits;
  qint64 value;  // compared with the low `bits` bits
};

// Runs the real export and unpacks its bytes, so the tests see what would be stored. The result
// covers whole bytes, which is why exact record sizes are checked with size() on the codec and not
// on this array.
BitArray exportBits(DataField& record)
{
  // Starts empty, so bit 0 of the result is bit 0 of this record.
  QByteArray bytes;
  record.Export(bytes);
  return DataField::bytesToBits(bytes);
}

// Compares every expected field; the message names the field that moved.
bool checkPositions(const BitArray& bits, const QVector<Expected>& expected, QString& failure)
{
  // Stops at the first mismatch and leaves `failure` untouched when all rows match. The tables in
  // this file are written in rising bit order, so the reported field is the lowest listed one that
  // differs; later fields may have moved with it. Keep that order when adding rows.
  for (const Expected& e : expected) {
    // Shifting a 64-bit number by 64 or more is undefined in C++, so wide rows, such as the 80-bit
    // names, get a full mask instead. For 3 bits the mask is 7.
    const quint64 mask = e.bits >= 64 ? ~quint64(0) : (quint64(1) << e.bits) - 1;
    const quint64 got = bits.readBits(e.pos, e.bits);
    // The cast turns a negative number into its two's complement pattern and the mask cuts it to
    // the field width. For example -7 in the 5 bits of the time zone becomes 0x19, and -4 in 8
    // bits becomes 0xFC.
    const quint64 want = quint64(e.value) & mask;
    if (got != want) {
      // Hexadecimal makes a shifted pattern easy to recognise: a field that moved by one bit shows
      // up doubled or halved.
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

// Gives the stored code of a name character, for fields that are not kept as plain text. The cast
// to quint8 comes before the widening, so an index with its top bit set stays within 8 bits and
// does not fill the following characters of a wide row with ones. Bitmap, language, script, file
// and theme names are compared with plain characters instead.
qint64 zchar(char c)
{
  return quint8(char2idx(c));
}

}  // namespace

// Checks the record codecs in two ways. Layout tests fill a data object with distinct values,
// export it through its codec and compare fixed bit positions with checkPositions(). Round-trip
// tests export an object, import the bytes into a fresh one and compare the members, which proves
// that both directions agree but not where the bits lie. A third kind asks the conversion tables
// directly for single codes. The test functions share no members, so each can run alone or in
// another order.
class TestKelvraRecordBits : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test calls this once before the first test. It silences the debug messages of the import
    // category, which the many imports of the round-trip tests could otherwise print between the
    // results.
    void initTestCase() { QLoggingCategory::setFilterRules("eeprom.import.debug=false"); }
    // Qt Test calls this once after the last test and not between tests, so no test may rely on it
    // to reset state left by the one before.
    void cleanupTestCase() { KelvraEepromCleanup(); }
    void settingsX9dPlus218();
    void settings9x216();
    void settingsSky9x218();
    void modelHeaderX9dPlus218();
    void modelHeader9x216();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // for each row. Renaming only one of the two breaks the pair, and the QFETCH calls then find
    // no data.
    void moduleRecords218_data();
    void moduleRecords218();
    void modelSizes8bit216_data();
    void modelSizes8bit216();
    void shiftedHeaderValues_data();
    void shiftedHeaderValues();
    void outputValuesRoundTrip_data();
    void outputValuesRoundTrip();
    void lineValuesRoundTrip_data();
    void lineValuesRoundTrip();
    void telemetry8bitRoundTrip();
    void flightModeTrimsRoundTrip_data();
    void flightModeTrimsRoundTrip();
    void modelTimerNames_data();
    void modelTimerNames();
    void logicalSwitch218();
    void inputLine218();
    void outputChannel218();
    void flightMode218();
    void curves218();
    void telemetryX9d218();
    void settingsX9e218Tail();
    void settingsX12s218Tail();
    void tableCodes218_data();
    void tableCodes218();
};

// Covers the whole settings record of this board, from the version byte to the last slider name.
// Signed fields mostly get negative values, so width and sign are both tested, and flags that
// share a byte get a mixture of true and false so that a swap shows.
void TestKelvraRecordBits::settingsX9dPlus218()
{
  GeneralSettings s;
  // The expected checksum is worked out from the calibration values set below, so all others must
  // be zero whatever the constructor puts there.
  for (int i = 0; i < 9; i++)
    s.calibMid[i] = s.calibSpanNeg[i] = s.calibSpanPos[i] = 0;
  s.calibMid[0] = 11;
  s.calibSpanNeg[0] = 12;
  s.calibSpanPos[0] = 13;
  // Input 8 is the last of nine and shows that the calibration block has its full length. Its
  // values do not enter the checksum, which stops after the first 12 values, that is after inputs
  // 0 to 3.
  s.calibMid[8] = -5;
  s.calibSpanPos[8] = 900;
  s.currentModelIndex = 3;
  s.contrast = 25;
  s.vBatWarn = 90;
  s.txVoltageCalibration = -4;
  s.backlightMode = -2;
  // The last of four 16-bit values that begin at bit 512: 512 + 3 * 16 = 560. The trainer mixes
  // follow at 576 with 16 bits each, which puts mix 2 at 608.
  s.trainer.calib[3] = -300;
  s.trainer.mix[2].src = 3;
  s.trainer.mix[2].mode = 2;
  s.trainer.mix[2].weight = -50;
  s.radioOnly1 = 1;
  s.fai = true;
  // Two signed bits hold -2 to 1, so -1 is stored as binary 11.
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
  // Stored as the distance from 12, so the table expects 20 - 12 = 8.
  s.speakerVolume = 20;
  s.vBatMin = -10;
  s.vBatMax = 5;
  s.backlightBright = 40;
  // Uses the top bit of the 32, so a value cut short or extended with its sign on the way would
  // not match.
  s.radioOnly8 = 0xDEADBEEF;
  s.radioOnly9 = 5;
  s.bluetoothMode = 2;
  s.countryCode = 1;
  s.imperial = 1;
  s.jitterFilter = true;
  s.disableRssiPoweroffAlarm = false;
  s.usbMode = 2;
  // The length includes the terminating zero, as in the other name copies of these tests. The
  // record itself keeps only the two letters, 16 bits.
  memcpy(s.ttsLanguage, "de", 3);
  s.beepVolume = -2;
  s.wavVolume = 1;
  s.varioVolume = 2;
  s.backgroundVolume = -1;
  s.varioPitch = 5;
  s.varioRange = -6;
  s.varioRepeat = 3;
  s.globalFunctions[1].trigger = RawSwitch(SW_PHYSICAL, 1);
  // Function number 4 does not appear as such in the record: the function code is expected to be 0
  // and the 4 lands in the separate channel byte, 40 bits into the entry.
  s.globalFunctions[1].function = AssignFunc(4);
  s.globalFunctions[1].param = -50;
  s.auxSerialMode = 2;
  s.sliderType[1] = 1;
  // The tables expect code 2 for this pot type, 1 for a pot with detent and 3 for one without. Pot
  // types take two bits each, so pot 2 sits 4 bits after pot 0.
  s.potType[2] = Board::POT_CONFIG_MULTIPOS;
  s.backlightColor = 9;
  // The last of eight 2-bit switch types. A toggle switch is code 1; the other settings tests
  // expect 2 for two positions and 3 for three.
  s.switchType[7] = Board::SWITCH_CONFIG_2POS_TOGGLE;
  // One name is set in each of the four groups. They follow each other without a gap at 24 bits a
  // name: 8 switches, 4 sticks, 3 pots, then the sliders. Slider 1 is therefore name number 8 + 4
  // + 3 + 1 = 16.
  memcpy(s.switchName[0], "A", 2);
  memcpy(s.stickName[0], "R", 2);
  memcpy(s.potName[0], "S", 2);
  memcpy(s.sliderName[1], "L", 2);

  // Version and variant are passed to the codec and not set in the settings object; they come out
  // as the first 24 bits of the record.
  KelvraGeneralData codec(s, Board::BOARD_TYPE_X9D_PLUS, 218, 0x0102);
  const BitArray bits = exportBits(codec);
  // Read after the export, so that errors recorded while exporting are seen too.
  QVERIFY(codec.errors().isEmpty());
  // The last slider name starts at 6568 + 16 * 24 = 6952 and takes 24 bits, which gives exactly
  // this size. The check would reveal a field added after the last row, which the table alone
  // cannot.
  QCOMPARE(codec.size(), 6976);

  // 9 inputs x 3 calibration values from bit 24; the checksum adds the first 12 values.
  const int sum = 11 + 12 + 13;
  // Global functions start at bit 880, right after varioRepeat, and take 88 bits each. Entry 1 is
  // used so that a wrong entry size shows. All 64 end at 880 + 64 * 88 = 6512, where auxSerialMode
  // begins.
  const int gf1 = 880 + 88;
  // Rows for spare bits expect zero. They catch a neighbouring field that has become too wide and
  // spills into the gap.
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

// The 8-bit layout is much shorter: it ends right after vBatMax, with no global functions and no
// names. It has seven calibrated inputs instead of nine, so everything behind them lies 2 * 48 =
// 96 bits earlier than on the X9D+.
void TestKelvraRecordBits::settings9x216()
{
  GeneralSettings s;
  // The last of the seven inputs. The block ends at 24 + 7 * 48 = 360, and with the 16-bit
  // checksum behind it currentModelIndex lands at 376.
  s.calibMid[6] = 77;
  s.currentModelIndex = 9;
  s.vBatWarn = 88;
  s.stickMode = 3;
  s.timezone = 5;
  s.inactivityTimer = 12;
  // Shares one byte with the next two members: three bits here, three for splashMode and two for
  // hapticMode. Non-zero values in all three show any overlap.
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
  // The end of vBatMax, 664 + 8. On this layout nothing may follow it.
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

// Covers what sets this board apart: fields of its own in the settings part and a block of
// radio-only values after the global functions.
void TestKelvraRecordBits::settingsSky9x218()
{
  GeneralSettings s;
  s.splashMode = 5;
  // Takes the byte at 624 that holds stickReverse on the 9X, and so moves stickReverse to 632.
  s.reNavigation = 2;
  s.stickReverse = 0x05;
  s.txCurrentCalibration = -6;
  s.radioOnly5 = -7;
  s.radioOnly6 = 8;
  s.radioOnly7 = 0xABCD;
  // Written after radioOnly7 and before optrexDisplay: the order in the record does not follow the
  // numbers in the names.
  s.radioOnly4 = -9;
  // A plain flag in a whole byte. The row compares all 8 bits, so the upper seven must be zero.
  s.optrexDisplay = true;
  s.radioOnly10 = 10;
  s.radioOnly11 = 11;
  KelvraGeneralData codec(s, Board::BOARD_TYPE_SKY9X, 218, 0);
  const BitArray bits = exportBits(codec);
  QVERIFY(codec.errors().isEmpty());
  // 800 bits of settings, 64 global functions of 72 bits, then the 72 bits of radio-only values.
  QCOMPARE(codec.size(), 800 + 64 * 72 + 72);
  const QVector<Expected> expected = {
    {"splashMode", 579, 3, 5},
    {"reNavigation", 624, 8, 2},
    {"stickReverse", 632, 8, 0x05},
    {"txCurrentCalibration", 5408, 8, -6},
    {"radioOnly5", 5416, 8, -7},
    {"radioOnly6", 5424, 8, 8},
    {"radioOnly7", 5432, 16, 0xABCD},
    {"radioOnly4", 5448, 8, -9},
    {"optrexDisplay", 5456, 8, 1},
    {"radioOnly10", 5464, 8, 10},
    {"radioOnly11", 5472, 8, 11},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

// Follows the model record from the name through receivers, bitmap and timers to the first mix
// line. A field inserted anywhere in the header moves the mix rows, so these guard the total
// length of the header as well.
void TestKelvraRecordBits::modelHeaderX9dPlus218()
{
  ModelData model;
  memcpy(model.name, "AB", 3);
  model.modules[0].receiverNumber = 5;
  model.modules[1].receiverNumber = 6;
  // Stored as plain characters, unlike the model name. The field takes 80 bits from 112, so the
  // three letters must be followed by zeros.
  memcpy(model.bitmap, "pic", 4);
  // Timer 1 is used and not timer 0, so that the size of a timer is tested too: 192 + 128 = 320.
  model.timers[1].mode = RawSwitch(SW_TIMER_MODE, 1);
  // The value has 23 bits because it shares a 32-bit word with the 9-bit switch in front of it.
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
  // Needs the full 16 bits it has on this board; on the 9X the same member is stored in 8.
  model.beepANACenter = 0x1234;
  MixData& mix = model.mixLines[0];
  // Counts from 1 in the data object and from 0 in the record, so 4 is stored as 3.
  mix.destCh = 4;
  mix.srcRaw = RawSource(SRC_INPUT, 0);
  // Global variables use numbers from 10001 in the data object. In the 11-bit weight field GV1
  // becomes -1024, the lowest value those bits can hold.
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
  // Right behind beepANACenter: 592 + 16. The mix rows add their own offset to it.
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

// The 8-bit header has one receiver number, no bitmap, and two timers of 24 bits without names.
// The first mix line therefore starts at bit 168 instead of 608.
void TestKelvraRecordBits::modelHeader9x216()
{
  ModelData model;
  memcpy(model.name, "Z", 2);
  model.modules[0].receiverNumber = 7;
  model.timers[0].mode = RawSwitch(SW_TIMER_MODE, 1);
  model.timers[0].val = 300;
  model.timers[0].countdownBeep = 2;  // one bit: on
  model.timers[0].minuteBeep = true;
  // The largest number that fits in 12 bits. The first timer keeps a smaller value, so a wrong
  // timer size cannot go unnoticed.
  model.timers[1].val = 4095;
  model.modules[0].protocol = PROTO_DSM2;
  // Stored as pairs above 8 channels: (16 - 8) / 2 = 4.
  model.modules[0].channelsCount = 16;
  model.modules[0].ppmPulsePolarity = true;
  // Stored in steps of 50 above 300, so 400 becomes 2. The module records use the same code in 6
  // bits, where 350 becomes 1.
  model.modules[0].ppmDelay = 400;
  model.thrTrim = true;
  model.trimInc = 2;
  model.extendedTrims = true;
  model.beepANACenter = 0x5A;
  MixData& mix = model.mixLines[0];
  mix.destCh = 3;
  // Code 1 here, directly after "none", while at version 218 on the bigger boards inputs and Lua
  // outputs come before the sticks.
  mix.srcRaw = RawSource(SRC_ANALOG, 0);
  // Nine bits split over two places: -5 is 0x1FB, of which the low byte 0xFB goes into the weight
  // field and the ninth bit into the weightMode flag.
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

// The boards have headers of different length before the modules, so the table gives no position;
// the test finds it by itself.
void TestKelvraRecordBits::moduleRecords218_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::newRow("X9D+") << Board::BOARD_TYPE_X9D_PLUS;
  QTest::newRow("X7") << Board::BOARD_TYPE_X7;
  QTest::newRow("X12S") << Board::BOARD_TYPE_X12S;
  QTest::newRow("Sky9x") << Board::BOARD_TYPE_SKY9X;
}

// Works in two steps. Two encodes that differ in one member locate the record of module 1, then a
// third one with distinct values is checked relative to that place. The layout inside a module
// record is thus tested without depending on what comes before it.
void TestKelvraRecordBits::moduleRecords218()
{
  QFETCH(Board::Type, board);
  // The module records are found by the one field that differs between two encodes.
  ModelData plain;
  ModelData marked = plain;
  // The marker must be odd. Its lowest bit is then set, and against an even default the first
  // differing bit is the first bit of the field. An even marker would be found some bits too late
  // and shift all expected positions.
  marked.modules[1].channelsStart = 0xA5;
  KelvraModelData plainCodec(plain, board, 218, 0);
  KelvraModelData markedCodec(marked, board, 218, 0);
  const BitArray a = exportBits(plainCodec);
  const BitArray b = exportBits(markedCodec);
  // Bit positions of the two encodes can only be compared if both records have the same length.
  QCOMPARE(a.size(), b.size());
  int first = -1;
  for (int i = 0; i < a.size() && first < 0; i++) {
    if (a.testBit(i) != b.testBit(i))
      first = i;
  }
  // Also rejects the -1 that stands for "no difference found", before it is used as a position.
  QVERIFY(first > 0);
  const int module1 = first - 8;  // protocol and sub-protocol come first

  ModelData model;
  ModuleData& m = model.modules[1];
  m.protocol = PROTO_PPM;
  m.channelsStart = 3;
  m.channelsCount = 12;
  m.failsafeMode = 2;
  m.subType = 5;
  m.radioOnlyFlag = true;
  // The last of 32 channels with 16 bits each, at 32 + 31 * 16 = 528 within the record. It proves
  // the length of the failsafe block, since the PPM fields follow at 544.
  m.failsafeChannels[31] = -1000;
  m.ppmDelay = 350;
  m.ppmPulsePolarity = true;
  m.ppmOutputType = false;
  m.ppmFrameLength = -3;
  // Marks the next module to test the distance between records: 32 bits of settings, 512 of
  // failsafe values and 16 of PPM settings make 560.
  model.modules[2].channelsStart = 0x5A;
  KelvraModelData codec(model, board, 218, 0);
  const BitArray bits = exportBits(codec);
  QVERIFY2(codec.errors().isEmpty(), qPrintable(codec.errors().join("; ")));
  const QVector<Expected> expected = {
    {"protocol", module1, 4, 1},
    {"sub-protocol", module1 + 4, 4, 0},
    {"channelsStart", module1 + 8, 8, 3},
    {"channelsCount", module1 + 16, 8, 12 - 8},
    {"failsafeMode", module1 + 24, 4, 2},
    {"subType", module1 + 28, 3, 5},
    {"radioOnlyFlag", module1 + 31, 1, 1},
    {"failsafe channel 31", module1 + 32 + 31 * 16, 16, -1000},
    {"ppmDelay", module1 + 544, 6, 1},
    {"ppmPulsePolarity", module1 + 550, 1, 1},
    {"ppmOutputType", module1 + 551, 1, 0},
    {"ppmFrameLength", module1 + 552, 8, -3},
    {"module 2 channelsStart", module1 + 560 + 8, 8, 0x5A},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

// The variant column is a set of flags that add optional parts to the record, so each row states
// the plain 9X size plus the parts its flags switch on.
void TestKelvraRecordBits::modelSizes8bit216_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("variant");
  QTest::addColumn<int>("bits");
  // The size of a 9X model without optional parts, 5704 bits.
  const int nineX = 713 * 8;
  // 9X128: 3 more logical switches and 8 more special functions of 24 bits.
  QTest::newRow("9X128") << Board::BOARD_TYPE_9X128 << 0 << nineX + 3 * 24 + 8 * 24;
  // gvars: the 5 values of flight mode 0; frsky: the 8-bit telemetry record (344 bits).
  QTest::newRow("9X gvars frsky") << Board::BOARD_TYPE_9X << 0x03 << nineX + 5 * 16 + 344;
  QTest::newRow("9X mavlink") << Board::BOARD_TYPE_9X << 0x08 << nineX + 32;
  // Variant 0x0A sets 8 and 2 together. Only the 344 bits of the telemetry record are added, not
  // the 32 of the other one.
  QTest::newRow("9X frsky wins over mavlink") << Board::BOARD_TYPE_9X << 0x0A << nineX + 344;
}

void TestKelvraRecordBits::modelSizes8bit216()
{
  QFETCH(Board::Type, board);
  QFETCH(int, variant);
  QFETCH(int, bits);
  ModelData model;
  KelvraModelData codec(model, board, 216, unsigned(variant));
  QCOMPARE(codec.size(), bits);
  // An export fills whole bytes, so the size is rounded up to the next multiple of 8. The sizes
  // listed now are multiples already; the rounding matters for a future row that is not.
  QCOMPARE(exportBits(codec).size(), (bits + 7) / 8 * 8);
  QVERIFY2(codec.errors().isEmpty(), qPrintable(codec.errors().join("; ")));
}

// Members stored with an offset: every value of their range reads back as itself.
void TestKelvraRecordBits::shiftedHeaderValues_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("version");
  QTest::newRow("9X 215") << Board::BOARD_TYPE_9X << 215;
  QTest::newRow("9X128 214") << Board::BOARD_TYPE_9X128 << 214;
  QTest::newRow("Sky9x 215") << Board::BOARD_TYPE_SKY9X << 215;
  QTest::newRow("Sky9x 216") << Board::BOARD_TYPE_SKY9X << 216;
  QTest::newRow("X9D 215") << Board::BOARD_TYPE_X9D << 215;
  QTest::newRow("X9D 216") << Board::BOARD_TYPE_X9D << 216;
  QTest::newRow("X9D+ 218") << Board::BOARD_TYPE_X9D_PLUS << 218;
}

// Two loops, one for the trim step and one for the failsafe mode. A round trip is used because
// import has to undo exactly what export did for the same board and version.
void TestKelvraRecordBits::shiftedHeaderValues()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  // trim step: -2 (exponential) to 2 (coarse)
  for (int trimInc = -2; trimInc <= 2; trimInc++) {
    ModelData model;
    model.trimInc = trimInc;
    KelvraModelData codec(model, board, unsigned(version), 0);
    QByteArray bytes;
    codec.Export(bytes);
    // on the 9X the step follows name, receiver, two timers, protocol, throttle trim and channels
    if (board == Board::BOARD_TYPE_9X)
      QCOMPARE(int(DataField::bytesToBits(bytes).readBits(144, 3)), trimInc + 2);
    // A new model for every value, so that nothing set in an earlier pass can make the comparison
    // succeed.
    ModelData read;
    KelvraModelData reader(read, board, unsigned(version), 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.trimInc, trimInc);
  }
  // failsafe mode of the module records: 0 (not set) to 4
  if (board < Board::BOARD_TYPE_SKY9X || version < 215)
    return;
  // Reached only for boards from the Sky9x upwards in the order of Board::Type, and from version
  // 215; the other rows of the table end after the trim step.
  for (unsigned mode = 0; mode <= 4; mode++) {
    ModelData model;
    for (ModuleData& module : model.modules)
      module.failsafeMode = mode;
    KelvraModelData codec(model, board, unsigned(version), 0);
    QByteArray bytes;
    codec.Export(bytes);
    ModelData read;
    KelvraModelData reader(read, board, unsigned(version), 0);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.modules[0].failsafeMode, mode);
    QCOMPARE(read.modules[1].failsafeMode, mode);
  }
}

// Contains versions on both sides of 217, because the width of ppmCenter changes there.
void TestKelvraRecordBits::outputValuesRoundTrip_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("version");
  QTest::newRow("X9D+ 218") << Board::BOARD_TYPE_X9D_PLUS << 218;
  QTest::newRow("X7 218") << Board::BOARD_TYPE_X7 << 218;
  QTest::newRow("X9D 216") << Board::BOARD_TYPE_X9D << 216;
  QTest::newRow("X7 217") << Board::BOARD_TYPE_X7 << 217;
}

// Limits from -150 % to 150 %, sub-trims of +-100 % and every global variable.
void TestKelvraRecordBits::outputValuesRoundTrip()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  // Tenths of a percent, followed by global variables: 10001 is GV1, 10009 is GV9, and the
  // negative numbers are the same variables inverted. The limits of the ranges are included
  // because codes for variables and plain values share one field.
  const int mins[] = {-1500, -1250, -1000, -1, 0, 10001, 10009, -10001, -10009};
  const int maxs[] = {1500, 1250, 1000, 1, 0, 10001, 10009, -10001, -10009};
  const int offsets[] = {-1000, -999, -1, 0, 1, 999, 1000, 10001, 10009, -10001, -10009};
  // The index runs over the 11 offsets, and the two shorter lists start again after 9 entries. The
  // centre changes sign with every step: 500 fits the signed range -512 to 511 of 10 bits, 125 the
  // range -128 to 127 of 8.
  for (int i = 0; i < 11; i++) {
    LimitData limit;
    limit.min = mins[i % 9];
    limit.max = maxs[i % 9];
    limit.offset = offsets[i];
    limit.ppmCenter = (i % 2 ? -1 : 1) * (version >= 217 ? 500 : 125);  // 10 bits from 217, 8 before
    LimitField field(nullptr, limit, board, unsigned(version));
    QByteArray bytes;
    field.Export(bytes);
    LimitData read;
    LimitField reader(nullptr, read, board, unsigned(version));
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.min, limit.min);
    QCOMPARE(read.max, limit.max);
    QCOMPARE(read.offset, limit.offset);
    QCOMPARE(read.ppmCenter, limit.ppmCenter);
  }
}

// The 8-bit boards get a smaller plain limit, 125 instead of 500, because their mix lines have
// fewer bits for weight and offset.
void TestKelvraRecordBits::lineValuesRoundTrip_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("plain");  // largest plain weight and offset of a mix line
  QTest::newRow("X9D+ 218") << Board::BOARD_TYPE_X9D_PLUS << 218 << 500;
  QTest::newRow("X12S 218") << Board::BOARD_TYPE_X12S << 218 << 500;
  QTest::newRow("Sky9x 218") << Board::BOARD_TYPE_SKY9X << 218 << 500;
  QTest::newRow("X7 217") << Board::BOARD_TYPE_X7 << 217 << 500;
  QTest::newRow("9X 216") << Board::BOARD_TYPE_9X << 216 << 125;
  QTest::newRow("9X128 216") << Board::BOARD_TYPE_9X128 << 216 << 125;
}

// Weights and offsets of mix and input lines, plain values and global variables.
void TestKelvraRecordBits::lineValuesRoundTrip()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(int, plain);
  // The number of global variables of the board. It selects the highest one for the lists below,
  // 10005 or 10009, and its inverse.
  const int gvars = board < Board::BOARD_TYPE_SKY9X ? 5 : 9;
  const int mixValues[] = {-plain, -1, 0, 1, plain, 10001, 10000 + gvars, -10001, -10000 - gvars};
  // Every weight is combined with every offset, 81 pairs, to show that the coding of one does not
  // disturb the other, for instance through the extra bits that tell a variable from a number.
  for (int weight : mixValues) {
    for (int offset : mixValues) {
      MixData mix;
      mix.destCh = 2;
      mix.srcRaw = RawSource(SRC_ANALOG, 1);
      mix.weight = weight;
      mix.sOffset = offset;
      // This and the next two members keep fixed values in all passes. A weight or offset that
      // writes outside its own bits would change them.
      mix.mixWarn = 3;
      mix.carryTrim = 1;
      mix.delayDown = 15;
      MixField field(nullptr, mix, board, unsigned(version), nullptr);
      QByteArray bytes;
      field.Export(bytes);
      MixData read;
      MixField reader(nullptr, read, board, unsigned(version), nullptr);
      QCOMPARE(reader.Import(bytes), 0);
      QCOMPARE(read.weight, weight);
      QCOMPARE(read.sOffset, offset);
      QCOMPARE(read.destCh, 2u);
      QCOMPARE(read.mixWarn, 3u);
      QCOMPARE(read.carryTrim, 1);
      QCOMPARE(read.delayDown, 15u);
    }
  }
  // Inputs reach only 100 percent, so the plain limits are lower than for mix lines and the same
  // for all boards.
  const int inputValues[] = {-100, -1, 0, 1, 100, 10001, 10000 + gvars, -10001, -10000 - gvars};
  for (int weight : inputValues) {
    ExpoData expo;
    expo.mode = 3;
    expo.chn = 1;
    expo.srcRaw = RawSource(SRC_ANALOG, 1);
    expo.weight = weight;
    // The opposite sign turns GV1 into -GV1 and 100 into -100, so weight and offset are never the
    // same unless both are zero.
    expo.offset = -weight;
    expo.curve = CurveReference(CurveReference::CURVE_REFTYPE_EXPO, weight == 0 ? 0 : 30);
    InputField field(nullptr, expo, board, unsigned(version));
    QByteArray bytes;
    field.Export(bytes);
    ExpoData read;
    InputField reader(nullptr, read, board, unsigned(version));
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.weight, weight);
    // The offset is compared from version 218 on. Older rows still export and import the line but
    // make no statement about this member.
    if (version >= 218)
      QCOMPARE(read.offset, -weight);
    // Only the number of the curve is compared, not its type.
    QCOMPARE(read.curve.value, expo.curve.value);
    QCOMPARE(read.srcRaw, expo.srcRaw);
  }
}

// The 8-bit telemetry record: every table-coded and offset-stored member comes back.
void TestKelvraRecordBits::telemetry8bitRoundTrip()
{
  // The loop variable feeds several members at once. The two alarm levels run in opposite
  // directions, (0, 3) to (3, 0), so exchanging them is noticed; blades go from 2 to 5, the low
  // threshold from 45 to 48 and the critical one from 42 down to 39.
  for (unsigned level0 = 0; level0 < 4; level0++) {
    FrSkyData frsky;
    RSSIAlarmData rssi;
    frsky.usrProto = 2;
    frsky.blades = 2 + int(level0);
    frsky.voltsSource = 5;
    frsky.currentSource = 5;
    frsky.screens[0].type = 1;
    frsky.screens[1].type = 2;
    // The vario members sit at both ends of the values tested, with different numbers for lower
    // and upper limits, so a lost sign or a swapped pair shows.
    frsky.varioMin = -7;
    frsky.varioMax = 7;
    frsky.varioCenterMin = -16;
    frsky.varioCenterMax = 15;
    frsky.varioSource = 4;
    frsky.fasOffset = -100;
    rssi.levels[0] = level0;
    rssi.levels[1] = 3 - level0;
    rssi.lowThreshold = 45 + int(level0);
    rssi.criticalThreshold = 42 - int(level0);
    // The alarm settings live in an object of their own but are stored in the same record, so the
    // field takes both. Variant 2 is the flag that selects this telemetry record.
    FrskyField field(nullptr, frsky, rssi, Board::BOARD_TYPE_9X, 216, 0x02);
    QByteArray bytes;
    field.Export(bytes);
    FrSkyData read;
    RSSIAlarmData readRssi;
    FrskyField reader(nullptr, read, readRssi, Board::BOARD_TYPE_9X, 216, 0x02);
    QCOMPARE(reader.Import(bytes), 0);
    QCOMPARE(read.usrProto, frsky.usrProto);
    QCOMPARE(read.blades, frsky.blades);
    QCOMPARE(read.voltsSource, frsky.voltsSource);
    QCOMPARE(read.currentSource, frsky.currentSource);
    QCOMPARE(read.screens[0].type, 1u);
    QCOMPARE(read.screens[1].type, 2u);
    QCOMPARE(read.varioMin, frsky.varioMin);
    QCOMPARE(read.varioMax, frsky.varioMax);
    QCOMPARE(read.varioCenterMin, frsky.varioCenterMin);
    QCOMPARE(read.varioCenterMax, frsky.varioCenterMax);
    QCOMPARE(read.varioSource, frsky.varioSource);
    QCOMPARE(read.fasOffset, frsky.fasOffset);
    QCOMPARE(readRssi.levels[0], rssi.levels[0]);
    QCOMPARE(readRssi.levels[1], rssi.levels[1]);
    QCOMPARE(readRssi.lowThreshold, rssi.lowThreshold);
    QCOMPARE(readRssi.criticalThreshold, rssi.criticalThreshold);
  }
}

void TestKelvraRecordBits::flightModeTrimsRoundTrip_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("version");
  QTest::newRow("9X 216") << Board::BOARD_TYPE_9X << 216;  // 10-bit codes split 8 + 2
  QTest::newRow("MEGA2560 216") << Board::BOARD_TYPE_MEGA2560 << 216;
  QTest::newRow("Sky9x 215") << Board::BOARD_TYPE_SKY9X << 215;
  QTest::newRow("Sky9x 217") << Board::BOARD_TYPE_SKY9X << 217;
  QTest::newRow("X9D 216") << Board::BOARD_TYPE_X9D << 216;
  QTest::newRow("X12S 218") << Board::BOARD_TYPE_X12S << 218;
}

// Own trims of -500..500 and trims that follow every other mode.
void TestKelvraRecordBits::flightModeTrimsRoundTrip()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  // Flight modes of the board; indexes 0 to modes - 1 are tested because the code of a followed
  // mode may depend on the mode that holds it.
  const int modes = board < Board::BOARD_TYPE_SKY9X ? 5 : 9;
  // Besides the limits this includes -257 and 255. In ten bits they are 0x2FF and 0x0FF, with
  // equal low bytes, so they can be told apart only if the two upper bits survive the split.
  const int own[] = {-500, -257, -1, 0, 1, 255, 500};
  for (int index = 0; index < modes; index++) {
    for (int k = 0; k < 7; k++) {
      FlightModeData mode;
      mode.swtch = RawSwitch(SW_PHYSICAL, 1);
      // Walks through the modes after this one and wraps around. With nine modes the steps reach
      // index + 1 to index + 7; with five modes k = 4 comes back to index, so trim 1 is then an
      // own trim of 0.
      const int other = (index + 1 + k) % modes;
      // A reference to the mode's own index means that the trim value is its own. For trim 1 a
      // reference to another mode means that it follows that mode.
      mode.trimRef[0] = index;
      mode.trimMode[0] = 0;
      mode.trim[0] = own[k];
      mode.trimRef[1] = other;
      mode.trimMode[1] = 0;
      mode.trim[1] = 0;
      FlightModeField field(nullptr, mode, index, board, unsigned(version));
      QByteArray bytes;
      field.Export(bytes);
      FlightModeData read;
      FlightModeField reader(nullptr, read, index, board, unsigned(version));
      QCOMPARE(reader.Import(bytes), 0);
      QCOMPARE(read.trimRef[0], index);
      QCOMPARE(read.trim[0], own[k]);
      QCOMPARE(read.trimRef[1], other);
      QCOMPARE(read.trimMode[1], 0);
    }
  }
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
  // Compared with version 218 on the same board, names have 8 characters here instead of 3, and
  // five characters more make the timer 40 bits longer.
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
  // The third timer is used because its position depends on the size of the two before it.
  model.timers[2].mode = RawSwitch(SW_TIMER_MODE, 2);
  model.timers[2].val = 77;
  // Nine bytes, the eight letters and the terminating zero. Where names have only 3 characters,
  // the record must end the name with C.
  memcpy(model.timers[2].name, "ABCDEFGH", 9);
  KelvraModelData codec(model, board, unsigned(version), 0);
  const BitArray bits = exportBits(codec);
  // The switch field grew from 8 to 9 bits at version 218, and the timer value starts right behind
  // it.
  const int switchBits = version >= 218 ? 9 : 8;
  QCOMPARE(int(bits.readBits(timer2, switchBits)), 2);
  QCOMPARE(int(bits.readBits(timer2 + switchBits, 8)), 77);
  // The name is the last part of a timer, so its start is counted back from the end. For the X7 at
  // 218 this is 272 + 88 - 24 = 336.
  const int nameAt = timer2 + timerBits - 8 * nameChars;
  QCOMPARE(int(bits.readBits(nameAt, 8)), int(zchar('A')));
  // Picks the last letter that still fits: C for 3 characters, H for 8.
  QCOMPARE(int(bits.readBits(nameAt + 8 * (nameChars - 1), 8)), int(zchar("ABCDEFGH"[nameChars - 1])));
  // the telemetry protocol follows the last timer
  model.telemetryProtocol = 5;
  // Encoded again because the protocol was set after the first export. If timers or names had
  // another size, the three bits read here would belong to something else.
  KelvraModelData again(model, board, unsigned(version), 0);
  QCOMPARE(int(exportBits(again).readBits(timer2 + timerBits, 3)), 5);
}

// The value1 and AND-switch members hold plain integers, so sources and switches are first turned
// into numbers with toValue(). Their codes in the record are different numbers, given by the
// tables.
void TestKelvraRecordBits::logicalSwitch218()
{
  LogicalSwitchData lsw;
  lsw.func = LSW_FUNC_A_GT_X;
  lsw.val1 = RawSource(SRC_INPUT, 2).toValue();
  // With this function the second operand is a number and not a source; it is expected unchanged
  // in 16 bits.
  lsw.val2 = -300;
  // A negative index is the inverted switch. It stays negative in the 9-bit field.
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

// A whole input line with all members set. The flight mode mask 0x101 uses the lowest and the
// highest of its 9 bits, so a field that is one bit too short would be seen.
void TestKelvraRecordBits::inputLine218()
{
  ExpoData expo;
  expo.mode = 3;
  expo.scale = 100;
  expo.srcRaw = RawSource(SRC_ANALOG, 1);
  expo.carryTrim = -1;
  // Stored as it is, counted from 0, in contrast to the destination channel of a mix line.
  expo.chn = 2;
  expo.swtch = RawSwitch(SW_PHYSICAL, -2);
  expo.flightModes = 0x101;
  // The 8-bit fields have their own codes for variables: GV1 takes the lowest value, -128, and the
  // inverted GV1 of the next line the highest, 127.
  expo.weight = 10001;   // GV1
  expo.offset = -10001;  // -GV1
  expo.curve = CurveReference(CurveReference::CURVE_REFTYPE_FUNCTION, 4);
  memcpy(expo.name, "I", 2);
  InputField field(nullptr, expo, Board::BOARD_TYPE_X9D_PLUS, 218);
  QCOMPARE(field.size(), 152);
  const QVector<Expected> expected = {
    {"mode", 0, 2, 3},
    {"scale", 2, 14, 100},
    {"source", 16, 10, 76},  // none, 32 inputs, 42 Lua outputs, then the sticks
    {"carryTrim", 26, 6, -1},
    {"chn", 32, 5, 2},
    {"switch", 37, 9, -2},
    {"flightModes", 46, 9, 0x101},
    {"weight", 55, 8, -128},
    {"spare", 63, 1, 0},
    {"name", 64, 64, zchar('I')},
    {"offset", 128, 8, 127},
    {"curve type", 136, 8, 2},
    {"curve value", 144, 8, 4},
  };
  QString failure;
  QVERIFY2(checkPositions(exportBits(field), expected, failure), qPrintable(failure));
}

// The lower limit is stored as its distance from -1000, so -900 becomes 100. A variable gets a
// code from the bottom of the 11 bits: GV1 is -1024 and GV2 therefore -1023.
void TestKelvraRecordBits::outputChannel218()
{
  LimitData limit;
  limit.min = -900;
  limit.max = 10002;  // GV2
  limit.ppmCenter = -20;
  limit.offset = 55;
  limit.symetrical = true;
  limit.revert = false;
  // Negative curve numbers are kept with their sign in 8 bits.
  limit.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, -3);
  memcpy(limit.name, "OUT", 4);
  LimitField field(nullptr, limit, Board::BOARD_TYPE_X9D_PLUS, 218);
  QCOMPARE(field.size(), 104);
  const QVector<Expected> expected = {
    {"min", 0, 11, 100},
    {"max", 11, 11, -1023},
    {"ppmCenter", 22, 10, -20},
    {"offset", 32, 11, 55},
    {"symetrical", 43, 1, 1},
    {"revert", 44, 1, 0},
    {"spare", 45, 3, 0},
    {"curve", 48, 8, -3},
    {"name", 56, 24, zchar('O') | (zchar('U') << 8) | (zchar('T') << 16)},
    {"name end", 80, 24, 0},
  };
  QString failure;
  QVERIFY2(checkPositions(exportBits(field), expected, failure), qPrintable(failure));
}

// Each trim has 11 bits of value and a 5-bit code made of the mode and twice the referenced flight
// mode: 1 + 2 * 3 = 7.
void TestKelvraRecordBits::flightMode218()
{
  FlightModeData mode;
  mode.trim[0] = -200;
  mode.trimMode[0] = 1;
  mode.trimRef[0] = 3;
  // Mode -1 is stored as code 31, all five bits set. The value 55 of the same trim is still
  // written.
  mode.trimMode[2] = -1;
  mode.trim[2] = 55;
  memcpy(mode.name, "F", 2);
  mode.swtch = RawSwitch(SW_PHYSICAL, 7);
  mode.fadeIn = 20;
  mode.fadeOut = 30;
  // The last of nine variables. It ends at 176 + 9 * 16 = 320, the size of the record.
  mode.gvars[8] = -1024;
  FlightModeField field(nullptr, mode, 1, Board::BOARD_TYPE_X9D_PLUS, 218);
  QCOMPARE(field.size(), 320);
  const QVector<Expected> expected = {
    {"trim 0", 0, 11, -200},
    {"trim 0 code", 11, 5, 1 + 2 * 3},
    {"trim 2", 32, 11, 55},
    {"trim 2 code", 43, 5, 31},
    {"name", 64, 80, zchar('F')},
    {"switch", 144, 9, 7},
    {"spare", 153, 7, 0},
    {"fadeIn", 160, 8, 20},
    {"fadeOut", 168, 8, 30},
    {"gvar 8", 176 + 8 * 16, 16, -1024},
  };
  QString failure;
  QVERIFY2(checkPositions(exportBits(field), expected, failure), qPrintable(failure));
}

// Curves are stored in two parts: 32 headers of 32 bits, then a common pool of 512 bytes. A header
// holds no position in the pool, so the place of a curve's points follows from the sizes of all
// curves before it.
void TestKelvraRecordBits::curves218()
{
  CurveData curves[PL_MAX_CURVES];
  // All curves get a known number of points, because the counts decide where the following curves
  // lie in the pool.
  for (CurveData& curve : curves)
    curve.clear(2);
  curves[0].type = CurveData::CURVE_TYPE_STANDARD;
  curves[0].count = 3;
  for (int j = 0; j < 3; j++)
    curves[0].points[j].y = 10 * (j + 1);
  curves[1].type = CurveData::CURVE_TYPE_CUSTOM;
  // A custom curve with 9 points needs 9 + 7 = 16 bytes: all y values, then the x values without
  // the first and the last. After the 3 bytes of curve 0 it fills bytes 3 to 18, so curve 2 starts
  // at 19.
  curves[1].count = 9;
  curves[1].smooth = true;
  for (int j = 0; j < 9; j++) {
    curves[1].points[j].y = -j;
    // Runs from -100 to 100 in steps of 25. The two ends are not stored, so the first x in the
    // pool is -75 and the last 75.
    curves[1].points[j].x = j * 25 - 100;
  }
  memcpy(curves[1].name, "C", 2);
  CurvesField field(nullptr, curves, Board::BOARD_TYPE_X9D_PLUS, 218);
  QCOMPARE(field.size(), 32 * 32 + 512 * 8);
  const int pool = 32 * 32;
  // Point counts are stored less 5, so the small curves give negative numbers: 3 becomes -2 and 2
  // becomes -3.
  const QVector<Expected> expected = {
    {"curve 0 type", 0, 1, 0},
    {"curve 0 count", 2, 6, 3 - 5},
    {"curve 1 type", 32, 1, 1},
    {"curve 1 smooth", 33, 1, 1},
    {"curve 1 count", 34, 6, 9 - 5},
    {"curve 1 name", 40, 24, zchar('C')},
    {"curve 2 count", 66, 6, 2 - 5},
    {"pool 0", pool, 8, 10},
    {"pool 2", pool + 16, 8, 30},
    {"curve 1 first y", pool + 3 * 8, 8, 0},
    {"curve 1 last y", pool + 11 * 8, 8, -8},
    {"curve 1 first inner x", pool + 12 * 8, 8, -75},
    {"curve 1 last inner x", pool + 18 * 8, 8, 75},
    {"curve 2 first y", pool + 19 * 8, 8, 0},
  };
  QString failure;
  QVERIFY2(checkPositions(exportBits(field), expected, failure), qPrintable(failure));
}

// The four screens take 192 bits each whatever their type, and the type decides how those bits are
// read. One screen of each kind is set: none, bars, numbers and script.
void TestKelvraRecordBits::telemetryX9d218()
{
  FrSkyData frsky;
  RSSIAlarmData rssi;
  frsky.voltsSource = 2;
  frsky.altitudeSource = 4;
  frsky.screens[0].type = 0;
  frsky.screens[1].type = 2;
  // A bar is source, minimum and maximum with 16 bits each, so bar 1 starts 48 bits into the
  // screen. Code 231 is five more than the first sensor of the X7, because this board has three
  // more analogs and two more switches.
  frsky.screens[1].body.bars[1].source = RawSource(SRC_TELEMETRY, 0);
  frsky.screens[1].body.bars[1].barMin = -100;
  frsky.screens[1].body.bars[1].barMax = 300;
  frsky.screens[2].type = 1;
  frsky.screens[2].body.lines[0].sources[2] = RawSource(SRC_CHANNEL, 0);
  frsky.screens[3].type = 3;
  memcpy(frsky.screens[3].body.scriptName, "lua", 4);
  frsky.varioSource = 3;
  frsky.varioCenterSilent = true;
  frsky.varioMin = -3;
  rssi.disabled = true;
  // The thresholds are stored as differences from 45 and 42: 50 becomes 5 and 40 becomes -2.
  rssi.lowThreshold = 50;
  rssi.criticalThreshold = 40;
  FrskyField field(nullptr, frsky, rssi, Board::BOARD_TYPE_X9D, 218, 0);
  QCOMPARE(field.size(), 848);
  // Screen 0 starts at 24, after the two sources and the byte with the four 2-bit screen types.
  const int screen1 = 24 + 192;
  const QVector<Expected> expected = {
    {"voltsSource", 0, 8, 2},
    {"altitudeSource", 8, 8, 4},
    {"screen types", 16, 8, 0 | (2 << 2) | (1 << 4) | (3 << 6)},
    {"screen 0 (none)", 24, 64, 0},
    {"bar 1 source", screen1 + 48, 16, 231},
    {"bar 1 min", screen1 + 64, 16, -100},
    {"bar 1 max", screen1 + 80, 16, 300},
    {"numbers line 0 column 2", 24 + 2 * 192 + 32, 16, 180},
    {"script name", 24 + 3 * 192, 32, 'l' | ('u' << 8) | ('a' << 16)},
    {"varioSource", 792, 7, 3},
    {"varioCenterSilent", 799, 1, 1},
    {"varioMin", 816, 8, -3},
    {"rssi disabled", 832, 1, 1},
    {"rssi low", 834, 6, 5},
    {"rssi critical", 842, 6, -2},
  };
  QString failure;
  QVERIFY2(checkPositions(exportBits(field), expected, failure), qPrintable(failure));
}

// Checks the end of the record on the board with the most switches and pots of these tests. It has
// 12 calibrated inputs, so fields behind them lie 3 * 48 bits later than on the X9D+.
void TestKelvraRecordBits::settingsX9e218Tail()
{
  GeneralSettings s;
  // Written twice on this board: in 4 bits among the common settings and again as a whole byte
  // before the Bluetooth name. Both rows must give the same number.
  s.bluetoothMode = 1;
  s.sliderType[3] = 1;
  s.potType[3] = Board::POT_CONFIG_NO_DETENT;
  // The last of 18 types, 34 bits into the group. The types use 36 bits and padding fills the
  // group to 64.
  s.switchType[17] = Board::SWITCH_CONFIG_3POS;
  memcpy(s.sliderName[3], "Z", 2);
  memcpy(s.bluetoothName, "BT", 3);
  KelvraGeneralData codec(s, Board::BOARD_TYPE_X9E, 218, 0);
  const BitArray bits = exportBits(codec);
  QVERIFY(codec.errors().isEmpty());
  QCOMPARE(codec.size(), 7616);
  const QVector<Expected> expected = {
    {"bluetoothMode (4 bits)", 804 + 3 * 48, 4, 1},
    {"sliderType 3", 6663, 1, 1},
    {"potType 3", 6670, 2, 3},
    {"spare 64", 6680, 64, 0},
    {"switchType 17", 6744 + 34, 2, 3},
    {"switch type padding", 6780, 28, 0},
    {"sliderName 3", 7504, 24, zchar('Z')},
    {"bluetoothMode", 7528, 8, 1},
    {"bluetoothName", 7536, 16, zchar('B') | (zchar('T') << 8)},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

// Checks the fields after the global functions, where this board keeps the model file name,
// Bluetooth name and theme.
void TestKelvraRecordBits::settingsX12s218Tail()
{
  GeneralSettings s;
  s.switchType[5] = Board::SWITCH_CONFIG_2POS;
  s.potType[1] = Board::POT_CONFIG_DETENT;
  memcpy(s.switchName[7], "H", 2);
  // Plain characters in a field of 17 bytes, from 6168 to 6304. The row for the end compares the
  // six bytes after the 11 letters with zero.
  memcpy(s.currentModelFilename, "model01.bin", 12);
  s.backlightOffBright = 50;
  memcpy(s.bluetoothName, "X", 2);
  memcpy(s.themeName, "Dark", 5);
  // The last of five theme options of 64 bits each. They end at 6456 + 5 * 64 = 6776, the size of
  // the record.
  memcpy(s.themeOptionValue[4], "q", 2);
  KelvraGeneralData codec(s, Board::BOARD_TYPE_X12S, 218, 0);
  const BitArray bits = exportBits(codec);
  QVERIFY(codec.errors().isEmpty());
  QCOMPARE(codec.size(), 6776);
  // The fourth character of a text is widened to qint64 before it is shifted by 24, which keeps it
  // clear of the sign bit of an int.
  const QVector<Expected> expected = {
    {"global function 63 end", 5656, 8, 0},
    {"switchType 5", 5672 + 10, 2, 2},
    {"switch type spare", 5688, 16, 0},
    {"potType 1", 5706, 2, 1},
    {"switchName 7", 5712 + 7 * 24, 24, zchar('H')},
    {"currentModelFilename", 6168, 32, 'm' | ('o' << 8) | ('d' << 16) | (qint64('e') << 24)},
    {"currentModelFilename end", 6168 + 11 * 8, 48, 0},
    {"spare", 6304, 1, 0},
    {"backlightOffBright", 6305, 7, 50},
    {"bluetoothName", 6312, 8, zchar('X')},
    {"themeName", 6392, 32, 'D' | ('a' << 8) | ('r' << 16) | (qint64('k') << 24)},
    {"themeOptionValue 4", 6456 + 4 * 64, 8, 'q'},
  };
  QString failure;
  QVERIFY2(checkPositions(bits, expected, failure), qPrintable(failure));
}

// Codes of the sources and switches tables at the newest version, counted from
// the table order of each board.
void TestKelvraRecordBits::tableCodes218_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<bool>("isSource");
  QTest::addColumn<int>("value");
  QTest::addColumn<int>("code");
  const Board::Type x7 = Board::BOARD_TYPE_X7;
  const Board::Type x9e = Board::BOARD_TYPE_X9E;
  // These turn a type and an index into the plain number that the tables take, so the rows of
  // sources and switches can share an int column.
  auto source = [](RawSourceType type, int index) { return RawSource(type, index).toValue(); };
  auto swtch = [](RawSwitchType type, int index) { return RawSwitch(type, index).toValue(); };
  // X7: 6 analogs (4 sticks, 2 pots), 4 trims, 6 switches, 64 logical switches.
  QTest::newRow("X7 first stick") << x7 << true << source(SRC_ANALOG, 0) << 75;
  QTest::newRow("X7 MAX") << x7 << true << source(SRC_MAX, 0) << 81;
  QTest::newRow("X7 last trim") << x7 << true << source(SRC_TRIM, 3) << 88;
  QTest::newRow("X7 last switch") << x7 << true << source(SRC_SWITCH, 5) << 94;
  QTest::newRow("X7 first logical switch") << x7 << true << source(SRC_LOGICAL_SWITCH, 0) << 95;
  QTest::newRow("X7 first channel") << x7 << true << source(SRC_CHANNEL, 0) << 175;
  QTest::newRow("X7 first gvar") << x7 << true << source(SRC_GVAR, 0) << 207;
  QTest::newRow("X7 special 2") << x7 << true << source(SRC_SPECIAL, 2) << 223;
  QTest::newRow("X7 last telemetry") << x7 << true << source(SRC_TELEMETRY, 95) << 321;
  // Three positions for each of 6 switches. The groups that follow add up: 12 multi-position codes
  // reach 30, 8 trim directions 38 and 64 logical switches 102.
  QTest::newRow("X7 switch 18") << x7 << false << swtch(SW_PHYSICAL, 18) << 18;
  QTest::newRow("X7 multipos 12") << x7 << false << swtch(SW_MULTIPOS, 12) << 30;
  QTest::newRow("X7 trim 8") << x7 << false << swtch(SW_TRIM, 8) << 38;
  QTest::newRow("X7 logical 64") << x7 << false << swtch(SW_LOGICAL, 64) << 102;
  // OFF has no code of its own; it is the negative of ON.
  QTest::newRow("X7 OFF") << x7 << false << swtch(SW_OFF, 0) << -103;
  QTest::newRow("X7 ON") << x7 << false << swtch(SW_ON, 0) << 103;
  QTest::newRow("X7 flight mode 9") << x7 << false << swtch(SW_FLIGHT_MODE, 9) << 113;
  QTest::newRow("X7 sensor 32") << x7 << false << swtch(SW_SENSOR, 32) << 146;
  // An inverted switch is the negative code, so both directions of the table have to keep the
  // sign.
  QTest::newRow("X7 !sensor 32") << x7 << false << swtch(SW_SENSOR, -32) << -146;
  // X9E: 12 analogs (4 sticks, 4 pots, 4 sliders), 18 switches, 4 multi-position pots.
  QTest::newRow("X9E MAX") << x9e << true << source(SRC_MAX, 0) << 87;
  QTest::newRow("X9E last switch") << x9e << true << source(SRC_SWITCH, 17) << 112;
  QTest::newRow("X9E last telemetry") << x9e << true << source(SRC_TELEMETRY, 95) << 339;
  QTest::newRow("X9E switch 54") << x9e << false << swtch(SW_PHYSICAL, 54) << 54;
  QTest::newRow("X9E multipos 24") << x9e << false << swtch(SW_MULTIPOS, 24) << 78;
  // 54 switch positions, 24 multi-position codes, 8 trims and 64 logical switches come first: 150
  // codes.
  QTest::newRow("X9E ON") << x9e << false << swtch(SW_ON, 0) << 151;
  QTest::newRow("X9E sensor 32") << x9e << false << swtch(SW_SENSOR, 32) << 194;
}

// Checks both directions of one entry: the value must give the code and the code must give back
// the value.
void TestKelvraRecordBits::tableCodes218()
{
  QFETCH(Board::Type, board);
  QFETCH(bool, isSource);
  QFETCH(int, value);
  QFETCH(int, code);
  // The two getInstance() calls return different table types. The cast of the first to the common
  // base gives both branches one type, without which the conditional expression would not compile.
  const ConversionTable* table = isSource
                                   ? static_cast<const ConversionTable*>(SourcesConversionTable::getInstance(board, 218, 0, 0))
                                   : SwitchesConversionTable::getInstance(board, 218, 0);
  // A number that no row expects. If the table reported success without writing a result, the
  // comparison would fail.
  int exported = -12345;
  QVERIFY(table->exportValue(value, exported));
  QCOMPARE(exported, code);
  int imported = -12345;
  QVERIFY(table->importValue(code, imported));
  QCOMPARE(imported, value);
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The moc file is
// included below because a class with Q_OBJECT defined in a source file needs its generated code
// in the same unit.
QTEST_GUILESS_MAIN(TestKelvraRecordBits)
#include "tst_kelvrarecordbits.moc"
