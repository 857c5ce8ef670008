/*
 * Checks the radio outputs panel, which shows channels, mixes, logical switches and global
 * variables as grids inside scroll areas. Some tests build the panel alone on a
 * RecordingSimulator, call start() to fill the grids, emit the simulator's signals by hand and
 * read the cells. The others open the whole simulator window and look at the headings or drag the
 * sticks. Cells are found by row and column, so the tests fix the layout along with the values,
 * and they must fetch the contents again after a restart.
 */
#include "appdata.h"
#include "radiodata.h"
#include "radiooutputswidget.h"
#include "simulatormainwindow.h"
#include "simulatortools.h"
#include "simulatorwidget.h"
#include "translations.h"
#include "toolstestsupport.h"
#include "virtualjoystickwidget.h"

#include <QDockWidget>
#include <QGraphicsView>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QToolButton>
#include <QtTest>

namespace {

// Presses the stick's ball at the centre of its view, drags it to a point given as a fraction
// of the view (0..1 each way) and holds it there.
void dragStick(VirtualJoystickWidget* stick, QPointF to)
{
  QGraphicsView* view = stick->findChild<QGraphicsView*>();
  QWidget* port = view->viewport();
  // The ball rests at the scene's origin, so this is where the press has to land to catch it.
  const QPoint centre = view->mapFromScene(QPointF(0, 0));
  const QPoint target(int(port->width() * to.x()), int(port->height() * to.y()));
  QMouseEvent press(QEvent::MouseButtonPress, centre, port->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(port, &press);
  // The ball is led there in five moves, and the last one lands exactly on the target. No release
  // is sent: the caller must end the drag with releaseStick().
  for (int i = 1; i <= 5; ++i) {
    const QPoint at = centre + (target - centre) * i / 5;
    // During a move no button has changed, so the first button argument is none, while the second
    // says that the left one is still down.
    QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(port, &move);
  }
}

void releaseStick(VirtualJoystickWidget* stick, QPointF at)
{
  QGraphicsView* view = stick->findChild<QGraphicsView*>();
  QWidget* port = view->viewport();
  const QPoint point(int(port->width() * at.x()), int(port->height() * at.y()));
  QMouseEvent release(QEvent::MouseButtonRelease, point, port->mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  // sendEvent() delivers at once and straight to the viewport, so a point on its outer edge, such
  // as (1.0, 0.0), still arrives.
  QCoreApplication::sendEvent(port, &release);
}

QWidget* contents(RadioOutputsWidget& panel, const char* scroll)
{
  // Null until start() has filled the scroll area, which layouts() checks.
  return panel.findChild<QScrollArea*>(scroll)->widget();
}

QString labelAt(QWidget* area, int row, int column)
{
  auto* grid = qobject_cast<QGridLayout*>(area->layout());
  QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  // The marker keeps a cell without a label apart from a label that is still empty, as a channel's
  // value is before its first signal.
  return label ? label->text() : QString("<none>");
}

// Shows the simulator window with its radio outputs panel's dock open; the panel, or null.
RadioOutputsWidget* showOutputsPanel(SimulatorMainWindow& window)
{
  window.resize(1200, 900);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window))
    return nullptr;
  auto* panel = window.findChild<RadioOutputsWidget*>();
  QWidget* dock = panel ? panel->parentWidget() : nullptr;
  // The panel may sit any number of levels below its dock, so the parents are climbed until one is
  // a dock. It is opened because a closed dock would keep the panel hidden.
  while (dock && !qobject_cast<QDockWidget*>(dock))
    dock = dock->parentWidget();
  if (!dock)
    return nullptr;
  dock->show();
  return panel;
}

}  // namespace

class TestRadioOutputs : public QObject
{
    Q_OBJECT

  private slots:
    void calcRESXto100_data()
    {
      QTest::addColumn<int>("x");
      QTest::addColumn<int>("percent");
      // Full scale is 1024, and the result is rounded to the nearest whole, the same way on both
      // sides of zero: 6 is 0.59 % and gives 1, 5 is 0.49 % and gives 0, -6 gives -1. Values
      // beyond full scale are not cut.
      for (auto pair : {QPair<int, int>{1024, 100}, {512, 50}, {1536, 150}, {6, 1}, {5, 0}, {-6, -1}, {-1024, -100}})
        QTest::newRow(qPrintable(QString::number(pair.first))) << pair.first << pair.second;
    }

    void calcRESXto100()
    {
      QFETCH(int, x);
      QFETCH(int, percent);
      QCOMPARE(::calcRESXto100(x), percent);
    }

    void layouts_data()
    {
      QTest::addColumn<QString>("firmwareId");
      QTest::newRow("X9D+") << "kelvra-x9d+";
      QTest::newRow("9X") << "kelvra-9x";
      QTest::newRow("X12S") << "kelvra-x12s";
    }

    void layouts()
    {
      QFETCH(QString, firmwareId);
      Firmware* firmware = useFirmware(firmwareId);
      // The panel shows at most 32 outputs, whatever the firmware offers.
      const int outputs = qMin(32, firmware->getCapability(CAP_OUTPUTS));
      const int switches = firmware->getCapability(CAP_LOGICAL_SWITCHES);
      const int gvars = firmware->getCapability(CAP_GVARS);
      const int modes = firmware->getCapability(CAP_FLIGHT_MODES);
      RecordingSimulator sim;
      RadioOutputsWidget panel(&sim, firmware);
      // The grids don't exist before start(), so nothing may be read from them yet.
      QVERIFY(!contents(panel, "channelsScroll"));
      panel.start();

      QWidget* channels = contents(panel, "channelsScroll");
      QCOMPARE(labelAt(channels, 0, 0), QString(" CH1 "));
      QCOMPARE(labelAt(channels, 0, outputs - 1), QString(" CH%1 ").arg(outputs));
      // One column past the last output must have no label at all.
      QCOMPARE(labelAt(channels, 0, outputs), QString("<none>"));
      QCOMPARE(labelAt(channels, 1, 0), QString());
      QCOMPARE(channels->findChildren<QSlider*>().size(), outputs);
      QCOMPARE(contents(panel, "mixersScroll")->findChildren<QSlider*>().size(), outputs);

      QWidget* ls = contents(panel, "logicalSwitchesScroll");
      // Up to 16 switches take two rows, more take four. 64 switches make 16 columns, numbered
      // along each row, so 64 stands at row 3, column 15.
      const int rows = switches <= 16 ? 2 : 4;
      const int columns = switches / rows;
      QCOMPARE(labelAt(ls, 0, 0), QString("01"));
      QCOMPARE(labelAt(ls, rows - 1, columns - 1), QString("%1").arg(switches, 2, 10, QChar('0')));
      QCOMPARE(ls->findChildren<QLabel*>().size(), switches);

      // Row 0 holds the flight modes and column 0 the variables, so FM0 stands in column 1 and
      // variable n in row n.
      if (gvars) {
        QWidget* gv = contents(panel, "globalVarsScroll");
        QCOMPARE(labelAt(gv, 0, 1), QString("FM0"));
        QCOMPARE(labelAt(gv, 0, modes), QString("FM%1").arg(modes - 1));
        QCOMPARE(labelAt(gv, gvars, 0), QString("GV%1").arg(gvars));
        QCOMPARE(labelAt(gv, 1, 1), QString("0"));
      }
      // The numbers above come from the firmware itself. These fixed ones make sure that the full
      // layout is really among those tested.
      if (firmwareId == "kelvra-x9d+") {
        QCOMPARE(outputs, 32);
        QCOMPARE(switches, 64);
        QCOMPARE(columns, 16);
      }
    }

    void values()
    {
      Firmware* firmware = useFirmware("kelvra-x9d+");
      RecordingSimulator sim;
      RadioOutputsWidget panel(&sim, firmware);
      panel.start();
      // The third argument is the channel's limit. It sets the range of the bar, while the
      // percentage is still taken of 1024.
      emit sim.channelOutValueChange(0, 1536, 1536);
      // 2000 is past the limit: the text says 195%, and the bar stops at 1024.
      emit sim.channelOutValueChange(1, 2000, 1024);
      // Channel 40 lies beyond the 32 columns shown and must be passed over.
      emit sim.channelOutValueChange(40, 100, 1024);
      emit sim.channelMixValueChange(2, -512, 1024);
      QWidget* channels = contents(panel, "channelsScroll");
      QCOMPARE(labelAt(channels, 1, 0), QString("150%"));
      QCOMPARE(labelAt(channels, 1, 1), QString("195%"));
      const QList<QSlider*> bars = channels->findChildren<QSlider*>();
      auto barAt = [](QWidget* area, int column) {
        return qobject_cast<QSlider*>(qobject_cast<QGridLayout*>(area->layout())->itemAtPosition(2, column)->widget());
      };
      QCOMPARE(barAt(channels, 0)->value(), 1536);
      QCOMPARE(barAt(channels, 0)->maximum(), 1536);
      QCOMPARE(barAt(channels, 1)->value(), 1024);
      QCOMPARE(labelAt(contents(panel, "mixersScroll"), 1, 2), QString("-50%"));
      // The mix sent for index 2 may not appear among the channel outputs.
      QCOMPARE(labelAt(channels, 1, 2), QString());

      struct
      {
        int value, precision, unit;
        const char* text;
      } gvars[] = {{25, 0, 1, "25%"}, {25, 1, 0, "2.5"}, {-7, 1, 0, "-0.7"}};
      QWidget* gv = contents(panel, "globalVarsScroll");
      for (const auto& c : gvars) {
        // The value takes the low 16 bits, then come the flight mode from bit 16, the precision
        // from bit 24 and the unit from bit 26. 25 with one decimal in mode 1 is 0x01010019. -7 is
        // stored as 0xFFF9, so the panel has to restore its sign.
        const int packed = (c.value & 0xFFFF) | (1 << 16) | (c.precision << 24) | (c.unit << 26);
        emit sim.gVarValueChange(3, packed);
        // Index 3 is the fourth variable, row 4, and mode 1 is column 2.
        QCOMPARE(labelAt(gv, 4, 2), QString(c.text));
      }
      // Flight mode 9 and, further down, switch 200 are sent with no check after them; the panel
      // has only to survive them.
      emit sim.gVarValueChange(3, 77 | (9 << 16));

      emit sim.virtualSwValueChange(4, 1);
      QLabel* ls5 = qobject_cast<QLabel*>(
        qobject_cast<QGridLayout*>(contents(panel, "logicalSwitchesScroll")->layout())->itemAtPosition(0, 4)->widget());
      // A switch that is on is marked by its background role and bold type, and going off restores
      // the role.
      QCOMPARE(ls5->backgroundRole(), QPalette::Dark);
      QVERIFY(ls5->font().bold());
      emit sim.virtualSwValueChange(4, 0);
      QCOMPARE(ls5->backgroundRole(), QPalette::Window);
      emit sim.virtualSwValueChange(200, 1);

      emit sim.phaseChanged(2, "FM2");
      auto* fm2 = qobject_cast<QLabel*>(qobject_cast<QGridLayout*>(gv->layout())->itemAtPosition(1, 3)->widget());
      auto* fm1 = qobject_cast<QLabel*>(qobject_cast<QGridLayout*>(gv->layout())->itemAtPosition(1, 2)->widget());
      // The active mode's column is set off by its text role. FM2 is in column 3, since column 0
      // holds the names.
      QCOMPARE(fm2->foregroundRole(), QPalette::BrightText);
      QCOMPARE(fm1->foregroundRole(), QPalette::WindowText);
      // A mode of -1 means that none is active, so the mark has to go from the column that had it.
      emit sim.phaseChanged(-1, QString());
      QCOMPARE(fm2->foregroundRole(), QPalette::WindowText);

      panel.restart();
      // Widgets given to deleteLater() go only when this event is handled. No event loop runs
      // here, so it is forced before the new cells are read.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCOMPARE(labelAt(contents(panel, "channelsScroll"), 1, 0), QString());
      QCOMPARE(labelAt(contents(panel, "globalVarsScroll"), 4, 2), QString("0"));
    }

    void stateRoundTrip()
    {
      Firmware* firmware = useFirmware("kelvra-x9d+");
      RecordingSimulator sim;
      {
        SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
        // An empty state makes the panel start with its defaults, whatever an earlier run left in
        // the profile. The options are changed as a copy and have to be handed back.
        options.radioOutputsState.clear();
        g.profile[g.sessionId()].simulatorOptions(options);
        RadioOutputsWidget panel(&sim, firmware);
        QVERIFY(!panel.findChild<QToolButton*>("btnMixes")->isChecked());
        QVERIFY(panel.findChild<QToolButton*>("btnChannels")->isChecked());
        // isHidden() tells whether this area was itself hidden. isVisible() would be false for
        // every area, as the panel is never shown.
        QVERIFY(panel.findChild<QWidget*>("mixersWidget")->isHidden());
        panel.findChild<QToolButton*>("btnLogiSw")->setChecked(false);
        panel.findChild<QToolButton*>("btnMixes")->setChecked(true);
      }
      // Read after the first panel is gone, so its last changes are in the saved state.
      const QByteArray saved = g.profile[g.sessionId()].simulatorOptions().radioOutputsState;
      QDataStream stream(saved);
      quint16 version;
      // The state begins with a 16-bit version number, which must stay 2 as long as the layout of
      // the data does.
      stream >> version;
      QCOMPARE(version, quint16(2));
      RadioOutputsWidget panel(&sim, firmware);
      QVERIFY(!panel.findChild<QToolButton*>("btnLogiSw")->isChecked());
      QVERIFY(panel.findChild<QWidget*>("logicalSwitchesWidget")->isHidden());
      QVERIFY(panel.findChild<QToolButton*>("btnMixes")->isChecked());
      QVERIFY(!panel.findChild<QWidget*>("mixersWidget")->isHidden());
    }

    void headingsHoldTheirCaptions_data()
    {
      QTest::addColumn<QString>("language");
      QTest::addColumn<int>("points");  // the desktop's font size; 0: Qt's own choice
      QTest::newRow("English") << "en" << 0;
      QTest::newRow("German") << "de" << 0;
      QTest::newRow("Chinese") << "zh_CN" << 0;
      // The headings take their size from the style sheet, whatever the desktop's font.
      QTest::newRow("Chinese, small desktop font") << "zh_CN" << 6;
      QTest::newRow("English, small desktop font") << "en" << 6;
      QTest::newRow("Chinese, large desktop font") << "zh_CN" << 14;
    }

    // In the simulator window, styled as it is, every area's heading holds each line of its caption
    // in the heading's own font, and the four headings stay one width.
    void headingsHoldTheirCaptions()
    {
      QFETCH(QString, language);
      QFETCH(int, points);
      g.locale(language);
      Translations::installTranslators();
      const QFont desktop = QApplication::font();
      if (points) {
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
      }
      useStandin("kelvra-x9d+");
      // The window needs a firmware and the simulator tools in place before it is built.
      installSimulatorTools();
      {
        SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
        RadioData radioData;
        QVERIFY(window.setRadioData(&radioData));
        RadioOutputsWidget* panel = showOutputsPanel(window);
        QVERIFY(panel);
        QTRY_VERIFY(panel->isVisible());
        QTest::qWait(20);
        QList<QLabel*> headings;
        for (QLabel* label : panel->findChildren<QLabel*>()) {
          // The headings are labels marked with a property of their own, which sets them apart
          // from the many labels in the grids.
          if (label->property("heading").toBool())
            headings << label;
        }
        QCOMPARE(headings.size(), 4);
        QStringList captions;
        for (QLabel* heading : headings)
          captions << heading->text();
        // Were the translation not loaded, the English captions would be measured and the Chinese
        // rows would pass without testing anything.
        if (language == "zh_CN")
          QVERIFY2(captions.contains(QString::fromUtf8("\u903b\n\u8f91")), qPrintable(captions.join('|')));
        for (QLabel* heading : headings) {
          QCOMPARE(heading->width(), headings.at(0)->width());
          const QFontMetrics metrics(heading->font());
          // A caption may be broken over several lines, and the widest has to fit. Each is
          // measured alone, against the width left inside the label's margins.
          for (const QString& line : heading->text().split('\n')) {
            QVERIFY2(metrics.horizontalAdvance(line) <= heading->contentsRect().width(),
                     qPrintable(QString("%1: %2 px in %3 px").arg(line).arg(metrics.horizontalAdvance(line))
                                  .arg(heading->contentsRect().width())));
          }
        }
        // The simulation is stopped while the window still exists. The window is then destroyed
        // before the font and language change back.
        window.simulatorWidget()->stop();
      }
      // Font, locale and translators belong to the whole program, so they are put back for the
      // tests that follow.
      QApplication::setFont(desktop);
      g.locale("en");
      Translations::installTranslators();
    }

    // Sticks dragged with the mouse reach the stand-in and come back as CH1 to CH4.
    void draggedSticksMoveTheChannels()
    {
      useStandin("kelvra-x9d+");
      installSimulatorTools();
      SimulatorMainWindow window(nullptr, "kelvra-x9d+", 0);
      RadioData radioData;
      QVERIFY(window.setRadioData(&radioData));
      RadioOutputsWidget* panel = showOutputsPanel(window);
      QVERIFY(panel);
      // The window starts the panel in its own time, so the test waits for the grid before keeping
      // a pointer to it.
      QTRY_VERIFY(contents(*panel, "channelsScroll"));
      QWidget* channels = contents(*panel, "channelsScroll");

      VirtualJoystickWidget* left = window.simulatorWidget()->leftStick();
      VirtualJoystickWidget* right = window.simulatorWidget()->rightStick();
      // The top right corner. View coordinates grow downwards but the stick counts up as positive,
      // so both of its channels go to 100%.
      dragStick(left, QPointF(1.0, 0.0));
      QTRY_COMPARE(labelAt(channels, 1, 0), QString("100%"));
      QTRY_COMPARE(labelAt(channels, 1, 1), QString("100%"));
      releaseStick(left, QPointF(1.0, 0.0));
      // The bottom left corner, where both channels go to -100%.
      dragStick(right, QPointF(0.0, 1.0));
      QTRY_COMPARE(labelAt(channels, 1, 2), QString("-100%"));
      QTRY_COMPARE(labelAt(channels, 1, 3), QString("-100%"));
      releaseStick(right, QPointF(0.0, 1.0));
      // Let go, the stick springs back on the axis of CH4. CH3 is not checked here.
      QTRY_COMPARE(labelAt(channels, 1, 3), QString("0%"));
      window.simulatorWidget()->stop();
    }
};

QTEST_MAIN(TestRadioOutputs)
#include "tst_radiooutputs.moc"
