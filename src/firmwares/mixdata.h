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
    // Sets the state's log place to the mix line of output `channel` at line `index`, named against the
    // model, settings and board given.
    static void atLogPlace(RadioDataConversionState & cstate, unsigned channel, int index, const ModelData * model,
                           const GeneralSettings * settings = nullptr, Board::Type board = Board::BOARD_TYPE_UNKNOWN);
    // The same for a converted line of `model`: named as the pilot had it when it came from line `origin`
    // of the model before the conversion, else as it is now.
    static void atLogPlace(RadioDataConversionState & cstate, const MixData & line, int origin, const ModelData & model);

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
