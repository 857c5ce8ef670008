// The Outputs tab: limit cells in percent and microseconds, extended limits,
// global-variable references and the row clipboard.

#include "channels.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "modeledittestsupport.h"
#include "paneltestsupport.h"
#include "pilotinput.h"
#include "savedmodel.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSpinBox>
#include <QTest>

#include <cmath>
#include <memory>

// Drives the row widgets of a Channels panel and compares the LimitData records behind them, the
// number of modified() signals and, in one test, a saved file. Most tests call useBoard(), which
// replaces the fixture's settings and model, then prepare the outputs and only then build a panel,
// because the panel edits that same model. The global-variable test opens a whole editor on a
// document instead, so that focus and key handling come from Qt. Its documents go into a list that
// cleanup() empties.
class TestChannels : public QObject, public PanelFixture
{
  Q_OBJECT

  private:
    // Guarded pointers: a document that has already been deleted reads as null here, and
    // closeDocuments() skips it.
    QList<QPointer<MdiChild>> documents;

    // QDoubleSpinBox::setValue() does not emit editingFinished(), so the signal is sent by hand
    // and the panel need not be shown or focused. setValue() also clamps to the box's range, so a
    // value outside it would not arrive as given.
    static void enter(QDoubleSpinBox * spin, double value)
    {
      spin->setValue(value);
      emit spin->editingFinished();
    }

  private slots:
    // A ppmMin of 0 marks a board whose rows have no centre box. The rows column is a count, so
    // the last row index is one less.
    void columnsPerBoard_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<int>("rows");
      QTest::addColumn<bool>("names");
      QTest::addColumn<bool>("curves");
      QTest::addColumn<int>("ppmMin");
      QTest::addColumn<int>("minDecimals");
      QTest::addColumn<double>("minStep");
      QTest::newRow("X9D+") << "kelvra-x9d+" << 32 << true << true << 1000 << 1 << 0.1;
      QTest::newRow("9X") << "kelvra-9x" << 16 << false << false << 0 << 0 << 1.0;
      QTest::newRow("9X ppm center") << "kelvra-9x-ppmca" << 16 << false << false << 1375 << 0 << 1.0;
    }

    void columnsPerBoard()
    {
      QFETCH(QString, firmwareId);
      QFETCH(int, rows);
      QFETCH(bool, names);
      QFETCH(bool, curves);
      QFETCH(int, ppmMin);
      QFETCH(int, minDecimals);
      QFETCH(double, minStep);
      useBoard(firmwareId);
      Channels panel(nullptr, *model, *settings, firmware);
      // Row indexes start at 0 while labels start at 1: with 32 rows, index 31 must exist and read
      // CH32, and index 32 must be absent.
      QVERIFY(rowWidget<QWidget>(&panel, "rowLabel", rows - 1));
      QVERIFY(!rowWidget<QWidget>(&panel, "rowLabel", rows));
      QCOMPARE(rowWidget<QLabel>(&panel, "rowLabel", rows - 1)->text(), QString("CH%1").arg(rows));
      QCOMPARE(bool(rowWidget<QLineEdit>(&panel, "name", 0)), names);
      QCOMPARE(bool(rowWidget<QComboBox>(&panel, "curveCB", 0)), curves);
      QSpinBox * center = rowWidget<QSpinBox>(&panel, "centerSB", 0);
      // A missing centre box is turned into 0 to match the data column, which avoids dereferencing
      // null on the plain 9X.
      QCOMPARE(center ? center->minimum() : 0, ppmMin);
      QVERIFY(rowWidget<QCheckBox>(&panel, "symlimitsChk", 0));
      QDoubleSpinBox * min = rowWidget<QDoubleSpinBox>(&panel, "minSB", 0);
      QCOMPARE(min->decimals(), minDecimals);
      QCOMPARE(min->singleStep(), minStep);
      QCOMPARE(min->value(), -100.0);
      // The subtrim keeps one decimal on every board tested, even on the 9X, where the minimum
      // takes whole percents.
      QCOMPARE(rowWidget<QDoubleSpinBox>(&panel, "offsetSB", 0)->decimals(), 1);
    }

    void openingChangesNothing_data()
    {
      addBoardRows();
    }

    // Loads values that the widgets cannot show as they are, since a box that clamps its value
    // while being filled could write the clamped number back to the record.
    void openingChangesNothing()
    {
      QFETCH(QString, firmwareId);
      useBoard(firmwareId);
      model->outputs[0].min = -1200;  // beyond the range without extended limits
      model->outputs[1].max = 10003;  // global variable 3
      model->outputs[2].offset = -10002;
      model->outputs[3].curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, -2);
      model->outputs[4].ppmCenter = 700;  // beyond the spin box
      qstrcpy(model->outputs[5].name, "Flaps");
      // Taken before the panel exists, so the comparison covers its construction as well as
      // update(). The signal spy can only see what happens after construction.
      const QByteArray before = recordBytes(model->outputs);
      Channels panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      panel.update();
      QCOMPARE(recordBytes(model->outputs), before);
      QCOMPARE(spy.count(), 0);
    }

    // Limits are stored in tenths of a percent, so 55.5 becomes 555. In microseconds 100% is 512
    // us: -500 / 512 * 1000 = -976.6, stored as -977.
    void edits_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<QString>("cell");
      QTest::addColumn<double>("shown");
      QTest::addColumn<int>("stored");
      QTest::newRow("percent min") << "kelvra-x9d+" << "minSB" << -80.0 << -800;
      QTest::newRow("percent max tenths") << "kelvra-x9d+" << "maxSB" << 55.5 << 555;
      QTest::newRow("subtrim") << "kelvra-x9d+" << "offsetSB" << -12.3 << -123;
      QTest::newRow("microseconds") << "kelvra-x9d+-ppmus" << "minSB" << -500.0 << -977;
      QTest::newRow("8-bit whole percents") << "kelvra-9x" << "maxSB" << 80.0 << 800;
    }

    void edits()
    {
      QFETCH(QString, firmwareId);
      QFETCH(QString, cell);
      QFETCH(double, shown);
      QFETCH(int, stored);
      useBoard(firmwareId);
      Channels panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      enter(rowWidget<QDoubleSpinBox>(&panel, cell.toLatin1(), 2), shown);
      const LimitData & chn = model->outputs[2];
      QCOMPARE(cell == "minSB" ? chn.min : cell == "maxSB" ? chn.max : chn.offset, stored);
      // One finished edit must report exactly one change, although enter() both sets the value and
      // emits editingFinished().
      QCOMPARE(spy.count(), 1);
    }

    // A cell that held a global variable: once "GV" is unchecked its number box keeps
    // the cell's own range, and what is typed is what the record and the file hold.
    void uncheckedGlobalVariableKeepsCellRange_data()
    {
      // A keystroke that would leave the range is refused. Typing 140 into a box that ends at 100
      // accepts 1 and 4, refuses the 0, and leaves 14.0.
      QTest::addColumn<QString>("cell");
      QTest::addColumn<QString>("typed");
      QTest::addColumn<double>("shown");
      QTest::newRow("max beyond the range") << "maxSB" << "140" << 14.0;
      QTest::newRow("min beyond the range") << "minSB" << "-140" << -14.0;
      QTest::newRow("max within") << "maxSB" << "95" << 95.0;
    }

    void uncheckedGlobalVariableKeepsCellRange()
    {
      QFETCH(QString, cell);
      QFETCH(QString, typed);
      QFETCH(double, shown);
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      documents << document;
      LimitData & output = document->getRadioData().models[0].outputs[0];
      // Both cells are set before the editor opens, so each starts out with its GV box checked and
      // its number box hidden.
      output.min = -10004;
      output.max = 10003;
      ModelEdit * editor = openEditor(document, 0);
      Channels * panel = showTab<Channels>(editor, "Outputs");
      QVERIFY(panel);
      QDoubleSpinBox * box = rowWidget<QDoubleSpinBox>(panel, cell.toLatin1(), 0);
      QList<QCheckBox *> gvs;
      for (QCheckBox * check : panel->findChildren<QCheckBox *>()) {
        if (check->text() == "GV" && check->property("index").toInt() == 0)
          gvs << check;
      }
      // The boxes are picked by position below, so the count is checked first: index 1 is the
      // minimum and index 2 the maximum.
      QCOMPARE(gvs.size(), 3);  // subtrim, min, max
      QCheckBox * gv = gvs[cell == "minSB" ? 1 : 2];
      QVERIFY(gv->isChecked() && box->isHidden());
      QVERIFY(activateWindowOf(editor));
      // Clicks near the left edge, on the check indicator, because the middle of a wide check box
      // can lie outside the part that reacts to the mouse.
      QTest::mouseClick(gv, Qt::LeftButton, Qt::NoModifier, QPoint(4, gv->height() / 2));
      QVERIFY(!gv->isChecked() && !box->isHidden());
      // Each limit stays on its own side of zero: the minimum runs from -100 to 0 and the maximum
      // from 0 to 100.
      QCOMPARE(box->maximum(), cell == "minSB" ? 0.0 : 100.0);
      QCOMPARE(box->minimum(), cell == "minSB" ? -100.0 : 0.0);
      QVERIFY(typeInto(box, typed));
      QCOMPARE(box->value(), shown);
      const int stored = int(std::lround(shown * 10));
      QCOMPARE(cell == "minSB" ? output.min : output.max, stored);
      // Refilling the panel from the record must give the same number, which shows that the box
      // and the record agree.
      panel->update();
      QCOMPARE(box->value(), shown);
      QVERIFY(document->isWindowModified());
      ModelData saved;
      QVERIFY(savedModel(document, saved));
      QCOMPARE(cell == "minSB" ? saved.outputs[0].min : saved.outputs[0].max, stored);
    }

    // Qt Test runs this after every test function and data row, also when a check has failed and
    // returned early. For tests that open no document the list is empty and nothing happens.
    void cleanup()
    {
      closeDocuments(documents);
    }

    // Default limits of -1000 and 1000 tenths of a percent appear as -512.0us and 512.0us, at
    // 0.512 us per stored step.
    void microsecondsShowCleared()
    {
      useBoard("kelvra-x9d+-ppmus");
      Channels panel(nullptr, *model, *settings, firmware);
      QCOMPARE(rowWidget<QDoubleSpinBox>(&panel, "minSB", 0)->text(), QString("-512.0us"));
      QCOMPARE(rowWidget<QDoubleSpinBox>(&panel, "maxSB", 0)->text(), QString("512.0us"));
      QCOMPARE(rowWidget<QDoubleSpinBox>(&panel, "offsetSB", 0)->text(), QString("0.0us"));
    }

    void otherFields()
    {
      useBoard("kelvra-x9d+");
      qstrcpy(model->curves[1].name, "Expo");
      Channels panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QLineEdit * name = rowWidget<QLineEdit>(&panel, "name", 1);
      // The # is refused and the name ends at six characters, so the final n and 7 are dropped
      // too.
      QTest::keyClicks(name, "Ai#l-ron7");
      QCOMPARE(name->text(), QString("Ail-ro"));
      emit name->editingFinished();
      QCOMPARE(QString(model->outputs[1].name), QString("Ail-ro"));
      rowWidget<QComboBox>(&panel, "invCB", 1)->setCurrentIndex(1);
      QVERIFY(model->outputs[1].revert);
      QComboBox * curve = rowWidget<QComboBox>(&panel, "curveCB", 1);
      // The item data is the signed curve number: -2 is the inverted second curve, the one named
      // in curves[1].
      const int inverted = curve->findData(-2);
      QVERIFY(curve->itemText(inverted).startsWith("!") && curve->itemText(inverted).contains("Expo"));
      curve->setCurrentIndex(inverted);
      QCOMPARE(model->outputs[1].curve, CurveReference(CurveReference::CURVE_REFTYPE_CURVE, -2));
      QSpinBox * center = rowWidget<QSpinBox>(&panel, "centerSB", 1);
      center->setValue(1520);
      emit center->editingFinished();
      // The record holds the centre as a distance from 1500, so 1520 is stored as 20.
      QCOMPARE(model->outputs[1].ppmCenter, 20);
      rowWidget<QCheckBox>(&panel, "symlimitsChk", 1)->setChecked(true);
      QVERIFY(model->outputs[1].symetrical);
      // One signal for each of the five edits: name, inversion, curve, centre and symmetry.
      QCOMPARE(spy.count(), 5);
    }

    void extendedLimits()
    {
      useBoard("kelvra-x9d+");
      model->outputs[0].min = -10004;  // a global variable, never a number
      model->outputs[1].max = 10001;
      Channels panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QDoubleSpinBox * min = rowWidget<QDoubleSpinBox>(&panel, "minSB", 2);
      QDoubleSpinBox * max = rowWidget<QDoubleSpinBox>(&panel, "maxSB", 2);

      // The flag must be set before refreshExtendedLimits(), which takes the new ranges from the
      // model. Widening them leaves the stored limits alone, so row 2 still holds -1000.
      model->extendedLimits = true;
      panel.refreshExtendedLimits();
      QCOMPARE(spy.count(), 1);
      QCOMPARE(min->minimum(), -150.0);
      QCOMPARE(max->maximum(), 150.0);
      QCOMPARE(model->outputs[2].min, -1000);
      enter(min, -140.0);
      enter(max, 145.0);
      QCOMPARE(model->outputs[2].min, -1400);
      QCOMPARE(model->outputs[2].max, 1450);
      panel.update();
      QCOMPARE(min->value(), -140.0);

      model->extendedLimits = false;
      panel.refreshExtendedLimits();
      // One signal from the first refresh, two from the edits and one from this refresh, however
      // many limits it cuts back.
      QCOMPARE(spy.count(), 4);
      QCOMPARE(model->outputs[2].min, -1000);
      QCOMPARE(model->outputs[2].max, 1000);
      // References must escape the clamping: cut to the normal range, 10001 would become 1000 and
      // the link to the variable would be lost.
      QCOMPARE(model->outputs[0].min, -10004);
      QCOMPARE(model->outputs[1].max, 10001);
      panel.update();
      QCOMPARE(min->minimum(), -100.0);
      QCOMPARE(min->value(), -100.0);
    }

    void clipboard()
    {
      useBoard("kelvra-x9d+");
      LimitData & row3 = model->outputs[3];
      row3.min = -900;
      row3.max = 800;
      row3.revert = true;
      row3.offset = 15;
      row3.ppmCenter = -40;
      row3.symetrical = true;
      qstrcpy(row3.name, "Gear");
      row3.curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, 3);
      // A copy, because row3 refers to the live record, which the Cut further down resets.
      const LimitData source = row3;
      Channels panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QApplication::clipboard()->clear();
      QMap<QString, bool> enabled = chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 3), "&Copy");
      // The fallback of true makes the check fail if the menu never opened or has no Paste entry.
      QCOMPARE(enabled.value("&Paste", true), false);
      QCOMPARE(spy.count(), 0);
      QCOMPARE(QApplication::clipboard()->mimeData()->data(Channels::mimeType()).size(), 36);
      chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 7), "&Paste");
      QCOMPARE(recordBytes(model->outputs[7]), recordBytes(source));
      QCOMPARE(rowWidget<QLineEdit>(&panel, "name", 7)->text(), QString("Gear"));
      QCOMPARE(spy.count(), 1);

      chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 3), "&Cut");
      LimitData cleared;
      // Cut leaves the row equal to a newly constructed LimitData, whose centre shows as 1500.
      QCOMPARE(recordBytes(model->outputs[3]), recordBytes(cleared));
      QCOMPARE(rowWidget<QSpinBox>(&panel, "centerSB", 3)->value(), 1500);

      // A payload of another size is no channel.
      QMimeData * mime = new QMimeData;
      // One byte short of the 36 that Copy writes. Paste must stay disabled and row 7 must keep
      // what was pasted before.
      mime->setData(Channels::mimeType(), QByteArray(35, '\x7f'));
      QApplication::clipboard()->setMimeData(mime);
      enabled = chooseFromRowMenu(rowWidget<QWidget>(&panel, "rowLabel", 7), "&Paste");
      QCOMPARE(enabled.value("&Paste", true), false);
      QCOMPARE(recordBytes(model->outputs[7]), recordBytes(source));
    }
};

QTEST_MAIN(TestChannels)
#include "tst_channels.moc"
