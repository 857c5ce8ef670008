/*
 * Compares icons built on LazyIconEngine with icons that QIcon loads from the same PNG files.
 * write() paints a coloured square into a temporary folder, entries() uses it to make a set of
 * three pictures, and the tests hand such sets to an engine. Rewriting a file between two steps
 * shows when the engine reads it, since the old or the new colour then appears in the pixmap. The
 * tests share the folder and keep apart by using different file names.
 */
#include "lazyiconengine.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

// Icons over image files that are decoded at their first use, answering as icons made
// with QIcon::addFile() from the same files.
class TestLazyIconEngine : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void decodedAtFirstPixmap();
    void answersAsAnAddFileIcon_data();
    void answersAsAnAddFileIcon();
    void missingFilesAreLeftOut();
    void iconOfAFile();
    void copiesKeepTheirFiles();

  private:
    QString write(const QString & name, int size, QColor colour);
    QVector<LazyIconEngine::Entry> entries(const QString & name);
    // QImage's == also compares the pixel format, so both sides are brought to one format first.
    static QImage argb(const QPixmap & pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

    QTemporaryDir m_dir;
};

void TestLazyIconEngine::initTestCase()
{
  // When this fails, QtTest runs none of the tests, each of which writes into this folder.
  QVERIFY(m_dir.isValid());
}

// Returns the path, or a null string when saving fails. The size is part of the file name, so a
// second write("late", 16, ...) replaces late-16.png.
QString TestLazyIconEngine::write(const QString & name, int size, QColor colour)
{
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(colour);
  // A mark in one corner, so that scaled and mode-generated pixmaps differ from flat ones.
  image.setPixelColor(0, 0, Qt::white);
  const QString path = m_dir.filePath(QStringLiteral("%1-%2.png").arg(name).arg(size));
  if (!image.save(path))
    return QString();
  return path;
}

// Gives red at 16 and dark green at 32 for the Off state, and blue at 32 for On. A picture taken
// from the wrong entry therefore shows in its colour.
QVector<LazyIconEngine::Entry> TestLazyIconEngine::entries(const QString & name)
{
  QVector<LazyIconEngine::Entry> result;
  for (int size : {16, 32}) {
    const QString path = write(name, size, size == 16 ? Qt::red : Qt::darkGreen);
    result.append({path, QSize(size, size), QIcon::Normal, QIcon::Off});
  }
  result.append({write(name + "-on", 32, Qt::blue), QSize(32, 32), QIcon::Normal, QIcon::On});
  return result;
}

// Building the icon, copying it and asking for its sizes reads no picture: a file
// replaced after all of that is the one painted.
void TestLazyIconEngine::decodedAtFirstPixmap()
{
  const QVector<LazyIconEngine::Entry> files = entries(QStringLiteral("late"));
  LazyIconEngine * engine = new LazyIconEngine(files);
  // The icon owns the engine from here on; the raw pointer stays valid while the icon or a copy
  // sharing the engine lives.
  const QIcon icon(engine);
  const QIcon copy = icon;
  QCOMPARE(icon.availableSizes(), (QList<QSize> {QSize(16, 16), QSize(32, 32)}));
  QVERIFY(!icon.isNull());
  QVERIFY(!engine->isDecoded());

  // The file was red when the entries were made, so red at pixel (5, 5) would mean an earlier
  // read. That pixel lies clear of the white corner.
  write(QStringLiteral("late"), 16, Qt::yellow);
  QCOMPARE(argb(copy.pixmap(16)).pixelColor(5, 5), QColor(Qt::yellow));
  QVERIFY(engine->isDecoded());
  // Decoded once: a later change of the file no longer shows.
  write(QStringLiteral("late"), 16, Qt::cyan);
  QCOMPARE(argb(copy.pixmap(16)).pixelColor(5, 5), QColor(Qt::yellow));
}

void TestLazyIconEngine::answersAsAnAddFileIcon_data()
{
  QTest::addColumn<int>("size");
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("state");
  // Sizes 8, 20 and 64 match no file, so the choice of picture and any scaling are compared too.
  // Only Normal has entries; the pictures of the other modes have to be derived from it.
  for (int size : {8, 16, 20, 32, 64}) {
    for (int mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
      for (int state : {QIcon::Off, QIcon::On})
        QTest::addRow("%d mode %d state %d", size, mode, state) << size << mode << state;
    }
  }
}

void TestLazyIconEngine::answersAsAnAddFileIcon()
{
  QFETCH(int, size);
  QFETCH(int, mode);
  QFETCH(int, state);
  const QVector<LazyIconEngine::Entry> files = entries(QStringLiteral("same"));
  const QIcon lazy(new LazyIconEngine(files));
  QIcon eager;
  // Same entries in the same order, so a difference below comes from the engine.
  for (const LazyIconEngine::Entry & entry : files)
    eager.addFile(entry.fileName, entry.size, entry.mode, entry.state);

  const QSize wanted(size, size);
  const auto m = QIcon::Mode(mode);
  const auto s = QIcon::State(state);
  QCOMPARE(lazy.availableSizes(m, s), eager.availableSizes(m, s));
  QCOMPARE(lazy.actualSize(wanted, m, s), eager.actualSize(wanted, m, s));
  QCOMPARE(argb(lazy.pixmap(wanted, m, s)), argb(eager.pixmap(wanted, m, s)));

  // An engine implements paint() apart from pixmap(), so both are compared. The images are filled
  // first because a new QImage holds uninitialised pixels.
  QImage painted(size, size, QImage::Format_ARGB32);
  QImage expected(size, size, QImage::Format_ARGB32);
  painted.fill(Qt::transparent);
  expected.fill(Qt::transparent);
  {
    // Both painters end with this block, before the images they draw on are compared.
    QPainter lazyPainter(&painted);
    lazy.paint(&lazyPainter, QRect(0, 0, size, size), Qt::AlignCenter, m, s);
    QPainter eagerPainter(&expected);
    eager.paint(&eagerPainter, QRect(0, 0, size, size), Qt::AlignCenter, m, s);
  }
  QCOMPARE(painted, expected);
}

// An entry without a file takes no part: with none left the icon is null, otherwise it offers the
// sizes of the files that are there.
void TestLazyIconEngine::missingFilesAreLeftOut()
{
  const QString present = write(QStringLiteral("present"), 16, Qt::red);
  const QIcon none(new LazyIconEngine({{m_dir.filePath("absent.png"), QSize(16, 16), QIcon::Normal, QIcon::Off}}));
  QVERIFY(none.isNull());
  QVERIFY(none.availableSizes().isEmpty());
  QVERIFY(none.pixmap(16).isNull());

  const QIcon some(new LazyIconEngine({{m_dir.filePath("absent.png"), QSize(32, 32), QIcon::Normal, QIcon::Off},
                                       {present, QSize(16, 16), QIcon::Normal, QIcon::Off}}));
  QVERIFY(!some.isNull());
  QCOMPARE(some.availableSizes(), QList<QSize> {QSize(16, 16)});
  // The entry for 32 names the absent file, so the 16 pixel picture comes back, and it is not
  // enlarged.
  QCOMPARE(argb(some.pixmap(32)).size(), QSize(16, 16));
}

// Without a size the file's own size counts, as with QIcon(fileName).
void TestLazyIconEngine::iconOfAFile()
{
  const QString path = write(QStringLiteral("whole"), 24, Qt::darkBlue);
  const QIcon lazy = LazyIconEngine::icon(path);
  const QIcon eager(path);
  QCOMPARE(lazy.availableSizes(), eager.availableSizes());
  QCOMPARE(lazy.availableSizes(), QList<QSize> {QSize(24, 24)});
  // One size below the file's 24 pixels, one equal to it and one above.
  for (int size : {16, 24, 48})
    QCOMPARE(argb(lazy.pixmap(size)), argb(eager.pixmap(size)));
  QVERIFY(LazyIconEngine::icon(m_dir.filePath("absent.png")).isNull());
}

void TestLazyIconEngine::copiesKeepTheirFiles()
{
  const QVector<LazyIconEngine::Entry> files = entries(QStringLiteral("copied"));
  QIcon icon(new LazyIconEngine(files));
  QIcon copy = icon;
  // A pixmap added to the copy detaches it; the original keeps its own pictures.
  QPixmap extra(48, 48);
  extra.fill(Qt::magenta);
  copy.addPixmap(extra);
  // 16 and 32 from the files and 48 from the added pixmap. The blue picture is not counted, since
  // availableSizes() asks for Normal and Off by default.
  QCOMPARE(copy.availableSizes().size(), 3);
  QCOMPARE(icon.availableSizes().size(), 2);
  QCOMPARE(argb(copy.pixmap(48)).pixelColor(5, 5), QColor(Qt::magenta));
  QCOMPARE(argb(icon.pixmap(48)).size(), QSize(32, 32));
}

QTEST_MAIN(TestLazyIconEngine)
#include "tst_lazyiconengine.moc"
