#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

// For a field stored in whole steps (a delay in 50 us, a time in half seconds): the
// box holds only whole multiples of its single step. A value typed between two steps
// is taken as the nearest step within the range when the box is left, and stepping
// stops at the last whole step inside the range, so what the box shows is what the
// field can store.
namespace StepGrid
{
  // Whether value is a whole multiple of step (any value when step is not positive).
  bool onStep(double value, double step);
  // The multiple of step nearest to value within [minimum, maximum], halves away from
  // zero; value bounded to the range when no multiple lies inside it.
  double nearest(double value, double step, double minimum, double maximum);
}

template <class Base>
class StepSpinBoxOf : public Base
{
  public:
    explicit StepSpinBoxOf(QWidget * parent = nullptr) : Base(parent) {}

    QValidator::State validate(QString & text, int & pos) const override
    {
      const QValidator::State state = Base::validate(text, pos);
      if (state == QValidator::Acceptable && !StepGrid::onStep(this->valueFromText(text), this->singleStep()))
        return QValidator::Intermediate;
      return state;
    }

    void fixup(QString & text) const override
    {
      Base::fixup(text);
      QString copy = text;
      int pos = 0;
      if (Base::validate(copy, pos) != QValidator::Acceptable)
        return;
      const auto value = this->valueFromText(copy);
      text = this->prefix() + this->textFromValue(nearestStep(value)) + this->suffix();
    }

    void stepBy(int steps) override
    {
      Base::stepBy(steps);
      if (!StepGrid::onStep(double(this->value()), double(this->singleStep())))
        this->setValue(nearestStep(this->value()));
    }

  private:
    template <typename Value>
    Value nearestStep(Value value) const
    {
      const double result = StepGrid::nearest(double(value), double(this->singleStep()), double(this->minimum()),
                                              double(this->maximum()));
      return Value(result);
    }
};

using StepSpinBox = StepSpinBoxOf<QSpinBox>;
using StepDoubleSpinBox = StepSpinBoxOf<QDoubleSpinBox>;
