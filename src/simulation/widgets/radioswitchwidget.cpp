/*
 * Shows a switch as a short vertical slider and, for the momentary type, adds a latch button.
 * Slider moves go to setValue() and on to the base class, whose signal moves the slider for
 * outside values. An unlatched momentary switch falls back to 0 half a second after the slider is
 * let go; m_flags holds the latch state and decides whether that happens.
 */
#include "radioswitchwidget.h"

#include "simulatoricon.h"

#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

RadioSwitchWidget::RadioSwitchWidget(Board::SwitchType type, const QString & labelText, int value, QWidget * parent,
                                     Qt::WindowFlags f) :
  RadioWidget(labelText, value, parent, f),
  m_switchType(type),
  m_slider(new QSlider(this))
{
  setType(RADIO_WIDGET_SWITCH);
  m_slider->setOrientation(Qt::Vertical);
  m_slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  // Puts the lowest value at the top: on three positions -1 is up and 1 is down.
  m_slider->setInvertedAppearance(true);
  m_slider->setInvertedControls(true);
  m_slider->setTickPosition(QSlider::TicksBothSides);
  m_slider->setTickInterval(1);
  m_slider->setSingleStep(1);
  m_slider->setPageStep(1);
  m_slider->setRange(type == Board::SWITCH_CONFIG_3POS ? -1 : 0, 1);
  m_slider->setValue(m_value);
  // The control holds the slider's position: a two-position switch never reports -1.
  m_value = m_slider->value();

  if (type == Board::SWITCH_CONFIG_2POS_TOGGLE) {
    QToolButton * lock = new QToolButton(this);
    lock->setIcon(Simulator::SimulatorIcon("toggle_lock"));
    lock->setIconSize(QSize(8, 8));
    lock->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lock->setToolButtonStyle(Qt::ToolButtonIconOnly);
    lock->setAutoRaise(true);
    lock->setCheckable(true);
    lock->setToolTip(tr("Latch/unlatch the momentary switch."));
    QWidget * container = new QWidget(this);
    container->setFixedHeight(56);
    container->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QVBoxLayout * layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_slider, 1, Qt::AlignHCenter);
    layout->addWidget(lock, 0, Qt::AlignHCenter);
    setWidget(container, Qt::AlignHCenter);
    connect(lock, &QToolButton::toggled, this, &RadioSwitchWidget::setToggleLocked);
    connect(m_slider, &QSlider::sliderReleased, this, &RadioSwitchWidget::onMomentaryReleased);
    connect(m_slider, &QSlider::valueChanged, this, &RadioSwitchWidget::onMomentaryReleased);
    connect(this, &RadioWidget::flagsChanged, lock, [lock](ushort flags) { lock->setChecked(flags != 0); });
  }
  else {
    m_slider->setFixedHeight(56);
    setWidget(m_slider, Qt::AlignHCenter);
  }
  connect(m_slider, &QSlider::valueChanged, this, [this](int v) { setValue(v); });
  connect(this, &RadioWidget::valueChanged, m_slider, &QSlider::setValue);
}

int RadioSwitchWidget::getValue() const
{
  if (m_switchType == Board::SWITCH_CONFIG_3POS)
    return m_slider->value();
  // Two positions are answered as -1 and 1, the ends of a three-position switch, while m_value and
  // the change signals use 0 and 1.
  return m_slider->value() == 1 ? 1 : m_slider->value() - 1;
}

void RadioSwitchWidget::setValue(const int & value)
{
  RadioWidget::setValue(qBound(m_slider->minimum(), value, m_slider->maximum()));
}

void RadioSwitchWidget::setToggleLocked(bool lock)
{
  // Ends the loop with the latch button, which flagsChanged sets and which then calls back here.
  if (m_flags == quint16(lock))
    return;
  // Flags go first: with the latch set, the slider's move to 1 starts no timer.
  setFlags(lock);
  setValue(lock);
}

void RadioSwitchWidget::resetToggle()
{
  setValue(0);
}

void RadioSwitchWidget::onMomentaryReleased()
{
  // A slider still held down starts no timer; its release does.
  if (m_flags == 0 && !m_slider->isSliderDown())
    QTimer::singleShot(500, this, &RadioSwitchWidget::onMomentaryTimeout);
}

void RadioSwitchWidget::onMomentaryTimeout()
{
  // Checked again because the latch can be set during the wait, as in setStateData(), which
  // restores the value before the flags.
  if (m_flags == 0)
    resetToggle();
}
