/*
 * Shows a pot as a dial with a continuous range, or a multi-position switch as a dial that rests
 * on six positions. Dial movement, wheel steps and outside values pass through settled() before
 * the base class reports them. The dial and the base value update each other through two
 * connections, which fall silent once the value no longer changes.
 */
#include "radioknobwidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWheelEvent>

RadioKnobWidget::KnobWidget::KnobWidget(Board::PotType type, QWidget * parent) :
  QDial(parent),
  m_steps(type == Board::POT_CONFIG_MULTIPOS ? 409 : 1)
{
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setFixedSize(42, 42);
  setNotchesVisible(true);
  // The resting positions are the multiples of 409 in the range: 0, 409, 818, 1227, 1636 and 2045.
  if (m_steps > 1) {
    setRange(0, 2048);
    setSingleStep(m_steps / 10);
    setPageStep(m_steps);
    setNotchTarget(5.7);
  }
  else {
    setRange(-1024, 1024);
    setPageStep(128);
    setNotchTarget(64.0);
  }
  m_toolTip = RadioKnobWidget::tr("<p>Value (input): <b>%1</b></p>");
  if (m_steps == 1)
    m_toolTip += RadioKnobWidget::tr("Right-double-click to reset to center.");
}

int RadioKnobWidget::KnobWidget::settled(int value) const
{
  if (m_steps > 1)
    value = value / m_steps * m_steps;
  value = qBound(minimum(), value, maximum());
  // Rounded again because the upper limit is no multiple of the step: 3000 becomes 2863, is
  // clamped to 2048 and settles on 2045.
  if (m_steps > 1)
    value = value / m_steps * m_steps;
  return value;
}

void RadioKnobWidget::KnobWidget::setValue(int value)
{
  if (m_steps > 1)
    value = value / m_steps * m_steps;
  QDial::setValue(value);
}

bool RadioKnobWidget::KnobWidget::event(QEvent * event)
{
  if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_toolTip.arg(value()));
    return true;
  }
  return QDial::event(event);
}

void RadioKnobWidget::KnobWidget::mousePressEvent(QMouseEvent * event)
{
  // QWidget passes a double click on to mousePressEvent() by default, so the event type tells it
  // from a plain press.
  if (m_steps == 1 && event->button() == Qt::RightButton && event->type() == QEvent::MouseButtonDblClick) {
    setValue(0);
    event->accept();
    return;
  }
  QDial::mousePressEvent(event);
}

void RadioKnobWidget::KnobWidget::wheelEvent(QWheelEvent * event)
{
  if (event->angleDelta().isNull()) {
    event->ignore();
    return;
  }
  if (m_steps == 1) {
    QDial::wheelEvent(event);
    return;
  }
  // One wheel notch is 120 and moves one position: 818 becomes 1227.
  setValue(value() + (event->angleDelta().y() / 120) * m_steps);
  event->accept();
}

RadioKnobWidget::RadioKnobWidget(Board::PotType type, const QString & labelText, int value, QWidget * parent,
                                 Qt::WindowFlags f) :
  RadioWidget(labelText, value, parent, f),
  m_knob(new KnobWidget(type, this))
{
  setType(RADIO_WIDGET_KNOB);
  m_knob->setValue(m_value);
  connect(m_knob, &QDial::valueChanged, this, [this](int v) {
    // A dial between two positions is first moved onto one; only that value is reported.
    const int settled = m_knob->settled(v);
    if (settled != v)
      m_knob->setValue(settled);
    else
      setValue(v);
  });
  // A lambda, because KnobWidget::setValue() hides the non-virtual QDial::setValue(); a pointer to
  // the latter would skip the rounding.
  connect(this, &RadioWidget::valueChanged, m_knob, [this](int v) { m_knob->setValue(v); });
  setWidget(m_knob, Qt::AlignHCenter);
}

void RadioKnobWidget::setValue(const int & value)
{
  RadioWidget::setValue(m_knob->settled(value));
}
