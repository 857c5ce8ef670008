#include "mixespanel.h"
#include "modeledittabs.h"

MixesPanel::MixesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware)
{
}

GenericPanel * ModelEditTabs::createMixes(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                 Firmware * firmware)
{
  return new MixesPanel(parent, model, generalSettings, firmware);
}
