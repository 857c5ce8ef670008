/*
 * Times laps: each report() logs the milliseconds since the last report or start and adds them to
 * a total that restart() clears.
 */
#include "stopwatch.h"

#include <QDebug>

Stopwatch gStopwatch(QStringLiteral("global"));

Stopwatch::Stopwatch(const QString & name) :
  m_name(name)
{
  m_timer.start();
}

void Stopwatch::restart()
{
  m_total = 0;
  m_timer.restart();
}

void Stopwatch::report(const QString & text)
{
  const qint64 lap = m_timer.restart();
  m_total += lap;
  qDebug() << m_name << text << QStringLiteral("%1 ms [%2 ms]").arg(lap).arg(m_total);
}
