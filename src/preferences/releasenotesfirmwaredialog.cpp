/*
 * Fetches a page over the network and shows it in a read-only browser. The constructor sends the
 * request and returns at once, so the window is empty until replyFinished() fills it.
 */
#include "releasenotesfirmwaredialog.h"

#include "htmldialog.h"
#include "plindrakeicon.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTextBrowser>
#include <QUrl>

ReleaseNotesFirmwareDialog::ReleaseNotesFirmwareDialog(QWidget* parent, const QString& url) :
  QDialog(parent),
  ui(new Ui_HtmlDialog),
  manager(new QNetworkAccessManager(this))
{
  ui->setupUi(this);
  setWindowTitle(tr("Kelvra Release Notes"));
  setWindowIcon(PlindrakeIcon("changelog.png"));
  connect(manager, &QNetworkAccessManager::finished, this, &ReleaseNotesFirmwareDialog::replyFinished);
  QNetworkRequest request{QUrl(url)};
  // Bypasses the cache so that the notes are loaded afresh each time.
  request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  manager->get(request);
}

ReleaseNotesFirmwareDialog::~ReleaseNotesFirmwareDialog()
{
  delete ui;
}

QString ReleaseNotesFirmwareDialog::plainText() const
{
  return ui->textEditor->toPlainText();
}

void ReleaseNotesFirmwareDialog::replyFinished(QNetworkReply* reply)
{
  const QByteArray body = reply->readAll();
  // The page ends at the first zero byte, if there is one: "abc", a zero byte and "def" show as
  // "abc".
  const int end = body.indexOf('\0');
  ui->textEditor->setHtml(QString::fromUtf8(end < 0 ? body : body.left(end)));
  ui->textEditor->setOpenExternalLinks(true);
  // The reply is still emitting its signal here, so it is deleted later from the event loop.
  reply->deleteLater();
}
