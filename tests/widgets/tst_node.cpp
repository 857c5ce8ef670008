/*
 * Tests a draggable ball and the line that joins two balls, both as items of a graphics scene.
 * init() builds a 200 by 200 scene with one node in the middle, and cleanup() deletes the scene
 * together with the items added to it. With this size one scene unit is one step of the reported
 * range from -100 to 100, which keeps the expected numbers easy to derive. Most checks move a node
 * and then read its position, its signals or the bounds of an attached edge.
 */
#include "edge.h"
#include "node.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSignalSpy>
#include <QTest>

class TestNode : public QObject
{
  Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void clampsToScene_data();
    void clampsToScene();
    void limitsHorizontalRange();
    void fixedAxes();
    void ballSize();
    void normalisedPosition();
    void outsideSceneReportsNothing();
    void release_data();
    void release();
    void stepToCenter_data();
    void stepToCenter();
    void pressedNodeDoesNotCentre();
    void edgeStopsAtBallRim();
    void edgeFollowsNodes();
    void edgeOfCloseNodesHasNoLength();
    void painting();

  private:
    Node * addNode(qreal x, qreal y);
    Edge * addEdge(Node * source, Node * dest);

    // Set by init() and valid until cleanup(), which runs after each test function and data row.
    QGraphicsScene * scene = nullptr;
    Node * node = nullptr;
};

// Items go into the scene, which deletes them.
Node * TestNode::addNode(qreal x, qreal y)
{
  Node * added = new Node();
  // Must come before setPos(): a node without a scene neither limits its position nor reports it,
  // as outsideSceneReportsNothing() checks.
  scene->addItem(added);
  added->setPos(x, y);
  return added;
}

Edge * TestNode::addEdge(Node * source, Node * dest)
{
  Edge * edge = new Edge(source, dest);
  scene->addItem(edge);
  return edge;
}

void TestNode::init()
{
  scene = new QGraphicsScene(0, 0, 200, 200);
  node = addNode(100, 100);
}

void TestNode::cleanup()
{
  delete scene;
  scene = nullptr;
  node = nullptr;
}

void TestNode::clampsToScene_data()
{
  QTest::addColumn<QPointF>("target");
  QTest::addColumn<QPointF>("position");
  QTest::addColumn<int>("xv");
  QTest::addColumn<int>("yv");

  // The reported values are x - 100 and 100 - y, so up is positive: (50, 150) gives -50 and -50.
  QTest::newRow("inside") << QPointF(50, 150) << QPointF(50, 150) << -50 << -50;
  // The position is limited first and then converted: (200, 0) gives 100 and 100.
  QTest::newRow("beyond right and top") << QPointF(250, -40) << QPointF(200, 0) << 100 << 100;
  QTest::newRow("beyond left and bottom") << QPointF(-10, 260) << QPointF(0, 200) << -100 << -100;
  // One step is one unit in this scene. 100.7 becomes 100, so the fraction is dropped and not
  // rounded.
  QTest::newRow("snapped to 1/200") << QPointF(100.7, 100) << QPointF(100, 100) << 0 << 0;
}

void TestNode::clampsToScene()
{
  QFETCH(QPointF, target);
  QSignalSpy spy(node, &Node::moved);
  node->setPos(target);
  QTEST(node->pos(), "position");
  // The correction of the target must not cause a second signal.
  QCOMPARE(spy.count(), 1);
  QTEST(spy.at(0).at(0).toInt(), "xv");
  QTEST(spy.at(0).at(1).toInt(), "yv");
}

void TestNode::limitsHorizontalRange()
{
  // The limits are in reported units, not scene units: 0 to 50 means x from 100 to 150. A target
  // of 180 would report 80 and is held at 50.
  node->setMinX(0);
  node->setMaxX(50);
  QSignalSpy spy(node, &Node::moved);
  node->setPos(180, 100);
  QCOMPARE(spy.last().at(0).toInt(), 50);
  QCOMPARE(node->x(), 150.0);

  node->setPos(20, 100);
  QCOMPARE(spy.last().at(0).toInt(), 0);
  QCOMPARE(node->x(), 100.0);
}

void TestNode::fixedAxes()
{
  node->setPos(40, 100);
  // The axis is frozen where it stands, at 40, and not at the centre. The other axis still follows
  // the target.
  node->setFixedX(true);
  QVERIFY(node->getFixedX());
  QSignalSpy spy(node, &Node::moved);
  node->setPos(120, 30);
  QCOMPARE(node->pos(), QPointF(40, 30));
  QCOMPARE(spy.last().at(0).toInt(), -60);
  QCOMPARE(spy.last().at(1).toInt(), 70);

  node->setFixedX(false);
  node->setFixedY(true);
  // Y stays at the 30 left by the previous move, while X is free again.
  node->setPos(60, 180);
  QCOMPARE(node->pos(), QPointF(60, 30));
}

void TestNode::ballSize()
{
  QCOMPARE(node->getBallSize(), 10);
  // Sizes below 3 are ignored and the old size stays.
  node->setBallSize(2);
  QCOMPARE(node->getBallSize(), 10);
  node->setBallSize(3);
  QCOMPARE(node->getBallSize(), 3);

  node->setBallSize(10);
  node->setBallHeight(2);
  // The rectangle starts at -10 / 2 - 2 = -7 and is 10 + 2 * 2 = 14 wide, so the ball height
  // widens it on both sides.
  QCOMPARE(node->boundingRect(), QRectF(-7, -7, 14, 14));
  node->setBallSize(11);  // -11 / 2 truncates toward zero
  QCOMPARE(node->boundingRect(), QRectF(-7, -7, 15, 15));
  QVERIFY(node->shape().contains(QPointF(0, 0)));
  // The point lies inside the bounding rectangle but about 8.5 from the centre, so the shape has
  // to leave out the corners.
  QVERIFY(!node->shape().contains(QPointF(6, 6)));
}

void TestNode::normalisedPosition()
{
  node->setX(0.5);
  QCOMPARE(node->x(), 150.0);
  QCOMPARE(node->getX(), 0.5);
  // Here -1 is the top edge, y = 0, whereas moved() reports the top as 100. The two vertical
  // scales point in opposite directions.
  node->setY(-1);
  QCOMPARE(node->y(), 0.0);
  QCOMPARE(node->getY(), -1.0);
}

void TestNode::outsideSceneReportsNothing()
{
  // Without a scene there is no rectangle to relate to: the position is taken as given, getX()
  // returns 0, and setX() and stepToCenter() leave the node where it is.
  Node loose;
  QSignalSpy spy(&loose, &Node::moved);
  loose.setPos(500, 500);
  QCOMPARE(loose.pos(), QPointF(500, 500));
  QCOMPARE(spy.count(), 0);
  QCOMPARE(loose.getX(), 0.0);
  loose.setX(0.5);
  QCOMPARE(loose.pos(), QPointF(500, 500));
  loose.stepToCenter(10);
  QCOMPARE(loose.pos(), QPointF(500, 500));
}

void TestNode::release_data()
{
  QTest::addColumn<int>("button");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("deleted");

  // Only this exact combination asks for deletion; the extra Alt and the right button below both
  // turn it into a plain release.
  QTest::newRow("ctrl+shift left") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
  QTest::newRow("ctrl alone") << int(Qt::LeftButton) << int(Qt::ControlModifier) << false;
  QTest::newRow("shift alone") << int(Qt::LeftButton) << int(Qt::ShiftModifier) << false;
  QTest::newRow("ctrl+shift+alt") << int(Qt::LeftButton) << int(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)
                                  << false;
  QTest::newRow("ctrl+shift right") << int(Qt::RightButton) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
}

void TestNode::release()
{
  QFETCH(int, button);
  QFETCH(int, modifiers);
  QFETCH(bool, deleted);

  QSignalSpy focusSpy(node, &Node::focus);
  QSignalSpy unfocusSpy(node, &Node::unfocus);
  QSignalSpy deleteSpy(node, &Node::deleteMe);

  // The events are built by hand and sent through the scene, so no view or real mouse is needed.
  QGraphicsSceneMouseEvent press(QEvent::GraphicsSceneMousePress);
  press.setButton(Qt::MouseButton(button));
  press.setButtons(Qt::MouseButton(button));
  press.setScenePos(node->pos());
  press.setPos(QPointF(0, 0));
  scene->sendEvent(node, &press);
  QCOMPARE(focusSpy.count(), 1);

  // A pressed node is left alone by self-centring.
  node->setPos(150, 100);
  node->stepToCenter(10);
  QCOMPARE(node->x(), 150.0);

  QGraphicsSceneMouseEvent releaseEvent(QEvent::GraphicsSceneMouseRelease);
  releaseEvent.setButton(Qt::MouseButton(button));
  releaseEvent.setModifiers(Qt::KeyboardModifiers(modifiers));
  scene->sendEvent(node, &releaseEvent);

  QCOMPARE(deleteSpy.count(), deleted ? 1 : 0);
  // A release emits either deleteMe() or unfocus(), not both.
  QCOMPARE(unfocusSpy.count(), deleted ? 0 : 1);

  // The node still exists after deleteMe(), which is only a request to its receiver, and
  // self-centring works again: 10% of 200 is 20, so 150 becomes 130.
  node->stepToCenter(10);
  QCOMPARE(node->x(), 130.0);
}

void TestNode::stepToCenter_data()
{
  QTest::addColumn<QPointF>("start");
  QTest::addColumn<bool>("centreX");
  QTest::addColumn<bool>("centreY");
  QTest::addColumn<QPointF>("end");

  // 6 of 200 units is 3%, less than the step of 10%, so the node stops at the centre instead of
  // overshooting to 86.
  QTest::newRow("3% lands on centre") << QPointF(106, 100) << true << true << QPointF(100, 100);
  QTest::newRow("25% moves 10%") << QPointF(150, 100) << true << true << QPointF(130, 100);
  QTest::newRow("left of centre") << QPointF(20, 100) << true << true << QPointF(40, 100);
  // Each axis moves its own 20 units towards the centre.
  QTest::newRow("both axes") << QPointF(150, 40) << true << true << QPointF(130, 60);
  QTest::newRow("x only") << QPointF(150, 40) << true << false << QPointF(130, 40);
  QTest::newRow("y only") << QPointF(150, 40) << false << true << QPointF(150, 60);
  QTest::newRow("at centre") << QPointF(100, 100) << true << true << QPointF(100, 100);
}

void TestNode::stepToCenter()
{
  QFETCH(QPointF, start);
  QFETCH(bool, centreX);
  QFETCH(bool, centreY);
  node->setPos(start);
  node->setCenteringX(centreX);
  node->setCenteringY(centreY);
  node->stepToCenter(10);
  QTEST(node->pos(), "end");
}

void TestNode::pressedNodeDoesNotCentre()
{
  node->setPos(150, 150);
  node->setPressed(true);
  node->stepToCenter(10);
  QCOMPARE(node->pos(), QPointF(150, 150));
  node->setPressed(false);
  node->stepToCenter(10);
  QCOMPARE(node->pos(), QPointF(130, 130));
}

void TestNode::edgeStopsAtBallRim()
{
  node->setPos(0, 50);
  Node * other = addNode(100, 50);
  Edge * edge = addEdge(node, other);

  QCOMPARE(edge->sourceNode(), node);
  QCOMPARE(edge->destNode(), other);
  QCOMPARE(node->edges(), QList<Edge *>() << edge);
  QCOMPARE(other->edges(), QList<Edge *>() << edge);
  // Different type numbers let qgraphicsitem_cast tell nodes and edges apart.
  QCOMPARE(edge->type(), int(QGraphicsItem::UserType) + 2);
  QCOMPARE(node->type(), int(QGraphicsItem::UserType) + 1);
  // With no accepted button, a press on the line passes on to the item beneath it.
  QCOMPARE(edge->acceptedMouseButtons(), Qt::NoButton);
  // Ends at (5, 50) and (95, 50), enlarged by 5.5 on every side.
  QCOMPARE(edge->boundingRect(), QRectF(-0.5, 44.5, 101, 11));
}

void TestNode::edgeFollowsNodes()
{
  node->setPos(0, 0);
  Node * other = addNode(0, 100);
  Edge * edge = addEdge(node, other);
  // The ends are (0, 5) and (0, 95); the margin of 5.5 makes the height 90 + 11 = 101.
  QCOMPARE(edge->boundingRect(), QRectF(-5.5, -0.5, 11, 101));

  // Moving the node is enough to update the edge. The line now ends at (0, 45), giving a height of
  // 40 + 11 = 51.
  other->setPos(0, 50);
  QCOMPARE(edge->boundingRect(), QRectF(-5.5, -0.5, 11, 51));
}

void TestNode::edgeOfCloseNodesHasNoLength()
{
  node->setPos(10, 10);
  // The centres are 3 apart, less than the two radii of 5, so nothing would remain after cutting
  // the line at both rims.
  Node * other = addNode(13, 10);
  Edge * edge = addEdge(node, other);
  // Both ends at the source: an empty line enlarged by the margin only.
  QCOMPARE(edge->boundingRect(), QRectF(4.5, 4.5, 11, 11));

  // With no nodes the rectangle is empty, without even the margin.
  Edge loose(nullptr, nullptr);
  QCOMPARE(loose.boundingRect(), QRectF());
}

void TestNode::painting()
{
  // Paints one item alone on white. paint() works in item coordinates, so the translation puts the
  // item's origin at the middle of the image regardless of its scene position.
  auto render = [](QGraphicsItem * item, bool sunken) {
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(100, 100);
    QStyleOptionGraphicsItem option;
    if (sunken)
      option.state |= QStyle::State_Sunken;
    item->paint(&painter, &option, nullptr);
    return image;
  };
  QImage blank(200, 200, QImage::Format_ARGB32);
  blank.fill(Qt::white);

  node->setColor(Qt::red);
  node->setBallSize(40);
  const QImage up = render(node, false);
  const QImage down = render(node, true);
  QVERIFY(up != blank);
  QVERIFY(up != down);  // pressed balls are drawn lighter
  // A threshold instead of an exact colour leaves room for shading.
  QVERIFY(QColor(up.pixel(100, 100)).red() > 150);

  // A line between distant nodes is drawn; between close nodes nothing is.
  node->setPos(0, 0);
  Node * other = addNode(80, 0);
  Edge * edge = addEdge(node, other);
  QVERIFY(render(edge, false) != blank);
  // At a distance of 10 the second centre lies inside the first ball, whose radius is 20.
  other->setPos(10, 0);
  QCOMPARE(render(edge, false), blank);
}

QTEST_MAIN(TestNode)
#include "tst_node.moc"
