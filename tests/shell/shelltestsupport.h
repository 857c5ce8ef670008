#pragma once

// Shared set-up of the shell tests: registries, the current firmware, and
// scripted answers for every message box and file dialog.

#include "apptestsupport.h"
#include "mdichild.h"
#include "shellprompts.h"

#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <cstring>

struct PromptScript
{
  QList<ShellPrompts::Message> messages;
  QList<QMessageBox::StandardButton> answers;  // taken in order; default button when empty
  QStringList files;                            // answers of file dialogs; empty text when none left
  QList<ShellPrompts::FileRequest> fileRequests;
  QList<bool> ticks;                            // states for the check boxes of boxes that have one

  void install()
  {
    ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
      messages.append(message);
      if (message.checkBoxChecked && !ticks.isEmpty())
        *message.checkBoxChecked = ticks.takeFirst();
      if (!answers.isEmpty())
        return answers.takeFirst();
      if (message.defaultButton != QMessageBox::NoButton)
        return message.defaultButton;
      return QMessageBox::Ok;
    });
    ShellPrompts::setFileHandler([this](QWidget*, const ShellPrompts::FileRequest& request) {
      fileRequests.append(request);
      return files.isEmpty() ? QString() : files.takeFirst();
    });
  }

  void uninstall()
  {
    ShellPrompts::setMessageHandler(nullptr);
    ShellPrompts::setFileHandler(nullptr);
  }

  void clear()
  {
    messages.clear();
    answers.clear();
    files.clear();
    fileRequests.clear();
    ticks.clear();
  }

  QStringList texts() const
  {
    QStringList result;
    for (const ShellPrompts::Message& message : messages)
      result << message.text;
    return result;
  }

  bool saw(const QString& part) const
  {
    for (const ShellPrompts::Message& message : messages) {
      if (message.text.contains(part))
        return true;
    }
    return false;
  }
};

// The document windows a test opens, closed unmodified at its end.
struct TestDocuments
{
  QList<QPointer<MdiChild>> documents;

  MdiChild* make()
  {
    MdiChild* child = new MdiChild();
    documents << child;
    return child;
  }

  void closeAll()
  {
    for (QPointer<MdiChild>& child : documents) {
      if (child) {
        child->setWindowModified(false);
        delete child.data();
      }
    }
    documents.clear();
  }
};

// A new model named `name` in slot `slot` of the document.
inline void addNamedModel(MdiChild* child, int slot, const char* name)
{
  QCOMPARE(child->newModel(slot), slot);
  std::strcpy(child->getRadioData().models[slot].name, name);
  child->refresh();
}

// Models ALPHA and BRAVO in slots 1 and 2; BRAVO mixes the ninth switch, which an
// X9E has and an X9D lacks.
inline MixData& addModelsMixingNinthSwitch(MdiChild* child)
{
  addNamedModel(child, 0, "ALPHA");
  addNamedModel(child, 1, "BRAVO");
  MixData& mix = child->getRadioData().models[1].mixLines[0];
  mix.destCh = 1;
  mix.srcRaw = RawSource(SRC_SWITCH, 10);
  mix.weight = 100;
  return mix;
}
