#pragma once

#include <QCoreApplication>

class RadioDataConversionState;

// Last step of a board conversion: every record is stored the way the target
// radio stores it and read back. An item whose switch, source, function or
// protocol the radio cannot hold becomes inert: a line, function or flight mode
// that lost only its switch keeps its values with switch OFF (a timer is turned
// off), else a line is removed and a function, logical switch, timer, flight mode
// or module cleared; then what depends on a cleared item follows. Any other value
// the radio holds differently is taken as stored. Each change is logged, so that
// the converted data is what a save writes and the log names all of it.
class ConversionStoreCheck
{
    Q_DECLARE_TR_FUNCTIONS(ConversionStoreCheck)

  public:
    // Runs only when the current firmware is the one of the target board.
    static void run(RadioDataConversionState & cstate);
};
