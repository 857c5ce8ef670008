/*
 * Declares a LineDialog subclass that keeps the line as a plain pointer and the name text as a
 * reference, so whoever opens it must keep both alive while it is in use.
 */
#pragma once

#include "linedialog.h"
#include "rawsource.h"

class ExpoData;
class QDoubleSpinBox;

// The dialog that edits one input line and the name of its input.
class ExpoDialog : public LineDialog
{
    Q_OBJECT

  public:
    ExpoDialog(QWidget * parent, ModelData & model, ExpoData * expodata, GeneralSettings & generalSettings,
               Firmware * firmware, QString & inputName);
    ~ExpoDialog() override;

  protected:
    void flightModesEdited() override;

  private slots:
    void valuesChanged();

  private:
    void updateScale();
    RawSource shownSource() const;

    ExpoData * input;
    // Bound once at construction; assigning to it writes straight into the string it refers to.
    QString & inputNameText;
    GVarEditor weightGroup;
    GVarEditor offsetGroup;
    QLineEdit * inputName;
    QLineEdit * lineName;
    QComboBox * sourceCB;
    QLabel * scaleLabel;
    QDoubleSpinBox * scale;
    QComboBox * trimCB;
    QComboBox * switchesCB;
    QComboBox * sideCB;
};
