/*
 * Drives the log viewer dialog through its widgets, as a user would, and checks what it shows,
 * plots and saves. A test writes a log into a temporary folder, queues its path as the answer to
 * the next file dialog and clicks the open button. It then selects fields or a session and reads
 * the table, the session list, the plot and the recorded messages. The folder and the prompt
 * script are shared by all tests; the script is cleared before each run. Answers must be queued
 * before the click that asks for them, because the click handles the dialog before it returns.
 */
#include "logstestsupport.h"
#include "shelllaunchers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QInputDialog>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTime>
#include <QTemporaryDir>
#include <QTest>

#include <qcustomplot.h>

#include <sys/stat.h>

namespace {
  // Data lines "2018-01-01,<time>,<values>" at the given times.
  QStringList timedLines(const QStringList & times, const QString & values = QStringLiteral("1"))
  {
    // The values go in as one text, so "1,2" fills two fields of each line.
    QStringList lines;
    for (const QString & time : times)
      lines << QStringLiteral("2018-01-01,%1,%2").arg(time, values);
    return lines;
  }

  // Gives the short name of the graph's value axis by trying all four: n % 2 picks the side and n
  // / 2 the position on it, so n = 2 is the second left axis, L2. The result is a null string if
  // none matches.
  QString graphAxis(QCustomPlot * plot, QCPGraph * graph)
  {
    QCPAxisRect * rect = plot->axisRect();
    const char * names[] = {"L1", "R1", "L2", "R2"};
    for (int n = 0; n < 4; ++n) {
      if (rect->axis(n % 2 ? QCPAxis::atRight : QCPAxis::atLeft, n / 2) == graph->valueAxis())
        return QLatin1String(names[n]);
    }
    return QString();
  }
}

// Each test opens its own viewer, so widgets and plots never carry over; only the folder, the
// script and the settings behind g do.
class TestLogsDialog : public QObject
{
  Q_OBJECT

  private:
    // Tests may reuse a file name, as writing a log truncates the old one. The folder goes away
    // with the test object.
    QTemporaryDir m_dir;
    // Stands in for the user at file dialogs and messages: tests queue paths in files and read
    // back what was asked in fileRequests and messages.
    PromptScript m_script;

    // Returns the full path, or a null string if the log could not be written, in which case the
    // checks after opening it fail.
    QString writeLog(const QString & name, const QByteArray & content)
    {
      const QString path = m_dir.filePath(name);
      if (!writeLogFile(path, content))
        return QString();
      return path;
    }

  private slots:
    void initTestCase()
    {
      initAppTestRegistries();
      QVERIFY(m_dir.isValid());
    }

    // Qt Test runs this before every data row, not just every test function. Without the clearing,
    // messages and file requests of earlier rows would upset the counts the tests compare.
    void init()
    {
      m_script.clear();
      m_script.install();
    }

    void cleanup()
    {
      m_script.uninstall();
    }

    void parse_data()
    {
      QTest::addColumn<QByteArray>("content");
      QTest::addColumn<bool>("loaded");
      QTest::addColumn<int>("rows");
      QTest::addColumn<QStringList>("messages");

      QStringList good;
      // One record per second: i = 75 gives 12:01:15 with the altitude 75. No gap is long enough
      // to split the log.
      for (int i = 0; i < 100; ++i)
        good << QStringLiteral("2018-01-01,12:%1:%2,%3,x").arg(i / 60, 2, 10, QLatin1Char('0'))
                  .arg(i % 60, 2, 10, QLatin1Char('0')).arg(i);
      const QString header = QStringLiteral("Date,Time,Alt(m),Mode");
      // The null string becomes an empty line, the 101st. A single invalid line brings no message.
      QTest::newRow("one trailing empty line is silent")
        << logText(header, good + QStringList(QString())) << true << 100 << QStringList();
      // Both lines have fewer than four fields. Two invalid lines are reported, with the total of
      // 102 that includes them.
      QTest::newRow("two short lines are counted")
        << logText(header, good + QStringList {"2018-01-01,13:00:00", "2018-01-01"}) << true << 100
        << QStringList {"The selected logfile contains 2 invalid lines out of  102 total lines"};
      // One of only two lines is lost and still nothing is said, so silence goes by the number of
      // invalid lines and not by their share.
      QTest::newRow("quoted comma drops the line")
        << logText(header, QStringList {"2018-01-01,12:00:00,\"1,5\",x", "2018-01-01,12:00:01,2,x"}) << true << 1
        << QStringList();
      const QString noLog = QStringLiteral("%1 holds no telemetry log: a log's first line begins with \"Date,Time\" "
                                           "and at least one record follows it.");
      // The expected message contains the path, so this name must be the one that parse() writes
      // to.
      const QString path = m_dir.filePath(QStringLiteral("parse.csv"));
      QTest::newRow("header not Date,Time")
        << logText(QStringLiteral("Time,Date,Alt(m)"), good) << false << 0 << QStringList {noLog.arg(path)};
      QTest::newRow("header only") << logText(header, QStringList()) << false << 0 << QStringList {noLog.arg(path)};
      // Two messages in this order: first the count of invalid lines, then the reason why nothing
      // was loaded.
      QTest::newRow("every line invalid, warned, not loaded")
        << logText(header, QStringList {"a", "b", "c"}) << false << 0
        << QStringList {"The selected logfile contains 3 invalid lines out of  3 total lines", noLog.arg(path)};
    }

    void parse()
    {
      QFETCH(QByteArray, content);
      QFETCH(bool, loaded);
      QFETCH(int, rows);
      QFETCH(QStringList, messages);

      LogsViewer viewer;
      const QString path = writeLog(QStringLiteral("parse.csv"), content);
      viewer.open(m_script, path);
      QCOMPARE(m_script.texts(), messages);
      for (const ShellPrompts::Message & message : qAsConst(m_script.messages))
        QCOMPARE(message.title, QStringLiteral("Kelvra Plindrake"));
      // The viewer is new, so after a refused log the name field is still empty.
      QCOMPARE(viewer.child<QLineEdit>("FileName_LE")->text(), loaded ? path : QString());
      QCOMPARE(viewer.table()->model()->rowCount(), rows);
      // The setting takes the chosen path even when the log is refused.
      QCOMPARE(g.logDir(), path);
      QCOMPARE(m_script.fileRequests.size(), 1);
      QCOMPARE(m_script.fileRequests[0].caption, QStringLiteral("Select your log file"));
      if (loaded) {
        // Every field but date and time is listed, numbers or not.
        QCOMPARE(viewer.fields()->rowCount(), 2);
        QCOMPARE(viewer.fields()->item(1, 0)->text(), QStringLiteral("Mode"));
        QCOMPARE(viewer.fields()->horizontalHeaderItem(0)->text(), QStringLiteral("Available fields"));
        // The table keeps all the columns, date and time included, so the first listed field is
        // its column 2.
        QCOMPARE(viewer.table()->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Alt(m)"));
      }
    }

    void failedOpenKeepsThePreviousLog()
    {
      LogsViewer viewer;
      const QString good = writeLog(QStringLiteral("flight-2018.csv"),
                                    logText(QStringLiteral("Date,Time,A"),
                                            timedLines({"12:00:00", "12:00:01", "12:05:00", "12:05:01"})));
      viewer.open(m_script, good);
      const QStringList sessions = viewer.sessionTexts();
      // The gap from 12:00:01 to 12:05:00 is 299 s, which makes two sessions; the entry for the
      // whole log is the third item.
      QCOMPARE(sessions.size(), 3);

      // Two kinds of failure in a row: a file with the wrong header, then one that does not exist.
      // Neither may touch the name, the table or the sessions.
      viewer.open(m_script, writeLog(QStringLiteral("bad.csv"), QByteArray("Time,A\n1,2\n")));
      viewer.open(m_script, m_dir.filePath(QStringLiteral("missing.csv")));
      QCOMPARE(viewer.child<QLineEdit>("FileName_LE")->text(), good);
      QCOMPARE(viewer.table()->model()->rowCount(), 4);
      QCOMPARE(viewer.sessionTexts(), sessions);

      // Saving still reads the previous log, whole.
      viewer.sessions()->setCurrentIndex(2);
      const QString saved = m_dir.filePath(QStringLiteral("kept.csv"));
      m_script.files << saved;
      viewer.child<QAbstractButton>("SaveSession_PB")->click();
      QFile file(saved);
      QVERIFY(file.open(QIODevice::ReadOnly));
      // The second session alone, with the header in front, so the saved part can be opened as a
      // log again.
      QCOMPARE(file.readAll(), QByteArray("Date,Time,A\n2018-01-01,12:05:00,1\n2018-01-01,12:05:01,1\n"));
      // The proposed name follows the log that is shown, not the paths that failed after it.
      QCOMPARE(m_script.fileRequests.last().start, m_dir.filePath(QStringLiteral("flight-2018-Session2.csv")));
    }

    // What can't be a log is refused at once, with the reason, and the log shown stays.
    void refusedFiles_data()
    {
      QTest::addColumn<QString>("kind");
      QTest::addColumn<QString>("reason");
      QTest::newRow("named pipe") << "fifo" << "Not a regular file";
      QTest::newRow("link to /dev/zero") << "zero" << "Not a regular file";
      QTest::newRow("folder") << "folder" << "Not a regular file";
      QTest::newRow("missing") << "missing" << "No such file or directory";
    }

    void refusedFiles()
    {
      QFETCH(QString, kind);
      QFETCH(QString, reason);
      LogsViewer viewer;
      const QString good = writeLog(QStringLiteral("kept.csv"), logText(QStringLiteral("Date,Time,A"),
                                                                       timedLines({"12:00:00", "12:00:01"})));
      viewer.open(m_script, good);
      QCOMPARE(viewer.table()->model()->rowCount(), 2);

      // For the kind "missing" nothing is created under this path, which is the case itself.
      const QString path = m_dir.filePath(QStringLiteral("refused-") + kind);
      if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
      else if (kind == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
      else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(m_dir.path()).mkdir(QFileInfo(path).fileName()));
      // Opening a pipe that has no writer can block, and /dev/zero never ends. The time limit
      // shows that the refusal does not wait for either.
      QElapsedTimer timer;
      timer.start();
      viewer.open(m_script, path);
      QVERIFY(timer.elapsed() < 5000);
      QCOMPARE(m_script.texts(), QStringList {QStringLiteral("Cannot open %1:\n%2.").arg(path, reason)});
      QCOMPARE(m_script.messages[0].title, QStringLiteral("Kelvra Plindrake"));
      QCOMPARE(viewer.child<QLineEdit>("FileName_LE")->text(), good);
      QCOMPARE(viewer.table()->model()->rowCount(), 2);
    }

    void chosenSessionScrolledIntoView()
    {
      QStringList times;
      // Rows 0 to 199 run from 12:00:00 to 12:03:19. The two records at 13:00 follow a long gap
      // and form the second session, rows 200 and 201.
      for (int i = 0; i < 200; ++i)
        times << QTime(12, 0).addSecs(i).toString(QStringLiteral("HH:mm:ss"));
      times << QStringLiteral("13:00:00") << QStringLiteral("13:00:01");
      LogsViewer viewer;
      viewer.dialog.resize(1000, 700);
      viewer.dialog.show();
      // Scrolling depends on the real size of the table, so the window must be on screen before
      // the log is opened.
      QVERIFY(QTest::qWaitForWindowExposed(&viewer.dialog));
      viewer.open(m_script, writeLog(QStringLiteral("long.csv"), logText(QStringLiteral("Date,Time,A"), timedLines(times))));
      QTableView * table = viewer.table();
      // The view starts at the top, so finding row 200 in it later is due to the choice of the
      // session.
      QVERIFY(table->rowAt(0) == 0);

      // The last session, picked with the keyboard in the combo.
      viewer.sessions()->setFocus();
      // End moves the combo to its last item, here index 2, through the key handling a user would
      // reach.
      QTest::keyClick(viewer.sessions(), Qt::Key_End);
      QCOMPARE(viewer.sessions()->currentIndex(), 2);
      QCOMPARE(table->selectionModel()->selectedRows().size(), 2);
      QVERIFY(table->viewport()->rect().contains(table->visualRect(table->model()->index(200, 0))));
    }

    void emptyPlotShowsNoTimes()
    {
      LogsViewer viewer;
      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      // Without a graph the axis range has no meaning as time, so the labels are off from the
      // start.
      QVERIFY(!plot->xAxis->tickLabels());
      viewer.open(m_script, writeLog(QStringLiteral("ticks.csv"), logText(QStringLiteral("Date,Time,A"),
                                                                        timedLines({"12:00:00", "12:00:01"}))));
      viewer.selectFields({"A"});
      QVERIFY(plot->xAxis->tickLabels());
      // Removing the last graph must switch the labels off again, not only leave the plot empty.
      viewer.fields()->clearSelection();
      QCOMPARE(plot->graphCount(), 0);
      QVERIFY(!plot->xAxis->tickLabels());
    }

    void secondLogReplacesTheFirst()
    {
      LogsViewer viewer;
      viewer.open(m_script, writeLog(QStringLiteral("first.csv"),
                                     logText(QStringLiteral("Date,Time,A,B"),
                                             timedLines({"12:00:00", "12:00:01", "12:09:00"}, QStringLiteral("1,2")))));
      viewer.selectFields({"A", "B"});
      // Selected fields and a chosen session are set up on purpose, as state that the second log
      // has to clear: graphs, selected rows and the enabled save button.
      viewer.sessions()->setCurrentIndex(1);
      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      QCOMPARE(plot->graphCount(), 2);

      viewer.open(m_script, writeLog(QStringLiteral("second.csv"),
                                     logText(QStringLiteral("Date,Time,Speed"), timedLines({"08:00:00"}))));
      QCOMPARE(plot->graphCount(), 0);
      QCOMPARE(viewer.fields()->rowCount(), 1);
      QCOMPARE(viewer.fields()->item(0, 0)->text(), QStringLiteral("Speed"));
      QCOMPARE(viewer.table()->model()->rowCount(), 1);
      QCOMPARE(viewer.table()->model()->columnCount(), 3);
      QCOMPARE(viewer.table()->model()->data(viewer.table()->model()->index(0, 1)).toString(), QStringLiteral("08:00:00"));
      // One record gives one session of length zero, and a log with one session has no separate
      // entries below the first.
      QCOMPARE(viewer.sessionTexts(), QStringList {"1 session <total duration 00:00>"});
      QVERIFY(!viewer.child<QAbstractButton>("SaveSession_PB")->isEnabled());
      QVERIFY(viewer.table()->selectionModel()->selectedRows().isEmpty());
      viewer.selectFields({"Speed"});
      QCOMPARE(plot->graphCount(), 1);
      // A single record is enough for a graph, with one point.
      QCOMPARE(plot->graph(0)->dataCount(), 1);
    }

    void sessions_data()
    {
      QTest::addColumn<QStringList>("times");
      QTest::addColumn<QStringList>("items");

      // A new session needs a gap of more than 60 s, so exactly 60 s keeps the records together.
      QTest::newRow("exactly 60 s apart")
        << QStringList {"12:00:00", "12:01:00"} << QStringList {"1 session <total duration 01:00>"};
      // From two sessions on, the list has one entry for the whole log and then one for each
      // session. A session of one record lasts 00:00.
      QTest::newRow("61 s apart")
        << QStringList {"12:00:00", "12:01:01"}
        << QStringList {"2 sessions <total duration 01:01>", "12:00:00 <duration 00:00>", "12:01:01 <duration 00:00>"};
      // The gap is 60.9 s but is cut to whole seconds before the comparison, so it does not exceed
      // 60. The shown duration is cut in the same way.
      QTest::newRow("60.9 s counts 60 whole seconds")
        << QStringList {"12:00:00.900", "12:01:01.800"} << QStringList {"1 session <total duration 01:00>"};
      // The 5 s from 12:00:05 to 12:00:10 would not split the log. It is the record without a
      // readable time that ends the first session, which therefore lasts 00:05, while the total
      // still reaches 12:00:10.
      QTest::newRow("unparsable time stays, the next starts anew")
        << QStringList {"12:00:00", "12:00:05", "noon", "12:00:10"}
        << QStringList {"2 sessions <total duration 00:10>", "12:00:00 <duration 00:05>", "12:00:10 <duration 00:00>"};
      // No record follows "noon", so no new session starts, and the total runs to 12:00:30.
      QTest::newRow("durations end at the last time that parses")
        << QStringList {"12:00:00", "12:00:30", "noon"} << QStringList {"1 session <total duration 00:30>"};
      // The steps of 60 s in the first session do not split it, and it lasts 05:12. The 95 s from
      // 13:00:30 to 13:02:05 do, which leaves a last session of one record.
      QTest::newRow("three sessions with hours")
        << QStringList {"12:00:00", "12:01:00", "12:02:00", "12:03:00", "12:04:00", "12:05:00", "12:05:12",
                        "13:00:00", "13:00:30", "13:02:05"}
        << QStringList {"3 sessions <total duration 1:02:05>", "12:00:00 <duration 05:12>",
                        "13:00:00 <duration 00:30>", "13:02:05 <duration 00:00>"};
    }

    void sessions()
    {
      QFETCH(QStringList, times);
      QFETCH(QStringList, items);

      LogsViewer viewer;
      viewer.open(m_script, writeLog(QStringLiteral("sessions.csv"), logText(QStringLiteral("Date,Time,A"), timedLines(times))));
      QCOMPARE(viewer.sessionTexts(), items);
      QCOMPARE(viewer.sessions()->currentIndex(), 0);
      // Index 0 stands for the whole log, for which saving is off.
      QVERIFY(!viewer.child<QAbstractButton>("SaveSession_PB")->isEnabled());
    }

    void durations_data()
    {
      QTest::addColumn<qint64>("msecs");
      QTest::addColumn<QString>("text");

      // 3725 s are 1 h, 2 min and 5 s. Hours appear only from one hour on and are not padded,
      // while minutes and seconds have two digits.
      QTest::newRow("hours") << qint64(3725000) << "1:02:05";
      QTest::newRow("minutes") << qint64(312000) << "05:12";
      QTest::newRow("one hour") << qint64(3600000) << "1:00:00";
      // 59.999 s are cut to 59 and not rounded up to a minute.
      QTest::newRow("fraction truncated") << qint64(59999) << "00:59";
      QTest::newRow("zero") << qint64(0) << "00:00";
      QTest::newRow("long") << qint64(36000000 + 61000) << "10:01:01";
    }

    void durations()
    {
      QFETCH(qint64, msecs);
      QFETCH(QString, text);
      const QDateTime start(QDate(2018, 1, 1), QTime(12, 0));
      QCOMPARE(LogsDialog::generateDuration(start, start.addMSecs(msecs)), text);
      // An invalid start gives a zero duration and not a number counted from nowhere.
      QCOMPARE(LogsDialog::generateDuration(QDateTime(), start), QStringLiteral("00:00"));
    }

    void timeDeltas_data()
    {
      QTest::addColumn<double>("seconds");
      QTest::addColumn<QString>("text");

      QTest::newRow("3.46") << 3.46 << "3.5 s";
      QTest::newRow("-3.46") << -3.46 << "-3.5 s";
      // The form is chosen before rounding: 9.96 is below 10 and gets one decimal, which rounds to
      // 10.0, while 10.2 in the next row has none.
      QTest::newRow("9.96") << 9.96 << "10.0 s";
      QTest::newRow("10.2") << 10.2 << "10 s";
      QTest::newRow("75.4") << 75.4 << "1m:15";
      // From a minute on the text shows the size of the difference without its sign; below that,
      // as for -3.46, the sign stays.
      QTest::newRow("-75") << -75.0 << "1m:15";
      QTest::newRow("3725") << 3725.0 << "1h:02:05";
      QTest::newRow("0") << 0.0 << "0.0 s";
    }

    void timeDeltas()
    {
      QFETCH(double, seconds);
      QFETCH(QString, text);
      QCOMPARE(LogsDialog::formatTimeDelta(seconds), text);
    }

    void saveSession()
    {
      LogsViewer viewer;
      // Lines with blanks and CRLF ends are saved stripped, with line feeds.
      const QByteArray content = "Date,Time,Alt(m) \r\n"
                                 "2018-01-01,12:00:00,1\r\n"
                                 " 2018-01-01,12:00:01,2\r\n"
                                 "2018-01-01,12:10:00,3\t\r\n"
                                 "2018-01-01,12:10:01,4\r\n"
                                 "2018-01-01,12:20:00,5\r\n";
      viewer.open(m_script, writeLog(QStringLiteral("flight.2018.csv"), content));
      // Gaps of about ten minutes make three sessions, plus the entry for the whole log.
      QCOMPARE(viewer.sessions()->count(), 4);

      viewer.sessions()->setCurrentIndex(2);
      QVERIFY(viewer.child<QAbstractButton>("SaveSession_PB")->isEnabled());
      QCOMPARE(viewer.table()->selectionModel()->selectedRows().size(), 2);

      const QString saved = m_dir.filePath(QStringLiteral("session2.csv"));
      m_script.files << saved;
      viewer.child<QAbstractButton>("SaveSession_PB")->click();
      // A copy, because later dialogs add to the list and could move its entries.
      const ShellPrompts::FileRequest request = m_script.fileRequests.last();
      QCOMPARE(request.type, ShellPrompts::DIALOG_SAVE_FILE);
      QCOMPARE(request.caption, QStringLiteral("Save log"));
      // Beside the log, and the filter shows its CSV files.
      QCOMPARE(request.start, m_dir.filePath(QStringLiteral("flight-Session2.csv")));
      QCOMPARE(request.filter, QStringLiteral("CSV files (*.csv)"));
      QFile file(saved);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll(), QByteArray("Date,Time,Alt(m)\n2018-01-01,12:10:00,3\n2018-01-01,12:10:01,4\n"));
      file.close();

      // The last session runs to the end; a cancelled dialog says nothing.
      viewer.sessions()->setCurrentIndex(3);
      viewer.child<QAbstractButton>("SaveSession_PB")->click();
      // This also covers the successful save before it, which must not show a message either.
      QVERIFY(m_script.messages.isEmpty());

      // A file that cannot be written is reported and nothing is left behind.
      const QString unwritable = m_dir.filePath(QStringLiteral("no/such/folder/s.csv"));
      m_script.files << unwritable;
      viewer.child<QAbstractButton>("SaveSession_PB")->click();
      QCOMPARE(m_script.messages.size(), 1);
      QCOMPARE(m_script.messages[0].kind, ShellPrompts::KIND_WARNING);
      // Only the start is compared, so the reason that may follow the path is left open.
      QVERIFY(m_script.messages[0].text.startsWith(QStringLiteral("Cannot write file ") + unwritable));
      QVERIFY(!QFile::exists(unwritable));

      // Back to the whole log: nothing selected, saving off.
      viewer.sessions()->setCurrentIndex(0);
      QVERIFY(!viewer.child<QAbstractButton>("SaveSession_PB")->isEnabled());
      QVERIFY(viewer.table()->selectionModel()->selectedRows().isEmpty());
    }

    void axes_data()
    {
      QTest::addColumn<QStringList>("lows");   // first record's values, one per field
      QTest::addColumn<QStringList>("highs");  // second record's values
      QTest::addColumn<QStringList>("graphs"); // name@axis
      // Lists visible axes only, so a missing name also means that the axis must be hidden.
      QTest::addColumn<QStringList>("ranges"); // lower..upper of L1, R1, L2, R2 where shown

      // Both fields fit one axis. It spans 0 to 120 and gets a margin of one hundredth of the span
      // at each end, here 1.2.
      QTest::newRow("0-100 and 0-120 share")
        << QStringList {"0", "0"} << QStringList {"100", "120"} << QStringList {"F1@L1", "F2@L1"}
        << QStringList {"L1 -1.2..121.2"};
      // With 140 against 100 the second field no longer shares and gets the first right axis, with
      // its own margin of 1.4.
      QTest::newRow("0-140 goes right")
        << QStringList {"0", "0"} << QStringList {"100", "140"} << QStringList {"F1@L1", "F2@R1"}
        << QStringList {"L1 -1..101", "R1 -1.4..141.4"};
      // Both fields span 10, but over different values, so an equal span is not enough to share an
      // axis.
      QTest::newRow("equal spans apart")
        << QStringList {"0", "20"} << QStringList {"10", "30"} << QStringList {"F1@L1", "F2@R1"}
        << QStringList {"L1 -0.1..10.1", "R1 19.9..30.1"};
      // Only the left side has two axes here, so F1 and F3 carry the axis in their names while F2
      // on the right stays plain.
      QTest::newRow("third axis names the left graphs")
        << QStringList {"0", "0", "0"} << QStringList {"100", "140", "1000"}
        << QStringList {"F1 (L1)@L1", "F2@R1", "F3 (L2)@L2"}
        << QStringList {"L1 -1..101", "R1 -1.4..141.4", "L2 -10..1010"};
      QTest::newRow("fourth axis names the right graphs")
        << QStringList {"0", "0", "0", "0"} << QStringList {"100", "140", "1000", "10000"}
        << QStringList {"F1 (L1)@L1", "F2 (R1)@R1", "F3 (L2)@L2", "F4 (R2)@R2"}
        << QStringList {"L1 -1..101", "R1 -1.4..141.4", "L2 -10..1010", "R2 -100..10100"};
      // Five fields would need five axes and there are four. All of them then go to L1 on a common
      // scale, and no name carries an axis.
      QTest::newRow("five fields overflow and are normalised")
        << QStringList {"0", "0", "0", "0", "0"} << QStringList {"1", "10", "100", "1000", "10000"}
        << QStringList {"F1@L1", "F2@L1", "F3@L1", "F4@L1", "F5@L1"} << QStringList {"L1 -1..101"};
      // The span is 0, so its hundredth would leave an empty range; a margin of 1 gives 4..6.
      QTest::newRow("constant field gets margin 1")
        << QStringList {"5"} << QStringList {"5"} << QStringList {"F1@L1"} << QStringList {"L1 4..6"};
      // "abc" counts as 0, which makes the range of the field 0 to 10.
      QTest::newRow("text reads 0")
        << QStringList {"abc"} << QStringList {"10"} << QStringList {"F1@L1"} << QStringList {"L1 -0.1..10.1"};
    }

    void axes()
    {
      QFETCH(QStringList, lows);
      QFETCH(QStringList, highs);
      QFETCH(QStringList, graphs);
      QFETCH(QStringList, ranges);

      QStringList header {"Date", "Time"};
      QStringList names;
      for (int i = 0; i < lows.size(); ++i)
        names << QStringLiteral("F%1").arg(i + 1);
      const QByteArray content = logText((header + names).join(QLatin1Char(',')),
                                         {"2018-01-01,12:00:00," + lows.join(QLatin1Char(',')),
                                          "2018-01-01,12:00:10.500," + highs.join(QLatin1Char(','))});
      LogsViewer viewer;
      viewer.open(m_script, writeLog(QStringLiteral("axes.csv"), content));
      viewer.selectFields(names);

      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      QStringList gotGraphs;
      for (int i = 0; i < plot->graphCount(); ++i)
        gotGraphs << plot->graph(i)->name() + QLatin1Char('@') + graphAxis(plot, plot->graph(i));
      QCOMPARE(gotGraphs, graphs);

      QStringList gotRanges;
      QCPAxisRect * rect = plot->axisRect();
      const char * axisNames[] = {"L1", "R1", "L2", "R2"};
      for (int n = 0; n < 4; ++n) {
        QCPAxis * axis = rect->axis(n % 2 ? QCPAxis::atRight : QCPAxis::atLeft, n / 2);
        if (axis->visible())
          gotRanges << QStringLiteral("%1 %2..%3").arg(QLatin1String(axisNames[n])).arg(axis->range().lower)
                         .arg(axis->range().upper);
      }
      QCOMPARE(gotRanges, ranges);

      const bool overflow = graphs.size() == 5;
      // On the common scale the numbers are in no field's own unit, so the labels are hidden.
      QCOMPARE(plot->yAxis->tickLabels(), !overflow);
      if (overflow) {
        // Every field lies between its margins: about 0.98 to 99.02.
        for (int i = 0; i < plot->graphCount(); ++i) {
          // For F1, from 0 to 1, the margins make the range -0.01..1.01, 1.02 wide. Then 0 lies at
          // 0.01 / 1.02 and 1 at 1.01 / 1.02 of it, which times 100 gives 0.98 and 99.02. The
          // other fields have the same proportions.
          QCOMPARE(plot->graph(i)->data()->at(0)->value, 100.0 / 102);
          QCOMPARE(plot->graph(i)->data()->at(1)->value, 10100.0 / 102);
        }
      }
      // The x axis spans the records, with the fraction of a second.
      const double start = QDateTime(QDate(2018, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
      QCOMPARE(plot->xAxis->range().lower, start);
      // QCOMPARE allows doubles a relative difference of about 1e-12, some 1.5 ms for seconds
      // since 1970, so a lost half second would still show.
      QCOMPARE(plot->xAxis->range().upper, start + 10.5);
      QCOMPARE(plot->legend->visible(), true);
      // L1 is listed in every row and R1 comes next, so more than one range means that the right
      // axis is in use.
      QCOMPARE(plot->axisRect()->axis(QCPAxis::atRight)->visible(), ranges.size() > 1);

      // No field selected: the plot empties.
      viewer.fields()->clearSelection();
      QCOMPARE(plot->graphCount(), 0);
      QVERIFY(!plot->legend->visible());
      QVERIFY(!plot->yAxis2->visible());
    }

    void recordWithoutTimeIsLeftOut()
    {
      LogsViewer viewer;
      viewer.open(m_script, writeLog(QStringLiteral("badtime.csv"),
                                     logText(QStringLiteral("Date,Time,A"),
                                             {"2018-01-01,12:00:00,1", "2018-01-01,??,500", "2018-01-01,12:00:20,3"})));
      viewer.selectFields({"A"});
      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      // The middle record has all its fields, so the log keeps it, but it has no place on the time
      // axis.
      QCOMPARE(plot->graph(0)->dataCount(), 2);
      const double start = QDateTime(QDate(2018, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
      QCOMPARE(plot->xAxis->range().upper, start + 20);
      // 3 plus a hundredth of the span from 1 to 3. Had the 500 counted, the range would reach far
      // higher.
      QCOMPARE(plot->yAxis->range().upper, 3.02);
    }

    void sessionChoicePlotsItsRows()
    {
      LogsViewer viewer;
      viewer.open(m_script, writeLog(QStringLiteral("plotsession.csv"),
                                     logText(QStringLiteral("Date,Time,A"),
                                             {"2018-01-01,12:00:00,1", "2018-01-01,12:00:01,2",
                                              "2018-01-01,12:30:00,3", "2018-01-01,12:30:01,4",
                                              "2018-01-01,12:30:02,5"})));
      viewer.selectFields({"A"});
      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      QCOMPARE(plot->graph(0)->dataCount(), 5);
      // The second session, rows 2 to 4: three points of which the first has the value 3. The
      // selected field stays selected while the session changes.
      viewer.sessions()->setCurrentIndex(2);
      QCOMPARE(plot->graph(0)->dataCount(), 3);
      QCOMPARE(plot->graph(0)->data()->at(0)->value, 3.0);
      viewer.sessions()->setCurrentIndex(0);
      QCOMPARE(plot->graph(0)->dataCount(), 5);
    }

    void cursors_data()
    {
      QTest::addColumn<QString>("field");
      // True where the field counts as an altitude: its name ends in "(m)" or "(ft)", or in Alt
      // after a blank.
      QTest::addColumn<bool>("marker");
      QTest::newRow("metres") << "Alt(m)" << true;
      QTest::newRow("feet") << "GAlt(ft)" << true;
      QTest::newRow("ending blank Alt") << "Baro Alt" << true;
      QTest::newRow("Alt without blank") << "BaroAlt" << false;
      QTest::newRow("no altitude") << "RSSI" << false;
    }

    void cursors()
    {
      QFETCH(QString, field);
      QFETCH(bool, marker);

      LogsViewer viewer;
      viewer.dialog.resize(1000, 700);
      viewer.dialog.show();
      // Clicks are aimed at pixels, so the plot needs its final size first.
      QVERIFY(QTest::qWaitForWindowExposed(&viewer.dialog));
      const QStringList lines {"2018-01-01,12:00:00,10,5", "2018-01-01,12:00:10,30,5",
                               "2018-01-01,12:00:20,80.4,5", "2018-01-01,12:00:30,40,5"};
      viewer.open(m_script, writeLog(QStringLiteral("cursors.csv"),
                                     logText(QStringLiteral("Date,Time,%1,RxBt").arg(field), lines)));
      // RxBt is constant and no altitude, so the marker and the cursors have to pick the right one
      // of two graphs.
      viewer.selectFields({"RxBt", field});
      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      QCOMPARE(plot->itemCount(), marker ? 4 : 0);
      if (!marker) {
        // Without an altitude graph a right click sets no cursor and leaves the read-out empty.
        QTest::mouseClick(plot, Qt::RightButton, Qt::NoModifier, plot->axisRect()->center());
        QCOMPARE(viewer.readout()->text(), QString());
        return;
      }
      QCOMPARE(viewer.readout()->text(), QStringLiteral("Max Altitude: 80.4 m\n"));

      const double start = QDateTime(QDate(2018, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
      // Turns a time into a point at half the height of the plot. The cut to a whole pixel does no
      // harm, as the records are 10 s apart.
      auto pixelAt = [plot](double key) { return QPoint(int(plot->xAxis->coordToPixel(key)), plot->axisRect()->center().y()); };
      // A cursor sits on the record nearest to the click.
      QTest::mouseClick(plot, Qt::RightButton, Qt::NoModifier, pixelAt(start + 11));
      // 11 s is nearest to the record at 10 s, whose altitude is 30. A plain right click sets
      // cursor A.
      QCOMPARE(viewer.readout()->text(), QStringLiteral("Max Altitude: 80.4 m\nCursor A: 30.0 m\n"));
      QTest::mouseClick(plot, Qt::RightButton, Qt::ShiftModifier, pixelAt(start + 29));
      // With Shift the click sets cursor B, at the record for 30 s. The climb rate is (40 - 30) /
      // 20 = 0.50.
      QCOMPARE(viewer.readout()->text(), QStringLiteral("Max Altitude: 80.4 m\nCursor A: 30.0 m\nCursor B: 40.0 m\n"
                                                        "Time delta: 20 s\nClimb rate: 0.50 m/s\n"));
      QTest::mouseClick(plot, Qt::RightButton, Qt::ShiftModifier, pixelAt(start + 20));
      // B moves to 80.4 at 20 s while A stays: (80.4 - 30) / 10 = 5.04, shown as 5.0.
      QVERIFY(viewer.readout()->text().endsWith(QStringLiteral("Time delta: 10 s\nClimb rate: 5.0 m/s\n")));
      QTest::mouseClick(plot, Qt::RightButton, Qt::ShiftModifier, pixelAt(start + 10));
      // Both cursors are on one record, so the time between them is 0 and the rate is given as
      // 0.00 instead of a division by zero.
      QVERIFY(viewer.readout()->text().endsWith(QStringLiteral("Time delta: 0.0 s\nClimb rate: 0.00 m/s\n")));

      // Reset rebuilds: cursors gone, the read-out back to the marker.
      viewer.child<QAbstractButton>("Reset_PB")->click();
      QCOMPARE(viewer.readout()->text(), QStringLiteral("Max Altitude: 80.4 m\n"));
    }

    void plotInteractions()
    {
      LogsViewer viewer;
      viewer.open(m_script, writeLog(QStringLiteral("interact.csv"),
                                     logText(QStringLiteral("Date,Time,A,B"),
                                             {"2018-01-01,12:00:00,0,0", "2018-01-01,12:00:10,100,1000"})));
      viewer.selectFields({"A", "B"});
      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      QCPAxisRect * rect = plot->axisRect();

      // The right axis follows the first left one, scaled by the ratio of their spans.
      QCOMPARE(plot->yAxis2->range().lower, -10.0);
      QCOMPARE(plot->yAxis2->range().upper, 1010.0);
      // The left range is 102 wide and the right one 1020, a ratio of 10. Moving the left ends by
      // 10 and 20 must move the right ones by 100 and 200.
      plot->yAxis->setRange(-1 + 10, 101 + 20);
      QCOMPARE(plot->yAxis2->range().lower, -10.0 + 100);
      QCOMPARE(plot->yAxis2->range().upper, 1010.0 + 200);
      plot->yAxis->setRange(-1, 101);
      // Going back restores the old right range, so repeated changes do not add up to a drift.
      QCOMPARE(plot->yAxis2->range().upper, 1010.0);

      // Drag follows the selected axis line; the wheel the zoom boxes.
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
      const struct
      {
        QCPAxis * axis;
        Qt::Orientations drag;
      } drags[] = {{plot->xAxis, Qt::Horizontal}, {plot->yAxis, Qt::Vertical}, {nullptr, Qt::Horizontal | Qt::Vertical}};
      for (const auto & drag : drags) {
        // Clears the choice of the pass before, as otherwise two axes could be selected at once.
        plot->xAxis->setSelectedParts(QCPAxis::spNone);
        plot->yAxis->setSelectedParts(QCPAxis::spNone);
        if (drag.axis)
          drag.axis->setSelectedParts(QCPAxis::spAxis);
        // Emitting the signal runs the connected handlers without the plot's own mouse handling,
        // which could change the selection just made.
        emit plot->mousePress(&press);
        QCOMPARE(rect->rangeDrag(), drag.drag);
      }
      QCheckBox * zoomX = viewer.child<QCheckBox>("ZoomX_ChkB");
      QCheckBox * zoomY = viewer.child<QCheckBox>("ZoomY_ChkB");
      const struct
      {
        bool x, y;
        Qt::Orientations zoom;
      } zooms[] = {{true, false, Qt::Horizontal}, {false, true, Qt::Vertical}, {true, true, Qt::Horizontal | Qt::Vertical},
                   {false, false, Qt::Horizontal | Qt::Vertical}};
      for (const auto & zoom : zooms) {
        zoomX->setChecked(zoom.x);
        zoomY->setChecked(zoom.y);
        // No event is passed, so a handler that starts to read it needs a real one here.
        emit plot->mouseWheel(nullptr);
        QCOMPARE(rect->rangeZoom(), zoom.zoom);
      }

      // Selections are kept together: axis line with tick labels, every shown y axis, graph with legend item.
      const QCPAxis::SelectableParts both = QCPAxis::spAxis | QCPAxis::spTickLabels;
      // Each axis starts with a different part selected, or none. After the signal all three must
      // have both the line and the tick labels.
      plot->xAxis->setSelectedParts(QCPAxis::spTickLabels);
      plot->yAxis->setSelectedParts(QCPAxis::spNone);
      plot->yAxis2->setSelectedParts(QCPAxis::spAxis);
      // The link is tested in both directions: graph 0 is selected in the plot and its legend item
      // must follow, then graph 1 is selected by its legend item.
      plot->graph(0)->setSelection(QCPDataSelection(plot->graph(0)->data()->dataRange()));
      QCPLegend * second = nullptr;
      // The graph on the right axis is listed in a legend of its own, which is found as the inset
      // legend that is not the plot's default one.
      for (int i = 0; i < rect->insetLayout()->elementCount(); ++i) {
        QCPLegend * legend = qobject_cast<QCPLegend *>(rect->insetLayout()->elementAt(i));
        if (legend && legend != plot->legend)
          second = legend;
      }
      QVERIFY(second);
      second->itemWithPlottable(plot->graph(1))->setSelected(true);
      // Selections made by code do not send this signal, so it is emitted by hand once all of them
      // are set.
      emit plot->selectionChangedByUser();
      QCOMPARE(plot->xAxis->selectedParts(), both);
      QCOMPARE(plot->yAxis->selectedParts(), both);
      QCOMPARE(plot->yAxis2->selectedParts(), both);
      QVERIFY(plot->legend->itemWithPlottable(plot->graph(0))->selected());
      QVERIFY(plot->graph(1)->selected());
    }

    void renameByDoubleClick()
    {
      LogsViewer viewer;
      viewer.open(m_script, writeLog(QStringLiteral("rename.csv"),
                                     logText(QStringLiteral("Date,Time,A"), {"2018-01-01,12:00:00,1"})));
      viewer.selectFields({"A"});
      QCustomPlot * plot = viewer.child<QCustomPlot>("customPlot");
      // The title sits in the first cell of the plot's layout.
      QCPTextElement * title = qobject_cast<QCPTextElement *>(plot->plotLayout()->element(0, 0));
      QVERIFY(title);
      QCOMPARE(title->text(), QStringLiteral("Telemetry logs"));

      // Answers the next text dialog with this text (OK), or cancels it.
      QStringList asked;
      auto answer = [&asked](const QString & text, bool ok) {
        // The dialog blocks the caller in its own event loop, and the timer fires inside that
        // loop. So answer() has to be called before the signal that opens the dialog. The text and
        // the flag are captured by value, since answer() has returned by then.
        QTimer::singleShot(0, [&asked, text, ok]() {
          QInputDialog * dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
          if (!dialog)
            return;
          // Noted before the new text is set, so the entry shows what the dialog offered.
          asked << dialog->windowTitle() + QLatin1Char('|') + dialog->labelText() + QLatin1Char('|') + dialog->textValue();
          dialog->setTextValue(text);
          ok ? dialog->accept() : dialog->reject();
        });
      };
      answer(QStringLiteral("Flight 3"), true);
      emit title->doubleClicked(nullptr);
      answer(QStringLiteral("Height"), true);
      emit plot->axisDoubleClick(plot->yAxis, QCPAxis::spAxisLabel, nullptr);
      answer(QStringLiteral("ignored"), false);
      emit plot->axisDoubleClick(plot->yAxis, QCPAxis::spAxisLabel, nullptr);
      // An empty name that is confirmed is taken as it is, unlike a cancelled dialog, and the
      // graph ends up without a name.
      answer(QString(), true);
      emit plot->legendDoubleClick(plot->legend, plot->legend->itemWithPlottable(plot->graph(0)), nullptr);
      // Tick labels are no label: no dialog.
      emit plot->axisDoubleClick(plot->xAxis, QCPAxis::spTickLabels, nullptr);
      // Four entries and no fifth: the tick labels opened nothing. The second axis dialog offers
      // "Height", so the first answer had been applied, and cancelling it left the label alone.
      QCOMPARE(asked, (QStringList {"Plot Title Change|New plot title:|Telemetry logs", "Axis Label Change|New axis label:|",
                                    "Axis Label Change|New axis label:|Height", "Graph Name Change|New graph name:|A"}));
      QCOMPARE(title->text(), QStringLiteral("Flight 3"));
      QCOMPARE(plot->yAxis->label(), QStringLiteral("Height"));
      QCOMPARE(plot->graph(0)->name(), QString());

      // A new plot names the graphs again; title and labels stay.
      viewer.child<QAbstractButton>("Reset_PB")->click();
      // Reset builds the graphs anew from the field names, while the title and the axis labels
      // belong to the plot and survive.
      QCOMPARE(plot->graph(0)->name(), QStringLiteral("A"));
      QCOMPARE(title->text(), QStringLiteral("Flight 3"));
      QCOMPARE(plot->yAxis->label(), QStringLiteral("Height"));
    }

    void launcherOpensANewViewerEachTime()
    {
      // Has to come first, because it fills in the launcher that is fetched below.
      installLogsLaunchers();
      QWidget parent;
      const auto & launch = ShellLaunchers::instance().logs;
      QVERIFY(bool(launch));
      QWidget * first = launch(&parent);
      QWidget * second = launch(&parent);
      QVERIFY(first && second && first != second);
      QVERIFY(qobject_cast<LogsDialog *>(first));
      // Each viewer deletes itself when it is closed. Those still open here are deleted with their
      // parent at the end of the test.
      QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
      // The other flag bits are masked out. The type Window makes the viewer a window of its own
      // even though it has a parent.
      QCOMPARE(Qt::WindowType(int(first->windowFlags() & Qt::WindowType_Mask)), Qt::Window);
      QCOMPARE(first->parentWidget(), &parent);
      QCOMPARE(first->windowTitle(), QStringLiteral("Plindrake Log Viewer"));
    }
};

// The dialog needs a full QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestLogsDialog)
#include "tst_logsdialog.moc"
