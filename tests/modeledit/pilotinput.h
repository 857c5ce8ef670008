#pragma once

// Input as a pilot gives it: the window in front, a click into a box, keys typed,
// and Tab to leave it, so that focus and editingFinished() come from Qt itself.

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

// Shows the widget's window and makes it the active one, so that keys and focus reach it.
inline bool activateWindowOf(QWidget * widget)
{
  QWidget * window = widget->window();
  window->show();
  QApplication::setActiveWindow(window);
  return QTest::qWaitForWindowActive(window);
}

// The part of a box that takes the clicks and keys: the line edit of a spin box.
inline QWidget * inputPartOf(QWidget * widget)
{
  if (qobject_cast<QAbstractSpinBox *>(widget)) {
    if (QLineEdit * edit = widget->findChild<QLineEdit *>())
      return edit;
  }
  return widget;
}

// Clicks into the box; true when it then has the focus.
inline bool clickInto(QWidget * widget)
{
  if (!activateWindowOf(widget))
    return false;
  QWidget * target = inputPartOf(widget);
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->rect().center());
  return widget->hasFocus();
}

// Leaves the focused box with Tab (a time edit takes one per section); true when the
// focus moved on.
inline bool leaveWithTab(QWidget * widget)
{
  for (int presses = 0; presses < 4 && widget->hasFocus(); presses++) {
    QWidget * focused = QApplication::focusWidget();
    if (!focused)
      return false;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  return !widget->hasFocus();
}

// Clicks into the box, replaces its text by typing (keys go where Qt sends them, to
// the focus widget) and leaves it with Tab.
inline bool typeInto(QWidget * widget, const QString & text)
{
  if (!clickInto(widget))
    return false;
  QWidget * target = QApplication::focusWidget();
  QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(target, text);
  return leaveWithTab(widget);
}

// Clicks into the box and leaves it untouched.
inline bool clickAndLeave(QWidget * widget)
{
  return clickInto(widget) && leaveWithTab(widget);
}
