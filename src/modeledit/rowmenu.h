#pragma once

#include <QPoint>
#include <QString>

#include <functional>

class QLabel;
class QObject;
class QWidget;

// The row pattern of the table tabs: a row label that opens the copy, cut, paste
// and delete menu of its record.
namespace RowMenu {

  // A label carrying its row in "index", a custom context menu, mouse tracking and
  // the tool tip that tells about the menu.
  QLabel * createRowLabel(QWidget * panel, int row, const QString & text);

  // The row in the "index" of a sending widget, -1 without one or outside 0..rowCount-1.
  int rowOf(const QObject * sender, int rowCount);

  struct Actions {
    std::function<void()> copy;
    std::function<void()> cut;
    std::function<void()> paste;
    std::function<void()> remove;
  };

  // Opens the menu at the label's position of pos; "&Paste" is enabled when canPaste.
  void exec(QWidget * label, const QPoint & pos, bool canPaste, const Actions & actions);

}  // namespace RowMenu
