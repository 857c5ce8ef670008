/*
 * Holds one curve: a fixed array of points, of which count are in use, with type, smoothing and
 * name.
 */
#pragma once

#include "datacapacities.h"

#include <QCoreApplication>
#include <QString>

class CurveData
{
    Q_DECLARE_TR_FUNCTIONS(CurveData)

  public:
    enum CurveType : int {
      CURVE_TYPE_STANDARD,
      CURVE_TYPE_CUSTOM,
      CURVE_TYPE_LAST = CURVE_TYPE_CUSTOM
    };

    struct CurvePoint {
      int8_t x;
      int8_t y;
    };

    /* A new curve is a standard one with five points at zero. */
    CurveData() { clear(5); }
    void clear(int count);
    bool isEmpty() const;
    QString nameToString(const int idx) const;

    CurveType type;
    bool smooth;
    int count;
    CurvePoint points[PL_MAX_CURVE_POINTS];
    char name[6 + 1];
};
