/*
 * Keeps a swash type, a weight and a source each for elevator, aileron and collective, and one
 * further value. A new object has the type off.
 */
#pragma once

#include "rawsource.h"

enum SwashType : int {
  SWASH_TYPE_OFF,
  SWASH_TYPE_120,
  SWASH_TYPE_120X,
  SWASH_TYPE_140,
  SWASH_TYPE_90
};

// Helicopter swash settings.
class SwashRingData
{
  public:
    SwashRingData() { clear(); }
    // The sources are reset by assigning a default RawSource, so they get the empty state which
    // that class defines.
    void clear()
    {
      elevatorWeight = 0;
      aileronWeight = 0;
      collectiveWeight = 0;
      type = SWASH_TYPE_OFF;
      collectiveSource = RawSource();
      aileronSource = RawSource();
      elevatorSource = RawSource();
      value = 0;
    }

    int elevatorWeight;
    int aileronWeight;
    int collectiveWeight;
    unsigned type;
    RawSource collectiveSource;
    RawSource aileronSource;
    RawSource elevatorSource;
    unsigned value;
};
