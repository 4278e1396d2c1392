#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keeps the house style: every C++ file as .clang-format lays it out, and, with a
# build folder given, no clang-tidy finding in src/.
#   scripts/check-style.sh              the layout only
#   scripts/check-style.sh build        the layout, then clang-tidy over build's compile commands
#   scripts/check-style.sh --fix        lays out every file in place
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${sources[@]}"
  exit 0
fi

status=0
for file in "${sources[@]}"; do
  if ! clang-format --dry-run --Werror "$file" 2>/dev/null; then
    echo "check-style: $file is not laid out in the house style; the change it needs:" >&2
    clang-format "$file" | diff -u "$file" - | head -20 >&2 || true
    status=1
  fi
done
[ $status -eq 0 ] || { echo "check-style: run scripts/check-style.sh --fix" >&2; exit 1; }

build=${1:-}
[ -n "$build" ] || exit 0
if [ ! -f "$build/compile_commands.json" ]; then
  echo "check-style: $build/compile_commands.json is missing; configure with CMAKE_EXPORT_COMPILE_COMMANDS=ON" >&2
  exit 1
fi
mapfile -t program < <(git ls-files -- 'src/*.cpp')
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# The checks and the headers they cover are in .clang-tidy; any finding is an error there.
if ! run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${program[@]/#/$(pwd)/}" >"$log" 2>&1; then
  sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E "(warning|error):" | sort -u >&2 || tail -40 "$log" >&2
  echo "check-style: clang-tidy found the above in src/" >&2
  exit 1
fi
echo "check-style: layout and clang-tidy clean"
