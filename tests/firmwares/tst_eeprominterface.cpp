/*
 * Tests the user messages built from load results and error lists, and the cleanup of the
 * registered interfaces. A message hook appends what would be shown to a list, and the tests
 * compare its title, text and icon. The hook is set before a test and removed after it, so tests
 * do not see each other's messages.
 */
#include "eeprominterface.h"
#include "kelvraconversiontables.h"

#include <QtTest>

namespace {

  // Stands in for a real interface: the loading, saving and size methods do nothing, and the
  // destructor raises a counter owned by the test. The counter is held by reference and must
  // outlive the object.
  class DummyInterface : public EEPROMInterface
  {
    public:
      DummyInterface(Board::Type board, int & deleted) : EEPROMInterface(board), deleted(deleted) {}
      ~DummyInterface() override { deleted++; }

      unsigned long load(RadioData &, const uint8_t *, int) override { return 0; }
      unsigned long loadBackup(RadioData &, const uint8_t *, int, int) override { return 0; }
      int save(uint8_t *, const RadioData &, uint8_t, uint32_t) override { return 0; }
      int getSize(const ModelData &) override { return 0; }
      int getSize(const GeneralSettings &) override { return 0; }

      int & deleted;
  };

  const QString halfUsed = "- Your radio probably uses a wrong firmware,\n eeprom size is 4096 but only the first 2048 are used";
  const QString oldVersion = "- Your eeprom is from an old version of Kelvra, upgrading!\n To keep your original file as a backup, please choose File -> Save As specifying a different name.";

}

class TestEepromInterface : public QObject
{
    Q_OBJECT

  private:
    QList<EepromMessage> messages;

  private slots:
    void init()
    {
      messages.clear();
      setEepromMessageHook([this](const EepromMessage & message) { messages << message; });
    }

    void cleanup()
    {
      // The hook captures this object, so it must not stay installed once the test object is gone.
      setEepromMessageHook(nullptr);
    }

    void warnings_data()
    {
      QTest::addColumn<qulonglong>("bits");
      QTest::addColumn<QString>("informative");
      // The constants are bit positions, not masks, so each has to be shifted. When both notes
      // apply, the half-used one comes first, and bits shifted up by 16 must not bring up either
      // text.
      const qulonglong warn = 1UL << EEPROM_LOAD_HAS_WARNINGS;
      const qulonglong old = 1UL << EEPROM_LOAD_OLD_VERSION;
      const qulonglong half = 1UL << EEPROM_LOAD_HALF_USED;
      QTest::newRow("both") << (warn | old | half) << halfUsed + "\n" + oldVersion;
      QTest::newRow("old only") << (warn | old) << oldVersion;
      QTest::newRow("none") << qulonglong(0) << QString();
      QTest::newRow("errors only") << qulonglong(0x1FFF) << QString();
      QTest::newRow("above 16 bits") << ((old << 16) | (half << 16)) << QString();
      QTest::newRow("low bits of a wide value") << ((1ULL << 20) | old) << oldVersion;
    }

    void warnings()
    {
      QFETCH(qulonglong, bits);
      QFETCH(QString, informative);
      EEPROMInterface::showEepromWarnings(nullptr, "Warning", (unsigned long)bits);
      QCOMPARE(messages.size(), 1);
      QCOMPARE(messages[0].title, QString("Warning"));
      QCOMPARE(messages[0].text, QString("Warnings!"));
      QCOMPARE(messages[0].icon, EepromMessage::Warning);
      QCOMPARE(messages[0].informativeText, informative);
    }

    void noHookDropsMessages()
    {
      setEepromMessageHook(nullptr);
      EEPROMInterface::showEepromWarnings(nullptr, "Warning", 1UL << EEPROM_LOAD_OLD_VERSION);
      QVERIFY(messages.isEmpty());
    }

    void errors()
    {
      // An empty error list still gives a readable message, with a fixed text in place of the
      // list.
      EEPROMInterface::showEepromErrors(nullptr, "Cannot write model M1", QStringList());
      QCOMPARE(messages.size(), 1);
      QCOMPARE(messages[0].title, QString("Error"));
      QCOMPARE(messages[0].text, QString("Cannot write model M1\nUnknown error"));

      // Twelve errors give ten lines and a count of the remaining two; a short list gets no
      // closing line.
      QStringList many;
      for (int i = 1; i <= 12; i++)
        many << QString("E%1").arg(i);
      QString text = EEPROMInterface::eepromErrorsText(many);
      QVERIFY(text.startsWith(" -E1\n -E2\n"));
      QVERIFY(text.contains(" -E10\n"));
      QVERIFY(!text.contains("E11"));
      QVERIFY(text.endsWith(" ... plus 2 errors\n"));
      QCOMPARE(EEPROMInterface::eepromErrorsText(QStringList() << "A"), QString(" -A\n"));
    }

    void unregisterDeletesInterfacesAndCaches()
    {
      // Fills both caches first, so that the zero sizes checked below prove the cleanup emptied
      // them.
      SwitchesConversionTable::getInstance(Board::BOARD_TYPE_9X, 216, 0);
      SourcesConversionTable::getInstance(Board::BOARD_TYPE_9X, 216, 0, 0);
      int deleted = 0;
      eepromInterfaces.append(new DummyInterface(Board::BOARD_TYPE_X9D, deleted));
      // Null entries in the list are tolerated: three entries are registered, two objects are
      // deleted. The list owns its interfaces, so the test does not delete them itself.
      eepromInterfaces.append(nullptr);
      eepromInterfaces.append(new DummyInterface(Board::BOARD_TYPE_9X, deleted));
      QCOMPARE(eepromInterfaces.first()->getBoard(), Board::BOARD_TYPE_X9D);
      unregisterEEpromInterfaces();
      QCOMPARE(deleted, 2);
      QVERIFY(eepromInterfaces.isEmpty());
      QCOMPARE(SwitchesConversionTable::cacheSize(), 0);
      QCOMPARE(SourcesConversionTable::cacheSize(), 0);
      // a second call finds nothing left to delete
      unregisterEEpromInterfaces();
      QCOMPARE(deleted, 2);
    }
};

QTEST_GUILESS_MAIN(TestEepromInterface)
#include "tst_eeprominterface.moc"
