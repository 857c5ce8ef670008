/*
 * Turns the fixed-width date and time texts of a log record into epoch milliseconds. Lengths and
 * time separators are checked first. A record of the cached date and hour then adds its minutes,
 * seconds and milliseconds to the cached hour start; any other gets the full check and a calendar
 * conversion that refills the cache.
 */
#include "logtimeparser.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cstring>


namespace {
  bool readDigits(const char * text, int count, int * value)
  {
    int result = 0;
    for (int i = 0; i < count; ++i) {
      const char c = text[i];
      if (c < '0' || c > '9')
        return false;
      result = result * 10 + (c - '0');
    }
    *value = result;
    return true;
  }
}

bool LogTimeParser::parse(const char * date, int dateLength, const char * time, int timeLength, qint64 * msecs)
{
  // The milliseconds part is read only when the time holds a "."; a time of any other
  // length than these two fits neither format.
  const bool withMsecs = timeLength == 12;
  if (dateLength != 10 || (timeLength != 8 && !withMsecs))
    return false;
  if (time[2] != ':' || time[5] != ':' || (withMsecs && time[8] != '.'))
    return false;
  int minute, second, msec = 0;
  // The cached text holds the date in its first 10 characters and the hour in the last 2. A match
  // means both already passed the full check, so their digits are not read again.
  if (m_hour >= 0 && std::memcmp(date, m_hourText, 10) == 0 && time[0] == m_hourText[10] && time[1] == m_hourText[11]) {
    if (!readDigits(time + 3, 2, &minute) || !readDigits(time + 6, 2, &second) ||
        (withMsecs && !readDigits(time + 9, 3, &msec)) || minute > 59 || second > 59)
      return false;
    *msecs = m_hourStart + (minute * 60 + second) * 1000 + msec;
    return true;
  }
  if (date[4] != '-' || date[7] != '-')
    return false;
  int year, month, day, hour;
  if (!readDigits(date, 4, &year) || !readDigits(date + 5, 2, &month) || !readDigits(date + 8, 2, &day) ||
      !readDigits(time, 2, &hour) || !readDigits(time + 3, 2, &minute) || !readDigits(time + 6, 2, &second) ||
      (withMsecs && !readDigits(time + 9, 3, &msec)))
    return false;
  if (hour > 23 || minute > 59 || second > 59)
    return false;
  const QDate newDate(year, month, day);
  if (!newDate.isValid())
    return false;
  const QDateTime start(newDate, QTime(hour, 0), Qt::LocalTime);
  if (!start.isValid())
    return false;
  // The cache changes after the last check, so a rejected record leaves the previous hour usable.
  m_hour = hour;
  m_hourStart = start.toMSecsSinceEpoch();
  std::memcpy(m_hourText, date, 10);
  std::memcpy(m_hourText + 10, time, 2);
  *msecs = m_hourStart + (minute * 60 + second) * 1000 + msec;
  return true;
}
