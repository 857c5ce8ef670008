/*
 * Builds the telemetry page of a model, fills it from the model and writes the user's edits back.
 * The constructor creates every widget first, connects the handlers, adds the parts that suit the
 * board and ends with setup(), which loads the values. A lock flag keeps the handlers quiet while
 * code rather than the user changes a widget. Number boxes go further: LoadedValue remembers what
 * each one showed, so leaving a box untouched stores nothing. Handlers emit modified() once the
 * model has changed, and update() refreshes what depends on the modules and sensors.
 */
#include "telemetry.h"

#include "appdata.h"
#include "autocheckbox.h"
#include "autocombobox.h"
#include "firmware.h"
#include "generalsettings.h"
#include "loadedvalue.h"
#include "modeldata.h"
#include "telemetryanalog.h"
#include "telemetrycustomscreen.h"
#include "telemetrysensor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

  // Bounds the loop over both model.sensors and sensorPanels, so neither may hold fewer entries.
  constexpr int SENSOR_ROWS = 32;

  // Rounds instead of cutting off, because tenths are not exact in binary: (0.6 - 0.5) * 10 comes
  // to just under 1, which int() alone would turn into 0.
  int nearest(double value)
  {
    return int(std::round(value));
  }

  QLabel * boldLabel(const QString & text, QWidget * parent)
  {
    QLabel * label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
  }

  // Returns the widget with its own type, so a widget can be created, named and assigned in one
  // expression.
  template <class W>
  W * named(W * widget, const char * name)
  {
    widget->setObjectName(QLatin1String(name));
    return widget;
  }

  QDoubleSpinBox * doubleBox(QWidget * parent, const char * name, int decimals, double min, double max, double step,
                             double value)
  {
    QDoubleSpinBox * box = named(new QDoubleSpinBox(parent), name);
    // Decimals come first because the box rounds its limits and value to them. The range must
    // precede the value: a new box allows 0 to 99.99 and would turn -10 into 0.
    box->setDecimals(decimals);
    box->setRange(min, max);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
  }

}  // namespace

TelemetryPanel::TelemetryPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                               Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  ui(new TelemetryForm())
{
  const Board::Type board = firmware->getBoard();
  // Filling the widgets before connecting them keeps their starting items and values from reaching
  // the handlers.
  buildForm();
  connectForm();

  if (isArmBoard(board)) {
    // Binds the field only; the entries of this list are filled in by update().
    ui->varioSource->setField(model.telemetry.varioSource, this);
    ui->varioCenterSilent->setField(model.telemetry.varioCenterSilent, this);
    ui->A1GB->hide();
    ui->A2GB->hide();
    // Relies on buildForm() having given this group a grid; with another kind of layout the cast
    // returns null.
    QGridLayout * sensorsLayout = qobject_cast<QGridLayout *>(ui->sensorsGB->layout());
    for (int i = 0; i < SENSOR_ROWS; i++) {
      sensorPanels[i] = new TelemetrySensorPanel(this, model.sensors[i], model, generalSettings, firmware);
      sensorPanels[i]->setProperty("index", i);
      // Grid rows 0 and 1 hold the title and the check box, so sensor 0 sits in row 2 and sensor
      // 31 in row 33.
      sensorsLayout->addWidget(sensorPanels[i], i + 2, 0, 1, 2);
      // A change to a sensor's data refreshes the whole page, so the source lists are refilled as
      // well; a plain modified is just passed on.
      connect(sensorPanels[i], &TelemetrySensorPanel::dataModified, this, &TelemetryPanel::update);
      connect(sensorPanels[i], &TelemetrySensorPanel::modified, this, &TelemetryPanel::onModified);
    }
  }
  else {
    ui->sensorsGB->hide();
    ui->altimetryGB->hide();
    QGroupBox * groups[2] = {ui->A1GB, ui->A2GB};
    for (int i = 0; i < 2; i++) {
      analogs[i] = new TelemetryAnalog(this, model.telemetry.channels[i], model, generalSettings, firmware);
      analogs[i]->setObjectName(i == 0 ? "analogA1" : "analogA2");
      groups[i]->layout()->addWidget(analogs[i]);
      connect(analogs[i], &TelemetryAnalog::modified, this, &TelemetryPanel::onModified);
    }
  }

  if (isTaranisX9Board(board)) {
    // The same model field is bound to frskyVoltCB by populateVoltsSource() on boards that are not
    // ARM.
    ui->voltsSource->setField(model.telemetry.voltsSource, this);
    ui->altitudeSource->setField(model.telemetry.altitudeSource, this);
  }
  else {
    ui->topbarGB->hide();
  }

  // Caps the count at the four screens handled here: a capability of 6 still gives four tabs.
  // Slots past the count get no screen, which is why the loops over them test each pointer.
  const int screens = qBound(0, firmware->getCapability(CAP_TELEMETRY_SCREENS), 4);
  for (int j = 0; j < screens; j++) {
    telemetryCustomScreens[j] =
      new TelemetryCustomScreen(this, model, model.telemetry.screens[j], generalSettings, firmware);
    ui->customScreens->addTab(telemetryCustomScreens[j], tr("Telemetry screen %1").arg(j + 1));
    connect(telemetryCustomScreens[j], &TelemetryCustomScreen::modified, this, &TelemetryPanel::onModified);
  }

  disableMouseScrolling();
  // Comes last because it reads and hides widgets made above, and may override the visibility set
  // for the board.
  setup();
}

TelemetryPanel::~TelemetryPanel()
{
  // Frees the struct of pointers; the widgets have Qt parents and are deleted with them.
  delete ui;
}

// Creates the full set of widgets whatever the board is, so later code can use any ui pointer
// without a null test. The constructor and setup() then hide what does not apply.
void TelemetryPanel::buildForm()
{
  QVBoxLayout * layout = new QVBoxLayout(this);
  layout->setSpacing(4);

  QHBoxLayout * protocolRow = new QHBoxLayout();
  ui->telemetryProtocolLabel = named(new QLabel(tr("Protocol"), this), "telemetryProtocolLabel");
  ui->telemetryProtocolLabel->setMinimumWidth(100);
  ui->telemetryProtocol = named(new QComboBox(this), "telemetryProtocol");
  protocolRow->addWidget(ui->telemetryProtocolLabel);
  protocolRow->addWidget(ui->telemetryProtocol);
  protocolRow->addStretch();
  layout->addLayout(protocolRow);

  // Each call appends to the page, so the order of the calls is the order of the groups on screen.
  auto group = [this, layout](const char * name) {
    QGroupBox * box = named(new QGroupBox(this), name);
    layout->addWidget(box);
    return box;
  };

  ui->RSSIGB = group("RSSIGB");
  QGridLayout * rssi = new QGridLayout(ui->RSSIGB);
  rssi->addWidget(boldLabel(tr("RSSI"), ui->RSSIGB), 0, 0);
  const QStringList levels = {tr("----"), tr("Yellow"), tr("Orange"), tr("Red")};
  // The widget pointers are taken by reference so that the row can fill the ui members directly.
  auto alarmRow = [&](int row, const QString & text, QLabel *& label, QComboBox *& combo, QSpinBox *& box,
                      const char * comboName, const char * boxName) {
    label = new QLabel(text, ui->RSSIGB);
    label->setMinimumWidth(100);
    combo = named(new QComboBox(ui->RSSIGB), comboName);
    combo->addItems(levels);
    box = named(new QSpinBox(ui->RSSIGB), boxName);
    box->setRange(20, 80);
    box->setValue(50);
    rssi->addWidget(label, row, 0);
    rssi->addWidget(combo, row, 1);
    rssi->addWidget(box, row, 2);
  };
  alarmRow(1, tr("Alarm 1"), ui->rssiAlarmWarningLabel, ui->rssiAlarmWarningCB, ui->rssiAlarmWarningSB,
           "rssiAlarmWarningCB", "rssiAlarmWarningSB");
  alarmRow(2, tr("Alarm 2"), ui->rssiAlarmCriticalLabel, ui->rssiAlarmCriticalCB, ui->rssiAlarmCriticalSB,
           "rssiAlarmCriticalCB", "rssiAlarmCriticalSB");
  ui->disableTelemetryAlarms = named(new AutoCheckBox(ui->RSSIGB), "disableTelemetryAlarms");
  ui->disableTelemetryAlarms->setText(tr("Disable telemetry audio warnings"));
  rssi->addWidget(ui->disableTelemetryAlarms, 3, 0, 1, 2);
  rssi->setColumnStretch(3, 1);

  ui->A1GB = group("A1GB");
  QVBoxLayout * a1 = new QVBoxLayout(ui->A1GB);
  a1->addWidget(boldLabel(tr("A1"), ui->A1GB));
  ui->A2GB = group("A2GB");
  QVBoxLayout * a2 = new QVBoxLayout(ui->A2GB);
  a2->addWidget(boldLabel(tr("A2"), ui->A2GB));

  ui->altimetryGB = group("altimetryGB");
  QGridLayout * altimetry = new QGridLayout(ui->altimetryGB);
  altimetry->addWidget(boldLabel(tr("Altimetry"), ui->altimetryGB), 0, 0);
  altimetry->addWidget(new QLabel(tr("Vario source"), ui->altimetryGB), 1, 0);
  ui->varioSource = named(new AutoComboBox(ui->altimetryGB), "varioSource");
  altimetry->addWidget(ui->varioSource, 1, 1);
  altimetry->addWidget(new QLabel(tr("Vario limits"), ui->altimetryGB), 2, 0);
  ui->VarioLabel_1 = new QLabel(tr("Sink Max"), ui->altimetryGB);
  // The limits are shown with a fixed offset from the stored number: -17 to -3 here stands for a
  // stored -7 to 7, centred on -10.
  ui->varioLimitMin_DSB = doubleBox(ui->altimetryGB, "varioLimitMin_DSB", 0, -17, -3, 1, -10);
  ui->VarioLabel_3 = new QLabel(tr("Sink Min"), ui->altimetryGB);
  // Shown in tenths around -0.5, so -2.1 to 1.0 stands for a stored -16 to 15. The climb box below
  // is centred on +0.5 and covers -15 to 15.
  ui->varioLimitCenterMin_DSB = doubleBox(ui->altimetryGB, "varioLimitCenterMin_DSB", 1, -2.1, 1.0, 0.1, -0.5);
  QLabel * climbMinLabel = new QLabel(tr("Climb Min"), ui->altimetryGB);
  ui->varioLimitCenterMax_DSB = doubleBox(ui->altimetryGB, "varioLimitCenterMax_DSB", 1, -1.0, 2.0, 0.1, 0.5);
  QLabel * climbMaxLabel = new QLabel(tr("Climb Max"), ui->altimetryGB);
  ui->varioLimitMax_DSB = doubleBox(ui->altimetryGB, "varioLimitMax_DSB", 0, 3, 17, 1, 10);
  QLabel * silentLabel = new QLabel(tr("Center Silent"), ui->altimetryGB);
  ui->varioCenterSilent = named(new AutoCheckBox(ui->altimetryGB), "varioCenterSilent");
  const std::pair<QLabel *, QWidget *> columns[] = {{ui->VarioLabel_1, ui->varioLimitMin_DSB},
                                                    {ui->VarioLabel_3, ui->varioLimitCenterMin_DSB},
                                                    {climbMinLabel, ui->varioLimitCenterMax_DSB},
                                                    {climbMaxLabel, ui->varioLimitMax_DSB},
                                                    {silentLabel, ui->varioCenterSilent}};
  // The bound must match the number of pairs above. Column 0 belongs to the row titles, so pair c
  // goes into column c + 1, label above box.
  for (int c = 0; c < 5; c++) {
    altimetry->addWidget(columns[c].first, 2, c + 1);
    altimetry->addWidget(columns[c].second, 3, c + 1);
  }

  ui->topbarGB = group("topbarGB");
  QGridLayout * topbar = new QGridLayout(ui->topbarGB);
  topbar->addWidget(boldLabel(tr("Top Bar"), ui->topbarGB), 0, 0);
  topbar->addWidget(new QLabel(tr("Volts source"), ui->topbarGB), 1, 0);
  ui->voltsSource = named(new AutoComboBox(ui->topbarGB), "voltsSource");
  topbar->addWidget(ui->voltsSource, 1, 1);
  topbar->addWidget(new QLabel(tr("Altitude source"), ui->topbarGB), 2, 0);
  ui->altitudeSource = named(new AutoComboBox(ui->topbarGB), "altitudeSource");
  topbar->addWidget(ui->altitudeSource, 2, 1);
  topbar->setColumnStretch(2, 1);

  ui->variousGB = group("variousGB");
  QGridLayout * various = new QGridLayout(ui->variousGB);
  various->addWidget(boldLabel(tr("Various"), ui->variousGB), 0, 0);
  various->addWidget(new QLabel(tr("Serial Protocol"), ui->variousGB), 1, 0);
  ui->frskyProtoCB = named(new QComboBox(ui->variousGB), "frskyProtoCB");
  // Index 0 and 1 of the stored protocol; setup() appends the entry for index 2.
  ui->frskyProtoCB->addItems({tr("None"), tr("FrSky Sensor Hub")});
  various->addWidget(ui->frskyProtoCB, 1, 1);
  ui->fasOffset_label = new QLabel(tr("FAS Offset"), ui->variousGB);
  ui->fasOffset_DSB = doubleBox(ui->variousGB, "fasOffset_DSB", 1, -12.0, 12.0, 0.1, 0);
  ui->fasOffset_DSB->setSuffix(tr(" A"));
  ui->mahCount_label = new QLabel(tr("mAh count"), ui->variousGB);
  ui->mahCount_SB = named(new QSpinBox(ui->variousGB), "mahCount_SB");
  ui->mahCount_SB->setRange(0, 32767);
  ui->mahCount_SB->setSuffix(tr(" mAh"));
  ui->mahCount_ChkB = named(new QCheckBox(tr("Persistent mAh"), ui->variousGB), "mahCount_ChkB");
  various->addWidget(ui->fasOffset_label, 2, 0);
  various->addWidget(ui->fasOffset_DSB, 2, 1);
  various->addWidget(ui->mahCount_label, 2, 2);
  various->addWidget(ui->mahCount_SB, 2, 3);
  various->addWidget(ui->mahCount_ChkB, 2, 4);
  various->addWidget(new QLabel(tr("Volt source"), ui->variousGB), 3, 0);
  ui->frskyVoltCB = named(new AutoComboBox(ui->variousGB), "frskyVoltCB");
  various->addWidget(ui->frskyVoltCB, 3, 1);
  various->addWidget(new QLabel(tr("Current source"), ui->variousGB), 3, 2);
  ui->frskyCurrentCB = named(new AutoComboBox(ui->variousGB), "frskyCurrentCB");
  various->addWidget(ui->frskyCurrentCB, 3, 3);
  various->addWidget(new QLabel(tr("Blades"), ui->variousGB), 4, 0);
  // A double box with no decimals, so its value can be cast to int without losing anything.
  ui->bladesCount = doubleBox(ui->variousGB, "bladesCount", 0, 2, 5, 1, 2);
  various->addWidget(ui->bladesCount, 4, 1);

  ui->sensorsGB = group("sensorsGB");
  QGridLayout * sensors = new QGridLayout(ui->sensorsGB);
  sensors->addWidget(boldLabel(tr("Sensors"), ui->sensorsGB), 0, 0);
  ui->ignoreSensorIds = named(new AutoCheckBox(ui->sensorsGB), "ignoreSensorIds");
  ui->ignoreSensorIds->setText(tr("Disable multi sensor handling"));
  sensors->addWidget(ui->ignoreSensorIds, 1, 0);

  ui->customScreens = named(new QTabWidget(this), "customScreens");
  layout->addWidget(ui->customScreens);
  layout->addStretch();
}

// The connections are explicit although the slots have names that Qt can connect by itself;
// calling connectSlotsByName() too would run each handler twice. Number boxes use editingFinished,
// which setValue() does not emit, while combo and check boxes also signal changes made by code and
// so depend on the lock.
void TelemetryPanel::connectForm()
{
  connect(ui->telemetryProtocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetryPanel::on_telemetryProtocol_currentIndexChanged);
  connect(ui->frskyProtoCB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetryPanel::on_frskyProtoCB_currentIndexChanged);
  connect(ui->bladesCount, &QDoubleSpinBox::editingFinished, this, &TelemetryPanel::on_bladesCount_editingFinished);
  connect(ui->rssiAlarmWarningCB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetryPanel::on_rssiAlarmWarningCB_currentIndexChanged);
  connect(ui->rssiAlarmCriticalCB, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetryPanel::on_rssiAlarmCriticalCB_currentIndexChanged);
  connect(ui->rssiAlarmWarningSB, &QSpinBox::editingFinished, this, &TelemetryPanel::on_rssiAlarmWarningSB_editingFinished);
  connect(ui->rssiAlarmCriticalSB, &QSpinBox::editingFinished, this,
          &TelemetryPanel::on_rssiAlarmCriticalSB_editingFinished);
  connect(ui->varioLimitMin_DSB, &QDoubleSpinBox::editingFinished, this,
          &TelemetryPanel::on_varioLimitMin_DSB_editingFinished);
  connect(ui->varioLimitMax_DSB, &QDoubleSpinBox::editingFinished, this,
          &TelemetryPanel::on_varioLimitMax_DSB_editingFinished);
  connect(ui->varioLimitCenterMin_DSB, &QDoubleSpinBox::editingFinished, this,
          &TelemetryPanel::on_varioLimitCenterMin_DSB_editingFinished);
  connect(ui->varioLimitCenterMax_DSB, &QDoubleSpinBox::editingFinished, this,
          &TelemetryPanel::on_varioLimitCenterMax_DSB_editingFinished);
  connect(ui->fasOffset_DSB, &QDoubleSpinBox::editingFinished, this, &TelemetryPanel::on_fasOffset_DSB_editingFinished);
  connect(ui->mahCount_SB, &QSpinBox::editingFinished, this, &TelemetryPanel::on_mahCount_SB_editingFinished);
  connect(ui->mahCount_ChkB, &QCheckBox::toggled, this, &TelemetryPanel::on_mahCount_ChkB_toggled);
}

// Loads the model into the widgets. It appends combo entries without clearing them first, so a
// second call would list them twice.
void TelemetryPanel::setup()
{
  const Board::Type board = firmware->getBoard();
  const bool arm = isArmBoard(board);
  FrSkyData & telemetry = model->telemetry;
  RSSIAlarmData & rssi = model->rssiAlarms;
  // Held until the end: the combo and check box changes below would otherwise be written back to
  // the model as edits.
  lock = true;

  if (arm) {
    // The handler stores the row index, so the order of these entries must follow the protocol
    // numbers 0, 1 and 2.
    ui->telemetryProtocol->addItem(tr("FrSky S.PORT"), 0);
    ui->telemetryProtocol->addItem(tr("FrSky D"), 1);
    if (board == Board::BOARD_TYPE_9XR_PRO ||
        (isTaranisBoard(board) && generalSettings.auxSerialMode == SERIAL_PORT_TELEMETRY))
      ui->telemetryProtocol->addItem(tr("FrSky D (cable)"), 2);
    // If the model holds 2 but the cable entry was not added, the combo has no selection and the
    // model keeps its 2.
    ui->telemetryProtocol->setCurrentIndex(int(model->telemetryProtocol));
    ui->ignoreSensorIds->setField(telemetry.ignoreSensorIds, this);
    ui->disableTelemetryAlarms->setField(rssi.disabled, this);
  }
  else {
    ui->telemetryProtocolLabel->hide();
    ui->telemetryProtocol->hide();
    ui->ignoreSensorIds->hide();
    ui->disableTelemetryAlarms->hide();
  }

  // The range of the box has been set by now, so a threshold beyond 20 to 80 is shown as the
  // nearest limit.
  ui->rssiAlarmWarningSB->setValue(rssi.lowThreshold);
  ui->rssiAlarmCriticalSB->setValue(rssi.criticalThreshold);
  if (arm) {
    ui->rssiAlarmWarningCB->hide();
    ui->rssiAlarmCriticalCB->hide();
    ui->rssiAlarmWarningLabel->setText(tr("Low Alarm"));
    ui->rssiAlarmCriticalLabel->setText(tr("Critical Alarm"));
  }
  else {
    // The level is used as a row index: 0 is "----" and 3 is "Red".
    ui->rssiAlarmWarningCB->setCurrentIndex(int(rssi.levels[0]));
    ui->rssiAlarmCriticalCB->setCurrentIndex(int(rssi.levels[1]));
  }

  if (firmware->getCapability(CAP_VARIO_LIMITS)) {
    // Hides the sink limits only. They are still loaded below, because the climb handler compares
    // against the hidden sink value.
    if (!firmware->getCapability(CAP_VARIO_CENTER_LIMITS)) {
      ui->VarioLabel_1->hide();
      ui->varioLimitMin_DSB->hide();
      ui->VarioLabel_3->hide();
      ui->varioLimitCenterMin_DSB->hide();
    }
    // Turns stored offsets into shown limits, and the handlers do the reverse: a stored -2 shows
    // as -12, and a stored 4 in varioMax as 14.
    ui->varioLimitMin_DSB->setValue(telemetry.varioMin - 10);
    ui->varioLimitMax_DSB->setValue(telemetry.varioMax + 10);
    // Dividing by 10.0 keeps the tenths: a stored 3 shows as 0.8, where integer division would
    // give 0.5.
    ui->varioLimitCenterMax_DSB->setValue(telemetry.varioCenterMax / 10.0 + 0.5);
    ui->varioLimitCenterMin_DSB->setValue(telemetry.varioCenterMin / 10.0 - 0.5);
  }
  // Has the last word over the hide() in the constructor: a board that is not ARM still shows this
  // group if it has vario limits.
  ui->altimetryGB->setVisible(firmware->getCapability(CAP_VARIO_LIMITS));

  const bool fixedProtocol = firmware->getCapability(CAP_TELEMETRY_PROTOCOL_FIXED);
  ui->frskyProtoCB->setDisabled(fixedProtocol);
  // Bit 2 of the capability picks the wording only. The entry is added either way, so a stored
  // protocol of 2 can be shown.
  ui->frskyProtoCB->addItem(firmware->getCapability(CAP_TELEMETRY) & 4 ? tr("Winged Shadow How High")
                                                                       : tr("Winged Shadow How High (not supported)"));
  // Hidden unless the FAS offset or the mAh count below brings it back, so the protocol, blades
  // and source fields in it depend on one of those two. ARM boards never show it.
  ui->variousGB->hide();

  if (!arm) {
    // Either the firmware reports the option or the firmware type of the current profile contains
    // "fasoffset".
    const bool fasOffset = firmware->getCapability(CAP_FAS_OFFSET) ||
                           g.profile[g.id()].fwType().contains("fasoffset");
    if (fasOffset) {
      ui->fasOffset_DSB->setValue(telemetry.fasOffset / 10.0);
      ui->variousGB->show();
    }
    else {
      ui->fasOffset_label->hide();
      ui->fasOffset_DSB->hide();
    }
    if (firmware->getCapability(CAP_MAH_COUNT)) {
      // The stored count is shown only when it is persistent; otherwise the box stays at its
      // starting 0 and is disabled.
      if (telemetry.mAhPersistent) {
        ui->mahCount_ChkB->setChecked(true);
        ui->mahCount_SB->setValue(int(telemetry.storedMah));
      }
      else {
        ui->mahCount_SB->setDisabled(true);
      }
      ui->variousGB->show();
    }
    else {
      ui->mahCount_label->hide();
      ui->mahCount_SB->hide();
      ui->mahCount_ChkB->hide();
    }
    // A fixed protocol shows as the sensor hub; the record keeps what it holds.
    ui->frskyProtoCB->setCurrentIndex(fixedProtocol ? 1 : int(telemetry.usrProto));
    ui->bladesCount->setValue(telemetry.blades);
    populateVarioSource();
    populateVoltsSource();
    populateCurrentSource();
  }
  // Leaving a box that shows its field unchanged writes nothing.
  for (QAbstractSpinBox * box : QList<QAbstractSpinBox *>{
         ui->rssiAlarmWarningSB, ui->rssiAlarmCriticalSB, ui->varioLimitMin_DSB, ui->varioLimitMax_DSB,
         ui->varioLimitCenterMin_DSB, ui->varioLimitCenterMax_DSB, ui->fasOffset_DSB, ui->mahCount_SB,
         ui->bladesCount})
    LoadedValue::mark(box);
  // Released only after the boxes are marked, so a handler cannot run against a half-loaded form.
  lock = false;
}

// Fixed list for boards that are not ARM; on ARM, update() fills the same combo from the sensors.
void TelemetryPanel::populateVarioSource()
{
  AutoComboBox * cb = ui->varioSource;
  cb->clear();
  cb->setField(model->telemetry.varioSource, this);
  cb->addItem(tr("Alti"), 0);
  cb->addItem(tr("Alti+"), 1);
  cb->addItem(tr("VSpeed"), 2);
  cb->addItem(tr("A1"), 3);
  cb->addItem(tr("A2"), 4);
}

// The second argument is the value of an entry and differs from its row: FAS is in row 2 but has
// value 4.
void TelemetryPanel::populateVoltsSource()
{
  AutoComboBox * cb = ui->frskyVoltCB;
  cb->clear();
  cb->setField(model->telemetry.voltsSource, this);
  cb->addItem(tr("A1"), 0);
  cb->addItem(tr("A2"), 1);
  cb->addItem(tr("FAS"), 4);
  cb->addItem(tr("Cells"), 5);
}

// Value 0 means no source here, so the shared entries are one higher than in the volts list: A1 is
// 1 instead of 0, and FAS is 5 instead of 4.
void TelemetryPanel::populateCurrentSource()
{
  AutoComboBox * cb = ui->frskyCurrentCB;
  cb->clear();
  cb->setField(model->telemetry.currentSource, this);
  cb->addItem(tr("---"), 0);
  cb->addItem(tr("A1"), 1);
  cb->addItem(tr("A2"), 2);
  cb->addItem(tr("FAS"), 5);
}

// Refreshes what depends on settings made elsewhere, such as the module protocols. Field values
// loaded by setup() are mostly left as they are.
void TelemetryPanel::update()
{
  const Board::Type board = firmware->getBoard();
  if (isTaranisOrHorusBoard(board)) {
    // The protocol can be chosen only while the first module is off and the second is set to PPM.
    const bool free = model->modules[0].protocol == PROTO_OFF && model->modules[1].protocol == PROTO_PPM;
    ui->telemetryProtocol->setEnabled(free);
    if (!free) {
      // The radio then speaks S.PORT; shown so, stored so when the modules allow an edit.
      const bool wasLocked = lock;
      lock = true;
      // Display only, as the lock stops the handler from storing the 0. With 1 stored, the combo
      // shows 0 while a module is in use and returns to 1 afterwards.
      ui->telemetryProtocol->setCurrentIndex(0);
      lock = wasLocked;
    }
    else {
      // The former state is put back rather than set to false, so a caller that already holds the
      // lock keeps it.
      const bool wasLocked = lock;
      lock = true;
      ui->telemetryProtocol->setCurrentIndex(int(model->telemetryProtocol));
      lock = wasLocked;
    }
    // Both lists are rebuilt from the current model, so they follow changes to its sensors.
    populateTelemetrySourcesComboBox(ui->voltsSource, model, false);
    populateTelemetrySourcesComboBox(ui->altitudeSource, model, false);
  }
  if (isArmBoard(board)) {
    // Every ARM radio reads its vario from a sensor.
    populateTelemetrySourcesComboBox(ui->varioSource, model, false);
    // The constructor makes these rows on every ARM board, so they need no null test, unlike the
    // screens.
    for (TelemetrySensorPanel * row : sensorPanels)
      row->update();
    for (TelemetryCustomScreen * screen : telemetryCustomScreens) {
      if (screen)
        screen->update();
    }
  }
}

// Relays the signal of a child panel to whoever listens to this page, without refreshing anything.
void TelemetryPanel::onModified()
{
  emit modified();
}

void TelemetryPanel::on_telemetryProtocol_currentIndexChanged(int index)
{
  // A combo reports -1 when it loses its selection; cast to unsigned, that would be stored as a
  // huge number.
  if (lock || index < 0)
    return;
  model->telemetryProtocol = unsigned(index);
  emit modified();
}

void TelemetryPanel::on_frskyProtoCB_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  model->telemetry.usrProto = unsigned(index);
  // Runs after the field is written, so the screens see the new protocol when they refresh.
  for (TelemetryCustomScreen * screen : telemetryCustomScreens) {
    if (screen)
      screen->update();
  }
  emit modified();
}

// The pattern for the number boxes: stop if the box still shows what was loaded, remember the new
// value, store it, and emit only if the field really changed. Remembering matters because Enter
// and the later loss of focus both end an edit, and the second must do nothing.
void TelemetryPanel::on_bladesCount_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->bladesCount))
    return;
  LoadedValue::mark(ui->bladesCount);
  if (LoadedValue::store(model->telemetry.blades, int(ui->bladesCount->value())))
    emit modified();
}

void TelemetryPanel::on_rssiAlarmWarningCB_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  // Entry 0 of the levels belongs to the first alarm and entry 1 to the second, as in setup().
  model->rssiAlarms.levels[0] = unsigned(index);
  emit modified();
}

void TelemetryPanel::on_rssiAlarmCriticalCB_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  model->rssiAlarms.levels[1] = unsigned(index);
  emit modified();
}

void TelemetryPanel::on_rssiAlarmWarningSB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->rssiAlarmWarningSB))
    return;
  LoadedValue::mark(ui->rssiAlarmWarningSB);
  // The threshold is stored exactly as shown, without the offset or scale the vario limits use.
  if (LoadedValue::store(model->rssiAlarms.lowThreshold, ui->rssiAlarmWarningSB->value()))
    emit modified();
}

void TelemetryPanel::on_rssiAlarmCriticalSB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->rssiAlarmCriticalSB))
    return;
  LoadedValue::mark(ui->rssiAlarmCriticalSB);
  if (LoadedValue::store(model->rssiAlarms.criticalThreshold, ui->rssiAlarmCriticalSB->value()))
    emit modified();
}

void TelemetryPanel::on_varioLimitMin_DSB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->varioLimitMin_DSB))
    return;
  LoadedValue::mark(ui->varioLimitMin_DSB);
  // Undoes the offset from setup(): a shown -12 is stored as -2.
  if (LoadedValue::store(model->telemetry.varioMin, nearest(ui->varioLimitMin_DSB->value() + 10)))
    emit modified();
}

void TelemetryPanel::on_varioLimitMax_DSB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->varioLimitMax_DSB))
    return;
  LoadedValue::mark(ui->varioLimitMax_DSB);
  // The offset has the opposite sign to that of the sink limit: a shown 14 is stored as 4.
  if (LoadedValue::store(model->telemetry.varioMax, nearest(ui->varioLimitMax_DSB->value() - 10)))
    emit modified();
}

// Keeps the sink limit from rising above the climb limit by pushing the climb limit up. With climb
// at 0.5, entering 0.8 moves climb to 0.8 as well, storing 3 for climb and 13 for sink.
void TelemetryPanel::on_varioLimitCenterMin_DSB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->varioLimitCenterMin_DSB))
    return;
  LoadedValue::mark(ui->varioLimitCenterMin_DSB);
  const double sinkMin = ui->varioLimitCenterMin_DSB->value();
  bool changed = false;
  if (sinkMin > ui->varioLimitCenterMax_DSB->value()) {
    // setValue() does not end an edit, so the climb handler will not run; its box has to be marked
    // and its field stored here. The sink box stops at 1.0, so the climb box can always take the
    // value.
    ui->varioLimitCenterMax_DSB->setValue(sinkMin);
    LoadedValue::mark(ui->varioLimitCenterMax_DSB);
    changed = LoadedValue::store(model->telemetry.varioCenterMax, nearest((sinkMin - 0.5) * 10));
  }
  // The |= always runs the store; with || a change to the climb limit would leave the sink limit
  // unsaved.
  changed |= LoadedValue::store(model->telemetry.varioCenterMin, nearest((sinkMin + 0.5) * 10));
  if (changed)
    emit modified();
}

void TelemetryPanel::on_varioLimitCenterMax_DSB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->varioLimitCenterMax_DSB))
    return;
  // Here the edited box gives way instead: with sink at 0.2, entering -0.4 turns into 0.2 and is
  // stored as -3.
  if (ui->varioLimitCenterMin_DSB->value() > ui->varioLimitCenterMax_DSB->value())
    ui->varioLimitCenterMax_DSB->setValue(ui->varioLimitCenterMin_DSB->value());
  // Marked after the correction, so the remembered value is the one left on screen.
  LoadedValue::mark(ui->varioLimitCenterMax_DSB);
  if (LoadedValue::store(model->telemetry.varioCenterMax, nearest((ui->varioLimitCenterMax_DSB->value() - 0.5) * 10)))
    emit modified();
}

void TelemetryPanel::on_fasOffset_DSB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->fasOffset_DSB))
    return;
  LoadedValue::mark(ui->fasOffset_DSB);
  // Stored in tenths of an ampere: 1.5 becomes 15, and the box limits of 12 A give -120 to 120.
  if (LoadedValue::store(model->telemetry.fasOffset, nearest(ui->fasOffset_DSB->value() * 10)))
    emit modified();
}

void TelemetryPanel::on_mahCount_SB_editingFinished()
{
  if (lock || !LoadedValue::edited(ui->mahCount_SB))
    return;
  LoadedValue::mark(ui->mahCount_SB);
  // The box allows 0 to 32767, so the cast to unsigned never meets a negative number.
  if (LoadedValue::store(model->telemetry.storedMah, unsigned(ui->mahCount_SB->value())))
    emit modified();
}

void TelemetryPanel::on_mahCount_ChkB_toggled(bool checked)
{
  if (lock)
    return;
  // Only the flag changes. Clearing it disables the count but leaves the stored number in the
  // model.
  model->telemetry.mAhPersistent = checked;
  ui->mahCount_SB->setEnabled(checked);
  emit modified();
}
