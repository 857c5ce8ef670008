// Windows kept inside the screen by their frames, on a desktop whose window manager frames and places
// them (run by desktoprun.sh).

#include "desktoptestsupport.h"
#include "screenfit.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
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
      QTRY_VERIFY2(framed(&window), "never framed");
      QTRY_COMPARE(onScreen(&window).bottomRight(), area.bottomRight());
      QVERIFY2(area.contains(onScreen(&window)), qPrintable(rectText(onScreen(&window))));
    }

    void messageBoxFitsTheScreen_data()
    {
      QTest::addColumn<QString>("title");
      QTest::addColumn<int>("lines");
      QTest::newRow("long text") << "Kelvra Simulator" << 120;
      QTest::newRow("short text, long title") << "A rather long title for a box that says little" << 1;
    }

    // Framed by the window manager, a box keeps its title whole and its buttons on the screen: a text
    // taller than the screen scrolls.
    void messageBoxFitsTheScreen()
    {
      if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display with a window manager (desktoprun.sh)");
      QFETCH(QString, title);
      QFETCH(int, lines);
      QStringList text;
      for (int i = 0; i < lines; ++i)
        text << QString("  --option-%1   what the option %1 does, told in a line of its own").arg(i);
      QMessageBox box(QMessageBox::Information, title, "<pre>" + text.join("\n") + "</pre>", QMessageBox::Ok);
      ScreenFit::fitMessageBox(&box);
      box.show();
      QVERIFY(QTest::qWaitForWindowExposed(&box));
      QTRY_VERIFY2(framed(&box), "never framed");
      const QRect area = box.screen()->availableGeometry();
      QVERIFY2(area.contains(onScreen(&box)), qPrintable(rectText(onScreen(&box))));
      QAbstractButton * ok = box.button(QMessageBox::Ok);
      QVERIFY(area.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
      QVERIFY2(box.width() >= ScreenFit::titleWidth(&box), qPrintable(QString::number(box.width())));
      QCOMPARE(box.findChild<QWidget *>("messageScroll") != nullptr, lines > 1);
    }

    void lateFrameComesInside_data()
    {
      QTest::addColumn<bool>("topLeft");
      QTest::newRow("at the top left") << true;
      QTest::newRow("at the bottom right") << false;
    }

    // A window shown before any window manager runs is framed late, once one starts: however late the
    // frame becomes known, the window comes inside the screen by it.
    void lateFrameComesInside()
    {
      if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display with a window manager (desktoprun.sh)");
      QProcess::execute("openbox", {"--exit"});
      QTest::qWait(1000);
      QDialog window;
      const QRect area = window.screen()->geometry();
      window.resize(500, 400);
      QFETCH(bool, topLeft);
      window.move(topLeft ? area.topLeft() : area.bottomRight() - QPoint(499, 399));
      window.show();
      ScreenFit::keepInside(&window);
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      QTest::qWait(1500);
      QVERIFY2(onScreen(&window).size() == window.size(), "framed before a window manager ran");
      startWindowManager();
      QTRY_VERIFY2_WITH_TIMEOUT(framed(&window), "never framed", 20000);
      QTRY_VERIFY2(window.screen()->availableGeometry().contains(onScreen(&window)), qPrintable(rectText(onScreen(&window))));
    }

  private:
    void startWindowManager()
    {
      if (!wm) {
        wm = new QProcess(this);
        wm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
      }
      if (wm->state() == QProcess::NotRunning)
        wm->start("openbox", {"--sm-disable"});
      QVERIFY(wm->waitForStarted());
    }

    QProcess * wm = nullptr;
};

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
