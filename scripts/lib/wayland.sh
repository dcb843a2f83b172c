# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers for the scripts that run the calculator on a headless Wayland compositor (sway);
# sourced, not run. As in x11.sh, every wait is a bounded poll of something sway shows.

# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Starts sway on a headless 1280x1024 output under FOLDER, with no bar, border or Xwayland,
# and exports what a client needs to reach it by path: WAYLAND_DISPLAY, SWAYSOCK and a runtime
# folder of the client's own. sway refuses to run as root: as root it runs as nobody, which
# every Debian has, with a home and runtime folder of its own under FOLDER. Sets sway_pid and
# ends sway at exit; returns non-zero, with sway's last words, if it does not start.
sway_pid=''
start_sway() {  # FOLDER
  local runtime=$1/sway-runtime home=$1/sway-home
  mkdir -m 700 "$runtime" "$home"
  cat > "$runtime/config" <<'CONFIG'
output HEADLESS-1 resolution 1280x1024 position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
xwayland disable
CONFIG
  local sway=(env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" LC_ALL=C.UTF-8
              WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
              sway -c "$runtime/config")
  if [ "$(id -u)" -eq 0 ]; then
    # nobody reaches its folders through FOLDER, which needs to be open to it for that.
    chmod 755 "$1"
    chown -R nobody: "$runtime" "$home"
    sway=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "${sway[@]}")
  fi
  "${sway[@]}" > "$1/sway.log" 2>&1 &
  sway_pid=$!
  at_exit "kill $sway_pid 2>/dev/null || true; wait $sway_pid 2>/dev/null || true"
  wait_until 10 "sway to start" sway_ready "$runtime" || true
  if ! [ -S "$runtime/wayland-1" ] || ! kill -0 "$sway_pid" 2>/dev/null; then
    tail -5 "$1/sway.log"
    return 1
  fi
  reset_environment wayland
  export WAYLAND_DISPLAY=$runtime/wayland-1
  SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -1)
  export SWAYSOCK
  export XDG_RUNTIME_DIR=$1/client-runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
sway_ready() {  # RUNTIME: its display and command sockets are there, or sway has ended
  if ! kill -0 "$sway_pid" 2>/dev/null; then
    return 0
  fi
  [ -S "$1/wayland-1" ] && compgen -G "$1/sway-ipc.*.sock" >/dev/null
} 2>/dev/null

# The compositor's windows of our clients, one a line: name, x y width height, id, focused.
windows() {
  swaymsg -t get_tree | jq -r '.. | objects | select(.pid? != null)
    | "\(.name)\t\(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height)\t\(.id)\t\(.focused)"'
}
count_named() { windows | awk -F'\t' -v n="$1" '$1 == n' | wc -l; }
has_named() { [ "$(count_named "$1")" -eq "$2" ]; }
wait_named() {  # NAME COUNT [SECONDS]: waits until COUNT windows have that name
  wait_until "${3:-10}" "$2 window(s) named $1" has_named "$1" "$2"
}
has_windows() { [ "$(windows | wc -l)" -eq "$1" ]; }
at_least_windows() { [ "$(windows | wc -l)" -ge "$1" ]; }
wait_windows() {  # COUNT [SECONDS]: waits until our clients have COUNT windows
  wait_until "${2:-5}" "$1 window(s)" has_windows "$1"
}

# The main window is known by its id once shown; any other window is a message, help or About.
main_id=''
geometry() {
  windows | awk -F'\t' -v id="${main_id:-}" \
    '$3 == id || (id == "" && $1 ~ /^Tabulo\[[DH]\]$/) {print $2; exit}'
}
others() { windows | awk -F'\t' -v id="$main_id" '$3 != id'; }

# Starts the calculator in the caller's locale, its output in LOG, and waits for its main
# window; sets pid, main_id and wx wy ww wh (its place and size) and bar (the menu bar's height).
# shellcheck disable=SC2034 # the callers read them
pid='' wx=0 wy=0 ww=0 wh=0 bar=0
start_calculator() {  # LOG TABULO [ARGUMENT...]
  local log=$1
  shift
  launch "$log" "$@"
  wait_named 'Tabulo[D]' 1 20 || { cat "$log"; return 1; }
  # Another program's window may have opened before it: the main window is the one so named.
  main_id=$(windows | awk -F'\t' '$1 == "Tabulo[D]" {print $3; exit}')
  # shellcheck disable=SC2034 # ww is the callers'
  read -r wx wy ww wh < <(geometry)
  bar=$((wh - 230))
}

# A pointer of the compositor's virtual-pointer protocol, driven through TOOL's standard input
# and answering each command once sway has taken it.
start_pointer() {  # TOOL: returns non-zero if the compositor refuses it
  coproc POINTER { exec "$1" 1280 1024; }
  started "$POINTER_PID"
  read -r -t 5 -u "${POINTER[0]}" _
}
pointer() { echo "$*" >&"${POINTER[1]}"; read -r -t 5 -u "${POINTER[0]}" _; }

# A session on a headless sway for the tests that drive it: skips only where a tool is missing;
# sway that does not start or refuses the test pointer fails. Sets work; keeps one keyboard on
# the seat for the whole run (a wtype waiting on descriptor 9), so the keyboard Qt set up at the
# start keeps receiving what each later wtype types.
start_wayland_session() {  # POINTER-TOOL
  need_tools sway swaymsg wtype wl-copy wl-paste jq setpriv
  [ -x "$1" ] || skip "wl-pointer was not built (needs wayland-scanner and libwayland-dev)"
  make_work
  if ! start_sway "$work" >"$work/start.txt"; then
    echo "FAIL: sway did not start on a headless output: $(tr '\n' ' ' <"$work/start.txt")"
    exit 1
  fi
  mkfifo "$work/keyboard"
  wtype - <"$work/keyboard" &
  started $!
  exec 9>"$work/keyboard"
  start_pointer "$1" || { echo "FAIL: the compositor accepts no virtual pointer"; exit 1; }
}

# Each wtype brings a keyboard of its own to the seat and takes it away when it ends. When the
# client has taken that keyboard's last key shows nowhere, and a click or keyboard following at
# once loses its input (keys or a copy vanish), so a short pause follows each wtype; what the
# keys do is awaited by the caller's own check.
type_keys() { wtype -d 20 "$1"; sleep 0.2; }
ctrl() { wtype -M ctrl -k "$1" -m ctrl; sleep 0.2; }

# Moves the pointer to a place of the client area below the menu bar.
at() { pointer move $((wx + $1)) $((wy + bar + $2)); }
click() {  # X Y
  pace "$1" "$2"
  at "$1" "$2"
  pointer down
  pointer up
}

# Gives the message box, our other window, the keyboard focus.
others_focused() { others | grep -q $'\ttrue$'; }
focus_box() {
  local id
  id=$(others | head -1 | cut -f3)
  [ -n "$id" ] || return 1
  swaymsg "[con_id=$id] focus" >/dev/null
  wait_until 5 "the message to take the focus" others_focused
}
# Closes the message box with Return; WHAT names it in a failure.
close_box() {  # WHAT
  focus_box || fail "$1: the message cannot take the focus"
  wtype -k Return
  wait_named 'Tabulo[D]' 1 || fail "$1: the message did not close"
  box_closed
}
