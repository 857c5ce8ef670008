#pragma once

#include "curvereference.h"
#include "rawsource.h"
#include "rawswitch.h"

#include <QCoreApplication>

class RadioDataConversionState;

// One input line; mode 0 marks an unused line.
class ExpoData
{
    Q_DECLARE_TR_FUNCTIONS(ExpoData)

  public:
    ExpoData() { clear(); }
    void clear();
    void convert(RadioDataConversionState & cstate);

    RawSource srcRaw;
    unsigned scale;
    unsigned mode;
    unsigned chn;
    RawSwitch swtch;
    unsigned flightModes;
    int weight;
    int offset;
    CurveReference curve;
    int carryTrim;
    char name[10 + 1];
};
