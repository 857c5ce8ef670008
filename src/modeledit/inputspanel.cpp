#include "inputspanel.h"
#include "modeledittabs.h"

InputsPanel::InputsPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware)
{
}

GenericPanel * ModelEditTabs::createInputs(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                 Firmware * firmware)
{
  return new InputsPanel(parent, model, generalSettings, firmware);
}
