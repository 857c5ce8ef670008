#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

class ProgressWidget;

// Runs one programmer tool (avrdude, sam-ba, dfu-util) with an argument list and
// turns what it prints into progress, phase texts, fuse values and error flags.
class FlashProcess : public QObject
{
    Q_OBJECT

  public:
    FlashProcess(const QString& cmd, const QStringList& args, ProgressWidget* progressWidget);
    // Runs the tool to its end: true when it ran and succeeded (exit code 0, sam-ba's 1
    // counting as 0, and no error in its output).
    bool run();

    // An exit code that counts as success too (avrdude ends its programmer list with 1).
    void acceptExitCode(int code) { acceptedCode = code; }
    bool errorsSeen() const { return hasErrors; }
    int exitCode() const { return exitStatus; }
    int fuse(int index) const;

    // The explanation of a failed run found in its log, empty when there is none.
    static QString errorTip(const QString& log, const QString& firmwareName);

  signals:
    void finished();

  protected slots:
    void onStarted();
    void onReadyReadStandardOutput();
    void onReadyReadStandardError();
    void onFinished(int code, QProcess::ExitStatus status);
    void onErrorOccurred(QProcess::ProcessError error);

  private:
    void analyseStandardOutput(const QString& text);
    void analyseStandardError(const QString& text);
    void addReadFuses();
    bool succeeded() const;
    void errorWizard();

    ProgressWidget* progressWidget;
    QString cmd;
    QStringList args;
    QProcess* process;
    bool hasErrors = false;
    QString outputLine;
    QString errorLine;
    int lowFuse = 0;
    int highFuse = 0;
    int extFuse = 0;
    int phase = 0;
    bool fuseRead[3] = {false, false, false};
    bool started = false;
    bool ended = false;
    int exitStatus = -1;
    int acceptedCode = 0;
    bool crashed = false;
};
