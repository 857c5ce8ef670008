#include "simulationtestsupport.h"
#include "simulatorrig.h"
#include "simulatorinterface.h"

#include <QLibrary>
#include <QTemporaryDir>
#include <QtTest>

namespace {
  QStringList g_log;

  void captureLog(QtMsgType, const QMessageLogContext & context, const QString & message)
  {
    // Puts the category in front, which lets a test tell a loader message
    // ("simulator.interface.loader: ...") from a plain warning ("default: ...").
    g_log << QString("%1: %2").arg(context.category ? context.category : "default", message);
  }

  // Takes over the message handler for the length of a scope and puts the earlier one back. The
  // lines are in the shared g_log, so creating a second capture empties what the first had
  // gathered.
  struct LogCapture
  {
    QtMessageHandler previous;
    LogCapture() : previous(qInstallMessageHandler(captureLog)) { g_log.clear(); }
    ~LogCapture() { qInstallMessageHandler(previous); }
    bool contains(const QString & text) const
    {
      for (const QString & line : g_log)
        if (line.contains(text))
          return true;
      return false;
    }
  };

  QString standin(const QString & id)
  {
    return QString(STANDIN_DIR) + "/" + id + "-simulator.so";
  }

}

class TestSimulatorLoader : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initAppTestRegistries(); }
    void cleanup() { SimulatorLoader::unregisterSimulators(); }

    void registersEveryStandin()
    {
      LogCapture log;
      const int count = SimulatorLoader::registerSimulators(QDir(STANDIN_DIR));
      const QStringList ids = SimulatorLoader::getAvailableSimulators();
      QCOMPARE(count, ids.size());
      QVERIFY(ids.contains("kelvra-x9d+"));
      QVERIFY(ids.contains("kelvra-x12s"));
      QStringList sorted = ids;
      // QString order goes by character code, so "kelvra-x12s" comes before "kelvra-x9d+" because
      // '1' is below '9'.
      std::sort(sorted.begin(), sorted.end());
      QCOMPARE(ids, sorted);
      QVERIFY(log.contains("simulator.interface.loader: Searching for simulators in"));
      QVERIFY(log.contains("and unloaded: true"));
    }

    void emptyFolderRegistersNone()
    {
      QTemporaryDir empty;
      LogCapture log;
      QCOMPARE(SimulatorLoader::registerSimulators(QDir(empty.path())), 0);
      QCOMPARE(SimulatorLoader::registerSimulators(QDir(empty.path() + "/missing")), 0);
      QVERIFY(SimulatorLoader::getAvailableSimulators().isEmpty());
      QVERIFY(log.contains("Found libraries: (\"none\")"));
    }

    void sameIdKeepsTheFirstFileName()
    {
      QTemporaryDir dir;
      // Two copies of one library share an id and differ only in file name. By character code 'Z'
      // comes before 'a', so expecting alpha to win pins an order that ignores case.
      QVERIFY(QFile::copy(standin("kelvra-x7"), dir.path() + "/Zeta-simulator.so"));
      QVERIFY(QFile::copy(standin("kelvra-x7"), dir.path() + "/alpha-simulator.so"));
      LogCapture log;
      QCOMPARE(SimulatorLoader::registerSimulators(QDir(dir.path())), 1);
      QCOMPARE(SimulatorLoader::getAvailableSimulators(), QStringList("kelvra-x7"));
      QVERIFY(log.contains("alpha-simulator.so\" and unloaded:"));
      QVERIFY(!log.contains("Zeta-simulator.so\" and unloaded:"));
    }

    void libraryWithoutFactoryIsSkipped()
    {
      FaultGuard fault("nofactory");
      LogCapture log;
      QCOMPARE(SimulatorLoader::registerSimulators(QDir(STANDIN_DIR)), 0);
      QVERIFY(log.contains("default: Library error"));
    }

    void ownFolderIsSearchedNotTheCurrentOne()
    {
      // A plug-in in the current folder must not be picked up.
      QTemporaryDir dir;
      QVERIFY(QFile::copy(standin("kelvra-x7"), dir.path() + "/kelvra-x7-simulator.so"));
      const QString previous = QDir::currentPath();
      QDir::setCurrent(dir.path());
      SimulatorLoader::registerSimulators();
      // The current folder belongs to the whole process, so it is put back before the check, which
      // leaves the function when it fails.
      QDir::setCurrent(previous);
      QVERIFY(!SimulatorLoader::getAvailableSimulators().contains("kelvra-x7"));
    }

    void findByFirmwareName_data()
    {
      QTest::addColumn<QString>("folder");
      QTest::addColumn<QString>("name");
      QTest::addColumn<QString>("found");
      QTest::newRow("option cut off") << STANDIN_DIR << "kelvra-x9d+-noheli" << "kelvra-x9d+";
      // Options are cut from the right, one dash at a time: first "-lua", then "-noheli", until an
      // id matches.
      QTest::newRow("two options cut off") << STANDIN_DIR << "kelvra-x9d+-noheli-lua" << "kelvra-x9d+";
      QTest::newRow("exact") << STANDIN_DIR << "kelvra-x9d" << "kelvra-x9d";
      QTest::newRow("unknown radio") << STANDIN_DIR << "kelvra-x99" << "";
      QTest::newRow("leading dash") << STANDIN_DIR << "-kelvra-x9d" << "";
      // Cutting at the dash would leave "kelvra", which is registered in this folder as the next
      // row shows, yet it must not match.
      QTest::newRow("dash-free prefix not looked up") << PLAIN_STANDIN_DIR << "kelvra-x9d+" << "";
      QTest::newRow("dash-free id exact") << PLAIN_STANDIN_DIR << "kelvra" << "kelvra";
    }

    void findByFirmwareName()
    {
      QFETCH(QString, folder);
      QFETCH(QString, name);
      QFETCH(QString, found);
      SimulatorLoader::registerSimulators(QDir(folder));
      QCOMPARE(SimulatorLoader::findSimulatorByFirmwareName(name), found);
    }

    void instancesAreCountedAndTheLibraryUnloadedWithTheLast()
    {
      SimulatorLoader::registerSimulators(QDir(STANDIN_DIR));
      QLibrary probe(standin("kelvra-x9d+"));
      SimulatorInterface * first = SimulatorLoader::loadSimulator("kelvra-x9d+-noheli");
      SimulatorInterface * second = SimulatorLoader::loadSimulator("kelvra-x9d+");
      QVERIFY(first && second);
      QVERIFY(first != second);
      // Each instance is deleted before its unload, since its code lives in the library. The first
      // was loaded under a longer name but counts for the same id.
      delete first;
      QVERIFY(SimulatorLoader::unloadSimulator("kelvra-x9d+"));
      delete second;
      QVERIFY(SimulatorLoader::unloadSimulator("kelvra-x9d+"));
      QVERIFY(!SimulatorLoader::unloadSimulator("kelvra-x9d+"));
      QVERIFY(!SimulatorLoader::unloadSimulator("nothing-here"));
      QVERIFY(!probe.isLoaded());
    }

    void loadFailures_data()
    {
      QTest::addColumn<QString>("faults");
      QTest::addColumn<QString>("id");
      QTest::addColumn<QString>("warning");
      QTest::newRow("unknown id") << "" << "other-radio" << "Simulator \"other-radio\" not found.";
      QTest::newRow("null instance") << "nocreate" << "kelvra-x7" << "Library error";
      QTest::newRow("null factory") << "nofactory" << "kelvra-x7" << "Library error";
    }

    void loadFailures()
    {
      QFETCH(QString, faults);
      QFETCH(QString, id);
      QFETCH(QString, warning);
      // Registered before the fault is set, so the id is known and only loadSimulator meets the
      // failure.
      SimulatorLoader::registerSimulators(QDir(STANDIN_DIR));
      FaultGuard fault(faults.toLatin1().constData());
      LogCapture log;
      QCOMPARE(SimulatorLoader::loadSimulator(id), nullptr);
      QVERIFY2(log.contains(warning), qPrintable(g_log.join('\n')));
    }

    void gvarValueUnpacks()
    {
      // The low 16 bits, 0xFFF6, are -10 as a signed number. The next byte, 0x05, is the mode. The
      // top byte, 0x0B, is binary 1011: its lowest two bits give precision 3 and the two above
      // them give unit 2.
      const SimulatorInterface::gVarMode_t gvar(0x0B05FFF6);
      QCOMPARE(int(gvar.value), -10);
      QCOMPARE(int(gvar.mode), 5);
      QCOMPARE(int(gvar.precision), 3);
      QCOMPARE(int(gvar.unit), 2);
    }
};

QTEST_MAIN(TestSimulatorLoader)
#include "tst_simulatorloader.moc"
