#pragma once

#include <QDialog>
#include <QPointer>

class QDialogButtonBox;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QSaveFile;

// Fetches one URL into one file with a progress bar; accepted when the whole file was
// saved. Without a target it is a wait window with a busy bar.
class downloadDialog : public QDialog
{
    Q_OBJECT

  public:
    downloadDialog(QWidget* parent, QString src, QString tgt);
    ~downloadDialog() override;

    QProgressBar* progressBar() const { return bar; }

  public slots:
    void reject() override;

  private slots:
    void httpFinished();
    void httpReadyRead();
    void updateDataReadProgress(qint64 bytesRead, qint64 totalBytes);
    void fileError();

  private:
    QProgressBar* bar;
    QDialogButtonBox* buttonBox;
    QNetworkAccessManager* manager;
    QPointer<QNetworkReply> reply;
    QSaveFile* file = nullptr;
    bool writeFailed = false;
    bool cancelled = false;
};
