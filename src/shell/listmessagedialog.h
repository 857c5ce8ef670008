#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QStringList>

class QDialogButtonBox;
class QListWidget;

// A message with a list of any length: the list scrolls inside a dialog that fits
// the screen it opens on, so that its buttons are always on the screen.
class ListMessageDialog : public QDialog
{
    Q_OBJECT

  public:
    ListMessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      const QStringList& items, const QString& closingText, QMessageBox::StandardButtons buttons,
                      QMessageBox::StandardButton defaultButton);

    // The button pressed; NoButton while none is.
    QMessageBox::StandardButton answer() const { return pressed; }

  private:
    void fitScreen();

    QListWidget* list;
    QDialogButtonBox* buttonBox;
    QMessageBox::StandardButton pressed = QMessageBox::NoButton;
};
