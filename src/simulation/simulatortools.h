#pragma once

// Installs the simulator window's tool panels and joystick dialog.
void installSimulatorTools();
