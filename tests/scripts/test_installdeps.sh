#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/install-deps.sh on a machine where every package is missing, run by root, by a
# user with sudo and by one without: the last is told what to run as root and fails.
# The commands it calls are stand-ins that only record how they were called.
set -uo pipefail

script="$1/scripts/install-deps.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passed=0

stub() {  # stub FOLDER NAME BODY
  printf '#!%s\n%s\n' "$BASH" "$3" > "$1/$2"
  chmod +x "$1/$2"
}

# check NAME UID WITH_SUDO STATUS OUT_PART ERR_PART CALLS_PART: an empty part is one that
# must stay empty (for ERR_PART: is not looked at).
check() {
  local name=$1 uid=$2 with_sudo=$3 status=$4 out_part=$5 err_part=$6 calls_part=$7
  local bin="$work/$name/bin"
  mkdir -p "$bin"
  ln -s "$(command -v grep)" "$bin/grep"
  stub "$bin" id "echo $uid"
  stub "$bin" dpkg-query 'exit 1'
  stub "$bin" apt-get "echo \"apt-get \$*\" >> '$work/$name/calls'"
  if [ "$with_sudo" = yes ]; then
    stub "$bin" sudo "echo \"sudo \$1\" >> '$work/$name/calls'; \"\$@\""
  fi
  : > "$work/$name/calls"
  PATH="$bin" "$BASH" "$script" > "$work/$name/out" 2> "$work/$name/err"
  local got=$?
  local ok=1
  [ "$got" -eq "$status" ] || { echo "$name: status $got, not $status"; ok=0; }
  if [ -n "$out_part" ]; then
    grep -qF -- "$out_part" "$work/$name/out" || { echo "$name: output lacks '$out_part'"; ok=0; }
  elif [ -s "$work/$name/out" ]; then
    echo "$name: printed $(cat "$work/$name/out")"; ok=0
  fi
  if [ -n "$err_part" ]; then
    grep -qF -- "$err_part" "$work/$name/err" || { echo "$name: error stream lacks '$err_part'"; ok=0; }
  fi
  if [ -n "$calls_part" ]; then
    grep -qF -- "$calls_part" "$work/$name/calls" || { echo "$name: no call '$calls_part'"; ok=0; }
  elif [ -s "$work/$name/calls" ]; then
    echo "$name: called $(cat "$work/$name/calls")"; ok=0
  fi
  if [ $ok -eq 1 ]; then passed=$((passed + 1)); else failures=$((failures + 1)); cat "$work/$name/err"; fi
}

check root 0 no 0 "Installing: cmake g++" "" "apt-get install -y -qq --no-install-recommends cmake g++"
check sudo 1000 yes 0 "Installing: cmake g++" "" "sudo apt-get"
check no-sudo 1000 no 1 "" "missing: cmake g++ make" ""
check no-sudo-command 1000 no 1 "" "apt-get update && apt-get install --no-install-recommends cmake g++" ""

echo "$passed passed, $failures failed"
[ $failures -eq 0 ]
