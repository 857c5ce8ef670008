#include "tabpagekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>

namespace {

// +1 for the next page, -1 for the previous one, 0 for any other key.
int pageStep(const QKeyEvent * key)
{
  if (!(key->modifiers() & Qt::ControlModifier))
    return 0;
  switch (key->key()) {
    case Qt::Key_Tab:
      return key->modifiers() & Qt::ShiftModifier ? -1 : 1;
    case Qt::Key_Backtab:
      return -1;
    case Qt::Key_PageDown:
      return 1;
    case Qt::Key_PageUp:
      return -1;
    default:
      return 0;
  }
}

}  // namespace

TabPageKeys::TabPageKeys(QWidget * window) :
  QObject(window),
  window(window)
{
  // Application-wide, so that no filter installed before (the document area's) sees the keys first.
  qApp->installEventFilter(this);
}

bool TabPageKeys::eventFilter(QObject * object, QEvent * event)
{
  if (event->type() != QEvent::KeyPress || !object->isWidgetType())
    return false;
  QKeyEvent * key = static_cast<QKeyEvent *>(event);
  const int step = pageStep(key);
  if (!step)
    return false;
  QWidget * widget = static_cast<QWidget *>(object);
  if (widget->window() != window)
    return false;
  for (QWidget * parent = widget; parent && parent != window; parent = parent->parentWidget()) {
    QTabWidget * tabs = qobject_cast<QTabWidget *>(parent);
    if (!tabs || tabs->count() < 2)
      continue;
    int page = tabs->currentIndex();
    for (int pass = 0; pass < tabs->count(); ++pass) {
      page = (page + step + tabs->count()) % tabs->count();
      if (tabs->isTabEnabled(page)) {
        tabs->setCurrentIndex(page);
        break;
      }
    }
    return true;
  }
  // Outside the tabs (the buttons below them) the keys still belong to this window.
  return true;
}
