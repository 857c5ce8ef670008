#include "sliderwidget.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

SliderWidget::SliderWidget(QWidget * parent) : QSlider(parent)
{
  m_toolTip = tr("<p>Value (input): <b>%1</b></p>") + tr("Right-double-click to reset to center.");
}

bool SliderWidget::event(QEvent * event)
{
  if (event->type() == QEvent::ToolTip) {
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_toolTip.arg(value()));
    return true;
  }
  return QSlider::event(event);
}

void SliderWidget::mousePressEvent(QMouseEvent * event)
{
  if (event->button() == Qt::RightButton && event->type() == QEvent::MouseButtonDblClick) {
    setValue(0);
    emit sliderMoved(0);
    event->accept();
  }
  QSlider::mousePressEvent(event);
}
