/*
 * Shows a number in a box even when it lies outside the allowed range, and reads the user's edits
 * back within that range. The class holds no state: show() keeps the allowed limits as dynamic
 * properties on the box, widens the box's own range just enough for the value, then marks the box
 * and lets LoadedValue remember what it shows. edited() reads those same properties, so show()
 * must have run on a box first; without them both limits read as 0 and so does the result.
 */
#include "storedvaluemark.h"

#include "loadedvalue.h"
#include "timeredit.h"

#include <QDoubleSpinBox>
#include <QPalette>
#include <QSpinBox>
#include <QVariant>

namespace {

  const char * const OUTSIDE = "outsideRange";
  const char * const MINIMUM = "rangeMinimum";
  const char * const MAXIMUM = "rangeMaximum";
  const char * const OWN_TOOL_TIP = "unmarkedToolTip";

}  // namespace

void StoredValueMark::mark(QWidget * box, bool outside, const QString & minimum, const QString & maximum)
{
  // Acts only on a change of state. Marking a marked box again would save the warning as the box's
  // own tool tip and lose the real one.
  if (box->property(OUTSIDE).toBool() == outside)
    return;
  box->setProperty(OUTSIDE, outside);
  if (outside) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, Qt::red);
    box->setPalette(palette);
    // The box's own tool tip comes back with the mark's end.
    box->setProperty(OWN_TOOL_TIP, box->toolTip());
    box->setToolTip(tr("Stored outside the range %1 to %2: kept until edited").arg(minimum, maximum));
  }
  else {
    // An empty palette drops the red and lets the box inherit its colours again.
    box->setPalette(QPalette());
    box->setToolTip(box->property(OWN_TOOL_TIP).toString());
  }
}

void StoredValueMark::show(QDoubleSpinBox * box, double minimum, double maximum, double value)
{
  box->setProperty(MINIMUM, minimum);
  box->setProperty(MAXIMUM, maximum);
  // The box rounds to its decimals: only a value that shows outside the range is marked.
  const double shown = QString::number(value, 'f', box->decimals()).toDouble();
  // Limits 0 to 100 with 120 stored give a box range of 0 to 120. Setting the range before the
  // value matters, as the box would otherwise clamp 120 to 100.
  box->setRange(qMin(minimum, shown), qMax(maximum, shown));
  box->setValue(value);
  auto text = [box](double x) { return box->prefix() + box->locale().toString(x, 'f', box->decimals()) + box->suffix(); };
  mark(box, shown < minimum || shown > maximum, text(minimum), text(maximum));
  LoadedValue::mark(box);
}

void StoredValueMark::show(TimerEdit * box, int minimum, int maximum, int seconds)
{
  box->setProperty(MINIMUM, minimum);
  box->setProperty(MAXIMUM, maximum);
  // The range is rebuilt from the true limits on each call, so widening for one value does not
  // carry over to the next.
  box->setTimeRange(qMin(minimum, seconds), qMax(maximum, seconds));
  box->setTime(seconds);
  mark(box, seconds < minimum || seconds > maximum, box->timeText(minimum).trimmed(), box->timeText(maximum).trimmed());
  LoadedValue::mark(box);
}

void StoredValueMark::show(QSpinBox * box, int minimum, int maximum, int value)
{
  box->setProperty(MINIMUM, minimum);
  box->setProperty(MAXIMUM, maximum);
  box->setRange(qMin(minimum, value), qMax(maximum, value));
  box->setValue(value);
  auto text = [box](int x) { return box->prefix() + box->locale().toString(x) + box->suffix(); };
  mark(box, value < minimum || value > maximum, text(minimum), text(maximum));
  LoadedValue::mark(box);
}

void StoredValueMark::show(QDoubleSpinBox * box, double value)
{
  // Testing the minimum is enough, since both limits are stored together.
  const QVariant minimum = box->property(MINIMUM);
  show(box, minimum.isValid() ? minimum.toDouble() : box->minimum(),
       minimum.isValid() ? box->property(MAXIMUM).toDouble() : box->maximum(), value);
}

void StoredValueMark::show(QSpinBox * box, int value)
{
  const QVariant minimum = box->property(MINIMUM);
  show(box, minimum.isValid() ? minimum.toInt() : box->minimum(),
       minimum.isValid() ? box->property(MAXIMUM).toInt() : box->maximum(), value);
}

double StoredValueMark::edited(const QDoubleSpinBox * box)
{
  // With limits 0 to 100 and a box widened to 120, an entry of 110 gives 100. An untouched 120
  // would give 100 too, so ask LoadedValue::edited() before storing this.
  return qBound(box->property(MINIMUM).toDouble(), box->value(), box->property(MAXIMUM).toDouble());
}

int StoredValueMark::edited(const QSpinBox * box)
{
  return qBound(box->property(MINIMUM).toInt(), box->value(), box->property(MAXIMUM).toInt());
}

int StoredValueMark::edited(const TimerEdit * box)
{
  return qBound(box->property(MINIMUM).toInt(), box->timeInSeconds(), box->property(MAXIMUM).toInt());
}

bool StoredValueMark::isMarked(const QWidget * box)
{
  return box->property(OUTSIDE).toBool();
}
