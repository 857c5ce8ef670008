#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Shows a window in front of its owner, and once more when an owner not yet in view
// is shown (a file opened from the command line is loaded before the main window
// appears). The window should be a child window of the owner, so that the window
// manager keeps it above the owner.
class FrontWindow : public QObject
{
    Q_OBJECT

  public:
    static void show(QWidget* window, QWidget* owner);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    explicit FrontWindow(QWidget* window);
    static void present(QWidget* window);

    QPointer<QWidget> window;
};
