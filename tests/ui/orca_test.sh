#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What a real screen reader says: Orca, with speech-dispatcher writing each utterance to a file
# instead of a synthesizer, under openbox on an Xvfb of its own, speaks the window opening,
# results, stores, a mouse click, the menus, comment editing, the clipboard keys, the display's
# menu opened from the keyboard (copy, paste, the tape) and the tape window's lines. Orca runs in
# its default (desktop) layout, where Insert is its own key. What reaches the synthesizer is
# checked; Orca's own log ("SPEECH OUTPUT:" lines of its --debug-file) is printed at the end.
#   orca_test.sh TABULO           checks, and prints what was said at each step
# The helpers run through `said` and `wait_until`, which shellcheck does not follow.
# shellcheck disable=SC2317
set -euo pipefail

tabulo=$(realpath "$1")
# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
# shellcheck source=scripts/lib/orca.sh
source "$(dirname "$0")/../../scripts/lib/orca.sh"
need_tools "${orca_tools[@]}" xdotool xclip

# Stage 1: an X server of its own. It runs outside the process namespace below, where the lock
# files of other X servers would name processes it cannot see and so seem stale.
run_in_xvfb 1024x768x24 "$@"
# Stage 2: a process namespace, a home and a session bus of its own, then Orca (orca.sh).
orca_session "$0" "$@"
start_orca || exit 1

# One step: runs a command, waits up to 10 s (or $patience s) for Orca to say what matches
# REGEX (or for $heard FROM REGEX to hold), and prints what it said from the command on.
step=0
mark=1
said() {  # NAME REGEX COMMAND...
  local name=$1 regex=$2
  shift 2
  step=$((step + 1))
  mark=$(($(lines) + 1))
  "$@"
  if [ -n "$regex" ] &&
    ! wait_until "${patience:-10}" "Orca to say /$regex/ at $name" "${heard:-said_matches}" \
      "$mark" "$regex"; then
    fail "$name: Orca did not say /$regex/"
  fi
  echo "--- $step. $name"
  [ "$(lines)" -ge "$mark" ] || echo "    (nothing)"
  said_from "$mark" | sed 's/^/    /'
}
# Waits until Orca's log has been still for a moment, so a step's late words stay in it.
settle() {
  local before
  before=$(lines)
  sleep 0.3  # nothing tells when Orca has finished with an event; its log stops growing
  until [ "$(lines)" = "$before" ]; do
    before=$(lines)
    sleep 0.3
  done
}
keys() { xdotool key --delay 120 "$@"; settle; }
# A key that Orca would take for itself, handed on to the window by Orca's pass-through command,
# once Orca has said that it will.
passed_on() {  # KEY
  local from
  from=$(($(lines) + 1))
  xdotool key Insert+BackSpace
  wait_until 10 "Orca to pass the next key on" said_matches "$from" 'Bypass mode enabled' ||
    fail "Orca did not take Insert+BackSpace for its pass-through command"
  keys "$1"
}
type_keys() { xdotool type --delay 120 "$1"; settle; }

open_window() { start_calculator "$tabulo"; settle; }
said "the window opening" '(^| / )0( / |$)' open_window
# A number is said as the copy icon gives it, "2" for the display's "2.", and nothing follows it:
# no full stop of Orca's own. The digit 2 shows "2." and so does the result, unchanged: it is said
# again. The "=" goes once the "2" has been said: keys within a quarter of a second of the last
# announcement are answered once the keys stop, with the number they end on. Key echo and what
# the window says may interleave; their order is not checked.
said "4/2" '(^| / )2( / .*)? / 2( / |$)' type_keys "4/2"
# The same number said again needs a pause first: within a quarter of a second of the last
# announcement a key is answered when the keys stop, and not at all if it ends on what was said
# last. Nothing shows when that quarter has passed, so it is waited out (on a loaded machine the
# announcement can be spoken well within it).
after_the_pace() { sleep 0.3; type_keys "$1"; }
said "= after 4/2" '(^| / )2( / |$)' after_the_pace "="
said "12+3=" '(^| / )15( / |$)' type_keys "12+3="
# The clipboard holds a text of xclip's, which a copy must replace or a paste take. xclip's own
# output goes nowhere, so that no command waits for it while it serves the clipboard.
serve_text() {  # TEXT
  printf '%s' "$1" | xclip -selection clipboard -i >/dev/null 2>&1
  wait_until 10 "xclip to own the clipboard" clipboard_holds "$1"
}
# What the calculator copied, once a copy has been announced (the clipboard has changed hands
# by then).
check_clipboard() {  # WHAT EXPECTED
  local clip
  clip=$(timeout 2 xclip -selection clipboard -o 2>/dev/null || true)
  [ "$clip" = "$2" ] || fail "$1 copied '$clip', not $2"
}
# The display's menu, from the keyboard. It opens with no item current and says its name; a Down
# sent before its window shows reaches the calculator.
menu_by() {  # KEY
  local before
  before=$(windows_of "$pid" | wc -l)
  keys "$1"
  wait_until 10 "the display's menu to open" more_windows_than "$pid" "$before" ||
    fail "$1 opened no menu"
}
serve_text sentinel
said "the Menu key" '(^| / )表示 メニュー\.?( / |$)' menu_by Menu
said "Down onto the menu's first item" '(^| / )コピー\.?( / |$)' keys Down
said "Return on コピー" 'コピーしました 15( / |$)' keys Return
check_clipboard "the menu's コピー" 15
# F3 opens the tape beside the window and leaves the focus where it was. Its lines so far end
# with this sum's: "12 足す", "3 イコール", "結果 15".
said "F3" 'テープを開きました' keys F3
tape=$(window_named '^Tabulo ﾃｰﾌﾟ$' 10)
[ -n "$tape" ] || fail "F3 showed no tape window"
has_focus "$wid" || fail "F3 took the focus from the main window"
said "Shift+F10" '(^| / )表示 メニュー\.?( / |$)' menu_by shift+F10
said "Down to the menu's third item" '(^| / )テープを表示\.?( / |$)' keys Down Down Down
# The list gets the focus, its newest line current: Orca says the list, then that line.
said "Return on テープを表示" '(^| / )テープ\.?( / |$).*(^| / )結果 15( / |$)' keys Return
[ -z "$tape" ] || wait_until 10 "the focus in the tape" has_focus "$tape" ||
  fail "テープを表示 left the focus off the tape window"
said "Up in the tape" '(^| / )3 イコール( / |$)' keys Up
said "Alt+L, the tape's clear button" 'テープをクリアしました' keys alt+l
# Back in the main window, F3 closes the tape, so the steps below meet the window alone.
back_to_main() { focus "$wid"; settle; }
said "back to the main window" '= push button' back_to_main
# The tape, open behind, takes the new lines without a word: the display is said as ever.
said "+1= with the tape open" '(^| / )16( / |$)' keys plus 1 equal
if said_from "$mark" | grep -qE '結果|足す'; then
  fail "the tape's new lines were said: $(said_from "$mark" | tr '\n' ' ')"
fi
tape_closed() { [ -z "$tape" ] || ! windows_of "$pid" | grep -qx "$tape"; }
close_tape() {
  keys F3
  wait_until 10 "the tape to close" tape_closed || fail "F3 left the tape open"
}
said "F3 again" '' close_tape
said "Ctrl+U" 'メモリ1に記憶しました' keys ctrl+u
said "a mouse click on 7" '(^| / )7( / |$)' eval 'click 16 48; settle'
# Each key of the menu goes once Orca has done with the one before: a Down sent before the menu
# opens, or a second Esc before the first has closed it, reaches the calculator instead (where
# Esc clears the display).
open_size_menu() { keys alt+s; keys Down; }
leave_menu() { keys Escape; keys Escape; }
# A menu says its name as it opens, before its first item.
said "Alt+S and an item" 'サイズ メニュー\.? / スーパーミニサイズ.* / ミニサイズ Ctrl\+L' open_size_menu
# Back on "=", which says its own description, not the last announcement.
said "Esc out of the menu" '= push button\.? / イコール' leave_menu
said "F2" 'コメント編集オン' keys F2
said "Tab from one comment box into the next" 'メモリ2のコメント' eval 'click 416 53; settle; keys Tab'
# A click into a box says its name (the boxes lie 32 pixels apart).
for n in 3 4 5; do
  said "a click into comment box $n" "メモリ${n}のコメント" eval "click 416 $((53 + 32 * (n - 1))); settle"
done
said "F2 again" 'コメント編集オフ' keys F2
# While the calculator has the keys a box is read-only, and the click says so.
said "a click into comment box 6, read-only" 'メモリ6のコメント 空 読み取り専用' eval "click 416 $((53 + 32 * 5)); settle"
# Qt hands a key on to the window when the screen reader has not answered for it within 100 ms:
# on a loaded machine the BackSpace of Orca's own Insert+BackSpace can so reach the calculator,
# where it removes a digit being typed. For the steps with that command the display holds a
# result, which BackSpace leaves as it is.
said "= after the 7" '(^| / )7( / |$)' after_the_pace "="
serve_text sentinel
# Orca takes Ctrl+Insert and Shift+Insert for itself: they reach the window after its
# pass-through command, as a user of this layout types them.
said "Insert+BackSpace, Ctrl+Insert" 'コピーしました 7( / |$)' passed_on ctrl+Insert
clip=$(timeout 2 xclip -selection clipboard -o 2>/dev/null || true)
[ "$clip" = "7" ] || fail "Ctrl+Insert copied '$clip', not 7"
printf 'abc' >"$dir/refused"
xclip -selection clipboard -i "$dir/refused" >/dev/null 2>&1
wait_until 10 "xclip to own the clipboard" clipboard_holds abc
said "Insert+BackSpace, Shift+Insert of a refused text" '数字異常です' passed_on shift+Insert
box=$(message_box "$wid" 10)
if [ -n "$box" ]; then close_box "$box" "$wid"; else fail "no message box after Shift+Insert"; fi

# The refused paste's box has closed: the window's late words go before the next step.
settle
serve_text 42
said "Shift+F10 again" '(^| / )表示 メニュー\.?( / |$)' menu_by shift+F10
said "Down Down onto the menu's second item" '(^| / )貼り付け\.?( / |$)' keys Down Down
said "Return on 貼り付け" '貼り付けました 42( / |$)' keys Return
# The display holds what was pasted: a copy gives it back.
serve_text sentinel
said "the Menu key again" '(^| / )表示 メニュー\.?( / |$)' menu_by Menu
said "Down onto コピー again" '(^| / )コピー\.?( / |$)' keys Down
said "Return on コピー again" 'コピーしました 42( / |$)' keys Return
check_clipboard "the menu's コピー after the paste" 42
# A radix switch says the display's number, as it stands after it, also when it is the same.
said "Ctrl+A" '(^| / )0( / |$)' keys ctrl+a
said "h with 0 in the display" '16進モード 0( / |$)' keys h
said "d with 0 in the display" '10進モード 0( / |$)' keys d
# Orca's read-status-bar command (Orca+KP_Enter twice in its desktop layout) says the display.
type_number() { xdotool type --delay 120 '12.5'; settle; }
said "12.5 typed" '(^| / )12\.5( / |$)' type_number
said "Orca+KP_Enter twice" '(^| / )12\.5( |\.|$)' keys Insert+KP_Enter Insert+KP_Enter
# A burst of 300 keys, as fast as xdotool types them: Orca is flooded with their key events (and
# drops notifications while more than fifty events wait), and the display as the keys end it is
# said once they stop.
burst() {
  local sum
  sum=$(printf '1+%.0s' $(seq 149))
  xdotool key ctrl+a
  xdotool type --delay 1 "${sum}1="
}
# On a loaded machine Orca answers the keys seconds behind, and its synthesizer speaks each of
# their echoes before the result: the result is waited for as long as Orca takes. There the
# window's announcement can also reach Orca before the last keys do (they come to it by another
# way), and Orca's echo of those keys then stops the synthesizer before it has spoken the result:
# Orca having spoken it, by its log, is then what holds. Where Orca was flooded still (more than
# fifty events waiting), it drops the notification unspoken: then what holds is that it reached
# Orca, by its log, and Orca's flood guard dropped it.
orca_spoke() {  # TEXT
  grep -aqF "SPEECH OUTPUT: '$1 '" "$log" || grep -aqF "SPEECH OUTPUT: '$1'" "$log"
}
orca_dropped() {  # TEXT
  # The guard's word follows the event's own lines: on arrival, before it is queued; or once
  # taken from the queue, before the next one is.
  awk -v arrived="showing for [notification | $1 ] in " -v taken="showing [notification | $1 ] (1," '
    index($0, arrived) && index($0, "(1, ") { state = "arrived"; next }
    index($0, "Dequeued object:state-changed:" taken) { state = "taken"; next }
    state == "arrived" && /Ignoring event type due to deluge/ { dropped = 1 }
    state == "arrived" && (/EVENT MANAGER: Queueing / || /EVENT MANAGER: .* for \[/) { state = "" }
    state == "taken" && /Not processing this event due to flood/ { dropped = 1 }
    state == "taken" && /EVENT MANAGER: Dequeued / { state = "" }
    END { exit !dropped }' "$log"
}
said_or_spoke_150() {  # FROM REGEX
  said_matches "$1" "$2" || orca_spoke 150 || orca_dropped 150
}
burst_mark=$(($(lines) + 1))
heard=said_or_spoke_150 patience=120 said "a burst of 300 keys" '(^| / )150( / |$)' burst
# Orca ends now, in the midst of its key echo: a loaded machine's synthesizer would take minutes
# for the rest of it, which nothing below waits for.

# Orca's log is complete once Orca has ended; one that does not end within 10 s is killed.
end_within 10 "$orca_pid"
if ! said_matches "$burst_mark" '(^| / )150( / |$)'; then
  if orca_spoke 150; then
    echo "Orca spoke 150 after the burst (its log), and its echo of keys it had still queued" \
      "stopped the synthesizer before it got there"
  elif orca_dropped 150; then
    echo "the notification of 150 reached Orca after the burst (its log), and Orca's flood" \
      "guard dropped it"
  else
    fail "a burst of 300 keys: Orca did not speak 150, by its log either"
  fi
fi
# The display's text events keep the announcements' pace: the burst alone would send 150.
told=$(grep -ac 'object:text-changed:insert for \[label | 表示\]' "$log" || true)
echo "the display's text was told $told times"
[ "$told" -lt 100 ] || fail "the display's text events kept no pace: $told"
echo "--- what Orca said, by its log"
grep -a "SPEECH OUTPUT: '" "$log" | sed -E -e "s/.*SPEECH OUTPUT: '//" -e "s/' ?\{.*\}\$//" \
  -e "s/'\$//" -e 's/^/    /' || true
finish "Orca said what was expected at every step"
