#pragma once

// A pilot's random steps through the program's windows, from a seed: keys, shortcuts, menu
// entries, clicks, drags and wheel turns on what is visible and enabled, and the windows
// minimised, restored and closed. Modal dialogs and popups are walked too, and left with Escape
// in the end. Each step is scheduled before it is taken, so that a step that runs a dialog's
// own event loop does not stop the walk.

#include "shellprompts.h"

#include <QDir>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <random>

class QWidget;

class PilotWalker : public QObject
{
    Q_OBJECT

  public:
    PilotWalker(unsigned seed, const QDir & scratch, int seconds, std::function<void()> ensureMainWindow);

    void start();
    bool failed() const { return !failure.isEmpty(); }
    QString failureText() const { return failure; }
    QStringList windowKinds() const;
    long steps() const { return taken; }

    // An answer of a file dialog, always inside the scratch folder (or none).
    QString answerFile(const ShellPrompts::FileRequest & request);

  public slots:
    // Links the program opens land here.
    void openUrl(const QUrl & url);

  signals:
    // The walk is over and every dialog it opened is closed.
    void finished();

  private:
    void next();
    void step();
    void windDown();
    void fail(const QString & why);
    void log(const QString & what, QWidget * on = nullptr);
    void checkPending();

    // Steps on a popup, a modal dialog, or a window of its own.
    void popupStep(QWidget * popup);
    void modalStep(QWidget * dialog);
    void windowStep(QWidget * window);
    void fileDialogStep(QWidget * dialog);

    void keyStep(QWidget * window, bool modal);
    void typeStep(QWidget * window);
    bool shortcutStep(QWidget * window);
    bool menuStep(QWidget * window);
    bool mouseStep(QWidget * window, int kind);
    void windowStateStep(QWidget * window);

    QWidget * keyTarget(QWidget * window) const;
    QWidget * pickWidget(QWidget * window);
    QList<QWidget *> topWindows() const;
    QString describe(QWidget * widget) const;

    int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random); }
    bool chance(int percent) { return pick(100) < percent; }

    std::mt19937 random;
    QDir scratch;
    int seconds;
    std::function<void()> ensureMainWindow;
    QElapsedTimer clock;
    QString failure;
    long taken = 0;
    bool windingDown = false;
    int windDownSteps = 0;
    QPointer<QWidget> lastModal;
    int stepsInModal = 0;
    int escapesInModal = 0;
    QSet<QString> kinds;

    // A window restored by a step: it must be on the screen again a few seconds later.
    struct Pending
    {
      QPointer<QWidget> window;
      qint64 due;
      QString what;
    };
    QList<Pending> pending;
};
