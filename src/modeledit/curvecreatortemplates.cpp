/*
 * Holds the expo kernel and the four curve formulas, which share one signature so the creator can
 * call them through a pointer. Each takes x from -100 to 100 and returns a Y value; the expo
 * shapes round it to a whole number.
 */
#include "curvecreatortemplates.h"

#include <cmath>

// Every step keeps the precision the radio computes it in: single unless said otherwise.

namespace {

  // Nearest integer, halves away from zero, in double.
  double nearest(double value)
  {
    return std::round(value);
  }

}  // namespace

float p9xexpou(float x, float k)
{
  const float X = float(double(x) * 1024 / 100);
  const float K = float(double(k) * 256 / 100);
  // For x 50 and k 100, X is 512 and K is 256, so r is 128.5 and the result about 12.55.
  const float r = ((256 - K) * X + ((K * X) * X) * X / 1048576 + 128) / 256;
  return float(double(r) / 1024 * 100);
}

float curveLinear(float x, float, float yMin, float, float yMax)
{
  const float s = (yMax - yMin) / 200;
  return float((double(x) + 100) * double(s) + double(yMin));
}

float curveExpo(float x, float coeff, float yMin, float, float yMax)
{
  const float d = (yMax - yMin) / 100;
  // Maps x from -100..100 to the kernel's 0..100.
  const float a = (100 + x) / 2;
  if (coeff >= 0) {
    const float e = p9xexpou(a, coeff);
    const float value = e * d + yMin;
    return float(nearest(value));
  }
  // A negative coefficient bends the other way: the kernel runs from the far end and is taken from
  // 100.
  const float e = p9xexpou(float(100 - a), -coeff);
  return float(nearest(double(yMin) + (100 - double(e)) * double(d)));
}

float curveSymmetricalY(float x, float coeff, float, float, float yMax)
{
  const bool negative = x < 0;
  const float ax = std::fabs(x);
  double e;
  if (coeff >= 0)
    e = nearest(double(yMax) / 100 * double(p9xexpou(ax, coeff)));
  else
    e = nearest(double(yMax) / 100 * (100 - double(p9xexpou(float(100 - ax), -coeff))));
  return float(negative ? -e : e);
}

float curveSymmetricalX(float x, float coeff, float, float yMid, float yMax)
{
  const float d = (yMax - yMid) / 100;
  const float ax = std::fabs(x);
  if (coeff >= 0) {
    const float value = p9xexpou(ax, coeff) * d + yMid;
    return float(nearest(value));
  }
  return float(nearest(double(yMid) + (100 - double(p9xexpou(float(100 - ax), -coeff))) * double(d)));
}
