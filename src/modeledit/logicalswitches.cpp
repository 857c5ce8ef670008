/*
 * Edits a model's logical switches in a table with one row per switch, where the function chosen
 * in a row decides which operand widgets it shows. Each row holds the widgets of all function
 * families, and updateLine picks, loads and shows the ones that fit the stored function. User
 * edits arrive in slots that find their row through the sender, write to model->logicalSwitches
 * and emit modified(). The shared lock flag makes those slots ignore signals raised while the code
 * itself fills the widgets. The row menu's commands work on contextRow, which is set just before
 * the menu opens.
 */
#include "logicalswitches.h"

#include "firmware.h"
#include "modeldata.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "rawswitchitemmodel.h"
#include "recordclipboard.h"
#include "rowmenu.h"
#include "stopwatch.h"
#include "storedvaluemark.h"
#include "tablelayout.h"
#include "timeredit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStandardItemModel>

#include <cmath>

namespace {

  // Copying, pasting and the check that enables Paste must all use this same type.
  const char * const CSW_MIME_TYPE = "application/x-plindrake-csw";

  // Row widgets shown per family.
  enum LswWidget : unsigned {
    // updateLine collects these bits in a mask and sets the visibility of each widget from it in
    // one place, so a widget that the current family does not use is hidden.
    SOURCE1_VISIBLE = 0x01,
    SOURCE2_VISIBLE = 0x02,
    VALUE1_VISIBLE = 0x04,
    VALUE2_VISIBLE = 0x08,
    VALUE3_VISIBLE = 0x10,
    VALUE_TO_VISIBLE = 0x20,
    DELAY_ENABLED = 0x40,
    DURATION_ENABLED = 0x80,
    AND_ENABLED = 0x100,
  };

  // The function list in its order, and the codes that need an ARM board.
  struct FunctionItem {
    int code;
    bool armOnly;
  };
  // Each combo item carries its code as data, so leaving out ARM entries shifts positions in the
  // list but not the codes stored in the model.
  const FunctionItem FUNCTION_ITEMS[] = {
    {LSW_FUNC_NONE, false},      {LSW_FUNC_A_EQ_X, true},     {LSW_FUNC_A_APPROX_X, false}, {LSW_FUNC_A_GT_X, false},
    {LSW_FUNC_A_LT_X, false},    {LSW_FUNC_ABS_A_GT_X, false}, {LSW_FUNC_ABS_A_LT_X, false}, {LSW_FUNC_AND, false},
    {LSW_FUNC_OR, false},        {LSW_FUNC_XOR, false},        {LSW_FUNC_EDGE, true},        {LSW_FUNC_A_EQ_B, false},
    {LSW_FUNC_A_GT_B, false},    {LSW_FUNC_A_LT_B, false},     {LSW_FUNC_D_GE_X, false},     {LSW_FUNC_ABS_D_GE_X, false},
    {LSW_FUNC_TIMER, false},     {LSW_FUNC_STICKY, false},
  };

  // The number of logical switches the 8-bit AND switch list offers.
  constexpr int AVR_AND_LOGICAL_SWITCHES = 6;

  // When the list has no entry with this value, findData returns -1 and the combo shows no
  // selection. Under the lock that stores nothing, so the model keeps its value.
  void selectData(QComboBox * combo, int value)
  {
    combo->setCurrentIndex(combo->findData(value));
  }

  // The index property puts the row number on the widget, so that one slot can serve the same
  // widget of every row.
  template <class W>
  W * rowWidget(W * widget, const char * name, int row)
  {
    widget->setObjectName(QLatin1String(name));
    widget->setProperty("index", row);
    return widget;
  }

}  // namespace

LogicalSwitchesPanel::LogicalSwitchesPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                           Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware)
{
  Stopwatch s1("LogicalSwitchesPanel");

  const int channelsMax = model.getChannelsMax(true);
  // The switch list must exist before the rows are built, because populateAndSwitchCB may attach
  // it to each row's combo.
  switchModel = new RawSwitchFilterItemModel(&generalSettings, &model, SWITCH_CONTEXT_LOGICAL_SWITCHES);
  switchModel->setParent(this);
  setDataModels();

  // The firmware's count is limited to the size of the widget arrays, and a negative count gives
  // an empty table.
  rowCount = qBound(0, firmware->getCapability(CAP_LOGICAL_SWITCHES), int(MAX_ROWS));
  // Without this capability the duration and delay boxes are never created, so each use of them
  // must first test delayDuration.
  delayDuration = firmware->getCapability(CAP_LOGICAL_SWITCH_DELAY_DURATION);

  QStringList headerLabels;
  headerLabels << "#" << tr("Function") << tr("V1") << tr("V2") << tr("AND Switch");
  if (delayDuration)
    headerLabels << tr("Duration") << tr("Delay");
  TableLayout tableLayout(this, rowCount, headerLabels);
  s1.report("header");

  // Filling the combos emits currentIndexChanged, which the connected slots must not take for user
  // edits.
  lock = true;
  for (int i = 0; i < rowCount; i++) {
    // Logical switches count from 1 and rows from 0, so row 0 is labelled as switch 1.
    QLabel * label = RowMenu::createRowLabel(this, i, RawSwitch(SW_LOGICAL, i + 1).toString());
    connect(label, &QWidget::customContextMenuRequested, this, &LogicalSwitchesPanel::csw_customContextMenuRequested);
    tableLayout.addWidget(i, 0, label);

    csw[i] = rowWidget(new QComboBox(this), "function", i);
    populateCSWCB(csw[i]);
    connect(csw[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LogicalSwitchesPanel::functionChanged);
    tableLayout.addWidget(i, 1, csw[i]);

    QHBoxLayout * v1Layout = new QHBoxLayout();
    // The source combos get no list here: depending on the family they offer sources or switches,
    // and updateLine attaches the matching one.
    cswitchSource1[i] = rowWidget(new QComboBox(this), "v1Combo", i);
    connect(cswitchSource1[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogicalSwitchesPanel::v1Edited);
    cswitchSource1[i]->setVisible(false);
    v1Layout->addWidget(cswitchSource1[i]);
    cswitchValue[i] = rowWidget(new QDoubleSpinBox(this), "v1Time", i);
    cswitchValue[i]->setRange(-channelsMax, channelsMax);
    cswitchValue[i]->setDecimals(0);
    cswitchValue[i]->setAccelerated(true);
    // editingFinished also fires when the focus leaves an unchanged box, so offsetEditedAt checks
    // for a real edit before it writes.
    connect(cswitchValue[i], &QDoubleSpinBox::editingFinished, this, &LogicalSwitchesPanel::offsetEdited);
    cswitchValue[i]->setVisible(false);
    v1Layout->addWidget(cswitchValue[i]);
    tableLayout.addLayout(i, 2, v1Layout);

    QHBoxLayout * v2Layout = new QHBoxLayout();
    cswitchSource2[i] = rowWidget(new QComboBox(this), "v2Combo", i);
    connect(cswitchSource2[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &LogicalSwitchesPanel::v2Edited);
    cswitchSource2[i]->setVisible(false);
    v2Layout->addWidget(cswitchSource2[i]);
    cswitchOffset[i] = rowWidget(new QDoubleSpinBox(this), "v2Value", i);
    cswitchOffset[i]->setRange(-channelsMax, channelsMax);
    cswitchOffset[i]->setDecimals(0);
    cswitchOffset[i]->setAccelerated(true);
    connect(cswitchOffset[i], &QDoubleSpinBox::editingFinished, this, &LogicalSwitchesPanel::offsetEdited);
    cswitchOffset[i]->setVisible(false);
    v2Layout->addWidget(cswitchOffset[i]);
    cswitchOffset2[i] = rowWidget(new QDoubleSpinBox(this), "v2SecondTime", i);
    cswitchOffset2[i]->setRange(-channelsMax, channelsMax);
    cswitchOffset2[i]->setDecimals(0);
    cswitchOffset2[i]->setAccelerated(true);
    // A spin box shows this text in place of its minimum. For an edge function updateLine sets the
    // minimum to one code below the first time, so the text stands for that code.
    cswitchOffset2[i]->setSpecialValueText(" " + tr("(instant)"));
    connect(cswitchOffset2[i], &QDoubleSpinBox::editingFinished, this, &LogicalSwitchesPanel::offsetEdited);
    cswitchOffset2[i]->setVisible(false);
    v2Layout->addWidget(cswitchOffset2[i]);
    cswitchTOffset[i] = rowWidget(new TimerEdit(this), "v2TimeEdit", i);
    connect(cswitchTOffset[i], &TimerEdit::editingFinished, this, &LogicalSwitchesPanel::offsetEdited);
    cswitchTOffset[i]->setVisible(false);
    v2Layout->addWidget(cswitchTOffset[i]);
    tableLayout.addLayout(i, 3, v2Layout);

    cswitchAnd[i] = rowWidget(new QComboBox(this), "andSwitch", i);
    populateAndSwitchCB(cswitchAnd[i]);
    connect(cswitchAnd[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this, &LogicalSwitchesPanel::andEdited);
    tableLayout.addWidget(i, 4, cswitchAnd[i]);

    if (delayDuration) {
      cswitchDuration[i] = rowWidget(new QDoubleSpinBox(this), "duration", i);
      cswitchDelay[i] = rowWidget(new QDoubleSpinBox(this), "delay", i);
      for (QDoubleSpinBox * sb : {cswitchDuration[i], cswitchDelay[i]}) {
        // Stored in tenths, the limit of 25.0 becomes 250, which still fits the 8-bit fields.
        sb->setRange(0.0, 25.0);
        sb->setSingleStep(0.1);
        sb->setDecimals(1);
        sb->setAccelerated(true);
      }
      // valueChanged also fires when updateLine sets the value, so these slots depend on the lock.
      connect(cswitchDuration[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
              &LogicalSwitchesPanel::durationEdited);
      connect(cswitchDelay[i], QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
              &LogicalSwitchesPanel::delayEdited);
      tableLayout.addWidget(i, 5, cswitchDuration[i]);
      tableLayout.addWidget(i, 6, cswitchDelay[i]);
    }
  }
  s1.report("added elements");

  disableMouseScrolling();
  lock = false;
  // The rows are filled before the columns are sized, so that the widths can follow the contents.
  update();
  tableLayout.resizeColumnsToContents();
  tableLayout.pushRowsUp(rowCount + 1);
  s1.report("end");
}

LogicalSwitchesPanel::~LogicalSwitchesPanel() = default;

const char * LogicalSwitchesPanel::mimeType()
{
  return CSW_MIME_TYPE;
}

// sender() is valid only inside a slot that a signal has called. The edit slots treat a negative
// row as no row and return.
int LogicalSwitchesPanel::senderRow() const
{
  return RowMenu::rowOf(sender(), rowCount);
}

// Builds a fresh source list and moves the combos that use the old one over to it. Combos that
// currently show the switch list are left alone.
void LogicalSwitchesPanel::setDataModels()
{
  QStandardItemModel * old = sourceModel;
  // The two masks differ in bit 0x10, which adds the global variable sources when the firmware has
  // them.
  const unsigned groups = firmware->getCapability(CAP_GVAR_SOURCES) ? 0x1BF : 0x1AF;
  sourceModel = Helpers::getRawSourceItemModel(&generalSettings, model, groups);
  sourceModel->setParent(this);
  if (!old)
    return;
  // Combos on the old list move to the new one before it goes, so that its
  // deletion changes no selection behind the tab's back.
  for (int i = 0; i < rowCount; i++) {
    for (QComboBox * combo : {cswitchSource1[i], cswitchSource2[i]}) {
      if (combo && combo->model() == old) {
        // Changing the model resets the selection. The value is therefore saved as item data, not
        // as a position, and looked up again in the new list, with the signals blocked so that no
        // slot writes the intermediate state.
        const QSignalBlocker blocker(combo);
        const QVariant current = combo->currentData();
        combo->setModel(sourceModel);
        combo->setCurrentIndex(combo->findData(current));
      }
    }
  }
  // The deletion waits for the event loop, by which time no operand combo uses the old list.
  old->deleteLater();
}

void LogicalSwitchesPanel::update()
{
  setDataModels();
  for (int i = 0; i < rowCount; i++)
    updateLine(i);
}

// Shows a coded time in a number box. The step grows with the time: 0.1 below 2, 0.5 from 2 up to
// 60 and 1 from there on, so 1.5 steps by 0.1 and 30 by 0.5.
void LogicalSwitchesPanel::updateTimerParam(QDoubleSpinBox * sb, int timer, double minimum)
{
  sb->setVisible(true);
  sb->setSuffix(QString());  // times carry no unit, whatever source the box showed before
  sb->setDecimals(1);
  const float value = ValToTim(timer);
  if (value >= 60)
    sb->setSingleStep(1);
  else if (value >= 2)
    sb->setSingleStep(0.5);
  else
    sb->setSingleStep(0.1);
  StoredValueMark::show(sb, minimum, 175, value);
}

// Loads one row from the model. It holds the lock while it sets widgets and leaves it released at
// the end, even if a caller had set it.
void LogicalSwitchesPanel::updateLine(int i)
{
  lock = true;
  LogicalSwitchData & lsw = model->logicalSwitches[i];
  // With no function the mask stays 0, and the row shows just its label and the function combo.
  unsigned mask = 0;

  selectData(csw[i], int(lsw.func));
  selectData(cswitchAnd[i], RawSwitch(lsw.andsw).toValue());

  if (lsw.func != LSW_FUNC_NONE) {
    mask = AND_ENABLED | DURATION_ENABLED | DELAY_ENABLED;

    switch (lsw.getFunctionFamily()) {
      case LSW_FAMILY_VALUE: {
        RawSource source(lsw.val1);
        const RawSourceRange range = source.getRange(model, generalSettings, lsw.getRangeFlags());
        // The stored number counts steps from an offset: with step 0.5 and offset 10, a stored 4
        // shows as 12. valueCode is the inverse and must stay in line with this.
        const double value = lsw.val2 * range.step + range.offset;
        mask |= SOURCE1_VISIBLE;
        // The list has to be attached before the selection, because selectData searches the
        // combo's current model.
        cswitchSource1[i]->setModel(sourceModel);
        selectData(cswitchSource1[i], source.toValue());
        if (source.isTimeBased()) {
          mask |= VALUE_TO_VISIBLE;
          cswitchTOffset[i]->setSingleStep(uint(range.step));
          // A page step is sixty single steps. When one step is a whole minute the seconds are
          // hidden, as they could not be changed.
          cswitchTOffset[i]->setPageStep(uint(range.step * 60));
          cswitchTOffset[i]->setShowSeconds(range.step != 60);
          StoredValueMark::show(cswitchTOffset[i], int(range.min), int(range.max), int(value));
        }
        else {
          mask |= VALUE2_VISIBLE;
          cswitchOffset[i]->setSuffix(range.unit.isEmpty() ? QString() : " " + range.unit);
          cswitchOffset[i]->setDecimals(range.decimals);
          cswitchOffset[i]->setSingleStep(range.step);
          StoredValueMark::show(cswitchOffset[i], range.min, range.max, value);
        }
        break;
      }
      // Both operands are switches in these two families, so both combos use the switch list.
      case LSW_FAMILY_STICKY:
      case LSW_FAMILY_SWITCH:
        mask |= SOURCE1_VISIBLE | SOURCE2_VISIBLE;
        cswitchSource1[i]->setModel(switchModel);
        selectData(cswitchSource1[i], lsw.val1);
        cswitchSource2[i]->setModel(switchModel);
        selectData(cswitchSource2[i], lsw.val2);
        break;
      case LSW_FAMILY_EDGE:
        mask |= SOURCE1_VISIBLE | VALUE2_VISIBLE | VALUE3_VISIBLE;
        // An edge function has a duration but no delay, so the bit set for all functions above is
        // taken out again.
        mask &= ~DELAY_ENABLED;
        cswitchSource1[i]->setModel(switchModel);
        selectData(cswitchSource1[i], lsw.val1);
        // The first box must be loaded before the second, whose minimum is computed from the value
        // shown here.
        updateTimerParam(cswitchOffset[i], lsw.val2, 0.0);
        // val3 is stored relative to val2 in coded form: val2 = -100 and val3 = 5 give the code
        // -95 for the second time. A val3 of -1 lands on the minimum and shows as instant, and 0
        // repeats the first time and gets the infinite suffix.
        updateTimerParam(cswitchOffset2[i], lsw.val2 + lsw.val3, ValToTim(TimToVal(cswitchOffset[i]->value()) - 1));
        cswitchOffset2[i]->setSuffix(lsw.val3 ? "" : tr(" (infinite)"));
        break;
      case LSW_FAMILY_COMPARISON:
        mask |= SOURCE1_VISIBLE | SOURCE2_VISIBLE;
        cswitchSource1[i]->setModel(sourceModel);
        selectData(cswitchSource1[i], lsw.val1);
        cswitchSource2[i]->setModel(sourceModel);
        selectData(cswitchSource2[i], lsw.val2);
        break;
      case LSW_FAMILY_TIMER:
        mask |= VALUE1_VISIBLE | VALUE2_VISIBLE;
        // A timer has two independent times, each at least 0.1, and neither is relative to the
        // other as in the edge family.
        updateTimerParam(cswitchValue[i], lsw.val1, 0.1);
        updateTimerParam(cswitchOffset[i], lsw.val2, 0.1);
        break;
    }
  }

  cswitchSource1[i]->setVisible(mask & SOURCE1_VISIBLE);
  cswitchSource2[i]->setVisible(mask & SOURCE2_VISIBLE);
  cswitchValue[i]->setVisible(mask & VALUE1_VISIBLE);
  cswitchOffset[i]->setVisible(mask & VALUE2_VISIBLE);
  cswitchOffset2[i]->setVisible(mask & VALUE3_VISIBLE);
  cswitchTOffset[i]->setVisible(mask & VALUE_TO_VISIBLE);
  cswitchAnd[i]->setVisible(mask & AND_ENABLED);
  if (delayDuration) {
    cswitchDuration[i]->setVisible(mask & DURATION_ENABLED);
    // Hidden boxes are not loaded and keep their former number. The fields hold tenths, so 25
    // shows as 2.5.
    if (mask & DURATION_ENABLED)
      cswitchDuration[i]->setValue(lsw.duration / 10.0);
    cswitchDelay[i]->setVisible(mask & DELAY_ENABLED);
    if (mask & DELAY_ENABLED)
      cswitchDelay[i]->setValue(lsw.delay / 10.0);
  }

  // Refreshed while the lock is still held, so that a selection change it may cause in a combo is
  // not stored as an edit.
  switchModel->update();
  lock = false;
}

void LogicalSwitchesPanel::offsetEdited()
{
  const int row = senderRow();
  if (row >= 0)
    offsetEditedAt(row);
}

// Writes only what the pilot changed in a box: a box left as it was shown keeps the stored
// value, also one outside the box's range.
bool LogicalSwitchesPanel::offsetEditedAt(int index)
{
  if (lock)
    return false;
  // Held while the boxes are read and the fields written, and released before updateLine, which
  // manages the lock itself.
  lock = true;
  LogicalSwitchData & lsw = model->logicalSwitches[index];
  const LogicalSwitchData before = lsw;
  // Leaves the field alone and returns false when the box still shows what was loaded; otherwise
  // it stores the coded time.
  auto editedTime = [](QDoubleSpinBox * box, int & field) {
    if (!LoadedValue::edited(box))
      return false;
    field = TimToVal(float(StoredValueMark::edited(box)));
    return true;
  };
  bool edited = false;

  switch (lsw.getFunctionFamily()) {
    case LSW_FAMILY_TIMER:
      edited = editedTime(cswitchValue[index], lsw.val1);
      // The call stands before the || so that it runs even when the first box was edited. The
      // other way round, the second edit would be skipped.
      edited = editedTime(cswitchOffset[index], lsw.val2) || edited;
      break;
    case LSW_FAMILY_EDGE: {
      // val2 is written first because val3 below is the distance from it. If only the first time
      // is edited, val3 stays and the second time moves along with it.
      edited = editedTime(cswitchOffset[index], lsw.val2);
      int second = 0;
      if (editedTime(cswitchOffset2[index], second)) {
        // The box shows an absolute time while the field holds the difference: a first code of
        // -100 and a second of -97 store 3.
        lsw.val3 = second - lsw.val2;
        edited = true;
      }
      break;
    }
    case LSW_FAMILY_VALUE: {
      const RawSource source(lsw.val1);
      const bool timeBased = source.isTimeBased();
      // The source decides which of the two boxes is on show, and just that one is read.
      QWidget * box = timeBased ? static_cast<QWidget *>(cswitchTOffset[index]) : cswitchOffset[index];
      if (!LoadedValue::edited(box))
        break;
      edited = true;
      const double x = timeBased ? StoredValueMark::edited(cswitchTOffset[index])
                                 : StoredValueMark::edited(cswitchOffset[index]);
      lsw.val2 = valueCode(lsw, x);
      break;
    }
    default:
      break;
  }

  // An edit does not have to change the record. With step 5 and offset 0, typing 11 over a stored
  // 2 rounds back to 2: the row is then loaded again to show 10, but modified() is not emitted.
  const bool changed = lsw.val1 != before.val1 || lsw.val2 != before.val2 || lsw.val3 != before.val3;
  lock = false;
  if (edited)
    updateLine(index);
  if (changed)
    emit modified();
  return changed;
}

// The stored form of a value x of the row's source. A range without steps has only its
// offset: it is stored as 0.
int LogicalSwitchesPanel::valueCode(const LogicalSwitchData & lsw, double x) const
{
  const RawSourceRange range = RawSource(lsw.val1).getRange(model, generalSettings, lsw.getRangeFlags());
  // Rounds before the cast, which would otherwise cut off the fraction: 0.3 / 0.1 is slightly
  // below 3 in floating point and would become 2.
  return range.step != 0 ? int(std::round((x - range.offset) / range.step)) : 0;
}

void LogicalSwitchesPanel::functionChanged()
{
  const int i = senderRow();
  if (lock || i < 0)
    return;
  LogicalSwitchData & lsw = model->logicalSwitches[i];
  const unsigned newFunction = unsigned(csw[i]->currentData().toInt());
  if (lsw.func == newFunction)
    return;

  // The family must be read before func changes, because it is derived from func.
  const CSFunctionFamily oldFamily = lsw.getFunctionFamily();
  lsw.func = newFunction;
  // Within a family the operands keep their meaning and are kept. Across families the same field
  // may be a source, a switch or a coded time, so the record is cleared and func set again.
  if (oldFamily != lsw.getFunctionFamily()) {
    lsw.clear();
    lsw.func = newFunction;
    if (lsw.getFunctionFamily() == LSW_FAMILY_TIMER) {
      // These are coded times, in the form that updateLine hands to ValToTim, not seconds.
      lsw.val1 = -119;
      lsw.val2 = -119;
    }
    else if (lsw.getFunctionFamily() == LSW_FAMILY_EDGE) {
      lsw.val2 = -129;
    }
  }
  update();
  emit modified();
}

void LogicalSwitchesPanel::v1Edited(int value)
{
  const int i = senderRow();
  if (lock || i < 0)
    return;
  LogicalSwitchData & lsw = model->logicalSwitches[i];
  // val1 is written first because the range lookup and valueCode below work from the new source.
  lsw.val1 = cswitchSource1[i]->itemData(value).toInt();
  if (lsw.getFunctionFamily() == LSW_FAMILY_VALUE) {
    // The value shown goes over to the new source, in its steps and within its range.
    const RawSource source(lsw.val1);
    const RawSourceRange range = source.getRange(model, generalSettings, lsw.getRangeFlags());
    const double x = source.isTimeBased() ? cswitchTOffset[i]->timeInSeconds() : cswitchOffset[i]->value();
    // The visible number is kept rather than the step count. With 40 on show and a new source of
    // step 2, offset 0 and maximum 100, val2 becomes 20; with a maximum of 30 the number is first
    // limited to 30 and val2 becomes 15.
    lsw.val2 = valueCode(lsw, qBound(range.min, x, range.max));
    // Needed for the new source's unit, decimals, limits and box type. The other families have no
    // such dependence and skip it.
    updateLine(i);
  }
  emit modified();
}

void LogicalSwitchesPanel::v2Edited(int value)
{
  const int i = senderRow();
  if (lock || i < 0)
    return;
  // The item data has the same meaning for both lists that this combo can show, a raw value ready
  // to be stored, so the family need not be checked.
  model->logicalSwitches[i].val2 = cswitchSource2[i]->itemData(value).toInt();
  emit modified();
}

void LogicalSwitchesPanel::andEdited(int value)
{
  const int i = senderRow();
  if (lock || i < 0)
    return;
  model->logicalSwitches[i].andsw = cswitchAnd[i]->itemData(value).toInt();
  emit modified();
}

void LogicalSwitchesPanel::durationEdited(double duration)
{
  const int i = senderRow();
  if (lock || i < 0)
    return;
  // Converts to tenths, so 2.5 is stored as 25. Rounding guards against a product just below a
  // whole number, which the cast alone would lower by one.
  model->logicalSwitches[i].duration = uint8_t(std::round(duration * 10));
  emit modified();
}

void LogicalSwitchesPanel::delayEdited(double delay)
{
  const int i = senderRow();
  if (lock || i < 0)
    return;
  model->logicalSwitches[i].delay = uint8_t(std::round(delay * 10));
  emit modified();
}

void LogicalSwitchesPanel::populateCSWCB(QComboBox * b)
{
  const bool arm = isArmBoard(firmware->getBoard());
  b->clear();
  for (const FunctionItem & item : FUNCTION_ITEMS) {
    if (item.armOnly && !arm)
      continue;
    // A temporary record with just this function supplies the display text, and the code goes
    // along as item data.
    b->addItem(LogicalSwitchData(unsigned(item.code)).funcToString(), item.code);
  }
  b->setMaxVisibleItems(10);
}

// ARM boards share the filtered switch list. Other boards get a fixed list per combo: no switch,
// the physical positions and six logical switches, so 9 positions make 16 entries. A stored switch
// outside that list shows as no selection and stays stored until the user picks another.
void LogicalSwitchesPanel::populateAndSwitchCB(QComboBox * b)
{
  const Board::Type board = firmware->getBoard();
  if (isArmBoard(board)) {
    b->setModel(switchModel);
  }
  else {
    b->clear();
    const RawSwitch none(SW_NONE, 0);
    b->addItem(none.toString(board), none.toValue());
    const int positions = Boards::getCapability(board, Board::BCAP_SWITCH_POSITIONS);
    for (int n = 1; n <= positions; n++) {
      const RawSwitch position(SW_PHYSICAL, n);
      b->addItem(position.toString(board), position.toValue());
    }
    for (int n = 1; n <= AVR_AND_LOGICAL_SWITCHES; n++) {
      const RawSwitch logical(SW_LOGICAL, n);
      b->addItem(logical.toString(board), logical.toValue());
    }
  }
  b->setVisible(true);
}

void LogicalSwitchesPanel::csw_customContextMenuRequested(QPoint pos)
{
  QWidget * label = qobject_cast<QWidget *>(sender());
  const int row = senderRow();
  if (!label || row < 0)
    return;
  // Kept in a member because the menu commands run from the menu's actions, where sender() no
  // longer leads to the row label.
  contextRow = row;
  RowMenu::exec(label, pos, RecordClipboard::has<LogicalSwitchData>(CSW_MIME_TYPE),
                {[this]() { cswCopy(); }, [this]() { cswCut(); }, [this]() { cswPaste(); }, [this]() { cswDelete(); }});
}

void LogicalSwitchesPanel::cswCopy()
{
  RecordClipboard::copy(CSW_MIME_TYPE, model->logicalSwitches[contextRow]);
}

void LogicalSwitchesPanel::cswCut()
{
  // The copy has to be taken before the record is cleared.
  cswCopy();
  cswDelete();
}

void LogicalSwitchesPanel::cswPaste()
{
  // When the paste fails, the row is not loaded again and no change is reported.
  if (!RecordClipboard::paste(CSW_MIME_TYPE, model->logicalSwitches[contextRow]))
    return;
  updateLine(contextRow);
  emit modified();
}

void LogicalSwitchesPanel::cswDelete()
{
  model->logicalSwitches[contextRow].clear();
  // Loading the row again hides the operand widgets that the cleared record no longer uses.
  updateLine(contextRow);
  emit modified();
}
