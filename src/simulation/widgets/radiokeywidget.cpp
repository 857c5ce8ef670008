/*
 * Turns presses on a key area into action changes, and action changes into value and picture
 * signals, so press() and a keyboard key take the same path.
 */
#include "radiokeywidget.h"

#include "radiouiaction.h"

RadioKeyWidget::RadioKeyWidget(const QPolygon & polygon, const QString & image, RadioUiAction * action,
                               QWidget * parent, Qt::WindowFlags f) :
  RadioWidget(action, parent, f),
  m_polygon(polygon),
  m_image(image)
{
  setType(RADIO_WIDGET_KEY);
  m_value = 0;
  hide();
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

// Read from the action, not from m_value, which a press leaves untouched.
int RadioKeyWidget::getValue() const
{
  return m_action && m_action->isActive() ? 1 : 0;
}

void RadioKeyWidget::setAction(RadioUiAction * action)
{
  if (m_action)
    disconnect(m_action, nullptr, this, nullptr);
  RadioWidget::setAction(action);
}

void RadioKeyWidget::press()
{
  if (m_action)
    m_action->trigger(true);
}

void RadioKeyWidget::release()
{
  if (m_action)
    m_action->trigger(false);
}

void RadioKeyWidget::toggle(bool down)
{
  if (down)
    press();
  else
    release();
}

// The action is already in its new state here, so the base class emits 1 or 0 through getValue().
void RadioKeyWidget::onActionToggled(int index, bool active)
{
  RadioWidget::onActionToggled(index, active);
  emit imageChanged(active ? m_image : QString());
}
