// The Curves tab: point counts and types within the point budget, the graphic
// editor (drag, Ctrl+click, Ctrl+Shift+release), the creator and the clipboard.

#include "curves.h"
#include "generalsettings.h"
#include "modeldata.h"
#include "paneltestsupport.h"
#include "pilotinput.h"
#include "storedvaluemark.h"
#include "node.h"

#include <QClipboard>
#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

  // The point count is taken from the list. The x values go into the record for a standard curve
  // too, which lets a test store x values that do not match evenly spaced points.
  void setPoints(CurveData & curve, CurveData::CurveType type, const QList<QPair<int, int>> & points)
  {
    curve.clear(points.size());
    curve.type = type;
    for (int i = 0; i < points.size(); i++) {
      curve.points[i].x = int8_t(points[i].first);
      curve.points[i].y = int8_t(points[i].second);
    }
  }

  // Reads up to the curve's count, so slots behind the last point escape this check and have to be
  // compared one by one where they matter.
  QList<int> xs(const CurveData & curve)
  {
    QList<int> result;
    for (int i = 0; i < curve.count; i++)
      result << curve.points[i].x;
    return result;
  }

  QList<int> ys(const CurveData & curve)
  {
    QList<int> result;
    for (int i = 0; i < curve.count; i++)
      result << curve.points[i].y;
    return result;
  }

}  // namespace

// The fixture base supplies firmware, settings and model. A test prepares the model, opens the
// panel over it and then compares the model's records with what the widgets show.
class TestCurves : public QObject, public PanelFixture
{
  Q_OBJECT

  private:
    // The panel is built on references to the fixture's model and settings, so it must be gone
    // before those are replaced or destroyed.
    std::unique_ptr<Curves> panel;

    // Starts from a fresh default model. The settings are created first because the model's
    // defaults are derived from them.
    Curves * open(const QString & id)
    {
      firmware = useFirmware(id);
      settings.reset(new GeneralSettings());
      model.reset(new ModelData());
      model->setDefaultValues(0, *settings);
      return reopen();
    }

    // Builds a new panel over the model as it is now. Tests that need special records fill them
    // first and call this instead of open(), which would reset the model.
    Curves * reopen()
    {
      panel.reset(new Curves(nullptr, *model, *settings, firmware));
      panel->update();
      return panel.get();
    }

    QGraphicsScene * scene() { return panel->findChild<QGraphicsView *>("curvePreview")->scene(); }

    // Collects the point items of the preview afresh. Call it again after anything that rebuilds
    // the editor, since pointers from an earlier call may then be stale.
    QList<Node *> nodes()
    {
      QList<Node *> result;
      for (QGraphicsItem * item : scene()->items(Qt::AscendingOrder)) {
        // The scene holds other items besides points. The type check is what makes the static_cast
        // below valid.
        if (item->type() == Node::Type)
          result << static_cast<Node *>(item);
      }
      // The order of items in the scene says nothing dependable about point order, so the list is
      // sorted by the index property, and nodes().at(1) is the curve's second point.
      std::sort(result.begin(), result.end(),
                [](Node * a, Node * b) { return a->property("index").toInt() < b->property("index").toInt(); });
      return result;
    }

    // A scene position of the -100..100 scale.
    QPointF scenePos(int x, int y)
    {
      // Maps 200 curve units onto the scene rectangle. Scene y grows downwards, so y is flipped:
      // on a 400 by 400 rectangle at the origin, (-20, 60) becomes (160, 80).
      const QRectF rect = scene()->sceneRect();
      return QPointF(rect.left() + (x + 100) * rect.width() / 200, rect.top() + (100 - y) * rect.height() / 200);
    }

    // Delivers a bare left-button release without a press. A point gets it as an item event; a
    // null item stands for the empty background and sends it to the scene itself.
    void release(QGraphicsItem * item, const QPointF & pos, Qt::KeyboardModifiers modifiers)
    {
      QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseRelease);
      event.setButton(Qt::LeftButton);
      event.setModifiers(modifiers);
      event.setScenePos(pos);
      if (item)
        scene()->sendEvent(item, &event);
      else
        QApplication::sendEvent(scene(), &event);
      // The editor reacts to a release after the event has been handled, so pending events must
      // run before the test looks at the nodes again.
      QCoreApplication::processEvents();
    }

    // Finds a widget by object name and type. The result is null if either does not match, and
    // callers use it unchecked.
    template <class W>
    W * widget(const char * name)
    {
      return panel->findChild<W *>(name);
    }

  private slots:
    // Runs after each test row. Without it the old panel would still refer to the model and
    // settings that the next open() replaces.
    void cleanup() { panel.reset(); }

    void openingChangesNothing_data()
    {
      addBoardRows();
    }

    void openingChangesNothing()
    {
      QFETCH(QString, firmwareId);
      firmware = useFirmware(firmwareId);
      settings.reset(new GeneralSettings());
      model.reset(new ModelData());
      // The zero x values do not fit a curve of four fixed points. A panel that wrote back the
      // positions it draws would change them and fail the byte comparison.
      setPoints(model->curves[0], CurveData::CURVE_TYPE_STANDARD, {{0, -90}, {0, 10}, {0, 20}, {0, 95}});
      setPoints(model->curves[1], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {-20, 30}, {100, 50}});
      // These Latin-1 bytes are not valid UTF-8, so a name that went through the wrong decoder and
      // back would not come out the same.
      qstrcpy(model->curves[1].name, "\xE9t\xE9");
      const QByteArray before = recordBytes(model->curves);
      reopen();
      // The spy is attached after the panel is built and does not count signals from the opening.
      // The byte snapshot, taken before reopen(), covers that phase.
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      panel->resize(900, 600);
      // Selecting another curve refills the editor's widgets, a moment when a change signal could
      // write back by accident. The third curve is an untouched default one.
      for (QPushButton * button : panel->findChildren<QPushButton *>("curveButton").mid(0, 3))
        button->click();
      QCoreApplication::processEvents();
      QCOMPARE(recordBytes(model->curves), before);
      QCOMPARE(spy.count(), 0);
    }

    // The number of curves depends on the board, and the buttons must follow it rather than the
    // size of the model's array.
    void buttonGroups_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::addColumn<int>("curves");
      QTest::newRow("X9D+, 32 curves") << "kelvra-x9d+" << 32;
      QTest::newRow("X7, 16 curves") << "kelvra-x7" << 16;
      QTest::newRow("9X, 8 curves") << "kelvra-9x" << 8;
    }

    void buttonGroups()
    {
      QFETCH(QString, firmwareId);
      QFETCH(int, curves);
      open(firmwareId);
      const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>("curveButton");
      QCOMPARE(buttons.size(), curves);
      // Labels count from 1, so the last label equals the number of curves.
      QCOMPARE(buttons.last()->text(), QString("Curve %1").arg(curves));
      QVERIFY(buttons.first()->styleSheet().startsWith("background-color: #00007f; color: white;"));
    }

    void pointCountResetsPoints_data()
    {
      QTest::addColumn<int>("points");
      QTest::addColumn<QList<int>>("x");
      QTest::newRow("3") << 3 << QList<int>{-100, 0, 100};
      // Here the positions come from whole-number steps: 200 / 3 gives 66 and 400 / 3 gives 133,
      // so x is -34 and 33. The creator's own x for the same point is -33.3, so the two must not
      // be mixed up.
      QTest::newRow("4") << 4 << QList<int>{-100, -34, 33, 100};
    }

    void pointCountResetsPoints()
    {
      QFETCH(int, points);
      QFETCH(QList<int>, x);
      open("kelvra-x9d+");
      // A y that is not zero shows that the reset clears old values. In the row with 4 points this
      // slot is the last visible point; with 3 points it lies behind the count.
      model->curves[0].points[3].y = 40;
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      QComboBox * count = widget<QComboBox>("curvePoints");
      // The entry is looked up by its data, the number of points, so the test does not depend on
      // which counts the list offers or in what order.
      count->setCurrentIndex(count->findData(points));
      QCOMPARE(model->curves[0].count, points);
      QCOMPARE(xs(model->curves[0]), x);
      QCOMPARE(ys(model->curves[0]), QVector<int>(points, 0).toList());
      // Slot 16 lies behind the new count, where xs() does not look, and is still expected to hold
      // x = 100.
      QCOMPARE(int(model->curves[0].points[16].x), 100);
      // Count, x and y change together but must be reported as one modification.
      QCOMPARE(spy.count(), 1);
      QCOMPARE(nodes().size(), points);
    }

    void withoutEnhancedCurves()
    {
      firmware = useFirmware("kelvra-9x");
      settings.reset(new GeneralSettings());
      model.reset(new ModelData());
      // Four points is a count this board's list does not offer. It can still be present in a
      // loaded model and must survive being shown.
      setPoints(model->curves[0], CurveData::CURVE_TYPE_STANDARD, {{0, 1}, {0, 2}, {0, 3}, {0, 4}});
      reopen();
      QCOMPARE(widget<QComboBox>("curvePoints")->count(), 4);
      // The list falls back to "3 points" while the record keeps its 4, so the displayed text must
      // not be read as the stored count.
      QCOMPARE(widget<QComboBox>("curvePoints")->currentText(), QString("3 points"));
      // isHidden() tells whether the widget itself was hidden. isVisible() would be false for
      // every widget here, because the panel has not been shown.
      QVERIFY(widget<QComboBox>("curveSmooth")->isHidden());
      QVERIFY(widget<QLineEdit>("curveName")->isHidden());
      QCOMPARE(model->curves[0].count, 4);
      // A change of type must start from the stored count. Taking it from the list would cut the
      // curve to 3 points.
      widget<QComboBox>("curveCustom")->setCurrentIndex(1);
      QCOMPARE(model->curves[0].count, 4);
      QCOMPARE(int(model->curves[0].type), int(CurveData::CURVE_TYPE_CUSTOM));
      // The x values are those of three evenly spaced points, with the fourth point also placed at
      // 100.
      QCOMPARE(xs(model->curves[0]), (QList<int>{-100, 0, 100, 100}));
    }

    void pointBudget_data()
    {
      QTest::addColumn<int>("type");
      QTest::addColumn<bool>("allowed");
      // A fixed curve costs one value for each point; a custom one adds an x for each inner point.
      // The other seven curves take 5 * 17 + 2 * 5 = 95 values, so 9 fixed points reach 95 + 9 =
      // 104, the limit, and 9 custom points 95 + 9 + 7 = 111.
      QTest::newRow("9 fixed: 104 values") << int(CurveData::CURVE_TYPE_STANDARD) << true;
      QTest::newRow("9 custom: 111 values") << int(CurveData::CURVE_TYPE_CUSTOM) << false;
    }

    void pointBudget()
    {
      QFETCH(int, type);
      QFETCH(bool, allowed);
      firmware = useFirmware("kelvra-9x");
      settings.reset(new GeneralSettings());
      model.reset(new ModelData());
      for (int i = 0; i < 8; i++)
        model->curves[i].clear(i < 5 ? 17 : 5);
      model->curves[7].type = CurveData::CurveType(type);
      if (type == CurveData::CURVE_TYPE_CUSTOM)
        model->curves[7].count = 3;  // 4 values, the budget stays at 99
      reopen();
      // The eighth curve is selected, since the point count list acts on the selected curve.
      panel->findChildren<QPushButton *>("curveButton")[7]->click();
      MessageCatcher catcher;
      QComboBox * count = widget<QComboBox>("curvePoints");
      count->setCurrentIndex(count->findData(9));
      // One comparison serves both rows: the count becomes 9 exactly when the change is allowed.
      QCOMPARE(model->curves[7].count == 9, allowed);
      QCOMPARE(catcher.messages.size(), allowed ? 0 : 1);
      if (!allowed) {
        QCOMPARE(catcher.messages[0].title, QString("plindrake"));
        QCOMPARE(catcher.messages[0].text, QString("Not enough free points in EEPROM to store the curve."));
        // After a refusal the list must return to the stored count, or it would show 9 points that
        // the curve does not have.
        QCOMPARE(count->currentText(), QString("3 points"));
      }
    }

    void dragMovesCurveAndTable()
    {
      open("kelvra-x9d+");
      setPoints(model->curves[0], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {-50, 10}, {0, 0}, {100, 0}});
      // The record was changed behind the panel's back, so the panel has to be refilled before its
      // nodes and boxes match it.
      panel->update();
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      Node * node = nodes().at(1);
      // Moving the item is enough to drive the editor; no mouse events are needed. The record and
      // the table must follow at once, before any release.
      node->setPos(scenePos(-20, 60));
      QCOMPARE(int(model->curves[0].points[1].x), -20);
      QCOMPARE(int(model->curves[0].points[1].y), 60);
      QCOMPARE(rowWidget<QSpinBox>(panel.get(), "xSpinBox", 1)->value(), -20);
      QCOMPARE(rowWidget<QSpinBox>(panel.get(), "ySpinBox", 1)->value(), 60);
      // The moved point is the left neighbour of point 2, so the lower limit of that point's x box
      // must move along with it.
      QCOMPARE(rowWidget<QSpinBox>(panel.get(), "xSpinBox", 2)->minimum(), -20);
      // One move may be reported more than once, as x and y both change, so just a lower bound is
      // checked.
      QVERIFY(spy.count() >= 1);
      // x stays between the neighbours.
      node->setPos(scenePos(50, 60));
      // The neighbours are at -100 and 0, so the requested 50 is held at 0. Sharing an x with a
      // neighbour is allowed.
      QCOMPARE(int(model->curves[0].points[1].x), 0);
      // The release rebuilds the editor once the point's event is over.
      release(node, node->scenePos(), Qt::NoModifier);
      QCOMPARE(nodes().size(), 4);
      // The node is fetched again because the release replaced the items. Its place must be the
      // limited x of 0, not the 50 that was asked for.
      QCOMPARE(nodes().at(1)->scenePos(), scenePos(0, 60));
    }

    // In a curve with fixed x, a drag changes y alone. The requested x of 70 has to be dropped
    // both on the item and in the record.
    void fixedPointsKeepTheirX()
    {
      open("kelvra-x9d+");
      Node * node = nodes().at(2);
      const qreal x = node->x();
      node->setPos(scenePos(70, -40));
      QCOMPARE(node->x(), x);
      QCOMPARE(int(model->curves[0].points[2].y), -40);
      QCOMPARE(rowWidget<QSpinBox>(panel.get(), "ySpinBox", 2)->value(), -40);
    }

    void ctrlClickAddsPoint_data()
    {
      QTest::addColumn<int>("x");
      // The modifiers travel as an int, a type the test data accepts without registration, and are
      // turned back into flags at the call.
      QTest::addColumn<int>("modifiers");
      QTest::addColumn<QList<int>>("expected");
      QTest::newRow("inside") << 20 << int(Qt::ControlModifier) << QList<int>{-100, 0, 20, 100};
      // A click at the x of the last point still inserts one, which leaves two points at 100.
      QTest::newRow("at the last x") << 100 << int(Qt::ControlModifier) << QList<int>{-100, 0, 100, 100};
      // Ctrl together with Shift is the gesture for deleting a point, so on the background it must
      // not add one.
      QTest::newRow("with shift") << 20 << int(Qt::ControlModifier | Qt::ShiftModifier) << QList<int>{-100, 0, 100};
      QTest::newRow("no ctrl") << 20 << int(Qt::NoModifier) << QList<int>{-100, 0, 100};
    }

    void ctrlClickAddsPoint()
    {
      QFETCH(int, x);
      QFETCH(int, modifiers);
      QFETCH(QList<int>, expected);
      open("kelvra-x9d+");
      setPoints(model->curves[0], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {0, 0}, {100, 0}});
      panel->update();
      // The null item sends the release to the background. Releasing on a point would go to that
      // node instead.
      release(nullptr, scenePos(x, 50), Qt::KeyboardModifiers(modifiers));
      QCOMPARE(xs(model->curves[0]), expected);
      QCOMPARE(nodes().size(), expected.size());
      // The table must grow with the curve: the row of the last point has to be showing, whether
      // or not a point was added.
      QCOMPARE(rowWidget<QSpinBox>(panel.get(), "ySpinBox", expected.size() - 1)->isHidden(), false);
    }

    void addedPointsKeepTheBudget()
    {
      open("kelvra-9x");
      // Five curves of 17 points and two of 5 take 95 values beside the first curve. Each point
      // added inside a custom curve costs two, its x and its y, so the total climbs 97, 99, 101,
      // 103 and the next step to 105 exceeds 104.
      for (int i = 0; i < 8; i++)
        model->curves[i].clear(i < 6 ? 17 : 5);
      // With a custom curve of 2 points in front: 97 values.
      setPoints(model->curves[0], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {100, 0}});
      panel->update();
      MessageCatcher catcher;
      const int before = model->curves[0].count;
      release(nullptr, scenePos(0, 0), Qt::ControlModifier);  // 99 values
      QCOMPARE(model->curves[0].count, before + 1);
      release(nullptr, scenePos(50, 0), Qt::ControlModifier);  // 101
      release(nullptr, scenePos(60, 0), Qt::ControlModifier);  // 103
      release(nullptr, scenePos(70, 0), Qt::ControlModifier);  // 105: refused
      QCOMPARE(model->curves[0].count, before + 3);
      // The three accepted clicks must stay silent; the single message belongs to the refused
      // fourth.
      QCOMPARE(catcher.messages.size(), 1);
    }

    void ctrlShiftReleaseDeletesPoint_data()
    {
      QTest::addColumn<int>("type");
      QTest::addColumn<int>("point");
      QTest::addColumn<int>("count");
      // Just the inner point of a custom curve goes. The end points anchor the curve at -100 and
      // 100, and a curve with fixed x has no point that can be taken out on its own.
      QTest::newRow("inner") << int(CurveData::CURVE_TYPE_CUSTOM) << 1 << 3;
      QTest::newRow("first") << int(CurveData::CURVE_TYPE_CUSTOM) << 0 << 4;
      QTest::newRow("last") << int(CurveData::CURVE_TYPE_CUSTOM) << 3 << 4;
      QTest::newRow("fixed x") << int(CurveData::CURVE_TYPE_STANDARD) << 1 << 4;
    }

    void ctrlShiftReleaseDeletesPoint()
    {
      QFETCH(int, type);
      QFETCH(int, point);
      QFETCH(int, count);
      open("kelvra-x9d+");
      // Each y is different, so the remaining values tell which point was removed.
      setPoints(model->curves[0], CurveData::CurveType(type), {{-100, 1}, {-30, 2}, {40, 3}, {100, 4}});
      panel->update();
      Node * node = nodes().at(point);
      release(node, node->scenePos(), Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(model->curves[0].count, count);
      QCOMPARE(nodes().size(), count);
      if (count == 3) {
        // The points behind the deleted one move down by one place.
        QCOMPARE(ys(model->curves[0]), (QList<int>{1, 3, 4}));
        // The slot freed at the end is expected to be zeroed, so no copy of the old last point
        // stays in the record.
        QCOMPARE(int(model->curves[0].points[3].x), 0);
        QCOMPARE(int(model->curves[0].points[3].y), 0);
      }
    }

    void pointTable()
    {
      open("kelvra-x9d+");
      setPoints(model->curves[0], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {-10, 0}, {100, 0}});
      panel->update();
      // The first point's x is fixed at -100 even in a custom curve, so its box is disabled.
      QVERIFY(!rowWidget<QSpinBox>(panel.get(), "xSpinBox", 0)->isEnabled());
      QSpinBox * x1 = rowWidget<QSpinBox>(panel.get(), "xSpinBox", 1);
      QVERIFY(x1->isEnabled());
      // The limits of an x box are the neighbours' x values; for point 1 the left one is -100.
      QCOMPARE(x1->minimum(), -100);
      x1->setValue(25);
      rowWidget<QSpinBox>(panel.get(), "ySpinBox", 2)->setValue(-70);
      QCOMPARE(int(model->curves[0].points[1].x), 25);
      QCOMPARE(int(model->curves[0].points[2].y), -70);
      // Rows past the last point exist in the table but are hidden, so looking one up does not
      // give null.
      QVERIFY(rowWidget<QSpinBox>(panel.get(), "ySpinBox", 3)->isHidden());
    }

    // Points stored out of order: an x box shows its stored x, marked, and typing a point's y
    // changes no x.
    void unorderedPointsKeepTheirX()
    {
      open("kelvra-x9d+");
      // Point 1 at 40 lies above its right neighbour at 20, and point 2 at 20 lies below its left
      // neighbour at 40, so both are outside their ranges. Point 3 at 60 sits between 20 and 100
      // and must not be marked.
      setPoints(model->curves[0], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {40, 10}, {20, 20}, {60, 30}, {100, 0}});
      panel->update();
      QSpinBox * x1 = rowWidget<QSpinBox>(panel.get(), "xSpinBox", 1);
      QSpinBox * x2 = rowWidget<QSpinBox>(panel.get(), "xSpinBox", 2);
      QCOMPARE(x1->value(), 40);
      QCOMPARE(x2->value(), 20);
      QVERIFY(StoredValueMark::isMarked(x1));
      QVERIFY(StoredValueMark::isMarked(x2));
      QVERIFY(!StoredValueMark::isMarked(rowWidget<QSpinBox>(panel.get(), "xSpinBox", 3)));
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      // Entering and leaving a marked box must not commit the value, or the stored x would be
      // pulled into the range without an edit.
      for (int j : {1, 2})
        QVERIFY(clickAndLeave(rowWidget<QSpinBox>(panel.get(), "xSpinBox", j)));
      QCOMPARE(spy.count(), 0);
      QVERIFY(typeInto(rowWidget<QSpinBox>(panel.get(), "ySpinBox", 1), "-35"));
      QVERIFY(typeInto(rowWidget<QSpinBox>(panel.get(), "ySpinBox", 2), "45"));
      QCOMPARE(xs(model->curves[0]), QList<int>({-100, 40, 20, 60, 100}));
      QCOMPARE(ys(model->curves[0]), QList<int>({0, -35, 45, 30, 0}));
      // An x the pilot sets stays between the neighbours.
      QVERIFY(typeInto(x2, "55"));
      QCOMPARE(int(model->curves[0].points[2].x), 55);
      QVERIFY(!StoredValueMark::isMarked(x2));
    }

    // A number typed into a box marked with an x outside its neighbours is stored as typed,
    // also one whose first digit lies outside the range; a number left outside the range is
    // stored within it.
    void typedXIntoMarkedBox_data()
    {
      QTest::addColumn<int>("stored");
      QTest::addColumn<QString>("typed");
      QTest::addColumn<int>("expected");
      // The neighbours are at 10 and 90. Typing 80 passes through 8, which is below 10; limiting
      // after each key would spoil the number, so the limit may act once typing has ended.
      QTest::newRow("below, 80") << 5 << "80" << 80;
      QTest::newRow("below, 75") << 5 << "75" << 75;
      // A lone 7 is still outside when the box is left and becomes the nearest limit, 10.
      QTest::newRow("below, 7 left outside") << 5 << "7" << 10;
      // From above the same trap appears: the first key gives 1, which is below 10, and the second
      // gives 15.
      QTest::newRow("above, 15") << 95 << "15" << 15;
    }

    void typedXIntoMarkedBox()
    {
      QFETCH(int, stored);
      QFETCH(QString, typed);
      QFETCH(int, expected);
      open("kelvra-x9d+");
      setPoints(model->curves[0], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {10, 10}, {stored, 20}, {90, 30}, {100, 0}});
      panel->update();
      QSpinBox * x2 = rowWidget<QSpinBox>(panel.get(), "xSpinBox", 2);
      QVERIFY(StoredValueMark::isMarked(x2));
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      QVERIFY(typeInto(x2, typed));
      // The whole x list is compared, since an edit of one point must not push its neighbours.
      QCOMPARE(xs(model->curves[0]), QList<int>({-100, 10, expected, 90, 100}));
      QCOMPARE(x2->value(), expected);
      QVERIFY(!StoredValueMark::isMarked(x2));
      QVERIFY(spy.count() > 0);
    }

    void creatorApplies()
    {
      open("kelvra-x9d+");
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      QComboBox * type = widget<QComboBox>("curveType");
      QCOMPARE(type->count(), 4);
      // The first template, the line, takes no coefficient, so that box is hidden until a template
      // that uses it is chosen.
      QVERIFY(widget<QSpinBox>("curveCoeff")->isHidden());
      widget<QPushButton>("curveApply")->click();
      QCOMPARE(ys(model->curves[0]), (QList<int>{-100, -50, 0, 50, 100}));
      QCOMPARE(rowWidget<QSpinBox>(panel.get(), "ySpinBox", 1)->value(), -50);
      // Five points are written by one press, and this counts as one modification.
      QCOMPARE(spy.count(), 1);

      // This template is set by its middle and upper limit, so the box for the lower limit must
      // disappear.
      type->setCurrentIndex(3);
      QVERIFY(!widget<QSpinBox>("yMid")->isHidden());
      QVERIFY(widget<QSpinBox>("yMin")->isHidden());
      widget<QSpinBox>("curveCoeff")->setValue(50);
      widget<QSpinBox>("yMid")->setValue(-100);
      widget<QComboBox>("curveSide")->setCurrentIndex(1);  // x>0, the point at x = 0 included
      widget<QPushButton>("curveApply")->click();
      // The points at -100 and -50 keep the y values of the line applied before. The right half
      // takes -100, -37 and 100, the same numbers as the right half of the "even 50" row in the
      // creator's formula test.
      QCOMPARE(ys(model->curves[0]), (QList<int>{-100, -50, -100, -37, 100}));
      // A new template resets the limits and keeps the coefficient.
      type->setCurrentIndex(1);
      QCOMPARE(widget<QSpinBox>("yMid")->value(), 0);
      QCOMPARE(widget<QSpinBox>("yMin")->value(), -100);
      QCOMPARE(widget<QSpinBox>("curveCoeff")->value(), 50);
      // The creator writes y values into the points that are there; neither apply may change how
      // many there are.
      QCOMPARE(model->curves[0].count, 5);
    }

    void latin1Names()
    {
      open("kelvra-x9d+");
      qstrcpy(model->curves[0].name, "\xC4x");
      panel->update();
      QLineEdit * name = widget<QLineEdit>("curveName");
      QCOMPARE(name->text(), QString::fromLatin1("\xC4x"));
      // The literal is split because a hex escape takes in as many hex digits as follow, and a, b
      // and c are hex digits. Joined, they would become part of the last escape.
      name->setText(QString::fromUtf8("\xC3\xBC\xE2\x82\xAC" "abc"));  // ü, €, then more than three
      // setText() does not emit editingFinished, so the commit has to be triggered by hand.
      emit name->editingFinished();
      // The field keeps three characters: ü becomes the single byte FC, the euro sign has no
      // Latin-1 code and turns into a question mark, and of abc just the a fits.
      QCOMPARE(QByteArray(model->curves[0].name), QByteArray("\xFC?a"));
    }

    void clipboard()
    {
      open("kelvra-x9d+");
      setPoints(model->curves[2], CurveData::CURVE_TYPE_CUSTOM, {{-100, 5}, {10, 6}, {100, 7}});
      qstrcpy(model->curves[2].name, "Thr");
      const CurveData source = model->curves[2];
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>("curveButton");
      // The clipboard is shared by the whole session. It is emptied so that the first menu must
      // find nothing to paste.
      QApplication::clipboard()->clear();
      QMap<QString, bool> enabled = chooseFromRowMenu(buttons[2], "Copy");
      // The default of true makes the check fail if the menu has no such entry at all, not just if
      // it is enabled.
      QCOMPARE(enabled.value("Paste", true), false);
      // The payload is one whole curve record of 56 bytes, so a change of the record's layout
      // shows up here.
      QCOMPARE(QApplication::clipboard()->mimeData()->data(Curves::mimeType()).size(), 56);
      chooseFromRowMenu(buttons[5], "Paste");
      // The comparison is by bytes and includes name, type and unused slots, not just the visible
      // points.
      QCOMPARE(recordBytes(model->curves[5]), recordBytes(source));
      QCOMPARE(spy.count(), 1);

      MessageCatcher catcher;
      catcher.answer = QMessageBox::Yes;
      chooseFromRowMenu(buttons[5], "Clear");
      // The question counts from 1, so the record at index 5 is curve 6.
      QCOMPARE(catcher.messages.last().text, QString("Are you sure you want to reset curve 6?"));
      CurveData cleared;
      cleared.clear(5);
      QCOMPARE(recordBytes(model->curves[5]), recordBytes(cleared));
      // The answer is now No: the wider "Clear all curves" must leave the records alone.
      catcher.answer = QMessageBox::No;
      chooseFromRowMenu(buttons[2], "Clear all curves");
      QCOMPARE(recordBytes(model->curves[2]), recordBytes(source));
    }

    void clipboardRefusesMalformedCurves_data()
    {
      QTest::addColumn<QByteArray>("payload");
      CurveData curve;
      curve.clear(5);
      CurveData tooMany = curve;
      // The first row has the wrong size. The others have the right size but one bad field, so
      // checking the length alone would let them through and later reads would run on a false
      // count or type.
      tooMany.count = 18;
      CurveData tooFew = curve;
      tooFew.count = 1;
      CurveData badType = curve;
      badType.type = CurveData::CurveType(7);
      QTest::newRow("short") << recordBytes(curve).left(55);
      QTest::newRow("18 points") << recordBytes(tooMany);
      QTest::newRow("1 point") << recordBytes(tooFew);
      QTest::newRow("type") << recordBytes(badType);
    }

    void clipboardRefusesMalformedCurves()
    {
      QFETCH(QByteArray, payload);
      open("kelvra-x9d+");
      const QByteArray before = recordBytes(model->curves);
      // The clipboard takes ownership of the mime data, so the test must not delete it.
      QMimeData * mime = new QMimeData;
      mime->setData(Curves::mimeType(), payload);
      QApplication::clipboard()->setMimeData(mime);
      QSignalSpy spy(panel.get(), &GenericPanel::modified);
      chooseFromRowMenu(panel->findChildren<QPushButton *>("curveButton")[1], "Paste");
      // All curves are compared, so a refused paste may not touch any of them, whichever one the
      // menu belongs to.
      QCOMPARE(recordBytes(model->curves), before);
      QCOMPARE(spy.count(), 0);
    }

    void pasteKeepsTheBudget()
    {
      open("kelvra-9x");
      for (int i = 0; i < 8; i++)
        model->curves[i].clear(i < 5 ? 17 : 5);  // 100 of 104 values
      CurveData custom;
      // Five custom points cost 5 + 3 = 8 values. Pasting over a fixed curve of 5 adds 3, so the
      // first paste fits at 103 and the second would need 106.
      setPoints(custom, CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {-50, 0}, {0, 0}, {50, 0}, {100, 0}});  // 8 values
      QMimeData * mime = new QMimeData;
      mime->setData(Curves::mimeType(), recordBytes(custom));
      QApplication::clipboard()->setMimeData(mime);
      MessageCatcher catcher;
      const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>("curveButton");
      chooseFromRowMenu(buttons[6], "Paste");  // 103
      QCOMPARE(recordBytes(model->curves[6]), recordBytes(custom));
      QCOMPARE(catcher.messages.size(), 0);
      const QByteArray before = recordBytes(model->curves[7]);
      chooseFromRowMenu(buttons[7], "Paste");  // 106: refused
      // A refused paste must leave the target as it was, not cleared in preparation.
      QCOMPARE(recordBytes(model->curves[7]), before);
      QCOMPARE(catcher.messages.size(), 1);
    }

    void clearNeverFailsTheBudget_data()
    {
      QTest::addColumn<int>("count");
      QTest::addColumn<int>("type");
      // A cleared curve has 5 points, or as many as the values it took before if those were fewer:
      // 3 values give 3 points, 4 give 4, 2 give 2, and 32 give 5. Clearing therefore cannot raise
      // the total.
      QTest::addColumn<int>("clearedCount");
      // 9X: 8 curves, 104 values; the other seven take 101 of them.
      QTest::newRow("fixed 3 points, budget full") << 3 << int(CurveData::CURVE_TYPE_STANDARD) << 3;
      // Together with the other seven curves this already makes 105 values. Four fixed points cost
      // the same 4 values, so the clear is still accepted.
      QTest::newRow("custom 3 points (4 values)") << 3 << int(CurveData::CURVE_TYPE_CUSTOM) << 4;
      QTest::newRow("fixed 2 points") << 2 << int(CurveData::CURVE_TYPE_STANDARD) << 2;
      QTest::newRow("custom 17 points, file over the budget") << 17 << int(CurveData::CURVE_TYPE_CUSTOM) << 5;
    }

    void clearNeverFailsTheBudget()
    {
      QFETCH(int, count);
      QFETCH(int, type);
      QFETCH(int, clearedCount);
      open("kelvra-9x");
      for (int i = 1; i < 8; i++)
        model->curves[i].clear(i < 6 ? 17 : 8);  // 85 + 16 = 101 values
      model->curves[0].clear(count);
      model->curves[0].type = CurveData::CurveType(type);
      // A y other than zero shows that the points are really reset, even where the count stays the
      // same.
      model->curves[0].points[1].y = 40;
      if (type == CurveData::CURVE_TYPE_CUSTOM) {
        // Gives the custom curve rising x values: -100, -90 and so on, with the last at 100. For
        // 17 points the last but one is at 50, so the order holds.
        for (int i = 0; i < count; i++)
          model->curves[0].points[i].x = int8_t(i == count - 1 ? 100 : -100 + i * 10);
      }
      // A full budget: the total can be above it (a file loaded that way).
      if (count == 17)
        model->curves[7].clear(17);
      // In the row with 17 points the other curves alone take 110 values, over the limit of 104.
      // The clear must still succeed, since it lowers the total.
      reopen();
      MessageCatcher catcher;
      catcher.answer = QMessageBox::Yes;
      const QList<QPushButton *> buttons = panel->findChildren<QPushButton *>("curveButton");
      chooseFromRowMenu(buttons[0], "Clear");
      QCOMPARE(catcher.messages.size(), 1);  // the question only, no warning after Yes
      QCOMPARE(catcher.messages[0].text, QString("Are you sure you want to reset curve 1?"));
      QCOMPARE(int(model->curves[0].count), clearedCount);
      QCOMPARE(int(model->curves[0].type), int(CurveData::CURVE_TYPE_STANDARD));
      QCOMPARE(ys(model->curves[0]), QVector<int>(clearedCount, 0).toList());
    }

    void ctrlClickOnCurveWithoutPoints_data()
    {
      QTest::addColumn<int>("count");
      QTest::newRow("no points") << 0;
      QTest::newRow("one point") << 1;
    }

    // A loaded custom curve with fewer than 2 points: a Ctrl+click reads no point
    // that is not there and never makes a curve of fewer than 2 points.
    void ctrlClickOnCurveWithoutPoints()
    {
      // Both counts leave the curve without a pair of end points, so there is no segment into
      // which a new point could be put.
      QFETCH(int, count);
      open("kelvra-x9d+");
      model->curves[0].clear(count);
      model->curves[0].type = CurveData::CURVE_TYPE_CUSTOM;
      reopen();
      // This test sends a real click through the viewport, which needs a shown window with its
      // final size for the mapping from scene to view.
      panel->resize(900, 700);
      panel->show();
      QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
      QGraphicsView * view = panel->findChild<QGraphicsView *>("curvePreview");
      const QByteArray before = recordBytes(model->curves[0]);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->mapFromScene(scenePos(20, 30)));
      QCoreApplication::processEvents();
      // The whole record is compared, so neither the count nor a slot behind it may be written.
      QCOMPARE(recordBytes(model->curves[0]), before);
      // The same click on a curve with points adds one.
      setPoints(model->curves[0], CurveData::CURVE_TYPE_CUSTOM, {{-100, 0}, {100, 0}});
      panel->update();
      QCoreApplication::processEvents();
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->mapFromScene(scenePos(20, 30)));
      QCoreApplication::processEvents();
      QCOMPARE(int(model->curves[0].count), 3);
    }
};

QTEST_MAIN(TestCurves)
#include "tst_curves.moc"
