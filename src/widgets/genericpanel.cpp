/*
 * Holds the model, settings and firmware that a panel edits, fills grid layouts with headers and
 * stretch, and keeps the mouse wheel from changing controls that lack focus. A control passed to
 * setFocusFilter() has its events go through eventFilter(), which keeps its state in the control's
 * focus policy: StrongFocus while unfocused, WheelFocus while focused. disableMouseScrolling()
 * reaches just the child controls that exist at the time of the call, so it belongs after the
 * panel has been built.
 */
#include "genericpanel.h"
#include "timeredit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpacerItem>

GenericPanel::GenericPanel(QWidget * parent, ModelData * model, GeneralSettings & generalSettings,
                           Firmware * firmware) :
  QWidget(parent),
  model(model),
  generalSettings(generalSettings),
  firmware(firmware),
  lock(false)
{
}

GenericPanel::~GenericPanel()
{
}

void GenericPanel::update()
{
}

QLabel * GenericPanel::createHeaderLabel(const QString & text, QWidget * parent)
{
  QLabel * label = new QLabel(parent);
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  label->setMidLineWidth(0);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  label->setMargin(5);
  label->setText(text);
  return label;
}

void GenericPanel::addLabel(QGridLayout * gridLayout, const QString & text, int col, bool minimize)
{
  QLabel * label = createHeaderLabel(text, this);
  if (!minimize)
    label->setMinimumWidth(100);
  gridLayout->addWidget(label, 0, col);
}

void GenericPanel::addEmptyLabel(QGridLayout * gridLayout, int col)
{
  QLabel * label = new QLabel(this);
  label->setText("");
  gridLayout->addWidget(label, 0, col);
}

// The spring helpers take column before row, while addItem() wants row before column, hence the
// swap.
void GenericPanel::addHSpring(QGridLayout * gridLayout, int col, int row)
{
  gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), row, col);
}

void GenericPanel::addVSpring(QGridLayout * gridLayout, int col, int row)
{
  gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), row, col);
}

void GenericPanel::addDoubleSpring(QGridLayout * gridLayout, int col, int row)
{
  gridLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), row, col);
}

void GenericPanel::setFocusFilter(QWidget * widget)
{
  widget->installEventFilter(this);
  // StrongFocus accepts Tab and click but not the wheel, so rolling over a control can't focus it
  // first and then change it.
  widget->setFocusPolicy(Qt::StrongFocus);
}

void GenericPanel::disableMouseScrolling()
{
  for (QComboBox * child : findChildren<QComboBox *>())
    setFocusFilter(child);
  for (QAbstractSpinBox * child : findChildren<QAbstractSpinBox *>())
    setFocusFilter(child);
  for (QSlider * child : findChildren<QSlider *>())
    setFocusFilter(child);
  for (TimerEdit * child : findChildren<TimerEdit *>())
    setFocusFilter(child);
}

bool GenericPanel::eventFilter(QObject * object, QEvent * event)
{
  if (QWidget * widget = qobject_cast<QWidget *>(object)) {
    switch (event->type()) {
      case QEvent::Wheel:
        // WheelFocus means FocusIn has come before; returning false lets the control handle the
        // wheel itself.
        if (widget->focusPolicy() == Qt::WheelFocus) {
          event->accept();
          return false;
        }
        // Not delivered to the control; Qt passes it on to the enclosing widgets.
        event->ignore();
        return true;
      case QEvent::FocusIn:
        widget->setFocusPolicy(Qt::WheelFocus);
        return false;
      case QEvent::FocusOut:
        widget->setFocusPolicy(Qt::StrongFocus);
        return false;
      default:
        break;
    }
  }
  return QObject::eventFilter(object, event);
}
