// The Telemetry tab and its sensor rows, analog inputs and screens: what each shows,
// what an edit stores, and that showing stores nothing.

#include "autocombobox.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "modeledittestsupport.h"
#include "paneltestsupport.h"
#include "pilotinput.h"
#include "savedmodel.h"
#include "storedvaluemark.h"
#include "telemetry.h"
#include "telemetryanalog.h"
#include "telemetrycustomscreen.h"
#include "telemetrysensor.h"
#include "timeredit.h"
#include "translations.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QScopeGuard>
#include <QTabWidget>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

  // Drives the telemetry panels through their widgets, found by object name, and compares what the
  // boxes show with what the model record holds. Two setups recur: a panel built directly on the
  // fixture's model after useBoard, and a whole document opened in its editor where the window's
  // modified flag and the saved file matter too. Records are filled before the panel is built,
  // because the panel takes its first values from them; a record changed later needs update() or a
  // new panel. Functions ending in _data supply the rows that the test of the same name reads with
  // QFETCH. Tests that expect no change compare record bytes or count modified signals around the
  // opening, refreshing or leaving of a box.
  const char * const SENSOR_WIDGETS[] = {"id", "instance", "formula", "cellsSensor", "cellsIndex", "gpsSensor",
                                         "altSensor", "ampsSensor", "source1", "source2", "source3", "source4",
                                         "unit", "prec", "ratio", "ratioLabel", "bladesLabel", "offset", "autoOffset",
                                         "filter", "persistent"};

  // Joins the names of the row's widgets that are not hidden, with single spaces and in the order
  // of SENSOR_WIDGETS. Expected strings must follow that same order. A widget the row does not
  // have is left out just like a hidden one.
  QString shownWidgets(QWidget * row)
  {
    QStringList shown;
    for (const char * name : SENSOR_WIDGETS) {
      QWidget * widget = row->findChild<QWidget *>(name);
      // isHidden() tells whether the widget itself was hidden, whatever its parents do.
      // isVisible() would be false for every widget here when the row is built but not shown, as
      // in sensorRows.
      if (widget && !widget->isHidden())
        shown << name;
    }
    return shown.join(' ');
  }

  void nameSensor(SensorData & sensor, const char * label)
  {
    // qstrncpy ends the label with a zero byte even when the text fills the field, so a name that
    // is too long is cut and never runs into the next member.
    qstrncpy(sensor.label, label, sizeof(sensor.label));
  }

  // Imitates a finished entry by the pilot: setValue alone emits valueChanged but not
  // editingFinished, so a panel that stores on editingFinished would miss it. Use it for boxes
  // that store when left; boxes that store on each change need setValue alone.
  template <class Box>
  void enter(Box * box, double value)
  {
    // setValue first rounds to the box's decimals and clamps to its range, so the panel sees the
    // clamped number. A test that wants to pass a value beyond the range must widen the range
    // first, as analogOffsetAndAlarms does.
    box->setValue(value);
    emit box->editingFinished();
  }

  // A copy of four telemetry parts of a model, joined into one byte array, so a single comparison
  // catches a write to any of them, even one that sends no signal. The bytes are taken at
  // construction: create it after the record is set up and before the panel exists.
  struct TelemetryRecords {
    QByteArray bytes;
    explicit TelemetryRecords(const ModelData & model)
    {
      bytes = recordBytes(model.telemetry) + recordBytes(model.sensors) + recordBytes(model.rssiAlarms) +
              recordBytes(model.telemetryProtocol);
    }
  };

}  // namespace

// QTest runs each private slot as a test, once per data row, and calls cleanup() after each run.
// Tests on a bare panel call useBoard before they touch model, settings or firmware. Tests on a
// document take their record from getRadioData() instead and hand the document to openTelemetry,
// which registers it for closing.
class TestTelemetry : public QObject, public PanelFixture
{
  Q_OBJECT

  QList<QPointer<MdiChild>> documents;

  // The Telemetry tab of the first model of a new document.
  TelemetryPanel * openTelemetry(MdiChild * document)
  {
    // Registered before the editor opens, so that cleanup() closes the document even if opening
    // fails. A missing editor gives nullptr, which callers check with QVERIFY before going on.
    documents << document;
    ModelEdit * editor = openEditor(document, 0);
    return editor ? showTab<TelemetryPanel>(editor, "Telemetry") : nullptr;
  }

  // The row of the sensor with that index.
  static TelemetrySensorPanel * sensorRow(TelemetryPanel * panel, int index)
  {
    // Matches the row's "index" property and not its place among the children, so the result does
    // not depend on creation order. A row without that property would read as 0 and match the
    // first sensor. No match gives nullptr.
    for (TelemetrySensorPanel * row : panel->findChildren<TelemetrySensorPanel *>()) {
      if (row->property("index").toInt() == index)
        return row;
    }
    return nullptr;
  }

  private slots:
    void cleanup()
    {
      // Runs after a failed check as well, so a document left open by one test cannot reach the
      // next. The list stays empty for tests that build their panels on the stack.
      closeDocuments(documents);
    }

    void openingChangesNothing_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::newRow("X9D+") << "kelvra-x9d+";
      QTest::newRow("9X") << "kelvra-9x-frsky";
    }

    void openingChangesNothing()
    {
      QFETCH(QString, firmwareId);
      useBoard(firmwareId);
      model->modules[0].protocol = PROTO_PPM;  // the protocol would be forced to S.PORT
      model->telemetryProtocol = TELEMETRY_PROTOCOL_FRSKY_D;
      model->telemetry.usrProto = 0;  // a fixed protocol would force the sensor hub
      model->telemetry.varioSource = 31;
      model->telemetry.varioMin = 40;
      model->rssiAlarms.lowThreshold = 99;
      SensorData & consumption = model->sensors[0];
      nameSensor(consumption, "Cons");
      consumption.type = SensorData::SENSOR_TYPE_CALCULATED;
      consumption.formula = SensorData::SENSOR_FORMULA_CONSUMPTION;
      // Choosing the consumption formula in the row stores mAh, as sensorEdits shows. Opening the
      // panel must not apply that default, so volts has to survive.
      consumption.unit = SensorData::SENSOR_UNIT_VOLTS;
      SensorData & custom = model->sensors[1];
      nameSensor(custom, "Alt");
      custom.instance = 300;
      custom.offset = 40000;
      // The ratio box ends at 3000.0, stored as 30000, so 65000 lies beyond it. A panel that wrote
      // back its clamped value would change the record.
      custom.ratio = 65000;
      custom.precision = 1;
      SensorData & rpm = model->sensors[2];
      nameSensor(rpm, "RPM");
      rpm.unit = SensorData::SENSOR_UNIT_RPM;
      // Switching a sensor to RPM turns zero ratio and offset into 1 and 1, see
      // unitChangeStoresWhatTheBoxesShow. A sensor already stored as RPM must keep its zeros when
      // it is merely opened.
      rpm.ratio = 0;
      rpm.offset = 0;
      FrSkyScreenData & bars = model->telemetry.screens[1];
      bars.type = TELEMETRY_SCREEN_BARS;
      bars.body.bars[0].source = RawSource(SRC_TELEMETRY, 3);
      bars.body.bars[0].barMin = 0;
      bars.body.bars[0].barMax = 0;  // beyond the end of the range on 8-bit boards
      model->telemetry.screens[0].type = TELEMETRY_SCREEN_NONE;
      // 127 with multiplier 2 means 127 x 0.4 = 50.8 V. Encoding 50.8 afresh would pick multiplier
      // 1 and ratio 254, the same voltage in other bytes, so a needless write shows up in the
      // comparison.
      model->telemetry.channels[0].ratio = 127;
      model->telemetry.channels[0].multiplier = 2;
      model->telemetry.channels[1].type = 3;
      model->telemetry.channels[1].alarms[0].level = ALARM_LEVEL_RED;
      // Taken before the panel is built, because the constructor is one of the steps that must not
      // write.
      const TelemetryRecords before(*model);

      TelemetryPanel panel(nullptr, *model, *settings, firmware);
      // The spy can only count signals sent after construction. A write made during construction
      // is caught by the byte comparison instead.
      QSignalSpy spy(&panel, &GenericPanel::modified);
      panel.update();
      // No event loop runs here, so objects given to deleteLater() would linger. Sending the
      // deferred deletes by hand lets the second update() run with them really gone, as it would
      // in the program.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      panel.update();
      QCOMPARE(TelemetryRecords(*model).bytes, before.bytes);
      QCOMPARE(spy.count(), 0);
    }

    void layoutPerBoard_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<bool>("arm");
      QTest::addColumn<int>("screens");
      // The columns are the board, whether it has the sensor-based layout, and the number of
      // custom screen tabs. The X12S row shows that the two are independent: sensor rows, but no
      // screens.
      QTest::newRow("X9D+") << "kelvra-x9d+" << true << 4;
      QTest::newRow("X12S") << "kelvra-x12s" << true << 0;
      QTest::newRow("9X") << "kelvra-9x-frsky" << false << 2;
    }

    void layoutPerBoard()
    {
      QFETCH(QString, firmwareId);
      QFETCH(bool, arm);
      QFETCH(int, screens);
      useBoard(firmwareId);
      TelemetryPanel panel(nullptr, *model, *settings, firmware);
      panel.update();
      QCOMPARE(panel.findChild<QComboBox *>("telemetryProtocol")->isHidden(), !arm);
      QCOMPARE(panel.findChild<QComboBox *>("rssiAlarmWarningCB")->isHidden(), arm);
      QCOMPARE(panel.findChild<QGroupBox *>("A1GB")->isHidden(), arm);
      QCOMPARE(panel.findChild<QGroupBox *>("sensorsGB")->isHidden(), !arm);
      // The test names no sensor and still expects 32 rows: a row exists for every sensor slot,
      // filled or not. Boards without sensor rows get two analog inputs in their place.
      QCOMPARE(panel.findChildren<TelemetrySensorPanel *>().size(), arm ? 32 : 0);
      QCOMPARE(panel.findChildren<TelemetryAnalog *>().size(), arm ? 0 : 2);
      QCOMPARE(panel.findChild<QTabWidget *>("customScreens")->count(), screens);
      // The 9X without "fasoffset" offers neither the FAS offset nor the mAh count.
      QVERIFY(panel.findChild<QGroupBox *>("variousGB")->isHidden());
      if (!arm) {
        QVERIFY(panel.findChild<QDoubleSpinBox *>("varioLimitMin_DSB")->isHidden());
        QVERIFY(!panel.findChild<QDoubleSpinBox *>("varioLimitMax_DSB")->isHidden());
      }
    }

    void protocolFollowsModules()
    {
      useBoard("kelvra-x9d+");
      model->modules[0].protocol = PROTO_OFF;
      model->modules[1].protocol = PROTO_PPM;
      model->telemetryProtocol = TELEMETRY_PROTOCOL_FRSKY_D;
      TelemetryPanel panel(nullptr, *model, *settings, firmware);
      panel.update();
      QComboBox * protocol = panel.findChild<QComboBox *>("telemetryProtocol");
      QVERIFY(protocol->isEnabled());
      // The stored D protocol is entry 1. The box is open to the pilot here because module 0 is
      // off; the PPM protocol on module 1 does not lock it.
      QCOMPARE(protocol->currentIndex(), 1);
      QCOMPARE(protocol->count(), 2);  // no cable without the serial port in telemetry mode
      // With module 0 on PPM the box is locked and shows entry 0, although the record still held
      // the D protocol. That the record is not rewritten to match is checked in
      // openingChangesNothing, which uses the same combination.
      model->modules[0].protocol = PROTO_PPM;
      panel.update();
      QVERIFY(!protocol->isEnabled());
      QCOMPARE(protocol->currentIndex(), 0);
    }

    void varioLimits_data()
    {
      // Limits are stored as distances from a default. Sink Max is -10 plus the stored value and
      // Climb Max is 10 plus it, so 17.0 gives 7. The center limits count tenths from -0.5 and
      // 0.5: -2.1 gives (-2.1 + 0.5) x 10 = -16, and 2.0 gives (2.0 - 0.5) x 10 = 15. The two rows
      // with no change enter the value that the record already holds.
      QTest::addColumn<QString>("box");
      QTest::addColumn<double>("shown");
      QTest::addColumn<QString>("field");
      QTest::addColumn<int>("stored");
      QTest::addColumn<int>("changes");  // entering what the box shows changes nothing
      QTest::newRow("sink max") << "varioLimitMin_DSB" << -10.0 << "min" << 0 << 0;
      QTest::newRow("climb max") << "varioLimitMax_DSB" << 17.0 << "max" << 7 << 1;
      QTest::newRow("sink min low") << "varioLimitCenterMin_DSB" << -2.1 << "centerMin" << -16 << 0;
      QTest::newRow("climb min low") << "varioLimitCenterMax_DSB" << -1.0 << "centerMax" << -15 << 1;
      QTest::newRow("climb min high") << "varioLimitCenterMax_DSB" << 2.0 << "centerMax" << 15 << 1;
    }

    void varioLimits()
    {
      QFETCH(QString, box);
      QFETCH(double, shown);
      QFETCH(QString, field);
      QFETCH(int, stored);
      QFETCH(int, changes);
      useBoard("kelvra-x9d+");
      // This first panel only proves the defaults: center limits stored as 0 show as -0.5 and 0.5.
      // The values under test are entered in a second panel, built after the record is changed.
      TelemetryPanel opened(nullptr, *model, *settings, firmware);
      QCOMPARE(opened.findChild<QDoubleSpinBox *>("varioLimitCenterMin_DSB")->value(), -0.5);
      QCOMPARE(opened.findChild<QDoubleSpinBox *>("varioLimitCenterMax_DSB")->value(), 0.5);
      model->telemetry.varioCenterMin = -16;  // Sink Min at its lowest, below every Climb Min
      TelemetryPanel panel(nullptr, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      enter(panel.findChild<QDoubleSpinBox *>(box), shown);
      const FrSkyData & t = model->telemetry;
      // Maps the row's field name to the record member. Any name other than the first three reads
      // varioCenterMax, so a new row for another field needs its own branch here.
      const int value = field == "min" ? t.varioMin : field == "max" ? t.varioMax
                        : field == "centerMin"        ? t.varioCenterMin
                                                      : t.varioCenterMax;
      QCOMPARE(value, stored);
      QCOMPARE(spy.count(), changes);
    }

    void sinkMinPushesClimbMin()
    {
      useBoard("kelvra-x9d+");
      TelemetryPanel panel(nullptr, *model, *settings, firmware);
      // Raising Sink Min to 1.0 passes the default Climb Min of 0.5, so Climb Min must follow to
      // 1.0. Both show the same number but are stored differently: (1.0 + 0.5) x 10 = 15 and (1.0
      // - 0.5) x 10 = 5.
      enter(panel.findChild<QDoubleSpinBox *>("varioLimitCenterMin_DSB"), 1.0);
      QCOMPARE(panel.findChild<QDoubleSpinBox *>("varioLimitCenterMax_DSB")->value(), 1.0);
      QCOMPARE(model->telemetry.varioCenterMin, 15);
      QCOMPARE(model->telemetry.varioCenterMax, 5);
    }

    void sensorRows_data()
    {
      QTest::addColumn<unsigned>("type");
      QTest::addColumn<unsigned>("formula");
      QTest::addColumn<unsigned>("unit");
      QTest::addColumn<QString>("widgets");
      const unsigned custom = SensorData::SENSOR_TYPE_CUSTOM, calc = SensorData::SENSOR_TYPE_CALCULATED;
      // The formula plays no part in custom sensors, so these rows pass 0. What varies is the
      // unit: RPM swaps the ratio label for the blades label and drops the auto offset, Fahrenheit
      // drops the precision, and cells leaves just the id and instance.
      QTest::newRow("custom volts") << custom << 0u << unsigned(SensorData::SENSOR_UNIT_VOLTS)
                                    << "id instance unit prec ratio ratioLabel offset autoOffset filter";
      QTest::newRow("custom rpm") << custom << 0u << unsigned(SensorData::SENSOR_UNIT_RPM)
                                  << "id instance unit prec ratio bladesLabel offset filter";
      QTest::newRow("custom fahrenheit") << custom << 0u << unsigned(SensorData::SENSOR_UNIT_FAHRENHEIT)
                                         << "id instance unit ratio ratioLabel offset autoOffset filter";
      QTest::newRow("custom cells") << custom << 0u << unsigned(SensorData::SENSOR_UNIT_CELLS) << "id instance";
      // For calculated sensors the formula decides the row. Add offers four sources and multiply
      // two; consumption shows no unit or precision box, and choosing it stores its unit, as
      // sensorEdits checks.
      QTest::newRow("add") << calc << unsigned(SensorData::SENSOR_FORMULA_ADD) << 0u
                           << "formula source1 source2 source3 source4 unit prec autoOffset filter persistent";
      QTest::newRow("multiply") << calc << unsigned(SensorData::SENSOR_FORMULA_MULTIPLY) << 0u
                                << "formula source1 source2 unit prec autoOffset filter persistent";
      QTest::newRow("totalize") << calc << unsigned(SensorData::SENSOR_FORMULA_TOTALIZE) << 0u
                                << "formula ampsSensor unit prec autoOffset filter persistent";
      QTest::newRow("cell") << calc << unsigned(SensorData::SENSOR_FORMULA_CELL) << 1u
                            << "formula cellsSensor cellsIndex persistent";
      QTest::newRow("consumption") << calc << unsigned(SensorData::SENSOR_FORMULA_CONSUMPTION) << 0u
                                   << "formula ampsSensor persistent";
      QTest::newRow("dist") << calc << unsigned(SensorData::SENSOR_FORMULA_DIST) << 9u
                            << "formula gpsSensor altSensor unit persistent";
    }

    void sensorRows()
    {
      QFETCH(unsigned, type);
      QFETCH(unsigned, formula);
      QFETCH(unsigned, unit);
      QFETCH(QString, widgets);
      useBoard("kelvra-x9d+");
      SensorData & sensor = model->sensors[4];
      nameSensor(sensor, "Test");
      sensor.type = type;
      sensor.formula = formula;
      sensor.unit = unit;
      // Built alone, without a parent and without being shown, after the record is complete: the
      // layout checked is the one the constructor gives, with no update() in between.
      TelemetrySensorPanel row(nullptr, sensor, *model, *settings, firmware);
      QCOMPARE(shownWidgets(&row), widgets);
    }

    void sensorNameHasRoom_data()
    {
      QTest::addColumn<QString>("language");
      QTest::addColumn<QString>("name");
      QTest::newRow("VFAS") << "en" << "VFAS";
      QTest::newRow("wide letters") << "en" << "WMWM";
      QTest::newRow("German") << "de" << "VFAS";
    }

    // A row with Ratio and Offset, laid out as tightly as the tab allows, shows the whole name.
    void sensorNameHasRoom()
    {
      QFETCH(QString, language);
      QFETCH(QString, name);
      g.locale(language);
      // Must come before the panel is built, since widget texts are translated when they are set.
      // The language decides label widths, and so how much room is left for the name box.
      Translations::installTranslators();
      // English again for the tests that follow, also after a failed check.
      const auto english = qScopeGuard([]() {
        g.locale("en");
        Translations::installTranslators();
      });
      useBoard("kelvra-x9d+");
      SensorData & sensor = model->sensors[0];
      nameSensor(sensor, name.toLatin1().constData());
      sensor.type = SensorData::SENSOR_TYPE_CUSTOM;
      sensor.unit = SensorData::SENSOR_UNIT_VOLTS;
      {
        TelemetryPanel panel(nullptr, *model, *settings, firmware);
        panel.update();
        panel.show();
        // The minimum size hint is the narrowest the layouts accept, so the name box gets its
        // worst case. At a comfortable size the check would pass without proving anything.
        panel.resize(panel.minimumSizeHint());
        // Widths are final only once the window is shown and its layouts have run. Measuring
        // earlier would read the sizes the widgets were created with.
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        TelemetrySensorPanel * row = panel.findChildren<TelemetrySensorPanel *>().at(0);
        QVERIFY(!row->findChild<QWidget *>("ratio")->isHidden());
        QVERIFY(!row->findChild<QWidget *>("offset")->isHidden());
        QLineEdit * box = row->findChild<QLineEdit *>("name");
        QCOMPARE(box->text(), name);
        // Where the box draws its text: inside its frame and text margins, 2 px from each side.
        QStyleOptionFrame option;
        option.initFrom(box);
        // initFrom() fills the general state and rectangle but not the frame's width. Left at 0,
        // the style could count the frame as room for text and the measured width would be too
        // large.
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box)
                             .marginsRemoved(box->textMargins())
                             .adjusted(2, 0, -2, 0);
        const int needed = box->fontMetrics().horizontalAdvance(name);
        QVERIFY2(text.width() >= needed, qPrintable(QString("%1 px for %2 px").arg(text.width()).arg(needed)));
        panel.hide();  // as its editor window does before its tabs go
      }
    }

    void sensorSourcesList()
    {
      useBoard("kelvra-x9d+");
      nameSensor(model->sensors[0], "Bat");
      nameSensor(model->sensors[2], "Cur");
      AutoComboBox combo;
      int field = -3;
      combo.setField(field);
      // Filling a combo box moves its current index, which must not be taken for a choice by the
      // pilot: field has to keep -3 throughout. The field is therefore set before the list is
      // filled.
      populateTelemetrySourcesComboBox(&combo, model.get(), true);
      QStringList texts;
      QList<int> values;
      for (int i = 0; i < combo.count(); i++) {
        texts << combo.itemText(i);
        values << combo.itemData(i).toInt();
      }
      QCOMPARE(texts, (QStringList{"-Cur", "-Bat", "---", "Bat", "Cur"}));
      // An item's value is the sensor's index plus one, negative for the inverted source, and 0
      // for none. Sensor 2 gives 3 and -3. The unnamed sensor 1 is left out without shifting the
      // numbers, and the negative side runs downwards so that values rise through the list.
      QCOMPARE(values, (QList<int>{-3, -1, 0, 1, 3}));
      QCOMPARE(combo.currentIndex(), 0);
      QCOMPARE(field, -3);
    }

    void sensorEdits()
    {
      useBoard("kelvra-x9d+");
      SensorData & sensor = model->sensors[0];
      nameSensor(sensor, "Calc");
      sensor.type = SensorData::SENSOR_TYPE_CALCULATED;
      TelemetryPanel panel(nullptr, *model, *settings, firmware);
      panel.update();
      TelemetrySensorPanel * row = panel.findChildren<TelemetrySensorPanel *>().at(0);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      // A new formula brings its own unit and precision into the record at once: cell gives volts
      // with 2 decimals, consumption gives mAh, and distance gives meters with 0 decimals. The
      // row's widgets must change in the same step.
      row->findChild<QComboBox *>("formula")->setCurrentIndex(SensorData::SENSOR_FORMULA_CELL);
      QCOMPARE(sensor.precision, 2u);
      QCOMPARE(sensor.unit, unsigned(SensorData::SENSOR_UNIT_VOLTS));
      QCOMPARE(shownWidgets(row), QString("formula cellsSensor cellsIndex persistent"));
      row->findChild<QComboBox *>("formula")->setCurrentIndex(SensorData::SENSOR_FORMULA_CONSUMPTION);
      QCOMPARE(sensor.unit, unsigned(SensorData::SENSOR_UNIT_MAH));
      row->findChild<QComboBox *>("formula")->setCurrentIndex(SensorData::SENSOR_FORMULA_DIST);
      QCOMPARE(sensor.unit, unsigned(SensorData::SENSOR_UNIT_METERS));
      QCOMPARE(sensor.precision, 0u);

      // A rename reaches every sensor list and the vario source at once.
      QLineEdit * name = model->sensors[1].label[0] ? nullptr : panel.findChildren<TelemetrySensorPanel *>().at(1)
                                                                   ->findChild<QLineEdit *>("name");
      // setText() does not emit editingFinished, so the signal is sent by hand to have the name
      // stored. The pointer named row is used again below, so the refresh that follows a rename
      // must keep the existing row widgets alive.
      name->setText("GPS");
      emit name->editingFinished();
      QCOMPARE(QByteArray(model->sensors[1].label), QByteArray("GPS"));
      QVERIFY(row->findChild<QComboBox *>("gpsSensor")->findText("GPS") >= 0);
      QVERIFY(panel.findChild<QComboBox *>("varioSource")->findText("GPS") >= 0);
      // Three formula changes and one rename make at least four signals. The check is a lower
      // bound, because one edit may refresh and report more than once.
      QVERIFY(spy.count() >= 4);
    }

    // A unit or precision change shows the stored offset and ratio within the new
    // range; the record keeps them.
    void unitChangeKeepsOffsetAndRatio()
    {
      useBoard("kelvra-x9d+");
      SensorData & sensor = model->sensors[0];
      nameSensor(sensor, "Temp");
      sensor.precision = 0;
      sensor.offset = 25000;
      sensor.ratio = 20000;
      TelemetrySensorPanel row(nullptr, sensor, *model, *settings, firmware);
      QSignalSpy spy(&row, &GenericPanel::modified);
      // Raw 25000 reads as 250.00 at precision 2, inside the new limit of 300.00, so only the
      // scale of the display changes. The extra update() makes sure that a second refresh does not
      // write either.
      row.findChild<QDoubleSpinBox *>("prec")->setValue(2);
      row.update();
      QCOMPARE(sensor.offset, 25000);
      QCOMPARE(row.findChild<QDoubleSpinBox *>("offset")->maximum(), 300.0);
      row.findChild<QComboBox *>("unit")->setCurrentIndex(SensorData::SENSOR_UNIT_RPM);
      QCOMPARE(sensor.offset, 25000);
      QCOMPARE(sensor.ratio, 20000u);
      row.findChild<QComboBox *>("unit")->setCurrentIndex(SensorData::SENSOR_UNIT_FAHRENHEIT);
      QCOMPARE(sensor.precision, 0u);
      QCOMPARE(sensor.offset, 25000);
      // An edit of the box stores what it shows.
      QDoubleSpinBox * offset = row.findChild<QDoubleSpinBox *>("offset");
      // Here setValue() alone is enough: the row stores on the change of value, with no
      // editingFinished needed. At precision 0 the box value and the stored value are the same
      // number, -12.
      offset->setValue(-12);
      QCOMPARE(sensor.offset, -12);
      QVERIFY(spy.count() >= 3);
    }

    // A unit change re-lays the ratio and offset boxes: a value the new range shows
    // stays as it was, one it cannot show is stored as the box shows it, also in the file.
    void unitChangeStoresWhatTheBoxesShow_data()
    {
      QTest::addColumn<unsigned>("ratio");
      QTest::addColumn<int>("offset");
      QTest::addColumn<int>("blades");
      QTest::addColumn<int>("multiplier");
      // Both RPM boxes start at 1 after a unit change. Zero ratio and offset become 1 and 1, and
      // an offset of -50 becomes 1, while 200 and 50 fit and stay. Blades are stored as whole
      // numbers, so 200 shows as 200 and not as 20.0.
      QTest::newRow("new sensor") << 0u << 0 << 1 << 1;
      QTest::newRow("within the range") << 200u << 50 << 200 << 50;
      QTest::newRow("negative offset") << 200u << -50 << 200 << 1;
    }

    void unitChangeStoresWhatTheBoxesShow()
    {
      QFETCH(unsigned, ratio);
      QFETCH(int, offset);
      QFETCH(int, blades);
      QFETCH(int, multiplier);
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      // A reference into the document's own data, so later checks see what the panel stored. The
      // record is filled before the editor opens; a change made behind an open panel would not
      // show in its boxes.
      SensorData & sensor = document->getRadioData().models[0].sensors[0];
      nameSensor(sensor, "Rpm");
      sensor.ratio = ratio;
      sensor.offset = offset;
      TelemetryPanel * panel = openTelemetry(document);
      QVERIFY(panel);
      TelemetrySensorPanel * row = sensorRow(panel, 0);
      QVERIFY(row);
      row->findChild<QComboBox *>("unit")->setCurrentIndex(SensorData::SENSOR_UNIT_RPM);
      QVERIFY(!row->findChild<QLabel *>("bladesLabel")->isHidden());
      QCOMPARE(row->findChild<QDoubleSpinBox *>("ratio")->value(), double(blades));
      QCOMPARE(row->findChild<QDoubleSpinBox *>("offset")->value(), double(multiplier));
      QCOMPARE(sensor.ratio, unsigned(blades));
      QCOMPARE(sensor.offset, multiplier);
      QVERIFY(document->isWindowModified());
      ModelData saved;
      QVERIFY(savedModel(document, saved));
      QCOMPARE(saved.sensors[0].ratio, unsigned(blades));
      QCOMPARE(saved.sensors[0].offset, multiplier);
    }

    // A ratio and an offset beyond their boxes' ranges show as stored, marked; leaving them
    // untouched writes nothing. What the pilot then sets is stored within the range.
    void storedRatioAndOffsetShowMarked_data()
    {
      QTest::addColumn<QString>("box");
      QTest::addColumn<int>("key");  // pressed in the box; 0: a value typed
      QTest::addColumn<QString>("typed");
      QTest::addColumn<int>("written");
      QTest::addColumn<QString>("shownAfter");
      // The ratio is stored in tenths, so 12.5 becomes 125; the offset uses the sensor's precision
      // of 2, so -1.25 becomes -125. A step from an out-of-range value lands on the nearest end of
      // the range: 6500.0 stepped down gives 3000.0 and not 6499.9, and -320.00 stepped up gives
      // -300.00.
      QTest::newRow("ratio typed") << "ratio" << 0 << "12.5" << 125 << "12.5";
      QTest::newRow("ratio stepped") << "ratio" << int(Qt::Key_Down) << "" << 30000 << "3000.0";
      QTest::newRow("offset typed") << "offset" << 0 << "-1.25" << -125 << "-1.25";
      QTest::newRow("offset stepped") << "offset" << int(Qt::Key_Up) << "" << -30000 << "-300.00";
    }

    void storedRatioAndOffsetShowMarked()
    {
      QFETCH(QString, box);
      QFETCH(int, key);
      QFETCH(QString, typed);
      QFETCH(int, written);
      QFETCH(QString, shownAfter);
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      SensorData & sensor = document->getRadioData().models[0].sensors[0];
      nameSensor(sensor, "Alt");
      sensor.precision = 2;
      sensor.ratio = 65000;
      sensor.offset = -32000;
      QTemporaryDir dir;
      // Saved before the editor exists, so the comparison after both boxes were entered and left
      // covers opening as well as the focus changes.
      const QByteArray before = savedBytes(document, dir.filePath("before.kvr"));
      TelemetryPanel * panel = openTelemetry(document);
      QVERIFY(panel);
      TelemetrySensorPanel * row = sensorRow(panel, 0);
      QVERIFY(row);
      QDoubleSpinBox * ratio = row->findChild<QDoubleSpinBox *>("ratio");
      QDoubleSpinBox * offset = row->findChild<QDoubleSpinBox *>("offset");
      QCOMPARE(ratio->text(), QString("6500.0"));
      QCOMPARE(offset->text(), QString("-320.00"));
      QVERIFY(StoredValueMark::isMarked(ratio));
      QVERIFY(StoredValueMark::isMarked(offset));
      QVERIFY(clickAndLeave(ratio));
      QVERIFY(clickAndLeave(offset));
      QVERIFY(!document->isWindowModified());
      QCOMPARE(savedBytes(document, dir.filePath("after.kvr")), before);

      QDoubleSpinBox * edited = box == "ratio" ? ratio : offset;
      if (key) {
        QVERIFY(clickInto(edited));
        // The key goes to whichever widget holds the focus after the click, as a real key press
        // would. Leaving with Tab then finishes the edit before the record is read.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QVERIFY(leaveWithTab(edited));
      }
      else {
        QVERIFY(typeInto(edited, typed));
      }
      QCOMPARE(box == "ratio" ? int(sensor.ratio) : sensor.offset, written);
      QCOMPARE(edited->text(), shownAfter);
      QVERIFY(!StoredValueMark::isMarked(edited));
      QVERIFY(document->isWindowModified());
      ModelData saved;
      QVERIFY(savedModel(document, saved));
      QCOMPARE(box == "ratio" ? int(saved.sensors[0].ratio) : saved.sensors[0].offset, written);
      // The other box still shows its stored value.
      QVERIFY(StoredValueMark::isMarked(box == "ratio" ? offset : ratio));
    }

    // An RPM sensor stored with no blades and no multiplier shows both as stored; an
    // edit of one box stores what it shows and leaves the other as shown and stored.
    void rpmSensorShowsTheRecord()
    {
      MdiChild * document = makeDocument("kelvra-x9d+", {"ALPHA"});
      SensorData & sensor = document->getRadioData().models[0].sensors[0];
      nameSensor(sensor, "Rpm");
      sensor.unit = SensorData::SENSOR_UNIT_RPM;
      sensor.ratio = 0;
      sensor.offset = 0;
      const QByteArray before = TelemetryRecords(document->getRadioData().models[0]).bytes;
      TelemetryPanel * panel = openTelemetry(document);
      QVERIFY(panel);
      TelemetrySensorPanel * row = sensorRow(panel, 0);
      QVERIFY(row);
      QDoubleSpinBox * blades = row->findChild<QDoubleSpinBox *>("ratio");
      QDoubleSpinBox * multiplier = row->findChild<QDoubleSpinBox *>("offset");
      QCOMPARE(blades->value(), 0.0);
      QCOMPARE(multiplier->value(), 0.0);
      QVERIFY(clickAndLeave(blades));
      QVERIFY(clickAndLeave(multiplier));
      QCOMPARE(TelemetryRecords(document->getRadioData().models[0]).bytes, before);
      QVERIFY(!document->isWindowModified());

      // Only the blades box is edited. The multiplier must stay at 0 in both box and record, and
      // must not be lifted to 1 as it is when the unit changes.
      QVERIFY(typeInto(blades, "2"));
      QCOMPARE(blades->value(), 2.0);
      QCOMPARE(multiplier->value(), double(sensor.offset));
      QCOMPARE(sensor.offset, 0);
      QCOMPARE(sensor.ratio, 2u);
      QVERIFY(document->isWindowModified());
      ModelData saved;
      QVERIFY(savedModel(document, saved));
      QCOMPARE(saved.sensors[0].ratio, 2u);
      QCOMPARE(double(saved.sensors[0].offset), multiplier->value());
    }

    // On 8-bit radios a bar's maximum starts at its source's end and is stored so
    // (255 less the range's steps); a source without steps (A1 with ratio 0) has none.
    void barMaximumStoresTheRangeEnd_data()
    {
      QTest::addColumn<QString>("name");
      QTest::addColumn<int>("ratio");
      QTest::newRow("fuel") << "Fuel" << 132;
      QTest::newRow("A1 without ratio") << "A1" << 0;
    }

    void barMaximumStoresTheRangeEnd()
    {
      QFETCH(QString, name);
      QFETCH(int, ratio);
      MdiChild * document = makeDocument("kelvra-9x-frsky", {"ALPHA"});
      ModelData & record = document->getRadioData().models[0];
      record.telemetry.channels[0].ratio = unsigned(ratio);
      record.telemetry.screens[0].type = TELEMETRY_SCREEN_BARS;
      TelemetryPanel * panel = openTelemetry(document);
      QVERIFY(panel);
      TelemetryCustomScreen * screen =
        qobject_cast<TelemetryCustomScreen *>(panel->findChild<QTabWidget *>("customScreens")->widget(0));
      QVERIFY(screen);
      QComboBox * source = screen->findChildren<QComboBox *>("barsCB").at(0);
      const int item = source->findText(name);
      // findText() gives -1 for a missing name, and entry 0 would not be a real choice because the
      // box may already stand there and send no change. Requiring more than 0 rules out both.
      QVERIFY(item > 0);
      source->setCurrentIndex(item);
      const RawSource chosen(source->itemData(item).toInt());
      const RawSourceRange range = chosen.getRange(&record, document->getRadioData().generalSettings);
      // Number of steps in the range, rounded because the division may fall just below a whole
      // number. A1 with ratio 0 has a step of 0, and the test for that avoids dividing by it; the
      // count is then 0 and the expected maximum 255.
      const int steps = range.step > 0 ? int(std::round((range.max - range.min) / range.step)) : 0;
      const FrSkyBarData & bar = record.telemetry.screens[0].body.bars[0];
      QCOMPARE(bar.source, chosen);
      QCOMPARE(bar.barMin, 0);
      // The maximum is stored counted down from 255: a range of 100 steps would be stored as 155.
      // The minimum counts up from 0, so both ends of a full range depend on where the source's
      // range starts and ends.
      QCOMPARE(bar.barMax, 255 - steps);
      QDoubleSpinBox * max = screen->findChildren<QDoubleSpinBox *>("maxSB").at(0);
      QCOMPARE(float(max->value()), float(range.max));
      // A refresh reads the stored maximum back. Box and record must both stay put, or each
      // refresh would move the bar's end.
      screen->update();
      QCOMPARE(float(max->value()), float(range.max));
      QCOMPARE(bar.barMax, 255 - steps);
      ModelData saved;
      QVERIFY(savedModel(document, saved, 0, "bin"));  // the 8-bit radio's own image
      QCOMPARE(saved.telemetry.screens[0].body.bars[0].barMax, 255 - steps);
    }

    // A bar of a timer: its time boxes entered and left with Tab write nothing; Up then Tab
    // stores one step more.
    void barTimeLeftUntouchedWritesNothing_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("sourceType");
      QTest::newRow("9xr-pro") << "kelvra-9xrpro" << int(SRC_SPECIAL);
      QTest::newRow("9x") << "kelvra-9x-frsky" << int(SRC_TELEMETRY);
    }

    void barTimeLeftUntouchedWritesNothing()
    {
      QFETCH(QString, firmware);
      QFETCH(int, sourceType);
      MdiChild * document = makeDocument(firmware, {"ALPHA"});
      ModelData & record = document->getRadioData().models[0];
      FrSkyScreenData & stored = record.telemetry.screens[0];
      stored.type = TELEMETRY_SCREEN_BARS;
      stored.body.bars[0].source = RawSource(RawSourceType(sourceType), 1);
      stored.body.bars[0].barMin = 3;
      // On the 9X the maximum counts down from 255, so 200 stands for 55 steps, above the minimum
      // at 3.
      stored.body.bars[0].barMax = firmware == "kelvra-9x-frsky" ? 200 : 30;
      // A copy, because stored is a reference into the model and would change along with it.
      const FrSkyScreenData before = stored;
      TelemetryPanel * panel = openTelemetry(document);
      QVERIFY(panel);
      QSignalSpy spy(panel, &GenericPanel::modified);
      // The first bar's boxes: the only time boxes shown.
      auto shownTime = [panel](const char * name) -> TimerEdit * {
        // Several boxes share each object name, so the name alone is not enough. isVisible() also
        // requires all parents to be visible, which holds because the editor is open on this tab.
        for (TimerEdit * time : panel->findChildren<TimerEdit *>(name)) {
          if (time->isVisible())
            return time;
        }
        return nullptr;
      };
      for (const char * name : {"minTime", "maxTime"}) {
        TimerEdit * time = shownTime(name);
        QVERIFY(time);
        QVERIFY(clickAndLeave(time));
      }
      QCOMPARE(spy.count(), 0);
      QCOMPARE(recordBytes(stored), recordBytes(before));
      QVERIFY(!document->isWindowModified());

      TimerEdit * min = shownTime("minTime");
      QVERIFY(clickInto(min));
      QTest::keyClick(min, Qt::Key_Up);
      QVERIFY(leaveWithTab(min));
      // Exactly one signal: stepping up and then leaving must not report the same edit twice. The
      // minimum goes from 3 to 4 and the maximum keeps its stored value.
      QCOMPARE(spy.count(), 1);
      QCOMPARE(stored.body.bars[0].barMin, 4);
      QCOMPARE(stored.body.bars[0].barMax, before.body.bars[0].barMax);
    }

    // unit is the full scale at multiplier 0 and each further multiplier doubles it; the expected
    // result is the smallest that still holds the value. With 255 the limits are 255, 510, 1020
    // and 2040, each included, so 1000 needs 2. With 25.5, 51.1 just passes 51.0 and needs 2 as
    // well.
    void findMultiplier_data()
    {
      QTest::addColumn<float>("value");
      QTest::addColumn<float>("unit");
      QTest::addColumn<int>("multiplier");
      QTest::newRow("25.5") << 25.5f << 25.5f << 0;
      QTest::newRow("25.6") << 25.6f << 25.5f << 1;
      QTest::newRow("51.1") << 51.1f << 25.5f << 2;
      QTest::newRow("204") << 204.0f << 25.5f << 3;
      QTest::newRow("255") << 255.0f << 255.0f << 0;
      QTest::newRow("256") << 256.0f << 255.0f << 1;
      QTest::newRow("1000") << 1000.0f << 255.0f << 2;
      QTest::newRow("2040") << 2040.0f << 255.0f << 3;
    }

    void findMultiplier()
    {
      QFETCH(float, value);
      QFETCH(float, unit);
      QFETCH(int, multiplier);
      QCOMPARE(findmult(value, unit), multiplier);
    }

    void analogRatio_data()
    {
      QTest::addColumn<unsigned>("unit");
      QTest::addColumn<double>("entered");
      QTest::addColumn<double>("shown");
      QTest::addColumn<unsigned>("multiplier");
      QTest::addColumn<unsigned>("ratio");
      // The ratio is one byte, scaled by the multiplier, so large values lose resolution. 51.1 V
      // needs multiplier 2 with steps of 0.4 V: 51.1 / 0.4 = 127.75, stored as 128 and shown as
      // 51.2. Raw 1001 has steps of 4 and becomes 250, shown as 1000. 300 V is capped at 255 x 0.8
      // = 204.0.
      QTest::newRow("volts 13.2") << 0u << 13.2 << 13.2 << 0u << 132u;
      QTest::newRow("volts 51.1") << 0u << 51.1 << 51.2 << 2u << 128u;
      QTest::newRow("raw 1000") << 3u << 1000.0 << 1000.0 << 2u << 250u;
      QTest::newRow("raw 1001") << 3u << 1001.0 << 1000.0 << 2u << 250u;
      QTest::newRow("raw 2040") << 3u << 2040.0 << 2040.0 << 3u << 255u;
      QTest::newRow("volts capped") << 0u << 300.0 << 204.0 << 3u << 255u;
    }

    void analogRatio()
    {
      QFETCH(unsigned, unit);
      QFETCH(double, entered);
      QFETCH(double, shown);
      QFETCH(unsigned, multiplier);
      QFETCH(unsigned, ratio);
      useBoard("kelvra-9x-frsky");
      FrSkyChannelData & channel = model->telemetry.channels[0];
      channel.type = unit;
      TelemetryAnalog panel(nullptr, channel, *model, *settings, firmware);
      QSignalSpy spy(&panel, &TelemetryAnalog::modified);
      QDoubleSpinBox * box = panel.findChild<QDoubleSpinBox *>("RatioSB");
      enter(box, entered);
      // The box must show the value the record can hold, not the one typed, so the pilot sees the
      // rounding at once.
      QCOMPARE(box->value(), shown);
      QCOMPARE(channel.multiplier, multiplier);
      QCOMPARE(channel.ratio, ratio);
      QVERIFY(spy.count() >= 1);
    }

    void analogOpensUnchanged()
    {
      useBoard("kelvra-9x-frsky");
      FrSkyChannelData & channel = model->telemetry.channels[0];
      channel.ratio = 127;
      channel.multiplier = 2;
      const QByteArray before = recordBytes(channel);
      TelemetryAnalog panel(nullptr, channel, *model, *settings, firmware);
      QDoubleSpinBox * box = panel.findChild<QDoubleSpinBox *>("RatioSB");
      QCOMPARE(box->value(), 50.8);
      // The step follows the value shown and not the stored multiplier: 50.8 fits multiplier 1,
      // hence 0.2, while the stored multiplier 2 would mean 0.4. The record still keeps 127 and 2.
      QCOMPARE(box->singleStep(), 0.2);
      QCOMPARE(recordBytes(channel), before);
      QCOMPARE(panel.findChild<QLabel *>("label_Max")->text(), QString("Range"));
    }

    void analogOffsetAndAlarms()
    {
      useBoard("kelvra-9x-frsky");
      FrSkyChannelData & channel = model->telemetry.channels[0];
      channel.type = 1;  // amps
      channel.ratio = 100;  // 10.0 A
      TelemetryAnalog panel(nullptr, channel, *model, *settings, firmware);
      enter(panel.findChild<QDoubleSpinBox *>("CalibSB"), 1.0);
      QCOMPARE(channel.ratio, 100u);
      // 1.0 A is a tenth of the 10.0 A full scale, and a tenth of 255 steps is 25.5, stored as 26.
      QCOMPARE(channel.offset, 26);
      QDoubleSpinBox * alarm = panel.findChild<QDoubleSpinBox *>("alarm1ValueSB");
      // Widened on purpose: with the panel's own range the box would clamp -5.0 itself, and the
      // limit applied when storing would go untested. The same holds for the maximum below, where
      // 50.0 must end at 255.
      alarm->setMinimum(-100);
      enter(alarm, -5.0);
      QCOMPARE(channel.alarms[0].value, 0u);
      alarm->setMaximum(100);
      enter(alarm, 50.0);
      QCOMPARE(channel.alarms[0].value, 255u);
      // The widgets count alarms from 1 and the record from 0, so the alarm2 boxes write
      // alarms[1].
      panel.findChild<QComboBox *>("alarm2LevelCB")->setCurrentIndex(ALARM_LEVEL_ORANGE);
      panel.findChild<QComboBox *>("alarm2GreaterCB")->setCurrentIndex(1);
      QCOMPARE(channel.alarms[1].level, unsigned(ALARM_LEVEL_ORANGE));
      QCOMPARE(channel.alarms[1].greater, 1u);
    }

    void analogZeroRatio()
    {
      useBoard("kelvra-9x-frsky");
      FrSkyChannelData & channel = model->telemetry.channels[0];
      channel.ratio = 0;
      channel.offset = 12;
      channel.alarms[0].value = 100;
      TelemetryAnalog panel(nullptr, channel, *model, *settings, firmware);
      QSignalSpy spy(&panel, &GenericPanel::modified);
      // Without a ratio the offset box can take no other value: leaving it keeps the record.
      QDoubleSpinBox * offset = panel.findChild<QDoubleSpinBox *>("CalibSB");
      QCOMPARE(offset->maximum(), offset->minimum());
      // The signal is sent without setting a value, as when the pilot passes through the box. The
      // stored 12 cannot be shown on a full scale of 0, so storing the box's value would lose it.
      emit offset->editingFinished();
      QCOMPARE(channel.offset, 12);
      QCOMPARE(channel.alarms[0].value, 100u);
      QCOMPARE(spy.count(), 0);
    }

    // After a unit change the box shows the full scale the radio reads for the new unit.
    void analogUnitChange()
    {
      useBoard("kelvra-9x-frsky");
      FrSkyChannelData & channel = model->telemetry.channels[0];
      channel.ratio = 132;
      channel.multiplier = 0;
      TelemetryAnalog panel(nullptr, channel, *model, *settings, firmware);
      QDoubleSpinBox * box = panel.findChild<QDoubleSpinBox *>("RatioSB");
      QCOMPARE(box->value(), 13.2);
      QComboBox * unit = panel.findChild<QComboBox *>("UnitCB");
      unit->setCurrentIndex(1);
      QCOMPARE(box->value(), 13.2);
      // The same stored 132 is read in tenths for units 0 and 1 and in whole steps for unit 3, so
      // the box goes from 13.2 to 132.0. Ratio and multiplier stay as they are; the unit change
      // does not convert them to keep the old reading.
      unit->setCurrentIndex(3);
      QCOMPARE(box->value(), 132.0);
      QCOMPARE(channel.ratio, 132u);
      QCOMPARE(channel.multiplier, 0u);
      QCOMPARE(channel.type, 3u);
    }

    void screenTypeClearsScreen()
    {
      useBoard("kelvra-x9d+");
      FrSkyScreenData & screen = model->telemetry.screens[0];
      screen.type = TELEMETRY_SCREEN_NUMBERS;
      screen.body.lines[2].sources[1] = RawSource(SRC_TELEMETRY, 5);
      screen.body.bars[1].barMax = 40;
      TelemetryCustomScreen panel(nullptr, *model, screen, *settings, firmware);
      QVERIFY(!panel.findChild<QGroupBox *>("screenNums")->isHidden());
      QSignalSpy spy(&panel, &GenericPanel::modified);
      QComboBox * type = panel.findChild<QComboBox *>("screenType");
      QCOMPARE(type->count(), 4);
      // Looks the type up by its data, because its place in the list need not equal its number:
      // the list has four types on this board and two on the 9X.
      type->setCurrentIndex(type->findData(int(TELEMETRY_SCREEN_BARS)));
      QCOMPARE(screen.type, unsigned(TELEMETRY_SCREEN_BARS));
      FrSkyScreenData cleared;
      cleared.clear();
      cleared.type = TELEMETRY_SCREEN_BARS;
      QCOMPARE(recordBytes(screen), recordBytes(cleared));
      QVERIFY(!panel.findChild<QGroupBox *>("screenBars")->isHidden());
      QVERIFY(spy.count() >= 1);
    }

    void screenNumbersAndBars()
    {
      useBoard("kelvra-9x-frsky");
      FrSkyScreenData & screen = model->telemetry.screens[0];
      screen.type = TELEMETRY_SCREEN_BARS;
      TelemetryCustomScreen panel(nullptr, *model, screen, *settings, firmware);
      QComboBox * type = panel.findChild<QComboBox *>("screenType");
      QCOMPARE(type->count(), 2);
      // Two columns per line; the last line offers the two further sources.
      const QList<QComboBox *> fields = panel.findChildren<QComboBox *>("fieldsCB");
      QCOMPARE(fields.size(), 8);
      // The two additional entries belong to the last line only, so the lines cannot all share one
      // source list.
      QCOMPARE(fields.last()->count(), fields.first()->count() + 2);

      QComboBox * source = panel.findChildren<QComboBox *>("barsCB").at(0);
      QVERIFY(source->count() > 1);
      source->setCurrentIndex(1);
      const RawSource chosen(source->itemData(1).toInt());
      QCOMPARE(screen.body.bars[0].source, chosen);
      const RawSourceRange range = chosen.getRange(model.get(), *settings);
      QCOMPARE(screen.body.bars[0].barMin, 0);
      QCOMPARE(screen.body.bars[0].barMax, 255 - int(std::round((range.max - range.min) / range.step)));
      QDoubleSpinBox * max = panel.findChildren<QDoubleSpinBox *>("maxSB").at(0);
      QCOMPARE(float(max->value()), float(range.max));
    }

    // Every refresh installs new source lists; the ones they replace are freed.
    void screenFreesReplacedLists()
    {
      useBoard("kelvra-x9d+");
      TelemetryCustomScreen panel(nullptr, *model, model->telemetry.screens[0], *settings, firmware);
      // The count taken after construction is the baseline, and it may include the combo boxes'
      // own models. Replaced lists must be gone when update() returns: one handed to deleteLater()
      // would still be a child here and be counted.
      const int lists = panel.findChildren<QStandardItemModel *>().size();
      panel.update();
      panel.update();
      QCOMPARE(panel.findChildren<QStandardItemModel *>().size(), lists);
    }

    void screenScripts()
    {
      useBoard("kelvra-x9d+");
      QTemporaryDir sd;
      QVERIFY(QDir(sd.path()).mkpath("SCRIPTS/TELEMETRY"));
      for (const char * name : {"alpha.lua", "Beta.lua", "toolongname.lua", "notes.txt"}) {
        QFile file(sd.path() + "/SCRIPTS/TELEMETRY/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
      }
      // Set before the panel is built, because the script list is read from this folder during
      // construction.
      g.profile[g.id()].sdPath(sd.path());
      FrSkyScreenData & screen = model->telemetry.screens[0];
      screen.type = TELEMETRY_SCREEN_SCRIPT;
      qstrcpy(screen.body.scriptName, "gone");
      TelemetryCustomScreen panel(nullptr, *model, screen, *settings, firmware);
      QComboBox * scripts = panel.findChild<QComboBox *>("scriptName");
      QStringList items;
      for (int i = 0; i < scripts->count(); i++)
        items << scripts->itemText(i);
      // Of the four files, two are listed: the long name exceeds the 8 characters that fit, and
      // notes.txt is no script. Sorting ignores case, which puts alpha before Beta. The stored
      // name gone has no file but is added at the end, so that opening the panel does not lose it.
      QCOMPARE(items, (QStringList{"----", "alpha", "Beta", "gone"}));
      QCOMPARE(scripts->currentText(), QString("gone"));
      scripts->setCurrentIndex(0);
      QCOMPARE(screen.body.scriptName[0], '\0');
      // Text typed into the box is stored at once and cut to 8 characters, so averylongname
      // becomes averylon. Picking the first entry stores an empty name.
      scripts->setEditText("averylongname");
      QCOMPARE(QByteArray(screen.body.scriptName), QByteArray("averylon"));
      g.profile[g.id()].sdPath(QString());
    }
};

// Provides main() with a QApplication, which the widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in a source file; without it the class's
// meta-object code would be missing at link time.
QTEST_MAIN(TestTelemetry)
#include "tst_telemetry.moc"
