/*
 * Spreads numbered jobs over short-lived threads with job 0 on the caller, waits for them, then
 * runs on the caller any job not marked done.
 */
#include "parallelrun.h"

#include <QThread>

#include <memory>
#include <vector>

void ParallelRun::run(int count, const std::function<void(int)> & job)
{
  std::vector<std::unique_ptr<QThread>> threads;
  // One char per job: the packed bits of vector<bool> would make threads write to shared bytes.
  std::vector<char> done(static_cast<size_t>(qMax(0, count)), 0);
  for (int k = 1; k < count; ++k) {
    threads.emplace_back(QThread::create([&job, &done, k] {
      job(k);
      done[size_t(k)] = 1;
    }));
    threads.back()->start();
  }
  if (count > 0)
    job(0);
  for (const std::unique_ptr<QThread> & thread : threads)
    thread->wait();
  for (int k = 1; k < count; ++k) {
    if (!done[size_t(k)])
      job(k);
  }
}

int ParallelRun::parts(qint64 amount, qint64 minimum)
{
  const qint64 threads = qBound(1, QThread::idealThreadCount(), 8);
  return int(qBound(qint64(1), amount / qMax(qint64(1), minimum), threads));
}
