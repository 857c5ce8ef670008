/*
 * Drives the joystick calibration dialog through its own widgets, found by object name, with a
 * fake joystick beneath it and the global settings object g behind it. Fake readings reach the
 * sliders through the dialog's polling, so checks on them wait, while button clicks act at once.
 * The settings in g outlast a dialog: init() resets them before each test, and the tests read them
 * after Ok or Cancel to see what was stored.
 */
#include "appdata.h"
#include "fakesdl.h"
#include "joystickdialog.h"
#include "toolstestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

struct DialogRig
{
  joystickDialog dialog;
  explicit DialogRig(int stick = 0) : dialog(nullptr, stick) {}
  QPushButton* button(const char* name) { return dialog.findChild<QPushButton*>(name); }
  // Widget names count from 1 and axes from 0, so axis 7 is jsmapCB_8. Renaming a widget in the
  // dialog makes findChild() return null here.
  QComboBox* source(int axis) { return dialog.findChild<QComboBox*>(QString("jsmapCB_%1").arg(axis + 1)); }
  QSlider* slider(int axis) { return dialog.findChild<QSlider*>(QString("Ch_%1").arg(axis + 1)); }
  QString howto() { return dialog.findChild<QLabel*>("howtoLabel")->text(); }
  // click() does nothing on a disabled button, so surplus steps are ignored without an error.
  void next(int times = 1)
  {
    for (int i = 0; i < times; ++i)
      button("nextButton")->click();
  }
  // Lets the dialog's joystick poll the fake device.
  static void poll() { QTest::qWait(15); }
};

// Answers the "save anyway?" question and records it.
struct Answer
{
  QStringList asked;
  explicit Answer(QMessageBox::StandardButton reply)
  {
    // The handler holds a pointer to this object, so it must be removed before the object goes,
    // which the destructor does.
    ShellPrompts::setMessageHandler([this, reply](QWidget*, const ShellPrompts::Message& m) {
      asked << m.title + ": " + m.text;
      return reply;
    });
  }
  ~Answer() { ShellPrompts::setMessageHandler(ShellPrompts::MessageHandler()); }
};

}  // namespace

class TestJoystickDialog : public QObject
{
    Q_OBJECT

  private slots:
    void init()
    {
      FakeSdl::reset();
      for (int i = 0; i < 8; ++i)
        g.joystick[i].remove();
      // The accessors of g store a value when given one and return it when called without.
      g.jsSupport(false);
      g.jsCtrl(0);
    }

    void noJoystick()
    {
      DialogRig rig(-1);
      auto* list = rig.dialog.findChild<QComboBox*>("joystickCB");
      QCOMPARE(list->count(), 1);
      QCOMPARE(list->itemText(0), QString("No joysticks found"));
      QVERIFY(!list->isEnabled());
      QVERIFY(!rig.dialog.findChild<QWidget*>("calibrationWidget")->isEnabled());
      QVERIFY(!rig.button("nextButton")->isEnabled());
      QVERIFY(!rig.button("backButton")->isEnabled());
      // Enable stays usable without a joystick, so that support can still be turned off.
      QVERIFY(rig.dialog.findChild<QCheckBox*>("joystickChkB")->isEnabled());
      QVERIFY(!rig.dialog.findChild<QCheckBox*>("joystickChkB")->isChecked());
    }

    void sourceItems()
    {
      FakeSdl::addDevice("Pad", 2);
      DialogRig rig;
      QComboBox* combo = rig.source(0);
      // "Not Assigned" and twelve sources, listed in full although the pad has two axes. The data
      // is the source number, one less than the position: -1 for entry 0, 11 for entry 12.
      QCOMPARE(combo->count(), 13);
      QCOMPARE(combo->itemText(0), QString("Not Assigned"));
      QCOMPARE(combo->itemData(0).toInt(), -1);
      QCOMPARE(combo->itemText(1), QString("Left Horizontal Stick"));
      QCOMPARE(combo->itemText(4), QString("Right Horizontal Stick"));
      QCOMPARE(combo->itemText(12), QString("Knob/Slider 8"));
      QCOMPARE(combo->itemData(12).toInt(), 11);
      // Ticked because a joystick is present, although init() stored support as off.
      QVERIFY(rig.dialog.findChild<QCheckBox*>("joystickChkB")->isChecked());
    }

    // Start, move, centre, map, save: the ranges widen, the centre is measured at step 3.
    void calibrateAndSave()
    {
      FakeSdl::addDevice("Pad", 3);
      DialogRig rig;
      QCOMPARE(rig.howto(), QString("Press the Start button to start the stick range calibration procedure.\n"
                                    "You may change the channel assignments or inversion at any time."));
      rig.next();
      QCOMPARE(rig.button("nextButton")->text(), QString("Next"));
      FakeSdl::device(0).axes[0] = 1000;
      rig.poll();
      // The range starts inverted, at 32767 and -32767, so the first reading sets both ends to
      // 1000. The next one, -2000, moves only the minimum.
      QTRY_COMPARE(rig.slider(0)->minimum(), 1000);
      QTRY_COMPARE(rig.slider(0)->maximum(), 1000);
      FakeSdl::device(0).axes[0] = -2000;
      rig.poll();
      QTRY_COMPARE(rig.slider(0)->minimum(), -2000);
      FakeSdl::device(0).axes[0] = 5;
      FakeSdl::device(0).axes[1] = 10;
      rig.poll();
      // The move of axis 1 to 10 leaves its slider and its range at 0. The centre stored below is
      // 10 all the same, so it is read separately from the values that feed the range.
      QCOMPARE(rig.slider(1)->value(), 0);
      rig.next(2);
      QVERIFY(rig.howto().startsWith("Map joystick channels"));
      rig.next(2);
      QVERIFY(!rig.button("nextButton")->isEnabled());
      // findData() looks up the source number, not the list position, so channel 0 gets source 2.
      rig.source(0)->setCurrentIndex(rig.source(0)->findData(2));
      rig.source(1)->setCurrentIndex(rig.source(1)->findData(5));
      rig.source(7)->setCurrentIndex(rig.source(7)->findData(0));
      rig.dialog.findChild<QCheckBox*>("ChInv_2")->setChecked(true);
      Answer answer(QMessageBox::Ok);
      rig.button("okButton")->click();
      QVERIFY(answer.asked.isEmpty());
      QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
      QVERIFY(g.jsSupport());
      QCOMPARE(g.jsCtrl(), 0);
      // Record 0 holds two unrelated things: the source chosen for channel 0, here 2, and the
      // range measured on joystick axis 0. The range does not follow the mapping.
      QCOMPARE(g.joystick[0].stick_axe(), 2);
      QCOMPARE(g.joystick[0].stick_min(), -2000);
      QCOMPARE(g.joystick[0].stick_max(), 1000);
      QCOMPARE(g.joystick[0].stick_med(), 5);
      QCOMPARE(g.joystick[1].stick_min(), 0);
      QCOMPARE(g.joystick[1].stick_max(), 0);
      QCOMPARE(g.joystick[1].stick_med(), 10);
      QCOMPARE(g.joystick[1].stick_inv(), 1);
      // An axis the joystick lacks keeps the start values of its record.
      QCOMPARE(g.joystick[7].stick_min(), 32767);
      QCOMPARE(g.joystick[7].stick_max(), -32767);
      QCOMPARE(g.joystick[7].stick_med(), 0);
      // Channel 2 was never assigned, so it is stored as -1.
      QCOMPARE(g.joystick[2].stick_axe(), -1);

      // Opened again, the ranges only widen.
      FakeSdl::device(0).axes[0] = 0;
      DialogRig again;
      // The axis now reads 0, which lies inside the stored range and so leaves the minimum alone.
      QCOMPARE(again.slider(0)->minimum(), -2000);
      QCOMPARE(again.source(0)->currentData().toInt(), 2);
      QVERIFY(again.dialog.findChild<QCheckBox*>("ChInv_2")->isChecked());
    }

    // OK before the calibration is complete asks first; Cancel there stores nothing and goes on measuring.
    void unfinishedCalibration()
    {
      FakeSdl::addDevice("Pad", 2);
      g.jsSupport(false);
      // Differs from the stick in use, 0, so that a store in spite of Cancel would show.
      g.jsCtrl(3);
      DialogRig rig;
      rig.next(2);
      rig.source(0)->setCurrentIndex(1);
      {
        Answer answer(QMessageBox::Cancel);
        rig.button("okButton")->click();
        QCOMPARE(answer.asked, QStringList("Warning: Calibration not complete, save anyway?"));
      }
      QCOMPARE(rig.dialog.result(), 0);
      QVERIFY(!g.jsSupport());
      QCOMPARE(g.jsCtrl(), 3);
      QVERIFY(!g.joystick[0].existsOnDisk());
      FakeSdl::device(0).axes[0] = 3000;
      rig.poll();
      // The slider still follows the stick, so the refused Ok has not stopped the polling.
      QTRY_COMPARE(rig.slider(0)->value(), 3000);

      Answer answer(QMessageBox::Ok);
      rig.button("okButton")->click();
      QCOMPARE(answer.asked.size(), 1);
      QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
      QVERIFY(g.jsSupport());
      QCOMPARE(g.joystick[0].stick_max(), 3000);
    }

    void okWithoutStartDoesNotAsk()
    {
      FakeSdl::addDevice("Pad", 2);
      DialogRig rig;
      // The reply is Cancel so that an unexpected question would also keep the dialog from being
      // accepted.
      Answer answer(QMessageBox::Cancel);
      rig.button("okButton")->click();
      QVERIFY(answer.asked.isEmpty());
      QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
    }

    void enableTogglesAtStepFour()
    {
      FakeSdl::addDevice("Pad", 2);
      DialogRig rig;
      rig.next(4);
      auto* enable = rig.dialog.findChild<QCheckBox*>("joystickChkB");
      enable->setChecked(false);
      QVERIFY(!rig.button("nextButton")->isEnabled());
      enable->setChecked(true);
      // Ticking Enable again does not bring Next back at this step; going back and forward does.
      QVERIFY(!rig.button("nextButton")->isEnabled());
      QVERIFY(rig.button("backButton")->isEnabled());
      rig.button("backButton")->click();
      rig.next();
      QVERIFY(rig.button("nextButton")->isEnabled());
    }

    // A stored source that no list entry matches is kept as stored, with its range.
    void unknownStoredSourceIsKept()
    {
      FakeSdl::addDevice("Pad", 2);
      g.joystick[1].stick_axe(42);
      g.joystick[1].stick_min(-100);
      g.joystick[1].stick_med(3);
      g.joystick[1].stick_max(100);
      DialogRig rig;
      // No entry carries 42, so the list shows no selection. Its current data is then an empty
      // QVariant, which converts to 0, and storing that would silently map the channel to source
      // 0.
      QCOMPARE(rig.source(1)->currentIndex(), -1);
      QTest::mouseClick(rig.button("okButton"), Qt::LeftButton);
      QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
      QCOMPARE(g.joystick[1].stick_axe(), 42);
      QCOMPARE(g.joystick[1].stick_min(), -100);
      QCOMPARE(g.joystick[1].stick_med(), 3);
      QCOMPARE(g.joystick[1].stick_max(), 100);
    }

    void withoutJoystick_data()
    {
      QTest::addColumn<bool>("storedSupport");
      QTest::addColumn<bool>("support");
      // The row names give the state after the click. Support ends up off in both rows: ticking
      // Enable without a joystick is not stored, unticking it is.
      QTest::newRow("Enable ticked") << false << false;
      QTest::newRow("Enable unticked") << true << false;
    }

    // With no joystick attached, Ok stores nothing that names a joystick; turning support off is stored.
    void withoutJoystick()
    {
      QFETCH(bool, storedSupport);
      QFETCH(bool, support);
      g.jsSupport(storedSupport);
      g.jsCtrl(2);
      g.joystick[0].stick_axe(1);
      DialogRig rig(-1);
      auto* enable = rig.dialog.findChild<QCheckBox*>("joystickChkB");
      rig.dialog.show();
      QCOMPARE(enable->isChecked(), storedSupport);
      // Aims at the tick box near the left edge, as the middle of a wide check box may lie beyond
      // its active area. The dialog is shown first so that the height is the laid-out one.
      QTest::mouseClick(enable, Qt::LeftButton, Qt::NoModifier, QPoint(5, enable->height() / 2));
      QCOMPARE(enable->isChecked(), !storedSupport);
      QTest::mouseClick(rig.button("okButton"), Qt::LeftButton);
      QCOMPARE(rig.dialog.result(), int(QDialog::Accepted));
      QCOMPARE(g.jsSupport(), support);
      QCOMPARE(g.jsCtrl(), 2);
      QCOMPARE(g.joystick[0].stick_axe(), 1);
    }

    // The instructions stay dark on their yellow ground, also while the calibration area is disabled.
    void hintIsReadable()
    {
      DialogRig rig(-1);
      rig.dialog.show();
      auto* label = rig.dialog.findChild<QLabel*>("howtoLabel");
      QVERIFY(!label->isEnabled());
      const QImage image = label->grab().toImage();
      // Starts at white, so a label without any text fails the check below.
      int darkest = 255;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 2; x < image.width() - 2; ++x)
          if (y > 1 && y < image.height() - 2)
            darkest = qMin(darkest, qGray(image.pixel(x, y)));
      QVERIFY2(darkest < 80, qPrintable(QString::number(darkest)));
    }

    void cancelStoresNothing()
    {
      FakeSdl::addDevice("Pad", 2);
      DialogRig rig;
      rig.next();
      rig.source(0)->setCurrentIndex(1);
      rig.button("cancelButton")->click();
      QCOMPARE(rig.dialog.result(), int(QDialog::Rejected));
      QVERIFY(!g.jsSupport());
      QVERIFY(!g.joystick[0].existsOnDisk());
      // The dialog object still exists here, so Cancel itself has to release the device.
      QVERIFY(!FakeSdl::device(0).open);
    }
};

// The dialog and its widgets need a full QApplication, which this macro creates before it runs the
// tests.
QTEST_MAIN(TestJoystickDialog)
#include "tst_joystickdialog.moc"
