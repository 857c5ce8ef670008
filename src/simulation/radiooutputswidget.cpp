/*
 * Shows the simulated radio's channel outputs, mixer outputs, global variables and logical
 * switches as they change. start() builds the contents of each scroll area from the firmware's
 * capabilities and records the value widgets in maps keyed by index. The simulator's signals then
 * arrive in the on...Change slots, which look up the widget and update it, ignoring indexes that
 * have no entry. Which areas are shown and how the splitter is divided is kept in the radio
 * profile: read in the constructor, written in the destructor.
 */
#include "radiooutputswidget.h"

#include "appdata.h"
#include "divroundclosest.h"
#include "firmware.h"
#include "gvardata.h"
#include "radiooutputsform.h"
#include "rawsource.h"
#include "simulatorinterface.h"

#include <QDataStream>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>

// Written at the head of the saved state. Version 2 ends with the flag for the mixes area, which
// version 1 lacks; restoreState() accepts both.
const quint16 RadioOutputsWidget::m_savedViewStateVersion = 2;

// Scales the radio's internal range to percent: 1024 gives 100, 512 gives 50 and -1024 gives -100.
int calcRESXto100(int x)
{
  return divRoundClosest(x * 100, 1024);
}

namespace {

// Takes the old contents out of a scroll area (deleted later) and, unless `empty`, puts a new one with a grid in.
QGridLayout* renewContents(QScrollArea* scroll, bool empty, int hSpacing, int vSpacing, int margins)
{
  // takeWidget() hands ownership back to the caller, so the old contents have to be deleted here.
  if (QWidget* old = scroll->takeWidget())
    old->deleteLater();
  if (empty)
    return nullptr;
  auto* contents = new QWidget(scroll);
  auto* grid = new QGridLayout(contents);
  grid->setHorizontalSpacing(hSpacing);
  grid->setVerticalSpacing(vSpacing);
  grid->setContentsMargins(margins, margins, margins, margins);
  // The layout must be in place before setWidget(), or the scroll area would not show the contents
  // properly.
  scroll->setWidget(contents);
  return grid;
}

void setLabelLook(QLabel* label, QPalette::ColorRole background, QPalette::ColorRole foreground, bool bold)
{
  label->setBackgroundRole(background);
  label->setForegroundRole(foreground);
  QFont font = label->font();
  font.setBold(bold);
  label->setFont(font);
}

}  // namespace

RadioOutputsWidget::RadioOutputsWidget(SimulatorInterface* simulator, Firmware* firmware, QWidget* parent) :
  QWidget(parent),
  m_simulator(simulator),
  m_firmware(firmware),
  m_radioProfileId(g.sessionId()),
  ui(new Ui_RadioOutputsWidget)
{
  ui->setupUi(this);
  restoreState();

  // Keeps the two channel rows aligned when either is dragged. sliderMoved is sent only for a drag
  // by the user, so setValue() on the other bar does not echo back.
  connect(ui->channelsScroll->horizontalScrollBar(), &QScrollBar::sliderMoved,
          ui->mixersScroll->horizontalScrollBar(), &QScrollBar::setValue);
  connect(ui->mixersScroll->horizontalScrollBar(), &QScrollBar::sliderMoved,
          ui->channelsScroll->horizontalScrollBar(), &QScrollBar::setValue);

  connect(m_simulator, &SimulatorInterface::channelOutValueChange, this, &RadioOutputsWidget::onChannelOutValueChange);
  connect(m_simulator, &SimulatorInterface::channelMixValueChange, this, &RadioOutputsWidget::onChannelMixValueChange);
  connect(m_simulator, &SimulatorInterface::virtualSwValueChange, this, &RadioOutputsWidget::onVirtSwValueChange);
  connect(m_simulator, &SimulatorInterface::gVarValueChange, this, &RadioOutputsWidget::onGVarValueChange);
  connect(m_simulator, &SimulatorInterface::phaseChanged, this, &RadioOutputsWidget::onPhaseChanged);
}

RadioOutputsWidget::~RadioOutputsWidget()
{
  // The state is read from the form's buttons and splitter, so it must be saved before the form is
  // deleted.
  saveState();
  delete ui;
}

void RadioOutputsWidget::changeEvent(QEvent* e)
{
  QWidget::changeEvent(e);
  if (e->type() == QEvent::LanguageChange)
    ui->retranslateUi(this);
}

// Can be called again at any time: each setup method clears its map and replaces its area's
// contents.
void RadioOutputsWidget::start()
{
  setupChannelsDisplay(false);
  setupChannelsDisplay(true);
  setupGVarsDisplay();
  setupLsDisplay();
}

void RadioOutputsWidget::restart()
{
  start();
}

void RadioOutputsWidget::saveState()
{
  QByteArray state;
  QDataStream stream(&state, QIODevice::WriteOnly);
  // The order must match the reads in restoreState(). The mixes flag comes last so that the fields
  // before it have the same layout in both versions.
  stream << m_savedViewStateVersion << ui->btnLogiSw->isChecked() << ui->btnGlobalVars->isChecked()
         << ui->btnChannels->isChecked() << ui->splitter->saveState() << ui->btnMixes->isChecked();
  // The options are read, changed in one member and written back, which keeps the profile's other
  // simulator settings.
  SimulatorOptions options = g.profile[m_radioProfileId].simulatorOptions();
  options.radioOutputsState = state;
  g.profile[m_radioProfileId].simulatorOptions(options);
}

void RadioOutputsWidget::restoreState()
{
  quint16 version = 0;
  bool logicalSwitches = true, globalVars = true, channels = true, mixes = false;
  QByteArray splitterState;

  QDataStream stream(g.profile[m_radioProfileId].simulatorOptions().radioOutputsState);
  stream >> version;
  // An empty state fails to yield a version, and an unknown version is not read further. Either
  // way the defaults apply: all areas shown except the mixes.
  if (stream.status() == QDataStream::Ok && version > 0 && version <= m_savedViewStateVersion) {
    bool ls, gv, ch;
    QByteArray split;
    stream >> ls >> gv >> ch >> split;
    bool mx = false;
    if (version >= 2)
      stream >> mx;
    // Values go through temporaries and are taken over only when the whole record was read, so a
    // truncated state can't be applied in part.
    if (stream.status() == QDataStream::Ok) {
      logicalSwitches = ls;
      globalVars = gv;
      channels = ch;
      splitterState = split;
      mixes = mx;
    }
  }

  ui->btnLogiSw->setChecked(logicalSwitches);
  ui->btnGlobalVars->setChecked(globalVars);
  ui->btnChannels->setChecked(channels);
  ui->btnMixes->setChecked(mixes);
  // A button already in the wanted state sends no toggle: show the areas as their buttons say.
  ui->logicalSwitchesWidget->setVisible(logicalSwitches);
  ui->globalVarsWidget->setVisible(globalVars);
  ui->channelsWidget->setVisible(channels);
  ui->mixersWidget->setVisible(mixes);
  if (!splitterState.isEmpty())
    ui->splitter->restoreState(splitterState);
}

void RadioOutputsWidget::setupChannelsDisplay(bool mixes)
{
  const int outputs = qMin(32, m_firmware->getCapability(CAP_OUTPUTS));
  QHash<int, QPair<QLabel*, QSlider*>>& map = mixes ? m_mixesMap : m_channelsMap;
  // The map is emptied before the old labels and bars are scheduled for deletion, so a value
  // arriving later can't reach a widget that is gone.
  map.clear();
  QGridLayout* grid = renewContents(mixes ? ui->mixersScroll : ui->channelsScroll, outputs == 0, 4, 3, 5);
  if (!grid)
    return;
  QWidget* contents = grid->parentWidget();
  for (int i = 0; i < outputs; ++i) {
    auto* name = new QLabel(contents);
    name->setText(" " + RawSource(SRC_CHANNEL, i).toString() + " ");
    name->setAlignment(Qt::AlignCenter);
    name->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(name, 0, i, 1, 1);

    auto* value = new QLabel(contents);
    // Room for the widest usual text is reserved so that columns don't shift as values change.
    value->setMinimumSize(QSize(value->fontMetrics().size(Qt::TextSingleLine, "-100.0").width(), 0));
    value->setAlignment(Qt::AlignCenter);
    value->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    grid->addWidget(value, 1, i, 1, 1);

    auto* bar = new QSlider(contents);
    bar->setEnabled(false);
    bar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    bar->setMinimumSize(QSize(0, 50));
    // Only a starting range; showChannelValue() adjusts it to the limit that comes with each
    // value.
    bar->setRange(-1024, 1024);
    bar->setPageStep(128);
    bar->setTracking(false);
    bar->setOrientation(Qt::Vertical);
    bar->setInvertedAppearance(false);
    bar->setTickPosition(QSlider::TicksRight);
    grid->addWidget(bar, 2, i, 1, 1, Qt::AlignHCenter);
    map.insert(i, {value, bar});
  }
}

// Row 0 holds the flight mode headings and column 0 the variable names, so the value of variable
// gv in mode fm sits at gv + 1, fm + 1. Each variable has its own inner map from flight mode to
// label.
void RadioOutputsWidget::setupGVarsDisplay()
{
  const int gvars = m_firmware->getCapability(CAP_GVARS);
  const int flightModes = m_firmware->getCapability(CAP_FLIGHT_MODES);
  m_globalVarsMap.clear();
  QGridLayout* grid = renewContents(ui->globalVarsScroll, gvars == 0, 6, 3, 5);
  if (!grid)
    return;
  QWidget* contents = grid->parentWidget();
  for (int fm = 0; fm < flightModes; ++fm) {
    auto* label = new QLabel(tr("FM%1").arg(fm), contents);
    label->setAlignment(Qt::AlignCenter);
    label->setBackgroundRole(QPalette::AlternateBase);
    grid->addWidget(label, 0, fm + 1);
  }
  for (int gv = 0; gv < gvars; ++gv) {
    // Alternate rows are shaded. onPhaseChanged() repeats this rule to restore a label when its
    // mode is no longer active, so the two must stay the same.
    const QPalette::ColorRole role = (gv % 2) ? QPalette::Window : QPalette::AlternateBase;
    auto* name = new QLabel(tr("GV%1").arg(gv + 1), contents);
    name->setAutoFillBackground(true);
    name->setBackgroundRole(role);
    grid->addWidget(name, gv + 1, 0);
    QHash<int, QLabel*> values;
    for (int fm = 0; fm < flightModes; ++fm) {
      auto* value = new QLabel("0", contents);
      value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      value->setAutoFillBackground(true);
      value->setBackgroundRole(role);
      value->setStyleSheet("padding-right: .06em;");
      values.insert(fm, value);
      grid->addWidget(value, gv + 1, fm + 1);
    }
    m_globalVarsMap.insert(gv, values);
  }
}

void RadioOutputsWidget::setupLsDisplay()
{
  const int switches = m_firmware->getCapability(CAP_LOGICAL_SWITCHES);
  m_logicalSwitchesMap.clear();
  QGridLayout* grid = renewContents(ui->logicalSwitchesScroll, switches == 0, 3, 2, 5);
  if (!grid)
    return;
  QWidget* contents = grid->parentWidget();
  contents->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  // Up to 16 switches fill two rows, more fill four. With 64 there are 16 columns, and index 17
  // lands in row 1, column 1.
  const int rows = switches <= 16 ? 2 : 4;
  // A single switch would give 1 / 2 = 0 columns and a division by zero below.
  const int columns = qMax(1, switches / rows);
  for (int i = 0; i < switches; ++i)
    grid->addWidget(createLogicalSwitch(contents, i), i / columns, i % columns);
}

QLabel* RadioOutputsWidget::createLogicalSwitch(QWidget* parent, int index)
{
  auto* swtch = new QLabel(parent);
  swtch->setAutoFillBackground(true);
  swtch->setFrameStyle(QFrame::Panel | QFrame::Raised);
  swtch->setLineWidth(2);
  swtch->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  QFont bold = swtch->font();
  bold.setBold(true);
  // Measured in bold, which the label uses while its switch is on, so that it does not grow when
  // the switch turns on.
  swtch->setMinimumWidth(QFontMetrics(bold).horizontalAdvance("99") + 10);
  swtch->setText(QString("%1").arg(index + 1, 2, 10, QChar('0')));
  swtch->setAlignment(Qt::AlignCenter);
  m_logicalSwitchesMap.insert(index, swtch);
  return swtch;
}

void RadioOutputsWidget::showChannelValue(QHash<int, QPair<QLabel*, QSlider*>>& map, uchar index, int value,
                                          int limit)
{
  if (!map.contains(index))
    return;
  QLabel* label = map[index].first;
  QSlider* bar = map[index].second;
  // The range is set before the value because a slider clamps to its current range. With a limit
  // of 1536, a value of 1300 would otherwise stop at the old 1024.
  if (bar->maximum() != limit)
    bar->setRange(-limit, limit);
  // The text shows the value unclamped while the bar stops at the limit: 2048 with a limit of 1024
  // reads 200% on a full bar.
  label->setText(QString("%1%").arg(calcRESXto100(value)));
  bar->setValue(qBound(-limit, value, limit));
}

void RadioOutputsWidget::onChannelOutValueChange(uchar index, int value, int limit)
{
  showChannelValue(m_channelsMap, index, value, limit);
}

void RadioOutputsWidget::onChannelMixValueChange(uchar index, int value, int limit)
{
  showChannelValue(m_mixesMap, index, value, limit);
}

void RadioOutputsWidget::onVirtSwValueChange(uchar index, int value)
{
  // value() returns a null pointer for an index that is not in the map, and unlike operator[] adds
  // no entry.
  QLabel* swtch = m_logicalSwitchesMap.value(index);
  if (!swtch)
    return;
  const bool on = value != 0;
  setLabelLook(swtch, on ? QPalette::Dark : QPalette::Window, on ? QPalette::BrightText : QPalette::WindowText, on);
  swtch->setFrameShadow(on ? QFrame::Sunken : QFrame::Raised);
}

void RadioOutputsWidget::onGVarValueChange(uchar index, int value)
{
  // The single int carries the variable's value, flight mode, precision and unit, which this
  // constructor unpacks. Both the variable and the mode must have a label before anything is
  // written.
  const SimulatorInterface::gVarMode_t gv(value);
  if (!m_globalVarsMap.contains(index) || !m_globalVarsMap[index].contains(gv.mode))
    return;
  // A temporary definition with only precision and unit set is enough to obtain the scale factor
  // and the unit's text.
  GVarData definition;
  definition.prec = gv.precision;
  definition.unit = gv.unit;
  const float shown = gv.value * definition.multiplierGet();
  m_globalVarsMap[index][gv.mode]->setText(QString::number(shown, 'f', int(gv.precision)) +
                                           definition.unitToString());
}

// Goes through every value label and not just the new column, since the previously active mode is
// not remembered. With phase 2 the FM2 column turns dark and bold, and the others return to their
// row's shading.
void RadioOutputsWidget::onPhaseChanged(int phase, const QString&)
{
  for (auto gv = m_globalVarsMap.cbegin(); gv != m_globalVarsMap.cend(); ++gv) {
    const QPalette::ColorRole role = (gv.key() % 2) ? QPalette::Window : QPalette::AlternateBase;
    for (auto fm = gv.value().cbegin(); fm != gv.value().cend(); ++fm) {
      if (fm.key() == phase)
        setLabelLook(fm.value(), QPalette::Dark, QPalette::BrightText, true);
      else
        setLabelLook(fm.value(), role, QPalette::WindowText, false);
    }
  }
}
