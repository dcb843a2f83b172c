#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real drags between the calculator and other programs on an X server (Xvfb): a number dragged
# from a line of the tape window onto the display is put into it as a paste of it, and into
# another program's line edit it arrives as the copy icon copies it; so does a number dragged
# from the display or a memory; Esc ends such a drag with nothing dropped; and what other
# programs drag onto the calculator is refused: plain text, what a label's drag offers, offered
# again, a type the labels once used, and a label of a second calculator. A drag of a label
# offers other programs the number as text and nothing else; a drop between labels goes by its
# source, which Qt names only for a drag of this process.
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
# Prints a check's line: WHAT, what was GOT, and whether it is the WANTED.
report() { printf '  %-32s %-12s %s\n' "$1" "$2" "$([ "$2" = "$3" ] && echo ok || echo "expected $3")"; }

# Presses the button on window FROM at X Y and moves in steps to window TO at X Y, where it
# stays with the button still down; prints the source's window count before the drag.
# Sets drag_before to the dragging program's count of windows before the drag (its picture is a
# window more while the drag runs). Not called in a command substitution, so that its failure
# counts.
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
  drag_before=$before
}
drag_over() { ! more_windows_than "$1" "$2"; }  # PID COUNT
# Where a window's client area starts on the screen.
origin() {  # WINDOW-ID -> X Y
  xdotool getwindowgeometry --shell "$1" | awk -F= '$1 == "X" { x = $2 } $1 == "Y" { y = $2 } END { print x, y }'
}

# The line edit of another program, the target of the drags out.
edit_log=$work/edit
start_peer "$edit_log" 100 500
edit_wid=$peer_wid
# Drags what is at X Y of the client area of window FROM, one of the calculator's, into the line
# edit and expects the edit to read WANT.
drag_into_edit() {  # FROM-WINDOW X Y WANT WHAT
  local drops before
  drops=$(reports_matching "$edit_log" '^drop ')
  drag_to "$1" "$2" "$3" "$edit_wid" 100 30 "$pid"
  before=$drag_before
  wait_until 10 "the drag to enter the line edit" reported_since "$drops" '^enter ' || true
  xdotool mouseup 1
  wait_until 10 "the drag to end" drag_over "$pid" "$before" || fail "$5: the drag did not end"
  wait_until 10 "the drop into the line edit" drops_more_than "$drops" ||
    { fail "$5: nothing arrived in the line edit"; return; }
  local got
  got=$(grep '^drop ' "$edit_log" | tail -1 | cut -c6-)
  report "$5" "$got" "$4"
  [ "$got" = "$4" ] || fail "$5: the line edit received '$got', expected '$4'"
  focus "$wid"
}
# Drags a label of the main window at X Y (as laid out, below the menu bar) into the line edit.
drag_out() { drag_into_edit "$wid" "$1" $(($2 + bar)) "$3" "$4"; }  # X Y WANT WHAT
drops_more_than() { [ "$(reports_matching "$edit_log" '^drop ')" -gt "$1" ]; }
entered_more_than() { [ "$(reports_matching "$edit_log" '^enter ')" -gt "$1" ]; }
left_more_than() { [ "$(reports_matching "$edit_log" '^leave$')" -gt "$1" ]; }
# Whether a report matching PATTERN came after the first COUNT drops.
reported_since() {  # COUNT PATTERN
  awk -v n="$1" -v p="$2" '/^drop / { d++ } d >= n && $0 ~ p { found = 1 } END { exit !found }' "$edit_log"
}
readout_at=(64 12); memory1=(308 52); memory3=(308 116); memory4=(308 148); memory6=(308 212)

# 1. Out of the tape window, onto the display and into the line edit.
# A click and a press on one spot within the double-click interval would be a double click,
# which puts the line's number into the display as Enter does and would hide a drop that failed:
# every press on the tape is paced, under a name of its own.
press_tape() { pace "tape:$1" "$2"; }  # X Y
# Clicks a line of the tape at X Y and copies it (Ctrl+C copies the lines selected).
copy_tape_line() {  # X Y
  press_tape "$1" "$2"
  xdotool mousemove --window "$tape_wid" "$1" "$2" click 1
  focus "$tape_wid"
  xdotool key ctrl+c
}
# The whole tape as its Copy-all button (Alt+A) copies it, a line each.
tape_text() {
  focus "$tape_wid"
  copied_by xdotool key alt+a
}
tape_closed() { ! windows_of "$pid" | grep -qx "$tape_wid"; }
drags_from_tape() {
  local line last before tape_w tape_h tape_line result_at
  # A short session typed first, so that the tape's lines are known and start at the top of its
  # list: "12 +", "12 *", "3 =", "15 *" and the AC's, with the display back at 0.
  xdotool type --delay 40 '12+3='
  xdotool key ctrl+a
  xdotool key F3                         # opens the tape, the focus staying on the main window
  tape_wid=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$pid" --name '^Tabulo ﾃｰﾌﾟ$' | head -1)
  [ -n "$tape_wid" ] || { fail "F3 showed no tape window"; return; }
  # Where the result line "15 *", the tape's fourth, is. The window opens 24 lines tall plus the
  # list's frame and scroll bar (less than a line), so its height in whole lines of 24 is a
  # line's height, whatever the font; the list's lines start a layout margin and the list's
  # frame below the top of the window's client area (12 pixels in Qt's own style, which these
  # runs have), and run across it. The point taken is the middle of the line, so that a margin a
  # few pixels other than that still hits it. This needs no picture of the window, nor a tool to
  # read one; and the line is checked before the drags, by a click and Ctrl+C, which copy the
  # line clicked: a failure there is in where the line was taken to be, not in the drag.
  read -r tape_w tape_h < <(xdotool getwindowgeometry --shell "$tape_wid" |
    awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
  tape_line=$((tape_h / 24))
  result_at=($((tape_w / 2)) $((12 + 3 * tape_line + tape_line / 2)))
  line=$(copied_by copy_tape_line "${result_at[@]}")
  report "the line at ${result_at[0]},${result_at[1]}" "$line" "15 *"
  [ "$line" = "15 *" ] ||
    fail "the tape's fourth line, taken as $tape_line pixels high, copied as '$line', expected '15 *'"

  # Onto the display: it reads the number, and the tape writes a drop's line (a paste, as a
  # double click would have made, writes another).
  focus "$wid"
  expect_readout 0 "before the drag from the tape"
  press_tape "${result_at[@]}"
  drag_to "$tape_wid" "${result_at[@]}" "$wid" "${readout_at[0]}" $((readout_at[1] + bar)) "$pid"
  before=$drag_before
  xdotool mouseup 1
  wait_until 10 "the drag to end" drag_over "$pid" "$before" ||
    fail "the drag from the tape onto the display did not end"
  focus "$wid"
  line=$(readout)
  report "the tape's 15 onto the display" "$line" 15
  [ "$line" = 15 ] || fail "the tape's result 15 dropped onto the display: it copied as '$line'"
  last=$(tape_text | tail -1)
  report "  and the tape's last line" "$last" "15 ﾄﾞﾛｯﾌﾟ"
  [ "$last" = "15 ﾄﾞﾛｯﾌﾟ" ] || fail "the drop onto the display wrote '$last' on the tape"

  # Into the line edit: the number as the copy icon gives it, without the point.
  press_tape "${result_at[@]}"
  drag_into_edit "$tape_wid" "${result_at[@]}" 15 "the tape's 15 into the line edit"

  # The tape closes again (F3), out of the way of the windows and drags below.
  focus "$wid"
  xdotool key F3
  wait_until 10 "the tape window to close" tape_closed || fail "F3 did not close the tape"
}
echo "dragged out of the tape window"
drags_from_tape
xdotool key ctrl+a

# 2. Out of the calculator's labels into the line edit.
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
drag_to "$wid" "${memory6[0]}" $((memory6[1] + bar)) "$edit_wid" 100 30 "$pid"
before=$drag_before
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

# What the drags offered the line edit: the number as text, and nothing of this program's own
# that a program could read and offer again.
if grep '^enter ' "$edit_log" | grep -qi tabulo; then
  fail "a drag offered other programs a type of this program's: $(grep '^enter ' "$edit_log" | head -1)"
fi
echo "  the drags offered: $(grep '^enter ' "$edit_log" | sort -u | head -1 | cut -c7-)"

# 3. Into the calculator from other programs: every drop is refused and changes nothing.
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
  drag_to "$peer_wid" 150 30 "$wid" "${memory1[0]}" $((memory1[1] + bar)) "$peer_pid"
  before=$drag_before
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
refuse "a label's former type and a number" \
  --offer "application/x-tabulo-number-label=1f2e3d4c5b6a:2" --offer text/plain=99
# Exactly what a drag of memory 3 offered the line edit, offered again.
refuse "a label's own offer, again" --offer text/plain=-0.625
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
  drag_to "$second_wid" 308 $((84 + bar)) "$wid" "${memory1[0]}" $((memory1[1] + bar)) "$second"
  before=$drag_before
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
drag_to "$wid" "${memory3[0]}" $((memory3[1] + bar)) "$wid" "${memory1[0]}" $((memory1[1] + bar)) "$pid"
before=$drag_before
xdotool mouseup 1
wait_until 10 "the drag to end" drag_over "$pid" "$before" || fail "the drag of memory 3 did not end"
xdotool key u
expect_readout 58 "memory 3 of this calculator dragged onto memory 1, recalled"

finish "drags with other programs as expected"
