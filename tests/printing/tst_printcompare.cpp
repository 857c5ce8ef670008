/*
 * Hands models to a CompareDialog the way a drag would and checks what the window makes of them:
 * columns, header cells, report, PDF and stored geometry. modelsPayload() builds the mime data,
 * which goes in through handleMimeData() or as drag and drop events; the header helpers then read
 * back what the layout holds. Tests that call handleMimeData() directly call compare() before they
 * look at the header or the report. Each test makes its own dialogs, but the firmware and the
 * settings in g are shared, so initTestCase() has to run first.
 */
#include "printtestsupport.h"

#include "comparedialog.h"
#include "generalsettings.h"
#include "mdichild.h"
#include "modeldata.h"
#include "radiodata.h"
#include "shellprompts.h"
#include "treemodel.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>

#include <cstring>

// The compare window: models dropped in, removed again, exported.
class TestPrintCompare : public QObject
{
    Q_OBJECT

  private:
    // Set once in initTestCase(); the dialogs of all tests are built with it.
    Firmware* firmware = nullptr;
    // Receives the exported PDFs and is deleted, with its content, together with the test object.
    QTemporaryDir dir;

    // Encodes one used model per name through TreeModel, so the payload has the same form as a
    // drag from a models list. The caller owns the result, which is why the tests hold it in a
    // QScopedPointer.
    static QMimeData* modelsPayload(const QStringList& names, bool withSettings = false)
    {
      RadioData radio;
      radio.models.resize(names.size());
      QVector<int> indexes;
      for (int i = 0; i < names.size(); i++) {
        radio.models[i].clear();
        radio.models[i].used = true;
        // strncpy adds no terminator when the name fills the limit, so the last byte of the field
        // has to be zero already after clear().
        strncpy(radio.models[i].name, names[i].toLatin1().constData(), sizeof(radio.models[i].name) - 1);
        radio.models[i].mixLines[0].destCh = 1;
        radio.models[i].mixLines[0].srcRaw = RawSource(SRC_ANALOG, 0);
        // Gives 10, 20, 30 for three names, so models of one payload differ in their first mix.
        // The count starts again at 10 in the next payload.
        radio.models[i].mixLines[0].weight = 10 * (i + 1);
        indexes << i;
      }
      QByteArray data;
      TreeModel::encodeModelsData(radio, indexes, &data);
      QMimeData* mime = new QMimeData();
      mime->setData(TreeModel::modelsMimeType(), data);
      if (withSettings) {
        // The general settings travel as the tag byte 'G' followed by the raw bytes of the struct,
        // so the payload is only meaningful to code built with the same struct layout.
        QByteArray general(1, 'G');
        general.append(reinterpret_cast<const char*>(&radio.generalSettings), sizeof(GeneralSettings));
        mime->setData(TreeModel::generalMimeType(), general);
      }
      return mime;
    }

    // The header cells that the header row holds now.
    static QList<QWidget*> headerCells(CompareDialog& dialog)
    {
      QList<QWidget*> cells;
      QHBoxLayout* layout = dialog.findChild<QHBoxLayout*>("layout_modelNames");
      // A missing layout ends the loop at once and gives an empty list.
      for (int i = 0; layout && i < layout->count(); i++) {
        // Spacers and nested layouts have no widget and are skipped, so a position in the result
        // counts cells and not layout items.
        if (QWidget* cell = layout->itemAt(i)->widget())
          cells << cell;
      }
      return cells;
    }

    // Follows the layout order, so position i is the name above column i. Each cell has to contain
    // a label.
    static QStringList headerNames(CompareDialog& dialog)
    {
      QStringList names;
      for (QWidget* cell : headerCells(dialog))
        names << cell->findChild<QLabel*>()->text();
      return names;
    }

    // The pointers are good only until the header is rebuilt, which deletes the old cells; ask
    // again after each change.
    static QList<QToolButton*> removeButtons(CompareDialog& dialog)
    {
      QList<QToolButton*> buttons;
      for (QWidget* cell : headerCells(dialog))
        buttons << cell->findChild<QToolButton*>();
      return buttons;
    }

  private slots:
    void initTestCase()
    {
      firmware = useFirmware("kelvra-x9d+");
      // The action is part of the shared settings, so it is fixed before
      // modelDragBringsWindowToFront() creates a model.
      g.newModelAction(0);
      QVERIFY(dir.isValid());
    }

    void dropsAddColumns()
    {
      CompareDialog dialog(nullptr, firmware);
      dialog.show();
      // The empty name is deliberate: it sits in the second column and must be shown as "Unnamed
      // Model 2", counted from one.
      QScopedPointer<QMimeData> first(modelsPayload({"One", ""}, true));
      QVERIFY(dialog.handleMimeData(first.data()));
      QCOMPARE(dialog.modelCount(), 2);
      QScopedPointer<QMimeData> second(modelsPayload({"Three"}));
      QVERIFY(dialog.handleMimeData(second.data()));
      dialog.compare();
      QCOMPARE(dialog.modelCount(), 3);
      QCOMPARE(headerNames(dialog), QStringList({"One", "Unnamed Model 2", "Three"}));
      const QString html = dialog.reportHtml();
      // The section title spans one column per model, so two models and then one more give 3.
      QVERIFY(html.contains("colspan='3'>General</td>"));
      // The weights are now 10, 20 and 10, because the second payload counts from its own first
      // model. That leaves the report with differences to mark.
      QVERIFY(html.contains("<span class='mpc-diff2'>"));
      QVERIFY(html.contains("<span class='mpc-diff1'>"));

      // A payload without models has to be refused through the return value and must leave the
      // three columns alone.
      QMimeData text;
      text.setText("not a model");
      QVERIFY(!dialog.handleMimeData(&text));
      QCOMPARE(dialog.modelCount(), 3);
    }

    void refusesOtherDrags()
    {
      CompareDialog dialog(nullptr, firmware);
      QMimeData text;
      text.setText("x");
      QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
      // sendEvent() delivers before it returns, so the accepted flag can be read on the next line
      // without an event loop.
      QCoreApplication::sendEvent(&dialog, &refused);
      QVERIFY(!refused.isAccepted());
      QScopedPointer<QMimeData> models(modelsPayload({"A"}));
      QDragEnterEvent accepted(QPoint(5, 5), Qt::CopyAction, models.data(), Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&dialog, &accepted);
      QVERIFY(accepted.isAccepted());
      QDropEvent drop(QPointF(5, 5), Qt::CopyAction, models.data(), Qt::LeftButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&dialog, &drop);
      QCOMPARE(dialog.modelCount(), 1);
      // No compare() is called here: after a real drop event the report must be there without it.
      QVERIFY(dialog.reportHtml().contains("colspan='1'>General</td>"));
    }

    // Pressing a models list brings its main window to the front; a drag of models that starts
    // there brings the compare window back in front, so the drop lands on it.
    void modelDragBringsWindowToFront()
    {
      MdiChild document;
      document.newFile(false);
      QCOMPARE(document.newModel(0), 0);
      // The name is written straight into the radio data, past the list's model, so refresh() has
      // to follow before the list is used.
      std::strcpy(document.getRadioData().models[0].name, "Dragged");
      document.refresh();
      document.show();
      QVERIFY(QTest::qWaitForWindowExposed(&document));
      CompareDialog dialog(nullptr, firmware);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      // The compare window was shown last, so the document is brought forward first; otherwise the
      // later check could pass without the drag doing anything. Activation is up to the window
      // system, hence the wait.
      document.activateWindow();
      QTRY_VERIFY(document.isActiveWindow());

      QTreeView* list = document.findChild<QTreeView*>("modelsList");
      TreeModel* model = document.getModelsListModel();
      const QModelIndex row = model->getIndexForModel(0);
      // Other data dragged over the list leaves the windows as they are.
      QMimeData text;
      text.setText("x");
      QDragEnterEvent other(list->visualRect(row).center(), Qt::MoveAction, &text, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(list->viewport(), &other);
      // A wrong activation would arrive late, so the test waits before it checks that nothing
      // changed. QTRY_VERIFY would pass at once here.
      QTest::qWait(50);
      QVERIFY(document.isActiveWindow());

      // The same mime data serves all the events below and has to outlive them.
      QScopedPointer<QMimeData> dragged(model->mimeData({row, row.sibling(row.row(), 1)}));
      QDragEnterEvent enter(list->visualRect(row).center(), Qt::MoveAction, dragged.data(), Qt::LeftButton,
                            Qt::NoModifier);
      // A scroll area gets its drag events through the viewport, not through the view itself.
      QApplication::sendEvent(list->viewport(), &enter);
      QTRY_VERIFY(dialog.isActiveWindow());
      // A second compare window stays behind while the drag is over the first one.
      CompareDialog second(nullptr, firmware);
      second.show();
      QVERIFY(QTest::qWaitForWindowExposed(&second));
      dialog.activateWindow();
      QTRY_VERIFY(dialog.isActiveWindow());
      QDragEnterEvent elsewhere(QPoint(5, 5), Qt::CopyAction, dragged.data(), Qt::LeftButton, Qt::NoModifier);
      // The event goes to a child of the first window, as in a real drag over its report, and must
      // not bring the second window forward.
      QApplication::sendEvent(dialog.findChild<QTextEdit*>("textEdit")->viewport(), &elsewhere);
      QTest::qWait(50);
      QVERIFY(dialog.isActiveWindow());
      // Then over the compare window and dropped there.
      QDragEnterEvent over(QPoint(5, 5), Qt::CopyAction, dragged.data(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&dialog, &over);
      QVERIFY(over.isAccepted());
      QDropEvent drop(QPointF(5, 5), Qt::CopyAction, dragged.data(), Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(&dialog, &drop);
      QCOMPARE(headerNames(dialog), QStringList({"Dragged"}));
      // newModel() changed the document; clearing the flag lets it go out of scope as one with
      // nothing to save.
      document.setWindowModified(false);
    }

    void removeButtonRemovesItsModel()
    {
      CompareDialog dialog(nullptr, firmware);
      dialog.show();
      QScopedPointer<QMimeData> payload(modelsPayload({"One", "Two", "Three"}));
      QVERIFY(dialog.handleMimeData(payload.data()));
      dialog.compare();
      QList<QToolButton*> buttons = removeButtons(dialog);
      QCOMPARE(buttons.size(), 3);
      // QPointer turns null when the button is deleted, which is how the test sees when the old
      // header goes away.
      QPointer<QToolButton> middle = buttons.at(1);
      QCOMPARE(middle->property("index").toInt(), 1);
      QCOMPARE(middle->toolTip(), QString("Click to remove this model."));
      // The click rebuilds the header later; the button outlives its own click.
      QTest::mouseClick(middle, Qt::LeftButton);
      // Still 3 right after the click: the removal waits for the event loop, because deleting the
      // button inside its own click handler would pull it away under the running code.
      QCOMPARE(dialog.modelCount(), 3);
      QVERIFY(!middle.isNull());
      QTRY_COMPARE(dialog.modelCount(), 2);
      QTRY_VERIFY(middle.isNull());
      QCOMPARE(headerNames(dialog), QStringList({"One", "Three"}));
      buttons = removeButtons(dialog);
      QCOMPARE(buttons.size(), 2);
      // "Three" moved from column 2 to column 1, and its button has to carry the new index, or the
      // next click would remove the wrong model.
      QCOMPARE(buttons.at(1)->property("index").toInt(), 1);

      // An index past the last column is ignored.
      dialog.removeModel(5);
      QCOMPARE(dialog.modelCount(), 2);
      // After the first call the remaining model moves to index 0, so the same call twice empties
      // the window.
      dialog.removeModel(0);
      dialog.removeModel(0);
      QCOMPARE(dialog.modelCount(), 0);
      QCOMPARE(headerNames(dialog), QStringList());
      QVERIFY(dialog.reportHtml().isEmpty());
      QVERIFY(dialog.reportDocument()->isEmpty());
    }

    // The fixed texts of the compare window and of its header cells.
    void formTexts_data()
    {
      // The actual texts are copied into the rows while the dialog lives; formTexts() then
      // compares them after it is gone.
      QTest::addColumn<QString>("actual");
      QTest::addColumn<QString>("expected");
      CompareDialog dialog(nullptr, firmware);
      QTest::newRow("window title") << dialog.windowTitle() << "Compare Models";
      QTest::newRow("drop hint") << dialog.findChild<QLabel*>("label")->text()
                                 << "To compare models, drag and drop them anywhere in this window.";
      const char* const buttons[][2] = {
        {"closeButton", "Close"}, {"styleButton", "Style"}, {"printButton", "Print"}, {"printFileButton", "Print to file"}};
      for (const auto& button : buttons)
        QTest::newRow(button[0]) << dialog.findChild<QPushButton*>(button[0])->text() << button[1];
      QScopedPointer<QMimeData> payload(modelsPayload({"One", ""}));
      QVERIFY(dialog.handleMimeData(payload.data()));
      dialog.compare();
      // value() yields an empty string when the header has too few cells, so the row fails instead
      // of the data function.
      QTest::newRow("named header") << headerNames(dialog).value(0) << "One";
      QTest::newRow("unnamed header") << headerNames(dialog).value(1) << "Unnamed Model 2";
      QTest::newRow("remove tooltip") << removeButtons(dialog).value(1)->toolTip() << "Click to remove this model.";
      QTest::newRow("header style") << headerCells(dialog).value(1)->findChild<QLabel*>()->styleSheet()
                                    << "font-weight: bold;";
      QString caption;
      // Takes the place of the file dialog: it notes the caption and returns an empty name, which
      // counts as cancelled.
      ShellPrompts::setFileHandler([&](QWidget*, const ShellPrompts::FileRequest& request) {
        caption = request.caption;
        return QString();
      });
      dialog.findChild<QPushButton*>("printFileButton")->click();
      // The handler refers to a local variable and must be gone before this function returns.
      ShellPrompts::setFileHandler(nullptr);
      QTest::newRow("file dialog caption") << caption << "Select PDF output file";
    }

    void formTexts()
    {
      QFETCH(QString, actual);
      QFETCH(QString, expected);
      QCOMPARE(actual, expected);
    }

    void headerShowsNamesAsTyped()
    {
      CompareDialog dialog(nullptr, firmware);
      dialog.show();
      QScopedPointer<QMimeData> payload(modelsPayload({"<b>x&y"}));
      QVERIFY(dialog.handleMimeData(payload.data()));
      dialog.compare();
      // text() returns the string as it was set, whatever the label draws, so the text format is
      // checked separately below.
      QLabel* name = nullptr;
      for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == "<b>x&y")
          name = label;
      }
      QVERIFY(name);
      // With QLabel's default format, a name with a tag in it could be drawn as markup.
      QCOMPARE(name->textFormat(), Qt::PlainText);
      // The report is HTML, so there the same name has to be escaped.
      QVERIFY(dialog.reportHtml().contains("&lt;b&gt;x&amp;y"));
    }

    void exportsLandscapePdf()
    {
      CompareDialog dialog(nullptr, firmware);
      QScopedPointer<QMimeData> payload(modelsPayload({"One", "Two"}));
      QVERIFY(dialog.handleMimeData(payload.data()));
      dialog.compare();
      QList<ShellPrompts::Message> messages;
      ShellPrompts::setMessageHandler([&](QWidget*, const ShellPrompts::Message& message) {
        messages.append(message);
        return QMessageBox::Ok;
      });
      // Has no suffix, so the file is expected as compare.pdf. The handler reads this variable by
      // reference and follows the later changes.
      QString chosen = dir.filePath("compare");
      ShellPrompts::setFileHandler([&](QWidget*, const ShellPrompts::FileRequest& request) {
        // Any other filter text looks like a cancelled dialog, and the check for the file then
        // fails.
        return request.filter == "Pdf File(*.pdf)" ? chosen : QString();
      });
      dialog.findChild<QPushButton*>("printFileButton")->click();
      QVERIFY(QFile::exists(dir.filePath("compare.pdf")));
      QCOMPARE(messages.size(), 1);
      QCOMPARE(messages.first().kind, ShellPrompts::KIND_INFORMATION);
      QCOMPARE(messages.first().text,
               "The report was written to " + QDir::toNativeSeparators(dir.filePath("compare.pdf")) + ".");
      // Restarts the count, so the two exports below give 1 and then 2.
      messages.clear();
      QProcess info;
      info.start("pdfinfo", {dir.filePath("compare.pdf")});
      QVERIFY(info.waitForFinished(30000));
      const QString text = QString::fromUtf8(info.readAllStandardOutput());
      // pdfinfo prints width before height, so landscape means the first number is larger, as in
      // about 842 x 595 for A4.
      const QRegularExpressionMatch size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+)").match(text);
      QVERIFY2(size.hasMatch(), qPrintable(text));
      QVERIFY(size.captured(1).toDouble() > size.captured(2).toDouble());

      // A suffix the user typed is kept here, unlike in PrintDialog::printModelToFile(), which
      // turns notes.txt into notes.txt.pdf.
      chosen = dir.filePath("kept.txt");
      dialog.findChild<QPushButton*>("printFileButton")->click();
      QVERIFY(QFile::exists(chosen));
      QCOMPARE(messages.size(), 1);
      QCOMPARE(messages.first().text, "The report was written to " + QDir::toNativeSeparators(chosen) + ".");
      // The folder is never created, so the write fails and has to be reported as critical.
      chosen = dir.filePath("missing/compare.pdf");
      dialog.findChild<QPushButton*>("printFileButton")->click();
      QCOMPARE(messages.size(), 2);
      QCOMPARE(messages.last().kind, ShellPrompts::KIND_CRITICAL);
      // Both handlers refer to locals of this test.
      ShellPrompts::setFileHandler(nullptr);
      ShellPrompts::setMessageHandler(nullptr);
    }

    void closeStoresGeometry_data()
    {
      QTest::addColumn<bool>("closeButton");
      QTest::newRow("frame's close button") << false;
      QTest::newRow("Close button") << true;
    }

    void closeStoresGeometry()
    {
      QFETCH(bool, closeButton);
      // Starts without stored geometry, so a value found after closing must come from this close.
      g.compareWinGeo(QByteArray());
      // Lives on the heap because WA_DeleteOnClose deletes it.
      QPointer<CompareDialog> dialog = new CompareDialog(nullptr, firmware);
      dialog->setAttribute(Qt::WA_DeleteOnClose);
      dialog->show();
      dialog->resize(777, 555);
      if (closeButton)
        dialog->findChild<QPushButton*>("closeButton")->click();
      else
        dialog->close();
      QVERIFY(!g.compareWinGeo().isEmpty());
      // The stored size has to be applied by the constructor already, since this window is never
      // shown.
      CompareDialog reopened(nullptr, firmware);
      QCOMPARE(reopened.size(), QSize(777, 555));
      // The deletion on close goes through the event loop, so the pointer may still be set here;
      // the last line lets the loop run until the window is gone.
      if (dialog)
        dialog->close();
      QTRY_VERIFY(dialog.isNull());
    }

    // At the window's default size no value, time or percentage is broken
    // across lines, however narrow the columns get.
    void defaultSizeKeepsValuesWhole()
    {
      // Drops the 777 x 555 that closeStoresGeometry() leaves behind; otherwise the window would
      // not open at its default size.
      g.compareWinGeo(QByteArray());
      CompareDialog dialog(nullptr, firmware);
      RadioData radio;
      radio.models.resize(2);
      QVector<int> indexes;
      for (int i = 0; i < 2; i++) {
        ModelData& model = radio.models[i];
        model.clear();
        model.used = true;
        strcpy(model.name, i ? "Two" : "One");
        // 305 seconds are 5 * 60 + 5, shown as 00:05:05. The second model gets one second more, so
        // the values differ.
        model.timers[0].val = 305 + i;
        model.outputs[i].min = -1024 + i;
        model.outputs[i].offset = -102 - i;
        model.mixLines[0].destCh = 1;
        model.mixLines[0].srcRaw = RawSource(SRC_ANALOG, 0);
        model.mixLines[0].weight = -100 + i;
        indexes << i;
      }
      QByteArray data;
      TreeModel::encodeModelsData(radio, indexes, &data);
      QMimeData payload;
      payload.setData(TreeModel::modelsMimeType(), data);
      QVERIFY(dialog.handleMimeData(&payload));
      dialog.show();
      dialog.compare();
      // Gives the shown window time to settle its size, which decides where the report's lines
      // break.
      QTest::qWait(50);
      QTextDocument* document = dialog.reportDocument();
      // Makes sure the values are in the report at all; an empty report would have no broken words
      // either.
      QVERIFY(document->toPlainText().contains("00:05:05"));
      QCOMPARE(wordsBrokenAcrossLines(document), QStringList());
    }
};

// Supplies main() with a QApplication. The moc output is included below because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestPrintCompare)
#include "tst_printcompare.moc"
