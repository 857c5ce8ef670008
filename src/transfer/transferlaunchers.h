#pragma once

// Installs the radio transfer windows and operations into the shell's launchers.
void installTransferLaunchers();
