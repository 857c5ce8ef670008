/*
 * Checks the theme images in the program's resources and PlindrakeIcon, which builds an icon from
 * them by file name. The theme comes from the global settings object g, which the tests set before
 * they build an icon whose colours matter. Expected pictures are loaded straight from the resource
 * paths and compared in one pixel format. The last test covers makePixMap(), which turns a colour
 * picture into a grey or two-colour one of the LCD's size.
 */
#include "appdata.h"
#include "imagetestsupport.h"
#include "plindrakeicon.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {
  // Each name has to exist in all five themes at all four sizes, so a name added here needs 20
  // image files.
  const char * const iconNames[] = {
    "add.png", "apppreferences.png", "arrow-left.png", "arrow-right.png", "changelog.png", "clear.png",
    "compare.png", "configure.png", "contributors.png", "copy.png", "currentmodel.png", "cut.png",
    "duplicate.png", "edit.png", "exit.png", "fuses.png", "fwpreferences.png", "information.png", "library.png",
    "list.png", "logs.png", "movedown.png", "moveup.png", "new.png", "open.png", "paintbrush.png", "paste.png",
    "play.png", "print.png", "profiles.png", "read_eeprom.png", "read_eeprom_file.png", "read_flash.png",
    "recentdocument.png", "save.png", "saveas.png", "sdsync.png", "simulate.png", "stop.png", "update.png",
    "wizard.png", "write_eeprom.png", "write_eeprom_file.png", "write_flash.png",
  };
  const int sizes[] = {16, 24, 32, 48};
}

class TestPlindrakeIcon : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void themeFolders_data();
    void themeFolders();
    void everyImageInEveryTheme();
    void iconHasFourSizes();
    void themeChoosesImages();
    void missingImage();
    void onStateImage();
    void pixMap_data();
    void pixMap();
};

void TestPlindrakeIcon::initTestCase()
{
  // QtTest calls this once before the tests, ahead of the first ":/themes" path being opened.
  initPlindrakeResources();
}

// Numbers 0 to 4 have a folder each; 5, 7 and -1 lie outside that range and fall back to sorvelt,
// the folder of theme 1.
void TestPlindrakeIcon::themeFolders_data()
{
  QTest::addColumn<int>("theme");
  QTest::addColumn<QString>("folder");
  QTest::newRow("0") << 0 << "classic";
  QTest::newRow("1") << 1 << "sorvelt";
  QTest::newRow("2") << 2 << "monowhite";
  QTest::newRow("3") << 3 << "monochrome";
  QTest::newRow("4") << 4 << "monoblue";
  QTest::newRow("5") << 5 << "sorvelt";
  QTest::newRow("7") << 7 << "sorvelt";
  QTest::newRow("-1") << -1 << "sorvelt";
}

void TestPlindrakeIcon::themeFolders()
{
  QFETCH(int, theme);
  QFETCH(QString, folder);
  QCOMPARE(iconThemeFolder(theme), folder);
}

// Opens 5 themes x 4 sizes x 44 names = 880 images. The path is given as the failure message,
// because the loops have no data rows that would name the image.
void TestPlindrakeIcon::everyImageInEveryTheme()
{
  for (int theme = 0; theme < 5; theme++) {
    for (int size : sizes) {
      for (const char * name : iconNames) {
        // Theme 0, size 16 and "add.png" give ":/themes/classic/16/add.png".
        const QString path = QStringLiteral(":/themes/%1/%2/%3").arg(iconThemeFolder(theme)).arg(size).arg(name);
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), QSize(size, size));
      }
    }
  }
  // The themes differ from each other.
  QVERIFY(QImage(":/themes/sorvelt/32/save.png") != QImage(":/themes/monochrome/32/save.png"));
}

void TestPlindrakeIcon::iconHasFourSizes()
{
  // Theme 1 is the sorvelt folder, where the expected image below comes from.
  g.theme(1);
  const PlindrakeIcon icon(QStringLiteral("copy.png"));
  QCOMPARE(icon.availableSizes(), (QList<QSize> {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)}));
  QCOMPARE(icon.pixmap(24).toImage().convertToFormat(QImage::Format_ARGB32),
           QImage(":/themes/sorvelt/24/copy.png").convertToFormat(QImage::Format_ARGB32));
}

void TestPlindrakeIcon::themeChoosesImages()
{
  const QImage classic = QImage(":/themes/classic/48/open.png").convertToFormat(QImage::Format_ARGB32);
  const QImage sorvelt = QImage(":/themes/sorvelt/48/open.png").convertToFormat(QImage::Format_ARGB32);
  g.theme(0);
  QCOMPARE(PlindrakeIcon(QStringLiteral("open.png")).pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32),
           classic);
  // An unknown theme number has to reach the icon as sorvelt too, not just iconThemeFolder().
  g.theme(7);
  QCOMPARE(PlindrakeIcon(QStringLiteral("open.png")).pixmap(48).toImage().convertToFormat(QImage::Format_ARGB32),
           sorvelt);
  // g is shared by all tests of this process, and missingImage() sets no theme of its own.
  g.theme(1);
}

void TestPlindrakeIcon::missingImage()
{
  // An unknown name is no error at construction; the icon just has no picture to give.
  const PlindrakeIcon icon(QStringLiteral("nosuchimage.png"));
  QVERIFY(icon.pixmap(32).isNull());
}

void TestPlindrakeIcon::onStateImage()
{
  g.theme(1);
  PlindrakeIcon icon(QStringLiteral("play.png"));
  // The added image counts for On alone, so Off still has to give play.png.
  icon.addImage(QStringLiteral("stop.png"), QIcon::Normal, QIcon::On);
  const auto argb = [](const QPixmap & pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); };
  QCOMPARE(argb(icon.pixmap(32, QIcon::Normal, QIcon::Off)),
           QImage(":/themes/sorvelt/32/play.png").convertToFormat(QImage::Format_ARGB32));
  QCOMPARE(argb(icon.pixmap(32, QIcon::Normal, QIcon::On)),
           QImage(":/themes/sorvelt/32/stop.png").convertToFormat(QImage::Format_ARGB32));
}

void TestPlindrakeIcon::pixMap_data()
{
  QTest::addColumn<QSize>("lcd");
  QTest::addColumn<int>("depth");
  QTest::newRow("212x64 grey") << QSize(212, 64) << 4;
  QTest::newRow("128x64 mono") << QSize(128, 64) << 1;
}

void TestPlindrakeIcon::pixMap()
{
  QFETCH(QSize, lcd);
  QFETCH(int, depth);

  const QImage colour = colourTestPicture(1);

  const QImage result = makePixMap(colour, lcd, depth).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(result.size(), lcd);
  QSet<QRgb> colours;
  collectGreys(result, colours);
  // A failed check inside a helper returns from the helper alone, so the test has to ask before it
  // goes on.
  if (QTest::currentTestFailed())
    return;
  if (depth == 4) {
    // More than two colours tells a grey picture from a plain two-colour one.
    QVERIFY(colours.size() > 2);
    // Fast scaling picks the source pixel; its grey is (11 r + 16 g + 5 b) / 32.
    const QRgb source = colour.scaled(lcd, Qt::IgnoreAspectRatio, Qt::FastTransformation).pixel(100, 30);
    // Integer division: a source of (255, 0, 0) gives 2805 / 32 = 87. The weights add up to 32, so
    // white stays 255.
    QCOMPARE(qRed(result.pixel(100, 30)), (qRed(source) * 11 + qGreen(source) * 16 + qBlue(source) * 5) / 32);
  }
  else {
    // A picture that falls wholly on one side yields a single colour, which is allowed.
    QVERIFY(colours.size() <= 2);
  }
}

QTEST_MAIN(TestPlindrakeIcon)
#include "tst_plindrakeicon.moc"
