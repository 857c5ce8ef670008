/*
 * Drives the simulator's fader, switch, knob and trim widgets without a running simulation and
 * checks what they report. Input comes in three ways: through setters and saved states, through
 * the inner QSlider, QDial or QToolButton found with findChild, and as mouse, wheel or help
 * events. Most tests attach a QSignalSpy to valueChange before acting, then compare the reported
 * numbers with the expected ones. Other tests cover the byte form of a widget state, the tool tip
 * texts and how an action sets a widget's index. Tests build their own widgets, so no widget state
 * passes from one to the next.
 */
#include "radiofaderwidget.h"
#include "radioknobwidget.h"
#include "radioswitchwidget.h"
#include "radiotrimwidget.h"
#include "radiouiaction.h"
#include "simulationtestsupport.h"

#include <QDataStream>
#include <QDial>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QHelpEvent>
#include <QToolTip>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(RadioWidget::RadioWidgetType)

namespace {
  // valueChange carries type, index and value in that order, so argument 2 is the value. The list
  // keeps the order of emission, which lets a test compare a whole sequence of reports.
  QList<int> reported(const QSignalSpy & spy)
  {
    QList<int> values;
    for (const QList<QVariant> & call : spy)
      values << call.at(2).toInt();
    return values;
  }

  // Qt counts wheel turns in eighths of a degree, so a delta of 120 is one notch of a common
  // mouse. sendEvent delivers at once, so reports the widget makes while handling the turn are in
  // the spy on return.
  void wheel(QWidget * widget, int delta)
  {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  }
}

class TestRadioWidgets : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      // The spy stores signal arguments as QVariant, so the enum has to be a known metatype before
      // the first spy is made.
      qRegisterMetaType<RadioWidget::RadioWidgetType>("RadioWidget::RadioWidgetType");
      initSimulationResources();
    }

    void stateStreamForm_data()
    {
      QTest::addColumn<int>("type");
      QTest::addColumn<int>("index");
      QTest::addColumn<int>("value");
      QTest::addColumn<int>("flags");
      QTest::addColumn<QByteArray>("bytes");
      // Read against its columns, the expected form is a leading 01, one byte each for type and
      // index, then value and flags as big-endian 16-bit numbers. Here -1 becomes FFFF; in the
      // next row 1024 becomes 0400.
      QTest::newRow("three-position switch") << 1 << 2 << -1 << 0 << QByteArray::fromHex("010102FFFF0000");
      QTest::newRow("fader at top") << 3 << 0 << 1024 << 0 << QByteArray::fromHex("01030004000000");
      QTest::newRow("latched momentary") << 1 << 7 << 1 << 1 << QByteArray::fromHex("01010700010001");
    }

    void stateStreamForm()
    {
      QFETCH(int, type);
      QFETCH(int, index);
      QFETCH(int, value);
      QFETCH(int, flags);
      QFETCH(QByteArray, bytes);
      const RadioWidget::RadioWidgetState state(type, index, value, flags);
      QByteArray data;
      QDataStream out(&data, QIODevice::WriteOnly);
      out << state;
      QCOMPARE(data.toHex(), bytes.toHex());
      RadioWidget::RadioWidgetState back;
      QDataStream in(data);
      in >> back;
      QCOMPARE(int(back.type), type);
      QCOMPARE(int(back.index), index);
      QCOMPARE(int(back.value), value);
      QCOMPARE(int(back.flags), flags);
    }

    void laterStateVersionIsNotRead()
    {
      RadioWidget::RadioWidgetState state(2, 1, 300, 0);
      // The stream opens with 02 where the rows above have 01. Its value bytes 0064 would give
      // 100, so a value still at 300 shows that the state was left as it was.
      QDataStream in(QByteArray::fromHex("02020100640000"));
      in >> state;
      QCOMPARE(int(state.value), 300);
      QCOMPARE(int(state.type), 2);
    }

    void valueReportsOnlyChangesUnlessReset()
    {
      RadioFaderWidget fader("LS", 0);
      fader.setIndex(1);
      QSignalSpy spy(&fader, &RadioWidget::valueChange);
      // The fader already stands at 0, so setting 0 again is no change and must stay silent.
      fader.setValue(0);
      QCOMPARE(spy.count(), 0);
      fader.setValue(300);
      QCOMPARE(reported(spy), QList<int>() << 300);
      // A restored state is reported even when the value is the same, so 300 appears a second
      // time.
      fader.setStateData(RadioWidget::RadioWidgetState(RadioWidget::RADIO_WIDGET_FADER, 1, 300, 0));
      QCOMPARE(reported(spy), QList<int>() << 300 << 300);
      // A state for another index (2 instead of 1), or for another widget type as on the next
      // line, is ignored; the count stays at 2.
      fader.setStateData(RadioWidget::RadioWidgetState(RadioWidget::RADIO_WIDGET_FADER, 2, 100, 0));
      fader.setStateData(RadioWidget::RadioWidgetState(RadioWidget::RADIO_WIDGET_KNOB, 1, 100, 0));
      QCOMPARE(spy.count(), 2);
      // Beyond the slider's range only the slider's end is reported.
      fader.setValueQual(RadioWidget::RADIO_WIDGET_FADER, 1, 2000);
      QCOMPARE(reported(spy).last(), 1024);
    }

    void twoPositionSwitchNeverSendsMinusOne_data()
    {
      QTest::addColumn<int>("config");
      QTest::newRow("two positions") << int(Board::SWITCH_CONFIG_2POS);
      QTest::newRow("momentary") << int(Board::SWITCH_CONFIG_2POS_TOGGLE);
    }

    void twoPositionSwitchNeverSendsMinusOne()
    {
      QFETCH(int, config);
      RadioSwitchWidget sw(Board::SwitchType(config), "SA", -1);
      sw.setIndex(0);
      QSignalSpy spy(&sw, &RadioWidget::valueChange);
      // The two getters differ on purpose here: getState gives the value as it is reported, with
      // -1 turned into 0, while getValue still gives -1.
      QCOMPARE(sw.getState().value, 0);
      QCOMPARE(sw.getValue(), -1);
      sw.setStateData(RadioWidget::RadioWidgetState(RadioWidget::RADIO_WIDGET_SWITCH, 0, -1, 0));
      QCOMPARE(reported(spy), QList<int>() << 0);
      sw.findChild<QSlider *>()->setValue(1);
      QCOMPARE(reported(spy).last(), 1);
      QCOMPARE(sw.getValue(), 1);
    }

    void threePositionSwitchKeepsMinusOne()
    {
      RadioSwitchWidget sw(Board::SWITCH_CONFIG_3POS, "SA", -1);
      sw.setIndex(0);
      QSignalSpy spy(&sw, &RadioWidget::valueChange);
      QSlider * slider = sw.findChild<QSlider *>();
      // With three positions 0 is the middle one, so -1 must survive as a position of its own and
      // 0 and 1 are reported unchanged.
      QCOMPARE(slider->value(), -1);
      slider->setValue(0);
      slider->setValue(1);
      QCOMPARE(reported(spy), QList<int>() << 0 << 1);
    }

    void momentarySwitchReturnsAndLatches()
    {
      RadioSwitchWidget sw(Board::SWITCH_CONFIG_2POS_TOGGLE, "SH", -1);
      sw.setIndex(7);
      QSignalSpy spy(&sw, &RadioWidget::valueChange);
      sw.findChild<QSlider *>()->setValue(1);
      QCOMPARE(reported(spy), QList<int>() << 1);
      // The switch springs back by itself once events are processed, so the second report is
      // awaited for up to 1500 ms instead of being compared at once.
      QTRY_COMPARE_WITH_TIMEOUT(reported(spy), QList<int>() << 1 << 0, 1500);
      QToolButton * lock = sw.findChild<QToolButton *>();
      QVERIFY(lock);
      // Locking a switch that has already sprung back pushes it to 1 again and sets flag 1. The
      // wait that follows gives a spring-back time to show; the last report must still be 1.
      // Unlocking reports 0 immediately.
      lock->setChecked(true);
      QCOMPARE(reported(spy).last(), 1);
      QCOMPARE(sw.getState().flags, quint16(1));
      QTest::qWait(600);
      QCOMPARE(reported(spy).last(), 1);
      lock->setChecked(false);
      QCOMPARE(reported(spy).last(), 0);
      // A restored state with flag 1 must also check the lock button, or the switch would show as
      // unlatched while its state says otherwise.
      sw.setStateData(RadioWidget::RadioWidgetState(RadioWidget::RADIO_WIDGET_SWITCH, 7, 1, 1));
      QVERIFY(lock->isChecked());
    }

    void multiPositionKnobSteps()
    {
      RadioKnobWidget knob(Board::POT_CONFIG_MULTIPOS, "S1", 0);
      knob.setIndex(0);
      QSignalSpy spy(&knob, &RadioWidget::valueChange);
      QDial * dial = knob.findChild<QDial *>();
      wheel(dial, 120);
      QCOMPARE(reported(spy), QList<int>() << 409);
      // Positions lie 409 apart. One notch has given 409, and six more would reach 2863, but the
      // knob stops at 2045, which is 5 x 409.
      for (int i = 0; i < 6; ++i)
        wheel(dial, 120);
      QCOMPARE(reported(spy).last(), 2045);
      QCOMPARE(dial->value(), 2045);
      spy.clear();
      wheel(dial, 60);
      QCOMPARE(spy.count(), 0);
      // A dial moved between two positions reports only the position it settles on.
      dial->setValue(1000);
      QCOMPARE(reported(spy), QList<int>() << 818);
      QCOMPARE(dial->value(), 818);
      spy.clear();
      knob.setValueQual(RadioWidget::RADIO_WIDGET_KNOB, 0, 5000);
      QCOMPARE(reported(spy), QList<int>() << 2045);
    }

    void continuousKnobClampsAndResets()
    {
      RadioKnobWidget knob(Board::POT_CONFIG_DETENT, "S1", 0);
      knob.setIndex(1);
      QSignalSpy spy(&knob, &RadioWidget::valueChange);
      knob.setValueQual(RadioWidget::RADIO_WIDGET_KNOB, 1, -3000);
      QCOMPARE(reported(spy), QList<int>() << -1024);
      QDial * dial = knob.findChild<QDial *>();
      QTest::mouseDClick(dial, Qt::RightButton);
      QCOMPARE(reported(spy).last(), 0);
    }

    void trimButtonsAndOutsideValues()
    {
      RadioTrimWidget trim(Qt::Vertical);
      trim.setIndices(1, 2, 3);
      QSignalSpy spy(&trim, &RadioWidget::valueChange);
      const QList<QToolButton *> buttons = trim.findChildren<QToolButton *>();
      QCOMPARE(buttons.size(), 2);
      // The order in which findChildren returns the buttons is not relied on; the arrow type tells
      // which one is up.
      QToolButton * up = buttons.at(0)->arrowType() == Qt::UpArrow ? buttons.at(0) : buttons.at(1);
      QTest::mousePress(up, Qt::LeftButton);
      QTest::mouseRelease(up, Qt::LeftButton);
      // Press and release each send one report under the third index, 1024 and then -1024. The
      // button does not move the trim itself, so getValue stays at 0.
      QCOMPARE(spy.count(), 2);
      QCOMPARE(spy.at(0), QVariantList() << QVariant::fromValue(RadioWidget::RADIO_WIDGET_TRIM) << 3 << 1024);
      QCOMPARE(spy.at(1).at(2).toInt(), -1024);
      QCOMPARE(trim.getValue(), 0);
      spy.clear();
      // The range still ends at 125 here, so 200 is cut to 125. Once the range is widened to 500
      // through index 6, 400 passes whole. Index 0 is not accepted, so the last report stays 400.
      trim.setTrimValue(1, 200);
      QCOMPARE(reported(spy), QList<int>() << 125);
      trim.setTrimRangeQual(6, -500, 500);
      trim.setTrimValue(6, 400);
      QCOMPARE(reported(spy).last(), 400);
      trim.setTrimValue(0, 10);
      QCOMPARE(reported(spy).last(), 400);
    }

    void toolTips_data()
    {
      QTest::addColumn<int>("kind");
      QTest::addColumn<QString>("text");
      QTest::newRow("fader at 300") << int(RadioWidget::RADIO_WIDGET_FADER)
                                    << "<p>Value (input): <b>300</b></p>Right-double-click to reset to center.";
      QTest::newRow("multi-position knob") << int(RadioWidget::RADIO_WIDGET_KNOB) << "<p>Value (input): <b>0</b></p>";
    }

    void toolTips()
    {
      QFETCH(int, kind);
      QFETCH(QString, text);
      std::unique_ptr<RadioWidget> control;
      QWidget * inner = nullptr;
      if (kind == RadioWidget::RADIO_WIDGET_FADER) {
        control.reset(new RadioFaderWidget("LS", 0));
        control->setValue(300);
        inner = control->findChild<QSlider *>();
      }
      else {
        control.reset(new RadioKnobWidget(Board::POT_CONFIG_MULTIPOS, "S1", 0));
        inner = control->findChild<QDial *>();
      }
      control->show();
      // The help event goes to the inner slider or dial, the widget under a real pointer, so this
      // also checks that the outer control answers for its child.
      QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), inner->mapToGlobal(QPoint(2, 2)));
      QVERIFY(QApplication::sendEvent(inner, &help));
      QCOMPARE(QToolTip::text(), text);
      QToolTip::hideText();
    }

    void actionBindsTheIndex()
    {
      RadioWidget widget;
      widget.setIndex(4);
      // An action with index -1 carries no index to bind, so the widget keeps its 4; an index such
      // as 9 replaces it.
      RadioUiAction * none = new RadioUiAction(-1, Qt::Key_A);
      widget.setAction(none);
      QCOMPARE(widget.getIndex(), 4);
      // QPointer turns null when its object is deleted. That shows that setting another action
      // deletes the previous one, so a caller must not keep using an action it has replaced.
      QPointer<RadioUiAction> first(new RadioUiAction(9, Qt::Key_B));
      widget.setAction(first);
      QCOMPARE(widget.getIndex(), 9);
      widget.setAction(new RadioUiAction(2, Qt::Key_C));
      QVERIFY(first.isNull());
      widget.setAction(nullptr);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// slots to be found and linked.
QTEST_MAIN(TestRadioWidgets)
#include "tst_radiowidgets.moc"
