/*
 * Runs the update checks of MainWindow against a local StampServer, with PromptScript answering
 * and recording the message boxes. A test puts replies under the request paths, starts a check on
 * a window and waits in the event loop, because the replies arrive later. It then looks at the
 * recorded messages, the requested paths and the firmware revision stored in g. Those settings are
 * global, so init() sets the starting state anew for each run.
 */
#include "shelltestsupport.h"
#include "stampserver.h"

#include "downloadserver.h"
#include "mainwindow.h"
#include "shelllaunchers.h"
#include "stampserver.h"
#include "versionindex.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Qt Test calls init() and cleanup() around each test function, and for tests with data around
// each row, so a row never sees the server or folder of another.
class TestUpdateCheck : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();
    void seekCodeString_data();
    void seekCodeString();
    void applicationStamp_data();
    void applicationStamp();
    void bothUpToDateSaysSoOnce();
    void neverDownloadedThenIgnored();
    void noChecksAtStartWhenOff();
    void noServerSet();
    void downloadedFiles_data();
    void downloadedFiles();

  private:
    // Both paths serve as keys in server->replies and are compared with server->requested, so they
    // must match what the window asks for character by character.
    QString appStamp() const { return "/2.2/release/plindrake/plindrake-linux.stamp"; }
    QString fwStamp() const { return "/2.2/release/firmware/stamp-kelvra.txt"; }

    PromptScript prompts;
    // Both objects are replaced in init(); until the first run the pointers are null.
    QScopedPointer<StampServer> server;
    QScopedPointer<QTemporaryDir> dir;
};

// Start-up checks are off for the whole class, so a window sends no request until a test asks for
// one. noServerSet() turns them on for a single call.
void TestUpdateCheck::initTestCase()
{
  initAppTestRegistries();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  g.showSplash(false);
}

// The server has to exist before its address can be set as the base URL. The stored revision 0
// means that this firmware was never downloaded; tests that need an installed version store one
// themselves.
void TestUpdateCheck::init()
{
  prompts.clear();
  prompts.install();
  server.reset(new StampServer());
  dir.reset(new QTemporaryDir());
  DownloadServer::setBaseUrl(server->base());
  g.KelvraBranch(0);
  useFirmware("kelvra-x9d");
  g.fwRev.set("kelvra-x9d", 0);
  g.flashDir(dir->path());
}

// Runs after a failed test too. It removes the download launcher that downloadedFiles() installs
// in a shared object, so no later test can call it.
void TestUpdateCheck::cleanup()
{
  prompts.uninstall();
  DownloadServer::setBaseUrl(QString());
  ShellLaunchers::instance().download = nullptr;
}

// The value is the text between the first two quotes after the key, whatever stands between key
// and quote. The key may also sit inside a longer word: in PLINDRAKE_VERSIONS the leftover S is
// skipped.
void TestUpdateCheck::seekCodeString_data()
{
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("value");
  QTest::newRow("quote after key") << QByteArray("VERSION\"2.2.5\"") << "2.2.5";
  QTest::newRow("blanks and equals") << QByteArray("VERSION = \"2.2.5\"\nDATE=\"x\"") << "2.2.5";
  QTest::newRow("inside a word") << QByteArray("#define PLINDRAKE_VERSIONS \"1.0\"") << "1.0";
  QTest::newRow("missing key") << QByteArray("DATE \"x\"") << QString();
  QTest::newRow("missing closing quote") << QByteArray("VERSION \"2.2") << QString();
}

void TestUpdateCheck::seekCodeString()
{
  QFETCH(QByteArray, body);
  QFETCH(QString, value);
  MainWindow window;
  const QString got = window.seekCodeString(body, "VERSION");
  // QString treats null and empty as equal, so the comparison of texts alone would not show that a
  // failed search gives null.
  QCOMPARE(got.isNull(), value.isNull());
  QCOMPARE(got, value);
}

// The failing rows with status 500 and 302 carry a valid version 9.9.9 in their body. A check that
// ignored the status would announce a new release, and the row would fail.
void TestUpdateCheck::applicationStamp_data()
{
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<bool>("silent");
  QTest::addColumn<QByteArray>("headers");
  QTest::addColumn<QString>("message");

  const QString newer = "A new release of Plindrake is available";
  const QString failed = "Unable to check for updates.";
  QTest::newRow("newer") << 200 << QByteArray("VERSION \"2.3.0\"") << false << QByteArray() << newer;
  // 2.2.5RC1 must rank above the running version although it is only a candidate.
  QTest::newRow("release candidate ranks above") << 200 << QByteArray("VERSION=\"2.2.5RC1\"") << false
                                                 << QByteArray() << newer;
  QTest::newRow("error reply") << 500 << QByteArray("VERSION \"9.9.9\"") << false << QByteArray() << failed;
  QTest::newRow("no VERSION") << 200 << QByteArray("nothing here") << false << QByteArray() << failed;
  // The server is told to stay silent, so the check must end by itself with the failure message
  // inside the five seconds allowed below.
  QTest::newRow("no reply") << 200 << QByteArray() << true << QByteArray() << failed;
  QTest::newRow("redirect not followed") << 302 << QByteArray("VERSION \"9.9.9\"") << false
                                         << QByteArray("Location: http://127.0.0.1:1/x\r\n") << failed;
}

void TestUpdateCheck::applicationStamp()
{
  QFETCH(int, status);
  QFETCH(QByteArray, body);
  QFETCH(bool, silent);
  QFETCH(QByteArray, headers);
  QFETCH(QString, message);

  server->replies[appStamp()] = StampServer::Reply{status, body, headers, silent};
  server->replies[fwStamp()] = StampServer::Reply{200, "VERSION \"2.2.4\" DATE \"2026-01-01\"", QByteArray(), false};
  // Equal to the version in the firmware stamp, so the firmware step, if it runs, has nothing to
  // offer.
  g.fwRev.set("kelvra-x9d", version2index("2.2.4"));
  MainWindow window;
  window.doUpdates();
  QTRY_VERIFY_WITH_TIMEOUT(prompts.saw(message), 5000);
  if (message.startsWith("Unable")) {
    // A failed application check drops the firmware step.
    QTest::qWait(200);
    QVERIFY(!server->requested.contains(fwStamp()));
    QCOMPARE(prompts.messages.size(), 1);
  }
  else {
    // After the message about the new release the firmware step still runs, and its matching stamp
    // leads to this text.
    QTRY_VERIFY_WITH_TIMEOUT(prompts.saw("No updates available at this time."), 5000);
  }
}

// Both stamps offer nothing new, and the two steps must share one message. The application stamp
// is requested before the firmware stamp.
void TestUpdateCheck::bothUpToDateSaysSoOnce()
{
  server->replies[appStamp()] = StampServer::Reply{200, "VERSION \"2.2.4N50\"", QByteArray(), false};
  server->replies[fwStamp()] = StampServer::Reply{200, "VERSION \"2.2.1\"\nDATE \"2026-02-02\"", QByteArray(), false};
  g.fwRev.set("kelvra-x9d", version2index("2.2.1"));
  MainWindow window;
  window.doUpdates();
  QTRY_COMPARE_WITH_TIMEOUT(server->requested.size(), 2, 5000);
  QTRY_COMPARE_WITH_TIMEOUT(prompts.messages.size(), 1, 5000);
  // Leaves time for a second message to show up before the list is compared.
  QTest::qWait(100);
  QCOMPARE(prompts.texts(), QStringList{"No updates available at this time."});
  QCOMPARE(server->requested, QStringList({appStamp(), fwStamp()}));
}

void TestUpdateCheck::neverDownloadedThenIgnored()
{
  server->replies[fwStamp()] = StampServer::Reply{200, "VERSION \"2.2.3\" DATE \"2026-03-03\"", QByteArray(), false};
  MainWindow window;
  // The answers are used up in order: No to the offered download, then Yes to ignoring this
  // version.
  prompts.answers << QMessageBox::No << QMessageBox::Yes;
  window.checkForFirmwareUpdate();
  QTRY_COMPARE_WITH_TIMEOUT(prompts.messages.size(), 2, 5000);
  QVERIFY(prompts.messages[0].text.startsWith("Firmware kelvra-x9d does not seem to have ever been downloaded."));
  QVERIFY(prompts.messages[0].text.contains("Version 2.2.3 (2026-03-03) is available."));
  QVERIFY(prompts.messages[0].buttons & QMessageBox::Help);  // release notes offered
  QCOMPARE(prompts.messages[1].text, QString("Ignore this version 2.2.3 (2026-03-03)?"));
  // Ignoring stores the offered version as if it had been downloaded, which is why the same stamp
  // gives no offer in the next check.
  QCOMPARE(g.fwRev.get("kelvra-x9d"), version2index("2.2.3"));

  prompts.clear();
  window.checkForFirmwareUpdate();
  QTRY_COMPARE_WITH_TIMEOUT(prompts.messages.size(), 1, 5000);
  QCOMPARE(prompts.texts(), QStringList{"No updates available at this time."});

  // A newer build is offered against the stored one.
  server->replies[fwStamp()] = StampServer::Reply{200, "VERSION \"2.2.4\" DATE \"d\"", QByteArray(), false};
  prompts.clear();
  // No to both questions: the version is neither downloaded nor ignored, so the stored revision
  // stays at 2.2.3.
  prompts.answers << QMessageBox::No << QMessageBox::No;
  window.checkForFirmwareUpdate();
  QTRY_COMPARE_WITH_TIMEOUT(prompts.messages.size(), 2, 5000);
  QVERIFY(prompts.messages[0].text.contains("  - current is 2.2.3\n  - newer is 2.2.4 (d)"));
  QCOMPARE(g.fwRev.get("kelvra-x9d"), version2index("2.2.3"));
}

void TestUpdateCheck::noChecksAtStartWhenOff()
{
  MainWindow window;
  window.doAutoUpdates();
  QTest::qWait(200);
  QVERIFY(server->requested.isEmpty());
  QVERIFY(prompts.messages.isEmpty());
}

// Without a download server nothing is requested: the start-up check stays
// silent, an asked-for check or download says that this build has no server.
void TestUpdateCheck::noServerSet()
{
  DownloadServer::setBaseUrl(QString());
  QVERIFY(g.downloadServer().isEmpty());
  g.autoCheckApp(true);
  g.autoCheckFw(true);
  // No check stands between switching the options on and off, so a failing comparison cannot leave
  // them on for later tests.
  MainWindow window;
  window.doAutoUpdates();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  QTest::qWait(100);
  QVERIFY(prompts.messages.isEmpty());

  window.doUpdates();
  window.checkForFirmwareUpdate();
  window.dowloadLastFirmwareUpdate();
  // Read without waiting, so the three messages have to appear during the calls themselves.
  QCOMPARE(prompts.texts(),
           (QStringList{"This build of Plindrake has no download server, so it cannot check for updates.",
                        "This build of Plindrake has no download server, so it cannot check for updates.",
                        "This build of Plindrake has no download server, so it cannot download firmware."}));
  for (const ShellPrompts::Message& message : prompts.messages)
    QCOMPARE(message.kind, ShellPrompts::KIND_INFORMATION);
  QTest::qWait(100);
  QVERIFY(server->requested.isEmpty());

  // The placeholder host that older settings hold counts as no server.
  DownloadServer::setBaseUrl(DownloadServer::defaultBaseUrl() + "/");
  // The slash added to the address belongs to the case: the placeholder must be recognised with it
  // as well.
  QVERIFY(!DownloadServer::isSet());
}

// The column kept tells whether the file is still on disk afterwards, stored whether its version
// was recorded. Server reports starting with ERROR: are deleted, while other unsuitable files stay
// but are not recorded.
void TestUpdateCheck::downloadedFiles_data()
{
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("message");
  QTest::addColumn<bool>("kept");
  QTest::addColumn<bool>("stored");

  QTest::newRow("server busy") << QByteArray("ERROR:3\n") << "Compilation server too busy, try later" << false
                               << false;
  QTest::newRow("not a number") << QByteArray("ERROR:abc\n") << "Unknown server failure, try later" << false << false;
  QTest::newRow("code too big") << QByteArray("ERROR:12\n") << "Unknown server failure, try later" << false << false;
  QTest::newRow("lower case is no report")
    << QByteArray("error:3\n") << "is not a valid firmware image" << true << false;
  QTest::newRow("another radio's firmware")
    << (QByteArray("xxxxVERS\x1f\x1b\x3a kelvra-x7-2.2.5") + '\0' + "tail") << "is not made for this radio" << true << false;
  // The zero byte is added separately because a QByteArray made from a C string ends at the first
  // zero. It closes the text that holds radio name and version.
  QTest::newRow("firmware of this radio")
    << (QByteArray("xxxxVERS\x1f\x1b\x3a kelvra-x9d-2.2.5") + '\0' + "tail") << QString() << true << true;
}

// Takes a download from the stamp to the checked file. The stamp names 2.2.5, and with renaming on
// the file dialog must start at a name that contains this version.
void TestUpdateCheck::downloadedFiles()
{
  QFETCH(QByteArray, content);
  QFETCH(QString, message);
  QFETCH(bool, kept);
  QFETCH(bool, stored);

  g.profile[g.id()].renameFwFiles(true);
  g.profile[g.id()].burnFirmware(false);
  server->replies[fwStamp()] = StampServer::Reply{200, "VERSION \"2.2.5\" DATE \"d\"", QByteArray(), false};
  // Stands in for the real download. It returns the dialog at once and finishes it from a zero
  // timer, so the window has the dialog in hand before it is accepted or rejected. The content is
  // captured by value because the launcher is called later.
  ShellLaunchers::instance().download = [content](QWidget* parent, const QString& url, const QString& file) {
    QDialog* dialog = new QDialog(parent);
    if (!file.isEmpty()) {
      QTimer::singleShot(0, dialog, [dialog, file, content, url]() {
        QFile out(file);
        if (url.endsWith("/getfw.php?fw=kelvra-x9d.bin") && out.open(QIODevice::WriteOnly)) {
          out.write(content);
          // Closed before accept(), so the bytes are on disk when the window examines the file.
          out.close();
          dialog->accept();
        }
        else {
          dialog->reject();
        }
      });
    }
    return dialog;
  };
  const QString target = dir->filePath("kelvra-x9d-2.2.5.bin");
  // Answers the file dialog with the expected path, which the later checks use too.
  prompts.files << target;
  MainWindow window;
  window.dowloadLastFirmwareUpdate();
  QTRY_COMPARE_WITH_TIMEOUT(prompts.fileRequests.size(), 1, 5000);
  QCOMPARE(prompts.fileRequests.first().start, target);
  if (!message.isEmpty()) {
    QTRY_VERIFY_WITH_TIMEOUT(prompts.saw(message), 5000);
  }
  else {
    // Success shows no message, so the recorded revision is the sign that the work is done.
    QTRY_COMPARE_WITH_TIMEOUT(g.fwRev.get("kelvra-x9d"), version2index("2.2.5"), 5000);
    QVERIFY(prompts.messages.isEmpty());
  }
  QCOMPARE(QFile::exists(target), kept);
  // init() set the revision to 0, so in the refused rows it must not have become 2.2.5.
  QCOMPARE(g.fwRev.get("kelvra-x9d") == version2index("2.2.5"), stored);
  QCOMPARE(g.profile[g.id()].fwName(), target);
  g.profile[g.id()].renameFwFiles(false);
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
