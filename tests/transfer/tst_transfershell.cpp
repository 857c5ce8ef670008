#include "flashfixtures.h"

#include "copyprocess.h"
#include "mainwindow.h"
#include "mdichild.h"
#include "transferlaunchers.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

// The main window's radio commands, with the transfer tools installed and fake tools.
class TestTransferShell : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    QScopedPointer<TransferBench> bench;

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
        if (MdiChild* child = qobject_cast<MdiChild*>(win->widget()))
          child->setWindowModified(false);
      }
      window.documentArea()->closeAllSubWindows();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      installTransferLaunchers();
      CopyProcess::setStartDelay(0);
      g.autoCheckApp(false);
      g.autoCheckFw(false);
      g.newModelAction(0);
      g.showSplash(false);
      prompts.install();
    }
    void cleanupTestCase() { prompts.uninstall(); }
    void init()
    {
      prompts.clear();
      bench.reset(new TransferBench());
      bench->avrdude.use();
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
      bench->avrdude.set("fixture-eeprom", readBytes(image));
      MainWindow window;
      action(window, "Read Models and Settings From Radio")->trigger();
      QCOMPARE(window.documentArea()->subWindowList().size(), 1);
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
      ModalCloser closer;
      action(window, "Read Models and Settings From Radio")->trigger();
      QCOMPARE(closer.titles, QStringList{"Read Models and Settings from Radio"});
      QCOMPARE(window.documentArea()->subWindowList().size(), 0);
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
      closer.action = [](QWidget* modal) {
        if (QPushButton* burn = modal->findChild<QPushButton*>("burnButton"))
          burn->click();
        else
          modal->close();
      };
      action(window, "Write Models and Settings To Radio")->trigger();
      QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join("; ")));
      QCOMPARE(closer.titles, QStringList{"Write Models and Settings to Radio"});
      writeBytes(bench->path("written.bin"), bench->avrdude.get("written-eeprom"));
      QCOMPARE(loadedModelName(bench->path("written.bin")), QString("Falcon"));
      closeAll(window);
    }
};

QTEST_MAIN(TestTransferShell)
#include "tst_transfershell.moc"
