/*
 * Writes a models-and-settings file to the radio in stages: patch, back up, check against the
 * radio's firmware, write. updateUI validates the chosen file on show and after each new choice,
 * and enables the options that apply to it. on_burnButton_clicked then runs the stages in order; a
 * failed load, save, backup or firmware read ends the run before the write. The local filename
 * moves from the chosen file to the patched copy and then to the converted one, so each stage
 * works on the result of the one before. The patch methods change radioData and rely on it having
 * been loaded just before.
 */
#include "flasheepromdialog.h"

#include "appdata.h"
#include "boards.h"
#include "eeprominterface.h"
#include "firmware.h"
#include "firmwareinterface.h"
#include "plindrakeicon.h"
#include "progressdialog.h"
#include "progresswidget.h"
#include "radiointerface.h"
#include "screenfit.h"
#include "shellprompts.h"
#include "storage.h"
#include "tempfiles.h"
#include "transferforms.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Twelve hexadecimal digits, three groups of four, for each of four inputs plus the board's pots:
// with 3 pots that is 7 * 12 = 84.
int calibrationLength()
{
  return (4 + Boards::getCapability(getCurrentBoard(), Board::BCAP_POTS)) * 12;
}

// Reads a group of hexadecimal digits as a 16-bit or 8-bit two's-complement value.
bool signedHex(const QString& text, int bits, int* value)
{
  bool ok = false;
  const int raw = text.toInt(&ok, 16);
  // A group that is not hexadecimal leaves the target value untouched.
  if (!ok)
    return false;
  // With 16 bits the limit is 65536, so FFFE reads as 65534 - 65536 = -2; with 8 bits FF gives -1.
  // The text must not hold more digits than bits allows, which the callers ensure by cutting
  // groups of 4 or 2.
  const int limit = 1 << bits;
  *value = raw >= limit / 2 ? raw - limit : raw;
  return true;
}

bool unsignedHex(const QString& text, int* value)
{
  // On failure toInt yields 0 and that lands in value, so callers must look at the result before
  // using it.
  bool ok = false;
  *value = text.toInt(&ok, 16);
  return ok;
}

}  // namespace

FlashEEpromDialog::FlashEEpromDialog(QWidget* parent, const QString& fileName) :
  QDialog(parent),
  fileName(fileName),
  radioData(new RadioData())
{
  buildForm();
  const Profile& profile = g.profile[g.id()];
  profileLabel->setText(tr("Current profile: %1").arg(profile.name()));
  if (!fileName.isEmpty()) {
    eepromFilename->hide();
    eepromLoad->hide();
  }
  // A profile with its own backup folder decides alone; without one, the general preference can
  // also ask for a backup.
  if (profile.pBackupDir().isEmpty())
    backupWanted = g.enableBackup() || profile.penableBackup();
  else
    backupWanted = profile.penableBackup();
  backupBeforeWrite->setChecked(backupWanted);
  // Connected after the first setChecked, so only later changes arrive here. fileValid holds the
  // last validation, which saves loading the file again at each toggle.
  connect(backupBeforeWrite, &QCheckBox::toggled, this, [this]() {
    const bool blocked = backupBlocked();
    burnButton->setEnabled(fileValid && !blocked);
    QTimer::singleShot(0, this, &FlashEEpromDialog::shrink);
  });
}

// Asked at each toggle, at each updateUI and once more when the write starts, since the answer
// depends on conditions outside the dialog that can change while it is open.
bool FlashEEpromDialog::backupBlocked()
{
  // A backup asked for that cannot be made stops the write.
  const QString problem = backupBeforeWrite->isChecked() ? TransferForms::backupProblem() : QString();
  backupNote->setText(problem);
  backupNote->setVisible(!problem.isEmpty());
  return !problem.isEmpty();
}

FlashEEpromDialog::~FlashEEpromDialog()
{
  delete radioData;
}

void FlashEEpromDialog::buildForm()
{
  setWindowTitle(tr("Write Models and Settings to Radio"));
  setWindowIcon(QIcon(":/themes/classic/16/write_eeprom.png"));
  QVBoxLayout* layout = new QVBoxLayout(this);
  eepromFilename = TransferForms::addFileRow(this, layout, "eepromFilename", "eepromLoad", &eepromLoad);

  profileLabel = new QLabel(tr("Current Profile"), this);
  profileLabel->setObjectName("profileLabel");
  QFont bold = profileLabel->font();
  bold.setBold(true);
  profileLabel->setFont(bold);
  profileLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(profileLabel);

  auto box = [this, layout](const char* name, const QString& text, const QString& tip) {
    QCheckBox* check = new QCheckBox(text, this);
    check->setObjectName(name);
    check->setToolTip(tip);
    layout->addWidget(check);
    return check;
  };
  checkFirmwareCompatibility = box("checkFirmwareCompatibility", tr("Check Firmware compatibility"),
                                   tr("Allows Plindrake to write to older version of the firmware"));
  backupBeforeWrite =
    box("backupBeforeWrite", tr("Backup before Write"),
        tr("<html><head/><body><p>Saves a dated copy of your eeprom to the backup folder you specified in the "
           "Plindrake settings before writing the current model to the radio.</p></body></html>"));
  backupNote = TransferForms::addBackupNote(this, layout);
  patchCalibrationBox = box("patchCalibration", tr("Patch calibration setting from profile"),
                            tr("<html><head/><body><p>Modify calibration parameters using settings from current "
                               "profile</p></body></html>"));
  patchHardwareSettingsBox = box("patchHardwareSettings", tr("Patch HW settings from profile"),
                                 tr("<html><head/><body><p>Modify HW parameters using settings from current "
                                    "profile</p></body></html>"));

  TransferForms::addWriteButtons(this, layout, &cancelButton, &burnButton);
  setTabOrder(burnButton, eepromFilename);
  setTabOrder(eepromFilename, eepromLoad);
  setTabOrder(eepromLoad, cancelButton);
  // Last, because it can only connect children that already exist under their object names:
  // on_eepromLoad_clicked goes to the child named eepromLoad.
  QMetaObject::connectSlotsByName(this);
}

void FlashEEpromDialog::showEvent(QShowEvent* event)
{
  QDialog::showEvent(event);
  // The file is first loaded here and not in the constructor, so a dialog that is shown again also
  // validates its file again.
  updateUI();
}

void FlashEEpromDialog::updateUI()
{
  eepromFilename->setText(fileName);
  const bool blocked = backupBlocked();
  // The empty name is tested first, so a dialog without a file shows no load warning; any other
  // file that fails to load gets one from getEEpromVersion.
  const bool valid = !fileName.isEmpty() && getEEpromVersion(fileName) >= 0;
  fileValid = valid;
  if (valid) {
    profileLabel->show();
    patchCalibrationBox->show();
    patchHardwareSettingsBox->show();
    burnButton->setEnabled(!blocked);
    const Profile& profile = g.profile[g.id()];
    if (profile.name().isEmpty()) {
      profileLabel->hide();
    }
    else {
      // The same length tests as in patchCalibration, so the box is greyed out for data that the
      // method would refuse.
      patchCalibrationBox->setEnabled(profile.stickPotCalib().length() == calibrationLength() &&
                                      profile.trainerCalib().length() == 16);
      patchHardwareSettingsBox->setEnabled(profile.display().length() == 6 && profile.beeper().length() == 4 &&
                                           profile.haptic().length() == 6 && profile.speaker().length() == 6);
    }
  }
  else {
    profileLabel->hide();
    patchCalibrationBox->hide();
    patchHardwareSettingsBox->hide();
    burnButton->setEnabled(false);
  }
  // Delayed to the event loop, when the layout has taken in the rows just shown or hidden.
  QTimer::singleShot(0, this, &FlashEEpromDialog::shrink);
}

int FlashEEpromDialog::getEEpromVersion(const QString& file)
{
  // Loads into a throwaway structure, so radioData keeps its contents; -1 stands for a file that
  // cannot be loaded.
  RadioData data;
  Storage storage(file);
  if (!storage.load(data)) {
    ShellPrompts::warning(this, tr("Error"), storage.error());
    return -1;
  }
  return int(data.generalSettings.version);
}

void FlashEEpromDialog::on_eepromLoad_clicked()
{
  const QString chosen = ShellPrompts::getOpenFileName(this, tr("Choose Radio Backup file"), g.eepromDir(),
                                                       TransferForms::eepromFileFilter());
  if (chosen.isEmpty())
    return;
  fileName = chosen;
  updateUI();
}

bool FlashEEpromDialog::patchCalibration()
{
  const Profile& profile = g.profile[g.id()];
  const QString calib = profile.stickPotCalib();
  const QString trainer = profile.trainerCalib();
  // Checked before the first assignment, so a refused profile leaves radioData as loaded.
  if (calib.length() != calibrationLength() || trainer.length() != 16) {
    ShellPrompts::critical(this, tr("Warning"), tr("Wrong radio calibration data in profile, Settings not patched"));
    return false;
  }
  GeneralSettings& settings = radioData->generalSettings;
  const int inputs = qMin(calibrationLength() / 12, PL_MAX_ANALOGS);
  for (int i = 0; i < inputs; ++i) {
    // Input 1 takes digits 12 to 15 as its middle, 16 to 19 as the negative span and 20 to 23 as
    // the positive one. A group that does not parse keeps the value loaded from the file.
    int value;
    if (signedHex(calib.mid(12 * i, 4), 16, &value))
      settings.calibMid[i] = value;
    if (signedHex(calib.mid(12 * i + 4, 4), 16, &value))
      settings.calibSpanNeg[i] = value;
    if (signedHex(calib.mid(12 * i + 8, 4), 16, &value))
      settings.calibSpanPos[i] = value;
  }
  for (int j = 0; j < 4; ++j) {
    int value;
    if (signedHex(trainer.mid(4 * j, 4), 16, &value))
      settings.trainer.calib[j] = value;
  }
  settings.txVoltageCalibration = qint8(profile.txVoltageCalibration());
  settings.txCurrentCalibration = qint8(profile.txCurrentCalibration());
  settings.ppmMultiplier = qint8(profile.ppmMultiplier());
  return true;
}

bool FlashEEpromDialog::patchHardwareSettings()
{
  const Profile& profile = g.profile[g.id()];
  const QString display = profile.display();
  const QString beeper = profile.beeper();
  const QString haptic = profile.haptic();
  const QString speaker = profile.speaker();
  if (display.length() != 6 || beeper.length() != 4 || haptic.length() != 6 || speaker.length() != 6) {
    ShellPrompts::critical(this, tr("Warning"), tr("Wrong radio setting data in profile, Settings not patched"));
    return false;
  }
  GeneralSettings& settings = radioData->generalSettings;
  settings.vBatWarn = quint8(profile.vBatWarn());
  settings.stickMode = quint8(profile.gsStickMode());
  int value;
  // Each setting is a pair of digits: the display text 01190A turns optrexDisplay on, sets
  // contrast to 0x19 = 25 and backlightBright to 10. Pairs read with signedHex can be negative, so
  // FF in the beeper text gives -1.
  if (signedHex(display.mid(0, 2), 8, &value))
    settings.optrexDisplay = value == 1;
  if (unsignedHex(display.mid(2, 2), &value))
    settings.contrast = unsigned(value);
  if (unsignedHex(display.mid(4, 2), &value))
    settings.backlightBright = unsigned(value);
  if (signedHex(beeper.mid(0, 2), 8, &value))
    settings.beeperMode = value;
  if (signedHex(beeper.mid(2, 2), 8, &value))
    settings.beeperLength = value;
  if (signedHex(haptic.mid(0, 2), 8, &value))
    settings.hapticMode = value;
  if (signedHex(haptic.mid(2, 2), 8, &value))
    settings.hapticStrength = value;
  if (signedHex(haptic.mid(4, 2), 8, &value))
    settings.hapticLength = value;
  if (unsignedHex(speaker.mid(0, 2), &value))
    settings.speakerMode = unsigned(value);
  if (unsignedHex(speaker.mid(2, 2), &value))
    settings.speakerPitch = unsigned(value);
  if (unsignedHex(speaker.mid(4, 2), &value))
    settings.speakerVolume = value;
  return true;
}

void FlashEEpromDialog::on_burnButton_clicked()
{
  if (backupBlocked()) {
    burnButton->setEnabled(false);
    return;
  }
  QString filename = fileName;
  QString patchedCopy;
  // Runs on every way out of this method, after the write as well; it captures by reference
  // because the name is filled in later, and does nothing while that is empty.
  const auto removeCopy = qScopeGuard([&patchedCopy]() {
    if (!patchedCopy.isEmpty())
      qunlink(patchedCopy);
  });
  bool patched = false;
  if (patchCalibrationBox->isChecked() || patchHardwareSettingsBox->isChecked()) {
    Storage storage(fileName);
    if (!storage.load(*radioData)) {
      ShellPrompts::warning(this, tr("Error"), storage.error());
      return;
    }
    // The |= calls its right side in any case, so the second patch is applied even after the first
    // succeeded. If neither applies, patched stays false and the chosen file itself is written.
    if (patchCalibrationBox->isChecked())
      patched |= patchCalibration();
    if (patchHardwareSettingsBox->isChecked())
      patched |= patchHardwareSettings();
  }
  if (patched) {
    const Board::Type board = getCurrentBoard();
    QByteArray eeprom(Boards::getEEpromSize(board), '\0');
    EEPROMInterface* eepromInterface = getCurrentEEpromInterface();
    // Only the number of bytes that save returns goes into the file, not the whole buffer. Without
    // an interface for the board the size is 0 and nothing is written.
    const int size = eepromInterface ? eepromInterface->save(reinterpret_cast<uint8_t*>(eeprom.data()), *radioData, 0,
                                                             getCurrentFirmware()->getVariantNumber())
                                     : 0;
    if (size == 0)
      return;
    // Claimed as our own file (owner only) first, so nothing planted under the name takes the write.
    filename = claimProcessUniqueTempFile("temp.bin");
    // The patched copy of the models goes when the write ends; a file handed in under the same
    // name belongs to the caller.
    if (!filename.isEmpty() && filename != fileName)
      patchedCopy = filename;
    QFile file(filename);
    if (filename.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::ExistingOnly)) {
      const QString name = generateProcessUniqueTempFileName("temp.bin");
      ShellPrompts::warning(this, tr("Error"), tr("Cannot write file %1:\n%2.").arg(name, file.errorString()));
      return;
    }
    // flush() brings out an error that buffered data would otherwise raise only at close, where
    // nobody checks.
    if (file.write(eeprom.constData(), size) != size || !file.flush()) {
      ShellPrompts::warning(this, tr("Error"), tr("Error writing file %1:\n%2.").arg(filename, file.errorString()));
      return;
    }
  }

  const bool backup = backupBeforeWrite->isChecked();
  const bool check = checkFirmwareCompatibility->isChecked();
  close();

  ProgressDialog progressDialog(this, tr("Write Models and Settings to Radio"), PlindrakeIcon("write_eeprom.png"));
  ProgressWidget* progress = progressDialog.progress();
  // Reads from the radio go into a fresh private folder.
  QTemporaryDir work;
  QString backupFile;
  // A wanted backup is read into its lasting file. For a check alone the read goes into the
  // temporary folder, which disappears with work. With neither, the name stays empty and nothing
  // is read.
  if (backup)
    backupFile = TransferForms::backupFileName();
  else if (check)
    backupFile = work.path() + "/eeprom.bin";
  // A failed read stays on screen with what went wrong.
  if (!backupFile.isEmpty() && !readEeprom(backupFile, progress)) {
    if (backup) {
      const QString text = tr("Models and Settings could not be backed up: nothing was written to the radio.");
      progress->setInfo(text);
      progress->addMessage(text.toHtmlEscaped(), 3);
    }
    progressDialog.exec();
    return;
  }

  if (check) {
    const int version = getEEpromVersion(filename);
    const QString firmwareFile = work.path() + "/flash.bin";
    if (!readFirmware(firmwareFile, progress)) {
      progressDialog.exec();
      return;
    }
    const QString compatFile = work.path() + "/compat.bin";
    // The file is converted for the firmware just read from the radio, so the version of the
    // result shows which format that firmware takes.
    if (convertEEprom(filename, compatFile, firmwareFile)) {
      const int compatVersion = getEEpromVersion(compatFile);
      // The hundreds of the version are the family: 218 and 221 both give 2, while 318 gives 3. A
      // converted file that does not load gives -1 / 100 = 0, so it stops here as well whenever
      // version is 100 or more.
      if (compatVersion / 100 != version / 100) {
        ShellPrompts::warning(this, tr("Warning"),
                              tr("The radio firmware belongs to another product family, check file and preferences!"));
        return;
      }
      if (compatVersion < version) {
        ShellPrompts::warning(this, tr("Warning"), tr("The radio firmware is outdated, please upgrade!"));
        return;
      }
      filename = compatFile;
      qunlink(firmwareFile);
    }
    else {
      // No is the default. Only an explicit Yes carries on, and then the unconverted file is
      // written.
      if (ShellPrompts::question(this, tr("Error"),
                                 tr("Cannot check Models and Settings compatibility! Continue anyway?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::No)
        return;
      qunlink(firmwareFile);
    }
  }

  // After a success the method just returns; a failure keeps the progress dialog open if it holds
  // any output.
  if (!writeEeprom(filename, progress) && !progressDialog.isEmpty())
    progressDialog.exec();
}

void FlashEEpromDialog::on_cancelButton_clicked()
{
  close();
}

void FlashEEpromDialog::shrink()
{
  // As small as its contents allow, and no narrower than its title.
  resize(ScreenFit::titleWidth(this), 0);
  // Room for every line of the wrapped backup note.
  if (layout()->hasHeightForWidth())
    resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
}
