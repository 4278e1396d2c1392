#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A print scheduler of our own for the tests: a cupsd with its own configuration,
# spool, cache, log and state under DIR, listening only on 127.0.0.1, whose default
# queue is a CUPS-PDF printer writing its PDFs into DIR/pdf. The system's printers,
# /etc/cups and the system's own cupsd are left alone.
#
#   cups-test-server.sh start DIR   prints the export lines for CUPS_SERVER and
#                                   BREVANTO_PDF_OUT, or says why it cannot start
#   cups-test-server.sh stop DIR    stops the scheduler started in DIR
#
# cups-pdf reads its settings only from the fixed file /etc/cups/cups-pdf.conf (or
# /etc/cups/cups-pdf-QUEUE.conf), and its "${HOME}" is the job user's home from the
# password database, so neither can point at DIR without changing /etc. Instead the
# scheduler's backends come from a ServerBin of our own: its filters and helpers are
# links to the system's, and its cups-pdf is a wrapper that runs the system's backend
# in a private mount namespace where /etc/cups is DIR/cups-pdf-etc. Only that one
# backend process sees the substitute; everyone else sees /etc/cups as it is.
set -euo pipefail

queue=BrevantoPDF
system_serverbin=/usr/lib/cups
system_backend=$system_serverbin/backend/cups-pdf
system_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd

fail() {
  echo "cups-test-server: $*" >&2
  exit 1
}

usage() {
  echo "usage: $0 start DIR | stop DIR" >&2
  exit 2
}

[ $# -eq 2 ] || usage
action=$1
dir=$2
case "$dir" in
  /*) ;;
  *) dir=$(pwd)/$dir ;;
esac
case "$dir" in
  *[[:space:]\"\'\\]*) fail "the folder '$dir' must not hold blanks or quotes (cupsd.conf cannot quote them)" ;;
esac

pid_file=$dir/cupsd.pid
marker=.brevanto-cups-test-server
# sbin is not always on a root shell's PATH.
cupsd_bin=$(command -v cupsd || true)
if [ -z "$cupsd_bin" ] && [ -x /usr/sbin/cupsd ]; then
  cupsd_bin=/usr/sbin/cupsd
fi

# The pid in DIR, when it still belongs to the cupsd started with DIR's configuration.
running_pid() {
  [ -f "$pid_file" ] || return 1
  local pid
  pid=$(cat "$pid_file")
  [[ "$pid" =~ ^[0-9]+$ ]] || return 1
  [ -r "/proc/$pid/cmdline" ] || return 1
  tr '\0' ' ' <"/proc/$pid/cmdline" | grep -qF -- "-c $dir/etc/cupsd.conf" || return 1
  echo "$pid"
}

stop_server() {
  local pid
  if ! pid=$(running_pid); then
    rm -f "$pid_file"
    return 0
  fi
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "cups-test-server: cupsd $pid did not stop in 10 s, killing it" >&2
    kill -KILL "$pid" 2>/dev/null || true
  fi
  rm -f "$pid_file"
}

# Something already listens on 127.0.0.1:PORT.
port_in_use() {
  timeout 2 bash -c "exec 3<>/dev/tcp/127.0.0.1/$1" 2>/dev/null
}

write_config() {
  local port=$1
  mkdir -p "$dir"/{etc/ppd,etc/ssl,serverbin/backend,cups-pdf-etc,spool/tmp,cache,state,log,pdf,cups-pdf-spool,gstmp}
  # The scheduler runs filters as lp; they must reach the spool below DIR.
  chmod 0755 "$dir" "$dir/etc" "$dir/serverbin" "$dir/serverbin/backend"
  chmod 1777 "$dir/pdf" "$dir/cups-pdf-spool" "$dir/gstmp"

  cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
ServerBin $dir/serverbin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerKeychain $dir/etc/ssl
CreateSelfSignedCerts no
Printcap $dir/state/printcap
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
LogFileGroup root
SystemGroup root
User lp
Group lp
Sandboxing relaxed
FatalErrors config listen log
EOF

  cat >"$dir/etc/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
ServerName 127.0.0.1
ServerAlias 127.0.0.1 localhost
Browsing No
BrowseLocalProtocols none
DefaultShared No
DefaultEncryption Never
WebInterface No
LogLevel info
MaxLogSize 0
PreserveJobHistory No
PreserveJobFiles No
JobRetryLimit 0
IdleExitTimeout 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow from 127.0.0.1
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF

  cp "$system_ppd" "$dir/etc/ppd/$queue.ppd"
  # Ghostscript, the default renderer to PostScript, turns the embedded TrueType font
  # into a Type 3 font without usable character codes, so the PDF's text could not be
  # read back; pdftocairo keeps it.
  cat >"$dir/etc/printers.conf" <<EOF
<DefaultPrinter $queue>
Info Brevanto test PDF printer
MakeModel Generic CUPS-PDF Printer
DeviceURI cups-pdf:/
State Idle
Accepting Yes
Shared No
JobSheets none none
QuotaPeriod 0
PageLimit 0
KLimit 0
OpPolicy default
ErrorPolicy abort-job
Option pdftops-renderer pdftocairo
</DefaultPrinter>
EOF
  chmod 0600 "$dir/etc/printers.conf"

  # What the backend finds as /etc/cups/cups-pdf.conf: every path inside DIR.
  cat >"$dir/cups-pdf-etc/cups-pdf.conf" <<EOF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/cups-pdf-spool
GSTmp $dir/gstmp
Log $dir/log
LogType 3
Grp lp
Label 1
EOF

  local name
  for name in "$system_serverbin"/*; do
    [ "$(basename "$name")" = backend ] && continue
    ln -sfn "$name" "$dir/serverbin/$(basename "$name")"
  done
  local unshare_bin mount_bin
  unshare_bin=$(command -v unshare)
  mount_bin=$(command -v mount)
  cat >"$dir/serverbin/backend/cups-pdf" <<EOF
#!/bin/bash
# cups-pdf with DIR/cups-pdf-etc in place of /etc/cups, for this process only.
exec $unshare_bin --mount --propagation private -- /bin/bash -c \
  '$mount_bin --bind "\$0" /etc/cups && exec -a "\$1" $system_backend "\${@:2}"' \
  "$dir/cups-pdf-etc" "\$0" "\$@"
EOF
  # Mode 0700 makes the scheduler run the backend as root, which cups-pdf needs.
  chmod 0700 "$dir/serverbin/backend/cups-pdf"
}

start_server() {
  [ "$(id -u)" -eq 0 ] || fail "needs root: cupsd and the cups-pdf backend run as root"
  [ -n "$cupsd_bin" ] || fail "cupsd is not installed (Debian package cups-daemon)"
  command -v lpstat >/dev/null || fail "lpstat is not installed (Debian package cups-client)"
  [ -x "$system_backend" ] || fail "the cups-pdf backend is missing (Debian package printer-driver-cups-pdf)"
  [ -f "$system_ppd" ] || fail "the CUPS-PDF printer description $system_ppd is missing"
  command -v gs >/dev/null || fail "Ghostscript (gs), which cups-pdf runs, is not installed"
  command -v unshare >/dev/null || fail "unshare is not installed (Debian package util-linux)"
  unshare --mount --propagation private true 2>/dev/null ||
    fail "cannot make a private mount namespace here, so cups-pdf cannot be given its own settings"
  if running_pid >/dev/null; then
    fail "a scheduler is already running in $dir; stop it first"
  fi
  # Each start clears its folders in DIR, so DIR must be new, empty or one of ours.
  if [ -d "$dir" ] && [ ! -f "$dir/$marker" ] && [ -n "$(ls -A "$dir")" ]; then
    fail "$dir is not empty and was not made by this script; give an empty or new folder"
  fi
  mkdir -p "$dir"
  touch "$dir/$marker"
  # The backend wrapper runs from DIR, which a noexec mount would forbid.
  printf '#!/bin/sh\nexit 0\n' >"$dir/exec-check"
  chmod 0700 "$dir/exec-check"
  "$dir/exec-check" 2>/dev/null || fail "programs cannot run from $dir (a noexec file system?)"
  rm -f "$dir/exec-check"

  local port pid
  for _ in $(seq 1 20); do
    port=$((20000 + (RANDOM * 32768 + RANDOM) % 40000))
    port_in_use "$port" && continue
    # Everything but the PDFs starts afresh, so no job of an earlier run comes back.
    rm -rf "${dir:?}"/{etc,serverbin,cups-pdf-etc,spool,cache,state,log,cups-pdf-spool,gstmp}
    write_config "$port"
    "$cupsd_bin" -t -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" >"$dir/log/config-test.txt" 2>&1 ||
      fail "cupsd refuses the configuration: $(tr '\n' ' ' <"$dir/log/config-test.txt")"
    # In the caller's process group, so whoever stops the tests can stop it too.
    "$cupsd_bin" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
      </dev/null >>"$dir/log/cupsd-output.txt" 2>&1 &
    pid=$!
    echo "$pid" >"$pid_file"
    # Ready when it answers on its port and names our queue as its default.
    for _ in $(seq 1 100); do
      kill -0 "$pid" 2>/dev/null || break
      if timeout 5 lpstat -h "127.0.0.1:$port" -d 2>/dev/null </dev/null | grep -q "$queue"; then
        echo "$port" >"$dir/port"
        echo "export CUPS_SERVER=127.0.0.1:$port"
        echo "export BREVANTO_PDF_OUT=$dir/pdf"
        return 0
      fi
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      stop_server
      fail "cupsd started but did not answer on 127.0.0.1:$port within 10 s (see $dir/log/error_log)"
    fi
    rm -f "$pid_file"
    # Most likely someone took the port between the check and the start; try another.
    if ! grep -q "Unable to open listen socket" "$dir/log/error_log" 2>/dev/null; then
      fail "cupsd stopped at start: $(tail -n 3 "$dir/log/error_log" 2>/dev/null | tr '\n' ' ')"
    fi
  done
  fail "found no free port on 127.0.0.1 after 20 attempts"
}

case "$action" in
  start) start_server ;;
  stop) stop_server ;;
  *) usage ;;
esac
