#include "windowplacement.h"

#include <QtTest>

namespace {
  QString text(const QRect & rect)
  {
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
  }

  qint64 covered(const QRect & frame, const QVector<QRect> & taken)
  {
    qint64 sum = 0;
    for (const QRect & other : taken) {
      const QRect common = frame.intersected(other);
      if (!common.isEmpty())
        sum += qint64(common.width()) * common.height();
    }
    return sum;
  }
}

Q_DECLARE_METATYPE(QVector<QRect>)

class TestWindowPlacement : public QObject
{
    Q_OBJECT

  private slots:
    void placeFrame_data()
    {
      QTest::addColumn<QRect>("main");
      QTest::addColumn<QVector<QRect>>("taken");
      QTest::addColumn<QSize>("size");
      QTest::addColumn<QSize>("least");
      // Whether the frame gets a place at all; what it must be: its size, or smaller than asked, and
      // whether it may lie on other panels.
      QTest::addColumn<bool>("placed");
      QTest::addColumn<bool>("wholeSize");
      QTest::addColumn<bool>("onOthers");
      const QRect main(327, 209, 712, 534);
      QTest::newRow("room beside the window") << main << QVector<QRect>() << QSize(300, 200) << QSize(200, 100)
                                              << true << true << false;
      // The telemetry panel is taller than the room above the window and wider than the room beside it.
      QTest::newRow("smaller rather than on the window")
        << main << QVector<QRect>() << QSize(701, 497) << QSize(300, 150) << true << false << false;
      QTest::newRow("smaller rather than on another panel")
        << main << QVector<QRect>{QRect(0, 0, 1366, 100), QRect(0, 100, 327, 668)} << QSize(444, 300)
        << QSize(200, 100) << true << false << false;
      QTest::newRow("on other panels rather than on the window")
        << main << QVector<QRect>{QRect(0, 0, 1366, 209), QRect(0, 209, 327, 559), QRect(1039, 209, 327, 559)}
        << QSize(300, 200) << QSize(200, 100) << true << true << true;
      // The room left and right of a window in the middle is too narrow, the room above too low.
      QTest::newRow("no room beside the window")
        << QRect(250, 100, 866, 600) << QVector<QRect>() << QSize(444, 261) << QSize(260, 120) << false << false
        << false;
    }

    // A panel is never put on the simulator window; it keeps off the other panels as long as shrinking
    // toward its least size finds room, and gets no place where not even its least size fits beside.
    void placeFrame()
    {
      QFETCH(QRect, main);
      QFETCH(QVector<QRect>, taken);
      QFETCH(QSize, size);
      QFETCH(QSize, least);
      QFETCH(bool, placed);
      QFETCH(bool, wholeSize);
      QFETCH(bool, onOthers);
      const QRect area(0, 0, 1366, 768);
      const QRect frame = WindowPlacement::placeFrame(area, size, least, main, taken);
      if (!placed) {
        QVERIFY2(frame.isNull(), qPrintable(text(frame)));
        return;
      }
      QVERIFY(!frame.isNull());
      QVERIFY2(area.contains(frame), qPrintable(text(frame)));
      QVERIFY2(!frame.intersects(main), qPrintable(text(frame)));
      QVERIFY2(frame.width() >= least.width() && frame.height() >= least.height(), qPrintable(text(frame)));
      QCOMPARE(frame.size() == size, wholeSize);
      QCOMPARE(covered(frame, taken) > 0, onOthers);
    }

    // Where panels must share the room beside the window, a new one lies on as little of them as it can.
    void sharedRoomCoversTheLeast()
    {
      const QRect area(0, 0, 1366, 768), main(327, 209, 712, 534);
      const QVector<QRect> taken{QRect(0, 0, 1366, 209), QRect(0, 209, 327, 300), QRect(1039, 209, 327, 559)};
      const QRect frame = WindowPlacement::placeFrame(area, QSize(300, 300), QSize(300, 300), main, taken);
      QVERIFY(!frame.intersects(main));
      // Below the panel on the left there is room for 259 rows of it.
      QCOMPARE(covered(frame, taken), qint64(300) * 41);
    }

    void sharedRoomLeavesThePanelsInSight_data()
    {
      QTest::addColumn<QRect>("area");
      QTest::addColumn<QRect>("main");
      QTest::addColumn<QVector<QRect>>("taken");
      QTest::addColumn<QSize>("size");
      QTest::addColumn<QSize>("least");
      // Room only below the window, two panels there already: the nearest place covers their titles.
      QTest::newRow("below a window at the top")
        << QRect(0, 0, 1280, 1024) << QRect(283, 0, 714, 559)
        << QVector<QRect>{QRect(0, 559, 544, 465), QRect(544, 559, 696, 465)} << QSize(457, 175) << QSize(300, 150);
      // Only the room above a window at the bottom, two panels there already: the least covered place
      // lies on all of the smaller one.
      QTest::newRow("above a window at the bottom")
        << QRect(0, 0, 1280, 1024) << QRect(283, 465, 714, 559)
        << QVector<QRect>{QRect(696, 179, 443, 261), QRect(0, 0, 544, 479)} << QSize(696, 440) << QSize(500, 300);
      QTest::newRow("on a small panel in a corner")
        << QRect(0, 0, 1366, 768) << QRect(327, 0, 712, 534)
        << QVector<QRect>{QRect(0, 534, 300, 150), QRect(300, 534, 1066, 234)} << QSize(500, 234) << QSize(400, 200);
    }

    // A panel that must share the room lies on no panel's title and leaves each of them at least half in sight.
    void sharedRoomLeavesThePanelsInSight()
    {
      QFETCH(QRect, area);
      QFETCH(QRect, main);
      QFETCH(QVector<QRect>, taken);
      QFETCH(QSize, size);
      QFETCH(QSize, least);
      const QRect frame = WindowPlacement::placeFrame(area, size, least, main, taken);
      QVERIFY(!frame.isNull());
      QVERIFY2(area.contains(frame) && !frame.intersects(main), qPrintable(text(frame)));
      for (const QRect & other : taken) {
        QVERIFY2(!frame.intersects(QRect(other.topLeft(), QSize(other.width(), 24))), qPrintable(text(frame)));
        QVERIFY2(2 * covered(other, {frame}) <= qint64(other.width()) * other.height(), qPrintable(text(frame)));
      }
    }

    void freeRects()
    {
      const QVector<QRect> rooms =
        WindowPlacement::freeRects(QRect(0, 0, 100, 100), {QRect(40, 40, 20, 20), QRect(0, 0, 10, 10)});
      for (const QRect & room : rooms) {
        QVERIFY(!room.intersects(QRect(40, 40, 20, 20)));
        QVERIFY(!room.intersects(QRect(0, 0, 10, 10)));
      }
      // The largest rooms, none inside another.
      QVERIFY(rooms.contains(QRect(60, 0, 40, 100)));
      QVERIFY(rooms.contains(QRect(0, 60, 100, 40)));
      QVERIFY(rooms.contains(QRect(10, 0, 30, 100)));
      QVERIFY(rooms.contains(QRect(0, 10, 40, 90)));
      for (int i = 0; i < rooms.size(); ++i)
        for (int j = 0; j < rooms.size(); ++j)
          QVERIFY(i == j || !rooms[j].contains(rooms[i]));
    }
};

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
