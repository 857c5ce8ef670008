/*
 * Holds the settings of one flight mode as plain values in fixed arrays, which lets clear() zero
 * the whole object at once.
 */
#pragma once

#include "datacapacities.h"
#include "rawswitch.h"

#include <QCoreApplication>
#include <QString>

class RadioDataConversionState;

class FlightModeData
{
    Q_DECLARE_TR_FUNCTIONS(FlightModeData)

  public:
    /* Starts as mode 0; for another mode call clear() with its number. */
    FlightModeData() { clear(0); }
    void clear(const int phase);
    QString nameToString(int index) const;
    void convert(RadioDataConversionState & cstate);

    int trimMode[PL_MAX_TRIMS];
    int trimRef[PL_MAX_TRIMS];
    int trim[PL_MAX_TRIMS];
    RawSwitch swtch;
    char name[10 + 1];
    unsigned fadeIn;
    unsigned fadeOut;
    int rotaryEncoders[PL_MAX_ENCODERS];
    int gvars[PL_MAX_GVARS];
};
