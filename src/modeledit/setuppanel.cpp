/*
 * Edits the general settings of a model: name, picture, timers, throttle, trims and warnings, and
 * hosts the panels of its modules. The constructor builds the whole form, hides what the firmware
 * or board lacks and creates the child panels; update() loads the model into the widgets. Edits
 * run the other way: a slot writes its field and emits modified(). Both directions share `lock`,
 * which makes the edit slots return at once, so that loading a value does not count as an edit.
 * Switch, pot and analog widgets carry their number in the property "index", because their place
 * in a list can differ from it.
 */
#include "setuppanel.h"
#include "appdata.h"
#include "autocombobox.h"
#include "boards.h"
#include "checklistdialog.h"
#include "firmware.h"
#include "modeledittabs.h"
#include "modelnames.h"
#include "modulepanel.h"
#include "radiodata.h"
#include "regularfile.h"
#include "timerpanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>

namespace {

// Looks texts up in the context "Setup", the one that the QT_TRANSLATE_NOOP marks name. The member
// tr() uses the class name as its context and would not find them.
QString formText(const char * text)
{
  return QCoreApplication::translate("Setup", text);
}

QFrame * separatorLine(QWidget * parent, const char * name)
{
  QFrame * line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

// The order of steps matters: buildForm() has to create the widgets before others are hidden,
// filled or chained for focus, and the slots are connected by name once all of them exist. Panels
// that the firmware does not support stay null, which update() relies on.
SetupPanel::SetupPanel(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                       Firmware * firmware) :
  ModelPanel(parent, model, generalSettings, firmware),
  modulePanels{},
  timerPanels{}
{
  lock = true;
  buildForm();
  const Board::Type board = firmware->getBoard();

  name->setValidator(ModelNames::validator(name));
  // One byte of the array is kept for the terminator, so a firmware that reports a longer name
  // than the field holds is cut to the array size less one.
  name->setMaxLength(qMin(firmware->getCapability(CAP_MODEL_NAME_LENGTH), int(sizeof(model.name)) - 1));

  if (firmware->getCapability(CAP_MODEL_IMAGE)) {
    buildImageList();
  }
  else {
    image->hide();
    modelImageLabel->hide();
    imagePreview->hide();
  }

  // Carries the keyboard focus order through the timers: each panel receives the widget before it
  // and gives back its own last one. Without timers it stays at the picture list.
  QWidget * previous = image;
  const int timers = firmware->getCapability(CAP_TIMERS);
  for (int i = 0; i < 3; i++) {
    if (i < timers) {
      timerPanels[i] = new TimerPanel(this, model, model.timers[i], generalSettings, firmware, previous);
      grid->addWidget(timerPanels[i], 2 + i, 1);
      connect(timerPanels[i], &TimerPanel::modified, this, &GenericPanel::modified);
      previous = timerPanels[i]->getLastFocus();
    }
    else {
      // The pattern is not anchored, so "label_timer3" also finds the label named
      // "label_timer3_2".
      const QRegularExpression pattern(QString("label_timer%1").arg(i + 1));
      for (QLabel * label : findChildren<QLabel *>()) {
        if (pattern.match(label->objectName()).hasMatch())
          label->hide();
      }
    }
  }

  if (firmware->getCapability(CAP_TOP_LCD)) {
    toplcdTimer->setField(model.toplcdTimer, this);
    for (int j = 0; j < timers; j++)
      toplcdTimer->addItem(tr("Timer %1").arg(j + 1), j);
  }
  else {
    toplcdTimerLabel->hide();
    toplcdTimer->hide();
  }

  if (!firmware->getCapability(CAP_CHECKLIST)) {
    displayText->hide();
    editText->hide();
  }
  if (!firmware->getCapability(CAP_GLOBAL_FUNCTIONS))
    gfEnabled->hide();

  buildCenterBeeps();
  buildStartupSwitches();
  if (isTaranisOrHorusBoard(board)) {
    buildPotWarnings();
  }
  else {
    labelPotWarning->hide();
    potWarningMode->hide();
    // The layout has moved the label into the group box, so its parent is that box and hiding it
    // removes the frame too. If the label were still a child of this panel, the line would hide
    // the whole tab.
    labelPotWarning->parentWidget()->hide();
  }

  if (isArmBoard(board)) {
    trimsDisplay->setField(model.trimsDisplay, this);
    trimsDisplay->addItem(formText(QT_TRANSLATE_NOOP("Setup", "Never")), TRIMS_DISPLAY_NEVER);
    trimsDisplay->addItem(formText(QT_TRANSLATE_NOOP("Setup", "On change")), TRIMS_DISPLAY_ON_CHANGE);
    trimsDisplay->addItem(formText(QT_TRANSLATE_NOOP("Setup", "Always")), TRIMS_DISPLAY_ALWAYS);
  }
  else {
    labelTrimsDisplay->hide();
    trimsDisplay->hide();
  }

  // Entries 0 and 1 of modulePanels are for RF modules and entry 2 is for the trainer port, so a
  // larger capability must not run on into it.
  const int modules = qMin(firmware->getCapability(CAP_NUM_MODULES), 2);
  for (int n = 0; n < modules; n++) {
    modulePanels[n] = new ModulePanel(this, model, model.modules[n], generalSettings, firmware, n);
    modulesLayout->addWidget(modulePanels[n]);
    connect(modulePanels[n], &ModulePanel::modified, this, &GenericPanel::modified);
    connect(this, &SetupPanel::extendedLimitsToggled, modulePanels[n], &ModulePanel::onExtendedLimitsToggled);
  }
  if (firmware->getCapability(CAP_MODEL_TRAINER_PORT)) {
    modulePanels[2] = new ModulePanel(this, model, model.modules[2], generalSettings, firmware, -1);
    modulesLayout->addWidget(modulePanels[2]);
    connect(modulePanels[2], &ModulePanel::modified, this, &GenericPanel::modified);
  }

  // Keyboard focus: the rows top to bottom, each row's widgets left to right.
  QList<QWidget *> chain{previous, throttleSource, throttleTrim, throttleWarning, throttleReverse, trimIncrement,
                         extendedLimits, extendedTrims, displayText, trimsDisplay};
  for (QCheckBox * box : centerBeepChecks)
    chain << box;
  // buildStartupSwitches() appends a slider and a check box together, so the same i addresses one
  // switch in both lists.
  for (int i = 0; i < startupSwitchSliders.size(); i++)
    chain << startupSwitchSliders[i] << startupSwitchChecks[i];
  chain << potWarningMode;
  for (QCheckBox * box : potWarningChecks)
    chain << box;
  // The picture list is linked here on its own because the chain starts after the timers, and the
  // first timer panel already received the list as its predecessor.
  setTabOrder(name, image);
  // setTabOrder() puts the second widget right after the first, so the pairs have to be linked
  // from front to back.
  for (int i = 1; i < chain.size(); i++)
    setTabOrder(chain[i - 1], chain[i]);

  disableMouseScrolling();
  // Links the on_object_signal slots to the children with those object names. A widget whose name
  // no longer matches loses its slot although the code still compiles.
  QMetaObject::connectSlotsByName(this);
  lock = false;
}

SetupPanel::~SetupPanel()
{
}

// Creates widgets and layouts; the lists and check boxes that depend on the board are added later
// by the constructor. `row` is advanced with the last item of a grid row, so a label and its
// editor share one number.
void SetupPanel::buildForm()
{
  QVBoxLayout * outer = new QVBoxLayout(this);
  grid = new QGridLayout();
  outer->addLayout(grid);
  int row = 0;
  auto label = [this](const char * objectName, const char * text) {
    QLabel * result = new QLabel(formText(text), this);
    result->setObjectName(objectName);
    return result;
  };
  auto checkBox = [this](const char * objectName, const char * text) {
    QCheckBox * result = new QCheckBox(formText(text), this);
    result->setObjectName(objectName);
    return result;
  };

  grid->addWidget(label("label", QT_TRANSLATE_NOOP("Setup", "Model")), row, 0);
  QHBoxLayout * modelRow = new QHBoxLayout();
  name = new QLineEdit(this);
  name->setObjectName("name");
  // A provisional limit, which the constructor replaces with the one from the firmware.
  name->setMaxLength(10);
  modelImageLabel = label("modelImage_label", QT_TRANSLATE_NOOP("Setup", "Model Image"));
  imagePreview = new QLabel(this);
  imagePreview->setObjectName("imagePreview");
  imagePreview->setScaledContents(true);
  imagePreview->setMinimumSize(64, 32);
  imagePreview->setMaximumSize(192, 114);
  image = new QComboBox(this);
  image->setObjectName("image");
  modelRow->addWidget(name);
  modelRow->addWidget(modelImageLabel);
  modelRow->addWidget(imagePreview);
  modelRow->addWidget(image);
  modelRow->addStretch();
  grid->addLayout(modelRow, row++, 1);
  grid->addWidget(separatorLine(this, "line"), row++, 0, 1, 2);

  const char * timerLabelNames[3] = {"label_timer1", "label_timer2", "label_timer3_2"};
  const char * timerTexts[3] = {QT_TRANSLATE_NOOP("Setup", "Timer 1"), QT_TRANSLATE_NOOP("Setup", "Timer 2"),
                                QT_TRANSLATE_NOOP("Setup", "Timer 3")};
  // Only the labels are placed here, in rows 2 to 4 after the model row and the separator. The
  // constructor puts timer panel i in row 2 + i, so a row added above has to be counted there as
  // well.
  for (int i = 0; i < 3; i++) {
    timerLabels[i] = label(timerLabelNames[i], timerTexts[i]);
    grid->addWidget(timerLabels[i], row++, 0);
  }
  toplcdTimerLabel = label("toplcdTimerLabel", QT_TRANSLATE_NOOP("Setup", "Top LCD Timer"));
  toplcdTimer = new AutoComboBox(this);
  toplcdTimer->setObjectName("toplcdTimer");
  grid->addWidget(toplcdTimerLabel, row, 0);
  QHBoxLayout * topLcdRow = new QHBoxLayout();
  topLcdRow->addWidget(toplcdTimer);
  topLcdRow->addStretch();
  grid->addLayout(topLcdRow, row++, 1);
  grid->addWidget(separatorLine(this, "line_2"), row++, 0, 1, 2);

  grid->addWidget(label("label_ttrace", QT_TRANSLATE_NOOP("Setup", "Throttle Source")), row, 0);
  QHBoxLayout * throttleRow = new QHBoxLayout();
  throttleSource = new QComboBox(this);
  throttleSource->setObjectName("throttleSource");
  throttleTrim = checkBox("throttleTrim", QT_TRANSLATE_NOOP("Setup", "Throttle Trim Idle Only"));
  throttleWarning = checkBox("throttleWarning", QT_TRANSLATE_NOOP("Setup", "Throttle Warning"));
  throttleReverse = checkBox("throttleReverse", QT_TRANSLATE_NOOP("Setup", "Reverse Throttle"));
  throttleReverse->setWhatsThis(formText(QT_TRANSLATE_NOOP("Setup", "Reverse throttle operation.\nIf this is checked the throttle will be "
                                         "reversed.  Idle will be forward, trim will also be reversed and the "
                                         "throttle warning will be reversed as well.\n\n")));
  for (QWidget * widget : QList<QWidget *>{throttleSource, throttleTrim, throttleWarning, throttleReverse})
    throttleRow->addWidget(widget);
  throttleRow->addStretch();
  grid->addLayout(throttleRow, row++, 1);

  grid->addWidget(label("label_10", QT_TRANSLATE_NOOP("Setup", "Trim Step")), row, 0);
  QHBoxLayout * trimRow = new QHBoxLayout();
  trimIncrement = new QComboBox(this);
  trimIncrement->setObjectName("trimIncrement");
  // The order is part of the stored data: trimInc is the item index minus 2, so "Exponential" is
  // -2, "Fine" is 0 and "Coarse" is 2.
  for (const char * text : {QT_TRANSLATE_NOOP("Setup", "Exponential"), QT_TRANSLATE_NOOP("Setup", "Extra Fine"),
                            QT_TRANSLATE_NOOP("Setup", "Fine"), QT_TRANSLATE_NOOP("Setup", "Medium"),
                            QT_TRANSLATE_NOOP("Setup", "Coarse")})
    trimIncrement->addItem(formText(text));
  extendedLimits = checkBox("extendedLimits", QT_TRANSLATE_NOOP("Setup", "Extended Limits"));
  extendedTrims = checkBox("extendedTrims", QT_TRANSLATE_NOOP("Setup", "Extended Trims"));
  displayText = checkBox("displayText", QT_TRANSLATE_NOOP("Setup", "Display Checklist"));
  editText = new QPushButton(formText(QT_TRANSLATE_NOOP("Setup", "Edit Checklist...")), this);
  editText->setObjectName("editText");
  for (QWidget * widget : QList<QWidget *>{trimIncrement, extendedLimits, extendedTrims, displayText, editText})
    trimRow->addWidget(widget);
  trimRow->addStretch();
  grid->addLayout(trimRow, row++, 1);

  labelTrimsDisplay = label("labelTrimsDisplay", QT_TRANSLATE_NOOP("Setup", "Trims Display"));
  grid->addWidget(labelTrimsDisplay, row, 0);
  QHBoxLayout * displayRow = new QHBoxLayout();
  trimsDisplay = new AutoComboBox(this);
  trimsDisplay->setObjectName("trimsDisplay");
  gfEnabled = checkBox("gfEnabled", QT_TRANSLATE_NOOP("Setup", "Global Functions"));
  displayRow->addWidget(trimsDisplay);
  displayRow->addWidget(gfEnabled);
  displayRow->addStretch();
  grid->addLayout(displayRow, row++, 1);
  grid->addWidget(separatorLine(this, "line_3"), row++, 0, 1, 2);

  grid->addWidget(label("label_12", QT_TRANSLATE_NOOP("Setup", "Center beep")), row, 0);
  centerBeepLayout = new QGridLayout();
  centerBeepLayout->setObjectName("centerBeepLayout");
  QHBoxLayout * beepRow = new QHBoxLayout();
  beepRow->addLayout(centerBeepLayout);
  beepRow->addStretch();
  grid->addLayout(beepRow, row++, 1);
  grid->addWidget(separatorLine(this, "line_4"), row++, 0, 1, 2);

  grid->addWidget(label("swwarn_label", QT_TRANSLATE_NOOP("Setup", "Warnings")), row, 0, Qt::AlignTop);
  QHBoxLayout * warningsRow = new QHBoxLayout();
  QGroupBox * switchesBox = new QGroupBox(this);
  QVBoxLayout * switchesColumn = new QVBoxLayout(switchesBox);
  switchesColumn->addWidget(label("label_3", QT_TRANSLATE_NOOP("Setup", "Switch Warnings")));
  switchesStartupLayout = new QGridLayout();
  switchesStartupLayout->setObjectName("switchesStartupLayout");
  switchesColumn->addLayout(switchesStartupLayout);
  QGroupBox * potsBox = new QGroupBox(this);
  QVBoxLayout * potsColumn = new QVBoxLayout(potsBox);
  labelPotWarning = label("label_potWarning", QT_TRANSLATE_NOOP("Setup", "Pot Warnings"));
  potsColumn->addWidget(labelPotWarning);
  potWarningLayout = new QGridLayout();
  potWarningLayout->setObjectName("potWarningLayout");
  potWarningMode = new QComboBox(this);
  potWarningMode->setObjectName("potWarningMode");
  // The item index is stored as potsWarningMode, so the order has to follow the values of that
  // field.
  for (const char * text : {QT_TRANSLATE_NOOP("Setup", "OFF"), QT_TRANSLATE_NOOP("Setup", "Manual"),
                            QT_TRANSLATE_NOOP("Setup", "Auto")})
    potWarningMode->addItem(formText(text));
  potWarningLayout->addWidget(potWarningMode, 0, 0);
  potsColumn->addLayout(potWarningLayout);
  potsColumn->addStretch();
  warningsRow->addWidget(switchesBox);
  warningsRow->addWidget(potsBox);
  warningsRow->addStretch();
  grid->addLayout(warningsRow, row++, 1);
  grid->setColumnStretch(1, 1);

  modulesLayout = new QVBoxLayout();
  modulesLayout->setObjectName("modulesLayout");
  outer->addLayout(modulesLayout);
  outer->addStretch();
}

// ---------------------------------------------------------------- image

QString SetupPanel::imagesFolder() const
{
  // The trailing slash lets callers append a file name directly.
  return g.profile[g.id()].sdPath() + "/IMAGES/";
}

// Offers an empty entry, the pictures in the folder and the stored name. Horus boards keep the
// extension and the others do not: "plane.bmp" is listed as "plane.bmp" or as "plane". Without a
// folder only the empty entry and the stored name remain.
void SetupPanel::buildImageList()
{
  const bool horus = isHorusBoard(firmware->getBoard());
  QStringList items{QString()};
  const QString stored = ModelNames::fieldText(model->bitmap);
  QDir folder(imagesFolder());
  if (!g.profile[g.id()].sdPath().isEmpty() && folder.exists()) {
    const QStringList filters = horus ? QStringList{"*.bmp", "*.jpg", "*.png"} : QStringList{"*.bmp"};
    for (const QFileInfo & file : folder.entryInfoList(filters, QDir::Files)) {
      const QString entry = horus ? file.fileName() : file.completeBaseName();
      // Dropping the extension can give the same entry twice, for files that differ only in the
      // case of it. The limit of 10 characters is the one that on_image_currentIndexChanged()
      // passes when storing.
      if (!items.contains(entry) && entry.length() <= 10)
        items << entry;
    }
  }
  // A stored name without a matching file stays selectable, so opening the tab does not change the
  // model.
  if (!items.contains(stored))
    items << stored;
  // Sorting moves the entries, so the index of the stored name has to be looked up afterwards.
  items.sort(Qt::CaseSensitive);
  image->addItems(items);
  image->setCurrentIndex(items.indexOf(stored));
  showImagePreview(stored);
}

// An unset SD path, an empty name and a file that cannot be read or decoded all leave the picture
// null, which clears the preview instead of keeping the last one.
void SetupPanel::showImagePreview(const QString & imageName)
{
  const bool horus = isHorusBoard(firmware->getBoard());
  QImage picture;
  if (!g.profile[g.id()].sdPath().isEmpty() && !imageName.isEmpty()) {
    const QString folder = imagesFolder();
    // Only a regular file is read: a named pipe would block, a device may act.
    auto load = [&picture](const QString & path) {
      QByteArray data;
      return RegularFile::read(path, MAX_PICTURE_BYTES, data) == RegularFile::READ_OK && picture.loadFromData(data);
    };
    // Horus names already contain the extension. For the others it is added here, in both cases,
    // since a file system may tell them apart.
    if (horus)
      load(folder + imageName);
    else if (!load(folder + imageName + ".bmp"))
      load(folder + imageName + ".BMP");
  }
  if (picture.isNull()) {
    imagePreview->clear();
    return;
  }
  const QSize size = horus ? QSize(192, 114) : QSize(64, 32);
  imagePreview->setFixedSize(size);
  imagePreview->setPixmap(QPixmap::fromImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
}

void SetupPanel::on_image_currentIndexChanged(int)
{
  if (lock)
    return;
  if (ModelNames::store(image->currentText(), model->bitmap, 10))
    emit modified();
  showImagePreview(image->currentText());
}

// ---------------------------------------------------------------- centre beeps, warnings

void SetupPanel::buildCenterBeeps()
{
  const Board::Type board = firmware->getBoard();
  const int pots = Boards::getCapability(board, Board::BCAP_POTS);
  const int sliders = Boards::getCapability(board, Board::BCAP_SLIDERS);
  const int analogs = 4 + pots + sliders;
  // Each box stands for one bit of a mask made by shifting 1u, and a shift by 32 or more is
  // undefined, hence the cap.
  const int total = qMin(analogs + firmware->getCapability(CAP_ROTARY_ENCODERS), 32);
  for (int k = 0; k < total; k++) {
    // Analogs come first and encoders follow: with 3 pots and 2 sliders there are 9 analogs, so k
    // = 8 is the last slider and k = 9 is encoder 0.
    const RawSource source = k < analogs ? RawSource(SRC_ANALOG, k) : RawSource(SRC_ROTARY_ENCODER, k - analogs);
    QCheckBox * box = new QCheckBox(source.toString(model, &generalSettings), this);
    box->setProperty("index", k);
    centerBeepLayout->addWidget(box, 0, k + 1);
    connect(box, &QCheckBox::toggled, this, &SetupPanel::onBeepCenterToggled);
    centerBeepChecks << box;
    // An input that the radio settings report as unavailable keeps its box and its bit and is only
    // hidden. n counts the pots first, then the sliders: with 3 pots, k = 8 gives n = 4, which is
    // slider 1.
    if (isTaranisOrHorusBoard(board) && k >= 4 && k < analogs) {
      const int n = k - 4;
      if ((n < pots && !generalSettings.isPotAvailable(n)) ||
          (n >= pots && !generalSettings.isSliderAvailable(n - pots)))
        box->hide();
    }
  }
}

void SetupPanel::buildStartupSwitches()
{
  const Board::Type board = firmware->getBoard();
  const int switches = qMin(Boards::getCapability(board, Board::BCAP_SWITCHES), int(PL_MAX_SWITCHES));
  for (int n = 0; n < switches; n++) {
    const Board::SwitchType type = generalSettings.switchType[n];
    // Skipped switches make list positions and switch numbers drift apart: if switch 1 is a
    // toggle, switch 2 sits at position 1 of the lists. The handlers therefore read "index".
    if (type == Board::SWITCH_CONFIG_NONE || type == Board::SWITCH_CONFIG_2POS_TOGGLE)
      continue;
    QLabel * label = new QLabel(RawSource(SRC_SWITCH, n).toString(model, &generalSettings), this);
    QSlider * slider = new QSlider(Qt::Vertical, this);
    slider->setProperty("index", n);
    slider->setRange(0, type == Board::SWITCH_CONFIG_3POS ? 2 : 1);
    // Puts position 0 at the top; the inverted controls below make the keys follow the direction
    // in which the handle moves.
    slider->setInvertedAppearance(true);
    slider->setInvertedControls(true);
    slider->setTickPosition(QSlider::TicksBothSides);
    slider->setTickInterval(1);
    slider->setSingleStep(1);
    slider->setPageStep(1);
    slider->setMinimumSize(30, 50);
    slider->setMaximumSize(50, 50);
    QCheckBox * box = new QCheckBox(this);
    box->setProperty("index", n);
    switchesStartupLayout->addWidget(label, 0, n + 1, Qt::AlignCenter);
    switchesStartupLayout->addWidget(slider, 1, n + 1, Qt::AlignCenter);
    switchesStartupLayout->addWidget(box, 2, n + 1, Qt::AlignCenter);
    connect(slider, &QSlider::valueChanged, this, &SetupPanel::startupSwitchEdited);
    connect(box, &QCheckBox::toggled, this, &SetupPanel::startupSwitchToggled);
    startupSwitchSliders << slider;
    startupSwitchChecks << box;
  }
}

// Called only for Taranis and Horus boards; elsewhere potWarningChecks stays empty. The number m
// in "index" later subscripts potsWarningEnabled, pots before sliders.
void SetupPanel::buildPotWarnings()
{
  const Board::Type board = firmware->getBoard();
  const int pots = Boards::getCapability(board, Board::BCAP_POTS);
  const int count = qMin(pots + Boards::getCapability(board, Board::BCAP_SLIDERS), int(PL_MAX_POTS_AND_SLIDERS));
  for (int m = 0; m < count; m++) {
    QCheckBox * box = new QCheckBox(RawSource(SRC_ANALOG, 4 + m).toString(model, &generalSettings), this);
    box->setProperty("index", m);
    potWarningLayout->addWidget(box, 0, m + 1);
    connect(box, &QCheckBox::toggled, this, &SetupPanel::potWarningToggled);
    potWarningChecks << box;
    if ((m < pots && !generalSettings.isPotAvailable(m)) ||
        (m >= pots && !generalSettings.isSliderAvailable(m - pots)))
      box->hide();
  }
}

// Restores the former lock instead of clearing it, because update() calls this while it holds the
// lock and still has fields to load. The other reload helpers do the same.
void SetupPanel::updateBeepCenter()
{
  const bool wasLocked = lock;
  lock = true;
  for (QCheckBox * box : centerBeepChecks)
    box->setChecked(model->beepANACenter & (1u << box->property("index").toInt()));
  lock = wasLocked;
}

void SetupPanel::onBeepCenterToggled(bool checked)
{
  if (lock)
    return;
  // sender() is valid only while a signal is being delivered, so this slot cannot be called
  // directly.
  const unsigned bit = 1u << sender()->property("index").toInt();
  if (checked)
    model->beepANACenter |= bit;
  else
    model->beepANACenter &= ~bit;
  emit modified();
}

// Decodes the positions in one of two layouts. Taranis and Horus boards use two bits per switch,
// at bit 2 * n. The others are packed: the first slider takes two bits and each later one takes
// one, so the bits 0110 give positions 2, 1 and 0.
void SetupPanel::updateStartupSwitches()
{
  const bool wasLocked = lock;
  lock = true;
  const bool taranis = isTaranisOrHorusBoard(firmware->getBoard());
  uint64_t running = model->switchWarningStates;
  for (int i = 0; i < startupSwitchSliders.size(); i++) {
    QSlider * slider = startupSwitchSliders[i];
    const int n = slider->property("index").toInt();
    // The mask is inverted: a set bit turns the warning of that switch off.
    const bool enabled = !(model->switchWarningEnable & (1u << n));
    startupSwitchChecks[i]->setChecked(enabled);
    slider->setEnabled(enabled);
    int position;
    if (taranis) {
      position = int((model->switchWarningStates >> (2 * n)) & 0x03);
      // A switch with two positions is stored as 0 or 2, while its slider runs from 0 to 1.
      if (position == 2 && generalSettings.switchType[n] != Board::SWITCH_CONFIG_3POS)
        position = 1;
    }
    else if (i == 0) {
      position = int(running & 0x03);
      running >>= 2;
    }
    else {
      position = int(running & 0x01);
      running >>= 1;
    }
    slider->setValue(position);
  }
  lock = wasLocked;
}

void SetupPanel::startupSwitchEdited(int value)
{
  if (lock)
    return;
  const int n = sender()->property("index").toInt();
  const bool taranis = isTaranisOrHorusBoard(firmware->getBoard());
  uint64_t mask;
  int shift;
  if (taranis) {
    // Example: moving two-position switch 3 to slider value 1 gives shift 6 and mask 0xC0; the
    // value becomes 2, so 0x80 is stored, and reading it back gives 2 and then slider value 1
    // again.
    shift = 2 * n;
    mask = uint64_t(0x03) << shift;
    if (value == 1 && generalSettings.switchType[n] != Board::SWITCH_CONFIG_3POS)
      value = 2;
  }
  else if (n == 0) {
    shift = 0;
    mask = 0x03;
  }
  else {
    // Switch 0 takes bits 0 and 1, which moves switch n to bit n + 1: switch 2 is at bit 3.
    shift = n + 1;
    mask = uint64_t(1) << shift;
  }
  // The old position is cleared first, as OR alone would mix it with the new one: going from 1 to
  // 2 would leave 3.
  model->switchWarningStates &= ~mask;
  // The cast widens the value before the shift, since two bits per switch pass bit 31 from switch
  // 16 on.
  if (value)
    model->switchWarningStates |= uint64_t(value) << shift;
  updateStartupSwitches();
  emit modified();
}

void SetupPanel::startupSwitchToggled(bool checked)
{
  if (lock)
    return;
  const unsigned bit = 1u << sender()->property("index").toInt();
  if (checked)
    model->switchWarningEnable &= ~bit;
  else
    model->switchWarningEnable |= bit;
  // The reload also enables or disables the slider beside the box; it runs under the lock, so it
  // does not come back into this slot.
  updateStartupSwitches();
  emit modified();
}

void SetupPanel::updatePotWarnings()
{
  const bool wasLocked = lock;
  lock = true;
  potWarningMode->setCurrentIndex(int(model->potsWarningMode));
  for (QCheckBox * box : potWarningChecks) {
    const int m = box->property("index").toInt();
    // The stored flag is inverted as well: true means no warning for that input. With the mode off
    // the boxes are disabled but still show their flags.
    box->setChecked(!model->potsWarningEnabled[m]);
    box->setDisabled(model->potsWarningMode == POTS_WARNING_OFF);
  }
  lock = wasLocked;
}

void SetupPanel::potWarningToggled(bool checked)
{
  if (lock)
    return;
  model->potsWarningEnabled[sender()->property("index").toInt()] = !checked;
  updatePotWarnings();
  emit modified();
}

void SetupPanel::on_potWarningMode_currentIndexChanged(int index)
{
  // A combo box reports -1 when nothing is selected, which must not be cast to an unsigned mode.
  if (lock || index < 0 || unsigned(index) == model->potsWarningMode)
    return;
  model->potsWarningMode = unsigned(index);
  updatePotWarnings();
  emit modified();
}

// ---------------------------------------------------------------- throttle, trims, flags

void SetupPanel::populateThrottleSourceCB()
{
  const bool wasLocked = lock;
  lock = true;
  const Board::Type board = firmware->getBoard();
  // Clearing and filling the combo box changes its index and emits signals, which the lock keeps
  // away from the model.
  throttleSource->clear();
  throttleSource->addItem(tr("THR"));
  const int count = Boards::getCapability(board, Board::BCAP_POTS) + Boards::getCapability(board, Board::BCAP_SLIDERS);
  for (int i = 0; i < count; i++)
    throttleSource->addItem(firmware->getAnalogInputName(unsigned(4 + i)), i);
  // The item index is the stored source, so the order is fixed: throttle, pots, sliders, outputs.
  // With 3 pots and 2 sliders, 0 is THR, 1 to 5 are the inputs and 6 is the first output.
  const int outputs = firmware->getCapability(CAP_OUTPUTS);
  for (int j = 0; j < outputs; j++)
    throttleSource->addItem(RawSource(SRC_CHANNEL, j).toString(model, &generalSettings));
  // A stored source beyond the list selects nothing; the model keeps its value until the user
  // picks an entry.
  throttleSource->setCurrentIndex(model->thrTraceSrc < unsigned(throttleSource->count()) ? int(model->thrTraceSrc)
                                                                                          : -1);
  lock = wasLocked;
}

void SetupPanel::on_throttleSource_currentIndexChanged(int index)
{
  if (lock || index < 0 || unsigned(index) == model->thrTraceSrc)
    return;
  model->thrTraceSrc = unsigned(index);
  emit modified();
}

// The common path of the check boxes: nothing is written or reported while loading or when the
// value is already stored. Callers whose field means the opposite of the box pass the negated
// state.
void SetupPanel::setBoolField(bool & field, bool value)
{
  if (lock || field == value)
    return;
  field = value;
  emit modified();
}

void SetupPanel::on_throttleTrim_toggled(bool checked)
{
  setBoolField(model->thrTrim, checked);
}

void SetupPanel::on_throttleWarning_toggled(bool checked)
{
  setBoolField(model->disableThrottleWarning, !checked);
}

void SetupPanel::on_throttleReverse_toggled(bool checked)
{
  setBoolField(model->throttleReversed, checked);
}

void SetupPanel::on_trimIncrement_currentIndexChanged(int index)
{
  if (lock || index < 0 || index - 2 == model->trimInc)
    return;
  model->trimInc = index - 2;
  emit modified();
}

void SetupPanel::on_extendedLimits_toggled(bool checked)
{
  if (lock || checked == model->extendedLimits)
    return;
  // The field is written before the signal goes out, so module panels that react to it find the
  // new limits in the model.
  model->extendedLimits = checked;
  emit extendedLimitsToggled();
  emit modified();
}

void SetupPanel::on_extendedTrims_toggled(bool checked)
{
  setBoolField(model->extendedTrims, checked);
}

void SetupPanel::on_displayText_toggled(bool checked)
{
  setBoolField(model->displayChecklist, checked);
}

void SetupPanel::on_gfEnabled_toggled(bool checked)
{
  setBoolField(model->noGlobalFunctions, !checked);
}

void SetupPanel::on_name_editingFinished()
{
  // editingFinished is also emitted when the field merely loses focus; the modified flag tells
  // real typing apart and is reset so that one edit is stored once.
  if (lock || !name->isModified())
    return;
  name->setModified(false);
  if (ModelNames::store(name->text(), model->name, name->maxLength()))
    emit modified();
}

void SetupPanel::on_editText_clicked()
{
  ChecklistDialog dialog(this, name->text());
  dialog.exec();
}

void SetupPanel::update()
{
  lock = true;
  name->setText(ModelNames::fieldText(model->name));
  name->setModified(false);
  throttleReverse->setChecked(model->throttleReversed);
  // The list is rebuilt on each load because its output names are made from the model.
  populateThrottleSourceCB();
  throttleWarning->setChecked(!model->disableThrottleWarning);
  trimIncrement->setCurrentIndex(model->trimInc + 2);
  throttleTrim->setChecked(model->thrTrim);
  extendedLimits->setChecked(model->extendedLimits);
  extendedTrims->setChecked(model->extendedTrims);
  displayText->setChecked(model->displayChecklist);
  gfEnabled->setChecked(!model->noGlobalFunctions);
  updateBeepCenter();
  updateStartupSwitches();
  // The same board test as in the constructor, which hides the pot warning widgets on the other
  // boards.
  if (isTaranisOrHorusBoard(firmware->getBoard()))
    updatePotWarnings();
  // Entries for timers that the firmware lacks are null, and the same holds for the modules below.
  for (TimerPanel * timer : timerPanels) {
    if (timer)
      timer->update();
  }
  for (ModulePanel * module : modulePanels) {
    if (module)
      module->update();
  }
  lock = false;
}

// Hands the tab out as a GenericPanel, so callers do not need the definition of SetupPanel.
GenericPanel * ModelEditTabs::createSetup(QWidget * parent, ModelData & model, GeneralSettings & generalSettings,
                                          Firmware * firmware)
{
  return new SetupPanel(parent, model, generalSettings, firmware);
}
