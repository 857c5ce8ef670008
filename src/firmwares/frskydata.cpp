/*
 * Sets the defaults of the telemetry settings and works out the voltage range of an analog input
 * from its stored ratio, type, multiplier and offset. getRange() builds on getRatio(), and both
 * treat types up to 2 as values with decimals.
 */
#include "frskydata.h"

#include "boards.h"
#include "firmware.h"

#include <cstring>

QString FrSkyAlarmData::alarmLevelName(int level)
{
  switch (level) {
    case ALARM_LEVEL_YELLOW:
      return tr("Yellow");
    case ALARM_LEVEL_ORANGE:
      return tr("Orange");
    case ALARM_LEVEL_RED:
      return tr("Red");
    default:
      return "----";
  }
}

void FrSkyChannelData::clear()
{
  ratio = 0;
  type = 0;
  offset = 0;
  multiplier = 0;
  alarms[0].clear();
  alarms[1].clear();
}

float FrSkyChannelData::getRatio() const
{
  // A shift past the word leaves no bit of the 32-bit result.
  const uint32_t shifted = multiplier < 32 ? (uint32_t)ratio << multiplier : 0;
  const float r = (float)shifted;
  // Types up to 2 store tenths: ratio 132 with multiplier 0 gives 13.2.
  return type <= 2 ? r / 10 : r;
}

RawSourceRange FrSkyChannelData::getRange() const
{
  RawSourceRange range;
  const float ratio = getRatio();
  range.decimals = type <= 2 ? 2 : 0;
  range.step = ratio / 255;
  // The offset counts in steps of 1/255 of the ratio and shifts both ends: at ratio 13.2, offset
  // 10 gives about 0.52 to 13.72.
  range.min = offset * range.step;
  range.max = ratio + range.min;
  range.unit = tr("V");
  return range;
}

QString FrSkyChannelData::unitString(int type)
{
  return type == 1 ? tr("---") : tr("V");
}

void FrSkyScreenData::clear()
{
  memset(static_cast<void *>(this), 0, sizeof(FrSkyScreenData));
  // The result depends on the firmware that is current when the screen is cleared.
  if (isAvrBoard(getCurrentBoard()))
    type = SCREEN_TYPE_NUMBERS;
}

FrSkyData::FrSkyData()
{
  // Set here because clear() leaves these two flags, and the channels, as they are.
  varioCenterSilent = false;
  ignoreSensorIds = false;
  clear();
}

void FrSkyData::clear()
{
  usrProto = 0;
  voltsSource = 0;
  altitudeSource = 0;
  currentSource = 0;
  varioMin = 0;
  varioCenterMin = 0;
  varioCenterMax = 0;
  varioMax = 0;
  mAhPersistent = false;
  storedMah = 0;
  fasOffset = 0;
  for (FrSkyScreenData & screen : screens)
    screen.clear();
  varioSource = 2;
  blades = 2;
}

void RSSIAlarmData::clear()
{
  levels[0] = ALARM_LEVEL_ORANGE;
  levels[1] = ALARM_LEVEL_RED;
  lowThreshold = 45;
  criticalThreshold = 42;
  disabled = false;
}
