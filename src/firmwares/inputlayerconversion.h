#pragma once

#include <QCoreApplication>

class ModelData;
struct LineOrigins;
class RadioDataConversionState;

// Board conversion of a model's rates and expo between an 8-bit board, whose expo lines
// belong to the sticks, and a board with an input layer: the mixes keep reading each stick
// through the same lines, or the stick itself where they did. Called by the model's
// conversion after its lines are converted and before anything reorders them.
class InputLayerConversion
{
    Q_DECLARE_TR_FUNCTIONS(InputLayerConversion)

  public:
    // Moves input lines only together with their places in `origins`.
    static void run(ModelData & model, RadioDataConversionState & cstate, LineOrigins & origins);

  private:
    // The stick's expo lines become the input of that stick, read by the mixes that read them.
    static void toInputs(ModelData & model, RadioDataConversionState & cstate, LineOrigins & origins);
    // Inputs that the expo lines of a stick can hold become them; identity inputs give way
    // to their stick. A stick whose lines may all be off ends with a line of weight 0.
    static void toStickExpos(ModelData & model, RadioDataConversionState & cstate, LineOrigins & origins);
};
