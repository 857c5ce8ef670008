// The preferences and information windows as launchers of the main window.
#include "apppreferencesdialog.h"
#include "creditsdialog.h"
#include "firmwarepreferencesdialog.h"
#include "releasenotesfirmwaredialog.h"
#include "shelllaunchers.h"

// Stores functions rather than dialogs, so a window is created anew each time a launcher is
// called. The launchers do not show it: the caller receives the pointer and does that, while a
// parent, if given, deletes the dialog with itself.
void installPreferencesLaunchers()
{
  ShellLaunchers& launchers = ShellLaunchers::instance();
  launchers.appPreferences = [](QWidget* parent) -> QDialog* { return new AppPreferencesDialog(parent); };
  launchers.firmwarePreferences = [](QWidget* parent) -> QDialog* { return new FirmwarePreferencesDialog(parent); };
  launchers.credits = [](QWidget* parent) -> QDialog* { return new CreditsDialog(parent); };
  launchers.releaseNotes = [](QWidget* parent, const QString& url) -> QDialog* {
    return new ReleaseNotesFirmwareDialog(parent, url);
  };
}
