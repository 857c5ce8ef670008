#pragma once

#include "modelpanel.h"

class SetupPanel : public ModelPanel
{
    Q_OBJECT

  public:
    SetupPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);

  signals:
    void extendedLimitsToggled();
};
