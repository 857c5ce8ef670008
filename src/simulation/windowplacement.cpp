#include "windowplacement.h"

#include <limits>

namespace {
  qint64 overlap(const QRect & a, const QRect & b)
  {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
  }

  bool clear(const QRect & frame, const QVector<QRect> & taken)
  {
    for (const QRect & other : taken)
      if (frame.intersects(other))
        return false;
    return true;
  }

  // The gap between two rectangles, 0 when they touch or overlap.
  int distance(const QRect & a, const QRect & b)
  {
    const int dx = qMax(0, qMax(b.left() - a.right(), a.left() - b.right()));
    const int dy = qMax(0, qMax(b.top() - a.bottom(), a.top() - b.bottom()));
    return dx + dy;
  }
}

QPoint WindowPlacement::place(const QRect & area, const QSize & size, const QRect & main,
                              const QVector<QRect> & taken)
{
  const int step = 8;
  const int lastX = qMax(area.left(), area.right() + 1 - size.width());
  const int lastY = qMax(area.top(), area.bottom() + 1 - size.height());
  // Beside each window and at the far edges, so that a panel can lie flush with them.
  QVector<int> xs = {lastX}, ys = {lastY};
  QVector<QRect> windows = taken;
  windows << main;
  for (const QRect & other : qAsConst(windows)) {
    xs << other.right() + 1 << other.left() - size.width() << other.left();
    ys << other.bottom() + 1 << other.top() - size.height() << other.top();
  }
  for (int x = area.left(); x <= lastX; x += step)
    xs << x;
  for (int y = area.top(); y <= lastY; y += step)
    ys << y;

  QPoint best = area.topLeft();
  qint64 bestTaken = std::numeric_limits<qint64>::max(), bestMain = 0;
  int bestDistance = 0;
  for (int x : qAsConst(xs)) {
    if (x < area.left() || x > lastX)
      continue;
    for (int y : qAsConst(ys)) {
      if (y < area.top() || y > lastY)
        continue;
      const QRect candidate(QPoint(x, y), size);
      qint64 onTaken = 0;
      for (const QRect & other : taken)
        onTaken += overlap(candidate, other);
      const qint64 onMain = overlap(candidate, main);
      const int gap = distance(candidate, main);
      const bool better = onTaken != bestTaken ? onTaken < bestTaken
                                               : (onMain != bestMain ? onMain < bestMain : gap < bestDistance);
      if (better) {
        best = candidate.topLeft();
        bestTaken = onTaken;
        bestMain = onMain;
        bestDistance = gap;
      }
    }
  }
  return best;
}

QRect WindowPlacement::placeFrame(const QRect & area, const QSize & size, const QSize & minimum, const QRect & main,
                                  const QVector<QRect> & taken)
{
  const QRect whole(place(area, size, main, taken), size);
  if (clear(whole, taken))
    return whole;
  const int step = 8;
  const QSize least = minimum.boundedTo(size);
  // Where not even the least size finds a clear place, no size between does.
  if (!clear(QRect(place(area, least, main, taken), least), taken))
    return whole;
  for (int width = size.width(); width >= least.width(); width -= step) {
    for (int height = size.height(); height >= least.height(); height -= step) {
      const QSize smaller(width, height);
      const QRect frame(place(area, smaller, main, taken), smaller);
      if (clear(frame, taken))
        return frame;
    }
  }
  return whole;
}
