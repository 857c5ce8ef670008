/*
 * Declares a graphics item that holds pointers to two nodes and caches the line's ends between
 * calls of adjust().
 */
#pragma once

#include <QGraphicsItem>

class Node;

// A straight line between two graph nodes that follows them when they move.
class Edge : public QGraphicsItem
{
  public:
    Edge(Node * sourceNode, Node * destNode);

    // A type number of its own lets qgraphicsitem_cast tell edges from other items.
    enum { Type = UserType + 2 };

    Node * sourceNode() const { return m_source; }
    Node * destNode() const { return m_dest; }
    void setSourceNode(Node * node);
    void setDestNode(Node * node);

    void adjust();

    QRectF boundingRect() const override;
    void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;
    int type() const override { return Type; }

  private:
    Node * m_source;
    Node * m_dest;
    // Both ends are in item coordinates and are written by adjust().
    QPointF m_sourcePoint;
    QPointF m_destPoint;
    qreal m_arrowSize;
};
