/*
 * Drives a line edit that holds a duration in seconds and shows it as text followed by a bracketed
 * unit mask, such as 3723 as 01:02:03 [hh:mm:ss]. Each test builds its own editor, sets the range
 * before the time, and then acts on it through calls, key presses or wheel events. Slots ending in
 * _data fill a table, and Qt Test runs the slot of the same name once for each row. A spy on
 * textEdited separates changes that are announced from silent ones.
 */
#include "timeredit.h"

#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

class TestTimerEdit : public QObject
{
  Q_OBJECT

  private slots:
    void format_data();
    void format();
    void negativeRangeAndSignKey();
    void timepart_data();
    void timepart();
    void typingAboveMaximumIsCorrected();
    void invalidRangeIsIgnored();
    void keysStep_data();
    void keysStep();
    void stepStopsAtLimits();
    void wheel();
    void setTimeClamps();
    void hiddenSeconds();
};

// The range, not the current value, decides how many hour digits appear. A maximum of 3599 drops
// the hours and 360000 needs three digits, while -65 still shows an hour digit because its range
// reaches 3600.
void TestTimerEdit::format_data()
{
  QTest::addColumn<int>("min");
  QTest::addColumn<int>("max");
  QTest::addColumn<int>("seconds");
  QTest::addColumn<QString>("text");

  QTest::newRow("defaults") << 0 << 86399 << 3723 << "01:02:03 [hh:mm:ss]";
  QTest::newRow("below one hour") << 0 << 3599 << 3599 << "59:59 [mm:ss]";
  QTest::newRow("one hour digit") << 0 << 3600 << 3600 << "1:00:00 [h:mm:ss]";
  QTest::newRow("99 hours") << 0 << 359999 << 359999 << "99:59:59 [hh:mm:ss]";
  QTest::newRow("100 hours") << 0 << 360000 << 360000 << "100:00:00 [hhh:mm:ss]";
  QTest::newRow("negative") << -3600 << 3600 << -65 << "-0:01:05 [h:mm:ss]";
}

void TestTimerEdit::format()
{
  QFETCH(int, min);
  QFETCH(int, max);
  QFETCH(int, seconds);
  QFETCH(QString, text);

  TimerEdit edit;
  // The range has to come first: under the default maximum of 86399 a row such as 359999 would be
  // clamped by setTime().
  edit.setTimeRange(min, max);
  edit.setTime(seconds);
  QCOMPARE(edit.text(), text);
  QCOMPARE(edit.timeInSeconds(), seconds);
}

// Either sign key flips the sign instead of setting it: Minus turns -65 into 65, and Plus then
// turns 65 back into -65.
void TestTimerEdit::negativeRangeAndSignKey()
{
  TimerEdit edit;
  edit.setTimeRange(-3600, 3600);
  edit.setTime(-65);
  QSignalSpy spy(&edit, &QLineEdit::textEdited);

  QTest::keyClick(&edit, Qt::Key_Minus);
  QCOMPARE(edit.timeInSeconds(), 65);
  // A positive time keeps the sign column as a blank, so the digits stay in place when the sign
  // flips.
  QVERIFY(edit.displayText().startsWith(" 0:01:05"));
  QCOMPARE(spy.count(), 1);

  QTest::keyClick(&edit, Qt::Key_Plus);
  QCOMPARE(edit.timeInSeconds(), -65);

  // Without negative values the sign keys are swallowed and change nothing.
  TimerEdit positive;
  positive.setTime(65);
  QSignalSpy positiveSpy(&positive, &QLineEdit::textEdited);
  QTest::keyClick(&positive, Qt::Key_Minus);
  QCOMPARE(positive.timeInSeconds(), 65);
  QCOMPARE(positiveSpy.count(), 0);
}

// The polarity is 1 or -1 for a text that parses and 0 for one that doesn't, which tells a failed
// match from a part that is really zero. Minutes of 61 reject the whole text; they are not carried
// into the hours.
void TestTimerEdit::timepart_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("pol");
  QTest::addColumn<int>("hrs");
  QTest::addColumn<int>("mins");
  QTest::addColumn<int>("secs");

  QTest::newRow("negative") << "-1:02:03 [h:mm:ss]" << -1 << 1 << 2 << 3;
  QTest::newRow("plus") << "+1:02:03 [h:mm:ss]" << 1 << 1 << 2 << 3;
  QTest::newRow("blank") << " 2:00:59 [h:mm:ss]" << 1 << 2 << 0 << 59;
  QTest::newRow("no sign") << "0:10:00 [h:mm:ss]" << 1 << 0 << 10 << 0;
  QTest::newRow("no match") << "garbage" << 0 << 0 << 0 << 0;
  QTest::newRow("minutes out of range") << "0:61:00 [h:mm:ss]" << 0 << 0 << 0 << 0;
}

void TestTimerEdit::timepart()
{
  QFETCH(QString, text);
  TimerEdit edit;
  edit.setTimeRange(-3600, 3600);
  QTEST(edit.timepart(text, TimerEdit::TIMEPART_POL), "pol");
  QTEST(edit.timepart(text, TimerEdit::TIMEPART_HRS), "hrs");
  QTEST(edit.timepart(text, TimerEdit::TIMEPART_MINS), "mins");
  QTEST(edit.timepart(text, TimerEdit::TIMEPART_SECS), "secs");
}

// Typing 2 over the hour digit of 0:00:00 gives 2:00:00, or 7200 seconds. That exceeds 5400, so
// the editor falls back to the maximum.
void TestTimerEdit::typingAboveMaximumIsCorrected()
{
  TimerEdit edit;
  edit.setTimeRange(0, 5400);  // 1:30:00
  edit.setTime(0);
  QSignalSpy spy(&edit, &QLineEdit::textEdited);

  // The digit replaces the one at the cursor, so the cursor must stand on the hours.
  edit.setCursorPosition(0);
  QTest::keyClicks(&edit, "2");
  QCOMPARE(edit.timeInSeconds(), 5400);
  QCOMPARE(edit.text(), QString("1:30:00 [h:mm:ss]"));
  // The typed text and the correction are both announced.
  QStringList announced;
  // qAsConst keeps the range loop from detaching the list that the spy is built on.
  for (const QList<QVariant> & args : qAsConst(spy))
    announced << args.at(0).toString();
  QVERIFY(announced.contains(edit.text()));
  QVERIFY(announced.contains("2:00:00 [h:mm:ss]"));
}

// An inverted range is dropped as a whole and leaves the defaults, whereas the single setters keep
// minimum <= maximum by moving the other limit.
void TestTimerEdit::invalidRangeIsIgnored()
{
  TimerEdit edit;
  edit.setTimeRange(10, 5);
  QCOMPARE(edit.minimumTime(), 0);
  QCOMPARE(edit.maximumTime(), 86399);

  edit.setMaximumTime(100);
  QCOMPARE(edit.maximumTime(), 100);
  edit.setMinimumTime(200);  // raises the maximum with it
  QCOMPARE(edit.minimumTime(), 200);
  QCOMPARE(edit.maximumTime(), 200);
}

void TestTimerEdit::keysStep_data()
{
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("expected");

  // Qt Test checks each value against the type of its column, so the key enums are cast to int.
  // The results show the default steps, 1 second for the arrows and 60 for the page keys.
  QTest::newRow("up") << int(Qt::Key_Up) << 1001;
  QTest::newRow("down") << int(Qt::Key_Down) << 999;
  QTest::newRow("page up") << int(Qt::Key_PageUp) << 1060;
  QTest::newRow("page down") << int(Qt::Key_PageDown) << 940;
}

void TestTimerEdit::keysStep()
{
  QFETCH(int, key);
  TimerEdit edit;
  edit.setTime(1000);
  QSignalSpy spy(&edit, &QLineEdit::textEdited);
  QTest::keyClick(&edit, Qt::Key(key));
  QTEST(edit.timeInSeconds(), "expected");
  QCOMPARE(spy.count(), 1);
}

// A step that overshoots is cut at the limit, so 90 + 60 gives 100, and it still counts as one
// change.
void TestTimerEdit::stepStopsAtLimits()
{
  TimerEdit edit;
  edit.setTimeRange(-100, 100);
  edit.setTime(90);
  edit.setPageStep(60);
  QSignalSpy spy(&edit, &QLineEdit::textEdited);

  edit.incrDecr(60);
  QCOMPARE(edit.timeInSeconds(), 100);
  QCOMPARE(spy.count(), 1);

  edit.incrDecr(1);  // at the limit: nothing changes, nothing is announced
  QCOMPARE(edit.timeInSeconds(), 100);
  QCOMPARE(spy.count(), 1);

  edit.incrDecr(-1000);
  QCOMPARE(edit.timeInSeconds(), -100);

  edit.incrDecr(0);
  // The second announcement came from the step down to -100; the step of 0 added none.
  QCOMPARE(spy.count(), 2);
}

// An angle delta of 120 is one wheel notch. A notch moves by the single step, or by the page step
// with Ctrl: 600 + 5 = 605, 605 + 60 = 665, and two notches down give 665 - 10 = 655.
void TestTimerEdit::wheel()
{
  TimerEdit edit;
  edit.setTime(600);
  edit.setSingleStep(5);
  edit.setPageStep(60);

  QWheelEvent up(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                 Qt::NoScrollPhase, false);
  QApplication::sendEvent(&edit, &up);
  QCOMPARE(edit.timeInSeconds(), 605);
  QVERIFY(up.isAccepted());

  QWheelEvent ctrlUp(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                     Qt::NoScrollPhase, false);
  QApplication::sendEvent(&edit, &ctrlUp);
  QCOMPARE(edit.timeInSeconds(), 665);

  QWheelEvent twoDown(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
  QApplication::sendEvent(&edit, &twoDown);
  QCOMPARE(edit.timeInSeconds(), 655);

  QWheelEvent none(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 0), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(&edit, &none);
  // Without vertical movement the event stays unaccepted, which lets Qt offer it to a parent
  // widget.
  QVERIFY(!none.isAccepted());
  QCOMPARE(edit.timeInSeconds(), 655);
}

void TestTimerEdit::setTimeClamps()
{
  TimerEdit edit;
  edit.setTimeRange(-30, 30);
  QSignalSpy spy(&edit, &QLineEdit::textEdited);
  edit.setTime(1000);
  QCOMPARE(edit.timeInSeconds(), 30);
  edit.setTime(-1000);
  QCOMPARE(edit.timeInSeconds(), -30);
  QCOMPARE(spy.count(), 0);  // setTime announces nothing
}

void TestTimerEdit::hiddenSeconds()
{
  TimerEdit edit;
  edit.setShowSeconds(false);
  edit.setTime(3723);
  QCOMPARE(edit.text(), QString("01:02 [hh:mm]"));
  // Hidden seconds are lost, not kept in the background: 3723 reads back as 62 minutes, or 3720
  // seconds.
  QCOMPARE(edit.timeInSeconds(), 3720);
}

// The Q_OBJECT class is declared in a .cpp, so the moc output has to be included here as well.
QTEST_MAIN(TestTimerEdit)
#include "tst_timeredit.moc"
