/*
 * Shows an integer field as a decimal number and writes changes back as an integer, with
 * multiplier() as the scale in both directions.
 */
#include "autodoublespinbox.h"
#include "genericpanel.h"

#include <cmath>

AutoDoubleSpinBox::AutoDoubleSpinBox(QWidget * parent) :
  QDoubleSpinBox(parent),
  field(nullptr),
  panel(nullptr),
  lock(false)
{
  connect(this, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &AutoDoubleSpinBox::onValueChanged);
}

void AutoDoubleSpinBox::setField(int & field, GenericPanel * panel)
{
  this->field = &field;
  this->panel = panel;
  updateValue();
}

void AutoDoubleSpinBox::setField(unsigned int & field, GenericPanel * panel)
{
  setField(reinterpret_cast<int &>(field), panel);
}

void AutoDoubleSpinBox::setDecimals(int prec)
{
  QDoubleSpinBox::setDecimals(prec);
  updateValue();
}

// With one decimal a field of 125 is shown as 12.5, and 12.5 is stored as 125 again.
int AutoDoubleSpinBox::multiplier() const
{
  switch (decimals()) {
    case 1:
      return 10;
    case 2:
      return 100;
    default:
      return 1;
  }
}

void AutoDoubleSpinBox::updateValue()
{
  if (!field)
    return;
  setValue(float(*field) / multiplier());
}

// Rounding matters: 1.15 * 100 is slightly below 115 in binary, and a plain cast would store 114.
void AutoDoubleSpinBox::onValueChanged(double value)
{
  if (!field || lock)
    return;
  *field = int(std::round(value * multiplier()));
  if (panel)
    emit panel->modified();
}
