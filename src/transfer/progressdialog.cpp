#include "progressdialog.h"

#include "progresswidget.h"
#include "screenfit.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

ProgressDialog::ProgressDialog(QWidget* parent, const QString& title, const QIcon& icon, bool forceOpen) :
  QDialog(parent),
  outputProgress(new ProgressWidget(this)),
  closeBtn(new QPushButton(tr("Close"), this)),
  locked(false)
{
  outputProgress->setObjectName("outputProgress");
  closeBtn->setObjectName("closeButton");
  outputProgress->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  QVBoxLayout* layout = new QVBoxLayout(this);
  layout->addWidget(outputProgress, 1);
  QHBoxLayout* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  buttons->addWidget(closeBtn);
  layout->addLayout(buttons);
  QMetaObject::connectSlotsByName(this);

  setWindowTitle(title);
  setWindowIcon(icon);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  if (forceOpen)
    outputProgress->forceOpen();
  fitToScreen(false);
  show();
  // Placed now: keep it inside the screen.
  fitToScreen(false);
}

ProgressWidget* ProgressDialog::progress()
{
  return outputProgress;
}

bool ProgressDialog::isEmpty() const
{
  return outputProgress->isEmpty();
}

void ProgressDialog::setVisible(bool visible)
{
  // exec() on the open window: show it anew, so that it becomes modal.
  if (visible && isVisible() && testAttribute(Qt::WA_ShowModal) && QApplication::activeModalWidget() != this)
    QDialog::setVisible(false);
  QDialog::setVisible(visible);
}

void ProgressDialog::setProcessStarted()
{
  running = true;
  closeBtn->setText(tr("Cancel"));
}

void ProgressDialog::setProcessStopped()
{
  running = false;
  closeBtn->setText(tr("Close"));
  closeBtn->setEnabled(!locked);
}

void ProgressDialog::reject()
{
  if (running)
    requestStop();
  else
    QDialog::reject();
}

void ProgressDialog::requestStop()
{
  closeBtn->setEnabled(false);
  outputProgress->stop();
  emit rejected();
}

void ProgressDialog::on_closeButton_clicked()
{
  if (locked)
    return;
  if (running) {
    requestStop();
    return;
  }
  outputProgress->stop();
  emit rejected();
  close();
}

void ProgressDialog::on_outputProgress_detailsToggled()
{
  QTimer::singleShot(0, this, &ProgressDialog::shrink);
}

void ProgressDialog::on_outputProgress_locked(bool lock)
{
  closeBtn->setEnabled(!lock);
  locked = lock;
}

void ProgressDialog::on_outputProgress_infoChanged()
{
  if (fitPending)
    return;
  fitPending = true;
  QTimer::singleShot(0, this, [this]() {
    fitPending = false;
    fitToScreen(true);
  });
}

void ProgressDialog::resizeEvent(QResizeEvent* event)
{
  QDialog::resizeEvent(event);
  // Grown by its layout or by the window system as well: it stays inside the screen.
  ScreenFit::keepInsideWhenGrown(this, event);
}

void ProgressDialog::shrink()
{
  fitToScreen(false);
}

void ProgressDialog::fitToScreen(bool growOnly)
{
  const QScreen* screen = this->screen();
  if (!screen || !layout())
    return;
  const QRect area = screen->availableGeometry();
  const QSize decoration = frameGeometry().size() - geometry().size();
  const int widest = area.width() - decoration.width();
  const int highest = area.height() - decoration.height();
  layout()->activate();
  // As wide as the contents like to be and the info line on one line, as high as the info line
  // needs at that width, and never larger than the screen (where the info line wraps).
  const QMargins margins = layout()->contentsMargins();
  int width = qMax(minimumSizeHint().width(), sizeHint().width());
  // A long info line wraps rather than stretching the window across the screen.
  width = qMax(width, qMin(outputProgress->infoLineWidth() + margins.left() + margins.right(), widest * 2 / 3));
  width = qMax(width, ScreenFit::titleWidth(this));
  if (growOnly)
    width = qMax(width, this->width());
  width = qMin(width, widest);
  int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width) : sizeHint().height();
  height = qMax(height, minimumSizeHint().height());
  if (growOnly)
    height = qMax(height, this->height());
  height = qMin(height, highest);
  if (QSize(width, height) != size())
    resize(width, height);

  const QRect frame = ScreenFit::fitted(area, QRect(frameGeometry().topLeft(), QSize(width, height) + decoration));
  if (frame.topLeft() != frameGeometry().topLeft())
    move(frame.topLeft());
}
