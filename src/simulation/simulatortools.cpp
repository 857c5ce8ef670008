/*
 * Fills the shared SimulatorPanels object with factories, so that code holding only that object
 * can build the tool panels and the joystick dialog without naming their classes.
 */
#include "simulatortools.h"

#include "debugoutput.h"
#include "joystickdialog.h"
#include "radiooutputswidget.h"
#include "simulatorpanels.h"
#include "telemetrysimulator.h"
#include "trainersimulator.h"

// The lambdas capture nothing, so they stay usable after this call returns, and a second call
// merely assigns them anew.
void installSimulatorTools()
{
  SimulatorPanels& panels = SimulatorPanels::instance();
  panels.outputs = [](QWidget* parent, SimulatorInterface* simulator, Firmware* firmware) -> QWidget* {
    return new RadioOutputsWidget(simulator, firmware, parent);
  };
  panels.telemetry = [](QWidget* parent, SimulatorInterface* simulator) -> QWidget* {
    return new TelemetrySimulator(parent, simulator);
  };
  panels.trainer = [](QWidget* parent, SimulatorInterface* simulator) -> QWidget* {
    return new TrainerSimulator(parent, simulator);
  };
  panels.console = [](QWidget* parent, SimulatorInterface* simulator) -> QWidget* {
    return new DebugOutput(parent, simulator);
  };
  panels.joystickDialog = [](QWidget* parent) -> QDialog* { return new joystickDialog(parent, -1); };
}
