#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real drags between the calculator and other programs on an X server (Xvfb): a number dragged
# from the display or a memory into another program's line edit arrives there as the copy icon
# copies it; Esc ends such a drag with nothing dropped; and what other programs drag onto the
# calculator is refused: plain text, the labels' own type from a program that is not one of
# them, and a label of a second calculator.
# Usage: drag_out_test.sh TABULO DRAG-PEER   (runs itself again under an Xvfb of its own)
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
tabulo=$1
peer=$2

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools xdotool xclip
run_in_xvfb 1280x1024x24 "$@"

make_work
start_calculator "$tabulo"
readout() { copied_by click 144 16; }
expect_readout() {
  local got
  got=$(readout)
  [ "$got" = "$1" ] || fail "$2: the display copied as '$got', expected '$1'"
}

# Starts a drag-peer with ARGS, writing its reports to FILE, and moves its window to X Y; sets
# peer_pid and peer_wid.
start_peer() {  # FILE X Y [ARGS...]
  local file=$1 x=$2 y=$3
  shift 3
  "$peer" "$@" > "$file" 2>&1 &
  peer_pid=$!
  started "$peer_pid"
  peer_wid=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$peer_pid" --name '^drag-peer$' | head -1)
  [ -n "$peer_wid" ] || { fail "drag-peer $* showed no window"; return 1; }
  xdotool windowmove --sync "$peer_wid" "$x" "$y"
}
reports_matching() { grep -c -- "$2" "$1" || true; }  # FILE PATTERN

# Presses the button on window FROM at X Y and moves in steps to window TO at X Y, where it
# stays with the button still down; prints the source's window count before the drag.
drag_to() {  # FROM-WINDOW X Y TO-WINDOW X Y DRAGGING-PID
  local before i fx fy tx ty
  before=$(windows_of "$7" | wc -l)
  read -r fx fy < <(origin "$1")
  read -r tx ty < <(origin "$4")
  fx=$((fx + $2)); fy=$((fy + $3)); tx=$((tx + $5)); ty=$((ty + $6))
  xdotool mousemove "$fx" "$fy" mousedown 1
  for i in 1 2 3 4 5 6 7 8; do
    xdotool mousemove $((fx + (tx - fx) * i / 8)) $((fy + (ty - fy) * i / 8)); sleep 0.05
  done
  # The drag's picture is a window of its own: it shows while the drag runs.
  wait_until 10 "a drag from window $1 to start" more_windows_than "$7" "$before" ||
    fail "no drag from window $1 at $2,$3"
  xdotool mousemove $((tx + 1)) "$ty" mousemove "$tx" "$ty"
  echo "$before"
}
drag_over() { ! more_windows_than "$1" "$2"; }  # PID COUNT
# Where a window's client area starts on the screen.
origin() {  # WINDOW-ID -> X Y
  xdotool getwindowgeometry --shell "$1" | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }'
}

# 1. Out of the calculator into a line edit.
edit_log=$work/edit
start_peer "$edit_log" 100 500
edit_wid=$peer_wid
# Drags a label at X Y into the line edit and expects the edit to read WANT.
drag_out() {  # X Y WANT WHAT
  local drops before
  drops=$(reports_matching "$edit_log" '^drop ')
  before=$(drag_to "$wid" "$1" $(($2 + bar)) "$edit_wid" 100 30 "$pid")
  wait_until 10 "the drag to enter the line edit" reported_since "$drops" '^enter ' || true
  xdotool mouseup 1
  wait_until 10 "the drag to end" drag_over "$pid" "$before" || fail "$4: the drag did not end"
  wait_until 10 "the drop into the line edit" drops_more_than "$drops" ||
    { fail "$4: nothing arrived in the line edit"; return; }
  local got
  got=$(grep '^drop ' "$edit_log" | tail -1 | cut -c6-)
  printf '  %-32s %-12s %s\n' "$4" "$got" "$([ "$got" = "$3" ] && echo ok || echo "expected $3")"
  [ "$got" = "$3" ] || fail "$4: the line edit received '$got', expected '$3'"
  focus "$wid"
}
drops_more_than() { [ "$(reports_matching "$edit_log" '^drop ')" -gt "$1" ]; }
entered_more_than() { [ "$(reports_matching "$edit_log" '^enter ')" -gt "$1" ]; }
left_more_than() { [ "$(reports_matching "$edit_log" '^leave$')" -gt "$1" ]; }
# Whether a report matching PATTERN came after the first COUNT drops.
reported_since() {  # COUNT PATTERN
  awk -v n="$1" -v p="$2" '/^drop / { d++ } d >= n && $0 ~ p { found = 1 } END { exit !found }' "$edit_log"
}
readout_at=(64 12); memory1=(308 52); memory3=(308 116); memory4=(308 148); memory6=(308 212)

echo "dragged into another program's line edit"
xdotool type --delay 40 '0-5='
expect_readout -5 "typed 0-5="
drag_out "${readout_at[@]}" -5 "a negative display"
xdotool key ctrl+a
xdotool type --delay 40 '0-5/8='
xdotool key ctrl+w ctrl+a                # into memory 3, AC
drag_out "${memory3[@]}" -0.625 "a fraction in memory 3"
xdotool type --delay 40 '12.5'
drag_out "${readout_at[@]}" 12.5 "a typed fraction on the display"
xdotool key ctrl+a h
xdotool type --delay 40 '0-1='
xdotool key ctrl+x                       # into memory 4
xdotool type --delay 40 'FF'
xdotool key ctrl+z ctrl+a                # into memory 6, AC
drag_out "${memory4[@]}" FFFFFFFF "a negative hexadecimal memory 4"
drag_out "${memory6[@]}" FF "hexadecimal memory 6"
formats=$(grep '^enter ' "$edit_log" | tail -1 | cut -c7-)
echo "  the line edit was offered: $formats"
grep -q 'text/plain' <<<"$formats" || fail "the drag offered no text/plain: $formats"

echo "Esc during a drag out"
expect_readout 0 "before Esc"
drops=$(reports_matching "$edit_log" '^drop ')
enters=$(reports_matching "$edit_log" '^enter ')
leaves=$(reports_matching "$edit_log" '^leave$')
before=$(drag_to "$wid" "${memory6[0]}" $((memory6[1] + bar)) "$edit_wid" 100 30 "$pid")
wait_until 10 "the drag to enter the line edit" entered_more_than "$enters" ||
  fail "Esc: the drag never reached the line edit"
xdotool key Escape
wait_until 10 "Esc to end the drag" drag_over "$pid" "$before" || fail "Esc did not end the drag"
wait_until 10 "the drag to leave the line edit" left_more_than "$leaves" ||
  fail "Esc: the line edit was not told that the drag left"
# The drag ended before the release, so the release can drop nothing.
xdotool mouseup 1
focus "$wid"
expect_readout 0 "after Esc, the display"
xdotool key z                            # recall memory 6, the dragged one
expect_readout FF "after Esc, memory 6 recalled"
xdotool key x
expect_readout FFFFFFFF "after Esc, memory 4 recalled"
[ "$(reports_matching "$edit_log" '^drop ')" -eq "$drops" ] ||
  fail "Esc: something was dropped into the line edit: $(grep '^drop ' "$edit_log" | tail -1)"
echo "  the drag ended, the line edit saw it leave with nothing dropped; display and memories kept"

# 2. Into the calculator from other programs: every drop is refused and changes nothing.
echo "dragged onto the calculator from other programs"
xdotool key ctrl+a d
xdotool type --delay 40 '31'
xdotool key ctrl+u ctrl+a                # memory 1 holds 31
refuse() {  # WHAT ARGS...
  local what=$1 log
  shift
  log=$work/source.$RANDOM
  start_peer "$log" 700 500 "$@" || return
  local before
  before=$(drag_to "$peer_wid" 150 30 "$wid" "${memory1[0]}" $((memory1[1] + bar)) "$peer_pid")
  xdotool mouseup 1
  wait_until 10 "$what: the drag to end" grep -q '^result ' "$log" ||
    fail "$what: the drag did not end"
  local result
  result=$(grep "^result " "$log" | cut -c8- || true)
  kill "$peer_pid" 2>/dev/null || true
  wait "$peer_pid" 2>/dev/null || true
  focus "$wid"
  xdotool key u
  local got
  got=$(readout)
  printf '  %-32s %-8s memory 1: %s\n' "$what" "$result" "$got"
  [ "$result" = ignore ] || fail "$what: the calculator took the drop ($result)"
  [ "$got" = 31 ] || fail "$what: memory 1 became '$got'"
  xdotool key ctrl+a
}
refuse "plain text" --offer text/plain=99
refuse "the labels' type, not a label" \
  --offer "application/x-tabulo-number-label=1f2e3d4c5b6a:2" --offer text/plain=99
refuse "a file" --offer "text/uri-list=file:///etc/hostname"

# A second calculator's label: it names a label of another run.
main_pid=$pid
launch "$work/second.log" "$tabulo"
second=$pid pid=$main_pid
second_wid=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$second" --name '^Tabulo\[D\]$' | head -1)
if [ -z "$second_wid" ]; then
  fail "the second calculator showed no window"
else
  xdotool windowmove --sync "$second_wid" 700 100
  focus "$second_wid"
  xdotool type --delay 40 '99'
  xdotool key ctrl+v                     # into its memory 2
  before=$(drag_to "$second_wid" 308 $((84 + bar)) "$wid" "${memory1[0]}" $((memory1[1] + bar)) "$second")
  xdotool mouseup 1
  wait_until 10 "the second calculator's drag to end" drag_over "$second" "$before" ||
    fail "the second calculator's drag did not end"
  focus "$wid"
  xdotool key u
  got=$(readout)
  printf '  %-32s %-8s memory 1: %s\n' "a second calculator's memory 2" "" "$got"
  [ "$got" = 31 ] || fail "a second calculator's label dropped: memory 1 became '$got'"
fi

# The same drag from a label of this calculator is taken: the drops above reached memory 1.
focus "$wid"
xdotool key ctrl+a
xdotool type --delay 40 '58'
xdotool key ctrl+w ctrl+a                # into memory 3, AC
before=$(drag_to "$wid" "${memory3[0]}" $((memory3[1] + bar)) "$wid" "${memory1[0]}" $((memory1[1] + bar)) "$pid")
xdotool mouseup 1
wait_until 10 "the drag to end" drag_over "$pid" "$before" || fail "the drag of memory 3 did not end"
xdotool key u
expect_readout 58 "memory 3 of this calculator dragged onto memory 1, recalled"

finish "drags with other programs as expected"
