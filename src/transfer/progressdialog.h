#pragma once

#include <QDialog>

class ProgressWidget;
class QPushButton;

// The window around one ProgressWidget with a single Close/Cancel button.
class ProgressDialog : public QDialog
{
    Q_OBJECT

  public:
    ProgressDialog(QWidget* parent, const QString& title, const QIcon& icon, bool forceOpen = false);

    ProgressWidget* progress();
    bool isEmpty() const;
    bool isLocked() const { return locked; }
    QPushButton* closeButton() const { return closeBtn; }

    void setVisible(bool visible) override;

  public slots:
    void setProcessStarted();
    void setProcessStopped();

  private slots:
    void on_closeButton_clicked();
    void on_outputProgress_detailsToggled();
    void on_outputProgress_locked(bool lock);
    void shrink();

  private:
    ProgressWidget* outputProgress;
    QPushButton* closeBtn;
    bool locked;
};
