/*
 * Turns plain readings into the 32-bit data words of a battery cell monitor and a GPS sensor. The
 * cell emulator stores up to six voltages, packs them in pairs and hands out one word per call.
 * The GPS emulator is fed through its setters first and then asked for a word by packet type.
 * Position and date-time each alternate between two words, so a full reading takes two calls.
 */
#include "telemetrysimulator.h"

#include <QStringList>

#include <cmath>

uint32_t TelemetrySimulator::FlvssEmulator::encodeCellPair(uint8_t cellNum, uint8_t firstCellNo, double cell1,
                                                          double cell2)
{
  // Steps of 2 mV in 12 bits, so 8.19 V (4095) is the highest voltage that fits. With three cells,
  // 4.0 V and 3.5 V as the first pair become 2000 and 1750, giving 0x6D67D030.
  const uint32_t first = uint32_t(int32_t(cell1 * 500)) & 0xFFF;
  const uint32_t second = uint32_t(int32_t(cell2 * 500)) & 0xFFF;
  return (second << 20) | (first << 8) | ((cellNum & 0xF) << 4) | (firstCellNo & 0xF);
}

void TelemetrySimulator::FlvssEmulator::encodeAllCells()
{
  cellPairWords[0] = encodeCellPair(cellCount, 0, cellVoltages[0], cellVoltages[1]);
  cellPairWords[1] = cellCount > 2 ? encodeCellPair(cellCount, 2, cellVoltages[2], cellVoltages[3]) : 0;
  cellPairWords[2] = cellCount > 4 ? encodeCellPair(cellCount, 4, cellVoltages[4], cellVoltages[5]) : 0;
}

void TelemetrySimulator::FlvssEmulator::splitIntoCells(double totalVolts)
{
  // Assumes a nominal 3.7 V per cell: 12.6 V gives 3.41, rounded to 3 cells of 4.2 V. The caller's
  // 4.2 V threshold keeps the count at 1 or more, so the division is defined.
  cellCount = uint32_t(std::floor(totalVolts / 3.7 + 0.5));
  const double avg = totalVolts / cellCount;
  const double rest = totalVolts - cellCount * avg;
  for (uint32_t i = 0; i < 6; ++i)
    cellVoltages[i] = i < cellCount ? avg : 0;
  cellVoltages[0] += rest;
  cellCount = qMin<uint32_t>(cellCount, 6);
}

uint32_t TelemetrySimulator::FlvssEmulator::setAllCells_GetNextPair(double cellValues[6])
{
  cellCount = 0;
  for (int i = 0; i < 6; ++i) {
    // A first value above 4.2 V is taken as the whole battery's voltage, and the other five are
    // ignored.
    if (i == 0 && cellValues[0] > 4.2) {
      splitIntoCells(cellValues[0]);
      break;
    }
    if (cellValues[i] > 0) {
      cellVoltages[i] = cellValues[i];
      ++cellCount;
    }
    else {
      for (int j = i; j < 6; ++j)
        cellVoltages[j] = 0;
      break;
    }
  }
  encodeAllCells();
  // With 3 cells the index runs 0, 2, and then 4 wraps to 0.
  if (nextCellIndex >= cellCount)
    nextCellIndex = 0;
  const uint32_t word = nextCellIndex == 0 ? cellPairWords[0]
                        : nextCellIndex == 2 ? cellPairWords[1]
                        : nextCellIndex == 4 ? cellPairWords[2]
                                             : 0;
  nextCellIndex += 2;
  return word;
}

TelemetrySimulator::GPSEmulator::GPSEmulator() : dateTime(QDateTime::currentDateTime())
{
}

uint32_t TelemetrySimulator::GPSEmulator::encodeLatLon(double latLon, bool isLat)
{
  uint32_t data = uint32_t(std::fabs(latLon) * 60 * 10000) & 0x3FFFFFFF;
  if (!isLat)
    data |= 0x80000000;
  // Longitude -45.5 is 27300000 ten-thousandths of a minute, and with both top bits set
  // 0xC1A090A0.
  if (latLon < 0)
    data |= 0x40000000;
  return data;
}

uint32_t TelemetrySimulator::GPSEmulator::encodeDateTime(uint8_t yearOrHour, uint8_t monthOrMinute,
                                                          uint8_t dayOrSecond, bool isDate)
{
  return (uint32_t(yearOrHour) << 24) | (uint32_t(monthOrMinute) << 16) | (uint32_t(dayOrSecond) << 8) |
         (isDate ? 0xFF : 0);
}

uint32_t TelemetrySimulator::GPSEmulator::getNextPacketData(uint32_t packetType)
{
  switch (packetType) {
    case 0x0800:
      // The flag flips before use, so the first call returns longitude.
      latitudeNext = !latitudeNext;
      return latitudeNext ? encodeLatLon(latitude, true) : encodeLatLon(longitude, false);
    case 0x0820:
      return uint32_t(int32_t(altitude * 100));
    case 0x0830:
      return uint32_t(int32_t(speedKnots * 1000));
    case 0x0840:
      return uint32_t(int32_t(course * 100));
    case 0x0850: {
      dateNext = !dateNext;
      // An invalid date and time reads as year 0, month 0, day 0 and time fields of -1.
      const QDate date = dateTime.date();
      const QTime time = dateTime.time();
      // The cast keeps the low byte: 2024 + 48 = 2072, which leaves 24.
      if (dateNext)
        return encodeDateTime(uint8_t(date.year() + 48), uint8_t(date.month()), uint8_t(date.day()), true);
      return encodeDateTime(uint8_t(time.hour()), uint8_t(time.minute()), uint8_t(time.second()), false);
    }
    default:
      return 0;
  }
}

void TelemetrySimulator::GPSEmulator::setGPSDateTime(QString dateTimeText)
{
  dateTime = QDateTime::currentDateTime().toUTC();
  // buildFrame passes the text again for every frame, so an asterisk makes the time follow the
  // clock.
  if (!dateTimeText.startsWith("*"))
    dateTime = QDateTime::fromString(dateTimeText, "dd-MM-yyyy hh:mm:ss");
}

void TelemetrySimulator::GPSEmulator::setGPSLatLon(QString latLon)
{
  // Cleared first, so text without a comma yields 0, 0.
  latitude = 0;
  longitude = 0;
  const QStringList coords = latLon.split(",");
  if (coords.size() >= 2) {
    latitude = coords[0].toDouble();
    longitude = coords[1].toDouble();
  }
}

void TelemetrySimulator::GPSEmulator::setGPSCourse(double value)
{
  course = value;
}

void TelemetrySimulator::GPSEmulator::setGPSSpeedKMH(double speedKMH)
{
  speedKnots = speedKMH * 0.539957;
}

void TelemetrySimulator::GPSEmulator::setGPSAltitude(double value)
{
  altitude = value;
}
