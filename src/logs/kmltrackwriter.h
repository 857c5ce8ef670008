#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class LogRecords;

// The columns of a log that a GPS track uses, found by their header texts.
struct KmlTrackColumns
{
  int gps = -1;       // the last field headed "GPS"
  int altitude = -1;  // the last field whose header holds "GAlt"
  int speed = -1;     // the last field whose header holds "GSpd"
  double altitudeFactor = 1.0;  // 0.3048 for altitudes in feet
  QVector<int> extras;          // further fields carried as track data, in header order

  // `selected` are the fields chosen by the user; the altitude and speed columns are never extras.
  static KmlTrackColumns find(const QStringList & header, const QVector<int> & selected);
};

// Writes a KML 2.2 document with one time-stamped track through the given records.
class KmlTrackWriter
{
  public:
    // `points` are record indices into `records` (the header is record 0 and not listed).
    static QByteArray write(const LogRecords & records, const QVector<int> & points, const KmlTrackColumns & columns,
                            const QString & baseName);
};
