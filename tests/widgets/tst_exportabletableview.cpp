/*
 * Exercises a table view that exports cells as delimited text or HTML to the clipboard, to a file
 * and through its actions. Qt Test calls init() and cleanup() around each test, and around each
 * data row, so a test may change cells and headers freely. The expected strings derive from the
 * 2x3 table that init() builds. A function ending in _data supplies the rows that the test of the
 * same name fetches by column name. Several tests address actions by their position in
 * view->actions(), an order that actions() pins down.
 */
#include "exportabletableview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

class TestExportableTableView : public QObject
{
  Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void copyWithoutSelectionTakesAll();
    void selectedCellsOnly();
    void emptyFirstHeader();
    void cellsNeedingQuotes_data();
    void cellsNeedingQuotes();
    void htmlOfPlainCell();
    void htmlKeepsRolesAndEscapes();
    void htmlTemplate();
    void saveBySuffix_data();
    void saveBySuffix();
    void saveFailures();
    void saveActionTellsWhatFailed_data();
    void saveActionTellsWhatFailed();
    void actions();
    void copyHtmlAction();
    void sizeHintShowsEverything();

  private:
    QModelIndexList cells(const QList<QPair<int, int>> & positions) const;

    QStandardItemModel * model = nullptr;
    ExportableTableView * view = nullptr;
};

void TestExportableTableView::init()
{
  // Neither the model nor the view gets a parent, so cleanup() has to delete both.
  model = new QStandardItemModel(2, 3);
  model->setHorizontalHeaderLabels({"A", "B", "C"});
  // The column gives the letter and the row the number, counted from 1: r = 1, c = 1 becomes "b2".
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c)
      model->setItem(r, c, new QStandardItem(QString("%1%2").arg(QChar('a' + c)).arg(r + 1)));
  view = new ExportableTableView();
  view->setModel(model);
}

void TestExportableTableView::cleanup()
{
  // The view goes first, so it never refers to a model that is already gone.
  delete view;
  delete model;
}

// Turns (row, column) pairs into model indexes in the order given, which lets a test export cells
// without touching the selection. Positions must lie inside the model, otherwise the index is
// invalid.
QModelIndexList TestExportableTableView::cells(const QList<QPair<int, int>> & positions) const
{
  QModelIndexList list;
  for (const auto & p : positions)
    list << model->index(p.first, p.second);
  return list;
}

void TestExportableTableView::copyWithoutSelectionTakesAll()
{
  // The precondition of this case: with anything selected, the copy would be limited to those
  // cells.
  QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());
  view->copyText("\t");
  QCOMPARE(QApplication::clipboard()->text(), QString("A\tB\tC\na1\tb1\tc1\na2\tb2\tc2\n"));
  // Copying leaves the whole table selected, 2 rows by 3 columns, so the user sees what was taken.
  QCOMPARE(view->selectionModel()->selectedIndexes().size(), 6);
}

void TestExportableTableView::selectedCellsOnly()
{
  // The Select flag adds to the selection without clearing it, so both cells stay selected.
  view->selectionModel()->select(model->index(1, 1), QItemSelectionModel::Select);
  view->selectionModel()->select(model->index(1, 2), QItemSelectionModel::Select);
  view->copyText(" | ");
  // Column A has no selected cell, so its header is left out as well.
  QCOMPARE(QApplication::clipboard()->text(), QString("B | C\nb2 | c2\n"));
}

void TestExportableTableView::emptyFirstHeader()
{
  // An empty header contributes neither text nor a delimiter: the header line is "B" while the
  // body line keeps both cells.
  model->setHorizontalHeaderLabels({"", "B", "C"});
  QCOMPARE(view->toPlainText(cells({{0, 0}, {0, 1}}), ", "), QString("B\na1, b1\n"));
}

void TestExportableTableView::cellsNeedingQuotes_data()
{
  QTest::addColumn<QString>("delim");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("exported");

  // The space in the delimiter doesn't matter for quoting: "x,y" lacks the full ", " and is still
  // quoted because of its comma. The pipe row shows the same for " | ".
  QTest::newRow("csv comma") << ", " << "x,y" << "\"x,y\"";
  // Quotes inside a quoted cell are doubled, so the two around hi become four, plus the outer
  // pair.
  QTest::newRow("csv quote") << ", " << "say \"hi\"" << "\"say \"\"hi\"\"\"";
  QTest::newRow("csv line break") << ", " << "two\nlines" << "\"two\nlines\"";
  // Another format's separator is ordinary text here, so a pipe needs no quotes in comma output.
  QTest::newRow("csv plain") << ", " << "plain | text" << "plain | text";
  QTest::newRow("tab in tab") << "\t" << "x\ty" << "\"x\ty\"";
  QTest::newRow("comma in tab") << "\t" << "x,y" << "x,y";
  QTest::newRow("pipe in pipe") << " | " << "x|y" << "\"x|y\"";
  QTest::newRow("carriage return") << " | " << "x\ry" << "\"x\ry\"";
}

void TestExportableTableView::cellsNeedingQuotes()
{
  QFETCH(QString, delim);
  QFETCH(QString, text);
  QFETCH(QString, exported);
  model->item(0, 0)->setText(text);
  model->setHorizontalHeaderLabels({"Name", "B", "C"});
  // Both values go into one arg() call, so a percent sign in a cell could not be taken for a
  // marker. The first row expects the header line Name, B and then "x,y", b1 with its quotes.
  QCOMPARE(view->toPlainText(cells({{0, 0}, {0, 1}}), delim),
           QString("Name%1B\n%2%1b1\n").arg(delim, exported));
}

void TestExportableTableView::htmlOfPlainCell()
{
  // A cell without brushes, font or tooltip gets "initial" for both colours and no title
  // attribute. The blanks before the closing quote and bracket belong to the exact output.
  const QString expected = ExportableTableView::getDefaultHtmlTemplate().replace(
    "%1",
    "<thead>\n<tr>\n<th align='left'>A</th>\n</tr>\n</thead>\n"
    "<tbody>\n<tr>\n<td style='color: initial; background-color: initial; ' align='left' valign='middle' >a1</td>\n"
    "</tr>\n</tbody>\n");
  QCOMPARE(view->toHtml(cells({{0, 0}})), expected);
  // The comparison above uses the template on both sides and would miss a change to it, so its
  // text is checked literally here.
  QCOMPARE(ExportableTableView::getDefaultHtmlTemplate(),
           QString("<!DOCTYPE html>\n<html>\n<head><meta charset='utf-8'/><style>th, td {font-family: sans-serif; "
                   "padding: 3px 15px 3px 3px;}</style></head>\n<body>\n<table border=0 cellspacing=2>\n%1</table>\n"
                   "</body></html>"));
}

void TestExportableTableView::htmlKeepsRolesAndEscapes()
{
  QStandardItem * item = model->item(0, 0);
  // The text holds markup and a "%2", which must arrive escaped and unreplaced although the
  // template itself uses a percent marker.
  item->setText("<b>%2 & co</b>");
  item->setForeground(QColor(255, 0, 0));
  item->setBackground(QColor(0, 0, 255));
  item->setToolTip("model \"X\" <from file>");
  item->setTextAlignment(Qt::AlignRight | Qt::AlignTop);
  QFont font("Serif");
  font.setPointSize(12);
  item->setFont(font);
  model->item(0, 1)->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  model->setHorizontalHeaderLabels({"<A>", "B", "C"});

  const QString html = view->toHtml(cells({{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  QVERIFY(html.contains("<th align='left'>&lt;A&gt;</th>\n<th align='left'>B</th>\n"));
  QVERIFY2(html.contains("<td style='color: #ff0000; background-color: #0000ff; font: \"Serif\" 12pt;' "
                         "align='right' valign='top' title=\"model &quot;X&quot; &lt;from file&gt;\">"
                         "&lt;b&gt;%2 &amp; co&lt;/b&gt;</td>\n"),
           qPrintable(html));
  QVERIFY(html.contains("align='center' valign='bottom' >b1</td>"));
  QCOMPARE(html.count("<tr>"), 3);  // header row and two body rows
  // The blank in "<th " keeps "<thead>" from being counted. Four cells in two columns give two
  // headers, not four.
  QCOMPARE(html.count("<th "), 2);

  // A font family holding an apostrophe stays inside the style attribute.
  model->item(1, 0)->setFont(QFont("Bob's Font"));
  QVERIFY2(view->toHtml(cells({{1, 0}})).contains("font: \"Bob&#39;s Font\" "), qPrintable(html));
}

void TestExportableTableView::htmlTemplate()
{
  view->setHtmlTemplate("<x>%1</x>");
  // Eleven characters cover "<x>" (3), "<thead>" (7) and the line break (1).
  QCOMPARE(view->toHtml(cells({{0, 0}})).left(11), QString("<x><thead>\n"));
  QVERIFY(view->toHtml(cells({{0, 0}})).endsWith("</tbody>\n</x>"));
}

void TestExportableTableView::saveBySuffix_data()
{
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QString>("content");

  // A single arg() call replaces all occurrences of %1, so one pattern serves each delimiter.
  const QString all = "A%1B%1C\na1%1b1%1c1\na2%1b2%1c2\n";
  QTest::newRow("tab") << "log.tab" << all.arg("\t");
  QTest::newRow("csv") << "log.csv" << all.arg(", ");
  QTest::newRow("txt") << "log.txt" << all.arg(" | ");
  // The suffix is compared with its case, so "HTML" falls back to pipe text just like an unknown
  // or absent suffix.
  QTest::newRow("upper-case HTML is pipe text") << "log.HTML" << all.arg(" | ");
  QTest::newRow("no suffix") << "log" << all.arg(" | ");
}

void TestExportableTableView::saveBySuffix()
{
  QFETCH(QString, fileName);
  QFETCH(QString, content);
  QTemporaryDir dir;
  const QString path = dir.filePath(fileName);
  {
    QFile old(path);  // an existing file is replaced
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Longer than any expected content, so leftovers would show if the file were not truncated.
    // The enclosing block closes the file before the save starts.
    old.write(QByteArray(500, 'x'));
  }
  QVERIFY(view->saveToFile(view->getSelectedOrAll(), path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QCOMPARE(QString::fromUtf8(file.readAll()), content);
}

void TestExportableTableView::saveFailures()
{
  QTemporaryDir dir;
  // An empty index list is refused before a file is created.
  QVERIFY(!view->saveToFile(QModelIndexList(), dir.filePath("a.tab")));
  QVERIFY(!QFile::exists(dir.filePath("a.tab")));
  QVERIFY(!view->saveToFile(cells({{0, 0}}), dir.filePath("missing/a.tab")));

  model->item(0, 0)->setText(QString::fromUtf8("Ä ü"));
  QVERIFY(view->saveToFile(cells({{0, 0}}), dir.filePath("u.html")));
  QFile file(dir.filePath("u.html"));
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The bytes are the UTF-8 forms of the two umlauts, so the check doesn't depend on the local
  // encoding.
  QVERIFY(file.readAll().contains("\xc3\x84 \xc3\xbc"));
}

void TestExportableTableView::saveActionTellsWhatFailed_data()
{
  QTest::addColumn<QString>("fileName");  // empty: the dialog is cancelled
  QTest::addColumn<bool>("written");
  QTest::newRow("into a missing folder") << "missing/log.csv" << false;
  QTest::newRow("written") << "log.csv" << true;
  QTest::newRow("dialog cancelled") << "" << false;
}

// "Save selection to file" answered in its file dialog: a file that can't be written is named in a
// message box with the reason; a written file or a cancelled dialog shows none.
void TestExportableTableView::saveActionTellsWhatFailed()
{
  QFETCH(QString, fileName);
  QFETCH(bool, written);
  QTemporaryDir dir;
  const QString path = dir.filePath(fileName);
  QStringList dialogs;
  QStringList boxes;
  QTimer answer;
  answer.setInterval(10);
  // trigger() blocks while a dialog is open, so the answers must come from a timer running inside
  // the dialog's own event loop. Each tick handles whichever modal widget is active: first the
  // file dialog, then a message box if one follows. With no modal widget both casts yield null and
  // the tick does nothing.
  connect(&answer, &QTimer::timeout, [&]() {
    QWidget * modal = QApplication::activeModalWidget();
    if (QFileDialog * dialog = qobject_cast<QFileDialog *>(modal)) {
      dialogs << dialog->windowTitle();
      if (fileName.isEmpty()) {
        dialog->reject();
      }
      else {
        // Typed as a whole path, as a pilot may: the dialog takes it as it stands.
        QLineEdit * name = dialog->findChild<QLineEdit *>("fileNameEdit");
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
      }
    }
    else if (QMessageBox * box = qobject_cast<QMessageBox *>(modal)) {
      boxes << box->windowTitle() + "|" + box->text();
      box->close();
    }
  });
  // Has to run before trigger(), which would otherwise wait for an answer that never comes.
  answer.start();
  QAction * save = view->actions().at(5);
  save->trigger();
  answer.stop();

  QCOMPARE(dialogs, QStringList{"Save to file"});
  // For the cancelled row the path is the temporary folder itself, which exists, so the check asks
  // for a file.
  QCOMPARE(QFileInfo(path).isFile(), written);
  if (written || fileName.isEmpty()) {
    QCOMPARE(boxes, QStringList());
    return;
  }
  QCOMPARE(boxes.size(), 1);
  QVERIFY2(boxes.at(0).startsWith("Save to file|Cannot write file " + QDir::toNativeSeparators(path) + ":\n"),
           qPrintable(boxes.at(0)));
  // The reason the system gave follows the name.
  QVERIFY2(boxes.at(0).section(":\n", 1).size() > 1, qPrintable(boxes.at(0)));
}

void TestExportableTableView::actions()
{
  const QList<QAction *> actions = view->actions();
  QCOMPARE(actions.size(), 6);
  QCOMPARE(actions.at(0)->text(), QString("Select All"));
  // The "delim" property carries the text put between cells. The HTML action holds the word "html"
  // there instead of a separator.
  QCOMPARE(actions.at(1)->property("delim").toString(), QString("\t"));
  QCOMPARE(actions.at(2)->property("delim").toString(), QString(", "));
  QCOMPARE(actions.at(2)->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  QCOMPARE(actions.at(3)->property("delim").toString(), QString(" | "));
  QCOMPARE(actions.at(4)->property("delim").toString(), QString("html"));
  QCOMPARE(actions.at(5)->text(), QString("Save selection to file"));
  QCOMPARE(view->contextMenuPolicy(), Qt::CustomContextMenu);

  view->selectionModel()->select(model->index(0, 2), QItemSelectionModel::Select);
  actions.at(2)->trigger();
  // With one selected cell the comma never appears, just the header and the value on their own
  // lines.
  QCOMPARE(QApplication::clipboard()->text(), QString("C\nc1\n"));
  actions.at(0)->trigger();
  QCOMPARE(view->selectionModel()->selectedIndexes().size(), 6);
}

void TestExportableTableView::copyHtmlAction()
{
  view->selectionModel()->select(model->index(1, 0), QItemSelectionModel::Select);
  view->actions().at(4)->trigger();
  const QMimeData * mime = QApplication::clipboard()->mimeData();
  // Checked first because the next line dereferences the pointer.
  QVERIFY(mime && mime->hasHtml());
  QCOMPARE(mime->html(), view->toHtml(cells({{1, 0}})));
}

void TestExportableTableView::sizeHintShowsEverything()
{
  // QTableView makes its size hint functions for rows and columns protected, while they are public
  // in the base class, hence the reference.
  const QAbstractItemView & base = *view;
  int width = 0;
  for (int c = 0; c < model->columnCount(); ++c)
    width += base.sizeHintForColumn(c);
  const QSize hint = view->sizeHint();
  QCOMPARE(hint.width(), width + view->verticalScrollBar()->sizeHint().width() + 60);
  // The height is the first row's hint times the number of rows, so rows are taken to be equally
  // high.
  QCOMPARE(hint.height(), base.sizeHintForRow(0) * model->rowCount());

  // The hint must follow the model: after a third row it is three row heights, with no call to
  // refresh it.
  model->appendRow(new QStandardItem("a3"));
  QCOMPARE(view->sizeHint().height(), base.sizeHintForRow(0) * 3);
}

// Creates the QApplication that widgets and the clipboard need, then runs the slots. The moc file
// is included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestExportableTableView)
#include "tst_exportabletableview.moc"
