/*
 * Checks RleFile on EEPROM images held in memory. Many tests build an Image, whose buffer
 * EeFsCreate formats, store data through its RleFile, and compare either the raw stored bytes or
 * the decoded result. Tests of reading contents that RleFile did not write fill a byte vector by
 * hand and give it to a fresh reader through EeFsOpen. A read needs openRd first, and the position
 * then carries on from one read call to the next. The functions ending in _data supply the rows
 * for the test of the same name.
 */
#include "rlefile.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

namespace {

// Takes ints because values such as 0xB2 would be a narrowing error in a braced list of signed
// chars; the cast happens per element instead.
QByteArray bytes(std::initializer_list<int> values)
{
  QByteArray out;
  for (int v : values)
    out.append(char(v));
  return out;
}

// A non-zero filler byte for position i.
QByteArray literal(int n, int seed = 1)
{
  // The values run from 1 to 200 and then wrap, so no byte can be taken for part of a zero run.
  // The seed shifts the pattern: literal(40) starts with 2, literal(40, 7) with 8, which lets a
  // test tell old contents from new.
  QByteArray out;
  for (int i = 0; i < n; i++)
    out.append(char(1 + (i + seed) % 200));
  return out;
}

// Owns the buffer that `file` works on in place. The later calls on `file` pass no buffer, so
// `data` must not be resized and an Image must not be copied while its file is in use. Tests may
// change bytes in `data` directly to damage the image.
struct Image {
  std::vector<uint8_t> data;
  RleFile file;
  // The vector starts out zeroed, so any 0xFF that a test finds in a fresh image was put there by
  // EeFsCreate.
  Image(Board::Type board, unsigned int version = 218) : data(Boards::getEEpromSize(board))
  {
    file.EeFsCreate(data.data(), int(data.size()), board, version);
  }
  uint8_t at(int i) const { return data[i]; }
  // Returns the stored bytes without decoding them. The array is cut to the count that read()
  // reports, so a short read shows up as a wrong length.
  QByteArray rawFile(unsigned int index)
  {
    file.openRd(index);
    QByteArray out(int(file.size(index)), '\0');
    out.resize(int(file.read(reinterpret_cast<uint8_t*>(out.data()), out.size())));
    return out;
  }
  // The 0x55 filler can be mistaken neither for decoded zeros nor for zero padding. The result is
  // cut to the count readRlc2 returns, so comparing it checks count and contents together.
  QByteArray decoded(unsigned int index, int capacity)
  {
    file.openRd(index);
    QByteArray out(capacity, '\x55');
    out.resize(int(file.readRlc2(reinterpret_cast<uint8_t*>(out.data()), capacity)));
    return out;
  }
  // The result counts input bytes stored, not the encoded bytes they take up.
  unsigned int store(unsigned int index, const QByteArray& in)
  {
    return file.writeRlc2(index, FILE_TYPE_MODEL, reinterpret_cast<const uint8_t*>(in.constData()), in.size());
  }
};

// Low byte first: 0x84697771 is stored as 71 77 69 84, the byte order that freshSky9xImage expects
// in a new image.
void put32(std::vector<uint8_t>& d, int at, uint32_t v)
{
  for (int i = 0; i < 4; i++)
    d[at + i] = uint8_t(v >> (8 * i));
}

// Writes the 8-byte header at the start of a 4096-byte block: sequence in bytes 0 to 3, length in
// 4 and 5, a zero, then the low 8 bits of the sum of the first seven bytes. Sequence 5 with length
// 5 gives checksum 10. With `valid` false the checksum is one too high, which can never match.
void journalHeader(std::vector<uint8_t>& d, int block, uint32_t sequence, uint16_t length, bool valid = true)
{
  const int at = block * 4096;
  put32(d, at, sequence);
  d[at + 4] = uint8_t(length);
  d[at + 5] = uint8_t(length >> 8);
  d[at + 6] = 0;
  unsigned int sum = 0;
  for (int i = 0; i < 7; i++)
    sum += d[at + i];
  d[at + 7] = uint8_t(valid ? sum : sum + 1);
}

}  // namespace

// The class has no fields and each test builds its own images, so the tests do not depend on their
// order.
class TestRleFile : public QObject
{
    Q_OBJECT

  private slots:
    void freshAvrImage_data();
    void freshAvrImage();
    void freshTaranisImage();
    void freshSky9xImage_data();
    void freshSky9xImage();
    void horusHasNoFileSystem();
    void rlc2Encoding_data();
    void rlc2Encoding();
    void roundTrip_data();
    void roundTrip();
    void rewriteReusesChain();
    void decodeStopsAtBufferEnd();
    void decodingError();
    void fullImageStoresCompleteRuns_data();
    void fullImageStoresCompleteRuns();
    void openChecksHeader_data();
    void openChecksHeader();
    void journalCurrentBlock_data();
    void journalCurrentBlock();
    void tableSearchPrefersLaterSlot();
    void sky9xRecordTooLargeIsRefused();
    void damagedChainsTerminate();
    void importRlc_data();
    void importRlc();
    void rlc1RoundTrip_data();
    void rlc1RoundTrip();
};

// The numbers in a row depend on each other. The header is 4 bytes plus 3 per entry: 4 + 3 * 20 =
// 64 and 4 + 3 * 36 = 112. The first block starts right behind it (16 * 4 = 64, 96 + 16 * 1 =
// 112), and the last one ends at 2048 or 4096 bytes.
void TestRleFile::freshAvrImage_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("headerSize");
  QTest::addColumn<int>("firstBlock");
  QTest::addColumn<int>("lastBlock");
  QTest::addColumn<int>("blocksOffset");
  QTest::addColumn<int>("entries");
  QTest::newRow("9x v4") << int(Board::BOARD_TYPE_9X) << 4 << 64 << 4 << 127 << 0 << 20;
  QTest::newRow("9x128 v5") << int(Board::BOARD_TYPE_9X128) << 5 << 112 << 1 << 249 << 96 << 36;
  QTest::newRow("mega2560 v5") << int(Board::BOARD_TYPE_MEGA2560) << 5 << 112 << 1 << 249 << 96 << 36;
  QTest::newRow("torvek9x v5") << int(Board::BOARD_TYPE_TORVEK9X) << 5 << 112 << 1 << 249 << 96 << 36;
}

void TestRleFile::freshAvrImage()
{
  QFETCH(int, board);
  QFETCH(int, version);
  QFETCH(int, headerSize);
  QFETCH(int, firstBlock);
  QFETCH(int, lastBlock);
  QFETCH(int, blocksOffset);
  QFETCH(int, entries);
  // The braces matter: with parentheses this line would declare a function taking a parameter
  // named `board`.
  Image image{ Board::Type(board) };
  QCOMPARE(int(image.at(0)), version);
  QCOMPARE(int(image.at(1)), headerSize);
  QCOMPARE(int(image.at(2)), firstBlock);
  QCOMPARE(int(image.at(3)), 16);
  // Checks the row itself, so that a wrong entry count in the table is noticed.
  QCOMPARE(4 + 3 * entries, headerSize);
  for (int i = 4; i < headerSize; i++)
    QCOMPARE(int(image.at(i)), 0);
  // In a new image all blocks form one free list. The first byte of each block names the next
  // block, and 0 ends the list.
  for (int b = firstBlock; b <= lastBlock; b++)
    QCOMPARE(int(image.at(blocksOffset + 16 * b)), b == lastBlock ? 0 : b + 1);
  // One of the 16 bytes in a block is the link, which leaves 15 for data. The 9x has 124 blocks,
  // hence 1860 bytes.
  QCOMPARE(image.file.EeFsGetFree(), unsigned((lastBlock - firstBlock + 1) * 15));
}

void TestRleFile::freshTaranisImage()
{
  for (Board::Type board : { Board::BOARD_TYPE_X7, Board::BOARD_TYPE_X9D, Board::BOARD_TYPE_X9D_PLUS,
                             Board::BOARD_TYPE_X9E, Board::BOARD_TYPE_X_LITE }) {
    Image image(board);
    // Read with the low byte first, the header holds its own size 0x0100 = 256, the first free
    // block 1 and the block size 64.
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(image.data.data()), 6), bytes({ 5, 0x00, 0x01, 0x01, 0x00, 64 }));
    for (int i = 6; i < 256; i++)
      QCOMPARE(int(image.at(i)), 0);
    for (int b = 1; b <= 508; b++) {
      // Links take two bytes here, since block numbers go beyond 255. Block b lies at 192 + 64 *
      // b, so block 1 starts at 256, just behind the header, and block 508 ends at 32768.
      const int link = image.at(192 + 64 * b) | (image.at(193 + 64 * b) << 8);
      QCOMPARE(link, b == 508 ? 0 : b + 1);
    }
    QCOMPARE(image.file.EeFsGetFree(), 508u * 62u);
  }
}

// The version decides the layout: 216 leaves the whole image erased, while 217 and 218 write a
// table into the first block.
void TestRleFile::freshSky9xImage_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<int>("version");
  for (Board::Type board : { Board::BOARD_TYPE_SKY9X, Board::BOARD_TYPE_9XR_PRO, Board::BOARD_TYPE_AR9X }) {
    for (int version : { 216, 217, 218 })
      QTest::addRow("%s %d", qPrintable(Boards::getBoardName(board)), version) << int(board) << version;
  }
}

void TestRleFile::freshSky9xImage()
{
  QFETCH(int, board);
  QFETCH(int, version);
  Image image(Board::Type(board), version);
  QCOMPARE(image.data.size(), size_t(524288));
  // Marks where the erased part begins: at 0 without a table, at 136 + 63 = 199 behind one.
  int from = 0;
  if (version >= 217) {
    for (int i = 0; i < 128; i++)
      QCOMPARE(int(image.at(i)), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(&image.data[128]), 8), bytes({ 0x71, 0x77, 0x69, 0x84, 1, 0, 0, 0 }));
    // One map byte per file names its 8192-byte block. Files 0 to 62 get blocks 1 to 63; block 0
    // holds the table itself.
    for (int i = 0; i < 63; i++)
      QCOMPARE(int(image.at(136 + i)), i + 1);
    from = 136 + 63;
  }
  for (size_t i = from; i < image.data.size(); i++)
    QCOMPARE(int(image.at(int(i))), 0xFF);
  QCOMPARE(image.file.EeFsGetFree(), 0u);
}

// On a board without an EEPROM the calls must cope with a size of 0. Reads and writes report 0
// bytes, yet openRd answers 1 and EeFsOpen succeeds, so a caller sees an empty file, not an error.
void TestRleFile::horusHasNoFileSystem()
{
  uint8_t dummy[4] = { 1, 2, 3, 4 };
  RleFile file;
  file.EeFsCreate(dummy, 0, Board::BOARD_TYPE_X12S, 218);
  QCOMPARE(file.openRd(0), uint8_t(1));
  QCOMPARE(file.size(0), 0u);
  QCOMPARE(file.writeRlc2(0, FILE_TYPE_MODEL, dummy, 4), 0u);
  QCOMPARE(file.readRlc2(dummy, 4), 0u);
  QCOMPARE(file.EeFsGetFree(), 0u);
  QCOMPARE(file.EeFsOpen(dummy, 0, Board::BOARD_TYPE_X10), true);
}

// The rows show three kinds of control byte. 0x01 to 0x3F announce that many literals, 0x41 to
// 0x7F stand for 1 to 63 zeros, and a byte with the top bit set packs up to 7 zeros and up to 15
// literals: 0xB2 is 3 zeros followed by 2 literals.
void TestRleFile::rlc2Encoding_data()
{
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<QByteArray>("encoded");
  const char A = 'A';
  const char B = 'B';
  QTest::newRow("20 zeros") << QByteArray(20, '\0') << bytes({ 0x54 });
  // A run of zeros stops at 63, so 70 becomes 0x40 + 63 and 0x40 + 7.
  QTest::newRow("70 zeros") << QByteArray(70, '\0') << bytes({ 0x7F, 0x47 });
  QTest::newRow("3 zeros, A, B") << (QByteArray(3, '\0') + A + B) << bytes({ 0xB2, A, B });
  QTest::newRow("A, 0, B") << bytes({ A, 0, B }) << bytes({ 0x01, A, 0x91, B });
  // Eight zeros no longer fit the three bits of the combined code, so zeros and literal get a
  // control byte each.
  QTest::newRow("8 zeros, A") << (QByteArray(8, '\0') + A) << bytes({ 0x48, 0x01, A });
  const QByteArray sixteen = literal(16);
  // 0xFF is the combined code at its limit, 7 zeros and 15 literals; the sixteenth literal needs a
  // control byte of its own.
  QTest::newRow("7 zeros, 16 literals") << (QByteArray(7, '\0') + sixteen)
                                         << (bytes({ 0xFF }) + sixteen.left(15) + bytes({ 0x01 }) + sixteen.right(1));
  const QByteArray sixtyFour = literal(64);
  QTest::newRow("64 literals") << sixtyFour << (bytes({ 0x3F }) + sixtyFour.left(63) + bytes({ 0x01 }) + sixtyFour.right(1));
  QTest::newRow("A and 3 trailing zeros") << bytes({ A, 0, 0, 0 }) << bytes({ 0x01, A, 0x43 });
  QTest::newRow("single zero") << bytes({ 0 }) << bytes({ 0x41 });
}

void TestRleFile::rlc2Encoding()
{
  QFETCH(QByteArray, input);
  QFETCH(QByteArray, encoded);
  // The encoding must not depend on the block layout, so boards with 16-byte and 64-byte blocks
  // have to store identical bytes.
  for (Board::Type board : { Board::BOARD_TYPE_9X, Board::BOARD_TYPE_9X128, Board::BOARD_TYPE_X9D }) {
    Image image(board);
    QCOMPARE(image.store(1, input), unsigned(input.size()));
    QCOMPARE(image.file.size(1), unsigned(encoded.size()));
    QCOMPARE(image.rawFile(1), encoded);
    QCOMPARE(image.decoded(1, input.size()), input);
  }
}

void TestRleFile::roundTrip_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<int>("length");
  for (Board::Type board : { Board::BOARD_TYPE_9X, Board::BOARD_TYPE_MEGA2560, Board::BOARD_TYPE_X7,
                             Board::BOARD_TYPE_SKY9X }) {
    // The lengths sit on both sides of the run limits 15 and 63, and the long ones spread over
    // many blocks.
    for (int length : { 1, 2, 15, 16, 63, 64, 500, 1200 })
      QTest::addRow("%s %d", qPrintable(Boards::getBoardName(board)), length) << int(board) << length;
  }
}

void TestRleFile::roundTrip()
{
  QFETCH(int, board);
  QFETCH(int, length);
  // The seed comes from the row, so a failing row fails again with the same data. The upper bound
  // of bounded(1, 256) is exclusive, so a literal lies between 1 and 255 and zeros come from the
  // 45 percent branch alone.
  QRandomGenerator random(length * 31 + board);
  QByteArray input(length, '\0');
  for (int i = 0; i < length; i++) {
    // Mixed runs of zeros and literals.
    input[i] = (random.bounded(100) < 45) ? char(0) : char(random.bounded(1, 256));
  }
  // The two versions select the two SKY9X layouts, so both go through the same round trip.
  for (unsigned int version : { 216u, 218u }) {
    Image image(Board::Type(board), version);
    QCOMPARE(image.store(3, input), unsigned(length));
    // Decoded into a larger buffer: the rest reads as zero, the count is the data's.
    QByteArray decoded = image.decoded(3, length + 40);
    QCOMPARE(decoded.left(length), input);
    QVERIFY(decoded.mid(length).count('\0') == decoded.size() - length);
  }
}

// Rewriting a file with less data must give the surplus blocks back. 600 literals need 10 control
// bytes, and 610 bytes fill 10 blocks of 62. The 41 bytes of the second version fit in one, so in
// the end exactly 62 bytes are missing from the free space.
void TestRleFile::rewriteReusesChain()
{
  Image image(Board::BOARD_TYPE_X9D);
  const unsigned int freeBefore = image.file.EeFsGetFree();
  QCOMPARE(image.store(1, literal(600)), 600u);
  QVERIFY(image.file.EeFsGetFree() < freeBefore);
  QCOMPARE(image.store(1, literal(40, 7)), 40u);
  QCOMPARE(image.decoded(1, 40), literal(40, 7));
  QCOMPARE(image.file.EeFsGetFree(), freeBefore - 62);
  QCOMPARE(image.file.openRd(1), uint8_t(FILE_TYPE_MODEL));
}

// Decoding has to resume in the middle of a run. The first 25 bytes end 15 zeros into the run of
// 30, the second call delivers the other 15 and 10 literals, and the third finds 10 bytes and
// zeroes the rest. A second openRd would start over.
void TestRleFile::decodeStopsAtBufferEnd()
{
  Image image(Board::BOARD_TYPE_X9D);
  const QByteArray input = literal(10) + QByteArray(30, '\0') + literal(20, 3);
  image.store(1, input);
  image.file.openRd(1);
  QByteArray part(25, '\0');
  QCOMPARE(image.file.readRlc2(reinterpret_cast<uint8_t*>(part.data()), 25), 25u);
  QCOMPARE(part, input.left(25));
  QCOMPARE(image.file.readRlc2(reinterpret_cast<uint8_t*>(part.data()), 25), 25u);
  QCOMPARE(part, input.mid(25, 25));
  QCOMPARE(image.file.readRlc2(reinterpret_cast<uint8_t*>(part.data()), 25), 10u);
  QCOMPARE(part.left(10), input.mid(50));
  QCOMPARE(part.mid(10), QByteArray(15, '\0'));
}

void TestRleFile::decodingError()
{
  // Both control bytes announce a run of length zero, which the decoder treats as an error.
  for (int control : { 0x80, 0x00 }) {
    Image image(Board::BOARD_TYPE_X9D);
    image.file.create(1, FILE_TYPE_MODEL);
    // Stored with plain write() calls, since the encoder would not produce such bytes. The decoder
    // returns 0 although A and B were already written to the buffer, so callers must go by the
    // count.
    const QByteArray raw = bytes({ 0x02, 'A', 'B', control, 'C' });
    image.file.write(reinterpret_cast<const uint8_t*>(raw.constData()), raw.size());
    image.file.closeTrunc();
    QTest::ignoreMessage(QtDebugMsg, "RLC decoding error!");
    QByteArray out(10, '\0');
    image.file.openRd(1);
    QCOMPARE(image.file.readRlc2(reinterpret_cast<uint8_t*>(out.data()), 10), 0u);
    QCOMPARE(out, QByteArray("AB") + QByteArray(8, '\0'));
  }
}

void TestRleFile::fullImageStoresCompleteRuns_data()
{
  QTest::addColumn<bool>("rlc2");
  QTest::newRow("rlc2") << true;
  QTest::newRow("rlc1") << false;
}

// A write that runs out of space keeps whole runs and reports how much input they cover. The first
// 40 input bytes take 32 of the 45 free bytes; the next run needs 31 more, so none of it is
// stored, although 13 bytes are left.
void TestRleFile::fullImageStoresCompleteRuns()
{
  QFETCH(bool, rlc2);
  Image image(Board::BOARD_TYPE_9X);
  // Occupy all but three blocks (45 data bytes).
  const unsigned int freeBytes = image.file.EeFsGetFree();
  // File 2 is only ballast. 1860 - 45 = 1815 bytes fill exactly 121 blocks, so no half-used block
  // blurs the free count.
  image.file.create(2, FILE_TYPE_MODEL);
  QByteArray raw(int(freeBytes) - 45, '\x01');
  QCOMPARE(image.file.write(reinterpret_cast<const uint8_t*>(raw.constData()), raw.size()), unsigned(raw.size()));
  image.file.closeTrunc();
  QCOMPARE(image.file.EeFsGetFree(), 45u);

  // 30 literals and 10 zeros fit (32 bytes in either code), the next 30 literals do not.
  const QByteArray input = literal(30) + QByteArray(10, '\0') + literal(30, 9);
  const uint8_t* in = reinterpret_cast<const uint8_t*>(input.constData());
  const unsigned int stored = rlc2 ? image.store(1, input) : image.file.writeRlc1(1, FILE_TYPE_MODEL, in, input.size());
  QCOMPARE(stored, 40u);
  QCOMPARE(image.file.writeHasFailed(), true);
  QByteArray decoded(input.size(), '\x55');
  image.file.openRd(1);
  // The last argument must name the code used for writing, because the file itself is not asked
  // for it here.
  QCOMPARE(image.file.readRlc12(reinterpret_cast<uint8_t*>(decoded.data()), decoded.size(), rlc2), 40u);
  QCOMPARE(decoded.left(40), input.left(40));
  QCOMPARE(decoded.mid(40), QByteArray(30, '\0'));
}

// Each row overwrites one header byte. The rows called intact write the value that is already
// there, as a cross-check. For the x9d, 0x01 at offset 1 turns the header size 0x0100 into 0x0101.
void TestRleFile::openChecksHeader_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("value");
  QTest::addColumn<bool>("opens");
  QTest::newRow("9x intact") << int(Board::BOARD_TYPE_9X) << 0 << 4 << true;
  QTest::newRow("9x version 3") << int(Board::BOARD_TYPE_9X) << 0 << 3 << false;
  QTest::newRow("9x header size") << int(Board::BOARD_TYPE_9X) << 1 << 112 << false;
  QTest::newRow("9x128 intact") << int(Board::BOARD_TYPE_9X128) << 1 << 112 << true;
  QTest::newRow("9x128 header size") << int(Board::BOARD_TYPE_9X128) << 1 << 64 << false;
  QTest::newRow("x9d version unchecked") << int(Board::BOARD_TYPE_X9D) << 0 << 77 << true;
  QTest::newRow("x9d header size") << int(Board::BOARD_TYPE_X9D) << 1 << 0x01 << false;
  QTest::newRow("sky9x garbage") << int(Board::BOARD_TYPE_SKY9X) << 5 << 0x12 << true;
}

void TestRleFile::openChecksHeader()
{
  QFETCH(int, board);
  QFETCH(int, offset);
  QFETCH(int, value);
  QFETCH(bool, opens);
  Image image{ Board::Type(board) };
  image.data[offset] = uint8_t(value);
  // A separate reader is used so that nothing remembered from creating the image can help; it has
  // to judge by the bytes.
  RleFile reader;
  QCOMPARE(reader.EeFsOpen(image.data.data(), int(image.data.size()), Board::Type(board)), opens);
  // A layout larger than the buffer never opens.
  QCOMPARE(reader.EeFsOpen(image.data.data(), int(image.data.size()) / 2, Board::Type(board)), false);
}

// A file has two copies, and the one with the higher sequence counts, provided its checksum is
// right. If neither is valid, the file reads as empty.
void TestRleFile::journalCurrentBlock_data()
{
  QTest::addColumn<uint>("firstSequence");
  QTest::addColumn<bool>("firstValid");
  QTest::addColumn<uint>("secondSequence");
  QTest::addColumn<bool>("secondValid");
  QTest::addColumn<QByteArray>("expected");
  QTest::newRow("5 then 7") << 5u << true << 7u << true << QByteArray("second");
  QTest::newRow("7 then 5") << 7u << true << 5u << true << QByteArray("first");
  QTest::newRow("first invalid") << 9u << false << 2u << true << QByteArray("second");
  QTest::newRow("second invalid") << 1u << true << 9u << false << QByteArray("first");
  QTest::newRow("both invalid") << 1u << false << 9u << false << QByteArray();
}

void TestRleFile::journalCurrentBlock()
{
  QFETCH(uint, firstSequence);
  QFETCH(bool, firstValid);
  QFETCH(uint, secondSequence);
  QFETCH(bool, secondValid);
  QFETCH(QByteArray, expected);
  // An image of 0xFF carries no table mark, so the reader falls back to the layout of paired
  // 4096-byte blocks: file 3 owns blocks 6 and 7.
  std::vector<uint8_t> data(524288, 0xFF);
  const int file = 3;
  journalHeader(data, 2 * file, firstSequence, 5, firstValid);
  journalHeader(data, 2 * file + 1, secondSequence, 6, secondValid);
  memcpy(&data[2 * file * 4096 + 8], "first", 5);
  memcpy(&data[(2 * file + 1) * 4096 + 8], "second", 6);
  RleFile reader;
  QVERIFY(reader.EeFsOpen(data.data(), int(data.size()), Board::BOARD_TYPE_SKY9X));
  QCOMPARE(reader.openRd(file), uint8_t(1));
  QByteArray out(20, '\0');
  // This layout stores data unencoded, so readRlc2 returns the text as it stands.
  out.resize(int(reader.readRlc2(reinterpret_cast<uint8_t*>(out.data()), 20)));
  QCOMPARE(out, expected);
}

// Both table slots carry the same mark and the same number 3, so their position alone decides. All
// 63 map bytes of a slot name one block (0x80 | 10 or 0x80 | 20), and the text read back tells
// which slot was used.
void TestRleFile::tableSearchPrefersLaterSlot()
{
  std::vector<uint8_t> data(524288, 0xFF);
  for (int slot : { 2, 5 }) {
    put32(data, 128 * slot, 0x84697771);
    put32(data, 128 * slot + 4, 3);
    for (int i = 0; i < 63; i++)
      data[128 * slot + 8 + i] = uint8_t(0x80 | (slot == 2 ? 10 : 20));
  }
  // Block 20 holds "later", block 10 "earlier".
  for (auto [block, text] : { std::pair<int, const char*>{ 10, "earlier" }, { 20, "later" } }) {
    data[8192 * block] = 0;
    data[8192 * block + 1] = 0;
    data[8192 * block + 2] = uint8_t(strlen(text));
    data[8192 * block + 3] = 0;
    memcpy(&data[8192 * block + 4], text, strlen(text));
  }
  RleFile reader;
  QVERIFY(reader.EeFsOpen(data.data(), int(data.size()), Board::BOARD_TYPE_AR9X));
  reader.openRd(0);
  QByteArray out(20, '\0');
  out.resize(int(reader.readRlc2(reinterpret_cast<uint8_t*>(out.data()), 20)));
  QCOMPARE(out, QByteArray("later"));
}

void TestRleFile::sky9xRecordTooLargeIsRefused()
{
  for (unsigned int version : { 216u, 218u }) {
    Image image(Board::BOARD_TYPE_SKY9X, version);
    // The capacity is the block less its header: 4096 - 8 = 4088 for version 216 and 8192 - 4 =
    // 8188 for the table layout.
    const unsigned int capacity = version == 216 ? 4088 : 8188;
    QCOMPARE(image.store(1, literal(int(capacity))), capacity);
    // One byte too many stores nothing instead of a cut record, and file 1 must still read back
    // whole.
    QCOMPARE(image.store(2, literal(int(capacity) + 1)), 0u);
    QCOMPARE(image.decoded(1, int(capacity)), literal(int(capacity)));
  }
  // An erased length (0xFFFF) reads as an empty file.
  {
    std::vector<uint8_t> erased(524288, 0xFF);
    // Block 4 is the first copy of file 2. Its checksum is valid, so the length alone makes the
    // file empty.
    journalHeader(erased, 4, 3, 0xFFFF);
    RleFile reader;
    QVERIFY(reader.EeFsOpen(erased.data(), int(erased.size()), Board::BOARD_TYPE_SKY9X));
    reader.openRd(2);
    uint8_t byte;
    QCOMPARE(reader.readRlc2(&byte, 1), 0u);
  }
  // A stored length beyond the block is limited to the block.
  std::vector<uint8_t> data(524288, 0xFF);
  journalHeader(data, 0, 1, 0xFFF0);
  RleFile reader;
  QVERIFY(reader.EeFsOpen(data.data(), int(data.size()), Board::BOARD_TYPE_SKY9X));
  reader.openRd(0);
  // The buffer is larger than the claimed 0xFFF0 = 65520 bytes, so the limit of 4088 must come
  // from the reader.
  std::vector<uint8_t> out(70000);
  QCOMPARE(reader.readRlc2(out.data(), unsigned(out.size())), 4088u);
}

// The point is that the calls return at all. Block 508 ended the free list with link 0; leading it
// back to 200 makes an endless circle unless the walk is bounded.
void TestRleFile::damagedChainsTerminate()
{
  Image image(Board::BOARD_TYPE_X9D);
  image.store(1, literal(300));
  // A free list and a file chain that loop back on themselves.
  image.data[192 + 64 * 508] = 200;
  image.data[193 + 64 * 508] = 0;
  QVERIFY(image.file.EeFsGetFree() <= 509u * 62u);
  image.file.openRd(1);
  std::vector<uint8_t> out(5000);
  image.file.readRlc2(out.data(), unsigned(out.size()));
  QCOMPARE(image.store(1, literal(20)), 20u);

  // Garbage everywhere: opening and reading stay inside the image.
  std::vector<uint8_t> garbage(32768);
  QRandomGenerator random(7);
  for (auto& b : garbage)
    b = uint8_t(random.bounded(256));
  // Bytes 1 and 2 give the header size 256 that opening checks; without them the garbage would be
  // refused at once. The fixed seed keeps the rest the same in each run.
  garbage[1] = 0;
  garbage[2] = 1;
  RleFile reader;
  QVERIFY(reader.EeFsOpen(garbage.data(), int(garbage.size()), Board::BOARD_TYPE_X9D));
  for (unsigned int i = 0; i < 70; i++) {
    reader.openRd(i);
    reader.readRlc2(out.data(), unsigned(out.size()));
  }
  reader.EeFsGetFree();
}

// In code 1 the top bit marks zeros and the other seven count: 0x85 is 5 zeros and 0x43 is 67
// literals, whereas code 2 reads 0x43 as 3 zeros. Cut input yields what is there, while a bad
// control byte yields 0 but keeps the output so far.
void TestRleFile::importRlc_data()
{
  QTest::addColumn<QByteArray>("input");
  QTest::addColumn<int>("code");
  QTest::addColumn<QByteArray>("output");
  QTest::addColumn<int>("result");
  QTest::newRow("rlc2 zeros") << bytes({ 0x54 }) << 2 << QByteArray(20, '\0') << 20;
  QTest::newRow("rlc2 mixed") << bytes({ 0x01, 'A', 0x91, 'B' }) << 2 << bytes({ 'A', 0, 'B' }) << 3;
  QTest::newRow("rlc2 truncated literal") << bytes({ 0x05, 'A', 'B' }) << 2 << QByteArray("AB") << 2;
  QTest::newRow("rlc2 error") << bytes({ 0x01, 'A', 0x80, 'B' }) << 2 << QByteArray("A") << 0;
  QTest::newRow("rlc1 zeros") << bytes({ 0x85 }) << 1 << QByteArray(5, '\0') << 5;
  QTest::newRow("rlc1 literal") << bytes({ 0x43 }) + QByteArray(0x43, 'x') << 1 << QByteArray(0x43, 'x') << 0x43;
  QTest::newRow("empty") << QByteArray() << 2 << QByteArray() << 0;
}

void TestRleFile::importRlc()
{
  QFETCH(QByteArray, input);
  QFETCH(int, code);
  QFETCH(QByteArray, output);
  QFETCH(int, result);
  // ignoreMessage also fails a test when the message does not come, so a row may end in "error"
  // exactly when its input makes the decoder complain.
  if (QByteArray(QTest::currentDataTag()).endsWith("error"))
    QTest::ignoreMessage(QtDebugMsg, "RLC decoding error!");
  // Old contents must be replaced, even by nothing when the input is empty.
  QByteArray out("junk");
  // The leading :: is needed because the test slot of the same name hides the free function.
  QCOMPARE(int(::importRlc(out, input, unsigned(code))), result);
  QCOMPARE(out, output);
}

// The seven count bits allow 127 per control byte, so runs of 300, 130 and 140 have to be split.
void TestRleFile::rlc1RoundTrip_data()
{
  QTest::addColumn<QByteArray>("input");
  QTest::newRow("zeros") << QByteArray(300, '\0');
  QTest::newRow("literals") << literal(300);
  QTest::newRow("single zero between literals") << bytes({ 'A', 0, 'B', 0, 0, 'C', 0 });
  QTest::newRow("mixed") << (literal(5) + QByteArray(130, '\0') + literal(140) + bytes({ 0 }));
}

void TestRleFile::rlc1RoundTrip()
{
  QFETCH(QByteArray, input);
  Image image(Board::BOARD_TYPE_X9D);
  QCOMPARE(image.file.writeRlc1(1, FILE_TYPE_MODEL, reinterpret_cast<const uint8_t*>(input.constData()), input.size()),
           unsigned(input.size()));
  image.file.openRd(1);
  QByteArray out(input.size(), '\0');
  QCOMPARE(image.file.readRlc12(reinterpret_cast<uint8_t*>(out.data()), out.size(), false), unsigned(input.size()));
  QCOMPARE(out, input);
  // The whole-array decoder agrees.
  QByteArray whole;
  QCOMPARE(::importRlc(whole, image.rawFile(1), 1), unsigned(input.size()));
  QCOMPARE(whole, input);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestRleFile)
#include "tst_rlefile.moc"
