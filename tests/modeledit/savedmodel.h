#pragma once

// The model as the saved file holds it: the document is saved into a temporary folder,
// as a file of the given suffix, and read back by a document of its own.

#include "mdichild.h"
#include "modeldata.h"
#include "radiodata.h"

#include <QTemporaryDir>

#include <memory>

inline bool savedModel(MdiChild * child, ModelData & model, int slot = 0, const QString & suffix = "kvr")
{
  QTemporaryDir dir;
  const QString path = dir.filePath("saved." + suffix);
  if (!dir.isValid() || !child->saveFile(path, false))
    return false;
  std::unique_ptr<MdiChild> copy(new MdiChild());
  const bool loaded = copy->loadFile(path, false);
  if (loaded)
    model = copy->getRadioData().models[slot];
  copy->setWindowModified(false);
  return loaded;
}
