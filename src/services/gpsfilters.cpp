/*
 * Parses GPS positions from text and filters a sequence of them. Each filter object remembers the
 * last point it accepted and judges the next one against it, so one object serves one track, fed
 * in order.
 */
#include "gpsfilters.h"

#include <QStringList>

#include <cmath>

namespace {
  const double nearZero = 0.1;
  const double maxStep = 0.01;
  const int maxGlitches = 9;
}

bool GpsGlitchFilter::isGlitch(GpsCoord coord)
{
  // Both values must be near zero, so a point on the equator such as 0.05, 30 goes on to the jump
  // test.
  if (std::fabs(coord.latitude) < nearZero && std::fabs(coord.longitude) < nearZero)
    return true;

  if (m_havePrevious) {
    if (std::fabs(coord.latitude - m_prevLat) > maxStep) {
      // Nine jumps in a row are dropped; the tenth raises the count to 10, falls through and
      // becomes the new reference, so a lasting move is not refused forever.
      if (++m_glitchCount <= maxGlitches)
        return true;
    }
    if (std::fabs(coord.longitude - m_prevLon) > maxStep) {
      if (++m_glitchCount <= maxGlitches)
        return true;
    }
  }

  m_prevLat = coord.latitude;
  m_prevLon = coord.longitude;
  m_havePrevious = true;
  m_glitchCount = 0;
  return false;
}

bool GpsLatLonFilter::isValid(GpsCoord coord)
{
  if (m_havePrevious && (coord.latitude == m_prevLat || coord.longitude == m_prevLon))
    return false;
  m_prevLat = coord.latitude;
  m_prevLon = coord.longitude;
  m_havePrevious = true;
  return true;
}

double toDecimalCoordinate(const QString & text)
{
  if (text.isEmpty())
    return 0.0;
  const QChar hemisphere = text.at(text.size() - 1);
  const double value = text.left(text.size() - 1).toDouble();
  // NMEA packs degrees and minutes together: "4530.00N" gives 45 degrees and 30 minutes, hence
  // 45.5.
  const int degrees = int(value / 100);
  double result = degrees + (value - 100.0 * degrees) / 60.0;
  if (hemisphere == QLatin1Char('S') || hemisphere == QLatin1Char('W'))
    result = -result;
  return result;
}

namespace {
  bool endsWithHemisphere(const QString & text, const char * letters)
  {
    if (text.isEmpty())
      return false;
    const QChar last = text.at(text.size() - 1);
    return last == QLatin1Char(letters[0]) || last == QLatin1Char(letters[1]);
  }
}

GpsCoord extractGpsCoordinates(const QString & text)
{
  GpsCoord result;
  const QStringList parts = text.split(QLatin1Char(' '));
  // Anything but two parts yields 0,0, which isGlitch() drops.
  if (parts.size() != 2)
    return result;
  const QString first = parts.at(0).trimmed();
  const QString second = parts.at(1).trimmed();
  if (endsWithHemisphere(first, "EW")) {
    // NMEA values, longitude first.
    result.latitude = toDecimalCoordinate(second);
    result.longitude = toDecimalCoordinate(first);
  }
  else if (endsWithHemisphere(first, "NS")) {
    // NMEA values, latitude first.
    result.latitude = toDecimalCoordinate(first);
    result.longitude = toDecimalCoordinate(second);
  }
  else {
    result.latitude = first.toDouble();
    result.longitude = second.toDouble();
  }
  return result;
}
