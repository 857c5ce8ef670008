#pragma once

// Installs the radio transfer windows and operations into the shell's launchers.
void installTransferLaunchers();

// Registers the pictures of the transfer windows (library, radio hint, application icon).
void initTransferResources();
