#!/usr/bin/env bash
# Configures (once) and builds everything into build/; the program lands in build/bin/brevanto.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/CMakeCache.txt ]; then
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
fi
cmake --build build --parallel "$(nproc)"
