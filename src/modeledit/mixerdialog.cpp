/*
 * Builds the form for one mix and writes edits straight into the MixData it was given, while the
 * dialog is still open. The constructor fills the widgets from the mix and then connects their
 * change signals, so that loading a value does not count as an edit. After that, valuesChanged
 * uses sender() to find the widget that changed and stores the matching field. Weight, offset and
 * curve have no branch there but are passed to the inherited builders, and flight modes are stored
 * by flightModesEdited. Firmware capabilities decide which rows are visible and how far the
 * numbers may go.
 */
#include "mixerdialog.h"
#include "curvegroup.h"
#include "firmware.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "mixdata.h"
#include "modeldata.h"
#include "modelnames.h"
#include "stepspinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

MixerDialog::MixerDialog(QWidget * parent, ModelData & model, MixData * mixdata, GeneralSettings & generalSettings,
                         Firmware * firmware) :
  LineDialog(parent, model, generalSettings, firmware),
  mix(mixdata)
{
  setObjectName("MixerDialog");
  setWindowIcon(QIcon(":/icon.png"));
  // destCh counts channels from 1 while the source index counts from 0, so a destCh of 5 is passed
  // on as index 4.
  setWindowTitle(tr("DEST -> %1").arg(RawSource(SRC_CHANNEL, int(mix->destCh) - 1).toString(&model, &generalSettings)));
  QVBoxLayout * outer = new QVBoxLayout(this);
  QGridLayout * grid = new QGridLayout();
  outer->addLayout(grid);

  // Name
  const int nameLength = firmware->getCapability(CAP_MIX_NAME_LENGTH);
  QLabel * labelName = addRow(grid, "label_name", tr("Name"));
  // A name length of 0 still builds an edit field, with a limit of 6, and hides it below. The
  // pointer therefore stays valid for the connection further down and for valuesChanged.
  mixerName = buildNameEdit(ModelNames::fieldText(mix->name), nameLength > 0 ? nameLength : 6);
  mixerName->setObjectName("mixerName");
  grid->addWidget(mixerName, grid->rowCount() - 1, 1);
  if (nameLength == 0) {
    labelName->hide();
    mixerName->hide();
  }

  // Source
  addRow(grid, "label_2", tr("Source"));
  sourceCB = buildSources(SOURCE_GROUP_NONE | SOURCE_GROUP_CONTROLS | SOURCE_GROUP_TRIMS | SOURCE_GROUP_SWITCHES |
                            SOURCE_GROUP_INPUTS | SOURCE_GROUP_SCRIPT_OUTPUTS,
                          mix->srcRaw);
  sourceCB->setWhatsThis(tr("The source for the mixer"));
  grid->addWidget(sourceCB, grid->rowCount() - 1, 1);

  // Weight, offset, curve
  const int limit = firmware->getCapability(CAP_MIX_WEIGHT_OFFSET_MAX);
  addRow(grid, "label_3", tr("Weight"));
  grid->addWidget(buildGVarEditor(weightGroup, mix->weight, 100, -limit, limit), grid->rowCount() - 1, 1);
  weightGroup.gv->setObjectName("weightGV");
  weightGroup.spin->setObjectName("weightSB");
  weightGroup.combo->setObjectName("weightCB");
  addRow(grid, "label_4", tr("Offset"));
  grid->addWidget(buildGVarEditor(offsetGroup, mix->sOffset, 0, -limit, limit), grid->rowCount() - 1, 1);
  offsetGroup.gv->setObjectName("offsetGV");
  offsetGroup.spin->setObjectName("offsetSB");
  offsetGroup.combo->setObjectName("offsetCB");
  addRow(grid, "label_curve", tr("Curve"));
  grid->addWidget(buildCurveEditor(mix->curve, firmware->getCapability(CAP_MIX_EXPO_CURVE) ? 0u : unsigned(CURVE_GROUP_NO_EXPO)),
                  grid->rowCount() - 1, 1);
  // The lookup goes by object name, so it has to come after the curve editor was built and added
  // to the dialog, and renaming that combo box would break it.
  findChild<QComboBox *>("curveTypeCB")->setWhatsThis(tr("The curve used by the mix"));

  // Trim, DR/Expo
  addRow(grid, "trimLabel", tr("Include Trim"));
  trimCB = new QComboBox(this);
  trimCB->setObjectName("trimCB");
  trimCB->addItems({tr("No"), tr("Yes")});
  if (!firmware->getCapability(CAP_INPUTS)) {
    for (unsigned i = 0; i < 4; i++)
      trimCB->addItem(firmware->getAnalogInputName(i));
  }
  // carryTrim runs opposite to the list: 1 selects index 0 (No), 0 selects index 1 (Yes), and -1
  // selects index 2, the first analog input where those entries were added. valuesChanged applies
  // the same formula in reverse.
  trimCB->setCurrentIndex(1 - mix->carryTrim);
  grid->addWidget(trimCB, grid->rowCount() - 1, 1);
  label_MixDR = addRow(grid, "label_MixDR", tr("Include DR/Expo"));
  MixDR_CB = new QCheckBox(this);
  MixDR_CB->setObjectName("MixDR_CB");
  MixDR_CB->setChecked(!mix->noExpo);
  grid->addWidget(MixDR_CB, grid->rowCount() - 1, 1);
  if (!firmware->getCapability(CAP_MIX_NO_DR_EXPO)) {
    label_MixDR->hide();
    MixDR_CB->hide();
  }
  else {
    // Needs sourceCB, MixDR_CB and label_MixDR to exist already, since it reads the first and
    // enables or disables the other two.
    updateDrExpo();
  }

  // Flight modes, switch, warning, multiplex
  labelPhases = addRow(grid, "label_phases", tr("Flight modes"));
  grid->addWidget(buildFlightModes(mix->flightModes, tr("Click to access popup menu")), grid->rowCount() - 1, 1);
  addRow(grid, "label_7", tr("Switch"));
  switchesCB = buildSwitches(mix->swtch.toValue());
  switchesCB->setWhatsThis(tr("Switch used by the mix.\nIf blank, the mix is considered to be \"ON\" all the time."));
  grid->addWidget(switchesCB, grid->rowCount() - 1, 1);
  addRow(grid, "label_8", tr("Warning"));
  warningCB = new QComboBox(this);
  warningCB->setObjectName("warningCB");
  warningCB->addItems({tr("OFF"), tr("1 Beep"), tr("2 Beep"), tr("3 Beep")});
  // A stored value beyond the list selects nothing instead of a wrong entry: 5 against four
  // entries gives -1. valuesChanged skips negative indexes, so the stored number survives until
  // the user picks an entry.
  warningCB->setCurrentIndex(int(mix->mixWarn) < warningCB->count() ? int(mix->mixWarn) : -1);
  warningCB->setWhatsThis(
    tr("Mixer warning.\nSetting this value will cause a beep to be emmitted when this value is active."));
  grid->addWidget(warningCB, grid->rowCount() - 1, 1);
  addRow(grid, "label_9", tr("Multiplex"));
  mltpxCB = new QComboBox(this);
  mltpxCB->setObjectName("mltpxCB");
  mltpxCB->addItems({tr("ADD"), tr("MULTIPLY"), tr("REPLACE")});
  mltpxCB->setCurrentIndex(int(mix->mltpx) < mltpxCB->count() ? int(mix->mltpx) : -1);
  mltpxCB->setWhatsThis(
    tr("<p><b><u>Multiplexer</u></b></p>"
       "<p>How the value of this mix joins the mixes above it on the same channel:</p>"
       "<p><b>ADD</b>: the value is added to the previous mixes of the channel.<br>"
       "<b>MULTIPLY</b>: the previous mixes of the channel are multiplied by the value.<br>"
       "<b>REPLACE</b>: the value replaces the previous values of the channel.</p>"
       "<p>While the switch of the mix is off, its value is ignored.</p>"));
  grid->addWidget(mltpxCB, grid->rowCount() - 1, 1);

  // Delay and slow
  QGridLayout * times = new QGridLayout();
  times->addWidget(new QLabel(tr("Delay"), this), 0, 1);
  times->addWidget(new QLabel(tr("Slow"), this), 0, 2);
  QLabel * up = new QLabel(tr("Up"), this);
  up->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QLabel * down = new QLabel(tr("Down"), this);
  down->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  times->addWidget(up, 1, 0);
  times->addWidget(down, 2, 0);
  // The lower bound of 1 keeps the divisions by scale below defined when the firmware reports 0.
  const int scale = qMax(1, firmware->getCapability(CAP_SLOW_SCALE));
  const float range = float(firmware->getCapability(CAP_SLOW_RANGE));
  // Times are stored as whole units and shown divided by scale: with a scale of 10, a stored 15
  // appears as 1.5 and one step is 0.1. Maximum and decimals are set before the value because the
  // spin box clamps and rounds what it is given. The mark comes last so that it covers the value
  // as loaded.
  auto timeBox = [&](const char * objectName, unsigned value, int row, int column) {
    QDoubleSpinBox * box = new StepDoubleSpinBox(this);
    box->setObjectName(objectName);
    box->setAlignment(Qt::AlignRight);
    box->setMaximum(double(range / float(scale)));
    box->setSingleStep(1.0 / scale);
    box->setDecimals(scale != 1 ? 1 : 0);
    box->setValue(double(float(value) / float(scale)));
    LoadedValue::mark(box);
    times->addWidget(box, row, column);
    return box;
  };
  slowDownSB = timeBox("slowDownSB", mix->speedDown, 2, 2);
  slowUpSB = timeBox("slowUpSB", mix->speedUp, 1, 2);
  delayDownSB = timeBox("delayDownSB", mix->delayDown, 2, 1);
  delayUpSB = timeBox("delayUpSB", mix->delayUp, 1, 1);
  times->setColumnStretch(3, 1);
  outer->addLayout(times);

  QDialogButtonBox * buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttonBox->setObjectName("buttonBox");
  // The fields are written as they are edited, so there is no separate step here that applies them
  // on OK.
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  outer->addWidget(buttonBox);

  for (QLineEdit * edit : {mixerName})
    connect(edit, &QLineEdit::editingFinished, this, &MixerDialog::valuesChanged);
  const QString timesHelp =
    tr("<p><b><u>Delay ans Slow</u></b></p><p></p>"
       "<p>These values control the speed and delay of the output of the mix.</p><p></p>"
       "<p>If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.</p><p></p>"
       "<p>If Slow is not zero then the speed of the mix will be set by the value specified -&gt; the value states the "
       "number of seconds it takes to transit from -100 to 100.</p>");
  for (QDoubleSpinBox * box : {delayUpSB, slowUpSB, delayDownSB, slowDownSB})
    box->setWhatsThis(timesHelp);
  // editingFinished fires on Enter or when focus leaves, even if nothing was typed, which is why
  // storeTime also asks LoadedValue::edited before it writes.
  for (QDoubleSpinBox * box : {delayDownSB, delayUpSB, slowDownSB, slowUpSB})
    connect(box, &QDoubleSpinBox::editingFinished, this, &MixerDialog::valuesChanged);
  for (QComboBox * combo : {sourceCB, trimCB, switchesCB, warningCB, mltpxCB})
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MixerDialog::valuesChanged);
  connect(MixDR_CB, &QCheckBox::toggled, this, &MixerDialog::valuesChanged);
}

MixerDialog::~MixerDialog()
{
}

void MixerDialog::changeEvent(QEvent * event)
{
  QDialog::changeEvent(event);
}

// Enables the DR/Expo box just for analog sources with index 0 to 3; index 4 or a switch greys it
// out. This changes the widgets alone and leaves noExpo as it was. With no entry selected in the
// source list, the source stored in the mix decides.
void MixerDialog::updateDrExpo()
{
  if (!firmware->getCapability(CAP_MIX_NO_DR_EXPO))
    return;
  const RawSource source = sourceCB->currentIndex() >= 0 ? RawSource(sourceCB->currentData().toInt()) : mix->srcRaw;
  const bool stick = source.type == SRC_ANALOG && source.index >= 0 && source.index < 4;
  MixDR_CB->setEnabled(stick);
  label_MixDR->setEnabled(stick);
}

void MixerDialog::flightModesEdited()
{
  mix->flightModes = flightModeMask(mix->flightModes);
}

// Writes the field of the widget that the user changed, and only that one.
void MixerDialog::valuesChanged()
{
  // Storing a value may touch other widgets whose signals lead back here; the lock makes such a
  // nested call return at once. Every path past this point must reach the reset at the end, or
  // later edits would be ignored.
  if (lock)
    return;
  lock = true;
  QObject * changed = sender();
  const int scale = qMax(1, firmware->getCapability(CAP_SLOW_SCALE));
  auto storeTime = [&](QDoubleSpinBox * box, unsigned & field) {
    if (changed == box && LoadedValue::edited(box)) {
      // Reverses the scaling done on loading, so 1.5 at a scale of 10 becomes 15. Rounding to the
      // nearest unit avoids losing one when the product lands just below a whole number.
      field = unsigned(std::lround(box->value() * scale));
      LoadedValue::mark(box);
    }
  };
  // An index of -1 carries no data and would convert to 0, overwriting the source with a value
  // nobody chose.
  if (changed == sourceCB && sourceCB->currentIndex() >= 0) {
    mix->srcRaw = RawSource(sourceCB->currentData().toInt());
    updateDrExpo();
  }
  if (changed == trimCB && trimCB->currentIndex() >= 0)
    mix->carryTrim = 1 - trimCB->currentIndex();
  if (changed == MixDR_CB)
    mix->noExpo = !MixDR_CB->isChecked();
  if (changed == switchesCB && switchesCB->currentIndex() >= 0)
    mix->swtch = RawSwitch(switchesCB->currentData().toInt());
  if (changed == warningCB && warningCB->currentIndex() >= 0)
    mix->mixWarn = unsigned(warningCB->currentIndex());
  if (changed == mltpxCB && mltpxCB->currentIndex() >= 0)
    mix->mltpx = unsigned(mltpxCB->currentIndex());
  storeTime(delayDownSB, mix->delayDown);
  storeTime(delayUpSB, mix->delayUp);
  storeTime(slowDownSB, mix->speedDown);
  storeTime(slowUpSB, mix->speedUp);
  // The modified flag is set by typing, not by setText, so leaving an untouched field stores
  // nothing. Clearing it afterwards stops the next loss of focus from storing the same text again.
  if (changed == mixerName && mixerName->isModified()) {
    ModelNames::store(mixerName->text(), mix->name, mixerName->maxLength());
    mixerName->setModified(false);
  }
  lock = false;
}
