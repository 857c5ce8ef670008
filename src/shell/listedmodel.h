#pragma once

#include <QObject>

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

    // The model's record, null once it has left the document.
    ModelData* model() const;

  signals:
    // The model now lives in this row, or its record at another place of the document.
    void moved(int row);
    // The model left the document: deleted, replaced by a paste, or gone with a load.
    void lost();

  private:
    void locate();
    void follow();
    int find() const;

    RadioData& radioData;
    const ModelData* bound;
    int identity;
    int current;
    int locatedRow = -1;
    bool located = false;
};
