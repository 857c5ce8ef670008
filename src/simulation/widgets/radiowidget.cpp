/*
 * Implements what the radio controls share: storing value, index and flags, reporting changes,
 * saving and restoring state, and placing a control above its label. Value changes run through
 * setValue(), which drops repeats, so a subclass can connect its slider or dial in both directions
 * without a loop. An attached action reports through onActionToggled() instead and leaves m_value
 * alone. The layout is created on first use, since the label can be set before a subclass has made
 * its control.
 */
#include "radiowidget.h"

#include "radiouiaction.h"

#include <QDataStream>
#include <QDebug>
#include <QGridLayout>
#include <QLabel>

namespace {
  void registerStateType()
  {
    // Registered by name so these types can travel in queued signal connections.
    qRegisterMetaType<RadioWidget::RadioWidgetState>("RadioWidget::RadioWidgetState");
    qRegisterMetaType<RadioWidget::RadioWidgetType>("RadioWidget::RadioWidgetType");
  }
}

RadioWidget::RadioWidget(QWidget * parent, Qt::WindowFlags f) : QWidget(parent, f)
{
  registerStateType();
}

RadioWidget::RadioWidget(RadioUiAction * action, QWidget * parent, Qt::WindowFlags f) : RadioWidget(parent, f)
{
  RadioWidget::setAction(action);
}

RadioWidget::RadioWidget(const QString & labelText, int value, QWidget * parent, Qt::WindowFlags f) :
  RadioWidget(parent, f)
{
  RadioWidget::setValue(value);
  RadioWidget::setLabelText(labelText, true);
}

QByteArray RadioWidget::getStateData() const
{
  QByteArray data;
  QDataStream stream(&data, QIODevice::WriteOnly);
  stream << getState();
  return data;
}

RadioWidget::RadioWidgetState RadioWidget::getState() const
{
  // Narrowed to the stream's field widths. m_value is saved, not getValue(), so a two-position
  // switch saves 0 rather than -1.
  return RadioWidgetState(quint8(m_type), qint8(m_index), qint16(m_value), quint16(m_flags));
}

void RadioWidget::setIndex(const int & index)
{
  m_index = index;
}

void RadioWidget::setType(const RadioWidgetType & type)
{
  m_type = type;
}

void RadioWidget::setValue(const int & value)
{
  if (value == m_value && !m_valueReset)
    return;
  m_value = value;
  m_valueReset = false;
  emit valueChanged(value);
  emit valueChange(m_type, m_index, value);
}

void RadioWidget::setValueQual(const RadioWidgetType & type, const int & index, const int & value)
{
  if (type == m_type && index == m_index)
    setValue(value);
}

void RadioWidget::setFlags(const unsigned short & flags)
{
  if (flags == m_flags)
    return;
  m_flags = flags;
  emit flagsChanged(flags);
}

void RadioWidget::setShowLabel(bool show)
{
  if (show == m_showLabel)
    return;
  m_showLabel = show;
  addLabel();
}

void RadioWidget::setLabelText(const QString & labelText, bool showLabel)
{
  m_labelText = labelText;
  m_showLabel = showLabel;
  addLabel();
}

void RadioWidget::setStateData(const RadioWidgetState & state)
{
  // A state for another control is ignored, so the same state can be offered to several controls.
  if (state.type != m_type || qint8(state.index) != m_index)
    return;
  // Lets RadioWidget::setValue() emit a restored value even if it equals the current one.
  m_valueReset = true;
  setValue(state.value);
  setFlags(state.flags);
}

void RadioWidget::changeVisibility(bool visible)
{
  if (visible) {
    setSizePolicy(m_visiblePolicy);
    show();
  }
  else {
    // Kept for the matching show, as the next line overwrites it.
    m_visiblePolicy = sizePolicy();
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    hide();
  }
}

void RadioWidget::setAction(RadioUiAction * action)
{
  if (m_action) {
    // The widget deletes the action it replaces, so its connections go first.
    disconnect(m_action, nullptr, this, nullptr);
    delete m_action;
  }
  m_action = action;
  if (m_action) {
    if (m_action->getIndex() >= 0)
      setIndex(m_action->getIndex());
    connect(m_action, &RadioUiAction::toggled, this, &RadioWidget::onActionToggled);
  }
}

void RadioWidget::onActionToggled(int index, bool active)
{
  // Sends the action's index, and getValue() is virtual: a key sends 1 or 0 here.
  emit valueChange(m_type, index, getValue());
}

void RadioWidget::addLayout()
{
  if (m_gridLayout)
    return;
  m_gridLayout = new QGridLayout(this);
  m_gridLayout->setContentsMargins(0, 0, 0, 0);
  m_gridLayout->setVerticalSpacing(4);
  m_gridLayout->setHorizontalSpacing(0);
}

void RadioWidget::setWidget(QWidget * widget, Qt::Alignment align)
{
  addLayout();
  if (m_controlWidget) {
    m_gridLayout->removeWidget(m_controlWidget);
    // deleteLater() waits for the event loop, so a control can be replaced from within one of its
    // own signals.
    m_controlWidget->deleteLater();
  }
  m_controlWidget = widget;
  if (widget) {
    m_gridLayout->addWidget(widget, 0, 0, align);
    m_gridLayout->setRowStretch(0, 1);
  }
}

void RadioWidget::addLabel()
{
  addLayout();
  if (m_labelWidget) {
    m_gridLayout->removeWidget(m_labelWidget);
    m_labelWidget->deleteLater();
    m_labelWidget = nullptr;
  }
  // An empty text gives no label even with m_showLabel set.
  if (m_showLabel && !m_labelText.isEmpty()) {
    m_labelWidget = new QLabel(m_labelText, this);
    m_labelWidget->setAlignment(Qt::AlignCenter);
    m_labelWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_gridLayout->addWidget(m_labelWidget, 1, 0, Qt::AlignTop);
    m_gridLayout->setRowStretch(1, 0);
  }
}

QDataStream & operator<<(QDataStream & out, const RadioWidget::RadioWidgetState & state)
{
  // The version byte comes first: in the default byte order, fader 0 at 1024 without flags is
  // written as 01 03 00 04 00 00 00.
  out << quint8(1) << state.type << state.index << state.value << state.flags;
  return out;
}

QDataStream & operator>>(QDataStream & in, RadioWidget::RadioWidgetState & state)
{
  quint8 version = 0;
  in >> version;
  // A newer format leaves the state as the caller passed it.
  if (version > 1)
    return in;
  in >> state.type >> state.index >> state.value >> state.flags;
  return in;
}

QDebug operator<<(QDebug d, const RadioWidget::RadioWidgetState & state)
{
  // Restores the stream's number base, which Qt::hex changes.
  QDebugStateSaver saver(d);
  d << "RadioWidget::RadioWidgetState: type=" << int(state.type) << "; index=" << int(state.index)
    << "; value=" << state.value << "; flags=0x" << Qt::hex << state.flags;
  return d;
}
