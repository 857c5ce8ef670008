#pragma once

#include "boards.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdint>

class RadioDataConversionState;

// The parts of a model record that firmware build options add to its layout
// (global variables, telemetry, MAVLink on the 9X family). Two variant words give
// another layout when a part is in one and not in the other: what the first one
// holds and the second lacks is lost on a save with the second.
class VariantLayout
{
    Q_DECLARE_TR_FUNCTIONS(VariantLayout)

  public:
    struct Change {
      QStringList lost;   // parts the source layout holds and the target lacks
      QStringList added;  // parts the target layout holds and the source lacks
      bool isEmpty() const { return lost.isEmpty() && added.isEmpty(); }
    };

    // From the models of `fromBoard` with variant word `fromVariant` to those of
    // `toBoard` with `toVariant`, both at their newest data version.
    static Change change(Board::Type fromBoard, uint32_t fromVariant, Board::Type toBoard, uint32_t toVariant);
    static Change change(Board::Type board, uint32_t fromVariant, uint32_t toVariant)
    {
      return change(board, fromVariant, board, toVariant);
    }

    // One entry per used model of the state's data and part of the change.
    static void log(RadioDataConversionState& cstate, const Change& change);

  private:
    static bool holds(Board::Type board, uint32_t variant, uint32_t bit);
};
