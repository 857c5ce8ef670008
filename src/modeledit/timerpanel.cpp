/*
 * Edits one model timer in a row of widgets: name, start value, switch, countdown, minute call and
 * persistence. The constructor fills the lists and binds the two combos that write to the timer
 * directly, while the start value and minute call get their content from update(). The other
 * widgets go through slots that skip calls made under the lock, store a real change and then emit
 * modified(). A start beyond the board's maximum is kept until the user edits it.
 */
#include "timerpanel.h"

#include "helpers.h"
#include "autocombobox.h"
#include "firmware.h"
#include "loadedvalue.h"
#include "modelnames.h"
#include "rawswitchitemmodel.h"
#include "storedvaluemark.h"
#include "timerdata.h"
#include "timeredit.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTime>

#include <climits>

namespace {

  // Room for the whole text of the box, hours of any number of digits and the unit hint.
  int textBoxWidth(const QLineEdit * box)
  {
    return Helpers::lineEditWidth(box, box->text());
  }

}  // namespace

TimerPanel::TimerPanel(QWidget * parent, ModelData & model, TimerData & timer, GeneralSettings & generalSettings,
                       Firmware * firmware, QWidget * prevFocus) :
  ModelPanel(parent, model, generalSettings, firmware),
  timer(timer)
{
  lock = true;
  setObjectName("Timer");
  QHBoxLayout * row = new QHBoxLayout(this);
  row->setSpacing(6);
  row->setContentsMargins(0, 0, 0, 0);

  name = new QLineEdit(this);
  name->setObjectName("name");
  name->setMinimumWidth(80);
  // A start of any length shows as stored, hours beyond a day included.
  value = new TimerEdit(this);
  value->setObjectName("value");
  mode = new QComboBox(this);
  mode->setObjectName("mode");
  QLabel * countdownBeepLabel = new QLabel(QCoreApplication::translate("Timer", "Countdown"), this);
  countdownBeepLabel->setObjectName("countdownBeepLabel");
  countdownBeep = new AutoComboBox(this);
  countdownBeep->setObjectName("countdownBeep");
  minuteBeep = new QCheckBox(QCoreApplication::translate("Timer", "Minute Call"), this);
  minuteBeep->setObjectName("minuteBeep");
  persistent = new AutoComboBox(this);
  persistent->setObjectName("persistent");
  persistentValue = new QLabel(" (00:00:00)", this);
  persistentValue->setObjectName("persistentValue");
  for (QWidget * widget : QList<QWidget *>{name, value, mode, countdownBeepLabel, countdownBeep, minuteBeep,
                                           persistent, persistentValue})
    row->addWidget(widget);
  row->addStretch();

  const int nameLength = firmware->getCapability(CAP_TIMER_NAME_LENGTH);
  // Length 0 means the firmware has no timer names, so the box is hidden and left empty.
  if (nameLength == 0) {
    name->hide();
  }
  else {
    // One byte of the array is kept back for the terminating zero, even if the firmware allows a
    // longer name.
    name->setMaxLength(qMin(nameLength, int(sizeof(timer.name)) - 1));
    name->setValidator(ModelNames::validator(name));
    name->setText(ModelNames::fieldText(timer.name));
  }

  switchModel = new RawSwitchFilterItemModel(&generalSettings, &model, SWITCH_CONTEXT_TIMERS);
  switchModel->setParent(this);
  mode->setModel(switchModel);
  // The lookup gives -1 for a switch that is not in the list. The combo is then blank, and the
  // slot ignores negative rows, so the stored switch stays.
  mode->setCurrentIndex(mode->findData(timer.mode.toValue()));

  if (!firmware->getCapability(CAP_PERSISTENT_TIMERS)) {
    persistent->hide();
    persistentValue->hide();
  }

  countdownBeep->setField(timer.countdownBeep, this);
  countdownBeep->addItem(tr("Silent"), COUNTDOWN_SILENT);
  countdownBeep->addItem(tr("Beeps"), COUNTDOWN_BEEPS);
  if (firmware->getBoard() != Board::BOARD_TYPE_9X && firmware->getBoard() != Board::BOARD_TYPE_9X128) {
    countdownBeep->addItem(tr("Voice"), COUNTDOWN_VOICE);
    countdownBeep->addItem(tr("Haptic"), COUNTDOWN_HAPTIC);
  }

  // Counting from midnight turns the time of day into seconds: 08:59:59 becomes 32399.
  maxStart = QTime(0, 0).secsTo(firmware->getMaxTimerStart());
  value->setTimeRange(0, maxStart);

  persistent->setField(timer.persistent, this);
  persistent->addItem(tr("Not persistent"), TIMER_NOT_PERSISTENT);
  persistent->addItem(tr("Persistent (flight)"), TIMER_PERSISTENT_FLIGHT);
  persistent->addItem(tr("Persistent (manual reset)"), TIMER_PERSISTENT_MANUAL_RESET);

  disableMouseScrolling();

  // Continues the tab chain from the widget passed in. getLastFocus() returns the end of this row,
  // so a following panel can be linked on.
  QWidget::setTabOrder(prevFocus, name);
  QWidget::setTabOrder(name, value);
  QWidget::setTabOrder(value, mode);
  QWidget::setTabOrder(mode, countdownBeep);
  QWidget::setTabOrder(countdownBeep, minuteBeep);
  QWidget::setTabOrder(minuteBeep, persistent);

  // Connects the on_<name>_<signal> slots by object name, so the names set above must match the
  // slot names. Done last, so filling the widgets triggers none of them.
  QMetaObject::connectSlotsByName(this);
  lock = false;
}

TimerPanel::~TimerPanel()
{
}

QWidget * TimerPanel::getLastFocus()
{
  return persistent;
}

void TimerPanel::update()
{
  lock = true;
  // The switch list is refreshed first, because the row that belongs to the stored switch may have
  // moved.
  switchModel->update();
  mode->setCurrentIndex(mode->findData(timer.mode.toValue()));
  showStart();
  if (firmware->getCapability(CAP_PERSISTENT_TIMERS)) {
    // The sign is split off so that hours, minutes and seconds are all positive: -3725 gives
    // -(01:02:05). Hours are not wrapped at a day and may grow past two digits.
    const int seconds = qAbs(timer.pvalue);
    persistentValue->setText(QString(" %1(%2:%3:%4)")
                               .arg(timer.pvalue < 0 ? "-" : " ")
                               .arg(seconds / 3600, 2, 10, QChar('0'))
                               .arg((seconds % 3600) / 60, 2, 10, QChar('0'))
                               .arg(seconds % 60, 2, 10, QChar('0')));
  }
  minuteBeep->setChecked(timer.minuteBeep);
  lock = false;
}

// Beyond the board's longest start the start shows marked, and stays stored until an edit.
void TimerPanel::showStart()
{
  // The start is unsigned and the box takes an int; without the cap, a value above INT_MAX could
  // turn negative.
  StoredValueMark::show(value, 0, maxStart, int(qMin(timer.val, unsigned(INT_MAX))));
  // Measured from the text just shown, so this has to follow the call above.
  value->setMinimumWidth(textBoxWidth(value));
}

void TimerPanel::on_value_editingFinished()
{
  if (lock || !LoadedValue::edited(value))
    return;
  const bool changed = LoadedValue::store(timer.val, unsigned(StoredValueMark::edited(value)));
  // Runs even if the stored value did not change, so the box shows the record again after any
  // edit, and before listeners hear of it.
  showStart();
  if (changed)
    emit modified();
}

void TimerPanel::on_mode_currentIndexChanged(int index)
{
  if (lock || index < 0)
    return;
  const RawSwitch chosen(mode->itemData(index).toInt());
  // Choosing the switch already stored does not mark the model as modified.
  if (chosen == timer.mode)
    return;
  timer.mode = chosen;
  emit modified();
}

void TimerPanel::on_minuteBeep_toggled(bool checked)
{
  if (lock || checked == timer.minuteBeep)
    return;
  timer.minuteBeep = checked;
  emit modified();
}

void TimerPanel::on_name_editingFinished()
{
  // The flag is set by typing but not by setText(), so leaving an untouched name stores nothing.
  if (lock || !name->isModified())
    return;
  if (ModelNames::store(name->text(), timer.name, name->maxLength()))
    emit modified();
  // editingFinished can fire twice, on Return and again on losing focus; clearing the flag makes
  // the second one do nothing.
  name->setModified(false);
}
