/*
 * Qt tests that build the general settings panels for chosen firmware ids and check which rows a
 * board shows, what opening a panel leaves untouched and what an edit stores. A test fills a
 * GeneralSettings, constructs a panel on it, finds controls by object name, drives them and reads
 * the same settings object back. A QSignalSpy on GenericPanel::modified, created after the panel,
 * counts the reported changes. The scripted prompts, the interface language and the current
 * firmware variant outlive a single test, so the tests that touch them clear or restore them.
 */
#include "generaledittestsupport.h"

#include "calibrationpanel.h"
#include "generalsetuppanel.h"
#include "hardwarepanel.h"
#include "storedvaluemark.h"
#include "trainerpanel.h"
#include "translations.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>

#include <cstring>

using namespace GeneralEditTest;

namespace {

// A build whose id names the read-only option, on the board of another build.
class ReadonlyFirmware : public Firmware
{
  public:
    // The base class gets the real build's id with "-readonly" appended, along with its name and
    // board. The real build is kept as a plain pointer that is not deleted here, so it has to
    // outlive this wrapper.
    explicit ReadonlyFirmware(Firmware * real) :
      Firmware(real, real->getId() + "-readonly", real->getName(), real->getBoard()),
      real(real)
    {
    }
    // The overrides forward to the real build, so capabilities, input names and limits match its
    // board. A virtual method not listed here is answered by the Firmware base class instead.
    QString getStampUrl() override { return real->getStampUrl(); }
    QString getReleaseNotesUrl() override { return real->getReleaseNotesUrl(); }
    QString getFirmwareUrl() override { return real->getFirmwareUrl(); }
    int getCapability(Capability capability) override { return real->getCapability(capability); }
    QString getAnalogInputName(unsigned int index) override { return real->getAnalogInputName(index); }
    QTime getMaxTimerStart() override { return real->getMaxTimerStart(); }
    bool isAvailable(PulsesProtocol proto, int port) override { return real->isAvailable(proto, port); }

  private:
    Firmware * real;
};

// The panels are never shown on screen here, so isVisible() would be false for their children.
// isHidden() tells whether a row was explicitly hidden. A name that is not found counts as not
// shown.
bool shown(QWidget * panel, const char * name)
{
  QWidget * widget = panel->findChild<QWidget *>(QString::fromLatin1(name));
  return widget && !widget->isHidden();
}

// Texts come back in the order of labelNames, so comparing the result checks both the wording and
// which control carries it. Missing and hidden labels are skipped without leaving a gap.
QStringList shownTexts(QWidget * panel, const QStringList & labelNames)
{
  QStringList texts;
  for (const QString & name : labelNames) {
    QLabel * label = panel->findChild<QLabel *>(name);
    if (label && !label->isHidden())
      texts << label->text();
  }
  return texts;
}

// Builds the eighteen names from saLabel to srLabel.
QStringList switchLabelNames()
{
  QStringList names;
  for (char c = 'a'; c <= 'r'; c++)
    names << QStringLiteral("s%1Label").arg(QChar(c));
  return names;
}

QStringList comboTexts(QComboBox * combo)
{
  QStringList texts;
  for (int i = 0; i < combo->count(); i++)
    texts << combo->itemText(i);
  return texts;
}

}  // namespace

// Qt Test calls the private slots in order of declaration. A slot with a matching _data function
// runs once for each row of that table, with a fresh panel each time.
class TestGeneralPanels : public QObject
{
  Q_OBJECT

  private slots:
    // Runs once before the tests. The prompt script installed here stays in place for the whole
    // class.
    void initTestCase()
    {
      initAppTestRegistries();
      prompts.install();
    }

    void setupRowsPerBoard_data();
    void setupRowsPerBoard();
    void setupEdits();
    void setupOpeningKeepsOutOfRangeValues();
    void setupBacklightAutoOffSnaps();
    void setupVarioPitchMaxFollowsPitchAtZero();
    void setupFaiQuestion();
    void setupUnlockSwitches();
    void setupUnitsTranslated_data();
    void setupUnitsTranslated();
    void hardwareRowsPerBoard_data();
    void hardwareRowsPerBoard();
    void hardwareEdits();
    void trainerEdits();
    void calibrationRows_data();
    void calibrationRows();
    void calibrationEdits();

  private:
    // Shared by the tests: answers are queued in advance and the messages asked are collected, so
    // a test that counts messages must clear it first.
    PromptScript prompts;
};

// The lists name only the widgets that matter for a board. A widget in neither list is not checked
// for that row.
void TestGeneralPanels::setupRowsPerBoard_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QStringList>("shownRows");
  QTest::addColumn<QStringList>("hiddenRows");
  QTest::newRow("x9d+") << "kelvra-x9d+"
                        << QStringList{"usbModeLabel", "label_15", "backlightColor_label", "switchesDelayLabel",
                                       "varioP0_label", "splashScreenDuration", "adjustRTC"}
                        << QStringList{"stickReverseLB", "label_OFFBright", "splashScreenChkB", "ro_label"};
  QTest::newRow("x12s") << "kelvra-x12s"
                        << QStringList{"usbModeLabel", "label_OFFBright", "adjustRTC"}
                        << QStringList{"splashScreenLabel", "backlightColor_label", "stickReverseLB"};
  QTest::newRow("9x") << "kelvra-9x"
                      << QStringList{"stickReverseLB", "splashScreenChkB", "label_hapticmode"}
                      << QStringList{"usbModeLabel", "label_15", "switchesDelayLabel", "adjustRTC",
                                     "backlightColor_label", "splashScreenDuration", "label_OFFBright"};
}

// The failing widget's name is passed as the message, since the loops would otherwise not tell
// which one was wrong.
void TestGeneralPanels::setupRowsPerBoard()
{
  QFETCH(QString, firmware);
  QFETCH(QStringList, shownRows);
  QFETCH(QStringList, hiddenRows);
  GeneralSettings settings;
  GeneralSetupPanel panel(nullptr, settings, Firmware::getFirmwareForId(firmware));
  for (const QString & name : shownRows)
    QVERIFY2(shown(&panel, name.toLatin1().constData()), qPrintable(name));
  for (const QString & name : hiddenRows)
    QVERIFY2(!shown(&panel, name.toLatin1().constData()), qPrintable(name));
}

// Checks how the displayed values map to the stored ones. Several fields are stored with an
// offset, a scale or an inverted sense, so the expected numbers differ from those entered.
void TestGeneralPanels::setupEdits()
{
  GeneralSettings settings;
  GeneralSetupPanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9d+"));
  QSignalSpy spy(&panel, &GenericPanel::modified);

  // The stored mode is the index minus 2: index 0 gives -2 and index 3 gives 1.
  control<QComboBox>(&panel, "beeperCB")->setCurrentIndex(0);
  QCOMPARE(settings.beeperMode, -2);
  control<QComboBox>(&panel, "beeperCB")->setCurrentIndex(3);
  QCOMPARE(settings.beeperMode, 1);
  // The warning voltage is stored in tenths, so 9.6 becomes 96. The two limits below are stored
  // relative to a base: 9.0 is zero for the minimum and 12.0 is zero for the maximum.
  finishEdit(control<QDoubleSpinBox>(&panel, "battwarningDSB"), 9.6);
  QCOMPARE(settings.vBatWarn, 96u);
  finishEdit(control<QDoubleSpinBox>(&panel, "vBatMinDSB"), 9.0);
  QCOMPARE(settings.vBatMin, 0);
  finishEdit(control<QDoubleSpinBox>(&panel, "vBatMaxDSB"), 12.0);
  QCOMPARE(settings.vBatMax, 0);
  // The delay is stored as value / 10 - 15, so 0 gives -15 and 1000 gives 100 - 15 = 85.
  control<QSpinBox>(&panel, "switchesDelay")->setValue(0);
  QCOMPARE(settings.switchesDelay, -15);
  control<QSpinBox>(&panel, "switchesDelay")->setValue(1000);
  QCOMPARE(settings.switchesDelay, 85);
  // The box has the opposite sense of the stored flag: clearing it sets disableMemoryWarning.
  control<QCheckBox>(&panel, "memwarnChkB")->setChecked(false);
  QVERIFY(settings.disableMemoryWarning);
  // Brightness is stored inverted, as 100 minus the shown value: 30 becomes 70.
  finishEdit(control<QSpinBox>(&panel, "BLBright_SB"), 30);
  QCOMPARE(settings.backlightBright, 70u);
  control<QComboBox>(&panel, "channelorderCB")->setCurrentIndex(23);
  QCOMPARE(settings.templateSetup, 23u);
  QCOMPARE(control<QComboBox>(&panel, "channelorderCB")->currentText(), QString("A T E R"));

  const int before = spy.count();
  finishEdit(control<QSpinBox>(&panel, "BLBright_SB"), 30);
  QCOMPARE(spy.count(), before);  // an unchanged value is no change

  // The voice language: the two-letter code and its terminator.
  QComboBox * voice = control<QComboBox>(&panel, "voiceLang_CB");
  QCOMPARE(voice->count(), 13);
  voice->setCurrentIndex(voice->findData("cz"));
  // The explicit length of 3 makes the comparison include the terminating zero. Without it
  // QByteArray would stop at that byte and the terminator would go unchecked.
  QCOMPARE(QByteArray(settings.ttsLanguage, 3), QByteArray("cz\0", 3));
  QVERIFY(spy.count() >= 10);
}

// Opening the tab writes nothing, even where a stored value lies outside a control's range.
void TestGeneralPanels::setupOpeningKeepsOutOfRangeValues()
{
  GeneralSettings settings;
  settings.backlightColor = 25;
  // By the mapping in setupEdits this would show as (100 + 15) * 10 = 1150, beyond the 1000 used
  // there.
  settings.switchesDelay = 100;
  std::memcpy(settings.ttsLanguage, "xx", 3);
  settings.reNavigation = 1;
  const GeneralSettings before = settings;
  GeneralSetupPanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9d+"));
  QCOMPARE(settings.backlightColor, 25u);
  QCOMPARE(settings.switchesDelay, 100);
  QCOMPARE(QByteArray(settings.ttsLanguage), QByteArray("xx"));
  // An unknown language code shows as English, yet the stored "xx" stays until the user picks a
  // language.
  QCOMPARE(control<QComboBox>(&panel, "voiceLang_CB")->currentText(), QString("English"));
  QCOMPARE(std::memcmp(&before.beeperMode, &settings.beeperMode, sizeof(int)), 0);
  // The stored 25 is shown as 20. The edit below uses 19 because setting 20 again would not change
  // the slider, so it would emit no valueChanged signal.
  QCOMPARE(control<QSlider>(&panel, "backlightColor_SL")->value(), 20);

  // Touching the slider stores what it shows.
  control<QSlider>(&panel, "backlightColor_SL")->setValue(19);
  QCOMPARE(settings.backlightColor, 19u);
}

// The time-out is stored in steps of five: 4 shows as 20. An entry between steps is corrected in
// the box as well, so 7 becomes 5 and is stored as 1.
void TestGeneralPanels::setupBacklightAutoOffSnaps()
{
  GeneralSettings settings;
  settings.backlightDelay = 4;
  GeneralSetupPanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9d+"));
  QSignalSpy spy(&panel, &GenericPanel::modified);
  QSpinBox * box = control<QSpinBox>(&panel, "backlightautoSB");
  QCOMPARE(box->value(), 20);
  finishEdit(box, 7);
  QCOMPARE(box->value(), 5);
  QCOMPARE(settings.backlightDelay, 1u);
  // Correcting the box from 7 to 5 must not report a second change.
  QCOMPARE(spy.count(), 1);
}

// The pitch at zero is 700 + 10 * varioPitch, and the pitch at max is the pitch at zero + 1000 +
// 10 * varioRange. With both fields at 0 this gives 700 and 1700. Editing the first box therefore
// has to move the value and minimum of the second.
void TestGeneralPanels::setupVarioPitchMaxFollowsPitchAtZero()
{
  GeneralSettings settings;
  settings.varioPitch = 0;
  settings.varioRange = 0;
  GeneralSetupPanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9d+"));
  QSpinBox * atZero = control<QSpinBox>(&panel, "varioP0_SB");
  QSpinBox * atMax = control<QSpinBox>(&panel, "varioPMax_SB");
  QCOMPARE(atZero->value(), 700);
  QCOMPARE(atMax->value(), 1700);
  QCOMPARE(atMax->minimum(), 900);
  QCOMPARE(atMax->maximum(), 2500);

  finishEdit(atZero, 800);
  // (800 - 700) / 10 = 10. The range field stays as it was, although the second box now shows
  // 1800.
  QCOMPARE(settings.varioPitch, 10);
  QCOMPARE(settings.varioRange, 0);
  // The radio plays the pitch at max relative to the pitch at zero.
  QCOMPARE(atMax->value(), 1800);
  // The minimum stays 200 above the pitch at zero: 900 for 700, 1000 for 800.
  QCOMPARE(atMax->minimum(), 1000);

  finishEdit(atMax, 2000);
  // (2000 - 800 - 1000) / 10 = 20, measured from the new pitch at zero.
  QCOMPARE(settings.varioRange, 20);
}

// Enabling FAI mode asks for confirmation. A refusal has to restore the check box, leave the
// setting alone and report no change.
void TestGeneralPanels::setupFaiQuestion()
{
  GeneralSettings settings;
  Firmware * firmware = Firmware::getFirmwareForId("kelvra-x9d+-faichoice");
  if (!firmware->getCapability(CAP_FAI_MODE))
    QSKIP("no build offers the FAI choice");
  GeneralSetupPanel panel(nullptr, settings, firmware);
  QSignalSpy spy(&panel, &GenericPanel::modified);
  QCheckBox * box = control<QCheckBox>(&panel, "faimode_CB");

  prompts.clear();
  // The answer must be queued before the click, because the question is asked while setChecked is
  // still running.
  prompts.answers << QMessageBox::No;
  box->setChecked(true);
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages.first().text.startsWith("If you enable FAI"));
  QVERIFY(!box->isChecked());
  QVERIFY(!settings.fai);
  QCOMPARE(spy.count(), 0);

  prompts.answers << QMessageBox::Yes;
  box->setChecked(true);
  QVERIFY(settings.fai);
  QCOMPARE(spy.count(), 1);
  // No answer is queued here, since switching the mode off needs no confirmation.
  box->setChecked(false);
  QVERIFY(!settings.fai);
  QCOMPARE(spy.count(), 2);
}

// The unlock states are packed two bits per switch, starting with SA at bit 0. SF is the sixth
// switch, so its state starts at bit 10.
void TestGeneralPanels::setupUnlockSwitches()
{
  // The panel receives the address of this local object, so it is declared first and destroyed
  // after the panel.
  ReadonlyFirmware firmware(Firmware::getFirmwareForId("kelvra-x9d+"));
  GeneralSettings settings;
  settings.switchUnlockStates = 1u << 10;  // SF at 1
  GeneralSetupPanel panel(nullptr, settings, &firmware);
  QVERIFY(shown(&panel, "ro_label"));
  QCOMPARE(control<QSlider>(&panel, "chkSF")->value(), 1);
  // SF has two positions, so its slider ends at 1, while SA accepts 2.
  QCOMPARE(control<QSlider>(&panel, "chkSF")->maximum(), 1);
  control<QSlider>(&panel, "chkSA")->setValue(2);
  QCOMPARE(settings.switchUnlockStates, 2u + (1u << 10));
  control<QSlider>(&panel, "chkSB")->setValue(1);
  // SA at 2 adds 2 and SB at 1 adds 1 << 2 = 4, which makes 6. The bits of SF are unchanged.
  QCOMPARE(settings.switchUnlockStates, 6u + (1u << 10));

  // Without the option in the firmware id the row is hidden, and opening the panel keeps the
  // stored states.
  GeneralSettings plain;
  plain.switchUnlockStates = 7;
  GeneralSetupPanel other(nullptr, plain, Firmware::getFirmwareForId("kelvra-x9d+"));
  QVERIFY(!shown(&other, "ro_label"));
  QCOMPARE(plain.switchUnlockStates, 7u);
}

void TestGeneralPanels::setupUnitsTranslated_data()
{
  QTest::addColumn<QString>("language");
  for (const char * language : {"cs", "de", "es", "fi", "fr", "it", "pl", "sv", "zh_CN"})
    QTest::newRow(language) << language;
}

// The unit of the backlight time-out is the language's own, not the English word.
void TestGeneralPanels::setupUnitsTranslated()
{
  QFETCH(QString, language);
  g.locale(language);
  Translations::installTranslators();
  // A failing QVERIFY returns from the function at once, so the guard is what brings English back
  // in that case too. Later tests compare English texts. The guard is declared before the panel
  // and so runs after the panel is gone.
  const auto english = qScopeGuard([]() {
    g.locale("en");
    Translations::installTranslators();
  });
  GeneralSettings settings;
  GeneralSetupPanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9d+"));
  QSpinBox * box = control<QSpinBox>(&panel, "backlightautoSB");
  // Checked separately because an empty suffix would also pass the comparison with " sec".
  QVERIFY(!box->suffix().isEmpty());
  QVERIFY2(box->suffix() != " sec", qPrintable(box->suffix()));
}

// The label lists hold the expected texts in display order. An empty bluetooth list stands for a
// board whose bluetooth row is hidden.
void TestGeneralPanels::hardwareRowsPerBoard_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QStringList>("pots");
  QTest::addColumn<QStringList>("sliders");
  QTest::addColumn<QStringList>("switches");
  QTest::addColumn<QStringList>("bluetooth");
  QTest::addColumn<bool>("serialPort");
  QTest::addColumn<bool>("currentOffset");
  QTest::newRow("x9d+") << "kelvra-x9d+" << QStringList{"S1", "S2", "S3"} << QStringList{"LS", "RS"}
                        << QStringList{"SA", "SB", "SC", "SD", "SE", "SF", "SG", "SH"} << QStringList() << true
                        << false;
  QTest::newRow("x7") << "kelvra-x7" << QStringList{"S1", "S2"} << QStringList()
                      << QStringList{"SA", "SB", "SC", "SD", "SF", "SH"}
                      << QStringList{"OFF", "Telemetry", "Trainer"} << false << false;
  QTest::newRow("x12s") << "kelvra-x12s" << QStringList{"S1", "6P", "S2"} << QStringList{"L1", "L2", "LS", "RS"}
                        << QStringList{"SA", "SB", "SC", "SD", "SE", "SF", "SG", "SH"}
                        << QStringList{"OFF", "Telemetry", "Trainer"} << false << false;
  // This board has eighteen switches, SA to SR, so the list is generated.
  QStringList x9eSwitches;
  for (char c = 'A'; c <= 'R'; c++)
    x9eSwitches << QStringLiteral("S%1").arg(QChar(c));
  QTest::newRow("x9e") << "kelvra-x9e" << QStringList{"F1", "F2", "F3", "F4"}
                       << QStringList{"S1", "S2", "LS", "RS"} << x9eSwitches << QStringList{"OFF", "Enabled"}
                       << true << false;
  QTest::newRow("9x") << "kelvra-9x" << QStringList() << QStringList() << QStringList() << QStringList() << false
                      << false;
  QTest::newRow("sky9x") << "kelvra-sky9x" << QStringList() << QStringList() << QStringList() << QStringList()
                         << false << true;
}

void TestGeneralPanels::hardwareRowsPerBoard()
{
  QFETCH(QString, firmware);
  QFETCH(QStringList, pots);
  QFETCH(QStringList, sliders);
  QFETCH(QStringList, switches);
  QFETCH(QStringList, bluetooth);
  QFETCH(bool, serialPort);
  QFETCH(bool, currentOffset);
  GeneralSettings settings;
  HardwarePanel panel(nullptr, settings, Firmware::getFirmwareForId(firmware));
  // The label names belong to the panel and stay the same, while their texts depend on the board:
  // pot1Label reads S1 on one radio and F1 on another.
  QCOMPARE(shownTexts(&panel, {"pot1Label", "pot2Label", "pot3Label", "pot4Label"}), pots);
  QCOMPARE(shownTexts(&panel, {"lsLabel", "rsLabel", "ls2Label", "rs2Label"}), sliders);
  QCOMPARE(shownTexts(&panel, switchLabelNames()), switches);
  QCOMPARE(shown(&panel, "rudLabel"), !switches.isEmpty());
  QCOMPARE(shown(&panel, "bluetoothWidget"), !bluetooth.isEmpty());
  // The combo box exists even when its row is hidden, and must then have no items.
  QCOMPARE(comboTexts(control<QComboBox>(&panel, "bluetoothMode")), bluetooth);
  QCOMPARE(shown(&panel, "serialPortMode"), serialPort);
  QCOMPARE(shown(&panel, "txCurrentCalibration"), currentOffset);
  QVERIFY(shown(&panel, "txVoltageCalibration"));
  QVERIFY(shown(&panel, "PPM_MultiplierDSB"));
  // Only the boards with at least eight switches are checked here, which leaves out the x7 with
  // its six and the boards that list none.
  if (switches.size() >= 8) {
    // Only the three-position rows offer three positions.
    QCOMPARE(control<QComboBox>(&panel, "sfType")->count(), 3);
    QCOMPARE(control<QComboBox>(&panel, "saType")->count(), 4);
  }
}

// Starts from stored values that need scaling or have no matching item, checks that opening keeps
// them, then edits the controls one by one.
void TestGeneralPanels::hardwareEdits()
{
  GeneralSettings settings;
  settings.txVoltageCalibration = 12;
  settings.ppmMultiplier = 0;
  settings.switchType[5] = Board::SWITCH_CONFIG_3POS;  // no item on the SF row
  HardwarePanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9e"));
  QSignalSpy spy(&panel, &GenericPanel::modified);
  // The calibration is stored in tenths, so 12 shows as 1.2. The multiplier is stored as tenths
  // minus 10, so 0 shows as 1.0.
  QCOMPARE(control<QDoubleSpinBox>(&panel, "txVoltageCalibration")->value(), 1.2);
  QCOMPARE(control<QDoubleSpinBox>(&panel, "PPM_MultiplierDSB")->value(), 1.0);
  QCOMPARE(settings.switchType[5], Board::SWITCH_CONFIG_3POS);

  finishEdit(control<QDoubleSpinBox>(&panel, "txVoltageCalibration"), -0.5);
  QCOMPARE(settings.txVoltageCalibration, -5);
  // Both ends and a value between them: 5.0 gives 50 - 10 = 40 and 2.3 gives 23 - 10 = 13. As 2.3
  // has no exact binary form, a conversion that truncates instead of rounding could store 12.
  const struct {
    double shown;
    int stored;
  } multipliers[] = {{0.0, -10}, {5.0, 40}, {2.3, 13}};
  for (const auto & m : multipliers) {
    finishEdit(control<QDoubleSpinBox>(&panel, "PPM_MultiplierDSB"), m.shown);
    QCOMPARE(settings.ppmMultiplier, m.stored);
  }
  // Control names count from 1 and the array from 0, so PPM3 writes calib[2].
  finishEdit(control<QSpinBox>(&panel, "PPM3"), -42);
  QCOMPARE(settings.trainer.calib[2], -42);
  control<QComboBox>(&panel, "serialPortMode")->setCurrentIndex(3);
  QCOMPARE(settings.auxSerialMode, 3u);
  // Another inverted flag: clearing the box sets jitterFilter.
  control<QCheckBox>(&panel, "filterEnable")->setChecked(false);
  QVERIFY(settings.jitterFilter);
  control<QComboBox>(&panel, "saType")->setCurrentIndex(1);
  QCOMPARE(settings.switchType[0], Board::SWITCH_CONFIG_2POS_TOGGLE);
  QLineEdit * name = control<QLineEdit>(&panel, "saName");
  // The field holds three characters, so the fourth is dropped. setText does not emit
  // editingFinished, which is why the signal is emitted by hand below.
  name->setText("ABCD");
  QCOMPARE(name->text(), QString("ABC"));
  emit name->editingFinished();
  QCOMPARE(QByteArray(settings.switchName[0]), QByteArray("ABC"));
  const int count = spy.count();
  QVERIFY(count >= 8);
  finishEdit(control<QSpinBox>(&panel, "PPM3"), -42);
  QCOMPARE(spy.count(), count);  // unchanged
}

// Modes and sources are stored as soon as an item is chosen, whereas a weight waits for
// editingFinished.
void TestGeneralPanels::trainerEdits()
{
  GeneralSettings settings;
  settings.trainer.mix[1].mode = 5;  // no item
  TrainerPanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9d+"));
  QSignalSpy spy(&panel, &GenericPanel::modified);
  // A stored mode without an item of its own is displayed as its number, and opening the panel
  // does not replace it.
  QCOMPARE(control<QComboBox>(&panel, "trnMode_2")->currentText(), QString("5"));
  QCOMPARE(settings.trainer.mix[1].mode, 5);

  control<QComboBox>(&panel, "trnMode_3")->setCurrentIndex(2);
  QCOMPARE(settings.trainer.mix[2].mode, 2);
  QCOMPARE(spy.count(), 1);
  control<QComboBox>(&panel, "trnChn_4")->setCurrentIndex(3);
  QCOMPARE(settings.trainer.mix[3].src, 3);
  QSpinBox * weight = control<QSpinBox>(&panel, "trnWeight_1");
  weight->setValue(125);
  QCOMPARE(settings.trainer.mix[0].weight, 0);  // only a finished edit stores
  emit weight->editingFinished();
  QCOMPARE(settings.trainer.mix[0].weight, 125);
  // The weight box limits the entry to -125.
  weight->setValue(-200);
  emit weight->editingFinished();
  QCOMPARE(settings.trainer.mix[0].weight, -125);

  // Choosing the odd row's own item again keeps its value.
  control<QComboBox>(&panel, "trnMode_2")->setCurrentIndex(0);
  // The extra item sits at index 3, after the regular modes 0 to 2, but stands for the value 5.
  // Storing the index, which suits the regular items, would write 3 here. The item also has to
  // remain available after another mode was chosen.
  control<QComboBox>(&panel, "trnMode_2")->setCurrentIndex(3);
  QCOMPARE(settings.trainer.mix[1].mode, 5);
}

void TestGeneralPanels::calibrationRows_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("rows");
  QTest::newRow("x9d") << "kelvra-x9d" << 9;
  QTest::newRow("x12s") << "kelvra-x12s" << 13;
  QTest::newRow("9x") << "kelvra-9x" << 7;
}

// A different radio is made current on purpose: a panel that asked the current variant instead of
// its own firmware argument would get another row count.
void TestGeneralPanels::calibrationRows()
{
  QFETCH(QString, firmware);
  QFETCH(int, rows);
  // The rows follow the edited radio's board, also when another radio is current.
  Firmware::setCurrentVariant(Firmware::getFirmwareForId(firmware == "kelvra-9x" ? "kelvra-x12s" : "kelvra-9x"));
  GeneralSettings settings;
  CalibrationPanel panel(nullptr, settings, Firmware::getFirmwareForId(firmware));
  QTableWidget * table = panel.findChild<QTableWidget *>();
  QCOMPARE(table->rowCount(), rows);
  QCOMPARE(table->verticalHeaderItem(0)->text(), QString("Rud"));
  QCOMPARE(table->verticalHeaderItem(3)->text(), QString("Ail"));
  // The current variant is global, so the x9d+ is made current again for the tests that follow.
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-x9d+"));
}

// The columns are negative span, middle and positive span, with one row per input. Unlike the
// trainer weights, these cells store on each value change without waiting for the edit to finish.
void TestGeneralPanels::calibrationEdits()
{
  GeneralSettings settings;
  settings.calibMid[1] = 20000;
  CalibrationPanel panel(nullptr, settings, Firmware::getFirmwareForId("kelvra-x9d+"));
  QSignalSpy spy(&panel, &GenericPanel::modified);
  QTableWidget * table = panel.findChild<QTableWidget *>();
  // The spin boxes are cell widgets of the table rather than named children, so they are reached
  // by row and column.
  auto cell = [table](int row, int column) { return qobject_cast<QSpinBox *>(table->cellWidget(row, column)); };
  QCOMPARE(cell(1, 1)->value(), 20000);  // shown as stored, marked, kept until edited
  QVERIFY(StoredValueMark::isMarked(cell(1, 1)));
  QCOMPARE(settings.calibMid[1], 20000);
  cell(1, 1)->stepDown();
  // One step down from 20000 gives 9999 and not 19999, because the first edit brings the cell back
  // into its regular range. The mark for an odd stored value goes away with it.
  QCOMPARE(settings.calibMid[1], 9999);
  QCOMPARE(cell(1, 1)->value(), 9999);
  QVERIFY(!StoredValueMark::isMarked(cell(1, 1)));

  // The values a user passes through while typing 600. Each one is stored and reported.
  cell(2, 1)->setValue(6);
  cell(2, 1)->setValue(60);
  cell(2, 1)->setValue(600);
  QCOMPARE(settings.calibMid[2], 600);
  // One change from the step down and three from the values above.
  QCOMPARE(spy.count(), 4);
  cell(0, 0)->setValue(123);
  QCOMPARE(settings.calibSpanNeg[0], 123);
  cell(0, 2)->setValue(-5);
  QCOMPARE(settings.calibSpanPos[0], -5);
  // Column 3 lies past the three calibration columns and reads as 0.
  QCOMPARE(panel.getCalibrationValue(0, 3), 0);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestGeneralPanels)
#include "tst_generalpanels.moc"
