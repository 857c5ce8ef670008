/*
 * Tests the application's message handler from end to end: ordinary qDebug() to qCritical() calls
 * go in, and the lines reaching an attached QBuffer, the messageOutput signal and the previously
 * installed handler are compared. The handler is a single shared instance, so init() attaches an
 * emptied buffer and cleanup() puts the level and path settings back around each test. Fatal
 * messages and logging after the application's end can't be tried inside the running test process,
 * so two tests start this same executable again and main() picks the child's role from the first
 * argument. Stopwatch output and log file names are checked as well.
 */
#include "appdebugmessagehandler.h"
#include "customdebug.h"
#include "debuglogfile.h"
#include "stopwatch.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QProcess>
#include <QtTest>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {
  // Counts the messages passed on to quietHandler(). Atomic because concurrentLogging() logs from
  // eight threads at once.
  std::atomic<int> quietCount {0};
  void quietHandler(QtMsgType, const QMessageLogContext &, const QString &)
  {
    ++quietCount;
  }

  // Splits the buffer into lines and drops the empty piece after the final newline: "a\nb\n"
  // splits into "a", "b" and "", and gives two lines. An empty buffer gives an empty list. Blank
  // lines further up are kept, so a stray newline still shows in the counts.
  QStringList lines(const QBuffer & buffer)
  {
    QStringList result = QString::fromLocal8Bit(buffer.data()).split(QLatin1Char('\n'));
    if (!result.isEmpty() && result.last().isEmpty())
      result.removeLast();
    return result;
  }
}

class TestAppDebugMessageHandler : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lineFormat_data();
    void lineFormat();
    void categories();
    void outputLevelStopsEverything();
    void deviceLevelProperty();
    void deviceListRules();
    void unwritableDeviceIsSkipped();
    void fileDeviceIsFlushed();
    void sourcePathFilter();
    void concurrentLogging();
    void fatalAddsBacktrace();
    void noHandlerAfterApplication();
    void stopwatchReports();
    void logFileNames_data();
    void logFileNames();

  private:
    AppDebugMessageHandler * handler = nullptr;
    QtMessageHandler testHandler = nullptr;
    QBuffer buffer;
};

// The handler is a child of the application object, which therefore deletes it;
// noHandlerAfterApplication() relies on that.
void TestAppDebugMessageHandler::initTestCase()
{
  handler = AppDebugMessageHandler::instance();
  QVERIFY(handler);
  QCOMPARE(AppDebugMessageHandler::instance(), handler);
  QCOMPARE(handler->parent(), QCoreApplication::instance());
  // quietHandler() has to be in place before the app handler is installed, since the app handler
  // forwards to the one it replaces. The tests read quietCount to see that forwarding.
  testHandler = qInstallMessageHandler(quietHandler);
  handler->installAppMessageHandler();
  CustomDebug::setFilterRules();
}

void TestAppDebugMessageHandler::init()
{
  quietCount = 0;
  // QBuffer::setData() does nothing on an open buffer, so without this close() the lines of the
  // previous test would stay.
  buffer.close();
  buffer.setData(QByteArray());
  buffer.open(QIODevice::WriteOnly);
  handler->addOutputDevice(&buffer);
}

// QtTest also calls this after a failed test, so a changed level or path setting can't leak into
// the next one.
void TestAppDebugMessageHandler::cleanup()
{
  handler->removeOutputDevice(&buffer);
  handler->setAppDebugOutputLevel(APP_DBG_DEBUG);
  handler->setShowSourcePath(false);
}

// Levels follow severity, not the numbers of QtMsgType: QtInfoMsg is 4 in Qt's enum but has level
// 1, between debug and warning.
void TestAppDebugMessageHandler::lineFormat_data()
{
  QTest::addColumn<int>("type");
  QTest::addColumn<QString>("mark");
  QTest::addColumn<int>("level");
  QTest::newRow("debug") << int(QtDebugMsg) << "D" << 0;
  QTest::newRow("info") << int(QtInfoMsg) << "I" << 1;
  QTest::newRow("warning") << int(QtWarningMsg) << "W" << 2;
  QTest::newRow("critical") << int(QtCriticalMsg) << "E" << 3;
}

void TestAppDebugMessageHandler::lineFormat()
{
  QFETCH(int, type);
  QFETCH(QString, mark);
  QFETCH(int, level);

  QSignalSpy spy(handler, &AppDebugMessageHandler::messageOutput);
  int line = 0;
  // Setting line and logging must share one source line, because __LINE__ has to equal the line
  // number that the logging macro records. Splitting a case over two lines breaks the comparison.
  switch (QtMsgType(type)) {
    case QtDebugMsg: line = __LINE__; qDebug("plain text %d", 1); break;
    case QtInfoMsg: line = __LINE__; qInfo("plain text %d", 1); break;
    case QtWarningMsg: line = __LINE__; qWarning("plain text %d", 1); break;
    default: line = __LINE__; qCritical("plain text %d", 1); break;
  }
  const QString expected = QStringLiteral("[%1] TestAppDebugMessageHandler::lineFormat():%2 - plain text 1")
                             .arg(mark).arg(line);
  // One message must give exactly one line, one signal with the same level and text, and one
  // forwarded call.
  QCOMPARE(lines(buffer), QStringList {expected});
  QCOMPARE(spy.count(), 1);
  QCOMPARE(spy.at(0).at(0).value<quint8>(), quint8(level));
  QCOMPARE(spy.at(0).at(1).toString(), expected);
  QCOMPARE(AppDebugMessageHandler::levelOf(QtMsgType(type)), quint8(level));
  QCOMPARE(quietCount.load(), 1);
}

// Depends on the filter rules set in initTestCase(): they silence even warnings of eepromImport,
// while simulatorInterfaceLoader stays on down to debug. A named category appears in brackets
// before the text; the default category in lineFormat() adds nothing.
void TestAppDebugMessageHandler::categories()
{
  qCWarning(eepromImport) << "hidden";
  QVERIFY(buffer.data().isEmpty());
  QVERIFY(!eepromImport().isDebugEnabled());
  QVERIFY(simulatorInterfaceLoader().isDebugEnabled());

  // Kept on one line for the same reason as in lineFormat(): the recorded line number must match.
  const int line = __LINE__; qCWarning(simulatorInterfaceLoader, "loaded %s", "lib");
  QCOMPARE(lines(buffer),
           QStringList {QStringLiteral("[W] TestAppDebugMessageHandler::categories():%1 - "
                                       "[simulator.interface.loader] loaded lib").arg(line)});
  QCOMPARE(QString::fromLatin1(eepromImport().categoryName()), QStringLiteral("eeprom.import"));
}

// The output level is checked before anything else happens, so a message below it reaches neither
// the devices, nor the signal, nor the previous handler. A message at the level itself still
// passes.
void TestAppDebugMessageHandler::outputLevelStopsEverything()
{
  QSignalSpy spy(handler, &AppDebugMessageHandler::messageOutput);
  handler->setAppDebugOutputLevel(APP_DBG_WARNING);
  qDebug() << "debug";
  qInfo() << "info";
  QVERIFY(buffer.data().isEmpty());
  QCOMPARE(spy.count(), 0);
  QCOMPARE(quietCount.load(), 0);

  qWarning() << "warning";
  QCOMPARE(lines(buffer).size(), 1);
  QCOMPARE(quietCount.load(), 1);
}

// A device can narrow its own output through a dynamic "level" property. Of the four messages,
// infoDevice gets info, warning and critical, while buffer, which has no such property, gets all
// four.
void TestAppDebugMessageHandler::deviceLevelProperty()
{
  QBuffer infoDevice;
  infoDevice.open(QIODevice::WriteOnly);
  infoDevice.setProperty("level", int(APP_DBG_INFO));
  handler->addOutputDevice(&infoDevice);
  qDebug("a");
  qInfo("b");
  qWarning("c");
  qCritical("d");
  handler->removeOutputDevice(&infoDevice);

  const QStringList filtered = lines(infoDevice);
  QCOMPARE(filtered.size(), 3);
  QVERIFY(filtered.at(0).startsWith(QStringLiteral("[I] ")));
  QVERIFY(filtered.at(2).startsWith(QStringLiteral("[E] ")));
  QCOMPARE(lines(buffer).size(), 4);
}

// init() has already added buffer, so this second add must not double the output. Null pointers
// and devices that were never added are ignored, and one removal is enough to stop the output.
void TestAppDebugMessageHandler::deviceListRules()
{
  handler->addOutputDevice(&buffer);
  handler->addOutputDevice(nullptr);
  QBuffer stranger;
  handler->removeOutputDevice(&stranger);
  handler->removeOutputDevice(nullptr);
  qWarning("once");
  QCOMPARE(lines(buffer).size(), 1);

  handler->removeOutputDevice(&buffer);
  qWarning("gone");
  QCOMPARE(lines(buffer).size(), 1);
}

// Being writable is tested for each message, not when the device is added: the same device is
// skipped while read-only and receives the next message after it is reopened, without being added
// again.
void TestAppDebugMessageHandler::unwritableDeviceIsSkipped()
{
  QBuffer device;
  device.open(QIODevice::ReadOnly);
  handler->addOutputDevice(&device);
  qWarning("skipped");
  QVERIFY(device.data().isEmpty());
  device.close();
  device.open(QIODevice::WriteOnly);
  qWarning("written");
  handler->removeOutputDevice(&device);
  QCOMPARE(lines(device).size(), 1);
  QVERIFY(lines(device).at(0).endsWith(QStringLiteral(" - written")));
}

// The reader sees only what has left the first handle's write buffer, so the line must be flushed
// as soon as it is logged, not when the file closes.
void TestAppDebugMessageHandler::fileDeviceIsFlushed()
{
  QTemporaryDir dir;
  QFile file(dir.filePath(QStringLiteral("log.txt")));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
  handler->addOutputDevice(&file);
  qInfo("to the file");
  // Read through a second handle while the first is still open.
  QFile reader(file.fileName());
  QVERIFY(reader.open(QIODevice::ReadOnly));
  QVERIFY(reader.readAll().endsWith(" - to the file\n"));
  handler->removeOutputDevice(&file);
}

// Calls messageHandler() directly with made-up contexts, as the real path of this file depends on
// the build machine. A path is cut after its "src/" folder, one without such a folder stays whole,
// and the return type is dropped from the function: "void f()" becomes "f()".
void TestAppDebugMessageHandler::sourcePathFilter()
{
  handler->setShowSourcePath(true);
  const QMessageLogContext inSrc("/home/dev/plindrake/src/firmwares/modeldata.cpp", 12, "void f()", "default");
  handler->messageHandler(QtWarningMsg, inSrc, QStringLiteral("x"));
  const QMessageLogContext outside("/opt/build/other.cpp", 3, "void g()", "default");
  handler->messageHandler(QtWarningMsg, outside, QStringLiteral("y"));
  QCOMPARE(lines(buffer), (QStringList {QStringLiteral("[W] firmwares/modeldata.cpp::f():12 - x"),
                                        QStringLiteral("[W] /opt/build/other.cpp::g():3 - y")}));
}

// Eight threads log 200 messages each, so exactly 1600 whole lines must arrive. A lost line
// changes the count, and two lines mixed together fail the anchored pattern.
void TestAppDebugMessageHandler::concurrentLogging()
{
  const int threads = 8;
  const int perThread = 200;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; t++) {
    workers.emplace_back([t] {
      for (int i = 0; i < perThread; i++)
        qInfo("thread %d line %d with a longer text to widen the window", t, i);
    });
  }
  // Changes the device list while the workers log. Each extra buffer is destroyed at the end of
  // its pass, so no write to it may still be running once removeOutputDevice() has returned.
  for (int i = 0; i < 50; i++) {
    QBuffer extra;
    extra.open(QIODevice::WriteOnly);
    handler->addOutputDevice(&extra);
    handler->removeOutputDevice(&extra);
  }
  // The buffer may be read only after all workers have ended, since QBuffer has no locking of its
  // own.
  for (std::thread & worker : workers)
    worker.join();

  const QStringList written = lines(buffer);
  QCOMPARE(written.size(), threads * perThread);
  const QRegularExpression shape(QStringLiteral("^\\[I\\] \\S+:\\d+ - thread \\d line \\d+ with a longer text to "
                                                "widen the window$"));
  for (const QString & line : written)
    QVERIFY2(shape.match(line).hasMatch(), qPrintable(line));
  QCOMPARE(quietCount.load(), threads * perThread);
}

// qFatal() ends the process, so a child does the logging and its standard error is searched.
// Either a crash or a nonzero exit code is accepted, as the way a process aborts differs between
// platforms.
void TestAppDebugMessageHandler::fatalAddsBacktrace()
{
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--fatal-child")});
  QVERIFY(child.waitForFinished(30000));
  QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
  const QStringList err = QString::fromLocal8Bit(child.readAllStandardError()).split(QLatin1Char('\n'));
  const int first = err.indexOf(QRegularExpression(QStringLiteral("^\\[X\\] .*:\\d+ - boom$")));
  QVERIFY2(first >= 0, qPrintable(err.join(QLatin1Char('\n'))));
  QCOMPARE(err.value(first + 1), QStringLiteral("BACKTRACE:"));
  int frames = 0;
  // Frames are counted up to an empty line, a line starting with "=" or the end of the output.
  // Zero frames also pass, because not every platform can supply a backtrace; only the upper limit
  // of 12 is fixed.
  for (int i = first + 2; i < err.size() && !err.at(i).isEmpty() && !err.at(i).startsWith(QLatin1Char('=')); i++)
    frames++;
  QVERIFY(frames <= 12);
}

// The child exits with 0 only if instance() is null once its application is gone, and with 2
// otherwise. A crash while logging after that point shows up as an abnormal exit status.
void TestAppDebugMessageHandler::noHandlerAfterApplication()
{
  QProcess child;
  child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--after-app-child")});
  QVERIFY(child.waitForFinished(30000));
  QCOMPARE(child.exitStatus(), QProcess::NormalExit);
  QCOMPARE(child.exitCode(), 0);
  QVERIFY(child.readAllStandardError().contains("[W] main():"));
}

// Each report gives the lap time and, in brackets, the running total: laps of 5 and 6 ms read "5
// ms [5 ms]" and "6 ms [11 ms]".
void TestAppDebugMessageHandler::stopwatchReports()
{
  Stopwatch watch(QStringLiteral("panel"));
  QTest::qSleep(5);
  watch.report(QStringLiteral("first"));
  QTest::qSleep(5);
  watch.report(QStringLiteral("second"));

  const QRegularExpression shape(QStringLiteral("- \"panel\" \"(first|second)\" \"(\\d+) ms \\[(\\d+) ms\\]\"$"));
  const QStringList written = lines(buffer);
  QCOMPARE(written.size(), 2);
  qint64 sum = 0;
  for (const QString & line : written) {
    const QRegularExpressionMatch match = shape.match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    const qint64 lap = match.captured(2).toLongLong();
    QVERIFY(lap >= 5);
    sum += lap;
    QCOMPARE(match.captured(3).toLongLong(), sum);
  }
  // total() stands still between reports: it equals the sum of the reported laps, not the time
  // elapsed up to this call.
  QCOMPARE(watch.total(), sum);
  watch.restart();
  QCOMPARE(watch.total(), qint64(0));
}

void TestAppDebugMessageHandler::logFileNames_data()
{
  QTest::addColumn<QString>("prefix");
  QTest::newRow("application") << PLINDRAKE_DEBUG_LOG_PREFIX;
  QTest::newRow("simulator") << SIMULATOR_DEBUG_LOG_PREFIX;
  QTest::newRow("firmware") << FIRMWARE_DEBUG_LOG_PREFIX;
}

// The name is the prefix followed by a two-digit year and zero-padded fields, which makes names
// with the same prefix sort by time within a century.
void TestAppDebugMessageHandler::logFileNames()
{
  QFETCH(QString, prefix);
  // Tests run in UTC, so local time equals the given time.
  const QDateTime start(QDate(2026, 3, 7), QTime(9, 5, 4), Qt::UTC);
  QCOMPARE(debugLogFilePath(QStringLiteral("/logs"), prefix, start),
           QStringLiteral("/logs/") + prefix + QStringLiteral("26-03-07_09-05-04.log"));
}

int main(int argc, char ** argv)
{
  // The child modes are handled before QTest::qExec(), which would reject these arguments as
  // unknown options.
  if (argc > 1 && std::strcmp(argv[1], "--fatal-child") == 0) {
    QCoreApplication app(argc, argv);
    AppDebugMessageHandler::instance()->installAppMessageHandler();
    qFatal("boom");
    return 0;
  }
  if (argc > 1 && std::strcmp(argv[1], "--after-app-child") == 0) {
    {
      QCoreApplication app(argc, argv);
      AppDebugMessageHandler::instance()->installAppMessageHandler();
      qWarning("while running");
    }
    // The handler died with its parent: messages are dropped, never sent to a dead object.
    qWarning("after the application");
    return AppDebugMessageHandler::instance() == nullptr ? 0 : 2;
  }
  QCoreApplication app(argc, argv);
  TestAppDebugMessageHandler test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_appdebugmessagehandler.moc"
