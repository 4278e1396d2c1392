#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a draw-file fuzz target once over a file one byte past the 64 MiB size limit:
# the open refuses it unread with one message, and the target must expect just that.
set -eu
target=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
file=$scratch/over-limit.lto
printf '1,8,49,"Big",0,7,0\r\n1,#2024-01-06#,1,2,3,4,5,6,0,0,0,0\r\n' >"$file"
size=$(wc -c <"$file")
head -c $((64 * 1024 * 1024 + 1 - size)) /dev/zero | tr '\0' ' ' >>"$file"
cd "$scratch"
"$target" -rss_limit_mb=4096 "$file"
