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
    // The frame for a window of `size`: placed at that size where a place clear of `taken` exists, else
    // made lower, then also narrower, down to `minimum`, as far as a clear place needs; else at `size`.
    static QRect placeFrame(const QRect & area, const QSize & size, const QSize & minimum, const QRect & main,
                            const QVector<QRect> & taken);
};
