#pragma once

#include <QLineEdit>

class GenericPanel;

// A line edit bound to a fixed-size character array holding a zero-terminated text.
class AutoLineEdit : public QLineEdit
{
  Q_OBJECT

  public:
    explicit AutoLineEdit(QWidget * parent = nullptr);

    // maxLength is the array's size minus 1: at most that many characters and the zero are written.
    void setField(char * field, int maxLength, GenericPanel * panel = nullptr);
    void updateValue();

  protected slots:
    void onEdited();

  private:
    char * field;
    GenericPanel * panel;
    bool lock;
    int fieldLength;
};
