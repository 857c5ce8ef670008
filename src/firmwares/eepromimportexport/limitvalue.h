#pragma once

// Stored form of an output's limits and offset: plain values shifted by S,
// global variable k (model 10001 + k) at -M + k, its negation at M - 1 - k.
template <int S, int M>
int exportLimitValue(int value)
{
  if (value > 10000)
    return value - 10001 - M;
  if (value < -10000)
    return value + 10000 + M;
  return value + S;
}

template <int S, int M>
int importLimitValue(int value)
{
  if (value >= M)
    return value + 10001 - M;
  if (value >= M - 9)
    return value - 10000 - M;
  if (value < -M)
    return value - 9999 + M;
  if (value <= -M + 8)
    return value + 10001 + M;
  return value - S;
}
