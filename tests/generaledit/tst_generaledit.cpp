/*
 * Exercises the radio settings window and ProfileExchange, the code that copies calibration and
 * hardware settings between a radio's settings and the profiles held in g. The window tests build
 * a GeneralEdit on a RadioData, drive its widgets by object name and then look at three things:
 * the settings record, the number of modified() signals and the prompts that were scripted or
 * recorded. The exchange tests call store and retrieve directly and check the hex texts kept in a
 * profile. Several tests also write the radio to a file and compare file bytes, which shows
 * changes that a check of single fields would miss. Because g is shared by the whole run, a test
 * sets the profile names, the current profile or the stored tab itself when it depends on them.
 */
#include "generaledittestsupport.h"

#include "generaledit.h"
#include "profileexchange.h"
#include "radiodata.h"
#include "storage.h"
#include "storedvaluemark.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cstring>

using namespace GeneralEditTest;

namespace {

QStringList tabTitles(QTabWidget * tabs)
{
  QStringList titles;
  for (int i = 0; i < tabs->count(); i++)
    titles << tabs->tabText(i);
  return titles;
}

// Goes through all the profile slots, so slots past the end of the list get an empty name and
// nameProfiles({}) unnames them all. Only the name changes: a calibration stored by an earlier
// test stays in its slot, and a test that needs an empty profile has to clear stickPotCalib as
// well.
void nameProfiles(const QStringList & names)
{
  for (int i = 0; i < Profile::count; i++)
    g.profile[i].name(i < names.size() ? names[i] : QString());
}

// The radio settings window shown and active, as the document window opens it.
void showActive(GeneralEdit & edit)
{
  edit.show();
  QApplication::setActiveWindow(&edit);
  QVERIFY(QTest::qWaitForWindowActive(&edit));
}

// Finds the page by its exact title and also makes it the current tab, since fields on a hidden
// page cannot take the focus. Gives null for a title the board does not have, and tabField
// dereferences the page it is given.
QWidget * tabPage(GeneralEdit & edit, const QString & title)
{
  QTabWidget * tabs = control<QTabWidget>(&edit, "tabWidget");
  for (int i = 0; i < tabs->count(); i++) {
    if (tabs->tabText(i) == title) {
      tabs->setCurrentIndex(i);
      return tabs->widget(i);
    }
  }
  return nullptr;
}

// A field of a tab by its name; "mid 0" is the calibration cell of the first input's mid value.
QWidget * tabField(QWidget * page, const QString & name)
{
  for (QWidget * widget : page->findChildren<QWidget *>()) {
    const bool fits = name == "mid 0" ? widget->property("row") == 0 && widget->property("column") == 1
                                      : widget->objectName() == name;
    if (fits)
      return widget;
  }
  return nullptr;
}

// Copies the raw memory of the record, including any padding between fields. Two records with
// equal fields may therefore differ here, so compare snapshots taken of the same settings before
// and after an action.
QByteArray settingsBytes(const GeneralSettings & settings)
{
  return QByteArray(reinterpret_cast<const char *>(&settings), int(sizeof(settings)));
}

// A file that cannot be opened gives the same empty array as an empty file. Check that the write
// succeeded before comparing two results.
QByteArray fileBytes(const QString & path)
{
  QFile file(path);
  return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the radio into the file and loads it back as a document opens it.
void writeAndLoad(const RadioData & original, const QString & path, RadioData & loaded)
{
  // A failing QVERIFY2 returns from this helper only, not from the test that called it. Callers
  // therefore have to check QTest::currentTestFailed() before they use the loaded radio.
  Storage writer(path);
  QVERIFY2(writer.write(original), qPrintable(writer.error()));
  Storage reader(path);
  QVERIFY2(reader.load(loaded), qPrintable(reader.error()));
}

// Settings with every exchanged value drawn at random within what the texts carry.
GeneralSettings randomSettings(QRandomGenerator & random, const ProfileExchange::Counts & counts)
{
  // The ranges follow the width of the texts: four hex digits hold a signed 16-bit calibration
  // value, two hex digits hold a byte. A value outside them could not come back unchanged, and
  // exchangeRoundTrip would fail on the input instead of on the exchange.
  GeneralSettings settings;
  // The upper bound of QRandomGenerator::bounded is exclusive, hence high + 1: between(0, 3) can
  // give 3.
  auto between = [&random](int low, int high) { return int(random.bounded(low, high + 1)); };
  // Sticks, pots and sliders share one index in the calibration arrays, the four sticks first, so
  // the count depends on the board.
  for (int i = 0; i < 4 + counts.pots + counts.sliders; i++) {
    settings.calibMid[i] = between(-32768, 32767);
    settings.calibSpanNeg[i] = between(-32768, 32767);
    settings.calibSpanPos[i] = between(-32768, 32767);
  }
  // The stick names get the lengths 1, 2, 3 and 1, so the round trip meets both names that need
  // padding and names that fill their three characters.
  for (int i = 0; i < 4; i++) {
    settings.trainer.calib[i] = between(-32768, 32767);
    std::strcpy(settings.stickName[i], QByteArray(1 + i % 3, char('a' + between(0, 25))).constData());
  }
  for (int i = 0; i < counts.switches; i++) {
    // The types are drawn from 0 to 3 because a type takes a single character in the exchanged
    // text.
    settings.switchType[i] = Board::SwitchType(between(0, 3));
    std::strcpy(settings.switchName[i], QByteArray(3, char('A' + between(0, 25))).constData());
  }
  for (int i = 0; i < counts.pots; i++)
    settings.potType[i] = Board::PotType(between(0, 3));
  for (int i = 0; i < counts.sliders; i++)
    settings.sliderType[i] = unsigned(between(0, 1));
  settings.txVoltageCalibration = between(-128, 127);
  settings.txCurrentCalibration = between(-128, 127);
  settings.ppmMultiplier = between(-128, 127);
  settings.vBatMin = between(-128, 127);
  settings.vBatMax = between(-128, 127);
  // Unsigned settings use the full 0 to 255, where the signed ones above use -128 to 127. Both
  // fill two hex digits, so the reading side has to know which is meant: "fe" is 254 here but -2
  // for a signed value.
  settings.vBatWarn = unsigned(between(0, 255));
  settings.stickMode = unsigned(between(0, 255));
  settings.beeperMode = between(-128, 127);
  settings.beeperLength = between(-128, 127);
  settings.hapticMode = between(-128, 127);
  settings.hapticStrength = between(-128, 127);
  settings.hapticLength = between(-128, 127);
  settings.optrexDisplay = between(0, 1);
  settings.contrast = unsigned(between(0, 255));
  settings.backlightBright = unsigned(between(0, 255));
  settings.speakerMode = unsigned(between(0, 255));
  settings.speakerPitch = unsigned(between(0, 255));
  // Held as a plain int but drawn as an unsigned byte. A retrieve that read it as signed would
  // turn 200 into -56, which the direct comparison in exchangeRoundTrip would catch.
  settings.speakerVolume = between(0, 255);
  settings.countryCode = unsigned(between(0, 255));
  settings.imperial = unsigned(between(0, 255));
  // Fixed rather than random, because exchangeRoundTrip expects exactly "de" back.
  std::strcpy(settings.ttsLanguage, "de");
  return settings;
}

// A number field of the radio settings, set and read as the record holds it.
struct NumberField
{
  // The name as tabField takes it: an object name, or "mid 0" for the calibration cell.
  const char * box;
  // Plain function pointers are enough because the lambdas in the table capture nothing. Both
  // directions use int, which hides that some settings are unsigned and lets one test handle them
  // all.
  void (*set)(GeneralSettings &, int);
  int (*get)(const GeneralSettings &);
};

// Values are in stored units, not in what the box displays: a battery warning of 23.8 V is 238
// here. A box named in storedValueKeptUntilEdited_data needs an entry in this table, or its row
// fails at the lookup.
const NumberField numberFields[] = {
  {"battwarningDSB", [](GeneralSettings & s, int v) { s.vBatWarn = unsigned(v); },
   [](const GeneralSettings & s) { return int(s.vBatWarn); }},
  {"inactimerSB", [](GeneralSettings & s, int v) { s.inactivityTimer = unsigned(v); },
   [](const GeneralSettings & s) { return int(s.inactivityTimer); }},
  {"backlightautoSB", [](GeneralSettings & s, int v) { s.backlightDelay = unsigned(v); },
   [](const GeneralSettings & s) { return int(s.backlightDelay); }},
  {"varioR0_SB", [](GeneralSettings & s, int v) { s.varioRepeat = v; },
   [](const GeneralSettings & s) { return s.varioRepeat; }},
  {"contrastSB", [](GeneralSettings & s, int v) { s.contrast = unsigned(v); },
   [](const GeneralSettings & s) { return int(s.contrast); }},
  {"PPM_MultiplierDSB", [](GeneralSettings & s, int v) { s.ppmMultiplier = v; },
   [](const GeneralSettings & s) { return s.ppmMultiplier; }},
  {"PPM1", [](GeneralSettings & s, int v) { s.trainer.calib[0] = v; },
   [](const GeneralSettings & s) { return s.trainer.calib[0]; }},
  {"trnWeight_1", [](GeneralSettings & s, int v) { s.trainer.mix[0].weight = v; },
   [](const GeneralSettings & s) { return s.trainer.mix[0].weight; }},
  {"mid 0", [](GeneralSettings & s, int v) { s.calibMid[0] = v; },
   [](const GeneralSettings & s) { return s.calibMid[0]; }},
};

// Null when the table has no such box; the caller verifies the result before using it.
const NumberField * numberField(const QString & box)
{
  for (const NumberField & field : numberFields) {
    if (box == QLatin1String(field.box))
      return &field;
  }
  return nullptr;
}

}  // namespace

// Qt Test runs the private slots in the order of declaration and calls a slot once per row of its
// _data partner. State in g survives from one slot to the next, so the order of the slots and the
// profile slot numbers they use are not entirely independent.
class TestGeneralEdit : public QObject
{
  Q_OBJECT

  private slots:
    void initTestCase()
    {
      // Runs once before the first init(), which already looks up a firmware by its id.
      initAppTestRegistries();
      prompts.install();
    }

    // Runs before each test function and again before each data row. Several tests switch the
    // current firmware, so it is set back here for those that rely on getCurrentFirmware().
    void init()
    {
      prompts.clear();
      Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-x9d+"));
    }

    void tabsPerBoard_data();
    void tabsPerBoard();
    void profileList();
    void closeKeepsTab();
    void openingChangesNothing_data();
    void openingChangesNothing();
    void exchangeTexts();
    void exchangeRoundTrip_data();
    void exchangeRoundTrip();
    void exchangeFailingGroups();
    void exchangeBatteryRangeFollowsCapability();
    void retrieveThroughWindow();
    void documentBoardDecidesCounts();
    void enterFinishesOnlyTheField_data();
    void enterFinishesOnlyTheField();
    void focusChangesNothing_data();
    void focusChangesNothing();
    void retrieveFromAnEmptyProfile();
    void closingKeepsTheTab_data();
    void closingKeepsTheTab();
    void pageKeysTurnTheTabs_data();
    void pageKeysTurnTheTabs();
    void storedValueKeptUntilEdited_data();
    void storedValueKeptUntilEdited();

  private:
    // Answers are queued before the click that leads to a question, and the recorded messages are
    // read afterwards. A test that checks the texts of a second action clears the first ones in
    // between.
    PromptScript prompts;
};

// The same stored tab means different things per board. The 9x has four tabs, so index 4 is one
// past the end and the window falls back to Setup, while on the x9d+ index 4 is Calibration. Index
// 2 is Hardware on the 9x but Trainer on the x9d+, which has Global Functions in between.
void TestGeneralEdit::tabsPerBoard_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("storedTab");
  QTest::addColumn<QStringList>("titles");
  QTest::addColumn<QString>("current");
  const QStringList eightBit = {"Setup", "Trainer", "Hardware", "Calibration"};
  QTest::newRow("9x, tab 4") << "kelvra-9x" << 4 << eightBit << "Setup";
  QTest::newRow("9x, tab 2") << "kelvra-9x" << 2 << eightBit << "Hardware";
  const QStringList arm = {"Setup", "Global Functions", "Trainer", "Hardware", "Calibration"};
  QTest::newRow("x9d+, tab 4") << "kelvra-x9d+" << 4 << arm << "Calibration";
  QTest::newRow("x9d+, tab 2") << "kelvra-x9d+" << 2 << arm << "Trainer";
  QTest::newRow("x12s, tab 9") << "kelvra-x12s" << 9 << arm << "Setup";
}

void TestGeneralEdit::tabsPerBoard()
{
  QFETCH(QString, firmware);
  QFETCH(int, storedTab);
  QFETCH(QStringList, titles);
  QFETCH(QString, current);
  // Has to be set before the window is built: the current tab is checked right after construction,
  // without showing the window.
  g.generalEditTab(storedTab);
  RadioData radioData;
  // The firmware is passed explicitly while the current one stays the x9d+ from init(), so the 9x
  // rows also show that the tabs follow the argument.
  GeneralEdit edit(nullptr, radioData, Firmware::getFirmwareForId(firmware));
  QTabWidget * tabs = control<QTabWidget>(&edit, "tabWidget");
  QCOMPARE(tabTitles(tabs), titles);
  QCOMPARE(tabs->tabText(tabs->currentIndex()), current);
  QCOMPARE(edit.windowTitle(), QString("Radio settings"));
}

void TestGeneralEdit::profileList()
{
  // Slot 1 has no name, so the list skips it and holds two entries. Position and slot number then
  // differ: "B" is entry 1 but slot 2, which is why the slot is kept as item data.
  nameProfiles({"A", "", "B"});
  const int current = g.id();
  g.id(2);
  {
    RadioData radioData;
    GeneralEdit edit(nullptr, radioData, getCurrentFirmware());
    QComboBox * combo = control<QComboBox>(&edit, "profile_CB");
    QCOMPARE(combo->count(), 2);
    QCOMPARE(combo->itemData(0).toInt(), 0);
    QCOMPARE(combo->itemData(1).toInt(), 2);
    QCOMPARE(combo->currentText(), QString("B"));
  }
  // The current profile is now the unnamed slot 1, which is not in the list, so the window falls
  // back to the first named one.
  g.id(1);
  {
    RadioData radioData;
    GeneralEdit edit(nullptr, radioData, getCurrentFirmware());
    QCOMPARE(control<QComboBox>(&edit, "profile_CB")->currentText(), QString("A"));
    // A named profile can be chosen, so it can be stored into.
    QVERIFY(control<QPushButton>(&edit, "calstore_PB")->isEnabled());
  }
  g.id(current);
}

void TestGeneralEdit::closeKeepsTab()
{
  RadioData radioData;
  g.generalEditTab(0);
  GeneralEdit edit(nullptr, radioData, Firmware::getFirmwareForId("kelvra-9x"));
  control<QTabWidget>(&edit, "tabWidget")->setCurrentIndex(3);
  // The close event is sent directly because the window is never shown here. Index 3 is
  // Calibration, the last tab on the 9x.
  QCloseEvent event;
  QApplication::sendEvent(&edit, &event);
  QCOMPARE(g.generalEditTab(), 3);
}

void TestGeneralEdit::openingChangesNothing_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("x9d+") << "kelvra-x9d+";
  QTest::newRow("9x") << "kelvra-9x";
  QTest::newRow("x7") << "kelvra-x7";
  QTest::newRow("sky9x") << "kelvra-sky9x";
}

// A radio loaded from a file, every tab visited, saved again: the same bytes, no modified().
void TestGeneralEdit::openingChangesNothing()
{
  QFETCH(QString, firmware);
  Firmware::setCurrentVariant(Firmware::getFirmwareForId(firmware));
  QTemporaryDir dir;
  RadioData original;
  original.generalSettings = sampleSettings();
  original.generalSettings.backlightColor = 30;
  original.generalSettings.switchesDelay = 90;
  const QString first = dir.filePath("first.bin");
  RadioData loaded;
  // Both compared files are written by Storage: the first from the original, the second from the
  // loaded radio after the window has worked on it. Equal bytes therefore cover the load, the
  // window and the save together.
  writeAndLoad(original, first, loaded);
  if (QTest::currentTestFailed())
    return;
  {
    // The inner scope destroys the window before the second save, so a change made while closing
    // or destroying it would show up in the file too.
    GeneralEdit edit(nullptr, loaded, getCurrentFirmware());
    QSignalSpy spy(&edit, &GeneralEdit::modified);
    edit.show();
    QTabWidget * tabs = control<QTabWidget>(&edit, "tabWidget");
    for (int i = 0; i < tabs->count(); i++) {
      tabs->setCurrentIndex(i);
      // Lets pending events of the page run while it is the visible one, before the next tab is
      // selected.
      QApplication::processEvents();
    }
    edit.close();
    QCOMPARE(spy.count(), 0);
  }
  const QString second = dir.filePath("second.bin");
  Storage again(second);
  QVERIFY2(again.write(loaded), qPrintable(again.error()));
  QCOMPARE(fileBytes(second), fileBytes(first));
}

void TestGeneralEdit::exchangeTexts()
{
  // Worked texts for a board with nine calibrated inputs. 512 is 0x0200 and 384 is 0x0180, so one
  // input gives the twelve digits "020001800180" for mid, negative span and positive span.
  const ProfileExchange exchange(ProfileExchange::Counts::of(Board::BOARD_TYPE_X9D), true);
  GeneralSettings settings;
  for (int i = 0; i < PL_MAX_ANALOGS; i++) {
    settings.calibMid[i] = 512;
    settings.calibSpanNeg[i] = 384;
    settings.calibSpanPos[i] = 384;
  }
  QCOMPARE(exchange.stickPotCalib(settings), QString("020001800180").repeated(9));
  // Negative numbers are written in two's complement at the width of their field, so -1 becomes
  // "ffff" in four digits.
  settings.trainer.calib[0] = -1;
  QCOMPARE(exchange.trainerCalib(settings).left(4), QString("ffff"));
  QCOMPARE(exchange.controlTypes(settings).size(), 13);
  std::strcpy(settings.switchName[0], "A");
  const QString names = exchange.controlNames(settings);
  // Names take three characters apiece: four sticks and thirteen other controls make 51. The first
  // switch name follows the four stick names at position 12 and is filled up with spaces.
  QCOMPARE(names.size(), 51);
  QCOMPARE(names.mid(12, 3), QString("A  "));
  settings.hapticMode = 0;
  settings.hapticStrength = -2;
  settings.hapticLength = 25;
  // Two digits per value in the order mode, strength, length: 0 is "00", -2 is "fe" and 25 is
  // "19".
  QCOMPARE(ProfileExchange::haptic(settings), QString("00fe19"));
  std::strcpy(settings.ttsLanguage, "fr");
  settings.countryCode = 2;
  settings.imperial = 1;
  // Country code 2 and imperial 1 as two digits each, then the two letters of the language as they
  // are.
  QCOMPARE(ProfileExchange::countryCode(settings), QString("0201fr"));

  // The smaller board shortens the texts: seven inputs of twelve digits make 84, ten types make 10
  // characters, and four sticks plus ten controls of three characters make 42.
  const ProfileExchange nineX(ProfileExchange::Counts::of(Board::BOARD_TYPE_9X), false);
  QCOMPARE(nineX.stickPotCalib(settings).size(), 84);
  QCOMPARE(nineX.controlTypes(settings).size(), 10);
  QCOMPARE(nineX.controlNames(settings).size(), 42);
}

void TestGeneralEdit::exchangeRoundTrip_data()
{
  QTest::addColumn<int>("board");
  QTest::newRow("x9d") << int(Board::BOARD_TYPE_X9D);
  QTest::newRow("x12s") << int(Board::BOARD_TYPE_X12S);
  QTest::newRow("9x") << int(Board::BOARD_TYPE_9X);
}

void TestGeneralEdit::exchangeRoundTrip()
{
  QFETCH(int, board);
  const ProfileExchange::Counts counts = ProfileExchange::Counts::of(Board::Type(board));
  const ProfileExchange exchange(counts, true);
  // A fixed seed derived from the board makes a failing round repeatable and still gives the
  // boards different values.
  QRandomGenerator random(quint32(board) * 7919u + 1);
  Profile & profile = g.profile[5];
  for (int round = 0; round < 20; round++) {
    // The texts are compared rather than whole records, because a record also holds settings the
    // exchange does not carry, and those keep their defaults in the retrieved one.
    const GeneralSettings stored = randomSettings(random, counts);
    exchange.store(stored, profile, "2026-12-26 12:00");
    GeneralSettings retrieved;
    const ProfileExchange::Result result = exchange.retrieve(profile, retrieved);
    QVERIFY(result.retrieved);
    QVERIFY(result.errors.isEmpty());
    // Stored again, the retrieved settings give the very same texts.
    Profile & copy = g.profile[6];
    exchange.store(retrieved, copy, "2026-12-26 12:00");
    QCOMPARE(copy.stickPotCalib(), profile.stickPotCalib());
    QCOMPARE(copy.trainerCalib(), profile.trainerCalib());
    QCOMPARE(copy.controlTypes(), profile.controlTypes());
    QCOMPARE(copy.controlNames(), profile.controlNames());
    QCOMPARE(copy.display(), profile.display());
    QCOMPARE(copy.beeper(), profile.beeper());
    QCOMPARE(copy.haptic(), profile.haptic());
    QCOMPARE(copy.speaker(), profile.speaker());
    QCOMPARE(copy.countryCode(), profile.countryCode());
    // Equal texts alone do not prove that a value survived: one that store had cut short would
    // produce the same text twice. Some fields are therefore also compared with the settings that
    // were first stored.
    for (int i = 0; i < 4 + counts.pots + counts.sliders; i++)
      QCOMPARE(retrieved.calibMid[i], stored.calibMid[i]);
    for (int i = 0; i < 4; i++)
      QCOMPARE(QByteArray(retrieved.stickName[i]), QByteArray(stored.stickName[i]));  // without padding
    QCOMPARE(retrieved.hapticStrength, stored.hapticStrength);
    QCOMPARE(retrieved.txVoltageCalibration, stored.txVoltageCalibration);
    QCOMPARE(retrieved.vBatMin, stored.vBatMin);
    QCOMPARE(retrieved.stickMode, stored.stickMode);
    QCOMPARE(retrieved.speakerVolume, stored.speakerVolume);
    QCOMPARE(QByteArray(retrieved.ttsLanguage), QByteArray("de"));
    QCOMPARE(profile.timeStamp(), QString("2026-12-26 12:00"));

    // Retrieving the same again changes nothing.
    QVERIFY(!exchange.retrieve(profile, retrieved).changed);
  }
}

// Retrieving works in groups: a malformed text drops its whole group with one message, and the
// other groups are still applied. The profile is damaged step by step, and the damage adds up from
// one retrieve to the next.
void TestGeneralEdit::exchangeFailingGroups()
{
  const ProfileExchange exchange(ProfileExchange::Counts::of(Board::BOARD_TYPE_X9D), true);
  Profile & profile = g.profile[7];
  GeneralSettings stored = sampleSettings();
  // Starts as false, so that the flag seen as true further down can only come from the edited
  // display text.
  stored.optrexDisplay = false;
  exchange.store(stored, profile, QString());

  // A trainer calibration of 15 characters fails the calibration group only.
  profile.trainerCalib(profile.trainerCalib().left(15));
  profile.countryCode("0201f");  // too short: kept, without a message
  profile.display("01" + profile.display().mid(2));
  GeneralSettings target;
  // A marker value. The stored mid calibration is well formed, but it belongs to the same group as
  // the broken trainer text, so the 1 has to stay.
  target.calibMid[0] = 1;
  std::strcpy(target.ttsLanguage, "it");
  ProfileExchange::Result result = exchange.retrieve(profile, target);
  QCOMPARE(result.errors, QStringList{"Wrong data in profile, radio calibration was not retrieved"});
  QCOMPARE(target.calibMid[0], 1);
  QCOMPARE(target.stickMode, stored.stickMode);
  QVERIFY(target.optrexDisplay);
  QCOMPARE(QByteArray(target.ttsLanguage), QByteArray("it"));
  // The flag is true after the previous retrieve, and "02" must turn it off again: the byte is not
  // read as true merely because it is not zero.
  profile.display("02" + profile.display().mid(2));
  exchange.retrieve(profile, target);
  QVERIFY(!target.optrexDisplay);

  // Every group wrong: three messages.
  profile.controlTypes("1");
  profile.beeper("0");
  result = exchange.retrieve(profile, target);
  QCOMPARE(result.errors.size(), 3);
  // Settings that can still be read, such as the stick mode, already have these values from the
  // earlier retrieves, so nothing counts as changed.
  QVERIFY(!result.changed);

  // No stored calibration: nothing at all.
  profile.stickPotCalib(QString());
  // An empty stick and pot calibration marks the profile as holding nothing. This is decided
  // before the groups are checked, so the texts that are still broken give no messages.
  result = exchange.retrieve(profile, target);
  QVERIFY(!result.retrieved);
  QVERIFY(result.errors.isEmpty());
}

void TestGeneralEdit::exchangeBatteryRangeFollowsCapability()
{
  // With false as the second argument the battery range is left out in both directions: store
  // keeps the profile's 11 and 22 instead of writing -5 and 7, and retrieve keeps the radio's 3.
  // exchangeRoundTrip covers the case with true.
  const ProfileExchange exchange(ProfileExchange::Counts::of(Board::BOARD_TYPE_9X), false);
  Profile & profile = g.profile[8];
  profile.vBatMin(11);
  profile.vBatMax(22);
  GeneralSettings settings;
  settings.vBatMin = -5;
  settings.vBatMax = 7;
  exchange.store(settings, profile, QString());
  QCOMPARE(profile.vBatMin(), 11);
  QCOMPARE(profile.vBatMax(), 22);
  GeneralSettings target;
  target.vBatMin = 3;
  exchange.retrieve(profile, target);
  QCOMPARE(target.vBatMin, 3);
}

void TestGeneralEdit::retrieveThroughWindow()
{
  nameProfiles({"Field", "Bench"});
  g.id(0);
  RadioData radioData;
  radioData.generalSettings = sampleSettings();
  GeneralEdit edit(nullptr, radioData, getCurrentFirmware());
  QSignalSpy spy(&edit, &GeneralEdit::modified);

  // Store into "Bench", asking before it overwrites a stored calibration.
  g.profile[1].stickPotCalib(QString());
  QComboBox * combo = control<QComboBox>(&edit, "profile_CB");
  // The combo box picks the slot for both buttons; the current profile, slot 0, stays as it is.
  combo->setCurrentIndex(1);
  control<QPushButton>(&edit, "calstore_PB")->click();
  QCOMPARE(prompts.texts(), QStringList{"Calibration and HW parameters saved."});
  prompts.clear();
  // The profile now holds a calibration, so the second store has to ask. The answer is No, and the
  // stick mode in the profile stays 1, the value from sampleSettings, not the 3 set below.
  prompts.answers << QMessageBox::No;
  // Written straight into the document's record, which the window edits in place. The retrieve
  // further down has to bring it back to 1.
  radioData.generalSettings.stickMode = 3;
  control<QPushButton>(&edit, "calstore_PB")->click();
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages.first().text.startsWith("Do you want to store calibration in Bench profile"));
  QCOMPARE(g.profile[1].gsStickMode(), 1);

  // Retrieve: the values come back, and the open tabs show them.
  control<QPushButton>(&edit, "calretrieve_PB")->click();
  QCOMPARE(radioData.generalSettings.stickMode, 1u);
  // One retrieve changes many settings but announces them with a single modified().
  QCOMPARE(spy.count(), 1);
  QCOMPARE(control<QComboBox>(&edit, "stickmodeCB")->currentIndex(), 1);

  // Nothing to change: not modified.
  control<QPushButton>(&edit, "calretrieve_PB")->click();
  QCOMPARE(spy.count(), 1);
}

// The document's radio decides the counts, not the radio of the current profile.
void TestGeneralEdit::documentBoardDecidesCounts()
{
  nameProfiles({"Field"});
  g.id(0);
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-9x"));
  RadioData radioData;
  radioData.generalSettings = sampleSettings();
  GeneralEdit edit(nullptr, radioData, Firmware::getFirmwareForId("kelvra-x9d+"));
  control<QPushButton>(&edit, "calstore_PB")->click();
  // Nine inputs of twelve digits are 108 characters; counted for the 9x, the current firmware
  // here, it would be 84. The 13 types and the nine rows of the calibration table tell the two
  // boards apart in the same way.
  QCOMPARE(g.profile[0].stickPotCalib().size(), 108);
  QCOMPARE(g.profile[0].controlTypes().size(), 13);
  QCOMPARE(edit.findChild<QTableWidget *>()->rowCount(), 9);
}

// In a Qt dialog Enter can press the default button, and a push button that has had the focus may
// become that button. The last two rows therefore click a button before the field is edited; an
// empty button name means no click.
void TestGeneralEdit::enterFinishesOnlyTheField_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QString>("tab");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("button");
  QTest::newRow("x9d+ calibration cell") << "kelvra-x9d+" << "Calibration" << "mid 0" << "";
  QTest::newRow("x9d+ setup box") << "kelvra-x9d+" << "Setup" << "inactimerSB" << "";
  QTest::newRow("x9d+ control name") << "kelvra-x9d+" << "Hardware" << "rudName" << "";
  QTest::newRow("9x calibration cell") << "kelvra-9x" << "Calibration" << "mid 0" << "";
  QTest::newRow("9x setup box") << "kelvra-9x" << "Setup" << "inactimerSB" << "";
  QTest::newRow("after a store") << "kelvra-x9d+" << "Calibration" << "mid 0" << "calstore_PB";
  QTest::newRow("after a retrieve") << "kelvra-x9d+" << "Setup" << "inactimerSB" << "calretrieve_PB";
}

// Enter in a field finishes that field: no profile exchange runs, the typed value stays.
void TestGeneralEdit::enterFinishesOnlyTheField()
{
  QFETCH(QString, firmware);
  QFETCH(QString, tab);
  QFETCH(QString, field);
  QFETCH(QString, button);
  nameProfiles({"Field"});
  g.id(0);
  GeneralSettings stored;  // a calibration in the profile that differs from the radio's
  // sampleSettings has stick mode 1, so an unwanted retrieve would show as 2 in the radio. An
  // unwanted store would show as a prompt.
  stored.stickMode = 2;
  for (int i = 0; i < PL_MAX_ANALOGS; i++)
    stored.calibMid[i] = 700;
  const ProfileExchange exchange(ProfileExchange::Counts::of(Firmware::getFirmwareForId(firmware)->getBoard()), true);
  exchange.store(stored, g.profile[0], QString());

  RadioData radioData;
  radioData.generalSettings = sampleSettings();
  GeneralEdit edit(nullptr, radioData, Firmware::getFirmwareForId(firmware));
  showActive(edit);
  if (!button.isEmpty()) {
    // The profile already holds a calibration, so a store asks first and No leaves it alone. A
    // retrieve does overwrite the radio, so the sample settings and the prompt record are put back
    // before the actual check.
    prompts.answers << QMessageBox::No;
    QTest::mouseClick(control<QPushButton>(&edit, qPrintable(button)), Qt::LeftButton);
    radioData.generalSettings = sampleSettings();
    prompts.clear();
  }
  // Created only now, so that changes made by the button click above are not counted.
  QSignalSpy spy(&edit, &GeneralEdit::modified);
  QWidget * edited = tabField(tabPage(edit, tab), field);
  QVERIFY(edited);
  edited->setFocus(Qt::MouseFocusReason);
  // Null for a control name, which is a line edit. The test then types a letter instead of a digit
  // and compares the text.
  auto * box = qobject_cast<QSpinBox *>(edited);
  // Selects the old content, so the typed character replaces it instead of being added to it.
  QTest::keyClick(edited, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(edited, box ? "9" : "Q");
  QTest::keyClick(edited, Qt::Key_Return);
  QApplication::processEvents();

  QCOMPARE(prompts.texts(), QStringList());
  QCOMPARE(spy.count(), 1);
  QCOMPARE(radioData.generalSettings.stickMode, sampleSettings().stickMode);
  if (box)
    QCOMPARE(box->value(), 9);
  else
    QCOMPARE(qobject_cast<QLineEdit *>(edited)->text(), QString("Q"));
  // Enter must not accept and close the dialog either.
  QVERIFY(edit.isVisible());
}

void TestGeneralEdit::focusChangesNothing_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("x9d+") << "kelvra-x9d+";
  QTest::newRow("9x") << "kelvra-9x";
}

// A new radio: every field of every tab entered and left with the keyboard writes nothing.
void TestGeneralEdit::focusChangesNothing()
{
  QFETCH(QString, firmware);
  Firmware::setCurrentVariant(Firmware::getFirmwareForId(firmware));
  nameProfiles({});
  RadioData radioData;
  const QByteArray before = settingsBytes(radioData.generalSettings);
  GeneralEdit edit(nullptr, radioData, getCurrentFirmware());
  showActive(edit);
  QSignalSpy spy(&edit, &GeneralEdit::modified);

  // The box has to show the stored pitch exactly. If it showed a number cut to its range, leaving
  // the field could write that other number back.
  auto * pitch = control<QSpinBox>(&edit, "speakerPitchSB");
  QCOMPARE(pitch->value(), int(radioData.generalSettings.speakerPitch));
  QTabWidget * tabs = control<QTabWidget>(&edit, "tabWidget");
  QString finished;
  QStringList touched;  // the fields whose finished edit wrote something
  connect(&edit, &GeneralEdit::modified, [&]() { touched << finished; });
  for (int i = 0; i < tabs->count(); i++) {
    tabs->setCurrentIndex(i);
    for (QWidget * field : tabs->widget(i)->findChildren<QWidget *>()) {
      // The field is captured by value because the connection outlives this turn of the loop,
      // while the name is captured by reference so that all handlers share one variable.
      const auto record = [&finished, field]() { finished = field->objectName(); };
      if (auto * box = qobject_cast<QAbstractSpinBox *>(field))
        connect(box, &QAbstractSpinBox::editingFinished, record);
      else if (auto * line = qobject_cast<QLineEdit *>(field); line && !line->objectName().isEmpty())
        connect(line, &QLineEdit::editingFinished, record);
      else
        continue;
      // findChildren also returns fields that are hidden or disabled for this board, and those
      // cannot take the keyboard focus.
      if (!field->isVisible() || !field->isEnabled())
        continue;
      field->setFocus(Qt::MouseFocusReason);
      // Tab moves the focus on, and losing the focus makes the field emit editingFinished even
      // though nothing was typed.
      QTest::keyClick(field, Qt::Key_Tab);
    }
  }
  // Comparing the joined names with an empty text prints field names when this fails, which the
  // bare signal count could not do.
  QCOMPARE(touched.join(","), QString());
  QCOMPARE(spy.count(), 0);
  QVERIFY(settingsBytes(radioData.generalSettings) == before);
}

// A named profile without a calibration can be chosen, but retrieving from it only gives an
// information message. The byte comparison shows that no setting was touched, not even one that
// modified() would fail to announce.
void TestGeneralEdit::retrieveFromAnEmptyProfile()
{
  nameProfiles({"Field", "Bench"});
  g.id(0);
  g.profile[1].stickPotCalib(QString());
  RadioData radioData;
  radioData.generalSettings = sampleSettings();
  const QByteArray before = settingsBytes(radioData.generalSettings);
  GeneralEdit edit(nullptr, radioData, getCurrentFirmware());
  showActive(edit);
  QSignalSpy spy(&edit, &GeneralEdit::modified);
  control<QComboBox>(&edit, "profile_CB")->setCurrentIndex(1);
  QTest::mouseClick(control<QPushButton>(&edit, "calretrieve_PB"), Qt::LeftButton);
  QCOMPARE(prompts.texts(), QStringList{"The profile Bench holds no radio settings."});
  QCOMPARE(prompts.messages.first().kind, ShellPrompts::KIND_INFORMATION);
  QCOMPARE(spy.count(), 0);
  QVERIFY(settingsBytes(radioData.generalSettings) == before);
}

void TestGeneralEdit::closingKeepsTheTab_data()
{
  QTest::addColumn<bool>("escape");
  QTest::newRow("Escape") << true;
  QTest::newRow("title bar") << false;
}

// Escape ends a QDialog through reject(), the title bar through a close event. Both ways have to
// store the tab, which is why the data has a row for each.
void TestGeneralEdit::closingKeepsTheTab()
{
  QFETCH(bool, escape);
  RadioData radioData;
  g.generalEditTab(0);
  GeneralEdit edit(nullptr, radioData, Firmware::getFirmwareForId("kelvra-9x"));
  showActive(edit);
  QWidget * field = tabField(tabPage(edit, "Calibration"), "mid 0");
  // Escape is typed into a cell, so it also has to get from the field to the dialog.
  field->setFocus(Qt::MouseFocusReason);
  if (escape)
    QTest::keyClick(field, Qt::Key_Escape);
  else
    edit.close();
  QVERIFY(!edit.isVisible());
  QCOMPARE(g.generalEditTab(), 3);
}

void TestGeneralEdit::pageKeysTurnTheTabs_data()
{
  QTest::addColumn<QString>("focus");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<int>("step");
  for (const char * focus : {"spin box", "combo box", "tab bar"}) {
    QTest::newRow(qPrintable(QString("Ctrl+Tab, %1").arg(focus)))
      << focus << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    // Qt reports Tab with Shift held as Key_Backtab, so the backward row sends that key instead of
    // Key_Tab.
    QTest::newRow(qPrintable(QString("Ctrl+Shift+Tab, %1").arg(focus)))
      << focus << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << -1;
    QTest::newRow(qPrintable(QString("Ctrl+PgDown, %1").arg(focus)))
      << focus << int(Qt::Key_PageDown) << int(Qt::ControlModifier) << 1;
    QTest::newRow(qPrintable(QString("Ctrl+PgUp, %1").arg(focus)))
      << focus << int(Qt::Key_PageUp) << int(Qt::ControlModifier) << -1;
  }
}

// Opened from a document window of the document area, as the program runs it: the keys turn
// the editor's tabs (round at the ends), not the document windows, and change no setting.
void TestGeneralEdit::pageKeysTurnTheTabs()
{
  QFETCH(QString, focus);
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(int, step);
  // Makes the document's generalEdit() open this editor; it has to be in place before that call.
  installGeneralEditLauncher();
  QMdiArea area;
  TestDocuments documents;
  // QMdiArea itself uses Ctrl+Tab to change between its windows. With two documents open, a key
  // that gets past the editor would activate the other one and be noticed.
  for (int i = 0; i < 2; i++) {
    MdiChild * child = documents.make();
    child->newFile(false);
    area.addSubWindow(child);
  }
  area.show();
  area.setActiveSubWindow(area.subWindowList().first());
  QMdiSubWindow * active = area.activeSubWindow();
  MdiChild * document = qobject_cast<MdiChild *>(active->widget());
  g.generalEditTab(0);
  document->generalEdit();
  // Looked up directly after the call, so generalEdit() has to return while the window is still
  // open.
  GeneralEdit * edit = document->findChild<GeneralEdit *>();
  QVERIFY(edit);
  showActive(*edit);
  QTabWidget * tabs = control<QTabWidget>(edit, "tabWidget");
  const int count = tabs->count();
  // With only two tabs a step forward and a step back would reach the same tab, and a wrong
  // direction would go unnoticed.
  QVERIFY(count > 2);
  QWidget * field = tabs->tabBar();
  if (focus == "spin box")
    field = tabs->currentWidget()->findChild<QAbstractSpinBox *>();
  else if (focus == "combo box")
    field = tabs->currentWidget()->findChild<QComboBox *>();
  QVERIFY(field);
  field->setFocus(Qt::TabFocusReason);
  QVERIFY(field->hasFocus());
  const QByteArray before = settingsBytes(document->getRadioData().generalSettings);

  QTest::keyClick(field, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  // Adding count keeps the left side of % from being negative. With five tabs a step of -1 from
  // tab 0 gives (-1 + 5) % 5 = 4, and the second key press leads to 3.
  const int turned = (step + count) % count;
  QCOMPARE(tabs->currentIndex(), turned);
  QCOMPARE(area.activeSubWindow(), active);
  // The first field may now be on a hidden page, so the second key goes to whichever widget has
  // the focus, as it would for a user.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(tabs->currentIndex(), (turned + step + count) % count);
  QCOMPARE(area.activeSubWindow(), active);
  QVERIFY(settingsBytes(document->getRadioData().generalSettings) == before);
  QVERIFY(!document->isWindowModified());
  edit->close();
  documents.closeAll();
}


// The stored column is in record units and outside the box's range, shown is the full text with
// its unit, typed is what the user enters and written is the record value expected from it.
void TestGeneralEdit::storedValueKeptUntilEdited_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QString>("tab");
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("stored");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("written");
  QTest::newRow("battery warning") << "kelvra-x9d+" << "Setup" << "battwarningDSB" << 238 << "23.8 V" << "9.5" << 95;
  QTest::newRow("inactivity timer") << "kelvra-x9d+" << "Setup" << "inactimerSB" << 250 << "250 min" << "30" << 30;
  // One stored step is five seconds: 150 shows as 750 sec, and typing 22 stores 4 because the rest
  // is dropped.
  QTest::newRow("backlight delay") << "kelvra-x9d+" << "Setup" << "backlightautoSB" << 150 << "750 sec" << "22" << 4;
  // Shown as 500 ms plus 10 ms per stored step: 100 gives 1500 ms, and 600 ms is stored as 10.
  QTest::newRow("vario repeat") << "kelvra-x9d+" << "Setup" << "varioR0_SB" << 100 << "1500 ms" << "600" << 10;
  // The typed 55 is itself above the range, so the limit of 45 is what gets written.
  QTest::newRow("9x contrast") << "kelvra-9x" << "Setup" << "contrastSB" << 60 << "60" << "55" << 45;
  // Shown as the stored number plus 10, divided by 10: 60 gives 7.0, and 2.5 is stored as 15.
  QTest::newRow("ppm multiplier") << "kelvra-x9d+" << "Hardware" << "PPM_MultiplierDSB" << 60 << "7.0" << "2.5" << 15;
  QTest::newRow("trainer calibration") << "kelvra-x9d+" << "Hardware" << "PPM1" << 12000 << "12000" << "-42" << -42;
  QTest::newRow("trainer weight") << "kelvra-x9d+" << "Trainer" << "trnWeight_1" << 127 << "127" << "-99" << -99;
  QTest::newRow("calibration") << "kelvra-x9d+" << "Calibration" << "mid 0" << -12000 << "-12000" << "-500" << -500;
}

// A number stored outside its box's range is shown as stored and marked. Clicking into the box and
// leaving it with Tab writes nothing: the saved file holds the same bytes. What the pilot types is
// written, kept within the range.
void TestGeneralEdit::storedValueKeptUntilEdited()
{
  QFETCH(QString, firmware);
  QFETCH(QString, tab);
  QFETCH(QString, box);
  QFETCH(int, stored);
  QFETCH(QString, shown);
  QFETCH(QString, typed);
  QFETCH(int, written);
  const NumberField * field = numberField(box);
  QVERIFY(field);
  Firmware::setCurrentVariant(Firmware::getFirmwareForId(firmware));
  nameProfiles({});
  QTemporaryDir dir;
  RadioData original;
  original.generalSettings = sampleSettings();
  field->set(original.generalSettings, stored);
  const QString first = dir.filePath("first.bin");
  RadioData loaded;
  writeAndLoad(original, first, loaded);
  if (QTest::currentTestFailed())
    return;
  // Shows that the file format carries the out-of-range number at all; otherwise the window would
  // never get to display it.
  QCOMPARE(field->get(loaded.generalSettings), stored);

  // The first pass only visits the box, the second types into it. Both use the same loaded radio,
  // so the second pass still finds the out-of-range value only because the first one wrote
  // nothing.
  for (const QString & keys : {QString(), typed}) {
    GeneralEdit edit(nullptr, loaded, getCurrentFirmware());
    showActive(edit);
    auto * number = qobject_cast<QAbstractSpinBox *>(tabField(tabPage(edit, tab), box));
    QVERIFY(number);
    // The spin box's inner line edit holds the displayed text including the unit, and it is the
    // widget a mouse click really lands on.
    QLineEdit * text = number->findChild<QLineEdit *>();
    if (keys.isEmpty()) {
      QCOMPARE(text->text(), shown);
      QVERIFY(StoredValueMark::isMarked(number));
    }
    QTest::mouseClick(text, Qt::LeftButton, Qt::NoModifier, text->rect().center());
    QTRY_VERIFY(number->hasFocus());
    if (!keys.isEmpty()) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(QApplication::focusWidget(), keys);
    }
    // Leaving the box commits what was typed, and in the first pass it is the moment at which an
    // unedited value might be overwritten.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(!number->hasFocus());
    edit.close();
    if (keys.isEmpty()) {
      const QString second = dir.filePath("second.bin");
      Storage again(second);
      QVERIFY2(again.write(loaded), qPrintable(again.error()));
      QCOMPARE(fileBytes(second), fileBytes(first));
    }
    else {
      QCOMPARE(field->get(loaded.generalSettings), written);
      // Once a value within the range has been entered, the mark has to be gone.
      QVERIFY(!StoredValueMark::isMarked(number));
    }
  }
}

// Creates the QApplication that the widgets need and runs the slots. The moc output is included
// below because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestGeneralEdit)
#include "tst_generaledit.moc"
