#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// Every modal question, message box and file dialog of the main window and the
// document windows goes through here, so that a caller without a user (tests,
// batch runs) can answer them.
class ShellPrompts
{
  public:
    enum Kind {
      KIND_QUESTION,
      KIND_INFORMATION,
      KIND_WARNING,
      KIND_CRITICAL,
    };

    struct Message {
      Kind kind;
      QString title;
      QString text;
      QMessageBox::StandardButtons buttons;
      QMessageBox::StandardButton defaultButton;
      // The box's check box, when it has one: its text and a state the handler may change.
      QString checkBoxText;
      bool* checkBoxChecked = nullptr;
    };

    enum FileDialog {
      DIALOG_OPEN_FILE,
      DIALOG_SAVE_FILE,
      DIALOG_EXISTING_FOLDER,
    };

    struct FileRequest {
      FileDialog type;
      QString caption;
      QString start;
      QString filter;
      QFileDialog::Options options = {};
    };

    using MessageHandler = std::function<QMessageBox::StandardButton(QWidget* parent, const Message&)>;
    using FileHandler = std::function<QString(QWidget* parent, const FileRequest&)>;

    // Replace the interactive boxes and dialogs; an empty handler restores them.
    static void setMessageHandler(const MessageHandler& handler);
    static void setFileHandler(const FileHandler& handler);

    static QMessageBox::StandardButton message(QWidget* parent, Kind kind, const QString& title,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton);
    // A message ending in a list of any length: the list scrolls inside a box that fits the
    // screen. A handler gets the text, the items and the closing text on separate lines.
    static QMessageBox::StandardButton listMessage(QWidget* parent, Kind kind, const QString& title,
                                                   const QString& text, const QStringList& items,
                                                   const QString& closingText, QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton);
    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void critical(QWidget* parent, const QString& title, const QString& text);

    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& start,
                                   const QString& filter);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& start,
                                   const QString& filter, QFileDialog::Options options = {});
    static QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& start,
                                        QFileDialog::Options options = QFileDialog::ShowDirsOnly);

    // A box built by the caller (extra buttons, check boxes): runs it, unless a
    // handler is installed, which then answers for it from the box's texts.
    static int exec(QMessageBox& box, Kind kind);

    // Shows the radio-image codec's messages (load warnings, save errors) as
    // message boxes of the shell.
    static void installEepromMessageHook();

    // Application-wide titles.
    static QString appTitle();
    static QString errorTitle();

  private:
    static MessageHandler& messageHandler();
    static FileHandler& fileHandler();
};
