#pragma once

#include <QDialog>

class Joystick;
class QCheckBox;
class QComboBox;
class QSlider;
class Ui_joystickDialog;

// Chooses the joystick, maps its first eight axes to the radio's sticks, pots and sliders,
// and measures each axis's range and centre.
class joystickDialog : public QDialog
{
    Q_OBJECT

  public:
    explicit joystickDialog(QWidget* parent = nullptr, int stick = -1);
    ~joystickDialog();

  private slots:
    void populateSourceCombo(QComboBox* cb);
    bool loadJoysticks(int stick = -1);
    void joystickOpen(int stick);
    void joystickSetEnabled(bool enable);
    void onjoystickAxisValueChanged(int axis, int value);
    void loadStep();
    void on_backButton_clicked();
    void on_nextButton_clicked();
    void on_cancelButton_clicked();
    void on_okButton_clicked();

  private:
    struct Calibration
    {
      int min = 32767;
      int med = 0;
      int max = -32767;
    };

    Joystick* joystick = nullptr;
    Ui_joystickDialog* ui;
    Calibration calibration[8];
    QCheckBox* invertBoxes[8] = {};
    QComboBox* sourceCombos[8] = {};
    QSlider* axisSliders[8] = {};
    int step = 0;
    int numAxes = 0;
    bool started = false;
    bool joysticksFound = false;  // the list names real joysticks
};
