/*
 * Tests the conversion of GPS text into signed decimal degrees and the two filters that reject
 * doubtful positions. The filters keep state between calls, so each test builds its own and the
 * order of its readings matters.
 */
#include "gpsfilters.h"

#include <QtTest>

class TestGpsFilters : public QObject
{
    Q_OBJECT

  private slots:
    void decimalCoordinate_data();
    void decimalCoordinate();
    void extract_data();
    void extract();
    void glitchFilter();
    void glitchNearZeroNeverReference();
    void glitchTenthJumpBecomesReference();
    void latLonFilter();
};

// The digits are degrees times 100 plus minutes: 4807.038 is 48 + 7.038 / 60 = 48.1173, and S or W
// makes the result negative. The last character is always taken as the hemisphere, so "48070" is
// read as 4807, or 48.116667.
void TestGpsFilters::decimalCoordinate_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("degrees");
  QTest::newRow("north") << "4807.038N" << 48.1173;
  QTest::newRow("west") << "01131.000W" << -11.516667;
  QTest::newRow("south") << "3345.5000S" << -33.758333;
  QTest::newRow("east") << "15112.0000E" << 151.2;
  QTest::newRow("empty") << "" << 0.0;
  QTest::newRow("no hemisphere loses a digit") << "48070" << 48.116667;
  QTest::newRow("unreadable") << "abcN" << 0.0;
}

void TestGpsFilters::decimalCoordinate()
{
  QFETCH(QString, text);
  QFETCH(double, degrees);
  // The expected values are rounded to six decimals, hence the tolerance.
  QVERIFY2(qAbs(toDecimalCoordinate(text) - degrees) < 1e-6, qPrintable(QString::number(toDecimalCoordinate(text), 'f', 8)));
}

// The hemisphere letters decide which part is the latitude; plain decimal numbers are taken
// latitude first. A cell must split at blanks into exactly two parts, and a double blank makes
// three, so it gives 0, 0.
void TestGpsFilters::extract_data()
{
  QTest::addColumn<QString>("cell");
  QTest::addColumn<double>("latitude");
  QTest::addColumn<double>("longitude");
  QTest::newRow("longitude first") << "00007.5000W 5130.0000N" << 51.5 << -0.125;
  QTest::newRow("latitude first") << "5130.0000S 00007.5000W" << -51.5 << -0.125;
  QTest::newRow("latitude first north east") << "4807.038N 01131.000E" << 48.1173 << 11.516667;
  QTest::newRow("decimal") << "46.5 6.25" << 46.5 << 6.25;
  QTest::newRow("decimal negative") << "-33.9 18.4" << -33.9 << 18.4;
  QTest::newRow("three parts") << "1 2 3" << 0.0 << 0.0;
  QTest::newRow("double blank") << "46.5  6.25" << 0.0 << 0.0;
  QTest::newRow("one part") << "46.5" << 0.0 << 0.0;
  QTest::newRow("leading blank") << " 00007.5000W" << 0.0 << 0.0;
  QTest::newRow("unreadable") << "x y" << 0.0 << 0.0;
}

void TestGpsFilters::extract()
{
  QFETCH(QString, cell);
  QFETCH(double, latitude);
  QFETCH(double, longitude);
  const GpsCoord coord = extractGpsCoordinates(cell);
  QVERIFY2(qAbs(coord.latitude - latitude) < 1e-6, qPrintable(QString::number(coord.latitude, 'f', 8)));
  QVERIFY2(qAbs(coord.longitude - longitude) < 1e-6, qPrintable(QString::number(coord.longitude, 'f', 8)));
}

// A jump on one axis is enough for a glitch. A rejected reading doesn't become the reference:
// after 46.5 is refused, 46.005 is still measured against 46.0.
void TestGpsFilters::glitchFilter()
{
  GpsGlitchFilter filter;
  QVERIFY(!filter.isGlitch({46.0, 6.0}));
  QVERIFY(filter.isGlitch({46.5, 6.0}));
  QVERIFY(!filter.isGlitch({46.005, 6.005}));
  QVERIFY(filter.isGlitch({46.005, 6.5}));
  QVERIFY(!filter.isGlitch({46.01, 6.01}));
}

// A first reading normally becomes the reference, but not one close to 0, 0. Even twenty of them
// in a row, twice what a real jump needs, leave 46.0, 6.0 in force.
void TestGpsFilters::glitchNearZeroNeverReference()
{
  GpsGlitchFilter filter;
  QVERIFY(filter.isGlitch({0.05, 0.05}));
  QVERIFY(!filter.isGlitch({46.0, 6.0}));
  for (int i = 0; i < 20; i++)
    QVERIFY(filter.isGlitch({0.05, -0.05}));
  QVERIFY(!filter.isGlitch({46.001, 6.001}));
}

// Nine jumps in a row are refused and the tenth is accepted as the new reference, so the old
// position then counts as a glitch itself.
void TestGpsFilters::glitchTenthJumpBecomesReference()
{
  GpsGlitchFilter filter;
  QVERIFY(!filter.isGlitch({46.0, 6.0}));
  for (int i = 1; i <= 9; i++)
    QVERIFY2(filter.isGlitch({46.5, 6.0}), qPrintable(QString::number(i)));
  QVERIFY(!filter.isGlitch({46.5, 6.0}));
  QVERIFY(!filter.isGlitch({46.505, 6.0}));
  QVERIFY(filter.isGlitch({46.0, 6.0}));
}

// Both coordinates must differ from the last accepted reading, not from the last one seen: 46.1,
// 6.0 differs on both axes from the refused 46.0, 6.1, yet it fails because 6.0 was already
// accepted.
void TestGpsFilters::latLonFilter()
{
  GpsLatLonFilter filter;
  QVERIFY(filter.isValid({46.0, 6.0}));
  QVERIFY(!filter.isValid({46.0, 6.1}));
  QVERIFY(!filter.isValid({46.1, 6.0}));
  QVERIFY(filter.isValid({46.1, 6.1}));
  QVERIFY(!filter.isValid({46.1, 6.1}));
  QVERIFY(filter.isValid({46.2, 6.2}));
}

QTEST_GUILESS_MAIN(TestGpsFilters)
#include "tst_gpsfilters.moc"
