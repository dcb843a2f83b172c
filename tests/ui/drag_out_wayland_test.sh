#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Real drags between the calculator and another program through the data device of a headless
# Wayland compositor (sway): a number dragged from the display or a memory into the other
# program's line edit arrives there as the copy icon copies it, and what the other program drags
# onto the calculator is refused. Skipped, with the reason, where sway or its tools are missing.
# Esc during a drag is not tried here: sway's seat (wlroots) gives no client any key while a drag
# runs and does not end the drag on Esc itself, so the drag goes on to its drop.
# Usage: drag_out_wayland_test.sh TABULO DRAG-PEER WL-POINTER
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
tabulo=$1
peer=$2
pointer_tool=$3

# shellcheck source=scripts/lib/wayland.sh
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
start_wayland_session "$pointer_tool"

# The place and size of the window named NAME: x y width height.
rect_named() { windows | awk -F'\t' -v n="$1" '$1 == n {print $2; exit}'; }  # NAME
count() { grep -c -- "$2" "$1" || true; }  # FILE PATTERN

# The line edit first: it tiles over the whole output, and the calculator, whose size is fixed,
# floats in front of it.
edit_log=$work/edit
"$peer" > "$edit_log" 2>&1 &
edit_pid=$!
started "$edit_pid"
wait_named drag-peer 1 || { cat "$edit_log"; fail "drag-peer showed no window"; exit 1; }
start_calculator "$work/tabulo.log" "$tabulo" || { fail "the calculator showed no window"; exit 1; }
tabulo_pid=$pid
read -r ex ey ew eh < <(rect_named drag-peer)
echo "calculator at $wx,$wy ${ww}x$wh, line edit at $ex,$ey ${ew}x$eh"
# A spot of the line edit that the calculator does not cover: below it.
drop_x=$((wx + 100)); drop_y=$((wy + wh + 60))
[ "$drop_y" -lt $((ey + eh)) ] || { fail "no room for the line edit below the calculator"; exit 1; }

focus_calculator() {
  swaymsg "[con_id=$main_id] focus" >/dev/null
}

# Drags the label at X Y (client area) into the line edit and expects it to receive WANT. The
# press and the first moves may reach the client before the compositor starts its drag, which
# shows nowhere; a drag that never entered the line edit is let go and tried again, at most
# three times.
drag_out() {  # X Y WANT WHAT
  local attempt i drops enters got=
  for attempt in 1 2 3; do
    drops=$(count "$edit_log" '^drop ')
    enters=$(count "$edit_log" '^enter ')
    at "$1" "$2"; pointer down
    for i in 1 2 3 4 5 6 7 8; do
      pointer move $((wx + $1 + (drop_x - wx - $1) * i / 8)) $((wy + bar + $2 + (drop_y - wy - bar - $2) * i / 8))
      sleep 0.05
    done
    if wait_until 3 "the drag to enter the line edit" entered_after "$enters" 2>/dev/null; then
      pointer up
      wait_until 10 "the drop" dropped_after "$drops" && got=$(grep '^drop ' "$edit_log" | tail -1 | cut -c6-)
      break
    fi
    pointer up
  done
  printf '  %-32s %-12s %s\n' "$4" "${got:-(nothing)}" "$([ "$got" = "$3" ] && echo ok || echo "expected $3")"
  [ "$got" = "$3" ] || fail "$4: the line edit received '${got:-nothing}', expected '$3' (try $attempt)"
  focus_calculator
}
entered_after() { [ "$(count "$edit_log" '^enter ')" -gt "$1" ]; }
dropped_after() { [ "$(count "$edit_log" '^drop ')" -gt "$1" ]; }

echo "dragged into another program's line edit"
focus_calculator
type_keys '0-5='
drag_out 64 12 -5 "a negative display"
ctrl a
type_keys '0-5/8='
ctrl w                                   # into memory 3
ctrl a
drag_out 308 116 -0.625 "a fraction in memory 3"
type_keys 'h0-1='
ctrl x                                   # into memory 4
ctrl a
drag_out 308 148 FFFFFFFF "a negative hexadecimal memory 4"
formats=$(grep '^enter ' "$edit_log" | tail -1 | cut -c7-)
echo "  the line edit was offered: $formats"
grep -q 'text/plain' <<<"$formats" || fail "the drag offered no text/plain: $formats"

# Into the calculator from another program: every drop is refused and changes nothing.
echo "dragged onto the calculator from another program"
kill "$edit_pid"
wait_named drag-peer 0 || fail "the line edit did not close"
pasted() { timeout 2 wl-paste --no-newline 2>/dev/null; }
# The display as the copy icon copies it, once the copy has reached the clipboard.
readout() {
  wl-copy --clear
  click 144 16
  wait_until 5 "a copy on the clipboard" pasted 2>/dev/null || true
  pasted || true
}
ctrl a
type_keys '31'
ctrl u                                   # memory 1 holds 31
ctrl a
# Starts a drag-peer offering TYPE=DATA..., drags from a spot of it that the calculator does not
# cover onto memory 1, and expects the drag refused and memory 1 unchanged.
refuse() {  # WHAT TYPE=DATA...
  local what=$1 log=$work/source.$RANDOM offer=() item source attempt i result=
  shift
  for item in "$@"; do offer+=(--offer "$item"); done
  "$peer" "${offer[@]}" > "$log" 2>&1 &
  source=$!
  started "$source"
  wait_named drag-peer 1 || { fail "$what: drag-peer showed no window"; return; }
  # The source's press reaches it before the compositor starts the drag, which shows nowhere
  # but in the source's report when the drag ends: one that ended nowhere is tried again.
  for attempt in 1 2 3; do
    pointer move 100 100; pointer down
    for i in 1 2 3 4 5 6 7 8; do
      pointer move $((100 + (wx + 308 - 100) * i / 8)) $((100 + (wy + bar + 52 - 100) * i / 8))
      sleep 0.05
    done
    pointer up
    wait_until 10 "the drag to end" grep -q '^result ' "$log" 2>/dev/null && break
  done
  result=$(grep '^result ' "$log" | tail -1 | cut -c8- || true)
  kill "$source" 2>/dev/null || true
  wait_named drag-peer 0 2>/dev/null || true
  focus_calculator
  type_keys 'u'                          # recall memory 1
  local got
  got=$(readout)
  ctrl a
  printf '  %-32s %-8s memory 1: %s\n' "$what" "${result:-(none)}" "$got"
  [ "$result" = ignore ] || fail "$what: the drag ended '${result:-never}', expected it refused"
  [ "$got" = 31 ] || fail "$what: memory 1 became '$got'"
}
refuse "plain text" text/plain=99
refuse "the labels' type, not a label" application/x-tabulo-number-label=1f2e3d4c5b6a:2 text/plain=99

# The same drop from a label of this calculator is taken: the drops above reached memory 1.
type_keys '58'
ctrl w                                   # into memory 3
ctrl a
for attempt in 1 2 3; do
  at 308 116; pointer down
  for i in 1 2 3 4 5 6 7 8; do at 308 $((116 + (52 - 116) * i / 8)); sleep 0.05; done
  pointer up
  type_keys 'u'
  got=$(readout)
  ctrl a
  [ "$got" = 58 ] && break
done
echo "  memory 3 of this calculator dragged onto memory 1: $got (try $attempt)"
[ "$got" = 58 ] || fail "memory 3 dragged onto memory 1: recalled '$got', expected 58"

kill -0 "$tabulo_pid" 2>/dev/null || fail "the calculator is gone"
if grep -iE 'warning|critical' "$work/tabulo.log"; then fail "Qt printed warnings"; fi
finish "drags with another program on Wayland as expected"
