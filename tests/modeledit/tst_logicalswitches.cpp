// The Logical Switches tab: operand widgets per function family, time codes,
// function changes and the row clipboard.

#include "generalsettings.h"
#include "logicalswitches.h"
#include "modeldata.h"
#include "modeledittestsupport.h"
#include "paneltestsupport.h"
#include "pilotinput.h"
#include "savedmodel.h"
#include "storedvaluemark.h"
#include "timeredit.h"

#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

  // The order here is the order in which shown names come back, so the expected strings in
  // widgetsPerFamily and clipboard depend on it. An edge row, for instance, reads "v1Combo v2Value
  // v2SecondTime andSwitch duration". Moving or adding a name means updating those strings.
  const char * const ROW_WIDGETS[] = {"v1Combo", "v1Time", "v2Combo", "v2Value", "v2SecondTime", "v2TimeEdit",
                                      "andSwitch", "duration", "delay"};

  // Gives the names of the operand widgets a row currently shows, joined by spaces in the order of
  // ROW_WIDGETS. A row whose function is none gives an empty string.
  QString shownWidgets(QObject * panel, int row)
  {
    return shownRowWidgets(panel, row, ROW_WIDGETS);
  }

  // Sets only the function and the three operands; the AND switch, duration and delay stay as the
  // constructor leaves them, and a test that needs them fills them in afterwards.
  LogicalSwitchData makeSwitch(unsigned func, int v1, int v2, int v3 = 0)
  {
    LogicalSwitchData lsw(func);
    lsw.val1 = v1;
    lsw.val2 = v2;
    lsw.val3 = v3;
    return lsw;
  }

  // Changes a box the way a finished edit does. setValue() alone does not emit editingFinished(),
  // and the operand boxes store their value on that signal, so it is sent by hand. The duration
  // and delay boxes need no such help, see valueEdits.
  void enter(QDoubleSpinBox * spin, double value)
  {
    spin->setValue(value);
    emit spin->editingFinished();
  }

}  // namespace

// The tests take one of two routes. Those about saving, keyboard focus or the modified flag open a
// whole document with its editor and pick the tab there. The others call useBoard() first and then
// build a bare panel on the fixture's model, settings and firmware. In both, edits go through the
// row's widgets and the results are read from the model record. QObject has to stay the first base
// class, as moc requires.
class TestLogicalSwitches : public QObject, public PanelFixture
{
  Q_OBJECT

  QList<QPointer<MdiChild>> documents;

  // A document whose A1 has the given ratio (on a 9X with telemetry) and whose first
  // switch is "a>x" of the throttle. Returns the Logical Switches tab.
  LogicalSwitchesPanel * openWithA1(int ratio, MdiChild ** child, const QString & firmware = "kelvra-9x-frsky")
  {
    MdiChild * document = makeDocument(firmware, {"ALPHA"});
    // Registered before anything can fail, so that cleanup() closes the document even if the
    // editor does not open.
    documents << document;
    *child = document;
    // The record is filled before the editor opens, so the tab is built from these values.
    ModelData & record = document->getRadioData().models[0];
    record.telemetry.channels[0].ratio = unsigned(ratio);
    record.logicalSwitches[0] = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_ANALOG, 2).toValue(), 30);
    ModelEdit * editor = openEditor(document, 0);
    // A null result means the editor or the tab could not be opened; callers check it with QVERIFY
    // before they touch a row.
    return editor ? showTab<LogicalSwitchesPanel>(editor, "Logical Switches") : nullptr;
  }

  private slots:
    // Qt Test runs this after each test function and each data row, also when a check has failed
    // and left the test early. Closing the documents here instead of at the end of a test
    // therefore covers both cases.
    void cleanup()
    {
      closeDocuments(documents);
    }

    // A source without steps (A1 with ratio 0) as V1: the value is stored as 0.
    void zeroStepSourceStoresZero()
    {
      // openWithA1 starts the row with a V2 of 30, so the 0 expected below can only come from the
      // change of source.
      MdiChild * document;
      LogicalSwitchesPanel * panel = openWithA1(0, &document);
      QVERIFY(panel);
      QComboBox * source = rowWidget<QComboBox>(panel, "v1Combo", 0);
      const int a1 = source->findText("A1");
      QVERIFY(a1 >= 0);
      source->setCurrentIndex(a1);
      const LogicalSwitchData & lsw = document->getRadioData().models[0].logicalSwitches[0];
      QCOMPARE(lsw.val1, source->itemData(a1).toInt());
      QCOMPARE(lsw.val2, 0);
      QCOMPARE(rowWidget<QDoubleSpinBox>(panel, "v2Value", 0)->value(), 0.0);
      ModelData saved;
      // Reads the model back from a saved file, to show that the 0 reaches the file as well as the
      // record in memory.
      QVERIFY(savedModel(document, saved, 0, "bin"));
      QCOMPARE(saved.logicalSwitches[0].val1, lsw.val1);
      QCOMPARE(saved.logicalSwitches[0].val2, 0);
    }

    // Times carry no unit, whatever source the row showed before.
    void timesCarryNoUnit_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QString>("volts");
      QTest::addColumn<unsigned>("function");
      QTest::addColumn<QString>("box");
      QTest::newRow("9X timer") << "kelvra-9x-frsky" << "A1" << unsigned(LSW_FUNC_TIMER) << "v2Value";
      QTest::newRow("X9D+ timer") << "kelvra-x9d+" << "Batt" << unsigned(LSW_FUNC_TIMER) << "v2Value";
      QTest::newRow("X9D+ edge") << "kelvra-x9d+" << "Batt" << unsigned(LSW_FUNC_EDGE) << "v2Value";
    }

    // Picks a voltage source first and then switches the same row to a time function. The row
    // keeps its widgets across the change, so a suffix set for the source could survive on a box
    // that now holds seconds.
    void timesCarryNoUnit()
    {
      QFETCH(QString, firmware);
      QFETCH(QString, volts);
      QFETCH(unsigned, function);
      QFETCH(QString, box);
      MdiChild * document;
      LogicalSwitchesPanel * panel = openWithA1(132, &document, firmware);
      QVERIFY(panel);
      QComboBox * source = rowWidget<QComboBox>(panel, "v1Combo", 0);
      QVERIFY(source->findText(volts) >= 0);
      source->setCurrentIndex(source->findText(volts));
      // Without this check the test would prove nothing: the box must have carried " V" before the
      // function change for its absence afterwards to mean something.
      QCOMPARE(rowWidget<QDoubleSpinBox>(panel, "v2Value", 0)->suffix(), QString(" V"));
      QComboBox * functions = rowWidget<QComboBox>(panel, "function", 0);
      QVERIFY(functions->findData(int(function)) >= 0);
      functions->setCurrentIndex(functions->findData(int(function)));
      QDoubleSpinBox * time = rowWidget<QDoubleSpinBox>(panel, box.toLatin1(), 0);
      QVERIFY(!time->isHidden());
      QCOMPARE(time->suffix(), QString());
      QVERIFY(!time->text().contains("V"));
    }

    void openingChangesNothing_data()
    {
      addBoardRows();
    }

    // Fills rows with values the widgets cannot represent or do not show, then builds and
    // refreshes the panel. Loading a row must not write anything back, or merely looking at a
    // model would alter it.
    void openingChangesNothing()
    {
      QFETCH(QString, firmwareId);
      useBoard(firmwareId);
      const int thr = RawSource(SRC_ANALOG, 2).toValue();
      model->logicalSwitches[0] = makeSwitch(LSW_FUNC_A_GT_X, thr, 500);  // beyond the shown range
      model->logicalSwitches[1] = makeSwitch(LSW_FUNC_TIMER, -119, 122);
      model->logicalSwitches[2] = makeSwitch(LSW_FUNC_EDGE, RawSwitch(SW_PHYSICAL, 1).toValue(), -129, 0);
      model->logicalSwitches[3] = makeSwitch(LSW_FUNC_A_NE_B, thr, thr);  // not offered
      // 12345 stands in for a switch the V2 list cannot select; the stored number has to survive
      // even so.
      model->logicalSwitches[4] = makeSwitch(LSW_FUNC_AND, RawSwitch(SW_PHYSICAL, 3).toValue(), 12345);
      model->logicalSwitches[4].duration = 254;
      model->logicalSwitches[4].delay = 7;
      // The row has no function, yet carries operands and an AND switch. They are hidden on the
      // tab and must not be tidied away.
      model->logicalSwitches[5] = makeSwitch(LSW_FUNC_NONE, 3, 4);
      model->logicalSwitches[5].andsw = 999;
      // Taken before the panel exists, so that a write during construction shows up too. The
      // signal spy can only be attached afterwards and covers just the refreshes.
      const QByteArray before = recordBytes(model->logicalSwitches);
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      panel.update();
      // Objects released with deleteLater() normally go only once the event loop runs, which does
      // not happen here. Forcing their deletion lets the second update() run on the panel as it is
      // after that clearing up.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      panel.update();
      QCOMPARE(recordBytes(model->logicalSwitches), before);
      QCOMPARE(spy.count(), 0);
      // A function the list does not offer leaves the combo without a selection.
      QCOMPARE(rowWidget<QComboBox>(&panel, "function", 3)->currentIndex(), -1);
    }

    // Values that lie outside their boxes' ranges: a global variable and a sensor narrowed
    // after the switches were set, a channel beyond the limits, a timer value past its range,
    // times beyond the boxes. A Tab walk through the whole tab leaves the document clean and
    // its file the same; the boxes show the stored values, marked. An edit stores a value
    // within the range.
    void tabWalkKeepsValuesOutsideRanges_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<int>("marked");
      // The expected count is one box in row 0, two times in the timer row, two in the edge row
      // and one each in rows 12 to 14, eight in all. On the 9X it is one, two and one, which makes
      // four.
      QTest::newRow("X9D+") << "kelvra-x9d+" << 8;
      QTest::newRow("9X") << "kelvra-9x-frsky" << 4;
    }

    // Compares the record and the saved file from before the editor opens with those after a full
    // Tab round, then makes one real edit to show that the range does apply once something is
    // typed.
    void tabWalkKeepsValuesOutsideRanges()
    {
      QFETCH(QString, firmwareId);
      QFETCH(int, marked);
      MdiChild * document = makeDocument(firmwareId, {"ALPHA"});
      documents << document;
      ModelData & record = document->getRadioData().models[0];
      const bool arm = firmwareId == "kelvra-x9d+";
      LogicalSwitchData * lsw = record.logicalSwitches;
      lsw[0] = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_CHANNEL, 0).toValue(), arm ? 140 : 120);
      lsw[1] = makeSwitch(LSW_FUNC_TIMER, -129, 127);  // 0.0 s and 180 s
      lsw[2] = makeSwitch(arm ? LSW_FUNC_EDGE : LSW_FUNC_A_LT_X, RawSwitch(SW_PHYSICAL, 1).toValue(), 127, 2);
      // On the 9X the third row compares a channel with a value instead of using the edge
      // function, so its V1 is a source and not a switch. It adds one marked box where the edge
      // row adds two.
      if (!arm)
        lsw[2] = makeSwitch(LSW_FUNC_A_LT_X, RawSource(SRC_CHANNEL, 1).toValue(), -127);
      lsw[3] = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_ANALOG, 1).toValue(), 30);  // within its range
      if (arm) {
        record.gvars[1].min = 1024 - 100;
        record.gvars[1].max = 1024 - 100;
        lsw[12] = makeSwitch(LSW_FUNC_A_EQ_X, RawSource(SRC_GVAR, 1).toValue(), -12189);
        record.sensors[0].precision = 1;
        // With a precision of 1 the stored number counts tenths, so 31000 appears in the box as
        // 3100.0.
        lsw[13] = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_TELEMETRY, 0).toValue(), 31000);
        lsw[14] = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_SPECIAL, 2).toValue(), 32700);
      }
      QTemporaryDir dir;
      // The reference file is written before the editor opens, so that a change made by opening it
      // would also be found.
      const QByteArray saved = savedBytes(document, dir.filePath("before.kvr"));
      QVERIFY(!saved.isEmpty());
      const QByteArray before = recordBytes(record.logicalSwitches);

      ModelEdit * editor = openEditor(document, 0);
      QVERIFY(editor);
      LogicalSwitchesPanel * panel = showTab<LogicalSwitchesPanel>(editor, "Logical Switches");
      QVERIFY(panel);
      QSignalSpy spy(editor, &ModelEdit::modified);
      QDoubleSpinBox * channel = rowWidget<QDoubleSpinBox>(panel, "v2Value", 0);
      QCOMPARE(channel->value(), arm ? 140.0 : 120.0);
      QVERIFY(StoredValueMark::isMarked(channel));
      // Row 3 holds 30, which its box can show, so the mark has to be absent. This guards against
      // marking every box alike.
      QVERIFY(!StoredValueMark::isMarked(rowWidget<QDoubleSpinBox>(panel, "v2Value", 3)));
      if (arm) {
        QCOMPARE(rowWidget<QDoubleSpinBox>(panel, "v2Value", 12)->value(), -12189.0);
        QCOMPARE(rowWidget<QDoubleSpinBox>(panel, "v2Value", 13)->value(), 3100.0);
        QCOMPARE(rowWidget<TimerEdit>(panel, "v2TimeEdit", 14)->timeInSeconds(), 32700);
      }

      // Tab from the first value box round the whole window, back to where it started.
      QVERIFY(clickInto(channel));
      QList<QWidget *> visited;
      // The limit only ends the loop if focus never returns to the first box; the hasFocus() check
      // below then fails the test instead of letting it hang.
      for (int presses = 0; presses < 2000; presses++) {
        QWidget * focused = QApplication::focusWidget();
        QVERIFY(focused);
        QTest::keyClick(focused, Qt::Key_Tab);
        QWidget * now = QApplication::focusWidget();
        // Focus may sit on an inner part of a compound box. Climbing stops at the first widget
        // with an "index" property, at a direct child of the panel, or at a widget without a
        // parent, so the mark is looked up on the row's own box.
        while (now && !now->property("index").isValid() && now->parentWidget() && now->parentWidget() != panel)
          now = now->parentWidget();
        if (now == channel)
          break;
        // One box can take several Tab presses if it has more than one part, so each is listed
        // once.
        if (now && StoredValueMark::isMarked(now) && !visited.contains(now))
          visited << now;
      }
      QVERIFY(channel->hasFocus());
      // The walk ends on reaching the starting box, before that one is listed. It is marked as
      // well, hence one fewer: 7 of 8 on the X9D+, 3 of 4 on the 9X.
      QCOMPARE(visited.size(), marked - 1);
      QCOMPARE(recordBytes(record.logicalSwitches), before);
      QCOMPARE(spy.count(), 0);
      QVERIFY(!document->isWindowModified());
      QCOMPARE(savedBytes(document, dir.filePath("after.kvr")), saved);

      // An edit stores what the pilot typed, kept within the range; the mark goes.
      QVERIFY(typeInto(channel, arm ? "130" : "110"));
      QCOMPARE(lsw[0].val2, 100);
      QCOMPARE(channel->value(), 100.0);
      QVERIFY(!StoredValueMark::isMarked(channel));
      QCOMPARE(spy.count(), 1);
      QVERIFY(document->isWindowModified());
    }

    // A time box marked for a stored time outside its range says so in its tool tip; once the
    // pilot has set a time, it shows its own tool tip again.
    void markedTimeBoxGetsItsToolTipBack()
    {
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      documents << document;
      ModelData & record = document->getRadioData().models[0];
      record.logicalSwitches[0] = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_SPECIAL, 2).toValue(), 32700);
      ModelEdit * editor = openEditor(document, 0);
      QVERIFY(editor);
      LogicalSwitchesPanel * panel = showTab<LogicalSwitchesPanel>(editor, "Logical Switches");
      QVERIFY(panel);
      TimerEdit * time = rowWidget<TimerEdit>(panel, "v2TimeEdit", 0);
      QVERIFY(StoredValueMark::isMarked(time));
      // A fresh TimerEdit supplies the text to compare with, so the test does not repeat the
      // wording. It must not be empty, otherwise a tool tip that was merely cleared would pass as
      // restored.
      const QString own = TimerEdit().toolTip();
      QVERIFY(!own.isEmpty());
      QVERIFY(time->toolTip() != own);
      QVERIFY(clickInto(time));
      // The key changes the time and leaving the box with Tab completes the edit. The test
      // requires only that 32700 is gone, not a particular new time.
      QTest::keyClick(time, Qt::Key_Down);
      QVERIFY(leaveWithTab(time));
      QVERIFY(record.logicalSwitches[0].val2 != 32700);
      QVERIFY(!StoredValueMark::isMarked(time));
      QCOMPARE(time->toolTip(), own);
    }

    void widgetsPerFamily_data()
    {
      QTest::addColumn<unsigned>("function");
      QTest::addColumn<int>("v1");
      QTest::addColumn<QString>("widgets");
      const int thr = RawSource(SRC_ANALOG, 2).toValue();
      const int timer1 = RawSource(SRC_SPECIAL, 2).toValue();
      const int sa = RawSwitch(SW_PHYSICAL, 1).toValue();
      QTest::newRow("none") << unsigned(LSW_FUNC_NONE) << 0 << "";
      QTest::newRow("value") << unsigned(LSW_FUNC_A_GT_X) << thr << "v1Combo v2Value andSwitch duration delay";
      // The same function family as the row above, but with a timer as V1, so V2 is entered in a
      // time box instead of a number box.
      QTest::newRow("value, time source") << unsigned(LSW_FUNC_A_LT_X) << timer1
                                          << "v1Combo v2TimeEdit andSwitch duration delay";
      QTest::newRow("switch") << unsigned(LSW_FUNC_XOR) << sa << "v1Combo v2Combo andSwitch duration delay";
      QTest::newRow("sticky") << unsigned(LSW_FUNC_STICKY) << sa << "v1Combo v2Combo andSwitch duration delay";
      QTest::newRow("comparison") << unsigned(LSW_FUNC_A_LT_B) << thr << "v1Combo v2Combo andSwitch duration delay";
      QTest::newRow("timer") << unsigned(LSW_FUNC_TIMER) << -119 << "v1Time v2Value andSwitch duration delay";
      // The edge function has no delay box but a second time box; the other families with widgets
      // show a delay.
      QTest::newRow("edge") << unsigned(LSW_FUNC_EDGE) << sa << "v1Combo v2Value v2SecondTime andSwitch duration";
    }

    // Uses row 6 of a board that has all the widgets. The last check makes sure the function combo
    // names the function under test, so that the widget list belongs to it.
    void widgetsPerFamily()
    {
      QFETCH(unsigned, function);
      QFETCH(int, v1);
      QFETCH(QString, widgets);
      useBoard("kelvra-x9d+");
      model->logicalSwitches[6] = makeSwitch(function, v1, 0);
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QCOMPARE(shownWidgets(&panel, 6), widgets);
      QCOMPARE(rowWidget<QComboBox>(&panel, "function", 6)->currentData().toUInt(), function);
    }

    // This board has 12 rows, 0 to 11, and no duration boxes at all: the widgets are absent, not
    // just hidden.
    void eightBitBoard()
    {
      useBoard("kelvra-9x");
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QVERIFY(rowWidget<QWidget>(&panel, "rowLabel", 11));
      QVERIFY(!rowWidget<QWidget>(&panel, "rowLabel", 12));
      QVERIFY(!rowWidget<QWidget>(&panel, "duration", 0));
      QComboBox * functions = rowWidget<QComboBox>(&panel, "function", 0);
      QCOMPARE(functions->findData(int(LSW_FUNC_A_EQ_X)), -1);
      QCOMPARE(functions->findData(int(LSW_FUNC_EDGE)), -1);
      // The X9D+ list in functionListOrder has 18 entries; without a=x and Edge 16 remain.
      QCOMPARE(functions->count(), 16);
      QComboBox * andSwitch = rowWidget<QComboBox>(&panel, "andSwitch", 0);
      // That makes 16 entries, so index 15 in the next check is the last one and must be logical
      // switch 6.
      QCOMPARE(andSwitch->count(), 1 + 9 + 6);
      QCOMPARE(andSwitch->itemData(15).toInt(), RawSwitch(SW_LOGICAL, 6).toValue());
    }

    void functionListOrder()
    {
      useBoard("kelvra-x9d+");
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QComboBox * functions = rowWidget<QComboBox>(&panel, "function", 0);
      QStringList texts;
      for (int i = 0; i < functions->count(); i++)
        texts << functions->itemText(i);
      QCOMPARE(texts.join(' '), QString("--- a=x a~x a>x a<x |a|>x |a|<x AND OR XOR Edge a=b a>b a<b d>=x |d|>=x "
                                        "Timer Sticky"));
    }

    // Covers the stored form of timer times and the defaults on a change of family. Stored numbers
    // are not tenths of a second: -119 is 1.0 s and -108 is 2.5 s.
    void timerTimes()
    {
      useBoard("kelvra-x9d+");
      model->logicalSwitches[0] = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_ANALOG, 0).toValue(), 10);
      model->logicalSwitches[0].delay = 5;
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QComboBox * function = rowWidget<QComboBox>(&panel, "function", 0);
      function->setCurrentIndex(function->findData(int(LSW_FUNC_TIMER)));
      const LogicalSwitchData & lsw = model->logicalSwitches[0];
      // Going from a value comparison to the timer gives both operands the default of 1.0 s and
      // clears the delay of 5, since the old numbers would mean something else as times.
      QCOMPARE(lsw.val1, -119);
      QCOMPARE(lsw.val2, -119);
      QCOMPARE(lsw.delay, 0u);
      QDoubleSpinBox * first = rowWidget<QDoubleSpinBox>(&panel, "v1Time", 0);
      QCOMPARE(first->value(), 1.0);
      QCOMPARE(first->singleStep(), 0.1);
      // 2.3 s has no stored form of its own, so the box moves to 2.5 s. The step grows with the
      // time: 0.1 at 1.0 s, 0.5 at 2.5 s.
      enter(first, 2.3);
      QCOMPARE(lsw.val1, -108);
      QCOMPARE(first->value(), 2.5);
      QCOMPARE(first->singleStep(), 0.5);
      // The box caps 200 at 175. No editingFinished() follows, so this is not counted, and the two
      // signals are the function change and the 2.3 s edit.
      first->setValue(200);
      QCOMPARE(first->value(), 175.0);
      QCOMPARE(spy.count(), 2);
    }

    // The first time uses the timer's coding, with -129 for 0.0 s and -124 for 0.5 s, while the
    // second is held in val3 in tenths: with a first time of 0.0 s, entering 1.0 stores 10. Two
    // values are special: 0 reads "(infinite)" and -1 "(instant)".
    void edgeTimes()
    {
      useBoard("kelvra-x9d+");
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QComboBox * function = rowWidget<QComboBox>(&panel, "function", 1);
      function->setCurrentIndex(function->findData(int(LSW_FUNC_EDGE)));
      const LogicalSwitchData & lsw = model->logicalSwitches[1];
      QCOMPARE(lsw.val2, -129);
      QDoubleSpinBox * second = rowWidget<QDoubleSpinBox>(&panel, "v2SecondTime", 1);
      QCOMPARE(rowWidget<QDoubleSpinBox>(&panel, "v2Value", 1)->value(), 0.0);
      QCOMPARE(second->suffix(), QString(" (infinite)"));
      enter(second, 1.0);
      QCOMPARE(lsw.val3, 10);
      QCOMPARE(second->suffix(), QString());
      enter(rowWidget<QDoubleSpinBox>(&panel, "v2Value", 1), 0.5);
      QCOMPARE(lsw.val2, -124);
      // At its minimum the second time is "instant".
      enter(second, second->minimum());
      QCOMPARE(lsw.val3, -1);
      QCOMPARE(second->text(), " " + QString("(instant)"));
    }

    // Going from a>x to a<x stays within one family, so operands, AND switch, duration and delay
    // must all survive, unlike the change in timerTimes. The expected record is copied before the
    // panel exists and differs in the function alone.
    void sameFamilyKeepsFields()
    {
      useBoard("kelvra-x9d+");
      LogicalSwitchData & lsw = model->logicalSwitches[0];
      lsw = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_ANALOG, 1).toValue(), 30);
      lsw.andsw = RawSwitch(SW_PHYSICAL, 4).toValue();
      lsw.duration = 12;
      lsw.delay = 3;
      LogicalSwitchData expected = lsw;
      expected.func = LSW_FUNC_A_LT_X;
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QComboBox * function = rowWidget<QComboBox>(&panel, "function", 0);
      function->setCurrentIndex(function->findData(int(LSW_FUNC_A_LT_X)));
      QCOMPARE(recordBytes(lsw), recordBytes(expected));
    }

    void valueEdits()
    {
      useBoard("kelvra-x9d+");
      LogicalSwitchData & lsw = model->logicalSwitches[0];
      lsw = makeSwitch(LSW_FUNC_A_GT_X, RawSource(SRC_ANALOG, 1).toValue(), 30);
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QDoubleSpinBox * value = rowWidget<QDoubleSpinBox>(&panel, "v2Value", 0);
      QCOMPARE(value->value(), 30.0);
      enter(value, -42);
      QCOMPARE(lsw.val2, -42);
      // Another source with the same value still counts as a change.
      QComboBox * source = rowWidget<QComboBox>(&panel, "v1Combo", 0);
      const int ail = RawSource(SRC_ANALOG, 3).toValue();
      source->setCurrentIndex(source->findData(ail));
      QCOMPARE(lsw.val1, ail);
      QCOMPARE(lsw.val2, -42);
      // One signal for the value and one for the source. The count is checked here, before the
      // edits below add to it.
      QCOMPARE(spy.count(), 2);

      QDoubleSpinBox * duration = rowWidget<QDoubleSpinBox>(&panel, "duration", 0);
      // Duration and delay are stored in tenths of a second, 2.5 as 25, and are written as soon as
      // the value changes, so enter() is not needed.
      duration->setValue(2.5);
      QCOMPARE(lsw.duration, 25u);
      duration->setValue(25.0);
      QCOMPARE(lsw.duration, 250u);
      rowWidget<QDoubleSpinBox>(&panel, "delay", 0)->setValue(0.7);
      QCOMPARE(lsw.delay, 7u);
      QComboBox * andSwitch = rowWidget<QComboBox>(&panel, "andSwitch", 0);
      andSwitch->setCurrentIndex(andSwitch->findData(RawSwitch(SW_PHYSICAL, 5).toValue()));
      QCOMPARE(lsw.andsw, RawSwitch(SW_PHYSICAL, 5).toValue());
    }

    void clipboard()
    {
      useBoard("kelvra-x9d+");
      model->logicalSwitches[2] = makeSwitch(LSW_FUNC_EDGE, RawSwitch(SW_PHYSICAL, 2).toValue(), -100, 4);
      model->logicalSwitches[2].andsw = RawSwitch(SW_LOGICAL, 1).toValue();
      model->logicalSwitches[2].duration = 40;
      // A copy, not a reference: row 2 is deleted further down while row 9 is still compared with
      // its former content.
      const LogicalSwitchData source = model->logicalSwitches[2];
      LogicalSwitchesPanel panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QApplication::clipboard()->clear();
      // The returned map tells which menu entries were enabled. The clipboard had just been
      // cleared, so Paste must be off; the default of true makes a missing entry fail the check as
      // well.
      QMap<QString, bool> enabled = chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 2), "&Copy");
      QCOMPARE(enabled.value("&Paste", true), false);
      QCOMPARE(QApplication::clipboard()->mimeData()->data(LogicalSwitchesPanel::mimeType()).size(), 28);
      chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 9), "&Paste");
      QCOMPARE(recordBytes(model->logicalSwitches[9]), recordBytes(source));
      QCOMPARE(shownWidgets(&panel, 9), QString("v1Combo v2Value v2SecondTime andSwitch duration"));
      chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 2), "&Delete");
      QCOMPARE(recordBytes(model->logicalSwitches[2]), recordBytes(LogicalSwitchData()));
      // Paste and Delete each count as a change, Copy does not.
      QCOMPARE(spy.count(), 2);

      QMimeData * mime = new QMimeData;
      // A copied row takes 28 bytes, so 29 bytes under the right type are not a row. Paste must
      // stay disabled and row 9 keep its content. The clipboard takes ownership of the mime
      // object.
      mime->setData(LogicalSwitchesPanel::mimeType(), QByteArray(29, '\x01'));
      QApplication::clipboard()->setMimeData(mime);
      enabled = chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 9), "&Paste");
      QCOMPARE(enabled.value("&Paste", true), false);
      QCOMPARE(recordBytes(model->logicalSwitches[9]), recordBytes(source));
    }
};

// Supplies main() with a QApplication, which the widgets need. As the class is declared in a
// source file, its moc output has to be included here, after the declaration.
QTEST_MAIN(TestLogicalSwitches)
#include "tst_logicalswitches.moc"
