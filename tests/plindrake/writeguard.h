#pragma once

// Notes every file the process creates, writes, renames or removes outside one folder. The
// program links this in and so its own calls of the C library's file functions come here first.

namespace WriteGuard {
  // From now on, writes outside `root` (and the device and process file systems) are noted, and
  // with `echo` also printed on standard error as they happen.
  void arm(const char * root, bool echo = true);
  void disarm();
  void clear();
  // The paths written outside, one a line; empty when none.
  const char * violations();
}
