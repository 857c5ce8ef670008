#pragma once

#include <QCheckBox>

class GenericPanel;

// A check box that writes one bool field of the data model on every user toggle.
class AutoCheckBox : public QCheckBox
{
  Q_OBJECT

  public:
    explicit AutoCheckBox(QWidget * parent = nullptr);

    void setField(bool & field, GenericPanel * panel = nullptr);
    void updateValue();

  protected slots:
    void onToggled(bool checked);

  private:
    bool * field;
    GenericPanel * panel;
    bool lock;
};
