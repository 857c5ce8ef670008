/*
 * Hooks into the codec's messages for the length of one load, splits them into lines and adds the
 * storage's warnings in finish(). The hook captures this, so it must not outlive the object:
 * finish() or the destructor puts the previous hook back, and the collecting flag makes that
 * happen once.
 */
#include "loadwarnings.h"

#include "storage.h"

#include <QFileInfo>

LoadWarnings::LoadWarnings()
{
  previous = setEepromMessageHook([this](const EepromMessage& message) {
    // The details, when given, say more than the box's heading ("Warnings!").
    QString detail = message.informativeText.isEmpty() ? message.text : message.informativeText;
    // The text "- a\n- b" splits into "- a" and "b" and ends as the entries "a" and "b".
    for (QString line : detail.split("\n- ")) {
      if (line.startsWith("- "))
        line.remove(0, 2);
      if (!line.trimmed().isEmpty())
        lines.append(line.trimmed());
    }
  });
}

LoadWarnings::~LoadWarnings()
{
  restore();
}

void LoadWarnings::restore()
{
  if (!collecting)
    return;
  collecting = false;
  setEepromMessageHook(previous);
}

void LoadWarnings::finish(const Storage& storage)
{
  restore();
  for (const QString& line : storage.warning().split('\n', Qt::SkipEmptyParts))
    lines.append(line);
  if (!storage.skippedModels().isEmpty())
    lines.append(tr("Models left out, which a save over this file would remove: %1")
                   .arg(storage.skippedModels().join(", ")));
}

QString LoadWarnings::text(const QString& fileName) const
{
  return tr("Loading %1 gave these warnings:").arg(QFileInfo(fileName).fileName()) + "\n- " + lines.join("\n- ");
}
