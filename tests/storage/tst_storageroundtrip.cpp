/*
 * Writes populated radio settings with Storage, loads them back through a second Storage and
 * checks that nothing changed on the way. One test runs over boards and container formats,
 * comparing encoded records, a sample of plain fields and the bytes of a second save. The other
 * sets telemetry values under a chosen firmware and compares the archive result with the values
 * set and, where the row allows, with the EEPROM image result. The board or firmware is selected
 * globally before any data is built, so each row has to make its own selection first.
 */
#include "storagetestutils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace StorageTest;

namespace {

// Flattens a settings folder into one byte array so two folders can be compared like two files.
// Sorting by name makes the result independent of directory order, and including the names exposes
// a renamed file. A missing subfolder adds nothing, so an empty result means that no files were
// found.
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

// Qt Test pairs each test slot with the slot of the same name plus _data and runs it once per row.
class TestStorageRoundTrip : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initRegistries(); }
    void cleanupTestCase() { cleanupRegistries(); }
    void roundTrip_data();
    void roundTrip();
    void telemetryRoundTrip_data();
    void telemetryRoundTrip();
};

void TestStorageRoundTrip::roundTrip_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<QString>("target");
  for (Board::Type board : eepromBoards()) {
    for (const char* target : { "radio.bin", "radio.hex", "radio.kvr", "sdcard" })
      QTest::addRow("%s %s", qPrintable(Boards::getBoardName(board)), target) << int(board) << QString(target);
  }
  // These two boards get no .bin or .hex rows, only the archive and the folder.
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
  // A capability of 0 falls back to 6 models; otherwise the count is capped, so 60 slots give 8.
  const RadioData radio = populatedRadio(slotCount ? qMin(slotCount, 8) : 6);
  const bool image = target.endsWith(".bin") || target.endsWith(".hex");
  // Taken from the source data before anything is written, so it does not depend on Storage. The
  // flag is false for .bin and .hex, and the loaded data must be encoded with the same flag.
  const QList<QByteArray> expected = encodedRecords(radio, !image);

  Storage writer(path);
  QVERIFY2(writer.write(radio), qPrintable(writer.error()));

  RadioData loaded;
  Storage reader(path);
  // Drops anything logged so far, so the emptiness check below covers only the load.
  messages().clear();
  QVERIFY2(reader.load(loaded), qPrintable(reader.error()));
  QCOMPARE(int(reader.getBoard()), board);
  QVERIFY(messages().isEmpty());
  QCOMPARE(encodedRecords(loaded, !image), expected);
  // The populated values themselves came back, not only equal encodings.
  int used = 0;
  // Models must return in the same slot, not merely in the same order, so empty slots are skipped
  // without shifting the index.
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
  // Keeps the loop above from passing without having compared enough models.
  QVERIFY(used >= 6);
  QCOMPARE(loaded.generalSettings.stickMode, radio.generalSettings.stickMode);
  QCOMPARE(loaded.generalSettings.calibMid[1], radio.generalSettings.calibMid[1]);

  // Saving what was loaded gives the same bytes.
  const QByteArray first = target == "sdcard" ? folderBytes(path) : readAll(path);
  QVERIFY(!first.isEmpty());
  // The suffix is kept, so radio.hex is saved again as again.hex and the bytes compared are of the
  // same format.
  const QString again = dir.filePath(target == "sdcard" ? "sdcard2" : "again." + QFileInfo(target).suffix());
  if (target == "sdcard")
    QVERIFY(QDir(dir.path()).mkdir("sdcard2"));
  Storage rewriter(again);
  QVERIFY2(rewriter.write(loaded), qPrintable(rewriter.error()));
  QCOMPARE(target == "sdcard" ? folderBytes(again) : readAll(again), first);
}

void TestStorageRoundTrip::telemetryRoundTrip_data()
{
  QTest::addColumn<QString>("firmware");
  QTest::addColumn<bool>("image");    // the radio has an EEPROM image to compare with
  QTest::addColumn<bool>("screens");  // the model record holds telemetry screens
  QTest::addColumn<bool>("channels"); // and analog telemetry channels
  QTest::newRow("9X frsky") << "kelvra-9x-frsky" << true << true << true;
  QTest::newRow("X9D+") << "kelvra-x9d+" << true << true << false;
  QTest::newRow("X12S") << "kelvra-x12s" << false << false << false;
}

// Telemetry settings come back from an archive as they do from the radio image.
void TestStorageRoundTrip::telemetryRoundTrip()
{
  QFETCH(QString, firmware);
  QFETCH(bool, image);
  QFETCH(bool, screens);
  QFETCH(bool, channels);
  Firmware* variant = Firmware::getFirmwareForId(firmware);
  QVERIFY(variant);
  // Catches a lookup that returns a different variant from the one requested.
  QCOMPARE(variant->getId(), firmware);
  Firmware::setCurrentVariant(variant);

  RadioData radio = populatedRadio(2);
  FrSkyData& telemetry = radio.models[0].telemetry;
  telemetry.varioMin = -3;
  radio.models[0].rssiAlarms.lowThreshold = 50;
  radio.models[0].rssiAlarms.criticalThreshold = 40;
  if (channels)
    telemetry.channels[0].ratio = 150;
  if (screens) {
    telemetry.screens[0].type = TELEMETRY_SCREEN_BARS;
    telemetry.screens[0].body.bars[0].source = RawSource(SRC_TELEMETRY, 3);
    telemetry.screens[0].body.bars[0].barMin = 10;
    telemetry.screens[0].body.bars[0].barMax = 200;
    telemetry.screens[1].type = TELEMETRY_SCREEN_NUMBERS;
    telemetry.screens[1].body.lines[0].sources[0] = RawSource(SRC_TELEMETRY, 2);
  }

  QTemporaryDir dir;
  // A failing QVERIFY2 returns only from this lambda, not from the test, so callers must check
  // currentTestFailed() afterwards. The result goes out through a reference because those macros
  // need a function returning void.
  auto roundTrip = [&](const QString& name, RadioData& loaded) {
    const QString path = dir.filePath(name);
    Storage writer(path);
    QVERIFY2(writer.write(radio), qPrintable(writer.error()));
    Storage reader(path);
    QVERIFY2(reader.load(loaded), qPrintable(reader.error()));
    QVERIFY(loaded.models.size() > 0);
  };
  RadioData fromArchive;
  roundTrip("radio.kvr", fromArchive);
  // Without this stop, a failed load could leave models empty and the index below out of range.
  if (QTest::currentTestFailed())
    return;

  const ModelData& back = fromArchive.models[0];
  QCOMPARE(back.telemetry.varioMin, -3);
  QCOMPARE(back.rssiAlarms.lowThreshold, 50);
  QCOMPARE(back.rssiAlarms.criticalThreshold, 40);
  const FrSkyData& t = back.telemetry;
  if (channels)
    QCOMPARE(t.channels[0].ratio, 150u);
  if (screens) {
    QCOMPARE(t.screens[0].type, unsigned(TELEMETRY_SCREEN_BARS));
    QCOMPARE(t.screens[0].body.bars[0].source, RawSource(SRC_TELEMETRY, 3));
    QCOMPARE(t.screens[0].body.bars[0].barMin, 10);
    QCOMPARE(t.screens[0].body.bars[0].barMax, 200);
    QCOMPARE(t.screens[1].type, unsigned(TELEMETRY_SCREEN_NUMBERS));
    QCOMPARE(t.screens[1].body.lines[0].sources[0], RawSource(SRC_TELEMETRY, 2));
  }

  // The X12S row skips this part, so only its archive is checked.
  if (image) {
    RadioData fromImage;
    roundTrip("radio.bin", fromImage);
    if (QTest::currentTestFailed())
      return;
    QCOMPARE(fromImage.generalSettings.variant, fromArchive.generalSettings.variant);
    // Every other field the record holds: the same encoding of both.
    QByteArray archived, imaged;
    // Encoding both models also covers fields that have no comparison of their own above.
    QVERIFY(writeModelToByteArray(back, archived));
    QVERIFY(writeModelToByteArray(fromImage.models[0], imaged));
    QCOMPARE(archived, imaged);
  }
}

// Runs with a QCoreApplication, so no display is needed. The moc include follows because the
// Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestStorageRoundTrip)
#include "tst_storageroundtrip.moc"
