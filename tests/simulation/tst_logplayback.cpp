/*
 * Checks how a telemetry log in CSV form is read, converted and replayed. The controller's tests
 * go through LoadedLog, which writes the lines to a file, answers the file dialog with its path
 * and leaves the first row on a bare form; they then step the controller and read the fields and
 * the position label. Two further tests drive a whole TelemetrySimulator panel by its buttons. The
 * dialog handler is shared by them all, so it is set just before a load and cleared straight
 * after.
 */
#include "appdata.h"
#include "telemetrysimulator.h"
#include "telemetrysimulatorform.h"
#include "toolstestsupport.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

// A log loaded into a controller on its own form; the "Log File" dialog is answered with the path.
struct LoadedLog
{
  QWidget form;
  Ui::TelemetrySimulator ui;
  // The controller is built with the address of ui before setupUi() has created any widget, so its
  // constructor must not use them.
  TelemetrySimulator::LogPlaybackController controller {&ui};
  QString fileName;

  LoadedLog(const QTemporaryDir& dir, const QStringList& lines, const QString& name = "log.csv")
  {
    ui.setupUi(&form);
    fileName = dir.filePath(name);
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly))
      file.write((lines.join("\n") + "\n").toUtf8());
    // Closing flushes the rows to disk before the controller opens the file by name.
    file.close();
    load(fileName);
  }
  void load(const QString& answer)
  {
    ShellPrompts::setFileHandler([answer](QWidget*, const ShellPrompts::FileRequest& request) {
      // A dialog with another caption or filter gets a null answer, so a load that asks the wrong
      // question fails the test that relies on it.
      return request.caption == "Log File" && request.filter == "LOG Files (*.csv)" ? answer : QString();
    });
    controller.loadLogFile();
    ShellPrompts::setFileHandler(ShellPrompts::FileHandler());
  }
  QString label() const { return ui.positionLabel->text(); }
};

// Data rows one per second from 12:00:00, each with the given fields after the date and time.
static QStringList rowsEverySecond(const QString& header, int count, const QString& fields)
{
  // The minutes come from i / 60 and the hour stays 12, so count may go up to 3600: row 61 reads
  // 12:01:00, but a row 3601 would read 12:60:00.
  QStringList lines {header};
  for (int i = 0; i < count; ++i)
    lines << QString("2017-07-26,12:%1:%2.000,%3")
               .arg(i / 60, 2, 10, QChar('0'))
               .arg(i % 60, 2, 10, QChar('0'))
               .arg(fields);
  return lines;
}

class TestLogPlayback : public QObject
{
    Q_OBJECT

  private:
    // Logs share this folder and, by default, the name log.csv. Opening for writing truncates, so
    // each LoadedLog replaces the one before.
    QTemporaryDir dir;

  private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void notReadyCases()
    {
      // A header with no data rows is a readable file, so its name is shown, but there is nothing
      // to play.
      LoadedLog onlyHeader(dir, {"Date,Time,RxBt(V)"});
      QVERIFY(!onlyHeader.controller.isReady());
      QCOMPARE(onlyHeader.ui.logFileLabel->text(), QString("log.csv"));
      QVERIFY(!onlyHeader.ui.play->isEnabled());

      onlyHeader.load(dir.filePath("missing.csv"));
      QCOMPARE(onlyHeader.ui.logFileLabel->text(), QString("ERROR - invalid file"));
      QVERIFY(!onlyHeader.controller.isReady());

      // A dialog answered with a null path changes nothing: the error text stays, and so does the
      // path remembered from the failed load.
      onlyHeader.load(QString());
      QCOMPARE(onlyHeader.ui.logFileLabel->text(), QString("ERROR - invalid file"));
      QCOMPARE(g.logDir(), dir.filePath("missing.csv"));
    }

    // A header of one field has no time column; it loads and shows its rows.
    void headerOfOneField()
    {
      LoadedLog log(dir, {"RxBt(V)", "4.5", "4.6"});
      QVERIFY(log.controller.isReady());
      QCOMPARE(log.label(), QString("Row 1 of 2\n"));
      // 5.2 is what the form holds before a row sets the field; the 4.5 of the first row is not
      // written to it.
      QCOMPARE(log.ui.rxbt->value(), 5.2);
    }

    void replayPeriod_data()
    {
      QTest::addColumn<QStringList>("lines");
      QTest::addColumn<double>("period");
      // 25.5 s is the fallback period. Two data rows still give it, although they are a second
      // apart.
      QTest::newRow("one data row") << rowsEverySecond("Date,Time,RSSI(dB)", 1, "50") << 25.5;
      QTest::newRow("two data rows") << rowsEverySecond("Date,Time,RSSI(dB)", 2, "50") << 25.5;
      QTest::newRow("rows a second apart") << rowsEverySecond("Date,Time,RSSI(dB)", 5, "50") << 1.0;
      QStringList fast {"Date,Time,RSSI(dB)"};
      for (int i = 0; i < 6; ++i)
        fast << QString("2017-07-26,12:00:00.%1,50").arg(i * 50, 3, 10, QChar('0'));
      // Rows 0.05 s apart are too close to set the period and give the fallback; panelReplay()
      // shows that 0.1 s is accepted.
      QTest::newRow("below the floor") << fast << 25.5;
      // A time with one colon is minutes and seconds. The gaps here are 0.5, 0.5 and 1 s, and the
      // result is 0.5.
      QTest::newRow("minutes and seconds") << QStringList {"Date,Time,RSSI(dB)", "2017-07-26,12:34.000,1",
                                                           "2017-07-26,12:34.500,1", "2017-07-26,12:35.000,1",
                                                           "2017-07-26,12:36.000,1"}
                                           << 0.5;
      // The first two rows carry the same time. That gap of 0 s must not become the period, which
      // the gaps of 2 s decide.
      QTest::newRow("slashed date") << QStringList {"Date,Time,RSSI(dB)", "7/26/2017,12:00:00.0,1",
                                                    "7/26/2017,12:00:00.0,1", "7/26/2017,12:00:02.0,1",
                                                    "7/26/2017,12:00:04.0,1"}
                                    << 2.0;
    }

    void replayPeriod()
    {
      QFETCH(QStringList, lines);
      QFETCH(double, period);
      LoadedLog log(dir, lines);
      QVERIFY(log.controller.isReady());
      QCOMPARE(log.controller.logFrequency, period);
    }

    void timestampLabel_data()
    {
      QTest::addColumn<QString>("row");
      QTest::addColumn<QString>("label");
      // Trailing zeros of the fraction are dropped, so .120 shows as .12, while a whole second
      // keeps one digit, as the .0 in moving() shows.
      QTest::newRow("full time") << "2017-07-26,12:34:56.120,1" << "Row 1 of 1\n2017-07-26 12:34:56.12";
      QTest::newRow("minutes and seconds") << "2017-07-26,12:34.560,1" << "Row 1 of 1\n2017-07-26 00:12:34.56";
      QTest::newRow("slashed date") << "7/26/2017,12:34:56.5,1" << "Row 1 of 1\n2017-07-26 12:34:56.5";
      // A date and time that can't be read leave the second line of the label empty, but the row
      // is still counted and shown.
      QTest::newRow("unreadable") << "yesterday,noon,1" << "Row 1 of 1\n";
    }

    void timestampLabel()
    {
      QFETCH(QString, row);
      QFETCH(QString, label);
      LoadedLog log(dir, {"Date,Time,RSSI(dB)", row});
      QCOMPARE(log.label(), label);
    }

    void conversions_data()
    {
      QTest::addColumn<QString>("header");
      QTest::addColumn<QString>("fields");
      QTest::addColumn<QString>("field");
      QTest::addColumn<QString>("value");
      // Where a log has the same quantity twice, the column in the form's unit is used even if it
      // comes second; 100 ft would have given 30.
      QTest::newRow("metres win over feet") << "Alt(ft),Alt(m)" << "100,12.5" << "valt" << "12.5";
      // 100 ft is 30.48 m and the fraction is dropped. Speeds keep theirs: 10 knots * 1.852 is
      // 18.52 km/h, and 10 f/s is 3.048 m/s, shown as 3.05.
      QTest::newRow("feet to whole metres") << "Alt(ft)" << "100" << "valt" << "30";
      QTest::newRow("Fahrenheit") << "Tmp1(@F)" << "212" << "T1" << "100";
      QTest::newRow("A1(V) wins over A1") << "A1,A1(V)" << "3,4.25" << "A1" << "4.25";
      QTest::newRow("air speed in knots") << "ASpd(kts)" << "10" << "aspeed" << "18.52";
      QTest::newRow("ground speed in knots") << "GSpd(kts)" << "100" << "gps_speed" << "185.2";
      QTest::newRow("vertical speed in feet") << "VSpd(f/s)" << "10" << "vspeed" << "3.05";
      QTest::newRow("unreadable number") << "RSSI(dB)" << "abc" << "Rssi" << "0";
      QTest::newRow("decimal GPS") << "GPS" << "45.123456 7.123456" << "gps_latlon" << "45.123456, 7.123456";
      QTest::newRow("decimal GPS of three digits") << "GPS" << "-33.865143 151.209900" << "gps_latlon"
                                                   << "-33.865143, 151.209900";
      // This form puts longitude first, and the field shows latitude first. The last two digits
      // before the point start the minutes: 4507.4074N is 45 degrees and 7.4074 minutes, and
      // 7.4074 / 60 = 0.123457.
      QTest::newRow("degrees and minutes") << "GPS" << "00707.4074E 4507.4074N" << "gps_latlon"
                                           << "45.123457, 7.123457";
      QTest::newRow("GPS of one part") << "GPS" << "45.1" << "gps_latlon" << "";
      // The full header is then Date,Time,Date. The second Date column is the GPS clock, with a
      // two-digit year first, and the form shows the day first.
      QTest::newRow("GPS date") << "Date" << "17-07-26 12:00:00" << "gps_time" << "26-07-2017 12:00:00";
      QTest::newRow("bad GPS date") << "Date" << "17-07 12:00:00" << "gps_time" << "";
      QTest::newRow("cells") << "Cels(V)" << "11.1" << "cell1" << "11.1";
      QTest::newRow("fuel quantity") << "Fuel(ml)" << "1234.9" << "fuel_qty" << "1234";
      // A column nobody knows is passed over without an error; rxbt serves as a witness and keeps
      // the form's 5.2.
      QTest::newRow("unknown column") << "Mystery" << "5" << "rxbt" << "5.2";
    }

    void conversions()
    {
      QFETCH(QString, header);
      QFETCH(QString, fields);
      QFETCH(QString, field);
      QFETCH(QString, value);
      LoadedLog log(dir, {"Date,Time," + header, "2017-07-26,12:00:00.000," + fields});
      QVERIFY(log.controller.isReady());
      QString shown;
      // The field's kind is found by trying each widget type under the same object name. A name
      // that fits none ends in a null pointer at the last branch, so the data rows must use names
      // from the form.
      if (auto* decimal = log.form.findChild<QDoubleSpinBox*>(field))
        shown = QString::number(decimal->value());
      else if (auto* integer = log.form.findChild<QSpinBox*>(field))
        shown = QString::number(integer->value());
      else
        shown = log.form.findChild<QLineEdit*>(field)->text();
      QCOMPARE(shown, value);
    }

    void shortRowLeavesField()
    {
      // The first row stops before the RAS column. Swr therefore keeps the form's 30, instead of
      // going to 0 as an unreadable number would, until the second row brings 7.
      LoadedLog log(dir, {"Date,Time,RSSI(dB),RAS", "2017-07-26,12:00:00.000,40", "2017-07-26,12:00:01.000,41,7"});
      QCOMPARE(log.ui.Rssi->value(), 40);
      QCOMPARE(log.ui.Swr->value(), 30);
      log.controller.stepForward(true);
      QCOMPARE(log.ui.Swr->value(), 7);
    }

    void moving()
    {
      LoadedLog log(dir, rowsEverySecond("Date,Time,RSSI(dB)", 3, "1"));
      QCOMPARE(log.label(), QString("Row 1 of 3\n2017-07-26 12:00:00.0"));
      // A step back from the first row stays there and does not wrap to the last.
      log.controller.stepBack();
      QVERIFY(log.label().startsWith("Row 1 of 3"));
      log.controller.stepForward(true);
      log.controller.stepForward(true);
      QVERIFY(log.label().startsWith("Row 3 of 3"));
      // The last row puts the indicator at 99, not 100.
      QCOMPARE(log.ui.positionIndicator->value(), 99);
      // A step forward from the last row wraps to the first.
      log.controller.stepForward(false);
      QVERIFY(log.label().startsWith("Row 1 of 3"));
      QVERIFY(log.ui.stop->isChecked());
    }

    void positionIndicator_data()
    {
      QTest::addColumn<int>("rows");
      QTest::addColumn<int>("percent");
      QTest::addColumn<int>("row");
      // The percentage is taken of all lines, header included, and cut to a whole row: 201 * 50 /
      // 100 gives 100, and 11 * 99 / 100 gives 10.
      QTest::newRow("201 lines at 50") << 200 << 50 << 100;
      QTest::newRow("11 lines at 50") << 10 << 50 << 5;
      QTest::newRow("11 lines at 99") << 10 << 99 << 10;
      // 11 * 5 / 100 is cut to 0, which would be the header, so the first data row is shown.
      QTest::newRow("11 lines at 5") << 10 << 5 << 1;
    }

    void positionIndicator()
    {
      QFETCH(int, rows);
      QFETCH(int, percent);
      QFETCH(int, row);
      LoadedLog log(dir, rowsEverySecond("Date,Time,RSSI(dB)", rows, "1"));
      log.controller.updatePositionLabel(percent);
      QVERIFY2(log.label().startsWith(QString("Row %1 of %2\n").arg(row).arg(rows)), qPrintable(log.label()));
    }

    // The coordinate format comes from the first row that holds a position, not from the first row.
    void gpsFormatFromTheFirstPosition_data()
    {
      QTest::addColumn<QString>("position");
      QTest::addColumn<QString>("shown");
      QTest::newRow("decimal") << "45.123456 7.123456" << "45.123456, 7.123456";
      QTest::newRow("degrees and minutes") << "00707.4074E 4507.4074N" << "45.123457, 7.123457";
    }

    void gpsFormatFromTheFirstPosition()
    {
      QFETCH(QString, position);
      QFETCH(QString, shown);
      RecordingSimulator sim;
      TelemetrySimulator panel(nullptr, &sim);
      panel.show();
      // The first position is empty and the second a single blank. Neither may settle the format,
      // or the third row would be read wrongly.
      const QStringList lines {"Date,Time,RSSI(dB),GPS", "2017-07-26,12:00:00.000,40,", "2017-07-26,12:00:01.000,41, ",
                               "2017-07-26,12:00:02.000,42," + position};
      QFile file(dir.filePath("late-gps.csv"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(lines.join("\n").toUtf8());
      file.close();
      // The handler holds a reference to file, so it has to be cleared before this function
      // returns.
      ShellPrompts::setFileHandler([&](QWidget*, const ShellPrompts::FileRequest&) { return file.fileName(); });
      QTest::mouseClick(panel.findChild<QPushButton*>("loadLogFile"), Qt::LeftButton);
      ShellPrompts::setFileHandler(ShellPrompts::FileHandler());
      auto* latlon = panel.findChild<QLineEdit*>("gps_latlon");
      QCOMPARE(panel.findChild<QSpinBox*>("Rssi")->value(), 40);
      QTest::mouseClick(panel.findChild<QPushButton*>("stepForward"), Qt::LeftButton);
      QTest::mouseClick(panel.findChild<QPushButton*>("stepForward"), Qt::LeftButton);
      QCOMPARE(panel.findChild<QSpinBox*>("Rssi")->value(), 42);
      QCOMPARE(latlon->text(), shown);
    }

    // The panel's replay timer: its period from the log and the rate slider, and playing to the end.
    void panelReplay()
    {
      RecordingSimulator sim;
      TelemetrySimulator panel(nullptr, &sim);
      panel.show();
      QStringList lines {"Date,Time,RSSI(dB)"};
      // The strengths 10 to 13 tell the four rows apart, so the Rssi field alone shows which row
      // is playing.
      for (int i = 0; i < 4; ++i)
        lines << QString("2017-07-26,12:00:00.%1,%2").arg(i * 100, 3, 10, QChar('0')).arg(10 + i);
      QFile file(dir.filePath("fast.csv"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(lines.join("\n").toUtf8());
      file.close();
      ShellPrompts::setFileHandler([&](QWidget*, const ShellPrompts::FileRequest&) { return file.fileName(); });
      panel.findChild<QPushButton*>("loadLogFile")->click();
      ShellPrompts::setFileHandler(ShellPrompts::FileHandler());
      auto* rate = panel.findChild<QSlider*>("replayRate");
      auto* rssi = panel.findChild<QSpinBox*>("Rssi");
      QCOMPARE(rssi->value(), 10);
      rate->setValue(8);
      panel.findChild<QPushButton*>("play")->click();
      // 0.1 s rows at rate 5: a row every 20 ms, wrapping to the first row and going on.
      QTRY_COMPARE_WITH_TIMEOUT(rssi->value(), 13, 2000);
      // Seeing 10 again proves the wrap and 11 that play goes on. The four rows take about 80 ms a
      // round, so a value missed between two polls comes back well within the limit. The fallback
      // period would need 25.5 / 5 = 5.1 s for one step and fail.
      QTRY_COMPARE_WITH_TIMEOUT(rssi->value(), 10, 2000);
      QTRY_COMPARE_WITH_TIMEOUT(rssi->value(), 11, 2000);

      // Hidden, the replay stops; shown again it resumes.
      panel.hide();
      const int held = rssi->value();
      // 100 ms is about five steps in a round of four rows, so a replay still running would tend
      // to end on another row. A wait of 80 ms could come back to the same one.
      QTest::qWait(100);
      QCOMPARE(rssi->value(), held);
      panel.show();
      QTRY_VERIFY_WITH_TIMEOUT(rssi->value() != held, 2000);

      panel.findChild<QPushButton*>("stop")->click();
      // Read after the click, so the value is that of the row on which the replay stopped.
      const int stopped = rssi->value();
      QTest::qWait(100);
      QCOMPARE(rssi->value(), stopped);
    }
};

QTEST_MAIN(TestLogPlayback)
#include "tst_logplayback.moc"
