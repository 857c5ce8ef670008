#pragma once

#include <QObject>

class QTabWidget;
class QWidget;

// The page keys of a tabbed window, from anywhere in it: Ctrl+Tab and Ctrl+Shift+Tab turn
// the window's own tabs to the next and previous page; Ctrl+PgDown and Ctrl+PgUp turn the
// tab widget nearest the focus and, past its last or first page, the tabs around it. They
// are the window's own, ahead of the focused box and of the document windows behind it.
// A child of the window, which it serves while it lives.
class TabPageKeys : public QObject
{
    Q_OBJECT

  public:
    explicit TabPageKeys(QWidget * window);

  protected:
    bool eventFilter(QObject * object, QEvent * event) override;

  private:
    // The outermost tab widget of the window.
    QTabWidget * windowTabs() const;

    QWidget * window;
};
