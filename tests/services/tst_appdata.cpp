/*
 * Runs the settings object through first and later starts, setters, batches and the import of an
 * older store, and checks both what its getters return and what stands in the file on disk. Most
 * tests write raw values first, then construct AppData and call its init(), which reads the store,
 * converts old keys, replaces unusable values and fills in defaults. SettingsFile reads the file
 * on its own, so a value that was changed in memory but not saved is noticed. The stores are
 * shared by all tests and emptied before each one.
 */
#include "appdata.h"
#include "settingsfile.h"

#include <QtTest>

#include <functional>

// Qt Test finds its work through the private slots: initTestCase() runs once, init() before each
// test function or data row, and a slot ending in _data fills the table for the slot of the same
// name without that ending.
class TestAppData : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();

    void firstStartWritesDefaults_data();
    void firstStartWritesDefaults();
    void firstStartState();
    void firstStartProfileZeroOnly();
    void listDefaultIsOneEmptyText();
    void secondStartIsNotFirstUse();

    void useWizardConversion_data();
    void useWizardConversion();
    void warningIdConversion_data();
    void warningIdConversion();

    void storedProfileIdAndSession();
    void outOfRangeIndexesAreClamped_data();
    void outOfRangeIndexesAreClamped();
    void storedNumbersStayInRange_data();
    void storedNumbersStayInRange();
    void setterIgnoresInvalidProfileIndex();
    void branchBounding_data();
    void branchBounding();
    void setterWritesAtOnce();
    void sameValueWritesNothing();
    void batchSavesOnceAtItsEnd();
    void unconvertibleValueKeepsDefault();

    void findPreviousVersion_data();
    void findPreviousVersion();
    void importCopiesEverythingButCompilationServer();
    void importRejectsUnknownVersion();

  private:
    QString firstStartPath() const { return m_firstStart.filePath(QStringLiteral("firststart.conf")); }
    // Lives as long as the test object and deletes its directory with it, so the copied store is
    // there for all rows.
    QTemporaryDir m_firstStart;
};

// The store of a first start, kept as a file of its own: the table of defaults checks it
// key by key without running a first start for every row.
void TestAppData::initTestCase()
{
  QVERIFY(m_firstStart.isValid());
  // Qt Test has not yet called init() at this point, so a store left by an earlier run has to be
  // emptied here, or the start would not be a first one.
  SettingsFile::wipe();
  AppData data;
  data.init();
  // QFile::copy() does not overwrite, which is no obstacle in a new directory. The copy lies
  // outside the stores that init() empties.
  QVERIFY(QFile::copy(SettingsFile::path(), firstStartPath()));
}

// Empties the current store and the three others that findPreviousVersion() fills, so that no test
// or row sees what another one wrote.
void TestAppData::init()
{
  SettingsFile::wipe();
  SettingsFile::wipe(QStringLiteral("Plindrake 2.1"));
  SettingsFile::wipe(QStringLiteral("Plindrake 2.0"));
  SettingsFile::wipe(QStringLiteral("Kelvra Plindrake"));
}

// The type of the expected value matters as much as the value: firstStartWritesDefaults() converts
// the stored text to that type before comparing.
void TestAppData::firstStartWritesDefaults_data()
{
  QTest::addColumn<QString>("key");
  QTest::addColumn<QVariant>("expected");

  QTest::newRow("settings_version") << "settings_version" << QVariant("220");
  // A list holding one empty text, not an empty list; listDefaultIsOneEmptyText() checks the same
  // through the getters.
  QTest::newRow("recentFileList") << "recentFileList" << QVariant(QStringList {QString()});
  QTest::newRow("simuDbgFilters") << "simuDbgFilters" << QVariant(QStringList {QString()});
  for (const char * key : {"mainWindowGeometry", "mainWindowState", "modelEditGeometry", "mdiWinGeo", "mdiWinState",
                           "compareWinGeo"})
    QTest::newRow(key) << key << QVariant(QByteArray());
  QTest::newRow("arm_mcu") << "arm_mcu" << QVariant("at91sam3s4-9x");
  QTest::newRow("dfu_arguments") << "dfu_arguments" << QVariant("-a 0");
  QTest::newRow("mcu") << "mcu" << QVariant("m64");
  QTest::newRow("programmer") << "programmer" << QVariant("usbasp");
  // The doubled backslashes are C++ escapes; the setting itself has single ones.
  QTest::newRow("samba_port") << "samba_port" << QVariant("\\USBserial\\COM23");
  for (const char * key : {"avr_arguments", "avr_port", "avrdudeLocation", "dfu_location", "locale", "samba_location",
                           "backupPath", "gePath", "lastDir", "lastFlashDir", "lastImagesDir", "lastLogDir",
                           "libraryPath", "snapshotpath", "lastUpdatesDir"})
    QTest::newRow(key) << key << QVariant(QString());
  QTest::newRow("downloadServer") << "downloadServer" << QVariant(QString());
  QTest::newRow("KelvraBranch") << "KelvraBranch" << QVariant(0);
  // Taken from the function, not written out; firstStartState() checks how the path ends.
  QTest::newRow("appLogsDir") << "appLogsDir" << QVariant(defaultAppLogsDir());
  for (const char * key : {"enableBackup", "outputDisplayDetails", "maximized", "simuSW", "tabbedMdi", "appDebugLog",
                           "fwTraceLog", "js_support", "snapshot_to_clipboard"})
    QTest::newRow(key) << key << QVariant(false);
  for (const char * key : {"backupOnFlash", "checkHardwareCompatibility", "removeModelSlots", "show_splash",
                           "startup_check_plindrake", "startup_check_fw"})
    QTest::newRow(key) << key << QVariant(true);
  QTest::newRow("newModelAction") << "newModelAction" << QVariant(1);
  for (const char * key : {"backLight", "embedded_splashes", "fwserver", "generalEditTab", "js_ctrl", "profileId",
                           "warningId"})
    QTest::newRow(key) << key << QVariant(0);
  QTest::newRow("icon_size") << "icon_size" << QVariant(2);
  QTest::newRow("history_size") << "history_size" << QVariant(10);
  QTest::newRow("theme") << "theme" << QVariant(1);
  // The same -1 replaces an index out of range, see outOfRangeIndexesAreClamped_data().
  QTest::newRow("simuLastProfId") << "simuLastProfId" << QVariant(-1);
}

void TestAppData::firstStartWritesDefaults()
{
  QFETCH(QString, key);
  QFETCH(QVariant, expected);

  const QMap<QString, QString> file = SettingsFile::readPath(firstStartPath());
  // Looks for the key itself, because many defaults are empty and an empty value alone would not
  // show that it was written.
  QVERIFY2(file.contains(key), qPrintable(key));
  QSettings settings(firstStartPath(), QSettings::IniFormat);
  QVariant stored = settings.value(key);
  // An INI file holds text, so a flag or number comes back as a string. convert() changes the
  // variant in place: "false" becomes a bool and "10" an int, and only then can it be compared
  // with the typed expectation.
  QVERIFY(stored.convert(expected.userType()));
  QCOMPARE(stored, expected);
}

void TestAppData::firstStartState()
{
  AppData data;
  data.init();
  QVERIFY(data.isFirstUse());
  QCOMPARE(data.id(), 0);
  QCOMPARE(data.sessionId(), 0);
  QCOMPARE(data.simuLastProfId(), -1);
  QCOMPARE(data.theme(), 1);
  QCOMPARE(data.historySize(), 10);
  QCOMPARE(data.iconSize(), 2);
  QCOMPARE(data.newModelAction(), 1);
  QCOMPARE(data.armMcu(), QStringLiteral("at91sam3s4-9x"));
  QCOMPARE(data.sambaPort(), QStringLiteral("\\USBserial\\COM23"));
  QCOMPARE(data.backupOnFlash(), true);
  QCOMPARE(data.enableBackup(), false);
  QCOMPARE(data.appLogsDir(), defaultAppLogsDir());
  QVERIFY(data.appLogsDir().endsWith(QStringLiteral("/Kelvra/DebugLogs")));
  QCOMPARE(data.KelvraBranch(), BRANCH_RELEASES);
  // Nothing was imported, so there is no version to name.
  QCOMPARE(data.previousVersion(), QString());

  // Profile 0 counts as active from the start, although its text is still empty.
  QMap<int, QString> active;
  active.insert(0, QString());
  QCOMPARE(data.getActiveProfiles(), active);
}

void TestAppData::firstStartProfileZeroOnly()
{
  AppData data;
  data.init();

  const QMap<QString, QString> file = SettingsFile::read();
  const QStringList profileKeys = SettingsFile::keysUnder(file, QStringLiteral("Profiles/"));
  // The number of settings one profile stores. A setting added to the profile changes it here, in
  // the total below and in importCopiesEverythingButCompilationServer().
  QCOMPARE(profileKeys.size(), 30);
  for (const QString & key : profileKeys)
    QVERIFY2(key.startsWith(QStringLiteral("Profiles/profile0/")), qPrintable(key));
  // Calibrations and firmware revisions have no entries until something sets them.
  QVERIFY(SettingsFile::keysUnder(file, QStringLiteral("JsCalibration/")).isEmpty());
  QVERIFY(SettingsFile::keysUnder(file, QStringLiteral("FwRevisions/")).isEmpty());
  QCOMPARE(file.value(QStringLiteral("Profiles/profile0/volumeGain")), QStringLiteral("10"));

  // Nothing else: "settings_version" and the 58 application keys, all at the top level.
  QStringList topLevel;
  // readPath() puts the section before each key outside General, so a key without a slash is a
  // top-level one.
  for (const QString & key : file.keys()) {
    if (!key.contains(QLatin1Char('/')))
      topLevel << key;
  }
  QCOMPARE(topLevel.size(), 59);
  // With 59 top-level and 30 profile keys making up all 89, there is no room for a key of another
  // group.
  QCOMPARE(file.size(), 59 + 30);
  QCOMPARE(file.value(QStringLiteral("Profiles/profile0/default_mode")), QStringLiteral("1"));
}

void TestAppData::listDefaultIsOneEmptyText()
{
  AppData data;
  data.init();
  QCOMPARE(data.recentFiles(), QStringList {QString()});
  QCOMPARE(data.simuDbgFilters(), QStringList {QString()});

  // The first object may hold the default in memory; this one reads it from the store, so the
  // single empty text must survive being written and read back.
  AppData again;
  again.init();
  QCOMPARE(again.recentFiles(), QStringList {QString()});
}

void TestAppData::secondStartIsNotFirstUse()
{
  {
    // The inner scope ends the first object before the file is read, so the second start sees a
    // finished store.
    AppData first;
    first.init();
    first.theme(3);
    first.recentFiles(QStringList {QStringLiteral("/a.kvr"), QStringLiteral("/b.bin")});
  }
  // The lambda is called on the spot, which takes the bytes before the second start can touch
  // them.
  const QByteArray before = [] {
    QFile file(SettingsFile::path());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
  }();

  AppData second;
  second.init();
  QVERIFY(!second.isFirstUse());
  QCOMPARE(second.theme(), 3);
  // The extra parentheses keep the commas of the list from being taken as separators of macro
  // arguments.
  QCOMPARE(second.recentFiles(), (QStringList {QStringLiteral("/a.kvr"), QStringLiteral("/b.bin")}));

  QFile file(SettingsFile::path());
  QVERIFY(file.open(QIODevice::ReadOnly));
  // A start over a complete store must leave the file byte for byte as it was.
  QCOMPARE(file.readAll(), before);
}

// An invalid QVariant stands for a key that is not written. Wizard on becomes action 1 and wizard
// off action 2, but an action already stored wins: off with a stored 0 stays 0. With neither key
// the default 1 applies.
void TestAppData::useWizardConversion_data()
{
  QTest::addColumn<QVariant>("useWizard");
  QTest::addColumn<QVariant>("newModelAction");
  QTest::addColumn<int>("expected");

  QTest::newRow("wizard on") << QVariant(true) << QVariant() << 1;
  QTest::newRow("wizard off") << QVariant(false) << QVariant() << 2;
  QTest::newRow("action kept") << QVariant(false) << QVariant(0) << 0;
  QTest::newRow("no old key") << QVariant() << QVariant() << 1;
}

void TestAppData::useWizardConversion()
{
  QFETCH(QVariant, useWizard);
  QFETCH(QVariant, newModelAction);
  QFETCH(int, expected);

  if (useWizard.isValid())
    SettingsFile::write(QStringLiteral("useWizard"), useWizard);
  if (newModelAction.isValid())
    SettingsFile::write(QStringLiteral("newModelAction"), newModelAction);

  AppData data;
  data.init();
  QCOMPARE(data.newModelAction(), expected);
  const QMap<QString, QString> file = SettingsFile::read();
  // The old key has to go in all four rows, also where its value was not used.
  QVERIFY(!file.contains(QStringLiteral("useWizard")));
  QCOMPARE(file.value(QStringLiteral("newModelAction")), QString::number(expected));
}

void TestAppData::warningIdConversion_data()
{
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("expected");
  // Of the three values tried only 7 is replaced, by the default 0.
  QTest::newRow("7 removed") << 7 << 0;
  QTest::newRow("3 kept") << 3 << 3;
  QTest::newRow("1 kept") << 1 << 1;
}

void TestAppData::warningIdConversion()
{
  QFETCH(int, stored);
  QFETCH(int, expected);
  SettingsFile::write(QStringLiteral("warningId"), stored);

  AppData data;
  data.init();
  QCOMPARE(data.warningId(), expected);
  // The replacement must reach the file too, not just the getter.
  QCOMPARE(SettingsFile::read().value(QStringLiteral("warningId")), QString::number(expected));
}

void TestAppData::storedProfileIdAndSession()
{
  SettingsFile::write(QStringLiteral("profileId"), 4);
  AppData data;
  data.init();
  QCOMPARE(data.id(), 4);
  // The session starts out on the stored profile.
  QCOMPARE(data.sessionId(), 4);

  // Changing the session's profile leaves the stored one alone: id() and the file still say 4.
  data.sessionId(2);
  QCOMPARE(data.sessionId(), 2);
  QCOMPARE(data.id(), 4);
  QCOMPARE(SettingsFile::read().value(QStringLiteral("profileId")), QStringLiteral("4"));

  // Setting the stored profile takes the session along, from 2 to 7, and saves.
  data.id(7);
  QCOMPARE(data.id(), 7);
  QCOMPARE(data.sessionId(), 7);
  QCOMPARE(SettingsFile::read().value(QStringLiteral("profileId")), QStringLiteral("7"));
}

void TestAppData::outOfRangeIndexesAreClamped_data()
{
  QTest::addColumn<QString>("key");
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<int>("expected");

  // Profile indexes run from 0 to 14. One outside falls back to the default instead of the nearest
  // limit: 15 becomes 0, not 14, while 14 itself is kept.
  QTest::newRow("profileId 15") << "profileId" << QVariant(15) << 0;
  QTest::newRow("profileId -3") << "profileId" << QVariant(-3) << 0;
  QTest::newRow("profileId 99999") << "profileId" << QVariant(99999) << 0;
  QTest::newRow("profileId 14") << "profileId" << QVariant(14) << 14;
  QTest::newRow("profileId text") << "profileId" << QVariant("x") << 0;
  // The default is -1 here, so 15 and -2 both end as -1.
  QTest::newRow("simuLastProfId 15") << "simuLastProfId" << QVariant(15) << -1;
  QTest::newRow("simuLastProfId -2") << "simuLastProfId" << QVariant(-2) << -1;
  QTest::newRow("simuLastProfId 3") << "simuLastProfId" << QVariant(3) << 3;
}

void TestAppData::outOfRangeIndexesAreClamped()
{
  QFETCH(QString, key);
  QFETCH(QVariant, stored);
  QFETCH(int, expected);
  SettingsFile::write(key, stored);

  AppData data;
  data.init();
  const int value = key == QLatin1String("profileId") ? data.id() : data.simuLastProfId();
  QCOMPARE(value, expected);
  if (key == QLatin1String("profileId")) {
    QCOMPARE(data.sessionId(), expected);
    // The profile the caller reaches through the index is a real one.
    QCOMPARE(data.profile[data.id()].index(), expected);
  }
  // The bad value is also corrected in the file, so the next start does not meet it again.
  QCOMPARE(SettingsFile::read().value(key), QString::number(expected));
}

// Counts, indexes, choices and axis values of a hand-edited store: one out of range reads as
// the default, and the store holds the default afterwards.
void TestAppData::storedNumbersStayInRange_data()
{
  QTest::addColumn<QString>("key");
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<int>("expected");

  // The history size may be 0 to 50: 51 and -1 become the default 10, while both limits are kept
  // as stored.
  QTest::newRow("history -1") << "history_size" << QVariant(-1) << 10;
  QTest::newRow("history huge") << "history_size" << QVariant(2147483647) << 10;
  QTest::newRow("history 51") << "history_size" << QVariant(51) << 10;
  QTest::newRow("history 50") << "history_size" << QVariant(50) << 50;
  QTest::newRow("history 0") << "history_size" << QVariant(0) << 0;
  QTest::newRow("icon size 4") << "icon_size" << QVariant(4) << 2;
  QTest::newRow("icon size -1") << "icon_size" << QVariant(-1) << 2;
  QTest::newRow("theme 5") << "theme" << QVariant(5) << 1;
  QTest::newRow("new model action 3") << "newModelAction" << QVariant(3) << 1;
  QTest::newRow("backlight -2") << "backLight" << QVariant(-2) << 0;
  QTest::newRow("joystick -4") << "js_ctrl" << QVariant(-4) << 0;
  QTest::newRow("editor tab -1") << "generalEditTab" << QVariant(-1) << 0;
  // 4 is past the last mode and gives the default 1. The text in the next row converts to 0, which
  // is a valid mode, so it stays 0 and the default is not used.
  QTest::newRow("stick mode 4") << "Profiles/profile0/default_mode" << QVariant(4) << 1;
  QTest::newRow("stick mode text") << "Profiles/profile0/default_mode" << QVariant("left") << 0;
  QTest::newRow("channel order 24") << "Profiles/profile0/default_channel_order" << QVariant(24) << 0;
  // A negative gain gives the default 10, while 30 is accepted as it is.
  QTest::newRow("volume gain -10") << "Profiles/profile0/volumeGain" << QVariant(-10) << 10;
  QTest::newRow("volume gain 30") << "Profiles/profile0/volumeGain" << QVariant(30) << 30;
  QTest::newRow("captured stick mode 9") << "Profiles/profile0/GSStickMode" << QVariant(9) << 0;
  // The calibration rows use the first axis: 32767 is kept, but 99999999 falls back to 0, and so
  // does an inversion flag of 2.
  QTest::newRow("axis middle huge") << "JsCalibration/stick0_med" << QVariant(99999999) << 0;
  QTest::newRow("axis maximum 32767") << "JsCalibration/stick0_max" << QVariant(32767) << 32767;
  QTest::newRow("axis inverted 2") << "JsCalibration/stick0_inv" << QVariant(2) << 0;
}

void TestAppData::storedNumbersStayInRange()
{
  QFETCH(QString, key);
  QFETCH(QVariant, stored);
  QFETCH(int, expected);
  // Pairs each key of the table with the getter that returns its value, so one test body can serve
  // settings of the application, a profile and a joystick axis. A new row with a new key needs an
  // entry here.
  const QMap<QString, std::function<int(const AppData &)>> readers = {
    {"history_size", [](const AppData & d) { return d.historySize(); }},
    {"icon_size", [](const AppData & d) { return d.iconSize(); }},
    {"theme", [](const AppData & d) { return d.theme(); }},
    {"newModelAction", [](const AppData & d) { return d.newModelAction(); }},
    {"backLight", [](const AppData & d) { return d.backLight(); }},
    {"js_ctrl", [](const AppData & d) { return d.jsCtrl(); }},
    {"generalEditTab", [](const AppData & d) { return d.generalEditTab(); }},
    {"Profiles/profile0/default_mode", [](const AppData & d) { return d.profile[0].defaultMode(); }},
    {"Profiles/profile0/default_channel_order", [](const AppData & d) { return d.profile[0].channelOrder(); }},
    {"Profiles/profile0/volumeGain", [](const AppData & d) { return d.profile[0].volumeGain(); }},
    {"Profiles/profile0/GSStickMode", [](const AppData & d) { return d.profile[0].gsStickMode(); }},
    {"JsCalibration/stick0_med", [](const AppData & d) { return d.joystick[0].stick_med(); }},
    {"JsCalibration/stick0_max", [](const AppData & d) { return d.joystick[0].stick_max(); }},
    {"JsCalibration/stick0_inv", [](const AppData & d) { return d.joystick[0].stick_inv(); }},
  };
  // value() would return an empty function for an unknown key, and calling that throws; this check
  // fails with a clear message first.
  QVERIFY(readers.contains(key));
  // A calibration is read for a mapped axis only.
  if (key.startsWith(QLatin1String("JsCalibration/")))
    SettingsFile::write(QStringLiteral("JsCalibration/stick0_axe"), 1);
  SettingsFile::write(key, stored);

  AppData data;
  data.init();
  QCOMPARE(readers.value(key)(data), expected);
  // The getter and the file have to agree, which also shows that a value within range is not
  // rewritten to something else.
  QCOMPARE(SettingsFile::read().value(key), QString::number(expected));
}

void TestAppData::setterIgnoresInvalidProfileIndex()
{
  AppData data;
  data.init();
  data.id(3);
  // 15 is the first index past the last valid one, 14. Each of these three calls must be ignored,
  // leaving 3 as both the stored and the session profile.
  data.id(15);
  data.id(-1);
  data.sessionId(20);
  QCOMPARE(data.id(), 3);
  QCOMPARE(data.sessionId(), 3);
  QCOMPARE(SettingsFile::read().value(QStringLiteral("profileId")), QStringLiteral("3"));
}

void TestAppData::branchBounding_data()
{
  QTest::addColumn<int>("stored");
  QTest::addColumn<int>("branch");
  QTest::addColumn<int>("bounded");
  QTest::newRow("releases") << 0 << 0 << 0;
  QTest::newRow("candidates") << 1 << 1 << 1;
  // Nightly is reported as 2 by the plain getter but lowered to 1, the release candidates, by the
  // bounded one.
  QTest::newRow("nightly") << 2 << 2 << 1;
}

void TestAppData::branchBounding()
{
  QFETCH(int, stored);
  QFETCH(int, branch);
  QFETCH(int, bounded);
  // Written as unsigned, so the raw store holds the same plain number that the setter is expected
  // to leave below.
  SettingsFile::write(QStringLiteral("KelvraBranch"), unsigned(stored));

  AppData data;
  data.init();
  QCOMPARE(int(data.KelvraBranch()), branch);
  QCOMPARE(int(data.boundedKelvraBranch()), bounded);

  // The setter stores the full value 2; the bound applies on reading through boundedKelvraBranch()
  // and does not alter the file.
  data.KelvraBranch(BRANCH_NIGHTLY);
  QCOMPARE(SettingsFile::read().value(QStringLiteral("KelvraBranch")), QStringLiteral("2"));
  QCOMPARE(data.boundedKelvraBranch(), BRANCH_RELEASE_CANDIDATES);
}

void TestAppData::setterWritesAtOnce()
{
  AppData data;
  data.init();
  data.gePath(QStringLiteral("/usr/bin/viewer"));
  data.showSplash(false);
  data.historySize(4);
  data.mdiWinGeo(QByteArray("maximized"));
  // Read while the object is still alive, so the values cannot have been saved by its destruction.
  const QMap<QString, QString> file = SettingsFile::read();
  QCOMPARE(file.value(QStringLiteral("gePath")), QStringLiteral("/usr/bin/viewer"));
  QCOMPARE(file.value(QStringLiteral("show_splash")), QStringLiteral("false"));
  QCOMPARE(file.value(QStringLiteral("history_size")), QStringLiteral("4"));
  // Qt's INI format wraps a byte array in this marker to tell it from ordinary text.
  QCOMPARE(file.value(QStringLiteral("mdiWinGeo")), QStringLiteral("@ByteArray(maximized)"));

  // A new object shows that the saved text also converts back to the right types.
  AppData reread;
  reread.init();
  QCOMPARE(reread.gePath(), QStringLiteral("/usr/bin/viewer"));
  QCOMPARE(reread.showSplash(), false);
  QCOMPARE(reread.historySize(), 4);
  QCOMPARE(reread.mdiWinGeo(), QByteArray("maximized"));
}

// Setting what the store holds leaves the file as it is, and so does a start over it.
void TestAppData::sameValueWritesNothing()
{
  // Filled once and captured by copy in the simulator options case, so both calls set equal
  // contents.
  SimulatorOptions options;
  options.dataFolder = QStringLiteral("/radio/sd");
  options.radioWidgetsState << QByteArray("\x01\x02", 2);
  struct Case
  {
    // Passed to the checks as their message, as a loop over cases has no data row to name the one
    // that failed.
    const char * name;
    std::function<void(AppData &)> set;
  };
  // The cases cover values whose stored form may differ from what was set: texts with a leading @
  // or a comma, lists of none, one or two entries, and bytes with a zero among them, which need
  // their length given because a plain literal would end at the zero.
  const Case cases[] = {
    {"text", [](AppData & d) { d.gePath(QStringLiteral("/usr/bin/viewer")); }},
    {"text starting with @", [](AppData & d) { d.gePath(QStringLiteral("@Invalid()")); }},
    {"text with comma", [](AppData & d) { d.gePath(QStringLiteral("a, b")); }},
    {"default text", [](AppData & d) { d.locale(QString()); }},
    {"flag", [](AppData & d) { d.showSplash(false); }},
    {"default flag", [](AppData & d) { d.showSplash(true); }},
    {"number", [](AppData & d) { d.historySize(4); }},
    {"negative number", [](AppData & d) { d.simuLastProfId(-1); }},
    {"unsigned", [](AppData & d) { d.KelvraBranch(1); }},
    {"profile index", [](AppData & d) { d.id(3); }},
    {"empty list", [](AppData & d) { d.recentFiles(QStringList()); }},
    {"list of one empty text", [](AppData & d) { d.recentFiles(QStringList {QString()}); }},
    {"list of one", [](AppData & d) { d.recentFiles({QStringLiteral("/a/radio.kvr")}); }},
    {"list", [](AppData & d) { d.recentFiles({QStringLiteral("/a/one.kvr"), QStringLiteral("/b/two, three.kvr")}); }},
    {"bytes", [](AppData & d) { d.mdiWinGeo(QByteArray("\x01\x00z", 3)); }},
    {"no bytes", [](AppData & d) { d.mdiWinGeo(QByteArray()); }},
    {"profile text", [](AppData & d) { d.profile[0].name(QStringLiteral("Glider")); }},
    {"profile number", [](AppData & d) { d.profile[0].volumeGain(7); }},
    {"simulator options", [options](AppData & d) { d.profile[0].simulatorOptions(options); }},
    {"joystick axis",
     [](AppData & d) {
       // The axis case flushes after setting, and does both in each of the two calls, so the
       // stamps compare complete writes.
       d.joystick[2].stick_axe(3);
       d.joystick[2].flush();
     }},
  };
  for (const Case & c : cases) {
    // Each case starts from an empty store, so it does not depend on the order of the list.
    SettingsFile::wipe();
    AppData data;
    data.init();
    // The first call may well change the file, so the stamp to compare with is taken after it.
    c.set(data);
    const SettingsFile::Stamp before = SettingsFile::stamp();
    // stamp() returns the same default result whenever the file cannot be read, and two of those
    // would compare equal; requiring some bytes rules that out.
    QVERIFY2(!before.bytes.isEmpty(), c.name);
    c.set(data);
    // Comparing node and time as well as bytes catches a save that writes identical contents
    // again.
    QVERIFY2(SettingsFile::stamp() == before, c.name);
    AppData next;
    next.init();
    // Reading the value at a new start must not lead to a rewrite in a slightly different form
    // either.
    QVERIFY2(SettingsFile::stamp() == before, c.name);
  }
}

// Writes inside a batch reach the file together when it ends; nothing is left pending.
void TestAppData::batchSavesOnceAtItsEnd()
{
  AppData data;
  data.init();
  const SettingsFile::Stamp before = SettingsFile::stamp();
  {
    // The batch lasts as long as this object, so the surrounding braces decide when the file is
    // written.
    PlinStoreBatch batch;
    data.gePath(QStringLiteral("/opt/viewer"));
    data.historySize(6);
    data.profile[1].name(QStringLiteral("Heli"));
    {
      // A batch inside a batch: its end must not save yet, because the outer one is still open.
      PlinStoreBatch inner;
      data.theme(3);
    }
    // Four settings have changed by now, one of them in the finished inner batch, and the file is
    // still untouched.
    QVERIFY(SettingsFile::stamp() == before);
    // Getters see a new value at once, before it is in the file.
    QCOMPARE(data.gePath(), QStringLiteral("/opt/viewer"));
  }
  // Both batches have ended, so all four values must be in the file, including the one set in the
  // inner batch.
  const QMap<QString, QString> file = SettingsFile::read();
  QCOMPARE(file.value(QStringLiteral("gePath")), QStringLiteral("/opt/viewer"));
  QCOMPARE(file.value(QStringLiteral("history_size")), QStringLiteral("6"));
  QCOMPARE(file.value(QStringLiteral("Profiles/profile1/Name")), QStringLiteral("Heli"));
  QCOMPARE(file.value(QStringLiteral("theme")), QStringLiteral("3"));
}

void TestAppData::unconvertibleValueKeepsDefault()
{
  // A text that is not a number reads as 0.
  SettingsFile::write(QStringLiteral("history_size"), QStringLiteral("many"));
  AppData data;
  data.init();
  // 0 lies within the accepted 0 to 50, so the range check lets it stand and the default 10 does
  // not come in.
  QCOMPARE(data.historySize(), 0);
}

void TestAppData::findPreviousVersion_data()
{
  QTest::addColumn<QStringList>("withSettings");
  QTest::addColumn<QStringList>("withoutSettings");
  QTest::addColumn<QString>("expected");

  QTest::newRow("none") << QStringList() << QStringList {"Plindrake 2.1"} << QString();
  // The 2.1 store exists but has no settings version, so the search passes over it and goes on to
  // 2.0.
  QTest::newRow("2.0 behind empty 2.1") << QStringList {"Plindrake 2.0"} << QStringList {"Plindrake 2.1"} << "2.0";
  // With several candidates the newest wins.
  QTest::newRow("all three") << QStringList {"Plindrake 2.1", "Plindrake 2.0", "Kelvra Plindrake"} << QStringList()
                             << "2.1";
  // The store without a number in its name is reported as 1.x.
  QTest::newRow("oldest only") << QStringList {"Kelvra Plindrake"} << QStringList() << "1.x";
}

void TestAppData::findPreviousVersion()
{
  QFETCH(QStringList, withSettings);
  QFETCH(QStringList, withoutSettings);
  QFETCH(QString, expected);

  // A settings version is what makes a store count as one with settings; the loop further down
  // writes just a theme, so those files exist but do not qualify.
  for (const QString & app : withSettings)
    SettingsFile::write(QStringLiteral("settings_version"), QStringLiteral("210"), app);
  QMap<QString, QByteArray> before;
  for (const QString & app : withoutSettings) {
    SettingsFile::write(QStringLiteral("theme"), 2, app);
    QFile file(SettingsFile::path(app));
    QVERIFY(file.open(QIODevice::ReadOnly));
    before.insert(app, file.readAll());
  }

  AppData data;
  // Starts with a text no row expects, so the test also shows that the function sets the version
  // when it finds nothing: the first row must turn it into an empty text.
  QString version = QStringLiteral("junk");
  QCOMPARE(data.findPreviousVersionSettings(&version), !expected.isEmpty());
  QCOMPARE(version, expected);
  // Looking for an older version copies nothing into the current store.
  QVERIFY(!data.hasCurrentSettings());

  // The stores that were passed over must be byte for byte as before, though the search had to
  // look into them.
  for (auto it = before.cbegin(); it != before.cend(); ++it) {
    QFile file(SettingsFile::path(it.key()));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), it.value());
  }
}

void TestAppData::importCopiesEverythingButCompilationServer()
{
  const QString old = QStringLiteral("Plindrake 2.0");
  {
    QSettings settings(QStringLiteral("Kelvra"), old);
    settings.setValue(QStringLiteral("settings_version"), QStringLiteral("200"));
    settings.setValue(QStringLiteral("theme"), 4);
    settings.setValue(QStringLiteral("compilation-server"), QStringLiteral("http://old.example"));
    // Differs from the key above in its first letter alone. The import leaves out the lower-case
    // one and must keep this one, so the exclusion has to compare case.
    settings.setValue(QStringLiteral("Compilation-server"), QStringLiteral("kept"));
    // An old key on purpose: the import copies it, and init() later turns it into action 2 and
    // removes it.
    settings.setValue(QStringLiteral("useWizard"), false);
    settings.setValue(QStringLiteral("Profiles/profile0/Name"), QStringLiteral("My radio"));
    settings.setValue(QStringLiteral("Profiles/profile3/Name"), QStringLiteral("Spare"));
    settings.setValue(QStringLiteral("Profiles/profile3/fwType"), QStringLiteral("kelvra-x9d+"));
    settings.setValue(QStringLiteral("JsCalibration/stick1_axe"), 2);
    settings.setValue(QStringLiteral("FwRevisions/kelvra-x9d+"), QStringLiteral("77"));
    settings.sync();
  }
  QFile oldFile(SettingsFile::path(old));
  QVERIFY(oldFile.open(QIODevice::ReadOnly));
  // Kept to show at the end that the import did not alter the store it read from.
  const QByteArray oldBytes = oldFile.readAll();
  oldFile.close();

  AppData data;
  QString version;
  QVERIFY(!data.hasCurrentSettings());
  QVERIFY(data.findPreviousVersionSettings(&version));
  QCOMPARE(version, QStringLiteral("2.0"));
  // Takes the version text that the search returned, so the two calls belong together in this
  // order.
  QVERIFY(data.importSettings(version));
  QCOMPARE(data.previousVersion(), QStringLiteral("2.0"));
  QVERIFY(data.hasCurrentSettings());

  // Looked at before init(), which converts old keys and adds defaults; at this point the file
  // shows what the import alone has done.
  const QMap<QString, QString> copied = SettingsFile::read();
  QVERIFY(!copied.contains(QStringLiteral("compilation-server")));
  QCOMPARE(copied.value(QStringLiteral("Compilation-server")), QStringLiteral("kept"));
  QCOMPARE(copied.value(QStringLiteral("Profiles/profile3/fwType")), QStringLiteral("kelvra-x9d+"));

  // Loads what was imported. As the store now has settings, this does not count as a first use,
  // and the version imported from is still known.
  data.init();
  QVERIFY(!data.isFirstUse());
  QCOMPARE(data.previousVersion(), QStringLiteral("2.0"));
  QCOMPARE(data.theme(), 4);
  QCOMPARE(data.newModelAction(), 2);
  QCOMPARE(data.profile[0].name(), QStringLiteral("My radio"));
  QCOMPARE(data.profile[3].name(), QStringLiteral("Spare"));
  QCOMPARE(data.joystick[1].stick_axe(), 2);
  QCOMPARE(data.fwRev.get(QStringLiteral("kelvra-x9d+")), 77);
  // Profile 3 came with the import and is active beside profile 0.
  QCOMPARE(data.getActiveProfiles().keys(), (QList<int> {0, 3}));

  const QMap<QString, QString> file = SettingsFile::read();
  // The version is copied like other settings and init() leaves it at 200; it does not raise it to
  // the 220 of a first start.
  QCOMPARE(file.value(QStringLiteral("settings_version")), QStringLiteral("200"));
  QVERIFY(!file.contains(QStringLiteral("useWizard")));
  // The old store had two settings for this profile; init() has filled in the rest, up to the full
  // 30.
  QCOMPARE(SettingsFile::keysUnder(file, QStringLiteral("Profiles/profile3/")).size(), 30);

  QVERIFY(oldFile.open(QIODevice::ReadOnly));
  QCOMPARE(oldFile.readAll(), oldBytes);
}

void TestAppData::importRejectsUnknownVersion()
{
  // Gives the search something it could find, so the refusals below are due to the version asked
  // for and not to a lack of older settings.
  SettingsFile::write(QStringLiteral("settings_version"), QStringLiteral("210"), QStringLiteral("Plindrake 2.1"));
  SettingsFile::write(QStringLiteral("theme"), 0, QStringLiteral("Plindrake 2.1"));
  AppData data;
  // 2.2 is the version of the current store itself, not an older one to import from; an empty
  // version is refused as well.
  QVERIFY(!data.importSettings(QStringLiteral("2.2")));
  QVERIFY(!data.importSettings(QString()));
  QCOMPARE(data.previousVersion(), QString());
  QVERIFY(!data.hasCurrentSettings());
  // A refused import must leave the current store without a single key.
  QVERIFY(SettingsFile::read().isEmpty());
}

// As no test shows a window, a core application is enough. The moc output is included below
// because the class is declared in this source file.
QTEST_GUILESS_MAIN(TestAppData)
#include "tst_appdata.moc"
