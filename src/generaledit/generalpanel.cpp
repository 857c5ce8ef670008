/*
 * Passes its arguments on to GenericPanel, with null in the place of the model.
 */
#include "generalpanel.h"

GeneralPanel::GeneralPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware) :
  GenericPanel(parent, nullptr, generalSettings, firmware)
{
}

GeneralPanel::~GeneralPanel() = default;
