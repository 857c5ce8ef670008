#include "radiodata.h"
#include "simulatormainwindow.h"
#include "simulatoroptions.h"
#include "simulatorpanels.h"
#include "simulatorrig.h"
#include "simulatortools.h"
#include "simulatorwidget.h"

#include <QAction>
#include <QDataStream>
#include <QDockWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

namespace {
  // Refreshes one static copy from the profile at each call and returns it. Changing the result
  // does not change the profile, and the next call overwrites it, so a caller that wants to change
  // options copies them, edits the copy and stores it back.
  SimulatorOptions & options()
  {
    static SimulatorOptions o;
    o = g.profile[g.sessionId()].simulatorOptions();
    return o;
  }

  void storeWindowState(const QByteArray & state)
  {
    SimulatorOptions o = options();
    o.windowState = state;
    // The geometry goes too, so that a place saved by an earlier test does not move the next
    // window.
    o.windowGeometry.clear();
    g.profile[g.sessionId()].simulatorOptions(o);
  }

  QAction * action(QMainWindow & window, const char * name)
  {
    // Gives null when no action has that name. The tests use the result at once, so a renamed
    // action in the window must be renamed here as well.
    return window.findChild<QAction *>(name);
  }

  void flushDeletes()
  {
    // processEvents alone does not carry out deleteLater, so the deferred deletions are sent by
    // hand. The second call then handles whatever those deletions have posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// Notes how many lines the trace holds when `window` gets its close.
struct CloseMark : QObject
{
  const TraceBuffer & trace;
  // Stays at -1 until a close arrives, which lets a test tell "never closed" from "closed with an
  // empty trace".
  int at = -1;

  CloseMark(QWidget * window, const TraceBuffer & trace) : trace(trace) { window->installEventFilter(this); }
  bool eventFilter(QObject *, QEvent * event) override
  {
    // An event filter runs before the window's own handler, so the count is taken before the
    // window reacts to the close. Only the first close is noted.
    if (event->type() == QEvent::Close && at < 0)
      at = trace.lines().size();
    // False passes the event on, so the window still closes as usual.
    return false;
  }
};

class TestSimulatorMainWindow : public QObject
{
    Q_OBJECT

  private slots:
    // Qt Test runs this before each test function. With no stored state, a window built next
    // behaves as on a first run unless the test stores one itself.
    void init()
    {
      useStandin("kelvra-x9d+");
      storeWindowState(QByteArray());
    }

    void firstRunDefaults()
    {
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      // Starts with some text so that the later check proves a status of 0 clears the message. The
      // null call shows that the argument may be left out.
      QString message = "unchanged";
      QCOMPARE(window.getExitStatus(nullptr), 0);
      QCOMPARE(window.getExitStatus(&message), 0);
      QVERIFY(message.isEmpty());
      QCOMPARE(window.centralWidget(), window.simulatorWidget());
      QVERIFY(action(window, "actionDockRadio")->isChecked());
      QVERIFY(action(window, "actionFixedRadioWidth")->isChecked());
      QVERIFY(action(window, "actionFixedRadioHeight")->isChecked());
      QVERIFY(action(window, "actionToggleMenuBar")->isChecked());
      QCOMPARE(window.simulatorWidget()->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
      QCOMPARE(window.simulatorWidget()->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
      // No tool panels are installed here: no docks, and no joystick dialog to open.
      QVERIFY(window.findChildren<QDockWidget *>().isEmpty());
      QVERIFY(!action(window, "actionJoystickSettings")->isEnabled());
      QVERIFY(action(window, "actionReloadLua")->isEnabled());
      QCOMPARE(window.windowTitle(), QString("Radio Simulator (%1)").arg(getCurrentFirmware()->getName()));
      QCOMPARE(window.findChild<QToolBar *>("toolBar")->toggleViewAction()->shortcut(), QKeySequence("Alt+T"));
    }

    void versionOneStreamKeepsTheConstraint()
    {
      QByteArray state;
      QDataStream out(&state, QIODevice::WriteOnly);
      // A version 1 stream ends after the menu bar and docked flags. The menu bar flag, false,
      // must be applied, while the missing constraint must leave both width and height fixed.
      out << quint16(1) << QByteArray() << false << true;
      storeWindowState(state);
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      QVERIFY(!action(window, "actionToggleMenuBar")->isChecked());
      QVERIFY(action(window, "actionFixedRadioWidth")->isChecked());
      QVERIFY(action(window, "actionFixedRadioHeight")->isChecked());
    }

    void laterStreamVersionIsSkipped()
    {
      QByteArray state;
      QDataStream out(&state, QIODevice::WriteOnly);
      // Looks like a version 2 stream except for its number, and its flags differ from the
      // defaults. If the window read any of them in spite of the unknown version, the menu bar or
      // the docked radio would come out switched off.
      out << quint16(3) << QByteArray() << false << false << qint32(0);
      storeWindowState(state);
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      QVERIFY(action(window, "actionToggleMenuBar")->isChecked());
      QVERIFY(action(window, "actionDockRadio")->isChecked());
    }

    void stateRoundTrip()
    {
      {
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        window.show();
        // Both directions are fixed at first. Releasing the width leaves only the height, which is
        // stored as Qt::Vertical.
        window.showRadioFixedWidth(false);
        window.showMenuBar(false);
        window.close();
      }
      QByteArray state = options().windowState;
      // The stream holds no field names, so the fields must be read in the order and with the
      // exact types used for writing: quint16, QByteArray, two bools, qint32.
      QDataStream in(state);
      quint16 version;
      QByteArray layout;
      bool menu, docked;
      qint32 constraint;
      in >> version >> layout >> menu >> docked >> constraint;
      QCOMPARE(version, quint16(2));
      QVERIFY(!layout.isEmpty());
      QVERIFY(!menu);
      QVERIFY(docked);
      QCOMPARE(constraint, qint32(Qt::Vertical));
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      QVERIFY(!action(window, "actionFixedRadioWidth")->isChecked());
      QCOMPARE(window.simulatorWidget()->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    }

    void undockedRadioReopensInOneDock()
    {
      {
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        window.show();
        window.showRadioDocked(false);
        QVERIFY(window.radioDock());
        QVERIFY(!action(window, "actionFixedRadioWidth")->isEnabled());
        window.close();
      }
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      window.show();
      // Docks that were handed to deleteLater are still found as children until they are really
      // deleted, so they are flushed before the count.
      flushDeletes();
      QCOMPARE(window.findChildren<QDockWidget *>("RADIO_SIMULATOR").size(), 1);
      QCOMPARE(window.radioDock()->widget(), window.simulatorWidget());
      QVERIFY(!action(window, "actionDockRadio")->isChecked());
      // Dropping the floating radio onto the window's bottom area docks it back.
      window.radioDock()->setFloating(false);
      flushDeletes();
      QVERIFY(window.findChildren<QDockWidget *>("RADIO_SIMULATOR").isEmpty());
      QCOMPARE(window.centralWidget(), window.simulatorWidget());
      QVERIFY(action(window, "actionDockRadio")->isChecked());
    }

    void menuBarToggle()
    {
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      window.show();
      action(window, "actionToggleMenuBar")->trigger();
      QVERIFY(!window.menuBar()->isVisible());
      // The action must also belong to the window itself: while the menu bar is hidden, that is
      // what keeps the shortcut for bringing it back working.
      QVERIFY(window.actions().contains(action(window, "actionToggleMenuBar")));
      action(window, "actionToggleMenuBar")->trigger();
      QVERIFY(window.menuBar()->isVisible());
    }

    void missingCapabilitiesDisableActions()
    {
      // Set before the window is built, because the state of the action is checked straight after
      // construction.
      FaultGuard fault("nolua,notelemetry");
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      QVERIFY(!action(window, "actionReloadLua")->isEnabled());
    }

    void helpBoxesStayOnTop()
    {
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      window.show();
      action(window, "actionShowKeymap")->trigger();
      // A second trigger opens a second box instead of reusing the first, which is possible
      // because the boxes are not modal.
      action(window, "actionShowKeymap")->trigger();
      const QList<QMessageBox *> boxes = window.findChildren<QMessageBox *>("SimulatorHelpText");
      QCOMPARE(boxes.size(), 2);
      QMessageBox * box = boxes.first();
      QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
      QVERIFY(!box->isModal());
      QCOMPARE(box->windowTitle(), QString("Simulator Help"));
      QVERIFY(box->text().contains("<tr><td><kbd>DEL|BKSP|ESC</kbd></td><td><pre>[ EXIT ]</pre></td></tr>"));
      QVERIFY(box->text().startsWith("<style>"));
      // The pictures of the help texts are there for the box's rich text.
      bool pictures = false;
      for (QTextDocument * document : box->findChildren<QTextDocument *>()) {
        // A document that does not know the picture returns an empty variant, which turns into a
        // null image, so one document that does hold it is enough.
        const QVariant mouse = document->resource(QTextDocument::ImageResource,
                                                  QUrl("qrc:/images/simulator/icons/svg/mouse.svg"));
        pictures = pictures || !mouse.value<QImage>().isNull();
      }
      QVERIFY(pictures);
      box->close();
      // A closed box goes away by itself, but only once the deferred deletions have run; the other
      // box must stay.
      flushDeletes();
      QCOMPARE(window.findChildren<QMessageBox *>("SimulatorHelpText").size(), 1);
    }

    // Each tool panel opens inside the screen, off the simulator window and off the other panels; where no
    // room is left beside the window (this screen is hardly larger than it), it is docked into the window,
    // as a tab beside the panels docked there. After a restart, a panel never shown before is placed so too.
    void panelsKeepOffTheWindow()
    {
      installSimulatorTools();
      const QVector<Qt::Key> keys = {Qt::Key_F5, Qt::Key_F6, Qt::Key_F2, Qt::Key_F4};
      // The first pass opens the F5 panel and closes the window, which saves the layout. The
      // second pass gets F5 back from that layout and opens F6, F2 and F4, which have no saved
      // place.
      for (const bool restart : {false, true}) {
        // Declared before the window so that it is destroyed after it, since the window is given a
        // pointer to it.
        RadioData radioData;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        QVERIFY(window.setRadioData(&radioData));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Key shortcuts reach only the active window, so it is activated before the keys are sent.
        QApplication::setActiveWindow(&window);
        const QRect screen = window.screen()->availableGeometry();
        // Before the restart only the first panel is opened; the others are opened after it.
        const QVector<Qt::Key> opening = restart ? keys.mid(1) : keys.mid(0, 1);
        for (Qt::Key key : opening) {
          QTest::keyClick(&window, key);
          QTRY_VERIFY(dockFor(window, key)->isVisible());
        }
        QTest::qWait(100);
        QVector<QDockWidget *> floating, docked;
        for (Qt::Key key : restart ? keys : opening) {
          QDockWidget * dock = dockFor(window, key);
          // A panel tabbed behind another is open but not visible. That is accepted only once a
          // docked panel has been seen, so in the first pass F5 itself must be visible.
          QVERIFY2(dock->isVisible() || !docked.isEmpty(), qPrintable(dock->objectName()));
          (dock->isFloating() ? floating : docked) << dock;
        }
        for (QDockWidget * dock : qAsConst(floating)) {
          QVERIFY2(screen.contains(dock->frameGeometry()), qPrintable(dock->objectName()));
          QVERIFY2(!dock->frameGeometry().intersects(window.frameGeometry()), qPrintable(dock->objectName()));
          for (QDockWidget * other : qAsConst(floating))
            QVERIFY2(other == dock || !dock->frameGeometry().intersects(other->frameGeometry()),
                     qPrintable(dock->objectName() + " on " + other->objectName()));
        }
        for (QDockWidget * dock : qAsConst(docked)) {
          if (dock != docked.first())
            QVERIFY2(window.tabifiedDockWidgets(docked.first()).contains(dock), qPrintable(dock->objectName()));
        }
        if (restart)
          QCOMPARE(floating.size() + docked.size(), keys.size());
        window.close();
      }
      // The registry would otherwise carry the installed panels into the tests that follow.
      SimulatorPanels::instance() = SimulatorPanels();
    }

    // A place saved on a larger screen, or dragged half off it, is taken back inside the screen.
    void savedPlacePastTheEdgeComesBackInside()
    {
      // Geometry is stored in Qt's own byte format, so a plain window is used to produce it. The
      // rectangle reaches 1212 pixels across and 934 down.
      QMainWindow elsewhere;
      elsewhere.setGeometry(500, 400, 712, 534);
      SimulatorOptions o = options();
      o.windowGeometry = elsewhere.saveGeometry();
      g.profile[g.sessionId()].simulatorOptions(o);
      RadioData radioData;
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      QVERIFY(window.setRadioData(&radioData));
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      const QRect screen = window.screen()->availableGeometry();
      // Retried, because the window system may report the corrected position only some time after
      // the window is exposed.
      QTRY_VERIFY2(screen.contains(window.frameGeometry()),
               qPrintable(QString("%1,%2 %3x%4").arg(window.frameGeometry().x()).arg(window.frameGeometry().y())
                            .arg(window.frameGeometry().width()).arg(window.frameGeometry().height())));
      window.close();
    }

    // A saved layout with floating panels and the radio in its own window: none of it shows before the
    // simulator window does, and a window whose start-up data are refused, which never starts, shows none.
    void savedPanelsShowWithTheRun()
    {
      installSimulatorTools();
      {
        RadioData radioData;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        QVERIFY(window.setRadioData(&radioData));
        window.show();
        QApplication::setActiveWindow(&window);
        window.showRadioDocked(false);
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6}) {
          QTest::keyClick(&window, key);
          QTRY_VERIFY(dockFor(window, key)->isVisible());
        }
        // Dragged out of the window, where the program docked them for want of room beside it.
        for (Qt::Key key : {Qt::Key_F5, Qt::Key_F6}) {
          dockFor(window, key)->setFloating(true);
          dockFor(window, key)->move(key == Qt::Key_F5 ? QPoint(0, 400) : QPoint(400, 400));
          QVERIFY(dockFor(window, key)->isVisible());
        }
        window.close();
      }
      const auto shown = []() {
        QStringList names;
        // Goes through the top-level widgets of the whole application, so a floating dock that
        // appears without its main window is caught too.
        for (QWidget * top : QApplication::topLevelWidgets())
          if (top->isVisible())
            names << top->objectName();
        return names.join(", ");
      };
      {
        BoxRecorder boxes;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        // Default options name neither a file nor a folder, so setOptions refuses them and reports
        // it in a box. The saved panels must stay hidden afterwards.
        SimulatorOptions noData;
        QVERIFY(!window.setOptions(noData, false));
        QCOMPARE(boxes.texts(), QStringList("Invalid startup data provided. Plese specify a proper file/path."));
        QCoreApplication::processEvents();
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
      }
      {
        RadioData radioData;
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        QVERIFY(window.setRadioData(&radioData));
        // Events are handled before show() so that a panel whose appearance was merely queued
        // would already be visible to the next check.
        QCoreApplication::processEvents();
        QVERIFY2(shown().isEmpty(), qPrintable(shown()));
        window.show();
        QTRY_VERIFY(dockFor(window, Qt::Key_F5)->isVisible() && dockFor(window, Qt::Key_F6)->isVisible());
        QVERIFY(window.radioDock() && window.radioDock()->isVisible());
        window.close();
      }
      SimulatorPanels::instance() = SimulatorPanels();
    }

    void noInstanceMeansAFailedWindow()
    {
      // Construction finishes even without a simulator. The failure shows only through
      // getExitStatus, and simulatorWidget() is then null, so a caller has to ask for the status
      // before using the widget.
      SimulatorMainWindow window(nullptr, "no-such-radio", 0);
      QString message;
      QCOMPARE(window.getExitStatus(&message), -1);
      QCOMPARE(message, QString("ERROR: Failed to create simulator interface, possibly missing or bad library."));
      QVERIFY(!window.simulatorWidget());
      QVERIFY(!window.setRadioData(nullptr));
    }

    void firmwareTraceLog()
    {
      QTemporaryDir logs;
      g.fwTraceLog(true);
      g.appLogsDir(logs.path() + "/logs");
      QString logName;
      {
        SimulatorMainWindow window(nullptr, QString(), 0);
        // Switched off straight after construction, so that later tests do not log. This window
        // goes on writing its log all the same.
        g.fwTraceLog(false);
        logName = window.traceLogName();
        RadioData radioData;
        QVERIFY(window.setRadioData(&radioData));
        window.show();
        QTest::qWait(300);
        // The window is closed, and destroyed at the end of the block, before the file is read, so
        // that the log is complete.
        window.close();
      }
      QVERIFY(QFileInfo(logName).fileName().startsWith("FirmwareDebug_"));
      QFile file(logName);
      QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
      const QStringList lines = QString(file.readAll()).split('\n', Qt::SkipEmptyParts);
      auto at = [&](const QString & prefix) {
        for (int i = 0; i < lines.size(); ++i)
          if (lines.at(i).startsWith(prefix))
            return i;
        return -1;
      };
      // at() gives -1 for a missing line, which would pass a plain "less than". Once INIT is known
      // to be present, each comparison below also proves that the later line exists: INIT, battery
      // input, DATA, START, STOP.
      QVERIFY2(at("INIT") >= 0, qPrintable(lines.join('\n')));
      QVERIFY(at("INIT") < at("INPUT 5 0"));
      QVERIFY(at("INPUT 5 0") < at("DATA"));
      QVERIFY(at("DATA") < at("START - tests=1"));
      QVERIFY(at("START") < at("STOP"));
    }

    void reloadRadioDataRestarts()
    {
      FaultGuard none("");
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      TraceBuffer trace;
      window.simulator()->addTracebackDevice(&trace);
      RadioData radioData;
      window.setRadioData(&radioData);
      window.show();
      QTRY_VERIFY(trace.lines().filter("START").size() == 1);
      action(window, "actionReloadRadioData")->trigger();
      QTRY_VERIFY(trace.lines().filter("START").size() == 2);
      QVERIFY(trace.lines().filter("STOP").size() >= 1);
      // The buffer is destroyed before the window, being declared after it. The run is therefore
      // stopped and the buffer taken off here, or the simulator would keep a pointer to a dead
      // device.
      window.simulatorWidget()->stop();
      window.simulator()->removeTracebackDevice(&trace);
    }

    // F9 on a run that is slow to stop, and the window, as a document opens it, closed meanwhile: the close
    // waits for the restart, and the closed window's run stays stopped.
    void closedWhileTheRunRestarts()
    {
      FaultGuard slow("stuckrunning");
      BoxRecorder boxes;
      RadioData radioData;
      // Declared before the window is made and never taken off the simulator, so it has to outlive
      // the run.
      TraceBuffer trace;
      // Made on the heap because WA_DeleteOnClose deletes the window when it closes. The QPointer
      // turns null at that moment, which is how the test sees the end.
      auto * window = new SimulatorMainWindow(nullptr, "kelvra-x9d+", 0);
      window->setAttribute(Qt::WA_DeleteOnClose);
      QPointer<SimulatorMainWindow> alive(window);
      window->simulator()->addTracebackDevice(&trace);
      QVERIFY(window->setRadioData(&radioData));
      window->show();
      QVERIFY(QTest::qWaitForWindowExposed(window));
      QApplication::setActiveWindow(window);
      QTRY_VERIFY(window->isActiveWindow());
      QTRY_COMPARE(trace.lines().filter("START").size(), 1);
      CloseMark mark(window, trace);
      // Set before the key press, so that the close falls into the time the restart spends waiting
      // for the slow run to stop.
      QTimer::singleShot(100, window, &QWidget::close);
      QTest::keyClick(window, Qt::Key_F9);
      QTRY_VERIFY_WITH_TIMEOUT(!alive, 10000);
      // The lines written from the close onwards: a START among them would mean that the closed
      // window had begun a new run. The mark is an object of its own and stays valid after the
      // window is gone.
      const QStringList afterClose = trace.lines().mid(mark.at);
      QVERIFY2(mark.at >= 0 && afterClose.filter("START").isEmpty(), qPrintable(afterClose.join('|')));
      QTRY_VERIFY(boxes.texts().contains("Radio firmware error: Timeout while trying to stop simulation!"));
    }
};

QTEST_MAIN(TestSimulatorMainWindow)
#include "tst_simulatormainwindow.moc"
