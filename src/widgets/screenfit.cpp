#include "screenfit.h"

#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

QRect ScreenFit::fitted(const QRect & area, const QRect & frame, const QSize & minimum)
{
  QRect result(frame.topLeft(), frame.size().boundedTo(area.size()).expandedTo(minimum));
  if (result.right() > area.right())
    result.moveRight(area.right());
  if (result.bottom() > area.bottom())
    result.moveBottom(area.bottom());
  if (result.left() < area.left())
    result.moveLeft(area.left());
  if (result.top() < area.top())
    result.moveTop(area.top());
  return result;
}

int ScreenFit::titleWidth(const QWidget * window)
{
  // Title bars draw their text bold, with the icon and three buttons beside it.
  QFont font = window->font();
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + 160;
}

void ScreenFit::keepInside(QWidget * window)
{
  const QScreen * screen = window ? window->screen() : nullptr;
  if (!screen)
    return;
  const QRect current = window->frameGeometry();
  const QSize margins = current.size() - window->size();
  const QRect frame = fitted(screen->availableGeometry(), current, window->minimumSize() + margins);
  if (frame.size() != current.size())
    window->resize(frame.size() - margins);
  if (frame.topLeft() != current.topLeft())
    window->move(frame.topLeft());
}
