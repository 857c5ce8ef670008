// The compiled record layouts against the field trees they are compiled from: every
// record decodes to the same values and encodes to the same bytes and messages.
#include "generalsettings.h"
#include "kelvraeeprom.h"
#include "kelvrafields.h"
#include "kelvrafirmware.h"
#include "modeldata.h"
#include "../testrecord.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(Board::Type)

namespace {

// Every seed of the fuzz targets, as record bytes.
const QVector<QByteArray> & seeds()
{
  static QVector<QByteArray> list;
  if (list.isEmpty()) {
    QDirIterator it(QDir::cleanPath(QStringLiteral(TESTDATA_DIR "/../../../fuzz/corpus")), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      QFile file(it.next());
      if (file.open(QFile::ReadOnly))
        list << file.readAll();
    }
  }
  return list;
}

template <class T>
bool sameRecord(const T & a, const T & b)
{
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The bytes a record decodes from, as tree and codec: arbitrary bytes of other
// lengths, the layout's length, and seeds, taken in turn so that every seed is
// met by several layouts.
QVector<QByteArray> recordsFor(int length, quint32 seed)
{
  QRandomGenerator random(seed);
  auto noise = [&](int size) {
    QByteArray bytes(size, '\0');
    for (char & byte : bytes)
      byte = char(random.bounded(256u));
    return bytes;
  };
  QVector<QByteArray> records;
  records << noise(length) << noise(length + 16) << noise(length / 2) << noise(qMax(0, length - 1))
          << QByteArray(length, '\xff') << QByteArray(length, '\0');
  const QVector<QByteArray> & all = seeds();
  for (int i = 0; i < 3 && !all.isEmpty(); i++) {
    const QByteArray & s = all[int((seed + quint32(i)) % quint32(all.size()))];
    records << s << s.left(length) << (s + noise(length)).left(length);
  }
  return records;
}

struct Layout
{
  Board::Type board;
  unsigned version;
  unsigned variant;
};

// Decodes `bytes` over `start` with the tree and with the codec, then encodes what
// each gave with the tree and with the codec, and with both under `other`; returns
// the decoded record.
template <class T, class Tree, class Codec>
T compareBothWays(const T & start, const QByteArray & bytes, const Layout & l, const Layout & other, const char * what)
{
  T byTree = start;
  T byCodec = start;
  int treeResult = Tree(byTree, l.board, l.version, l.variant).Import(bytes);
  int codecResult = Codec(byCodec, l.board, l.version, l.variant).Import(bytes);
  if (treeResult != codecResult || !sameRecord(byTree, byCodec)) {
    QTest::qFail(qPrintable(QString("%1: decoding %2 bytes differs").arg(what).arg(bytes.size())), __FILE__, __LINE__);
    return byTree;
  }

  for (const Layout & target : {l, other}) {
    T treeCopy = byTree;
    T codecCopy = byTree;
    Tree tree(treeCopy, target.board, target.version, target.variant);
    Codec codec(codecCopy, target.board, target.version, target.variant);
    if (tree.size() != codec.size()) {
      QTest::qFail(qPrintable(QString("%1: sizes differ").arg(what)), __FILE__, __LINE__);
      return byTree;
    }
    QByteArray treeBytes;
    QByteArray codecBytes;
    tree.Export(treeBytes);
    codec.Export(codecBytes);
    if (treeBytes != codecBytes || tree.errors() != codec.errors() || !sameRecord(treeCopy, codecCopy)) {
      QTest::qFail(qPrintable(QString("%1: encoding for board %2 differs: %3 / %4")
                                .arg(what)
                                .arg(target.board)
                                .arg(tree.errors().join("; "), codec.errors().join("; "))),
                   __FILE__, __LINE__);
      return byTree;
    }
  }
  return byTree;
}

void quietMessages(QtMsgType, const QMessageLogContext &, const QString &)
{
}

QStringList traceLines;

void captureTrace(QtMsgType, const QMessageLogContext & context, const QString & text)
{
  if (QByteArray(context.category) == "eeprom.import")
    traceLines << text;
}

// Members of every field kind, and the same kinds bound to them as a tree.
struct Members
{
  unsigned u3 = 0, u8 = 0, u32 = 0, bounded = 0, spare = 0;
  unsigned long wide = 0;
  int s5 = 0, s16 = 0, converted = 0, shifted = 0, function = 0, wrong = 0;
  bool flag = false, flag8 = false;
  char chars[6] = {}, padded[6] = {}, zchars[8] = {};
};

int plusThree(int value)
{
  return value + 3;
}

int minusThree(int value)
{
  return value - 3;
}

class MemberRecord : public TestRecord
{
  public:
    MemberRecord(Members & m, const ConversionTable & table)
    {
      root.Append(new UnsignedField<3>(&root, m.u3));
      root.Append(new UnsignedField<8>(&root, m.u8));
      root.Append(new UnsignedField<32>(&root, m.u32));
      root.Append(new UnsignedField<7>(&root, m.bounded, 10, 90));
      root.Append(new SpareBitsField<5>(&root));
      root.Append(new BaseUnsignedField<unsigned long, 64>(&root, m.wide));
      root.Append(new SignedField<5>(&root, m.s5));
      root.Append(new SignedField<16>(&root, m.s16));
      root.Append(new ConversionField<UnsignedField<4>>(&root, m.converted, &table, "Converted"));
      root.Append(new ConversionField<SignedField<6>>(&root, m.shifted, -7, 2, -20, 20, "Shifted"));
      root.Append(new ConversionField<SignedField<8>>(&root, m.function, &plusThree, &minusThree));
      root.Append(new ConversionField<SignedField<2>>(&root, m.wrong, &table, "Narrow"));
      root.Append(new BoolField<1>(&root, m.flag));
      root.Append(new BoolField<8>(&root, m.flag8));
      root.Append(new CharField<6>(&root, m.chars, false));
      root.Append(new CharField<6>(&root, m.padded, true));
      root.Append(new ZCharField<7>(&root, m.zchars));
    }
};

class Table : public ConversionTable
{
  public:
    Table()
    {
      addConversion(5, 1);
      addConversion(6, 2);
      addImportConversion(7, 2);
      addExportConversion(8, 9);
      addConversion(40, 3);
    }
};

}  // namespace

class TestKelvraFieldProgram : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      QLoggingCategory::setFilterRules("eeprom.import.debug=false");
      qInstallMessageHandler(quietMessages);
      registerKelvraFirmwares();
      QVERIFY(!seeds().isEmpty());
    }
    void cleanupTestCase()
    {
      KelvraEepromCleanup();
      unregisterKelvraFirmwares();
    }
    void fields_data();
    void fields();
    void layouts_data();
    void layouts();
    void importTrace();
};

void TestKelvraFieldProgram::fields_data()
{
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<int>("offset");
  QTest::newRow("zeros") << QByteArray(40, '\0') << 0;
  QTest::newRow("ones") << QByteArray(40, '\xff') << 0;
  QTest::newRow("pattern") << QByteArray::fromHex("a55a0ff0c33c966912345678deadbeef0102030405060708090a0b0c0d0e0f1011121314151617")
                           << 0;
  QTest::newRow("pattern at bit 3") << QByteArray::fromHex("a55a0ff0c33c966912345678deadbeef0102030405060708090a0b0c0d0e0f1011121314151617")
                                    << 3;
  QTest::newRow("ZChar blanks and letters") << QByteArray::fromHex("00000000000000000000000000000000000000000000000000000000001b1c1d00000000e0e1") << 0;
}

// Each field kind run from its compiled step gives the values, bits and messages of
// the field itself, at a byte boundary and inside a byte, and with the array too short.
void TestKelvraFieldProgram::fields()
{
  QFETCH(QByteArray, bytes);
  QFETCH(int, offset);
  const Table table;
  // padding too is the same: the records are compared as bytes
  Members byTree, byProgram;
  std::memset(static_cast<void *>(&byTree), 0, sizeof(Members));
  std::memset(static_cast<void *>(&byProgram), 0, sizeof(Members));
  MemberRecord tree(byTree, table);
  MemberRecord compiled(byProgram, table);
  FieldProgram program;
  program.compile(compiled, &byProgram, sizeof(Members));
  QCOMPARE(program.size(), tree.size());

  for (int length : {tree.size() + offset, tree.size() / 2}) {
    BitArray bits = BitArray::fromBytes(bytes);
    bits.resize(length);
    int treePos = offset;
    int programPos = offset;
    tree.ImportBits(bits, treePos);
    program.importBits(bits, programPos);
    QCOMPARE(programPos, treePos);
    QVERIFY(sameRecord(byTree, byProgram));

    // The decoded values and values out of every range written back.
    for (int round = 0; round < 2; round++) {
      if (round == 1) {
        byTree.u3 = byProgram.u3 = 12;
        byTree.bounded = byProgram.bounded = 200;
        byTree.s5 = byProgram.s5 = -40;
        byTree.converted = byProgram.converted = 8;
        byTree.shifted = byProgram.shifted = 90;
        byTree.wrong = byProgram.wrong = 40;
        byTree.wide = byProgram.wide = ~0ul;
        std::memcpy(byTree.padded, "ab\0cd", 6);
        std::memcpy(byProgram.padded, "ab\0cd", 6);
        qstrcpy(byTree.zchars, "a-Z 9");
        qstrcpy(byProgram.zchars, "a-Z 9");
      }
      tree.errors.clear();
      compiled.errors.clear();
      BitArray treeBits(length);
      BitArray programBits(length);
      treePos = offset;
      programPos = offset;
      tree.ExportBits(treeBits, treePos);
      program.exportBits(programBits, programPos);
      QCOMPARE(programPos, treePos);
      QVERIFY(programBits == treeBits);
      QCOMPARE(compiled.errors, tree.errors);
      QVERIFY(sameRecord(byTree, byProgram));
    }
    QVERIFY(!tree.errors.isEmpty());
  }
}

void TestKelvraFieldProgram::layouts_data()
{
  QTest::addColumn<Board::Type>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<unsigned>("variant");
  for (int board = Board::BOARD_TYPE_9X; board <= Board::BOARD_TYPE_X_LITE; board++) {
    for (int version : {211, 212, 213, 214, 215, 216, 217, 218, 255}) {
      const bool avr = board <= Board::BOARD_TYPE_TORVEK9X;
      const unsigned variants[] = {0u, avr ? 0x03u : 0u, avr ? 0x08u : 0u};
      for (unsigned variant : variants) {
        QTest::addRow("%s %d %x", qPrintable(Boards::getBoardName(Board::Type(board))), version, variant)
          << Board::Type(board) << version << variant;
        if (!avr)
          break;
      }
    }
  }
}

// Models and radio settings of a layout, decoded from seeds and generated bytes over
// a record that holds other values, then encoded for their own and for another board
// (whose sources and switches may not all exist there). The kept layouts run for one
// record after another, in both directions, and again after the shared tables went.
void TestKelvraFieldProgram::layouts()
{
  QFETCH(Board::Type, board);
  QFETCH(int, version);
  QFETCH(unsigned, variant);
  const Layout layout{board, unsigned(version), variant};
  const Layout other{board == Board::BOARD_TYPE_X_LITE ? Board::BOARD_TYPE_9X : Board::Type(board + 1),
                     unsigned(version), variant};
  const quint32 seed = quint32(board) * 131 + quint32(version) * 7 + variant;
  if (seed % 5 == 0)
    KelvraEepromCleanup();

  ModelData model;
  model.setDefaultValues(0, GeneralSettings());
  ModelData probe;
  const int modelLength = (KelvraModelFields(probe, board, unsigned(version), variant).size() + 7) / 8;
  int n = 0;
  for (const QByteArray & bytes : recordsFor(modelLength, seed)) {
    const QByteArray what = QString("model record %1").arg(n++).toUtf8();
    model = compareBothWays<ModelData, KelvraModelFields, KelvraModelData>(model, bytes, layout, other, what);
    if (QTest::currentTestFailed())
      return;
  }

  GeneralSettings settings;
  GeneralSettings settingsProbe;
  const int settingsLength = (KelvraGeneralFields(settingsProbe, board, unsigned(version), variant).size() + 7) / 8;
  n = 0;
  for (const QByteArray & bytes : recordsFor(settingsLength, seed + 1)) {
    const QByteArray what = QString("settings record %1").arg(n++).toUtf8();
    settings =
      compareBothWays<GeneralSettings, KelvraGeneralFields, KelvraGeneralData>(settings, bytes, layout, other, what);
    if (QTest::currentTestFailed())
      return;
  }
}

// With the import trace on, the codec runs the field tree, which writes the trace,
// and decodes as without it.
void TestKelvraFieldProgram::importTrace()
{
  ModelData model;
  model.setDefaultValues(0, GeneralSettings());
  QByteArray bytes;
  {
    ModelData copy = model;
    KelvraModelData(copy, Board::BOARD_TYPE_X9D_PLUS, 218, 0).Export(bytes);
  }
  ModelData quiet;
  QCOMPARE(KelvraModelData(quiet, Board::BOARD_TYPE_X9D_PLUS, 218, 0).Import(bytes), 0);

  traceLines.clear();
  QLoggingCategory::setFilterRules("eeprom.import.debug=true");
  QtMessageHandler previous = qInstallMessageHandler(captureTrace);
  ModelData traced;
  const int result = KelvraModelData(traced, Board::BOARD_TYPE_X9D_PLUS, 218, 0).Import(bytes);
  qInstallMessageHandler(previous);
  QLoggingCategory::setFilterRules("eeprom.import.debug=false");

  QCOMPARE(result, 0);
  QVERIFY(sameRecord(traced, quiet));
  QVERIFY(!traceLines.isEmpty());
  QVERIFY(traceLines.first().startsWith("KelvraModelData::KelvraModelData(name: "));
  QVERIFY(traceLines.contains("\timported Mode<2>: 0x3(3)"));
  QVERIFY(traceLines.last().startsWith("KelvraModelData::afterImport()"));
}

QTEST_GUILESS_MAIN(TestKelvraFieldProgram)
#include "tst_kelvrafieldprogram.moc"
