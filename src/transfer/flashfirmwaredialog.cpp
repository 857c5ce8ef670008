/*
 * Flashes a firmware file, optionally with another start screen in it, and can carry the radio's
 * models across the write. fwName, imageSource and imageFile hold the user's choices; the click
 * handlers change them and then call updateUI, which redraws the form from them.
 * on_burnButton_clicked stores the preferences and, for a picture other than the firmware's own,
 * builds a patched temporary copy. startFlash then works on the radio in a fixed order:
 * compatibility check, backup, write, restore. A failure up to the backup leaves the radio's
 * firmware untouched.
 */
#include "flashfirmwaredialog.h"

#include "transferlaunchers.h"

#include "appdata.h"
#include "boards.h"
#include "dfusuffix.h"
#include "firmware.h"
#include "firmwareinterface.h"
#include "makepixmap.h"
#include "plindrakeicon.h"
#include "progressdialog.h"
#include "progresswidget.h"
#include "radiointerface.h"
#include "shellprompts.h"
#include "splashlibrarydialog.h"
#include "storage.h"
#include "tempfiles.h"
#include "transferforms.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Wait in milliseconds between steps that talk to the radio, shared by all dialogs of the process;
// setPause changes it, and 0 or less turns it off.
int pauseMs = 2000;

void pause()
{
  if (pauseMs > 0)
    QThread::msleep(ulong(pauseMs));
}

}  // namespace

void FlashFirmwareDialog::setPause(int milliseconds)
{
  pauseMs = milliseconds;
}

FlashFirmwareDialog::FlashFirmwareDialog(QWidget* parent) :
  QDialog(parent),
  fwName(g.profile[g.id()].fwName())
{
  buildForm();

  const QString profileSplash = g.profile[g.id()].splashFile();
  // A picture set in the profile is the first choice; without one its button is disabled and the
  // firmware's own picture is used.
  if (!profileSplash.isEmpty()) {
    imageSource = PROFILE;
    imageFile = profileSplash;
    useProfileSplash->setChecked(true);
  }
  else {
    imageSource = FIRMWARE;
    imageFile.clear();
    useProfileSplash->setDisabled(true);
  }

  if (isTaranisOrHorusBoard(getCurrentBoard())) {
    backupEEprom->hide();
    backupEEprom->setChecked(false);
  }
  else {
    backupEEprom->setChecked(g.backupOnFlash());
  }
  checkHardwareCompatibility->setChecked(g.checkHardwareCompatibility());
  connect(backupEEprom, &QCheckBox::toggled, this, [this]() {
    const bool blocked = backupBlocked();
    burnButton->setEnabled(QFile::exists(fwName) && !blocked);
  });
  // After the preferences are in the boxes, since updateUI reads backupEEprom through
  // backupBlocked.
  updateUI();
  resize(0, 0);
}

// isHidden() tells whether the box itself was hidden, where isVisible() would be false for
// everything before the dialog is shown, and the constructor already calls this through updateUI.
bool FlashFirmwareDialog::backupBlocked()
{
  // A backup asked for that cannot be made stops the write: on 8-bit radios a write erases the models.
  const QString problem =
    !backupEEprom->isHidden() && backupEEprom->isChecked() ? TransferForms::backupProblem() : QString();
  backupNote->setText(problem);
  // The note is already in the right state, so the window keeps its size, including one the user
  // gave it.
  if (backupNote->isHidden() == problem.isEmpty())
    return !problem.isEmpty();
  backupNote->setVisible(!problem.isEmpty());
  // Resized from the event loop, once the layout knows about the note. Size 0 falls back to the
  // minimum, then a wrapped note gets the height it needs at that width.
  QTimer::singleShot(0, this, [this]() {
    resize(0, 0);
    if (layout()->hasHeightForWidth())
      resize(width(), qMax(height(), layout()->totalHeightForWidth(width())));
  });
  return !problem.isEmpty();
}

void FlashFirmwareDialog::buildForm()
{
  initTransferResources();
  setWindowTitle(tr("Flash Firmware"));
  setWindowIcon(QIcon(":/icon.png"));
  QVBoxLayout* layout = new QVBoxLayout(this);

  firmwareFilename = TransferForms::addFileRow(this, layout, "firmwareFilename", "firmwareLoad", &firmwareLoad);

  firmwareInfoFrame = new QFrame(this);
  firmwareInfoFrame->setObjectName("firmwareInfoFrame");
  QFormLayout* info = new QFormLayout(firmwareInfoFrame);
  auto infoRow = [this, info](const char* labelName, const QString& text, const char* editName) {
    QLabel* label = new QLabel(text, firmwareInfoFrame);
    label->setObjectName(labelName);
    QLineEdit* edit = new QLineEdit(firmwareInfoFrame);
    edit->setObjectName(editName);
    edit->setReadOnly(true);
    info->addRow(label, edit);
    return edit;
  };
  version = infoRow("versionLabel", tr("Version"), "version");
  variant = infoRow("buildLabel", tr("Variant"), "variant");
  date = infoRow("dateLabel", tr("Date & Time"), "date");
  layout->addWidget(firmwareInfoFrame);

  splashFrame = new QFrame(this);
  splashFrame->setObjectName("splashFrame");
  QHBoxLayout* splashLayout = new QHBoxLayout(splashFrame);
  QVBoxLayout* sources = new QVBoxLayout();
  auto sourceButton = [this, sources](const char* name, const QString& text) {
    QRadioButton* button = new QRadioButton(text, splashFrame);
    button->setObjectName(name);
    sources->addWidget(button);
    return button;
  };
  useProfileSplash = sourceButton("useProfileSplash", tr("Use profile start screen"));
  useFirmwareSplash = sourceButton("useFirmwareSplash", tr("Use firmware start screen"));
  useLibrarySplash = sourceButton("useLibrarySplash", tr("Use library start screen"));
  useExternalSplash = sourceButton("useExternalSplash", tr("Use another start screen"));
  splashLayout->addLayout(sources);
  splash = new QLabel(splashFrame);
  splash->setObjectName("splash");
  splash->setScaledContents(true);
  splash->setFrameShape(QFrame::Box);
  splashLayout->addWidget(splash);
  layout->addWidget(splashFrame);

  checkHardwareCompatibility = new QCheckBox(tr("Check Hardware compatibility"), this);
  checkHardwareCompatibility->setObjectName("checkHardwareCompatibility");
  checkHardwareCompatibility->setToolTip(tr("Allows Plindrake to write to older version of the firmware"));
  layout->addWidget(checkHardwareCompatibility);
  backupEEprom = new QCheckBox(tr("Backup and restore Models and Settings"), this);
  backupEEprom->setObjectName("backupEEprom");
  layout->addWidget(backupEEprom);
  backupNote = TransferForms::addBackupNote(this, layout);

  TransferForms::addWriteButtons(this, layout, &cancelButton, &burnButton);

  setTabOrder(burnButton, firmwareFilename);
  setTabOrder(firmwareFilename, firmwareLoad);
  setTabOrder(firmwareLoad, version);
  setTabOrder(version, variant);
  setTabOrder(variant, cancelButton);
  // Needs the object names set above. The slots hang on clicked(), which setChecked() does not
  // emit, so updateUI can tick a source button without starting its handler.
  QMetaObject::connectSlotsByName(this);
}

void FlashFirmwareDialog::updateUI()
{
  firmwareFilename->setText(fwName);
  const bool blocked = backupBlocked();
  // Existence is enough here: a file that FirmwareInterface does not recognise can still be
  // written.
  burnButton->setEnabled(QFile::exists(fwName) && !blocked);

  FirmwareInterface firmware(fwName);
  if (firmware.isValid()) {
    firmwareInfoFrame->show();
    version->setText(firmware.getVersion());
    variant->setText(firmware.getEEpromId());
    date->setText(firmware.getDate() + " " + firmware.getTime());
    for (QLineEdit* edit : {version, variant, date})
      edit->setEnabled(true);
    if (firmware.hasSplash()) {
      splashFrame->show();
      // The label takes the firmware's picture size, and on_burnButton_clicked scales the new
      // picture to the label.
      splash->setFixedSize(firmware.getSplashWidth(), firmware.getSplashHeight());
    }
    else {
      splashFrame->hide();
    }
  }
  else {
    // An unrecognised file is not patched: the choice falls back to the firmware's own picture and
    // the file is written as it is. Picking a valid file later does not bring the earlier choice
    // back.
    imageSource = FIRMWARE;
    firmwareInfoFrame->hide();
    splashFrame->hide();
  }

  QImage image;
  switch (imageSource) {
    case FIRMWARE:
      useFirmwareSplash->setChecked(true);
      image = firmware.getSplash();
      break;
    case PROFILE:
      useProfileSplash->setChecked(true);
      // The profile's picture is looked up in the profile each time; imageFile serves the library
      // and external sources.
      image.load(g.profile[g.id()].splashFile());
      break;
    case LIBRARY:
      useLibrarySplash->setChecked(true);
      image.load(imageFile);
      break;
    case EXTERNAL:
      useExternalSplash->setChecked(true);
      image.load(imageFile);
      break;
  }
  if (!image.isNull())
    splash->setPixmap(makePixMap(image));
}

void FlashFirmwareDialog::on_firmwareLoad_clicked()
{
  const QString fileName =
    ShellPrompts::getOpenFileName(this, tr("Open Firmware File"), g.flashDir(), TransferForms::firmwareFileFilter());
  if (fileName.isEmpty())
    return;
  fwName = fileName;
  // A .dfu file is not tested here. For the others a failed test only warns, and the name is kept.
  if (!fwName.endsWith(".dfu")) {
    FirmwareInterface firmware(fwName);
    if (!firmware.isValid())
      ShellPrompts::warning(this, tr("Warning"), tr("%1 may not be a valid firmware file").arg(fwName));
  }
  updateUI();
}

void FlashFirmwareDialog::on_useFirmwareSplash_clicked()
{
  FirmwareInterface firmware(fwName);
  if (!firmware.isValid())
    ShellPrompts::warning(this, tr("Error"), tr("The firmware file is not valid."));
  else if (!firmware.hasSplash())
    ShellPrompts::warning(this, tr("Error"), tr("There is no start screen image in the firmware file."));
  else
    imageSource = FIRMWARE;
  // Also after a refusal: imageSource has not changed then, so this moves the radio button back to
  // the source still in force.
  updateUI();
}

void FlashFirmwareDialog::on_useProfileSplash_clicked()
{
  const QString fileName = g.profile[g.id()].splashFile();
  if (!fileName.isEmpty()) {
    QImage image(fileName);
    if (image.isNull())
      ShellPrompts::critical(this, tr("Error"), tr("Profile image %1 is invalid.").arg(fileName));
    else
      imageSource = PROFILE;
  }
  updateUI();
}

void FlashFirmwareDialog::on_useLibrarySplash_clicked()
{
  QString fileName;
  // The dialog reports through fileName, which therefore has to outlive exec(); an empty name
  // afterwards means that nothing was chosen.
  SplashLibraryDialog* library = new SplashLibraryDialog(this, &fileName);
  library->exec();
  if (!fileName.isEmpty()) {
    QImage image(fileName);
    if (image.isNull()) {
      ShellPrompts::critical(this, tr("Error"), tr("The library image could not be loaded"));
    }
    else {
      // Source and file change together, and only once the image has loaded, so a bad file leaves
      // the earlier pair in force.
      imageSource = LIBRARY;
      imageFile = fileName;
    }
  }
  updateUI();
}

void FlashFirmwareDialog::on_useExternalSplash_clicked()
{
  const QString fileName =
    ShellPrompts::getOpenFileName(this, tr("Open image file to use as radio start screen"), g.imagesDir(),
                                  tr("Images (%1)").arg(TransferForms::imageFormats()));
  if (!fileName.isEmpty()) {
    g.imagesDir(QFileInfo(fileName).dir().absolutePath());
    QImage image(fileName);
    if (image.isNull()) {
      ShellPrompts::critical(this, tr("Error"), tr("Image could not be loaded from %1").arg(fileName));
    }
    else {
      imageSource = EXTERNAL;
      imageFile = fileName;
    }
  }
  updateUI();
}

void FlashFirmwareDialog::on_burnButton_clicked()
{
  // Asked again because a backup that was possible when the form was drawn may not be now.
  if (backupBlocked()) {
    burnButton->setEnabled(false);
    return;
  }
  g.flashDir(QFileInfo(fwName).dir().absolutePath());
  g.profile[g.id()].fwName(fwName);
  // Stored before flashing, because startFlash reads this setting back from g and not from the
  // box.
  g.checkHardwareCompatibility(checkHardwareCompatibility->isChecked());
  // A hidden box offers no choice: the stored preference stays.
  if (!backupEEprom->isHidden())
    g.backupOnFlash(backupEEprom->isChecked());
  qDebug() << "FlashFirmwareDialog: flashing" << fwName;

  if (imageSource == FIRMWARE) {
    startFlash(fwName);
    return;
  }
  // The picture comes from the label, scaled to the label's size; a label without one gives a null
  // image and stops the write.
  const QPixmap* pixmap = splash->pixmap();
  const QImage image = pixmap ? pixmap->toImage().scaled(splash->width(), splash->height(), Qt::IgnoreAspectRatio,
                                                         Qt::FastTransformation)
                              : QImage();
  if (image.isNull()) {
    ShellPrompts::critical(this, tr("Warning"), tr("Splash image not found"));
    return;
  }
  // A .dfu stays a .dfu: its container goes to dfu-util as it is, with the suffix CRC made anew.
  const bool dfu = fwName.endsWith(".dfu");
  const QString name = getStorageType(fwName) == STORAGE_TYPE_HEX ? "flash.hex" : dfu ? "flash.dfu" : "flash.bin";
  // Claimed as our own file first, so nothing planted under the name takes the write.
  const QString copy = claimProcessUniqueTempFile(name);
  qDebug() << "FlashFirmwareDialog: patching" << fwName << "with custom splash screen and saving to" << copy;
  FirmwareInterface firmware(fwName);
  firmware.setSplash(image);
  QString reason;
  // The order matters: save fills the claimed file, and only then can refreshCrc read it back and
  // correct the suffix. The first failure skips the rest, and the claimed file is deleted.
  if (copy.isEmpty() || firmware.save(copy) <= 0 || (dfu && !DfuSuffix::refreshCrc(copy, &reason))) {
    qDebug() << "FlashFirmwareDialog: cannot save the patched copy" << copy << reason;
    if (!copy.isEmpty())
      qunlink(copy);
    ShellPrompts::critical(this, tr("Warning"), tr("Cannot save customized firmware"));
    return;
  }
  // Marks the copy as ours, so that startFlash may delete it.
  temporaryCopy = copy;
  startFlash(copy);
}

void FlashFirmwareDialog::on_cancelButton_clicked()
{
  close();
}

void FlashFirmwareDialog::failed(ProgressWidget* progress, const QString& text)
{
  progress->setInfo(text);
  // Escaped, so that an angle bracket in the text is shown and not taken as markup.
  progress->addMessage(text.toHtmlEscaped(), 3);
}

void FlashFirmwareDialog::startFlash(const QString& fileName)
{
  const bool backup = !backupEEprom->isHidden() && backupEEprom->isChecked();
  close();

  ProgressDialog progressDialog(this, tr("Write Firmware to Radio"), PlindrakeIcon("write_flash.png"));
  ProgressWidget* progress = progressDialog.progress();
  // Has to be called on each way out of this method. It deletes the file only when it is the copy
  // made by on_burnButton_clicked, so a firmware file the user picked stays.
  auto removeCopy = [this, &fileName]() {
    if (!temporaryCopy.isEmpty() && fileName == temporaryCopy) {
      qDebug() << "startFlash: removing temporary file" << fileName;
      qunlink(fileName);
      temporaryCopy.clear();
    }
  };

  if (g.checkHardwareCompatibility()) {
    // dfu-util refuses to read into an existing file: the read goes into a fresh private folder.
    QTemporaryDir checkDir;
    const QString checkFile = checkDir.path() + "/flash-check.bin";
    // A failed read counts as a failed check: while the check is on, a radio whose firmware cannot
    // be read is not written.
    if (!checkDir.isValid() || !readFirmware(checkFile, progress)) {
      ShellPrompts::warning(this, tr("Firmware check failed"), tr("Could not check firmware from radio"));
      removeCopy();
      return;
    }
    FirmwareInterface previous(checkFile);
    qunlink(checkFile);
    FirmwareInterface next(fileName);
    qDebug() << "startFlash: checking firmware compatibility between " << checkFile << "and" << fileName;
    if (!next.isHardwareCompatible(previous)) {
      ShellPrompts::warning(this, tr("Firmware check failed"),
                            tr("New firmware is not compatible with the one currently installed!"));
      removeCopy();
      return;
    }
  }

  bool backupOk = true;
  QString backupFile;
  if (backup) {
    backupFile = TransferForms::backupFileName();
    backupOk = readEeprom(backupFile, progress);
    pause();
  }

  if (!backupOk) {
    failed(progress, tr("Models and Settings could not be backed up: the firmware was not written."));
  }
  else if (!writeFirmware(fileName, progress)) {
    failed(progress, tr("The firmware could not be written."));
  }
  else {
    bool restored = true;
    if (backup) {
      // The radio gets a pause after the backup and again after the write, before the next
      // transfer.
      pause();
      // Declared here so that the folder lives until writeEeprom has read the converted file.
      QTemporaryDir restoreDir;
      QString restoreFile = restoreDir.path() + "/restore.bin";
      // The backup was read under the previous firmware and is converted for the one just written.
      // If that fails, the backup goes back unconverted; the backup file itself is kept either
      // way.
      if (!restoreDir.isValid() || !convertEEprom(backupFile, restoreFile, fileName)) {
        ShellPrompts::warning(this, tr("Conversion failed"),
                              tr("Cannot convert Models and Settings for use with this firmware, original data will "
                                 "be used"));
        restoreFile = backupFile;
      }
      if (!writeEeprom(restoreFile, progress)) {
        restored = false;
        ShellPrompts::warning(this, tr("Restore failed"),
                              tr("Could not restore Models and Settings to Radio. The models and settings data file "
                                 "can be found at: %1")
                                .arg(backupFile));
      }
    }
    if (restored)
      progress->setInfo(tr("Flashing done"));
    else
      failed(progress, tr("The firmware was written, but Models and Settings could not be restored."));
  }
  // Holds the result on screen until the user closes it; the temporary copy goes only after that.
  progressDialog.exec();
  removeCopy();
}
