/*
 * Checks how temporary files are named and created when something may already lie at their path.
 * generateProcessUniqueTempFileName() only makes the path, createTempFileExclusive() opens a new
 * file there through a QFile, and claimProcessUniqueTempFile() creates the file and returns its
 * path for code that opens files by name. Since the path can be predicted, the tests put a link or
 * a file there first, then look at what became of it and of the link's target.
 */
#include "tempfiles.h"

#include <QtTest>

#include <unistd.h>

namespace {

  // A short write counts as a failure too. The file is closed when the QFile is destroyed on
  // return.
  bool writeFile(const QString & path, const QByteArray & data)
  {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
  }

  // Empty when the file does not open.
  QByteArray readFile(const QString & path)
  {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

}  // namespace

class TestTempFiles : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void names_data();
    void names();
    void isTempFileName();
    void exclusiveCreation();
    void plantedLinkDoesNotRedirect();
    void plantedFileIsReplaced();
    void claimedFileSurvivesSaveThroughPath();
    void unlink();

  private:
    // Deleted with its contents at the end, so the tests need not remove their files.
    QTemporaryDir tmp;
};

void TestTempFiles::initTestCase()
{
  QVERIFY(tmp.isValid());
  // On Unix QDir::tempPath() follows TMPDIR, so it is set before the first name is made; the files
  // then stay out of the system's own folder.
  qputenv("TMPDIR", tmp.path().toLocal8Bit());
  QCOMPARE(QDir::tempPath(), QDir(tmp.path()).canonicalPath());
}

// Slashes are dropped, not replaced. "../../x" becomes "....x", a plain file name that cannot lead
// out of the folder.
void TestTempFiles::names_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("suffix");
  QTest::newRow("plain") << "flash.bin" << "flash.bin";
  QTest::newRow("folders") << "a/b.bin" << "ab.bin";
  QTest::newRow("absolute") << "/etc/passwd" << "etcpasswd";
  QTest::newRow("parent") << "../../x" << "....x";
}

void TestTempFiles::names()
{
  QFETCH(QString, name);
  QFETCH(QString, suffix);
  const QString path = generateProcessUniqueTempFileName(name);
  // In process 4711, "a/b.bin" gives a path ending in "/4711-ab.bin".
  QCOMPARE(path, QDir::tempPath() + QStringLiteral("/%1-").arg(QCoreApplication::applicationPid()) + suffix);
  // Nothing in the name is random: within one process the same name gives the same path.
  QCOMPARE(generateProcessUniqueTempFileName(name), path);
  QCOMPARE(QFileInfo(path).absolutePath(), QDir::tempPath());
  // Making a name creates no file.
  QVERIFY(!QFileInfo::exists(path));
}

void TestTempFiles::isTempFileName()
{
  // The leading :: is needed, as inside the class the plain name means this test method.
  QVERIFY(::isTempFileName(generateProcessUniqueTempFileName(QStringLiteral("x"))));
  QVERIFY(!::isTempFileName(QStringLiteral("/home/pilot/x.bin")));
}

void TestTempFiles::exclusiveCreation()
{
  const QString path = generateProcessUniqueTempFileName(QStringLiteral("new.bin"));
  QFile file;
  QVERIFY(createTempFileExclusive(file, path));
  QCOMPARE(file.fileName(), path);
  // Private from the start, not only after the write.
  QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
  // The file comes back open for writing, and closing it is up to the caller.
  QCOMPARE(file.write("data"), qint64(4));
  file.close();
  QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ReadGroup),
           QFileDevice::Permissions());

  // The same name again (a second flash in this process) replaces our own earlier file.
  QVERIFY(createTempFileExclusive(file, path));
  file.write("again");
  file.close();
  QCOMPARE(readFile(path), QByteArray("again"));
}

void TestTempFiles::plantedLinkDoesNotRedirect()
{
  const QString victim = tmp.filePath(QStringLiteral("victim.txt"));
  QVERIFY(writeFile(victim, "precious"));
  const QString path = generateProcessUniqueTempFileName(QStringLiteral("image.bin"));
  // The link is in place before the file is created; writing through it would change victim.txt.
  QVERIFY(QFile::link(victim, path));

  QFile file;
  QVERIFY(createTempFileExclusive(file, path));
  file.write("radio data");
  file.close();

  // The link itself has been replaced by a regular file, and its target still has its old text.
  QVERIFY(!QFileInfo(path).isSymLink());
  QCOMPARE(readFile(victim), QByteArray("precious"));
}

void TestTempFiles::plantedFileIsReplaced()
{
  const QString path = generateProcessUniqueTempFileName(QStringLiteral("kml.kml"));
  {
    QFile planted(path);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write("planted");
    // Others may write to this file, so its permissions can be told from those of a new one.
    planted.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                           QFileDevice::WriteOther);
  }
  QFile file;
  QVERIFY(createTempFileExclusive(file, path));
  // The old content is gone before anything is written.
  QCOMPARE(file.size(), qint64(0));
  QCOMPARE(file.permissions() & QFileDevice::WriteOther, QFileDevice::Permissions());
}

void TestTempFiles::claimedFileSurvivesSaveThroughPath()
{
  const QString victim = tmp.filePath(QStringLiteral("victim2.txt"));
  QVERIFY(writeFile(victim, "precious"));
  const QString expected = generateProcessUniqueTempFileName(QStringLiteral("temp.bin"));
  QVERIFY(QFile::link(victim, expected));

  // QSaveFile follows a link at its path; the claimed path holds our own file instead.
  const QString path = claimProcessUniqueTempFile(QStringLiteral("temp.bin"));
  QCOMPARE(path, expected);
  QVERIFY(!QFileInfo(path).isSymLink());
  QSaveFile save(path);
  QVERIFY(save.open(QIODevice::WriteOnly));
  save.write("radio data");
  // The data takes its place at the path with commit(), so the checks have to come after it.
  QVERIFY(save.commit());

  QCOMPARE(readFile(victim), QByteArray("precious"));
  QCOMPARE(readFile(path), QByteArray("radio data"));
}

void TestTempFiles::unlink()
{
  const QString path = generateProcessUniqueTempFileName(QStringLiteral("gone.bin"));
  QFile file;
  QVERIFY(createTempFileExclusive(file, path));
  file.close();
  QVERIFY(qunlink(path));
  QVERIFY(!QFileInfo::exists(path));
  // With nothing left at the path the second call reports failure.
  QVERIFY(!qunlink(path));
}

QTEST_GUILESS_MAIN(TestTempFiles)
#include "tst_tempfiles.moc"
