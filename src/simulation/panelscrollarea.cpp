/*
 * Wraps a panel in a frameless, resizable scroll area whose size hints follow the panel and depend
 * on whether its parent is a window.
 */
#include "panelscrollarea.h"

PanelScrollArea::PanelScrollArea(QWidget * panel, QWidget * parent) : QScrollArea(parent)
{
  setFrameShape(QFrame::NoFrame);
  setWidgetResizable(true);
  setWidget(panel);
}

bool PanelScrollArea::floats() const
{
  // The dock, once it floats, is a window of its own.
  return parentWidget() && parentWidget()->isWindow();
}

QSize PanelScrollArea::sizeHint() const
{
  const int frame = 2 * frameWidth();
  return widget() ? widget()->sizeHint() + QSize(frame, frame) : QScrollArea::sizeHint();
}

QSize PanelScrollArea::minimumSizeHint() const
{
  const int frame = 2 * frameWidth();
  // A minimum set directly on the panel is not part of its hint, so the larger counts.
  if (floats() && widget())
    return widget()->minimumSizeHint().expandedTo(widget()->minimumSize()) + QSize(frame, frame);
  return QScrollArea::minimumSizeHint();
}
