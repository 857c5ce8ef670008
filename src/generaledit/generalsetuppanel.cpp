/*
 * Loads the radio's general settings into the form's widgets and writes the user's edits back,
 * emitting modified when a field changes. Board type and firmware capabilities decide which rows
 * are filled and which are hidden or disabled. Combo boxes, check boxes and sliders store on each
 * change through store, while most number boxes wait for editingFinished and pass through edited
 * and storeNumber. The two directions use mirrored formulas, so a change to an offset or scale in
 * showNumbers or setValues needs the same change in the matching slot. The lock flag separates
 * values set by the panel from edits by the user.
 */
#include "generalsetuppanel.h"

#include "firmware.h"
#include "generalsettings.h"
#include "generalsetupform.h"
#include "loadedvalue.h"
#include "shellprompts.h"
#include "storedvaluemark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

// The order matters: the widgets must exist before slots are connected by name, lock must be set
// before the first value is loaded, and ranges must be set before showNumbers runs. Lock is
// released once the loading is done.
GeneralSetupPanel::GeneralSetupPanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware) :
  GeneralPanel(parent, generalSettings, firmware),
  ui(new Ui_GeneralSetup),
  board(firmware->getBoard())
{
  ui->setupUi(this);
  // Set before the slots are connected, because filling a widget emits the same signals as an
  // edit. Without it, loading would write to the settings and mark them as modified.
  lock = true;
  // Connects each on_name_signal slot to the child widget of that name, so renaming a slot or an
  // object silently breaks the link. The stick reverse boxes and unlock sliders live in arrays and
  // are connected by hand below.
  QMetaObject::connectSlotsByName(this);
  auto capability = [firmware](Capability c) { return firmware->getCapability(c); };

  // The unlock group stays only on a Taranis board whose firmware id contains "readonly";
  // otherwise it is taken out of the layout.
  if (isTaranisBoard(board) && firmware->getId().contains(QLatin1String("readonly")))
    showUnlockSwitches();
  else
    ui->removeUnlockGroup();

  populateBacklightCB();
  if (capability(CAP_VOICE_LANGUAGE))
    populateVoiceLangCB();
  else
    ui->hideRow(ui->VoiceLang_label);

  if (capability(CAP_MAVLINK))
    ui->mavbaud_CB->setCurrentIndex(int(generalSettings.mavbaud));
  else
    ui->hideRow(ui->mavbaud_label);

  if (capability(CAP_AUDIO_VOLUMES)) {
    ui->beepVolume_SL->setValue(generalSettings.beepVolume);
    ui->wavVolume_SL->setValue(generalSettings.wavVolume);
    ui->varioVolume_SL->setValue(generalSettings.varioVolume);
    ui->bgVolume_SL->setValue(generalSettings.backgroundVolume);
  }
  else {
    // The element type is spelled out because the list mixes labels and sliders, from which the
    // loop could not deduce a common type.
    for (QWidget * widget : std::initializer_list<QWidget *>{ui->beepVolume_label, ui->beepVolume_SL,
                                                             ui->wavVolume_label, ui->wavVolume_SL,
                                                             ui->varioVolume_label, ui->varioVolume_SL,
                                                             ui->bgVolume_label, ui->bgVolume_SL})
      widget->hide();
    ui->hideRow(ui->varioP0_label);
    ui->hideRow(ui->varioPMax_label);
    ui->hideRow(ui->varioR0_label);
  }

  if (capability(CAP_FAI_MODE))
    ui->faimode_CB->setChecked(generalSettings.fai);
  else
    ui->hideRow(ui->label_faimode);

  if (capability(CAP_COUNTRY_CODE))
    ui->countrycode_CB->setCurrentIndex(int(generalSettings.countryCode));
  else
    ui->hideRow(ui->countrycode_label);
  if (capability(CAP_UNITS_CHOICE))
    ui->units_CB->setCurrentIndex(int(generalSettings.imperial));
  else
    ui->hideRow(ui->units_label);

  ui->gpsFormatCB->setCurrentIndex(int(generalSettings.gpsFormat));

  if (isTaranisOrHorusBoard(board))
    ui->adjustRTC->setChecked(generalSettings.adjustRTC);
  else
    ui->adjustRTC->hide();

  if (isTaranisOrHorusBoard(board))
    ui->usbModeCB->setCurrentIndex(int(generalSettings.usbMode));
  else
    ui->hideRow(ui->usbModeLabel);

  if (capability(CAP_DISPLAY_TYPE)) {
    ui->displayTypeCB->setCurrentIndex(generalSettings.optrexDisplay ? 1 : 0);
  }
  else {
    ui->displayTypeCB->setDisabled(true);
    ui->hideRow(ui->label_displayType);
  }

  if (capability(CAP_VOLUME_CONTROL)) {
    // The capability is a number here, not just a yes or no. The maximum is set before showNumbers
    // fills the box, because Qt clamps a value already in a spin box when its range changes.
    ui->volume_SB->setMaximum(capability(CAP_MAX_VOLUME));
  }
  else {
    ui->volume_SB->setDisabled(true);
    ui->hideRow(ui->label_volume);
  }

  if (!capability(CAP_BACKLIGHT_BRIGHTNESS)) {
    ui->BLBright_SB->setDisabled(true);
    ui->hideRow(ui->label_BLBright);
  }
  if (!isHorusBoard(board)) {
    ui->OFFBright_SB->setDisabled(true);
    ui->hideRow(ui->label_OFFBright);
  }

  if (!capability(CAP_SOUND_MODE)) {
    ui->soundModeCB->setDisabled(true);
    ui->hideRow(ui->label_soundMode);
  }
  if (!capability(CAP_SOUND_PITCH)) {
    ui->speakerPitchSB->setDisabled(true);
    ui->hideRow(ui->label_speakerPitch);
  }
  // Only strength and mode are disabled here; setValues tests the same capability and hides the
  // row of the haptic length.
  if (!capability(CAP_HAPTIC)) {
    ui->hapticStrength->setDisabled(true);
    ui->hapticmodeCB->setDisabled(true);
  }

  // The capability gives the number of encoders, and zero hides the row.
  if (const int encoders = capability(CAP_ROTARY_ENCODERS))
    populateRotEncCB(encoders);
  else
    ui->hideRow(ui->re_label);

  // The contrast limits depend on the firmware and must be in place before showNumbers runs.
  ui->contrastSB->setRange(capability(CAP_CONTRAST_MIN), capability(CAP_CONTRAST_MAX));
  // The settings hold "disable" flags while the boxes say "warn", so the value is inverted here
  // and inverted back in the slots. A stored false gives a ticked box.
  ui->memwarnChkB->setChecked(!generalSettings.disableMemoryWarning);
  ui->alarmwarnChkB->setChecked(!generalSettings.disableAlarmWarning);

  if (isArmBoard(board))
    ui->rssiPowerOffWarnChkB->setChecked(!generalSettings.disableRssiPoweroffAlarm);
  else
    ui->hideRow(ui->label_15);

  // The splash setting has three forms: no row on Horus, a duration list on Taranis, and a plain
  // on/off box on the other boards.
  if (isHorusBoard(board)) {
    ui->hideRow(ui->splashScreenLabel);
  }
  else if (isTaranisBoard(board)) {
    ui->splashScreenChkB->hide();
    // The list runs opposite to the stored number: a stored 3 selects entry 0 and a stored 1
    // selects entry 2. The slot applies the same 3 - index to get back.
    ui->splashScreenDuration->setCurrentIndex(3 - generalSettings.splashDuration);
  }
  else {
    ui->splashScreenDuration->hide();
    ui->splashScreenChkB->setChecked(generalSettings.splashMode == 0);
  }

  setValues();
  showNumbers();

  // Shown while the panel fills its widgets, so that a stored value outside a control's
  // range is kept until the user edits that control.
  if (!isTaranisOrHorusBoard(board)) {
    // One bit per stick: a stored 5 (binary 0101) ticks boxes 0 and 2. stickReverseEdited rebuilds
    // the value in the same bit order.
    for (int i = 0; i < 4; i++)
      ui->stickReverse[i]->setChecked(generalSettings.stickReverse & (1u << i));
  }
  else {
    ui->hideRow(ui->stickReverseLB);
  }
  if (board == Board::BOARD_TYPE_X9D_PLUS || board == Board::BOARD_TYPE_X9E)
    ui->backlightColor_SL->setValue(int(generalSettings.backlightColor));
  else
    ui->hideRow(ui->backlightColor_label);
  if (!isArmBoard(board))
    ui->hideRow(ui->switchesDelayLabel);
  ui->blAlarm_ChkB->setChecked(generalSettings.flashBeep);
  if (!capability(CAP_BATTERY_METER_RANGE))
    ui->hideRow(ui->batMeterRangeLabel);

  // From here on a change counts as an edit by the user, so loading code added later belongs above
  // this line.
  lock = false;
  // This runs on every board, also after removeUnlockGroup, so that method has to leave the
  // sliders alive.
  for (QSlider * slider : ui->unlockSwitch)
    connect(slider, &QSlider::valueChanged, this, &GeneralSetupPanel::unlockSwitchEdited);
  for (QCheckBox * box : ui->stickReverse)
    connect(box, &QCheckBox::toggled, this, &GeneralSetupPanel::stickReverseEdited);
  disableMouseScrolling();
}

GeneralSetupPanel::~GeneralSetupPanel()
{
  // Frees the form object only. It holds plain pointers and declares no destructor, so the widgets
  // are not deleted through it.
  delete ui;
}

// Writes one field and reports the change, unless the panel is loading. T is the type of the field
// itself, so the same call serves numbers, flags and enumerations.
template <typename T, typename V>
void GeneralSetupPanel::store(T & field, V value)
{
  // Converted before the comparison, so the test sees exactly what would be stored. An equal value
  // returns without modified, which keeps a setting from being marked as changed when nothing is.
  const T converted = static_cast<T>(value);
  if (lock || field == converted)
    return;
  field = converted;
  emit modified();
}

// Qt also emits editingFinished when a box merely loses focus or Enter is pressed, so the number
// slots ask here first whether there is an edit to store.
bool GeneralSetupPanel::edited(const QWidget * box) const
{
  return !lock && LoadedValue::edited(box);
}

// Every number box shows the stored value as it is: again after each edit, which also keeps the
// pitch at max in the range that follows the pitch at zero.
void GeneralSetupPanel::showNumbers()
{
  // The previous state is restored at the end instead of clearing the flag: the constructor calls
  // this while still loading and needs lock to stay set, whereas a later refresh has to return to
  // the unlocked state.
  const bool wasLocked = lock;
  lock = true;
  const GeneralSettings & s = generalSettings;
  StoredValueMark::show(ui->contrastSB, int(s.contrast));
  StoredValueMark::show(ui->battwarningDSB, s.vBatWarn / 10.0);
  // Stored in units of 5 s: a stored 12 is shown as 60.
  StoredValueMark::show(ui->backlightautoSB, int(s.backlightDelay) * 5);
  StoredValueMark::show(ui->inactimerSB, int(s.inactivityTimer));
  StoredValueMark::show(ui->timezoneSB, s.timezone);
  // Stored as the distance from full brightness: a stored 30 is shown as 70.
  StoredValueMark::show(ui->BLBright_SB, 100 - int(s.backlightBright));
  StoredValueMark::show(ui->OFFBright_SB, int(s.backlightOffBright));
  StoredValueMark::show(ui->volume_SB, s.speakerVolume);
  StoredValueMark::show(ui->speakerPitchSB, int(s.speakerPitch));
  // Both limits are tenths with an offset, so a stored 0 means 9.0 for the minimum and 12.0 for
  // the maximum. A stored minimum of -5 is shown as (-5 + 90) / 10 = 8.5.
  if (firmware->getCapability(CAP_BATTERY_METER_RANGE)) {
    StoredValueMark::show(ui->vBatMinDSB, (s.vBatMin + 90) / 10.0);
    StoredValueMark::show(ui->vBatMaxDSB, (s.vBatMax + 120) / 10.0);
  }
  if (firmware->getCapability(CAP_AUDIO_VOLUMES)) {
    StoredValueMark::show(ui->varioP0_SB, 700 + s.varioPitch * 10);
    // The pitch at max is stored relative to the pitch at zero: the box shows the tone the radio plays.
    const int atZero = 700 + s.varioPitch * 10;
    // The range moves along with the pitch at zero. With varioPitch 5 and varioRange 20, atZero is
    // 750, the box runs from 950 to 2550 and shows 750 + 1000 + 200 = 1950.
    StoredValueMark::show(ui->varioPMax_SB, atZero + 1000 - 800, atZero + 1000 + 800, atZero + 1000 + s.varioRange * 10);
    StoredValueMark::show(ui->varioR0_SB, 500 + s.varioRepeat * 10);
  }
  // The same test hides the row in the constructor. A stored -15 is shown as 0 and a stored 0 as
  // 150.
  if (isArmBoard(board))
    StoredValueMark::show(ui->switchesDelay, 10 * (s.switchesDelay + 15));
  lock = wasLocked;
}

// Loads the controls that need no capability test, plus the haptic and sound ones, which are
// filled even when they are disabled. Fields that start at -2 are shifted to list positions: a
// stored -2 selects entry 0 and a stored 1 selects entry 3.
void GeneralSetupPanel::setValues()
{
  ui->beeperCB->setCurrentIndex(generalSettings.beeperMode + 2);
  ui->channelorderCB->setCurrentIndex(int(generalSettings.templateSetup));
  ui->stickmodeCB->setCurrentIndex(int(generalSettings.stickMode));
  if (firmware->getCapability(CAP_HAPTIC))
    ui->hapticLengthCB->setCurrentIndex(generalSettings.hapticLength + 2);
  else
    ui->hideRow(ui->label_HL);
  ui->soundModeCB->setCurrentIndex(int(generalSettings.speakerMode));
  ui->beeperlenCB->setCurrentIndex(generalSettings.beeperLength + 2);
  ui->hapticStrength->setValue(generalSettings.hapticStrength);
  ui->hapticmodeCB->setCurrentIndex(generalSettings.hapticMode + 2);
}

void GeneralSetupPanel::showUnlockSwitches()
{
  // Eight switches at two bits each fill the low 16 bits. For a stored 9 (binary 1001), switch 0
  // gets 1 and switch 1 gets 2.
  const unsigned positions = generalSettings.switchUnlockStates & 0xFFFF;
  for (int k = 0; k < 8; k++)
    ui->unlockSwitch[k]->setValue(int((positions >> (2 * k)) & 3));
}

void GeneralSetupPanel::populateBacklightCB()
{
  ui->backlightswCB->clear();
  // Adding entries to an empty combo box makes Qt select entry 0 and emit currentIndexChanged.
  // Without lock this would overwrite the stored mode with 0 before it is read below.
  ui->backlightswCB->addItems({tr("OFF"), tr("Keys"), tr("Sticks"), tr("Keys + Sticks"), tr("ON")});
  // A stored mode outside the list leaves the box on the first entry, and the stored value stays
  // untouched until the user picks another one.
  if (generalSettings.backlightMode >= 0 && generalSettings.backlightMode < ui->backlightswCB->count())
    ui->backlightswCB->setCurrentIndex(generalSettings.backlightMode);
}

void GeneralSetupPanel::populateVoiceLangCB()
{
  static const struct {
    const char * name;
    const char * code;
  } languages[] = {
    {QT_TR_NOOP("English"), "en"}, {QT_TR_NOOP("Dutch"), "nl"},   {QT_TR_NOOP("French"), "fr"},
    {QT_TR_NOOP("Italian"), "it"}, {QT_TR_NOOP("German"), "de"},  {QT_TR_NOOP("Czech"), "cz"},
    {QT_TR_NOOP("Slovak"), "sk"},  {QT_TR_NOOP("Spanish"), "es"}, {QT_TR_NOOP("Polish"), "pl"},
    {QT_TR_NOOP("Portuguese"), "pt"}, {QT_TR_NOOP("Russian"), "ru"}, {QT_TR_NOOP("Swedish"), "se"},
    {QT_TR_NOOP("Hungarian"), "hu"},
  };
  ui->voiceLang_CB->clear();
  // Read as a C string, so ttsLanguage has to be null-terminated; the slot below keeps it so.
  const QString current = QString::fromLatin1(generalSettings.ttsLanguage);
  for (const auto & language : languages) {
    ui->voiceLang_CB->addItem(tr(language.name), QString::fromLatin1(language.code));
    // The entry just added is the last one, hence count - 1. A code that is not in the table
    // leaves the first entry shown while the settings keep the stored code.
    if (current == QLatin1String(language.code))
      ui->voiceLang_CB->setCurrentIndex(ui->voiceLang_CB->count() - 1);
  }
}

void GeneralSetupPanel::populateRotEncCB(int count)
{
  static const char * const names[] = {QT_TR_NOOP("No"),        QT_TR_NOOP("RotEnc A"),  QT_TR_NOOP("Rot Enc B"),
                                       QT_TR_NOOP("Rot Enc C"), QT_TR_NOOP("Rot Enc D"), QT_TR_NOOP("Rot Enc E")};
  ui->re_CB->clear();
  // Entry 0 means no encoder, so count encoders give count + 1 entries: 2 yields "No" and the
  // first two names. The second condition stops at the end of the table if the firmware reports
  // more.
  for (int i = 0; i <= count && i < int(sizeof(names) / sizeof(names[0])); i++)
    ui->re_CB->addItem(tr(names[i]));
  ui->re_CB->setCurrentIndex(int(generalSettings.reNavigation));
}

void GeneralSetupPanel::on_beeperCB_currentIndexChanged(int index)
{
  // Qt reports -1 when a combo box has no selection, for instance after clear; that is not a
  // choice to store. The other combo slots skip it for the same reason.
  if (index >= 0)
    store(generalSettings.beeperMode, index - 2);
}

void GeneralSetupPanel::on_beeperlenCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.beeperLength, index - 2);
}

void GeneralSetupPanel::on_hapticmodeCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.hapticMode, index - 2);
}

void GeneralSetupPanel::on_hapticLengthCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.hapticLength, index - 2);
}

void GeneralSetupPanel::on_displayTypeCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.optrexDisplay, index != 0);
}

void GeneralSetupPanel::on_splashScreenDuration_currentIndexChanged(int index)
{
  // Mirrors the constructor: entry 0 is stored as 3 and entry 3 as 0.
  if (index >= 0)
    store(generalSettings.splashDuration, 3 - index);
}

void GeneralSetupPanel::on_mavbaud_CB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.mavbaud, index);
}

void GeneralSetupPanel::on_stickmodeCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.stickMode, index);
}

void GeneralSetupPanel::on_channelorderCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.templateSetup, index);
}

void GeneralSetupPanel::on_units_CB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.imperial, index);
}

void GeneralSetupPanel::on_gpsFormatCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.gpsFormat, index);
}

void GeneralSetupPanel::on_usbModeCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.usbMode, index);
}

void GeneralSetupPanel::on_soundModeCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.speakerMode, index);
}

void GeneralSetupPanel::on_backlightswCB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.backlightMode, index);
}

void GeneralSetupPanel::on_re_CB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.reNavigation, index);
}

void GeneralSetupPanel::on_countrycode_CB_currentIndexChanged(int index)
{
  if (index >= 0)
    store(generalSettings.countryCode, index);
}

void GeneralSetupPanel::on_voiceLang_CB_currentIndexChanged(int index)
{
  // This slot writes the array itself instead of going through store, so it has to check lock on
  // its own.
  if (lock || index < 0)
    return;
  const QByteArray code = ui->voiceLang_CB->itemData(index).toString().toLatin1();
  // The field takes two letters and a terminator, so it needs room for three characters. A shorter
  // code is padded with zeros.
  generalSettings.ttsLanguage[0] = code.size() > 0 ? code[0] : 0;
  generalSettings.ttsLanguage[1] = code.size() > 1 ? code[1] : 0;
  generalSettings.ttsLanguage[2] = 0;
  emit modified();
}

void GeneralSetupPanel::on_contrastSB_editingFinished()
{
  if (edited(ui->contrastSB))
    storeNumber(generalSettings.contrast, StoredValueMark::edited(ui->contrastSB));
}

void GeneralSetupPanel::on_battwarningDSB_editingFinished()
{
  if (edited(ui->battwarningDSB))
    storeNumber(generalSettings.vBatWarn, tenthsTruncated(StoredValueMark::edited(ui->battwarningDSB)));
}

void GeneralSetupPanel::on_vBatMinDSB_editingFinished()
{
  // Undoes the offset from showNumbers: 8.5 is 85 tenths, and 85 - 90 stores -5.
  if (edited(ui->vBatMinDSB))
    storeNumber(generalSettings.vBatMin, tenthsTruncated(StoredValueMark::edited(ui->vBatMinDSB)) - 90);
}

void GeneralSetupPanel::on_vBatMaxDSB_editingFinished()
{
  if (edited(ui->vBatMaxDSB))
    storeNumber(generalSettings.vBatMax, tenthsTruncated(StoredValueMark::edited(ui->vBatMaxDSB)) - 120);
}

void GeneralSetupPanel::on_inactimerSB_editingFinished()
{
  if (edited(ui->inactimerSB))
    storeNumber(generalSettings.inactivityTimer, StoredValueMark::edited(ui->inactimerSB));
}

void GeneralSetupPanel::on_speakerPitchSB_editingFinished()
{
  if (edited(ui->speakerPitchSB))
    storeNumber(generalSettings.speakerPitch, StoredValueMark::edited(ui->speakerPitchSB));
}

void GeneralSetupPanel::on_volume_SB_editingFinished()
{
  if (edited(ui->volume_SB))
    storeNumber(generalSettings.speakerVolume, StoredValueMark::edited(ui->volume_SB));
}

void GeneralSetupPanel::on_varioP0_SB_editingFinished()
{
  // varioRange is relative to this pitch, so raising varioPitch from 5 to 10 also moves the tone
  // at max up by 50, without touching varioRange.
  if (edited(ui->varioP0_SB))
    storeNumber(generalSettings.varioPitch, (StoredValueMark::edited(ui->varioP0_SB) - 700) / 10);
}

void GeneralSetupPanel::on_varioPMax_SB_editingFinished()
{
  // Takes the current pitch at zero and the fixed 1000 off the shown tone: with varioPitch 5, a
  // shown 1950 gives (1950 - 750 - 1000) / 10 = 20.
  if (edited(ui->varioPMax_SB))
    storeNumber(generalSettings.varioRange,
                (StoredValueMark::edited(ui->varioPMax_SB) - (700 + (generalSettings.varioPitch * 10)) - 1000) / 10);
}

void GeneralSetupPanel::on_varioR0_SB_editingFinished()
{
  if (edited(ui->varioR0_SB))
    storeNumber(generalSettings.varioRepeat, (StoredValueMark::edited(ui->varioR0_SB) - 500) / 10);
}

// The time-out is kept in steps of 5 s: a value between two steps is stored as the step below.
void GeneralSetupPanel::on_backlightautoSB_editingFinished()
{
  if (edited(ui->backlightautoSB))
    storeNumber(generalSettings.backlightDelay, StoredValueMark::edited(ui->backlightautoSB) / 5);
}

void GeneralSetupPanel::on_BLBright_SB_editingFinished()
{
  // A brightness of 70 is stored as 30, the reverse of what showNumbers does.
  if (edited(ui->BLBright_SB))
    storeNumber(generalSettings.backlightBright, 100 - StoredValueMark::edited(ui->BLBright_SB));
}

void GeneralSetupPanel::on_OFFBright_SB_editingFinished()
{
  if (edited(ui->OFFBright_SB))
    storeNumber(generalSettings.backlightOffBright, StoredValueMark::edited(ui->OFFBright_SB));
}

void GeneralSetupPanel::on_timezoneSB_editingFinished()
{
  if (edited(ui->timezoneSB))
    storeNumber(generalSettings.timezone, StoredValueMark::edited(ui->timezoneSB));
}

void GeneralSetupPanel::on_hapticStrength_valueChanged()
{
  // Sliders store at every step of a drag, so modified may be emitted many times during one
  // movement.
  store(generalSettings.hapticStrength, ui->hapticStrength->value());
}

void GeneralSetupPanel::on_beepVolume_SL_valueChanged()
{
  store(generalSettings.beepVolume, ui->beepVolume_SL->value());
}

void GeneralSetupPanel::on_wavVolume_SL_valueChanged()
{
  store(generalSettings.wavVolume, ui->wavVolume_SL->value());
}

void GeneralSetupPanel::on_varioVolume_SL_valueChanged()
{
  store(generalSettings.varioVolume, ui->varioVolume_SL->value());
}

void GeneralSetupPanel::on_bgVolume_SL_valueChanged()
{
  store(generalSettings.backgroundVolume, ui->bgVolume_SL->value());
}

void GeneralSetupPanel::on_backlightColor_SL_valueChanged()
{
  store(generalSettings.backlightColor, ui->backlightColor_SL->value());
}

// Stored at each step; a box that showed a value outside its range shows what the step stored.
void GeneralSetupPanel::on_switchesDelay_valueChanged(int)
{
  // store would ignore a locked call anyway, but the refresh below has to be skipped too:
  // showNumbers changes this box and could otherwise call itself again through this slot.
  if (lock)
    return;
  // Reverses 10 * (stored + 15): a shown 150 gives 15 - 15 = 0, and a shown 0 gives -15.
  store(generalSettings.switchesDelay, StoredValueMark::edited(ui->switchesDelay) / 10 - 15);
  if (StoredValueMark::isMarked(ui->switchesDelay))
    showNumbers();
}

void GeneralSetupPanel::on_splashScreenChkB_stateChanged(int state)
{
  // Ticked is stored as 0 and unticked as 1. The constructor ticks the box for 0 only, so another
  // stored value is shown as unticked.
  store(generalSettings.splashMode, state ? 0 : 1);
}

void GeneralSetupPanel::on_alarmwarnChkB_stateChanged(int state)
{
  // A state of 0 is unticked, which turns the "disable" flag on.
  store(generalSettings.disableAlarmWarning, state == 0);
}

void GeneralSetupPanel::on_memwarnChkB_stateChanged(int state)
{
  store(generalSettings.disableMemoryWarning, state == 0);
}

void GeneralSetupPanel::on_rssiPowerOffWarnChkB_stateChanged(int state)
{
  store(generalSettings.disableRssiPoweroffAlarm, state == 0);
}

void GeneralSetupPanel::on_blAlarm_ChkB_stateChanged()
{
  store(generalSettings.flashBeep, ui->blAlarm_ChkB->isChecked());
}

void GeneralSetupPanel::on_adjustRTC_stateChanged(int state)
{
  store(generalSettings.adjustRTC, state != 0);
}

// Enabling FAI mode cannot be undone on the radio: it is stored only once the user confirms.
void GeneralSetupPanel::on_faimode_CB_stateChanged(int state)
{
  if (lock)
    return;
  if (state) {
    // An answer other than Yes counts as a refusal. Switching the mode off asks nothing and goes
    // straight to store.
    if (ShellPrompts::question(this, tr("Kelvra Plindrake"),
                               tr("If you enable FAI, only RSSI and RxBt sensors will keep working.\nThis function "
                                  "cannot be disabled by the radio.\nAre you sure ?"),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes) {
      // Unticking the box calls this slot again, and lock makes that nested call return at once,
      // so the refused choice leaves the settings alone.
      lock = true;
      ui->faimode_CB->setChecked(false);
      lock = false;
      return;
    }
  }
  store(generalSettings.fai, state != 0);
}

void GeneralSetupPanel::stickReverseEdited()
{
  // Rebuilt from the four boxes on each change, so the order of the clicks does not matter: boxes
  // 0 and 2 ticked give 1 + 4 = 5.
  unsigned value = 0;
  for (int i = 0; i < 4; i++)
    if (ui->stickReverse[i]->isChecked())
      value |= 1u << i;
  store(generalSettings.stickReverse, value);
}

void GeneralSetupPanel::unlockSwitchEdited()
{
  unsigned value = 0;
  // Packs the positions the way showUnlockSwitches unpacks them: switch 0 at 1 and switch 1 at 2
  // give 1 + 8 = 9. A position above 3 would carry into the bits of the next switch.
  for (int k = 0; k < 8; k++)
    value += unsigned(ui->unlockSwitch[k]->value()) << (2 * k);
  store(generalSettings.switchUnlockStates, value);
}
