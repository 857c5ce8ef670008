#include "modeledittabs.h"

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
  GenericPanel * createHeli(QWidget *, ModelData &, GeneralSettings &, Firmware *)
  {
    return nullptr;  // insertion point: HeliPanel
  }

  GenericPanel * createOutputs(QWidget *, ModelData &, GeneralSettings &, Firmware *)
  {
    return nullptr;  // insertion point: Channels
  }

  GenericPanel * createCurves(QWidget *, ModelData &, GeneralSettings &, Firmware *)
  {
    return nullptr;  // insertion point: Curves
  }

  GenericPanel * createLogicalSwitches(QWidget *, ModelData &, GeneralSettings &, Firmware *)
  {
    return nullptr;  // insertion point: LogicalSwitchesPanel
  }

  GenericPanel * createSpecialFunctions(QWidget *, ModelData &, GeneralSettings &, Firmware *)
  {
    return nullptr;  // insertion point: CustomFunctionsPanel
  }

  GenericPanel * createTelemetry(QWidget *, ModelData &, GeneralSettings &, Firmware *)
  {
    return nullptr;  // insertion point: TelemetryPanel
  }
}
