/*
 * Runs the joystick class against a fake SDL whose axes, buttons, hats and trackballs the tests
 * set directly. Most tests change a control, poll by hand and count the recorded signals, so the
 * number of polls between two checks is part of what is tested. The fake devices are shared global
 * state, which init() rebuilds before each test.
 */
#include "fakesdl.h"
#include "joystick.h"

#include <QSignalSpy>
#include <QtTest>

class TestJoystick : public QObject
{
    Q_OBJECT

  private:
    // One poll of a joystick opened on a fresh fake device with one of each control.
    struct Rig
    {
      // Has to stay ahead of the spies: members are built in this order and each spy connects to
      // the stick.
      Joystick stick;
      QSignalSpy axes;
      QSignalSpy buttons;
      QSignalSpy hats;
      QSignalSpy balls;
      Rig(bool autoRepeat, int delay) :
        stick(nullptr, 1000, autoRepeat, delay),
        axes(&stick, &Joystick::axisValueChanged),
        buttons(&stick, &Joystick::buttonValueChanged),
        hats(&stick, &Joystick::hatValueChanged),
        balls(&stick, &Joystick::trackballValueChanged)
      {
        // Opened once the spies are connected, so that they miss no signal.
        stick.open(0);
      }
      // Takes a reading at once instead of waiting for the joystick's own timer, which keeps the
      // signal counts exact.
      void poll() { stick.processEvents(); }
    };

  private slots:
    void init()
    {
      FakeSdl::reset();
      FakeSdl::addDevice("Stick One", 2, 1, 1, 1);
      FakeSdl::addDevice("Stick Two", 8);
    }

    void listsTheDevicesAndOpensOne()
    {
      Joystick stick(nullptr, 25, true, 250);
      QCOMPARE(stick.joystickNames, QStringList() << "Stick One" << "Stick Two");
      QVERIFY(!stick.isOpen());
      QCOMPARE(stick.getAxisValue(0), 0);
      QVERIFY(stick.open(1));
      QCOMPARE(stick.numAxes, 8);
      QVERIFY(FakeSdl::device(1).open);
      QVERIFY(stick.joystickTimer.isActive());
      // No poll follows this change, so getAxisValue() has to fetch the value from the device
      // itself.
      FakeSdl::device(1).axes[3] = -32768;
      QCOMPARE(stick.getAxisValue(3), -32768);
      stick.close();
      QVERIFY(!FakeSdl::device(1).open);
      QCOMPARE(stick.numAxes, 0);
      QVERIFY(!stick.joystickTimer.isActive());
    }

    void openingAMissingDeviceFails()
    {
      Joystick stick(nullptr, 25, true, 250);
      QVERIFY(!stick.open(5));
      QVERIFY(!stick.isOpen());
    }

    void withoutSdlThereAreNoNames()
    {
      // Also discards the two devices that init() added.
      FakeSdl::reset(false);
      Joystick stick(nullptr, 25, true, 250);
      QVERIFY(stick.joystickNames.isEmpty());
      QVERIFY(!stick.open(0));
    }

    void deadZoneAndChanges()
    {
      Rig rig(false, 0);
      rig.stick.deadzones[0] = 20;
      FakeSdl::device(0).axes[0] = 5;
      // 5 lies inside the dead zone of 20, and each of the two polls reports the axis as 0, even
      // with auto-repeat off. Outside the zone, the unchanged 25 is reported just once.
      rig.poll();
      rig.poll();
      QCOMPARE(rig.axes.count(), 2);
      QCOMPARE(rig.axes.at(1), QVariantList() << 0 << 0);
      rig.axes.clear();
      FakeSdl::device(0).axes[0] = 25;
      rig.poll();
      rig.poll();
      QCOMPARE(rig.axes.count(), 1);
      QCOMPARE(rig.axes.at(0), QVariantList() << 0 << 25);
    }

    void sensitivityHidesSmallSteps()
    {
      Rig rig(false, 0);
      rig.stick.sensitivities[1] = 100;
      FakeSdl::device(0).axes[1] = 50;
      rig.poll();
      // The step to 50 is below the sensitivity of 100 and stays silent. 160 is far enough from
      // both 50 and 0, so the test does not settle which of them the step is measured from.
      FakeSdl::device(0).axes[1] = 160;
      rig.poll();
      QCOMPARE(rig.axes.count(), 1);
      QCOMPARE(rig.axes.at(0), QVariantList() << 1 << 160);
    }

    void heldControlsRepeatAfterTheDelay()
    {
      Rig rig(true, 60);
      FakeSdl::device(0).buttons[0] = 1;
      FakeSdl::device(0).axes[0] = 1000;
      rig.poll();
      rig.poll();
      QCOMPARE(rig.buttons.count(), 1);
      QCOMPARE(rig.axes.count(), 1);
      // 80 ms is past the delay of 60. From then on every poll repeats a held control, so two
      // polls raise the counts from 1 to 3; the release is reported once.
      QTest::qWait(80);
      rig.poll();
      rig.poll();
      QCOMPARE(rig.buttons.count(), 3);
      QCOMPARE(rig.axes.count(), 3);
      FakeSdl::device(0).buttons[0] = 0;
      rig.poll();
      rig.poll();
      QCOMPARE(rig.buttons.count(), 4);
      QCOMPARE(rig.buttons.last(), QVariantList() << 0 << false);
    }

    void hatsAndTrackballs()
    {
      Rig rig(true, 0);
      FakeSdl::device(0).hats[0] = 3;
      rig.poll();
      QCOMPARE(rig.hats.last(), QVariantList() << 0 << 3);
      FakeSdl::device(0).hats[0] = 0;
      rig.poll();
      // A centred hat does not repeat, even with auto-repeat on and no delay, so the count stays
      // at 2.
      rig.poll();
      QCOMPARE(rig.hats.count(), 2);
      QCOMPARE(rig.hats.last(), QVariantList() << 0 << 0);
      rig.poll();
      QCOMPARE(rig.balls.count(), 0);
      FakeSdl::device(0).balls[0] = qMakePair(3, -2);
      rig.poll();
      QCOMPARE(rig.balls.count(), 1);
      QCOMPARE(rig.balls.at(0), QVariantList() << 0 << 3 << -2);
    }
};

// Timers and signals need only a core application, so this test runs without a display.
QTEST_GUILESS_MAIN(TestJoystick)
#include "tst_joystick.moc"
