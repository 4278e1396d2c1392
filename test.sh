#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the house style, builds, and runs every test and
# benchmark: the suite, the suite again under the sanitizers, short fuzz runs of the
# file readers, the end-to-end test of the real program, and the benchmarks.
# Exits non-zero when any test fails.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh --tests
# The house style first: a file laid out otherwise fails at once, before the build.
./scripts/check-style.sh
./scripts/build.sh --all
# clang-tidy over src/, from the build's compile commands.
./scripts/check-style.sh build

# Tests never touch the user's folders and need no display.
export QT_QPA_PLATFORM=offscreen
test_home=$(mktemp -d)
print_dir=""
cleanup() {
  if [ -n "$print_dir" ]; then
    ./scripts/cups-test-server.sh stop "$print_dir" || true
    rm -rf "$print_dir"
  fi
  rm -rf "$test_home"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
export HOME="$test_home"
export XDG_CONFIG_HOME="$test_home/.config" XDG_DATA_HOME="$test_home/.local/share"
export XDG_RUNTIME_DIR="$test_home/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# One test prints through a real spooler: a private cupsd with a CUPS-PDF queue, never
# the system's own. It needs root and cupsd; without them that test skips itself.
if [ "$(id -u)" -eq 0 ] && { command -v cupsd >/dev/null || [ -x /usr/sbin/cupsd ]; }; then
  print_dir=$(mktemp -d /tmp/brevanto-cups.XXXXXX)
  if scheduler_env=$(./scripts/cups-test-server.sh start "$print_dir" </dev/null); then
    eval "$scheduler_env"
    echo "Private print scheduler at $CUPS_SERVER, PDFs in $BREVANTO_PDF_OUT"
  else
    echo "The real-print test will be skipped: the private print scheduler did not start (reason above)."
  fi
else
  echo "The real-print test will be skipped: it needs root and cupsd for a private print scheduler."
fi

ctest --test-dir build --output-on-failure --parallel "$(nproc)"

# The program as built has the hardening a Debian package has; the package holds what
# the desktop needs, with sound control fields, and passes lintian.
./scripts/check-hardening.sh build/bin/brevanto
./scripts/check-package.sh build

# The real program under an X server of its own, driven by keys and clicks from outside
# as a user would; it prints to the private queue above. It says why when it skips (77).
end_to_end() {
  local status=0
  tests/e2e/run-e2e.sh "$1" || status=$?
  case "$status" in
    0 | 77) ;;
    *) exit "$status" ;;
  esac
}
end_to_end build

# The whole suite once more, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer: any finding, a leak included, fails its test.
./scripts/build-check.sh
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir build-check --output-on-failure --parallel "$(nproc)"
# And the real program from that build, so the sanitizers watch every screen it drives.
LSAN_OPTIONS="suppressions=$(pwd)/tests/e2e/lsan.supp" end_to_end build-check

# The file readers under libFuzzer, a fixed number of executions each, starting
# from the fixtures and from every input that once broke them.
./scripts/fuzz.sh --runs 5000

./scripts/run-benchmarks.sh
