#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window on a headless Wayland compositor (sway), as a native Wayland client: typing,
# the tape window opened and closed by F3 without taking the calculator's keys, the clipboard
# with other programs both ways and under each text type, a refused paste and its
# message, a drag from a memory to the display, every window size and the menu bar, help and
# About. Skipped, with the reason, where sway or its input tools are missing; sway that does not
# start or refuses the test pointer is a failure.
# Usage: wayland_session_test.sh TABULO WL-POINTER
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
tabulo=$1
pointer_tool=$2

# shellcheck source=scripts/lib/wayland.sh
source "$(dirname "$0")/../../scripts/lib/wayland.sh"
start_wayland_session "$pointer_tool"

# Waits until the main window's size is WIDTH HEIGHT; prints what it is.
size_is() { [ "$(geometry | awk '{print $3, $4}')" = "$1 $2" ]; }
wait_size() {
  wait_until 10 "the size $1x$2" size_is "$1" "$2" 2>/dev/null || true
  geometry | awk '{print $3 "x" $4}'
}

start_calculator "$work/tabulo.log" "$tabulo" || { echo "FAIL: no window titled Tabulo[D]"; exit 1; }
tabulo_pid=$pid
echo "window at $wx,$wy, ${ww}x${wh}, menu bar $bar px"
[ "$bar" -gt 0 ] || fail "the window is ${ww}x${wh}, no menu bar above a 230-pixel client area"

pasted() { timeout 2 wl-paste --no-newline 2>/dev/null; }
# Polls COMMAND for at most SECONDS.
poll() {  # SECONDS COMMAND...
  local seconds=$1
  shift
  wait_until "$seconds" "$*" "$@" 2>/dev/null
}
# The clipboard is emptied first, so a copy that does not happen shows; then the copy is awaited.
copy_readout() {
  wl-copy --clear
  click 144 16
  poll 5 pasted || true  # an empty readout is the caller's failure to report
  pasted || true
}
# Whether the calculator holds the clipboard: wl-copy offers a text under TEXT and STRING too
# (and an image under its own type alone), Qt under text/plain and its utf-8 variant.
qt_owns_clipboard() {
  local types
  types=$(timeout 2 wl-paste --list-types 2>/dev/null) &&
    grep -qx 'text/plain' <<<"$types" && ! grep -qxE 'TEXT|STRING|image/png' <<<"$types"
}
# Offers BYTES as TYPE and waits until the compositor hands them out.
# BYTES is a printf format: its escapes are the bytes.
offer() {  # TYPE BYTES
  # shellcheck disable=SC2059
  printf "$2" | wl-copy --type "$1"
  local want
  # shellcheck disable=SC2059
  want=$(printf "$2" | od -An -tx1)
  wait_until 5 "wl-copy to offer $1" offers "$1" "$want" || fail "wl-copy did not offer $1"
}
offers() { [ "$(timeout 2 wl-paste --no-newline --type "$1" 2>/dev/null | od -An -tx1)" = "$2" ]; }
# Copies the display until it reads WANT, for at most 5 s: keys typed just before may still be on
# their way. Prints the last readout.
readout_is() {  # WANT
  local deadline=$((SECONDS + 5)) got
  while :; do
    got=$(copy_readout)
    [ "$got" = "$1" ] || [ "$SECONDS" -ge "$deadline" ] && break
  done
  echo "$got"
  [ "$got" = "$1" ]
}
expect_readout() {
  local got
  got=$(readout_is "$1") || fail "$2: the display copied as '$got', expected '$1'"
  echo "  $2: $got"
}

echo "typing ($SECONDS s)"
type_keys '12+3='
expect_readout 15 "typed 12+3="
type_keys '*4-10='
expect_readout 50 "typed *4-10="
type_keys 'h'
wait_named 'Tabulo[H]' 1 || fail "h did not switch the title to Tabulo[H]"
type_keys 'FF'
expect_readout FF "typed FF in hexadecimal"
type_keys 'd'
wait_named 'Tabulo[D]' 1 || fail "d did not switch the title back to Tabulo[D]"
ctrl a

echo "the tape ($SECONDS s)"
# F3 opens the tape window; sway gives a new window the focus (and puts it over the main
# window), and the keys typed after F3 still reach the calculator, the copy key too. F3 again
# closes it.
wtype -k F3
wait_named 'Tabulo ﾃｰﾌﾟ' 1 || fail "F3 opened no window titled 'Tabulo ﾃｰﾌﾟ'"
type_keys '7*6='
wl-copy --clear
wtype -M ctrl -k Insert -m ctrl
poll 5 pasted || true
got=$(pasted || true)
[ "$got" = 42 ] || fail "typed 7*6= and Ctrl+Insert after F3: copied '$got', expected 42"
echo "  typed 7*6= and Ctrl+Insert after F3: $got"
wtype -k F3
wait_named 'Tabulo ﾃｰﾌﾟ' 0 || fail "F3 did not close the tape window"
ctrl a

echo "the clipboard ($SECONDS s)"
type_keys '427'
readout_is 427 >/dev/null || true  # the paste below checks what another program reads
got=$(pasted || true)
[ "$got" = 427 ] || fail "another program pasted '$got' from the copy, expected 427"
echo "  copied to another program: $got"
# Pastes, copies straight after, and sets got to what the copy gave or to "(refused)" for a
# refusal's message, which is modal: the copy behind it never happens. The clipboard keeps what was offered
# until the copy, so the paste read that and nothing else.
paste_readout() {  # WHAT -> got
  click 200 16
  click 144 16
  if ! poll 10 copied_or_refused; then
    got="(neither copied nor refused)"
  elif [ "$(count_named 'Tabulo[D]')" -eq 2 ]; then
    close_box "$1"
    got="(refused)"
  else
    got=$(pasted || echo "(unreadable)")
  fi
}
copied_or_refused() { qt_owns_clipboard || [ "$(count_named 'Tabulo[D]')" -eq 2 ]; }
offer text/plain '123.5'
paste_readout "123.5"
[ "$got" = 123.5 ] || fail "pasted '$got' from another program, expected 123.5"
type_keys '+1='
expect_readout 124.5 "pasted from another program, +1="

# wl-copy offers a text under every text type besides the one asked for, so each row shows that
# paste reads what wl-copy offers for that type; one type alone is tested on X11.
echo "  type                           display"
# Offers BYTES as TYPE, pastes, and expects the display to read WANT; a refusal shows as a
# second window titled like the main one, closed with Return.
paste_type() {  # TYPE BYTES WANT
  [ "$(count_named 'Tabulo[D]')" -eq 1 ] || { fail "$1: a message was open before the paste"; close_box "$1"; }
  offer "$1" "$2"
  local got
  paste_readout "$1"
  printf '  %-30s %-10s %s\n' "$1" "$got" "$([ "$got" = "$3" ] && echo ok || echo "expected $3")"
  [ "$got" = "$3" ] || fail "$1: pasted '$got', expected '$3'"
}
paste_type 'text/plain'                    '11'                 11
paste_type 'text/plain;charset=utf-8'      '42'                 42
paste_type 'UTF8_STRING'                   '12'                 12
paste_type 'STRING'                        '13'                 13
paste_type 'TEXT'                          '14'                 14
paste_type 'text/plain;charset=iso-8859-1' '15'                 15
paste_type 'text/plain;charset=utf-8'      'abc'                '(refused)'
paste_type 'image/png'                     '\x89PNG\r\n'        '(refused)'
# Pastes and closes the refusal's message; sets elapsed to the milliseconds from the click to the
# message.
timed_refusal() {  # WHAT -> elapsed
  local start
  pace 200 16
  start=$(date +%s%N)
  at 200 16; pointer down; pointer up
  if ! wait_named 'Tabulo[D]' 2 10; then
    fail "$1: not refused within 10 s"
    elapsed=0
    return
  fi
  elapsed=$((($(date +%s%N) - start) / 1000000))
  close_box "$1"
}
# An owner that never answers (a stopped wl-copy) costs one read timeout of a second, not one a
# text type it offers.
offer text/plain 'abc'
timed_refusal "a refused text"
answering=$elapsed
printf '99' | wl-copy --foreground &
owner=$!
started "$owner"
clipboard_holds() { [ "$(pasted)" = "$1" ]; }
owner_gone() { ! kill -0 "$owner"; }
poll 10 clipboard_holds 99 || fail "wl-copy did not offer 99"
kill -STOP "$owner"
timed_refusal "an owner that never answers"
silent=$elapsed
kill -CONT "$owner"
# Taking the selection away ends wl-copy, which then removes its buffer in /tmp; killed, it would
# leave it behind.
wl-copy --clear
wait_until 5 "wl-copy to end" owner_gone || kill "$owner"
echo "  refused after $answering ms from an owner that answers, $silent ms from one that never does"
[ $((silent - answering)) -lt 1800 ] ||
  fail "an owner that never answers held the paste $((silent - answering)) ms longer"
expect_readout 15 "after the refused pastes the display"

echo "a drag from memory 1 to the display ($SECONDS s)"
ctrl a
type_keys '77'
ctrl u                                   # store into memory 1
ctrl a
readout_is 0 >/dev/null || fail "AC after storing into memory 1: the display is not 0"
# Where the drag stands between the client and the compositor shows nowhere: the moves are paced,
# and a drop that did not land is tried again, at most three times.
drag_memory1() {
  at 308 52; pointer down; sleep 0.2
  for i in 1 2 3 4 5 6 7 8; do at $((308 + (64 - 308) * i / 8)) $((52 + (12 - 52) * i / 8)); sleep 0.05; done
  sleep 0.2; pointer up
  unpace
}
for attempt in 1 2 3; do
  drag_memory1
  got=$(readout_is 77) && break
done
[ "$got" = 77 ] || fail "Memory1 dragged onto the display: the display copied as '$got', expected '77'"
echo "  Memory1 dragged onto the display: $got (drag $attempt of at most 3)"

echo "sizes (client area in pixels) ($SECONDS s)"
check_size() {  # CTRL-KEY NAME WIDTH HEIGHT
  ctrl "$1"
  local got
  got=$(wait_size "$3" "$4")
  printf '  %-10s %-9s %s\n' "$2" "$got" "$([ "$got" = "${3}x$4" ] && echo ok || echo "expected ${3}x$4")"
  [ "$got" = "${3}x$4" ] || fail "$2 size is $got, expected ${3}x$4"
}
check_size s super-mini 161 $((29 + bar))
check_size l mini       160 $((230 + bar))
check_size g half       240 $((230 + bar))
check_size k comment    370 $((230 + bar))
check_size f maximum    459 $((230 + bar))
check_size b "no menus" 459 230
check_size s super-mini 161 29
check_size b menus      161 $((29 + bar))
check_size f maximum    459 $((230 + bar))

echo "help and About ($SECONDS s)"
read -r wx wy ww wh < <(geometry)
# Opens the help menu and picks ITEM by its key until CONDITION holds, at most three times: the
# menu is a popup, which the compositor's tree does not show.
help_item() {  # ITEM CONDITION...
  local item=$1 attempt
  shift
  for attempt in 1 2 3; do
    wtype -M alt -k h -m alt -k "$item"
    if poll 5 "$@"; then
      [ "$attempt" -eq 1 ] || echo "  (the help menu opened at try $attempt)"
      return
    fi
    wtype -k Escape -k Escape
  done
  return 1
}
if help_item c at_least_windows 2; then  # ﾍﾙﾌﾟ, 目次
  help=$(others | cut -f1)
  echo "  help: a window titled '$help'"
  swaymsg "[title=\"^$help\$\"] kill" >/dev/null
  wait_windows 1 || fail "help did not close"
else
  fail "help opened no window"
fi
if help_item a wait_named 'Tabulo Version' 1 1; then  # ﾍﾙﾌﾟ, Tabuloについて
  echo "  About: $(windows | awk -F'\t' '$1 == "Tabulo Version" {print $2}')"
  swaymsg '[title="^Tabulo Version$"] kill' >/dev/null
  wait_windows 1 || fail "About did not close"
else
  fail "About opened no window titled 'Tabulo Version'"
fi
# The compositor gives the focus back to the main window, as a desktop would.
swaymsg "[con_id=$main_id] focus" >/dev/null
ctrl a
type_keys '2+2='
expect_readout 4 "still a calculator, 2+2="

kill -0 "$tabulo_pid" 2>/dev/null || fail "the calculator is gone"
if grep -iE 'warning|critical' "$work/tabulo.log"; then fail "Qt printed warnings"; fi
finish "wayland session as expected"
