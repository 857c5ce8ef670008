#include "shelltestsupport.h"

#include "mainwindow.h"
#include "shelllaunchers.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QtTest>

#include <vector>

// The main window of a command-line print run ("--print" is on the process's command line,
// and only there: the test runner does not see it).
class TestPrintModeStart : public QObject
{
    Q_OBJECT

  private slots:
    void firstStartRunsNoStartupTimer();
};

void TestPrintModeStart::firstStartRunsNoStartupTimer()
{
  initAppTestRegistries();
  QVERIFY(g.isFirstUse());  // the test's store was empty
  useFirmware("kelvra-x9d");
  g.showSplash(false);  // the notices would be due one second after the start
  int settingsOpened = 0;
  ShellLaunchers::instance().appPreferences = [&](QWidget*) -> QDialog* {
    ++settingsOpened;
    return nullptr;
  };

  MainWindow window;
  QVERIFY(window.isPrintMode());
  QCOMPARE(window.commandLineStatus(), 1);
  // Whatever a timer would show from now on is recorded, not written to standard error.
  PromptScript prompts;
  prompts.install();
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 1200)
    QTest::qWait(50);
  prompts.uninstall();
  ShellLaunchers::instance().appPreferences = nullptr;

  QCOMPARE(settingsOpened, 0);
  QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join('\n')));
  // The welcome notice stays due for the next start with a window.
  QCOMPARE(g.warningId() & 1, 1);
}

int main(int argc, char* argv[])
{
  std::vector<char*> arguments(argv, argv + argc);
  char print[] = "--print";
  arguments.push_back(print);
  int appArgc = int(arguments.size());
  QApplication app(appArgc, arguments.data());
  TestPrintModeStart test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_printmodestart.moc"
