#pragma once

#include "simulateduiwidget.h"

class FaceForm;

class SimulatedUIWidgetX9E : public SimulatedUIWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidgetX9E(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidgetX9E() override;

  private:
    FaceForm * ui;
};
