#include "autocombobox.h"
#include "genericpanel.h"

AutoComboBox::AutoComboBox(QWidget * parent) :
  QComboBox(parent),
  field(nullptr),
  panel(nullptr),
  nextValue(0),
  lock(false)
{
  connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &AutoComboBox::onCurrentIndexChanged);
}

void AutoComboBox::insertItems(int, const QStringList & items)
{
  for (const QString & item : items)
    addItem(item);
}

void AutoComboBox::addItem(const QString & item)
{
  addItem(item, nextValue++);
}

void AutoComboBox::addItem(const QString & item, int value)
{
  lock = true;
  QComboBox::addItem(item, value);
  if (field && *field == value)
    setCurrentIndex(count() - 1);
  lock = false;
}

void AutoComboBox::clear()
{
  lock = true;
  QComboBox::clear();
  nextValue = 0;
  lock = false;
}

void AutoComboBox::setField(int & field, GenericPanel * panel)
{
  this->field = &field;
  this->panel = panel;
  // Select every matching item in turn; the last match stays current.
  for (int i = 0; i < count(); ++i) {
    if (itemData(i).toInt() == *this->field)
      setCurrentIndex(i);
  }
}

void AutoComboBox::setField(unsigned int & field, GenericPanel * panel)
{
  // Same width and representation: the value is handled as an int, as the items' data are.
  setField(reinterpret_cast<int &>(field), panel);
}

void AutoComboBox::onCurrentIndexChanged(int index)
{
  if (!field || lock || index < 0)
    return;
  *field = itemData(index).toInt();
  if (panel)
    emit panel->modified();
}
