/*
 * Edits one module record of a model, or the trainer settings when moduleIdx is negative. The
 * constructor builds the form, update() decides from the record which widgets show and loads them,
 * and the slots carry user edits back: they check for a real change, write the record, refresh
 * what depends on it and emit modified(). The lock flag and signal blockers keep values set by
 * code from being taken for edits. Failsafe rows live in failsafeGroupsMap, keyed by channel, and
 * setupFailsafes() matches them to the channels the module sends.
 */
#include "modulepanel.h"
#include "boards.h"
#include "divroundclosest.h"
#include "firmware.h"
#include "loadedvalue.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "multiprotocols.h"
#include "stepspinbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cmath>

// Static, so one choice serves all panels: 1 shows percent, 2 shows microseconds. The numbers are
// the button ids given to btnGrpValueType in buildForm().
quint8 ModulePanel::failsafesValueDisplayType = 1;

namespace {

// The context "Module" must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup
// finds no translation and returns the source text.
QString formText(const char * text)
{
  return QCoreApplication::translate("Module", text);
}

void setComboItemEnabled(QComboBox * combo, int index, bool enabled)
{
  // A plain QComboBox uses a QStandardItemModel, whose items can be disabled one by one. With
  // another model, or an index that has no item, nothing happens.
  if (QStandardItemModel * items = qobject_cast<QStandardItemModel *>(combo->model())) {
    if (QStandardItem * item = items->item(index))
      item->setEnabled(enabled);
  }
}

}  // namespace

ModulePanel::ModulePanel(QWidget * parent, ModelData & model, ModuleData & module, GeneralSettings & generalSettings,
                         Firmware * firmware, int moduleIdx) :
  ModelPanel(parent, model, generalSettings, firmware),
  module(module),
  moduleIdx(moduleIdx)
{
  // Held until the end of the constructor, so that filling the form cannot write to the record or
  // emit modified().
  lock = true;
  buildForm();
  const Board::Type board = firmware->getBoard();
  labelModule->setText(ModuleData::indexToString(moduleIdx, firmware));

  // Trainer case. Unsuitable modes are disabled rather than removed, because a row's index is the
  // mode's number and removing one would shift those after it.
  if (moduleIdx < 0) {
    if (isHorusBoard(board)) {
      setComboItemEnabled(trainerMode, TRAINER_MODE_MASTER_SBUS_MODULE, false);
      setComboItemEnabled(trainerMode, TRAINER_MODE_MASTER_CPPM_MODULE, false);
    }
    // The battery compartment input needs the radio's auxiliary serial port to be set to SBUS
    // trainer.
    if (generalSettings.auxSerialMode != SERIAL_PORT_SBUS_TRAINER)
      setComboItemEnabled(trainerMode, TRAINER_MODE_MASTER_SBUS_BATTERY, false);
    // The row number is the stored mode, so the list in buildForm() must keep the order of the
    // trainer mode numbers.
    trainerMode->setCurrentIndex(int(model.trainerMode));
    if (!isTaranisOrHorusBoard(board)) {
      labels[trainerMode]->hide();
      trainerMode->hide();
    }
  }
  else {
    labels[trainerMode]->hide();
    trainerMode->hide();
  }

  // Protocols the radio lacks for this module are skipped, so rows and protocol numbers drift
  // apart. The number travels as item data, and onProtocolChanged() reads it from there.
  for (int p = 0; p <= PROTO_SBUS; p++) {
    if (!firmware->isAvailable(PulsesProtocol(p), moduleIdx))
      continue;
    const QString text = (p == PROTO_R9M && board == Board::BOARD_TYPE_X_LITE) ? QString("FrSky R9M Mini")
                                                                                : ModuleData::protocolToString(p);
    protocol->addItem(text, p);
  }
  if (moduleIdx >= 0 && protocol->findData(module.protocol) < 0) {
    // The record holds a protocol this radio lacks (a converted model): shown as
    // such and kept until the user picks another; it cannot be picked again.
    protocol->addItem(tr("%1 (not available on this radio)").arg(ModuleData::protocolToString(unsigned(module.protocol))),
                      module.protocol);
    setComboItemEnabled(protocol, protocol->count() - 1, false);
  }
  // findData() gives -1 when nothing matches, which can still happen for the trainer panel; the
  // first row is then selected.
  protocol->setCurrentIndex(qMax(0, protocol->findData(module.protocol)));

  // Here row n is protocol n, with no gaps, so update() and onMultiProtocolChanged() use the index
  // directly.
  for (int n = 0; n < 49; n++)
    multiProtocol->addItem(Multiprotocols::protocolToString(n, false), n);

  btnGrpValueType->button(failsafesValueDisplayType)->setChecked(true);
  // Rows must exist before update(), which writes the channel names into them.
  setupFailsafes();
  disableMouseScrolling();
  update();

  // Connects the slots named on_<object name>_<signal> to the child widgets with those object
  // names. Renaming a widget's object name without its slot silences that edit, and the widgets
  // must already exist at this point.
  QMetaObject::connectSlotsByName(this);
  // These three combos have slots outside the naming scheme, so they are connected by hand. They
  // are connected after the form is filled.
  connect(protocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModulePanel::onProtocolChanged);
  connect(multiSubType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ModulePanel::onSubTypeChanged);
  connect(multiProtocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &ModulePanel::onMultiProtocolChanged);
  // Emitted when the user edits the first channel or the count; the failsafe rows then follow the
  // new range.
  connect(this, &ModulePanel::channelsRangeChanged, this, &ModulePanel::setupFailsafes);
  connect(btnGrpValueType, &QButtonGroup::idClicked, this,
          &ModulePanel::onFailsafesDisplayValueTypeChanged);
  lock = false;
}

// The widgets are children of the panel, directly or through other widgets, so Qt deletes them
// with it.
ModulePanel::~ModulePanel()
{
}

// Creates the widgets with provisional ranges and no regard to the record; update() later sets the
// ranges, texts and visibility that depend on protocol and radio. Object names matter here, since
// the slots are connected through them.
void ModulePanel::buildForm()
{
  QVBoxLayout * outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  QFrame * line = new QFrame(this);
  line->setObjectName("line");
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  outer->addWidget(line);
  labelModule = new QLabel("Label", this);
  labelModule->setObjectName("label_module");
  QFont bold = labelModule->font();
  bold.setBold(true);
  labelModule->setFont(bold);
  outer->addWidget(labelModule);

  QGroupBox * moduleGB = new QGroupBox(this);
  moduleGB->setObjectName("moduleGB");
  QVBoxLayout * moduleRows = new QVBoxLayout(moduleGB);
  QHBoxLayout * columns = new QHBoxLayout();
  moduleRows->addLayout(columns);
  QGridLayout * column[3];
  for (QGridLayout *& grid : column) {
    grid = new QGridLayout();
    columns->addLayout(grid);
  }
  columns->addStretch();
  outer->addWidget(moduleGB);

  // Next free grid row of each of the three columns.
  int rows[3] = {};
  // Puts an editor in the next row of column c, with its label to the left. The row counter moves
  // on after both are placed, so that they share a row.
  auto place = [&](int c, const char * labelName, const char * labelText, QWidget * editor) {
    QLabel * label = nullptr;
    if (labelName) {
      label = new QLabel(formText(labelText), this);
      label->setObjectName(labelName);
      // Remembered so that update() can show or hide an editor together with its label.
      labels[editor] = label;
      column[c]->addWidget(label, rows[c], 0);
    }
    column[c]->addWidget(editor, rows[c]++, 1);
  };
  auto combo = [this](const char * objectName, std::initializer_list<const char *> items) {
    QComboBox * result = new QComboBox(this);
    result->setObjectName(objectName);
    for (const char * item : items)
      result->addItem(formText(item));
    return result;
  };
  auto spin = [this](const char * objectName, int minimum, int maximum, int step, int value) {
    QSpinBox * result = new StepSpinBox(this);
    result->setObjectName(objectName);
    // The range goes in before the value: a QSpinBox starts with 0 to 99, which would cut the 300
    // of ppmDelay to 99.
    result->setRange(minimum, maximum);
    result->setSingleStep(step);
    result->setValue(value);
    return result;
  };
  auto warning = [this](const char * objectName, const char * text) {
    QLabel * result = new QLabel(formText(text), this);
    result->setObjectName(objectName);
    QPalette palette = result->palette();
    // Red while the panel is enabled, in an active or inactive window, and grey when disabled, so
    // a disabled panel does not draw the eye.
    palette.setColor(QPalette::Active, QPalette::WindowText, QColor(198, 17, 36));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, QColor(198, 17, 36));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(106, 104, 100));
    result->setPalette(palette);
    return result;
  };

  // Left empty here; the constructor adds the protocols the radio offers.
  protocol = combo("protocol", {});
  place(0, "label_protocol", QT_TRANSLATE_NOOP("Module", "Protocol"), protocol);
  multiProtocol = combo("multiProtocol", {});
  place(0, "label_multiProtocol", QT_TRANSLATE_NOOP("Module", "Multi Radio Protocol"), multiProtocol);
  multiSubType = combo("multiSubType", {});
  place(0, "label_multiSubType", QT_TRANSLATE_NOOP("Module", "Sub Type"), multiSubType);
  warningR9mFlex = warning("warning_r9mFlex", QT_TRANSLATE_NOOP("Module", "WARNING: Requires non-certified R9M firmware!"));
  // A warning has no editor beside it, so it bypasses place(), spans both grid columns and
  // advances the row counter itself.
  column[0]->addWidget(warningR9mFlex, rows[0]++, 0, 1, 2);
  // The row number is stored as module.failsafeMode, so the order of these texts is part of the
  // data format.
  failsafeMode = combo("failsafeMode", {QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Not set")), QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Hold")),
                                        QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Custom")), QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "No Pulses")),
                                        QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Receiver"))});
  place(0, "label_failsafeMode", QT_TRANSLATE_NOOP("Module", "Failsafe Mode"), failsafeMode);
  trainerMode = combo("trainerMode", {QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Master/Jack")),
                                      QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Slave/Jack")),
                                      QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Master/SBUS Module")),
                                      QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Master/CPPM Module")),
                                      QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Master/SBUS in battery compartment"))});
  place(0, "label_trainerMode", QT_TRANSLATE_NOOP("Module", "Trainer Mode"), trainerMode);

  // Shown from 1 while the record counts from 0: CH 1 is channelsStart 0.
  channelsStart = spin("channelsStart", 1, 32, 1, 1);
  channelsStart->setPrefix("CH ");
  place(1, "label_channelsStart", QT_TRANSLATE_NOOP("Module", "Start"), channelsStart);
  // Under the three columns: the channels of a record that reach beyond the radio's outputs.
  warningChannels = warning("warning_channels", "");
  moduleRows->addWidget(warningChannels);
  rxNumber = spin("rxNumber", 0, 63, 1, 0);
  place(1, "label_rxNumber", QT_TRANSLATE_NOOP("Module", "Receiver No."), rxNumber);
  ppmPolarity = combo("ppmPolarity", {QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Negative")), QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Positive"))});
  place(1, "label_ppmPolarity", QT_TRANSLATE_NOOP("Module", "Polarity"), ppmPolarity);
  // The choices depend on the sub type, so update() fills this list.
  r9mPower = combo("r9mPower", {});
  place(1, "label_r9mPower", QT_TRANSLATE_NOOP("Module", "RF Output Power"), r9mPower);
  warningR9mPower = warning("warning_r9mPower", QT_TRANSLATE_NOOP("Module", "WARNING: changing RF Output Power needs RE-BIND"));
  column[1]->addWidget(warningR9mPower, rows[1]++, 0, 1, 2);
  // Both check boxes share one parent widget, which update() shows or hides through
  // autoBind->parentWidget().
  QWidget * bindRow = new QWidget(this);
  QHBoxLayout * bindLayout = new QHBoxLayout(bindRow);
  bindLayout->setContentsMargins(0, 0, 0, 0);
  autoBind = new QCheckBox(formText(QT_TRANSLATE_NOOP("Module", "Bind on startup")), bindRow);
  autoBind->setObjectName("autoBind");
  lowPower = new QCheckBox(formText(QT_TRANSLATE_NOOP("Module", "Low Power")), bindRow);
  lowPower->setObjectName("lowPower");
  bindLayout->addWidget(autoBind);
  bindLayout->addWidget(lowPower);
  column[1]->addWidget(bindRow, rows[1]++, 0, 1, 2);

  // The minimum of 4 stays for the life of the panel and is read back by update() and the count's
  // slot; the maximum and the step are replaced in update().
  channelsCount = spin("channelsCount", 4, 16, 2, 8);
  place(2, "label_channelsCount", QT_TRANSLATE_NOOP("Module", "Channels"), channelsCount);
  ppmDelay = spin("ppmDelay", 100, 800, 50, 300);
  ppmDelay->setSuffix(" us");
  place(2, "label_ppmDelay", QT_TRANSLATE_NOOP("Module", "PPM delay"), ppmDelay);
  ppmFrameLength = new StepDoubleSpinBox(this);
  ppmFrameLength->setObjectName("ppmFrameLength");
  ppmFrameLength->setDecimals(1);
  ppmFrameLength->setRange(12.5, 32.5);
  ppmFrameLength->setSingleStep(0.5);
  ppmFrameLength->setValue(22.5);
  ppmFrameLength->setSuffix(" ms");
  place(2, "label_ppmFrameLength", QT_TRANSLATE_NOOP("Module", "PPM Frame Length"), ppmFrameLength);
  antennaMode = combo("antennaMode", {QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Internal")), QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Ext. + Int."))});
  place(2, "label_antenna", QT_TRANSLATE_NOOP("Module", "Antenna"), antennaMode);
  optionValue = spin("optionValue", -128, 127, 1, 0);
  place(2, "label_option", QT_TRANSLATE_NOOP("Module", "Option value"), optionValue);
  // Kept apart because the text of this label changes with the multi protocol.
  labelOption = labels[optionValue];
  ppmOutputType = combo("ppmOutputType", {QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Open Drain")), QT_TRANSLATE_NOOP(QT_TRANSLATE_NOOP("Module", "Module"), QT_TRANSLATE_NOOP("Module", "Push Pull"))});
  place(2, "label_ppmOutputType", QT_TRANSLATE_NOOP("Module", "Output type"), ppmOutputType);
  // rowCount() is one past the last used row. An empty stretching row there takes the spare height
  // and keeps the editors at the top of their column.
  for (QGridLayout * grid : column)
    grid->setRowStretch(grid->rowCount(), 1);

  failsafesGroupBox = new QGroupBox(formText(QT_TRANSLATE_NOOP("Module", "Failsafe Positions")), this);
  failsafesGroupBox->setObjectName("failsafesGroupBox");
  failsafesGroupBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QVBoxLayout * failsafeColumn = new QVBoxLayout(failsafesGroupBox);
  QWidget * widgetValueType = new QWidget(failsafesGroupBox);
  widgetValueType->setObjectName("widgetValueType");
  widgetValueType->setAutoFillBackground(true);
  QHBoxLayout * typeRow = new QHBoxLayout(widgetValueType);
  typeRow->addWidget(new QLabel(formText(QT_TRANSLATE_NOOP("Module", "Show values in:")), widgetValueType));
  QRadioButton * optPercent = new QRadioButton(formText(QT_TRANSLATE_NOOP("Module", "%")), widgetValueType);
  optPercent->setObjectName("optPercent");
  QRadioButton * optUs = new QRadioButton(formText(QT_TRANSLATE_NOOP("Module", "μs")), widgetValueType);
  optUs->setObjectName("optUs");
  typeRow->addWidget(optPercent);
  typeRow->addWidget(optUs);
  typeRow->addStretch();
  btnGrpValueType = new QButtonGroup(this);
  btnGrpValueType->setObjectName("btnGrpValueType");
  // The ids are the values of failsafesValueDisplayType, so a click hands the new display type
  // straight to the slot.
  btnGrpValueType->addButton(optPercent, 1);
  btnGrpValueType->addButton(optUs, 2);
  failsafeColumn->addWidget(widgetValueType);
  // Stays empty until setupFailsafes() adds the channel rows.
  failsafesLayout = new QGridLayout();
  failsafesLayout->setObjectName("failsafesLayout");
  failsafeColumn->addLayout(failsafesLayout);
  outer->addWidget(failsafesGroupBox);

  setTabOrder(protocol, channelsStart);
  setTabOrder(channelsStart, channelsCount);
  setTabOrder(channelsCount, failsafeMode);
}

// Decides whether setupFailsafes() keeps per-channel rows. It reads the protocol from the record,
// so the record must be written before this is asked.
bool ModulePanel::moduleHasFailsafes() const
{
  return (module.protocol == PROTO_XJT_D16 || module.protocol == PROTO_R9M) &&
         firmware->getCapability(CAP_FAILSAFE_CHANNELS);
}

// Returns the channel count the protocol dictates, or -1 when the user may choose. The cases must
// agree with countEditable in update(): a count fixed here but editable there could be changed by
// hand.
int ModulePanel::forcedChannelsCount() const
{
  if (moduleIdx < 0)
    return -1;
  switch (module.protocol) {
    case PROTO_LP45:
    case PROTO_DSM2:
    case PROTO_DSMX:
      return 6;
    case PROTO_CROSSFIRE:
    case PROTO_SBUS:
      return 16;
    case PROTO_MULTIMODULE:
      // Multi protocol 5 leaves the count to the user; the others send 16.
      return module.multiRfProtocol == 5 ? -1 : 16;
    default:
      return -1;
  }
}

// The outputs of the radio: the channels a module may send lie among them.
int ModulePanel::radioChannels() const
{
  const int outputs = firmware->getCapability(CAP_OUTPUTS);
  // A radio that reports no outputs is treated as having 32, which is also the upper limit for the
  // rest.
  return outputs > 0 ? qMin(outputs, 32) : 32;
}

// The user chose a protocol that fixes the count: the record follows, and the first
// channel moves back where the channels would pass the radio's last one. Opening a
// model shows and keeps what the record holds.
void ModulePanel::applyForcedChannelsCount()
{
  const int forced = forcedChannelsCount();
  if (forced < 0)
    return;
  module.channelsCount = forced;
  // With 32 outputs and a forced count of 16, the last possible start is 16. A record starting at
  // 20 moves back to 16, which is CH17 to CH32. If the radio has fewer outputs than the forced
  // count, the start becomes 0.
  const int lastStart = qMax(0, radioChannels() - forced);
  if (int(module.channelsStart) > lastStart)
    module.channelsStart = unsigned(lastStart);
  // Runs after the count is stored, because the frame needed is worked out from it.
  fitFrameToChannels();
}

// The shortest PPM frame that holds the channels sent.
double ModulePanel::shortestFrame() const
{
  // Milliseconds: 2.0 per channel, or 2.25 with extended limits, plus 3.5. Eight channels need
  // 19.5 ms, or 21.5 ms with extended limits.
  return (model->extendedLimits ? 2.25 : 2.0) * module.channelsCount + 3.5;
}

// The frame lengths the radio takes, as stored: 22.5 ms + 0.5 ms per step.
int ModulePanel::shortestFrameSteps() const
{
  // Rounded up so that the channels still fit. Nine channels with extended limits need 23.75 ms,
  // which is 2.5 steps above 22.5, so 3 steps or 24.0 ms. Frames under 22.5 ms give negative
  // steps: 19.5 ms is -6. A need beyond the radio's longest frame is cut to that frame.
  return int(std::ceil((qMin(shortestFrame(), longestFrame()) - 22.5) / 0.5));
}

int ModulePanel::longestFrameSteps() const
{
  // Rounded down, so the stored length does not pass the radio's maximum.
  return int(std::floor((longestFrame() - 22.5) / 0.5));
}

double ModulePanel::longestFrame() const
{
  return firmware->getCapability(CAP_PPM_FRAME_LENGTH_MAX);
}

// After an edit that asks for more channels or longer pulses: a stored frame too short
// for them grows to the shortest one that holds them (in whole 0.5 ms steps). A frame
// stored too short and left alone stays as it is.
bool ModulePanel::fitFrameToChannels()
{
  // The frame length counts for PPM and SBUS modules; with other protocols the stored value is
  // left alone.
  if (moduleIdx < 0 || (module.protocol != PROTO_PPM && module.protocol != PROTO_SBUS))
    return false;
  // Going from 8 to 12 channels without extended limits needs 27.5 ms, or 10 steps, so a stored 0
  // (22.5 ms) becomes 10. A frame that is already long enough is not shortened.
  const int needed = shortestFrameSteps();
  if (module.ppmFrameLength >= needed)
    return false;
  module.ppmFrameLength = needed;
  // True tells the caller that the frame box is out of date.
  return true;
}

// Brings the whole form in line with the record, in two passes: first the flags for what this
// protocol and radio need, then the values. Slots call it with lock off, so a combo set here may
// run its own slot; that slot sees an index equal to the record and returns.
void ModulePanel::update()
{
  const Board::Type board = firmware->getBoard();
  const int protocolValue = module.protocol;
  const Multiprotocols::MultiProtocolDefinition & multi = multiProtocols.getProtocol(int(module.multiRfProtocol));
  bool showChannels = false, countEditable = true, showDelay = false, showPolarity = false, showOutputType = false;
  bool showRx = false, showAntenna = false, showFailsafe = false, showMulti = false, showSubType = false;
  bool showPower = false, showOption = false;
  int rxMax = 63;

  if (moduleIdx < 0) {
    // The trainer port sends channels when the radio is the slave. Taranis and Horus radios have
    // several master modes, so slave is tested by name; on the others whatever is not master/jack
    // counts as slave.
    const bool slave = isTaranisOrHorusBoard(board) ? model->trainerMode == TRAINER_MODE_SLAVE_JACK
                                                    : model->trainerMode != TRAINER_MODE_MASTER_JACK;
    showChannels = showDelay = slave;
  }
  else {
    // The antenna choice exists for module 0 of Horus and X-Lite radios.
    const bool antennaAllowed = (isHorusBoard(board) || board == Board::BOARD_TYPE_X_LITE) && moduleIdx == 0;
    switch (protocolValue) {
      case PROTO_PPM:
        showChannels = showDelay = showPolarity = true;
        showOutputType = board == Board::BOARD_TYPE_9XR_PRO;
        break;
      case PROTO_LP45:
      case PROTO_DSM2:
      case PROTO_DSMX:
        showRx = showChannels = true;
        // The count is fixed by forcedChannelsCount(), so the box shows it but cannot be edited.
        countEditable = false;
        rxMax = 20;
        break;
      case PROTO_XJT_D16:
      case PROTO_XJT_LR12:
        showRx = showChannels = true;
        showAntenna = antennaAllowed;
        showFailsafe = protocolValue == PROTO_XJT_D16 && moduleHasFailsafes();
        break;
      case PROTO_XJT_D8:
      case PROTO_DJT:
        showChannels = true;
        showAntenna = antennaAllowed;
        break;
      case PROTO_CROSSFIRE:
        showChannels = true;
        countEditable = false;
        break;
      case PROTO_MULTIMODULE:
        showRx = showChannels = showMulti = showSubType = true;
        // The same exception for protocol 5 as in forcedChannelsCount().
        countEditable = module.multiRfProtocol == 5;
        rxMax = 15;
        // An empty option name means that the protocol has no option to set.
        showOption = !multi.optionName.isEmpty();
        showFailsafe = multi.hasFailsafe;
        break;
      case PROTO_R9M:
        showRx = showChannels = showSubType = showPower = true;
        showAntenna = antennaAllowed;
        showFailsafe = moduleHasFailsafes();
        break;
      case PROTO_SBUS:
        showChannels = showPolarity = true;
        countEditable = false;
        break;
      default:
        break;
    }
  }
  const int shownCount = module.channelsCount;

  // value() returns null for an editor without a label, so such editors can be passed as well.
  auto show = [this](QWidget * editor, bool visible) {
    editor->setVisible(visible);
    if (QLabel * label = labels.value(editor))
      label->setVisible(visible);
  };
  show(protocol, moduleIdx >= 0);
  show(channelsStart, showChannels);
  show(channelsCount, showChannels);
  show(ppmDelay, showDelay);
  show(ppmPolarity, showPolarity);
  show(ppmFrameLength, showPolarity);
  show(ppmOutputType, showOutputType);
  show(rxNumber, showRx);
  show(antennaMode, showAntenna);
  show(failsafeMode, showFailsafe);
  show(multiProtocol, showMulti);
  autoBind->parentWidget()->setVisible(showMulti);
  show(multiSubType, showSubType);
  show(r9mPower, showPower);
  show(optionValue, showOption);

  // Loading: every widget shows its field; nothing is written here.
  rxNumber->setMaximum(rxMax);
  // The maximum is set first, since it differs by protocol (15, 20 or 63). A larger stored number
  // is shown cut to it, while the record keeps its own.
  rxNumber->setValue(int(module.receiverNumber));
  // Notes the loaded value as the baseline against which the slot's edited() check tells a user's
  // edit from an untouched box.
  LoadedValue::mark(rxNumber);
  // The ranges follow the record, set before the values so that no earlier range
  // clips them: the last channel sent is at most the radio's last one. A record that
  // reaches beyond (a converted model) is shown as it is, marked, until an edit.
  const int channels = radioChannels();
  const int recordStart = int(module.channelsStart);
  const bool beyond = recordStart + shownCount > channels;
  // With 32 outputs and 8 channels the last start is 32 + 1 - 8 = 25, for CH25 to CH32. The outer
  // qMax raises this to the record's own start when that lies further on.
  channelsStart->setMaximum(qMax(qMax(1, channels + 1 - shownCount), recordStart + 1));
  // With 16 outputs and a start of 12, 4 channels are left. A record with a count of 8 still
  // raises the maximum to 8, and the warning below names CH13-20.
  channelsCount->setMaximum(qMax(qBound(channelsCount->minimum(), channels - recordStart, 16), shownCount));
  warningChannels->setVisible(showChannels && beyond);
  warningChannels->setText(tr("CH%1-%2 reach beyond the radio's %3 outputs")
                             .arg(recordStart + 1)
                             .arg(recordStart + shownCount)
                             .arg(channels));
  channelsStart->setValue(recordStart + 1);
  LoadedValue::mark(channelsStart);
  channelsCount->setValue(shownCount);
  LoadedValue::mark(channelsCount);
  channelsCount->setEnabled(countEditable);
  // 8-bit radios keep no first channel: their modules send from CH 1.
  channelsStart->setEnabled(isArmBoard(board));
  // The count's slot reads this step back when it cuts a count to the room left.
  channelsCount->setSingleStep(firmware->getCapability(CAP_PPM_CHANNELS_STEP_ONE) ? 1 : 2);
  ppmPolarity->setCurrentIndex(module.ppmPulsePolarity ? 1 : 0);
  ppmOutputType->setCurrentIndex(module.ppmOutputType ? 1 : 0);
  ppmDelay->setValue(module.ppmDelay);
  LoadedValue::mark(ppmDelay);

  // The frame must hold the channels sent; its bounds never cross. A stored frame
  // outside them is shown as stored.
  const double storedFrame = 22.5 + 0.5 * module.ppmFrameLength;
  const double frameMax = longestFrame();
  const double frameMin = qMin(shortestFrame(), frameMax);
  ppmFrameLength->setRange(qMin(frameMin, storedFrame), qMax(frameMax, storedFrame));
  ppmFrameLength->setValue(storedFrame);
  LoadedValue::mark(ppmFrameLength);

  antennaMode->setItemText(1, board == Board::BOARD_TYPE_X12S ? tr("Ext. + Int") : tr("External"));
  antennaMode->setCurrentIndex(module.pxxExternalAntenna ? 1 : 0);

  if (showPower) {
    // EU shows the note about binding again; sub types numbered above it show the firmware warning
    // instead.
    warningR9mPower->setVisible(module.subType == R9M_SUBTYPE_EU);
    warningR9mFlex->setVisible(module.subType > R9M_SUBTYPE_EU);
    // Refilling the list moves the current index to 0 on the way. Without the blocker the slot
    // would store that as the user's choice.
    const QSignalBlocker blocker(r9mPower);
    r9mPower->clear();
    r9mPower->addItems(ModuleData::powerValueStrings(int(module.subType), firmware));
    // A stored power beyond the list selects nothing; the record keeps it until the user picks
    // another.
    r9mPower->setCurrentIndex(module.pxxPower < r9mPower->count() ? module.pxxPower : -1);
  }
  else {
    warningR9mPower->hide();
    warningR9mFlex->hide();
  }

  // One combo serves both the multi and the R9M sub types. It is rebuilt with its signals blocked,
  // as rebuilding changes the current index and would run onSubTypeChanged().
  if (showSubType) {
    const QSignalBlocker blocker(multiSubType);
    multiSubType->clear();
    QList<int> values;
    if (protocolValue == PROTO_MULTIMODULE) {
      // A custom protocol has no known list of sub types, so the numbers 0 to 7 are offered.
      const int count = module.multiCustomProto ? 8 : multi.numSubTypes();
      for (int v = 0; v < count; v++)
        values << v;
    }
    else if (firmware->getCapability(CAP_R9M_FLEX)) {
      values << R9M_SUBTYPE_868MHZ << R9M_SUBTYPE_915MHZ;
    }
    else {
      values << R9M_SUBTYPE_FCC << R9M_SUBTYPE_EU;
    }
    // The sub type number goes in as item data, because the R9M lists do not have to start at 0.
    for (int v : values)
      multiSubType->addItem(module.subTypeToString(v), v);
    // A sub type that is not offered gives -1, so the combo shows no selection and the record is
    // untouched.
    multiSubType->setCurrentIndex(multiSubType->findData(int(module.subType)));
  }

  if (showMulti) {
    const QSignalBlocker blocker(multiProtocol);
    // Protocol numbers past the end of the list leave the combo without a selection.
    multiProtocol->setCurrentIndex(int(module.multiRfProtocol) < multiProtocol->count() ? int(module.multiRfProtocol)
                                                                                        : -1);
    const QSignalBlocker bindBlocker(autoBind);
    const QSignalBlocker powerBlocker(lowPower);
    autoBind->setChecked(module.multiAutoBind);
    lowPower->setChecked(module.multiLowPower);
  }

  if (showOption) {
    // The range comes before the value, or the limits of the protocol shown before could cut it.
    optionValue->setRange(multi.getOptionMin(), multi.getOptionMax());
    optionValue->setValue(module.multiOptionValue);
    LoadedValue::mark(optionValue);
    labelOption->setText(QCoreApplication::translate("Multiprotocols", multi.optionName.toUtf8().constData()));
  }

  const bool showBox = showFailsafe && module.failsafeMode == FAILSAFE_MODE_CUSTOM;
  // Rows are matched again when the box is about to appear, because the protocol, and with it the
  // count and the first channel, may have changed while it was hidden.
  if (showBox && failsafesGroupBox->isHidden())
    setupFailsafes();
  failsafesGroupBox->setVisible(showBox);

  if (showFailsafe) {
    failsafeMode->setCurrentIndex(int(module.failsafeMode));
    // Radios without channel names keep the plain numbers that setupFailsafes() put in the labels.
    if (firmware->getCapability(CAP_CHANNEL_NAME_LENGTH)) {
      for (auto it = failsafeGroupsMap.begin(); it != failsafeGroupsMap.end(); ++it) {
        const int c = it.key();
        // The name may fill its field with no terminating NUL, so the length is bounded by the
        // field's size. A name of blanks is empty after trimming, and the channel number is shown
        // instead.
        const QString channelName = QString::fromUtf8(model->outputs[c].name,
                                                      int(qstrnlen(model->outputs[c].name, sizeof(model->outputs[c].name))))
                                      .trimmed();
        it->label->setText(channelName.isEmpty() ? QString::number(c + 1) : channelName);
      }
    }
  }

  // Sets the baseline of the six boxes once the ranges are final; this includes optionValue when
  // the option is hidden and its block above was skipped.
  for (QAbstractSpinBox * box : QList<QAbstractSpinBox *>{rxNumber, channelsStart, channelsCount, ppmDelay,
                                                          ppmFrameLength, optionValue})
    LoadedValue::mark(box);
}

// ---------------------------------------------------------------- change handlers

void ModulePanel::onProtocolChanged(int index)
{
  // A combo reports -1 when it has no selection, which is no choice to store.
  if (lock || index < 0)
    return;
  const int value = protocol->itemData(index).toInt();
  if (value == module.protocol)
    return;
  // The record is written first, since the forced count and update() both work from it. modified()
  // comes last, so that listeners find the record complete.
  module.protocol = value;
  applyForcedChannelsCount();
  update();
  emit modified();
}

void ModulePanel::on_trainerMode_currentIndexChanged(int index)
{
  if (lock || index < 0 || unsigned(index) == model->trainerMode)
    return;
  // This setting belongs to the model, not to the module record. update() follows because the mode
  // decides whether the channel and delay boxes show.
  model->trainerMode = unsigned(index);
  update();
  emit modified();
}

void ModulePanel::on_failsafeMode_currentIndexChanged(int index)
{
  if (lock || index < 0 || unsigned(index) == module.failsafeMode)
    return;
  module.failsafeMode = unsigned(index);
  // Shows the channel positions for the custom mode and hides them for the others.
  update();
  emit modified();
}

// An edited first channel keeps the count: it moves back as far as the channels
// need to end within the radio's outputs.
void ModulePanel::on_channelsStart_editingFinished()
{
  // editingFinished also fires when focus merely leaves the box. The edited() check keeps a record
  // that reaches beyond the radio's outputs from being changed by tabbing through.
  if (lock || !LoadedValue::edited(channelsStart))
    return;
  const int lastStart = qMax(0, radioChannels() - module.channelsCount);
  // With 16 outputs and 8 channels the last start is 8. Typing CH 10 gives 9, which is cut to 8
  // and shown as CH 9.
  const unsigned start = unsigned(qMin(channelsStart->value() - 1, lastStart));
  // The cut may land on the stored start. Nothing has changed then, but the box still shows the
  // typed number, so it is loaded again.
  if (start == module.channelsStart) {
    update();
    return;
  }
  module.channelsStart = start;
  update();
  emit channelsRangeChanged();
  emit modified();
}

// An edited count keeps the first channel: it is cut to the channels left up to the
// radio's last output (the first channel moves back when even the fewest do not fit).
void ModulePanel::on_channelsCount_editingFinished()
{
  if (lock || !LoadedValue::edited(channelsCount))
    return;
  const int channels = radioChannels();
  // Channels left from the stored start to the last output; negative if the start itself lies
  // beyond it.
  const int room = channels - int(module.channelsStart);
  int count = channelsCount->value();
  if (count > room) {
    const int step = qMax(1, channelsCount->singleStep());
    // Cut to a whole number of steps: with room for 7 and a step of 2 the count becomes 6. With
    // room for 2 it is raised to the minimum of 4, and the start has to give way below.
    count = qMax(channelsCount->minimum(), room - room % step);
  }
  // With 16 outputs, a stored start of 14 and a count of 4, the start moves back to 12, for CH13
  // to CH16.
  const unsigned start = unsigned(qBound(0, int(module.channelsStart), qMax(0, channels - count)));
  if (count == module.channelsCount && start == module.channelsStart) {
    update();
    return;
  }
  module.channelsCount = count;
  module.channelsStart = start;
  // Needs the new count, and must come before update() so that the frame box shows the longer
  // frame.
  fitFrameToChannels();
  update();
  emit channelsRangeChanged();
  emit modified();
}

void ModulePanel::on_ppmDelay_editingFinished()
{
  if (lock || !LoadedValue::edited(ppmDelay) || ppmDelay->value() == module.ppmDelay)
    return;
  // No other widget depends on the delay, so the new value is marked as the baseline without a
  // full update().
  module.ppmDelay = ppmDelay->value();
  LoadedValue::mark(ppmDelay);
  emit modified();
}

void ModulePanel::on_rxNumber_editingFinished()
{
  if (lock || !LoadedValue::edited(rxNumber) || unsigned(rxNumber->value()) == module.receiverNumber)
    return;
  module.receiverNumber = unsigned(rxNumber->value());
  // Marking the stored number again stops the next loss of focus from counting as an edit.
  LoadedValue::mark(rxNumber);
  emit modified();
}

void ModulePanel::on_optionValue_editingFinished()
{
  if (lock || !LoadedValue::edited(optionValue) || optionValue->value() == module.multiOptionValue)
    return;
  // The box already holds the value to the limits of the current protocol, set in update().
  module.multiOptionValue = optionValue->value();
  LoadedValue::mark(optionValue);
  emit modified();
}

// The box may show a stored frame outside the bounds; an edit stores one within them.
void ModulePanel::on_ppmFrameLength_editingFinished()
{
  if (lock || !LoadedValue::edited(ppmFrameLength))
    return;
  // Rounded to the nearest half millisecond, then bounded: 23.2 ms is 1.4 steps and is stored as
  // 1, or 23.0 ms.
  const int value =
    qBound(shortestFrameSteps(), int(std::lround((ppmFrameLength->value() - 22.5) / 0.5)), longestFrameSteps());
  const bool changed = value != module.ppmFrameLength;
  module.ppmFrameLength = value;
  // Runs even when the stored steps are the same, so that the box shows the rounded length rather
  // than the typed one.
  update();
  if (changed)
    emit modified();
}

void ModulePanel::on_ppmPolarity_currentIndexChanged(int index)
{
  // Index 0 is negative and 1 positive, matching the order of the list in buildForm(). The
  // comparison also ends the call that update() causes when it sets the combo.
  if (lock || index < 0 || (index != 0) == module.ppmPulsePolarity)
    return;
  module.ppmPulsePolarity = index != 0;
  emit modified();
}

void ModulePanel::on_ppmOutputType_currentIndexChanged(int index)
{
  if (lock || index < 0 || (index != 0) == module.ppmOutputType)
    return;
  module.ppmOutputType = index != 0;
  emit modified();
}

void ModulePanel::on_antennaMode_currentIndexChanged(int index)
{
  if (lock || index < 0 || (index != 0) == module.pxxExternalAntenna)
    return;
  // Row 1 stands for the external antenna under either text that update() gives it.
  module.pxxExternalAntenna = index != 0;
  emit modified();
}

void ModulePanel::on_r9mPower_currentIndexChanged(int index)
{
  if (lock || index < 0 || index == module.pxxPower)
    return;
  // The index into the power list is what gets stored, so its meaning follows the current sub
  // type.
  module.pxxPower = index;
  emit modified();
}

void ModulePanel::onMultiProtocolChanged(int index)
{
  if (lock || index < 0 || unsigned(index) == module.multiRfProtocol)
    return;
  // Stays set through update() and modified(), so widget changes made in response are not stored
  // as further edits.
  lock = true;
  module.multiRfProtocol = unsigned(index);
  const int count = module.multiCustomProto ? 8 : multiProtocols.getProtocol(index).numSubTypes();
  // If the new protocol has 4 sub types and the record holds 6, the sub type becomes 3. A protocol
  // without sub types leaves the number alone.
  if (count > 0 && module.subType > unsigned(count - 1))
    module.subType = unsigned(count - 1);
  applyForcedChannelsCount();
  update();
  emit modified();
  lock = false;
}

void ModulePanel::onSubTypeChanged()
{
  if (lock || multiSubType->currentIndex() < 0)
    return;
  // Read from the item data, not the row, for the reason given where update() fills the list.
  const unsigned value = multiSubType->currentData().toUInt();
  if (value == module.subType)
    return;
  lock = true;
  module.subType = value;
  // For R9M the power choices and both warnings depend on the sub type.
  update();
  emit modified();
  lock = false;
}

void ModulePanel::on_autoBind_stateChanged(int state)
{
  const bool checked = state == Qt::Checked;
  // update() sets this box with its signals blocked; the comparison covers other cases where the
  // state already matches the record.
  if (lock || checked == module.multiAutoBind)
    return;
  module.multiAutoBind = checked;
  emit modified();
}

void ModulePanel::on_lowPower_stateChanged(int state)
{
  const bool checked = state == Qt::Checked;
  if (lock || checked == module.multiLowPower)
    return;
  module.multiLowPower = checked;
  emit modified();
}

// ---------------------------------------------------------------- failsafes

void ModulePanel::failsafeRanges(double * percent, int * usec) const
{
  // One percentage gives both limits: 100 allows 1024 either way, and 150 allows 2 * 768 = 1536.
  const int limit = model->getChannelsMax(false);
  *percent = limit;
  *usec = 2 * (512 * limit / 100);
}

double ModulePanel::valueToPercent(int value)
{
  // A value of 1024 is 100 %. It is scaled to tenths first, so 256 gives 250 and then 25.0.
  return divRoundClosest(value * 1000, 1024) / 10.0;
}

int ModulePanel::percentToValue(double percent)
{
  // The reverse: 50.0 gives 51200 and then 512. A step of 0.1 % is slightly more than one unit, so
  // neighbouring values can share a percentage and a trip through percent may not return the same
  // value.
  return divRoundClosest(int(percent * 1024), 100);
}

// Brings the rows in line with the channels sent and can be called repeatedly: rows outside the
// range are dropped, the others are kept and placed anew.
void ModulePanel::setupFailsafes()
{
  const int first = int(module.channelsStart);
  const int end = first + module.channelsCount;
  const bool hasFailsafes = moduleHasFailsafes();
  // The constructor calls this with lock set and the slots with it off, so the earlier state is
  // restored on both ways out.
  const bool wasLocked = lock;
  lock = true;

  for (auto it = failsafeGroupsMap.begin(); it != failsafeGroupsMap.end();) {
    const ChannelFailsafeWidgetsGroup & group = it.value();
    // A row's cell depends on its distance from the first channel, so even the rows that stay
    // leave the grid before being placed again.
    for (QWidget * widget : QList<QWidget *>{group.label, group.combo, group.sbPercent, group.sbUsec})
      failsafesLayout->removeWidget(widget);
    if (!hasFailsafes || it.key() < first || it.key() >= end) {
      for (QWidget * widget : QList<QWidget *>{group.label, group.combo, group.sbPercent, group.sbUsec}) {
        // deleteLater() waits for the event loop; hiding makes the widget disappear at once.
        widget->hide();
        widget->deleteLater();
      }
      // erase() returns the next entry, so this branch must not advance the iterator again.
      it = failsafeGroupsMap.erase(it);
    }
    else {
      ++it;
    }
  }
  if (!hasFailsafes) {
    lock = wasLocked;
    return;
  }

  double percentLimit;
  int usecLimit;
  failsafeRanges(&percentLimit, &usecLimit);
  // The record has failsafe slots for PL_MAX_FAILSAFE_CHANNELS channels; those sent beyond that
  // get no row.
  for (int c = first; c < end && c < PL_MAX_FAILSAFE_CHANNELS; c++) {
    const int k = c - first;
    if (!failsafeGroupsMap.contains(c)) {
      ChannelFailsafeWidgetsGroup group;
      group.label = new QLabel(QString::number(c + 1), this);
      group.combo = new QComboBox(this);
      // The data of "Value" is 0, and the other two carry the marks that are stored in place of a
      // position. updateFailsafe() selects the row by this data.
      group.combo->addItem(tr("Value"), 0);
      group.combo->addItem(tr("Hold"), FAILSAFE_VALUE_HOLD);
      group.combo->addItem(tr("No Pulse"), FAILSAFE_VALUE_NO_PULSE);
      group.sbPercent = new QDoubleSpinBox(this);
      group.sbPercent->setDecimals(1);
      group.sbPercent->setSingleStep(0.1);
      // Ranges are set before the signals are connected, so they cannot write to the record.
      group.sbPercent->setRange(-percentLimit, percentLimit);
      group.sbUsec = new QSpinBox(this);
      group.sbUsec->setRange(-usecLimit, usecLimit);
      // The slots are shared by the rows and find their channel through this property of the
      // sender. It is the channel's own index, not its place in the grid.
      for (QWidget * widget : QList<QWidget *>{group.label, group.combo, group.sbPercent, group.sbUsec})
        widget->setProperty("index", c);
      connect(group.combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
              &ModulePanel::onFailsafeComboIndexChanged);
      connect(group.sbUsec, QOverload<int>::of(&QSpinBox::valueChanged), this, &ModulePanel::onFailsafeUsecChanged);
      connect(group.sbPercent, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
              &ModulePanel::onFailsafePercentChanged);
      failsafeGroupsMap.insert(c, group);
    }
    const ChannelFailsafeWidgetsGroup & group = failsafeGroupsMap[c];
    // Eight channels to a band, and four grid rows to a band. The eleventh channel sent has k =
    // 10, so it goes to band 1, column 2, in grid rows 4 to 7.
    const int band = k / 8;
    const int column = k % 8;
    // Adding a widget to the layout also makes it a child of the group box, so the row hides with
    // the box.
    failsafesLayout->addWidget(group.label, 4 * band, column, Qt::AlignHCenter);
    failsafesLayout->addWidget(group.combo, 4 * band + 1, column, Qt::AlignHCenter);
    failsafesLayout->addWidget(group.sbPercent, 4 * band + 2, column, Qt::AlignHCenter);
    failsafesLayout->addWidget(group.sbUsec, 4 * band + 3, column, Qt::AlignHCenter);
    group.label->show();
    group.combo->show();
    // Both boxes exist in each row, and the display type picks the one that shows.
    group.sbPercent->setVisible(failsafesValueDisplayType == 1);
    group.sbUsec->setVisible(failsafesValueDisplayType == 2);
    updateFailsafe(c);
  }
  lock = wasLocked;
}

// Loads one row from the record and writes nothing back. Channels outside the record's slots, or
// without a row, are ignored.
void ModulePanel::updateFailsafe(int channel)
{
  if (channel < 0 || channel >= PL_MAX_FAILSAFE_CHANNELS || !failsafeGroupsMap.contains(channel))
    return;
  const int value = module.failsafeChannels[channel];
  // Hold and no pulse are marks kept in the same field as the position, so they must be recognised
  // before the number is shown.
  const bool special = value == FAILSAFE_VALUE_HOLD || value == FAILSAFE_VALUE_NO_PULSE;
  const ChannelFailsafeWidgetsGroup & group = failsafeGroupsMap[channel];
  {
    const QSignalBlocker blocker(group.combo);
    group.combo->setCurrentIndex(group.combo->findData(special ? value : 0));
  }
  // With a mark stored there is no position to edit, so the boxes are disabled and keep the number
  // they last showed.
  group.sbPercent->setEnabled(!special);
  group.sbUsec->setEnabled(!special);
  if (!special) {
    // Shown only: a value outside the boxes' range stays as stored.
    const QSignalBlocker percentBlocker(group.sbPercent);
    const QSignalBlocker usecBlocker(group.sbUsec);
    group.sbPercent->setValue(valueToPercent(value));
    group.sbUsec->setValue(value);
  }
}

// Stores a position and refreshes the boxes chosen by updtSb: bit 1 the percent box, bit 2 the
// microsecond box, 3 both. The box being typed in is left out, so that it is not rewritten under
// the user.
void ModulePanel::setChannelFailsafeValue(int channel, int value, uchar updtSb)
{
  if (channel < 0 || channel >= PL_MAX_FAILSAFE_CHANNELS)
    return;
  const bool changed = module.failsafeChannels[channel] != value;
  module.failsafeChannels[channel] = value;
  if (failsafeGroupsMap.contains(channel)) {
    const ChannelFailsafeWidgetsGroup & group = failsafeGroupsMap[channel];
    if (updtSb & 1) {
      // Without the blocker the refreshed box would run its own slot and could store a value
      // shifted by the percent rounding.
      const QSignalBlocker blocker(group.sbPercent);
      group.sbPercent->setValue(valueToPercent(value));
    }
    if (updtSb & 2) {
      const QSignalBlocker blocker(group.sbUsec);
      group.sbUsec->setValue(value);
    }
  }
  // Under lock the record is still written; just the modified() signal is held back.
  if (!lock && changed)
    emit modified();
}

void ModulePanel::onFailsafeComboIndexChanged(int index)
{
  QComboBox * combo = qobject_cast<QComboBox *>(sender());
  bool ok = false;
  const int c = combo ? combo->property("index").toInt(&ok) : -1;
  if (!ok || lock || index < 0 || c < 0 || c >= PL_MAX_FAILSAFE_CHANNELS)
    return;
  lock = true;
  // Choosing "Value" stores 0, so the position starts from the centre and not from an earlier
  // number.
  module.failsafeChannels[c] = combo->itemData(index).toInt();
  updateFailsafe(c);
  emit modified();
  lock = false;
}

void ModulePanel::onFailsafeUsecChanged(int value)
{
  bool ok = false;
  const int c = sender() ? sender()->property("index").toInt(&ok) : -1;
  // The 1 refreshes the percent box. ok is false for a sender without the channel property, and
  // nothing is stored then.
  if (ok)
    setChannelFailsafeValue(c, value, 1);
}

void ModulePanel::onFailsafePercentChanged(double value)
{
  bool ok = false;
  const int c = sender() ? sender()->property("index").toInt(&ok) : -1;
  if (ok)
    setChannelFailsafeValue(c, percentToValue(value), 2);
}

void ModulePanel::onFailsafesDisplayValueTypeChanged(int type)
{
  if (type == failsafesValueDisplayType)
    return;
  failsafesValueDisplayType = quint8(type);
  // Switches the rows already built; those built later take the type in setupFailsafes().
  for (const ChannelFailsafeWidgetsGroup & group : failsafeGroupsMap) {
    group.sbPercent->setVisible(type == 1);
    group.sbUsec->setVisible(type == 2);
  }
}

// Works from the limits now in the model, so the model's flag must be changed before this is
// called.
void ModulePanel::onExtendedLimitsToggled()
{
  // Longer pulses need a longer frame; the toggle's own modified() covers the change.
  if (fitFrameToChannels())
    update();

  const int limit = model->getChannelsMax(false);
  const double percentLimit = limit;
  const int usecLimit = int(512.0 * limit / 100 * 2);
  for (auto it = failsafeGroupsMap.begin(); it != failsafeGroupsMap.end(); ++it) {
    const int c = it.key();
    const ChannelFailsafeWidgetsGroup & group = it.value();
    {
      // Narrowing a range makes a spin box cut its own value and signal it. Blocked here, so the
      // record is changed by the explicit cut below and not through the rounded percent.
      const QSignalBlocker percentBlocker(group.sbPercent);
      const QSignalBlocker usecBlocker(group.sbUsec);
      group.sbPercent->setRange(-percentLimit, percentLimit);
      group.sbUsec->setRange(-usecLimit, usecLimit);
    }
    const int value = module.failsafeChannels[c];
    // The marks are not positions; bounding them like numbers could turn hold or no pulse into an
    // ordinary value.
    if (value == FAILSAFE_VALUE_HOLD || value == FAILSAFE_VALUE_NO_PULSE)
      continue;
    // When the limit falls to 100, a stored 1300 becomes 1024 and both boxes are refreshed. Values
    // within the limit are left as stored.
    if (value > usecLimit || value < -usecLimit)
      setChannelFailsafeValue(c, qBound(-usecLimit, value, usecLimit), 3);
  }
}
