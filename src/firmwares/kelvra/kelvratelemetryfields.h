/*
 * Declares the fields that map a model's telemetry settings to stored bits: the general settings
 * with their alarms, the screens, the MAVLink block and the sensors. The board and data version
 * passed to each constructor accompany the data object it describes, and two of the fields also
 * take a variant word. FrskyField, FrskyScreenField and SensorField keep references to that data,
 * so it must outlive them.
 */
#pragma once

#include "boards.h"
#include "datafield.h"

#include <memory>

class FrSkyData;
class FrSkyScreenData;
class RSSIAlarmData;
class MavlinkData;
class SensorData;
class RSSIConversionTable;
class TelemetryVarioSourceConversionTable;
class ScreenTypesConversionTable;
class TelemetryVoltsSourceConversionTable;
class TelemetryCurrentSourceConversionTable;
struct TelemetryLayouts;

// Telemetry settings of a model: analog channels, sources, screens, vario and RSSI alarms.
class FrskyField : public StructField
{
  public:
    FrskyField(DataField* parent, FrSkyData& frsky, RSSIAlarmData& rssiAlarms, Board::Type board, unsigned version,
               unsigned variant);
    // The conversion tables below are owned through unique_ptr but only forward declared here, so
    // this destructor must be defined where their types are complete.
    ~FrskyField() override;

  private:
    friend struct TelemetryLayouts;

    FrSkyData& frsky;
    RSSIAlarmData& rssiAlarms;
    std::unique_ptr<RSSIConversionTable> rssiConversionTable[2];
    std::unique_ptr<TelemetryVarioSourceConversionTable> telemetryVarioSourcesConversionTable;
    std::unique_ptr<ScreenTypesConversionTable> screenTypesConversionTable;
    std::unique_ptr<TelemetryVoltsSourceConversionTable> telemetryVoltsSourceConversionTable;
    std::unique_ptr<TelemetryCurrentSourceConversionTable> telemetryCurrentSourceConversionTable;
};

// One telemetry screen: of its alternative layouts, the screen's type chooses the one
// that is written or read.
class FrskyScreenField : public DataField
{
  public:
    FrskyScreenField(DataField* parent, FrSkyScreenData& screen, Board::Type board, unsigned version,
                     unsigned variant);
    ~FrskyScreenField() override;

    int size() const override;
    void ExportBits(BitArray& bits, int& pos) override;
    void ImportBits(const BitArray& bits, int& pos) override;

  private:
    friend struct TelemetryLayouts;

    StructField& current() const;

    FrSkyScreenData& screen;
    Board::Type board;
    unsigned version;
    // All four layouts are direct members and live as long as the field, so choosing another one
    // through current() needs no allocation.
    StructField none;
    StructField bars;
    StructField numbers;
    StructField script;
};

// MAVLink telemetry settings.
class MavlinkField : public StructField
{
  public:
    MavlinkField(DataField* parent, MavlinkData& mavlink, Board::Type board, unsigned version);
};

// One telemetry sensor.
class SensorField : public TransformedField
{
  public:
    SensorField(DataField* parent, SensorData& sensor, Board::Type board, unsigned version);

    QString getName() const override { return internalField.getName(); }
    void beforeExport() override;
    void afterImport() override;

  private:
    // Constructed before the members below it, so its initialisation may bind to them but must not
    // read their values yet.
    StructField internalField;
    SensorData& sensor;
    unsigned version;
    unsigned _id = 0;
    unsigned _subid = 0;
    unsigned _instance = 0;
    unsigned _param = 0;
};
