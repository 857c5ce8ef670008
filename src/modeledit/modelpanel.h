#pragma once

#include "genericpanel.h"
#include "modeldata.h"

// Base of every model editor tab: a GenericPanel that is always bound to one model.
class ModelPanel : public GenericPanel
{
  public:
    ModelPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
      GenericPanel(parent, &model, generalSettings, firmware)
    {
    }
};
