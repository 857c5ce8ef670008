/*
 * Shows mix or input lines as a list that can be zoomed, dragged from and dropped on. addItem
 * stores a group number and row flags in item roles, which MixersDelegate reads back to choose
 * colours and margins while it renders the row text as HTML. A drop does not change the list:
 * dropEvent picks the action, dropMimeData unpacks the dragged rows into plain line records, and
 * the mimeDropped signal passes them on. Key presses leave as a signal in the same way. The font
 * is shared by all instances through static members.
 */
#include "mixerslistwidget.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDataStream>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

QFont MixersListWidget::defaultFont;
bool MixersListWidget::fontInit = false;

MixersListWidget::MixersListWidget(QWidget * parent, bool forInputs) :
  QListWidget(parent),
  itemMimeType(forInputs ? MIME_TYPE_INPUT_ITEMS : MIME_TYPE_MIX_ITEMS),
  forInputs(forInputs)
{
  // The first list built sets up the shared font, 3 points larger than its own; later ones reuse
  // it, including a size changed by zoomView.
  if (!fontInit) {
    defaultFont = font();
    defaultFont.setFamily("Courier");
    defaultFont.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    defaultFont.setPointSize(defaultFont.pointSize() + 3);
    fontInit = true;
  }
  setFont(defaultFont);
  setContextMenuPolicy(Qt::CustomContextMenu);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDropIndicatorShown(true);
  setItemDelegate(new MixersDelegate(this));
  MixerItemViewProxyStyle * proxyStyle = new MixerItemViewProxyStyle();
  // setStyle does not take ownership, so the parent is what gets the style deleted along with the
  // list.
  proxyStyle->setParent(this);
  setStyle(proxyStyle);

  struct Zoom
  {
    const char * text;
    QKeySequence shortcut;
    int delta;
  };
  const Zoom zooms[] = {
    {QT_TR_NOOP("Increase font size"), QKeySequence(QKeySequence::ZoomIn), 1},
    {QT_TR_NOOP("Decrease font size"), QKeySequence(QKeySequence::ZoomOut), -1},
    {QT_TR_NOOP("Default font size"), QKeySequence(tr("Ctrl+0")), 0},
  };
  for (const Zoom & zoom : zooms) {
    QAction * action = new QAction(tr(zoom.text), this);
    action->setShortcut(zoom.shortcut);
    // zoomView reads this number back from the action that triggered it; 0 means return to the
    // starting size.
    action->setData(zoom.delta);
    addAction(action);
    connect(action, &QAction::triggered, this, &MixersListWidget::zoomView);
  }
}

QStringList MixersListWidget::mimeTypes() const
{
  // The first format listed here is also the one Qt uses to encode dragged rows, so it has to
  // match what dropEvent and dropMimeData look for.
  return QStringList{itemMimeType};
}

// The caller must have put the record into Qt::UserRole beforehand, because its first byte decides
// the kind of row. With the high bit set, as in 0x85, the row cannot be dragged but still accepts
// drops; 0x05 marks a draggable line. rowId is the same for rows that should share a background.
void MixersListWidget::addItem(QListWidgetItem * item, const unsigned int & rowId, bool topLevel, bool hasSib)
{
  Qt::ItemFlags flags = item->flags() | Qt::ItemIsDropEnabled;
  int rowFlags = 0;
  if (topLevel)
    rowFlags |= ROW_FLAG_FIRST;
  if (hasSib)
    rowFlags |= ROW_FLAG_HAS_NEXT;
  const QByteArray data = item->data(Qt::UserRole).toByteArray();
  if (!data.isEmpty() && (quint8(data.at(0)) & 0x80))
    flags &= ~Qt::ItemIsDragEnabled;
  else
    rowFlags |= ROW_FLAG_LINE;
  item->setData(Qt::UserRole + 1, rowId);
  item->setData(Qt::UserRole + 2, rowFlags);
  item->setFlags(flags);
  QListWidget::addItem(item);
}

void MixersListWidget::keyPressEvent(QKeyEvent * event)
{
  // The tab accepts the keys it runs a command for; the others go on to the window.
  event->ignore();
  // Emitted after ignore() so that a directly connected receiver can still accept the event. The
  // list's own key handling is not called, so arrow keys do nothing here unless a receiver acts on
  // them.
  emit keyWasPressed(event);
}

void MixersListWidget::dragMoveEvent(QDragMoveEvent * event)
{
  // The base class may accept the event, so it runs first and the check below has the last word.
  QListWidget::dragMoveEvent(event);
  // Below the last row there is nothing to drop on.
  if (!itemAt(event->pos()))
    event->ignore();
}

void MixersListWidget::dropEvent(QDropEvent * event)
{
  if (event->proposedAction() == Qt::IgnoreAction)
    return;
  if (!event->mimeData() || !event->mimeData()->hasFormat(itemMimeType)) {
    event->ignore();
    return;
  }
  QListWidgetItem * target = itemAt(event->pos());
  if (!target) {
    // No row, no target: the drop moves and copies nothing, so the drag is refused.
    dropMimeData(-1, event->mimeData(), event->dropAction());
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    return;
  }
  // Rows from another list are copied whatever the drag proposed; a move is possible just within
  // this list.
  const Qt::DropAction action = event->source() == this ? event->proposedAction() : Qt::CopyAction;
  dropMimeData(row(target), event->mimeData(), action);
  // The tab has moved the lines in the model and rebuilt the rows itself (or refused the
  // move): the drag must not remove the dragged rows on top of that.
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

bool MixersListWidget::dropMimeData(int index, const QMimeData * data, Qt::DropAction action)
{
  const QByteArray encoded = data ? data->data(itemMimeType) : QByteArray();
  if (encoded.isEmpty())
    return false;
  QDataStream stream(encoded);
  QByteArray payload;
  while (!stream.atEnd()) {
    int row, column;
    QMap<int, QVariant> roles;
    // Row and column are read to advance the stream to the roles; their values are not used.
    stream >> row >> column >> roles;
    if (stream.status() != QDataStream::Ok)
      return true;  // a damaged payload passes nothing on
    const QByteArray record = roles.value(Qt::UserRole).toByteArray();
    // Only line rows carry a record: a row key 0..63 and the line behind it.
    if (record.size() < 2 || quint8(record.at(0)) >= 64)
      return true;
    // Drops the key byte, so a record of 21 bytes adds 20. Records are gathered in full before the
    // signal goes out, which means one bad row stops the whole drop and not just itself.
    payload.append(record.mid(1));
  }
  if (!payload.isEmpty()) {
    QMimeData lines;
    // The payload is now bare lines and no longer Qt's item encoding, hence the format name
    // without "-item". The object lives on the stack, so receivers must use it during the emit and
    // not keep the pointer.
    lines.setData(QString(itemMimeType).remove("-item"), payload);
    emit mimeDropped(index, &lines, action);
  }
  return true;
}

void MixersListWidget::zoomView()
{
  static int origSz = -1;
  QAction * action = qobject_cast<QAction *>(sender());
  if (!action)
    return;
  // QFontInfo reports pixels even for a font set in points, where QFont::pixelSize() would return
  // -1.
  const int current = QFontInfo(font()).pixelSize();
  if (origSz < 0)
    origSz = current;
  const int delta = action->data().toInt();
  const int size = delta == 0 ? origSz : current + delta;
  // The smallest size that can be reached is 8: stepping down from there gives 7, which is
  // ignored.
  if (size > 7) {
    QFont zoomed = font();
    zoomed.setPixelSize(size);
    setFont(zoomed);
    defaultFont = zoomed;
  }
}

// ============================================================== MixersDelegate

MixersDelegate::MixersDelegate(QObject * parent) :
  QStyledItemDelegate(parent)
{
}

// Lines of one group move together: the margin between neighbours shrinks to 0.5, while the top of
// the first and the bottom of the last keep the document's default. It reads option.text, so
// callers must run it before they clear that text.
void MixersDelegate::SetupDocument(QTextDocument & doc, const QStyleOptionViewItem & option,
                                   const QModelIndex & index) const
{
  const int flags = index.data(Qt::UserRole + 2).toInt();
  doc.setDefaultFont(option.font);
  doc.setHtml(option.text);
  QTextFrameFormat format = doc.rootFrame()->frameFormat();
  if (flags & ROW_FLAG_LINE) {
    if (!(flags & ROW_FLAG_FIRST))
      format.setTopMargin(0.5);
    if (flags & ROW_FLAG_HAS_NEXT)
      format.setBottomMargin(0.5);
  }
  else {
    format.setTopMargin(0.75);
    format.setBottomMargin(0.75);
  }
  doc.rootFrame()->setFrameFormat(format);
}

void MixersDelegate::paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const
{
  QStyleOptionViewItem options = option;
  initStyleOption(&options, index);
  QTextDocument doc;
  SetupDocument(doc, options, index);
  // With the text gone, the style draws background and selection alone and the HTML source does
  // not show beneath the rendered document.
  options.text = QString();

  const QPalette palette = options.widget ? options.widget->palette() : QApplication::palette("QListWidgetItem");
  QAbstractTextDocumentLayout::PaintContext context;
  context.palette = palette;
  const unsigned group = index.data(Qt::UserRole + 1).toUInt();
  // Shading alternates by group, not by row: group 3 gets the base colour and group 4 the
  // alternate one, for all their lines.
  options.backgroundBrush = (group & 1) ? palette.base() : palette.alternateBase();
  const int flags = index.data(Qt::UserRole + 2).toInt();
  if (!(flags & ROW_FLAG_LINE))
    context.palette.setColor(QPalette::Text, palette.color(QPalette::Mid));
  else if (options.state & QStyle::State_Selected)
    context.palette.setColor(QPalette::Text, palette.color(QPalette::HighlightedText));

  QStyle * style = options.widget ? options.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &options, painter, options.widget);
  QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &options, options.widget);
  // Widens a narrow text area so that the document is not clipped: in a list 400 wide, a width of
  // 150 becomes 400 while 250 stays.
  if (options.widget && textRect.width() < options.widget->width() / 2)
    textRect.setWidth(options.widget->width());
  painter->save();
  painter->translate(textRect.topLeft());
  painter->setClipRect(textRect.translated(-textRect.topLeft()));
  doc.documentLayout()->draw(painter, context);
  painter->restore();
}

// Uses the same document setup as paint, so the reserved height fits what is drawn; a margin
// changed in one place alone would cut rows off.
QSize MixersDelegate::sizeHint(const QStyleOptionViewItem & option, const QModelIndex & index) const
{
  QStyleOptionViewItem options = option;
  initStyleOption(&options, index);
  QTextDocument doc;
  SetupDocument(doc, options, index);
  return QSize(int(doc.idealWidth()), int(doc.size().height()));
}

// ============================================================== MixerItemViewProxyStyle

MixerItemViewProxyStyle::MixerItemViewProxyStyle(QStyle * style) :
  QProxyStyle(style)
{
}

// Thickens the line that marks the drop position; saving and restoring the painter keeps the wider
// pen from leaking into later drawing.
void MixerItemViewProxyStyle::drawPrimitive(PrimitiveElement element, const QStyleOption * option,
                                            QPainter * painter, const QWidget * widget) const
{
  painter->save();
  if (element == QStyle::PE_IndicatorItemViewItemDrop) {
    painter->setRenderHint(QPainter::Antialiasing, true);
    QPen pen = painter->pen();
    pen.setWidthF(2.25);
    painter->setPen(pen);
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
  painter->restore();
}
