/*
 * Declares the page that edits names and types of controls together with some calibration numbers.
 * Names and types are bound to their fields by the three setup methods, while the number slots all
 * end in numberEdited, which stores the value and refreshes the boxes.
 */
#pragma once

#include "boards.h"
#include "generalpanel.h"

class AutoComboBox;
class AutoLineEdit;
class QLabel;
class QSpinBox;
class Ui_Hardware;

// How the radio's controls are fitted and named, and a few hardware calibrations.
class HardwarePanel : public GeneralPanel
{
  Q_OBJECT

  public:
    HardwarePanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware);
    ~HardwarePanel() override;

  private slots:
    // The boxes count from 1, the calibration array from 0.
    void on_PPM1_editingFinished() { trainerCalibEdited(0); }
    void on_PPM2_editingFinished() { trainerCalibEdited(1); }
    void on_PPM3_editingFinished() { trainerCalibEdited(2); }
    void on_PPM4_editingFinished() { trainerCalibEdited(3); }
    void on_PPM_MultiplierDSB_editingFinished();
    void on_txCurrentCalibration_editingFinished();
    void on_txVoltageCalibration_editingFinished();
    void on_filterEnable_stateChanged();
    void on_serialPortMode_currentIndexChanged(int index);

  private:
    void setupSwitchType(int index, QLabel * label, AutoLineEdit * name, AutoComboBox * type, bool threePos);
    void setupPotType(int index, QLabel * label, AutoLineEdit * name, AutoComboBox * type);
    void setupSliderType(int index, QLabel * label, AutoLineEdit * name, AutoComboBox * type);
    void setValues();
    void trainerCalibEdited(int index);
    // The template's body is in the source file, so it can be used only there. T is the field's
    // own type, while the value arrives as int.
    template <typename T> void numberEdited(QWidget * box, T & field, int value);

    Ui_Hardware * ui;
    Board::Type board;
};
