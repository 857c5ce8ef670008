#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>

class ModelData;
class QAbstractItemModel;
class RadioData;

// One model of a document, followed across the refreshes of the document's models list by
// the place the list last gave it (ModelData::modelIndex), wherever rows have moved it since.
class ListedModel : public QObject
{
    Q_OBJECT

  public:
    // Follows the model in `row`; `list` is the document's models list over `radioData`.
    ListedModel(QAbstractItemModel* list, RadioData& radioData, int row, QObject* parent);

    // The model's record, null once it has left the document or while the document has
    // moved records that the list has not shown yet.
    ModelData* model() const;

    // A record as the windows of a model see it: without what only the document gives it
    // (the file name of a save, the list place, the category).
    static QByteArray recordBytes(const ModelData& model);

    // The model's record stays the model only while `test` accepts it; a record that a move
    // placed and the list has not shown yet is the model when `test` accepts it. Without a
    // test such a record is the model when it holds what the model held at the last refresh.
    void setRecordTest(std::function<bool(const ModelData&)> test);

  signals:
    // The model now lives in this row, or in another record at the same row.
    void moved(int row);
    // The model left the document: deleted, replaced by a paste, or gone with a load.
    void lost();

  private:
    void locate();
    void follow();
    int find() const;
    bool isCopy(const ModelData& model) const;

    RadioData& radioData;
    const ModelData* bound;
    int identity;
    int current;
    int locatedRow = -1;
    bool located = false;
    QByteArray listedBytes;
    std::function<bool(const ModelData&)> recordTest;
};
