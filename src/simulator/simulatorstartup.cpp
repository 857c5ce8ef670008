/*
 * Turns the command line into simulator options and builds the texts and message boxes used around
 * start-up. cliOptions() parses the arguments, changes the caller's options in place and returns a
 * code that tells main() whether to go on, ask through the dialog or stop. Its errors and help go
 * through showHelp(), which adds the list from sharedHelpText() and ends in showMessage(). The
 * profile helpers read the global settings, so those must be initialised first.
 */
#include "simulatorstartup.h"

#include "appdata.h"
#include "firmware.h"
#include "shellprompts.h"
#include "simulatorloader.h"
#include "simulatoroptions.h"
#include "simulatorstartupdialog.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString tr(const char* text)
{
  return QCoreApplication::translate("SimulatorMain", text);
}

// Icons without a case of their own, NoIcon among them, count as information.
ShellPrompts::Kind kindOf(QMessageBox::Icon icon)
{
  switch (icon) {
    case QMessageBox::Critical: return ShellPrompts::KIND_CRITICAL;
    case QMessageBox::Warning: return ShellPrompts::KIND_WARNING;
    case QMessageBox::Question: return ShellPrompts::KIND_QUESTION;
    default: return ShellPrompts::KIND_INFORMATION;
  }
}

// A path named on the command line as the file or folder it names from the working folder: the options
// are stored in the profile, and a later start from another folder uses the same data.
QString absolutePath(const QString& path)
{
  // QFileInfo resolves a relative path against the working folder, and cleanPath() removes the
  // dots: "../data/model.bin" given in /home/work becomes /home/data/model.bin.
  return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

void showMessage(const QString& message, QMessageBox::Icon icon)
{
  QMessageBox box;
  box.setWindowTitle(QCoreApplication::translate("SimulatorMain", "Kelvra Simulator"));
  box.setIcon(icon);
  box.setTextFormat(Qt::RichText);
  // The pre element keeps the tabs and line breaks that the help text is laid out with. Escaping
  // is needed because the box reads rich text: a "<" in a message would otherwise be taken as a
  // tag.
  box.setText("<html><body><pre>" + message.toHtmlEscaped() + "</pre></body></html>");
  box.setStandardButtons(QMessageBox::Ok);
  ShellPrompts::exec(box, kindOf(icon));
}

// Puts the message, if there is one, above the parser's help and the lists of profiles and radios.
// It only shows the text; the caller picks the result code.
void showHelp(const QCommandLineParser& parser, const QString& message)
{
  QString text = "\n";
  if (!message.isEmpty())
    text += message + "\n\n";
  text += parser.helpText();
  text += sharedHelpText();
  showMessage(text, QMessageBox::Information);
}

QString sharedHelpText()
{
  QString text = "\n" + QCoreApplication::translate("SimulatorMain", "Available profiles:") + "\n";
  const QMap<int, QString> profiles = g.getActiveProfiles();
  for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
    // A profile without a name is named by its radio, as the main window titles it; one that names
    // neither (the store's first start leaves such a profile 0) is nothing to choose.
    const QString shown = profileDisplayName(it.key());
    if (shown.isEmpty())
      continue;
    // The prefix tells which kind of text profileDisplayName() gave: ID 2 with the name "Glider"
    // is listed as "ID: 2; Name: Glider", and without a name its radio follows "Radio: ".
    const QString label = (it.value().isEmpty() ? QCoreApplication::translate("SimulatorMain", "Radio: ")
                                                : QCoreApplication::translate("SimulatorMain", "Name: ")) +
                          shown;
    text += "\t" + QCoreApplication::translate("SimulatorMain", "ID: ") + QString::number(it.key()) + "; " + label + "\n";
  }
  text += "\n" + QCoreApplication::translate("SimulatorMain", "Available radios:") + "\n";
  for (const QString& id : SimulatorLoader::getAvailableSimulators())
    text += "\t" + id + "\n";
  return text;
}

// Tries the profile's own name, then the name of its firmware, then the raw firmware type. An
// empty result means that the ID is out of range or the profile has neither name nor type.
QString profileDisplayName(int profileId)
{
  // Guards the array access below, so callers may pass an unset ID such as -1.
  if (profileId < 0 || profileId >= Profile::count)
    return QString();
  if (const QString name = g.profile[profileId].name(); !name.isEmpty())
    return name;
  const QString fwType = g.profile[profileId].fwType();
  if (fwType.isEmpty())
    return QString();
  const Firmware* firmware = Firmware::getFirmwareForId(fwType);
  // A type that no firmware is found for is still shown, as its raw ID.
  return firmware ? firmware->getName() : fwType;
}

// A name alone is not enough: an active profile counts only if it has a firmware type. The search
// ends at the first one found.
bool hasRadioProfile()
{
  const QMap<int, QString> profiles = g.getActiveProfiles();
  for (auto it = profiles.cbegin(); it != profiles.cend(); ++it) {
    if (!g.profile[it.key()].fwType().isEmpty())
      return true;
  }
  return false;
}

QString simulatorVersionText()
{
  // The compiler pads days below 10 in __DATE__ with an extra space, which simplified() reduces to
  // one. The date is the one on which this source file was compiled.
  return QCoreApplication::applicationName() + " v" + QCoreApplication::applicationVersion() + " " +
         QString(__DATE__).simplified();
}

// The options are applied from the general to the specific, so later steps overwrite earlier ones:
// profile, radio, SD path, data source, start type. The profile ID is written back only on
// success, whereas simOptions may already be changed when CLI_ERROR is returned, so the caller
// should not go on with it then.
int cliOptions(SimulatorOptions* simOptions, int* profileId, const QStringList& arguments)
{
  QCommandLineParser parser;
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  const QCommandLineOption optProfile({"profile", "p"}, QCoreApplication::translate("SimulatorMain", "Radio profile ID or Name to use for simulator."),
                                      "profile");
  const QCommandLineOption optRadio({"radio", "r"}, QCoreApplication::translate("SimulatorMain", "Radio type to simulate (usually defined in profile)."),
                                    "radio");
  const QCommandLineOption optSdPath(
    {"sd-path", "s"},
    QCoreApplication::translate("SimulatorMain", "Directory containing the SD card image to use. The default is configured in the chosen Radio Profile."),
    "path");
  const QCommandLineOption optStartWith(
    {"start-with", "w"}, QCoreApplication::translate("SimulatorMain", "Data source type to use (applicable to Horus only). One of:") + " (file|folder|sd)",
    "type");
  parser.addOption(optProfile);
  parser.addOption(optRadio);
  parser.addOption(optSdPath);
  parser.addOption(optStartWith);
  parser.addPositionalArgument(
    "data-source",
    QCoreApplication::translate("SimulatorMain", "Radio data (.bin/.eeprom/.kvr) image file to use OR data folder path (for Horus-style radios).\n"
       "NOTE: any existing EEPROM data incompatible with the selected radio type may be overwritten!"),
    "[data-source]");

  // parse() reports errors by its return value, where process() would end the program itself and
  // skip the clean-up in finish().
  if (!parser.parse(arguments)) {
    showHelp(parser, parser.errorText());
    return CLI_ERROR;
  }
  // Help and version come before any value is checked, so help is shown even beside a profile that
  // doesn't exist.
  if (parser.isSet(help)) {
    showHelp(parser);
    return CLI_HELP_SHOWN;
  }
  if (parser.isSet(version)) {
    showMessage(simulatorVersionText(), QMessageBox::Information);
    // Shares the code for help, since both end the program with success.
    return CLI_HELP_SHOWN;
  }

  bool optionsGiven = false;
  // A working copy that keeps the caller's ID when no profile is given.
  int profile = *profileId;
  if (parser.isSet(optProfile)) {
    const QString value = parser.value(optProfile);
    // A value that reads as a number is taken as an ID, so a profile named "7" can't be chosen by
    // that name. Other text is looked up among the names, and an unknown one becomes -1, which the
    // test for an active profile refuses.
    bool isNumber = false;
    profile = value.toInt(&isNumber);
    const QMap<int, QString> profiles = g.getActiveProfiles();
    if (!isNumber)
      profile = profiles.key(value, -1);
    if (!profiles.contains(profile)) {
      showHelp(parser, QCoreApplication::translate("SimulatorMain", "Error: Profile ID %1 was not found.").arg(profile));
      return CLI_ERROR;
    }
    *simOptions = g.profile[profile].simulatorOptions();
    optionsGiven = true;
  }

  if (parser.isSet(optRadio)) {
    // Replaces the radio from the profile. Whether a simulator exists for it is checked in main().
    simOptions->firmwareId = parser.value(optRadio);
    optionsGiven = true;
  }

  // Without a radio there is no default file: the start-up dialog finds one for the radio chosen there.
  if ((optionsGiven || simOptions->dataFile.isEmpty()) && !simOptions->firmwareId.isEmpty())
    simOptions->dataFile = SimulatorStartupDialog::radioEepromFileName(simOptions->firmwareId, g.eepromDir());

  if (parser.isSet(optSdPath)) {
    simOptions->sdPath = absolutePath(parser.value(optSdPath));
    optionsGiven = true;
  }

  if (!parser.positionalArguments().isEmpty()) {
    // Only the first positional argument is used; further ones are ignored.
    const QString source = parser.positionalArguments().first();
    // Looks for a dot and two to six word characters at the end: "model.eeprom" passes as a file,
    // "models" and "data.d" do not. The file need not exist.
    static const QRegularExpression fileName(".*\\.[\\w]{2,6}$");
    // A folder that exists is a folder, whatever its name ends in.
    if (fileName.match(source).hasMatch() && !QFileInfo(source).isDir()) {
      simOptions->dataFile = absolutePath(source);
      simOptions->startupDataType = STARTUP_DATA_FILE;
    }
    else {
      simOptions->dataFolder = absolutePath(source);
      simOptions->startupDataType = STARTUP_DATA_FOLDER;
    }
    optionsGiven = true;
  }

  // Comes after the data source, so it overrides the type derived from it: "model.bin" with "-w
  // sd" keeps the file path but starts from the SD path.
  if (parser.isSet(optStartWith)) {
    // The comparison is case-sensitive, so "File" is refused.
    const QString type = parser.value(optStartWith);
    if (type == "file")
      simOptions->startupDataType = STARTUP_DATA_FILE;
    else if (type == "folder")
      simOptions->startupDataType = STARTUP_DATA_FOLDER;
    else if (type == "sd")
      simOptions->startupDataType = STARTUP_DATA_SD_PATH;
    else {
      showHelp(parser, QCoreApplication::translate("SimulatorMain", "Unrecognized startup data source type: %1").arg(type));
      return CLI_ERROR;
    }
    optionsGiven = true;
  }

  *profileId = profile;
  // CLI_NOTHING_GIVEN makes main() open the dialog, even if the stored options would do.
  return optionsGiven ? CLI_OPTIONS_GIVEN : CLI_NOTHING_GIVEN;
}
