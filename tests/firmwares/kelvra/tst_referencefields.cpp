/*
 * Checks how switch and source references are coded into bit fields and read back, for several
 * boards and data versions. Each test ties a field to a local RawSwitch or RawSource and appends
 * it to a TestRecord. An export reads that variable and an import overwrites it, so the tests
 * reset it in between to prove that the import set it. Export errors pile up in the record and are
 * compared at the end.
 */
#include "kelvrafields.h"
#include "../testrecord.h"

#include <QtTest>

class TestReferenceFields : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      QLoggingCategory::setFilterRules("eeprom.import=false");
    }

    void cleanupTestCase()
    {
      KelvraEepromCleanup();
    }

    void invertedSwitchIsNegative()
    {
      RawSwitch sw(SW_PHYSICAL, -4);
      TestRecord record;
      record.root.Append(new SwitchField<8>(&record.root, sw, Board::BOARD_TYPE_9X, 216));
      // Position 4 has code 1 on the 9X, so its inverse is -1, which is 0xFF in eight bits. Codes
      // don't follow the position numbers: code 4, imported below, is position 1.
      QCOMPARE(exportBytes(record), QByteArray("\xFF", 1));
      QVERIFY(record.errors.isEmpty());
      sw = RawSwitch();
      record.Import(QByteArray("\xFF", 1));
      QCOMPARE(sw, RawSwitch(SW_PHYSICAL, -4));
      record.Import(QByteArray("\x04", 1));
      QCOMPARE(sw, RawSwitch(SW_PHYSICAL, 1));
    }

    void taranisTwoPositionEndsSurvive_data()
    {
      QTest::addColumn<int>("index");
      QTest::newRow("!22") << -22;
      QTest::newRow("!24") << -24;
      QTest::newRow("22") << 22;
      QTest::newRow("!21") << -21;
    }

    void taranisTwoPositionEndsSurvive()
    {
      QFETCH(int, index);
      for (unsigned version : {215u, 216u}) {
        RawSwitch sw(SW_PHYSICAL, index);
        TestRecord record;
        record.root.Append(new SwitchField<8>(&record.root, sw, Board::BOARD_TYPE_X9D, version));
        QByteArray bytes = exportBytes(record);
        QVERIFY(record.errors.isEmpty());
        sw = RawSwitch();
        record.Import(bytes);
        QCOMPARE(sw, RawSwitch(SW_PHYSICAL, index));
        // The second export works on the imported value, so equal bytes show that nothing drifts
        // on a further save.
        QCOMPARE(exportBytes(record), bytes);
      }
    }

    void unsupportedSwitchesReportEach()
    {
      RawSwitch a(SW_LOGICAL, 40), b(SW_PHYSICAL, 4), c(SW_LOGICAL, 41), d(SW_FLIGHT_MODE, 2);
      TestRecord record;
      for (RawSwitch * sw : {&a, &b, &c, &d})
        record.root.Append(new SwitchField<8>(&record.root, *sw, Board::BOARD_TYPE_9X, 216));
      // Each is written as OFF (0xE2 on the 9X), never as the "----" of an always-active line.
      QCOMPARE(exportBytes(record), QByteArray("\xE2\x01\xE2\xE2", 4));
      QCOMPARE(record.errors.size(), 3);
      // Errors come in the order in which the fields were appended. Switch b has code 1 and is
      // absent here.
      const RawSwitch * failing[] = {&a, &c, &d};
      for (int i = 0; i < 3; i++) {
        QCOMPARE(record.errors.at(i), QString("Switch %1 cannot be exported on this board!").arg(failing[i]->toString(Board::BOARD_TYPE_9X)));
      }
    }

    void unknownSwitchIndexImportsAsNone()
    {
      RawSwitch sw(SW_LOGICAL, 3);
      TestRecord record;
      record.root.Append(new SwitchField<8>(&record.root, sw, Board::BOARD_TYPE_9X, 216));
      // 0x70 is 112, a code without a switch on this board. The import gives an empty switch and
      // reports nothing.
      record.Import(QByteArray("\x70", 1));
      QCOMPARE(sw, RawSwitch());
      QVERIFY(record.errors.isEmpty());
    }

    void timerModeSwitch()
    {
      RawSwitch mode(SW_TIMER_MODE, TIMER_MODE_THT);
      TestRecord record;
      record.root.Append(new SwitchField<9>(&record.root, mode, Board::BOARD_TYPE_X9D, 218, 1));
      QByteArray bytes = exportBytes(record);
      // Nine bits spill into a second byte, so the export is two bytes long although the code 4
      // fits in the first.
      QCOMPARE(bytes, QByteArray("\x04\x00", 2));
      mode = RawSwitch();
      record.Import(bytes);
      QCOMPARE(mode, RawSwitch(SW_TIMER_MODE, TIMER_MODE_THT));
    }

    void sourceCodeMustFitItsField()
    {
      RawSource telemetry(SRC_TELEMETRY, 95), channel(SRC_CHANNEL, 0);
      TestRecord record;
      record.root.Append(new SourceField<8>(&record.root, telemetry, Board::BOARD_TYPE_X9D, 218, 0));
      record.root.Append(new SourceField<8>(&record.root, channel, Board::BOARD_TYPE_X9D, 218, 0));
      record.root.Append(new SourceField<10>(&record.root, telemetry, Board::BOARD_TYPE_X9D, 218, 0));
      QByteArray bytes = exportBytes(record);
      // Telemetry 95 has code 326, too much for eight bits (255 at most), so the first field
      // writes 0 and reports it. The same source fits the ten-bit field, so there is one error,
      // not two.
      QCOMPARE(record.errors, QStringList() << QString("Source %1 cannot be exported on this board!").arg(telemetry.toString()));
      QCOMPARE(bytes.at(0), '\0');
      QCOMPARE(int((unsigned char)bytes.at(1)), 180);
      // bits 16..25 hold 326
      QCOMPARE(int((unsigned char)bytes.at(2)) | ((int((unsigned char)bytes.at(3)) & 0x03) << 8), 326);
    }

    void sourceRoundTrip()
    {
      RawSource source(SRC_GVAR, 3);
      TestRecord record;
      record.root.Append(new SourceField<10>(&record.root, source, Board::BOARD_TYPE_X9D, 218, 0));
      QByteArray bytes = exportBytes(record);
      source = RawSource();
      record.Import(bytes);
      QCOMPARE(source, RawSource(SRC_GVAR, 3));
      // All ten bits set make 1023, a code without a source, which reads back as an empty source
      // without an error.
      record.Import(QByteArray("\xFF\x03", 2));
      QCOMPARE(source, RawSource());
      QVERIFY(record.errors.isEmpty());
    }

    void telemetrySourceField()
    {
      RawSource source(SRC_CHANNEL, 2);
      TestRecord record;
      record.root.Append(new TelemetrySourceField<8>(&record.root, source, Board::BOARD_TYPE_X9D, 217));
      // A source of another type is written as 0 without an error. Only a telemetry source whose
      // index doesn't fit, such as 200 below, is reported.
      QCOMPARE(exportBytes(record), QByteArray("\x00", 1));
      QVERIFY(record.errors.isEmpty());
      record.Import(QByteArray("\x03", 1));
      QCOMPARE(source, RawSource());
      record.Import(QByteArray("\x0A", 1));
      QCOMPARE(source, RawSource(SRC_TELEMETRY, 4));
      QCOMPARE(exportBytes(record), QByteArray("\x0A", 1));

      source = RawSource(SRC_TELEMETRY, 200);
      exportBytes(record);
      QCOMPARE(record.errors, QStringList() << "Conversion error on field Telemetry source");
    }
};

QTEST_GUILESS_MAIN(TestReferenceFields)
#include "tst_referencefields.moc"
