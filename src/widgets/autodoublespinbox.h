#pragma once

#include <QDoubleSpinBox>

class GenericPanel;

// A double spin box bound to an int or unsigned field scaled by its decimals.
class AutoDoubleSpinBox : public QDoubleSpinBox
{
  Q_OBJECT

  public:
    explicit AutoDoubleSpinBox(QWidget * parent = nullptr);

    void setField(int & field, GenericPanel * panel = nullptr);
    void setField(unsigned int & field, GenericPanel * panel = nullptr);
    void setDecimals(int prec);
    int multiplier() const;
    void updateValue();

  protected slots:
    void onValueChanged(double value);

  private:
    int * field;
    GenericPanel * panel;
    bool lock;
};
