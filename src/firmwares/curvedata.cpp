/*
 * Resets a curve, tests it for content and builds its display name.
 */
#include "curvedata.h"

#include "radiodata.h"

#include <cstring>

void CurveData::clear(int count)
{
  memset(static_cast<void *>(this), 0, sizeof(CurveData));
  this->count = count;
}

bool CurveData::isEmpty() const
{
  // A count beyond the array is clamped, so the loop stays inside points.
  const int n = qBound(0, count, PL_MAX_CURVE_POINTS);
  for (int i = 0; i < n; i++) {
    if (points[i].y != 0)
      return false;
  }
  return true;
}

QString CurveData::nameToString(const int idx) const
{
  return RadioData::getFieldElementName(tr("CV"), idx + 1, name);
}
