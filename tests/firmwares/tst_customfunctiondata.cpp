/*
 * Checks how a special or global function record is emptied and turned into text: its name,
 * function, parameter, repeat and enabled state. The results depend on the current firmware as
 * well as on the record, so the tests set that firmware first and several switch it part way to
 * compare radios. Data functions supply the rows, and the test of the same name builds a fresh
 * record for each row. The last tests cover the lists offered for editing, reset targets, sounds
 * and haptics, whose positions must agree with the parameter numbers shown as text.
 */
#include "recordfixture.h"

#include "customfunctiondata.h"
#include "modeldata.h"

namespace {

// Stands in for a combo box: the calls populateResetParams makes.
struct FakeCombo {
  // Both lists grow only in addItem, so texts[i] and data[i] describe the same item.
  QStringList texts;
  QList<int> data;
  // -1 means no selection, as in a Qt combo box; setCurrentIndex stores its argument unchecked, so
  // a test sees the exact index it was given.
  int current = -1;
  int count() const { return texts.size(); }
  void addItem(const QString & text, int value)
  {
    texts << text;
    data << value;
  }
  void setCurrentIndex(int index) { current = index; }
};

}  // namespace

class TestCustomFunctionData : public QObject
{
    Q_OBJECT

  private:
    // The text is compared whole, markup included, so a change of wording or colour in
    // paramToString must be made here too.
    static const QString inconsistent() { return "<font color=red><b>Inconsistent parameter</b></font>"; }

  private slots:
    void initTestCase() { registerFirmwaresOnce(); }
    // Qt Test runs this before each test and each data row, so a test that switches to another
    // radio doesn't affect the next one. It relies on the registration in initTestCase, which runs
    // first.
    void init() { useFirmware("kelvra-x9d"); }

    // A function, parameter and file name without a trigger still count as empty; the trigger
    // alone decides. After clear() the function is the first override, since this firmware offers
    // the override functions.
    void emptyOnlyByTrigger()
    {
      CustomFunctionData function;
      function.function = FN_PLAY_TRACK;
      function.param = 7;
      strcpy(function.fileName, "hello");
      QVERIFY(function.isEmpty());
      function.trigger = RawSwitch(SW_PHYSICAL, 1);
      QVERIFY(!function.isEmpty());
      function.clear();
      QVERIFY(function.isEmpty());
      QCOMPARE(function.function, FN_OVERRIDE_CH1);
      QCOMPARE(function.param, 0);
      QCOMPARE(function.repeat, 0);
    }

    // With the capability at 0, clear() falls back to FN_TRAINER. The constructor makes no such
    // replacement: it keeps the code it is given, even one this firmware doesn't offer.
    void clearWithoutOverrideFunctions()
    {
      useFirmware("kelvra-x9d-nooverridech");
      QCOMPARE(getCurrentFirmware()->getCapability(CAP_OVERRIDE_CHANNEL_FUNCTIONS), 0);
      CustomFunctionData function(FN_OVERRIDE_CH1);
      QCOMPARE(function.function, FN_OVERRIDE_CH1);
      function.clear();
      QCOMPARE(function.function, FN_TRAINER);
    }

    // The index is zero-based and the shown number one-based: 0 gives 01 and 63 gives 64. The flag
    // picks the GF prefix over SF.
    void names()
    {
      CustomFunctionData function;
      QCOMPARE(function.nameToString(0, false), QString("SF01"));
      QCOMPARE(function.nameToString(63, true), QString("GF64"));
    }

    // An empty enabledText marks a function that reports nothing even while its enabled field is
    // 0.
    void funcTexts_data()
    {
      QTest::addColumn<int>("code");
      QTest::addColumn<QString>("text");
      QTest::addColumn<QString>("enabledText");
      QTest::newRow("trainer") << (int)FN_TRAINER << "Trainer" << "DISABLED";
      QTest::newRow("instant trim") << (int)FN_INSTANT_TRIM << "Instant Trim" << "DISABLED";
      QTest::newRow("play sound") << (int)FN_PLAY_SOUND << "Play Sound" << "";
      QTest::newRow("reset") << (int)FN_RESET << "Reset" << "DISABLED";
      QTest::newRow("set timer 1") << (int)FN_SET_TIMER1 << "Set Timer 1" << "DISABLED";
      QTest::newRow("set timer 2") << (int)FN_SET_TIMER2 << "Set Timer 2" << "DISABLED";
      QTest::newRow("set timer 3") << (int)FN_SET_TIMER3 << "Set Timer 3" << "";
      QTest::newRow("volume") << (int)FN_VOLUME << "Volume" << "DISABLED";
      QTest::newRow("background music pause") << (int)FN_BACKGROUND_MUSIC_PAUSE << "Background Music Pause" << "";
      QTest::newRow("failsafe ext") << (int)FN_SET_FAILSAFE_EXT << "SetFailsafe Ext. Module" << "";
      QTest::newRow("bind ext") << (int)FN_BIND_EXT << "Bind Ext. Module" << "";
      // FN_COUNT and -1 lie just outside the valid codes at either end and must give the
      // placeholder text.
      QTest::newRow("count") << (int)FN_COUNT << "???" << "";
      QTest::newRow("negative") << -1 << "???" << "";
    }

    void funcTexts()
    {
      QFETCH(int, code);
      QFETCH(QString, text);
      QFETCH(QString, enabledText);
      // The column holds an int so that a row can carry -1, which is no enumerator; hence the cast
      // back here.
      CustomFunctionData function((AssignFunc)code);
      QCOMPARE(function.funcToString(nullptr), text);
      QCOMPARE(function.enabledToString(), enabledText);
      function.enabled = 1;
      QCOMPARE(function.enabledToString(), QString());
    }

    void funcTextsWithNames()
    {
      ModelData model;
      // Override and adjust codes run in sequence, so the distance from the first one is the
      // zero-based channel or global variable: FN_OVERRIDE_CH1 + 4 names channel index 4.
      CustomFunctionData override((AssignFunc)(FN_OVERRIDE_CH1 + 4));
      QCOMPARE(override.funcToString(&model), "Override " + RawSource(SRC_CHANNEL, 4).toString(&model));
      CustomFunctionData adjust((AssignFunc)(FN_ADJUST_GV1 + 2));
      QCOMPARE(adjust.funcToString(&model), "Adjust " + RawSource(SRC_GVAR, 2).toString(&model));
      QCOMPARE(adjust.enabledToString(), QString("DISABLED"));
    }

    void paramTexts_data()
    {
      QTest::addColumn<int>("code");
      QTest::addColumn<int>("param");
      QTest::addColumn<QString>("text");
      QTest::newRow("override") << (int)FN_OVERRIDE_CH1 << -35 << "-35";
      // Log intervals are stored in tenths of a second: 5 gives 0.5s, while 10 gives 1s without a
      // decimal.
      QTest::newRow("sd logs half") << (int)FN_SD_LOGS << 5 << "0.5s";
      QTest::newRow("sd logs one") << (int)FN_SD_LOGS << 10 << "1s";
      QTest::newRow("sd logs zero") << (int)FN_SD_LOGS << 0 << "0s";
      QTest::newRow("sound first") << (int)FN_PLAY_SOUND << 0 << "Beep 1";
      QTest::newRow("sound last") << (int)FN_PLAY_SOUND << 15 << "AlmClk";
      QTest::newRow("sound past") << (int)FN_PLAY_SOUND << 16 << inconsistent();
      QTest::newRow("sound negative") << (int)FN_PLAY_SOUND << -1 << inconsistent();
      QTest::newRow("haptic") << (int)FN_HAPTIC << 3 << "3";
      QTest::newRow("haptic past") << (int)FN_HAPTIC << 4 << inconsistent();
      QTest::newRow("reset timer 3") << (int)FN_RESET << 2 << "Timer3";
      QTest::newRow("reset telemetry") << (int)FN_RESET << 4 << "Telemetry";
      // Numbers from 5 up stand for sensors on this radio. The model in paramTexts is new and has
      // no labelled sensor, so 5 has no target.
      QTest::newRow("reset undefined sensor") << (int)FN_RESET << 5 << inconsistent();
      QTest::newRow("set timer") << (int)FN_SET_TIMER1 << 30 << "";
      QTest::newRow("vario") << (int)FN_VARIO << 3 << "";
    }

    void paramTexts()
    {
      QFETCH(int, code);
      QFETCH(int, param);
      QFETCH(QString, text);
      ModelData model;
      CustomFunctionData function((AssignFunc)code);
      function.param = param;
      QCOMPARE(function.paramToString(&model), text);
    }

    void playTrackParam()
    {
      CustomFunctionData function(FN_PLAY_TRACK);
      function.param = 12;
      // All ten characters must come back and nothing after them, so the reader has to stop by
      // length. On the 9X the same record shows its number, 12, instead of the file name.
      memcpy(function.fileName, "0123456789", 10);  // no terminating NUL
      QCOMPARE(function.paramToString(nullptr), QString("0123456789"));
      useFirmware("kelvra-9x");
      QCOMPARE(function.paramToString(nullptr), QString("12"));
    }

    void sourceParams()
    {
      ModelData model;
      CustomFunctionData function(FN_PLAY_VALUE);
      const RawSource source(SRC_ANALOG, 2);
      // param holds a packed source here, but a plain number in value mode; function and
      // adjustMode decide how it is read, so they must change together with it.
      function.param = source.toValue();
      QCOMPARE(function.paramToString(&model), source.toString(&model));
      function.function = FN_ADJUST_GV1;
      function.adjustMode = ADJUST_MODE_SOURCE;
      QCOMPARE(function.paramToString(&model), source.toString());
      function.adjustMode = ADJUST_MODE_VALUE;
      function.param = -7;
      QCOMPARE(function.paramToString(&model), QString("Value -7"));
      // No adjust mode has this value; the text is then empty, not the inconsistent-parameter
      // message.
      function.adjustMode = 9;
      QCOMPARE(function.paramToString(&model), QString());
    }

    void incrementParam_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QString>("text");
      QTest::newRow("ARM") << "kelvra-x9d" << "Increment: 0.5%";
      QTest::newRow("9X") << "kelvra-9x" << "Increment: 5";
    }

    void incrementParam()
    {
      QFETCH(QString, firmware);
      QFETCH(QString, text);
      useFirmware(firmware);
      ModelData model;
      // The ARM radio applies the variable's precision and unit, so 5 with one decimal becomes
      // 0.5%. The 9X ignores both and shows the stored 5.
      model.gvars[0].prec = 1;
      model.gvars[0].unit = 1;
      CustomFunctionData function(FN_ADJUST_GV1);
      function.adjustMode = ADJUST_MODE_INCREMENT;
      function.param = 5;
      QCOMPARE(function.paramToString(&model), text);
    }

    void repeatTexts_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("repeat");
      QTest::addColumn<QString>("text");
      QTest::newRow("X9D") << "kelvra-x9d" << 3 << "repeat(3s)";
      // The 9X counts repeats in steps of ten seconds, so a stored 3 means 30s there and 3s on the
      // X9D. -1 means once on both.
      QTest::newRow("9X") << "kelvra-9x" << 3 << "repeat(30s)";
      QTest::newRow("once X9D") << "kelvra-x9d" << -1 << "played once, not during startup";
      QTest::newRow("once 9X") << "kelvra-9x" << -1 << "played once, not during startup";
      QTest::newRow("none") << "kelvra-x9d" << 0 << "";
    }

    void repeatTexts()
    {
      QFETCH(QString, firmware);
      QFETCH(int, repeat);
      QFETCH(QString, text);
      useFirmware(firmware);
      CustomFunctionData function(FN_PLAY_SOUND);
      function.repeat = repeat;
      QCOMPARE(function.repeatToString(), text);
    }

    void resetTargets_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QStringList>("names");
      QTest::newRow("X9D") << "kelvra-x9d" << QStringList{"Timer1", "Timer2", "Timer3", "Flight", "Telemetry"};
      // Without a third timer the later targets move up: number 3 is Flight on the X9D but
      // Telemetry on the 9X.
      QTest::newRow("9X") << "kelvra-9x" << QStringList{"Timer1", "Timer2", "Flight", "Telemetry"};
      QTest::newRow("Torvek9x") << "kelvra-torvek9x" << QStringList{"Timer1", "Timer2", "Flight", "Telemetry", "REa", "REb"};
      QTest::newRow("Sky9x") << "kelvra-sky9x"
                             << QStringList{"Timer1", "Timer2", "Timer3", "Flight", "Telemetry", "Rotary Encoder"};
    }

    void resetTargets()
    {
      QFETCH(QString, firmware);
      QFETCH(QStringList, names);
      useFirmware(firmware);
      const QVector<CustomFunctionData::ResetParam> targets = CustomFunctionData::resetParams(nullptr);
      QCOMPARE(targets.size(), names.size());
      for (int i = 0; i < targets.size(); i++) {
        QCOMPARE(targets[i].name, names[i]);
        QCOMPARE(targets[i].number, i);
      }
    }

    void resetTargetsWithSensors()
    {
      ModelData model;
      strcpy(model.sensors[2].label, "Alt");
      const QVector<CustomFunctionData::ResetParam> targets = CustomFunctionData::resetParams(&model);
      QCOMPARE(targets.size(), 6);
      // A sensor's number is the count of fixed targets plus its index, 5 + 2 = 7. Unlabelled
      // sensors are left out of the list but keep their numbers, so 6 below is inconsistent.
      QCOMPARE(targets[5].number, 7);
      QCOMPARE(targets[5].name, RawSource(SRC_TELEMETRY, 6).toString(&model));

      CustomFunctionData function(FN_RESET);
      function.param = 7;
      QCOMPARE(function.paramToString(&model), targets[5].name);
      function.param = 6;
      QCOMPARE(function.paramToString(&model), inconsistent());
    }

    void populateResetCombo_data()
    {
      QTest::addColumn<unsigned>("value");
      QTest::addColumn<int>("current");
      // The u suffix matters: QFETCH needs the type the column was declared with.
      QTest::newRow("fixed target") << 3u << 3;  // the value is taken as an item index
      QTest::newRow("sensor") << 7u << 6;
      // Item index 6 exists, but no item carries the number 6, so nothing is selected.
      QTest::newRow("undefined sensor") << 6u << -1;
      QTest::newRow("nothing") << 9u << -1;
    }

    void populateResetCombo()
    {
      QFETCH(unsigned, value);
      QFETCH(int, current);
      ModelData model;
      strcpy(model.sensors[2].label, "Alt");
      FakeCombo combo;
      combo.addItem("kept", -1);  // the combo is not cleared first
      CustomFunctionData::populateResetParams(&model, &combo, value);
      // The kept item, five fixed targets and one labelled sensor.
      QCOMPARE(combo.count(), 7);
      QCOMPARE(combo.texts[1], QString("Timer1"));
      QCOMPARE(combo.data[6], 7);
      QCOMPARE(combo.current, current);
    }

    void playSoundAndHapticLists()
    {
      QStringList sounds;
      CustomFunctionData::populatePlaySoundParams(sounds);
      // Matches the range in paramTexts, where 15 is the last valid sound and 16 is inconsistent.
      QCOMPARE(sounds.size(), 16);
      QCOMPARE(sounds.first(), QString("Beep 1"));
      QCOMPARE(sounds.last(), QString("AlmClk"));
      QStringList haptics;
      CustomFunctionData::populateHapticParams(haptics);
      // The extra parentheses are needed because the preprocessor would split the macro's argument
      // at the commas inside the braces.
      QCOMPARE(haptics, (QStringList{"0", "1", "2", "3"}));
    }
};

// Starts a core application without a GUI, so no widget can be created here.
QTEST_GUILESS_MAIN(TestCustomFunctionData)
#include "tst_customfunctiondata.moc"
