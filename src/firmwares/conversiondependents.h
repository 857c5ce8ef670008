#pragma once

#include <QVector>

class ModelData;
class RadioDataConversionState;

// Where each line of a converted model was before the conversion (-1: none): the log
// names lines by that place, and what a line did is read from the line there.
struct LineOrigins {
  QVector<int> mixes;
  QVector<int> inputs;
  LineOrigins();
  static void remove(QVector<int> & origins, int index);
};

// After a conversion cleared logical switches or flight modes, the items that refer to
// them would act under another condition: a line on !L01 would run always once L01 is
// cleared, one off in FM1 would run in FM1's states. Each such item is made inert and
// logged, until nothing more depends on a cleared item.
class ConversionDependents
{
  public:
    // `original` is the model as it was before the conversion; true when an item changed.
    static bool run(RadioDataConversionState & cstate, ModelData & model, const ModelData & original,
                    const LineOrigins & origins);

    // The same for the global functions of the state's radio settings, once the models are
    // converted: a function on an item that every used model lost is made inert; one on an
    // item that only some models lost acts otherwise there, and a warning names those models.
    static void runGlobal(RadioDataConversionState & cstate);
};
