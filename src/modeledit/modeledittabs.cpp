#include "modeledittabs.h"

#include "channels.h"
#include "curves.h"
#include "customfunctions.h"
#include "heli.h"
#include "logicalswitches.h"
#include "telemetry.h"

// The tabs for outputs, logical switches, special functions, curves, helicopter
// and telemetry. Each factory returns its panel once that panel is built:
//   Heli               -> new HeliPanel(parent, model, generalSettings, firmware)
//   Outputs            -> new Channels(parent, model, generalSettings, firmware)
//   Curves             -> new Curves(parent, model, generalSettings, firmware)
//   Logical Switches   -> new LogicalSwitchesPanel(parent, model, generalSettings, firmware)
//   Special Functions  -> new CustomFunctionsPanel(parent, &model, generalSettings, firmware)
//   Telemetry          -> new TelemetryPanel(parent, model, generalSettings, firmware)

namespace ModelEditTabs
{
  GenericPanel * createHeli(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware)
  {
    return new HeliPanel(parent, model, generalSettings, firmware);
  }

  GenericPanel * createOutputs(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware)
  {
    return new Channels(parent, model, generalSettings, firmware);
  }

  GenericPanel * createCurves(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware)
  {
    return new Curves(parent, model, generalSettings, firmware);
  }

  GenericPanel * createLogicalSwitches(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                       Firmware * firmware)
  {
    return new LogicalSwitchesPanel(parent, model, generalSettings, firmware);
  }

  GenericPanel * createSpecialFunctions(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                        Firmware * firmware)
  {
    return new CustomFunctionsPanel(parent, &model, generalSettings, firmware);
  }

  GenericPanel * createTelemetry(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware)
  {
    return new TelemetryPanel(parent, model, generalSettings, firmware);
  }
}
