/*
 * Checks what a newly constructed GeneralSettings takes from the selected firmware's board and
 * from the session profile, and how it then answers questions about sticks, switches, pots and
 * sliders. QtTest calls init() before each test function and again for each data row, which
 * selects the X9D+ and blanks the profile. A test then changes the firmware or the profile and
 * constructs GeneralSettings only afterwards, because the expected values depend on both at that
 * moment. The profile lives in the global g, so whatever a test writes there stays until the next
 * init().
 */
#include "recordfixture.h"

#include "generalsettings.h"

#include <climits>

namespace {

// Returns a reference into g, so the setters called on it change the shared profile and not a
// copy.
Profile & sessionProfile()
{
  return g.profile[g.sessionId()];
}

// Resets the profile fields that the tests below write. A test that starts writing another field
// needs it added here, or its value carries over into the tests that run after it.
void clearCapturedProfile()
{
  Profile & profile = sessionProfile();
  profile.stickPotCalib(QString());
  profile.trainerCalib(QString());
  profile.display(QString());
  profile.beeper(QString());
  profile.haptic(QString());
  profile.speaker(QString());
  profile.countryCode(QString());
  profile.vBatWarn(0);
  profile.gsStickMode(0);
  profile.ppmMultiplier(0);
  profile.txCurrentCalibration(0);
  profile.txVoltageCalibration(0);
  profile.channelOrder(0);
  profile.defaultMode(1);
}

// One calibration group set of 12 hex digits per analog input.
QString calibText(int inputs, const QString & group)
{
  QString text;
  for (int i = 0; i < inputs; i++)
    text += group;
  return text;
}

}  // namespace

// QtTest finds the private slots by name and pairs a function with the one of the same name plus
// "_data", so the two must be renamed together.
class TestGeneralSettings : public QObject
{
    Q_OBJECT

  private slots:
    // Runs once, ahead of the first init(), so the firmwares are registered before useFirmware()
    // asks for one.
    void initTestCase() { registerFirmwaresOnce(); }

    void init()
    {
      useFirmware("kelvra-x9d+");
      clearCapturedProfile();
    }

    // The values of a row must follow the order and the exact types of the columns: 87u fits an
    // unsigned column, while a plain 87 would make QtTest stop with a type mismatch.
    void boardDefaults_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<unsigned>("vBatWarn");
      QTest::addColumn<int>("vBatMin");
      QTest::addColumn<int>("vBatMax");
      QTest::addColumn<unsigned>("backlightOffBright");
      QTest::addColumn<int>("speakerVolume");
      QTest::addColumn<QString>("bluetoothName");
      QTest::newRow("X9E") << "kelvra-x9e" << 87u << -5 << -5 << 0u << 12 << "Taranis";
      QTest::newRow("X12S") << "kelvra-x12s" << 87u << -5 << -5 << 20u << 12 << "Horus";
      QTest::newRow("X-Lite") << "kelvra-xlite" << 66u << -23 << -37 << 0u << 12 << "Taranis";
      QTest::newRow("X10") << "kelvra-x10" << 66u << -23 << -37 << 20u << 12 << "Horus";
      QTest::newRow("X7") << "kelvra-x7" << 65u << -30 << -40 << 0u << 12 << "Taranis";
      QTest::newRow("X9D+") << "kelvra-x9d+" << 65u << -30 << -40 << 0u << 12 << "";
      QTest::newRow("Sky9x") << "kelvra-sky9x" << 90u << 0 << 0 << 0u << 12 << "";
      QTest::newRow("9X") << "kelvra-9x" << 90u << 0 << 0 << 0u << 0 << "";
    }

    void boardDefaults()
    {
      QFETCH(QString, firmware);
      QFETCH(unsigned, vBatWarn);
      QFETCH(int, vBatMin);
      QFETCH(int, vBatMax);
      QFETCH(unsigned, backlightOffBright);
      QFETCH(int, speakerVolume);
      QFETCH(QString, bluetoothName);
      // Replaces the X9D+ chosen by init(); it has to come before the constructor below, which
      // takes the defaults of the current board.
      useFirmware(firmware);
      GeneralSettings settings;
      QCOMPARE(settings.vBatWarn, vBatWarn);
      QCOMPARE(settings.vBatMin, vBatMin);
      QCOMPARE(settings.vBatMax, vBatMax);
      QCOMPARE(settings.backlightOffBright, backlightOffBright);
      QCOMPARE(settings.speakerVolume, speakerVolume);
      QCOMPARE(QString(settings.bluetoothName), bluetoothName);
      // From here on the expected values are the same for every row, so they are literals instead
      // of columns. The array checks pick out single elements.
      QCOMPARE(settings.contrast, 25u);
      QCOMPARE(settings.backlightMode, 3);
      QCOMPARE(settings.calibMid[13], 512);
      QCOMPARE(settings.calibSpanNeg[0], 384);
      QCOMPARE(settings.calibSpanPos[7], 384);
      QCOMPARE(QByteArray(settings.themeName), QByteArray("default"));
      // The explicit length of 8 matters on both sides: without it QByteArray would end at the
      // first zero byte and the rest would go unchecked.
      QCOMPARE(QByteArray(settings.themeOptionValue[0], 8), QByteArray("\xff\xff\0\0\0\0\0\0", 8));
      QCOMPARE(QByteArray(settings.themeOptionValue[1], 8), QByteArray("\x03\xe1\0\0\0\0\0\0", 8));
      QCOMPARE(QByteArray(settings.themeOptionValue[2], 8), QByteArray(8, '\0'));
      QCOMPARE(settings.globalFunctions[0].trigger, RawSwitch());
    }

    // Each switches list ends in a 0, so the row also checks that the element after the last
    // configured switch is left at 0.
    void controlTypes_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QList<int>>("pots");
      QTest::addColumn<QList<int>>("sliders");
      QTest::addColumn<QList<int>>("switches");
      using B = Board::PotType;
      QTest::newRow("X12S") << "kelvra-x12s"
                            << QList<int>{B::POT_CONFIG_DETENT, B::POT_CONFIG_MULTIPOS, B::POT_CONFIG_DETENT, 0}
                            << QList<int>{1, 1, 1, 1} << QList<int>{3, 3, 3, 3, 3, 2, 3, 1, 0};
      QTest::newRow("X-Lite") << "kelvra-xlite" << QList<int>{B::POT_CONFIG_NO_DETENT, B::POT_CONFIG_NO_DETENT, 0, 0}
                              << QList<int>{0, 0, 0, 0} << QList<int>{3, 3, 2, 2, 0};
      QTest::newRow("X7") << "kelvra-x7" << QList<int>{B::POT_CONFIG_NO_DETENT, B::POT_CONFIG_DETENT, 0, 0}
                          << QList<int>{0, 0, 0, 0} << QList<int>{3, 3, 3, 3, 2, 1, 0};
      QTest::newRow("X9D+") << "kelvra-x9d+" << QList<int>{B::POT_CONFIG_DETENT, B::POT_CONFIG_DETENT, 0, 0}
                            << QList<int>{1, 1, 0, 0} << QList<int>{3, 3, 3, 3, 3, 2, 3, 1, 0};
      QTest::newRow("X9E") << "kelvra-x9e" << QList<int>{B::POT_CONFIG_DETENT, B::POT_CONFIG_DETENT, 0, 0}
                           << QList<int>{1, 1, 1, 1} << QList<int>{3, 3, 3, 3, 3, 2, 3, 1, 0};
      QTest::newRow("9X") << "kelvra-9x"
                          << QList<int>{B::POT_CONFIG_NO_DETENT, B::POT_CONFIG_NO_DETENT, B::POT_CONFIG_NO_DETENT, 0}
                          << QList<int>{0, 0, 0, 0} << QList<int>{3, 2, 2, 2, 2, 2, 1, 0};
    }

    void controlTypes()
    {
      QFETCH(QString, firmware);
      QFETCH(QList<int>, pots);
      QFETCH(QList<int>, sliders);
      QFETCH(QList<int>, switches);
      useFirmware(firmware);
      GeneralSettings settings;
      // The casts are needed because QCOMPARE wants one type on both sides, and potType holds an
      // enum and sliderType unsigned values. Only as many elements are checked as the row lists.
      for (int i = 0; i < pots.size(); i++)
        QCOMPARE((int)settings.potType[i], pots[i]);
      for (int i = 0; i < sliders.size(); i++)
        QCOMPARE((int)settings.sliderType[i], sliders[i]);
      for (int i = 0; i < switches.size(); i++)
        QCOMPARE((int)settings.switchType[i], switches[i]);
    }

    // Without calibration text, channel order and default mode are still taken over, but the radio
    // settings are not: stickMode becomes 2 from defaultMode, not 3 from gsStickMode, and the
    // warning level 77 is ignored.
    void profileWithoutCalibration()
    {
      Profile & profile = sessionProfile();
      profile.channelOrder(5);
      profile.defaultMode(2);
      profile.vBatWarn(77);
      profile.gsStickMode(3);
      GeneralSettings settings;
      QCOMPARE(settings.templateSetup, 5u);
      QCOMPARE(settings.stickMode, 2u);
      QCOMPARE(settings.vBatWarn, 65u);  // board default, the profile holds no radio settings
    }

    void profileCalibration()
    {
      // X9D+: 3 pots, so 7 analog groups.
      Profile & profile = sessionProfile();
      // Each group is three signed 16-bit numbers in hex: fe0c is 65036 - 65536 = -500 for the
      // middle, 01f4 is 500 for the negative span and 0190 is 400 for the positive span.
      profile.stickPotCalib(calibText(7, "fe0c01f40190"));
      // Four signed 16-bit numbers: 0001 is 1, fffe is -2, 0010 is 16 and 0020 is 32.
      profile.trainerCalib("0001fffe00100020");
      profile.txCurrentCalibration(200);   // -56 as a signed byte
      profile.txVoltageCalibration(-3);
      profile.vBatWarn(300);               // 44 as an unsigned byte
      profile.ppmMultiplier(2);
      profile.gsStickMode(258);            // 2 as an unsigned byte
      GeneralSettings settings;
      for (int i = 0; i < 7; i++) {
        QCOMPARE(settings.calibMid[i], -500);
        QCOMPARE(settings.calibSpanNeg[i], 500);
        QCOMPARE(settings.calibSpanPos[i], 400);
      }
      // The first element beyond the seven groups keeps the default.
      QCOMPARE(settings.calibMid[7], 512);
      QCOMPARE(settings.trainer.calib[0], 1);
      QCOMPARE(settings.trainer.calib[1], -2);
      QCOMPARE(settings.trainer.calib[2], 16);
      QCOMPARE(settings.trainer.calib[3], 32);
      QCOMPARE(settings.txCurrentCalibration, -56);
      QCOMPARE(settings.txVoltageCalibration, -3);
      QCOMPARE(settings.vBatWarn, 44u);
      QCOMPARE(settings.ppmMultiplier, 2);
      // init() left defaultMode at 1, so the 2 can only come from gsStickMode, which wins once the
      // calibration is complete.
      QCOMPARE(settings.stickMode, 2u);
    }

    void profileCalibrationGroupThatDoesNotParse()
    {
      Profile & profile = sessionProfile();
      // The text keeps its full length of 7 * 12 = 84 digits, so only the content of the first
      // number is wrong.
      profile.stickPotCalib("zzzz01f40190" + calibText(6, "fe0c01f40190"));
      profile.trainerCalib("0001fffe00100020");
      GeneralSettings settings;
      // A number that does not parse keeps its default, while the rest of its group and the later
      // groups are still loaded: the span is 500, not the default 384.
      QCOMPARE(settings.calibMid[0], 512);
      QCOMPARE(settings.calibSpanNeg[0], 500);
      QCOMPARE(settings.calibMid[1], -500);
    }

    // With 72 digits instead of 84 the calibration is refused as a whole, and the valid trainer
    // text and the warning level 80 go with it. Display, sound, haptic and country texts are
    // judged separately and still load.
    void profileCalibrationOneGroupShort()
    {
      Profile & profile = sessionProfile();
      profile.stickPotCalib(calibText(6, "fe0c01f40190"));
      profile.trainerCalib("0001fffe00100020");
      profile.vBatWarn(80);
      // Two hex digits per value: 01 turns optrexDisplay on, 1e is a contrast of 30 and 40 is a
      // backlight brightness of 64.
      profile.display("011e40");
      // The second byte is signed: fe gives a length of -2.
      profile.beeper("02fe");
      profile.haptic("010203");
      profile.speaker("030405");
      // Only the first two pairs are hex numbers, country 2 and imperial 1; the final "de" is
      // taken as the letters of the language.
      profile.countryCode("0201de");
      GeneralSettings settings;
      QCOMPARE(settings.calibMid[0], 512);
      QCOMPARE(settings.trainer.calib[0], 0);
      QCOMPARE(settings.vBatWarn, 65u);
      QVERIFY(settings.optrexDisplay);
      QCOMPARE(settings.contrast, 30u);
      QCOMPARE(settings.backlightBright, 64u);
      QCOMPARE(settings.beeperMode, 2);
      QCOMPARE(settings.beeperLength, -2);
      QCOMPARE(settings.hapticMode, 1);
      QCOMPARE(settings.hapticStrength, 2);
      QCOMPARE(settings.hapticLength, 3);
      QCOMPARE(settings.speakerMode, 3u);
      QCOMPARE(settings.speakerPitch, 4u);
      QCOMPARE(settings.speakerVolume, 5);
      QCOMPARE(settings.countryCode, 2u);
      QCOMPARE(settings.imperial, 1u);
      QCOMPARE(QByteArray(settings.ttsLanguage), QByteArray("de"));
    }

    // One missing digit in the display text holds back the whole group: beeper, haptic, speaker
    // and country texts are complete here, yet their settings keep the defaults, such as volume 12
    // instead of 5.
    void profileDisplayTooShort()
    {
      Profile & profile = sessionProfile();
      profile.stickPotCalib(calibText(7, "fe0c01f40190"));
      profile.trainerCalib("0001fffe00100020");
      profile.display("011e4");
      profile.beeper("02fe");
      profile.haptic("010203");
      profile.speaker("030405");
      profile.countryCode("0201de");
      GeneralSettings settings;
      QCOMPARE(settings.contrast, 25u);
      QCOMPARE(settings.backlightBright, 0u);
      QCOMPARE(settings.beeperMode, 0);
      QCOMPARE(settings.hapticMode, 0);
      QCOMPARE(settings.speakerVolume, 12);
      QCOMPARE(settings.countryCode, 0u);
    }

    // The position in a list is the channel and the value is its stick, with -1 for none. Four
    // sticks have 4 * 3 * 2 * 1 = 24 orders, so 23 is the last valid one. The value 4000000000
    // does not fit a signed int and would turn negative if it were converted to one.
    void defaultSticks_data()
    {
      QTest::addColumn<unsigned>("order");
      QTest::addColumn<QList<int>>("sticks");
      QTest::newRow("first order") << 0u << QList<int>{0, 1, 2, 3, -1};
      QTest::newRow("row 17") << 17u << QList<int>{2, 3, 1, 0, -1};
      QTest::newRow("last order") << 23u << QList<int>{3, 2, 1, 0, -1};
      QTest::newRow("order out of range") << 24u << QList<int>{-1, -1, -1, -1, -1};
      QTest::newRow("order far out of range") << 4000000000u << QList<int>{-1, -1, -1, -1, -1};
    }

    void defaultSticks()
    {
      QFETCH(unsigned, order);
      QFETCH(QList<int>, sticks);
      GeneralSettings settings;
      settings.templateSetup = order;
      for (int channel = 0; channel < sticks.size(); channel++) {
        QCOMPARE(settings.getDefaultStick(channel), sticks[channel]);
        const RawSource source = settings.getDefaultSource(channel);
        // A channel without a stick must give a default RawSource, not an analog source with index
        // -1.
        if (sticks[channel] < 0)
          QCOMPARE(source, RawSource());
        else
          QCOMPARE(source, RawSource(SRC_ANALOG, sticks[channel]));
      }
      // The reverse lookup must agree with the list: in row 17, {2, 3, 1, 0}, stick 0 sits at
      // channel 3. indexOf() gives -1 for a missing stick, which is also the expected answer for
      // an invalid order.
      for (int stick = 0; stick < 4; stick++) {
        const int channel = settings.getDefaultChannel(stick);
        QCOMPARE(channel, sticks.indexOf(stick));
      }
      QCOMPARE(settings.getDefaultChannel(4), -1);
    }

    // Values count three positions per switch, starting at 1: 1 to 3 belong to switchType[0], 4 to
    // 6 to switchType[1] and 7 to 9 to switchType[2]. A minus sign inverts the position, so -5 is
    // the inverted middle of the second switch. 97 is 3 * 32 + 1, the first position of index 32.
    void switchPositions_data()
    {
      QTest::addColumn<int>("value");
      QTest::addColumn<bool>("allowed");
      QTest::newRow("none") << 0 << true;
      QTest::newRow("two-position up") << 1 << true;
      QTest::newRow("two-position middle") << 2 << false;
      QTest::newRow("two-position down") << 3 << true;
      QTest::newRow("two-position inverted") << -2 << false;
      QTest::newRow("three-position middle") << 5 << true;
      QTest::newRow("three-position inverted") << -5 << true;
      QTest::newRow("unfitted switch") << 7 << false;
      QTest::newRow("past the last switch") << 97 << false;
      QTest::newRow("far past") << -3000 << false;
      // This value has no positive counterpart in an int, so negating it to find the switch would
      // overflow.
      QTest::newRow("most negative int") << INT_MIN << false;
      QTest::newRow("largest int") << INT_MAX << false;
    }

    void switchPositions()
    {
      QFETCH(int, value);
      QFETCH(bool, allowed);
      GeneralSettings settings;
      // Set after construction, as the X9D+ defaults would make all three of these switches
      // three-position.
      settings.switchType[0] = Board::SWITCH_CONFIG_2POS;
      settings.switchType[1] = Board::SWITCH_CONFIG_3POS;
      settings.switchType[2] = Board::SWITCH_CONFIG_NONE;
      QCOMPARE(settings.switchPositionAllowedTaranis(value), allowed);
    }

    // The argument here is the switch index itself, counted from 0, unlike the position values
    // above; -1 and 32 lie just outside the accepted range.
    void switchSources()
    {
      GeneralSettings settings;
      settings.switchType[2] = Board::SWITCH_CONFIG_NONE;
      QVERIFY(settings.switchSourceAllowedTaranis(0));
      QVERIFY(!settings.switchSourceAllowedTaranis(2));
      QVERIFY(!settings.switchSourceAllowedTaranis(-1));
      QVERIFY(!settings.switchSourceAllowedTaranis(32));
    }

    void potAndSliderAvailability_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("pots");
      QTest::addColumn<int>("sliders");
      QTest::newRow("X9D+") << "kelvra-x9d+" << 3 << 2;
      QTest::newRow("X7") << "kelvra-x7" << 2 << 0;
      QTest::newRow("X12S") << "kelvra-x12s" << 3 << 4;
      QTest::newRow("9X") << "kelvra-9x" << 3 << 0;
    }

    void potAndSliderAvailability()
    {
      QFETCH(QString, firmware);
      QFETCH(int, pots);
      QFETCH(int, sliders);
      useFirmware(firmware);
      GeneralSettings settings;
      // Every entry is configured, including those beyond the board's controls, so a refusal below
      // can only come from the board's own count. It also matters for the X9D+, whose third pot is
      // 0 by default although the board has three.
      for (Board::PotType & type : settings.potType)
        type = Board::POT_CONFIG_DETENT;
      for (unsigned & type : settings.sliderType)
        type = Board::SLIDER_CONFIG_DETENT;
      // Runs from one below the first index to 4, which is past the last control in each row, even
      // for the four sliders of the X12S.
      for (int i = -1; i <= 4; i++) {
        QCOMPARE(settings.isPotAvailable(i), i >= 0 && i < pots);
        QCOMPARE(settings.isSliderAvailable(i), i >= 0 && i < sliders);
      }
      // The board having the pot is not enough: one configured as absent is unavailable too.
      settings.potType[0] = Board::POT_CONFIG_NONE;
      QVERIFY(!settings.isPotAvailable(0));
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestGeneralSettings)
#include "tst_generalsettings.moc"
