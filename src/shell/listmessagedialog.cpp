/*
 * Lays out an icon, a text, a scrolling list, an optional closing text and a row of buttons, then
 * sizes the dialog to them within the screen. fitScreen() comes last in the constructor because it
 * measures the finished layout. A click stores its button in pressed and ends the dialog, so a
 * caller reads answer() afterwards; leaving by Escape presses nothing and keeps NoButton.
 */
#include "listmessagedialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

QStyle::StandardPixmap iconPixmap(QMessageBox::Icon icon)
{
  switch (icon) {
    case QMessageBox::Information:
      return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
      return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
      return QStyle::SP_MessageBoxCritical;
    // NoIcon ends here as well as Question, so both show the question mark.
    default:
      return QStyle::SP_MessageBoxQuestion;
  }
}

}  // namespace

ListMessageDialog::ListMessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                     const QString& text, const QStringList& items, const QString& closingText,
                                     QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) :
  QDialog(parent),
  list(new QListWidget(this)),
  buttonBox(new QDialogButtonBox(QDialogButtonBox::StandardButtons(int(buttons)), this))
{
  setWindowTitle(title);
  QVBoxLayout* layout = new QVBoxLayout(this);
  QHBoxLayout* top = new QHBoxLayout();
  QLabel* iconLabel = new QLabel(this);
  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  iconLabel->setPixmap(style()->standardIcon(iconPixmap(icon), nullptr, this).pixmap(iconSize, iconSize));
  iconLabel->setAlignment(Qt::AlignTop);
  top->addWidget(iconLabel);
  QLabel* textLabel = new QLabel(text, this);
  textLabel->setWordWrap(true);
  textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  top->addWidget(textLabel, 1);
  layout->addLayout(top);

  list->setObjectName("messageList");
  list->addItems(items);
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  layout->addWidget(list, 1);

  if (!closingText.isEmpty()) {
    QLabel* closing = new QLabel(closingText, this);
    closing->setObjectName("closingText");
    closing->setWordWrap(true);
    layout->addWidget(closing);
  }
  layout->addWidget(buttonBox);

  // button() returns null for a button the box does not hold, NoButton included. The casts through
  // int work because both Qt classes give their standard buttons the same values.
  if (QPushButton* button = buttonBox->button(QDialogButtonBox::StandardButton(int(defaultButton)))) {
    button->setDefault(true);
    button->setFocus();
  }
  connect(buttonBox, &QDialogButtonBox::clicked, this, [this](QAbstractButton* button) {
    pressed = QMessageBox::StandardButton(int(buttonBox->standardButton(button)));
    const QDialogButtonBox::ButtonRole role = buttonBox->buttonRole(button);
    if (role == QDialogButtonBox::RejectRole || role == QDialogButtonBox::NoRole)
      reject();
    else
      accept();
  });
  fitScreen();
}

// Wide enough for the longest line and tall enough for every line, within 80% of the screen.
void ListMessageDialog::fitScreen()
{
  QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect available = screen->availableGeometry();
  const int maxWidth = available.width() * 8 / 10;
  const int maxHeight = available.height() * 8 / 10;

  const int frame = 2 * list->frameWidth();
  const int scrollBar = list->verticalScrollBar()->sizeHint().width();
  const int listWidth = list->sizeHintForColumn(0) + frame + scrollBar + 8;
  // An empty list has no row to measure and returns -1, so the font's height stands in.
  const int rowHeight = qMax(list->sizeHintForRow(0), fontMetrics().height());
  const int listHeight = rowHeight * qMax(list->count(), 3) + frame + list->horizontalScrollBar()->sizeHint().height();

  list->setMinimumHeight(qMin(listHeight, rowHeight * 3 + frame));
  // The height of everything but the list: the dialog's hint less the list's share.
  const int chrome = sizeHint().height() - list->sizeHint().height();
  const int margins = layout()->contentsMargins().left() + layout()->contentsMargins().right();
  // On a screen 1920 wide maxWidth is 1536: a content width of 300 gives 480, 700 stays 700 and
  // 2000 gives 1536. The inner qMin keeps the lower limit below the upper one on a very narrow
  // screen.
  const int width = qBound(qMin(480, maxWidth), qMax(sizeHint().width(), listWidth + margins), maxWidth);
  resize(width, qBound(minimumSizeHint().height(), chrome + listHeight, maxHeight));
  setMaximumSize(available.size());
}
