/*
 * Builds an HTML report that sets models next to each other, one column per model. setModel()
 * pairs a model with a ModelPrinter, and print() joins the sections, leaving out several when the
 * firmware lacks the capability. A section fills a MultiColumns, which keeps one string per model:
 * shared markup goes to all strings, while compared values are collected between beginCompare()
 * and an end call that marks the differences. MultiColumns::print() then puts the strings into the
 * cells of one outer table row. Models must sit at indexes counted from 0 without gaps, because
 * the loops run from 0 to the map's size.
 */
#include "multimodelprinter.h"

#include "boards.h"
#include "firmware.h"
#include "htmlhelpers.h"
#include "modeldata.h"
#include "modelprinter.h"
#include "stylesheet.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

// ---------------------------------------------------------------- MultiColumns

MultiModelPrinter::MultiColumns::MultiColumns(int count) :
  count(count),
  columns(new QString[count > 0 ? count : 1]),
  compareColumns(nullptr)
{
}

// Frees the comparison buffer too, in case a group is still open; when none is, the pointer is
// null and delete[] does nothing.
MultiModelPrinter::MultiColumns::~MultiColumns()
{
  delete[] columns;
  delete[] compareColumns;
}

// Text goes to the comparison buffer while a group is open and to the finished column otherwise.
// The index is not checked, so it must lie between 0 and count - 1.
void MultiModelPrinter::MultiColumns::append(int idx, const QString& str)
{
  if (compareColumns)
    compareColumns[idx].append(str);
  else
    columns[idx].append(str);
}

// Goes through the indexed overload, so shared text added while a group is open becomes part of
// the compared text of each column.
void MultiModelPrinter::MultiColumns::append(const QString& str)
{
  for (int i = 0; i < count; i++)
    append(i, str);
}

// The name is inserted as it stands, without escaping, so it must already be valid HTML.
void MultiModelPrinter::MultiColumns::appendTitle(const QString& name)
{
  append("<b>" + name + "</b>&nbsp;");
}

void MultiModelPrinter::MultiColumns::appendFieldLabel(const QString& label)
{
  // An empty label writes nothing at all, not even the colon.
  if (!label.isEmpty())
    appendTitle(QString("%1:").arg(label));
}

void MultiModelPrinter::MultiColumns::appendFieldSeparator(bool separate)
{
  if (separate)
    append(";&nbsp;");
}

void MultiModelPrinter::MultiColumns::appendLineBreak()
{
  append("<br/>");
}

void MultiModelPrinter::MultiColumns::appendSectionTableStart()
{
  append("<table cellspacing='0' cellpadding='1' width='100%' border='0' style='border-collapse:collapse'>");
}

void MultiModelPrinter::MultiColumns::appendTableEnd()
{
  append("</table>");
}

// Opens a row in all columns and, if asked, its label cell. The caller adds the remaining cells
// and closes the row with appendRowEnd().
void MultiModelPrinter::MultiColumns::appendRowStart(const QString& label, unsigned int labelWidth)
{
  append("<tr>");
  // An empty label with a width still goes to appendLabelCell(), as in appendRowStart("", 20),
  // which holds the place of the label column. With no label and width 0 the row stays bare and
  // the caller supplies the first cell.
  if (!label.isEmpty() || labelWidth)
    appendLabelCell(label, labelWidth, "left");
}

void MultiModelPrinter::MultiColumns::appendRowEnd()
{
  append("</tr>");
}

// Opens a cell in all columns. The same bold value must be passed to appendCellEnd(), or the bold
// element is left unbalanced.
void MultiModelPrinter::MultiColumns::appendCellStart(unsigned int width, bool bold)
{
  QString text = "<td";
  // Width is a percentage; 0 leaves the attribute out and the layout to the renderer.
  if (width)
    text += QString(" width='%1%'").arg(width);
  text += ">";
  if (bold)
    text += "<b>";
  append(text);
}

void MultiModelPrinter::MultiColumns::appendCellEnd(bool bold)
{
  append(QString(bold ? "</b>" : "") + "</td>");
}

// Differs from appendValueCell() just in the last argument to doTableCell(), which asks for a
// label cell.
void MultiModelPrinter::MultiColumns::appendLabelCell(const QString& str, unsigned int width, const QString& align,
                                                      const QString& color)
{
  append(doTableCell(str, width, align, color, true));
}

void MultiModelPrinter::MultiColumns::appendValueCell(const QString& str, unsigned int width, const QString& align,
                                                      const QString& color)
{
  append(doTableCell(str, width, align, color, false));
}

// Writes the same strings to all columns, with no comparison; the last argument to doTableRow()
// separates a header from appendRow().
void MultiModelPrinter::MultiColumns::appendRowHeader(const QStringList& strings, unsigned int width,
                                                      const QString& align, const QString& color)
{
  append(doTableRow(strings, width, align, color, true));
}

void MultiModelPrinter::MultiColumns::appendRow(const QStringList& strings, unsigned int width, const QString& align,
                                                const QString& color)
{
  append(doTableRow(strings, width, align, color, false));
}

void MultiModelPrinter::MultiColumns::appendRowBlank()
{
  append(doTableBlankRow());
}

// Starts a group with one empty string per column. Groups do not nest: a second call before an end
// call throws away the text collected so far.
void MultiModelPrinter::MultiColumns::beginCompare()
{
  delete[] compareColumns;
  compareColumns = new QString[count > 0 ? count : 1];
}

// Picks the highlight class of one column, or an empty string for none. Column 0 is checked
// against column 1, and later columns against column 0. For the texts a, b, a this gives
// mpc-diff1, mpc-diff2 and none; for a, a, b it gives none, none and mpc-diff2.
QString MultiModelPrinter::MultiColumns::diffClass(const QString* group, int count, int idx)
{
  if (idx == 0 && count >= 2 && group[0] != group[1])
    return "mpc-diff1";
  if (idx > 0 && group[idx] != group[0])
    return "mpc-diff2";
  return QString();
}

// Closes the group and moves its texts to the finished columns, wrapping those that differ in a
// span. Without an open group it does nothing.
void MultiModelPrinter::MultiColumns::endCompare()
{
  if (!compareColumns)
    return;
  QString* group = compareColumns;
  // The member must be null before the loop, because append() would otherwise write back into the
  // group being read instead of into the columns.
  compareColumns = nullptr;
  for (int i = 0; i < count; i++) {
    const QString cls = diffClass(group, count, i);
    if (cls.isEmpty())
      append(i, group[i]);
    else
      append(i, QString("<span class='%1'>%2</span>").arg(cls, group[i]));
  }
  delete[] group;
}

void MultiModelPrinter::MultiColumns::endCompareRows()
{
  if (!compareColumns)
    return;
  QString* group = compareColumns;
  compareColumns = nullptr;
  // Matches an opening cell tag with whatever attributes it has. Closing tags do not match, since
  // the slash comes before their name.
  static const QRegularExpression cellStart("(<td[^>]*>)");
  for (int i = 0; i < count; i++) {
    const QString cls = diffClass(group, count, i);
    QString rows = group[i];
    if (!cls.isEmpty()) {
      // The back reference puts the original opening tag back with its attributes, and the span
      // begins right after it. The next replacement ends a span before each closing cell tag, so
      // the two stay in pairs as long as the cells are balanced.
      rows.replace(cellStart, QString("\\1<span class='%1'>").arg(cls));
      rows.replace("</td>", "</span></td>");
    }
    append(i, rows);
  }
  delete[] group;
}

// Returns one outer table row with a cell per model. It reads the finished columns, so a
// comparison group must be closed before this call or its text is absent.
QString MultiModelPrinter::MultiColumns::print() const
{
  QString result = "<tr>";
  // Shares the width equally: 2 columns give 50 and 3 give 33.3333. The check on count avoids a
  // division by zero when there are no models.
  const QString width = count > 0 ? QString::number(100.0 / count, 'g', 6) : QString("100");
  for (int i = 0; i < count; i++)
    result += QString("<td width='%1%'>%2</td>").arg(width, columns[i]);
  return result + "</tr>";
}

// Looks at the finished columns alone; text waiting in an open comparison group does not count.
bool MultiModelPrinter::MultiColumns::isEmpty() const
{
  for (int i = 0; i < count; i++) {
    if (!columns[i].isEmpty())
      return false;
  }
  return true;
}

// ---------------------------------------------------------------- MultiModelPrinter

MultiModelPrinter::MultiModelPrinter(Firmware* firmware) : QObject(), firmware(firmware)
{
}

// Deletes the printers made by setModel(). The models belong to the caller and are left alone.
MultiModelPrinter::~MultiModelPrinter()
{
  clearModels();
}

// Returns 0 without a firmware, which callers read as a missing feature. The result serves both as
// a flag and as a count, for example the number of timers.
int MultiModelPrinter::cap(int capability) const
{
  return firmware ? firmware->getCapability((Capability)capability) : 0;
}

// Adds a column or replaces the one at idx. The model must not be null, as it is dereferenced
// here, and must stay alive while it is in the map, because just its pointer is stored. Null
// settings fall back to defaultSettings.
void MultiModelPrinter::setModel(int idx, const ModelData* model, const GeneralSettings* generalSettings)
{
  // contains() comes first because operator[] on the map would create an entry for an unknown
  // index.
  if (modelPrinterMap.contains(idx) && modelPrinterMap[idx].second) {
    delete modelPrinterMap[idx].second;
    // Keeps the map from holding a pointer to the deleted printer until the insert below replaces
    // the entry.
    modelPrinterMap[idx].second = nullptr;
  }
  ModelPrinter* printer = new ModelPrinter(firmware, generalSettings ? *generalSettings : defaultSettings, *model);
  modelPrinterMap.insert(idx, qMakePair(model, printer));
}

void MultiModelPrinter::setModel(int idx, const ModelData* model)
{
  setModel(idx, model, &defaultSettings);
}

// Deletes the printers and forgets the models. Keys are taken as 0 to size - 1, which relies on
// columns being numbered without gaps.
void MultiModelPrinter::clearModels()
{
  for (int i = 0; i < modelPrinterMap.size(); i++) {
    if (modelPrinterMap.contains(i))
      delete modelPrinterMap[i].second;
  }
  modelPrinterMap.clear();
}

// Returns the whole report as HTML and does not put it into the document itself. The document may
// be null; otherwise it is emptied, given the style sheet and handed on to printCurves() for the
// images.
QString MultiModelPrinter::print(QTextDocument* document)
{
  if (document) {
    document->clear();
    Stylesheet css("modelprt.css");
    // The style sheet has to be set before the caller inserts the returned HTML, since Qt applies
    // a default style sheet to content added later, not to content already there. If loading fails
    // the report is still produced.
    if (css.load(Stylesheet::STYLE_TYPE_EFFECTIVE))
      document->setDefaultStyleSheet(css.text());
  }
  // Sections return complete rows of this table or an empty string, so they can simply be joined
  // in the order they should appear.
  QString str = "<table cellspacing='0' cellpadding='3' width='100%'>";
  str += printSetup();
  if (cap(CAP_TIMERS))
    str += printTimers();
  str += printModules();
  if (cap(CAP_HELI))
    str += printHeliSetup();
  if (cap(CAP_FLIGHT_MODES))
    str += printFlightModes();
  str += printInputs();
  str += printMixers();
  str += printOutputs();
  str += printCurves(document);
  // Variables shared by all flight modes get their own section; per-mode ones are already covered
  // by printFlightModes().
  if (cap(CAP_GVARS) && !cap(CAP_GVARS_PER_FLIGHT_MODE))
    str += printGvars();
  str += printLogicalSwitches();
  str += printSpecialFunctions();
  // Tests the lowest bit, not the whole value: 3 prints the telemetry sections and 2 skips them.
  if (cap(CAP_TELEMETRY) & 1) {
    str += printTelemetry();
    str += printSensors();
    if (cap(CAP_TELEMETRY_SCREENS))
      str += printTelemetryScreens();
  }
  str += "</table>";
  return str;
}

QString MultiModelPrinter::printTitle(const QString& label)
{
  // The title cell spans all model columns. The label is added after arg() has run, so a percent
  // sign in it is left untouched.
  return QString("<tr><td class=mpc-section-title colspan='%1'>").arg(modelPrinterMap.size()) + label + "</td></tr>";
}

// Decides whether a row or section is worth printing: one model that uses it is enough. Without
// models the answer is false.
bool MultiModelPrinter::anyModel(const std::function<bool(const ModelData&)>& test) const
{
  for (int i = 0; i < modelPrinterMap.size(); i++) {
    if (test(*modelAt(i)))
      return true;
  }
  return false;
}

// One row per group (input or channel) in which any model has lines: the group's name, then
// its lines, one comparison group each; a model with fewer lines shows `missing` for the rest.
// name(column, group) and lines(column, group) give the texts of one column.
void MultiModelPrinter::appendLineGroups(MultiColumns& columns, int groups,
                                         const std::function<QString(int, int)>& name,
                                         const std::function<QStringList(int, int)>& lines, const QString& missing)
{
  const int n = modelPrinterMap.size();
  for (int group = 0; group < groups; group++) {
    // The lines of all columns are collected first, because the number of comparison groups
    // depends on the longest list.
    QVector<QStringList> texts(n);
    int count = 0;
    for (int i = 0; i < n; i++) {
      texts[i] = lines(i, group);
      count = std::max(count, (int)texts[i].size());
    }
    // Nothing has been written for this group yet, so skipping here leaves no empty row behind.
    if (count == 0)
      continue;
    columns.appendRowStart();
    appendCell(columns, 20, true, [&](int i) { return name(i, group); });
    columns.appendCellStart(80);
    for (int l = 0; l < count; l++) {
      if (l > 0)
        columns.appendLineBreak();
      // Lines are compared by position. If column 0 has 2 lines and column 1 has 3, the third
      // group compares `missing` with a real line, and a line inserted at the top shifts all the
      // comparisons below it.
      appendCompared(columns, [&](int i) { return l < texts[i].size() ? texts[i][l] : missing; });
    }
    columns.appendCellEnd();
    columns.appendRowEnd();
  }
}

// A section of one text line per item (logical switch, special function) that any model uses,
// labelled labelFormat.arg(number); empty, title included, when none is used.
QString MultiModelPrinter::printItemLines(const QString& title, const QString& labelFormat, int count,
                                          const std::function<bool(const ModelData&, int)>& used,
                                          QString (ModelPrinter::*text)(int))
{
  // The table is started before it is known whether any row will follow; if none does, the buffer
  // is simply dropped.
  MultiColumns columns(modelPrinterMap.size());
  columns.appendSectionTableStart();
  bool any = false;
  for (int j = 0; j < count; j++) {
    if (!anyModel([&](const ModelData& model) { return used(model, j); }))
      continue;
    any = true;
    // Items are counted from 0 in the model and from 1 in the report, so j = 0 with the format L%1
    // is labelled L1.
    columns.appendRowStart(labelFormat.arg(j + 1), 20);
    appendCell(columns, 0, false, [&](int i) { return (printerAt(i)->*text)(j); });
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  if (!any)
    return QString();
  return printTitle(title) + columns.print();
}

// ---------------------------------------------------------------- sections: setup to mixers

QString MultiModelPrinter::printSetup()
{
  const int n = modelPrinterMap.size();
  QString str = printTitle(tr("General"));
  MultiColumns columns(n);
  columns.appendSectionTableStart();

  // Describes one row of the table below. The label is kept untranslated and goes through tr()
  // when the row is written; value gives the HTML for one column index.
  struct Row {
    const char* label;
    unsigned labelWidth;
    unsigned cellWidth;
    bool shown;
    std::function<QString(int)> value;
  };
  const Board::Type board = firmware->getBoard();
  // Sizes are fetched once, since they are needed twice: to decide whether the row appears and to
  // fill it. One model with a size is enough to show the row.
  QStringList sizes;
  for (int i = 0; i < n; i++)
    sizes << printerAt(i)->printEEpromSize();
  const bool sizeKnown = std::any_of(sizes.cbegin(), sizes.cend(), [](const QString& size) { return !size.isEmpty(); });
  // The first row alone sets widths, 20 and 80 percent; the others pass 0 and write no width. Name
  // and image come straight from the model, so they are escaped here.
  const Row rows[] = {
    {QT_TR_NOOP("Name"), 20, 80, true,
     [this](int i) { return QString::fromLatin1(modelAt(i)->name).toHtmlEscaped(); }},
    {QT_TR_NOOP("EEprom Size"), 0, 0, sizeKnown, [&sizes](int i) { return sizes.at(i); }},
    {QT_TR_NOOP("Model Image"), 0, 0, cap(CAP_MODEL_IMAGE) != 0,
     [this](int i) { return QString::fromLatin1(modelAt(i)->bitmap).toHtmlEscaped(); }},
    {QT_TR_NOOP("Throttle"), 0, 0, true, [this](int i) { return printerAt(i)->printThrottle(); }},
    {QT_TR_NOOP("Trims"), 0, 0, true, [this](int i) { return printerAt(i)->printSettingsTrim(); }},
    {QT_TR_NOOP("Center Beep"), 0, 0, true, [this](int i) { return printerAt(i)->printCenterBeep(); }},
    {QT_TR_NOOP("Switch Warnings"), 0, 0, true, [this](int i) { return printerAt(i)->printSwitchWarnings(); }},
    {QT_TR_NOOP("Pot Warnings"), 0, 0, isTaranisOrHorusBoard(board),
     [this](int i) { return printerAt(i)->printPotWarnings(); }},
    {QT_TR_NOOP("Other"), 0, 0, true, [this](int i) { return printerAt(i)->printSettingsOther(); }},
  };
  for (const Row& row : rows) {
    if (!row.shown)
      continue;
    columns.appendRowStart(tr(row.label), row.labelWidth);
    appendCell(columns, row.cellWidth, false, row.value);
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  return str + columns.print();
}

// Has no title row; the first header cell names the section. The cell widths add up to 100: 20,
// four times 15, and 20.
QString MultiModelPrinter::printTimers()
{
  const int n = modelPrinterMap.size();
  MultiColumns columns(n);
  columns.appendSectionTableStart();
  columns.appendRowHeader({tr("Timers"), tr("Time"), tr("Switch"), tr("Countdown"), tr("Min.call"), tr("Persist")});
  // The firmware's count is limited by the size of the model's timers array, so a larger
  // capability cannot index past its end.
  for (int t = 0; t < cap(CAP_TIMERS) && t < PL_MAX_TIMERS; t++) {
    columns.appendRowStart();
    appendCell(columns, 20, true, [&](int i) { return printerAt(i)->printTimerName(t); });
    appendCell(columns, 15, false, [&](int i) { return printerAt(i)->printTimerTimeValue(modelAt(i)->timers[t].val); });
    appendCell(columns, 15, false, [&](int i) { return printerAt(i)->printTimerMode(t); });
    appendCell(columns, 15, false,
               [&](int i) { return printerAt(i)->printTimerCountdownBeep(modelAt(i)->timers[t].countdownBeep); });
    appendCell(columns, 15, false,
               [&](int i) { return printerAt(i)->printTimerMinuteBeep(modelAt(i)->timers[t].minuteBeep); });
    appendCell(columns, 20, false,
               [&](int i) { return printerAt(i)->printTimerPersistent(modelAt(i)->timers[t].persistent); });
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  return columns.print();
}

QString MultiModelPrinter::printModules()
{
  const int n = modelPrinterMap.size();
  QString str = printTitle(tr("Modules"));
  MultiColumns columns(n);
  columns.appendSectionTableStart();
  for (int m = 0; m < cap(CAP_NUM_MODULES) && m < PL_MAX_MODULES; m++) {
    columns.appendRowStart();
    appendCell(columns, 20, true, [&](int i) { return printerAt(i)->printModuleType(m); });
    appendCell(columns, 80, false, [&](int i) { return printerAt(i)->printModule(m); });
    columns.appendRowEnd();
  }
  if (cap(CAP_MODEL_TRAINER_PORT)) {
    columns.appendRowStart(tr("Trainer port"));
    // Index -1 asks printModule() for the trainer port instead of a numbered module.
    appendCell(columns, 0, false, [&](int i) { return printerAt(i)->printModule(-1); });
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  return str + columns.print();
}

QString MultiModelPrinter::printHeliSetup()
{
  // One model with a swash ring type set brings up the section for all columns, so the others can
  // be compared with it.
  if (!anyModel([](const ModelData& model) { return model.swashRing.type != 0; }))
    return QString();
  const int n = modelPrinterMap.size();

  QString str = printTitle(tr("Helicopter"));
  MultiColumns columns(n);
  columns.appendSectionTableStart();
  columns.appendRowStart(tr("Swash"), 20);
  columns.appendCellStart(20);
  columns.appendFieldLabel(tr("Type"));
  appendCompared(columns, [&](int i) { return printerAt(i)->printHeliSwashType(); });
  columns.appendCellEnd();
  columns.appendCellStart(20);
  columns.appendFieldLabel(tr("Ring"));
  appendCompared(columns, [&](int i) { return QString::number(modelAt(i)->swashRing.value); });
  columns.appendCellEnd();
  columns.appendRowEnd();
  columns.appendRowBlank();
  columns.appendRowHeader({"", tr("Input"), tr("Weight")});

  // Pointers to members let one loop read the source and weight of all three cyclic rows.
  struct Row {
    const char* label;
    RawSource SwashRingData::*source;
    int SwashRingData::*weight;
  };
  static const Row rows[] = {
    {QT_TR_NOOP("Long. cyc"), &SwashRingData::elevatorSource, &SwashRingData::elevatorWeight},
    {QT_TR_NOOP("Lateral cyc"), &SwashRingData::aileronSource, &SwashRingData::aileronWeight},
    {QT_TR_NOOP("Collective"), &SwashRingData::collectiveSource, &SwashRingData::collectiveWeight},
  };
  for (const Row& row : rows) {
    columns.appendRowStart(tr(row.label));
    appendCell(columns, 0, false, [&](int i) {
      return (modelAt(i)->swashRing.*row.source).toString(modelAt(i), nullptr).toHtmlEscaped();
    });
    appendCell(columns, 0, false, [&](int i) { return QString::number(modelAt(i)->swashRing.*row.weight); });
    columns.appendRowEnd();
  }
  columns.appendTableEnd();
  return str + columns.print();
}

// Writes up to two tables: the modes with switch, fades and trims, then global variables and
// rotary encoders for each mode.
QString MultiModelPrinter::printFlightModes()
{
  const int n = modelPrinterMap.size();
  const int modes = qMin(cap(CAP_FLIGHT_MODES), (int)PL_MAX_FLIGHT_MODES);
  QString str = printTitle(tr("Flight modes"));

  {
    const int trims = qMin(Boards::getCapability(getCurrentBoard(), Board::BCAP_TRIMS), (int)PL_MAX_TRIMS);
    // The name takes 20 percent and the other cells share 80: the 3 stands for switch, fade in and
    // fade out. With 4 trims this is 80 / 7, rounded down to 11.
    const unsigned w = 80 / (trims + 3);
    MultiColumns columns(n);
    columns.appendSectionTableStart();
    QStringList header{tr("Flight mode"), tr("Switch"), tr("F.In"), tr("F.Out")};
    for (int t = 0; t < trims; t++)
      header << RawSource(SRC_TRIM, t).toString(nullptr, nullptr).toHtmlEscaped();
    columns.appendRowHeader(header);
    for (int f = 0; f < modes; f++) {
      columns.appendRowStart();
      appendCell(columns, 20, true, [&](int i) { return printerAt(i)->printFlightModeName(f); });
      appendCell(columns, w, false,
                 [&](int i) { return printerAt(i)->printFlightModeSwitch(modelAt(i)->flightModes[f].swtch); });
      appendCell(columns, w, false, [&](int i) { return QString::number(modelAt(i)->flightModes[f].fadeIn); });
      appendCell(columns, w, false, [&](int i) { return QString::number(modelAt(i)->flightModes[f].fadeOut); });
      for (int t = 0; t < trims; t++)
        appendCell(columns, w, false, [&](int i) { return printerAt(i)->printTrim(f, t); });
      columns.appendRowEnd();
    }
    columns.appendTableEnd();
    str += columns.print();
  }

  const int gvars = qMin(cap(CAP_GVARS), (int)PL_MAX_GVARS);
  const int encoders = qMin(cap(CAP_ROTARY_ENCODERS), (int)PL_MAX_ENCODERS);
  // Per-mode values need at least one global variable: the definition rows share 80 % among them.
  const bool perMode = gvars > 0 && cap(CAP_GVARS_PER_FLIGHT_MODE) != 0;
  // The second table is left out when there are neither per-mode variables nor encoders.
  if (perMode || encoders) {
    MultiColumns columns(n);
    columns.appendSectionTableStart();
    QStringList header{tr("Global vars")};
    // Variables come before encoders here, and the value rows below must keep that order to stay
    // under their headings.
    if (perMode) {
      for (int g = 0; g < gvars; g++)
        header << tr("GV%1").arg(g + 1);
    }
    for (int r = 0; r < encoders; r++)
      header << tr("RE%1").arg(r + 1);
    columns.appendRowHeader(header);

    if (perMode) {
      columns.appendRowStart(tr("Name"), 20);
      // Dividing by gvars is possible because perMode requires at least one variable. With 9
      // variables each cell gets 8 percent.
      for (int g = 0; g < gvars; g++)
        appendCell(columns, 80 / gvars, false, [&](int i) { return printerAt(i)->printGlobalVarName(g); });
      columns.appendRowEnd();
      struct Row {
        const char* label;
        QString (ModelPrinter::*text)(int);
      };
      static const Row rows[] = {
        {QT_TR_NOOP("Unit"), &ModelPrinter::printGlobalVarUnit}, {QT_TR_NOOP("Prec"), &ModelPrinter::printGlobalVarPrec},
        {QT_TR_NOOP("Min"), &ModelPrinter::printGlobalVarMin},   {QT_TR_NOOP("Max"), &ModelPrinter::printGlobalVarMax},
        {QT_TR_NOOP("Popup"), &ModelPrinter::printGlobalVarPopup},
      };
      for (const Row& row : rows) {
        columns.appendRowStart(tr(row.label));
        for (int g = 0; g < gvars; g++)
          appendCell(columns, 0, false, [&](int i) { return (printerAt(i)->*row.text)(g); });
        columns.appendRowEnd();
      }
    }

    // Ends the definition rows; from here on there is one row per flight mode.
    columns.appendRowHeader({tr("Flight mode")});
    for (int f = 0; f < modes; f++) {
      columns.appendRowStart();
      appendCell(columns, 0, true, [&](int i) { return printerAt(i)->printFlightModeName(f); });
      if (perMode) {
        for (int g = 0; g < gvars; g++)
          appendCell(columns, 0, false, [&](int i) { return printerAt(i)->printGlobalVar(f, g); });
      }
      for (int r = 0; r < encoders; r++)
        appendCell(columns, 0, false, [&](int i) { return printerAt(i)->printRotaryEncoder(f, r); });
      columns.appendRowEnd();
    }
    columns.appendTableEnd();
    str += columns.print();
  }
  return str;
}

QString MultiModelPrinter::printInputs()
{
  MultiColumns columns(modelPrinterMap.size());
  columns.appendSectionTableStart();
  // At least 4 inputs are examined even if the firmware reports fewer, and at most as many as
  // PL_MAX_INPUTS. Inputs without lines in any model are then skipped by appendLineGroups().
  const int inputs = qMin(std::max(4, cap(CAP_INPUTS)), (int)PL_MAX_INPUTS);
  appendLineGroups(
    columns, inputs, [&](int i, int input) { return printerAt(i)->printInputName(input); },
    [&](int i, int input) {
      QStringList texts;
      for (const ExpoData* expo : modelAt(i)->expos(input))
        texts << printerAt(i)->printInputLine(*expo);
      return texts;
    },
    QString());
  columns.appendTableEnd();
  return printTitle(tr("Inputs")) + columns.print();
}

QString MultiModelPrinter::printMixers()
{
  MultiColumns columns(modelPrinterMap.size());
  columns.appendSectionTableStart();
  const int outputs = qMin(cap(CAP_OUTPUTS), (int)PL_MAX_CHANNELS);
  appendLineGroups(
    columns, outputs, [&](int i, int channel) { return printerAt(i)->printChannelName(channel); },
    [&](int i, int channel) {
      QStringList texts;
      const QVector<const MixData*> mixes = modelAt(i)->mixes(channel);
      // The second argument is false for the channel's first mix and true for those after it, so
      // the printer can tell them apart.
      for (int l = 0; l < mixes.size(); l++)
        texts << printerAt(i)->printMixerLine(*mixes[l], l > 0, 0);
      return texts;
    },
    "&nbsp;");
  columns.appendTableEnd();
  return printTitle(tr("Mixers")) + columns.print();
}
