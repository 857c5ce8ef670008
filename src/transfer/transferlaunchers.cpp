/*
 * Fills the shell's table of launchers with functions that open the transfer dialogs and run the
 * transfer operations. The shell then sees only QDialog, QObject and plain values, while the
 * concrete classes stay known here. installTransferLaunchers() has to run before the shell calls
 * one of these entries.
 */
#include "transferlaunchers.h"

#include "burnconfigdialog.h"
#include "customizesplashdialog.h"
#include "downloaddialog.h"
#include "flasheepromdialog.h"
#include "flashfirmwaredialog.h"
#include "fusesdialog.h"
#include "progressdialog.h"
#include "progresswidget.h"
#include "radiointerface.h"
#include "shelllaunchers.h"
#include "syncprocess.h"

// Q_INIT_RESOURCE has to be used outside a namespace, hence a global function. It is needed when
// the resources sit in a static library, where the linker may otherwise drop their registration.
void initTransferResources()
{
  Q_INIT_RESOURCE(plindrake_transfer);
}

void installTransferLaunchers()
{
  initTransferResources();
  ShellLaunchers& launchers = ShellLaunchers::instance();
  launchers.burnConfig = [](QWidget* parent) -> QDialog* { return new burnConfigDialog(parent); };
  // The dialog lives on the stack and is not shown here; it only serves to run the listing.
  launchers.listProgrammers = [](QWidget* parent) {
    burnConfigDialog bcd(parent);
    bcd.listAvrdudeProgrammers();
  };
  // The progress object arrives as a plain QObject. If it is null or no ProgressWidget, the cast
  // gives null and the result is false without a read being started.
  launchers.readEeprom = [](const QString& fileName, QObject* progress) {
    ProgressWidget* widget = qobject_cast<ProgressWidget*>(progress);
    return widget && readEeprom(fileName, widget);
  };
  launchers.readFirmware = [](const QString& fileName, QObject* progress) {
    ProgressWidget* widget = qobject_cast<ProgressWidget*>(progress);
    return widget && readFirmware(fileName, widget);
  };
  launchers.findMassstoragePath = [](const QString& name, bool rootOnly) {
    return findMassstoragePath(name, rootOnly);
  };
  // The progress out pointer is optional: a caller that needs only the dialog may pass null.
  launchers.progressDialog = [](QWidget* parent, const QString& title, const QIcon& icon,
                                QObject** progress) -> QDialog* {
    ProgressDialog* dialog = new ProgressDialog(parent, title, icon);
    if (progress)
      *progress = dialog->progress();
    return dialog;
  };
  // A null dialog or one of another class counts as empty.
  launchers.progressIsEmpty = [](QDialog* dialog) {
    ProgressDialog* progressDialog = qobject_cast<ProgressDialog*>(dialog);
    return !progressDialog || progressDialog->isEmpty();
  };
  // No parent is passed, so the receiver has to see to the object's lifetime.
  launchers.syncProcess = [](const QString& localFolder, const QString& radioFolder, int direction, int compareType,
                              qint64 maxFileSize, bool dryRun) -> QObject* {
    return new SyncProcess(localFolder, radioFolder, direction, compareType, maxFileSize, dryRun);
  };
  launchers.download = [](QWidget* parent, const QString& url, const QString& fileName) -> QDialog* {
    return new downloadDialog(parent, url, fileName);
  };
  launchers.fuses = [](QWidget* parent) -> QDialog* { return new FusesDialog(parent); };
  launchers.flashFirmware = [](QWidget* parent) -> QDialog* { return new FlashFirmwareDialog(parent); };
  launchers.flashEeprom = [](QWidget* parent, const QString& fileName) -> QDialog* {
    return new FlashEEpromDialog(parent, fileName);
  };
  launchers.customizeSplash = [](QWidget* parent) -> QDialog* { return new CustomizeSplashDialog(parent); };
}
