#pragma once

#include "logrecords.h"

#include <QColor>
#include <QDialog>
#include <QList>
#include <QPair>
#include <QPen>
#include <QString>
#include <QVector>

class LogTableModel;
class QCPAbstractLegendItem;
class QCPAxis;
class QCPAxisRect;
class QCPGraph;
class QCPGraphData;
class QCPItemStraightLine;
class QCPItemTracer;
class QCPLegend;
class QCPRange;
class QCPTextElement;
class QDateTime;
class QMouseEvent;

namespace Ui {
  class LogsDialog;
}

// The telemetry log viewer: the records of one CSV log, its flight sessions, a plot of
// the chosen fields and the export of its GPS track for a map viewer.
class LogsDialog : public QDialog
{
  Q_OBJECT

  public:
    explicit LogsDialog(QWidget * parent = nullptr);
    ~LogsDialog() override;

    // "1:02:05" for 3725 s, "05:12" for 312 s; whole seconds, 0 when a time is invalid.
    static QString generateDuration(const QDateTime & start, const QDateTime & end);
    // The cursor read-out's time between two cursors.
    static QString formatTimeDelta(double seconds);

  protected:
    void showEvent(QShowEvent * event) override;

  private slots:
    void titleDoubleClick(QMouseEvent * event, QCPTextElement * title);
    void axisLabelDoubleClick(QCPAxis * axis, int part);
    void legendDoubleClick(QCPLegend * legend, QCPAbstractLegendItem * item);
    void selectionChanged();
    void mousePress(QMouseEvent * event);
    void mouseWheel();
    void removeAllGraphs();
    void plotLogs();
    void on_fileOpen_BT_clicked();
    void saveSession();
    void on_sessions_CB_currentIndexChanged(int index);
    void on_mapsButton_clicked();
    void yAxisChangeRanges(const QCPRange & range);

  private:
    // One plotted field.
    struct coords_t
    {
      QVector<QCPGraphData> points;  // time and value of each chosen record, in record order
      double minValue = 0;
      double maxValue = 0;
      int axisIndex = 0;
      QString fieldName;
    };
    struct AxisRange
    {
      double lower;
      double upper;
    };
    // Inclusive ranges of records-table rows.
    using RowRanges = QVector<QPair<int, int>>;

    bool cvsFileParse();
    QDateTime getRecordTimeStamp(int index) const;
    // The time of the last record from `last` back to `first` whose time parses.
    QDateTime lastTimeStamp(int first, int last) const;
    void setFlightSessions();
    // The session number of every data record is the count of session starts up to it;
    // calls back with each record index and its session (1 based).
    template <typename Visit> void walkSessions(Visit visit) const;
    void showLog();

    void setupPlot();
    RowRanges selectedRows() const;
    QCPAxis * valueAxis(int index) const;
    bool axisInUse(int index) const;
    void addMaxAltitudeMarker(const coords_t & field, QCPGraph * graph);
    void addCursor(QCPItemTracer ** cursor, QCPGraph * graph, const QColor & colour);
    void addCursorLine(QCPItemStraightLine ** line, QCPGraph * graph, const QColor & colour);
    void placeCursor(double time, bool isB);
    void updateCursorsLabel();

    QVector<int> filterGePoints(const LogRecords & records);
    void exportToGoogleEarth();

    LogRecords logRecords;
    Ui::LogsDialog * ui;
    QCPAxisRect * mainAxisRect = nullptr;
    QCPLegend * secondLegend = nullptr;
    bool selectionGuard = false;
    QString logBaseName;
    QString logFolder;  // where the open log lies; sessions are saved beside it
    QList<QColor> graphColours;
    QPen graphPen;
    double axisRatios[4] = {};
    AxisRange axisRanges[4];
    QCPItemTracer * altitudeMarker = nullptr;
    QCPItemTracer * cursorA = nullptr;
    QCPItemTracer * cursorB = nullptr;
    QCPItemStraightLine * cursorConnector = nullptr;
    LogTableModel * logModel = nullptr;
    QCPTextElement * plotTitle = nullptr;
};

// Installs the "logs" entry of the shell's launchers: a new viewer each time.
void installLogsLaunchers();

// Registers the viewer's built-in pictures.
void initLogsResources();
