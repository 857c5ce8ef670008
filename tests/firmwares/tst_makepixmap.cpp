/*
 * Turns one colour picture into an LCD image with the one-argument makePixMap, once per data row.
 * Each row makes its firmware the current variant first, because that call has no other way to
 * learn the screen. The result must have the row's size and shades and equal the explicit
 * three-argument call.
 */
#include "makepixmap.h"

#include "appdata.h"
#include "imagetestsupport.h"
#include "kelvrafirmware.h"

#include <QSet>
#include <QtTest>

// The one-argument form takes the screen of the current firmware.
class TestMakePixMap : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void currentFirmwareScreen_data();
    void currentFirmwareScreen();
};

void TestMakePixMap::initTestCase()
{
  g.init();
  registerKelvraFirmwares();
}

void TestMakePixMap::cleanupTestCase()
{
  unregisterKelvraFirmwares();
}

void TestMakePixMap::currentFirmwareScreen_data()
{
  QTest::addColumn<QString>("firmwareId");
  QTest::addColumn<QSize>("lcd");
  QTest::addColumn<bool>("grey");
  QTest::newRow("x9d grey") << "kelvra-x9d" << QSize(212, 64) << true;
  QTest::newRow("9x mono") << "kelvra-9x" << QSize(128, 64) << false;
  QTest::newRow("x7 mono") << "kelvra-x7" << QSize(128, 64) << false;
}

void TestMakePixMap::currentFirmwareScreen()
{
  QFETCH(QString, firmwareId);
  QFETCH(QSize, lcd);
  QFETCH(bool, grey);

  Firmware * firmware = Firmware::getFirmwareForId(firmwareId);
  QVERIFY(firmware);
  QCOMPARE(firmware->getId(), firmwareId);
  Firmware::setCurrentVariant(firmware);

  const QImage colour = colourTestPicture(3);

  const QImage result = makePixMap(colour).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(result.size(), lcd);
  QSet<QRgb> colours;
  collectGreys(result, colours);
  // A check that fails inside collectGreys returns only from that helper, so the test has to stop
  // here itself.
  if (QTest::currentTestFailed())
    return;
  if (grey)
    QVERIFY(colours.size() > 2);
  else
    QVERIFY(colours.size() <= 2);
  QCOMPARE(result, makePixMap(colour, lcd, grey ? 4 : 1).toImage().convertToFormat(QImage::Format_RGB32));
}

// QPixmap needs a GUI application object, which QTEST_MAIN sets up.
QTEST_MAIN(TestMakePixMap)
#include "tst_makepixmap.moc"
