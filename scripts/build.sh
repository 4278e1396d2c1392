#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds into build/; the program lands in build/bin/brevanto.
#   scripts/build.sh          the program only
#   scripts/build.sh --all    the program, the tests and the benchmarks
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
fi
if [ "${1:-}" = "--all" ]; then
  cmake -S . -B build -DBREVANTO_BUILD_BENCH=ON >/dev/null
  cmake --build build --parallel "$(nproc)"
else
  cmake --build build --parallel "$(nproc)" --target brevanto
fi
