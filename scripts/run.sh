#!/usr/bin/env bash
# Installs the packages, builds the programs and starts the desktop application.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPLINDRAKE_TESTS=OFF "${launcher[@]}"
cmake --build build
exec build/plindrake "$@"
