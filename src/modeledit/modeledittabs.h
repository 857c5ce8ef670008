#pragma once

class Firmware;
class GeneralSettings;
class GenericPanel;
class ModelData;
class QWidget;

// Factories of the model editor's tabs. Each builds its tab's panel for the
// model, or returns nullptr while the panel is not part of this build; the
// window leaves such a tab out.
using ModelTabFactory = GenericPanel * (*)(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                           Firmware * firmware);

namespace ModelEditTabs
{
  // Setup, flight modes, inputs and mixes (modeledittabs.cpp's neighbours in this folder).
  GenericPanel * createSetup(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                             Firmware * firmware);
  GenericPanel * createFlightModes(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                   Firmware * firmware);
  GenericPanel * createInputs(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                              Firmware * firmware);
  GenericPanel * createMixes(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                             Firmware * firmware);

  // Outputs, logic, curves, helicopter and telemetry (modeledittabs.cpp).
  // The Outputs panel has the slot refreshExtendedLimits().
  GenericPanel * createHeli(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                            Firmware * firmware);
  GenericPanel * createOutputs(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                               Firmware * firmware);
  GenericPanel * createCurves(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                              Firmware * firmware);
  GenericPanel * createLogicalSwitches(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                       Firmware * firmware);
  GenericPanel * createSpecialFunctions(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                        Firmware * firmware);
  GenericPanel * createTelemetry(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                 Firmware * firmware);
}
