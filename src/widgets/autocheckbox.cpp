/*
 * Ties the box to one bool: setField() binds and shows it, and user toggles are written back and
 * reported through the optional panel.
 */
#include "autocheckbox.h"
#include "genericpanel.h"

AutoCheckBox::AutoCheckBox(QWidget * parent) :
  QCheckBox(parent),
  field(nullptr),
  panel(nullptr),
  lock(false)
{
  connect(this, &QCheckBox::toggled, this, &AutoCheckBox::onToggled);
}

void AutoCheckBox::setField(bool & field, GenericPanel * panel)
{
  this->field = &field;
  this->panel = panel;
  updateValue();
}

void AutoCheckBox::updateValue()
{
  if (!field)
    return;
  // setChecked() emits toggled; the lock keeps onToggled() from taking that for an edit.
  lock = true;
  setChecked(*field);
  lock = false;
}

void AutoCheckBox::onToggled(bool checked)
{
  if (!field || lock)
    return;
  *field = checked;
  if (panel)
    emit panel->modified();
}
