/*
 * Builds the controls of the general setup page in code and keeps pointers to them. setupUi()
 * stores the parent widget first, because the small factory methods create each control as its
 * child. addRow() puts a caption and its controls on the next row of a column and records them in
 * the rows map, from which hideRow() later hides the whole line. Ranges and choices are set here
 * but no stored settings are loaded, and three of the lists start empty. removeUnlockGroup() takes
 * the switch group at the bottom away again, so it has to run after setupUi().
 */
#include "generalsetupform.h"

#include "generalsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// Shared by the three warning checkboxes. A free function has no class context for tr(), so it
// names "GeneralSetup" itself; a changed context or text no longer matches its existing
// translations.
const QString warningsHelp()
{
  return QCoreApplication::translate(
    "GeneralSetup",
    "<html><head/><body><p><span style=\" text-decoration: underline;\">Warnings</span></p><p><br/></p>"
    "<p>These will define startup warnings.</p>"
    "<p>Throttle warning - will alert if the throttle is not at idle during startup</p>"
    "<p>Switch warning - will alert if switches are not in their defaul position</p>"
    "<p>Memory warning - will alert if there's not a lot of memory left</p>"
    "<p>Silent mode warning - will alert you if the beeper is set to quiet (0)</p></body></html>");
}

}  // namespace

// The label becomes a child of the form, which deletes it. Like the other factories it needs the
// form pointer to be set.
QLabel * Ui_GeneralSetup::label(const char * name, const QString & text)
{
  auto * result = new QLabel(text, form);
  result->setObjectName(QString::fromLatin1(name));
  return result;
}

// The position of an item in the list is its index in the combo box, so reordering the texts
// changes what each index stands for. An empty list is allowed and leaves the choices to be added
// later.
QComboBox * Ui_GeneralSetup::combo(const char * name, const QStringList & items)
{
  auto * result = new QComboBox(form);
  result->setObjectName(QString::fromLatin1(name));
  result->addItems(items);
  return result;
}

// The range also limits values set by code: QSpinBox moves a number outside it to the nearest
// bound. With a range of 10 to 45, setting 50 leaves 45 in the field.
QSpinBox * Ui_GeneralSetup::spin(const char * name, int minimum, int maximum, int step, const QString & suffix)
{
  auto * result = new QSpinBox(form);
  result->setObjectName(QString::fromLatin1(name));
  result->setRange(minimum, maximum);
  result->setSingleStep(step);
  result->setSuffix(suffix);
  return result;
}

QDoubleSpinBox * Ui_GeneralSetup::doubleSpin(const char * name, double minimum, double maximum,
                                             const QString & suffix)
{
  auto * result = new QDoubleSpinBox(form);
  result->setObjectName(QString::fromLatin1(name));
  // Comes before the range, because QDoubleSpinBox rounds its bounds to the decimals in force. One
  // decimal matches the step of 0.1.
  result->setDecimals(1);
  result->setRange(minimum, maximum);
  result->setSingleStep(0.1);
  result->setSuffix(suffix);
  return result;
}

QSlider * Ui_GeneralSetup::slider(const char * name, int minimum, int maximum, int pageStep)
{
  auto * result = new QSlider(Qt::Horizontal, form);
  result->setObjectName(QString::fromLatin1(name));
  result->setRange(minimum, maximum);
  // The page step is the jump made by a click beside the handle or by the page keys.
  result->setPageStep(pageStep);
  // Keeps the handle usable when several sliders share a row.
  result->setMinimumWidth(80);
  return result;
}

QCheckBox * Ui_GeneralSetup::check(const char * name, const QString & text)
{
  auto * result = new QCheckBox(text, form);
  result->setObjectName(QString::fromLatin1(name));
  return result;
}

// Packs several controls side by side into one new widget, so that a grid cell can hold them and
// one hide() covers them all. The controls move from the form to the container and are deleted
// with it.
QWidget * Ui_GeneralSetup::inRow(QList<QWidget *> widgets)
{
  auto * container = new QWidget(form);
  auto * layout = new QHBoxLayout(container);
  // Without margins the group lines up with the rows that hold a single control.
  layout->setContentsMargins(0, 0, 0, 0);
  for (QWidget * widget : widgets) {
    widget->setParent(container);
    layout->addWidget(widget);
  }
  return container;
}

// Adds a line below those already in the grid, with the caption in column 0 and the control in
// column 1. Rows therefore appear in the order of the calls. The returned caption is the key that
// hideRow() needs, so it is worth keeping for a row that may have to go.
QLabel * Ui_GeneralSetup::addRow(QGridLayout * grid, const char * labelName, const char * text,
                                 QList<QWidget *> controls)
{
  // An empty QGridLayout already reports one row, so the first line lands in row 1 and row 0 stays
  // empty.
  const int row = grid->rowCount();
  // The callers only mark the text with QT_TRANSLATE_NOOP, which leaves it as it is for the
  // translation tools; the lookup happens here.
  QLabel * rowLabel = label(labelName, tr(text));
  grid->addWidget(rowLabel, row, 0);
  QWidget * control = controls.size() == 1 ? controls.first() : inRow(controls);
  grid->addWidget(control, row, 1);
  // For several controls the map holds their container and not the parts. The battery meter row
  // has four widgets but one entry, and hiding that entry hides the four.
  rows.insert(rowLabel, controls.size() == 1 ? controls : QList<QWidget *>{control});
  return rowLabel;
}

void Ui_GeneralSetup::hideRow(QLabel * rowLabel)
{
  // Hidden widgets take no space in a layout, so the rows below move up.
  rowLabel->hide();
  // A caption that addRow() didn't create has no entry; value() then gives an empty list and just
  // the caption is hidden.
  for (QWidget * control : rows.value(rowLabel))
    control->hide();
}

// Hides the heading with the eight captions and sliders. They stay children of the form, so their
// pointers remain valid.
void Ui_GeneralSetup::removeUnlockGroup()
{
  ro_label->hide();
  for (int i = 0; i < 8; i++) {
    unlockLabel[i]->hide();
    unlockSwitch[i]->hide();
  }
  // A layout has no hide() of its own, so the grid is taken out of the outer layout instead.
  if (QLayout * top = form->layout())
    top->removeItem(unlockGrid);
}

void Ui_GeneralSetup::setupUi(QWidget * widget)
{
  // Must come first: the helpers below use this pointer as the parent of what they create.
  form = widget;
  form->setObjectName(QStringLiteral("GeneralSetup"));
  // The outer grid has three columns: the left rows, a fixed gap of 20 pixels and the right rows.
  // The unlock group further down spans all three.
  auto * top = new QGridLayout(form);
  auto * left = new QGridLayout();
  auto * right = new QGridLayout();
  top->addLayout(left, 0, 0);
  top->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
  top->addLayout(right, 0, 2);

  // Used for both the beeper and the haptic length, so the two lists have the same five choices at
  // the same indexes.
  const QStringList lengths = {tr("X-Short"), tr("Short"), tr("Normal"), tr("Long"), tr("X-Long")};

  // Left column.
  beeperCB = combo("beeperCB", {tr("Quiet"), tr("Alarms Only"), tr("No Keys"), tr("All")});
  beeperCB->setWhatsThis(tr("Beeper volume\n\n0 - Quiet.  No beeps at all.\n1 - No Keys.  Normal beeps but menu "
                            "keys do not beep.\n2 - Normal.\n3 - Loud.\n4 - Extra loud."));
  addRow(left, "label_12", QT_TRANSLATE_NOOP("GeneralSetup", "Beeper Mode"), {beeperCB});
  beeperlenCB = combo("beeperlenCB", lengths);
  addRow(left, "label_beeperlen", QT_TRANSLATE_NOOP("GeneralSetup", "Beeper Length"), {beeperlenCB});
  hapticmodeCB = combo("hapticmodeCB", {tr("Quiet"), tr("Only Alarms"), tr("No Keys"), tr("All")});
  addRow(left, "label_hapticmode", QT_TRANSLATE_NOOP("GeneralSetup", "Haptic Mode"), {hapticmodeCB});
  hapticLengthCB = combo("hapticLengthCB", lengths);
  label_HL = addRow(left, "label_HL", QT_TRANSLATE_NOOP("GeneralSetup", "Haptic Length"), {hapticLengthCB});
  // Five positions with 0 in the middle; the volume sliders in the right column use the same
  // scale.
  hapticStrength = slider("hapticStrength", -2, 2, 1);
  addRow(left, "label_hapticStrengthSB", QT_TRANSLATE_NOOP("GeneralSetup", "Haptic Strength"), {hapticStrength});
  contrastSB = spin("contrastSB", 10, 45);
  addRow(left, "label_contrast", QT_TRANSLATE_NOOP("GeneralSetup", "Contrast"), {contrastSB});
  battwarningDSB = doubleSpin("battwarningDSB", 4.0, 12.0, tr(" V"));
  battwarningDSB->setWhatsThis(tr("Battery warning voltage.\nThis is the threashhold where the battery warning "
                                  "sounds.\n\nAcceptable values are 5v..10v"));
  addRow(left, "label_2", QT_TRANSLATE_NOOP("GeneralSetup", "Battery Warning"), {battwarningDSB});
  vBatMinDSB = doubleSpin("vBatMinDSB", 4.0, 16.0, tr("v"));
  vBatMaxDSB = doubleSpin("vBatMaxDSB", 4.0, 16.0, tr("v"));
  // The two fields and their Min and Max captions form one row, so hiding it through
  // batMeterRangeLabel takes all four away together.
  batMeterRangeLabel = addRow(left, "batMeterRangeLabel", QT_TRANSLATE_NOOP("GeneralSetup", "Battery Meter Range"),
                              {label("HasBatMeterMinRangeLabel", tr("Min")), vBatMinDSB,
                               label("HasBatMeterMaxRangeLabel", tr("Max")), vBatMaxDSB});
  displayTypeCB = combo("displayTypeCB", {tr("Standard"), tr("Optrex")});
  label_displayType = addRow(left, "label_displayType", QT_TRANSLATE_NOOP("GeneralSetup", "LCD Display Type"), {displayTypeCB});
  // 0 is inside the range because it switches the inactivity alarm off.
  inactimerSB = spin("inactimerSB", 0, 120, 1, tr(" min"));
  inactimerSB->setWhatsThis(tr("If not zero will sound beeps if the transmitter has been left without inputs for "
                               "the specified number of minutes."));
  addRow(left, "label_6", QT_TRANSLATE_NOOP("GeneralSetup", "Inactivity Timer"), {inactimerSB});
  splashScreenChkB = check("splashScreenChkB");
  splashScreenChkB->setToolTip(tr("Show splash screen on startup"));
  splashScreenChkB->setWhatsThis(tr("Show splash screen on startup"));
  splashScreenDuration =
    combo("splashScreenDuration", {tr("---"), tr("2s"), tr("3s"), tr("4s"), tr("6s"), tr("8s"), tr("10s"), tr("15s")});
  // Checkbox and duration list share this row, and hideRow() removes both. To show just one of
  // them, the other has to be hidden by itself.
  splashScreenLabel = addRow(left, "splashScreenLabel", QT_TRANSLATE_NOOP("GeneralSetup", "Show Splash Screen on Startup"),
                             {splashScreenChkB, splashScreenDuration});
  alarmwarnChkB = check("alarmwarnChkB");
  alarmwarnChkB->setWhatsThis(warningsHelp());
  addRow(left, "label_27", QT_TRANSLATE_NOOP("GeneralSetup", "\"No Sound\" Warning"), {alarmwarnChkB});
  memwarnChkB = check("memwarnChkB");
  memwarnChkB->setWhatsThis(warningsHelp());
  addRow(left, "label_11", QT_TRANSLATE_NOOP("GeneralSetup", "Low EEPROM Warning"), {memwarnChkB});
  rssiPowerOffWarnChkB = check("rssiPowerOffWarnChkB");
  rssiPowerOffWarnChkB->setWhatsThis(warningsHelp());
  label_15 = addRow(left, "label_15", QT_TRANSLATE_NOOP("GeneralSetup", "RSSI Poweroff Warning"), {rssiPowerOffWarnChkB});
  mavbaud_CB = combo("mavbaud_CB", {tr("4800 Baud"), tr("9600 Baud"), tr("14400 Baud"), tr("19200 Baud"),
                                    tr("38400 Baud"), tr("57600 Baud"), tr("76800 Baud"), tr("115200 Baud")});
  mavbaud_label = addRow(left, "mavbaud_label", QT_TRANSLATE_NOOP("GeneralSetup", "MAVLink Baud Rate"), {mavbaud_CB});
  stickmodeCB = combo("stickmodeCB", {tr("Mode 1 (RUD ELE THR AIL)"), tr("Mode 2 (RUD THR ELE AIL)"),
                                      tr("Mode 3 (AIL ELE THR RUD)"), tr("Mode 4 (AIL THR ELE RUD)")});
  stickmodeCB->setWhatsThis(tr("Mode selection:\n\nMode 1:\n  Left stick:  Elevator, Rudder\n  Right stick:  "
                               "Throttle, Aileron\n\nMode 2:\n  Left stick:  Throttle, Rudder\n  Right stick:  "
                               "Elevator, Aileron\n\nMode 3:\n  Left stick:  Elevator, Aileron\n  Right stick:  "
                               "Throttle, Rudder\n\nMode 4:\n  Left stick:  Throttle, Aileron\n  Right stick:  "
                               "Elevator, Rudder\n\n"));
  addRow(left, "label_14", QT_TRANSLATE_NOOP("GeneralSetup", "Stick Mode"), {stickmodeCB});
  channelorderCB = combo("channelorderCB", channelOrderTexts());
  channelorderCB->setWhatsThis(tr("<html><head/><body><p>Channel order</p><p><br/></p><p>Defines the order of the "
                                  "default mixes created on a new model.</p></body></html>"));
  addRow(left, "label_13", QT_TRANSLATE_NOOP("GeneralSetup", "Default Channel Order"), {channelorderCB});
  units_CB = combo("units_CB", {tr("Metric"), tr("Imperial")});
  units_label = addRow(left, "units_label", QT_TRANSLATE_NOOP("GeneralSetup", "Measurement Units"), {units_CB});
  gpsFormatCB = combo("gpsFormatCB", {tr("DMS"), tr("NMEA")});
  addRow(left, "gpsFormatLabel", QT_TRANSLATE_NOOP("GeneralSetup", "GPS Coordinates"), {gpsFormatCB});
  // The step of 10 applies to the arrows and the wheel; a typed value such as 125 is accepted too.
  switchesDelay = spin("switchesDelay", 0, 1000, 10, tr(" ms"));
  switchesDelayLabel =
    addRow(left, "switchesDelayLabel", QT_TRANSLATE_NOOP("GeneralSetup", "Play Delay (switch mid position)"), {switchesDelay});
  usbModeCB = combo("usbModeCB",
                    {tr("Ask on Connect"), tr("Joystick (HID)"), tr("USB Mass Storage"), tr("USB Serial (CDC)")});
  usbModeLabel = addRow(left, "usbModeLabel", QT_TRANSLATE_NOOP("GeneralSetup", "USB Mode"), {usbModeCB});

  // Right column.
  soundModeCB = combo("soundModeCB", {tr("Beeper"), tr("Speaker"), tr("BeeperVoice"), tr("SpeakerVoice")});
  label_soundMode = addRow(right, "label_soundMode", QT_TRANSLATE_NOOP("GeneralSetup", "Sound Mode"), {soundModeCB});
  speakerPitchSB = spin("speakerPitchSB", 0, 20);  // 0: what a new radio holds
  label_speakerPitch = addRow(right, "label_speakerPitch", QT_TRANSLATE_NOOP("GeneralSetup", "Speaker Pitch (spkr only)"), {speakerPitchSB});
  volume_SB = spin("volume_SB", 0, 23);
  label_volume = addRow(right, "label_volume", QT_TRANSLATE_NOOP("GeneralSetup", "Speaker Volume"), {volume_SB});

  // The four volume sliders stand in two rows of caption and slider pairs, in a grid of their own.
  // They don't go through addRow(), so the rows map doesn't know them: caption and slider must
  // each be hidden directly.
  auto * volumes = new QGridLayout();
  beepVolume_SL = slider("beepVolume_SL", -2, 2, 1);
  wavVolume_SL = slider("wavVolume_SL", -2, 2, 1);
  varioVolume_SL = slider("varioVolume_SL", -2, 2, 1);
  bgVolume_SL = slider("bgVolume_SL", -2, 2, 1);
  beepVolume_label = label("beepVolume_label", tr("Beep volume"));
  wavVolume_label = label("wavVolume_label", tr("Wav volume"));
  varioVolume_label = label("varioVolume_label", tr("Vario volume"));
  bgVolume_label = label("bgVolume_label", tr("Background volume"));
  volumes->addWidget(beepVolume_label, 0, 0);
  volumes->addWidget(beepVolume_SL, 0, 1);
  volumes->addWidget(wavVolume_label, 0, 2);
  volumes->addWidget(wavVolume_SL, 0, 3);
  volumes->addWidget(varioVolume_label, 1, 0);
  volumes->addWidget(varioVolume_SL, 1, 1);
  volumes->addWidget(bgVolume_label, 1, 2);
  volumes->addWidget(bgVolume_SL, 1, 3);
  // Takes the next row of the right column across both its columns. The addRow() calls that follow
  // continue below it.
  right->addLayout(volumes, right->rowCount(), 0, 1, 2);

  varioP0_SB = spin("varioP0_SB", 300, 1100, 10, tr(" Hz"));
  varioP0_label = addRow(right, "varioP0_label", QT_TRANSLATE_NOOP("GeneralSetup", "Vario pitch at zero"), {varioP0_SB});
  // This range starts at 1300, above the 1100 at which the pitch at zero ends, so the fields can't
  // put the maximum below the zero pitch.
  varioPMax_SB = spin("varioPMax_SB", 1300, 2900, 10, tr(" Hz"));
  varioPMax_label = addRow(right, "varioPMax_label", QT_TRANSLATE_NOOP("GeneralSetup", "Vario pitch at max"), {varioPMax_SB});
  varioR0_SB = spin("varioR0_SB", 200, 1000, 10, tr(" ms"));
  varioR0_label = addRow(right, "varioR0_label", QT_TRANSLATE_NOOP("GeneralSetup", "Vario repeat at zero"), {varioR0_SB});
  // Left empty, as are re_CB and voiceLang_CB below: their choices are not fixed by the form and
  // have to be added before an index is selected.
  backlightswCB = combo("backlightswCB", {});
  backlightswCB->setWhatsThis(
    tr("This is the switch selectrion for turning on the backlight (if installed).\n\n"));
  addRow(right, "label_4", QT_TRANSLATE_NOOP("GeneralSetup", "Backlight Switch"), {backlightswCB});
  // 0 leaves the automatic switch-off unused; other values are seconds, up to ten minutes.
  backlightautoSB = spin("backlightautoSB", 0, 600, 5, tr(" sec"));
  backlightautoSB->setWhatsThis(tr("If this value is not 0, any keypress will turn on the backlight and turn it off "
                                   "after the specified number of seconds."));
  addRow(right, "label_5", QT_TRANSLATE_NOOP("GeneralSetup", "Backlight  Auto OFF after"), {backlightautoSB});
  blAlarm_ChkB = check("blAlarm_ChkB");
  addRow(right, "blAlarm_LB", QT_TRANSLATE_NOOP("GeneralSetup", "Backlight flash on alarm"), {blAlarm_ChkB});
  BLBright_SB = spin("BLBright_SB", 0, 100);
  label_BLBright = addRow(right, "label_BLBright", QT_TRANSLATE_NOOP("GeneralSetup", "Backlight Brightness"), {BLBright_SB});
  OFFBright_SB = spin("OFFBright_SB", 5, 100);
  label_OFFBright = addRow(right, "label_OFFBright", QT_TRANSLATE_NOOP("GeneralSetup", "Backlight OFF Brightness"), {OFFBright_SB});
  // The handle moves between the captions Color 1 at 0 and Color 2 at 20; a page step of 5 crosses
  // the range in four jumps.
  backlightColor_SL = slider("backlightColor_SL", 0, 20, 5);
  backlightColor_label =
    addRow(right, "backlightColor_label", QT_TRANSLATE_NOOP("GeneralSetup", "Backlight color"),
           {label("backlightColor1_label", tr("Color 1")), backlightColor_SL, label("backlightColor2_label", tr("Color 2"))});
  re_CB = combo("re_CB", {});
  re_label = addRow(right, "re_label", QT_TRANSLATE_NOOP("GeneralSetup", "RotEnc Navigation"), {re_CB});
  // Names and texts count from 1 while the array counts from 0: stickReverse[0] is named
  // stickReverse1 and shows "1". The temporary byte array lives until the end of the statement,
  // and check() has copied the name into a QString by then.
  for (int i = 0; i < 4; i++)
    stickReverse[i] = check(QStringLiteral("stickReverse%1").arg(i + 1).toLatin1().constData(), QString::number(i + 1));
  stickReverseLB = addRow(right, "stickReverseLB", QT_TRANSLATE_NOOP("GeneralSetup", "Stick reverse"),
                          {stickReverse[0], stickReverse[1], stickReverse[2], stickReverse[3]});
  faimode_CB = check("faimode_CB");
  faimode_CB->setToolTip(tr("If you enable FAI, only RSSI and RxBt sensors will keep working. This function cannot "
                            "be disabled by the radio."));
  label_faimode = addRow(right, "label_faimode", QT_TRANSLATE_NOOP("GeneralSetup", "FAI Mode"), {faimode_CB});
  countrycode_CB = combo("countrycode_CB", {tr("America"), tr("Japan"), tr("Europe")});
  countrycode_label = addRow(right, "countrycode_label", QT_TRANSLATE_NOOP("GeneralSetup", "Country Code"), {countrycode_CB});
  timezoneSB = spin("timezoneSB", -14, 12);
  adjustRTC = check("adjustRTC", tr("Adjust RTC"));
  // Right-to-left puts the text to the left of its box, so the caption stands between the timezone
  // field and the checkbox.
  adjustRTC->setLayoutDirection(Qt::RightToLeft);
  adjustRTC->setToolTip(tr("Automatically adjust the radio's clock if a GPS is connected to telemetry."));
  addRow(right, "label_timezone", QT_TRANSLATE_NOOP("GeneralSetup", "Timeshift from UTC"), {timezoneSB, adjustRTC});
  voiceLang_CB = combo("voiceLang_CB", {});
  VoiceLang_label = addRow(right, "VoiceLang_label", QT_TRANSLATE_NOOP("GeneralSetup", "Voice Language"), {voiceLang_CB});
  // The stretch goes to the empty row after the last one, which takes up spare height and keeps
  // the shorter column packed at the top. It has to follow the last addRow() of the column, as a
  // row added later would land below the gap.
  left->setRowStretch(left->rowCount(), 1);
  right->setRowStretch(right->rowCount(), 1);

  // Read-only unlock group.
  ro_label = label("ro_label", tr("Readonly Unlock"));
  top->addWidget(ro_label, 1, 0, 1, 3);
  // Captions stand in row 0 and sliders in row 1 of this grid, one column per switch.
  // removeUnlockGroup() relies on the pointer to take the group out of the form.
  unlockGrid = new QGridLayout();
  unlockGrid->setObjectName(QStringLiteral("TaranisReadOnlyUnlock"));
  static const char * const switches[] = {"SA", "SB", "SC", "SD", "SE", "SF", "SG", "SH"};
  for (int i = 0; i < 8; i++) {
    unlockLabel[i] = label(QStringLiteral("ro%1_label").arg(i + 1).toLatin1().constData(), QString::fromLatin1(switches[i]));
    unlockLabel[i]->setAlignment(Qt::AlignCenter);
    // Made directly, since slider() creates horizontal ones only.
    unlockSwitch[i] = new QSlider(Qt::Vertical, form);
    unlockSwitch[i]->setObjectName(QStringLiteral("chk") + QLatin1String(switches[i]));
    // Indexes 5 and 7, the switches SF and SH, have two positions (0 and 1); the other six have
    // three (0 to 2).
    unlockSwitch[i]->setRange(0, i == 5 || i == 7 ? 1 : 2);
    unlockSwitch[i]->setPageStep(1);
    // A vertical QSlider has its minimum at the bottom; inverted, position 0 is at the top.
    unlockSwitch[i]->setInvertedAppearance(true);
    unlockSwitch[i]->setTickPosition(QSlider::TicksBothSides);
    unlockSwitch[i]->setTickInterval(1);
    unlockGrid->addWidget(unlockLabel[i], 0, i);
    unlockGrid->addWidget(unlockSwitch[i], 1, i, Qt::AlignHCenter);
  }
  top->addLayout(unlockGrid, 2, 0, 1, 3);
  // The expanding spacer in the last row takes the spare height of the page, so that the groups
  // above keep their natural size.
  top->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);
}
