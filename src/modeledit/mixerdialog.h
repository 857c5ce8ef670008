/*
 * Declares a dialog that holds on to the mix it edits and to the widgets that show it, with one
 * private slot collecting the edits of most plain fields.
 */
#pragma once

#include "linedialog.h"

class MixData;
class QDoubleSpinBox;

// The dialog that edits one mix line.
class MixerDialog : public LineDialog
{
    Q_OBJECT

  public:
    MixerDialog(QWidget * parent, ModelData & model, MixData * mixdata, GeneralSettings & generalSettings,
                Firmware * firmware);
    ~MixerDialog() override;

  protected:
    void changeEvent(QEvent * event) override;
    void flightModesEdited() override;

  private slots:
    void valuesChanged();

  private:
    void updateDrExpo();

    // Written to directly while the dialog is open, so it must outlive the dialog; the destructor
    // does not delete it.
    MixData * mix;
    GVarEditor weightGroup;
    GVarEditor offsetGroup;
    QLineEdit * mixerName;
    QComboBox * sourceCB;
    QComboBox * trimCB;
    QCheckBox * MixDR_CB;
    QLabel * label_MixDR;
    QComboBox * switchesCB;
    QComboBox * warningCB;
    QComboBox * mltpxCB;
    QDoubleSpinBox * delayUpSB;
    QDoubleSpinBox * delayDownSB;
    QDoubleSpinBox * slowUpSB;
    QDoubleSpinBox * slowDownSB;
};
