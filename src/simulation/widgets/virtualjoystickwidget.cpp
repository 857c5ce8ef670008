#include "virtualjoystickwidget.h"

#include "node.h"
#include "radiotrimwidget.h"
#include "simulatoricon.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

void CustomGraphicsScene::mousePressEvent(QGraphicsSceneMouseEvent * event)
{
  QGraphicsScene::mousePressEvent(event);
  if (!event->isAccepted()) {
    event->accept();
    emit mouseEvent(event);
  }
}

void CustomGraphicsScene::mouseReleaseEvent(QGraphicsSceneMouseEvent * event)
{
  QGraphicsScene::mouseReleaseEvent(event);
  emit mouseEvent(event);
}

void CustomGraphicsScene::mouseMoveEvent(QGraphicsSceneMouseEvent * event)
{
  QGraphicsScene::mouseMoveEvent(event);
  if (!event->isAccepted() && (event->buttons() & Qt::LeftButton)) {
    event->accept();
    emit mouseEvent(event);
  }
}

namespace {
  struct AxisIndices
  {
    QChar side;
    QChar axis;
    int stick;
    int trim;
    int decrease;
    int increase;
  };

  const AxisIndices axisTable[] = {
    {'L', 'H', 0, 0, 0, 1},
    {'L', 'V', 1, 1, 2, 3},
    {'R', 'V', 2, 2, 4, 5},
    {'R', 'H', 3, 3, 6, 7},
  };

  const AxisIndices * axisIndices(QChar side, QChar axis)
  {
    for (const AxisIndices & row : axisTable)
      if (row.side == side && row.axis == axis)
        return &row;
    return nullptr;
  }

  struct ButtonDef
  {
    int bit;
    const char * text;
    const char * toolTip;
    const char * icon;
  };

  const ButtonDef buttonTable[] = {
    {VirtualJoystickWidget::HOLD_X, QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Hld X"),
     QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Hold Horizontal stick position."), "hold_x"},
    {VirtualJoystickWidget::HOLD_Y, QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Hld Y"),
     QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Hold Vertical stick position."), "hold_y"},
    {VirtualJoystickWidget::FIX_X, QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Fix X"),
     QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Prevent Horizontal movement of stick."), "fixed_x"},
    {VirtualJoystickWidget::FIX_Y, QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Fix Y"),
     QT_TRANSLATE_NOOP("VirtualJoystickWidget", "Prevent Vertical movement of stick."), "fixed_y"},
  };
}

VirtualJoystickWidget::VirtualJoystickWidget(QWidget * parent, QChar side, bool showTrims, bool showBtns,
                                             bool showValues, QSize size) :
  QWidget(parent),
  stickSide(side),
  m_prefMinSize(size)
{
  layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

  gv = new QGraphicsView(this);
  gv->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  gv->setMinimumSize(size);
  gv->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gv->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  gv->setRenderHint(QPainter::Antialiasing);
  scene = new CustomGraphicsScene(gv);
  scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  gv->setScene(scene);

  node = new Node();
  node->setPos(-12, -12);
  node->setBallSize(25);
  scene->addItem(node);
  ar = float(size.width()) / float(size.height());

  const bool left = side == 'L';
  if (showTrims) {
    hTrimWidget = createTrimWidget('H');
    vTrimWidget = createTrimWidget('V');
    layout->addWidget(vTrimWidget, 1, left ? 3 : 1);
    layout->addWidget(hTrimWidget, 2, 2);
    extraSize += QSize(vTrimWidget->sizeHint().width(), hTrimWidget->sizeHint().height());
  }
  if (showBtns) {
    QVBoxLayout * btns = new QVBoxLayout();
    btns->setContentsMargins(9, 9, 9, 9);
    btns->setSpacing(2);
    btnHoldY = createButtonWidget(HOLD_Y);
    btnFixY = createButtonWidget(FIX_Y);
    btnFixX = createButtonWidget(FIX_X);
    btnHoldX = createButtonWidget(HOLD_X);
    btns->addWidget(btnHoldY);
    btns->addWidget(btnFixY);
    btns->addWidget(btnFixX);
    btns->addWidget(btnHoldX);
    layout->addLayout(btns, 1, left ? 1 : 3);
    extraSize.rwidth() += btns->sizeHint().width();
  }
  if (showValues) {
    QLayout * xBox = createNodeValueLayout('X', nodeLabelX);
    QLayout * yBox = createNodeValueLayout('Y', nodeLabelY);
    if (showTrims) {
      layout->addLayout(xBox, 2, left ? 1 : 3);
      layout->addLayout(yBox, 2, left ? 3 : 1);
    }
    else {
      QVBoxLayout * values = new QVBoxLayout();
      values->addLayout(xBox);
      values->addLayout(yBox);
      layout->addLayout(values, 1, left ? 3 : 1);
      extraSize.rwidth() += nodeLabelX->sizeHint().width();
    }
  }

  layout->addItem(new QSpacerItem(0, 0), 0, 0, 1, 5);
  layout->addItem(new QSpacerItem(0, 0), 3, 0, 1, 5);
  layout->addItem(new QSpacerItem(0, 0), 1, 0, 2, 1);
  layout->addItem(new QSpacerItem(0, 0), 1, 4, 2, 1);
  layout->addWidget(gv, 1, 2);
  setStickIndices(axisIndices(side, 'H') ? axisIndices(side, 'H')->stick : -1,
                  axisIndices(side, 'V') ? axisIndices(side, 'V')->stick : -1);

  connect(node, &QGraphicsObject::xChanged, this, &VirtualJoystickWidget::onNodeXChanged);
  connect(node, &QGraphicsObject::yChanged, this, &VirtualJoystickWidget::onNodeYChanged);
  connect(scene, &CustomGraphicsScene::mouseEvent, this, &VirtualJoystickWidget::onGsMouseEvent);

  setSize(size, frameSize());

  m_stickCenterTimer.setInterval(50);
  connect(&m_stickCenterTimer, &QTimer::timeout, this, &VirtualJoystickWidget::centerStick);
  m_stickCenterTimer.start();
}

double VirtualJoystickWidget::getStickX() const
{
  return node->getX();
}

double VirtualJoystickWidget::getStickY() const
{
  return node->getY();
}

int VirtualJoystickWidget::getTrimValue(int index)
{
  RadioTrimWidget * trim = getTrimWidget(index);
  return trim ? trim->getValue() : 0;
}

bool VirtualJoystickWidget::isConstraintChecked(int bit) const
{
  const QAbstractButton * button = bit == HOLD_X ? btnHoldX : bit == HOLD_Y ? btnHoldY : bit == FIX_X ? btnFixX : bit == FIX_Y ? btnFixY : nullptr;
  return button && button->isChecked();
}

void VirtualJoystickWidget::setStickX(double x)
{
  node->setX(x);
}

void VirtualJoystickWidget::setStickY(double y)
{
  node->setY(y);
}

void VirtualJoystickWidget::setStickPos(QPointF xy)
{
  node->setPos(xy);
}

void VirtualJoystickWidget::setStickAxisValue(int index, int value)
{
  const double x = double(value) / 1024.0;
  const bool left = stickSide == 'L';
  if ((index == 0 && left) || (index == 3 && !left))
    setStickX(x);
  else if ((index == 1 && left) || (index == 2 && !left))
    setStickY(x);
}

void VirtualJoystickWidget::centerStick()
{
  node->stepToCenter(10);
}

void VirtualJoystickWidget::setTrimsRange(int min, int max)
{
  if (hTrimWidget)
    hTrimWidget->setTrimRange(min, max);
  if (vTrimWidget)
    vTrimWidget->setTrimRange(min, max);
}

void VirtualJoystickWidget::setTrimsRange(int rng)
{
  setTrimsRange(-rng, rng);
}

void VirtualJoystickWidget::setTrimRange(int index, int min, int max)
{
  if (index == 6) {
    setTrimsRange(min, max);
    return;
  }
  if (RadioTrimWidget * trim = getTrimWidget(index))
    trim->setTrimRange(min, max);
}

void VirtualJoystickWidget::setTrimValue(int index, int value)
{
  if (RadioTrimWidget * trim = getTrimWidget(index))
    trim->setValue(value);
}

void VirtualJoystickWidget::setWidgetValue(RadioWidget::RadioWidgetType type, int index, int value)
{
  if (type == RadioWidget::RADIO_WIDGET_TRIM)
    setTrimValue(index, value);
  else if (type == RadioWidget::RADIO_WIDGET_STICK)
    setStickAxisValue(index, value);
}

void VirtualJoystickWidget::setStickIndices(int xIdx, int yIdx)
{
  m_xIndex = xIdx;
  m_yIndex = yIdx;
}

void VirtualJoystickWidget::setStickConstraint(uchar index, bool active)
{
  if (!btnHoldX || !index)
    return;
  for (QAbstractButton * button : {btnHoldX, btnHoldY, btnFixX, btnFixY}) {
    if (index & button->property("btnType").toInt())
      button->setChecked(active);
  }
}

void VirtualJoystickWidget::setStickColor(QColor color)
{
  node->setColor(color);
}

void VirtualJoystickWidget::loadDefaultsForMode(uint mode)
{
  if (((mode & 1) && stickSide == 'L') || (!(mode & 1) && stickSide == 'R')) {
    setStickConstraint(HOLD_Y, true);
    setStickY(1.0);
    onNodeYChanged();
  }
}

void VirtualJoystickWidget::onNodeXChanged()
{
  emit valueChange(RadioWidget::RADIO_WIDGET_STICK, m_xIndex, int(getStickX() * m_stickScale));
  updateNodeValueLabels();
}

void VirtualJoystickWidget::onNodeYChanged()
{
  emit valueChange(RadioWidget::RADIO_WIDGET_STICK, m_yIndex, int(getStickY() * -m_stickScale));
  updateNodeValueLabels();
}

void VirtualJoystickWidget::onButtonChange(bool checked)
{
  if (!sender() || !sender()->property("btnType").isValid())
    return;
  switch (sender()->property("btnType").toInt()) {
    case HOLD_X:
      node->setCenteringX(!checked);
      break;
    case HOLD_Y:
      node->setCenteringY(!checked);
      break;
    case FIX_X:
      node->setFixedX(checked);
      break;
    case FIX_Y:
      node->setFixedY(checked);
      break;
  }
}

void VirtualJoystickWidget::updateNodeValueLabels()
{
  if (nodeLabelX)
    nodeLabelX->setText(QString("%1").arg(getStickX() * 100, 2, 'f', 0));
  if (nodeLabelY)
    nodeLabelY->setText(QString("%1").arg(-getStickY() * 100, 2, 'f', 0));
}

void VirtualJoystickWidget::onGsMouseEvent(QGraphicsSceneMouseEvent * event)
{
  if (!node)
    return;
  if (event->type() == QEvent::GraphicsSceneMouseRelease && m_stickPressed) {
    node->setPressed(false);
    m_stickPressed = false;
    return;
  }
  if (!(event->buttons() & Qt::LeftButton))
    return;
  if (event->type() == QEvent::GraphicsSceneMousePress) {
    node->setPressed(true);
    m_stickPressed = true;
  }
  else if (event->type() != QEvent::GraphicsSceneMouseMove || !m_stickPressed) {
    return;
  }
  node->setPos(event->scenePos());
}

void VirtualJoystickWidget::resizeEvent(QResizeEvent * event)
{
  QWidget::resizeEvent(event);
  setSize(event->size(), event->oldSize());
}

void VirtualJoystickWidget::setSize(const QSize & size, const QSize &)
{
  const float w = width();
  const float h = height();
  const float ew = extraSize.width();
  const float eh = extraSize.height();
  const float r = float(size.width()) / float(size.height());
  float side = 0;
  bool done = false;
  if (r > ar) {
    side = (h - eh) * ar;
    const float pad = (w - side - ew) / 2;
    if (pad >= 0) {
      layout->setRowStretch(0, 0);
      layout->setRowStretch(3, 0);
      layout->setColumnStretch(0, int(pad));
      layout->setColumnStretch(4, int(pad));
      done = true;
    }
  }
  if (!done) {
    side = (w - ew) * ar;
    const float pad = qMax((h - side - eh) / 2, 0.0f);
    layout->setRowStretch(0, int(pad));
    layout->setRowStretch(3, int(pad));
    layout->setColumnStretch(0, 0);
    layout->setColumnStretch(4, 0);
  }
  layout->setColumnStretch(2, int(side));
  layout->setRowStretch(1, int(side));
  gv->resize(int(side), int(side));
  gv->updateGeometry();

  const int ballSize = qBound(20, int(side * 25 * 0.005), 35);
  const double x = node->getX();
  const double y = node->getY();
  const QRect contents = gv->contentsRect();
  scene->setSceneRect(-contents.width() / 2, -contents.height() / 2, contents.width() - ballSize,
                      contents.height() - ballSize);
  node->setBallSize(ballSize);
  node->setX(x);
  node->setY(y);
}

RadioTrimWidget * VirtualJoystickWidget::createTrimWidget(QChar type)
{
  RadioTrimWidget * trim = new RadioTrimWidget(type == 'H' ? Qt::Horizontal : Qt::Vertical, this);
  trim->setIndices(getTrimSliderType(type), getTrimButtonType(type, 0), getTrimButtonType(type, 1));
  connect(trim, &RadioWidget::valueChange, this, &VirtualJoystickWidget::valueChange);
  return trim;
}

QAbstractButton * VirtualJoystickWidget::createButtonWidget(int type)
{
  for (const ButtonDef & def : buttonTable) {
    if (def.bit != type)
      continue;
    QToolButton * button = new QToolButton(this);
    button->setProperty("btnType", type);
    button->setIcon(Simulator::SimulatorIcon(def.icon));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setText(tr(def.text));
    button->setToolTip(tr(def.toolTip));
    button->setCheckable(true);
    button->setAutoRaise(true);
    connect(button, &QToolButton::toggled, this, &VirtualJoystickWidget::onButtonChange);
    return button;
  }
  return nullptr;
}

QLayout * VirtualJoystickWidget::createNodeValueLayout(QChar type, QLabel *& valLabel)
{
  QLabel * name = new QLabel(QString("%1 %").arg(type), this);
  valLabel = new QLabel("0", this);
  valLabel->setObjectName(QString("val_%1").arg(type));
  for (QLabel * label : {name, valLabel}) {
    label->setAlignment(Qt::AlignCenter);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  valLabel->setMinimumWidth(valLabel->fontMetrics().horizontalAdvance("-100 "));
  QVBoxLayout * box = new QVBoxLayout();
  box->setContentsMargins(2, 2, 2, 2);
  box->setSpacing(2);
  box->addWidget(name);
  box->addWidget(valLabel);
  return box;
}

int VirtualJoystickWidget::getStickIndex(QChar type)
{
  const AxisIndices * row = axisIndices(stickSide, type);
  return row ? row->stick : -1;
}

int VirtualJoystickWidget::getTrimSliderType(QChar type)
{
  const AxisIndices * row = axisIndices(stickSide, type);
  return row ? row->trim : -1;
}

int VirtualJoystickWidget::getTrimButtonType(QChar type, int pos)
{
  const AxisIndices * row = axisIndices(stickSide, type);
  return row ? (pos == 0 ? row->decrease : row->increase) : -1;
}

RadioTrimWidget * VirtualJoystickWidget::getTrimWidget(int index)
{
  const bool left = stickSide == 'L';
  if ((left && index == 0) || (!left && index == 3))
    return hTrimWidget;
  if ((left && index == 1) || (!left && index == 2))
    return vTrimWidget;
  return nullptr;
}
