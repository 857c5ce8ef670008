/*
 * Checks the radio faces of the simulator, one widget class per kind of radio, against tables of
 * expected behaviour. A FaceRig builds the face that belongs to a firmware, feeds it key and mouse
 * events and records its two outgoing signals, key changes and encoder steps, in spies that the
 * tests then read. Further tests compare the faces' pictures, key areas, sizes, colours and help
 * texts. The screenshot and backlight settings live in the global g, so the tests that change them
 * have to put them back for those that follow.
 */
#include "buttonswidget.h"
#include "radiokeywidget.h"
#include "simulateduiwidget9X.h"
#include "simulateduiwidgetX10.h"
#include "simulateduiwidgetX12.h"
#include "simulateduiwidgetX7.h"
#include "simulateduiwidgetX9.h"
#include "simulateduiwidgetX9E.h"
#include "simulateduiwidgetXLITE.h"
#include "simulationtestsupport.h"
#include "simulatorinterface.h"
#include "simulatorrig.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Lets a signal spy keep an argument of this enum type in a QVariant; initTestCase registers the
// type under its name as well.
Q_DECLARE_METATYPE(RadioWidget::RadioWidgetType)

namespace {
  // Lies outside the key indices (0 to 14) and steps (-1 to 1) in the tables; 0 would not do,
  // being a valid key index and a valid step.
  const int none = -100;  // no key pressed, no encoder step

  // One face built for a firmware, on a host widget standing for the run controller.
  struct FaceRig
  {
    SimulatorInterface * simulator;
    QString id;
    QWidget host;
    SimulatedUIWidget * face;
    // Pointers, because a spy needs the face, which exists only once the constructor has chosen
    // its class.
    std::unique_ptr<QSignalSpy> keys;
    std::unique_ptr<QSignalSpy> steps;

    explicit FaceRig(const QString & firmwareId)
    {
      useStandin(firmwareId);
      id = SimulatorLoader::findSimulatorByFirmwareName(firmwareId);
      simulator = SimulatorLoader::loadSimulator(id);
      const Board::Type board = getCurrentBoard();
      switch (board) {
        case Board::BOARD_TYPE_X7: face = new SimulatedUIWidgetX7(simulator, &host); break;
        case Board::BOARD_TYPE_X9D:
        case Board::BOARD_TYPE_X9D_PLUS: face = new SimulatedUIWidgetX9(simulator, &host); break;
        case Board::BOARD_TYPE_X9E: face = new SimulatedUIWidgetX9E(simulator, &host); break;
        case Board::BOARD_TYPE_X10: face = new SimulatedUIWidgetX10(simulator, &host); break;
        case Board::BOARD_TYPE_X12S: face = new SimulatedUIWidgetX12(simulator, &host); break;
        case Board::BOARD_TYPE_X_LITE: face = new SimulatedUIWidgetXLITE(simulator, &host); break;
        // Boards not named above get the 9X face; the kelvra-sky9x rows rely on this.
        default: face = new SimulatedUIWidget9X(simulator, &host); break;
      }
      // Attached after the face is built, so signals sent from its constructor are not recorded.
      keys.reset(new QSignalSpy(face, &SimulatedUIWidget::controlValueChange));
      steps.reset(new QSignalSpy(face, &SimulatedUIWidget::simulatorWheelEvent));
    }

    // Destroys in the reverse order of creation: the face uses the simulator, and the simulator's
    // code lies in the plug-in, which may be unloaded only when the object is gone. Deleting the
    // face also takes it off the host, which therefore does not delete it a second time.
    ~FaceRig()
    {
      delete face;
      delete simulator;
      SimulatorLoader::unloadSimulator(id);
    }

    // The event goes to the host and not to the face, so a test passes only if the face picks up
    // the keys of its parent. sendEvent returns after the delivery, so the spies can be read at
    // once.
    void key(int code, Qt::KeyboardModifiers mods, bool press)
    {
      QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, code, mods);
      QApplication::sendEvent(&host, &event);
    }

    // The key index the last report pressed, or none.
    int pressedKey() const
    {
      // Walks from the oldest report and stops at the first press. In a report, argument 1 is the
      // key index and argument 2 is 1 for a press and 0 for a release.
      for (const QList<QVariant> & call : *keys)
        if (call.at(2).toInt() == 1)
          return call.at(1).toInt();
      return none;
    }

    // The latest step, or none if the encoder never moved; a step of 0 is a report too and differs
    // from none.
    int encoderStep() const { return steps->isEmpty() ? none : steps->last().at(0).toInt(); }

    ButtonsWidget * panel(const QString & name) const { return face->findChild<ButtonsWidget *>(name); }
  };

  // Takes the picture's path out of the panel's style sheet: url(:/images/simulator/9X/9xdb.png)
  // gives 9X/9xdb.png. Without a match the result is empty, and the image loaded from it is null.
  QString restPicture(const ButtonsWidget * panel)
  {
    static const QRegularExpression url("url\\(:/images/simulator/([^)]+)\\)");
    return url.match(panel->styleSheet()).captured(1);
  }
}

// A test with a _data slot runs once per row, and building a new rig in each run starts it with
// empty spies.
class TestFaces : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      qRegisterMetaType<RadioWidget::RadioWidgetType>("RadioWidget::RadioWidgetType");
      // Screenshots go to the clipboard unless a test asks for files, so none are left on disk.
      g.snapToClpbrd(true);
    }

    void keyboardKeys_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("key");
      QTest::addColumn<int>("modifiers");
      QTest::addColumn<int>("radioKey");
      QTest::addColumn<int>("step");
      // A row names the expected key index or the expected encoder step, with none for what must
      // not be reported. The X7 minus row therefore wants no key and one step of -1, while 9X up
      // wants key 3 and no step. The same keyboard key can stand for different radio keys: Up is 3
      // on the 9X and 0 on the X9D.
      const struct
      {
        const char * name;
        const char * firmware;
        int key;
        int mods;
        int radioKey;
        int step;
      } rows[] = {
        {"9X up", "kelvra-9x", Qt::Key_Up, 0, 3, none},
        {"9X page up", "kelvra-9x", Qt::Key_PageUp, 0, 3, none},
        {"9X down", "kelvra-9x", Qt::Key_Down, 0, 2, none},
        {"9X right is minus", "kelvra-9x", Qt::Key_Right, 0, 4, none},
        {"9X equal is plus", "kelvra-9x", Qt::Key_Equal, 0, 5, none},
        {"9X enter", "kelvra-9x", Qt::Key_Return, 0, 0, none},
        {"9X escape", "kelvra-9x", Qt::Key_Escape, 0, 1, none},
        {"9X shift held", "kelvra-9x", Qt::Key_Up, Qt::ShiftModifier, none, none},
        {"9X keypad", "kelvra-9x", Qt::Key_Enter, Qt::KeypadModifier, 0, none},
        {"9X encoder insert", "kelvra-sky9x", Qt::Key_Insert, 0, 14, none},
        {"X7 page up", "kelvra-x7", Qt::Key_PageUp, 0, 3, none},
        {"X7 down is menu", "kelvra-x7", Qt::Key_Down, 0, 0, none},
        {"X7 minus", "kelvra-x7", Qt::Key_Minus, 0, none, -1},
        {"X7 equal", "kelvra-x7", Qt::Key_Equal, 0, none, -1},
        {"X7 left", "kelvra-x7", Qt::Key_Left, 0, none, -1},
        {"X7 plus", "kelvra-x7", Qt::Key_Plus, 0, none, 1},
        {"X7 right", "kelvra-x7", Qt::Key_Right, 0, none, 1},
        {"X9D up is menu", "kelvra-x9d+", Qt::Key_Up, 0, 0, none},
        {"X9D page up", "kelvra-x9d", Qt::Key_PageUp, 0, 0, none},
        {"X9D left is plus", "kelvra-x9d+", Qt::Key_Left, 0, 4, none},
        {"X9D right is minus", "kelvra-x9d+", Qt::Key_Right, 0, 5, none},
        {"X-Lite S", "kelvra-xlite", Qt::Key_S, 0, 0, none},
        {"X-Lite left", "kelvra-xlite", Qt::Key_Left, 0, 6, none},
        {"X-Lite right", "kelvra-xlite", Qt::Key_Right, 0, 5, none},
        {"X-Lite page up", "kelvra-xlite", Qt::Key_PageUp, 0, 4, none},
        {"X9E up", "kelvra-x9e", Qt::Key_Up, 0, 0, none},
        {"X9E down", "kelvra-x9e", Qt::Key_Down, 0, 3, none},
        {"X9E left", "kelvra-x9e", Qt::Key_Left, 0, none, -1},
        {"X9E right", "kelvra-x9e", Qt::Key_Right, 0, none, 1},
        {"X9E page up", "kelvra-x9e", Qt::Key_PageUp, 0, 0, none},
        {"X9E backspace", "kelvra-x9e", Qt::Key_Backspace, 0, 1, none},
        {"X9E alt held", "kelvra-x9e", Qt::Key_Up, Qt::AltModifier, none, none},
        {"X10 up", "kelvra-x10", Qt::Key_Up, 0, 3, none},
        {"X10 down", "kelvra-x10", Qt::Key_Down, 0, 4, none},
        {"X10 left", "kelvra-x10", Qt::Key_Left, 0, 6, none},
        {"X10 right", "kelvra-x10", Qt::Key_Right, 0, 5, none},
        {"X10 page up", "kelvra-x10", Qt::Key_PageUp, 0, none, none},
        {"X10 escape", "kelvra-x10", Qt::Key_Escape, 0, 4, none},
        {"X10 minus", "kelvra-x10", Qt::Key_Minus, 0, none, -1},
        {"X12S up", "kelvra-x12s", Qt::Key_Up, 0, 3, none},
        {"X12S down", "kelvra-x12s", Qt::Key_Down, 0, 4, none},
        {"X12S page up", "kelvra-x12s", Qt::Key_PageUp, 0, 0, none},
        {"X12S delete", "kelvra-x12s", Qt::Key_Delete, 0, 4, none},
      };
      // The row name appears in the test's output and can be given on the command line to run that
      // row alone.
      for (const auto & row : rows)
        QTest::newRow(row.name) << row.firmware << row.key << row.mods << row.radioKey << row.step;
    }

    void keyboardKeys()
    {
      QFETCH(QString, firmware);
      QFETCH(int, key);
      QFETCH(int, modifiers);
      QFETCH(int, radioKey);
      QFETCH(int, step);
      FaceRig rig(firmware);
      rig.key(key, Qt::KeyboardModifiers(modifiers), true);
      QCOMPARE(rig.pressedKey(), radioKey);
      QCOMPARE(rig.encoderStep(), step);
      rig.key(key, Qt::KeyboardModifiers(modifiers), false);
      // Rows without a radio key are left out, since their spy is empty and last() needs an
      // element.
      if (radioKey != none)
        QCOMPARE(rig.keys->last().at(2).toInt(), 0);
      // A press of a scroll key is one step; its release sends nothing.
      QCOMPARE(rig.steps->size(), step == none ? 0 : 1);
    }

    void helpEntries_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("entries");
      QTest::addColumn<QString>("first");
      QTest::newRow("9X") << "kelvra-9x" << 6 << "<pre>[ UP ]</pre>";
      // The encoder adds two entries to the six of the plain 9X.
      QTest::newRow("9X with encoder") << "kelvra-sky9x" << 8 << "<pre>[ UP ]</pre>";
      QTest::newRow("X7") << "kelvra-x7" << 6 << "<pre>[ PAGE ]</pre>";
      QTest::newRow("X9D") << "kelvra-x9d+" << 6 << "<pre>[ MENU ]</pre>";
      QTest::newRow("X-Lite") << "kelvra-xlite" << 7 << "<pre>[ UP ]</pre>";
      QTest::newRow("X9E") << "kelvra-x9e" << 6 << "<pre>[ MENU ]</pre>";
      QTest::newRow("X10") << "kelvra-x10" << 8 << "<pre>[ MDL ]</pre>";
      QTest::newRow("X12S") << "kelvra-x12s" << 9 << "<pre>[ PgUp ]</pre>";
    }

    void helpEntries()
    {
      QFETCH(QString, firmware);
      QFETCH(int, entries);
      QFETCH(QString, first);
      FaceRig rig(firmware);
      const auto help = rig.face->getKeymapHelp();
      QCOMPARE(help.size(), entries);
      // In an entry, first is the text for the keyboard or mouse and second the label of the radio
      // key.
      QCOMPARE(help.first().second, first);
      for (const auto & entry : help)
        QVERIFY(!entry.first.isEmpty());
    }

    void ninexHelpTexts()
    {
      FaceRig plain("kelvra-9x");
      const auto help = plain.face->getKeymapHelp();
      QVERIFY(help.at(0).first.endsWith("width=20 height=18 /><font size=+3>&#x21d1;</font>"));
      // On the plain 9X the middle mouse button acts as the same key as Enter, index 0 in both
      // tables, so the help shows a mouse beside it. With an encoder the button is key 14 instead,
      // and the entry must be ENTER alone.
      QVERIFY(help.at(4).first.startsWith("ENTER|<img src='qrc:/images/simulator/icons/svg/mouse.svg'"));
      FaceRig encoder("kelvra-sky9x");
      QCOMPARE(encoder.face->getKeymapHelp().at(4).first, QString("ENTER"));
      QCOMPARE(encoder.face->getKeymapHelp().at(0).first, QString("<font size=+3>&uarr;</font>|PG-UP"));
    }

    void middleClick_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("radioKey");
      QTest::newRow("9X menu") << "kelvra-9x" << 0;
      // The same index that the Insert key gives on this radio in the keyboard table.
      QTest::newRow("9X encoder button") << "kelvra-sky9x" << 14;
      QTest::newRow("X7 enter") << "kelvra-x7" << 2;
      QTest::newRow("X9E enter") << "kelvra-x9e" << 2;
      QTest::newRow("X12S enter") << "kelvra-x12s" << 2;
    }

    void middleClick()
    {
      QFETCH(QString, firmware);
      QFETCH(int, radioKey);
      FaceRig rig(firmware);
      // Sent to the face itself and near its corner: the middle button works without pointing at a
      // key.
      QTest::mousePress(rig.face, Qt::MiddleButton, Qt::NoModifier, QPoint(1, 1));
      QCOMPARE(rig.pressedKey(), radioKey);
      QTest::mouseRelease(rig.face, Qt::MiddleButton, Qt::NoModifier, QPoint(1, 1));
      QCOMPARE(rig.keys->last().at(2).toInt(), 0);
    }

    void clicks_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QString>("panel");
      QTest::addColumn<QPoint>("point");
      QTest::addColumn<int>("radioKey");
      QTest::newRow("X9D page") << "kelvra-x9d+" << "leftbuttons" << QPoint(20, 100) << 3;
      // A point inside the panel but in no key's area must report nothing at all.
      QTest::newRow("X9D between keys") << "kelvra-x9d+" << "leftbuttons" << QPoint(20, 80) << none;
      QTest::newRow("X-Lite ring centre") << "kelvra-xlite" << "rightbuttons" << QPoint(49, 91) << 2;
      QTest::newRow("9X up") << "kelvra-9x" << "leftbuttons" << QPoint(68, 40) << 3;
      QTest::newRow("X10 page") << "kelvra-x10" << "leftbuttons" << QPoint(74, 148) << 1;
      QTest::newRow("X12S ENT") << "kelvra-x12s" << "rightbuttons" << QPoint(74, 190) << 2;
      QTest::newRow("X9E page") << "kelvra-x9e" << "leftbuttons" << QPoint(100, 100) << 3;
    }

    void clicks()
    {
      QFETCH(QString, firmware);
      QFETCH(QString, panel);
      QFETCH(QPoint, point);
      QFETCH(int, radioKey);
      FaceRig rig(firmware);
      // The points of the table are relative to this panel and not to the face.
      ButtonsWidget * buttons = rig.panel(panel);
      QVERIFY(buttons);
      QTest::mousePress(buttons, Qt::LeftButton, Qt::NoModifier, point);
      QCOMPARE(rig.pressedKey(), radioKey);
      // Released with the pointer outside every area, the key is released anyway.
      QTest::mouseRelease(buttons, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
      if (radioKey != none)
        QCOMPARE(rig.keys->last().at(2).toInt(), 0);
    }

    // A panel holds one key at a time, even if the first came from the keyboard. Three reports are
    // expected: MENU (0) pressed, MENU released, then PAGE (3) pressed; the release has to come
    // before the new press.
    void clickOnAnotherAreaReleasesTheHeldKey()
    {
      FaceRig rig("kelvra-x9d+");
      rig.key(Qt::Key_Up, Qt::NoModifier, true);  // MENU held from the keyboard
      QTest::mousePress(rig.panel("leftbuttons"), Qt::LeftButton, Qt::NoModifier, QPoint(20, 100));
      QCOMPARE(rig.keys->size(), 3);
      QCOMPARE(rig.keys->at(1).at(1).toInt(), 0);
      QCOMPARE(rig.keys->at(1).at(2).toInt(), 0);
      QCOMPARE(rig.keys->at(2).at(1).toInt(), 3);
      QCOMPARE(rig.keys->at(2).at(2).toInt(), 1);
    }

    void screenshotFiles()
    {
      QTemporaryDir dir;
      // Switches to files for this test; both the mode and the folder are set before the key that
      // takes the picture.
      g.snapToClpbrd(false);
      g.snapshotDir(dir.path());
      FaceRig rig("kelvra-x9d+");
      rig.key(Qt::Key_Print, Qt::NoModifier, true);
      const QStringList files = QDir(dir.path()).entryList(QStringList("*.png"));
      QCOMPARE(files.size(), 1);
      QVERIFY2(QRegularExpression("^screenshot_x9d\\+_\\d\\d-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.png$")
                 .match(files.first()).hasMatch(), qPrintable(files.first()));
      // The size of the display alone, the same that faceSizes expects for this radio, and not
      // that of the whole face.
      QCOMPARE(QImage(dir.filePath(files.first())).size(), QSize(424, 128));
      // With a folder that does not exist the face must warn and fall back to the clipboard.
      g.snapshotDir(dir.path() + "/missing");
      // Has to be announced before the call. It also makes the messages mandatory, since Qt Test
      // fails a test whose announced message never comes.
      QTest::ignoreMessage(QtWarningMsg, "SIMULATOR ERROR - Cannot open screenshot folder, check your settings.");
      QTest::ignoreMessage(QtInfoMsg, "Screenshot saved to clipboard");
      rig.face->captureScreenshot();
      g.snapToClpbrd(true);
    }

    void pressedPicturesDifferInsideTheirArea_data()
    {
      QTest::addColumn<QString>("firmware");
      for (const char * id : {"kelvra-9x", "kelvra-x7", "kelvra-x9d+", "kelvra-xlite", "kelvra-x9e", "kelvra-x10",
                              "kelvra-x12s"})
        QTest::newRow(id) << id;
    }

    // A pressed picture covers the whole panel, so a key given the wrong one would light up
    // somewhere else. The test therefore looks for a difference from the rest picture only within
    // the key's own area, and one differing pixel is enough.
    void pressedPicturesDifferInsideTheirArea()
    {
      QFETCH(QString, firmware);
      FaceRig rig(firmware);
      int checked = 0;
      for (ButtonsWidget * panel : rig.face->findChildren<ButtonsWidget *>()) {
        const QImage rest(":/images/simulator/" + restPicture(panel));
        QVERIFY2(!rest.isNull(), qPrintable(restPicture(panel)));
        // Picture and panel must have the same size for a pixel's position to be valid in the
        // key's polygon too.
        QCOMPARE(rest.size(), panel->minimumSize());
        for (RadioKeyWidget * key : panel->areas()) {
          // A key with an empty area has no pixels to compare and is not counted.
          const QRect area = key->polygon().boundingRect();
          if (area.isEmpty())
            continue;
          const QImage pressed(":/images/simulator/" + key->image());
          QVERIFY2(!pressed.isNull(), qPrintable(key->image()));
          QCOMPARE(pressed.size(), rest.size());
          bool differs = false;
          for (int y = area.top(); y <= area.bottom() && !differs; ++y)
            for (int x = area.left(); x <= area.right() && !differs; ++x)
              differs = key->contains(QPoint(x, y)) && pressed.pixel(x, y) != rest.pixel(x, y);
          QVERIFY2(differs, qPrintable(key->image()));
          ++checked;
        }
      }
      // Keeps the test from passing without having compared anything, as it would if no panels or
      // keys were found.
      QVERIFY(checked >= 4);
    }

    // Serves as the shared row table of the two tests below. Qt Test does not run a slot whose
    // name ends in _data as a test, but finds it only by the test's name, hence the one-line
    // forwarders.
    void allFaces_data()
    {
      QTest::addColumn<QString>("firmware");
      for (const char * id : {"kelvra-9x", "kelvra-x7", "kelvra-x9d+", "kelvra-xlite", "kelvra-x9e", "kelvra-x10",
                              "kelvra-x12s"})
        QTest::newRow(id) << id;
    }

    // Every key is drawn, and clickable, inside its panel's picture.
    void keysLieInsideTheirPanels_data() { allFaces_data(); }

    void keysLieInsideTheirPanels()
    {
      QFETCH(QString, firmware);
      FaceRig rig(firmware);
      // Shown first so that the layouts have given the panels their final size.
      rig.host.show();
      QVERIFY(QTest::qWaitForWindowExposed(&rig.host));
      for (ButtonsWidget * panel : rig.face->findChildren<ButtonsWidget *>()) {
        const QRect picture(QPoint(0, 0), QImage(":/images/simulator/" + restPicture(panel)).size());
        QCOMPARE(picture.size(), panel->size());
        for (RadioKeyWidget * key : panel->areas())
          QVERIFY2(picture.contains(key->polygon().boundingRect()),
                   qPrintable(QString("%1 in %2").arg(key->image(), panel->objectName())));
      }
    }

    // In a window made wider the face runs across the whole row: its band goes on to both edges,
    // with the keys and the display kept together in the middle.
    void faceFillsAWiderWindow_data() { allFaces_data(); }

    void faceFillsAWiderWindow()
    {
      QFETCH(QString, firmware);
      SimulatorRig rig(firmware);
      rig.widget->show();
      QVERIFY(QTest::qWaitForWindowExposed(rig.widget));
      SimulatedUIWidget * face = rig.widget->radioFace();
      // Taken before the window is widened, as the measure for the checks below.
      const QSize standard = face->size();
      rig.widget->resize(rig.widget->width() + 300, rig.widget->height());
      // The layout follows the resize through the event loop, so the width is waited for.
      QTRY_COMPARE(face->width(), face->parentWidget()->width());
      QCOMPARE(face->height(), standard.height());
      QVERIFY(face->width() >= standard.width() + 300);

      const QImage shot = face->grab().toImage();
      QWidget * left = nullptr;
      QWidget * right = nullptr;
      for (QWidget * part : face->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // Only named parts narrower than the standard face count; a part as wide as the face
        // cannot mark the left or right end of the group.
        if (part->objectName().isEmpty() || part->width() >= standard.width())
          continue;
        if (!left || part->x() < left->x())
          left = part;
        if (!right || part->geometry().right() > right->geometry().right())
          right = part;
      }
      QVERIFY(left && right);
      // The margins on both sides must agree, with one pixel allowed because an odd surplus cannot
      // be halved. QRect::right() is x + width - 1, hence the - 1. With a face 964 wide and its
      // parts spanning 150 to 813, both margins are 150.
      QVERIFY(qAbs(left->x() - (face->width() - 1 - right->geometry().right())) <= 1);
      // Compares the face's outermost column with the outer edge of the left part on every seventh
      // row: equal colours mean that the band runs on without a seam. The right side is checked
      // likewise.
      for (int y = left->y(); y <= left->geometry().bottom(); y += 7)
        QCOMPARE(QColor(shot.pixel(0, y)), QColor(shot.pixel(left->x(), y)));
      for (int y = right->y(); y <= right->geometry().bottom(); y += 7)
        QCOMPARE(QColor(shot.pixel(face->width() - 1, y)), QColor(shot.pixel(right->geometry().right(), y)));
    }

    void faceSizes_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QSize>("size");
      QTest::addColumn<QSize>("display");
      QTest::newRow("9X") << "kelvra-9x" << QSize(577, 186) << QSize(256, 128);
      QTest::newRow("X7") << "kelvra-x7" << QSize(570, 208) << QSize(256, 128);
      QTest::newRow("X9D") << "kelvra-x9d+" << QSize(664, 208) << QSize(424, 128);
      QTest::newRow("X-Lite") << "kelvra-xlite" << QSize(570, 208) << QSize(256, 128);
      QTest::newRow("X9E") << "kelvra-x9e" << QSize(724, 210) << QSize(424, 128);
      QTest::newRow("X10") << "kelvra-x10" << QSize(825, 292) << QSize(480, 272);
      QTest::newRow("X12S") << "kelvra-x12s" << QSize(825, 292) << QSize(480, 272);
    }

    void faceSizes()
    {
      QFETCH(QString, firmware);
      QFETCH(QSize, size);
      QFETCH(QSize, display);
      FaceRig rig(firmware);
      // The face gets its size from the layout when the host is shown.
      rig.host.show();
      QCOMPARE(rig.face->size(), size);
      QWidget * lcd = rig.face->findChild<QWidget *>("lcd");
      QVERIFY(lcd);
      QCOMPARE(lcd->size(), display);
    }

    void backlightColours_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<int>("setting");
      QTest::addColumn<int>("used");
      QTest::newRow("9X red") << "kelvra-9x" << 2 << 2;
      // A setting beyond the colours the face has falls back to 0, and so does any choice on the
      // X10, which has one colour.
      QTest::newRow("9X out of range") << "kelvra-9x" << 9 << 0;
      QTest::newRow("X9E yellow") << "kelvra-x9e" << 4 << 4;
      QTest::newRow("X10 one colour") << "kelvra-x10" << 3 << 0;
    }

    void backlightColours()
    {
      QFETCH(QString, firmware);
      QFETCH(int, setting);
      QFETCH(int, used);
      // Set before the face is built and put back right after. The check then reads the face's own
      // value and so shows that it was taken over during construction.
      g.backLight(setting);
      FaceRig rig(firmware);
      g.backLight(0);
      QCOMPARE(rig.face->backLight(), used);
    }

    void ninexFrameLights()
    {
      // Setting 2 is red, so the lit frame pictures carry the suffix -rd, and those of the unlit
      // frame carry none.
      g.backLight(2);
      FaceRig rig("kelvra-9x");
      g.backLight(0);
      // Called by its name through the meta-object; a slot renamed later would not break the build
      // but leave the style sheets unchanged and fail the checks.
      QMetaObject::invokeMethod(rig.face, "setLightOn", Q_ARG(bool, true));
      QCOMPARE(rig.face->findChild<QWidget *>("top")->styleSheet(),
               QString("background:url(:/images/simulator/9X/9xdt-rd.png);"));
      QCOMPARE(rig.face->findChild<QWidget *>("right")->styleSheet(),
               QString("background:url(:/images/simulator/9X/9xdr-rd.png);"));
      QMetaObject::invokeMethod(rig.face, "setLightOn", Q_ARG(bool, false));
      QCOMPARE(rig.face->findChild<QWidget *>("bottom")->styleSheet(),
               QString("background:url(:/images/simulator/9X/9xdb.png);"));
      for (const char * colour : {"bl", "gr", "rd", "or", "yl"})
        QVERIFY(QFile::exists(QString(":/images/simulator/9X/9xdl-%1.png").arg(colour)));
    }

    void styleRequests_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<bool>("requests");
      QTest::newRow("X7") << "kelvra-x7" << true;
      QTest::newRow("X-Lite") << "kelvra-xlite" << true;
      QTest::newRow("X9E") << "kelvra-x9e" << true;
      QTest::newRow("9X") << "kelvra-9x" << false;
      QTest::newRow("X10") << "kelvra-x10" << false;
    }

    void styleRequests()
    {
      QFETCH(QString, firmware);
      QFETCH(bool, requests);
      FaceRig rig(firmware);
      // The spy is attached after construction, so the request must come later, from the event
      // loop; the wait below gives it the time.
      QSignalSpy spy(rig.face, &SimulatedUIWidget::customStyleRequest);
      QTest::qWait(150);
      // Exactly one request, and none from faces that bring no style of their own.
      QCOMPARE(spy.count(), requests ? 1 : 0);
      if (requests)
        QVERIFY(spy.at(0).at(0).toString().startsWith("#radioUiWidget {background-color: qlineargradient("));
    }

    void wheelSteps_data()
    {
      QTest::addColumn<int>("delta");
      QTest::addColumn<int>("step");
      // Qt reports one notch of a usual wheel as 120. The sign turns round: rolling up gives -1,
      // rolling down 1.
      QTest::newRow("notch up") << 120 << -1;
      QTest::newRow("notch down") << -120 << 1;
      // A movement far below a notch comes out as step 0 but is still reported, so the spy holds
      // one entry here too.
      QTest::newRow("fine") << 8 << 0;
    }

    void wheelSteps()
    {
      QFETCH(int, delta);
      QFETCH(int, step);
      FaceRig rig("kelvra-x9d+");
      QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      rig.face->wheelEvent(&event);
      QCOMPARE(rig.steps->size(), 1);
      QCOMPARE(rig.encoderStep(), step);
    }

    // Angles start at the top and run clockwise, and the end angle is left out: from 0 to 90 in
    // steps of 45 gives points at 0 and 45 degrees only. With centre (10, 10) and radius 10 the
    // second lies at 17.07 and 2.93; the fractions are cut off, not rounded, giving (17, 2).
    void polyArcPoints()
    {
      const QPolygon arc = SimulatedUIWidget::polyArc(10, 10, 10, 0, 90, 45);
      QCOMPARE(arc.size(), 2);
      QCOMPARE(arc.at(0), QPoint(10, 0));
      QCOMPARE(arc.at(1), QPoint(17, 2));
    }
};

QTEST_MAIN(TestFaces)
#include "tst_faces.moc"
