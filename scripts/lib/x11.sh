# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for the scripts that drive the calculator on a real X server; sourced, not run.
# Every wait is a bounded poll of something the X server shows (a window, a title, the focus, a
# clipboard owner), so a loaded machine makes a run slower, never wrong.

# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Kept for the scripts that call it by this name: the environment of Qt on X11.
pin_qt_to_x11() { reset_environment xcb; }

# Runs the calling script again under an Xvfb of its own, unless it already runs under one, and
# exits with its status. The server picks its own free display number (-displayfd), so runs in
# parallel never meet on one display. It keeps running between clients (-noreset): a reset
# refuses the next connection. Skips where Xvfb is not installed.
run_in_xvfb() {  # SCREEN "$@"
  local screen=$1
  shift
  reset_environment xcb
  [ -n "${TABULO_IN_XVFB:-}" ] && return
  need_tools Xvfb
  local dir server status=0
  dir=$(mktemp -d)
  private_folders "$dir"
  # A server run as nobody (sway, weston) reaches its own folder under TMPDIR through these two:
  # they let it pass, not list.
  chmod 711 "$dir" "$dir/tmp"
  Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
  server=$!
  at_exit "kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf '$dir'"
  if ! wait_until 20 "the X server to start" test -s "$dir/display"; then
    cat "$dir/log" >&2
    exit 1
  fi
  # The run under the server ends with this script, whatever ends it first, and before the server.
  DISPLAY=:$(head -1 "$dir/display") TABULO_IN_XVFB=1 "$0" "$@" &
  local run=$!
  at_exit "kill $run 2>/dev/null || true; wait $run 2>/dev/null || true"
  wait "$run" || status=$?
  exit "$status"
}

# The visible windows of a process, one id a line.
windows_of() {  # PID
  xdotool search --all --onlyvisible --pid "$1" 2>/dev/null || true
}

has_focus() {  # WINDOW-ID
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Gives a window the focus and waits until the server says it has it.
focus() {  # WINDOW-ID
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  wait_until 10 "the focus on window $1" has_focus "$1"
}

# The first visible window whose name matches PATTERN, waited for up to SECONDS; empty if none.
window_named() {  # PATTERN SECONDS
  timeout "$2" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1 || true
}

# Waits for the main window to show, moves it to a known place and gives it the focus.
main_window() {  # -> window id
  local wid
  wid=$(window_named '^Tabulo\[[DH]\]$' 20)
  if [ -z "$wid" ]; then
    echo "the main window did not show within 20 s" >&2
    return 1
  fi
  xdotool windowmove --sync "$wid" 100 100
  focus "$wid"
  echo "$wid"
}

# The height of the menu bar: the client area below it is 230 pixels high.
menu_bar_height() {  # WINDOW-ID
  echo $(( $(xdotool getwindowgeometry --shell "$1" | awk -F= '/HEIGHT/{print $2}') - 230 ))
}

# A message box: a window titled like the main window but other than it, now or never.
open_box() {  # MAIN-WINDOW-ID -> window id, or nothing
  xdotool search --onlyvisible --name '^Tabulo\[[DH]\]$' 2>/dev/null | grep -vx "$1" | head -1 || true
}
box_is_open() { [ -n "$(open_box "$1")" ]; }
# A message box, waited for up to SECONDS.
message_box() {  # MAIN-WINDOW-ID SECONDS -> window id, or nothing
  wait_until "$2" "a message box" box_is_open "$1" 2>/dev/null || true
  open_box "$1"
}

# Closes a message box with Return and waits until it is gone and the main window has the focus.
close_box() {  # BOX-ID MAIN-WINDOW-ID
  focus "$1" || true
  xdotool key Return
  wait_until 10 "the message box to close" box_gone "$1"
  box_closed
  focus "$2"
}
box_gone() {  # BOX-ID
  ! xdotool search --onlyvisible --name '^Tabulo\[[DH]\]$' 2>/dev/null | grep -qx "$1"
}

# Whether a process shows more windows than COUNT (a menu, a drag picture, a box has opened).
more_windows_than() {  # PID COUNT
  [ "$(windows_of "$1" | wc -l)" -gt "$2" ]
}

# Serves a file on the clipboard from xclip and waits until xclip owns it, so a paste sees it.
serve_clipboard() {  # [XCLIP-OPTION...] FILE
  xclip -selection clipboard -i "$@"
  wait_until 10 "xclip to own the clipboard" clipboard_owned
}
clipboard_owned() { [ -n "$(timeout 2 xclip -selection clipboard -o -t TARGETS 2>/dev/null)" ]; }

# Runs a COMMAND that makes the calculator copy, then waits for the clipboard to change hands and
# prints what it holds: a stale text from before the copy can never be read.
copied_by() {  # COMMAND...
  # xclip stays to serve the text: not on this function's output, which a caller may be reading.
  printf 'tabulo-sentinel' | xclip -selection clipboard -i >/dev/null
  wait_until 10 "xclip to own the clipboard" clipboard_holds tabulo-sentinel
  "$@"
  wait_until 10 "a copy to reach the clipboard" clipboard_changed || return 0
  timeout 2 xclip -selection clipboard -o 2>/dev/null || true
}
clipboard_holds() { [ "$(timeout 2 xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
clipboard_changed() {
  local got
  got=$(timeout 2 xclip -selection clipboard -o 2>/dev/null) && [ "$got" != tabulo-sentinel ]
}

# Starts the calculator in the caller's locale and waits for its main window; sets pid, wid and
# bar (the menu bar's height), which at and click use. The calculator is ended at exit.
pid='' wid='' bar=0
start_calculator() {  # TABULO [ARGUMENT...]
  launch - "$@"
  wid=$(main_window)
  bar=$(menu_bar_height "$wid")
}

# Moves the pointer to a point of the client area, as laid out.
at() { xdotool mousemove --window "$wid" "$1" $(($2 + bar)); }

# Clicks a point of the client area; a second click on one spot, and a click just after a message
# box closed, are paced (see pace). What a click does is waited for where it shows.
click() {  # X Y
  pace "$1" "$2"
  at "$1" "$2"
  xdotool click 1
}
