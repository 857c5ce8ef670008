#pragma once

#include <QObject>
#include <QString>

class ProgressWidget;

// Copies one file to or from the radio's USB drive in 512-byte blocks with progress.
class CopyProcess : public QObject
{
    Q_OBJECT

  public:
    CopyProcess(const QString& source, const QString& destination, ProgressWidget* progressWidget);
    bool run();

    // The pause before the copy starts (500 ms), so the progress window shows first.
    static void setStartDelay(int milliseconds);

  signals:
    void finished();

  protected slots:
    void onTimer();

  private:
    ProgressWidget* progressWidget;
    QString source;
    QString destination;
    bool result = true;
    bool copied = false;  // the copy has run
};
