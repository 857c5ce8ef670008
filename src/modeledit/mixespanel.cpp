/*
 * Supplies the mix-specific side of the grouped list that LinesPanel runs: how many slots and
 * channels there are, where a line goes, and how it is inserted, moved, pasted, deleted and drawn.
 * The model's mixLines array is edited directly; its lines are expected packed from slot 0 in
 * rising destCh order, with a destCh of 0 ending the used part. Inserts and deletes shift the
 * slots behind them, so a slot number kept across such a call goes stale. Records count channels
 * from 1, groups count from 0.
 */
#include "mixespanel.h"
#include "firmware.h"
#include "mixerdialog.h"
#include "mixerslistwidget.h"
#include "modeldata.h"
#include "modeledittabs.h"
#include "modelprinter.h"
#include "plindrakeicon.h"
#include "shellprompts.h"

#include <QKeyEvent>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cstring>

// Both firmware limits are clamped to the table sizes, so loops up to them stay inside the arrays
// whatever the firmware reports.
MixesPanel::MixesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  LinesPanel(parent, model, generalSettings, firmware, false, "MixesPanel"),
  mixesCount(qBound(0, firmware->getCapability(CAP_MIXES), int(PL_MAX_MIXERS))),
  outputsCount(qBound(0, firmware->getCapability(CAP_OUTPUTS), int(PL_MAX_CHANNELS))),
  highlightedChannel(0)
{
  clearButton->setText(tr("Clear Mixes"));
}

MixesPanel::~MixesPanel()
{
}

int MixesPanel::slotCount() const
{
  return mixesCount;
}

int MixesPanel::groupCount() const
{
  return outputsCount;
}

int MixesPanel::recordSize() const
{
  return int(sizeof(MixData));
}

const char * MixesPanel::linesMimeType() const
{
  return MIME_TYPE_MIX_LINES;
}

int MixesPanel::groupOfSlot(int slot) const
{
  // Gives -1 for a slot outside the table, an empty line, or a channel beyond this firmware's
  // outputs; CH3 gives group 2.
  if (slot < 0 || slot >= mixesCount)
    return -1;
  const unsigned channel = model->mixLines[slot].destCh;
  return (channel >= 1 && channel <= unsigned(outputsCount)) ? int(channel) - 1 : -1;
}

const char * MixesPanel::lineRecord(int slot) const
{
  return reinterpret_cast<const char *>(&model->mixLines[slot]);
}

bool MixesPanel::recordIsLine(const char * record) const
{
  MixData line;
  // The record is a run of raw bytes with no promised alignment, so it is copied out before a
  // field is read.
  std::memcpy(static_cast<void *>(&line), record, sizeof(MixData));
  return line.destCh >= 1 && line.destCh <= unsigned(PL_MAX_CHANNELS);
}

QByteArray MixesPanel::tableState() const
{
  return QByteArray(reinterpret_cast<const char *>(model->mixLines), int(sizeof(model->mixLines)));
}

// Finds the slot just behind the channel's last line, or where its first line belongs. With destCh
// 1, 1, 3, 0, channels 1 and 2 both give slot 2 and channel 3 gives slot 3. A full table with no
// higher channel gives -1, which gm_insertMix refuses.
int MixesPanel::getMixerIndex(unsigned int channel) const
{
  for (int slot = 0; slot < mixesCount; slot++) {
    const unsigned dest = model->mixLines[slot].destCh;
    if (dest == 0 || dest > channel)
      return slot;
  }
  return -1;
}

int MixesPanel::insertionIndex(int group) const
{
  return getMixerIndex(unsigned(group + 1));
}

bool MixesPanel::gm_insertMix(int slot)
{
  // The last slot must be empty, because the shift below drops whatever it holds.
  if (slot < 0 || slot >= mixesCount || model->mixLines[mixesCount - 1].destCh > 0) {
    ShellPrompts::information(this, "plindrake", tr("Not enough available mixers!"));
    return false;
  }
  const unsigned channel = model->mixLines[slot].destCh;
  // Runs from the end down so that each line is copied before it is overwritten.
  for (int s = mixesCount - 1; s > slot; s--)
    model->mixLines[s] = model->mixLines[s - 1];
  MixData & line = model->mixLines[slot];
  line.clear();
  line.srcRaw = RawSource(SRC_NONE, 0);
  line.destCh = channel;
  line.weight = 100;
  return true;
}

bool MixesPanel::insertLine(int slot, int group)
{
  if (!gm_insertMix(slot))
    return false;
  // gm_insertMix leaves the channel of the line it pushed down, or 0 from an empty slot, so the
  // wanted one is set here. Adding a CH2 line between CH1 and CH3 would otherwise give a second
  // CH3 line.
  model->mixLines[slot].destCh = unsigned(group + 1);
  return true;
}

void MixesPanel::gm_deleteMix(int slot)
{
  for (int s = slot; s < mixesCount - 1; s++)
    model->mixLines[s] = model->mixLines[s + 1];
  model->mixLines[mixesCount - 1].clear();
}

void MixesPanel::deleteLines(QList<int> slotList, bool)
{
  std::sort(slotList.begin(), slotList.end());
  // Each deletion moves the later lines up by one, hence the minus k on the sorted list: slots 2
  // and 5 are deleted as 2, then 4. A slot listed twice would take a neighbour with it.
  for (int k = 0; k < slotList.size(); k++)
    gm_deleteMix(slotList[k] - k);
}

void MixesPanel::pasteRecord(int slot, const char * record, int group)
{
  std::memcpy(static_cast<void *>(&model->mixLines[slot]), record, sizeof(MixData));
  model->mixLines[slot].destCh = unsigned(group + 1);
}

int MixesPanel::silentPasteEnd() const
{
  return mixesCount;
}

void MixesPanel::openLine(int slot)
{
  if (slot < 0 || slot >= mixesCount)
    return;
  // The dialog works on a copy, so cancelling leaves an existing line untouched; a line inserted
  // just before is removed again.
  MixData copy = model->mixLines[slot];
  MixerDialog * dialog = new MixerDialog(this, *model, &copy, generalSettings, firmware);
  if (dialog->exec() == QDialog::Accepted) {
    model->mixLines[slot] = copy;
    emit modified();
  }
  else if (lineInserted) {
    gm_deleteMix(slot);
  }
  delete dialog;
}

// Moves a line one step and returns its slot afterwards. Within a channel it swaps with its
// neighbour; at the channel's edge only destCh changes by one and the slot stays, which keeps the
// table sorted. With CH1 in slot 0 and CH3 in slot 1, moving slot 0 down gives CH2, then CH3, and
// only the third move swaps them.
int MixesPanel::gm_moveMix(int slot, bool down)
{
  if (slot < 0 || slot >= mixesCount)
    return slot;
  MixData & line = model->mixLines[slot];
  if (down && slot == mixesCount - 1)
    return slot;
  if (!down && slot == 0) {
    if (line.destCh > 1)
      line.destCh--;
    return 0;
  }
  const int neighbourSlot = down ? slot + 1 : slot - 1;
  MixData & neighbour = model->mixLines[neighbourSlot];
  if (line.destCh == 0 || line.destCh > unsigned(outputsCount) || neighbour.destCh > unsigned(outputsCount))
    return slot;
  if (neighbour.destCh == line.destCh) {
    std::swap(line, neighbour);
    return neighbourSlot;
  }
  if (down) {
    if (line.destCh < unsigned(outputsCount))
      line.destCh++;
  }
  else if (line.destCh > 1) {
    line.destCh--;
  }
  return slot;
}

int MixesPanel::moveLine(int slot, bool down)
{
  return gm_moveMix(slot, down);
}

QString MixesPanel::getMixerText(int key, bool firstOfGroup)
{
  QString text;
  // A negative key is a channel's placeholder row: -3 stands for CH3, printed as index 2. Other
  // keys are slots.
  if (key < 0) {
    const int channel = -key;
    text = printer->printChannelName(channel - 1);
    if (channel == highlightedChannel)
      text = "<b>" + text + "</b>";
  }
  else {
    const MixData & line = model->mixLines[key];
    const int channel = int(line.destCh);
    QString column = printer->printChannelName(channel - 1);
    if (!firstOfGroup)
      column.fill(' ');
    else if (channel == highlightedChannel)
      column = "<b>" + column + "</b>";
    text = column + printer->printMixerLine(line, !firstOfGroup, highlightedChannel);
  }
  return text.replace(" ", "&nbsp;");
}

QString MixesPanel::rowText(int key, bool firstOfGroup)
{
  return getMixerText(key, firstOfGroup);
}

QString MixesPanel::deleteQuestion() const
{
  return tr("Delete Selected Mixes?");
}

QString MixesPanel::cutText() const
{
  return tr("C&ut");
}

void MixesPanel::addExtraActions(QMenu * menu)
{
  menu->addAction(PlindrakeIcon("fuses.png"), tr("&Toggle highlight"), this, &MixesPanel::mixerHighlight,
                  QKeySequence(tr("Ctrl+T")));
}

bool MixesPanel::extraKey(QKeyEvent * event)
{
  // Where the platform's AddTab sequence is Ctrl+T, this is the key shown in the menu.
  if (!event->matches(QKeySequence::AddTab))
    return false;
  mixerHighlight();
  return true;
}

void MixesPanel::mixerHighlight()
{
  QListWidgetItem * current = list->currentItem();
  if (!current)
    return;
  const int key = currentKey();
  const int channel = key < 0 ? -key : int(model->mixLines[key].destCh);
  // Choosing the highlighted channel again turns the highlight off.
  highlightedChannel = highlightedChannel == channel ? 0 : channel;
  for (int row = 0; row < list->count(); row++) {
    QListWidgetItem * item = list->item(row);
    // The key is the first byte of the row's data, read as signed so that placeholders stay
    // negative. Only texts are replaced, so rows and selection remain.
    const int rowKey = qint8(item->data(Qt::UserRole).toByteArray().at(0));
    const bool first = item->data(Qt::UserRole + 2).toInt() & ROW_FLAG_FIRST;
    item->setText(getMixerText(rowKey, first));
  }
}

void MixesPanel::clearMixes()
{
  clearLinesAsked(tr("Clear Mixes?"), tr("Really clear all the mixes?"), [this] { model->clearMixes(); });
}

void MixesPanel::clearAllLines()
{
  clearMixes();
}

GenericPanel * ModelEditTabs::createMixes(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                          Firmware * firmware)
{
  return new MixesPanel(parent, model, generalSettings, firmware);
}
