/*
 * Checks Intel HEX handling through HexInterface: single records, field extraction, the layout of
 * a whole written text, and loading of good and damaged input. writeHex and readHex put a
 * QTextStream over a string, so the data stays in memory, and pattern supplies bytes for the
 * layout and round-trip tests. Qt Test calls a _data slot first, then the slot it is named after
 * once per row.
 */
#include "hexinterface.h"

#include <QTest>
#include <QTextStream>

#include <vector>

namespace {

QByteArray pattern(int size)
{
  QByteArray data(size, '\0');
  // The i / 251 term shifts the sequence, which would otherwise repeat after 256 bytes. Offset 0
  // holds 0 but offset 0x10000 holds 5 (261 & 0xFF), so data placed in the wrong 64 KiB block
  // shows up.
  for (int i = 0; i < size; i++)
    data[i] = char((i * 7 + i / 251) & 0xFF);
  return data;
}

QString writeHex(const QByteArray& data)
{
  QString text;
  QTextStream stream(&text);
  HexInterface hex(stream);
  hex.save(reinterpret_cast<const uint8_t*>(data.constData()), data.size());
  return text;
}

int readHex(const QString& text, QByteArray& out, int maxSize)
{
  QString copy = text;
  QTextStream stream(&copy);
  HexInterface hex(stream);
  // The buffer keeps its full maxSize length whatever load returns, so callers cut it to the
  // result themselves.
  out = QByteArray(maxSize, '\0');
  return hex.load(reinterpret_cast<uint8_t*>(out.data()), maxSize);
}

}  // namespace

class TestHexInterface : public QObject
{
    Q_OBJECT

  private slots:
    void records_data();
    void records();
    void getValueFromLine_data();
    void getValueFromLine();
    void writerLayout();
    void roundTrip_data();
    void roundTrip();
    void reader_data();
    void reader();
};

void TestHexInterface::records_data()
{
  QTest::addColumn<QString>("record");
  QTest::addColumn<QString>("expected");
  // The second argument of iHEXLine is both the record address and the index into the array, so
  // the bytes 1, 2, 3 must sit at 0x10. The checksum makes the record sum to zero: 03 + 10 + 01 +
  // 02 + 03 = 0x19, giving E7.
  const uint8_t three[0x13] = { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3 };
  QTest::newRow("data") << HexInterface::iHEXLine(three, 0x10, 3) << ":03001000010203E7";
  const uint8_t high[2] = { 0xAB, 0xFF };
  QTest::newRow("upper case") << HexInterface::iHEXLine(high, 0, 2) << ":02000000ABFF54";
  QTest::newRow("segment 1") << HexInterface::iHEXExtRec(1) << ":020000021000EC";
  QTest::newRow("segment 2") << HexInterface::iHEXExtRec(2) << ":020000022000DC";
  QTest::newRow("linear 1") << HexInterface::iHEXExtLinearRec(1) << ":020000040001F9";
  QTest::newRow("linear 0x1F") << HexInterface::iHEXExtLinearRec(0x1F) << ":02000004001FDB";
}

void TestHexInterface::records()
{
  QFETCH(QString, record);
  QFETCH(QString, expected);
  QCOMPARE(record, expected);
}

void TestHexInterface::getValueFromLine_data()
{
  QTest::addColumn<QString>("line");
  QTest::addColumn<int>("pos");
  QTest::addColumn<int>("len");
  QTest::addColumn<int>("value");
  // Positions count the colon as 0, so the byte count starts at 1 and the address at 3.
  QTest::newRow("count") << ":03001000010203E7" << 1 << 2 << 3;
  QTest::newRow("address") << ":03001000010203E7" << 3 << 4 << 0x10;
  QTest::newRow("not hex") << ":0G001000" << 1 << 2 << -1;
  QTest::newRow("too short") << ":03" << 3 << 4 << -1;
}

void TestHexInterface::getValueFromLine()
{
  QFETCH(QString, line);
  QFETCH(int, pos);
  QFETCH(int, len);
  QFETCH(int, value);
  QCOMPARE(HexInterface::getValueFromLine(line, pos, len), value);
}

void TestHexInterface::writerLayout()
{
  const QByteArray data = pattern(0x10010);
  const QStringList lines = writeHex(data).split('\n');
  QCOMPARE(lines.size(), 2048 + 1 + 1 + 1 + 1);  // the text ends with a line feed
  QCOMPARE(lines[2047].mid(3, 4), QString("FFE0"));
  QCOMPARE(lines[2048], QString(":020000021000EC"));
  QCOMPARE(lines[2049].left(9), QString(":10000000"));
  QCOMPARE(lines[2050], QString(":00000001FF"));
  QCOMPARE(lines[2051], QString());
  QCOMPARE(writeHex(QByteArray()), QString(":00000001FF\n"));
}

void TestHexInterface::roundTrip_data()
{
  QTest::addColumn<int>("size");
  for (int size : { 1, 31, 32, 33, 0x10000, 0x10010, 0x80000, 0x100000, 0x100000 + 5, 0x200000 })
    QTest::addRow("%d", size) << size;
}

void TestHexInterface::roundTrip()
{
  QFETCH(int, size);
  const QByteArray data = pattern(size);
  const QString text = writeHex(data);
  // Up to and including 1 MiB the writer uses segment records; one byte more brings in linear
  // ones.
  if (size > 0x100000)
    QVERIFY(text.contains(":02000004"));
  else
    QVERIFY(!text.contains(":02000004"));
  QByteArray back;
  QCOMPARE(readHex(text, back, 0x200000), size);
  QCOMPARE(back.left(size), data);
  // Writing what was read gives the same text.
  QCOMPARE(writeHex(back.left(size)), text);
}

void TestHexInterface::reader_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("maxSize");
  QTest::addColumn<int>("result");
  QTest::addColumn<int>("checkOffset");
  QTest::addColumn<int>("checkValue");
  // The result is one past the last byte loaded: 0x10 + 3 = 0x13. Rejected input gives 0.
  QTest::newRow("plain") << ":03001000010203E7\n:00000001FF\n" << 64 << 0x13 << 0x12 << 3;
  QTest::newRow("foreign lines around") << "GORM EEPROM FILE\n\n:03001000010203E7\r\n:00000001FF\nrest\n" << 64 << 0x13
                                        << 0x10 << 1;
  QTest::newRow("no data") << ":00000001FF\n" << 64 << 0 << 0 << 0;
  QTest::newRow("bad checksum") << ":03001000010203E8\n" << 64 << 0 << 0 << 0;
  QTest::newRow("beyond the buffer") << ":03001000010203E7\n" << 0x12 << 0 << 0 << 0;
  QTest::newRow("bad count") << ":0X001000010203E7\n" << 64 << 0 << 0 << 0;
  // Linear value 1 puts the base at 0x10000, so address 0x20 lands at 0x10020. In the next row
  // segment value 0x2000 is multiplied by 16, giving 0x20020.
  QTest::newRow("linear address") << ":020000040001F9\n:0100200042\x39\x44\n" << 0x20000 << 0x10021 << 0x10020 << 0x42;
  QTest::newRow("segment address") << ":020000022000DC\n:0100200042\x39\x44\n" << 0x30000 << 0x20021 << 0x20020 << 0x42;
  QTest::newRow("data after end record") << ":00000001FF\n:03001000010203E7\n" << 64 << 0x13 << 0x11 << 2;
}

void TestHexInterface::reader()
{
  QFETCH(QString, text);
  QFETCH(int, maxSize);
  QFETCH(int, result);
  QFETCH(int, checkOffset);
  QFETCH(int, checkValue);
  QByteArray out;
  QCOMPARE(readHex(text, out, maxSize), result);
  // A zero result has no loaded byte to compare.
  if (result)
    QCOMPARE(int(uint8_t(out[checkOffset])), checkValue);
}

QTEST_GUILESS_MAIN(TestHexInterface)
#include "tst_hexinterface.moc"
