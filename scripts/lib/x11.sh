# Helpers for the scripts that drive the calculator on a real X server; sourced, not run.

# Runs the calling script again under an Xvfb of its own, unless it already runs under one.
# Xvfb keeps running between clients (-noreset): a reset refuses the next connection.
run_in_xvfb() {  # SCREEN "$@"
  local screen=$1
  shift
  if [ -z "${TABULO_IN_XVFB:-}" ]; then
    export TABULO_IN_XVFB=1
    exec xvfb-run -a -s "-screen 0 $screen -noreset" "$0" "$@"
  fi
}

# Waits for the main window to show, moves it to a known place and gives it the focus.
main_window() {  # -> window id
  local wid
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tabulo\[[DH]\]$' | head -1)
  xdotool windowmove --sync "$wid" 100 100
  xdotool windowfocus --sync "$wid"
  sleep 0.3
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
