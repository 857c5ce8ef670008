// Windows kept inside the screen by their frames, on a desktop whose window manager frames and places
// them (run by desktoprun.sh).

#include "desktoptestsupport.h"
#include "screenfit.h"

#include <QDialog>
#include <QScreen>
#include <QtTest>

class TestScreenFit : public QObject
{
    Q_OBJECT

  private slots:
    void fitted_data()
    {
      QTest::addColumn<QRect>("frame");
      QTest::addColumn<QSize>("minimum");
      QTest::addColumn<QRect>("expected");
      const QRect area(0, 20, 1000, 700);
      QTest::newRow("inside") << QRect(10, 30, 300, 200) << QSize() << QRect(10, 30, 300, 200);
      QTest::newRow("past the bottom right") << QRect(900, 650, 300, 200) << QSize() << QRect(700, 520, 300, 200);
      QTest::newRow("above the top left") << QRect(-50, 0, 300, 200) << QSize() << QRect(0, 20, 300, 200);
      QTest::newRow("larger than the area") << QRect(100, 100, 1200, 900) << QSize() << area;
      QTest::newRow("minimum wins") << QRect(100, 100, 1200, 900) << QSize(1100, 100) << QRect(0, 20, 1100, 700);
    }

    void fitted()
    {
      QFETCH(QRect, frame);
      QFETCH(QSize, minimum);
      QFETCH(QRect, expected);
      QCOMPARE(ScreenFit::fitted(QRect(0, 20, 1000, 700), frame, minimum), expected);
    }

    void shownWindowComesInsideByItsFrame_data()
    {
      QTest::addColumn<QSize>("size");
      QTest::newRow("past the bottom right") << QSize(500, 400);
      QTest::newRow("larger than the screen") << QSize(1600, 1000);
    }

    // Fitted right after show(), as its callers do, before the window manager has framed it: once framed,
    // its frame lies inside the screen's free area, flush with the edge it went past.
    void shownWindowComesInsideByItsFrame()
    {
      if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display with a window manager (desktoprun.sh)");
      QFETCH(QSize, size);
      QDialog window;
      const QRect area = window.screen()->availableGeometry();
      window.resize(size);
      window.move(area.right() - 200, area.bottom() - 150);
      window.show();
      ScreenFit::keepInside(&window);
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTRY_VERIFY2(onScreen(&window).height() > window.height(), "never framed");
      QTRY_COMPARE(onScreen(&window).bottomRight(), area.bottomRight());
      QVERIFY2(area.contains(onScreen(&window)), qPrintable(rectText(onScreen(&window))));
    }
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
