#pragma once

#include <QListWidget>
#include <QProxyStyle>
#include <QStyledItemDelegate>

class QTextDocument;

#define MIME_TYPE_INPUT_ITEMS "application/x-plindrake-expo-item"
#define MIME_TYPE_MIX_ITEMS "application/x-plindrake-mix-item"
#define MIME_TYPE_INPUT_LINES "application/x-plindrake-expo"
#define MIME_TYPE_MIX_LINES "application/x-plindrake-mix"

// Flags of a row (Qt::UserRole + 2).
enum MixerRowFlags {
  ROW_FLAG_FIRST = 1,     // first line of its group
  ROW_FLAG_HAS_NEXT = 2,  // another line of the group follows
  ROW_FLAG_LINE = 4,      // a line row, not a group placeholder
};

// The list of a model's input or mix lines, grouped by input or channel. It
// holds no model data: its tab builds the rows, handles keys, menus and drops.
class MixersListWidget : public QListWidget
{
    Q_OBJECT

  public:
    MixersListWidget(QWidget * parent, bool forInputs);

    QStringList mimeTypes() const override;

  signals:
    void mimeDropped(int index, const QMimeData * data, Qt::DropAction action);
    void keyWasPressed(QKeyEvent * event);

  public slots:
    void addItem(QListWidgetItem * item, const unsigned int & rowId, bool topLevel = false, bool hasSib = false);
    bool dropMimeData(int index, const QMimeData * data, Qt::DropAction action) override;
    void zoomView();

  protected:
    void keyPressEvent(QKeyEvent * event) override;
    void dragMoveEvent(QDragMoveEvent * event) override;
    void dropEvent(QDropEvent * event) override;

  private:
    QString itemMimeType;
    bool forInputs;
    static QFont defaultFont;
    static bool fontInit;
};

// Draws a row's HTML label with its group's shading.
class MixersDelegate : public QStyledItemDelegate
{
    Q_OBJECT

  public:
    explicit MixersDelegate(QObject * parent = nullptr);
    void paint(QPainter * painter, const QStyleOptionViewItem & option, const QModelIndex & index) const override;
    QSize sizeHint(const QStyleOptionViewItem & option, const QModelIndex & index) const override;

  private:
    void SetupDocument(QTextDocument & doc, const QStyleOptionViewItem & option, const QModelIndex & index) const;
};

// A thicker, antialiased drop indicator.
class MixerItemViewProxyStyle : public QProxyStyle
{
  public:
    explicit MixerItemViewProxyStyle(QStyle * style = nullptr);
    void drawPrimitive(PrimitiveElement element, const QStyleOption * option, QPainter * painter,
                       const QWidget * widget = nullptr) const override;
};
