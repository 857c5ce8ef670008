#pragma once

// Shared set-up of the model editor tests: documents with models, editors
// opened through the document window, and a look at one tab.

#include "apptestsupport.h"
#include "genericpanel.h"
#include "mdichild.h"
#include "modeledit.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "treemodel.h"

#include <QApplication>
#include <QMessageBox>
#include <QTabWidget>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

#include <cstring>

// Every message box answers its default button, so no test blocks.
inline void answerPromptsWithDefaults()
{
  ShellPrompts::setMessageHandler([](QWidget*, const ShellPrompts::Message& message) {
    return message.defaultButton != QMessageBox::NoButton ? message.defaultButton : QMessageBox::Ok;
  });
}

// A document window for the firmware with models in the given slots.
inline MdiChild* makeDocument(const QString& firmwareId, const QStringList& names)
{
  useFirmware(firmwareId);
  answerPromptsWithDefaults();
  installModelEditLaunchers();
  MdiChild* child = new MdiChild();
  child->newFile(false);
  for (int slot = 0; slot < names.size(); ++slot) {
    if (names[slot].isEmpty())
      continue;
    // A radio without a fixed model count (Horus) starts with no slot: models are appended.
    const int index = child->newModel(slot < child->getRadioData().models.size() ? slot : -1);
    if (index < 0)
      continue;
    std::strncpy(child->getRadioData().models[index].name, names[slot].toLatin1().constData(),
                 sizeof(ModelData::name) - 1);
  }
  child->refresh();
  child->setWindowModified(false);
  return child;
}

// The open editor of a model of the document, null when none.
inline ModelEdit* editorOf(MdiChild* child, int slot)
{
  for (ModelEdit* editor : child->findChildren<ModelEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (editor->getModelId() == slot && editor->isVisible())
      return editor;
  }
  return nullptr;
}

inline ModelEdit* openEditor(MdiChild* child, int slot)
{
  child->openModelEditWindow(slot);
  return editorOf(child, slot);
}

inline QTabWidget* tabsOf(ModelEdit* editor)
{
  return editor->findChild<QTabWidget*>("tabWidget");
}

inline QStringList tabTitles(ModelEdit* editor)
{
  QStringList titles;
  QTabWidget* tabs = tabsOf(editor);
  for (int i = 0; i < tabs->count(); ++i)
    titles << tabs->tabText(i);
  return titles;
}

// Shows the tab of that title and returns its panel.
template <class Panel>
Panel* showTab(ModelEdit* editor, const QString& title)
{
  QTabWidget* tabs = tabsOf(editor);
  for (int i = 0; i < tabs->count(); ++i) {
    if (tabs->tabText(i) == title) {
      tabs->setCurrentIndex(i);
      return qobject_cast<Panel*>(editor->getPanels().value(i));
    }
  }
  return nullptr;
}

// Runs `action` on the next modal dialog as soon as it shows (then it is up
// to the action to close it).
inline void onNextModal(std::function<void(QDialog*)> action)
{
  QTimer* timer = new QTimer();
  timer->setInterval(1);
  QObject::connect(timer, &QTimer::timeout, [timer, action]() {
    if (QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      timer->stop();
      timer->deleteLater();
      action(dialog);
    }
  });
  timer->start();
}

// The record of a model as bytes, to tell whether anything changed.
inline QByteArray modelBytes(const ModelData& model)
{
  return QByteArray(reinterpret_cast<const char*>(&model), sizeof(ModelData));
}

// Saves the document into the folder and reads the bytes back.
inline QByteArray savedBytes(MdiChild* child, const QString& path)
{
  if (!child->saveFile(path, false))
    return QByteArray();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QByteArray();
  return file.readAll();
}

// Closes the test's documents without asking about their changes.
inline void closeDocuments(QList<QPointer<MdiChild>>& documents)
{
  for (QPointer<MdiChild>& child : documents) {
    if (child) {
      child->setWindowModified(false);
      delete child.data();
    }
  }
  documents.clear();
}
