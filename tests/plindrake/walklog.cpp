#include "walklog.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <unistd.h>

// The sanitizers call this back before they end the process, when they are linked in.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {
  const int kKept = 50;
  const int kLine = 240;

  char lines[kKept][kLine];
  std::atomic<long> taken(0);
  unsigned walkSeed = 0;
  bool echoSteps = false;
  std::atomic<bool> printed(false);
  std::atomic<long long> lastBeat(0);

  std::thread watchdog;
  std::mutex waitLock;
  std::condition_variable wake;
  bool stopping = false;

  long long nowMs()
  {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
  }

  void put(const char * text)
  {
    ssize_t ignored = ::write(2, text, std::strlen(text));
    (void)ignored;
  }

  void onDeath()
  {
    WalkLog::print("the process dies");
  }

  void onSignal(int sig)
  {
    WalkLog::print(sig == SIGABRT ? "abort" : "crash");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
  }
}

void WalkLog::start(unsigned seed, int stallSeconds)
{
  walkSeed = seed;
  beat();
  if (&__sanitizer_set_death_callback)
    __sanitizer_set_death_callback(onDeath);
#if !defined(__SANITIZE_ADDRESS__)
  std::signal(SIGSEGV, onSignal);
  std::signal(SIGBUS, onSignal);
  std::signal(SIGFPE, onSignal);
  std::signal(SIGILL, onSignal);
#endif
  std::signal(SIGABRT, onSignal);
  stopping = false;
  watchdog = std::thread([stallSeconds]() {
    std::unique_lock<std::mutex> lock(waitLock);
    while (!stopping) {
      wake.wait_for(lock, std::chrono::milliseconds(500));
      if (!stopping && nowMs() - lastBeat.load() > stallSeconds * 1000LL) {
        char why[96];
        std::snprintf(why, sizeof why, "the event loop did not answer for %d s", stallSeconds);
        print(why);
        std::abort();
      }
    }
  });
}

void WalkLog::stop()
{
  {
    std::lock_guard<std::mutex> lock(waitLock);
    stopping = true;
  }
  wake.notify_all();
  if (watchdog.joinable())
    watchdog.join();
}

void WalkLog::beat()
{
  lastBeat = nowMs();
}

void WalkLog::step(const QString & text)
{
  const long n = taken.load();
  const QByteArray bytes = QString("#%1 %2").arg(n + 1).arg(text).toLocal8Bit();
  char * line = lines[n % kKept];
  std::strncpy(line, bytes.constData(), kLine - 1);
  line[kLine - 1] = 0;
  taken = n + 1;
  if (echoSteps) {
    put(line);
    put("\n");
  }
}

void WalkLog::print(const char * why)
{
  if (printed.exchange(true))
    return;
  char head[160];
  std::snprintf(head, sizeof head, "\n=== WALK FAILED (%s): seed %u, %ld steps taken; the last ones:\n", why, walkSeed,
                taken.load());
  put(head);
  const long n = taken.load();
  for (long i = n > kKept ? n - kKept : 0; i < n; i++) {
    put(lines[i % kKept]);
    put("\n");
  }
  std::snprintf(head, sizeof head, "=== replay: PLINDRAKE_WALK_SEED=%u\n", walkSeed);
  put(head);
}

void WalkLog::setEcho(bool echo)
{
  echoSteps = echo;
}
