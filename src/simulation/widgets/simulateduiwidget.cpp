/*
 * Connects a radio's face to the simulator: control values pass to controlValueChange, wheel steps
 * leave through simulatorWheelEvent, and LCD changes come in through onLcdChange(). Controls and
 * actions are registered with addRadioWidget() and addRadioAction(), whose lists also serve key
 * help and deletion. The LCD, middle-click and scroll members are optional and checked before use,
 * but the scroll actions must be set before connectScrollActions() is called.
 */
#include "simulateduiwidget.h"

#include "appdata.h"
#include "firmware.h"
#include "lcdwidget.h"
#include "radiouiaction.h"
#include "simulatorinterface.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

SimulatedUIWidget::SimulatedUIWidget(SimulatorInterface * simulator, QWidget * parent) :
  QWidget(parent),
  m_simulator(simulator),
  m_parent(parent)
{
  m_screenshotAction = new RadioUiAction(-1, Qt::Key_Print);
  connect(m_screenshotAction, static_cast<void (RadioUiAction::*)()>(&RadioUiAction::pushed), this,
          &SimulatedUIWidget::captureScreenshot);
  connect(m_simulator, &SimulatorInterface::lcdChange, this, &SimulatedUIWidget::onLcdChange);
  connect(this, &SimulatedUIWidget::simulatorWheelEvent, m_simulator, &SimulatorInterface::rotaryEncoderEvent);
}

SimulatedUIWidget::~SimulatedUIWidget()
{
  // Widgets first disconnect from their actions, so delete the actions they do not own after them.
  const QList<RadioUiAction *> actions = m_actions;
  const QList<RadioWidget *> widgets = m_widgets;
  m_actions.clear();
  m_widgets.clear();
  for (RadioWidget * widget : widgets) {
    if (widget->getAction())
      disconnect(widget->getAction(), nullptr, widget, nullptr);
  }
  qDeleteAll(actions);
  // The list may already contain this action; the check prevents a second delete.
  if (!actions.contains(m_screenshotAction))
    delete m_screenshotAction;
  qDeleteAll(widgets);
}

RadioWidget * SimulatedUIWidget::addRadioWidget(RadioWidget * widget)
{
  // A second connection would report each value change twice, so a known widget is skipped; null
  // is returned as it came.
  if (widget && !m_widgets.contains(widget)) {
    m_widgets.append(widget);
    connect(widget, &RadioWidget::valueChange, this, &SimulatedUIWidget::controlValueChange);
    if (widget->getAction())
      addRadioAction(widget->getAction());
  }
  return widget;
}

RadioUiAction * SimulatedUIWidget::addRadioAction(RadioUiAction * action)
{
  if (action && !m_actions.contains(action)) {
    // Key events are filtered on the parent widget, not on this one, and the parent becomes the
    // action's owner.
    action->setParent(m_parent);
    m_actions.append(action);
  }
  return action;
}

QVector<QPair<QString, QString>> SimulatedUIWidget::getKeymapHelp() const
{
  QVector<QPair<QString, QString>> help;
  for (RadioUiAction * action : m_actions) {
    if (!action->getText().isEmpty())
      help.append(qMakePair(action->getText(), action->getDescription()));
  }
  return help;
}

QPolygon SimulatedUIWidget::polyArc(int ctrX, int ctrY, int radius, int startAngle, int endAngle, int step)
{
  QPolygon polygon;
  const float toRadians = 0.017453292f;
  // Minus 90 puts angle 0 straight above the centre, with larger angles going clockwise: centre
  // 100,100 and radius 50 give 100,50 for 0.
  float angle = float(startAngle - 90) * toRadians;
  const float end = float(endAngle - 90) * toRadians;
  const float increment = float(step) * toRadians;
  // Needs a step above 0 to end; a start at or past the end gives an empty polygon.
  while (angle < end) {
    polygon << QPoint(int(float(ctrX) + float(radius) * std::cos(angle)),
                      int(float(ctrY) + float(radius) * std::sin(angle)));
    angle += increment;
  }
  return polygon;
}

void SimulatedUIWidget::captureScreenshot()
{
  QString fileName;
  if (!g.snapToClpbrd()) {
    QString path = g.snapshotDir();
    if (path.isEmpty())
      path = "./";
    QDir dir(path);
    if (dir.exists() && QFileInfo(dir.absolutePath()).isReadable()) {
      // The radio name is the second part of the id: fw-x10-en gives x10, and an id with one part
      // gives that part.
      const QStringList idParts = getCurrentFirmware()->getId().split('-', Qt::SkipEmptyParts);
      const QString radio = idParts.size() > 1 ? idParts.at(1) : idParts.value(0);
      fileName = QString("%1/%2_%3_%4.png")
                   .arg(dir.absolutePath(),
                        tr("screenshot", "Simulator LCD screenshot file name prefix"), radio,
                        QDateTime::currentDateTime().toString("yy-MM-dd_HH-mm-ss"));
    }
    else {
      qWarning() << "SIMULATOR ERROR - Cannot open screenshot folder, check your settings.";
    }
  }
  // The name is still empty here if the clipboard is chosen or the folder cannot be read.
  if (m_lcd)
    m_lcd->makeScreenshot(fileName);
}

void SimulatedUIWidget::wheelEvent(QWheelEvent * event)
{
  if (event->angleDelta().isNull())
    return;
  // Eighths of a degree become degrees, and 15 degrees make one step: a delta of 120 gives 15 and
  // is sent as -1.
  const QPoint numSteps = (QPointF(event->angleDelta()) / 8).toPoint();
  emit simulatorWheelEvent(static_cast<signed char>(-qRound(numSteps.y() / 15.0)));
  // Taken: otherwise the event goes on to the run controller, which hands it back here.
  event->accept();
}

void SimulatedUIWidget::mousePressEvent(QMouseEvent * event)
{
  // Without a middle-click action the event is ignored and goes on to the parent widget.
  if (event->button() == Qt::MiddleButton && m_mouseMidClickAction)
    m_mouseMidClickAction->trigger(true);
  else
    event->ignore();
}

void SimulatedUIWidget::mouseReleaseEvent(QMouseEvent * event)
{
  if (event->button() == Qt::MiddleButton && m_mouseMidClickAction)
    m_mouseMidClickAction->trigger(false);
  else
    event->ignore();
}

void SimulatedUIWidget::setLcd(LcdWidget * lcd)
{
  m_lcd = lcd;
  Firmware * firmware = getCurrentFirmware();
  m_lcd->setData(m_simulator->getLcd(), firmware->getCapability(CAP_LCD_WIDTH),
                 firmware->getCapability(CAP_LCD_HEIGHT), firmware->getCapability(CAP_LCD_DEPTH));
  // The colors have to be filled in before this call; a stored index outside the list falls back
  // to 0.
  if (!m_backlightColors.isEmpty()) {
    m_backLight = g.backLight();
    if (m_backLight < 0 || m_backLight >= m_backlightColors.size())
      m_backLight = 0;
    m_lcd->setBackgroundColor(m_backlightColors.at(m_backLight));
  }
}

void SimulatedUIWidget::connectScrollActions()
{
  if (m_scrollUpAction) {
    addRadioAction(m_scrollUpAction);
    connect(m_scrollUpAction, static_cast<void (RadioUiAction::*)()>(&RadioUiAction::pushed), this, [this]() {
      emit simulatorWheelEvent(-1);
      // Back to inactive at once, or toggle() would drop the next press as unchanged; a repeating
      // key therefore keeps scrolling.
      m_scrollUpAction->toggle(false);
    });
  }
  if (m_scrollDnAction) {
    addRadioAction(m_scrollDnAction);
    connect(m_scrollDnAction, static_cast<void (RadioUiAction::*)()>(&RadioUiAction::pushed), this, [this]() {
      emit simulatorWheelEvent(1);
      m_scrollDnAction->toggle(false);
    });
  }
}

void SimulatedUIWidget::onLcdChange(bool backlightEnable)
{
  // A hidden LCD skips the light update as well.
  if (!m_lcd || !m_lcd->isVisible())
    return;
  m_lcd->onLcdChanged(backlightEnable);
  setLightOn(backlightEnable);
}
