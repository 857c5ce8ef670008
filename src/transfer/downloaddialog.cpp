/*
 * Streams a network reply into a QSaveFile and closes the dialog with the outcome. The constructor
 * starts the request; httpReadyRead then writes each piece as it arrives, and httpFinished is
 * where success, error and cancel meet, deciding whether the file is committed. Cancel and a
 * failed write both set a flag and abort the reply, which leads to httpFinished too. A null reply
 * means that no transfer is under way.
 */
#include "downloaddialog.h"

#include "plindrakeicon.h"
#include "shellprompts.h"

#include <QDialogButtonBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>

downloadDialog::downloadDialog(QWidget* parent, QString src, QString tgt) :
  QDialog(parent),
  bar(new QProgressBar(this)),
  buttonBox(new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, this)),
  manager(new QNetworkAccessManager(this))
{
  bar->setObjectName("progressBar");
  buttonBox->setObjectName("buttonBox");
  QVBoxLayout* layout = new QVBoxLayout(this);
  layout->addWidget(bar);
  layout->addWidget(buttonBox);
  connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttonBox, &QDialogButtonBox::rejected, this, &downloadDialog::reject);
  setWindowTitle(tr("Downloading: "));
  setWindowIcon(PlindrakeIcon("fwpreferences.png"));
  setMinimumWidth(360);

  // A range of 0 to 0 makes the bar a busy indicator until the first progress report.
  bar->setValue(1);
  bar->setMinimum(0);
  bar->setMaximum(0);

  if (tgt.isEmpty()) {
    setWindowTitle(src);
    return;
  }

  // The old file stays until the new one is complete.
  file = new QSaveFile(tgt);
  if (!file->open(QIODevice::WriteOnly)) {
    ShellPrompts::critical(this, ShellPrompts::appTitle(),
                           tr("Unable to save the file %1: %2.").arg(tgt).arg(file->errorString()));
    // Deferred because the constructor runs before the dialog is shown, when a reject would have
    // no effect on a later exec().
    QTimer::singleShot(0, this, &downloadDialog::fileError);
    return;
  }
  reply = manager->get(QNetworkRequest(QUrl(src)));
  connect(reply.data(), &QNetworkReply::finished, this, &downloadDialog::httpFinished);
  connect(reply.data(), &QNetworkReply::readyRead, this, &downloadDialog::httpReadyRead);
  connect(reply.data(), &QNetworkReply::downloadProgress, this, &downloadDialog::updateDataReadProgress);
}

downloadDialog::~downloadDialog()
{
  if (reply) {
    // Disconnected first, since abort() emits finished() at once and would run httpFinished in a
    // dialog being destroyed.
    reply->disconnect(this);
    reply->abort();
  }
  delete file;
}

void downloadDialog::httpReadyRead()
{
  if (!file || !reply)
    return;
  const QByteArray data = reply->readAll();
  if (!writeFailed && file->write(data) != data.size()) {
    writeFailed = true;
    reply->abort();
  }
}

void downloadDialog::updateDataReadProgress(qint64 bytesRead, qint64 totalBytes)
{
  bar->setMaximum(int(totalBytes));
  bar->setValue(int(bytesRead));
}

void downloadDialog::httpFinished()
{
  if (!reply)
    return;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  QString failure;
  // The flags are tested before the reply's error, because abort() leaves an error of its own
  // there that would hide the real cause.
  if (cancelled) {
    failure = QString();
  }
  else if (writeFailed) {
    failure = file->errorString();
  }
  else if (reply->error() != QNetworkReply::NoError) {
    failure = reply->errorString();
  }
  else if (status < 200 || status > 299) {
    // Redirections are not followed: their body is no firmware.
    failure = tr("the server answered %1 %2")
                .arg(status)
                .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  }
  const bool failed = cancelled || !failure.isEmpty() || writeFailed;
  bool committed = false;
  if (!failed) {
    committed = file->commit();
    if (!committed)
      failure = file->errorString();
  }
  else {
    // After cancelWriting(), commit() discards the temporary file and leaves the target alone.
    file->cancelWriting();
    file->commit();
  }
  // deleteLater, as this slot may be running inside the reply's own signal.
  reply->deleteLater();
  reply = nullptr;
  delete file;
  file = nullptr;

  if (committed) {
    accept();
    return;
  }
  if (!cancelled)
    ShellPrompts::information(this, ShellPrompts::appTitle(), tr("Download failed: %1.").arg(failure));
  QDialog::reject();
}

void downloadDialog::reject()
{
  // Cancel stops a transfer under way; the old file is kept.
  if (reply && reply->isRunning()) {
    cancelled = true;
    reply->abort();
    // abort() normally runs httpFinished before it returns, which clears reply; this covers the
    // case where it has not.
    if (reply)
      httpFinished();
    return;
  }
  QDialog::reject();
}

void downloadDialog::fileError()
{
  delete file;
  file = nullptr;
  QDialog::reject();
}
