#pragma once

#include <QDialog>

class QNetworkAccessManager;
class QNetworkReply;
class Ui_HtmlDialog;

// The firmware release notes, downloaded from their address and shown as HTML.
class ReleaseNotesFirmwareDialog : public QDialog
{
    Q_OBJECT

  public:
    ReleaseNotesFirmwareDialog(QWidget* parent, const QString& url);
    ~ReleaseNotesFirmwareDialog() override;

    QString plainText() const;

  private slots:
    void replyFinished(QNetworkReply* reply);

  private:
    Ui_HtmlDialog* ui;
    QNetworkAccessManager* manager;
};
