/*
 * Edits one analog input whose full scale is stored as a ratio and a power-of-two multiplier, with
 * the offset and the alarm values counted in 255ths of that full scale. The constructor builds the
 * boxes, sets their ranges and loads the record, and the slots write edits back to it. The slots
 * for ratio, offset and alarm values convert the shown numbers to raw steps and then call
 * update(), which shows what was really stored. Filling a box from code must not count as an edit,
 * which is what the lock flag, the signal blockers and the LoadedValue marks are for.
 */
#include "telemetryanalog.h"

#include "firmware.h"
#include "loadedvalue.h"
#include "modeldata.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace {

  // The units 0..2 count the full scale in tenths.
  bool countsTenths(unsigned unit)
  {
    return unit <= 2;
  }

  float rawFullScale(const FrSkyChannelData & channel)
  {
    // A ratio of 200 with multiplier 1 gives 400. Shifting a 32-bit value by 32 or more is
    // undefined in C++, so such a multiplier counts as a full scale of 0.
    const uint32_t shifted = channel.multiplier < 32 ? uint32_t(channel.ratio) << channel.multiplier : 0;
    return float(shifted);
  }

  // The fields the boxes of an analog input write.
  bool sameValues(const FrSkyChannelData & a, const FrSkyChannelData & b)
  {
    // Unit, level and direction are left out because their own slots store them and emit
    // modified() themselves.
    return a.ratio == b.ratio && a.offset == b.offset && a.multiplier == b.multiplier &&
           a.alarms[0].value == b.alarms[0].value && a.alarms[1].value == b.alarms[1].value;
  }

  int nearest(double value)
  {
    // Halves round away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    return int(std::round(value));
  }

}  // namespace

int findmult(float value, float unit)
{
  // The 1 taken off keeps an exact fit in the lower multiplier: 255 with unit 255 gives 2549 /
  // 2550 = 0 and so multiplier 0, while 256 gives 2559 / 2550 = 1 and so multiplier 1.
  const int a = int(value * 10) - 1;
  const int b = int(unit * 10);
  if (b == 0)
    return 0;
  // Looks for the largest power of two that the quotient reaches and returns one more. For 600
  // with unit 255, 5999 / 2550 = 2 is found at n = 1, so the result is 2 and the ratio becomes 600
  // / 4 = 150. The result is at most 9.
  for (int n = 8; n >= 0; n--) {
    if (a / b >= (1 << n))
      return n + 1;
  }
  return 0;
}

TelemetryAnalog::TelemetryAnalog(QWidget * parent, FrSkyChannelData & channel, ModelData & model,
                                 GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  ui(new TelemetryAnalogForm()),
  analog(channel)
{
  buildForm();
  // Must come before showRatio(): a spin box clamps its value to the maximum, so a larger stored
  // full scale would be cut to the 255 set in buildForm().
  setRatioRange();
  showRatio(analog.getRatio());
  update();

  {
    // Showing the stored unit, levels and directions is no edit.
    const QSignalBlocker unitBlocker(ui->UnitCB);
    ui->UnitCB->setCurrentIndex(int(analog.type));
    for (int i = 0; i < 2; i++) {
      const QSignalBlocker levelBlocker(ui->alarmLevelCB[i]);
      const QSignalBlocker greaterBlocker(ui->alarmGreaterCB[i]);
      ui->alarmLevelCB[i]->setCurrentIndex(int(analog.alarms[i].level));
      ui->alarmGreaterCB[i]->setCurrentIndex(int(analog.alarms[i].greater));
    }
  }

  if (firmware->getCapability(CAP_TELEMETRY) & 2) {
    ui->label_Max->setText(tr("Range"));
  }
  else {
    // The hidden box still carries the offset, and on_RatioSB_editingFinished() goes on reading
    // it.
    ui->CalibSB->hide();
    ui->CalibLabel->hide();
  }
  disableMouseScrolling();
}

TelemetryAnalog::~TelemetryAnalog()
{
  // Frees only the struct of pointers; the widgets are children of this panel and are deleted by
  // Qt.
  delete ui;
}

void TelemetryAnalog::buildForm()
{
  QVBoxLayout * layout = new QVBoxLayout(this);
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  QGridLayout * grid = new QGridLayout();
  for (int c = 0; c < 4; c++)
    grid->setColumnStretch(c, 1);
  layout->addLayout(grid);

  grid->addWidget(new QLabel(tr("Unit"), this), 0, 0);
  ui->UnitCB = new QComboBox(this);
  ui->UnitCB->setObjectName("UnitCB");
  // The position in the list is the stored unit number, and countsTenths() relies on the first
  // three, so the order must not change.
  ui->UnitCB->addItems({tr("Volts (V)"), tr("Amps (A)"), tr("Speed (m/s or ft/s)"), tr("Raw (-)"),
                        tr("Speed (km/h or miles/h)"), tr("Meters (m or ft)"), tr("Temp (°)"), tr("Fuel (%)"),
                        tr("mAmps (mA)")});
  grid->addWidget(ui->UnitCB, 0, 1, 1, 3);

  ui->label_Max = new QLabel(tr("Max Value"), this);
  ui->label_Max->setObjectName("label_Max");
  grid->addWidget(ui->label_Max, 1, 0);
  ui->RatioSB = new QDoubleSpinBox(this);
  ui->RatioSB->setObjectName("RatioSB");
  // The limits given here only hold until setRatioRange() and update() put in those that fit the
  // record.
  ui->RatioSB->setDecimals(0);
  ui->RatioSB->setMaximum(255);
  grid->addWidget(ui->RatioSB, 1, 1);
  ui->CalibLabel = new QLabel(tr("Offset"), this);
  ui->CalibLabel->setObjectName("CalibLabel");
  grid->addWidget(ui->CalibLabel, 1, 2);
  ui->CalibSB = new QDoubleSpinBox(this);
  ui->CalibSB->setObjectName("CalibSB");
  ui->CalibSB->setDecimals(2);
  ui->CalibSB->setRange(-12.8, 12.7);
  ui->CalibSB->setSingleStep(0.1);
  grid->addWidget(ui->CalibSB, 1, 3);

  const QString alarmTitles[] = {tr("Alarm 1    "), tr("Alarm 2")};
  const char * const levelNames[] = {"alarm1LevelCB", "alarm2LevelCB"};
  const char * const greaterNames[] = {"alarm1GreaterCB", "alarm2GreaterCB"};
  const char * const valueNames[] = {"alarm1ValueSB", "alarm2ValueSB"};
  for (int i = 0; i < 2; i++) {
    grid->addWidget(new QLabel(alarmTitles[i], this), 2 + i, 0);
    ui->alarmLevelCB[i] = new QComboBox(this);
    ui->alarmLevelCB[i]->setObjectName(levelNames[i]);
    // Here too the position is what gets stored, as the alarm's level and, for the next box, its
    // direction.
    ui->alarmLevelCB[i]->addItems({tr("----"), tr("Yellow"), tr("Orange"), tr("Red")});
    grid->addWidget(ui->alarmLevelCB[i], 2 + i, 1);
    ui->alarmGreaterCB[i] = new QComboBox(this);
    ui->alarmGreaterCB[i]->setObjectName(greaterNames[i]);
    ui->alarmGreaterCB[i]->addItems({"<", ">"});
    grid->addWidget(ui->alarmGreaterCB[i], 2 + i, 2);
    ui->alarmValueSB[i] = new QDoubleSpinBox(this);
    ui->alarmValueSB[i]->setObjectName(valueNames[i]);
    ui->alarmValueSB[i]->setDecimals(0);
    ui->alarmValueSB[i]->setMaximum(255);
    grid->addWidget(ui->alarmValueSB[i], 2 + i, 3);
    // Both alarms share the same three slots; this property is how senderAlarm() tells them apart.
    for (QWidget * widget : {static_cast<QWidget *>(ui->alarmLevelCB[i]), static_cast<QWidget *>(ui->alarmGreaterCB[i]),
                             static_cast<QWidget *>(ui->alarmValueSB[i])})
      widget->setProperty("index", i);
    connect(ui->alarmLevelCB[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TelemetryAnalog::alarmLevelChanged);
    connect(ui->alarmGreaterCB[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TelemetryAnalog::alarmGreaterChanged);
    connect(ui->alarmValueSB[i], &QDoubleSpinBox::editingFinished, this, &TelemetryAnalog::alarmValueEdited);
  }
  // Each call places the second widget right after the first, so the chain has to be built from
  // front to back.
  setTabOrder(ui->UnitCB, ui->RatioSB);
  setTabOrder(ui->RatioSB, ui->CalibSB);
  setTabOrder(ui->CalibSB, ui->alarmLevelCB[0]);
  setTabOrder(ui->alarmLevelCB[0], ui->alarmGreaterCB[0]);
  setTabOrder(ui->alarmGreaterCB[0], ui->alarmValueSB[0]);
  setTabOrder(ui->alarmValueSB[0], ui->alarmLevelCB[1]);
  setTabOrder(ui->alarmLevelCB[1], ui->alarmGreaterCB[1]);
  setTabOrder(ui->alarmGreaterCB[1], ui->alarmValueSB[1]);

  connect(ui->UnitCB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetryAnalog::on_UnitCB_currentIndexChanged);
  // Two signals with two tasks: valueChanged adapts multiplier and step while the value moves,
  // editingFinished stores the ratio.
  connect(ui->RatioSB, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
          &TelemetryAnalog::on_RatioSB_valueChanged);
  connect(ui->RatioSB, &QDoubleSpinBox::editingFinished, this, &TelemetryAnalog::on_RatioSB_editingFinished);
  connect(ui->CalibSB, &QDoubleSpinBox::editingFinished, this, &TelemetryAnalog::on_CalibSB_editingFinished);
}

int TelemetryAnalog::senderAlarm() const
{
  // sender() is null when a slot is called directly rather than by a signal; the result is then -1
  // and the alarm slots do nothing.
  const QObject * s = sender();
  const QVariant index = s ? s->property("index") : QVariant();
  const int alarm = index.isValid() ? index.toInt() : -1;
  return alarm == 0 || alarm == 1 ? alarm : -1;
}

void TelemetryAnalog::setRatioRange()
{
  const int scale = firmware->getCapability(CAP_TELEMETRY_RATIO_SCALE);
  const bool tenths = countsTenths(analog.type);
  // Decimals go first, because the box rounds its maximum to them and 25.5 would not survive with
  // none. A scale of 2 gives 51.0 for units in tenths and 510 for the others.
  ui->RatioSB->setDecimals(tenths ? 1 : 0);
  ui->RatioSB->setMaximum(scale * (tenths ? 25.5 : 255));
}

// Puts a value into the ratio box and snaps its step, storing nothing.
void TelemetryAnalog::showRatio(float value)
{
  // Keeps on_RatioSB_valueChanged() from storing a multiplier for a value that was merely loaded.
  // The flag is cleared at the end, not restored, so do not call this from a locked section.
  lock = true;
  ui->RatioSB->setValue(value);
  // Read back because the box may have rounded or clamped the value. In tenths, 40.0 needs
  // multiplier 1 and so gets a step of 0.2.
  const float v = float(ui->RatioSB->value());
  const double step = countsTenths(analog.type) ? std::pow(2.0, findmult(v, 25.5f)) / 10 : std::pow(2.0, findmult(v, 255));
  ui->RatioSB->setSingleStep(step);
  LoadedValue::mark(ui->RatioSB);
  lock = false;
}

void TelemetryAnalog::update()
{
  // s is the size of one raw step and lo the value shown for raw 0. With a full scale of 51 and an
  // offset of 10, s is 0.2, the range runs from 2.0 to 53.0, and a raw alarm of 100 shows as 22.0.
  const float fullScale = analog.getRatio();
  const float s = fullScale / 255;
  const float lo = analog.offset * fullScale / 255;
  const float hi = lo + fullScale;
  for (int i = 0; i < 2; i++) {
    QDoubleSpinBox * box = ui->alarmValueSB[i];
    const QSignalBlocker blocker(box);
    // Decimals, then range, then value: the box rounds to the first and clamps to the second.
    box->setDecimals(2);
    box->setSingleStep(s);
    box->setRange(lo, hi);
    box->setValue(analog.alarms[i].value * s + lo);
    LoadedValue::mark(box);
  }
  const QSignalBlocker blocker(ui->CalibSB);
  ui->CalibSB->setDecimals(2);
  // The offset is a signed count of steps from -128 to 127.
  ui->CalibSB->setRange(-128 * s, 127 * s);
  ui->CalibSB->setSingleStep(s);
  ui->CalibSB->setValue(lo);
  LoadedValue::mark(ui->CalibSB);
}

void TelemetryAnalog::on_UnitCB_currentIndexChanged(int index)
{
  if (index < 0)
    return;
  // Stored first, since setRatioRange() and showRatio() both read the unit from the record.
  analog.type = unsigned(index);
  setRatioRange();
  // The box shows the full scale the radio reads for the new unit.
  showRatio(analog.getRatio());
  // The alarm and offset ranges derive from the full scale, so they have to follow it.
  update();
  emit modified();
}

void TelemetryAnalog::on_RatioSB_valueChanged()
{
  if (lock)
    return;
  const float v = float(ui->RatioSB->value());
  int m;
  double step;
  if (countsTenths(analog.type)) {
    m = findmult(v, 25.5f);
    step = std::pow(2.0, m) / 10;
  }
  else {
    m = findmult(v, 255);
    step = std::pow(2.0, m);
  }
  analog.multiplier = unsigned(m);
  // Setting the snapped value emits valueChanged again; the lock stops that second pass. With
  // whole numbers, 301 has multiplier 1 and step 2 and snaps to 302.
  lock = true;
  ui->RatioSB->setSingleStep(step);
  ui->RatioSB->setValue(nearest(v / step) * step);
  lock = false;
  emit modified();
}

void TelemetryAnalog::on_RatioSB_editingFinished()
{
  // Leaving the box without an edit writes nothing.
  if (lock || !LoadedValue::edited(ui->RatioSB))
    return;
  LoadedValue::mark(ui->RatioSB);
  // A copy, as analog refers to the record that is changed below.
  const FrSkyChannelData before = analog;
  const float v = float(ui->RatioSB->value());
  const bool tenths = countsTenths(analog.type);
  const int m = findmult(v, tenths ? 25.5f : 255);
  if (tenths)
    analog.ratio = unsigned(nearest(10 * v) / (1 << m));
  else
    analog.ratio = unsigned(int(v / (1 << m)));
  analog.multiplier = unsigned(m);
  const double step = tenths ? (1 << m) / 10.0 : double(1 << m);
  ui->CalibSB->setSingleStep(step);
  ui->alarmValueSB[0]->setSingleStep(step);
  ui->alarmValueSB[1]->setSingleStep(step);
  // The new ranges clamp what the boxes hold before the values are read back and converted.
  ui->CalibSB->setRange(-128 * v / 255, 127 * v / 255);
  ui->alarmValueSB[0]->setMaximum(v);
  ui->alarmValueSB[1]->setMaximum(v);
  // Only a repaint. The update() of this class would reload the boxes from the half-changed record
  // and lose the values needed below.
  QWidget::update();

  const float raw = rawFullScale(analog);
  float c = float(ui->CalibSB->value());
  float a[2] = {float(ui->alarmValueSB[0]->value()), float(ui->alarmValueSB[1]->value())};
  // For these units raw counts tenths, so the shown values must do so too. With 40.0 raw is 400:
  // an offset of 8.0 becomes 255 * 80 / 400 = 51, and an alarm at 24.0 becomes (255 * 240 - 51 *
  // 400) / 400 = 102.
  if (tenths) {
    c *= 10;
    a[0] *= 10;
    a[1] *= 10;
  }
  // With a zero full scale the offset range set above is 0 to 0, so c is 0 and neither branch
  // divides by raw.
  if (c > 0)
    analog.offset = c > 127 * raw / 255 ? 127 : nearest(255 * c / raw);
  else if (c < 0)
    analog.offset = c < -128 * raw / 255 ? -128 : nearest(255 * c / raw);
  for (int i = 0; i < 2; i++) {
    if (raw == 0)
      analog.alarms[i].value = 0;
    else
      analog.alarms[i].value = unsigned(qBound(0, nearest((255 * a[i] - analog.offset * raw) / raw), 255));
  }
  update();
  if (!sameValues(before, analog))
    emit modified();
}

void TelemetryAnalog::on_CalibSB_editingFinished()
{
  if (!LoadedValue::edited(ui->CalibSB))
    return;
  const FrSkyChannelData before = analog;
  const float fullScale = analog.getRatio();
  // Without a full scale there are no steps to count in, and the divisions below would be by zero.
  if (fullScale == 0) {
    analog.offset = 0;
    analog.alarms[0].value = 0;
    analog.alarms[1].value = 0;
  }
  else {
    analog.offset = nearest(255 * ui->CalibSB->value() / double(fullScale));
    const float e = analog.offset * fullScale / 255;
    // The alarms keep their shown values where the moved range allows it, so their raw values
    // change. With a full scale of 51 and a new offset of 10.2, an alarm shown at 22.0 becomes
    // (22.0 - 10.2) * 5 = 59, and one shown at 5.0 is raised to 10.2, which is raw 0.
    for (int i = 0; i < 2; i++) {
      const double value = qBound(double(e), ui->alarmValueSB[i]->value(), double(e + fullScale));
      analog.alarms[i].value = unsigned(qBound(0, nearest((value - e) * 255 / fullScale), 255));
    }
  }
  update();
  if (!sameValues(before, analog))
    emit modified();
}

void TelemetryAnalog::alarmLevelChanged(int index)
{
  const int alarm = senderAlarm();
  if (alarm < 0 || index < 0)
    return;
  analog.alarms[alarm].level = unsigned(index);
  emit modified();
}

void TelemetryAnalog::alarmGreaterChanged(int index)
{
  const int alarm = senderAlarm();
  if (alarm < 0 || index < 0)
    return;
  analog.alarms[alarm].greater = unsigned(index);
  emit modified();
}

void TelemetryAnalog::alarmValueEdited()
{
  const int alarm = senderAlarm();
  if (alarm < 0 || !LoadedValue::edited(ui->alarmValueSB[alarm]))
    return;
  const FrSkyChannelData before = analog;
  const float fullScale = analog.getRatio();
  const float d = analog.offset * fullScale / 255;
  const double v = ui->alarmValueSB[alarm]->value();
  // Reverses the conversion in update() and pins values outside the range to 0 or 255.
  unsigned & value = analog.alarms[alarm].value;
  if (fullScale == 0)
    value = 0;
  else if (v < d)
    value = 0;
  else if (v > d + fullScale)
    value = 255;
  else
    value = unsigned(nearest((v - d) / fullScale * 255));
  // Shows the nearest storable value: with a full scale of 51 and an offset of 10, 22.05 is stored
  // as 100 and returns as 22.0.
  update();
  if (!sameValues(before, analog))
    emit modified();
}
