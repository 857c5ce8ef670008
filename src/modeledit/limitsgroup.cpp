#include "limitsgroup.h"

#include "firmware.h"
#include "gvargroup.h"
#include "modeldata.h"
#include "modelpanel.h"
#include "tablelayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>

#include <cstdlib>

LimitsGroup::LimitsGroup(Firmware * firmware, TableLayout * tableLayout, int row, int col, int & value,
                         const ModelData & model, int min, int max, int deflt, ModelPanel * panel) :
  firmware(firmware),
  spinbox(new QDoubleSpinBox()),
  value(value),
  displayStep(0.1),
  minimum(min),
  maximum(max)
{
  const Board::Type board = firmware->getBoard();
  const bool allowGVars = isTaranisOrHorusBoard(board) && firmware->getCapability(CAP_GVARS) > 0;

  spinbox->setProperty("index", row);
  spinbox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  spinbox->setAccelerated(true);

  if (firmware->getCapability(CAP_PPM_UNIT_MICROSECONDS)) {
    displayStep = 0.512;
    spinbox->setDecimals(1);
    spinbox->setSuffix("us");
  }
  else {
    spinbox->setDecimals(0);
    spinbox->setSuffix("%");
  }

  if (isArmBoard(board) || deflt == 0) {
    spinbox->setDecimals(1);
    spinbox->setSingleStep(displayStep);
  }
  else {
    spinbox->setSingleStep(displayStep * 10);
  }

  QHBoxLayout * horizontalLayout = new QHBoxLayout();
  QCheckBox * gv = new QCheckBox(tr("GV"));
  gv->setProperty("index", row);
  QComboBox * cb = new QComboBox();
  gvarCombo = cb;
  cb->setProperty("index", row);
  horizontalLayout->addWidget(gv);
  horizontalLayout->addWidget(cb);
  horizontalLayout->addWidget(spinbox);
  tableLayout->addLayout(row, col, horizontalLayout);

  // The binding tells numbers from global-variable references by the widest range a
  // limit may take, so that a number beyond the current range never reads as a
  // reference; the spin box itself keeps the current range.
  const bool limitCell = (min == 0) != (max == 0);
  spinbox->setObjectName(!limitCell ? "offsetSB" : max == 0 ? "minSB" : "maxSB");
  bindingLimit = limitCell ? 10 * model.getChannelsMax(true) : std::max(std::abs(min), std::abs(max));
  const int bindingMin = limitCell && min < 0 ? -bindingLimit : min;
  const int bindingMax = limitCell && max > 0 ? bindingLimit : max;
  // Building the cell shows the stored value; it never replaces it.
  const int stored = value;
  gvarGroup = new GVarGroup(gv, spinbox, cb, value, model, deflt, bindingMin, bindingMax, displayStep, allowGVars);
  value = stored;
  this->allowGVars = allowGVars;
  setValue(value);
  if (panel)
    QObject::connect(gvarGroup, &GVarGroup::valueChanged, panel, &ModelPanel::modified);
}

LimitsGroup::~LimitsGroup()
{
  delete gvarGroup;
}

bool LimitsGroup::isReference(int val) const
{
  return std::abs(val) > bindingLimit;
}

// A number entered is always within the cell's current range, also right after
// "GV" was unchecked.
void LimitsGroup::applyRange()
{
  gvarGroup->setNumberRange(minimum, maximum);
}

void LimitsGroup::setValue(int val)
{
  applyRange();
  gvarGroup->setWeight(val);
  if (!allowGVars) {
    // No global variables here: a reference the radio holds shows as the nearest number.
    spinbox->show();
    gvarCombo->hide();
    spinbox->setValue(val * displayStep);
    gvarGroup->markLoaded();
  }
}

void LimitsGroup::updateMinMax(int max)
{
  if (maximum == 0) {
    minimum = -max;
    if (!isReference(value) && value < -max)
      value = -max;
  }
  if (minimum == 0) {
    maximum = max;
    if (!isReference(value) && value > max)
      value = max;
  }
  setValue(value);
}
