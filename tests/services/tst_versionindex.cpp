/*
 * Checks the conversion of version texts to numbers and back, the order of those numbers, and a
 * division that rounds to the nearest integer. A number is major * 10000000 + minor * 100000 +
 * revision * 1000 + build, so comparing numbers compares versions. The build is the nightly's
 * number, 900 plus the candidate's number, or 999 for a release.
 */
#include "divroundclosest.h"
#include "versionindex.h"

#include <QtTest>

class TestVersionIndex : public QObject
{
    Q_OBJECT

  private slots:
    void toIndex_data();
    void toIndex();
    void toText_data();
    void toText();
    void roundTrip_data();
    void roundTrip();
    void ordering();
    void divRoundClosest_data();
    void divRoundClosest();
};

void TestVersionIndex::toIndex_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("index");
  QTest::newRow("release") << "2.2.4" << 20204999;
  // 20000000 + 200000 + 4000 + 902, the build being 900 + 2.
  QTest::newRow("candidate") << "2.2.4RC2" << 20204902;
  QTest::newRow("nightly") << "2.2.4N123" << 20204123;
  // Missing parts count as 0, and the text is still a release with build 999.
  QTest::newRow("two parts") << "2.2" << 20200999;
  QTest::newRow("one part") << "3" << 30000999;
  QTest::newRow("empty") << "" << 999;
  QTest::newRow("not numbers") << "a.b.c" << 999;
  // The third part can't be read as a number and counts as 0, which gives the same index as "2.2".
  QTest::newRow("lower-case rc is no candidate") << "2.2.4rc2" << 20200999;
  QTest::newRow("RC0") << "2.3.0RC0" << 20300900;
}

void TestVersionIndex::toIndex()
{
  QFETCH(QString, text);
  QFETCH(int, index);
  QCOMPARE(version2index(text), index);
}

void TestVersionIndex::toText_data()
{
  QTest::addColumn<int>("index");
  QTest::addColumn<QString>("text");
  QTest::newRow("release") << 20204999 << "2.2.4";
  // Builds 0 and 999 both give a text without a suffix, so two indexes share one text.
  QTest::newRow("build 0") << 20204000 << "2.2.4";
  QTest::newRow("candidate") << 20204902 << "2.2.4RC2";
  // 98 is the last candidate number, since 999 means the release.
  QTest::newRow("candidate 98") << 20204998 << "2.2.4RC98";
  QTest::newRow("nightly 1") << 20204001 << "2.2.4N1";
  QTest::newRow("nightly 899") << 20204899 << "2.2.4N899";
  // An index without the build digits is accepted too: 2 * 10000 + 2 * 100 + 4.
  QTest::newRow("short form") << 20204 << "2.2.4";
  QTest::newRow("short form lowest") << 19900 << "1.99.0";
  QTest::newRow("long form lowest") << 19900000 << "1.99.0";
  QTest::newRow("too small") << 999 << "";
  // One below the lowest short form, 19900; anything smaller gives an empty text.
  QTest::newRow("short form floor") << 19899 << "";
  QTest::newRow("negative") << -5 << "";
}

void TestVersionIndex::toText()
{
  QFETCH(int, index);
  QFETCH(QString, text);
  QCOMPARE(index2version(index), text);
}

void TestVersionIndex::roundTrip_data()
{
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("survives");
  QTest::newRow("release") << "2.2.4" << true;
  QTest::newRow("big minor") << "3.99.99" << true;
  QTest::newRow("candidate 0") << "2.2.4RC0" << true;
  QTest::newRow("candidate 98") << "2.2.4RC98" << true;
  QTest::newRow("nightly 1") << "2.2.4N1" << true;
  QTest::newRow("nightly 899") << "2.2.4N899" << true;
  // Nightly builds end at 899, so this number has no place in the build digits.
  QTest::newRow("nightly 1000") << "2.2.4N1000" << false;
}

void TestVersionIndex::roundTrip()
{
  QFETCH(QString, text);
  QFETCH(bool, survives);
  // Compared with the flag, so the row marked false fails if its text does come back.
  QCOMPARE(index2version(version2index(text)) == text, survives);
}

void TestVersionIndex::ordering()
{
  // In numbers: 20204899 < 20204900, then 20204998 < 20204999, then 20204999 < 20205001.
  QVERIFY(version2index("2.2.4N899") < version2index("2.2.4RC0"));
  QVERIFY(version2index("2.2.4RC98") < version2index("2.2.4"));
  QVERIFY(version2index("2.2.4") < version2index("2.2.5N1"));
}

void TestVersionIndex::divRoundClosest_data()
{
  QTest::addColumn<int>("n");
  QTest::addColumn<int>("d");
  QTest::addColumn<int>("result");
  QTest::newRow("7/2") << 7 << 2 << 4;
  // Halves go away from zero: -3.5 becomes -4, where plain integer division would give -3.
  QTest::newRow("-7/2") << -7 << 2 << -4;
  QTest::newRow("5/3") << 5 << 3 << 2;
  QTest::newRow("-5/2") << -5 << 2 << -3;
  QTest::newRow("5/-2") << 5 << -2 << -3;
  QTest::newRow("-5/-2") << -5 << -2 << 3;
  QTest::newRow("0/7") << 0 << 7 << 0;
  // 511 is just under half of 1024 and gives 0, while 512 is exactly half and gives 1.
  QTest::newRow("511/1024") << 511 << 1024 << 0;
  QTest::newRow("512/1024") << 512 << 1024 << 1;
  QTest::newRow("-512/1024") << -512 << 1024 << -1;
  QTest::newRow("-511/1024") << -511 << 1024 << 0;
  QTest::newRow("1024000/1024") << 1024000 << 1024 << 1000;
}

void TestVersionIndex::divRoundClosest()
{
  QFETCH(int, n);
  QFETCH(int, d);
  QFETCH(int, result);
  // The leading :: is needed because the test method of the same name hides the function.
  QCOMPARE(::divRoundClosest(n, d), result);
}

QTEST_GUILESS_MAIN(TestVersionIndex)
#include "tst_versionindex.moc"
