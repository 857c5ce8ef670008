// The GPS track export of the log viewer.

#include "logsdialog.h"
#include "ui_logsdialog.h"

#include "appdata.h"
#include "gpsfilters.h"
#include "kmltrackwriter.h"
#include "logtablemodel.h"
#include "shellprompts.h"
#include "tempfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>

// Exports the open log's GPS track as a KML file in the temporary folder and starts the program at
// g.gePath() with it. The button handler locks both tables while the export reads their
// selections. filterGePoints turns the selected table rows into record indices, and
// exportToGoogleEarth pairs these with the chosen field columns, writes the file and launches the
// program. Record 0 is the header, so table row n is record n + 1. A failure to create or write
// the file ends the export before the launch.
void LogsDialog::on_mapsButton_clicked()
{
  ui->FieldsTW->setEnabled(false);
  ui->logTable->setEnabled(false);
  exportToGoogleEarth();
  ui->FieldsTW->setEnabled(true);
  ui->logTable->setEnabled(true);
}

QVector<int> LogsDialog::filterGePoints(const LogRecords & records)
{
  QVector<int> result;
  if (records.isEmpty())
    return result;
  const KmlTrackColumns columns = KmlTrackColumns::find(records.record(0), QVector<int>());
  if (columns.gps < 0) {
    ShellPrompts::critical(this, tr("Error: no GPS data found"),
                           tr("The column containing GPS coordinates must be named \"GPS\".\n\n"
                              "The columns for altitude \"GAlt\" and for speed \"GSpd\" are optional"));
    return result;
  }

  // Index 0, the header, goes in first as a placeholder: an empty result means no records or no
  // GPS column, while {0} means no coordinate passed the filters. exportToGoogleEarth takes it off
  // again.
  result.append(0);
  GpsGlitchFilter glitchFilter;
  GpsLatLonFilter latLonFilter;
  RowRanges rows = selectedRows();
  // No selected row means the whole log: 5 records are a header and rows 0 to 3, and 5 - 2 = 3.
  if (rows.isEmpty() && records.size() > 1)
    rows.append({0, records.size() - 2});
  for (const QPair<int, int> & range : qAsConst(rows)) {
    for (int row = range.first; row <= range.second && row + 1 < records.size(); ++row) {
      const GpsCoord coord = extractGpsCoordinates(records.field(row + 1, columns.gps));
      if (glitchFilter.isGlitch(coord))
        continue;
      if (!latLonFilter.isValid(coord))
        continue;
      result.append(row + 1);
    }
  }
  return result;
}

void LogsDialog::exportToGoogleEarth()
{
  QVector<int> points = filterGePoints(logRecords);
  if (points.isEmpty())
    return;
  points.removeFirst();

  QVector<int> selectedFields;
  // The field list starts at the log's third column, so list row 0 is column 2.
  for (const QTableWidgetItem * item : ui->FieldsTW->selectedItems())
    selectedFields.append(item->row() + 2);
  const KmlTrackColumns columns = KmlTrackColumns::find(logRecords.record(0), selectedFields);

  // The shared temporary folder: whatever lies under the name is replaced, never written through.
  const QString kmlPath = generateProcessUniqueTempFileName(QStringLiteral("flight.kml"));
  QFile file;
  if (!createTempFileExclusive(file, kmlPath)) {
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : qt_error_string(errno);
    ShellPrompts::warning(this, ShellPrompts::errorTitle(), tr("Cannot write file %1:\n%2.").arg(kmlPath, reason));
    return;
  }

  const QString iconPath = QFileInfo(kmlPath).absolutePath() + QStringLiteral("/track0.png");
  if (!QFileInfo::exists(iconPath))
    QFile::copy(QStringLiteral(":/images/track0.png"), iconPath);

  const QByteArray content = KmlTrackWriter::write(logRecords, points, columns, logBaseName);
  // write() may only fill the buffer, so a full disk can show up as late as flush().
  if (file.write(content) != content.size() || !file.flush()) {
    // Read before close(), which clears the error text.
    const QString reason = file.errorString();
    file.close();
    qunlink(kmlPath);
    ShellPrompts::warning(this, ShellPrompts::errorTitle(), tr("Cannot write file %1:\n%2.").arg(kmlPath, reason));
    return;
  }
  file.close();

  QProcess::startDetached(g.gePath(), QStringList(kmlPath));
}
