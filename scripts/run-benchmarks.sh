#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark in build/bin and prints its figures; a slow figure never fails.
set -uo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
for bench in build/bin/bench_*; do
  echo "== ${bench##*/}"
  "$bench" || echo "(benchmark ${bench##*/} stopped with status $?)"
done
exit 0
