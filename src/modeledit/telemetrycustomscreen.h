/*
 * Edits one telemetry screen in place through a reference, with separate slots for the screen
 * type, the script name, the number fields and the source and limits of each bar. Widgets that
 * come in sets are kept in arrays with four lines each, next to the form's single widgets.
 */
#pragma once

#include "modelpanel.h"

#include <QSet>

class AutoComboBox;
class FrSkyScreenData;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class RawSource;
class TimerEdit;

// The widgets of a telemetry screen tab.
struct TelemetryCustomScreenForm {
  QLabel * screenTypeLabel;
  AutoComboBox * screenType;
  QComboBox * scriptName;
  QGroupBox * screenBars;
  QGroupBox * screenNums;
};

// One telemetry screen of the model: numbers, bars or a script.
class TelemetryCustomScreen : public ModelPanel
{
  Q_OBJECT

  public:
    TelemetryCustomScreen(QWidget * parent, ModelData & model, FrSkyScreenData & screen,
                          GeneralSettings & generalSettings, Firmware * firmware);
    ~TelemetryCustomScreen() override;

  public slots:
    void update() override;

  private slots:
    void on_screenType_currentIndexChanged(int index);
    void scriptNameEdited();
    void customFieldChanged(int index);
    void barSourceChanged(int index);
    void barMinChanged(double value);
    void barMaxChanged(double value);
    void barTimeChanged();

  private:
    void populateTelemetrySourceCB(QComboBox * b, RawSource & source, bool last = false);
    void updateBar(int line);
    int senderIndex() const;

    TelemetryCustomScreenForm * ui;
    // Held by reference, so the screen must outlive the panel.
    FrSkyScreenData & screen;
    // This and the other widget arrays start out null, so an entry must be assigned before it is
    // used.
    QComboBox * fieldsCB[4][3] = {};
    QComboBox * barsCB[4] = {};
    QDoubleSpinBox * minSB[4] = {};
    QDoubleSpinBox * maxSB[4] = {};
    TimerEdit * minTime[4] = {};
    TimerEdit * maxTime[4] = {};
    QSet<QString> scriptNames;
};
