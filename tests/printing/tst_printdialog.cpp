/*
 * Prints one small model through PrintDialog, both straight to a file and from its window, and
 * edits the report's style sheet through StyleEditDialog. Files are checked by their first bytes
 * or by running pdftotext on them; windows are driven by clicks and keys. Message boxes and file
 * dialogs are replaced by ShellPrompts handlers, which record into messages or supply a path.
 * init() empties that list and removes the custom style sheet before each test, so tests begin
 * with the built-in style. The last tests follow a print window while its document changes.
 */
#include "printtestsupport.h"

#include "generalsettings.h"
#include "mdichild.h"
#include "modeldata.h"
#include "printdialog.h"
#include "radiodata.h"
#include "shelllaunchers.h"
#include "shellprompts.h"
#include "styleeditdialog.h"
#include "stylesheet.h"
#include "treemodel.h"

#include <QDir>
#include <QMdiArea>
#include <QTreeView>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTextDocument>

#include <cstring>

// The print window, the print-to-file path and the style sheet editor.
class TestPrintDialog : public QObject
{
    Q_OBJECT

  private:
    Firmware* firmware = nullptr;
    // Created in initTestCase() and deleted in cleanupTestCase(); the print calls take it by
    // dereferencing.
    GeneralSettings* settings = nullptr;
    // The "Glider" model shared by the tests. A test that needs other values changes a copy.
    ModelData model;
    QTemporaryDir dir;
    // Filled by the message handler and emptied by init(), so a count in a test covers that test
    // alone.
    QList<ShellPrompts::Message> messages;

    QString path(const QString& name) const { return dir.filePath(name); }

    // A file that can't be opened gives the same empty result as an empty file; where the
    // difference matters, the test also checks that the file exists.
    static QByteArray readFile(const QString& fileName)
    {
      QFile file(fileName);
      return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QPushButton* button(QWidget* dialog, const char* name)
    {
      return dialog->findChild<QPushButton*>(name);
    }

  private slots:
    void initTestCase()
    {
      // Qt derives the per-application folders for settings and data from these two names, so they
      // are set before anything asks for such a folder.
      QCoreApplication::setOrganizationName("Kelvra");
      QCoreApplication::setApplicationName("Kelvra Plindrake");
      firmware = useFirmware("kelvra-x9d+");
      settings = new GeneralSettings();
      model.clear();
      model.used = true;
      strcpy(model.name, "Glider");
      model.mixLines[0].destCh = 1;
      model.mixLines[0].srcRaw = RawSource(SRC_ANALOG, 0);
      model.mixLines[0].weight = 100;
      model.mixLines[1].destCh = 2;
      model.mixLines[1].srcRaw = RawSource(SRC_ANALOG, 1);
      model.mixLines[1].weight = -50;
      // Three points, of which the last is raised to 100; pdfHoldsNameAndMixes() looks for them as
      // [0, 0, 100].
      model.curves[0].clear(3);
      model.curves[0].points[2].y = 100;
      QVERIFY(dir.isValid());
      // Answers each message box with OK and keeps its content. It captures this, so
      // cleanupTestCase() takes it out again.
      ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
        messages.append(message);
        return QMessageBox::Ok;
      });
    }

    void cleanupTestCase()
    {
      ShellPrompts::setMessageHandler(nullptr);
      ShellPrompts::setFileHandler(nullptr);
      delete settings;
    }

    void init()
    {
      messages.clear();
      // A custom sheet left by one test would otherwise style the reports and fill the editor of
      // the next.
      QFile::remove(customPath());
    }

    void pdfHoldsNameAndMixes()
    {
      const QString fileName = path("glider.pdf");
      QString error;
      // The error text becomes the failure message, so a failed write says why.
      QVERIFY2(PrintDialog::printModelToFile(firmware, *settings, model, fileName, &error), qPrintable(error));
      QVERIFY(readFile(fileName).startsWith("%PDF"));
      QProcess pdftotext;
      // The final "-" sends the text to standard output, and -layout keeps words of one row on one
      // line.
      pdftotext.start("pdftotext", {"-layout", fileName, "-"});
      // Also false when the program can't be started, which is what the message is about.
      QVERIFY2(pdftotext.waitForFinished(30000), "pdftotext (poppler-utils) must be installed");
      const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
      QVERIFY2(text.contains("Glider"), qPrintable(text));
      QVERIFY2(text.contains("Mixers"), qPrintable(text));
      QVERIFY2(text.contains("Weight(+100%)"), qPrintable(text));
      QVERIFY2(text.contains("Weight(-50%)"), qPrintable(text));
      QVERIFY2(text.contains("Standard, [0, 0, 100]"), qPrintable(text));
    }

    // The page holds the report inside its 10 mm margins only, and no value is
    // broken across lines.
    void pdfMarginsAndWholeValues()
    {
      const QString fileName = path("margins.pdf");
      ModelData limited = model;
      // Limits are held in tenths of a percent: -1000 has to read -100.0% and -102 has to read
      // -10.2%. The timer's 305 seconds read 00:05:05.
      limited.outputs[0].min = -1000;
      limited.outputs[0].offset = -102;
      limited.timers[0].val = 305;
      QString error;
      QVERIFY2(PrintDialog::printModelToFile(firmware, *settings, limited, fileName, &error), qPrintable(error));
      QProcess boxes;
      // With -bbox each word comes with its box in points, and -f 1 -l 1 restricts the output to
      // the first page.
      boxes.start("pdftotext", {"-bbox", "-f", "1", "-l", "1", fileName, "-"});
      QVERIFY2(boxes.waitForFinished(30000), "pdftotext (poppler-utils) must be installed");
      const QString words = QString::fromUtf8(boxes.readAllStandardOutput());
      const QRegularExpression corner("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"");
      // Starts above the expected range, so if no word is found the value stays at 1000 and the
      // check below fails.
      qreal left = 1000;
      qreal top = 1000;
      for (auto it = corner.globalMatch(words); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        left = qMin(left, match.captured(1).toDouble());
        top = qMin(top, match.captured(2).toDouble());
      }
      // 10 mm = 28.35 pt, plus the table's border and padding.
      QVERIFY2(left > 28 && left < 36, qPrintable(QString::number(left)));
      QVERIFY2(top > 28 && top < 36, qPrintable(QString::number(top)));

      QProcess layout;
      layout.start("pdftotext", {"-layout", fileName, "-"});
      QVERIFY(layout.waitForFinished(30000));
      const QString text = QString::fromUtf8(layout.readAllStandardOutput());
      // A value broken across lines would not be found as one piece of text.
      for (const char* value : {"-100.0%", "-10.2%", "00:05:05"})
        QVERIFY2(text.contains(value), qPrintable(QString(value) + "\n" + text));
      // A line that begins with a percent sign means the sign was parted from its number.
      QVERIFY2(!QRegularExpression("^\\s*%", QRegularExpression::MultilineOption).match(text).hasMatch(),
               qPrintable(text));
    }

    void formatBySuffix()
    {
      QString error;
      // A name without suffix gets .pdf.
      QVERIFY(PrintDialog::printModelToFile(firmware, *settings, model, path("plain"), &error));
      QVERIFY(readFile(path("plain.pdf")).startsWith("%PDF"));
      // An unknown suffix is kept and .pdf is added after it, so notes.txt itself must not appear.
      QVERIFY(PrintDialog::printModelToFile(firmware, *settings, model, path("notes.txt"), &error));
      QVERIFY(readFile(path("notes.txt.pdf")).startsWith("%PDF"));
      QVERIFY(!QFile::exists(path("notes.txt")));
      // Known suffixes choose the format whatever their case, and nothing is added to the name.
      QVERIFY(PrintDialog::printModelToFile(firmware, *settings, model, path("report.HTML"), &error));
      const QByteArray html = readFile(path("report.HTML"));
      QVERIFY(html.contains("<html") && html.contains("Glider"));
      QVERIFY(!QFile::exists(path("report.HTML.pdf")));
      QVERIFY(PrintDialog::printModelToFile(firmware, *settings, model, path("report.Odt"), &error));
      const QByteArray odt = readFile(path("report.Odt"));
      // An ODT file is a zip archive, which begins with "PK". Its type string is stored
      // uncompressed, so it can be found in the raw bytes.
      QVERIFY(odt.startsWith("PK"));
      QVERIFY(odt.contains("application/vnd.oasis.opendocument.text"));
    }

    void failedWriteIsReported()
    {
      // A file where the folder should be: nothing can be written below it.
      QFile blocker(path("blocker"));
      QVERIFY(blocker.open(QIODevice::WriteOnly));
      blocker.close();
      for (const QString& name : {path("blocker/out.pdf"), path("blocker/out.html"), path("blocker/out.odt")}) {
        QString error;
        QVERIFY(!PrintDialog::printModelToFile(firmware, *settings, model, name, &error));
        // The message has to name the file in the platform's own notation.
        QVERIFY2(error.contains(QDir::toNativeSeparators(name)), qPrintable(error));
        QVERIFY(!QFile::exists(name));
      }
      QString error;
      // An empty file name is an error with a text of its own, not a silent success.
      QVERIFY(!PrintDialog::printModelToFile(firmware, *settings, model, QString(), &error));
      QVERIFY(!error.isEmpty());
    }

    void launcherPrintsToFile()
    {
      // Fills the launcher functions, which the next check needs before it may call them.
      installPrintingLaunchers();
      ShellLaunchers& launchers = ShellLaunchers::instance();
      QVERIFY(launchers.printToFile && launchers.printPreview && launchers.compare);
      QString error;
      QVERIFY(launchers.printToFile(nullptr, firmware, *settings, model, path("launcher.pdf"), &error));
      QVERIFY(QFile::exists(path("launcher.pdf")));
      QVERIFY(!launchers.printToFile(nullptr, firmware, *settings, model, path("blocker/x.pdf"), &error));
      QVERIFY(!error.isEmpty());
    }

    void windowWithFileNameWritesAndCloses()
    {
      // With a file name the constructor itself writes the report, which is why the file can be
      // read before show().
      QPointer<PrintDialog> dialog = new PrintDialog(nullptr, firmware, *settings, model, path("auto"));
      dialog->setAttribute(Qt::WA_DeleteOnClose);
      QVERIFY(readFile(path("auto.pdf")).startsWith("%PDF"));
      QCOMPARE(dialog->windowTitle(), QString("Glider"));
      dialog->show();
      // Nobody closes the window here: it has to close by itself once the event loop runs, and a
      // success brings no message.
      QTRY_VERIFY(dialog.isNull());
      QVERIFY(messages.isEmpty());

      QPointer<PrintDialog> failing = new PrintDialog(nullptr, firmware, *settings, model, path("blocker/auto.pdf"));
      // Set after the constructor, yet still in time: the failure is already reported, but the
      // closing waits for the event loop. This window goes away without ever being shown.
      failing->setAttribute(Qt::WA_DeleteOnClose);
      QCOMPARE(messages.size(), 1);
      QCOMPARE(messages.first().kind, ShellPrompts::KIND_CRITICAL);
      QTRY_VERIFY(failing.isNull());
    }

    void interactiveWindow()
    {
      ModelData unnamed = model;
      // An empty name must give an empty title, not a substitute.
      unnamed.name[0] = 0;
      PrintDialog dialog(nullptr, firmware, *settings, unnamed);
      QCOMPARE(dialog.windowTitle(), QString());
      QVERIFY(dialog.reportHtml().contains("<td class=mpc-section-title colspan='1'>Mixers</td>"));
      // Without a file name given to the constructor there is nothing to write to, so the call
      // returns false.
      QVERIFY(!dialog.printToFile());

      // Read by the handler at each click, so changing it steers the next export: a good path, one
      // below the blocker file, then none.
      QString chosen = path("chosen");
      ShellPrompts::setFileHandler([&](QWidget*, const ShellPrompts::FileRequest& request) {
        // A request with another caption or filter is answered as cancelled, and the export check
        // then fails.
        if (request.caption != "Select PDF output file" || !request.filter.startsWith("PDF Files(*.pdf);;"))
          return QString();
        return chosen;
      });
      button(&dialog, "printFileButton")->click();
      QVERIFY(readFile(path("chosen.pdf")).startsWith("%PDF"));
      // The pilot learns where the report went, under its suffix.
      QCOMPARE(messages.size(), 1);
      QCOMPARE(messages.first().kind, ShellPrompts::KIND_INFORMATION);
      QCOMPARE(messages.first().title, QString("Print to file"));
      QCOMPARE(messages.first().text, "The report was written to " + QDir::toNativeSeparators(path("chosen.pdf")) + ".");
      chosen = path("blocker/chosen.html");
      button(&dialog, "printFileButton")->click();
      QCOMPARE(messages.size(), 2);
      QCOMPARE(messages.last().kind, ShellPrompts::KIND_CRITICAL);
      // An empty name means the user cancelled: no file and no further message, so the count stays
      // at 2.
      chosen.clear();
      button(&dialog, "printFileButton")->click();
      QCOMPARE(messages.size(), 2);
      ShellPrompts::setFileHandler(nullptr);
    }

    // The fixed texts of the print window and of the style sheet editor.
    void formTexts_data()
    {
      QTest::addColumn<QString>("actual");
      QTest::addColumn<QString>("expected");
      // The rows keep copies of the texts, so the window may go out of scope before formTexts()
      // runs.
      PrintDialog window(nullptr, firmware, *settings, model);
      PrintDialog* dialog = &window;
      QTest::newRow("print window title") << dialog->windowTitle() << "Glider";
      QTest::newRow("close button") << button(dialog, "closeButton")->text() << "Close";
      QTest::newRow("style button") << button(dialog, "styleButton")->text() << "Style";
      QTest::newRow("print button") << button(dialog, "printButton")->text() << "Print";
      QTest::newRow("print to file button") << button(dialog, "printFileButton")->text() << "Print to file";
      ShellPrompts::FileRequest asked{};
      // Keeps the whole request, so one click serves the rows for caption, filter and start
      // folder. The empty answer cancels the export.
      ShellPrompts::setFileHandler([&](QWidget*, const ShellPrompts::FileRequest& request) {
        asked = request;
        return QString();
      });
      button(dialog, "printFileButton")->click();
      // The handler writes to a local variable and has to be removed before that goes away.
      ShellPrompts::setFileHandler(nullptr);
      QTest::newRow("file dialog caption") << asked.caption << "Select PDF output file";
      QTest::newRow("file dialog filter")
        << asked.filter << "PDF Files(*.pdf);;ODF files (*.odt);;HTML-Files (*.htm *.html);;All Files (*)";
      QTest::newRow("file dialog start folder") << asked.start << "";

      StyleEditDialog editor(nullptr, "modelprt.css");
      QTest::newRow("editor title") << editor.windowTitle() << "Style Sheet Editor";
      QTest::newRow("editor note") << editor.findChild<QLabel*>("label")->text()
                                   << "This feature does not validate your changes and assumes you are familiar with "
                                      "CSS syntax for QT.";
      QTest::newRow("reset button") << button(&editor, "pbDefault")->text() << "&Reset to default";
      QTest::newRow("cancel button") << button(&editor, "pbCancel")->text() << "&Cancel";
      QTest::newRow("ok button") << button(&editor, "pbOK")->text() << "&OK";
      // Qt derives a shortcut from the "&" in a button's text, here Alt+O; this row expects that
      // the button has none.
      QTest::newRow("ok button shortcut") << button(&editor, "pbOK")->shortcut().toString() << "";
      QPlainTextEdit* text = editor.findChild<QPlainTextEdit*>("pteStyle");
      QTest::newRow("editor font") << QString("%1 %2").arg(text->font().family()).arg(text->font().pointSize())
                                   << "monospace 10";
    }

    void formTexts()
    {
      QFETCH(QString, actual);
      QFETCH(QString, expected);
      QCOMPARE(actual, expected);
    }

    void styleEditorOkWithoutTyping()
    {
      StyleEditDialog dialog(nullptr, "modelprt.css");
      QVERIFY(dialog.styleText().contains(".mpc-diff1"));
      dialog.show();
      // OK on untouched text must not save a copy of the default sheet: such a copy would count as
      // a custom one from then on.
      button(&dialog, "pbOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QVERIFY(!QFile::exists(customPath()));
    }

    void styleEditorWritesCustomCopy()
    {
      StyleEditDialog dialog(nullptr, "modelprt.css");
      dialog.show();
      // Replacing the text by code has to count as an edit just as typing does.
      dialog.findChild<QPlainTextEdit*>("pteStyle")->setPlainText("td { color: blue; }");
      button(&dialog, "pbOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(readFile(customPath()), QByteArray("td { color: blue; }"));
    }

    void resetThenCancelKeepsCustomCopy()
    {
      // Written before the editor is built, as the constructor loads the text.
      writeCustom("p { color: red; }");
      StyleEditDialog dialog(nullptr, "modelprt.css");
      QCOMPARE(dialog.styleText(), QString("p { color: red; }"));
      dialog.show();
      button(&dialog, "pbDefault")->click();
      // Reset only exchanges the text in the editor; the custom file stays until OK, so Cancel can
      // still keep it.
      QVERIFY(dialog.styleText().contains(".mpc-section-title"));
      button(&dialog, "pbCancel")->click();
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QCOMPARE(readFile(customPath()), QByteArray("p { color: red; }"));
    }

    void resetThenOkDeletesCustomCopy()
    {
      writeCustom("p { color: red; }");
      StyleEditDialog dialog(nullptr, "modelprt.css");
      dialog.show();
      button(&dialog, "pbDefault")->click();
      button(&dialog, "pbOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      // OK after a reset deletes the custom file instead of writing the default text into it.
      QVERIFY(!QFile::exists(customPath()));
    }

    void resetEditOkWritesEditedText()
    {
      writeCustom("p { color: red; }");
      StyleEditDialog dialog(nullptr, "modelprt.css");
      dialog.show();
      button(&dialog, "pbDefault")->click();
      // An edit after the reset overrides it, even when the new text is empty: the file is
      // written, not deleted.
      dialog.findChild<QPlainTextEdit*>("pteStyle")->setPlainText("");
      button(&dialog, "pbOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      // Needed beside the next check, since readFile() returns empty bytes for a missing file too.
      QVERIFY(QFile::exists(customPath()));
      QCOMPARE(readFile(customPath()), QByteArray());
    }

    void failedWriteKeepsDialogOpen()
    {
      // A folder in the place of the file makes the write fail. init() removes files only, so the
      // test takes the folder away itself.
      QVERIFY(QDir().mkpath(customPath()));
      StyleEditDialog dialog(nullptr, "modelprt.css");
      dialog.show();
      QCOMPARE(messages.size(), 0);
      dialog.findChild<QPlainTextEdit*>("pteStyle")->setPlainText("typed text");
      button(&dialog, "pbOK")->click();
      QCOMPARE(messages.size(), 1);
      QVERIFY(messages.first().text.startsWith("Cannot update custom style modelprt.css\nError: "));
      // The dialog stays open with the typed text, so the user loses nothing and can try again.
      QVERIFY(dialog.isVisible());
      QCOMPARE(dialog.styleText(), QString("typed text"));
      // With the obstacle gone, the second OK in the same dialog has to succeed.
      QDir(customPath()).removeRecursively();
      button(&dialog, "pbOK")->click();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(readFile(customPath()), QByteArray("typed text"));
    }

    void styleButtonRebuildsReport()
    {
      PrintDialog dialog(nullptr, firmware, *settings, model);
      dialog.show();
      QVERIFY(dialog.reportDocument()->defaultStyleSheet().contains(".mpc-diff1"));
      bool edited = false;
      // The click on the style button doesn't return until the modal editor closes. The timer is
      // therefore set beforehand and fires inside the editor's own event loop.
      QTimer::singleShot(0, [&]() {
        StyleEditDialog* editor = qobject_cast<StyleEditDialog*>(QApplication::activeModalWidget());
        // Without an editor edited stays false, and the check after the click reports it.
        if (!editor)
          return;
        editor->findChild<QPlainTextEdit*>("pteStyle")->setPlainText("td { color: teal; }");
        button(editor, "pbOK")->click();
        edited = true;
      });
      button(&dialog, "styleButton")->click();
      QVERIFY(edited);
      // The report must be rebuilt with the new sheet right after OK, in the window that is
      // already open.
      QCOMPARE(dialog.reportDocument()->defaultStyleSheet(), QString("td { color: teal; }"));
      QVERIFY(dialog.reportHtml().contains("Glider"));
    }

    void previewLauncherOpensWindow()
    {
      installPrintingLaunchers();
      QWidget parent;
      RadioData radio;
      radio.models.resize(2);
      // Only index 1 holds the model, so the title "Glider" shows that the index was used.
      radio.models[1] = model;
      ShellLaunchers::instance().printPreview(&parent, firmware, radio, 1);
      // The launcher returns no window, so it is looked up among the children of the parent passed
      // in.
      PrintDialog* dialog = parent.findChild<PrintDialog*>();
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("Glider"));
      QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
      QVERIFY(dialog->isVisible());
      QPointer<PrintDialog> guard = dialog;
      dialog->close();
      // The first window has to be gone before the next call, or the last check would find it.
      QTRY_VERIFY(guard.isNull());
      // Two models have the indexes 0 and 1; index 2 must open nothing.
      ShellLaunchers::instance().printPreview(&parent, firmware, radio, 2);
      QVERIFY(!parent.findChild<PrintDialog*>());
    }

    // The print window of a document's model (Ctrl+P in the models list), then a delete, or a
    // move by Cut and Insert at the first row, in the list: the window closes when its model
    // leaves the document, and stays on its model when it or others are moved. Style then OK builds the
    // report again from the model the window shows.
    void windowFollowsItsModel_data()
    {
      // Each row names the radio, whether empty slots are removed, the change, the models it is
      // applied to and whether the window survives. The document always starts as ALPHA, GLIDER,
      // TRAINER with the window on GLIDER.
      QTest::addColumn<QString>("firmware");
      QTest::addColumn<bool>("removeSlots");
      QTest::addColumn<QString>("change");
      QTest::addColumn<QStringList>("models");
      QTest::addColumn<bool>("staysOpen");
      const QString x9d = "kelvra-x9d+";
      const QString x12s = "kelvra-x12s";
      QTest::newRow("X9D+, own model deleted") << x9d << false << "delete" << QStringList{"GLIDER"} << false;
      QTest::newRow("X9D+, slots removed, own model deleted") << x9d << true << "delete" << QStringList{"GLIDER"} << false;
      // Here GLIDER's own row can change from 1 to 0, so a window tied to a row number would lose
      // its model.
      QTest::newRow("X9D+, slots removed, model above deleted") << x9d << true << "delete" << QStringList{"ALPHA"} << true;
      QTest::newRow("X9D+, model below deleted") << x9d << false << "delete" << QStringList{"TRAINER"} << true;
      QTest::newRow("X9D+, model below moved above") << x9d << false << "move" << QStringList{"TRAINER"} << true;
      QTest::newRow("X9D+, own model moved") << x9d << false << "move" << QStringList{"GLIDER"} << true;
      QTest::newRow("X9D+, slots removed, own model moved") << x9d << true << "move" << QStringList{"GLIDER"} << true;
      QTest::newRow("X12S, own model deleted") << x12s << false << "delete" << QStringList{"GLIDER"} << false;
      QTest::newRow("X12S, model above deleted") << x12s << false << "delete" << QStringList{"ALPHA"} << true;
      // All three are selected and deleted in one step, the window's model among them.
      QTest::newRow("X12S, every model deleted") << x12s << false << "delete" << QStringList{"ALPHA", "GLIDER", "TRAINER"} << false;
    }

    void windowFollowsItsModel()
    {
      // This local string hides the member of the same name for the rest of the test.
      QFETCH(QString, firmware);
      QFETCH(bool, removeSlots);
      QFETCH(QString, change);
      QFETCH(QStringList, models);
      QFETCH(bool, staysOpen);
      installPrintingLaunchers();
      // Read before anything is changed, so that the guard below can put the shared state back.
      Firmware* previous = getCurrentFirmware();
      const bool removedSlots = g.removeModelSlots();
      const int newModelAction = g.newModelAction();
      g.removeModelSlots(removeSlots);
      g.newModelAction(0);
      useFirmware(firmware);
      ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
        messages.append(message);
        // Picks Yes where a question offers it, so a confirmation doesn't stop the change; other
        // messages get OK.
        return message.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok;
      });
      QMdiArea area;
      area.resize(1000, 700);
      MdiChild* child = new MdiChild();
      // Runs on each way out, including a failed check and the early return below. It is declared
      // after area and so runs first: the child is deleted while its parent still exists.
      const auto restore = qScopeGuard([&]() {
        child->setWindowModified(false);
        delete child;
        g.removeModelSlots(removedSlots);
        g.newModelAction(newModelAction);
        Firmware::setCurrentVariant(previous);
        g.profile[g.id()].fwType(previous->getId());
        ShellPrompts::setMessageHandler([this](QWidget*, const ShellPrompts::Message& message) {
          messages.append(message);
          return QMessageBox::Ok;
        });
      });
      child->newFile(false);
      const QStringList names{"ALPHA", "GLIDER", "TRAINER"};
      for (int i = 0; i < names.size(); ++i) {
        // A radio without a fixed model count (X12S) starts with no slot: models are appended.
        const int slot = child->newModel(i < child->getRadioData().models.size() ? i : -1);
        QVERIFY(slot >= 0);
        // The name ends in a zero only if the field's last byte was zero before; the names used
        // here are far shorter than the limit needs.
        std::strncpy(child->getRadioData().models[slot].name, qPrintable(names[i]), sizeof(ModelData::name) - 1);
      }
      child->refresh();
      area.addSubWindow(child);
      area.show();
      // Keyboard shortcuts reach the list only in an active window.
      QApplication::setActiveWindow(&area);
      QVERIFY(QTest::qWaitForWindowActive(&area));

      QTreeView* list = child->findChild<QTreeView*>("modelsList");
      QVERIFY(list);
      // Looks a model up by name each time, because rows shift with every change. It skips empty
      // slots and gives -1 when the name is gone.
      auto rowOf = [child](const QString& name) {
        const RadioData& radio = child->getRadioData();
        for (int row = 0; row < radio.models.size(); ++row) {
          if (!radio.models[row].isEmpty() && QString(radio.models[row].name) == name)
            return row;
        }
        return -1;
      };
      auto click = [child, list](int row, Qt::KeyboardModifiers modifiers) {
        const QModelIndex index = child->getModelsListModel()->getIndexForModel(row);
        // Scrolls first, since a row outside the viewport has no point that a mouse click could
        // hit.
        list->scrollTo(index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualRect(index).center());
      };
      click(rowOf("GLIDER"), Qt::NoModifier);
      QCOMPARE(child->getCurrentModel(), rowOf("GLIDER"));
      QTest::keyClick(list, Qt::Key_P, Qt::ControlModifier);
      // The print window is a child of the document window, which is where the shortcut leaves it.
      QPointer<PrintDialog> dialog = child->findChild<PrintDialog*>();
      QVERIFY(dialog);
      QCOMPARE(dialog->windowTitle(), QString("GLIDER"));
      QVERIFY(dialog->reportHtml().contains("GLIDER"));

      // The print window may have become active when it opened, so activation goes back before the
      // list gets more input.
      QApplication::setActiveWindow(&area);
      QVERIFY(QTest::qWaitForWindowActive(&area));
      // The first click selects one row alone; the following ones hold Ctrl to add to the
      // selection.
      for (int i = 0; i < models.size(); ++i)
        click(rowOf(models[i]), i ? Qt::ControlModifier : Qt::NoModifier);
      if (change == "delete") {
        QTest::keyClick(list, Qt::Key_Delete);
        for (const QString& name : models)
          QCOMPARE(rowOf(name), -1);
      }
      else {
        QTest::keyClick(list, Qt::Key_X, Qt::ControlModifier);
        // The row that is selected when Insert is pressed is the target, so the cut model has to
        // end at row 0.
        click(0, Qt::NoModifier);
        QTest::keyClick(list, Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(rowOf(models.first()), 0);
      }

      if (!staysOpen) {
        // The window is deleted through the event loop, so the test waits for the pointer to turn
        // null.
        QTRY_VERIFY(dialog.isNull());
        return;
      }
      QVERIFY(dialog && dialog->isVisible());
      bool accepted = false;
      // Must be scheduled before the click, as in styleButtonRebuildsReport(). OK is pressed
      // without an edit: just the rebuild matters here.
      QTimer::singleShot(0, [&]() {
        if (StyleEditDialog* editor = qobject_cast<StyleEditDialog*>(QApplication::activeModalWidget())) {
          button(editor, "pbOK")->click();
          accepted = true;
        }
      });
      button(dialog, "styleButton")->click();
      QVERIFY(accepted);
      QCOMPARE(dialog->windowTitle(), QString("GLIDER"));
      // A window that remembered only its row could now print ALPHA or TRAINER, so the rebuilt
      // text is checked for their absence too.
      const QString report = dialog->reportDocument()->toPlainText();
      QVERIFY2(report.contains("GLIDER"), qPrintable(report));
      QVERIFY2(!report.contains("TRAINER") && !report.contains("ALPHA"), qPrintable(report));
    }

    void reportFollowsStyleSheet()
    {
      // Written before the window exists, so the constructor has to pick the custom sheet up
      // without the editor being used.
      writeCustom(".mpc-diff1 { color: purple; }");
      PrintDialog dialog(nullptr, firmware, *settings, model);
      QCOMPARE(dialog.reportDocument()->defaultStyleSheet(), QString(".mpc-diff1 { color: purple; }"));
    }
};

// Supplies main() with a QApplication; the moc output for the class above is compiled in through
// the include.
QTEST_MAIN(TestPrintDialog)
#include "tst_printdialog.moc"
