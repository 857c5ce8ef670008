#pragma once

#include <QElapsedTimer>
#include <QString>

// A named interval timer that logs lap and running total as debug lines.
class Stopwatch
{
  public:
    explicit Stopwatch(const QString & name);

    void restart();
    void report(const QString & text);
    qint64 total() const { return m_total; }

  private:
    QString m_name;
    QElapsedTimer m_timer;
    qint64 m_total = 0;
};

extern Stopwatch gStopwatch;
