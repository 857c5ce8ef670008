/*
 * Checks how log text becomes records and how date and time texts become milliseconds. The
 * table-driven tests hand a small byte buffer to a fresh LogRecords, then compare the kept rows
 * and the counts it returns. The time tests call LogTimeParser directly, with no log around it.
 * One large test reads the same bytes from a file and from a buffer and expects equal results, and
 * the last one offers a device whose size is over the limit.
 */
#include "logrecords.h"
#include "logtimeparser.h"

#include <QDateTime>
#include <QTemporaryFile>
#include <QTest>
#include <QTime>

#include <cstring>

namespace {
  LogRecords::ReadResult readText(LogRecords & records, const QByteArray & text)
  {
    return records.read(text);
  }
}

// Each test builds its own reader or parser, so no state passes from one test to the next.
class TestLogRecords : public QObject
{
  Q_OBJECT

  private slots:
    void lines_data()
    {
      QTest::addColumn<QByteArray>("text");
      QTest::addColumn<bool>("headerOk");
      QTest::addColumn<QStringList>("kept");  // records joined with "|"
      QTest::addColumn<int>("invalid");
      // Counts the data lines, invalid ones included; the header is not counted.
      QTest::addColumn<int>("total");

      QTest::newRow("final line feed adds no line")
        << QByteArray("Date,Time,A\n2018-01-01,12:00:00,1\n") << true
        << QStringList {"Date|Time|A", "2018-01-01|12:00:00|1"} << 0 << 1;
      QTest::newRow("no final line feed")
        << QByteArray("Date,Time,A\n2018-01-01,12:00:00,1") << true
        << QStringList {"Date|Time|A", "2018-01-01|12:00:00|1"} << 0 << 1;
      // The empty line has one field where the header has three, so it raises both invalid and
      // total.
      QTest::newRow("trailing empty line is one invalid line")
        << QByteArray("Date,Time,A\n2018-01-01,12:00:00,1\n\n") << true
        << QStringList {"Date|Time|A", "2018-01-01|12:00:00|1"} << 1 << 2;
      // Stripping works on the ends of the whole line: the header loses its blank and CR, the
      // record its leading blanks and tab. The blank before 4.9 is inside the line and stays.
      QTest::newRow("white space and CRLF stripped, inner blanks kept")
        << QByteArray("Date,Time,Rx Batt \r\n  2018-01-01,12:00:00, 4.9\t\r\n") << true
        << QStringList {"Date|Time|Rx Batt", "2018-01-01|12:00:00| 4.9"} << 0 << 1;
      // Two commas at the end give two empty fields, so the line still has the four fields of the
      // header.
      QTest::newRow("empty fields kept")
        << QByteArray("Date,Time,A,B\n2018-01-01,12:00:00,,\n") << true
        << QStringList {"Date|Time|A|B", "2018-01-01|12:00:00||"} << 0 << 1;
      // Quotes have no meaning here: the first line splits into four fields against three in the
      // header and is dropped.
      QTest::newRow("quoted comma still splits")
        << QByteArray("Date,Time,A\n2018-01-01,12:00:00,\"1,5\"\n2018-01-01,12:00:01,2\n") << true
        << QStringList {"Date|Time|A", "2018-01-01|12:00:01|2"} << 1 << 2;
      // The header only has to begin with "Date,Time". The record x,y,z is kept too, since the
      // number of fields decides validity and not whether the time can be parsed.
      QTest::newRow("rest of header line free")
        << QByteArray("Date,Timestamp,A\nx,y,z\n") << true << QStringList {"Date|Timestamp|A", "x|y|z"} << 0 << 1;
      // A refused header leaves nothing behind: no rows, and both counts stay 0 although a data
      // line follows.
      QTest::newRow("header check is case-sensitive")
        << QByteArray("date,time,A\nx,y,z\n") << false << QStringList() << 0 << 0;
      // The header is checked before stripping, so a blank in front is enough to refuse it.
      QTest::newRow("leading blank before the header")
        << QByteArray(" Date,Time,A\nx,y,z\n") << false << QStringList() << 0 << 0;
      QTest::newRow("empty file") << QByteArray() << false << QStringList() << 0 << 0;
    }

    void lines()
    {
      QFETCH(QByteArray, text);
      QFETCH(bool, headerOk);
      QFETCH(QStringList, kept);
      QFETCH(int, invalid);
      QFETCH(int, total);

      LogRecords records;
      const LogRecords::ReadResult result = readText(records, text);
      QCOMPARE(result.headerOk, headerOk);
      QCOMPARE(result.invalidLines, invalid);
      QCOMPARE(result.totalLines, total);
      QStringList got;
      // Row 0 is the header, so a log with one valid record has two rows.
      for (int r = 0; r < records.size(); ++r) {
        got << records.record(r).join(QLatin1Char('|'));
        // The stripped line is its fields joined again, byte for byte.
        QCOMPARE(QString::fromUtf8(records.line(r)), records.record(r).join(QLatin1Char(',')));
      }
      QCOMPARE(got, kept);
    }

    void utf8FieldsAndOutOfRange()
    {
      LogRecords records;
      readText(records, QByteArray("Date,Time,H\xc3\xb6he\n2018-01-01,12:00:00,\xe2\x82\xac\n"));
      QCOMPARE(records.field(0, 2), QString::fromUtf8("H\xc3\xb6he"));
      QCOMPARE(records.field(1, 2), QString::fromUtf8("\xe2\x82\xac"));
      // Row 2 lies past the header and the single record, and column 3 past the last field; both
      // read as an empty string.
      QCOMPARE(records.field(2, 0), QString());
      QCOMPARE(records.field(1, 3), QString());
      QVERIFY(records.record(-1).isEmpty());
    }

    void times_data()
    {
      QTest::addColumn<QString>("date");
      QTest::addColumn<QString>("time");
      QTest::addColumn<bool>("valid");
      QTest::addColumn<QString>("expected");  // ISO text, local time

      QTest::newRow("seconds") << "2018-06-30" << "14:03:27" << true << "2018-06-30T14:03:27.000";
      QTest::newRow("milliseconds") << "2018-06-30" << "14:03:27.250" << true << "2018-06-30T14:03:27.250";
      QTest::newRow("end of year") << "2018-12-31" << "23:59:59.999" << true << "2018-12-31T23:59:59.999";
      QTest::newRow("no such day") << "2018-02-30" << "12:00:00" << false << "";
      QTest::newRow("hour 24") << "2018-01-01" << "24:00:00" << false << "";
      QTest::newRow("minute 60") << "2018-01-01" << "12:60:00" << false << "";
      QTest::newRow("short time") << "2018-01-01" << "12:00" << false << "";
      QTest::newRow("letters") << "2018-01-01" << "12:0a:00" << false << "";
      // A fraction needs its three digits; .25 is refused and not read as 250 ms.
      QTest::newRow("two millisecond digits") << "2018-01-01" << "12:00:00.25" << false << "";
      QTest::newRow("empty") << "" << "" << false << "";
    }

    void times()
    {
      QFETCH(QString, date);
      QFETCH(QString, time);
      QFETCH(bool, valid);
      QFETCH(QString, expected);

      const QByteArray d = date.toLatin1();
      const QByteArray t = time.toLatin1();
      LogTimeParser parser;
      qint64 msecs = 0;
      QCOMPARE(parser.parse(d.constData(), d.size(), t.constData(), t.size(), &msecs), valid);
      if (valid) {
        // The parser reads the texts as local time, so the way back must use local time as well.
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(msecs, Qt::LocalTime).toString(Qt::ISODateWithMs), expected);
        // A second parse with the hour cached gives the same.
        qint64 again = 0;
        QVERIFY(parser.parse(d.constData(), d.size(), t.constData(), t.size(), &again));
        QCOMPARE(again, msecs);
      }
    }

    void hourCacheFollowsTheDate()
    {
      LogTimeParser parser;
      qint64 first = 0;
      qint64 second = 0;
      QVERIFY(parser.parse("2018-01-01", 10, "12:30:00", 8, &first));
      // Both times share the hour 12, so a cache that looked at the hour alone would return the
      // first day again and the difference would be 0.
      QVERIFY(parser.parse("2018-01-02", 10, "12:30:00", 8, &second));
      QCOMPARE(second - first, qint64(86400) * 1000);
    }

    // A big file is read and indexed by several threads: the records, their times and the
    // counts are those of one pass over the same bytes, wherever the parts split.
    void bigFileReadInParts()
    {
      QByteArray text = "Date,Time,Alt(m),GPS,Note\r\n";
      // Ten lines share each second: i = 123 gives 10:00:12.300. The loop stops once the text has
      // reached 12 MiB.
      for (int i = 0; text.size() < (12 << 20); ++i) {
        const int second = i / 10;
        QByteArray line = QByteArrayLiteral("2018-06-01,") +
                          QTime(10, 0).addSecs(second).toString(QStringLiteral("HH:mm:ss")).toLatin1() + '.' +
                          QByteArray::number(i % 10) + "00," + QByteArray::number(i % 977) + ",46.5 7.25,";
        // 101 is odd and the line ending alternates, so each special line occurs with both
        // endings: i = 7 ends in a line feed, i = 108 in CRLF.
        switch (i % 101) {
          case 7: line = "2018-06-01,10:00:00,short"; break;                  // invalid
          case 13: line.clear(); break;                                        // empty line, invalid
          case 29: line = " 2018-06-01,noon,1,2,  padded\t"; break;         // bad time, blanks
          case 31: line += QByteArray(300, 'x'); break;                        // a long line
          default: line += "ok"; break;
        }
        text += line + (i % 2 ? "\n" : "\r\n");
      }
      text += "2018-06-01,23:59:59.999,1,2,no line feed";

      QTemporaryFile file;
      QVERIFY(file.open());
      QCOMPARE(file.write(text), qint64(text.size()));
      QVERIFY(file.flush());
      // Writing leaves the position at the end of the file, so it is rewound before the read.
      QVERIFY(file.seek(0));
      LogRecords parted;
      const LogRecords::ReadResult partedResult = parted.read(file);
      LogRecords whole;
      const LogRecords::ReadResult wholeResult = whole.read(text);  // a buffer: one pass

      QVERIFY(partedResult.headerOk && wholeResult.headerOk);
      QCOMPARE(partedResult.invalidLines, wholeResult.invalidLines);
      QCOMPARE(partedResult.totalLines, wholeResult.totalLines);
      // Two lines in every 101 are invalid. The bound makes sure that the comparison above did not
      // just match two small counts.
      QVERIFY(wholeResult.invalidLines > 1000);
      QCOMPARE(parted.size(), whole.size());
      QCOMPARE(parted.fieldCount(), 5);
      for (int r = 0; r < whole.size(); ++r) {
        QCOMPARE(parted.line(r), whole.line(r));
        // Both start at 0 for each row, so a value left from the row before cannot hide a
        // difference.
        qint64 a = 0, b = 0;
        QCOMPARE(parted.time(r, &a), whole.time(r, &b));
        QCOMPARE(a, b);
      }
      // The last line has no line feed and must still be a record when the file is read in parts.
      QCOMPARE(parted.record(whole.size() - 1).last(), QStringLiteral("no line feed"));
    }

    void tooLargeIsRefused()
    {
      // A device that claims more than the bound is not read at all.
      class Huge : public QIODevice
      {
        public:
          Huge() { open(QIODevice::ReadOnly); }
          // One byte over the limit, the smallest size that must be refused.
          qint64 size() const override { return LogRecords::maxSize + 1; }
          bool isSequential() const override { return false; }
        protected:
          // Would deliver data without end, so a reader that ignored the size would get bytes and
          // be counted.
          qint64 readData(char * data, qint64 max) override
          {
            ++reads;
            std::memset(data, 'a', size_t(max));
            return max;
          }
          qint64 writeData(const char *, qint64) override { return -1; }
        public:
          int reads = 0;
      } huge;
      LogRecords records;
      const LogRecords::ReadResult result = records.read(huge);
      QVERIFY(result.tooLarge);
      QVERIFY(records.isEmpty());
      // Zero reads shows that the size alone led to the refusal.
      QCOMPARE(huge.reads, 0);
    }
};

// Needs no widgets, so the test runs with a core application and without a display.
QTEST_GUILESS_MAIN(TestLogRecords)
#include "tst_logrecords.moc"
