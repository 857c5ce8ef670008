/*
 * Shows a model's lines as rows of one list and runs the commands on them that come from buttons,
 * menu, keys, clipboard and drag and drop. Each row carries its key in the first byte of its item
 * data, and the commands read that key back to find the slot or group they act on. They change the
 * table through the virtual functions of the derived tab and then call update(), which rebuilds
 * the rows from the table, so item pointers and selection do not outlive a command. Delete, paste,
 * drop, move and clear emit modified() here, while opening or adding a line goes through editSlot,
 * which emits nothing itself.
 */
#include "linespanel.h"
#include "mixerslistwidget.h"
#include "modelprinter.h"
#include "plindrakeicon.h"
#include "shellprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>

namespace {

// The menu texts are translated in the context of the tab that shows them; listed here,
// per tab, for the catalogues.
[[maybe_unused]] const char * const linesMenuTexts[] = {
  QT_TRANSLATE_NOOP("InputsPanel", "&Add"),
  QT_TRANSLATE_NOOP("InputsPanel", "&Copy"),
  QT_TRANSLATE_NOOP("InputsPanel", "&Delete"),
  QT_TRANSLATE_NOOP("InputsPanel", "&Edit"),
  QT_TRANSLATE_NOOP("InputsPanel", "&Paste"),
  QT_TRANSLATE_NOOP("InputsPanel", "Ctrl+A"),
  QT_TRANSLATE_NOOP("InputsPanel", "Ctrl+C"),
  QT_TRANSLATE_NOOP("InputsPanel", "Ctrl+Down"),
  QT_TRANSLATE_NOOP("InputsPanel", "Ctrl+U"),
  QT_TRANSLATE_NOOP("InputsPanel", "Ctrl+Up"),
  QT_TRANSLATE_NOOP("InputsPanel", "Ctrl+V"),
  QT_TRANSLATE_NOOP("InputsPanel", "Ctrl+X"),
  QT_TRANSLATE_NOOP("InputsPanel", "Delete"),
  QT_TRANSLATE_NOOP("InputsPanel", "Du&plicate"),
  QT_TRANSLATE_NOOP("InputsPanel", "Enter"),
  QT_TRANSLATE_NOOP("InputsPanel", "Move Down"),
  QT_TRANSLATE_NOOP("InputsPanel", "Move Up"),
  QT_TRANSLATE_NOOP("MixesPanel", "&Add"),
  QT_TRANSLATE_NOOP("MixesPanel", "&Copy"),
  QT_TRANSLATE_NOOP("MixesPanel", "&Delete"),
  QT_TRANSLATE_NOOP("MixesPanel", "&Edit"),
  QT_TRANSLATE_NOOP("MixesPanel", "&Paste"),
  QT_TRANSLATE_NOOP("MixesPanel", "Ctrl+A"),
  QT_TRANSLATE_NOOP("MixesPanel", "Ctrl+C"),
  QT_TRANSLATE_NOOP("MixesPanel", "Ctrl+Down"),
  QT_TRANSLATE_NOOP("MixesPanel", "Ctrl+U"),
  QT_TRANSLATE_NOOP("MixesPanel", "Ctrl+Up"),
  QT_TRANSLATE_NOOP("MixesPanel", "Ctrl+V"),
  QT_TRANSLATE_NOOP("MixesPanel", "Ctrl+X"),
  QT_TRANSLATE_NOOP("MixesPanel", "Delete"),
  QT_TRANSLATE_NOOP("MixesPanel", "Du&plicate"),
  QT_TRANSLATE_NOOP("MixesPanel", "Enter"),
  QT_TRANSLATE_NOOP("MixesPanel", "Move Down"),
  QT_TRANSLATE_NOOP("MixesPanel", "Move Up"),
};

}  // namespace

// The list stays empty here, because filling it calls pure virtual functions that exist only once
// the derived tab is constructed. The context pointer is kept as it is, not copied as text, so the
// string must live as long as the panel.
LinesPanel::LinesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware,
                       bool forInputs, const char * context) :
  ModelPanel(parent, model, generalSettings, firmware),
  list(nullptr),
  printer(new ModelPrinter(firmware, generalSettings, model)),
  lineInserted(false),
  clearButton(nullptr),
  context(context)
{
  printer->setParent(this);
  QGridLayout * grid = new QGridLayout(this);
  list = new MixersListWidget(this, forInputs);
  list->setObjectName(forInputs ? "expolistWidget" : "mixerlistWidget");
  grid->addWidget(list, 1, 1, 1, 3);
  QPushButton * upButton = new QPushButton(PlindrakeIcon("moveup.png"), text("Move Up"), this);
  upButton->setObjectName("moveUpButton");
  upButton->setShortcut(QKeySequence(text("Ctrl+Up")));
  // The button gets no text here, and the member keeps it within reach of the derived tab.
  clearButton = new QPushButton(PlindrakeIcon("clear.png"), QString(), this);
  clearButton->setObjectName("clearButton");
  QPushButton * downButton = new QPushButton(PlindrakeIcon("movedown.png"), text("Move Down"), this);
  downButton->setObjectName("moveDownButton");
  downButton->setShortcut(QKeySequence(text("Ctrl+Down")));
  grid->addWidget(upButton, 2, 1);
  grid->addWidget(clearButton, 2, 2);
  grid->addWidget(downButton, 2, 3);
  connect(upButton, &QPushButton::pressed, this, &LinesPanel::moveLinesUp);
  // The lambda makes the virtual call at the time of the press, when the derived tab's
  // clearAllLines is in place.
  connect(clearButton, &QPushButton::pressed, this, [this]() { clearAllLines(); });
  connect(downButton, &QPushButton::pressed, this, &LinesPanel::moveLinesDown);
  connect(list, &MixersListWidget::customContextMenuRequested, this, &LinesPanel::listContextMenuRequested);
  connect(list, &MixersListWidget::doubleClicked, this, &LinesPanel::listDoubleClicked);
  connect(list, &MixersListWidget::mimeDropped, this, &LinesPanel::linesDropped);
  connect(list, &MixersListWidget::keyWasPressed, this, &LinesPanel::listKeyPressed);
}

LinesPanel::~LinesPanel()
{
}

// The source text is also the lookup key, so it must match its catalogue entry letter for letter.
// Without a translation Qt returns the source text itself, which keeps the shortcut strings usable
// as key sequences.
QString LinesPanel::text(const char * source) const
{
  return QCoreApplication::translate(context, source);
}

// ---------------------------------------------------------------- rows

void LinesPanel::update()
{
  // The former lock is put back at the end instead of being cleared, so a caller that already
  // holds it keeps it.
  const bool wasLocked = lock;
  lock = true;
  list->clear();
  const int groups = groupCount();
  for (int group = 0; group < groups; group++) {
    bool found = false;
    // The table is scanned once per group, so rows come out in group order and, within a group, in
    // slot order. Empty slots report group -1 and match no group.
    for (int slot = 0; slot < slotCount(); slot++) {
      if (groupOfSlot(slot) == group) {
        addRow(slot);
        found = true;
      }
    }
    // A group without lines still gets a row, as a target for adding, pasting and dropping. Group
    // 2 gets key -3.
    if (!found)
      addRow(-1 - group);
  }
  lock = wasLocked;
}

// Builds one row from its key. The item data is the key byte, followed for a line by its raw
// record. A placeholder has the key byte alone: key -4 gives group -1 - (-4) = 3.
void LinesPanel::addRow(int key)
{
  QByteArray data(1, char(qint8(key)));
  int group;
  bool first = false, hasNext = false;
  if (key >= 0) {
    data.append(lineRecord(key), recordSize());
    group = groupOfSlot(key);
    QList<int> lines;
    for (int slot = 0; slot < slotCount(); slot++) {
      if (groupOfSlot(slot) == group)
        lines << slot;
    }
    // The row is first when its slot is the lowest of the group, and has a next one when a higher
    // slot belongs to the group too. With lines in slots 4, 5 and 6, slot 4 is first, 4 and 5 have
    // a next line and 6 has none.
    first = !lines.isEmpty() && lines.first() == key;
    hasNext = !lines.isEmpty() && lines.last() != key;
  }
  else {
    group = -1 - key;
  }
  QListWidgetItem * item = new QListWidgetItem(rowText(key, first));
  item->setData(Qt::UserRole, data);
  // The list takes the group counted from 1, while groups here count from 0.
  list->addItem(item, unsigned(group + 1), first, hasNext);
}

// Returns 0x7fff when no row is current. A key read from one signed byte cannot reach that value,
// so it cannot be mistaken for a row.
int LinesPanel::currentKey() const
{
  QListWidgetItem * item = list->currentItem();
  if (!item)
    return 0x7fff;
  return qint8(item->data(Qt::UserRole).toByteArray().at(0));
}

// Placeholder rows are left out, so a selection made up of placeholders counts as empty for copy,
// delete and move. The order is the one the list widget returns, and callers that need slot order
// must sort.
QList<int> LinesPanel::selectedSlots() const
{
  QList<int> slotList;
  for (QListWidgetItem * item : list->selectedItems()) {
    const int key = qint8(item->data(Qt::UserRole).toByteArray().at(0));
    if (key >= 0 && key < slotCount())
      slotList << key;
  }
  return slotList;
}

// Sets the state of each row, so rows whose key is not in the list are deselected.
void LinesPanel::setSelectedSlots(const QList<int> & slotList)
{
  for (int row = 0; row < list->count(); row++) {
    QListWidgetItem * item = list->item(row);
    const int key = qint8(item->data(Qt::UserRole).toByteArray().at(0));
    item->setSelected(slotList.contains(key));
  }
}

// ---------------------------------------------------------------- commands

void LinesPanel::editSlot(int slot, bool inserted)
{
  // The flag is true only while openLine runs, which lets the derived tab tell a line that was
  // just inserted from one that existed before.
  lineInserted = inserted;
  openLine(slot);
  lineInserted = false;
  update();
}

// A line row opens its line. A placeholder row first gets a new line at the group's insertion
// index, and when insertLine refuses, no dialog opens.
void LinesPanel::lineOpen(QListWidgetItem * item)
{
  if (!item)
    item = list->currentItem();
  if (!item)
    return;
  const int key = qint8(item->data(Qt::UserRole).toByteArray().at(0));
  if (key < 0) {
    const int group = -1 - key;
    const int slot = insertionIndex(group);
    if (!insertLine(slot, group))
      return;
    editSlot(slot, true);
  }
  else {
    editSlot(key, false);
  }
}

// The new line goes directly below the current one and into the same group: with slot 7 current it
// takes slot 8. On a placeholder lineOpen does the inserting.
void LinesPanel::lineAdd()
{
  QListWidgetItem * item = list->currentItem();
  if (!item)
    return;
  const int key = currentKey();
  if (key < 0) {
    lineOpen(item);
    return;
  }
  if (!insertLine(key + 1, groupOfSlot(key)))
    return;
  editSlot(key + 1, true);
}

void LinesPanel::listDoubleClicked(const QModelIndex & index)
{
  lineOpen(list->item(index.row()));
}

// The ask flag has two effects: it decides whether the user is asked, and it goes on to
// deleteLines as clearNames. A cut passes false, so it asks nothing and does not request clearing
// of names.
void LinesPanel::linesDelete(bool ask)
{
  const QList<int> slotList = selectedSlots();
  if (slotList.isEmpty())
    return;
  if (ask && ShellPrompts::message(this, ShellPrompts::KIND_WARNING, "plindrake", deleteQuestion(),
                                   QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  deleteLines(slotList, ask);
  emit modified();
  update();
}

void LinesPanel::linesCopy()
{
  const QList<int> slotList = selectedSlots();
  // Nothing selected: the clipboard keeps what it holds.
  if (slotList.isEmpty())
    return;
  // The payload is the bare records one after the other, without a header or count. payloadRecords
  // relies on this when it derives the number of lines from the size.
  QByteArray payload;
  for (int slot : slotList)
    payload.append(lineRecord(slot), recordSize());
  QMimeData * mimeData = new QMimeData();
  mimeData->setData(linesMimeType(), payload);
  QApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
}

void LinesPanel::linesCut()
{
  // The copy must come first, since the records are read from the slots that the deletion empties.
  linesCopy();
  linesDelete(false);
}

void LinesPanel::linesPaste()
{
  // Without a current row currentKey() would return 0x7fff, which pasteRecords would take for a
  // slot.
  if (!list->currentItem())
    return;
  pasteLinesMimeData(QApplication::clipboard()->mimeData(), currentKey());
}

void LinesPanel::linesDuplicate()
{
  // Without a selected line there is nothing to duplicate (the clipboard is not pasted).
  if (selectedSlots().isEmpty())
    return;
  // This goes through the clipboard, which afterwards holds the duplicated lines. The copies land
  // below the current row, not below each selected one.
  linesCopy();
  linesPaste();
}

QList<QByteArray> LinesPanel::payloadRecords(const QMimeData * mimeData) const
{
  QList<QByteArray> records;
  if (!mimeData || !mimeData->hasFormat(linesMimeType()))
    return records;
  // With a record size of 20, a payload of 60 bytes gives three records, while one of 50 bytes
  // gives none. A single record that is not a line also rejects the whole payload, so no part of
  // it is pasted.
  const QByteArray payload = mimeData->data(linesMimeType());
  const int size = recordSize();
  // Only whole lines of this build: anything else is refused as a whole.
  if (payload.isEmpty() || payload.size() % size != 0)
    return records;
  for (int offset = 0; offset < payload.size(); offset += size) {
    const QByteArray record = payload.mid(offset, size);
    if (!recordIsLine(record.constData()))
      return QList<QByteArray>();
    records << record;
  }
  return records;
}

void LinesPanel::pasteRecords(const QList<QByteArray> & records, int destIdx)
{
  int group, position;
  if (destIdx < 0) {
    group = -1 - destIdx;
    // The position starts one before the first target because the loop advances it before
    // inserting. Pasting two records on slot 5 fills slots 6 and 7. On a placeholder the first
    // record lands on the insertion index itself.
    position = insertionIndex(group) - 1;
  }
  else {
    group = groupOfSlot(destIdx);
    position = destIdx;
  }
  if (group < 0 || group >= groupCount())
    return;
  for (const QByteArray & record : records) {
    position++;
    // This test comes before insertLine, whose refusal would show a message. Records inserted
    // before either stop stay in the table.
    if (position == silentPasteEnd())
      break;
    if (!insertLine(position, group))
      break;
    pasteRecord(position, record.constData(), group);
  }
}

void LinesPanel::pasteLinesMimeData(const QMimeData * mimeData, int destIdx)
{
  const QList<QByteArray> records = payloadRecords(mimeData);
  if (records.isEmpty())
    return;
  // The state is compared instead of counting records, since a refused insertion may leave the
  // table as it was.
  const QByteArray before = tableState();
  pasteRecords(records, destIdx);
  if (tableState() != before)
    emit modified();
  update();
}

void LinesPanel::linesDropped(int index, const QMimeData * data, Qt::DropAction action)
{
  // A drop on no row has no target: nothing changes.
  if (index < 0 || index >= list->count())
    return;
  // The index is a row of the list, which differs from the slot as soon as placeholders are shown,
  // so the key is read from the item.
  int key = qint8(list->item(index)->data(Qt::UserRole).toByteArray().at(0));
  if (action == Qt::CopyAction) {
    pasteLinesMimeData(data, key);
  }
  else if (action == Qt::MoveAction) {
    const QList<int> slotList = selectedSlots();
    const QList<QByteArray> records = payloadRecords(data);
    // Refused payloads and drops onto the moved lines themselves change nothing.
    if (records.isEmpty() || slotList.isEmpty() || slotList.contains(key))
      return;
    // Deleting the moved lines closes the gaps they leave, so the target moves up by the number of
    // moved slots below it. Dropping slots 1 and 2 on slot 5 turns the key into 3, and the records
    // then go into slots 4 and 5. A placeholder key names a group and needs no shift.
    if (key >= 0) {
      int below = 0;
      for (int slot : slotList)
        below += slot < key ? 1 : 0;
      key -= below;
    }
    // Taken before the deletion, so a move that puts the lines back where they were emits nothing.
    const QByteArray before = tableState();
    deleteLines(slotList, false);
    pasteRecords(records, key);
    if (tableState() != before)
      emit modified();
    update();
  }
}

void LinesPanel::moveLines(bool down)
{
  QList<int> slotList = selectedSlots();
  if (slotList.isEmpty())
    return;
  // The lines at the leading edge move first, so that neighbours follow into the place just left.
  // Moving slots 3 and 4 up handles 3 and then 4, and moving them down handles 4 and then 3.
  std::sort(slotList.begin(), slotList.end());
  if (down)
    std::reverse(slotList.begin(), slotList.end());
  const QByteArray before = tableState();
  QList<int> moved;
  for (int slot : slotList) {
    const int result = moveLine(slot, down);
    if (result >= 0)
      moved << result;
  }
  // A move that moves nothing changes nothing.
  if (tableState() == before)
    return;
  // The selection is restored after update(), which has replaced the items. It uses the slots that
  // moveLine returned, so a line that could not move ends up deselected.
  emit modified();
  update();
  setSelectedSlots(moved);
}

void LinesPanel::moveLinesUp()
{
  moveLines(false);
}

void LinesPanel::moveLinesDown()
{
  moveLines(true);
}

void LinesPanel::listContextMenuRequested(QPoint pos)
{
  const QPoint globalPos = list->mapToGlobal(pos);
  const QMimeData * clipboard = QApplication::clipboard()->mimeData();
  // Only the format is looked at here; the content is checked when the paste runs.
  const bool hasData = clipboard && clipboard->hasFormat(linesMimeType());
  QMenu menu(this);
  menu.addAction(PlindrakeIcon("add.png"), text("&Add"), this, &LinesPanel::lineAdd, QKeySequence(text("Ctrl+A")));
  menu.addAction(PlindrakeIcon("edit.png"), text("&Edit"), this, [this]() { lineOpen(); }, QKeySequence(text("Enter")));
  addExtraActions(&menu);
  menu.addSeparator();
  // The lambda fixes the argument to true. Connected directly, the slot would receive the checked
  // flag of the triggered signal as its ask parameter.
  menu.addAction(PlindrakeIcon("clear.png"), text("&Delete"), this, [this]() { linesDelete(true); },
                 QKeySequence(text("Delete")));
  menu.addAction(PlindrakeIcon("copy.png"), text("&Copy"), this, &LinesPanel::linesCopy, QKeySequence(text("Ctrl+C")));
  menu.addAction(PlindrakeIcon("cut.png"), cutText(), this, &LinesPanel::linesCut, QKeySequence(text("Ctrl+X")));
  menu.addAction(PlindrakeIcon("paste.png"), text("&Paste"), this, &LinesPanel::linesPaste, QKeySequence(text("Ctrl+V")))
    ->setEnabled(hasData);
  menu.addAction(PlindrakeIcon("duplicate.png"), text("Du&plicate"), this, &LinesPanel::linesDuplicate,
                 QKeySequence(text("Ctrl+U")));
  menu.addSeparator();
  menu.addAction(PlindrakeIcon("moveup.png"), text("Move Up"), this, &LinesPanel::moveLinesUp,
                 QKeySequence(text("Ctrl+Up")));
  menu.addAction(PlindrakeIcon("movedown.png"), text("Move Down"), this, &LinesPanel::moveLinesDown,
                 QKeySequence(text("Ctrl+Down")));
  menu.addSeparator();
  menu.addActions(list->actions());
  menu.exec(globalPos);
}

void LinesPanel::listKeyPressed(QKeyEvent * event)
{
  // Every entry is tried: a key that matches several runs each command. A key
  // that runs none goes on to the window (Escape closes it, Ctrl+Tab turns its tabs).
  bool handled = false;
  // Notes that a command ran even if it changed nothing, for example a delete with an empty
  // selection, so such a key is not passed on.
  auto run = [&handled](bool matches, const std::function<void()> & command) {
    if (matches) {
      command();
      handled = true;
    }
  };
  // The standard sequences are matched for their usual keys, not their meaning: select all adds a
  // line here, and underline below duplicates.
  run(event->matches(QKeySequence::SelectAll), [this] { lineAdd(); });
  run(event->matches(QKeySequence::Delete), [this] { linesDelete(true); });
  run(event->matches(QKeySequence::Copy), [this] { linesCopy(); });
  run(event->matches(QKeySequence::Cut), [this] { linesCut(); });
  run(event->matches(QKeySequence::Paste), [this] { linesPaste(); });
  run(event->matches(QKeySequence::Underline), [this] { linesDuplicate(); });
  // extraKey runs its command itself and reports whether it took the key.
  if (extraKey(event))
    handled = true;
  run(event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter, [this] { lineOpen(); });
  run(event->matches(QKeySequence::MoveToNextLine), [this] { list->setCurrentRow(list->currentRow() + 1); });
  run(event->matches(QKeySequence::MoveToPreviousLine), [this] { list->setCurrentRow(list->currentRow() - 1); });
  event->setAccepted(handled);
}

// The answer No is the default button. The derived tab supplies the actual clearing as a function,
// and clearing a table that is already clear emits nothing, though the list is rebuilt.
void LinesPanel::clearLinesAsked(const QString & title, const QString & question,
                                 const std::function<void()> & clear)
{
  if (ShellPrompts::question(this, title, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) !=
      QMessageBox::Yes)
    return;
  const QByteArray before = tableState();
  clear();
  if (tableState() != before)
    emit modified();
  update();
}
