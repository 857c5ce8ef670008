/*
 * Tests how a simulator start is set up: from the command line through cliOptions, and from the
 * SimulatorStartupDialog, which both fill a SimulatorOptions and a profile ID. The profiles live
 * in the global settings object g, which initTestCase fills with four of them and which tests
 * extend and tidy up again. Message boxes are caught by a handler that stores their text in boxes,
 * so nothing blocks; the tests of the help box and of the file dialogs let real windows open and
 * answer them from timers. The temporary folder dir serves as the last used data folder, from
 * which default file names are built.
 */
#include "appdata.h"
#include "firmware.h"
#include "simulationtestsupport.h"
#include "simulatoroptions.h"
#include "simulatorstartup.h"
#include "simulatorstartupdialog.h"

#include <QAbstractButton>
#include <QCommandLineParser>
#include <QScreen>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// Without options the profile stores no radio and no data source, so code that reads it has to
// fall back on the firmware type given here.
void makeProfile(int id, const QString& name, const QString& fwType, const SimulatorOptions& options = {})
{
  g.profile[id].name(name);
  g.profile[id].fwType(fwType);
  g.profile[id].simulatorOptions(options);
}

// The dialog writes its result into options and profileId, so both must outlive it. It is created
// on the heap so that a test can delete it early; such a test sets the pointer to null, which
// makes the delete in the destructor do nothing.
struct DialogRig
{
  SimulatorOptions options;
  int profileId;
  SimulatorStartupDialog* dialog;
  explicit DialogRig(int id) : profileId(id) { dialog = new SimulatorStartupDialog(&options, &profileId); }
  ~DialogRig() { delete dialog; }
  // Looks a widget up by its object name. A wrong name or type gives null, which the helpers below
  // would dereference.
  template <typename T> T* w(const char* name) { return dialog->findChild<T*>(name); }
  QString text(const char* name) { return w<QLineEdit>(name)->text(); }
  bool checked(const char* name) { return w<QRadioButton>(name)->isChecked(); }
  // Asks whether the row itself was hidden. isVisible() would be false for every row as long as
  // the dialog has not been shown, as in several tests.
  bool rowShown(const char* name) { return !w<QWidget>(name)->isHidden(); }
};

// Answers the next file dialog from inside its own event loop, as a user would: types the choice into its
// name field and presses Enter (Escape for no choice). Keeps the dialog's title and options and the text of
// every box it raises, each answered with Yes.
struct FileDialogAnswer
{
  QString title;
  QFileDialog::Options options;
  QStringList boxes;
  bool answered = false;
  // Owner of the pending timer calls: when the answer object goes away they are dropped, so poll()
  // cannot run on a destroyed object. As the last member it is destroyed first.
  QObject context;

  // Must be constructed before the dialog is opened, because opening blocks the test. The first
  // look usually finds nothing and merely starts the timer chain.
  explicit FileDialogAnswer(const QString& choice) { poll(choice, 0); }

  // Looks for a modal window every 20 ms, for up to 200 rounds or about 4 seconds. After that a
  // window that is still open gets Escape, so a test ends with a failure rather than hanging. The
  // chain stops early once the file dialog has been answered and neither it nor a message box is
  // open.
  void poll(const QString& choice, int round)
  {
    QWidget* modal = QApplication::activeModalWidget();
    if (answered && !qobject_cast<QFileDialog*>(modal) && !qobject_cast<QMessageBox*>(modal))
      return;
    // The next look is due before anything is pressed: a press may open a box with a loop of its own.
    if (round < 200)
      QTimer::singleShot(20, &context, [this, choice, round]() { poll(choice, round + 1); });
    else if (modal)
      QTest::keyClick(modal, Qt::Key_Escape);
    // A question raised by the file dialog is the active modal window while it is open, so it is
    // met here in a later round, before the dialog below it.
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      boxes << box->text();
      QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    }
    else if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && !answered) {
      // Set before any key is pressed: the press can run an event loop in which poll() is entered
      // again, and the choice must not be typed twice.
      answered = true;
      // Title and options are read now, since the key press closes the dialog.
      title = dialog->windowTitle();
      options = dialog->options();
      if (choice.isEmpty()) {
        QTest::keyClick(dialog, Qt::Key_Escape);
      }
      else {
        // This is the name of the input line in Qt's own file dialog; a native dialog has no such
        // child.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        name->setText(choice);
        QTest::keyClick(name, Qt::Key_Return);
      }
    }
  }
};

}  // namespace

class TestSimulatorStartup : public QObject
{
    Q_OBJECT

  private:
    // Removed from disk together with the test object. Its path is the folder that default data
    // files are expected in.
    QTemporaryDir dir;

    void keepBoxes()
    {
      // Replaces real boxes with a record of the form "title|text" and answers Ok at once.
      ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& m) {
        boxes << m.title + "|" + m.text;
        return QMessageBox::Ok;
      });
    }

  private slots:
    void initTestCase()
    {
      // Name and version are part of the box titles and of the version text compared later, so
      // they are set before anything else.
      QCoreApplication::setApplicationName("Kelvra Simulator");
      QCoreApplication::setApplicationVersion("2.2.4");
      useStandin("kelvra-x9d+");
      g.eepromDir(dir.path());
      // The type carries build options after the radio name, which have to be stripped to find the
      // radio: kelvra-x9d+-noheli-en becomes kelvra-x9d+.
      makeProfile(0, "Taranis", "kelvra-x9d+-noheli-en");
      makeProfile(1, "Horus", "kelvra-x12s");
      // Two profiles share one name on purpose, for the lookup by name.
      makeProfile(2, "Shared", "kelvra-x7");
      makeProfile(3, "Shared", "kelvra-x9e");
      keepBoxes();
    }

    // Runs before each test function and each data row, so every row counts only its own boxes.
    void init() { boxes.clear(); }

    // The radio part of an ID ends at its second dash, except that an ID with a leading dash is
    // kept whole. The file name drops the kelvra- prefix in either case of letters and gets .kvr
    // for radios with folder storage, .bin for the others.
    void statics_data()
    {
      QTest::addColumn<QString>("id");
      QTest::addColumn<bool>("folders");
      QTest::addColumn<QString>("radioId");
      QTest::addColumn<QString>("fileName");
      QTest::newRow("x9d+") << "kelvra-x9d+" << false << "kelvra-x9d+" << "eeprom-x9d+.bin";
      QTest::newRow("x9d+ with options") << "kelvra-x9d+-noheli-en" << false << "kelvra-x9d+" << "eeprom-x9d+.bin";
      QTest::newRow("x12s") << "kelvra-x12s" << true << "kelvra-x12s" << "eeprom-x12s.kvr";
      QTest::newRow("X10 upper case") << "KELVRA-X10" << true << "KELVRA-X10" << "eeprom-X10.kvr";
      QTest::newRow("horus") << "kelvra-horus-en" << true << "kelvra-horus" << "eeprom-horus.kvr";
      QTest::newRow("empty") << "" << false << "" << "eeprom-.bin";
      QTest::newRow("leading dash") << "-x9d-y" << false << "-x9d-y" << "eeprom--x9d-y.bin";
      QTest::newRow("no dash") << "kelvra" << false << "kelvra" << "eeprom-kelvra.bin";
    }

    void statics()
    {
      QFETCH(QString, id);
      QFETCH(bool, folders);
      QFETCH(QString, radioId);
      QFETCH(QString, fileName);
      QCOMPARE(SimulatorStartupDialog::usesCategorizedStorage(id), folders);
      QCOMPARE(SimulatorStartupDialog::findRadioId(id), radioId);
      QCOMPARE(SimulatorStartupDialog::radioEepromFileName(id, "/data"), QString("/data/" + fileName));
      // Without a folder argument the last used folder from the settings is taken, which is dir
      // here.
      QCOMPARE(SimulatorStartupDialog::radioEepromFileName(id), QDir(dir.path()).filePath(fileName));
    }

    // Results: 0 for an empty command line, 1 when options were taken over, 2 after help or
    // version text, 3 after an error. Types: 0 file, 1 folder, 2 SD path.
    void commandLine_data()
    {
      QTest::addColumn<QStringList>("arguments");
      QTest::addColumn<int>("result");
      QTest::addColumn<int>("profile");
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<QString>("dataFile");
      QTest::addColumn<QString>("dataFolder");
      QTest::addColumn<int>("type");
      QTest::addColumn<QString>("message");
      const QString data = dir.path() + "/";
      QTest::newRow("nothing") << QStringList() << 0 << 0 << "" << "" << "" << 0 << "";
      // Help is handled before the profile is looked up, so the unknown 99 causes no error. An
      // unknown option, two rows below, still wins over help.
      QTest::newRow("help wins") << QStringList{"-h", "-p", "99"} << 2 << 0 << "" << "" << "" << 0 << "Usage:";
      QTest::newRow("version") << QStringList{"-v"} << 2 << 0 << "" << "" << "" << 0 << "Kelvra Simulator v2.2.4 ";
      QTest::newRow("help and unknown") << QStringList{"-h", "--nosuch"} << 3 << 0 << "" << "" << "" << 0
                                        << "Unknown option 'nosuch'.";
      QTest::newRow("profile not found") << QStringList{"-p", "14"} << 3 << 0 << "" << "" << "" << 0
                                         << "Error: Profile ID 14 was not found.";
      // A name that matches no profile ends up as ID -1, which is what the message shows. Of two
      // profiles with the same name the lower ID is used, so Shared gives 2.
      QTest::newRow("name not found") << QStringList{"-p", "NoSuch"} << 3 << 0 << "" << "" << "" << 0
                                      << "Error: Profile ID -1 was not found.";
      // A profile that stores no radio gives no default file (the dialog finds one for its radio).
      QTest::newRow("name of two profiles") << QStringList{"-p", "Shared"} << 1 << 2 << "" << "" << "" << 0 << "";
      // Names are compared with regard to case, so shared does not find Shared.
      QTest::newRow("name case") << QStringList{"-p", "shared"} << 3 << 0 << "" << "" << "" << 0 << "-1";
      QTest::newRow("radio") << QStringList{"-r", "kelvra-x12s"} << 1 << 0 << "kelvra-x12s"
                             << data + "eeprom-x12s.kvr" << "" << 0 << "";
      QTest::newRow("bad start-with") << QStringList{"-w", "SD"} << 3 << 0 << "" << "" << "" << 0
                                      << "Unrecognized startup data source type: SD";
      QTest::newRow("start-with sd") << QStringList{"-w", "sd"} << 1 << 0 << "" << "" << "" << 2 << "";
      // A source named relative to the working folder is kept as the file or folder it names there: it is
      // stored in the profile, and a later start from elsewhere uses the same data.
      const QDir here = QDir::current();
      QTest::newRow("file argument") << QStringList{"radio.kvr"} << 1 << 0 << "" << here.absoluteFilePath("radio.kvr")
                                     << "" << 0 << "";
      // For a path that does not exist, the length of the extension decides between file and
      // folder: three letters (kvr) and six (eeprom) make a file, one (b) and seven (abcdefg) a
      // folder.
      QTest::newRow("six-letter extension") << QStringList{"a.eeprom"} << 1 << 0 << ""
                                            << here.absoluteFilePath("a.eeprom") << "" << 0 << "";
      QTest::newRow("one-letter extension") << QStringList{"a.b"} << 1 << 0 << "" << "" << here.absoluteFilePath("a.b")
                                            << 1 << "";
      QTest::newRow("long extension") << QStringList{"a.abcdefg"} << 1 << 0 << "" << ""
                                      << here.absoluteFilePath("a.abcdefg") << 1 << "";
      QTest::newRow("folder argument") << QStringList{"models"} << 1 << 0 << "" << "" << here.absoluteFilePath("models")
                                       << 1 << "";
      QTest::newRow("file below the working folder") << QStringList{"sub/../radio.kvr"} << 1 << 0 << ""
                                                     << here.absoluteFilePath("radio.kvr") << "" << 0 << "";
      // The extension card would pass for a file by its length, but the folder exists, and that
      // counts first.
      QTest::newRow("existing folder with a dot") << QStringList{dir.path() + "/sd.card"} << 1 << 0 << ""
                                                  << "" << dir.path() + "/sd.card" << 1 << "";
      // The folder is stored, but an explicit -w keeps its say on the type: it stays 0 (file)
      // instead of the 1 that a folder argument alone gives.
      QTest::newRow("folder, then start-with") << QStringList{"-w", "file", "models"} << 1 << 0 << "" << ""
                                               << here.absoluteFilePath("models") << 0 << "";
    }

    void commandLine()
    {
      QFETCH(QStringList, arguments);
      QFETCH(int, result);
      QFETCH(int, profile);
      QFETCH(QString, firmwareId);
      QFETCH(QString, dataFile);
      QFETCH(QString, dataFolder);
      QFETCH(int, type);
      QFETCH(QString, message);
      // Has to exist before cliOptions runs, for the row with the dotted folder name.
      QDir(dir.path()).mkpath("sd.card");
      SimulatorOptions options;
      int profileId = 0;
      // The list begins with a program name, which the command line parser skips.
      QCOMPARE(cliOptions(&options, &profileId, QStringList("simulator") + arguments), result);
      QCOMPARE(profileId, profile);
      QCOMPARE(options.firmwareId, firmwareId);
      QCOMPARE(options.dataFile, dataFile);
      QCOMPARE(options.dataFolder, dataFolder);
      QCOMPARE(int(options.startupDataType), type);
      if (message.isEmpty()) {
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join("\n")));
      }
      else {
        // Any text for the user comes in a single box, as preformatted HTML under the application
        // name.
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes[0].startsWith("Kelvra Simulator|<html><body><pre>"), qPrintable(boxes[0]));
        QVERIFY2(boxes[0].contains(message), qPrintable(boxes[0]));
      }
    }

    // The SD-card copy folder is stored in the profile too: one named relative to the working folder is
    // kept as the folder it names there.
    void commandLineSdPathIsAbsolute_data()
    {
      QTest::addColumn<QString>("given");
      QTest::addColumn<QString>("sdPath");
      QTest::newRow("relative") << "card" << QDir::current().absoluteFilePath("card");
      QTest::newRow("absolute") << "/sd/copy" << "/sd/copy";
    }
    void commandLineSdPathIsAbsolute()
    {
      QFETCH(QString, given);
      QFETCH(QString, sdPath);
      SimulatorOptions options;
      int profileId = 0;
      // An SD path alone is enough for result 1; no profile or radio is needed.
      QCOMPARE(cliOptions(&options, &profileId, {"simulator", "-s", given}), 1);
      QCOMPARE(options.sdPath, sdPath);
    }

    void helpListsProfilesAndRadios()
    {
      const QString text = sharedHelpText();
      QVERIFY(text.startsWith("\nAvailable profiles:\n\tID: 0; Name: Taranis\n\tID: 1; Name: Horus\n"));
      QVERIFY(text.contains("\nAvailable radios:\n\tkelvra-9x\n"));
      QVERIFY(text.endsWith("\tkelvra-xlite\n"));
      // The end of the version text is a date that differs between builds, so it is matched by its
      // shape: month, a day of one or two digits, year.
      QVERIFY(QRegularExpression("^Kelvra Simulator v2\\.2\\.4 [A-Z][a-z]{2} \\d{1,2} \\d{4}$")
                .match(simulatorVersionText())
                .hasMatch());
    }

    // With no last used folder the default data file still names one folder, whatever the program's
    // working folder: it is stored in the profile and written on close.
    void defaultDataFileIsAbsolute_data()
    {
      QTest::addColumn<QString>("from");
      QTest::newRow("helper") << "helper";
      QTest::newRow("start-up dialog") << "dialog";
      QTest::newRow("command line") << "command line";
    }
    void defaultDataFileIsAbsolute()
    {
      QFETCH(QString, from);
      // Kept so that the folder can be put back; the tests after this one expect their files in
      // dir.
      const QString lastDir = g.eepromDir();
      g.eepromDir("");
      // With no last used folder, the home folder takes its place.
      const QString expected = QDir::home().filePath("eeprom-x9d+.bin");
      QString file;
      if (from == "helper") {
        file = SimulatorStartupDialog::radioEepromFileName("kelvra-x9d+");
      }
      else if (from == "dialog") {
        DialogRig rig(0);
        file = rig.text("dataFile");
        rig.dialog->accept();
        QCOMPARE(rig.options.dataFile, file);
      }
      else {
        SimulatorOptions options;
        int profileId = 0;
        QCOMPARE(cliOptions(&options, &profileId, {"simulator", "-r", "kelvra-x9d+"}), 1);
        file = options.dataFile;
      }
      // Restored ahead of the checks below, because a failing check leaves the function at once.
      g.eepromDir(lastDir);
      QVERIFY2(QDir::isAbsolutePath(file), qPrintable(file));
      QCOMPARE(file, expected);
    }

    // A data source named on the command line with a profile that stores no simulator options: the
    // start-up dialog opens, as the program opens it, and shows that source, not the profile's default.
    void commandLineSourceInTheDialog_data()
    {
      // A source that is not named keeps its default: the file named after the profile's radio,
      // and the last used folder.
      QTest::addColumn<QStringList>("arguments");
      QTest::addColumn<QString>("dataFile");
      QTest::addColumn<QString>("dataFolder");
      QTest::addColumn<QString>("source");
      const QString data = dir.path();
      QTest::newRow("file") << QStringList{"--profile", "0", "/my/given.bin"} << "/my/given.bin" << data
                            << "optFile";
      QTest::newRow("profile by name") << QStringList{"-p", "Taranis", "given.bin"}
                                       << QDir::current().absoluteFilePath("given.bin") << data << "optFile";
      QTest::newRow("folder of a folder radio") << QStringList{"-p", "1", "/my/models"}
                                                << data + "/eeprom-x12s.kvr" << "/my/models" << "optFolder";
      QTest::newRow("nothing named") << QStringList{"-p", "0"} << data + "/eeprom-x9d+.bin" << data << "optFile";
    }
    void commandLineSourceInTheDialog()
    {
      QFETCH(QStringList, arguments);
      QFETCH(QString, dataFile);
      QFETCH(QString, dataFolder);
      QFETCH(QString, source);
      SimulatorOptions options;
      // Starts on a profile that no row names. A profile argument that was not taken over would
      // show up as the default file of another radio.
      int profileId = 3;
      QCOMPARE(cliOptions(&options, &profileId, QStringList("simulator") + arguments), 1);
      QVERIFY(options.firmwareId.isEmpty());  // so the program opens the dialog
      SimulatorStartupDialog dialog(&options, &profileId);
      dialog.show();
      // The dialog is shown for real because Return has to reach its default button as a key
      // press.
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      QCOMPARE(dialog.findChild<QLineEdit*>("dataFile")->text(), dataFile);
      QCOMPARE(dialog.findChild<QLineEdit*>("dataFolder")->text(), dataFolder);
      QVERIFY(dialog.findChild<QRadioButton*>(source)->isChecked());
      QTest::keyClick(&dialog, Qt::Key_Return);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(options.dataFile, dataFile);
      // The checked button and the stored type must agree after accepting.
      QCOMPARE(int(options.startupDataType), source == "optFolder" ? int(STARTUP_DATA_FOLDER) : int(STARTUP_DATA_FILE));
    }

    // A profile without a name is listed by its radio, as the main window titles it; one with neither
    // (as the settings store's first start leaves profile 0) is not listed.
    void helpNamesUnnamedProfiles()
    {
      makeProfile(5, "", "kelvra-x7");
      makeProfile(6, "", "");
      QVERIFY(g.getActiveProfiles().contains(6));
      const QString text = sharedHelpText();
      // The extra profiles go as soon as the text is taken, so a failing check below does not
      // leave them to other tests.
      g.profile[5].remove();
      g.profile[6].remove();
      const QString radio = Firmware::getFirmwareForId("kelvra-x7")->getName();
      QVERIFY(!radio.isEmpty());
      // Profile 5 must follow directly on 3, and the list of radios directly on 5, so the expected
      // text leaves no room for a line about profile 6.
      QVERIFY2(text.contains("\tID: 3; Name: Shared\n\tID: 5; Radio: " + radio + "\n\nAvailable radios:"),
               qPrintable(text));
      QVERIFY(!text.contains("ID: 6"));
    }

    // The help box, shown for real, lies inside the screen with its OK button, however long its text.
    void helpBoxFitsTheScreen()
    {
      // An empty handler lets the real box open. keepBoxes() puts the recording one back
      // afterwards.
      ShellPrompts::setMessageHandler({});
      QRect frame, button, area;
      // showHelp() blocks while the box is open, so this call is queued first and runs inside the
      // box's event loop. It measures the box and then clicks OK to let showHelp() return.
      QTimer::singleShot(0, this, [&]() {
        auto * box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
          return;
        area = box->screen()->availableGeometry();
        frame = box->geometry();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        // The button's own coordinates are turned into screen coordinates, which can be compared
        // with the area of the screen.
        button = QRect(ok->mapToGlobal(QPoint()), ok->size());
        QTest::mouseClick(ok, Qt::LeftButton);
      });
      QCommandLineParser parser;
      // Sixty options make the text long enough to put the height limit to the test.
      for (int i = 0; i < 60; ++i)
        parser.addOption(QCommandLineOption(QString("option-%1").arg(i), "An option of the help text."));
      showHelp(parser);
      keepBoxes();
      // The area stays empty when the timer found no message box, so this tells a missing box from
      // a misplaced one.
      QVERIFY2(!area.isEmpty(), "no box shown");
      QVERIFY2(area.contains(frame), qPrintable(QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
      QVERIFY(area.contains(button));
    }

    // The start-up dialog lists the profile as the help box names it, never as a blank row.
    void dialogNamesUnnamedProfiles()
    {
      makeProfile(5, "", "kelvra-x7");
      DialogRig rig(5);
      auto* box = rig.w<QComboBox>("radioProfile");
      // Rows carry the profile ID as item data, so the row is found without relying on its text;
      // -1 means not listed.
      const int row = box->findData(5);
      const QString listed = row >= 0 ? box->itemText(row) : QString("(not listed)");
      const QString shown = box->currentText();
      // The texts are copied first, then the dialog is deleted while its profile still exists. The
      // null pointer below keeps the rig from deleting it twice.
      delete rig.dialog;
      rig.dialog = nullptr;
      g.profile[5].remove();
      const QString radio = Firmware::getFirmwareForId("kelvra-x7")->getName();
      QCOMPARE(listed, radio);
      QCOMPARE(shown, radio);
    }

    void dialogNotActiveProfile()
    {
      // ID 9 does not exist. The box then shows the first profile, but nothing of it is loaded:
      // file and SD path stay empty and no source is chosen. Accepting still returns that first
      // profile, ID 0.
      DialogRig rig(9);
      QCOMPARE(rig.w<QComboBox>("radioProfile")->currentText(), QString("Taranis"));
      QCOMPARE(rig.w<QComboBox>("radioType")->currentIndex(), 0);
      QVERIFY(rig.text("dataFile").isEmpty());
      QVERIFY(rig.text("sdPath").isEmpty());
      QVERIFY(!rig.checked("optFile") && !rig.checked("optFolder") && !rig.checked("optSdPath"));
      rig.dialog->accept();
      QCOMPARE(rig.profileId, 0);
      QVERIFY(rig.options.dataFile.isEmpty());
    }

    // A profile without a stored radio takes its firmware type; the radio kind shows or hides the folder rows.
    void dialogRadioKinds()
    {
      DialogRig rig(0);
      QCOMPARE(rig.w<QComboBox>("radioType")->currentText(), QString("kelvra-x9d+"));
      QCOMPARE(rig.text("dataFile"), QDir(dir.path()).filePath("eeprom-x9d+.bin"));
      QVERIFY(!rig.rowShown("wdgt_dataSource"));
      QVERIFY(!rig.rowShown("wdgt_dataFolder"));
      QVERIFY(rig.checked("optFile"));

      // Another radio brings its own default file name and, being one with folder storage, shows
      // the source and folder rows.
      rig.w<QComboBox>("radioType")->setCurrentText("kelvra-x12s");
      QVERIFY(rig.rowShown("wdgt_dataSource"));
      QVERIFY(rig.rowShown("wdgt_dataFolder"));
      QCOMPARE(rig.text("dataFile"), QDir(dir.path()).filePath("eeprom-x12s.kvr"));
      ShellPrompts::setFileHandler([](QWidget*, const ShellPrompts::FileRequest& r) {
        return r.caption == "Select SD Card Image Folder" ? QString("/sd/copy") : QString();
      });
      // The click goes by name through the meta-object, since the pointer is a plain QWidget and
      // has no click() of its own.
      rig.w<QWidget>("btnSelectSdPath")->metaObject()->invokeMethod(rig.w<QWidget>("btnSelectSdPath"), "click");
      QVERIFY(rig.checked("optSdPath"));

      rig.w<QComboBox>("radioType")->setCurrentText("kelvra-x7");
      // The SD path chosen for the x12s cannot stay selected once its row is hidden, so the choice
      // falls back to the file.
      QVERIFY(!rig.rowShown("wdgt_dataSource"));
      QVERIFY(rig.checked("optFile"));
      rig.w<QWidget>("btnSelectSdPath")->metaObject()->invokeMethod(rig.w<QWidget>("btnSelectSdPath"), "click");
      QCOMPARE(rig.text("sdPath"), QString("/sd/copy"));
      // With a file radio, picking an SD folder fills in the path but no longer makes it the data
      // source; in the x12s case above the same click did.
      QVERIFY(rig.checked("optFile"));
      // Clears the file handler, so that the picker tests further down get the toolkit's real
      // dialogs.
      ShellPrompts::setFileHandler(ShellPrompts::FileHandler());
      rig.dialog->accept();
      QCOMPARE(rig.options.firmwareId, QString("kelvra-x7"));
      QCOMPARE(rig.options.sdPath, QString("/sd/copy"));
      QCOMPARE(int(rig.options.startupDataType), 0);
    }

    // A hidden Folder or SD Path choice of a profile is never written back for a file radio.
    void dialogHiddenDataSource()
    {
      SimulatorOptions stored;
      stored.firmwareId = "kelvra-x7";
      stored.dataFile = "/my/radio.bin";
      stored.startupDataType = STARTUP_DATA_SD_PATH;
      makeProfile(4, "Stored", "kelvra-x7", stored);
      // Begins with a radio that shows the folder rows, so the switch to the stored profile has to
      // hide them and correct its SD path choice.
      DialogRig rig(1);
      QCOMPARE(rig.w<QComboBox>("radioType")->currentText(), QString("kelvra-x12s"));
      // Text typed for one profile must not survive the switch to another.
      rig.w<QLineEdit>("dataFile")->setText("typed by hand");
      rig.w<QComboBox>("radioProfile")->setCurrentText("Stored");
      QCOMPARE(rig.text("dataFile"), QString("/my/radio.bin"));
      rig.dialog->accept();
      QCOMPARE(rig.profileId, 4);
      QCOMPARE(rig.options.dataFile, QString("/my/radio.bin"));
      QCOMPARE(int(rig.options.startupDataType), int(STARTUP_DATA_FILE));
      g.profile[4].remove();
    }

    // The three "..." buttons open the toolkit's own dialogs; an existing radio file is picked without
    // the question whether to replace it, since the simulator reads it and keeps it.
    void dialogPickers_data()
    {
      QTest::addColumn<QString>("profile");
      QTest::addColumn<QString>("button");
      QTest::addColumn<QString>("title");
      QTest::addColumn<QString>("choice");
      QTest::addColumn<QString>("edit");
      QTest::addColumn<QString>("source");
      const QString file = dir.filePath("picked.bin");
      const QString folder = dir.filePath("picked");
      QTest::newRow("existing data file") << "Taranis" << "btnSelectDataFile" << "Select a data file" << file
                                          << "dataFile" << "optFile";
      QTest::newRow("data file, cancelled") << "Taranis" << "btnSelectDataFile" << "Select a data file" << ""
                                            << "dataFile" << "optFile";
      QTest::newRow("data folder") << "Horus" << "btnSelectDataFolder" << "Select Data Directory" << folder
                                   << "dataFolder" << "optFolder";
      QTest::newRow("sd card folder") << "Horus" << "btnSelectSdPath" << "Select SD Card Image Folder" << folder
                                      << "sdPath" << "optSdPath";
      QTest::newRow("sd card folder, cancelled") << "Horus" << "btnSelectSdPath" << "Select SD Card Image Folder"
                                                 << "" << "sdPath" << "optFile";
    }

    void dialogPickers()
    {
      QFETCH(QString, profile);
      QFETCH(QString, button);
      QFETCH(QString, title);
      QFETCH(QString, choice);
      QFETCH(QString, edit);
      QFETCH(QString, source);
      // Gives the file a known content of five bytes, so the end of the test can show that picking
      // it neither emptied nor replaced it.
      QFile radio(dir.filePath("picked.bin"));
      QVERIFY(radio.open(QIODevice::WriteOnly) && radio.write("radio") == 5);
      radio.close();
      QVERIFY(QDir(dir.path()).mkpath("picked"));

      DialogRig rig(profile == "Horus" ? 1 : 0);
      rig.dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(rig.dialog));
      // A fixed starting choice, so that a change of source can only come from the picker.
      rig.w<QRadioButton>("optFile")->setChecked(true);
      const QString before = rig.text(edit.toLatin1());
      // The click on the next line returns only when the file dialog has closed, so the answering
      // timer must be running before it.
      FileDialogAnswer answer(choice);
      QTest::mouseClick(rig.w<QToolButton>(button.toLatin1()), Qt::LeftButton);
      QVERIFY(answer.answered);
      QCOMPARE(answer.title, title);
      QVERIFY2(answer.boxes.isEmpty(), qPrintable(answer.boxes.join("\n")));
      // A cancelled dialog returns no path, and the old text has to stay.
      QCOMPARE(rig.text(edit.toLatin1()), choice.isEmpty() ? before : choice);
      QVERIFY(rig.checked(source.toLatin1()));
      if (button == "btnSelectDataFile") {
        QVERIFY(answer.options & QFileDialog::DontConfirmOverwrite);
      }
      else {
        QVERIFY(answer.options & QFileDialog::DontUseNativeDialog);
        QVERIFY(answer.options & QFileDialog::ShowDirsOnly);
      }
      QFile file(dir.filePath("picked.bin"));
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), QByteArray("radio"));
    }

  private:
    QStringList boxes;
};

QTEST_MAIN(TestSimulatorStartup)
#include "tst_simulatorstartup.moc"
