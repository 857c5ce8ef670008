/*
 * Keeps a line between two nodes and draws it. The constructor registers the edge with both nodes;
 * adjust() computes the end points in the edge's own coordinates, and boundingRect() and paint()
 * use these stored points. After a node moves, adjust() has to be called again.
 */
#include "edge.h"
#include "node.h"

#include <QPainter>

Edge::Edge(Node * sourceNode, Node * destNode) :
  m_source(sourceNode),
  m_dest(destNode),
  m_arrowSize(10)
{
  setAcceptedMouseButtons(Qt::NoButton);
  if (m_source)
    m_source->addEdge(this);
  if (m_dest)
    m_dest->addEdge(this);
  adjust();
}

void Edge::setSourceNode(Node * node)
{
  m_source = node;
  adjust();
}

void Edge::setDestNode(Node * node)
{
  m_dest = node;
  adjust();
}

void Edge::adjust()
{
  if (!m_source || !m_dest)
    return;

  const QLineF line(mapFromItem(m_source, 0, 0), mapFromItem(m_dest, 0, 0));
  const qreal length = line.length();

  // Qt requires this call before the bounding rectangle changes, or the scene's index and
  // repainting go stale.
  prepareGeometryChange();

  // Each end is pulled in by half the ball size. For centres 100 apart and a size of 20, the line
  // runs from 10 to 90.
  const qreal radius = m_source->getBallSize();
  if (length > radius) {
    const QPointF offset(line.dx() * radius / 2 / length, line.dy() * radius / 2 / length);
    m_sourcePoint = line.p1() + offset;
    m_destPoint = line.p2() - offset;
  }
  else {
    m_sourcePoint = m_destPoint = line.p1();
  }
}

QRectF Edge::boundingRect() const
{
  if (!m_source || !m_dest)
    return QRectF();

  const qreal penWidth = 1;
  const qreal extra = (penWidth + m_arrowSize) / 2.0;
  // The end point may lie left of or above the start, giving negative sizes that normalized()
  // turns round. The margin is (1 + 10) / 2 = 5.5 on each side.
  return QRectF(m_sourcePoint, QSizeF(m_destPoint.x() - m_sourcePoint.x(), m_destPoint.y() - m_sourcePoint.y()))
    .normalized()
    .adjusted(-extra, -extra, extra, extra);
}

void Edge::paint(QPainter * painter, const QStyleOptionGraphicsItem *, QWidget *)
{
  if (!m_source || !m_dest)
    return;

  const QLineF line(m_sourcePoint, m_destPoint);
  if (qFuzzyCompare(line.length(), qreal(0.)))
    return;

  painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter->drawLine(line);
}
