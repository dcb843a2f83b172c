#!/usr/bin/env bash
# Hostile clipboards from another process on a real X server: a 100 MB text, NUL bytes, invalid
# UTF-8, only an image, an owner that never answers. Each paste is refused within a few seconds,
# the calculator stays responsive, and the display is unchanged.
# Usage: hostile_clipboard_test.sh TABULO CLIPBOARD-HOG
set -euo pipefail
tabulo=$1
hog=$2

source "$(dirname "$0")/../../scripts/lib/x11.sh"
run_in_xvfb 1024x768x24 "$@"

work=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
"$tabulo" &
pid=$!
trap 'kill $pid ${hog_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
wid=$(main_window)
bar=$(menu_bar_height "$wid")
# Clicks far enough apart never make a double click.
click() { sleep 0.5; xdotool mousemove --window "$wid" "$1" $(($2 + bar)) click 1; }
xdotool type --delay 40 '42'

# Pastes, waits for the refusal's message box, closes it, and checks the display is still 42.
expect_refusal() {  # what
  local start end box got
  start=$(date +%s.%N)
  click 200 16
  box=$(message_box "$wid" 20)
  end=$(date +%s.%N)
  if [ -z "$box" ]; then fail "$1: no message within 20 s"; return; fi
  awk -v what="$1" -v s="$start" -v e="$end" 'BEGIN { printf "  %-28s refused after %.1f s\n", what, e - s }'
  xdotool windowfocus --sync "$box"; xdotool key Return; sleep 0.3
  xdotool windowfocus --sync "$wid"
  kill -0 "$pid" 2>/dev/null || { fail "$1: the calculator is gone"; return; }
  click 144 16  # copy the display to see it
  got=$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)
  [ "$got" = "42" ] || fail "$1: the display became '$got'"
}
serve() { xclip -selection clipboard -i "$@"; sleep 0.3; }

head -c 100000000 /dev/zero | tr '\0' '7' > "$work/big"
serve "$work/big"
expect_refusal "a 100 MB text"
printf '12\0003' > "$work/nul"; serve "$work/nul"
expect_refusal "a text with NUL bytes"
printf '\xff\xfe12' > "$work/bad"; serve "$work/bad"
expect_refusal "invalid UTF-8"
printf '\x89PNG\r\n\x1a\n' > "$work/image"; serve -t image/png "$work/image"
expect_refusal "only an image"
"$hog" > "$work/hog.out" &
hog_pid=$!
timeout 10 bash -c "until grep -q owning '$work/hog.out'; do sleep 0.1; done"
expect_refusal "an owner that never answers"

# Still a calculator.
xdotool type --delay 40 '+8='
click 144 16
got=$(timeout 5 xclip -selection clipboard -o 2>/dev/null || true)
[ "$got" = "50" ] || fail "after the hostile pastes 42+8= gave '$got'"

if [ "$failures" -ne 0 ]; then echo "$failures failed"; exit 1; fi
echo "hostile clipboards refused, calculator responsive"
