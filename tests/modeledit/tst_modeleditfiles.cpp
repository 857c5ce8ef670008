// The model editor on saved radio files: visiting every tab changes nothing and
// saves the same bytes; one edit in each tab survives save and reload, and nothing
// else moves.

#include "channels.h"
#include "curves.h"
#include "customfunctions.h"
#include "heli.h"
#include "logicalswitches.h"
#include "modeledittestsupport.h"
#include "telemetry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

  // A file that cannot be opened gives an empty array, the same as an empty file, so comparing two
  // results proves something only after both saves have been checked.
  QByteArray fileBytes(const QString & path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Takes the raw bytes of the object, padding included, so equality is stricter than comparing
  // field by field. An array argument keeps its type through the reference, so sizeof covers the
  // whole array and not one element.
  template <class Record>
  QByteArray bytesOf(const Record & record)
  {
    return QByteArray(reinterpret_cast<const char *>(&record), int(sizeof(Record)));
  }

  // The records of the tabs of this editor half, as one byte string per item kind.
  QMap<QString, QByteArray> tabRecords(const ModelData & model)
  {
    // Only the kinds listed here are compared in oneEditPerTabSurvives(); a record of another tab
    // needs its own entry before a stray change in it can fail the test.
    return {{"outputs", bytesOf(model.outputs)},
            {"logical switches", bytesOf(model.logicalSwitches)},
            {"special functions", bytesOf(model.specialFunctions)},
            {"curves", bytesOf(model.curves)},
            {"swash", bytesOf(model.swashRing)},
            {"rssi", bytesOf(model.rssiAlarms)},
            {"sensors", bytesOf(model.sensors)},
            {"name", bytesOf(model.name)}};
  }

  // Fills entries next to the ones edited later: outputs 1 and 2 are set here while the test edits
  // output 3, and curve point 1 is set while point 3 is edited. An edit that lands on the wrong
  // row or overwrites its neighbour therefore shows up in the comparison.
  void fillModel(ModelData & model)
  {
    model.outputs[1].min = -900;
    model.outputs[2].revert = true;
    model.logicalSwitches[0].func = LSW_FUNC_A_GT_X;
    model.logicalSwitches[0].val1 = RawSource(SRC_ANALOG, 2).toValue();
    model.logicalSwitches[0].val2 = 20;
    model.specialFunctions[0].trigger = RawSwitch(SW_PHYSICAL, 2);
    model.specialFunctions[0].function = FN_INSTANT_TRIM;
    model.curves[0].points[1].y = 30;
    model.swashRing.type = SWASH_TYPE_120;
    model.swashRing.value = 20;
  }

}  // namespace

class TestModelEditFiles : public QObject
{
  Q_OBJECT

  private:
    // A QPointer turns null when its document is deleted elsewhere, so cleanup() cannot delete one
    // twice.
    QList<QPointer<MdiChild>> documents;

    // The document is registered before the load is tried, so cleanup() also deletes one whose
    // file failed to load. Null reports that failure.
    MdiChild * loaded(const QString & firmwareId, const QString & path)
    {
      MdiChild * child = makeDocument(firmwareId, {});
      documents << child;
      if (!child->loadFile(path, false))
        return nullptr;
      // Starts from a cleared flag, so a later isWindowModified() tells only what the editor did.
      child->setWindowModified(false);
      return child;
    }

    // A document with two models saved to a file of the board's kind.
    QString savedRadio(const QString & firmwareId, const QTemporaryDir & dir)
    {
      MdiChild * child = makeDocument(firmwareId, {"ALPHA", "BRAVO"});
      documents << child;
      fillModel(child->getRadioData().models[0]);
      const bool archive = isArmBoard(getCurrentBoard());
      const QString path = dir.filePath(archive ? "radio.kvr" : "radio.bin");
      return child->saveFile(path, false) ? path : QString();
    }

  private slots:
    // Qt Test runs this after each test row, also when a failed check has left the test function
    // early, so the tests need no deletes of their own.
    void cleanup()
    {
      for (QPointer<MdiChild> & child : documents) {
        if (child) {
          child->setWindowModified(false);
          delete child.data();
        }
      }
      documents.clear();
    }

    void visitingEveryTabSavesTheSameBytes_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::newRow("X9D+") << "kelvra-x9d+";
      QTest::newRow("9X") << "kelvra-9x";
      QTest::newRow("9X telemetry") << "kelvra-9x-frsky-heli";
    }

    void visitingEveryTabSavesTheSameBytes()
    {
      QFETCH(QString, firmwareId);
      QTemporaryDir dir;
      const QString path = savedRadio(firmwareId, dir);
      QVERIFY(!path.isEmpty());
      MdiChild * child = loaded(firmwareId, path);
      QVERIFY(child);
      ModelEdit * editor = openEditor(child, 0);
      QVERIFY(editor);
      // The spy sees signals only from here on. A write made while the editor opened is caught by
      // the isWindowModified() check instead, since loaded() cleared that flag.
      QSignalSpy spy(editor, &ModelEdit::modified);
      for (int i = 0; i < tabsOf(editor)->count(); ++i)
        tabsOf(editor)->setCurrentIndex(i);
      // Going back to the first tab makes sure that the last tab is left as well as entered.
      tabsOf(editor)->setCurrentIndex(0);
      QCoreApplication::processEvents();
      QCOMPARE(spy.count(), 0);
      QVERIFY(!child->isWindowModified());
      // Reuses the extension of the first file, so both saves have the same format: "radio.bin"
      // gives "again.bin".
      const QString again = dir.filePath("again" + path.mid(path.lastIndexOf('.')));
      QVERIFY(child->saveFile(again, false));
      QCOMPARE(fileBytes(again), fileBytes(path));
    }

    void oneEditPerTabSurvives_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::newRow("X9D+") << "kelvra-x9d+";
      QTest::newRow("9X") << "kelvra-9x-frsky-heli";
    }

    void oneEditPerTabSurvives()
    {
      QFETCH(QString, firmwareId);
      QTemporaryDir dir;
      const QString path = savedRadio(firmwareId, dir);
      MdiChild * child = loaded(firmwareId, path);
      QVERIFY(child);
      // These are copies, not references: the editor changes the document's models in place, and
      // the expected result is built from the state before that.
      const ModelData before = child->getRadioData().models[0];
      const ModelData otherBefore = child->getRadioData().models[1];
      ModelEdit * editor = openEditor(child, 0);
      QVERIFY(editor);

      Channels * outputs = showTab<Channels>(editor, "Outputs");
      QVERIFY(outputs);
      QComboBox * direction = rowWidget(outputs, "invCB", 3);
      direction->setCurrentIndex(1);

      LogicalSwitchesPanel * switches = showTab<LogicalSwitchesPanel>(editor, "Logical Switches");
      QVERIFY(switches);
      QComboBox * function = rowWidget(switches, "function", 1);
      // Looks the entry up by its stored value, so the test does not depend on the order of the
      // list.
      function->setCurrentIndex(function->findData(int(LSW_FUNC_OR)));

      CustomFunctionsPanel * functions = showTab<CustomFunctionsPanel>(editor, "Special Functions");
      QVERIFY(functions);
      rowWidget<QCheckBox>(functions, "enableCheck", 0)->setChecked(true);

      Curves * curves = showTab<Curves>(editor, "Curves");
      QVERIFY(curves);
      rowWidget<QSpinBox>(curves, "ySpinBox", 3)->setValue(-40);

      HeliPanel * heli = showTab<HeliPanel>(editor, "Heli");
      QVERIFY(heli);
      QSpinBox * ring = heli->findChild<QSpinBox *>("swashRingVal");
      ring->setValue(60);
      // setValue() does not emit editingFinished(), which Qt sends on Enter or loss of focus, so
      // the test emits it to complete the edit.
      emit ring->editingFinished();

      TelemetryPanel * telemetry = showTab<TelemetryPanel>(editor, "Telemetry");
      QVERIFY(telemetry);
      QSpinBox * critical = telemetry->findChild<QSpinBox *>("rssiAlarmCriticalSB");
      critical->setValue(33);
      emit critical->editingFinished();

      QVERIFY(child->isWindowModified());
      const QString edited = dir.filePath("edited" + path.mid(path.lastIndexOf('.')));
      QVERIFY(child->saveFile(edited, false));
      MdiChild * reloaded = loaded(firmwareId, edited);
      QVERIFY(reloaded);
      const ModelData & after = reloaded->getRadioData().models[0];

      // Starts from the old model and applies just the six edits made above, so a difference
      // anywhere else in the compared records fails the test.
      ModelData expected = before;
      expected.outputs[3].revert = true;
      expected.logicalSwitches[1].func = LSW_FUNC_OR;
      expected.specialFunctions[0].enabled = 1;
      expected.curves[0].points[3].y = -40;
      expected.swashRing.value = 60;
      expected.rssiAlarms.criticalThreshold = 33;
      QCOMPARE(tabRecords(after), tabRecords(expected));
      QCOMPARE(bytesOf(reloaded->getRadioData().models[1].outputs), bytesOf(otherBefore.outputs));
    }

    // The Setup tab's extended limits widen and narrow the Outputs tab's limit cells.
    void extendedLimitsReachOutputs()
    {
      // Limits are stored in tenths of a percent: -130.0 becomes -1300. The box clamps to its
      // range, so the value can be entered only after the limits are widened; narrowing them again
      // pulls the stored -1300 back to -1000.
      MdiChild * child = makeDocument("kelvra-x9d+", {"ALPHA"});
      documents << child;
      ModelEdit * editor = openEditor(child, 0);
      QVERIFY(editor);
      Channels * outputs = showTab<Channels>(editor, "Outputs");
      QDoubleSpinBox * min = rowWidget<QDoubleSpinBox>(outputs, "minSB", 0);
      QCOMPARE(min->minimum(), -100.0);
      QCheckBox * extended = editor->findChild<QCheckBox *>("extendedLimits");
      QVERIFY(extended);
      extended->setChecked(true);
      QCOMPARE(min->minimum(), -150.0);
      enter(min, -130.0);
      QCOMPARE(child->getRadioData().models[0].outputs[0].min, -1300);
      extended->setChecked(false);
      QCOMPARE(child->getRadioData().models[0].outputs[0].min, -1000);
      QVERIFY(child->isWindowModified());
    }

  private:
    static void enter(QDoubleSpinBox * box, double value)
    {
      box->setValue(value);
      emit box->editingFinished();
    }

    // The same object name repeats in every row, so the row is told by the dynamic property
    // "index". The isValid() check matters because a missing property converts to 0 and would pass
    // for row 0. Gives null when no widget matches.
    template <class W = QComboBox>
    static W * rowWidget(QObject * panel, const char * name, int row)
    {
      for (W * widget : panel->findChildren<W *>(QLatin1String(name))) {
        const QVariant index = widget->property("index");
        if (index.isValid() && index.toInt() == row)
          return widget;
      }
      return nullptr;
    }
};

QTEST_MAIN(TestModelEditFiles)
#include "tst_modeleditfiles.moc"
