/*
 * Does the arithmetic in whole step counts, so that a value and its limits can be rounded to a
 * multiple of the step.
 */
#include "stepspinbox.h"

#include <cmath>

namespace
{
  // Tolerance of the step count, for steps like 0.1 that a double holds inexactly.
  constexpr double EPSILON = 1e-6;
}

bool StepGrid::onStep(double value, double step)
{
  if (step <= 0)
    return true;
  const double count = value / step;
  return std::fabs(count - std::round(count)) < EPSILON;
}

double StepGrid::nearest(double value, double step, double minimum, double maximum)
{
  if (step <= 0)
    return qBound(minimum, value, maximum);
  const double lowest = std::ceil(minimum / step - EPSILON);
  // 0.3 / 0.1 comes out just below 3, and without the tolerance floor would lose that last step.
  const double highest = std::floor(maximum / step + EPSILON);
  if (lowest > highest)
    return qBound(minimum, value, maximum);
  return qBound(lowest, std::round(value / step), highest) * step;
}
