#include "progressdialog.h"

#include "progresswidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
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
  resize(0, 0);
  show();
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
  closeBtn->setText(tr("Cancel"));
}

void ProgressDialog::setProcessStopped()
{
  closeBtn->setText(tr("Close"));
}

void ProgressDialog::on_closeButton_clicked()
{
  if (locked)
    return;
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

void ProgressDialog::shrink()
{
  resize(0, 0);
}
