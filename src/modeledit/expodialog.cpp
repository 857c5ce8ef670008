/*
 * Builds a form for one input line and writes edits straight into the ExpoData record it was
 * given. The constructor fills the rows from the record and connects its signals last; firmware
 * capabilities and the board decide which rows are shown. After that, valuesChanged finds the
 * widget that sent the signal and stores its field, calling updateScale when the source changes
 * because the scale's range and step depend on it. Nothing here restores the record on Cancel, so
 * undoing edits is up to the caller.
 */
#include "expodialog.h"
#include "boards.h"
#include "curvegroup.h"
#include "expodata.h"
#include "firmware.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "modeldata.h"
#include "modelnames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

ExpoDialog::ExpoDialog(QWidget * parent, ModelData & model, ExpoData * expodata, GeneralSettings & generalSettings,
                       Firmware * firmware, QString & inputName) :
  LineDialog(parent, model, generalSettings, firmware),
  input(expodata),
  inputNameText(inputName)
{
  setObjectName("ExpoDialog");
  setWindowIcon(QIcon(":/icon.png"));
  const bool hasInputs = firmware->getCapability(CAP_INPUTS);
  setWindowTitle(tr("Edit %1").arg(RawSource(hasInputs ? SRC_INPUT : SRC_ANALOG, int(input->chn))
                                     .toString(&model, &generalSettings)));
  QVBoxLayout * outer = new QVBoxLayout(this);
  QGridLayout * grid = new QGridLayout();
  outer->addLayout(grid);

  // Each addRow call must come before its addWidget, because the editor is placed in the grid's
  // last row, rowCount() - 1.
  QLabel * inputNameLabel = addRow(grid, "inputNameLabel", tr("Input name"));
  // The constructor parameter hides the member of the same name, so this-> is needed to reach the
  // widget. The length is kept at 1 or more even if the capability is 0.
  this->inputName = buildNameEdit(inputNameText, qMax(1, firmware->getCapability(CAP_INPUT_NAME_LENGTH)));
  this->inputName->setObjectName("inputName");
  grid->addWidget(this->inputName, grid->rowCount() - 1, 1);

  const int lineNameLength = firmware->getCapability(CAP_INPUT_LINE_NAME_LENGTH);
  QLabel * lineNameLabel = addRow(grid, "lineNameLabel", tr("Line name"));
  lineName = buildNameEdit(ModelNames::fieldText(input->name), lineNameLength > 0 ? lineNameLength : 6);
  lineName->setObjectName("lineName");
  grid->addWidget(lineName, grid->rowCount() - 1, 1);
  if (lineNameLength == 0) {
    lineNameLabel->hide();
    lineName->hide();
  }

  QLabel * sourceLabel = addRow(grid, "sourceLabel", tr("Source"));
  sourceCB = buildSources(hasInputs ? (SOURCE_GROUP_NONE | SOURCE_GROUP_CONTROLS | SOURCE_GROUP_TRIMS |
                                       SOURCE_GROUP_SWITCHES | SOURCE_GROUP_TELEMETRY)
                                    : 0,
                          input->srcRaw);
  sourceCB->setWhatsThis(tr("Source for the mixer."));
  grid->addWidget(sourceCB, grid->rowCount() - 1, 1);

  scaleLabel = addRow(grid, "scaleLabel", tr("Scale"));
  scale = new QDoubleSpinBox(this);
  scale->setObjectName("scale");
  scale->setDecimals(1);
  grid->addWidget(scale, grid->rowCount() - 1, 1);

  QLabel * trimLabel = addRow(grid, "trimLabel", tr("Include Trim"));
  trimCB = new QComboBox(this);
  trimCB->setObjectName("trimCB");
  trimCB->addItems({tr("No"), tr("Yes")});
  const int trims = Boards::getCapability(firmware->getBoard(), Board::BCAP_TRIMS);
  for (int n = 0; n < trims; n++)
    trimCB->addItem(RawSource(SRC_TRIM, n).toString(), n + 1);
  // Entry 0 is No, 1 is Yes and 2 onwards are single trims, while the record counts the other way:
  // carryTrim 1 selects No, 0 selects Yes and -1 the first trim. A value beyond the list leaves
  // the box blank.
  trimCB->setCurrentIndex(1 - input->carryTrim < trimCB->count() ? 1 - input->carryTrim : -1);
  grid->addWidget(trimCB, grid->rowCount() - 1, 1);

  const bool arm = isArmBoard(firmware->getBoard());
  addRow(grid, "label_3", tr("Weight"));
  grid->addWidget(buildGVarEditor(weightGroup, input->weight, 100, arm ? -100 : 0, 100), grid->rowCount() - 1, 1);
  weightGroup.gv->setObjectName("weightGV");
  weightGroup.spin->setObjectName("weightSB");
  weightGroup.combo->setObjectName("weightCB");
  QLabel * offsetLabel = addRow(grid, "offsetLabel", tr("Offset"));
  // Other boards get no offset editor at all, so offsetGroup is left unbuilt there and only the
  // label needs hiding.
  if (arm) {
    grid->addWidget(buildGVarEditor(offsetGroup, input->offset, 0, -100, 100), grid->rowCount() - 1, 1);
    offsetGroup.gv->setObjectName("offsetGV");
    offsetGroup.spin->setObjectName("offsetSB");
    offsetGroup.combo->setObjectName("offsetCB");
  }
  else {
    offsetLabel->hide();
  }
  addRow(grid, "label_curves", tr("Curve"));
  grid->addWidget(buildCurveEditor(input->curve, firmware->getCapability(CAP_INPUT_CURVE_OPTIONS)
                                                   ? 0
                                                   : CURVE_GROUP_NO_DIFF | CURVE_GROUP_NO_NEGATIVE_CURVES),
                  grid->rowCount() - 1, 1);
  // The box is looked up by object name, so this must follow the creation of the curve editor and
  // depends on that name staying the same.
  findChild<QComboBox *>("curveTypeCB")->setWhatsThis(tr("Curve applied to the source."));

  labelPhases = addRow(grid, "label_phases", tr("Flight modes"));
  grid->addWidget(buildFlightModes(input->flightModes, tr("Popup menu available")), grid->rowCount() - 1, 1);
  addRow(grid, "label_7", tr("Switch"));
  switchesCB = buildSwitches(input->swtch.toValue());
  switchesCB->setWhatsThis(
    tr("The switch that enables the line.\nIf blank, the input is considered to be \"ON\" all the time."));
  grid->addWidget(switchesCB, grid->rowCount() - 1, 1);
  addRow(grid, "sideLabel", tr("Stick Side"));
  sideCB = new QComboBox(this);
  sideCB->setObjectName("sideCB");
  sideCB->addItems({tr("NEG"), tr("POS"), tr("ALL")});
  // The record holds 1 to 3 for NEG, POS and ALL, one more than the entry's index. Any other value
  // shows as blank and stays stored until the user picks an entry.
  sideCB->setCurrentIndex(input->mode >= 1 && input->mode <= 3 ? int(input->mode) - 1 : -1);
  grid->addWidget(sideCB, grid->rowCount() - 1, 1);

  // These widgets are hidden rather than left out, so the code below can still connect to them and
  // read them.
  if (!hasInputs) {
    for (QWidget * widget : QList<QWidget *>{inputNameLabel, this->inputName, sourceLabel, sourceCB, trimLabel, trimCB})
      widget->hide();
  }
  updateScale();

  outer->addStretch();
  QDialogButtonBox * buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttonBox->setObjectName("buttonBox");
  buttonBox->setCenterButtons(true);
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  outer->addWidget(buttonBox);

  // Connected only after all the boxes are filled, since filling a combo box also emits
  // currentIndexChanged and would run valuesChanged during setup.
  connect(lineName, &QLineEdit::editingFinished, this, &ExpoDialog::valuesChanged);
  connect(scale, &QDoubleSpinBox::editingFinished, this, &ExpoDialog::valuesChanged);
  if (hasInputs)
    connect(this->inputName, &QLineEdit::editingFinished, this, &ExpoDialog::valuesChanged);
  for (QComboBox * combo : {sourceCB, trimCB, switchesCB, sideCB})
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ExpoDialog::valuesChanged);
}

ExpoDialog::~ExpoDialog()
{
}

// Falls back to the stored source when the list has no selection.
RawSource ExpoDialog::shownSource() const
{
  return sourceCB->currentIndex() >= 0 ? RawSource(sourceCB->currentData().toInt()) : input->srcRaw;
}

void ExpoDialog::updateScale()
{
  const RawSource source = input->srcRaw;
  if (firmware->getCapability(CAP_INPUTS) && source.type == SRC_TELEMETRY) {
    const RawSourceRange range = source.getRange(&model, generalSettings);
    // Decimals come first because the spin box rounds its limits and value to them, and the limits
    // come before the value because it is clamped to them.
    scale->setDecimals(range.decimals);
    scale->setMinimum(range.min);
    scale->setMaximum(range.max);
    // The record stores a number of steps, not the displayed value: a scale of 25 with a step of
    // 0.1 shows 2.5.
    scale->setValue(input->scale * range.step);
    LoadedValue::mark(scale);
    scaleLabel->show();
    scale->show();
  }
  else {
    scaleLabel->hide();
    scale->hide();
  }
}

void ExpoDialog::flightModesEdited()
{
  // The stored mask is passed in and then replaced by the result, so flightModeMask decides which
  // bits survive.
  input->flightModes = flightModeMask(input->flightModes);
}

// Writes the field of the widget that the user changed, and only that one.
void ExpoDialog::valuesChanged()
{
  // Signals raised by the changes made below come back here and must be ignored. An early return
  // added after the lock is taken would leave the dialog deaf to later edits.
  if (lock)
    return;
  lock = true;
  // Only a signal sets the sender; a direct call finds none and stores nothing.
  QObject * changed = sender();
  if (changed == sourceCB && sourceCB->currentIndex() >= 0) {
    const RawSource source(sourceCB->currentData().toInt());
    if (source != input->srcRaw) {
      input->srcRaw = source;
      // The stored step count is kept and shown in the new source's units, so 25 steps shown as
      // 2.5 become 25 if the step changes from 0.1 to 1.
      updateScale();
    }
  }
  // editingFinished also fires when focus is lost without a change, hence the check that the value
  // was edited.
  if (changed == scale && LoadedValue::edited(scale)) {
    const double step = input->srcRaw.getRange(&model, generalSettings).step;
    // Rounding matters because a quotient just under 3 would otherwise be cut to 2. A step of zero
    // would mean dividing by zero, so the stored scale is then kept.
    if (step > 0)
      input->scale = unsigned(std::lround(double(float(scale->value())) / step));
    LoadedValue::mark(scale);
  }
  // Reverses the mapping used to fill the box: index 3, the second trim, stores -2. With no
  // selection the old value is kept.
  if (changed == trimCB && trimCB->currentIndex() >= 0)
    input->carryTrim = 1 - trimCB->currentIndex();
  if (changed == switchesCB && switchesCB->currentIndex() >= 0)
    input->swtch = RawSwitch(switchesCB->currentData().toInt());
  if (changed == sideCB && sideCB->currentIndex() >= 0)
    input->mode = unsigned(sideCB->currentIndex() + 1);
  // The modified flag is set by typing, not by loading text, so merely leaving the field does not
  // rewrite the name. Clearing it afterwards makes the next check start afresh.
  if (changed == lineName && lineName->isModified()) {
    ModelNames::store(lineName->text(), input->name, lineName->maxLength());
    lineName->setModified(false);
  }
  if (changed == inputName && inputName->isModified()) {
    inputNameText = inputName->text();
    inputName->setModified(false);
  }
  lock = false;
}
