/*
 * Holds the state of one graph point: its look, its limits on movement and plain pointers to the
 * edges attached to it. Qt's graphics view drives it through the overridden drawing, mouse and
 * itemChange methods, and other objects follow it through its signals.
 */
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QList>

class Edge;

// A round, draggable point of a graph that keeps itself inside its scene.
class Node : public QGraphicsObject
{
  Q_OBJECT

  public:
    Node();
    ~Node() override;

    // qgraphicsitem_cast compares this value with type(), so it must differ from that of the other
    // item classes in the scene.
    enum { Type = UserType + 1 };

    void addEdge(Edge * edge);
    QList<Edge *> edges() const;

    void setColor(const QColor & color);
    void setBallSize(int size);
    int getBallSize() const { return m_ballSize; }
    void setBallHeight(int height);
    void setFixedX(bool fixed);
    bool getFixedX() const { return m_fixedX; }
    void setFixedY(bool fixed);
    void setMinX(int min);
    void setMaxX(int max);
    void setCenteringX(bool enable);
    void setCenteringY(bool enable);
    void setPressed(bool pressed);

    qreal getX() const;
    qreal getY() const;
    void setX(qreal value);
    void setY(qreal value);
    void stepToCenter(qreal step = 10);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter * painter, const QStyleOptionGraphicsItem * option, QWidget * widget) override;
    int type() const override { return Type; }

  signals:
    // Carries whole numbers, while getX() and getY() return qreal.
    void moved(int x, int y);
    void focus();
    void unfocus();
    void deleteMe();

  protected:
    void mousePressEvent(QGraphicsSceneMouseEvent * event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent * event) override;
    // Qt reports position changes here only while the item's ItemSendsGeometryChanges flag is set.
    QVariant itemChange(GraphicsItemChange change, const QVariant & value) override;

  private:
    bool m_pressed;
    bool m_centeringX;
    bool m_centeringY;
    bool m_fixedX;
    bool m_fixedY;
    int m_ballSize;
    int m_minX;
    int m_maxX;
    QList<Edge *> m_edges;
    QColor m_color;
    int m_ballHeight;
};
