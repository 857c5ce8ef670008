#pragma once

#include "curvereference.h"
#include "rawsource.h"
#include "rawswitch.h"

#include <QCoreApplication>

class RadioDataConversionState;

enum MltpxValue : int {
  MLTPX_ADD,
  MLTPX_MUL,
  MLTPX_REP
};

// One mix line; destCh 0 marks an unused line.
class MixData
{
    Q_DECLARE_TR_FUNCTIONS(MixData)

  public:
    MixData() { clear(); }
    void clear();
    void convert(RadioDataConversionState & cstate);

    unsigned destCh;
    RawSource srcRaw;
    int weight;
    RawSwitch swtch;
    CurveReference curve;
    unsigned delayUp;
    unsigned delayDown;
    unsigned speedUp;
    unsigned speedDown;
    int carryTrim;
    bool noExpo;
    unsigned mltpx;
    unsigned mixWarn;
    unsigned flightModes;
    int sOffset;
    char name[10 + 1];
};
