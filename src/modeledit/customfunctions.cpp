/*
 * Shows a table of special functions for a model, or of global functions when there is no model,
 * and writes edits straight into those records. setDataModels builds the shared lists, the
 * constructor builds one row of widgets per record, and update() fills them. A change of the
 * action goes through functionEdited, which resets the record; most other edits go through
 * customFunctionEdited, and both end in refreshCustomFunction, which decides what the row shows.
 * The `lock` flag must be set while code changes widgets, or their signals would come back as
 * edits. A single media player serves the sound previews of all rows.
 */
#include "customfunctions.h"

#include "appdata.h"
#include "firmware.h"
#include "generalsettings.h"
#include "helpers.h"
#include "loadedvalue.h"
#include "modeldata.h"
#include "plindrakeicon.h"
#include "rawswitchitemmodel.h"
#include "recordclipboard.h"
#include "rowmenu.h"
#include "shellprompts.h"
#include "storedvaluemark.h"
#include "stopwatch.h"
#include "tablelayout.h"
#include "timeredit.h"

#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStandardItemModel>
#include <QToolButton>
#include <QUrl>

#include <cstring>

namespace {

  // Widgets of a row's parameter group that a function shows.
  enum CfnWidget : unsigned {
    // Each value is a bit of its own, so one function can ask for several widgets: CFN_VALUE |
    // CFN_ENABLE gives 0x101.
    CFN_VALUE = 0x001,
    CFN_GV_CHECK = 0x002,
    CFN_TIME = 0x004,
    CFN_PARAM = 0x008,
    CFN_FILE = 0x010,
    CFN_SLIDER = 0x020,
    CFN_PLAY = 0x040,
    CFN_REPEAT = 0x080,
    CFN_ENABLE = 0x100,
    CFN_GV_MODE = 0x200,
  };

  // Copy, paste and the check for a pasteable record must use this same string, or a copied row is
  // not found again.
  const char * const FSW_MIME_TYPE = "application/x-plindrake-fsw";
  const QString NO_FILE = QStringLiteral("----");

  // Numbered tracks above this value name a global variable instead.
  constexpr int TRACK_GVAR_BASE = 250;

  // Without a firmware each capability counts as 0, so the panel gets no rows and the features
  // that depend on it count as absent.
  int capability(Firmware * firmware, Capability cap)
  {
    return firmware ? firmware->getCapability(cap) : 0;
  }

  // With no firmware at hand the board falls back to the currently selected one, so the board
  // checks still have an answer.
  Board::Type boardOf(Firmware * firmware)
  {
    return firmware ? firmware->getBoard() : getCurrentBoard();
  }

  // Row widgets carry their row in "index" and their kind as object name.
  void tagRowWidget(QWidget * widget, const char * name, int row)
  {
    widget->setObjectName(QLatin1String(name));
    widget->setProperty("index", row);
  }

  bool fileChosen(const QComboBox * combo)
  {
    return combo->currentText() != NO_FILE;
  }

}  // namespace

// The box works on the record's own repeat field through a reference, so the record must outlive
// the box. ARM boards repeat in steps of 1 second, others in steps of 10.
RepeatComboBox::RepeatComboBox(QWidget * parent, int & repeatParam) :
  QComboBox(parent),
  repeatParam(repeatParam),
  step(isArmBoard(getCurrentBoard()) ? 1 : 10)
{
  // This entry exists only with step 1 and shifts the later ones by one place, which indexOf has
  // to allow for.
  if (step == 1)
    addItem(tr("Played once, not during startup"), -1);
  addItem(tr("No repeat"), 0);
  for (int v = step; v <= 60; v += step)
    addItem(tr("%1s").arg(v), v);
  // The stored value is selected before the signal is connected, so opening the panel does not
  // count as an edit.
  setCurrentIndex(indexOf(repeatParam));
  connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &RepeatComboBox::onIndexChanged);
}

// Inverts the order in which the constructor added the entries. With step 1 the list starts at -1,
// so -1 is at 0 and 5 is at 6; with step 10, 30 is at 3. A value between two steps shows the lower
// one: 25 gives 2, the entry for 20 seconds.
int RepeatComboBox::indexOf(int value) const
{
  return step == 1 ? value + 1 : value / step;
}

void RepeatComboBox::onIndexChanged(int index)
{
  // A box without a selection has no item data, which would read as 0 and be stored as "No
  // repeat".
  if (index < 0)
    return;
  repeatParam = itemData(index).toInt();
  emit modified();
}

void RepeatComboBox::update()
{
  // Showing the stored value is no edit: it writes nothing.
  const QSignalBlocker blocker(this);
  setCurrentIndex(indexOf(repeatParam));
}

CustomFunctionsPanel::CustomFunctionsPanel(QWidget * parent, ModelData * model, GeneralSettings & generalSettings,
                                           Firmware * firmware) :
  GenericPanel(parent, model, generalSettings, firmware),
  functions(model ? model->specialFunctions : generalSettings.globalFunctions)
{
  Stopwatch s1("CustomFunctionsPanel - populate");
  // While this is set, functionEdited and customFunctionEdited return at once, so signals raised
  // during construction cannot write from rows that are only partly built.
  lock = true;
  // MAX_ROWS caps the rows whatever the firmware reports. The count must be set before
  // setDataModels and addFileNames, since both loop up to it.
  rowCount = qBound(0, capability(firmware, model ? CAP_CUSTOM_FUNCTIONS : CAP_GLOBAL_FUNCTIONS), int(MAX_ROWS));
  // Has to run before the rows are built: the switch boxes take switchModel, and
  // populateFuncParamCB hands out the source lists.
  setDataModels();

  const int nameLength = capability(firmware, CAP_VOICE_FILE_NAME_LENGTH);
  if (!capability(firmware, CAP_NUMBERED_VOICE_TRACKS)) {
    trackNames = getFilesSet(getSoundsPath(generalSettings), QStringList() << "*.wav" << "*.WAV", nameLength);
    addFileNames(trackNames, {FN_PLAY_TRACK, FN_BACKGROUND_MUSIC});
  }
  s1.report("get tracks");

  // functionOffered uses the same board test for FN_PLAY_SCRIPT, so scripts are searched for only
  // where the function can be chosen.
  if (isTaranisOrHorusBoard(boardOf(firmware))) {
    scriptNames = getFilesSet(g.profile[g.id()].sdPath() + "/SCRIPTS/FUNCTIONS", QStringList() << "*.lua", nameLength);
    addFileNames(scriptNames, {FN_PLAY_SCRIPT});
  }
  s1.report("get scripts");

  PlindrakeIcon icon("play.png");
  // The On image belongs to the checked state: a pressed button shows the stop picture, so its
  // checked state must follow whether a sound is playing.
  icon.addImage("stop.png", QIcon::Normal, QIcon::On);
  playIcon = icon;

  const QStringList headerLabels = QStringList() << "#" << tr("Switch") << tr("Action") << tr("Parameters")
                                                 << tr("Enable");
  TableLayout table(this, rowCount, headerLabels);
  TableLayout * tableLayout = &table;

  for (int i = 0; i < rowCount; i++) {
    CustomFunctionData & cfn = functions[i];

    QLabel * label = RowMenu::createRowLabel(this, i, model ? tr("SF%1").arg(i + 1) : tr("GF%1").arg(i + 1));
    connect(label, &QWidget::customContextMenuRequested, this, &CustomFunctionsPanel::fsw_customContextMenuRequested);
    tableLayout->addWidget(i, 0, label);

    switchCombo[i] = new QComboBox(this);
    tagRowWidget(switchCombo[i], "switchCombo", i);
    switchCombo[i]->setModel(switchModel);
    // A trigger that the list does not hold gives -1 and an empty box. refreshCustomFunction
    // leaves the stored trigger alone in that case.
    switchCombo[i]->setCurrentIndex(switchCombo[i]->findData(cfn.trigger.toValue()));
    switchCombo[i]->setMaxVisibleItems(10);
    connect(switchCombo[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomFunctionsPanel::customFunctionEdited);
    tableLayout->addWidget(i, 1, switchCombo[i]);

    functionCombo[i] = new QComboBox(this);
    tagRowWidget(functionCombo[i], "functionCombo", i);
    // The first row builds the list of functions and the other rows share its model. Clearing or
    // refilling the first box later would therefore change the list of every row.
    if (i == 0) {
      populateFuncCB(functionCombo[i], cfn.function);
    }
    else {
      functionCombo[i]->setModel(functionCombo[0]->model());
      functionCombo[i]->setCurrentIndex(functionCombo[i]->findData(int(cfn.function)));
    }
    connect(functionCombo[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomFunctionsPanel::functionEdited);
    tableLayout->addWidget(i, 2, functionCombo[i]);

    QHBoxLayout * paramLayout = new QHBoxLayout();
    tableLayout->addLayout(i, 3, paramLayout);

    gvarModeCombo[i] = new QComboBox(this);
    tagRowWidget(gvarModeCombo[i], "gvarModeCombo", i);
    populateGVmodeCB(gvarModeCombo[i], cfn.adjustMode);
    gvarModeCombo[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(gvarModeCombo[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomFunctionsPanel::customFunctionEdited);
    paramLayout->addWidget(gvarModeCombo[i]);

    gvarCheck[i] = new QCheckBox(this);
    tagRowWidget(gvarCheck[i], "gvarCheck", i);
    gvarCheck[i]->setText(tr("GV"));
    connect(gvarCheck[i], &QCheckBox::stateChanged, this, &CustomFunctionsPanel::customFunctionEdited);
    paramLayout->addWidget(gvarCheck[i]);

    valueSpin[i] = new QDoubleSpinBox(this);
    tagRowWidget(valueSpin[i], "valueSpin", i);
    valueSpin[i]->setAccelerated(true);
    valueSpin[i]->setDecimals(0);
    // editingFinished arrives when the entry is completed, not at each keystroke, but also when
    // the box is left unchanged. That is why refreshCustomFunction asks whether the value was
    // edited before it writes.
    connect(valueSpin[i], &QDoubleSpinBox::editingFinished, this, &CustomFunctionsPanel::customFunctionEdited);
    paramLayout->addWidget(valueSpin[i]);

    timeEdit[i] = new TimerEdit(this);
    tagRowWidget(timeEdit[i], "timeEdit", i);
    connect(timeEdit[i], &TimerEdit::editingFinished, this, &CustomFunctionsPanel::customFunctionEdited);
    paramLayout->addWidget(timeEdit[i]);

    paramCombo[i] = new QComboBox(this);
    tagRowWidget(paramCombo[i], "paramCombo", i);
    paramCombo[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    populateFuncParamCB(paramCombo[i], cfn.function, cfn.param, cfn.adjustMode);
    connect(paramCombo[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomFunctionsPanel::customFunctionEdited);
    paramLayout->addWidget(paramCombo[i]);

    fileCombo[i] = new QComboBox(this);
    tagRowWidget(fileCombo[i], "fileCombo", i);
    fileCombo[i]->setEditable(true);
    fileCombo[i]->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(fileCombo[i], QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomFunctionsPanel::customFunctionEdited);
    // The box is editable, and typed text need not change the selected entry, so the text is
    // watched as well as the index.
    connect(fileCombo[i], &QComboBox::editTextChanged, this, &CustomFunctionsPanel::customFunctionEdited);
    paramLayout->addWidget(fileCombo[i]);

    brightnessSlider[i] = new QSlider(Qt::Horizontal, this);
    tagRowWidget(brightnessSlider[i], "brightnessSlider", i);
    brightnessSlider[i]->setRange(0, 100);
    brightnessSlider[i]->setSingleStep(1);
    // The brightness is stored once, when the handle is let go, rather than at each step of the
    // drag.
    connect(brightnessSlider[i], &QSlider::sliderReleased, this, &CustomFunctionsPanel::customFunctionEdited);
    paramLayout->addWidget(brightnessSlider[i]);

    playButton[i] = new QToolButton(this);
    tagRowWidget(playButton[i], "playButton", i);
    playButton[i]->setIcon(playIcon);
    playButton[i]->setCheckable(true);
    // clicked() comes only from the user, unlike toggled(), so the setChecked calls in toggleSound
    // and stopSound do not start or stop a sound again.
    connect(playButton[i], &QToolButton::clicked, this, &CustomFunctionsPanel::toggleSound);
    paramLayout->addWidget(playButton[i]);

    QHBoxLayout * repeatLayout = new QHBoxLayout();
    tableLayout->addLayout(i, 4, repeatLayout);

    // The box is given the field itself and writes it without customFunctionEdited;
    // onChildModified only passes the news on.
    repeatCombo[i] = new RepeatComboBox(this, cfn.repeat);
    tagRowWidget(repeatCombo[i], "repeatCombo", i);
    connect(repeatCombo[i], &RepeatComboBox::modified, this, &CustomFunctionsPanel::onChildModified);
    repeatLayout->addWidget(repeatCombo[i], 1);

    enableCheck[i] = new QCheckBox(this);
    tagRowWidget(enableCheck[i], "enableCheck", i);
    enableCheck[i]->setText(tr("ON"));
    enableCheck[i]->setFixedWidth(200);
    connect(enableCheck[i], &QCheckBox::stateChanged, this, &CustomFunctionsPanel::customFunctionEdited);
    repeatLayout->addWidget(enableCheck[i], 1);
  }
  s1.report("add items");

  disableMouseScrolling();
  s1.report("disableMouseScrolling");

  lock = false;
  // update() sets and releases the lock itself. It comes before the columns are resized because it
  // decides which widgets of each row are visible.
  update();
  s1.report("update");

  tableLayout->resizeColumnsToContents();
  s1.report("resizeColumnsToContents");
  tableLayout->pushRowsUp(rowCount + 1);
  s1.report("end");
}

// Stopping a running preview here disconnects the player while the panel is still whole, so no
// state change reaches it during destruction.
CustomFunctionsPanel::~CustomFunctionsPanel()
{
  if (player)
    stopSound(playingRow);
}

const char * CustomFunctionsPanel::mimeType()
{
  return FSW_MIME_TYPE;
}

// Adds the names that records with one of the given functions already use, so a stored name stays
// in the list even when its file was not found on disk. As a set, `names` holds a name once,
// however many rows use it.
void CustomFunctionsPanel::addFileNames(QSet<QString> & names, std::initializer_list<int> codes)
{
  for (int i = 0; i < rowCount; i++) {
    const CustomFunctionData & cfn = functions[i];
    for (int code : codes) {
      // The length is bounded by the array size because a name may fill the array and leave no
      // room for a terminating zero.
      if (cfn.function == code && cfn.fileName[0])
        names.insert(QString::fromLatin1(cfn.fileName, int(qstrnlen(cfn.fileName, sizeof(cfn.fileName)))));
    }
  }
}

// The switch list is updated in place, while the two source lists are replaced by new ones.
// Parameter boxes that showed an old source list are empty afterwards, so the rows must be
// refreshed next, as update() does.
void CustomFunctionsPanel::setDataModels()
{
  if (switchModel)
    switchModel->update();
  else
    switchModel = new RawSwitchFilterItemModel(&generalSettings, model,
                                               model ? SWITCH_CONTEXT_SPECIAL_FUNCTIONS : SWITCH_CONTEXT_GLOBAL_FUNCTIONS);
  if (!switchModel->parent())
    switchModel->setParent(this);

  // Combos still showing an old list get an empty one first, so that the deferred
  // deletion of the old list reaches no live combo.
  for (int i = 0; i < rowCount; i++) {
    if (paramCombo[i] && (paramCombo[i]->model() == controlSourceModel || paramCombo[i]->model() == allSourceModel)) {
      // Swapping the list changes the current index, which must not be taken for an edit.
      const QSignalBlocker blocker(paramCombo[i]);
      paramCombo[i]->setModel(new QStandardItemModel(paramCombo[i]));
    }
  }
  // The old lists are deleted only after the boxes above have let go of them.
  if (controlSourceModel)
    controlSourceModel->deleteLater();
  if (allSourceModel)
    allSourceModel->deleteLater();
  // The narrower list serves FN_VOLUME and the source mode of the Adjust GV functions;
  // FN_PLAY_VALUE uses allSourceModel.
  controlSourceModel = Helpers::getRawSourceItemModel(&generalSettings, model,
                                                      SOURCE_GROUP_NONE | SOURCE_GROUP_CONTROLS | SOURCE_GROUP_TRIMS |
                                                        SOURCE_GROUP_SWITCHES | SOURCE_GROUP_INPUTS);
  controlSourceModel->setParent(this);
  allSourceModel = Helpers::getRawSourceItemModel(&generalSettings, model, 0x1FF);
  allSourceModel->setParent(this);
}

// Fills the rows from the records without writing to them. The switch and function boxes keep
// their selection; reselectRow is what sets those from a record.
void CustomFunctionsPanel::update()
{
  setDataModels();
  lock = true;
  for (int i = 0; i < rowCount; i++)
    refreshCustomFunction(i, false);
  lock = false;
}

// Gives a meaningful row only inside a slot that a row widget's signal has called, as sender() is
// null otherwise. Callers take a negative result as "no row" and return.
int CustomFunctionsPanel::senderRow() const
{
  return RowMenu::rowOf(sender(), rowCount);
}

void CustomFunctionsPanel::onChildModified()
{
  emit modified();
}

// A parameter means something different for each function, so choosing another function clears the
// record and keeps only the trigger.
void CustomFunctionsPanel::functionEdited()
{
  if (lock)
    return;
  const int row = senderRow();
  if (row < 0)
    return;
  lock = true;
  CustomFunctionData & cfn = functions[row];
  const RawSwitch trigger = cfn.trigger;
  cfn.clear();
  cfn.trigger = trigger;
  cfn.function = AssignFunc(functionCombo[row]->currentData().toInt());
  // The refresh must not read the widgets: they still hold the values of the previous function,
  // and passing true would write those into the record just cleared.
  refreshCustomFunction(row, false);
  emit modified();
  lock = false;
}

void CustomFunctionsPanel::customFunctionEdited()
{
  if (lock)
    return;
  const int row = senderRow();
  if (row < 0)
    return;
  lock = true;
  // QByteArray takes its own copy of the bytes, so the refresh cannot alter it. Comparing the
  // whole record covers each field the refresh may write, without a list of fields to keep up to
  // date.
  const QByteArray before(reinterpret_cast<const char *>(&functions[row]), int(sizeof(CustomFunctionData)));
  refreshCustomFunction(row, true);
  // Leaving a box untouched is no edit: only a changed record is announced.
  const bool changed = std::memcmp(before.constData(), &functions[row], sizeof(CustomFunctionData)) != 0;
  lock = false;
  if (changed)
    emit modified();
}

// With `modified` set, the widgets are read into the record first and the record is then shown
// again, so a value that was limited on the way appears as stored. Without it, the record is only
// shown. Callers must hold the lock, because setting the widgets raises their signals.
void CustomFunctionsPanel::refreshCustomFunction(int i, bool modified)
{
  CustomFunctionData & cfn = functions[i];
  const Board::Type board = boardOf(firmware);
  // The function comes from the list: a record whose function the list does not
  // offer is neither shown nor written as another function.
  const bool chosen = functionCombo[i]->currentIndex() >= 0;
  const int func = chosen ? functionCombo[i]->currentData().toInt() : -1;
  // One byte of the array is held back for the terminating zero, even if the firmware allows
  // longer names.
  const int nameLength = qMin(capability(firmware, CAP_VOICE_FILE_NAME_LENGTH), int(sizeof(cfn.fileName)) - 1);
  // A script name takes 8 characters; a Horus record keeps 6 of a function's file name.
  const int scriptLength = qMin(isHorusBoard(board) ? 6 : 8, int(sizeof(cfn.fileName)) - 1);

  if (modified) {
    // An empty selection means that the list lacks the stored trigger, so the trigger is kept.
    if (switchCombo[i]->currentIndex() >= 0)
      cfn.trigger = RawSwitch(switchCombo[i]->currentData().toInt());
    if (chosen)
      cfn.function = AssignFunc(func);
  }

  unsigned widgets = 0;
  // Only an Adjust GVn value carries a unit; any other use of the box shows none.
  QString valueSuffix;
  if (!cfn.isEmpty() && chosen) {
    if (func >= FN_OVERRIDE_CH1 && func <= FN_OVERRIDE_CH32) {
      if (model) {
        const int channelsMax = model->getChannelsMax(true);
        valueSpin[i]->setDecimals(0);
        valueSpin[i]->setSingleStep(1);
        // The entry must be read before StoredValueMark::show puts cfn.param into the box, or the
        // user's number would be lost.
        if (modified && LoadedValue::edited(valueSpin[i]))
          cfn.param = int(StoredValueMark::edited(valueSpin[i]));
        StoredValueMark::show(valueSpin[i], -channelsMax, channelsMax, cfn.param);
        widgets |= CFN_VALUE | CFN_ENABLE;
      }
    }
    else if (func >= FN_TRAINER && func <= FN_INSTANT_TRIM) {
      widgets |= CFN_ENABLE;
    }
    else if (func == FN_PLAY_SOUND || func == FN_HAPTIC) {
      // For sounds and haptics the position in the list is the stored value. The reset, value and
      // volume functions below store the item's data instead.
      if (modified)
        cfn.param = uint8_t(paramCombo[i]->currentIndex());
      populateFuncParamCB(paramCombo[i], func, cfn.param);
      widgets |= CFN_PARAM | CFN_REPEAT;
    }
    else if (func == FN_RESET || func == FN_PLAY_VALUE || func == FN_VOLUME) {
      // A stored value that the list does not offer leaves the box without a selection and is then
      // kept.
      if (modified && paramCombo[i]->currentIndex() >= 0)
        cfn.param = paramCombo[i]->currentData().toInt();
      populateFuncParamCB(paramCombo[i], func, cfn.param);
      widgets |= CFN_PARAM | (func == FN_PLAY_VALUE ? CFN_REPEAT : CFN_ENABLE);
    }
    else if (func >= FN_SET_TIMER1 && func <= FN_SET_TIMER3) {
      // The limits come from the timer's own source: FN_SET_TIMER1 gives special source 2, and the
      // next timer functions count up from there. They are set before the time, which the editor
      // has to fit into them.
      const RawSourceRange range = RawSource(SRC_SPECIAL, func - FN_SET_TIMER1 + 2).getRange(model, generalSettings);
      timeEdit[i]->setTimeRange(int(range.min), int(range.max));
      if (modified && LoadedValue::edited(timeEdit[i]))
        cfn.param = timeEdit[i]->timeInSeconds();
      timeEdit[i]->setTime(cfn.param);
      LoadedValue::mark(timeEdit[i]);
      widgets |= CFN_TIME | CFN_ENABLE;
    }
    else if ((func == FN_PLAY_TRACK || func == FN_PLAY_BOTH) && capability(firmware, CAP_NUMBERED_VOICE_TRACKS)) {
      // This branch must stay ahead of the one for file names: both accept FN_PLAY_TRACK and
      // FN_PLAY_BOTH, and firmware with numbered tracks has to end here.
      valueSpin[i]->setDecimals(0);
      valueSpin[i]->setSingleStep(1);
      // Only a changed box or check box writes: a stored number the box cannot show stays.
      const bool byGvar = func == FN_PLAY_TRACK && gvarCheck[i]->isChecked();
      // Comparing the check box with the stored form lets a click on it write the record even
      // though the number was not touched.
      const bool storedByGvar = func == FN_PLAY_TRACK && cfn.param > TRACK_GVAR_BASE;
      if (modified && (byGvar != storedByGvar || LoadedValue::edited(valueSpin[i]))) {
        const int number = int(StoredValueMark::edited(valueSpin[i]));
        // A global variable is stored above the base: number 3 with the box checked becomes 253,
        // and 12 is limited to 5 and becomes 255. Unchecked, the number is stored as it is.
        cfn.param = byGvar ? TRACK_GVAR_BASE + qBound(1, number, 5) : number;
      }
      if (func == FN_PLAY_TRACK && cfn.param > TRACK_GVAR_BASE) {
        gvarCheck[i]->setChecked(true);
        StoredValueMark::show(valueSpin[i], 1, 5, cfn.param - TRACK_GVAR_BASE);
      }
      else {
        gvarCheck[i]->setChecked(false);
        StoredValueMark::show(valueSpin[i], 0, func == FN_PLAY_TRACK ? 255 : 254, cfn.param);
      }
      widgets |= CFN_VALUE | CFN_REPEAT | (func == FN_PLAY_TRACK ? CFN_GV_CHECK : 0u);
      // A track picked through a global variable has no fixed number, so there is no file to
      // preview.
      if (cfn.param <= TRACK_GVAR_BASE)
        widgets |= CFN_PLAY;
    }
    else if (func == FN_PLAY_TRACK || func == FN_PLAY_BOTH || func == FN_BACKGROUND_MUSIC ||
             func == FN_PLAY_SCRIPT) {
      const bool script = func == FN_PLAY_SCRIPT;
      // The name is read from the box before populateFileComboBox sets the box up again from the
      // record.
      if (modified)
        Helpers::getFileComboBoxValue(fileCombo[i], cfn.fileName, script ? scriptLength : nameLength);
      const QString current = QString::fromLatin1(cfn.fileName, int(qstrnlen(cfn.fileName, sizeof(cfn.fileName))));
      Helpers::populateFileComboBox(fileCombo[i], script ? scriptNames : trackNames, current);
      widgets |= CFN_FILE;
      // Only a sound with a chosen file can be previewed; a script gets no play button.
      if (!script && fileChosen(fileCombo[i]))
        widgets |= CFN_PLAY;
      if (func == FN_PLAY_TRACK || func == FN_PLAY_BOTH)
        widgets |= CFN_REPEAT;
    }
    else if (func == FN_SD_LOGS) {
      valueSpin[i]->setDecimals(1);
      valueSpin[i]->setSingleStep(0.1);
      // The record counts tenths: 2.5 in the box is stored as 25, and the upper limit 25.5 as 255.
      // Rounding is needed because a decimal such as 0.1 is not exact in binary, and cutting off
      // could lose a tenth.
      if (modified && LoadedValue::edited(valueSpin[i]))
        cfn.param = qRound(StoredValueMark::edited(valueSpin[i]) * 10.0);
      StoredValueMark::show(valueSpin[i], 0.0, 25.5, cfn.param / 10.0);
      widgets |= CFN_VALUE;
    }
    else if (func == FN_BACKLIGHT && (board == Board::BOARD_TYPE_X9D_PLUS || board == Board::BOARD_TYPE_X9E)) {
      if (modified)
        cfn.param = brightnessSlider[i]->value();
      brightnessSlider[i]->setValue(cfn.param);
      widgets |= CFN_SLIDER;
    }
    else if (func >= FN_ADJUST_GV1 && func <= FN_ADJUST_GV9) {
      // Without a model a default variable stands in, so the limits and unit below can still be
      // worked out.
      const GVarData & gvar = model ? model->gvars[func - FN_ADJUST_GV1] : GVarData();
      // Kept from before the mode is overwritten, as it is the only way to tell below that the
      // mode has changed.
      const unsigned storedMode = cfn.adjustMode;
      if (modified)
        cfn.adjustMode = unsigned(qMax(0, gvarModeCombo[i]->currentIndex()));
      // A new mode takes the value the box shows; otherwise only an edit of the box writes it.
      const bool writeValue = modified && (cfn.adjustMode != storedMode || LoadedValue::edited(valueSpin[i]));
      const QSignalBlocker blocker(gvarModeCombo[i]);
      gvarModeCombo[i]->setCurrentIndex(int(cfn.adjustMode));
      widgets |= CFN_GV_MODE | CFN_ENABLE;
      if (cfn.adjustMode == GVAR_ADJUST_VALUE || cfn.adjustMode == GVAR_ADJUST_INCREMENT) {
        // A new mode takes the value the box shows, within the new mode's range.
        const double shown = valueSpin[i]->value();
        if (isArmBoard(board)) {
          // `shown` is read before this call because setDecimals rounds the value in the box: with
          // no decimals, 12.5 would already have become a whole number.
          valueSpin[i]->setDecimals(gvar.prec);
          valueSpin[i]->setSingleStep(gvar.multiplierGet());
          valueSuffix = gvar.unitToString();
          double minimum = -125, maximum = 125;
          if (cfn.adjustMode == GVAR_ADJUST_VALUE) {
            minimum = gvar.getMinPrec();
            maximum = gvar.getMaxPrec();
          }
          else {
            // An increment may cross the variable's whole range in either direction: limits of
            // -100 and 100 give a span of 200, so the box runs from -200 to 200, or from -20 to 20
            // with a multiplier of 0.1.
            maximum = std::abs(gvar.getMax() - gvar.getMin()) * gvar.multiplierGet();
            minimum = -maximum;
          }
          // The record holds a whole number and the box a scaled one. With multipliers of 10 and
          // 0.1, an entry of 12.5 is stored as 125 and shown as 12.5 again.
          if (writeValue)
            cfn.param = qRound(qBound(minimum, shown, maximum) * gvar.multiplierSet());
          StoredValueMark::show(valueSpin[i], minimum, maximum, cfn.param * gvar.multiplierGet());
        }
        else {
          valueSpin[i]->setDecimals(0);
          valueSpin[i]->setSingleStep(1);
          if (writeValue)
            cfn.param = qBound(-125, qRound(shown), 125);
          StoredValueMark::show(valueSpin[i], -125, 125, cfn.param);
        }
        widgets |= CFN_VALUE;
      }
      else {
        // In the source and GVAR modes the parameter is picked from a list, and a stored value
        // that is not in it stays.
        if (modified && paramCombo[i]->currentIndex() >= 0)
          cfn.param = paramCombo[i]->currentData().toInt();
        populateFuncParamCB(paramCombo[i], func, cfn.param, cfn.adjustMode);
        widgets |= CFN_PARAM;
      }
    }
    else if (func >= FN_SET_FAILSAFE_INT && func <= FN_BIND_EXT) {
      widgets |= CFN_ENABLE;
    }
    // Every other function has no parameter of its own; its stored value stays as it is.
  }
  valueSpin[i]->setSuffix(valueSuffix);

  // Visibility is settled here for the whole row, whatever the branches or populateFuncParamCB did
  // to single widgets. An empty record shows none of these, which leaves the label and the switch
  // box.
  functionCombo[i]->setVisible(!cfn.isEmpty());
  valueSpin[i]->setVisible(widgets & CFN_VALUE);
  gvarCheck[i]->setVisible(widgets & CFN_GV_CHECK);
  timeEdit[i]->setVisible(widgets & CFN_TIME);
  paramCombo[i]->setVisible(widgets & CFN_PARAM);
  fileCombo[i]->setVisible(widgets & CFN_FILE);
  brightnessSlider[i]->setVisible(widgets & CFN_SLIDER);
  playButton[i]->setVisible(widgets & CFN_PLAY);
  repeatCombo[i]->setVisible(widgets & CFN_REPEAT);
  gvarModeCombo[i]->setVisible(widgets & CFN_GV_MODE);
  enableCheck[i]->setVisible(widgets & CFN_ENABLE);
  if (widgets & CFN_REPEAT)
    repeatCombo[i]->update();
  // Only a function that shows the box writes it; any other keeps its stored bit.
  if (modified && chosen && (widgets & CFN_ENABLE))
    cfn.enabled = enableCheck[i]->isChecked();
  // Set after the record was written. Where the function has no such box it shows unchecked, and
  // the stored bit is not touched.
  enableCheck[i]->setChecked((widgets & CFN_ENABLE) && cfn.enabled);
}

// Ranges of functions are tested first and single ones in the switch; a function with no condition
// is offered. The result shapes the list that rows choose from, not the records: a stored function
// that is not offered stays stored.
bool CustomFunctionsPanel::functionOffered(int code) const
{
  const Board::Type board = boardOf(firmware);
  // Channel overrides, like the two groups below, need a model, so the global functions never
  // offer them.
  if (code >= FN_OVERRIDE_CH1 && code <= FN_OVERRIDE_CH32)
    return model && capability(firmware, CAP_OVERRIDE_CHANNEL_FUNCTIONS);
  if (code >= FN_ADJUST_GV1 && code <= FN_ADJUST_GV9)
    return model && capability(firmware, CAP_GVARS);
  if (code >= FN_RANGE_CHECK_INT && code <= FN_BIND_EXT)
    return model && capability(firmware, CAP_DANGEROUS_FUNCTIONS);
  switch (code) {
    case FN_HAPTIC:
      return capability(firmware, CAP_HAPTIC);
    case FN_SET_TIMER1:
    case FN_SET_TIMER2:
      return isArmBoard(board);
    case FN_SET_TIMER3:
      // The third timer needs a firmware with at least three timers, while the first two depend on
      // the board.
      return capability(firmware, CAP_TIMERS) > 2;
    case FN_PLAY_BOTH:
      return capability(firmware, CAP_PLAY_BOTH);
    case FN_PLAY_SCRIPT:
      return isTaranisOrHorusBoard(board);
    case FN_SD_LOGS:
      return capability(firmware, CAP_SD_LOGS);
    case FN_VOLUME:
    case FN_BACKGROUND_MUSIC:
    case FN_BACKGROUND_MUSIC_PAUSE:
      return capability(firmware, CAP_VOLUME_CONTROL);
    case FN_SCREENSHOT:
      return isTaranisBoard(board);
    default:
      return true;
  }
}

// Functions that are not offered are skipped, so a position in the list differs from the
// function's code and the code travels as item data. If `value` is missing from the list nothing
// is selected, which refreshCustomFunction takes as "not chosen".
void CustomFunctionsPanel::populateFuncCB(QComboBox * b, unsigned int value)
{
  b->clear();
  for (int code = 0; code < FN_COUNT; code++) {
    if (!functionOffered(code))
      continue;
    b->addItem(CustomFunctionData(AssignFunc(code)).funcToString(model), code);
  }
  b->setCurrentIndex(b->findData(int(value)));
}

void CustomFunctionsPanel::populateGVmodeCB(QComboBox * b, unsigned int value)
{
  // The position in this list is stored as the adjust mode, so the order of the entries must not
  // change. A mode of 4 or more selects nothing.
  b->clear();
  b->addItem(tr("Value"));
  b->addItem(tr("Source"));
  b->addItem(tr("GVAR"));
  b->addItem(tr("Increment"));
  b->setCurrentIndex(int(value) < b->count() ? int(value) : -1);
}

void CustomFunctionsPanel::populateFuncParamCB(QComboBox * b, unsigned int function, unsigned int value,
                                               unsigned int adjustmode)
{
  // Replacing the list and selecting an entry here is display only, so the box stays silent.
  const QSignalBlocker blocker(b);
  b->setModel(new QStandardItemModel(b));  // the box deletes the list it owned before
  QStringList qs;
  if (function == FN_PLAY_SOUND || function == FN_HAPTIC) {
    if (function == FN_PLAY_SOUND)
      CustomFunctionData::populatePlaySoundParams(qs);
    else
      CustomFunctionData::populateHapticParams(qs);
    b->addItems(qs);
    b->setCurrentIndex(int(value) < b->count() ? int(value) : -1);
  }
  else if (function == FN_RESET) {
    CustomFunctionData::populateResetParams(model, b, value);
  }
  else if (function == FN_PLAY_VALUE || function == FN_VOLUME) {
    // These lists are shared between rows and belong to the panel, so a box that later gets
    // another list does not delete them.
    b->setModel(function == FN_PLAY_VALUE ? allSourceModel : controlSourceModel);
    b->setCurrentIndex(b->findData(int(value)));
  }
  else if (function >= FN_ADJUST_GV1 && function <= FN_ADJUST_GV9) {
    if (adjustmode == GVAR_ADJUST_SOURCE) {
      b->setModel(controlSourceModel);
    }
    else if (adjustmode == GVAR_ADJUST_GVAR) {
      QStandardItemModel * gvars = Helpers::getRawSourceItemModel(&generalSettings, model, SOURCE_GROUP_GVARS);
      // This list is made for one box. As its child it is deleted when the box gets its next
      // model, so the lists do not pile up.
      gvars->setParent(b);
      b->setModel(gvars);
    }
    // In the value and increment modes the list is still the empty one from above, so nothing is
    // found and nothing selected.
    b->setCurrentIndex(b->findData(int(value)));
  }
  else {
    b->hide();
  }
}

// Shows a record that was replaced as a whole. The function box has to be set before the refresh,
// which takes the function from the box and not from the record. Callers must hold the lock:
// otherwise the changed function box would call functionEdited, which clears the record.
void CustomFunctionsPanel::reselectRow(int row)
{
  const CustomFunctionData & cfn = functions[row];
  switchCombo[row]->setCurrentIndex(switchCombo[row]->findData(cfn.trigger.toValue()));
  functionCombo[row]->setCurrentIndex(functionCombo[row]->findData(int(cfn.function)));
  populateGVmodeCB(gvarModeCombo[row], cfn.adjustMode);
  populateFuncParamCB(paramCombo[row], cfn.function, cfn.param, cfn.adjustMode);
  refreshCustomFunction(row, false);
}

void CustomFunctionsPanel::fsw_customContextMenuRequested(QPoint pos)
{
  QWidget * label = qobject_cast<QWidget *>(sender());
  const int row = senderRow();
  if (!label || row < 0)
    return;
  // The menu actions take no row, so the clicked one is remembered here before the menu opens.
  contextRow = row;

  RowMenu::exec(label, pos, RecordClipboard::has<CustomFunctionData>(FSW_MIME_TYPE),
                {[this]() { fswCopy(); }, [this]() { fswCut(); }, [this]() { fswPaste(); }, [this]() { fswDelete(); }});
}

void CustomFunctionsPanel::fswCopy()
{
  if (contextRow < 0 || contextRow >= rowCount)
    return;
  RecordClipboard::copy(FSW_MIME_TYPE, functions[contextRow]);
}

void CustomFunctionsPanel::fswPaste()
{
  if (contextRow < 0 || contextRow >= rowCount)
    return;
  CustomFunctionData & cfn = functions[contextRow];
  if (!RecordClipboard::paste(FSW_MIME_TYPE, cfn))
    return;
  // The bytes come from the clipboard, so the name gets its end before it is shown or used.
  RecordClipboard::terminate(cfn.fileName);
  lock = true;
  reselectRow(contextRow);
  lock = false;
  emit modified();
}

void CustomFunctionsPanel::fswDelete()
{
  if (contextRow < 0 || contextRow >= rowCount)
    return;
  // Clearing works on the record itself; reselectRow then brings the boxes in line with it.
  functions[contextRow].clear();
  lock = true;
  reselectRow(contextRow);
  lock = false;
  emit modified();
}

void CustomFunctionsPanel::fswCut()
{
  // The copy has to come first, because deleting empties the record it is taken from.
  fswCopy();
  fswDelete();
}

// Builds the path from what the row's widgets show. Numbered tracks lie directly in the SD folder
// with four digits, so track 7 is "0007.wav"; named ones lie under SOUNDS in the folder of the
// voice language, with "en" used when none is set.
QString CustomFunctionsPanel::soundPath(int row) const
{
  const QString sdPath = g.profile[g.id()].sdPath();
  if (capability(firmware, CAP_NUMBERED_VOICE_TRACKS))
    return QString("%1/%2.wav").arg(sdPath).arg(int(valueSpin[row]->value()), 4, 10, QChar('0'));

  const QString language = generalSettings.ttsLanguage[0] ? QString::fromLatin1(generalSettings.ttsLanguage) : "en";
  const QString base = QString("%1/SOUNDS/%2/%3").arg(sdPath, language, fileCombo[row]->currentText());
  // The list holds "*.wav" and "*.WAV" files alike; play the one that is there.
  if (!QFileInfo::exists(base + ".wav") && QFileInfo::exists(base + ".WAV"))
    return base + ".WAV";
  return base + ".wav";
}

// Returns whether a preview was started, which toggleSound uses as the new state of the button. A
// missing SD folder fails without a message, an unreadable file with one.
bool CustomFunctionsPanel::playSound(int row)
{
  const QString sdPath = g.profile[g.id()].sdPath();
  if (sdPath.isEmpty() || !QDir(sdPath).exists())
    return false;

  // Only one preview runs at a time. This also releases the button of the row that was playing;
  // with nothing playing the row is -1 and no button is touched.
  stopSound(playingRow);

  const QString path = soundPath(row);
  const QFileInfo info(path);
  if (!info.isFile() || !info.isReadable()) {
    ShellPrompts::critical(this, tr("Error"), tr("Unable to find or open sound file:\n%1").arg(path));
    return false;
  }

  player = new QMediaPlayer(this, QMediaPlayer::LowLatency);
  player->setMedia(QUrl::fromLocalFile(info.absoluteFilePath()));
  connect(player, &QMediaPlayer::stateChanged, this, &CustomFunctionsPanel::onMediaPlayerStateChanged);
  connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
          &CustomFunctionsPanel::onMediaPlayerError);
  // Set before play(), since onMediaPlayerStateChanged uses it to find the button to release.
  playingRow = row;
  player->play();
  return true;
}

// Ends the current preview, whichever row started it, and releases the button of the given row. A
// row outside the table is allowed and touches no button.
void CustomFunctionsPanel::stopSound(int row)
{
  if (row >= 0 && row < MAX_ROWS && playButton[row])
    playButton[row]->setChecked(false);
  playingRow = -1;
  if (player) {
    // Disconnected before stop(), so the resulting state change does not call back into the panel.
    // The deletion is deferred because this may run inside a signal of the player itself, as it
    // does from onMediaPlayerError.
    player->disconnect(this);
    player->stop();
    player->deleteLater();
    player = nullptr;
  }
}

void CustomFunctionsPanel::toggleSound(bool play)
{
  const int row = senderRow();
  if (row < 0)
    return;
  // The click has already changed the button, so it is set again from the result: a preview that
  // could not start leaves it released.
  if (play)
    playButton[row]->setChecked(playSound(row));
  else
    stopSound(row);
}

void CustomFunctionsPanel::onMediaPlayerStateChanged(QMediaPlayer::State state)
{
  if (state == QMediaPlayer::PlayingState)
    return;
  // The player tells "stopped" before its error: it stays connected until the next
  // preview replaces it, so the error of a file that cannot play still shows.
  if (playingRow >= 0 && playingRow < MAX_ROWS && playButton[playingRow])
    playButton[playingRow]->setChecked(false);
  // From here on no row counts as playing. If an error follows, stopSound gets -1 and just
  // disposes of the player.
  playingRow = -1;
}

void CustomFunctionsPanel::onMediaPlayerError(QMediaPlayer::Error error)
{
  // An error from a player that is no longer the current one must not end the preview that
  // replaced it.
  if (sender() != player)
    return;
  // The text must be fetched before stopSound, which sets `player` to null. The preview is ended
  // before the message opens, so the button is already released while it is shown.
  const QString errorText = player ? player->errorString() : QString();
  stopSound(playingRow);
  ShellPrompts::critical(this, tr("Error"),
                         tr("Error occurred while trying to play sound, possibly the file is already opened. "
                            "(Err: %1 [%2])")
                           .arg(errorText)
                           .arg(int(error)));
}
