#pragma once

#include <QtGlobal>

// Reads the date and time fields of a log record ("yyyy-MM-dd" and "HH:mm:ss" or
// "HH:mm:ss.zzz") as a local date-time in milliseconds since the epoch. It keeps the
// start of the last hour it converted, so that a log read in order costs one calendar
// conversion an hour.
class LogTimeParser
{
  public:
    // False when the texts do not fit the formats or name no valid date-time.
    bool parse(const char * date, int dateLength, const char * time, int timeLength, qint64 * msecs);

  private:
    int m_hour = -1;  // none yet
    qint64 m_hourStart = 0;
    // The date and hour texts of that hour: a record of the same hour reads only the rest.
    char m_hourText[12] = {};
};
