// Opens one of the preferences and information windows for a screenshot.
// Usage: preferencesshots settings TAB FIRMWARE-ID | downloads | credits | releasenotes
// Run it with a settings folder of its own (XDG_CONFIG_HOME).

#include "apptestsupport.h"
#include "apppreferencesdialog.h"
#include "creditsdialog.h"
#include "fakesdl.h"
#include "firmwarepreferencesdialog.h"
#include "mainwindow.h"
#include "releasenotesfirmwaredialog.h"
#include "shellprompts.h"
#include "stampserver.h"
#include "translations.h"
#include "versionindex.h"

#include <QApplication>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2)
    return 1;
  initAppTestRegistries();
  // The language of the environment (LANG), as the program takes it without a stored choice.
  Translations::installTranslators();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  g.showSplash(false);
  g.newModelAction(0);
  const QString window = args[1];
  QTemporaryDir dir;
  QScopedPointer<QDialog> dialog;
  StampServer server;
  // The main window's first-use notices are answered at once.
  ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message&) { return QMessageBox::Ok; });
  QScopedPointer<MainWindow> mainWindow;
  if (window == "settings") {
    const QString id = args.value(3, "kelvra-x9d-en");
    useFirmware(id);
    Profile& profile = g.profile[g.id()];
    profile.name("Glider Radio");
    profile.sdPath("/home/pilot/radio-sd");
    profile.stickPotCalib("1 2 3");
    profile.timeStamp("2026-12-20 18:04");
    QImage splash(256, 128, QImage::Format_RGB32);
    splash.fill(Qt::white);
    for (int y = 0; y < splash.height(); ++y)
      for (int x = 0; x < splash.width(); ++x)
        if ((x / 16 + y / 16) % 2)
          splash.setPixel(x, y, qRgb(x, x / 2, 255 - x));
    splash.save(dir.filePath("splash.png"));
    profile.splashFile(dir.filePath("splash.png"));
    g.backupDir(dir.path());
    g.enableBackup(true);
    g.libDir("/home/pilot/splashes");
    g.appDebugLog(true);
    g.jsSupport(true);
    FakeSdl::reset(true);
    FakeSdl::addDevice("USB Gamepad", 6);
    FakeSdl::addDevice("RC Flight Controller", 8);
    dialog.reset(new AppPreferencesDialog(nullptr));
    dialog->findChild<QTabWidget*>("tabWidget")->setCurrentIndex(args.value(2, "0").toInt());
  }
  else if (window == "downloads") {
    useFirmware("kelvra-x9d-lua-en");
    g.fwRev.set("kelvra-x9d-lua-en", version2index("2.2.4"));
    mainWindow.reset(new MainWindow());
    dialog.reset(new FirmwarePreferencesDialog(mainWindow.data()));
  }
  else if (window == "credits") {
    dialog.reset(new CreditsDialog(nullptr));
  }
  else if (window == "releasenotes") {
    server.replies["/notes.html"] = {200,
                                     "<html><body><h2>Kelvra 2.2.4</h2><ul><li>Faster menus</li>"
                                     "<li>New telemetry sensors</li></ul></body></html>",
                                     QByteArray(), false};
    dialog.reset(new ReleaseNotesFirmwareDialog(nullptr, server.base() + "/notes.html"));
  }
  else {
    return 1;
  }
  dialog->move(20, 20);
  dialog->show();
  return app.exec();
}
