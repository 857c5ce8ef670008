/*
 * Keeps a number box's built range in two dynamic properties of the box itself, so that each later
 * show hands StoredValueMark the original limits and not ones widened for an earlier value.
 */
#include "storednumber.h"

#include "storedvaluemark.h"

#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QVariant>

namespace {

  const char * const BUILT_MINIMUM = "builtMinimum";
  const char * const BUILT_MAXIMUM = "builtMaximum";

  // The range the box had before its first value was shown.
  template <typename Box>
  void keepBuiltRange(Box * box)
  {
    // Records on the first call alone; by the second, the box's own limits may already be widened.
    if (box->property(BUILT_MINIMUM).isValid())
      return;
    box->setProperty(BUILT_MINIMUM, box->minimum());
    box->setProperty(BUILT_MAXIMUM, box->maximum());
  }

}  // namespace

void StoredNumber::show(QSpinBox * box, int value)
{
  keepBuiltRange(box);
  StoredValueMark::show(box, box->property(BUILT_MINIMUM).toInt(), box->property(BUILT_MAXIMUM).toInt(), value);
}

void StoredNumber::show(QDoubleSpinBox * box, double value)
{
  keepBuiltRange(box);
  StoredValueMark::show(box, box->property(BUILT_MINIMUM).toDouble(), box->property(BUILT_MAXIMUM).toDouble(),
                        value);
}
