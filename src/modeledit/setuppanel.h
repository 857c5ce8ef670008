/*
 * Declares a ModelPanel form that keeps raw pointers to its widgets and takes the user's edits
 * through private slots. The slots receive only the new value or index, so the matching field has
 * to be known to the slot itself. Widgets that come in rows are kept in vectors, with one slot
 * serving a whole row, while single fields have a named pointer and in many cases a slot of their
 * own. The update() slot is the public way to have the form refreshed from outside.
 */
#pragma once

#include "modelpanel.h"

#include <QVector>

// Pointers need no full type, so these declarations suffice here; code that calls the widgets must
// include their headers.
class AutoComboBox;
class ModulePanel;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QVBoxLayout;
class TimerPanel;

// The "Setup" tab: name, image, timers, throttle and trim options, centre
// beeps, start-up warnings and the RF modules of one model.
class SetupPanel : public ModelPanel
{
    Q_OBJECT

  public:
    // The model and the settings come in as non-const references to the caller's objects, which
    // must outlive the panel.
    SetupPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~SetupPanel() override;

  signals:
    // Carries no state: a receiver has to read the new setting from the model.
    void extendedLimitsToggled();

  public slots:
    void update() override;

  private slots:
    void on_name_editingFinished();
    void on_image_currentIndexChanged(int index);
    void on_throttleSource_currentIndexChanged(int index);
    void on_throttleTrim_toggled(bool checked);
    void on_throttleWarning_toggled(bool checked);
    void on_throttleReverse_toggled(bool checked);
    void on_trimIncrement_currentIndexChanged(int index);
    void on_extendedLimits_toggled(bool checked);
    void on_extendedTrims_toggled(bool checked);
    void on_displayText_toggled(bool checked);
    void on_gfEnabled_toggled(bool checked);
    void on_editText_clicked();
    void on_potWarningMode_currentIndexChanged(int index);
    void onBeepCenterToggled(bool checked);
    // The value does not say which switch it belongs to, so the slot must find that out from the
    // sending widget.
    void startupSwitchEdited(int value);
    void startupSwitchToggled(bool checked);
    void potWarningToggled(bool checked);

  private:
    void buildForm();
    void buildImageList();
    void showImagePreview(const QString & name);
    // 8388608 bytes. The product is worked out in int before it widens to qint64, so a limit of 2
    // GiB or more needs a qint64 factor.
    static constexpr qint64 MAX_PICTURE_BYTES = 8 * 1024 * 1024;
    QString imagesFolder() const;
    void buildCenterBeeps();
    void buildStartupSwitches();
    void buildPotWarnings();
    void populateThrottleSourceCB();
    void updateBeepCenter();
    void updateStartupSwitches();
    void updatePotWarnings();
    // Takes the field by reference, so one helper can serve any bool of the model.
    void setBoolField(bool & field, bool value);

    QLineEdit * name;
    QLabel * modelImageLabel;
    QLabel * imagePreview;
    QComboBox * image;
    QLabel * timerLabels[3];
    QLabel * toplcdTimerLabel;
    AutoComboBox * toplcdTimer;
    QComboBox * throttleSource;
    QCheckBox * throttleTrim;
    QCheckBox * throttleWarning;
    QCheckBox * throttleReverse;
    QComboBox * trimIncrement;
    QCheckBox * extendedLimits;
    QCheckBox * extendedTrims;
    QCheckBox * displayText;
    QPushButton * editText;
    QLabel * labelTrimsDisplay;
    AutoComboBox * trimsDisplay;
    QCheckBox * gfEnabled;
    QGridLayout * centerBeepLayout;
    QGridLayout * switchesStartupLayout;
    QLabel * labelPotWarning;
    QComboBox * potWarningMode;
    QGridLayout * potWarningLayout;
    QVBoxLayout * modulesLayout;
    QGridLayout * grid;

    QVector<QSlider *> startupSwitchSliders;
    QVector<QCheckBox *> startupSwitchChecks;
    QVector<QCheckBox *> potWarningChecks;
    QVector<QCheckBox *> centerBeepChecks;
    // Plain pointer arrays start without a defined value: fill or null each entry before it is
    // read.
    ModulePanel * modulePanels[3];
    TimerPanel * timerPanels[3];
};
