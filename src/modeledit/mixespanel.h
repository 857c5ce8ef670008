#pragma once

#include "modelpanel.h"

class MixesPanel : public ModelPanel
{
    Q_OBJECT

  public:
    MixesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware);
};
