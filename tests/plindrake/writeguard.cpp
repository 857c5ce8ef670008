#include "writeguard.h"

// No header that declares the C library's file functions is included here: this file defines
// them, each noting the path and handing on to the library's own.

#include <atomic>
#include <cstdarg>
#include <cstddef>

#include <dlfcn.h>

extern "C" char * getcwd(char * buf, size_t size) noexcept;
extern "C" long readlink(const char * path, char * buf, size_t size) noexcept;
extern "C" long write(int fd, const void * buf, size_t count);

namespace {
  const int kAtFdCwd = -100;
  const int kAccessMode = 03;
  const int kCreate = 0100;
  const int kTruncate = 01000;

  std::atomic<bool> armed(false);
  std::atomic<bool> echoed(true);
  std::atomic_flag busy = ATOMIC_FLAG_INIT;
  char rootPath[4096];
  size_t rootLength = 0;
  char noted[32768];
  size_t notedLength = 0;

  size_t length(const char * text)
  {
    size_t n = 0;
    while (text[n])
      n++;
    return n;
  }

  bool startsWith(const char * text, const char * start, size_t n)
  {
    for (size_t i = 0; i < n; i++) {
      if (text[i] != start[i])
        return false;
    }
    return true;
  }

  // The absolute, lexically normal form of `path` seen from `dirfd`, in `out`.
  void absolute(int dirfd, const char * path, char * out, size_t size)
  {
    char joined[8192];
    size_t n = 0;
    if (path[0] != '/') {
      if (dirfd == kAtFdCwd) {
        if (!getcwd(joined, sizeof joined - 1))
          joined[0] = 0;
        n = length(joined);
      }
      else {
        char link[64] = "/proc/self/fd/";
        size_t l = length(link);
        char digits[16];
        int d = 0;
        for (unsigned v = unsigned(dirfd); d == 0 || v; v /= 10)
          digits[d++] = char('0' + v % 10);
        while (d)
          link[l++] = digits[--d];
        link[l] = 0;
        const long got = readlink(link, joined, sizeof joined - 1);
        n = got > 0 ? size_t(got) : 0;
      }
      joined[n++] = '/';
    }
    for (size_t i = 0; path[i] && n < sizeof joined - 1; i++)
      joined[n++] = path[i];
    joined[n] = 0;

    // Components one by one: "." dropped, ".." takes the last one back.
    size_t o = 0;
    size_t i = 0;
    while (joined[i] && o < size - 2) {
      while (joined[i] == '/')
        i++;
      size_t end = i;
      while (joined[end] && joined[end] != '/')
        end++;
      const size_t part = end - i;
      if (part == 1 && joined[i] == '.') {
      }
      else if (part == 2 && joined[i] == '.' && joined[i + 1] == '.') {
        while (o > 0 && out[o - 1] != '/')
          o--;
        if (o > 0)
          o--;
      }
      else if (part > 0) {
        out[o++] = '/';
        for (size_t k = i; k < end && o < size - 1; k++)
          out[o++] = joined[k];
      }
      i = end;
    }
    if (o == 0)
      out[o++] = '/';
    out[o] = 0;
  }

  bool allowed(const char * path)
  {
    if (rootLength && startsWith(path, rootPath, rootLength) && (path[rootLength] == '/' || !path[rootLength]))
      return true;
    if (startsWith(path, "/dev/shm/", 9))
      return false;
    return startsWith(path, "/dev/", 5) || startsWith(path, "/proc/", 6) || startsWith(path, "/sys/", 5);
  }

  void note(int dirfd, const char * path, const char * call)
  {
    if (!armed.load() || !path)
      return;
    char full[8192];
    absolute(dirfd, path, full, sizeof full);
    if (allowed(full))
      return;
    while (busy.test_and_set(std::memory_order_acquire)) {
    }
    const char * parts[] = {call, " ", full, "\n"};
    for (const char * part : parts) {
      for (size_t k = 0; part[k] && notedLength < sizeof noted - 1; k++)
        noted[notedLength++] = part[k];
    }
    noted[notedLength] = 0;
    busy.clear(std::memory_order_release);
    if (!echoed.load())
      return;
    const char prefix[] = "WRITE OUTSIDE THE SCRATCH FOLDER: ";
    write(2, prefix, sizeof prefix - 1);
    write(2, call, length(call));
    write(2, " ", 1);
    write(2, full, length(full));
    write(2, "\n", 1);
  }

  bool writes(int flags)
  {
    return (flags & kAccessMode) != 0 || (flags & (kCreate | kTruncate)) != 0;
  }

  bool writesMode(const char * mode)
  {
    for (size_t i = 0; mode && mode[i]; i++) {
      if (mode[i] == 'w' || mode[i] == 'a' || mode[i] == '+')
        return true;
    }
    return false;
  }

  template <typename F>
  F real(const char * name)
  {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
  }
}

#define REAL(name, type) static const auto next = real<type>(#name);

extern "C" {

// The mode argument is there only when the flags create a file.
#define MODE_ARGUMENT(flags)                                                                                  \
  unsigned mode = 0;                                                                                          \
  if ((flags)&kCreate || ((flags)&020000000) == 020000000) {                                                  \
    va_list args;                                                                                             \
    va_start(args, flags);                                                                                    \
    mode = va_arg(args, unsigned);                                                                            \
    va_end(args);                                                                                             \
  }                                                                                                           \
  if (writes(flags))                                                                                          \
    note(dirfd, path, "open");

int open(const char * path, int flags, ...)
{
  REAL(open, int (*)(const char *, int, ...))
  const int dirfd = kAtFdCwd;
  MODE_ARGUMENT(flags)
  return next(path, flags, mode);
}

int open64(const char * path, int flags, ...)
{
  REAL(open64, int (*)(const char *, int, ...))
  const int dirfd = kAtFdCwd;
  MODE_ARGUMENT(flags)
  return next(path, flags, mode);
}

int openat(int dirfd, const char * path, int flags, ...)
{
  REAL(openat, int (*)(int, const char *, int, ...))
  MODE_ARGUMENT(flags)
  return next(dirfd, path, flags, mode);
}

int openat64(int dirfd, const char * path, int flags, ...)
{
  REAL(openat64, int (*)(int, const char *, int, ...))
  MODE_ARGUMENT(flags)
  return next(dirfd, path, flags, mode);
}

int creat(const char * path, unsigned mode)
{
  REAL(creat, int (*)(const char *, unsigned))
  note(kAtFdCwd, path, "creat");
  return next(path, mode);
}

int creat64(const char * path, unsigned mode)
{
  REAL(creat64, int (*)(const char *, unsigned))
  note(kAtFdCwd, path, "creat");
  return next(path, mode);
}

void * fopen(const char * path, const char * mode)
{
  REAL(fopen, void * (*)(const char *, const char *))
  if (writesMode(mode))
    note(kAtFdCwd, path, "fopen");
  return next(path, mode);
}

void * fopen64(const char * path, const char * mode)
{
  REAL(fopen64, void * (*)(const char *, const char *))
  if (writesMode(mode))
    note(kAtFdCwd, path, "fopen");
  return next(path, mode);
}

int mkdir(const char * path, unsigned mode)
{
  REAL(mkdir, int (*)(const char *, unsigned))
  note(kAtFdCwd, path, "mkdir");
  return next(path, mode);
}

int mkdirat(int dirfd, const char * path, unsigned mode)
{
  REAL(mkdirat, int (*)(int, const char *, unsigned))
  note(dirfd, path, "mkdirat");
  return next(dirfd, path, mode);
}

int rename(const char * from, const char * to)
{
  REAL(rename, int (*)(const char *, const char *))
  note(kAtFdCwd, from, "rename");
  note(kAtFdCwd, to, "rename");
  return next(from, to);
}

int renameat(int fromfd, const char * from, int tofd, const char * to)
{
  REAL(renameat, int (*)(int, const char *, int, const char *))
  note(fromfd, from, "renameat");
  note(tofd, to, "renameat");
  return next(fromfd, from, tofd, to);
}

int renameat2(int fromfd, const char * from, int tofd, const char * to, unsigned flags)
{
  REAL(renameat2, int (*)(int, const char *, int, const char *, unsigned))
  note(fromfd, from, "renameat2");
  note(tofd, to, "renameat2");
  return next(fromfd, from, tofd, to, flags);
}

int link(const char * from, const char * to)
{
  REAL(link, int (*)(const char *, const char *))
  note(kAtFdCwd, to, "link");
  return next(from, to);
}

int linkat(int fromfd, const char * from, int tofd, const char * to, int flags)
{
  REAL(linkat, int (*)(int, const char *, int, const char *, int))
  note(tofd, to, "linkat");
  return next(fromfd, from, tofd, to, flags);
}

int symlink(const char * target, const char * path)
{
  REAL(symlink, int (*)(const char *, const char *))
  note(kAtFdCwd, path, "symlink");
  return next(target, path);
}

int unlink(const char * path)
{
  REAL(unlink, int (*)(const char *))
  note(kAtFdCwd, path, "unlink");
  return next(path);
}

int unlinkat(int dirfd, const char * path, int flags)
{
  REAL(unlinkat, int (*)(int, const char *, int))
  note(dirfd, path, "unlinkat");
  return next(dirfd, path, flags);
}

int rmdir(const char * path)
{
  REAL(rmdir, int (*)(const char *))
  note(kAtFdCwd, path, "rmdir");
  return next(path);
}

int truncate(const char * path, long size)
{
  REAL(truncate, int (*)(const char *, long))
  note(kAtFdCwd, path, "truncate");
  return next(path, size);
}

int truncate64(const char * path, long size)
{
  REAL(truncate64, int (*)(const char *, long))
  note(kAtFdCwd, path, "truncate");
  return next(path, size);
}
}

void WriteGuard::arm(const char * root, bool echo)
{
  echoed = echo;
  char full[4096];
  absolute(kAtFdCwd, root, full, sizeof full);
  rootLength = length(full);
  for (size_t i = 0; i <= rootLength; i++)
    rootPath[i] = full[i];
  armed = true;
}

void WriteGuard::disarm()
{
  armed = false;
}

void WriteGuard::clear()
{
  notedLength = 0;
  noted[0] = 0;
}

const char * WriteGuard::violations()
{
  return noted;
}
