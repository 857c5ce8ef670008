/*
 * Edits one CurveReference through four widgets whose visibility depends on the curve's type. User
 * changes arrive in the three slots, which write the reference and then call update(); update()
 * reads the reference back and sets up the widgets. The reference is thus the single source of
 * truth, and code that changes it elsewhere can call update() to refresh the display. While
 * update() runs, lock silences the slots.
 */
#include "curvegroup.h"

#include "curvereference.h"
#include "firmware.h"
#include "helpers.h"
#include "modeldata.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>

namespace {

// Makes the item carrying value current when the list has one.
void selectData(QComboBox * combo, int value)
{
  // findData() gives -1 for a missing value; the selection then stays as it was.
  const int index = combo->findData(value);
  if (index >= 0)
    combo->setCurrentIndex(index);
}

}  // namespace

// The curve and the model are kept as pointers, so both must outlive the group. A lastType of -1
// means the value list has not been filled for a known type yet.
CurveGroup::CurveGroup(QComboBox * curveTypeCB, QCheckBox * curveGVarCB, QComboBox * curveValueCB,
                       QSpinBox * curveValueSB, CurveReference & curve, const ModelData & model, unsigned int flags) :
  QObject(),
  typeComboBox(curveTypeCB),
  gvarCheckBox(curveGVarCB),
  valueComboBox(curveValueCB),
  valueSpinBox(curveValueSB),
  curve(&curve),
  model(&model),
  flags(flags),
  lock(false),
  lastType(-1)
{
  if (!(flags & CURVE_GROUP_NO_DIFF))
    typeComboBox->addItem(tr("Diff"), CurveReference::CURVE_REFTYPE_DIFF);
  if (!(flags & CURVE_GROUP_NO_EXPO))
    typeComboBox->addItem(tr("Expo"), CurveReference::CURVE_REFTYPE_EXPO);
  typeComboBox->addItem(tr("Func"), CurveReference::CURVE_REFTYPE_FUNCTION);
  typeComboBox->addItem(tr("Curve"), CurveReference::CURVE_REFTYPE_CURVE);

  valueComboBox->setMaxVisibleItems(10);

  // Connected only after the type list is filled: the first item added becomes current and emits a
  // signal, which would make typeChanged() reset the curve.
  connect(typeComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CurveGroup::typeChanged);
  connect(gvarCheckBox, &QCheckBox::stateChanged, this, &CurveGroup::gvarCBChanged);
  connect(valueComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CurveGroup::valuesChanged);
  // Waits until typing is finished, so a half-typed number is not stored.
  connect(valueSpinBox, &QSpinBox::editingFinished, this, &CurveGroup::valuesChanged);

  update();
}

void CurveGroup::update()
{
  lock = true;

  // A type left out by the flags is not found; the first entry is shown then, but the curve itself
  // keeps its type.
  const int typeIndex = typeComboBox->findData(curve->type);
  typeComboBox->setCurrentIndex(typeIndex < 0 ? 0 : typeIndex);

  switch (curve->type) {
    case CurveReference::CURVE_REFTYPE_FUNCTION:
      gvarCheckBox->hide();
      valueSpinBox->hide();
      valueComboBox->show();
      // The list is rebuilt only on a change of type; otherwise selecting the item is enough.
      if (lastType != CurveReference::CURVE_REFTYPE_FUNCTION) {
        lastType = CurveReference::CURVE_REFTYPE_FUNCTION;
        valueComboBox->clear();
        for (int j = 0; j <= 6; ++j)
          valueComboBox->addItem(CurveReference(CurveReference::CURVE_REFTYPE_FUNCTION, j).toString(model, false));
      }
      // These items carry no data: the index itself, 0 to 6, is the function's number.
      valueComboBox->setCurrentIndex(curve->value);
      break;

    case CurveReference::CURVE_REFTYPE_CURVE: {
      gvarCheckBox->hide();
      valueSpinBox->hide();
      valueComboBox->show();
      if (lastType != CurveReference::CURVE_REFTYPE_CURVE) {
        lastType = CurveReference::CURVE_REFTYPE_CURVE;
        const int count = currentFirmwareCapability(CAP_CURVES);
        valueComboBox->clear();
        // With 16 curves the list runs from -16 to 16, so value -2 sits at index 14. Index and
        // value differ, which is why each item carries its value as data.
        for (int i = (flags & CURVE_GROUP_NO_NEGATIVE_CURVES) ? 0 : -count; i <= count; ++i) {
          valueComboBox->addItem(CurveReference(CurveReference::CURVE_REFTYPE_CURVE, i).toString(model, false), i);
          if (i == curve->value)
            valueComboBox->setCurrentIndex(valueComboBox->count() - 1);
        }
      }
      else {
        // The reference may have changed outside the group: show what it holds.
        selectData(valueComboBox, curve->value);
      }
      break;
    }

    default:
      gvarCheckBox->setVisible(currentFirmwareCapability(CAP_GVARS) > 0);
      // Plain numbers stay within -100 to 100; a value beyond that is taken as a global variable's
      // code and shown in the list instead of the spin box.
      if (curve->value > 100 || curve->value < -100) {
        gvarCheckBox->setChecked(true);
        if (lastType != CurveReference::CURVE_REFTYPE_DIFF && lastType != CurveReference::CURVE_REFTYPE_EXPO) {
          lastType = curve->type;
          Helpers::populateGVCB(*valueComboBox, curve->value, *model);
        }
        else {
          selectData(valueComboBox, curve->value);
        }
        valueComboBox->show();
        valueSpinBox->hide();
      }
      else {
        gvarCheckBox->setChecked(false);
        valueSpinBox->setMinimum(-100);
        valueSpinBox->setMaximum(100);
        valueSpinBox->setValue(curve->value);
        valueSpinBox->show();
        valueComboBox->hide();
      }
      break;
  }

  lock = false;
}

void CurveGroup::gvarCBChanged(int state)
{
  if (lock)
    return;
  if (state != Qt::Unchecked) {
    curve->value = GVAR_CODE_BASE + 1;
    // Makes update() fill the list with global variables even if it was filled before.
    lastType = -1;
  }
  else {
    curve->value = 0;
  }
  update();
}

// The value restarts at 0, because a number valid for one type has another meaning in the next.
void CurveGroup::typeChanged(int)
{
  if (lock)
    return;
  *curve = CurveReference(CurveReference::CurveRefType(typeComboBox->currentData().toInt()), 0);
  update();
}

void CurveGroup::valuesChanged()
{
  if (lock)
    return;
  switch (typeComboBox->currentData().toInt()) {
    case CurveReference::CURVE_REFTYPE_FUNCTION:
      *curve = CurveReference(CurveReference::CURVE_REFTYPE_FUNCTION, valueComboBox->currentIndex());
      break;
    case CurveReference::CURVE_REFTYPE_CURVE:
      *curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, valueComboBox->currentData().toInt());
      break;
    default: {
      // Item data 0 selects Diff; the remaining type in this branch is Expo.
      const CurveReference::CurveRefType type = typeComboBox->currentData().toInt() == 0
                                                  ? CurveReference::CURVE_REFTYPE_DIFF
                                                  : CurveReference::CURVE_REFTYPE_EXPO;
      const int value = gvarCheckBox->isChecked() ? valueComboBox->currentData().toInt() : valueSpinBox->value();
      *curve = CurveReference(type, value);
      break;
    }
  }
  update();
}
