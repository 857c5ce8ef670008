// Report sections from the outputs to the telemetry screens.
#include "multimodelprinter.h"

#include "appdata.h"
#include "boards.h"
#include "firmware.h"
#include "modeldata.h"
#include "modelprinter.h"

#include <functional>

// Prints one row per channel that at least one model mixes to. The title and header appear even if
// no channel qualifies.
QString MultiModelPrinter::printOutputs()
{
  const int n = modelPrinterMap.size();
  const Board::Type board = firmware->getBoard();
  QString str = printTitle(tr("Outputs"));
  MultiColumns columns(n);
  columns.appendSectionTableStart();

  struct Column {
    const char* label;
    bool shown;
    QString (ModelPrinter::*text)(int);
  };
  // Drives both the header and the cells, so a column hidden here disappears from both and the
  // order stays the same.
  const Column optional[] = {
    {QT_TR_NOOP("Curve"), isTaranisOrHorusBoard(board), &ModelPrinter::printOutputCurve},
    {QT_TR_NOOP("PPM"), cap(CAP_PPM_CENTER_RANGE) != 0, &ModelPrinter::printOutputPpmCenter},
    {QT_TR_NOOP("Linear"), cap(CAP_LINEAR_SUBTRIM) != 0, &ModelPrinter::printOutputSymetrical},
  };
  QStringList header{tr("Channel"), tr("Subtrim"), tr("Min"), tr("Max"), tr("Direct")};
  // Starts at 4 for the subtrim, min, max and direct cells; the channel name has its own 20
  // percent. With no optional column each cell gets 80 / 4 = 20 percent, with all three 80 / 7,
  // rounded down to 11.
  int k = 4;
  for (const Column& column : optional) {
    if (column.shown) {
      header << tr(column.label);
      k++;
    }
  }
  const unsigned w = 80 / k;
  columns.appendRowHeader(header);

  // The labels are empty because the header above already names these columns. The order here must
  // match it: subtrim, min, max, direct.
  const Column fixed[] = {
    {"", true, &ModelPrinter::printOutputOffset},
    {"", true, &ModelPrinter::printOutputMin},
    {"", true, &ModelPrinter::printOutputMax},
    {"", true, &ModelPrinter::printOutputRevert},
  };
  const int outputs = qMin(cap(CAP_OUTPUTS), (int)PL_MAX_CHANNELS);
  for (int c = 0; c < outputs; c++) {
    if (!anyModel([&](const ModelData& model) { return !model.mixes(c).isEmpty(); }))
      continue;
    columns.appendRowStart();
    appendCell(columns, 20, true, [&](int i) { return printerAt(i)->printChannelName(c); });
    for (const Column& column : fixed)
      appendCell(columns, w, false, [&](int i) { return (printerAt(i)->*column.text)(c); });
    for (const Column& column : optional) {
      if (column.shown)
        appendCell(columns, w, false, [&](int i) { return (printerAt(i)->*column.text)(c); });
    }
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  return str + columns.print();
}

// Prints two rows per curve that any model uses: name and values, then the image. Returns an empty
// string, title included, when no curve is used.
QString MultiModelPrinter::printCurves(QTextDocument* document)
{
  const int n = modelPrinterMap.size();
  MultiColumns columns(n);
  columns.appendSectionTableStart();
  bool any = false;
  const int curves = qMin(cap(CAP_CURVES), (int)PL_MAX_CURVES);
  for (int k = 0; k < curves; k++) {
    if (!anyModel([&](const ModelData& model) { return !model.curves[k].isEmpty(); }))
      continue;
    any = true;
    columns.appendRowStart();
    appendCell(columns, 20, true, [&](int i) { return printerAt(i)->printCurveName(k); });
    appendCell(columns, 0, false, [&](int i) { return printerAt(i)->printCurve(k); });
    columns.appendRowEnd();
    // The empty label cell puts the image under the values instead of under the name.
    columns.appendRowStart("", 20);
    columns.appendCellStart();
    // No comparison group is open here, so each image goes straight into its model's column and is
    // never highlighted.
    for (int i = 0; i < n; i++) {
      columns.append(i, QString("<br/><img src='%1' border='0' /><br/>")
                          .arg(printerAt(i)->createCurveImage(k, document)));
    }
    columns.appendCellEnd();
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  if (!any)
    return QString();
  return printTitle(tr("Curves")) + columns.print();
}

// Called when variables do not depend on the flight mode, so the values of mode 0 stand for the
// whole model.
QString MultiModelPrinter::printGvars()
{
  const int n = modelPrinterMap.size();
  const int gvars = qMin(cap(CAP_GVARS), (int)PL_MAX_GVARS);
  QString str = printTitle(tr("Global Variables"));
  MultiColumns columns(n);
  columns.appendSectionTableStart();
  QStringList header;
  for (int g = 0; g < gvars; g++)
    header << tr("GV%1").arg(g + 1);
  columns.appendRowHeader(header);
  columns.appendRowStart();
  for (int g = 0; g < gvars; g++)
    appendCell(columns, 0, false, [&](int i) { return QString::number(modelAt(i)->flightModes[0].gvars[g]); });
  columns.appendRowEnd();
  columns.appendTableEnd();
  return str + columns.print();
}

QString MultiModelPrinter::printLogicalSwitches()
{
  // The capability is limited by the array size because the test indexes the model's array
  // directly. The same holds for the special functions below.
  return printItemLines(tr("Logical Switches"), tr("L%1"),
                        qMin(cap(CAP_LOGICAL_SWITCHES), (int)PL_MAX_LOGICAL_SWITCHES),
                        [](const ModelData& model, int j) { return !model.logicalSwitches[j].isEmpty(); },
                        &ModelPrinter::printLogicalSwitchLine);
}

QString MultiModelPrinter::printSpecialFunctions()
{
  return printItemLines(tr("Special Functions"), tr("SF%1"),
                        qMin(cap(CAP_CUSTOM_FUNCTIONS), (int)PL_MAX_SPECIAL_FUNCTIONS),
                        [](const ModelData& model, int j) { return !model.specialFunctions[j].isEmpty(); },
                        &ModelPrinter::printCustomFunctionLine);
}

// The names the telemetry tab shows for the serial (user data) protocol.
static QString serialProtocolText(unsigned value)
{
  // tr() needs literals it can find, so they are marked here with the class context and translated
  // on lookup; a free function has no context of its own.
  static const char* const texts[] = {QT_TRANSLATE_NOOP("MultiModelPrinter", "None"),
                                      QT_TRANSLATE_NOOP("MultiModelPrinter", "FrSky Sensor Hub"),
                                      QT_TRANSLATE_NOOP("MultiModelPrinter", "Winged Shadow How High")};
  // The range check comes before the lookup, so a value of 3 or more gives question marks instead
  // of reading past the array.
  return value < 3 ? MultiModelPrinter::tr(texts[value]) : QString("???");
}

// Writes one table whose rows depend on the board: ARM boards show protocol and multi sensors,
// others show analog channels and a block of various settings. RSSI alarms appear for both.
QString MultiModelPrinter::printTelemetry()
{
  const int n = modelPrinterMap.size();
  const Board::Type board = firmware->getBoard();
  const bool arm = isArmBoard(board);
  const bool taranisOrHorus = isTaranisOrHorusBoard(board);
  // Prints up to six significant digits without trailing zeros, so 25 / 10.0 becomes 2.5.
  auto number = [](double value) { return QString::number(value, 'g', 6); };
  QString str = printTitle(tr("Telemetry"));
  MultiColumns columns(n);
  columns.appendSectionTableStart();

  // Analog channels or protocol
  if (!arm) {
    columns.appendRowHeader({tr("Analogs"), tr("Unit"), tr("Scale"), tr("Offset")});
    for (int c = 0; c < 2; c++) {
      columns.appendRowStart(QString("A%1").arg(c + 1), 20);
      // The return type is spelled out so that the lambda hands back a reference and does not copy
      // the channel.
      auto channel = [&](int i) -> const FrSkyChannelData& { return modelAt(i)->telemetry.channels[c]; };
      appendCell(columns, 20, false, [&](int i) { return FrSkyChannelData::unitString(channel(i).type); });
      appendCell(columns, 20, false, [&](int i) {
        const FrSkyChannelData& ch = channel(i);
        // For type 0 the ratio is stored in tenths and shown with one decimal: 132 becomes 13.2.
        // Other types are shown as whole numbers.
        const double d = ch.type == 0 ? 10.0 : 1.0;
        return QString::number(ch.ratio / d, 'f', ch.type == 0 ? 1 : 0);
      });
      appendCell(columns, 40, false, [&](int i) {
        const FrSkyChannelData& ch = channel(i);
        const double d = ch.type == 0 ? 10.0 : 1.0;
        // The offset is a fraction of the scale in steps of 1/255. For type 0 with ratio 132 and
        // offset 51 this is 13.2 * 51 / 255 = 2.64, shown as 2.6.
        return QString::number(ch.ratio / d * ch.offset / 255.0, 'f', ch.type == 0 ? 1 : 0);
      });
      columns.appendRowEnd();
    }
  }
  else {
    columns.appendRowStart(tr("Protocol"), 20);
    appendCell(columns, 0, false,
               [&](int i) { return printerAt(i)->printTelemetryProtocol(modelAt(i)->telemetryProtocol); });
    columns.appendRowEnd();
  }

  // RSSI alarms
  const bool currentArm = isArmBoard(getCurrentBoard());
  columns.appendRowStart(tr("RSSI Alarms"), 20);
  columns.appendCellStart(80);
  // Name, threshold and audio setting are separate comparison groups, so a differing threshold is
  // highlighted without marking the rest of the line.
  appendCompared(columns, [&](int i) {
    return currentArm ? tr("Low") : FrSkyAlarmData::alarmLevelName(modelAt(i)->rssiAlarms.levels[0]);
  });
  columns.append(": ");
  appendCompared(columns, [&](int i) { return QString("&lt; %1").arg(modelAt(i)->rssiAlarms.lowThreshold); });
  columns.appendFieldSeparator(true);
  appendCompared(columns, [&](int i) {
    return currentArm ? tr("Critical") : FrSkyAlarmData::alarmLevelName(modelAt(i)->rssiAlarms.levels[1]);
  });
  columns.append(": ");
  appendCompared(columns, [&](int i) { return QString("&lt; %1").arg(modelAt(i)->rssiAlarms.criticalThreshold); });
  columns.appendFieldSeparator(true);
  columns.appendFieldLabel(tr("Telemetry audio"));
  appendCompared(columns,
                 [&](int i) { return printerAt(i)->printRssiAlarmsDisabled(modelAt(i)->rssiAlarms.disabled); });
  columns.appendCellEnd();
  columns.appendRowEnd();

  // Altimetry
  if (cap(CAP_VARIO_LIMITS)) {
    columns.appendRowStart(tr("Altimetry"), 20);
    columns.appendCellStart(80);
    columns.appendFieldLabel(tr("Vario source"));
    appendCompared(columns, [&](int i) {
      const unsigned source = modelAt(i)->telemetry.varioSource;
      // Every ARM radio reads its vario from a sensor, as the editor offers it.
      return arm ? printerAt(i)->printTelemetrySource(source) : printerAt(i)->printVarioSource(source);
    });
    columns.appendCellEnd();
    columns.appendRowEnd();

    // Continues the altimetry entry; the empty label cell keeps the limits under the vario source.
    columns.appendRowStart("", 20);
    columns.appendCellStart(80);
    columns.appendTitle(tr("Vario limits >"));
    struct Field {
      const char* label;
      bool shown;
      std::function<QString(const FrSkyData&)> value;
    };
    const bool center = cap(CAP_VARIO_CENTER_LIMITS) != 0;
    // Limits are stored relative to a default, the centre ones in tenths. Stored zeros therefore
    // print as -10, -0.5, 0.5 and 10, and a varioCenterMin of 3 gives 0.3 - 0.5 = -0.2.
    const Field fields[] = {
      {QT_TR_NOOP("Sink max"), center, [](const FrSkyData& t) { return QString::number(t.varioMin - 10); }},
      {QT_TR_NOOP("Sink min"), center, [&](const FrSkyData& t) { return number(t.varioCenterMin / 10.0 - 0.5); }},
      {QT_TR_NOOP("Climb min"), true, [&](const FrSkyData& t) { return number(t.varioCenterMax / 10.0 + 0.5); }},
      {QT_TR_NOOP("Climb max"), true, [](const FrSkyData& t) { return QString::number(t.varioMax + 10); }},
      {QT_TR_NOOP("Center silent"), true,
       [](const FrSkyData& t) { return ModelPrinter::printVarioCenterSilent(t.varioCenterSilent); }},
    };
    // Tracks the first field actually shown, so the line does not start with a separator when the
    // two sink fields are hidden.
    bool first = true;
    for (const Field& field : fields) {
      if (!field.shown)
        continue;
      columns.appendFieldSeparator(!first);
      first = false;
      columns.appendFieldLabel(tr(field.label));
      appendCompared(columns, [&](int i) { return field.value(modelAt(i)->telemetry); });
    }
    columns.appendCellEnd();
    columns.appendRowEnd();
  }

  // Top bar
  if (taranisOrHorus) {
    columns.appendRowStart(tr("Top Bar"), 20);
    columns.appendCellStart(80);
    columns.appendFieldLabel(tr("Volts source"));
    appendCompared(columns, [&](int i) { return printerAt(i)->printTelemetrySource(modelAt(i)->telemetry.voltsSource); });
    columns.appendFieldSeparator(true);
    columns.appendFieldLabel(tr("Altitude source"));
    appendCompared(columns,
                   [&](int i) { return printerAt(i)->printTelemetrySource(modelAt(i)->telemetry.altitudeSource); });
    columns.appendCellEnd();
    columns.appendRowEnd();
  }

  if (arm) {
    columns.appendRowStart("Multi sensors", 0);
    // The flag is stored the other way round, as ignoring sensor ids, so it is negated to answer
    // whether multiple sensors are on.
    appendCell(columns, 0, false,
               [&](int i) { return printerAt(i)->printIgnoreSensorIds(!modelAt(i)->telemetry.ignoreSensorIds); });
    columns.appendRowEnd();
  }
  else {
    columns.appendRowHeader({tr("Various")});
    if (!cap(CAP_TELEMETRY_PROTOCOL_FIXED)) {
      columns.appendRowStart("", 20);
      columns.appendCellStart(80);
      columns.appendFieldLabel(tr("Serial protocol"));
      appendCompared(columns, [&](int i) { return serialProtocolText(modelAt(i)->telemetry.usrProto); });
      columns.appendCellEnd();
      columns.appendRowEnd();
    }
    columns.appendRowStart("", 20);
    columns.appendCellStart(80);
    // Needs both the firmware capability and the fasoffset option in the firmware type of the
    // current profile.
    if (cap(CAP_FAS_OFFSET) && g.profile[g.id()].fwType().contains("fasoffset")) {
      columns.appendFieldLabel(tr("FAS offset"));
      // The offset is stored in tenths of an ampere: 5 prints as 0.5 A.
      appendCompared(columns, [&](int i) { return QString("%1 A").arg(number(modelAt(i)->telemetry.fasOffset / 10.0)); });
      columns.appendFieldSeparator(true);
    }
    if (cap(CAP_MAH_COUNT)) {
      columns.appendFieldLabel(tr("mAh count"));
      appendCompared(columns, [&](int i) { return QString("%1 mAh").arg(modelAt(i)->telemetry.storedMah); });
      columns.appendFieldSeparator(true);
      columns.appendFieldLabel(tr("Persistent mAh"));
      appendCompared(columns, [&](int i) { return printerAt(i)->printMahPersistent(modelAt(i)->telemetry.mAhPersistent); });
    }
    columns.appendCellEnd();
    columns.appendRowEnd();

    columns.appendRowStart("", 20);
    columns.appendCellStart(80);
    columns.appendFieldLabel(tr("Volts source"));
    appendCompared(columns, [&](int i) { return printerAt(i)->printVoltsSource(modelAt(i)->telemetry.voltsSource); });
    columns.appendFieldSeparator(true);
    columns.appendFieldLabel(tr("Current source"));
    appendCompared(columns, [&](int i) { return printerAt(i)->printCurrentSource(modelAt(i)->telemetry.currentSource); });
    columns.appendCellEnd();
    columns.appendRowEnd();

    columns.appendRowStart("", 20);
    columns.appendCellStart(80);
    columns.appendFieldLabel(tr("Blades"));
    appendCompared(columns, [&](int i) { return QString::number(modelAt(i)->telemetry.blades); });
    columns.appendCellEnd();
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  return str + columns.print();
}

// Prints a row for each sensor slot that any model uses, walking the whole array without asking
// for a firmware count. Returns an empty string when no slot is in use, which also discards the
// header already written.
QString MultiModelPrinter::printSensors()
{
  const int n = modelPrinterMap.size();
  MultiColumns columns(n);
  columns.appendSectionTableStart();
  columns.appendRowHeader({tr("Name"), tr("Type"), tr("Parameters")});
  bool any = false;
  for (int s = 0; s < PL_MAX_SENSORS; s++) {
    if (!anyModel([&](const ModelData& model) { return model.sensors[s].isAvailable(); }))
      continue;
    any = true;
    columns.appendRowStart();
    appendCell(columns, 20, true, [&](int i) { return printerAt(i)->printSensorName(s); });
    appendCell(columns, 15, false, [&](int i) { return printerAt(i)->printSensorTypeCond(s); });
    appendCell(columns, 65, false, [&](int i) { return printerAt(i)->printSensorParams(s); });
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  if (!any)
    return QString();
  return printTitle(tr("Telemetry Sensors")) + columns.print();
}

// Prints each screen that has a type in at least one model: its number and type, then its lines.
// Without such a screen the section is empty, title included.
QString MultiModelPrinter::printTelemetryScreens()
{
  const int n = modelPrinterMap.size();
  MultiColumns columns(n);
  columns.appendSectionTableStart();
  bool any = false;
  const int screens = qMin(cap(CAP_TELEMETRY_SCREENS), (int)PL_MAX_TELEMETRY_SCREENS);
  for (int s = 0; s < screens; s++) {
    if (!anyModel([&](const ModelData& model) { return model.telemetry.screens[s].type != 0; }))
      continue;
    any = true;
    columns.appendRowStart();
    // The cell is opened by hand instead of through appendCell(), so that the screen number stays
    // outside the comparison and just the type can be highlighted.
    columns.appendCellStart(20);
    columns.appendFieldLabel(QString("%1").arg(s + 1));
    appendCompared(columns,
                   [&](int i) { return printerAt(i)->printTelemetryScreenType(modelAt(i)->telemetry.screens[s].type); });
    columns.appendCellEnd();
    columns.appendRowEnd();
    for (int l = 0; l < 4; l++) {
      // Here the compared text consists of table rows, so the group is opened between rows and not
      // inside a cell.
      columns.beginCompare();
      for (int i = 0; i < n; i++)
        columns.append(i, printerAt(i)->printTelemetryScreen(s, l, 80));
      // endCompare() would put its span around the rows, outside the cells, so the row variant has
      // to close this group.
      columns.endCompareRows();
    }
  }
  columns.appendTableEnd();
  if (!any)
    return QString();
  return printTitle(tr("Telemetry Screens")) + columns.print();
}
