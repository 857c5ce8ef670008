/*
 * Drives the settings classes through their getters and setters, then reads the settings file
 * itself through SettingsFile, so that both the value in memory and the key on disk are checked.
 * The file is emptied before each test, which lets a test plant keys first and load an object with
 * init(index) afterwards. Setters write at once, so no save step stands between a change and the
 * look at the file. Apart from profile 0, loading a profile or an axis that is not in use adds no
 * keys.
 */
#include "appdata.h"
#include "settingsfile.h"

#include <QtTest>

// Radio profiles, joystick axes and firmware revisions in the settings store.
class TestProfile : public QObject
{
    Q_OBJECT

  private slots:
    void init();

    void unusedProfileWritesNothing();
    void missingKeysAreAdded();
    void firstProfileWritesEveryKey_data();
    void firstProfileWritesEveryKey();
    void removeProfile_data();
    void removeProfile();
    void assignmentCopiesAllButTimeStamp();
    void initFwVariablesKeepsStore();
    void groupId();

    void joystickDefaultsAfterFirstStart();
    void mappedAxisGetsMissingKeys();
    void unmappedAxisIsNotRead();
    void joystickRemove();
    void joystickSetterWritesGroup();

    void firmwareRevisions_data();
    void firmwareRevisions();
    void firmwareRevisionRemove();
};

// QtTest calls this before each test and before each data row, so every row starts with an empty
// store.
void TestProfile::init()
{
  SettingsFile::wipe();
}

// Without stored keys a profile takes its defaults in memory and stays off the disk. The first
// setter call is what makes it exist.
void TestProfile::unusedProfileWritesNothing()
{
  Profile profile;
  // -1 until init() ties the object to a slot.
  QCOMPARE(profile.index(), -1);
  profile.init(5);
  QCOMPARE(profile.volumeGain(), 10);
  QCOMPARE(profile.defaultMode(), 1);
  QVERIFY(!profile.existsOnDisk());
  QVERIFY(SettingsFile::read().isEmpty());

  profile.name(QStringLiteral("Glider"));
  QVERIFY(profile.existsOnDisk());
  const QMap<QString, QString> file = SettingsFile::read();
  // The setter writes its own key alone; the defaults of the other keys are not added with it.
  QCOMPARE(file.keys(), QStringList {QStringLiteral("Profiles/profile5/Name")});
  QCOMPARE(file.value(QStringLiteral("Profiles/profile5/Name")), QStringLiteral("Glider"));
}

// A profile that is in the store keeps the values found there, and loading it fills in the
// defaults of the keys that are missing.
void TestProfile::missingKeysAreAdded()
{
  // These have to be in the file before init(2), since loading is the step that adds the rest.
  SettingsFile::write(QStringLiteral("Profiles/profile2/Name"), QStringLiteral("Heli"));
  SettingsFile::write(QStringLiteral("Profiles/profile2/volumeGain"), 25);
  SettingsFile::write(QStringLiteral("Profiles/profile2/GSStickMode"), 3);

  Profile profile;
  profile.init(2);
  QCOMPARE(profile.name(), QStringLiteral("Heli"));
  QCOMPARE(profile.volumeGain(), 25);
  QCOMPARE(profile.gsStickMode(), 3);
  QCOMPARE(profile.defaultMode(), 1);

  const QMap<QString, QString> file = SettingsFile::read();
  // Three planted keys and 27 added ones.
  QCOMPARE(SettingsFile::keysUnder(file, QStringLiteral("Profiles/profile2/")).size(), 30);
  QCOMPARE(file.value(QStringLiteral("Profiles/profile2/volumeGain")), QStringLiteral("25"));
  QCOMPARE(file.value(QStringLiteral("Profiles/profile2/default_mode")), QStringLiteral("1"));
  QCOMPARE(file.value(QStringLiteral("Profiles/profile2/Name")), QStringLiteral("Heli"));
}

// 29 of the 30 keys with the text of their defaults. The spelling follows no single pattern and
// matters: under a changed name, values already stored would no longer be found.
void TestProfile::firstProfileWritesEveryKey_data()
{
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("value");
  QTest::newRow("fwName") << "fwName" << "";
  QTest::newRow("fwType") << "fwType" << "";
  QTest::newRow("Name") << "Name" << "";
  QTest::newRow("sdPath") << "sdPath" << "";
  QTest::newRow("volumeGain") << "volumeGain" << "10";
  QTest::newRow("pBackupDir") << "pBackupDir" << "";
  QTest::newRow("SplashFileName") << "SplashFileName" << "";
  QTest::newRow("burnFirmware") << "burnFirmware" << "false";
  QTest::newRow("penableBackup") << "penableBackup" << "false";
  QTest::newRow("rename_firmware_files") << "rename_firmware_files" << "false";
  QTest::newRow("default_channel_order") << "default_channel_order" << "0";
  QTest::newRow("default_mode") << "default_mode" << "1";
  QTest::newRow("Beeper") << "Beeper" << "";
  QTest::newRow("countryCode") << "countryCode" << "";
  QTest::newRow("Display") << "Display" << "";
  QTest::newRow("Haptic") << "Haptic" << "";
  QTest::newRow("Speaker") << "Speaker" << "";
  QTest::newRow("StickPotCalib") << "StickPotCalib" << "";
  QTest::newRow("TimeStamp") << "TimeStamp" << "";
  QTest::newRow("TrainerCalib") << "TrainerCalib" << "";
  QTest::newRow("ControlTypes") << "ControlTypes" << "";
  QTest::newRow("ControlNames") << "ControlNames" << "";
  QTest::newRow("GSStickMode") << "GSStickMode" << "0";
  QTest::newRow("PPM_Multiplier") << "PPM_Multiplier" << "0";
  QTest::newRow("vBatWarn") << "vBatWarn" << "0";
  QTest::newRow("VbatMin") << "VbatMin" << "0";
  QTest::newRow("VbatMax") << "VbatMax" << "0";
  QTest::newRow("currentCalib") << "currentCalib" << "0";
  QTest::newRow("VbatCalib") << "VbatCalib" << "0";
}

// Profile 0 is always loaded, so its first load writes each key, exactly spelt, with its default.
void TestProfile::firstProfileWritesEveryKey()
{
  QFETCH(QString, key);
  QFETCH(QString, value);
  Profile profile;
  profile.init(0);
  const QMap<QString, QString> file = SettingsFile::read();
  const QString path = QStringLiteral("Profiles/profile0/") + key;
  QVERIFY2(file.contains(path), qPrintable(path));
  QCOMPARE(file.value(path), value);
  // The 30th key holds a serialised record, so it is checked for being there and not for its text.
  QVERIFY(file.contains(QStringLiteral("Profiles/profile0/simulatorOptions")));
}

// Profile 0 is written back with its defaults after a removal, so its 30 keys remain; another
// profile leaves none.
void TestProfile::removeProfile_data()
{
  QTest::addColumn<int>("index");
  QTest::addColumn<int>("keysLeft");
  QTest::newRow("profile 0") << 0 << 30;
  QTest::newRow("profile 3") << 3 << 0;
}

void TestProfile::removeProfile()
{
  QFETCH(int, index);
  QFETCH(int, keysLeft);
  // The closing slash keeps profile 3 from also matching a group such as profile30.
  const QString prefix = QStringLiteral("Profiles/profile%1/").arg(index);

  Profile profile;
  profile.init(index);
  profile.name(QStringLiteral("Old"));
  profile.volumeGain(3);
  profile.stickPotCalib(QStringLiteral("0123"));
  // A neighbour's key, to show that remove() clears its own group alone.
  SettingsFile::write(QStringLiteral("Profiles/profile9/Name"), QStringLiteral("Other"));

  profile.remove();
  // The object itself goes back to the defaults as well, so it can be used on without another
  // init().
  QCOMPARE(profile.name(), QString());
  QCOMPARE(profile.volumeGain(), 10);
  QCOMPARE(profile.stickPotCalib(), QString());

  const QMap<QString, QString> file = SettingsFile::read();
  QCOMPARE(SettingsFile::keysUnder(file, prefix).size(), keysLeft);
  if (keysLeft) {
    // For profile 0 the keys have to hold the defaults again, not the "Old" and 3 set above.
    QCOMPARE(file.value(prefix + QStringLiteral("Name")), QString());
    QCOMPARE(file.value(prefix + QStringLiteral("volumeGain")), QStringLiteral("10"));
  }
  QCOMPARE(file.value(QStringLiteral("Profiles/profile9/Name")), QStringLiteral("Other"));
}

// Assignment fills the target's own slot: it keeps its index, takes over the values and writes
// them to its group in the file.
void TestProfile::assignmentCopiesAllButTimeStamp()
{
  Profile source;
  source.init(1);
  // Each value from here on differs from its default, so a field left out of the assignment shows
  // up as a differing or absent key. A new Profile field needs a line here too.
  source.name(QStringLiteral("Source"));
  source.fwType(QStringLiteral("kelvra-x9d+-noheli"));
  source.fwName(QStringLiteral("/fw/x9d.bin"));
  source.sdPath(QStringLiteral("/sd"));
  source.volumeGain(7);
  source.pBackupDir(QStringLiteral("/backup"));
  source.splashFile(QStringLiteral("/splash.png"));
  source.burnFirmware(true);
  source.penableBackup(true);
  source.renameFwFiles(true);
  source.channelOrder(5);
  source.defaultMode(2);
  source.beeper(QStringLiteral("0a"));
  source.countryCode(QStringLiteral("01"));
  source.display(QStringLiteral("ff"));
  source.haptic(QStringLiteral("02"));
  source.speaker(QStringLiteral("03"));
  source.stickPotCalib(QStringLiteral("0400"));
  source.timeStamp(QStringLiteral("2026-01-02 03:04"));
  source.trainerCalib(QStringLiteral("05"));
  source.controlTypes(QStringLiteral("06"));
  source.controlNames(QStringLiteral("07"));
  source.gsStickMode(1);
  source.ppmMultiplier(2);
  source.vBatWarn(90);
  source.vBatMin(-5);
  source.vBatMax(7);
  source.txCurrentCalibration(11);
  source.txVoltageCalibration(-12);
  SimulatorOptions options;
  options.dataFile = QStringLiteral("/data.kvr");
  options.startupDataType = STARTUP_DATA_SD_PATH;
  source.simulatorOptions(options);

  Profile target;
  target.init(6);
  target = source;
  QCOMPARE(target.index(), 6);
  // The target was never given a time stamp, and the one of the source must not reach it.
  QCOMPARE(target.timeStamp(), QString());
  QCOMPARE(target.simulatorOptions().dataFile, QStringLiteral("/data.kvr"));

  const QMap<QString, QString> file = SettingsFile::read();
  const QStringList sourceKeys = SettingsFile::keysUnder(file, QStringLiteral("Profiles/profile1/"));
  // Every key was set above, so a lower count means a setter that did not write.
  QCOMPARE(sourceKeys.size(), 30);
  for (const QString & key : sourceKeys) {
    QString targetKey = key;
    // "Profiles/profile1/Name" becomes "Profiles/profile6/Name".
    targetKey.replace(QStringLiteral("profile1/"), QStringLiteral("profile6/"));
    // The key has to be absent, not just empty: profile 6 was unused, so nothing but the
    // assignment could have written it.
    if (key.endsWith(QStringLiteral("/TimeStamp")))
      QVERIFY(!file.contains(targetKey));
    else
      QCOMPARE(file.value(targetKey), file.value(key));
  }
}

// initFwVariables() resets values in memory and leaves the file alone, so memory and store differ
// until the next init() loads the stored values again.
void TestProfile::initFwVariablesKeepsStore()
{
  Profile profile;
  profile.init(4);
  profile.stickPotCalib(QStringLiteral("abcd"));
  profile.vBatMax(42);
  profile.initFwVariables();
  QCOMPARE(profile.stickPotCalib(), QString());
  QCOMPARE(profile.vBatMax(), 0);
  QVERIFY(profile.existsOnDisk());
  QCOMPARE(SettingsFile::read().value(QStringLiteral("Profiles/profile4/StickPotCalib")), QStringLiteral("abcd"));

  // Loading the same object once more replaces the reset values with those on disk.
  profile.init(4);
  QCOMPARE(profile.stickPotCalib(), QStringLiteral("abcd"));
  QCOMPARE(profile.vBatMax(), 42);
}

void TestProfile::groupId()
{
  Profile profile;
  profile.init(14);
  QCOMPARE(profile.groupId(), QStringLiteral("profile14"));
}

// AppData::init() loads all axes. On an empty store they get their defaults, with -1 for an axis
// that is not mapped, and nothing is written.
void TestProfile::joystickDefaultsAfterFirstStart()
{
  AppData data;
  data.init();
  for (const JStickData & axis : data.joystick) {
    QCOMPARE(axis.stick_axe(), -1);
    QCOMPARE(axis.stick_min(), -32767);
    QCOMPARE(axis.stick_med(), 0);
    QCOMPARE(axis.stick_max(), 0);
    QCOMPARE(axis.stick_inv(), 0);
    QVERIFY(!axis.existsOnDisk());
  }
  // Each array element gets its position as its index, which is the number in its key names.
  QCOMPARE(data.joystick[7].index(), 7);
  QVERIFY(SettingsFile::keysUnder(SettingsFile::read(), QStringLiteral("JsCalibration/")).isEmpty());
}

// A stick_axe of 1 makes axis 2 count as in use, so loading it adds the other four keys.
void TestProfile::mappedAxisGetsMissingKeys()
{
  SettingsFile::write(QStringLiteral("JsCalibration/stick2_axe"), 1);
  JStickData axis;
  axis.init(2);
  QCOMPARE(axis.stick_axe(), 1);
  QCOMPARE(axis.stick_max(), 0);
  QCOMPARE(axis.stick_min(), -32767);

  const QMap<QString, QString> file = SettingsFile::read();
  // The axes share one group and carry their number in the key. The expected names are in
  // alphabetical order, the order in which a QMap gives its keys.
  QCOMPARE(SettingsFile::keysUnder(file, QStringLiteral("JsCalibration/")),
           (QStringList {"JsCalibration/stick2_axe", "JsCalibration/stick2_inv", "JsCalibration/stick2_max",
                         "JsCalibration/stick2_med", "JsCalibration/stick2_min"}));
  QCOMPARE(file.value(QStringLiteral("JsCalibration/stick2_min")), QStringLiteral("-32767"));
  QCOMPARE(file.value(QStringLiteral("JsCalibration/stick2_max")), QStringLiteral("0"));
}

// With a stored stick_axe of -1 the limits of -100 and 100 beside it are ignored and the defaults
// hold.
void TestProfile::unmappedAxisIsNotRead()
{
  SettingsFile::write(QStringLiteral("JsCalibration/stick3_axe"), -1);
  SettingsFile::write(QStringLiteral("JsCalibration/stick3_min"), -100);
  SettingsFile::write(QStringLiteral("JsCalibration/stick3_max"), 100);
  JStickData axis;
  axis.init(3);
  QVERIFY(!axis.existsOnDisk());
  QCOMPARE(axis.stick_min(), -32767);
  QCOMPARE(axis.stick_max(), 0);
}

// remove() deletes all five keys and puts the defaults back in memory, where stick_axe becomes -1
// again.
void TestProfile::joystickRemove()
{
  JStickData axis;
  axis.init(0);
  axis.stick_axe(2);
  axis.stick_min(-30000);
  axis.stick_med(10);
  axis.stick_max(31000);
  axis.stick_inv(1);
  QVERIFY(axis.existsOnDisk());
  axis.remove();
  QVERIFY(!axis.existsOnDisk());
  QCOMPARE(axis.stick_axe(), -1);
  QCOMPARE(axis.stick_max(), 0);
  QVERIFY(SettingsFile::keysUnder(SettingsFile::read(), QStringLiteral("JsCalibration/")).isEmpty());
}

// The axis is still unmapped here; a setter writes its key all the same, although loading would
// not.
void TestProfile::joystickSetterWritesGroup()
{
  JStickData axis;
  axis.init(6);
  axis.stick_inv(1);
  QCOMPARE(SettingsFile::read().value(QStringLiteral("JsCalibration/stick6_inv")), QStringLiteral("1"));
}

// Revisions are read as numbers from text. Text that is no number and a missing key both give 0,
// so a caller cannot tell them from a stored 0.
void TestProfile::firmwareRevisions_data()
{
  QTest::addColumn<QVariant>("stored");
  QTest::addColumn<int>("expected");
  QTest::newRow("number text") << QVariant("512") << 512;
  QTest::newRow("not a number") << QVariant("abc") << 0;
  QTest::newRow("missing") << QVariant() << 0;
}

void TestProfile::firmwareRevisions()
{
  QFETCH(QVariant, stored);
  QFETCH(int, expected);
  // The "missing" row holds an invalid QVariant, which means that no key is written at all.
  if (stored.isValid())
    SettingsFile::write(QStringLiteral("FwRevisions/kelvra-x7"), stored);
  FwRevision revisions;
  QCOMPARE(revisions.get(QStringLiteral("kelvra-x7")), expected);
}

// Each firmware id is a key of its own in one shared group, so removing x has to leave y in place.
void TestProfile::firmwareRevisionRemove()
{
  FwRevision revisions;
  revisions.set(QStringLiteral("x"), 512);
  revisions.set(QStringLiteral("y"), 3);
  QCOMPARE(SettingsFile::read().value(QStringLiteral("FwRevisions/x")), QStringLiteral("512"));
  QCOMPARE(revisions.get(QStringLiteral("x")), 512);
  revisions.remove(QStringLiteral("x"));
  // After the removal x reads like an id that was never stored.
  QCOMPARE(revisions.get(QStringLiteral("x")), 0);
  const QMap<QString, QString> file = SettingsFile::read();
  QVERIFY(!file.contains(QStringLiteral("FwRevisions/x")));
  QCOMPARE(file.value(QStringLiteral("FwRevisions/y")), QStringLiteral("3"));
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestProfile)
#include "tst_profile.moc"
