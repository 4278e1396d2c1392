#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark in build/bin, pinned to one core where taskset is at hand, prints
# what each one says and then one table of every figure beside its budget. A figure over
# its budget is marked on its line; it never fails the run.
set -uo pipefail
cd "$(dirname "$0")/.."
shopt -s nullglob
# Off the screen unless told otherwise, as the tests run; bench_startup starts its own X.
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
pin=()
if command -v taskset >/dev/null 2>&1 && taskset -c 0 true 2>/dev/null; then
  pin=(taskset -c 0)
fi
figures=$(mktemp)
warnings=$(mktemp)
trap 'rm -f "$figures" "$warnings"' EXIT
for bench in build/bin/bench_*; do
  name=${bench##*/}
  echo "== $name"
  "${pin[@]}" "$bench" 2>"$warnings" | while IFS= read -r line; do
    if [[ $line == figure$'\t'* ]]; then
      printf '%s\t%s\n' "$name" "${line#figure$'\t'}" >>"$figures"
    else
      printf '%s\n' "$line"
    fi
  done
  status=${PIPESTATUS[0]}
  # What a benchmark said on stderr, after its own lines: a warning repeated on every
  # run shows once, with its count.
  awk '{ if (!($0 in seen)) order[++n] = $0; ++seen[$0] }
       END {
         for (i = 1; i <= n; ++i) {
           count = seen[order[i]]
           note = (count > 1) ? (", " count " times") : ""
           printf "  (stderr%s) %s\n", note, order[i]
         }
       }' "$warnings"
  ((status == 0)) || echo "(benchmark $name stopped with status $status)"
done
echo
echo "== every figure${pin:+, pinned to core 0}"
awk -F'\t' '
  { for (i = 1; i <= 5; ++i) { cell[NR, i] = $i; if (length($i) > w[i]) w[i] = length($i) } }
  END {
    split("benchmark|figure|measured|budget|verdict", head, "|")
    for (i = 1; i <= 5; ++i) if (length(head[i]) > w[i]) w[i] = length(head[i])
    fmt = "%-" w[1] "s  %-" w[2] "s  %" w[3] "s  %-" w[4] "s  %s\n"
    printf fmt, head[1], head[2], head[3], head[4], head[5]
    for (r = 1; r <= NR; ++r) printf fmt, cell[r, 1], cell[r, 2], cell[r, 3], cell[r, 4], cell[r, 5]
    over = 0
    for (r = 1; r <= NR; ++r) if (cell[r, 5] != "ok") ++over
    printf "%d figures, %d over budget\n", NR, over
  }' "$figures"
exit 0
