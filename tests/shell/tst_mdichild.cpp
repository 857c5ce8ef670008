/*
 * Runs MdiChild document windows through Qt Test: documents are made, edited, saved, converted,
 * pasted between and written to a radio, and the outcome is checked on the radio data, the
 * actions, the window texts and the files. Questions and file dialogs are scripted: a test queues
 * answers and file names in prompts, runs a command, then reads back the messages and file
 * requests recorded there. The firmware, the settings in g, the clipboard and the launchers are
 * shared by the whole program, so a test selects its firmware before making or loading a document.
 * What init() does not reset, a test must put back itself.
 */
#include "shelltestsupport.h"

#include "eeprominterface.h"
#include "mdichild.h"
#include "modelbackup.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "translations.h"
#include "treemodel.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QScreen>
#include <QStyle>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

#include <cstring>
#include <numeric>

// Qt Test calls the private slots in the order they are declared. A slot whose name ends in _data
// fills the table of the slot it is named after, which then runs once for each row, with init()
// and cleanup() around every run.
class TestMdiChild : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void newDocumentNames();
    void saveAndReload();
    void failedSaveSaysSo();
    void conversionOnLoad();
    void declinedConversionOnLoad();
    void conversionLogInFrontAndReadable_data();
    void conversionLogInFrontAndReadable();
    void declinedFirmwareChangeNeverOverwrites();
    void addDeleteAndDefault_data();
    void addDeleteAndDefault();
    void deletingCurrentLastModel_data();
    void deletingCurrentLastModel();
    void newModelOpensTools_data();
    void newModelOpensTools();
    void fullRadio();
    void duplicateAndInsert();
    void insertRunningPastTheLastSlot();
    void copyPasteBetweenDocuments();
    void cutPasteMovesWithinDocument();
    void pasteFromAnotherBoardIsConverted();
    void saveQuestionSaysWhatIsWritten();
    void telemetryOptionFileIsConverted();
    void variantPasteKeepsUnreadLinesUnread();
    void dropOntoOwnRow();
    void radioSettingsClipboard();
    void navigationTexts();
    void categoriesOnX12S();
    void convertedDocumentMovesToCategories_data();
    void convertedDocumentMovesToCategories();
    void deleteSelectedCategories();
    void writeToRadioSdCard();
    void writeToRadioLeavesNoCopy_data();
    void writeToRadioLeavesNoCopy();
    void windowStateBlobs();
    void toolBarRows();
    void toolBarRowsFollowTheLanguage();
    void titleAndColumnsFollowTheLanguage();
    void codecMessagesBecomeBoxes_data();
    void codecMessagesBecomeBoxes();
    void restoreModelFromBackup_data();
    void restoreModelFromBackup();

  private:
    // The rows of the open conversion log, one text per row with its cells joined by " | ";
    // the window is closed. Empty when no log is open.
    QStringList takeConversionLog();
    MdiChild* makeDocument() { return documents.make(); }
    void select(MdiChild* child, const QVector<int>& models);
    // The slot counts from zero and must exist in the model list. On a radio without fixed slots,
    // such as the X12S, a new document has no models at all, so a model has to be added before its
    // name is read.
    QString modelName(MdiChild* child, int slot) { return QString(child->getRadioData().models[slot].name); }
    void addModel(MdiChild* child, int slot, const char* name) { addNamedModel(child, slot, name); }
    QString savedFile(const QString& name, const char* firmware);

    // Answers and file names are used up in the order they were queued. clear() is called in the
    // middle of a test so that a later count of messages covers only the command that follows.
    PromptScript prompts;
    // Replaced in init(), which deletes the folder of the previous run with its files. A path
    // built from it is therefore good for one run of one test only.
    QScopedPointer<QTemporaryDir> dir;
    // Holds the documents made during a run so that cleanup() can close them, also when a failed
    // check has left the test function early.
    TestDocuments documents;
};

// Runs once, before the first test. Settings made here hold for all tests unless a test changes
// them and puts them back.
void TestMdiChild::initTestCase()
{
  initAppTestRegistries();
  // Action 0 opens neither wizard nor editor after a new model, so newModel() in the tests just
  // fills a slot. newModelOpensTools() sets other values and returns to 0.
  g.newModelAction(0);
}

// Runs before every test and before every row of a test with data, so no row sees the files,
// prompts, recent files or firmware of the one before.
void TestMdiChild::init()
{
  dir.reset(new QTemporaryDir());
  prompts.clear();
  prompts.install();
  // Several tests rely on this default: deleting a model takes its slot out of the list. Tests
  // that need kept slots set it to false themselves, and the next run starts from true again.
  g.removeModelSlots(true);
  // saveAndReload() compares the whole list of recent files, so entries from earlier tests must
  // not remain.
  g.recentFiles(QStringList());
  useFirmware("kelvra-9x");
}

// Runs after every test, failed ones included, because a failed QVERIFY or QCOMPARE only returns
// from the test function.
void TestMdiChild::cleanup()
{
  // The documents go while the script is still installed, so that a question raised by closing one
  // of them is answered by the script and does not wait for a user.
  documents.closeAll();
  prompts.uninstall();
  // Paste texts and enabled states depend on the clipboard, so models copied in one test must not
  // reach the next.
  QApplication::clipboard()->clear();
}


// Selects the given model rows and makes the first of them the current row. For {2, 4} both rows
// are selected and 2 is current; an empty list leaves no selection and no current row.
void TestMdiChild::select(MdiChild* child, const QVector<int>& models)
{
  QTreeView* view = child->findChild<QTreeView*>("modelsList");
  TreeModel* model = child->getModelsListModel();
  // clear() also drops the current index, so with an empty list no row of an earlier call stays
  // current.
  view->selectionModel()->clear();
  for (int m : models) {
    const QModelIndex index = model->getIndexForModel(m);
    // Select adds to the selection, where ClearAndSelect would leave just the last model of the
    // list. Rows takes in every column of the row.
    view->selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  // NoUpdate moves the current index without touching the selection built above.
  if (!models.isEmpty())
    view->selectionModel()->setCurrentIndex(model->getIndexForModel(models.first()), QItemSelectionModel::NoUpdate);
  // Brings the texts and enabled states of the actions in line with the new selection before a
  // test reads or triggers them.
  child->updateNavigation();
}


// Writes a file with ALPHA in slot 0 and BRAVO in slot 1, made for the given firmware, and returns
// its path, or an empty string when the save fails. That firmware stays selected on return, so a
// test about another radio must call useFirmware() again before loading.
QString TestMdiChild::savedFile(const QString& name, const char* firmware)
{
  useFirmware(firmware);
  MdiChild* child = makeDocument();
  child->newFile(false);
  addModel(child, 0, "ALPHA");
  addModel(child, 1, "BRAVO");
  const QString path = dir->filePath(name);
  if (!child->saveFile(path))
    return QString();
  // The file is all the caller needs; without this the document would stay open beside the one
  // that loads it.
  delete child;
  return path;
}

// The number in a new document's name goes up with each new document, and earlier tests may have
// used some, so the test takes the first number as it comes and expects the second to be one
// higher.
void TestMdiChild::newDocumentNames()
{
  MdiChild* first = makeDocument();
  first->newFile(true);
  MdiChild* second = makeDocument();
  second->newFile(true);
  // mid(8) skips the eight letters of "document" and section() takes what stands before the dot:
  // "document12.kvr" gives "12.kvr", then 12, and the second document must be "document13.kvr".
  const int a = first->currentFile().mid(8).section('.', 0, 0).toInt();
  QVERIFY(first->currentFile().startsWith("document"));
  QCOMPARE(second->currentFile(), QString("document%1.kvr").arg(a + 1));
  QVERIFY(first->isUntitledDocument());
  // No categories on this radio: a new document is not modified.
  QVERIFY(!first->isWindowModified());
}

// Follows one file through three documents: saved by the first, loaded, renamed and saved again by
// the second, loaded by the third and written once more to a copy.
void TestMdiChild::saveAndReload()
{
  MdiChild* child = makeDocument();
  child->newFile(true);
  addModel(child, 0, "ALPHA");
  addModel(child, 3, "DELTA");
  QVERIFY(child->isWindowModified());

  // Save goes to Save As for an untitled document.
  const QString path = dir->filePath("radio.bin");
  // The script answers the dialog with this name. It ends in .bin while the dialog proposed .kvr,
  // and the document must take the name that was chosen.
  prompts.files << path;
  QVERIFY(child->save());
  QCOMPARE(prompts.fileRequests.size(), 1);
  QVERIFY(prompts.fileRequests.first().start.endsWith(".kvr"));
  QVERIFY(!child->isWindowModified());
  QVERIFY(!child->isUntitledDocument());
  // The document keeps the canonical path. The temporary folder may be reached through a symbolic
  // link, so the plain path could differ from it.
  QCOMPARE(child->currentFile(), QFileInfo(path).canonicalFilePath());
  // The list was emptied in init(), so exactly this one entry must be there.
  QCOMPARE(g.recentFiles(), QStringList{child->currentFile()});
  QCOMPARE(g.eepromDir(), dir->path());
  QVERIFY(child->windowTitle().startsWith("[*]radio.bin - "));
  QVERIFY(child->windowTitle().endsWith(" free bytes"));

  QFile first(path);
  QVERIFY(first.open(QIODevice::ReadOnly));
  // Read now, because the save of the second document further down writes over the same path.
  const QByteArray written = first.readAll();
  first.close();

  MdiChild* reloaded = makeDocument();
  QVERIFY(reloaded->loadFile(path));
  QVERIFY(!reloaded->isWindowModified());
  QCOMPARE(modelName(reloaded, 0), QString("ALPHA"));
  QCOMPARE(modelName(reloaded, 3), QString("DELTA"));
  // The unused slot between the two models must come back empty, so slot numbers survive the file
  // and DELTA does not move up.
  QVERIFY(reloaded->getRadioData().models[1].isEmpty());

  // Modify, save to the same file, reload.
  std::strcpy(reloaded->getRadioData().models[3].name, "ECHO");
  // Writing straight into the radio data tells the window nothing. This call marks the document as
  // changed, as an editor would have to.
  reloaded->setModified();
  QVERIFY(reloaded->save());
  QVERIFY(!reloaded->isWindowModified());
  MdiChild* third = makeDocument();
  QVERIFY(third->loadFile(path));
  QCOMPARE(modelName(third, 3), QString("ECHO"));

  // Load then save gives the same bytes.
  const QString copyPath = dir->filePath("copy.bin");
  // The argument false keeps the copy out of the recent files: the last check still finds a single
  // entry although a second path has been written.
  QVERIFY(third->saveFile(copyPath, false));
  QFile original(path), copy(copyPath);
  QVERIFY(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
  // Both files hold ALPHA and ECHO. Equal bytes show that loading loses nothing that saving
  // writes, and that saving adds nothing of its own.
  QCOMPARE(copy.readAll(), original.readAll());
  QVERIFY(written.size() > 0);
  QCOMPARE(g.recentFiles().size(), 1);
}

// A save that cannot write must report one critical message and leave the document modified and
// untitled. The second half checks that closing does not throw away such a document.
void TestMdiChild::failedSaveSaysSo()
{
  MdiChild* child = makeDocument();
  child->newFile(true);
  addModel(child, 0, "ALPHA");
  // The folder "missing/folder" is not created, so the file cannot be opened for writing.
  const QString badPath = dir->filePath("missing/folder/radio.bin");
  prompts.files << badPath;
  QVERIFY(!child->save());
  QVERIFY(child->isWindowModified());
  QVERIFY(child->isUntitledDocument());
  QCOMPARE(prompts.messages.size(), 1);
  QCOMPARE(prompts.messages.first().kind, ShellPrompts::KIND_CRITICAL);
  QCOMPARE(prompts.messages.first().title, QString("Error"));
  QVERIFY(!prompts.messages.first().text.isEmpty());

  // A forced close that chose Save and failed keeps the document.
  prompts.clear();
  // Closing takes two scripted steps: Save answers the question, and because the document is still
  // untitled the save then asks for a name and gets the bad path.
  prompts.answers << QMessageBox::Save;
  prompts.files << badPath;
  // QPointer turns null when the object is deleted, so the test can ask whether the document still
  // exists without touching a deleted one.
  QPointer<MdiChild> guard(child);
  child->show();
  child->closeFile(true);
  // A closed window is deleted through a posted event, and no event loop runs here to deliver it.
  // Without this call the guard would still be set after any close, and the check below would
  // prove nothing.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(guard);
  QVERIFY(child->isVisible());
  // A forced close offers no Cancel: the user can only save or discard.
  QVERIFY(prompts.messages.first().buttons == (QMessageBox::Save | QMessageBox::Discard));
  QCOMPARE(prompts.messages.first().defaultButton, QMessageBox::Save);

  // Discard closes.
  prompts.clear();
  prompts.answers << QMessageBox::Discard;
  child->closeFile(true);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The same flush as before now has a delete to deliver, so the guard must be null. The child
  // pointer is no longer valid from here on.
  QVERIFY(!guard);
}

// Accepting the conversion of a file from another board gives an untitled, modified document under
// a new name and opens a log window. The source file keeps its own name and stays in the recent
// files.
void TestMdiChild::conversionOnLoad()
{
  // An X9E model mixing its ninth switch: the X9D has no such switch.
  useFirmware("kelvra-x9e");
  MdiChild* source = makeDocument();
  source->newFile(false);
  addModelsMixingNinthSwitch(source);
  const QString path = dir->filePath("models.bin");
  QVERIFY(source->saveFile(path));
  useFirmware("kelvra-x9d");
  MdiChild* child = makeDocument();
  // Drops whatever saving the source recorded, so that the count below covers the load alone.
  prompts.clear();
  prompts.answers << QMessageBox::Yes;
  QVERIFY(child->loadFile(path));
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages.first().text.contains("models need") || prompts.messages.first().text.contains("converted"));
  QCOMPARE(prompts.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
  // Modified and untitled together protect the source file: the user is asked about the changes on
  // closing, and a plain save cannot write the converted models over the original.
  QVERIFY(child->isWindowModified());
  QVERIFY(child->isUntitledDocument());
  QCOMPARE(child->userFriendlyCurrentFile(), QString("models_converted.kvr"));
  // The recent files name the file that was opened. The converted name exists only as a proposal
  // until the user saves.
  QCOMPARE(g.recentFiles().first(), QFileInfo(path).canonicalFilePath());
  QCOMPARE(modelName(child, 1), QString("BRAVO"));

  bool logShown = false;
  // The log is a window of its own that does not block the load, so it is looked up by object name
  // among the top-level widgets. A hidden one does not count.
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "conversionLogDialog" && widget->isVisible()) {
      logShown = true;
      QVERIFY(widget->windowTitle().startsWith("Plindrake :: Conversion Result for "));
      QVERIFY(widget->windowTitle().endsWith("models_converted.kvr"));
      widget->close();
    }
  }
  QVERIFY(logShown);

  // The next save asks for a new name, proposing the converted one.
  prompts.clear();
  // No file name is queued, which stands for a cancelled dialog. The save therefore returns false,
  // but the request is recorded with the name it proposed.
  QVERIFY(!child->save());
  QCOMPARE(prompts.fileRequests.size(), 1);
  QVERIFY(prompts.fileRequests.first().start.endsWith("/models_converted.kvr"));
}

// The log is laid out once per language, because the texts differ in length and a column that fits
// in English may cut the German text.
void TestMdiChild::conversionLogInFrontAndReadable_data()
{
  QTest::addColumn<QString>("language");
  QTest::newRow("English") << "en";
  QTest::newRow("German") << "de";
}

// Loaded before its window is in view (a file on the command line): the log is a window
// of the document's window and comes to the front when that is shown; every action and
// every column reads in full.
void TestMdiChild::conversionLogInFrontAndReadable()
{
  QFETCH(QString, language);
  useFirmware("kelvra-x9e");
  MdiChild* source = makeDocument();
  source->newFile(false);
  addModelsMixingNinthSwitch(source);
  const QString path = dir->filePath("models.bin");
  QVERIFY(source->saveFile(path));
  // The language has to change before the load, since the log is built with the texts that are in
  // force at that moment.
  g.locale(language);
  Translations::installTranslators();
  useFirmware("kelvra-x9d");
  MdiChild* child = makeDocument();
  prompts.clear();
  prompts.answers << QMessageBox::Yes;
  const bool loaded = child->loadFile(path);
  // The language goes back before the first check on the result. A failed QVERIFY returns at once
  // and would leave later tests running in German.
  g.locale("");
  Translations::installTranslators();
  QVERIFY(loaded);

  QDialog* log = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "conversionLogDialog" && widget->isVisible())
      log = qobject_cast<QDialog*>(widget);
  }
  QVERIFY(log);
  // As a window of the document's window the log stays above it when that is shown later.
  QCOMPARE(log->parentWidget(), child->window());
  child->show();
  // Activation arrives through window system events, so the check is repeated until it holds or
  // times out.
  QTRY_COMPARE(QApplication::activeWindow(), log);

  QTableView* table = log->findChild<QTableView*>();
  QAbstractItemModel* rows = table->model();
  QVERIFY(rows->rowCount() > 0);
  const int last = rows->columnCount() - 1;
  // Every column in view, or the window as wide as the screen lets it be (the test screen is small).
  const bool allColumns = table->columnViewportPosition(last) + table->columnWidth(last) <= table->viewport()->width();
  // On a screen too small for all columns the window must instead use nine tenths of the available
  // width, with one pixel allowed for rounding: on a screen 1000 wide, at least 899.
  QVERIFY2(allColumns || log->width() >= log->screen()->availableGeometry().width() * 9 / 10 - 1,
           qPrintable(QString::number(log->width())));
  // Item views keep this style margin plus one pixel free on each side of the text, so it has to
  // come off the column width twice before measuring.
  const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
  for (int row = 0; row < rows->rowCount(); row++) {
    // Column 0 is left out of the measurement; takeConversionLog() starts at column 1 as well.
    for (int column = 1; column <= last; column++) {
      const QModelIndex cell = rows->index(row, column);
      const QVariant font = cell.data(Qt::FontRole);
      // A cell may bring its own font, and a bold one needs more room, so the table's font is used
      // only where the model gives none.
      const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : table->font());
      const int width = table->columnWidth(column) - 2 * margin;
      // Wraps the text into the usable width with a height too large to matter. A 200 pixel column
      // with margin 3 leaves 194; three wrapped lines of 15 pixels then need a row of 45. A single
      // word wider than the column cannot wrap and shows up as too much width.
      const QRect needed = metrics.boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, cell.data().toString());
      QVERIFY2(needed.width() <= width && needed.height() <= table->rowHeight(row),
               qPrintable(QString("row %1, column %2 is cut: \"%3\" needs %4x%5, has %6x%7")
                            .arg(row + 1).arg(column).arg(cell.data().toString())
                            .arg(needed.width()).arg(needed.height()).arg(width).arg(table->rowHeight(row))));
    }
  }
}

// Answering No to the conversion makes the load itself fail, so the caller gets no half-converted
// document.
void TestMdiChild::declinedConversionOnLoad()
{
  const QString path = savedFile("models.bin", "kelvra-x9d");
  useFirmware("kelvra-x7");
  MdiChild* child = makeDocument();
  prompts.clear();
  prompts.answers << QMessageBox::No;
  QVERIFY(!child->loadFile(path));
}

// Refusing the conversion after a profile change closes the document, and choosing Save on the way
// out must not write it for the wrong radio. The save is refused, the window stays, and the file
// keeps its bytes until a fitting profile is back.
void TestMdiChild::declinedFirmwareChangeNeverOverwrites()
{
  const QString path = savedFile("models.bin", "kelvra-x9d");
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray original = file.readAll();
  file.close();

  MdiChild* child = makeDocument();
  QVERIFY(child->loadFile(path));
  // The change exists only in memory. It tells a document that survived from one reloaded, and it
  // would show in the file if the refused save had written anything.
  std::strcpy(child->getRadioData().models[0].name, "CHANGED");
  child->setModified();
  child->show();
  QPointer<MdiChild> guard(child);

  useFirmware("kelvra-x7");
  prompts.clear();
  // Two questions follow each other: Close turns down the conversion, then Save answers the
  // question about the unsaved changes. In the other order the answers would meet the wrong boxes.
  prompts.answers << QMessageBox::Close << QMessageBox::Save;
  child->onFirmwareChanged();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(prompts.messages.size() >= 3);
  QVERIFY(prompts.messages.at(0).buttons == (QMessageBox::Apply | QMessageBox::Close));
  // Messages 0 and 1 are the two questions, so the refusal of the save is at index 2.
  QCOMPARE(prompts.messages.at(2).kind, ShellPrompts::KIND_CRITICAL);
  // The save was refused, so the window stays with its changes.
  QVERIFY(guard);
  QVERIFY(child->isWindowModified());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(file.readAll(), original);
  file.close();

  // Back on a compatible radio the document saves normally.
  useFirmware("kelvra-x9d");
  // Changing the profile alone does not reach the document. It has to be told, as it was for the
  // change to the X7.
  child->onFirmwareChanged();
  // No file name is queued, so this succeeds only if the document still knows its own file and
  // saves there without asking.
  QVERIFY(child->save());
  MdiChild* reloaded = makeDocument();
  QVERIFY(reloaded->loadFile(path));
  QCOMPARE(modelName(reloaded, 0), QString("CHANGED"));
}

// The setting decides whether deleting a model closes the gap or leaves an empty slot, and the
// expected slots differ after that.
void TestMdiChild::addDeleteAndDefault_data()
{
  QTest::addColumn<bool>("removeSlots");
  QTest::newRow("remove slots") << true;
  QTest::newRow("keep slots") << false;
}

// Takes one document through making a model current, deleting with Yes and with No, and adding
// into an empty slot. The steps build on each other: FIVE is current when slot 3 below it is
// deleted.
void TestMdiChild::addDeleteAndDefault()
{
  QFETCH(bool, removeSlots);
  g.removeModelSlots(removeSlots);
  MdiChild* child = makeDocument();
  child->newFile();
  RadioData& radio = child->getRadioData();

  // The first model becomes the current one.
  QCOMPARE(child->newModel(2), 2);
  QCOMPARE(radio.generalSettings.currentModelIndex, 2u);
  addModel(child, 3, "THREE");
  addModel(child, 5, "FIVE");
  QCOMPARE(child->countUsedModels(), 3u);

  select(child, {5});
  QVERIFY(child->getAction(MdiChild::ACT_MDL_DEFAULT)->isEnabled());
  child->setDefault();
  QCOMPARE(radio.generalSettings.currentModelIndex, 5u);
  // The command is enabled only where it would change something: once model 5 is the current
  // model, it is switched off for that row.
  QVERIFY(!child->getAction(MdiChild::ACT_MDL_DEFAULT)->isEnabled());

  select(child, {3});
  prompts.answers << QMessageBox::Yes;
  child->confirmDelete();
  QCOMPARE(prompts.messages.last().text, QString("Delete 1 selected model(s)?"));
  // The list keeps 16 slots either way. When a slot is taken out, an empty one is added at the
  // end.
  QCOMPARE(radio.models.size(), 16);
  // Slots 2, 3 and 5 are used and 3 is deleted. With removal, FIVE moves from 5 to 4 and the
  // current index must follow it from 5 to 4; without it, FIVE stays in 5 and slot 3 is just
  // empty.
  if (removeSlots) {
    QCOMPARE(modelName(child, 4), QString("FIVE"));
    QVERIFY(radio.models[15].isEmpty());
    // The current model keeps its model, one slot lower.
    QCOMPARE(radio.generalSettings.currentModelIndex, 4u);
  }
  else {
    QVERIFY(radio.models[3].isEmpty());
    QCOMPARE(modelName(child, 5), QString("FIVE"));
  }

  // Declined question: nothing changes.
  select(child, {2});
  prompts.answers << QMessageBox::No;
  child->confirmDelete();
  QVERIFY(!radio.models[2].isEmpty());

  // modelAdd on an empty current slot uses it.
  select(child, {7});
  // Slot 7 is empty and current, so the model goes there and not into the first free slot. Its
  // default name counts from one, hence MODEL08.
  child->modelAdd();
  QVERIFY(!radio.models[7].isEmpty());
  QCOMPARE(QString(radio.models[7].name), QString("MODEL08"));
}

void TestMdiChild::deletingCurrentLastModel_data()
{
  QTest::addColumn<bool>("removeSlots");
  // The type has to be unsigned like currentModelIndex, because QCOMPARE does not compare values
  // of different types.
  QTest::addColumn<unsigned>("expectedCurrent");
  // Removing the last slot appends an empty one at the end, which passes the
  // current model on to the first used slot from the top.
  QTest::newRow("remove slots") << true << 2u;
  // A kept slot: the next used slot below the deleted one.
  QTest::newRow("keep slots") << false << 14u;
}

// The deleted model is both the current one and in the last slot, so no model moves up to take its
// place. With 2, 14 and 15 used, the current model becomes 2 when slots are removed and 14 when
// they are kept.
void TestMdiChild::deletingCurrentLastModel()
{
  QFETCH(bool, removeSlots);
  QFETCH(unsigned, expectedCurrent);
  g.removeModelSlots(removeSlots);
  MdiChild* child = makeDocument();
  child->newFile();
  RadioData& radio = child->getRadioData();
  addModel(child, 2, "TWO");
  addModel(child, 14, "FOURTEEN");
  addModel(child, 15, "FIFTEEN");
  radio.setCurrentModel(15);
  // The current model was set directly in the radio data, so the window has to be told to read it
  // again.
  child->refresh();

  QVERIFY(child->deleteModel(15));
  QCOMPARE(radio.models.size(), 16);
  QVERIFY(radio.models[15].isEmpty());
  QCOMPARE(modelName(child, 14), QString("FOURTEEN"));
  QCOMPARE(radio.generalSettings.currentModelIndex, expectedCurrent);
  // The settings hold the current model twice, as an index and as a file name, and both must point
  // to the same model.
  QCOMPARE(QString(radio.generalSettings.currentModelFilename), QString(radio.models[expectedCurrent].filename));
  QVERIFY(child->isWindowModified());
}

// The wizards and editors columns count the expected calls; kept tells whether slot 4 holds a
// model afterwards. A used slot starts no wizard, so there the cancelled wizard cannot remove a
// model.
void TestMdiChild::newModelOpensTools_data()
{
  QTest::addColumn<int>("action");
  QTest::addColumn<bool>("usedSlot");
  QTest::addColumn<int>("wizards");
  QTest::addColumn<int>("editors");
  QTest::addColumn<bool>("kept");
  // The wizard here is cancelled: a model made for it goes again.
  QTest::newRow("nothing, empty slot") << 0 << false << 0 << 0 << true;
  QTest::newRow("wizard, empty slot") << 1 << false << 1 << 0 << false;
  QTest::newRow("wizard, used slot") << 1 << true << 0 << 0 << true;
  QTest::newRow("editor, empty slot") << 2 << false << 0 << 1 << true;
  QTest::newRow("editor, used slot") << 2 << true << 0 << 1 << true;
}

void TestMdiChild::newModelOpensTools()
{
  QFETCH(int, action);
  QFETCH(bool, usedSlot);
  QFETCH(int, wizards);
  QFETCH(int, editors);
  QFETCH(bool, kept);
  MdiChild* child = makeDocument();
  child->newFile();
  if (usedSlot)
    addModel(child, 4, "USED");

  QVector<int> wizardRows, editorRows;
  ShellLaunchers& launchers = ShellLaunchers::instance();
  // The wizard is given the model number counted from one, so slot 4 arrives as 5 and is stored as
  // 4 again. Returning false stands for a cancelled wizard.
  launchers.modelWizard = [&](QWidget*, const GeneralSettings&, unsigned number, const ModelData&, ModelData*) {
    wizardRows << int(number) - 1;
    return false;
  };
  // Records the row and opens no window, which is enough to see that the editor was asked for and
  // for which model.
  launchers.modelEdit = [&](QWidget*, RadioData&, int row, Firmware*) -> QWidget* {
    editorRows << row;
    return nullptr;
  };
  g.newModelAction(action);
  const int slot = child->newModel(4);
  // The setting and both launchers are put back before the first check. They outlive this
  // function, and the lambdas refer to its local vectors, so a check that failed earlier would
  // leave them pointing at dead objects.
  g.newModelAction(0);
  launchers.modelWizard = nullptr;
  launchers.modelEdit = nullptr;

  // A cancelled wizard reports -1 and the slot is empty again; in all other rows newModel()
  // returns the slot it was asked for.
  QCOMPARE(slot, kept ? 4 : -1);
  QCOMPARE(!child->getRadioData().models[4].isEmpty(), kept);
  // Builds a vector with as many fours as calls are expected: one wizard gives {4}, none gives an
  // empty vector. This checks the number of calls and their slot together.
  QCOMPARE(wizardRows, QVector<int>(wizards, 4));
  QCOMPARE(editorRows, QVector<int>(editors, 4));
}

// With all 16 slots used, adding, pasting and inserting must each give a warning and leave the
// models as they are.
void TestMdiChild::fullRadio()
{
  MdiChild* child = makeDocument();
  child->newFile();
  RadioData& radio = child->getRadioData();
  for (int i = 0; i < 16; ++i)
    radio.models[i].setDefaultValues(i, radio.generalSettings);
  // The models were written past the window, so the list has to be rebuilt before commands work on
  // it.
  child->refresh();
  prompts.clear();
  // Called without a slot, newModel() looks for a free one itself and returns -1 when there is
  // none.
  QCOMPARE(child->newModel(), -1);
  QCOMPARE(prompts.texts(), QStringList{"Cannot add model, could not find an available model slot."});

  // A paste with nowhere to go warns once and offers no slot to overwrite.
  MdiChild* source = makeDocument();
  source->newFile();
  addModel(source, 0, "SRC0");
  addModel(source, 1, "SRC1");
  select(source, {0, 1});
  source->copy();
  QCOMPARE(TreeModel::countModelsInMimeData(QApplication::clipboard()->mimeData()), 2);
  prompts.clear();
  // Without a current row the paste has no slot to aim at and must search for a free one. With a
  // used row it would ask about replacing that model.
  child->findChild<QTreeView*>("modelsList")->selectionModel()->clear();
  child->paste();
  // Two models are on the clipboard, but the warning must come once and not once per model.
  QCOMPARE(prompts.texts(), QStringList{"Cannot paste model, out of available model slots."});
  QCOMPARE(modelName(child, 0), QString("MODEL01"));

  // Insert would push out a used last slot.
  select(child, {4});
  prompts.clear();
  // The two models are still on the clipboard. Inserting at slot 4 would push MODEL16 off the end
  // of a list of fixed length, so nothing may move and slot 4 stays MODEL05.
  child->insert();
  QVERIFY(prompts.saw("Cannot insert model, last model in list would be deleted."));
  QCOMPARE(modelName(child, 4), QString("MODEL05"));
}

// A duplicate goes to the slot after its source, and an insert pushes later models down. From
// ALPHA, BRAVO, BRAVO, inserting ALPHA at 1 gives ALPHA, ALPHA, BRAVO, BRAVO.
void TestMdiChild::duplicateAndInsert()
{
  MdiChild* child = makeDocument();
  child->newFile();
  RadioData& radio = child->getRadioData();
  addModel(child, 0, "ALPHA");
  addModel(child, 1, "BRAVO");
  select(child, {1});
  child->modelDuplicate();
  QCOMPARE(modelName(child, 2), QString("BRAVO"));

  // Insert at a used slot: later slots move on, the empty last slot goes.
  select(child, {0});
  child->copy();
  select(child, {1});
  child->insert();
  // The insert takes an empty slot from the end for the one it adds, so the list stays at 16.
  QCOMPARE(radio.models.size(), 16);
  QCOMPARE(modelName(child, 0), QString("ALPHA"));
  QCOMPARE(modelName(child, 1), QString("ALPHA"));
  QCOMPARE(modelName(child, 2), QString("BRAVO"));
  QCOMPARE(modelName(child, 3), QString("BRAVO"));
  // Two models with the same file name would share one file, so the copy must get a name of its
  // own although the rest is equal.
  QVERIFY(std::strcmp(radio.models[0].filename, radio.models[1].filename) != 0);
}

// Every slot selected, copied and inserted below the used ones from the Edit menu: the
// empty copies run past the last slot, which each insert gives up in turn; the list keeps its length.
void TestMdiChild::insertRunningPastTheLastSlot()
{
  MdiChild* child = makeDocument();
  child->newFile();
  RadioData& radio = child->getRadioData();
  addModel(child, 0, "ALPHA");
  addModel(child, 1, "BRAVO");
  const int slotCount = radio.models.size();
  QVector<int> all(slotCount);
  // Fills the vector with 0, 1, 2 and so on up to the last slot, so that every row is selected.
  std::iota(all.begin(), all.end(), 0);
  select(child, all);
  QAction* copy = child->getAction(MdiChild::ACT_MDL_COPY);
  QVERIFY(copy->isEnabled());
  copy->trigger();
  // Empty slots that are selected travel on the clipboard too: all slots are counted, not just the
  // two used ones.
  QCOMPARE(TreeModel::countModelsInMimeData(QApplication::clipboard()->mimeData()), slotCount);
  select(child, {2});
  QAction* insert = child->getAction(MdiChild::ACT_MDL_INSERT);
  QVERIFY(insert->isEnabled());
  insert->trigger();
  QCOMPARE(radio.models.size(), slotCount);
  // ALPHA and BRAVO stay in 0 and 1, their copies land in 2 and 3, and slot 4 already gets the
  // first of the empty copies.
  const QStringList names = {"ALPHA", "BRAVO", "ALPHA", "BRAVO", ""};
  for (int slot = 0; slot < names.size(); ++slot)
    QCOMPARE(modelName(child, slot), names[slot]);
  QVERIFY(radio.models.last().isEmpty());
  QVERIFY(child->isWindowModified());
}

// Cutting and pasting between two documents copies: the source keeps its models. A used target
// slot asks first, an empty one does not.
void TestMdiChild::copyPasteBetweenDocuments()
{
  MdiChild* first = makeDocument();
  first->newFile();
  addModel(first, 2, "CHARLIE");
  addModel(first, 4, "ECHO");
  MdiChild* second = makeDocument();
  second->newFile();
  addModel(second, 0, "OWN");

  select(first, {2, 4});
  QCOMPARE(first->getAction(MdiChild::ACT_MDL_COPY)->text(), QString("Copy 2 Model(s)"));
  first->cut();
  const QMimeData* clip = QApplication::clipboard()->mimeData();
  QVERIFY(clip->hasFormat("application/x-plindrake-modeldata"));
  QVERIFY(clip->hasFormat("application/x-plindrake-radiodata-header"));
  // The window uses this to tell a move inside its own list from data of another document, where
  // there is nothing for it to remove.
  QVERIFY(!second->getModelsListModel()->hasOwnMimeData(clip));

  // Paste onto the used slot 0: the question comes first.
  select(second, {0});
  prompts.clear();
  prompts.answers << QMessageBox::No;
  second->paste();
  QCOMPARE(prompts.texts(), QStringList{"You are replacing an existing model, are you sure?"});
  QCOMPARE(modelName(second, 0), QString("OWN"));
  // The models have fixed targets, CHARLIE for slot 0 and ECHO for slot 1. Refusing slot 0 drops
  // CHARLIE and does not shift it to slot 1.
  QCOMPARE(modelName(second, 1), QString("ECHO"));

  // Paste onto an empty slot: no question; the source keeps its models.
  select(second, {5});
  prompts.clear();
  second->paste();
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(modelName(second, 5), QString("CHARLIE"));
  QCOMPARE(modelName(second, 6), QString("ECHO"));
  QVERIFY(second->isWindowModified());
  QCOMPARE(modelName(first, 2), QString("CHARLIE"));
  QCOMPARE(modelName(first, 4), QString("ECHO"));
}

// Reads every visible log, closes it and returns its rows. Taking the log empties it, so a second
// call, or one after a command without a conversion, returns an empty list.
QStringList TestMdiChild::takeConversionLog()
{
  QStringList rows;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() != "conversionLogDialog" || !widget->isVisible())
      continue;
    QTableView* table = widget->findChild<QTableView*>();
    // The test on table makes a log without a table count as one without rows.
    for (int row = 0; table && row < table->model()->rowCount(); row++) {
      QStringList cells;
      for (int column = 1; column < table->model()->columnCount(); column++)
        cells << table->model()->index(row, column).data().toString();
      rows << cells.join(" | ");
    }
    widget->close();
  }
  // Runs deferred deletes now, so that a log that deletes itself on closing is gone before the
  // next one is looked for.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return rows;
}

// Models copied in a program on a 9X profile and pasted in one on an X9D+ profile:
// converted for the X9D+ with the conversion's question and log, never placed as they are.
void TestMdiChild::pasteFromAnotherBoardIsConverted()
{
  MdiChild* nineX = makeDocument();
  nineX->newFile();
  addModel(nineX, 0, "NINEX");
  // PPM on the internal module is the value that gives the conversion away: it is valid on the 9X,
  // and on the X9D+ it must move to the other module.
  nineX->getRadioData().models[0].modules[0].protocol = PROTO_PPM;
  select(nineX, {0});
  nineX->getAction(MdiChild::ACT_MDL_COPY)->trigger();
  // The bytes are kept because two drops further down replay them, one with this header and one
  // with an older form of it.
  const QByteArray copied = QApplication::clipboard()->mimeData()->data(TreeModel::modelsMimeType());
  const QByteArray header = QApplication::clipboard()->mimeData()->data(TreeModel::headerMimeType());

  useFirmware("kelvra-x9d+");
  MdiChild* taranis = makeDocument();
  taranis->newFile();
  select(taranis, {3});
  prompts.clear();
  prompts.answers << QMessageBox::No;
  taranis->getAction(MdiChild::ACT_MDL_PASTE)->trigger();
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages.first().text.contains("made for another radio type (9X)"));
  QCOMPARE(prompts.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
  QVERIFY(taranis->getRadioData().models[3].isEmpty());
  // A refused conversion leaves neither a model nor a log behind.
  QVERIFY(takeConversionLog().isEmpty());

  // No answer is queued this time, and the question is then taken as accepted: the model arrives
  // converted.
  prompts.clear();
  taranis->getAction(MdiChild::ACT_MDL_PASTE)->trigger();
  QCOMPARE(prompts.messages.size(), 1);
  const ModelData& pasted = taranis->getRadioData().models[3];
  QCOMPARE(modelName(taranis, 3), QString("NINEX"));
  // The X9D+'s internal module runs no PPM: it moves to the external one, and the log says so.
  QCOMPARE(pasted.modules[0].protocol, unsigned(PROTO_OFF));
  QCOMPARE(pasted.modules[1].protocol, unsigned(PROTO_PPM));
  const QStringList log = takeConversionLog();
  bool moduleRow = false;
  for (const QString& row : log) {
    // Only models were pasted, so the log must not speak of the radio settings.
    QVERIFY2(!row.contains("Radio Settings"), qPrintable(row));
    // Looks through all rows for one that names the model, the old protocol and the module it
    // moved to. Once found the flag stays set.
    moduleRow = moduleRow || (row.startsWith("[NFO] | Model: NINEX | RFM") && row.contains("| PPM |") &&
                              row.endsWith("External Radio Module"));
  }
  QVERIFY2(moduleRow, qPrintable(log.join("\n")));

  // A drag from that program is converted the same way.
  QMimeData dragged;
  dragged.setData(TreeModel::modelsMimeType(), copied);
  dragged.setData(TreeModel::headerMimeType(), header);
  TreeModel* list = taranis->getModelsListModel();
  prompts.clear();
  // Row -1 with a valid parent is Qt's form for a drop on the item itself, here slot 5, and not
  // between two rows.
  QVERIFY(list->dropMimeData(&dragged, Qt::CopyAction, -1, 0, list->getIndexForModel(5)));
  QCOMPARE(prompts.messages.size(), 1);
  QCOMPARE(modelName(taranis, 5), QString("NINEX"));
  QCOMPARE(taranis->getRadioData().models[5].modules[1].protocol, unsigned(PROTO_PPM));
  QVERIFY(!takeConversionLog().isEmpty());

  // A header of an older program names no board: its models are this board's, placed as they are.
  QMimeData older;
  older.setData(TreeModel::modelsMimeType(), copied);
  // Keeps the first 18 bytes of the header and sets its second byte to 1. The checks after it
  // expect no question, no log and PPM still on module 0.
  older.setData(TreeModel::headerMimeType(), header.left(18).replace(1, 1, "\x01"));
  prompts.clear();
  QVERIFY(list->dropMimeData(&older, Qt::CopyAction, -1, 0, list->getIndexForModel(7)));
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(taranis->getRadioData().models[7].modules[0].protocol, unsigned(PROTO_PPM));
  QVERIFY(takeConversionLog().isEmpty());
}

// Values the radio has no code for: the question says how the save writes them.
void TestMdiChild::saveQuestionSaysWhatIsWritten()
{
  useFirmware("kelvra-x9d");
  MdiChild* child = makeDocument();
  child->newFile(false);
  addModelsMixingNinthSwitch(child);
  // A line behind the one whose source has no code: the radio must still read it.
  MixData& behind = child->getRadioData().models[1].mixLines[1];
  // This line has a weight of its own, 50, and channel 2, so it can be recognised after the
  // reload. If the line before it were written as unused, the radio would stop there and this one
  // would be lost.
  behind.destCh = 2;
  behind.srcRaw = RawSource(SRC_MAX, 0);
  behind.weight = 50;
  // The same for an input line: the first line of the model's first input takes SK.
  ExpoData& input = child->getRadioData().models[1].inputLines[0];
  QCOMPARE(input.mode, 3u);
  QCOMPARE(child->getRadioData().models[1].inputLines[1].mode, 3u);
  // A copy and not a reference, taken before source and weight change, so the reloaded line can be
  // compared with its original mode, channel and curve.
  const ExpoData inputBefore = input;
  const ExpoData inputBehind = child->getRadioData().models[1].inputLines[1];
  input.srcRaw = RawSource(SRC_SWITCH, 10);
  input.weight = 70;
  prompts.clear();
  prompts.answers << QMessageBox::No;
  // Answering No cancels the save, and saveFile() reports that as a failure.
  QVERIFY(!child->saveFile(dir->filePath("unstored.kvr")));
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY2(prompts.messages.first().text.endsWith("Save anyway? Each of them is then written as the radio's encoding "
                                                  "gives it: a switch without a code is written OFF, a function "
                                                  "without a code is written disabled, a mix or input line whose "
                                                  "source has no code is kept with the source MAX and switch OFF."),
           qPrintable(prompts.messages.first().text));

  // Written so: the line stays, inert, and the one behind it is read.
  prompts.clear();
  // Yes accepts the save; Ok then answers the box that lists what was written differently.
  prompts.answers << QMessageBox::Yes << QMessageBox::Ok;
  const QString path = dir->filePath("stored.kvr");
  QVERIFY(child->saveFile(path));
  QVERIFY2(prompts.saw("Model 2 (BRAVO): Source SK cannot be exported on this board: the mix line of CH1 is written "
                       "with source MAX and switch OFF"),
           qPrintable(prompts.texts().join('\n')));
  // The name of the input is built from the model, since its text depends on the model and may not
  // be the plain number.
  QVERIFY2(prompts.saw(QString("Model 2 (BRAVO): Source SK cannot be exported on this board: the input line of %1 is "
                               "written with source MAX and switch OFF")
                         .arg(RawSource(SRC_INPUT, 0).toString(&child->getRadioData().models[1]))),
           qPrintable(prompts.texts().join('\n')));
  MdiChild* reloaded = makeDocument();
  prompts.clear();
  QVERIFY(reloaded->loadFile(path));
  const ModelData& bravo = reloaded->getRadioData().models[1];
  // The line keeps its channel and weight, while source MAX with switch OFF makes it do nothing. A
  // line left out altogether would have ended the list for the radio.
  QCOMPARE(bravo.mixLines[0].destCh, 1u);
  QCOMPARE(bravo.mixLines[0].srcRaw, RawSource(SRC_MAX, 0));
  QCOMPARE(bravo.mixLines[0].swtch, RawSwitch(SW_OFF));
  QCOMPARE(bravo.mixLines[0].weight, 100);
  QCOMPARE(bravo.mixLines[1].destCh, 2u);
  QCOMPARE(bravo.mixLines[1].weight, 50);
  const ExpoData& inert = bravo.inputLines[0];
  QCOMPARE(inert.mode, inputBefore.mode);
  QCOMPARE(inert.chn, inputBefore.chn);
  QCOMPARE(inert.srcRaw, RawSource(SRC_MAX, 0));
  QCOMPARE(inert.swtch, RawSwitch(SW_OFF));
  // The weight is the 70 set above and not the one in inputBefore, which was copied earlier. It
  // shows that only source and switch were replaced.
  QCOMPARE(inert.weight, 70);
  QCOMPARE(inert.curve, inputBefore.curve);
  QCOMPARE(bravo.inputLines[1].mode, inputBehind.mode);
  QCOMPARE(bravo.inputLines[1].chn, inputBehind.chn);
  QCOMPARE(bravo.inputLines[1].srcRaw, inputBehind.srcRaw);
  QCOMPARE(bravo.inputLines[1].swtch, inputBehind.swtch);
  QCOMPARE(bravo.inputLines[1].weight, inputBehind.weight);
}

// A 9X image made with the telemetry option, opened on a 9X profile without it: a save
// would leave the telemetry out, so the load asks and logs it as a conversion.
void TestMdiChild::telemetryOptionFileIsConverted()
{
  useFirmware("kelvra-9x-frsky");
  MdiChild* source = makeDocument();
  source->newFile(false);
  addModel(source, 0, "VARIO");
  // A value that differs from the default, so that the checks can tell telemetry that was kept
  // from telemetry that was left out.
  source->getRadioData().models[0].telemetry.varioMax = 7;
  const QString path = dir->filePath("telemetry.bin");
  QVERIFY(source->saveFile(path));
  // First the case without a conversion: with the same option selected, the file loads without a
  // question and keeps its value.
  MdiChild* same = makeDocument();
  prompts.clear();
  QVERIFY(same->loadFile(path));
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(same->getRadioData().models[0].telemetry.varioMax, 7);

  useFirmware("kelvra-9x");
  MdiChild* declined = makeDocument();
  prompts.clear();
  prompts.answers << QMessageBox::No;
  QVERIFY(!declined->loadFile(path));
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages.first().text.contains("Not kept: telemetry (screens, bars, vario, alarms)."));
  QVERIFY(takeConversionLog().isEmpty());

  MdiChild* child = makeDocument();
  prompts.clear();
  // With no answer queued the question counts as accepted, and the load goes on with the
  // conversion.
  QVERIFY(child->loadFile(path));
  QCOMPARE(prompts.messages.size(), 1);
  QCOMPARE(prompts.messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
  // Never over the file it came from.
  QVERIFY(child->isUntitledDocument());
  QVERIFY(child->isWindowModified());
  QCOMPARE(child->userFriendlyCurrentFile(), QString("telemetry_converted.kvr"));
  // The document holds what a save writes.
  QCOMPARE(child->getRadioData().models[0].telemetry.varioMax, FrSkyData().varioMax);
  const QStringList log = takeConversionLog();
  // Exactly one row may report the loss for this model, neither none nor one per telemetry field.
  QVERIFY2(log.filter(QRegularExpression("Model: VARIO.*telemetry \\(screens, bars, vario, alarms\\).*"
                                         "cannot be kept by this firmware's options"))
             .size() == 1,
           qPrintable(log.join("\n")));

  // A profile change on an open document asks the same way.
  useFirmware("kelvra-9x-frsky");
  // Loaded with the option selected, so the document still holds the telemetry when the profile
  // changes under it. The file itself was not touched by the conversions above.
  MdiChild* open = makeDocument();
  QVERIFY(open->loadFile(path));
  useFirmware("kelvra-9x");
  prompts.clear();
  open->onFirmwareChanged();
  QCOMPARE(prompts.messages.size(), 1);
  QCOMPARE(prompts.messages.first().buttons, QMessageBox::Apply | QMessageBox::Close);
  QVERIFY(open->isUntitledDocument());
  QVERIFY(!takeConversionLog().isEmpty());
}

// Models with a line behind an unused one, copied under the 9X telemetry option and pasted
// under the plain 9X: converted, the line stays out of what the radio reads, and the log says so.
void TestMdiChild::variantPasteKeepsUnreadLinesUnread()
{
  useFirmware("kelvra-9x-frsky");
  MdiChild* telemetry = makeDocument();
  telemetry->newFile(false);
  addModel(telemetry, 0, "GAPS");
  ModelData& model = telemetry->getRadioData().models[0];
  model.clearMixes();
  model.mixLines[0].destCh = 1;
  model.mixLines[0].srcRaw = RawSource(SRC_ANALOG, 3);
  model.mixLines[0].weight = 100;
  model.mixLines[2].destCh = 2;
  model.mixLines[2].srcRaw = RawSource(SRC_MAX, 0);
  // The weight 77 serves as a marker: it is looked for in every mix line after the paste.
  model.mixLines[2].weight = 77;
  select(telemetry, {0});
  telemetry->getAction(MdiChild::ACT_MDL_COPY)->trigger();

  useFirmware("kelvra-9x");
  MdiChild* plain = makeDocument();
  plain->newFile(false);
  select(plain, {3});
  prompts.clear();
  prompts.answers << QMessageBox::Yes;
  plain->getAction(MdiChild::ACT_MDL_PASTE)->trigger();
  QCOMPARE(prompts.messages.size(), 1);
  QVERIFY(prompts.messages.first().text.contains("another layout"));
  const ModelData& pasted = plain->getRadioData().models[3];
  QCOMPARE(QString(pasted.name), QString("GAPS"));
  QCOMPARE(pasted.mixLines[0].destCh, 1u);
  for (const MixData& line : pasted.mixLines)
    QVERIFY2(line.weight != 77, "the unread CH2 line came alive");
  const QStringList log = takeConversionLog();
  QVERIFY2(log.filter(QRegularExpression("Model: GAPS.*MIX.*\\(@2\\).*MAX.*lies behind an unused line, the radio "
                                         "never read it: line removed"))
             .size() == 1,
           qPrintable(log.join("\n")));
}

// Inside one document a cut followed by a paste moves the models, so the source slots must be
// empty afterwards. The test goes up the list first, then down.
void TestMdiChild::cutPasteMovesWithinDocument()
{
  MdiChild* child = makeDocument();
  child->newFile();
  addModel(child, 5, "FOXTROT");
  addModel(child, 6, "GOLF");
  select(child, {5, 6});
  child->cut();
  select(child, {0});
  child->paste();
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(modelName(child, 0), QString("FOXTROT"));
  QCOMPARE(modelName(child, 1), QString("GOLF"));
  // Two models in total shows that the originals in 5 and 6 are gone; copies left there would make
  // four.
  QCOMPARE(child->countUsedModels(), 2u);
  for (int i = 2; i < 16; ++i)
    QVERIFY(child->getRadioData().models[i].isEmpty());

  // Down the list: the models land on the slots pasted on, and the last one is selected.
  addModel(child, 3, "DELTA");
  select(child, {0, 1});
  child->cut();
  select(child, {8});
  // If the two slots left behind were closed up, FOXTROT and GOLF would end on 6 and 7. They must
  // be on 8 and 9, the slots the user pasted on.
  child->paste();
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(modelName(child, 8), QString("FOXTROT"));
  QCOMPARE(modelName(child, 9), QString("GOLF"));
  QCOMPARE(child->countUsedModels(), 3u);
  QCOMPARE(child->getCurrentModel(), 9);
  QCOMPARE(child->getSelectedModels(), QVector<int>{9});
}

// A move places a copy and then deletes the source. Dropped on its own row, source and target are
// the same slot, so that delete would remove the only model left.
void TestMdiChild::dropOntoOwnRow()
{
  MdiChild* child = makeDocument();
  child->newFile();
  addModel(child, 2, "KILO");
  TreeModel* model = child->getModelsListModel();
  const QString fileBefore(child->getRadioData().models[2].filename);
  // mimeData() hands the object to its caller, so the scoped pointer has to delete it.
  QScopedPointer<QMimeData> data(model->mimeData({model->getIndexForModel(2)}));
  prompts.answers << QMessageBox::Yes;
  QVERIFY(model->dropMimeData(data.data(), Qt::MoveAction, -1, 0, model->getIndexForModel(2)));
  QCOMPARE(prompts.texts(), QStringList{"You are replacing an existing model, are you sure?"});
  QCOMPARE(modelName(child, 2), QString("KILO"));
  QCOMPARE(child->countUsedModels(), 1u);
  // The copy took the slot with a file name of its own.
  QVERIFY(QString(child->getRadioData().models[2].filename) != fileBefore);
  // A new name, different from the one before, shows that the slot was really filled again and
  // that the drop was not just ignored.
  QVERIFY(QString(child->getRadioData().models[2].filename).startsWith("model"));

  // A move between rows places the copy, then deletes the source.
  QScopedPointer<QMimeData> again(model->mimeData({model->getIndexForModel(2)}));
  // An invalid parent with row 0 is a drop between rows, at the top of the list. KILO goes from
  // slot 2 to slot 0 and is still the only model.
  QVERIFY(model->dropMimeData(again.data(), Qt::MoveAction, 0, 0, QModelIndex()));
  QCOMPARE(modelName(child, 0), QString("KILO"));
  QCOMPARE(child->countUsedModels(), 1u);
}

// Radio settings travel on the clipboard apart from models and are pasted only after a question.
// The contrast, 31 against 12, tells whose settings a document holds.
void TestMdiChild::radioSettingsClipboard()
{
  MdiChild* first = makeDocument();
  first->newFile();
  first->getRadioData().generalSettings.contrast = 31;
  MdiChild* second = makeDocument();
  second->newFile();
  second->getRadioData().generalSettings.contrast = 12;
  first->copyGeneralSettings();
  // Kind 1 asks for radio settings and kind 0 for models, so settings on the clipboard must not
  // offer a model paste.
  QVERIFY(second->hasClipboardData(1));
  QVERIFY(!second->hasClipboardData(0));

  prompts.answers << QMessageBox::No;
  second->pasteGeneralSettings();
  QCOMPARE(second->getRadioData().generalSettings.contrast, 12u);
  QVERIFY(!second->isWindowModified());
  prompts.answers << QMessageBox::Yes;
  second->pasteGeneralSettings();
  QCOMPARE(prompts.messages.last().text, QString("Do you want to overwrite radio general settings?"));
  QCOMPARE(second->getRadioData().generalSettings.contrast, 31u);
  QVERIFY(second->isWindowModified());

  // A pasted current model beyond this document's slots is not kept.
  GeneralSettings foreign;
  foreign.currentModelIndex = 4000;
  // Settings data is the letter G followed by the bytes of the object as it lies in memory. It is
  // built by hand here, because copying from a document could not give an index of 4000.
  QByteArray raw(1, 'G');
  raw.append(reinterpret_cast<const char*>(&foreign), sizeof(GeneralSettings));
  QMimeData mime;
  mime.setData(TreeModel::generalMimeType(), raw);
  prompts.answers << QMessageBox::Yes;
  second->pasteGeneralData(&mime);
  // The index 4000 points past the 16 slots of this document. It falls back to 0, so later code
  // can use it to look up a model.
  QCOMPARE(second->getRadioData().generalSettings.currentModelIndex, 0u);
}

// Action texts count the selected models and the models on the clipboard, and fall back to a plain
// word when there is nothing to count.
void TestMdiChild::navigationTexts()
{
  MdiChild* child = makeDocument();
  child->newFile();
  select(child, {});
  QCOMPARE(child->getAction(MdiChild::ACT_ITEM_DELETE)->text(), QString("Nothing selected"));
  QVERIFY(!child->getAction(MdiChild::ACT_ITEM_DELETE)->isEnabled());
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_CUT)->text(), QString("Cut"));
  QVERIFY(!child->getAction(MdiChild::ACT_MDL_CUT)->isEnabled());
  // Empty slots count no model.
  select(child, {1, 2});
  // Two rows are selected but both slots are empty, so there is nothing to copy or duplicate.
  QVERIFY(!child->getAction(MdiChild::ACT_MDL_COPY)->isEnabled());
  QVERIFY(!child->getAction(MdiChild::ACT_MDL_DUPLICATE)->isEnabled());
  addModel(child, 1, "A");
  addModel(child, 2, "B");
  select(child, {1, 2});
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_CUT)->text(), QString("Cut 2 Model(s)"));
  QCOMPARE(child->getAction(MdiChild::ACT_ITEM_DELETE)->text(), QString("Delete 2 Model(s)"));
  QVERIFY(child->getAction(MdiChild::ACT_ITEM_DELETE)->isEnabled());
  QCOMPARE(child->getAction(MdiChild::ACT_ITEM_EDIT)->text(), QString("Edit Model"));
  // Edit works on one model. With two selected it is disabled, while cut and delete stay enabled
  // and show the count.
  QVERIFY(!child->getAction(MdiChild::ACT_ITEM_EDIT)->isEnabled());
  QVERIFY(!child->getAction(MdiChild::ACT_MDL_MOVE)->isVisible());
  // The end marker of the enumeration is no action, so asking for it gives null.
  QVERIFY(child->getAction(MdiChild::ACT_ENUM_END) == nullptr);
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_ADD)->shortcut(), QKeySequence("Alt+A"));
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_ADD)->iconText(), QString("Model"));
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_COPY)->shortcut(), QKeySequence(QKeySequence::Copy));
  QCOMPARE(child->getAction(MdiChild::ACT_ITEM_EDIT)->shortcut(), QKeySequence(Qt::Key_Enter));
  QVERIFY(child->getAction(MdiChild::ACT_CAT_SEP)->isSeparator());
  QCOMPARE(child->getAction(MdiChild::ACT_GEN_SIMULATE)->text(), QString("Simulate Radio"));

  // Models on the clipboard: Paste reads its count; Insert needs a model row.
  select(child, {1});
  child->copy();
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_PASTE)->text(), QString("Paste 1 Model(s)"));
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_INSERT)->text(), QString("Insert 1 Model(s)"));
  child->findChild<QTreeView*>("modelsList")->selectionModel()->clear();
  // The selection was changed directly in the view, not through select(), so the actions are
  // updated by hand.
  child->updateNavigation();
  QVERIFY(child->getAction(MdiChild::ACT_MDL_PASTE)->isEnabled());
  QVERIFY(!child->getAction(MdiChild::ACT_MDL_INSERT)->isEnabled());
  // Without a model row there is no place to insert at: the action is disabled and loses its
  // count, while Paste can look for a free slot itself.
  QCOMPARE(child->getAction(MdiChild::ACT_MDL_INSERT)->text(), QString("Insert"));
  // These sizes are fixed by the test. Adding an action to one of the groups means changing the
  // number here too.
  QCOMPARE(child->getGeneralActions().size(), 4);
  QCOMPARE(child->getEditActions(true).size(), 12);
  QCOMPARE(child->getModelActions().size(), 5);
}

// The X12S has categories and no fixed slots, so models are added at the end of a list that starts
// empty. Later steps use the indices left by earlier ones, so their order matters.
void TestMdiChild::categoriesOnX12S()
{
  useFirmware("kelvra-x12s");
  MdiChild* child = makeDocument();
  child->newFile(true);
  RadioData& radio = child->getRadioData();
  QCOMPARE(radio.categories.size(), 1);
  QCOMPARE(QString(radio.categories[0].name), QString("New category"));
  // The first category is created with the document, which already counts as a change. On a 9X a
  // new document starts unmodified.
  QVERIFY(child->isWindowModified());
  QVERIFY(radio.models.isEmpty());

  child->categoryAdd();
  child->categoryAdd();
  QCOMPARE(radio.categories.size(), 3);
  TreeModel* model = child->getModelsListModel();

  // Rename in place: cut to the field.
  QVERIFY(model->setData(model->getIndexForCategory(1), "A very long category name"));
  // The name is cut to its first 15 characters.
  QCOMPARE(QString(radio.categories[1].name), QString("A very long cat"));

  // New models land in the current row's category, as "New model".
  QTreeView* view = child->findChild<QTreeView*>("modelsList");
  // The category of a new model comes from the current row, so the row is set before each call.
  view->setCurrentIndex(model->getIndexForCategory(2));
  const int slot = child->newModel();
  QCOMPARE(slot, 0);
  QCOMPARE(radio.models.size(), 1);
  QCOMPARE(radio.models[0].category, 2);
  QCOMPARE(QString(radio.models[0].name), QString("New model"));
  QCOMPARE(QString(radio.models[0].filename), QString("model1.bin"));
  view->setCurrentIndex(model->getIndexForCategory(1));
  QCOMPARE(child->newModel(), 1);
  QCOMPARE(QString(radio.models[1].filename), QString("model2.bin"));

  // Move to Category lists every category; the own one is disabled.
  select(child, {0});
  QAction* move = child->getAction(MdiChild::ACT_MDL_MOVE);
  QVERIFY(move->isVisible() && move->isEnabled());
  QCOMPARE(move->menu()->actions().size(), 3);
  // Model 0 is in category 2, so entry 2 of the menu would move it nowhere and is disabled.
  // Triggering entry 1 moves it to category 1.
  QVERIFY(!move->menu()->actions().at(2)->isEnabled());
  move->menu()->actions().at(1)->trigger();
  QCOMPARE(radio.models[0].category, 1);

  // Deleting: a category with models, the range, and an empty one.
  QString error;
  // Both models are in category 1 now, so it cannot be deleted. The call returns false and puts
  // the reason into error.
  QVERIFY(!child->deleteCategory(1, &error));
  QCOMPARE(error, QString("This category is not empty!"));
  QVERIFY(!child->deleteCategory(9, &error));
  QCOMPARE(error, QString("Category index out of range."));
  radio.models[0].category = 2;
  radio.models[1].category = 2;
  child->refresh();
  QVERIFY(child->deleteCategory(0, &error));
  QCOMPARE(radio.categories.size(), 2);
  // Deleting category 0 shifts the later ones down, and the models must follow: 2 becomes 1.
  // Deleting category 0 once more brings them to 0.
  QCOMPARE(radio.models[0].category, 1);
  QVERIFY(child->deleteCategory(0, &error));
  // The one category left also holds both models, yet the message speaks of the last category, so
  // that rule is checked before the one about being empty.
  QVERIFY(!child->deleteCategory(0, &error));
  QCOMPARE(error, QString("Cannot delete the last category."));

  // Deleting a model removes its slot on a radio without fixed slots.
  select(child, {0});
  prompts.answers << QMessageBox::Yes;
  child->confirmDelete();
  QCOMPARE(radio.models.size(), 1);

  // A file-based document saves and loads back with its categories.
  const QString path = dir->filePath("horus.kvr");
  QVERIFY(child->saveFile(path));
  MdiChild* reloaded = makeDocument();
  QVERIFY(reloaded->loadFile(path));
  QCOMPARE(reloaded->getRadioData().categories.size(), 1);
  QCOMPARE(reloaded->getRadioData().models.size(), 1);
  QCOMPARE(QString(reloaded->getRadioData().models[0].name), QString("New model"));
}

// There are two ways to the same conversion: changing the profile under an open document, and
// loading a file made for another board.
void TestMdiChild::convertedDocumentMovesToCategories_data()
{
  QTest::addColumn<bool>("onLoad");
  QTest::newRow("profile change") << false;
  QTest::newRow("file of another board") << true;
}

// A document converted to a radio with categories offers Move to Category as one loaded on it
// does: the tool button is there, lists the categories and moves the model.
void TestMdiChild::convertedDocumentMovesToCategories()
{
  QFETCH(bool, onLoad);
  MdiChild* child = nullptr;
  if (onLoad) {
    const QString path = savedFile("taranis.kvr", "kelvra-x9d+");
    QVERIFY(!path.isEmpty());
    // savedFile() leaves the X9D+ selected, so the X12S is chosen again before the document is
    // made and loaded.
    useFirmware("kelvra-x12s");
    child = makeDocument();
    prompts.answers << QMessageBox::Yes;
    QVERIFY(child->loadFile(path));
  }
  else {
    useFirmware("kelvra-x10");
    child = makeDocument();
    child->newFile(true);
    // Two models are added so that the result matches the loaded file, which also holds two. The
    // checks after both branches can then be shared.
    QCOMPARE(child->newModel(), 0);
    QCOMPARE(child->newModel(), 1);
    useFirmware("kelvra-x12s");
    prompts.answers << QMessageBox::Apply;
    child->onFirmwareChanged();
  }
  // Closes the log of the conversion; its rows are not needed here.
  takeConversionLog();
  QVERIFY(child->isUntitledDocument());
  RadioData& radio = child->getRadioData();
  // The X9D+ file has fixed slots, but only its two used models are carried into the list of the
  // X12S.
  QCOMPARE(radio.models.size(), 2);
  child->categoryAdd();
  QCOMPARE(radio.categories.size(), 2);
  child->show();
  QVERIFY(QTest::qWaitForWindowExposed(child));

  select(child, {1});
  QAction* move = child->getAction(MdiChild::ACT_MDL_MOVE);
  QToolButton* button = nullptr;
  // The button is found through the action it stands for. It must be created even though the
  // document was not made for a radio with categories at first.
  for (QToolButton* candidate : child->findChildren<QToolButton*>()) {
    if (candidate->defaultAction() == move)
      button = candidate;
  }
  QVERIFY(button);
  QVERIFY(button->isVisible() && button->isEnabled());
  QVERIFY(move->menu());
  QCOMPARE(move->menu()->actions().size(), 2);
  // The converted models are in category 0, so that entry is disabled and the added category 1 is
  // the one to move to.
  QVERIFY(!move->menu()->actions().at(0)->isEnabled());
  move->menu()->actions().at(1)->trigger();
  QCOMPARE(radio.models[1].category, 1);
  QCOMPARE(radio.models[0].category, 0);
}

// Deleting several categories at once must skip the one that cannot go and still delete the
// others, with the remaining indices kept right.
void TestMdiChild::deleteSelectedCategories()
{
  useFirmware("kelvra-x10");
  MdiChild* child = makeDocument();
  child->newFile(true);
  child->categoryAdd();
  child->categoryAdd();
  RadioData& radio = child->getRadioData();
  QTreeView* view = child->findChild<QTreeView*>("modelsList");
  TreeModel* model = child->getModelsListModel();
  view->setCurrentIndex(model->getIndexForCategory(1));
  QCOMPARE(child->newModel(), 0);

  view->selectionModel()->clear();
  // Categories are selected in the view directly, because select() takes model numbers.
  for (int c : {0, 1, 2})
    view->selectionModel()->select(model->getIndexForCategory(c), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  view->selectionModel()->setCurrentIndex(model->getIndexForCategory(0), QItemSelectionModel::NoUpdate);
  child->updateNavigation();
  QCOMPARE(child->getAction(MdiChild::ACT_ITEM_DELETE)->text(), QString("Delete 3 Category(ies)"));
  prompts.clear();
  prompts.answers << QMessageBox::Yes;
  child->confirmDelete();
  QCOMPARE(prompts.messages.first().text, QString("Delete 3 selected category(ies)?"));
  // Category 1 holds a model and stays; 2 and 0 go; the model follows its category down.
  QCOMPARE(prompts.texts().mid(1), QStringList{"This category is not empty!"});
  QCOMPARE(radio.categories.size(), 1);
  // Category 0 in front of it is gone, so category 1 is now 0 and its model has to say so too.
  QCOMPARE(radio.models[0].category, 0);
}

// Radios with an SD card get their files copied to the card; others get a temporary image that is
// handed to the writing window. Neither way may save or rename the document.
void TestMdiChild::writeToRadioSdCard()
{
  useFirmware("kelvra-x10");
  MdiChild* child = makeDocument();
  child->newFile(true);
  QCOMPARE(child->newModel(), 0);
  QString radioRoot;
  // The lambda holds a reference to radioRoot, so the empty string means no card is found, and
  // setting it later makes the card appear without a new launcher.
  ShellLaunchers::instance().findMassstoragePath = [&radioRoot](const QString& name, bool root) {
    return radioRoot.isEmpty() || !root ? QString() : radioRoot;
  };
  prompts.clear();
  child->writeEeprom();
  QCOMPARE(prompts.texts(), QStringList{"Unable to find Horus radio SD card!"});

  QVERIFY(QDir(dir->path()).mkdir("sd"));
  radioRoot = dir->filePath("sd");
  // The success message is sent as a signal for the status bar and not as a box, so it has to be
  // caught with a spy created before the write.
  QSignalSpy status(child, &MdiChild::newStatusMessage);
  prompts.clear();
  child->writeEeprom();
  QVERIFY(prompts.messages.isEmpty());
  QCOMPARE(status.count(), 1);
  QCOMPARE(status.first().at(0).toString(), QString("Models and Settings written"));
  QVERIFY(QFile::exists(radioRoot + "/RADIO/models.txt"));
  // Writing to the radio changes neither the file nor the modified state of the document.
  QVERIFY(child->isUntitledDocument());
  QVERIFY(child->isWindowModified());
  // Taken away before the function ends, because the lambda refers to the local radioRoot.
  ShellLaunchers::instance().findMassstoragePath = nullptr;

  // Other radios: a temporary image goes to the radio writing window.
  useFirmware("kelvra-9x");
  MdiChild* avr = makeDocument();
  avr->newFile();
  addModel(avr, 0, "AVR");
  QString handed;
  qint64 handedSize = 0;
  ShellLaunchers::instance().flashEeprom = [&](QWidget*, const QString& file) -> QDialog* {
    handed = file;
    // The size is read during the call, while the file is sure to exist; the temporary image is
    // removed once the write has ended.
    handedSize = QFileInfo(file).size();
    return nullptr;
  };
  avr->writeEeprom();
  QVERIFY(handed.endsWith("-temp.bin"));
  QVERIFY(handedSize > 0);
  QVERIFY(avr->isUntitledDocument());
  ShellLaunchers::instance().flashEeprom = nullptr;
}

// The temporary image of the models is removed when the write has ended, however it ended.
void TestMdiChild::writeToRadioLeavesNoCopy_data()
{
  QTest::addColumn<QString>("ending");
  QTest::newRow("written") << "accepted";
  QTest::newRow("write failed") << "rejected";
  QTest::newRow("no writing window") << "none";
}

// Runs the write with a window that is accepted, one that is rejected and none at all. In each
// case the image must have been handed over with content and be gone afterwards.
void TestMdiChild::writeToRadioLeavesNoCopy()
{
  QFETCH(QString, ending);
  useFirmware("kelvra-9x");
  MdiChild* child = makeDocument();
  child->newFile();
  addModel(child, 0, "AVR");
  QString handed;
  qint64 handedSize = 0;
  ShellLaunchers::instance().flashEeprom = [&](QWidget* parent, const QString& file) -> QDialog* {
    handed = file;
    handedSize = QFileInfo(file).size();
    if (ending == "none")
      return nullptr;
    auto* dialog = new QDialog(parent);
    // Ends the dialog as soon as its event loop runs, so the write does not wait for a user. With
    // the dialog as context, the timer is dropped if the dialog is deleted first.
    QTimer::singleShot(0, dialog, ending == "accepted" ? &QDialog::accept : &QDialog::reject);
    return dialog;
  };
  child->writeEeprom();
  ShellLaunchers::instance().flashEeprom = nullptr;
  QVERIFY(handed.endsWith("-temp.bin"));
  QVERIFY(handedSize > 0);
  QVERIFY(!QFileInfo::exists(handed));
}

// Closing a window stores its size state and the visibility of its tool bars in the settings, and
// the next window reads them. The later parts feed hand-made blobs to new windows.
void TestMdiChild::windowStateBlobs()
{
  // Starts from empty settings, as init() does not reset these two and an earlier window may have
  // stored its own state on closing.
  g.mdiWinGeo(QByteArray());
  g.mdiWinState(QByteArray());
  MdiChild* child = makeDocument();
  child->newFile();
  child->show();
  QVERIFY(QTest::qWaitForWindowExposed(child));
  QPointer<MdiChild> guard(child);
  child->showMaximized();
  QTRY_VERIFY(child->isMaximized());
  // The state is stored on closing, so the window is really closed and its deletion flushed before
  // the settings are read.
  child->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!guard);
  QCOMPARE(g.mdiWinGeo(), QByteArray("maximized"));
  // The length is given because the data starts with a zero byte; without it QByteArray would take
  // the literal as an empty string.
  QCOMPARE(g.mdiWinState(), QByteArray("\x00\x01\x01\x01\x01", 5));

  // A newer blob version is ignored: every tool bar stays visible.
  g.mdiWinState(QByteArray("\x00\x02\x00\x00\x00", 5));
  MdiChild* second = makeDocument();
  second->show();
  const QList<QToolBar*> bars = second->findChildren<QToolBar*>();
  QCOMPARE(bars.size(), 3);
  for (QToolBar* bar : bars) {
    // The category bar is left out: the 9X selected here has no categories.
    if (bar->objectName() != "TB_CATEGORIES")
      QVERIFY(bar->isVisible());
  }
  g.mdiWinState(QByteArray("\x00\x01\x00\x01\x00", 5));
  MdiChild* third = makeDocument();
  third->show();
  QVERIFY(!third->findChild<QToolBar*>("TB_GENERAL")->isVisible());
  QVERIFY(third->findChild<QToolBar*>("TB_MODELS")->isVisible());
  // A cut-short blob is ignored too.
  g.mdiWinState(QByteArray("\x00\x01\x00", 3));
  MdiChild* fourth = makeDocument();
  fourth->show();
  QVERIFY(fourth->findChild<QToolBar*>("TB_GENERAL")->isVisible());
  QVERIFY(fourth->findChild<QToolBar*>("TB_MODELS")->isVisible());
  // Clears both settings again, so that the windows of later tests do not open with bars hidden by
  // these blobs.
  g.mdiWinGeo(QByteArray());
  g.mdiWinState(QByteArray());
}

// The tool bars share one row when the window is wide enough and wrap when it is not. Narrowing,
// widening and narrowing again shows that the change works in both directions.
void TestMdiChild::toolBarRows()
{
  MdiChild* child = makeDocument();
  child->newFile();
  child->show();
  QToolBar* models = child->findChild<QToolBar*>("TB_MODELS");
  QToolBar* radio = child->findChild<QToolBar*>("TB_GENERAL");
  child->resize(300, 400);
  // The bars are laid out again through events after the resize, so their positions are polled and
  // not read once.
  QTRY_VERIFY(models->y() > radio->y());
  child->resize(2500, 400);
  QTRY_COMPARE(models->y(), radio->y());
  QVERIFY(models->x() < radio->x());
  child->resize(300, 400);
  QTRY_VERIFY(models->y() > radio->y());
}

// A window just wide enough for one row in English takes two rows once the labels become
// German, rather than hiding commands behind the overflow button.
void TestMdiChild::toolBarRowsFollowTheLanguage()
{
  useFirmware("kelvra-x12s");
  MdiChild* child = makeDocument();
  child->newFile();
  child->show();
  QToolBar* models = child->findChild<QToolBar*>("TB_MODELS");
  QToolBar* radio = child->findChild<QToolBar*>("TB_GENERAL");
  QToolBar* categories = child->findChild<QToolBar*>("TB_CATEGORIES");
  // The width the three bars ask for, plus 40 pixels of slack, is just enough for one English row.
  // It is computed, since widths depend on font and style.
  const int oneRow = categories->sizeHint().width() + models->sizeHint().width() + radio->sizeHint().width() + 40;
  child->resize(oneRow, 400);
  QTRY_COMPARE(models->y(), radio->y());
  g.locale("de");
  Translations::installTranslators();
  // Waits for the German text first, so that the row check after it does not look at the English
  // layout.
  QTRY_COMPARE(child->getAction(MdiChild::ACT_GEN_EDIT)->text(), QString("Sendereinstellungen bearbeiten"));
  QTRY_VERIFY(models->y() > radio->y());
  auto overflowing = [&]() {
    QStringList names;
    for (QToolBar* toolBar : {models, radio, categories}) {
      // This is the object name Qt itself gives to the button that appears when a tool bar has
      // more actions than room.
      QToolButton* extension = toolBar->findChild<QToolButton*>("qt_toolbar_ext_button");
      if (extension && extension->isVisible())
        names << toolBar->objectName();
    }
    return names;
  };
  // That no button appears cannot be polled for, as it would hold before the layout has run. A
  // fixed wait lets the layout settle first.
  QTest::qWait(200);
  // Joined into one string, so that a failure prints the names of the bars that overflow.
  QCOMPARE(overflowing().join("; "), QString());
  g.locale("");
  Translations::installTranslators();
}

// The free bytes of the title and the list's column titles change with the language, as the
// program's language switch changes it.
void TestMdiChild::titleAndColumnsFollowTheLanguage()
{
  useFirmware("kelvra-x9d+");
  MdiChild* child = makeDocument();
  child->newFile();
  addModel(child, 0, "ALPHA");
  child->show();
  QTreeView* view = child->findChild<QTreeView*>("modelsList");
  // Reads the titles from the model at each call, so the same lambda serves before and after the
  // language switch.
  auto columns = [view]() {
    QStringList titles;
    for (int column = 0; column < view->model()->columnCount(); ++column)
      titles << view->model()->headerData(column, Qt::Horizontal).toString();
    return titles.join(", ");
  };
  QVERIFY2(child->windowTitle().endsWith(" free bytes"), qPrintable(child->windowTitle()));
  QCOMPARE(columns(), QString("Index, Name, Size"));
  // Takes the number out of the title: from "name - 1234 free bytes" the first section() leaves
  // "1234 free bytes" and the second "1234". The German title must then show the same number, so
  // only the words may change.
  const QString number = child->windowTitle().section(" - ", 1).section(' ', 0, 0);
  g.locale("de");
  Translations::installTranslators();
  QTRY_COMPARE(child->windowTitle().section(" - ", 1), number + " Bytes frei");
  QCOMPARE(columns(), QString("Index, Name, Größe"));
  g.locale("");
  Translations::installTranslators();
  QTRY_COMPARE(child->windowTitle().section(" - ", 1), number + " free bytes");
  QCOMPARE(columns(), QString("Index, Name, Size"));
}

// Creates main() with an application object. It needs just the class declaration, so test
// functions may still be defined after it.
QTEST_MAIN(TestMdiChild)
void TestMdiChild::codecMessagesBecomeBoxes_data()
{
  QTest::addColumn<int>("icon");
  QTest::addColumn<int>("kind");
  QTest::newRow("warning") << int(EepromMessage::Warning) << int(ShellPrompts::KIND_WARNING);
  QTest::newRow("critical") << int(EepromMessage::Critical) << int(ShellPrompts::KIND_CRITICAL);
  QTest::newRow("information") << int(EepromMessage::Information) << int(ShellPrompts::KIND_INFORMATION);
}

// Messages from the codec reach the scripted prompts through a hook. One message is built by hand
// with the icon of the row, the other two come from the codec's own functions and do not depend on
// the row.
void TestMdiChild::codecMessagesBecomeBoxes()
{
  QFETCH(int, icon);
  QFETCH(int, kind);
  // Sets no hook and keeps the one that was there, so that what is recorded below is due to the
  // hook installed on the next line. The old one is put back before the checks, which may return
  // early.
  const EepromMessageHook previous = setEepromMessageHook(nullptr);
  ShellPrompts::installEepromMessageHook();

  EepromMessage message;
  message.icon = EepromMessage::Icon(icon);
  message.title = "Title";
  message.text = "Text";
  message.informativeText = "Details";
  showEepromMessage(message);
  // The codec's own boxes: load warnings and save errors.
  EEPROMInterface::showEepromWarnings(nullptr, "Load", 1UL << EEPROM_LOAD_OLD_VERSION);
  // The warnings are a bit mask, so the number of the warning is turned into its bit by the shift.
  EEPROMInterface::showEepromErrors(nullptr, "Cannot save", QStringList {"field out of range"});
  setEepromMessageHook(previous);

  QCOMPARE(prompts.messages.size(), 3);
  QCOMPARE(int(prompts.messages[0].kind), kind);
  QCOMPARE(prompts.messages[0].title, QString("Title"));
  // A prompt has a single text, so the details are put on a line of their own behind it.
  QCOMPARE(prompts.messages[0].text, QString("Text\nDetails"));
  QCOMPARE(prompts.messages[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(int(prompts.messages[1].kind), int(ShellPrompts::KIND_WARNING));
  QCOMPARE(prompts.messages[1].title, QString("Load"));
  QVERIFY(prompts.messages[1].text.startsWith("Warnings!\n- Your eeprom is from an old version of Kelvra"));
  QCOMPARE(prompts.messages[2].title, QString("Error"));
  QCOMPARE(prompts.messages[2].text, QString("Cannot save\n -field out of range\n"));
}

namespace {

// A single-model backup of an X9D radio: "m9x", board digit, data version,
// type, payload length, then the record in the radio's run-length code.
QByteArray x9dModelBackup(const char* name, char type = 'M')
{
  // The name is written after the defaults, since these set a name as well and would replace it.
  ModelData model;
  model.setDefaultValues(0, GeneralSettings());
  std::strcpy(model.name, name);
  // The type letter is all that differs between the model and the settings backup of the tests.
  // The payload is a valid model in both, so a refusal of type G rests on the letter.
  return modelBackup('3', 218, type, x9dModelPayload(model));
}

}  // namespace

// One row restores a model; the others must leave it alone. The settings backup and the radio
// image exist but are no model backup, and the last row names a file that is never written.
void TestMdiChild::restoreModelFromBackup_data()
{
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<bool>("exists");
  QTest::addColumn<QString>("restored");
  QTest::addColumn<QString>("message");
  QTest::newRow("model backup") << x9dModelBackup("BACKUP") << true << "BACKUP" << QString();
  QTest::newRow("settings backup") << x9dModelBackup("BACKUP", 'G') << true << QString()
                                   << "holds no model backup for this radio.";
  QTest::newRow("radio image") << QByteArray(32768, '\xFF') << true << QString()
                               << "holds no model backup for this radio.";
  QTest::newRow("missing file") << QByteArray() << false << QString() << "Unable to find file";
}

// Restores a backup into the selected slot 1 and checks that slot 0 is untouched. An empty
// restored column means a refusal: the model stays, the window stays unmodified and one critical
// message tells why.
void TestMdiChild::restoreModelFromBackup()
{
  QFETCH(QByteArray, content);
  QFETCH(bool, exists);
  QFETCH(QString, restored);
  QFETCH(QString, message);
  useFirmware("kelvra-x9d");
  MdiChild* child = makeDocument();
  child->newFile(false);
  addModel(child, 0, "FIRST");
  addModel(child, 1, "KEEP");
  QAction* restore = child->getAction(MdiChild::ACT_MDL_RESTORE);
  select(child, {});
  child->updateNavigation();
  // A backup holds one model and needs one target slot, so the command is off with no row and with
  // two rows, and on with exactly one.
  QVERIFY(!restore->isEnabled());
  select(child, {0, 1});
  child->updateNavigation();
  QVERIFY(!restore->isEnabled());
  select(child, {1});
  child->updateNavigation();
  QVERIFY(restore->isEnabled());

  const QString fileName = dir->filePath("backup.bin");
  if (exists) {
    // The file is closed at the end of this block, which writes out its buffer before the restore
    // reads it.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  // Adding the models marked the window as modified. Clearing the mark here lets the checks below
  // see what the restore itself does.
  child->setWindowModified(false);
  prompts.files << fileName;
  restore->trigger();

  QCOMPARE(prompts.fileRequests.size(), 1);
  QCOMPARE(prompts.fileRequests[0].caption, QString("Open backup Models and Settings file"));
  QCOMPARE(modelName(child, 0), QString("FIRST"));
  if (restored.isEmpty()) {
    QCOMPARE(modelName(child, 1), QString("KEEP"));
    QVERIFY(!child->isWindowModified());
    QCOMPARE(prompts.messages.size(), 1);
    QCOMPARE(int(prompts.messages[0].kind), int(ShellPrompts::KIND_CRITICAL));
    QVERIFY2(prompts.messages[0].text.contains(message), qPrintable(prompts.messages[0].text));
  }
  else {
    QCOMPARE(modelName(child, 1), restored);
    QVERIFY(child->getRadioData().models[1].used);
    QVERIFY(child->isWindowModified());
    QCOMPARE(child->getCurrentModel(), 1);
    QVERIFY(prompts.messages.isEmpty());
  }

  // A cancelled dialog changes nothing.
  prompts.clear();
  // After clear() no file name is queued, which stands for a cancelled dialog: loadBackup()
  // returns false and shows no error.
  QVERIFY(!child->loadBackup());
  QVERIFY(prompts.messages.isEmpty());
}

#include "tst_mdichild.moc"
