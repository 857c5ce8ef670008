// The settings dialog: construction, the application and simulator tabs, and OK.
#include "apppreferencesdialog.h"

#include "apppreferencesform.h"
#include "appdata.h"
#include "boards.h"
#include "firmware.h"
#include "joystick.h"
#include "joystickdialog.h"
#include "plindrakeicon.h"
#include "shellprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

#include <cmath>

// The signals are connected after initSettings(), so loading the stored values into the controls
// does not run these slots. Sizing comes last, when the rows that stay visible are settled.
AppPreferencesDialog::AppPreferencesDialog(QWidget* parent) :
  QDialog(parent),
  ui(new Ui_AppPreferencesDialog)
{
  ui->setupUi(this);
  setWindowIcon(PlindrakeIcon("apppreferences.png"));
  initSettings();
  connect(ui->downloadVerCB, SIGNAL(currentIndexChanged(int)), this, SLOT(baseFirmwareChanged()));
  connect(ui->opt_appDebugLog, &QCheckBox::toggled, this, &AppPreferencesDialog::toggleAppLogSettings);
  connect(ui->opt_fwTraceLog, &QCheckBox::toggled, this, &AppPreferencesDialog::toggleAppLogSettings);
  shrink();
}

// Frees the structure of widget pointers; the widgets belong to the dialog's own object tree and
// go with it.
AppPreferencesDialog::~AppPreferencesDialog()
{
  delete ui;
}

void AppPreferencesDialog::setMainWinHasDirtyChild(bool value)
{
  mainWinHasDirtyChild = value;
}

void AppPreferencesDialog::shrink()
{
  // The whole content where the screen has room for it; on a smaller screen the dialog
  // takes the screen, with its buttons on it, and the tab pages scroll.
  QSize wanted = sizeHint().expandedTo(minimumSizeHint());
  // A dialog that is not yet shown has no meaningful position, so the parent's window decides
  // which screen counts.
  const QWidget* anchor = parentWidget() ? parentWidget()->window() : this;
  if (const QScreen* screen = anchor->screen()) {
    // Before the dialog is shown its frame size is unknown, and 16 by 48 pixels are reserved
    // instead. With 1366 by 768 available, the room is 1350 by 720, and a wanted height of 900 is
    // cut to 720.
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    const QSize room = screen->availableGeometry().size() - frame.expandedTo(QSize(16, 48));
    wanted = wanted.boundedTo(room);
  }
  resize(wanted);
}

// The test for an empty path is needed because QDir takes an empty path as the working directory,
// which would pass as existing.
static bool existingFolder(const QString& path)
{
  return !path.isEmpty() && QDir(path).exists();
}

// Copies the stored settings into the controls; accept() is the way back for most of the
// application and simulator values. Profile values follow at the end through
// initProfileSettings().
void AppPreferencesDialog::initSettings()
{
  ui->snapshotClipboardCKB->setChecked(g.snapToClpbrd());
  ui->burnFirmware->setChecked(g.profile[g.id()].burnFirmware());
  ui->snapshotPath->setText(g.snapshotDir());
  ui->snapshotPath->setReadOnly(true);
  if (ui->snapshotClipboardCKB->isChecked()) {
    ui->snapshotPath->setDisabled(true);
    ui->snapshotPathButton->setDisabled(true);
  }
  ui->KelvraBranch->setCurrentIndex(int(g.KelvraBranch()));
  ui->autoCheckPlindrake->setChecked(g.autoCheckApp());
  ui->autoCheckFirmware->setChecked(g.autoCheckFw());
  ui->showSplash->setChecked(g.showSplash());
  ui->historySize->setValue(g.historySize());
  ui->backLightColor->setCurrentIndex(g.backLight());
  // The gain is stored in tenths: 15 is shown as 1.5, and accept() multiplies by ten again.
  ui->volumeGain->setValue(g.profile[g.id()].volumeGain() / 10.0);
  if (isTaranisBoard(getCurrentBoard()))
    ui->backLightColor->setEnabled(false);
  ui->simuSW->setChecked(g.simuSW());
  ui->opt_removeBlankSlots->setChecked(g.removeModelSlots());
  // These numbers must match the ones accept() writes. An unknown value checks no button here, and
  // OK then stores 0 unless the user picks another action.
  switch (g.newModelAction()) {
    case 0:
      ui->opt_newMdl_useNone->setChecked(true);
      break;
    case 1:
      ui->opt_newMdl_useWizard->setChecked(true);
      break;
    case 2:
      ui->opt_newMdl_useEditor->setChecked(true);
      break;
    default:
      break;
  }
  ui->libraryPath->setText(g.libDir());
  ui->ge_lineedit->setText(g.gePath());
  // Automatic backup can be ticked only while its folder exists. Otherwise the box is cleared and
  // locked, so OK stores it as off.
  if (existingFolder(g.backupDir())) {
    ui->backupPath->setText(g.backupDir());
    ui->backupEnable->setEnabled(true);
    ui->backupEnable->setChecked(g.enableBackup());
  }
  else {
    ui->backupEnable->setEnabled(false);
    ui->backupEnable->setChecked(false);
  }
  ui->splashincludeCB->setCurrentIndex(g.embedSplashes());
  ui->opt_appDebugLog->setChecked(g.appDebugLog());
  ui->opt_fwTraceLog->setChecked(g.fwTraceLog());
  ui->appLogsDir->setText(g.appLogsDir());
  // Needed explicitly because the toggled signals are not connected yet when the constructor loads
  // the settings.
  toggleAppLogSettings();

  ui->joystickChkB->setChecked(g.jsSupport());
  if (ui->joystickChkB->isChecked())
    listJoysticks(true);
  else
    clearJoysticks();

  initProfileSettings();
}

// The folder row serves both logs, so it shows as soon as either box is checked.
void AppPreferencesDialog::toggleAppLogSettings()
{
  const bool visible = ui->opt_appDebugLog->isChecked() || ui->opt_fwTraceLog->isChecked();
  ui->lbl_appLogsDir->setVisible(visible);
  ui->appLogsDir->setVisible(visible);
  ui->btn_appLogsDir->setVisible(visible);
}

// Fills the list from a temporary Joystick object that is closed and deleted before return. With
// no device found, the list holds just the placeholder text and stays disabled, which accept()
// reads as no joystick. The stored index is restored when the dialog loads, not when the user
// ticks the box.
void AppPreferencesDialog::listJoysticks(bool selectStored)
{
  QStringList names{tr("No joysticks found")};
  ui->joystickCB->setEnabled(false);
  ui->joystickcalButton->setEnabled(false);
  joystick = new Joystick(nullptr, 0, false, 0);
  if (!joystick->joystickNames.isEmpty()) {
    names = joystick->joystickNames;
    ui->joystickCB->setEnabled(true);
    ui->joystickcalButton->setEnabled(true);
  }
  joystick->close();
  delete joystick;
  joystick = nullptr;
  ui->joystickCB->clear();
  ui->joystickCB->addItems(names);
  if (selectStored)
    ui->joystickCB->setCurrentIndex(g.jsCtrl());
}

void AppPreferencesDialog::clearJoysticks()
{
  ui->joystickCB->clear();
  ui->joystickCB->setEnabled(false);
  ui->joystickcalButton->setEnabled(false);
}

void AppPreferencesDialog::on_joystickChkB_clicked()
{
  if (ui->joystickChkB->isChecked())
    listJoysticks(false);
  else
    clearJoysticks();
}

void AppPreferencesDialog::on_joystickcalButton_clicked()
{
  joystickDialog dialog(this, ui->joystickCB->currentIndex());
  dialog.exec();
}

// Saved at once rather than on OK; accept() does not write the snapshot folder or the clipboard
// choice. An empty result means no folder was chosen and changes nothing.
void AppPreferencesDialog::on_snapshotPathButton_clicked()
{
  const QString folder =
    ShellPrompts::getExistingDirectory(this, tr("Select your snapshot folder"), g.snapshotDir());
  if (folder.isEmpty())
    return;
  g.snapshotDir(folder);
  g.snapToClpbrd(false);
  ui->snapshotPath->setText(folder);
}

void AppPreferencesDialog::on_snapshotClipboardCKB_clicked()
{
  const bool clipboard = ui->snapshotClipboardCKB->isChecked();
  ui->snapshotPath->setDisabled(clipboard);
  ui->snapshotPathButton->setDisabled(clipboard);
  g.snapToClpbrd(clipboard);
}

void AppPreferencesDialog::on_libraryPathButton_clicked()
{
  const QString folder = ShellPrompts::getExistingDirectory(this, tr("Select your library folder"), g.libDir());
  if (folder.isEmpty())
    return;
  g.libDir(folder);
  ui->libraryPath->setText(folder);
}

// The new folder is stored immediately, and choosing one unlocks the backup box that
// initSettings() may have locked.
void AppPreferencesDialog::on_backupPathButton_clicked()
{
  const QString folder =
    ShellPrompts::getExistingDirectory(this, tr("Select your Models and Settings backup folder"), g.backupDir());
  if (folder.isEmpty())
    return;
  g.backupDir(folder);
  ui->backupPath->setText(folder);
  ui->backupEnable->setEnabled(true);
}

// Changes just the text field; the setting itself is written by accept().
void AppPreferencesDialog::on_btn_appLogsDir_clicked()
{
  const QString folder = ShellPrompts::getExistingDirectory(this, tr("Select a folder for application logs"),
                                                            ui->appLogsDir->text());
  if (!folder.isEmpty())
    ui->appLogsDir->setText(folder);
}

void AppPreferencesDialog::on_ge_pathButton_clicked()
{
  const QString file =
    ShellPrompts::getOpenFileName(this, tr("Select Google Earth executable"), ui->ge_lineedit->text(), QString());
  if (!file.isEmpty())
    ui->ge_lineedit->setText(file);
}

void AppPreferencesDialog::accept()
{
  g.autoCheckApp(ui->autoCheckPlindrake->isChecked());
  // A combo box without a selection reports -1, which would become a huge number as unsigned; qMax
  // turns it into 0.
  g.KelvraBranch(unsigned(qMax(0, ui->KelvraBranch->currentIndex())));
  g.autoCheckFw(ui->autoCheckFirmware->isChecked());
  g.showSplash(ui->showSplash->isChecked());
  g.simuSW(ui->simuSW->isChecked());
  g.removeModelSlots(ui->opt_removeBlankSlots->isChecked());
  g.newModelAction(ui->opt_newMdl_useWizard->isChecked() ? 1 : ui->opt_newMdl_useEditor->isChecked() ? 2 : 0);
  g.historySize(ui->historySize->value());
  g.backLight(ui->backLightColor->currentIndex());
  // Rounding instead of truncating matters because a decimal such as 1.5 times ten may carry a
  // floating-point error; a product just below an integer would otherwise lose a step.
  g.profile[g.id()].volumeGain(int(std::round(ui->volumeGain->value() * 10.0)));
  g.libDir(ui->libraryPath->text());
  g.gePath(ui->ge_lineedit->text());
  g.embedSplashes(ui->splashincludeCB->currentIndex());
  g.enableBackup(ui->backupEnable->isChecked());
  g.appDebugLog(ui->opt_appDebugLog->isChecked());
  g.fwTraceLog(ui->opt_fwTraceLog->isChecked());
  g.appLogsDir(ui->appLogsDir->text());
  // The list is enabled only when real devices were found, so the index of the placeholder text is
  // not saved as a device.
  if (ui->joystickChkB->isChecked() && ui->joystickCB->isEnabled()) {
    g.jsSupport(true);
    g.jsCtrl(ui->joystickCB->currentIndex());
  }
  else {
    g.jsSupport(false);
    g.jsCtrl(0);
  }
  // The profile's values are stored first, so the variant switch runs with them already in the
  // settings.
  storeProfileSettings();
  switchFirmwareVariant();
}
