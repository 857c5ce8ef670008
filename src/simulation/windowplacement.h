#pragma once

#include <QRect>
#include <QSize>
#include <QVector>

// Where the simulator's panels open on a screen: inside the screen's free area, never on the simulator
// window, and beside the other panels rather than on top of them.
class WindowPlacement
{
  public:
    // The frame for a panel of `size` inside `area` and clear of `main`: at that size clear of `taken`
    // where there is room; else made smaller, down to `minimum`, as far as a place clear of `taken`
    // needs; else as large as the room beside `main` allows, down to `minimum`, on as little of `taken`
    // as it can. The nearer to `main` the better. Null where not even `minimum` fits beside `main`.
    static QRect placeFrame(const QRect & area, const QSize & size, const QSize & minimum, const QRect & main,
                            const QVector<QRect> & taken);
    // The largest rectangles of `area` that none of `taken` covers.
    static QVector<QRect> freeRects(const QRect & area, const QVector<QRect> & taken);
};
