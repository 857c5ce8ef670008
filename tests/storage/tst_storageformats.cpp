/*
 * Tests the storage formats end to end in temporary folders: radios are saved as binary, HEX,
 * GORM, KVR or SD-card folder and loaded again, or loading and saving are made to fail. For a
 * save, Storage chooses the format by the suffix or by the path being a folder; for a load it
 * tries the formats in turn, while loadError() asks a single one. Failure tests check the error
 * text and what remains on disk, since a failed save must leave old files as they were. The
 * selected board is shared state that init() sets back to the X9D.
 */
#include "storagetestutils.h"

#include "bineepromformat.h"
#include "gormformat.h"
#include "hexeepromformat.h"
#include "kvrformat.h"
#include "sdcardformat.h"
#include "hexinterface.h"
#include "ziparchive.h"
#include "firmwareinterface.h"
#include "regularfile.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <cerrno>
#include <memory>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace StorageTest;

namespace {

// Gives the HEX text that the formats are expected to write, so tests can compare files with it or
// spoil it first.
QByteArray hexText(const QByteArray& image)
{
  QString text;
  QTextStream stream(&text);
  HexInterface hex(stream);
  hex.save(reinterpret_cast<const uint8_t*>(image.constData()), image.size());
  return text.toLatin1();
}

// Builds a raw image of 32768 bytes, the full X9D size, without going through a format. It leaves
// the X9D selected, so a test that wants another board must select it after this call.
QByteArray x9dImage()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QByteArray image(32768, '\0');
  interfaceFor(Board::BOARD_TYPE_X9D)->save(reinterpret_cast<uint8_t*>(image.data()), populatedRadio(3), 0, 0);
  return image;
}

// A socket file: it exists and is no folder, but open() fails on it (also for root).
bool makeSocketFile(const QString& path)
{
  const QByteArray name = QFile::encodeName(path);
  sockaddr_un address {};
  // The name must leave room for the terminating zero in the fixed-size sun_path. The struct is
  // zeroed above, so copying the name without its terminator is enough.
  if (name.size() >= int(sizeof(address.sun_path)))
    return false;
  address.sun_family = AF_UNIX;
  memcpy(address.sun_path, name.constData(), name.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0)
    return false;
  const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  // Closing the descriptor does not remove the name that bind() created, and that leftover is the
  // file the tests need.
  close(fd);
  return bound;
}

// Every file under `root` with its content and mode, for comparing a tree before and after.
QStringList treeSnapshot(const QString& root)
{
  QStringList contents;
  // Hidden and system files are included so that a leftover temporary file also changes the
  // snapshot.
  QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString file = it.next();
    contents << QString("%1 %2 %3").arg(file).arg(int(QFileInfo(file).permissions()), 0, 16).arg(QString(readAll(file).toHex()));
  }
  // QDirIterator promises no order, so two snapshots of the same tree compare equal only after
  // sorting.
  contents.sort();
  return contents;
}

// What the path becomes: a named pipe or a link to /dev/zero.
bool makeSpecial(const QString& path, const QString& kind)
{
  const QByteArray name = QFile::encodeName(path);
  // Whatever is not "fifo" becomes the link, so the "zero" rows need no test of their own here.
  return kind == "fifo" ? ::mkfifo(name.constData(), 0600) == 0 : ::symlink("/dev/zero", name.constData()) == 0;
}

// Masks out the file type and keeps the permission bits. If stat() fails, the zeroed struct yields
// 0, so a missing file fails the comparison with the expected mode.
mode_t fileMode(const QString& path)
{
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 07777;
}

// Loads with one given format, bypassing the choice Storage makes. The flag is separate from the
// text because a load can fail without an error text, as GormFormat does on a file without its
// header.
template <class Format>
QString loadError(const QString& path, bool* result = nullptr)
{
  Format format(path);
  RadioData radio;
  const bool ok = format.load(radio);
  if (result)
    *result = ok;
  return format.error();
}

}  // namespace

// The registries are filled once before the first test and cleared after the last, because Storage
// and the factories tests look formats up in them.
class TestStorageFormats : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initRegistries(); }
    void cleanupTestCase() { cleanupRegistries(); }
    // Runs before each data row as well, so a board selected by an earlier row or test does not
    // leak into the next one.
    void init() { selectBoard(Board::BOARD_TYPE_X9D); }
    void storageType_data();
    void storageType();
    void factories();
    void writeChoosesFormat();
    void loadErrors();
    void binImage();
    void hexImage();
    void gormImage();
    void sizeLimits();
    void failedWritesKeepOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();
    void archiveErrors_data();
    void archiveErrors();
    void archiveLayout();
    void unreadableFiles();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void folderSaveFailingInTheMiddle();
    void unchangedFolderFilesStay();
    void savesKeepTheFileMode_data();
    void savesKeepTheFileMode();
    void failureTexts();
    void nonUtf8FileNames_data();
    void nonUtf8FileNames();
};

// What counts is the text after the last dot, in either case: "x.y.kvr" is a KVR file, while
// "a.bin.txt" and "a." are unknown.
void TestStorageFormats::storageType_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<int>("type");
  QTest::newRow("mixed case") << "a.Bin" << int(STORAGE_TYPE_BIN);
  QTest::newRow("two dots") << "x.y.kvr" << int(STORAGE_TYPE_KVR);
  QTest::newRow("no dot") << "noext" << int(STORAGE_TYPE_UNKNOWN);
  QTest::newRow("bin.txt") << "a.bin.txt" << int(STORAGE_TYPE_UNKNOWN);
  QTest::newRow("velm") << "/tmp/m.velm" << int(STORAGE_TYPE_VELM);
  QTest::newRow("hex") << "FW.HEX" << int(STORAGE_TYPE_HEX);
  QTest::newRow("gorm") << "a.gorm" << int(STORAGE_TYPE_GORM);
  QTest::newRow("xml") << "a.xml" << int(STORAGE_TYPE_XML);
  QTest::newRow("trailing dot") << "a." << int(STORAGE_TYPE_UNKNOWN);
}

void TestStorageFormats::storageType()
{
  QFETCH(QString, name);
  QFETCH(int, type);
  QCOMPARE(int(getStorageType(name)), type);
}

void TestStorageFormats::factories()
{
  QStringList names;
  for (StorageFactory* factory : registeredStorageFactories)
    names << factory->name();
  // The order is part of the contract: the checks below index into the list, and loading relies on
  // the folder format being tried last.
  QCOMPARE(names, QStringList({ "bin", "gorm", "hex", "kvr", "sdcard" }));
  QTemporaryDir dir;
  StorageFactory* sdcard = registeredStorageFactories.last();
  // The folder format goes by what exists on disk, the image formats by the name alone: "A.BIN" is
  // accepted here although there is no such file.
  QVERIFY(sdcard->probe(dir.path()));
  QVERIFY(!sdcard->probe(dir.filePath("missing")));
  writeAll(dir.filePath("file"), "x");
  QVERIFY(!sdcard->probe(dir.filePath("file")));
  QVERIFY(registeredStorageFactories[0]->probe("A.BIN"));
  QVERIFY(!registeredStorageFactories[0]->probe("a.bin.txt"));
  // The caller owns the format that instance() returns, hence the unique_ptr.
  std::unique_ptr<StorageFormat> format(registeredStorageFactories[3]->instance("x.kvr"));
  QCOMPARE(format->name(), QString("kvr"));
  Storage fresh("whatever");
  // Before a load no board is known, which shows as -1.
  QCOMPARE(int(fresh.getBoard()), -1);
  QVERIFY(fresh.error().isEmpty() && fresh.warning().isEmpty());
}

void TestStorageFormats::writeChoosesFormat()
{
  QTemporaryDir dir;
  const RadioData radio = populatedRadio(2);

  // The upper-case suffix has to select the binary format as well; 32768 is the size of an X9D
  // image.
  QVERIFY(Storage(dir.filePath("R.BIN")).write(radio));
  QCOMPARE(readAll(dir.filePath("R.BIN")).size(), 32768);

  // The suffix xml is a known storage type, but no registered format writes it. The save must fail
  // without creating an empty file.
  QVERIFY(!Storage(dir.filePath("r.xml")).write(radio));
  QVERIFY(!QFile::exists(dir.filePath("r.xml")));

  QVERIFY(QDir(dir.path()).mkdir("card"));
  // The name has no suffix, so the existing folder is what selects the SD-card format.
  QVERIFY(Storage(dir.filePath("card")).write(radio));
  QVERIFY(QFile::exists(dir.filePath("card/RADIO/radio.bin")));
  QVERIFY(QFile::exists(dir.filePath("card/RADIO/models.txt")));

  // A folder named like an image goes to the image format, which cannot write it.
  QVERIFY(QDir(dir.path()).mkdir("folder.bin"));
  Storage folder(dir.filePath("folder.bin"));
  QVERIFY(!folder.write(radio));
  QVERIFY(folder.error().startsWith(QString("Cannot open file %1:\n").arg(dir.filePath("folder.bin"))));
  QVERIFY(QFileInfo(dir.filePath("folder.bin")).isDir());

  // Writing as .gorm gives plain HEX text that the HEX format reads.
  QVERIFY(Storage(dir.filePath("r.gorm")).write(radio));
  const QByteArray gorm = readAll(dir.filePath("r.gorm"));
  // The first Intel HEX record: 0x20 = 32 data bytes, address 0000, record type 00.
  QVERIFY(gorm.startsWith(":20000000"));
  QCOMPARE(gorm, hexText(readAll(dir.filePath("R.BIN"))));
  RadioData loaded;
  // The GORM reader insists on its header line, which the written file lacks, so the same file has
  // to be read as HEX.
  QVERIFY(!GormFormat(dir.filePath("r.gorm")).load(loaded));
  HexEepromFormat hex(dir.filePath("r.gorm"));
  QVERIFY(hex.load(loaded));
}

void TestStorageFormats::loadErrors()
{
  QTemporaryDir dir;
  RadioData radio;
  Storage missing(dir.filePath("nothing.bin"));
  QVERIFY(!missing.load(radio));
  QCOMPARE(missing.error(), QString("Unable to find file %1!").arg(dir.filePath("nothing.bin")));

  // Every format refuses: the text is that of the format the suffix names; with
  // a suffix no format claims, the folder format's, the last one tried, with the file.
  const struct {
    // One row per file: its name, its contents and the expected text, where %1 stands for the full
    // path. The cut image has 20000 bytes instead of 32768.
    const char* name;
    QByteArray content;
    QString error;
  } refused[] = {
    { "junk.bin", "junk", "Invalid binary EEPROM file %1" },
    { "cut.BIN", x9dImage().left(20000), "Invalid binary EEPROM file %1" },
    { "junk.hex", "junk", "Invalid EEPROM File %1" },
    { "junk.kvr", "junk", "Error opening KVR archive %1" },
    { "junk.txt", "junk", "Cannot load %1:\nCan't extract RADIO/radio.bin" },
  };
  for (const auto& file : refused) {
    const QString path = dir.filePath(file.name);
    writeAll(path, file.content);
    Storage storage(path);
    QVERIFY(!storage.load(radio));
    QCOMPARE(storage.error(), file.error.arg(path));
  }

  // A valid archive loads after the image formats failed on it.
  selectBoard(Board::BOARD_TYPE_X12S);
  // The archive is made and read for the X12S, so getBoard() below must report what was found in
  // the file and not the X9D of init().
  QVERIFY(Storage(dir.filePath("h.kvr")).write(populatedRadio(2)));
  Storage archive(dir.filePath("h.kvr"));
  QVERIFY(archive.load(radio));
  QCOMPARE(archive.getBoard(), Board::BOARD_TYPE_X12S);
  // The formats tried before the KVR one must not leave their complaints behind once the load has
  // succeeded.
  QVERIFY(archive.warning().isEmpty());
}

void TestStorageFormats::binImage()
{
  QTemporaryDir dir;
  const QByteArray image = x9dImage();
  const QString path = dir.filePath("a.bin");
  writeAll(path, image);
  BinEepromFormat format(path);
  RadioData radio;
  QVERIFY(format.load(radio));
  QCOMPARE(format.getBoard(), Board::BOARD_TYPE_X9D);
  QCOMPARE(QByteArray(radio.models[0].name), QByteArray("M0"));

  // The size must match exactly: one byte more is refused just like one byte less.
  for (const QByteArray& wrong : { image + "x", image.left(image.size() - 1) }) {
    writeAll(path, wrong);
    QCOMPARE(loadError<BinEepromFormat>(path), QString("Invalid binary EEPROM file %1").arg(path));
  }
  QCOMPARE(loadError<BinEepromFormat>(dir.path()), QString("%1 is a folder, not a file").arg(dir.path()));
}

void TestStorageFormats::hexImage()
{
  QTemporaryDir dir;
  const QByteArray image = x9dImage();
  const QString path = dir.filePath("a.hex");
  // Lines that are not HEX records are skipped, both before and after the image.
  writeAll(path, "; comment\n" + hexText(image) + "trailing text\n");
  bool ok = false;
  QVERIFY(loadError<HexEepromFormat>(path, &ok).isEmpty());
  QVERIFY(ok);

  // The HEX text is valid, but 32000 bytes are no EEPROM size. The error is therefore that of the
  // image check, worded differently from the one for broken HEX text below.
  writeAll(path, hexText(image.left(32000)));
  QCOMPARE(loadError<HexEepromFormat>(path), QString("Invalid binary EEPROM file %1").arg(path));

  QByteArray broken = hexText(image);
  // Changes the last character of the first record, where Intel HEX keeps the checksum, so the
  // data bytes stay right and the checksum alone is wrong.
  broken[broken.indexOf('\n') - 1] = broken[broken.indexOf('\n') - 1] == '0' ? '1' : '0';
  writeAll(path, broken);
  QCOMPARE(loadError<HexEepromFormat>(path), QString("Invalid EEPROM File %1").arg(path));

  // Both records have correct checksums. The first sets the upper address half to 0x0008, so the
  // single data byte lands at 0x80000 = 524288, just past the largest image.
  writeAll(path, ":020000040008F2\n:0100000042BD\n");
  QCOMPARE(loadError<HexEepromFormat>(path), QString("Invalid EEPROM File %1").arg(path));
}

void TestStorageFormats::gormImage()
{
  QTemporaryDir dir;
  const QByteArray image = x9dImage();
  const QString path = dir.filePath("a.gorm");
  // A GORM file is the same HEX text with one header line in front.
  writeAll(path, "GORM EEPROM FILE\n" + hexText(image));
  GormFormat gorm(path);
  RadioData radio;
  QTest::ignoreMessage(QtDebugMsg, "[gorm] GORM header found");
  QVERIFY(gorm.load(radio));
  QCOMPARE(gorm.getBoard(), Board::BOARD_TYPE_X9D);
  // The HEX format reads it too, skipping the header line.
  QVERIFY(HexEepromFormat(path).load(radio));

  writeAll(path, hexText(image));
  QTest::ignoreMessage(QtDebugMsg, "[gorm] No GORM header");
  bool ok = true;
  // Without the header the load fails but gives no text, so `ok` has to be checked on its own; it
  // starts as true to show that it was really set.
  QVERIFY(loadError<GormFormat>(path, &ok).isEmpty());
  QVERIFY(!ok);

  // With the header present the file counts as GORM, so missing HEX data is now an error with a
  // text.
  writeAll(path, "GORM EEPROM FILE\nnothing\n");
  QCOMPARE(loadError<GormFormat>(path), QString("Invalid EEPROM file %1").arg(path));

  const QString missing = dir.filePath("missing.gorm");
  QVERIFY(loadError<GormFormat>(missing).startsWith(QString("Unable to open %1: ").arg(missing)));
}

// Each limit is passed by a single byte. resize() extends the file without writing data, and each
// inner block closes the file before it is loaded. The suffix .bin does not matter, because the
// formats are called directly.
void TestStorageFormats::sizeLimits()
{
  QTemporaryDir dir;
  const QString big = dir.filePath("big.bin");
  {
    QFile file(big);
    QVERIFY(file.open(QFile::WriteOnly));
    QVERIFY(file.resize(524288 + 1));
  }
  QVERIFY(loadError<BinEepromFormat>(big).startsWith(QString("File %1 is too large").arg(big)));
  {
    QFile file(big);
    QVERIFY(file.open(QFile::ReadWrite));
    QVERIFY(file.resize(HexEepromFormat::maxTextSize() + 1));
  }
  QVERIFY(loadError<HexEepromFormat>(big).startsWith(QString("File %1 is too large").arg(big)));
  QVERIFY(loadError<GormFormat>(big).startsWith(QString("File %1 is too large").arg(big)));
  {
    QFile file(big);
    QVERIFY(file.open(QFile::ReadWrite));
    QVERIFY(file.resize(KvrFormat::MAX_ARCHIVE_SIZE + 1));
  }
  QVERIFY(loadError<KvrFormat>(big).startsWith(QString("File %1 is too large").arg(big)));

  // A folder entry larger than any record is not read.
  QVERIFY(Storage(dir.filePath("card")).write(populatedRadio(1)) || QDir(dir.path()).mkdir("card"));
  // Whichever half of the condition above succeeded, the folder exists by now, and this writes the
  // real card into it.
  QVERIFY(SdcardFormat(dir.filePath("card")).write(populatedRadio(1)));
  {
    QFile file(dir.filePath("card/MODELS/model1.bin"));
    QVERIFY(file.open(QFile::ReadWrite));
    QVERIFY(file.resize(CategorizedStorageFormat::MAX_RECORD_SIZE + 1));
  }
  const QString error = loadError<SdcardFormat>(dir.filePath("card"));
  // The message must name both the entry and the reason, so that the user can find the oversized
  // file on the card.
  QVERIFY2(error.startsWith("Can't extract model1.bin\nFile ") && error.contains("is too large"), qPrintable(error));
}

// Goes through saves that fail at different stages: no folder for the file, a radio that does not
// fit, a board without an EEPROM image, and a file in the place of a folder.
void TestStorageFormats::failedWritesKeepOldFile()
{
  // The list of messages is shared between tests, so it has to be empty before the count below
  // means anything.
  messages().clear();
  QTemporaryDir dir;
  const RadioData radio = populatedRadio(2);
  // No folder to write into.
  for (const char* name : { "none/a.bin", "none/a.hex" }) {
    Storage storage(dir.filePath(name));
    QVERIFY(!storage.write(radio));
    QVERIFY2(storage.error().startsWith(QString("Cannot open file %1:\n").arg(dir.filePath(name))),
             qPrintable(storage.error()));
  }
  Storage kvr(dir.filePath("none/a.kvr"));
  QVERIFY(!kvr.write(radio));
  QVERIFY(kvr.error().startsWith(QString("Error creating KVR file %1:\n").arg(dir.filePath("none/a.kvr"))));

  // An image that cannot be encoded: nothing is written.
  selectBoard(Board::BOARD_TYPE_9X);
  writeAll(dir.filePath("full.bin"), "old contents");
  Storage full(dir.filePath("full.bin"));
  // The radio is too big for the 9X. The save must notice this while encoding, before it touches
  // the file, and tell the user exactly once.
  QVERIFY(!full.write(overfullRadio()));
  QCOMPARE(full.error(), QString("Cannot save EEPROM"));
  QCOMPARE(readAll(dir.filePath("full.bin")), QByteArray("old contents"));
  QCOMPARE(messages().size(), 1);
  QVERIFY(messages()[0].text.startsWith("Cannot write model"));

  // A save that cannot encode leaves the file it would replace as it was.
  const QString path = dir.filePath("keep.bin");
  writeAll(path, "old contents");
  selectBoard(Board::BOARD_TYPE_X12S);
  Storage horus(path);
  QVERIFY(!horus.write(populatedRadio(1)));
  QCOMPARE(readAll(path), QByteArray("old contents"));

  // The folder writer reports a file it cannot create.
  selectBoard(Board::BOARD_TYPE_X9D);
  QVERIFY(QDir(dir.path()).mkpath("card"));
  // A plain file called RADIO blocks the folder of that name, so radio.bin cannot be created below
  // it.
  writeAll(dir.filePath("card/RADIO"), "a file where the folder should be");
  Storage card(dir.filePath("card"));
  QVERIFY(!card.write(radio));
  QVERIFY2(card.error().startsWith(QString("Error opening file %1 in write mode:\n").arg(dir.filePath("card/RADIO/radio.bin"))),
           qPrintable(card.error()));
}

// `target` is the path given to Storage and `failingFile` the file named in the error. They differ
// for the folder, where radio.bin is the first file to fail.
void TestStorageFormats::fullDiskKeepsOldFile_data()
{
  QTest::addColumn<QString>("target");
  QTest::addColumn<QString>("failingFile");
  QTest::newRow("bin") << "a.bin" << "a.bin";
  QTest::newRow("hex") << "a.hex" << "a.hex";
  QTest::newRow("kvr") << "a.kvr" << "a.kvr";
  QTest::newRow("folder") << "card" << "card/RADIO/radio.bin";
}

void TestStorageFormats::fullDiskKeepsOldFile()
{
  QFETCH(QString, target);
  QFETCH(QString, failingFile);
  QTemporaryDir dir;
  const QString path = dir.filePath(target);
  const QString failing = dir.filePath(failingFile);
  // The folders must exist beforehand, both to select the folder format and to hold the old
  // radio.bin.
  if (target == "card") {
    QVERIFY(QDir(dir.path()).mkpath("card/RADIO"));
    QVERIFY(QDir(dir.path()).mkpath("card/MODELS"));
  }
  writeAll(failing, "old contents");
  const RadioData radio = populatedRadio(3);
  // Checked once the limit is gone: a test log kept in a file could not grow meanwhile.
  bool limited = false;
  bool written = true;
  QString error;
  {
    // Takes the place of a full disk: a write beyond 16 bytes fails with EFBIG until the block
    // ends. The old contents are 12 bytes long and were written before the limit.
    FileSizeLimit limit(16);
    limited = limit.isActive();
    Storage storage(path);
    written = storage.write(radio);
    error = storage.error();
  }
  QVERIFY(limited);
  QVERIFY(!written);
  // The system's text for the failed write, never "Unknown error".
  QCOMPARE(error, QString("Error writing file %1:\n%2.").arg(failing, QString::fromLocal8Bit(strerror(EFBIG))));
  QCOMPARE(readAll(failing), QByteArray("old contents"));
  // No half-written temporary file stays behind.
  const QFileInfo info(failing);
  // Looks at the folder of the failing file: the old file must be the single entry there.
  QCOMPARE(info.dir().entryList(QDir::Files), QStringList({ info.fileName() }));
  // With room on the disk the same save works.
  QVERIFY(Storage(path).write(radio));
}

// Each row packs an archive with one entry missing, cut or foreign, plus the start of the error it
// must cause. The rows follow the order of loading: settings, list, then models.
void TestStorageFormats::archiveErrors_data()
{
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QList<QByteArray>>("contents");
  QTest::addColumn<QString>("error");
  // A data function runs before init(), and the encoded settings and model depend on the board, so
  // it has to be selected here.
  selectBoard(Board::BOARD_TYPE_X12S);
  const RadioData radio = populatedRadio(1);
  QByteArray settings, model;
  writeRadioSettingsToByteArray(radio.generalSettings, settings);
  writeModelToByteArray(radio.models[0], model);
  QTest::newRow("no settings") << QStringList({ "RADIO/models.txt" }) << QList<QByteArray>({ "a.bin\n" })
                               << "Can't extract RADIO/radio.bin";
  QTest::newRow("no list") << QStringList({ "RADIO/radio.bin" }) << QList<QByteArray>({ settings })
                           << "Can't extract RADIO/models.txt";
  // The list names a.bin, but the archive has no MODELS/a.bin.
  QTest::newRow("missing model") << QStringList({ "RADIO/radio.bin", "RADIO/models.txt" })
                                 << QList<QByteArray>({ settings, "a.bin\n" }) << "Can't extract a.bin";
  QTest::newRow("bad model") << QStringList({ "RADIO/radio.bin", "RADIO/models.txt", "MODELS/a.bin" })
                             << QList<QByteArray>({ settings, "a.bin\n", "kvr4" })
                             << "Error loading models: Entry too short (4 bytes)";
  // Half a model is long enough to be recognised, so the error differs from that for the 4-byte
  // entry above.
  QTest::newRow("cut model") << QStringList({ "RADIO/radio.bin", "RADIO/models.txt", "MODELS/a.bin" })
                             << QList<QByteArray>({ settings, "a.bin\n", model.left(model.size() / 2) })
                             << "Error loading models: Entry too short for its layout under the firmware variant "
                                "word 0 (0x0000)";
  QTest::newRow("cut settings") << QStringList({ "RADIO/radio.bin", "RADIO/models.txt" })
                                << QList<QByteArray>({ settings.left(20), "" })
                                << "No radio accepts the radio settings in RADIO/radio.bin: Entry too short for its layout";
  // The escape ends after DA because M is no hex digit. The entry is complete enough to be
  // examined but belongs to no known radio.
  QTest::newRow("foreign settings") << QStringList({ "RADIO/radio.bin", "RADIO/models.txt" })
                                    << QList<QByteArray>({ "kvr8\xDAMxxxxxx", "" })
                                    << "No radio accepts the radio settings in RADIO/radio.bin: Entry made for another radio";
  // The size is refused from what the archive declares, before the entry is unpacked, so the valid
  // settings at its start do not help.
  QTest::newRow("oversized entry") << QStringList({ "RADIO/radio.bin" })
                                   << QList<QByteArray>({ settings + QByteArray(70000, '\0') })
                                   << "Can't extract RADIO/radio.bin\nEntry RADIO/radio.bin declares";
}

void TestStorageFormats::archiveErrors()
{
  QFETCH(QStringList, names);
  QFETCH(QList<QByteArray>, contents);
  QFETCH(QString, error);
  // init() has selected the X9D again since the rows were built.
  selectBoard(Board::BOARD_TYPE_X12S);
  ZipArchive zip;
  QVERIFY(zip.startWriting());
  for (int i = 0; i < names.size(); i++)
    QVERIFY(zip.add(names[i], contents[i]));
  QByteArray bytes;
  QVERIFY(zip.finish(bytes));
  QTemporaryDir dir;
  const QString path = dir.filePath("a.kvr");
  writeAll(path, bytes);
  bool ok = true;
  const QString text = loadError<KvrFormat>(path, &ok);
  QVERIFY(!ok);
  // The rows hold only the beginning of the text; sizes and the like may follow.
  QVERIFY2(text.startsWith(error), qPrintable(text));

  // The file starts with the letters of a ZIP signature but is no archive, so opening itself must
  // fail.
  writeAll(path, "PK not really");
  QCOMPARE(loadError<KvrFormat>(path), QString("Error opening KVR archive %1").arg(path));
}

void TestStorageFormats::archiveLayout()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  RadioData radio;
  // The gap between slots 0 and 3 is deliberate: it shows whether a model returns to its own slot
  // or the models are packed together.
  for (int slot : { 0, 3 }) {
    radio.models[slot].setDefaultValues(slot, radio.generalSettings);
    setText(radio.models[slot].filename, sizeof(radio.models[slot].filename),
            qPrintable(QString("m%1.bin").arg(slot)));
  }
  QTemporaryDir dir;
  const QString path = dir.filePath("a.kvr");
  QVERIFY(Storage(path).write(radio));
  ZipArchive zip;
  QVERIFY(zip.openForReading(readAll(path)));
  // The settings come first and the list last, behind the models it names.
  QCOMPARE(zip.entryNames(), QStringList({ "RADIO/radio.bin", "MODELS/m0.bin", "MODELS/m3.bin", "RADIO/models.txt" }));
  QByteArray list;
  // Entry names are matched without regard to case.
  QVERIFY(zip.extract("radio/MODELS.TXT", list, 1000));
  // Each line holds the slot number and the file name, and the number is what keeps the gap. The
  // lists in archiveErrors have no numbers, and their names are still looked up.
  QCOMPARE(list, QByteArray("0 m0.bin\n3 m3.bin\n"));

  RadioData loaded;
  QVERIFY(Storage(path).load(loaded));
  QVERIFY(loaded.models[0].used && loaded.models[3].used);
  QVERIFY(!loaded.models[1].used && !loaded.models[2].used);
  QCOMPARE(QByteArray(loaded.models[3].filename), QByteArray("m3.bin"));
}

// The files exist, so the check for a missing file passes and the error has to come from opening
// them. The wording differs from format to format.
void TestStorageFormats::unreadableFiles()
{
  QTemporaryDir dir;
  const QString path = dir.filePath("s.kvr");
  QVERIFY(makeSocketFile(path));
  QVERIFY(QFileInfo::exists(path));
  QVERIFY2(loadError<KvrFormat>(path).startsWith(QString("Error opening file %1:\n").arg(path)),
           qPrintable(loadError<KvrFormat>(path)));
  QVERIFY(loadError<BinEepromFormat>(path).startsWith(QString("Unable to open %1: ").arg(path)));
  QVERIFY(loadError<HexEepromFormat>(path).startsWith(QString("Unable to open %1: ").arg(path)));
  // A folder entry that cannot be opened: the load names the entry.
  QVERIFY(QDir(dir.path()).mkpath("card/RADIO"));
  // The settings are read first, so the rest of the card is not needed for this error.
  QVERIFY(makeSocketFile(dir.filePath("card/RADIO/radio.bin")));
  QCOMPARE(loadError<SdcardFormat>(dir.filePath("card")),
           QString("Can't extract RADIO/radio.bin\n%1 is not a regular file").arg(dir.filePath("card/RADIO/radio.bin")));
}

// A row fills in either `suffix` or `entry`. The special file is then the path itself or one file
// inside an SD-card folder: 2 * 5 + 2 * 3 = 16 rows.
void TestStorageFormats::specialFilesAreRefused_data()
{
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("entry");  // inside an SD-card folder, or empty for the file itself
  QTest::addColumn<QString>("suffix");
  for (const char* kind : { "fifo", "zero" }) {
    for (const char* suffix : { "bin", "hex", "gorm", "kvr", "txt" })
      QTest::newRow(qPrintable(QString("%1 as .%2").arg(kind, suffix))) << kind << QString() << suffix;
    for (const char* entry : { "RADIO/radio.bin", "RADIO/models.txt", "MODELS/model1.bin" })
      QTest::newRow(qPrintable(QString("%1 as %2").arg(kind, entry))) << kind << entry << QString();
  }
}

void TestStorageFormats::specialFilesAreRefused()
{
  QFETCH(QString, kind);
  QFETCH(QString, entry);
  QFETCH(QString, suffix);
  QTemporaryDir dir;
  QString path = dir.filePath("radio." + suffix);
  if (entry.isEmpty()) {
    QVERIFY(makeSpecial(path, kind));
  }
  else {
    path = dir.filePath("card");
    QVERIFY(QDir(dir.path()).mkdir("card"));
    // Starts from a complete, loadable card and swaps one file, so that nothing but the special
    // file can cause the refusal.
    QVERIFY(Storage(path).write(populatedRadio(2)));
    QVERIFY(QFile::remove(dir.filePath("card/" + entry)));
    QVERIFY(makeSpecial(dir.filePath("card/" + entry), kind));
  }
  // Refused at once: a pipe without a writer would block the open, /dev/zero never ends.
  QElapsedTimer timer;
  timer.start();
  RadioData radio;
  Storage storage(path);
  QVERIFY(!storage.load(radio));
  // A refusal needs no reading, so one second is ample; a reader that went on through /dev/zero
  // would exceed it.
  QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
  // A link in the folder to /dev/zero leads out of it.
  const char* reason = entry.isEmpty() ? "Not a regular file"
                                       : kind == "fifo" ? "is not a regular file" : "leads outside the folder";
  QVERIFY2(storage.error().contains(reason), qPrintable(storage.error()));
  // FirmwareInterface opens the same kind of path on its own and must refuse it with the same
  // reason.
  if (entry.isEmpty()) {
    FirmwareInterface firmware(path);
    QVERIFY(!firmware.isValid());
    QCOMPARE(firmware.errorString(), QString("Unable to open %1: Not a regular file").arg(path));
  }
}

// A card consists of several files, and a save that fails on a later one must not leave new
// settings beside old models. The new settings must therefore not replace radio.bin until the
// models are written too.
void TestStorageFormats::folderSaveFailingInTheMiddle()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QTemporaryDir dir;
  const QString card = dir.filePath("card");
  QVERIFY(QDir(dir.path()).mkdir("card"));
  RadioData radio = populatedRadio(3);
  QVERIFY(Storage(card).write(radio));
  const QStringList before = treeSnapshot(card);

  // The settings fit on the disk, the first model no longer does.
  radio.generalSettings.contrast = 20;
  // Both the settings and the first model must differ from the saved card, because unchanged files
  // are not written again and could not fail.
  radio.models[0].outputs[2].min = -500;
  QByteArray settings, model;
  writeRadioSettingsToByteArray(radio.generalSettings, settings);
  writeModelToByteArray(radio.models[0], model);
  const qint64 limit = settings.size();
  // The limit is exactly the size of the settings. The test makes sense only while an encoded
  // model is larger than that, hence this check.
  QVERIFY(model.size() > limit);

  bool written = true;
  QString error;
  {
    FileSizeLimit diskSize(limit);
    QVERIFY(diskSize.isActive());
    Storage storage(card);
    written = storage.write(radio);
    error = storage.error();
  }
  QVERIFY(!written);
  QCOMPARE(error, QString("Error writing file %1:\n%2.").arg(dir.filePath("card/MODELS/model1.bin"),
                                                              QString::fromLocal8Bit(strerror(EFBIG))));
  // Every old file as it was, no temporary file left.
  QCOMPARE(treeSnapshot(card), before);
  QVERIFY(Storage(card).write(radio));
  // Shows that the save really had something to change, without which the equality above would
  // prove nothing.
  QVERIFY(treeSnapshot(card) != before);
}

void TestStorageFormats::unchangedFolderFilesStay()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QTemporaryDir dir;
  RadioData radio = populatedRadio(3);
  QVERIFY(Storage(dir.path()).write(radio));
  // A file that is replaced by a new one gets another inode number, while a file left alone keeps
  // its own. Comparing contents could not tell the two apart.
  auto inodes = [&]() {
    QStringList result;
    for (const char* file : { "RADIO/radio.bin", "RADIO/models.txt", "MODELS/model1.bin", "MODELS/model2.bin" }) {
      struct stat info {};
      ::stat(QFile::encodeName(dir.filePath(file)).constData(), &info);
      result << QString::number(info.st_ino);
    }
    return result;
  };
  const QStringList before = inodes();
  const QStringList contents = treeSnapshot(dir.path());
  QVERIFY(Storage(dir.path()).write(radio));
  // Saving the same radio again must leave all four files untouched.
  QCOMPARE(inodes(), before);
  QCOMPARE(treeSnapshot(dir.path()), contents);
  // Only the changed model's file is replaced.
  radio.models[1].outputs[0].min -= 10;
  QVERIFY(Storage(dir.path()).write(radio));
  const QStringList after = inodes();
  // Model 2 is the fourth in the list, at index 3; the settings, the model list and model 1 come
  // before it and must keep their inodes.
  QCOMPARE(after.mid(0, 3), before.mid(0, 3));
  QVERIFY(after[3] != before[3]);
  RadioData loaded;
  QVERIFY(Storage(dir.path()).load(loaded));
  QCOMPARE(encodedRecords(loaded), encodedRecords(radio));
}

void TestStorageFormats::savesKeepTheFileMode_data()
{
  QTest::addColumn<QString>("target");
  QTest::newRow("bin") << "a.bin";
  QTest::newRow("hex") << "a.hex";
  QTest::newRow("kvr") << "a.kvr";
  QTest::newRow("folder") << "card";
}

// A save puts a new file in the place of the old one, so the permissions have to be carried over.
// 0600 is used because a newly created file would normally get wider ones.
void TestStorageFormats::savesKeepTheFileMode()
{
  QFETCH(QString, target);
  QTemporaryDir dir;
  const QString path = dir.filePath(target);
  const bool folder = target == "card";
  if (folder)
    QVERIFY(QDir(dir.path()).mkdir("card"));
  QVERIFY(Storage(path).write(populatedRadio(2)));
  const QStringList files = folder ? QStringList({ path + "/RADIO/radio.bin", path + "/RADIO/models.txt",
                                                   path + "/MODELS/model1.bin" })
                                   : QStringList(path);
  for (const QString& file : files)
    QVERIFY(::chmod(QFile::encodeName(file).constData(), 0600) == 0);
  // Every file changes.
  RadioData changed = populatedRadio(3);
  // The contrast changes the settings file and the output limit the first model, while going from
  // populatedRadio(2) to populatedRadio(3) changes the list. An unchanged file would keep its mode
  // without proving anything.
  changed.generalSettings.contrast++;
  changed.models[0].outputs[0].min -= 10;
  QVERIFY(Storage(path).write(changed));
  for (const QString& file : files)
    QCOMPARE(fileMode(file), mode_t(0600));
  // The umask can be read only by setting it, so it is set to some value and put back at once.
  // With a umask of 022 the new file must have mode 0644.
  if (folder) {
    // A new file gets the usual mode, less the umask.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    QCOMPARE(fileMode(path + "/MODELS/model4.bin"), mode_t(0666 & ~mask));
  }
}

void TestStorageFormats::failureTexts()
{
  // A full disk gives the system's text, not an unknown error.
  QFile full("/dev/full");
  // On Linux each write to /dev/full fails with ENOSPC although the open succeeds. Where the
  // device is missing, this part is skipped.
  if (full.open(QFile::WriteOnly)) {
    QString reason;
    QVERIFY(!RegularFile::writeAll(full, "abc", 3, &reason));
    QCOMPARE(reason, QString::fromLocal8Bit(strerror(ENOSPC)));
  }

  // Every failed write says why.
  QTemporaryDir dir;
  // A link that points to itself exists but cannot be resolved, so opening it fails, and so does
  // opening a path below it.
  QVERIFY(QFile::link(dir.filePath("loop"), dir.filePath("loop")));
  for (const QString& path : { dir.filePath("loop"), dir.filePath("nosuffix"), dir.filePath("loop/a.bin") }) {
    Storage storage(path);
    QVERIFY(!storage.write(populatedRadio(1)));
    QVERIFY2(!storage.error().isEmpty(), qPrintable(path));
  }

  // A quoted name is cut to a readable length.
  const QString longName = dir.filePath(QString(1000000, 'n') + ".bin");
  // No file system takes a name of a million characters, so both load and save fail. The text must
  // stay under 400 characters and contain the ellipsis (0x2026) that marks the cut.
  for (bool load : { true, false }) {
    Storage storage(longName);
    RadioData radio;
    QVERIFY(!(load ? storage.load(radio) : storage.write(populatedRadio(1))));
    QVERIFY2(storage.error().size() < 400, qPrintable(storage.error().left(400)));
    QVERIFY(storage.error().contains(QChar(0x2026)));
  }
  // Up to 100 characters are shown whole. Of 120 characters the first 50 and the last 49 remain,
  // and with the ellipsis between them that makes 100 again.
  QCOMPARE(RegularFile::shown(QString(100, 'x')), QString(100, 'x'));
  QCOMPARE(RegularFile::shown(QString(60, 'a') + QString(60, 'b')),
           QString(50, 'a') + QChar(0x2026) + QString(49, 'b'));
}

// The target is just the suffix; it is empty for the folder, which has none.
void TestStorageFormats::nonUtf8FileNames_data()
{
  QTest::addColumn<QString>("target");
  QTest::newRow("bin") << ".bin";
  QTest::newRow("kvr") << ".kvr";
  QTest::newRow("folder") << "";
}

void TestStorageFormats::nonUtf8FileNames()
{
  QFETCH(QString, target);
  // Names as the local 8-bit encoding gives them: Latin-1 bytes that are no UTF-8.
  const LocaleCodec latin1("ISO-8859-1");
  QTemporaryDir dir;
  // In Latin-1 0xE9 is a letter, but followed by t it is not valid UTF-8. The path is put together
  // as bytes and then decoded, so the test knows exactly which bytes must appear on disk.
  const QByteArray bytes = QFile::encodeName(dir.path()) + "/\xe9t\xe9" + target.toLatin1();
  const QString path = QFile::decodeName(bytes);
  // Made with the system call, so that the folder's name does not pass through the conversion
  // under test.
  if (target.isEmpty())
    QVERIFY(::mkdir(bytes.constData(), 0755) == 0);
  const RadioData radio = populatedRadio(2);
  Storage writer(path);
  QVERIFY2(writer.write(radio), qPrintable(writer.error()));
  // Looks for the raw bytes, because a save and a load that both converted the name wrongly would
  // still agree with each other.
  QVERIFY(::access(bytes.constData(), F_OK) == 0);
  RadioData loaded;
  Storage reader(path);
  QVERIFY2(reader.load(loaded), qPrintable(reader.error()));
  QCOMPARE(encodedRecords(loaded, false), encodedRecords(radio, false));
}

QTEST_GUILESS_MAIN(TestStorageFormats)
#include "tst_storageformats.moc"
