#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator on a real X server (Xvfb), driven from outside the program: typing, real drags
# between the number labels, the clipboard with another process, a message box's title.
# Usage: x11_session_test.sh TABULO   (runs itself again under an Xvfb of its own)
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
tabulo=$1

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools xdotool xclip
run_in_xvfb 1024x768x24 "$@"

start_calculator "$tabulo"

copy_readout() { copied_by click 144 16; }
drag() {  # from x y to x y
  local before i
  before=$(windows_of "$pid" | wc -l)
  at "$1" "$2"; xdotool mousedown 1
  for i in 1 2 3 4 5 6; do
    # Paced as a hand moves: how far Qt has followed the pointer shows nowhere.
    at $(($1 + ($3 - $1) * i / 6)) $(($2 + ($4 - $2) * i / 6)); sleep 0.05
  done
  # The drag's picture is a window of its own: it shows while the drag runs.
  wait_until 10 "the drag from $1,$2 to start" more_windows_than "$pid" "$before" ||
    fail "no drag from $1,$2"
  at $(($3 + 1)) "$4"; at "$3" "$4"
  xdotool mouseup 1
  wait_until 10 "the drag to $3,$4 to end" windows_back "$pid" "$before" || fail "the drag did not end"
  unpace
}
windows_back() { ! more_windows_than "$1" "$2"; }
expect_readout() {
  local got
  got=$(copy_readout)
  [ "$got" = "$1" ] || fail "$2: the display copied as '$got', expected '$1'"
}
readout=(64 12); memory2=(308 84); memory5=(308 180); memory1=(308 52)

# Typing goes to the calculator whatever has the focus.
xdotool type --delay 40 '12+3='
expect_readout 15 "typed 12+3="

# A real drag of Memory2 onto Memory5, then of the display onto Memory1.
xdotool type --delay 40 '42'
xdotool key ctrl+v                       # store into memory 2
drag "${memory2[@]}" "${memory5[@]}"
xdotool key ctrl+a y                     # AC, recall memory 5
expect_readout 42 "Memory2 dragged onto Memory5"
xdotool type --delay 40 '7'
drag "${readout[@]}" "${memory1[@]}"
xdotool key ctrl+a u                     # AC, recall memory 1
expect_readout 427 "the display dragged onto Memory1"

# The clipboard with another process, both ways.
printf '123.5' | xclip -selection clipboard -i
wait_until 10 "xclip to own the clipboard" clipboard_holds 123.5
click 200 16                             # the paste icon
xdotool type --delay 40 '+1='
expect_readout 124.5 "pasted from another program"

# A message box carries the caption of the mode as its title.
xdotool type --delay 40 'h5/0='
box=$(message_box "$wid" 10)
if [ -z "$box" ]; then
  fail "no message box titled Tabulo[H]"
else
  close_box "$box" "$wid"
fi
focus "$wid"
xdotool type --delay 40 'A'
expect_readout A "after the message, hexadecimal mode goes on"

finish "x11 session as expected"
