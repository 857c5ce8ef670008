#pragma once

#include "radiowidget.h"

#include <QTimer>
#include <QWidget>

class SimulatorInterface;
class Ui_TrainerSimulator;
class VirtualJoystickWidget;

// A second radio on the trainer port: two on-screen sticks sent as trainer inputs, kept alive
// by a heartbeat while the panel is shown.
class TrainerSimulator : public QWidget
{
    Q_OBJECT

  public:
    TrainerSimulator(QWidget* parent, SimulatorInterface* simulator);
    virtual ~TrainerSimulator();

  signals:
    void trainerHeartbeat(ushort ms);
    void trainerChannelChange(uchar index, short value);

  protected slots:
    void start();
    void stop();
    void showEvent(QShowEvent*) override;
    void hideEvent(QHideEvent*) override;
    void onSimulatorStarted();
    void onSimulatorStopped();
    void onRadioWidgetValueChange(RadioWidget::RadioWidgetType type, int index, int value);
    void emitHeartbeat();

  private:
    Ui_TrainerSimulator* ui;
    SimulatorInterface* m_simulator;
    VirtualJoystickWidget* vJoyLeft;
    VirtualJoystickWidget* vJoyRight;
    QTimer timer;
    bool m_simuStarted = false;
};
