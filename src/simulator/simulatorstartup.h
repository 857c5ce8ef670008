#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QCommandLineParser;
class SimulatorOptions;

// What cliOptions() found on the command line.
enum SimulatorCliResult {
  CLI_NOTHING_GIVEN = 0,
  CLI_OPTIONS_GIVEN = 1,
  CLI_HELP_SHOWN = 2,
  CLI_ERROR = 3,
};

// A modal box titled "Kelvra Simulator" with the text kept as written.
void showMessage(const QString& message, QMessageBox::Icon icon);
void showHelp(const QCommandLineParser& parser, const QString& message = QString());
// The active profiles and the registered simulator plug-ins, for the help and error boxes.
QString sharedHelpText();
// A profile's name; a profile without one goes by its radio, as the main window titles it. Empty when
// the profile names neither (nothing to choose).
QString profileDisplayName(int profileId);
// Whether an active profile names a radio: the store's first start leaves only an empty profile 0.
bool hasRadioProfile();
// Reads the options into the record and the profile id, which arrive holding the defaults.
int cliOptions(SimulatorOptions* simOptions, int* profileId, const QStringList& arguments);
// The version text with the build date: "Kelvra Simulator v2.2.4 Mmm d yyyy".
QString simulatorVersionText();
