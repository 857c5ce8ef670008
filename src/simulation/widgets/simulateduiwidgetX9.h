#pragma once

#include "simulateduiwidget.h"

class FaceForm;

class SimulatedUIWidgetX9 : public SimulatedUIWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidgetX9(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidgetX9() override;

  private:
    FaceForm * ui;
};
