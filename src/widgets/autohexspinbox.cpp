/*
 * Keeps the box and one unsigned field in step: setField() binds the field and shows it, and
 * changed values are written back and reported through the panel if there is one.
 */
#include "autohexspinbox.h"
#include "genericpanel.h"

AutoHexSpinBox::AutoHexSpinBox(QWidget * parent) :
  HexSpinBox(parent),
  field(nullptr),
  panel(nullptr),
  lock(false)
{
  connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, &AutoHexSpinBox::onValueChanged);
}

void AutoHexSpinBox::setField(unsigned int & field, GenericPanel * panel)
{
  this->field = &field;
  this->panel = panel;
  updateValue();
}

void AutoHexSpinBox::updateValue()
{
  if (!field)
    return;
  setValue(int(*field));
}

void AutoHexSpinBox::onValueChanged(int value)
{
  if (!field || lock)
    return;
  *field = unsigned(value);
  if (panel)
    emit panel->modified();
}
