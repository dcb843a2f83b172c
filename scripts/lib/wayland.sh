# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a headless sway for the scripts that run the calculator on Wayland; sourced, not run.

# Starts sway on a headless 1280x1024 output under FOLDER, with no bar, border or Xwayland,
# and exports what a client needs to reach it by path: WAYLAND_DISPLAY, SWAYSOCK and a runtime
# folder of the client's own. sway refuses to run as root: as root it runs as the unprivileged
# user tabulo-way, created if missing. Sets sway_pid; returns non-zero, with sway's last words,
# if it does not start.
start_sway() {  # FOLDER
  local runtime=$1/sway-runtime i
  mkdir -m 700 "$runtime"
  cat > "$runtime/config" <<'CONFIG'
output HEADLESS-1 resolution 1280x1024 position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
xwayland disable
CONFIG
  local sway=(env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" WLR_BACKENDS=headless
              WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$runtime/config")
  if [ "$(id -u)" -eq 0 ]; then
    local user=tabulo-way
    if ! id "$user" >/dev/null 2>&1 && ! useradd --system --no-create-home "$user" 2>/dev/null; then
      echo "cannot create the unprivileged user $user for sway"
      return 1
    fi
    chown -R "$user" "$runtime"
    sway=(setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "${sway[@]}")
  fi
  "${sway[@]}" > "$1/sway.log" 2>&1 &
  sway_pid=$!
  for ((i = 0; i < 200; i++)); do
    [ -S "$runtime/wayland-1" ] && compgen -G "$runtime/sway-ipc.*.sock" >/dev/null && break
    kill -0 "$sway_pid" 2>/dev/null || break
    sleep 0.05
  done
  if ! [ -S "$runtime/wayland-1" ]; then
    tail -5 "$1/sway.log"
    return 1
  fi
  unset DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR
  export WAYLAND_DISPLAY=$runtime/wayland-1
  SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*.sock" | head -1)
  export SWAYSOCK
  export XDG_RUNTIME_DIR=$1/client-runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}
