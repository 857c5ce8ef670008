#!/usr/bin/env bash
# Long random walks of the program, several at once, each on a virtual desktop of its own.
# Usage: scripts/walk.sh [-b test|release|both] [-m MINUTES] [-j PARALLEL] SEED...
#   -b  the build folder(s) to walk: build-test (sanitizer), build-release, or both (default)
#   -m  minutes per walk (default 6)
#   -j  walks at once (default 6)
# Each walk's output is in BUILD/walk-logs/seed-SEED.log; a failed walk prints its seed and last
# steps there. The script ends with one line per walk and fails when any walk failed.
set -u
cd "$(dirname "$0")/.."
root=$(pwd)
builds=(build-test build-release) minutes=6 jobs=6
while getopts "b:m:j:" opt; do
  case $opt in
    b) case $OPTARG in test) builds=(build-test) ;; release) builds=(build-release) ;; both) ;;
         *) echo "unknown build: $OPTARG" >&2; exit 2 ;; esac ;;
    m) minutes=$OPTARG ;;
    j) jobs=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-b test|release|both] [-m MINUTES] [-j PARALLEL] SEED..." >&2; exit 2; }
seconds=$(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')

runs=()
for build in "${builds[@]}"; do
  [ -x "$build/tests/plindrake/tst_randomwalk" ] || { echo "no $build/tests/plindrake/tst_randomwalk: build it first" >&2; exit 2; }
  mkdir -p "$build/walk-logs"
  for seed in "$@"; do runs+=("$build:$seed"); done
done

walk() {
  local build=${1%%:*} seed=${1##*:}
  local log="$root/$build/walk-logs/seed-$seed.log"
  "$root/tests/runtest.sh" "$root/tests/desktoprun.sh" 1366x768 "$root/$build/tests/plindrake/tst_randomwalk" \
    --seed "$seed" --seconds "$seconds" >"$log" 2>&1
  echo "$? $build seed $seed"
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
running=0
for run in "${runs[@]}"; do
  walk "$run" >>"$results" &
  running=$((running + 1))
  if [ $running -ge "$jobs" ]; then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
while read -r status build _ seed; do
  if [ "$status" -eq 0 ]; then
    echo "passed: $build seed $seed, $minutes min"
  else
    echo "FAILED: $build seed $seed (status $status): $build/walk-logs/seed-$seed.log"
    failed=1
  fi
done <"$results"
exit $failed
