/*
 * Builds the editor for a model's flight modes: a tab widget with a page per mode for its trims,
 * name, switch, fades, encoders and global variables. A page creates its widgets first and then
 * fills them from the model in update(). Edits travel the other way: a slot writes the new value
 * to the model, brings dependent widgets into line and emits modified(), which the tab panel
 * passes on. The lock flag makes the slots ignore changes that the code itself makes, so it has to
 * be set around such changes to connected widgets.
 */
#include "flightmodespanel.h"
#include "boards.h"
#include "firmware.h"
#include "generalsettings.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "modeldata.h"
#include "modeledittabs.h"
#include "modelnames.h"
#include "plindrakeicon.h"
#include "rawswitchitemmodel.h"
#include "shellprompts.h"
#include "stepspinbox.h"
#include "storedvaluemark.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The stick shown in each trim row, per stick mode (1-based).
const int modn12x3[4][4] = {{1, 2, 3, 4}, {1, 3, 2, 4}, {4, 2, 3, 1}, {4, 3, 2, 1}};

// Looks the text up under the context "FlightMode", not the class name. The QT_TRANSLATE_NOOP
// marks at the callers must name the same context, or no translation is found.
QString formText(const char * text)
{
  return QCoreApplication::translate("FlightMode", text);
}

// The flight mode a link stored by `mode` names.
int linkTarget(int mode, int value)
{
  // A mode cannot link to itself, so the numbering leaves out its own index. For mode 2, 1025
  // gives j = 0 and 1026 gives 1, but 1027 gives j = 2 and so names mode 3.
  const int j = value - 1025;
  return j < mode ? j : j + 1;
}

// Returns -1 without a sender, which the callers reject. A sender that lacks the property gives 0,
// just like a real first row, so widgets connected to these slots need their index set.
int senderIndex(QObject * sender)
{
  return sender ? sender->property("index").toInt() : -1;
}

}  // namespace

// ============================================================== FlightModePanel

FlightModePanel::FlightModePanel(QWidget * parent, ModelData & model, int mode, GeneralSettings & generalSettings,
                                 Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  phaseIdx(mode),
  phase(model.flightModes[mode]),
  reCount(qMin(firmware->getCapability(CAP_ROTARY_ENCODERS), 2)),
  gvCount(qMin(firmware->getCapability(CAP_GVARS), 9)),
  gvIdx(0)
{
  lock = true;
  buildForm();

  labelName->setContextMenuPolicy(Qt::CustomContextMenu);
  labelName->setToolTip(tr("Popup menu available"));
  connect(labelName, &QLabel::customContextMenuRequested, this, &FlightModePanel::name_customContextMenuRequested);

  const int nameLength = firmware->getCapability(CAP_FLIGHT_MODE_NAME_LENGTH);
  if (nameLength > 0) {
    name->setValidator(ModelNames::validator(name));
    name->setMaxLength(qMin(nameLength, int(sizeof(phase.name)) - 1));
    connect(name, &QLineEdit::editingFinished, this, &FlightModePanel::phaseName_editingFinished);
  }
  else {
    name->setDisabled(true);
  }

  // Mode 0 has no switch to choose. No item model is created for it, which is why update() tests
  // rawSwitchItemModel before it touches the list.
  if (phaseIdx == 0) {
    swtch->hide();
  }
  else {
    rawSwitchItemModel = new RawSwitchFilterItemModel(&generalSettings, &model, SWITCH_CONTEXT_MIXES);
    rawSwitchItemModel->setParent(this);
    swtch->setModel(rawSwitchItemModel);
    swtch->setCurrentIndex(swtch->findData(phase.swtch.toValue()));
    connect(swtch, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FlightModePanel::phaseSwitch_currentIndexChanged);
  }

  if (firmware->getCapability(CAP_FLIGHT_MODE_FADES)) {
    // Fades are stored in units of 1/scale. With a scale of 2 and a range of 30 the box goes up to
    // 15.0 in steps of 0.5; with a scale of 1 it shows whole numbers. The qMax keeps a capability
    // of 0 from causing a division by zero.
    const int scale = qMax(1, firmware->getCapability(CAP_SLOW_SCALE));
    const float range = float(firmware->getCapability(CAP_SLOW_RANGE));
    for (QDoubleSpinBox * box : {fadeIn, fadeOut}) {
      box->setDecimals(scale != 1 ? 1 : 0);
      box->setMaximum(double(range / float(scale)));
      box->setSingleStep(1.0 / scale);
    }
    connect(fadeIn, &QDoubleSpinBox::editingFinished, this, &FlightModePanel::phaseFadeIn_editingFinished);
    connect(fadeOut, &QDoubleSpinBox::editingFinished, this, &FlightModePanel::phaseFadeOut_editingFinished);
  }
  else {
    fadeIn->setDisabled(true);
    fadeOut->setDisabled(true);
  }

  // These need the widgets of buildForm() and must run before update(), which fills what they
  // create. buildGlobalVars() may also set gvCount to 0, which update() relies on.
  buildTrims();
  buildRotaryEncoders();
  buildGlobalVars();
  disableMouseScrolling();
  lock = false;
  update();
}

FlightModePanel::~FlightModePanel()
{
}

bool FlightModePanel::taranisOrHorus() const
{
  return isTaranisOrHorusBoard(firmware->getBoard());
}

// Maps a row of the trim display to a stick index counted from 0. The mask keeps the stick mode
// within the table; with stickMode 1, row 1 reads 3 and gives stick 2.
int FlightModePanel::trimStick(int row) const
{
  return modn12x3[generalSettings.stickMode & 3][row] - 1;
}

// Creates the widgets without connecting them. The trim widgets are appended row by row, so
// position r in the four lists is row r; buildTrims() and the trim slots index them that way.
void FlightModePanel::buildForm()
{
  QVBoxLayout * outer = new QVBoxLayout(this);
  QGridLayout * top = new QGridLayout();
  outer->addLayout(top);
  auto label = [this](const char * objectName, const char * text) {
    QLabel * result = new QLabel(formText(text), this);
    result->setObjectName(objectName);
    return result;
  };
  labelName = label("labelName", QT_TRANSLATE_NOOP("FlightMode", "Name"));
  name = new QLineEdit(this);
  name->setObjectName("name");
  swtch = new QComboBox(this);
  swtch->setObjectName("swtch");
  fadeIn = new StepDoubleSpinBox(this);
  fadeIn->setObjectName("fadeIn");
  fadeIn->setDecimals(1);
  fadeOut = new StepDoubleSpinBox(this);
  fadeOut->setObjectName("fadeOut");
  fadeOut->setDecimals(1);
  top->addWidget(labelName, 0, 0);
  top->addWidget(name, 0, 1);
  top->addWidget(label("label_2", QT_TRANSLATE_NOOP("FlightMode", "Switch")), 0, 2);
  top->addWidget(swtch, 0, 3);
  top->addWidget(label("label_3", QT_TRANSLATE_NOOP("FlightMode", "Fade In")), 1, 0);
  top->addWidget(fadeIn, 1, 1);
  top->addWidget(label("label_4", QT_TRANSLATE_NOOP("FlightMode", "Fade Out")), 1, 2);
  top->addWidget(fadeOut, 1, 3);
  top->setColumnStretch(4, 1);

  for (int r = 0; r < 4; r++) {
    QLabel * trimLabel = new QLabel(this);
    trimLabel->setObjectName(QString("trim%1Label").arg(r + 1));
    QComboBox * use = new QComboBox(this);
    use->setObjectName(QString("trim%1Use").arg(r + 1));
    QSpinBox * value = new QSpinBox(this);
    value->setObjectName(QString("trim%1Value").arg(r + 1));
    value->setAlignment(Qt::AlignCenter);
    value->setAccelerated(true);
    QSlider * slider = new QSlider((r == 0 || r == 3) ? Qt::Horizontal : Qt::Vertical, this);
    slider->setObjectName(QString("trim%1Slider").arg(r + 1));
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(25);
    if (r == 0 || r == 3)
      slider->setMinimumWidth(200);
    else
      slider->setMinimumHeight(120);
    trimsLabel << trimLabel;
    trimsUse << use;
    trimsValue << value;
    trimsSlider << slider;
  }
  // The trims as the radio has them: vertical sliders outside, horizontal ones below.
  QGridLayout * trims = new QGridLayout();
  trims->addWidget(trimsSlider[1], 0, 0, 3, 1);
  trims->addWidget(trimsLabel[0], 0, 1);
  trims->addWidget(trimsUse[0], 0, 2);
  trims->addWidget(trimsValue[0], 0, 3);
  trims->addWidget(trimsLabel[1], 1, 1);
  trims->addWidget(trimsUse[1], 1, 2);
  trims->addWidget(trimsValue[1], 1, 3);
  trims->addWidget(trimsSlider[0], 2, 1, 1, 3);
  trims->setColumnMinimumWidth(4, 20);
  trims->addWidget(trimsLabel[2], 0, 5);
  trims->addWidget(trimsUse[2], 0, 6);
  trims->addWidget(trimsValue[2], 0, 7);
  trims->addWidget(trimsLabel[3], 1, 5);
  trims->addWidget(trimsUse[3], 1, 6);
  trims->addWidget(trimsValue[3], 1, 7);
  trims->addWidget(trimsSlider[3], 2, 5, 1, 3);
  trims->addWidget(trimsSlider[2], 0, 8, 3, 1);
  trims->setColumnStretch(9, 1);
  outer->addLayout(trims);

  QFrame * line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  outer->addWidget(line);
  QHBoxLayout * boxes = new QHBoxLayout();
  gvGB = new QGroupBox(this);
  gvGB->setObjectName("gvGB");
  reGB = new QGroupBox(this);
  reGB->setObjectName("reGB");
  boxes->addWidget(gvGB, 1);
  boxes->addWidget(reGB, 1);
  outer->addLayout(boxes);
  outer->addStretch();
}

// Codes each choice in the item data: -1 for a disabled trim, 2 * k for the trim of mode k, and 2
// * k + 1 for that trim plus an own offset, so 7 means mode 3 with an offset.
// phaseTrimUse_currentIndexChanged() decodes this and trimUpdate() searches for it, so the three
// must agree.
void FlightModePanel::buildTrims()
{
  const bool taranis = taranisOrHorus();
  const int modes = firmware->getCapability(CAP_FLIGHT_MODES);
  for (int r = 0; r < 4; r++) {
    trimsLabel[r]->setText(firmware->getAnalogInputName(unsigned(trimStick(r))));
    QComboBox * use = trimsUse[r];
    use->setProperty("index", r);
    if (taranis)
      use->addItem(tr("Trim disabled"), -1);
    for (int k = 0; k < modes; k++) {
      if (k == phaseIdx) {
        use->addItem(tr("Own Trim"), 2 * k);
      }
      else if (phaseIdx > 0) {
        // Mode 0 gets no such entries: it can only use its own trim or, on the boards that offer
        // it, disable it.
        use->addItem(tr("Use Trim from Flight mode %1").arg(k), 2 * k);
        if (taranis)
          use->addItem(tr("Use Trim from Flight mode %1 + Own Trim as an offset").arg(k), 2 * k + 1);
      }
    }
    connect(use, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &FlightModePanel::phaseTrimUse_currentIndexChanged);
    trimsValue[r]->setProperty("index", r);
    trimsSlider[r]->setProperty("index", r);
    connect(trimsValue[r], QOverload<int>::of(&QSpinBox::valueChanged), this, &FlightModePanel::phaseTrim_valueChanged);
    connect(trimsSlider[r], &QSlider::valueChanged, this, &FlightModePanel::phaseTrimSlider_valueChanged);
  }
}

void FlightModePanel::buildRotaryEncoders()
{
  if (reCount < 1) {
    reGB->hide();
    return;
  }
  QGridLayout * grid = new QGridLayout(reGB);
  for (int e = 0; e < reCount; e++) {
    grid->addWidget(new QLabel(tr("Rotary Encoder %1").arg(e + 1), reGB), e, 0);
    if (phaseIdx > 0) {
      reUse[e] = new QComboBox(reGB);
      reUse[e]->setProperty("index", e);
      Helpers::populateGvarUseCB(reUse[e], unsigned(phaseIdx));
      // Up to 1024 this is the mode's own value. Above that it is a link, and the excess over 1024
      // is the list entry: 1026 selects entry 2.
      const int value = phase.rotaryEncoders[e];
      if (value > 1024)
        reUse[e]->setCurrentIndex(value - 1024);
      connect(reUse[e], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
              &FlightModePanel::phaseREUse_currentIndexChanged);
      grid->addWidget(reUse[e], e, 1);
    }
    reValues[e] = new QSpinBox(reGB);
    reValues[e]->setProperty("index", e);
    reValues[e]->setRange(-1024, 1024);
    connect(reValues[e], &QSpinBox::editingFinished, this, &FlightModePanel::phaseREValue_editingFinished);
    grid->addWidget(reValues[e], e, 2);
  }
  grid->setRowStretch(reCount, 1);
}

void FlightModePanel::buildGlobalVars()
{
  if (gvCount < 1 || !(firmware->getCapability(CAP_GVARS_PER_FLIGHT_MODE) || phaseIdx == 0)) {
    gvGB->hide();
    // No rows are built, so the count drops to 0 and the code that runs up to gvCount does not
    // reach widgets that were not created.
    gvCount = 0;
    return;
  }
  const bool taranis = taranisOrHorus();
  const bool popups = isTaranisBoard(firmware->getBoard()) && phaseIdx == 0;
  // Unit, precision and limits belong to the variable, not to a mode, so they are offered on the
  // page of mode 0 alone.
  const bool definitions = taranis && phaseIdx == 0;
  const int nameLength = firmware->getCapability(CAP_GVAR_NAME_LENGTH);
  QGridLayout * grid = new QGridLayout(gvGB);
  // Column 0 holds the row labels. The headers follow the order and conditions in which the loop
  // below fills its columns; a column added to one but not the other shifts everything after it.
  int column = 1;
  auto header = [&](const QString & text) { grid->addWidget(new QLabel(text, gvGB), 0, column++); };
  if (nameLength)
    header(tr("Name"));
  if (phaseIdx > 0)
    header(tr("Value source"));
  header(tr("Value"));
  if (definitions) {
    header(tr("Unit"));
    header(tr("Prec"));
    header(tr("Min"));
    header(tr("Max"));
  }
  if (popups)
    header(tr("Popup enabled"));
  grid->setColumnStretch(column, 1);

  for (int i = 0; i < gvCount; i++) {
    int col = 0;
    const int row = i + 1;
    QLabel * label = new QLabel(tr("GVAR%1").arg(i + 1), gvGB);
    label->setProperty("index", i);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(label, &QLabel::customContextMenuRequested, this, &FlightModePanel::gvLabel_customContextMenuRequested);
    grid->addWidget(label, row, col++);
    if (nameLength > 0) {
      gvNames[i] = new QLineEdit(gvGB);
      gvNames[i]->setProperty("index", i);
      gvNames[i]->setMaxLength(qMin(nameLength, int(sizeof(model->gvars[i].name)) - 1));
      gvNames[i]->setValidator(ModelNames::validator(gvNames[i]));
      gvNames[i]->setMaximumWidth(80);
      connect(gvNames[i], &QLineEdit::editingFinished, this, &FlightModePanel::GVName_editingFinished);
      grid->addWidget(gvNames[i], row, col++);
    }
    if (phaseIdx > 0) {
      gvUse[i] = new QComboBox(gvGB);
      gvUse[i]->setProperty("index", i);
      Helpers::populateGvarUseCB(gvUse[i], unsigned(phaseIdx));
      const int value = phase.gvars[i];
      if (value > 1024)
        gvUse[i]->setCurrentIndex(value - 1024);
      connect(gvUse[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
              &FlightModePanel::phaseGVUse_currentIndexChanged);
      grid->addWidget(gvUse[i], row, col++);
    }
    gvValues[i] = new QDoubleSpinBox(gvGB);
    gvValues[i]->setProperty("index", i);
    connect(gvValues[i], &QDoubleSpinBox::editingFinished, this, &FlightModePanel::phaseGVValue_editingFinished);
    grid->addWidget(gvValues[i], row, col++);
    if (definitions) {
      gvUnit[i] = new QComboBox(gvGB);
      gvUnit[i]->setProperty("index", i);
      populateGvarUnitCB(gvUnit[i]);
      connect(gvUnit[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
              &FlightModePanel::phaseGVUnit_currentIndexChanged);
      grid->addWidget(gvUnit[i], row, col++);
      gvPrec[i] = new QComboBox(gvGB);
      gvPrec[i]->setProperty("index", i);
      populateGvarPrecCB(gvPrec[i]);
      gvPrec[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      connect(gvPrec[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
              &FlightModePanel::phaseGVPrec_currentIndexChanged);
      grid->addWidget(gvPrec[i], row, col++);
      gvMin[i] = new QDoubleSpinBox(gvGB);
      gvMin[i]->setProperty("index", i);
      connect(gvMin[i], &QDoubleSpinBox::editingFinished, this, &FlightModePanel::phaseGVMin_editingFinished);
      grid->addWidget(gvMin[i], row, col++);
      gvMax[i] = new QDoubleSpinBox(gvGB);
      gvMax[i]->setProperty("index", i);
      connect(gvMax[i], &QDoubleSpinBox::editingFinished, this, &FlightModePanel::phaseGVMax_editingFinished);
      grid->addWidget(gvMax[i], row, col++);
    }
    if (popups) {
      gvPopups[i] = new QCheckBox(gvGB);
      gvPopups[i]->setProperty("index", i);
      connect(gvPopups[i], &QCheckBox::toggled, this, &FlightModePanel::phaseGVPopupToggled);
      grid->addWidget(gvPopups[i], row, col++);
    }
  }
}

// The position of an entry is the number stored as the variable's unit: 0 is no unit, 1 is
// percent. Reordering the entries would change how stored numbers are read.
void FlightModePanel::populateGvarUnitCB(QComboBox * combo)
{
  combo->clear();
  combo->addItem("");
  combo->addItem("%");
}

// The position is stored as the precision, and setGVSB() uses it as the number of decimals: entry
// 1 shows one.
void FlightModePanel::populateGvarPrecCB(QComboBox * combo)
{
  combo->clear();
  combo->addItem(tr("0._"));
  combo->addItem(tr("0.0"));
}

// ---------------------------------------------------------------- refresh

void FlightModePanel::update()
{
  // The earlier lock state is put back at the end because phaseREUse_currentIndexChanged() calls
  // this with the lock held; clearing it outright would unlock that slot halfway through.
  const bool wasLocked = lock;
  lock = true;
  if (rawSwitchItemModel) {
    rawSwitchItemModel->update();
    swtch->setCurrentIndex(swtch->findData(phase.swtch.toValue()));
  }
  name->setText(ModelNames::fieldText(phase.name));
  name->setModified(false);
  const float scale = float(qMax(1, firmware->getCapability(CAP_SLOW_SCALE)));
  fadeIn->setValue(double(float(phase.fadeIn) / scale));
  fadeOut->setValue(double(float(phase.fadeOut) / scale));
  // editingFinished also comes when a box merely loses the focus. The mark set after loading
  // belongs with the edited() test in the slots, which is there so that such a visit stores
  // nothing.
  LoadedValue::mark(fadeIn);
  LoadedValue::mark(fadeOut);

  const int extended = firmware->getCapability(CAP_EXTENDED_TRIMS_RANGE);
  const int range = (extended && model->extendedTrims) ? extended : firmware->getCapability(CAP_TRIMS_RANGE);
  for (int r = 0; r < 4; r++) {
    // Under the lock: a trim beyond a narrower range is shown clamped and stays stored.
    trimsSlider[r]->setRange(-range, range);
    trimsValue[r]->setRange(-range, range);
    // Only the slider's looks are mirrored; the value and its sign stay as they are.
    trimsSlider[r]->setInvertedAppearance(trimStick(r) == 2 && model->throttleReversed);
    trimUpdate(unsigned(r));
  }
  lock = true;

  for (int i = 0; i < gvCount; i++)
    updateGVar(i);
  lock = true;

  for (int e = 0; e < reCount; e++) {
    reValues[e]->setEnabled(true);
    int mode = phaseIdx;
    int value = model->flightModes[mode].rotaryEncoders[e];
    // Follows links until a mode holds a value of its own; the limit of nine hops ends the loop if
    // modes link in a circle. In mode 2 the link 1027 leads to mode 3, and a plain 200 there ends
    // the walk, so the disabled box shows 200.
    for (int hop = 0; hop < 9 && value > 1024; hop++) {
      reValues[e]->setEnabled(false);
      mode = linkTarget(mode, value);
      if (mode < 0 || mode >= PL_MAX_FLIGHT_MODES)
        break;
      value = model->flightModes[mode].rotaryEncoders[e];
    }
    reValues[e]->setValue(qBound(-1024, value, 1024));
    LoadedValue::mark(reValues[e]);
  }
  lock = wasLocked;
}

// ---------------------------------------------------------------- trims

void FlightModePanel::setTrimWidgets(int row, int value)
{
  trimsSlider[row]->setValue(value);
  trimsValue[row]->setValue(value);
}

void FlightModePanel::trimUpdate(unsigned int row)
{
  const bool wasLocked = lock;
  lock = true;
  const int r = int(row);
  const int s = trimStick(r);
  setTrimWidgets(r, model->getTrimValue(phaseIdx, s));
  const int mode = phase.trimMode[s];
  const int ref = phase.trimRef[s];
  const bool taranis = taranisOrHorus();
  bool enabled;
  if (mode < 0) {
    trimsUse[r]->setCurrentIndex(trimsUse[r]->findData(-1));
    enabled = false;
  }
  else {
    // An own trim is coded as 2 * ref whatever its mode says; a borrowed one adds the mode on
    // boards that have the offset entries. On the page of mode 2, ref 1 with mode 1 gives 3 there
    // and 2 on other boards.
    const int data = ref == phaseIdx ? 2 * ref : 2 * ref + (taranis ? mode : 0);
    // A reference that the list does not offer shows no entry.
    trimsUse[r]->setCurrentIndex(trimsUse[r]->findData(data));
    // On pages above 0, a trim borrowed unchanged is read-only; an own trim or an own offset can
    // be edited.
    enabled = phaseIdx == 0 || ref == phaseIdx || (taranis && mode != 0);
  }
  trimsValue[r]->setEnabled(enabled);
  trimsSlider[r]->setEnabled(enabled);
  lock = wasLocked;
}

// Splits the item data back into source and kind: on boards with offsets, 7 gives ref 3 with an
// offset and 4 gives ref 2 without. Negative data disables the trim, while a negative index means
// that no entry is selected and changes nothing.
void FlightModePanel::phaseTrimUse_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  const int r = senderIndex(sender());
  if (r < 0 || r > 3)
    return;
  const int s = trimStick(r);
  const int data = trimsUse[r]->itemData(index).toInt();
  if (data < 0) {
    phase.trimMode[s] = -1;
    phase.trimRef[s] = 0;
  }
  else {
    phase.trimMode[s] = taranisOrHorus() ? data % 2 : 0;
    phase.trimRef[s] = data / 2;
  }
  // Without this reset, a former own trim would count as an offset to the new source.
  phase.trim[s] = 0;
  trimUpdate(unsigned(r));
  emit modified();
}

void FlightModePanel::phaseTrim_valueChanged()
{
  if (lock)
    return;
  const int r = senderIndex(sender());
  if (r < 0 || r > 3)
    return;
  const int value = trimsValue[r]->value();
  model->setTrimValue(phaseIdx, trimStick(r), value);
  // The slider follows under the lock, as its signal would otherwise run
  // phaseTrimSlider_valueChanged() and report the same edit twice. Clearing the lock afterwards is
  // right because the slot does not get this far when it was already held.
  lock = true;
  trimsSlider[r]->setValue(value);
  lock = false;
  emit modified();
}

void FlightModePanel::phaseTrimSlider_valueChanged()
{
  if (lock)
    return;
  const int r = senderIndex(sender());
  if (r < 0 || r > 3)
    return;
  const int value = trimsSlider[r]->value();
  model->setTrimValue(phaseIdx, trimStick(r), value);
  lock = true;
  trimsValue[r]->setValue(value);
  lock = false;
  emit modified();
}

// ---------------------------------------------------------------- name, switch, fades, encoders

void FlightModePanel::phaseName_editingFinished()
{
  if (lock || !name->isModified())
    return;
  name->setModified(false);
  // When store() returns true, nameModified() goes out besides modified(), so that
  // FlightModesPanel rewrites the tab title.
  if (ModelNames::store(name->text(), phase.name, name->maxLength())) {
    emit modified();
    emit nameModified();
  }
}

void FlightModePanel::phaseSwitch_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  const RawSwitch chosen(swtch->itemData(index).toInt());
  if (chosen == phase.swtch)
    return;
  phase.swtch = chosen;
  emit modified();
}

// Shared by both fades. The shown time is scaled to the stored unit, 1.5 at a scale of 10 becoming
// 15. It is rounded because a product a hair below the whole number would lose one if it were cut
// off. An unchanged result is not reported.
void FlightModePanel::fadeEdited(QDoubleSpinBox * box, unsigned & field)
{
  if (lock || !LoadedValue::edited(box))
    return;
  const double scaled = box->value() * qMax(1, firmware->getCapability(CAP_SLOW_SCALE));
  const unsigned value = unsigned(std::lround(scaled));
  LoadedValue::mark(box);
  if (value == field)
    return;
  field = value;
  emit modified();
}

void FlightModePanel::phaseFadeIn_editingFinished()
{
  fadeEdited(fadeIn, phase.fadeIn);
}

void FlightModePanel::phaseFadeOut_editingFinished()
{
  fadeEdited(fadeOut, phase.fadeOut);
}

void FlightModePanel::phaseREValue_editingFinished()
{
  const int e = senderIndex(sender());
  // The range tests on e must come before reValues[e] is read.
  if (lock || e < 0 || e >= reCount || !LoadedValue::edited(reValues[e]))
    return;
  LoadedValue::mark(reValues[e]);
  if (phase.rotaryEncoders[e] == reValues[e]->value())
    return;
  phase.rotaryEncoders[e] = reValues[e]->value();
  emit modified();
}

void FlightModePanel::phaseREUse_currentIndexChanged(int index)
{
  const int e = senderIndex(sender());
  if (lock || index < 0 || e < 0 || e >= reCount)
    return;
  lock = true;
  // Entry 0 stands for an own value, which starts at 0; the others are links. In mode 2, entry 3
  // is stored as 1027, which linkTarget() reads as mode 3.
  phase.rotaryEncoders[e] = index == 0 ? 0 : 1024 + index;
  // The number box has to switch between an own, editable value and the disabled one of another
  // mode.
  update();
  lock = false;
  emit modified();
}

void FlightModePanel::name_customContextMenuRequested(QPoint pos)
{
  QMenu menu(this);
  QAction * clear = menu.addAction(PlindrakeIcon("clear.png"), tr("&Clear"), this, &FlightModePanel::fmClear);
  clear->setShortcut(QKeySequence(tr("Clear")));
  // exec() returns only when the menu has closed, so the local menu lives long enough for its
  // action to call fmClear(). The position arrives in label coordinates and has to be mapped to
  // the screen.
  menu.exec(labelName->mapToGlobal(pos));
}

// Sets the source lists to match the stored values, which update() does not do. The caller must
// hold the lock, or a changed list would write its entry back through
// phaseGVUse_currentIndexChanged().
void FlightModePanel::reselectGVarSources()
{
  if (gvCount < 1 || !firmware->getCapability(CAP_GVARS_PER_FLIGHT_MODE))
    return;
  for (int i = 0; i < gvCount; i++) {
    if (gvUse[i])
      gvUse[i]->setCurrentIndex(phase.gvars[i] <= 1024 ? 0 : phase.gvars[i] - 1024);
  }
}

void FlightModePanel::fmClear()
{
  if (ShellPrompts::question(this, "Kelvra Plindrake", tr("Clear all current Flight Mode properties?"),
                             QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
    return;
  phase.clear(phaseIdx);
  if (phaseIdx != 0) {
    lock = true;
    swtch->setCurrentIndex(swtch->findText(RawSwitch(SW_NONE, 0).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    reselectGVarSources();
    for (int e = 0; e < reCount; e++) {
      if (reUse[e])
        reUse[e]->setCurrentIndex(phase.rotaryEncoders[e] <= 1024 ? 0 : phase.rotaryEncoders[e] - 1024);
    }
    lock = false;
  }
  else if (taranisOrHorus()) {
    // On these boards the page of mode 0 also edits the variables' definitions, so clearing it
    // reaches beyond this mode to what the other modes share.
    for (int i = 0; i < gvCount; i++)
      model->gvars[i].clear();
  }
  update();
  emit modified();
  emit nameModified();
}

// ---------------------------------------------------------------- global variables

void FlightModePanel::setGVSB(QDoubleSpinBox * box, int min, int max, int value)
{
  // Values are stored as integers and shown multiplied: where multiplierGet() gives 0.1, a stored
  // -1024 appears as -102.4. The decimals are set first because QDoubleSpinBox rounds limits and
  // value to the decimals in force. The box's index property picks the variable, so it must be set
  // beforehand.
  const int i = box->property("index").toInt();
  const GVarData & gvar = model->gvars[i];
  const float multiplier = gvar.multiplierGet();
  box->setDecimals(int(gvar.prec));
  box->setSingleStep(double(multiplier));
  box->setSuffix(gvar.unitToString());
  StoredValueMark::show(box, double(float(min) * multiplier), double(float(max) * multiplier),
                        double(float(value) * multiplier));
}

void FlightModePanel::updateGVar(int index)
{
  const bool wasLocked = lock;
  lock = true;
  const GVarData & gvar = model->gvars[index];
  if (gvNames[index]) {
    gvNames[index]->setText(ModelNames::fieldText(gvar.name));
    gvNames[index]->setModified(false);
  }
  gvValues[index]->setDisabled(model->isGVarLinked(phaseIdx, index));
  setGVSB(gvValues[index], gvar.getMin(), gvar.getMax(), model->getGVarFieldValue(phaseIdx, index));
  // Unit, precision and both limit boxes are created together, so one test covers the four.
  if (gvUnit[index]) {
    gvUnit[index]->setCurrentIndex(int(gvar.unit));
    gvPrec[index]->setCurrentIndex(int(gvar.prec));
    // Each limit box ends at the other limit, so the minimum cannot be typed above the maximum,
    // nor the maximum below the minimum.
    setGVSB(gvMin[index], -1024, gvar.getMax(), gvar.getMin());
    setGVSB(gvMax[index], gvar.getMin(), 1024, gvar.getMax());
  }
  if (gvPopups[index])
    gvPopups[index]->setChecked(gvar.popup);
  lock = wasLocked;
}

// The name belongs to the variable, which the pages share: a name typed on one page shows on
// another once update() runs there. nameModified() is not sent, as tab titles do not contain it.
void FlightModePanel::GVName_editingFinished()
{
  const int i = senderIndex(sender());
  if (lock || i < 0 || i >= gvCount || !gvNames[i] || !gvNames[i]->isModified())
    return;
  gvNames[i]->setModified(false);
  if (ModelNames::store(gvNames[i]->text(), model->gvars[i].name, gvNames[i]->maxLength()))
    emit modified();
}

void FlightModePanel::phaseGVValue_editingFinished()
{
  const int i = senderIndex(sender());
  if (lock || i < 0 || i >= gvCount || !LoadedValue::edited(gvValues[i]))
    return;
  // Rounded: the limits the box keeps to are a float's, a hair inside the decimals shown.
  const int value = int(std::lround(model->gvars[i].multiplierSet() * StoredValueMark::edited(gvValues[i])));
  const bool changed = LoadedValue::store(phase.gvars[i], value);
  updateGVar(i);
  if (changed)
    emit modified();
}

void FlightModePanel::phaseGVUse_currentIndexChanged(int index)
{
  const int i = senderIndex(sender());
  if (lock || index < 0 || i < 0 || i >= gvCount)
    return;
  lock = true;
  // Coded as for the encoders: entry 0 gives the mode its own value, starting at 0, and the other
  // entries store links above 1024.
  phase.gvars[i] = index == 0 ? 0 : 1024 + index;
  updateGVar(i);
  emit modified();
  lock = false;
}

void FlightModePanel::phaseGVUnit_currentIndexChanged(int index)
{
  const int i = senderIndex(sender());
  // The index is tested for negative values before the cast, because unsigned(-1) would be a huge
  // unit and not a missing choice.
  if (lock || index < 0 || i < 0 || i >= gvCount || unsigned(index) == model->gvars[i].unit)
    return;
  model->gvars[i].unit = unsigned(index);
  emit modified();
  updateGVar(i);
}

void FlightModePanel::phaseGVPrec_currentIndexChanged(int index)
{
  const int i = senderIndex(sender());
  if (lock || index < 0 || i < 0 || i >= gvCount || unsigned(index) == model->gvars[i].prec)
    return;
  // Only the scale changes; the stored integers keep their numbers. A value of 15 shown as 15
  // becomes 1.5 once multiplierGet() gives 0.1, and the shown limits shift in the same way.
  model->gvars[i].prec = unsigned(index);
  emit modified();
  updateGVar(i);
}

// A new limit of a global variable pulls the values of the modes into it; links stay.
void FlightModePanel::gvarLimitEdited(bool lower)
{
  const int i = senderIndex(sender());
  QDoubleSpinBox * const * boxes = lower ? gvMin : gvMax;
  if (lock || i < 0 || i >= gvCount || !boxes[i] || !LoadedValue::edited(boxes[i]))
    return;
  GVarData & gvar = model->gvars[i];
  // x is in shown units, as typed, while limit is read back in stored units after the setter has
  // run; the comparisons below must not mix the two.
  const float x = float(StoredValueMark::edited(boxes[i]));
  if (lower)
    gvar.setMin(x);
  else
    gvar.setMax(x);
  const int limit = lower ? gvar.getMin() : gvar.getMax();
  // For a lower limit of -50, a stored -80 lies beyond it and is raised to -50, while 20 stays.
  auto beyond = [lower, limit](float value) { return lower ? value < limit : value > limit; };
  const float shown = model->getGVarFieldValuePrec(phaseIdx, i);
  if (!model->isGVarLinked(phaseIdx, i) && (lower ? x > shown : x < shown))
    phase.gvars[i] = limit;
  const int modes = firmware->getCapability(CAP_FLIGHT_MODES);
  // Limits are edited on the page of mode 0 alone, and that mode was handled above, so the loop
  // starts at 1. The link test has to come first: a link such as 1026 would look like a value
  // above the maximum and be overwritten.
  for (int n = 1; n < modes && n < PL_MAX_FLIGHT_MODES; n++) {
    if (!model->isGVarLinked(n, i) && beyond(float(model->flightModes[n].gvars[i])))
      model->flightModes[n].gvars[i] = limit;
  }
  emit modified();
  updateGVar(i);
}

void FlightModePanel::phaseGVMin_editingFinished()
{
  gvarLimitEdited(true);
}

void FlightModePanel::phaseGVMax_editingFinished()
{
  gvarLimitEdited(false);
}

void FlightModePanel::phaseGVPopupToggled(bool checked)
{
  const int i = senderIndex(sender());
  if (lock || i < 0 || i >= gvCount || checked == model->gvars[i].popup)
    return;
  model->gvars[i].popup = checked;
  emit modified();
}

void FlightModePanel::gvLabel_customContextMenuRequested(QPoint pos)
{
  QLabel * label = qobject_cast<QLabel *>(sender());
  if (!label)
    return;
  // Kept in a member because the menu action, not the label, triggers gvClear(), which therefore
  // cannot ask its sender for the row.
  gvIdx = label->property("index").toInt();
  QMenu menu(this);
  QAction * clear = menu.addAction(PlindrakeIcon("clear.png"), tr("&Clear"), this, &FlightModePanel::gvClear);
  clear->setShortcut(QKeySequence(tr("Clear")));
  menu.exec(label->mapToGlobal(pos));
}

void FlightModePanel::gvClear()
{
  if (gvIdx < 0 || gvIdx >= gvCount)
    return;
  if (phaseIdx == 0) {
    if (taranisOrHorus()) {
      model->gvars[gvIdx].clear();
      phase.gvars[gvIdx] = 0;
    }
  }
  else {
    lock = true;
    if (gvCount > 0 && firmware->getCapability(CAP_GVARS_PER_FLIGHT_MODE)) {
      // Clearing here means linking: for a mode above 0, linkTarget() turns 1025 into mode 0,
      // whose value this mode then follows. Entry 1 of the list is the same link, selected under
      // the lock so that its slot does not store it again.
      phase.gvars[gvIdx] = 1025;
      if (gvUse[gvIdx])
        gvUse[gvIdx]->setCurrentIndex(1);
    }
    lock = false;
  }
  update();
  emit modified();
}

// ============================================================== FlightModesPanel

FlightModesPanel::FlightModesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                   Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  modesCount(qMin(firmware->getCapability(CAP_FLIGHT_MODES), int(PL_MAX_FLIGHT_MODES)))
{
  QGridLayout * grid = new QGridLayout(this);
  tabWidget = new QTabWidget(this);
  tabWidget->setObjectName("tabWidget");
  grid->addWidget(tabWidget, 0, 0, 1, 1);
  for (int n = 0; n < modesCount; n++) {
    FlightModePanel * page = new FlightModePanel(tabWidget, model, n, generalSettings, firmware);
    // onPhaseNameChanged() reads this from its sender to find the tab to rename.
    page->setProperty("index", n);
    panels << page;
    connect(page, &FlightModePanel::modified, this, &FlightModesPanel::onPhaseModified);
    connect(page, &FlightModePanel::nameModified, this, &FlightModesPanel::onPhaseNameChanged);
    tabWidget->addTab(page, getTabName(n));
  }
  // Connected last because adding the first tab already emits currentChanged; the pages have
  // filled themselves in their constructors by then.
  connect(tabWidget, &QTabWidget::currentChanged, this, &FlightModesPanel::on_tabWidget_currentChanged);
}

FlightModesPanel::~FlightModesPanel()
{
}

// A name takes the place of "(default)": mode 0 without one reads "Flight Mode 0 (default)", and
// mode 2 named Land reads "Flight Mode 2 (Land)". If the firmware has no mode names, a stored one
// is ignored.
QString FlightModesPanel::getTabName(int mode)
{
  QString result = tr("Flight Mode %1").arg(mode);
  const QString modeName = ModelNames::fieldText(model->flightModes[mode].name);
  if (firmware->getCapability(CAP_FLIGHT_MODE_NAME_LENGTH) && !modeName.isEmpty())
    result += tr(" (%1)").arg(modeName);
  else if (mode == 0)
    result += tr(" (default)");
  return result;
}

// Refreshes just the page in front; the others may show old data until they are selected. value()
// gives null for an index outside the list, such as -1 when there are no tabs.
void FlightModesPanel::update()
{
  if (FlightModePanel * page = panels.value(tabWidget->currentIndex()))
    page->update();
}

void FlightModesPanel::onPhaseModified()
{
  emit modified();
}

// The pages send the signal after the name has been stored or cleared, so getTabName() already
// reads the new one.
void FlightModesPanel::onPhaseNameChanged()
{
  const int index = sender() ? sender()->property("index").toInt() : -1;
  if (index >= 0 && index < panels.size())
    tabWidget->setTabText(index, getTabName(index));
}

// Pages share the model's variables and can link to each other's values, so a page is reloaded
// when it comes to the front.
void FlightModesPanel::on_tabWidget_currentChanged(int index)
{
  if (FlightModePanel * page = panels.value(index))
    page->update();
}

GenericPanel * ModelEditTabs::createFlightModes(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                                Firmware * firmware)
{
  return new FlightModesPanel(parent, model, generalSettings, firmware);
}
