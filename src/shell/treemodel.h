#pragma once

#include <QAbstractItemModel>
#include <QModelIndex>
#include <QUuid>
#include <QVariant>
#include <QVector>

#include <memory>

class QMimeData;
class RadioData;
class ModelData;
class GeneralSettings;
class ModelSizes;

// One node of the models list: the root, a category or a model slot.
class TreeItem
{
  public:
    enum Flags {
      MarkedForCut = 0x01,
    };

    explicit TreeItem(const QVector<QVariant>& data);
    TreeItem(TreeItem* parent, int categoryIndex, int modelIndex);
    ~TreeItem();

    TreeItem* child(int number);
    int childCount() const;
    int columnCount() const;
    QVariant data(int column) const;
    TreeItem* insertChild(int row, int categoryIndex, int modelIndex);
    TreeItem* appendChild(int categoryIndex, int modelIndex);
    TreeItem* parent() { return parentItem; }
    void setParent(TreeItem* parent) { parentItem = parent; }
    bool insertChildren(int row, int count);
    bool removeChildren(int position, int count);
    int childNumber() const;
    bool setData(int column, const QVariant& value);

    int getModelIndex() const { return modelIndex; }
    void setModelIndex(int value) { modelIndex = value; }
    int getCategoryIndex() const { return categoryIndex; }
    void setCategoryIndex(int value) { categoryIndex = value; }
    quint16 getFlags() const { return flags; }
    void setFlag(const quint16& flag, bool on = true);

    bool isCategory() const;
    bool isModel() const;

  private:
    QList<TreeItem*> childItems;
    QVector<QVariant> itemData;
    TreeItem* parentItem;
    int categoryIndex;
    int modelIndex;
    quint16 flags;
};

// The models list of one document: model slots, or categories with their
// models, over the document's RadioData; also the clipboard and drag format.
class TreeModel : public QAbstractItemModel
{
    Q_OBJECT

  public:
    // From data version 2 on, the header names the board and the firmware variant
    // the models were made for; an older header stands for this program's own board.
    struct MimeHeaderData {
      QUuid instanceId;
      quint16 dataVersion = 0;
      int board = -1;
      quint32 variant = 0;
      bool namesBoard() const { return dataVersion >= 2 && board >= 0; }
    };

    // The sizes are taken from the document's kept sizes; without them, from the list's own.
    TreeModel(RadioData* radioData, QObject* parent = nullptr, ModelSizes* sizes = nullptr);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    TreeItem* getItem(const QModelIndex& index) const;
    int getModelIndex(const QModelIndex& index) const;
    int getCategoryIndex(const QModelIndex& index) const;
    int rowNumber(const QModelIndex& index = QModelIndex()) const;
    bool isCategoryType(const QModelIndex& index) const;
    bool isModelType(const QModelIndex& index) const;
    QModelIndex getIndexForModel(int modelIndex, QModelIndex parent = QModelIndex());
    QModelIndex getIndexForCategory(int categoryIndex);
    int getAvailableEEpromSize() const;

    QMimeData* getModelsMimeData(const QModelIndexList& indexes, QMimeData* mimeData = nullptr) const;
    QMimeData* getGeneralMimeData(QMimeData* mimeData = nullptr) const;
    QMimeData* getHeaderMimeData(QMimeData* mimeData = nullptr) const;
    QUuid getMimeDataSourceId(const QMimeData* mimeData) const;
    bool hasOwnMimeData(const QMimeData* mimeData) const;

    static void encodeModelsData(const RadioData& radioData, const QVector<int>& modelIndexes, QByteArray* data);
    void encodeModelsData(const QModelIndexList& indexes, QByteArray* data) const;
    void encodeGeneralData(QByteArray* data) const;
    void encodeHeaderData(QByteArray* data) const;

    static bool decodeHeaderData(const QMimeData* mimeData, MimeHeaderData* header);
    static bool decodeMimeData(const QMimeData* mimeData, QVector<ModelData>* models = nullptr,
                               GeneralSettings* gs = nullptr, bool* hasGenSet = nullptr);
    static int countModelsInMimeData(const QMimeData* mimeData);
    static bool hasSupportedMimeData(const QMimeData* mimeData);
    static bool hasModelsMimeData(const QMimeData* mimeData);
    static bool hasGenralMimeData(const QMimeData* mimeData);
    static bool hasHeaderMimeData(const QMimeData* mimeData);

    static const char* modelsMimeType();
    static const char* generalMimeType();
    static const char* headerMimeType();

    // Free bytes left in an image of this board with these settings and
    // models; -1 for boards without a block-based EEPROM file system.
    static int freeEEpromBytes(int board, int settingsSize, const QVector<int>& modelSizes);

  public slots:
    void refresh();
    // The column titles in the current language.
    void retranslate();
    void markItemForCut(QModelIndex index, bool on = true);
    void markItemsForCut(QModelIndexList indexes, bool on = true);

  signals:
    void modelsDropped(const QMimeData* mimeData, QModelIndex toRowIdx, bool insert, bool move);
    void modelsRemoved(QVector<int> modelIndices);
    void refreshRequested();

  private slots:
    void onRowsRemoved(const QModelIndex& parent, int first, int last);

  private:
    TreeItem* rootItem;
    QVector<const char*> headerTexts;
    RadioData* radioData;
    std::unique_ptr<ModelSizes> ownSizes;
    ModelSizes* sizes;
    // Index, Name, Size: the size column of boards with a block-based EEPROM.
    static constexpr int sizeColumn = 2;
    void measureSizes() const;
    // Drops an item about to be deleted, and its children, from modelItems.
    void forgetItems(TreeItem* item);

    mutable int availableEEpromSize;
    mutable bool sizesPending = false;
    QVector<TreeItem*> modelItems;  // the item of each model slot shown, or null
    MimeHeaderData mimeHeaderData;
};
