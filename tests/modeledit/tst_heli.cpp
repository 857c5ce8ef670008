// The Heli tab: each edit writes its own field, with inputs and with invert boxes.

#include "generalsettings.h"
#include "heli.h"
#include "modeldata.h"
#include "paneltestsupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTest>

#include <memory>

// Builds a HeliPanel over a model whose swash ring record is filled with awkward values, some of
// them outside what the widgets can show, and checks that the record changes in the edited field
// alone. useBoard has to run first in a test, because the panel is made from the model, settings
// and firmware that the fixture holds. The tests then edit widgets found by object name and
// compare the record with an expected copy or with single weights. One board shows sources and
// weights, the other hides them and shows invert boxes.
class TestHeli : public QObject, public PanelFixture
{
  Q_OBJECT

  private:
    void useBoard(const QString & id)
    {
      PanelFixture::useBoard(id);
      SwashRingData & swash = model->swashRing;
      swash.type = SWASH_TYPE_120X;
      swash.value = 150;  // beyond the box
      swash.elevatorWeight = -37;
      swash.aileronWeight = 250;
      swash.collectiveWeight = 60;
      swash.collectiveSource = RawSource(SRC_ANALOG, 2);
      swash.aileronSource = RawSource(SRC_TELEMETRY, 77);  // not in the list
      swash.elevatorSource = RawSource(SRC_ANALOG, 1);
    }

    // A value set by code does not make Qt emit editingFinished, which belongs to Return or loss
    // of focus, so the signal is sent by hand to commit the number as a user would.
    static void enter(QSpinBox * box, int value)
    {
      box->setValue(value);
      emit box->editingFinished();
    }

  private slots:
    void openingChangesNothing_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::newRow("X9D+") << "kelvra-x9d+";
      QTest::newRow("9X heli") << "kelvra-9x-heli";
    }

    void openingChangesNothing()
    {
      QFETCH(QString, firmwareId);
      useBoard(firmwareId);
      const QByteArray before = recordBytes(model->swashRing);
      HeliPanel panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      panel.update();
      // Objects released with deleteLater go away only when their event is handled, so this forces
      // it and the second update runs after those deletions.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      panel.update();
      QCOMPARE(recordBytes(model->swashRing), before);
      QCOMPARE(spy.count(), 0);
    }

    void withInputs()
    {
      useBoard("kelvra-x9d+");
      HeliPanel panel(nullptr, *model, *settings, firmware);
      panel.update();
      QVERIFY(panel.findChild<QCheckBox *>("swashElevatorInvert")->isHidden());
      QComboBox * aileron = panel.findChild<QComboBox *>("swashAileronSource");
      // Telemetry 77 has no entry to select, so the box stands at no index.
      QCOMPARE(aileron->currentIndex(), -1);
      QCOMPARE(panel.findChild<QSpinBox *>("swashElevatorWeight")->value(), -37);
      QSignalSpy spy(&panel, &GenericPanel::modified);

      SwashRingData expected = model->swashRing;
      enter(panel.findChild<QSpinBox *>("swashCollectiveWeight"), -80);
      expected.collectiveWeight = -80;
      QCOMPARE(recordBytes(model->swashRing), recordBytes(expected));
      QComboBox * collective = panel.findChild<QComboBox *>("swashCollectiveSource");
      collective->setCurrentIndex(collective->findData(RawSource(SRC_ANALOG, 0).toValue()));
      expected.collectiveSource = RawSource(SRC_ANALOG, 0);
      QCOMPARE(recordBytes(model->swashRing), recordBytes(expected));
      // The enum value doubles as the row index, so this relies on the list keeping the enum's
      // order.
      panel.findChild<QComboBox *>("swashType")->setCurrentIndex(SWASH_TYPE_90);
      expected.type = SWASH_TYPE_90;
      enter(panel.findChild<QSpinBox *>("swashRingVal"), 40);
      expected.value = 40;
      // The source not in the list and the weight beyond the box stay as stored.
      QCOMPARE(recordBytes(model->swashRing), recordBytes(expected));
      // Weight, source, type and ring value make four edits, with one signal for each.
      QCOMPARE(spy.count(), 4);
    }

    void withoutInputs()
    {
      useBoard("kelvra-9x-heli");
      HeliPanel panel(nullptr, *model, *settings, firmware);
      panel.update();
      QVERIFY(panel.findChild<QComboBox *>("swashElevatorSource")->isHidden());
      QVERIFY(panel.findChild<QSpinBox *>("swashCollectiveWeight")->isHidden());
      QCheckBox * elevator = panel.findChild<QCheckBox *>("swashElevatorInvert");
      // The box shows the sign of the weight: -37 is checked, 250 is not.
      QVERIFY(elevator->isChecked());
      QVERIFY(!panel.findChild<QCheckBox *>("swashAileronInvert")->isChecked());
      // Checking turns 60 into -100, not -60: the box writes a full weight, and the two weights it
      // does not own stay.
      panel.findChild<QCheckBox *>("swashCollectiveInvert")->setChecked(true);
      QCOMPARE(model->swashRing.collectiveWeight, -100);
      QCOMPARE(model->swashRing.elevatorWeight, -37);
      QCOMPARE(model->swashRing.aileronWeight, 250);
      elevator->setChecked(false);
      QCOMPARE(model->swashRing.elevatorWeight, 100);
    }
};

QTEST_MAIN(TestHeli)
#include "tst_heli.moc"
