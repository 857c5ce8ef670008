#pragma once

#include "simulateduiwidget.h"

class FaceForm;

class SimulatedUIWidgetX12 : public SimulatedUIWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidgetX12(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidgetX12() override;

  private:
    FaceForm * ui;
};
