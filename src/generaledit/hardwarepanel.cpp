/*
 * Builds the hardware form in code and ties it to the general settings. setupUi creates rows for
 * the largest radio, then the panel's constructor hides what the board lacks and binds names and
 * types to their fields through setField. The number boxes take another path: their slots call
 * numberEdited, which stores the value, has setValues show all of them again and reports a change.
 * The shared lock flag makes the slots ignore changes that the panel makes itself. Slots are
 * connected by object name as the last step, so the names given in setupUi are part of the
 * contract.
 */
#include "hardwarepanel.h"

#include "autocombobox.h"
#include "autolineedit.h"
#include "firmware.h"
#include "generalsettings.h"
#include "loadedvalue.h"
#include "storedvaluemark.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QSpinBox>

namespace {

// Upper limit of switch rows in the form; the constructor hides the rows beyond the board's own
// switch count. Row 17, the last, is named with 'a' + 17, which gives "sr".
constexpr int SWITCH_ROWS = 18;
// Shared by sticks, pots, sliders and PPM boxes. The sticks and sliders tables in setupUi hold
// exactly this many entries, so a larger number needs longer tables too.
constexpr int CONTROL_ROWS = 4;

}  // namespace

// The form: one grid of a label, a name or value, and a type per row.
class Ui_Hardware
{
    // Gives tr() a translation context in a class that is no QObject. It has to be the same
    // "Hardware" as in the QT_TRANSLATE_NOOP entries, or the stick labels would not find their
    // translations.
    Q_DECLARE_TR_FUNCTIONS(Hardware)

  public:
    QLabel * stickLabel[CONTROL_ROWS];
    AutoLineEdit * stickName[CONTROL_ROWS];
    QLabel * potLabel[CONTROL_ROWS];
    AutoLineEdit * potName[CONTROL_ROWS];
    AutoComboBox * potType[CONTROL_ROWS];
    QLabel * sliderLabel[CONTROL_ROWS];
    AutoLineEdit * sliderName[CONTROL_ROWS];
    AutoComboBox * sliderType[CONTROL_ROWS];
    QFrame * potsTypeSeparator_1;
    QLabel * switchLabel[SWITCH_ROWS];
    AutoLineEdit * switchName[SWITCH_ROWS];
    AutoComboBox * switchType[SWITCH_ROWS];
    QFrame * potsTypeSeparator_2;
    QLabel * bluetoothLabel;
    // Holds the mode, the name and its caption, so hiding this one widget hides the whole row
    // except the label.
    QWidget * bluetoothWidget;
    AutoComboBox * bluetoothMode;
    AutoLineEdit * bluetoothName;
    QLabel * filterLabel;
    QCheckBox * filterEnable;
    QLabel * serialPortLabel;
    QComboBox * serialPortMode;
    QLabel * txVoltageCalibrationLabel;
    QDoubleSpinBox * txVoltageCalibration;
    QLabel * txCurrentCalibrationLabel;
    QSpinBox * txCurrentCalibration;
    QSpinBox * ppm[CONTROL_ROWS];
    QDoubleSpinBox * PPM_MultiplierDSB;

    // Fills the grid from top to bottom with row as the cursor. A label goes into the current row
    // first, and the row moves on once its last widget is placed: addSpin, addDouble and
    // addSeparator do that themselves, while after addLabel, addName and addType the caller does
    // it.
    void setupUi(QWidget * form)
    {
      form->setObjectName(QStringLiteral("Hardware"));
      grid = new QGridLayout(form);
      // The add helpers use the members form and grid, so both must be set before the first helper
      // call.
      this->form = form;

      // The first string of a pair starts the object names, such as "rudName"; the second is the
      // visible text, marked here and translated by tr() in the loop.
      static const char * const sticks[][2] = {{"rud", QT_TRANSLATE_NOOP("Hardware", "Rud")},
                                               {"ele", QT_TRANSLATE_NOOP("Hardware", "Ele")},
                                               {"thr", QT_TRANSLATE_NOOP("Hardware", "Thr")},
                                               {"ail", QT_TRANSLATE_NOOP("Hardware", "Ail")}};
      for (int i = 0; i < CONTROL_ROWS; i++) {
        stickLabel[i] = addLabel(QString::fromLatin1(sticks[i][0]) + "Label", tr(sticks[i][1]));
        stickName[i] = addName(QString::fromLatin1(sticks[i][0]) + "Name", 1);
        row++;
      }
      for (int i = 0; i < CONTROL_ROWS; i++) {
        const QString prefix = QStringLiteral("pot%1").arg(i + 1);
        // S1 to S4 are placeholders: setupPotType puts in the board's own input name or hides the
        // row.
        potLabel[i] = addLabel(prefix + "Label", QStringLiteral("S%1").arg(i + 1));
        potName[i] = addName(prefix + "Name", 1);
        potType[i] = addType(prefix + "Type");
        row++;
      }
      static const char * const sliders[] = {"ls", "rs", "ls2", "rs2"};
      for (int i = 0; i < CONTROL_ROWS; i++) {
        const QString prefix = QString::fromLatin1(sliders[i]);
        sliderLabel[i] = addLabel(prefix + "Label", prefix.toUpper());
        sliderName[i] = addName(prefix + "Name", 1);
        sliderType[i] = addType(prefix + "Type");
        row++;
      }
      potsTypeSeparator_1 = addSeparator(QStringLiteral("potsTypeSeparator_1"));
      for (int i = 0; i < SWITCH_ROWS; i++) {
        // Row 0 gives "sa", hence the object names saLabel, saName and saType and the text SA.
        const QString prefix = QStringLiteral("s") + QChar('a' + i);
        switchLabel[i] = addLabel(prefix + "Label", prefix.toUpper());
        switchName[i] = addName(prefix + "Name", 1);
        switchType[i] = addType(prefix + "Type");
        row++;
      }
      potsTypeSeparator_2 = addSeparator(QStringLiteral("potsTypeSeparator_2"));

      bluetoothLabel = addLabel(QStringLiteral("bluetoothLabel"), tr("Bluetooth"));
      bluetoothWidget = new QWidget(form);
      bluetoothWidget->setObjectName(QStringLiteral("bluetoothWidget"));
      auto * bluetoothRow = new QHBoxLayout(bluetoothWidget);
      bluetoothRow->setContentsMargins(0, 0, 0, 0);
      bluetoothMode = new AutoComboBox(bluetoothWidget);
      bluetoothMode->setObjectName(QStringLiteral("bluetoothMode"));
      bluetoothRow->addWidget(bluetoothMode);
      bluetoothRow->addSpacing(10);
      auto * nameLabel = new QLabel(tr("Device Name:"), bluetoothWidget);
      nameLabel->setObjectName(QStringLiteral("btNameLabel"));
      bluetoothRow->addWidget(nameLabel);
      bluetoothName = new AutoLineEdit(bluetoothWidget);
      bluetoothName->setObjectName(QStringLiteral("bluetoothName"));
      bluetoothRow->addWidget(bluetoothName);
      // Spans columns 1 and 2, so the mode and the name share the width that other rows use for
      // name and type.
      grid->addWidget(bluetoothWidget, row++, 1, 1, 2);

      filterLabel = addLabel(QStringLiteral("filterLabel"), tr("ADC Filter"));
      filterEnable = new QCheckBox(form);
      filterEnable->setObjectName(QStringLiteral("filterEnable"));
      grid->addWidget(filterEnable, row++, 1);

      serialPortLabel = addLabel(QStringLiteral("serialPortLabel"), tr("Serial Port"));
      serialPortMode = new QComboBox(form);
      serialPortMode->setObjectName(QStringLiteral("serialPortMode"));
      // The position in this list is the number stored in auxSerialMode, for example 2 for
      // Telemetry. Inserting or reordering entries would change the meaning of settings already
      // saved.
      serialPortMode->addItems({tr("OFF"), tr("S-Port Mirror"), tr("Telemetry"), tr("SBUS Trainer"), tr("Debug")});
      grid->addWidget(serialPortMode, row++, 1);

      txVoltageCalibrationLabel = addLabel(QStringLiteral("txVoltageCalibrationLabel"), tr("Battery Offset"));
      // Shown in volts but stored in tenths: the range -9.9 to 9.9 stands for -99 to 99 in the
      // settings.
      txVoltageCalibration = addDouble(QStringLiteral("txVoltageCalibration"), -9.9, 9.9, 0.1);
      txVoltageCalibration->setSuffix(tr("v"));
      txCurrentCalibrationLabel = addLabel(QStringLiteral("txCurrentCalibrationLabel"), tr("Current Offset"));
      txCurrentCalibration = addSpin(QStringLiteral("txCurrentCalibration"), -49, 49);
      addSeparator(QStringLiteral("ppmSeparator"));
      for (int i = 0; i < CONTROL_ROWS; i++) {
        addLabel(QStringLiteral("ppm%1Label").arg(i + 1), tr("PPM %1").arg(i + 1));
        // The names PPM1 to PPM4 must match the slots on_PPM1_editingFinished and so on, which are
        // found by name.
        ppm[i] = addSpin(QStringLiteral("PPM%1").arg(i + 1), -9999, 9999);
      }
      addLabel(QStringLiteral("ppmMultiplierLabel"), tr("PPM Multiplier"));
      // The settings hold tenths less 10, so the range 0.0 to 5.0 stands for -10 to 40, and a
      // stored 0 means 1.0.
      PPM_MultiplierDSB = addDouble(QStringLiteral("PPM_MultiplierDSB"), 0.0, 5.0, 1.0);
      PPM_MultiplierDSB->setValue(1.0);
      // The expanding spacer in the last row takes the spare height and column 3 the spare width,
      // which keeps the rows packed at the top left.
      grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), row, 0);
      grid->setColumnStretch(3, 1);
    }

  private:

    QLabel * addLabel(const QString & name, const QString & text)
    {
      auto * label = new QLabel(text, form);
      label->setObjectName(name);
      grid->addWidget(label, row, 0);
      return label;
    }

    AutoLineEdit * addName(const QString & name, int column)
    {
      auto * edit = new AutoLineEdit(form);
      edit->setObjectName(name);
      edit->setMaximumWidth(80);
      grid->addWidget(edit, row, column);
      return edit;
    }

    AutoComboBox * addType(const QString & name)
    {
      auto * combo = new AutoComboBox(form);
      combo->setObjectName(name);
      grid->addWidget(combo, row, 2);
      return combo;
    }

    // Covers the three columns and uses up a row of its own.
    QFrame * addSeparator(const QString & name)
    {
      auto * line = new QFrame(form);
      line->setObjectName(name);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Sunken);
      line->setMinimumHeight(10);
      grid->addWidget(line, row++, 0, 1, 3);
      return line;
    }

    // Moves to the next row after placing the box, so the matching label has to be added before
    // this call.
    QSpinBox * addSpin(const QString & name, int minimum, int maximum)
    {
      auto * spin = new QSpinBox(form);
      spin->setObjectName(name);
      spin->setRange(minimum, maximum);
      grid->addWidget(spin, row++, 1);
      return spin;
    }

    // One decimal matches the tenths that the settings hold.
    QDoubleSpinBox * addDouble(const QString & name, double minimum, double maximum, double step)
    {
      auto * spin = new QDoubleSpinBox(form);
      spin->setObjectName(name);
      spin->setDecimals(1);
      spin->setRange(minimum, maximum);
      spin->setSingleStep(step);
      grid->addWidget(spin, row++, 1);
      return spin;
    }

    QWidget * form = nullptr;
    QGridLayout * grid = nullptr;
    int row = 0;
};

HardwarePanel::HardwarePanel(QWidget * parent, GeneralSettings & generalSettings, Firmware * firmware) :
  GeneralPanel(parent, generalSettings, firmware),
  ui(new Ui_Hardware),
  board(firmware->getBoard())
{
  ui->setupUi(this);
  // Stays set until all widgets are filled; numberEdited and the other slots return at once while
  // it is set.
  lock = true;

  if (isTaranisOrHorusBoard(board)) {
    for (int i = 0; i < CONTROL_ROWS; i++)
      ui->stickName[i]->setField(generalSettings.stickName[i], 3, this);
  }
  else {
    for (int i = 0; i < CONTROL_ROWS; i++) {
      ui->stickLabel[i]->hide();
      ui->stickName[i]->hide();
    }
    // On these boards the pot, slider and switch rows are hidden as well, so the lines would
    // separate nothing.
    ui->potsTypeSeparator_1->hide();
    ui->potsTypeSeparator_2->hide();
  }

  for (int i = 0; i < CONTROL_ROWS; i++)
    setupPotType(i, ui->potLabel[i], ui->potName[i], ui->potType[i]);
  for (int i = 0; i < CONTROL_ROWS; i++)
    setupSliderType(i, ui->sliderLabel[i], ui->sliderName[i], ui->sliderType[i]);
  // Rows 5 and 7, created as SF and SH, are not offered the 3-position type.
  for (int i = 0; i < SWITCH_ROWS; i++)
    setupSwitchType(i, ui->switchLabel[i], ui->switchName[i], ui->switchType[i], i != 5 && i != 7);

  if (isTaranisX9Board(board)) {
    ui->serialPortMode->setCurrentIndex(int(generalSettings.auxSerialMode));
  }
  else {
    // Only the hidden box is set to 0. The stored auxSerialMode keeps its value, since no slot is
    // connected yet and lock is set.
    ui->serialPortMode->setCurrentIndex(0);
    ui->serialPortMode->hide();
    ui->serialPortLabel->hide();
  }

  if (!isSky9xFamilyBoard(board)) {
    ui->txCurrentCalibration->hide();
    ui->txCurrentCalibrationLabel->hide();
  }

  if (board == Board::BOARD_TYPE_X7 || board == Board::BOARD_TYPE_X_LITE || board == Board::BOARD_TYPE_X9E ||
      isHorusBoard(board)) {
    // The number beside each text is the mode's value. Value 1 reads "Enabled" on the X9E and
    // "Telemetry" on the other boards here, and only those others offer 2.
    ui->bluetoothMode->addItem(tr("OFF"), 0);
    if (board == Board::BOARD_TYPE_X9E) {
      ui->bluetoothMode->addItem(tr("Enabled"), 1);
    }
    else {
      ui->bluetoothMode->addItem(tr("Telemetry"), 1);
      ui->bluetoothMode->addItem(tr("Trainer"), 2);
    }
    ui->bluetoothMode->setField(generalSettings.bluetoothMode, this);
    ui->bluetoothName->setField(generalSettings.bluetoothName, 10, this);
  }
  else {
    ui->bluetoothLabel->hide();
    ui->bluetoothWidget->hide();
  }

  if (isTaranisOrHorusBoard(board)) {
    // The box is the inverse of the field: a jitterFilter of 0 shows as checked.
    // on_filterEnable_stateChanged inverts it again when storing, so the two places must change
    // together.
    ui->filterEnable->setChecked(!generalSettings.jitterFilter);
  }
  else {
    ui->filterLabel->hide();
    ui->filterEnable->hide();
  }

  disableMouseScrolling();
  setValues();
  lock = false;
  // Comes last so that none of the filling above reaches a slot. It pairs slots with children by
  // object name, so the children must exist and be named by now.
  QMetaObject::connectSlotsByName(this);
}

HardwarePanel::~HardwarePanel()
{
  // Frees only the holder of the pointers; the widgets are children of the panel and Qt deletes
  // them with it.
  delete ui;
}

void HardwarePanel::setupPotType(int index, QLabel * label, AutoLineEdit * name, AutoComboBox * type)
{
  if (isTaranisOrHorusBoard(board) && index < Boards::getCapability(board, Board::BCAP_POTS)) {
    // Analog inputs are numbered with the four sticks first, so pot 0 is input 4.
    label->setText(Boards::getAnalogInputName(board, unsigned(4 + index)));
    for (int config : {Board::POT_CONFIG_NONE, Board::POT_CONFIG_DETENT, Board::POT_CONFIG_MULTIPOS,
                       Board::POT_CONFIG_NO_DETENT})
      type->addItem(Boards::potTypeName(config), config);
    name->setField(generalSettings.potName[index], 3, this);
    type->setField(reinterpret_cast<int &>(generalSettings.potType[index]), this);
  }
  else {
    label->hide();
    name->hide();
    type->hide();
  }
}

void HardwarePanel::setupSliderType(int index, QLabel * label, AutoLineEdit * name, AutoComboBox * type)
{
  const int pots = Boards::getCapability(board, Board::BCAP_POTS);
  if (isTaranisOrHorusBoard(board) && index < Boards::getCapability(board, Board::BCAP_SLIDERS)) {
    // Sliders follow the sticks and pots: on a board with 2 pots, slider 0 is input 4 + 2 + 0 = 6.
    label->setText(Boards::getAnalogInputName(board, unsigned(4 + pots + index)));
    for (int config : {Board::SLIDER_CONFIG_NONE, Board::SLIDER_CONFIG_DETENT})
      type->addItem(Boards::sliderTypeName(config), config);
    name->setField(generalSettings.sliderName[index], 3, this);
    type->setField(generalSettings.sliderType[index], this);
  }
  else {
    label->hide();
    name->hide();
    type->hide();
  }
}

void HardwarePanel::setupSwitchType(int index, QLabel * label, AutoLineEdit * name, AutoComboBox * type,
                                    bool threePos)
{
  if (isTaranisOrHorusBoard(board) && index < Boards::getCapability(board, Board::BCAP_SWITCHES)) {
    for (int config : {Board::SWITCH_CONFIG_NONE, Board::SWITCH_CONFIG_2POS_TOGGLE, Board::SWITCH_CONFIG_2POS})
      type->addItem(Boards::switchTypeName(config), config);
    if (threePos)
      type->addItem(Boards::switchTypeName(Board::SWITCH_CONFIG_3POS), Board::SWITCH_CONFIG_3POS);
    name->setField(generalSettings.switchName[index], 3, this);
    type->setField(reinterpret_cast<int &>(generalSettings.switchType[index]), this);
    // By position, rows 4 and 5 would read SE and SF; on the X7 they are labelled SF and SH
    // instead. The index into the settings stays the same.
    if (board == Board::BOARD_TYPE_X7 && index == 4)
      label->setText(QStringLiteral("SF"));
    else if (board == Board::BOARD_TYPE_X7 && index == 5)
      label->setText(QStringLiteral("SH"));
  }
  else {
    label->hide();
    name->hide();
    type->hide();
  }
}

void HardwarePanel::setValues()
{
  // The earlier state is put back at the end: the constructor's call must leave the panel locked,
  // while a call from numberEdited must leave it unlocked.
  const bool wasLocked = lock;
  lock = true;
  // Tenths to volts: a stored 12 shows as 1.2. The division by 10.0 keeps the fraction, which an
  // integer division would drop.
  StoredValueMark::show(ui->txVoltageCalibration, generalSettings.txVoltageCalibration / 10.0);
  StoredValueMark::show(ui->txCurrentCalibration, generalSettings.txCurrentCalibration);
  for (int i = 0; i < CONTROL_ROWS; i++)
    StoredValueMark::show(ui->ppm[i], generalSettings.trainer.calib[i]);
  // Undoes the offset of 10: a stored 5 shows as (5 + 10) / 10.0 = 1.5.
  StoredValueMark::show(ui->PPM_MultiplierDSB, (generalSettings.ppmMultiplier + 10) / 10.0);
  lock = wasLocked;
}

// A finished edit of a number box: what the pilot set is stored, then shown as stored.
template <typename T>
void HardwarePanel::numberEdited(QWidget * box, T & field, int value)
{
  // Qt also sends editingFinished when a box merely loses focus. Without the second test, such a
  // visit would go on to store the box's value.
  if (lock || !LoadedValue::edited(box))
    return;
  // The result is kept so that modified() goes out only for a real change, and only after the
  // boxes and the settings agree again.
  const bool changed = LoadedValue::store(field, value);
  setValues();
  if (changed)
    emit modified();
}

void HardwarePanel::trainerCalibEdited(int index)
{
  numberEdited(ui->ppm[index], generalSettings.trainer.calib[index], StoredValueMark::edited(ui->ppm[index]));
}

void HardwarePanel::on_PPM_MultiplierDSB_editingFinished()
{
  // The reverse of setValues: 1.5 is 15 tenths, and less 10 it is stored as 5.
  numberEdited(ui->PPM_MultiplierDSB, generalSettings.ppmMultiplier,
               tenthsTruncated(StoredValueMark::edited(ui->PPM_MultiplierDSB)) - 10);
}

void HardwarePanel::on_txCurrentCalibration_editingFinished()
{
  numberEdited(ui->txCurrentCalibration, generalSettings.txCurrentCalibration,
               StoredValueMark::edited(ui->txCurrentCalibration));
}

void HardwarePanel::on_txVoltageCalibration_editingFinished()
{
  numberEdited(ui->txVoltageCalibration, generalSettings.txVoltageCalibration,
               tenthsTruncated(StoredValueMark::edited(ui->txVoltageCalibration)));
}

void HardwarePanel::on_filterEnable_stateChanged()
{
  if (lock)
    return;
  generalSettings.jitterFilter = !ui->filterEnable->isChecked();
  emit modified();
}

void HardwarePanel::on_serialPortMode_currentIndexChanged(int index)
{
  // Qt sends -1 when no item is current; cast to unsigned, that would be stored as a huge mode
  // number.
  if (lock || index < 0)
    return;
  generalSettings.auxSerialMode = unsigned(index);
  emit modified();
}
