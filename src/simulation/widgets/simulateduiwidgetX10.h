#pragma once

#include "simulateduiwidget.h"

class FaceForm;

class SimulatedUIWidgetX10 : public SimulatedUIWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidgetX10(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidgetX10() override;

  private:
    FaceForm * ui;
};
