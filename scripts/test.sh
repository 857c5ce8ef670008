#!/usr/bin/env bash
# Installs the packages, builds everything with the sanitizers and runs every test; then every test
# again against the Release build, and the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$(cd .. && pwd)"
fi
jobs=$(nproc)
# Line tables are all the sanitizers need for their reports, and keep the test binaries small.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
  -DPLINDRAKE_SANITIZE=ON "${launcher[@]}"
cmake --build build-test -j "$jobs"
ctest --test-dir build-test --output-on-failure -j "$jobs" --timeout 600
# Every test again against the Release build that scripts/run.sh makes (same type and flags, with the
# tests): faults that the sanitizer build hides, such as a freed widget touched later, show there.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLINDRAKE_TESTS=ON "${launcher[@]}"
cmake --build build-release -j "$jobs"
ctest --test-dir build-release --output-on-failure -j "$jobs" --timeout 600
# libFuzzer targets (clang build), each run for a bounded time.
scripts/fuzz.sh
