#include "shelltestsupport.h"

#include "apppreferencesdialog.h"
#include "apppreferencesform.h"
#include "fakesdl.h"
#include "firmware.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QDialogButtonBox>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QXmlStreamReader>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

  template <class T>
  T* widget(QDialog& dialog, const char* name)
  {
    T* found = dialog.findChild<T*>(QLatin1String(name));
    if (!found)
      qFatal("no widget %s", name);
    return found;
  }

  QStringList shownOptions(QDialog& dialog)
  {
    QStringList names;
    QWidget* options = widget<QWidget>(dialog, "optionsWidget");
    for (QCheckBox* box : options->findChildren<QCheckBox*>()) {
      if (!box->isHidden())
        names << box->text();
    }
    return names;
  }

  QStringList checkedOptions(QDialog& dialog)
  {
    QStringList names;
    QWidget* options = widget<QWidget>(dialog, "optionsWidget");
    for (QCheckBox* box : options->findChildren<QCheckBox*>()) {
      if (box->isChecked())
        names << box->text();
    }
    return names;
  }

  QCheckBox* optionBox(QDialog& dialog, const QString& name)
  {
    for (QCheckBox* box : widget<QWidget>(dialog, "optionsWidget")->findChildren<QCheckBox*>()) {
      if (box->text() == name && !box->isHidden())
        return box;
    }
    return nullptr;
  }

  void chooseRadioType(QDialog& dialog, const QString& baseId)
  {
    QComboBox* combo = widget<QComboBox>(dialog, "downloadVerCB");
    combo->setCurrentIndex(combo->findData(baseId));
  }

  // One setting: how to prepare the store, how to change it in the dialog,
  // how to read it back, its value before and after OK, and whether the change
  // is stored at once (so Cancel keeps it).
  struct SettingCase {
    const char* name;
    std::function<void()> prepare;
    std::function<void(QDialog&, PromptScript&)> edit;
    std::function<QVariant()> stored;
    QVariant before;
    QVariant after;
    bool atOnce;
  };

  Profile& profile() { return g.profile[g.id()]; }

  QString tempFolder()
  {
    static QTemporaryDir dir;
    return dir.path();
  }

  template <class T>
  std::function<void(QDialog&, PromptScript&)> setCheck(const char* name, bool state)
  {
    return [name, state](QDialog& d, PromptScript&) { widget<T>(d, name)->setChecked(state); };
  }

  std::function<void(QDialog&, PromptScript&)> setIndex(const char* name, int index)
  {
    return [name, index](QDialog& d, PromptScript&) { widget<QComboBox>(d, name)->setCurrentIndex(index); };
  }

  std::function<void(QDialog&, PromptScript&)> setText(const char* name, const QString& text)
  {
    return [name, text](QDialog& d, PromptScript&) { widget<QLineEdit>(d, name)->setText(text); };
  }

  std::function<void(QDialog&, PromptScript&)> choose(const char* button, const QString& answer)
  {
    return [button, answer](QDialog& d, PromptScript& prompts) {
      prompts.files << answer;
      widget<QPushButton>(d, button)->click();
    };
  }

  const std::function<void(QDialog&, PromptScript&)> nothing = [](QDialog&, PromptScript&) {};

  QList<SettingCase> settingCases()
  {
    const QString folder = tempFolder();
    return {
      {"history size", [] { g.historySize(10); }, [](QDialog& d, PromptScript&) {
         widget<QSpinBox>(d, "historySize")->setValue(25); }, [] { return QVariant(g.historySize()); }, 10, 25, false},
      {"splash at start", [] { g.showSplash(true); }, setCheck<QCheckBox>("showSplash", false),
       [] { return QVariant(g.showSplash()); }, true, false, false},
      {"firmware update check", [] { g.autoCheckFw(true); }, setCheck<QCheckBox>("autoCheckFirmware", false),
       [] { return QVariant(g.autoCheckFw()); }, true, false, false},
      {"application update check", [] { g.autoCheckApp(true); }, setCheck<QCheckBox>("autoCheckPlindrake", false),
       [] { return QVariant(g.autoCheckApp()); }, true, false, false},
      {"branch set to nightly", [] { g.KelvraBranch(0); }, setIndex("KelvraBranch", 2),
       [] { return QVariant(int(g.KelvraBranch())); }, 0, 2, false},
      {"branch nightly kept", [] { g.KelvraBranch(2); }, nothing, [] { return QVariant(int(g.KelvraBranch())); }, 2,
       2, false},
      {"new model opens the editor", [] { g.newModelAction(1); },
       setCheck<QRadioButton>("opt_newMdl_useEditor", true), [] { return QVariant(g.newModelAction()); }, 1, 2,
       false},
      {"new model opens nothing", [] { g.newModelAction(1); }, setCheck<QRadioButton>("opt_newMdl_useNone", true),
       [] { return QVariant(g.newModelAction()); }, 1, 0, false},
      {"new model opens the wizard", [] { g.newModelAction(0); },
       setCheck<QRadioButton>("opt_newMdl_useWizard", true), [] { return QVariant(g.newModelAction()); }, 0, 1,
       false},
      {"remove empty slots", [] { g.removeModelSlots(true); }, setCheck<QCheckBox>("opt_removeBlankSlots", false),
       [] { return QVariant(g.removeModelSlots()); }, true, false, false},
      {"backup folder chooser", [] { g.backupDir(""); }, choose("backupPathButton", folder),
       [] { return QVariant(g.backupDir()); }, "", folder, true},
      {"backup folder typed", [] { g.backupDir(""); }, setText("backupPath", folder),
       [] { return QVariant(g.backupDir()); }, "", "", false},
      {"backup enable", [folder] { g.backupDir(folder); g.enableBackup(false); },
       setCheck<QCheckBox>("backupEnable", true), [] { return QVariant(g.enableBackup()); }, false, true, false},
      {"backup enable without folder", [folder] { g.backupDir(folder + "/gone"); g.enableBackup(true); }, nothing,
       [] { return QVariant(g.enableBackup()); }, true, false, false},
      {"splash library", [] { g.embedSplashes(0); }, setIndex("splashincludeCB", 1),
       [] { return QVariant(g.embedSplashes()); }, 0, 1, false},
      {"library folder chooser", [] { g.libDir(""); }, choose("libraryPathButton", folder),
       [] { return QVariant(g.libDir()); }, "", folder, true},
      {"library folder typed", [] { g.libDir(""); }, setText("libraryPath", "/typed"),
       [] { return QVariant(g.libDir()); }, "", "/typed", false},
      {"library chooser cancelled", [] { g.libDir("/kept"); }, choose("libraryPathButton", QString()),
       [] { return QVariant(g.libDir()); }, "/kept", "/kept", false},
      {"google earth", [] { g.gePath(""); }, choose("ge_pathButton", "/usr/bin/ge"),
       [] { return QVariant(g.gePath()); }, "", "/usr/bin/ge", false},
      {"debug log", [] { g.appDebugLog(false); }, setCheck<QCheckBox>("opt_appDebugLog", true),
       [] { return QVariant(g.appDebugLog()); }, false, true, false},
      {"trace log", [] { g.fwTraceLog(false); }, setCheck<QCheckBox>("opt_fwTraceLog", true),
       [] { return QVariant(g.fwTraceLog()); }, false, true, false},
      {"log folder chooser", [] { g.appLogsDir("/logs"); }, choose("btn_appLogsDir", folder),
       [] { return QVariant(g.appLogsDir()); }, "/logs", folder, false},
      {"snapshot folder", [] { g.snapshotDir(""); g.snapToClpbrd(false); }, choose("snapshotPathButton", folder),
       [] { return QVariant(g.snapshotDir()); }, "", folder, true},
      {"snapshot folder clears clipboard", [] { g.snapshotDir(""); g.snapToClpbrd(true); },
       [folder](QDialog& d, PromptScript& prompts) {
         // The box is unchecked first, which enables the chooser; the store is then set again.
         widget<QCheckBox>(d, "snapshotClipboardCKB")->click();
         g.snapToClpbrd(true);
         prompts.files << folder;
         widget<QPushButton>(d, "snapshotPathButton")->click();
       },
       [] { return QVariant(g.snapToClpbrd()); }, true, false, true},
      {"clipboard box", [] { g.snapToClpbrd(false); },
       [](QDialog& d, PromptScript&) { widget<QCheckBox>(d, "snapshotClipboardCKB")->click(); },
       [] { return QVariant(g.snapToClpbrd()); }, false, true, true},
      {"simulator switches", [] { g.simuSW(false); }, setCheck<QCheckBox>("simuSW", true),
       [] { return QVariant(g.simuSW()); }, false, true, false},
      {"backlight on a Taranis", [] { g.backLight(3); }, nothing, [] { return QVariant(g.backLight()); }, 3, 3,
       false},
      {"volume gain kept", [] { profile().volumeGain(15); }, nothing,
       [] { return QVariant(profile().volumeGain()); }, 15, 15, false},
      {"volume gain changed", [] { profile().volumeGain(10); },
       [](QDialog& d, PromptScript&) { widget<QDoubleSpinBox>(d, "volumeGain")->setValue(2.3); },
       [] { return QVariant(profile().volumeGain()); }, 10, 23, false},
      {"volume gain above range", [] { profile().volumeGain(40); }, nothing,
       [] { return QVariant(profile().volumeGain()); }, 40, 30, false},
      {"volume gain below range", [] { profile().volumeGain(1); }, nothing,
       [] { return QVariant(profile().volumeGain()); }, 1, 5, false},
      {"joystick without joysticks", [] { g.jsSupport(true); g.jsCtrl(1); }, nothing,
       [] { return QVariant(QString("%1 %2").arg(g.jsSupport()).arg(g.jsCtrl())); }, "1 1", "0 0", false},
      {"profile name", [] { profile().name("Old"); }, setText("profileNameLE", "Glider"),
       [] { return QVariant(profile().name()); }, "Old", "Glider", false},
      {"empty profile name", [] { profile().name("Old"); }, setText("profileNameLE", ""),
       [] { return QVariant(profile().name()); }, "Old", "My Radio", false},
      {"channel order", [] { profile().channelOrder(0); }, setIndex("channelorderCB", 5),
       [] { return QVariant(profile().channelOrder()); }, 0, 5, false},
      {"stick mode", [] { profile().defaultMode(1); }, setIndex("stickmodeCB", 3),
       [] { return QVariant(profile().defaultMode()); }, 1, 3, false},
      {"append version", [] { profile().renameFwFiles(false); }, setCheck<QCheckBox>("renameFirmware", true),
       [] { return QVariant(profile().renameFwFiles()); }, false, true, false},
      {"offer to write", [] { profile().burnFirmware(false); }, setCheck<QCheckBox>("burnFirmware", true),
       [] { return QVariant(profile().burnFirmware()); }, false, true, false},
      {"sd path chooser", [] { profile().sdPath(""); }, choose("sdPathButton", folder),
       [] { return QVariant(profile().sdPath()); }, "", folder, false},
      {"profile backup chooser", [] { profile().pBackupDir(""); }, choose("ProfilebackupPathButton", folder),
       [] { return QVariant(profile().pBackupDir()); }, "", folder, false},
      {"profile backup gone", [folder] { profile().pBackupDir(folder + "/gone"); }, nothing,
       [] { return QVariant(profile().pBackupDir()); }, folder + "/gone", "", false},
      {"profile backup enable", [folder] { profile().pBackupDir(folder); profile().penableBackup(false); },
       setCheck<QCheckBox>("pbackupEnable", true), [] { return QVariant(profile().penableBackup()); }, false, true,
       false},
      {"splash cleared", [] { profile().splashFile("/pics/s.png"); },
       [](QDialog& d, PromptScript&) { widget<QPushButton>(d, "clearImageButton")->click(); },
       [] { return QVariant(profile().splashFile()); }, "/pics/s.png", "", false},
    };
  }

}  // namespace

class TestAppPreferences : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void settingsOnOkAndCancel_data();
    void settingsOnOkAndCancel();
    void loadingShowsStoredState();
    void radioTypeFromProfile_data();
    void radioTypeFromProfile();
    void composedId_data();
    void composedId();
    void optionBoxesFollowTheRadioType();
    void exclusiveOptionGroups();
    void wholeFieldOptionMatch();
    void voiceWidgets();
    void horusHidesSplash();
    void splashPreview();
    void channelOrders();
    void joystickListing_data();
    void joystickListing();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void unchangedOkKeepsTheBuild_data();
    void unchangedOkKeepsTheBuild();
    void textsReachTheCatalogues();

  private:
    PromptScript prompts;
};

void TestAppPreferences::initTestCase()
{
  initAppTestRegistries();
}

void TestAppPreferences::init()
{
  prompts.clear();
  prompts.install();
  FakeSdl::reset(true);
  g.jsSupport(false);
  useFirmware("kelvra-x9d-en");
  profile().fwName("kept.bin");
}

void TestAppPreferences::cleanup()
{
  prompts.uninstall();
}

void TestAppPreferences::settingsOnOkAndCancel_data()
{
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("ok");
  const QList<SettingCase> cases = settingCases();
  for (int i = 0; i < cases.size(); ++i) {
    QTest::addRow("%s, OK", cases[i].name) << i << true;
    QTest::addRow("%s, Cancel", cases[i].name) << i << false;
  }
}

void TestAppPreferences::settingsOnOkAndCancel()
{
  QFETCH(int, row);
  QFETCH(bool, ok);
  const SettingCase setting = settingCases().at(row);
  setting.prepare();
  QCOMPARE(setting.stored(), setting.before);
  AppPreferencesDialog dialog(nullptr);
  setting.edit(dialog, prompts);
  if (ok)
    dialog.accept();
  else
    dialog.reject();
  const QVariant expected = (ok || setting.atOnce) ? setting.after : setting.before;
  QCOMPARE(setting.stored().toString(), expected.toString());
  QCOMPARE(dialog.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
  // Nothing of the firmware build changed: the variant and its file stay.
  QCOMPARE(Firmware::getCurrentVariant()->getId(), QString("kelvra-x9d-en"));
  QCOMPARE(profile().fwName(), QString("kept.bin"));
}

void TestAppPreferences::loadingShowsStoredState()
{
  g.KelvraBranch(2);
  g.appDebugLog(false);
  g.fwTraceLog(false);
  g.backupDir("/no/such/folder");
  g.enableBackup(true);
  g.snapToClpbrd(true);
  profile().stickPotCalib("");
  AppPreferencesDialog dialog(nullptr);
  QCOMPARE(widget<QComboBox>(dialog, "KelvraBranch")->currentText(), QString("Use nightly builds (unstable)"));
  QVERIFY(widget<QLineEdit>(dialog, "backupPath")->text().isEmpty());
  QVERIFY(!widget<QCheckBox>(dialog, "backupEnable")->isEnabled());
  QVERIFY(!widget<QCheckBox>(dialog, "backupEnable")->isChecked());
  QVERIFY(!widget<QLineEdit>(dialog, "snapshotPath")->isEnabled());
  QVERIFY(!widget<QPushButton>(dialog, "snapshotPathButton")->isEnabled());
  QVERIFY(!widget<QComboBox>(dialog, "backLightColor")->isEnabled());
  QCOMPARE(widget<QDoubleSpinBox>(dialog, "volumeGain")->value(), profile().volumeGain() / 10.0);
  QCOMPARE(widget<QLabel>(dialog, "lblGeneralSettings")->text(),
           QString("EMPTY: No radio settings stored in profile"));
  QCOMPARE(widget<QComboBox>(dialog, "stickmodeCB")->currentIndex(), profile().defaultMode());
  QCOMPARE(dialog.windowTitle(), QString("Edit Settings"));

  // The log folder row follows the two logging boxes.
  QWidget* logs = widget<QLineEdit>(dialog, "appLogsDir");
  QVERIFY(logs->isHidden());
  widget<QCheckBox>(dialog, "opt_fwTraceLog")->setChecked(true);
  QVERIFY(!logs->isHidden());
  QVERIFY(!widget<QLabel>(dialog, "lbl_appLogsDir")->isHidden());
  widget<QCheckBox>(dialog, "opt_fwTraceLog")->setChecked(false);
  QVERIFY(logs->isHidden());

  profile().stickPotCalib("1 2 3");
  profile().timeStamp("");
  AppPreferencesDialog unknownAge(nullptr);
  QCOMPARE(widget<QLabel>(unknownAge, "lblGeneralSettings")->text(),
           QString("AVAILABLE: Radio settings of unknown age"));
  profile().timeStamp("2026-12-01 10:00");
  AppPreferencesDialog stamped(nullptr);
  QCOMPARE(widget<QLabel>(stamped, "lblGeneralSettings")->text(),
           QString("AVAILABLE: Radio settings stored 2026-12-01 10:00"));
  profile().stickPotCalib("");
  profile().timeStamp("");
}

void TestAppPreferences::radioTypeFromProfile_data()
{
  QTest::addColumn<QString>("fwType");
  QTest::addColumn<QString>("radioType");
  QTest::newRow("base only") << "kelvra-9x" << "kelvra-9x";
  QTest::newRow("with options") << "kelvra-9x-heli-voice-ttsde-en" << "kelvra-9x";
  QTest::newRow("plus sign") << "kelvra-x9d+-lua-en" << "kelvra-x9d+";
  QTest::newRow("empty") << "" << Firmware::getRegisteredFirmwares().first()->getId();
  QTest::newRow("unknown") << "other-radio-x" << Firmware::getRegisteredFirmwares().first()->getId();
}

void TestAppPreferences::radioTypeFromProfile()
{
  QFETCH(QString, fwType);
  QFETCH(QString, radioType);
  profile().fwType(fwType);
  AppPreferencesDialog dialog(nullptr);
  QComboBox* combo = widget<QComboBox>(dialog, "downloadVerCB");
  QCOMPARE(combo->count(), Firmware::getRegisteredFirmwares().size());
  QCOMPARE(combo->currentData().toString(), radioType);
  QCOMPARE(combo->currentText(), Firmware::getFirmwareForId(radioType)->getName());
}

void TestAppPreferences::composedId_data()
{
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("radioType");
  QTest::addColumn<QStringList>("check");
  QTest::addColumn<QString>("voice");
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("expected");
  QTest::newRow("unchanged") << "kelvra-x9d-lua-en" << QString() << QStringList() << QString() << QString()
                             << "kelvra-x9d-lua-en";
  QTest::newRow("option and language") << "kelvra-x9d-en" << QString() << QStringList{"lua"} << QString() << "de"
                                       << "kelvra-x9d-lua-de";
  QTest::newRow("options in box order") << "kelvra-x9d-en" << QString() << QStringList{"lua", "noheli"}
                                        << QString() << "en" << "kelvra-x9d-noheli-lua-en";
  QTest::newRow("voice") << "kelvra-9x-en" << "kelvra-9x" << QStringList{"heli", "voice"} << "de" << "en"
                         << "kelvra-9x-heli-voice-ttsde-en";
  QTest::newRow("voice kept from the id") << "kelvra-9x-voice-ttsfr-it" << "kelvra-9x" << QStringList()
                                          << QString() << QString() << "kelvra-9x-voice-ttsfr-it";
  QTest::newRow("language chosen for an id without one") << "kelvra-x9d+" << QString() << QStringList()
                                                        << QString() << "de" << "kelvra-x9d+-de";
  QTest::newRow("option added to an id without language") << "kelvra-x9d+" << QString() << QStringList{"lua"}
                                                          << QString() << QString() << "kelvra-x9d+-lua";
  QTest::newRow("other radio type keeps common options") << "kelvra-x9d-lua-en" << "kelvra-x7" << QStringList()
                                                         << QString() << QString() << "kelvra-x7-lua-en";
}

void TestAppPreferences::composedId()
{
  QFETCH(QString, current);
  QFETCH(QString, radioType);
  QFETCH(QStringList, check);
  QFETCH(QString, voice);
  QFETCH(QString, language);
  QFETCH(QString, expected);
  useFirmware(current);
  AppPreferencesDialog dialog(nullptr);
  if (!radioType.isEmpty())
    chooseRadioType(dialog, radioType);
  for (const QString& option : check) {
    QCheckBox* box = optionBox(dialog, option);
    QVERIFY2(box, qPrintable(option));
    box->setChecked(true);
  }
  if (!voice.isEmpty())
    widget<QComboBox>(dialog, "voiceCombo")->setCurrentText(voice);
  if (!language.isEmpty())
    widget<QComboBox>(dialog, "langCombo")->setCurrentText(language);
  QCOMPARE(dialog.getFirmwareVariant()->getId(), expected);

  // OK makes the variant current and records it; an unchanged id keeps the firmware file.
  dialog.accept();
  QCOMPARE(Firmware::getCurrentVariant()->getId(), expected);
  QCOMPARE(profile().fwType(), expected);
  QCOMPARE(profile().fwName(), expected == current ? QString("kept.bin") : QString());
}

void TestAppPreferences::optionBoxesFollowTheRadioType()
{
  useFirmware("kelvra-x9d-lua-en");
  AppPreferencesDialog dialog(nullptr);
  QStringList x9d;
  for (const QList<Option>& group : Firmware::getFirmwareForId("kelvra-x9d")->optionGroups())
    for (const Option& option : group)
      x9d << option.name;
  QCOMPARE(shownOptions(dialog), x9d);
  QCOMPARE(checkedOptions(dialog), QStringList{"lua"});

  // Four boxes a row, in option order.
  QGridLayout* grid = widget<QWidget>(dialog, "optionsWidget")->findChild<QGridLayout*>("optionsLayout");
  QVERIFY(grid);
  QList<QCheckBox*> boxes = widget<QWidget>(dialog, "optionsWidget")->findChildren<QCheckBox*>();
  for (int i = 0; i < boxes.size(); ++i) {
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(grid->indexOf(boxes[i]), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(row, i / 4);
    QCOMPARE(column, i % 4);
  }

  // A type with more options adds boxes; changes made before are replaced by the current id's.
  optionBox(dialog, "noheli")->setChecked(true);
  chooseRadioType(dialog, "kelvra-9x");
  QVERIFY(shownOptions(dialog).size() > x9d.size());
  QVERIFY(shownOptions(dialog).contains("voice"));
  QVERIFY(checkedOptions(dialog).isEmpty());
  optionBox(dialog, "heli")->setChecked(true);
  chooseRadioType(dialog, "kelvra-x9d");
  QCOMPARE(shownOptions(dialog), x9d);
  QCOMPARE(checkedOptions(dialog), QStringList{"lua"});
  QCOMPARE(dialog.getFirmwareVariant()->getId(), QString("kelvra-x9d-lua-en"));
}

void TestAppPreferences::exclusiveOptionGroups()
{
  useFirmware("kelvra-mega2560-frsky-DSM2PPM-en");
  AppPreferencesDialog dialog(nullptr);
  QCOMPARE(checkedOptions(dialog), (QStringList{"frsky", "DSM2PPM"}));
  optionBox(dialog, "jeti")->setChecked(true);
  optionBox(dialog, "DSM2")->setChecked(true);
  QCOMPARE(checkedOptions(dialog), (QStringList{"jeti", "DSM2"}));
  // Unchecking leaves the others as they are.
  optionBox(dialog, "jeti")->setChecked(false);
  QCOMPARE(checkedOptions(dialog), QStringList{"DSM2"});
  QCOMPARE(dialog.getFirmwareVariant()->getId(), QString("kelvra-mega2560-DSM2-en"));
}

void TestAppPreferences::wholeFieldOptionMatch()
{
  // "luac" holds "lua" as text but not as a field: only its own box is checked,
  // and OK without a change neither switches nor forgets the firmware file.
  useFirmware("kelvra-x9d-luac-en");
  AppPreferencesDialog dialog(nullptr);
  QCOMPARE(checkedOptions(dialog), QStringList{"luac"});
  QCOMPARE(dialog.getFirmwareVariant()->getId(), QString("kelvra-x9d-luac-en"));
  dialog.accept();
  QCOMPARE(profile().fwName(), QString("kept.bin"));
  QCOMPARE(Firmware::getCurrentVariant()->getId(), QString("kelvra-x9d-luac-en"));
}

void TestAppPreferences::voiceWidgets()
{
  useFirmware("kelvra-9x-en");
  AppPreferencesDialog dialog(nullptr);
  QComboBox* voice = widget<QComboBox>(dialog, "voiceCombo");
  QVERIFY(voice->isHidden());
  QVERIFY(widget<QLabel>(dialog, "voiceLabel")->isHidden());
  optionBox(dialog, "voice")->setChecked(true);
  QVERIFY(!voice->isHidden());
  QVERIFY(!widget<QLabel>(dialog, "voiceLabel")->isHidden());
  QCOMPARE(voice->itemText(0), QString("en"));
  voice->setCurrentText("sk");
  QCOMPARE(dialog.getFirmwareVariant()->getId(), QString("kelvra-9x-voice-ttssk-en"));
  optionBox(dialog, "voice")->setChecked(false);
  QVERIFY(voice->isHidden());
  QCOMPARE(dialog.getFirmwareVariant()->getId(), QString("kelvra-9x-en"));
  // A radio type without a voice option hides the voice widgets.
  optionBox(dialog, "voice")->setChecked(true);
  chooseRadioType(dialog, "kelvra-x9d");
  QVERIFY(voice->isHidden());
}

void TestAppPreferences::horusHidesSplash()
{
  profile().splashFile("/pics/s.png");
  useFirmware("kelvra-x9d-en");
  AppPreferencesDialog dialog(nullptr);
  QWidget* block = widget<QWidget>(dialog, "widget_splashImage");
  QVERIFY(!block->isHidden());
  QCOMPARE(widget<QLineEdit>(dialog, "SplashFileName")->text(), QString("/pics/s.png"));
  QVERIFY(!widget<QLabel>(dialog, "splashLabel")->isHidden());
  chooseRadioType(dialog, "kelvra-x12s");
  QVERIFY(block->isHidden());
  QVERIFY(widget<QLabel>(dialog, "splashLabel")->isHidden());
  QVERIFY(widget<QLineEdit>(dialog, "SplashFileName")->text().isEmpty());
  dialog.accept();
  QVERIFY(profile().splashFile().isEmpty());
  QCOMPARE(profile().fwType(), QString("kelvra-x12s-en"));
}

void TestAppPreferences::splashPreview()
{
  QTemporaryDir dir;
  QImage picture(300, 100, QImage::Format_RGB32);
  picture.fill(Qt::white);
  const QString file = dir.filePath("splash.png");
  QVERIFY(picture.save(file));
  g.imagesDir("/start");
  profile().splashFile("");
  AppPreferencesDialog dialog(nullptr);
  QLabel* preview = widget<QLabel>(dialog, "imageLabel");
  prompts.files << dir.filePath("missing.png") << file;
  widget<QPushButton>(dialog, "SplashSelect")->click();
  QVERIFY(!preview->pixmap() || preview->pixmap()->isNull());
  QCOMPARE(widget<QLineEdit>(dialog, "SplashFileName")->text(), dir.filePath("missing.png"));
  widget<QPushButton>(dialog, "SplashSelect")->click();
  QCOMPARE(prompts.fileRequests.at(0).caption, QString("Open Image to load"));
  QCOMPARE(prompts.fileRequests.at(0).start, QString("/start"));
  QVERIFY(prompts.fileRequests.at(0).filter.startsWith("Images ( *."));
  QVERIFY(prompts.fileRequests.at(0).filter.contains(" *.png"));
  QCOMPARE(g.imagesDir(), QFileInfo(dir.path()).absoluteFilePath());
  QVERIFY(preview->pixmap() && !preview->pixmap()->isNull());
  QCOMPARE(preview->size(), QSize(212, 64));
  QCOMPARE(preview->pixmap()->size(), QSize(212, 64));
  dialog.accept();
  QCOMPARE(profile().splashFile(), file);
  profile().splashFile("");
}

void TestAppPreferences::channelOrders()
{
  const QStringList orders = channelOrderTexts();
  QCOMPARE(orders.size(), 24);
  const QStringList expectedStart{"R E T A", "R E A T", "R T E A", "R T A E", "R A E T", "R A T E", "E R T A"};
  QCOMPARE(orders.mid(0, 7), expectedStart);
  QCOMPARE(orders.at(12), QString("T R E A"));
  QCOMPARE(orders.last(), QString("A T E R"));
  QStringList sorted = orders;
  sorted.removeDuplicates();
  QCOMPARE(sorted.size(), 24);
  for (const QString& order : orders) {
    QStringList letters = order.split(' ');
    letters.sort();
    QCOMPARE(letters, (QStringList{"A", "E", "R", "T"}));
  }
  AppPreferencesDialog dialog(nullptr);
  QComboBox* combo = widget<QComboBox>(dialog, "channelorderCB");
  QCOMPARE(combo->count(), 24);
  QCOMPARE(combo->itemText(23), QString("A T E R"));
}

void TestAppPreferences::joystickListing_data()
{
  QTest::addColumn<bool>("initialised");
  QTest::addColumn<QStringList>("joysticks");
  QTest::addColumn<int>("storedIndex");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QString>("storedOnOk");
  QTest::newRow("none") << true << QStringList() << 0 << QStringList{"No joysticks found"} << "0 0";
  QTest::newRow("not initialised") << false << QStringList{"Pad"} << 0 << QStringList{"No joysticks found"}
                                   << "0 0";
  QTest::newRow("two") << true << QStringList{"Pad One", "Pad Two"} << 1 << QStringList{"Pad One", "Pad Two"}
                       << "1 1";
  QTest::newRow("stored index beyond") << true << QStringList{"Pad One", "Pad Two"} << 5
                                       << QStringList{"Pad One", "Pad Two"} << "1 -1";
}

void TestAppPreferences::joystickListing()
{
  QFETCH(bool, initialised);
  QFETCH(QStringList, joysticks);
  QFETCH(int, storedIndex);
  QFETCH(QStringList, shown);
  QFETCH(QString, storedOnOk);
  FakeSdl::reset(initialised);
  for (const QString& name : joysticks)
    FakeSdl::addDevice(name, 4);
  g.jsSupport(true);
  g.jsCtrl(storedIndex);
  const auto items = [](QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
      texts << combo->itemText(i);
    return texts;
  };
  AppPreferencesDialog dialog(nullptr);
  QComboBox* combo = widget<QComboBox>(dialog, "joystickCB");
  QCOMPARE(items(combo), shown);
  QCOMPARE(combo->isEnabled(), !joysticks.isEmpty() && initialised);
  QPushButton* calibrate = widget<QPushButton>(dialog, "joystickcalButton");
  QCOMPARE(calibrate->isEnabled(), combo->isEnabled());
  if (calibrate->isEnabled()) {
    // The calibration dialog runs modally over the settings dialog.
    QString calibrationClass;
    QWidget* calibrationParent = nullptr;
    QTimer::singleShot(0, [&]() {
      if (QWidget* calibration = QApplication::activeModalWidget()) {
        calibrationClass = calibration->metaObject()->className();
        calibrationParent = calibration->parentWidget();
        calibration->close();
      }
    });
    calibrate->click();
    QCOMPARE(calibrationClass, QString("joystickDialog"));
    QCOMPARE(calibrationParent, &dialog);
  }
  for (int i = 0; i < joysticks.size(); ++i)
    QVERIFY(!FakeSdl::device(i).open);

  // Unchecking clears the list; checking lists again with the first entry selected.
  QCheckBox* enable = widget<QCheckBox>(dialog, "joystickChkB");
  enable->click();
  QCOMPARE(combo->count(), 0);
  QVERIFY(!combo->isEnabled());
  enable->click();
  QCOMPARE(items(combo), shown);
  QCOMPARE(combo->currentIndex(), 0);
  enable->click();
  enable->click();
  if (storedIndex >= joysticks.size())
    combo->setCurrentIndex(-1);
  else
    combo->setCurrentIndex(storedIndex);
  dialog.accept();
  QCOMPARE(QString("%1 %2").arg(g.jsSupport()).arg(g.jsCtrl()), storedOnOk);
}

// On a screen smaller than its content the dialog stays on the screen with its buttons, and
// every field of every tab can be scrolled into view; the 9X family has the most options.
void TestAppPreferences::fitsTheScreen_data()
{
  QTest::addColumn<QString>("id");
  for (Firmware* firmware : Firmware::getRegisteredFirmwares())
    QTest::newRow(qPrintable(firmware->getId())) << firmware->getId();
  QTest::newRow("9X with voice") << "kelvra-9x-heli-voice-ttsde-en";
}

void TestAppPreferences::fitsTheScreen()
{
  QFETCH(QString, id);
  useFirmware(id);
  g.appDebugLog(true);
  profile().splashFile(QString());
  QWidget owner;
  const QRect screen = owner.screen()->availableGeometry();
  owner.setGeometry(screen);
  owner.show();
  AppPreferencesDialog dialog(&owner);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTest::qWait(80);  // the dialog fits itself again once the options are built
  QVERIFY2(screen.contains(dialog.frameGeometry()),
           qPrintable(QString("%1x%2 at %3,%4").arg(dialog.width()).arg(dialog.height()).arg(dialog.x()).arg(dialog.y())));
  for (QAbstractButton* button : widget<QDialogButtonBox>(dialog, "buttonBox")->buttons()) {
    const QRect place(button->mapTo(&dialog, QPoint(0, 0)), button->size());
    QVERIFY2(dialog.rect().contains(place) && button->isVisible(), qPrintable(button->text()));
  }
  QTabWidget* tabs = widget<QTabWidget>(dialog, "tabWidget");
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    QCoreApplication::processEvents();
    QScrollArea* area = qobject_cast<QScrollArea*>(tabs->widget(tab));
    QVERIFY(area);
    QWidget* page = area->widget();
    for (QWidget* field : page->findChildren<QWidget*>()) {
      if (!field->isVisibleTo(page) || !field->focusPolicy() || field->parentWidget()->inherits("QAbstractSpinBox") ||
          field->parentWidget()->inherits("QComboBox"))
        continue;
      // Scrolled as far as the field needs (ensureWidgetVisible looks at a text cursor only).
      const QRect onPage(field->mapTo(page, QPoint(0, 0)), field->size());
      area->ensureVisible(onPage.center().x(), onPage.center().y(), onPage.width() / 2 + 1, onPage.height() / 2 + 1);
      QCoreApplication::processEvents();
      const QRect place(field->mapTo(area->viewport(), QPoint(0, 0)), field->size());
      const QRect shown = area->viewport()->rect();
      // A field wider than the view fills it.
      const bool inside = shown.contains(place) ||
                          (place.width() > shown.width() && place.left() <= 0 && place.right() >= shown.right() &&
                           place.top() >= 0 && place.bottom() <= shown.bottom());
      QVERIFY2(inside, qPrintable(QString("%1 on tab %2: %3,%4 %5x%6 in %7x%8").arg(field->objectName()).arg(tab)
                                    .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height())
                                    .arg(shown.width()).arg(shown.height())));
    }
  }
  g.appDebugLog(false);
}

// OK without a change keeps the firmware build: the variant, its file and the radio settings
// captured in the profile, also for an id without a menu language (as a new profile has).
void TestAppPreferences::unchangedOkKeepsTheBuild_data()
{
  QTest::addColumn<QString>("current");
  QTest::addColumn<QString>("stored");
  QTest::addColumn<QString>("storedAfter");
  QTest::newRow("language") << "kelvra-x9d-lua-en" << "kelvra-x9d-lua-en" << "kelvra-x9d-lua-en";
  QTest::newRow("no language") << "kelvra-x9d+" << "kelvra-x9d+" << "kelvra-x9d+";
  QTest::newRow("options, no language") << "kelvra-x12s-lua" << "kelvra-x12s-lua" << "kelvra-x12s-lua";
  QTest::newRow("voice, no language") << "kelvra-9x-voice-ttsde" << "kelvra-9x-voice-ttsde"
                                      << "kelvra-9x-voice-ttsde";
  QTest::newRow("new profile") << "kelvra-x9d+" << "" << "kelvra-x9d+";
}

void TestAppPreferences::unchangedOkKeepsTheBuild()
{
  QFETCH(QString, current);
  QFETCH(QString, stored);
  QFETCH(QString, storedAfter);
  useFirmware(current);
  profile().fwType(stored);
  profile().stickPotCalib("1 2 3");
  AppPreferencesDialog dialog(nullptr);
  QSignalSpy changed(&dialog, SIGNAL(firmwareProfileChanged(int)));
  dialog.show();
  QTest::mouseClick(widget<QDialogButtonBox>(dialog, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  QCOMPARE(changed.count(), 0);
  QCOMPARE(Firmware::getCurrentVariant()->getId(), current);
  QCOMPARE(profile().fwType(), storedAfter);
  QCOMPARE(profile().fwName(), QString("kept.bin"));
  QCOMPARE(profile().stickPotCalib(), QString("1 2 3"));
  profile().stickPotCalib("");
}

// Every text the dialog shows from its own form is marked for the catalogues in its context.
void TestAppPreferences::textsReachTheCatalogues()
{
  QTemporaryDir dir;
  const QString ts = dir.filePath("extracted.ts");
  QProcess lupdate;
  lupdate.start(QStringLiteral(LUPDATE_PROGRAM),
                {QStringLiteral(PREFERENCES_SOURCE_DIR), "-silent", "-no-obsolete", "-ts", ts});
  QVERIFY(lupdate.waitForFinished(60000));
  QCOMPARE(lupdate.exitCode(), 0);
  QFile file(ts);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QSet<QString> marked;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement())
      continue;
    if (xml.name() == QLatin1String("name"))
      context = xml.readElementText();
    else if (xml.name() == QLatin1String("source") && context == QLatin1String("AppPreferencesDialog"))
      marked << xml.readElementText();
  }
  QVERIFY(marked.size() > 50);

  profile().stickPotCalib("");
  AppPreferencesDialog dialog(nullptr);
  QStringList texts;
  QTabWidget* tabs = widget<QTabWidget>(dialog, "tabWidget");
  for (int tab = 0; tab < tabs->count(); ++tab)
    texts << tabs->tabText(tab);
  QWidget* options = widget<QWidget>(dialog, "optionsWidget");
  QWidget* buttons = widget<QWidget>(dialog, "buttonBox");
  for (QWidget* shown : tabs->findChildren<QWidget*>()) {
    if (options->isAncestorOf(shown) || buttons->isAncestorOf(shown))
      continue;
    if (QAbstractButton* button = qobject_cast<QAbstractButton*>(shown))
      texts << button->text() << button->toolTip();
    else if (QLabel* label = qobject_cast<QLabel*>(shown))
      texts << label->text() << label->toolTip();
  }
  for (const char* name : {"KelvraBranch", "stickmodeCB", "splashincludeCB", "backLightColor"}) {
    QComboBox* combo = widget<QComboBox>(dialog, name);
    for (int i = 0; i < combo->count(); ++i)
      texts << combo->itemText(i);
  }
  for (const QString& text : qAsConst(texts)) {
    if (!text.isEmpty())
      QVERIFY2(marked.contains(text), qPrintable(text));
  }
}

QTEST_MAIN(TestAppPreferences)
#include "tst_apppreferences.moc"
