#include "listedmodel.h"

#include "radiodata.h"

#include <QAbstractItemModel>

ListedModel::ListedModel(QAbstractItemModel* list, RadioData& radioData, int row, QObject* parent) :
  QObject(parent),
  radioData(radioData),
  bound(row >= 0 && row < radioData.models.size() ? &radioData.models.at(row) : nullptr),
  identity(bound ? bound->modelIndex : -1),
  current(bound ? row : -1),
  listedBytes(bound ? recordBytes(*bound) : QByteArray())
{
  if (list) {
    // Before the list renumbers its models the model is found; after it, followed.
    connect(list, &QAbstractItemModel::modelAboutToBeReset, this, &ListedModel::locate);
    connect(list, &QAbstractItemModel::modelReset, this, &ListedModel::follow);
  }
}

ModelData* ListedModel::model() const
{
  if (current < 0 || current >= radioData.models.size() || &radioData.models.at(current) != bound)
    return nullptr;
  return &radioData.models[current];
}

QByteArray ListedModel::recordBytes(const ModelData& model)
{
  QByteArray bytes(reinterpret_cast<const char*>(&model), int(sizeof(ModelData)));
  const auto blank = [&bytes, &model](const void* field, int size) {
    const int at = int(static_cast<const char*>(field) - reinterpret_cast<const char*>(&model));
    bytes.replace(at, size, QByteArray(size, '\0'));
  };
  blank(model.filename, int(sizeof(model.filename)));
  blank(&model.modelIndex, int(sizeof(model.modelIndex)));
  blank(&model.category, int(sizeof(model.category)));
  return bytes;
}

void ListedModel::setRecordTest(std::function<bool(const ModelData&)> test)
{
  recordTest = std::move(test);
}

bool ListedModel::isCopy(const ModelData& model) const
{
  if (model.modelIndex >= 0 || model.isEmpty())
    return false;
  return recordTest ? recordTest(model) : recordBytes(model) == listedBytes;
}

int ListedModel::find() const
{
  if (current < 0)
    return -1;
  if (identity < 0)
    return model() ? current : -1;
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
  if (found >= 0)
    return found;
  // A move within the document places a copy, not yet listed, and deletes the original.
  for (int row = 0; row < radioData.models.size(); ++row) {
    if (isCopy(radioData.models.at(row)))
      return row;
  }
  return -1;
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
  if (row < 0 || row >= radioData.models.size() || (recordTest && !recordTest(radioData.models.at(row)))) {
    current = -1;
    bound = nullptr;
    emit lost();
    return;
  }
  // The refresh gave every model its row as its new place.
  const ModelData& model = radioData.models.at(row);
  identity = model.modelIndex;
  listedBytes = recordBytes(model);
  if (row == current && &model == bound)
    return;
  current = row;
  bound = &model;
  emit moved(row);
}
