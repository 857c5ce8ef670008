#pragma once

#include "conversiontable.h"

#include "boards.h"

#include <QList>

class RawSource;
class RawSwitch;

// Image numbering of sources, switches, functions, protocols and telemetry
// settings for one board and data version.

// Frees the shared sources and switches tables.
void KelvraEepromCleanup();
// Counts the cleanups so far: what holds pointers into the shared tables is stale once
// it has changed.
unsigned kelvraTablesGeneration();

// Physical-switch index of the i-th switch position in image order.
int switchIndex(int i, Board::Type board, unsigned int version);

enum SourcesConversionFlags {
  SOURCE_FLAG_NO_NONE = 1,
  SOURCE_FLAG_NO_SWITCHES = 2,
  SOURCE_FLAG_NO_GVARS_TELEMETRY = 4,
};

class SwitchesConversionTable : public ConversionTable
{
  public:
    SwitchesConversionTable(Board::Type board, unsigned int version, bool timerModes = false);

    // Shared table of a key, built on first use; freed by Cleanup().
    static SwitchesConversionTable * getInstance(Board::Type board, unsigned int version, unsigned long flags = 0);
    static void Cleanup();
    static int cacheSize();

    using ConversionTable::addConversion;
    using ConversionTable::addExportConversion;
    using ConversionTable::addImportConversion;
    void addConversion(const RawSwitch & sw, int imageValue);
    void addImportConversion(const RawSwitch & sw, int imageValue);
    void addExportConversion(const RawSwitch & sw, int imageValue);

  private:
    struct Cache
    {
      Board::Type board;
      unsigned int version;
      unsigned long flags;
      SwitchesConversionTable * table;
    };
    static QList<Cache> internalCache;
};

class SourcesConversionTable : public ConversionTable
{
  public:
    SourcesConversionTable(Board::Type board, unsigned int version, unsigned int variant, unsigned long flags = 0);

    static SourcesConversionTable * getInstance(Board::Type board, unsigned int version, unsigned int variant, unsigned long flags = 0);
    static void Cleanup();
    static int cacheSize();

    using ConversionTable::addConversion;
    void addConversion(const RawSource & source, int imageValue);

  private:
    struct Cache
    {
      Board::Type board;
      unsigned int version;
      unsigned int variant;
      unsigned long flags;
      SourcesConversionTable * table;
    };
    static QList<Cache> internalCache;
};

// The AND switch of a logical switch before the switches table took its place.
class AndSwitchesConversionTable : public ConversionTable
{
  public:
    AndSwitchesConversionTable(Board::Type board, unsigned int version);

    // A new table (the caller deletes it): the switches table on 32-bit boards
    // from version 216, else an AND switches table.
    static ConversionTable * getInstance(Board::Type board, unsigned int version);

    using ConversionTable::addConversion;
    void addConversion(const RawSwitch & sw, int imageValue);
};

// Telemetry item numbers (0 none, index + 1) of a telemetry screen.
class TelemetrySourcesConversionTable : public ConversionTable
{
  public:
    TelemetrySourcesConversionTable(Board::Type board, unsigned int version);
};

class LogicalSwitchesFunctionsTable : public ConversionTable
{
  public:
    LogicalSwitchesFunctionsTable(Board::Type board, unsigned int version);
};

class CustomFunctionsConversionTable : public ConversionTable
{
  public:
    CustomFunctionsConversionTable(Board::Type board, unsigned int version);
};

class ProtocolsConversionTable : public ConversionTable
{
  public:
    explicit ProtocolsConversionTable(Board::Type board);
};

class ChannelsConversionTable : public ConversionTable
{
  public:
    ChannelsConversionTable();
};

class RSSIConversionTable : public ConversionTable
{
  public:
    RSSIConversionTable() = default;
    explicit RSSIConversionTable(int alarm);
};

class TelemetryVarioSourceConversionTable : public ConversionTable
{
  public:
    TelemetryVarioSourceConversionTable(Board::Type board, unsigned int version);
};

class TelemetryVoltsSourceConversionTable : public ConversionTable
{
  public:
    TelemetryVoltsSourceConversionTable(Board::Type board, unsigned int version);
};

class TelemetryCurrentSourceConversionTable : public ConversionTable
{
  public:
    TelemetryCurrentSourceConversionTable(Board::Type board, unsigned int version);
};

class ScreenTypesConversionTable : public ConversionTable
{
  public:
    ScreenTypesConversionTable(Board::Type board, unsigned int version);
};
