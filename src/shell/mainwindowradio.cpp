// Radio profiles and the radio read and write commands of the main window.
#include "mainwindow.h"

#include "appdata.h"
#include "firmware.h"
#include "mdichild.h"
#include "plindrakeicon.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "tempfiles.h"

#include <QAction>
#include <QDebug>
#include <QDialog>
#include <QFile>
#include <QStatusBar>

// ---------------------------------------------------------------------------
// Radio profiles

bool MainWindow::loadProfileId(const unsigned pid)
{
  // The unsigned comparison also turns away a negative id, which becomes a very large number when
  // converted.
  if (pid >= unsigned(Profile::count))
    return false;
  Firmware* newFw = Firmware::getFirmwareForId(g.profile[pid].fwType());
  // The question comes up only when the new radio's board is not compatible with the current one
  // and some document has unsaved changes. Either condition alone lets the switch go ahead
  // unasked.
  if (!Boards::isBoardCompatible(Firmware::getCurrentVariant()->getBoard(), newFw->getBoard()) &&
      anyChildrenDirty()) {
    const int ret = ShellPrompts::question(this, ShellPrompts::appTitle(),
                                           tr("There are unsaved file changes which you may lose when switching "
                                              "radio types.\n\nDo you wish to continue?"),
                                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (ret != QMessageBox::Yes) {
      // A click in the menu may already have moved the check mark, so the actions are set again
      // from g.id(), which still names the old profile.
      updateProfilesActions();
      return false;
    }
  }
  // The profile id and the firmware variant are both in place before firmwareChanged goes out, so
  // a receiver that reads either one sees the new radio.
  g.id(int(pid));
  Firmware::setCurrentVariant(newFw);
  // The documents may ask questions while they follow the new radio type.
  updateWindowTitle();
  emit firmwareChanged();
  updateMenus();
  return true;
}

// Serves the profile actions: the profile's index travels in the action's data, where
// updateProfilesActions puts it. Called directly, without a sending action, it does nothing.
void MainWindow::loadProfile()
{
  QAction* act = qobject_cast<QAction*>(sender());
  if (!act)
    return;
  bool ok = false;
  const unsigned pid = act->data().toUInt(&ok);
  if (ok)
    loadProfileId(pid);
}

void MainWindow::updateProfilesActions()
{
  // The smaller of the two sizes keeps the loop inside both the profile table and the list of
  // actions.
  const int count = qMin(Profile::count, profileActions.size());
  for (int i = 0; i < count; ++i) {
    QAction* act = profileActions.at(i);
    if (g.profile[i].existsOnDisk()) {
      // A profile without a name goes by its radio, as the window title names it.
      const QString name = g.profile[i].name();
      act->setText(name.isEmpty() ? Firmware::getFirmwareForId(g.profile[i].fwType())->getName()
                                  : tr("%2").arg(name));
      // loadProfile reads this index back when the action is triggered.
      act->setData(i);
      act->setVisible(true);
      if (i == g.id())
        act->setChecked(true);
    }
    else {
      act->setVisible(false);
    }
  }
}

// Takes the lowest slot that is not on disk: with 0 and 1 in use, the new profile is 2. Returns -1
// when every slot is taken. The id is returned even if the user declines the switch to the new
// profile, which then exists without being current.
int MainWindow::newProfile(bool loadProfile)
{
  int i = 0;
  while (i < Profile::count && g.profile[i].existsOnDisk())
    ++i;
  if (i == Profile::count)
    return -1;
  g.profile[i].init(i);
  g.profile[i].name(tr("New Radio"));
  // The settings dialog edits the current profile, so it opens only after the switch has gone
  // through.
  if (loadProfile && loadProfileId(unsigned(i)))
    appPrefs();
  return i;
}

void MainWindow::createProfile()
{
  newProfile(true);
}

void MainWindow::copyProfile()
{
  // The slot is taken without loading it, because g.id() must still name the source profile for
  // the copy below.
  const int newId = newProfile(false);
  if (newId < 0)
    return;
  g.profile[newId] = g.profile[g.id()];
  // The assignment has replaced the "New Radio" name with the source's, so the suffix can only be
  // added afterwards.
  g.profile[newId].name(g.profile[newId].name() + tr(" - Copy"));
  if (loadProfileId(unsigned(newId)))
    appPrefs();
}

// Removes a profile after three checks and a confirmation. Unsaved documents matter only for the
// active profile, as the others have no open documents depending on them.
void MainWindow::deleteProfile(const int pid)
{
  if (pid == g.id() && anyChildrenDirty()) {
    ShellPrompts::warning(this, tr("Plindrake :: Open files warning"),
                          tr("Please save or close modified file(s) before deleting the active profile."));
    return;
  }
  // Profile 0 has to stay, since it is the one loaded after a removal.
  if (pid == 0) {
    ShellPrompts::warning(this, tr("Not possible to remove profile"), tr("The default profile can not be removed."));
    return;
  }
  if (pid < 0 || pid >= Profile::count)
    return;
  const int ret = ShellPrompts::question(this, tr("Confirm Delete Profile"),
                                         tr("Are you sure you wish to delete the \"%1\" radio profile? There is no "
                                            "way to undo this action!")
                                           .arg(g.profile[pid].name()),
                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
  if (ret != QMessageBox::Yes)
    return;
  g.profile[pid].remove();
  // Once the active profile is gone, g.id() names an empty slot until profile 0 is loaded. The
  // check for unsaved files above means that this switch asks no second question.
  loadProfileId(0);
}

void MainWindow::deleteCurrentProfile()
{
  deleteProfile(g.id());
}

// ---------------------------------------------------------------------------
// Radio commands

void MainWindow::writeEeprom()
{
  if (activeMdiChild())
    activeMdiChild()->writeEeprom();
}

void MainWindow::readEeprom()
{
  const Board::Type board = getCurrentBoard();
  QString tempFile;
  // The file name's ending follows the board. Horus is tested before ARM, so a board that passes
  // both tests gets "temp.kvr".
  if (isHorusBoard(board))
    tempFile = generateProcessUniqueTempFileName("temp.kvr");
  else if (isArmBoard(board))
    tempFile = generateProcessUniqueTempFileName("temp.bin");
  else
    tempFile = generateProcessUniqueTempFileName("temp.hex");
  qDebug() << "MainWindow::readEeprom(): using temp file: " << tempFile;

  if (!readEepromFromRadio(tempFile))
    return;
  // The window is made only after a successful read, so a failed one leaves no empty document
  // behind.
  MdiChild* child = createMdiChild();
  child->newFile(false);
  child->loadFile(tempFile, false);
  child->show();
  // The file was only a carrier between the radio and the document, and it can go once loadFile
  // has returned.
  qunlink(tempFile);
}

namespace {

// Runs one read from the radio with its progress window: closed at once on
// success or when nothing was logged, kept open (modal) to show a failure.
bool runRadioRead(QWidget* parent, const QString& title, const QString& icon, const QString& fileName,
                  const std::function<bool(const QString&, QObject*)>& read)
{
  const ShellLaunchers& launchers = ShellLaunchers::instance();
  // Calling an empty std::function throws, so both the reader and the dialog maker must be
  // installed before anything is shown.
  if (!read || !launchers.progressDialog)
    return false;
  QObject* progress = nullptr;
  // The launcher returns the dialog and fills in progress, the separate object that the read
  // reports to.
  QDialog* dialog = launchers.progressDialog(parent, title, PlindrakeIcon(icon), &progress);
  const bool result = read(fileName, progress);
  if (dialog) {
    if (!result && launchers.progressIsEmpty && !launchers.progressIsEmpty(dialog))
      dialog->exec();
    delete dialog;
  }
  return result;
}

}  // namespace

bool MainWindow::readEepromFromRadio(const QString& filename)
{
  // Shared by readEeprom, which passes a temporary file, and readBackup, which passes the file the
  // user chose.
  const bool result = runRadioRead(this, tr("Read Models and Settings from Radio"), "read_eeprom.png", filename,
                                   ShellLaunchers::instance().readEeprom);
  if (result)
    statusBar()->showMessage(tr("Models and Settings read"), 2000);
  return result;
}

bool MainWindow::readFirmwareFromRadio(const QString& filename)
{
  return runRadioRead(this, tr("Read Firmware from Radio"), "read_flash.png", filename,
                      ShellLaunchers::instance().readFirmware);
}

void MainWindow::writeFlash(QString fileToFlash)
{
  Q_UNUSED(fileToFlash)
  runDialog(ShellLaunchers::instance().flashFirmware);
}

void MainWindow::readFlash()
{
  const QString files = tr("files");
  // One arg() call replaces each %1 in the filter, so the word is translated while the file
  // patterns stay fixed. An empty file name means that no file was chosen, and the radio is not
  // read.
  const QString fileName = ShellPrompts::getSaveFileName(
    this, tr("Read Radio Firmware to File"), g.flashDir(),
    QString("FLASH %1 (*.bin *.hex *.dfu);;BIN %1 (*.bin);;HEX %1 (*.hex);;DFU %1 (*.dfu)").arg(files));
  if (!fileName.isEmpty())
    readFirmwareFromRadio(fileName);
}

void MainWindow::writeBackup()
{
  if (isHorusBoard(getCurrentBoard())) {
    ShellPrompts::information(this, ShellPrompts::appTitle(), tr("This function is not yet implemented"));
    return;
  }
  // This launcher takes an extra argument, so it is called here and its dialog handed to
  // runDialog. That is why the check for an installed launcher is made here and not left to
  // runDialog.
  if (ShellLaunchers::instance().flashEeprom)
    runDialog(ShellLaunchers::instance().flashEeprom(this, QString()));
}

void MainWindow::readBackup()
{
  if (isHorusBoard(getCurrentBoard())) {
    ShellPrompts::information(this, ShellPrompts::appTitle(), tr("This function is not yet implemented"));
    return;
  }
  const QString files = tr("files");
  const QString fileName =
    ShellPrompts::getSaveFileName(this, tr("Save Radio Backup to File"), g.eepromDir(),
                                  QString("EEPROM %1 (*.bin *.hex);;BIN %1 (*.bin);;HEX %1 (*.hex)").arg(files));
  // Unlike readEeprom, this keeps the file and opens no document.
  if (!fileName.isEmpty())
    readEepromFromRadio(fileName);
}

void MainWindow::burnConfig()
{
  runDialog(ShellLaunchers::instance().burnConfig);
}

void MainWindow::burnList()
{
  // This launcher is called directly and does not go through runDialog, so it needs its own check.
  if (ShellLaunchers::instance().listProgrammers)
    ShellLaunchers::instance().listProgrammers(this);
}

void MainWindow::burnFuses()
{
  runDialog(ShellLaunchers::instance().fuses);
}
