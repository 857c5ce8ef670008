/*
 * Checks that the two on-screen sticks of a TrainerSimulator panel reach the simulator as trainer
 * inputs between -512 and 512. All tests but the last build a TrainerRig, move a stick by code and
 * read what the RecordingSimulator noted; the last one reads the trace of a StandinRun instead.
 * Values are expected only with the panel shown and the simulator running, so show() and start()
 * come before the stick move wherever one is wanted.
 */
#include "toolstestsupport.h"
#include "trainersimulator.h"
#include "virtualjoystickwidget.h"

#include <QtTest>

namespace {

// The simulator is declared before the panel, which is built with its address; members are
// destroyed in reverse order, so the panel goes first.
struct TrainerRig
{
  RecordingSimulator sim;
  TrainerSimulator panel {nullptr, &sim};
  // Filters the recorded pairs by input number and keeps their order of arrival, so last() on the
  // result is the newest value.
  QList<int> inputs(unsigned index) const
  {
    QList<int> values;
    for (const auto& input : sim.trainerInputs)
      if (input.first == index)
        values << input.second;
    return values;
  }
};

}  // namespace

class TestTrainerSimulator : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initSimulationResources(); }

    // The left stick feeds inputs 0 (horizontal) and 1 (vertical), the right one 2 (vertical) and
    // 3 (horizontal). Vertical positions change sign: -1.0 is the top and gives 512.
    void sticksAreTrainerInputs_data()
    {
      QTest::addColumn<int>("stick");
      QTest::addColumn<bool>("horizontal");
      QTest::addColumn<double>("position");
      QTest::addColumn<int>("input");
      QTest::addColumn<int>("value");
      QTest::newRow("left to its right edge") << 0 << true << 1.0 << 0 << 512;
      QTest::newRow("left to its top") << 0 << false << -1.0 << 1 << 512;
      QTest::newRow("right to its top") << 1 << false << -1.0 << 2 << 512;
      QTest::newRow("right to its bottom") << 1 << false << 1.0 << 2 << -512;
      QTest::newRow("right to its left edge") << 1 << true << -1.0 << 3 << -512;
    }

    void sticksAreTrainerInputs()
    {
      QFETCH(int, stick);
      QFETCH(bool, horizontal);
      QFETCH(double, position);
      QFETCH(int, input);
      QFETCH(int, value);
      TrainerRig rig;
      const QList<VirtualJoystickWidget*> sticks = rig.panel.findChildren<VirtualJoystickWidget*>();
      QCOMPARE(sticks.size(), 2);
      rig.panel.show();
      rig.sim.start();
      VirtualJoystickWidget* target = sticks[stick];
      // An axis that is not held runs back to the centre by itself and would send further values
      // after the expected one.
      target->setStickConstraint(horizontal ? VirtualJoystickWidget::HOLD_X : VirtualJoystickWidget::HOLD_Y, true);
      if (horizontal)
        target->setStickX(position);
      else
        target->setStickY(position);
      // Must come before last(), which may not be called on an empty list.
      QVERIFY(!rig.inputs(unsigned(input)).isEmpty());
      QCOMPARE(rig.inputs(unsigned(input)).last(), value);
      // Each stick value is followed by a trainer time-out of 500 ms.
      QCOMPARE(rig.sim.trainerTimeouts.size(), rig.sim.trainerInputs.size());
      QVERIFY(rig.sim.trainerTimeouts.count(500) == rig.sim.trainerTimeouts.size());
    }

    void releasedStickReturnsInSteps()
    {
      TrainerRig rig;
      rig.panel.show();
      rig.sim.start();
      VirtualJoystickWidget* left = rig.panel.findChildren<VirtualJoystickWidget*>().at(0);
      left->setStickX(1.0);
      // Drops the value sent by the move to the edge, so that only the way back is counted.
      rig.sim.trainerInputs.clear();
      left->centerStick();
      QTRY_VERIFY(!rig.inputs(0).isEmpty() && rig.inputs(0).last() == 0);
      // A jump straight to 0 would leave a single value; two or more show that there were steps
      // between.
      QVERIFY(rig.inputs(0).size() >= 2);
    }

    void nothingSentWhenHiddenOrStopped()
    {
      TrainerRig rig;
      VirtualJoystickWidget* left = rig.panel.findChildren<VirtualJoystickWidget*>().at(0);
      left->setStickConstraint(VirtualJoystickWidget::HOLD_X, true);
      rig.sim.start();
      left->setStickX(0.5);
      QVERIFY(rig.sim.trainerInputs.isEmpty());

      TrainerRig notRunning;
      notRunning.panel.show();
      VirtualJoystickWidget* stick = notRunning.panel.findChildren<VirtualJoystickWidget*>().at(0);
      stick->setStickConstraint(VirtualJoystickWidget::HOLD_X, true);
      stick->setStickX(0.5);
      QVERIFY(notRunning.sim.trainerInputs.isEmpty());
    }

    void heartbeat()
    {
      TrainerRig rig;
      rig.panel.show();
      // Time-outs are due at 500 and 1000 ms and the next at 1500, so 1050 ms must yield exactly
      // two, even before the simulator is started.
      QTest::qWait(1050);
      QCOMPARE(rig.sim.trainerTimeouts, QList<int>({500, 500}));

      // Stopped and started again with the panel open: silent until hidden and shown.
      rig.sim.start();
      rig.sim.stop();
      rig.sim.start();
      rig.sim.trainerTimeouts.clear();
      VirtualJoystickWidget* left = rig.panel.findChildren<VirtualJoystickWidget*>().at(0);
      left->setStickConstraint(VirtualJoystickWidget::HOLD_X, true);
      left->setStickX(0.5);
      // Longer than one period of 500 ms, so a heartbeat that still ran would be noticed.
      QTest::qWait(520);
      QVERIFY(rig.sim.trainerTimeouts.isEmpty());
      QVERIFY(rig.sim.trainerInputs.isEmpty());
      rig.panel.hide();
      rig.panel.show();
      left->setStickX(0.3);
      // Only the 0.3 move arrives; the 0.5 set while the panel was silent is not sent later.
      QCOMPARE(rig.inputs(0).size(), 1);
      QCOMPARE(rig.sim.trainerTimeouts, QList<int>({500}));
    }

    // The stand-in's trace of the same: TRAINER lines and time-outs.
    void standinTrace()
    {
      StandinRun run;
      TrainerSimulator panel(nullptr, run.simulator);
      panel.show();
      run.start();
      VirtualJoystickWidget* right = panel.findChildren<VirtualJoystickWidget*>().at(1);
      right->setStickConstraint(VirtualJoystickWidget::HOLD_Y, true);
      right->setStickY(-1.0);
      QTRY_VERIFY(run.lines("TRAINER 2 512").size() == 1);
      QVERIFY(run.lines("TRAINERTIMEOUT 500").size() >= 1);
    }
};

QTEST_MAIN(TestTrainerSimulator)
#include "tst_trainersimulator.moc"
