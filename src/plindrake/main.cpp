/*
 * Starts the desktop application, runs its event loop and takes everything down again. The
 * platform plugin is settled before QApplication exists, and --version is answered before any
 * window is built. Translators, message hooks, storage, firmware, simulators and launchers are
 * registered next, and the profile's firmware variant is made current, all ahead of the main
 * window. Shutdown deletes that window before it unregisters them.
 */
#include "appdata.h"
#include "appdebugmessagehandler.h"
#include "commandlinerequest.h"
#include "customdebug.h"
#include "debuglogfile.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "mainwindow.h"
#include "plindrakeicon.h"
#include "shellprompts.h"
#include "simulatorloader.h"
#include "storage.h"
#include "translations.h"
#include "version.h"
#include "windowlaunchers.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>
#include <QTextStream>
#include <QTimer>

#include <SDL.h>
#undef main

#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  {
    // Scripts on a machine without a display still get --version and --print.
    QStringList arguments;
    for (int i = 0; i < argc; i++)
      arguments << QString::fromLocal8Bit(argv[i]);
    // The platform plugin is loaded inside the QApplication constructor, so the choice must reach
    // the environment before that; an empty result leaves the variable as it was.
    const QByteArray platform = CommandLineRequest::platformWithoutDisplay(
      arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!platform.isEmpty())
      qputenv("QT_QPA_PLATFORM", platform);
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Kelvra Plindrake");
  QApplication::setApplicationVersion(PLINDRAKE_VERSION);
  QApplication::setOrganizationName("Kelvra");
  QApplication::setOrganizationDomain("plindrake.invalid");
  QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
  initPlindrakeResources();

  AppDebugMessageHandler::instance()->installAppMessageHandler();
  CustomDebug::setFilterRules();

  QString previousVersion;
  if (!g.hasCurrentSettings() && g.findPreviousVersionSettings(&previousVersion)) {
    QMessageBox msgBox;
    msgBox.setText(QCoreApplication::translate("Plindrake",
                                               "We have found existing settings for Plindrake version: %1.\nDo you "
                                               "want to import them?")
                     .arg(previousVersion));
    msgBox.setIcon(QMessageBox::Information);
    msgBox.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    msgBox.setDefaultButton(QMessageBox::Yes);
    if (msgBox.exec() == QMessageBox::Yes)
      g.importSettings(previousVersion);
  }
  // The start's settings writes are saved together, before the event loop runs.
  std::optional<PlinStoreBatch> startWrites(std::in_place);
  g.init();

  if (QCoreApplication::arguments().contains("--version")) {
    QTextStream out(stdout);
    out << PLINDRAKE_VERSION << "\n";
    out.flush();
    // std::exit() does not unwind main's locals, so without this reset the batch's destructor
    // would not run.
    startWrites.reset();
    std::exit(0);
  }

  QFile logFile;
  if (AppDebugMessageHandler::instance() && g.appDebugLog() && !g.appLogsDir().isEmpty() &&
      QDir().mkpath(g.appLogsDir())) {
    logFile.setFileName(debugLogFilePath(g.appLogsDir(), PLINDRAKE_DEBUG_LOG_PREFIX));
    if (logFile.open(QIODevice::WriteOnly | QIODevice::Text))
      AppDebugMessageHandler::instance()->addOutputDevice(&logFile);
  }

  Translations::installTranslators();

  // Messages of the radio-image codec reach the user like every other box of the shell.
  ShellPrompts::installEepromMessageHook();

  if (SDL_Init(SDL_INIT_JOYSTICK) < 0)
    fprintf(stderr, "ERROR: couldn't initialize SDL: %s\n", SDL_GetError());

  registerStorageFactories();
  registerKelvraFirmwares();
  SimulatorLoader::registerSimulators();
  installWindowLaunchers();

  Profile& profile = g.profile[g.id()];
  // A profile with no firmware type takes the default variant's id, which the getFirmwareForId()
  // call below then looks up.
  if (profile.fwType().isEmpty()) {
    profile.fwType(Firmware::getDefaultVariant()->getId());
    profile.fwName("");
  }

  QSplashScreen* splash = nullptr;

  Firmware::setCurrentVariant(Firmware::getFirmwareForId(profile.fwType()));

  MainWindow* mainWin = new MainWindow();
  if (g.showSplash() && !mainWin->isPrintMode()) {
    splash = new QSplashScreen(QPixmap(":/images/splash.png"));
    splash->show();
    // Both timers expire after 5000 ms, once the event loop is running: the splash closes and the
    // main window appears in its place.
    QTimer::singleShot(5000, splash, SLOT(close()));
    QTimer::singleShot(5000, mainWin, SLOT(show()));
  }
  else if (!mainWin->isPrintMode()) {
    mainWin->show();
  }

  // exec() does not return until the application quits, so the batch would otherwise stay open for
  // the whole session.
  startWrites.reset();
  int result = app.exec();

  delete splash;
  delete mainWin;

  // Unregistered in the reverse of the order in which they were registered, with the main window
  // already gone.
  SimulatorLoader::unregisterSimulators();
  unregisterKelvraFirmwares();
  unregisterStorageFactories();

  SDL_Quit();

  qDebug() << "PLINDRAKE EXIT" << result;
  if (logFile.isOpen()) {
    // The handler was given the address of this local file, so it is detached before the file
    // closes and leaves scope.
    AppDebugMessageHandler::instance()->removeOutputDevice(&logFile);
    logFile.close();
  }
  return result;
}
