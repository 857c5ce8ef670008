#include "verticalscrollarea.h"
#include "genericpanel.h"

#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>

VerticalScrollArea::VerticalScrollArea(QWidget * parent, GenericPanel * panel) :
  QScrollArea(parent),
  panel(panel)
{
  setWidgetResizable(true);
  // Only a panel wider than the screen allows needs the horizontal bar.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setWidget(panel);
  panel->installEventFilter(this);
}

bool VerticalScrollArea::eventFilter(QObject * object, QEvent * event)
{
  if (object == panel && event->type() == QEvent::Resize)
    fitWidth();
  return false;
}

void VerticalScrollArea::showEvent(QShowEvent * event)
{
  QScrollArea::showEvent(event);
  fitWidth();
}

void VerticalScrollArea::fitWidth()
{
  // Until it is shown in its window, the area cannot tell what fits.
  QWidget * top = window();
  QWidget * holder = parentWidget();
  QScreen * screen = top->screen();
  if (!isVisible() || top == this || !holder || !screen)
    return;
  int wanted = panel->minimumSizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
  // What the window adds around the widget that holds the area (frame, margins,
  // tab widget) and the holder's own margins: all of it must fit the screen's free width.
  // A window manager frames the window only once it is mapped: until then a usual frame is assumed.
  const int frame = top->frameGeometry().width() - top->width();
  int around = (frame > 0 ? frame : ASSUMED_FRAME) + top->width() - holder->width();
  if (holder->layout()) {
    const QMargins margins = holder->layout()->contentsMargins();
    around += margins.left() + margins.right();
  }
  wanted = qMin(wanted, screen->availableGeometry().width() - around);
  if (wanted != minimumWidth())
    setMinimumWidth(qMax(wanted, 0));
}
