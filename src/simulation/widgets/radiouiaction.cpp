/*
 * Holds the pressed state of one function and turns key events of a watched widget into signals. A
 * key event or a direct call enters through trigger(), which lets toggle() update the state and
 * goes on only if it changed. A repeated press in the same state therefore emits nothing.
 */
#include "radiouiaction.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

RadioUiAction::RadioUiAction(int index, int key, const QString & text, const QString & descript, QWidget * parent) :
  RadioUiAction(index, QList<int>() << key, text, descript, parent)
{
}

RadioUiAction::RadioUiAction(int index, QList<int> keys, const QString & text, const QString & descript,
                             QWidget * parent) :
  QObject(nullptr),
  m_index(index),
  m_text(text),
  m_description(descript),
  m_parent(parent)
{
  addKeys(keys);
}

void RadioUiAction::addKey(const int & key)
{
  // Key 0, the constructor default, adds nothing, so such an action installs no event filter.
  if (key <= 0 || m_keys.contains(key))
    return;
  m_keys.append(key);
  addShortcut();
}

void RadioUiAction::addKeys(const QList<int> & keys)
{
  for (int key : keys)
    addKey(key);
}

void RadioUiAction::addShortcut()
{
  if (!m_parent || m_keys.isEmpty())
    return;
  // Re-installing puts this filter in front of the widget's other filters.
  m_parent->removeEventFilter(this);
  m_parent->installEventFilter(this);
}

void RadioUiAction::setParent(QObject * parent)
{
  // Makes the parent the owner; the parent given to the constructor is only watched for keys.
  QObject::setParent(parent);
  QWidget * widget = qobject_cast<QWidget *>(parent);
  if (widget && widget != m_parent) {
    if (m_parent)
      m_parent->removeEventFilter(this);
    m_parent = widget;
    addShortcut();
  }
}

void RadioUiAction::setText(const QString & text, const QString & descript)
{
  m_text = text;
  if (!descript.isEmpty())
    m_description = descript;
}

void RadioUiAction::setDescription(const QString & description)
{
  m_description = description;
}

bool RadioUiAction::toggle(bool active)
{
  if (active == m_active)
    return false;
  // Stored before the signal, because RadioKeyWidget reads isActive() while handling it.
  m_active = active;
  emit toggled(m_index, active);
  return true;
}

void RadioUiAction::trigger(bool active)
{
  if (!toggle(active))
    return;
  emit triggered(m_index, active);
  if (active) {
    emit pushed(m_index);
    emit pushed();
  }
}

bool RadioUiAction::eventFilter(QObject * obj, QEvent * event)
{
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    QKeyEvent * keyEvent = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = keyEvent->modifiers();
    // Shift and other combinations pass through; a matching plain key is swallowed and does not
    // reach the widget.
    if ((mods == Qt::NoModifier || mods == Qt::KeypadModifier) && m_keys.contains(keyEvent->key())) {
      trigger(event->type() == QEvent::KeyPress);
      return true;
    }
  }
  return QObject::eventFilter(obj, event);
}
