/*
 * Shows the state of one running job as an info line, a progress bar and a log that stays hidden
 * until it is wanted. Log output of each kind ends in addText(), which brings up the check box
 * with the first text. The check box drives both the log's visibility and the stored preference in
 * g. What concerns the surrounding window, such as a changed size, a lock or a stop, leaves as a
 * signal.
 */
#include "progresswidget.h"

#include "appdata.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

ProgressWidget::ProgressWidget(QWidget* parent) :
  QWidget(parent),
  infoLabel(new QLabel(this)),
  progressBar(new QProgressBar(this)),
  checkBox(new QCheckBox(tr("Show Details"), this)),
  textEdit(new QTextEdit(this))
{
  infoLabel->setObjectName("info");
  progressBar->setObjectName("progressBar");
  // connectSlotsByName() below pairs on_checkBox_toggled() with the child of this name, so the
  // name has to be set before that call and changed together with the slot.
  checkBox->setObjectName("checkBox");
  textEdit->setObjectName("textEdit");

  QVBoxLayout* layout = new QVBoxLayout(this);
  layout->addWidget(infoLabel);
  QWidget* row = new QWidget(this);
  row->setObjectName("widget");
  QHBoxLayout* rowLayout = new QHBoxLayout(row);
  rowLayout->setObjectName("horizontalLayout");
  rowLayout->setContentsMargins(0, 0, 0, 0);
  rowLayout->addWidget(progressBar, 1);
  rowLayout->addWidget(checkBox, 0);
  layout->addWidget(row);
  layout->addWidget(textEdit);
  layout->addStretch(1);

  infoLabel->setWordWrap(true);
  progressBar->setValue(0);
  textEdit->setReadOnly(true);
  textEdit->setUndoRedoEnabled(false);
  textEdit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                                    Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  textEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  QFont font = textEdit->font();
  font.setFamily("Courier");
  font.setPointSize(10);
  textEdit->setFont(font);
  // Room for a separator line (81 characters) without wrapping.
  const QFontMetrics metrics(font);
  textEdit->setMinimumSize(metrics.horizontalAdvance(QString(82, '=')) + 40, 16 * metrics.height());

  infoLabel->hide();
  checkBox->hide();
  textEdit->hide();
  QMetaObject::connectSlotsByName(this);
}

void ProgressWidget::forceOpen()
{
  checkBox->hide();
  textEdit->show();
}

void ProgressWidget::setInfo(const QString& text)
{
  // The same text on a visible line is dropped, which spares the window a new fit; a hidden line
  // is shown even for a text it already holds.
  if (!infoLabel->isHidden() && infoLabel->text() == text)
    return;
  infoLabel->show();
  infoLabel->setText(text);
  emit infoChanged();
}

QString ProgressWidget::info() const
{
  return infoLabel->text();
}

int ProgressWidget::infoLineWidth() const
{
  if (infoLabel->isHidden() || infoLabel->text().isEmpty())
    return 0;
  // The label wraps, so its size hint does not tell the width of an unwrapped line; a document
  // without margin, laid out in the label's font, does.
  QTextDocument document;
  document.setDefaultFont(infoLabel->font());
  document.setDocumentMargin(0);
  if (Qt::mightBeRichText(infoLabel->text()))
    document.setHtml(infoLabel->text());
  else
    document.setPlainText(infoLabel->text());
  const QMargins margins = layout()->contentsMargins();
  return int(std::ceil(document.idealWidth())) + 2 * infoLabel->margin() + margins.left() + margins.right();
}

void ProgressWidget::setMaximum(int value)
{
  progressBar->setMaximum(value);
}

int ProgressWidget::maximum() const
{
  return progressBar->maximum();
}

void ProgressWidget::setValue(int value)
{
  progressBar->setValue(value);
}

int ProgressWidget::value() const
{
  return progressBar->value();
}

void ProgressWidget::addText(const QString& text, bool richText)
{
  if (checkBox->isHidden()) {
    checkBox->setVisible(true);
    if (textEdit->isHidden()) {
      // Ticking the box emits toggled(), which opens the log; with a stored false nothing changes,
      // no signal comes and the log stays hidden.
      checkBox->setChecked(g.outputDisplayDetails());
    }
    else {
      // Forced open: the box reads what is shown, and the stored preference stays as it is.
      const QSignalBlocker blocker(checkBox);
      checkBox->setChecked(true);
    }
  }

  QTextCursor cursor(textEdit->textCursor());
  QScrollBar* bar = textEdit->verticalScrollBar();
  // Taken before the insertion, which raises the maximum: a bar at 300 of 300 follows to 320, one
  // at 120 stays where the user is reading.
  const bool atEnd = bar->value() == bar->maximum();
  cursor.movePosition(QTextCursor::End, QTextCursor::MoveAnchor, 1);
  if (richText)
    cursor.insertHtml(text);
  else
    cursor.insertText(text);
  if (atEnd)
    bar->setValue(bar->maximum());
}

void ProgressWidget::addHtml(const QString& html)
{
  addText(html, true);
}

void ProgressWidget::addMessage(const QString& text, const int& type)
{
  static const char* const colours[] = {"dimgrey", "darkblue", "#ff7900", "red"};
  // Types 0 to 3 pick a colour and go in as HTML, so their text must come escaped; other types are
  // judged by their content.
  if (type >= 0 && type < 4) {
    addHtml(QString("<font color=%1>").arg(colours[type]) + text + "</font><br>");
    return;
  }
  // Markup or an escaped character makes a line HTML (the sync escapes the names it logs).
  static const QRegularExpression tag("<[^>]+>|&(amp|lt|gt|quot|apos|#\\d+);");
  // A line such as "a < b" has no closing bracket and stays plain. HTML lines end with a break tag
  // because a newline counts as a space there.
  if (text.contains(tag))
    addHtml(text + "<br>");
  else
    addText(text + "\n");
}

void ProgressWidget::addSeparator()
{
  addText("\n" + QString(81, '=') + "\n");
}

QString ProgressWidget::getText() const
{
  return textEdit->toPlainText();
}

bool ProgressWidget::isEmpty() const
{
  return textEdit->toPlainText().isEmpty();
}

void ProgressWidget::setProgressColor(const QColor& color)
{
  progressBar->setStyleSheet(QString("QProgressBar  {text-align: center;} QProgressBar::chunk { background-color: "
                                     "%1; text-align:center;}:")
                               .arg(color.name()));
}

void ProgressWidget::lock(bool lock)
{
  emit locked(lock);
}

void ProgressWidget::stop()
{
  emit stopped();
}

void ProgressWidget::on_checkBox_toggled(bool checked)
{
  g.outputDisplayDetails(checked);
  textEdit->setVisible(checked);
  // Deferred to the event loop, so that the layout can take in the shown or hidden log before the
  // window is fitted.
  QTimer::singleShot(0, this, &ProgressWidget::shrink);
}

void ProgressWidget::shrink()
{
  emit detailsToggled();
}
