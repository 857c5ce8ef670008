/*
 * Turns log records into a KML document with one time-stamped track. KmlTrackColumns::find first
 * maps the header to column numbers; write then uses these and a list of record numbers to append
 * styles, schema and track to one text buffer. A KML track matches times, coordinates and data
 * values by position, so write walks the same points in the same order for each of them, and a
 * point skipped in one pass must be skipped in all.
 */
#include "kmltrackwriter.h"
#include "gpsfilters.h"
#include "logrecords.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
  // Text for an element or an attribute: markup characters escaped, characters that
  // XML cannot carry at all replaced.
  QString xmlText(const QString & text)
  {
    QString result = text.toHtmlEscaped();
    for (QChar & c : result) {
      // Tab, line feed and carriage return are the only characters below 0x20 that XML 1.0 allows.
      const ushort u = c.unicode();
      if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xfffe || u == 0xffff)
        c = QChar(QChar::ReplacementCharacter);
    }
    return result;
  }

  // Collects the document as text and escapes nothing itself, so text from the log or a file name
  // must go through xmlText first.
  class KmlText
  {
    public:
      void line(int depth, const QString & text)
      {
        m_text += QString(depth, QLatin1Char('\t')) + text + QLatin1Char('\n');
      }
      void element(int depth, const QString & name, const QString & text)
      {
        // Giving both texts to one arg call fills them in together, so a "%1" inside the content
        // is left as it is.
        line(depth, QStringLiteral("<%1>%2</%1>").arg(name, text));
      }
      void raw(const QString & text) { m_text += text; }
      QByteArray bytes() const { return m_text.toUtf8(); }

    private:
      QString m_text;
  };

  // The highlighted form differs in two ways: its icon is scaled to 0, which hides it, and its
  // line is 8 wide instead of 6.
  void trackStyle(KmlText & kml, const QString & id, bool highlight)
  {
    kml.line(2, QStringLiteral("<Style id=\"%1\">").arg(id));
    kml.line(3, QStringLiteral("<IconStyle>"));
    if (highlight)
      kml.element(4, QStringLiteral("scale"), QStringLiteral("0"));
    kml.line(4, QStringLiteral("<Icon>"));
    kml.element(5, QStringLiteral("href"), QStringLiteral("track0.png"));
    kml.line(4, QStringLiteral("</Icon>"));
    kml.line(3, QStringLiteral("</IconStyle>"));
    kml.line(3, QStringLiteral("<LineStyle>"));
    kml.element(4, QStringLiteral("color"), QStringLiteral("991081f4"));
    kml.element(4, QStringLiteral("width"), highlight ? QStringLiteral("8") : QStringLiteral("6"));
    kml.line(3, QStringLiteral("</LineStyle>"));
    kml.line(2, QStringLiteral("</Style>"));
  }

  // Used for both the schema field and its data array; the two names must be equal for a viewer to
  // join them.
  QString arrayName(const QString & header)
  {
    QString name = header;
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name;
  }

  // Drops the fraction towards zero: "100" with factor 0.3048 is 30.48 and gives 30. Text that is
  // no number reads as 0, and so do infinite or NaN values. The limits apply before the cast, as
  // converting a double outside the int range is undefined.
  int altitudeValue(const QString & cell, double factor)
  {
    const double metres = double(cell.toFloat()) * factor;
    if (!std::isfinite(metres))
      return 0;
    return int(std::max(double(INT_MIN), std::min(double(INT_MAX), std::trunc(metres))));
  }
}

KmlTrackColumns KmlTrackColumns::find(const QStringList & header, const QVector<int> & selected)
{
  KmlTrackColumns columns;
  // Starts at 1 because field 0 is the date. GPS must match exactly, while the other two names may
  // have a unit after them; if several columns match, the last one wins.
  for (int f = 1; f < header.size(); ++f) {
    const QString & text = header[f];
    if (text == QLatin1String("GPS"))
      columns.gps = f;
    if (text.contains(QLatin1String("GAlt"))) {
      columns.altitude = f;
      columns.altitudeFactor = text.contains(QLatin1String("(ft)")) ? 0.3048 : 1.0;
    }
    if (text.contains(QLatin1String("GSpd")))
      columns.speed = f;
  }
  for (int f : selected) {
    // Altitude and speed are left out because they have their own place in the track. Column 0,
    // numbers beyond the header and repeats are dropped too.
    if (f > 0 && f < header.size() && f != columns.altitude && f != columns.speed && !columns.extras.contains(f))
      columns.extras.append(f);
  }
  // Puts the extras in header order, whatever the order of selection.
  std::sort(columns.extras.begin(), columns.extras.end());
  return columns;
}

// Record 0 is the header, and points lists the records to plot. The columns must have been found
// in this same header, as their numbers are used directly.
QByteArray KmlTrackWriter::write(const LogRecords & records, const QVector<int> & points,
                                 const KmlTrackColumns & columns, const QString & baseName)
{
  const QStringList header = records.record(0);
  KmlText kml;
  kml.line(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
  kml.line(0, QStringLiteral("<kml xmlns=\"http://www.opengis.net/kml/2.2\" "
                             "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">"));
  kml.line(1, QStringLiteral("<Document>"));
  kml.element(2, QStringLiteral("name"), xmlText(baseName));
  trackStyle(kml, QStringLiteral("multiTrack_n"), false);
  trackStyle(kml, QStringLiteral("multiTrack_h"), true);

  kml.line(2, QStringLiteral("<StyleMap id=\"multiTrack\">"));
  const struct
  {
    const char * key;
    const char * style;
  } pairs[] = {{"normal", "#multiTrack_n"}, {"highlight", "#multiTrack_h"}};
  for (const auto & pair : pairs) {
    kml.line(3, QStringLiteral("<Pair>"));
    kml.element(4, QStringLiteral("key"), QLatin1String(pair.key));
    kml.element(4, QStringLiteral("styleUrl"), QLatin1String(pair.style));
    kml.line(3, QStringLiteral("</Pair>"));
  }
  kml.line(2, QStringLiteral("</StyleMap>"));

  kml.line(2, QStringLiteral("<Style id=\"lineStyle\">"));
  kml.line(3, QStringLiteral("<LineStyle>"));
  kml.element(4, QStringLiteral("color"), QStringLiteral("991081f4"));
  kml.element(4, QStringLiteral("width"), QStringLiteral("6"));
  kml.line(3, QStringLiteral("</LineStyle>"));
  kml.line(2, QStringLiteral("</Style>"));

  kml.line(2, QStringLiteral("<Schema id=\"schema\">"));
  auto arrayField = [&kml](const QString & name, const QString & type, const QString & display) {
    kml.line(3, QStringLiteral("<gx:SimpleArrayField name=\"%1\" type=\"%2\">").arg(xmlText(name), type));
    kml.element(4, QStringLiteral("displayName"), xmlText(display));
    kml.line(3, QStringLiteral("</gx:SimpleArrayField>"));
  };
  // The speed field is declared even without a speed column; its data array further down is
  // written when there is one.
  arrayField(QStringLiteral("GPSSpeed"), QStringLiteral("float"), QStringLiteral("GPS Speed"));
  for (int f : columns.extras)
    arrayField(arrayName(header.value(f)), QStringLiteral("string"), header.value(f));
  kml.line(2, QStringLiteral("</Schema>"));

  kml.line(2, QStringLiteral("<Folder>"));
  kml.element(3, QStringLiteral("name"), QStringLiteral("Log Data"));
  kml.line(3, QStringLiteral("<Placemark>"));
  // The track is named by the part before the first dash: "Glider-morning" gives "Glider". A name
  // without a dash, or starting with one, is kept whole.
  const int dash = baseName.indexOf(QLatin1Char('-'));
  kml.element(4, QStringLiteral("name"), xmlText(dash > 0 ? baseName.left(dash) : baseName));
  kml.element(4, QStringLiteral("styleUrl"), QStringLiteral("#multiTrack"));
  kml.line(4, QStringLiteral("<gx:Track>"));
  kml.raw(QStringLiteral("\n"));
  // Makes viewers take the heights as above sea level and not above the ground.
  kml.element(5, QStringLiteral("altitudeMode"), QStringLiteral("absolute"));
  // All times come before the first coordinate. Fields 0 and 1 are joined as date and time, and
  // the Z declares them as UTC; no time zone is converted here.
  for (int record : points) {
    kml.element(5, QStringLiteral("when"),
                xmlText(records.field(record, 0) + QLatin1Char('T') + records.field(record, 1) + QLatin1Char('Z')));
  }
  for (int record : points) {
    const GpsCoord coord = extractGpsCoordinates(records.field(record, columns.gps));
    const int altitude = columns.altitude < 0 ? 0 : altitudeValue(records.field(record, columns.altitude),
                                                                  columns.altitudeFactor);
    // KML wants longitude before latitude. Without an altitude column the height is 0.
    kml.element(5, QStringLiteral("gx:coord"), QStringLiteral("%1 %2 %3 ")
                                                 .arg(coord.longitude, 0, 'f', 8)
                                                 .arg(coord.latitude, 0, 'f', 8)
                                                 .arg(altitude));
  }
  kml.line(5, QStringLiteral("<ExtendedData>"));
  kml.line(6, QStringLiteral("<SchemaData schemaUrl=\"#schema\">"));
  // Writes one value per point, also for an empty field, so that the array stays as long as the
  // lists of times and coordinates.
  auto arrayData = [&](const QString & name, int column) {
    kml.line(7, QStringLiteral("<gx:SimpleArrayData name=\"%1\">").arg(xmlText(name)));
    for (int record : points)
      kml.element(8, QStringLiteral("gx:value"), xmlText(records.field(record, column)));
    kml.line(7, QStringLiteral("</gx:SimpleArrayData>"));
  };
  if (columns.speed >= 0)
    arrayData(QStringLiteral("GPSSpeed"), columns.speed);
  for (int f : columns.extras)
    arrayData(arrayName(header.value(f)), f);
  kml.line(6, QStringLiteral("</SchemaData>"));
  kml.line(5, QStringLiteral("</ExtendedData>"));
  kml.line(4, QStringLiteral("</gx:Track>"));
  kml.line(3, QStringLiteral("</Placemark>"));
  kml.line(2, QStringLiteral("</Folder>"));
  kml.line(1, QStringLiteral("</Document>"));
  kml.raw(QStringLiteral("</kml>"));
  return kml.bytes();
}
