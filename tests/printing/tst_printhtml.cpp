/*
 * Compares the HTML table helpers with literal markup and takes the style sheet class through
 * loading, saving and deleting, checking the text and the message each step leaves. The style
 * sheet tests share one piece of state, the custom file on disk: some create it, some need it
 * missing, and some put a folder or a plain file in its way. Each test therefore builds its own
 * situation on disk and then calls a fresh Stylesheet object.
 */
#include "printtestsupport.h"

#include "htmlhelpers.h"
#include "stylesheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

// Table helpers of the reports and the report style sheet's two copies.
class TestPrintHtml : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
      // Both names go into AppDataLocation, so they are set before any path is asked for. If the
      // check on the path fails, Qt Test skips the test functions, and with them the recursive
      // deletion in cleanup().
      QCoreApplication::setOrganizationName("Kelvra");
      QCoreApplication::setApplicationName("Kelvra Plindrake");
      QVERIFY(customPath().startsWith(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
    }

    // Qt Test calls this after each test function and after each data row, also when the test
    // failed, so no custom copy leaks into the next one.
    void cleanup()
    {
      QFile::remove(customPath());
      // The folder goes too, because updateCreatesFolderAndDeletes() starts by requiring that it
      // does not exist.
      QDir(QFileInfo(customPath()).path()).removeRecursively();
    }

    // The helpers run while the table is being built, so a row already holds the finished markup
    // and helpers() has only to compare two texts.
    void helpers_data()
    {
      QTest::addColumn<QString>("actual");
      QTest::addColumn<QString>("expected");
      // Width 0 and an empty alignment or colour leave their attribute out of a plain cell.
      QTest::newRow("plain cell") << doTableCell("x", 0, "", "", false) << "<td>x</td>";
      QTest::newRow("width, align, bold") << doTableCell("x", 20, "left", "", true)
                                          << "<td width='20%' align='left'><b>x</b></td>";
      // The bold tag is the inner one: colour wraps around it.
      QTest::newRow("colour around bold") << doTableCell("x", 0, "", "red", true)
                                          << "<td><font color='red'><b>x</b></font></td>";
      // The width is given to each cell as it stands, not shared out: two cells at 50 both get
      // 50%.
      QTest::newRow("row") << doTableRow({"a", "b"}, 50, "", "", false) << "<tr><td width='50%'>a</td><td width='50%'>b</td></tr>";
      QTest::newRow("empty row") << doTableRow({}, 10, "left", "", true) << "<tr></tr>";
      QTest::newRow("blank row") << doTableBlankRow() << "<tr></tr>";
      // Unlike doTableCell(), tdAlign() keeps the attribute when the alignment is empty; fv()
      // below does the same with an empty colour.
      QTest::newRow("align with empty alignment") << tdAlign("x", "", "", false) << "<td align=''>x</td>";
      QTest::newRow("centre") << doTC("x", "blue", true) << "<td align='center'><font color='blue'><b>x</b></font></td>";
      QTest::newRow("right") << doTR("x", "", false) << "<td align='right'>x</td>";
      QTest::newRow("left") << doTL("x", "", true) << "<td align='left'><b>x</b></td>";
      QTest::newRow("field with empty colour") << fv("N", "v", "") << "<b>N: </b><font color=''>v</font><br>";
    }

    void helpers()
    {
      QFETCH(QString, actual);
      QFETCH(QString, expected);
      QCOMPARE(actual, expected);
    }

    void builtInDefault()
    {
      Stylesheet css("modelprt.css");
      // With no custom copy on disk the effective style falls back to the built-in sheet, which
      // the message shows by naming defaultPath().
      QVERIFY(css.load(Stylesheet::STYLE_TYPE_EFFECTIVE));
      QVERIFY(css.text().contains(".mpc-section-title"));
      QVERIFY(css.text().contains(".mpc-diff1"));
      QVERIFY(css.text().contains(".mpc-diff2"));
      QCOMPARE(css.errormsg(), QString("Style sheet data read from '%1'").arg(QDir::toNativeSeparators(css.defaultPath())));
      QVERIFY(css.load(Stylesheet::STYLE_TYPE_DEFAULT));
      // The failed load must also clear the text that the default load before it left in the
      // object.
      QVERIFY(!css.load(Stylesheet::STYLE_TYPE_CUSTOM));
      QVERIFY(css.text().isEmpty());
      // 7 is none of the three style types used in these tests, and load() has to refuse it.
      QVERIFY(!css.load((Stylesheet::StyleType)7));
    }

    // The built-in rules in file order, comments aside.
    void builtInRules()
    {
      Stylesheet css("modelprt.css");
      QVERIFY(css.load(Stylesheet::STYLE_TYPE_DEFAULT));
      // Counts the bytes of the whole file, comments included, so an edit that changes its length
      // needs a new number here even if the rules stay the same.
      QCOMPARE(QFile(css.defaultPath()).size(), qint64(1290));
      QString rules = css.text();
      // The lazy match ends at the first closing mark; a greedy one would swallow the rules
      // between two comments. The option lets a comment span lines.
      rules.remove(QRegularExpression("/\\*.*?\\*/", QRegularExpression::DotMatchesEverythingOption));
      // Runs of white space become one space, so indentation and line breaks do not matter to the
      // comparison.
      rules = rules.simplified();
      const QString expected =
        "p, table, td, th { font-family: monospace; font-size: 15px; color: black; font-style: normal; "
        "font-weight: normal; } "
        "table { border-style: solid; border-color: grey; border-width: 1px; } "
        "td, th { margin: 0px; padding: 1px 4px; } "
        ".mpc-section-title { color: black; background-color: white; font-size: 20px; font-style: normal; "
        "font-weight: bold; } "
        ".mpc-diff1 { color: green; } "
        ".mpc-diff2 { color: red; }";
      QCOMPARE(rules, expected);
      // Each difference class carries the same commented-out choices.
      const QString choices = "/\\* font-weight: bold; \\*/\\s*/\\* font-style: normal; \\*/\\s*"
                              "/\\* font-weight: normal; \\*/\\s*/\\* text-decoration: none; \\*/\\s*"
                              "/\\* background-color: white; \\*/";
      // Searches the untouched text, since the comments are gone from the stripped rules.
      QVERIFY(css.text().contains(QRegularExpression("/\\* model 1 \\*/\\s*\\.mpc-diff1 \\{\\s*color: green;\\s*" + choices)));
      QVERIFY(css.text().contains(QRegularExpression("/\\* model 2 \\*/\\s*\\.mpc-diff2 \\{\\s*color: red;\\s*" + choices)));
    }

    void customCopyWins()
    {
      writeCustom("td { color: blue; }");
      Stylesheet css("modelprt.css");
      QVERIFY(css.load(Stylesheet::STYLE_TYPE_EFFECTIVE));
      QCOMPARE(css.text(), QString("td { color: blue; }"));
      // An empty custom file still counts as a custom copy: the load succeeds with empty text
      // instead of falling back to the built-in sheet.
      writeCustom("");
      QVERIFY(css.load(Stylesheet::STYLE_TYPE_EFFECTIVE));
      QVERIFY(css.text().isEmpty());
    }

    void updateCreatesFolderAndDeletes()
    {
      QVERIFY(!QFileInfo::exists(QFileInfo(customPath()).path()));
      Stylesheet css("modelprt.css");
      css.setText("p { color: red; }");
      QVERIFY2(css.update(), qPrintable(css.errormsg()));
      QCOMPARE(css.errormsg(), QString("Style sheet written to '%1'").arg(QDir::toNativeSeparators(customPath())));
      // A second object has to get the text from disk, which proves that update() wrote it.
      Stylesheet reader("modelprt.css");
      QVERIFY(reader.load(Stylesheet::STYLE_TYPE_CUSTOM));
      QCOMPARE(reader.text(), QString("p { color: red; }"));
      QVERIFY(css.deleteCustom());
      QVERIFY(!QFile::exists(customPath()));
      // The file is already gone, so the second deletion fails and reports it.
      QVERIFY(!css.deleteCustom());
      QCOMPARE(css.errormsg(),
               QString("Unable to delete custom style sheet: '%1'").arg(QDir::toNativeSeparators(customPath())));
    }

    void updateFailureIsReported()
    {
      // A folder where the file should be: it cannot be opened for writing.
      QVERIFY(QDir().mkpath(customPath()));
      Stylesheet css("modelprt.css");
      css.setText("x");
      QVERIFY(!css.update());
      // Only the beginning is compared here, as the path and the system's error text follow;
      // messages() checks the whole line.
      QVERIFY2(css.errormsg().startsWith("Cannot open file for writing"), qPrintable(css.errormsg()));
      QDir(customPath()).removeRecursively();
    }

    // The message each outcome leaves in errormsg(), paths with native separators.
    void messages_data()
    {
      // The outcome is the case number of the switch in messages(). In the format, %1 takes a path
      // and %2 the system's error text.
      QTest::addColumn<int>("outcome");
      QTest::addColumn<bool>("result");
      QTest::addColumn<QString>("format");
      QTest::newRow("custom copy missing") << 0 << false << "Style sheet data unable to be read from '%1'";
      QTest::newRow("custom copy deleted") << 1 << true << "Custom style sheet deleted: '%1'";
      QTest::newRow("folder cannot be created") << 2 << false << "Cannot create folder '%1'";
      QTest::newRow("file cannot be opened") << 3 << false << "Cannot open file for writing '%1': Error: %2";
    }

    void messages()
    {
      QFETCH(int, outcome);
      QFETCH(bool, result);
      QFETCH(QString, format);
      const QString path = QDir::toNativeSeparators(customPath());
      const QString folder = QFileInfo(customPath()).path();
      Stylesheet css("modelprt.css");
      css.setText("x");
      QString expected;
      bool actual = false;
      switch (outcome) {
        case 0:
          actual = css.load(Stylesheet::STYLE_TYPE_CUSTOM);
          expected = format.arg(path);
          break;
        case 1:
          // The copy has to exist first, as deleting a missing one is a failure.
          writeCustom("p {}");
          actual = css.deleteCustom();
          expected = format.arg(path);
          break;
        case 2: {
          // A plain file where the folder should be.
          QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
          // Only the parent was created above, so the folder's own name is free for this file and
          // update() cannot make a folder there.
          QFile blocker(folder);
          QVERIFY(blocker.open(QIODevice::WriteOnly));
          blocker.close();
          actual = css.update();
          // Must happen here: cleanup() removes a folder at this path but not a plain file, and a
          // leftover would block the next row's mkpath().
          QFile::remove(folder);
          expected = format.arg(QDir::toNativeSeparators(folder));
          break;
        }
        case 3: {
          // A folder where the file should be.
          QVERIFY(QDir().mkpath(customPath()));
          // Opening the same path fails for the same reason as inside update(), so this object
          // supplies the error text to expect without fixing its wording.
          QFile file(customPath());
          QVERIFY(!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
          actual = css.update();
          QDir(customPath()).removeRecursively();
          expected = format.arg(path, file.errorString());
          break;
        }
      }
      QCOMPARE(actual, result);
      QCOMPARE(css.errormsg(), expected);
    }
};

// The tests need no window system. The moc include below is required because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestPrintHtml)
#include "tst_printhtml.moc"
