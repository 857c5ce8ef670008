#pragma once

#include <QtGlobal>

#include <functional>

// Work split over the processor's threads.
namespace ParallelRun {
  // Runs job(0) .. job(count - 1), each on a thread of its own but the first, which runs on
  // the calling thread; a job whose thread does not start runs on the calling thread too.
  // Returns when every job has ended.
  void run(int count, const std::function<void(int)> & job);

  // How many parts `amount` is worth splitting into: none smaller than `minimum`, at most
  // one a thread, at most eight.
  int parts(qint64 amount, qint64 minimum);
}
