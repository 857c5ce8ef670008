/*
 * Takes FlashFirmwareDialog through its whole job, which is check, backup, write and restore, with
 * fake avrdude and dfu tools in place of a radio. Before each test init() prepares a firmware
 * image and a radio file with the same data version and resets the global settings. A write test
 * then adjusts the settings and what the fake returns, opens the dialog and calls burn(). The
 * outcome is read from what the tools received, the messages shown, the last text of the progress
 * window and the files left behind. Further tests cover the choice of firmware file and start
 * screen without writing.
 */
#include "flashfixtures.h"

#include "copyprocess.h"
#include "firmwareinterface.h"
#include "flashfirmwaredialog.h"
#include "progresswidget.h"
#include "tempfiles.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

class TestFlashFirmwareDialog : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    QScopedPointer<TransferBench> bench;
    QString firmwareFile;
    QString backups;
    // Goes into the label of the firmware images as well, so that the radio file and the new
    // firmware agree unless a test breaks this on purpose.
    int dataVersion = 0;
    // Empty until burn() closes a window with a ProgressWidget; the rows whose check fails rely on
    // that, as no window opens there.
    QString progressInfo;
    QString progressLog;

    // Presses the write button and closes the progress window when it waits for the user.
    QStringList burn(FlashFirmwareDialog& dialog)
    {
      // Set up before the click, which comes back only after the job has ended and would otherwise
      // wait for a user.
      ModalCloser closer;
      closer.action = [this](QWidget* modal) {
        if (ProgressWidget* progress = modal->findChild<ProgressWidget*>()) {
          progressInfo = progress->info();
          progressLog = progress->getText();
        }
        modal->close();
      };
      dialog.findChild<QPushButton*>("burnButton")->click();
      return closer.titles;
    }

    // Joins each message as "title: text" in the order shown, so one list comparison covers the
    // number, the order and the wording.
    QStringList titles() const
    {
      QStringList result;
      for (const ShellPrompts::Message& m : prompts.messages)
        result << m.title + ": " + m.text;
      return result;
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      prompts.install();
      CopyProcess::setStartDelay(0);
      // Static like the delay above, so one call holds for each dialog in this program.
      FlashFirmwareDialog::setPause(0);
    }
    void cleanupTestCase() { prompts.uninstall(); }
    void init()
    {
      prompts.clear();
      progressInfo.clear();
      progressLog.clear();
      bench.reset(new TransferBench());
      useFirmware("kelvra-9x");
      backups = bench->path("backups");
      QDir().mkpath(backups);
      g.backupDir(backups);
      // With no folder in the profile, backups go to the app folder set above; with no splashFile
      // the dialog starts on the firmware's own start screen.
      g.profile[g.id()].pBackupDir("");
      g.profile[g.id()].splashFile("");
      g.backupOnFlash(true);
      g.checkHardwareCompatibility(true);
      // Has to run before the firmware image is made, because the image's label is built from the
      // version returned here.
      dataVersion = writeRadioFile(bench->path("radio.bin"));
      QVERIFY(dataVersion > 0);
      firmwareFile = bench->path("new.bin");
      writeBytes(firmwareFile, firmwareImage("kelvra-9x", eepromLabel(dataVersion)));
      // The dialog opens with the file named in the profile, so this must be set before it is
      // built.
      g.profile[g.id()].fwName(firmwareFile);
      bench->avrdude.reset();
      bench->avrdude.use();
    }
    void cleanup() { bench.reset(); }

    void showsFirmwareFile()
    {
      FlashFirmwareDialog dialog;
      QCOMPARE(dialog.findChild<QLineEdit*>("firmwareFilename")->text(), firmwareFile);
      // The version here and the date below are not passed to firmwareImage(), which puts them in
      // itself; a change there has to be followed here.
      QCOMPARE(dialog.findChild<QLineEdit*>("version")->text(), QString("2.2.4"));
      QCOMPARE(dialog.findChild<QLineEdit*>("variant")->text(), QString(eepromLabel(dataVersion)));
      QCOMPARE(dialog.findChild<QLineEdit*>("date")->text(), QString("2026-12-01 10:20:30"));
      QVERIFY(!dialog.findChild<QFrame*>("splashFrame")->isHidden());
      QCOMPARE(dialog.findChild<QLabel*>("splash")->size(), QSize(128, 64));
      QVERIFY(dialog.findChild<QPushButton*>("burnButton")->isEnabled());
      // init() left the profile without a picture, so there is nothing to choose.
      QVERIFY(!dialog.findChild<QRadioButton*>("useProfileSplash")->isEnabled());
      QVERIFY(dialog.findChild<QRadioButton*>("useFirmwareSplash")->isChecked());
    }

    void chosenFiles()
    {
      FlashFirmwareDialog dialog;
      writeBytes(bench->path("junk.bin"), "not a firmware");
      // One name is used up per click, in this order. Only junk.bin is written to disk; image.dfu
      // never exists.
      prompts.files << bench->path("junk.bin") << bench->path("image.dfu");
      dialog.findChild<QPushButton*>("firmwareLoad")->click();
      QCOMPARE(prompts.texts(), QStringList{bench->path("junk.bin") + " may not be a valid firmware file"});
      QVERIFY(dialog.findChild<QFrame*>("firmwareInfoFrame")->isHidden());
      QVERIFY(dialog.findChild<QFrame*>("splashFrame")->isHidden());
      // An unrecognised file brings a warning and hides the details, but it may still be written.
      QVERIFY(dialog.findChild<QPushButton*>("burnButton")->isEnabled());
      // Cleared so that the next check sees only messages from the second load.
      prompts.messages.clear();
      dialog.findChild<QPushButton*>("firmwareLoad")->click();
      QVERIFY(prompts.messages.isEmpty());  // a .dfu file is never warned about
      QVERIFY(!dialog.findChild<QPushButton*>("burnButton")->isEnabled());
    }

    void sequence_data()
    {
      QTest::addColumn<bool>("check");
      QTest::addColumn<QByteArray>("radioFlavour");  // "-": no firmware read from the radio
      QTest::addColumn<bool>("validBackup");
      QTest::addColumn<QString>("writeExit");
      QTest::addColumn<bool>("flashWritten");         // the tool was given the firmware
      QTest::addColumn<QString>("restored");         // model name written back, empty: nothing
      QTest::addColumn<QStringList>("messages");
      QTest::addColumn<QString>("info");

      QTest::newRow("check, backup, write, restore")
        << true << QByteArray("kelvra-9x") << true << "0" << true << "Glider" << QStringList() << "Flashing done";
      // Nothing readable as firmware is on the radio here, which does not matter while the check
      // is off.
      QTest::newRow("no check") << false << QByteArray("-") << true << "0" << true << "Glider" << QStringList()
                                << "Flashing done";
      // A failed check ends the job before anything else: no backup, no write, no progress window,
      // and so an empty info text.
      QTest::newRow("radio firmware unreadable")
        << true << QByteArray("-") << true << "0" << false << "" << QStringList{"Firmware check failed: Could not "
                                                                             "check firmware from radio"}
        << "";
      QTest::newRow("other hardware")
        << true << QByteArray("kelvra-x9d") << true << "0" << false << ""
        << QStringList{"Firmware check failed: New firmware is not compatible with the one currently installed!"}
        << "";
      // The backup "raw" cannot be loaded as models and settings, so its bytes go back unchanged.
      // The user is told, and the job still counts as done.
      QTest::newRow("failed conversion restores backup")
        << false << QByteArray("-") << false << "0" << true << "raw"
        << QStringList{"Conversion failed: Cannot convert Models and Settings for use with this firmware, original "
                       "data will be used"}
        << "Flashing done";
      // flashWritten is true although the write fails: the fake keeps what it was handed even when
      // it returns 1. The restore must not follow.
      QTest::newRow("failed write: no restore") << false << QByteArray("-") << true << "1" << true << ""
                                                << QStringList()
                                    << "The firmware could not be written.";
    }
    void sequence()
    {
      QFETCH(bool, check);
      QFETCH(QByteArray, radioFlavour);
      QFETCH(bool, validBackup);
      QFETCH(QString, writeExit);
      QFETCH(bool, flashWritten);
      QFETCH(QString, restored);
      QFETCH(QStringList, messages);
      QFETCH(QString, info);
      g.checkHardwareCompatibility(check);
      // init() made a new bench for this row, so leaving the entry out really means that there is
      // no firmware to read.
      if (radioFlavour != "-")
        bench->avrdude.set("fixture-flash", firmwareImage(radioFlavour, eepromLabel(dataVersion)));
      bench->avrdude.set("fixture-eeprom", validBackup ? readBytes(bench->path("radio.bin")) : QByteArray("raw"));
      bench->avrdude.set("exit-flash-w", writeExit.toLatin1());

      FlashFirmwareDialog dialog;
      QVERIFY(dialog.findChild<QCheckBox*>("backupEEprom")->isChecked());
      const QStringList windows = burn(dialog);
      QCOMPARE(titles(), messages);
      QCOMPARE(bench->avrdude.get("written-flash"), flashWritten ? readBytes(firmwareFile) : QByteArray());
      // Three outcomes: an empty value means no write to the EEPROM at all, "raw" means the backup
      // byte for byte, and anything else is a model name.
      if (restored.isEmpty()) {
        QVERIFY(bench->avrdude.get("written-eeprom").isEmpty());
      }
      else if (restored == "raw") {
        QCOMPARE(bench->avrdude.get("written-eeprom"), QByteArray("raw"));
      }
      else {
        // This image has gone through a conversion, so it is judged by the model name it loads
        // with and not by its bytes.
        writeBytes(bench->path("restored.bin"), bench->avrdude.get("written-eeprom"));
        QCOMPARE(loadedModelName(bench->path("restored.bin")), restored);
      }
      // Only a failed check keeps the job from running. "Conversion failed" also puts up a
      // message, but the firmware was written by then, so that row counts as run.
      const bool ran = messages.isEmpty() || !messages.first().startsWith("Firmware check failed");
      // Unlike the window for models and settings, this one waits for the user after success too,
      // so its title is expected in each row that ran.
      QCOMPARE(windows, ran ? QStringList{"Write Firmware to Radio"} : QStringList());
      QCOMPARE(progressInfo, info);
      if (ran) {
        // The backup stays in the backup folder.
        QCOMPARE(QDir(backups).entryList(QDir::Files).size(), 1);
        QVERIFY(QDir(backups).entryList(QDir::Files).first().startsWith("backup-"));
      }
      QVERIFY(g.backupOnFlash());
      // The firmware read from the radio for the check is kept in this file, which must be gone
      // after success and failure alike.
      QVERIFY(!QFile::exists(generateProcessUniqueTempFileName("flash-check.bin")));
    }

    // Only part of the job done: the window's last word says what failed, and no "done".
    void restoreFails()
    {
      g.checkHardwareCompatibility(false);
      bench->avrdude.set("fixture-eeprom", readBytes(bench->path("radio.bin")));
      // Fails the write of models and settings only; the firmware write before it goes through, as
      // the next checks show.
      bench->avrdude.set("exit-eeprom-w", "1");
      FlashFirmwareDialog dialog;
      burn(dialog);
      QCOMPARE(bench->avrdude.get("written-flash"), readBytes(firmwareFile));
      QCOMPARE(titles().size(), 1);
      QVERIFY(titles().first().startsWith("Restore failed: "));
      QCOMPARE(progressInfo, QString("The firmware was written, but Models and Settings could not be restored."));
    }

    void failedBackupSkipsWrite()
    {
      g.checkHardwareCompatibility(false);
      // With the check off and the backup on from init(), this failing read is the first step of
      // the job, and it must stop the write.
      bench->avrdude.set("exit-eeprom-r", "1");
      FlashFirmwareDialog dialog;
      burn(dialog);
      QVERIFY(bench->avrdude.get("written-flash").isEmpty());
      QVERIFY(progressInfo.contains("not written"));
      QVERIFY(!progressInfo.contains("Flashing done"));
    }

    // A backup asked for that cannot be made: the box keeps the choice, the window says why
    // and the firmware is not written; without the box the write goes ahead.
    void noBackupFolder_data()
    {
      QTest::addColumn<QString>("folder");
      QTest::addColumn<QString>("note");
      // The %1 is filled in by noBackupFolder(), since the bench's folder has a new path for each
      // row.
      QTest::newRow("missing folder") << "missing"
                                      << "No backup can be made: the backup folder %1 does not exist. Untick the box "
                                         "to write without a backup.";
      QTest::newRow("no folder set") << ""
                                     << "No backup can be made: no backup folder is set in the settings. Untick the "
                                        "box to write without a backup.";
      // Refused even to root: found before "Write to TX", not after.
      QTest::newRow("read-only folder") << "/sys"
                                        << "No backup can be made: the backup folder %1 cannot be written to. Untick "
                                           "the box to write without a backup.";
    }
    void noBackupFolder()
    {
      QFETCH(QString, folder);
      QFETCH(QString, note);
      g.checkHardwareCompatibility(false);
      // An empty name stays empty, a name that starts with a slash is used as it is, and any other
      // lies in the bench's folder: "missing" becomes a path there that nothing creates.
      const QString path = folder.isEmpty() ? QString() : folder.startsWith('/') ? folder : bench->path(folder);
      g.backupDir(path);
      FlashFirmwareDialog dialog;
      dialog.show();
      QCheckBox* box = dialog.findChild<QCheckBox*>("backupEEprom");
      QLabel* why = dialog.findChild<QLabel*>("backupNote");
      QPushButton* write = dialog.findChild<QPushButton*>("burnButton");
      QVERIFY(box->isEnabled());
      QVERIFY(box->isChecked());
      QVERIFY(why && why->isVisible());
      // The note for "no folder set" has no %1, so arg() returns it unchanged and Qt prints a
      // warning.
      QCOMPARE(why->text(), note.arg(path));
      QVERIFY(why->geometry().top() >= box->geometry().bottom());
      QVERIFY(!write->isEnabled());
      {
        // The block ends this closer before burn() starts its own.
        ModalCloser closer;
        QTest::mouseClick(write, Qt::LeftButton);
        // Return can press a dialog's default button, so the disabled state has to hold against
        // the keyboard as well as the mouse. The dialog must also still be open afterwards.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTest::qWait(50);
        QVERIFY(closer.titles.isEmpty());
      }
      QVERIFY(bench->avrdude.get("args").isEmpty());
      QVERIFY(dialog.isVisible());

      // Unticked, the write goes ahead without a backup, and the choice is stored.
      QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(5, box->height() / 2));
      QVERIFY(!box->isChecked());
      QVERIFY(!why->isVisible());
      QVERIFY(write->isEnabled());
      burn(dialog);
      QCOMPARE(bench->avrdude.get("written-flash"), readBytes(firmwareFile));
      // Without a backup there is nothing to restore, so the EEPROM must stay untouched.
      QVERIFY(bench->avrdude.get("written-eeprom").isEmpty());
      QCOMPARE(progressInfo, QString("Flashing done"));
      QVERIFY(!g.backupOnFlash());
    }

    void backupUnchecked()
    {
      g.checkHardwareCompatibility(false);
      FlashFirmwareDialog dialog;
      // The backup folder is usable here, so the box alone decides that no backup is made.
      dialog.findChild<QCheckBox*>("backupEEprom")->setChecked(false);
      burn(dialog);
      QVERIFY(!g.backupOnFlash());
      QVERIFY(bench->avrdude.get("written-eeprom").isEmpty());
      QVERIFY(QDir(backups).entryList(QDir::Files).isEmpty());
    }

    void taranisHasNoBackup()
    {
      useFirmware("kelvra-x9d");
      // The file from init() is still a kelvra-9x image while the radio is now a kelvra-x9d; with
      // the hardware check off this does not stop the write.
      g.checkHardwareCompatibility(false);
      bench->dfu.reset();
      bench->dfu.use();
      FlashFirmwareDialog dialog;
      QCheckBox* box = dialog.findChild<QCheckBox*>("backupEEprom");
      QVERIFY(box->isHidden());
      QVERIFY(!box->isChecked());
      burn(dialog);
      QCOMPARE(bench->dfu.get("written"), readBytes(firmwareFile));
      // The hidden box reads as unticked, but that must not be stored: the setting keeps the true
      // from init() for radios that do have a backup.
      QVERIFY(g.backupOnFlash());
    }

    void profileStartScreen()
    {
      g.checkHardwareCompatibility(false);
      g.backupOnFlash(false);
      // One bit per pixel makes 128 x 64 / 8 = 1024 bytes. Black sets each bit, so the patched
      // firmware must hold 1024 bytes of 0xFF where the image from firmwareImage() has zeros.
      QImage black(128, 64, QImage::Format_RGB32);
      black.fill(Qt::black);
      const QString picture = bench->path("splash.png");
      QVERIFY(black.save(picture));
      g.profile[g.id()].splashFile(picture);
      FlashFirmwareDialog dialog;
      // A picture in the profile makes it the first choice, without a click.
      QCOMPARE(dialog.source(), int(FlashFirmwareDialog::PROFILE));
      QVERIFY(dialog.findChild<QRadioButton*>("useProfileSplash")->isChecked());
      burn(dialog);
      const QByteArray written = bench->avrdude.get("written-flash");
      // The picture replaces bytes in place, so the size must not change although the contents do.
      QCOMPARE(written.size(), readBytes(firmwareFile).size());
      QVERIFY(written != readBytes(firmwareFile));
      QVERIFY(written.contains(QByteArray(1024, '\xff')));
      // The patched copy is gone, the firmware file itself unchanged.
      QVERIFY(!QFile::exists(generateProcessUniqueTempFileName("flash.bin")));
      QVERIFY(readBytes(firmwareFile).contains(QByteArray(1024, '\0')));
      g.profile[g.id()].splashFile("");
    }


    // A .dfu firmware with a start screen goes to dfu-util as a .dfu, its suffix CRC made anew.
    void dfuWithStartScreen()
    {
      // The test makes and checks real suffixes with this program, so it cannot run without it.
      if (!QFileInfo::exists("/usr/bin/dfu-suffix"))
        QSKIP("dfu-suffix (Debian package dfu-util) is not installed");
      useFirmware("kelvra-x9d");
      g.checkHardwareCompatibility(false);
      bench->dfu.reset();
      bench->dfu.use();
      const QByteArray image = firmwareImage("kelvra-x9d", eepromLabel(dataVersion));
      // Lowest byte first, as the DfuSe format wants its numbers: 0x08000000 becomes 00 00 00 08.
      auto le32 = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
          b[i] = char((v >> (8 * i)) & 0xFF);
        return b;
      };
      // An element is its address, its length and then the data. The target around it states the
      // length of its elements without its own header, and its name is padded to 255 bytes.
      const QByteArray element = le32(0x08000000) + le32(quint32(image.size())) + image;
      QByteArray target = "Target" + QByteArray(1, '\0') + le32(1) + QByteArray("Kelvra").leftJustified(255, '\0') +
                          le32(quint32(element.size())) + le32(1) + element;
      // The prefix is 5 + 1 + 4 + 1 = 11 bytes long, and 16 more are counted for the suffix that
      // dfu-suffix appends later. A target of 1000 bytes gives 1027.
      const QByteArray prefix = "DfuSe" + QByteArray(1, '\x01') + le32(quint32(11 + target.size() + 16)) +
                                QByteArray(1, '\x01');
      const QString dfuFile = bench->path("new.dfu");
      writeBytes(dfuFile, prefix + target);
      QProcess suffix;
      // Runs once the file is complete, because the CRC in the suffix covers the bytes before it.
      suffix.start("/usr/bin/dfu-suffix", {"-v", "0483", "-p", "df11", "-a", dfuFile});
      QVERIFY(suffix.waitForFinished(5000) && suffix.exitCode() == 0);
      g.profile[g.id()].fwName(dfuFile);
      QImage black(128, 64, QImage::Format_RGB32);
      black.fill(Qt::black);
      const QString picture = bench->path("splash.png");
      QVERIFY(black.save(picture));
      g.profile[g.id()].splashFile(picture);

      FlashFirmwareDialog dialog;
      QCOMPARE(dialog.source(), int(FlashFirmwareDialog::PROFILE));
      burn(dialog);
      const QStringList args = bench->dfu.args();
      // A .dfu file carries its addresses inside, so none may be given on the command line.
      QVERIFY2(!args.contains("--dfuse-address"), qPrintable(args.join(' ')));
      // The option and the path form one argument, and the ending shows that the patched copy is
      // still handed over as a .dfu file.
      QVERIFY2(args.last().startsWith("-D") && args.last().endsWith(".dfu"), qPrintable(args.join(' ')));
      const QByteArray written = bench->dfu.get("written");
      QCOMPARE(written.size(), readBytes(dfuFile).size());
      QVERIFY(written.startsWith("DfuSe"));
      QVERIFY(written.contains(QByteArray(1024, '\xff')));
      const QString copy = bench->path("written.dfu");
      writeBytes(copy, written);
      // The start screen changed bytes that the first CRC covered, so the old suffix would fail
      // this check; exit code 0 means that a new one was made.
      suffix.start("/usr/bin/dfu-suffix", {"-c", copy});
      QVERIFY(suffix.waitForFinished(5000));
      QVERIFY2(suffix.exitCode() == 0, suffix.readAllStandardError().constData());
      g.profile[g.id()].splashFile("");
    }

    void startScreenChoices()
    {
      FlashFirmwareDialog dialog;
      // No start screen in the firmware: the choice springs back.
      writeBytes(bench->path("plain.bin"), firmwareImage("kelvra-9x", eepromLabel(dataVersion), false));
      // The false passed for plain.bin leaves the start screen out, which is why the picture frame
      // is hidden after loading.
      prompts.files << bench->path("plain.bin");
      dialog.findChild<QPushButton*>("firmwareLoad")->click();
      QVERIFY(dialog.findChild<QFrame*>("splashFrame")->isHidden());
      dialog.findChild<QRadioButton*>("useFirmwareSplash")->click();
      QCOMPARE(prompts.texts().last(), QString("There is no start screen image in the firmware file."));

      prompts.clear();
      // Returns to the firmware that has a start screen, so the choice has something to fall back
      // on when the picture fails.
      prompts.files << firmwareFile;
      dialog.findChild<QPushButton*>("firmwareLoad")->click();
      writeBytes(bench->path("broken.png"), "no picture");
      // Choosing an external picture asks for a file at once, so the name is queued before the
      // click.
      prompts.files << bench->path("broken.png");
      dialog.findChild<QRadioButton*>("useExternalSplash")->click();
      QCOMPARE(prompts.texts().last(), "Image could not be loaded from " + bench->path("broken.png"));
      QCOMPARE(dialog.source(), int(FlashFirmwareDialog::FIRMWARE));
      QVERIFY(dialog.findChild<QRadioButton*>("useFirmwareSplash")->isChecked());
      // The folder of the chosen picture is remembered even though the picture itself could not be
      // loaded.
      QCOMPARE(g.imagesDir(), bench->temp.path());
    }
};

QTEST_MAIN(TestFlashFirmwareDialog)
#include "tst_flashfirmwaredialog.moc"
