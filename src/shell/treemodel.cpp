/*
 * Presents the models of a RadioData as a Qt item tree, flat or grouped by category depending on
 * the firmware, and moves records through the clipboard and drag and drop. refresh() rebuilds the
 * tree from the document and marks the sizes as pending; measureSizes() fills the size column and
 * the free space when a view or caller first asks. Edits, row removals and drops change at most
 * the tree here: signals tell the owner, which has the document to update. Records travel as
 * tagged raw bytes beside a header naming their source, and are sanitized when decoded.
 */
#include "treemodel.h"

#include "eeprominterface.h"
#include "firmware.h"
#include "modelsizes.h"
#include "boards.h"
#include "radiodata.h"

#include <QApplication>
#include <QBrush>
#include <QDataStream>
#include <QFont>
#include <QMimeData>
#include <QPalette>

#include <cstring>

namespace {

// Each record in a payload starts with its tag byte, which the decoder checks before it copies the
// bytes that follow.
const char MODEL_TAG = 'M';
const char GENERAL_TAG = 'G';

// Block geometry of the board families whose radio data lives in an EEPROM
// file system made of fixed-size blocks.
struct BlockGeometry {
  int firstBoard;
  int lastBoard;
  int headerBytes;
  int blockBytes;
  int dataBytes;
};

// The ranges rely on the order of the Board enumerators: a board type inserted between two ends
// falls into that row.
const BlockGeometry blockGeometries[] = {
  {Board::BOARD_TYPE_9X, Board::BOARD_TYPE_9X, 64, 16, 15},
  {Board::BOARD_TYPE_9X128, Board::BOARD_TYPE_TORVEK9X, 112, 16, 15},
  {Board::BOARD_TYPE_X7, Board::BOARD_TYPE_X9E, 256, 64, 62},
  {Board::BOARD_TYPE_X_LITE, Board::BOARD_TYPE_X_LITE, 256, 64, 62},
};

// Null means a board without block storage here, for which no sizes or free space are worked out.
const BlockGeometry* findGeometry(int board)
{
  for (const BlockGeometry& geometry : blockGeometries) {
    if (board >= geometry.firstBoard && board <= geometry.lastBoard)
      return &geometry;
  }
  return nullptr;
}

// Rounds up to whole blocks and returns the EEPROM bytes they occupy. With 15 data bytes in 16, a
// size of 31 needs (31 + 14) / 15 = 3 blocks, so 48 bytes; a size of 0 needs none.
int blocksBytes(const BlockGeometry& geometry, int size)
{
  return (size + geometry.dataBytes - 1) / geometry.dataBytes * geometry.blockBytes;
}

// Stops at the first zero or at the end of the array, so a name that fills its field without a
// terminator is read within bounds.
QString fixedText(const char* text, size_t size)
{
  size_t length = 0;
  while (length < size && text[length])
    ++length;
  return QString::fromUtf8(text, int(length));
}

// Overwrites the last character whatever it was: a text that fills the array loses one character,
// and a shorter one is unchanged up to its own zero.
template <size_t N>
void terminate(char (&text)[N])
{
  text[N - 1] = '\0';
}

// Chosen for arrays of texts; it terminates each row by itself, since one zero at the very end
// would protect only the last.
template <size_t M, size_t N>
void terminate(char (&texts)[M][N])
{
  for (auto& text : texts)
    terminate(text);
}

template <class T, size_t N, class F>
void forEach(T (&items)[N], F function)
{
  for (T& item : items)
    function(item);
}

// A bool member read from foreign bytes may hold any value.
void normalize(bool& flag)
{
  // The byte is copied out because reading a bool that holds neither 0 nor 1 is undefined
  // behaviour. Any nonzero byte becomes true.
  unsigned char raw = 0;
  std::memcpy(&raw, &flag, 1);
  flag = raw != 0;
}

// Records from the clipboard or a drop come from outside this process: every
// text gets its terminating zero and the indexes this window uses a valid range.
void sanitizeModel(ModelData& model)
{
  normalize(model.used);
  // Only the lower end is limited here. Whether a category exists depends on the document that
  // receives the model, so refresh() checks the upper end.
  if (model.category < -1)
    model.category = -1;
  terminate(model.name);
  terminate(model.filename);
  terminate(model.inputNames);
  terminate(model.bitmap);
  terminate(model.customScreenData);
  terminate(model.topbarData);
  forEach(model.timers, [](auto& item) { terminate(item.name); });
  forEach(model.flightModes, [](auto& item) { terminate(item.name); });
  forEach(model.mixLines, [](auto& item) { terminate(item.name); });
  forEach(model.outputs, [](auto& item) { terminate(item.name); });
  forEach(model.inputLines, [](auto& item) { terminate(item.name); });
  forEach(model.curves, [](auto& item) { terminate(item.name); });
  forEach(model.gvars, [](auto& item) { terminate(item.name); });
  forEach(model.scripts, [](auto& item) {
    terminate(item.filename);
    terminate(item.name);
  });
  forEach(model.sensors, [](auto& item) { terminate(item.label); });
  forEach(model.telemetry.screens, [](auto& item) { terminate(item.body.scriptName); });
}

void sanitizeSettings(GeneralSettings& settings)
{
  terminate(settings.currentModelFilename);
  terminate(settings.bluetoothName);
  terminate(settings.ttsLanguage);
  terminate(settings.switchName);
  terminate(settings.stickName);
  terminate(settings.potName);
  terminate(settings.sliderName);
  terminate(settings.themeName);
  terminate(settings.themeOptionValue);
}

}  // namespace

// ---------------------------------------------------------------------------
// TreeItem

TreeItem::TreeItem(const QVector<QVariant>& data) :
  itemData(data),
  parentItem(nullptr),
  categoryIndex(-1),
  modelIndex(-1),
  flags(0)
{
}

// The column count comes from the parent, so the number of values given to the root sets it for
// the whole tree. Without a parent the item has no columns.
TreeItem::TreeItem(TreeItem* parent, int categoryIndex, int modelIndex) :
  itemData(parent ? parent->columnCount() : 0),
  parentItem(parent),
  categoryIndex(categoryIndex),
  modelIndex(modelIndex),
  flags(0)
{
}

// Deleting an item deletes its whole subtree but does not take it out of its parent's list;
// removeChildren() does that first.
TreeItem::~TreeItem()
{
  qDeleteAll(childItems);
}

TreeItem* TreeItem::child(int number)
{
  if (number < 0 || number >= childItems.size())
    return nullptr;
  return childItems.at(number);
}

int TreeItem::childCount() const
{
  return childItems.count();
}

int TreeItem::childNumber() const
{
  // Searches the parent's list, so the cost grows with the number of siblings. The cast is needed
  // only because the list holds non-const pointers. The root counts as row 0.
  if (parentItem)
    return parentItem->childItems.indexOf(const_cast<TreeItem*>(this));
  return 0;
}

int TreeItem::columnCount() const
{
  return itemData.count();
}

QVariant TreeItem::data(int column) const
{
  if (column < 0 || column >= itemData.size())
    return QVariant();
  return itemData.at(column);
}

// The item belongs to this parent from here on. The row is not checked, so it must lie between 0
// and the child count.
TreeItem* TreeItem::insertChild(int row, int categoryIndex, int modelIndex)
{
  TreeItem* item = new TreeItem(this, categoryIndex, modelIndex);
  childItems.insert(row, item);
  return item;
}

TreeItem* TreeItem::appendChild(int categoryIndex, int modelIndex)
{
  return insertChild(childItems.size(), categoryIndex, modelIndex);
}

bool TreeItem::insertChildren(int row, int count)
{
  // With both indexes at -1 the new items are neither categories nor models.
  for (int i = 0; i < count; ++i)
    insertChild(row + i, -1, -1);
  return true;
}

bool TreeItem::removeChildren(int position, int count)
{
  if (position < 0 || position + count > childItems.size())
    return false;
  // The position stays the same because each removal moves the following items down by one.
  for (int row = 0; row < count; ++row)
    delete childItems.takeAt(position);
  return true;
}

bool TreeItem::setData(int column, const QVariant& value)
{
  if (column < 0 || column >= itemData.size())
    return false;
  itemData[column] = value;
  return true;
}

void TreeItem::setFlag(const quint16& flag, bool on)
{
  if (on)
    flags |= flag;
  else
    flags &= ~flag;
}

// The model index has to be tested too: in the flat list a model's row also has category index 0.
bool TreeItem::isCategory() const
{
  return modelIndex < 0 && categoryIndex > -1;
}

bool TreeItem::isModel() const
{
  return modelIndex > -1;
}

// ---------------------------------------------------------------------------
// TreeModel

TreeModel::TreeModel(RadioData* radioData, QObject* parent, ModelSizes* sizes) :
  QAbstractItemModel(parent),
  radioData(radioData),
  ownSizes(sizes ? nullptr : new ModelSizes()),
  sizes(sizes ? sizes : ownSizes.get()),
  availableEEpromSize(-1)
{
  // The firmware and board at construction fix the columns: the index column exists only without
  // categories, the size column only outside the two board groups tested below. The untranslated
  // texts are kept so that retranslate() can be called again after a language change.
  Board::Type board = getCurrentBoard();
  if (!getCurrentFirmware()->getCapability(CAP_MODEL_CATEGORIES))
    headerTexts << QT_TR_NOOP("Index");
  headerTexts << QT_TR_NOOP("Name");
  if (!(isSky9xFamilyBoard(board) || isHorusBoard(board)))
    headerTexts << QT_TR_NOOP("Size");
  // The root must exist before retranslate() and refresh(), which both write through it. Its
  // values are the column titles.
  rootItem = new TreeItem(QVector<QVariant>(headerTexts.size()));
  retranslate();
  // The identifier belongs to this one model object, so data from another window of the same
  // program counts as foreign.
  mimeHeaderData.instanceId = QUuid::createUuid();
  mimeHeaderData.dataVersion = 2;
  refresh();
  connect(this, &QAbstractItemModel::rowsRemoved, this, &TreeModel::onRowsRemoved);
}

TreeModel::~TreeModel()
{
  delete rootItem;
}

void TreeModel::retranslate()
{
  for (int column = 0; column < headerTexts.size(); ++column)
    rootItem->setData(column, tr(headerTexts.at(column)));
  emit headerDataChanged(Qt::Horizontal, 0, headerTexts.size() - 1);
}

int TreeModel::columnCount(const QModelIndex& /* parent */) const
{
  return rootItem->columnCount();
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
  if (!index.isValid())
    return QVariant();
  TreeItem* item = getItem(index);
  if (role == Qt::DisplayRole || role == Qt::EditRole) {
    // Measuring has to come before the read below, as it is what fills this column. The other
    // columns never trigger it.
    if (index.column() == sizeColumn)
      measureSizes();
    return item->data(index.column());
  }
  // The model currently selected in the radio settings is shown in bold.
  if (role == Qt::FontRole && item->isModel() &&
      item->getModelIndex() == int(radioData->generalSettings.currentModelIndex)) {
    QFont font;
    font.setBold(true);
    return font;
  }
  if (role == Qt::ForegroundRole && (item->getFlags() & TreeItem::MarkedForCut))
    return QPalette().brush(QPalette::Disabled, QPalette::Text);
  return QVariant();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
  Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
  // Categories can be renamed in place but not dragged; models are the reverse. An invalid index
  // stands for the empty area of the view, which still accepts drops.
  if (index.isValid()) {
    if (getItem(index)->isCategory())
      f |= Qt::ItemIsEditable;
    else
      f |= Qt::ItemIsDragEnabled;
  }
  f |= Qt::ItemIsDropEnabled;
  return f;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
    return rootItem->data(section);
  return QVariant();
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
  // Only column 0 has children, the usual rule for Qt tree models, so each child has one parent
  // index.
  if (parent.isValid() && parent.column() != 0)
    return QModelIndex();
  TreeItem* parentItem = getItem(parent);
  TreeItem* childItem = parentItem->child(row);
  if (childItem)
    return createIndex(row, column, childItem);
  return QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
  if (!index.isValid())
    return QModelIndex();
  TreeItem* childItem = getItem(index);
  TreeItem* parentItem = childItem->parent();
  // The root is never shown, so its children report an invalid parent.
  if (!parentItem || parentItem == rootItem)
    return QModelIndex();
  return createIndex(parentItem->childNumber(), 0, parentItem);
}

// Removes rows from the tree only; the models stay in the document. The owner learns of it through
// rowsRemoved, which onRowsRemoved() turns into refreshRequested. An empty or negative range
// counts as done.
bool TreeModel::removeRows(int row, int count, const QModelIndex& parent)
{
  TreeItem* parentItem = getItem(parent);
  if (row < 0 || count < 1)
    return true;
  if (row + count > parentItem->childCount())
    return false;
  beginRemoveRows(parent, row, row + count - 1);
  // This must come before the items are deleted: measureSizes() writes through modelItems and
  // would otherwise follow dangling pointers.
  for (int i = row; i < row + count; ++i)
    forgetItems(parentItem->child(i));
  bool success = parentItem->removeChildren(row, count);
  endRemoveRows();
  return success;
}

void TreeModel::forgetItems(TreeItem* item)
{
  if (!item)
    return;
  const int slot = item->getModelIndex();
  // The comparison leaves the entry alone if it is already null, as for an empty slot in the flat
  // list, or belongs to another item.
  if (slot >= 0 && slot < modelItems.size() && modelItems[slot] == item)
    modelItems[slot] = nullptr;
  for (int i = 0; i < item->childCount(); ++i)
    forgetItems(item->child(i));
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
  return getItem(parent)->childCount();
}

// Stores the new text in the tree item only. Code that wants it in the document has to react to
// dataChanged, or the next refresh() brings back the old text.
bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
  if (role != Qt::EditRole || !index.isValid())
    return false;
  TreeItem* item = getItem(index);
  bool result = item->setData(index.column(), value);
  if (result)
    emit dataChanged(index, index);
  return result;
}

QStringList TreeModel::mimeTypes() const
{
  return QStringList() << modelsMimeType() << generalMimeType();
}

Qt::DropActions TreeModel::supportedDropActions() const
{
  return Qt::CopyAction | Qt::MoveAction;
}

Qt::DropActions TreeModel::supportedDragActions() const
{
  return Qt::CopyAction | Qt::MoveAction;
}

// Puts all three payloads into one object, which the caller owns. The settings always come along,
// so the receiver has those the models were made with.
QMimeData* TreeModel::mimeData(const QModelIndexList& indexes) const
{
  QMimeData* data = new QMimeData();
  getModelsMimeData(indexes, data);
  getGeneralMimeData(data);
  getHeaderMimeData(data);
  return data;
}

bool TreeModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                const QModelIndex& parent) const
{
  // Settings alone can't be dropped. The position must be between rows (row of 0 or more) or on an
  // item (valid parent).
  Q_UNUSED(action)
  Q_UNUSED(column)
  if (!hasHeaderMimeData(data) || !hasModelsMimeData(data))
    return false;
  return row >= 0 || parent.isValid();
}

bool TreeModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                             const QModelIndex& parent)
{
  if (!canDropMimeData(data, action, row, column, parent))
    return false;
  if (action == Qt::IgnoreAction)
    return true;
  QModelIndex target;
  bool insert;
  // A drop between rows inserts before the target. Below the last row there is no item, so the
  // target is invalid while insert stays true.
  if (row >= 0) {
    target = index(row, column, parent);
    insert = true;
  }
  else if (parent.isValid()) {
    target = parent;
    insert = false;
  }
  else {
    return false;
  }
  // Only rows of this same tree can be moved; from any other source the models are copied.
  if (action == Qt::MoveAction && !hasOwnMimeData(data))
    action = Qt::CopyAction;
  // The receiver of the signal does the actual insertion or replacement in the document.
  emit modelsDropped(data, target, insert, action == Qt::MoveAction);
  return true;
}

// Adds to the given object, or to a new one when it is null, and returns it. The settings and
// header versions work the same way.
QMimeData* TreeModel::getModelsMimeData(const QModelIndexList& indexes, QMimeData* mimeData) const
{
  if (!mimeData)
    mimeData = new QMimeData();
  QByteArray mData;
  encodeModelsData(indexes, &mData);
  mimeData->setData(modelsMimeType(), mData);
  return mimeData;
}

QMimeData* TreeModel::getGeneralMimeData(QMimeData* mimeData) const
{
  if (!mimeData)
    mimeData = new QMimeData();
  QByteArray mData;
  encodeGeneralData(&mData);
  mimeData->setData(generalMimeType(), mData);
  return mimeData;
}

QMimeData* TreeModel::getHeaderMimeData(QMimeData* mimeData) const
{
  if (!mimeData)
    mimeData = new QMimeData();
  QByteArray mData;
  encodeHeaderData(&mData);
  mimeData->setData(headerMimeType(), mData);
  return mimeData;
}

QUuid TreeModel::getMimeDataSourceId(const QMimeData* mimeData) const
{
  // A missing or unreadable header gives a null identifier, which can't equal the generated one of
  // a tree.
  MimeHeaderData header;
  if (!decodeHeaderData(mimeData, &header))
    return QUuid();
  return header.instanceId;
}

bool TreeModel::hasOwnMimeData(const QMimeData* mimeData) const
{
  return getMimeDataSourceId(mimeData) == mimeHeaderData.instanceId;
}

// A record is the tag followed by the raw bytes of the struct, so it can be read back only with
// the same struct layout. Indexes outside the document are skipped, which also drops the -1 of
// items that are not models.
void TreeModel::encodeModelsData(const RadioData& radioData, const QVector<int>& modelIndexes, QByteArray* data)
{
  for (int modelIndex : modelIndexes) {
    if (modelIndex < 0 || modelIndex >= int(radioData.models.size()))
      continue;
    data->append(MODEL_TAG);
    data->append(reinterpret_cast<const char*>(&radioData.models[modelIndex]), sizeof(ModelData));
  }
}

void TreeModel::encodeModelsData(const QModelIndexList& indexes, QByteArray* data) const
{
  QVector<int> modelIndexes;
  for (const QModelIndex& index : indexes) {
    // A selected row appears once for each of its columns; taking only column 0 encodes each model
    // once.
    if (index.isValid() && index.column() == 0 && !isCategoryType(index))
      modelIndexes << getModelIndex(index);
  }
  encodeModelsData(*radioData, modelIndexes, data);
}

void TreeModel::encodeGeneralData(QByteArray* data) const
{
  data->append(GENERAL_TAG);
  data->append(reinterpret_cast<const char*>(&radioData->generalSettings), sizeof(GeneralSettings));
}

void TreeModel::encodeHeaderData(QByteArray* data) const
{
  QDataStream stream(data, QIODevice::WriteOnly | QIODevice::Append);
  // The board and variant of the data as they are now: a profile change converts them.
  Firmware* firmware = getCurrentFirmware();
  const qint32 board = firmware ? qint32(firmware->getBoard()) : qint32(Board::BOARD_TYPE_UNKNOWN);
  const quint32 variant = firmware ? quint32(firmware->getVariantNumber()) : 0;
  // decodeHeaderData() reads these fields in the same order and widths. Any new field belongs at
  // the end, with a higher version.
  stream << mimeHeaderData.dataVersion << mimeHeaderData.instanceId << board << variant;
}

bool TreeModel::decodeHeaderData(const QMimeData* mimeData, MimeHeaderData* header)
{
  if (!header || !mimeData || !mimeData->hasFormat(headerMimeType()))
    return false;
  QByteArray data = mimeData->data(headerMimeType());
  QDataStream stream(&data, QIODevice::ReadOnly);
  // Reads into a local value so that the caller's header is untouched on failure.
  MimeHeaderData read;
  stream >> read.dataVersion >> read.instanceId;
  if (stream.status() != QDataStream::Ok)
    return false;
  // Headers below version 2 end after the identifier. Their board and variant keep the defaults,
  // as they do when those two fields are cut short, and the header is still accepted.
  if (read.dataVersion >= 2) {
    qint32 board = -1;
    quint32 variant = 0;
    stream >> board >> variant;
    if (stream.status() == QDataStream::Ok) {
      read.board = board;
      read.variant = variant;
    }
  }
  *header = read;
  return true;
}

// Takes what it finds of the models and the settings, and returns true if at least one record was
// decoded. Models are appended, so the vector's earlier contents stay; the settings are
// overwritten only by a record of the exact size with the right tag.
bool TreeModel::decodeMimeData(const QMimeData* mimeData, QVector<ModelData>* models, GeneralSettings* gs,
                               bool* hasGenSet)
{
  bool ret = false;
  if (hasGenSet)
    *hasGenSet = false;
  if (!mimeData)
    return false;

  const int modelStride = 1 + int(sizeof(ModelData));
  if (models && mimeData->hasFormat(modelsMimeType())) {
    const QByteArray data = mimeData->data(modelsMimeType());
    // Only whole records: a payload of another size is not ours.
    if (data.size() % modelStride == 0) {
      for (int pos = 0; pos + modelStride <= data.size(); pos += modelStride) {
        // A wrong tag ends the reading, but the models decoded before it are kept.
        if (data.at(pos) != MODEL_TAG)
          break;
        ModelData model;
        // The tag byte leaves the record at an address that need not be aligned for the struct, so
        // it is copied rather than read in place.
        std::memcpy(static_cast<void*>(&model), data.constData() + pos + 1, sizeof(ModelData));
        sanitizeModel(model);
        models->append(model);
        ret = true;
      }
    }
  }

  if (gs && mimeData->hasFormat(generalMimeType())) {
    const QByteArray data = mimeData->data(generalMimeType());
    if (data.size() == 1 + int(sizeof(GeneralSettings)) && data.at(0) == GENERAL_TAG) {
      std::memcpy(static_cast<void*>(gs), data.constData() + 1, sizeof(GeneralSettings));
      sanitizeSettings(*gs);
      ret = true;
      if (hasGenSet)
        *hasGenSet = true;
    }
  }
  return ret;
}

// Counts by payload size alone, without looking at the tags or decoding. Three whole records give
// 3; a payload with a remainder gives 0, matching the size check in decodeMimeData().
int TreeModel::countModelsInMimeData(const QMimeData* mimeData)
{
  if (!mimeData || !mimeData->hasFormat(modelsMimeType()))
    return 0;
  const int size = mimeData->data(modelsMimeType()).size();
  const int stride = 1 + int(sizeof(ModelData));
  if (size % stride)
    return 0;
  return size / stride;
}

bool TreeModel::hasSupportedMimeData(const QMimeData* mimeData)
{
  if (!mimeData)
    return false;
  return mimeData->hasFormat(modelsMimeType()) || mimeData->hasFormat(generalMimeType());
}

bool TreeModel::hasModelsMimeData(const QMimeData* mimeData)
{
  return mimeData && mimeData->hasFormat(modelsMimeType());
}

bool TreeModel::hasGenralMimeData(const QMimeData* mimeData)
{
  return mimeData && mimeData->hasFormat(generalMimeType());
}

bool TreeModel::hasHeaderMimeData(const QMimeData* mimeData)
{
  return mimeData && mimeData->hasFormat(headerMimeType());
}

const char* TreeModel::modelsMimeType()
{
  return "application/x-plindrake-modeldata";
}

const char* TreeModel::generalMimeType()
{
  return "application/x-plindrake-generaldata";
}

const char* TreeModel::headerMimeType()
{
  return "application/x-plindrake-radiodata-header";
}

// An invalid index means the root, as Qt uses it for the top level. The lookups below therefore
// answer for the root: -1 for both indexes, and row 0.
TreeItem* TreeModel::getItem(const QModelIndex& index) const
{
  if (index.isValid()) {
    TreeItem* item = static_cast<TreeItem*>(index.internalPointer());
    if (item)
      return item;
  }
  return rootItem;
}

int TreeModel::getModelIndex(const QModelIndex& index) const
{
  return getItem(index)->getModelIndex();
}

int TreeModel::getCategoryIndex(const QModelIndex& index) const
{
  return getItem(index)->getCategoryIndex();
}

int TreeModel::rowNumber(const QModelIndex& index) const
{
  return getItem(index)->childNumber();
}

bool TreeModel::isCategoryType(const QModelIndex& index) const
{
  return index.isValid() && getItem(index)->isCategory();
}

bool TreeModel::isModelType(const QModelIndex& index) const
{
  return index.isValid() && getItem(index)->isModel();
}

// Searches depth first, a category's children before the category itself. Categories have model
// index -1, so callers should pass an index of 0 or more to find a model.
QModelIndex TreeModel::getIndexForModel(int modelIndex, QModelIndex parent)
{
  for (int i = 0; i < rowCount(parent); ++i) {
    QModelIndex idx = index(i, 0, parent);
    if (hasChildren(idx)) {
      QModelIndex found = getIndexForModel(modelIndex, idx);
      if (found.isValid())
        return found;
    }
    if (getItem(idx)->getModelIndex() == modelIndex)
      return idx;
  }
  return QModelIndex();
}

// Looks only at the top level. In the flat list the rows have category index 0, so asking for 0
// finds the first model.
QModelIndex TreeModel::getIndexForCategory(int categoryIndex)
{
  for (int i = 0; i < rowCount(); ++i) {
    if (getItem(index(i, 0))->getCategoryIndex() == categoryIndex)
      return index(i, 0);
  }
  return QModelIndex();
}

void TreeModel::markItemForCut(QModelIndex index, bool on)
{
  // The flag belongs to the whole row, so the other columns of a selection need no handling.
  if (index.isValid() && index.column() == 0)
    getItem(index)->setFlag(TreeItem::MarkedForCut, on);
}

void TreeModel::markItemsForCut(QModelIndexList indexes, bool on)
{
  for (const QModelIndex& index : indexes)
    markItemForCut(index, on);
}

// Works out the free space from given sizes without a tree or document. It returns -1 for a board
// without block geometry; other results are multiples of the data bytes in a block, so -1 can't be
// mistaken for one. Unlike measureSizes(), it counts each model once.
int TreeModel::freeEEpromBytes(int board, int settingsSize, const QVector<int>& modelSizes)
{
  const BlockGeometry* geometry = findGeometry(board);
  if (!geometry)
    return -1;
  int available = Boards::getEEpromSize(Board::Type(board)) - geometry->headerBytes;
  available -= blocksBytes(*geometry, settingsSize);
  for (int size : modelSizes)
    available -= blocksBytes(*geometry, size);
  // Turns the raw bytes left into usable ones: 100 bytes in blocks of 16 are 6 whole blocks, which
  // hold 90 data bytes.
  return available / geometry->blockBytes * geometry->dataBytes;
}

void TreeModel::refresh()
{
  const bool hasCategories = getCurrentFirmware()->getCapability(CAP_MODEL_CATEGORIES);
  TreeItem* defaultCategoryItem = nullptr;

  // One reset instead of row removals: rowsRemoved would ask for another refresh.
  beginResetModel();
  rootItem->removeChildren(0, rootItem->childCount());
  // Removing the children has deleted the items these pointers referred to. The fill also gives
  // the list one entry for each model slot.
  modelItems.fill(nullptr, radioData->models.size());

  if (hasCategories) {
    for (int i = 0; i < int(radioData->categories.size()); ++i) {
      // Categories are added in order, so a category's number is also its row under the root; the
      // models below rely on this.
      TreeItem* current = rootItem->appendChild(i, -1);
      current->setData(0, fixedText(radioData->categories[i].name, sizeof(radioData->categories[i].name)));
    }
  }

  for (int i = 0; i < int(radioData->models.size()); ++i) {
    ModelData& model = radioData->models[i];
    int currentColumn = 0;
    TreeItem* current = nullptr;
    // Slots may have moved since the last refresh, so each model is given its present position.
    model.modelIndex = i;

    // Without categories, empty slots get a row too, so the row number equals the model index. The
    // first column counts from 1 with two digits: index 0 shows as 01.
    if (!hasCategories) {
      current = rootItem->appendChild(0, i);
      current->setData(currentColumn++, QString("%1").arg(i + 1, 2, 10, QChar('0')));
    }
    else if (!model.isEmpty()) {
      TreeItem* categoryItem;
      if (model.category >= 0 && model.category < rootItem->childCount()) {
        categoryItem = rootItem->child(model.category);
      }
      else {
        // A model whose category doesn't exist is put into category 0 in the document as well, and
        // shown under one extra "Models" item created at the first such model.
        model.category = 0;
        if (!defaultCategoryItem) {
          defaultCategoryItem = rootItem->appendChild(0, -1);
          defaultCategoryItem->setData(0, tr("Models"));
        }
        categoryItem = defaultCategoryItem;
      }
      current = categoryItem->appendChild(model.category, i);
    }

    if (current && !model.isEmpty()) {
      QString modelName;
      // A model without a name is shown by its number: index 2 becomes "Model 03".
      if (model.name[0])
        modelName = fixedText(model.name, sizeof(model.name));
      else
        modelName = tr("Model %1").arg(uint(i + 1), 2, 10, QChar('0'));
      current->setData(currentColumn++, modelName);
      // Only rows of nonempty models are recorded, and measureSizes() fills in just those.
      modelItems[i] = current;
    }
  }

  // Set before the reset ends, because views may read the size column as soon as they are told of
  // it.
  sizesPending = true;
  endResetModel();
}

// The size column and the free bytes are measured when first asked for, from the
// document as it is then: a list that is never shown measures nothing.
void TreeModel::measureSizes() const
{
  if (!sizesPending)
    return;
  // Cleared at the start, so the work is done once for each refresh, including when the board
  // turns out to have no sizes to show.
  sizesPending = false;
  EEPROMInterface* eepromInterface = getCurrentEEpromInterface();
  const Board::Type board = eepromInterface->getBoard();
  const BlockGeometry* geometry = findGeometry(board);
  // Without a size column or block geometry, -1 stands for an unknown amount of free space.
  if (columnCount() <= sizeColumn || !geometry) {
    availableEEpromSize = -1;
    return;
  }

  int available = Boards::getEEpromSize(board) - geometry->headerBytes;
  available -= blocksBytes(*geometry, sizes->settingsSize(eepromInterface, radioData->generalSettings));
  // The second bound covers models added to the document after the last refresh, which have no
  // entry in modelItems yet.
  for (int i = 0; i < int(radioData->models.size()) && i < modelItems.size(); ++i) {
    const ModelData& model = radioData->models[i];
    if (!modelItems[i] || model.isEmpty())
      continue;
    int size = sizes->modelSize(eepromInterface, i, model);
    // Written straight into the item without dataChanged, as this can run inside data(). The
    // column shows the record's own size, padded on the left to 5 characters; the rounded size is
    // used only for the free space.
    modelItems[i]->setData(sizeColumn, QString("%1").arg(size, 5, 10, QChar(' ')));
    size = blocksBytes(*geometry, size);
    available -= size;
    // The current model's blocks are taken off twice. A model of 100 bytes at 15 data bytes a
    // block needs 7 blocks, or 112 bytes, so it lowers the space by 224 when current.
    if (i == int(radioData->generalSettings.currentModelIndex))
      available -= size;
  }
  availableEEpromSize = available / geometry->blockBytes * geometry->dataBytes;
}

int TreeModel::getAvailableEEpromSize() const
{
  // Measures first if a refresh is still pending, so the result doesn't depend on whether a view
  // has shown the size column.
  measureSizes();
  return availableEEpromSize;
}

void TreeModel::onRowsRemoved(const QModelIndex& /* parent */, int /* first */, int /* last */)
{
  // The refresh is only requested, so the owner can bring the document in line with the removed
  // rows before the tree is rebuilt from it.
  emit refreshRequested();
}
