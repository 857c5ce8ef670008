// The plot of the log viewer: axes, graphs, legends, altitude marker and cursors.

#include "logsdialog.h"
#include "ui_logsdialog.h"

#include "logtablemodel.h"
#include "parallelrun.h"

#include <QDateTime>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QTableWidgetItem>
#include <QVarLengthArray>
#include <QtDebug>

#include <qcustomplot.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

namespace {
  // Turns the selected fields and table rows into graphs on up to four value axes, with a marker
  // at the highest altitude and two cursors to measure between. setupPlot builds the fixed parts
  // once; plotLogs then reads the cells, assigns axes and rebuilds the graphs, while the mouse and
  // selection handlers act on what it left. They share axisRanges and axisRatios, which keep the
  // other value axes in step with the first left one. The two marks here form a reversed range
  // that stands for an axis not in use, and they also start the searches for minimum and maximum.
  const double unusedLower = 999999;
  const double unusedUpper = -999999;
  const double spanTolerance = 1.3;

  // A cell read as a number; a text that is no finite number reads 0.
  double cellNumber(const char * text, int length)
  {
    const char * begin = text;
    const char * end = text + length;
    while (begin < end && (*begin == ' ' || *begin == '\t'))
      ++begin;
    while (end > begin && (end[-1] == ' ' || end[-1] == '\t'))
      --end;
    const bool negative = begin < end && *begin == '-';
    if (begin < end && (*begin == '+' || *begin == '-'))
      ++begin;
    // Plain decimals of up to 15 digits: mantissa and power of ten are exact doubles, so
    // one division gives the correctly rounded value.
    static const double powers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // "-12.50" gives mantissa 1250 with 2 decimals, so 1250 / 100 = 12.5, returned as -12.5.
    // decimals stays -1 until the point is met, and a second point ends the loop.
    quint64 mantissa = 0;
    int digits = 0;
    int decimals = -1;
    const char * p = begin;
    // Stops after a 16th digit, long before the mantissa could overflow 64 bits. Leading zeros
    // count as digits too, which at worst sends a short number down the slower path.
    for (; p < end && digits <= 15; ++p) {
      if (*p >= '0' && *p <= '9') {
        mantissa = mantissa * 10 + quint64(*p - '0');
        ++digits;
        if (decimals >= 0)
          ++decimals;
      }
      else if (*p == '.' && decimals < 0) {
        decimals = 0;
      }
      else {
        break;
      }
    }
    // Exponents, 16 or more digits and text that is no number fail this test and go to from_chars.
    if (p == end && digits > 0 && digits <= 15) {
      const double value = double(mantissa) / powers[qMax(0, decimals)];
      return negative ? -value : value;
    }
    // from_chars accepts a leading minus but no plus, so the minus is given back and a plus stays
    // skipped.
    if (negative)
      --begin;
    double value = 0;
    const std::from_chars_result result = std::from_chars(begin, end, value);
    // "12abc" stops before the end, "1e999" is out of range, and "nan" or "inf" parse but are not
    // finite: each reads 0, as does an empty cell.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value))
      return 0;
    return value;
  }

  // Decides which field carries the altitude marker and cursors. Case and the leading space count:
  // "GAlt(m)" matches, plain "GAlt" does not.
  bool isAltitudeField(const QString & name)
  {
    return name.endsWith(QLatin1String("(m)")) || name.endsWith(QLatin1String(" Alt")) ||
           name.endsWith(QLatin1String("(ft)"));
  }
}

// Has to run before plotLogs, removeAllGraphs and the mouse handlers, which use mainAxisRect and
// secondLegend without a null check.
void LogsDialog::setupPlot()
{
  QCustomPlot * plot = ui->customPlot;
  // The new row pushes the axis rectangle down and frees cell 0, 0 for the title.
  plot->plotLayout()->insertRow(0);
  plotTitle = new QCPTextElement(plot, tr("Telemetry logs"));
  plot->plotLayout()->addElement(0, 0, plotTitle);

  plot->setNoAntialiasingOnDrag(true);
  plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectAxes | QCP::iSelectLegend |
                        QCP::iSelectPlottables);

  mainAxisRect = plot->axisRect();
  plot->xAxis->setLabel(tr("Time (hh:mm:ss)"));
  // This ticker reads axis keys as seconds since the epoch, which is why plotLogs divides its
  // milliseconds by 1000.
  QSharedPointer<QCPAxisTickerDateTime> ticker(new QCPAxisTickerDateTime);
  ticker->setDateTimeFormat(QStringLiteral("hh:mm:ss"));
  ticker->setDateTimeSpec(Qt::LocalTime);
  plot->xAxis->setTicker(ticker);
  const double now = QDateTime::currentSecsSinceEpoch();
  plot->xAxis->setRange(now - 7200, now);
  // An empty plot has no times to show.
  plot->xAxis->setTickLabels(false);
  plot->yAxis->setTickLabels(false);
  // These become the second axis on each side, numbers 2 and 3 of valueAxis; yAxis and yAxis2 are
  // 0 and 1.
  mainAxisRect->addAxis(QCPAxis::atLeft)->setVisible(false);
  mainAxisRect->addAxis(QCPAxis::atRight)->setVisible(false);
  plot->yAxis2->setVisible(false);

  QFont legendFont = font();
  legendFont.setPointSize(10);
  plot->legend->setFont(legendFont);
  plot->legend->setSelectedFont(legendFont);
  mainAxisRect->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignLeft);
  secondLegend = new QCPLegend;
  // Must come before setLayer: a layer is looked up by name in the parent plot, which the legend
  // gets by joining the layout.
  mainAxisRect->insetLayout()->addElement(secondLegend, Qt::AlignTop | Qt::AlignRight);
  secondLegend->setLayer(QStringLiteral("legend"));
  secondLegend->setFont(legendFont);
  secondLegend->setSelectedFont(legendFont);
  secondLegend->setVisible(false);
  // plotLogs puts each graph into the legend on the side of its axis, so the plot must not list it
  // by itself.
  plot->setAutoAddPlottableToLegend(false);

  graphColours = {Qt::green,    Qt::red,       Qt::yellow,     Qt::magenta,     Qt::cyan,     Qt::darkBlue,
                  Qt::darkGreen, Qt::darkRed, Qt::darkYellow, Qt::darkMagenta, Qt::darkCyan, Qt::blue};
  graphPen.setWidth(1);
  for (AxisRange & range : axisRanges)
    range = {unusedLower, unusedUpper};

  connect(plotTitle, &QCPTextElement::doubleClicked, this,
          [this](QMouseEvent * event) { titleDoubleClick(event, plotTitle); });
  connect(plot, &QCustomPlot::axisDoubleClick, this,
          [this](QCPAxis * axis, QCPAxis::SelectablePart part, QMouseEvent *) { axisLabelDoubleClick(axis, part); });
  connect(plot, &QCustomPlot::legendDoubleClick, this,
          [this](QCPLegend * legend, QCPAbstractLegendItem * item, QMouseEvent *) { legendDoubleClick(legend, item); });
  connect(plot, &QCustomPlot::selectionChangedByUser, this, &LogsDialog::selectionChanged);
  connect(plot, &QCustomPlot::mousePress, this, &LogsDialog::mousePress);
  connect(plot, &QCustomPlot::mouseWheel, this, &LogsDialog::mouseWheel);
  // Only the first left axis reports its range; yAxisChangeRanges carries the change over to the
  // others.
  connect(plot->yAxis, QOverload<const QCPRange &>::of(&QCPAxis::rangeChanged), this, &LogsDialog::yAxisChangeRanges);
}

QCPAxis * LogsDialog::valueAxis(int index) const
{
  // 0: first left, 1: first right, 2: second left, 3: second right.
  return mainAxisRect->axis(index % 2 ? QCPAxis::atRight : QCPAxis::atLeft, index / 2);
}

// The mark is stored and compared unchanged, so the exact comparison of doubles holds.
bool LogsDialog::axisInUse(int index) const
{
  return axisRanges[index].upper != unusedUpper;
}

// Returns table rows, not record indices, as sorted ranges that neither overlap nor touch. The
// result is empty when no row is selected across its full width, which plotLogs and filterGePoints
// take as the whole log.
LogsDialog::RowRanges LogsDialog::selectedRows() const
{
  RowRanges ranges;
  const QItemSelectionModel * selection = ui->logTable->selectionModel();
  const int columns = logModel->columnCount();
  if (!selection || columns == 0)
    return ranges;
  for (const QItemSelectionRange & range : selection->selection()) {
    // A full-width block is taken in one piece, sparing a check of each row.
    if (range.left() == 0 && range.right() == columns - 1) {
      ranges.append({range.top(), range.bottom()});
      continue;
    }
    // A part of a row: the row counts when its other columns are selected too.
    for (int row = range.top(); row <= range.bottom(); ++row) {
      // A row selected in several pieces is added once for each piece; the merge below folds the
      // duplicates.
      if (selection->isRowSelected(row, QModelIndex()))
        ranges.append({row, row});
    }
  }
  std::sort(ranges.begin(), ranges.end());
  RowRanges merged;
  for (const QPair<int, int> & range : qAsConst(ranges)) {
    // The + 1 joins neighbours as well as overlaps: {0, 3}, {4, 4}, {4, 4} and {6, 8} become {0,
    // 4} and {6, 8}.
    if (!merged.isEmpty() && range.first <= merged.last().second + 1)
      merged.last().second = qMax(merged.last().second, range.second);
    else
      merged.append(range);
  }
  return merged;
}

// Works in stages: collect the times, read the values, find each field's range, assign axes, and
// only then replace the old graphs. With no field selected it just clears the plot.
void LogsDialog::plotLogs()
{
  if (selectionGuard)
    return;
  const QList<QTableWidgetItem *> fields = ui->FieldsTW->selectedItems();
  if (fields.isEmpty()) {
    removeAllGraphs();
    return;
  }

  RowRanges rows = selectedRows();
  if (rows.isEmpty() && logModel->rowCount() > 0)
    rows.append({0, logModel->rowCount() - 1});

  // The chosen records whose time parses; the others are left out. The points of each
  // field are built in place: one array a field, handed to its graph as it is.
  double lowerTime = QDateTime::currentSecsSinceEpoch();
  double upperTime = 0;
  bool sorted = true;
  std::vector<int> records;
  std::vector<double> times;
  {
    double last = 0;
    for (const QPair<int, int> & range : qAsConst(rows)) {
      for (int row = range.first; row <= range.second; ++row) {
        qint64 msecs = 0;
        // Table row n is record n + 1, because record 0 is the header.
        if (!logRecords.time(row + 1, &msecs))
          continue;
        const double seconds = msecs / 1000.0;
        // Times 10, 12, 11 clear the flag, equal times do not. The first record has no predecessor
        // to compare with.
        if (!times.empty() && seconds < last)
          sorted = false;
        last = seconds;
        // records and times grow together, so index i means the same record in both and in the
        // points of each field.
        records.push_back(row + 1);
        times.push_back(seconds);
        lowerTime = qMin(lowerTime, seconds);
        upperTime = qMax(upperTime, seconds);
      }
    }
  }
  const int pointCount = int(records.size());

  QVarLengthArray<coords_t, 256> plotsCollection;
  for (const QTableWidgetItem * item : fields) {
    coords_t field;
    field.minValue = unusedLower;
    field.maxValue = unusedUpper;
    field.axisIndex = 0;
    field.fieldName = item->text();
    // Sized before the threads start, so they fill fixed slots and no array has to grow.
    field.points.resize(pointCount);
    plotsCollection.append(std::move(field));
  }
  // Every field's values, read by several threads over parts of the records.
  const int fieldCount = plotsCollection.size();
  // The product is taken in 64 bits: 300000 records by 8000 fields would overflow an int.
  const int parts = ParallelRun::parts(qint64(pointCount) * fieldCount, 50000);
  // One range for each part and field, so two parts never write the same element. With 3 fields,
  // part 2 and field 1 use entry 2 * 3 + 1 = 7.
  std::vector<AxisRange> partRanges(size_t(parts) * size_t(fieldCount), AxisRange {unusedLower, unusedUpper});
  std::vector<QCPGraphData *> fieldPoints;
  std::vector<int> columns;
  for (int f = 0; f < fieldCount; ++f) {
    // The non-const data() can detach the vector, so it is called here, once a field, and the
    // threads work on plain pointers.
    fieldPoints.push_back(plotsCollection[f].points.data());
    columns.push_back(fields[f]->row() + 2);
  }
  ParallelRun::run(parts, [&](int part) {
    // 10 points in 3 parts give 0-3, 3-6 and 6-10, the end excluded. A part ends where the next
    // begins by the same formula, so no point is missed or done twice.
    const int from = int(qint64(pointCount) * part / parts);
    const int to = int(qint64(pointCount) * (part + 1) / parts);
    for (int f = 0; f < fieldCount; ++f) {
      const int column = columns[size_t(f)];
      QCPGraphData * points = fieldPoints[size_t(f)];
      AxisRange & range = partRanges[size_t(part) * size_t(fieldCount) + size_t(f)];
      for (int i = from; i < to; ++i) {
        int length = 0;
        const char * cell = logRecords.fieldData(records[size_t(i)], column, &length);
        // An empty or unreadable cell becomes a point at 0 and stretches the field's range to
        // include 0.
        const double value = cellNumber(cell, length);
        points[i] = QCPGraphData(times[size_t(i)], value);
        range.lower = qMin(range.lower, value);
        range.upper = qMax(range.upper, value);
      }
    }
  });
  for (int f = 0; f < fieldCount; ++f) {
    coords_t & field = plotsCollection[f];
    for (int part = 0; part < parts; ++part) {
      const AxisRange & range = partRanges[size_t(part) * size_t(fieldCount) + size_t(f)];
      field.minValue = qMin(field.minValue, range.lower);
      field.maxValue = qMax(field.maxValue, range.upper);
    }
    // One percent of room on either side: 200 to 300 becomes 199 to 301. A constant 50 would have
    // no span, so its margin of 1 makes it 49 to 51; the spans are divisors further down.
    double margin = (field.maxValue - field.minValue) / 100;
    if (margin == 0)
      margin = 1;
    field.maxValue += margin;
    field.minValue -= margin;
  }

  // Fields of like range share an axis; when four axes do not do, all are normalised.
  axisRanges[0] = {plotsCollection[0].minValue, plotsCollection[0].maxValue};
  for (int n = 1; n < 4; ++n)
    axisRanges[n] = {unusedLower, unusedUpper};
  bool overflow = false;
  // Each field tries the axes in order and stops at the first that fits or is still free. With 0
  // to 100 on axis 0, a field of 10 to 110 joins it and widens it to 0 to 110. A field of 0 to
  // 1000 then exceeds 1.3 * 110 = 143 and moves on to axis 1.
  for (int i = 1; i < plotsCollection.size() && !overflow; ++i) {
    coords_t & field = plotsCollection[i];
    double referenceSpan = axisRanges[0].upper - axisRanges[0].lower;
    const double ownSpan = field.maxValue - field.minValue;
    // axisInUse must be tested first: a free axis holds the reversed range, whose negative span
    // means nothing in the comparisons. To share, the spans must be within a factor of 1.3 and the
    // ranges must meet.
    while (axisInUse(field.axisIndex) &&
           (ownSpan > spanTolerance * referenceSpan || referenceSpan > spanTolerance * ownSpan ||
            field.minValue > axisRanges[field.axisIndex].upper || axisRanges[field.axisIndex].lower > field.maxValue)) {
      // Axis 3 is the last one, so a field that does not fit here needs a fifth axis, and the
      // search ends for the remaining fields too.
      if (field.axisIndex == 3) {
        overflow = true;
        break;
      }
      ++field.axisIndex;
      referenceSpan = axisRanges[field.axisIndex].upper - axisRanges[field.axisIndex].lower;
    }
    if (overflow)
      break;
    AxisRange & range = axisRanges[field.axisIndex];
    if (axisInUse(field.axisIndex)) {
      // Later fields are compared with the widened range, so the order of the fields can affect
      // which of them share an axis.
      range.lower = qMin(range.lower, field.minValue);
      range.upper = qMax(range.upper, field.maxValue);
    }
    else {
      range = {field.minValue, field.maxValue};
    }
  }
  // Each field is scaled to percent of its own padded range: 250 within 200 to 300 becomes 50. All
  // then share axis 0 from -1 to 101, and its tick labels are hidden below because the numbers no
  // longer are field values.
  if (overflow) {
    axisRanges[0] = {-1, 101};
    for (int n = 1; n < 4; ++n)
      axisRanges[n] = {unusedLower, unusedUpper};
    for (coords_t & field : plotsCollection) {
      field.axisIndex = 0;
      const double span = field.maxValue - field.minValue;
      for (QCPGraphData & point : field.points)
        point.value = (point.value - field.minValue) * 100 / span;
    }
  }
  else {
    // Units of axis n for one unit of axis 0: spans of 50 and 200 give 0.25. yAxisChangeRanges
    // multiplies by it.
    const double span0 = axisRanges[0].upper - axisRanges[0].lower;
    for (int n = 1; n < 4; ++n) {
      if (axisInUse(n))
        axisRatios[n] = (axisRanges[n].upper - axisRanges[n].lower) / span0;
    }
  }

  // Must precede the setRange calls. It hides yAxis2, so the range signal of yAxis makes
  // yAxisChangeRanges return at once instead of shifting the other axes by stale ranges. It also
  // resets altitudeMarker, without which no new marker or cursors would be made.
  removeAllGraphs();

  QCustomPlot * plot = ui->customPlot;
  plot->xAxis->setRange(lowerTime, upperTime);
  plot->yAxis->setRange(axisRanges[0].lower, axisRanges[0].upper);
  plot->xAxis->setTickLabels(true);
  plot->yAxis->setTickLabels(!overflow);
  // Axes fill in order, so axis 3 is never in use without axis 1, and this test is enough to show
  // the right-hand legend.
  if (axisInUse(1)) {
    plot->yAxis2->setRange(axisRanges[1].lower, axisRanges[1].upper);
    plot->yAxis2->setVisible(true);
    secondLegend->setVisible(true);
  }
  for (int n = 2; n < 4; ++n) {
    if (axisInUse(n)) {
      valueAxis(n)->setVisible(true);
      valueAxis(n)->setRange(axisRanges[n].lower, axisRanges[n].upper);
    }
  }

  for (int i = 0; i < plotsCollection.size(); ++i) {
    const coords_t & field = plotsCollection[i];
    QCPGraph * graph = plot->addGraph(plot->xAxis, valueAxis(field.axisIndex));
    QString name = field.fieldName;
    // The number is added only where a side has two axes: a field on axis 0 is marked (L1) only if
    // some other field is on L2.
    switch (field.axisIndex) {
      case 0:
        if (axisInUse(2))
          name += tr(" (L1)");
        break;
      case 1:
        if (axisInUse(3))
          name += tr(" (R1)");
        break;
      case 2:
        name += tr(" (L2)");
        break;
      default:
        name += tr(" (R2)");
        break;
    }
    graph->setName(name);
    graph->addToLegend(field.axisIndex % 2 ? secondLegend : plot->legend);
    // With sorted false the container sorts the points by time itself, as its lookups by key need
    // that order.
    graph->data()->set(field.points, sorted);
    // The colours start over after the twelfth field.
    graphPen.setColor(graphColours[i % graphColours.size()]);
    graph->setPen(graphPen);
    // The first altitude field gets the marker and both cursors; after that altitudeMarker is set
    // and later ones are passed over. addCursorLine reads cursorA and cursorB, so it follows both
    // addCursor calls.
    if (!altitudeMarker && isAltitudeField(field.fieldName)) {
      addMaxAltitudeMarker(field, graph);
      addCursor(&cursorA, graph, Qt::blue);
      addCursor(&cursorB, graph, Qt::red);
      addCursorLine(&cursorConnector, graph, Qt::black);
      updateCursorsLabel();
    }
  }
  plot->legend->setVisible(true);
  plot->replot();
}

// Leaves an empty plot with its title, axis labels and first left axis in place. plotLogs calls it
// before adding new graphs.
void LogsDialog::removeAllGraphs()
{
  QCustomPlot * plot = ui->customPlot;
  // Cleared before the graphs go: deleting a graph removes it from the plot's own legend only, and
  // items left here would point to deleted graphs.
  secondLegend->clearItems();
  secondLegend->setVisible(false);
  // The plot owns the marker, cursors and connecting line and deletes them here, so their four
  // pointers are set to null below.
  plot->clearItems();
  plot->clearGraphs();
  plot->legend->setVisible(false);
  for (int n = 1; n < 4; ++n)
    valueAxis(n)->setVisible(false);
  plot->xAxis->setSelectedParts(QCPAxis::spNone);
  for (int n = 0; n < 4; ++n)
    valueAxis(n)->setSelectedParts(QCPAxis::spNone);
  plot->xAxis->setTickLabels(false);
  plot->yAxis->setTickLabels(false);
  plot->replot();
  altitudeMarker = nullptr;
  cursorA = nullptr;
  cursorB = nullptr;
  cursorConnector = nullptr;
  ui->labelCursors->clear();
}

// Moves the other axes in proportion when the user drags or zooms the first left one. With a ratio
// of 0.25, a change from 0-100 to 10-90 turns 0-25 into 2.5-22.5.
void LogsDialog::yAxisChangeRanges(const QCPRange & range)
{
  if (!ui->customPlot->yAxis2->visible())
    return;
  for (int n = 1; n < 4; ++n) {
    if (!axisInUse(n))
      continue;
    QCPAxis * axis = valueAxis(n);
    const QCPRange current = axis->range();
    axis->setRange(current.lower + (range.lower - axisRanges[0].lower) * axisRatios[n],
                   current.upper + (range.upper - axisRanges[0].upper) * axisRatios[n]);
  }
  // The new range is the base for the next signal, so each call adds just the latest step.
  axisRanges[0] = {range.lower, range.upper};
}

void LogsDialog::addMaxAltitudeMarker(const coords_t & field, QCPGraph * graph)
{
  double highest = -100000;
  int index = 0;
  for (int i = 0; i < field.points.size(); ++i) {
    // The strict comparison keeps the earliest of several equal peaks.
    if (field.points[i].value > highest) {
      highest = field.points[i].value;
      index = i;
    }
  }
  altitudeMarker = new QCPItemTracer(ui->customPlot);
  altitudeMarker->setGraph(graph);
  altitudeMarker->setInterpolating(true);
  altitudeMarker->setStyle(QCPItemTracer::tsSquare);
  altitudeMarker->setPen(QPen(Qt::blue));
  altitudeMarker->setBrush(Qt::NoBrush);
  altitudeMarker->setSize(7);
  // Placed by time, not by index, because the graph may have sorted its points differently from
  // field.points.
  altitudeMarker->setGraphKey(field.points.isEmpty() ? 0 : field.points[index].key);
  // Brings the position up to date now, as updateCursorsLabel reads its value before the next
  // replot.
  altitudeMarker->updatePosition();
}

// The cursor stays hidden until placeCursor gives it a time. Without interpolation it snaps to the
// nearest plotted point, so the read-out shows plotted values.
void LogsDialog::addCursor(QCPItemTracer ** cursor, QCPGraph * graph, const QColor & colour)
{
  QCPItemTracer * tracer = new QCPItemTracer(ui->customPlot);
  tracer->setGraph(graph);
  tracer->setInterpolating(false);
  tracer->setStyle(QCPItemTracer::tsCrosshair);
  QPen pen(colour);
  pen.setStyle(Qt::DashLine);
  tracer->setPen(pen);
  tracer->setBrush(colour);
  tracer->setSize(7);
  tracer->setVisible(false);
  *cursor = tracer;
}

void LogsDialog::addCursorLine(QCPItemStraightLine ** line, QCPGraph *, const QColor & colour)
{
  QCPItemStraightLine * connector = new QCPItemStraightLine(ui->customPlot);
  // The line hangs on the two cursor positions and follows them with no further calls.
  connector->point1->setParentAnchor(cursorA->position);
  connector->point2->setParentAnchor(cursorB->position);
  QPen pen(colour);
  pen.setStyle(Qt::DashLine);
  connector->setPen(pen);
  connector->setVisible(false);
  *line = connector;
}

void LogsDialog::mousePress(QMouseEvent * event)
{
  QCustomPlot * plot = ui->customPlot;
  // The plot sends this signal before it starts a drag, so the direction applies to this very
  // press. Checking yAxis is enough for the value axes, because selectionChanged selects the
  // visible ones together.
  if (plot->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
    mainAxisRect->setRangeDrag(Qt::Horizontal);
  else if (plot->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
    mainAxisRect->setRangeDrag(Qt::Vertical);
  else
    mainAxisRect->setRangeDrag(Qt::Horizontal | Qt::Vertical);

  // A right click places cursor A, with Shift cursor B.
  if (event->button() == Qt::RightButton)
    placeCursor(plot->xAxis->pixelToCoord(event->pos().x()), event->modifiers() & Qt::ShiftModifier);
}

void LogsDialog::placeCursor(double time, bool isB)
{
  QCPItemTracer * cursor = isB ? cursorB : cursorA;
  // The cursors are null while no altitude field is plotted; the click then does nothing.
  if (!cursor)
    return;
  cursor->setGraphKey(time);
  cursor->updatePosition();
  cursor->setVisible(true);
  if (cursorA && cursorB)
    updateCursorsLabel();
}

// Needs the marker, both cursors and the line to exist. Cursor lines appear once that cursor has
// been placed, the differences once both have.
void LogsDialog::updateCursorsLabel()
{
  QString text = QStringLiteral("Max Altitude: %1 m\n").arg(altitudeMarker->position->value(), 0, 'f', 1);
  if (cursorA->visible())
    text += tr("Cursor A: %1 m").arg(cursorA->position->value(), 0, 'f', 1) + QLatin1Char('\n');
  if (cursorB->visible())
    text += tr("Cursor B: %1 m").arg(cursorB->position->value(), 0, 'f', 1) + QLatin1Char('\n');
  if (cursorA->visible() && cursorB->visible()) {
    cursorConnector->setVisible(true);
    // B minus A, so it is negative when B lies earlier; dy changes sign with it and the rate stays
    // the same. A at 100 s and 50 m with B at 110 s and 75 m gives 25 / 10 = 2.5 m/s.
    const double dt = cursorB->position->key() - cursorA->position->key();
    const double dy = cursorB->position->value() - cursorA->position->value();
    const double rate = dt == 0 ? 0 : dy / dt;
    qDebug() << "Cursors: dt:" << formatTimeDelta(dt) << "dy:" << dy << "rate:" << rate;
    text += tr("Time delta: %1").arg(formatTimeDelta(dt)) + QLatin1Char('\n');
    text += tr("Climb rate: %1 m/s").arg(rate, 0, 'f', std::fabs(rate) < 1 ? 2 : 1) + QLatin1Char('\n');
  }
  ui->labelCursors->setText(text);
}

QString LogsDialog::formatTimeDelta(double seconds)
{
  const double whole = std::trunc(seconds);
  // Short spans keep their sign and one decimal, as in "-9.5 s"; longer ones lose the sign below.
  if (whole >= -9 && whole <= 9)
    return QStringLiteral("%1 s").arg(seconds, 0, 'f', 1);
  // Rounded before it is split, so 59.6 carries over to "1m:00" and never shows 60 seconds. 3725
  // gives "1h:02:05".
  const qint64 s = std::llround(std::fabs(seconds));
  const qint64 h = s / 3600;
  const qint64 m = (s % 3600) / 60;
  const qint64 sec = s % 60;
  if (h > 0)
    return QStringLiteral("%1h:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
  if (m > 0)
    return QStringLiteral("%1m:%2").arg(m).arg(sec, 2, 10, QLatin1Char('0'));
  return QStringLiteral("%1 s").arg(sec);
}

// Runs before the plot handles the wheel, so the boxes apply to the current step. Both ticked or
// neither ticked zooms both directions.
void LogsDialog::mouseWheel()
{
  const bool x = ui->ZoomX_ChkB->isChecked();
  const bool y = ui->ZoomY_ChkB->isChecked();
  if (x && !y)
    mainAxisRect->setRangeZoom(Qt::Horizontal);
  else if (y && !x)
    mainAxisRect->setRangeZoom(Qt::Vertical);
  else
    mainAxisRect->setRangeZoom(Qt::Horizontal | Qt::Vertical);
}

void LogsDialog::selectionChanged()
{
  if (selectionGuard)
    return;
  QCustomPlot * plot = ui->customPlot;
  const QCPAxis::SelectableParts lineAndLabels = QCPAxis::spAxis | QCPAxis::spTickLabels;
  // Picking the axis line or its numbers selects both, so they act as one handle.
  if (plot->xAxis->selectedParts() & lineAndLabels)
    plot->xAxis->setSelectedParts(lineAndLabels);

  bool anyY = false;
  for (int n = 0; n < 4; ++n) {
    if (valueAxis(n)->visible() && (valueAxis(n)->selectedParts() & lineAndLabels))
      anyY = true;
  }
  // One selected value axis selects the visible others, matching the way their ranges move
  // together.
  if (anyY) {
    for (int n = 0; n < 4; ++n) {
      if (valueAxis(n)->visible())
        valueAxis(n)->setSelectedParts(lineAndLabels);
    }
  }

  for (int i = 0; i < plot->graphCount(); ++i) {
    QCPGraph * graph = plot->graph(i);
    QCPPlottableLegendItem * item = plot->legend->itemWithPlottable(graph);
    if (!item)
      item = secondLegend->itemWithPlottable(graph);
    // A graph and its legend entry are selected as a pair, whichever was clicked, and the
    // selection covers the whole curve.
    if ((item && item->selected()) || graph->selected()) {
      if (item)
        item->setSelected(true);
      graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
    }
  }
}

namespace {
  // Asks for a new text; true with it in `text` on OK (an empty text too).
  bool askNewText(QWidget * parent, const QString & title, const QString & label, QString * text)
  {
    bool ok = false;
    // The current text is offered for editing; on Cancel *text stays as it was.
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, *text, &ok);
    if (ok)
      *text = answer;
    return ok;
  }
}

void LogsDialog::titleDoubleClick(QMouseEvent *, QCPTextElement * title)
{
  QString text = title->text();
  if (askNewText(this, tr("Plot Title Change"), tr("New plot title:"), &text)) {
    title->setText(text);
    ui->customPlot->replot();
  }
}

void LogsDialog::axisLabelDoubleClick(QCPAxis * axis, int part)
{
  QString text = axis->label();
  // The part is tested first, so a double click on the axis line or its numbers opens no dialog.
  if (part == QCPAxis::spAxisLabel && askNewText(this, tr("Axis Label Change"), tr("New axis label:"), &text)) {
    axis->setLabel(text);
    ui->customPlot->replot();
  }
}

void LogsDialog::legendDoubleClick(QCPLegend *, QCPAbstractLegendItem * item)
{
  // The cast gives null for a click on the legend itself or on an entry that belongs to no graph.
  QCPPlottableLegendItem * plottableItem = qobject_cast<QCPPlottableLegendItem *>(item);
  if (!plottableItem)
    return;
  QString text = plottableItem->plottable()->name();
  if (askNewText(this, tr("Graph Name Change"), tr("New graph name:"), &text)) {
    // The legend draws the graph's own name, so this changes the entry too. The next plotLogs
    // builds names from the field list again.
    plottableItem->plottable()->setName(text);
    ui->customPlot->replot();
  }
}
