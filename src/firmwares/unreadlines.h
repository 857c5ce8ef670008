#pragma once

#include <QCoreApplication>

class ModelData;
class RadioDataConversionState;
struct LineOrigins;

// A radio reads a mix or input list up to its first unused line: a used line behind it
// never ran. A conversion must not bring such a line into the part the radio reads, so
// each one is removed and logged.
class UnreadLines
{
    Q_DECLARE_TR_FUNCTIONS(UnreadLines)

  public:
    // Lines of `model` whose place before the conversion (`origins`) lay behind the first
    // unused line of the model as it was (the state's copy). Nothing without that copy.
    static void drop(RadioDataConversionState & cstate, ModelData & model, LineOrigins & origins);
};
