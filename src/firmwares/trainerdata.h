#pragma once

#include "rawswitch.h"

// One mapping of a trainer input onto a stick.
class TrainerMix
{
  public:
    TrainerMix() { clear(); }
    void clear()
    {
      src = 0;
      swtch = RawSwitch();
      weight = 0;
      mode = 0;
    }

    unsigned src;
    RawSwitch swtch;  // kept but unused
    int weight;
    unsigned mode;    // 0 off, 1 add, 2 replace
};

// The radio's trainer inputs.
class TrainerData
{
  public:
    TrainerData() { clear(); }
    void clear()
    {
      for (int i = 0; i < 4; i++) {
        calib[i] = 0;
        mix[i].clear();
      }
    }

    int calib[4];
    TrainerMix mix[4];
};
