/*
 * Routes message boxes and file dialogs either to an installed handler or to the Qt dialogs. Each
 * request first looks at the handler kept in a function-local static; when one is set, the request
 * is packed into a Message or FileRequest and the handler's answer is returned without a dialog
 * being shown. The simple message helpers go through message(), while boxes built by a caller go
 * through exec(), which also translates their custom buttons into standard ones.
 */
#include "shellprompts.h"

#include "eeprominterface.h"
#include "listmessagedialog.h"
#include "screenfit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QFileDialog>

// The static inside the function is constructed on first use, so a handler can be set or looked up
// at any point of start-up. It begins empty, which means interactive boxes.
ShellPrompts::MessageHandler& ShellPrompts::messageHandler()
{
  static MessageHandler handler;
  return handler;
}

ShellPrompts::FileHandler& ShellPrompts::fileHandler()
{
  static FileHandler handler;
  return handler;
}

void ShellPrompts::setMessageHandler(const MessageHandler& handler)
{
  messageHandler() = handler;
}

void ShellPrompts::setFileHandler(const FileHandler& handler)
{
  fileHandler() = handler;
}

QString ShellPrompts::appTitle()
{
  return QCoreApplication::translate("Plindrake", "Kelvra Plindrake");
}

QString ShellPrompts::errorTitle()
{
  return QCoreApplication::translate("Plindrake", "Error");
}

QMessageBox::StandardButton ShellPrompts::message(QWidget* parent, Kind kind, const QString& title,
                                                  const QString& text, QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
  // The handler is asked before any QMessageBox is built, so this path creates no widget. These
  // messages have no check box, hence the empty text and null pointer.
  if (messageHandler())
    return messageHandler()(parent, Message{kind, title, text, buttons, defaultButton, QString(), nullptr});
  QMessageBox box(QMessageBox::NoIcon, title, text, buttons, parent);
  box.setIcon(kind == KIND_QUESTION      ? QMessageBox::Question
              : kind == KIND_INFORMATION ? QMessageBox::Information
              : kind == KIND_WARNING     ? QMessageBox::Warning
                                         : QMessageBox::Critical);
  // With NoButton, QMessageBox is left to pick its own default.
  if (defaultButton != QMessageBox::NoButton)
    box.setDefaultButton(defaultButton);
  ScreenFit::fitMessageBox(&box);
  // As QMessageBox's own static boxes answer: a box closed without a button says Cancel.
  if (box.exec() == -1)
    return QMessageBox::Cancel;
  return box.standardButton(box.clickedButton());
}

QMessageBox::StandardButton ShellPrompts::question(QWidget* parent, const QString& title, const QString& text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
  return message(parent, KIND_QUESTION, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton ShellPrompts::listMessage(QWidget* parent, Kind kind, const QString& title,
                                                      const QString& text, const QStringList& items,
                                                      const QString& closingText, QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
  if (messageHandler()) {
    // Items "a" and "b" with the closing text "Go on?" give the text, then a and b on a line each,
    // an empty line, and "Go on?".
    QString whole = text + "\n" + items.join("\n");
    if (!closingText.isEmpty())
      whole += "\n\n" + closingText;
    return messageHandler()(parent, Message{kind, title, whole, buttons, defaultButton, QString(), nullptr});
  }
  QMessageBox::Icon icon = QMessageBox::Question;
  if (kind == KIND_INFORMATION)
    icon = QMessageBox::Information;
  else if (kind == KIND_WARNING)
    icon = QMessageBox::Warning;
  else if (kind == KIND_CRITICAL)
    icon = QMessageBox::Critical;
  ListMessageDialog dialog(parent, icon, title, text, items, closingText, buttons, defaultButton);
  dialog.exec();
  return dialog.answer();
}

// The answer is dropped: with the default Ok button there is nothing to choose. The same holds for
// warning() and critical().
void ShellPrompts::information(QWidget* parent, const QString& title, const QString& text)
{
  message(parent, KIND_INFORMATION, title, text);
}

void ShellPrompts::warning(QWidget* parent, const QString& title, const QString& text)
{
  message(parent, KIND_WARNING, title, text);
}

void ShellPrompts::critical(QWidget* parent, const QString& title, const QString& text)
{
  message(parent, KIND_CRITICAL, title, text);
}

// Gives a custom button a standard value by its role, so that exec() can report both sorts as one
// type. Two custom buttons whose roles share a case, such as Yes and Accept, can't be told apart
// in the answer. An action button is reported as Help.
static QMessageBox::StandardButton roleButton(QMessageBox::ButtonRole role)
{
  switch (role) {
    case QMessageBox::YesRole:
    case QMessageBox::AcceptRole:
      return QMessageBox::Yes;
    case QMessageBox::NoRole:
    case QMessageBox::RejectRole:
      return QMessageBox::No;
    case QMessageBox::ActionRole:
      return QMessageBox::Help;
    default:
      return QMessageBox::NoButton;
  }
}

// Callers compare the result with standard buttons on both paths, whether a handler or the user
// answered. The kind matters only to the handler; the interactive path shows the icon the box
// already has.
int ShellPrompts::exec(QMessageBox& box, Kind kind)
{
  if (messageHandler()) {
    QMessageBox::StandardButtons buttons = box.standardButtons();
    // Standard buttons are already in the set; a custom one is added by its role. A box with
    // Cancel and a custom action button is offered to the handler as Cancel and Help.
    for (QAbstractButton* button : box.buttons()) {
      if (box.standardButton(button) == QMessageBox::NoButton)
        buttons |= roleButton(box.buttonRole(button));
    }
    QString text = box.text();
    if (!box.informativeText().isEmpty())
      text += "\n" + box.informativeText();
    QMessageBox::StandardButton def = QMessageBox::NoButton;
    // A default button that is custom has no standard value, so the handler sees NoButton as the
    // default.
    if (box.defaultButton())
      def = box.standardButton(box.defaultButton());
    Message message{kind, box.windowTitle(), text, buttons, def, QString(), nullptr};
    // The handler changes this local copy through checkBoxChecked, so the pointer is valid only
    // during the call. The state is written back to the box afterwards, because callers read it
    // from there.
    bool checked = box.checkBox() && box.checkBox()->isChecked();
    if (box.checkBox()) {
      message.checkBoxText = box.checkBox()->text();
      message.checkBoxChecked = &checked;
    }
    const int answer = messageHandler()(box.parentWidget(), message);
    if (box.checkBox())
      box.checkBox()->setChecked(checked);
    return answer;
  }
  ScreenFit::fitMessageBox(&box);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // A box left without a clicked button gives NoButton here, whereas message() gives Cancel.
  if (!clicked)
    return QMessageBox::NoButton;
  QMessageBox::StandardButton standard = box.standardButton(clicked);
  if (standard != QMessageBox::NoButton)
    return standard;
  return roleButton(box.buttonRole(clicked));
}

QString ShellPrompts::getOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                                      const QString& filter)
{
  if (fileHandler())
    return fileHandler()(parent, FileRequest{DIALOG_OPEN_FILE, caption, start, filter});
  return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

QString ShellPrompts::getSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                                      const QString& filter, QFileDialog::Options options)
{
  if (fileHandler())
    return fileHandler()(parent, FileRequest{DIALOG_SAVE_FILE, caption, start, filter, options});
  return QFileDialog::getSaveFileName(parent, caption, start, filter, nullptr, options);
}

QString ShellPrompts::getExistingDirectory(QWidget* parent, const QString& caption, const QString& start,
                                           QFileDialog::Options options)
{
  // A folder request has no filter, so the handler gets an empty one.
  if (fileHandler())
    return fileHandler()(parent, FileRequest{DIALOG_EXISTING_FOLDER, caption, start, QString(), options});
  return QFileDialog::getExistingDirectory(parent, caption, start, options);
}

// Each codec message becomes a box with an Ok button and goes through exec(), so an installed
// message handler receives these messages as well.
void ShellPrompts::installEepromMessageHook()
{
  setEepromMessageHook([](const EepromMessage& message) {
    QMessageBox box(message.parent);
    box.setWindowTitle(message.title);
    box.setText(message.text);
    box.setInformativeText(message.informativeText);
    box.setStandardButtons(QMessageBox::Ok);
    // The kind informs a handler and the icon is what the user sees, so the two are set in step.
    // An icon that is neither Critical nor Information counts as a warning.
    Kind kind = KIND_WARNING;
    QMessageBox::Icon icon = QMessageBox::Warning;
    if (message.icon == EepromMessage::Critical) {
      kind = KIND_CRITICAL;
      icon = QMessageBox::Critical;
    }
    else if (message.icon == EepromMessage::Information) {
      kind = KIND_INFORMATION;
      icon = QMessageBox::Information;
    }
    box.setIcon(icon);
    exec(box, kind);
  });
}
