#pragma once

#include <QComboBox>

class GenericPanel;

// A combo box bound to an int or unsigned field: the chosen item's user data is the value.
class AutoComboBox : public QComboBox
{
  Q_OBJECT

  public:
    explicit AutoComboBox(QWidget * parent = nullptr);

    // Items added by these without a value get 0, 1, 2, ... from the last clear().
    virtual void insertItems(int index, const QStringList & items);
    virtual void addItem(const QString & item);
    virtual void addItem(const QString & item, int value);
    void clear();

    void setField(int & field, GenericPanel * panel = nullptr);
    void setField(unsigned int & field, GenericPanel * panel = nullptr);

  protected slots:
    void onCurrentIndexChanged(int index);

  private:
    int * field;
    GenericPanel * panel;
    int nextValue;
    bool lock;
};
