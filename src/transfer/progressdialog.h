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
    // While a job started by setProcessStarted() runs, rejecting only asks it to stop: the window
    // stays to show how the job ended.
    void reject() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  public slots:
    void setProcessStarted();
    void setProcessStopped();

  private slots:
    void on_closeButton_clicked();
    void on_outputProgress_detailsToggled();
    void on_outputProgress_locked(bool lock);
    void on_outputProgress_infoChanged();
    void shrink();

  private:
    // Sizes the window to its contents, inside the screen it is on; growOnly keeps a larger size.
    void fitToScreen(bool growOnly);
    void requestStop();

    ProgressWidget* outputProgress;
    QPushButton* closeBtn;
    bool locked;
    bool running = false;
    bool fitPending = false;
};
