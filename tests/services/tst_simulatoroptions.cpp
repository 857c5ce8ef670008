/*
 * Pins down the binary form of SimulatorOptions and its way through the settings store. The tests
 * write a filled record with QDataStream, read it back and compare it field by field. Version 1
 * records end before the three window states that version 2 holds, and both can be read; the other
 * versions tried are refused. The last test sends the record through a profile's settings key and
 * also parses a copy of that file afresh.
 */
#include "appdata.h"
#include "settingsfile.h"
#include "simulatoroptions.h"

#include <QtTest>

class TestSimulatorOptions : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void roundTrip();
    void streamLayout();
    void versionOneLeavesWindowStates();
    void rejectedVersion_data();
    void rejectedVersion();
    void damagedStatesList();
    void storedInProfile();

  private:
    static SimulatorOptions sample();
    static void compareFields(const SimulatorOptions & a, const SimulatorOptions & b);
};

void TestSimulatorOptions::initTestCase()
{
  // QSettings stores the record as a QVariant under its type name, which has to be registered
  // before a stored value can be read back.
  SimulatorOptions::registerMetaType();
}

SimulatorOptions TestSimulatorOptions::sample()
{
  SimulatorOptions o;
  o.startupDataType = STARTUP_DATA_FOLDER;
  o.firmwareId = QStringLiteral("kelvra-x9d+");
  o.dataFile = QStringLiteral("/home/pilot/models.kvr");
  o.dataFolder = QStringLiteral("/home/pilot/sd");
  o.sdPath = QString::fromUtf8("/home/pilot/sd \xc3\xa9");
  // The length is given because the constructor would otherwise stop at the zero byte and keep 2
  // bytes instead of 4.
  o.windowGeometry = QByteArray("\x01\x02\x00\x03", 4);
  // The empty entry in the middle has to keep its place in the list.
  o.radioWidgetsState = {QByteArray("a"), QByteArray(), QByteArray("ccc")};
  o.color = QColor(10, 20, 30);
  o.windowState = QByteArray("state");
  o.debugOutputState = QByteArray("debug");
  o.radioOutputsState = QByteArray("outputs");
  return o;
}

// Compares field by field, so that a failure names the field. loadedVersion is left out: it tells
// which version was read, not what the record holds. A new field has to be added here and in
// sample().
void TestSimulatorOptions::compareFields(const SimulatorOptions & a, const SimulatorOptions & b)
{
  QCOMPARE(a.startupDataType, b.startupDataType);
  QCOMPARE(a.firmwareId, b.firmwareId);
  QCOMPARE(a.dataFile, b.dataFile);
  QCOMPARE(a.dataFolder, b.dataFolder);
  QCOMPARE(a.sdPath, b.sdPath);
  QCOMPARE(a.windowGeometry, b.windowGeometry);
  QCOMPARE(a.radioWidgetsState, b.radioWidgetsState);
  QCOMPARE(a.color, b.color);
  QCOMPARE(a.windowState, b.windowState);
  QCOMPARE(a.debugOutputState, b.debugOutputState);
  QCOMPARE(a.radioOutputsState, b.radioOutputsState);
}

void TestSimulatorOptions::roundTrip()
{
  const SimulatorOptions original = sample();
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << original;
  }
  SimulatorOptions copy;
  QDataStream in(bytes);
  in >> copy;
  QCOMPARE(in.status(), QDataStream::Ok);
  // Shows that the reader takes exactly as many bytes as the writer put out.
  QVERIFY(in.atEnd());
  compareFields(copy, original);
  QCOMPARE(copy.loadedVersion, quint16(2));

  // Writing the read record again gives the same bytes.
  QByteArray again;
  QDataStream out(&again, QIODevice::WriteOnly);
  out << copy;
  QCOMPARE(again, bytes);
}

void TestSimulatorOptions::streamLayout()
{
  SimulatorOptions options;
  options.loadedVersion = 1;
  options.startupDataType = STARTUP_DATA_SD_PATH;
  options.firmwareId = QStringLiteral("ab");
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out << options;

  // Version 2 (not loadedVersion), type, then the id as a UTF-16 byte count and code units.
  QCOMPARE(bytes.left(3), QByteArray("\x00\x02\x02", 3));
  // The id starts at byte 3, after two bytes of version and one of type. "ab" is 4 bytes long: the
  // count 4, then 0x0061 and 0x0062, high byte first.
  QCOMPARE(bytes.mid(3, 8), QByteArray("\x00\x00\x00\x04\x00\x61\x00\x62", 8));
  // Three null texts follow.
  QCOMPARE(bytes.mid(11, 12), QByteArray(12, '\xff'));
}

void TestSimulatorOptions::versionOneLeavesWindowStates()
{
  const SimulatorOptions original = sample();
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // A version 1 record written by hand. The order is the stored order, so the reader must take
    // the fields in this sequence.
    out << quint16(1) << original.startupDataType << original.firmwareId << original.dataFile << original.dataFolder
        << original.sdPath << original.windowGeometry << original.radioWidgetsState << original.color;
  }
  SimulatorOptions read;
  QDataStream in(bytes);
  in >> read;
  // With version 1 the reader has to stop after the colour and not look for the window states.
  QVERIFY(in.atEnd());
  QCOMPARE(read.loadedVersion, quint16(1));
  QCOMPARE(read.firmwareId, original.firmwareId);
  QCOMPARE(read.radioWidgetsState, original.radioWidgetsState);
  QCOMPARE(read.color, original.color);
  QVERIFY(read.windowState.isEmpty());
  QVERIFY(read.debugOutputState.isEmpty());
  QVERIFY(read.radioOutputsState.isEmpty());
}

// 0 and 3 lie next to the accepted 1 and 2; 65535 is the largest value the 16-bit field can hold.
void TestSimulatorOptions::rejectedVersion_data()
{
  QTest::addColumn<quint16>("version");
  QTest::newRow("0") << quint16(0);
  QTest::newRow("3") << quint16(3);
  QTest::newRow("65535") << quint16(65535);
}

void TestSimulatorOptions::rejectedVersion()
{
  QFETCH(quint16, version);
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << version << quint8(2) << QStringLiteral("id");
  }
  SimulatorOptions read;
  // Set beforehand to show that a refused record does not clear what the object already holds.
  read.dataFile = QStringLiteral("kept");
  // Has to come before the read that prints the warning. The test also fails if the warning does
  // not appear.
  QTest::ignoreMessage(QtWarningMsg,
                       qPrintable(QStringLiteral("Error loading SimulatorOptions, saved version not valid: %1 "
                                                 "Expected <= 2").arg(version)));
  QDataStream in(bytes);
  in >> read;
  QCOMPARE(read.loadedVersion, quint16(0));
  QCOMPARE(read.dataFile, QStringLiteral("kept"));
  QCOMPARE(read.startupDataType, quint8(STARTUP_DATA_FILE));
  // The two version bytes were read; the type and the id after them were left in the stream.
  QCOMPARE(in.device()->pos(), qint64(2));
}

// A list count of a damaged store far beyond the bytes there: nothing is made that large, and
// the read stops at the end of the data.
void TestSimulatorOptions::damagedStatesList()
{
  QByteArray bytes;
  {
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Valid up to the geometry; the list then claims 0x7ffffff0 states where a single one follows.
    out << quint16(2) << quint8(STARTUP_DATA_FOLDER) << QString() << QString() << QString() << QString()
        << QByteArray("geometry") << quint32(0x7ffffff0) << QByteArray("one state");
  }
  SimulatorOptions read;
  QDataStream in(bytes);
  in >> read;
  QVERIFY(read.radioWidgetsState.isEmpty());
  QCOMPARE(in.status(), QDataStream::ReadPastEnd);
  // Fields read ahead of the damaged list keep their values.
  QCOMPARE(read.windowGeometry, QByteArray("geometry"));
}

void TestSimulatorOptions::storedInProfile()
{
  SettingsFile::wipe();
  {
    AppData data;
    data.init();
    data.profile[0].simulatorOptions(sample());
  }
  // The type name is part of the stored value, so renaming the type would make options saved
  // earlier unreadable.
  QVERIFY(SettingsFile::read().value(QStringLiteral("Profiles/profile0/simulatorOptions"))
            .contains(QStringLiteral("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x11SimulatorOptions")));

  AppData reread;
  reread.init();
  compareFields(reread.profile[0].simulatorOptions(), sample());

  // A copy of the file is parsed from disk, not served from the process's settings cache.
  const QString copyName = QStringLiteral("Options copy");
  // QFile::copy() does not overwrite, so a copy left by an earlier run would make the next step
  // fail.
  QFile::remove(SettingsFile::path(copyName));
  QVERIFY(QFile::copy(SettingsFile::path(), SettingsFile::path(copyName)));
  QSettings copy(QStringLiteral("Kelvra"), copyName);
  const QVariant value = copy.value(QStringLiteral("Profiles/profile0/simulatorOptions"));
  // An unregistered type would give an invalid value here instead of the record.
  QCOMPARE(value.userType(), qMetaTypeId<SimulatorOptions>());
  const SimulatorOptions options = value.value<SimulatorOptions>();
  compareFields(options, sample());
  QCOMPARE(options.loadedVersion, quint16(2));
}

QTEST_GUILESS_MAIN(TestSimulatorOptions)
#include "tst_simulatoroptions.moc"
