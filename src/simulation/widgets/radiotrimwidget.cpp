/*
 * Shows a trim as a slider between two arrow buttons. The slider is the way in for values:
 * setValue() moves it, and its signal stores and reports the clamped result. The buttons leave the
 * slider alone and emit valueChange with their own index, 1024 on press and -1024 on release.
 * Ranges and values can also be addressed to a trim by index.
 */
#include "radiotrimwidget.h"

#include "sliderwidget.h"

#include <QBoxLayout>
#include <QToolButton>

RadioTrimWidget::RadioTrimWidget(Qt::Orientation orientation, QWidget * parent, Qt::WindowFlags f) :
  RadioWidget(parent, f)
{
  setType(RADIO_WIDGET_TRIM);
  init(orientation);
}

void RadioTrimWidget::init(Qt::Orientation orientation)
{
  m_slider = new SliderWidget(this);
  m_slider->setOrientation(orientation);
  m_slider->setRange(-125, 125);

  QWidget * container = new QWidget(this);
  QBoxLayout * layout = new QBoxLayout(QBoxLayout::TopToBottom, container);
  layout->setSpacing(4);
  QToolButton * btnA = new QToolButton(container);
  QToolButton * btnB = new QToolButton(container);
  btnA->setMaximumSize(18, 18);
  btnB->setMaximumSize(18, 18);
  Qt::Alignment align;
  if (orientation == Qt::Horizontal) {
    container->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // btnA is added first, so this direction puts the increase button on the right.
    layout->setDirection(QBoxLayout::RightToLeft);
    layout->setContentsMargins(0, 8, 0, 8);
    btnA->setArrowType(Qt::RightArrow);
    btnB->setArrowType(Qt::LeftArrow);
    align = Qt::AlignVCenter;
  }
  else {
    container->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    layout->setContentsMargins(8, 0, 8, 0);
    btnA->setArrowType(Qt::UpArrow);
    btnB->setArrowType(Qt::DownArrow);
    align = Qt::AlignHCenter;
  }
  layout->addWidget(btnA, 0, align);
  layout->addWidget(m_slider, 1, align);
  layout->addWidget(btnB, 0, align);
  setWidget(container, align);

  // Calls the base version: the override would only set the slider to the value it already has,
  // and m_value would never change.
  connect(m_slider, &QSlider::valueChanged, this, [this](int v) { RadioWidget::setValue(v); });
  connect(btnA, &QToolButton::pressed, this, [this]() { emit valueChange(m_type, m_btnIncIndex, 1024); });
  connect(btnA, &QToolButton::released, this, [this]() { emit valueChange(m_type, m_btnIncIndex, -1024); });
  connect(btnB, &QToolButton::pressed, this, [this]() { emit valueChange(m_type, m_btnDecIndex, 1024); });
  connect(btnB, &QToolButton::released, this, [this]() { emit valueChange(m_type, m_btnDecIndex, -1024); });
}

void RadioTrimWidget::setValue(const int & value)
{
  // Values from outside pass through the slider and come back from it clamped.
  if (m_slider)
    m_slider->setValue(value);
}

void RadioTrimWidget::setIndices(int index, int decrIndex, int incrIndex)
{
  setIndex(index);
  m_btnDecIndex = decrIndex;
  m_btnIncIndex = incrIndex;
}

void RadioTrimWidget::setTrimRange(int min, int max)
{
  // Narrowing the range moves an outlying slider and so reports a new value: at 300, a range of
  // -125 to 125 reports 125.
  if (m_slider)
    m_slider->setRange(min, max);
}

void RadioTrimWidget::setTrimRangeQual(int index, int min, int max)
{
  // Index 6 is accepted whatever the trim's own index is.
  if (index == m_index || index == 6)
    setTrimRange(min, max);
}

void RadioTrimWidget::setTrimValue(int index, int value)
{
  if (index == m_index || index == 6)
    setValue(value);
}
