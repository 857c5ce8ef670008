#include "radiodata.h"
#include "shelllaunchers.h"
#include "simulatormainwindow.h"
#include "simulatorrig.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {
  QList<SimulatorMainWindow *> windows()
  {
    QList<SimulatorMainWindow *> list;
    // Hidden top-level widgets are listed too, so a window that was created but not shown still
    // counts as left over.
    for (QWidget * widget : QApplication::topLevelWidgets())
      if (SimulatorMainWindow * window = qobject_cast<SimulatorMainWindow *>(widget))
        list << window;
    return list;
  }

  void flushDeletes()
  {
    // processEvents() alone does not carry out deleteLater(), so the deferred deletes are sent
    // explicitly first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

class TestStartSimulation : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      useStandin("kelvra-x9d+");
      installSimulationLaunchers();
    }

    void installedAsTheShellsLauncher()
    {
      QVERIFY(bool(ShellLaunchers::instance().simulate));
    }

    void noPluginForTheFirmware()
    {
      SimulatorLoader::unregisterSimulators();
      BoxRecorder boxes;
      RadioData radioData;
      startSimulation(nullptr, radioData, -1);
      // Registered again before the first check, because a failing QCOMPARE returns at once and
      // would leave the later slots without simulators.
      SimulatorLoader::registerSimulators(QDir(STANDIN_DIR));
      QCOMPARE(boxes.boxes.size(), 1);
      QCOMPARE(boxes.boxes.first().kind, ShellPrompts::KIND_WARNING);
      QCOMPARE(boxes.boxes.first().title, QString("Warning"));
      QCOMPARE(boxes.texts(), QStringList("Simulator for this firmware is not yet available"));
      QVERIFY(windows().isEmpty());
    }

    void instanceThatCannotBeCreated()
    {
      FaultGuard fault("nocreate");
      BoxRecorder boxes;
      RadioData radioData;
      startSimulation(nullptr, radioData, -1);
      QCOMPARE(boxes.boxes.size(), 1);
      QCOMPARE(boxes.boxes.first().kind, ShellPrompts::KIND_CRITICAL);
      QCOMPARE(boxes.boxes.first().title, QString("Simulator Error"));
      QCOMPARE(boxes.texts(),
               QStringList("ERROR: Failed to create simulator interface, possibly missing or bad library."));
      // A window waiting for its deferred delete would still be listed by windows().
      flushDeletes();
      QVERIFY(windows().isEmpty());
    }

    void dataThatCannotBeHandedOver()
    {
      useStandin("kelvra-x10");
      const QByteArray tmp = qgetenv("TMPDIR");
      // A file where the temporary folder should be: no folder can be made in it.
      const QString notAFolder = QString::fromLocal8Bit(qgetenv("PLINDRAKE_TEST_TMP")) + "/not-a-folder";
      QFile file(notAFolder);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.close();
      qputenv("TMPDIR", notAFolder.toLocal8Bit());
      BoxRecorder boxes;
      RadioData radioData;
      startSimulation(nullptr, radioData, 0);
      qputenv("TMPDIR", tmp);
      useStandin("kelvra-x9d+");
      QCOMPARE(boxes.boxes.size(), 1);
      QCOMPARE(boxes.boxes.first().title, QString("Data Load Error"));
      QCOMPARE(boxes.texts(), QStringList("Error occurred while starting simulator."));
      flushDeletes();
      QVERIFY(windows().isEmpty());
    }

    void modelRunSkipsTheChecksAndLeavesTheDocumentAlone_data()
    {
      QTest::addColumn<int>("model");
      QTest::addColumn<QString>("start");
      // Model -1 runs the whole radio and expects the checks on (tests=1); an index runs that
      // model with the checks off (tests=0).
      QTest::newRow("radio") << -1 << "START - tests=1";
      QTest::newRow("model 3") << 3 << "START - tests=0";
    }

    void modelRunSkipsTheChecksAndLeavesTheDocumentAlone()
    {
      QFETCH(int, model);
      QFETCH(QString, start);
      QTemporaryDir logs;
      g.fwTraceLog(true);
      g.appLogsDir(logs.path());
      RadioData radioData;
      radioData.models[3].used = true;
      // The current model differs from model 3, so a run that switched the caller's data to model
      // 3 would show in the final comparison.
      radioData.setCurrentModel(1);
      const auto current = radioData.generalSettings.currentModelIndex;
      QWidget parent;
      startSimulation(&parent, radioData, model);
      g.fwTraceLog(false);
      QList<SimulatorMainWindow *> open = parent.findChildren<SimulatorMainWindow *>();
      QCOMPARE(open.size(), 1);
      SimulatorMainWindow * window = open.first();
      QVERIFY(window->isVisible());
      QCOMPARE(window->windowModality(), Qt::ApplicationModal);
      QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
      // Read before close(), since WA_DeleteOnClose destroys the window and its name with it.
      const QString logName = window->traceLogName();
      // Keeps the event loop running so that the simulation can start and write its START line.
      QTest::qWait(300);
      window->close();
      flushDeletes();
      QVERIFY(parent.findChildren<SimulatorMainWindow *>().isEmpty());
      QCOMPARE(radioData.generalSettings.currentModelIndex, current);
      QFile log(logName);
      QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
      QVERIFY(QString(log.readAll()).contains(start));
    }
};

QTEST_MAIN(TestStartSimulation)
#include "tst_startsimulation.moc"
