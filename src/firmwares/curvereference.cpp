/*
 * Turns a curve reference into display text. Sign and size of the one stored value carry the
 * meaning: a percentage or global variable for differential and expo, a function number, or a
 * curve number that a minus sign inverts. Zero means no reference for every type.
 */
#include "curvereference.h"

#include "curvedata.h"
#include "datacapacities.h"
#include "modeldata.h"
#include "rawsource.h"

namespace {

// Magnitude of a stored value; any int, INT_MIN included.
qint64 magnitude(int value)
{
  // Widened before the negation, since -INT_MIN does not fit in an int.
  return value < 0 ? -qint64(value) : qint64(value);
}

// Text of a differential or expo amount: a percentage or a global variable.
QString adjustmentText(int value, const ModelData * model)
{
  if (value >= -GVAR_CODE_BASE && value <= GVAR_CODE_BASE)
    return QString("%1%").arg(value);
  // GVAR_CODE_BASE + 1 gives index 0; its negative gives the same index, with a minus put before
  // the name.
  const qint64 gvar = magnitude(value) - GVAR_CODE_BASE - 1;
  const QString name = gvar < PL_MAX_GVARS ? RawSource(SRC_GVAR, int(gvar)).toString(model) : QString("???");
  return value < 0 ? "-" + name : name;
}

}  // namespace

QString CurveReference::toString(const ModelData * model, bool verbose) const
{
  if (value == 0)
    return "----";

  switch (type) {
    case CURVE_REFTYPE_DIFF:
      return tr("Diff(%1)").arg(adjustmentText(value, model));
    case CURVE_REFTYPE_EXPO:
      return tr("Expo(%1)").arg(adjustmentText(value, model));
    case CURVE_REFTYPE_FUNCTION: {
      static const char * const functions[] = {"x>0", "x<0", "|x|", "f>0", "f<0", "|f|"};
      const QString name = (value >= 1 && value <= 6) ? QString(functions[value - 1]) : QString("???");
      return verbose ? tr("Function(%1)").arg(name) : name;
    }
    default: {
      // Curves count from 1, so -3 gives index 2 and the inversion mark in front.
      const qint64 curve = magnitude(value) - 1;
      QString name;
      if (curve >= PL_MAX_CURVES)
        name = "???";
      else if (model)
        name = model->curves[curve].nameToString(int(curve));
      else
        name = CurveData().nameToString(int(curve));
      QString result = verbose ? tr("Curve(%1)").arg(name) : name;
      if (value < 0)
        result.prepend(QCoreApplication::translate("RawSwitch", "!"));
      return result;
    }
  }
}
