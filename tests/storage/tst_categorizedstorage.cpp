/*
 * Tests how radios are saved to and loaded from a model list plus one record per model, both as an
 * SD-card folder and as a .kvr archive. The usual path is to select a board, build a folder or
 * archive by hand or through a write, load it into a fresh radio, then compare the models, the
 * warnings and the bytes on disk. The helpers encode records with the codec of the current
 * firmware, which is process-wide state, so the board has to be selected before any radio, record
 * or folder is built. Fixtures live in temporary directories that vanish with their objects.
 */
#include "storagetestutils.h"

#include "kvrformat.h"
#include "sdcardformat.h"
#include "ziparchive.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

#include <memory>

using namespace StorageTest;

namespace {

// A model file for the current board holding a model called `name`.
void writeModelFile(const QString& path, const QString& name)
{
  // The populated radio supplies a complete model with plausible values; slot 0 is filled on each
  // board, so index 0 is valid whether the slots are fixed or not.
  ModelData model = populatedRadio(1).models[0];
  setText(model.name, sizeof(model.name), qPrintable(name));
  QByteArray data;
  // QVERIFY returns from the enclosing function on failure, so it fits here because the helper
  // returns void. It leaves only this helper: the test is marked as failed, but the caller runs
  // on.
  QVERIFY(writeModelToByteArray(model, data));
  writeAll(path, data);
}

// An SD-card folder for the current board holding the given model files and list.
struct Card {
  // Owns the folder on disk: it is deleted with the Card, so a Card has to outlive every format
  // that reads its path.
  QTemporaryDir dir;
  // Encodes for whichever board is current, so call selectBoard first. The list is written byte
  // for byte and may name files that do not exist, or hold malformed lines, without the
  // constructor objecting.
  explicit Card(const QStringList& modelFiles, const QByteArray& list)
  {
    QDir(dir.path()).mkpath("RADIO");
    QDir(dir.path()).mkpath("MODELS");
    RadioData radio = populatedRadio(1);
    QByteArray data;
    writeRadioSettingsToByteArray(radio.generalSettings, data);
    writeAll(dir.filePath("RADIO/radio.bin"), data);
    // The model is named after the part of the file name before the first dot: "a.bin" gives "a"
    // and "F3A..v2.bin" gives "F3A". Tests can thus tell from a loaded model's name which file it
    // came from.
    for (const QString& file : modelFiles)
      writeModelFile(dir.filePath("MODELS/" + file), file.section('.', 0, 0));
    writeAll(dir.filePath("RADIO/models.txt"), list);
  }
  QString path() const { return dir.path(); }
};

// An archive of the radio settings record, the model files (path, content) and the list.
QByteArray archiveOf(const QByteArray& settings, const QList<QPair<QString, QByteArray>>& models,
                     const QByteArray& list)
{
  // Entries go in as settings, models, list, the same order a saved archive shows in
  // dottedNamesInArchiveAndFolder. Entry names are taken as given, which lets a test add one such
  // as "MODELS/../x.bin".
  ZipArchive zip;
  zip.startWriting();
  zip.add("RADIO/radio.bin", settings);
  for (const auto& model : models)
    zip.add(model.first, model.second);
  zip.add("RADIO/models.txt", list);
  QByteArray bytes;
  zip.finish(bytes);
  return bytes;
}

// The same tree as an archive: settings, the model files (path, content) and the list.
QByteArray archiveOf(const QList<QPair<QString, QByteArray>>& models, const QByteArray& list)
{
  // Uses valid settings of the current board, for tests that care only about the models and the
  // list. Tests that alter the settings bytes call the other overload.
  QByteArray settings;
  writeRadioSettingsToByteArray(populatedRadio(1).generalSettings, settings);
  return archiveOf(settings, models, list);
}

// An archive file in `dir` of the radio settings record and one model file, listed.
QString oneModelArchive(const QTemporaryDir& dir, const QString& name, const QByteArray& settings,
                        const QByteArray& model)
{
  const QString path = dir.filePath(name);
  // The list has no number and no category, so the single model lands in slot 0.
  writeAll(path, archiveOf(settings, { { "MODELS/a.bin", model } }, "a.bin\n"));
  return path;
}

// Gives the bytes of a model file without touching the disk, for use as archive content. The
// layout follows the firmware selected at the time of the call, so a record made under one variant
// can later be loaded under another.
QByteArray modelRecord(const QString& name)
{
  ModelData model = populatedRadio(1).models[0];
  setText(model.name, sizeof(model.name), qPrintable(name));
  QByteArray data;
  writeModelToByteArray(model, data);
  return data;
}

// Condenses a radio into strings that compare easily: "name:category" for a used slot and "-" for
// an empty one. A category of -1 means that no category line came before the model.
QStringList modelNames(const RadioData& radio)
{
  QStringList names;
  for (const ModelData& model : radio.models)
    names << (model.used ? QString("%1:%2").arg(model.name).arg(model.category) : QString("-"));
  // Boards with fixed slots carry many empty ones at the end. Dropping these lets 60 slots with
  // only 0 and 2 used compare as "a:0", "-", "b:0", while gaps between models stay visible.
  while (!names.isEmpty() && names.last() == "-")
    names.removeLast();
  return names;
}

}  // namespace

// Qt Test calls each private slot as a test and runs a function with a matching _data slot once
// per row. The registries are set up once for all of them, and the selected firmware carries over
// from one test to the next, so each test selects its own.
class TestCategorizedStorage : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initRegistries(); }
    void cleanupTestCase() { cleanupRegistries(); }
    void listWithoutCategories();
    void numbersOnFileBoards();
    void readList_data();
    void readList();
    void writtenListWithCategories();
    void unsafeNamesAreSkipped_data();
    void unsafeNamesAreSkipped();
    void linksOutOfTheFolderAreNotFollowed();
    void linkedSubfolderIsNotWrittenThrough();
    void unsafeNamesAreReplacedOnSave();
    void sharedNamesDoNotOverwrite_data();
    void sharedNamesDoNotOverwrite();
    void fixModelFilenamesReplacesPathNames_data();
    void fixModelFilenamesReplacesPathNames();
    void writeCreatesFolders();
    void longNamesAreShortened_data();
    void longNamesAreShortened();
    void recordsWithExportErrorsAreNotWritten_data();
    void recordsWithExportErrorsAreNotWritten();
    void leftOutModelsAreNamed();
    void damagedVariantWordIsRefused();
    void variantWordReadingAnotherValidOneWarns();
    void endlessListIsBounded_data();
    void endlessListIsBounded();
    void dottedNamesInArchiveAndFolder();
    void modelsOfNoCategoryAreSavedUnderModels();
};

// On a board with fixed slots the list carries the slot number, counted from 0, before each file
// name. Without it the gap between slots 0 and 3 would close up on loading.
void TestCategorizedStorage::listWithoutCategories()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QTemporaryDir dir;
  // Built after the board is selected: its model list already reaches slot 3, so the loop below
  // can index it without a resize.
  RadioData radio;
  for (int slot : { 0, 3 }) {
    radio.models[slot].setDefaultValues(slot, radio.generalSettings);
    setText(radio.models[slot].filename, sizeof(radio.models[slot].filename),
            qPrintable(QString("model%1.bin").arg(slot + 1)));
  }
  QVERIFY(SdcardFormat(dir.path()).write(radio));
  QCOMPARE(readAll(dir.filePath("RADIO/models.txt")), QByteArray("0 model1.bin\n3 model4.bin\n"));
  RadioData loaded;
  SdcardFormat format(dir.path());
  QVERIFY(format.load(loaded));
  // The format learns the board from the loaded data, so getBoard is asked only after load has
  // succeeded.
  QCOMPARE(format.getBoard(), Board::BOARD_TYPE_X9D);
  QCOMPARE(modelNames(loaded).mid(0, 4), QStringList({ "MODEL01:0", "-", "-", "MODEL04:0" }));
}

void TestCategorizedStorage::numbersOnFileBoards()
{
  // On a board whose models are files the numbers never move the slot.
  selectBoard(Board::BOARD_TYPE_X12S);
  Card card({ "a.bin", "b.bin" }, "0 a.bin\n3 b.bin\n");
  RadioData loaded;
  // Has to be announced before the load. Qt Test also fails the test if the message never comes,
  // so this line checks the report as well as silencing it.
  QTest::ignoreMessage(QtDebugMsg, "Invalid model number \"3\"");
  QVERIFY(SdcardFormat(card.path()).load(loaded));
  QCOMPARE(modelNames(loaded), QStringList({ "a:-1", "b:-1" }));
}

void TestCategorizedStorage::readList_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<QByteArray>("list");
  QTest::addColumn<QStringList>("models");
  QTest::addColumn<QStringList>("categories");
  const int horus = Board::BOARD_TYPE_X12S;
  const int taranis = Board::BOARD_TYPE_X9D;
  QTest::newRow("categories") << horus << QByteArray("[Glider]\na.bin\n[Power]\nb.bin\nc.bin\n")
                              << QStringList({ "a:0", "b:1", "c:1" }) << QStringList({ "Glider", "Power" });
  QTest::newRow("model before category") << horus << QByteArray("a.bin\n[Glider]\nb.bin\n")
                                         << QStringList({ "a:-1", "b:0" }) << QStringList({ "Glider" });
  QTest::newRow("empty category") << horus << QByteArray("[Empty]\n[Full]\na.bin\n") << QStringList({ "a:1" })
                                  << QStringList({ "Empty", "Full" });
  QTest::newRow("blank and invalid lines") << horus << QByteArray("\n   \n a.bin \nx y z\n\t\nb.bin")
                                           << QStringList({ "a:-1", "b:-1" }) << QStringList();
  QTest::newRow("categories ignored") << taranis << QByteArray("[Glider]\n0 a.bin\n2 b.bin\n")
                                      << QStringList({ "a:0", "-", "b:0" }) << QStringList();
  // A number may only move forward: after "2 a.bin" the next free slot is 3, so "1 b.bin" goes
  // there and does not fall back to slot 1.
  QTest::newRow("number going back") << taranis << QByteArray("2 a.bin\n1 b.bin\n")
                                     << QStringList({ "-", "-", "a:0", "b:0" }) << QStringList();
  // Left out with a load warning, as the models past the last slot: never moved into another slot.
  QTest::newRow("number beyond the slots") << taranis << QByteArray("60 a.bin\n") << QStringList() << QStringList();
  QTest::newRow("number beyond before one in range")
    << taranis << QByteArray("0 a.bin\n75 b.bin\n2 c.bin\n") << QStringList({ "a:0", "-", "c:0" }) << QStringList();
  // A line that is left out does not use up a slot: a.bin takes 0, number 75 is dropped and c.bin,
  // which has no number, takes 1.
  QTest::newRow("number beyond, then the next slot")
    << taranis << QByteArray("a.bin\n75 b.bin\nc.bin\n") << QStringList({ "a:0", "c:0" }) << QStringList();
  QTest::newRow("not a number") << taranis << QByteArray("x a.bin\n") << QStringList({ "a:0" }) << QStringList();
}

void TestCategorizedStorage::readList()
{
  QFETCH(int, board);
  QFETCH(QByteArray, list);
  QFETCH(QStringList, models);
  QFETCH(QStringList, categories);
  selectBoard(Board::Type(board));
  Card card({ "a.bin", "b.bin", "c.bin" }, list);
  RadioData loaded;
  // Expect the message only for the row that holds the bad line; in any other row it would never
  // arrive and the test would fail.
  if (list.contains("x y z"))
    QTest::ignoreMessage(QtDebugMsg, "Invalid line \"x y z\"");
  QVERIFY(SdcardFormat(card.path()).load(loaded));
  QCOMPARE(modelNames(loaded), models);
  QStringList names;
  for (const CategoryData& category : loaded.categories)
    names << category.name;
  QCOMPARE(names, categories);
}

void TestCategorizedStorage::writtenListWithCategories()
{
  selectBoard(Board::BOARD_TYPE_X10);
  RadioData radio;
  radio.categories = { CategoryData("Glider"), CategoryData("Power"), CategoryData("Empty") };
  radio.models.resize(3);
  const int categoryOf[] = { 1, 0, 1 };
  for (int i = 0; i < 3; i++) {
    radio.models[i].setDefaultValues(i, radio.generalSettings);
    radio.models[i].category = categoryOf[i];
    setText(radio.models[i].filename, sizeof(radio.models[i].filename), qPrintable(QString("m%1.bin").arg(i)));
  }
  QTemporaryDir dir;
  QVERIFY(SdcardFormat(dir.path()).write(radio));
  QCOMPARE(readAll(dir.filePath("RADIO/models.txt")), QByteArray("[Glider]\nm1.bin\n[Power]\nm0.bin\nm2.bin\n[Empty]\n"));

  // A model outside the category list goes to "Models", created at the save.
  radio.models[2].category = 5;
  // Writes over the first save, so the exact comparison also shows that the old list is replaced
  // and not added to.
  QVERIFY(SdcardFormat(dir.path()).write(radio));
  QCOMPARE(readAll(dir.filePath("RADIO/models.txt")),
           QByteArray("[Glider]\nm1.bin\n[Power]\nm0.bin\n[Empty]\n[Models]\nm2.bin\n"));
}

void TestCategorizedStorage::unsafeNamesAreSkipped_data()
{
  QTest::addColumn<QByteArray>("line");
  QTest::newRow("parent") << QByteArray("../outside.bin");
  QTest::newRow("subfolder") << QByteArray("sub/a.bin");
  QTest::newRow("backslash") << QByteArray("..\\outside.bin");
  QTest::newRow("drive") << QByteArray("C:outside.bin");
  QTest::newRow("absolute") << QByteArray("/etc/passwd");
  // The length is given because the constructor would otherwise stop at the NUL: five bytes of
  // "a.bin", the NUL and the "x" make 7.
  QTest::newRow("nul") << QByteArray("a.bin\0x", 7);
  // At 24 bytes this name is both a path and over the 16-byte limit. It must be skipped as a path,
  // and not shortened to 16 bytes and then accepted.
  QTest::newRow("too long and a path") << QByteArray("../abcdefghijklmnopq.bin");
}

// A bad line costs only its own model: the load succeeds, the models before and after it are kept,
// and the warning gives the line number, counted from 1.
void TestCategorizedStorage::unsafeNamesAreSkipped()
{
  QFETCH(QByteArray, line);
  selectBoard(Board::BOARD_TYPE_X12S);
  Card card({ "a.bin", "b.bin" }, "a.bin\n" + line + "\nb.bin\n");
  // A model that a path outside the folder would reach.
  QDir(card.path()).mkpath("sub");
  // These copies make some of the listed paths lead to real, readable models. Without them a
  // missing file could hide that a path had been followed.
  QFile::copy(card.dir.filePath("MODELS/a.bin"), card.dir.filePath("outside.bin"));
  QFile::copy(card.dir.filePath("MODELS/a.bin"), card.dir.filePath("MODELS/sub/a.bin"));
  RadioData loaded;
  SdcardFormat format(card.path());
  QVERIFY(format.load(loaded));
  QCOMPARE(modelNames(loaded), QStringList({ "a:-1", "b:-1" }));
  QVERIFY2(format.warning().startsWith("Model list line 2 (\""), qPrintable(format.warning()));
  QVERIFY(format.warning().endsWith("does not name a model file; the model was skipped"));
}

// Here the listed name is plain and only the file system leads elsewhere. Unlike a bad name in the
// list, which is skipped with a warning, this makes the whole load fail.
void TestCategorizedStorage::linksOutOfTheFolderAreNotFollowed()
{
  selectBoard(Board::BOARD_TYPE_X12S);
  Card card({ "a.bin" }, "a.bin\nb.bin\n");
  QVERIFY(QFile::copy(card.dir.filePath("MODELS/a.bin"), card.dir.filePath("elsewhere.bin")));
  QTemporaryDir outside;
  QVERIFY(QFile::copy(card.dir.filePath("MODELS/a.bin"), outside.filePath("b.bin")));
  QVERIFY(QFile::link(outside.filePath("b.bin"), card.dir.filePath("MODELS/b.bin")));
  RadioData loaded;
  SdcardFormat format(card.path());
  QVERIFY(!format.load(loaded));
  QVERIFY2(format.error().startsWith("Can't extract b.bin\n") && format.error().contains("leads outside the folder"),
           qPrintable(format.error()));
  // A link that stays inside is fine.
  QFile::remove(card.dir.filePath("MODELS/b.bin"));
  // The link's target lies outside MODELS but still inside the card folder, which shows that the
  // boundary is the card's root and not the MODELS folder.
  QVERIFY(QFile::link(card.dir.filePath("elsewhere.bin"), card.dir.filePath("MODELS/b.bin")));
  RadioData again;
  QVERIFY(SdcardFormat(card.path()).load(again));
  QCOMPARE(modelNames(again).size(), 2);
}

// The write counterpart: MODELS itself is a link, so each model path looks normal by name. The
// write has to fail, and the folder behind the link has to stay empty.
void TestCategorizedStorage::linkedSubfolderIsNotWrittenThrough()
{
  selectBoard(Board::BOARD_TYPE_X12S);
  QTemporaryDir dir;
  QTemporaryDir outside;
  QVERIFY(QDir(dir.path()).mkdir("RADIO"));
  QVERIFY(QFile::link(outside.path(), dir.filePath("MODELS")));
  SdcardFormat format(dir.path());
  QVERIFY(!format.write(populatedRadio(1)));
  QVERIFY2(format.error().startsWith(dir.filePath("MODELS/")) && format.error().contains("leads outside the folder"),
           qPrintable(format.error()));
  QVERIFY(QDir(outside.path()).entryList(QDir::Files).isEmpty());
}

// An unusable name does not block a save: the model gets a fresh name and the radio loads back
// with both models.
void TestCategorizedStorage::unsafeNamesAreReplacedOnSave()
{
  selectBoard(Board::BOARD_TYPE_X12S);
  RadioData radio = populatedRadio(2);
  setText(radio.models[1].filename, sizeof(radio.models[1].filename), "../evil.bin");
  QTemporaryDir dir;
  // The card sits one level down so that both places "../evil.bin" could reach are within the
  // temporary folder: card/evil.bin seen from MODELS, and evil.bin beside the card seen from the
  // card's root.
  QVERIFY(QDir(dir.path()).mkdir("card"));
  QVERIFY(SdcardFormat(dir.filePath("card")).write(radio));
  QVERIFY(!QFile::exists(dir.filePath("card/evil.bin")));
  QVERIFY(!QFile::exists(dir.filePath("evil.bin")));
  const QByteArray list = readAll(dir.filePath("card/RADIO/models.txt"));
  QVERIFY2(!list.contains("evil"), list.constData());
  RadioData loaded;
  QVERIFY(SdcardFormat(dir.filePath("card")).load(loaded));
  QCOMPARE(modelNames(loaded).size(), 2);
}

void TestCategorizedStorage::sharedNamesDoNotOverwrite_data()
{
  QTest::addColumn<QString>("target");
  QTest::newRow("archive") << "radio.kvr";
  QTest::newRow("folder") << "card";
}

// Three models claim one file name, one of them in capitals. Were the names written as they stand,
// later models would replace earlier ones, so all but the first are renamed and each model name
// must survive the round trip.
void TestCategorizedStorage::sharedNamesDoNotOverwrite()
{
  QFETCH(QString, target);
  selectBoard(Board::BOARD_TYPE_X12S);
  RadioData radio = populatedRadio(3);
  setText(radio.models[0].filename, sizeof(radio.models[0].filename), "same.bin");
  setText(radio.models[1].filename, sizeof(radio.models[1].filename), "SAME.bin");
  setText(radio.models[2].filename, sizeof(radio.models[2].filename), "same.bin");
  QTemporaryDir dir;
  const QString path = dir.filePath(target);
  if (target == "card")
    QVERIFY(QDir(dir.path()).mkdir(target));
  Storage writer(path);
  QVERIFY2(writer.write(radio), qPrintable(writer.error()));
  RadioData loaded;
  Storage reader(path);
  QVERIFY2(reader.load(loaded), qPrintable(reader.error()));
  QCOMPARE(modelNames(loaded), QStringList({ "M0:0", "M1:0", "M2:1" }));
  QCOMPARE(QByteArray(loaded.models[0].filename), QByteArray("same.bin"));
  QStringList names;
  // Compared in lower case because file systems such as FAT treat "same.bin" and "SAME.bin" as one
  // file; names differing only in case would still collide on a card.
  for (int i = 0; i < 3; i++)
    names << QString(loaded.models[i].filename).toLower();
  names.removeDuplicates();
  QCOMPARE(names.size(), 3);
}

// The replacement is built from the model's position counted from 1, so the model at index 1
// becomes "model2.bin". A suffix other than .bin is replaced too, even when the name is otherwise
// plain.
void TestCategorizedStorage::fixModelFilenamesReplacesPathNames_data()
{
  QTest::addColumn<QByteArray>("name");
  QTest::addColumn<QByteArray>("fixed");
  QTest::newRow("plain") << QByteArray("glider.bin") << QByteArray("glider.bin");
  QTest::newRow("parent") << QByteArray("../x.bin") << QByteArray("model2.bin");
  QTest::newRow("dots inside") << QByteArray("plane..v2.bin") << QByteArray("plane..v2.bin");
  // A colon is not refused as such: in "F3A:v2.bin" it follows three characters and stays, while
  // in "c:x.bin" below it follows a single letter, like a drive, and the name is replaced.
  QTest::newRow("colon inside") << QByteArray("F3A:v2.bin") << QByteArray("F3A:v2.bin");
  QTest::newRow("dots") << QByteArray("..") << QByteArray("model2.bin");
  QTest::newRow("folder") << QByteArray("sub/x.bin") << QByteArray("model2.bin");
  QTest::newRow("backslash") << QByteArray("sub\\x.bin") << QByteArray("model2.bin");
  QTest::newRow("drive") << QByteArray("c:x.bin") << QByteArray("model2.bin");
  QTest::newRow("empty") << QByteArray() << QByteArray("model2.bin");
  QTest::newRow("other suffix") << QByteArray("x.txt") << QByteArray("model2.bin");
}

void TestCategorizedStorage::fixModelFilenamesReplacesPathNames()
{
  QFETCH(QByteArray, name);
  QFETCH(QByteArray, fixed);
  selectBoard(Board::BOARD_TYPE_X12S);
  RadioData radio = populatedRadio(2);
  setText(radio.models[1].filename, sizeof(radio.models[1].filename), name.constData());
  radio.fixModelFilenames();
  QCOMPARE(QByteArray(radio.models[1].filename), fixed);
}

// An empty folder is a valid target: the write makes RADIO and MODELS itself. A save touches only
// the files it writes and does not clear the folder.
void TestCategorizedStorage::writeCreatesFolders()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QTemporaryDir dir;
  QVERIFY(!QDir(dir.filePath("RADIO")).exists());
  QVERIFY(SdcardFormat(dir.path()).write(populatedRadio(1)));
  QVERIFY(QDir(dir.filePath("RADIO")).exists());
  QVERIFY(QDir(dir.filePath("MODELS")).exists());
  // Model files no longer listed stay on the card.
  writeAll(dir.filePath("MODELS/old.bin"), "x");
  QVERIFY(SdcardFormat(dir.path()).write(populatedRadio(1)));
  QVERIFY(QFile::exists(dir.filePath("MODELS/old.bin")));
}

void TestCategorizedStorage::longNamesAreShortened_data()
{
  QTest::addColumn<QStringList>("files");
  QTest::addColumn<QStringList>("stored");
  QTest::addColumn<QList<int>>("shortened");  // which files, counted from 1
  QTest::newRow("one too long") << QStringList({ "a.bin", "abcdefghijklmnopq.bin" })
                                << QStringList({ "a.bin", "abcdefghijklmnop" }) << QList<int>({ 2 });
  // Twelve letters and ".bin" make exactly 16 bytes, the longest name kept whole, so this row
  // expects no warning.
  QTest::newRow("sixteen bytes fit") << QStringList({ "abcdefghijkl.bin" }) << QStringList({ "abcdefghijkl.bin" })
                                     << QList<int>();
  QTest::newRow("two alike once cut") << QStringList({ "abcdefghijklmnopq.bin", "abcdefghijklmnopr.bin" })
                                      << QStringList({ "abcdefghijklmnop", "abcdefghijklmnop" })
                                      << QList<int>({ 1, 2 });
  // Only the second name is cut, but the result equals the first one. Both are loaded with the
  // same stored name, and the clash is resolved at the next save.
  QTest::newRow("cut like a listed name") << QStringList({ "abcdefghijklmnop", "abcdefghijklmnopq.bin" })
                                          << QStringList({ "abcdefghijklmnop", "abcdefghijklmnop" })
                                          << QList<int>({ 2 });
  // The 16th and 17th bytes are one character: it is left out whole.
  QTest::newRow("character at the cut") << QStringList({ QString::fromUtf8("abcdefghijklmno\xc3\xa9.bin") })
                                        << QStringList({ "abcdefghijklmno" }) << QList<int>({ 1 });
}

// Each file is read under its full name from the list; only the name kept in the model is cut. So
// two models whose names become equal still load as two different models, which the model names N0
// and N1 show.
void TestCategorizedStorage::longNamesAreShortened()
{
  QFETCH(QStringList, files);
  QFETCH(QStringList, stored);
  QFETCH(QList<int>, shortened);
  // Names are kept in the local 8-bit encoding: make it UTF-8 for this test.
  const LocaleCodec utf8("UTF-8");
  selectBoard(Board::BOARD_TYPE_X12S);
  Card card(files, "[Glider]\n" + files.join('\n').toUtf8() + "\n");
  // Models told apart by name, whatever their file names become.
  for (int i = 0; i < files.size(); i++)
    writeModelFile(card.dir.filePath("MODELS/" + files[i]), QString("N%1").arg(i));

  RadioData loaded;
  SdcardFormat format(card.path());
  QVERIFY2(format.load(loaded), qPrintable(format.error()));
  QStringList names, loadedFiles;
  for (int i = 0; i < files.size(); i++) {
    names << loaded.models[i].name;
    loadedFiles << QString::fromUtf8(loaded.models[i].filename);
  }
  QCOMPARE(names.join(','), QStringList({ "N0", "N1", "N2" }).mid(0, files.size()).join(','));
  QCOMPARE(loadedFiles, stored);
  const QStringList warnings = format.warning().isEmpty() ? QStringList() : format.warning().split('\n');
  QCOMPARE(warnings.size(), shortened.size());
  for (int i = 0; i < warnings.size(); i++) {
    // The list starts with a category line.
    const int line = shortened[i];
    QCOMPARE(warnings[i], QString("Model list line %1 (\"%2\"): the file name is longer than 16 bytes and was "
                                  "shortened to \"%3\"; the next save writes the model under that name")
                            .arg(line + 1).arg(files[line - 1], stored[line - 1]));
  }

  // Saved and read back: every model in a file of its own, no warning left.
  for (const QString& target : { QString("radio.kvr"), QString("card") }) {
    QTemporaryDir dir;
    const QString path = dir.filePath(target);
    if (target == "card")
      QVERIFY(QDir(dir.path()).mkdir(target));
    Storage writer(path);
    QVERIFY2(writer.write(loaded), qPrintable(writer.error()));
    RadioData again;
    Storage reader(path);
    QVERIFY2(reader.load(again), qPrintable(reader.error()));
    QVERIFY2(reader.warning().isEmpty(), qPrintable(reader.warning()));
    QStringList againNames, againFiles;
    for (int i = 0; i < files.size(); i++) {
      againNames << again.models[i].name;
      againFiles << QString::fromUtf8(again.models[i].filename).toLower();
    }
    QCOMPARE(againNames, names);
    // Names that clash once cut are replaced on save; otherwise the cut name is kept.
    QStringList distinct = stored;
    // removeDuplicates returns how many entries it removed, so 0 means the stored names differ and
    // the first one must come back unchanged. In clashing rows only the distinctness check below
    // applies.
    if (distinct.removeDuplicates() == 0)
      QCOMPARE(QString::fromUtf8(again.models[0].filename), stored[0]);
    againFiles.removeDuplicates();
    QCOMPARE(againFiles.size(), files.size());
  }
}

// Covers both targets with a source, a switch or a settings value that the board cannot store,
// since each is reported with a text of its own.
void TestCategorizedStorage::recordsWithExportErrorsAreNotWritten_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<QString>("target");
  QTest::addColumn<QString>("problem");
  const int nineX = Board::BOARD_TYPE_9X;
  const int horus = Board::BOARD_TYPE_X12S;
  const int taranis = Board::BOARD_TYPE_X9D;
  for (const QString& target : { QString("radio.kvr"), QString("card") }) {
    const QByteArray suffix = target == "card" ? " folder" : " archive";
    QTest::newRow("9x source" + suffix) << nineX << target << "source";
    QTest::newRow("x12s switch" + suffix) << horus << target << "switch";
    QTest::newRow("x9d settings" + suffix) << taranis << target << "settings";
    QTest::newRow("x12s settings" + suffix) << horus << target << "settings";
  }
}

// A save that fails must leave the earlier one intact. The test saves a good radio, tries to save
// a bad one over it, and requires every file to be unchanged, with the error naming the record at
// fault.
void TestCategorizedStorage::recordsWithExportErrorsAreNotWritten()
{
  QFETCH(int, board);
  QFETCH(QString, target);
  QFETCH(QString, problem);
  selectBoard(Board::Type(board));
  QTemporaryDir dir;
  const QString path = dir.filePath(target);
  if (target == "card")
    QVERIFY(QDir(dir.path()).mkdir(target));
  const RadioData good = populatedRadio(3);
  QVERIFY(Storage(path).write(good));
  // Maps each file to its full contents, so new, missing and altered files all show up. Hidden
  // files are included to catch leftover temporary files, and the list is sorted because the
  // iterator promises no order.
  auto snapshot = [&]() {
    QStringList contents;
    QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString file = it.next();
      contents << file + "=" + readAll(file).toHex();
    }
    contents.sort();
    return contents;
  };
  const QStringList before = snapshot();

  // A value the board has no code for, in the last used model or in the settings.
  RadioData bad = good;
  // The last used model is chosen so that the records before it encode without error; a writer
  // that stored them one by one would have changed files by then. With fixed slots the three
  // models sit in 0, 1 and 3, so the search steps back over the empty ones to 3.
  int last = bad.models.size() - 1;
  while (bad.models[last].isEmpty())
    last--;
  ModelData& model = bad.models[last];
  QString expected;
  if (problem == "settings") {
    bad.generalSettings.globalFunctions[0].trigger = RawSwitch(SW_PHYSICAL, 200);
    bad.generalSettings.globalFunctions[0].function = AssignFunc(0);
    expected = "Cannot write radio settings\n -Switch ";
  }
  else {
    // The function decides how val1 is read: as a source for the comparison, as a switch for AND.
    // The value set below matches, so the error names the intended kind.
    model.logicalSwitches[0].func = problem == "source" ? LSW_FUNC_A_GT_X : LSW_FUNC_AND;
    model.logicalSwitches[0].val1 =
      problem == "source" ? RawSource(SRC_INPUT, 0).toValue() : RawSwitch(SW_PHYSICAL, 200).toValue();
    expected = QString("Cannot write model %1\n -%2 ").arg(model.name, problem == "source" ? "Source" : "Switch");
  }
  Storage writer(path);
  QVERIFY(!writer.write(bad));
  QVERIFY2(writer.error().startsWith(expected), qPrintable(writer.error()));
  QVERIFY2(writer.error().endsWith(" cannot be exported on this board!"), qPrintable(writer.error()));
  QCOMPARE(snapshot(), before);

  // A model without a name is named by its file.
  if (problem != "settings") {
    // The reference points into bad, so this changes the radio being saved. The same writer is
    // used again, and its error has to begin with the new text, not with that of the first
    // attempt.
    setText(model.name, sizeof(model.name), "");
    QVERIFY(!writer.write(bad));
    QVERIFY2(writer.error().startsWith(QString("Cannot write model %1\n").arg(model.filename)),
             qPrintable(writer.error()));
    QCOMPARE(snapshot(), before);
  }
}

// Each model beyond the slots is named by its number, file and name, for the load warning
// and for the question before a save over the file drops it.
void TestCategorizedStorage::leftOutModelsAreNamed()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QTemporaryDir dir;
  const QString kvr = dir.filePath("list.kvr");
  // Valid numbers run from 0 to 59. Model 70 is left out, yet c.bin still gets slot 2 from its own
  // number. gone.bin has no entry in the archive, but as its line is beyond the slots this gives
  // the name "unreadable" and not a failed load.
  writeAll(kvr, archiveOf({ { "MODELS/a.bin", modelRecord("ALPHA") }, { "MODELS/b.bin", modelRecord("BRAVO") },
                            { "MODELS/c.bin", modelRecord("CHARLIE") } },
                          "0 a.bin\n70 b.bin\n2 c.bin\n90 gone.bin\n"));
  RadioData loaded;
  KvrFormat format(kvr);
  QVERIFY2(format.load(loaded), qPrintable(format.error()));
  QCOMPARE(modelNames(loaded), QStringList({ "ALPHA:0", "-", "CHARLIE:0" }));
  QCOMPARE(format.warnings(),
           QStringList({ "Model list line 2: model 70 (file b.bin, \"BRAVO\") lies beyond the 60 models of this radio "
                         "and was skipped",
                         "Model list line 4: model 90 (file gone.bin, \"unreadable\") lies beyond the 60 models of "
                         "this radio and was skipped" }));
  QCOMPARE(format.skippedModels(),
           QStringList({ "model 70 (file b.bin, \"BRAVO\")", "model 90 (file gone.bin, \"unreadable\")" }));
}

// The models of an archive are read with the variant word of its radio settings: a word
// no firmware of the board writes is refused by name, never taken as another layout.
void TestCategorizedStorage::damagedVariantWordIsRefused()
{
  // Selected by id and not by board because the 9X has several firmware variants with different
  // model layouts. Settings and model are both encoded under this one, so their layouts agree.
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-9x-frsky"));
  QByteArray settings;
  QVERIFY(writeRadioSettingsToByteArray(populatedRadio(1).generalSettings, settings));
  QTemporaryDir dir;
  const QByteArray model = modelRecord("ALPHA");
  RadioData loaded;
  Storage good(oneModelArchive(dir, "radio.kvr", settings, model));
  QVERIFY2(good.load(loaded), qPrintable(good.error()));
  QCOMPARE(loaded.generalSettings.variant, 2u);
  QCOMPARE(QString(loaded.models[0].name), QString("ALPHA"));

  // After the 8-byte header: the version byte, then the 16-bit variant word. The global
  // variables bit would give the models another layout; 0x1040 is no option's.
  QByteArray damaged = settings;
  // The word is stored low byte first: 0x43 at offset 9 and 0x10 at offset 10 read as 0x1043,
  // which is 4163, the number in the expected error.
  damaged[9] = char(0x43);
  damaged[10] = char(0x10);
  Storage bad(oneModelArchive(dir, "radio.kvr", damaged, model));
  RadioData refused;
  QVERIFY(!bad.load(refused));
  QVERIFY2(bad.error().contains("variant word 4163 (0x1043), which no firmware for the 9X writes"),
           qPrintable(bad.error()));
  // A length error would mean that the models had already been read with a wrong layout; the load
  // has to stop at the settings.
  QVERIFY2(!bad.error().contains("Entry too short"), qPrintable(bad.error()));
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-x9d"));
}

// A damaged word that is another valid one (a 9X telemetry archive whose word reads 0) gives
// the models a shorter layout: each longer entry is a load warning naming its model.
void TestCategorizedStorage::variantWordReadingAnotherValidOneWarns()
{
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-9x-frsky"));
  QByteArray settings;
  QVERIFY(writeRadioSettingsToByteArray(populatedRadio(1).generalSettings, settings));
  const QByteArray model = modelRecord("ALPHA");
  QTemporaryDir dir;
  QStringList messages;
  // Replaces the shared collector so that only the messages of this test are counted; the first
  // load must produce none.
  const EepromMessageHook previous =
    setEepromMessageHook([&messages](const EepromMessage& message) { messages << message.text; });
  RadioData loaded;
  Storage good(oneModelArchive(dir, "radio.kvr", settings, model));
  QVERIFY2(good.load(loaded), qPrintable(good.error()));
  QCOMPARE(messages, QStringList());

  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-9x"));
  QByteArray damaged = settings;
  // The word was 2, so its high byte is already 0 and clearing the low byte makes the whole word
  // 0. The model keeps the longer layout it was encoded with.
  damaged[9] = 0;
  Storage zeroWord(oneModelArchive(dir, "radio.kvr", damaged, model));
  RadioData plain;
  QVERIFY2(zeroWord.load(plain), qPrintable(zeroWord.error()));
  QCOMPARE(plain.generalSettings.variant, 0u);
  QCOMPARE(messages.size(), 1);
  // The byte counts are matched as any digits, so the test does not depend on the exact size of
  // either layout.
  QVERIFY2(QRegularExpression("^- Model \"ALPHA\": the entry holds \\d+ bytes, more than the \\d+ of its layout under "
                              "the firmware variant word 0 \\(0x0000\\): the rest was not read, and a save leaves it "
                              "out$")
             .match(messages.first())
             .hasMatch(),
           qPrintable(messages.first()));

  // An entry cut short names the word it was read with.
  damaged[9] = char(2);
  Storage cut(oneModelArchive(dir, "cut.kvr", damaged, model.left(model.size() - 20)));
  RadioData refused;
  QVERIFY(!cut.load(refused));
  QVERIFY2(cut.error().endsWith("Error loading models: Entry too short for its layout under the firmware variant word "
                                "2 (0x0002)"),
           qPrintable(cut.error()));
  setEepromMessageHook(previous);
  Firmware::setCurrentVariant(Firmware::getFirmwareForId("kelvra-x9d"));
}

void TestCategorizedStorage::endlessListIsBounded_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<bool>("archive");
  QTest::addColumn<int>("slotCount");
  QTest::newRow("x9d archive") << int(Board::BOARD_TYPE_X9D) << true << 60;
  QTest::newRow("x9d folder") << int(Board::BOARD_TYPE_X9D) << false << 60;
  // A board that keeps models as files has no slot count of its own here, so the format's limit
  // applies. The cast matches the int column, as Qt Test requires the same type when a row is
  // filled.
  QTest::newRow("x12s archive") << int(Board::BOARD_TYPE_X12S) << true << int(CategorizedStorageFormat::MAX_FILE_MODELS);
}

// Repeating one valid line must not make the load grow without limit: models stop at the slot
// count, and the warnings and skipped entries stop at 21 each.
void TestCategorizedStorage::endlessListIsBounded()
{
  QFETCH(int, board);
  QFETCH(bool, archive);
  QFETCH(int, slotCount);
  selectBoard(Board::Type(board));
  // One model named 100,000 times: a few hundred bytes as an archive.
  QByteArray list;
  for (int i = 0; i < 100000; i++)
    list += "a.bin\n";
  Card card({ "a.bin" }, list);
  const QString kvr = card.dir.filePath("bomb.kvr");
  writeAll(kvr, archiveOf({ { "MODELS/a.bin", modelRecord("a") } }, list));
  // The 600,000 bytes of list shrink to under 2000 in the archive, so the size of the file says
  // nothing about how long the list is.
  QVERIFY(QFileInfo(kvr).size() < 2000);

  QElapsedTimer timer;
  timer.start();
  RadioData loaded;
  // Both arms of the conditional need a common type, so one pointer is cast to the base class;
  // from here on the checks are the same for both formats.
  std::unique_ptr<StorageFormat> format(archive ? static_cast<StorageFormat*>(new KvrFormat(kvr))
                                                : new SdcardFormat(card.path()));
  QVERIFY2(format->load(loaded), qPrintable(format->error()));
  const qint64 elapsed = timer.elapsed();
  QCOMPARE(loaded.models.size(), slotCount);
  QCOMPARE(modelNames(loaded).count(board == Board::BOARD_TYPE_X12S ? "a:-1" : "a:0"), slotCount);
  // The first ones are named, the rest counted.
  const QStringList warnings = format->warnings();
  QCOMPARE(warnings.size(), 21);
  QCOMPARE(warnings.first(), QString("Model list line %1: model %2 (file a.bin, \"a\") lies beyond the %2 models of "
                                     "this radio and was skipped")
                               .arg(slotCount + 1)
                               .arg(slotCount));
  QCOMPARE(warnings.last(), QString("Model list: %1 more model(s) from line %2 on lie beyond the %3 models of this "
                                    "radio and were skipped")
                              .arg(100000 - slotCount - 20)
                              .arg(slotCount + 21)
                              .arg(slotCount));
  QCOMPARE(format->skippedModels().size(), 21);
  // Generous for a sanitizer build on a busy machine; an unbounded list takes far longer.
  QVERIFY2(elapsed < 20000, qPrintable(QString::number(elapsed)));
}

// The same list is read from an archive and from a folder with different results: "../x.bin" is
// just a label among archive entries but a way out of MODELS on disk. Two dots inside a plain name
// are accepted in both.
void TestCategorizedStorage::dottedNamesInArchiveAndFolder()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  const QByteArray list = "0 a.bin\n1 F3A..v2.bin\n2 ../x.bin\n";
  QTemporaryDir dir;
  const QString kvr = dir.filePath("dots.kvr");
  writeAll(kvr, archiveOf({ { "MODELS/a.bin", modelRecord("A") },
                            { "MODELS/F3A..v2.bin", modelRecord("F3A") },
                            { "MODELS/../x.bin", modelRecord("X") } },
                          list));

  // An archive entry is a name, not a path: every listed model is read.
  RadioData loaded;
  Storage archive(kvr);
  QVERIFY2(archive.load(loaded), qPrintable(archive.error()));
  QVERIFY2(archive.warnings().isEmpty(), qPrintable(archive.warning()));
  QCOMPARE(modelNames(loaded), QStringList({ "A:0", "F3A:0", "X:0" }));
  QCOMPARE(QByteArray(loaded.models[1].filename), QByteArray("F3A..v2.bin"));

  // Saved: the dotted plain name stays, the path gets a plain name.
  const QString saved = dir.filePath("saved.kvr");
  QVERIFY(Storage(saved).write(loaded));
  ZipArchive zip;
  QVERIFY(zip.openForReading(readAll(saved)));
  // The third model had a path as its name and becomes model3.bin, from its position counted from
  // 1. The comparison also fixes the order of entries, with settings first and the list last.
  QCOMPARE(zip.entryNames(), QStringList({ "RADIO/radio.bin", "MODELS/a.bin", "MODELS/F3A..v2.bin",
                                           "MODELS/model3.bin", "RADIO/models.txt" }));
  RadioData again;
  QVERIFY(Storage(saved).load(again));
  QCOMPARE(modelNames(again), modelNames(loaded));
  // File names are left out of the comparison because the save has just replaced one; everything
  // else in the records must match.
  QCOMPARE(encodedRecords(again, false), encodedRecords(loaded, false));

  // In a folder only the name that leaves MODELS is skipped, even where its file exists.
  Card card({ "a.bin", "F3A..v2.bin" }, list);
  // Puts a readable model exactly where MODELS/../x.bin leads, so the skip below is due to the
  // name and not to a missing file.
  writeAll(card.dir.filePath("x.bin"), modelRecord("X"));
  RadioData fromFolder;
  SdcardFormat folder(card.path());
  QVERIFY2(folder.load(fromFolder), qPrintable(folder.error()));
  QCOMPARE(modelNames(fromFolder), QStringList({ "a:0", "F3A:0" }));
  QCOMPARE(folder.warnings(), QStringList("Model list line 3 (\"2 ../x.bin\") does not name a model file; the model "
                                          "was skipped"));

  // No entry name holds a NUL: such a line is skipped in an archive too.
  writeAll(kvr, archiveOf({ { "MODELS/a.bin", modelRecord("A") } }, QByteArray("a.bin\nb\0.bin\n", 13)));
  RadioData withNul;
  Storage nul(kvr);
  QVERIFY2(nul.load(withNul), qPrintable(nul.error()));
  QCOMPARE(modelNames(withNul), QStringList({ "A:0" }));
  QCOMPARE(nul.warnings().size(), 1);
}

// Models loaded from a list without category lines have category -1, which no saved list can
// express on this board. The save puts them under a category "Models", so they come back with
// index 0, and the order of the models is kept.
void TestCategorizedStorage::modelsOfNoCategoryAreSavedUnderModels()
{
  selectBoard(Board::BOARD_TYPE_X12S);
  Card card({ "a.bin", "b.bin" }, "a.bin\nb.bin\n");
  RadioData loaded;
  QVERIFY(Storage(card.path()).load(loaded));
  QVERIFY(loaded.categories.isEmpty());
  QCOMPARE(modelNames(loaded), QStringList({ "a:-1", "b:-1" }));

  QTemporaryDir dir;
  for (const QString& target : { dir.filePath("card"), dir.filePath("radio.kvr") }) {
    QDir(dir.path()).mkpath("card");
    Storage writer(target);
    QVERIFY2(writer.write(loaded), qPrintable(writer.error()));
    RadioData again;
    QVERIFY(Storage(target).load(again));
    QCOMPARE(modelNames(again), QStringList({ "a:0", "b:0" }));
    QCOMPARE(again.categories.size(), 1);
    QCOMPARE(QByteArray(again.categories[0].name), QByteArray("Models"));
  }
  // Only the folder's list can be read straight from disk; the archive was checked by loading it
  // in the loop above.
  QCOMPARE(readAll(dir.filePath("card/RADIO/models.txt")), QByteArray("[Models]\na.bin\nb.bin\n"));
}

// Provides a main without a GUI application, so the tests also run where there is no display. The
// moc include after it is needed because the Q_OBJECT class is defined in a source file and not in
// a header.
QTEST_GUILESS_MAIN(TestCategorizedStorage)
#include "tst_categorizedstorage.moc"
