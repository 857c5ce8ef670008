#pragma once

#include <QMutex>
#include <QThread>

// Holds one job object in a thread of its own. The job has the slots run() and stop(); stop()
// must be safe to call from another thread while run() works. The thread ends when the job
// sends finished() and deletes the job as it ends. Destroying the thread asks a job still at
// work to stop and waits for its end.
class JobThread : public QThread
{
    Q_OBJECT

  public:
    // Takes the job (which has no parent) into the thread.
    JobThread(QObject* job, QObject* parent);
    ~JobThread() override;

    // Asks the job to stop and returns once it and the thread have ended.
    void stopAndWait();

  protected:
    void run() override;

  private:
    QMutex jobLock;  // guards job against its deletion at the thread's end
    QObject* job;
};
