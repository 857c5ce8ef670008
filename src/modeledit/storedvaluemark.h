#pragma once

#include <QCoreApplication>

class QDoubleSpinBox;
class QSpinBox;
class QWidget;
class TimerEdit;

// A number box whose range follows other fields (a global variable's bounds, a sensor's
// range) shows a stored value that lies outside that range as stored: its range is widened
// for that value alone and the box is marked. The box remembers what it showed
// (LoadedValue), so leaving it untouched writes nothing; what the pilot then sets is kept
// within the range.
class StoredValueMark
{
    Q_DECLARE_TR_FUNCTIONS(StoredValueMark)

  public:
    static void show(QDoubleSpinBox * box, double minimum, double maximum, double value);
    static void show(QSpinBox * box, int minimum, int maximum, int value);
    static void show(TimerEdit * box, int minimum, int maximum, int seconds);
    // As above, with the range the box was last shown with, or, never shown, the range it was built with.
    static void show(QDoubleSpinBox * box, double value);
    static void show(QSpinBox * box, int value);

    // The value the pilot set, within the range the box was shown with.
    static double edited(const QDoubleSpinBox * box);
    static int edited(const QSpinBox * box);
    static int edited(const TimerEdit * box);

    static bool isMarked(const QWidget * box);

  private:
    static void mark(QWidget * box, bool outside, const QString & minimum, const QString & maximum);
};
