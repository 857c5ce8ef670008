/*
 * Runs the telemetry panel on two timers. The frame timer calls generateTelemetryFrame, which
 * walks a shared cycle of 27 items, has buildFrame turn the matching boxes into one packet and
 * emits it to the simulator. The replay timer steps the playback controller through a log. Frames
 * flow only while Simulate is checked and the simulator has reported that it started. Sensor
 * instances are filled in from the simulator at each start, and ratios are read again once per
 * cycle.
 */
#include "telemetrysimulator.h"

#include "simulatorinterface.h"
#include "sportpacket.h"
#include "telemetrysimulatorform.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHideEvent>
#include <QLineEdit>
#include <QMutex>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include <cmath>

namespace {

// Indexed by the position of the replayRate slider, whose range of 0 to 8 must match these nine
// entries; position 4 is normal speed.
const double SPEEDS[] = {0.2, 0.4, 0.6, 0.8, 1.0, 2.0, 3.0, 4.0, 5.0};

// Truncated toward zero; negative or non-finite gives 0; then held to the limit.
uint32_t unsignedValue(double product, uint32_t limit)
{
  // A ratio box at zero makes the product infinite, or NaN when the value is zero as well, and
  // both end here as 0.
  if (!std::isfinite(product) || product <= 0)
    return 0;
  if (product >= double(limit))
    return limit;
  return uint32_t(product);
}

// Truncated toward zero and held within -2147483647 to 2147483647.
uint32_t signedValue(double product)
{
  // NaN fails both comparisons below and would reach the integer cast, which is undefined for it,
  // so it is caught first. Infinities are simply held to the limit.
  if (std::isnan(product))
    return 0;
  const double limit = 2147483647.0;
  const double held = product > limit ? limit : (product < -limit ? -limit : product);
  // Negative values travel as two's complement: -1.5 in hundredths is -150, sent as 0xFFFFFF6A.
  return uint32_t(int32_t(held));
}

// An instance field read in C notation, less one: the physical id (255 when unreadable or 0).
uint8_t physicalId(const QLineEdit* field, bool* ok)
{
  // Base 0 accepts decimal, 0x hexadecimal and octal with a leading 0, so both 25 and 0x19 give id
  // 24. A failed read is reported through ok, and generateTelemetryFrame then drops the frame.
  const int instance = field->text().toInt(ok, 0);
  return uint8_t(instance - 1);
}

// The pointer to member lets one constant table name a field in the form of whichever panel is
// being filled.
struct SensorDefault
{
  QLineEdit* Ui::TelemetrySimulator::*field;
  uint16_t dataId;
  uint8_t instance;
};

// The ids here must agree with those in buildFrame, or a field would show the instance of another
// sensor. The order of the entries has no effect.
const SensorDefault SENSOR_DEFAULTS[] = {
  {&Ui::TelemetrySimulator::rxbt_inst, 0xF104, 1},     {&Ui::TelemetrySimulator::rssi_inst, 0xF101, 25},
  {&Ui::TelemetrySimulator::swr_inst, 0xF105, 25},     {&Ui::TelemetrySimulator::a1_inst, 0xF102, 1},
  {&Ui::TelemetrySimulator::a2_inst, 0xF103, 1},       {&Ui::TelemetrySimulator::a3_inst, 0x0900, 1},
  {&Ui::TelemetrySimulator::a4_inst, 0x0910, 1},       {&Ui::TelemetrySimulator::t1_inst, 0x0400, 1},
  {&Ui::TelemetrySimulator::t2_inst, 0x0410, 1},       {&Ui::TelemetrySimulator::rpm_inst, 0x0500, 5},
  {&Ui::TelemetrySimulator::fuel_inst, 0x0600, 1},     {&Ui::TelemetrySimulator::vvspd_inst, 0x0110, 1},
  {&Ui::TelemetrySimulator::valt_inst, 0x0100, 1},     {&Ui::TelemetrySimulator::fasv_inst, 0x0210, 3},
  {&Ui::TelemetrySimulator::fasc_inst, 0x0200, 3},     {&Ui::TelemetrySimulator::cells_inst, 0x0300, 2},
  {&Ui::TelemetrySimulator::aspd_inst, 0x0A00, 1},     {&Ui::TelemetrySimulator::gpsa_inst, 0x0820, 4},
  {&Ui::TelemetrySimulator::gpss_inst, 0x0830, 4},     {&Ui::TelemetrySimulator::gpsc_inst, 0x0840, 4},
  {&Ui::TelemetrySimulator::gpst_inst, 0x0850, 4},     {&Ui::TelemetrySimulator::gpsll_inst, 0x0800, 4},
  {&Ui::TelemetrySimulator::accx_inst, 0x0700, 1},     {&Ui::TelemetrySimulator::accy_inst, 0x0710, 1},
  {&Ui::TelemetrySimulator::accz_inst, 0x0720, 1},     {&Ui::TelemetrySimulator::fuel_qty_inst, 0x0A10, 1},
};

// The position in the cycle and the emulators belong to the process, shared by every panel.
int item = 0;
// Both pointers stay null until the first generateTelemetryFrame, and buildFrame uses them without
// a check, so it must not be called before that.
TelemetrySimulator::FlvssEmulator* flvss = nullptr;
TelemetrySimulator::GPSEmulator* gps = nullptr;

}  // namespace

TelemetrySimulator::TelemetrySimulator(QWidget* parent, SimulatorInterface* simulator) :
  QWidget(parent),
  ui(new Ui::TelemetrySimulator),
  simulator(simulator)
{
  // Creates every widget that ui points to, so it has to precede all use of ui below.
  ui->setupUi(this);
  // Qt shows the special text while a box is at its minimum, so A1, A2, rpm and fuel look blank at
  // zero, which is also when buildFrame sends nothing for them.
  for (QAbstractSpinBox* box : std::initializer_list<QAbstractSpinBox*>{ui->A1, ui->A2, ui->A3, ui->A4, ui->rpm,
                                                                         ui->fuel})
    box->setSpecialValueText(" ");
  // The ratios are display only; refreshSensorRatios overwrites them from the simulator.
  ui->rxbt_ratio->setEnabled(false);
  ui->A1_ratio->setEnabled(false);
  ui->A2_ratio->setEnabled(false);

  frameTimer.setInterval(10);
  connect(&frameTimer, &QTimer::timeout, this, &TelemetrySimulator::generateTelemetryFrame);
  connect(&replayTimer, &QTimer::timeout, this, &TelemetrySimulator::onLogTimerEvent);
  // Must exist before the connections below can deliver a signal, because the replay slots call it
  // without a null check.
  playback = new LogPlaybackController(ui);

  connect(ui->Simulate, &QCheckBox::toggled, this, &TelemetrySimulator::onSimulateToggled);
  connect(ui->loadLogFile, &QPushButton::released, this, &TelemetrySimulator::onLoadLogFile);
  connect(ui->play, &QPushButton::released, this, &TelemetrySimulator::onPlay);
  connect(ui->rewind, &QPushButton::clicked, this, &TelemetrySimulator::onRewind);
  connect(ui->stepForward, &QPushButton::clicked, this, &TelemetrySimulator::onStepForward);
  connect(ui->stepBack, &QPushButton::clicked, this, &TelemetrySimulator::onStepBack);
  connect(ui->stop, &QPushButton::clicked, this, &TelemetrySimulator::onStop);
  connect(ui->positionIndicator, &QScrollBar::valueChanged, this, &TelemetrySimulator::onPositionIndicatorChanged);
  connect(ui->replayRate, &QSlider::valueChanged, this, &TelemetrySimulator::onReplayRateChanged);

  connect(this, &TelemetrySimulator::telemetryDataChanged, simulator, &SimulatorInterface::sendTelemetry);
  connect(simulator, &SimulatorInterface::started, this, &TelemetrySimulator::onSimulatorStarted);
  connect(simulator, &SimulatorInterface::stopped, this, &TelemetrySimulator::onSimulatorStopped);
}

TelemetrySimulator::~TelemetrySimulator()
{
  // Timers stop before playback is deleted, since onLogTimerEvent uses it. Deleting ui frees the
  // struct of pointers; the widgets are children of this panel and go with it.
  frameTimer.stop();
  replayTimer.stop();
  delete playback;
  delete ui;
}

void TelemetrySimulator::onSimulatorStarted()
{
  simulatorStarted = true;
  setupDataFields();
}

void TelemetrySimulator::onSimulatorStopped()
{
  // The frame timer may go on ticking, but the loop in generateTelemetryFrame now ends at once.
  simulatorStarted = false;
}

void TelemetrySimulator::onSimulateToggled(bool isChecked)
{
  if (isChecked)
    frameTimer.start();
  else
    frameTimer.stop();
}

void TelemetrySimulator::setupDataFields()
{
  // Runs at each simulator start and replaces whatever instances had been typed in.
  for (const SensorDefault& sensor : SENSOR_DEFAULTS)
    (ui->*sensor.field)->setText(QString::number(simulator->getSensorInstance(sensor.dataId, sensor.instance)));
  refreshSensorRatios();
}

void TelemetrySimulator::refreshSensorRatios()
{
  // The simulator gives ratios in tenths, so 132 is shown as 13.2.
  ui->rxbt_ratio->setValue(simulator->getSensorRatio(0xF104) / 10.0);
  ui->A1_ratio->setValue(simulator->getSensorRatio(0xF102) / 10.0);
  ui->A2_ratio->setValue(simulator->getSensorRatio(0xF103) / 10.0);
}

int TelemetrySimulator::replayInterval() const
{
  // Milliseconds per row: rows 0.5 s apart take 100 ms at 5x and 2500 ms at 0.2x.
  return int(playback->logFrequency * 1000 / SPEEDS[ui->replayRate->value()]);
}

void TelemetrySimulator::onLogTimerEvent()
{
  playback->stepForward(false);
}

void TelemetrySimulator::onLoadLogFile()
{
  // Halts a running replay first, so the timer cannot step through rows while they are being
  // replaced.
  onStop();
  playback->loadLogFile();
}

void TelemetrySimulator::onPlay()
{
  if (playback->isReady()) {
    // Starting a timer that already runs restarts it, so pressing play again picks up the current
    // period.
    replayTimer.start(replayInterval());
    playback->play();
  }
}

void TelemetrySimulator::onRewind()
{
  if (playback->isReady()) {
    replayTimer.stop();
    playback->rewind();
  }
}

void TelemetrySimulator::onStepForward()
{
  if (playback->isReady()) {
    // A manual step ends timed replay; otherwise the next tick would move off the chosen row.
    replayTimer.stop();
    playback->stepForward(true);
  }
}

void TelemetrySimulator::onStepBack()
{
  if (playback->isReady()) {
    replayTimer.stop();
    playback->stepBack();
  }
}

void TelemetrySimulator::onStop()
{
  if (playback->isReady()) {
    replayTimer.stop();
    playback->stop();
  }
}

void TelemetrySimulator::onPositionIndicatorChanged(int value)
{
  // Qt emits valueChanged for moves made by code as well as by the user, so both refresh the label
  // and the boxes here.
  if (playback->isReady()) {
    playback->updatePositionLabel(value);
    playback->setUiDataValues();
  }
}

void TelemetrySimulator::onReplayRateChanged(int)
{
  // An idle timer needs no update, because onPlay works out the period afresh.
  if (replayTimer.isActive())
    replayTimer.setInterval(replayInterval());
}

void TelemetrySimulator::hideEvent(QHideEvent* event)
{
  // Both states are saved before the next lines change them: unchecking stops the frame timer and
  // the click on stop runs onStop.
  simulateWasChecked = ui->Simulate->isChecked();
  replayWasRunning = replayTimer.isActive();
  ui->Simulate->setChecked(false);
  ui->stop->click();
  event->accept();
}

void TelemetrySimulator::showEvent(QShowEvent*)
{
  // Checking the box again restarts the frame timer through onSimulateToggled.
  ui->Simulate->setChecked(simulateWasChecked);
  if (replayWasRunning)
    ui->play->click();
}

// Builds the frame of one item of the cycle; false when the item sends nothing.
bool TelemetrySimulator::buildFrame(int cur, unsigned char* buffer, bool* ok)
{
  // In the cases below a blank or zero box ends the expression before frame is called, which
  // leaves the buffer untouched.
  Ui::TelemetrySimulator& f = *ui;
  auto frame = [&](QLineEdit* instance, uint16_t dataId, uint32_t value) {
    return generateSportPacket(buffer, physicalId(instance, ok), 0x10, dataId, value);
  };
  switch (cur) {
    case 0: {
      // Needs no box, so it goes out in every cycle and the ratios are refreshed before items 1, 4
      // and 5 divide by them.
      const bool built = generateSportPacket(buffer, 1, 0x10, 0xF106, 11);
      refreshSensorRatios();
      return built;
    }
    case 1:
      // Scales the voltage to a byte relative to the ratio: 5.2 V at ratio 13.2 gives 100.45, sent
      // as 100. Here an emptied box is what suppresses the frame, not a zero.
      return !f.rxbt->text().isEmpty() &&
             frame(f.rxbt_inst, 0xF104, unsignedValue(f.rxbt->value() * 255 / f.rxbt_ratio->value(), 255));
    case 2:
      return !f.Rssi->text().isEmpty() && frame(f.rssi_inst, 0xF101, qBound(0, f.Rssi->text().toInt(), 255));
    case 3:
      return !f.Swr->text().isEmpty() && frame(f.swr_inst, 0xF105, qBound(0, f.Swr->text().toInt(), 65535));
    case 4:
      return f.A1->value() > 0 &&
             frame(f.a1_inst, 0xF102, unsignedValue(f.A1->value() * 255 / f.A1_ratio->value(), 255));
    case 5:
      return f.A2->value() > 0 &&
             frame(f.a2_inst, 0xF103, unsignedValue(f.A2->value() * 255 / f.A2_ratio->value(), 255));
    case 6:
      // Sent in hundredths, so 12.5 becomes 1250.
      return f.A3->value() != 0 && frame(f.a3_inst, 0x0900, signedValue(f.A3->value() * 100));
    case 7:
      return f.A4->value() != 0 && frame(f.a4_inst, 0x0910, signedValue(f.A4->value() * 100));
    case 8:
      return f.T1->value() != 0 && frame(f.t1_inst, 0x0400, uint32_t(f.T1->value()));
    case 9:
      return f.T2->value() != 0 && frame(f.t2_inst, 0x0410, uint32_t(f.T2->value()));
    case 10:
      return f.rpm->value() > 0 && frame(f.rpm_inst, 0x0500, unsignedValue(f.rpm->value(), 0x7FFFFFFF));
    case 11:
      return f.fuel->value() > 0 && frame(f.fuel_inst, 0x0600, unsignedValue(f.fuel->value(), 65535));
    case 12:
      return f.vspeed->value() != 0 && frame(f.vvspd_inst, 0x0110, signedValue(f.vspeed->value() * 100));
    case 13:
      return f.valt->value() != 0 && frame(f.valt_inst, 0x0100, signedValue(f.valt->value() * 100));
    case 14:
      // A negative voltage passes this test but is held to 0 by unsignedValue.
      return f.vfas->value() != 0 &&
             frame(f.fasv_inst, 0x0210, unsignedValue(f.vfas->value() * 100, 0xFFFFFFFF));
    case 15:
      // Current goes out in tenths: 12.3 A becomes 123.
      return f.curr->value() != 0 &&
             frame(f.fasc_inst, 0x0200, unsignedValue(f.curr->value() * 10, 0xFFFFFFFF));
    case 16: {
      const bool hasCells = f.cell1->value() > 0.009;
      double cells[6] = {hasCells ? f.cell1->value() : 0, f.cell2->value(), f.cell3->value(),
                         f.cell4->value(),                 f.cell5->value(), f.cell6->value()};
      // Called even when the first cell is blank, so that the emulator's stored voltages are
      // cleared too.
      const uint32_t word = flvss->setAllCells_GetNextPair(cells);
      return hasCells && frame(f.cells_inst, 0x0300, word);
    }
    case 17:
      // Converts km/h to tenths of a knot: 100 km/h becomes 539.
      return f.aspeed->value() > 0 &&
             frame(f.aspd_inst, 0x0A00, unsignedValue(f.aspeed->value() * 5.39957, 0xFFFFFFFF));
    case 18:
      // The GPS items load the emulator just before asking for the word, because it keeps the last
      // value it was given.
      if (f.gps_alt->value() == 0)
        return false;
      gps->setGPSAltitude(f.gps_alt->value());
      return frame(f.gpsa_inst, 0x0820, gps->getNextPacketData(0x0820));
    case 19:
      if (!(f.gps_speed->value() > 0))
        return false;
      gps->setGPSSpeedKMH(f.gps_speed->value());
      return frame(f.gpss_inst, 0x0830, gps->getNextPacketData(0x0830));
    case 20:
      if (f.gps_course->value() == 0)
        return false;
      gps->setGPSCourse(f.gps_course->value());
      return frame(f.gpsc_inst, 0x0840, gps->getNextPacketData(0x0840));
    case 21:
      if (f.gps_time->text().isEmpty())
        return false;
      gps->setGPSDateTime(f.gps_time->text());
      // One call per cycle, so date and time together need two cycles; latitude and longitude in
      // item 22 likewise.
      return frame(f.gpst_inst, 0x0850, gps->getNextPacketData(0x0850));
    case 22:
      if (f.gps_latlon->text().isEmpty())
        return false;
      gps->setGPSLatLon(f.gps_latlon->text());
      return frame(f.gpsll_inst, 0x0800, gps->getNextPacketData(0x0800));
    case 23:
      return f.accx->value() != 0 && frame(f.accx_inst, 0x0700, signedValue(f.accx->value() * 100));
    case 24:
      return f.accy->value() != 0 && frame(f.accy_inst, 0x0710, signedValue(f.accy->value() * 100));
    case 25:
      return f.accz->value() != 0 && frame(f.accz_inst, 0x0720, signedValue(f.accz->value() * 100));
    case 26:
      // Hundredths held to 24 bits; the box's maximum of 100000 gives 10000000, which fits.
      return f.fuel_qty->value() > 0 &&
             frame(f.fuel_qty_inst, 0x0A10, unsignedValue(f.fuel_qty->value() * 100.0, 0xFFFFFF));
    default:
      return false;
  }
}

void TelemetrySimulator::generateTelemetryFrame()
{
  static QMutex creation;
  {
    // Makes the check and the creation one step if frames are generated from more than one thread.
    QMutexLocker lock(&creation);
    if (!flvss) {
      static FlvssEmulator flvssInstance;
      static GPSEmulator gpsInstance;
      flvss = &flvssInstance;
      gps = &gpsInstance;
    }
  }

  // Skips silent items within a single tick, so blank boxes do not slow down the sensors that have
  // values.
  while (simulatorStarted) {
    const int cur = item++;
    // 26 is the last case of buildFrame and must grow with it. Returning at the end of the cycle
    // also bounds the loop when no item can be sent.
    if (cur > 26) {
      item = 0;
      return;
    }
    unsigned char buffer[9] = {0};
    bool ok = true;
    buildFrame(cur, buffer, &ok);
    // The buffer starts zeroed, so bytes 2 and 3 both still zero mean that the item built nothing;
    // buildFrame's return value is not used.
    if (ok && (buffer[2] || buffer[3])) {
      // QByteArray copies the nine bytes, so the frame outlives the local buffer.
      emit telemetryDataChanged(QByteArray(reinterpret_cast<const char*>(buffer), 9));
      return;
    }
  }
}
