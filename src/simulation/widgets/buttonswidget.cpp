/*
 * Maps mouse clicks on a panel picture to keys and swaps the picture as keys ask for it. A click
 * runs through the list of areas to a key's toggle, and the key's imageChanged signal comes back
 * to setBitmap.
 */
#include "buttonswidget.h"

#include "radiokeywidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

ButtonsWidget::ButtonsWidget(QWidget * parent) : QWidget(parent)
{
}

RadioKeyWidget * ButtonsWidget::addArea(const QPolygon & polygon, const char * image, RadioUiAction * action)
{
  RadioKeyWidget * key = new RadioKeyWidget(polygon, QString::fromLatin1(image), action, this);
  m_areas.append(key);
  connect(key, &RadioKeyWidget::imageChanged, this, &ButtonsWidget::setBitmap);
  return key;
}

RadioKeyWidget * ButtonsWidget::addArea(const QRect & rect, const char * image, RadioUiAction * action)
{
  return addArea(QPolygon(rect), image, action);
}

void ButtonsWidget::setStyleSheet(const QString & sheet)
{
  // Remembered so that setBitmap can return to it when it is given an empty image name.
  m_styleSheet = sheet;
  QWidget::setStyleSheet(sheet);
}

void ButtonsWidget::setBitmap(QString image)
{
  // Calls the base version on purpose: the override would replace the remembered sheet with the
  // pressed picture.
  QWidget::setStyleSheet(image.isEmpty() ? m_styleSheet : QString("background:url(:/images/simulator/%1);").arg(image));
  setFocus();
}

void ButtonsWidget::mousePressEvent(QMouseEvent * event)
{
  onMouseButtonEvent(true, event);
}

void ButtonsWidget::mouseReleaseEvent(QMouseEvent * event)
{
  onMouseButtonEvent(false, event);
}

void ButtonsWidget::paintEvent(QPaintEvent *)
{
  QStyleOption opt;
  opt.initFrom(this);
  QPainter p(this);
  // A QWidget subclass has to draw this primitive itself, or the style sheet's background does not
  // appear.
  style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

void ButtonsWidget::onMouseButtonEvent(bool press, QMouseEvent * event)
{
  if (!(event->button() & (Qt::LeftButton | Qt::MiddleButton))) {
    event->ignore();
    return;
  }
  // The first area in the list that contains the point wins where areas overlap. A click outside
  // them all passes over the whole list and releases each key that is still down.
  for (RadioKeyWidget * key : qAsConst(m_areas)) {
    if (key->contains(event->pos())) {
      key->toggle(press);
      event->accept();
      return;
    }
    if (key->getValue())
      key->release();
  }
  event->ignore();
}
