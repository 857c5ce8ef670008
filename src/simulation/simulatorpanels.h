#pragma once

#include <functional>

class QDialog;
class QWidget;
class Firmware;
class SimulatorInterface;

// The simulator window's tool panels and joystick dialog, installed at start-up by the
// simulator tools. A panel without a factory gets no dock; without a joystick dialog
// the Joystick Settings action stays disabled.
struct SimulatorPanels
{
  // Outputs monitor: slots start() and restart().
  std::function<QWidget*(QWidget* parent, SimulatorInterface* simulator, Firmware* firmware)> outputs;
  std::function<QWidget*(QWidget* parent, SimulatorInterface* simulator)> telemetry;
  std::function<QWidget*(QWidget* parent, SimulatorInterface* simulator)> trainer;
  std::function<QWidget*(QWidget* parent, SimulatorInterface* simulator)> console;
  // The joystick calibration dialog, run modally and deleted by the window.
  std::function<QDialog*(QWidget* parent)> joystickDialog;

  static SimulatorPanels& instance();
};
