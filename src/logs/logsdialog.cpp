/*
 * Lets the user open a telemetry log, see it in a table, pick one of its sessions and save that
 * session as a log of its own. Opening runs through cvsFileParse(), which replaces logRecords only
 * after every check has passed, then setFlightSessions() and showLog(). The table model points at
 * logRecords, so it must be detached before the records change or go. walkSessions() is the one
 * place that divides sessions, and its numbers equal the indexes in sessions_CB. selectionGuard
 * keeps the handler of that box quiet while code changes the box or the selection.
 */
#include "logsdialog.h"
#include "ui_logsdialog.h"

#include "appdata.h"
#include "logtablemodel.h"
#include "plindrakeicon.h"
#include "regularfile.h"
#include "screenfit.h"
#include "shelllaunchers.h"
#include "shellprompts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSaveFile>
#include <QTableWidgetItem>

#include <utility>

namespace {
  // Sessions split where more than this many whole seconds lie between two records.
  const qint64 sessionGapSeconds = 60;
}

// Outside any namespace: the resource's registration function is a global one.
void initLogsResources()
{
  Q_INIT_RESOURCE(plindrake_logs);
}

LogsDialog::LogsDialog(QWidget * parent) :
  QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint),
  ui(new Ui::LogsDialog)
{
  initLogsResources();
  ui->setupUi(this);
  setWindowIcon(PlindrakeIcon("logs.png"));

  logModel = new LogTableModel(this);
  ui->logTable->setModel(logModel);

  setupPlot();

  ui->mapsButton->setVisible(QFileInfo(g.gePath()).isFile());
  ui->SaveSession_PB->setEnabled(false);

  connect(ui->FieldsTW, &QTableWidget::itemSelectionChanged, this, &LogsDialog::plotLogs);
  // Connected after setModel(), because the view gets a new selection model with each model it is
  // given.
  connect(ui->logTable->selectionModel(), &QItemSelectionModel::selectionChanged, this, &LogsDialog::plotLogs);
  connect(ui->Reset_PB, &QPushButton::clicked, this, &LogsDialog::plotLogs);
  connect(ui->SaveSession_PB, &QPushButton::clicked, this, &LogsDialog::saveSession);
}

LogsDialog::~LogsDialog()
{
  // The records go before the base class hides the table.
  logModel->setRecords(nullptr);
  // Frees only the structure of pointers; the widgets are children of the dialog and go with it.
  delete ui;
}

void LogsDialog::on_fileOpen_BT_clicked()
{
  const QString fileName = ShellPrompts::getOpenFileName(this, tr("Select your log file"), g.logDir(), QString());
  if (fileName.isEmpty())
    return;
  g.logDir(fileName);

  // A log that does not open leaves the previous one shown whole, its file name too.
  const QString previous = ui->FileName_LE->text();
  // Set before parsing, since cvsFileParse() takes the file name from this box.
  ui->FileName_LE->setText(fileName);
  if (!cvsFileParse()) {
    ui->FileName_LE->setText(previous);
    return;
  }
  showLog();
}

void LogsDialog::showLog()
{
  // Field list: every field after the date and the time.
  ui->FieldsTW->clearSelection();
  ui->FieldsTW->clear();
  // clear() removes the items and header texts but keeps the rows, so their number is reset
  // separately.
  ui->FieldsTW->setRowCount(0);
  ui->FieldsTW->setShowGrid(false);
  ui->FieldsTW->setContentsMargins(0, 0, 0, 0);
  ui->FieldsTW->setColumnCount(1);
  ui->FieldsTW->setHorizontalHeaderLabels(QStringList(tr("Available fields")));
  const int fields = logRecords.fieldCount();
  // Row r stands for field r + 2: a log with 10 fields fills 8 rows, and field 2 is in row 0.
  ui->FieldsTW->setRowCount(qMax(0, fields - 2));
  for (int f = 2; f < fields; ++f)
    ui->FieldsTW->setItem(f - 2, 0, new QTableWidgetItem(logRecords.field(0, f)));
  ui->FieldsTW->resizeRowsToContents();

  // Records table: whole rows, widths fitted once, then free to resize.
  ui->logTable->setSelectionBehavior(QAbstractItemView::SelectRows);
  // cvsFileParse() left the model without records; it gets them back here, before the column
  // widths are measured.
  logModel->setRecords(&logRecords);
  QHeaderView * header = ui->logTable->horizontalHeader();
  header->setSectionResizeMode(QHeaderView::Interactive);
  // The widths from the first hundred records and those in view: a log's lines are alike.
  header->setResizeContentsPrecision(100);
  ui->logTable->resizeColumnsToContents();
}

bool LogsDialog::cvsFileParse()
{
  const QString fileName = ui->FileName_LE->text();
  const QString shown = RegularFile::shown(fileName);
  QFile file(fileName);
  // Only a regular file is read: a named pipe would block, a device never ends.
  if (file.exists() && !RegularFile::isRegular(fileName)) {
    ShellPrompts::warning(this, ShellPrompts::appTitle(),
                          tr("Cannot open %1:\n%2.").arg(shown, RegularFile::tr("Not a regular file")));
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    ShellPrompts::warning(this, ShellPrompts::appTitle(), tr("Cannot open %1:\n%2.").arg(shown, file.errorString()));
    return false;
  }
  // Read into a local object, so that each early return below leaves the log on display untouched.
  LogRecords records;
  const LogRecords::ReadResult result = records.read(file);
  // Taken before close(), which clears the device's error text.
  const QString readError = file.errorString();
  file.close();
  // The more specific failures come first: a log that is too large or unreadable has headerOk
  // false too and would otherwise get the message about the missing header.
  if (result.tooLarge) {
    ShellPrompts::warning(this, ShellPrompts::appTitle(),
                          tr("%1 is larger than %2 MB: it is no telemetry log.")
                            .arg(shown)
                            .arg(LogRecords::maxSize >> 20));
    return false;
  }
  if (result.readError) {
    ShellPrompts::warning(this, ShellPrompts::appTitle(), tr("Cannot read %1:\n%2.").arg(shown, readError));
    return false;
  }
  // A single invalid line, such as a last line cut short, is dropped without a message. The
  // warning does not stop the opening: the valid lines are still used.
  if (result.invalidLines > 1) {
    ShellPrompts::warning(this, ShellPrompts::appTitle(),
                          tr("The selected logfile contains %1 invalid lines out of  %2 total lines")
                            .arg(result.invalidLines)
                            .arg(result.totalLines));
  }
  if (!result.headerOk || records.size() < 2) {
    ShellPrompts::warning(this, ShellPrompts::appTitle(),
                          tr("%1 holds no telemetry log: a log's first line begins with \"Date,Time\" and at least "
                             "one record follows it.")
                            .arg(shown));
    return false;
  }

  // The table stops showing the old records before they go.
  logModel->setRecords(nullptr);
  // The move replaces the contents, not the object, so the address that showLog() gives to the
  // model stays valid.
  logRecords = std::move(records);
  logBaseName = QFileInfo(fileName).baseName();
  logFolder = QFileInfo(fileName).absolutePath();

  // Clearing and refilling the box emits currentIndexChanged, which would otherwise select rows
  // and plot while the model has no records.
  selectionGuard = true;
  setFlightSessions();
  selectionGuard = false;
  return true;
}

// Gives an invalid QDateTime for the header, for an index out of range and for a record whose time
// did not parse.
QDateTime LogsDialog::getRecordTimeStamp(int index) const
{
  qint64 msecs = 0;
  if (!logRecords.time(index, &msecs))
    return QDateTime();
  return QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime);
}

// Hours appear only from 3600 seconds on: 3725 seconds give "1:02:05" and 65 give "01:05". If
// either time is invalid the result is "00:00".
QString LogsDialog::generateDuration(const QDateTime & start, const QDateTime & end)
{
  qint64 seconds = 0;
  if (start.isValid() && end.isValid())
    seconds = start.msecsTo(end) / 1000;
  QString text;
  if (seconds >= 3600) {
    text = QString::number(seconds / 3600) + QLatin1Char(':');
    seconds %= 3600;
  }
  return text + QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, QLatin1Char('0')).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Calls visit(record, session) for the data records in order, with sessions numbered from 1, until
// visit returns false.
template <typename Visit> void LogsDialog::walkSessions(Visit visit) const
{
  bool previousValid = false;
  qint64 previous = 0;
  int session = 0;
  for (int r = 1; r < logRecords.size(); ++r) {
    qint64 msecs = 0;
    const bool valid = logRecords.time(r, &msecs);
    // The first record opens session 1. Whole seconds are compared, so a gap of 60.9 seconds does
    // not split and one of 61 does. A record without a time stays in the running session, but the
    // record after it opens a new one.
    if (!previousValid || (valid && (msecs - previous) / 1000 > sessionGapSeconds))
      ++session;
    previousValid = valid;
    previous = msecs;
    if (!visit(r, session))
      return;
  }
}

void LogsDialog::setFlightSessions()
{
  ui->sessions_CB->clear();
  ui->SaveSession_PB->setEnabled(false);

  QVector<int> starts;  // records-table rows
  walkSessions([&starts](int record, int session) {
    // A session number above the count of starts is seen for the first time, so this record begins
    // it. Table rows leave out the header, hence record - 1.
    if (session > starts.size())
      starts.append(record - 1);
    return true;
  });
  const int rows = logRecords.size() - 1;
  const int count = starts.size();

  ui->sessions_CB->addItem(QStringLiteral("%1 %2 <%3%4>")
                             .arg(count)
                             .arg(count < 2 ? tr("session") : tr("sessions"))
                             .arg(tr("total duration "))
                             .arg(generateDuration(getRecordTimeStamp(1), lastTimeStamp(1, rows))));
  // With a single session, the entry for the whole log is the only one.
  if (count < 2)
    return;
  for (int j = 0; j < count; ++j) {
    const int first = starts[j];
    // A session ends on the row before the next one starts, the last session on the last row. With
    // starts 0 and 40 and 100 rows, the sessions cover rows 0 to 39 and 40 to 99. The + 1 in the
    // calls below turns rows back into record numbers.
    const int last = (j + 1 < count ? starts[j + 1] : rows) - 1;
    const QDateTime start = getRecordTimeStamp(first + 1);
    ui->sessions_CB->addItem(QStringLiteral("%1 <%2%3>")
                               .arg(start.toString(QStringLiteral("HH:mm:ss")))
                               .arg(tr("duration "))
                               .arg(generateDuration(start, lastTimeStamp(first + 1, last + 1))),
                             first);
  }
}

// Searches backwards, so records without a time at the end of a range do not spoil its duration;
// invalid if no record in the range has one.
QDateTime LogsDialog::lastTimeStamp(int first, int last) const
{
  for (int record = last; record >= first; --record) {
    const QDateTime time = getRecordTimeStamp(record);
    if (time.isValid())
      return time;
  }
  return QDateTime();
}

void LogsDialog::on_sessions_CB_currentIndexChanged(int index)
{
  if (selectionGuard)
    return;
  selectionGuard = true;
  ui->logTable->clearSelection();
  // Entry 0 is the whole log and -1 an empty box; neither is a session that can be saved.
  if (index <= 0) {
    ui->SaveSession_PB->setEnabled(false);
  }
  else {
    const int first = ui->sessions_CB->itemData(index).toInt();
    // The first row of the next entry is this session's exclusive end; the last session runs to
    // the end of the table.
    const int end = index + 1 < ui->sessions_CB->count() ? ui->sessions_CB->itemData(index + 1).toInt()
                                                          : logModel->rowCount();
    if (end > first && logModel->columnCount() > 0) {
      const QItemSelection rows(logModel->index(first, 0), logModel->index(end - 1, logModel->columnCount() - 1));
      ui->logTable->selectionModel()->select(rows, QItemSelectionModel::Select);
      ui->logTable->scrollTo(logModel->index(first, 0), QAbstractItemView::PositionAtTop);
    }
    ui->SaveSession_PB->setEnabled(true);
  }
  selectionGuard = false;
  plotLogs();
}

void LogsDialog::saveSession()
{
  const int session = ui->sessions_CB->currentIndex();
  if (session <= 0 || logRecords.size() < 2)
    return;

  QVector<int> records;
  // Record 0 is the header line, without which the saved file could not be opened as a log again.
  records.append(0);
  walkSessions([&records, session](int record, int current) {
    // Session numbers never fall, so the walk can stop at the first record of a later session.
    if (current > session)
      return false;
    if (current == session)
      records.append(record);
    return true;
  });

  const QString suggested = QDir(logFolder).filePath(logBaseName + QStringLiteral("-Session%1.csv").arg(session));
  const QString fileName = ShellPrompts::getSaveFileName(this, QStringLiteral("Save log"), suggested,
                                                         QStringLiteral("CSV files (*.csv)"));
  if (fileName.isEmpty())
    return;

  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
  // save leaves an existing file as it was.
  QSaveFile file(fileName);
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
  for (int i = 0; written && i < records.size(); ++i) {
    // line() returns the bytes as read apart from the stripped ends, so fields are not
    // reformatted, and each line ends with a single "\n" whatever the source used.
    QByteArray line = logRecords.line(records[i]);
    line.append('\n');
    written = file.write(line) == line.size();
  }
  if (!written || !file.commit()) {
    const QString reason = file.errorString();
    file.cancelWriting();
    ShellPrompts::warning(this, ShellPrompts::errorTitle(), tr("Cannot write file %1:\n%2.").arg(fileName, reason));
  }
}

void LogsDialog::showEvent(QShowEvent * event)
{
  QDialog::showEvent(event);
  ScreenFit::keepInside(this);
}

// Registers a function that creates the dialog but does not show it. Qt::Window makes it a window
// of its own despite its parent, and it deletes itself when closed, so a caller must not rely on
// the pointer after that.
void installLogsLaunchers()
{
  ShellLaunchers::instance().logs = [](QWidget * parent) -> QWidget * {
    LogsDialog * dialog = new LogsDialog(parent);
    dialog->setWindowFlags(Qt::Window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
  };
}
