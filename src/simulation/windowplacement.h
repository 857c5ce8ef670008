#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

// Where the simulator's windows open on a screen: each inside the screen's free area, a new panel
// beside the others rather than on top of them.
class WindowPlacement
{
  public:
    // The top-left corner for a window frame of `size` inside `area`: clear of `main` and `taken` where
    // there is room, else clear of `taken` and covering as little of `main` as it can, else covering
    // the least of `taken`; the nearer to `main` the better.
    static QPoint place(const QRect & area, const QSize & size, const QRect & main, const QVector<QRect> & taken);
};
