/*
 * Turns the wizard's answers into a plain text summary. print() reads the mix afresh on each call
 * through a pointer it does not own, so the mix must outlive the printer.
 */
#include "wizardprinter.h"

WizardPrinter::WizardPrinter(WizMix * wizMix) :
  mix(wizMix)
{
}

QString WizardPrinter::inputName(Input input)
{
  // The order must follow the Input values from INPUT_RUDDER to INPUT_AIRBRAKES: INPUT_RUDDER + 2
  // gives "THR".
  static const char * const names[] = {"RUD", "ELE", "THR", "AIL", "FLP", "AIR"};
  if (input >= INPUT_RUDDER && input <= INPUT_AIRBRAKES)
    return QString::fromLatin1(names[input - INPUT_RUDDER]);
  return QStringLiteral("---");
}

QString WizardPrinter::vehicleName(Vehicle vehicle)
{
  switch (vehicle) {
    case VEHICLE_PLANE:
      return tr("Plane");
    case VEHICLE_MULTIROTOR:
      return tr("Multicopter");
    case VEHICLE_HELICOPTER:
      return tr("Helicopter");
    default:
      return QStringLiteral("---");
  }
}

QString WizardPrinter::printChannel(Input input1, int weight1, Input input2, int weight2)
{
  QString text = QStringLiteral("[%1, %2]").arg(inputName(input1)).arg(weight1);
  // A channel with one input prints a single pair, such as "[RUD, 100]".
  if (input2 != INPUT_NONE)
    text += QStringLiteral("[%1, %2]").arg(inputName(input2)).arg(weight2);
  return text;
}

QString WizardPrinter::print()
{
  QString text = tr("Model Name: ") + QString::fromLatin1(mix->name) + "\n";
  text += tr("Model Type: ") + vehicleName(mix->vehicle) + "\n";
  text += tr("Options: ") + "[";
  for (bool option : mix->options)
    text += option ? QStringLiteral("X") : QStringLiteral("-");
  text += "]\n";
  for (int i = 0; i < WIZ_MAX_CHANNELS; i++) {
    const Channel & channel = mix->channel[i];
    // Channels that no page has booked are skipped, but the others keep their own number: index 3
    // prints as channel 4.
    if (channel.page != PAGE_NONE)
      text += tr("Channel %1: ").arg(i + 1) +
              printChannel(channel.input1, channel.weight1, channel.input2, channel.weight2) + "\n";
  }
  return text;
}
