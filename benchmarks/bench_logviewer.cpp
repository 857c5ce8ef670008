// Times the log viewer on a 100 MB telemetry log against two references: loading it and
// plotting two fields over the whole log, a line count with `wc -l`, and a pass of
// Python's csv reader. Usage: bench_logviewer [MEGABYTES]
// Runs on the offscreen platform with a settings folder of its own; the log is written
// to a temporary folder and removed afterwards.

#include "appdata.h"
#include "logsdialog.h"
#include "shellprompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
  // Writes the header and then rows until at least targetBytes are on disk, and returns false as
  // soon as a write falls short. Progress is counted when a chunk is flushed, so the file can
  // exceed the target by up to about one chunk of 1 MiB.
  bool writeLog(const QString & path, qint64 targetBytes)
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
      return false;
    // These seven names must match the columns of the row format below, where latitude and
    // longitude share one column, and main() looks up two of them by their exact text.
    QByteArray chunk = "Date,Time,Alt(m),GPS,GAlt(m),GSpd,Rx Batt\n";
    qint64 written = 0;
    qint64 tenths = 0;
    char line[160];
    while (written < targetBytes) {
      // Rows are a tenth of a second apart, starting at noon. Row 432000 is 12 hours later:
      // seconds is 86400, which gives day 2 at 00:00:00. The day returns to 1 after 28, so dates
      // stay valid in a long log.
      const qint64 seconds = 12 * 3600 + tenths / 10;
      const int day = int(1 + (seconds / 86400) % 28);
      const int s = int(seconds % 86400);
      const double t = tenths * 0.1;
      // A row is far shorter than the 160-byte buffer, so the returned length is the number of
      // characters to append.
      const int length = std::snprintf(line, sizeof(line), "2018-06-%02d,%02d:%02d:%02d.%03d,%.1f,%.6f %.6f,%.1f,%.1f,%.2f\n",
                                       day, s / 3600, s / 60 % 60, s % 60, int(tenths % 10) * 100,
                                       100 + 50 * std::sin(t / 60), 46.5 + 0.001 * std::sin(t / 100),
                                       7.25 + 0.001 * std::cos(t / 100), 600 + 50 * std::sin(t / 60),
                                       20 + 5 * std::cos(t / 30), 4.9 - 0.0000001 * double(tenths));
      chunk.append(line, length);
      ++tenths;
      if (chunk.size() > (1 << 20)) {
        if (file.write(chunk) != chunk.size())
          return false;
        written += chunk.size();
        chunk.clear();
      }
    }
    // After the loop has run, the chunk is empty here. It still holds the header when the target
    // was 0.
    return file.write(chunk) == chunk.size();
  }

  // Processor time of this process, which a busy machine disturbs less than wall time.
  double cpuSeconds()
  {
    // This clock adds up the time of all threads of the process, but not that of child processes.
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
  }

  // Returns the wall time in seconds, or -1 if the program does not start, runs longer than ten
  // minutes or exits with a code other than 0. The output is set on success alone.
  double runProcess(const QString & program, const QStringList & arguments, QByteArray * output)
  {
    QElapsedTimer timer;
    QProcess process;
    // Started before the process, so launching it counts as part of its time.
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(600000) || process.exitCode() != 0)
      return -1;
    const double seconds = timer.nsecsElapsed() / 1e9;
    *output = process.readAllStandardOutput().trimmed();
    return seconds;
  }
}

int main(int argc, char ** argv)
{
  QTemporaryDir dir;
  if (!dir.isValid())
    return 1;
  // Set before QApplication and g.init(), so that settings are looked up in the temporary folder
  // and not in the user's own.
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  g.init();

  // Text that is not a number gives 0, which produces a log with a header and no rows.
  const qint64 megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100;
  const QString path = dir.filePath(QStringLiteral("bench-2018-06-01.csv"));
  if (!writeLog(path, megabytes * 1000 * 1000)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return 1;
  }
  {
    // Into the page cache.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    while (!file.read(1 << 20).isEmpty()) {
    }
  }

  // The open button's file request is answered with the log's path, so the click below runs
  // through without a dialog waiting for a user.
  ShellPrompts::setFileHandler([&path](QWidget *, const ShellPrompts::FileRequest &) { return path; });
  ShellPrompts::setMessageHandler([](QWidget *, const ShellPrompts::Message & message) {
    std::fprintf(stderr, "message: %s\n", qPrintable(message.text));
    return QMessageBox::Ok;
  });

  // The best of three runs: the machine may be busy.
  double viewerSeconds = 0;
  double viewerCpu = 0;
  int records = 0;
  for (int run = 0; run < 3; ++run) {
    // A new dialog for each run, so no run starts with a log already loaded.
    LogsDialog dialog;
    dialog.resize(1200, 800);
    dialog.show();
    // The events of showing the window are handled before the timer starts.
    app.processEvents();
    QTableWidget * fields = dialog.findChild<QTableWidget *>(QStringLiteral("FieldsTW"));
    QElapsedTimer timer;
    timer.start();
    const double cpuStart = cpuSeconds();
    // The fields are searched right after this, so the log must be loaded by the time click()
    // returns.
    dialog.findChild<QAbstractButton *>(QStringLiteral("fileOpen_BT"))->click();
    QItemSelection selection;
    for (const QString & name : {QStringLiteral("Alt(m)"), QStringLiteral("GSpd")}) {
      const QList<QTableWidgetItem *> found = fields->findItems(name, Qt::MatchExactly);
      if (found.isEmpty()) {
        std::fprintf(stderr, "field %s not listed\n", qPrintable(name));
        return 1;
      }
      const QModelIndex index = fields->model()->index(found.first()->row(), 0);
      selection.select(index, index);
    }
    // One selection change: one plot of both fields.
    fields->selectionModel()->select(selection, QItemSelectionModel::Select);
    // Taken before control goes back to the event loop, so a repaint still queued at this point is
    // not included.
    const double seconds = timer.nsecsElapsed() / 1e9;
    const double cpu = cpuSeconds() - cpuStart;
    // The first run sets the value, since the initial 0 would win every qMin.
    viewerSeconds = run == 0 ? seconds : qMin(viewerSeconds, seconds);
    viewerCpu = run == 0 ? cpu : qMin(viewerCpu, cpu);
    records = dialog.findChild<QTableView *>(QStringLiteral("logTable"))->model()->rowCount();
  }

  QByteArray lines;
  const double wcSeconds = runProcess(QStringLiteral("wc"), {QStringLiteral("-l"), path}, &lines);
  QByteArray rows;
  const double pythonSeconds =
    runProcess(QStringLiteral("python3"),
               {QStringLiteral("-c"),
                QStringLiteral("import csv, sys\nn = 0\nwith open(sys.argv[1], newline='') as f:\n"
                               "    for row in csv.reader(f):\n        n += 1\nprint(n)"),
                path},
               &rows);

  std::printf("log: %lld MB, %d records\n", megabytes, records);
  std::printf("(a) viewer open and plot of Alt(m), GSpd (best of 3): %.3f s (processor %.3f s)\n", viewerSeconds,
              viewerCpu);
  std::printf("(b) wc -l: %.3f s (%s)\n", wcSeconds, lines.constData());
  std::printf("(c) python csv.reader: %.3f s (%s rows)\n", pythonSeconds, rows.constData());
  // A reference that failed has the time -1, and then no ratios are printed.
  if (wcSeconds > 0 && pythonSeconds > 0) {
    std::printf("(a)/(b) = %.1f (goal: at most 4)\n", viewerSeconds / wcSeconds);
    std::printf("(c)/(a) = %.1f (goal: at least 5)\n", pythonSeconds / viewerSeconds);
  }
  return 0;
}
