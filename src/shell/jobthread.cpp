#include "jobthread.h"

#include <QMutexLocker>

JobThread::JobThread(QObject* job, QObject* parent) : QThread(parent), job(job)
{
  job->moveToThread(this);
  // Direct: the loop ends as soon as the job has, whatever the window's thread is doing.
  connect(job, SIGNAL(finished()), this, SLOT(quit()), Qt::DirectConnection);
}

JobThread::~JobThread()
{
  stopAndWait();
  // Never started: the job is still here.
  delete job;
}

void JobThread::stopAndWait()
{
  {
    QMutexLocker locker(&jobLock);
    if (job && isRunning())
      QMetaObject::invokeMethod(job, "stop", Qt::DirectConnection);
  }
  // A job that has not begun yet does not begin.
  quit();
  wait();
}

void JobThread::run()
{
  exec();
  QMutexLocker locker(&jobLock);
  delete job;
  job = nullptr;
}
