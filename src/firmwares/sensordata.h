/*
 * Holds the settings of one sensor as plain numbers, flags and a short label, so that clear() can
 * zero the whole object with one memset. A member that owns memory, such as a QString, would be
 * corrupted by that. The type, formula and unit fields take the values of the three unnamed enums,
 * and updateUnit() may replace the unit according to the other two.
 */
#pragma once

#include <QCoreApplication>
#include <QString>

// One telemetry sensor slot; an empty label means the slot is undefined.
class SensorData
{
    Q_DECLARE_TR_FUNCTIONS(SensorData)

  public:
    enum {
      SENSOR_TYPE_CUSTOM,
      SENSOR_TYPE_CALCULATED
    };

    enum {
      SENSOR_FORMULA_ADD,
      SENSOR_FORMULA_AVERAGE,
      SENSOR_FORMULA_MIN,
      SENSOR_FORMULA_MAX,
      SENSOR_FORMULA_MULTIPLY,
      SENSOR_FORMULA_TOTALIZE,
      SENSOR_FORMULA_CELL,
      SENSOR_FORMULA_CONSUMPTION,
      SENSOR_FORMULA_DIST,
      SENSOR_FORMULA_LAST = SENSOR_FORMULA_DIST
    };

    // The order is also the index into the unit texts in sensordata.cpp: a new unit needs its text
    // at the same place there.
    enum {
      SENSOR_UNIT_RAW,
      SENSOR_UNIT_VOLTS,
      SENSOR_UNIT_AMPS,
      SENSOR_UNIT_MILLIAMPS,
      SENSOR_UNIT_KNOTS,
      SENSOR_UNIT_M_PER_S,
      SENSOR_UNIT_FT_PER_S,
      SENSOR_UNIT_KMH,
      SENSOR_UNIT_MPH,
      SENSOR_UNIT_METERS,
      SENSOR_UNIT_FEET,
      SENSOR_UNIT_CELSIUS,
      SENSOR_UNIT_FAHRENHEIT,
      SENSOR_UNIT_PERCENT,
      SENSOR_UNIT_MAH,
      SENSOR_UNIT_WATTS,
      SENSOR_UNIT_MILLIWATTS,
      SENSOR_UNIT_DB,
      SENSOR_UNIT_RPM,
      SENSOR_UNIT_G,
      SENSOR_UNIT_DEGREES,
      SENSOR_UNIT_RADIANS,
      SENSOR_UNIT_ML,
      SENSOR_UNIT_US_FL_OZ,
      SENSOR_UNIT_HOURS,
      SENSOR_UNIT_MINUTES,
      SENSOR_UNIT_SECONDS,
      SENSOR_UNIT_CELLS,
      // Must name the last unit, now 27: it sizes the text table (28 entries) and bounds the
      // lookup in unitString().
      SENSOR_UNIT_LAST = SENSOR_UNIT_CELLS
    };

    SensorData() { clear(); }
    void clear();
    bool isAvailable() const { return label[0] != '\0'; }
    void updateUnit();
    QString unitString() const;
    QString nameToString(int index) const;

    unsigned type;
    unsigned id;
    unsigned subId;
    unsigned instance;
    unsigned persistentValue;
    unsigned formula;
    // Four characters and the terminating zero.
    char label[4 + 1];
    unsigned unit;
    unsigned precision;
    bool autoOffset;
    bool filter;
    bool logs;
    bool persistent;
    bool onlyPositive;
    unsigned ratio;
    int offset;
    unsigned ampsSource;
    unsigned cellSource;
    unsigned cellIndex;
    int sources[4];
    unsigned gpsSource;
    unsigned altitudeSource;
};
