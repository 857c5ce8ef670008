#include "storagetestutils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace StorageTest;

namespace {

QByteArray folderBytes(const QString& path)
{
  QByteArray all;
  QDir dir(path);
  for (const char* sub : { "RADIO", "MODELS" }) {
    QDir d(dir.filePath(sub));
    for (const QString& name : d.entryList(QDir::Files, QDir::Name))
      all += name.toUtf8() + ":" + readAll(d.filePath(name)) + "\n";
  }
  return all;
}

}  // namespace

class TestStorageRoundTrip : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initRegistries(); }
    void cleanupTestCase() { cleanupRegistries(); }
    void roundTrip_data();
    void roundTrip();
};

void TestStorageRoundTrip::roundTrip_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<QString>("target");
  for (Board::Type board : eepromBoards()) {
    for (const char* target : { "radio.bin", "radio.hex", "radio.kvr", "sdcard" })
      QTest::addRow("%s %s", qPrintable(Boards::getBoardName(board)), target) << int(board) << QString(target);
  }
  for (Board::Type board : { Board::BOARD_TYPE_X12S, Board::BOARD_TYPE_X10 }) {
    for (const char* target : { "radio.kvr", "sdcard" })
      QTest::addRow("%s %s", qPrintable(Boards::getBoardName(board)), target) << int(board) << QString(target);
  }
}

void TestStorageRoundTrip::roundTrip()
{
  QFETCH(int, board);
  QFETCH(QString, target);
  selectBoard(Board::Type(board));
  QTemporaryDir dir;
  const QString path = dir.filePath(target);
  if (target == "sdcard")
    QVERIFY(QDir(dir.path()).mkdir(target));

  const int slotCount = getCurrentFirmware()->getCapability(CAP_MODELS);
  const RadioData radio = populatedRadio(slotCount ? qMin(slotCount, 8) : 6);
  const bool image = target.endsWith(".bin") || target.endsWith(".hex");
  const QList<QByteArray> expected = encodedRecords(radio, !image);

  Storage writer(path);
  QVERIFY2(writer.write(radio), qPrintable(writer.error()));

  RadioData loaded;
  Storage reader(path);
  messages().clear();
  QVERIFY2(reader.load(loaded), qPrintable(reader.error()));
  QCOMPARE(int(reader.getBoard()), board);
  QVERIFY(messages().isEmpty());
  QCOMPARE(encodedRecords(loaded, !image), expected);
  // The populated values themselves came back, not only equal encodings.
  int used = 0;
  for (int slot = 0; slot < radio.models.size(); slot++) {
    const ModelData& model = radio.models[slot];
    if (model.isEmpty())
      continue;
    used++;
    QVERIFY(slot < loaded.models.size());
    const ModelData& back = loaded.models[slot];
    QCOMPARE(QByteArray(back.name), QByteArray(model.name));
    QCOMPARE(back.outputs[0].min, model.outputs[0].min);
    QCOMPARE(back.outputs[1].max, model.outputs[1].max);
    QCOMPARE(back.mixLines[0].weight, model.mixLines[0].weight);
    QCOMPARE(back.timers[0].val, model.timers[0].val);
  }
  QVERIFY(used >= 6);
  QCOMPARE(loaded.generalSettings.stickMode, radio.generalSettings.stickMode);
  QCOMPARE(loaded.generalSettings.calibMid[1], radio.generalSettings.calibMid[1]);

  // Saving what was loaded gives the same bytes.
  const QByteArray first = target == "sdcard" ? folderBytes(path) : readAll(path);
  QVERIFY(!first.isEmpty());
  const QString again = dir.filePath(target == "sdcard" ? "sdcard2" : "again." + QFileInfo(target).suffix());
  if (target == "sdcard")
    QVERIFY(QDir(dir.path()).mkdir("sdcard2"));
  Storage rewriter(again);
  QVERIFY2(rewriter.write(loaded), qPrintable(rewriter.error()));
  QCOMPARE(target == "sdcard" ? folderBytes(again) : readAll(again), first);
}

QTEST_GUILESS_MAIN(TestStorageRoundTrip)
#include "tst_storageroundtrip.moc"
