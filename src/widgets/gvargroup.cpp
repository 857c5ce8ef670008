/*
 * Keeps a check box, a number editor and a global-variable list in step with one integer owned by
 * the caller. setWeight() shows a value without storing it; user edits reach valuesChanged(),
 * which writes through the kept pointer and then emits valueChanged(). The lock flag stops signals
 * raised while code fills the editors from being taken as edits. The integer must outlive this
 * object, since just its address is kept.
 */
#include "gvargroup.h"

#include "firmware.h"
#include "helpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <cmath>

GVarGroup::GVarGroup(QCheckBox * weightGV, QAbstractSpinBox * weightSB, QComboBox * weightCB, int & weight,
                     const ModelData & model, const int deflt, const int mini, const int maxi, const double step,
                     bool allowGVars) :
  QObject(),
  gvarCheckBox(weightGV),
  valueSpinBox(weightSB),
  intSpinBox(qobject_cast<QSpinBox *>(weightSB)),
  doubleSpinBox(qobject_cast<QDoubleSpinBox *>(weightSB)),
  gvarComboBox(weightCB),
  weight(&weight),
  deflt(deflt),
  mini(mini),
  maxi(maxi),
  numberMin(mini),
  numberMax(maxi),
  step(step),
  loadedNumber(0),
  gvars(false),
  lock(true)
{
  Firmware * firmware = getCurrentFirmware();
  if (allowGVars && firmware && firmware->getCapability(CAP_GVARS) > 0) {
    gvars = true;
    Helpers::populateGVCB(*gvarComboBox, weight, model);
    connect(gvarCheckBox, &QCheckBox::stateChanged, this, &GVarGroup::gvarCBChanged);
    connect(gvarComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GVarGroup::valuesChanged);
  }
  else {
    gvarCheckBox->hide();
    // This weight is the reference parameter, so the caller's own value is replaced by the
    // default, without a valueChanged().
    if (weight > maxi || weight < mini)
      weight = deflt;
  }

  setWeight(weight);
  connect(valueSpinBox, &QAbstractSpinBox::editingFinished, this, &GVarGroup::valuesChanged);
  lock = false;
}

double GVarGroup::shownNumber() const
{
  if (intSpinBox)
    return intSpinBox->value();
  return doubleSpinBox ? doubleSpinBox->value() : 0.0;
}

void GVarGroup::applyNumberRange()
{
  if (intSpinBox)
    intSpinBox->setRange(numberMin, numberMax);
  else if (doubleSpinBox)
    doubleSpinBox->setRange(numberMin * step, numberMax * step);
}

void GVarGroup::markLoaded()
{
  loadedNumber = shownNumber();
}

void GVarGroup::setNumberRange(int minimum, int maximum)
{
  const bool wasLocked = lock;
  lock = true;
  numberMin = minimum;
  numberMax = maximum;
  applyNumberRange();
  markLoaded();
  lock = wasLocked;
}

void GVarGroup::setWeight(int value)
{
  const bool wasLocked = lock;
  lock = true;
  int shown = value;
  const bool outside = value > maxi || value < mini;
  if (outside && gvars) {
    shown = deflt;
    gvarCheckBox->setChecked(true);
    valueSpinBox->hide();
    const int index = gvarComboBox->findData(value);
    Firmware * firmware = getCurrentFirmware();
    // With 9 variables, rows 0 to 8 hold the negated ones and row 9, equal to the count, holds
    // GV1, the choice for an unlisted code.
    gvarComboBox->setCurrentIndex(index >= 0 ? index : (firmware ? firmware->getCapability(CAP_GVARS) : 0));
    gvarComboBox->show();
  }
  else {
    if (outside)
      shown = deflt;
    gvarCheckBox->setChecked(false);
    valueSpinBox->show();
    gvarComboBox->hide();
  }

  applyNumberRange();
  if (intSpinBox)
    intSpinBox->setValue(shown);
  else if (doubleSpinBox)
    doubleSpinBox->setValue(shown * step);
  // Read back after the range has clamped it: with a number range of -100 to 100, a stored 120
  // shows as 100, and leaving the box untouched keeps 120.
  markLoaded();
  lock = wasLocked;
}

void GVarGroup::gvarCBChanged(int state)
{
  const bool checked = state != Qt::Unchecked;
  gvarComboBox->setVisible(checked);
  valueSpinBox->setVisible(!checked);
  valuesChanged();
}

// Writes what the editors show, and only when it differs from the stored value;
// leaving the number editor without an edit writes nothing.
void GVarGroup::valuesChanged()
{
  if (lock)
    return;
  int value;
  if (gvarCheckBox->isChecked()) {
    if (gvarComboBox->currentIndex() < 0)
      return;
    value = gvarComboBox->currentData().toInt();
  }
  else {
    // Applies to the editor's own signal alone: when the check box is cleared, an unchanged number
    // must still replace the stored variable code.
    if (sender() == valueSpinBox && shownNumber() == loadedNumber)
      return;
    // The double is rounded because 0.3 / 0.1 comes out just below 3 and truncation would store 2.
    if (intSpinBox)
      value = intSpinBox->value();
    else if (doubleSpinBox)
      value = int(std::round(doubleSpinBox->value() / step));
    else
      return;
    markLoaded();
  }
  if (value == *weight)
    return;
  *weight = value;
  emit valueChanged();
}
