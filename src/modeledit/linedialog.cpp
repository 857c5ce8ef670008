/*
 * Provides the common parts of a dialog that edits one line: flight mode boxes, switch and source
 * lists, global variable editors, a curve editor and a name field. A derived dialog calls the
 * build methods to get ready widgets and places them itself. Switches show the stored value
 * without changing it, while global variables and curves are edited in copies, so that merely
 * opening the dialog does not alter a value the widgets cannot show. Curve changes reach the line
 * when the dialog closes.
 */
#include "linedialog.h"
#include "curvegroup.h"
#include "firmware.h"
#include "gvargroup.h"
#include "helpers.h"
#include "modelnames.h"
#include "rawswitchitemmodel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimer>

LineDialog::LineDialog(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  QDialog(parent),
  model(model),
  generalSettings(generalSettings),
  firmware(firmware),
  lock(false),
  labelPhases(nullptr),
  switchModel(nullptr),
  sourceModel(nullptr),
  curveGroup(nullptr),
  curveField(nullptr)
{
  // Runs once control is back in the event loop, after the derived constructor has added its
  // widgets, so the size fits the finished content.
  QTimer::singleShot(0, this, &LineDialog::shrink);
}

LineDialog::~LineDialog()
{
}

// Accepting and rejecting both end here, so the curve is stored in either case and before exec()
// returns. A caller that wants to discard changes on cancel must let the dialog edit a copy.
void LineDialog::done(int result)
{
  storeCurve();
  QDialog::done(result);
}

QLabel * LineDialog::addRow(QGridLayout * grid, const char * labelName, const QString & text)
{
  QLabel * label = new QLabel(text, this);
  label->setObjectName(labelName);
  // rowCount() is the first row past the existing ones, so each call starts a new row. An empty
  // grid already counts one row, which puts the first label in row 1.
  grid->addWidget(label, grid->rowCount(), 0);
  return label;
}

// The mask is inverted: a set bit means the line is off in that mode. A mask of 5 leaves boxes 0
// and 2 unticked and ticks the rest. Set labelPhases before calling this, or the label gets no
// tool tip and no menu.
QWidget * LineDialog::buildFlightModes(unsigned mask, const QString & toolTip)
{
  QWidget * row = new QWidget(this);
  QGridLayout * grid = new QGridLayout(row);
  grid->setContentsMargins(0, 0, 0, 0);
  const int modes = firmware->getCapability(CAP_FLIGHT_MODES);
  for (int n = 0; n < 9; n++) {
    QLabel * label = new QLabel(QString::number(n), row);
    label->setObjectName(QString("lb_FP%1").arg(n));
    label->setAlignment(Qt::AlignCenter);
    QCheckBox * box = new QCheckBox(row);
    box->setObjectName(QString("cb_FP%1").arg(n));
    box->setChecked(!(mask & (1u << n)));
    grid->addWidget(label, 0, n, Qt::AlignCenter);
    grid->addWidget(box, 1, n, Qt::AlignCenter);
    flightModeLabels << label;
    flightModeBoxes << box;
    // Boxes beyond the firmware's modes are hidden but still created, so their bits are shown and
    // read back like the others.
    if (modes == 0 || n >= modes) {
      label->hide();
      box->hide();
    }
    // Connected after the box has its first state, so building the row does not count as an edit.
    connect(box, &QCheckBox::toggled, this, [this]() {
      if (!lock)
        flightModesEdited();
    });
  }
  grid->setColumnStretch(9, 1);
  if (labelPhases) {
    if (modes == 0) {
      labelPhases->hide();
    }
    else {
      labelPhases->setToolTip(toolTip);
      labelPhases->setContextMenuPolicy(Qt::CustomContextMenu);
      connect(labelPhases, &QLabel::customContextMenuRequested, this,
              &LineDialog::label_phases_customContextMenuRequested);
    }
  }
  return row;
}

unsigned LineDialog::flightModeMask(unsigned stored) const
{
  unsigned mask = stored & ~0x1FFu;
  // Unticked boxes set their bits: with only boxes 1 and 3 unticked the result is 2 + 8 = 10.
  for (int n = 0; n < flightModeBoxes.size(); n++) {
    if (!flightModeBoxes[n]->isChecked())
      mask |= 1u << n;
  }
  return mask & 0x1FFu;
}

// Clears the boxes for 0, ticks them for 1 and inverts them for other values. The lock silences
// the single toggles, so flightModesEdited() runs once with the final state and not up to nine
// times with partial ones.
void LineDialog::setFlightModeBoxes(int how)
{
  lock = true;
  for (QCheckBox * box : flightModeBoxes)
    box->setChecked(how == 0 ? false : how == 1 ? true : !box->isChecked());
  lock = false;
  flightModesEdited();
}

void LineDialog::label_phases_customContextMenuRequested(QPoint pos)
{
  QLabel * label = qobject_cast<QLabel *>(sender());
  if (!label)
    return;
  QMenu menu(this);
  menu.addAction(tr("Clear All"), this, &LineDialog::fmClearAll);
  menu.addAction(tr("Set All"), this, &LineDialog::fmSetAll);
  menu.addAction(tr("Invert All"), this, &LineDialog::fmInvertAll);
  menu.exec(label->mapToGlobal(pos));
}

void LineDialog::fmClearAll()
{
  setFlightModeBoxes(0);
}

void LineDialog::fmSetAll()
{
  setFlightModeBoxes(1);
}

void LineDialog::fmInvertAll()
{
  setFlightModeBoxes(2);
}

QComboBox * LineDialog::buildSwitches(int current)
{
  QComboBox * combo = new QComboBox(this);
  combo->setObjectName("switchesCB");
  switchModel = new RawSwitchFilterItemModel(&generalSettings, &model, SWITCH_CONTEXT_MIXES);
  switchModel->setParent(this);
  combo->setModel(switchModel);
  // A switch the list does not offer shows no entry and stays stored.
  combo->setCurrentIndex(combo->findData(current));
  return combo;
}

// A line without a source (a new one) gets the first offered source, shown and
// stored; a stored source the list does not offer shows no entry and stays.
QComboBox * LineDialog::buildSources(unsigned groups, RawSource & source)
{
  QComboBox * combo = new QComboBox(this);
  combo->setObjectName("sourceCB");
  sourceModel = Helpers::getRawSourceItemModel(&generalSettings, &model, groups);
  sourceModel->setParent(this);
  combo->setModel(sourceModel);
  // The entry with value 0 stands for no source, and it is dropped so that the user cannot choose
  // it.
  if (sourceModel->rowCount() > 0 && sourceModel->item(0)->data(Qt::UserRole).toInt() == 0)
    sourceModel->removeRow(0);
  combo->setCurrentIndex(combo->findData(source.toValue()));
  // Only an empty source is replaced. Checking the type as well as the index keeps a stored source
  // that is merely missing from the list.
  if (source.type == SRC_NONE && combo->currentIndex() < 0 && combo->count() > 0) {
    combo->setCurrentIndex(0);
    source = RawSource(combo->currentData().toInt());
  }
  return combo;
}

QWidget * LineDialog::buildGVarEditor(GVarEditor & editor, int & field, int deflt, int min, int max)
{
  QWidget * row = new QWidget(this);
  QHBoxLayout * layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  editor.gv = new QCheckBox(tr("GV"), row);
  editor.spin = new QSpinBox(row);
  editor.combo = new QComboBox(row);
  layout->addWidget(editor.gv);
  layout->addWidget(editor.spin);
  layout->addWidget(editor.combo);
  layout->addStretch();
  // The group works on a value of its own: a default it forces on a value it
  // cannot show reaches the line only with the user's edit.
  editor.value = field;
  editor.group = new GVarGroup(editor.gv, editor.spin, editor.combo, editor.value, model, deflt, min, max, 1.0, true);
  editor.group->setParent(this);
  // The connection keeps plain addresses, so both the line's field and the editor struct must stay
  // where they are as long as the dialog can emit changes.
  int * target = &field;
  int * value = &editor.value;
  connect(editor.group, &GVarGroup::valueChanged, this, [target, value]() { *target = *value; });
  return row;
}

// A dialog can hold one curve editor, because the field, the shown copy and the loaded copy are
// single members that a second call would overwrite.
QWidget * LineDialog::buildCurveEditor(CurveReference & field, unsigned flags)
{
  QWidget * row = new QWidget(this);
  QHBoxLayout * layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  QComboBox * typeCB = new QComboBox(row);
  typeCB->setObjectName("curveTypeCB");
  QCheckBox * gvarCB = new QCheckBox(tr("GV"), row);
  gvarCB->setObjectName("curveGVarCB");
  QComboBox * valueCB = new QComboBox(row);
  valueCB->setObjectName("curveValueCB");
  QSpinBox * valueSB = new QSpinBox(row);
  valueSB->setObjectName("curveValueSB");
  for (QWidget * widget : QList<QWidget *>{typeCB, gvarCB, valueCB, valueSB})
    layout->addWidget(widget);
  layout->addStretch();
  curveField = &field;
  curveShown = field;
  curveGroup = new CurveGroup(typeCB, gvarCB, valueCB, valueSB, curveShown, model, flags);
  curveGroup->setParent(this);
  // Taken after the group is built, so adjustments it makes to the shown value while loading do
  // not count as an edit.
  curveLoaded = curveShown;
  return row;
}

// The curve widgets write their own copy; a change of it reaches the line.
void LineDialog::storeCurve()
{
  // Without a curve editor the field is null and nothing is stored. An unchanged curve is not
  // written either, which keeps a stored value the widgets could not show.
  if (curveField && curveShown != curveLoaded)
    *curveField = curveShown;
}

QLineEdit * LineDialog::buildNameEdit(const QString & text, int maxLength)
{
  QLineEdit * edit = new QLineEdit(this);
  edit->setMaxLength(maxLength);
  edit->setValidator(ModelNames::validator(edit));
  edit->setText(text);
  // The modified flag starts out false, so it can later tell whether the user typed anything.
  edit->setModified(false);
  return edit;
}

void LineDialog::shrink()
{
  // The layout does not let the dialog get smaller than its content needs, so asking for zero
  // gives the smallest fitting size.
  resize(0, 0);
}
