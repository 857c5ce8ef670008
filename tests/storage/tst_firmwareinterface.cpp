/*
 * Checks how a firmware image is read, changed and saved, using small images built in memory and
 * written to a temporary directory. The helpers glue labels, splash markers and filler bytes
 * together, and a FirmwareInterface opened on the resulting path is compared with values known
 * from the construction. Slots with a matching _data slot run once per table row, each run with
 * its own temporary directory. The later tests write images back as binary or Intel HEX, read them
 * again, and convert radio data to the EEPROM version named by a firmware. The registries set up
 * in initTestCase serve all of the tests, and convertEEprom also depends on which board is
 * currently selected.
 */
#include "storagetestutils.h"

#include "firmwareinterface.h"
#include "hexinterface.h"
#include "rlefile.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace StorageTest;

namespace {

// Builds a label as name, separator, value and a closing null byte. The null ends the value, so
// the filler that follows in an image is not read as part of it.
QByteArray label(const char* name, const QByteArray& separator, const QByteArray& value)
{
  return QByteArray(name) + separator + value + QByteArray(1, '\0');
}

// Three bytes: 0x1F, 0x1B and a colon. The colon is no hex digit, so it ends the second escape.
const QByteArray SEP("\x1F\x1B:");

// A raw firmware image: some code bytes, then the given parts.
QByteArray firmwareImage(const QList<QByteArray>& parts)
{
  // The 64 leading bytes keep the first part away from offset 0, where a label would not be found.
  QByteArray image(64, '\x11');
  for (const QByteArray& part : parts)
    image += part + QByteArray(16, '\x22');
  return image;
}

// Returns the full path so that a call can be nested directly in a FirmwareInterface constructor.
// The file lives only as long as the QTemporaryDir passed in.
QString writeFile(QTemporaryDir& dir, const QString& name, const QByteArray& data)
{
  const QString path = dir.filePath(name);
  writeAll(path, data);
  return path;
}

// Makes a repeatable pattern that runs through all 256 byte values, since 13 is odd. Neighbouring
// bytes always differ by 13 modulo 256, so the pattern can't contain by chance any label name or
// splash marker used here. With seed 1 it starts 1, 14, 27.
QByteArray splashArea(int size, int seed)
{
  QByteArray area(size, '\0');
  for (int i = 0; i < size; i++)
    area[i] = char((i * 13 + seed) & 0xFF);
  return area;
}

}  // namespace

class TestFirmwareInterface : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { initRegistries(); }
    void cleanupTestCase() { cleanupRegistries(); }
    void labels_data();
    void labels();
    void eepromId_data();
    void eepromId();
    void flavours_data();
    void flavours();
    void unusableFiles();
    void splashSearch_data();
    void splashSearch();
    void splashRoundTrip_data();
    void splashRoundTrip();
    void save();
    void convertEEprom();
};

void TestFirmwareInterface::labels_data()
{
  QTest::addColumn<QList<QByteArray>>("parts");
  QTest::addColumn<QString>("version");
  QTest::addColumn<QString>("flavour");
  QTest::addColumn<QString>("date");
  QTest::addColumn<bool>("valid");
  // A dash in the version text splits it into flavour and version, and this flavour wins over the
  // FW label, here "other". The leading space is expected to be dropped.
  QTest::newRow("flavour from version")
    << QList<QByteArray>({ label("FW", SEP, "other"), label("VERS", SEP, " kelvra-x9d-2.2.4"),
                           label("DATE", SEP, "2018-03-01"), label("TIME", SEP, "12:00:00") })
    << "2.2.4" << "kelvra-x9d" << "2018-03-01" << true;
  // The split is at the last dash, so a suffix such as rc1 becomes the whole version and 2.2.4
  // stays in the flavour.
  QTest::newRow("last dash") << QList<QByteArray>({ label("VERS", SEP, "kelvra-x9d-2.2.4-rc1") }) << "rc1"
                             << "kelvra-x9d-2.2.4" << "" << true;
  // Without a dash in the version, the flavour comes from the FW label.
  QTest::newRow("fw label") << QList<QByteArray>({ label("FW", SEP, "kelvra-x7"), label("VERS", SEP, "2.2.1") })
                            << "2.2.1" << "kelvra-x7" << "" << true;
  QTest::newRow("equals separator") << QList<QByteArray>({ label("VERS", "\x1F=:", "2.1") }) << "2.1" << "" << ""
                                    << true;
  // Built by hand because label() would add a null. The 0x1E byte alone has to end the value
  // before the 0x22 filler begins.
  QTest::newRow("colon separator, 0x1E end") << QList<QByteArray>({ QByteArray("VERS:2.0\x1E") }) << "2.0" << "" << ""
                                             << true;
  // The first DATE value is 60 characters long and is expected to be passed over, so that the
  // search goes on to the colon form and finds 2017.
  QTest::newRow("unterminated value, next form") << QList<QByteArray>({ label("DATE", SEP, QByteArray(60, 'x')),
                                                                        label("DATE", ":", "2017"),
                                                                        label("VERS", SEP, "1") })
                                                 << "1" << "" << "2017" << true;
  // A date alone does not make an image valid; the version is what counts.
  QTest::newRow("no version") << QList<QByteArray>({ label("DATE", SEP, "2018") }) << "" << "" << "2018" << false;
}

void TestFirmwareInterface::labels()
{
  QFETCH(QList<QByteArray>, parts);
  QFETCH(QString, version);
  QFETCH(QString, flavour);
  QFETCH(QString, date);
  QFETCH(bool, valid);
  QTemporaryDir dir;
  FirmwareInterface firmware(writeFile(dir, "fw.bin", firmwareImage(parts)));
  QCOMPARE(firmware.getVersion(), version);
  QCOMPARE(firmware.getFlavour(), flavour);
  QCOMPARE(firmware.getDate(), date);
  QCOMPARE(firmware.isValid(), valid);

  // A label at the very start of the image is not found.
  FirmwareInterface atStart(writeFile(dir, "start.bin", label("VERS", SEP, "9.9") + QByteArray(100, '\x33')));
  QVERIFY(atStart.getVersion().isEmpty());
  QVERIFY(!atStart.isValid());
}

// The id text is kept as it stands, while its two numbers are parsed around the dash. Text that
// gives no number yields 0: "abc" gives 0 and 0, and "216-" gives 216 and 0.
void TestFirmwareInterface::eepromId_data()
{
  QTest::addColumn<QByteArray>("id");
  QTest::addColumn<int>("version");
  QTest::addColumn<int>("variant");
  QTest::newRow("version and variant") << QByteArray("218-3") << 218 << 3;
  QTest::newRow("version") << QByteArray("217") << 217 << 0;
  QTest::newRow("no digits") << QByteArray("abc") << 0 << 0;
  QTest::newRow("empty variant") << QByteArray("216-") << 216 << 0;
}

void TestFirmwareInterface::eepromId()
{
  QFETCH(QByteArray, id);
  QFETCH(int, version);
  QFETCH(int, variant);
  QTemporaryDir dir;
  FirmwareInterface firmware(
    writeFile(dir, "fw.bin", firmwareImage({ label("VERS", SEP, "2.2"), label("EEPR", SEP, id) })));
  QCOMPARE(firmware.getEEpromId(), QString(id));
  QCOMPARE(firmware.getEEpromVersion(), version);
  QCOMPARE(firmware.getEEpromVariant(), variant);
}

void TestFirmwareInterface::flavours_data()
{
  QTest::addColumn<QByteArray>("a");
  QTest::addColumn<QByteArray>("b");
  QTest::addColumn<QString>("normalised");
  QTest::addColumn<bool>("compatible");
  // Different spellings of one flavour are reduced to a common form before they are compared. The
  // normalised column holds the form expected for the first image only.
  QTest::newRow("plus aliases") << QByteArray("kelvra-taranis-plus") << QByteArray("kelvra-x9dp") << "kelvra-x9d+" << true;
  QTest::newRow("x9e") << QByteArray("kelvra-taranis-x9e") << QByteArray("kelvra-x9e") << "kelvra-x9e" << true;
  QTest::newRow("taranis") << QByteArray("kelvra-taranis") << QByteArray("kelvra-x9d") << "kelvra-x9d" << true;
  QTest::newRow("horus") << QByteArray("kelvra-horus") << QByteArray("kelvra-x12s") << "kelvra-x12s" << true;
  // An image that names no flavour is compatible with any other, so an empty result must not be
  // treated as a mismatch.
  QTest::newRow("none") << QByteArray() << QByteArray("kelvra-x7") << "" << true;
  QTest::newRow("different") << QByteArray("kelvra-x9d") << QByteArray("kelvra-x7") << "kelvra-x9d" << false;
  // An unrecognised spelling is returned unchanged and then fails the comparison, since aliases
  // are matched with case.
  QTest::newRow("case matters") << QByteArray("Kelvra-Taranis") << QByteArray("kelvra-x9d") << "Kelvra-Taranis" << false;
}

void TestFirmwareInterface::flavours()
{
  QFETCH(QByteArray, a);
  QFETCH(QByteArray, b);
  QFETCH(QString, normalised);
  QFETCH(bool, compatible);
  QTemporaryDir dir;
  auto image = [](const QByteArray& flavour) {
    // The version has no dash, so the flavour can come only from the FW label, which is left out
    // when the row gives none.
    QList<QByteArray> parts = { label("VERS", SEP, "2.2.4") };
    if (!flavour.isEmpty())
      parts.prepend(label("FW", SEP, flavour));
    return firmwareImage(parts);
  };
  FirmwareInterface first(writeFile(dir, "a.bin", image(a)));
  FirmwareInterface second(writeFile(dir, "b.bin", image(b)));
  QCOMPARE(first.getFlavour(), normalised);
  // Compatibility is checked from both sides because it must not depend on which image is asked.
  QCOMPARE(first.isHardwareCompatible(second), compatible);
  QCOMPARE(second.isHardwareCompatible(first), compatible);
}

void TestFirmwareInterface::unusableFiles()
{
  QTemporaryDir dir;
  for (const QString& name : { QString(), dir.filePath("missing.bin"), writeFile(dir, "empty.bin", QByteArray()) }) {
    FirmwareInterface firmware(name);
    QVERIFY(!firmware.isValid());
    QVERIFY(!firmware.hasSplash());
    QVERIFY(firmware.getSplash().isNull());
    // A file that can't be used reports a 0 by 0 splash. A readable image without a splash reports
    // 128 by 64 instead, as splashSearch expects.
    QCOMPARE(firmware.getSplashWidth(), 0);
    QCOMPARE(firmware.getSplashHeight(), 0);
    QVERIFY(firmware.getVersion().isEmpty() && firmware.getDate().isEmpty());
  }
  // Larger than any flash: refused before reading.
  const QString big = dir.filePath("big.bin");
  {
    // The inner block closes the file before it is opened as firmware. Resizing sets the length to
    // one byte above the limit without any content having to be written.
    QFile file(big);
    QVERIFY(file.open(QFile::WriteOnly));
    QVERIFY(file.resize(Boards::getFlashSize(Board::BOARD_TYPE_UNKNOWN) + 1));
  }
  FirmwareInterface tooLarge(big);
  QVERIFY(!tooLarge.isValid());
  QVERIFY(tooLarge.errorString().startsWith(QString("File %1 is too large").arg(big)));
}

void TestFirmwareInterface::splashSearch_data()
{
  QTest::addColumn<QByteArray>("image");
  QTest::addColumn<int>("offset");
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("format");
  const QByteArray head(100, '\x11');
  // One bit per pixel gives 128 * 64 / 8 = 1024 bytes; the 212 wide picture uses four bits per
  // pixel, 212 * 64 / 2 = 6784 bytes.
  const QByteArray mono = splashArea(1024, 1);
  const QByteArray grey = splashArea(6784, 2);
  // The start marker is followed by a width byte and a height byte: 0x80 is 128, 0xD4 is 212 and
  // 0x40 is 64. The explicit length of 6 is needed because the literal contains a null. The splash
  // begins after the marker, at 100 + 6 = 106.
  QTest::newRow("markers 128") << head + QByteArray("SPS\0\x80\x40", 6) + mono + QByteArray("SPE\0", 4) << 106 << 1024
                               << 128 << 1;
  QTest::newRow("markers 212") << head + QByteArray("SPS\0\xD4\x40", 6) + grey + QByteArray("SPE\0", 4) << 106 << 6784
                               << 212 << 3;
  // A marker without size bytes falls back to a width of 128, and the area reaches up to the end
  // marker. It can therefore be larger than the picture needs, here 1030 bytes instead of 1024.
  QTest::newRow("short markers") << head + QByteArray("SPS\0", 4) + splashArea(1030, 3) + QByteArray("SPE\0", 4) << 104
                                 << 1030 << 128 << 1;
  // End marker one byte late: the first occurrence is rejected, the second accepted.
  const QByteArray late = QByteArray("SPS\0\x80\x40", 6) + mono + QByteArray(1, '\x01') + QByteArray("SPE\0", 4);
  const QByteArray good = QByteArray("SPS\0\x80\x40", 6) + mono + QByteArray("SPE\0", 4);
  // The rejected block takes 6 + 1024 + 1 + 4 = 1035 bytes, so the accepted splash starts at 100 +
  // 1035 + 6 = 1141.
  QTest::newRow("late end marker") << head + late + good << 100 + late.size() + 6 << 1024 << 128 << 1;
  // This form has no end marker, so the size can't be measured and the 1024 bytes of a 128 by 64
  // picture are expected.
  QTest::newRow("splash label") << head + QByteArray("Splash\0", 7) + mono << 107 << 1024 << 128 << 1;
  QTest::newRow("marker at start") << QByteArray("SPS\0\x80\x40", 6) + mono + QByteArray("SPE\0", 4) + head << 0 << 0
                                   << 128 << 1;
  QTest::newRow("none") << head << 0 << 0 << 128 << 1;
}

void TestFirmwareInterface::splashSearch()
{
  QFETCH(QByteArray, image);
  QFETCH(int, offset);
  QFETCH(int, size);
  QFETCH(int, width);
  QFETCH(int, format);
  QTemporaryDir dir;
  FirmwareInterface firmware(writeFile(dir, "fw.bin", image + label("VERS", SEP, "1.0")));
  // In the table an offset of 0 stands for "no splash". No real splash can start there, because a
  // marker comes before it.
  QCOMPARE(firmware.hasSplash(), offset != 0);
  QCOMPARE(firmware.getSplashWidth(), width);
  QCOMPARE(firmware.getSplashHeight(), 64);
  QCOMPARE(firmware.getSplashFormat(), format);
  // Without a splash area there is nowhere to write, so setSplash must refuse even a picture of
  // the right size.
  if (!offset) {
    QVERIFY(firmware.getSplash().isNull());
    QVERIFY(!firmware.setSplash(QImage(128, 64, QImage::Format_Mono)));
    return;
  }
  // Writing a black image changes exactly the splash area.
  QImage black(width, 64, QImage::Format_RGB888);
  black.fill(Qt::black);
  QVERIFY(firmware.setSplash(black));
  const QString saved = dir.filePath("out.bin");
  // The result of save is the number of image bytes, which must not change when the splash is
  // replaced.
  QCOMPARE(firmware.save(saved), image.size() + label("VERS", SEP, "1.0").size());
  const QByteArray after = readAll(saved);
  QCOMPARE(after.left(offset), image.left(offset));
  QCOMPARE(after.mid(offset + size), (image + label("VERS", SEP, "1.0")).mid(offset + size));
  // Black is stored as set bits in both formats, hence 0xFF. Bytes of the area beyond the 1024 of
  // the picture are cleared: the 1030 byte row ends in six zeros, the other mono rows in none.
  const QByteArray expected = format == 3 ? QByteArray(6784, '\xFF') : QByteArray(1024, '\xFF') + QByteArray(size - 1024, '\0');
  QCOMPARE(after.mid(offset, size), expected);
}

void TestFirmwareInterface::splashRoundTrip_data()
{
  QTest::addColumn<int>("width");
  QTest::newRow("128x64 black and white") << 128;
  QTest::newRow("212x64 grey") << 212;
}

void TestFirmwareInterface::splashRoundTrip()
{
  QFETCH(int, width);
  const QByteArray markers = width == 212 ? QByteArray("SPS\0\xD4\x40", 6) : QByteArray("SPS\0\x80\x40", 6);
  const int size = width == 212 ? 6784 : 1024;
  QTemporaryDir dir;
  FirmwareInterface firmware(writeFile(
    dir, "fw.bin", QByteArray(10, '\x01') + markers + QByteArray(size, '\0') + QByteArray("SPE\0", 4) + label("VERS", SEP, "1")));
  QVERIFY(firmware.hasSplash());
  QImage picture(width, 64, QImage::Format_RGB888);
  for (int y = 0; y < 64; y++) {
    for (int x = 0; x < width; x++) {
      // Only levels that the stored format can hold are used, so the round trip loses nothing. The
      // grey picture has the 16 steps from 255 down to 0 in units of 17; x = 5, y = 4 gives 17 %
      // 16 = 1 and so 238. The mono picture uses runs of three pixels that swap on every row, so
      // the runs don't line up with byte borders and a wrong bit or row order shows up.
      const int level = width == 212 ? 255 - 17 * ((x + 3 * y) % 16) : (((x / 3) + y) % 2 ? 255 : 0);
      picture.setPixel(x, y, qRgb(level, level, level));
    }
  }
  QVERIFY(firmware.setSplash(picture));
  const QImage back = firmware.getSplash();
  QCOMPARE(back.size(), QSize(width, 64));
  for (int y = 0; y < 64; y++) {
    // qGray returns the level itself when red, green and blue are equal, so this is an exact
    // comparison.
    for (int x = 0; x < width; x++)
      QCOMPARE(qGray(back.pixel(x, y)), qGray(picture.pixel(x, y)));
  }
}

void TestFirmwareInterface::save()
{
  QTemporaryDir dir;
  // The 3000 patterned bytes contain every byte value, so the copies show that none is altered on
  // the way through either format.
  const QByteArray raw = firmwareImage({ label("VERS", SEP, "kelvra-x9d-2.2.4"), splashArea(3000, 5) });
  FirmwareInterface firmware(writeFile(dir, "fw.bin", raw));
  QVERIFY(firmware.isValid());
  QCOMPARE(firmware.save(dir.filePath("copy.bin")), raw.size());
  QCOMPARE(readAll(dir.filePath("copy.bin")), raw);
  // The file extension selects the HEX format, whatever its case. The result still counts image
  // bytes, not the longer text.
  QCOMPARE(firmware.save(dir.filePath("copy.HEX")), raw.size());
  const QByteArray text = readAll(dir.filePath("copy.HEX"));
  // The first record holds 0x20 = 32 data bytes at address 0000 with type 00. The text must close
  // with the Intel HEX end-of-file record.
  QVERIFY(text.startsWith(":20000000"));
  QVERIFY(text.endsWith(":00000001FF\n"));
  // The HEX copy reads back as the same image.
  FirmwareInterface fromHex(dir.filePath("copy.HEX"));
  QCOMPARE(fromHex.getVersion(), QString("2.2.4"));
  QCOMPARE(fromHex.save(dir.filePath("again.bin")), raw.size());
  QCOMPARE(readAll(dir.filePath("again.bin")), raw);
  // The directory "none" does not exist, so the file can't be created.
  QCOMPARE(firmware.save(dir.filePath("none/x.bin")), -1);
  QVERIFY(!firmware.errorString().isEmpty());
  // A full disk: -1, the old file stays.
  for (const char* name : { "copy.bin", "copy.HEX" }) {
    const QString path = dir.filePath(name);
    const QByteArray old = readAll(path);
    bool limited = false;
    // Starts at 0 so that the -1 expected below can only come from save. The flag taken from the
    // limit proves that the limit was in force, as otherwise the failure would not have been
    // tested.
    int saved = 0;
    {
      FileSizeLimit limit(16);
      limited = limit.isActive();
      saved = firmware.save(path);
    }
    QVERIFY(limited);
    QCOMPARE(saved, -1);
    QVERIFY2(firmware.errorString().startsWith(QString("Error writing file %1:\n").arg(path)),
             qPrintable(firmware.errorString()));
    QCOMPARE(readAll(path), old);
  }

  // An image beyond 1 MiB written as HEX reads back at the same addresses.
  QByteArray large = splashArea(0x180000, 9);
  // The label takes 4 + 3 + 5 + 1 = 13 bytes and the filler 7, which replaces exactly 20 bytes and
  // keeps the size. It lies at 0x170000, above 1 MiB, so the version is found only if the upper
  // address bits survive the HEX file; a data record itself holds just 16 address bits.
  large.replace(0x170000, 20, label("VERS", SEP, "3.0.0") + QByteArray(20 - 13, '\x22'));
  FirmwareInterface big(writeFile(dir, "big.bin", large));
  QCOMPARE(big.save(dir.filePath("big.hex")), large.size());
  FirmwareInterface bigHex(dir.filePath("big.hex"));
  QCOMPARE(bigHex.getFlashSize(), large.size());
  QCOMPARE(bigHex.getVersion(), QString("3.0.0"));
  QCOMPARE(bigHex.save(dir.filePath("big2.bin")), large.size());
  QCOMPARE(readAll(dir.filePath("big2.bin")), large);
}

void TestFirmwareInterface::convertEEprom()
{
  QTemporaryDir dir;
  selectBoard(Board::BOARD_TYPE_X9D);
  // The EEPR label sets the target: 217 is the version that must appear in the converted image.
  const QString firmware = writeFile(dir, "fw.bin",
                                     firmwareImage({ label("VERS", SEP, "kelvra-x9d-2.2.1"), label("EEPR", SEP, "217-0") }));
  const QString source = dir.filePath("radio.bin");
  QVERIFY(Storage(source).write(populatedRadio(3)));
  const QString destination = dir.filePath("converted.bin");
  QString error;
  // The leading :: is required. Inside this class the plain name means the test slot, which takes
  // no arguments.
  QVERIFY2(::convertEEprom(source, destination, firmware, &error), qPrintable(error));
  QByteArray image = readAll(destination);
  QCOMPARE(image.size(), 32768);
  RleFile file;
  QVERIFY(file.EeFsOpen(reinterpret_cast<uint8_t*>(image.data()), image.size(), Board::BOARD_TYPE_X9D));
  // File 0 of the EEPROM file system begins with the version byte, so reading one byte is enough
  // to see which version was written.
  file.openRd(0);
  uint8_t version = 0;
  file.readRlc2(&version, 1);
  QCOMPARE(int(version), 217);

  // Radio data of another board is converted to the current one first.
  selectBoard(Board::BOARD_TYPE_X7);
  const QString x7 = dir.filePath("x7.kvr");
  QVERIFY(Storage(x7).write(populatedRadio(2)));
  selectBoard(Board::BOARD_TYPE_X9D);
  QVERIFY2(::convertEEprom(x7, destination, firmware, &error), qPrintable(error));
  RadioData loaded;
  messages().clear();
  Storage storage(destination);
  QVERIFY(storage.load(loaded));
  QCOMPARE(storage.getBoard(), Board::BOARD_TYPE_X9D);
  // The name of the first model shows that the content came through the board change, not just a
  // readable file.
  QCOMPARE(QByteArray(loaded.models[0].name), QByteArray("M0"));

  {
    const QByteArray old = readAll(destination);
    bool limited = false;
    // Starts as true so that the false expected below must come from the call itself.
    bool converted = true;
    {
      FileSizeLimit limit(16);
      limited = limit.isActive();
      converted = ::convertEEprom(source, destination, firmware, &error);
    }
    QVERIFY(limited);
    QVERIFY(!converted);
    QVERIFY2(error.startsWith(QString("Error writing file %1:\n").arg(destination)), qPrintable(error));
    QCOMPARE(readAll(destination), old);
  }
  // The two inputs are checked separately: first a firmware file without a version, then a missing
  // source with a good firmware. Each must give its own error text.
  QVERIFY(!::convertEEprom(source, destination, writeFile(dir, "nofw.bin", "nothing"), &error));
  QVERIFY(error.contains("is not a valid firmware file"));
  QVERIFY(!::convertEEprom(dir.filePath("missing.bin"), destination, firmware, &error));
  QVERIFY(error.startsWith("Unable to find file"));
}

// The guiless form creates a QCoreApplication, so no display is needed; QImage works without one.
// The moc file has to be included because the Q_OBJECT class is defined in this source file, not
// in a header.
QTEST_GUILESS_MAIN(TestFirmwareInterface)
#include "tst_firmwareinterface.moc"
