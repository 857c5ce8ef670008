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

bool isTabKey(const QKeyEvent * key)
{
  return key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
}

// Turns to the next enabled page in the direction of `step`; past the last (or first) one
// only when `wrap` is set. Tells whether it turned.
bool turn(QTabWidget * tabs, int step, bool wrap)
{
  const int count = tabs->count();
  int page = tabs->currentIndex();
  for (int pass = 1; pass < count; ++pass) {
    page += step;
    if (page < 0 || page >= count) {
      if (!wrap)
        return false;
      page = (page + count) % count;
    }
    if (tabs->isTabEnabled(page)) {
      tabs->setCurrentIndex(page);
      return true;
    }
  }
  return false;
}

bool hasTabsAbove(const QWidget * widget, const QWidget * window)
{
  for (QWidget * parent = widget->parentWidget(); parent && parent != window; parent = parent->parentWidget()) {
    if (qobject_cast<QTabWidget *>(parent))
      return true;
  }
  return false;
}

}  // namespace

TabPageKeys::TabPageKeys(QWidget * window) :
  QObject(window),
  window(window)
{
  // Application-wide, so that no filter installed before (the document area's) sees the keys first.
  qApp->installEventFilter(this);
}

QTabWidget * TabPageKeys::windowTabs() const
{
  for (QTabWidget * tabs : window->findChildren<QTabWidget *>()) {
    if (tabs->count() > 1 && tabs->isVisibleTo(window) && !hasTabsAbove(tabs, window))
      return tabs;
  }
  return nullptr;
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
  QTabWidget * outer = windowTabs();
  if (!outer)
    return false;
  // Ctrl+Tab turns the window's tabs. Ctrl+PgDown and Ctrl+PgUp turn the tabs nearest
  // the focus and, past their last or first page, the tabs around them; the window's
  // own tabs go round. Focus outside every tab widget (the buttons below them) turns
  // the window's tabs.
  QList<QTabWidget *> chain;
  if (!isTabKey(key)) {
    for (QWidget * parent = widget; parent && parent != outer && parent != window; parent = parent->parentWidget()) {
      QTabWidget * tabs = qobject_cast<QTabWidget *>(parent);
      if (tabs && tabs->count() > 1)
        chain << tabs;
    }
  }
  chain << outer;
  for (QTabWidget * tabs : chain) {
    if (turn(tabs, step, tabs == outer))
      break;
  }
  return true;
}
