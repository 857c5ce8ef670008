// The settings dialog's radio profile tab: radio type, build options, languages,
// start screen, and the switch of the firmware variant at the end of OK.
#include "apppreferencesdialog.h"

#include "apppreferencesform.h"
#include "appdata.h"
#include "boards.h"
#include "firmware.h"
#include "makepixmap.h"
#include "shellprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

  // Matches the complete id, so a variant id with options appended finds nothing here. An empty
  // combo box yields an empty id and normally ends in nullptr, which callers have to check.
  Firmware* registeredFirmware(const QString& id)
  {
    for (Firmware* firmware : Firmware::getRegisteredFirmwares()) {
      if (firmware->getId() == id)
        return firmware;
    }
    return nullptr;
  }

  // An id holds an option when one of its "-"-separated fields is the option's name.
  bool idHoldsOption(const QString& id, const QString& option)
  {
    // Comparing whole fields avoids partial hits: in "a-b-ttsde" the field "ttsde" does not count
    // as an option "tts". An option name must therefore not contain "-" itself.
    return id.split('-').contains(option);
  }

}  // namespace

// Copies the current profile into the widgets. The radio list is filled last, because the options,
// languages and voices shown depend on the radio selected in it.
void AppPreferencesDialog::initProfileSettings()
{
  const Profile& profile = g.profile[g.id()];
  ui->channelorderCB->setCurrentIndex(profile.channelOrder());
  ui->stickmodeCB->setCurrentIndex(profile.defaultMode());
  ui->renameFirmware->setChecked(profile.renameFwFiles());
  ui->sdPath->setText(profile.sdPath());
  // A backup folder is shown only while it exists on disk; otherwise the check box stays disabled
  // until a folder is picked with the button.
  if (!profile.pBackupDir().isEmpty() && QDir(profile.pBackupDir()).exists()) {
    ui->profilebackupPath->setText(profile.pBackupDir());
    ui->pbackupEnable->setEnabled(true);
    ui->pbackupEnable->setChecked(profile.penableBackup());
  }
  else {
    ui->pbackupEnable->setEnabled(false);
  }
  ui->profileNameLE->setText(profile.name());

  // Stored stick calibration is taken as the sign that radio settings were saved; the time stamp
  // merely refines the message.
  if (profile.stickPotCalib().isEmpty())
    ui->lblGeneralSettings->setText(tr("EMPTY: No radio settings stored in profile"));
  else if (profile.timeStamp().isEmpty())
    ui->lblGeneralSettings->setText(tr("AVAILABLE: Radio settings of unknown age"));
  else
    ui->lblGeneralSettings->setText(tr("AVAILABLE: Radio settings stored %1").arg(profile.timeStamp()));

  // The first two fields name the radio and the rest are options: "a-b-heli-en" is cut down to
  // "a-b", which can equal a registered id.
  const QString baseId = profile.fwType().split('-').mid(0, 2).join('-');
  for (Firmware* firmware : Firmware::getRegisteredFirmwares()) {
    ui->downloadVerCB->addItem(firmware->getName(), firmware->getId());
    // With no match, as for a new profile with an empty type, the combo box stays on the first
    // entry, which Qt selects when an item is added to an empty box.
    if (firmware->getId() == baseId)
      ui->downloadVerCB->setCurrentIndex(ui->downloadVerCB->count() - 1);
  }
  baseFirmwareChanged();
}

// Writes the widgets back to the current profile. The firmware type is left out, since
// switchFirmwareVariant() decides whether that may change.
void AppPreferencesDialog::storeProfileSettings()
{
  Profile& profile = g.profile[g.id()];
  profile.channelOrder(ui->channelorderCB->currentIndex());
  profile.defaultMode(ui->stickmodeCB->currentIndex());
  profile.renameFwFiles(ui->renameFirmware->isChecked());
  profile.burnFirmware(ui->burnFirmware->isChecked());
  profile.sdPath(ui->sdPath->text());
  profile.pBackupDir(ui->profilebackupPath->text());
  profile.penableBackup(ui->pbackupEnable->isChecked());
  profile.splashFile(ui->SplashFileName->text());
  const QString name = ui->profileNameLE->text();
  profile.name(name.isEmpty() ? tr("My Radio") : name);
}

void AppPreferencesDialog::baseFirmwareChanged()
{
  if (Firmware* firmware = registeredFirmware(ui->downloadVerCB->currentData().toString()))
    populateFirmwareOptions(firmware);
}

// Refills languages, options and voices for one radio. What gets preselected comes from the id of
// the variant in use, not from the profile, so fields that the new radio shares with it stay
// chosen.
void AppPreferencesDialog::populateFirmwareOptions(const Firmware* firmware)
{
  const Firmware* base = firmware->getFirmwareBase();
  const Firmware* currentVariant = Firmware::getCurrentVariant();
  // Without a current variant the id is empty and nothing below is preselected from it.
  const QString current = currentVariant ? currentVariant->getId() : QString();

  ui->langCombo->clear();
  idHasLanguage = false;
  for (const char* lang : base->languageList()) {
    const QString code = QString::fromLatin1(lang);
    ui->langCombo->addItem(code);
    // A whole last field: "-ttsde" names a voice, not the menu language.
    if (current.endsWith("-" + code)) {
      ui->langCombo->setCurrentIndex(ui->langCombo->count() - 1);
      idHasLanguage = true;
    }
  }
  // Remembered so that getFirmwareVariant() can tell a language the user picked from the entry
  // that happened to be selected after filling. It is -1 when the radio has no languages.
  loadedLanguage = ui->langCombo->currentIndex();

  // Check boxes are reused for other options, so the old pointer could now refer to a box with a
  // different meaning.
  voiceOption = nullptr;
  int index = 0;
  QWidget* previous = ui->voiceCombo;
  for (const QList<Option>& group : base->optionGroups()) {
    for (const Option& option : group) {
      // The boxes form a pool that grows when a radio has more options than were needed so far.
      // The position follows from the count: the sixth box has n = 5 and goes to row 1, column 1.
      if (index >= optionCheckBoxes.size()) {
        const int n = optionCheckBoxes.size();
        QCheckBox* box = new QCheckBox(ui->optionsWidget);
        ui->optionsLayout->addWidget(box, n / 4, n % 4);
        optionCheckBoxes.append(box);
        connect(box, &QCheckBox::toggled, this, &AppPreferencesDialog::firmwareOptionChanged);
        setTabOrder(previous, box);
      }
      QCheckBox* box = optionCheckBoxes.at(index++);
      const QString name = QString::fromLatin1(option.name);
      box->show();
      // The text has to be set before the state: setChecked() can emit toggled, and
      // firmwareOptionChanged() identifies the option by the text of its box.
      box->setText(name);
      box->setToolTip(option.tooltip);
      box->setChecked(idHoldsOption(current, name));
      if (name == QLatin1String("voice"))
        voiceOption = box;
      previous = box;
    }
  }
  // Surplus boxes must be unchecked as well as hidden, because getFirmwareVariant() collects every
  // checked box without asking whether it is visible.
  for (; index < optionCheckBoxes.size(); ++index) {
    optionCheckBoxes.at(index)->hide();
    optionCheckBoxes.at(index)->setChecked(false);
  }

  ui->voiceCombo->clear();
  for (const char* lang : base->ttsLanguageList()) {
    const QString code = QString::fromLatin1(lang);
    ui->voiceCombo->addItem(code);
    // The voice is searched for anywhere in the id, as a language may follow it:
    // "a-b-voice-ttsen-de" has the voice "en" and the language "de".
    if (current.contains("-tts" + code))
      ui->voiceCombo->setCurrentIndex(ui->voiceCombo->count() - 1);
  }
  // Called directly because the signals above cannot be relied on: setChecked() emits nothing when
  // the state stays the same, and voiceOption is assigned after its box was set.
  showVoice(voiceOption && voiceOption->isChecked());

  // On Horus boards the file name is cleared too, so storeProfileSettings() then stores an empty
  // one.
  if (isHorusBoard(base->getBoard())) {
    ui->widget_splashImage->hide();
    ui->SplashFileName->clear();
  }
  else {
    ui->widget_splashImage->show();
    ui->SplashFileName->setText(g.profile[g.id()].splashFile());
    displayImage(g.profile[g.id()].splashFile());
  }
  // The delay lets the event loop handle the layout changes from the shown and hidden widgets
  // before the dialog is resized.
  QTimer::singleShot(50, this, &AppPreferencesDialog::shrink);
}

// Keeps the options of one group mutually exclusive. With a group of A and B, checking B unchecks
// A; that emits toggled(false) for A, which comes back here and returns early, so the calls do not
// go round in circles.
void AppPreferencesDialog::firmwareOptionChanged(bool state)
{
  // The box is found through sender(), so a direct call that is not made from a signal has no
  // effect.
  QCheckBox* box = qobject_cast<QCheckBox*>(sender());
  if (box && box == voiceOption)
    showVoice(voiceOption->isChecked());
  if (!box || !state)
    return;
  Firmware* firmware = registeredFirmware(ui->downloadVerCB->currentData().toString());
  if (!firmware)
    return;
  for (const QList<Option>& group : firmware->optionGroups()) {
    bool holds = false;
    for (const Option& option : group)
      holds = holds || box->text() == QLatin1String(option.name);
    if (!holds)
      continue;
    // The other boxes are found by text, since the pool holds no link from a box to its Option.
    for (const Option& other : group) {
      if (box->text() == QLatin1String(other.name))
        continue;
      for (QCheckBox* candidate : qAsConst(optionCheckBoxes)) {
        if (candidate->text() == QLatin1String(other.name))
          candidate->setChecked(false);
      }
    }
    // The first group that holds the option settles the matter; later groups are not looked at.
    return;
  }
}

void AppPreferencesDialog::showVoice(bool show)
{
  ui->voiceLabel->setVisible(show);
  ui->voiceCombo->setVisible(show);
}

// Joins the parts in a fixed order: base "a-b", options "heli" and "voice", voice "en" and
// language "de" give "a-b-heli-voice-ttsen-de". The language has to come last, because
// populateFirmwareOptions() recognises it by the end of the id. Empty parts add no field.
QString AppPreferencesDialog::composeFirmwareId(const QString& baseId, const QStringList& options,
                                                const QString& voice, const QString& language)
{
  QString id = baseId;
  for (const QString& option : options)
    id += "-" + option;
  if (!voice.isEmpty())
    id += "-tts" + voice;
  if (!language.isEmpty())
    id += "-" + language;
  return id;
}

// Turns the state of the widgets into a variant. If the selected entry matches no registered
// firmware, the default variant is returned instead.
Firmware* AppPreferencesDialog::getFirmwareVariant()
{
  Firmware* base = registeredFirmware(ui->downloadVerCB->currentData().toString());
  if (!base)
    return Firmware::getDefaultVariant();
  QStringList options;
  for (QCheckBox* box : qAsConst(optionCheckBoxes)) {
    if (box->isChecked())
      options << box->text();
  }
  // The voice combo box keeps a selection while hidden, so its text counts only when the voice
  // option is checked.
  const QString voice = (voiceOption && voiceOption->isChecked()) ? ui->voiceCombo->currentText() : QString();
  // An id without a language (as a new profile has) stays so until a language is chosen.
  const bool languageChosen = idHasLanguage || ui->langCombo->currentIndex() != loadedLanguage;
  const QString language =
    (ui->langCombo->count() > 0 && languageChosen) ? ui->langCombo->currentText() : QString();
  return Firmware::getFirmwareForId(composeFirmwareId(base->getId(), options, voice, language));
}

// The label is cleared first, so an empty name or an unreadable file leaves it blank and returns
// false rather than keeping the previous picture.
bool AppPreferencesDialog::displayImage(const QString& fileName)
{
  ui->imageLabel->clear();
  if (fileName.isEmpty())
    return false;
  const QImage image(fileName);
  if (image.isNull())
    return false;
  ui->imageLabel->setPixmap(makePixMap(image));
  ui->imageLabel->setFixedSize(getCurrentFirmware()->getCapability(CAP_LCD_WIDTH),
                               getCurrentFirmware()->getCapability(CAP_LCD_HEIGHT));
  return true;
}

void AppPreferencesDialog::on_sdPathButton_clicked()
{
  const QString folder = ShellPrompts::getExistingDirectory(
    this, tr("Select the folder replicating your SD structure"), g.profile[g.id()].sdPath());
  // A cancelled folder dialog returns an empty string, which must not wipe the path already
  // entered.
  if (!folder.isEmpty())
    ui->sdPath->setText(folder);
}

void AppPreferencesDialog::on_ProfilebackupPathButton_clicked()
{
  const QString folder =
    ShellPrompts::getExistingDirectory(this, tr("Select your Models and Settings backup folder"), g.backupDir());
  if (folder.isEmpty())
    return;
  ui->profilebackupPath->setText(folder);
  // Lifts the lock that initProfileSettings() sets when the profile has no usable backup folder.
  ui->pbackupEnable->setEnabled(true);
}

void AppPreferencesDialog::on_SplashSelect_clicked()
{
  QString formats;
  // Builds the name filter from what Qt can read: with bmp and png the filter text becomes "Images
  // ( *.bmp *.png)".
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    formats += " *." + QString::fromLatin1(format);
  const QString fileName =
    ShellPrompts::getOpenFileName(this, tr("Open Image to load"), g.imagesDir(), tr("Images (%1)").arg(formats));
  if (fileName.isEmpty())
    return;
  // The folder is remembered at once, whether or not the settings dialog is later confirmed.
  g.imagesDir(QFileInfo(fileName).dir().absolutePath());
  displayImage(fileName);
  ui->SplashFileName->setText(fileName);
}

void AppPreferencesDialog::on_clearImageButton_clicked()
{
  // Empties the widgets alone; the profile keeps its file name until storeProfileSettings() runs.
  ui->imageLabel->clear();
  ui->SplashFileName->clear();
}

// Decides whether the dialog closes. It is accepted when the variant is unchanged, when the user
// picks Reset, or after the switch; it stays open on Cancel or when documents are still unsaved
// after Save All.
void AppPreferencesDialog::switchFirmwareVariant()
{
  Firmware* variant = getFirmwareVariant();
  Firmware* current = Firmware::getCurrentVariant();
  // An equal id means there is nothing to switch, so firmwareProfileChanged is not emitted.
  if (current && variant->getId() == current->getId()) {
    // A new profile names no build yet: it records the one in use, which stays.
    Profile& profile = g.profile[g.id()];
    if (profile.fwType().isEmpty())
      profile.fwType(variant->getId());
    QDialog::accept();
    return;
  }
  // The question is asked only when unsaved documents meet a board that is not compatible with the
  // present one. A change of options on a compatible board goes through without it.
  if (mainWinHasDirtyChild && current && !Boards::isBoardCompatible(current->getBoard(), variant->getBoard())) {
    const QString text =
      tr("<p><b>You cannot switch Radio Type or change Build Options while there are unsaved file changes. What do "
         "you wish to do?</b></p> <ul><li><i>Save All</i> - Save any open file(s) before saving "
         "Settings.<li><li><i>Reset</i> - Revert to the previous Radio Type and Build Options before saving "
         "Settings.</li><li><i>Cancel</i> - Return to the Settings editor dialog.</li></ul>");
    const QMessageBox::StandardButton answer =
      ShellPrompts::question(this, windowTitle(), text, QMessageBox::SaveAll | QMessageBox::Reset | QMessageBox::Cancel,
                             QMessageBox::Cancel);
    // Closes with the other settings kept, while the current variant and the profile's firmware
    // type remain as they were.
    if (answer == QMessageBox::Reset) {
      QDialog::accept();
      return;
    }
    if (answer != QMessageBox::SaveAll)
      return;
    // The test that follows needs the receiver to have finished saving when emit returns, as it
    // has with a direct connection; a queued one would leave the flag out of date.
    emit firmwareProfileAboutToChange(true);
    // The main window tells again whether documents have unsaved changes once it has saved.
    if (mainWinHasDirtyChild) {
      ShellPrompts::warning(this, windowTitle(),
                            tr("Some documents could not be saved and still have unsaved changes. The radio "
                               "type and build options were not changed."));
      return;
    }
  }
  // The variant, the profile and the dialog result are all in place before firmwareProfileChanged
  // is emitted, so its receivers already see the new state.
  Firmware::setCurrentVariant(variant);
  Profile& profile = g.profile[g.id()];
  profile.fwName("");
  profile.initFwVariables();
  profile.fwType(variant->getId());
  QDialog::accept();
  emit firmwareProfileChanged(g.id());
}
