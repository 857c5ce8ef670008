// The run controller's radio controls: layout for the board, saved states, input routing and joystick axes.

#include "simulatorwidget.h"
#include "ui_simulatorwidget.h"

#include "appdata.h"
#include "joystick.h"
#include "radiofaderwidget.h"
#include "radioknobwidget.h"
#include "radioswitchwidget.h"
#include "radiotrimwidget.h"
#include "rawsource.h"
#include "shellprompts.h"
#include "simulatorinterface.h"
#include "simulatoroptions.h"
#include "virtualjoystickwidget.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QGridLayout>
#include <QHBoxLayout>

namespace {
  // Looks the name up without a model. Analog sources are numbered sticks, pots, then sliders:
  // with 4 sticks and 3 pots, slider 0 is source 7.
  QString sourceName(RawSourceType type, int index, const GeneralSettings & settings)
  {
    return RawSource(type, index).toString(nullptr, &settings, Board::BOARD_TYPE_UNKNOWN);
  }
}

// deleteLater leaves each widget alive until the event loop runs, so its connections are cut
// first; otherwise an old control could still receive signals or send input beside its
// replacement. The trim lambdas go too, as their context object is the widget.
void SimulatorWidget::removeRadioWidgets()
{
  for (RadioWidget * widget : qAsConst(m_radioWidgets)) {
    ui->radioWidgetsHTLayout->removeWidget(widget);
    ui->VCGridLayout->removeWidget(widget);
    disconnect(widget, nullptr, this, nullptr);
    disconnect(this, nullptr, widget, nullptr);
    disconnect(m_simulator, nullptr, widget, nullptr);
    widget->deleteLater();
  }
  m_radioWidgets.clear();
}

// Builds the controls from m_board and m_radioSettings, so both must be set first. Removing the
// old controls lets it run again without doubling them. A skipped control does not shift the
// others: each widget keeps its board index, which input routing relies on.
void SimulatorWidget::setupRadioWidgets()
{
  const int sticks = Boards::getCapability(m_board, Board::BCAP_STICKS);
  const int switches = Boards::getCapability(m_board, Board::BCAP_SWITCHES);
  const int pots = Boards::getCapability(m_board, Board::BCAP_POTS);
  const int sliders = Boards::getCapability(m_board, Board::BCAP_SLIDERS);
  const int extraTrims = Boards::getCapability(m_board, Board::BCAP_TRIMS) - sticks;

  removeRadioWidgets();

  int switchWidgets = 0;
  for (int i = 0; i < switches; ++i) {
    const Board::SwitchType type = m_radioSettings.switchType[i];
    if (type == Board::SWITCH_CONFIG_NONE)
      continue;
    RadioSwitchWidget * sw = new RadioSwitchWidget(type, sourceName(SRC_SWITCH, i, m_radioSettings), -1,
                                                   ui->radioWidgetsHT);
    sw->setIndex(i);
    ui->radioWidgetsHTLayout->addWidget(sw);
    m_radioWidgets.append(sw);
    ++switchWidgets;
  }

  // Pots go into the middle of the switch row: with 8 switches shown they start at position 4, and
  // position++ keeps them in order.
  int position = switchWidgets / 2;
  for (int i = 0; i < pots; ++i) {
    if (!m_radioSettings.isPotAvailable(i))
      continue;
    RadioKnobWidget * pot = new RadioKnobWidget(m_radioSettings.potType[i],
                                                sourceName(SRC_ANALOG, sticks + i, m_radioSettings), 0,
                                                ui->radioWidgetsHT);
    pot->setIndex(i);
    ui->radioWidgetsHTLayout->insertWidget(position++, pot);
    m_radioWidgets.append(pot);
  }

  // With 2 extra trims and 2 faders, the faders take columns 1 and 2, then trim 5 takes column 3
  // and trim 4 column 0.
  int column = extraTrims / 2;
  for (int i = 0; i < sliders; ++i) {
    if (!m_radioSettings.isSliderAvailable(i))
      continue;
    RadioFaderWidget * fader = new RadioFaderWidget(
      sourceName(SRC_ANALOG, sticks + pots + i, m_radioSettings), 0, ui->radioWidgetsVC);
    fader->setIndex(i);
    ui->VCGridLayout->addWidget(fader, 0, column++, 1, 1);
    m_radioWidgets.append(fader);
  }

  // Extra trims are numbered down from 5, and trim t gets buttons 2t and 2t + 1: first trim 5 with
  // 10 and 11, then trim 4 with 8 and 9.
  int trim = 6;
  int button = 12;
  for (int n = extraTrims; n > 0; --n) {
    button -= 2;
    --trim;
    const QString name = sourceName(SRC_TRIM, trim, m_radioSettings);
    // Keeps the first and last character; front() and back() need a non-empty string.
    const QString label = name.isEmpty() ? QString() : QString(name.front()) + name.back();
    RadioTrimWidget * trimWidget = new RadioTrimWidget(Qt::Vertical, ui->radioWidgetsVC);
    trimWidget->setIndices(trim, button, button + 1);
    trimWidget->setLabelText(label, true);
    if (n <= extraTrims / 2)
      column = 0;
    ui->VCGridLayout->addWidget(trimWidget, 0, column++, 1, 1);
    connect(m_simulator, &SimulatorInterface::trimValueChange, trimWidget,
            [trimWidget](uchar index, int value) { trimWidget->setTrimValue(index, value); });
    connect(m_simulator, &SimulatorInterface::trimRangeChange, trimWidget,
            [trimWidget](uchar index, int min, short max) { trimWidget->setTrimRangeQual(index, min, max); });
    m_radioWidgets.append(trimWidget);
  }

  for (RadioWidget * widget : qAsConst(m_radioWidgets)) {
    connect(widget, &RadioWidget::valueChange, this, &SimulatorWidget::onRadioWidgetValueChange);
    connect(this, &SimulatorWidget::widgetValueChange, widget, &RadioWidget::setValueQual);
    connect(this, &SimulatorWidget::widgetStateChange, widget, &RadioWidget::setStateData);
  }
}

// Broadcasts each saved state to all controls, so setupRadioWidgets must have connected them
// before. Stick mode and supply voltage go out even when no states are restored.
void SimulatorWidget::restoreRadioWidgetsState()
{
  RadioWidget::RadioWidgetState state;
  // The controls' positions of the last run come back only when the pilot asked for it.
  const QList<QByteArray> states =
    g.simuSW() ? g.profile[m_radioProfileId].simulatorOptions().radioWidgetsState : QList<QByteArray>();
  for (const QByteArray & entry : states) {
    QDataStream stream(entry);
    stream >> state;
    emit widgetStateChange(state);
  }
  emit stickModeChange(m_radioSettings.stickMode);
  // Starts the voltage 20 steps above the warning level: a level of 70 sends 90.
  emit inputValueChange(SIMU_INPUT_TX_VOLTAGE, 0, short(m_radioSettings.vBatWarn + 20));
}

// Without controls the list stays as it was, so states saved earlier are not lost.
void SimulatorWidget::saveRadioWidgetsState(QList<QByteArray> & state)
{
  if (m_radioWidgets.isEmpty())
    return;
  state.clear();
  for (RadioWidget * widget : qAsConst(m_radioWidgets))
    state.append(widget->getStateData());
}

// Turns a control's change into simulator input. Negative indices are dropped, since uchar would
// turn -1 into 255.
void SimulatorWidget::onRadioWidgetValueChange(RadioWidget::RadioWidgetType type, int index, int value)
{
  if (!m_simulator || index < 0)
    return;
  int inputType;
  switch (type) {
    case RadioWidget::RADIO_WIDGET_SWITCH:
      inputType = SIMU_INPUT_SWITCH;
      break;
    case RadioWidget::RADIO_WIDGET_KNOB:
      inputType = SIMU_INPUT_KNOB;
      break;
    case RadioWidget::RADIO_WIDGET_FADER:
      inputType = SIMU_INPUT_SLIDER;
      break;
    case RadioWidget::RADIO_WIDGET_TRIM:
      // The two end values go out as trim switch input, 1024 as 1 and -1024 as 0; other values are
      // trim positions.
      if (value == -1024 || value == 1024) {
        inputType = SIMU_INPUT_TRIM_SWITCH;
        value = value == 1024;
      }
      else {
        inputType = SIMU_INPUT_TRIM;
      }
      break;
    case RadioWidget::RADIO_WIDGET_STICK:
      inputType = SIMU_INPUT_STICK;
      break;
    case RadioWidget::RADIO_WIDGET_KEY:
      inputType = SIMU_INPUT_KEY;
      break;
    default:
      return;
  }
  // Values beyond 16 bits arrive clamped, never wrapped.
  emit inputValueChange(inputType, uchar(index), short(qBound(-32768, value, 32767)));
}

// Applies the current joystick settings and may be called repeatedly: an existing object is closed
// and reopened, and Qt::UniqueConnection keeps an axis change from arriving twice.
void SimulatorWidget::setupJoysticks()
{
  bool joysticksEnabled = false;
  if (g.jsSupport() && g.jsCtrl() >= 0) {
    if (m_joystick)
      m_joystick->close();
    else
      m_joystick = new Joystick(this, 25, true, 250);
    if (m_joystick->open(g.jsCtrl())) {
      for (int j = 0; j < qMin(m_joystick->numAxes, 8); ++j) {
        m_joystick->sensitivities[j] = 0;
        m_joystick->deadzones[j] = 0;
      }
      connect(m_joystick, &Joystick::axisValueChanged, this, &SimulatorWidget::onjoystickAxisValueChanged,
              Qt::UniqueConnection);
      for (VirtualJoystickWidget * stick : {m_vJoyLeft, m_vJoyRight}) {
        if (stick)
          connect(this, &SimulatorWidget::stickValueChange, stick, &VirtualJoystickWidget::setStickAxisValue,
                  Qt::UniqueConnection);
      }
      joysticksEnabled = true;
    }
    else {
      ShellPrompts::critical(this, QCoreApplication::translate("Plindrake", "Warning"),
                             tr("Cannot open joystick, joystick disabled"));
    }
  }
  else if (m_joystick) {
    m_joystick->close();
    // Deletion is deferred, so the signals are cut first.
    disconnect(m_joystick, nullptr, this, nullptr);
    for (VirtualJoystickWidget * stick : {m_vJoyLeft, m_vJoyRight}) {
      if (stick)
        disconnect(this, &SimulatorWidget::stickValueChange, stick, &VirtualJoystickWidget::setStickAxisValue);
    }
    m_joystick->deleteLater();
    m_joystick = nullptr;
  }
  for (VirtualJoystickWidget * stick : {m_vJoyLeft, m_vJoyRight}) {
    if (stick)
      stick->setStickConstraint(VirtualJoystickWidget::HOLD_X | VirtualJoystickWidget::HOLD_Y, joysticksEnabled);
  }
}

void SimulatorWidget::onjoystickAxisValueChanged(int axis, int value)
{
  if (!m_joystick || axis > 7)
    return;
  const int pots = Boards::getCapability(m_board, Board::BCAP_POTS);
  const int sliders = Boards::getCapability(m_board, Board::BCAP_SLIDERS);
  const JStickData & cal = g.joystick[axis];
  const int target = cal.stick_axe();
  // Targets 0 to 3 are stick axes, followed by pots, then sliders: with 2 pots, target 6 gives n =
  // 2 and so fader 0.
  if (target < 0 || target >= 4 + pots + sliders)
    return;
  const int min = cal.stick_min();
  const int med = cal.stick_med();
  const int max = cal.stick_max();
  // Each side of the centre is scaled to 1024 on its own. With min 0, med 400 and max 1000, 700
  // gives 300 * 1024 / 600 = 512 and 200 gives -512. Multiplying first keeps precision in the
  // integer division, and a side of zero width is not divided.
  int v = (value - med) * 1024;
  if (value > med) {
    if (max - med)
      v /= (max - med);
  }
  else if (med - min) {
    v /= (med - min);
  }
  if (cal.stick_inv())
    v = -v;
  if (target < 4) {
    emit stickValueChange(target, v);
  }
  else {
    const int n = target - 4;
    if (n < pots)
      emit widgetValueChange(RadioWidget::RADIO_WIDGET_KNOB, n, v);
    else
      emit widgetValueChange(RadioWidget::RADIO_WIDGET_FADER, n - pots, v);
  }
}
