/*
 * Exercises ModelData from construction to lookup: the defaults it starts with, the shifting and
 * listing of input and mix lines, and the resolving of trims, global variable links and switches.
 * Each test builds its own model, so the state they share is the current firmware. That has to be
 * chosen before a model is constructed, since the defaults depend on it. Many rows pass indexes or
 * stored codes beyond the arrays and expect a neutral result or an untouched model.
 */
#include "recordfixture.h"

#include "generalsettings.h"
#include "modeldata.h"

#include <climits>

class TestModelData : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { registerFirmwaresOnce(); }
    // Qt Test calls this before every test function and every data row, so a firmware picked
    // inside one test does not carry over to the next.
    void init() { useFirmware("kelvra-x9d+"); }

    void clearDefaultsByBoard_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("internalProtocol");
      QTest::addColumn<int>("externalProtocol");
      QTest::addColumn<unsigned>("screenType");
      QTest::newRow("X9D+") << "kelvra-x9d+" << (int)PROTO_XJT_D16 << (int)PROTO_OFF << (unsigned)SCREEN_TYPE_NONE;
      QTest::newRow("X12S") << "kelvra-x12s" << (int)PROTO_XJT_D16 << (int)PROTO_OFF << (unsigned)SCREEN_TYPE_NONE;
      QTest::newRow("Sky9x") << "kelvra-sky9x" << (int)PROTO_PPM << (int)PROTO_PPM << (unsigned)SCREEN_TYPE_NONE;
      QTest::newRow("9X") << "kelvra-9x" << (int)PROTO_PPM << (int)PROTO_OFF << (unsigned)SCREEN_TYPE_NUMBERS;
    }

    void clearDefaultsByBoard()
    {
      QFETCH(QString, firmware);
      QFETCH(int, internalProtocol);
      QFETCH(int, externalProtocol);
      QFETCH(unsigned, screenType);
      // Must come before the declaration of model, whose constructor already fills in the
      // protocols and screen type of the current board.
      useFirmware(firmware);
      ModelData model;
      QVERIFY(model.isEmpty());
      QCOMPARE(model.modelIndex, -1);
      QCOMPARE(model.modules[0].protocol, internalProtocol);
      QCOMPARE(model.modules[1].protocol, externalProtocol);
      QCOMPARE(model.modules[2].protocol, (int)PROTO_OFF);
      for (int i = 0; i < 2; i++) {
        QCOMPARE(model.modules[i].channelsCount, 8);
        QCOMPARE(model.modules[i].channelsStart, 0u);
      }
      for (const ModuleData & module : model.modules)
        QCOMPARE(module.ppmDelay, 300);
      for (const FrSkyScreenData & screen : model.telemetry.screens)
        QCOMPARE(screen.type, screenType);
    }

    void clearDefaults()
    {
      ModelData model;
      QCOMPARE(model.flightModes[0].gvars[0], 0);
      // A stored 1025 is a link to flight mode 0. In a fresh model mode 0 holds the plain value 0
      // and mode 8 follows it.
      QCOMPARE(model.flightModes[8].gvars[8], 1025);
      QCOMPARE(model.outputs[31].min, -1000);
      QCOMPARE(model.outputs[31].max, 1000);
      QCOMPARE(model.curves[0].count, 5);
      QCOMPARE(model.timers[2].mode, RawSwitch(SW_TIMER_MODE, TIMER_MODE_OFF));
      QCOMPARE(model.telemetry.blades, 2);
      QCOMPARE(model.telemetry.varioSource, 2u);
      QCOMPARE(model.rssiAlarms.levels[0], (unsigned)ALARM_LEVEL_ORANGE);
      QCOMPARE(model.rssiAlarms.levels[1], (unsigned)ALARM_LEVEL_RED);
      QCOMPARE(model.rssiAlarms.lowThreshold, 45);
      QCOMPARE(model.rssiAlarms.criticalThreshold, 42);
      QVERIFY(!model.rssiAlarms.disabled);
      QVERIFY(model.specialFunctions[63].isEmpty());

      const char * layout = model.customScreenData[0];
      QCOMPARE(QByteArray(layout), QByteArray("Layout2P1"));
      // "Layout2P1" takes nine bytes and its terminator the tenth, so the second string starts at
      // offset 10.
      QCOMPARE(QByteArray(layout + 10), QByteArray("ModelBmp"));
      for (int i = 0; i < PL_CUSTOM_SCREEN_SIZE; i++) {
        // From byte 20 on, just these four bytes, eight apart, are 1. The bytes before 20 belong
        // to the two strings compared above.
        const bool one = (i == 530 || i == 538 || i == 546 || i == 554);
        if (i < 20)
          continue;
        QCOMPARE((int)layout[i], one ? 1 : 0);
      }
      // The explicit length makes the comparison cover the whole block; without it QByteArray
      // would stop at the first zero byte.
      for (int block = 1; block < PL_MAX_CUSTOM_SCREENS; block++)
        QCOMPARE(QByteArray(model.customScreenData[block], PL_CUSTOM_SCREEN_SIZE), QByteArray(PL_CUSTOM_SCREEN_SIZE, '\0'));
    }

    void copyIsWhole()
    {
      ModelData model;
      model.setDefaultValues(2, GeneralSettings());
      model.mixLines[40].weight = -33;
      strcpy(model.sensors[5].label, "Alt");
      ModelData copy(model);
      // memcmp also looks at padding between members, which a member-by-member copy need not
      // preserve. Both the copy constructor and the assignment therefore have to reproduce the
      // object byte for byte.
      QCOMPARE(memcmp(&copy, &model, sizeof(ModelData)), 0);
      ModelData assigned;
      assigned = model;
      QCOMPARE(memcmp(&assigned, &model, sizeof(ModelData)), 0);
    }

    void setDefaultValuesArm()
    {
      GeneralSettings settings;
      settings.templateSetup = 0;  // R E T A
      ModelData model;
      // The model index counts from 0 while the name and the receiver numbers count from 1, so
      // index 9 gives MODEL10 and receiver 10.
      model.setDefaultValues(9, settings);
      QVERIFY(!model.isEmpty());
      QCOMPARE(QByteArray(model.name), QByteArray("MODEL10"));
      QCOMPARE(model.modules[0].receiverNumber, 10u);
      QCOMPARE(model.modules[1].receiverNumber, 10u);
      for (int i = 0; i < 4; i++) {
        // Each stick passes through two stages: input line i reads analog i, and mix line i reads
        // input i and drives channel i + 1. Destinations count from 1, and 0 is what an unused mix
        // line holds.
        const ExpoData & line = model.inputLines[i];
        QCOMPARE(line.chn, (unsigned)i);
        QCOMPARE(line.mode, 3u);
        QCOMPARE(line.weight, 100);
        QCOMPARE(line.srcRaw, RawSource(SRC_ANALOG, i));
        const MixData & mix = model.mixLines[i];
        QCOMPARE(mix.destCh, (unsigned)i + 1);
        QCOMPARE(mix.weight, 100);
        QCOMPARE(mix.srcRaw, RawSource(SRC_INPUT, i));
        // The input is named after the first four characters of its source's text, so the expected
        // name is built from the same text.
        const QString expectedName = RawSource(SRC_ANALOG, i).toString(&model).left(4);
        QCOMPARE(QString::fromLatin1(model.inputNames[i]), expectedName);
      }
      // The first line after the four sticks must still be unused in both lists.
      QCOMPARE(model.inputLines[4].mode, 0u);
      QCOMPARE(model.mixLines[4].destCh, 0u);
    }

    void setDefaultValuesFollowChannelOrder()
    {
      GeneralSettings settings;
      settings.templateSetup = 23;  // A T E R
      ModelData model;
      model.setDefaultValues(0, settings);
      QCOMPARE(QByteArray(model.name), QByteArray("MODEL01"));
      // With the order R E T A the sources are analogs 0, 1, 2 and 3. In the order A T E R the
      // first input therefore reads analog 3 and the last reads analog 0.
      QCOMPARE(model.inputLines[0].srcRaw, RawSource(SRC_ANALOG, 3));
      QCOMPARE(model.inputLines[3].srcRaw, RawSource(SRC_ANALOG, 0));
    }

    void setDefaultValuesAvr()
    {
      useFirmware("kelvra-9x");
      GeneralSettings settings;
      ModelData model;
      model.setDefaultValues(0, settings);
      // On this board no input lines are created, and the mixes below read the analogs directly
      // instead of going through inputs.
      for (const ExpoData & line : model.inputLines)
        QCOMPARE(line.mode, 0u);
      for (int i = 0; i < 4; i++) {
        QCOMPARE(model.mixLines[i].destCh, (unsigned)i + 1);
        QCOMPARE(model.mixLines[i].srcRaw, RawSource(SRC_ANALOG, i));
      }
    }

    void insertAndRemoveInputs()
    {
      ModelData model;
      // Every line is in use and its weight records its original index, so any shift shows up in
      // the weights.
      for (int i = 0; i < PL_MAX_EXPOS; i++) {
        model.inputLines[i].mode = 3;
        model.inputLines[i].chn = i % 8;
        model.inputLines[i].weight = i;
      }
      ExpoData * line = model.insertInput(10);
      QCOMPARE(line, &model.inputLines[10]);
      QCOMPARE(line->mode, 0u);
      QCOMPARE(model.inputLines[11].weight, 10);
      QCOMPARE(model.inputLines[63].weight, 62);  // the old line 63 is lost
      // Index 64 is one past the last line; it and a negative index are refused with a null
      // pointer.
      QVERIFY(model.insertInput(64) == nullptr);
      QVERIFY(model.insertInput(-1) == nullptr);

      // Removal moves the later lines back down, so weights 10 to 62 return to their own indexes.
      // The last line becomes empty because its old content was pushed out by the insertion.
      model.removeInput(10);
      QCOMPARE(model.inputLines[10].weight, 10);
      QCOMPARE(model.inputLines[62].weight, 62);
      QCOMPARE(model.inputLines[63].mode, 0u);
    }

    void removeInputClearsNameOfLastLine()
    {
      ModelData model;
      model.inputLines[0].mode = 3;
      model.inputLines[0].chn = 2;
      model.inputLines[1].mode = 3;
      model.inputLines[1].chn = 2;
      strcpy(model.inputNames[2], "Thr");
      model.removeInput(0, true);
      QCOMPARE(QByteArray(model.inputNames[2]), QByteArray("Thr"));
      // This was the last line of input 2, but with the flag false the name stays.
      model.removeInput(0, false);
      QCOMPARE(QByteArray(model.inputNames[2]), QByteArray("Thr"));
      model.inputLines[0].mode = 3;
      model.inputLines[0].chn = 2;
      // Here both conditions hold: the flag is true and no other line uses input 2, so the name is
      // cleared.
      model.removeInput(0, true);
      QCOMPARE(QByteArray(model.inputNames[2]), QByteArray());
    }

    void removeInputWithOutOfRangeInput()
    {
      ModelData model;
      model.inputLines[0].mode = 3;
      model.inputLines[0].chn = 5000;  // from a damaged file
      // The channel also selects the name to clear, and 5000 lies far outside inputNames. The line
      // must go without that index being used.
      model.removeInput(0, true);
      QCOMPARE(model.inputLines[0].mode, 0u);
    }

    void lineLists()
    {
      ModelData model;
      model.mixLines[3].destCh = 2;
      model.mixLines[7].destCh = 2;
      model.mixLines[9].destCh = 1;
      // The argument counts channels from 0 while destCh counts from 1, so mixes(1) finds the
      // lines with destCh 2. The result keeps line order and points into the model itself, so the
      // pointers are valid no longer than the model.
      const QVector<const MixData *> mixes = model.mixes(1);
      QCOMPARE(mixes.size(), 2);
      QCOMPARE(mixes[0], &model.mixLines[3]);
      QCOMPARE(mixes[1], &model.mixLines[7]);
      QVERIFY(model.hasMixes(0));
      QVERIFY(!model.hasMixes(5));

      model.inputLines[0].mode = 3;
      model.inputLines[0].chn = 1;
      model.inputLines[2].mode = 1;  // after an unused line
      model.inputLines[2].chn = 4;
      model.inputLines[5].mode = 0;
      model.inputLines[5].chn = 4;
      QCOMPARE(model.expos(4).size(), 1);
      QCOMPARE(model.expos(4)[0], &model.inputLines[2]);
      QVERIFY(model.hasExpos(1));
      QVERIFY(model.isInputValid(1));
      QVERIFY(!model.isInputValid(4));  // the scan stops at the unused line 1
    }

    void trimValues()
    {
      ModelData model;
      model.flightModes[0].trim[0] = 50;
      // Trim mode 1 adds the mode's own trim to that of the referenced mode: 50 + 20 = 70.
      model.flightModes[1].trimMode[0] = 1;
      model.flightModes[1].trimRef[0] = 0;
      model.flightModes[1].trim[0] = 20;
      QCOMPARE(model.getTrimValue(1, 0), 70);
      // Setting a total stores the difference from the referenced trim. 600 - 50 = 550 exceeds the
      // limit of 500 for a stored trim.
      model.setTrimValue(1, 0, 600);
      QCOMPARE(model.flightModes[1].trim[0], 500);  // 550 clamped

      model.flightModes[2].trimMode[0] = 0;  // uses mode 0's trim as it is
      model.flightModes[2].trimRef[0] = 0;
      model.flightModes[2].trim[0] = 33;
      QCOMPARE(model.getTrimValue(2, 0), 50);
      // A mode that borrows a trim writes through to its owner: flight mode 0 receives the 80, and
      // the unused 33 in mode 2 stays.
      model.setTrimValue(2, 0, 80);
      QCOMPARE(model.flightModes[0].trim[0], 80);
      QCOMPARE(model.flightModes[2].trim[0], 33);

      model.flightModes[3].trimMode[0] = -1;  // no trim
      model.flightModes[3].trimRef[0] = 0;
      model.flightModes[3].trim[0] = 12;
      QCOMPARE(model.getTrimValue(3, 0), 0);
      // With no trim in use, a write is dropped instead of landing in the stored 12.
      model.setTrimValue(3, 0, 99);
      QCOMPARE(model.flightModes[3].trim[0], 12);

      model.flightModes[4].trimRef[0] = 4;  // own trim
      model.flightModes[4].trim[0] = -7;
      QCOMPARE(model.getTrimValue(4, 0), -7);
    }

    void trimReferenceOutOfRange_data()
    {
      QTest::addColumn<int>("ref");
      // Flight modes run from 0 to 8, so 9 is the first index without one.
      QTest::newRow("past the modes") << 9;
      QTest::newRow("far past") << 100000;
      QTest::newRow("negative") << -3;
    }

    void trimReferenceOutOfRange()
    {
      QFETCH(int, ref);
      ModelData model;
      model.flightModes[1].trimMode[0] = 1;
      model.flightModes[1].trimRef[0] = ref;
      model.flightModes[1].trim[0] = 20;
      // A reference to no existing mode makes the whole trim read as 0, without adding the mode's
      // own 20.
      QCOMPARE(model.getTrimValue(1, 0), 0);
      model.setTrimValue(1, 0, 40);
      QCOMPARE(model.flightModes[1].trim[0], 20);
      // The same reference is tried again in borrowing mode, where a write would otherwise go to
      // the referenced mode.
      model.flightModes[1].trimMode[0] = 0;
      model.setTrimValue(1, 0, 40);
      QCOMPARE(model.flightModes[1].trim[0], 20);
    }

    void gvarLinks()
    {
      ModelData model;
      model.flightModes[0].gvars[1] = 40;
      // Mode 2: 1025 is mode 0, 1026 mode 1, 1027 mode 3.
      model.flightModes[2].gvars[1] = 1027;
      // This makes a chain: mode 2 links to mode 3, which links to mode 0, where the plain 40 is
      // found.
      model.flightModes[3].gvars[1] = 1025;
      QVERIFY(model.isGVarLinked(2, 1));
      QVERIFY(!model.isGVarLinked(0, 1));
      QCOMPARE(model.getGVarFieldValue(2, 1), 40);
      // One decimal place divides the stored number by ten, so 40 reads as 4.0.
      model.gvars[1].prec = 1;
      QCOMPARE(model.getGVarFieldValuePrec(2, 1), 4.0f);
    }

    void gvarLinkLoopStops()
    {
      ModelData model;
      model.flightModes[1].gvars[0] = 1026;  // mode 2
      model.flightModes[2].gvars[0] = 1026;  // mode 1
      // The two modes point at each other, so following the links has to be bounded. The lookup
      // ends with a link code, which is above 1024, rather than a plain value.
      QVERIFY(model.getGVarFieldValue(1, 0) > 1024);
    }

    void gvarLinkOutOfRange_data()
    {
      QTest::addColumn<int>("stored");
      // Mode 8 can link to the eight modes before it with 1025 to 1032, so 1033 is the first code
      // that leads nowhere.
      QTest::newRow("mode past the last") << 1025 + 8;
      QTest::newRow("far past") << 2000000;
    }

    void gvarLinkOutOfRange()
    {
      QFETCH(int, stored);
      ModelData model;
      model.flightModes[8].gvars[0] = stored;
      // A link that leads nowhere comes back as stored, whereas a variable or mode index out of
      // range gives 0.
      QCOMPARE(model.getGVarFieldValue(8, 0), stored);
      QCOMPARE(model.getGVarFieldValue(8, 9), 0);
      QCOMPARE(model.getGVarFieldValue(9, 0), 0);
      QVERIFY(!model.isGVarLinked(8, -1));
    }

    void removeGlobalVar_data()
    {
      QTest::addColumn<int>("value");
      QTest::addColumn<int>("expected");
      QTest::newRow("plain") << 55 << 55;
      QTest::newRow("largest plain") << 10000 << 10000;
      QTest::newRow("smallest plain") << -10000 << -10000;
      // A field refers to a variable by 10000 plus its number counted from 1, so 10001 reads
      // gvars[0], here 11. A negative code gives the negated value.
      QTest::newRow("GV1") << 10001 << 11;
      QTest::newRow("-GV1") << -10001 << -11;
      QTest::newRow("GV9") << 10009 << 99;
      QTest::newRow("-GV9") << -10009 << -99;
      QTest::newRow("past GV9") << 10010 << 10010;
      QTest::newRow("old coding is a plain number") << 126 << 126;
      // INT_MIN has no positive counterpart in an int, so taking its absolute value would
      // overflow. It has to pass through unchanged.
      QTest::newRow("most negative int") << INT_MIN << INT_MIN;
      QTest::newRow("largest int") << INT_MAX << INT_MAX;
    }

    void removeGlobalVar()
    {
      QFETCH(int, value);
      QFETCH(int, expected);
      ModelData model;
      model.flightModes[0].gvars[0] = 11;
      model.flightModes[0].gvars[8] = 99;
      // The field is replaced in place, so a variable is passed rather than the constant.
      int field = value;
      model.removeGlobalVar(field);
      QCOMPARE(field, expected);
    }

    void removeGlobalVars()
    {
      ModelData model;
      model.flightModes[0].gvars[2] = 30;
      model.mixLines[5].weight = 10003;
      model.mixLines[5].sOffset = -10003;
      model.mixLines[5].curve = CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 10003);
      // The last input line is used so that a loop ending early would be noticed.
      model.inputLines[63].weight = -10003;
      model.inputLines[63].curve = CurveReference(CurveReference::CURVE_REFTYPE_EXPO, 10003);
      model.inputLines[63].offset = 10003;  // input offsets are left alone

      // The result is a separate model with the references replaced: 10003 becomes the 30 held by
      // GV3, and -10003 becomes -30.
      const ModelData plain = model.removeGlobalVars();
      QCOMPARE(plain.mixLines[5].weight, 30);
      QCOMPARE(plain.mixLines[5].sOffset, -30);
      QCOMPARE(plain.mixLines[5].curve.value, 30);
      QCOMPARE(plain.inputLines[63].weight, -30);
      QCOMPARE(plain.inputLines[63].curve.value, 30);
      QCOMPARE(plain.inputLines[63].offset, 10003);
      QCOMPARE(model.mixLines[5].weight, 10003);  // the model itself is unchanged
    }

    void channelsMax_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<bool>("extended");
      QTest::addColumn<bool>("force");
      QTest::addColumn<int>("expected");
      // Either the model's own setting or the force argument unlocks the extended range. How far
      // it goes depends on the board, 150 or 125, and without either the limit is 100.
      QTest::newRow("X7 extended") << "kelvra-x7" << true << false << 150;
      QTest::newRow("X12S forced") << "kelvra-x12s" << false << true << 150;
      QTest::newRow("9X extended") << "kelvra-9x" << true << false << 125;
      QTest::newRow("Sky9x forced") << "kelvra-sky9x" << false << true << 125;
      QTest::newRow("X7 normal") << "kelvra-x7" << false << false << 100;
    }

    void channelsMax()
    {
      QFETCH(QString, firmware);
      QFETCH(bool, extended);
      QFETCH(bool, force);
      QFETCH(int, expected);
      useFirmware(firmware);
      ModelData model;
      model.extendedLimits = extended;
      QCOMPARE(model.getChannelsMax(force), expected);
    }

    void switchAvailability_data()
    {
      QTest::addColumn<int>("type");
      QTest::addColumn<int>("index");
      QTest::addColumn<bool>("expected");
      QTest::newRow("defined logical switch") << (int)SW_LOGICAL << 3 << true;
      // Indexes count from 1 and the sign only inverts, so 3 and -3 both look at
      // logicalSwitches[2].
      QTest::newRow("inverted logical switch") << (int)SW_LOGICAL << -3 << true;
      QTest::newRow("empty logical switch") << (int)SW_LOGICAL << 4 << false;
      QTest::newRow("logical switch out of range") << (int)SW_LOGICAL << 200 << false;
      // The first flight mode is available without a switch, while the later ones need one: 3
      // finds the switch set on flightModes[2], and 4 finds none.
      QTest::newRow("default flight mode") << (int)SW_FLIGHT_MODE << 1 << true;
      QTest::newRow("flight mode with switch") << (int)SW_FLIGHT_MODE << 3 << true;
      QTest::newRow("flight mode without switch") << (int)SW_FLIGHT_MODE << 4 << false;
      QTest::newRow("flight mode out of range") << (int)SW_FLIGHT_MODE << 10 << false;
      QTest::newRow("defined sensor") << (int)SW_SENSOR << 2 << true;
      QTest::newRow("undefined sensor") << (int)SW_SENSOR << 1 << false;
      QTest::newRow("sensor out of range") << (int)SW_SENSOR << 33 << false;
      QTest::newRow("physical") << (int)SW_PHYSICAL << 5 << true;
      // Dropping the sign of INT_MIN would overflow, so such an index must be rejected before it
      // reaches an array.
      QTest::newRow("logical switch most negative int") << (int)SW_LOGICAL << INT_MIN << false;
      QTest::newRow("sensor most negative int") << (int)SW_SENSOR << INT_MIN << false;
    }

    void switchAvailability()
    {
      QFETCH(int, type);
      QFETCH(int, index);
      QFETCH(bool, expected);
      ModelData model;
      model.logicalSwitches[2].func = LSW_FUNC_AND;
      model.flightModes[2].swtch = RawSwitch(SW_PHYSICAL, 1);
      // A sensor counts as defined here through its label, and sensors[1] is the one with index 2.
      strcpy(model.sensors[1].label, "RSSI");
      QCOMPARE(model.isAvailable(RawSwitch((RawSwitchType)type, index)), expected);
    }
};

// These tests need no window system, so a core application is enough. The class is declared in
// this source file, which is why its moc output is included after it.
QTEST_GUILESS_MAIN(TestModelData)
#include "tst_modeldata.moc"
