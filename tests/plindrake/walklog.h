#pragma once

// The steps of a walk as they are taken, the last ones kept for a replay, and the guards that
// print them when the walk dies: a crash or sanitizer report, or an event loop that stops answering.

#include <QString>

namespace WalkLog {
  // Starts the guards: `seed` and the last steps are printed on a crash, and the process is
  // stopped when beat() was not called for `stallSeconds`.
  void start(unsigned seed, int stallSeconds);
  void stop();
  // Called by the event loop; each call tells the watchdog the loop answers.
  void beat();
  void step(const QString & text);
  // The seed and the last steps, on standard error.
  void print(const char * why);
  // Every step on standard error as it is taken.
  void setEcho(bool echo);
}
