#pragma once

#include "modelpanel.h"

class AutoCheckBox;
class AutoComboBox;
class AutoDoubleSpinBox;
class AutoHexSpinBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class SensorData;

// Refills a combo with "---" (0) and every named sensor (its number), with the
// negated sensors first when asked; never writes the combo's bound field.
void populateTelemetrySourcesComboBox(AutoComboBox * combo, const ModelData * model, bool negative);

// The widgets of one sensor row.
struct TelemetrySensorForm {
  QLineEdit * name;
  QComboBox * type;
  QLabel * idLabel;
  AutoHexSpinBox * id;
  QLabel * instanceLabel;
  AutoDoubleSpinBox * instance;
  QComboBox * formula;
  QLabel * cellsSensorLabel;
  AutoComboBox * cellsSensor;
  AutoComboBox * cellsIndex;
  QLabel * gpsSensorLabel;
  AutoComboBox * gpsSensor;
  QLabel * altSensorLabel;
  AutoComboBox * altSensor;
  QLabel * ampsSensorLabel;
  AutoComboBox * ampsSensor;
  AutoComboBox * sources[4];
  QComboBox * unit;
  QLabel * precLabel;
  QDoubleSpinBox * prec;
  QLabel * ratioLabel;
  QLabel * bladesLabel;
  AutoDoubleSpinBox * ratio;
  QLabel * offsetLabel;
  QLabel * multiplierLabel;
  AutoDoubleSpinBox * offset;
  AutoCheckBox * autoOffset;
  AutoCheckBox * filter;
  AutoCheckBox * persistent;
  AutoCheckBox * onlyPositive;
  AutoCheckBox * logs;
};

// One telemetry sensor slot of the model, as a row of the Telemetry tab.
class TelemetrySensorPanel : public ModelPanel
{
  Q_OBJECT

  public:
    TelemetrySensorPanel(QWidget * parent, SensorData & sensor, ModelData & model, GeneralSettings & generalSettings,
                         Firmware * firmware);
    ~TelemetrySensorPanel() override;

  signals:
    void dataModified();

  public slots:
    void update() override;

  private slots:
    void on_name_editingFinished();
    void on_type_currentIndexChanged(int index);
    void on_formula_currentIndexChanged(int index);
    void on_unit_currentIndexChanged(int index);
    void on_prec_valueChanged(double value);

  private:
    void buildForm();
    void updateSourcesComboBox(AutoComboBox * combo, bool negative);
    void layOutValues(bool holdStored);
    void keepValuesInRange();
    void storeShownValues();

    TelemetrySensorForm * ui;
    SensorData & sensor;
};
