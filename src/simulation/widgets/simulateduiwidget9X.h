#pragma once

#include "simulateduiwidget.h"

class FaceForm;

class SimulatedUIWidget9X : public SimulatedUIWidget
{
    Q_OBJECT

  public:
    SimulatedUIWidget9X(SimulatorInterface * simulator, QWidget * parent = nullptr);
    ~SimulatedUIWidget9X() override;

  protected slots:
    void setLightOn(bool enable) override;

  private:
    FaceForm * ui;
};
