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
    // needs; else beside `main`, down to `minimum`, on as little of `taken` as it can while all stay in
    // sight. The nearer to `main` the better. Null where no such place is beside `main`.
    static QRect placeFrame(const QRect & area, const QSize & size, const QSize & minimum, const QRect & main,
                            const QVector<QRect> & taken);
    // Whether `frame`, laid over `taken`, leaves each of them in sight: it lies on none of their title
    // strips, and none of them has half of its surface covered.
    static bool inSight(const QRect & frame, const QVector<QRect> & taken);
    // The largest rectangles of `area` that none of `taken` covers.
    static QVector<QRect> freeRects(const QRect & area, const QVector<QRect> & taken);
};
