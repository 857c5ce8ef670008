/*
 * Checks the bit-level coding of the field classes, the conversion tables and the numeric
 * transforms. A typical test binds a field to a local variable, exports it, compares the raw
 * bytes, then imports bytes and reads the variable back. Fields work on the bound variable itself,
 * so a test can change the variable between two exports, and the variable has to outlive its
 * field. Fields grouped under a StructField are coded one after another in append order, and
 * conversion errors found on export are collected in the errors list of a TestRecord.
 */
#include "kelvrafields.h"
#include "testrecord.h"

#include <QBitArray>
#include <QElapsedTimer>
#include <QtTest>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

  // Lives at namespace scope because a Qt message handler is a plain function pointer and cannot
  // carry state. It keeps its content between uses, so a test has to clear it before installing
  // the handler.
  QStringList capturedMessages;

  // Other log categories are dropped, which keeps the message indexes in importTraces stable. The
  // category is wrapped in a QByteArray so that the text is compared and not the pointer.
  void captureMessage(QtMsgType, const QMessageLogContext & context, const QString & text)
  {
    if (QByteArray(context.category) == "eeprom.import")
      capturedMessages << text;
  }

  // Pairs are model value first, stored value second, and are added in list order. That order
  // matters, because a lookup returns the first match: {{1, 0}, {2, 0}} imports 0 as 1.
  class TestTable : public ConversionTable
  {
    public:
      TestTable(std::initializer_list<std::pair<int, int>> pairs)
      {
        for (const auto & pair : pairs)
          addConversion(pair.first, pair.second);
      }
  };

  // This function and the next are not inverses of each other, so a field that swapped its export
  // and import functions would give different numbers: 5 exports as 15, and 3 imports as 6.
  int plusTen(int value) { return value + 10; }
  int timesTwo(int value) { return value * 2; }

}

// Qt Test runs the private slots as tests, with initTestCase first. A slot whose name ends in
// _data fills the rows for the slot of the same name without the suffix, which then runs once per
// row.
class TestDataFields : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      // Filter rules are global to the process. Import tracing stays off except inside
      // importTraces, which switches it on and back off, so it does not add to the time measured
      // in speedOfLargeRecord.
      QLoggingCategory::setFilterRules("eeprom.import=false");
    }

    void importTraces()
    {
      QLoggingCategory::setFilterRules("eeprom.import=true");
      capturedMessages.clear();
      QtMessageHandler previous = qInstallMessageHandler(captureMessage);
      unsigned value = 0;
      UnsignedField<8> field(nullptr, value);
      field.Import(QByteArray("\x2A", 1));
      char text[4] = {};
      ZCharField<3> name(nullptr, text);
      // The explicit length is needed because the data contains a zero byte; without it the
      // QByteArray would end at the first zero and hold two bytes instead of three.
      name.Import(QByteArray("\x01\x02\x00", 3));
      TestTable table({{10, 1}});
      int member = 0;
      ConversionField<UnsignedField<4>> hit(nullptr, member, &table, "Function");
      hit.Import(QByteArray("\x01", 1));
      const int afterHit = capturedMessages.size();
      hit.Import(QByteArray("\x09", 1));
      // The old handler goes back before the first comparison, since a failing QCOMPARE returns
      // from the function at once and would leave the capturing handler installed for later tests.
      qInstallMessageHandler(previous);
      QLoggingCategory::setFilterRules("eeprom.import=false");

      QCOMPARE(capturedMessages.value(0), QString("\timported Unsigned<8>: 0x2a(42)"));
      QCOMPARE(capturedMessages.value(1), QString("\timported ZChar<3>: 'AB'"));
      // a table hit logs the wrapper and the inner field, a miss the conversion too
      QCOMPARE(afterHit, 4);
      // Two messages come from the plain fields and two from the hit, which makes the four above;
      // the miss adds three more. Code 9 is not in the table, so the member ends as 0.
      QCOMPARE(capturedMessages.size(), 7);
      QCOMPARE(capturedMessages.value(2), QString("\timporting TransformedField Function:"));
      QVERIFY(capturedMessages.last().startsWith("\timported ConversionField<Function>:"));
      QVERIFY(capturedMessages.last().contains("before: 9, after: 0"));
    }

    void packsLeastSignificantBitFirst()
    {
      // The first field takes the lowest bits: 5 fills bits 0 to 2 and 1 lands in bit 3, so the
      // byte is 5 + 8 = 0x0D.
      unsigned a = 5, b = 1;
      StructField record(nullptr, "record");
      record.Append(new UnsignedField<3>(&record, a));
      record.Append(new UnsignedField<5>(&record, b));
      QCOMPARE(record.size(), 8);
      QCOMPARE(exportBytes(record), QByteArray("\x0D", 1));

      // The middle field straddles two bytes. With 3 in bits 0 to 3, 0xA5 in bits 4 to 11 and 1 in
      // bits 12 to 15 the number is 0x1A53, written low byte first as 53 1A.
      unsigned c = 3, d = 0xA5, e = 1;
      StructField record2(nullptr, "record2");
      record2.Append(new UnsignedField<4>(&record2, c));
      record2.Append(new UnsignedField<8>(&record2, d));
      record2.Append(new UnsignedField<4>(&record2, e));
      QCOMPARE(exportBytes(record2), QByteArray("\x53\x1A", 2));

      // Thirteen bits need two bytes; the three unused high bits of the second byte are zero.
      unsigned all = 0x1FFF;
      UnsignedField<13> thirteen(nullptr, all);
      QCOMPARE(exportBytes(thirteen), QByteArray("\xFF\x1F", 2));
    }

    void bitsToBytesWithOffset()
    {
      // Three set bits placed at offset 6 occupy bits 6, 7 and 8. The first two give 0xC0 and the
      // third spills into a second byte as 0x01. Both bit array types have to give the same bytes.
      QBitArray bits(3, true);
      QCOMPARE(DataField::bitsToBytes(bits, 6), QByteArray("\xC0\x01", 2));
      BitArray compact(3);
      for (int i = 0; i < 3; i++)
        compact.setBit(i);
      QCOMPARE(DataField::bitsToBytes(compact, 6), QByteArray("\xC0\x01", 2));
      BitArray fromBytes = DataField::bytesToBits(QByteArray("\x01\x80", 2));
      QCOMPARE(fromBytes.size(), 16);
      QVERIFY(fromBytes.testBit(0));
      QVERIFY(fromBytes.testBit(15));
      QVERIFY(!fromBytes.testBit(7));
    }

    void bitArrayRunsAcrossWords()
    {
      // The 64 bits start at bit 60 and so cover bits 60 to 123. Bit 59 and bits 124 to 131 are
      // read back to show that the write did not touch its neighbours.
      BitArray bits(200);
      bits.writeBits(60, 64, 0xF0F0F0F0F0F0F0F5ULL);
      QCOMPARE(bits.readBits(60, 64), quint64(0xF0F0F0F0F0F0F0F5ULL));
      QCOMPARE(bits.readBits(59, 1), quint64(0));
      QCOMPARE(bits.readBits(124, 8), quint64(0));
      // Clears bits 62 to 65, which are bits 2 to 5 of the value written at 60. Its low byte 0xF5
      // is 11110101, and without those four bits it is 11000001, or 0xC1.
      bits.writeBits(62, 4, 0);
      QCOMPARE(bits.readBits(60, 8), quint64(0xC1));
      BitArray copy(200);
      // Copies 130 bits from position 60 to position 3, so source and target are aligned
      // differently and the run is longer than two 64-bit reads.
      copy.copyBits(3, bits, 60, 130);
      QCOMPARE(copy.readBits(3, 64), bits.readBits(60, 64));
    }

    void emptyStruct()
    {
      // A struct without fields is a valid record: importing zero bytes into it returns 0, the
      // success result, and not the -1 of input that is too short.
      StructField empty(nullptr, "empty");
      QCOMPARE(empty.size(), 0);
      QCOMPARE(exportBytes(empty), QByteArray());
      QCOMPARE(empty.Import(QByteArray()), 0);
    }

    void importTooShortLeavesRecordUnchanged()
    {
      // The record needs 24 bits. Two bytes would be enough for the first field, yet the import is
      // refused as a whole with -1 and neither variable changes. Surplus input is accepted: the
      // fourth byte is ignored, and bytes 02 03 read as 0x0302.
      unsigned a = 7, b = 9;
      StructField record(nullptr, "record");
      record.Append(new UnsignedField<8>(&record, a));
      record.Append(new UnsignedField<16>(&record, b));
      QCOMPARE(record.Import(QByteArray("\x01\x02", 2)), -1);
      QCOMPARE(a, 7u);
      QCOMPARE(b, 9u);
      QCOMPARE(record.Import(QByteArray("\x01\x02\x03\x04", 4)), 0);
      QCOMPARE(a, 1u);
      QCOMPARE(b, 0x0302u);
    }

    void dumpReturnsBitOffset()
    {
      // The second argument is the bit position at which the dump starts, and the result is the
      // position after it within a byte. Fields of 3 and 7 bits from 0 end at 10, giving 2; 3 bits
      // from 6 end at 9, giving 1. An empty struct hands its start position back.
      unsigned a = 5, b = 1;
      StructField record(nullptr, "record");
      QCOMPARE(record.Dump(0, 3), 3);
      record.Append(new UnsignedField<3>(&record, a));
      record.Append(new UnsignedField<7>(&record, b));
      QCOMPARE(record.Dump(0, 0), 2);
      UnsignedField<3> alone(nullptr, a);
      QCOMPARE(alone.Dump(1, 6), 1);
    }

    void unsignedFields()
    {
      // Without bounds, a value that is too wide is cut to its low bits: 20 is 10100 in binary and
      // its low four bits are 0100, or 4. The export leaves the variable alone; the import
      // afterwards sets it to 4.
      unsigned value = 20;
      UnsignedField<4> four(nullptr, value);
      QCOMPARE(exportBytes(four), QByteArray("\x04", 1));
      four.Import(exportBytes(four));
      QCOMPARE(value, 4u);

      value = 9;
      // The bounds 0 to 5 apply on export, where 9 is stored as 5. Import does not apply them, so
      // a stored 9 arrives as 9.
      UnsignedField<8> bounded(nullptr, value, 0, 5, "Multiplier");
      QCOMPARE(exportBytes(bounded), QByteArray("\x05", 1));
      bounded.Import(QByteArray("\x09", 1));
      QCOMPARE(value, 9u);

      // With a minimum above the maximum the minimum wins, whether the value is below both bounds,
      // between them or above them.
      UnsignedField<8> crossed(nullptr, value, 10, 5);
      for (unsigned v : {0u, 7u, 200u}) {
        value = v;
        QCOMPARE(exportBytes(crossed), QByteArray("\x0A", 1));
      }

      // Import replaces the whole variable and not just its low eight bits; otherwise the old high
      // byte would survive and the result would still be 0x1234.
      value = 0x1234;
      UnsignedField<8> low(nullptr, value);
      low.Import(QByteArray("\x34", 1));
      QCOMPARE(value, 0x34u);

      // Full-width fields are an edge case for any mask built by shifting, because shifting a
      // 32-bit value by 32, or a 64-bit one by 64, is undefined in C++.
      value = 4294967295u;
      UnsignedField<32> full(nullptr, value);
      QByteArray bytes = exportBytes(full);
      QCOMPARE(bytes, QByteArray("\xFF\xFF\xFF\xFF", 4));
      value = 0;
      full.Import(bytes);
      QCOMPARE(value, 4294967295u);

      unsigned long wide = 1UL << 63;
      BaseUnsignedField<unsigned long, 64> sixtyFour(nullptr, wide, "Wide");
      bytes = exportBytes(sixtyFour);
      QCOMPARE(bytes, QByteArray("\x00\x00\x00\x00\x00\x00\x00\x80", 8));
      wide = 0;
      sixtyFour.Import(bytes);
      QCOMPARE(wide, 1UL << 63);
    }

    void signedFields_data()
    {
      QTest::addColumn<int>("value");
      QTest::addColumn<QByteArray>("stored");
      QTest::addColumn<int>("imported");
      QTest::newRow("-1") << -1 << QByteArray("\xFF", 1) << -1;
      // Signed fields cut as well: 200 is stored as 0xC8, and since its top bit is set it reads
      // back as 200 - 256 = -56.
      QTest::newRow("200 cut") << 200 << QByteArray("\xC8", 1) << -56;
      QTest::newRow("-128") << -128 << QByteArray("\x80", 1) << -128;
      QTest::newRow("127") << 127 << QByteArray("\x7F", 1) << 127;
    }

    void signedFields()
    {
      QFETCH(int, value);
      QFETCH(QByteArray, stored);
      QFETCH(int, imported);
      int member = value;
      SignedField<8> field(nullptr, member);
      QCOMPARE(exportBytes(field), stored);
      member = 0;
      field.Import(stored);
      QCOMPARE(member, imported);
    }

    void signedSignExtension()
    {
      // In a one-bit signed field the single bit is the sign bit, so 1 is stored as 1 but comes
      // back as -1.
      int one = 1;
      SignedField<1> bit(nullptr, one);
      QCOMPARE(exportBytes(bit), QByteArray("\x01", 1));
      bit.Import(QByteArray("\x01", 1));
      QCOMPARE(one, -1);

      // Ten bits hold -512 to 511. Here -300 is stored as 1024 - 300 = 724, and import has to
      // extend the sign from bit 9, which is not at a byte boundary.
      int value = -300;
      SignedField<10> ten(nullptr, value);
      QByteArray bytes = exportBytes(ten);
      value = 0;
      ten.Import(bytes);
      QCOMPARE(value, -300);
    }

    void boolFields()
    {
      // Import looks at the lowest bit and not at whether the byte is nonzero, so 0x02 reads as
      // false and 0xFF as true.
      bool flag = true;
      BoolField<8> field(nullptr, flag);
      QCOMPARE(exportBytes(field), QByteArray("\x01", 1));
      field.Import(QByteArray("\x02", 1));
      QCOMPARE(flag, false);
      field.Import(QByteArray("\xFF", 1));
      QCOMPARE(flag, true);
    }

    void spareBits()
    {
      // Spare bits take up room in the image but keep nothing: whatever was imported, zeros are
      // exported. The 128-bit case is wider than any single machine word the other fields use.
      SpareBitsField<16> spare(nullptr);
      spare.Import(QByteArray("\xFF\xFF", 2));
      QCOMPARE(exportBytes(spare), QByteArray("\x00\x00", 2));
      SpareBitsField<128> wide(nullptr);
      wide.Import(QByteArray(16, '\xFF'));
      QCOMPARE(exportBytes(wide), QByteArray(16, '\0'));
    }

    void importReadsOnlyItsOwnBits()
    {
      unsigned value = 0;
      UnsignedField<4> field(nullptr, value);
      // The high four bits of 0xF3 belong to whatever would follow this field, so they must not
      // leak into the value, which is 3.
      field.Import(QByteArray("\xF3", 1));
      QCOMPARE(value, 3u);
    }

    void zcharCode_data()
    {
      QTest::addColumn<char>("character");
      QTest::addColumn<int>("index");
      // Upper case letters have codes 1 to 26 and lower case ones the same codes negated; digits
      // run from 27 for 0 to 36 for 9, and signs follow up to 40. Characters without a code share
      // 0 with the space. The last row is a negative number where char is signed, so it must not
      // be used as an index directly.
      QTest::newRow("A") << 'A' << 1;
      QTest::newRow("b") << 'b' << -2;
      QTest::newRow("9") << '9' << 36;
      QTest::newRow("_") << '_' << 37;
      QTest::newRow(",") << ',' << 40;
      QTest::newRow("#") << '#' << 0;
      QTest::newRow("space") << ' ' << 0;
      QTest::newRow("high") << char(0xE9) << 0;
    }

    void zcharCode()
    {
      QFETCH(char, character);
      QFETCH(int, index);
      QCOMPARE(int(char2idx(character)), index);
    }

    void zcharDecode()
    {
      // The sign matters for letters alone: -27 still gives the digit 0. Codes beyond 40 in either
      // direction become a space, including -128, whose positive counterpart does not fit in a
      // signed char.
      QCOMPARE(idx2char(-27), '0');
      QCOMPARE(idx2char(-40), ',');
      QCOMPARE(idx2char(41), ' ');
      QCOMPARE(idx2char(-41), ' ');
      QCOMPARE(idx2char(-128), ' ');
      QCOMPARE(idx2char(26), 'Z');
      QCOMPARE(idx2char(-26), 'z');
      for (int c = 0; c < 128; c++) {
        signed char idx = char2idx(char(c));
        // Characters that map to 0 are skipped, because 0 decodes to a space whichever character
        // it came from.
        if (idx != 0)
          QCOMPARE(int(idx2char(idx)), c);
      }
    }

    void zcharFields_data()
    {
      QTest::addColumn<QByteArray>("text");
      QTest::addColumn<QByteArray>("stored");
      QTest::addColumn<QByteArray>("readBack");
      // A is 1, b is -2 or 0xFE, and 1 is 28 or 0x1C; the unused fourth place is 0. Since 0 is
      // also the code of a space, the trailing blank in a later row cannot be told from padding
      // and is lost, while leading and inner blanks are kept.
      QTest::newRow("Ab1") << QByteArray("Ab1") << QByteArray("\x01\xFE\x1C\x00", 4) << QByteArray("Ab1");
      QTest::newRow("inner blank") << QByteArray("a b") << QByteArray("\xFF\x00\xFE\x00", 4) << QByteArray("a b");
      QTest::newRow("leading blanks") << QByteArray("  A") << QByteArray("\x00\x00\x01\x00", 4) << QByteArray("  A");
      QTest::newRow("trailing blank") << QByteArray("AB ") << QByteArray("\x01\x02\x00\x00", 4) << QByteArray("AB");
      QTest::newRow("outside table") << QByteArray("?\xE9") << QByteArray(4, '\0') << QByteArray();
      QTest::newRow("too long") << QByteArray("ABCDEF") << QByteArray("\x01\x02\x03\x04", 4) << QByteArray("ABCD");
    }

    void zcharFields()
    {
      QFETCH(QByteArray, text);
      QFETCH(QByteArray, stored);
      QFETCH(QByteArray, readBack);
      char buffer[8] = {};
      strncpy(buffer, text.constData(), sizeof(buffer) - 1);
      ZCharField<4> field(nullptr, buffer);
      QCOMPARE(field.size(), 32);
      QCOMPARE(exportBytes(field), stored);
      // Filling the buffer with x proves that Import writes the terminating zero itself. A
      // ZCharField<4> therefore needs a buffer of at least five characters, as the row with four
      // stored letters shows.
      memset(buffer, 'x', sizeof(buffer));
      field.Import(stored);
      QCOMPARE(QByteArray(buffer), readBack);
    }

    void zcharSpecialBytes()
    {
      char buffer[4] = {'x', 'x', 'x', 'x'};
      ZCharField<3> field(nullptr, buffer);
      // As a signed byte 0xE5 is -27, which decodes to the digit 0; 0x29 is 41, just past the
      // table, and becomes a space; 1 is A.
      field.Import(QByteArray("\xE5\x29\x01", 3));
      QCOMPARE(QByteArray(buffer), QByteArray("0 A"));
    }

    void charFields()
    {
      // The leftover z characters after the zero tell the two modes apart: with true, everything
      // after the first zero is stored as zeros, with false the six bytes are stored as they
      // stand.
      char buffer[8] = {'a', 'b', 0, 'z', 'z', 'z', 'q', 0};
      CharField<6> padded(nullptr, buffer, true);
      QCOMPARE(exportBytes(padded), QByteArray("ab\0\0\0\0", 6));
      CharField<6> raw(nullptr, buffer, false);
      QCOMPARE(exportBytes(raw), QByteArray("ab\0zzz", 6));

      char target[7] = {0, 0, 0, 0, 0, 0, 0};
      CharField<6> field(nullptr, target, true);
      // Six stored characters fill the field with no zero among them, so the comparison passes the
      // length explicitly, and the seventh byte is checked to be still zero.
      field.Import(QByteArray("ABCDEF", 6));
      QCOMPARE(QByteArray(target, 6), QByteArray("ABCDEF"));
      QCOMPARE(target[6], '\0');
    }

    void conversionTableFirstMatch()
    {
      TestTable table({{1, 0}, {2, 0}});
      int result = -1;
      QVERIFY(table.importValue(0, result));
      QCOMPARE(result, 1);
      QVERIFY(table.exportValue(1, result));
      QCOMPARE(result, 0);
      QVERIFY(table.exportValue(2, result));
      QCOMPARE(result, 0);
      // A failed lookup returns false and sets the result to 0; the 5 shows that an old value does
      // not survive.
      result = 5;
      QVERIFY(!table.exportValue(3, result));
      QCOMPARE(result, 0);
      // Key and result are the same variable here, so the lookup must have taken the key before it
      // writes the result.
      int same = 2;
      QVERIFY(table.exportValue(same, same));
      QCOMPARE(same, 0);
    }

    // Large tables find the first match both ways, as a scan of their lists does:
    // keys that differ only in their high half, repeated keys, one-way entries.
    void conversionTableLargeFirstMatch()
    {
      ConversionTable table;
      for (int i = 0; i < 700; i++) {
        // The high half runs from 0 to 8 and the low half from 0 to 77, so nine neighbouring
        // entries share a low half. For i = 0 the export side gets model 0 three times, with 0,
        // 1000 and 2000, and a lookup has to return 0.
        const int model = (i % 9) * 65536 + i / 9;
        table.addConversion(model, i);
        if (i % 7 == 0)
          table.addImportConversion(model + 1, i);
        if (i % 5 == 0)
          table.addExportConversion(-model, 1000 + i);
        if (i % 11 == 0)
          table.addConversion(model, 2000 + i);
      }
      // The reference for the comparison is a plain walk through the list in insertion order,
      // which sets the value to 0 on a miss just as the table does.
      auto scan = [](const QVector<ConversionTable::ConversionTuple> & list, int key, bool byModel, int & value) {
        for (const ConversionTable::ConversionTuple & tuple : list) {
          if ((byModel ? tuple.modelValue : tuple.imageValue) == key) {
            value = byModel ? tuple.imageValue : tuple.modelValue;
            return true;
          }
        }
        value = 0;
        return false;
      };
      for (int high = -10; high <= 10; high++) {
        for (int low = -3; low <= 103; low++) {
          const int key = high * 65536 + low;
          int expected = 0;
          // Starting from -1 exposes an export lookup that misses without writing its result,
          // because the scan then expects 0.
          int found = -1;
          QCOMPARE(table.exportValue(key, found), scan(table.exportList(), key, true, expected));
          QCOMPARE(found, expected);
          QCOMPARE(table.importValue(key, found), scan(table.importList(), key, false, expected));
          QCOMPARE(found, expected);
        }
      }
      // The grid above reaches stored values up to 103, while the table holds values up to 2693,
      // so the import side is also probed with the stored value of each of its own entries.
      for (const ConversionTable::ConversionTuple & tuple : table.importList()) {
        int expected = 0;
        int found = -1;
        QVERIFY(scan(table.importList(), tuple.imageValue, false, expected));
        QVERIFY(table.importValue(tuple.imageValue, found));
        QCOMPARE(found, expected);
      }
      // A copy finds the same.
      const ConversionTable copy = table;
      int a = 0, b = 0;
      QVERIFY(copy.exportValue(3 * 65536 + 10, a) && table.exportValue(3 * 65536 + 10, b));
      QCOMPARE(a, b);
    }

    void conversionFieldTable()
    {
      TestTable table({{10, 1}, {20, 2}, {30, 3}});
      TestRecord record;
      int member = 20;
      record.root.Append(new ConversionField<UnsignedField<4>>(&record.root, member, &table, "Function"));
      QCOMPARE(exportBytes(record), QByteArray("\x02", 1));
      QVERIFY(record.errors.isEmpty());

      member = 0;
      record.Import(QByteArray("\x03", 1));
      QCOMPARE(member, 30);
      // Import and export treat a miss differently: an unknown stored code sets the member to 0
      // silently, whereas an unknown model value stores 0 and also reports an error.
      record.Import(QByteArray("\x0F", 1));
      QCOMPARE(member, 0);
      QVERIFY(record.errors.isEmpty());

      member = 99;
      QCOMPARE(exportBytes(record), QByteArray("\x00", 1));
      QCOMPARE(record.errors, QStringList() << "Conversion error on field Function");
    }

    void conversionFieldCustomErrorText()
    {
      TestTable table({{1, 1}});
      TestRecord record;
      int member = 5;
      // The last argument replaces the whole error text, including the standard prefix and the
      // field name.
      record.root.Append(new ConversionField<UnsignedField<3>>(&record.root, member, &table, "Protocol", "Kelvra doesn't accept this radio protocol"));
      exportBytes(record);
      QCOMPARE(record.errors, QStringList() << "Kelvra doesn't accept this radio protocol");
    }

    void conversionFieldCodeTooWide()
    {
      // a code the inner field cannot hold is an error, never a cut value
      TestTable table({{1, 300}, {2, -3}, {3, 255}});
      TestRecord record;
      int unsignedMember = 1, signedMember = 2;
      record.root.Append(new ConversionField<UnsignedField<8>>(&record.root, unsignedMember, &table, "Wide"));
      record.root.Append(new ConversionField<SignedField<2>>(&record.root, signedMember, &table, "Narrow"));
      QCOMPARE(exportBytes(record), QByteArray("\x00\x00", 2));
      QCOMPARE(record.errors.size(), 2);
      record.errors.clear();
      unsignedMember = 3;
      QCOMPARE(exportBytes(record).at(0), '\xFF');
      QCOMPARE(record.errors.size(), 1);
    }

    void conversionFieldOffsetAndRange()
    {
      int member = 9;
      // The numbers are offset, scale, minimum and maximum, and the bounds apply to the model
      // value before the offset: 9 is limited to 7, and 7 - 7 = 0; -3 is limited to 0 and stored
      // as -7, or 0xF9. A scale of 0 means no scaling.
      ConversionField<SignedField<8>> field(nullptr, member, -7, 0, 0, 7, "Volume");
      QCOMPARE(exportBytes(field), QByteArray("\x00", 1));
      member = -3;
      QCOMPARE(exportBytes(field), QByteArray("\xF9", 1));
      field.Import(QByteArray("\xF9", 1));
      QCOMPARE(member, 0);

      member = -1005;
      // Division comes before the offset and drops the remainder: -1005 / 10 = -100, plus 100 is
      // 0. Import undoes it in reverse order, (0 - 100) * 10 = -1000, so the last digit is lost.
      ConversionField<SignedField<8>> limit(nullptr, member, 100, 10, INT_MIN, INT_MAX, "Signed shifted");
      QCOMPARE(exportBytes(limit), QByteArray("\x00", 1));
      limit.Import(QByteArray("\x00", 1));
      QCOMPARE(member, -1000);
      QCOMPARE(limit.getName(), QString("Signed shifted"));
    }

    void conversionFieldUnsignedOffset()
    {
      unsigned member = 5;
      // A negative offset also works on an unsigned member: 5 is stored as 4, and 7 is read as 8.
      // Without a name of its own the wrapper reports that of the inner field.
      ConversionField<UnsignedField<8>> field(nullptr, member, -1, 0);
      QCOMPARE(exportBytes(field), QByteArray("\x04", 1));
      field.Import(QByteArray("\x07", 1));
      QCOMPARE(member, 8u);
      QCOMPARE(field.getName(), QString("Unsigned"));
    }

    void conversionFieldFunctions()
    {
      int member = 5;
      // The first function is used on export, 5 + 10 = 15, and the second on import, 3 * 2 = 6.
      // The size is that of the inner field.
      ConversionField<SignedField<8>> field(nullptr, member, plusTen, timesTwo);
      QCOMPARE(exportBytes(field), QByteArray("\x0F", 1));
      field.Import(QByteArray("\x03", 1));
      QCOMPARE(member, 6);
      QCOMPARE(field.getName(), QString("Signed"));
      QCOMPARE(field.size(), 8);
    }

    void errorsReachTopRecord()
    {
      TestTable table({{1, 1}});
      TestRecord record;
      int a = 7, b = 1, c = 8;
      StructField * inner = new StructField(&record.root, "inner");
      record.root.Append(inner);
      inner->Append(new ConversionField<UnsignedField<4>>(inner, a, &table, "A"));
      inner->Append(new ConversionField<UnsignedField<4>>(inner, b, &table, "B"));
      record.root.Append(new ConversionField<UnsignedField<8>>(&record.root, c, &table, "C"));
      // A has no entry for 7 and stores 0 in the low four bits, B stores 1 in the high four, which
      // gives 0x10, and C stores 0. Errors from the nested struct arrive in field order, and one
      // error does not stop the fields after it.
      QCOMPARE(exportBytes(record), QByteArray("\x10\x00", 2));
      QCOMPARE(record.errors, QStringList() << "Conversion error on field A" << "Conversion error on field C");
    }

    void switchesWarning_data()
    {
      QTest::addColumn<int>("board");
      QTest::addColumn<int>("version");
      QTest::addColumn<int>("stored");
      QTest::addColumn<int>("warning");
      QTest::newRow("X9D 215") << int(Board::BOARD_TYPE_X9D) << 215 << 0x6 << 0x3;
      QTest::newRow("X9D 216") << int(Board::BOARD_TYPE_X9D) << 216 << 0x6 << 0x6;
      // The layout depends on board and version together: 0xCE shifted right by one is 0x67, which
      // holds for the 9X at 213, while the X9D at 213 shares the regrouped result 0x7C with the 9X
      // at 212.
      QTest::newRow("9X 212") << int(Board::BOARD_TYPE_9X) << 212 << 0xCE << 0x7C;
      QTest::newRow("9X 213") << int(Board::BOARD_TYPE_9X) << 213 << 0xCE << 0x67;
      QTest::newRow("X9D 213") << int(Board::BOARD_TYPE_X9D) << 213 << 0xCE << 0x7C;
    }

    void switchesWarning()
    {
      QFETCH(int, board);
      QFETCH(int, version);
      QFETCH(int, stored);
      QFETCH(int, warning);
      // Set high bits in the old value show that import replaces the whole word and does not merge
      // the eight bits into it.
      unsigned long word = 0xFFFF;
      SwitchesWarningField<8> field(nullptr, word, Board::Type(board), unsigned(version));
      QCOMPARE(field.getName(), QString("SwitchesWarning"));
      field.Import(QByteArray(1, char(stored)));
      QCOMPARE(word, (unsigned long)warning);
    }

    // a load then a save at an older version gives back the stored bits
    void switchesWarningOlderLayoutsRoundTrip()
    {
      struct Case
      {
        Board::Type board;
        unsigned version;
        int stored;
      };
      const Case cases[] = {
        {Board::BOARD_TYPE_9X, 212, 0xFE}, {Board::BOARD_TYPE_9X, 213, 0xCE}, {Board::BOARD_TYPE_X9D, 213, 0xCE},
        {Board::BOARD_TYPE_X9D, 215, 0x06}, {Board::BOARD_TYPE_9X, 214, 0xAA}, {Board::BOARD_TYPE_X9D, 216, 0x07},
      };
      for (const Case & c : cases) {
        unsigned long word = 0;
        SwitchesWarningField<8> field(nullptr, word, c.board, c.version);
        const QByteArray stored(1, char(c.stored));
        field.Import(stored);
        QCOMPARE(exportBytes(field), stored);
      }
      unsigned long word = 0x3;
      SwitchesWarningField<16> x9d(nullptr, word, Board::BOARD_TYPE_X9D, 215);
      QCOMPARE(exportBytes(x9d), QByteArray("\x06\x00", 2));
    }

    void switchesWarningStoresLowBitsOnly()
    {
      // Export stores the low eight bits, 0xA5, and leaves the ninth bit of the variable
      // untouched. The 64-bit case sets the first and the last bit, so a step through a 32-bit
      // type would show.
      unsigned long word = 0x1A5;
      SwitchesWarningField<8> field(nullptr, word, Board::BOARD_TYPE_9X, 216);
      QCOMPARE(exportBytes(field), QByteArray("\xA5", 1));
      QCOMPARE(word, 0x1A5UL);

      unsigned long long wide = 0x8000000000000001ULL;
      SwitchesWarningField<64> field64(nullptr, wide, Board::BOARD_TYPE_X9E, 218);
      QByteArray bytes = exportBytes(field64);
      wide = 0;
      field64.Import(bytes);
      QCOMPARE(wide, 0x8000000000000001ULL);
    }

    void limitValues_data()
    {
      QTest::addColumn<int>("kind");
      QTest::addColumn<int>("model");
      QTest::addColumn<int>("stored");
      // kind 0: lower limit <1000, 1024>, 1: offset <0, 1024>, 2: lower limit <1000, 4096>
      QTest::newRow("default min") << 0 << -1000 << 0;
      // Global variable n is 10000 + n in the model. With 1024 as second parameter, gv1 becomes
      // -1024 and gv9 -1024 + 8 = -1016, while -gv1 becomes 1023 and -gv9 1015. The first
      // parameter is added to plain values, so -1000 is stored as 0. The plain -1015 lies just
      // outside the codes of gv1 to gv9.
      QTest::newRow("gv1") << 0 << 10001 << -1024;
      QTest::newRow("-gv1") << 0 << -10001 << 1023;
      QTest::newRow("offset plain") << 1 << 1014 << 1014;
      QTest::newRow("offset -gv9") << 1 << -10009 << 1015;
      QTest::newRow("offset gv9") << 1 << 10009 << -1016;
      QTest::newRow("offset -1015") << 1 << -1015 << -1015;
      QTest::newRow("4096 gv1") << 2 << 10001 << -4096;
    }

    void limitValues()
    {
      QFETCH(int, kind);
      QFETCH(int, model);
      QFETCH(int, stored);
      using Func = int (*)(int);
      // Template parameters cannot come from a data row, so the instances are put in arrays and
      // kind picks the same position in both.
      const Func exports[] = {exportLimitValue<1000, 1024>, exportLimitValue<0, 1024>, exportLimitValue<1000, 4096>};
      const Func imports[] = {importLimitValue<1000, 1024>, importLimitValue<0, 1024>, importLimitValue<1000, 4096>};
      QCOMPARE(exports[kind](model), stored);
      QCOMPARE(imports[kind](stored), model);
    }

    void limitValuesBeyondRange()
    {
      QCOMPARE((importLimitValue<1000, 4096>(5000)), 10905);
      QCOMPARE((importLimitValue<1000, 4096>(-5000)), -10903);
      // gv20 is stored as -1024 + 19 = -1005, which import reads as a plain limit, -1005 - 1000 =
      // -2005. Variables this far from the end of the range therefore do not come back as
      // variables.
      QCOMPARE((exportLimitValue<1000, 1024>(10020)), -1005);
      QCOMPARE((importLimitValue<1000, 1024>(-1005)), -2005);

      int limit = 10003;
      // gv3 is stored as -1022, within the -1024 to 1023 of an eleven-bit signed field, so it
      // survives the trip through the bytes.
      ConversionField<SignedField<11>> field(nullptr, limit, exportLimitValue<1000, 1024>, importLimitValue<1000, 1024>);
      QByteArray bytes = exportBytes(field);
      limit = 0;
      field.Import(bytes);
      QCOMPARE(limit, 10003);
    }

    void gvarTransforms()
    {
      // Going by the values, smallGvarImport turns a model value into the stored one and
      // smallGvarExport turns it back. The ends of the signed byte range stand for gv1 and -gv1,
      // and 110 passes as a plain number.
      QCOMPARE(smallGvarImport(10001), -128);
      QCOMPARE(smallGvarExport(-128), 10001);
      QCOMPARE(smallGvarImport(-10001), 127);
      QCOMPARE(smallGvarExport(127), -10001);
      QCOMPARE(smallGvarExport(110), 110);

      int image = 0, value = 0;
      unsigned flag = 0;
      // In these X9D cases flag and byte act as a nine-bit signed number with the flag on top: gv1
      // is -256 (flag 1, byte 0), -gv1 is 255 (flag 0, byte 255), and -5 has the flag set as well.
      // The flag alone thus does not say that a variable is used. Passing 251 is the byte of -5
      // read as unsigned.
      splitGvarParam(10001, image, flag, Board::BOARD_TYPE_X9D, 218);
      QCOMPARE(flag, 1u);
      QCOMPARE(image, 0);
      concatGvarParam(value, 0, 1, Board::BOARD_TYPE_X9D, 218);
      QCOMPARE(value, 10001);
      splitGvarParam(-5, image, flag, Board::BOARD_TYPE_X9D, 218);
      QCOMPARE(flag, 1u);
      QCOMPARE(image, -5);
      concatGvarParam(value, 251, 1, Board::BOARD_TYPE_X9D, 218);
      QCOMPARE(value, -5);
      splitGvarParam(-10001, image, flag, Board::BOARD_TYPE_X9D, 218);
      QCOMPARE(flag, 0u);
      QCOMPARE(image, 255);
      concatGvarParam(value, 255, 0, Board::BOARD_TYPE_X9D, 218);
      QCOMPARE(value, -10001);

      // In this older form the flag does mark a variable and the image holds its signed number, -3
      // for -10003.
      splitGvarParam(-10003, image, flag, Board::BOARD_TYPE_9X, 212);
      QCOMPARE(flag, 1u);
      QCOMPARE(image, -3);
      concatGvarParam(value, -3, 1, Board::BOARD_TYPE_9X, 212);
      QCOMPARE(value, -10003);
      // 213 is form A on a 32-bit board, form B on an 8-bit one
      QVERIFY(isFormA(Board::BOARD_TYPE_SKY9X, 213));
      QVERIFY(isFormB(Board::BOARD_TYPE_9X, 213));

      // The stored code of gv1 changes with the version. At 218 export gives 1024 while import
      // expects -1024; both have the same low eleven bits, so they agree once stored in a signed
      // field of that width.
      exportGvarParam(10001, image, 215);
      QCOMPARE(image, 512);
      exportGvarParam(10001, image, 216);
      QCOMPARE(image, 4096);
      exportGvarParam(10001, image, 218);
      QCOMPARE(image, 1024);
      importGvarParam(value, 1023, 218);
      QCOMPARE(value, -10001);
      importGvarParam(value, -1024, 218);
      QCOMPARE(value, 10001);

      // The delay is counted in steps of 50 from 300, and division rounds toward zero: 299 is -1 /
      // 50 = 0, while 250 is exactly -1.
      QCOMPARE(exportPpmDelay(299), 0);
      QCOMPARE(exportPpmDelay(250), -1);
      QCOMPARE(importPpmDelay(0), 300);
      QCOMPARE(exportHeliInversionWeight(-100), 1);
      QCOMPARE(importHeliInversionWeight(1), -100);
      QCOMPARE(importHeliInversionWeight(0), 100);
    }

    void versionRules()
    {
      // The versions sit on both sides of a switch. The 9X128 follows the extended rule at 214 and
      // the nine-X rule from 215, so the two rules do not overlap there.
      QVERIFY(isNineXRule(Board::BOARD_TYPE_9X, 210));
      QVERIFY(!isNineXRule(Board::BOARD_TYPE_9X128, 214));
      QVERIFY(isNineXRule(Board::BOARD_TYPE_9X128, 215));
      QVERIFY(isExtended8bitRule(Board::BOARD_TYPE_MEGA2560, 213));
      QVERIFY(!isExtended8bitRule(Board::BOARD_TYPE_MEGA2560, 212));
      QVERIFY(isExtended8bitRule(Board::BOARD_TYPE_9X128, 214));
      QVERIFY(!isExtended8bitRule(Board::BOARD_TYPE_9X128, 215));
      QVERIFY(isTaranisX9OrHorusBoard(Board::BOARD_TYPE_X10));
      QVERIFY(!isTaranisX9OrHorusBoard(Board::BOARD_TYPE_X7));
    }

    // A record of mixed fields at odd widths comes back unchanged.
    void roundTrip()
    {
      struct Values
      {
        unsigned u3 = 5, u12 = 3000, u32 = 0xDEADBEEF;
        int s5 = -9, s16 = -30000, s24 = 123456;
        bool flag = true;
        char name[11] = "Model 1";
        char file[11] = "image.bmp";
      } in, out;
      // The widths add up to 256 bits, or 32 bytes. The one-bit flag pushes the name to bit 9, off
      // any byte boundary, and the three spare bits bring the following fields back to one at bit
      // 104.
      auto build = [](StructField & root, Values & v) {
        root.Append(new UnsignedField<3>(&root, v.u3));
        root.Append(new SignedField<5>(&root, v.s5));
        root.Append(new BoolField<1>(&root, v.flag));
        root.Append(new ZCharField<10>(&root, v.name));
        root.Append(new UnsignedField<12>(&root, v.u12));
        root.Append(new SpareBitsField<3>(&root));
        root.Append(new SignedField<16>(&root, v.s16));
        root.Append(new CharField<10>(&root, v.file, true));
        root.Append(new SignedField<24>(&root, v.s24));
        root.Append(new UnsignedField<32>(&root, v.u32));
      };
      StructField source(nullptr, "source"), target(nullptr, "target");
      build(source, in);
      // Both instances start with the same defaults, so the target has to be cleared first;
      // otherwise an import that did nothing would pass the comparisons.
      out.u3 = out.u12 = out.u32 = 0;
      out.s5 = out.s16 = out.s24 = 0;
      out.flag = false;
      memset(out.name, 0, sizeof(out.name));
      memset(out.file, 0, sizeof(out.file));
      build(target, out);
      QByteArray bytes = exportBytes(source);
      QCOMPARE(bytes.size(), (source.size() + 7) / 8);
      QCOMPARE(target.Import(bytes), 0);
      QCOMPARE(out.u3, in.u3);
      QCOMPARE(out.s5, in.s5);
      QCOMPARE(out.flag, in.flag);
      QCOMPARE(QByteArray(out.name), QByteArray("Model 1"));
      QCOMPARE(out.u12, in.u12);
      QCOMPARE(out.s16, in.s16);
      QCOMPARE(QByteArray(out.file), QByteArray("image.bmp"));
      QCOMPARE(out.s24, in.s24);
      QCOMPARE(out.u32, in.u32);
      QCOMPARE(exportBytes(target), bytes);
    }

    // Encode and decode time of a tree about the size of a full model record.
    void speedOfLargeRecord()
    {
      const int count = 2000;
      std::vector<unsigned> values(count);
      std::vector<int> signedValues(count);
      for (int i = 0; i < count; i++) {
        // From i = 19 on, this no longer fits in seven bits, so the first import writes cut values
        // back into the vector. The fields refer to the vector elements, which is why both vectors
        // get their full size before the tree is built.
        values[i] = unsigned(i * 7);
        signedValues[i] = -i;
      }
      StructField root(nullptr, "root");
      for (int i = 0; i < count; i++) {
        StructField * line = new StructField(&root, "line");
        line->Append(new UnsignedField<7>(line, values[i]));
        line->Append(new SignedField<13>(line, signedValues[i]));
        root.Append(line);
      }
      QByteArray bytes;
      QElapsedTimer timer;
      timer.start();
      const int runs = 20;
      for (int run = 0; run < runs; run++) {
        root.Export(bytes);
        root.Import(bytes);
      }
      qint64 nanos = timer.nsecsElapsed() / runs;
      qInfo("encode + decode of %d fields: %lld us", 2 * count, nanos / 1000);
      // 2000 lines of 20 bits are 5000 bytes. The size is still that after 20 exports into the
      // same array, so Export replaces the content and does not append. The time is printed but
      // not checked.
      QCOMPARE(bytes.size(), count * 20 / 8);
    }

    // Trees built on one thread may be deleted on another, and threads that
    // encoded come and go; every tree still encodes its own values.
    void treesAcrossThreads()
    {
      const int count = 500;
      std::vector<unsigned> values(count);
      for (int i = 0; i < count; i++)
        values[i] = unsigned(i & 0xFF);
      auto build = [&values, count]() {
        auto * root = new StructField(nullptr, "root");
        for (int i = 0; i < count; i++)
          root->Append(new UnsignedField<8>(root, values[i]));
        return root;
      };
      QByteArray expected;
      for (int i = 0; i < count; i++)
        expected.append(char(i & 0xFF));

      for (int round = 0; round < 4; round++) {
        StructField * fromWorker = nullptr;
        QByteArray workerBytes;
        StructField * fromMain = build();
        // Ownership crosses threads both ways: the worker deletes the tree built by the main
        // thread, and the main thread deletes the one built here. Results are compared outside the
        // lambda, because a failing QCOMPARE would just return from the lambda and let the test go
        // on.
        std::thread worker([&]() {
          fromWorker = build();
          fromWorker->Export(workerBytes);
          QByteArray bytes;
          fromMain->Export(bytes);
          delete fromMain;
          // blocks released here are reused by the next tree of this thread
          StructField * again = build();
          again->Export(bytes);
          workerBytes += bytes;
          delete again;
        });
        // The join has to come before fromWorker and workerBytes are read, since the worker writes
        // both without a lock.
        worker.join();
        // The worker collected its first tree and the rebuilt one, hence twice the expected bytes.
        QCOMPARE(workerBytes, expected + expected);
        QByteArray bytes;
        fromWorker->Export(bytes);
        delete fromWorker;
        StructField * mine = build();
        mine->Export(bytes);
        delete mine;
        QCOMPARE(bytes, expected);
      }
    }
};

// Supplies a main function without a GUI application. The moc file is included after it because
// the Q_OBJECT class is defined in a source file, and its test slots are found through that
// generated code.
QTEST_GUILESS_MAIN(TestDataFields)
#include "tst_datafields.moc"
