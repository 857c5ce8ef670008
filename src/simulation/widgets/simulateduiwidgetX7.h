#pragma once

#include "simulateduiwidget.h"

class FaceForm;

class SimulatedUIWidgetX7 : public SimulatedUIWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidgetX7(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidgetX7() override;

  private:
    FaceForm * ui;
};
