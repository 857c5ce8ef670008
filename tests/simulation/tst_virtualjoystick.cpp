/*
 * Tests VirtualJoystickWidget by itself: the values it reports through valueChange, its return to
 * the centre, the hold and fix constraints, the trims and its layout. A StickRig shows one stick
 * and records its signal in a spy; the tests move the stick by code and compare the last report of
 * an axis with the position asked for. Left sticks report axes 0 (horizontal) and 1 (vertical),
 * right sticks 2 (vertical) and 3 (horizontal). Downward is positive for positions but negative
 * for reported values.
 */
#include "simulationtestsupport.h"
#include "virtualjoystickwidget.h"

#include <QGraphicsView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(RadioWidget::RadioWidgetType)

namespace {
  // The spy is declared after the stick because it connects to it while being constructed.
  struct StickRig
  {
    VirtualJoystickWidget stick;
    QSignalSpy spy;
    StickRig(QChar side, bool trims = true) :
      stick(nullptr, side, trims, true, true, QSize(125, 125)),
      spy(&stick, &VirtualJoystickWidget::valueChange)
    {
      stick.resize(260, 220);
      stick.show();
      if (!QTest::qWaitForWindowExposed(&stick))
        qWarning() << "stick window not exposed";
      QTest::qWait(20);
      // Reports caused by sizing and showing the widget are dropped here, so a later count of 0
      // means that the test's own calls reported nothing.
      spy.clear();
    }

    // The last report of one stick axis, or a marker when there was none.
    int last(int index) const
    {
      // Searches from the newest report back. The widget type is compared as well as the index, so
      // a report of another kind with the same number is passed over. The marker 99999 lies far
      // outside the stick range of -1024 to 1024.
      for (int i = spy.size() - 1; i >= 0; --i)
        if (spy.at(i).at(0).value<RadioWidget::RadioWidgetType>() == RadioWidget::RADIO_WIDGET_STICK &&
            spy.at(i).at(1).toInt() == index)
          return spy.at(i).at(2).toInt();
      return 99999;
    }
  };
}

class TestVirtualJoystick : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      // The enum travels as a signal argument, and the spy can store it only when the type is
      // registered under the name the signal uses.
      qRegisterMetaType<RadioWidget::RadioWidgetType>("RadioWidget::RadioWidgetType");
      initSimulationResources();
    }

    void edgesReportTheScale_data()
    {
      QTest::addColumn<int>("scale");
      QTest::newRow("radio") << 1024;
      QTest::newRow("trainer") << 512;
    }

    void edgesReportTheScale()
    {
      QFETCH(int, scale);
      StickRig rig('L');
      rig.stick.setStickScale(scale);
      // Both axes are held so that no step back to the centre follows the edge value.
      rig.stick.setStickConstraint(VirtualJoystickWidget::HOLD_X | VirtualJoystickWidget::HOLD_Y, true);
      rig.stick.setStickX(1.0);
      QCOMPARE(rig.last(0), scale);
      rig.stick.setStickX(-1.0);
      QCOMPARE(rig.last(0), -scale);
      rig.stick.setStickY(-1.0);
      QCOMPARE(rig.last(1), scale);
      rig.stick.setStickY(1.0);
      QCOMPARE(rig.last(1), -scale);
    }

    void horizontalStepsOfOneHundredth()
    {
      StickRig rig('R');
      rig.stick.setStickConstraint(VirtualJoystickWidget::HOLD_X, true);
      rig.stick.setStickX(0.5);
      QCOMPARE(rig.last(3), 512);
      rig.stick.setStickX(0.104);
      // The position is brought to hundredths before scaling: 0.104 becomes 0.10, and 0.10 * 1024
      // = 102.4 gives 102. Scaled directly it would be 106.
      QCOMPARE(rig.last(3), 102);
    }

    void returnsToCentreUnlessHeld()
    {
      StickRig rig('L');
      rig.stick.setStickX(1.0);
      rig.stick.setStickY(-1.0);
      // Both axes were let go at an edge; each has to be back at exactly 0.0 within 600 ms.
      QTRY_COMPARE_WITH_TIMEOUT(rig.stick.getStickX(), 0.0, 600);
      QTRY_COMPARE_WITH_TIMEOUT(rig.stick.getStickY(), 0.0, 600);
      QCOMPARE(rig.last(0), 0);
      int reports = 0;
      for (const auto & call : rig.spy)
        reports += call.at(1).toInt() == 0;
      QVERIFY(reports >= 5);

      rig.stick.setStickConstraint(VirtualJoystickWidget::HOLD_Y, true);
      rig.stick.setStickY(1.0);
      rig.stick.setStickX(1.0);
      QTRY_COMPARE_WITH_TIMEOUT(rig.stick.getStickX(), 0.0, 600);
      QCOMPARE(rig.stick.getStickY(), 1.0);
      // Taking the hold away is enough to send the waiting axis home; no further move is needed.
      rig.stick.setStickConstraint(VirtualJoystickWidget::HOLD_Y, false);
      QTRY_COMPARE_WITH_TIMEOUT(rig.stick.getStickY(), 0.0, 600);
    }

    void fixedAxisDoesNotMove()
    {
      StickRig rig('L');
      // Y is held so that it still shows the move when it is read, while X has to stay where it
      // was.
      rig.stick.setStickConstraint(VirtualJoystickWidget::FIX_X | VirtualJoystickWidget::HOLD_Y, true);
      const double x = rig.stick.getStickX();
      rig.stick.setStickPos(QPointF(40, 40));
      QCOMPARE(rig.stick.getStickX(), x);
      QVERIFY(rig.stick.getStickY() > 0.3);
    }

    void axisValuesFromOutside()
    {
      StickRig left('L');
      left.stick.setStickConstraint(VirtualJoystickWidget::HOLD_Y, true);
      left.stick.setStickAxisValue(1, 512);
      // 512 is half of the default scale of 1024, and the report has the opposite sign. A
      // difference of 1 is allowed for rounding.
      QVERIFY(qAbs(left.last(1) + 512) <= 1);
      StickRig right('R');
      right.stick.setStickAxisValue(1, 512);
      // Axis 1 belongs to the left stick, so the right one ignores it and reports nothing.
      QCOMPARE(right.spy.count(), 0);
    }

    // The throttle side holds its vertical axis: left in mode 1, right in mode 0. The other two
    // rows are sticks without the throttle.
    void throttleDefaultsPerStickMode_data()
    {
      QTest::addColumn<QChar>("side");
      QTest::addColumn<uint>("mode");
      QTest::addColumn<bool>("held");
      QTest::newRow("mode 1 left") << QChar('L') << 1u << true;
      QTest::newRow("mode 1 right") << QChar('R') << 1u << false;
      QTest::newRow("mode 0 right") << QChar('R') << 0u << true;
      QTest::newRow("mode 2 left") << QChar('L') << 2u << false;
    }

    void throttleDefaultsPerStickMode()
    {
      QFETCH(QChar, side);
      QFETCH(uint, mode);
      QFETCH(bool, held);
      StickRig rig(side);
      rig.stick.loadDefaultsForMode(mode);
      QCOMPARE(rig.stick.isConstraintChecked(VirtualJoystickWidget::HOLD_Y), held);
      const int yIndex = side == 'L' ? 1 : 2;
      if (held) {
        // A held throttle starts at the bottom, which is position 1.0 and value -1024.
        QCOMPARE(rig.last(yIndex), -1024);
        QCOMPARE(rig.stick.getStickY(), 1.0);
      }
      else {
        QCOMPARE(rig.spy.count(), 0);
      }
    }

    // A right stick accepts trims 2 and 3. A value for trim 1, which is not its own, is dropped
    // and reads as 0, and so does any trim set on a stick built without trims.
    void trimsOfTheStick()
    {
      StickRig rig('R');
      rig.stick.setTrimRange(6, -500, 500);
      rig.stick.setTrimValue(2, 300);
      QCOMPARE(rig.stick.getTrimValue(2), 300);
      QCOMPARE(rig.stick.getTrimValue(3), 0);
      rig.stick.setTrimValue(1, 50);
      QCOMPARE(rig.stick.getTrimValue(1), 0);
      StickRig bare('L', false);
      bare.stick.setTrimValue(0, 40);
      QCOMPARE(bare.stick.getTrimValue(0), 0);
    }

    void resizingKeepsTheAreaSquare()
    {
      StickRig rig('L');
      rig.stick.setStickConstraint(VirtualJoystickWidget::HOLD_X | VirtualJoystickWidget::HOLD_Y, true);
      rig.stick.setStickX(0.5);
      rig.stick.resize(600, 240);
      QTest::qWait(20);
      QGraphicsView * view = rig.stick.findChild<QGraphicsView *>();
      // The widget is now far wider than high, yet the sides of the view may differ by no more
      // than a tenth of its height.
      QVERIFY2(qAbs(view->width() - view->height()) <= view->height() / 10,
               qPrintable(QString("%1 x %2").arg(view->width()).arg(view->height())));
      // The stick is placed anew in the resized area, so its relative position may shift slightly,
      // but by less than 0.02.
      QVERIFY(qAbs(rig.stick.getStickX() - 0.5) < 0.02);
    }
};

QTEST_MAIN(TestVirtualJoystick)
#include "tst_virtualjoystick.moc"
