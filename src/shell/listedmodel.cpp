#include "listedmodel.h"

#include "radiodata.h"

#include <QAbstractItemModel>

ListedModel::ListedModel(QAbstractItemModel* list, RadioData& radioData, int row, QObject* parent) :
  QObject(parent),
  radioData(radioData),
  bound(row >= 0 && row < radioData.models.size() ? &radioData.models.at(row) : nullptr),
  identity(bound ? bound->modelIndex : -1),
  current(bound ? row : -1)
{
  if (list) {
    // Before the list renumbers its models the model is found; after it, followed.
    connect(list, &QAbstractItemModel::modelAboutToBeReset, this, &ListedModel::locate);
    connect(list, &QAbstractItemModel::modelReset, this, &ListedModel::follow);
  }
}

ModelData* ListedModel::model() const
{
  return current >= 0 && current < radioData.models.size() ? &radioData.models[current] : nullptr;
}

int ListedModel::find() const
{
  if (current < 0 || identity < 0)
    return -1;
  // Between two refreshes of the list each model keeps the place it was listed at; a copy
  // of it may carry the same one, so its own record decides first.
  int found = -1;
  for (int row = 0; row < radioData.models.size(); ++row) {
    const ModelData& model = radioData.models.at(row);
    if (model.modelIndex != identity || model.isEmpty())
      continue;
    if (&model == bound)
      return row;
    if (found < 0)
      found = row;
  }
  return found;
}

void ListedModel::locate()
{
  locatedRow = find();
  located = true;
}

void ListedModel::follow()
{
  const int row = located ? locatedRow : find();
  located = false;
  if (current < 0)
    return;
  if (row < 0 || row >= radioData.models.size()) {
    current = -1;
    bound = nullptr;
    emit lost();
    return;
  }
  // The refresh gave every model its row as its new place.
  identity = radioData.models.at(row).modelIndex;
  if (row == current && &radioData.models.at(row) == bound)
    return;
  current = row;
  bound = &radioData.models.at(row);
  emit moved(row);
}
