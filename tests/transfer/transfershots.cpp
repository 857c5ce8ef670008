// Opens one window of the radio transfer tools with fake tools and a fake radio, for screenshots.
// Usage: transfershots NAME   (progress, burnconfig-9x, burnconfig-sky9x, burnconfig-x9d, fuses,
// flashfirmware, flasheeprom, download, sdsync, splash, library, radionotfound)
#include "flashfixtures.h"

#include "burnconfigdialog.h"
#include "customizesplashdialog.h"
#include "downloaddialog.h"
#include "flasheepromdialog.h"
#include "flashfirmwaredialog.h"
#include "flashprocess.h"
#include "plindrakeicon.h"
#include "fusesdialog.h"
#include "progressdialog.h"
#include "progresswidget.h"
#include "radionotfounddialog.h"
#include "splashlibrarydialog.h"
#include "syncprocess.h"
#include "transferlaunchers.h"

#include <QApplication>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

namespace {

int runProgress(TransferBench& bench)
{
  g.outputDisplayDetails(true);
  bench.avrdude.reset();
  bench.avrdude.set("stderr", "avrdude: AVR device initialized and ready to accept instructions\n\nWriting | " +
                                QByteArray(50, '#') + " | 100% 4.20s\n\navrdude: 65536 bytes of flash written\n" +
                                "Reading | " + QByteArray(30, '#'));
  bench.avrdude.use();
  useFirmware("kelvra-9x");
  ProgressDialog dialog(nullptr, ProgressDialog::tr("Write Firmware to Radio"), PlindrakeIcon("write_flash.png"));
  FlashProcess process(g.avrdudeLocation(), {"-c", "usbasp", "-p", "m64", "-U", "flash:w:/home/pilot/fw.hex:i"},
                       dialog.progress());
  process.run();
  dialog.progress()->setInfo(ProgressDialog::tr("Flashing done"));
  return dialog.exec();
}

int runSync(TransferBench& bench)
{
  const QString local = bench.path("sdcard-copy");
  const QString radio = bench.addVolume("RADIO-SD", "vfat");
  QDir().mkpath(radio + "/MODELS");
  writeBytes(radio + "/MODELS/old.bin", "old");
  for (const char* name : {"SOUNDS/en", "MODELS", "IMAGES"})
    QDir().mkpath(local + "/" + name);
  writeBytes(local + "/SOUNDS/en/hello.wav", "hello");
  writeBytes(local + "/SOUNDS/en/bye.wav", "bye");
  writeBytes(local + "/MODELS/glider.bin", "glider");
  writeBytes(local + "/IMAGES/logo.bmp", "logo");
  ProgressDialog* dialog = new ProgressDialog(nullptr, QObject::tr("Synchronize SD :: Progress"),
                                              PlindrakeIcon("sdsync.png"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  ProgressWidget* progress = dialog->progress();
  SyncProcess job(local, radio, 0, 0, 0, false);
  QObject::connect(&job, &SyncProcess::fileCountChanged, progress, &ProgressWidget::setMaximum);
  QObject::connect(&job, &SyncProcess::progressStep, progress, &ProgressWidget::setValue);
  QObject::connect(&job, &SyncProcess::progressMessage, progress, &ProgressWidget::addMessage);
  QObject::connect(&job, &SyncProcess::statusMessage, progress, &ProgressWidget::setInfo);
  QObject::connect(&job, &SyncProcess::started, dialog, &ProgressDialog::setProcessStarted);
  QObject::connect(&job, &SyncProcess::finished, dialog, &ProgressDialog::setProcessStopped);
  g.outputDisplayDetails(true);
  job.run();
  QTimer::singleShot(2000, dialog, [dialog]() {
    fprintf(stderr, "geometry %d %d %d %d\n", dialog->x(), dialog->y(), dialog->width(), dialog->height());
  });
  return qApp->exec();
}

int runDownload()
{
  static QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server, &QTcpServer::newConnection, []() {
    QTcpSocket* socket = server.nextPendingConnection();
    QObject::connect(socket, &QTcpSocket::readyRead, [socket]() {
      socket->readAll();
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
  TransferBench bench;
  ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message& m) {
    fprintf(stderr, "message: %s: %s\n", qPrintable(m.title), qPrintable(m.text));
    return QMessageBox::Ok;
  });
  g.profile[g.id()].name("My Taranis");

  if (name == "progress")
    return runProgress(bench);
  if (name == "sdsync")
    return runSync(bench);
  if (name == "download")
    return runDownload();
  if (name.startsWith("burnconfig-")) {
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
    QDir().mkpath(bench.path("backups"));
    g.backupDir(bench.path("backups"));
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
    QMetaObject::invokeMethod(&dialog, "on_eepromLoad_clicked", Qt::QueuedConnection);
    ShellPrompts::setFileHandler([file](QWidget*, const ShellPrompts::FileRequest&) { return file; });
    return dialog.exec();
  }
  if (name == "splash") {
    useFirmware("kelvra-x9d");
    const QString firmware = bench.path("kelvra-x9d-2.2.4.bin");
    QByteArray image(64, '\x11');
    image += firmwareLabel("VERS", "kelvra-x9d-2.2.4") + QByteArray("SPS\0\xD4\x40", 6);
    QByteArray grey(6784, '\0');
    for (int i = 0; i < grey.size(); ++i)
      grey[i] = char(((i % 212) / 14) * 0x11);
    image += grey + QByteArray("SPE\0", 4);
    writeBytes(firmware, image);
    g.embedSplashes(1);
    CustomizeSplashDialog dialog;
    QStringList files{firmware, ":/images/library/00003.png"};
    ShellPrompts::setFileHandler([&files](QWidget*, const ShellPrompts::FileRequest&) { return files.takeFirst(); });
    dialog.findChild<QPushButton*>("leftLoadFwButton")->click();
    dialog.findChild<QPushButton*>("rightLoadPictButton")->click();
    return dialog.exec();
  }
  if (name == "library") {
    useFirmware("kelvra-x9d");
    g.embedSplashes(1);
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
