/*
 * Defines two logging categories and one call that replaces the process-wide Qt filter rules, one
 * rule per line.
 */
#include "customdebug.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(eepromImport, "eeprom.import")
Q_LOGGING_CATEGORY(simulatorInterfaceLoader, "simulator.interface.loader")

void CustomDebug::setFilterRules()
{
  QLoggingCategory::setFilterRules(QStringLiteral("eeprom.import=") + QStringLiteral("false\n") +
                                   QStringLiteral("simulator.interface.*=true\n"));
}
