/*
 * Adds copying and saving of cells to a table view, as delimited text or HTML. The constructor
 * creates the actions, which serve both the shortcuts and the context menu. copy() and save() take
 * their cells from getSelectedOrAll(), and toPlainText() or toHtml() turns them into text. Both
 * converters walk a flat list of cells and find the row ends with isRowEnd(), so the cells of a
 * row must stand next to each other.
 */
#include "exportabletableview.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QScrollBar>
#include <QStandardPaths>

namespace {

// One folder shared by all views for the life of the program, starting at the documents folder.
// The reference lets saveToFile() store the folder last chosen.
QString & lastFolder()
{
  static QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return folder;
}

// A cell holding the delimiter's own character, a quote or a line break is put
// between quotes with its quotes doubled, so the exported columns stay intact.
QString quoteCell(const QString & text, const QString & delim)
{
  // Delimiters are compared without their padding: ", " becomes a comma, so a,b is quoted even
  // with no blank in it. A tab would be trimmed away completely and is therefore used as it is.
  const QString separator = delim.trimmed().isEmpty() ? delim : delim.trimmed();
  const bool needsQuotes = (!separator.isEmpty() && text.contains(separator)) || text.contains('"') ||
                           text.contains('\n') || text.contains('\r');
  if (!needsQuotes)
    return text;
  QString quoted = text;
  quoted.replace("\"", "\"\"");
  return "\"" + quoted + "\"";
}

// True for the last cell of the list, or when the next cell has another row number. The size test
// comes first, so at() is not called past the end.
bool isRowEnd(const QModelIndexList & cells, int i)
{
  return i + 1 >= cells.size() || cells.at(i + 1).row() != cells.at(i).row();
}

QString headerText(const QModelIndex & cell)
{
  return cell.model()->headerData(cell.column(), Qt::Horizontal, Qt::DisplayRole).toString();
}

// A cell without a colour of its own gives the CSS keyword initial; otherwise the name has the
// form #rrggbb.
QString brushColorName(const QVariant & value)
{
  if (!value.isValid())
    return "initial";
  if (value.canConvert<QBrush>())
    return value.value<QBrush>().color().name();
  return value.value<QColor>().name();
}

struct CopyActionInfo
{
  const char * text;
  QKeySequence shortcut;
  // Text put between the columns, or the word html as a mark that copy() recognises.
  const char * delim;
};

}  // namespace

ExportableTableView::ExportableTableView(QWidget * parent) :
  QTableView(parent),
  m_htmlTemplate(getDefaultHtmlTemplate())
{
  // With this policy Qt emits customContextMenuRequested instead of calling the view's context
  // menu event handler.
  setContextMenuPolicy(Qt::CustomContextMenu);

  QAction * selectAllAction = new QAction(tr("Select All"), this);
  selectAllAction->setShortcut(QKeySequence::SelectAll);
  // The shortcut works only while the view or a child has the focus, so several views in one
  // window do not compete for the same keys.
  selectAllAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(selectAllAction, &QAction::triggered, this, &QTableView::selectAll);
  addAction(selectAllAction);

  const CopyActionInfo copyActions[] = {
    { QT_TR_NOOP("Copy selection as TAB-delimited text"), QKeySequence(QKeySequence::Copy), "\t" },
    { QT_TR_NOOP("Copy selection as cooma-delimited text (CSV)"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), ", " },
    { QT_TR_NOOP("Copy selection as pipe-delimited text"), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C), " | " },
    { QT_TR_NOOP("Copy selection as HTML"), QKeySequence(), "html" },
  };
  for (const CopyActionInfo & info : copyActions) {
    // QT_TR_NOOP only marks the texts in the table for translation; they are looked up here.
    QAction * action = new QAction(tr(info.text), this);
    action->setShortcut(info.shortcut);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // All these actions share the slot copy(), which reads this property from its sender to know
    // the format.
    action->setProperty("delim", QString(info.delim));
    connect(action, &QAction::triggered, this, &ExportableTableView::copy);
    addAction(action);
  }

  QAction * saveAction = new QAction(tr("Save selection to file"), this);
  saveAction->setShortcut(QKeySequence::Save);
  saveAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  connect(saveAction, &QAction::triggered, this, &ExportableTableView::save);
  addAction(saveAction);

  connect(this, &QWidget::customContextMenuRequested, this, &ExportableTableView::onCustomContextMenuRequested);
}

QString ExportableTableView::getDefaultHtmlTemplate()
{
  return QStringLiteral(
    "<!DOCTYPE html>\n<html>\n<head><meta charset='utf-8'/><style>th, td {font-family: sans-serif; "
    "padding: 3px 15px 3px 3px;}</style></head>\n<body>\n<table border=0 cellspacing=2>\n%1</table>\n</body></html>");
}

void ExportableTableView::setHtmlTemplate(const QString & htmlTemplate)
{
  m_htmlTemplate = htmlTemplate;
}

// The header line is collected while the first row is walked, so it covers just the columns of
// that row. If the model gives no header texts, header stays empty and no blank line is put before
// the data.
QString ExportableTableView::toPlainText(const QModelIndexList & cells, const QString & delim) const
{
  QString header;
  QString body;
  bool firstRow = true;

  for (int i = 0; i < cells.size(); ++i) {
    const QModelIndex & cell = cells.at(i);
    body.append(quoteCell(cell.data(Qt::DisplayRole).toString(), delim));
    if (firstRow)
      header.append(quoteCell(headerText(cell), delim));

    if (isRowEnd(cells, i)) {
      body.append("\n");
      if (firstRow && !header.isEmpty())
        header.append("\n");
      firstRow = false;
    }
    else {
      body.append(delim);
      if (firstRow && !header.isEmpty())
        header.append(delim);
    }
  }
  return header + body;
}

// Cells are collected into a row, rows into the table body, and the finished table goes into the
// template. Texts from the model are escaped, so characters such as < show up as text instead of
// acting as markup.
QString ExportableTableView::toHtml(const QModelIndexList & cells) const
{
  QString headerRow;
  QString rows;
  QString row;
  bool firstRow = true;

  for (int i = 0; i < cells.size(); ++i) {
    const QModelIndex & cell = cells.at(i);

    const QVariant alignData = cell.data(Qt::TextAlignmentRole);
    // Cells that name no alignment get left and vertically centred. The tests below fall back to
    // the same two values when no other flag is set.
    const Qt::Alignment align =
      alignData.isValid() ? Qt::Alignment(alignData.toInt()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString hAlign =
      (align & Qt::AlignRight) ? "right" : ((align & Qt::AlignHCenter) ? "center" : "left");
    const QString vAlign = (align & Qt::AlignTop) ? "top" : ((align & Qt::AlignBottom) ? "bottom" : "middle");

    const QString textColor = brushColorName(cell.data(Qt::ForegroundRole));
    const QString backColor = brushColorName(cell.data(Qt::BackgroundRole));

    const QString toolTip = cell.data(Qt::ToolTipRole).toString().toHtmlEscaped();

    QString font;
    const QVariant fontData = cell.data(Qt::FontRole);
    if (fontData.isValid()) {
      const QFont f = fontData.value<QFont>();
      // The style attribute is quoted with apostrophes: the family must not end it.
      QString family = f.family().toHtmlEscaped();
      family.replace('\'', "&#39;");
      font = QString("font: \"%1\" %2pt;").arg(family).arg(f.pointSize());
    }

    if (firstRow)
      headerRow.append(QString("<th align='left'>%1</th>\n").arg(headerText(cell).toHtmlEscaped()));

    const QString title = toolTip.isEmpty() ? QString() : QString("title=\"%1\"").arg(toolTip);
    // One multi-argument call, so markers inside the texts are not replaced again.
    row.append(QString("<td style='color: %2; background-color: %3; %4' align='%5' valign='%6' %7>%1</td>\n")
                 .arg(cell.data(Qt::DisplayRole).toString().toHtmlEscaped(), textColor, backColor, font, hAlign,
                      vAlign, title));

    if (isRowEnd(cells, i)) {
      rows.append(QString("<tr>\n%1</tr>\n").arg(row));
      row.clear();
      firstRow = false;
    }
  }

  QString table = QString("<tbody>\n%1</tbody>\n").arg(rows);
  if (!headerRow.isEmpty())
    table.prepend(QString("<thead>\n<tr>\n%1</tr>\n</thead>\n").arg(headerRow));
  // Works on a copy, so the template can be used again. replace() touches only %1 and does not
  // look at the inserted table again, so percent signs in cell texts stay as they are.
  QString page = m_htmlTemplate;
  return page.replace("%1", table);
}

// Returns false without setting error when there are no cells or the user cancels the dialog;
// error is filled only when opening or writing fails. That is how save() knows whether to show a
// warning. An empty fileName opens the dialog.
bool ExportableTableView::saveToFile(const QModelIndexList & cells, const QString & fileName, QString * error)
{
  if (cells.isEmpty())
    return false;

  QString name = fileName;
  if (name.isEmpty()) {
    const QString filters = tr("Tab-delimited text") + " (*.tab);;" + tr("Comma-delimited text") + " (*.csv);;" +
                            tr("Pipe-delimited text") + " (*.txt);;" + tr("HTML") + " (*.html)";
    name = QFileDialog::getSaveFileName(this, tr("Save to file"), lastFolder(), filters);
    if (name.isEmpty())
      return false;
  }

  const QFileInfo info(name);
  lastFolder() = info.absolutePath();

  QFile file(name);
  // Captures by reference, so the error string is read at the moment of failure, whether on
  // opening or on writing.
  auto failed = [&]() {
    if (error)
      *error = tr("Cannot write file %1:\n%2.").arg(QDir::toNativeSeparators(name), file.errorString());
    return false;
  };
  if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
    return failed();

  // The suffix of the final name decides the format, not the filter chosen in the dialog. A name
  // with another suffix or none gets pipe-delimited text.
  const QString suffix = info.suffix();
  QString text;
  if (suffix == "html")
    text = toHtml(cells);
  else if (suffix == "tab")
    text = toPlainText(cells, "\t");
  else if (suffix == "csv")
    text = toPlainText(cells, ", ");
  else
    text = toPlainText(cells, " | ");

  const QByteArray data = text.toUtf8();
  // write() may only fill a buffer, so flush() is needed to notice a full disk before success is
  // reported.
  if (file.write(data) != data.size() || !file.flush())
    return failed();
  file.close();
  return true;
}

// Asks for room to show the whole table: the columns' widths plus the scroll bar and 60 pixels.
// The height takes the first row as typical, so 30 rows of 20 pixels give 600.
QSize ExportableTableView::sizeHint() const
{
  if (!model())
    return QTableView::sizeHint();
  int width = 0;
  for (int c = 0; c < model()->columnCount(); ++c)
    width += sizeHintForColumn(c);
  width += verticalScrollBar()->sizeHint().width() + 60;
  const int height = model()->rowCount() ? sizeHintForRow(0) * model()->rowCount() : 0;
  return QSize(width, height);
}

void ExportableTableView::copyText(const QString & delim)
{
  QApplication::clipboard()->setText(toPlainText(getSelectedOrAll(), delim));
}

void ExportableTableView::copyHtml()
{
  QMimeData * mime = new QMimeData();
  mime->setHtml(toHtml(getSelectedOrAll()));
  QApplication::clipboard()->setMimeData(mime);  // the clipboard takes ownership
}

void ExportableTableView::copy()
{
  // Tab is the default when the slot is called by something other than an action carrying a delim
  // property.
  QString delim("\t");
  if (QAction * action = qobject_cast<QAction *>(sender())) {
    const QVariant prop = action->property("delim");
    if (prop.isValid())
      delim = prop.toString();
  }
  if (delim == "html")
    copyHtml();
  else
    copyText(delim);
}

void ExportableTableView::save()
{
  QString error;
  if (!saveToFile(getSelectedOrAll(), QString(), &error) && !error.isEmpty())
    QMessageBox::warning(this, tr("Save to file"), error);
}

// Without a model there is no selection model, and the list is empty. With nothing selected the
// whole table is selected, and it visibly stays so afterwards.
QModelIndexList ExportableTableView::getSelectedOrAll()
{
  if (!selectionModel())
    return QModelIndexList();
  QModelIndexList cells = selectionModel()->selectedIndexes();
  if (cells.isEmpty()) {
    selectAll();
    cells = selectionModel()->selectedIndexes();
  }
  return cells;
}

void ExportableTableView::onCustomContextMenuRequested(const QPoint & pos)
{
  QMenu menu(this);
  // Takes the view's own action list, so an action added with addAction() appears here too, in the
  // order of adding.
  menu.addActions(actions());
  // The position comes in viewport coordinates, because the view is a scroll area; mapping it from
  // the view itself would shift the menu by the headers' size.
  menu.exec(viewport()->mapToGlobal(pos));
}
