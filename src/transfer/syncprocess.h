#pragma once

#include "folderwalk.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

class QSemaphore;

// Synchronises a local folder with the radio's SD card; runs in a worker thread, in slices
// from its event loop, and reports through its signals.
class SyncProcess : public QObject
{
    Q_OBJECT

  public:
    enum SyncDirection {
      SYNC_DIR_BOTH_RADIO_FIRST = 0,
      SYNC_DIR_BOTH_LOCAL_FIRST,
      SYNC_DIR_LOCAL_TO_RADIO,
      SYNC_DIR_RADIO_TO_LOCAL,
    };
    enum SyncCompareType {
      SYNC_CMP_NEWER_AND_DIFFERENT = 0,
      SYNC_CMP_NEWER,
      SYNC_CMP_DIFFERENT,
      SYNC_CMP_ALWAYS,
    };

    SyncProcess(const QString& folder1, const QString& folder2, const int& syncDirection, const int& compareType,
                const qint64& maxFileSize, bool dryRun);
    // Deleted during a run, the job ends it as cancelled.
    ~SyncProcess() override;

    int direction() const { return syncDirection; }
    int compareType() const { return cmpType; }
    QString firstFolder() const { return folder1; }
    QString secondFolder() const { return folder2; }

  public slots:
    // Starts a run, which goes on in slices from the thread's event loop and ends with finished().
    void run();
    void stop();

  signals:
    void started();
    void finished();
    void fileCountChanged(int count);
    void progressStep(int step);
    void progressMessage(const QString& text, const int& type = 4);
    void statusMessage(const QString& text);

  private:
    // Device and inode of a folder; null when no folder is there.
    using Identity = QPair<quint64, quint64>;
    // Counters of the run at the start of a pass.
    struct PassStart
    {
      int created = 0, updated = 0, skipped = 0, errors = 0, index = 0;
    };

    bool isStopRequsted();
    // Runs a slice of the run, then lets the thread's events in before the next.
    void work();
    // One step of the run: counting one entry, or synchronising one; false once it has ended.
    bool advance();
    bool countStep();
    void beginPass(const QString& source, const QString& destination);
    // False when the pass is over.
    bool passStep();
    void endPass();
    // Where the destination folders on the way to `relative` lead, as the walk would judge them.
    FolderWalk::Reach destinationReach(const QString& destination, const QString& relative) const;
    // False, with an error that ends the run, when either folder of the pass is gone or is no
    // longer the folder it was when the run began (a card unmounted leaves its mount point behind).
    bool foldersPresent(const QString& source, const QString& destination);
    static Identity identityOf(const QString& folder);
    // False when something just made, on `device` (-1: not found), is not inside the destination
    // because the destination has gone; a folder mounted inside the destination passes.
    bool onDestination(qint64 device);
    bool updateEntry(const QString& path, const QDir& source, const QDir& destination);
    void finish();
    QString counters(int newCount, int updated, int skipped, int errors) const;
    bool error(const QString& text);
    // Log lines of the walk are collected and sent together at most every reportInterval ms,
    // and not before the window has taken the last batch (unless `force` or too many wait).
    void log(const QString& text, int type = 4);
    void flushLog(bool force = true);
    void reportStep(const QString& status, bool now);

    QString folder1;
    QString folder2;
    int syncDirection;
    int cmpType;
    qint64 maxFileSize;
    QDir::Filters dirFilters;
    QMutex stopMutex;
    QStringList toCount;  // the folders still to count
    QList<QPair<QString, QString>> passes;  // source and destination of each pass still to run
    std::unique_ptr<FolderWalk> walk;       // the walk under way
    bool counting = false;
    bool running = false;
    PassStart passStart;
    QString passStatus;
    QString destinationRoot;  // real path of the current pass's destination
    QString passSource;       // the folders of the current pass
    QString passDestination;
    QString vanished;         // the folder that disappeared during the run
    QHash<QString, Identity> roots;  // each folder's identity at the start of the run
    QElapsedTimer stepClock;
    QElapsedTimer logClock;
    QStringList pendingLines;
    int pendingType = 4;
    // Released on the window's thread once it has handled the last batch sent.
    std::shared_ptr<QSemaphore> windowTook;
    QString reportTemplate;
    QString testRunStr;
    int index = 0;
    int count = 0;
    int created = 0;
    int updated = 0;
    int skipped = 0;
    int errored = 0;
    bool dryRun;
    bool stopping = false;
};
