#pragma once

#include "genericpanel.h"

class Firmware;
class GeneralSettings;
class ModelData;

// Base of every model editor tab and of the panels nested in them: a panel
// that is always bound to one model.
class ModelPanel : public GenericPanel
{
  public:
    ModelPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
      GenericPanel(parent, &model, generalSettings, firmware)
    {
    }
};
