#pragma once

#include <QString>

struct GpsCoord
{
  double latitude = 0.0;
  double longitude = 0.0;
};

// Drops points near 0,0 and up to 9 jumping points in a row.
class GpsGlitchFilter
{
  public:
    bool isGlitch(GpsCoord coord);

  private:
    bool m_havePrevious = false;
    int m_glitchCount = 0;
    double m_prevLat = 0.0;
    double m_prevLon = 0.0;
};

// Drops points that repeat the previous latitude or longitude.
class GpsLatLonFilter
{
  public:
    bool isValid(GpsCoord coord);

  private:
    bool m_havePrevious = false;
    double m_prevLat = 0.0;
    double m_prevLon = 0.0;
};

double toDecimalCoordinate(const QString & text);
GpsCoord extractGpsCoordinates(const QString & text);
