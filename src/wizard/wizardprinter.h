#pragma once

#include "wizarddata.h"

#include <QObject>
#include <QString>

// The summary of the wizard's answers, as the last page shows it.
class WizardPrinter : QObject
{
  Q_OBJECT

  public:
    explicit WizardPrinter(WizMix * wizMix);
    QString print();

  private:
    static QString inputName(Input input);
    static QString vehicleName(Vehicle vehicle);
    static QString printChannel(Input input1, int weight1, Input input2, int weight2);

    WizMix * mix;
};
