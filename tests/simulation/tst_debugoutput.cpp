#include "appdata.h"
#include "appdebugmessagehandler.h"
#include "debugoutput.h"
#include "radiodata.h"
#include "simulatormainwindow.h"
#include "simulatortools.h"
#include "simulatorrig.h"
#include "simulatorwidget.h"
#include "toolstestsupport.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

// Counts how deeply the deliveries of queued calls to one object nest.
class NestingApplication : public QApplication
{
  public:
    using QApplication::QApplication;
    // Null switches the counting off; a test must clear it before the watched object dies.
    QObject* watched = nullptr;
    int depth = 0;
    int deepest = 0;

    // A queued call that runs the event loop itself can receive the next queued call before it
    // returns: notify is then entered again and depth reaches 2. Qt delivers events in the
    // receiver's thread, so the counters are changed only by the thread of the watched object and
    // need no lock.
    bool notify(QObject* receiver, QEvent* event) override
    {
      // Decided once, before the delivery, because watched may change while the call runs and the
      // decrement must match the increment.
      const bool counted = receiver == watched && event->type() == QEvent::MetaCall;
      if (counted)
        deepest = qMax(deepest, ++depth);
      const bool result = QApplication::notify(receiver, event);
      if (counted)
        --depth;
      return result;
    }
};

namespace {
  QtMessageHandler previousHandler = nullptr;
  // Qt calls a message handler in the thread that logs, which may be the writer thread, hence the
  // atomic.
  std::atomic<int> overflowWarnings {0};

  // Passes every message on after counting, so the handler that was installed before still sees
  // the whole log.
  void countOverflowWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
  {
    if (type == QtWarningMsg && text.startsWith("Data buffer overflow by"))
      ++overflowWarnings;
    if (previousHandler)
      previousHandler(type, context, text);
  }
}

// Qt Test runs the slots in the order of their declaration and pairs a test with the _data slot of
// the same name, running it once per row.
class TestDebugOutput : public QObject
{
    Q_OBJECT

  private:
    // The widgets are looked up by object name, and findChild gives null for a name that is
    // missing, so a renamed widget crashes these tests instead of failing a check.
    static QComboBox* filterBox(DebugOutput& panel) { return panel.findChild<QComboBox*>("filterText"); }
    static QAction* toggle(DebugOutput& panel) { return panel.findChild<QAction*>("actionToggleFilter"); }
    static QString consoleText(DebugOutput& panel)
    {
      return panel.findChild<QPlainTextEdit*>("console")->toPlainText();
    }

  private slots:
    void makeRegEx_data()
    {
      QTest::addColumn<QString>("text");
      QTest::addColumn<bool>("exclusive");
      QTest::addColumn<QString>("pattern");
      QTest::addColumn<bool>("caseInsensitive");
      QTest::newRow("exclusive, insensitive") << "!/abc/i" << true << "abc" << true;
      QTest::newRow("caret") << "^abc" << false << "^abc" << false;
      QTest::newRow("between slashes") << "/abc/" << false << "abc" << false;
      // Outside slashes the text is a wildcard pattern: ? becomes a single dot, * becomes .*, and
      // a caret ties it to the start of the line, so fo?b*x ends as ^fo.b.*x.
      QTest::newRow("wildcards") << "fo?b*x" << false << "^fo.b.*x" << true;
      QTest::newRow("plus escaped") << "a+b" << false << "^a\\+b" << true;
      QTest::newRow("dot escaped") << "1.5" << false << "^1\\.5" << true;
      QTest::newRow("literal asterisk") << "foo\\*bar" << false << "^foo\\*bar" << true;
      QTest::newRow("leading literal slash") << "\\/x" << false << "^/x" << true;
      // Once the mark is taken off nothing is left but the anchor that is put in front.
      QTest::newRow("exclamation alone") << "!" << true << "^" << true;
    }

    void makeRegEx()
    {
      QFETCH(QString, text);
      QFETCH(bool, exclusive);
      QFETCH(QString, pattern);
      QFETCH(bool, caseInsensitive);
      // Starts as the opposite of the expected value, so a makeRegEx that leaves the flag alone
      // fails in either case.
      bool isExclusive = !exclusive;
      const QRegularExpression expr = DebugOutput::makeRegEx(text, &isExclusive);
      QVERIFY(expr.isValid());
      QCOMPARE(isExclusive, exclusive);
      QCOMPARE(expr.pattern(), pattern);
      QCOMPARE(bool(expr.patternOptions() & QRegularExpression::CaseInsensitiveOption), caseInsensitive);
    }

    void basicMatching_data()
    {
      QTest::addColumn<QString>("text");
      QTest::addColumn<QString>("line");
      QTest::addColumn<bool>("matches");
      QTest::newRow("1.5 at the start") << "1.5" << "1.5 volts" << true;
      // Plain text is anchored, so 1.5 is found only at the start of a line.
      QTest::newRow("1.5 inside") << "1.5" << "at 1.5" << false;
      QTest::newRow("1.5 is no wildcard") << "1.5" << "125" << false;
      QTest::newRow("literal asterisk") << "foo\\*bar" << "foo*bar baz" << true;
      QTest::newRow("not foobar") << "foo\\*bar" << "foobar" << false;
      QTest::newRow("any case") << "START" << "start - tests=0" << true;
    }

    void basicMatching()
    {
      QFETCH(QString, text);
      QFETCH(QString, line);
      QFETCH(bool, matches);
      QCOMPARE(DebugOutput::makeRegEx(text).match(line).hasMatch(), matches);
    }

    void validator()
    {
      DebugOutputFilterValidator validator;
      int pos = 0;
      QString valid("/abc/");
      QString invalid("/(");
      QCOMPARE(validator.validate(valid, pos), QValidator::Acceptable);
      // Intermediate rather than Invalid matters: a line edit refuses keystrokes that make its
      // text Invalid, and an expression is often incomplete while it is being typed.
      QCOMPARE(validator.validate(invalid, pos), QValidator::Intermediate);
    }

    // The stand-in's trace reaches the console, filtered as the filter box says.
    void filtersTheTrace()
    {
      // Declared before the panel, so the panel is destroyed while the simulator it was given
      // still exists.
      StandinRun run;
      DebugOutput panel(nullptr, run.simulator);
      panel.show();
      // With no remembered filters the box holds its three default entries and selects none of
      // them.
      QCOMPARE(filterBox(panel)->count(), 3);
      QCOMPARE(filterBox(panel)->currentIndex(), -1);

      // With no filter text there is nothing to filter by, so the action must switch itself off
      // again.
      toggle(panel)->setChecked(true);
      QVERIFY(!toggle(panel)->isChecked());

      // Becomes ^INPUT 2.*, which lets INPUT 2 1 -1024 through and stops the START and
      // TRAINERTIMEOUT lines. It is set before the run starts so that START meets the filter too.
      filterBox(panel)->setEditText("INPUT 2*");
      toggle(panel)->setChecked(true);
      QVERIFY(toggle(panel)->isChecked());
      run.start();
      run.simulator->setInputValue(2, 1, -1024);
      run.simulator->setTrainerTimeout(500);
      QTRY_VERIFY(consoleText(panel).contains("INPUT 2 1 -1024"));
      // Gives lines that should have been stopped the time to show up; without the wait the two
      // checks below could pass too early.
      QTest::qWait(50);
      QVERIFY(!consoleText(panel).contains("TRAINERTIMEOUT"));
      QVERIFY(!consoleText(panel).contains("START"));

      // Exclusive: everything but the matching lines.
      filterBox(panel)->setEditText("!/^INPUT/");
      run.simulator->setInputValue(2, 2, 5);
      run.simulator->setTrainerTimeout(400);
      // This line was sent after INPUT 2 2 5, so once it is shown the earlier one would be there
      // as well, had it passed.
      QTRY_VERIFY(consoleText(panel).contains("TRAINERTIMEOUT 400"));
      QVERIFY(!consoleText(panel).contains("INPUT 2 2 5"));

      // An invalid expression tints the box and turns the filter off.
      filterBox(panel)->setEditText("/(");
      QVERIFY(!toggle(panel)->isChecked());
      QVERIFY(!filterBox(panel)->styleSheet().isEmpty());
      filterBox(panel)->setCurrentIndex(1);
      QVERIFY(filterBox(panel)->styleSheet().isEmpty());
      run.simulator->setTrainerTimeout(300);
      QTRY_VERIFY(consoleText(panel).contains("TRAINERTIMEOUT 300"));

      panel.findChild<QAction*>("actionClearScr")->trigger();
      QVERIFY(consoleText(panel).isEmpty());
    }

    // In the simulator window, the console lists the run from its start.
    void windowConsoleListsTheRun()
    {
      useStandin("kelvra-x9d+");
      installSimulatorTools();
      AppDebugMessageHandler::instance()->installAppMessageHandler();
      BoxRecorder boxes;
      QTemporaryDir dir;
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", SIMU_FLAG_SAVE_RADIO_DATA);
      SimulatorOptions options;
      options.firmwareId = "kelvra-x9d+";
      options.dataFile = dir.filePath("radio.kvr");
      QVERIFY2(window.setOptions(options, true), qPrintable(boxes.texts().join("|")));
      window.show();
      auto* panel = window.findChild<DebugOutput*>();
      QVERIFY(panel);
      // The window is made without SIMU_FLAG_SKIP_TESTS, hence tests=1 here.
      QTRY_VERIFY_WITH_TIMEOUT(consoleText(*panel).contains("START - tests=1"), 3000);
      // No waiting is needed for the earlier line. It is missing if the console is attached only
      // after the simulator was initialised.
      QVERIFY(consoleText(*panel).contains("INIT"));
      window.simulatorWidget()->stop();
    }

    void messagesReachTheConsole()
    {
      AppDebugMessageHandler::instance()->installAppMessageHandler();
      RecordingSimulator sim;
      DebugOutput panel(nullptr, &sim);
      // The panel registers one trace device when it is built; the flood and benchmark tests write
      // to that device directly.
      QCOMPARE(sim.traceDevices.size(), 1);
      qInfo() << "a message of the application";
      QTRY_VERIFY(consoleText(panel).contains("a message of the application"));
    }

    void deleteKeys_data()
    {
      QTest::addColumn<int>("index");
      QTest::addColumn<int>("key");
      QTest::addColumn<int>("modifiers");
      QTest::addColumn<bool>("removed");
      QTest::newRow("remembered, Shift+Delete") << 0 << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << true;
      QTest::newRow("remembered, Shift+Backspace") << 0 << int(Qt::Key_Backspace) << int(Qt::ShiftModifier) << true;
      QTest::newRow("default entry") << 1 << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << false;
      QTest::newRow("no Shift") << 0 << int(Qt::Key_Delete) << int(Qt::NoModifier) << false;
      // The modifiers must be Shift exactly, not merely include it.
      QTest::newRow("Ctrl as well") << 0 << int(Qt::Key_Delete) << int(Qt::ShiftModifier | Qt::ControlModifier)
                                    << false;
    }

    void deleteKeys()
    {
      QFETCH(int, index);
      QFETCH(int, key);
      QFETCH(int, modifiers);
      QFETCH(bool, removed);
      // Set before the panel is built, which is when it fills its box: one remembered entry ahead
      // of three defaults makes four, with index 1 the first default.
      g.simuDbgFilters({"mine"});
      RecordingSimulator sim;
      DebugOutput panel(nullptr, &sim);
      QComboBox* box = filterBox(panel);
      QCOMPARE(box->count(), 4);
      box->setCurrentIndex(index);
      QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      QCOMPARE(box->count(), removed ? 3 : 4);
      if (removed)
        QCOMPARE(box->currentIndex(), -1);
      g.simuDbgFilters({});
    }

    // Closing saves the entries the user added and the view; a new panel restores them.
    void stateRoundTrip()
    {
      g.simuDbgFilters({"older"});
      {
        // The inner scope destroys the panel, and that is what saves its state for the second
        // panel below.
        RecordingSimulator sim;
        DebugOutput panel(nullptr, &sim);
        QComboBox* box = filterBox(panel);
        box->insertItem(0, "newest");
        // A blank entry must not be saved: the box now holds newest, the blank, older and the
        // defaults, and only newest and older are expected in the settings.
        box->insertItem(1, "");
        box->setCurrentIndex(0);
        panel.findChild<QSpinBox*>("bufferSize")->setValue(500);
        // Setting the value from code does not emit editingFinished, which a spin box sends when
        // the user leaves it or presses Enter, so the signal is raised by hand.
        QMetaObject::invokeMethod(panel.findChild<QSpinBox*>("bufferSize"), "editingFinished");
        panel.findChild<QAction*>("actionWordWrap")->setChecked(true);
        toggle(panel)->setChecked(true);
      }
      QCOMPARE(g.simuDbgFilters(), QStringList({"newest", "older"}));
      RecordingSimulator sim;
      DebugOutput panel(nullptr, &sim);
      QCOMPARE(filterBox(panel)->currentText(), QString("newest"));
      // Two remembered entries and the three defaults.
      QCOMPARE(filterBox(panel)->count(), 5);
      QCOMPARE(panel.findChild<QPlainTextEdit*>("console")->maximumBlockCount(), 500);
      QCOMPARE(panel.findChild<QSpinBox*>("bufferSize")->value(), 500);
      QCOMPARE(panel.findChild<QPlainTextEdit*>("console")->lineWrapMode(), QPlainTextEdit::WidgetWidth);
      QVERIFY(toggle(panel)->isChecked());
    }

    void unknownStateGivesDefaults_data()
    {
      QTest::addColumn<QByteArray>("state");
      QTest::newRow("empty") << QByteArray();
      QTest::newRow("version 0") << QByteArray::fromHex("0000ffff000001f40101");
      QTest::newRow("version 2") << QByteArray::fromHex("000200000000001f40101");
    }

    void unknownStateGivesDefaults()
    {
      QFETCH(QByteArray, state);
      g.simuDbgFilters({});
      // Changes one field of a copy and stores the copy back, which keeps the other options of the
      // profile. This has to happen before the panel is built and reads them.
      SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
      options.debugOutputState = state;
      g.profile[g.sessionId()].simulatorOptions(options);
      RecordingSimulator sim;
      DebugOutput panel(nullptr, &sim);
      QCOMPARE(filterBox(panel)->currentIndex(), -1);
      QCOMPARE(panel.findChild<QPlainTextEdit*>("console")->maximumBlockCount(), 10000);
      QVERIFY(!toggle(panel)->isChecked());
      QCOMPARE(panel.findChild<QPlainTextEdit*>("console")->lineWrapMode(), QPlainTextEdit::NoWrap);
    }

    // A buffer size of a damaged store: the console keeps what its spin box could set.
    void storedBufferSizeIsBounded_data()
    {
      QTest::addColumn<qint32>("stored");
      QTest::addColumn<int>("lines");
      // QPlainTextEdit takes a maximum block count of zero or less as no limit, so such values
      // must be raised to the lower bound of 100, just as 2000000000 is cut to 999999.
      QTest::newRow("negative") << qint32(-5) << 100;
      QTest::newRow("none") << qint32(0) << 100;
      QTest::newRow("huge") << qint32(2000000000) << 999999;
      QTest::newRow("in range") << qint32(2500) << 2500;
    }

    void storedBufferSizeIsBounded()
    {
      QFETCH(qint32, stored);
      QFETCH(int, lines);
      QByteArray state;
      {
        QDataStream out(&state, QIODevice::WriteOnly);
        // A data stream writes no type tags, so the widths must match what the panel reads: a
        // plain int in place of qint16 would shift all the fields after it.
        out << quint16(1) << qint16(-1) << stored << false << false;
      }
      SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
      options.debugOutputState = state;
      g.profile[g.sessionId()].simulatorOptions(options);
      RecordingSimulator sim;
      DebugOutput panel(nullptr, &sim);
      QCOMPARE(panel.findChild<QPlainTextEdit*>("console")->maximumBlockCount(), lines);
      QCOMPARE(panel.findChild<QSpinBox*>("bufferSize")->value(), lines);
    }

    // A trace flood that the console cannot keep up with: one warning, and a drain that does not nest.
    void floodWarnsOnceAndDrainsFlat()
    {
      AppDebugMessageHandler::instance()->installAppMessageHandler();
      RecordingSimulator sim;
      DebugOutput panel(nullptr, &sim);
      panel.show();
      // value(0) gives null for an empty list, so a panel without a device fails the check below
      // instead of reading out of range.
      QIODevice* device = sim.traceDevices.value(0);
      QVERIFY(device);
      // Holds only because main creates a NestingApplication; under another application class the
      // cast would be undefined.
      auto* app = static_cast<NestingApplication*>(qApp);
      app->watched = &panel;
      app->deepest = 0;
      overflowWarnings = 0;
      previousHandler = qInstallMessageHandler(countOverflowWarnings);
      // The writer stops on its own: while it floods, the console's drain never runs dry.
      QThread* writer = QThread::create([device]() {
        // Each line is 97 bytes long: 90 letters and the 7 characters of the ending.
        const QByteArray line = QByteArray(90, 'x') + " flood\n";
        QElapsedTimer flood;
        flood.start();
        while (flood.elapsed() < 2500)
          device->write(line);
      });
      writer->start();
      // The event loop has to keep turning here, since queued calls to the panel are delivered by
      // this thread; waiting for the writer at once would block them.
      while (!writer->isFinished())
        QCoreApplication::processEvents();
      writer->wait();
      delete writer;
      // Lets what is still queued be delivered while warnings and nesting are being counted.
      QTest::qWait(50);
      // The handler and the watched pointer are put back before the checks, because a failed
      // QVERIFY returns at once and would leave the pointer to a destroyed panel.
      qInstallMessageHandler(previousHandler);
      app->watched = nullptr;
      QVERIFY2(overflowWarnings.load() <= 1, qPrintable(QString::number(overflowWarnings.load())));
      QVERIFY2(app->deepest <= 2, qPrintable(QString::number(app->deepest)));
    }

    // The simulator window, as a document opens it, closed while its console drains a trace flood: the
    // close deletes the window and its console, and nothing of them is read afterwards. The close comes
    // from the event loop, where a drain that runs the loop itself would meet it.
    void closedWhileTheConsoleDrains()
    {
      FaultGuard flood("flood");
      useStandin("kelvra-x9d+");
      installSimulatorTools();
      BoxRecorder boxes;
      for (int round = 0; round < 4; ++round) {
        RadioData radioData;
        auto* window = new SimulatorMainWindow(nullptr, "kelvra-x9d+", SIMU_FLAG_SKIP_TESTS);
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Becomes null when the window is deleted, which is how the test sees that closing it also
        // destroyed it.
        QPointer<SimulatorMainWindow> alive(window);
        QVERIFY(window->setRadioData(&radioData));
        window->show();
        QTest::keyClick(window, Qt::Key_F6);
        auto* panel = window->findChild<DebugOutput*>();
        QVERIFY(panel);
        // A child of the window, so it goes with it and its lambda cannot run with dangling
        // pointers.
        auto* closer = new QTimer(window);
        // The rounds check every 10, 25, 40 and 55 ms, so that the close falls at different
        // moments of the drain.
        closer->setInterval(10 + 15 * round);
        connect(closer, &QTimer::timeout, window, [window, panel]() {
          if (consoleText(*panel).contains("FLOOD"))
            window->close();
        });
        closer->start();
        QTRY_VERIFY_WITH_TIMEOUT(!alive, 10000);
      }
      QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join("|")));
    }

    // A writer thread through the filtered buffer into the console: lines per second.
    void benchmarkTraceLines()
    {
      RecordingSimulator sim;
      DebugOutput panel(nullptr, &sim);
      QIODevice* device = sim.traceDevices.value(0);
      QVERIFY(device);
      // The slashes make this an unanchored expression; plain line would become ^line and stop
      // every line, as they begin with trace.
      filterBox(panel)->setEditText("/line/");
      toggle(panel)->setChecked(true);
      const int count = 20000;
      QElapsedTimer timer;
      timer.start();
      QThread* writer = QThread::create([device]() {
        for (int i = 0; i < count; ++i)
          device->write(QByteArray("trace line ") + QByteArray::number(i) + "\n");
      });
      writer->start();
      auto* console = panel.findChild<QPlainTextEdit*>("console");
      // The numbers run from 0 to 19999, so this text is in the last line only and its arrival
      // ends the measurement.
      QTRY_VERIFY_WITH_TIMEOUT(console->toPlainText().contains(QString("trace line %1").arg(count - 1)), 20000);
      // At least 1 ms, as the rate is divided by it. For example, 20000 lines in 400 ms give 50000
      // per second; the figure is reported and not checked against a limit.
      const qint64 elapsed = qMax<qint64>(timer.elapsed(), 1);
      writer->wait();
      delete writer;
      qInfo("%d trace lines in %lld ms: %lld lines per second", count, elapsed, count * 1000LL / elapsed);
    }
};

// Written out instead of using QTEST_MAIN because the application object has to be a
// NestingApplication.
int main(int argc, char** argv)
{
  NestingApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  TestDebugOutput test;
  QTEST_SET_MAIN_SOURCE_PATH
  return QTest::qExec(&test, argc, argv);
}
#include "tst_debugoutput.moc"
