#include "eeprominterface.h"
#include "fakesdl.h"
#include "firmware.h"
#include "joystick.h"
#include "radiodata.h"
#include "radioswitchwidget.h"
#include "radiotrimwidget.h"
#include "simulateduiwidget.h"
#include "simulatoroptions.h"
#include "simulatorrig.h"
#include "storage.h"
#include "virtualjoystickwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>
#include <QtTest>

// Lets the enum be held in a QVariant, which is how QSignalSpy stores the signal arguments that
// the joystick tests read back.
Q_DECLARE_METATYPE(RadioWidget::RadioWidgetType)

namespace {
  QString tempData()
  {
    // The environment variable must name an existing folder that can be written to, because the
    // callers simply append "/" and a file name.
    return QString::fromLocal8Bit(qgetenv("PLINDRAKE_TEST_TMP"));
  }

  void clearSavedStates()
  {
    // Changes one field of a copy and stores the whole back, so the other options of the profile
    // are kept.
    SimulatorOptions options = g.profile[g.sessionId()].simulatorOptions();
    options.radioWidgetsState.clear();
    g.profile[g.sessionId()].simulatorOptions(options);
  }

  // Takes the last label of each widget as its name. A widget without labels gives an empty
  // string, so the list keeps one entry for each widget, in the same order.
  QStringList labels(const QVector<RadioWidget *> & widgets)
  {
    QStringList list;
    for (RadioWidget * widget : widgets) {
      const QList<QLabel *> found = widget->findChildren<QLabel *>();
      list << (found.isEmpty() ? QString() : found.last()->text());
    }
    return list;
  }

  // The radio data of a document with one model, in the board's image file format.
  QString writeRadioFile(const QString & name)
  {
    RadioData radioData;
    radioData.models[0].used = true;
    const QString file = tempData() + "/" + name;
    Storage storage(file);
    // An empty path means that the write failed.
    return storage.write(radioData) ? file : QString();
  }

  void nameModel(ModelData & model, const char * name, const char * filename, int category)
  {
    model.used = true;
    // qstrncpy cuts a name that is too long and still ends it with a zero byte. The size comes
    // from sizeof, which works because the fields are arrays and not pointers.
    qstrncpy(model.name, name, sizeof(model.name));
    qstrncpy(model.filename, filename, sizeof(model.filename));
    model.category = category;
  }

  // A document of two models (in two categories where the radio has them), dated in the past so that a rewrite shows.
  QString writeDocument(const QString & name)
  {
    RadioData radioData;
    radioData.categories = {CategoryData("Gliders"), CategoryData("Helis")};
    // The number of models depends on the radio, so the list is grown when it holds fewer than the
    // two used here.
    if (radioData.models.size() < 2)
      radioData.models.resize(2);
    nameModel(radioData.models[0], "GLIDER", "glider.bin", 0);
    nameModel(radioData.models[1], "HELI", "heli450.bin", 1);
    const QString file = tempData() + "/" + name;
    // Earlier rows write under the same name, so an old file is removed first.
    QFile::remove(file);
    if (!Storage(file).write(radioData))
      return QString();
    QFile written(file);
    // The time can be set only on an open file. It is done after the data are written, since a
    // later write would move the time to the present.
    if (!written.open(QIODevice::ReadWrite) || !written.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4)),
                                                                    QFileDevice::FileModificationTime))
      return QString();
    return file;
  }
}

class TestSimulatorWidget : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      // Registers the type under the name used in the signal, so that a spy on widgetValueChange
      // can record it.
      qRegisterMetaType<RadioWidget::RadioWidgetType>("RadioWidget::RadioWidgetType");
      // Keeps the rigs from opening a joystick unless a test asks for one.
      g.jsSupport(false);
    }

    void init() { clearSavedStates(); }

    void faceByBoard_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QString>("face");
      QTest::addColumn<bool>("rightTrims");
      QTest::newRow("X9D+") << "kelvra-x9d+" << "SimulatedUIWidgetX9" << true;
      QTest::newRow("9XR-PRO") << "kelvra-9xrpro" << "SimulatedUIWidget9X" << true;
      QTest::newRow("X-Lite") << "kelvra-xlite" << "SimulatedUIWidgetXLITE" << false;
      QTest::newRow("X9E") << "kelvra-x9e" << "SimulatedUIWidgetX9E" << true;
      QTest::newRow("X12S") << "kelvra-x12s" << "SimulatedUIWidgetX12" << true;
      QTest::newRow("X10") << "kelvra-x10" << "SimulatedUIWidgetX10" << true;
    }

    void faceByBoard()
    {
      QFETCH(QString, firmware);
      QFETCH(QString, face);
      QFETCH(bool, rightTrims);
      SimulatorRig rig(firmware);
      QCOMPARE(QString(rig.widget->radioFace()->metaObject()->className()), face);
      // Compares "no trims found" with "no trims expected", so the X-Lite, whose rightTrims is
      // false, must have none beside its right stick.
      QCOMPARE(rig.widget->rightStick()->findChildren<RadioTrimWidget *>().isEmpty(), !rightTrims);
      QCOMPARE(rig.widget->getKeymapHelp(), rig.widget->radioFace()->getKeymapHelp());
    }

    void imageRunCallOrder()
    {
      SimulatorRig rig("kelvra-x9d+");
      RadioData radioData;
      // With a warning level of 65, the battery input expected below is 85, which is 20 above it.
      radioData.generalSettings.vBatWarn = 65;
      QVERIFY(rig.widget->setRadioData(&radioData));
      QCOMPARE(rig.widget->startupData().size(), Boards::getEEpromSize(Board::BOARD_TYPE_X9D_PLUS));
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      const int init = rig.indexOf("INIT");
      const int volume = rig.indexOf("VOLUME");
      const int battery = rig.indexOf("INPUT 5 0 85");
      const int data = rig.indexOf(QString("DATA %1").arg(Boards::getEEpromSize(Board::BOARD_TYPE_X9D_PLUS)));
      const int start = rig.indexOf("START - tests=1");
      // indexOf gives -1 for a missing line. As volume is checked to be 0 or more, the chain of
      // comparisons proves that the later lines exist too: volume, INIT, battery, DATA, START.
      QVERIFY2(volume >= 0 && volume < init, qPrintable(rig.trace.lines().join('\n')));
      QVERIFY(init < battery && battery < data && data < start);
      // The throttle sits on a different stick axis depending on the lowest bit of stickMode:
      // index 2 for mode 0, index 1 for mode 1. It must be at its low end, -1024, before the radio
      // data arrive.
      const int throttle = rig.indexOf(radioData.generalSettings.stickMode & 1 ? "INPUT 2 1 -1024" : "INPUT 2 2 -1024");
      QVERIFY(init < throttle && throttle < data);
    }

    void draggedStickComesBackAsChannelOutput()
    {
      SimulatorRig rig("kelvra-x9d+");
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      QSignalSpy outputs(rig.simulator, &SimulatorInterface::channelOutValueChange);
      VirtualJoystickWidget * stick = rig.widget->rightStick();
      // Without this hold the stick would spring back to the centre, and the channel would not
      // stay at the value looked for.
      stick->setStickConstraint(VirtualJoystickWidget::HOLD_X, true);
      stick->show();
      QTest::qWait(20);
      stick->setStickX(0.5);
      auto channel4 = [&outputs]() {
        // Searches all recorded calls, because other channels and values may be reported too.
        // Channels count from 0, so 3 is the fourth, and half of the full 1024 is 512.
        for (const QList<QVariant> & call : outputs)
          if (call.at(0).value<uchar>() == 3 && call.at(1).toInt() == 512)
            return true;
        return false;
      };
      QTRY_VERIFY(channel4());
    }

    void skipTestsFlag()
    {
      SimulatorRig rig("kelvra-x7", SIMU_FLAG_SKIP_TESTS);
      RadioData radioData;
      QVERIFY(rig.widget->setRadioData(&radioData));
      rig.widget->start();
      QVERIFY(rig.waitFor("START - tests=0"));
    }

    void folderBoardsRunFromATemporaryFolder()
    {
      QString folder;
      {
        SimulatorRig rig("kelvra-x10");
        RadioData radioData;
        QVERIFY(rig.widget->setRadioData(&radioData));
        folder = rig.widget->dataPath();
        QVERIFY(QFileInfo(folder).fileName().startsWith("kvr-"));
        // The four characters of "kvr-" and six more that make the name unique.
        QCOMPARE(QFileInfo(folder).fileName().size(), 10);
        QVERIFY(QDir(folder).exists("RADIO"));
        QVERIFY(QDir(folder).exists("MODELS"));
        QVERIFY(rig.widget->startupData().isEmpty());
        rig.widget->start();
        QVERIFY(rig.waitFor("START - tests=1"));
        // A folder radio reads its files from the path given as SDPATH, so no image is sent and no
        // DATA line may appear.
        QCOMPARE(rig.indexOf("DATA"), -1);
        QVERIFY(rig.indexOf("SDPATH - " + folder) >= 0);
        // Closing the widget is what removes the temporary folder, so the check has to come after
        // it.
        rig.closeWidget();
        QVERIFY(!QDir(folder).exists());
      }
    }

    void userFolderLoadsDefaultsAndIsNeverDeleted()
    {
      // A folder without "RADIO" loads as default radio data, without a message.
      QTemporaryDir dir;
      {
        BoxRecorder boxes;
        SimulatorRig rig("kelvra-x12s");
        SimulatorOptions options;
        options.startupDataType = STARTUP_DATA_FOLDER;
        options.dataFolder = dir.path();
        QVERIFY(rig.widget->setOptions(options, false));
        QVERIFY(boxes.boxes.isEmpty());
        // The folder has to survive both ways of cleaning up: this direct call and the closing of
        // the widget.
        rig.widget->deleteTempData();
        rig.closeWidget();
      }
      QVERIFY(QDir(dir.path()).exists());
    }

    void startupOptions_data()
    {
      QTest::addColumn<int>("type");
      QTest::addColumn<QString>("file");
      QTest::addColumn<bool>("result");
      QTest::addColumn<QString>("sent");
      // "%1" stands for the file's path: an image file is given to the firmware by name, and a
      // missing one is accepted too. A document cannot be read by the firmware, so its contents
      // are converted and arrive as DATA.
      QTest::newRow("image file") << int(STARTUP_DATA_FILE) << "radio.bin" << true << "START %1 tests=1";
      QTest::newRow("missing image file") << int(STARTUP_DATA_FILE) << "new.bin" << true << "START %1 tests=1";
      QTest::newRow("document file") << int(STARTUP_DATA_FILE) << "radio.kvr" << true << "DATA";
      QTest::newRow("no file") << int(STARTUP_DATA_FILE) << "" << false << "";
      QTest::newRow("no folder") << int(STARTUP_DATA_FOLDER) << "" << false << "";
    }

    void startupOptions()
    {
      QFETCH(int, type);
      QFETCH(QString, file);
      QFETCH(bool, result);
      QFETCH(QString, sent);
      // Chosen before the file is written, because the file's format follows the current board.
      useStandin("kelvra-x9d+");
      QString path;
      // Only these two files are created. "new.bin" gets a path but no file, and an empty name
      // leaves the path empty.
      if (file == "radio.bin" || file == "radio.kvr")
        path = writeRadioFile(file);
      else if (!file.isEmpty())
        path = tempData() + "/" + file;
      BoxRecorder boxes;
      SimulatorRig rig("kelvra-x9d+");
      SimulatorOptions options;
      options.startupDataType = quint8(type);
      options.dataFile = path;
      QCOMPARE(rig.widget->setOptions(options, true), result);
      if (!result) {
        QCOMPARE(boxes.texts(), QStringList("Invalid startup data provided. Plese specify a proper file/path."));
        QCOMPARE(boxes.boxes.first().title, QString("Simulator Startup Error"));
        return;
      }
      QVERIFY(boxes.boxes.isEmpty());
      // The second argument of setOptions was true, so the options must also have been stored in
      // the profile.
      QCOMPARE(g.profile[g.sessionId()].simulatorOptions().dataFile, path);
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      // The path is filled in only where there is a place for it, because QString::arg warns about
      // a text without a marker.
      QVERIFY2(rig.indexOf(sent.contains("%1") ? sent.arg(path) : sent) >= 0, qPrintable(rig.trace.lines().join('\n')));
    }

    void badImageIsReported()
    {
      BoxRecorder boxes;
      SimulatorRig rig("kelvra-x9d+");
      // A hundred bytes of 'x' are no valid image. The second call gives no source at all, so each
      // call leads to its own message, in this order.
      QVERIFY(!rig.widget->setStartupData(QByteArray(100, 'x'), false));
      QVERIFY(!rig.widget->setStartupData());
      QCOMPARE(boxes.texts(), QStringList() << "Could not load data, possibly wrong format."
                                            << "Could not determine startup data source.");
      QCOMPARE(boxes.boxes.first().title, QString("Data Load Error"));
    }

    void heartbeatTimeoutIsShownOnce()
    {
      FaultGuard fault("noheartbeat");
      BoxRecorder boxes;
      SimulatorRig rig("kelvra-x7");
      // Short, so that the test need not wait long. The 600 waited further down span three more
      // intervals, in which no second box may appear.
      rig.widget->setWatchdogInterval(200);
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes.size(), 1, 2000);
      QTest::qWait(600);
      QCOMPARE(boxes.texts(), QStringList("Radio firmware error: Heartbeat timeout!"));
      QCOMPARE(boxes.boxes.first().title, QString("Radio Simulator (%1)").arg(getCurrentFirmware()->getName()));
      // The firmware is left running: a later stop still ends it.
      rig.widget->stop();
      QVERIFY(rig.waitFor("STOP"));
      QCOMPARE(boxes.boxes.size(), 1);
    }

    void heartbeatsKeepTheWatchdogQuiet()
    {
      BoxRecorder boxes;
      SimulatorRig rig("kelvra-x7");
      rig.widget->setWatchdogInterval(1200);
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      // Longer than two watchdog intervals of 1200, so one heartbeat at the start would not be
      // enough to keep the box away.
      QTest::qWait(2500);
      QVERIFY(boxes.boxes.isEmpty());
    }

    void firmwareErrorsAndStopTimeout()
    {
      FaultGuard fault("runtimeerror,stuckrunning");
      BoxRecorder boxes;
      SimulatorRig rig("kelvra-x7", SIMU_FLAG_SAVE_RADIO_DATA);
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      // Copied before the run. The flag asks for the data to be saved, but because the stop times
      // out the widget must keep these bytes instead of reading from a simulator that is still
      // busy.
      const QByteArray image = rig.widget->startupData();
      rig.widget->start();
      QTRY_COMPARE(boxes.boxes.size(), 1);
      QCOMPARE(boxes.texts().first(), QString("Radio firmware error: stand-in fault"));
      rig.widget->stop();
      QTRY_COMPARE(boxes.texts().last(), QString("Radio firmware error: Timeout while trying to stop simulation!"));
      // A simulator still running is not read back.
      QCOMPARE(rig.widget->startupData(), image);
    }

    void flightModeInTheTitle()
    {
      SimulatorRig rig("kelvra-x7");
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      QTRY_VERIFY(rig.widget->windowTitle().endsWith(" - Flight Mode FM0 (#0)"));
    }

    void controlsLayout_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<QStringList>("top");
      QTest::addColumn<QString>("lowerFirst");
      QTest::addColumn<QString>("lowerLast");
      QTest::newRow("X9D+") << "kelvra-x9d+"
                            << (QStringList() << "SA" << "SB" << "SC" << "SD" << "S1" << "S2" << "SE" << "SF" << "SG" << "SH")
                            << "LS" << "RS";
      QTest::newRow("X12S") << "kelvra-x12s" << QStringList() << "T5" << "T6";
    }

    void controlsLayout()
    {
      QFETCH(QString, firmware);
      QFETCH(QStringList, top);
      QFETCH(QString, lowerFirst);
      QFETCH(QString, lowerLast);
      SimulatorRig rig(firmware);
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      QWidget * row = rig.widget->findChild<QWidget *>("radioWidgetsHT");
      QStringList shown;
      for (int i = 0; i < row->layout()->count(); ++i) {
        // Spacer items have no widget, and the cast turns a null into a null, so they are passed
        // over.
        QWidget * w = row->layout()->itemAt(i)->widget();
        if (RadioWidget * control = qobject_cast<RadioWidget *>(w))
          shown << labels({control});
      }
      // The X12S row gives no expected list, so only its lower controls are checked.
      if (!top.isEmpty())
        QCOMPARE(shown, top);
      QGridLayout * lower = rig.widget->findChild<QGridLayout *>("VCGridLayout");
      QStringList columns;
      for (int c = 0; c < lower->columnCount(); ++c) {
        // An empty cell gives null. Just the first row of the grid is read, from left to right, so
        // the first and last names are the outermost controls.
        QLayoutItem * item = lower->itemAtPosition(0, c);
        if (item && qobject_cast<RadioWidget *>(item->widget()))
          columns << labels({qobject_cast<RadioWidget *>(item->widget())});
      }
      QCOMPARE(columns.first(), lowerFirst);
      QCOMPARE(columns.last(), lowerLast);
    }

    void extraTrimButtonsAreTrimSwitches()
    {
      SimulatorRig rig("kelvra-x12s");
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      RadioTrimWidget * t5 = nullptr;
      for (RadioWidget * widget : rig.widget->radioWidgets())
        if (widget->getType() == RadioWidget::RADIO_WIDGET_TRIM && widget->getIndex() == 4)
          t5 = qobject_cast<RadioTrimWidget *>(widget);
      QVERIFY(t5);
      QToolButton * up = nullptr;
      for (QToolButton * button : t5->findChildren<QToolButton *>())
        if (button->arrowType() == Qt::UpArrow)
          up = button;
      QTest::mousePress(up, Qt::LeftButton);
      QTest::mouseRelease(up, Qt::LeftButton);
      // Each trim has two switches, so trim 4 owns 8 and 9, and the up button is 4 * 2 + 1 = 9.
      // Pressing sends 1 and releasing sends 0.
      QVERIFY(rig.waitFor("INPUT 7 9 1"));
      QVERIFY(rig.waitFor("INPUT 7 9 0"));
      // The stand-in moves its trim and reports it back to the trim's slider.
      QTRY_COMPARE(t5->getValue(), 1);
      // The value set on the slider by the firmware's report is sent back as an input of the trim,
      // again with index 4.
      QVERIFY(rig.waitFor("INPUT 8 4 1"));
    }

    void statesAreSavedAndRestored_data()
    {
      QTest::addColumn<bool>("remember");
      QTest::newRow("remembered") << true;
      QTest::newRow("not remembered (the default)") << false;
    }

    // The controls' states are always saved; "Remember simulator switch values" decides whether the
    // next run starts from them.
    void statesAreSavedAndRestored()
    {
      QFETCH(bool, remember);
      g.simuSW(remember);
      {
        // The first rig lives only in this block, so the second one below can get the position
        // from nowhere but the profile.
        SimulatorRig rig("kelvra-x9d+");
        RadioData radioData;
        rig.widget->setRadioData(&radioData);
        rig.widget->start();
        // The third control in the list, which the firmware knows as switch 2, as in "INPUT 6 2
        // 1".
        RadioSwitchWidget * sc = qobject_cast<RadioSwitchWidget *>(rig.widget->radioWidgets().at(2));
        sc->findChild<QSlider *>()->setValue(1);
        rig.widget->saveState();
        const QList<QByteArray> saved = g.profile[g.sessionId()].simulatorOptions().radioWidgetsState;
        QCOMPARE(saved.size(), rig.widget->radioWidgets().size());
        QCOMPARE(saved.at(2), sc->getStateData());
        for (const QByteArray & entry : saved)
          QCOMPARE(entry.size(), 7);
      }
      SimulatorRig rig("kelvra-x9d+");
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      RadioSwitchWidget * sc = qobject_cast<RadioSwitchWidget *>(rig.widget->radioWidgets().at(2));
      if (remember) {
        // The restored position has to arrive before the radio data, so that the firmware starts
        // with the switch already in place.
        QVERIFY(rig.indexOf("INPUT 6 2 1") >= 0 && rig.indexOf("INPUT 6 2 1") < rig.indexOf("DATA"));
        QCOMPARE(sc->findChild<QSlider *>()->value(), 1);
      }
      else {
        QCOMPARE(rig.indexOf("INPUT 6 2 1"), -1);
        QVERIFY(sc->findChild<QSlider *>()->value() != 1);
      }
      // The setting is shared by all tests and is put back to its default.
      g.simuSW(false);
      // Saving with no controls keeps what was stored.
      QList<QByteArray> kept = QList<QByteArray>() << "x";
      // This rig was given no radio data and so has no controls. Storing its empty list would wipe
      // the saved positions.
      SimulatorRig empty("kelvra-x9d+");
      empty.widget->saveRadioWidgetsState(kept);
      QCOMPARE(kept, QList<QByteArray>() << "x");
    }

    void savedRadioDataGoesToTheDataFile()
    {
      const QString file = tempData() + "/saved.bin";
      {
        SimulatorRig rig("kelvra-x9d+", SIMU_FLAG_SAVE_RADIO_DATA);
        SimulatorOptions options;
        options.dataFile = file;
        // setRadioData names no file, so the widget can learn where to save only from the
        // profile's options.
        g.profile[g.sessionId()].simulatorOptions(options);
        RadioData radioData;
        QVERIFY(rig.widget->setRadioData(&radioData));
        rig.widget->start();
        QVERIFY(rig.waitFor("START"));
      }
      // Checked after the rig is gone, since the data are saved when the run ends with it.
      QVERIFY(QFile::exists(file));
      RadioData loaded;
      QVERIFY(Storage(file).load(loaded));
    }

    // A run on a document writes it back only when the simulator changed the radio data, and keeps
    // each model's file name, which the radio's own image does not hold.
    void documentKeepsItsNamesAndIsWrittenOnlyWhenChanged_data()
    {
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<bool>("changed");
      QTest::newRow("untouched") << "kelvra-x9d+" << false;
      QTest::newRow("changed by the firmware") << "kelvra-x9d+" << true;
      QTest::newRow("folder radio, untouched") << "kelvra-x12s" << false;
    }

    void documentKeepsItsNamesAndIsWrittenOnlyWhenChanged()
    {
      QFETCH(QString, firmware);
      QFETCH(bool, changed);
      // Comes before writeDocument, which depends on the current radio.
      useStandin(firmware);
      const QString file = writeDocument("models.kvr");
      QVERIFY(!file.isEmpty());
      QFile original(file);
      QVERIFY(original.open(QIODevice::ReadOnly));
      const QByteArray before = original.readAll();
      const QDateTime stamp = QFileInfo(file).lastModified();
      BoxRecorder boxes;
      {
        SimulatorRig rig(firmware, SIMU_FLAG_SAVE_RADIO_DATA);
        SimulatorOptions options;
        options.dataFile = file;
        QVERIFY(rig.widget->setOptions(options, true));
        rig.widget->start();
        QVERIFY(rig.waitFor("START"));
        if (changed) {
          // The firmware renames the heli in its menus.
          RadioData edited;
          // The new image is built from the document itself, so the rename is the only difference.
          // It holds no file names, so finding "glider.bin" and "heli450.bin" at the end proves
          // that the widget took them over from the document.
          QVERIFY(Storage(file).load(edited));
          qstrncpy(edited.models[1].name, "HELI2", sizeof(edited.models[1].name));
          QByteArray image(Boards::getEEpromSize(getCurrentBoard()), 0);
          QVERIFY(getCurrentEEpromInterface()->save(reinterpret_cast<uint8_t *>(image.data()), edited, 0,
                                                    getCurrentFirmware()->getCapability(CAP_SIMULATOR_VARIANT)) > 0);
          QMetaObject::invokeMethod(rig.simulator, "setRadioData", Q_ARG(QByteArray, image));
          QVERIFY(rig.waitFor("DATA", 3000));
        }
      }
      QVERIFY2(boxes.boxes.isEmpty(), qPrintable(boxes.texts().join('\n')));
      QFile after(file);
      QVERIFY(after.open(QIODevice::ReadOnly));
      if (!changed) {
        // Equal bytes alone would not show a needless rewrite, so the modification time, set in
        // the past by writeDocument, must be unchanged as well.
        QCOMPARE(QFileInfo(file).lastModified(), stamp);
        QCOMPARE(after.readAll(), before);
        return;
      }
      RadioData loaded;
      QVERIFY(Storage(file).load(loaded));
      QCOMPARE(QString(loaded.models[0].filename), QString("glider.bin"));
      QCOMPARE(QString(loaded.models[1].filename), QString("heli450.bin"));
      QCOMPARE(QString(loaded.models[1].name), QString("HELI2"));
      // No temporary file may be left beside the document after saving.
      QVERIFY(!QFile::exists(file + ".tmp"));
    }

    void unreadableDataIsNotSavedAsAnEmptyFile()
    {
      const QString file = tempData() + "/never.bin";
      BoxRecorder boxes;
      SimulatorRig rig("kelvra-x9d+", SIMU_FLAG_SAVE_RADIO_DATA);
      SimulatorOptions options;
      options.dataFile = file;
      g.profile[g.sessionId()].simulatorOptions(options);
      // Nothing was loaded, so there is nothing to save. The call must fail with a message and
      // must not create the file.
      QVERIFY(!rig.widget->saveTempData());
      QCOMPARE(boxes.boxes.last().title, QString("Data Save Error"));
      QVERIFY(!QFile::exists(file));
    }

    void joystickAxesAreScaled_data()
    {
      QTest::addColumn<int>("target");
      QTest::addColumn<int>("raw");
      QTest::addColumn<int>("kind");
      QTest::addColumn<int>("index");
      QTest::addColumn<int>("value");
      QTest::newRow("top") << 5 << 1023 << int(RadioWidget::RADIO_WIDGET_KNOB) << 1 << 1024;
      // The upper half is scaled by 1024 / (1023 - 512): (700 - 512) * 1024 / 511 = 376.7, cut to
      // 376.
      QTest::newRow("truncated") << 5 << 700 << int(RadioWidget::RADIO_WIDGET_KNOB) << 1 << 376;
      QTest::newRow("centre") << 5 << 512 << int(RadioWidget::RADIO_WIDGET_KNOB) << 1 << 0;
      // The lower half has its own range, from 0 to 512: (100 - 512) * 1024 / 512 = -824.
      QTest::newRow("below") << 5 << 100 << int(RadioWidget::RADIO_WIDGET_KNOB) << 1 << -824;
      QTest::newRow("first slider") << 7 << 1023 << int(RadioWidget::RADIO_WIDGET_FADER) << 0 << 1024;
      QTest::newRow("second slider") << 8 << 1023 << int(RadioWidget::RADIO_WIDGET_FADER) << 1 << 1024;
      // A kind of -1 means that no signal is expected.
      QTest::newRow("past the sliders") << 9 << 1023 << -1 << 0 << 0;
      QTest::newRow("unassigned") << -1 << 1023 << -1 << 0 << 0;
    }

    void joystickAxesAreScaled()
    {
      QFETCH(int, target);
      QFETCH(int, raw);
      QFETCH(int, kind);
      QFETCH(int, index);
      QFETCH(int, value);
      // X9D+: three pots and two sliders, so targets 4-6 are pots and 7-8 sliders.
      FakeSdl::reset();
      FakeSdl::addDevice("Test Stick", 4);
      g.jsSupport(true);
      g.jsCtrl(0);
      g.joystick[2].stick_axe(target);
      g.joystick[2].stick_min(0);
      g.joystick[2].stick_med(512);
      g.joystick[2].stick_max(1023);
      g.joystick[2].stick_inv(0);
      SimulatorRig rig("kelvra-x9d+");
      // The joystick is set up while the rig is built, so support can be switched off at once. A
      // check that fails below then cannot leave it on for other tests.
      g.jsSupport(false);
      QVERIFY(rig.widget->joystick());
      // A joystick gives the position itself, so the sticks on screen must hold theirs and not
      // spring back.
      QVERIFY(rig.widget->leftStick()->isConstraintChecked(VirtualJoystickWidget::HOLD_X));
      QSignalSpy spy(rig.widget, &SimulatorWidget::widgetValueChange);
      FakeSdl::device(0).axes[2] = short(raw);
      // Reads the axes directly, so the signal can be counted right after the call without
      // waiting.
      rig.widget->joystick()->processEvents();
      if (kind < 0) {
        QCOMPARE(spy.count(), 0);
        return;
      }
      QCOMPARE(spy.count(), 1);
      QCOMPARE(spy.at(0).at(0).value<RadioWidget::RadioWidgetType>(), RadioWidget::RadioWidgetType(kind));
      QCOMPARE(spy.at(0).at(1).toInt(), index);
      QCOMPARE(spy.at(0).at(2).toInt(), value);
    }

    void joystickDrivesASticks()
    {
      FakeSdl::reset();
      FakeSdl::addDevice("Test Stick", 2);
      g.jsSupport(true);
      g.jsCtrl(0);
      g.joystick[0].stick_axe(3);
      g.joystick[0].stick_min(-32768);
      g.joystick[0].stick_med(0);
      g.joystick[0].stick_max(32767);
      // Inverted, so the lowest axis value, -32768, comes out as +1024 and not -1024.
      g.joystick[0].stick_inv(1);
      SimulatorRig rig("kelvra-x9d+");
      g.jsSupport(false);
      RadioData radioData;
      rig.widget->setRadioData(&radioData);
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      FakeSdl::device(0).axes[0] = -32768;
      rig.widget->joystick()->processEvents();
      QVERIFY(rig.waitFor("INPUT 2 3 1024"));
      // Switched off again, the sticks spring back as before.
      rig.widget->setupJoysticks();
      QVERIFY(!rig.widget->joystick());
      QVERIFY(!rig.widget->rightStick()->isConstraintChecked(VirtualJoystickWidget::HOLD_X));
    }

    void wheelNotchIsOneEncoderStep_data()
    {
      QTest::addColumn<QString>("firmware");
      for (const char * id : {"kelvra-9x", "kelvra-x7", "kelvra-x9d+", "kelvra-x9e", "kelvra-x10", "kelvra-x12s",
                              "kelvra-xlite"})
        QTest::newRow(id) << id;
    }

    // A notch over the display, delivered to the widget under the pointer, reaches the firmware once.
    void wheelNotchIsOneEncoderStep()
    {
      QFETCH(QString, firmware);
      SimulatorRig rig(firmware);
      RadioData radioData;
      QVERIFY(rig.widget->setRadioData(&radioData));
      rig.widget->start();
      QVERIFY(rig.waitFor("START"));
      rig.widget->show();
      QVERIFY(QTest::qWaitForWindowExposed(rig.widget));
      auto * lcd = rig.widget->radioFace()->findChild<QWidget *>("lcd");
      QVERIFY(lcd);
      const QPoint point = lcd->mapTo(rig.widget, lcd->rect().center());
      // The deepest widget at the centre of the display, which need not be the display itself. The
      // event starts there, as it would under a real pointer.
      QWidget * under = rig.widget->childAt(point);
      QVERIFY(under);
      auto encoderSteps = [&rig]() {
        QStringList steps;
        for (const QString & line : rig.trace.lines())
          if (line.startsWith("ROTENC"))
            steps << line;
        return steps;
      };
      // 120 is one notch of a usual wheel. Turning up gives encoder step -1, turning down gives 1.
      for (int delta : {120, -120}) {
        const QPoint local = under->mapFrom(rig.widget, point);
        QWheelEvent notch(local, under->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&notch);  // as the window system delivers it: passed up while ignored
        // Sent through the application and not straight to the widget, because notify() is what
        // passes an ignored wheel event on to the parents.
        QApplication::instance()->notify(under, &notch);
        QVERIFY(rig.waitFor(delta > 0 ? "ROTENC -1" : "ROTENC 1"));
      }
      // Leaves time for a second report of the same notch to arrive. The exact list then fails if
      // any step was counted twice.
      QTest::qWait(100);
      QCOMPARE(encoderSteps(), QStringList({"ROTENC -1", "ROTENC 1"}));
    }

    void joystickThatDoesNotOpen()
    {
      FakeSdl::reset();
      // In place before the rig is built, because the message appears during its construction.
      BoxRecorder boxes;
      g.jsSupport(true);
      // No device was added after the reset, so there is no joystick 3 to open.
      g.jsCtrl(3);
      SimulatorRig rig("kelvra-x7");
      g.jsSupport(false);
      QCOMPARE(boxes.texts(), QStringList("Cannot open joystick, joystick disabled"));
      QCOMPARE(boxes.boxes.first().title, QString("Warning"));
      // With the joystick disabled, the sticks must keep springing back for use with the mouse.
      QVERIFY(!rig.widget->leftStick()->isConstraintChecked(VirtualJoystickWidget::HOLD_X));
    }
};

QTEST_MAIN(TestSimulatorWidget)
#include "tst_simulatorwidget.moc"
