#include "sportpacket.h"
#include "telemetrysimulator.h"
#include "telemetrysimulatorform.h"
#include "toolstestsupport.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QtTest>

class TestTelemetrySimulator : public QObject
{
    Q_OBJECT

  private:
    // Runs the frame generator through one whole cycle: a tick without a frame ends a cycle.
    static QList<QByteArray> oneCycle(TelemetrySimulator& panel, RecordingSimulator& sim)
    {
      // The call by name runs at once in this thread, so comparing the frame count before and
      // after tells whether this tick sent anything.
      auto tick = [&]() {
        const int before = sim.frames.size();
        QMetaObject::invokeMethod(&panel, "generateTelemetryFrame");
        return sim.frames.size() > before;
      };
      // Runs out whatever is left of the current cycle, up to its empty tick. The limit of 30
      // stops the loop if no empty tick comes.
      for (int i = 0; i < 30 && tick(); ++i) {
      }
      // The frames so far may be a partial cycle, so they are dropped and the next loop records a
      // full one.
      sim.frames.clear();
      for (int i = 0; i < 30 && tick(); ++i) {
      }
      return sim.frames;
    }

    static void blankDefaults(TelemetrySimulator& panel)
    {
      // These fields have values from the start and would each add a frame. Blank fields send
      // nothing, which leaves the version frame and whatever the test sets.
      for (const char* name : {"rxbt", "Rssi", "Swr"})
        panel.findChild<QAbstractSpinBox*>(name)->clear();
    }

  private slots:
    void frames_data()
    {
      QTest::addColumn<int>("physicalId");
      QTest::addColumn<int>("dataId");
      QTest::addColumn<uint>("value");
      QTest::addColumn<QString>("bytes");
      // The last byte is 0xFF minus the sum of bytes 1 to 7, with carries added back in. Here
      // 10+06+F1+0B is 0x112, which folds to 0x13 and gives EC.
      QTest::newRow("version report") << 1 << 0xF106 << 11u << "A1 10 06 F1 0B 00 00 00 EC";
      QTest::newRow("physical id 0") << 0 << 0xF104 << 100u << "00 10 04 F1 64 00 00 00 95";
      QTest::newRow("physical id 27") << 27 << 0x0100 << 0u << "1B 10 00 01 00 00 00 00 EE";
      QTest::newRow("all ones value") << 2 << 0x0300 << 0xFFFFFFFFu << "22 10 00 03 FF FF FF FF EC";
      QTest::newRow("little-endian id") << 3 << 0x0A00 << 0x01020304u << "83 10 00 0A 04 03 02 01 DB";
      // Ids above 27 are refused; an empty string marks that case.
      QTest::newRow("physical id 28 refused") << 28 << 0x0100 << 5u << "";
      QTest::newRow("physical id 255 refused") << 255 << 0x0100 << 5u << "";
    }

    void frames()
    {
      QFETCH(int, physicalId);
      QFETCH(int, dataId);
      QFETCH(uint, value);
      QFETCH(QString, bytes);
      // The filler shows that a refused packet leaves the buffer untouched.
      QByteArray frame(9, char(0x5A));
      const bool built = generateSportPacket(reinterpret_cast<unsigned char*>(frame.data()), uint8_t(physicalId),
                                             0x10, uint16_t(dataId), value);
      QCOMPARE(built, !bytes.isEmpty());
      QCOMPARE(hexBytes(frame), bytes.isEmpty() ? QString("5A 5A 5A 5A 5A 5A 5A 5A 5A") : bytes);
    }

    void parityBits_data()
    {
      QTest::addColumn<int>("physicalId");
      QTest::addColumn<int>("byte");
      // The low five bits hold the id and the top three are parity: bit 5 over id bits 0 to 2, bit
      // 6 over bits 2 to 4, bit 7 over bits 0, 2 and 4. Id 1 sets bits 5 and 7, giving 0xA1; id 27
      // sets none and stays 0x1B.
      for (auto pair : {QPair<int, int>{0, 0x00}, {1, 0xA1}, {2, 0x22}, {3, 0x83}, {4, 0xE4}, {24, 0x98}, {27, 0x1B}})
        QTest::newRow(qPrintable(QString::number(pair.first))) << pair.first << pair.second;
    }

    void parityBits()
    {
      QFETCH(int, physicalId);
      QFETCH(int, byte);
      unsigned char frame[9] = {0};
      QVERIFY(generateSportPacket(frame, uint8_t(physicalId), 0x10, 0x0100, 0));
      QCOMPARE(int(frame[0]), byte);
      // The checksum covers bytes 1 to 7 only: byte 0 never changes it.
      QCOMPARE(int(frame[8]), 0xEE);
    }

    void cells_data()
    {
      QTest::addColumn<QList<double>>("entries");
      QTest::addColumn<QList<uint>>("words");
      // From the lowest bits up, a word holds the index of its first cell (4 bits), the cell count
      // (4 bits) and two voltages in 1/500 V (12 bits each). In 0x76C73A30 these are index 0,
      // count 3, 0x73A = 1850 for 3.7 V and 0x76C = 1900 for 3.8 V. The second word carries cell 2
      // alone, and the third starts over.
      QTest::newRow("three cells") << QList<double>{3.7, 3.8, 3.9, 0, 0, 0}
                                   << QList<uint>{0x76C73A30, 0x00079E32, 0x76C73A30};
      QTest::newRow("two cells") << QList<double>{4.2, 4.1, 0, 0, 0, 0} << QList<uint>{0x80283420, 0x80283420};
      // A first entry this high is taken as a pack total and split evenly. 0x708 is 1800, or 3.6
      // V, a seventh of 25.2, while the count field says 6; the three pairs start at cells 0, 2
      // and 4.
      QTest::newRow("battery of six") << QList<double>{25.2, 0, 0, 0, 0, 0}
                                      << QList<uint>{0x70870860, 0x70870862, 0x70870864, 0x70870860};
      QTest::newRow("battery of one") << QList<double>{5.0, 0, 0, 0, 0, 0} << QList<uint>{0x0009C410, 0x0009C410};
      QTest::newRow("no cells") << QList<double>{0, 3.7, 0, 0, 0, 0} << QList<uint>{0, 0};
      // Counting stops at the first zero entry, so only 3.7 V is sent, with a count of 1.
      QTest::newRow("cells after a gap ignored") << QList<double>{3.7, 0, 3.9, 3.9, 0, 0}
                                                 << QList<uint>{0x00073A10, 0x00073A10};
    }

    void cells()
    {
      QFETCH(QList<double>, entries);
      QFETCH(QList<uint>, words);
      TelemetrySimulator::FlvssEmulator flvss;
      for (uint expected : words) {
        // Filled afresh for each call, so a change made to the array by one call cannot reach the
        // next. Each row must supply exactly six entries, as the copy has no bound of its own.
        double cells[6];
        std::copy(entries.begin(), entries.end(), cells);
        QCOMPARE(QString::number(flvss.setAllCells_GetNextPair(cells), 16), QString::number(expected, 16));
      }
    }

    void manyCellsAreSixAverageCells()
    {
      TelemetrySimulator::FlvssEmulator flvss;
      double cells[6] = {99.99, 0, 0, 0, 0, 0};
      const uint32_t word = flvss.setAllCells_GetNextPair(cells);
      QCOMPARE(int((word >> 4) & 0xF), 6);
      // The average is taken over 27 cells although the word reports 6: 99.99 / 27 * 500 is
      // 1851.67, cut to 1851.
      QCOMPARE(int((word >> 20) & 0xFFF), int(99.99 / 27 * 500));
    }

    void coordinates_data()
    {
      QTest::addColumn<double>("value");
      QTest::addColumn<bool>("latitude");
      QTest::addColumn<uint>("word");
      // The low bits hold the absolute value in 1/10000 minute: 52.5 * 600000 = 31500000 =
      // 0x01E0A6E0. Bit 31 marks a longitude and bit 30 a negative value, so -13.25 as a longitude
      // starts with 0xC.
      QTest::newRow("latitude 52.5") << 52.5 << true << 0x01E0A6E0u;
      QTest::newRow("longitude -13.25") << -13.25 << false << 0xC0794EB0u;
      QTest::newRow("latitude -33.5") << -33.5 << true << 0x4132B3A0u;
      QTest::newRow("longitude 151.25") << 151.25 << false << 0x8568BC30u;
    }

    void coordinates()
    {
      QFETCH(double, value);
      QFETCH(bool, latitude);
      QFETCH(uint, word);
      QCOMPARE(TelemetrySimulator::GPSEmulator::encodeLatLon(value, latitude), word);
    }

    void gpsAlternation_data()
    {
      QTest::addColumn<QString>("latLon");
      QTest::addColumn<QString>("dateTime");
      QTest::addColumn<QList<uint>>("coordinateWords");
      QTest::addColumn<QList<uint>>("dateWords");
      // Longitude comes first, then latitude. The time word is hour, minute, second and 00 (0D 2D
      // 1E 00 for 13:45:30); the date word is year less 2000, month, day and FF (11 0C 19 FF).
      QTest::newRow("valid") << "52.5,-13.25" << "25-12-2017 13:45:30" << QList<uint>{0xC0794EB0, 0x01E0A6E0}
                             << QList<uint>{0x0D2D1E00, 0x110C19FF};
      // Without a comma both coordinates are 0, leaving just the longitude bit. An unreadable date
      // gives -1 for each part of the time, hence FF FF FF, and year 0, where 0 - 2000 cut to
      // eight bits is 0x30.
      QTest::newRow("no comma, bad date") << "52.5" << "2017-12-25" << QList<uint>{0x80000000, 0}
                                          << QList<uint>{0xFFFFFF00, 0x300000FF};
    }

    void gpsAlternation()
    {
      QFETCH(QString, latLon);
      QFETCH(QString, dateTime);
      QFETCH(QList<uint>, coordinateWords);
      QFETCH(QList<uint>, dateWords);
      TelemetrySimulator::GPSEmulator gps;
      gps.setGPSLatLon(latLon);
      gps.setGPSDateTime(dateTime);
      // Repeated requests for the same id alternate between the two words, so the order of the
      // list matters.
      for (uint word : coordinateWords)
        QCOMPARE(gps.getNextPacketData(0x0800), word);
      for (uint word : dateWords)
        QCOMPARE(gps.getNextPacketData(0x0850), word);
      gps.setGPSSpeedKMH(100);
      // Thousandths of a knot, cut off: 100 / 1.852 * 1000 = 53995.68.
      QCOMPARE(gps.getNextPacketData(0x0830), 53995u);
      gps.setGPSAltitude(-12.5);
      QCOMPARE(gps.getNextPacketData(0x0820), uint32_t(-1250));
      // An id the emulator does not handle yields 0.
      QCOMPARE(gps.getNextPacketData(0x0900), 0u);
    }

    void values_data()
    {
      QTest::addColumn<QString>("field");
      QTest::addColumn<double>("value");
      QTest::addColumn<int>("ratio");
      QTest::addColumn<QString>("frame");
      // The ratio is in tenths, so the byte is 5.2 / 13.2 * 255 = 100.45, cut to 0x64. Results
      // above 255 are held there, and a ratio of 0 sends 0.
      QTest::newRow("RxBt 5.2 ratio 13.2") << "rxbt" << 5.2 << 132 << "00 10 04 F1 64 00 00 00 95";
      QTest::newRow("RxBt held to 255") << "rxbt" << 99.0 << 10 << "00 10 04 F1 FF 00 00 00 F9";
      QTest::newRow("RxBt ratio 0") << "rxbt" << 5.2 << 0 << "00 10 04 F1 00 00 00 00 F9";
      QTest::newRow("A1 clamped") << "A1" << 20.0 << 132 << "00 10 02 F1 FF 00 00 00 FB";
      QTest::newRow("negative VFAS") << "vfas" << -5.0 << 0 << "22 10 10 02 00 00 00 00 DD";
      QTest::newRow("negative current") << "curr" << -5.0 << 0 << "22 10 00 02 00 00 00 00 ED";
      // Air speed goes out in tenths of a knot: 36 / 1.852 * 10 = 194.4, cut to 0xC2.
      QTest::newRow("air speed 36 km/h") << "aspeed" << 36.0 << 0 << "00 10 00 0A C2 00 00 00 23";
      QTest::newRow("ground speed 100 km/h") << "gps_speed" << 100.0 << 0 << "83 10 30 08 EB D2 00 00 F8";
      QTest::newRow("fuel quantity") << "fuel_qty" << 100000.0 << 0 << "00 10 10 0A 80 96 98 00 26";
      // Sent in hundredths, -2147480000 still fits a signed 32-bit value and appears as
      // 0x80000E40, low byte first.
      QTest::newRow("A3 at its minimum") << "A3" << -21474800.0 << 0 << "00 10 00 09 40 0E 00 80 18";
      QTest::newRow("temperature") << "T1" << -5.0 << 0 << "00 10 00 04 FB FF FF FF EF";
    }

    void values()
    {
      QFETCH(QString, field);
      QFETCH(double, value);
      QFETCH(int, ratio);
      QFETCH(QString, frame);
      RecordingSimulator sim;
      // Keyed by data id, 0xF104 for RxBt and 0xF102 for A1. The ratios must be in place before
      // start(), when the panel reads them.
      sim.ratios = {{0xF104, uint16_t(ratio)}, {0xF102, uint16_t(ratio)}};
      TelemetrySimulator panel(nullptr, &sim);
      sim.start();
      blankDefaults(panel);
      // The fields are of two spin box classes, and findChild() returns null when the class does
      // not match, so the integer kind is tried next.
      if (auto* box = panel.findChild<QDoubleSpinBox*>(field))
        box->setValue(value);
      else
        panel.findChild<QSpinBox*>(field)->setValue(int(value));
      const QList<QByteArray> frames = oneCycle(panel, sim);
      QCOMPARE(frames.size(), 2);
      QCOMPARE(hexBytes(frames[0]), QString("A1 10 06 F1 0B 00 00 00 EC"));
      QCOMPARE(hexBytes(frames[1]), frame);
    }

    void instances_data()
    {
      QTest::addColumn<QString>("instance");
      QTest::addColumn<int>("physicalByte");
      // Instances count from 1 while physical ids count from 0: 0x1A is 26, so id 25, which with
      // its parity bits is 0x39. A 0x prefix means hexadecimal and a leading 0 octal, so 010 is 8
      // and 08 cannot be read.
      QTest::newRow("hexadecimal 0x1A") << "0x1A" << 0x39;
      QTest::newRow("octal 010") << "010" << 0x67;
      QTest::newRow("08 unreadable") << "08" << -1;
      QTest::newRow("28") << "28" << 0x1B;
      QTest::newRow("29") << "29" << -1;
      QTest::newRow("0") << "0" << -1;
      QTest::newRow("empty") << "" << -1;
    }

    void instances()
    {
      QFETCH(QString, instance);
      QFETCH(int, physicalByte);
      RecordingSimulator sim;
      TelemetrySimulator panel(nullptr, &sim);
      sim.start();
      blankDefaults(panel);
      panel.findChild<QSpinBox*>("Rssi")->setValue(75);
      panel.findChild<QLineEdit*>("rssi_inst")->setText(instance);
      const QList<QByteArray> frames = oneCycle(panel, sim);
      // An unusable instance drops the RSSI frame and leaves the version frame alone.
      QCOMPARE(frames.size(), physicalByte < 0 ? 1 : 2);
      if (physicalByte >= 0)
        QCOMPARE(int(uint8_t(frames[1][0])), physicalByte);
    }

    void instanceAndRatioFields()
    {
      RecordingSimulator sim;
      sim.instances = {{0xF101, 7}};
      sim.ratios = {{0xF104, 132}, {0xF103, 50}};
      TelemetrySimulator panel(nullptr, &sim);
      QVERIFY(panel.findChild<QLineEdit*>("rssi_inst")->text().isEmpty());
      sim.start();
      QCOMPARE(panel.findChild<QLineEdit*>("rssi_inst")->text(), QString("7"));
      // The simulator reports no instance for this field, so the panel's own default appears.
      QCOMPARE(panel.findChild<QLineEdit*>("rpm_inst")->text(), QString("5"));
      QCOMPARE(panel.findChild<QLineEdit*>("cells_inst")->text(), QString("2"));
      QCOMPARE(panel.findChild<QDoubleSpinBox*>("rxbt_ratio")->value(), 13.2);
      QCOMPARE(panel.findChild<QDoubleSpinBox*>("A2_ratio")->value(), 5.0);
      // No ratio was reported for A1, so its ratio field is disabled.
      QVERIFY(!panel.findChild<QDoubleSpinBox*>("A1_ratio")->isEnabled());
      QCOMPARE(panel.findChild<QSpinBox*>("rpm")->text(), QString(" "));
    }

    // With the defaults the stand-in sees version, RxBt, RSSI and RAS, then an empty tick.
    void defaultPatternWithStandin()
    {
      StandinRun run;
      TelemetrySimulator panel(nullptr, run.simulator);
      panel.show();
      auto* simulate = panel.findChild<QCheckBox*>("Simulate");
      simulate->setChecked(true);
      QTest::qWait(60);
      // Ticking Simulate is not enough; nothing is sent until the simulation itself runs.
      QVERIFY(run.lines("TELEM").isEmpty());

      run.start();
      QTRY_VERIFY_WITH_TIMEOUT(run.lines("TELEM").size() >= 12, 3000);
      QStringList telem = run.lines("TELEM");
      // The shared cycle may begin anywhere, so the pattern is matched from the first version
      // frame on.
      const int first = telem.indexOf("TELEM A1 10 06 F1 0B 00 00 00 EC");
      QVERIFY(first >= 0);
      // Four frames make a cycle, as the empty tick leaves no line. The bound keeps a cycle that
      // is still being written out of the comparison.
      for (int i = first; i + 4 < telem.size(); i += 4) {
        QCOMPARE(telem[i], QString("TELEM A1 10 06 F1 0B 00 00 00 EC"));
        QCOMPARE(telem[i + 1], QString("TELEM 00 10 04 F1 00 00 00 00 F9"));
        QVERIFY(telem[i + 2].startsWith("TELEM 98 10 01 F1 4B"));
        QVERIFY(telem[i + 3].startsWith("TELEM 98 10 05 F1 1E"));
      }

      simulate->setChecked(false);
      // Lets a frame already under way arrive before the count is taken.
      QTest::qWait(30);
      const int sent = run.lines("TELEM").size();
      QTest::qWait(60);
      QCOMPARE(run.lines("TELEM").size(), sent);

      // Hidden with Simulate off, it stays off when shown again.
      panel.hide();
      panel.show();
      QVERIFY(!simulate->isChecked());
      simulate->setChecked(true);
      // Hiding unticks Simulate but remembers that it was on, so showing the panel ticks it again.
      panel.hide();
      QVERIFY(!simulate->isChecked());
      panel.show();
      QVERIFY(simulate->isChecked());
    }

    void stoppedSimulationKeepsCyclePosition()
    {
      RecordingSimulator sim;
      TelemetrySimulator panel(nullptr, &sim);
      sim.start();
      oneCycle(panel, sim);
      sim.frames.clear();
      // Starting from a cycle boundary, these two ticks send the version and RxBt frames.
      QMetaObject::invokeMethod(&panel, "generateTelemetryFrame");
      QMetaObject::invokeMethod(&panel, "generateTelemetryFrame");
      QCOMPARE(sim.frames.size(), 2);
      sim.stop();
      // Ticks while stopped must neither send a frame nor move the cycle on; otherwise RSSI would
      // not be next below.
      for (int i = 0; i < 5; ++i)
        QMetaObject::invokeMethod(&panel, "generateTelemetryFrame");
      QCOMPARE(sim.frames.size(), 2);
      sim.start();
      // A second panel continues the shared cycle where the first left off: RSSI is next.
      TelemetrySimulator second(nullptr, &sim);
      // Started once more now that the second panel exists, so that it sees a start of its own.
      sim.start();
      QMetaObject::invokeMethod(&second, "generateTelemetryFrame");
      QCOMPARE(sim.frames.size(), 3);
      // Bytes 2 and 3 hold the data id, low byte first: 01 F1 is 0xF101, the RSSI frame.
      QCOMPARE(uint8_t(sim.frames[2][2]), uint8_t(0x01));
      QCOMPARE(uint8_t(sim.frames[2][3]), uint8_t(0xF1));
    }
};

QTEST_MAIN(TestTelemetrySimulator)
#include "tst_telemetrysimulator.moc"
