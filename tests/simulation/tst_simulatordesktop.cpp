// The simulator's windows on a desktop whose window manager frames and places them (run by desktoprun.sh).

#include "desktoptestsupport.h"
#include "radiodata.h"
#include "simulationtestsupport.h"
#include "simulatormainwindow.h"
#include "simulatorpanels.h"
#include "simulatoroptions.h"
#include "simulatortools.h"
#include "startsimulation.h"
#include "translations.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {
  // The screen as it is now, into the folder named by PLINDRAKE_SHOTS (when set), for looking at.
  void keepShot(QScreen * screen, const QString & name)
  {
    const QString folder = qEnvironmentVariable("PLINDRAKE_SHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder))
      screen->grabWindow(0).save(folder + "/" + name + ".png");
  }

  // The floating ones of the opened panels; a panel not shown is noted in `found`.
  QVector<QDockWidget *> floatingPanels(const QVector<QDockWidget *> & opened, QStringList & found)
  {
    QVector<QDockWidget *> floating;
    for (QDockWidget * dock : opened) {
      if (!dock->isVisible())
        found << dock->objectName() + " is not shown";
      else if (dock->isFloating())
        floating << dock;
    }
    return floating;
  }

  // A panel's frame on the simulator window or past the screen's edge, noted in `found`.
  void noteOutOfPlace(const QString & name, const QRect & frame, const QRect & main, const QRect & screen,
                      QStringList & found)
  {
    if (frame.intersects(main))
      found << name + " at " + rectText(frame) + " on the window at " + rectText(main);
    if (!screen.contains(frame))
      found << name + " at " + rectText(frame) + " past the screen's edge";
  }

  // What of the tool panels lies on the simulator window, on another panel or past the screen's edge.
  QString panelsInTheWay(SimulatorMainWindow & window, const QVector<QDockWidget *> & opened)
  {
    const QRect screen = window.screen()->availableGeometry();
    const QRect main = onScreen(&window);
    QStringList found;
    const QVector<QDockWidget *> floating = floatingPanels(opened, found);
    for (int i = 0; i < floating.size(); i++) {
      const QRect a = onScreen(floating[i]);
      noteOutOfPlace(floating[i]->objectName(), a, main, screen, found);
      for (int j = i + 1; j < floating.size(); j++) {
        const QRect b = onScreen(floating[j]);
        if (a.intersects(b))
          found << floating[i]->objectName() + " at " + rectText(a) + " and " + floating[j]->objectName() + " at " +
                     rectText(b);
      }
    }
    if (!screen.contains(main))
      found << "the window at " + rectText(main) + " past the screen's edge";
    return found.join("; ");
  }

  // The share of `a` that `b` covers, and whether `b` lies on the strip along the top of `a` that holds
  // its title and buttons.
  double coveredShare(const QRect & a, const QRect & b)
  {
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : double(common.width()) * common.height() / (double(a.width()) * a.height());
  }

  bool onTitle(const QRect & a, const QRect & b)
  {
    return b.intersects(QRect(a.left(), a.top(), a.width(), 24));
  }

  // Where the window manager stacks the frame of `window`: higher lies above.
  int stackedAt(QWidget * window)
  {
    static xcb_connection_t * connection = xcb_connect(nullptr, nullptr);
    xcb_window_t id = xcb_window_t(window->winId()), root = XCB_WINDOW_NONE;
    // The frame is the ancestor that is a child of the root.
    for (;;) {
      xcb_query_tree_reply_t * tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr);
      if (!tree)
        return -1;
      root = tree->root;
      const xcb_window_t parent = tree->parent;
      free(tree);
      if (parent == root || parent == XCB_WINDOW_NONE)
        break;
      id = parent;
    }
    int at = -1;
    if (xcb_query_tree_reply_t * tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr)) {
      const xcb_window_t * children = xcb_query_tree_children(tree);
      for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
        if (children[i] == id)
          at = i;
      free(tree);
    }
    return at;
  }

  // What of the tool panels hides from the pilot: a panel on the simulator window or past the screen's
  // edge, a panel that lies on the title of one below it, or half of whose surface the panels above cover.
  QString panelsHidden(SimulatorMainWindow & window, const QVector<QDockWidget *> & opened)
  {
    const QRect screen = window.screen()->availableGeometry();
    const QRect main = onScreen(&window);
    QStringList found;
    const QVector<QDockWidget *> floating = floatingPanels(opened, found);
    for (QDockWidget * dock : floating) {
      const QRect a = onScreen(dock);
      noteOutOfPlace(dock->objectName(), a, main, screen, found);
      double share = 0;
      for (QDockWidget * other : floating) {
        if (other == dock || stackedAt(other) < stackedAt(dock))
          continue;
        const QRect b = onScreen(other);
        share += coveredShare(a, b);
        if (onTitle(a, b))
          found << other->objectName() + " at " + rectText(b) + " on the title of " + dock->objectName() + " at " +
                     rectText(a);
      }
      if (share > 0.5)
        found << dock->objectName() + " at " + rectText(a) + QString(" %1% covered").arg(int(share * 100));
    }
    if (!screen.contains(main))
      found << "the window at " + rectText(main) + " past the screen's edge";
    return found.join("; ");
  }

  // The window manager moves the frame of `window` to `topLeft`, as for a pilot's drag of its title bar.
  void moveByWindowManager(QWidget * window, const QPoint & topLeft)
  {
    static xcb_connection_t * connection = xcb_connect(nullptr, nullptr);
    const xcb_screen_t * screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const char name[] = "_NET_MOVERESIZE_WINDOW";
    xcb_intern_atom_reply_t * atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = atom ? atom->atom : XCB_ATOM_NONE;
    free(atom);
    // North-west gravity (the frame's corner), x and y given, from a pilot's action.
    event.data.data32[0] = XCB_GRAVITY_NORTH_WEST | (1 << 8) | (1 << 9) | (2 << 12);
    event.data.data32[1] = uint32_t(topLeft.x());
    event.data.data32[2] = uint32_t(topLeft.y());
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
  }

  void clearSavedLayout()
  {
    SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
    options.windowState.clear();
    options.windowGeometry.clear();
    g.profile[g.sessionId()].simulatorOptions(options);
  }

  // The simulator window opens next at `place`, as if it had been closed there.
  void saveWindowPlace(const QRect & place)
  {
    QMainWindow elsewhere;
    elsewhere.setGeometry(place);
    SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
    options.windowGeometry = elsewhere.saveGeometry();
    g.profile[g.sessionId()].simulatorOptions(options);
  }
}

class TestSimulatorDesktop : public QObject
{
    Q_OBJECT

  private:
    using PanelCheck = QString (*)(SimulatorMainWindow &, const QVector<QDockWidget *> &);

    // The simulator opened, the panels of `order` opened one after the other, then the simulator closed and
    // opened again with them: `check` finds nothing each time a panel opens and once the window manager is
    // done. With `drop`, the first floating panel is then dragged onto the window by its title bar.
    void openPanels(const QVector<Qt::Key> & order, PanelCheck check, const QString & name, bool drop)
    {
      for (const bool restart : {false, true}) {
        RadioData radioData;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        QVERIFY(window.setRadioData(&radioData));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2(framed(&window), "never framed");
        QApplication::setActiveWindow(&window);
        QVector<QDockWidget *> opened;
        for (Qt::Key key : order) {
          QDockWidget * dock = dockFor(window, key);
          QVERIFY(dock);
          if (!restart) {
            QTest::keyClick(&window, key);
            QTRY_VERIFY(dock->isVisible());
          }
          opened << dock;
          QTest::qWait(200);
          QTRY_VERIFY2(check(window, opened).isEmpty(), qPrintable(check(window, opened)));
        }
        QTest::qWait(1200);
        QTRY_VERIFY2(check(window, opened).isEmpty(), qPrintable(check(window, opened)));
        keepShot(window.screen(), name + (restart ? "-restarted" : ""));
        if (restart && drop) {
          for (QDockWidget * dock : opened) {
            if (!dock->isFloating())
              continue;
            const QRect main = onScreen(&window), before = onScreen(dock);
            moveByWindowManager(dock, main.center() - QPoint(40, 40));
            QTRY_VERIFY(onScreen(dock) != before);
            QTest::qWait(500);
            QTRY_VERIFY2(check(window, opened).isEmpty(), qPrintable(check(window, opened)));
            break;
          }
        }
        window.close();
      }
    }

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

    void panelsKeepOffTheSimulatorWindow_data()
    {
      QTest::addColumn<QString>("locale");
      // Saved at the screen's top left, with room on the right and below it; else in the middle of the
      // screen, where the window manager puts it.
      QTest::addColumn<bool>("topLeft");
      QTest::newRow("English") << "en" << false;
      QTest::newRow("German") << "de_DE" << false;
      QTest::newRow("English, window at the top left") << "en" << true;
      QTest::newRow("German, window at the top left") << "de_DE" << true;
    }

    // F2, F4, F5 and F6 pressed one after the other, then the simulator closed and opened again: no panel
    // lies on the simulator window (its title bar, menu, tool bar, controls or display) nor on another
    // panel; a panel that finds no room beside the window is docked into it.
    void panelsKeepOffTheSimulatorWindow()
    {
      QFETCH(QString, locale);
      QFETCH(bool, topLeft);
      g.locale(locale);
      Translations::installTranslators();
      installSimulatorTools();
      if (topLeft)
        saveWindowPlace(QRect(0, 0, 712, 534));
      const QString name = QString("panels-%1%2").arg(locale).arg(topLeft ? "-topleft" : "");
      openPanels({Qt::Key_F2, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}, panelsInTheWay, name, false);
      SimulatorPanels::instance() = SimulatorPanels();
      g.locale(QString());
      Translations::installTranslators();
    }

    void panelsBesideTheWindowOnThisScreen_data()
    {
      QTest::addColumn<QPointF>("place");
      QTest::addColumn<QVector<Qt::Key>>("order");
      // Where the simulator window opens, as a share of the room the screen leaves around it.
      const struct
      {
        const char * name;
        QPointF place;
      } places[] = {{"centre", {0.5, 0.5}},   {"top left", {0, 0}},     {"top right", {1, 0}},
                    {"bottom left", {0, 1}},  {"bottom right", {1, 1}}, {"top edge", {0.5, 0}},
                    {"bottom edge", {0.5, 1}}, {"left edge", {0, 0.5}},  {"right edge", {1, 0.5}}};
      const struct
      {
        const char * name;
        QVector<Qt::Key> keys;
      } orders[] = {{"F2 F4 F5 F6", {Qt::Key_F2, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}},
                    {"F4 F6 F2 F5", {Qt::Key_F4, Qt::Key_F6, Qt::Key_F2, Qt::Key_F5}}};
      for (const auto & place : places)
        for (const auto & order : orders)
          QTest::addRow("%s, %s", place.name, order.name) << place.place << order.keys;
    }

    // On the screen the test runs on, the simulator window saved at each place: the panels opened one after
    // the other, the simulator closed and opened again, and the first floating panel dragged onto the
    // window by its title bar: no panel hides on the window, past the screen's edge or under another.
    void panelsBesideTheWindowOnThisScreen()
    {
      QFETCH(QPointF, place);
      QFETCH(QVector<Qt::Key>, order);
      installSimulatorTools();
      const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
      const QSize size(712, 534), frame(size + QSize(10, 30));
      saveWindowPlace(QRect(screen.topLeft() + QPoint(int((screen.width() - frame.width()) * place.x()),
                                                       int((screen.height() - frame.height()) * place.y())),
                            size));
      const QString name = QString("placed-%1x%2-%3").arg(screen.width()).arg(screen.height()).arg(
        QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-zA-Z0-9]+"), "-"));
      openPanels(order, panelsHidden, name, true);
      SimulatorPanels::instance() = SimulatorPanels();
    }

    void floatingRadioBesideTheWindow_data()
    {
      QTest::addColumn<QPointF>("place");
      QTest::newRow("centre") << QPointF(0.5, 0.5);
      QTest::newRow("top left") << QPointF(0, 0);
      QTest::newRow("right edge") << QPointF(1, 0.5);
      QTest::newRow("bottom edge") << QPointF(0.5, 1);
    }

    // View > Radio Window > Dock In Main Window unchecked: the radio floats beside the window, not on its
    // title, menu bar or tool bar, and inside the screen; so it comes back after a restart.
    void floatingRadioBesideTheWindow()
    {
      QFETCH(QPointF, place);
      const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
      const QSize size(712, 534), frame(size + QSize(10, 30));
      saveWindowPlace(QRect(screen.topLeft() + QPoint(int((screen.width() - frame.width()) * place.x()),
                                                       int((screen.height() - frame.height()) * place.y())),
                            size));
      for (const bool restart : {false, true}) {
        RadioData radioData;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        QVERIFY(window.setRadioData(&radioData));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY2(framed(&window), "never framed");
        if (!restart) {
          QApplication::setActiveWindow(&window);
          QMenuBar * bar = window.menuBar();
          auto * view = window.findChild<QMenu *>("menuView");
          auto * radio = window.findChild<QMenu *>("menuRadio_Window");
          QAction * dock = window.findChild<QAction *>("actionDockRadio");
          QVERIFY(view && radio && dock && dock->isChecked());
          QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(view->menuAction()).center());
          QTRY_VERIFY(view->isVisible());
          QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->actionGeometry(radio->menuAction()).center());
          QTRY_VERIFY(radio->isVisible());
          QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, radio->actionGeometry(dock).center());
          QTRY_VERIFY(!dock->isChecked());
        }
        QTRY_VERIFY(window.radioDock() && window.radioDock()->isVisible());
        const QString when = restart ? "restarted: " : "";
        const QVector<QDockWidget *> opened{window.radioDock()};
        QTest::qWait(600);
        QTRY_VERIFY2(panelsHidden(window, opened).isEmpty(), qPrintable(when + panelsHidden(window, opened)));
        QTest::qWait(1200);
        QTRY_VERIFY2(panelsHidden(window, opened).isEmpty(), qPrintable(when + panelsHidden(window, opened)));
        keepShot(window.screen(), QString("radio-%1x%2-%3%4").arg(screen.width()).arg(screen.height()).arg(
          QString(QTest::currentDataTag()).replace(' ', '-'), restart ? "-restarted" : ""));
        window.close();
      }
    }

    void draggedPanelFollowsThePointer_data()
    {
      QTest::addColumn<QVector<Qt::Key>>("opened");
      // The window at the top left: the trainer panel fits below it, the outputs and telemetry panels fit
      // nowhere beside it and are docked into it.
      QTest::newRow("room beside the window") << QVector<Qt::Key>{Qt::Key_F5};
      QTest::newRow("no room beside the window") << QVector<Qt::Key>{Qt::Key_F2, Qt::Key_F4};
    }

    // A docked panel dragged out by its title follows the pointer until it is dropped; dropped on the
    // window it is taken off the window again, or back into it where there is no room beside it.
    void draggedPanelFollowsThePointer()
    {
      QFETCH(QVector<Qt::Key>, opened);
      installSimulatorTools();
      saveWindowPlace(QRect(0, 0, 712, 534));
      {
        RadioData radioData;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        QVERIFY(window.setRadioData(&radioData));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        for (Qt::Key key : opened) {
          QTest::keyClick(&window, key);
          QTRY_VERIFY(dockFor(window, key)->isVisible());
        }
        // Where they do not fit beside the window, the panels have gone into it by the time the last one opens.
        if (opened.size() > 1)
          QTRY_VERIFY(!dockFor(window, opened.first())->isFloating() && !dockFor(window, opened.last())->isFloating());
        QDockWidget * dock = dockFor(window, opened.first());
        dock->setFloating(false);
        QTRY_VERIFY(dock->isVisible() && !dock->isFloating());
        QWindow * handle = window.windowHandle();
        QPoint at = dock->mapTo(&window, QPoint(30, 8));
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, at);
        for (int step = 0; step < 10; ++step) {
          at += QPoint(6, 12);
          QTest::mouseMove(handle, at);
          QTest::qWait(20);
          const QString where =
            QString("step %1: %2 at %3").arg(step).arg(dock->objectName(), rectText(dock->frameGeometry()));
          QVERIFY2(dock->isFloating(), qPrintable(where));
          QVERIFY2(dock->frameGeometry().contains(window.mapToGlobal(at)), qPrintable(where));
        }
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, at);
        QTRY_VERIFY2(!dock->isFloating() || !onScreen(dock).intersects(onScreen(&window)),
                     qPrintable(rectText(onScreen(dock)) + " on " + rectText(onScreen(&window))));
        QVERIFY(dock->isVisible());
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
      if (saved.isValid())
        saveWindowPlace(saved);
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
      QTRY_VERIFY2(framed(window), "never framed");
      QTRY_VERIFY2(screen.contains(onScreen(window)), qPrintable(rectText(onScreen(window))));
      window->close();
      QTRY_VERIFY(!document.findChild<SimulatorMainWindow *>());
    }
};

QTEST_MAIN(TestSimulatorDesktop)
#include "tst_simulatordesktop.moc"
