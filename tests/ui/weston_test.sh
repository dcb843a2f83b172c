#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window on weston, which draws no window frames, so Qt draws the program's own, and on
# sway. Weston's headless backend: the window starts and shows at its size. Weston's x11 backend,
# nested in an Xvfb of this test's own, which gives it a real keyboard and pointer: a double click
# on the frame's title, which must ask for no state, and weston's maximize and fullscreen keys,
# whose configures must go unacknowledged and be answered by leaving that state, the window
# keeping its size; then a sum typed, and its result read from the clipboard; then a message box
# and the About window asked to maximize; at last the frame's second button from the right, where
# Qt's own frame has maximize, which must minimize. On sway: fullscreen enable and toggle.
# What the client and weston say to each other is read from the client's protocol trace
# (WAYLAND_DEBUG). Skipped only where weston or a tool is missing.
# Usage: weston_test.sh TABULO   (runs itself again under an Xvfb of its own)
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
tabulo=$1

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
# shellcheck source=scripts/lib/weston.sh
source "$(dirname "$0")/../../scripts/lib/weston.sh"
need_tools weston xdotool setpriv wl-paste
run_in_xvfb 1280x1024x24 "$@"

make_work
# weston, run as nobody, reaches its runtime folders in here.
chmod 755 "$work"
# Qt opens its windows on weston; the X server stays for weston's x11 backend and for xdotool.
x_display=$DISPLAY
reset_environment wayland
export DISPLAY=$x_display
mkdir -m 700 "$work/client"
export XDG_RUNTIME_DIR=$work/client

# The client's protocol trace, and what it tells of the main window: its xdg_surface and
# xdg_toplevel, the first ones made.
trace=$work/trace
# The Nth toplevel made: the line that made its xdg_surface, the xdg_surface, the xdg_toplevel and
# the wl_surface.
nth_toplevel() {  # N
  awk -v want="$1" 'match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
      split(substr($0, RSTART, RLENGTH), a, /[@,)]/); s = a[2]; w = a[4]; line = NR }
    s && match($0, "xdg_surface@" s "\\.get_toplevel\\(new id xdg_toplevel@[0-9]+") {
      split(substr($0, RSTART, RLENGTH), b, "@"); if (++n == want) { print line, s, b[3], w; exit } }' "$trace"
}
start_tabulo() {
  : > "$trace"
  # In the caller's locale, as launch starts it, with the protocol trace apart from its output.
  WAYLAND_DEBUG=client "${caller_env[@]}" "$tabulo" > "$work/tabulo.log" 2> "$trace" &
  tabulo_pid=$!
  started "$tabulo_pid"
  wait_until 20 "the main window's first frame" first_frame || return 1
  read -r _ xdg_surface toplevel wl_surface < <(nth_toplevel 1)
}
# The trace from the line where the window's objects were made: a closed window's numbers are
# given to the objects made after it.
since=1
traced() { tail -n "+$since" "$trace"; }
first_frame() { grep -q 'ack_configure' "$trace" && grep -q 'wl_surface@[0-9]*\.commit' "$trace"; }
alive() { kill -0 "$tabulo_pid" 2>/dev/null; }
# Every window geometry the main window gave, one a line, "W H".
geometries() {
  traced | sed -n "s/.*-> xdg_surface@$xdg_surface\.set_window_geometry(0, 0, \([0-9]*\), \([0-9]*\)).*/\1 \2/p" | sort -u
}
# The configures the compositor sent the main window, one a line: serial, width, height, whether
# the client acknowledged it, and whether it answered it by leaving a state (an unset request
# between the toplevel's configure and the surface's, which ends the sequence).
configures() {
  awk -v t="xdg_toplevel@$toplevel." -v s="xdg_surface@$xdg_surface." '
    index($0, t "configure(") { sub(/.*configure\(/, ""); split($0, f, /[,)] */); size = f[1] " " f[2]; left = 0 }
    index($0, "-> " t "unset_") { left = 1 }
    index($0, s "configure(") && !index($0, "->") {
      sub(/.*configure\(/, ""); sub(/\).*/, ""); order[++n] = $0; sized[$0] = size; refused[$0] = left }
    index($0, s "ack_configure(") { sub(/.*ack_configure\(/, ""); sub(/\).*/, ""); acked[$0] = 1 }
    END { for (i = 1; i <= n; i++) { c = order[i]
      print c, sized[c], (c in acked) ? "acked" : "skipped", refused[c] ? "left" : "-" } }' < <(traced)
}
refused() { configures | awk '$5 == "left"'; }
refused_more() { [ "$(refused | wc -l)" -gt "$1" ]; }
# The last configure was acknowledged and taken as it came: the window is back to normal.
settled() { configures | tail -1 | awk '$4 == "acked" && $5 == "-" {ok = 1} END {exit !ok}'; }
requested() { traced | grep -c -- "-> xdg_toplevel@$toplevel\.$1()" || true; }
requested_more() { [ "$(requested "$1")" -gt "$2" ]; }

# Checks the answers so far: no configure answered by leaving a state acknowledged, and on weston
# (STRICT), which sends no size but for those states, none larger than the window; the window
# geometry never other than at start; the client alive.
check_kept() {  # WHAT [STRICT]
  local bad
  bad=$(configures | awk -v strict="${2:-}" -v w="$width" -v h="$height" \
    '$4 == "acked" && ($5 == "left" || (strict && ($2 > w || $3 > h)))')
  [ -z "$bad" ] || fail "$1: acknowledged a configure of a state it cannot take: $bad"
  [ "$(geometries)" = "$width $height" ] ||
    fail "$1: the window geometry went from ${width}x$height to $(geometries | tr '\n' ' ')"
  alive || fail "$1: the calculator ended: $(grep -m1 -i 'error' "$trace" || tail -1 "$trace")"
}

echo "weston, headless: start-up"
start_weston headless --backend=headless-backend.so --width=1024 --height=768 ||
  { echo "FAIL: weston did not start headless"; exit 1; }
start_tabulo || { tail -20 "$trace"; echo "FAIL: no window on headless weston"; exit 1; }
read -r width height < <(geometries | head -1)
echo "  window geometry ${width}x$height, frame drawn by Qt"
[ "$(geometries | wc -l)" -eq 1 ] || fail "the window changed its geometry at start: $(geometries)"
grep -q -- "-> xdg_toplevel@$toplevel\.set_title(\"Tabulo\[D\]\")" "$trace" ||
  fail "the main window is not titled Tabulo[D]"
limit() { grep -- "-> xdg_toplevel@$toplevel\.$1(" "$trace" | tail -1 | sed 's/.*(\(.*\))$/\1/'; }
echo "  size limits: least $(limit set_min_size), most $(limit set_max_size)"
if [ -z "$(limit set_min_size)" ] || [ "$(limit set_min_size)" != "$(limit set_max_size)" ]; then
  fail "the compositor was not told that the window's size is fixed"
fi
kill "$tabulo_pid" "$weston_pid"
wait "$tabulo_pid" "$weston_pid" 2>/dev/null || true

echo "weston, x11 backend in Xvfb: maximize and fullscreen asked of the fixed-size window"
start_weston x11 --backend=x11-backend.so --use-pixman --width=1024 --height=768 ||
  { echo "FAIL: weston did not start on the X server"; exit 1; }
start_tabulo || { tail -20 "$trace"; echo "FAIL: no window on weston"; exit 1; }
read -r width height < <(geometries | head -1)
bar=$((height - 33 - 230))  # below the frame's 30-pixel title and above its 3-pixel border

# Weston's x11 backend moves its pointer by the X pointer's steps, within its output: driven into
# two opposite corners it stands where the X pointer does.
xdotool mousemove 0 0 mousemove 1023 767
# Where weston put the window: the pointer's place on it, told when it enters, at one of four
# points of which any window this size covers one.
entered() { grep -c "wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@$wl_surface," "$trace" || true; }
entered_more() { [ "$(entered)" -gt "$1" ]; }
ox=
for point in "230 200" "690 200" "230 460" "690 460"; do
  before=$(entered)
  read -r px py <<< "$point"
  xdotool mousemove "$px" "$py"
  if wait_until 2 "the pointer on the window" entered_more "$before" 2>/dev/null; then
    read -r sx sy < <(grep "wl_pointer@[0-9]*\.enter([0-9]*, wl_surface@$wl_surface," "$trace" |
      tail -1 | sed 's/.*, \([0-9.]*\), \([0-9.]*\))$/\1 \2/' | awk '{printf "%d %d\n", $1, $2}')
    ox=$((px - sx)); oy=$((py - sy))
    break
  fi
done
[ -n "$ox" ] || { echo "FAIL: the pointer found the window at none of the points"; exit 1; }
echo "  window at $ox,$oy, geometry ${width}x$height, menu bar $bar px"
# Points on the window, from its top left corner (its frame's).
press() { xdotool mousemove $((ox + $1)) $((oy + $2)) click 1; }
has_keyboard() { grep -q "wl_keyboard@[0-9]*\.enter([0-9]*, wl_surface@$wl_surface," "$trace"; }
press 171 $((30 + bar + 100))  # the empty strip between the keypad and the memory keys
wait_until 10 "the keyboard on the window" has_keyboard || fail "the window did not get the keyboard"

# Asks for a state with COMMAND and waits for the compositor's configure and the window's answer:
# the configure left unacknowledged, the state left with UNSET-REQUEST, and a configure back to
# normal taken.
ask() {  # WHAT UNSET-REQUEST STRICT COMMAND...
  local what=$1 unset=$2 strict=$3 answered unsets
  shift 3
  answered=$(refused | wc -l)
  unsets=$(requested "$unset")
  "$@" > /dev/null
  wait_until 10 "the window to answer the compositor by leaving the state" \
    refused_more "$answered" || fail "$what: no configure was answered by leaving a state"
  requested_more "$unset" "$unsets" || fail "$what: the window did not answer with $unset"
  wait_until 10 "a configure back to normal" settled || fail "$what: no configure back to normal"
  check_kept "$what" "$strict"
  echo "  $what: $(refused | tail -1 | awk '{print $2 "x" $3, $4}'), answered with $unset"
}
# A press on the title asks the compositor to move the window: the sign that the frame took it.
moves() { traced | grep -c -- "-> xdg_toplevel@$toplevel\.move(" || true; }
moves_more() { [ "$(moves)" -gt "$1" ]; }
before=$(moves)
xdotool mousemove $((ox + width / 2)) $((oy + 15)) click --repeat 2 --delay 100 1
wait_until 10 "the frame to take the double click" moves_more "$before" ||
  fail "a press on the frame's title did not ask to move the window"
[ "$(requested set_maximized)" -eq 0 ] || fail "a double click on the title asked to maximize"
check_kept "a double click on the title" strict
echo "  a double click on the title: a move asked, no maximize"
ask "Super+Shift+M (maximize)" unset_maximized strict xdotool key super+shift+m
ask "Super+Shift+F (fullscreen)" unset_fullscreen strict xdotool key super+shift+f

echo "  typing 12+3= and copying the display"
xdotool type --delay 30 '12+3='
# The keys' effect shows nowhere in the trace: the copy icon is pressed until the clipboard holds
# the sum, for at most 10 s.
pasted() { timeout 2 wl-paste --no-newline 2>/dev/null; }
copied_sum() { press $((3 + 144)) $((30 + bar + 16)); [ "$(pasted)" = 15 ]; }
got=
if wait_until 10 "the sum on the clipboard" copied_sum; then got=15; else got=$(pasted || true); fi
[ "$got" = 15 ] || fail "the display copied as '$got' after 12+3=, expected 15"
echo "  display: $got"
check_kept "the main window" strict

# A message box, of fixed size too, asked for maximize by weston's key while it has the keyboard.
echo "  a message box: 1/0="
main=("$xdg_surface" "$toplevel" "$wl_surface" "$width" "$height")
keyboards() { grep -c "wl_keyboard@[0-9]*\.enter([0-9]*, wl_surface@$wl_surface," "$trace" || true; }
keyboards_more() { [ "$(keyboards)" -gt "$1" ]; }
# Gives the main window the keyboard again with a press on it (wl-paste took it for a moment).
focus_main() {
  local before
  before=$(keyboards)
  press 171 $((30 + bar + 100))
  wait_until 10 "the keyboard back on the window" keyboards_more "$before" ||
    fail "the window did not get the keyboard back"
}
focus_main
xdotool type --delay 30 '1/0='
with_keyboard() {  # N: the Nth toplevel is made and has the keyboard
  local made
  made=$(nth_toplevel "$1")
  [ -n "$made" ] && tail -n "+${made%% *}" "$trace" |
    grep -q "wl_keyboard@[0-9]*\.enter([0-9]*, wl_surface@${made##* },"
}
# Asks the Nth toplevel, a fixed-size window that has just opened, to maximize, then closes it
# with KEY.
ask_other() {  # N WHAT KEY
  if wait_until 10 "$2 with the keyboard" with_keyboard "$1"; then
    read -r since xdg_surface toplevel wl_surface < <(nth_toplevel "$1")
    read -r width height < <(geometries | head -1)
    ask "$2, Super+Shift+M" unset_maximized strict xdotool key super+shift+m
    xdotool key "$3"
  else
    fail "$2 did not open and take the keyboard"
  fi
  since=1 xdg_surface=${main[0]} toplevel=${main[1]} wl_surface=${main[2]}
  width=${main[3]} height=${main[4]}
}
ask_other 2 "the message box" Return
# The About window, by the help menu's keys.
echo "  the About window: Alt+H, A"
focus_main
xdotool key alt+h a
ask_other 3 "the About window" Escape
check_kept "after the About window" strict
# The frame has a minimize and a close button and no maximize: the second button from the right
# minimizes. Nothing the window did asked for the maximized or fullscreen state.
echo "  the frame's second button from the right"
before=$(requested set_minimized)
press $((width - 42)) 15
wait_until 10 "the window to ask to be minimized" requested_more set_minimized "$before" ||
  fail "the frame's second button from the right did not minimize"
since=1
for state in set_maximized set_fullscreen; do
  [ "$(requested "$state")" -eq 0 ] || fail "the window asked for $state itself"
done
check_kept "at the end" strict
# Qt's messages are the trace's lines that are no protocol.
if grep -v '^\[' "$trace" | grep -iE 'warning|critical'; then fail "Qt printed warnings"; fi

kill "$tabulo_pid" "$weston_pid"
wait "$tabulo_pid" "$weston_pid" 2>/dev/null || true

echo "sway: fullscreen asked of the fixed-size window"
sway_tools_missing=
for tool in sway swaymsg wtype jq; do
  command -v "$tool" >/dev/null || sway_tools_missing+=" $tool"
done
if [ -n "$sway_tools_missing" ]; then
  echo "  left out: not installed:$sway_tools_missing (scripts/deps installs them)"
else
  # shellcheck source=scripts/lib/wayland.sh
  source "$(dirname "$0")/../../scripts/lib/wayland.sh"
  start_sway "$work" > "$work/sway-start.txt" ||
    { echo "FAIL: sway did not start: $(tr '\n' ' ' < "$work/sway-start.txt")"; exit 1; }
  # A keyboard on the seat from before the window's start, for the whole run: the keyboard Qt
  # sets up at its start then receives what each later wtype types.
  mkfifo "$work/keyboard"
  wtype - < "$work/keyboard" &
  started $!
  exec 9> "$work/keyboard"
  start_tabulo || { tail -20 "$trace"; echo "FAIL: no window on sway"; exit 1; }
  read -r width height < <(geometries | head -1)
  # The window's entry in sway's tree: fullscreen mode, width, height, title.
  con() {
    swaymsg -t get_tree | jq -r --argjson pid "$tabulo_pid" '.. | objects | select(.pid? == $pid)
      | "\(.fullscreen_mode) \(.rect.width) \(.rect.height) \(.name)"' | head -1
  }
  echo "  window ${width}x$height, in sway's tree: $(con)"
  ask "fullscreen enable" unset_fullscreen "" swaymsg "[pid=$tabulo_pid] fullscreen enable"
  ask "fullscreen toggle" unset_fullscreen "" swaymsg "[pid=$tabulo_pid] fullscreen toggle"
  read -r mode cw ch _ < <(con)
  [ "$mode $cw $ch" = "0 $width $height" ] ||
    fail "sway shows the window as fullscreen mode $mode, ${cw}x$ch, expected 0, ${width}x$height"
  # The window goes on: h switches it to hexadecimal, which its title shows.
  titled() { [ "$(con | cut -d' ' -f4-)" = "$1" ]; }
  wtype h
  wait_until 10 "the title Tabulo[H]" titled 'Tabulo[H]' || fail "h did not make the title Tabulo[H]"
  echo "  after both: $(con)"
  check_kept "on sway"
fi

finish "weston and sway as expected"
