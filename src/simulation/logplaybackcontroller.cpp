/*
 * Loads a CSV telemetry log and plays it row by row into the telemetry simulator's input fields.
 * loadLogFile() reads the lines into csvRecords, matches header names against supportedCols and
 * stores each match in columnXref as a conversion type with a column index. Rewinding and stepping
 * then move replayIndex, refresh the position label and bar, and call setUiDataValues(), which
 * passes that row's text to writeField() for unit conversion. Row 0 is the header, so replayIndex
 * starts at 1, and a log needs at least two lines before any row is shown.
 */
#include "telemetrysimulator.h"

#include "appdata.h"
#include "shellprompts.h"
#include "telemetrysimulatorform.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>

#include <climits>
#include <cmath>

namespace {

// The field a converted column writes into.
struct FieldTarget
{
  QDoubleSpinBox* Ui::TelemetrySimulator::*decimal;
  QSpinBox* Ui::TelemetrySimulator::*integer;
  QLineEdit* Ui::TelemetrySimulator::*text;
};

}  // namespace

TelemetrySimulator::LogPlaybackController::LogPlaybackController(Ui::TelemetrySimulator* ui) : ui(ui)
{
  // Keys must equal the header text exactly, unit included, because the unit selects the
  // conversion: "Alt(ft)" is converted to metres while "Alt(m)" is written as it stands. Several
  // spellings may share one type, as "A1" and "A1(V)" do.
  static const struct
  {
    const char* name;
    CONVERT_TYPE type;
  } columns[] = {
    {"RxBt(V)", CONVERT_RXBT},       {"RSSI(dB)", CONVERT_RSSI},       {"RAS", CONVERT_SWR},
    {"A1", CONVERT_A1},              {"A1(V)", CONVERT_A1},            {"A2", CONVERT_A2},
    {"A2(V)", CONVERT_A2},           {"A3", CONVERT_A3},               {"A3(V)", CONVERT_A3},
    {"A4", CONVERT_A4},              {"A4(V)", CONVERT_A4},            {"Tmp1(@C)", CONVERT_T1_C},
    {"Tmp1(@F)", CONVERT_T1_F},      {"Tmp2(@C)", CONVERT_T2_C},       {"Tmp2(@F)", CONVERT_T2_F},
    {"RPM(rpm)", CONVERT_RPM},       {"Fuel(%)", CONVERT_FUEL},        {"VSpd(m/s)", CONVERT_VSPD_MS},
    {"VSpd(f/s)", CONVERT_VSPD_FS},  {"Alt(ft)", CONVERT_ALT_FT},      {"Alt(m)", CONVERT_ALT_M},
    {"VFAS(V)", CONVERT_FASV},       {"Curr(A)", CONVERT_FASC},        {"Cels(gRe)", CONVERT_CELLS},
    {"Cels(V)", CONVERT_CELLS},      {"ASpd(kts)", CONVERT_ASPD_KTS},  {"ASpd(kmh)", CONVERT_ASPD_KMH},
    {"ASpd(mph)", CONVERT_ASPD_MPH}, {"GAlt(ft)", CONVERT_GALT_FT},    {"GAlt(m)", CONVERT_GALT_M},
    {"GSpd(kts)", CONVERT_GSPD_KTS}, {"GSpd(kmh)", CONVERT_GSPD_KMH},  {"GSpd(mph)", CONVERT_GSPD_MPH},
    {"Hdg(@)", CONVERT_GHDG},        {"Date", CONVERT_GDATE},          {"GPS", CONVERT_GLATLON},
    {"AccX(g)", CONVERT_ACCX},       {"AccY(g)", CONVERT_ACCY},        {"AccZ(g)", CONVERT_ACCZ},
    {"Fuel(ml)", CONVERT_FUEL_QTY},
  };
  for (const auto& column : columns)
    supportedCols.insert(QString::fromLatin1(column.name), column.type);
}

bool TelemetrySimulator::LogPlaybackController::isReady()
{
  // One line would be the header alone, so replay needs a second one.
  return csvRecords.count() > 1;
}

void TelemetrySimulator::LogPlaybackController::play()
{
}

void TelemetrySimulator::LogPlaybackController::stop()
{
}

void TelemetrySimulator::LogPlaybackController::loadLogFile()
{
  const QString logFileNameAndPath =
    ShellPrompts::getOpenFileName(nullptr, tr("Log File"), g.logDir(), tr("LOG Files (*.csv)"));
  // A cancelled dialog returns before anything is touched, so the log already loaded stays usable.
  if (logFileNameAndPath.isEmpty())
    return;
  g.logDir(logFileNameAndPath);

  // The controls stay disabled until the new file proves to hold a data row. A file that fails to
  // open, or holds only a header, therefore leaves nothing that could step through an empty
  // csvRecords.
  QWidget* controls[] = {ui->play, ui->rewind, ui->stepBack, ui->stepForward, ui->stop, ui->positionIndicator,
                         ui->replayRate};
  for (QWidget* control : controls)
    control->setEnabled(false);
  ui->positionLabel->setText("Row #\nTimestamp");
  csvRecords.clear();

  QFile file(logFileNameAndPath);
  if (!file.open(QIODevice::ReadOnly)) {
    ui->logFileLabel->setText(tr("ERROR - invalid file"));
    return;
  }
  // simplified() removes the line ending and collapses runs of blanks, so later code can split on
  // a single comma or space.
  while (!file.atEnd())
    csvRecords.append(QString::fromUtf8(file.readLine()).simplified());
  file.close();

  if (csvRecords.count() > 1) {
    columnNames.clear();
    // The first two columns get fixed names so that they can't match a supported column. A log
    // whose first column is "Date" would otherwise have that column taken for the GPS date, since
    // addColumnHash() uses the first match.
    QStringList keys = csvRecords[0].split(',');
    // A header of one field only has no time column to rename.
    if (keys.count() > 0)
      keys[0] = "LogDate";
    if (keys.count() > 1)
      keys[1] = "LogTime";
    for (const QString& key : keys)
      columnNames.append(key.simplified());
    for (QWidget* control : controls)
      control->setEnabled(true);
    // Indexes from the previous log must go before the loop over supportedCols below fills the
    // list again, or fields would be fed from the wrong columns.
    columnXref.clear();
    replayIndex = 1;
    calcLogFrequency();
    checkGpsFormat();
  }
  ui->logFileLabel->setText(QFileInfo(logFileNameAndPath).fileName());

  for (auto it = supportedCols.cbegin(); it != supportedCols.cend(); ++it)
    addColumnHash(it.key(), it.value());
  if (isReady())
    rewind();
}

// A supported column that this log lacks adds no entry, so its field is left alone during replay.
void TelemetrySimulator::LogPlaybackController::addColumnHash(QString key, CONVERT_TYPE functionIndex)
{
  const int index = columnNames.indexOf(key);
  if (index >= 0)
    columnXref.append({functionIndex, index});
}

// Builds a timestamp from the first two fields of a row. It returns an invalid QDateTime when the
// row has fewer than two fields or the text does not fit the chosen format.
QDateTime TelemetrySimulator::LogPlaybackController::parseTransmittterTimestamp(QString row)
{
  const QStringList rowData = row.simplified().split(',');
  if (rowData.size() < 2)
    return QDateTime();
  const QString datePart = rowData[0];
  QString timePart = rowData[1];
  // A time with at most one colon has no hours, so "12:34.5" becomes "00:12:34.5". A slash in the
  // date then selects the month-first format over the year-first one.
  if (timePart.count(':') <= 1)
    timePart = "00:" + timePart;
  const QString format = datePart.contains('/') ? "M/d/yyyy hh:mm:ss.z" : "yyyy-MM-dd hh:mm:ss.zzz";
  return QDateTime::fromString(datePart + " " + timePart, format);
}

// Takes the shortest gap in seconds between neighbouring rows as the log's interval, looking no
// further than row 20. Gaps of 0.09 s or less are ignored, which also drops repeated or backward
// timestamps, and 25.5 remains when no shorter gap is found. Rows at 10.0, 10.5 and 11.5 s give
// 0.5.
void TelemetrySimulator::LogPlaybackController::calcLogFrequency()
{
  logFrequency = 25.5;
  QDateTime lastTime;
  for (int i = 2; i < 21 && i < csvRecords.count(); ++i) {
    const QDateTime parsed = parseTransmittterTimestamp(csvRecords[i]);
    const double interval = (parsed.toMSecsSinceEpoch() - lastTime.toMSecsSinceEpoch()) / 1000.0;
    if (interval > 0.09 && interval < logFrequency)
      logFrequency = interval;
    lastTime = parsed;
  }
}

// Decides how convertGPS() will read every position in this log, so it has to run after csvRecords
// is filled and before the first row is shown. Without a GPS column or a position the format stays
// degrees and minutes.
void TelemetrySimulator::LogPlaybackController::checkGpsFormat()
{
  decimalGps = false;
  if (csvRecords.count() < 2)
    return;
  const int gpsColumn = csvRecords[0].split(',').indexOf("GPS");
  if (gpsColumn < 0)
    return;
  // The first row that holds a position decides; rows before the receiver had a fix hold none.
  for (int row = 1; row < csvRecords.count(); ++row) {
    const QStringList fields = csvRecords[row].split(',');
    if (gpsColumn >= fields.count())
      continue;
    const QString position = fields[gpsColumn].simplified();
    if (position.isEmpty())
      continue;
    const QStringList parts = position.split(' ');
    // Longitudes of 100 degrees and more have three integer digits.
    static const QRegularExpression decimal("^[-+]?\\d{1,3}[.]\\d{6}$");
    // Both halves must have exactly six decimals and no hemisphere letter: "47.123456 -122.654321"
    // is decimal, "12215.00W 4530.00N" is not.
    decimalGps = parts.count() == 2 && decimal.match(parts[0]).hasMatch() && decimal.match(parts[1]).hasMatch();
    return;
  }
}

double TelemetrySimulator::LogPlaybackController::convertFeetToMeters(QString input)
{
  return std::floor(input.toDouble() * 0.3048 + 0.005);
}

double TelemetrySimulator::LogPlaybackController::convertFahrenheitToCelsius(QString input)
{
  // The factor lies just above 5/9, so whole Celsius degrees survive the truncation in
  // writeField(): 50 gives 10.0008 and ends as 10.
  return (input.toDouble() - 32) * 0.5556;
}

// Expects degrees and minutes run together with a hemisphere letter at the end. "4530.00N" splits
// into 45 degrees and 30 minutes and gives 45.5; "12215.00W" gives -122.25. A last letter other
// than N or E makes the result negative.
double TelemetrySimulator::LogPlaybackController::convertDegMin(QString input)
{
  const double number = input.left(input.length() - 1).toDouble();
  const double degrees = std::floor(number / 100);
  const double minutes = number - 100 * degrees;
  const double sign = (input.endsWith('E') || input.endsWith('N')) ? 1 : -1;
  return sign * (degrees + minutes / 60);
}

QString TelemetrySimulator::LogPlaybackController::convertGPS(QString input)
{
  const QStringList parts = input.simplified().split(' ');
  if (parts.count() < 2)
    return QString();
  double lat, lon;
  // The two formats differ in order as well: decimal positions have the latitude first,
  // degree-and-minute ones the longitude. The result is latitude first in both cases.
  if (decimalGps) {
    lat = parts[0].toDouble();
    lon = parts[1].toDouble();
  }
  else {
    lat = convertDegMin(parts[1]);
    lon = convertDegMin(parts[0]);
  }
  return QString::number(lat, 'f', 6) + ", " + QString::number(lon, 'f', 6);
}

QString TelemetrySimulator::LogPlaybackController::convertGPSDate(QString input)
{
  const QStringList dateTime = input.simplified().split(' ');
  if (dateTime.count() < 2)
    return QString();
  const QStringList dateParts = dateTime[0].split('-');
  if (dateParts.count() < 3)
    return QString();
  // The logged date is year, month, day with a two-digit year, so "24-03-15 12:30:00" is
  // rearranged to "15-03-2024 12:30:00". That is parsed as local time and returned in UTC.
  const QString text = dateParts[2] + "-" + dateParts[1] + "-20" + dateParts[0] + " " + dateTime[1];
  const QDateTime local = QDateTime::fromString(text, "dd-MM-yyyy hh:mm:ss");
  if (!local.isValid())
    return QString();
  return local.toUTC().toString("dd-MM-yyyy hh:mm:ss");
}

// Text that is not a number converts to 0, so an empty column sets a numeric field to 0 instead of
// keeping its last value.
void TelemetrySimulator::LogPlaybackController::writeField(const DATA_TO_FUNC_XREF& xref, const QString& text)
{
  using U = Ui::TelemetrySimulator;
  const double v = text.toDouble();
  auto decimal = [&](QDoubleSpinBox* U::*field, double value) { (ui->*field)->setValue(value); };
  auto integer = [&](QSpinBox* U::*field, double value) {
    // Truncated toward zero; the box clamps it to its range.
    const double held = qBound(double(INT_MIN), value, double(INT_MAX));
    (ui->*field)->setValue(std::isnan(held) ? 0 : int(held));
  };
  switch (xref.functionIndex) {
    case CONVERT_RXBT: decimal(&U::rxbt, v); break;
    case CONVERT_RSSI: integer(&U::Rssi, v); break;
    case CONVERT_SWR: integer(&U::Swr, v); break;
    case CONVERT_A1: decimal(&U::A1, v); break;
    case CONVERT_A2: decimal(&U::A2, v); break;
    case CONVERT_A3: decimal(&U::A3, v); break;
    case CONVERT_A4: decimal(&U::A4, v); break;
    case CONVERT_T1_C: integer(&U::T1, v); break;
    case CONVERT_T1_F: integer(&U::T1, convertFahrenheitToCelsius(text)); break;
    case CONVERT_T2_C: integer(&U::T2, v); break;
    case CONVERT_T2_F: integer(&U::T2, convertFahrenheitToCelsius(text)); break;
    case CONVERT_RPM: integer(&U::rpm, v); break;
    case CONVERT_FUEL: integer(&U::fuel, v); break;
    case CONVERT_VSPD_MS: decimal(&U::vspeed, v); break;
    case CONVERT_VSPD_FS: decimal(&U::vspeed, 0.3048 * v); break;
    case CONVERT_ALT_FT: decimal(&U::valt, convertFeetToMeters(text)); break;
    case CONVERT_ALT_M: decimal(&U::valt, v); break;
    case CONVERT_FASV: decimal(&U::vfas, v); break;
    case CONVERT_FASC: decimal(&U::curr, v); break;
    case CONVERT_CELLS: decimal(&U::cell1, v); break;
    case CONVERT_ASPD_KTS: decimal(&U::aspeed, 1.8520008892119 * v); break;
    case CONVERT_ASPD_KMH: decimal(&U::aspeed, v); break;
    case CONVERT_ASPD_MPH: decimal(&U::aspeed, 1.60934 * v); break;
    case CONVERT_GALT_FT: decimal(&U::gps_alt, convertFeetToMeters(text)); break;
    case CONVERT_GALT_M: decimal(&U::gps_alt, v); break;
    case CONVERT_GSPD_KTS: decimal(&U::gps_speed, 1.852 * v); break;
    case CONVERT_GSPD_KMH: decimal(&U::gps_speed, v); break;
    case CONVERT_GSPD_MPH: decimal(&U::gps_speed, 1.60934 * v); break;
    case CONVERT_GHDG: decimal(&U::gps_course, v); break;
    case CONVERT_GDATE: ui->gps_time->setText(convertGPSDate(text)); break;
    case CONVERT_GLATLON: ui->gps_latlon->setText(convertGPS(text)); break;
    case CONVERT_ACCX: decimal(&U::accx, v); break;
    case CONVERT_ACCY: decimal(&U::accy, v); break;
    case CONVERT_ACCZ: decimal(&U::accz, v); break;
    case CONVERT_FUEL_QTY: integer(&U::fuel_qty, v); break;
  }
}

void TelemetrySimulator::LogPlaybackController::setUiDataValues()
{
  const QStringList columnData = csvRecords[replayIndex].split(',');
  for (const DATA_TO_FUNC_XREF& info : qAsConst(columnXref)) {
    // A row may be shorter than the header, for instance when its line was cut off; the fields it
    // lacks keep their earlier values.
    if (info.dataIndex < columnData.size())
      writeField(info, columnData[info.dataIndex]);
  }
}

// A positive percentage picks the row from the bar. A negative one means the caller has already
// set replayIndex, and the bar is moved to match: row 50 of a 200-line log gives 50 / 199, so 25.
void TelemetrySimulator::LogPlaybackController::updatePositionLabel(int32_t percentage)
{
  const int lines = csvRecords.count();
  if (percentage > 0 && !stepping) {
    // In floating point: a log of fewer than 100 lines still moves with the bar.
    replayIndex = int(std::floor(percentage * (lines / 100.0)));
    // Low percentages of a short log round down to the header row, which holds no data.
    if (replayIndex == 0)
      replayIndex = 1;
  }
  const QDateTime timestamp = parseTransmittterTimestamp(csvRecords[replayIndex]);
  ui->positionLabel->setText("Row " + QString::number(replayIndex) + " of " + QString::number(lines - 1) + "\n" +
                             timestamp.toString("yyyy-MM-dd hh:mm:ss.z"));
  if (percentage < 0)
    ui->positionIndicator->setValue(int(double(replayIndex) / (lines - 1) * 100));
}

void TelemetrySimulator::LogPlaybackController::rewind()
{
  // Setting the bar in updatePositionLabel() may report a new position. While this flag is set,
  // such a report can't recompute replayIndex from the rounded percentage.
  stepping = true;
  replayIndex = 1;
  ui->stop->setChecked(true);
  updatePositionLabel(-1);
  setUiDataValues();
  stepping = false;
}

void TelemetrySimulator::LogPlaybackController::stepForward(bool manual)
{
  stepping = true;
  if (replayIndex < csvRecords.count() - 1) {
    ++replayIndex;
    // Only a manual step presses stop; a call with false leaves the button as it is. Past the last
    // row, rewind() presses it in either case and returns to row 1.
    if (manual)
      ui->stop->setChecked(true);
    updatePositionLabel(-1);
    setUiDataValues();
  }
  else {
    rewind();
  }
  stepping = false;
}

void TelemetrySimulator::LogPlaybackController::stepBack()
{
  stepping = true;
  // Row 1 is the first data row, so stepping back from it does nothing.
  if (replayIndex > 1) {
    --replayIndex;
    ui->stop->setChecked(true);
    updatePositionLabel(-1);
    setUiDataValues();
  }
  stepping = false;
}
