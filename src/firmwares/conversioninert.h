#pragma once

#include "radiodataconversionstate.h"

#include <QCoreApplication>
#include <QStringList>

class RawSwitch;

// Makes an item of a converted model inert instead of letting it act under another
// condition, and logs it as a warning: the item, its old switch or source, why and what
// was done.
class ConversionInert
{
    Q_DECLARE_TR_FUNCTIONS(ConversionInert)

  public:
    // What becomes of an item that can't keep its condition.
    enum Outcome {
      LINE_KEPT_OFF,
      FUNCTION_KEPT_OFF,
      FLIGHT_MODE_KEPT_OFF,
      TIMER_TURNED_OFF,
      LOGICAL_SWITCH_CLEARED,
      LINE_REMOVED,
      FUNCTION_CLEARED,
    };

    // Converts the switch of the item set up in the state. When the target has no such
    // switch, the switch becomes the inert one of the outcome (OFF, or the timer mode OFF)
    // and the entry is logged; false then. For the outcomes that clear or remove the item
    // the switch stays SW_INVALID and the caller clears it.
    static bool convertSwitch(RawSwitch & swtch, RadioDataConversionState & cstate, Outcome outcome);

    // The switch that leaves an item of the outcome with its values but never active.
    static RawSwitch inertSwitch(Outcome outcome);

    // Logs under the item and field set up in the state.
    static void log(RadioDataConversionState & cstate, const RadioDataConversionState::LogField & old,
                    const QString & reason, Outcome outcome);

    static QString notOnTarget();
    static QString dependsOnCleared(const QString & cleared);
    static QString dependsOnClearedIn(const QString & cleared, const QStringList & models);
    static QString actsOtherwiseWithout(const QString & cleared);
    static QString outcomeText(Outcome outcome);
};
