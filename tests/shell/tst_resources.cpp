// Every resource path that the program's sources name exists in the built resources.
#include "htmlhelpers.h"
#include "logsdialog.h"
#include "wizarddialog.h"
#include "plindrakeicon.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

class TestResources : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      initPlindrakeResources();
      initPrintingResources();
      initLogsResources();
      initWizardResources();
    }
    void namedPathsExist_data();
    void namedPathsExist();
    void programPictures_data();
    void programPictures();
};

void TestResources::namedPathsExist_data()
{
  QTest::addColumn<QString>("path");
  // Whole literals only: a path built from parts ("%1") is checked where its parts are.
  static const QRegularExpression literal(QStringLiteral("\\\\?\"(:/[^\"\\\\%]+)\\\\?\""));
  const QString sources = QDir::cleanPath(QStringLiteral(TESTDATA_DIR "/../../../src"));
  QDirIterator it(sources, {"*.cpp", "*.h", "*.ui"}, QDir::Files, QDirIterator::Subdirectories);
  QSet<QString> seen;
  while (it.hasNext()) {
    const QString file = it.next();
    QFile source(file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(source.readAll());
    auto matches = literal.globalMatch(text);
    while (matches.hasNext()) {
      const QString path = matches.next().captured(1);
      if (seen.contains(path))
        continue;
      seen.insert(path);
      QTest::newRow(qPrintable(QFileInfo(file).fileName() + " " + path)) << path;
    }
  }
  QVERIFY(seen.contains(":/images/splash.png"));
}

void TestResources::namedPathsExist()
{
  QFETCH(QString, path);
  // A folder named with a trailing "/" is the start of a built path.
  const QString name = path.endsWith('/') ? path.chopped(1) : path;
  QVERIFY2(QFileInfo::exists(name), qPrintable(path));
}

void TestResources::programPictures_data()
{
  QTest::addColumn<QString>("path");
  QTest::addColumn<QSize>("size");
  QTest::newRow("splash") << ":/images/splash.png" << QSize(560, 300);
  QTest::newRow("application icon") << ":/icon.png" << QSize(256, 256);
  QTest::newRow("About's title") << ":/images/plindrake-title.png" << QSize(380, 84);
}

// Rendered pictures, not empty canvases: each has opaque pixels of more than one colour.
void TestResources::programPictures()
{
  QFETCH(QString, path);
  QFETCH(QSize, size);
  const QImage image(path);
  QCOMPARE(image.size(), size);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); y += 7) {
    for (int x = 0; x < image.width(); x += 7) {
      if (qAlpha(image.pixel(x, y)) == 255)
        colours.insert(image.pixel(x, y));
    }
  }
  QVERIFY(colours.size() > 3);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
