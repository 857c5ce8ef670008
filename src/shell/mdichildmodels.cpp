// Model and category operations of the document window: add, delete, move,
// clipboard and drag and drop, and the hand-over to the editors and tools.
#include "mdichild.h"

#include "appdata.h"
#include "conversionstorecheck.h"
#include "firmware.h"
#include "radiodataconversionstate.h"
#include "shelllaunchers.h"
#include "stopwatch.h"
#include "treemodel.h"
#include "variantlayout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTreeView>

#include <algorithm>
#include <cstring>

namespace {

// Copies a text into a fixed field, cut to keep its terminating zero.
template <size_t N>
void setFixedText(char (&field)[N], const QByteArray& text)
{
  // Zeroing the whole field first leaves no old bytes behind a shorter text. At most N - 1 bytes
  // are then copied, so the last byte stays zero: a 10-byte text in an 8-byte field keeps its
  // first 7 bytes.
  std::memset(field, 0, N);
  std::memcpy(field, text.constData(), std::min<size_t>(size_t(text.size()), N - 1));
}

}  // namespace

// ---------------------------------------------------------------------------
// Categories

void MdiChild::categoryAdd()
{
  CategoryData category("");
  setFixedText(category.name, tr("New category").toLocal8Bit());
  // The category goes to the end, so the category numbers that models already hold stay valid.
  radioData.categories.append(category);
  setModified();
  QModelIndex idx = modelsListModel->getIndexForCategory(radioData.categories.size() - 1);
  if (idx.isValid()) {
    QTreeView* view = findChild<QTreeView*>("modelsList");
    view->scrollTo(idx);
    view->setCurrentIndex(idx);
    view->edit(idx);
  }
}

// A negative index stands for the category of the current row. On refusal nothing is changed,
// false is returned and the reason goes into error, which may be null. The document is not marked
// as modified here; that is left to the caller, so that several deletions can share one mark.
bool MdiChild::deleteCategory(int categoryIndex, QString* error)
{
  if (categoryIndex < 0)
    categoryIndex = modelsListModel->getCategoryIndex(getCurrentIndex());
  if (categoryIndex < 0 || categoryIndex >= radioData.categories.size()) {
    if (error)
      *error = tr("Category index out of range.");
    return false;
  }
  if (radioData.categories.size() <= 1) {
    if (error)
      *error = tr("Cannot delete the last category.");
    return false;
  }
  // Empty slots do not count, so a category that only they refer to can still be deleted.
  if (countUsedModels(categoryIndex)) {
    if (error)
      *error = tr("This category is not empty!");
    return false;
  }
  radioData.categories.remove(categoryIndex);
  // A model refers to its category by position, so those behind the removed one move down: after
  // category 1 is removed, a model in 3 belongs to 2. No used model can still hold the removed
  // number, as the count above was zero.
  for (ModelData& model : radioData.models) {
    if (!model.isEmpty() && model.category > categoryIndex)
      --model.category;
  }
  return true;
}

void MdiChild::deleteSelectedCats()
{
  QVector<int> categories = getSelectedCategories();
  // Sorted and then walked from the highest number down, a deletion never shifts the categories
  // still to be deleted: of 1 and 3, category 3 goes first and 1 keeps its number. A refused
  // category shows its warning and the loop goes on with the next.
  std::sort(categories.begin(), categories.end());
  bool modified = false;
  QString error;
  for (int i = categories.size() - 1; i >= 0; --i) {
    error.clear();
    if (deleteCategory(categories.at(i), &error))
      modified = true;
    else
      showWarning(error);
  }
  if (modified)
    setModified();
}

// ---------------------------------------------------------------------------
// Slots and the current model

unsigned MdiChild::countUsedModels(const int categoryId)
{
  // A negative categoryId counts the used models of all categories.
  unsigned count = 0;
  for (const ModelData& model : radioData.models) {
    if (!model.isEmpty() && (categoryId < 0 || model.category == categoryId))
      ++count;
  }
  return count;
}

void MdiChild::findNewDefaultModel(const unsigned startAt)
{
  // Takes the first used slot from startAt to the end, then starts once more from slot 0. That
  // second call has startAt 0, so the recursion ends there; with no used model at all, slot 0
  // becomes the current one. With used slots 1 and 2, a search from 4 wraps round and picks 1.
  for (int i = int(startAt); i < radioData.models.size(); ++i) {
    if (!radioData.models[i].isEmpty()) {
      radioData.setCurrentModel(i);
      return;
    }
  }
  if (startAt > 0)
    findNewDefaultModel(0);
  else
    radioData.setCurrentModel(0);
}

void MdiChild::checkAndInitModel(int row)
{
  if (row < 0 || row >= radioData.models.size())
    return;
  ModelData& model = radioData.models[row];
  // A slot in use is left as it is. Filling an empty one counts as a change to the document.
  if (model.isEmpty()) {
    model.setDefaultValues(row, radioData.generalSettings);
    setModified();
  }
}

// Reuses the first empty slot and grows the list when there is none; a capability of zero means no
// limit. Returns the slot taken, or -1 if there is no room. Marking the document as modified is
// the caller's task.
int MdiChild::modelAppend(const ModelData model)
{
  for (int i = 0; i < radioData.models.size(); ++i) {
    if (radioData.models[i].isEmpty()) {
      radioData.models[i] = model;
      return i;
    }
  }
  const int capacity = firmware->getCapability(CAP_MODELS);
  if (!capacity || radioData.models.size() < capacity - 1) {
    radioData.models.append(model);
    return radioData.models.size() - 1;
  }
  return -1;
}

// Puts empty rows in front of atRow. On a radio with a fixed number of slots the list may not grow
// past it, so an empty last slot is given up for each new row. A used last slot stops the
// insertion with a warning and false; rows inserted before that stay.
bool MdiChild::insertModelRows(int atRow, int count)
{
  if (atRow < 0)
    return false;
  const int capacity = firmware->getCapability(CAP_MODELS);
  for (int i = 0; i < count; ++i) {
    if (capacity > 0 && radioData.models.size() >= capacity) {
      if (!radioData.models[capacity - 1].isEmpty()) {
        showWarning(tr("Cannot insert model, last model in list would be deleted."));
        return false;
      }
      // With 10 slots and a row inserted at 3, slot 9 is dropped and slots 3 to 8 become 4 to 9.
      radioData.models.removeLast();
    }
    // Dropping the last slot can leave atRow behind the end of the list, hence the limit to its
    // size.
    radioData.models.insert(qMin(atRow + i, radioData.models.size()), ModelData());
    // The current model sat at or behind the new row and has moved one place down. Searching from
    // the old index plus one finds that same model again: a current model in slot 5 is in slot 6
    // after an insertion at 3.
    if (int(radioData.generalSettings.currentModelIndex) >= atRow + i)
      findNewDefaultModel(radioData.generalSettings.currentModelIndex + 1);
  }
  return true;
}

int MdiChild::newModel(int modelIndex, int categoryIndex)
{
  // A new model made through the wizard exists only once the wizard is finished:
  // Cancel leaves the document as it was.
  const bool wizard = g.newModelAction() == 1 && ShellLaunchers::instance().modelWizard;
  // The copy has to be taken before modelAppend() and checkAndInitModel() touch the list, since a
  // cancelled wizard restores the document from it. Without a wizard the full copy is spared.
  const RadioData before = wizard ? radioData : RadioData();
  const bool wasModified = isWindowModified();
  const int wasCurrent = getCurrentModel();
  // A negative modelIndex asks for a free slot; a negative categoryIndex takes the category of the
  // current row.
  if (modelIndex < 0)
    modelIndex = modelAppend(ModelData());
  if (modelIndex < 0 || modelIndex >= radioData.models.size()) {
    showWarning(tr("Cannot add model, could not find an available model slot."));
    return -1;
  }
  if (categoryIndex < 0)
    categoryIndex = modelsListModel->getCategoryIndex(getCurrentIndex());

  // Must be read before checkAndInitModel() fills the slot. A slot that already holds a model, as
  // when modelDuplicate() passes its copy, keeps its name, file name and category, and the wizard
  // is not run on it.
  const bool isNew = radioData.models[modelIndex].isEmpty();
  checkAndInitModel(modelIndex);
  ModelData& model = radioData.models[modelIndex];
  if (isNew && firmware->getCapability(CAP_MODEL_CATEGORIES) && categoryIndex >= 0) {
    model.category = categoryIndex;
    setFixedText(model.filename, radioData.getNextModelFilename().toLocal8Bit());
    setFixedText(model.name, tr("New model").toLocal8Bit());
  }
  // The first model of a document becomes its current model.
  if (countUsedModels() == 1)
    radioData.setCurrentModel(modelIndex);

  setModified();
  setSelectedModel(modelIndex);

  if (isNew && wizard) {
    if (!runModelWizard(modelIndex)) {
      // The list, the selection and the modified mark all return to their state before the call,
      // including a slot that was appended for the new model.
      radioData = before;
      refresh();
      if (wasCurrent >= 0)
        setSelectedModel(wasCurrent);
      setWindowModified(wasModified);
      emit modified();
      return -1;
    }
  }
  else if (g.newModelAction() == 2) {
    openModelEditWindow(modelIndex);
  }
  return modelIndex;
}

void MdiChild::modelAdd()
{
  const int current = getCurrentModel();
  // On an empty model row the new model fills that very slot; on any other row newModel() looks
  // for a free one.
  if (modelsListModel->isModelType(getCurrentIndex()) && current >= 0 && current < radioData.models.size() &&
      radioData.models[current].isEmpty())
    newModel(current);
  else
    newModel();
}

void MdiChild::modelDuplicate()
{
  const int srcModelIndex = getCurrentModel();
  if (srcModelIndex < 0 || srcModelIndex >= radioData.models.size())
    return;
  const ModelData model(radioData.models[srcModelIndex]);
  const int newIdx = modelAppend(model);
  // The copy is already in place, so for a used source model newModel() just selects it, marks the
  // document and opens the editor if that is the chosen action.
  if (newIdx < 0)
    showWarning(tr("Cannot duplicate model, could not find an available model slot."));
  else
    newModel(newIdx);
}

void MdiChild::setDefault()
{
  const int row = getCurrentModel();
  if (row < 0 || row >= radioData.models.size())
    return;
  // An empty slot cannot become the current model, and choosing the present one again does not
  // mark the document as modified.
  if (!radioData.models[row].isEmpty() && int(radioData.generalSettings.currentModelIndex) != row) {
    radioData.setCurrentModel(row);
    setModified();
  }
}

// ---------------------------------------------------------------------------
// Deleting and moving

void MdiChild::confirmDelete()
{
  // The type of the current row decides whether the selected models or the selected categories are
  // deleted.
  if (modelsListModel->isModelType(getCurrentIndex())) {
    const int count = countSelectedModels();
    if (count > 0 && askQuestion(tr("Delete %n selected model(s)?", nullptr, count)) != QMessageBox::Yes)
      return;
    deleteSelectedModels();
  }
  else if (modelsListModel->isCategoryType(getCurrentIndex())) {
    if (askQuestion(tr("Delete %n selected category(ies)?", nullptr, countSelectedCats())) == QMessageBox::Yes)
      deleteSelectedCats();
  }
}

// Adds the modified mark to removeModels(). Pasting calls removeModels() directly, because it
// still has to put its slots in order before the mark is set.
unsigned MdiChild::deleteModels(const QVector<int> modelIndices)
{
  const unsigned deletes = removeModels(modelIndices);
  if (deletes)
    setModified();
  return deletes;
}

// The indices are compared with the modelIndex stored in each model, not with its place in the
// list, because a paste may have shifted rows in between. Returns how many models were removed.
unsigned MdiChild::removeModels(const QVector<int>& modelIndices)
{
  unsigned deletes = 0;
  const int capacity = firmware->getCapability(CAP_MODELS);
  // Going from the end to the front, removing a slot does not move the ones still to be visited.
  for (int i = radioData.models.size() - 1; i >= 0; --i) {
    const int identity = radioData.models[i].modelIndex;
    // Models just placed by a paste carry a negative modelIndex and are passed over here, so a
    // moved model is not deleted together with its source.
    if (identity < 0 || !modelIndices.contains(identity))
      continue;
    radioData.models[i].clear();
    // If slots are not to be removed on a radio with a fixed count, the cleared model simply stays
    // behind as an empty slot.
    if (g.removeModelSlots() || !capacity) {
      radioData.models.remove(i);
      // A fixed-count radio keeps its slot count: an empty slot goes to the end,
      // which moves the current model along like any other insertion.
      if (capacity)
        insertModelRows(radioData.models.size(), 1);
    }
    ++deletes;
    // When a slot in front of the current model is taken out, that model moves up by one, so the
    // search starts one place earlier: current 5 with slot 3 removed is found again at 4. The
    // lower limit of 0 covers a current model in the first slot.
    if (int(radioData.generalSettings.currentModelIndex) >= identity)
      findNewDefaultModel(qMax(int(radioData.generalSettings.currentModelIndex) - 1, 0));
  }
  return deletes;
}

bool MdiChild::deleteModel(const int modelIndex)
{
  return deleteModels(QVector<int>() << modelIndex) == 1;
}

void MdiChild::deleteSelectedModels()
{
  deleteModels(getSelectedModels());
}

void MdiChild::onModelMoveToCategory()
{
  QAction* act = qobject_cast<QAction*>(sender());
  if (!act)
    return;
  bool ok = false;
  // The target category travels as a property of the menu action. A missing or non-numeric
  // property leaves ok false, and nothing is moved.
  const int category = act->property("categoryId").toInt(&ok);
  if (ok && category >= 0)
    moveSelectedModelsToCat(category);
}

void MdiChild::moveModelsToCategory(const QVector<int> models, const int toCategoryId)
{
  if (toCategoryId < 0 || models.isEmpty())
    return;
  bool modified = false;
  for (int modelIndex : models) {
    // Indices outside the list are skipped, and the document is marked once at the end, if at
    // least one model really changed its category.
    if (modelIndex < 0 || modelIndex >= radioData.models.size())
      continue;
    ModelData& model = radioData.models[modelIndex];
    if (model.category != toCategoryId) {
      model.category = toCategoryId;
      modified = true;
    }
  }
  if (modified)
    setModified();
}

void MdiChild::moveSelectedModelsToCat(const int toCategoryId)
{
  moveModelsToCategory(getSelectedModels(), toCategoryId);
}

// ---------------------------------------------------------------------------
// Clipboard and drag and drop

void MdiChild::copy()
{
  QModelIndexList indexes;
  for (const QModelIndex& index : selectedRows())
    indexes << index;
  // Models and header share one payload. The header is what convertPastedModels() later reads to
  // tell which board and variant the models come from.
  QMimeData* mimeData = modelsListModel->getModelsMimeData(indexes);
  modelsListModel->getHeaderMimeData(mimeData);
  // The clipboard takes ownership of the payload, so it must not be deleted here.
  QApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
  // A new copy replaces what a former cut had put on the clipboard, so the models waiting to be
  // moved are released.
  clearCutList();
}

void MdiChild::cut()
{
  // copy() has to come first, because it empties the cut list. The models stay in the document
  // until they are pasted; until then they are only listed and marked.
  copy();
  cutModels = getSelectedModels();
  modelsListModel->markItemsForCut(selectedRows());
}

void MdiChild::removeModelFromCutList(const int modelIndex)
{
  const int pos = cutModels.indexOf(modelIndex);
  if (pos < 0)
    return;
  // The list entry and the mark on the row belong together and are cleared together.
  cutModels.remove(pos);
  modelsListModel->markItemForCut(modelsListModel->getIndexForModel(modelIndex), false);
}

void MdiChild::clearCutList()
{
  // Loops over a copy, since each call removes an entry from cutModels.
  const QVector<int> list = cutModels;
  for (int modelIndex : list)
    removeModelFromCutList(modelIndex);
}

bool MdiChild::hasClipboardData(const quint8 type) const
{
  const QMimeData* mimeData = QApplication::clipboard()->mimeData();
  // Type 0 asks for models, any other value for general settings.
  if (type == 0)
    return TreeModel::hasModelsMimeData(mimeData);
  return TreeModel::hasGenralMimeData(mimeData);
}

void MdiChild::paste()
{
  // Pastes onto the current row and the slots after it, while insert() makes new rows for the
  // models.
  if (hasClipboardData(0))
    pasteModelData(QApplication::clipboard()->mimeData(), getCurrentIndex(), false, false);
}

void MdiChild::insert()
{
  if (hasClipboardData(0))
    pasteModelData(QApplication::clipboard()->mimeData(), getCurrentIndex(), true, false);
}

// Converts the models if needed, places them one after another from the given row on, and only
// then removes the sources of moved ones. With insert each model gets a new row; otherwise it
// takes over the slot. A row without a model sends them to free slots.
void MdiChild::pasteModelData(const QMimeData* mimeData, const QModelIndex row, bool insert, bool move)
{
  QVector<ModelData> modelsList;
  if (!TreeModel::decodeMimeData(mimeData, &modelsList))
    return;
  // Has to run before anything is placed: a declined or failed conversion leaves the document
  // untouched.
  if (!convertPastedModels(modelsList, mimeData))
    return;

  int modelIdx = modelsListModel->getModelIndex(row);
  const int categoryIdx = modelsListModel->getCategoryIndex(row);
  const bool hasOwnData = modelsListModel->hasOwnMimeData(mimeData);
  // Models from another document can only be copied, as their sources are not in this list.
  move = move && hasOwnData;
  QVector<int> deletesList;
  QVector<int> placedSlots;
  bool placedAny = false;

  for (int i = 0; i < modelsList.size(); ++i) {
    ModelData model = modelsList.at(i);
    // The stored modelIndex names a slot of this document only if the payload came from here. A
    // model counts as moved when it was dragged as a move or is still on the cut list.
    const int source = hasOwnData ? model.modelIndex : -1;
    const bool isMove = source >= 0 && source < radioData.models.size() && (move || cutModels.contains(source));
    // A category number this document does not have is dropped.
    if (model.category >= radioData.categories.size())
      model.category = -1;
    bool placed = false;

    // Without insert, running past the end of the list falls back to any free slot. With insert,
    // insertModelRows() limits the row itself.
    if (modelIdx == -1 || (!insert && modelIdx >= radioData.models.size())) {
      modelIdx = modelAppend(model);
      if (modelIdx < 0) {
        showWarning(tr("Cannot paste model, out of available model slots."));
        // Nothing was placed and no slot follows: the rest has nowhere to go.
        break;
      }
      placed = true;
    }
    else if (insert) {
      if (insertModelRows(modelIdx, 1)) {
        // Past the end of a full list the new row is the last one.
        modelIdx = qMin(modelIdx, radioData.models.size() - 1);
        radioData.models[modelIdx] = model;
        placed = true;
      }
    }
    else {
      // A slot whose own model is already being moved away is overwritten without asking. With
      // models 2 and 3 cut and pasted on slot 1, model 2 goes to slot 1 and model 3 to slot 2,
      // where the old model 2 is already on the delete list.
      if (radioData.models[modelIdx].isEmpty() || deletesList.contains(radioData.models[modelIdx].modelIndex) ||
          askQuestion(tr("You are replacing an existing model, are you sure?")) == QMessageBox::Yes) {
        radioData.models[modelIdx] = model;
        placed = true;
      }
    }

    if (placed) {
      ModelData& target = radioData.models[modelIdx];
      // The negative number marks the model as placed by this paste and remembers its slot: slot 0
      // gives -1, slot 4 gives -5. removeModels() passes such models over and findPlacedModel()
      // finds them again after rows have moved.
      target.modelIndex = -(modelIdx + 1);
      // The category of the row pasted on wins over the one the model brought along.
      if (categoryIdx >= 0)
        target.category = categoryIdx;
      setFixedText(target.filename, radioData.getNextModelFilename().toLocal8Bit());
      lastSelectedModel = modelIdx;
      placedSlots.append(modelIdx);
      placedAny = true;
      if (isMove) {
        deletesList.append(source);
        removeModelFromCutList(source);
      }
    }
    // Also counts on when the user declined to replace a model, so the next one is offered the
    // following slot.
    ++modelIdx;
  }

  // Removing the sources earlier would shift the target slots while models are still being placed.
  const unsigned deleted = deletesList.isEmpty() ? 0 : removeModels(deletesList);
  if (deleted)
    keepPastedSlots(placedSlots);
  if (deleted || placedAny)
    setModified();
}

// Returns true when the models can be pasted, converted in place or unchanged, and false when the
// paste is to be dropped because the user declined or the conversion failed.
bool MdiChild::convertPastedModels(QVector<ModelData>& models, const QMimeData* mimeData)
{
  TreeModel::MimeHeaderData header;
  // A header without a board is this program's own (older builds): the same board.
  if (!TreeModel::decodeHeaderData(mimeData, &header) || !header.namesBoard())
    return true;
  const Board::Type from = Board::Type(header.board);
  const Board::Type to = getCurrentBoard();
  const uint32_t toVariant = getCurrentFirmware()->getVariantNumber();
  const bool otherBoard = !Boards::isBoardCompatible(from, to);
  // The layout of the firmware variants is compared only within compatible boards; between
  // different boards the full conversion is made instead.
  const VariantLayout::Change change =
    otherBoard ? VariantLayout::Change() : VariantLayout::change(to, header.variant, toVariant);
  if (!otherBoard && change.isEmpty())
    return true;

  QString msg;
  if (otherBoard) {
    msg = tr("<p><b>The models on the clipboard were made for another radio type (%1); currently selected radio type "
             "(%2) needs them converted.</b></p>")
            .arg(Boards::getBoardName(from), Boards::getBoardName(to));
  }
  else {
    msg = tr("<p><b>The models on the clipboard were made with firmware options that store them in another layout "
             "than currently selected firmware (%1), models need to be converted.</b></p>")
            .arg(getCurrentFirmware()->getId());
    msg.append(layoutChangeText(change.lost, change.added));
  }
  if (!confirmConversion(msg, true))
    return false;

  // The models with the radio settings they were copied with, where the payload has them.
  RadioData pasted;
  TreeModel::decodeMimeData(mimeData, nullptr, &pasted.generalSettings);
  pasted.models = models;
  RadioDataConversionState cstate(from, to, &pasted);
  if (otherBoard) {
    if (!cstate.convert())
      return false;
  }
  else {
    // Within the same board no conversion is run: the layout change is logged and the store check
    // goes over the models.
    VariantLayout::log(cstate, change);
    ConversionStoreCheck::run(cstate);
  }
  // Only the models travel: the radio settings' rows would name what is not pasted.
  QVector<RadioDataConversionState::LogRecord> modelRows;
  // The highest level is worked out again from the rows that are kept, so that a dropped row about
  // radio settings does not raise it.
  cstate.maxLevel = RadioDataConversionState::EVT_NONE;
  for (const RadioDataConversionState::LogRecord& row : cstate.log) {
    if (row.fields[RadioDataConversionState::LOGF_ORIGIN].id < 0)
      continue;
    modelRows.append(row);
    cstate.maxLevel = qMax(cstate.maxLevel, RadioDataConversionState::EventType(row.fields[0].id));
  }
  cstate.log = modelRows;
  // Their places and categories are the paste's.
  const int kept = qMin(models.size(), int(pasted.models.size()));
  // The modelIndex must survive the conversion, as pasteModelData() uses it to recognise the
  // source of a moved model. Models beyond those the conversion returned are cut off below.
  for (int i = 0; i < kept; ++i) {
    ModelData model = pasted.models[i];
    model.category = models[i].category;
    model.modelIndex = models[i].modelIndex;
    models[i] = model;
  }
  models.resize(kept);
  if (cstate.hasLogEntries(RadioDataConversionState::EVT_NFO))
    showConversionLog(cstate);
  return true;
}

int MdiChild::findPlacedModel(int slot) const
{
  for (int i = 0; i < radioData.models.size(); ++i) {
    // Reverses the mark set by pasteModelData(): slot 4 is looked up as -5. Returns the present
    // place of that model, or -1.
    if (radioData.models[i].modelIndex == -(slot + 1))
      return i;
  }
  return -1;
}

// A move out of slots above the target closes their gap and shifts the pasted
// models up: on a radio of numbered slots they go back to the slots the user
// pasted on, and the selection follows the last one wherever it is.
void MdiChild::keepPastedSlots(const QVector<int>& placedSlots)
{
  const bool numberedSlots = firmware->getCapability(CAP_MODELS) > 0;
  for (int slot : placedSlots) {
    int at = findPlacedModel(slot);
    // Each empty row inserted in front pushes the model one slot down. If slots 0 and 1 were moved
    // to 5 and 6, their removal leaves the models at 3 and 4; two rows inserted at 3 and 4 bring
    // both back, so the second needs none. The loop also ends when insertModelRows() refuses.
    while (numberedSlots && at >= 0 && at < slot && insertModelRows(at, 1))
      ++at;
  }
  if (!placedSlots.isEmpty())
    lastSelectedModel = findPlacedModel(placedSlots.last());
}

void MdiChild::copyGeneralSettings()
{
  QMimeData* mimeData = modelsListModel->getGeneralMimeData();
  modelsListModel->getHeaderMimeData(mimeData);
  QApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
}

void MdiChild::pasteGeneralSettings()
{
  if (hasClipboardData(1))
    pasteGeneralData(QApplication::clipboard()->mimeData());
}

void MdiChild::pasteGeneralData(const QMimeData* mimeData)
{
  bool hasGenSettings = false;
  GeneralSettings gs;
  // hasGenSettings tells a payload that really holds radio settings from one that decodes without
  // them.
  if (!TreeModel::decodeMimeData(mimeData, nullptr, &gs, &hasGenSettings) || !hasGenSettings)
    return;
  if (askQuestion(tr("Do you want to overwrite radio general settings?")) != QMessageBox::Yes)
    return;
  // The current model of the pasted settings must name a slot of this document.
  if (int(gs.currentModelIndex) >= radioData.models.size() || radioData.models.isEmpty()) {
    gs.currentModelIndex = 0;
    gs.currentModelFilename[0] = '\0';
  }
  radioData.generalSettings = gs;
  setModified();
}

// ---------------------------------------------------------------------------
// Editors and tools

void MdiChild::edit()
{
  onItemActivated(getCurrentIndex());
}

void MdiChild::modelEdit()
{
  openModelEditWindow(getCurrentModel());
}

void MdiChild::wizardEdit()
{
  openModelWizard(getCurrentModel());
}

void MdiChild::openModelWizard(int row)
{
  runModelWizard(row);
}

// Returns true only if the wizard was finished and its model stored; newModel() relies on this to
// undo a cancelled one. A negative row stands for the current model.
bool MdiChild::runModelWizard(int row)
{
  if (row < 0)
    row = getCurrentModel();
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  if (row < 0 || row >= radioData.models.size() || !launchers.modelWizard)
    return false;
  ModelData result;
  // The wizard writes to a separate result, so the stored model is untouched when it is cancelled.
  // It receives the model number counted from 1.
  if (!launchers.modelWizard(this, radioData.generalSettings, unsigned(row + 1), radioData.models[row], &result))
    return false;
  radioData.models[row] = result;
  radioData.fixModelFilenames();
  setModified();
  setSelectedModel(row);
  return true;
}

void MdiChild::openModelEditWindow(int row)
{
  if (row < 0)
    row = getCurrentModel();
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  // Launchers may be unset, so each is tested before it is called. This return has to stay ahead
  // of the override cursor, which needs its matching restore at the end.
  if (row < 0 || row >= radioData.models.size() || !launchers.modelEdit)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // An empty slot gets default values before the editor sees it, which marks the document as
  // modified even if nothing is edited afterwards.
  checkAndInitModel(row);
  gStopwatch.restart();
  gStopwatch.report("ModelEdit creation");
  QWidget* editor = launchers.modelEdit(this, radioData, row, firmware);
  gStopwatch.report("ModelEdit created");
  if (editor) {
    editor->setWindowTitle(modelEditTitle(row));
    // The unique connection keeps setModified() from being called twice per change if the launcher
    // returns a widget that is already connected.
    connect(editor, SIGNAL(modified()), this, SLOT(setModified()), Qt::UniqueConnection);
    gStopwatch.report("STARTING MODEL EDIT");
    editor->show();
    gStopwatch.report("ModelEdit shown");
  }
  QApplication::restoreOverrideCursor();
}

QString MdiChild::modelEditTitle(int row) const
{
  if (row < 0 || row >= radioData.models.size())
    return QString();
  const ModelData& model = radioData.models[row];
  // Slots are shown counted from 1. The name is measured within its field, so one that fills it
  // without a terminating zero is not read past its end.
  return tr("Editing model %1: ").arg(row + 1) +
         QString::fromUtf8(model.name, int(qstrnlen(model.name, sizeof(model.name)))) +
         QString("   (%1)").arg(userFriendlyCurrentFile());
}

void MdiChild::generalEdit()
{
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  if (!launchers.generalEdit)
    return;
  QWidget* editor = launchers.generalEdit(this, radioData, firmware);
  if (editor) {
    connect(editor, SIGNAL(modified()), this, SLOT(setModified()));
    editor->show();
  }
}

bool MdiChild::printModelToFile(int modelIndex, const QString& fileName, QString* error)
{
  if (modelIndex < 0 || modelIndex >= radioData.models.size()) {
    if (error)
      *error = tr("No model %1 in this file.").arg(modelIndex + 1);
    return false;
  }
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  if (!launchers.printToFile) {
    if (error)
      *error = tr("Printing is not available in this build.");
    return false;
  }
  // The error pointer is handed on as it came, so it may be null for the launcher too.
  return launchers.printToFile(this, firmware, radioData.generalSettings, radioData.models[modelIndex], fileName,
                               error);
}

void MdiChild::print(int model, const QString& filename)
{
  // With a model and a file name the model is printed straight to the file; in all other cases the
  // preview opens for the model of the current row.
  if (model >= 0 && !filename.isEmpty()) {
    printModelToFile(model, filename, nullptr);
    return;
  }
  const int current = getCurrentModel();
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  if (current < 0 || current >= radioData.models.size() || !launchers.printPreview)
    return;
  launchers.printPreview(this, firmware, radioData, current);
}

void MdiChild::radioSimulate()
{
  if (ShellLaunchers::instance().simulate)
    ShellLaunchers::instance().simulate(this, radioData, -1);
}

void MdiChild::modelSimulate()
{
  const int current = getCurrentModel();
  if (current >= 0 && ShellLaunchers::instance().simulate)
    ShellLaunchers::instance().simulate(this, radioData, current);
}
