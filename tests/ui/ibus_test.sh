#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator with a real input method, ibus with mozc, on Xvfb: typing into a focused comment
# box while editing is off (the input method on in hiragana and in direct mode), composing into a
# box while editing is on, and switching editing off while something is still composed.
# mozc refuses to run as root, so as root the test runs as an unprivileged user of its own.
# Usage: ibus_test.sh TABULO      Exit 77 (skipped) where the input method cannot run.
set -euo pipefail
skip() { echo "SKIPPED: $*"; exit 77; }

if [ -z "${TABULO_IME_STAGE:-}" ]; then
  tabulo=$1
  here=$(cd "$(dirname "$0")" && pwd)
  for tool in ibus-daemon ibus xvfb-run dbus-run-session xdotool xclip; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  [ -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || skip "ibus-mozc is not installed"
  /usr/bin/python3 -c 'import gi; gi.require_version("IBus", "1.0"); import pyatspi' 2>/dev/null ||
    skip "the IBus and AT-SPI Python bindings are not installed"
  qt_plugins=$(find /usr/lib -path '*qt6/plugins/platforminputcontexts/*ibus*' 2>/dev/null | head -1)
  [ -n "$qt_plugins" ] || skip "Qt's ibus input context plugin is not installed"

  # Everything the other user runs lies in a folder of its own: the build tree may be root-only.
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$tabulo" "$work/tabulo"
  cp "$(dirname "$tabulo")/TBL.HLP" "$work/" 2>/dev/null || true
  cp "$0" "$work/ibus_test.sh"
  cp "$here/ibus_test.py" "$work/"
  chmod 755 "$work" "$work"/*
  run=(env)
  if [ "$(id -u)" -eq 0 ]; then
    user=tabulo-ime
    if ! id "$user" >/dev/null 2>&1; then
      useradd -m "$user" 2>/dev/null || skip "cannot create the user $user that mozc needs"
    fi
    run=(runuser -u "$user" -- env HOME="$(getent passwd "$user" | cut -d: -f6)")
  fi
  set +e
  "${run[@]}" TABULO_IME_STAGE=1 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    xvfb-run -a -s "-screen 0 1024x768x24 -noreset" \
    dbus-run-session -- "$work/ibus_test.sh"
  rc=$?
  set -e
  exit $rc
fi

# Under Xvfb and a session bus of our own, as a user mozc agrees to run for.
cd "$(dirname "$0")"
logs=$(mktemp -d)
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
  QT_AUTO_SCREEN_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus GTK_IM_MODULE=ibus XMODIFIERS=@im=ibus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8
rm -rf "$HOME/.config/ibus" "$HOME/.config/mozc" "$HOME/.mozc"

# Ends what this run started and left running on its own (mozc_server, ibus-x11, ibus-portal
# leave their parents), by process id.
before=$(pgrep -u "$(id -u)" | sort)
cleanup() {
  local pid
  for pid in $(comm -13 <(echo "$before") <(pgrep -u "$(id -u)" | sort)); do
    [ "$pid" = "$$" ] || kill "$pid" 2>/dev/null || true
  done
  rm -rf "$logs"
}
trap cleanup EXIT

# ibus-daemon quits with its parent: this shell stays until the end. The test stands in for
# the panel itself, to set mozc's input mode as the panel's menu does.
ibus-daemon -r -x --panel=disable >"$logs/ibus-daemon.log" 2>&1 &
for _ in $(seq 100); do
  IBUS_ADDRESS=$(ibus address 2>/dev/null || true)
  case "$IBUS_ADDRESS" in unix:*) break ;; esac
  sleep 0.1
done
case "$IBUS_ADDRESS" in unix:*) export IBUS_ADDRESS ;; *) skip "ibus-daemon did not start" ;; esac
for _ in $(seq 50); do
  ibus list-engine 2>/dev/null | grep -q mozc-jp && break
  sleep 0.2
done
ibus list-engine 2>/dev/null | grep -q mozc-jp || skip "ibus does not list the engine mozc-jp"

TABULO_LOGS=$logs /usr/bin/python3 ibus_test.py ./tabulo
