/*
 * Asks SimulatorIcon for pixmaps in several modes and compares them as images, then checks the
 * toolbar sizes and two selectors of the style sheet. Qt Test calls initTestCase once before the
 * other slots, and runs a test that has a _data partner once for each row of that table.
 */
#include "simulationtestsupport.h"
#include "simulatoricon.h"

#include <QtTest>

class TestSimulatorIcon : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initSimulationResources(); }

    void variants_data()
    {
      QTest::addColumn<QString>("name");
      QTest::addColumn<bool>("checked");
      QTest::addColumn<bool>("active");
      QTest::newRow("latch") << "toggle_lock" << true << false;
      QTest::newRow("camera") << "camera" << false << true;
      QTest::newRow("hold") << "hold_y" << true << false;
      QTest::newRow("mouse") << "mouse" << false << false;
    }

    void variants()
    {
      QFETCH(QString, name);
      QFETCH(bool, checked);
      QFETCH(bool, active);
      const Simulator::SimulatorIcon icon(name);
      const QImage off = icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off).toImage();
      const QImage on = icon.pixmap(QSize(24, 24), QIcon::Normal, QIcon::On).toImage();
      const QImage hover = icon.pixmap(QSize(24, 24), QIcon::Active, QIcon::Off).toImage();
      QVERIFY(!off.isNull());
      // Both directions are tested: "latch" must look different when on, while "camera", with
      // checked false, must give equal images.
      QCOMPARE(off != on, checked);
      QCOMPARE(off != hover, active);
    }

    void unknownNameDrawsNothing()
    {
      const Simulator::SimulatorIcon icon("no_such_picture");
      const QImage image = icon.pixmap(QSize(16, 16)).toImage();
      // Passes with no image at all, or with one whose centre pixel is fully transparent.
      QVERIFY(image.isNull() || image.pixelColor(8, 8).alpha() == 0);
    }

    void toolbarSizes_data()
    {
      QTest::addColumn<int>("setting");
      QTest::addColumn<int>("size");
      QTest::newRow("0") << 0 << 16;
      QTest::newRow("1") << 1 << 24;
      QTest::newRow("2") << 2 << 32;
      QTest::newRow("3") << 3 << 48;
      // Settings outside 0 to 3 fall back to 24, the size of setting 1.
      QTest::newRow("-1") << -1 << 24;
      QTest::newRow("7") << 7 << 24;
    }

    void toolbarSizes()
    {
      QFETCH(int, setting);
      QFETCH(int, size);
      QCOMPARE(Simulator::SimulatorIcon::toolbarIconSize(setting), QSize(size, size));
    }

    void styleSheet()
    {
      const QString sheet = Simulator::SimulatorStyle::styleSheet();
      QVERIFY(sheet.contains("SimulatorWidget #radioUiWidget"));
      QVERIFY(sheet.contains("#mixersWidget"));
    }
};

QTEST_MAIN(TestSimulatorIcon)
#include "tst_simulatoricon.moc"
