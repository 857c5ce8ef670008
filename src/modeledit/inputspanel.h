#pragma once

#include "modelpanel.h"

class InputsPanel : public ModelPanel
{
    Q_OBJECT

  public:
    InputsPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
};
