// Telemetry texts of the model printer: settings, sensors and screens.
#include "modelprinter.h"

#include "firmware.h"
#include "generalsettings.h"
#include "htmlhelpers.h"
#include "modeldata.h"

#include <cmath>
#include <cstdlib>

static QString esc(const QString& text)
{
  return text.toHtmlEscaped();
}

template <size_t N>
static QString wordOf(const char* const (&texts)[N], unsigned value)
{
  return value < N ? ModelPrinter::tr(texts[value]) : QString("???");
}

QString ModelPrinter::printTelemetryProtocol(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("FrSky S.PORT"), QT_TR_NOOP("FrSky D"), QT_TR_NOOP("FrSky D (cable)")};
  return wordOf(texts, value);
}

// The flag says that the alarms are disabled while the text says whether they are enabled, hence
// the negation.
QString ModelPrinter::printRssiAlarmsDisabled(bool disabled)
{
  return printBoolean(!disabled, BOOL_TEXT_ENABLE);
}

// Reads the sign and the number apart: the magnitude minus one is the sensor's index, and a
// negative reference puts a minus in front of the name. With a sensor labelled Alt at index 2, 3
// gives Alt and -3 gives -Alt. An empty slot gives the dashes in either case, without a sign.
QString ModelPrinter::printTelemetrySource(int reference)
{
  // Widened before taking the magnitude, because that of the lowest int doesn't fit in an int.
  const qint64 index = qAbs((qint64)reference);
  QString name;
  // Zero must be handled before the sensor tests, since they look at index - 1.
  if (index == 0)
    name = tr("None");
  else if (index <= PL_MAX_SENSORS && !model->sensors[index - 1].isAvailable())
    return QStringLiteral("---");  // as the editor's sensor boxes show a slot without a sensor
  else if (index <= PL_MAX_SENSORS)
    name = esc(QString::fromLatin1(model->sensors[index - 1].label));
  return (reference < 0 ? "-" : "") + name;
}

QString ModelPrinter::printVarioSource(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("Alti"), QT_TR_NOOP("Alti+"), QT_TR_NOOP("VSpeed"), QT_TR_NOOP("A1"),
                                      QT_TR_NOOP("A2")};
  return wordOf(texts, value);
}

QString ModelPrinter::printVarioCenterSilent(bool value)
{
  return printBoolean(value, BOOL_TEXT_YES);
}

QString ModelPrinter::printVoltsSource(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("A1"), QT_TR_NOOP("A2"), QT_TR_NOOP("A3"), QT_TR_NOOP("A4"),
                                      QT_TR_NOOP("FAS"), QT_TR_NOOP("Cells")};
  return wordOf(texts, value);
}

QString ModelPrinter::printCurrentSource(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("None"), QT_TR_NOOP("A1"), QT_TR_NOOP("A2"), QT_TR_NOOP("A3"),
                                      QT_TR_NOOP("A4"), QT_TR_NOOP("FAS")};
  return wordOf(texts, value);
}

QString ModelPrinter::printMahPersistent(bool value)
{
  return printBoolean(value, BOOL_TEXT_YES);
}

QString ModelPrinter::printIgnoreSensorIds(bool value)
{
  return printBoolean(value, BOOL_TEXT_ENABLE);
}

QString ModelPrinter::printSensorType(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("Custom"), QT_TR_NOOP("Calculated")};
  return wordOf(texts, value);
}

QString ModelPrinter::printSensorFormula(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("Add"),      QT_TR_NOOP("Average"),     QT_TR_NOOP("Min"),
                                      QT_TR_NOOP("Max"),      QT_TR_NOOP("Multiply"),    QT_TR_NOOP("Totalise"),
                                      QT_TR_NOOP("Cell"),     QT_TR_NOOP("Consumption"), QT_TR_NOOP("Distance")};
  return wordOf(texts, value);
}

// Values 1 to 6 are cell numbers, and the values around them select a result over the cells.
// Unlike the table lookups, an unknown value gives an empty string.
QString ModelPrinter::printSensorCells(unsigned value)
{
  if (value == 0)
    return tr("Lowest");
  if (value <= 6)
    return tr("Cell %1").arg(value);
  if (value == 7)
    return tr("Highest");
  if (value == 8)
    return tr("Delta");
  return QString();
}

QString ModelPrinter::printSensorName(unsigned n)
{
  return esc(model->sensors[n].nameToString(n));
}

// The type is given only for a slot that holds a sensor, so that an unused slot isn't reported as
// a custom one.
QString ModelPrinter::printSensorTypeCond(unsigned n)
{
  const SensorData& sensor = model->sensors[n];
  return sensor.isAvailable() ? printSensorType(sensor.type) : QString();
}

namespace {

// Which parameters a sensor has, from its type, formula and unit.
struct SensorFlags
{
  // The tests with "up to" rely on the order of the formula constants: Max before Multiply before
  // Totalize. Multiply, for example, sets common and sources but not four, so it reads two
  // sensors, while Average reads four. Check these bounds when a formula is added.
  explicit SensorFlags(const SensorData& sensor)
  {
    if (sensor.type == SensorData::SENSOR_TYPE_CALCULATED) {
      common = sensor.formula <= SensorData::SENSOR_FORMULA_TOTALIZE;
      cell = sensor.formula == SensorData::SENSOR_FORMULA_CELL;
      sum = sensor.formula == SensorData::SENSOR_FORMULA_TOTALIZE ||
            sensor.formula == SensorData::SENSOR_FORMULA_CONSUMPTION;
      dist = sensor.formula == SensorData::SENSOR_FORMULA_DIST;
      sources = sensor.formula <= SensorData::SENSOR_FORMULA_MULTIPLY;
      four = sensor.formula <= SensorData::SENSOR_FORMULA_MAX;
    }
    else {
      // For custom sensors the unit decides: units from SENSOR_UNIT_CELLS on have neither the
      // common settings nor a ratio and offset. A calculated sensor leaves custom false.
      common = custom = sensor.unit < SensorData::SENSOR_UNIT_CELLS;
    }
    // Turns a stored whole number into its displayed value: precision 2 gives 100, so a ratio of
    // 250 prints as 2.5.
    scale = std::pow(10.0f, (float)sensor.precision);
  }

  bool common = false;
  bool cell = false;
  bool sum = false;
  bool dist = false;
  bool sources = false;
  bool four = false;
  bool custom = false;
  float scale = 1.0f;
};

// What a sensor is computed from: its formula, or its id and instance, then the sensors
// it reads. Brief labels for the report columns, full ones for the sensor table.
QString sensorInputs(ModelPrinter& printer, const SensorData& sensor, const SensorFlags& f, bool brief)
{
  auto label = [](const QString& name, const QString& value) { return ModelPrinter::printLabelValue(name, value); };
  auto source = [&](int reference) { return printer.printTelemetrySource(reference); };
  QString text;
  if (sensor.type == SensorData::SENSOR_TYPE_CALCULATED) {
    text += label(brief ? ModelPrinter::tr("F") : ModelPrinter::tr("Formula"),
                  ModelPrinter::printSensorFormula(sensor.formula));
  }
  else {
    // Ids are printed in upper-case hexadecimal without a prefix: 2576 becomes A10.
    text += label(ModelPrinter::tr("Id"), QString::number(sensor.id, 16).toUpper());
    text += label(brief ? ModelPrinter::tr("Inst") : ModelPrinter::tr("Instance"), QString::number(sensor.instance));
  }
  // Both texts go into a single arg() call, so a percent sign followed by a digit in a sensor's
  // label isn't taken for a placeholder.
  if (f.cell)
    text += label(ModelPrinter::tr("Sensor"), QString(brief ? "%1 %2" : "%1 > %2")
                                                .arg(source(sensor.cellSource),
                                                     ModelPrinter::printSensorCells(sensor.cellIndex)));
  if (f.sources) {
    QStringList sources;
    // Add, Average, Min and Max use four source slots, Multiply only the first two. Unused slots
    // among them are printed as None.
    const int count = f.four ? 4 : 2;
    for (int i = 0; i < count; i++)
      sources << source(sensor.sources[i]);
    text += ModelPrinter::printLabelValues(ModelPrinter::tr("Sources"), sources);
  }
  if (f.sum)
    text += label(ModelPrinter::tr("Sensor"), source(sensor.ampsSource));
  if (f.dist) {
    text += label(ModelPrinter::tr("GPS"), source(sensor.gpsSource));
    text += label(brief ? ModelPrinter::tr("Alt") : ModelPrinter::tr("Alt."), source(sensor.altitudeSource));
  }
  return text;
}

}  // namespace

// Gives all settings of one sensor as a run of label and value pairs, leaving out those that don't
// apply to its type, formula or unit. An unused slot gives an empty string.
QString ModelPrinter::printSensorParams(unsigned n)
{
  const SensorData& sensor = model->sensors[n];
  if (!sensor.isAvailable())
    return QString();
  const SensorFlags f(sensor);
  const bool calculated = sensor.type == SensorData::SENSOR_TYPE_CALCULATED;
  QString text = sensorInputs(*this, sensor, f, true);
  // Trimmed first, so that a unit made only of spaces also prints as a dash.
  const QString unit = sensor.unitString().trimmed();
  text += printLabelValue(tr("Unit"), unit.isEmpty() ? QString("-") : esc(unit));
  // Precision isn't shown for Fahrenheit, although such a sensor keeps its other common settings.
  if (f.common && sensor.unit != SensorData::SENSOR_UNIT_FAHRENHEIT)
    text += printLabelValue(tr("Prec"), QString::number(sensor.precision));
  if (f.custom) {
    // For RPM the same two fields hold the blade count and the multiplier. They are whole numbers,
    // so they are printed without the precision scale that ratio and offset need.
    if (sensor.unit == SensorData::SENSOR_UNIT_RPM) {
      text += printLabelValue(tr("Blades"), QString::number(sensor.ratio));
      text += printLabelValue(tr("Multi"), QString::number(sensor.offset));
    }
    else {
      text += printLabelValue(tr("Ratio"), QString::number((float)sensor.ratio / f.scale, 'g', 6));
      text += printLabelValue(tr("Offset"), QString::number((float)sensor.offset / f.scale, 'g', 6));
    }
  }
  if (sensor.unit != SensorData::SENSOR_UNIT_RPM && f.common)
    text += printLabelValue(tr("A/Offset"), printBoolean(sensor.autoOffset, BOOL_TEXT_Y));
  if (f.common)
    text += printLabelValue(tr("Filter"), printBoolean(sensor.filter, BOOL_TEXT_Y));
  // Only calculated sensors show whether their value persists.
  if (calculated)
    text += printLabelValue(tr("Persist"), printBoolean(sensor.persistent, BOOL_TEXT_Y));
  text += printLabelValue(tr("Positive"), printBoolean(sensor.onlyPositive, BOOL_TEXT_Y));
  text += printLabelValue(tr("Log"), printBoolean(sensor.logs, BOOL_TEXT_Y));
  return text;
}

// Gives the table cells for one sensor, without the row around them, so the caller supplies the
// row. The order of the cells must match the headings of the table they go into. An unused slot
// gives an empty string and no cells.
QString ModelPrinter::printSensorDetails(unsigned n)
{
  const SensorData& sensor = model->sensors[n];
  if (!sensor.isAvailable())
    return QString();
  const SensorFlags f(sensor);
  const bool calculated = sensor.type == SensorData::SENSOR_TYPE_CALCULATED;
  const bool rpm = sensor.unit == SensorData::SENSOR_UNIT_RPM;
  QString cells = doTableCell(printSensorTypeCond(n));

  QString details = sensorInputs(*this, sensor, f, false);
  // Blades and multiplier go into the details cell, under labels of their own, because they aren't
  // a ratio and an offset.
  if (!calculated && rpm) {
    details += printLabelValue(tr("Blades"), QString::number(sensor.ratio));
    details += printLabelValue(tr("Multi."), QString::number(sensor.offset));
  }
  cells += doTableCell(details);

  const QString unit = sensor.unitString().trimmed();
  cells += doTableCell(unit.isEmpty() ? QString("-") : esc(unit));
  // Where precision doesn't apply, an empty cell is added so that the following cells don't move
  // one column to the left. The auto offset, filter and persistence cells below do the same.
  cells += doTableCell(f.common && sensor.unit != SensorData::SENSOR_UNIT_FAHRENHEIT ? QString::number(sensor.precision)
                                                                                     : QString());
  if (!f.custom) {
    // Two blanks take the place of the ratio and the offset.
    cells += doTableCell(QString()) + doTableCell(QString());
  }
  else if (!rpm) {
    cells += doTableCell(QString::number((float)sensor.ratio / f.scale, 'g', 6));
    cells += doTableCell(QString::number((float)sensor.offset / f.scale, 'g', 6));
  }
  cells += doTableCell(!rpm && f.common ? printBoolean(sensor.autoOffset, BOOL_TEXT_Y) : QString());
  cells += doTableCell(f.common ? printBoolean(sensor.filter, BOOL_TEXT_Y) : QString());
  cells += doTableCell(calculated ? printBoolean(sensor.persistent, BOOL_TEXT_Y) : QString());
  cells += doTableCell(printBoolean(sensor.onlyPositive, BOOL_TEXT_Y));
  cells += doTableCell(printBoolean(sensor.logs, BOOL_TEXT_Y));
  return cells;
}

QString ModelPrinter::printTelemetryScreenType(unsigned value)
{
  static const char* const texts[] = {QT_TR_NOOP("None"), QT_TR_NOOP("Numbers"), QT_TR_NOOP("Bars"),
                                      QT_TR_NOOP("Script")};
  return wordOf(texts, value);
}

// Collects the cells of one screen line in two lists and turns them into rows at the end. The
// screen type decides which part of the body is read, so the other parts must not be touched. Both
// screen and line must be valid indexes, as they go straight into the arrays.
QString ModelPrinter::printTelemetryScreen(unsigned screen, unsigned line, unsigned width)
{
  const FrSkyScreenData& data = model->telemetry.screens[screen];
  // Both lists start with a blank cell, which indents the row. It also means that neither list is
  // ever empty, so the width divisions below can't divide by zero.
  QStringList header{QString()};
  QStringList values{QString()};
  switch (data.type) {
    case SCREEN_TYPE_NUMBERS: {
      // At most three sources are read per line, even if the firmware reports more columns.
      const int columns = qMin(capability(CAP_TELEMETRY_COLUMNS), 3);
      for (int j = 0; j < columns; j++) {
        if (line == 0)
          header << tr("Source");
        values << esc(data.body.lines[line].sources[j].toString(model, generalSettings));
      }
      break;
    }
    case SCREEN_TYPE_BARS: {
      if (line == 0)
        header << tr("Source") << tr("Min") << tr("Max");
      const FrSkyBarData& bar = data.body.bars[line];
      values << esc(bar.source.toString(model, generalSettings));
      QString min, max, unit;
      // Time limits are printed as times and leave the unit empty. For other sources the stored
      // limits are converted by the source's range, which also supplies the unit.
      if (bar.source.isTimeBased()) {
        min = printTimeValue(bar.barMin, TIME_VALUE_WITH_HOURS);
        max = printTimeValue(bar.barMax, TIME_VALUE_WITH_HOURS);
      }
      else {
        const RawSourceRange range = bar.source.getRange(model, *generalSettings, 0);
        min = QString::number(range.getValue(bar.barMin), 'g', 6);
        max = QString::number(range.getValue(bar.barMax), 'g', 6);
        unit = esc(range.unit);
      }
      values << QString("%1%2").arg(min, unit) << QString("%1%2").arg(max, unit);
      break;
    }
    case SCREEN_TYPE_SCRIPT:
      // A script screen has only its file name to show, so later lines give a blank row. The
      // extension is added here because the model keeps the bare name.
      if (line == 0) {
        header << tr("Filename");
        values << esc(QString("%1.lua").arg(QString::fromLatin1(data.body.scriptName)));
      }
      break;
    default:
      break;
  }
  QString result;
  if (header.size() >= 2)
    result = doTableRow(header, width / header.size(), "left", QString(), true);
  // The width is shared evenly among the cells, the blank one included: a bar line has four, so a
  // width of 400 gives 100 each. A screen without a type still yields a row with one blank cell.
  return result + doTableRow(values, width / values.size(), QString(), QString(), false);
}
