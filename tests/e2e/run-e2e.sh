#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program, driven from outside as a user would drive it: started under an X
# server of its own with a fresh home folder, worked only with key presses and mouse
# clicks (xdotool), and judged by what it leaves behind: window titles, the file it
# saves and the printouts its print jobs make.
#
#   run-e2e.sh BUILD_DIR
#
# Exit status: 0 every step passed, 1 a step failed (the line says which and what was
# expected), 2 wrong use, 77 skipped (no Xvfb, xdotool or import here).
# Screenshots land in BUILD_DIR/e2e/NN-step.png, and NN-failed.png on a failure.
#
# Printing: with CUPS_SERVER and BREVANTO_PDF_OUT set (a private CUPS-PDF queue and the
# folder its PDFs land in), the printouts go there; otherwise, as root, the script starts
# such a queue itself with scripts/cups-test-server.sh. With neither, the database
# printout is skipped and the other printouts are asked for but not confirmed.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=$(cd "$1" 2>/dev/null && pwd) || {
  echo "End-to-end test FAILED: the build folder '$1' does not exist" >&2
  exit 1
}
program=$build_dir/bin/brevanto
shots=$build_dir/e2e

skip() {
  echo "End-to-end test skipped: $*"
  exit 77
}

for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (Debian packages xvfb, xdotool, imagemagick)"
done
if [ ! -x "$program" ]; then
  echo "End-to-end test FAILED: $program is missing; build the program first" >&2
  exit 1
fi

# The draw typed in, and what the saved file must then hold for it.
new_date=2026-11-18
new_numbers=(7 14 21 28 35 42)
new_line="301,#$new_date#,7,14,21,28,35,42,0,0,0,0"
# A title with letters outside ASCII, so the file shows its character set, and a tag of
# this run's own, so that printouts of runs sharing one queue are told apart.
run_tag=$(printf '%04d' $((($$ + RANDOM) % 10000)))
new_title="Café Lotto € $run_tag"
title_bytes=$(printf 'Caf\xe9 Lotto \x80 %s' "$run_tag")
second_numbers=(1 2 3 4 5 6)
kept_numbers=(3 9 15 27 33 45)

work=""
xvfb_pid=""
xvfb_log=""
program_pid=""
own_cups=""
step_no=""
step_name=""

# ---------------------------------------------------------------------------------------
# Clean-up on every way out.

stop_pid() {
  local pid=$1
  [ -n "$pid" ] || return 0
  kill -0 "$pid" 2>/dev/null || return 0
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

cleanup() {
  stop_pid "$program_pid"
  program_pid=""
  stop_pid "$xvfb_pid"
  xvfb_pid=""
  if [ -n "$own_cups" ]; then
    "$source_dir/scripts/cups-test-server.sh" stop "$own_cups" >/dev/null 2>&1 || true
  fi
  if [ -n "$work" ]; then
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

now_ms() { date +%s%3N; }

# ---------------------------------------------------------------------------------------
# The X server: the first free display from :90 on. Xvfb takes the display's lock
# itself and says on the descriptor when it is ready, so two runs never share one.

start_xvfb() {
  local n ready_file
  for n in $(seq 90 189); do
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
      continue
    fi
    ready_file=$work/xvfb-ready-$n
    : >"$ready_file"
    xvfb_log=$work/xvfb-$n.log
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset -displayfd 3 \
      3>"$ready_file" </dev/null >"$xvfb_log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 150); do
      if [ -s "$ready_file" ]; then
        export DISPLAY=":$n"
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    # Another server took the number first, or this one hangs: try the next.
    stop_pid "$xvfb_pid"
    xvfb_pid=""
  done
  return 1
}

# The title's letters outside ASCII get keys of their own before the program reads the
# keyboard's map. Otherwise xdotool binds a spare key for such a letter only while it
# types it, and a busy program may read the map after the binding was taken back.
add_letter_keys() {
  command -v setxkbmap >/dev/null && command -v xkbcomp >/dev/null || return 0
  setxkbmap -print 2>/dev/null |
    sed -E 's/^([[:space:]]*xkb_symbols[[:space:]]*\{[[:space:]]*include[[:space:]]+"[^"]*")[[:space:]]*\};/\1\n    override key <I251> { [ eacute ] };\n    override key <I252> { [ EuroSign ] };\n  };/' \
      >"$work/keymap.xkb" || return 0
  grep -q 'key <I251>' "$work/keymap.xkb" || return 0
  xkbcomp -w 0 "$work/keymap.xkb" "$DISPLAY" >/dev/null 2>&1 || true
}

# ---------------------------------------------------------------------------------------
# Steps, failures and screenshots.

shot() {
  import -window root "$shots/$1.png" 2>/dev/null || true
}

# The titles of the program's windows on the screen, for a failure's message.
shown_windows() {
  local ids id names=""
  [ -n "$program_pid" ] || return 0
  ids=$(timeout 10 xdotool search --all --onlyvisible --pid "$program_pid" --name . 2>/dev/null || true)
  for id in $ids; do
    names+="\"$(timeout 5 xdotool getwindowname "$id" 2>/dev/null || true)\" "
  done
  echo "${names:-none}"
}

fail() {
  local what="step ${step_no:-00} ${step_name:-setup}"
  shot "${step_no:-00}-failed"
  echo "End-to-end test FAILED in $what: $*"
  if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
    echo "  windows shown: $(shown_windows)"
  fi
  echo "  screenshots: $shots"
  if [ -n "$work" ] && [ -s "$work/program.log" ]; then
    echo "  the program's last output:"
    tail -n 15 "$work/program.log" | sed 's/^/    /'
  fi
  exit 1
}

step_started=0
total_started=0
begin_step() {
  step_no=$1
  step_name=$2
  step_started=$(now_ms)
}

# A step's screenshot is taken where it shows most, usually at its end.
step_done() {
  printf 'e2e %s %-12s %6d ms\n' "$step_no" "$step_name" $(($(now_ms) - step_started))
}

end_step() {
  shot "$step_no-$step_name"
  step_done
}

skip_step() {
  printf 'e2e %s %-12s skipped: %s\n' "$step_no" "$step_name" "$*"
}

# poll SECONDS COMMAND...: runs COMMAND every tenth of a second until it succeeds;
# fails at once when the program has ended while it was expected to run.
poll() {
  local seconds=$1
  shift
  local deadline=$(($(now_ms) + seconds * 1000))
  while true; do
    if "$@"; then
      return 0
    fi
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
      program_ended_unexpectedly
    fi
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

program_ended_unexpectedly() {
  local status=0
  wait "$program_pid" 2>/dev/null || status=$?
  program_pid=""
  fail "the program ended unexpectedly (exit status $status)"
}

# ---------------------------------------------------------------------------------------
# The program and its windows.

main_window=""

start_program() {
  local -a env_vars=(
    "PATH=$PATH"
    "HOME=$work/home"
    "XDG_CONFIG_HOME=$work/home/.config"
    "XDG_DATA_HOME=$work/home/.local/share"
    "XDG_CACHE_HOME=$work/home/.cache"
    "XDG_RUNTIME_DIR=$work/runtime"
    "DISPLAY=$DISPLAY"
    "QT_QPA_PLATFORM=xcb"
    # Dates in the file and on screen then read yyyy-MM-dd.
    "LANG=C.UTF-8"
    "LC_ALL=C.UTF-8"
    "NO_AT_BRIDGE=1"
  )
  if [ -n "$print_server" ]; then
    env_vars+=("CUPS_SERVER=$print_server")
  fi
  # A sanitizer build keeps its settings.
  local name
  for name in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
    if [ -n "${!name:-}" ]; then
      env_vars+=("$name=${!name}")
    fi
  done
  # Started from a terminal, not as a script's background job: the shell would have it
  # ignore SIGINT and SIGQUIT.
  (cd "$work" && exec env -i --default-signal=INT,QUIT "${env_vars[@]}" "$program" </dev/null >>"$work/program.log" 2>&1) &
  program_pid=$!
  main_window=""
  poll 30 find_main_window || fail "expected the program's window \"Brevanto Win95\" within 30 s"
}

find_main_window() {
  main_window=$(timeout 10 xdotool search --all --onlyvisible --pid "$program_pid" \
    --name '^Brevanto Win95$' 2>/dev/null | head -n 1 || true)
  [ -n "$main_window" ]
}

# The id of the program's shown window titled exactly TITLE, if there is one.
window_titled() {
  timeout 10 xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null |
    head -n 1 || true
}

has_window() { [ -n "$(window_titled "$1")" ]; }
lacks_window() { [ -z "$(window_titled "$1")" ]; }

# wait_window TITLE [SECONDS]: the window's id in $shown once it is shown.
shown=""
wait_window() {
  local title=$1 seconds=${2:-20}
  poll "$seconds" has_window "$title" || fail "expected a window titled \"$title\" within $seconds s"
  shown=$(window_titled "$title")
}

wait_gone() {
  local title=$1 seconds=${2:-20}
  poll "$seconds" lacks_window "$title" || fail "expected the window \"$title\" to close within $seconds s"
}

main_title_is() {
  [ "$(timeout 10 xdotool getwindowname "$main_window" 2>/dev/null || true)" = "$1" ]
}

# The screen in the program's window: its caption is the window's title.
wait_screen() {
  local title=$1 seconds=${2:-20}
  poll "$seconds" main_title_is "$title" ||
    fail "expected the \"$title\" screen within $seconds s, the window is titled \"$(timeout 5 xdotool getwindowname "$main_window" 2>/dev/null || true)\""
}

# There is no window manager: the keyboard goes where it is sent.
focus() {
  timeout 15 xdotool windowfocus --sync "$1" >/dev/null 2>&1 ||
    fail "could not give the keyboard to window $1"
  sleep 0.05
}

keys() {
  local window=$1
  shift
  focus "$window"
  timeout 30 xdotool key --clearmodifiers --delay 60 "$@" || fail "xdotool could not press $*"
}

type_text() {
  local window=$1 text=$2
  focus "$window"
  timeout 60 xdotool type --clearmodifiers --delay 50 -- "$text" || fail "xdotool could not type \"$text\""
}

# click WINDOW LEFT TOP WIDTH HEIGHT: a click in the middle of a control placed in twips
# (15 to the pixel), as the screens place their controls.
click() {
  local window=$1 x=$((($2 + $4 / 2) / 15)) y=$((($3 + $5 / 2) / 15))
  focus "$window"
  timeout 15 xdotool mousemove --window "$window" "$x" "$y" click 1 || fail "xdotool could not click at $x,$y"
}

# Each number typed into its box, Enter moving on to the next.
type_numbers() {
  local window=$1
  shift
  local n
  for n in "$@"; do
    type_text "$window" "$n"
    keys "$window" Return
  done
}

wait_program_end() {
  local seconds=$1 unwanted=$2
  local deadline=$(($(now_ms) + seconds * 1000)) status=0
  while kill -0 "$program_pid" 2>/dev/null; do
    if [ -n "$unwanted" ] && has_window "$unwanted"; then
      fail "the program asked \"$unwanted\" instead of ending"
    fi
    [ "$(now_ms)" -lt "$deadline" ] || fail "expected the program to end within $seconds s"
    sleep 0.1
  done
  wait "$program_pid" 2>/dev/null || status=$?
  program_pid=""
  [ "$status" -eq 0 ] || fail "the program ended with exit status $status"
}

# ---------------------------------------------------------------------------------------
# Printouts: the job's PDF in the queue's folder, found by its job name.

pdf_dir=""
print_server=""
print_missing=""

pdf_list() {
  find "$pdf_dir" -maxdepth 1 -type f -name '*.pdf' 2>/dev/null | sort || true
}

pdf_before=""
mark_pdfs() { pdf_before=$(pdf_list); }

# The text of a new, complete PDF whose name holds JOB and whose text holds every
# pattern, written to OUT; false until there is one.
new_pdf_text() {
  local job=$1 out=$2
  shift 2
  local pdf pattern
  while IFS= read -r pdf; do
    [ -n "$pdf" ] || continue
    grep -qxF -- "$pdf" <<<"$pdf_before" && continue
    case "$(basename "$pdf")" in *"$job"*) ;; *) continue ;; esac
    # A PDF still being written has no readable end yet.
    pdftotext -layout "$pdf" "$out" 2>/dev/null || continue
    for pattern in "$@"; do
      grep -qE -- "$pattern" "$out" || continue 2
    done
    cp "$pdf" "${out%.txt}.pdf"
    return 0
  done <<<"$(pdf_list)"
  return 1
}

# confirm_printout JOB OUT PATTERN...: answers the program's "Printer" question with Yes
# and waits for the job's PDF to hold every pattern.
confirm_printout() {
  local job=$1 out=$2
  shift 2
  wait_window Printer
  mark_pdfs
  keys "$shown" alt+y
  wait_gone Printer
  # A second "Printer" message would be the program reporting a failed job.
  local deadline=$(($(now_ms) + 90000))
  until new_pdf_text "$job" "$out" "$@"; do
    if has_window Printer; then
      fail "the program reported a printer problem for the $job printout"
    fi
    if [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null; then
      program_ended_unexpectedly
    fi
    if [ "$(now_ms)" -ge "$deadline" ]; then
      local found
      found=$(find "$pdf_dir" -maxdepth 1 -name "*$job*.pdf" -newer "$work/started" 2>/dev/null | head -n 1)
      if [ -n "$found" ]; then
        pdftotext -layout "$found" "$out" 2>/dev/null || true
        fail "the $job printout's PDF lacks one of: $* (its text is in $out)"
      fi
      fail "expected the $job printout's PDF in $pdf_dir within 90 s"
    fi
    sleep 0.2
  done
}

# When no queue is there, the question is asked all the same (it shows the printout has
# something to print) and answered No.
decline_printout() {
  wait_window Printer
  keys "$shown" alt+n
  wait_gone Printer
}

set_up_printing() {
  if [ -n "${CUPS_SERVER:-}" ] && [ -n "${BREVANTO_PDF_OUT:-}" ] && [ -d "${BREVANTO_PDF_OUT}" ]; then
    print_server=$CUPS_SERVER
    pdf_dir=$BREVANTO_PDF_OUT
    return 0
  fi
  if [ "$(id -u)" -ne 0 ]; then
    print_missing="no CUPS_SERVER and BREVANTO_PDF_OUT given, and a private CUPS-PDF queue needs root"
    return 0
  fi
  local out
  own_cups=$work/cups
  if ! out=$("$source_dir/scripts/cups-test-server.sh" start "$own_cups" 2>&1 </dev/null); then
    print_missing="the private CUPS-PDF queue did not start: $(tr '\n' ' ' <<<"$out")"
    own_cups=""
    return 0
  fi
  print_server=$(sed -n 's/^export CUPS_SERVER=//p' <<<"$out")
  pdf_dir=$(sed -n 's/^export BREVANTO_PDF_OUT=//p' <<<"$out")
  if [ -z "$print_server" ] || [ ! -d "$pdf_dir" ]; then
    print_missing="the private CUPS-PDF queue gave no address: $(tr '\n' ' ' <<<"$out")"
    print_server=""
    pdf_dir=""
  fi
}

# ---------------------------------------------------------------------------------------
# The saved file.

count_bytes() { LC_ALL=C tr -cd "$1" <"$2" | wc -c; }

# FILE is Sample.lto with one draw more: the header counts it, every line ends CR LF, and
# the sample's draws come through unchanged. WHAT names the file in the messages.
check_one_draw_more() {
  local file=$1 sample=$2 what=$3
  [ -s "$file" ] || fail "expected the $what file $file"
  local sample_count file_count sample_lines file_lines
  sample_count=$(head -n 1 "$sample" | cut -d, -f1)
  file_count=$(head -n 1 "$file" | cut -d, -f1)
  [ "$file_count" = "$((sample_count + 1))" ] ||
    fail "expected the $what file's header to count $((sample_count + 1)) draws (Sample.lto has $sample_count), it counts $file_count"
  sample_lines=$(wc -l <"$sample")
  file_lines=$(wc -l <"$file")
  [ "$file_lines" -eq $((sample_lines + 1)) ] ||
    fail "expected $((sample_lines + 1)) lines in the $what file (Sample.lto has $sample_lines), it has $file_lines"
  # Every line ends CR LF, the last one too, and no CR stands anywhere else.
  [ "$(count_bytes '\r' "$file")" -eq "$file_lines" ] ||
    fail "expected every line of the $what file to end with CR LF"
  [ "$(tail -c 2 "$file" | od -An -c | tr -d ' ')" = '\r\n' ] ||
    fail "expected the $what file to end with CR LF"
  cmp -s <(tail -n +2 "$sample") <(sed -n "2,$((sample_lines))p" "$file") ||
    fail "expected the $what file to hold Sample.lto's draws unchanged"
}

check_saved_file() {
  local saved=$1 sample=$2
  check_one_draw_more "$saved" "$sample" saved
  LC_ALL=C grep -qxF -- "$new_line"$'\r' "$saved" ||
    fail "expected the saved file to hold the new draw line \"$new_line\""
  [ "$(tail -n 1 "$saved")" = "$new_line"$'\r' ] ||
    fail "expected the new draw to be the saved file's last line"
  # The title in Windows-1252: one byte each for the accent and the euro sign.
  LC_ALL=C grep -qF -- "\"$title_bytes\"" <(head -n 1 "$saved") ||
    fail "expected the title \"$new_title\" in Windows-1252 in the saved file's header, found: $(head -n 1 "$saved" | od -An -c | head -n 3 | tr -s ' ')"
}

# ---------------------------------------------------------------------------------------
# Stopped from outside: unsaved draws are kept in the state folder, in a file of the
# run's own, and offered at the next start.

kept_numbers=(3 9 17 26 38 44)

# The kept file is a whole draw file: Sample.lto's draws, then the one added.
check_kept_file() {
  local kept=$1 sample=$2
  check_one_draw_more "$kept" "$sample" kept
  local sample_count
  sample_count=$(head -n 1 "$sample" | cut -d, -f1)
  local last numbers
  last=$(tail -n 1 "$kept" | tr -d '\r')
  numbers=$(printf '%s,' "${kept_numbers[@]}")
  grep -qxE -- "$((sample_count + 1)),#[0-9]{4}-[0-9]{2}-[0-9]{2}#,${numbers}0,0,0,0" <<<"$last" ||
    fail "expected the added draw as the kept file's last line, it is \"$last\""
  # Written whole: no temporary file of the write is left beside it.
  [ -z "$(find "$(dirname "$kept")" -maxdepth 1 -name "$(basename "$kept")?*" -print -quit)" ] ||
    fail "expected no half-written file beside $kept"
}

# Opens Sample.lto and adds a draw without saving it; ends on the Database screen.
open_sample_add_draw() {
  keys "$main_window" alt+o
  wait_window Open
  keys "$shown" ctrl+a
  type_text "$shown" "$sample"
  keys "$shown" Return
  wait_screen Database
  type_numbers "$main_window" "${kept_numbers[@]}"
  keys "$main_window" alt+a
  sleep 0.5
}

# wait_stopped STATUS: the program ends by itself within 30 s with that exit status.
wait_stopped() {
  local expected=$1 status=0 deadline=$(($(now_ms) + 30000))
  while kill -0 "$program_pid" 2>/dev/null; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "expected the program to end within 30 s"
    sleep 0.1
  done
  wait "$program_pid" 2>/dev/null || status=$?
  program_pid=""
  [ "$status" -eq "$expected" ] || fail "expected the program to end with exit status $expected, it ended with $status"
}

# A draw history as a lottery site publishes it (made-up numbers), newest first, with a
# bonus ball the import keeps as the second pool.
write_history() {
  printf '%s\r\n' \
    'Draw Date,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5,Ball 6,Bonus Ball' \
    '21-Dec-2024,4,11,19,30,41,47,2' \
    '18-Dec-2024,3,12,19,24,27,38,45' \
    '14-Dec-2024,1,5,9,22,36,40,17' >"$1"
}

# The ids of every shown window titled exactly TITLE.
windows_titled() {
  timeout 10 xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null || true
}

two_windows_titled() { [ "$(windows_titled "$1" | grep -c .)" -ge 2 ]; }

# import_through_window HISTORY NN: HISTORY opened through the real file dialog into the
# import window, imported with the layout found, and its summary closed, ending on the
# Database screen; NN names the window's screenshot.
import_through_window() {
  keys "$main_window" alt+o
  wait_window Open
  keys "$shown" ctrl+a
  type_text "$shown" "$1"
  keys "$shown" Return
  wait_window "Import Draws"
  local window=$shown box
  shot "$2-import-window"
  keys "$window" alt+i
  # The summary comes over the window, titled like it.
  box=$(box_over "$window" "Import Draws")
  keys "$box" Return
  wait_gone "Import Draws"
  wait_screen Database
}

# A CSV opened through the real file dialog into the import window, imported, saved as a
# database and the saved draws compared, oldest first.
import_history_steps() {
  local history=$work/out/History.csv imported=$work/out/Imported.lto

  begin_step 13 import
  write_history "$history"
  start_program
  import_through_window "$history" 13
  keys "$main_window" alt+x
  wait_screen "Brevanto Win95"
  keys "$main_window" alt+s
  wait_window "Save As"
  keys "$shown" ctrl+a
  type_text "$shown" "$imported"
  keys "$shown" Return
  wait_gone "Save As"
  poll 20 test -s "$imported" || fail "expected the saved file $imported"
  cp "$imported" "$shots/13-imported.lto"
  local expected got
  expected=$(printf '%s\n' \
    '1,#2024-12-14#,1,5,9,22,36,40,0,0,0,0,17,,' \
    '2,#2024-12-18#,3,12,19,24,27,38,0,0,0,0,45,,' \
    '3,#2024-12-21#,4,11,19,30,41,47,0,0,0,0,2,,')
  got=$(tail -n +3 "$imported" | tr -d '\r')
  [ "$got" = "$expected" ] || fail "expected the imported draws oldest first with their bonus, the file holds: $got"
  # A bonus ball makes the database go beyond the classic shape: 6 of 47 and 1 bonus.
  head -n 1 "$imported" | grep -q '^"Brevanto shaped draws",1,6,47,1,1,47,1,' ||
    fail "expected the shaped form of 6 of 47 and a bonus ball, the first line is: $(head -n 1 "$imported")"
  sed -n 2p "$imported" | grep -q '^3,8,47,"History",' ||
    fail "expected 3 draws of 6 numbers up to 47 titled History, the second line is: $(sed -n 2p "$imported")"
  keys "$main_window" alt+x
  wait_program_end 30 "Changed File in Memory"
  step_done
}

# A database holding the 2,000 draws it can hold, on Saturdays and Wednesdays from
# 2005 (made-up numbers): its last draw is of 2024-02-28.
write_full_database() {
  {
    printf '2000,8,49,"Full",3,4,4\r\n'
    seq 0 1999 | awk '{ print "2005-01-01 +" int($1 / 2) * 7 + ($1 % 2) * 4 " days" }' | date -f - +%F |
      awk 'BEGIN { srand(26) }
        {
          split("", taken); line = NR ",#" $1 "#"
          for (k = 0; k < 6; ) {
            n = int(rand() * 49) + 1
            if (!(n in taken)) { taken[n] = 1; line = line "," n; ++k }
          }
          printf "%s,0,0,0,0\r\n", line
        }'
  } >"$1"
}

# Box WINDOW's question or summary: the window over it titled like it.
box_over() {
  local window=$1 title=$2
  poll 20 two_windows_titled "$title" || fail "expected a message over the \"$title\" window"
  windows_titled "$title" | grep -vx "$window" | head -n 1
}

# Two newer draws pasted onto a full database: the window adds them after asking to drop
# the two oldest, and the saved file holds 2,000 draws from the third to the pasted ones.
paste_update_steps() {
  local full=$work/out/Full.lto updated=$work/out/Updated.lto

  begin_step 14 paste-update
  if ! command -v xclip >/dev/null; then
    skip_step "xclip is not installed (Debian package xclip)"
    return 0
  fi
  write_full_database "$full"
  start_program
  keys "$main_window" alt+o
  wait_window Open
  keys "$shown" ctrl+a
  type_text "$shown" "$full"
  keys "$shown" Return
  # A full database is said so as its screen opens.
  wait_window Help
  keys "$shown" Return
  wait_screen Database
  printf '%s\n' 'Date,N1,N2,N3,N4,N5,N6' '2024-03-06,2,9,16,23,30,49' '2024-03-02,1,8,15,22,29,36' |
    xclip -selection clipboard -display "$DISPLAY"
  keys "$main_window" ctrl+v
  wait_window "Import Draws"
  local window=$shown box
  shot "14-paste-window"
  keys "$window" alt+a
  box=$(box_over "$window" "Import Draws")
  shot "14-make-room"
  keys "$box" alt+y
  poll 20 lacks_window_id "$box" || fail "expected the question to close"
  box=$(box_over "$window" "Import Draws")
  keys "$box" Return
  wait_gone "Import Draws"
  # Still full: the screen says so again as it shows the draws.
  wait_window Help
  keys "$shown" Return
  wait_gone Help
  wait_screen Database
  keys "$main_window" alt+x
  wait_screen "Brevanto Win95"
  keys "$main_window" alt+s
  wait_window "Save As"
  keys "$shown" ctrl+a
  type_text "$shown" "$updated"
  keys "$shown" Return
  wait_gone "Save As"
  poll 20 test -s "$updated" || fail "expected the saved file $updated"
  cp "$updated" "$shots/14-updated.lto"
  head -n 1 "$updated" | grep -q '^2000,8,49,"Full",' ||
    fail "expected 2,000 draws of 6 numbers up to 49 titled Full, the first line is: $(head -n 1 "$updated")"
  local third got
  third=$(sed -n 4p "$full" | cut -d, -f2-)
  got=$(sed -n 2p "$updated" | cut -d, -f2- | tr -d '\r')
  [ "$got" = "$(printf '%s' "$third" | tr -d '\r')" ] || fail "expected the third draw first, the file starts: $got"
  got=$(tail -n 2 "$updated" | tr -d '\r')
  [ "$got" = "$(printf '%s\n' '1999,#2024-03-02#,1,8,15,22,29,36,0,0,0,0' '2000,#2024-03-06#,2,9,16,23,30,49,0,0,0,0')" ] ||
    fail "expected the pasted draws last, oldest first, the file ends: $got"
  keys "$main_window" alt+x
  wait_program_end 30 "Changed File in Memory"
  step_done
}

# A Powerball history as the open-data sites publish it (made-up numbers): the sixth
# number of "Winning Numbers" is the Powerball, and a multiplier follows.
write_powerball_history() {
  printf '%s\r\n' \
    'Draw Date,Winning Numbers,Multiplier' \
    '12/21/2024,04 11 19 62 69 26,2' \
    '12/18/2024,03 12 19 24 27 07,3' \
    '12/16/2024,01 05 09 22 66 17,2' >"$1"
}

# A Powerball-shaped history imported with no setting touched: a ticket of the newest
# draw is checked and reaches "5 + 1", and the Statistics odds page prints the prizes.
powerball_steps() {
  local history=$work/out/Powerball.csv

  begin_step 15 powerball
  write_powerball_history "$history"
  start_program
  import_through_window "$history" 15
  shot "15-database"
  keys "$main_window" alt+x
  wait_screen "Brevanto Win95"

  keys "$main_window" alt+w
  wait_screen "Check Numbers"
  click "$main_window" "${minimum_box[@]}"
  type_text "$main_window" 5
  keys "$main_window" Return
  type_numbers "$main_window" 4 11 19 62 69 26
  click "$main_window" "${check_numbers[@]}"
  keys "$main_window" alt+p
  poll 20 has_window Printer || fail "expected To Printer to ask \"Continue with Printout.\" after the Powerball check"
  if [ -n "$pdf_dir" ]; then
    confirm_printout Check_Numbers "$shots/15-check.txt" \
      '^ *3 +2024-12-21 .*5 \+ 1'
  else
    decline_printout
  fi
  shot "15-check"
  keys "$main_window" alt+x
  wait_screen "Brevanto Win95"

  keys "$main_window" alt+g
  wait_screen Graphs
  keys "$main_window" alt+i
  wait_screen Statistics
  keys "$main_window" alt+o
  sleep 0.3
  shot "15-odds"
  keys "$main_window" alt+p
  poll 20 has_window Printer || fail "expected To Printer to ask \"Continue with Printout.\" on the Powerball odds"
  if [ -n "$pdf_dir" ]; then
    confirm_printout Statistics "$shots/15-odds.txt" \
      '^ *5 \+ 1 +1 +1 in 292,201,338' \
      '^ *0 \+ 1 +.*1 in 38\.32'
  else
    decline_printout
  fi
  keys "$main_window" alt+x
  wait_screen Graphs
  keys "$main_window" alt+x
  wait_screen "Brevanto Win95"
  # The imported draws were never saved: No lets them go.
  keys "$main_window" alt+x
  wait_window "Changed File in Memory"
  keys "$shown" alt+n
  wait_program_end 30 ""
  step_done
}

lacks_window_id() { ! timeout 10 xdotool search --all --onlyvisible --pid "$program_pid" --name . 2>/dev/null | grep -qx "$1"; }

stopped_from_outside_steps() {
  local kept

  begin_step 10 kill-term
  start_program
  kept=$state_folder/unsaved-$program_pid.lto
  open_sample_add_draw
  shot "10-kill-term"
  kill -TERM "$program_pid"
  # Ended by the signal: the shell reports 128 + 15.
  wait_stopped 143
  check_kept_file "$kept" "$sample"
  cp "$kept" "$shots/10-kept.lto"
  step_done

  begin_step 11 kept-opened
  start_program
  wait_window Recovery
  shot "11-kept-offered"
  keys "$shown" alt+y
  wait_gone Recovery
  wait_screen Database
  [ ! -e "$kept" ] || fail "expected the kept file to be gone once it was opened"
  keys "$main_window" alt+x
  wait_screen "Brevanto Win95"
  # The added draw is there: Check Numbers finds it, so To Printer asks.
  keys "$main_window" alt+w
  wait_screen "Check Numbers"
  click "$main_window" "${minimum_box[@]}"
  type_text "$main_window" 6
  keys "$main_window" Return
  type_numbers "$main_window" "${kept_numbers[@]}"
  click "$main_window" "${check_numbers[@]}"
  keys "$main_window" alt+p
  poll 20 has_window Printer || {
    has_window Help && fail "expected Check Numbers to find the kept draw, the program says there is nothing to print"
    fail "expected To Printer to ask \"Continue with Printout.\" after Check Numbers"
  }
  decline_printout
  keys "$main_window" alt+x
  wait_screen "Brevanto Win95"
  # Unsaved: the exit asks, and No lets it go.
  keys "$main_window" alt+x
  wait_window "Changed File in Memory"
  shot "11-kept-opened"
  keys "$shown" alt+n
  wait_program_end 30 ""
  [ "$(cksum <"$sample")" = "$sample_sum" ] || fail "expected Sample.lto to stay as it was"
  [ ! -e "$kept" ] || fail "expected nothing kept after an exit the user chose"
  step_done

  # Ctrl+C in the terminal (SIGINT), and SIGQUIT, keep the work as SIGTERM does. No core
  # file of the SIGQUIT is wanted.
  ulimit -c 0
  local signal
  for signal in INT QUIT; do
    begin_step 12 "kill-${signal,,}"
    start_program
    kept=$state_folder/unsaved-$program_pid.lto
    open_sample_add_draw
    kill -"$signal" "$program_pid"
    wait_stopped $((128 + $(kill -l "$signal")))
    check_kept_file "$kept" "$sample"
    rm -f "$kept"
    step_done
  done

  begin_step 12 lost-display
  start_program
  kept=$state_folder/unsaved-$program_pid.lto
  open_sample_add_draw
  shot "12-lost-display"
  stop_pid "$xvfb_pid"
  xvfb_pid=""
  # Qt ends the program when its display goes away.
  wait_stopped 1
  check_kept_file "$kept" "$sample"
  start_xvfb || fail "could not start a second X server"
  add_letter_keys
  start_program
  wait_window Recovery
  # No lets the kept draws go for good.
  keys "$shown" alt+n
  wait_gone Recovery
  wait_screen "Brevanto Win95"
  [ ! -e "$kept" ] || fail "expected the kept file to be deleted after No"
  keys "$main_window" alt+x
  wait_program_end 30 "Changed File in Memory"
  end_step
}

# ---------------------------------------------------------------------------------------
# The run.

work=$(mktemp -d /tmp/brevanto-e2e.XXXXXX)
chmod 755 "$work"
mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/home/.cache" "$work/runtime" "$work/out"
chmod 700 "$work/runtime"
touch "$work/started"
mkdir -p "$shots"
rm -f "$shots"/*.png "$shots"/*.pdf "$shots"/*.txt "$shots"/*.lto

if ! command -v pdftotext >/dev/null; then
  print_missing="pdftotext is not installed (Debian package poppler-utils)"
else
  set_up_printing
fi

start_xvfb || skip "no X display from :90 to :189 could be started; Xvfb said: $(tail -n 3 "$xvfb_log" 2>/dev/null | tr '\n' ' ')"
add_letter_keys

program_folder=$work/home/.local/share/brevanto
state_folder=$work/home/.local/state/brevanto
sample=$program_folder/Sample.lto
saved=$work/out/Evening.lto
total_started=$(now_ms)

# Database screen controls (twips).
title_box=(4200 630 2835 285)
date_box=(1140 1140 1350 285)
add_record=(7920 6000 1455 325)
# Check Numbers screen controls.
minimum_box=(4170 300 315 285)
check_numbers=(7380 6000 1845 330)

begin_step 01 start
start_program
[ -s "$sample" ] || fail "expected the first start to copy Sample.lto into $program_folder"
sample_sum=$(cksum <"$sample")
end_step

begin_step 02 open
keys "$main_window" alt+o
wait_window Open
keys "$shown" ctrl+a
type_text "$shown" "$sample"
keys "$shown" Return
wait_screen Database
lacks_window "Loading Error" || fail "the program could not load Sample.lto"
lacks_window Open || fail "expected the file dialog to close"
end_step

begin_step 03 add-draw
click "$main_window" "${title_box[@]}"
keys "$main_window" ctrl+a
type_text "$main_window" "$new_title"
click "$main_window" "${date_box[@]}"
keys "$main_window" ctrl+a
type_text "$main_window" "$new_date"
keys "$main_window" Return
type_numbers "$main_window" "${new_numbers[@]}"
click "$main_window" "${add_record[@]}"
sleep 0.3
shot "03-add-draw"
# A refused draw would hold the screen with its message; the menu shows only without one.
keys "$main_window" alt+x
wait_screen "Brevanto Win95"
step_done

begin_step 04 save
keys "$main_window" alt+s
wait_window "Save As"
keys "$shown" ctrl+a
type_text "$shown" "$saved"
keys "$shown" Return
wait_gone "Save As"
wait_screen "Brevanto Win95"
poll 20 test -s "$saved" || fail "expected the saved file $saved"
lacks_window "Saving Error" || fail "the program could not save $saved"
check_saved_file "$saved" "$sample"
[ "$(cksum <"$sample")" = "$sample_sum" ] || fail "expected Sample.lto itself to stay as it was"
cp "$saved" "$shots/04-saved.lto"
saved_sum=$(cksum <"$saved")
end_step

begin_step 05 print
if [ -n "$pdf_dir" ]; then
  keys "$main_window" alt+c
  confirm_printout Database "$shots/05-print.txt" \
    "Winning numbers in $new_title Draw" \
    'Page 1( |$)' \
    "$new_date +7 +14 +21 +28 +35 +42"
  wait_screen "Brevanto Win95"
  end_step
else
  skip_step "$print_missing"
fi

begin_step 06 pick
keys "$main_window" alt+p
wait_screen Pick-a-Winner
keys "$main_window" alt+c
# The balls roll for about three seconds, and keys pressed meanwhile are dropped: To
# Printer is pressed until it asks. With no picks it would say so under "Help" instead.
# The keyboard stays with the window: once the question is up, a further press must
# not take the keyboard back from it.
asked=0
keys "$main_window" alt+p
deadline=$(($(now_ms) + 40000))
while [ "$(now_ms)" -lt "$deadline" ]; do
  if poll 2 has_window Printer; then
    asked=1
    break
  fi
  has_window Help && fail "expected picks to print, the program says there are none"
  timeout 30 xdotool key --clearmodifiers alt+p || fail "xdotool could not press alt+p"
done
[ "$asked" -eq 1 ] || fail "expected To Printer to ask \"Continue with Printout.\" after Calculate"
if [ -n "$pdf_dir" ]; then
  confirm_printout Pick-a-Winner "$shots/06-pick.txt" \
    '^ *Picked from numbers:' \
    '^ *1 to +49 *$' \
    '^ *[0-9]+( +[0-9]+){5} *$'
  # One set of six different numbers from 1 to 49.
  picks=$(grep -E '^ *[0-9]+( +[0-9]+){5} *$' "$shots/06-pick.txt" | grep -vE '^ *1 to' || true)
  [ "$(wc -l <<<"$picks")" -eq 1 ] || fail "expected one set of picks in the printout, found: $picks"
  read -r -a pick_numbers <<<"$picks"
  [ "$(printf '%s\n' "${pick_numbers[@]}" | sort -u | wc -l)" -eq 6 ] ||
    fail "expected six different numbers in the picks: ${pick_numbers[*]}"
  for n in "${pick_numbers[@]}"; do
    if [ "$n" -lt 1 ] || [ "$n" -gt 49 ]; then
      fail "expected picks from 1 to 49: ${pick_numbers[*]}"
    fi
  done
else
  decline_printout
fi
shot "06-pick"
keys "$main_window" alt+x
wait_screen "Brevanto Win95"
step_done

begin_step 07 check
keys "$main_window" alt+w
wait_screen "Check Numbers"
click "$main_window" "${minimum_box[@]}"
type_text "$main_window" 6
keys "$main_window" Return
type_numbers "$main_window" "${new_numbers[@]}"
click "$main_window" "${check_numbers[@]}"
# To Printer asks only when the check found draws; with none it says so under "Help".
keys "$main_window" alt+p
poll 20 has_window Printer || {
  has_window Help && fail "expected Check Numbers to find the new draw, the program says there is nothing to print"
  fail "expected To Printer to ask \"Continue with Printout.\" after Check Numbers"
}
if [ -n "$pdf_dir" ]; then
  confirm_printout Check_Numbers "$shots/07-check.txt" \
    "Matching Numbers in $new_title Draw" \
    'minimum matches of: +6 *$' \
    "^ *301 +$new_date +7 +14 +21 +28 +35 +42 *$"
  found=$(grep -cE '^ *[0-9]+ +[0-9]{4}-[0-9]{2}-[0-9]{2} ' "$shots/07-check.txt" || true)
  [ "$found" -eq 1 ] || fail "expected the check to find only the new draw, it lists $found draws"
else
  decline_printout
fi
shot "07-check"
keys "$main_window" alt+x
wait_screen "Brevanto Win95"
step_done

begin_step 08 extract-refused
keys "$main_window" alt+v
wait_screen Database
type_numbers "$main_window" "${kept_numbers[@]}"
keys "$main_window" alt+a
keys "$main_window" alt+x
wait_screen "Brevanto Win95"
keys "$main_window" alt+e
wait_window Extract
extract_window=$shown
# The end box first (reached by Tab, so typing replaces it), then back to the start box
# for a start after the end.
keys "$extract_window" Tab
type_text "$extract_window" 5
keys "$extract_window" Tab shift+Tab shift+Tab
type_text "$extract_window" 8
keys "$extract_window" Tab
keys "$extract_window" alt+e
wait_window Help
shot "08-extract-refused"
keys "$shown" Return
wait_gone Help
has_window Extract || fail "expected the Extract window to stay open after the refused range"
keys "$extract_window" alt+c
wait_gone Extract
wait_screen Database
keys "$main_window" alt+x
wait_screen "Brevanto Win95"
# The unsaved draw is still there: the exit asks, and Yes goes back to the menu.
keys "$main_window" alt+x
wait_window "Changed File in Memory"
keys "$shown" alt+y
wait_gone "Changed File in Memory"
wait_screen "Brevanto Win95"
kept=$work/out/Kept.lto
keys "$main_window" alt+s
wait_window "Save As"
keys "$shown" ctrl+a
type_text "$shown" "$kept"
keys "$shown" Return
wait_gone "Save As"
wait_screen "Brevanto Win95"
poll 20 test -s "$kept" || fail "expected the saved file $kept"
kept_header=$(head -n 1 "$kept")
[ "$(cut -d, -f1 <<<"$kept_header")" = "$(($(head -n 1 "$sample" | cut -d, -f1) + 2))" ] ||
  fail "expected every draw to be kept after the refused extract, the saved header reads $kept_header"
LC_ALL=C grep -qF -- "\"$title_bytes\"" <<<"$kept_header" ||
  fail "expected the title to stay \"$new_title\" after the refused extract, the saved header reads $kept_header"
cp "$kept" "$shots/08-kept.lto"
step_done

begin_step 09 statistics
keys "$main_window" alt+g
wait_screen Graphs
keys "$main_window" alt+i
wait_screen Statistics
keys "$main_window" alt+o
sleep 0.3
shot "09-statistics"
# The odds page is read back through its printout: the exact chances of 6 of 49.
keys "$main_window" alt+p
poll 20 has_window Printer || fail "expected To Printer to ask \"Continue with Printout.\" on the Statistics screen"
if [ -n "$pdf_dir" ]; then
  confirm_printout Statistics "$shots/09-statistics.txt" \
    'Odds - one set of 6 numbers against one draw of 6 from 49' \
    '^ *6 +1 +13,983,816 +0\.00000007151 *$' \
    '^ *3 +246,820 +56\.66 +0\.01765 *$' \
    'At least 3 matches: 1 in 53\.66'
else
  decline_printout
fi
keys "$main_window" alt+x
wait_screen Graphs
keys "$main_window" alt+x
wait_screen "Brevanto Win95"
step_done

begin_step 10 exit-asked
keys "$main_window" alt+v
wait_screen Database
type_numbers "$main_window" "${second_numbers[@]}"
keys "$main_window" alt+a
keys "$main_window" alt+x
wait_screen "Brevanto Win95"
keys "$main_window" alt+x
wait_window "Changed File in Memory"
# Yes goes back to the menu to save; the program stays.
keys "$shown" alt+y
wait_gone "Changed File in Memory"
wait_screen "Brevanto Win95"
kill -0 "$program_pid" 2>/dev/null || fail "expected the program to stay after Yes"
keys "$main_window" alt+x
wait_window "Changed File in Memory"
shot "10-exit-asked"
# No lets the unsaved draw go, and the program ends.
keys "$shown" alt+n
wait_program_end 30 ""
[ "$(cksum <"$saved")" = "$saved_sum" ] || fail "expected the saved file to stay as it was when the program ended unsaved"
step_done

begin_step 11 exit-plain
start_program
shot "11-exit-plain"
keys "$main_window" alt+x
wait_program_end 30 "Changed File in Memory"
step_done

stopped_from_outside_steps
import_history_steps
paste_update_steps
powerball_steps

printf 'e2e total %17d ms\n' $(($(now_ms) - total_started))
echo "End-to-end test passed"
