#include "frontwindow.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FrontWindow::FrontWindow(QWidget* window) :
  QObject(window),
  window(window)
{
}

void FrontWindow::show(QWidget* window, QWidget* owner)
{
  if (!window)
    return;
  present(window);
  // Brought to the front again once the owner is in view.
  if (owner && !owner->isVisible())
    owner->installEventFilter(new FrontWindow(window));
}

void FrontWindow::present(QWidget* window)
{
  window->show();
  window->raise();
  window->activateWindow();
}

bool FrontWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (event->type() == QEvent::Show) {
    watched->removeEventFilter(this);
    // After the owner's own show has run: its window is mapped first.
    QPointer<QWidget> shown = window;
    QTimer::singleShot(0, this, [this, shown]() {
      if (shown)
        present(shown);
      deleteLater();
    });
  }
  return QObject::eventFilter(watched, event);
}
