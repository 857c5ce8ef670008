// The simulator's windows on a desktop whose window manager frames and places them (run by desktoprun.sh).

#include "desktoptestsupport.h"
#include "radiodata.h"
#include "simulationtestsupport.h"
#include "simulatormainwindow.h"
#include "simulatorpanels.h"
#include "simulatoroptions.h"
#include "simulatortools.h"
#include "startsimulation.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QScreen>
#include <QtTest>

namespace {
  QDockWidget * dockFor(QMainWindow & window, Qt::Key key)
  {
    for (QDockWidget * dock : window.findChildren<QDockWidget *>())
      if (dock->toggleViewAction()->shortcut() == QKeySequence(key))
        return dock;
    return nullptr;
  }

  void clearSavedLayout()
  {
    SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
    options.windowState.clear();
    options.windowGeometry.clear();
    g.profile[g.sessionId()].simulatorOptions(options);
  }
}

class TestSimulatorDesktop : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      if (QGuiApplication::platformName() != "xcb")
        QSKIP("needs an X display with a window manager (desktoprun.sh)");
    }

    void init()
    {
      useStandin("kelvra-x9d+");
      clearSavedLayout();
    }

    void panelsOpenedOneAfterAnotherOverlapNowhere_data()
    {
      QTest::addColumn<bool>("wide");
      QTest::newRow("English") << false;
      // As the German texts make them: outputs and telemetry fit neither side by side nor one over the other.
      QTest::newRow("German widths") << true;
    }

    // F2, F4, F5 and F6 pressed one after the other: each panel opens inside the screen, clear of the others.
    void panelsOpenedOneAfterAnotherOverlapNowhere()
    {
      QFETCH(bool, wide);
      installSimulatorTools();
      {
        RadioData radioData;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        QVERIFY(window.setRadioData(&radioData));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        const QRect screen = window.screen()->availableGeometry();
        if (wide) {
          dockFor(window, Qt::Key_F2)->resize(605, 479);
          dockFor(window, Qt::Key_F4)->resize(793, 497);
        }
        QVector<QDockWidget *> opened;
        for (Qt::Key key : {Qt::Key_F2, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}) {
          QDockWidget * dock = dockFor(window, key);
          QVERIFY(dock);
          QTest::keyClick(&window, key);
          QVERIFY(QTest::qWaitForWindowExposed(dock));
          QVERIFY(dock->isFloating());
          opened << dock;
          QTRY_VERIFY2(screen.contains(onScreen(dock)), qPrintable(dock->objectName() + " at " + rectText(onScreen(dock))));
        }
        const auto overlaps = [&opened]() {
          QStringList found;
          for (int i = 0; i < opened.size(); i++) {
            for (int j = i + 1; j < opened.size(); j++) {
              const QRect a = onScreen(opened[i]), b = onScreen(opened[j]);
              if (a.intersects(b))
                found << opened[i]->objectName() + " at " + rectText(a) + " and " + opened[j]->objectName() + " at " +
                           rectText(b);
            }
          }
          return found.join("; ");
        };
        QTRY_VERIFY2(overlaps().isEmpty(), qPrintable(overlaps()));
        window.close();
      }
      SimulatorPanels::instance() = SimulatorPanels();
    }

    void simulatorFromADocumentOpensInsideTheScreen_data()
    {
      QTest::addColumn<QRect>("saved");
      QTest::newRow("placed by the window manager") << QRect();
      QTest::newRow("saved lower down") << QRect(500, 400, 712, 534);
    }

    // "Simulate Model" from a document window that fills the top of the screen: the simulator window, placed
    // by the window manager or restored where it was on a larger screen, lies inside the screen by its frame.
    void simulatorFromADocumentOpensInsideTheScreen()
    {
      QFETCH(QRect, saved);
      if (saved.isValid()) {
        QMainWindow elsewhere;
        elsewhere.setGeometry(saved);
        SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
        options.windowGeometry = elsewhere.saveGeometry();
        g.profile[g.sessionId()].simulatorOptions(options);
      }
      QMainWindow document;
      const QRect screen = document.screen()->availableGeometry();
      document.setGeometry(screen.x(), screen.y() + 30, screen.width() - 10, screen.height() / 2);
      document.show();
      QVERIFY(QTest::qWaitForWindowExposed(&document));
      RadioData radioData;
      radioData.models[0].used = true;
      startSimulation(&document, radioData, 0);
      SimulatorMainWindow * window = document.findChild<SimulatorMainWindow *>();
      QVERIFY(window);
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QTRY_VERIFY2(onScreen(window).height() > window->height(), "never framed");
      QTRY_VERIFY2(screen.contains(onScreen(window)), qPrintable(rectText(onScreen(window))));
      window->close();
      QTRY_VERIFY(!document.findChild<SimulatorMainWindow *>());
    }
};

QTEST_MAIN(TestSimulatorDesktop)
#include "tst_simulatordesktop.moc"
