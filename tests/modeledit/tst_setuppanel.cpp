// The Setup tab: name, timers, modules with their failsafes, and the checklist dialog.

#include "checklistdialog.h"
#include "modeledittestsupport.h"
#include "modulepanel.h"
#include "pilotinput.h"
#include "savedmodel.h"
#include "setuppanel.h"
#include "storedvaluemark.h"
#include "timeredit.h"
#include "timerpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Watches a named pipe while a test runs: a reader that blocks in opening it is
// let go at once (it then reads nothing), and the watch tells that it happened.
class PipeWatch
{
  public:
    // The thread polls the pipe for the whole life of the object. It starts inside the initializer
    // list, so a watch has to be created before the code that might open the pipe for reading.
    explicit PipeWatch(const QString& path) :
      name(QFile::encodeName(path)),
      watcher([this]() {
        while (!stop) {
          // Opening the write end succeeds only while someone waits to read.
          const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
          // With O_NONBLOCK, opening a pipe for writing fails at once when nobody has it open for
          // reading. When it succeeds, the close that follows gives the reader an end of file, so
          // its blocked open returns and its read finds nothing.
          if (fd >= 0) {
            opened = true;
            ::close(fd);
          }
          // Keeps the loop from spinning. A blocked reader may wait about this long before it is
          // released, and the destructor may wait as long for the thread to end.
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      })
    {
    }
    ~PipeWatch()
    {
      // The flag has to be set before the join, or the loop would never end. The join itself is
      // required: destroying a std::thread that is still joinable terminates the program.
      stop = true;
      watcher.join();
    }
    // Stays true once a reader has been seen, so a test can ask at its end about everything that
    // happened before.
    bool readerBlocked() const { return opened; }

  private:
    QByteArray name;
    // Both flags are atomic because one thread writes them while the other reads them.
    std::atomic<bool> stop{false};
    std::atomic<bool> opened{false};
    // Declared last on purpose: members are built in the order of declaration, and the thread uses
    // the name and both flags as soon as it starts.
    std::thread watcher;
};

// The time a timer box shows, without its unit hint.
QString shownTime(const TimerEdit* box)
{
  // Keeps the text up to the first space; a text without a space comes back whole.
  return box->text().section(' ', 0, 0);
}

}  // namespace

// Each test builds a document for one firmware, sets up its record, opens the Setup tab and then
// compares the boxes, the record and often the saved file. Documents go into a list and prompt
// texts into another, and cleanup() empties both after every test row. Tests that change a record
// behind an open panel call update() so that the panel reads it again.
class TestSetupPanel : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void nameEdit();
    void timerStartAndCountdown();
    void timerRowsPerFirmware_data();
    void timerRowsPerFirmware();
    void protocolRows_data();
    void protocolRows();
    void forcedChannelCountWrittenWhenChosen();
    void moduleChannelsWithinRadio_data();
    void moduleChannelsWithinRadio();
    void moduleRecordBeyondOutputs_data();
    void moduleRecordBeyondOutputs();
    void ppmFrameLengthFollowsTheRecord_data();
    void ppmFrameLengthFollowsTheRecord();
    void moduleBoxesHoldWholeSteps_data();
    void moduleBoxesHoldWholeSteps();
    void protocolTheRadioLacks();
    void timerStartWrittenOnlyByAnEdit_data();
    void timerStartWrittenOnlyByAnEdit();
    void trainerPortRows();
    void ppmFrameBoundsNeverCross_data();
    void ppmFrameBoundsNeverCross();
    void failsafePercentAndMicroseconds();
    void extendedLimitsNarrowFailsafes();
    void startupSwitchesOn9x();
    void imageList();
    void editsRoundTrip();
    void checklistFileNames_data();
    void checklistFileNames();
    void checklistWritesOnlyAfterEdit();
    void checklistWithoutSdPath();
    void checklistFailedWriteKeepsDialog();
    void checklistFailedImportKeepsText();
    void namedPipesAreNotOpened_data();
    void namedPipesAreNotOpened();

  private:
    SetupPanel* openSetup(const QString& firmware, MdiChild** child = nullptr);
    ModulePanel* modulePanel(SetupPanel* setup, int index);
    void edit(QLineEdit* edit, const QString& text);

    // Documents opened by the running test; cleanup() closes them even when a check has ended the
    // test early.
    QList<QPointer<MdiChild>> documents;
    // Texts of the prompts answered so far in the running test, in order of appearance.
    QStringList messages;
};

void TestSetupPanel::initTestCase()
{
  initAppTestRegistries();
}

void TestSetupPanel::cleanup()
{
  closeDocuments(documents);
  messages.clear();
  // The profile is shared by all tests of the process, and several of them point it at a temporary
  // folder that is gone once they return.
  g.profile[g.id()].sdPath(QString());
}

// Opens a one-model document and gives its Setup tab, or null when the editor does not open. The
// optional second argument receives the document, for tests that look at the record. It is set
// before the editor is opened, so it is valid even when null is returned.
SetupPanel* TestSetupPanel::openSetup(const QString& firmware, MdiChild** child)
{
  MdiChild* document = makeDocument(firmware, {"ALPHA"});
  documents << document;
  // Installed before the editor opens, so a prompt raised during opening is answered and recorded
  // too, instead of waiting for a person.
  ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
    messages << message.text;
    // Answers with the prompt's default button, or with Ok when the prompt names none.
    return message.defaultButton != QMessageBox::NoButton ? message.defaultButton : QMessageBox::Ok;
  });
  if (child)
    *child = document;
  ModelEdit* editor = openEditor(document, 0);
  return editor ? showTab<SetupPanel>(editor, "Setup") : nullptr;
}

// Finds a panel by the title it displays, since the panels share their object names. The title is
// built for the current firmware, so that has to be the one the panel was opened with. Index -1
// stands for the trainer port; null means that no panel has the title.
ModulePanel* TestSetupPanel::modulePanel(SetupPanel* setup, int index)
{
  const QString title = ModuleData::indexToString(index, getCurrentFirmware());
  for (ModulePanel* panel : setup->findChildren<ModulePanel*>()) {
    if (panel->findChild<QLabel*>("label_module")->text() == title)
      return panel;
  }
  return nullptr;
}

// Types through key events, so the validator sees every character, which setText() would bypass.
// Selecting all first makes the text replace the old one, and the signal is emitted by hand
// because the focus stays in the box.
void TestSetupPanel::edit(QLineEdit* edit, const QString& text)
{
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, text);
  emit edit->editingFinished();
}

void TestSetupPanel::nameEdit()
{
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-x9d+", &child);
  QVERIFY(setup);
  QSignalSpy spy(setup, &SetupPanel::modified);
  QLineEdit* name = setup->findChild<QLineEdit*>("name");
  QCOMPARE(name->text(), QString("ALPHA"));
  emit name->editingFinished();  // leaving it untouched
  QCOMPARE(spy.count(), 0);
  edit(name, "Glider 2-m!");  // '!' is refused by the validator
  // The refused '!' is dropped while the rest of the typed name is kept, and the whole edit counts
  // as one modification, not one per key.
  QCOMPARE(QString(child->getRadioData().models[0].name), QString("Glider 2-m"));
  QCOMPARE(spy.count(), 1);
  QVERIFY(child->isWindowModified());
}

void TestSetupPanel::timerStartAndCountdown()
{
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-x9d+", &child);
  ModelData& model = child->getRadioData().models[0];
  // 3725 s is 3600 + 2 * 60 + 5, shown as 01:02:05. The stored remainder of -65 s shows with its
  // sign outside the brackets, as -(00:01:05).
  model.timers[0].val = 3725;
  model.timers[0].pvalue = -65;
  // The record was changed directly, so the open panel has to be told to read it again.
  setup->update();
  TimerPanel* timer = setup->findChildren<TimerPanel*>().first();
  TimerEdit* value = timer->findChild<TimerEdit*>("value");
  QVERIFY(value);
  QCOMPARE(shownTime(value), QString("01:02:05"));
  QCOMPARE(timer->findChild<QLabel*>("persistentValue")->text(), QString(" -(00:01:05)"));

  QSignalSpy spy(setup, &SetupPanel::modified);
  // Finishing an edit that changed nothing must not report a modification; the same signal after
  // setTime() must report exactly one.
  emit value->editingFinished();
  QCOMPARE(spy.count(), 0);
  value->setTime(600);
  emit value->editingFinished();
  QCOMPARE(model.timers[0].val, 600u);
  QCOMPARE(spy.count(), 1);

  QComboBox* countdown = timer->findChild<QComboBox*>("countdownBeep");
  QCOMPARE(countdown->count(), 4);
  countdown->setCurrentIndex(countdown->findText("Voice"));
  QCOMPARE(model.timers[0].countdownBeep, unsigned(COUNTDOWN_VOICE));
  QComboBox* mode = timer->findChild<QComboBox*>("mode");
  mode->setCurrentIndex(mode->findText("ON"));
  QCOMPARE(model.timers[0].mode, RawSwitch(SW_TIMER_MODE, 1));
  // One signal each for the start time, the countdown and the mode.
  QCOMPARE(spy.count(), 3);
}

void TestSetupPanel::timerRowsPerFirmware_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("rows");
  QTest::addColumn<bool>("names");
  QTest::addColumn<int>("countdowns");
  QTest::newRow("x9d+") << "kelvra-x9d+" << 3 << true << 4;
  QTest::newRow("9x") << "kelvra-9x" << 2 << false << 2;
}

void TestSetupPanel::timerRowsPerFirmware()
{
  QFETCH(QString, firmware);
  QFETCH(int, rows);
  QFETCH(bool, names);
  QFETCH(int, countdowns);
  SetupPanel* setup = openSetup(firmware);
  const QList<TimerPanel*> timers = setup->findChildren<TimerPanel*>();
  QCOMPARE(timers.size(), rows);
  // isHidden() tells whether the widget itself was hidden. isVisible() would also be false
  // whenever a parent is not on screen, so it could not tell a missing row from an unshown window.
  QCOMPARE(!timers.first()->findChild<QLineEdit*>("name")->isHidden(), names);
  QCOMPARE(timers.first()->findChild<QComboBox*>("countdownBeep")->count(), countdowns);
  // The third timer's label has to go together with its row, so a radio with two timers hides it.
  QCOMPARE(setup->findChild<QLabel*>("label_timer3_2")->isHidden(), rows < 3);
}

void TestSetupPanel::protocolRows_data()
{
  QTest::addColumn<int>("protocol");
  QTest::addColumn<QStringList>("shown");
  QTest::addColumn<QStringList>("hidden");
  // The two lists name a sample of widgets that must be shown and hidden for the protocol; a
  // widget in neither list is not checked.
  QTest::newRow("off") << int(PROTO_OFF) << QStringList{"protocol"}
                       << QStringList{"channelsStart", "rxNumber", "ppmDelay", "failsafeMode"};
  QTest::newRow("ppm") << int(PROTO_PPM)
                       << QStringList{"channelsStart", "channelsCount", "ppmDelay", "ppmPolarity", "ppmFrameLength"}
                       << QStringList{"rxNumber", "failsafeMode", "antennaMode", "ppmOutputType"};
  QTest::newRow("xjt d16") << int(PROTO_XJT_D16) << QStringList{"rxNumber", "channelsCount", "failsafeMode"}
                           << QStringList{"ppmDelay", "multiProtocol", "r9mPower"};
  QTest::newRow("r9m") << int(PROTO_R9M) << QStringList{"rxNumber", "multiSubType", "r9mPower", "failsafeMode"}
                       << QStringList{"ppmDelay", "multiProtocol"};
  QTest::newRow("crossfire") << int(PROTO_CROSSFIRE) << QStringList{"channelsCount"}
                             << QStringList{"rxNumber", "ppmDelay", "failsafeMode", "multiSubType"};
}

void TestSetupPanel::protocolRows()
{
  QFETCH(int, protocol);
  QFETCH(QStringList, shown);
  QFETCH(QStringList, hidden);
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-x9d+", &child);
  ModulePanel* module = modulePanel(setup, 1);
  QVERIFY(module);
  QComboBox* protocols = module->findChild<QComboBox*>("protocol");
  const int index = protocols->findData(protocol);
  QVERIFY(index >= 0);
  // Taken before the choice, because picking the protocol the record already holds must leave the
  // document unmodified. Without it the row that repeats the initial protocol would expect a
  // change that never comes.
  const bool changes = child->getRadioData().models[0].modules[1].protocol != protocol;
  protocols->setCurrentIndex(index);
  QCOMPARE(child->getRadioData().models[0].modules[1].protocol, protocol);
  QCOMPARE(child->isWindowModified(), changes);
  // The widget name is passed as the failure message, since one check serves the whole list.
  for (const QString& name : shown)
    QVERIFY2(!module->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
  for (const QString& name : hidden)
    QVERIFY2(module->findChild<QWidget*>(name)->isHidden(), qPrintable(name));
}

void TestSetupPanel::forcedChannelCountWrittenWhenChosen()
{
  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  // A reference into the open document, so the later comparisons see what the panel writes.
  ModuleData& record = document->getRadioData().models[0].modules[1];
  record.protocol = PROTO_DSM2;
  record.channelsCount = 8;
  // Taken before the editor opens, so that a write made while it opens is caught as well.
  const QByteArray before = modelBytes(document->getRadioData().models[0]);
  ModelEdit* editor = openEditor(document, 0);
  ModulePanel* module = modulePanel(showTab<SetupPanel>(editor, "Setup"), 1);
  // Opening shows what the record holds and keeps it.
  QSpinBox* count = module->findChild<QSpinBox*>("channelsCount");
  QCOMPARE(count->value(), 8);
  // The protocol fixes the channel count, so the box only displays it. The stored 8 still has to
  // show, as it is what the record holds.
  QVERIFY(!count->isEnabled());
  QCOMPARE(module->findChild<QSpinBox*>("rxNumber")->maximum(), 20);
  QCOMPARE(modelBytes(document->getRadioData().models[0]), before);
  QVERIFY(!document->isWindowModified());

  // Choosing a protocol that fixes the count writes it.
  QComboBox* protocols = module->findChild<QComboBox*>("protocol");
  // The count goes from 8 to 16 here and then down to 6 with DSMX, so the forced value is seen to
  // replace both a smaller and a larger one.
  protocols->setCurrentIndex(protocols->findData(int(PROTO_CROSSFIRE)));
  QCOMPARE(record.channelsCount, 16);
  QCOMPARE(count->value(), 16);
  protocols->setCurrentIndex(protocols->findData(int(PROTO_DSMX)));
  QCOMPARE(record.channelsCount, 6);
  QCOMPARE(count->value(), 6);
}

// Steps, each "protocol NAME" (picked from the list), "start N" or "count N" (typed
// into the box and left with Tab); afterwards the boxes show the record, and the
// channels sent lie within the radio's outputs, also in the saved file.
void TestSetupPanel::moduleChannelsWithinRadio_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("moduleIndex");
  QTest::addColumn<int>("protocol");
  QTest::addColumn<int>("count");
  // This start is the stored one, counted from 0, while shownStart and startMax are channel
  // numbers counted from 1: a stored 24 shows as CH 25.
  QTest::addColumn<int>("start");
  QTest::addColumn<QStringList>("steps");
  QTest::addColumn<int>("shownStart");
  QTest::addColumn<int>("shownCount");
  QTest::addColumn<int>("startMax");
  const int ppm = PROTO_PPM;
  // DSM2 forces 6 channels, and PPM then keeps that count. With 32 outputs the last possible start
  // is 32 - 6 + 1 = 27, which is just the start typed.
  QTest::newRow("DSM2 then PPM") << "kelvra-x9d+" << 1 << ppm << 16 << 0
                                 << QStringList{"protocol DSM2", "start 27", "protocol PPM"} << 27 << 6 << 27;
  // From CH 27 only 32 - 27 + 1 = 6 channels are left, so typing 16 leaves the count at 6.
  QTest::newRow("count after DSM2") << "kelvra-x9d+" << 1 << ppm << 16 << 0
                                    << QStringList{"protocol DSM2", "start 27", "protocol PPM", "count 16"} << 27
                                    << 6 << 27;
  // The stored 16 channels are kept on opening, which limits the start to 32 - 16 + 1 = 17. The
  // typed 27 lies above that, and the box ends up with its first digit, 2.
  QTest::newRow("DSM2 opened with 16") << "kelvra-x9d+" << 1 << int(PROTO_DSM2) << 16 << 0
                                       << QStringList{"start 27"} << 2 << 16 << 17;
  QTest::newRow("DSM2 opened, then PPM") << "kelvra-x9d+" << 1 << int(PROTO_DSM2) << 16 << 0
                                         << QStringList{"start 17", "protocol PPM"} << 17 << 16 << 17;
  // The stored start 24 is CH 25. Crossfire forces 16 channels, which would end at CH 40, so the
  // start moves back to 17 and the channels end at CH 32.
  QTest::newRow("Crossfire pulls the start back") << "kelvra-x9d+" << 1 << ppm << 8 << 24
                                                  << QStringList{"protocol Crossfire"} << 17 << 16 << 17;
  // CH 25 with 8 channels ends exactly at CH 32, so the largest start is accepted unchanged.
  QTest::newRow("last start") << "kelvra-x9d+" << 1 << ppm << 8 << 0 << QStringList{"start 25"} << 25 << 8 << 25;
  // An 8-bit radio keeps no first channel: the box stays at CH 1.
  QTest::newRow("9X starts at CH 1") << "kelvra-9x" << 0 << ppm << 8 << 0 << QStringList{"start 9"} << 1 << 8 << 9;
  // With 16 channels on this radio only CH 1 remains as a start, so the maximum is 1; in the row
  // before, 8 channels give 16 - 8 + 1 = 9.
  QTest::newRow("9X DSMX") << "kelvra-9x" << 0 << ppm << 8 << 0
                           << QStringList{"protocol DSMX", "start 11", "protocol PPM", "count 16"} << 1 << 16 << 1;
}

void TestSetupPanel::moduleChannelsWithinRadio()
{
  QFETCH(QString, firmware);
  QFETCH(int, moduleIndex);
  QFETCH(int, protocol);
  QFETCH(int, count);
  QFETCH(int, start);
  QFETCH(QStringList, steps);
  QFETCH(int, shownStart);
  QFETCH(int, shownCount);
  QFETCH(int, startMax);
  MdiChild* document = makeDocument(firmware, {"ALPHA"});
  documents << document;
  ModuleData& record = document->getRadioData().models[0].modules[moduleIndex];
  record.protocol = protocol;
  record.channelsCount = count;
  record.channelsStart = unsigned(start);
  ModelEdit* editor = openEditor(document, 0);
  ModulePanel* module = modulePanel(showTab<SetupPanel>(editor, "Setup"), moduleIndex);
  QVERIFY(module);
  QComboBox* protocols = module->findChild<QComboBox*>("protocol");
  QSpinBox* startBox = module->findChild<QSpinBox*>("channelsStart");
  QSpinBox* countBox = module->findChild<QSpinBox*>("channelsCount");
  for (const QString& step : steps) {
    // The first word is the action and all the rest is the value, so a value may contain spaces
    // itself.
    const QString what = step.section(' ', 0, 0), value = step.section(' ', 1);
    if (what == "protocol") {
      // Matches the beginning only, so a step can give a short name where the list entry goes on
      // after it.
      const int index = protocols->findText(value, Qt::MatchStartsWith);
      QVERIFY2(index >= 0, qPrintable(step));
      protocols->setCurrentIndex(index);
    }
    else {
      QSpinBox* box = what == "start" ? startBox : countBox;
      // Whether a box is open depends on the protocol chosen in an earlier step, so it is asked at
      // each step. A locked box has to refuse the click.
      if (box->isEnabled())
        QVERIFY2(typeInto(box, value), qPrintable(step));
      else
        QVERIFY2(!clickInto(box), qPrintable(step));
    }
  }
  const int outputs = getCurrentFirmware()->getCapability(CAP_OUTPUTS);
  QCOMPARE(startBox->value(), shownStart);
  QCOMPARE(countBox->value(), shownCount);
  QCOMPARE(startBox->maximum(), startMax);
  QCOMPARE(int(record.channelsStart) + 1, shownStart);
  QCOMPARE(record.channelsCount, shownCount);
  // The stored start counts from 0, so start plus count is the number of the last channel: 26 + 6
  // = 32. The box counts from 1, which is why the next check subtracts 1.
  QVERIFY(int(record.channelsStart) + record.channelsCount <= outputs);
  // Uses the maximum of the count box, not its value, so that even the largest count a user could
  // enter from this start stays within the outputs.
  QVERIFY(startBox->value() + countBox->maximum() - 1 <= outputs);

  ModelData saved;
  QVERIFY(savedModel(document, saved));
  QCOMPARE(int(saved.modules[moduleIndex].channelsStart) + 1, shownStart);
  QCOMPARE(saved.modules[moduleIndex].channelsCount, shownCount);
}

// A record whose channels reach past the radio's outputs (a converted model) opens as
// stored, marked; leaving the boxes untouched keeps it, and an edit stores channels
// within the outputs.
void TestSetupPanel::moduleRecordBeyondOutputs_data()
{
  QTest::addColumn<int>("protocol");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("warning");
  QTest::addColumn<QString>("edit");
  QTest::addColumn<int>("editedStart");
  QTest::addColumn<int>("editedCount");
  const int ppm = PROTO_PPM, dsm2 = PROTO_DSM2;
  // A stored start of 26 is CH 27, and 16 channels from there end at 26 + 16 = CH 42.
  const QString ppmWarning = "CH27-42 reach beyond the radio's 32 outputs";
  // CH 10 with 16 channels ends at CH 25, so the typed start is stored as it is, counted from 0 as
  // 9.
  QTest::newRow("PPM, start typed") << ppm << 26 << 16 << ppmWarning << "start 10" << 9 << 16;
  // CH 20 with 16 channels would end at CH 35. The count is kept and the start goes back to CH 17,
  // stored as 16.
  QTest::newRow("PPM, start past the last") << ppm << 26 << 16 << ppmWarning << "start 20" << 16 << 16;
  QTest::newRow("PPM, count typed") << ppm << 26 << 16 << ppmWarning << "count 6" << 26 << 6;
  // An edit of the count keeps the start and cuts the count instead: from CH 27 there is room for
  // 6, not 8.
  QTest::newRow("PPM, count too many") << ppm << 26 << 16 << ppmWarning << "count 8" << 26 << 6;
  QTest::newRow("DSM2, start typed") << dsm2 << 20 << 16 << "CH21-36 reach beyond the radio's 32 outputs"
                                     << "start 18" << 16 << 16;
}

void TestSetupPanel::moduleRecordBeyondOutputs()
{
  QFETCH(int, protocol);
  QFETCH(int, start);
  QFETCH(int, count);
  QFETCH(QString, warning);
  QFETCH(QString, edit);
  QFETCH(int, editedStart);
  QFETCH(int, editedCount);
  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  ModuleData& record = document->getRadioData().models[0].modules[1];
  record.protocol = protocol;
  record.channelsStart = unsigned(start);
  record.channelsCount = count;
  const QByteArray before = modelBytes(document->getRadioData().models[0]);
  ModelEdit* editor = openEditor(document, 0);
  ModulePanel* module = modulePanel(showTab<SetupPanel>(editor, "Setup"), 1);
  QVERIFY(module);
  QSpinBox* startBox = module->findChild<QSpinBox*>("channelsStart");
  QSpinBox* countBox = module->findChild<QSpinBox*>("channelsCount");
  // The box has to show the stored channel although it is beyond what an edit could give; clamping
  // it for display would hide what the file holds.
  QCOMPARE(startBox->text(), QString("CH %1").arg(start + 1));
  QCOMPARE(countBox->value(), count);
  QLabel* mark = module->findChild<QLabel*>("warning_channels");
  QVERIFY(mark);
  QVERIFY(!mark->isHidden());
  QCOMPARE(mark->text(), warning);

  // Entering and leaving a box without typing also finishes an edit, and that must not pull the
  // record into range.
  QVERIFY(clickAndLeave(startBox));
  // DSM2 fixes the count, so its box is disabled and cannot be clicked.
  if (countBox->isEnabled())
    QVERIFY(clickAndLeave(countBox));
  QCOMPARE(modelBytes(document->getRadioData().models[0]), before);
  QVERIFY(!document->isWindowModified());
  ModelData saved;
  // Saving must keep the excess channels too, so the record is compared again after a trip through
  // a file.
  QVERIFY(savedModel(document, saved));
  QCOMPARE(int(saved.modules[1].channelsStart), start);
  QCOMPARE(saved.modules[1].channelsCount, count);

  QSpinBox* edited = edit.startsWith("start") ? startBox : countBox;
  QVERIFY(typeInto(edited, edit.section(' ', 1)));
  QCOMPARE(int(record.channelsStart), editedStart);
  QCOMPARE(record.channelsCount, editedCount);
  QCOMPARE(startBox->value(), editedStart + 1);
  QCOMPARE(countBox->value(), editedCount);
  // Once the channels fit, the warning has to go without reopening the panel.
  QVERIFY(mark->isHidden());
  QVERIFY(document->isWindowModified());
  QVERIFY(savedModel(document, saved));
  QCOMPARE(int(saved.modules[1].channelsStart), editedStart);
  QCOMPARE(saved.modules[1].channelsCount, editedCount);
}

// The frame length box shows the stored length, also one too short for the channels
// (as a file saved so opens again); an edit that needs a longer frame (more channels,
// extended limits) and an edit of the frame store one that holds the channels, shown so.
void TestSetupPanel::ppmFrameLengthFollowsTheRecord_data()
{
  QTest::addColumn<int>("count");
  QTest::addColumn<int>("frame");
  QTest::addColumn<QString>("edit");
  QTest::addColumn<double>("shownFrame");
  // The frame column holds the stored number, in steps of 0.5 ms from 22.5 ms: 4 means 22.5 + 4 *
  // 0.5 = 24.5 ms. An empty edit only opens and leaves the box, so this short frame stays.
  QTest::newRow("16 channels stored") << 16 << 4 << QString() << 24.5;
  // 16 channels need at least 35.5 ms, so the frame grows from 24.5 ms along with the count.
  QTest::newRow("count typed") << 8 << 4 << "count 16" << 35.5;
  // 6 channels fit into 24.5 ms, so the frame is neither lengthened nor shortened.
  QTest::newRow("count typed, frame long enough") << 8 << 4 << "count 6" << 24.5;
  // The stored 26 is 35.5 ms, just enough for 16 channels with normal limits. Extended limits make
  // the pulses longer, and the minimum rises to 39.5 ms.
  QTest::newRow("extended limits ticked") << 16 << 26 << "extended" << 39.5;
  // 30 ms is longer than the stored frame but still too short for 16 channels, so it is raised to
  // 35.5 ms.
  QTest::newRow("frame typed too short") << 16 << 4 << "frame 30" << 35.5;
  QTest::newRow("frame typed") << 16 << 4 << "frame 36.5" << 36.5;
}

void TestSetupPanel::ppmFrameLengthFollowsTheRecord()
{
  QFETCH(int, count);
  QFETCH(int, frame);
  QFETCH(QString, edit);
  QFETCH(double, shownFrame);
  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  ModuleData& record = document->getRadioData().models[0].modules[1];
  record.protocol = PROTO_PPM;
  record.channelsCount = count;
  record.ppmFrameLength = frame;
  ModelEdit* editor = openEditor(document, 0);
  SetupPanel* setup = showTab<SetupPanel>(editor, "Setup");
  ModulePanel* module = modulePanel(setup, 1);
  QVERIFY(module);
  QDoubleSpinBox* frameBox = module->findChild<QDoubleSpinBox*>("ppmFrameLength");
  QCOMPARE(frameBox->value(), 22.5 + 0.5 * frame);
  // Leaving the box untouched must keep a frame that is too short, even though an edit could not
  // store it.
  QVERIFY(clickAndLeave(frameBox));
  QCOMPARE(record.ppmFrameLength, frame);
  if (edit == "extended") {
    QCheckBox* extended = setup->findChild<QCheckBox*>("extendedLimits");
    QVERIFY(activateWindowOf(extended));
    // Clicks near the left edge, where the tick box is drawn; the middle of a wide widget may lie
    // beyond its label and not toggle it.
    QTest::mouseClick(extended, Qt::LeftButton, Qt::NoModifier, QPoint(4, extended->height() / 2));
    QVERIFY(document->getRadioData().models[0].extendedLimits);
  }
  else if (edit.startsWith("frame")) {
    QVERIFY(typeInto(frameBox, edit.section(' ', 1)));
  }
  else if (!edit.isEmpty()) {
    QVERIFY(typeInto(module->findChild<QSpinBox*>("channelsCount"), edit.section(' ', 1)));
  }
  QCOMPARE(frameBox->value(), shownFrame);
  // Turns the length back into steps: (35.5 - 22.5) / 0.5 = 26. Halves are exact in binary, so the
  // cast to int cuts nothing off.
  const int stored = int((shownFrame - 22.5) / 0.5);
  QCOMPARE(record.ppmFrameLength, stored);
  ModelData saved;
  QVERIFY(savedModel(document, saved));
  QCOMPARE(saved.modules[1].ppmFrameLength, stored);
}

// A value typed between two steps of the record is taken as the nearest step, shown
// so and stored so, also in the saved file.
void TestSetupPanel::moduleBoxesHoldWholeSteps_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<int>("moduleIndex");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<double>("shown");
  // The delay is held in steps of 50: 375 lies midway between 350 and 400 and goes up to 400.
  QTest::newRow("X9D+ delay") << "kelvra-x9d+" << 1 << "ppmDelay" << "375" << 400.0;
  QTest::newRow("X9D+ delay on a step") << "kelvra-x9d+" << 1 << "ppmDelay" << "350" << 350.0;
  QTest::newRow("9X delay") << "kelvra-9x" << 0 << "ppmDelay" << "425" << 450.0;
  // Frames go in steps of 0.5 ms, so 24.3 is nearer to 24.5 than to 24.0; in the next row 30.1
  // goes down to 30.0.
  QTest::newRow("X9D+ frame") << "kelvra-x9d+" << 1 << "ppmFrameLength" << "24.3" << 24.5;
  QTest::newRow("9X frame") << "kelvra-9x" << 0 << "ppmFrameLength" << "30.1" << 30.0;
  // This radio keeps the count in steps of two, so 11 becomes 12, while the row below keeps 11 on
  // a radio that stores every count.
  QTest::newRow("9X count") << "kelvra-9x" << 0 << "channelsCount" << "11" << 12.0;
  QTest::newRow("X9D+ odd count") << "kelvra-x9d+" << 1 << "channelsCount" << "11" << 11.0;
}

void TestSetupPanel::moduleBoxesHoldWholeSteps()
{
  QFETCH(QString, firmware);
  QFETCH(int, moduleIndex);
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(double, shown);
  MdiChild* document = makeDocument(firmware, {"ALPHA"});
  documents << document;
  ModuleData& record = document->getRadioData().models[0].modules[moduleIndex];
  record.protocol = PROTO_PPM;
  ModelEdit* editor = openEditor(document, 0);
  ModulePanel* module = modulePanel(showTab<SetupPanel>(editor, "Setup"), moduleIndex);
  QVERIFY(module);
  QAbstractSpinBox* edited = module->findChild<QAbstractSpinBox*>(box);
  QVERIFY(typeInto(edited, typed));
  // QAbstractSpinBox has no value() of its own. Reading the property by name serves both the
  // whole-number and the decimal boxes.
  QCOMPARE(edited->property("value").toDouble(), shown);
  // Converts the record's field to the unit its box shows, so that one expected number serves the
  // box, the record and the saved file.
  auto field = [&box](const ModuleData& module) {
    if (box == "ppmDelay")
      return double(module.ppmDelay);
    if (box == "ppmFrameLength")
      return 22.5 + 0.5 * module.ppmFrameLength;
    return double(module.channelsCount);
  };
  QCOMPARE(field(record), shown);
  ModelData saved;
  // The 9X is saved in its own binary format, as the rounding to whole steps has to hold in the
  // format that the radio uses.
  QVERIFY(savedModel(document, saved, 0, firmware == "kelvra-9x" ? "bin" : "kvr"));
  QCOMPARE(field(saved.modules[moduleIndex]), shown);
}

// A converted model keeps a protocol its new radio lacks: the panel shows it, marked,
// with that protocol's rows, and writes nothing until the user picks another one.
void TestSetupPanel::protocolTheRadioLacks()
{
  MdiChild* document = makeDocument("kelvra-9x", {"ALPHA"});
  documents << document;
  ModuleData& record = document->getRadioData().models[0].modules[0];
  record.protocol = PROTO_XJT_D16;
  // The receiver number belongs to a protocol the radio lacks; it has to stay readable in its row,
  // not be reset on opening.
  record.receiverNumber = 5;
  const QByteArray before = modelBytes(document->getRadioData().models[0]);
  ModelEdit* editor = openEditor(document, 0);
  ModulePanel* module = modulePanel(showTab<SetupPanel>(editor, "Setup"), 0);
  QComboBox* protocols = module->findChild<QComboBox*>("protocol");
  QCOMPARE(protocols->currentText(), QString("FrSky XJT (D16) (not available on this radio)"));
  QCOMPARE(protocols->currentData().toInt(), int(PROTO_XJT_D16));
  QVERIFY(!module->findChild<QWidget*>("rxNumber")->isHidden());
  QCOMPARE(module->findChild<QSpinBox*>("rxNumber")->value(), 5);
  QVERIFY(module->findChild<QWidget*>("ppmDelay")->isHidden());
  QCOMPARE(modelBytes(document->getRadioData().models[0]), before);
  QVERIFY(!document->isWindowModified());

  // Picking a protocol of the radio writes it; the lacking one cannot be picked again.
  const int lacking = protocols->currentIndex();
  // Home moves to the first entry that can be picked, as a user at the keyboard would, so the
  // choice goes through the same path as a real one.
  QTest::keyClick(protocols, Qt::Key_Home);
  QCOMPARE(record.protocol, protocols->currentData().toInt());
  QVERIFY(record.protocol != PROTO_XJT_D16);
  QVERIFY(document->isWindowModified());
  QTest::keyClick(protocols, Qt::Key_End);
  // End goes to the last entry that can be picked. Neither the list nor the record may get back to
  // the protocol the radio lacks.
  QVERIFY(protocols->currentIndex() != lacking);
  QVERIFY(record.protocol != PROTO_XJT_D16);
}

void TestSetupPanel::timerStartWrittenOnlyByAnEdit_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<unsigned>("stored");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<unsigned>("written");
  QTest::addColumn<QString>("shownAfter");
  // The digits fill hours, minutes and seconds from the left: 01000 reads as 0:10:00, which is 600
  // s. Back in range, the box drops the hour again and shows 10:00.
  QTest::newRow("9X, past its hour") << "kelvra-9x" << 3725u << "1:02:05" << "01000" << 600u << "10:00";
  // 8388000 s is 2330 hours, so the box has four hour digits while it shows the stored value.
  // 00010000 then reads as 0001:00:00, or 3600 s.
  QTest::newRow("X9D+, past a day") << "kelvra-x9d+" << 8388000u << "2330:00:00" << "00010000" << 3600u
                                    << "01:00:00";
  // 0030:00:00 would be 30 hours; it is cut to the longest time allowed, 86399 s, one second short
  // of a day.
  QTest::newRow("X9D+, typed past a day") << "kelvra-x9d+" << 8388000u << "2330:00:00" << "00300000" << 86399u
                                          << "23:59:59";
}

// A start beyond the board's longest timer shows as stored, marked; only an edit writes
// it, within the board's range.
void TestSetupPanel::timerStartWrittenOnlyByAnEdit()
{
  QFETCH(QString, firmware);
  QFETCH(unsigned, stored);
  QFETCH(QString, shown);
  QFETCH(QString, typed);
  QFETCH(unsigned, written);
  QFETCH(QString, shownAfter);
  MdiChild* document = makeDocument(firmware, {"ALPHA"});
  documents << document;
  TimerData& timer = document->getRadioData().models[0].timers[0];
  timer.val = stored;
  QTemporaryDir dir;
  // Saved before the editor opens, so the comparison below covers the whole file and not only the
  // timer.
  const QByteArray before = savedBytes(document, dir.filePath("before.kvr"));
  ModelEdit* editor = openEditor(document, 0);
  TimerPanel* row = showTab<SetupPanel>(editor, "Setup")->findChildren<TimerPanel*>().first();
  TimerEdit* value = row->findChild<TimerEdit*>("value");
  QVERIFY(value);
  QCOMPARE(shownTime(value), shown);
  QVERIFY(StoredValueMark::isMarked(value));
  QVERIFY(clickAndLeave(value));
  QCOMPARE(timer.val, stored);
  QVERIFY(!document->isWindowModified());
  QCOMPARE(savedBytes(document, dir.filePath("after.kvr")), before);

  QVERIFY(clickInto(value));
  // Moves to the first digit, so that the typed digits fill the field from the left wherever the
  // click had put the cursor.
  QTest::keyClick(value, Qt::Key_Home);
  QTest::keyClicks(value, typed);
  QVERIFY(leaveWithTab(value));
  QCOMPARE(timer.val, written);
  QCOMPARE(shownTime(value), shownAfter);
  // The mark stands for a value out of range, so it has to go as soon as an edit stores one within
  // the range.
  QVERIFY(!StoredValueMark::isMarked(value));
  QVERIFY(document->isWindowModified());
  ModelData saved;
  QVERIFY(savedModel(document, saved));
  QCOMPARE(saved.timers[0].val, written);
}

void TestSetupPanel::trainerPortRows()
{
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-x9d+", &child);
  // The trainer port uses the same kind of panel as the modules, under index -1, but hides the
  // protocol row and shows a mode instead.
  ModulePanel* trainer = modulePanel(setup, -1);
  QVERIFY(trainer);
  QComboBox* mode = trainer->findChild<QComboBox*>("trainerMode");
  QVERIFY(!mode->isHidden());
  QVERIFY(trainer->findChild<QWidget*>("protocol")->isHidden());
  QVERIFY(trainer->findChild<QWidget*>("channelsStart")->isHidden());
  // The mode serves as the list index here, so the entries have to stand in the order of the enum.
  // The channel rows appear only once the port sends channels.
  mode->setCurrentIndex(TRAINER_MODE_SLAVE_JACK);
  QCOMPARE(child->getRadioData().models[0].trainerMode, unsigned(TRAINER_MODE_SLAVE_JACK));
  QVERIFY(!trainer->findChild<QWidget*>("channelsStart")->isHidden());
  QVERIFY(!trainer->findChild<QWidget*>("ppmDelay")->isHidden());
  QVERIFY(trainer->findChild<QWidget*>("ppmPolarity")->isHidden());
  QVERIFY(trainer->findChild<QWidget*>("ppmFrameLength")->isHidden());
  QVERIFY(child->isWindowModified());
}

void TestSetupPanel::ppmFrameBoundsNeverCross_data()
{
  QTest::addColumn<int>("channels");
  QTest::addColumn<bool>("extended");
  QTest::addColumn<double>("minimum");
  // The minimums follow 3.5 ms plus 2 ms for each channel, or 2.25 ms with extended limits: 3.5 +
  // 8 * 2 = 19.5 and 3.5 + 16 * 2.25 = 39.5.
  QTest::newRow("8") << 8 << false << 19.5;
  QTest::newRow("8 extended") << 8 << true << 21.5;
  QTest::newRow("16") << 16 << false << 35.5;
  QTest::newRow("16 extended") << 16 << true << 39.5;
}

void TestSetupPanel::ppmFrameBoundsNeverCross()
{
  QFETCH(int, channels);
  QFETCH(bool, extended);
  QFETCH(double, minimum);
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-9x", &child);
  ModelData& model = child->getRadioData().models[0];
  model.modules[0].protocol = PROTO_PPM;
  model.modules[0].channelsCount = channels;
  model.modules[0].ppmFrameLength = 35;  // 40 ms, long enough for every count
  model.extendedLimits = extended;
  setup->update();
  QDoubleSpinBox* frame = modulePanel(setup, 0)->findChild<QDoubleSpinBox*>("ppmFrameLength");
  const double maximum = getCurrentFirmware()->getCapability(CAP_PPM_FRAME_LENGTH_MAX);
  QCOMPARE(frame->maximum(), maximum);
  // When the channels need more than the board's longest frame, the minimum stops at the maximum;
  // a minimum above it would upset the range of the box.
  QCOMPARE(frame->minimum(), qMin(minimum, maximum));
  QVERIFY(frame->minimum() <= frame->maximum());

  // Frame length values: 20.0 ms is stored as -5, 30.0 ms as 15.
  model.extendedLimits = false;
  // With 8 channels and normal limits the minimum is 19.5 ms, so the 20.0 set below is within the
  // range and is not clamped.
  model.modules[0].channelsCount = 8;
  setup->update();
  frame->setValue(20.0);
  emit frame->editingFinished();
  QCOMPARE(model.modules[0].ppmFrameLength, -5);
  frame->setValue(30.0);
  emit frame->editingFinished();
  QCOMPARE(model.modules[0].ppmFrameLength, 15);
}

void TestSetupPanel::failsafePercentAndMicroseconds()
{
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-x9d+", &child);
  ModuleData& record = child->getRadioData().models[0].modules[0];
  record.protocol = PROTO_XJT_D16;
  record.channelsStart = 8;
  record.channelsCount = 8;
  record.failsafeMode = FAILSAFE_MODE_CUSTOM;
  // Failsafes are indexed by the radio's channel, not by the position within the module: a start
  // of 8 makes entry 8 the first row. 512 of 1024 is 50 %.
  record.failsafeChannels[8] = 512;
  ModulePanel* module = modulePanel(setup, 0);
  // The channel range was changed directly in the record, so the signal has to announce it before
  // the rows for channels 8 to 15 can be expected.
  emit module->channelsRangeChanged();
  setup->update();
  // Widgets given to deleteLater() stay children of the panel until this event is handled, and the
  // search below could still find them.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!module->findChild<QWidget*>("failsafesGroupBox")->isHidden());

  // The null pointer passed as the second argument only carries the widget type, which the lambda
  // deduces; its value is never used. One channel has several widgets with the same index, so the
  // type picks the right one.
  auto rowWidget = [module](int channel, auto* type) {
    using Widget = std::remove_pointer_t<decltype(type)>;
    for (Widget* widget : module->findChildren<Widget*>()) {
      if (widget->property("index").isValid() && widget->property("index").toInt() == channel)
        return widget;
    }
    return static_cast<Widget*>(nullptr);
  };
  QDoubleSpinBox* percent = rowWidget(8, static_cast<QDoubleSpinBox*>(nullptr));
  QSpinBox* usec = rowWidget(8, static_cast<QSpinBox*>(nullptr));
  QComboBox* combo = rowWidget(8, static_cast<QComboBox*>(nullptr));
  QVERIFY(percent && usec && combo);
  // Channel 7 lies before the module's first channel and must have no row.
  QVERIFY(!rowWidget(7, static_cast<QComboBox*>(nullptr)));
  QCOMPARE(percent->value(), 50.0);
  QCOMPARE(usec->value(), 512);
  QCOMPARE(percent->maximum(), 100.0);
  QCOMPARE(usec->maximum(), 1024);

  QSignalSpy spy(setup, &SetupPanel::modified);
  // 33.3 % of 1024 is 340.99, stored as 341. The other box follows the record, and setting that
  // box to -1024 brings this one to -100 %.
  percent->setValue(33.3);
  QCOMPARE(record.failsafeChannels[8], 341);
  QCOMPARE(usec->value(), 341);
  usec->setValue(-1024);
  QCOMPARE(record.failsafeChannels[8], -1024);
  QCOMPARE(percent->value(), -100.0);
  // Hold is kept as a special value in the same field as the position, so the number boxes are
  // locked while it is chosen. The first entry goes back to a plain position, starting at 0.
  combo->setCurrentIndex(combo->findData(int(FAILSAFE_VALUE_HOLD)));
  QCOMPARE(record.failsafeChannels[8], int(FAILSAFE_VALUE_HOLD));
  QVERIFY(!usec->isEnabled());
  combo->setCurrentIndex(0);
  QCOMPARE(record.failsafeChannels[8], 0);
  // Two typed values and two choices give four signals: the box that merely follows the other must
  // not report a change of its own.
  QCOMPARE(spy.count(), 4);

  // The display choice is shared by the module panels of the process.
  module->findChild<QRadioButton*>("optUs")->click();
  QCOMPARE(int(ModulePanel::failsafesValueDisplayType), 2);
  QVERIFY(percent->isHidden() && !usec->isHidden());
  // Goes back to percent, because the choice outlives this panel and would carry over into later
  // tests.
  module->findChild<QRadioButton*>("optPercent")->click();
}

void TestSetupPanel::extendedLimitsNarrowFailsafes()
{
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-x9d+", &child);
  ModelData& model = child->getRadioData().models[0];
  ModuleData& record = model.modules[0];
  record.protocol = PROTO_XJT_D16;
  record.channelsStart = 0;
  record.channelsCount = 8;
  record.failsafeMode = FAILSAFE_MODE_CUSTOM;
  // 1400 is possible only with extended limits; unticking them cuts it to 1024. The hold entry
  // beside it is no position and has to come through unchanged.
  record.failsafeChannels[0] = 1400;
  record.failsafeChannels[1] = FAILSAFE_VALUE_HOLD;
  model.extendedLimits = true;
  ModulePanel* module = modulePanel(setup, 0);
  emit module->channelsRangeChanged();
  setup->update();
  QCheckBox* extended = setup->findChild<QCheckBox*>("extendedLimits");
  QVERIFY(extended->isChecked());
  // Reading the ticked state into the box must not count as an edit; only the untick below may
  // mark the document.
  QVERIFY(!child->isWindowModified());
  extended->setChecked(false);
  QVERIFY(!model.extendedLimits);
  QCOMPARE(record.failsafeChannels[0], 1024);
  QCOMPARE(record.failsafeChannels[1], int(FAILSAFE_VALUE_HOLD));
  QVERIFY(child->isWindowModified());
}

void TestSetupPanel::startupSwitchesOn9x()
{
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-9x", &child);
  ModelData& model = child->getRadioData().models[0];
  QList<QSlider*> sliders;
  for (QSlider* slider : setup->findChildren<QSlider*>()) {
    // Only the sliders of the switch row carry the "index" property, which separates them from
    // other sliders of the tab.
    if (slider->property("index").isValid())
      sliders << slider;
  }
  QCOMPARE(sliders.size(), 6);  // 3POS, THR, RUD, ELE, AIL, GEA; TRN is a toggle
  QCOMPARE(sliders[0]->maximum(), 2);
  model.switchWarningStates = 0;
  sliders[0]->setValue(2);
  QCOMPARE(model.switchWarningStates, uint64_t(2));
  sliders[1]->setValue(1);  // THR at bit 2
  // The three-position switch takes bits 0 and 1, so its position 2 is stored as 2. THR starts at
  // bit 2 and adds 4; the first switch's bits have to stay.
  QCOMPARE(model.switchWarningStates, uint64_t(2 | 4));
}

void TestSetupPanel::imageList()
{
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath("IMAGES"));
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QVERIFY(picture.save(dir.filePath("IMAGES/logo.bmp"), "BMP"));
  QVERIFY(picture.save(dir.filePath("IMAGES/muchtoolongname.bmp"), "BMP"));
  QFile other(dir.filePath("IMAGES/notes.txt"));
  QVERIFY(other.open(QIODevice::WriteOnly));
  other.close();
  // Set before the document is opened, because the list is filled from the pictures in this
  // folder.
  g.profile[g.id()].sdPath(dir.path());
  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  ModelData& model = document->getRadioData().models[0];
  // No file has this name. The entry has to be listed all the same, or merely opening the tab
  // would lose the stored name.
  std::strcpy(model.bitmap, "gone");
  ModelEdit* editor = openEditor(document, 0);
  SetupPanel* setup = showTab<SetupPanel>(editor, "Setup");
  QComboBox* image = setup->findChild<QComboBox*>("image");
  QStringList items;
  for (int i = 0; i < image->count(); i++)
    items << image->itemText(i);
  // The name that is too long for the record and the text file are left out; the empty entry
  // stands for no picture.
  QCOMPARE(items, (QStringList{"", "gone", "logo"}));
  QCOMPARE(image->currentText(), QString("gone"));
  QVERIFY(setup->findChild<QLabel*>("imagePreview")->pixmap(Qt::ReturnByValue).isNull());
  QVERIFY(!document->isWindowModified());
  image->setCurrentIndex(2);
  QCOMPARE(QString(model.bitmap), QString("logo"));
  // The preview keeps its fixed size although the picture is only 20 by 10.
  QCOMPARE(setup->findChild<QLabel*>("imagePreview")->size(), QSize(64, 32));
  QVERIFY(document->isWindowModified());
}

void TestSetupPanel::editsRoundTrip()
{
  MdiChild* child;
  SetupPanel* setup = openSetup("kelvra-x9d+", &child);
  edit(setup->findChild<QLineEdit*>("name"), "ROUND");
  setup->findChild<QCheckBox*>("extendedTrims")->setChecked(true);
  QComboBox* trimStep = setup->findChild<QComboBox*>("trimIncrement");
  // The list starts at a step of -2, so index 4 is stored as 2, which the reloaded model has to
  // show.
  trimStep->setCurrentIndex(4);
  QVERIFY(child->isWindowModified());
  QTemporaryDir dir;
  const QString path = dir.filePath("round.kvr");
  QVERIFY(child->saveFile(path, false));
  // A fresh document is filled from the file alone, so nothing of the edited one can make the
  // check pass.
  MdiChild* reloaded = new MdiChild();
  documents << reloaded;
  QVERIFY(reloaded->loadFile(path, false));
  const ModelData& model = reloaded->getRadioData().models[0];
  QCOMPARE(QString(model.name), QString("ROUND"));
  QVERIFY(model.extendedTrims);
  QCOMPARE(model.trimInc, 2);
}

void TestSetupPanel::checklistFileNames_data()
{
  QTest::addColumn<QString>("model");
  QTest::addColumn<QString>("file");
  QTest::newRow("spaces") << "Glider 2 m" << "Glider_2_m.txt";
  // The space at the end is kept as an underscore and not trimmed.
  QTest::newRow("trailing space") << "My Plane " << "My_Plane_.txt";
  // Dots and separators each become one underscore: the six characters of "../../" give six of
  // them, so the name cannot lead out of its folder.
  QTest::newRow("separators") << "../../etc/x" << "______etc_x.txt";
  QTest::newRow("backslash") << "a\\..\\b" << "a____b.txt";
}

void TestSetupPanel::checklistFileNames()
{
  QFETCH(QString, model);
  QFETCH(QString, file);
  QCOMPARE(ChecklistDialog::checklistFileName(model), file);
  QTemporaryDir dir;
  g.profile[g.id()].sdPath(dir.path());
  ChecklistDialog dialog(nullptr, model);
  // Compares the folder of the finished path, which has to be MODELS itself for each of the names,
  // whatever they contain.
  QCOMPARE(QFileInfo(dialog.getChecklistFile()).absolutePath(), QDir(dir.filePath("MODELS")).absolutePath());
}

void TestSetupPanel::checklistWritesOnlyAfterEdit()
{
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkdir("MODELS"));
  g.profile[g.id()].sdPath(dir.path());
  const QString path = dir.filePath("MODELS/My_Plane.txt");
  {
    ChecklistDialog dialog(nullptr, "My Plane");
    // OK without an edit accepts the dialog but must not leave an empty file behind.
    dialog.findChild<QPushButton*>("pbOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!QFile::exists(path));
  }
  {
    ChecklistDialog dialog(nullptr, "My Plane");
    dialog.findChild<QPlainTextEdit*>("pteCheck")->setPlainText("Check ailerons\nCheck battery\n");
    dialog.findChild<QPushButton*>("pbOK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), QByteArray("Check ailerons\nCheck battery\n"));
  // A new dialog has to read the text back from the file, which checks the reading side and the
  // line ends too.
  ChecklistDialog again(nullptr, "My Plane");
  QCOMPARE(again.findChild<QPlainTextEdit*>("pteCheck")->toPlainText(), QString("Check ailerons\nCheck battery\n"));
}

void TestSetupPanel::checklistWithoutSdPath()
{
  ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
    messages << message.text;
    return QMessageBox::Ok;
  });
  g.profile[g.id()].sdPath(QString());
  ChecklistDialog dialog(nullptr, "Plane");
  QVERIFY(dialog.getChecklistFile().isEmpty());
  // The dialog has to be on screen first: isVisible() below proves that it stayed open only if it
  // was open before the click.
  dialog.show();
  dialog.findChild<QPlainTextEdit*>("pteCheck")->setPlainText("text");
  dialog.findChild<QPushButton*>("pbOK")->click();
  QCOMPARE(messages.size(), 1);
  QVERIFY(messages.first().contains("No SD card folder"));
  QVERIFY(dialog.isVisible());
  // With no folder set, joining the parts would give a path from the root of the file system;
  // nothing may be written there.
  QVERIFY(!QFile::exists("/MODELS/Plane.txt"));
  dialog.reject();
}

void TestSetupPanel::checklistFailedWriteKeepsDialog()
{
  ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
    messages << message.text;
    return QMessageBox::Ok;
  });
  QTemporaryDir dir;  // no MODELS folder: the file cannot be opened
  g.profile[g.id()].sdPath(dir.path());
  ChecklistDialog dialog(nullptr, "Plane");
  dialog.show();
  dialog.findChild<QPlainTextEdit*>("pteCheck")->setPlainText("keep me");
  dialog.findChild<QPushButton*>("pbOK")->click();
  QCOMPARE(messages.size(), 1);
  QVERIFY(messages.first().startsWith("Cannot open file for writing"));
  QVERIFY(dialog.isVisible());
  // The text exists only in the dialog at this point, so a failed write must leave it there for
  // another try.
  QCOMPARE(dialog.findChild<QPlainTextEdit*>("pteCheck")->toPlainText(), QString("keep me"));
  dialog.reject();
}

void TestSetupPanel::checklistFailedImportKeepsText()
{
  ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
    messages << message.text;
    return QMessageBox::Ok;
  });
  QTemporaryDir dir;
  g.profile[g.id()].sdPath(dir.path());
  // Takes the place of the file dialog and picks a file that does not exist, so the import fails
  // on opening it.
  ShellPrompts::setFileHandler([&dir](QWidget*, const ShellPrompts::FileRequest&) {
    return dir.filePath("MODELS/missing.txt");
  });
  ChecklistDialog dialog(nullptr, "Plane");
  dialog.findChild<QPlainTextEdit*>("pteCheck")->setPlainText("old text");
  dialog.findChild<QPushButton*>("pbImport")->click();
  QCOMPARE(messages.size(), 1);
  QVERIFY(messages.first().startsWith("Cannot open file"));
  QCOMPARE(dialog.findChild<QPlainTextEdit*>("pteCheck")->toPlainText(), QString("old text"));
  // The handler refers to the local folder, so it has to be removed before the function returns.
  ShellPrompts::setFileHandler(nullptr);
}

void TestSetupPanel::namedPipesAreNotOpened_data()
{
  QTest::addColumn<QString>("where");
  QTest::newRow("checklist of the model") << "checklist";
  QTest::newRow("checklist imported") << "import";
  QTest::newRow("checklist written") << "write";
  QTest::newRow("model picture") << "picture";
}

// A named pipe where a file is expected: nothing opens it (opening would hang),
// the checklist tells why it reads nothing.
void TestSetupPanel::namedPipesAreNotOpened()
{
  QFETCH(QString, where);
  QTemporaryDir dir;
  QVERIFY(QDir(dir.path()).mkpath("MODELS"));
  QVERIFY(QDir(dir.path()).mkpath("IMAGES"));
  // The pipe lies where each case looks for its file: ALPHA.txt belongs to the model's own
  // checklist, which both the reading and the writing case use.
  const QString pipe = where == "picture" ? dir.filePath("IMAGES/pipe.bmp")
                       : where == "import" ? dir.filePath("MODELS/other.txt")
                                           : dir.filePath("MODELS/ALPHA.txt");
  QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  g.profile[g.id()].sdPath(dir.path());
  ShellPrompts::setFileHandler([&pipe](QWidget*, const ShellPrompts::FileRequest&) { return pipe; });
  // Runs before anything can touch the pipe, so that a wrong open is released and reported at the
  // end instead of hanging the test.
  PipeWatch watch(pipe);

  MdiChild* document = makeDocument("kelvra-x9d+", {"ALPHA"});
  documents << document;
  ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
    messages << message.text;
    return QMessageBox::Ok;
  });
  // The record holds the picture's name without its extension, so this points at IMAGES/pipe.bmp.
  if (where == "picture")
    std::strcpy(document->getRadioData().models[0].bitmap, "pipe");
  ModelEdit* editor = openEditor(document, 0);
  SetupPanel* setup = showTab<SetupPanel>(editor, "Setup");
  if (where == "picture") {
    QVERIFY(setup->findChild<QLabel*>("imagePreview")->pixmap(Qt::ReturnByValue).isNull());
  }
  else {
    // A starting value that no case expects, so the test fails if the dialog never came up and the
    // handler never ran.
    QString shownText = "unread";
    bool keptOpen = false;
    // Has to be set before the click below, which returns only when the modal dialog has closed.
    // The locals captured by reference are still alive then.
    onNextModal([&](QDialog* dialog) {
      QPlainTextEdit* text = dialog->findChild<QPlainTextEdit*>("pteCheck");
      if (where == "import")
        QTest::mouseClick(dialog->findChild<QPushButton*>("pbImport"), Qt::LeftButton);
      if (where == "write") {
        text->setFocus();
        QTest::keyClicks(text, "Fuel");
        QTest::mouseClick(dialog->findChild<QPushButton*>("pbOK"), Qt::LeftButton);
        // Read before reject() closes the dialog: after a refused write it must still be open with
        // the typed text in it.
        keptOpen = dialog->isVisible();
      }
      shownText = text->toPlainText();
      dialog->reject();
    });
    QTest::mouseClick(setup->findChild<QPushButton*>("editText"), Qt::LeftButton);
    QCOMPARE(shownText, where == "write" ? QString("Fuel") : QString());
    QCOMPARE(keptOpen, where == "write");
    QVERIFY(!messages.isEmpty());
    // The last message is the one checked, since opening the dialog may already have reported the
    // pipe before the import or the write does.
    QVERIFY2(messages.last().contains("Not a regular file"), qPrintable(messages.last()));
  }
  QVERIFY(!watch.readerBlocked());
  // The handler refers to the local path, so it must not outlive this function.
  ShellPrompts::setFileHandler(nullptr);
}

QTEST_MAIN(TestSetupPanel)
#include "tst_setuppanel.moc"
