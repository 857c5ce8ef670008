/*
 * Tests the settings window of the programmer tools, along with the fuse window and the window for
 * a missing radio. Before each test, and each row of its data, the settings, the scripted prompts
 * and the temporary folder are put back to a known state. A test then changes the settings it
 * needs and only after that builds the window, which takes its values from them. Tests that
 * control a tool's outcome steer a fake one through files, and a timer set up before the click
 * reads and closes the modal window, because the click does not return until that window is gone.
 */
#include "transfertestsupport.h"

#include "burnconfigdialog.h"
#include "fusesdialog.h"
#include "progresswidget.h"
#include "radionotfounddialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

class TestBurnConfigDialog : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    // Held by pointer so that init() can replace it; the old folder and its files go away with the
    // old object.
    QScopedPointer<QTemporaryDir> temp;

    // Empty tool paths make the window fall back on its defaults. This is needed before each test
    // because TransferBench points the settings at its fakes and does not put them back.
    void clearSettings()
    {
      g.avrdudeLocation("");
      g.sambaLocation("");
      g.dfuLocation("");
      g.avrArguments("");
      g.programmer("usbasp");
      g.mcu("m64");
      g.armMcu("at91sam3s4-9x");
      g.avrPort("");
      g.sambaPort("\\USBserial\\COM23");
      g.dfuArguments("-a 0");
    }
    // A fake avrdude whose folder holds its own configuration file.
    QString fakeAvrdude(const QByteArray& conf)
    {
      // The program only has to be there for its folder to be searched for the configuration. It
      // gets no execute permission, so a test that starts the tool needs TransferBench instead.
      const QString path = temp->path() + "/bin/avrdude";
      QDir().mkpath(temp->path() + "/bin");
      writeBytes(path, "#!/bin/sh\n");
      writeBytes(temp->path() + "/bin/avrdude.conf", conf);
      return path;
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      prompts.install();
    }
    void cleanupTestCase() { prompts.uninstall(); }
    void init()
    {
      prompts.clear();
      temp.reset(new QTemporaryDir());
      useFirmware("kelvra-9x");
      clearSettings();
    }

    void defaults()
    {
      burnConfigDialog bcd;
      QCOMPARE(bcd.getAVRDUDE(), QString("/usr/bin/avrdude"));
      QCOMPARE(bcd.getSAMBA(), QString("/usr/bin/sam-ba"));
      QCOMPARE(bcd.getDFU(), QString("/usr/bin/dfu-util"));
      QCOMPARE(bcd.getMCU(), QString("m64"));
      QCOMPARE(bcd.getArmMCU(), QString("at91sam3s4-9x"));
      QCOMPARE(bcd.getPort(), QString());
      QCOMPARE(bcd.getSambaPort(), QString("\\USBserial\\COM23"));
      QCOMPARE(bcd.getDFUArgs(), QStringList({"-a", "0"}));
      QCOMPARE(bcd.getAvrdudeArgs(), QStringList());
      // These two counts pin the built-in lists, so adding or removing an entry means changing
      // them here.
      QCOMPARE(burnConfigDialog::builtinProgrammers().size(), 62);
      QCOMPARE(burnConfigDialog::ports().size(), 24);
    }

    void argumentsAndPort()
    {
      // Extra spaces fall away when the text is split, and a chosen port is added at the end as
      // "-P usb". On accept the arguments are stored again with single spaces and without the
      // port, which has its own setting.
      g.avrArguments("  -B   10 ");
      g.avrPort("usb");
      burnConfigDialog bcd;
      QCOMPARE(bcd.getAvrdudeArgs(), QStringList({"-B", "10", "-P", "usb"}));
      bcd.accept();
      QCOMPARE(g.avrArguments(), QString("-B 10"));
      // The setting was empty: accepting stores the default path the window had filled in.
      QCOMPARE(g.avrdudeLocation(), QString("/usr/bin/avrdude"));
    }

    void unknownValuesReadEmpty()
    {
      // None of these values is in the window's lists. They read as empty instead of being passed
      // on to a tool.
      g.avrPort("com99");
      g.mcu("m1280");
      g.armMcu("sam7");
      g.avrdudeLocation(temp->path() + "/none/avrdude");
      g.programmer("nosuch");
      {
        burnConfigDialog bcd;
        QCOMPARE(bcd.getPort(), QString());
        QCOMPARE(bcd.getMCU(), QString());
        QCOMPARE(bcd.getArmMCU(), QString());
        // The configured avrdude does not exist, so a system-wide configuration may supply the
        // programmers instead; the check is made only where there is none.
        if (!QFileInfo::exists("/etc/avrdude.conf"))
          QCOMPARE(bcd.getProgrammer(), QString());
        // Accepting writes the empty readings back, so the unknown port and processor are gone
        // from the settings afterwards.
        bcd.accept();
      }
      QCOMPARE(g.avrPort(), QString());
      QCOMPARE(g.mcu(), QString());
    }

    void programmersFromConfiguration()
    {
      // Five entries, four of them usable. The keyword counts in capitals and with a comment after
      // it, and "open" counts without its closing quote, but an id with no quotes at all is left
      // out.
      g.avrdudeLocation(fakeAvrdude("# comment\nprogrammer\n  id = \"zeta\";\nPROGRAMMER # x\n  id = \"alpha\";\n"
                                    "programmer\n  id = no quotes;\nprogrammer\n  id = \"open\n"
                                    "programmer\n  id = \"usbasp\";\n"));
      g.programmer("stk500");
      burnConfigDialog bcd;
      // "stk500" is not in the file: the first of the sorted list is taken.
      QCOMPARE(bcd.getProgrammer(), QString());
      QComboBox* list = bcd.findChild<QComboBox*>("avrdude_programmer");
      // One empty entry at the top plus the four names, sorted: this is why the names start at
      // index 1.
      QCOMPARE(list->count(), 5);
      QCOMPARE(list->itemText(1), QString("alpha"));
      QCOMPARE(list->itemText(2), QString("open"));
      QCOMPARE(list->itemText(3), QString("usbasp"));
      QCOMPARE(list->itemText(4), QString("zeta"));
      QVERIFY(bcd.findChild<QPushButton*>("pushButton_3")->isEnabled());
      // The window already built keeps its choice, so a second one is needed to see the new
      // setting.
      g.programmer("usbasp");
      burnConfigDialog again;
      QCOMPARE(again.getProgrammer(), QString("usbasp"));
    }


    // The programmer list and the help stay on screen until closed, and say when they failed.
    void logWindowsStayOpen_data()
    {
      QTest::addColumn<QString>("button");
      QTest::addColumn<QByteArray>("err");
      QTest::addColumn<QString>("outcome");  // "exit N" or "crash"
      QTest::addColumn<QString>("title");
      QTest::addColumn<QString>("info");
      const QByteArray list =
        "\nValid programmers are:\n  usbasp             = USBasp, http://www.fischl.de/usbasp/\n\n";
      const QString programmers = "List available programmers";
      // For the list, exit code 1 with text printed is a success, so no message is expected. The
      // rows below show what turns it into a failure: nothing printed, another exit code or a
      // crash.
      QTest::newRow("list") << "pushButton_3" << list << "exit 1" << programmers << "";
      QTest::newRow("help") << "pushButton_4" << QByteArray("Usage: avrdude [options]\n") << "exit 0" << "Avrdude help"
                            << "";
      QTest::newRow("list prints nothing")
        << "pushButton_3" << QByteArray() << "exit 1" << programmers
        << "Failed: avrdude did not print what was asked for.";
      QTest::newRow("list exit 2") << "pushButton_3" << list << "exit 2" << programmers
                                   << "Failed: avrdude ended with exit code 2.";
      QTest::newRow("list crash") << "pushButton_3" << list << "crash" << programmers
                                  << "Failed: avrdude stopped unexpectedly.";
      QTest::newRow("help crash") << "pushButton_4" << QByteArray("Usage: avrdude [options]\n") << "crash"
                                  << "Avrdude help" << "Failed: avrdude stopped unexpectedly.";
    }
    void logWindowsStayOpen()
    {
      QFETCH(QString, button);
      QFETCH(QByteArray, err);
      QFETCH(QString, outcome);
      QFETCH(QString, title);
      QFETCH(QString, info);
      // Has to come before the window, because it sets the avrdude path the window reads.
      TransferBench bench;
      bench.avrdude.use();
      bench.avrdude.set("stderr", err);
      // For a crash the file's presence is enough and its content does not matter. Otherwise the
      // number follows the five characters of "exit ", so "exit 2" gives "2".
      if (outcome == "crash")
        bench.avrdude.set("crash", "");
      else
        bench.avrdude.set("exit", outcome.mid(5).toLatin1());
      burnConfigDialog bcd;
      bcd.show();
      // Must exist before the click, which blocks in the modal window's own loop; the closer's
      // timer keeps ticking there every 20 ms.
      ModalCloser closer;
      // A value no window would show, so an empty message can be told from a window that was never
      // read.
      QString shown = "-";
      QString log;
      int value = -1, maximum = -1;
      closer.action = [&](QWidget* modal) {
        ProgressWidget* progress = modal->findChild<ProgressWidget*>();
        QVERIFY(progress);
        // Nothing runs any more: the window waits for the user.
        QVERIFY(modal->findChild<QPushButton*>("closeButton")->isEnabled());
        shown = progress->info();
        log = progress->getText();
        value = progress->value();
        maximum = progress->maximum();
        QTest::mouseClick(modal->findChild<QPushButton*>("closeButton"), Qt::LeftButton);
      };
      QTest::mouseClick(bcd.findChild<QPushButton*>(button), Qt::LeftButton);
      // The closer adds a title on each tick that finds a modal window, so one entry means a
      // single window that closed at the first try.
      QCOMPARE(closer.titles, QStringList{title});
      QCOMPARE(shown, info);
      // A success is judged by the tool's own text reaching the log, a failure by a bar that stops
      // short of its end.
      if (info.isEmpty())
        QVERIFY(log.contains(QString::fromUtf8(err.trimmed())));
      else
        QVERIFY2(value < maximum, qPrintable(QString("%1 of %2").arg(value).arg(maximum)));
    }

    // The installed avrdude ends its list with exit code 1: still a list, not a failure.
    void realProgrammerList()
    {
      // Runs the real program, so the test is skipped on machines without it.
      if (!QFileInfo::exists("/usr/bin/avrdude"))
        QSKIP("avrdude is not installed");
      g.avrdudeLocation("/usr/bin/avrdude");
      burnConfigDialog bcd;
      bcd.show();
      ModalCloser closer;
      QString shown = "-";
      QString log;
      closer.action = [&](QWidget* modal) {
        ProgressWidget* progress = modal->findChild<ProgressWidget*>();
        shown = progress->info();
        log = progress->getText();
        modal->close();
      };
      QTest::mouseClick(bcd.findChild<QPushButton*>("pushButton_3"), Qt::LeftButton);
      QCOMPARE(closer.titles, QStringList{"List available programmers"});
      QCOMPARE(shown, QString());
      QVERIFY(log.contains("usbasp"));
    }

    // "List programmers..." of the main menu runs the list of a settings window never shown.
    void programmerListOverItsWindow()
    {
      QWidget window;
      window.setWindowTitle("main");
      window.setGeometry(60, 60, 700, 500);
      window.show();
      // The window's frame has to be in place before the two centres are compared further down.
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      // This window is never shown, so the list has to attach itself to the parent instead of to a
      // hidden window.
      burnConfigDialog bcd(&window);
      ModalCloser closer;
      QWidget* over = nullptr;
      QPoint centre;
      closer.action = [&](QWidget* modal) {
        over = modal->parentWidget();
        centre = modal->frameGeometry().center();
        modal->close();
      };
      bcd.listAvrdudeProgrammers();
      QCOMPARE(closer.titles, QStringList{"List available programmers"});
      QCOMPARE(over, &window);
      // Sideways and vertical distance are added and may come to 4 pixels: 2 and 2 pass, 3 and 2
      // do not.
      QVERIFY2((centre - window.frameGeometry().center()).manhattanLength() <= 4,
               qPrintable(QString("%1,%2").arg(centre.x()).arg(centre.y())));
    }

    void boardForms_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QString>("title");
      // The fields visible when the window opens. The field in the last column is missing from
      // this list because it appears only once the advanced box is ticked.
      QTest::addColumn<QStringList>("shown");
      QTest::addColumn<QString>("advanced");
      QTest::newRow("9X") << "kelvra-9x" << "AVRDUDE Configuration"
                          << QStringList{"avrdude_location", "avrdude_programmer", "avrdude_port", "avrArgs"}
                          << "avrdude_mcu";
      QTest::newRow("Sky9x") << "kelvra-sky9x" << "SAM-BA Configuration"
                             << QStringList{"samba_location", "samba_port"} << "arm_mcu";
      QTest::newRow("X9D") << "kelvra-x9d" << "DFU-UTIL Configuration" << QStringList{"dfu_location"} << "dfuArgs";
    }
    void boardForms()
    {
      QFETCH(QString, firmware);
      QFETCH(QString, title);
      QFETCH(QStringList, shown);
      QFETCH(QString, advanced);
      useFirmware(firmware);
      burnConfigDialog bcd;
      QCOMPARE(bcd.windowTitle(), title);
      const QStringList all{"avrdude_location", "avrdude_programmer", "avrdude_mcu", "avrdude_port", "avrArgs",
                            "samba_location", "arm_mcu", "samba_port", "dfu_location", "dfuArgs"};
      for (const QString& name : all) {
        QWidget* widget = bcd.findChild<QWidget*>(name);
        QVERIFY2(widget, qPrintable(name));
        // The window is never shown, so isVisible() would be false for all fields; isHidden()
        // tells whether the form itself has hidden the field.
        QCOMPARE(!widget->isHidden(), shown.contains(name));
      }
      QCheckBox* advancedBox = bcd.findChild<QCheckBox*>("advCtrChkB");
      advancedBox->setChecked(true);
      QVERIFY(!bcd.findChild<QWidget*>(advanced)->isHidden());
      // Ticking the box brings up a message on the avrdude form and none on the other two.
      QCOMPARE(prompts.messages.size(), firmware == "kelvra-9x" ? 1 : 0);
      advancedBox->setChecked(false);
      QVERIFY(bcd.findChild<QWidget*>(advanced)->isHidden());
    }

    void cancelStoresNothing()
    {
      burnConfigDialog bcd;
      QLineEdit* edit = bcd.findChild<QLineEdit*>("dfuArgs");
      // Setting the text from code does not send editingFinished, so the slot is called by hand.
      // The window then reports the new arguments while the stored setting must stay as it was
      // after the reject.
      edit->setText("-a 1");
      QMetaObject::invokeMethod(&bcd, "on_dfuArgs_editingFinished");
      QCOMPARE(bcd.getDFUArgs(), QStringList({"-a", "1"}));
      bcd.reject();
      QCOMPARE(g.dfuArguments(), QString("-a 0"));
      QSettings settings;
      // The window had filled in a default avrdude path. Cancelling must not store it, so the key
      // is either missing or still empty.
      QVERIFY(!settings.contains("avrdudeLocation") || settings.value("avrdudeLocation").toString().isEmpty());
    }

    void browseSetsPath()
    {
      burnConfigDialog bcd;
      // One answer for two requests: the second finds the script empty, counts as cancelled and
      // must leave the path alone.
      prompts.files << "/opt/tools/sam-ba";
      bcd.findChild<QPushButton*>("sb_browse")->click();
      QCOMPARE(bcd.getSAMBA(), QString("/opt/tools/sam-ba"));
      QCOMPARE(prompts.fileRequests.last().caption, QString("Select Location"));
      bcd.findChild<QPushButton*>("dfu_browse")->click();  // cancelled
      QCOMPARE(bcd.getDFU(), QString("/usr/bin/dfu-util"));
    }

    // A fuse read that fails says so with the details hidden; its bar is not full.
    void fuseReadSaysWhetherItFailed_data()
    {
      QTest::addColumn<QString>("outcome");  // "exit N" or "crash"
      QTest::addColumn<QString>("info");
      QTest::newRow("read") << "exit 0" << "";
      // Unlike the programmer list, a fuse read treats exit code 1 as a failure.
      QTest::newRow("exit 1") << "exit 1" << "Failed: avrdude ended with exit code 1.";
      QTest::newRow("exit 2") << "exit 2" << "Failed: avrdude ended with exit code 2.";
      QTest::newRow("crash") << "crash" << "Failed: avrdude stopped unexpectedly.";
    }
    void fuseReadSaysWhetherItFailed()
    {
      QFETCH(QString, outcome);
      QFETCH(QString, info);
      TransferBench bench;
      bench.avrdude.use();
      // The same output is given in all rows, so the outcome depends on how the tool ends and not
      // on what it printed.
      bench.avrdude.set("stdout", ":01000000FF00\n:01000000D900\n:01000000FF00\n");
      if (outcome == "crash")
        bench.avrdude.set("crash", "");
      else
        bench.avrdude.set("exit", outcome.mid(5).toLatin1());
      g.outputDisplayDetails(false);
      FusesDialog dialog(nullptr);
      dialog.show();
      ModalCloser closer;
      QString shown = "-";
      // Equal start values would pass for a full bar, which is why the title is checked first: it
      // shows that the closer did find a window.
      int value = -1, maximum = -1;
      closer.action = [&](QWidget* modal) {
        ProgressWidget* progress = modal->findChild<ProgressWidget*>();
        shown = progress->info();
        value = progress->value();
        maximum = progress->maximum();
        modal->close();
      };
      QTest::mouseClick(dialog.findChild<QPushButton*>("readFuses"), Qt::LeftButton);
      QCOMPARE(closer.titles, QStringList{"Read Fuses from Radio"});
      QCOMPARE(shown, info);
      // The bar is full exactly when there is no failure message, so this one line checks both
      // kinds of row.
      QCOMPARE(value == maximum, info.isEmpty());
    }

    void fusesResetAnsweredNo()
    {
      TransferBench bench;
      FusesDialog dialog(nullptr);
      // The answer has to be queued before the click, as the question is asked while the click is
      // being handled.
      prompts.answers << QMessageBox::No;
      dialog.findChild<QPushButton*>("resetFuses_EEprotect")->click();
      QCOMPARE(prompts.messages.size(), 1);
      QVERIFY(bench.avrdude.get("args").isEmpty());
      QVERIFY(QApplication::topLevelWidgets().size() >= 1);
      // A window of that title may exist as long as it is not on screen.
      for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(widget->windowTitle() != "Reset Radio Fuses" || !widget->isVisible());
    }

    void radioNotFoundIsFixed()
    {
      RadioNotFoundDialog dialog(nullptr);
      // Equal minimum and maximum sizes are what keep the window from being resized.
      QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
      QCOMPARE(dialog.windowTitle(), QString("No Radio Found"));
      QLabel* picture = dialog.findChild<QLabel*>("label_2");
      // pixmap() gives a null pointer when the label has no picture, so the pointer is tested
      // before the picture itself.
      QVERIFY(picture->pixmap() && !picture->pixmap()->isNull());
    }
};

// Supplies main() with an application object and runs the slots. The include after it brings in
// the generated meta-object code, needed here because the class is declared in a source file.
QTEST_MAIN(TestBurnConfigDialog)
#include "tst_burnconfigdialog.moc"
