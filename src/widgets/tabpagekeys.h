#pragma once

#include <QObject>

class QWidget;

// The page keys of a tabbed window: Ctrl+Tab and Ctrl+PgDown turn to the next page,
// Ctrl+Shift+Tab and Ctrl+PgUp to the previous one, of the nearest tab widget around the
// focus. They are the window's own, ahead of the focused box and of the document windows
// behind it. A child of the window, which it serves while it lives.
class TabPageKeys : public QObject
{
    Q_OBJECT

  public:
    explicit TabPageKeys(QWidget * window);

  protected:
    bool eventFilter(QObject * object, QEvent * event) override;

  private:
    QWidget * window;
};
