#!/usr/bin/env bash
# Hostile clipboards from another process on a real X server: a 100 MB text, NUL bytes, invalid
# UTF-8, only an image, an owner that never answers. Each paste is refused within a few seconds,
# the calculator stays responsive, and the display is unchanged.
# Usage: hostile_clipboard_test.sh TABULO CLIPBOARD-HOG
set -euo pipefail
tabulo=$1
hog=$2

if [ -z "${TABULO_IN_XVFB:-}" ]; then
  export TABULO_IN_XVFB=1
  exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
"$tabulo" &
pid=$!
trap 'kill $pid ${hog_pid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tabulo\[D\]$' | head -1)
xdotool windowmove --sync "$wid" 100 100
xdotool windowfocus --sync "$wid"
sleep 0.3
read -r height < <(xdotool getwindowgeometry --shell "$wid" | awk -F= '/HEIGHT/{print $2}')
bar=$((height - 230))
# Clicks far enough apart never make a double click.
click() { sleep 0.5; xdotool mousemove --window "$wid" "$1" $(($2 + bar)) click 1; }
xdotool type --delay 40 '42'

# A window titled as the main window but other than it: a message box. Waits up to $1 seconds.
message_box() {
  local deadline=$((SECONDS + $1)) box
  while [ "$SECONDS" -lt "$deadline" ]; do
    box=$(xdotool search --onlyvisible --name '^Tabulo\[D\]$' 2>/dev/null | grep -vx "$wid" | head -1 || true)
    if [ -n "$box" ]; then echo "$box"; return; fi
    sleep 0.05
  done
}

# Pastes, waits for the refusal's message box, closes it, and checks the display is still 42.
expect_refusal() {  # what
  local start end box got
  start=$(date +%s.%N)
  click 200 16
  box=$(message_box 20)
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
