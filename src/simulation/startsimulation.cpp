/*
 * Opens a modal simulator window for the current firmware on its own copy of the radio data, and
 * reports each failure in a message box. The shell reaches it through the launcher that
 * installSimulationLaunchers sets after loading the resources.
 */
#include "startsimulation.h"

#include "firmware.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "simulatorinterface.h"
#include "simulatorloader.h"
#include "simulatormainwindow.h"

#include <QCoreApplication>

void startSimulation(QWidget * parent, RadioData & radioData, int modelIdx)
{
  const QString simulatorId = SimulatorLoader::findSimulatorByFirmwareName(getCurrentFirmware()->getId());
  if (simulatorId.isEmpty()) {
    ShellPrompts::warning(nullptr, QCoreApplication::translate("Plindrake", "Warning"),
                          QCoreApplication::translate("Plindrake", "Simulator for this firmware is not yet available"));
    return;
  }

  RadioData * simuData = new RadioData(radioData);
  quint8 flags = 0;
  // A model index selects that model and skips the tests; -1 does neither.
  if (modelIdx >= 0) {
    flags |= SIMU_FLAG_SKIP_TESTS;
    simuData->setCurrentModel(modelIdx);
  }

  SimulatorMainWindow * dialog = new SimulatorMainWindow(parent, simulatorId, flags);
  dialog->setWindowModality(Qt::ApplicationModal);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // show() returns while the window is open, so the copy must outlive this function. It is freed
  // with the dialog, whether that is closed or dropped by deleteLater after a failure.
  QObject::connect(dialog, &QObject::destroyed, [simuData]() { delete simuData; });

  QString message;
  if (dialog->getExitStatus(&message)) {
    if (message.isEmpty())
      message = QCoreApplication::translate("Plindrake", "Uknown error during Simulator startup.");
    ShellPrompts::critical(nullptr, QCoreApplication::translate("Plindrake", "Simulator Error"), message);
    dialog->deleteLater();
  }
  else if (dialog->setRadioData(simuData)) {
    dialog->show();
  }
  else {
    ShellPrompts::critical(nullptr, QCoreApplication::translate("Plindrake", "Data Load Error"),
                           QCoreApplication::translate("Plindrake", "Error occurred while starting simulator."));
    dialog->deleteLater();
  }
}

// Q_INIT_RESOURCE does not work inside a namespace, so this function stays at global scope.
void initSimulationResources()
{
  Q_INIT_RESOURCE(plindrake_simulator);
}

void installSimulationLaunchers()
{
  initSimulationResources();
  ShellLaunchers::instance().simulate = startSimulation;
}
