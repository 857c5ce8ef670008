/*
 * Tests the telemetry side of a model: sensor names and units, analog channel scaling, alarm
 * levels, and the defaults that constructors and clear() produce. Firmwares are registered once,
 * and a Taranis board is selected again before each test because some defaults depend on the
 * current board. The tests otherwise build their own objects and share no data.
 */
#include "recordfixture.h"

#include "frskydata.h"
#include "sensordata.h"

class TestTelemetryData : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { registerFirmwaresOnce(); }
    // Qt Test calls this before each test function and each data row, so the board chosen in
    // screenTypeByBoard does not carry over into later tests.
    void init() { useFirmware("kelvra-x9d+"); }

    // Only the label decides whether a sensor exists: id, formula and unit do not count, and a
    // single space is label enough because it is not trimmed. clear() must empty the label as well
    // as the id, or the sensor would still look available.
    void sensorAvailability()
    {
      SensorData sensor;
      sensor.id = 0x100;
      sensor.formula = SensorData::SENSOR_FORMULA_CELL;
      sensor.unit = SensorData::SENSOR_UNIT_VOLTS;
      QVERIFY(!sensor.isAvailable());
      strcpy(sensor.label, " ");
      QVERIFY(sensor.isAvailable());
      sensor.clear();
      QVERIFY(!sensor.isAvailable());
      QCOMPARE(sensor.id, 0u);
    }

    // The argument counts from 0 and the shown number from 1, so 31 becomes TELE32. A label that
    // fills its array has no NUL, so reading it must stop at the array's size.
    void sensorNames()
    {
      SensorData sensor;
      QCOMPARE(sensor.nameToString(0), QString("TELE1"));
      strcpy(sensor.label, "Alt");
      QCOMPARE(sensor.nameToString(0), QString("TELE1:Alt"));
      memcpy(sensor.label, "ABCDE", 5);  // a full label without its NUL
      QCOMPARE(sensor.nameToString(31), QString("TELE32:ABCDE"));
    }

    void updateUnit()
    {
      SensorData sensor;
      sensor.type = SensorData::SENSOR_TYPE_CALCULATED;
      sensor.formula = SensorData::SENSOR_FORMULA_CONSUMPTION;
      sensor.updateUnit();
      QCOMPARE(sensor.unit, (unsigned)SensorData::SENSOR_UNIT_MAH);
      // The formula is still consumption here, so this shows that the type decides: a custom
      // sensor keeps the unit it was given.
      sensor.type = SensorData::SENSOR_TYPE_CUSTOM;
      sensor.unit = SensorData::SENSOR_UNIT_RAW;
      sensor.updateUnit();
      QCOMPARE(sensor.unit, (unsigned)SensorData::SENSOR_UNIT_RAW);
    }

    // Units without a text of their own, and numbers past the last unit, give an empty string. The
    // u suffixes matter, since Qt Test requires each value to have exactly the type of its column.
    void unitTexts_data()
    {
      QTest::addColumn<unsigned>("unit");
      QTest::addColumn<QString>("text");
      QTest::newRow("raw") << 0u << "";
      QTest::newRow("volts") << 1u << "V";
      QTest::newRow("ft/s") << 6u << "";
      QTest::newRow("feet") << 10u << "f";
      QTest::newRow("celsius") << 11u << QString::fromUtf8("\u00b0C");
      QTest::newRow("mW") << 16u << "mW";
      QTest::newRow("rpm") << 18u << "rpms";
      QTest::newRow("degrees") << 20u << QString::fromUtf8("\u00b0");
      QTest::newRow("radians") << 21u << "Rad";
      QTest::newRow("ml") << 22u << "";
      QTest::newRow("fl oz") << 23u << "";
      QTest::newRow("seconds") << 26u << "seconds";
      QTest::newRow("cells") << 27u << "V";
      QTest::newRow("past") << 28u << "";
    }

    void unitTexts()
    {
      QFETCH(unsigned, unit);
      QFETCH(QString, text);
      SensorData sensor;
      sensor.unit = unit;
      QCOMPARE(sensor.unitString(), text);
    }

    // The ratio is shifted left by the multiplier, then divided by 10 unless the type is raw. For
    // volts, 132 << 1 = 264 gives 26.4; raw keeps 264. A shift of 40 exceeds a 32-bit word, which
    // C++ leaves undefined, so the expected result is a plain 0.
    void channelRatio_data()
    {
      QTest::addColumn<unsigned>("ratio");
      QTest::addColumn<unsigned>("multiplier");
      QTest::addColumn<unsigned>("type");
      QTest::addColumn<float>("expected");
      QTest::addColumn<int>("decimals");
      QTest::newRow("volts") << 132u << 1u << 0u << 26.4f << 2;
      QTest::newRow("raw") << 132u << 1u << 3u << 264.0f << 0;
      QTest::newRow("speed") << 255u << 0u << 2u << 25.5f << 2;
      QTest::newRow("shift past the word") << 132u << 40u << 3u << 0.0f << 0;
    }

    void channelRatio()
    {
      QFETCH(unsigned, ratio);
      QFETCH(unsigned, multiplier);
      QFETCH(unsigned, type);
      QFETCH(float, expected);
      QFETCH(int, decimals);
      FrSkyChannelData channel;
      channel.ratio = ratio;
      channel.multiplier = multiplier;
      channel.type = type;
      channel.offset = -10;
      QCOMPARE(channel.getRatio(), expected);
      const RawSourceRange range = channel.getRange();
      QCOMPARE(range.decimals, decimals);
      // Doubles are compared to about one part in 10^12, so the expected step must first be
      // rounded to float, like the ratio it comes from.
      QCOMPARE(range.step, (double)(float)(expected / 255));
      // The offset counts in steps and shifts both ends of the range. For volts the step is 26.4 /
      // 255, about 0.1035, so the range runs from about -1.035 to 25.365.
      QCOMPARE(range.min, -10 * range.step);
      QCOMPARE(range.max, expected + range.min);
      QCOMPARE(range.unit, QString("V"));
      QCOMPARE(range.offset, 0.0);
    }

    // Type 1 alone shows dashes here; an unknown type such as 5 falls back to volts.
    void channelUnits()
    {
      QCOMPARE(FrSkyChannelData::unitString(1), QString("---"));
      QCOMPARE(FrSkyChannelData::unitString(0), QString("V"));
      QCOMPARE(FrSkyChannelData::unitString(5), QString("V"));
    }

    // Levels outside 0 to 3, negative ones included, share the text of the off level.
    void alarmLevels_data()
    {
      QTest::addColumn<int>("level");
      QTest::addColumn<QString>("name");
      QTest::newRow("off") << 0 << "----";
      QTest::newRow("yellow") << 1 << "Yellow";
      QTest::newRow("orange") << 2 << "Orange";
      QTest::newRow("red") << 3 << "Red";
      QTest::newRow("past") << 4 << "----";
      QTest::newRow("negative") << -1 << "----";
    }

    void alarmLevels()
    {
      QFETCH(int, level);
      QFETCH(QString, name);
      QCOMPARE(FrSkyAlarmData::alarmLevelName(level), name);
    }

    // clear() is only a partial reset: channels, varioCenterSilent and ignoreSensorIds survive,
    // while the stored consumption, blade count and screens return to their defaults. Code that
    // needs a fully fresh object cannot rely on it.
    void telemetryClearKeepsChannels()
    {
      FrSkyData telemetry;
      QCOMPARE(telemetry.blades, 2);
      QCOMPARE(telemetry.varioSource, 2u);
      QVERIFY(!telemetry.varioCenterSilent);
      telemetry.channels[1].ratio = 50;
      telemetry.varioCenterSilent = true;
      telemetry.ignoreSensorIds = true;
      telemetry.storedMah = 1200;
      telemetry.blades = 3;
      telemetry.screens[3].type = SCREEN_TYPE_BARS;
      telemetry.clear();
      QCOMPARE(telemetry.channels[1].ratio, 50u);
      QVERIFY(telemetry.varioCenterSilent);
      QVERIFY(telemetry.ignoreSensorIds);
      QCOMPARE(telemetry.storedMah, 0u);
      QCOMPARE(telemetry.blades, 2);
      QCOMPARE(telemetry.screens[3].type, (unsigned)SCREEN_TYPE_NONE);
    }

    // The default screen type is picked during construction from the current firmware's board, so
    // each firmware must be selected before its object is created.
    void screenTypeByBoard()
    {
      useFirmware("kelvra-9x");
      FrSkyScreenData avr;
      QCOMPARE(avr.type, (unsigned)SCREEN_TYPE_NUMBERS);
      useFirmware("kelvra-x9d");
      FrSkyScreenData arm;
      QCOMPARE(arm.type, (unsigned)SCREEN_TYPE_NONE);
      QCOMPARE(arm.body.bars[3].source, RawSource());
    }

    // clear() must restore the thresholds and re-enable the alarms; the low threshold of 45 stays
    // above the critical one of 42.
    void rssiAndMavlinkDefaults()
    {
      RSSIAlarmData alarms;
      alarms.lowThreshold = 10;
      alarms.disabled = true;
      alarms.clear();
      QCOMPARE(alarms.levels[0], 2u);
      QCOMPARE(alarms.levels[1], 3u);
      QCOMPARE(alarms.lowThreshold, 45);
      QCOMPARE(alarms.criticalThreshold, 42);
      QVERIFY(!alarms.disabled);
      MavlinkData mavlink;
      QCOMPARE(mavlink.rcRssiScale, 0u);
      QCOMPARE(mavlink.pcRssiEnabled, 0u);
    }
};

QTEST_GUILESS_MAIN(TestTelemetryData)
#include "tst_telemetrydata.moc"
