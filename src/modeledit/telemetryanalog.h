#pragma once

#include "modelpanel.h"

class FrSkyChannelData;
class QComboBox;
class QDoubleSpinBox;
class QLabel;

// The multiplier that brings a full scale (in tenths for the units counted so) into 0..255.
int findmult(float value, float unit);

// The widgets of one analog input.
struct TelemetryAnalogForm {
  QComboBox * UnitCB;
  QLabel * label_Max;
  QDoubleSpinBox * RatioSB;
  QLabel * CalibLabel;
  QDoubleSpinBox * CalibSB;
  QComboBox * alarmLevelCB[2];
  QComboBox * alarmGreaterCB[2];
  QDoubleSpinBox * alarmValueSB[2];
};

// One analog telemetry input (A1, A2) of an 8-bit radio: unit, full scale, offset, alarms.
class TelemetryAnalog : public ModelPanel
{
  Q_OBJECT

  public:
    TelemetryAnalog(QWidget * parent, FrSkyChannelData & channel, ModelData & model, GeneralSettings & generalSettings,
                    Firmware * firmware);
    ~TelemetryAnalog() override;

  signals:
    void modified();

  public slots:
    void update() override;

  private slots:
    void on_UnitCB_currentIndexChanged(int index);
    void on_RatioSB_valueChanged();
    void on_RatioSB_editingFinished();
    void on_CalibSB_editingFinished();
    void alarmLevelChanged(int index);
    void alarmGreaterChanged(int index);
    void alarmValueEdited();

  private:
    void buildForm();
    void setRatioRange();
    void showRatio(float value);
    int senderAlarm() const;

    TelemetryAnalogForm * ui;
    FrSkyChannelData & analog;
    bool lock = false;
};
