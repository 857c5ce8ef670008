// A document converted to another radio and saved, as a pilot does it: the model never
// turns dangerous, the log says what changed, and its windows fit the screen.
#include "shelltestsupport.h"

#include "mdichild.h"
#include "radiodata.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>

// Each conversion test saves a document under one firmware, switches the current firmware with
// useFirmware() and loads the file into a second document, which makes loadFile() convert it.
// Results are read from the table of the log window, the messages recorded by prompts, and the
// saved file loaded once more.
class TestBoardConversionSave : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void throttleCutRadioToNineX();
    void saveQuestionFitsScreen();
    void numberedModelPastSlotsIsNamed();

  private:
    MdiChild* makeDocument() { return documents.make(); }
    // The conversion log window on the screen, or none.
    static QDialog* conversionLog();
    static QStringList logRows(QDialog* log);
    static void verifyInsideScreen(QWidget* window);

    PromptScript prompts;
    // Replaced before each test, which also removes the folder of the test before.
    QScopedPointer<QTemporaryDir> dir;
    TestDocuments documents;
};

void TestBoardConversionSave::initTestCase()
{
  initAppTestRegistries();
  g.newModelAction(0);
}

void TestBoardConversionSave::init()
{
  dir.reset(new QTemporaryDir());
  prompts.clear();
  // Installed anew for each test, because cleanup() and saveQuestionFitsScreen() take the handlers
  // away.
  prompts.install();
  g.eepromDir(QString());
}

void TestBoardConversionSave::cleanup()
{
  // A log window is a top-level window, so one left open by a failed test is found here by its
  // object name.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "conversionLogDialog")
      widget->close();
  }
  // Deferred deletions wait for an event loop, and none runs at this point; they are carried out
  // by hand so that no window reaches the next test.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  documents.closeAll();
  // The handlers point to this object's prompts and must not stay behind.
  prompts.uninstall();
}

QDialog* TestBoardConversionSave::conversionLog()
{
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // A window that is closed but not yet deleted is still in the list, so it has to be visible to
    // count.
    if (widget->objectName() == "conversionLogDialog" && widget->isVisible())
      return qobject_cast<QDialog*>(widget);
  }
  return nullptr;
}

// Gives each row as one text with its cells joined by '|', so that a search for "|SA↓|" matches a
// whole cell and not part of a longer one. Column 0 is left out.
QStringList TestBoardConversionSave::logRows(QDialog* log)
{
  QStringList rows;
  const QAbstractItemModel* model = log->findChild<QTableView*>()->model();
  for (int row = 0; row < model->rowCount(); row++) {
    QStringList cells;
    for (int column = 1; column < model->columnCount(); column++)
      cells << model->index(row, column).data().toString();
    rows << cells.join('|');
  }
  return rows;
}

// A failed check returns from this helper only: the test is marked as failed, but the caller goes
// on.
void TestBoardConversionSave::verifyInsideScreen(QWidget* window)
{
  const QRect screen = window->screen()->availableGeometry();
  // The frame includes the title bar, which must be on the screen as well.
  QVERIFY2(screen.contains(window->frameGeometry()),
           qPrintable(QString("%1x%2+%3+%4 outside the screen %5x%6")
                        .arg(window->frameGeometry().width())
                        .arg(window->frameGeometry().height())
                        .arg(window->frameGeometry().x())
                        .arg(window->frameGeometry().y())
                        .arg(screen.width())
                        .arg(screen.height())));
  for (QPushButton* button : window->findChildren<QPushButton*>()) {
    // A button's position is relative to its parent, so it is mapped to screen coordinates first.
    const QRect shown(button->mapToGlobal(QPoint(0, 0)), button->size());
    QVERIFY2(button->isVisible() && screen.contains(shown), qPrintable(button->text() + " is off the screen"));
  }
}

// An X9D+ model with a throttle cut on SA↓, a volume function on S3, mix lines fed by inputs
// that pass their sticks on, and values past the 9X's limits, converted to a 9X and saved.
void TestBoardConversionSave::throttleCutRadioToNineX()
{
  useFirmware("kelvra-x9d+");
  MdiChild* source = makeDocument();
  source->newFile(false);
  addNamedModel(source, 0, "ALPHA");
  RadioData& radio = source->getRadioData();
  radio.generalSettings.speakerVolume = 15;
  ModelData& model = radio.models[0];
  for (int i = 0; i < 4; i++) {
    ExpoData& input = model.inputLines[i];
    input.clear();
    input.mode = 3;
    input.chn = unsigned(i);
    input.srcRaw = RawSource(SRC_ANALOG, i);
    input.weight = 100;
  }
  for (int i = 0; i < 8; i++) {
    MixData& mix = model.mixLines[i];
    mix.clear();
    mix.destCh = unsigned(i / 2 + 1);
    mix.srcRaw = RawSource(SRC_INPUT, i % 4);
    mix.weight = 100;
  }
  // SA↓: on a 9X its index is ELE's.
  const RawSwitch saDown(SW_PHYSICAL, 3);
  // Pins index 3 to its name, so that a change in the numbering of switches fails here and not in
  // the log checks further down.
  QCOMPARE(saDown.toString(Board::BOARD_TYPE_X9D_PLUS), QString("SA↓"));
  MixData& cut = model.mixLines[8];
  cut.clear();
  // While the switch is on, this line replaces what the lines above give channel 3 with full
  // deflection times -100 percent, the throttle cut.
  cut.destCh = 3;
  cut.srcRaw = RawSource(SRC_MAX, 0);
  cut.weight = -100;
  cut.mltpx = MLTPX_REP;
  cut.swtch = saDown;
  cut.curve = CurveReference(CurveReference::CURVE_REFTYPE_DIFF, 10);
  CustomFunctionData& volume = model.specialFunctions[0];
  // The trigger is ON and not a physical switch, so it needs no counterpart on the 9X.
  volume.trigger = RawSwitch(SW_ON);
  volume.function = FN_VOLUME;
  volume.enabled = 1;
  volume.param = RawSource(SRC_ANALOG, 6).toValue();
  QCOMPARE(RawSource(SRC_ANALOG, 6).toString(nullptr, nullptr, Board::BOARD_TYPE_X9D_PLUS), QString("S3"));
  LogicalSwitchData& delayed = model.logicalSwitches[0];
  delayed.func = LSW_FUNC_A_GT_X;
  delayed.val1 = RawSource(SRC_ANALOG, 2).toValue();
  delayed.val2 = 10;
  delayed.delay = 25;
  delayed.duration = 30;
  std::strcpy(model.flightModes[1].name, "Thermal");
  // Index 1 is SA↑, the name the log is expected to show for this flight mode.
  model.flightModes[1].swtch = RawSwitch(SW_PHYSICAL, 1);
  model.modules[0].protocol = PROTO_XJT_D16;
  const QString x9dPath = dir->filePath("x9d.kvr");
  QVERIFY(source->saveFile(x9dPath));

  useFirmware("kelvra-9x");
  MdiChild* child = makeDocument();
  prompts.clear();
  // The answer for the conversion question; the handler takes answers in order.
  prompts.answers << QMessageBox::Yes;
  QVERIFY(child->loadFile(x9dPath));
  QDialog* log = conversionLog();
  QVERIFY(log);
  verifyInsideScreen(log);
  // Every row of the log in view, as far as the screen allows: the window takes the height it needs.
  QTableView* table = log->findChild<QTableView*>();
  const int lastRow = table->model()->rowCount() - 1;
  // All rows are in view when the bottom edge of the last one lies within the table's visible
  // area.
  const bool allRows = table->rowViewportPosition(lastRow) + table->rowHeight(lastRow) <= table->viewport()->height();
  // If they don't fit, the window must take at least nine tenths of the usable screen height, less
  // one pixel for rounding: 719 of 800.
  QVERIFY2(allRows || log->height() >= log->screen()->availableGeometry().height() * 9 / 10 - 1,
           qPrintable(QString::number(log->height())));
  const QStringList rows = logRows(log);
  // True when a single row contains all the parts, in whatever order; parts spread over several
  // rows don't count.
  auto logged = [&rows](const QStringList& parts) {
    for (const QString& row : rows) {
      bool all = true;
      for (const QString& part : parts)
        all = all && row.contains(part);
      if (all)
        return true;
    }
    return false;
  };
  // The 9X has no SA: the throttle cut keeps its values under OFF, the log names its old switch.
  QVERIFY2(logged({"[WRN]", "MIX", "(@8)", "|SA↓|", "line kept with switch OFF|OFF"}), qPrintable(rows.join('\n')));
  QVERIFY2(logged({"[WRN]", "FMD", "Thermal", "|SA↑|", "flight mode kept with switch OFF|OFF"}), qPrintable(rows.join('\n')));
  // A removed line names what it had, and no new value that would read as its switch.
  for (const QString& row : rows) {
    if (!row.contains("line removed"))
      continue;
    // Counted from the end, because the third cell from the end holds the old value and the last
    // one the new value.
    const QStringList cells = row.split('|');
    QVERIFY2(cells.value(cells.size() - 3) != "???" && cells.last().isEmpty(), qPrintable(row));
  }
  // The input-fed lines read the inputs' sticks.
  for (int i = 0; i < 8; i++)
    QVERIFY2(logged({"MIX", QString("(@%1)").arg(i), "reads the stick"}), qPrintable(rows.join('\n')));
  QVERIFY2(logged({"Radio Settings", "speakerVolume", "15"}), qPrintable(rows.join('\n')));
  // Hardware types read as the radio settings editor names them, not as numbers.
  QVERIFY2(logged({"Radio Settings", "switchType", "3POS: 3 Positions, THR: 2 Positions"}), qPrintable(rows.join('\n')));
  for (const QString& row : rows) {
    if (!row.contains("Type|"))
      continue;
    const QStringList cells = row.split('|');
    // Both the old and the new value are checked. An empty cell passes, since the pattern needs at
    // least one character.
    for (const QString& cell : {cells.value(cells.size() - 3), cells.last()})
      QVERIFY2(!QRegularExpression("^[0-9 ]+$").match(cell).hasMatch(), qPrintable(row));
  }
  QVERIFY2(logged({"FMD", "name", "Thermal"}), qPrintable(rows.join('\n')));
  QVERIFY2(logged({"LSW", "delay"}), qPrintable(rows.join('\n')));
  QVERIFY2(logged({"RFM", "FrSky XJT (D16)"}), qPrintable(rows.join('\n')));
  QDialogButtonBox* buttons = log->findChild<QDialogButtonBox*>();
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!conversionLog());

  // The log said it all: the save asks nothing more.
  prompts.clear();
  const QString ninePath = dir->filePath("ninex.bin");
  QVERIFY(child->saveFile(ninePath));
  // The messages were cleared just before the save, so any entry here comes from the save itself.
  QVERIFY2(prompts.messages.isEmpty(), qPrintable(prompts.texts().join('\n')));

  MdiChild* reloaded = makeDocument();
  // Loaded under the same firmware, so this shows what the file really holds and not what the open
  // document has in memory.
  QVERIFY(reloaded->loadFile(ninePath));
  const ModelData& saved = reloaded->getRadioData().models[0];
  QCOMPARE(QString(saved.name), QString("ALPHA"));
  for (int i = 0; i < 8; i++) {
    QCOMPARE(saved.mixLines[i].destCh, unsigned(i / 2 + 1));
    // The inputs are gone from the chain: each line now names the stick its input used to pass on.
    QCOMPARE(saved.mixLines[i].srcRaw, RawSource(SRC_ANALOG, i % 4));
  }
  int cuts = 0;
  for (const MixData& mix : saved.mixLines) {
    // A line with channel 0 is unused.
    if (mix.destCh == 0)
      continue;
    // No line fires from a 9X switch the pilot never chose.
    QVERIFY2(mix.swtch.type != SW_PHYSICAL, qPrintable(mix.swtch.toString(Board::BOARD_TYPE_9X)));
    if (mix.destCh == 3 && mix.srcRaw.type == SRC_MAX) {
      // Under OFF the cut never acts, but the pilot still finds its values and can choose a new
      // switch.
      QCOMPARE(mix.swtch, RawSwitch(SW_OFF));
      QCOMPARE(mix.weight, -100);
      cuts++;
    }
  }
  // The cut must be neither lost nor doubled.
  QCOMPARE(cuts, 1);
  QCOMPARE(saved.flightModes[1].swtch, RawSwitch(SW_OFF));
  // Only the first six letters are compared, so a shortened name is accepted.
  QVERIFY(QString(saved.flightModes[1].name).startsWith("Therma"));
  for (const CustomFunctionData& fn : saved.specialFunctions) {
    // Functions still in use must be the volume one under ON; the loop also passes when none are
    // left.
    if (fn.isEmpty())
      continue;
    QCOMPARE(int(fn.function), int(FN_VOLUME));
    QCOMPARE(fn.trigger.type, SW_ON);
  }
  QVERIFY(saved.modules[0].protocol != PROTO_XJT_D16);
}

// Forty values a radio can't store: the question fits the screen and its buttons answer.
void TestBoardConversionSave::saveQuestionFitsScreen()
{
  useFirmware("kelvra-x9d");
  MdiChild* child = makeDocument();
  child->newFile(false);
  for (int slot = 0; slot < 20; slot++) {
    addNamedModel(child, slot, qPrintable(QString("M%1").arg(slot)));
    for (int line = 0; line < 2; line++) {
      // Twenty models with two lines each give the forty values. Both lines mix the ninth switch,
      // which an X9D lacks.
      MixData& mix = child->getRadioData().models[slot].mixLines[line];
      mix.destCh = unsigned(line + 1);
      mix.srcRaw = RawSource(SRC_SWITCH, 10);
      mix.weight = 100;
    }
  }
  // The scripted answers would keep the real question from opening, and it is the window itself
  // that is tested here.
  prompts.uninstall();
  QString listed;
  bool checked = false;
  // The question blocks saveFile() in its own event loop, so the check is queued beforehand and
  // runs from inside that loop.
  QTimer::singleShot(0, this, [&]() {
    QDialog* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // Without a window, checked stays false and the test fails after the save.
    if (!box)
      return;
    checked = true;
    verifyInsideScreen(box);
    if (QListWidget* list = box->findChild<QListWidget*>())
      listed = QString::number(list->count());
    const QList<QPushButton*> buttons = box->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
      // The mark of the keyboard shortcut is removed before comparing. Clicking No ends the
      // question and lets saveFile() return.
      if (button->text().remove('&') == "No")
        QTest::mouseClick(button, Qt::LeftButton);
    }
  });
  const QString path = dir->filePath("radio.bin");
  QVERIFY(!child->saveFile(path));
  QVERIFY(checked);
  // The count is kept as text, so a question without a list leaves it empty and fails here.
  QCOMPARE(listed, QString("40"));
  // A refused save must not leave a file behind.
  QVERIFY(!QFile::exists(path));
}

// A model numbered past the 9X's 16 slots is left out, said by the load and in the conversion log.
void TestBoardConversionSave::numberedModelPastSlotsIsNamed()
{
  useFirmware("kelvra-x9d+");
  MdiChild* source = makeDocument();
  source->newFile(false);
  addNamedModel(source, 0, "FIRST");
  // Slots count from 0, so this is the 21st model, past the sixteen a 9X has.
  addNamedModel(source, 20, "TWENTY");
  const QString path = dir->filePath("numbered.kvr");
  QVERIFY(source->saveFile(path));

  useFirmware("kelvra-9x");
  MdiChild* child = makeDocument();
  prompts.clear();
  // Two messages are expected in this order: the notice about the models left out, then the
  // conversion question.
  prompts.answers << QMessageBox::Ok << QMessageBox::Yes;
  QVERIFY(child->loadFile(path));
  const RadioData& radio = child->getRadioData();
  // Starts at 1 because slot 0 holds FIRST. The model must not be moved quietly to a free slot.
  for (int slot = 1; slot < radio.models.size(); slot++)
    QVERIFY2(QString(radio.models[slot].name) != "TWENTY", qPrintable(QString("moved to slot %1").arg(slot + 1)));
  QVERIFY(prompts.saw("beyond the 16 models"));
  QDialog* log = conversionLog();
  QVERIFY(log);
  const QStringList rows = logRows(log);
  bool named = false;
  // Both texts must be in the same row.
  for (const QString& row : rows)
    named = named || (row.contains("Model list") && row.contains("left out"));
  QVERIFY2(named, qPrintable(rows.join('\n')));
}

QTEST_MAIN(TestBoardConversionSave)
#include "tst_boardconversionsave.moc"
