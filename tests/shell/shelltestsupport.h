#pragma once

// Shared set-up of the shell tests: registries, the current firmware, and
// scripted answers for every message box and file dialog.

#include "apptestsupport.h"
#include "shellprompts.h"

#include <QList>
#include <QMessageBox>
#include <QStringList>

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
