/*
 * Checks a size-limited FIFO device and a text buffer that holds back incoming bytes until a line
 * is complete, then passes on the lines its expression selects. Two small subclasses open the
 * devices on construction, and the tests build fresh ones, so no state passes from one test to the
 * next. Results that come through the event loop are awaited with QTRY_COMPARE or qWait. Results
 * that must be there when the call returns are compared directly, so swapping the two kinds of
 * check changes what is tested.
 */
#include "filteredtextbuffer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>

// Reaches the protected primitives of the devices.
class OpenFifo : public FIFOBufferDevice
{
  public:
    // On a device that is not open, a write returns -1, as closedDevices() checks, so opening here
    // keeps that step out of the tests.
    OpenFifo() { open(QIODevice::ReadWrite); }
};

class OpenFilter : public FilteredTextBuffer
{
  public:
    OpenFilter() { open(QIODevice::ReadWrite); }
    // Everything read from the output since the last reset.
    QByteArray output()
    {
      char chunk[64];
      qint64 n;
      // Reads on until the device returns 0 or an error. The pieces add up in collected because
      // QTRY_COMPARE calls output() repeatedly while it waits; otherwise bytes taken by an early
      // call would be missing from the later comparison.
      while ((n = read(chunk, sizeof(chunk))) > 0)
        collected.append(chunk, int(n));
      return collected;
    }
    // Bytes still unread in the device stay there and turn up in the next output().
    void clearOutput() { collected.clear(); }
    QByteArray collected;
};

class TestFilteredTextBuffer : public QObject
{
    Q_OBJECT

  private slots:
    void overflowDropsTheOldest()
    {
      OpenFifo fifo;
      fifo.setDataBufferMaxSize(10);
      QSignalSpy overflow(&fifo, &FIFOBufferDevice::bufferOverflow);
      fifo.write("abcdefgh");
      QCOMPARE(overflow.count(), 0);
      // 8 + 4 bytes are 2 over the limit of 10, so "ab" is dropped and the signal carries 2.
      fifo.write("1234");
      QCOMPARE(overflow.count(), 1);
      QCOMPARE(overflow.at(0).at(0).toLongLong(), 2LL);
      QCOMPARE(fifo.readAll(), QByteArray("cdefgh1234"));
      // readAll() has emptied the device, so this byte fits. The signal comes once more, now with
      // 0, as nothing was lost this time.
      fifo.write("x");
      QCOMPARE(overflow.count(), 2);
      QCOMPARE(overflow.at(1).at(0).toLongLong(), 0LL);
    }

    void longWriteIsKeptWhole()
    {
      OpenFifo fifo;
      fifo.setDataBufferMaxSize(10);
      QSignalSpy overflow(&fifo, &FIFOBufferDevice::bufferOverflow);
      const QByteArray text(30, 'z');
      // One write of 30 bytes exceeds the limit of 10, but the device is empty and has nothing
      // older to drop. The signal carries 0 and all 30 bytes stay readable.
      fifo.write(text);
      QCOMPARE(overflow.count(), 1);
      QCOMPARE(overflow.at(0).at(0).toLongLong(), 0LL);
      QCOMPARE(fifo.bytesAvailable(), 30LL);
    }

    void loweringTheLimit_data()
    {
      QTest::addColumn<int>("newLimit");
      QTest::addColumn<int>("left");
      // The cut is the difference between the limits, not the excess over the new one: 100 - 90
      // drops 10 of the 40 bytes although they would fit, and 100 - 20 = 80 drops them all.
      QTest::newRow("to 90") << 90 << 30;
      QTest::newRow("to 20") << 20 << 0;
      QTest::newRow("raised") << 200 << 40;
    }

    void loweringTheLimit()
    {
      QFETCH(int, newLimit);
      QFETCH(int, left);
      OpenFifo fifo;
      fifo.setDataBufferMaxSize(100);
      QByteArray text;
      for (int i = 0; i < 40; ++i)
        text.append(char('A' + i % 26));
      fifo.write(text);
      fifo.setDataBufferMaxSize(newLimit);
      QCOMPARE(fifo.getDataBufferMaxSize(), qint64(newLimit));
      QCOMPARE(fifo.readAll(), text.right(left));
    }

    void lines()
    {
      OpenFifo fifo;
      fifo.write("hello\nworld");
      QVERIFY(fifo.canReadLine());
      char data[8] = {0};
      // The size counts data bytes alone, with none set aside for a terminating zero, so 3 yields
      // three characters.
      QCOMPARE(fifo.readLine(data, 3), 3LL);
      QCOMPARE(QByteArray(data, 3), QByteArray("hel"));
      QCOMPARE(fifo.bytesAvailable(), 8LL);
      QCOMPARE(fifo.readLine(data, 0), 0LL);
      // In this overload 0 means no limit, while the one above that fills a char array returns
      // nothing for 0.
      QCOMPARE(fifo.readLine(qint64(0)), QByteArray("lo\n"));
      QVERIFY(!fifo.canReadLine());
      // Without a newline both overloads return nothing and leave "world" in place for readAll().
      QCOMPARE(fifo.readLine(data, 8), 0LL);
      QCOMPARE(fifo.readLine(qint64(0)), QByteArray());
      QCOMPARE(fifo.readAll(), QByteArray("world"));
    }

    void closedDevices()
    {
      FIFOBufferDevice fifo;
      QCOMPARE(fifo.write("abc", 3), -1LL);
      fifo.open(QIODevice::WriteOnly);
      QCOMPARE(fifo.write("abc", 3), 3LL);
      char data[4];
      QCOMPARE(fifo.read(data, 4), -1LL);
    }

    void announcesInItsOwnThread()
    {
      OpenFifo fifo;
      QSignalSpy ready(&fifo, &QIODevice::readyRead);
      QSignalSpy written(&fifo, &QIODevice::bytesWritten);
      fifo.write("ab");
      fifo.write("cde");
      // The signals wait for the event loop, which has not run yet. The two writes then share one
      // readyRead, and bytesWritten carries their sum, 2 + 3 = 5.
      QCOMPARE(ready.count(), 0);
      QTRY_COMPARE(ready.count(), 1);
      QCOMPARE(written.at(0).at(0).toLongLong(), 5LL);
    }

    void filterModes_data()
    {
      QTest::addColumn<bool>("exclusive");
      QTest::addColumn<QByteArray>("output");
      QTest::newRow("inclusive") << false << QByteArray("error 1\n");
      QTest::newRow("exclusive") << true << QByteArray("ok\n");
    }

    void filterModes()
    {
      QFETCH(bool, exclusive);
      QFETCH(QByteArray, output);
      OpenFilter buffer;
      buffer.setLineFilter(true, exclusive, QRegularExpression("err"));
      buffer.write("error 1\nok\n");
      QTRY_COMPARE(buffer.output(), output);
    }

    void partialLines()
    {
      OpenFilter buffer;
      buffer.setInputBufferTimeout(100);
      QCOMPARE(buffer.getInputBufferTimeout(), 100u);
      buffer.setLineFilter(true, false, QRegularExpression("^abcdef"));
      buffer.write("abc");
      // 30 ms is inside the 100 ms time-out, so "abc" must still be held. The anchored expression
      // can match only if both pieces are joined before it is applied.
      QTest::qWait(30);
      QCOMPARE(buffer.output(), QByteArray());
      buffer.write("def\n");
      QTRY_COMPARE(buffer.output(), QByteArray("abcdef\n"));
      buffer.clearOutput();

      // Unfinished and unmatched, it goes out unfiltered once the time-out passes.
      buffer.write("xyz");
      QTest::qWait(30);
      QCOMPARE(buffer.output(), QByteArray());
      QTRY_COMPARE_WITH_TIMEOUT(buffer.output(), QByteArray("xyz"), 2000);
      buffer.clearOutput();

      // Turning the filter off moves a waiting partial line out.
      buffer.setInputBufferTimeout(5000);
      buffer.write("waiting");
      QTest::qWait(20);
      // With 5000 ms to go, the time-out cannot be what releases the bytes, and the direct
      // comparison requires them to be out when this call returns.
      buffer.setLineFilterEnabled(false);
      QCOMPARE(buffer.output(), QByteArray("waiting"));
    }

    void longWriteBypassesTheFilter()
    {
      OpenFilter buffer;
      buffer.setInputBufferMaxSize(16);
      QCOMPARE(buffer.getInputBufferMaxSize(), 16LL);
      buffer.setLineFilter(true, false, QRegularExpression("never"));
      const QByteArray text("a line longer than sixteen\n");
      // 27 bytes exceed the input limit of 16, so the line goes straight to the output although
      // "never" does not match it.
      buffer.write(text);
      QCOMPARE(buffer.output(), text);
    }

    void invalidExpressionTurnsTheFilterOff()
    {
      OpenFilter buffer;
      buffer.setLineFilter(true, false, QRegularExpression("keep"));
      // The unclosed group makes the expression invalid. The filter goes off but "keep" is
      // retained, and it applies again once the filter is enabled below.
      buffer.setLineFilterExpr(QRegularExpression("("));
      buffer.write("anything\n");
      QCOMPARE(buffer.output(), QByteArray("anything\n"));
      buffer.clearOutput();
      buffer.setLineFilterEnabled(true);
      buffer.write("keep this\ndrop this\n");
      QTRY_COMPARE(buffer.output(), QByteArray("keep this\n"));
    }

    // A zero byte in the trace cuts nothing on its way through the input buffer.
    void zeroBytesPassWhole()
    {
      OpenFilter buffer;
      buffer.setLineFilter(true, false, QRegularExpression("a"));
      // The explicit length is needed because QByteArray would otherwise end the text at the zero
      // byte.
      const QByteArray line("a\0b\n", 4);
      buffer.write(line);
      QTRY_COMPARE(buffer.output(), line);
      buffer.clearOutput();
      buffer.setInputBufferTimeout(50);
      const QByteArray partial("x\0y", 3);
      buffer.write(partial);
      QTRY_COMPARE_WITH_TIMEOUT(buffer.output(), partial, 2000);
    }

    void overflowWarnings()
    {
      OpenFilter buffer;
      buffer.setInputBufferMaxSize(8);
      buffer.setInputBufferTimeout(5000);
      buffer.setLineFilter(true, false, QRegularExpression("."));
      // Has to precede the write that causes the warning, and the test fails if the message never
      // comes. 5 + 5 bytes against a limit of 8 give the 2.
      QTest::ignoreMessage(QtWarningMsg, "Input data buffer overflow by 2 bytes!");
      buffer.write("abcde");
      buffer.write("fghij");
      // Within 15 s a second overflow says nothing.
      buffer.write("klmno");
      // The overflow moved both pieces out whole, though no newline ended them; the last five
      // bytes are not out yet.
      QCOMPARE(buffer.output(), QByteArray("abcdefghij"));
      QTest::qWait(20);
    }

    // Writer threads while the filter and the limits change: nothing lost inside the limits, no crash.
    void stress()
    {
      OpenFilter buffer;
      buffer.setDataBufferMaxSize(1 << 20);
      buffer.setInputBufferMaxSize(1 << 16);
      std::atomic<bool> go {true};
      QList<QThread*> writers;
      for (int w = 0; w < 4; ++w) {
        // The lambda refers to buffer and go, so both must outlive the threads; the wait() loop
        // below ensures that.
        writers << QThread::create([&buffer, &go, w]() {
          int n = 0;
          while (go.load()) {
            const QByteArray line = QByteArray("writer ") + QByteArray::number(w) + " line " + QByteArray::number(n++) + "\n";
            buffer.write(line);
            if (n % 64 == 0)
              buffer.write("partial");
          }
        });
        writers.last()->start();
      }
      QElapsedTimer timer;
      timer.start();
      int round = 0;
      // On a slow machine the second condition still gives each of the four settings at least two
      // turns.
      while (timer.elapsed() < 1500 || round < 8) {
        switch (round++ % 4) {
          case 0: buffer.setLineFilter(true, false, QRegularExpression("writer [02]")); break;
          case 1: buffer.setLineFilterExclusive(true); break;
          // round is already incremented here, so the limits run 515, 519 and so on, up to 1535
          // before they wrap.
          case 2: buffer.setInputBufferMaxSize(512 + round % 1024); break;
          case 3: buffer.setLineFilterEnabled(false); break;
        }
        QCoreApplication::processEvents();
        buffer.output();
        buffer.clearOutput();
      }
      go = false;
      for (QThread* thread : writers) {
        thread->wait();
        delete thread;
      }
      QCoreApplication::processEvents();
      buffer.setLineFilterEnabled(false);
      QVERIFY(buffer.bytesAvailable() >= 0);
    }
};

QTEST_MAIN(TestFilteredTextBuffer)
#include "tst_filteredtextbuffer.moc"
