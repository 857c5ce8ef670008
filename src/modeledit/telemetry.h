/*
 * Declares a model panel whose widgets sit behind one pointer to a plain struct, so that forward
 * declarations are enough for the widget types. The panel also keeps pointers to its child panels
 * in fixed arrays, with room for two analog inputs, four screens and 32 sensors. Edits have
 * private slots of their own, and update() is the one public slot declared here.
 */
#pragma once

#include "modelpanel.h"

class AutoCheckBox;
class AutoComboBox;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TelemetryAnalog;
class TelemetryCustomScreen;
class TelemetrySensorPanel;

// The widgets of the Telemetry tab.
struct TelemetryForm {
  // Plain pointers and no destructor: deleting the struct frees none of the widgets.
  QLabel * telemetryProtocolLabel;
  QComboBox * telemetryProtocol;
  QGroupBox * RSSIGB;
  QLabel * rssiAlarmWarningLabel;
  QComboBox * rssiAlarmWarningCB;
  QSpinBox * rssiAlarmWarningSB;
  QLabel * rssiAlarmCriticalLabel;
  QComboBox * rssiAlarmCriticalCB;
  QSpinBox * rssiAlarmCriticalSB;
  AutoCheckBox * disableTelemetryAlarms;
  QGroupBox * A1GB;
  QGroupBox * A2GB;
  QGroupBox * altimetryGB;
  AutoComboBox * varioSource;
  QLabel * VarioLabel_1;
  QDoubleSpinBox * varioLimitMin_DSB;
  QLabel * VarioLabel_3;
  QDoubleSpinBox * varioLimitCenterMin_DSB;
  QDoubleSpinBox * varioLimitCenterMax_DSB;
  QDoubleSpinBox * varioLimitMax_DSB;
  AutoCheckBox * varioCenterSilent;
  QGroupBox * topbarGB;
  AutoComboBox * voltsSource;
  AutoComboBox * altitudeSource;
  QGroupBox * variousGB;
  QComboBox * frskyProtoCB;
  QLabel * fasOffset_label;
  QDoubleSpinBox * fasOffset_DSB;
  QLabel * mahCount_label;
  QSpinBox * mahCount_SB;
  QCheckBox * mahCount_ChkB;
  AutoComboBox * frskyVoltCB;
  AutoComboBox * frskyCurrentCB;
  QDoubleSpinBox * bladesCount;
  QGroupBox * sensorsGB;
  AutoCheckBox * ignoreSensorIds;
  QTabWidget * customScreens;
};

// The Telemetry tab: link protocol, RSSI alarms, vario, top bar, the analog inputs
// or the sensors, and one tab per telemetry screen.
class TelemetryPanel : public ModelPanel
{
  Q_OBJECT

  public:
    TelemetryPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
    ~TelemetryPanel() override;

  public slots:
    // Hides QWidget::update(), so a repaint has to be asked for by its qualified name.
    void update() override;

  private slots:
    void onModified();
    // Names of this form match the pattern of QMetaObject::connectSlotsByName(); a slot wired both
    // that way and by hand would run twice per signal.
    void on_telemetryProtocol_currentIndexChanged(int index);
    void on_frskyProtoCB_currentIndexChanged(int index);
    void on_bladesCount_editingFinished();
    void on_rssiAlarmWarningCB_currentIndexChanged(int index);
    void on_rssiAlarmCriticalCB_currentIndexChanged(int index);
    void on_rssiAlarmWarningSB_editingFinished();
    void on_rssiAlarmCriticalSB_editingFinished();
    void on_varioLimitMin_DSB_editingFinished();
    void on_varioLimitMax_DSB_editingFinished();
    void on_varioLimitCenterMin_DSB_editingFinished();
    void on_varioLimitCenterMax_DSB_editingFinished();
    void on_fasOffset_DSB_editingFinished();
    void on_mahCount_SB_editingFinished();
    void on_mahCount_ChkB_toggled(bool checked);

  private:
    void buildForm();
    void connectForm();
    void setup();
    void populateVarioSource();
    void populateVoltsSource();
    void populateCurrentSource();

    // Has no initializer, so the constructor must set it before anything reads it.
    TelemetryForm * ui;
    // Entries of these three arrays start null and stay so until a panel is assigned; test them
    // before use.
    TelemetryAnalog * analogs[2] = {};
    TelemetryCustomScreen * telemetryCustomScreens[4] = {};
    TelemetrySensorPanel * sensorPanels[32] = {};
};
