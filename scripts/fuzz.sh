#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the file readers with libFuzzer, all at once, through the program's own open and
# save commands: the reader of every file kind the program lists (drawfile: .lto,
# invfile: .inv), then settings (Personal.Lot) and history (CSV).
#
#   scripts/fuzz.sh [SECONDS] [READER...]   each reader for SECONDS (default 600); its
#                                           corpus grows in build-check/fuzz/corpus/READER
#   scripts/fuzz.sh --runs N [READER...]    a fixed number of executions per reader from
#                                           the seeds alone, for ./test.sh
#
# A kind's seeds are its fuzzSeeds; the others' come from fuzz/seeds/READER.
# fuzz/regressions/READER holds every input
# that once broke a promise, and each run starts with them. An input that crashes or
# breaks a promise lands in build-check/fuzz/findings/READER/ and the script exits 1.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

mode=time
amount=600
if [ "${1:-}" = "--runs" ]; then
  mode=runs
  amount=${2:?--runs needs a number}
  shift 2
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  amount=$1
  shift
fi
./scripts/build-check.sh >/dev/null

# The program's file kinds name their readers and seeds (fuzzTarget, fuzzSeeds); the
# readers of files that are no such kind follow.
declare -A kind_seeds=()
kind_readers=()
while read -r target patterns; do
  kind_readers+=("$target")
  kind_seeds[$target]=$patterns
done < <("$root/build-check/bin/fuzzkinds")
[ ${#kind_readers[@]} -gt 0 ] || { echo "fuzz.sh: build-check/bin/fuzzkinds listed no reader" >&2; exit 1; }
other_readers=(settings lotterysettings history)

readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=("${kind_readers[@]}" "${other_readers[@]}")

work=$root/build-check/fuzz
seed_files() {
  if [ -n "${kind_seeds[$1]+set}" ]; then
    local pattern
    for pattern in ${kind_seeds[$1]}; do
      # shellcheck disable=SC2086 # each pattern is a glob under the source folder
      echo "$root"/$pattern
    done
    return
  fi
  case "$1" in
    settings) echo "$root"/fuzz/seeds/settings/* ;;
    lotterysettings) echo "$root"/fuzz/seeds/lotterysettings/* ;;
    history) echo "$root"/fuzz/seeds/history/* ;;
    *) echo "fuzz.sh: no reader named $1 (${kind_readers[*]} ${other_readers[*]})" >&2; return 1 ;;
  esac
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Draw files at the record limits: 2,002 draws of twelve columns, the fullest a database
# gets, and one draw more, which the reader refuses. Made here, not kept as fixtures.
draw_file() {
  awk -v count="$1" -v draws="$2" 'BEGIN {
    printf "%d,12,60,\"Full\",3,4,4\r\n", count
    for (i = 1; i <= draws; i++) {
      printf "%d,#%04d-%02d-%02d#", i, 1900 + int(i / 12), 1 + i % 12, 1 + i % 28
      for (c = 0; c < 10; c++) printf ",%d", 1 + (i * 7 + c * 13) % 60
      printf "\r\n"
    }
  }'
}

pids=()
for reader in "${readers[@]}"; do
  files=$(seed_files "$reader")
  seeds=$work/seeds/$reader
  findings=$work/findings/$reader
  rm -rf "$seeds"
  mkdir -p "$seeds" "$findings"
  # shellcheck disable=SC2086 # the list is split on purpose
  cp $files "$seeds"/
  if [ "$reader" = drawfile ]; then
    draw_file 2002 2002 >"$seeds/full-2002.lto"
    draw_file 2003 2003 >"$seeds/over-2003.lto"
  fi
  regressions=()
  [ -d "fuzz/regressions/$reader" ] && regressions=("$root/fuzz/regressions/$reader")
  if [ "$mode" = runs ]; then
    corpus=$scratch/$reader
    limit=(-runs="$amount")
  else
    corpus=$work/corpus/$reader
    limit=(-max_total_time="$amount")
  fi
  mkdir -p "$corpus"
  options=(-timeout=10 -rss_limit_mb=2048 -dict="$root/fuzz/fields.dict"
           -artifact_prefix="$findings/" -print_final_stats=1)
  # Room for a draw file of 2,003 draws (about 100 KB); a sheet is far smaller.
  case "$reader" in
    drawfile) options+=(-max_len=200000) ;;
    invfile) options+=(-max_len=20000) ;;
    history) options+=(-max_len=100000) ;;
  esac
  # libFuzzer reports on stderr; keep each reader's report whole.
  (
    cd "$scratch"
    "$root/build-check/bin/fuzz_$reader" "${options[@]}" "${limit[@]}" \
      "$corpus" "$seeds" "${regressions[@]}" >"$scratch/$reader.log" 2>&1
  ) &
  pids+=($!)
done

status=0
for i in "${!readers[@]}"; do
  reader=${readers[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$reader.log")
    seconds=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$scratch/$reader.log")
    echo "fuzz $reader: ${runs:-?} executions in ${seconds:-?} s, no finding"
  else
    status=1
    echo "fuzz $reader: FINDING (input kept in build-check/fuzz/findings/$reader/):"
    grep -E "broken promise|ERROR|SUMMARY|Test unit written" "$scratch/$reader.log" | head -20 || tail -30 "$scratch/$reader.log"
  fi
done
exit $status
