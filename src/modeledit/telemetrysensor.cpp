/*
 * Shows one sensor record as a row of widgets and writes the user's changes back to it. The
 * constructor builds the row, binds most widgets straight to fields of the record and connects
 * slots for name, type, formula, unit and precision. update() reloads the row and picks the
 * visible widgets from type, formula and unit, holding the lock so that its own changes do not
 * come back through the slots. Ratio and offset need extra care, because their ranges follow unit
 * and precision while a stored value may lie outside them.
 */
#include "telemetrysensor.h"

#include "helpers.h"

#include "autocheckbox.h"
#include "autocombobox.h"
#include "autodoublespinbox.h"
#include "autohexspinbox.h"
#include "loadedvalue.h"
#include "modeldata.h"
#include "storedvaluemark.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>
#include <cstring>

namespace {

  // The last unit the row treats as a plain value.
  constexpr unsigned LAST_VALUE_UNIT = SensorData::SENSOR_UNIT_SECONDS;

  // The length is bounded by the array, so a label that fills it without a terminating zero is
  // still read correctly.
  QString labelOf(const SensorData & sensor)
  {
    return QString::fromLatin1(sensor.label, int(qstrnlen(sensor.label, sizeof(sensor.label))));
  }

  // Room for a whole name of wide letters, however tightly the row is laid out.
  int nameBoxWidth(const QLineEdit * box)
  {
    return Helpers::lineEditWidth(box, QString(box->maxLength(), 'W'));
  }

}  // namespace

// Negated sensors run from the highest number down, so the list reads as one rising scale around
// zero. With only sensors 1 and 3 available it holds -3, -1, ---, 1, 3. Sensor number n lives in
// slot n - 1, which leaves 0 free to mean no source.
void populateTelemetrySourcesComboBox(AutoComboBox * combo, const ModelData * model, bool negative)
{
  combo->clear();
  if (negative) {
    for (int n = PL_MAX_SENSORS; n >= 1; n--) {
      if (model->sensors[n - 1].isAvailable())
        combo->addItem(QCoreApplication::translate("TelemetrySensorPanel", "-%1").arg(labelOf(model->sensors[n - 1])),
                       -n);
    }
  }
  combo->addItem(QStringLiteral("---"), 0);
  for (int n = 1; n <= PL_MAX_SENSORS; n++) {
    if (model->sensors[n - 1].isAvailable())
      combo->addItem(labelOf(model->sensors[n - 1]), n);
  }
}

TelemetrySensorPanel::TelemetrySensorPanel(QWidget * parent, SensorData & sensor, ModelData & model,
                                           GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  ui(new TelemetrySensorForm()),
  sensor(sensor)
{
  buildForm();
  lock = false;
  {
    // Binding shows the stored values; a value beyond a box's range is not written back.
    const QSignalBlocker idBlocker(ui->id);
    const QSignalBlocker instanceBlocker(ui->instance);
    const QSignalBlocker ratioBlocker(ui->ratio);
    const QSignalBlocker offsetBlocker(ui->offset);
    ui->id->setField(sensor.id, this);
    ui->instance->setField(sensor.instance, this);
    ui->ratio->setField(sensor.ratio, this);
    ui->offset->setField(sensor.offset, this);
  }
  // Connected after the blocked binding above, so these handlers first run for changes made once
  // the stored values are in the boxes.
  keepValuesInRange();
  ui->autoOffset->setField(sensor.autoOffset, this);
  ui->filter->setField(sensor.filter, this);
  ui->logs->setField(sensor.logs, this);
  ui->persistent->setField(sensor.persistent, this);
  ui->onlyPositive->setField(sensor.onlyPositive, this);
  // Bound while empty: filling them selects without writing.
  ui->gpsSensor->clear();
  ui->altSensor->clear();
  ui->ampsSensor->clear();
  ui->cellsSensor->clear();
  ui->gpsSensor->setField(sensor.gpsSource, this);
  ui->altSensor->setField(sensor.altitudeSource, this);
  ui->ampsSensor->setField(sensor.ampsSource, this);
  ui->cellsSensor->setField(sensor.cellSource, this);
  ui->cellsIndex->setField(sensor.cellIndex, this);
  // The second argument is the value that belongs to the entry: 0 for the lowest cell, 1 to 6 for
  // a single cell, 7 for the highest and 8 for the difference.
  ui->cellsIndex->addItem(tr("Lowest"), 0);
  for (int i = 1; i <= 6; i++)
    ui->cellsIndex->addItem(tr("Cell %1").arg(i), i);
  ui->cellsIndex->addItem(tr("Highest"), 7);
  ui->cellsIndex->addItem(tr("Delta"), 8);
  for (int i = 0; i < 4; i++) {
    ui->sources[i]->clear();
    ui->sources[i]->setField(sensor.sources[i], this);
  }
  // update() fills these combos for calculated sensors only, so for a custom sensor this is their
  // one entry.
  for (AutoComboBox * combo : {ui->gpsSensor, ui->altSensor, ui->ampsSensor, ui->cellsSensor, ui->sources[0],
                               ui->sources[1], ui->sources[2], ui->sources[3]})
    combo->addItem(QStringLiteral("---"), 0);

  // Filling the type, formula and unit combos in buildForm() already moved them to their first
  // row. Connecting only now keeps that from being written into the sensor.
  connect(ui->name, &QLineEdit::editingFinished, this, &TelemetrySensorPanel::on_name_editingFinished);
  connect(ui->type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetrySensorPanel::on_type_currentIndexChanged);
  connect(ui->formula, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetrySensorPanel::on_formula_currentIndexChanged);
  connect(ui->unit, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetrySensorPanel::on_unit_currentIndexChanged);
  connect(ui->prec, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
          &TelemetrySensorPanel::on_prec_valueChanged);
  update();
}

TelemetrySensorPanel::~TelemetrySensorPanel()
{
  // Frees only the struct of pointers. The widgets are children of the panel, and Qt deletes them
  // with it.
  delete ui;
}

// Widgets join the row in the order they are created here, so moving a block also moves it on
// screen. Visibility is left to update().
void TelemetrySensorPanel::buildForm()
{
  QHBoxLayout * row = new QHBoxLayout(this);
  row->setContentsMargins(0, row->contentsMargins().top(), row->contentsMargins().right(), 0);
  // Returns the widget with its own type, so one call can name it, place it and assign it to the
  // form.
  auto add = [this, row](auto * widget, const char * name) {
    widget->setObjectName(QLatin1String(name));
    row->addWidget(widget);
    return widget;
  };
  auto label = [this, add](const QString & text, const char * name) { return add(new QLabel(text, this), name); };

  ui->name = add(new QLineEdit(this), "name");
  ui->name->setMaxLength(4);
  // The width is computed from the maximum length, so that must be set first; a QLineEdit
  // otherwise allows 32767 characters.
  ui->name->setMinimumWidth(nameBoxWidth(ui->name));
  ui->type = add(new QComboBox(this), "type");
  // The row index is stored as the sensor type, so the order of these texts must match the type
  // numbers.
  ui->type->addItems({tr("Custom"), tr("Calculated")});
  ui->idLabel = label(tr("Id"), "idLabel");
  ui->id = add(new AutoHexSpinBox(this), "id");
  ui->id->setMaximum(0xFFFF);
  ui->instanceLabel = label(tr("Instance"), "instanceLabel");
  ui->instance = add(new AutoDoubleSpinBox(this), "instance");
  ui->instance->setDecimals(0);
  ui->instance->setMaximum(255);
  ui->formula = add(new QComboBox(this), "formula");
  // Here too the row index is what gets stored, as the formula number. New entries must follow the
  // numbering in SensorData.
  ui->formula->addItems({tr("Add"), tr("Average"), tr("Min"), tr("Max"), tr("Multiply"), tr("Totalize"), tr("Cell"),
                         tr("Consumption"), tr("Dist")});
  ui->cellsSensorLabel = label(tr("Cells Sensor :"), "cellsSensorLabel");
  ui->cellsSensor = add(new AutoComboBox(this), "cellsSensor");
  ui->cellsIndex = add(new AutoComboBox(this), "cellsIndex");
  ui->gpsSensorLabel = label(tr("GPS Sensor :"), "gpsSensorLabel");
  ui->gpsSensor = add(new AutoComboBox(this), "gpsSensor");
  ui->altSensorLabel = label(tr("Alt. Sensor :"), "altSensorLabel");
  ui->altSensor = add(new AutoComboBox(this), "altSensor");
  ui->ampsSensorLabel = label(tr("Sensor :"), "ampsSensorLabel");
  ui->ampsSensor = add(new AutoComboBox(this), "ampsSensor");
  const char * const sourceNames[] = {"source1", "source2", "source3", "source4"};
  for (int i = 0; i < 4; i++)
    ui->sources[i] = add(new AutoComboBox(this), sourceNames[i]);
  ui->unit = add(new QComboBox(this), "unit");
  // Row index and stored unit number are the same, 0 for Raw up to 23 for the last entry.
  // Reordering the texts would change the meaning of stored units.
  ui->unit->addItems({tr("Raw (-)"), tr("V"), tr("A"), tr("mA"), tr("kt"), tr("m/s"), tr("ft/s"), tr("km/h"),
                      tr("mph"), tr("m"), tr("ft"), tr("°C"), tr("°F"), tr("%"), tr("mAh"), tr("W"), tr("mW"),
                      tr("dBm"), tr("RPM"), tr("g"), tr("°"), tr("Rad"), tr("mL"), tr("US fl.Oz.")});
  ui->precLabel = label(tr("Precision"), "precLabel");
  ui->prec = add(new QDoubleSpinBox(this), "prec");
  ui->prec->setDecimals(0);
  ui->prec->setRange(0, 2);
  ui->ratioLabel = label(tr("Ratio"), "ratioLabel");
  ui->bladesLabel = label(tr("Blades"), "bladesLabel");
  ui->ratio = add(new AutoDoubleSpinBox(this), "ratio");
  ui->ratio->setDecimals(0);
  // A wide starting range for the binding, since a QDoubleSpinBox otherwise stops at 99.99.
  // layOutValues() later sets the range that fits the unit.
  ui->ratio->setRange(0, 65535);
  ui->offsetLabel = label(tr("Offset"), "offsetLabel");
  ui->multiplierLabel = label(tr("Multiplier"), "multiplierLabel");
  ui->offset = add(new AutoDoubleSpinBox(this), "offset");
  ui->offset->setDecimals(0);
  ui->offset->setRange(-30000, 30000);
  ui->offset->setSingleStep(1);
  ui->autoOffset = add(new AutoCheckBox(this), "autoOffset");
  ui->autoOffset->setText(tr("Auto Offset"));
  ui->filter = add(new AutoCheckBox(this), "filter");
  ui->filter->setText(tr("Filter"));
  ui->persistent = add(new AutoCheckBox(this), "persistent");
  ui->persistent->setText(tr("Persistent"));
  ui->onlyPositive = add(new AutoCheckBox(this), "onlyPositive");
  ui->onlyPositive->setText(tr("Positive"));
  ui->logs = add(new AutoCheckBox(this), "logs");
  ui->logs->setText(tr("Logs"));
  row->addStretch(1);
}

void TelemetrySensorPanel::updateSourcesComboBox(AutoComboBox * combo, bool negative)
{
  populateTelemetrySourcesComboBox(combo, model, negative);
}

// The ratio and offset boxes follow the unit and precision. Holding the stored values,
// a box shows its value as stored, marked when it lies outside the box's range; otherwise
// it shows it within the range. Re-ranging a box never writes it back.
void TelemetrySensorPanel::layOutValues(bool holdStored)
{
  // Changing decimals or range can alter a box's value and emit valueChanged. Unblocked, that
  // would reach the handler in keepValuesInRange() and overwrite the sensor.
  const QSignalBlocker ratioBlocker(ui->ratio);
  const QSignalBlocker offsetBlocker(ui->offset);
  // These limits stand as they are for RPM, where the boxes are labelled as blades and multiplier
  // and start at 1. Other units replace all but the offset's starting maximum, which is scaled
  // below.
  double ratioMaximum = 30000, offsetMaximum = 30000;
  double ratioMinimum = 1, offsetMinimum = 1;
  if (sensor.unit == SensorData::SENSOR_UNIT_RPM) {
    ui->ratio->setDecimals(0);
    ui->ratio->setSingleStep(1);
    ui->offset->setDecimals(0);
    ui->offset->setSingleStep(1);
  }
  else {
    ui->ratio->setDecimals(1);
    ui->ratio->setSingleStep(0.1);
    ratioMinimum = 0;
    ratioMaximum = 3000.0;
    // The offset range shrinks as decimals are added: precision 0 gives -30000 to 30000 in steps
    // of 1, precision 2 gives -300.00 to 300.00 in steps of 0.01. A stored precision above 2 is
    // treated as 2.
    const int prec = int(qMin(sensor.precision, 2u));
    offsetMaximum = 30000 / std::pow(10.0, prec);
    offsetMinimum = -offsetMaximum;
    ui->offset->setDecimals(prec);
    ui->offset->setSingleStep(std::pow(0.1, prec));
  }
  auto place = [holdStored](AutoDoubleSpinBox * box, double minimum, double maximum, double stored) {
    // With a maximum of 3000, a stored 5000 is passed on as 5000 when holding, and as 3000
    // otherwise.
    StoredValueMark::show(box, minimum, maximum, holdStored ? stored : qBound(minimum, stored, maximum));
  };
  // The record keeps whole numbers and the box shows them divided by its multiplier: with a
  // multiplier of 10, a stored 132 shows as 13.2. The places that write back multiply by the same
  // factor.
  place(ui->ratio, ratioMinimum, ratioMaximum, double(sensor.ratio) / ui->ratio->multiplier());
  place(ui->offset, offsetMinimum, offsetMaximum, double(sensor.offset) / ui->offset->multiplier());
}

// What the pilot sets in a box widened for a stored value is kept within the box's range;
// leaving an edited box shows the record again.
void TelemetrySensorPanel::keepValuesInRange()
{
  for (AutoDoubleSpinBox * box : {ui->ratio, ui->offset}) {
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, [this, box]() {
      if (lock)
        return;
      // Rounded, not truncated, because decimals are inexact in a double: 0.29 * 100 comes out
      // just below 29 and would be cut to 28.
      const long value = std::lround(StoredValueMark::edited(box) * box->multiplier());
      if (box == ui->ratio)
        sensor.ratio = unsigned(value);
      else
        sensor.offset = int(value);
    });
    connect(box, &QDoubleSpinBox::editingFinished, this, [this, box]() {
      // editingFinished also fires when focus merely leaves the box, hence the test for an edit.
      // Calculated sensors are skipped because they do not show these boxes.
      if (!lock && sensor.type != SensorData::SENSOR_TYPE_CALCULATED && LoadedValue::edited(box))
        layOutValues(true);
    });
  }
}

// After a change of the user's that re-laid the ratio and offset boxes: a value the
// new range cannot show is stored as the box shows it.
void TelemetrySensorPanel::storeShownValues()
{
  // A calculated sensor shows neither box, so its stored ratio and offset are left alone.
  if (sensor.type == SensorData::SENSOR_TYPE_CALCULATED)
    return;
  // The boxes must be brought into range before they are read back. After a change to RPM, for
  // example, a ratio of 0 shows as 1, and that 1 times the multiplier is stored.
  layOutValues(false);
  sensor.ratio = unsigned(std::lround(ui->ratio->value() * ui->ratio->multiplier()));
  sensor.offset = int(std::lround(ui->offset->value() * ui->offset->multiplier()));
}

void TelemetrySensorPanel::update()
{
  // Setting the widgets below emits the same signals as a user's edit; the slots return early
  // while the lock is held. It is released unconditionally at the end, so a caller cannot rely on
  // its own lock surviving this call.
  lock = true;
  const bool calculated = sensor.type == SensorData::SENSOR_TYPE_CALCULATED;
  const unsigned formula = sensor.formula;
  // A Consumption sensor counts in mAh; shown so, stored so on its next edit.
  const unsigned unit =
    calculated && formula == SensorData::SENSOR_FORMULA_CONSUMPTION ? unsigned(SensorData::SENSOR_UNIT_MAH) : sensor.unit;

  ui->name->setText(labelOf(sensor));
  ui->type->setCurrentIndex(int(sensor.type));
  // A unit number past the end of the list leaves the combo blank instead of showing a wrong unit,
  // and the sensor keeps its number.
  ui->unit->setCurrentIndex(unit < unsigned(ui->unit->count()) ? int(unit) : -1);
  // The box stops at 2, so a larger stored precision shows as 2 but stays in the sensor, as the
  // slot is locked.
  ui->prec->setValue(sensor.precision);

  if (calculated) {
    ui->formula->setCurrentIndex(int(formula));
    // Only the four formula sources offer negated sensors; the GPS, altitude, current and cell
    // sources below take a plain one.
    for (int i = 0; i < 4; i++)
      updateSourcesComboBox(ui->sources[i], true);
    updateSourcesComboBox(ui->gpsSensor, false);
    updateSourcesComboBox(ui->altSensor, false);
    updateSourcesComboBox(ui->ampsSensor, false);
    updateSourcesComboBox(ui->cellsSensor, false);
  }
  else {
    // Loading must not alter the record, so values outside the range are shown as stored.
    layOutValues(true);
  }

  const bool valueUnit = unit <= LAST_VALUE_UNIT;
  const bool rpm = unit == SensorData::SENSOR_UNIT_RPM;
  const bool fahrenheit = unit == SensorData::SENSOR_UNIT_FAHRENHEIT;
  // This and the later comparisons rely on the order of the formula numbers: Add, Average, Min,
  // Max, Multiply, Totalize, then the special formulas Cell, Consumption and Dist.
  const bool plainFormula = formula <= SensorData::SENSOR_FORMULA_TOTALIZE;

  ui->idLabel->setVisible(!calculated);
  ui->id->setVisible(!calculated);
  ui->instanceLabel->setVisible(!calculated);
  ui->instance->setVisible(!calculated);
  ui->formula->setVisible(calculated);
  const bool cell = calculated && formula == SensorData::SENSOR_FORMULA_CELL;
  ui->cellsSensorLabel->setVisible(cell);
  ui->cellsSensor->setVisible(cell);
  ui->cellsIndex->setVisible(cell);
  const bool dist = calculated && formula == SensorData::SENSOR_FORMULA_DIST;
  ui->gpsSensorLabel->setVisible(dist);
  ui->gpsSensor->setVisible(dist);
  ui->altSensorLabel->setVisible(dist);
  ui->altSensor->setVisible(dist);
  const bool amps = calculated && (formula == SensorData::SENSOR_FORMULA_TOTALIZE ||
                                   formula == SensorData::SENSOR_FORMULA_CONSUMPTION);
  ui->ampsSensorLabel->setVisible(amps);
  ui->ampsSensor->setVisible(amps);
  // Multiply works on two sources, while Add, Average, Min and Max offer all four.
  ui->sources[0]->setVisible(calculated && formula <= SensorData::SENSOR_FORMULA_MULTIPLY);
  ui->sources[1]->setVisible(calculated && formula <= SensorData::SENSOR_FORMULA_MULTIPLY);
  ui->sources[2]->setVisible(calculated && formula <= SensorData::SENSOR_FORMULA_MAX);
  ui->sources[3]->setVisible(calculated && formula <= SensorData::SENSOR_FORMULA_MAX);
  // Cell and Consumption have their unit set by the formula slot, so it is not offered there. A
  // custom sensor with a unit past the plain values hides it too.
  ui->unit->setVisible(calculated ? plainFormula || dist : valueUnit);
  const bool prec = calculated ? plainFormula && !fahrenheit : valueUnit && !fahrenheit;
  ui->precLabel->setVisible(prec);
  ui->prec->setVisible(prec);
  ui->ratio->setVisible(!calculated && valueUnit);
  ui->offset->setVisible(!calculated && valueUnit);
  // For RPM the same two boxes stay visible and only their labels change, to Blades and
  // Multiplier.
  ui->ratioLabel->setVisible(!calculated && valueUnit && !rpm);
  ui->offsetLabel->setVisible(!calculated && valueUnit && !rpm);
  ui->bladesLabel->setVisible(!calculated && rpm);
  ui->multiplierLabel->setVisible(!calculated && rpm);
  ui->autoOffset->setVisible(calculated ? plainFormula && !rpm : valueUnit && !rpm);
  ui->filter->setVisible(calculated ? plainFormula : valueUnit);
  ui->persistent->setVisible(calculated);
  lock = false;
}

void TelemetrySensorPanel::on_name_editingFinished()
{
  if (lock)
    return;
  char label[sizeof(sensor.label)] = {};
  // The buffer starts zeroed and its last byte is never copied to, so the result is always
  // terminated and padded with zeros. That padding lets the comparison below cover the whole
  // array.
  strncpy(label, ui->name->text().toLatin1().constData(), sizeof(label) - 1);
  if (memcmp(label, sensor.label, sizeof(label)) == 0)
    return;  // leaving the field without an edit changes nothing
  memcpy(sensor.label, label, sizeof(label));
  emit dataModified();
  emit modified();
}

void TelemetrySensorPanel::on_type_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  sensor.type = unsigned(index);
  // The row is reloaded for the new type first; only then can values that do not fit be stored as
  // shown. A change to Calculated stores neither.
  update();
  storeShownValues();
  emit modified();
}

void TelemetrySensorPanel::on_formula_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  sensor.formula = unsigned(index);
  // These three formulas fix the precision, whose box update() hides for them, and start with a
  // matching unit. The other formulas keep both as they were.
  if (sensor.formula == SensorData::SENSOR_FORMULA_CELL) {
    sensor.precision = 2;
    sensor.unit = SensorData::SENSOR_UNIT_VOLTS;
  }
  else if (sensor.formula == SensorData::SENSOR_FORMULA_CONSUMPTION) {
    sensor.precision = 0;
    sensor.unit = SensorData::SENSOR_UNIT_MAH;
  }
  else if (sensor.formula == SensorData::SENSOR_FORMULA_DIST) {
    sensor.precision = 0;
    sensor.unit = SensorData::SENSOR_UNIT_METERS;
  }
  emit dataModified();
  emit modified();
}

void TelemetrySensorPanel::on_unit_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  sensor.unit = unsigned(index);
  // The precision box is hidden for Fahrenheit, so the user could not reset it. It must be cleared
  // before update(), because the offset range is derived from it.
  if (sensor.unit == SensorData::SENSOR_UNIT_FAHRENHEIT)
    sensor.precision = 0;
  sensor.updateUnit();
  update();
  storeShownValues();
  emit modified();
}

void TelemetrySensorPanel::on_prec_valueChanged(double value)
{
  if (lock)
    return;
  // The box has no decimals and runs from 0 to 2, so the conversion loses nothing.
  sensor.precision = unsigned(value);
  emit dataModified();
  emit modified();
}
