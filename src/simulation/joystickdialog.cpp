/*
 * Shows live joystick axes and walks the user through calibrating them in steps 0 to 5. The form
 * gives the row widgets a channel number, by which the constructor fills the slider, checkbox and
 * combo arrays and loads the stored calibration. An open Joystick then sends axis values to
 * onjoystickAxisValueChanged, which moves the sliders and, once step 1 is reached, widens the
 * measured range. Results stay in the calibration array until on_okButton_clicked writes them to
 * g; leaving by Cancel stores nothing.
 */
#include "joystickdialog.h"

#include "appdata.h"
#include "boards.h"
#include "joystick.h"
#include "shellprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVariant>

// The dialog's form: the joystick list and Enable, eight axis rows, and the step buttons.
class Ui_joystickDialog
{
    Q_DECLARE_TR_FUNCTIONS(joystickDialog)

  public:
    QComboBox* joystickCB;
    QCheckBox* joystickChkB;
    QWidget* calibrationWidget;
    QLabel* howtoLabel;
    QPushButton *cancelButton, *backButton, *nextButton, *okButton;

    // Object names matter here: the constructor finds the row widgets by pattern, and
    // connectSlotsByName, run once the buttons are named, links them to slots such as
    // on_nextButton_clicked.
    void setupUi(QDialog* dialog)
    {
      dialog->setObjectName("joystickDialog");
      dialog->resize(554, 351);
      auto* grid = new QGridLayout(dialog);
      grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
      grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

      auto* top = new QHBoxLayout();
      joystickCB = new QComboBox(dialog);
      joystickCB->setObjectName("joystickCB");
      top->addWidget(joystickCB, 1);
      joystickChkB = new QCheckBox(dialog);
      joystickChkB->setObjectName("joystickChkB");
      top->addWidget(joystickChkB);
      grid->addLayout(top, 0, 1);

      calibrationWidget = new QWidget(dialog);
      calibrationWidget->setObjectName("calibrationWidget");
      calibrationWidget->setEnabled(false);
      auto* rows = new QGridLayout(calibrationWidget);
      for (int r = 0; r < 8; ++r) {
        auto* label = new QLabel(QString("Ch%1").arg(r + 1), calibrationWidget);
        auto* slider = new QSlider(Qt::Horizontal, calibrationWidget);
        slider->setObjectName(QString("Ch_%1").arg(r + 1));
        slider->setRange(-32767, 32676);
        slider->setTickPosition(QSlider::NoTicks);
        auto* invert = new QCheckBox(calibrationWidget);
        invert->setObjectName(QString("ChInv_%1").arg(r + 1));
        auto* source = new QComboBox(calibrationWidget);
        source->setObjectName(QString("jsmapCB_%1").arg(r + 1));
        int column = 0;
        // Names count from 1 and channels from 0, so Ch_1, ChInv_1 and jsmapCB_1 all carry channel
        // 0.
        for (QWidget* widget : std::initializer_list<QWidget*>{label, slider, invert, source}) {
          widget->setProperty("channel", r);
          rows->addWidget(widget, r, column++);
        }
      }
      rows->setColumnStretch(1, 1);
      howtoLabel = new QLabel(calibrationWidget);
      howtoLabel->setObjectName("howtoLabel");
      howtoLabel->setMinimumSize(400, 40);
      howtoLabel->setFrameShape(QFrame::Box);
      // Dark text of its own: the label sits in the calibration area, which is disabled without a joystick.
      howtoLabel->setStyleSheet("background:rgb(255, 255, 0); color:rgb(0, 0, 0);");
      rows->addWidget(howtoLabel, 8, 0, 1, 4);
      grid->addWidget(calibrationWidget, 1, 1);

      auto* buttons = new QHBoxLayout();
      cancelButton = new QPushButton(dialog);
      cancelButton->setObjectName("cancelButton");
      buttons->addWidget(cancelButton);
      buttons->addStretch(1);
      backButton = new QPushButton(dialog);
      backButton->setObjectName("backButton");
      backButton->setEnabled(false);
      buttons->addWidget(backButton);
      nextButton = new QPushButton(dialog);
      nextButton->setObjectName("nextButton");
      nextButton->setEnabled(false);
      buttons->addWidget(nextButton);
      okButton = new QPushButton(dialog);
      okButton->setObjectName("okButton");
      buttons->addWidget(okButton);
      grid->addLayout(buttons, 2, 1);
      grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 1);

      dialog->setWindowTitle(tr("Configure Joystick"));
      joystickChkB->setText(tr("Enable"));
      howtoLabel->setText(tr("Instructions"));
      cancelButton->setText(tr("Cancel"));
      backButton->setText(tr("Back"));
      nextButton->setText(tr("Start"));
      okButton->setText(tr("Ok"));
      QMetaObject::connectSlotsByName(dialog);
    }
};

joystickDialog::joystickDialog(QWidget* parent, int stick) : QDialog(parent), ui(new Ui_joystickDialog)
{
  ui->setupUi(this);

  for (QComboBox* cb : findChildren<QComboBox*>(QRegularExpression("jsmapCB_[0-9]+"))) {
    populateSourceCombo(cb);
    sourceCombos[cb->property("channel").toInt()] = cb;
  }
  for (QCheckBox* ib : findChildren<QCheckBox*>(QRegularExpression("ChInv_[0-9]+")))
    invertBoxes[ib->property("channel").toInt()] = ib;
  for (QSlider* sl : findChildren<QSlider*>(QRegularExpression("Ch_[0-9]+")))
    axisSliders[sl->property("channel").toInt()] = sl;

  for (int i = 0; i < 8; ++i) {
    // A row with nothing stored keeps its starting range and Not Assigned, the combo's first
    // entry.
    if (!g.joystick[i].existsOnDisk())
      continue;
    calibration[i].min = g.joystick[i].stick_min();
    calibration[i].med = g.joystick[i].stick_med();
    calibration[i].max = g.joystick[i].stick_max();
    axisSliders[i]->setMinimum(calibration[i].min);
    axisSliders[i]->setMaximum(calibration[i].max);
    invertBoxes[i]->setChecked(g.joystick[i].stick_inv());
    // The entry is looked up by its data. A stored source with no entry gives -1, which leaves the
    // combo blank; on_okButton_clicked then skips the row.
    sourceCombos[i]->setCurrentIndex(sourceCombos[i]->findData(g.joystick[i].stick_axe()));
  }

  ui->backButton->setEnabled(false);
  // A stick passed by the caller ticks Enable whatever the stored setting; a negative one means
  // the stored stick is used.
  ui->joystickChkB->setChecked(g.jsSupport() || stick >= 0);
  if (stick < 0)
    stick = g.jsCtrl();

  if (loadJoysticks(stick)) {
    joystickSetEnabled(ui->joystickChkB->isChecked());
    joystickOpen(ui->joystickCB->currentIndex());
  }
  else {
    joystickSetEnabled(false);
  }
  loadStep();

  // Connected only now: filling the list changes its index, which would have opened the joystick
  // during loading and again above.
  connect(ui->joystickCB, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &joystickDialog::joystickOpen);
  connect(ui->joystickChkB, &QCheckBox::toggled, this, &joystickDialog::joystickSetEnabled);
}

joystickDialog::~joystickDialog()
{
  delete ui;
}

void joystickDialog::populateSourceCombo(QComboBox* cb)
{
  cb->clear();
  // The item data, not the position, is what gets stored: -1 for none, 0 to 3 for sticks, 4 to 11
  // for knobs, so source 4 shows as Knob/Slider 1.
  cb->addItem(tr("Not Assigned"), -1);
  for (int i = 0; i < 4; ++i)
    cb->addItem(Boards::getAxisName(i) + tr(" Stick"), i);
  for (int i = 4; i < 12; ++i)
    cb->addItem(tr("Knob/Slider %1").arg(i - 3), i);
}

// Returns whether a joystick was found. Without one the list holds a placeholder text, so its
// index must not be taken for a stick number; joysticksFound records the difference.
bool joystickDialog::loadJoysticks(int stick)
{
  ui->joystickCB->clear();
  QStringList names;
  {
    // Built only for the names SDL reports: no joystick is opened, and the object is gone at the
    // end of the block.
    Joystick listing(nullptr, 0, false, 0);
    names = listing.joystickNames;
    listing.close();
  }
  const bool found = !names.isEmpty();
  joysticksFound = found;
  ui->joystickCB->addItems(found ? names : QStringList(tr("No joysticks found")));
  // A stick past the end leaves the first entry chosen; -1 clears the choice, and joystickOpen
  // ignores it.
  if (found && stick < names.size())
    ui->joystickCB->setCurrentIndex(stick);
  if (!found)
    joystickSetEnabled(false);
  return found;
}

void joystickDialog::joystickOpen(int stick)
{
  if (stick < 0)
    return;
  // The previous joystick is released first, so only one polls and sends values at a time.
  if (joystick) {
    joystick->close();
    delete joystick;
    joystick = nullptr;
  }
  // Polled every 1 ms without auto-repeat; the sliders keep their place between changes.
  joystick = new Joystick(this, 1, false, 0);
  connect(joystick, &Joystick::axisValueChanged, this, &joystickDialog::onjoystickAxisValueChanged);
  if (joystick->open(stick)) {
    numAxes = qMin(joystick->numAxes, 8);
    for (int j = 0; j < numAxes; ++j) {
      // Sensitivity 0 reports every change, and the dead zone makes values from -19 to 19 arrive
      // as 0. The timer set off by open fires only from the event loop, so these are in place
      // before the first poll.
      joystick->sensitivities[j] = 0;
      joystick->deadzones[j] = 20;
    }
  }
  else {
    ShellPrompts::critical(this, QCoreApplication::translate("Plindrake", "Error"), tr("Cannot open joystick."));
  }
}

// Locks only the controls; an open joystick stays open and goes on moving the sliders.
void joystickDialog::joystickSetEnabled(bool enable)
{
  ui->joystickCB->setEnabled(enable);
  ui->calibrationWidget->setEnabled(enable);
  ui->nextButton->setEnabled(enable && step <= 3);
  ui->backButton->setEnabled(enable && step != 0);
}

void joystickDialog::onjoystickAxisValueChanged(int axis, int value)
{
  // There are eight rows, so a higher axis has no slider or calibration entry to go to.
  if (axis < 0 || axis > 7)
    return;
  // Ranges only grow: with -100 to 100 recorded, a value of 150 moves the maximum to 150 and
  // leaves the minimum.
  if (started) {
    if (value > calibration[axis].max)
      calibration[axis].max = value;
    else if (value < calibration[axis].min)
      calibration[axis].min = value;
    axisSliders[axis]->setMinimum(calibration[axis].min);
    axisSliders[axis]->setMaximum(calibration[axis].max);
  }
  // Inversion mirrors the slider's display alone; the value and the recorded range keep the
  // joystick's sign.
  axisSliders[axis]->setInvertedAppearance(invertBoxes[axis]->isChecked());
  // The slider clamps to its range, which is why the range is widened above first.
  axisSliders[axis]->setValue(value);
}

void joystickDialog::loadStep()
{
  switch (step) {
    case 0:
      ui->howtoLabel->setText(tr("Press the Start button to start the stick range calibration procedure.\n"
                                 "You may change the channel assignments or inversion at any time."));
      ui->backButton->setEnabled(false);
      break;
    case 1:
      // From here on incoming values widen the ranges, and on_okButton_clicked may ask before
      // saving while the step is 3 or lower.
      started = true;
      ui->howtoLabel->setText(tr("Move sticks and pots in every direction making full movement\n"
                                 "Press Next when finished"));
      ui->nextButton->setText(tr("Next"));
      ui->backButton->setEnabled(false);
      break;
    case 2:
      ui->howtoLabel->setText(tr("Place sticks and pots in middle position.\nPress Next when done"));
      ui->backButton->setEnabled(true);
      ui->nextButton->setEnabled(true);
      break;
    case 3:
      // Entering this step, by Next or by Back, takes the middle of each axis as the mean of 100
      // readings in whole-number division: a sum of 1250 gives 12. Without a joystick the readings
      // are 0.
      for (int i = 0; i < numAxes; ++i) {
        int sum = 0;
        for (int j = 0; j < 100; ++j)
          sum += joystick ? joystick->getAxisValue(i) : 0;
        calibration[i].med = sum / 100;
      }
      ui->howtoLabel->setText(tr("Map joystick channels to controls using comboboxes.\nPress Next when done."));
      ui->nextButton->setEnabled(true);
      break;
    case 4:
      ui->howtoLabel->setText(
        tr("Check inversion checkbox to if necessary to reverse direction.\nPress Next when done."));
      ui->nextButton->setEnabled(true);
      break;
    case 5:
      ui->howtoLabel->setText(
        tr("Press OK to save configuration\nPress Cancel to abort joystick calibration without saving."));
      ui->nextButton->setEnabled(false);
      break;
  }
}

void joystickDialog::on_nextButton_clicked()
{
  if (step >= 5)
    return;
  ++step;
  loadStep();
}

void joystickDialog::on_backButton_clicked()
{
  if (step <= 0)
    return;
  --step;
  loadStep();
}

void joystickDialog::on_cancelButton_clicked()
{
  if (joystick)
    joystick->close();
  reject();
}

void joystickDialog::on_okButton_clicked()
{
  // An unfinished calibration is confirmed first: Cancel there stores nothing and keeps measuring.
  if (ui->joystickChkB->isChecked() && ui->joystickCB->currentIndex() >= 0 && started && step <= 3) {
    const QMessageBox::StandardButton answer =
      ShellPrompts::message(this, ShellPrompts::KIND_WARNING, QCoreApplication::translate("Plindrake", "Warning"),
                            tr("Calibration not complete, save anyway?"), QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
      return;
  }

  if (joystick)
    joystick->close();
  // Without a joystick the list holds only "No joysticks found": nothing to name, only support to turn off.
  if (!joysticksFound) {
    if (!ui->joystickChkB->isChecked())
      g.jsSupport(false);
    accept();
    return;
  }
  g.jsSupport(ui->joystickChkB->isChecked());
  g.jsCtrl(ui->joystickCB->currentIndex());

  // With support off, or no stick chosen, the stored calibration is left as it was.
  if (!g.jsSupport() || g.jsCtrl() < 0) {
    accept();
    return;
  }

  for (int i = 0; i < 8; ++i) {
    // A stored source that no entry matches shows no entry and stays as stored.
    if (sourceCombos[i]->currentIndex() < 0)
      continue;
    const int source = sourceCombos[i]->currentData().toInt();
    if (source < 0) {
      // Not Assigned clears only the source; the row's stored range and inversion remain.
      g.joystick[i].stick_axe(-1);
      continue;
    }
    // The index i is the joystick's axis, and source is the control picked for it.
    g.joystick[i].stick_axe(source);
    g.joystick[i].stick_max(calibration[i].max);
    g.joystick[i].stick_med(calibration[i].med);
    g.joystick[i].stick_min(calibration[i].min);
    g.joystick[i].stick_inv(invertBoxes[i]->isChecked());
    qDebug() << "joystick mapping " << sourceCombos[i]->objectName() << "stick:" << i << "axe:" << source;
  }
  accept();
}
