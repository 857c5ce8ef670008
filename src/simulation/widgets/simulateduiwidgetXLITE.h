#pragma once

#include "simulateduiwidget.h"

class FaceForm;

class SimulatedUIWidgetXLITE : public SimulatedUIWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidgetXLITE(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidgetXLITE() override;

  private:
    FaceForm * ui;
};
