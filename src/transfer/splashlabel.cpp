/*
 * Turns mouse presses into one signal, Key_Enter for a double click and Key_Select for a single
 * one.
 */
#include "splashlabel.h"

#include <QDialog>
#include <QMouseEvent>

splashLabel::splashLabel(QDialog* parent) :
  QLabel(parent)
{
}

void splashLabel::mousePressEvent(QMouseEvent* event)
{
  // QWidget's default double-click handler calls this method too, hence the check of the event
  // type.
  emit buttonPressed(event->type() == QEvent::MouseButtonDblClick ? Qt::Key_Enter : Qt::Key_Select);
}

void splashLabel::mouseReleaseEvent(QMouseEvent*)
{
  setFocus();
}
