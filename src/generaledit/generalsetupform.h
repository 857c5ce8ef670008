/*
 * Holds the widgets of the tab as plain public pointers, so that GeneralSetupPanel can fill, read,
 * hide and disable them directly. The panel calls setupUi before it touches a pointer, since most
 * of the members have no initial value. Labels are public too because a row is named by its label
 * when the panel hides it.
 */
#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLayout;
class QSlider;
class QSpinBox;
class QWidget;

// The form of the radio settings' Setup tab: a left and a right column of label and control
// rows, the read-only unlock group below them.
class Ui_GeneralSetup
{
    Q_DECLARE_TR_FUNCTIONS(GeneralSetup)

  public:
    void setupUi(QWidget * form);

    // Hides a row: its label and every control of the row.
    void hideRow(QLabel * label);
    // The unlock group, out of the panel's layout.
    void removeUnlockGroup();

    QComboBox * beeperCB, * beeperlenCB, * hapticmodeCB, * hapticLengthCB, * displayTypeCB, * splashScreenDuration,
      * mavbaud_CB, * stickmodeCB, * channelorderCB, * units_CB, * gpsFormatCB, * usbModeCB, * soundModeCB,
      * backlightswCB, * re_CB, * countrycode_CB, * voiceLang_CB;
    QSpinBox * contrastSB, * inactimerSB, * switchesDelay, * speakerPitchSB, * volume_SB, * varioP0_SB,
      * varioPMax_SB, * varioR0_SB, * backlightautoSB, * BLBright_SB, * OFFBright_SB, * timezoneSB;
    QDoubleSpinBox * battwarningDSB, * vBatMinDSB, * vBatMaxDSB;
    QSlider * hapticStrength, * beepVolume_SL, * wavVolume_SL, * varioVolume_SL, * bgVolume_SL, * backlightColor_SL;
    QCheckBox * splashScreenChkB, * alarmwarnChkB, * memwarnChkB, * rssiPowerOffWarnChkB, * blAlarm_ChkB,
      * faimode_CB, * adjustRTC;
    // Box i stands for bit i of the stored stickReverse value.
    QCheckBox * stickReverse[4];
    // Slider k stands for bits 2k and 2k+1 of the stored switchUnlockStates, so a position has to
    // stay within 0 to 3.
    QSlider * unlockSwitch[8];

    QLabel * label_HL, * batMeterRangeLabel, * label_displayType, * splashScreenLabel, * label_15, * mavbaud_label,
      * units_label, * switchesDelayLabel, * usbModeLabel, * label_soundMode, * label_speakerPitch, * label_volume,
      * beepVolume_label, * wavVolume_label, * varioVolume_label, * bgVolume_label, * varioP0_label,
      * varioPMax_label, * varioR0_label, * label_BLBright, * label_OFFBright, * backlightColor_label, * re_label,
      * stickReverseLB, * label_faimode, * countrycode_label, * VoiceLang_label;

  private:
    QLabel * addRow(QGridLayout * grid, const char * labelName, const char * text, QList<QWidget *> controls);
    // The panel finds its slots by object name: on_beeperCB_currentIndexChanged is connected to a
    // child named beeperCB. A control whose object name differs from the slot's spelling is shown
    // but its edits are not stored.
    QComboBox * combo(const char * name, const QStringList & items);
    QSpinBox * spin(const char * name, int minimum, int maximum, int step = 1, const QString & suffix = QString());
    QDoubleSpinBox * doubleSpin(const char * name, double minimum, double maximum, const QString & suffix);
    QSlider * slider(const char * name, int minimum, int maximum, int pageStep);
    QCheckBox * check(const char * name, const QString & text = QString());
    QLabel * label(const char * name, const QString & text);
    QWidget * inRow(QList<QWidget *> widgets);

    QWidget * form = nullptr;
    QGridLayout * unlockGrid = nullptr;
    QLabel * ro_label = nullptr;
    QLabel * unlockLabel[8];
    // Keyed by the label pointer, the same one that hideRow receives.
    QHash<QLabel *, QList<QWidget *>> rows;
};
