/*
 * Gathers the install functions of the separate window and tool modules behind one call, so that
 * main() needs none of their headers and makes a single call at startup.
 */
#include "windowlaunchers.h"

#include "apppreferencesdialog.h"
#include "generaledit.h"
#include "logsdialog.h"
#include "modeledit.h"
#include "printdialog.h"
#include "simulatortools.h"
#include "startsimulation.h"
#include "transferlaunchers.h"
#include "wizarddialog.h"

void installWindowLaunchers()
{
  installPrintingLaunchers();
  installGeneralEditLauncher();
  installModelWizardLauncher();
  installModelEditLaunchers();
  installLogsLaunchers();
  installTransferLaunchers();
  installSimulationLaunchers();
  installSimulatorTools();
  installPreferencesLaunchers();
}
