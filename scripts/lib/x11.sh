# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the scripts that drive the calculator on a real X server; sourced, not run.
# Every wait is a bounded poll of something the X server shows (a window, a title, the focus, a
# clipboard owner), so a loaded machine makes a run slower, never wrong.

# Failures are counted: a test goes on after one and exits with their count in mind at its end.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Qt must open its windows on this script's X server, unscaled, whatever desktop started it: a
# Wayland session's variables would send the window to the user's own screen.
pin_qt_to_x11() {
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
    QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY \
    QT_FONT_DPI QT_USE_PHYSICAL_DPI
}

# Runs the calling script again under an Xvfb of its own, unless it already runs under one, and
# exits with its status. The server picks its own free display number (-displayfd), so runs in
# parallel never meet on one display. It keeps running between clients (-noreset): a reset
# refuses the next connection.
run_in_xvfb() {  # SCREEN "$@"
  local screen=$1
  shift
  pin_qt_to_x11
  [ -n "${TABULO_IN_XVFB:-}" ] && return
  local dir status=0
  dir=$(mktemp -d)
  Xvfb -displayfd 3 -screen 0 "$screen" -noreset -nolisten tcp 3>"$dir/display" 2>"$dir/log" &
  local server=$!
  trap "kill $server 2>/dev/null || true; rm -rf '$dir'" EXIT
  if ! wait_until 20 "the X server to start" test -s "$dir/display"; then
    cat "$dir/log" >&2
    exit 1
  fi
  DISPLAY=:$(head -1 "$dir/display") TABULO_IN_XVFB=1 "$0" "$@" || status=$?
  exit "$status"
}

# Polls COMMAND until it succeeds, for at most SECONDS; says what it waited for when it gives up.
wait_until() {  # SECONDS WHAT COMMAND...
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "gave up waiting for $what" >&2
      return 1
    fi
    sleep 0.05
  done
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

# Waits for the main window to show, moves it to a known place and gives it the focus.
main_window() {  # -> window id
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tabulo\[[DH]\]$' | head -1)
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

# A message box: a window titled like the main window but other than it. Waits up to SECONDS.
message_box() {  # MAIN-WINDOW-ID SECONDS -> window id, or nothing
  local deadline=$((SECONDS + $2)) box
  while [ "$SECONDS" -lt "$deadline" ]; do
    box=$(xdotool search --onlyvisible --name '^Tabulo\[[DH]\]$' 2>/dev/null | grep -vx "$1" | head -1 || true)
    if [ -n "$box" ]; then echo "$box"; return; fi
    sleep 0.05
  done
}

# Closes a message box with Return and waits until it is gone and the main window has the focus.
close_box() {  # BOX-ID MAIN-WINDOW-ID
  focus "$1" || true
  xdotool key Return
  wait_until 10 "the message box to close" box_gone "$1"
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
  printf 'tabulo-sentinel' | xclip -selection clipboard -i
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

# Starts the calculator and waits for its main window; sets pid, wid and bar (the menu bar's
# height), which at and click use.
start_calculator() {  # TABULO
  "$1" &
  pid=$!
  wid=$(main_window)
  bar=$(menu_bar_height "$wid")
}

# Moves the pointer to a point of the client area, as laid out.
at() { xdotool mousemove --window "$wid" "$1" $(($2 + bar)); }

# Clicks a point of the client area. Two presses on one spot within the double-click interval
# would make a double click, and a click right after a message box closed can reach the window
# before it takes input again, so every click waits half a second first; what a click does is
# waited for where it shows.
click() {
  sleep 0.5
  at "$1" "$2"
  xdotool click 1
}
