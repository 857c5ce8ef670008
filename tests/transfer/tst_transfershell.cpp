/*
 * Drives a real main window through its menu actions while fake command-line tools stand in for
 * avrdude, sam-ba and dfu. A test tells the fake what to hand out or how to fail, queues file
 * names and answers in the shared prompts, triggers an action, then checks the resulting file, the
 * arguments the tool recorded and the dialogs that appeared. The settings object g and the prompts
 * outlive a single test, so init() puts back what tests change and builds a new bench.
 */
#include "flashfixtures.h"

#include "copyprocess.h"
#include "mainwindow.h"
#include "mdichild.h"
#include "progresswidget.h"
#include "transferlaunchers.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

#include <chrono>
#include <thread>

#include <unistd.h>

// The main window's radio commands, with the transfer tools installed and fake tools.
class TestTransferShell : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    // Exists only between init() and cleanup(). Qt Test calls the _data functions before init(),
    // so they must not use it.
    QScopedPointer<TransferBench> bench;

    // The match is exact, including case and trailing dots, and the first hit wins; without one
    // the result is null. The menu says "From Radio" and "To Radio" where the dialog titles
    // checked below say "from" and "to", so the two spellings are not interchangeable.
    QAction* action(MainWindow& window, const QString& text)
    {
      for (QAction* act : window.findChildren<QAction*>()) {
        if (act->text() == text)
          return act;
      }
      return nullptr;
    }
    void closeAll(MainWindow& window)
    {
      for (QMdiSubWindow* win : window.documentArea()->subWindowList()) {
        // The modified mark goes first, so that each document is closed as one without unsaved
        // changes.
        if (MdiChild* child = qobject_cast<MdiChild*>(win->widget()))
          child->setWindowModified(false);
      }
      window.documentArea()->closeAllSubWindows();
      // Deletions posted by deleteLater() wait for an event loop, and none is running between
      // these calls, so they are delivered here while the main window still exists.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      installTransferLaunchers();
      CopyProcess::setStartDelay(0);
      // Set once for the whole run, as no test changes these; the profile, firmware and backup
      // settings are set again before each test.
      g.autoCheckApp(false);
      g.autoCheckFw(false);
      g.newModelAction(0);
      g.showSplash(false);
      prompts.install();
    }
    void cleanupTestCase() { prompts.uninstall(); }
    void init()
    {
      // A test that fails halfway can leave queued files or answers behind, which the next one
      // would otherwise consume.
      prompts.clear();
      bench.reset(new TransferBench());
      bench->avrdude.use();
      // The tests write to profile[0], so profile 0 has to be the current one.
      g.id(0);
      g.profile[0].fwType("kelvra-9x");
      useFirmware("kelvra-9x");
      g.enableBackup(false);
      g.backupDir("");
    }
    void cleanup() { bench.reset(); }

    void actionsAlive()
    {
      MainWindow window;
      for (const char* text : {"Read Firmware from Radio", "Write Firmware to Radio",
                               "Read Models and Settings From Radio", "Configure Communications...", "Fuses...",
                               "List programmers...", "Edit Radio Splash Image...", "Synchronize SD"}) {
        QAction* act = action(window, text);
        QVERIFY2(act, text);
        QVERIFY2(act->isEnabled(), text);
      }
    }

    void readModelsOpensDocument()
    {
      const QString image = bench->path("radio.hex");
      QVERIFY(writeRadioFile(image, "Tiger") > 0);
      // The fake radio memory holds a file produced by writeRadioFile(), so what is read back can
      // be opened as a document.
      bench->avrdude.set("fixture-eeprom", readBytes(image));
      MainWindow window;
      action(window, "Read Models and Settings From Radio")->trigger();
      QCOMPARE(window.documentArea()->subWindowList().size(), 1);
      // The last avrdude argument has the form memory:operation:file, so this prefix proves a read
      // of the eeprom and not a write.
      QVERIFY(bench->avrdude.args().last().startsWith("eeprom:r:"));
      closeAll(window);
    }

    void readFirmwareIntoChosenFile()
    {
      bench->avrdude.set("fixture-flash", "firmware bytes");
      prompts.files << bench->path("saved.bin");
      MainWindow window;
      action(window, "Read Firmware from Radio")->trigger();
      QCOMPARE(readBytes(bench->path("saved.bin")), QByteArray("firmware bytes"));
    }

    void failedReadKeepsItsLogOpen()
    {
      bench->avrdude.set("exit", "1");
      bench->avrdude.set("stderr", "avrdude: error: programmer is not responding\n");
      MainWindow window;
      // A failed read leaves its window open and trigger() waits for it; the closer ends that wait
      // and records the title.
      ModalCloser closer;
      action(window, "Read Models and Settings From Radio")->trigger();
      QCOMPARE(closer.titles, QStringList{"Read Models and Settings from Radio"});
      QCOMPARE(window.documentArea()->subWindowList().size(), 0);
    }


    // A read that fails leaves the file it was to replace as it was, and says it failed.
    void failedReadKeepsTheFile_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QString>("command");
      QTest::addColumn<QString>("tool");
      QTest::addColumn<QString>("outcome");  // "exit N", "crash", "nothing read", "ok"
      QTest::addColumn<QString>("info");     // the info line of the progress window; empty: it closes at once
      const QString eeprom = "Models and Settings could not be read from the radio.";
      const QString flash = "The firmware could not be read from the radio.";
      QTest::newRow("9x backup, exit 1") << "kelvra-9x" << "Backup Radio to File" << "avrdude" << "exit 1" << eeprom;
      QTest::newRow("9x backup, crash") << "kelvra-9x" << "Backup Radio to File" << "avrdude" << "crash" << eeprom;
      QTest::newRow("9x backup, nothing read")
        << "kelvra-9x" << "Backup Radio to File" << "avrdude" << "nothing read" << eeprom;
      QTest::newRow("9x firmware, exit 2")
        << "kelvra-9x" << "Read Firmware from Radio" << "avrdude" << "exit 2" << flash;
      QTest::newRow("sky9x backup, exit 2")
        << "kelvra-sky9x" << "Backup Radio to File" << "sam-ba" << "exit 2" << eeprom;
      QTest::newRow("sky9x firmware, crash")
        << "kelvra-sky9x" << "Read Firmware from Radio" << "sam-ba" << "crash" << flash;
      QTest::newRow("x9d firmware, no radio")
        << "kelvra-x9d" << "Read Firmware from Radio" << "dfu" << "exit 74" << flash;
      QTest::newRow("9x backup, read") << "kelvra-9x" << "Backup Radio to File" << "avrdude" << "ok" << "";
      QTest::newRow("x9d firmware, read") << "kelvra-x9d" << "Read Firmware from Radio" << "dfu" << "ok" << "";
    }
    void failedReadKeepsTheFile()
    {
      QFETCH(QString, firmware);
      QFETCH(QString, command);
      QFETCH(QString, tool);
      QFETCH(QString, outcome);
      QFETCH(QString, info);
      g.profile[0].fwType(firmware);
      useFirmware(firmware);
      // Any name other than "avrdude" and "sam-ba" selects dfu, so a new tool in the table needs
      // its own branch here.
      const FakeTool& fake = tool == "avrdude" ? bench->avrdude : tool == "sam-ba" ? bench->samba : bench->dfu;
      fake.use();
      // The other failing rows do have data to hand out, so there the failure must be noticed from
      // the exit code or the crash, not from an empty read.
      if (outcome != "nothing read")
        fake.set("fixture", "read from the radio");
      // Skips the five characters of "exit ", so "exit 74" sets the code "74".
      if (outcome.startsWith("exit "))
        fake.set("exit", outcome.mid(5).toLatin1());
      if (outcome == "crash")
        fake.set("crash", "");
      if (outcome == "exit 74")
        fake.set("stderr", "dfu-util: No DFU capable USB device available\n");
      // The file to replace is read-only: root could write it anyway, a rename replaces it for anyone.
      const QString folder = bench->path("backups");
      QDir().mkpath(folder);
      const QString target = folder + "/radio.bin";
      writeBytes(target, "the only backup");
      QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
      prompts.files << target;
      MainWindow window;
      ModalCloser closer;
      QString shown;
      // If no progress window is ever seen, both stay -1 and the check at the end fails, since -1
      // is neither below -1 nor equal to 0.
      int value = -1, maximum = -1;
      // The values are copied before the close, while the widget is certain to exist. Windows
      // without a progress widget are closed too, or trigger() would not return.
      closer.action = [&](QWidget* modal) {
        if (ProgressWidget* progress = modal->findChild<ProgressWidget*>()) {
          shown = progress->info();
          value = progress->value();
          maximum = progress->maximum();
        }
        modal->close();
      };
      QVERIFY(action(window, command));
      action(window, command)->trigger();
      // Without this, a command that never started the tool would also leave the old file intact
      // and look like a pass.
      QVERIFY(fake.get("args").size() > 0);
      QCOMPARE(shown, info);
      if (info.isEmpty()) {
        QCOMPARE(readBytes(target), QByteArray("read from the radio"));
      }
      else {
        QCOMPARE(readBytes(target), QByteArray("the only backup"));
        // The kept file must still be read-only. Root counts as able to write regardless of the
        // permission bits, hence the exception.
        QVERIFY(!QFileInfo(target).isWritable() || getuid() == 0);
        // A failed read must not show a full bar: 40 of 100 passes, 100 of 100 does not. A maximum
        // of 0 is accepted with any value.
        QVERIFY2(value < maximum || maximum == 0, qPrintable(QString("%1 of %2").arg(value).arg(maximum)));
      }
      // Nothing of the read is left next to the file.
      QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
               QStringList{"radio.bin"});
    }

    // The main window closed while a tool reads the radio, in the application's own event loop:
    // the program ends only after the tool has, and the file read is whole.
    void closeDuringReadWaitsForTheTool_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QString>("command");
      QTest::addColumn<QString>("tool");
      QTest::newRow("9x backup") << "kelvra-9x" << "Backup Radio to File" << "avrdude";
      QTest::newRow("x9d firmware") << "kelvra-x9d" << "Read Firmware from Radio" << "dfu";
    }
    void closeDuringReadWaitsForTheTool()
    {
      QFETCH(QString, firmware);
      QFETCH(QString, command);
      QFETCH(QString, tool);
      g.profile[0].fwType(firmware);
      useFirmware(firmware);
      const FakeTool& fake = tool == "avrdude" ? bench->avrdude : bench->dfu;
      fake.use();
      fake.set("fixture", "read from the radio");
      // Makes the fake wait in the middle of its work: the test watches for its "holding" file and
      // creates "go" to release it.
      fake.set("hold", "");
      const QString target = bench->path("read.bin");
      prompts.files << target;
      MainWindow window;
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      bool returned = false;
      // Queued so that the command starts inside exec(). The poll timer keeps firing while
      // trigger() is waiting for the tool.
      QTimer::singleShot(0, &window, [&]() {
        action(window, command)->trigger();
        returned = true;
      });
      // Once the tool runs, the title-bar close; the tool is let go a moment later.
      std::thread release;
      QTimer poll;
      connect(&poll, &QTimer::timeout, [&]() {
        if (!QFile::exists(fake.dir + "/holding"))
          return;
        // Stopped before the thread starts, because assigning to a std::thread that is still
        // joinable terminates the program.
        poll.stop();
        // A separate thread releases the tool even if close() keeps the main thread busy. It holds
        // its own copy of the path and touches no widgets; the 300 ms let the close happen while
        // the tool is still running.
        release = std::thread([go = fake.dir + "/go"]() {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          QFile(go).open(QIODevice::WriteOnly);
        });
        window.close();
      });
      poll.start(10);
      // An upper limit of one minute, so that a loop which does not end by itself is asked to
      // quit.
      QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
      QCoreApplication::exec();
      // Joined before the checks, since a failing check returns at once and destroying a joinable
      // thread terminates the program. It is not joinable if the tool was never seen running.
      if (release.joinable())
        release.join();
      QVERIFY(returned);
      QCOMPARE(readBytes(target), QByteArray("read from the radio"));
    }

    // "Save anyway?" answered No: nothing goes to the radio, and no error is shown.
    void writeToRadioDeclined()
    {
      const QString file = bench->path("models.bin");
      QVERIFY(writeRadioFile(file, "Falcon") > 0);
      MainWindow window;
      prompts.files << file;
      window.show();
      action(window, "Open...")->trigger();
      QCOMPARE(window.documentArea()->subWindowList().size(), 1);
      // Activated explicitly, so that the write command has a current document without depending
      // on the window system's focus.
      window.documentArea()->setActiveSubWindow(window.documentArea()->subWindowList().first());
      MdiChild* child = qobject_cast<MdiChild*>(window.documentArea()->subWindowList().first()->widget());
      QVERIFY(child);
      // A value this radio cannot store.
      ModelData& model = child->getRadioData().models[0];
      model.logicalSwitches[0].func = LSW_FUNC_AND;
      model.logicalSwitches[0].val1 = RawSwitch(SW_PHYSICAL, 200).toValue();
      // Matches only temporary files prefixed with this process id, such as "4321-*" for process
      // 4321, so other programs cannot disturb the comparison.
      const QString ours = QString::number(QCoreApplication::applicationPid()) + "-*";
      const QStringList before = QDir::temp().entryList({ours}, QDir::Files);
      // Drops whatever opening the file recorded, so that the single message counted below belongs
      // to the write.
      prompts.clear();
      prompts.answers << QMessageBox::No;
      ModalCloser closer;
      action(window, "Write Models and Settings To Radio")->trigger();
      QCOMPARE(prompts.messages.size(), 1);
      QVERIFY2(prompts.messages.at(0).text.contains("Save anyway?"), qPrintable(prompts.messages.at(0).text));
      QVERIFY(closer.titles.isEmpty());
      // No recorded arguments means the tool was never started.
      QVERIFY(bench->avrdude.get("args").isEmpty());
      QCOMPARE(QDir::temp().entryList({ours}, QDir::Files), before);
      closeAll(window);
    }

    void writeDocumentToRadio()
    {
      const QString file = bench->path("models.bin");
      QVERIFY(writeRadioFile(file, "Falcon") > 0);
      MainWindow window;
      prompts.files << file;
      window.show();
      QVERIFY(action(window, "Open..."));
      action(window, "Open...")->trigger();
      QCOMPARE(window.documentArea()->subWindowList().size(), 1);
      window.documentArea()->setActiveSubWindow(window.documentArea()->subWindowList().first());
      ModalCloser closer;
      // Presses the burn button in the write dialog; a window without one is closed, so an
      // unexpected dialog cannot block the test.
      closer.action = [](QWidget* modal) {
        if (QPushButton* burn = modal->findChild<QPushButton*>("burnButton"))
          burn->click();
        else
          modal->close();
      };
      action(window, "Write Models and Settings To Radio")->trigger();
      QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join("; ")));
      QCOMPARE(closer.titles, QStringList{"Write Models and Settings to Radio"});
      // loadedModelName() takes a path, so the bytes the tool received go through a file.
      // Comparing the model name checks that they load as a radio file, without requiring them to
      // equal the source byte for byte.
      writeBytes(bench->path("written.bin"), bench->avrdude.get("written-eeprom"));
      QCOMPARE(loadedModelName(bench->path("written.bin")), QString("Falcon"));
      closeAll(window);
    }
};

// Supplies main() with the QApplication that widgets need. The moc include has to follow the
// class, because Q_OBJECT is used in a source file and not in a header.
QTEST_MAIN(TestTransferShell)
#include "tst_transfershell.moc"
