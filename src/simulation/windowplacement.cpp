#include "windowplacement.h"

#include <limits>

namespace {
  qint64 overlap(const QRect & a, const QRect & b)
  {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
  }

  qint64 overlap(const QRect & frame, const QVector<QRect> & taken)
  {
    qint64 sum = 0;
    for (const QRect & other : taken)
      sum += overlap(frame, other);
    return sum;
  }

  qint64 surface(const QSize & size)
  {
    return qint64(size.width()) * size.height();
  }

  bool holds(const QRect & room, const QSize & size)
  {
    return room.width() >= size.width() && room.height() >= size.height();
  }

  // The gap between two rectangles, 0 when they touch or overlap.
  int distance(const QRect & a, const QRect & b)
  {
    const int dx = qMax(0, qMax(b.left() - a.right(), a.left() - b.right()));
    const int dy = qMax(0, qMax(b.top() - a.bottom(), a.top() - b.bottom()));
    return dx + dy;
  }

  // Corners and edges inside `room` for a frame of `size`: flush with the room, and flush with or level
  // with each of `windows`.
  QVector<QPoint> candidates(const QRect & room, const QSize & size, const QVector<QRect> & windows, bool grid)
  {
    const int lastX = room.right() + 1 - size.width(), lastY = room.bottom() + 1 - size.height();
    QVector<int> xs = {room.left(), lastX}, ys = {room.top(), lastY};
    for (const QRect & other : windows) {
      xs << other.right() + 1 << other.left() - size.width() << other.left() << other.right() + 1 - size.width();
      ys << other.bottom() + 1 << other.top() - size.height() << other.top() << other.bottom() + 1 - size.height();
    }
    if (grid) {
      const int step = 8;
      for (int x = room.left(); x <= lastX; x += step)
        xs << x;
      for (int y = room.top(); y <= lastY; y += step)
        ys << y;
    }
    QVector<QPoint> points;
    for (int x : qAsConst(xs)) {
      if (x < room.left() || x > lastX)
        continue;
      for (int y : qAsConst(ys))
        if (y >= room.top() && y <= lastY)
          points << QPoint(x, y);
    }
    return points;
  }

  // The strip along the top of a frame that holds its title and its buttons.
  const int titleHeight = 24;

  QRect titleOf(const QRect & frame)
  {
    return QRect(frame.left(), frame.top(), frame.width(), qMin(titleHeight, frame.height()));
  }

  // Whether `frame`, laid over `taken`, leaves each of them in sight: it lies on no title, and no one of
  // them has half of its surface covered.
  bool allInSight(const QRect & frame, const QVector<QRect> & taken)
  {
    for (int i = 0; i < taken.size(); ++i) {
      const QRect & other = taken[i];
      if (other.isEmpty())
        continue;
      if (frame.intersects(titleOf(other)))
        return false;
      qint64 onOther = overlap(frame, other);
      if (!onOther)
        continue;
      for (int j = 0; j < taken.size(); ++j)
        if (j != i)
          onOther += overlap(other, taken[j]);
      if (2 * onOther > surface(other.size()))
        return false;
    }
    return true;
  }

  struct Choice
  {
    QRect frame;
    qint64 covered = std::numeric_limits<qint64>::max();
    int gap = std::numeric_limits<int>::max();

    // Less of the other panels covered, then a larger frame, then nearer the main window.
    void offer(const QRect & candidate, qint64 onTaken, int toMain)
    {
      const bool better = onTaken != covered ? onTaken < covered
                          : surface(candidate.size()) != surface(frame.size())
                            ? surface(candidate.size()) > surface(frame.size())
                            : toMain < gap;
      if (frame.isNull() || better) {
        frame = candidate;
        covered = onTaken;
        gap = toMain;
      }
    }
  };

  // A size between `size` (step 0) and `least` (the last step).
  const int shrinkSteps = 4;
  QSize shrunk(const QSize & size, const QSize & least, int step)
  {
    return QSize(size.width() - (size.width() - least.width()) * step / shrinkSteps,
                 size.height() - (size.height() - least.height()) * step / shrinkSteps);
  }
}

bool WindowPlacement::inSight(const QRect & frame, const QVector<QRect> & taken)
{
  return allInSight(frame, taken);
}

QVector<QRect> WindowPlacement::freeRects(const QRect & area, const QVector<QRect> & taken)
{
  QVector<QRect> rooms = {area};
  for (const QRect & window : taken) {
    if (window.isEmpty())
      continue;
    QVector<QRect> split;
    for (const QRect & room : qAsConst(rooms)) {
      if (!room.intersects(window)) {
        split << room;
        continue;
      }
      if (window.left() > room.left())
        split << QRect(room.left(), room.top(), window.left() - room.left(), room.height());
      if (window.right() < room.right())
        split << QRect(QPoint(window.right() + 1, room.top()), room.bottomRight());
      if (window.top() > room.top())
        split << QRect(room.left(), room.top(), room.width(), window.top() - room.top());
      if (window.bottom() < room.bottom())
        split << QRect(QPoint(room.left(), window.bottom() + 1), room.bottomRight());
    }
    // Only the largest rooms are kept: one inside another adds no place.
    rooms.clear();
    for (int i = 0; i < split.size(); ++i) {
      bool inside = false;
      for (int j = 0; j < split.size() && !inside; ++j)
        inside = j != i && split[j].contains(split[i]) && (split[j] != split[i] || j < i);
      if (!inside)
        rooms << split[i];
    }
  }
  return rooms;
}

QRect WindowPlacement::placeFrame(const QRect & area, const QSize & size, const QSize & minimum, const QRect & main,
                                  const QVector<QRect> & taken)
{
  const QSize least = minimum.boundedTo(size);
  QVector<QRect> windows = taken;
  windows << main;
  // Clear of every window: at the whole size, else at the largest size down to the least that a room holds.
  Choice clear;
  for (const QRect & room : freeRects(area, windows)) {
    if (!holds(room, least))
      continue;
    const QSize fitting = size.boundedTo(room.size());
    for (const QPoint & corner : candidates(room, fitting, {main}, false))
      clear.offer(QRect(corner, fitting), 0, distance(QRect(corner, fitting), main));
  }
  if (!clear.frame.isNull())
    return clear.frame;
  // Beside the main window, sharing the room with the other panels, as long as they all stay in sight:
  // as large as the room allows, smaller only where that keeps them in sight.
  const QVector<QRect> rooms = freeRects(area, {main});
  for (int step = 0; step <= shrinkSteps; ++step) {
    Choice shared;
    for (const QRect & room : rooms) {
      if (!holds(room, least))
        continue;
      const QSize fitting = shrunk(size.boundedTo(room.size()), least, step);
      for (const QPoint & corner : candidates(room, fitting, windows, true)) {
        const QRect frame(corner, fitting);
        if (allInSight(frame, taken))
          shared.offer(frame, overlap(frame, taken), distance(frame, main));
      }
    }
    if (!shared.frame.isNull())
      return shared.frame;
  }
  return QRect();
}
