#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built program for the hardening a Debian package has: position-independent
# (PIE), full RELRO (read-only relocations, bound at start), the strong stack protector
# and _FORTIFY_SOURCE. Exits non-zero naming every one that is missing.
#   scripts/check-hardening.sh [build/bin/brevanto]
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${1:-build/bin/brevanto}
if [ ! -x "$binary" ]; then
  echo "check-hardening: no program at $binary" >&2
  exit 1
fi

header=$(readelf -W -h "$binary")
segments=$(readelf -W -l "$binary")
dynamic=$(readelf -W -d "$binary")
symbols=$(readelf -W --dyn-syms "$binary")
missing=()
grep -q 'Type:[[:space:]]*DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" || missing+=("PIE")
grep -q 'GNU_RELRO' <<<"$segments" || missing+=("RELRO")
grep -Eq 'BIND_NOW|FLAGS[^_].*NOW' <<<"$dynamic" || missing+=("BIND_NOW (-z now)")
grep -q '__stack_chk_fail' <<<"$symbols" || missing+=("stack protector")
grep -Eq '__[a-z_]+_chk(@|[[:space:]]|$)' <<<"$(grep -v __stack_chk_fail <<<"$symbols")" \
  || missing+=("_FORTIFY_SOURCE")

if [ ${#missing[@]} -gt 0 ]; then
  printf 'check-hardening: %s lacks:' "$binary" >&2
  printf ' %s;' "${missing[@]}" >&2
  echo >&2
  exit 1
fi
echo "check-hardening: $binary has PIE, full RELRO, the stack protector and _FORTIFY_SOURCE"
