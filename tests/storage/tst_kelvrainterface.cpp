/*
 * Tests the Kelvra EEPROM interfaces by saving radios to memory images, altering the bytes or the
 * version, and checking the status bits, messages and data that come back from loading. Most tests
 * select a board first, since encoding and headed entries depend on the current board, and then go
 * through the interface for that board. Whole images, model backups and headed byte-array entries
 * are covered as separate formats. Messages collect in a shared list that init empties before each
 * run of a test, so a test can count exactly what it caused.
 */
#include "storagetestutils.h"

#include "bineepromformat.h"
#include "kelvraeeprom.h"
#include "modelbackup.h"
#include "rlefile.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <vector>

using namespace StorageTest;

namespace {

// Load codes such as EEPROM_LOAD_OK are bit positions, while load returns a mask. This turns a
// code into its mask, so several can be joined with | for one comparison.
unsigned long bit(int b)
{
  return 1UL << b;
}

// Returns the full-size image, or an empty array when save reports 0, so a caller can tell a
// failed save from a failed load. Version 0 makes save pick the newest version of the board, as
// saveWritesNewestVersion checks.
QByteArray saveImage(Board::Type board, const RadioData& radio, uint8_t version = 0, uint32_t variant = 0)
{
  selectBoard(board);
  QByteArray image(Boards::getEEpromSize(board), '\0');
  const int size = interfaceFor(board)->save(reinterpret_cast<uint8_t*>(image.data()), radio, version, variant);
  return size ? image : QByteArray();
}

// An image whose radio-settings record carries `version` in its first byte.
QByteArray imageWithVersion(Board::Type board, int version)
{
  selectBoard(board);
  GeneralSettings settings;
  QByteArray record;
  // These are the bits that a normal save leaves in the settings variant of each board;
  // saveWritesNewestVersion_data expects the same values. A variant the board does not accept
  // would make the load fail for that reason and hide the version check.
  const unsigned variant = board == Board::BOARD_TYPE_X7                                   ? 0x4000
                           : board == Board::BOARD_TYPE_X9E || board == Board::BOARD_TYPE_9X128 ? 0x8000
                           : board == Board::BOARD_TYPE_X_LITE                               ? 0x2000
                                                                                              : 0;
  KelvraGeneralData codec(settings, board, KelvraEepromInterface::getLastDataVersion(board), variant);
  codec.Export(record);
  // The record was encoded in the newest layout and only its first byte is changed. The tests can
  // therefore ask for versions that the codec itself would not write. No model files are added to
  // the image.
  record[0] = char(version);
  QByteArray image(Boards::getEEpromSize(board), '\0');
  RleFile file;
  file.EeFsCreate(reinterpret_cast<uint8_t*>(image.data()), image.size(), board, version);
  file.writeRlc2(0, FILE_TYPE_RADIO_SETTINGS, reinterpret_cast<const uint8_t*>(record.constData()), record.size());
  return image;
}

// Without out the radio is loaded into a local object and dropped, for tests that need only the
// status. Both branches of the conditional are lvalues of the same type, so load fills the
// caller's object and not a copy.
unsigned long loadImage(Board::Type board, const QByteArray& image, RadioData* out = nullptr)
{
  RadioData radio;
  const unsigned long result =
    interfaceFor(board)->load(out ? *out : radio, reinterpret_cast<const uint8_t*>(image.constData()), image.size());
  return result;
}

// Reads the version byte straight from file 0, the radio settings, without the loader. A test can
// then check what was stored separately from what load makes of it.
QByteArray firstSettingsByte(Board::Type board, const QByteArray& image)
{
  QByteArray copy = image;
  RleFile file;
  file.EeFsOpen(reinterpret_cast<uint8_t*>(copy.data()), copy.size(), board);
  file.openRd(0);
  QByteArray out(1, '\0');
  file.readRlc2(reinterpret_cast<uint8_t*>(out.data()), 1);
  return out;
}

}  // namespace

class TestKelvraInterface : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initRegistries(); }
    void cleanupTestCase() { cleanupRegistries(); }
    // Qt Test calls init before every data row too, not just once per test function, so message
    // counts start from zero for each row.
    void init() { messages().clear(); }
    void names();
    void sizes();
    void versions_data();
    void versions();
    void variants_data();
    void variants();
    void longerModelEntryWarns();
    void saveWritesNewestVersion_data();
    void saveWritesNewestVersion();
    void emptySlotIsNotWritten();
    void saveLeavesCallerDataAlone();
    void fullImageFailsSave();
    void settingsThatCannotBeWritten();
    void errorList();
    void storedSize();
    void backups_data();
    void backups();
    void headedEntryHeader_data();
    void headedEntryHeader();
    void headedEntrySignatures();
    void headedEntryRefusesUnsupportedVersion();
    void headedEntryRefusesExportErrors_data();
    void headedEntryRefusesExportErrors();
    void sharedSignatureUsesCurrentBoardFirst();
    void rejectedTriesShowNothing();
};

void TestKelvraInterface::names()
{
  QCOMPARE(interfaceFor(Board::BOARD_TYPE_X9D)->getName(), "Kelvra for FrSky Taranis X9D");
  QCOMPARE(interfaceFor(Board::BOARD_TYPE_X12S)->getName(), "Kelvra for FrSky Horus");
  QCOMPARE(interfaceFor(Board::BOARD_TYPE_TORVEK9X)->getName(), "Kelvra for Torvek9x board / 9X");
}

void TestKelvraInterface::sizes()
{
  selectBoard(Board::BOARD_TYPE_9X);
  // An image in the board's own size of 2048 bytes loads with the OK bit alone. The cases below
  // change its size or content and expect other bits.
  const QByteArray image = saveImage(Board::BOARD_TYPE_9X, populatedRadio(3));
  QCOMPARE(image.size(), 2048);
  QCOMPARE(loadImage(Board::BOARD_TYPE_9X, image), bit(EEPROM_LOAD_OK));

  // A 4096-byte image with a blank upper half is read as its lower half.
  QByteArray half = image + QByteArray(2048, '\xFF');
  QCOMPARE(loadImage(Board::BOARD_TYPE_9X, half), 0xA001ul);
  QVERIFY(messages().isEmpty());
  // Offset 3000 lies in the upper half, 2048 to 4095. A single byte there that is not 0xFF means
  // the half is no longer blank, so the image may not be cut down and its size is wrong.
  half[3000] = 0;
  QCOMPARE(loadImage(Board::BOARD_TYPE_9X, half), bit(EEPROM_LOAD_WRONG_SIZE));

  // The lower half is all zeros and holds no file system. The status must still report that the
  // upper half was dropped, next to the file system error.
  const QByteArray blankHalf = QByteArray(2048, '\0') + QByteArray(2048, '\xFF');
  for (Board::Type board : { Board::BOARD_TYPE_X9D, Board::BOARD_TYPE_SKY9X })
    QCOMPARE(loadImage(board, blankHalf),
             bit(EEPROM_LOAD_WRONG_FILE_SYSTEM) | bit(EEPROM_LOAD_HAS_WARNINGS) | bit(EEPROM_LOAD_HALF_USED));

  // ignoreMessage has to come before the call that logs the text. Qt Test also fails the test if
  // the message never arrives, so this checks the wording and both sizes.
  QTest::ignoreMessage(QtDebugMsg, "trying Kelvra for FrSky Taranis X9D import... wrong size (2048/32768)");
  QCOMPARE(loadImage(Board::BOARD_TYPE_X9D, image), bit(EEPROM_LOAD_WRONG_SIZE));

  selectBoard(Board::BOARD_TYPE_X9D);
  QByteArray taranis = saveImage(Board::BOARD_TYPE_X9D, populatedRadio(2));
  QCOMPARE(loadImage(Board::BOARD_TYPE_X9D, taranis), bit(EEPROM_LOAD_OK));
  // One changed byte at the start of the image is enough to have the file system refused, before
  // any record is decoded.
  taranis[2] = 2;
  QCOMPARE(loadImage(Board::BOARD_TYPE_X9D, taranis), bit(EEPROM_LOAD_WRONG_FILE_SYSTEM));

  // No radio-settings file.
  QByteArray empty(32768, '\0');
  RleFile file;
  // The file system itself is valid here but contains no files, so the status is a failed load and
  // not a wrong file system.
  file.EeFsCreate(reinterpret_cast<uint8_t*>(empty.data()), empty.size(), Board::BOARD_TYPE_X9D, 218);
  QCOMPARE(loadImage(Board::BOARD_TYPE_X9D, empty), bit(EEPROM_LOAD_FAILED));
}

// The status column is qulonglong and the board column int because QFETCH needs exactly the type
// the column was declared with. The test casts back to Board::Type and widens the load result
// before comparing.
void TestKelvraInterface::versions_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<qulonglong>("status");
  QTest::addColumn<bool>("box");
  const qulonglong ok = bit(EEPROM_LOAD_OK);
  const qulonglong old = 0x6001;
  const qulonglong refused = bit(EEPROM_LOAD_NOT_THIS_FIRMWARE);
  // Version 206 is refused on every board in the list, although lower numbers are not refused
  // everywhere: the sky9x row accepts 201.
  for (Board::Type board : eepromBoards())
    QTest::addRow("%s 206", qPrintable(Boards::getBoardName(board))) << int(board) << 206 << refused << false;
  QTest::newRow("9x 200") << int(Board::BOARD_TYPE_9X) << 200 << refused << false;
  QTest::newRow("9x 219") << int(Board::BOARD_TYPE_9X) << 219 << refused << false;
  // Version 210 loads on a 9X without a warning even though a save writes 216. On the 9X128, 216
  // against the newest 217 does bring the warning, so the treatment of older versions depends on
  // the board.
  QTest::newRow("9x 210") << int(Board::BOARD_TYPE_9X) << 210 << ok << false;
  QTest::newRow("9x128 217") << int(Board::BOARD_TYPE_9X128) << 217 << ok << false;
  QTest::newRow("9x128 216") << int(Board::BOARD_TYPE_9X128) << 216 << old << true;
  QTest::newRow("x9d 217") << int(Board::BOARD_TYPE_X9D) << 217 << old << true;
  QTest::newRow("x9d 218") << int(Board::BOARD_TYPE_X9D) << 218 << ok << false;
  QTest::newRow("sky9x 201") << int(Board::BOARD_TYPE_SKY9X) << 201 << old << true;
}

void TestKelvraInterface::versions()
{
  QFETCH(int, board);
  QFETCH(int, version);
  QFETCH(qulonglong, status);
  QFETCH(bool, box);
  const QByteArray image = imageWithVersion(Board::Type(board), version);
  QCOMPARE(qulonglong(loadImage(Board::Type(board), image)), status);
  // An old version shows exactly one box for the whole load. Both a current version and a refused
  // one show none, because a refusal is reported by the status only.
  QCOMPARE(messages().size(), box ? 1 : 0);
  if (box) {
    QCOMPARE(messages()[0].title, QString("Warning"));
    QCOMPARE(messages()[0].text, QString("Warnings!"));
  }
}

void TestKelvraInterface::variants_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<uint>("variant");
  QTest::addColumn<qulonglong>("status");
  QTest::newRow("x7 plain") << int(Board::BOARD_TYPE_X7) << 0u << qulonglong(bit(EEPROM_LOAD_OK));
  // Save accepts the extra variant bit and stores it; it is load that rejects it. With 0 the same
  // board loads, since save adds the board's own bits.
  QTest::newRow("x7 extra bit") << int(Board::BOARD_TYPE_X7) << 1u << qulonglong(bit(EEPROM_LOAD_FAILED));
  QTest::newRow("x9d extra bit") << int(Board::BOARD_TYPE_X9D) << 4u << qulonglong(bit(EEPROM_LOAD_FAILED));
  QTest::newRow("x9e plain") << int(Board::BOARD_TYPE_X9E) << 0u << qulonglong(bit(EEPROM_LOAD_OK));
  QTest::newRow("xlite plain") << int(Board::BOARD_TYPE_X_LITE) << 0u << qulonglong(bit(EEPROM_LOAD_OK));
}

void TestKelvraInterface::variants()
{
  QFETCH(int, board);
  QFETCH(uint, variant);
  QFETCH(qulonglong, status);
  selectBoard(Board::Type(board));
  const QByteArray image = saveImage(Board::Type(board), populatedRadio(2), 0, variant);
  // Makes sure a failed status comes from load. An empty image from a failed save would also fail
  // to load, and the rows with an extra bit are meant to get past the save.
  QVERIFY(!image.isEmpty());
  QCOMPARE(qulonglong(loadImage(Board::Type(board), image)), status);
}

// A 9X telemetry image whose variant word reads 0, a plain 9X's own: its model files are
// longer than the plain layout, and the load says so by the model's name.
void TestKelvraInterface::longerModelEntryWarns()
{
  const Board::Type board = Board::BOARD_TYPE_9X;
  selectBoard(board);
  const unsigned version = KelvraEepromInterface::getLastDataVersion(board);
  const uint32_t telemetry = Firmware::getFirmwareForId("kelvra-9x-frsky")->getVariantNumber();
  // With a telemetry variant of 0 both images built below would be the same, and the test would
  // show nothing.
  QVERIFY(telemetry != 0);
  RadioData radio = populatedRadio(1);
  // Builds an image by hand because save would use one variant for both records. The model is
  // always encoded with the telemetry variant, and only the variant stored in the settings
  // changes. The encoders work on copies, so both calls start from the same radio.
  auto image = [&](uint32_t settingsVariant) {
    GeneralSettings settings = radio.generalSettings;
    QByteArray settingsRecord;
    KelvraGeneralData(settings, board, version, settingsVariant).Export(settingsRecord);
    ModelData model = radio.models[0];
    QByteArray modelRecord;
    KelvraModelData(model, board, version, telemetry).Export(modelRecord);
    QByteArray bytes(Boards::getEEpromSize(board), '\0');
    RleFile file;
    file.EeFsCreate(reinterpret_cast<uint8_t*>(bytes.data()), bytes.size(), board, version);
    file.writeRlc2(0, FILE_TYPE_RADIO_SETTINGS, reinterpret_cast<const uint8_t*>(settingsRecord.constData()),
                   settingsRecord.size());
    // File 0 is the radio settings, so the model in slot 0 goes into file 1.
    file.writeRlc2(1, FILE_TYPE_MODEL, reinterpret_cast<const uint8_t*>(modelRecord.constData()), modelRecord.size());
    return bytes;
  };

  RadioData loaded;
  // The control case: the same model bytes under the matching variant load without any message, so
  // the warning further down can only come from the settings variant.
  QCOMPARE(loadImage(board, image(telemetry), &loaded), bit(EEPROM_LOAD_OK));
  QCOMPARE(loaded.generalSettings.variant, telemetry);
  QVERIFY(messages().isEmpty());

  // The status stays plain OK with no warning bit. The message is the only sign that part of the
  // model entry was not read.
  QCOMPARE(loadImage(board, image(0), &loaded), bit(EEPROM_LOAD_OK));
  QCOMPARE(loaded.generalSettings.variant, 0u);
  QCOMPARE(messages().size(), 1);
  QCOMPARE(messages().first().icon, EepromMessage::Warning);
  // The pattern is anchored at both ends to fix the whole wording, while \d+ leaves the two byte
  // counts open, so a layout that changes size does not break the test.
  QVERIFY2(QRegularExpression("^- Model \"M0\": the entry holds \\d+ bytes, more than the \\d+ of its layout under "
                              "the firmware variant word 0 \\(0x0000\\): the rest was not read, and a save leaves it "
                              "out$")
             .match(messages().first().text)
             .hasMatch(),
           qPrintable(messages().first().text));
}

// The variant column is what must come back after saving with variant 0, so the nonzero values are
// bits that save adds for the board.
void TestKelvraInterface::saveWritesNewestVersion_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<int>("version");
  QTest::addColumn<uint>("variant");
  QTest::newRow("9x") << int(Board::BOARD_TYPE_9X) << 216 << 0u;
  QTest::newRow("mega2560") << int(Board::BOARD_TYPE_MEGA2560) << 217 << 0u;
  QTest::newRow("9x128") << int(Board::BOARD_TYPE_9X128) << 217 << 0x8000u;
  QTest::newRow("x9d") << int(Board::BOARD_TYPE_X9D) << 218 << 0u;
  QTest::newRow("x9e") << int(Board::BOARD_TYPE_X9E) << 218 << 0x8000u;
  QTest::newRow("x7") << int(Board::BOARD_TYPE_X7) << 218 << 0x4000u;
  QTest::newRow("xlite") << int(Board::BOARD_TYPE_X_LITE) << 218 << 0x2000u;
}

void TestKelvraInterface::saveWritesNewestVersion()
{
  QFETCH(int, board);
  QFETCH(int, version);
  QFETCH(uint, variant);
  selectBoard(Board::Type(board));
  const QByteArray image = saveImage(Board::Type(board), populatedRadio(1));
  // The cast through uint8_t matters where char is signed: 218 would otherwise compare as -38. The
  // same number is then checked again through load.
  QCOMPARE(int(uint8_t(firstSettingsByte(Board::Type(board), image)[0])), version);
  RadioData loaded;
  QCOMPARE(loadImage(Board::Type(board), image, &loaded), bit(EEPROM_LOAD_OK));
  QCOMPARE(loaded.generalSettings.version, unsigned(version));
  QCOMPARE(loaded.generalSettings.variant, variant);
}

void TestKelvraInterface::emptySlotIsNotWritten()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  RadioData radio = populatedRadio(1);
  // A model with nothing but default values still counts as used. It must be written, unlike the
  // untouched slots around it.
  radio.models[5].setDefaultValues(5, radio.generalSettings);
  QByteArray image = saveImage(Board::BOARD_TYPE_X9D, radio);
  for (int slot : { 1, 2, 3, 4, 6 }) {
    // The directory follows an 8-byte header with 4 bytes per file, and slot n is file n + 1. Slot
    // 1 therefore has its entry at 8 + 4 * 2 = 16 to 19, and an entry of four zeros means no file
    // was written.
    for (int b = 0; b < 4; b++)
      QCOMPARE(int(image.at(8 + 4 * (slot + 1) + b)), 0);
  }
  // Slot 5 is file 6, with its entry at offset 32. Either of the first two bytes may be zero in a
  // valid entry, so one nonzero byte is enough.
  QVERIFY(image.at(8 + 4 * 6) != '\0' || image.at(9 + 4 * 6) != '\0');
  RadioData loaded;
  QCOMPARE(loadImage(Board::BOARD_TYPE_X9D, image, &loaded), bit(EEPROM_LOAD_OK));
  QVERIFY(loaded.models[0].used);
  QVERIFY(!loaded.models[1].used);
  QVERIFY(loaded.models[5].used);
}

void TestKelvraInterface::saveLeavesCallerDataAlone()
{
  // The XJT settings travel in the PPM members of the record: the caller's PPM values stay.
  selectBoard(Board::BOARD_TYPE_X9D_PLUS);
  RadioData radio = populatedRadio(2);
  // A reference into radio, so the values set below are the ones passed to save and checked
  // afterwards.
  ModuleData& module = radio.models[0].modules[1];
  module.protocol = PROTO_XJT_D16;
  module.pxxPower = 1;
  module.pxxRadioFlag1 = true;
  // The PPM booleans are false while the XJT flags are true, so a flag left behind in one of them
  // after the save would be noticed. The delay of 500 guards the numeric member in the same way.
  module.ppmDelay = 500;
  module.ppmPulsePolarity = false;
  module.ppmOutputType = false;
  module.pxxExternalAntenna = true;
  module.pxxRadioFlag3 = true;
  const QByteArray image = saveImage(Board::BOARD_TYPE_X9D_PLUS, radio);
  QVERIFY(!image.isEmpty());
  QCOMPARE(radio.models[0].modules[1].ppmDelay, 500);
  QVERIFY(!radio.models[0].modules[1].ppmPulsePolarity);
  QVERIFY(!radio.models[0].modules[1].ppmOutputType);

  // Keeping the caller's values is only half of the rule: the XJT settings must also have reached
  // the image, which the load shows.
  RadioData loaded;
  QCOMPARE(loadImage(Board::BOARD_TYPE_X9D_PLUS, image, &loaded), bit(EEPROM_LOAD_OK));
  QCOMPARE(loaded.models[0].modules[1].pxxPower, 1);
  QVERIFY(loaded.models[0].modules[1].pxxRadioFlag1);
  QVERIFY(loaded.models[0].modules[1].pxxExternalAntenna);
}

void TestKelvraInterface::fullImageFailsSave()
{
  selectBoard(Board::BOARD_TYPE_9X);
  RadioData radio = overfullRadio();
  // Confirms that the models really are too large for the 2048-byte image, taking the first
  // model's stored size for all of them. Otherwise the save below could fail for some other
  // reason.
  QVERIFY(interfaceFor(Board::BOARD_TYPE_9X)->getSize(radio.models[0]) * radio.models.size() > 1860);
  QByteArray image(2048, '\0');
  QCOMPARE(interfaceFor(Board::BOARD_TYPE_9X)->save(reinterpret_cast<uint8_t*>(image.data()), radio, 0, 0), 0);
  QCOMPARE(messages().size(), 1);
  QCOMPARE(messages()[0].title, QString("Error"));
  // Only the start of the text is compared, which leaves open at which model the space runs out.
  // The result 0 and the single message show that save stops at the first model that does not fit.
  QVERIFY2(messages()[0].text.startsWith("Cannot write model M"), qPrintable(messages()[0].text));
}

void TestKelvraInterface::settingsThatCannotBeWritten()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  RadioData radio = populatedRadio(1);
  // Switch 200 cannot be encoded, so the settings record fails before any model is written. The
  // error text lists each problem on its own line after the title, starting with a space and a
  // dash.
  radio.generalSettings.globalFunctions[0].trigger = RawSwitch(SW_PHYSICAL, 200);
  radio.generalSettings.globalFunctions[0].function = AssignFunc(0);
  QByteArray image(32768, '\0');
  QCOMPARE(interfaceFor(Board::BOARD_TYPE_X9D)->save(reinterpret_cast<uint8_t*>(image.data()), radio, 0, 0), 0);
  QCOMPARE(messages().size(), 1);
  QVERIFY2(messages()[0].text.startsWith("Cannot write radio settings\n -"), qPrintable(messages()[0].text));
}

void TestKelvraInterface::errorList()
{
  QStringList errors;
  // Eleven entries are one more than the box lists. Problems 0 to 9 appear in full, and the last
  // is only counted in the closing line.
  for (int i = 0; i < 11; i++)
    errors << QString("problem %1").arg(i);
  interfaceFor(Board::BOARD_TYPE_X9D)->showErrors("Cannot write radio settings", errors);
  // An empty list still has to give the user some text, so the box says that the error is unknown.
  interfaceFor(Board::BOARD_TYPE_X9D)->showErrors("Cannot write model A", QStringList());
  QCOMPARE(messages().size(), 2);
  QVERIFY(messages()[0].text.contains("Cannot write radio settings"));
  QVERIFY(messages()[0].text.contains(" -problem 9\n"));
  QVERIFY(!messages()[0].text.contains("problem 10"));
  QVERIFY(messages()[0].text.contains(" ... plus 1 errors"));
  QVERIFY(messages()[1].text.contains("Unknown error"));
}

void TestKelvraInterface::storedSize()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  RadioData radio = populatedRadio(1);
  KelvraEepromInterface* x9d = interfaceFor(Board::BOARD_TYPE_X9D);
  // A default-constructed model is unused and takes no space, so its size is 0 and not the length
  // of an encoded empty record.
  QCOMPARE(x9d->getSize(ModelData()), 0);
  const int size = x9d->getSize(radio.models[0]);
  QVERIFY(size > 0);
  QVERIFY(x9d->getSize(radio.generalSettings) > 0);
  // The stored length of the model file in a saved image is the same.
  QByteArray image = saveImage(Board::BOARD_TYPE_X9D, radio);
  RleFile file;
  file.EeFsOpen(reinterpret_cast<uint8_t*>(image.data()), image.size(), Board::BOARD_TYPE_X9D);
  // File 1 is model slot 0. getSize has to agree with the length in the file system, since it is
  // used to tell how much room a model needs.
  QCOMPARE(int(file.size(1)), size);
  selectBoard(Board::BOARD_TYPE_SKY9X);
  // On this board getSize gives 0 even for a populated model, so 0 does not always mean an unused
  // slot.
  QCOMPARE(interfaceFor(Board::BOARD_TYPE_SKY9X)->getSize(populatedRadio(1).models[0]), 0);
}

void TestKelvraInterface::backups_data()
{
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<qulonglong>("status");
  // The payload is encoded here, before the test function runs, so the board must be selected in
  // the data function as well.
  selectBoard(Board::BOARD_TYPE_X9D);
  const QByteArray payload = x9dModelPayload(populatedRadio(1).models[0]);

  QTest::newRow("model") << modelBackup('3', 218, 'M', payload) << qulonglong(bit(EEPROM_LOAD_OK));
  QTest::newRow("settings") << modelBackup('3', 218, 'G', payload)
                              << qulonglong(bit(EEPROM_LOAD_BACKUP_TYPE_NOT_SUPPORTED));
  // The payload is the same as in the first row and only the version in the header differs. The
  // status equals the one versions_data expects for an old image.
  QTest::newRow("old version") << modelBackup('3', 217, 'M', payload) << qulonglong(0x6001);
  QTest::newRow("other board") << modelBackup('1', 218, 'M', payload) << qulonglong(bit(EEPROM_LOAD_WRONG_BOARD));
  QTest::newRow("unknown board") << modelBackup('7', 218, 'M', payload) << qulonglong(bit(EEPROM_LOAD_UNKNOWN_BOARD));
  QTest::newRow("refused version") << modelBackup('3', 206, 'M', payload)
                                     << qulonglong(bit(EEPROM_LOAD_NOT_THIS_FIRMWARE));
  QTest::newRow("short") << QByteArray("m9x3") << qulonglong(bit(EEPROM_LOAD_WRONG_SIZE));
  // The explicit length of 8 keeps the two trailing zero bytes, where a plain C string would end
  // at the first of them. The header is thus complete and only its opening characters are wrong.
  QTest::newRow("magic") << QByteArray("abc3\xDAM\0\0", 8) << qulonglong(bit(EEPROM_LOAD_WRONG_SIZE));
  // The header claims one byte more than follows it, which must be refused before the payload is
  // read past its end.
  QTest::newRow("length beyond data") << modelBackup('3', 218, 'M', payload, payload.size() + 1)
                                      << qulonglong(bit(EEPROM_LOAD_WRONG_SIZE));
  QTest::newRow("undecodable") << modelBackup('3', 218, 'M', QByteArray("\x80\x01", 2))
                                 << qulonglong(bit(EEPROM_LOAD_FAILED));
}

void TestKelvraInterface::backups()
{
  QFETCH(QByteArray, data);
  QFETCH(qulonglong, status);
  selectBoard(Board::BOARD_TYPE_X9D);
  RadioData radio;
  const unsigned long result = interfaceFor(Board::BOARD_TYPE_X9D)->loadBackup(
    radio, reinterpret_cast<const uint8_t*>(data.constData()), data.size(), 4);
  QCOMPARE(qulonglong(result), status);
  // The last argument of loadBackup is the target slot, 4, and bit 0 of the result means success.
  // The slot must be marked used exactly when that bit is set, so a refused backup leaves it
  // empty.
  QCOMPARE(radio.models[4].used, bool(result & 1));
  if (result & 1)
    QCOMPARE(QByteArray(radio.models[4].name), QByteArray("M0"));
  // Backups report through the status alone. Even the old version, which opens a warning box when
  // a whole image is loaded, shows nothing here.
  QVERIFY(messages().isEmpty());
}

void TestKelvraInterface::headedEntryHeader_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<QByteArray>("signature");
  QTest::addColumn<int>("version");
  QTest::newRow("x9d") << int(Board::BOARD_TYPE_X9D) << QByteArray("kvr3") << 218;
  // Both X9D boards share one signature, so the signature alone does not identify the board.
  // sharedSignatureUsesCurrentBoardFirst covers how the choice is made.
  QTest::newRow("x9d+") << int(Board::BOARD_TYPE_X9D_PLUS) << QByteArray("kvr3") << 218;
  QTest::newRow("9x") << int(Board::BOARD_TYPE_9X) << QByteArray(4, '\0') << 216;
  QTest::newRow("9x128") << int(Board::BOARD_TYPE_9X128) << QByteArray(4, '\0') << 217;
  QTest::newRow("torvek9x") << int(Board::BOARD_TYPE_TORVEK9X) << QByteArray("kvr1") << 217;
  QTest::newRow("ar9x") << int(Board::BOARD_TYPE_AR9X) << QByteArray("kvr2") << 218;
  QTest::newRow("x12s") << int(Board::BOARD_TYPE_X12S) << QByteArray("kvr4") << 218;
  QTest::newRow("x9e") << int(Board::BOARD_TYPE_X9E) << QByteArray("kvr5") << 218;
  QTest::newRow("x7") << int(Board::BOARD_TYPE_X7) << QByteArray("kvr6") << 218;
  QTest::newRow("x10") << int(Board::BOARD_TYPE_X10) << QByteArray("kvr7") << 218;
  QTest::newRow("xlite") << int(Board::BOARD_TYPE_X_LITE) << QByteArray("kvr9") << 218;
}

void TestKelvraInterface::headedEntryHeader()
{
  QFETCH(int, board);
  QFETCH(QByteArray, signature);
  QFETCH(int, version);
  selectBoard(Board::Type(board));
  const RadioData radio = populatedRadio(1);
  // Model and settings entries have the same 8-byte header, and byte 5 is M for both, so an entry
  // does not say which kind it holds.
  for (bool settings : { false, true }) {
    QByteArray data;
    QVERIFY(settings ? writeRadioSettingsToByteArray(radio.generalSettings, data)
                     : writeModelToByteArray(radio.models[0], data));
    QCOMPARE(data.left(4), signature);
    QCOMPARE(int(uint8_t(data[4])), version);
    QCOMPARE(data[5], 'M');
    // The length is stored low byte first and leaves out the header. A payload of 300 bytes is
    // stored as 0x2C 0x01, and 0x2C | 0x01 << 8 gives 300 again.
    QCOMPARE(int(uint8_t(data[6]) | uint8_t(data[7]) << 8), data.size() - 8);

    // Bytes 5 to 7 are not read.
    QByteArray changed = data;
    changed[5] = 'X';
    changed[6] = 1;
    changed[7] = 2;
    if (settings) {
      GeneralSettings a, b;
      QVERIFY(loadRadioSettingsFromByteArray(a, data));
      QVERIFY(loadRadioSettingsFromByteArray(b, changed));
      // The decoded objects are compared by encoding them again, which covers every stored field
      // without listing them.
      QByteArray ea, eb;
      writeRadioSettingsToByteArray(a, ea);
      writeRadioSettingsToByteArray(b, eb);
      QCOMPARE(ea, eb);
    }
    else {
      ModelData a, b;
      QCOMPARE(loadModelFromByteArray(a, data)->getBoard(), Board::Type(board));
      QVERIFY(loadModelFromByteArray(b, changed));
      QByteArray ea, eb;
      writeModelToByteArray(a, ea);
      writeModelToByteArray(b, eb);
      QCOMPARE(ea, eb);
      // For a model the decode and encode must also give back the original bytes, header included.
      QCOMPARE(ea, data);
    }
  }
}

void TestKelvraInterface::headedEntrySignatures()
{
  selectBoard(Board::BOARD_TYPE_X12S);
  QByteArray data;
  QVERIFY(writeModelToByteArray(populatedRadio(1).models[0], data));
  QByteArray old = data;
  // Swaps only the signature for the older one and leaves the version and payload as they were, so
  // acceptance depends on the signature alone.
  old.replace(0, 4, "m9x1");
  for (KelvraEepromInterface* eepromInterface : kelvraEEpromInterfaces) {
    ModelData model;
    const bool horus = isHorusBoard(eepromInterface->getBoard());
    // The message prints each signature as a number with its first character in the lowest byte:
    // m9x1 becomes 3178396d. The [47] allows for the two Horus signatures, kvr4 and kvr7. The
    // expectation is set once per accepting interface, because each one uses it up.
    if (horus)
      QTest::ignoreMessage(QtDebugMsg, QRegularExpression("Deprecated fourcc used 3178396d vs 3[47]72766b"));
    // The extra parentheses are needed because the comma between the template arguments would
    // otherwise split the macro's argument.
    QCOMPARE((eepromInterface->loadFromByteArray<ModelData, KelvraModelData>(model, old)), horus);
    // Seven bytes are one short of the header, so every interface must refuse them, including
    // those whose signature matches.
    QCOMPARE((eepromInterface->loadFromByteArray<ModelData, KelvraModelData>(model, data.left(7))), false);
  }
  ModelData model;
  QVERIFY(!loadModelFromByteArray(model, data.left(7)));
}

void TestKelvraInterface::headedEntryRefusesUnsupportedVersion()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QByteArray data;
  QVERIFY(writeModelToByteArray(populatedRadio(1).models[0], data));
  // One version far too low, one inside the numeric range but refused, and one above the newest.
  // The message must show the number unsigned: 219 is -37 in a signed char.
  for (int version : { 150, 206, 219 }) {
    data[4] = char(version);
    ModelData model;
    QVERIFY(!loadModelFromByteArray(model, data));
    // A refused entry must leave the model untouched, still unused.
    QVERIFY(!model.used);
    QCOMPARE(lastByteArrayError(), QString("Data version %1 is not supported").arg(version));
  }
}

void TestKelvraInterface::headedEntryRefusesExportErrors_data()
{
  QTest::addColumn<int>("board");
  QTest::addColumn<bool>("settings");
  QTest::newRow("9x model") << int(Board::BOARD_TYPE_9X) << false;
  QTest::newRow("x12s model") << int(Board::BOARD_TYPE_X12S) << false;
  QTest::newRow("x9d settings") << int(Board::BOARD_TYPE_X9D) << true;
  QTest::newRow("x12s settings") << int(Board::BOARD_TYPE_X12S) << true;
}

void TestKelvraInterface::headedEntryRefusesExportErrors()
{
  QFETCH(int, board);
  QFETCH(bool, settings);
  selectBoard(Board::Type(board));
  RadioData radio = populatedRadio(1);
  // A switch no board has: its field reports it while encoding.
  if (settings) {
    radio.generalSettings.globalFunctions[0].trigger = RawSwitch(SW_PHYSICAL, 200);
    radio.generalSettings.globalFunctions[0].function = AssignFunc(0);
  }
  else {
    radio.models[0].logicalSwitches[0].func = LSW_FUNC_AND;
    radio.models[0].logicalSwitches[0].val1 = RawSwitch(SW_PHYSICAL, 200).toValue();
  }
  KelvraEepromInterface* eepromInterface = interfaceFor(Board::Type(board));
  // Starting with known content shows that a failed save does not clear the output or leave half
  // an entry in it.
  const QByteArray before("kept");
  QByteArray data = before;
  QStringList errors;
  const bool saved =
    settings ? eepromInterface->saveToByteArray<GeneralSettings, KelvraGeneralData>(radio.generalSettings, data, 0,
                                                                                    &errors)
             : eepromInterface->saveToByteArray<ModelData, KelvraModelData>(radio.models[0], data, 0, &errors);
  QVERIFY(!saved);
  QCOMPARE(data, before);
  QVERIFY(!errors.isEmpty());
  QVERIFY2(errors[0].contains("cannot be exported on this board"), qPrintable(errors.join('|')));

  // The free functions pick the interface from the current board and must pass on the same errors.
  // The calls after that omit the list, since callers may leave it out and still get false.
  QStringList freeErrors;
  QVERIFY(settings ? !writeRadioSettingsToByteArray(radio.generalSettings, data, &freeErrors)
                   : !writeModelToByteArray(radio.models[0], data, &freeErrors));
  QCOMPARE(freeErrors, errors);
  QCOMPARE(data, before);
  QVERIFY(settings ? !writeRadioSettingsToByteArray(radio.generalSettings, data)
                   : !writeModelToByteArray(radio.models[0], data));
  // Headed entries report to their caller: no message box.
  QVERIFY(messages().isEmpty());

  // Without the value the same record encodes, and a stale list is cleared.
  const RadioData clean = populatedRadio(1);
  // freeErrors still holds the problems of the failed call, so an empty list afterwards proves
  // that a success clears it.
  QVERIFY(settings ? writeRadioSettingsToByteArray(clean.generalSettings, data, &freeErrors)
                   : writeModelToByteArray(clean.models[0], data, &freeErrors));
  QVERIFY(freeErrors.isEmpty());
  QVERIFY(data.size() > 8);
}

void TestKelvraInterface::sharedSignatureUsesCurrentBoardFirst()
{
  selectBoard(Board::BOARD_TYPE_X9D);
  QByteArray data;
  QVERIFY(writeModelToByteArray(populatedRadio(1).models[0], data));
  ModelData model;
  QCOMPARE(loadModelFromByteArray(model, data)->getBoard(), Board::BOARD_TYPE_X9D);
  // With another current board the first registered of the two decides.
  selectBoard(Board::BOARD_TYPE_X7);
  // The expected board is taken from the registration order and not written out, so the test stays
  // right if the two X9D interfaces change places. They are recognised by an equal signature.
  Board::Type first = Board::BOARD_TYPE_UNKNOWN;
  for (KelvraEepromInterface* eepromInterface : kelvraEEpromInterfaces) {
    if (Boards::getFourCC(eepromInterface->getBoard()) == Boards::getFourCC(Board::BOARD_TYPE_X9D)) {
      first = eepromInterface->getBoard();
      break;
    }
  }
  QCOMPARE(loadModelFromByteArray(model, data)->getBoard(), first);
}

void TestKelvraInterface::rejectedTriesShowNothing()
{
  // An old X9D image: an X7 interface tried first reads the old version and then
  // rejects the variant; only the accepting interface's warning is shown.
  selectBoard(Board::BOARD_TYPE_X9D);
  // Version 217 is one below the newest for this board, so an accepting interface has a reason to
  // warn.
  const QByteArray image = saveImage(Board::BOARD_TYPE_X9D, populatedRadio(2), 217);
  QTemporaryDir dir;
  const QString path = dir.filePath("old.bin");
  QFile file(path);
  QVERIFY(file.open(QFile::WriteOnly));
  file.write(image);
  // The file must be closed before Storage opens it by path, or buffered bytes might not be on
  // disk yet.
  file.close();
  // Changing the current board makes the X7 interface the first to try the file. The list is
  // cleared afterwards, so the count below covers only the load.
  selectBoard(Board::BOARD_TYPE_X7);
  messages().clear();
  RadioData radio;
  Storage storage(path);
  QVERIFY(storage.load(radio));
  // Any board of the X9 group will do, because several interfaces of that group can accept the
  // image.
  QVERIFY(isTaranisX9Board(storage.getBoard()));
  QCOMPARE(messages().size(), 1);
  QCOMPARE(messages()[0].title, QString("Warning"));
}

// Generates a main with a QCoreApplication, so no display is needed. The moc output has to be
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestKelvraInterface)
#include "tst_kelvrainterface.moc"
