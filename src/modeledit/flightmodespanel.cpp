#include "flightmodespanel.h"
#include "modeledittabs.h"

FlightModesPanel::FlightModesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware)
{
}

GenericPanel * ModelEditTabs::createFlightModes(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                 Firmware * firmware)
{
  return new FlightModesPanel(parent, model, generalSettings, firmware);
}
