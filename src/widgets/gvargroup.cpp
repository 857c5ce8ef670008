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
  step(step),
  lock(true)
{
  Firmware * firmware = getCurrentFirmware();
  if (allowGVars && firmware && firmware->getCapability(CAP_GVARS) > 0) {
    Helpers::populateGVCB(*gvarComboBox, weight, model);
    connect(gvarCheckBox, &QCheckBox::stateChanged, this, &GVarGroup::gvarCBChanged);
    connect(gvarComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GVarGroup::valuesChanged);
  }
  else {
    gvarCheckBox->hide();
    if (weight > maxi || weight < mini)
      weight = deflt;
  }

  setWeight(weight);
  connect(valueSpinBox, &QAbstractSpinBox::editingFinished, this, &GVarGroup::valuesChanged);
  lock = false;
}

void GVarGroup::setWeight(int value)
{
  lock = true;
  int shown = value;
  if (value > maxi || value < mini) {
    shown = deflt;
    gvarCheckBox->setChecked(true);
    valueSpinBox->hide();
    const int index = gvarComboBox->findData(value);
    Firmware * firmware = getCurrentFirmware();
    gvarComboBox->setCurrentIndex(index >= 0 ? index : (firmware ? firmware->getCapability(CAP_GVARS) : 0));
    gvarComboBox->show();
  }
  else {
    gvarCheckBox->setChecked(false);
    valueSpinBox->show();
    gvarComboBox->hide();
  }

  if (intSpinBox) {
    intSpinBox->setRange(mini, maxi);
    intSpinBox->setValue(shown);
  }
  else if (doubleSpinBox) {
    doubleSpinBox->setRange(mini * step, maxi * step);
    doubleSpinBox->setValue(shown * step);
  }
  lock = false;
}

void GVarGroup::gvarCBChanged(int state)
{
  const bool checked = state != Qt::Unchecked;
  gvarComboBox->setVisible(checked);
  valueSpinBox->setVisible(!checked);
  valuesChanged();
}

void GVarGroup::valuesChanged()
{
  if (lock)
    return;
  if (gvarCheckBox->isChecked())
    *weight = gvarComboBox->currentData().toInt();
  else if (intSpinBox)
    *weight = intSpinBox->value();
  else if (doubleSpinBox)
    *weight = int(std::round(doubleSpinBox->value() / step));
  emit valueChanged();
}
