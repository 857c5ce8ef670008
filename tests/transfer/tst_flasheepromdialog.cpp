/*
 * Writes a models and settings file to a fake avrdude through FlashEEpromDialog and compares what
 * the tool received with the file. Before each test init() builds a new bench and puts the global
 * settings and the profile, which the dialog shares, back to known values; a test then changes
 * what it needs and opens the dialog. burn() presses the write button, and since a window left
 * waiting would block it, ModalCloser closes that window after the progress state has been copied.
 * Other tests stop before the write and look at the check boxes or the patched data.
 */
#include "flashfixtures.h"

#include "copyprocess.h"
#include "flasheepromdialog.h"
#include "progresswidget.h"
#include "tempfiles.h"
#include "translations.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

class TestFlashEepromDialog : public QObject
{
    Q_OBJECT

    PromptScript prompts;
    // Holds the test's folder and the fake tools; init() replaces it, so paths taken from it are
    // good for one test only.
    QScopedPointer<TransferBench> bench;
    QString radioFile;
    QString backups;
    // Set from writeRadioFile() and required to be above 0, because firmwareCheck() uses 0 for a
    // radio without firmware.
    int dataVersion = 0;

    // Looks up the current id at each call and returns a reference, so the setters change the
    // stored profile and not a copy.
    Profile& profile() { return g.profile[g.id()]; }

    // Copied while the progress window is open, since burn() closes it. init() resets these fields
    // but burn() does not, so after a second burn() without a window they still hold the first
    // one's values.
    QString progressInfo;
    int progressValue = -1;
    int progressMaximum = -1;

    // Presses the write button; closes the progress window when it waits for the user.
    QStringList burn(FlashEEpromDialog& dialog)
    {
      // Has to exist before the click, which returns only when the whole job is over. An empty
      // list of titles means that no window waited, which is how a successful write looks here.
      ModalCloser closer;
      closer.action = [this](QWidget* modal) {
        if (ProgressWidget* progress = modal->findChild<ProgressWidget*>()) {
          progressInfo = progress->info();
          progressValue = progress->value();
          progressMaximum = progress->maximum();
        }
        modal->close();
      };
      dialog.findChild<QPushButton*>("burnButton")->click();
      return closer.titles;
    }
    // The name must be the check box's object name; findChild() gives null for anything else.
    QCheckBox* box(QDialog& dialog, const char* name) { return dialog.findChild<QCheckBox*>(name); }

  private slots:
    // The German title is the longest: the window leaves room for all of it.
    void titleFitsInGerman()
    {
      // The language has to be in place before the dialog is built, as its texts are set then.
      g.locale("de_DE");
      Translations::installTranslators();
      FlashEEpromDialog dialog(nullptr, QString());
      dialog.show();
      QTest::qWait(30);
      // Put back before the first comparison: a failing QCOMPARE leaves the function at once, and
      // later tests would then run in German.
      g.locale("");
      Translations::installTranslators();
      QCOMPARE(dialog.windowTitle(), QString("Modelle und Einstellungen in den Sender schreiben"));
      QFont bold = dialog.font();
      bold.setBold(true);
      // The title is measured in bold with 160 pixels on top, so a title 400 pixels wide needs a
      // window of at least 560.
      QVERIFY2(dialog.width() >= QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 160,
               qPrintable(QString::number(dialog.width())));
    }

    void initTestCase()
    {
      initAppTestRegistries();
      prompts.install();
      CopyProcess::setStartDelay(0);
    }
    void cleanupTestCase() { prompts.uninstall(); }
    void init()
    {
      prompts.clear();
      progressInfo.clear();
      progressValue = progressMaximum = -1;
      // Comes first because the backup folder and the radio file both lie inside the bench's
      // folder.
      bench.reset(new TransferBench());
      useFirmware("kelvra-9x");
      backups = bench->path("backups");
      QDir().mkpath(backups);
      g.backupDir(backups);
      g.enableBackup(false);
      profile().name("Bench");
      profile().pBackupDir("");
      profile().penableBackup(false);
      // Empty strings make a profile without stored calibration or hardware data; tests that patch
      // fill them in before they build the dialog.
      profile().stickPotCalib("");
      profile().trainerCalib("");
      profile().display("");
      profile().beeper("");
      profile().haptic("");
      profile().speaker("");
      radioFile = bench->path("radio.bin");
      dataVersion = writeRadioFile(radioFile);
      QVERIFY(dataVersion > 0);
      bench->avrdude.reset();
      bench->avrdude.use();
    }
    void cleanup() { bench.reset(); }

    void backupBox_data()
    {
      QTest::addColumn<QString>("profileFolder");  // "-": none, "missing": a folder that does not exist
      QTest::addColumn<bool>("appSwitch");
      QTest::addColumn<bool>("profileSwitch");
      QTest::addColumn<bool>("checked");
      QTest::addColumn<bool>("blocked");  // no backup can be made: the window says why, no write
      // Without a folder of its own the profile uses the app's folder, and either switch ticks the
      // box. With its own folder only the profile switch counts, so "own" with app on and profile
      // off gives an unticked box. A missing folder blocks the write only while the box is ticked.
      QTest::newRow("app folder, app switch") << "-" << true << false << true << false;
      QTest::newRow("app folder, profile switch") << "-" << false << true << true << false;
      QTest::newRow("app folder, off") << "-" << false << false << false << false;
      QTest::newRow("own folder follows profile switch") << "own" << true << true << true << false;
      QTest::newRow("own folder, profile switch off") << "own" << true << false << false << false;
      QTest::newRow("missing folder") << "missing" << true << true << true << true;
      QTest::newRow("missing folder, off") << "missing" << true << false << false << false;
    }
    void backupBox()
    {
      QFETCH(QString, profileFolder);
      QFETCH(bool, appSwitch);
      QFETCH(bool, profileSwitch);
      QFETCH(bool, checked);
      QFETCH(bool, blocked);
      if (profileFolder == "own") {
        QDir().mkpath(bench->path("own"));
        profile().pBackupDir(bench->path("own"));
      }
      else if (profileFolder == "missing") {
        profile().pBackupDir(bench->path("missing"));
      }
      g.enableBackup(appSwitch);
      profile().penableBackup(profileSwitch);
      FlashEEpromDialog dialog(nullptr, radioFile);
      dialog.show();
      // Visibility and geometry are read below, so the window gets time to be shown and laid out.
      QTest::qWait(20);
      QCheckBox* backup = box(dialog, "backupBeforeWrite");
      QLabel* why = dialog.findChild<QLabel*>("backupNote");
      QPushButton* write = dialog.findChild<QPushButton*>("burnButton");
      QVERIFY(backup->isEnabled());
      QCOMPARE(backup->isChecked(), checked);
      QCOMPARE(why->isVisible(), blocked);
      QCOMPARE(write->isEnabled(), !blocked);
      // Only the row with the missing folder and a ticked box goes past this point.
      if (!blocked)
        return;
      QCOMPARE(why->text(), "No backup can be made: the backup folder " + bench->path("missing") +
                              " does not exist. Untick the box to write without a backup.");
      QVERIFY(why->geometry().top() >= backup->geometry().bottom());
      // heightForWidth() is the height the wrapped text needs at the label's real width; a lower
      // label would cut the note off.
      QVERIFY(why->height() >= why->heightForWidth(why->width()));
      {
        // Lives in its own block so that it is gone before burn() sets up another closer.
        ModalCloser closer;
        QTest::mouseClick(write, Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(closer.titles.isEmpty());
      }
      QVERIFY(bench->avrdude.get("args").isEmpty());
      // Unticked, the write goes ahead without a backup.
      QTest::mouseClick(backup, Qt::LeftButton, Qt::NoModifier, QPoint(5, backup->height() / 2));
      QVERIFY(!why->isVisible());
      QVERIFY(write->isEnabled());
      QCOMPARE(burn(dialog), QStringList());
      QCOMPARE(bench->avrdude.get("written-eeprom"), readBytes(radioFile));
      QVERIFY(bench->avrdude.get("args").contains("eeprom:w:"));
    }

    void fileChecks()
    {
      // Both lengths fit: 84 is seven inputs of 12 digits, 16 is four trainer values of 4. The
      // calibration box can therefore be used, while the four digits for the speaker, where six
      // are needed, keep the hardware box disabled.
      profile().stickPotCalib(QString(84, '0'));
      profile().trainerCalib(QString(16, '0'));
      profile().display("010203");
      profile().beeper("0102");
      profile().haptic("010203");
      profile().speaker("0102");  // too short
      FlashEEpromDialog dialog(nullptr, QString());
      dialog.show();
      QVERIFY(!dialog.findChild<QPushButton*>("burnButton")->isEnabled());
      QVERIFY(box(dialog, "patchCalibration")->isHidden());
      // Queued before the click, because the load button takes its file name from here instead of
      // from a file window.
      prompts.files << radioFile;
      dialog.findChild<QPushButton*>("eepromLoad")->click();
      QVERIFY(dialog.findChild<QPushButton*>("burnButton")->isEnabled());
      QCOMPARE(dialog.findChild<QLabel*>("profileLabel")->text(), QString("Current profile: Bench"));
      QVERIFY(box(dialog, "patchCalibration")->isEnabled());
      QVERIFY(!box(dialog, "patchHardwareSettings")->isEnabled());
      writeBytes(bench->path("junk.bin"), "junk");
      prompts.files << bench->path("junk.bin");
      dialog.findChild<QPushButton*>("eepromLoad")->click();
      // A bad file chosen after a good one must take the write button away again; the earlier
      // success does not carry over.
      QVERIFY(!dialog.findChild<QPushButton*>("burnButton")->isEnabled());
      QCOMPARE(prompts.messages.last().title, QString("Error"));
    }

    void calibrationLengthFollowsBoard()
    {
      // The 9X has three pots: (4 + 3) x 12 characters.
      profile().stickPotCalib(QString(96, '0'));
      // The 96 digits above make eight inputs of 12, one too many. The trainer string has a valid
      // length, so the stick string alone keeps the box disabled: extra digits are refused, not
      // cut off.
      profile().trainerCalib(QString(16, '0'));
      FlashEEpromDialog dialog(nullptr, radioFile);
      dialog.show();
      QVERIFY(!box(dialog, "patchCalibration")->isEnabled());
    }

    void patches()
    {
      QString calib;
      // Each input takes 12 hex digits: middle, negative span and positive span, each a signed
      // 16-bit value. For i = 2 this gives 0102 FFFD 7FFF, so calibSpanNeg[2] is -3 and
      // calibSpanPos[2] is 32767.
      for (int i = 0; i < 7; ++i)
        calib += QString("%1%2%3").arg(0x0100 + i, 4, 16, QChar('0')).arg(0xFFFF - i, 4, 16, QChar('0')).arg(
          0x7FFF, 4, 16, QChar('0'));
      profile().stickPotCalib(calib.toUpper());
      // Four signed 16-bit values: 0001 is 1, FFFE is -2, 0010 is 16 and 8000 is -32768, the
      // lowest possible.
      profile().trainerCalib("0001FFFE00108000");
      profile().txVoltageCalibration(250);  // signed 8-bit: -6
      profile().txCurrentCalibration(5);
      profile().ppmMultiplier(3);
      // From here each setting takes two hex digits. 01 0A 20 means optrexDisplay on, contrast 10
      // and backlightBright 32.
      profile().display("010A20");
      profile().beeper("FE05");
      // Signed bytes: FF is -1 and F2 is 242 - 256 = -14. The last speaker byte below is unsigned
      // instead, so its FF stays 255.
      profile().haptic("FFF203");
      profile().speaker("0310FF");
      profile().vBatWarn(90);
      profile().gsStickMode(2);
      FlashEEpromDialog dialog(nullptr, radioFile);
      // Called directly and without the write button, so the converted values can be read from
      // dialog.data() with no write to the radio.
      QVERIFY(dialog.patchCalibration());
      QVERIFY(dialog.patchHardwareSettings());
      const GeneralSettings& settings = dialog.data().generalSettings;
      QCOMPARE(settings.calibMid[6], 0x106);
      QCOMPARE(settings.calibSpanNeg[0], -1);
      QCOMPARE(settings.calibSpanNeg[2], -3);
      QCOMPARE(settings.calibSpanPos[4], 0x7FFF);
      QCOMPARE(settings.trainer.calib[0], 1);
      QCOMPARE(settings.trainer.calib[1], -2);
      QCOMPARE(settings.trainer.calib[3], -32768);
      QCOMPARE(settings.txVoltageCalibration, -6);
      QCOMPARE(settings.ppmMultiplier, 3);
      QVERIFY(settings.optrexDisplay);
      QCOMPARE(settings.contrast, 10u);
      QCOMPARE(settings.backlightBright, 32u);
      QCOMPARE(settings.beeperMode, -2);
      QCOMPARE(settings.beeperLength, 5);
      QCOMPARE(settings.hapticMode, -1);
      QCOMPARE(settings.hapticStrength, -14);
      QCOMPARE(settings.hapticLength, 3);
      QCOMPARE(settings.speakerMode, 3u);
      QCOMPARE(settings.speakerPitch, 16u);
      QCOMPARE(settings.speakerVolume, 255);
      QCOMPARE(settings.vBatWarn, 90u);
      QCOMPARE(settings.stickMode, 2u);

      // Changed after the dialog was built, and still noticed: patchHardwareSettings() reads the
      // profile when it is called. One byte where three are needed makes it return false.
      profile().speaker("03");
      QVERIFY(!dialog.patchHardwareSettings());
      QCOMPARE(prompts.texts().last(), QString("Wrong radio setting data in profile, Settings not patched"));
    }

    void patchedWriteGoesThroughTemporaryImage()
    {
      // All four strings need their full length, or the hardware patch is refused.
      profile().display("000A20");
      profile().beeper("0005");
      profile().haptic("000203");
      profile().speaker("031010");
      profile().gsStickMode(3);
      FlashEEpromDialog dialog(nullptr, radioFile);
      dialog.show();
      box(dialog, "patchHardwareSettings")->setChecked(true);
      burn(dialog);
      const QByteArray written = bench->avrdude.get("written-eeprom");
      QVERIFY(!written.isEmpty());
      // Loaded back through Storage so the settings can be compared: stickMode shows that the
      // patch arrived, the model name that the models came through with it.
      writeBytes(bench->path("back.bin"), written);
      RadioData back;
      Storage storage(bench->path("back.bin"));
      QVERIFY(storage.load(back));
      QCOMPARE(back.generalSettings.stickMode, 3u);
      QCOMPARE(QString(back.models[0].name), QString("Glider"));
      // The patched copy of the models is gone with the write, written or not.
      QVERIFY(!QFileInfo::exists(generateProcessUniqueTempFileName("temp.bin")));
      // The same write again, now with the tool failing. The progress window stays open, so burn()
      // returns its title, and the temporary copy must be gone in this case too.
      bench->avrdude.set("exit-eeprom-w", "1");
      FlashEEpromDialog failing(nullptr, radioFile);
      failing.show();
      box(failing, "patchHardwareSettings")->setChecked(true);
      QCOMPARE(burn(failing), QStringList{"Write Models and Settings to Radio"});
      QVERIFY(!QFileInfo::exists(generateProcessUniqueTempFileName("temp.bin")));
    }

    // A link planted under the patched copy's name does not take the radio image.
    void patchedCopyIgnoresPlantedLink()
    {
      // The test relies on this call giving the same path each time within one process; that is
      // how it knows the dialog's temporary name beforehand.
      const QString planted = generateProcessUniqueTempFileName("temp.bin");
      const QString victim = bench->path("victim.bin");
      writeBytes(victim, "someone else's file");
      // The existing file comes first, the new link second. A write that followed the link would
      // end up in victim.bin.
      QVERIFY(QFile::link(victim, planted));
      profile().display("000A20");
      profile().beeper("0005");
      profile().haptic("000203");
      profile().speaker("031010");
      profile().gsStickMode(2);
      FlashEEpromDialog dialog(nullptr, radioFile);
      dialog.show();
      box(dialog, "patchHardwareSettings")->setChecked(true);
      burn(dialog);
      QCOMPARE(readBytes(victim), QByteArray("someone else's file"));
      const QByteArray written = bench->avrdude.get("written-eeprom");
      writeBytes(bench->path("back.bin"), written);
      RadioData back;
      QVERIFY(Storage(bench->path("back.bin")).load(back));
      QCOMPARE(back.generalSettings.stickMode, 2u);
      // exists() follows links and is false for one whose target is gone, so isSymLink() is needed
      // to show that the link itself was removed.
      QVERIFY(!QFileInfo::exists(planted) && !QFileInfo(planted).isSymLink());
    }

    void plainWriteWithBackup()
    {
      g.enableBackup(true);
      // What the fake gives back when it is read. It differs from the radio file, so the backup
      // compared below can only have come from the radio.
      bench->avrdude.set("fixture-eeprom", "old radio data");
      FlashEEpromDialog dialog(nullptr, radioFile);
      dialog.show();
      QCOMPARE(burn(dialog), QStringList());  // success: no window waits
      QCOMPARE(bench->avrdude.get("written-eeprom"), readBytes(radioFile));
      const QStringList saved = QDir(backups).entryList(QDir::Files);
      QCOMPARE(saved.size(), 1);
      QCOMPARE(readBytes(backups + "/" + saved.first()), QByteArray("old radio data"));
    }

    // A failed read or write says so with the details hidden, and its bar is not full.
    void failuresSayTheyFailed_data()
    {
      QTest::addColumn<QString>("steering");  // the fake avrdude's file set to make it fail
      QTest::addColumn<QByteArray>("value");
      QTest::addColumn<bool>("check");
      QTest::addColumn<QString>("info");
      const QString notRead = "Models and Settings could not be read from the radio.";
      const QString notWritten = "Models and Settings could not be written to the radio.";
      // With the check ticked the failing read belongs to the compatibility check, in the next row
      // to the backup, and each has its own text. Exit codes 1 and 2 are expected to count alike.
      QTest::newRow("read exit 1") << "exit-eeprom-r" << QByteArray("1") << true << notRead;
      QTest::newRow("backup exit 2") << "exit-eeprom-r" << QByteArray("2") << false
                                     << "Models and Settings could not be backed up: nothing was written to the radio.";
      QTest::newRow("write exit 1") << "exit-eeprom-w" << QByteArray("1") << false << notWritten;
      QTest::newRow("write exit 2") << "exit-eeprom-w" << QByteArray("2") << false << notWritten;
      QTest::newRow("write crash") << "crash" << QByteArray() << false << notWritten;
    }
    void failuresSayTheyFailed()
    {
      QFETCH(QString, steering);
      QFETCH(QByteArray, value);
      QFETCH(bool, check);
      QFETCH(QString, info);
      g.outputDisplayDetails(false);
      // Taken from the expected text: only the "backup exit 2" row contains "backed up", so only
      // that row runs with backups on.
      g.enableBackup(info.contains("backed up"));
      bench->avrdude.set(steering, value);
      FlashEEpromDialog dialog(nullptr, radioFile);
      dialog.show();
      // Clicks near the left edge, on the box's indicator, because the middle of a wide check box
      // can lie beyond the part that reacts.
      if (check)
        QTest::mouseClick(box(dialog, "checkFirmwareCompatibility"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
      QCOMPARE(burn(dialog), QStringList{"Write Models and Settings to Radio"});
      QCOMPARE(progressInfo, info);
      // Also fails if no progress window was seen, as both values are then still -1.
      QVERIFY2(progressValue < progressMaximum,
               qPrintable(QString("%1 of %2").arg(progressValue).arg(progressMaximum)));
      // A failed read, whether for the check or for the backup, must end the job before the write.
      if (steering == "exit-eeprom-r")
        QVERIFY(bench->avrdude.get("written-eeprom").isEmpty());
    }

    void firmwareCheck_data()
    {
      QTest::addColumn<int>("radioVersion");  // the radio firmware's data version: -1 the file's, 0 none
      QTest::addColumn<int>("answer");
      QTest::addColumn<QString>("message");
      QTest::addColumn<bool>("written");
      // Equal versions raise no question, so the queued answer stays unused in this row.
      QTest::newRow("same version") << -1 << int(QMessageBox::Ok) << "" << true;
      QTest::newRow("conversion fails, continue") << 0 << int(QMessageBox::Yes)
                                                  << "Cannot check Models and Settings compatibility! Continue "
                                                     "anyway?"
                                                  << true;
      QTest::newRow("conversion fails, stop") << 0 << int(QMessageBox::No)
                                              << "Cannot check Models and Settings compatibility! Continue anyway?"
                                              << false;
    }
    void firmwareCheck()
    {
      QFETCH(int, radioVersion);
      QFETCH(int, answer);
      QFETCH(QString, message);
      QFETCH(bool, written);
      bench->avrdude.set("fixture-eeprom", readBytes(radioFile));
      // Qt Test runs the data function before init(), so the row cannot rely on dataVersion; -1 is
      // exchanged for it here.
      if (radioVersion < 0)
        radioVersion = dataVersion;
      // Version 0 gives the radio plain text with no version label in it, so the check cannot
      // succeed and the user is asked.
      bench->avrdude.set("fixture-flash", radioVersion ? firmwareImage("kelvra-9x", eepromLabel(radioVersion))
                                                       : QByteArray("no firmware"));
      prompts.answers << QMessageBox::StandardButton(answer);
      FlashEEpromDialog dialog(nullptr, radioFile);
      dialog.show();
      box(dialog, "checkFirmwareCompatibility")->setChecked(true);
      burn(dialog);
      QCOMPARE(prompts.texts(), message.isEmpty() ? QStringList() : QStringList{message});
      QCOMPARE(!bench->avrdude.get("written-eeprom").isEmpty(), written);
      // init() turned backups off, so what the check reads from the radio must not end up in the
      // backup folder.
      QVERIFY(QDir(backups).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(TestFlashEepromDialog)
#include "tst_flasheepromdialog.moc"
