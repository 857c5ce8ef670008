#pragma once

// Installs the launchers of every window and tool the shell opens: the editors, the wizard, printing,
// logs, transfers, the simulator and the preferences.
void installWindowLaunchers();
