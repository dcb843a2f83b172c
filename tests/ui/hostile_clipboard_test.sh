#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Hostile clipboards from another process on a real X server: a 100 MB text, NUL bytes, invalid
# UTF-8, only an image, an owner that never answers. Each paste is refused within a few seconds
# (the frozen owner within about one clipboard timeout of 5 s), the calculator stays responsive,
# and the display is unchanged.
# Usage: hostile_clipboard_test.sh TABULO CLIPBOARD-HOG
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
tabulo=$1
hog=$2

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools xdotool xclip
run_in_xvfb 1024x768x24 "$@"

make_work
start_calculator "$tabulo"
xdotool type --delay 40 '42'

# Pastes, waits for the refusal's message box, closes it, and checks the display is still 42.
expect_refusal() {  # what [at-most-seconds]
  local start end box got limit=${2:-20}
  start=$(date +%s.%N)
  click 200 16
  box=$(message_box "$wid" 30)
  end=$(date +%s.%N)
  if [ -z "$box" ]; then fail "$1: no message within 30 s"; return; fi
  awk -v what="$1" -v s="$start" -v e="$end" 'BEGIN { printf "  %-28s refused after %.1f s\n", what, e - s }'
  awk -v s="$start" -v e="$end" -v l="$limit" 'BEGIN { exit !(e - s <= l) }' ||
    fail "$1: refused only after more than $limit s"
  close_box "$box" "$wid"
  kill -0 "$pid" 2>/dev/null || { fail "$1: the calculator is gone"; return; }
  got=$(copied_by click 144 16)
  [ "$got" = "42" ] || fail "$1: the display became '$got'"
}

head -c 100000000 /dev/zero | tr '\0' '7' > "$work/big"
serve_clipboard "$work/big"
expect_refusal "a 100 MB text"
printf '12\0003' > "$work/nul"; serve_clipboard "$work/nul"
expect_refusal "a text with NUL bytes"
printf '\xff\xfe12' > "$work/bad"; serve_clipboard "$work/bad"
expect_refusal "invalid UTF-8"
printf '\x89PNG\r\n\x1a\n' > "$work/image"; serve_clipboard -t image/png "$work/image"
expect_refusal "only an image"
"$hog" > "$work/hog.out" &
started $!
hog_owns() { grep -q owning "$work/hog.out"; }
wait_until 10 "the hog to own the clipboard" hog_owns || fail "the hog never took the clipboard"
# One wait of 5 s for the owner's answer, and no second or third for other formats.
expect_refusal "an owner that never answers" 8

# Still a calculator.
xdotool type --delay 40 '+8='
got=$(copied_by click 144 16)
[ "$got" = "50" ] || fail "after the hostile pastes 42+8= gave '$got'"

finish "hostile clipboards refused, calculator responsive"
