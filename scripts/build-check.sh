#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures (once) and builds the checking build into build-check/: everything compiled
# by clang with AddressSanitizer and UndefinedBehaviorSanitizer, the test suite, and the
# fuzz targets of the three file readers. ./test.sh runs the suite from it once more;
# scripts/fuzz.sh runs the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build-check/CMakeCache.txt ]; then
  CC=clang CXX=clang++ cmake -S . -B build-check -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBREVANTO_FUZZ=ON -DBREVANTO_BUILD_BENCH=OFF
fi
cmake --build build-check --parallel "$(nproc)"
