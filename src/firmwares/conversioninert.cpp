/*
 * Turns a switch that the target lacks into one that never becomes active, and writes the warning
 * that goes with it. The outcome given by the caller drives both: inertSwitch() maps it to the
 * replacement switch and outcomeText() to the words in the log. Component, index, sub-component
 * and field have to be set in the state before a call that logs.
 */
#include "conversioninert.h"

#include "rawswitch.h"

bool ConversionInert::convertSwitch(RawSwitch & swtch, RadioDataConversionState & cstate, Outcome outcome)
{
  // Kept because convert() overwrites the switch, and the log has to name the old one by the
  // source board, settings and model.
  const RawSwitch old = swtch;
  swtch.convert(cstate);
  if (swtch.type != SW_INVALID)
    return true;
  log(cstate, RadioDataConversionState::LogField(old.index, old.toString(cstate.fromType, cstate.fromGS(), cstate.fromModel())),
      notOnTarget(), outcome);
  // An outcome that clears or removes the item yields SW_NONE. That isn't put in place, since an
  // item without a switch could run all the time; the switch stays invalid for the caller to deal
  // with.
  const RawSwitch inert = inertSwitch(outcome);
  if (inert.type != SW_NONE)
    swtch = inert;
  return false;
}

RawSwitch ConversionInert::inertSwitch(Outcome outcome)
{
  switch (outcome) {
    case LINE_KEPT_OFF:
    case FUNCTION_KEPT_OFF:
    case FLIGHT_MODE_KEPT_OFF:
      return RawSwitch(SW_OFF);
    case TIMER_TURNED_OFF:
      // A timer has its own OFF among the timer modes, so SW_OFF isn't used for it.
      return RawSwitch(SW_TIMER_MODE, TIMER_MODE_OFF);
    default:
      return RawSwitch();
  }
}

void ConversionInert::log(RadioDataConversionState & cstate, const RadioDataConversionState::LogField & old,
                          const QString & reason, Outcome outcome)
{
  cstate.setLogField(RadioDataConversionState::LOGF_OLD, old);
  const RawSwitch inert = inertSwitch(outcome);
  // Without a replacement switch the entry gets no new value.
  if (inert.type != SW_NONE)
    cstate.setLogField(RadioDataConversionState::LOGF_NEW,
                       RadioDataConversionState::LogField(inert.toValue(), inert.toString()), false);
  cstate.addLogEntry(RadioDataConversionState::EVT_WRN, tr("%1: %2").arg(reason, outcomeText(outcome)));
}

QString ConversionInert::notOnTarget()
{
  return tr("is not on the target radio");
}

QString ConversionInert::dependsOnCleared(const QString & cleared)
{
  return tr("depends on %1, which the conversion cleared").arg(cleared);
}

QString ConversionInert::dependsOnClearedIn(const QString & cleared, const QStringList & models)
{
  return tr("depends on %1, which the conversion cleared in %2 only: function kept, it acts otherwise there")
    .arg(cleared, models.join(", "));
}

QString ConversionInert::actsOtherwiseWithout(const QString & cleared)
{
  return tr("would act otherwise without %1, which the conversion cleared").arg(cleared);
}

QString ConversionInert::outcomeText(Outcome outcome)
{
  switch (outcome) {
    case LINE_KEPT_OFF:
      return tr("line kept with switch OFF");
    case FUNCTION_KEPT_OFF:
      return tr("function kept with switch OFF");
    case FLIGHT_MODE_KEPT_OFF:
      return tr("flight mode kept with switch OFF");
    case TIMER_TURNED_OFF:
      return tr("timer kept, turned off");
    case LOGICAL_SWITCH_CLEARED:
      return tr("logical switch cleared");
    case LINE_REMOVED:
      return tr("line removed");
    case FUNCTION_CLEARED:
      return tr("function cleared");
  }
  return QString();
}
