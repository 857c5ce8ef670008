/*
 * Reads the rows of a switch list model, and of the filter that narrows it by context, back into
 * RawSwitch values and compares them with expected lists. The unfiltered tests pin order and
 * completeness, and the filtered ones pin which switch types, logical switches, flight modes,
 * sensors and positions stay visible. The selected firmware is global state that the lists depend
 * on, so init() selects one and makes new settings and model data before a test function or data
 * row runs. A filter keeps its old rows and texts when the model data changes, until update() is
 * called.
 */
#include "rawswitchitemmodel.h"

#include "appdata.h"
#include "boards.h"
#include "generalsettings.h"
#include "kelvrafirmware.h"
#include "modeldata.h"

#include <QTest>
#include <memory>

namespace {

void useFirmware(const QString & id)
{
  // A failed check here returns from this helper only, so the calling test still runs on with the
  // firmware that was current before. Comparing the id catches a lookup that answers with a
  // different firmware than the one asked for.
  Firmware * firmware = Firmware::getFirmwareForId(id);
  QVERIFY(firmware);
  QCOMPARE(firmware->getId(), id);
  Firmware::setCurrentVariant(firmware);
}

QList<RawSwitch> switches(const QAbstractItemModel & model)
{
  // The result is a snapshot of the rows at this moment. Tests that change the model data must
  // call this again to see the effect.
  QList<RawSwitch> list;
  for (int row = 0; row < model.rowCount(); ++row)
    list << RawSwitch(model.index(row, 0).data(Qt::UserRole).toInt());
  return list;
}

bool hasType(const QList<RawSwitch> & list, RawSwitchType type)
{
  return std::any_of(list.begin(), list.end(), [type](const RawSwitch & sw) { return sw.type == type; });
}

bool contains(const QList<RawSwitch> & list, const RawSwitch & swtch)
{
  return list.contains(swtch);
}

}  // namespace

// Qt Test runs initTestCase() once, then init() ahead of the test functions and their data rows,
// so a test may select another firmware or edit the model data without affecting the next one.
class TestRawSwitchItemModel : public QObject
{
  Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fullListX9D();
    void fullListGroups_data();
    void fullListGroups();
    void contexts_data();
    void contexts();
    void timersContext();
    void modelAvailability();
    void updateRetexts();
    void settingsHidePositions();

  private:
    // Filters get these as raw pointers and read them again in update(). They are replaced only in
    // init() and cleanupTestCase(), when the filters local to a test are already gone.
    std::unique_ptr<GeneralSettings> settings;
    std::unique_ptr<ModelData> model;
};

void TestRawSwitchItemModel::initTestCase()
{
  g.init();
  // Must happen before the first init(), which looks up a firmware by its id.
  registerKelvraFirmwares();
}

void TestRawSwitchItemModel::cleanupTestCase()
{
  // Released here because the members would otherwise live on until the test object is destroyed,
  // after the firmwares are unregistered.
  settings.reset();
  model.reset();
  unregisterKelvraFirmwares();
}

void TestRawSwitchItemModel::init()
{
  useFirmware("kelvra-x9d");
  settings.reset(new GeneralSettings());
  model.reset(new ModelData());
}

void TestRawSwitchItemModel::fullListX9D()
{
  RawSwitchItemModel items(nullptr, nullptr);
  const QList<RawSwitch> list = switches(items);
  // Five timer modes, the empty choice, ON and One have no negative twin. That leaves 312 rows,
  // which are 156 switches listed once negative and once positive.
  QCOMPARE(list.size(), 320);
  QCOMPARE(list.first(), RawSwitch(SW_SENSOR, -32));
  QCOMPARE(list.at(1), RawSwitch(SW_SENSOR, -31));
  QCOMPARE(list.last(), RawSwitch(SW_ONE, 1));
  QCOMPARE(list.at(list.size() - 2), RawSwitch(SW_ON, 0));
  QVERIFY(!hasType(list, SW_OFF));

  // With 156 negative rows at 0 to 155 and the timer modes at 156 to 160, the empty choice is row
  // 161. The physical switches start on both sides of that middle block, -1 at row 155 and 1 at
  // row 162.
  const int none = list.indexOf(RawSwitch(SW_NONE, 0));
  QCOMPARE(items.item(none)->text(), QString("----"));
  QCOMPARE(list.mid(none - 5, 5),
           QList<RawSwitch>({RawSwitch(SW_TIMER_MODE, 0), RawSwitch(SW_TIMER_MODE, 1), RawSwitch(SW_TIMER_MODE, 2),
                             RawSwitch(SW_TIMER_MODE, 3), RawSwitch(SW_TIMER_MODE, 4)}));
  QCOMPARE(list.at(none - 6), RawSwitch(SW_PHYSICAL, -1));
  QCOMPARE(list.at(none + 1), RawSwitch(SW_PHYSICAL, 1));

  // Without settings and model data the texts must equal those of toString() called with no
  // arguments.
  for (int row = 0; row < items.rowCount(); ++row)
    QCOMPARE(items.item(row)->text(), list.at(row).toString());
}

void TestRawSwitchItemModel::fullListGroups_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::newRow("8-bit") << "kelvra-9x";
  QTest::newRow("taranis") << "kelvra-x9d+";
  QTest::newRow("horus") << "kelvra-x12s";
}

void TestRawSwitchItemModel::fullListGroups()
{
  QFETCH(QString, firmware);
  // Replaces the firmware chosen by init(). The capabilities below must be read after this, as
  // they describe the current board and firmware.
  useFirmware(firmware);
  const Board::Type board = getCurrentBoard();
  const bool arm = isArmBoard(board);
  Firmware * fw = getCurrentFirmware();
  const int logical = fw->getCapability(CAP_LOGICAL_SWITCHES);
  const int encoders = fw->getCapability(CAP_ROTARY_ENCODERS);
  const int modes = fw->getCapability(CAP_FLIGHT_MODES);
  const int trims = Boards::getCapability(board, Board::BCAP_TRIM_SWITCHES);
  // The positions of all multi-position pots are numbered in one run, so two pots with six
  // positions would give 12 switches.
  const int multipos = Boards::getCapability(board, Board::BCAP_MULTIPOS_POTS) *
                       Boards::getCapability(board, Board::BCAP_MULTIPOS_POSITIONS);
  const int physical = Boards::getCapability(board, Board::BCAP_SWITCH_POSITIONS);

  // Expected order: each group as (type, signed count).
  QList<QPair<RawSwitchType, int>> groups;
  // The sign of a count picks the direction: -32 stands for the values -32 to -1, and 32 for 1 to
  // 32. A count of zero adds no rows, which covers boards without encoders or such pots.
  if (arm)
    groups << qMakePair(SW_SENSOR, -32) << qMakePair(SW_TELEMETRY, -1) << qMakePair(SW_FLIGHT_MODE, -modes);
  groups << qMakePair(SW_LOGICAL, -logical) << qMakePair(SW_ROTARY_ENCODER, -encoders) << qMakePair(SW_TRIM, -trims)
         << qMakePair(SW_MULTIPOS, -multipos) << qMakePair(SW_PHYSICAL, -physical) << qMakePair(SW_TIMER_MODE, 5)
         << qMakePair(SW_NONE, 1) << qMakePair(SW_PHYSICAL, physical) << qMakePair(SW_MULTIPOS, multipos)
         << qMakePair(SW_TRIM, trims) << qMakePair(SW_ROTARY_ENCODER, encoders) << qMakePair(SW_LOGICAL, logical);
  if (arm)
    groups << qMakePair(SW_FLIGHT_MODE, modes) << qMakePair(SW_TELEMETRY, 1) << qMakePair(SW_SENSOR, 32);
  groups << qMakePair(SW_ON, 1) << qMakePair(SW_ONE, 1);

  QList<RawSwitch> expected;
  for (const auto & group : groups) {
    // These types number their values from 0, so the five timer modes become 0 to 4. SW_ONE is not
    // among them and starts at 1.
    const bool baseZero = group.first == SW_NONE || group.first == SW_ON || group.first == SW_TIMER_MODE;
    if (group.second < 0) {
      // Negative values ascend towards -1, which makes the first half of the list the mirror image
      // of the second. The positive loop below then has nothing to do for this group.
      for (int i = group.second; i <= -1; ++i)
        expected << RawSwitch(group.first, i);
    }
    for (int i = 1; i <= group.second; ++i)
      expected << RawSwitch(group.first, baseZero ? i - 1 : i);
  }

  RawSwitchItemModel items(nullptr, nullptr);
  QCOMPARE(switches(items), expected);
  if (!arm) {
    QVERIFY(!hasType(expected, SW_FLIGHT_MODE));
    QVERIFY(!hasType(expected, SW_TELEMETRY));
    QVERIFY(!hasType(expected, SW_SENSOR));
  }
}

void TestRawSwitchItemModel::contexts_data()
{
  // The context travels as an int and is cast back in contexts(). The last column serves both
  // SW_ON and SW_ONE, which appear or vanish together.
  QTest::addColumn<int>("context");
  QTest::addColumn<bool>("flightModes");
  QTest::addColumn<bool>("logical");
  QTest::addColumn<bool>("timerModes");
  QTest::addColumn<bool>("none");
  QTest::addColumn<bool>("sensors");
  QTest::addColumn<bool>("onOne");

  QTest::newRow("logical switches") << int(SWITCH_CONTEXT_LOGICAL_SWITCHES) << true << true << false << true << true << false;
  QTest::newRow("special functions") << int(SWITCH_CONTEXT_SPECIAL_FUNCTIONS) << true << true << false << true << true << true;
  QTest::newRow("global functions") << int(SWITCH_CONTEXT_GLOBAL_FUNCTIONS) << false << false << false << true << false << true;
  QTest::newRow("timers") << int(SWITCH_CONTEXT_TIMERS) << true << true << true << false << true << false;
  QTest::newRow("mixes") << int(SWITCH_CONTEXT_MIXES) << false << true << false << true << true << false;
}

void TestRawSwitchItemModel::contexts()
{
  QFETCH(int, context);
  // With neither settings nor model data, only the context decides what is hidden. That is why
  // logical switches are expected here although no model defines them.
  RawSwitchFilterItemModel filter(nullptr, nullptr, SwitchContext(context));
  QVERIFY(!filter.dynamicSortFilter());
  const QList<RawSwitch> list = switches(filter);

  QTEST(hasType(list, SW_FLIGHT_MODE), "flightModes");
  QTEST(hasType(list, SW_LOGICAL), "logical");
  QTEST(hasType(list, SW_TIMER_MODE), "timerModes");
  QTEST(hasType(list, SW_NONE), "none");
  QTEST(hasType(list, SW_SENSOR), "sensors");
  QTEST(hasType(list, SW_ON), "onOne");
  QTEST(hasType(list, SW_ONE), "onOne");
  QVERIFY(hasType(list, SW_PHYSICAL));
  QVERIFY(contains(list, RawSwitch(SW_PHYSICAL, -1)));
}

void TestRawSwitchItemModel::timersContext()
{
  RawSwitchFilterItemModel filter(settings.get(), model.get(), SWITCH_CONTEXT_TIMERS);
  QStringList texts;
  for (int row = 0; row < filter.rowCount(); ++row)
    texts << filter.index(row, 0).data().toString();
  // This is the text of timer mode 0, since the list holds no SW_OFF row. The four texts after it
  // belong to modes 1 to 4.
  const int first = texts.indexOf("OFF");
  QVERIFY(first >= 0);
  QCOMPARE(texts.mid(first, 5), QStringList({"OFF", "ON", "THs", "TH%", "THt"}));
  QVERIFY(!texts.contains("----"));
  QVERIFY(!texts.contains("One"));
}

void TestRawSwitchItemModel::modelAvailability()
{
  // Relies on the contexts having consecutive values between these two. A context added outside
  // that range would not be covered.
  for (int context = SWITCH_CONTEXT_LOGICAL_SWITCHES; context <= SWITCH_CONTEXT_MIXES; ++context) {
    model->clear();
    RawSwitchFilterItemModel filter(settings.get(), model.get(), SwitchContext(context));
    QList<RawSwitch> list = switches(filter);
    QVERIFY(!contains(list, RawSwitch(SW_LOGICAL, 1)));
    QVERIFY(!contains(list, RawSwitch(SW_LOGICAL, -1)));
    QVERIFY(!contains(list, RawSwitch(SW_FLIGHT_MODE, 3)));
    QVERIFY(!contains(list, RawSwitch(SW_SENSOR, 2)));

    // Switch values count from 1 and the arrays from 0: entry 0 is logical switch 1, entry 2 is
    // flight mode 3 and entry 1 is sensor 2.
    model->logicalSwitches[0].func = LSW_FUNC_A_GT_X;
    model->flightModes[2].swtch = RawSwitch(SW_PHYSICAL, 1);
    strcpy(model->sensors[1].label, "Alt");
    list = switches(filter);
    QVERIFY(!contains(list, RawSwitch(SW_LOGICAL, 1)));  // not filtered again until update()

    filter.update();
    list = switches(filter);
    const bool global = context == SWITCH_CONTEXT_GLOBAL_FUNCTIONS;
    // Flight modes stay hidden for mixes and global functions even when the model defines them.
    // Logical switches and sensors are hidden for global functions alone.
    const bool modes = context != SWITCH_CONTEXT_MIXES && !global;
    QCOMPARE(contains(list, RawSwitch(SW_LOGICAL, 1)), !global);
    QCOMPARE(contains(list, RawSwitch(SW_LOGICAL, -1)), !global);
    QCOMPARE(contains(list, RawSwitch(SW_LOGICAL, 2)), false);
    QCOMPARE(contains(list, RawSwitch(SW_FLIGHT_MODE, 3)), modes);
    QCOMPARE(contains(list, RawSwitch(SW_FLIGHT_MODE, 1)), modes);  // the first mode needs no switch
    QCOMPARE(contains(list, RawSwitch(SW_FLIGHT_MODE, 4)), false);
    QCOMPARE(contains(list, RawSwitch(SW_SENSOR, 2)), !global);
    QCOMPARE(contains(list, RawSwitch(SW_SENSOR, 1)), false);
  }
}

void TestRawSwitchItemModel::updateRetexts()
{
  strcpy(model->sensors[0].label, "Vfas");
  RawSwitchFilterItemModel filter(settings.get(), model.get(), SWITCH_CONTEXT_SPECIAL_FUNCTIONS);
  // Searches by value on each call, because update() may change which rows pass the filter and so
  // shift row numbers. An absent switch gives an empty string.
  auto textOf = [&](const RawSwitch & swtch) {
    for (int row = 0; row < filter.rowCount(); ++row) {
      if (RawSwitch(filter.index(row, 0).data(Qt::UserRole).toInt()) == swtch)
        return filter.index(row, 0).data().toString();
    }
    return QString();
  };
  const QString before = textOf(RawSwitch(SW_SENSOR, 1));
  QCOMPARE(before, RawSwitch(SW_SENSOR, 1).toString(getCurrentBoard(), settings.get(), model.get()));

  strcpy(model->sensors[0].label, "Curr");
  // The row still shows the old label, so the text was stored when the filter was built and is not
  // computed on reading.
  QCOMPARE(textOf(RawSwitch(SW_SENSOR, 1)), before);
  filter.update();
  const QString after = textOf(RawSwitch(SW_SENSOR, 1));
  QVERIFY(after != before);
  QCOMPARE(after, RawSwitch(SW_SENSOR, 1).toString(getCurrentBoard(), settings.get(), model.get()));
  QCOMPARE(textOf(RawSwitch(SW_SENSOR, -1)),
           RawSwitch(SW_SENSOR, -1).toString(getCurrentBoard(), settings.get(), model.get()));
}

void TestRawSwitchItemModel::settingsHidePositions()
{
  RawSwitchFilterItemModel filter(settings.get(), nullptr, SWITCH_CONTEXT_MIXES);
  const QList<RawSwitch> list = switches(filter);
  const int positions = Boards::getCapability(getCurrentBoard(), Board::BCAP_SWITCH_POSITIONS);
  for (int i = 1; i <= positions; ++i) {
    // The settings are asked with the positive position for both directions, so a switch and its
    // inverse are shown or hidden together.
    QCOMPARE(contains(list, RawSwitch(SW_PHYSICAL, i)), settings->switchPositionAllowedTaranis(i));
    QCOMPARE(contains(list, RawSwitch(SW_PHYSICAL, -i)), settings->switchPositionAllowedTaranis(i));
  }
  for (const RawSwitch & swtch : list)
    QVERIFY(swtch.isAvailable(nullptr, settings.get()));
}

QTEST_MAIN(TestRawSwitchItemModel)
#include "tst_rawswitchitemmodel.moc"
