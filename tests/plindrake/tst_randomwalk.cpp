// A seeded random walk of the program on a desktop with a window manager (desktoprun.sh): the
// program set up as it starts, radio files of several boards open, and a pilot's random steps for
// a fixed time. It fails on a crash or sanitizer report, an event loop that stops answering, a
// file written outside the scratch folder, and a window left unusable.
// Arguments: --seed N --seconds S (or PLINDRAKE_WALK_SEED, PLINDRAKE_WALK_SECONDS);
// PLINDRAKE_WALK_ECHO=1 prints every step as it is taken.

#include "desktoptestsupport.h"
#include "pilotwalker.h"
#include "walklog.h"
#include "writeguard.h"

#include "appdata.h"
#include "customdebug.h"
#include "firmware.h"
#include "kelvrafirmware.h"
#include "mainwindow.h"
#include "plindrakeicon.h"
#include "radiodata.h"
#include "shellprompts.h"
#include "simulatorloader.h"
#include "startsimulation.h"
#include "storage.h"
#include "windowlaunchers.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QNetworkProxy>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {
  unsigned walkSeed = 1;
  int walkSeconds = 40;

  // The radio files the walk starts from, of several boards and formats.
  struct RadioFile
  {
    const char * firmware;
    const char * name;
  };
  const RadioFile radioFiles[] = {
    {"kelvra-x9d+", "x9dplus.bin"}, {"kelvra-x9e", "x9e.kvr"},       {"kelvra-x7", "x7.kvr"},
    {"kelvra-x10", "x10.kvr"},      {"kelvra-9xrpro", "9xrpro.bin"}, {"kelvra-x12s", "x12s.kvr"},
    {"kelvra-9x", "9x.hex"},
  };
}

class TestRandomWalk : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void guardSeesWritesOutside();
    void walk();

  private:
    bool makeRadioFiles();
    void ensureMainWindow(PilotWalker & walker);
    void checkWindowsUsable();
    void closeEverything();

    QString scratchRoot;
    QDir documents;
    QStringList files;
    QList<QPointer<MainWindow>> mainWindows;
};

void TestRandomWalk::initTestCase()
{
  if (QGuiApplication::platformName() != "xcb")
    QSKIP("needs an X display with a window manager (desktoprun.sh)");
  scratchRoot = qEnvironmentVariable("PLINDRAKE_TEST_TMP");
  QVERIFY2(!scratchRoot.isEmpty() && QDir::home().absolutePath().startsWith(scratchRoot) &&
             qEnvironmentVariable("XDG_CONFIG_HOME").startsWith(scratchRoot),
           "run by runtest.sh, with the home and settings folders inside its private folder");
  QVERIFY(QDir(scratchRoot).mkpath("walk"));
  documents = QDir(QDir(scratchRoot).absoluteFilePath("walk"));
  QVERIFY(QDir::tempPath().startsWith(scratchRoot));
  QVERIFY(QDir::setCurrent(documents.absolutePath()));

  // As the program sets itself up at its start, with the stand-in simulators.
  initPlindrakeResources();
  CustomDebug::setFilterRules();
  // The walk's output is its steps and the program's warnings.
  QLoggingCategory::setFilterRules("*.debug=false");
  g.init();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  g.showSplash(false);
  ShellPrompts::installEepromMessageHook();
  registerStorageFactories();
  registerKelvraFirmwares();
  initSimulationResources();
  QVERIFY(SimulatorLoader::registerSimulators(QDir(STANDIN_DIR)) > 0);
  installWindowLaunchers();
  // No network and no browser: requests fail at once, links are only noted.
  QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", 9));
  QVERIFY(makeRadioFiles());
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-x9d+"));
  g.profile[g.id()].fwType("kelvra-x9d+");
}

bool TestRandomWalk::makeRadioFiles()
{
  for (const RadioFile & file : radioFiles) {
    Firmware * firmware = Firmware::getFirmwareForId(file.firmware);
    if (!firmware)
      return false;
    Firmware::setCurrentVariant(firmware);
    RadioData radio;
    const bool categories = firmware->getCapability(CAP_MODEL_CATEGORIES);
    if (categories) {
      radio.categories.append(CategoryData("Gliders"));
      radio.categories.append(CategoryData("Helis"));
    }
    if (radio.models.size() < 4)
      radio.models.resize(4);
    for (int i = 0; i < 4; ++i) {
      radio.models[i].setDefaultValues(i, radio.generalSettings);
      std::snprintf(radio.models[i].name, sizeof(radio.models[i].name), "WALK%d", i + 1);
      if (categories)
        radio.models[i].category = i % 2;
      radio.models[i].mixLines[0].destCh = 1;
      radio.models[i].mixLines[0].srcRaw = RawSource(SRC_ANALOG, i % 4);
      radio.models[i].mixLines[0].weight = 100 - 10 * i;
    }
    radio.fixModelFilenames();
    const QString path = documents.absoluteFilePath(file.name);
    Storage storage(path);
    if (!storage.write(radio)) {
      qWarning() << path << storage.error();
      return false;
    }
    files << path;
  }
  return true;
}

void TestRandomWalk::ensureMainWindow(PilotWalker & walker)
{
  for (QPointer<MainWindow> & window : mainWindows) {
    if (window && !window->isVisible())
      window->deleteLater();
  }
  MainWindow * window = new MainWindow();
  mainWindows << window;
  window->show();
  const int count = 1 + int(walker.steps() % 3);
  for (int i = 0; i < count; i++)
    window->openFile(files.at(int((walker.steps() + unsigned(i) * 3 + walkSeed) % unsigned(files.size()))));
}

// Every window back from minimised, on the screen and exposed: none is lost to the pilot.
void TestRandomWalk::checkWindowsUsable()
{
  QVERIFY2(!QApplication::activeModalWidget(), "a modal dialog is left open");
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  for (QWidget * top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || !top->windowHandle() || top->windowType() == Qt::Popup ||
        top->windowType() == Qt::ToolTip || top->windowType() == Qt::Desktop)
      continue;
    QPointer<QWidget> window = top;
    window->showNormal();
    window->raise();
    const QString name = QString("%1 \"%2\"").arg(window->metaObject()->className(), window->windowTitle());
    QVERIFY2(QTest::qWaitFor([&]() { return !window || !window->isVisible() || window->windowHandle()->isExposed(); },
                             10000),
             qPrintable(name + " is not shown again after a restore"));
    if (!window || !window->isVisible())
      continue;
    QVERIFY2(!window->size().isEmpty(), qPrintable(name + " has no size"));
    // Given the window manager's time to map and place it.
    QTest::qWaitFor([&]() { return !window || screen.intersects(onScreen(window)); }, 5000);
    if (!window)
      continue;
    QVERIFY2(screen.intersects(onScreen(window)), qPrintable(name + " lies off the screen at " + rectText(onScreen(window))));
  }
}

// The pilot quits, every change discarded: each window closes.
void TestRandomWalk::closeEverything()
{
  ShellPrompts::setMessageHandler([](QWidget *, const ShellPrompts::Message & message) {
    for (QMessageBox::StandardButton button : {QMessageBox::Discard, QMessageBox::No, QMessageBox::Ok, QMessageBox::Close})
      if (message.buttons & button)
        return button;
    return message.defaultButton;
  });
  ShellPrompts::setFileHandler([](QWidget *, const ShellPrompts::FileRequest &) { return QString(); });
  for (QPointer<MainWindow> & window : mainWindows) {
    if (window && window->isVisible())
      window->close();
  }
  QApplication::closeAllWindows();
  QTRY_VERIFY_WITH_TIMEOUT(
    [&]() {
      for (QWidget * top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowType() != Qt::ToolTip && top->windowType() != Qt::Desktop)
          return false;
      }
      return true;
    }(),
    20000);
  for (QPointer<MainWindow> & window : mainWindows)
    delete window.data();
  mainWindows.clear();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ShellPrompts::setMessageHandler(nullptr);
  ShellPrompts::setFileHandler(nullptr);
}

// The guard is in place in this build: Qt's and the C library's writes outside its folder are
// noted, reads and writes inside are not.
void TestRandomWalk::guardSeesWritesOutside()
{
  QVERIFY(documents.mkpath("inside"));
  WriteGuard::arm(qPrintable(documents.absoluteFilePath("inside")), false);
  QFile inside(documents.absoluteFilePath("inside/kept.txt"));
  QVERIFY(inside.open(QIODevice::WriteOnly));
  inside.close();
  QFile read(files.first());
  QVERIFY(read.open(QIODevice::ReadOnly));
  read.close();
  QVERIFY(QString(WriteGuard::violations()).isEmpty());
  QSaveFile saved(documents.absoluteFilePath("outside.txt"));
  QVERIFY(saved.open(QIODevice::WriteOnly));
  saved.write("x");
  QVERIFY(saved.commit());
  QVERIFY(QFile::remove(documents.absoluteFilePath("outside.txt")));
  WriteGuard::disarm();
  const QString noted = WriteGuard::violations();
  WriteGuard::clear();
  QVERIFY2(noted.contains(documents.absoluteFilePath("outside.txt")), qPrintable(noted));
  QVERIFY(!noted.contains("kept.txt"));
  QVERIFY(QDir(documents.absoluteFilePath("inside")).removeRecursively());
}

void TestRandomWalk::walk()
{
  std::fprintf(stderr, "walk: seed %u for %d s\n", walkSeed, walkSeconds);
  PilotWalker walker(walkSeed, documents, walkSeconds, [&]() { ensureMainWindow(walker); });
  ShellPrompts::setFileHandler(
    [&walker](QWidget *, const ShellPrompts::FileRequest & request) { return walker.answerFile(request); });
  for (const char * scheme : {"http", "https", "file", "mailto"})
    QDesktopServices::setUrlHandler(scheme, &walker, "openUrl");

  QTimer heartbeat;
  QObject::connect(&heartbeat, &QTimer::timeout, []() { WalkLog::beat(); });
  heartbeat.start(200);
  WalkLog::start(walkSeed, 10);
  WriteGuard::arm(qPrintable(scratchRoot));

  // The first step starts the program: its questions at a file's open are walked too.
  QEventLoop loop;
  QObject::connect(&walker, &PilotWalker::finished, &loop, &QEventLoop::quit);
  walker.start();
  loop.exec();

  std::fprintf(stderr, "walk: %ld steps; windows seen: %s\n", walker.steps(), qPrintable(walker.windowKinds().join(", ")));
  const bool walked = !walker.failed();
  if (walked)
    checkWindowsUsable();
  if (QTest::currentTestFailed())
    WalkLog::print("a window is left unusable");
  closeEverything();
  if (QTest::currentTestFailed())
    WalkLog::print("a window does not close");
  WriteGuard::disarm();
  heartbeat.stop();
  WalkLog::stop();
  for (const char * scheme : {"http", "https", "file", "mailto"})
    QDesktopServices::unsetUrlHandler(scheme);
  QVERIFY2(walked, qPrintable(walker.failureText()));
  const QString outside = QString::fromLocal8Bit(WriteGuard::violations());
  if (!outside.isEmpty())
    WalkLog::print("files written outside the scratch folder");
  QVERIFY2(outside.isEmpty(), qPrintable("written outside the scratch folder:\n" + outside));
}

int main(int argc, char * argv[])
{
  QStringList rest;
  walkSeed = unsigned(qEnvironmentVariableIntValue("PLINDRAKE_WALK_SEED"));
  if (qEnvironmentVariableIsSet("PLINDRAKE_WALK_SECONDS"))
    walkSeconds = qEnvironmentVariableIntValue("PLINDRAKE_WALK_SECONDS");
  std::vector<char *> args;
  for (int i = 0; i < argc; i++) {
    const QByteArray arg(argv[i]);
    if ((arg == "--seed" || arg == "--seconds") && i + 1 < argc) {
      const int value = std::atoi(argv[++i]);
      if (arg == "--seed")
        walkSeed = unsigned(value);
      else
        walkSeconds = value;
      continue;
    }
    args.push_back(argv[i]);
  }
  if (walkSeed == 0)
    walkSeed = 1;
  WalkLog::setEcho(qEnvironmentVariableIntValue("PLINDRAKE_WALK_ECHO") != 0);
  // Temporary files go to the scratch folder too.
  const QByteArray root = qgetenv("PLINDRAKE_TEST_TMP");
  if (!root.isEmpty()) {
    QDir(QString::fromLocal8Bit(root)).mkpath("tmp");
    qputenv("TMPDIR", root + "/tmp");
  }
  QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // The walk's own time, and its winding down, are the test function's.
  qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(qint64(walkSeconds) * 1000 + 600000));
  int count = int(args.size());
  QApplication app(count, args.data());
  QApplication::setApplicationName("Kelvra Plindrake");
  QApplication::setOrganizationName("Kelvra");
  QApplication::setOrganizationDomain("plindrake.invalid");
  QApplication::setAttribute(Qt::AA_DontShowIconsInMenus, false);
  app.setQuitOnLastWindowClosed(false);
  TestRandomWalk test;
  return QTest::qExec(&test, count, args.data());
}

#include "tst_randomwalk.moc"
