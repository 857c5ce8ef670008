/*
 * Declares the telemetry part of a model: analog inputs with their alarms, screens, vario and
 * current settings, and the separate RSSI and Mavlink records. FrSkyData contains the channels and
 * screens by value, so constructing it constructs and clears them too. The values are unpacked
 * integers, and their scaling is applied by the methods of FrSkyChannelData.
 */
#pragma once

#include "datacapacities.h"
#include "rawsource.h"

#include <QCoreApplication>
#include <QString>

// Off must stay 0, since clearing an alarm sets its level to 0.
enum AlarmLevel : int {
  ALARM_LEVEL_OFF,
  ALARM_LEVEL_YELLOW,
  ALARM_LEVEL_ORANGE,
  ALARM_LEVEL_RED
};

// None must stay 0, because a screen is cleared by zeroing its bytes.
enum TelemetryScreenType : int {
  SCREEN_TYPE_NONE,
  SCREEN_TYPE_NUMBERS,
  SCREEN_TYPE_BARS,
  SCREEN_TYPE_SCRIPT,
  // The same values under their other names.
  TELEMETRY_SCREEN_NONE = SCREEN_TYPE_NONE,
  TELEMETRY_SCREEN_NUMBERS = SCREEN_TYPE_NUMBERS,
  TELEMETRY_SCREEN_BARS = SCREEN_TYPE_BARS,
  TELEMETRY_SCREEN_SCRIPT = SCREEN_TYPE_SCRIPT
};

enum TelemetryProtocol : int {
  TELEMETRY_PROTOCOL_FRSKY_SPORT,
  TELEMETRY_PROTOCOL_FRSKY_D,
  TELEMETRY_PROTOCOL_FRSKY_D_CABLE
};

class FrSkyAlarmData
{
    Q_DECLARE_TR_FUNCTIONS(FrSkyAlarmData)

  public:
    FrSkyAlarmData() { clear(); }
    void clear() { level = 0; greater = 0; value = 0; }
    static QString alarmLevelName(int level);

    unsigned level;
    unsigned greater;
    unsigned value;
};

// One analog telemetry input (A1 .. A4).
class FrSkyChannelData
{
    Q_DECLARE_TR_FUNCTIONS(FrSkyChannelData)

  public:
    FrSkyChannelData() { clear(); }
    void clear();
    float getRatio() const;
    RawSourceRange getRange() const;
    static QString unitString(int type);

    // Raw value before the multiplier and the decimal scaling; getRatio() gives the effective one.
    unsigned ratio;
    unsigned type;
    // Counted in steps of 1/255 of the effective ratio, and may be negative.
    int offset;
    // A shift count, not a factor: 3 multiplies the ratio by 8. From 32 on the ratio becomes 0.
    unsigned multiplier;
    FrSkyAlarmData alarms[2];
};

struct FrSkyBarData {
  RawSource source;
  int barMin;
  int barMax;
};

struct FrSkyLineData {
  RawSource sources[3];
};

class FrSkyScreenData
{
  public:
    // A struct and not a union: bars, lines and script name have storage of their own, so writing
    // one leaves the others intact.
    struct FrSkyScreenBody {
      FrSkyBarData bars[4];
      FrSkyLineData lines[4];
      // Eight characters and a terminating NUL.
      char scriptName[8 + 1];
    };

    FrSkyScreenData() { clear(); }
    void clear();

    unsigned type;
    FrSkyScreenBody body;
};

// The model's telemetry settings and screens.
class FrSkyData
{
  public:
    FrSkyData();
    // Does not touch the channels or the two flags that the constructor sets.
    void clear();

    FrSkyChannelData channels[PL_MAX_FRSKY_CHANNELS];
    unsigned usrProto;
    int blades;
    unsigned voltsSource;
    unsigned altitudeSource;
    unsigned currentSource;
    FrSkyScreenData screens[PL_MAX_TELEMETRY_SCREENS];
    unsigned varioSource;
    bool varioCenterSilent;
    int varioMin;
    int varioCenterMin;
    int varioCenterMax;
    int varioMax;
    bool mAhPersistent;
    unsigned storedMah;
    int fasOffset;
    bool ignoreSensorIds;
};

class RSSIAlarmData
{
  public:
    RSSIAlarmData() { clear(); }
    void clear();

    unsigned levels[2];
    int lowThreshold;
    int criticalThreshold;
    bool disabled;
};

class MavlinkData
{
  public:
    MavlinkData() { clear(); }
    void clear() { rcRssiScale = 0; pcRssiEnabled = 0; }

    unsigned rcRssiScale;
    unsigned pcRssiEnabled;
};
