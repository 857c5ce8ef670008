#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ and runs each one for a
# bounded time (FUZZ_SECONDS, default 30), all in parallel. Fails on any crash,
# leak or sanitizer report. The committed seed corpus is copied, never changed.
# BUILD_JOBS limits the parallel build (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
seconds="${FUZZ_SECONDS:-30}"
build=build-fuzz
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DPLINDRAKE_FUZZ=ON -DPLINDRAKE_TESTS=ON -DPLINDRAKE_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target fuzzers -j "${BUILD_JOBS:-$(nproc)}"

targets=(fuzz_storage_bin fuzz_storage_hex fuzz_storage_gorm fuzz_storage_kvr fuzz_sdcard fuzz_eepromimage
  fuzz_firmwareinterface fuzz_storageload fuzz_storageroundtrip)
work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$work"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$work/$target/corpus" "$work/$target/artifacts"
  if [ -d "tests/fuzz/corpus/$target" ]; then
    cp tests/fuzz/corpus/"$target"/* "$work/$target/corpus/" 2>/dev/null || true
  fi
  ( cd "$work/$target" &&
    TZ=UTC QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS="suppressions=$root/tests/fuzz/lsan.supp" \
      "../../tests/fuzz/$target" -max_total_time="$seconds" -max_len=70000 -timeout=20 -rss_limit_mb=4096 \
      -artifact_prefix=artifacts/ corpus >log.txt 2>&1 ) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${targets[$i]}: ok ($(grep -o 'exec/s: [0-9]*' "$work/${targets[$i]}/log.txt" | tail -1)," \
      "$(grep -c '' "$work/${targets[$i]}/log.txt") log lines)"
  else
    echo "fuzz: ${targets[$i]}: FAILED, see $work/${targets[$i]}/log.txt and artifacts/"
    tail -40 "$work/${targets[$i]}/log.txt"
    failed=1
  fi
done
exit "$failed"
