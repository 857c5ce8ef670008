/*
 * Keeps a vertical slider and the base class value in step, in both directions, with setValue() as
 * the clamp on the way in.
 */
#include "radiofaderwidget.h"

#include "sliderwidget.h"

RadioFaderWidget::RadioFaderWidget(const QString & labelText, int value, QWidget * parent, Qt::WindowFlags f) :
  RadioWidget(labelText, value, parent, f),
  m_slider(new SliderWidget(this))
{
  setType(RADIO_WIDGET_FADER);
  m_slider->setOrientation(Qt::Vertical);
  m_slider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
  m_slider->setMinimumHeight(75);
  m_slider->setTickPosition(QSlider::TicksBothSides);
  m_slider->setTickInterval(65);
  m_slider->setPageStep(128);
  m_slider->setRange(-1024, 1024);
  m_slider->setValue(0);
  // The pair does not loop, since neither side emits for an unchanged value; 1500 from outside is
  // stored and shown as 1024.
  connect(m_slider, &QSlider::valueChanged, this, [this](int v) { setValue(v); });
  connect(this, &RadioWidget::valueChanged, m_slider, &QSlider::setValue);
  setWidget(m_slider, Qt::AlignHCenter);
}

void RadioFaderWidget::setValue(const int & value)
{
  // Only the position the slider can take is reported.
  RadioWidget::setValue(qBound(m_slider->minimum(), value, m_slider->maximum()));
}
