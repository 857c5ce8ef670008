#pragma once

// Quotient rounded to the nearest integer, halves away from zero; d must not be 0.
inline int divRoundClosest(int n, int d)
{
  return ((n < 0) == (d < 0)) ? (n + d / 2) / d : (n - d / 2) / d;
}
