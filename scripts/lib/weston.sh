# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# weston for the scripts that show the calculator where Qt draws the program's own frame;
# sourced, not run, after x11.sh and make_work.

# Starts weston with OPTIONS on a runtime folder of its own, as nobody when run as root (weston
# is not meant to run as root), with no idle lock; sets weston_pid and WAYLAND_DISPLAY.
start_weston() {  # NAME OPTIONS...
  local name=$1
  # shellcheck disable=SC2154  # make_work sets it
  local runtime=$work/$1
  shift
  mkdir -m 700 "$runtime"
  local run=(env -i PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$runtime" ${DISPLAY:+DISPLAY="$DISPLAY"}
             weston --no-config --idle-time=0 --socket=wayland-0 --log="$runtime/weston.log" "$@")
  if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$runtime"
    run=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups "${run[@]}")
  fi
  "${run[@]}" > "$work/$name.out" 2>&1 &
  weston_pid=$!
  started "$weston_pid"
  if ! wait_until 20 "weston ($name) to start" test -S "$runtime/wayland-0"; then
    cat "$work/$name.out" "$runtime/weston.log" 2>/dev/null | tail -20
    return 1
  fi
  export WAYLAND_DISPLAY=$runtime/wayland-0
}

