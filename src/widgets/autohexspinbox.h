#pragma once

#include "hexspinbox.h"

class GenericPanel;

// A hexadecimal spin box bound to an unsigned field.
class AutoHexSpinBox : public HexSpinBox
{
  Q_OBJECT

  public:
    explicit AutoHexSpinBox(QWidget * parent = nullptr);

    void setField(unsigned int & field, GenericPanel * panel = nullptr);
    void updateValue();

  protected slots:
    void onValueChanged(int value);

  private:
    unsigned int * field;
    GenericPanel * panel;
    bool lock;
};
