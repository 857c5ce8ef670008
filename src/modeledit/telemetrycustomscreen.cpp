/*
 * Edits one telemetry screen, whose type decides whether the number fields, the bars or the script
 * name are shown. The constructor creates the widgets for all of these and update() loads the
 * record into them. Shared slots find their row through an "index" property on the sending widget
 * and write straight to the record. Filling widgets emits the same signals as an edit, so it runs
 * with the lock flag set, and the slots that store fields, bars or the script name return early
 * while it is. Bar limits are stored as step counts, in a different form on ARM boards than on the
 * others.
 */
#include "telemetrycustomscreen.h"

#include "appdata.h"
#include "autocombobox.h"
#include "firmware.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "modeldata.h"
#include "timeredit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

namespace {

  constexpr int SCRIPT_NAME_LENGTH = 8;
  const char * const GAUGE_STYLE =
    "Background:qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, stop:0 rgba(0, 0, 128, 255), stop:0.339795 "
    "rgba(0, 0, 128, 255), stop:0.339799 rgba(255, 255, 255, 255), stop:0.662444 rgba(255, 255, 255, 255),)\n";

  // Steps from the range's minimum to its maximum; a range without steps has none.
  int rangeSteps(const RawSourceRange & range)
  {
    // Written as a negation so that a NaN step is refused as well.
    if (!(range.step > 0))
      return 0;
    // The bound is applied before the conversion to int, so a huge quotient cannot overflow it. A
    // range of 0 to 100 in steps of 0.5 gives 200, and 0 to 1000 in steps of 1 stops at 255.
    return int(qBound(0.0, std::round((range.max - range.min) / range.step), 255.0));
  }

  // Steps of a box's value from `origin`; a box without a step counts none.
  int boxSteps(double value, double origin, double step)
  {
    if (!(step > 0))
      return 0;
    // With origin 2 and step 0.5, a value of 12 is 20 steps. The bounds keep the result within an
    // int.
    return int(qBound(-1e9, std::round((value - origin) / step), 1e9));
  }

}  // namespace

TelemetryCustomScreen::TelemetryCustomScreen(QWidget * parent, ModelData & model, FrSkyScreenData & screen,
                                             GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  ui(new TelemetryCustomScreenForm()),
  screen(screen)
{
  const Board::Type board = firmware->getBoard();
  QVBoxLayout * layout = new QVBoxLayout(this);

  QHBoxLayout * screenScript = new QHBoxLayout();
  ui->screenTypeLabel = new QLabel(tr("Custom Screen Type"), this);
  screenScript->addWidget(ui->screenTypeLabel);
  ui->screenType = new AutoComboBox(this);
  ui->screenType->setObjectName("screenType");
  ui->screenType->setMinimumWidth(90);
  screenScript->addWidget(ui->screenType);
  ui->scriptName = new QComboBox(this);
  ui->scriptName->setObjectName("scriptName");
  ui->scriptName->setEditable(true);
  screenScript->addWidget(ui->scriptName);
  screenScript->addStretch(1);
  layout->addLayout(screenScript);

  ui->screenBars = new QGroupBox(this);
  ui->screenBars->setObjectName("screenBars");
  QGridLayout * barsLayout = new QGridLayout(ui->screenBars);
  barsLayout->setColumnStretch(0, 1);
  barsLayout->setColumnStretch(2, 1);
  const QStringList titles = {tr("Source"), tr("Min"), tr("Gauge"), tr("Max")};
  for (int c = 0; c < titles.size(); c++)
    barsLayout->addWidget(new QLabel(titles[c], ui->screenBars), 0, c, Qt::AlignCenter);
  layout->addWidget(ui->screenBars);

  ui->screenNums = new QGroupBox(this);
  ui->screenNums->setObjectName("screenNums");
  QGridLayout * numsLayout = new QGridLayout(ui->screenNums);
  layout->addWidget(ui->screenNums);

  // A line has three sources, so a larger capability must not add columns.
  const int columns = qBound(0, firmware->getCapability(CAP_TELEMETRY_COLUMNS), 3);
  for (int l = 0; l < 4; l++) {
    for (int c = 0; c < columns; c++) {
      QComboBox * combo = new QComboBox(ui->screenNums);
      combo->setObjectName("fieldsCB");
      // Packs row and column into one number, which customFieldChanged() takes apart: row 2,
      // column 1 is 513, and 513 / 256 = 2 with remainder 1.
      combo->setProperty("index", l * 256 + c);
      numsLayout->addWidget(combo, l, c);
      connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
              &TelemetryCustomScreen::customFieldChanged);
      fieldsCB[l][c] = combo;
    }
  }

  for (int k = 0; k < 4; k++) {
    barsCB[k] = new QComboBox(ui->screenBars);
    barsCB[k]->setObjectName("barsCB");
    barsCB[k]->setProperty("index", k);
    connect(barsCB[k], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TelemetryCustomScreen::barSourceChanged);
    barsLayout->addWidget(barsCB[k], k + 1, 0);

    minSB[k] = new QDoubleSpinBox(ui->screenBars);
    minSB[k]->setObjectName("minSB");
    minSB[k]->setProperty("index", k);
    connect(minSB[k], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TelemetryCustomScreen::barMinChanged);
    barsLayout->addWidget(minSB[k], k + 1, 1);

    // Shares its grid cell with the spin box above; updateBar() shows whichever suits the source.
    minTime[k] = new TimerEdit(ui->screenBars);
    minTime[k]->setObjectName("minTime");
    minTime[k]->setProperty("index", k);
    // Tells barTimeChanged() which end of the bar was edited, as both time boxes use that slot.
    minTime[k]->setProperty("type", "min");
    minTime[k]->hide();
    connect(minTime[k], &TimerEdit::editingFinished, this, &TelemetryCustomScreen::barTimeChanged);
    barsLayout->addWidget(minTime[k], k + 1, 1);

    // No pointer is kept, because the gauge is a fixed picture that does not follow the limits.
    QLabel * gauge = new QLabel(ui->screenBars);
    gauge->setAutoFillBackground(false);
    gauge->setFrameShape(QFrame::Panel);
    gauge->setFrameShadow(QFrame::Raised);
    gauge->setAlignment(Qt::AlignCenter);
    gauge->setStyleSheet(GAUGE_STYLE);
    barsLayout->addWidget(gauge, k + 1, 2);

    maxSB[k] = new QDoubleSpinBox(ui->screenBars);
    maxSB[k]->setObjectName("maxSB");
    maxSB[k]->setProperty("index", k);
    connect(maxSB[k], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &TelemetryCustomScreen::barMaxChanged);
    barsLayout->addWidget(maxSB[k], k + 1, 3);

    maxTime[k] = new TimerEdit(ui->screenBars);
    maxTime[k]->setObjectName("maxTime");
    maxTime[k]->setProperty("index", k);
    maxTime[k]->setProperty("type", "max");
    maxTime[k]->hide();
    connect(maxTime[k], &TimerEdit::editingFinished, this, &TelemetryCustomScreen::barTimeChanged);
    barsLayout->addWidget(maxTime[k], k + 1, 3);
  }

  disableMouseScrolling();

  lock = true;
  // Bound while empty, so that filling selects the stored type without writing it.
  ui->screenType->setField(screen.type, this);
  // Each entry is added along with its type value, so leaving some out on certain boards does not
  // shift the meaning of the others.
  if (isArmBoard(board))
    ui->screenType->addItem(tr("None"), TELEMETRY_SCREEN_NONE);
  ui->screenType->addItem(tr("Numbers"), TELEMETRY_SCREEN_NUMBERS);
  ui->screenType->addItem(tr("Bars"), TELEMETRY_SCREEN_BARS);
  if (isTaranisBoard(board))
    ui->screenType->addItem(tr("Script"), TELEMETRY_SCREEN_SCRIPT);
  lock = false;
  // Connected only once the list is filled, since this slot wipes the body of the screen.
  connect(ui->screenType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
          &TelemetryCustomScreen::on_screenType_currentIndexChanged);

  if (isTaranisBoard(board)) {
    scriptNames = getFilesSet(g.profile[g.id()].sdPath() + "/SCRIPTS/TELEMETRY",
                                              QStringList() << "*.lua", SCRIPT_NAME_LENGTH);
    // The name may fill its array without a terminating zero, so its length is bounded by the
    // array size.
    const char * name = screen.body.scriptName;
    Helpers::populateFileComboBox(ui->scriptName, scriptNames,
                                  QString::fromLatin1(name, int(qstrnlen(name, sizeof(screen.body.scriptName)))));
    connect(ui->scriptName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TelemetryCustomScreen::scriptNameEdited);
    // The box is editable, and typed text arrives through this signal without any change of index.
    // Both connections come after the filling, which therefore stores nothing.
    connect(ui->scriptName, &QComboBox::editTextChanged, this, &TelemetryCustomScreen::scriptNameEdited);
  }

  update();
}

TelemetryCustomScreen::~TelemetryCustomScreen()
{
  // The widgets have Qt parents and are deleted with them; only the struct is freed here.
  delete ui;
}

int TelemetryCustomScreen::senderIndex() const
{
  // Gives -1 without a sender or without the property, which the slots take as a reason to do
  // nothing.
  const QObject * s = sender();
  const QVariant index = s ? s->property("index") : QVariant();
  return index.isValid() ? index.toInt() : -1;
}

void TelemetryCustomScreen::populateTelemetrySourceCB(QComboBox * b, RawSource & source, bool last)
{
  // Boards other than ARM are offered telemetry values only, with the extra group just for the
  // last line.
  unsigned groups = SOURCE_GROUP_NONE | SOURCE_GROUP_TELEMETRY;
  if (isArmBoard(firmware->getBoard())) {
    groups |= SOURCE_GROUP_CONTROLS | SOURCE_GROUP_TRIMS | SOURCE_GROUP_SWITCHES | SOURCE_GROUP_INPUTS |
              SOURCE_GROUP_SCRIPT_OUTPUTS;
    if (firmware->getCapability(CAP_GVAR_SOURCES))
      groups |= SOURCE_GROUP_GVARS;
  }
  else if (last) {
    groups |= SOURCE_GROUP_TELEMETRY_EXTRA;
  }
  QStandardItemModel * items = Helpers::getRawSourceItemModel(&generalSettings, model, groups);
  items->setParent(b);  // the combo deletes the list it replaces
  // Replacing the list and selecting an entry both emit currentIndexChanged, so callers must hold
  // the lock or the record would be overwritten.
  b->setModel(items);
  // A stored source that is not on the list gives index -1: the box shows no choice and the record
  // keeps its value.
  b->setCurrentIndex(b->findData(source.toValue()));
}

void TelemetryCustomScreen::update()
{
  lock = true;
  ui->scriptName->setVisible(screen.type == TELEMETRY_SCREEN_SCRIPT);
  ui->screenNums->setVisible(screen.type == TELEMETRY_SCREEN_NUMBERS);
  ui->screenBars->setVisible(screen.type == TELEMETRY_SCREEN_BARS);
  for (int l = 0; l < 4; l++) {
    for (int c = 0; c < 3; c++) {
      // Entries beyond the column count of the board have no combo box.
      if (fieldsCB[l][c])
        populateTelemetrySourceCB(fieldsCB[l][c], screen.body.lines[l].sources[c], l == 3);
    }
  }
  for (int k = 0; k < 4; k++)
    populateTelemetrySourceCB(barsCB[k], screen.body.bars[k].source);
  if (screen.type == TELEMETRY_SCREEN_BARS) {
    for (int k = 0; k < 4; k++)
      updateBar(k);
  }
  // Cleared, not restored, so update() must not be called from a section that still needs the
  // lock.
  lock = false;
}

void TelemetryCustomScreen::updateBar(int line)
{
  // Called with the lock held from update() and without it from barSourceChanged(), so the former
  // state is put back on each way out.
  const bool wasLocked = lock;
  lock = true;
  const FrSkyBarData & bar = screen.body.bars[line];
  const RawSource source = bar.source;
  minTime[line]->hide();
  maxTime[line]->hide();
  // Without a source there is no range to load the limits with.
  if (source.type == SRC_NONE) {
    minSB[line]->setEnabled(false);
    maxSB[line]->setEnabled(false);
    lock = wasLocked;
    return;
  }

  const RawSourceRange range = source.getRange(model, generalSettings, 0);
  const bool arm = isArmBoard(firmware->getBoard());
  // Boards other than ARM store the maximum counted down from 255. For a range of 0 to 100 in
  // steps of 1, a stored 0 would mean step 255; it is taken as 155 here, and 255 - 155 = 100 gives
  // the end of the range.
  int barMax = bar.barMax;
  if (!arm) {
    // A maximum beyond the range's end shows as the end; the record keeps it until an edit.
    const int steps = rangeSteps(range);
    if (255 - barMax > steps)
      barMax = 255 - steps;
  }
  const float minValue = range.getValue(bar.barMin);
  const float maxValue = range.getValue(arm ? barMax : 255 - barMax);

  if (source.isTimeBased()) {
    for (TimerEdit * edit : {minTime[line], maxTime[line]}) {
      edit->show();
      edit->setTimeRange(int(range.min), int(range.max));
      edit->setSingleStep(uint(range.step));
      // A page is sixty steps. Seconds are hidden when one step is a whole minute.
      edit->setPageStep(uint(range.step * 60));
      edit->setShowSeconds(range.step != 60);
    }
    minTime[line]->setTime(int(minValue));
    maxTime[line]->setTime(int(maxValue));
    // Marked after loading, so that barTimeChanged() ignores a box that is left without an edit.
    LoadedValue::mark(minTime[line]);
    LoadedValue::mark(maxTime[line]);
    minSB[line]->hide();
    maxSB[line]->hide();
  }
  else {
    for (QDoubleSpinBox * box : {minSB[line], maxSB[line]}) {
      box->show();
      box->setEnabled(true);
      // Set first because the box rounds its limits and its value to the decimals; the limits in
      // turn precede the value, which they clamp.
      box->setDecimals(range.decimals);
      box->setMinimum(range.min);
      box->setMaximum(range.max);
      box->setSingleStep(range.step);
      box->setSuffix(" " + range.unit);
    }
    minSB[line]->setValue(minValue);
    maxSB[line]->setValue(maxValue);
  }
  lock = wasLocked;
}

void TelemetryCustomScreen::on_screenType_currentIndexChanged(int)
{
  if (lock)
    return;
  // The type is already stored; everything after it starts anew.
  memset(static_cast<void *>(&screen.body), 0, sizeof(screen.body));
  // Zero bytes need not equal what the constructor of RawSource sets, so each source is assigned
  // afresh.
  for (FrSkyBarData & bar : screen.body.bars)
    bar.source = RawSource();
  for (FrSkyLineData & line : screen.body.lines)
    for (RawSource & source : line.sources)
      source = RawSource();
  lock = true;
  // The list is empty on boards without script screens, where the constructor did not fill it.
  if (ui->scriptName->count())
    Helpers::populateFileComboBox(ui->scriptName, scriptNames, QString());
  // Released here because update() takes the lock itself.
  lock = false;
  update();
  emit modified();
}

void TelemetryCustomScreen::scriptNameEdited()
{
  if (lock)
    return;
  // Held until modified() has been emitted, so changes to the box made in response do not enter
  // this slot again.
  lock = true;
  Helpers::getFileComboBoxValue(ui->scriptName, screen.body.scriptName, SCRIPT_NAME_LENGTH);
  emit modified();
  lock = false;
}

void TelemetryCustomScreen::customFieldChanged(int value)
{
  const int index = senderIndex();
  if (lock || index < 0 || value < 0)
    return;
  // The bounds are checked after unpacking, as they guard both the record and the array of combo
  // boxes.
  const int l = index / 256, c = index % 256;
  if (l >= 4 || c >= 3)
    return;
  screen.body.lines[l].sources[c] = RawSource(fieldsCB[l][c]->itemData(value).toInt());
  emit modified();
}

void TelemetryCustomScreen::barSourceChanged(int value)
{
  const int k = senderIndex();
  if (lock || k < 0 || k >= 4 || value < 0)
    return;
  FrSkyBarData & bar = screen.body.bars[k];
  bar.source = RawSource(barsCB[k]->itemData(value).toInt());
  // The old limits count steps in the range of the previous source and mean nothing for the new
  // one. With a range of 0 to 100 in steps of 1, the maximum on boards other than ARM becomes 255
  // - 100 = 155.
  bar.barMin = 0;
  bar.barMax = 0;
  // On 8-bit radios the maximum starts at the range's end, which is stored as such.
  if (!isArmBoard(firmware->getBoard()) && bar.source.type != SRC_NONE)
    bar.barMax = 255 - rangeSteps(bar.source.getRange(model, generalSettings, 0));
  // Gives the boxes the new range, step and unit; the later edit slots take step and minimum from
  // there.
  updateBar(k);
  emit modified();
}

void TelemetryCustomScreen::barMinChanged(double value)
{
  const int k = senderIndex();
  if (lock || k < 0 || k >= 4)
    return;
  const QDoubleSpinBox * box = minSB[k];
  // ARM boards count steps from zero, the others from the start of the range. With a minimum of
  // -30 and a step of 1, a value of 10 is stored as 10 or as 40.
  if (isArmBoard(firmware->getBoard()))
    screen.body.bars[k].barMin = boxSteps(value, 0, box->singleStep());
  else
    screen.body.bars[k].barMin = boxSteps(value, box->minimum(), box->singleStep());
  emit modified();
}

void TelemetryCustomScreen::barMaxChanged(double value)
{
  const int k = senderIndex();
  if (lock || k < 0 || k >= 4)
    return;
  const QDoubleSpinBox * box = maxSB[k];
  // The reverse of what updateBar() reads: with a minimum of 0 and a step of 1, a value of 60 is
  // stored as 60 on ARM boards and as 255 - 60 = 195 on the others.
  if (isArmBoard(firmware->getBoard()))
    screen.body.bars[k].barMax = boxSteps(value, 0, box->singleStep());
  else
    screen.body.bars[k].barMax = 255 - boxSteps(value, box->minimum(), box->singleStep());
  emit modified();
}

void TelemetryCustomScreen::barTimeChanged()
{
  TimerEdit * edit = qobject_cast<TimerEdit *>(sender());
  const int k = senderIndex();
  if (lock || !edit || k < 0 || k >= 4 || !LoadedValue::edited(edit))
    return;
  // Marked at once, so a second editingFinished for the same value is ignored.
  LoadedValue::mark(edit);
  const bool arm = isArmBoard(firmware->getBoard());
  int t = edit->timeInSeconds();
  // As with the spin boxes, these boards count from the start of the range.
  if (!arm)
    t -= edit->minimumTime();
  // Part steps are dropped: 130 seconds in steps of 60 make 2. A zero step would divide by zero,
  // so the seconds are then used as they are. The cast keeps the division signed for negative
  // times.
  const int steps = edit->singleStep() ? t / int(edit->singleStep()) : t;
  FrSkyBarData & bar = screen.body.bars[k];
  // The result tells whether the stored value differs, so an edit that ends on the same step does
  // not emit modified().
  const bool changed = edit->property("type").toString() == "min" ? LoadedValue::store(bar.barMin, steps)
                                                                  : LoadedValue::store(bar.barMax, arm ? steps : 255 - steps);
  if (changed)
    emit modified();
}
