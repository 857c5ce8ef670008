/*
 * Supplies the input lines of a model to the generic line list in LinesPanel, which calls these
 * methods to read, insert, paste, move and delete records. The lines lie in one table, packed from
 * the front and sorted by input, with mode 0 marking an unused slot. Inserting and moving must
 * keep that order, since the search for an insertion place relies on it. Input names are kept in a
 * separate array, so they have to be moved or cleared when an input loses its last line.
 */
#include "inputspanel.h"
#include "expodialog.h"
#include "firmware.h"
#include "mixerslistwidget.h"
#include "modeldata.h"
#include "modeledittabs.h"
#include "modelnames.h"
#include "modelprinter.h"
#include "shellprompts.h"

#include <QPushButton>

#include <algorithm>
#include <cstring>

// The firmware's number of inputs is capped at the size of the model's tables. A firmware that
// reports none gets four groups.
InputsPanel::InputsPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  LinesPanel(parent, model, generalSettings, firmware, true, "InputsPanel"),
  inputCount(firmware->getCapability(CAP_INPUTS) ? qMin(firmware->getCapability(CAP_INPUTS), int(PL_MAX_INPUTS))
                                                 : 4)
{
  clearButton->setText(tr("Clear All Inputs"));
}

InputsPanel::~InputsPanel()
{
}

int InputsPanel::slotCount() const
{
  return PL_MAX_EXPOS;
}

int InputsPanel::groupCount() const
{
  return inputCount;
}

int InputsPanel::recordSize() const
{
  return int(sizeof(ExpoData));
}

const char * InputsPanel::linesMimeType() const
{
  return MIME_TYPE_INPUT_LINES;
}

// Returns -1 for a slot that is out of range, unused or on an input this firmware does not show.
int InputsPanel::groupOfSlot(int slot) const
{
  if (slot < 0 || slot >= PL_MAX_EXPOS || model->inputLines[slot].mode == 0)
    return -1;
  const unsigned input = model->inputLines[slot].chn;
  return input < unsigned(inputCount) ? int(input) : -1;
}

const char * InputsPanel::lineRecord(int slot) const
{
  return reinterpret_cast<const char *>(&model->inputLines[slot]);
}

// Checks a record before it is accepted as a line. It is copied first because the bytes may not be
// aligned for an ExpoData. The input is checked against the table size and not against the
// firmware's count.
bool InputsPanel::recordIsLine(const char * record) const
{
  ExpoData line;
  std::memcpy(static_cast<void *>(&line), record, sizeof(ExpoData));
  return line.mode >= 1 && line.mode <= 3 && line.chn < unsigned(PL_MAX_INPUTS);
}

// Lines and names are joined, so comparing two states also reveals a change that touched only a
// name.
QByteArray InputsPanel::tableState() const
{
  return QByteArray(reinterpret_cast<const char *>(model->inputLines), int(sizeof(model->inputLines))) +
         QByteArray(reinterpret_cast<const char *>(model->inputNames), int(sizeof(model->inputNames)));
}

bool InputsPanel::slotEmpty(int slot) const
{
  // Cleared with memset so that padding bytes are zero too, because the comparison below covers
  // the whole record.
  static const ExpoData zero = [] {
    ExpoData line;
    std::memset(static_cast<void *>(&line), 0, sizeof(line));
    return line;
  }();
  return std::memcmp(&model->inputLines[slot], &zero, sizeof(ExpoData)) == 0 || model->inputLines[slot].mode == 0;
}

// Finds the slot just after the last line of the given input, or where its first line would go.
// With lines on inputs 0, 0, 1 and 3, both input 1 and input 2 give slot 3, while input 3 gives
// slot 4. The result is -1 when the table is full and no line has a higher input.
int InputsPanel::getExpoIndex(unsigned int input) const
{
  for (int slot = 0; slot < PL_MAX_EXPOS; slot++) {
    const ExpoData & line = model->inputLines[slot];
    if (line.mode == 0 || line.chn > input)
      return slot;
  }
  return -1;
}

int InputsPanel::insertionIndex(int group) const
{
  return getExpoIndex(unsigned(group));
}

bool InputsPanel::gm_insertExpo(int slot)
{
  // As the table is packed, a used last slot means that it is full. The slot check also catches
  // the -1 from getExpoIndex().
  if (slot < 0 || slot >= PL_MAX_EXPOS || model->inputLines[PL_MAX_EXPOS - 1].mode > 0) {
    ShellPrompts::information(this, QCoreApplication::translate("Plindrake", "Kelvra Plindrake"),
                              tr("Not enough available inputs!"));
    return false;
  }
  // Read before the insertion changes the table. The new line starts on the input of the line
  // found here.
  const unsigned input = model->inputLines[slot].chn;
  ExpoData * line = model->insertInput(slot);
  line->chn = input;
  line->weight = 100;
  line->mode = 3;
  return true;
}

bool InputsPanel::insertLine(int slot, int group)
{
  if (!gm_insertExpo(slot))
    return false;
  // The slot found for a group may hold a line of a later input, whose number the new line has
  // just taken over, so the right group is set here.
  model->inputLines[slot].chn = unsigned(group);
  return true;
}

void InputsPanel::gm_deleteExpo(int slot, bool clearOrphanName)
{
  model->removeInput(slot, clearOrphanName);
}

void InputsPanel::deleteLines(QList<int> slotList, bool clearNames)
{
  // Each removal moves the later lines up by one, so the slots are taken in ascending order and
  // lowered by the number already removed. Slots 2, 5 and 6 are removed as 2, 4 and 4.
  std::sort(slotList.begin(), slotList.end());
  for (int k = 0; k < slotList.size(); k++)
    gm_deleteExpo(slotList[k] - k, clearNames);
}

// Hands an input's name on when its last line has moved away. Call it after the line has its new
// input, or the old input still counts as used. A name the destination already has is kept, and
// the source's name is cleared either way.
void InputsPanel::maybeCopyInputName(int srcChan, int destChan)
{
  if (srcChan == destChan || srcChan < 0 || destChan < 0 || srcChan >= PL_MAX_INPUTS || destChan >= PL_MAX_INPUTS)
    return;
  if (!model->expos(srcChan).isEmpty())
    return;
  if (!model->inputNames[destChan][0])
    std::memcpy(model->inputNames[destChan], model->inputNames[srcChan], sizeof(model->inputNames[destChan]));
  std::memset(model->inputNames[srcChan], 0, sizeof(model->inputNames[srcChan]));
}

void InputsPanel::pasteRecord(int slot, const char * record, int group)
{
  ExpoData & line = model->inputLines[slot];
  std::memcpy(static_cast<void *>(&line), record, sizeof(ExpoData));
  // The record brings the input it was copied from. That number is needed for the name before the
  // target group replaces it.
  const int former = int(line.chn);
  line.chn = unsigned(group);
  maybeCopyInputName(former, group);
}

int InputsPanel::silentPasteEnd() const
{
  // Every paste past the table's end is told.
  return NO_SILENT_END;
}

void InputsPanel::openLine(int slot)
{
  if (slot < 0 || slot >= PL_MAX_EXPOS)
    return;
  // The dialog works on a copy, so cancelling leaves the stored line as it was.
  ExpoData copy = model->inputLines[slot];
  const bool hasInputs = firmware->getCapability(CAP_INPUTS);
  const unsigned input = copy.chn;
  QString inputName = hasInputs && input < unsigned(PL_MAX_INPUTS) ? ModelNames::fieldText(model->inputNames[input])
                                                                   : QString();
  ExpoDialog * dialog = new ExpoDialog(this, *model, &copy, generalSettings, firmware, inputName);
  if (dialog->exec() == QDialog::Accepted) {
    model->inputLines[slot] = copy;
    if (hasInputs && copy.chn < unsigned(PL_MAX_INPUTS))
      ModelNames::store(inputName, model->inputNames[copy.chn], 4);
    emit modified();
  }
  else if (lineInserted) {
    // The table is as it was, but a name left without lines goes: that is a change too.
    const QByteArray names(reinterpret_cast<const char *>(model->inputNames), int(sizeof(model->inputNames)));
    gm_deleteExpo(slot, true);
    if (std::memcmp(names.constData(), model->inputNames, sizeof(model->inputNames)) != 0)
      emit modified();
  }
  delete dialog;
}

// Moves a line one step and returns its slot, or -1 if it cannot move. Within an input it swaps
// with its neighbour. At the edge of an input it stays in its slot and changes its input instead:
// with lines on inputs 0, 0 and 2, moving slot 1 down puts it on input 1, then on input 2, and
// only the third move swaps it with slot 2.
int InputsPanel::gm_moveExpo(int slot, bool down)
{
  if (slot < 0 || slot >= PL_MAX_EXPOS || (down && slot == PL_MAX_EXPOS - 1) || (!down && slot == 0))
    return -1;
  if (slotEmpty(slot))
    return -1;
  const int neighbourSlot = down ? slot + 1 : slot - 1;
  ExpoData & line = model->inputLines[slot];
  ExpoData & neighbour = model->inputLines[neighbourSlot];
  if (!slotEmpty(neighbourSlot) && neighbour.chn == line.chn) {
    std::swap(line, neighbour);
    return neighbourSlot;
  }
  const int former = int(line.chn);
  if (down) {
    if (line.chn < unsigned(inputCount - 1))
      line.chn++;
  }
  else if (line.chn > 0) {
    line.chn--;
  }
  maybeCopyInputName(former, int(line.chn));
  return slot;
}

int InputsPanel::moveLine(int slot, bool down)
{
  return gm_moveExpo(slot, down);
}

// A negative key stands for an input without a line: -1 is input 0 and -3 is input 2. Other keys
// are slots.
QString InputsPanel::getInputText(int key, bool firstOfGroup)
{
  if (key < 0)
    return printer->printInputName(-1 - key);
  const ExpoData & line = model->inputLines[key];
  const int width = firmware->getCapability(CAP_INPUTS) ? 10 : 4;
  QString column = firstOfGroup ? printer->printInputName(int(line.chn)).leftJustified(width, ' ')
                                : QString(width, ' ');
  // Ordinary runs of spaces would collapse in rich text and the columns would no longer line up.
  column.replace(" ", "&nbsp;");
  return column + printer->printInputLine(line);
}

QString InputsPanel::rowText(int key, bool firstOfGroup)
{
  return getInputText(key, firstOfGroup);
}

QString InputsPanel::deleteQuestion() const
{
  return tr("Delete Selected Inputs?");
}

QString InputsPanel::cutText() const
{
  return tr("&Cut");
}

void InputsPanel::clearExpos()
{
  clearLinesAsked(tr("Clear Inputs?"), tr("Really clear all the inputs?"), [this] { model->clearInputs(); });
}

void InputsPanel::clearAllLines()
{
  clearExpos();
}

// Returns the panel as a GenericPanel, so callers need not know its class.
GenericPanel * ModelEditTabs::createInputs(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                           Firmware * firmware)
{
  return new InputsPanel(parent, model, generalSettings, firmware);
}
