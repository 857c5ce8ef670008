/*
 * Draws a ball that can be dragged within its scene and reports where it is. Moves by mouse, by
 * setX() and setY() or by stepToCenter() all pass through itemChange(), which applies the limits,
 * emits moved() with values on a -100 to 100 scale and afterwards has the attached edges adjust.
 * getX() and getY() use a -1 to 1 scale over the scene rectangle instead. The pressed state
 * changes the shading and suspends centring.
 */
#include "node.h"
#include "edge.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QStyleOptionGraphicsItem>
#include <cmath>

Node::Node() :
  QGraphicsObject(),
  m_pressed(false),
  m_centeringX(true),
  m_centeringY(true),
  m_fixedX(false),
  m_fixedY(false),
  m_ballSize(10),
  m_minX(-100),
  m_maxX(100),
  m_color(Qt::yellow),
  m_ballHeight(2)
{
  setFlag(ItemIsMovable);
  // Without this flag Qt doesn't send the position changes that itemChange() relies on for limits,
  // signals and edges.
  setFlag(ItemSendsGeometryChanges);
  // The painted ball is cached, so a change of look shows only after update().
  setCacheMode(DeviceCoordinateCache);
  setZValue(-1);
}

Node::~Node()
{
  // Drops the pointers alone; the edges are not deleted here.
  m_edges.clear();
}

void Node::addEdge(Edge * edge)
{
  m_edges << edge;
  edge->adjust();
}

QList<Edge *> Node::edges() const
{
  return m_edges;
}

void Node::setColor(const QColor & color)
{
  m_color = color;
}

void Node::setBallSize(int size)
{
  // Sizes of 2 or less are ignored and the former size stays.
  if (size > 2)
    m_ballSize = size;
}

void Node::setBallHeight(int height)
{
  m_ballHeight = height;
}

void Node::setFixedX(bool fixed)
{
  m_fixedX = fixed;
}

void Node::setFixedY(bool fixed)
{
  m_fixedY = fixed;
}

void Node::setMinX(int min)
{
  m_minX = min;
}

void Node::setMaxX(int max)
{
  m_maxX = max;
}

void Node::setCenteringX(bool enable)
{
  m_centeringX = enable;
}

void Node::setCenteringY(bool enable)
{
  m_centeringY = enable;
}

void Node::setPressed(bool pressed)
{
  m_pressed = pressed;
}

qreal Node::getX() const
{
  if (!scene())
    return 0;
  const QRectF rect = scene()->sceneRect();
  // In a scene from 0 to 200, x = 150 gives 150 * 2 / 200 - 1 = 0.5; setX(0.5) leads back to 150.
  return (x() - rect.left()) * 2 / rect.width() - 1;
}

qreal Node::getY() const
{
  if (!scene())
    return 0;
  const QRectF rect = scene()->sceneRect();
  return (y() - rect.top()) * 2 / rect.height() - 1;
}

void Node::setX(qreal value)
{
  if (!scene())
    return;
  const QRectF rect = scene()->sceneRect();
  setPos(rect.left() + rect.width() * (value + 1) / 2, y());
}

void Node::setY(qreal value)
{
  if (!scene())
    return;
  const QRectF rect = scene()->sceneRect();
  setPos(x(), rect.top() + rect.height() * (value + 1) / 2);
}

void Node::stepToCenter(qreal step)
{
  if (m_pressed || !scene())
    return;

  const QRectF rect = scene()->sceneRect();
  // The argument is a divisor, not a distance: 20 in a scene 200 wide moves 10 per call, so it
  // must not be zero.
  const qreal stepX = rect.width() / step;
  const qreal stepY = rect.height() / step;
  QPointF newPos = pos();

  if (m_centeringX) {
    const qreal mid = rect.right() - rect.width() / 2;
    // Within one step the node lands on the middle, so it can't swing around it: with the middle
    // at 100 and steps of 10, 85 goes to 95 and then to 100.
    if (std::abs(mid - newPos.x()) > stepX)
      newPos.rx() += newPos.x() < mid ? stepX : -stepX;
    else
      newPos.setX(mid);
  }
  if (m_centeringY) {
    const qreal mid = rect.bottom() - rect.height() / 2;
    if (std::abs(mid - newPos.y()) > stepY)
      newPos.ry() += newPos.y() < mid ? stepY : -stepY;
    else
      newPos.setY(mid);
  }
  setPos(newPos);
}

QRectF Node::boundingRect() const
{
  // Leaves room for the shadow: size 10 and height 2 give -7 to 7, and the shadow, shifted by 2,
  // ends at 7.
  const qreal corner = -(m_ballSize / 2) - 2;
  const qreal side = m_ballSize + m_ballHeight + 2;
  return QRectF(corner, corner, side, side);
}

QPainterPath Node::shape() const
{
  QPainterPath path;
  const int corner = -(m_ballSize / 2);
  // The shadow is left out, so clicks on it miss the node.
  path.addEllipse(corner, corner, m_ballSize, m_ballSize);
  return path;
}

void Node::paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget *)
{
  const int corner = -(m_ballSize / 2);
  const int h = m_ballHeight;

  painter->setPen(Qt::NoPen);
  painter->setBrush(Qt::darkGray);
  painter->drawEllipse(corner + h, corner + h, m_ballSize, m_ballSize);

  QRadialGradient gradient(-h, -h, m_ballSize / 2);
  // m_pressed is tested too, so a node set through setPressed() looks pressed without the mouse.
  if ((option && (option->state & QStyle::State_Sunken)) || m_pressed) {
    gradient.setCenter(h, h);
    gradient.setFocalPoint(h, h);
    gradient.setColorAt(1, m_color.lighter(180));
    gradient.setColorAt(0, m_color.lighter(120));
  }
  else {
    gradient.setColorAt(0, m_color);
    gradient.setColorAt(1, m_color.darker(120));
  }
  painter->setBrush(gradient);
  painter->setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  painter->drawEllipse(corner, corner, m_ballSize, m_ballSize);
}

void Node::mousePressEvent(QGraphicsSceneMouseEvent * event)
{
  update();
  m_pressed = true;
  QGraphicsItem::mousePressEvent(event);
  emit focus();
}

void Node::mouseReleaseEvent(QGraphicsSceneMouseEvent * event)
{
  update();
  m_pressed = false;
  QGraphicsItem::mouseReleaseEvent(event);
  if (!scene())
    return;
  // The modifiers must be exactly Ctrl and Shift; one more key makes it a plain release. A
  // deleting click emits no unfocus().
  if (event->button() == Qt::LeftButton && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
    emit deleteMe();
  else
    emit unfocus();
}

QVariant Node::itemChange(GraphicsItemChange change, const QVariant & value)
{
  if (change == ItemPositionChange && scene()) {
    QPointF newPos = value.toPointF();
    const QRectF rect = scene()->sceneRect();

    if (m_fixedX)
      newPos.setX(x());
    if (m_fixedY)
      newPos.setY(y());

    newPos.setX(qBound(rect.left(), newPos.x(), rect.right()));
    newPos.setY(qBound(rect.top(), newPos.y(), rect.bottom()));

    // The x value is cut to a whole step and y is turned so that up is positive: in a scene 400 by
    // 400 starting at 0, x = 301 gives 50 and y = 100 gives 50.
    int xv = int((newPos.x() - rect.left()) * 200 / rect.width() - 100);
    const int yv = int((rect.top() - newPos.y()) * 200 / rect.height() + 100);
    if (xv < m_minX)
      xv = m_minX;
    if (xv > m_maxX)
      xv = m_maxX;

    // Places the ball on the reported step, so 301 becomes 300, and enforces m_minX and m_maxX.
    // The y position keeps its fraction.
    if (!m_fixedX)
      newPos.setX(rect.left() + rect.width() * (xv + 100) / 200);

    // Sent before the move takes effect, so a slot that calls pos() still gets the old position.
    emit moved(xv, yv);
    return newPos;
  }

  if (change == ItemPositionHasChanged) {
    for (Edge * edge : qAsConst(m_edges))
      edge->adjust();
  }
  return QGraphicsItem::itemChange(change, value);
}
