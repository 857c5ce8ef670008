// Opens one window of the radio transfer tools with fake tools and a fake radio, for screenshots.
// Usage: transfershots NAME   (progress, burnconfig-9x, burnconfig-sky9x, burnconfig-x9d, fuses,
// flashfirmware, flasheeprom, download, sdsync, splash, library, radionotfound, firmwarewrite,
// eepromwrite, fuseread, programmers, programmers-menu, syncoptions)
// SHOT_FAIL=1 makes the fake tools fail, SHOT_DETAILS=1 shows the details, SHOT_NOBACKUP=1
// points the backup folder nowhere (=ro: at a folder that cannot be written), SHOT_LANG picks the language,
// SHOT_SYNC=gone|cancel ends the sdsync run with its card replaced or with Cancel.
#include "flashfixtures.h"

#include "burnconfigdialog.h"
#include "copyprocess.h"
#include "customizesplashdialog.h"
#include "downloaddialog.h"
#include "flasheepromdialog.h"
#include "flashfirmwaredialog.h"
#include "flashprocess.h"
#include "plindrakeicon.h"
#include "fusesdialog.h"
#include "mainwindow.h"
#include "progressdialog.h"
#include "progresswidget.h"
#include "radionotfounddialog.h"
#include "shelllaunchers.h"
#include "splashlibrarydialog.h"
#include "syncprocess.h"
#include "transferlaunchers.h"
#include "translations.h"

#include <QApplication>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <cstdio>

namespace {


// True for the exact value "1" alone; unset, empty or other values such as "ro" count as off.
bool shotFlag(const char* name)
{
  return qgetenv(name) == "1";
}

// Prints where each window ends up, to check it against the screen.
void reportGeometry()
{
  // The timer belongs to the application, not to a window, so it is started before there is one
  // and ticks in whichever event loop runs later, a dialog's exec() or the application's. It
  // repeats, so a window that moves or opens late is reported again.
  QTimer* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, []() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window->isVisible()) {
        const QRect frame = window->frameGeometry();
        fprintf(stderr, "window '%s' %d,%d %dx%d\n", qPrintable(window->windowTitle()), frame.x(), frame.y(),
                frame.width(), frame.height());
      }
    }
  });
  timer->start(1500);
}

// Fake avrdude output of a run that writes and verifies, or fails as a radio that is not there.
void steerAvrdude(TransferBench& bench)
{
  // Empties the steering folder first, so anything a caller wants on top of this script, such as a
  // fixture, has to be set after this call.
  bench.avrdude.reset();
  if (shotFlag("SHOT_FAIL")) {
    bench.avrdude.set("stderr", "avrdude error: program enable: target does not answer (0x01)\n"
                                "avrdude error: initialization failed, rc=-1\n"
                                "        - double check the connections and try again\n");
    bench.avrdude.set("exit", "1");
  }
  else {
    bench.avrdude.set("stderr", "avrdude: AVR device initialized and ready to accept instructions\n\nWriting | " +
                                  QByteArray(50, '#') + " | 100% 4.20s\n\navrdude: 65536 bytes of flash written\n");
    // Three one-byte hex records, carrying FF, D9 and FF, for the fuse read, which takes its
    // values from standard output. The write windows get them too.
    bench.avrdude.set("stdout", ":01000000FF00\n:01000000D900\n:01000000FF00\n");
  }
  // Puts the steering folder into this process's environment, from where a started tool inherits
  // it. Without the variable the fake ends at once with exit code 99.
  bench.avrdude.use();
}

// Queues the click because the callers go straight into exec(), which does not return while the
// window is open; the timer then fires inside that loop. The dialog is the timer's context, so a
// dialog already gone gets no click. A button name that is not found is passed over silently.
void clickLater(QWidget* dialog, const char* button)
{
  QTimer::singleShot(300, dialog, [dialog, button]() {
    if (QPushButton* push = dialog->findChild<QPushButton*>(button))
      push->click();
  });
}

// Feeds the progress window from a FlashProcess directly, without the writing dialogs around it.
// The run comes first and the window is then held open by exec() with its final text.
int runProgress(TransferBench& bench)
{
  bench.avrdude.reset();
  // The second bar stops after 30 of 50 marks and has no closing line, so the output ends at 60%
  // of the reading phase.
  bench.avrdude.set("stderr", "avrdude: AVR device initialized and ready to accept instructions\n\nWriting | " +
                                QByteArray(50, '#') + " | 100% 4.20s\n\navrdude: 65536 bytes of flash written\n" +
                                "Reading | " + QByteArray(30, '#'));
  bench.avrdude.use();
  useFirmware("kelvra-9x");
  ProgressDialog dialog(nullptr, ProgressDialog::tr("Write Firmware to Radio"), PlindrakeIcon("write_flash.png"));
  // The hex file need not exist: the fake tool skips a write whose file it cannot read and still
  // prints its script.
  FlashProcess process(g.avrdudeLocation(), {"-c", "usbasp", "-p", "m64", "-U", "flash:w:/home/pilot/fw.hex:i"},
                       dialog.progress());
  process.run();
  dialog.progress()->setInfo(ProgressDialog::tr("Flashing done"));
  return dialog.exec();
}

// Runs a real copy between two folders of the bench, with the job's signals wired to a progress
// window by hand. The job lives on this function's stack and the window on the heap, so the
// function stays in the application's loop until the window is closed.
int runSync(TransferBench& bench)
{
  const QString local = bench.path("Plindrake/sdcard-copy-for-the-radio-in-the-workshop");
  const QString radio = bench.addVolume("RADIO-SD", "vfat");
  QDir().mkpath(radio + "/MODELS");
  writeBytes(radio + "/MODELS/old.bin", "old");
  // The folders have to come before the files, because writeBytes() makes no folders and drops the
  // data without a word when it cannot open the path.
  for (const char* name : {"SOUNDS/en", "MODELS", "IMAGES"})
    QDir().mkpath(local + "/" + name);
  writeBytes(local + "/SOUNDS/en/hello.wav", "hello");
  writeBytes(local + "/SOUNDS/en/bye.wav", "bye");
  writeBytes(local + "/MODELS/glider.bin", "glider");
  writeBytes(local + "/IMAGES/logo.bmp", "logo");
  if (shotFlag("SHOT_FAIL")) {
    // A folder link on the card that leads off it, and a file where the copy wants a folder.
    QDir().mkpath(bench.path("elsewhere"));
    QFile::link(bench.path("elsewhere"), radio + "/SOUNDS");
    writeBytes(radio + "/IMAGES", "in the way");
  }
  ProgressDialog* dialog = new ProgressDialog(nullptr, QObject::tr("Synchronize SD :: Progress"),
                                              PlindrakeIcon("sdsync.png"));
  // The window deletes itself on closing, so it must come from new and must not be touched after
  // that.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  ProgressWidget* progress = dialog->progress();
  SyncProcess job(local, radio, 0, 0, 0, false);
  QObject::connect(&job, &SyncProcess::fileCountChanged, progress, &ProgressWidget::setMaximum);
  QObject::connect(&job, &SyncProcess::progressStep, progress, &ProgressWidget::setValue);
  QObject::connect(&job, &SyncProcess::progressMessage, progress, &ProgressWidget::addMessage);
  QObject::connect(&job, &SyncProcess::statusMessage, progress, &ProgressWidget::setInfo);
  QObject::connect(&job, &SyncProcess::started, dialog, &ProgressDialog::setProcessStarted);
  QObject::connect(&job, &SyncProcess::finished, dialog, &ProgressDialog::setProcessStopped);
  QObject::connect(dialog, &QDialog::rejected, &job, &SyncProcess::stop);
  // SHOT_SYNC=gone: the card's folder is replaced by an empty one during the run; =cancel: Cancel is pressed.
  const QByteArray ending = qgetenv("SHOT_SYNC");
  // The window is the context of this connection, so the steps stop arriving here once it is gone.
  // Step 0 is passed over: the ending has to strike after the copy has begun to count.
  QObject::connect(&job, &SyncProcess::progressStep, dialog, [dialog, ending, radio](int step) {
    static bool done = false;
    if (step < 1 || done)
      return;
    // Set before acting, because the click or the swap happens while the job is still running and
    // further steps come through here; one run gets one ending.
    done = true;
    // The new folder is made only if the rename worked. The card's path then still exists, but
    // what was on it now sits under the same name with "-pulled" added.
    if (ending == "gone")
      QDir().rename(radio, radio + "-pulled") && QDir().mkdir(radio);
    else if (ending == "cancel")
      QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
  });
  // All connections have to be in place before this call, as signals sent during the run, such as
  // started, are not repeated for a late listener.
  job.run();
  // Tied to the window, so nothing is printed if it closes within the two seconds. The position
  // counts the window's frame, while width and height leave it out.
  QTimer::singleShot(2000, dialog, [dialog]() {
    fprintf(stderr, "geometry %d %d %d %d\n", dialog->x(), dialog->y(), dialog->width(), dialog->height());
  });
  return qApp->exec();
}

// Serves the download from a small local server that stalls on purpose, so the window stands still
// part of the way through and can be captured.
int runDownload()
{
  // Static, so that the handlers below can use it without capturing it.
  static QTcpServer server;
  // Port 0 lets the system pick a free port; serverPort() gives the chosen one for the address
  // further down.
  server.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server, &QTcpServer::newConnection, []() {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [socket]() {
      socket->readAll();
      // Promises 100000 bytes, sends 42000 and leaves the connection open, so the download waits
      // at 42% instead of ending or failing.
      socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(42000, 'x'));
    });
  });
  static QTemporaryDir folder;
  downloadDialog* dialog =
    new downloadDialog(nullptr, QString("http://127.0.0.1:%1/fw.bin").arg(server.serverPort()),
                       folder.path() + "/fw.bin");
  dialog->show();
  return qApp->exec();
}

}  // namespace

// Does the set-up shared by all windows, then runs the one branch that fits the name. A branch
// that needs other settings changes them itself, before it builds its window.
int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  if (argc != 2) {
    fprintf(stderr, "usage: transfershots NAME\n");
    return 2;
  }
  const QString name = QString::fromLatin1(argv[1]);
  initAppTestRegistries();
  installTransferLaunchers();
  // Lives as long as main, so the fake tools, the volumes and the temporary folder outlast the
  // windows that use them.
  TransferBench bench;
  // Message boxes become lines on stderr answered with OK, so no box covers the window or waits
  // for a click.
  ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message& m) {
    fprintf(stderr, "message: %s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return QMessageBox::Ok;
  });
  g.profile[g.id()].name("My Taranis");
  // Comes before any window is built, since texts are looked up in the language in force when the
  // window asks for them.
  if (!qEnvironmentVariableIsEmpty("SHOT_LANG")) {
    g.locale(QString::fromLatin1(qgetenv("SHOT_LANG")));
    Translations::installTranslators();
  }
  g.outputDisplayDetails(shotFlag("SHOT_DETAILS"));
  reportGeometry();
  const QString backups = bench.path("backups");
  // With "1" the folder is not made but the setting still names it, so the path leads nowhere.
  // With "ro" it is made and left unused, as the setting then goes to /sys.
  if (!shotFlag("SHOT_NOBACKUP"))
    QDir().mkpath(backups);
  // SHOT_NOBACKUP=ro: a backup folder that cannot be written to.
  g.backupDir(qgetenv("SHOT_NOBACKUP") == "ro" ? QString("/sys") : backups);
  g.backupOnFlash(true);
  g.enableBackup(true);
  g.checkHardwareCompatibility(false);
  FlashFirmwareDialog::setPause(0);
  CopyProcess::setStartDelay(0);

  if (name == "firmwarewrite" || name == "eepromwrite") {
    useFirmware("kelvra-9x");
    steerAvrdude(bench);
    // What the fake hands out when asked to read the eeprom memory: 2048 bytes of FF. It has to
    // follow steerAvrdude(), whose reset would delete it.
    bench.avrdude.set("fixture-eeprom", QByteArray(2048, '\xff'));
    if (name == "firmwarewrite") {
      const QString firmware = bench.path("kelvra-9x-2.2.4.bin");
      // "216-0" has the form eepromLabel() builds: data version 216, a dash, variant 0.
      writeBytes(firmware, firmwareImage("kelvra-9x", "216-0"));
      g.profile[g.id()].fwName(firmware);
      g.backupOnFlash(false);
      FlashFirmwareDialog dialog;
      clickLater(&dialog, "burnButton");
      return dialog.exec();
    }
    const QString file = bench.path("models.bin");
    // Writes for the current board, so the firmware has to be chosen before this.
    writeRadioFile(file);
    FlashEEpromDialog dialog(nullptr, file);
    clickLater(&dialog, "burnButton");
    return dialog.exec();
  }
  if (name == "fuseread") {
    useFirmware("kelvra-9x");
    steerAvrdude(bench);
    FusesDialog dialog(nullptr);
    clickLater(&dialog, "readFuses");
    return dialog.exec();
  }
  if (name == "programmers" || name == "programmers-menu") {
    useFirmware("kelvra-9x");
    bench.avrdude.reset();
    QByteArray list = "\nValid programmers are:\n";
    for (const char* id : {"2232hio", "arduino", "avrisp", "avrispmkII", "stk500", "stk500v2", "usbasp", "usbtiny"})
      list += "  " + QByteArray(id).leftJustified(18, ' ') + " = " + id + " programmer\n";
    bench.avrdude.set("stderr", list);
    // Avrdude ends its programmer list with exit code 1 even when all went well, so the fake does
    // the same.
    bench.avrdude.set("exit", "1");
    if (shotFlag("SHOT_FAIL"))
      bench.avrdude.set("crash", "");
    bench.avrdude.use();
    if (name == "programmers-menu") {
      // From the main menu: the settings window asking for it is never shown.
      MainWindow* window = new MainWindow();
      window->setAttribute(Qt::WA_DeleteOnClose);
      window->show();
      // The delay lets the main window come up first, so the list opens over a window that is
      // already on screen.
      QTimer::singleShot(500, window, [window]() { ShellLaunchers::instance().listProgrammers(window); });
      return qApp->exec();
    }
    burnConfigDialog dialog;
    QTimer::singleShot(300, &dialog, [&dialog]() { dialog.listAvrdudeProgrammers(); });
    return dialog.exec();
  }

  if (name == "syncoptions") {
    MainWindow* window = new MainWindow();
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    QTimer::singleShot(500, window, [window]() { window->sdsync(); });
    return qApp->exec();
  }
  if (name == "progress")
    return runProgress(bench);
  if (name == "sdsync")
    return runSync(bench);
  if (name == "download")
    return runDownload();
  if (name.startsWith("burnconfig-")) {
    // "burnconfig-" is 11 characters long, so "burnconfig-x9d" leaves "x9d" and picks
    // "kelvra-x9d".
    useFirmware("kelvra-" + name.mid(11));
    burnConfigDialog dialog;
    return dialog.exec();
  }
  if (name == "fuses") {
    useFirmware("kelvra-9x");
    FusesDialog dialog(nullptr);
    return dialog.exec();
  }
  if (name == "flashfirmware") {
    useFirmware("kelvra-9x");
    const QString firmware = bench.path("kelvra-9x-2.2.4.bin");
    writeBytes(firmware, firmwareImage("kelvra-9x", "216-0"));
    g.profile[g.id()].fwName(firmware);
    g.profile[g.id()].splashFile(":/images/library/00051.png");
    FlashFirmwareDialog dialog;
    return dialog.exec();
  }
  if (name == "flasheeprom") {
    useFirmware("kelvra-9x");
    const QString file = bench.path("models.bin");
    writeRadioFile(file);
    g.profile[g.id()].stickPotCalib(QString(84, '0'));
    g.profile[g.id()].trainerCalib(QString(16, '0'));
    FlashEEpromDialog dialog(nullptr, QString());
    g.eepromDir(bench.temp.path());
    // Queued, so the slot runs only once exec() below turns the event loop; by then the file
    // handler on the next line is in place to answer its file request.
    QMetaObject::invokeMethod(&dialog, "on_eepromLoad_clicked", Qt::QueuedConnection);
    ShellPrompts::setFileHandler([file](QWidget*, const ShellPrompts::FileRequest&) { return file; });
    return dialog.exec();
  }
  if (name == "splash") {
    useFirmware("kelvra-x9d");
    const QString firmware = bench.path("kelvra-x9d-2.2.4.bin");
    QByteArray image(64, '\x11');
    // The length is given because the zero byte would otherwise end the text early. D4 and 40 are
    // the picture's size, 212 x 64.
    image += firmwareLabel("VERS", "kelvra-x9d-2.2.4") + QByteArray("SPS\0\xD4\x40", 6);
    // 212 x 64 pixels at two pixels a byte make 6784 bytes.
    QByteArray grey(6784, '\0');
    // Grey steps that start again every 212 bytes. Byte 100 gives 100 / 14 = 7, stored as 77, the
    // same grey in both halves; bytes 210 and 211 reach 15, stored as FF.
    for (int i = 0; i < grey.size(); ++i)
      grey[i] = char(((i % 212) / 14) * 0x11);
    image += grey + QByteArray("SPE\0", 4);
    writeBytes(firmware, image);
    g.embedSplashes(1);
    CustomizeSplashDialog dialog;
    // Each file request takes the next name, so the left side gets the firmware and the right side
    // the picture as long as the clicks keep this order.
    QStringList files{firmware, ":/images/library/00003.png"};
    ShellPrompts::setFileHandler([&files](QWidget*, const ShellPrompts::FileRequest&) { return files.takeFirst(); });
    dialog.findChild<QPushButton*>("leftLoadFwButton")->click();
    dialog.findChild<QPushButton*>("rightLoadPictButton")->click();
    return dialog.exec();
  }
  if (name == "library") {
    useFirmware("kelvra-x9d");
    g.embedSplashes(1);
    // Declared before the dialog, which holds its address, so that it is destroyed after it.
    QString result;
    SplashLibraryDialog dialog(nullptr, &result);
    return dialog.exec();
  }
  if (name == "radionotfound") {
    RadioNotFoundDialog dialog(nullptr);
    return dialog.exec();
  }
  fprintf(stderr, "unknown window %s\n", argv[1]);
  return 2;
}
