/*
 * Edits a model's output channels in a table, one row per channel, writing straight into
 * model.outputs. The constructor builds just the columns the firmware supports, and update() then
 * loads the rows through updateLine(), which holds lock so that the widgets' change signals are
 * not taken for edits. Each edit slot finds its row from the signal's sender, stores the one value
 * and emits modified(). The row menu notes its row in contextRow and copies, cuts, pastes or
 * clears the whole record there.
 */
#include "channels.h"

#include "firmware.h"
#include "modeldata.h"
#include "limitsgroup.h"
#include "loadedvalue.h"
#include "recordclipboard.h"
#include "rowmenu.h"
#include "stopwatch.h"
#include "tablelayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegExpValidator>
#include <QSpinBox>

#include <cstring>

namespace {

  const char * const CHN_MIME_TYPE = "application/x-plindrake-chn";
  // In microseconds. The model stores ppmCenter as an offset from this, so a box showing 1520 is
  // stored as 20.
  constexpr int PPM_CENTER = 1500;

}  // namespace

Channels::Channels(QWidget * parent, ModelData & model, GeneralSettings & generalSettings, Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware)
{
  Stopwatch s1("Channels");

  const Board::Type board = firmware->getBoard();
  const int nameLength = firmware->getCapability(CAP_CHANNEL_NAME_LENGTH);
  const bool curves = isTaranisOrHorusBoard(board);
  const int ppmCenterRange = firmware->getCapability(CAP_PPM_CENTER_RANGE);
  const bool linearSubtrim = firmware->getCapability(CAP_LINEAR_SUBTRIM);
  // The widget arrays have MAX_ROWS entries, so a firmware with more outputs must be cut to that.
  rowCount = qBound(0, firmware->getCapability(CAP_OUTPUTS), int(MAX_ROWS));
  curveCount = qBound(0, firmware->getCapability(CAP_CURVES), int(PL_MAX_CURVES));

  // The titles must follow the order and the conditions of the col++ steps in the row loop below,
  // or columns end up under the wrong title.
  QStringList headerLabels;
  headerLabels << "#";
  if (nameLength > 0)
    headerLabels << tr("Name");
  headerLabels << tr("Subtrim") << tr("Min") << tr("Max") << tr("Direction");
  if (curves)
    headerLabels << tr("Curve");
  if (ppmCenterRange)
    headerLabels << tr("PPM Center");
  if (linearSubtrim)
    headerLabels << tr("Linear Subtrim");
  TableLayout tableLayout(this, rowCount, headerLabels);
  s1.report("header");

  QRegExpValidator * nameValidator = new QRegExpValidator(QRegExp("[ A-Za-z0-9_.-,]*"), this);
  // A channel maximum of 150 gives 1500 here: Min then runs from -1500 to 0 and Max from 0 to
  // 1500.
  const int limit = 10 * model.getChannelsMax(false);

  for (int i = 0; i < rowCount; i++) {
    LimitData & chn = model.outputs[i];
    int col = 0;

    QLabel * label = RowMenu::createRowLabel(this, i, tr("CH%1").arg(i + 1));
    connect(label, &QWidget::customContextMenuRequested, this, &Channels::chn_customContextMenuRequested);
    tableLayout.addWidget(i, col++, label);

    if (nameLength > 0) {
      name[i] = new QLineEdit(this);
      name[i]->setObjectName("name");
      // The edit slots have no row argument; the row travels with the widget as this property.
      name[i]->setProperty("index", i);
      name[i]->setMaxLength(nameLength);
      name[i]->setValidator(nameValidator);
      connect(name[i], &QLineEdit::editingFinished, this, &Channels::nameEdited);
      tableLayout.addWidget(i, col++, name[i]);
    }

    chnOffset[i] = new LimitsGroup(firmware, &tableLayout, i, col++, chn.offset, model, -1000, 1000, 0, this);
    chnMin[i] = new LimitsGroup(firmware, &tableLayout, i, col++, chn.min, model, -limit, 0, -1000, this);
    chnMax[i] = new LimitsGroup(firmware, &tableLayout, i, col++, chn.max, model, 0, limit, 1000, this);

    invCB[i] = new QComboBox(this);
    invCB[i]->setObjectName("invCB");
    invCB[i]->setProperty("index", i);
    invCB[i]->addItem(tr("---"));
    invCB[i]->addItem(tr("INV"));
    connect(invCB[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Channels::invEdited);
    tableLayout.addWidget(i, col++, invCB[i]);

    if (curves) {
      curveCB[i] = new QComboBox(this);
      curveCB[i]->setObjectName("curveCB");
      curveCB[i]->setProperty("index", i);
      for (int j = -curveCount; j <= curveCount; j++)
        curveCB[i]->addItem(CurveReference(CurveReference::CURVE_REFTYPE_CURVE, j).toString(&model, false), j);
      // Item 0 is curve -curveCount, so the item index is the curve number plus curveCount: with
      // 32 curves, curve 0 is item 32 and curve -5 is item 27. The index is set before the signal
      // is connected, so it does not count as an edit.
      curveCB[i]->setCurrentIndex(chn.curve.value + curveCount);
      connect(curveCB[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this, &Channels::curveEdited);
      tableLayout.addWidget(i, col++, curveCB[i]);
    }

    if (ppmCenterRange) {
      centerSB[i] = new QSpinBox(this);
      centerSB[i]->setObjectName("centerSB");
      centerSB[i]->setProperty("index", i);
      centerSB[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      centerSB[i]->setSuffix("us");
      centerSB[i]->setRange(PPM_CENTER - ppmCenterRange, PPM_CENTER + ppmCenterRange);
      centerSB[i]->setValue(PPM_CENTER);
      connect(centerSB[i], &QSpinBox::editingFinished, this, &Channels::ppmcenterEdited);
      tableLayout.addWidget(i, col++, centerSB[i]);
    }

    if (linearSubtrim) {
      symlimitsChk[i] = new QCheckBox(this);
      symlimitsChk[i]->setObjectName("symlimitsChk");
      symlimitsChk[i]->setProperty("index", i);
      symlimitsChk[i]->setChecked(chn.symetrical);
      connect(symlimitsChk[i], &QCheckBox::toggled, this, &Channels::symlimitsEdited);
      tableLayout.addWidget(i, col++, symlimitsChk[i]);
    }
  }

  // Loads the stored values into the finished rows. The slots are connected by now, so this relies
  // on the lock taken in updateLine().
  update();
  s1.report("add elements");

  disableMouseScrolling();
  tableLayout.resizeColumnsToContents();
  tableLayout.pushRowsUp(rowCount + 1);
  s1.report("end");
}

Channels::~Channels()
{
  // Entries from rowCount on are still null, which delete accepts, so the loop can cover the whole
  // arrays.
  for (int i = 0; i < MAX_ROWS; i++) {
    delete chnOffset[i];
    delete chnMin[i];
    delete chnMax[i];
  }
}

const char * Channels::mimeType()
{
  return CHN_MIME_TYPE;
}

int Channels::senderRow() const
{
  return RowMenu::rowOf(sender(), rowCount);
}

// Fits the limits of each row to the model's present channel maximum, and reports a modification
// even when no stored value changed.
void Channels::refreshExtendedLimits()
{
  const int channelMax = 10 * model->getChannelsMax(false);
  for (int i = 0; i < rowCount; i++) {
    chnOffset[i]->updateMinMax(channelMax);
    chnMin[i]->updateMinMax(channelMax);
    chnMax[i]->updateMinMax(channelMax);
  }
  emit modified();
}

void Channels::update()
{
  for (int i = 0; i < rowCount; i++)
    updateLine(i);
}

void Channels::updateLine(int i)
{
  // Setting the combo boxes and the check box fires the edit slots, which return at once while
  // lock is set. The lock is dropped at the end whatever it was before, so a caller cannot rely on
  // holding it across this call.
  lock = true;
  const LimitData & chn = model->outputs[i];
  // Columns the firmware lacks have null widgets. The length is bounded because a name that fills
  // its array has no terminating zero.
  if (name[i])
    name[i]->setText(QString::fromLatin1(chn.name, int(qstrnlen(chn.name, sizeof(chn.name)))));
  chnOffset[i]->setValue(chn.offset);
  chnMin[i]->setValue(chn.min);
  chnMax[i]->setValue(chn.max);
  invCB[i]->setCurrentIndex(chn.revert ? 1 : 0);
  if (curveCB[i]) {
    // Curve names may have changed in the curves tab.
    for (int j = -curveCount; j <= curveCount; j++)
      curveCB[i]->setItemText(j + curveCount,
                              CurveReference(CurveReference::CURVE_REFTYPE_CURVE, j).toString(model, false));
    curveCB[i]->setCurrentIndex(chn.curve.value + curveCount);
  }
  if (centerSB[i]) {
    centerSB[i]->setValue(chn.ppmCenter + PPM_CENTER);
    // Marks the value just loaded as unedited; ppmcenterEdited() tests against this mark.
    LoadedValue::mark(centerSB[i]);
  }
  if (symlimitsChk[i])
    symlimitsChk[i]->setChecked(chn.symetrical);
  lock = false;
}

void Channels::nameEdited()
{
  const int row = senderRow();
  if (lock || row < 0)
    return;
  LimitData & chn = model->outputs[row];
  char stored[sizeof(chn.name)] = {};
  // The buffer starts zeroed and its last byte is not written, so the name stays terminated even
  // when the text is cut. The zero padding also lets memcmp compare the whole field.
  strncpy(stored, name[row]->text().toLatin1().constData(), sizeof(stored) - 1);
  if (memcmp(stored, chn.name, sizeof(stored)) == 0)
    return;  // left without an edit
  memcpy(chn.name, stored, sizeof(stored));
  emit modified();
}

void Channels::invEdited()
{
  const int row = senderRow();
  if (lock || row < 0)
    return;
  model->outputs[row].revert = invCB[row]->currentIndex() != 0;
  emit modified();
}

void Channels::curveEdited()
{
  const int row = senderRow();
  if (lock || row < 0)
    return;
  model->outputs[row].curve = CurveReference(CurveReference::CURVE_REFTYPE_CURVE, curveCB[row]->currentData().toInt());
  emit modified();
}

void Channels::ppmcenterEdited()
{
  const int row = senderRow();
  // editingFinished also fires when the box merely loses focus, so a box without an edit is passed
  // over here.
  if (lock || row < 0 || !LoadedValue::edited(centerSB[row]))
    return;
  // Marked again because the signal can fire twice for one edit, on Enter and then on leaving the
  // box.
  LoadedValue::mark(centerSB[row]);
  if (LoadedValue::store(model->outputs[row].ppmCenter, centerSB[row]->value() - PPM_CENTER))
    emit modified();
}

void Channels::symlimitsEdited()
{
  const int row = senderRow();
  if (lock || row < 0)
    return;
  model->outputs[row].symetrical = symlimitsChk[row]->checkState() != Qt::Unchecked;
  emit modified();
}

void Channels::chn_customContextMenuRequested(QPoint pos)
{
  QWidget * label = qobject_cast<QWidget *>(sender());
  const int row = senderRow();
  if (!label || row < 0)
    return;
  // The four menu actions take no row and read this one, so it must be set before the menu opens.
  contextRow = row;
  RowMenu::exec(label, pos, RecordClipboard::has<LimitData>(CHN_MIME_TYPE),
                {[this]() { chnCopy(); }, [this]() { chnCut(); }, [this]() { chnPaste(); }, [this]() { chnDelete(); }});
}

void Channels::chnCopy()
{
  RecordClipboard::copy(CHN_MIME_TYPE, model->outputs[contextRow]);
}

void Channels::chnCut()
{
  // The copy has to come first: chnDelete() clears the record it reads.
  chnCopy();
  chnDelete();
}

void Channels::chnPaste()
{
  LimitData & chn = model->outputs[contextRow];
  if (!RecordClipboard::paste(CHN_MIME_TYPE, chn))
    return;
  // The record comes from the clipboard, so its name is terminated before the row shows it.
  RecordClipboard::terminate(chn.name);
  updateLine(contextRow);
  emit modified();
}

void Channels::chnDelete()
{
  model->outputs[contextRow].clear();
  updateLine(contextRow);
  emit modified();
}
