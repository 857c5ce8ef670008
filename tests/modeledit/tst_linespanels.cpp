// The Mixes and Inputs tabs: their lists, commands, clipboard and drops, and the line dialogs.

#include "expodialog.h"
#include "inputspanel.h"
#include "mixerdialog.h"
#include "mixerslistwidget.h"
#include "mixespanel.h"
#include "modeledittestsupport.h"
#include "pilotinput.h"
#include "savedmodel.h"

#include <QClipboard>
#include <QDoubleSpinBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

// Drives the Mixes and Inputs tabs through whole documents: a test makes a document, opens a tab,
// picks rows by key, runs a command by slot name, key press or drop, and then checks the model,
// the modified signal or the saved file. A row key of zero or more is a line's slot in the model
// table, while a negative key marks the placeholder of a channel or input without lines. Prompts
// go to a handler that counts them and answers at once. Line dialogs are modal, so the callback
// that works them has to be registered with onNextModal before the command that opens them.
// Documents made along the way are collected and closed after each test.
class TestLinesPanels : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mixRowsPerChannel();
    void addOnPlaceholder_data();
    void addOnPlaceholder();
    void newLineTakesFirstSource_data();
    void newLineTakesFirstSource();
    void editLineKeepsOtherFields();
    void moves_data();
    void moves();
    void copyPasteAcrossChannels();
    void copyWithoutSelectionKeepsClipboard();
    void refusedPayloads_data();
    void refusedPayloads();
    void copyBetweenDocuments();
    void dropsCopyAndMove();
    void deleteAsks();
    void clearAsks_data();
    void clearAsks();
    void keyTable();
    void tableFull();
    void inputNamesFollowLines();
    void inputMovesAndTheirNames();
    void dialogsWriteOnlyChangedFields();
    void lineEditRoundTrips();
    void dropOnNoRowIsRefused_data();
    void dropOnNoRowIsRefused();
    void pasteOnFullInputsTells();
    void dialogHelpTexts_data();
    void dialogHelpTexts();
    void mixTimesTypedBetweenSteps_data();
    void mixTimesTypedBetweenSteps();

  private:
    template <class Panel>
    Panel* openTab(MdiChild* child, const QString& title);
    LinesPanel* openLinesTab(MdiChild* child, bool inputs);
    MdiChild* document(const QString& firmware = "kelvra-x9d+");
    void selectKeys(MixersListWidget* list, const QList<int>& keys);
    int rowOfKey(MixersListWidget* list, int key);
    int rowKey(MixersListWidget* list, int row);
    QString call(QObject* panel, const char* slot);

    // A QPointer turns null when its document is destroyed, so the list never holds a dangling
    // pointer when cleanup closes what is left.
    QList<QPointer<MdiChild>> documents;
    // Prompts seen since the last init, which document also calls.
    int questions = 0;
    QString lastQuestion;
    // Given only to prompts that offer a Yes button; the others get Ok.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
};

void TestLinesPanels::initTestCase()
{
  initAppTestRegistries();
}

// Qt Test runs this before each test function and each data row. The handler captures this and
// writes the counters, so a prompt never opens a box that would block the run.
void TestLinesPanels::init()
{
  questions = 0;
  lastQuestion.clear();
  answer = QMessageBox::Yes;
  ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
    questions++;
    lastQuestion = message.title + "|" + message.text;
    // The mask binds tighter than the conditional: a prompt with a Yes button gets the chosen
    // answer, a plain notice gets Ok.
    return message.buttons & QMessageBox::Yes ? answer : QMessageBox::Ok;
  });
}

// Runs after each data row too. Clearing the clipboard keeps lines copied by one test from being
// pasted by the next.
void TestLinesPanels::cleanup()
{
  closeDocuments(documents);
  QApplication::clipboard()->clear();
}

MdiChild* TestLinesPanels::document(const QString& firmware)
{
  MdiChild* child = makeDocument(firmware, {"ALPHA"});
  documents << child;
  // Forgets prompts raised while the document was made. It also puts the answer back to Yes, so a
  // test that wants No must set it after this call, as clearAsks does.
  init();
  return child;
}

// The panel class cannot be deduced from the arguments, so the caller names it, and it has to be
// the class of the page with that title.
template <class Panel>
Panel* TestLinesPanels::openTab(MdiChild* child, const QString& title)
{
  ModelEdit* editor = openEditor(child, 0);
  return showTab<Panel>(editor, title);
}

// The Inputs or the Mixes tab of the document's first model.
LinesPanel* TestLinesPanels::openLinesTab(MdiChild* child, bool inputs)
{
  if (inputs)
    return openTab<InputsPanel>(child, "Inputs");
  return openTab<MixesPanel>(child, "Mixes");
}

// The key is the first byte of the row's user data, read as signed because plain char may be
// unsigned on some platforms. Slot 2 reads as 2; the placeholder of channel 5, or of the input
// with index 4, reads as -5.
int TestLinesPanels::rowKey(MixersListWidget* list, int row)
{
  return qint8(list->item(row)->data(Qt::UserRole).toByteArray().at(0));
}

// The result is a row, not a key, so -1 here means not found, although -1 is also the key of the
// first placeholder.
int TestLinesPanels::rowOfKey(MixersListWidget* list, int key)
{
  for (int row = 0; row < list->count(); row++) {
    if (rowKey(list, row) == key)
      return row;
  }
  return -1;
}

// Each key must be present in the list, as the item found for it is used unchecked. The first
// key's row also becomes the current row, which makes it the target for commands that work from
// there.
void TestLinesPanels::selectKeys(MixersListWidget* list, const QList<int>& keys)
{
  list->clearSelection();
  for (int key : keys)
    list->item(rowOfKey(list, key))->setSelected(true);
  // Without NoUpdate, setting the current row would replace the selection just made and leave one
  // row of several.
  if (!keys.isEmpty())
    list->setCurrentRow(rowOfKey(list, keys.first()), QItemSelectionModel::NoUpdate);
}

// Reaches the panel's slots by name, so they need not be public. An empty result means that the
// slot was found, not that the command changed something; otherwise the text names the slot in the
// failure message.
QString TestLinesPanels::call(QObject* panel, const char* slot)
{
  return QMetaObject::invokeMethod(panel, slot) ? QString() : QString("no slot %1").arg(slot);
}

void TestLinesPanels::mixRowsPerChannel()
{
  MdiChild* child = document();
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  const int outputs = getCurrentFirmware()->getCapability(CAP_OUTPUTS);
  // A new model has one line on each of the first four channels.
  QCOMPARE(list->count(), outputs);
  // Four lines fill slots 0 to 3, so the first row carries key 0 and the fifth row is the
  // placeholder of channel 5, key -5.
  QCOMPARE(rowKey(list, 0), 0);
  QCOMPARE(rowKey(list, 4), -5);
  // The role two above the key holds the row flags: none for a placeholder, first and line for the
  // single line of a channel.
  QCOMPARE(list->item(4)->data(Qt::UserRole + 2).toInt(), 0);
  QCOMPARE(list->item(0)->data(Qt::UserRole + 2).toInt(), int(ROW_FLAG_FIRST | ROW_FLAG_LINE));
  QVERIFY(!(list->item(4)->flags() & Qt::ItemIsDragEnabled));
  // Plain spaces are replaced in the row text, so it must hold the entity and no ordinary space.
  QVERIFY(list->item(0)->text().contains("&nbsp;"));
  QVERIFY(!list->item(0)->text().contains(' '));
  // The table is emptied behind the panel's back, so update is needed before the rows can show it.
  child->getRadioData().models[0].clearMixes();
  mixes->update();
  QCOMPARE(list->count(), outputs);
  // Channel 1 now has no line, so its placeholder stands in the first row.
  QCOMPARE(rowKey(list, 0), -1);
}

void TestLinesPanels::addOnPlaceholder_data()
{
  QTest::addColumn<bool>("accept");
  QTest::newRow("accepted") << true;
  QTest::newRow("cancelled") << false;
}

void TestLinesPanels::addOnPlaceholder()
{
  QFETCH(bool, accept);
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  // Leaves channel 4 empty between used channels, so a line added there has to be inserted in the
  // middle of the table instead of at its end.
  model.mixLines[3].destCh = 5;  // lines on channels 1, 2, 3 and 5
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  const QByteArray before = modelBytes(model);
  selectKeys(list, {-4});
  QSignalSpy spy(mixes, &MixesPanel::modified);
  // Registered before the key is sent, because the dialog opens and closes inside the emit below.
  onNextModal([accept](QDialog* dialog) {
    if (accept) {
      QSpinBox* weight = dialog->findChild<QSpinBox*>("weightSB");
      weight->setValue(42);
      // setValue alone does not count as finished typing; the signal commits 42 before the dialog
      // is accepted.
      emit weight->editingFinished();
      dialog->accept();
    }
    else {
      dialog->reject();
    }
  });
  // The list's own signal is emitted directly, so the command does not depend on which widget has
  // the focus.
  QKeyEvent add(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
  emit list->keyWasPressed(&add);
  if (!accept) {
    // Cancel has to take back whatever was prepared for the dialog: the lines are byte for byte as
    // before and nobody is told of a change.
    QCOMPARE(modelBytes(model), before);
    QCOMPARE(spy.count(), 0);
    return;
  }
  QCOMPARE(spy.count(), 1);
  // Key -4 stands for channel 4. Its line goes into slot 3, after channels 1 to 3, and the line of
  // channel 5 is pushed from slot 3 to slot 4.
  QCOMPARE(model.mixLines[3].destCh, 4u);
  QCOMPARE(model.mixLines[3].weight, 42);
  QCOMPARE(model.mixLines[4].destCh, 5u);
  QVERIFY(child->isWindowModified());
}

void TestLinesPanels::newLineTakesFirstSource_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<bool>("inputs");
  QTest::newRow("x9d+ mix") << "kelvra-x9d+" << false;
  QTest::newRow("x9d+ input") << "kelvra-x9d+" << true;
  QTest::newRow("9x mix") << "kelvra-9x" << false;
}

// Add on a placeholder opens the dialog with the first offered source chosen; OK stores
// that source, and the saved file holds it.
void TestLinesPanels::newLineTakesFirstSource()
{
  QFETCH(QString, firmware);
  QFETCH(bool, inputs);
  MdiChild* child = document(firmware);
  ModelData& model = child->getRadioData().models[0];
  LinesPanel* panel = openLinesTab(child, inputs);
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  // Key -6 is channel 6 for mixes and input index 5 for inputs, because destCh counts from 1 and
  // chn from 0. The searches below use both numbers.
  selectKeys(list, {-6});
  QString shown;
  int offered = 0;
  onNextModal([&shown, &offered](QDialog* dialog) {
    QComboBox* source = dialog->findChild<QComboBox*>("sourceCB");
    shown = source->currentText();
    // Stays 0 if another entry than the first is selected, so the check for a nonzero offer also
    // covers a wrong selection.
    offered = source->currentIndex() == 0 ? source->itemData(0).toInt() : 0;
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  list->setFocus();
  QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
  QVERIFY(!shown.isEmpty());
  QVERIFY(offered != 0);
  RawSource stored;
  if (inputs) {
    const ExpoData* line = nullptr;
    for (const ExpoData& candidate : model.inputLines) {
      // The mode is tested first because mode 0 marks an unused slot, whose input number says
      // nothing.
      if (candidate.mode && candidate.chn == 5)
        line = &candidate;
    }
    QVERIFY(line);
    stored = line->srcRaw;
  }
  else {
    const MixData* line = nullptr;
    for (const MixData& candidate : model.mixLines) {
      if (candidate.destCh == 6)
        line = &candidate;
    }
    QVERIFY(line);
    stored = line->srcRaw;
  }
  QCOMPARE(stored.toValue(), offered);
  QVERIFY(child->isWindowModified());
  ModelData saved;
  // The file type follows the board: bin for the 9x, kvr for the others. Reading the file back
  // shows that the source survives storage and not just the edit in memory.
  QVERIFY(savedModel(child, saved, 0, firmware == "kelvra-9x" ? "bin" : "kvr"));
  // The whole saved table is searched, so the check does not depend on the slot in which the line
  // was written.
  bool found = false;
  if (inputs) {
    for (const ExpoData& line : saved.inputLines)
      found |= line.mode && line.chn == 5 && line.srcRaw.toValue() == offered;
  }
  else {
    for (const MixData& line : saved.mixLines)
      found |= line.destCh == 6 && line.srcRaw.toValue() == offered;
  }
  QVERIFY(found);
}

void TestLinesPanels::editLineKeepsOtherFields()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  model.mixLines[1].weight = 10007;  // a global variable
  model.mixLines[1].speedUp = 9999;  // beyond the slow range
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  // Taken after the two odd values are set, so the expected record contains them.
  const MixData original = model.mixLines[1];
  selectKeys(list, {1});
  onNextModal([](QDialog* dialog) {
    QComboBox* warning = dialog->findChild<QComboBox*>("warningCB");
    // Row 2 of the list is stored as warning 2, the one field that may differ afterwards.
    warning->setCurrentIndex(2);
    dialog->accept();
  });
  QCOMPARE(call(mixes, "mixerOpen"), QString());
  MixData expected = original;
  expected.mixWarn = 2;
  // Comparing whole records shows that accepting the dialog did not pull 10007 or 9999 into the
  // range of its boxes, nor touch another field.
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(&model.mixLines[1]), sizeof(MixData)),
           QByteArray(reinterpret_cast<const char*>(&expected), sizeof(MixData)));
}

void TestLinesPanels::moves_data()
{
  QTest::addColumn<bool>("inputs");
  QTest::addColumn<int>("slot");
  QTest::addColumn<bool>("down");
  QTest::addColumn<int>("group");  // the moved line's group afterwards, 0-based
  QTest::addColumn<bool>("changes");
  // The first line is already in the first group and has nowhere to go, so neither the model nor
  // the signal count may change.
  QTest::newRow("mix up from slot 0") << false << 0 << false << 0 << false;
  // The line in slot 1 goes from channel 2 to channel 3. It keeps its slot, because it now stands
  // ahead of the line of channel 3 in slot 2.
  QTest::newRow("mix down into next channel") << false << 1 << true << 2 << true;
  // The reverse case: slot 2 goes from channel 3 to channel 2 and stays behind the line in slot 1.
  QTest::newRow("mix up into previous channel") << false << 2 << false << 1 << true;
  QTest::newRow("input up from slot 0") << true << 0 << false << 0 << false;
  QTest::newRow("input down into next input") << true << 1 << true << 2 << true;
}

void TestLinesPanels::moves()
{
  QFETCH(bool, inputs);
  QFETCH(int, slot);
  QFETCH(bool, down);
  QFETCH(int, group);
  QFETCH(bool, changes);
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  LinesPanel* panel = openLinesTab(child, inputs);
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  selectKeys(list, {slot});
  QSignalSpy spy(panel, &LinesPanel::modified);
  const QByteArray before = modelBytes(model);
  // The slot runs before the call returns, so the signal count and the bytes can be checked at
  // once.
  QCOMPARE(call(panel, inputs ? (down ? "moveExpoDown" : "moveExpoUp") : (down ? "moveMixDown" : "moveMixUp")),
           QString());
  QCOMPARE(spy.count(), changes ? 1 : 0);
  QCOMPARE(modelBytes(model) != before, changes);
  // Brings both tables to the same zero-based group: channel 3 and input index 2 both give 2.
  const int after = inputs ? int(model.inputLines[slot].chn) : int(model.mixLines[slot].destCh) - 1;
  QCOMPARE(after, group);
  // The list is rebuilt after a move, and one row must still be selected so that the command can
  // be repeated.
  if (changes)
    QCOMPARE(list->selectedItems().size(), 1);
}

void TestLinesPanels::copyPasteAcrossChannels()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  selectKeys(list, {0, 1});
  QCOMPARE(call(mixes, "mixersCopy"), QString());
  const QMimeData* clipboard = QApplication::clipboard()->mimeData();
  QVERIFY(clipboard->hasFormat(MIME_TYPE_MIX_LINES));
  // The clipboard holds bare records one after another, with no header or count, so the number of
  // lines comes from the size.
  QCOMPARE(clipboard->data(MIME_TYPE_MIX_LINES).size(), int(2 * sizeof(MixData)));

  // Pasted on the placeholder row of channel 7: the lines become that channel's.
  selectKeys(list, {-7});
  QCOMPARE(call(mixes, "mixersPaste"), QString());
  // The four lines of the new model fill slots 0 to 3, so the copies land in slots 4 and 5, in the
  // order they were copied, with their channel changed to 7.
  QCOMPARE(model.mixLines[4].destCh, 7u);
  QCOMPARE(model.mixLines[5].destCh, 7u);
  QCOMPARE(model.mixLines[4].srcRaw, model.mixLines[0].srcRaw);
  QCOMPARE(model.mixLines[5].srcRaw, model.mixLines[1].srcRaw);

  // Cut then paste on a line of another channel: the lines move behind it.
  selectKeys(list, {4});
  QCOMPARE(call(mixes, "mixersCut"), QString());
  QCOMPARE(model.mixLines[4].destCh, 7u);  // the second line moved up
  // Slot 5 became free when its line moved up; destination 0 marks an unused slot.
  QCOMPARE(model.mixLines[5].destCh, 0u);
  selectKeys(list, {2});
  QCOMPARE(call(mixes, "mixersPaste"), QString());
  // The target row is slot 2 on channel 3, so the line goes in right behind it and takes channel
  // 3. Its source is still that of slot 0, from which it was first copied.
  QCOMPARE(model.mixLines[3].destCh, 3u);
  QCOMPARE(model.mixLines[3].srcRaw, model.mixLines[0].srcRaw);
  QVERIFY(child->isWindowModified());
}

void TestLinesPanels::copyWithoutSelectionKeepsClipboard()
{
  MdiChild* child = document();
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  QApplication::clipboard()->setText("keep");
  selectKeys(list, {-6});  // a placeholder row only
  // With no line selected there is nothing to copy, and writing an empty payload would destroy the
  // text put there by another program.
  QCOMPARE(call(mixes, "mixersCopy"), QString());
  QCOMPARE(QApplication::clipboard()->text(), QString("keep"));

  // Nor does a duplicate paste what the clipboard held before.
  selectKeys(list, {0});
  // Puts a valid line on the clipboard, so a duplicate that pasted regardless of its own empty
  // copy would change the model.
  QCOMPARE(call(mixes, "mixersCopy"), QString());
  selectKeys(list, {-6});
  const QByteArray before = modelBytes(child->getRadioData().models[0]);
  QCOMPARE(call(mixes, "mixersDuplicate"), QString());
  QCOMPARE(modelBytes(child->getRadioData().models[0]), before);
}

void TestLinesPanels::refusedPayloads_data()
{
  QTest::addColumn<bool>("inputs");
  QTest::addColumn<QByteArray>("payload");
  MixData mix;
  // A destination makes the record a used line, so the payloads cut from it fail by their length
  // alone.
  mix.destCh = 1;
  // Payloads are raw record bytes, the same layout that copying puts on the clipboard.
  const QByteArray goodMix(reinterpret_cast<const char*>(&mix), sizeof(MixData));
  MixData emptyMix;
  ExpoData expo;
  expo.mode = 3;
  const QByteArray goodExpo(reinterpret_cast<const char*>(&expo), sizeof(ExpoData));
  ExpoData far = expo;
  // The length and the mode are fine here; just the input number is out of range.
  far.chn = 200;
  QTest::newRow("mix short") << false << goodMix.left(goodMix.size() - 1);
  // One whole record plus five bytes: the good record at the front must not be pasted on its own.
  QTest::newRow("mix and a half") << false << goodMix + goodMix.left(5);
  // The size is right, but the record is left at its defaults and was never given a channel.
  QTest::newRow("mix empty slot") << false << QByteArray(reinterpret_cast<const char*>(&emptyMix), sizeof(MixData));
  QTest::newRow("input long") << true << goodExpo + "x";
  QTest::newRow("input beyond inputs") << true << QByteArray(reinterpret_cast<const char*>(&far), sizeof(ExpoData));
  QTest::newRow("input mode 0") << true << QByteArray(sizeof(ExpoData), '\0');
}

void TestLinesPanels::refusedPayloads()
{
  QFETCH(bool, inputs);
  QFETCH(QByteArray, payload);
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  LinesPanel* panel = openLinesTab(child, inputs);
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  QMimeData* data = new QMimeData();
  data->setData(inputs ? MIME_TYPE_INPUT_LINES : MIME_TYPE_MIX_LINES, payload);
  // The clipboard takes ownership of the data, so it is allocated on the heap and not deleted
  // here.
  QApplication::clipboard()->setMimeData(data);
  // A row with a line is a valid paste target, which leaves the payload as the reason for
  // refusing.
  selectKeys(list, {0});
  const QByteArray before = modelBytes(model);
  QSignalSpy spy(panel, &LinesPanel::modified);
  QCOMPARE(call(panel, inputs ? "exposPaste" : "mixersPaste"), QString());
  QCOMPARE(modelBytes(model), before);
  QCOMPARE(spy.count(), 0);
}

void TestLinesPanels::copyBetweenDocuments()
{
  MdiChild* first = document();
  MdiChild* second = document();
  ModelData& target = second->getRadioData().models[0];
  // Emptied before the tab opens, so the list is built with a placeholder for the first input,
  // which is selected below as -1.
  target.clearInputs();
  InputsPanel* source = openTab<InputsPanel>(first, "Inputs");
  InputsPanel* destination = openTab<InputsPanel>(second, "Inputs");
  MixersListWidget* sourceList = source->findChild<MixersListWidget*>();
  selectKeys(sourceList, {2});
  QCOMPARE(call(source, "exposCopy"), QString());
  MixersListWidget* destinationList = destination->findChild<MixersListWidget*>();
  selectKeys(destinationList, {-1});
  QCOMPARE(call(destination, "exposPaste"), QString());
  QCOMPARE(target.inputLines[0].mode, first->getRadioData().models[0].inputLines[2].mode);
  QCOMPARE(target.inputLines[0].srcRaw, first->getRadioData().models[0].inputLines[2].srcRaw);
  // The input number comes from the row pasted on, not from the copied record.
  QCOMPARE(target.inputLines[0].chn, 0u);
  QVERIFY(second->isWindowModified());
  // Copying reads from the first document, so it must not be marked as changed.
  QVERIFY(!first->isWindowModified());
}

void TestLinesPanels::dropsCopyAndMove()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  const RawSource first = model.mixLines[0].srcRaw;

  // Rows dragged as the toolkit encodes them, dropped as a copy on channel 6.
  selectKeys(list, {0});
  // The caller owns what mimeData returns; a direct call of dropMimeData does not take it over,
  // hence the deletes at the end.
  QMimeData* dragged = list->model()->mimeData({list->model()->index(rowOfKey(list, 0), 0)});
  QVERIFY(dragged->hasFormat(MIME_TYPE_MIX_ITEMS));
  QVERIFY(list->dropMimeData(rowOfKey(list, -6), dragged, Qt::CopyAction));
  // Channels 1 to 4 hold slots 0 to 3, so the copy for channel 6 takes slot 4 and the dragged line
  // stays in place.
  QCOMPARE(model.mixLines[4].destCh, 6u);
  QCOMPARE(model.mixLines[4].srcRaw, first);
  QCOMPARE(model.mixLines[0].srcRaw, first);

  // A move deletes the dragged line first.
  selectKeys(list, {0});
  QVERIFY(list->dropMimeData(rowOfKey(list, -8), dragged, Qt::MoveAction));
  // The channels were 1, 2, 3, 4 and 6. Without slot 0 they are 2, 3, 4 and 6 in slots 0 to 3, and
  // the moved line follows in slot 4 on channel 8.
  QCOMPARE(model.mixLines[0].destCh, 2u);
  QCOMPARE(model.mixLines[4].destCh, 8u);
  QCOMPARE(model.mixLines[4].srcRaw, first);

  // Onto one of the moved lines, or onto no row: nothing changes.
  const QByteArray before = modelBytes(model);
  selectKeys(list, {1});
  QMimeData* again = list->model()->mimeData({list->model()->index(rowOfKey(list, 1), 0)});
  // The result is true although nothing changes: it says that the format is one the list handles.
  // The foreign format at the end gets false.
  QVERIFY(list->dropMimeData(rowOfKey(list, 1), again, Qt::MoveAction));
  QVERIFY(list->dropMimeData(-1, again, Qt::CopyAction));
  QCOMPARE(modelBytes(model), before);

  // Rows whose key names no line slot, or a damaged stream, pass nothing on.
  for (const int key : {70, -3}) {
    QByteArray encoded;
    QDataStream stream(&encoded, QIODevice::WriteOnly);
    QMap<int, QVariant> roles;
    roles[Qt::DisplayRole] = QString("x");
    // Mirrors a row's user data: one byte for the key, which rowKey reads, then the raw record.
    roles[Qt::UserRole] = QByteArray(1, char(qint8(key))) + QByteArray(reinterpret_cast<const char*>(&model.mixLines[0]),
                                                                        sizeof(MixData));
    // Row, column and role map, in this order, are how Qt's item models encode a dragged item.
    stream << 0 << 0 << roles;
    QMimeData crafted;
    crafted.setData(MIME_TYPE_MIX_ITEMS, encoded);
    QVERIFY(list->dropMimeData(rowOfKey(list, -9), &crafted, Qt::CopyAction));
  }
  QMimeData damaged;
  // Three bytes cannot even hold the row number, a four-byte integer, so reading fails at the
  // first field.
  damaged.setData(MIME_TYPE_MIX_ITEMS, QByteArray(3, char(1)));
  QVERIFY(list->dropMimeData(rowOfKey(list, -9), &damaged, Qt::CopyAction));
  QCOMPARE(modelBytes(model), before);

  // Input rows are not mix rows.
  QMimeData wrong;
  // The bytes are a good mix drag under the name of the input format, so the name alone decides
  // the refusal.
  wrong.setData(MIME_TYPE_INPUT_ITEMS, again->data(MIME_TYPE_MIX_ITEMS));
  QVERIFY(!list->dropMimeData(0, &wrong, Qt::CopyAction));
  delete dragged;
  delete again;
}

void TestLinesPanels::deleteAsks()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  selectKeys(list, {1, 2});
  QCOMPARE(call(mixes, "mixersDelete"), QString());
  // Two selected lines raise one question, answered with Yes by default.
  QCOMPARE(questions, 1);
  QCOMPARE(model.mixLines[0].destCh, 1u);
  // Channels 1 to 4 filled slots 0 to 3. Without slots 1 and 2, channel 4 moves up to slot 1 and
  // slot 2 is free.
  QCOMPARE(model.mixLines[1].destCh, 4u);
  QCOMPARE(model.mixLines[2].destCh, 0u);
}

void TestLinesPanels::clearAsks_data()
{
  QTest::addColumn<bool>("inputs");
  QTest::addColumn<bool>("yes");
  QTest::addColumn<QString>("question");
  // Title and text are joined by a bar, as the prompt handler stores them.
  QTest::newRow("mixes, no") << false << false << "Clear Mixes?|Really clear all the mixes?";
  QTest::newRow("mixes, yes") << false << true << "Clear Mixes?|Really clear all the mixes?";
  QTest::newRow("inputs, no") << true << false << "Clear Inputs?|Really clear all the inputs?";
  QTest::newRow("inputs, yes") << true << true << "Clear Inputs?|Really clear all the inputs?";
}

void TestLinesPanels::clearAsks()
{
  QFETCH(bool, inputs);
  QFETCH(bool, yes);
  QFETCH(QString, question);
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  LinesPanel* panel = openLinesTab(child, inputs);
  // Covers the whole model record, so a refused clear is shown to leave fields outside the line
  // tables alone too.
  const QByteArray before(reinterpret_cast<const char*>(&model), int(sizeof(ModelData)));
  // The table must have a line to begin with, or a clear that did nothing would pass.
  QVERIFY(inputs ? model.inputLines[0].mode != 0 : model.mixLines[0].destCh != 0);
  // Set after document, which puts the answer back to Yes.
  answer = yes ? QMessageBox::Yes : QMessageBox::No;
  QSignalSpy modified(panel, &GenericPanel::modified);
  QCOMPARE(call(panel, inputs ? "clearExpos" : "clearMixes"), QString());
  QCOMPARE(questions, 1);
  QCOMPARE(lastQuestion, question);
  if (!yes) {
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&model), int(sizeof(ModelData))), before);
    QCOMPARE(modified.count(), 0);
    return;
  }
  QCOMPARE(modified.count(), 1);
  QCOMPARE(inputs ? int(model.inputLines[0].mode) : int(model.mixLines[0].destCh), 0);
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  for (int row = 0; row < list->count(); row++)
    QVERIFY(rowKey(list, row) < 0);  // placeholders only
  // Clearing an empty table again changes nothing.
  QCOMPARE(call(panel, inputs ? "clearExpos" : "clearMixes"), QString());
  QCOMPARE(modified.count(), 1);
}

void TestLinesPanels::keyTable()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  selectKeys(list, {0});
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(MIME_TYPE_MIX_LINES));
  QTest::keyClick(list, Qt::Key_U, Qt::ControlModifier);  // duplicate
  // The duplicate goes in behind its original, so slot 1 now also holds channel 1 and channel 2
  // moves to slot 2.
  QCOMPARE(model.mixLines[1].destCh, 1u);
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_T, Qt::ControlModifier);  // highlight channel 1
  // The same key switches the highlight on and off; 0 stands for no highlighted channel.
  QCOMPARE(mixes->getHighlightedChannel(), 1);
  QVERIFY(list->item(0)->text().startsWith("<b>"));
  QTest::keyClick(list, Qt::Key_T, Qt::ControlModifier);
  QCOMPARE(mixes->getHighlightedChannel(), 0);
  list->setCurrentRow(0);
  // An arrow key is not taken as a command and still reaches the list's own navigation.
  QTest::keyClick(list, Qt::Key_Down);
  QCOMPARE(list->currentRow(), 1);
  selectKeys(list, {1});
  QTest::keyClick(list, Qt::Key_Delete);
  // Slot 1 was the duplicate; once it is gone, the line of channel 2 is back in that slot.
  QCOMPARE(model.mixLines[1].destCh, 2u);
}

void TestLinesPanels::tableFull()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  // Fills as many slots as the firmware supports, which is the limit the command has to respect.
  const int mixes = getCurrentFirmware()->getCapability(CAP_MIXES);
  for (int slot = 0; slot < mixes; slot++)
    model.mixLines[slot].destCh = 1;
  MixesPanel* panel = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  const QByteArray before = modelBytes(model);
  // With every line on channel 1, channel 3 has a placeholder to add on.
  selectKeys(list, {-3});
  // No dialog callback is registered, as the command must stop at its message before opening one.
  QCOMPARE(call(panel, "mixerAdd"), QString());
  QCOMPARE(questions, 1);
  QCOMPARE(modelBytes(model), before);
}

void TestLinesPanels::inputNamesFollowLines()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  std::strcpy(model.inputNames[2], "THR");
  InputsPanel* inputs = openTab<InputsPanel>(child, "Inputs");
  MixersListWidget* list = inputs->findChild<MixersListWidget*>();
  // Cut keeps the name until the line lands on an unnamed input.
  selectKeys(list, {2});
  QCOMPARE(call(inputs, "exposCut"), QString());
  QCOMPARE(QString(model.inputNames[2]), QString("THR"));
  selectKeys(list, {-6});
  QCOMPARE(call(inputs, "exposPaste"), QString());
  // Key -6 is input index 5. It has no name, so the name moves there with the line, and index 2,
  // left without lines, loses it.
  QCOMPARE(QString(model.inputNames[5]), QString("THR"));
  QCOMPARE(QString(model.inputNames[2]), QString());
  // Delete with the question clears the name of an input without lines.
  const int slot = model.inputLines[3].chn == 5 ? 3 : 2;
  QCOMPARE(int(model.inputLines[slot].chn), 5);
  selectKeys(list, {slot});
  QCOMPARE(call(inputs, "exposDelete"), QString());
  // Unlike a cut, which keeps the name for a later paste, a delete of the last line drops it.
  QCOMPARE(QString(model.inputNames[5]), QString());
}

void TestLinesPanels::inputMovesAndTheirNames()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  std::strcpy(model.inputNames[1], "ELE");
  // A name already present on input 2 would be in the way, so it is blanked to let the moved name
  // in.
  model.inputNames[2][0] = 0;
  InputsPanel* inputs = openTab<InputsPanel>(child, "Inputs");
  MixersListWidget* list = inputs->findChild<MixersListWidget*>();
  // The only line of input 1 moves to input 2, whose lines have no name: the name follows.
  selectKeys(list, {1});
  QCOMPARE(call(inputs, "moveExpoDown"), QString());
  // The line keeps slot 1 and changes its input from 1 to 2, ahead of the line already there.
  QCOMPARE(model.inputLines[1].chn, 2u);
  QCOMPARE(QString(model.inputNames[1]), QString());
  QCOMPARE(QString(model.inputNames[2]), QString("ELE"));
}

void TestLinesPanels::dialogsWriteOnlyChangedFields()
{
  MdiChild* child = document("kelvra-9x");
  ModelData& model = child->getRadioData().models[0];
  GeneralSettings& settings = child->getRadioData().generalSettings;
  Firmware* firmware = getCurrentFirmware();

  // The dialogs edit the record they are given a pointer to, so a copy is used and the model's own
  // line stays out of it.
  MixData mix = model.mixLines[0];
  mix.srcRaw = RawSource(SRC_TELEMETRY, 3);  // not offered
  mix.swtch = RawSwitch(SW_TIMER_MODE, 2);   // not offered
  mix.speedDown = 200;                       // beyond the range
  mix.weight = -300;                         // beyond the range
  const MixData original = mix;
  {
    MixerDialog dialog(nullptr, model, &mix, settings, firmware);
    // Accepted without touching a widget: values that no box can show must not be replaced by what
    // the boxes show instead.
    dialog.accept();
  }
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(&mix), sizeof(MixData)),
           QByteArray(reinterpret_cast<const char*>(&original), sizeof(MixData)));
  {
    MixerDialog dialog(nullptr, model, &mix, settings, firmware);
    // One real edit, to show that saving a changed field does not drag the unoffered source or the
    // out-of-range numbers along.
    dialog.findChild<QComboBox*>("mltpxCB")->setCurrentIndex(2);
    dialog.accept();
  }
  QCOMPARE(mix.mltpx, 2u);
  QCOMPARE(mix.srcRaw, original.srcRaw);
  QCOMPARE(mix.speedDown, original.speedDown);
  QCOMPARE(mix.weight, original.weight);

  ExpoData expo = model.inputLines[0];
  expo.weight = -40;  // below the 8-bit range
  expo.mode = 0;
  // The record has a mode that stands for an unused line and a negative weight, and both must
  // survive an untouched dialog.
  const ExpoData expoOriginal = expo;
  QString name = "AB";
  {
    ExpoDialog dialog(nullptr, model, &expo, settings, firmware, name);
    dialog.accept();
  }
  QCOMPARE(QByteArray(reinterpret_cast<const char*>(&expo), sizeof(ExpoData)),
           QByteArray(reinterpret_cast<const char*>(&expoOriginal), sizeof(ExpoData)));
  QCOMPARE(name, QString("AB"));
  {
    ExpoDialog dialog(nullptr, model, &expo, settings, firmware, name);
    // Index 0 is stored as mode 1. A combo box signals a change only if its index differs, so this
    // relies on the box not standing at 0 for mode 0.
    dialog.findChild<QComboBox*>("sideCB")->setCurrentIndex(0);
    dialog.accept();
  }
  QCOMPARE(expo.mode, 1u);
  QCOMPARE(expo.weight, -40);
}

void TestLinesPanels::lineEditRoundTrips()
{
  MdiChild* child = document();
  MixesPanel* mixes = openTab<MixesPanel>(child, "Mixes");
  MixersListWidget* list = mixes->findChild<MixersListWidget*>();
  selectKeys(list, {2});
  onNextModal([](QDialog* dialog) {
    QLineEdit* name = dialog->findChild<QLineEdit*>("mixerName");
    name->setFocus();
    QTest::keyClicks(name, "THRO");
    // The dialog is accepted while the name box still has the focus, so the end of typing is
    // signalled by hand.
    emit name->editingFinished();
    dialog->accept();
  });
  QCOMPARE(call(mixes, "mixerOpen"), QString());
  QVERIFY(child->isWindowModified());
  // The directory and the file in it are removed when this object goes out of scope.
  QTemporaryDir dir;
  const QString path = dir.filePath("mixes.kvr");
  QVERIFY(child->saveFile(path, false));
  // A fresh document reads the file, so the name checked comes from disk and not from the edited
  // model. Adding it to the list lets cleanup close it.
  MdiChild* reloaded = new MdiChild();
  documents << reloaded;
  QVERIFY(reloaded->loadFile(path, false));
  QCOMPARE(QString(reloaded->getRadioData().models[0].mixLines[2].name), QString("THRO"));
}

void TestLinesPanels::dropOnNoRowIsRefused_data()
{
  QTest::addColumn<bool>("inputs");
  QTest::addColumn<bool>("shift");
  QTest::newRow("inputs, move") << true << true;
  QTest::newRow("inputs, copy") << true << false;
  QTest::newRow("mixes, move") << false << true;
}

// Rows dragged below the last row: the drag is refused while it hovers there and
// at the drop, the model and the rows stay as they are; on a row it is taken.
void TestLinesPanels::dropOnNoRowIsRefused()
{
  QFETCH(bool, inputs);
  QFETCH(bool, shift);
  MdiChild* child = document("kelvra-9x");
  ModelData& model = child->getRadioData().models[0];
  // The test drags key 0, which selectKeys expects to find, so a model without an input in slot 0
  // gets one before the tab builds its rows.
  if (inputs && model.inputLines[0].mode == 0) {
    model.inputLines[0].mode = 3;
    model.inputLines[0].weight = 100;
    model.inputLines[0].srcRaw = RawSource(SRC_ANALOG, 0);
  }
  LinesPanel* panel = openLinesTab(child, inputs);
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  // Row rectangles are measured below, which needs a window that is shown and laid out.
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  list->window()->resize(list->window()->width(), 760);
  // Lets the new height take effect before the rows are measured.
  QCoreApplication::processEvents();
  const int rows = list->count();
  const QRect last = list->visualItemRect(list->item(rows - 1));
  // Eight pixels under the last row: inside the viewport but on no item, which the next line
  // confirms.
  const QPoint below(last.center().x(), last.bottom() + 8);
  QVERIFY2(below.y() < list->viewport()->height() && !list->itemAt(below), "the list has room below its rows");
  selectKeys(list, {0});
  // The events only borrow the data, so the scoped pointer keeps it alive for all of them and
  // frees it when the test ends.
  QScopedPointer<QMimeData> dragged(list->model()->mimeData({list->model()->index(rowOfKey(list, 0), 0)}));
  const QByteArray before = modelBytes(model);
  // What a drag of the list offers; Shift proposes the move.
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;

  // Each drop follows its drag's entry into the list, as the toolkit delivers them.
  auto enter = [&](const QPoint& at) {
    QDragEnterEvent entered(at, offered, dragged.data(), Qt::LeftButton, modifiers);
    QApplication::sendEvent(list->viewport(), &entered);
    return entered.isAccepted();
  };
  QVERIFY(enter(list->visualItemRect(list->item(0)).center()));
  QDragMoveEvent move(below, offered, dragged.data(), Qt::LeftButton, modifiers);
  QApplication::sendEvent(list->viewport(), &move);
  QVERIFY(!move.isAccepted());
  // Entering is accepted even away from the rows; the refusal is made on each move and on the
  // drop.
  QVERIFY(enter(below));
  QDropEvent drop(below, offered, dragged.data(), Qt::LeftButton, modifiers);
  QApplication::sendEvent(list->viewport(), &drop);
  QVERIFY(!drop.isAccepted());
  // Ignore tells the source of the drag that nothing was taken. A reported move would let an item
  // view remove the rows it dragged.
  QCOMPARE(drop.dropAction(), Qt::IgnoreAction);
  QCOMPARE(modelBytes(model), before);
  QCOMPARE(list->count(), rows);

  // On the first row the drop lands (as a copy: it comes from no list of this window).
  const QPoint onRow = list->visualItemRect(list->item(0)).center();
  QVERIFY(enter(onRow));
  QDropEvent taken(onRow, offered, dragged.data(), Qt::LeftButton, modifiers);
  QApplication::sendEvent(list->viewport(), &taken);
  QVERIFY(taken.isAccepted());
  QCOMPARE(taken.dropAction(), Qt::CopyAction);
  // The first group already has a line, so the copy adds a row instead of taking the place of a
  // placeholder.
  QCOMPARE(list->count(), rows + 1);
}

// Every input slot in use: Paste on a placeholder row tells why nothing is pasted.
void TestLinesPanels::pasteOnFullInputsTells()
{
  MdiChild* child = document();
  ModelData& model = child->getRadioData().models[0];
  // Puts a used line of the first input in each slot, so the table is full while the other inputs
  // still show placeholders.
  for (int slot = 0; slot < PL_MAX_EXPOS; slot++) {
    model.inputLines[slot] = model.inputLines[0];
    model.inputLines[slot].chn = 0;
    model.inputLines[slot].mode = 3;
  }
  InputsPanel* inputs = openTab<InputsPanel>(child, "Inputs");
  MixersListWidget* list = inputs->findChild<MixersListWidget*>();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  // The list is longer than its viewport, so the row is scrolled into view first; otherwise its
  // rectangle could lie outside and the click would miss.
  auto click = [list](int row) {
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(list->item(row)).center());
  };
  click(rowOfKey(list, 3));
  QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
  QVERIFY(QApplication::clipboard()->mimeData()->hasFormat(MIME_TYPE_INPUT_LINES));
  click(rowOfKey(list, -5));
  const QByteArray before = modelBytes(model);
  QTest::keyClick(list, Qt::Key_V, Qt::ControlModifier);
  // One message and unchanged bytes: the paste gives its reason and does not overwrite a line.
  QCOMPARE(questions, 1);
  QCOMPARE(lastQuestion, QString("Kelvra Plindrake|Not enough available inputs!"));
  QCOMPARE(modelBytes(model), before);
}

void TestLinesPanels::dialogHelpTexts_data()
{
  QTest::addColumn<bool>("inputs");
  QTest::addColumn<QStringList>("widgets");
  QTest::addColumn<QStringList>("texts");
  // The same text serves the four delay and slow boxes. Texts are compared character by character,
  // so a change to the dialog's help needs the same change here.
  const QString times =
    "<p><b><u>Delay ans Slow</u></b></p><p></p>"
    "<p>These values control the speed and delay of the output of the mix.</p><p></p>"
    "<p>If Delay is not zero the actuation of the mix will be delayed by the specified amount of seconds.</p><p></p>"
    "<p>If Slow is not zero then the speed of the mix will be set by the value specified -&gt; the value states the "
    "number of seconds it takes to transit from -100 to 100.</p>";
  QTest::newRow("input line") << true << QStringList{"sourceCB", "curveTypeCB", "switchesCB"}
                              << QStringList{"Source for the mixer.", "Curve applied to the source.",
                                             "The switch that enables the line.\nIf blank, the input is considered to "
                                             "be \"ON\" all the time."};
  QTest::newRow("mix line")
    << false
    << QStringList{"sourceCB", "curveTypeCB", "switchesCB", "warningCB", "mltpxCB", "delayUpSB", "delayDownSB",
                   "slowUpSB", "slowDownSB"}
    << QStringList{"The source for the mixer", "The curve used by the mix",
                   "Switch used by the mix.\nIf blank, the mix is considered to be \"ON\" all the time.",
                   "Mixer warning.\nSetting this value will cause a beep to be emmitted when this value is active.",
                   "<p><b><u>Multiplexer</u></b></p>"
                   "<p>How the value of this mix joins the mixes above it on the same channel:</p>"
                   "<p><b>ADD</b>: the value is added to the previous mixes of the channel.<br>"
                   "<b>MULTIPLY</b>: the previous mixes of the channel are multiplied by the value.<br>"
                   "<b>REPLACE</b>: the value replaces the previous values of the channel.</p>"
                   "<p>While the switch of the mix is off, its value is ignored.</p>",
                   times, times, times, times};
}

// The help of the line dialogs, opened with Return on a line.
void TestLinesPanels::dialogHelpTexts()
{
  QFETCH(bool, inputs);
  QFETCH(QStringList, widgets);
  QFETCH(QStringList, texts);
  MdiChild* child = document();
  LinesPanel* panel = openLinesTab(child, inputs);
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
  // Stays in place if Return opens no dialog, so the comparison fails with a readable reason
  // instead of an empty list.
  QStringList shown{"no dialog"};
  onNextModal([&](QDialog* dialog) {
    shown.clear();
    for (const QString& name : widgets) {
      QWidget* box = dialog->findChild<QWidget*>(name);
      // A missing widget adds its name to the list, which keeps the other texts lined up with the
      // expected ones.
      shown << (box ? box->whatsThis() : QString("no %1").arg(name));
    }
    dialog->reject();
  });
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(shown, texts);
}

// The delay and slow boxes of a mix line hold only what the record can: a time typed
// between two steps is taken as the nearest step, shown and saved so.
void TestLinesPanels::mixTimesTypedBetweenSteps_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<double>("shown");
  QTest::addColumn<unsigned>("stored");
  // This board counts in half seconds: 1.3 is 0.2 from 1.5 but 0.3 from 1.0, so the box shows 1.5
  // and the record holds 3. In the next row 2.7 becomes 2.5, stored as 5.
  QTest::newRow("9X delay up") << "kelvra-9x" << "delayUpSB" << "1.3" << 1.5 << 3u;
  QTest::newRow("9X slow down") << "kelvra-9x" << "slowDownSB" << "2.7" << 2.5 << 5u;
  // Here the unit is a tenth of a second, so 2.7 is itself a step and is stored as 27.
  QTest::newRow("X9D+ slow down") << "kelvra-x9d+" << "slowDownSB" << "2.7" << 2.7 << 27u;
}

void TestLinesPanels::mixTimesTypedBetweenSteps()
{
  QFETCH(QString, firmware);
  QFETCH(QString, box);
  QFETCH(QString, typed);
  QFETCH(double, shown);
  QFETCH(unsigned, stored);
  MdiChild* child = document(firmware);
  LinesPanel* panel = openLinesTab(child, false);
  MixersListWidget* list = panel->findChild<MixersListWidget*>();
  QVERIFY(QTest::qWaitForWindowExposed(list->window()));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(list->item(0)).center());
  // Neither start value can pass the checks below, so a dialog that never opened is noticed.
  double shownInDialog = -1;
  bool typedIn = false;
  onNextModal([&](QDialog* dialog) {
    QDoubleSpinBox* time = dialog->findChild<QDoubleSpinBox*>(box);
    typedIn = time && typeInto(time, typed);
    // Read before accepting, to catch the value the user sees once typing has ended.
    shownInDialog = time ? time->value() : -1;
    dialog->accept();
  });
  QTest::keyClick(list, Qt::Key_Return);
  QVERIFY(typedIn);
  QCOMPARE(shownInDialog, shown);
  const MixData& line = child->getRadioData().models[0].mixLines[0];
  // Any box other than delayUpSB is read as speedDown, so a data row for a third box needs a case
  // here.
  auto field = [&box](const MixData& mix) { return box == "delayUpSB" ? mix.delayUp : mix.speedDown; };
  QCOMPARE(field(line), stored);
  ModelData saved;
  QVERIFY(savedModel(child, saved, 0, firmware == "kelvra-9x" ? "bin" : "kvr"));
  // The rounded count must also be what the file holds, in the board's own format.
  QCOMPARE(field(saved.mixLines[0]), stored);
}

// Supplies main with an application object, which widgets need. The moc output is included below
// it because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestLinesPanels)
#include "tst_linespanels.moc"
