#!/usr/bin/env bash
# Start-up times of plindrake against a bare Qt Widgets program (run by hand, not by ctest).
#
#   benchmarks/startup.sh
#
# Builds a Release tree (BUILD_DIR, default build-bench), writes a 60-model X9D+ .kvr with
# the project's own storage, then times, alternating, RUNS rounds (default 15) of:
#   the bare program; plindrake --version; plindrake --print (no file);
#   plindrake FILE --print --model 1 --filename out.html
# once with a fresh settings folder for every run and once with one folder reused by all
# runs. It prints each median and its ratio to the bare program's median of the same set.
# BASELINE=/path/to/another/plindrake times that program too, in the same rounds; JOBS
# (default 4) bounds the build.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build-bench}
runs=${RUNS:-15}
baseline=${BASELINE:-}

if [ "$runs" -lt 1 ]; then
  echo "RUNS must be at least 1" >&2
  exit 2
fi
if [ -n "$baseline" ] && [ ! -x "$baseline" ]; then
  echo "BASELINE is not a program: $baseline" >&2
  exit 2
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLINDRAKE_TESTS=OFF \
  -DPLINDRAKE_SANITIZE=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target plindrake startup_bare startup_radio >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/plindrake-startup.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/runtime" "$work/reused"
chmod 700 "$work/runtime"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
export TZ=UTC

radio="$work/radio60.kvr"
XDG_CONFIG_HOME="$work/writer" "$build/benchmarks/startup_radio" "$radio" >"$work/writer.log" 2>&1 ||
  { cat "$work/writer.log" >&2; exit 1; }

# Each timed command: a label, then the program and its arguments.
names=()
commands=()
add() {
  names+=("$1")
  shift
  commands+=("$(printf '%q ' "$@")")
}
add "bare" "$build/benchmarks/startup_bare"
programs=("$build/plindrake")
labels=("")
if [ -n "$baseline" ]; then
  programs+=("$baseline")
  labels+=(" (baseline)")
fi
for i in "${!programs[@]}"; do
  p=${programs[$i]}
  l=${labels[$i]}
  add "--version$l" "$p" --version
  add "--print$l" "$p" --print
  add "print 60-model kvr$l" "$p" "$radio" --print --model 1 --filename "$work/out.html"
done

# Milliseconds of one run of command $1 with the settings folder $2.
timed() {
  local start end
  export XDG_CONFIG_HOME="$2"
  start=$EPOCHREALTIME
  eval "${commands[$1]}" >/dev/null 2>&1 || true
  end=$EPOCHREALTIME
  echo "$start $end" | awk '{ printf "%.3f\n", ($2 - $1) * 1000 }'
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else printf "%.3f\n", (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for set in fresh reused; do
  # The reused folder starts as a first start leaves it.
  if [ "$set" = reused ]; then
    for c in "${!commands[@]}"; do
      timed "$c" "$work/reused" >/dev/null
    done
  fi
  for ((r = 0; r < runs; r++)); do
    for c in "${!commands[@]}"; do
      if [ "$set" = fresh ]; then
        folder="$work/fresh-$r-$c"
      else
        folder="$work/reused"
      fi
      timed "$c" "$folder" >>"$work/times-$set-$c"
    done
  done
done

echo "median of $runs runs each, QT_QPA_PLATFORM=offscreen ($(nproc) cores)"
for set in fresh reused; do
  echo
  echo "settings folder: $set"
  bare=$(median <"$work/times-$set-0")
  for c in "${!commands[@]}"; do
    m=$(median <"$work/times-$set-$c")
    printf '  %-32s %9.1f ms %7.2fx\n' "${names[$c]}" "$m" "$(echo "$m $bare" | awk '{ print $1 / $2 }')"
  done
done
