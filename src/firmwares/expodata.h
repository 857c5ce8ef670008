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
    // Sets the state's log place to the input line of input `channel` at line `index`, named against the
    // model, settings and board given.
    static void atLogPlace(RadioDataConversionState & cstate, unsigned channel, int index, const ModelData * model,
                           const GeneralSettings * settings = nullptr, Board::Type board = Board::BOARD_TYPE_UNKNOWN);
    // The same for a converted line of `model`: named as the pilot had it when it came from line `origin`
    // of the model before the conversion, else as it is now.
    static void atLogPlace(RadioDataConversionState & cstate, const ExpoData & line, int origin, const ModelData & model);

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
