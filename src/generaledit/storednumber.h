#pragma once

class QDoubleSpinBox;
class QSpinBox;

// The number boxes of the radio settings show the stored value, also one outside the range the
// box was built with: that range is widened for the value alone and the box marked
// (StoredValueMark). A box left untouched writes nothing (LoadedValue::edited); what the pilot
// sets keeps to the built range (StoredValueMark::edited).
namespace StoredNumber
{
  void show(QSpinBox * box, int value);
  void show(QDoubleSpinBox * box, double value);
}
