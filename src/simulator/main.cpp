/*
 * Starts the simulator as a desktop program and takes it down again. main() sets up Qt, settings,
 * logging, SDL and the registries, then builds the start options in layers: the stored profile,
 * the command line, and the start-up dialog if something is still open. The result is checked
 * before the main window is created and the event loop runs. Once the registries are filled, every
 * way out goes through finish(), whose argument becomes the exit code.
 */
#include "appdata.h"
#include "appdebugmessagehandler.h"
#include "customdebug.h"
#include "debuglogfile.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "plindrakeicon.h"
#include "shellprompts.h"
#include "simulatorloader.h"
#include "simulatorinterface.h"
#include "simulatormainwindow.h"
#include "simulatoroptions.h"
#include "simulatorstartup.h"
#include "simulatorstartupdialog.h"
#include "simulatortools.h"
#include "startsimulation.h"
#include "storage.h"
#include "translations.h"
#include "version.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>

#include <SDL.h>

namespace {

// Lives at namespace scope because main() opens it and finish() closes it, while the message
// handler holds its address in between. It stays closed when logging is off or the file can't be
// opened.
QFile simuDbgLog;

QString tr(const char* text)
{
  return QCoreApplication::translate("SimulatorMain", text);
}

// Unregisters everything in reverse order, shuts SDL down and closes the debug log.
int finish(int exitCode)
{
  SimulatorLoader::unregisterSimulators();
  unregisterKelvraFirmwares();
  unregisterStorageFactories();
  SDL_Quit();
  // Written before the log is detached, so the exit code still reaches the file.
  qDebug() << "SIMULATOR EXIT" << exitCode;
  if (simuDbgLog.isOpen()) {
    // The handler has to let go of the file first, or later messages would go to a closed device.
    AppDebugMessageHandler::instance()->removeOutputDevice(&simuDbgLog);
    simuDbgLog.close();
  }
  return exitCode;
}

}  // namespace

int main(int argc, char* argv[])
{
  // Qt reads this attribute while the application object is built, so it must be set before that.
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QApplication app(argc, argv);
  // simulatorVersionText() reads the name and version back from the application.
  QApplication::setApplicationName("Kelvra Simulator");
  QApplication::setApplicationVersion(PLINDRAKE_VERSION);
  QApplication::setOrganizationName("Kelvra");
  QApplication::setOrganizationDomain("plindrake.invalid");
  initPlindrakeResources();
  initSimulationResources();

  if (AppDebugMessageHandler* handler = AppDebugMessageHandler::instance())
    handler->installAppMessageHandler();
  CustomDebug::setFilterRules();

  g.init();

  // The order of the tests matters: the folder is only created when there is a handler, logging is
  // on and a path is set.
  if (AppDebugMessageHandler::instance() && g.appDebugLog() && !g.appLogsDir().isEmpty() &&
      QDir().mkpath(g.appLogsDir())) {
    simuDbgLog.setFileName(debugLogFilePath(g.appLogsDir(), SIMULATOR_DEBUG_LOG_PREFIX));
    if (simuDbgLog.open(QIODevice::WriteOnly | QIODevice::Text))
      AppDebugMessageHandler::instance()->addOutputDevice(&simuDbgLog);
  }

  Translations::installTranslators();

  // A failure here is only a warning; the start goes on without joystick support.
  if (SDL_Init(SDL_INIT_JOYSTICK) < 0)
    showMessage(QCoreApplication::translate("SimulatorMain", "WARNING: couldn't initialize SDL:\n%1").arg(SDL_GetError()), QMessageBox::Warning);

  registerStorageFactories();
  registerKelvraFirmwares();
  SimulatorLoader::registerSimulators();
  installSimulatorTools();

  if (SimulatorLoader::getAvailableSimulators().isEmpty()) {
    showMessage(QCoreApplication::translate("SimulatorMain", "ERROR: No simulator libraries available."), QMessageBox::Critical);
    return finish(3);
  }

  // The profile last simulated wins over the current one: with a last ID of -1 and a current ID of
  // 2, profile 2 is used.
  int profileId = g.simuLastProfId() >= 0 ? g.simuLastProfId() : g.id();
  // This is a copy, so filling its gaps below and applying the command line leave the stored
  // profile options as they are.
  SimulatorOptions simOptions = g.profile[profileId].simulatorOptions();
  if (simOptions.firmwareId.isEmpty())
    simOptions.firmwareId = SimulatorLoader::findSimulatorByFirmwareName(g.profile[profileId].fwType());
  if (simOptions.dataFolder.isEmpty())
    simOptions.dataFolder = g.eepromDir();
  if (simOptions.sdPath.isEmpty())
    simOptions.sdPath = g.profile[profileId].sdPath();

  const int cliResult = cliOptions(&simOptions, &profileId, QCoreApplication::arguments());
  if (cliResult == CLI_HELP_SHOWN)
    return finish(0);
  if (cliResult == CLI_ERROR)
    return finish(1);

  // Captures by reference, so the message shows the profile and radio as they stand when it is
  // called, after the command line or the dialog has changed them.
  const auto notFound = [&]() {
    showMessage(QCoreApplication::translate("SimulatorMain", "ERROR: Radio profile or simulator firmware not found.\nProfile ID: [%1]; Radio ID: [%2]")
                    .arg(profileId)
                    .arg(simOptions.firmwareId) +
                  sharedHelpText(),
                QMessageBox::Critical);
    return finish(1);
  };

  // A bare command line leads to the dialog even when the stored options are complete; given
  // options lead there only if a profile, a radio or a data source is missing.
  if (cliResult == CLI_NOTHING_GIVEN || profileId < 0 || simOptions.firmwareId.isEmpty() ||
      (simOptions.dataFile.isEmpty() && simOptions.dataFolder.isEmpty())) {
    // The dialog chooses among radio profiles; with none there is nothing to choose.
    if (!hasRadioProfile())
      return notFound();
    // Closing the dialog must not end the event loop the simulator window runs in later.
    QApplication::setQuitOnLastWindowClosed(false);
    auto* dialog = new SimulatorStartupDialog(&simOptions, &profileId);
    const int answer = dialog->exec();
    // Deleted before quitting on the last closed window is switched back on, which app.exec()
    // needs to end when the main window closes.
    delete dialog;
    QApplication::setQuitOnLastWindowClosed(true);
    // Cancelling the dialog is a normal way out, hence exit code 0.
    if (answer != QDialog::Accepted)
      return finish(0);
  }

  qDebug() << "Starting with options: profileId=" << profileId << "firmwareId=" << simOptions.firmwareId
           << "startupDataType=" << simOptions.startupDataType << "dataFile=" << simOptions.dataFile
           << "dataFolder=" << simOptions.dataFolder << "sdPath=" << simOptions.sdPath;

  // The same completeness test as before the dialog, but now a gap ends the program, as there is
  // no further place to fill it.
  if (profileId < 0 || simOptions.firmwareId.isEmpty() ||
      (simOptions.dataFile.isEmpty() && simOptions.dataFolder.isEmpty())) {
    showMessage(QCoreApplication::translate("SimulatorMain", "ERROR: Couldn't start simulator, missing radio/profile/data file/folder.\n  Profile ID: [%1]; "
                   "Radio ID: [%2];\nData File: [%3]")
                  .arg(profileId)
                  .arg(simOptions.firmwareId, simOptions.dataFile),
                QMessageBox::Critical);
    return finish(1);
  }

  // Values can be present and still unknown, such as a mistyped radio on the command line, which
  // cliOptions() passes on unchecked.
  if (!g.getActiveProfiles().contains(profileId) ||
      !SimulatorLoader::getAvailableSimulators().contains(simOptions.firmwareId))
    return notFound();

  // The profile is recorded only after all checks have passed, so a refused one doesn't become the
  // last one simulated.
  g.sessionId(profileId);
  g.simuLastProfId(profileId);
  Firmware::setCurrentVariant(Firmware::getFirmwareForId(simOptions.firmwareId));

  int result = 0;
  auto* mainWindow = new SimulatorMainWindow(nullptr, simOptions.firmwareId, SIMU_FLAG_SAVE_RADIO_DATA);
  QString message;
  // The constructor can't return a failure, so it is asked for here, before any options are
  // applied or the window is shown.
  const int status = mainWindow->getExitStatus(&message);
  if (status != 0) {
    showMessage(message.isEmpty() ? QCoreApplication::translate("SimulatorMain", "Uknown error during Simulator startup.") : message,
                QMessageBox::Critical);
    result = status;
  }
  else if (!mainWindow->setOptions(simOptions, true)) {
    result = 3;
  }
  else {
    mainWindow->show();
    result = app.exec();
  }
  // The window goes before finish() unregisters the simulators and firmwares it was started with.
  delete mainWindow;
  return finish(result);
}
