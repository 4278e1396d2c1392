#!/usr/bin/env bash
# Installs what building and running need, builds the program (Release, incremental)
# and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
./scripts/build.sh
exec ./build/bin/brevanto "$@"
