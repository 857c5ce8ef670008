/*
 * Declares the editing row for a single timer. The panel keeps a reference to the caller's
 * TimerData, not a copy, and its private slots answer edits in the row's widgets.
 */
#pragma once

#include "modelpanel.h"

class AutoComboBox;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class RawSwitchFilterItemModel;
class TimerData;
class TimerEdit;

// One row of the Setup tab that edits one model timer in place.
class TimerPanel : public ModelPanel
{
    Q_OBJECT

  public:
    TimerPanel(QWidget * parent, ModelData & model, TimerData & timer, GeneralSettings & generalSettings,
               Firmware * firmware, QWidget * prevFocus);
    ~TimerPanel() override;

    QWidget * getLastFocus();

  public slots:
    void update() override;

  private slots:
    void on_name_editingFinished();
    void on_value_editingFinished();
    void on_mode_currentIndexChanged(int index);
    void on_minuteBeep_toggled(bool checked);

  private:
    void showStart();

    // Bound for the whole life of the panel, so the TimerData passed to the constructor must
    // outlive it.
    TimerData & timer;
    RawSwitchFilterItemModel * switchModel;
    QLineEdit * name;
    TimerEdit * value;
    int maxStart;
    QComboBox * mode;
    AutoComboBox * countdownBeep;
    QCheckBox * minuteBeep;
    AutoComboBox * persistent;
    QLabel * persistentValue;
};
