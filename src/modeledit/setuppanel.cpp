#include "setuppanel.h"
#include "modeledittabs.h"

SetupPanel::SetupPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware)
{
}

GenericPanel * ModelEditTabs::createSetup(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                 Firmware * firmware)
{
  return new SetupPanel(parent, model, generalSettings, firmware);
}
