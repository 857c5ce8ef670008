/*
 * Drives the downloads, credits and release notes dialogs as real widgets and checks what they
 * show, request and open. Web requests go to a local StampServer, browser addresses to a
 * UrlCatcher, and PromptScript answers the message boxes. The tests share the global settings g,
 * the base address of DownloadServer and the one catcher, so a test sets the values it relies on
 * before it builds a window. Dialogs are built after those settings, since their labels are
 * checked straight after construction.
 */
#include "shelltestsupport.h"

#include "creditsdialog.h"
#include "downloadserver.h"
#include "firmwarepreferencesdialog.h"
#include "mainwindow.h"
#include "releasenotesfirmwaredialog.h"
#include "stampserver.h"
#include "versionindex.h"

#include <QDesktopServices>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Catches the addresses the program hands to the web browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

  public:
    // Grows over the whole run; a test that counts addresses clears it first.
    QList<QUrl> urls;

  public slots:
    // QDesktopServices finds this by the name "open", so it must stay an invokable slot taking a
    // QUrl.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs the private slots in the order of declaration and pairs each test with the slot of
// the same name plus _data, which fills its rows. Renaming only one of a pair cuts the test off
// from its data.
class TestInfoDialogs : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();
    void downloadsLabels();
    void downloadsCheckThroughTheMainWindow();
    void sdContentsAddress_data();
    void sdContentsAddress();
    void noServerSaysSo_data();
    void noServerSaysSo();
    void formatTable_data();
    void formatTable();
    void sectionTitles();
    void creditsText();
    void creditsPage();
    void releaseNotes_data();
    void releaseNotes();

  private:
    // A member, not a local, because the URL handlers keep pointing at it between tests.
    UrlCatcher catcher;
};

void TestInfoDialogs::initTestCase()
{
  initAppTestRegistries();
  g.autoCheckApp(false);
  g.autoCheckFw(false);
  g.showSplash(false);
  // From here on, openUrl() for both schemes ends in the catcher, so no browser starts during the
  // run.
  QDesktopServices::setUrlHandler("http", &catcher, "open");
  QDesktopServices::setUrlHandler("https", &catcher, "open");
}

void TestInfoDialogs::cleanupTestCase()
{
  QDesktopServices::unsetUrlHandler("http");
  QDesktopServices::unsetUrlHandler("https");
}

void TestInfoDialogs::downloadsLabels()
{
  useFirmware("kelvra-x9d-lua-en");
  g.fwRev.set("kelvra-x9d-lua-en", 0);
  MainWindow window;
  FirmwarePreferencesDialog never(&window);
  QCOMPARE(never.windowTitle(), QString("Downloads"));
  QCOMPARE(never.findChild<QLabel*>("fwTypeLbl")->text(), QString("kelvra-x9d-lua-en"));
  QCOMPARE(never.findChild<QLabel*>("lastRevisionLbl")->text(), QString("-"));

  const int revision = version2index("2.2.4");
  g.fwRev.set("kelvra-x9d-lua-en", revision);
  // The plain type gets a different revision from the one with options. The label must show 2.2.4
  // and not 2.2.1, which proves the lookup uses the full firmware type.
  g.fwRev.set("kelvra-x9d", version2index("2.2.1"));
  FirmwarePreferencesDialog seen(&window);
  QCOMPARE(seen.findChild<QLabel*>("lastRevisionLbl")->text(), index2version(revision));
  QCOMPARE(index2version(revision), QString("2.2.4"));
  g.fwRev.set("kelvra-x9d-lua-en", 0);
  g.fwRev.set("kelvra-x9d", 0);
}

void TestInfoDialogs::downloadsCheckThroughTheMainWindow()
{
  StampServer server;
  server.replies["/2.2/release/firmware/stamp-kelvra.txt"] = {200, "VERSION \"2.2.3\" DATE \"2026-03-03\"",
                                                             QByteArray(), false};
  DownloadServer::setBaseUrl(server.base());
  g.KelvraBranch(0);
  useFirmware("kelvra-x9d");
  g.fwRev.set("kelvra-x9d", 0);
  PromptScript prompts;
  prompts.install();
  MainWindow window;
  FirmwarePreferencesDialog dialog(&window);
  // Not downloaded yet: the main window offers it; No, then ignore this version.
  prompts.answers << QMessageBox::No << QMessageBox::Yes;
  // The answers had to be queued before this click, because the boxes appear while the test waits
  // below.
  dialog.findChild<QPushButton*>("checkFWUpdates")->click();
  // The answer comes later: the label shows what was stored when the check started.
  QCOMPARE(dialog.findChild<QLabel*>("lastRevisionLbl")->text(), QString("-"));
  // Runs the event loop until the second box has appeared, which needs the server's reply and the
  // No to the first box.
  QTRY_VERIFY_WITH_TIMEOUT(prompts.saw("Ignore this version 2.2.3"), 5000);
  QCOMPARE(server.requested.first(), QString("/2.2/release/firmware/stamp-kelvra.txt"));
  // Ignoring a version stores it as the last revision although nothing was downloaded, so a newly
  // built dialog shows 2.2.3 instead of "-".
  FirmwarePreferencesDialog again(&window);
  QCOMPARE(again.findChild<QLabel*>("lastRevisionLbl")->text(), QString("2.2.3"));
  prompts.uninstall();
  g.fwRev.set("kelvra-x9d", 0);
}

void TestInfoDialogs::sdContentsAddress_data()
{
  QTest::addColumn<unsigned>("branch");
  QTest::addColumn<QString>("fwType");
  QTest::addColumn<QString>("path");
  QTest::newRow("releases") << 0u << "kelvra-x9d+" << "/2.2/release/sdcard/kelvra-x9d+/";
  QTest::newRow("release candidates") << 1u << "kelvra-x9d" << "/2.2/rc/sdcard/kelvra-x9d/";
  QTest::newRow("nightly uses candidates") << 2u << "kelvra-9x" << "/2.2/rc/sdcard/kelvra-9x/";
  QTest::newRow("options left out") << 0u << "kelvra-x9d-lua-noheli-en" << "/2.2/release/sdcard/kelvra-x9d/";
  // With nothing after the first dash there is no radio to name a directory, and the null path
  // tells the test to expect that no page opens.
  QTest::newRow("no radio named") << 0u << "kelvra" << QString();
}

void TestInfoDialogs::sdContentsAddress()
{
  QFETCH(unsigned, branch);
  QFETCH(QString, fwType);
  QFETCH(QString, path);
  DownloadServer::setBaseUrl("https://downloads.test.invalid");
  g.KelvraBranch(branch);
  g.profile[g.id()].fwType(fwType);
  // Without this, the second row would already find the address of the first and count two.
  catcher.urls.clear();
  MainWindow window;
  FirmwarePreferencesDialog dialog(&window);
  dialog.findChild<QPushButton*>("sd_dnld")->click();
  if (path.isEmpty()) {
    QVERIFY(catcher.urls.isEmpty());
  }
  else {
    QCOMPARE(catcher.urls.size(), 1);
    QCOMPARE(catcher.urls.first().toString(), "https://downloads.test.invalid" + path);
  }
  // Opening the page must not alter the setting: the nightly row opens the rc directory, yet the
  // branch must still read 2.
  QCOMPARE(g.KelvraBranch(), DownloadBranchType(branch));
  g.KelvraBranch(0);
}

// Each of the three buttons tells the pilot, in a box, that this build has no download
// server; nothing is opened or requested.
void TestInfoDialogs::noServerSaysSo_data()
{
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("text");
  const QString start = "This build of Plindrake has no download server, so it cannot ";
  QTest::newRow("check") << "checkFWUpdates" << start + "check for updates.";
  QTest::newRow("firmware") << "fw_dnld" << start + "download firmware.";
  QTest::newRow("sd contents") << "sd_dnld" << start + "open the page of the SD card contents.";
}

void TestInfoDialogs::noServerSaysSo()
{
  QFETCH(QString, button);
  QFETCH(QString, text);
  // Other tests leave their own base address behind, so it is cleared for each row.
  DownloadServer::setBaseUrl(QString());
  useFirmware("kelvra-x12s");
  catcher.urls.clear();
  PromptScript prompts;
  prompts.install();
  MainWindow window;
  FirmwarePreferencesDialog dialog(&window);
  // Shown first because mouseClick() sends mouse events to the button's position, unlike the
  // direct click() used in the other tests.
  dialog.show();
  QTest::mouseClick(dialog.findChild<QPushButton*>(button), Qt::LeftButton);
  // Comes before the checks, since a failing QCOMPARE returns at once and would skip it.
  prompts.uninstall();
  // Comparing the whole list also proves that exactly one box appeared.
  QCOMPARE(prompts.texts(), QStringList{text});
  QCOMPARE(prompts.messages.first().kind, ShellPrompts::KIND_INFORMATION);
  QVERIFY(catcher.urls.isEmpty());
}

void TestInfoDialogs::formatTable_data()
{
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QString>("rows");
  // The width is 100 / 3 for three columns. The two-argument arg() fills both markers in one pass,
  // so a name containing a marker would not be expanded again.
  const QString cell = "<td width=\"33.3333%\" class=\"%1\">%2</td>";
  QTest::newRow("three") << QStringList{"A", " B ", "C"}
                         << "<tr>" + cell.arg("normal", "A") + cell.arg("normal", "B") + cell.arg("normal", "C") +
                              "</tr>";
  // The fourth name starts a second row, which is closed after one cell without padding.
  QTest::newRow("four") << QStringList{"A", "B", "C", "D"}
                        << "<tr>" + cell.arg("normal", "A") + cell.arg("normal", "B") + cell.arg("normal", "C") +
                             "</tr><tr>" + cell.arg("normal", "D") + "</tr>";
  // The match is case-sensitive: "(monthly)" makes a cell bold, "(Monthly)" does not. Markup in a
  // name passes through unescaped.
  QTest::newRow("monthly") << QStringList{"<a href=\"x\">Ann</a> (monthly)", "Bob (Monthly)"}
                           << "<tr>" + cell.arg("bold", "<a href=\"x\">Ann</a> (monthly)") +
                                cell.arg("normal", "Bob (Monthly)") + "</tr>";
  // No names give no row at all, but the empty second table is still written.
  QTest::newRow("none") << QStringList() << QString();
}

void TestInfoDialogs::formatTable()
{
  QFETCH(QStringList, names);
  QFETCH(QString, rows);
  const QString table = "<table width=\"100%\" border=0 cellspacing=0 cellpadding=2>";
  const QString expected = table + "  <tr><td class=\"normal\">&nbsp;</td></tr>  <tr><td class=\"title\">Title" +
                           "</td></tr></table>" + table + rows + "</table>";
  QCOMPARE(CreditsDialog::formatTable("Title", names, 3), expected);
}

void TestInfoDialogs::sectionTitles()
{
  for (const char* title : {"Main developers", "Translators", "Companies and projects who have donated to Kelvra",
                            "People who have donated to Kelvra"})
    QCOMPARE(CreditsDialog::sectionTitle(title), QString(title));
  QCOMPARE(CreditsDialog::sectionTitle("Other contributors"), QString("Other contributors"));
  // A title outside the known ones falls back to the general heading.
  QCOMPARE(CreditsDialog::sectionTitle("Testers"), QString("Other contributors"));
}

void TestInfoDialogs::creditsText()
{
  // Text before the first header is dropped, names are trimmed, and the blank line and the lone
  // "]" are skipped, leaving One and Two under First. A header without names still yields a
  // section.
  const QList<CreditsDialog::CreditsSection> parsed =
    CreditsDialog::parseCredits("before the first header\n[First]\n  One  \n]\n\nTwo\n[Second]\n[Empty]\n");
  // Checked first because a mismatch returns here, before parsed[2] could be read out of range.
  QCOMPARE(parsed.size(), 3);
  QCOMPARE(parsed[0].title, QString("First"));
  QCOMPARE(parsed[0].names, (QStringList{"One", "Two"}));
  QCOMPARE(parsed[1].names, QStringList());
  QCOMPARE(parsed[2].title, QString("Empty"));

  const QList<CreditsDialog::CreditsSection> builtIn = CreditsDialog::readCredits();
  QStringList titles;
  for (const CreditsDialog::CreditsSection& section : builtIn) {
    titles << section.title;
    QVERIFY2(!section.names.isEmpty(), qPrintable(section.title));
  }
  // Order matters here. Adding a section to the built-in credits means extending this list and the
  // count of 5 in creditsPage().
  QCOMPARE(titles, (QStringList{"Main developers", "Translators", "Other contributors",
                                "Companies and projects who have donated to Kelvra",
                                "People who have donated to Kelvra"}));
}

void TestInfoDialogs::creditsPage()
{
  CreditsDialog dialog(nullptr);
  QCOMPARE(dialog.windowTitle(), QString("Kelvra Contributors"));
  const QString page = dialog.html();
  QVERIFY(page.startsWith("<html><head><style"));
  QVERIFY(page.contains("<body class=\"normal\">"));
  QVERIFY(page.contains(".bold {font-weight:bold;color:#C00000;"));
  QCOMPARE(page.count("<td class=\"title\">"), 5);
  // The style sheet writes ".bold", so this text can only come from a cell, meaning that at least
  // one built-in name is a monthly one.
  QVERIFY(page.contains("class=\"bold\""));
  QVERIFY(page.endsWith("<br/></td></tr></table></body></html>"));
}

void TestInfoDialogs::releaseNotes_data()
{
  QTest::addColumn<int>("status");
  QTest::addColumn<bool>("silent");
  QTest::addColumn<QString>("shown");
  QTest::newRow("page") << 200 << false << "Version 2.2.4 notes";
  // The body of an error reply is displayed like any other page.
  QTest::newRow("not found") << 404 << false << "No such page";
  // The server sends nothing in this row, so the status is irrelevant and the dialog must stay
  // blank.
  QTest::newRow("no answer") << 200 << true << QString();
}

void TestInfoDialogs::releaseNotes()
{
  QFETCH(int, status);
  QFETCH(bool, silent);
  QFETCH(QString, shown);
  StampServer server;
  server.replies["/notes.html"] = {status, "<html><body><p>" + shown.toUtf8() + "</p></body></html>",
                                   QByteArray(), silent};
  ReleaseNotesFirmwareDialog dialog(nullptr, server.base() + "/notes.html");
  QCOMPARE(dialog.windowTitle(), QString("Kelvra Release Notes"));
  // The dialog starts loading by itself. Attaching the spy afterwards is early enough, because the
  // reply finishes only once wait() runs the event loop.
  QSignalSpy finished(dialog.findChild<QNetworkAccessManager*>(), &QNetworkAccessManager::finished);
  QVERIFY(finished.wait(5000));
  // A connection closed without an answer may be tried once more.
  QVERIFY(!server.requested.isEmpty());
  QCOMPARE(server.requested.first(), QString("/notes.html"));
  QCOMPARE(dialog.plainText(), shown);
}

QTEST_MAIN(TestInfoDialogs)
#include "tst_infodialogs.moc"
