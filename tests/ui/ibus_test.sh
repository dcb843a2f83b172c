#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The calculator with a real input method, ibus with mozc, on Xvfb: typing into a focused comment
# box while editing is off (the input method on in hiragana and in direct mode), composing into a
# box while editing is on, and switching editing off while something is still composed.
# mozc refuses to run as root, so as root the test runs as nobody, which every Debian has, with a
# home and runtime folder of its own in a temporary folder.
# Usage: ibus_test.sh TABULO      Exit 77 (skipped) where the input method is not installed.
set -euo pipefail

if [ -z "${TABULO_IME_STAGE:-}" ]; then
  # shellcheck source=scripts/lib/x11.sh
  source "$(dirname "$0")/../../scripts/lib/x11.sh"
  tabulo=$(realpath "$1")
  here=$(cd "$(dirname "$0")" && pwd)
  # Skipped only where something the input method needs is not installed; once it is, a run that
  # cannot start it fails.
  for tool in ibus-daemon ibus Xvfb dbus-run-session xdotool xclip; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
  done
  if [ ! -x /usr/lib/ibus-mozc/ibus-engine-mozc ] || [ ! -f /usr/share/ibus/component/mozc.xml ]; then
    skip "ibus-mozc is not installed"
  fi
  /usr/bin/python3 -c 'import gi; gi.require_version("IBus", "1.0"); import pyatspi' 2>/dev/null ||
    skip "the IBus and AT-SPI Python bindings are not installed"
  qt_plugins=$(find /usr/lib -path '*qt6/plugins/platforminputcontexts/*ibus*' 2>/dev/null | head -1)
  [ -n "$qt_plugins" ] || skip "Qt's ibus input context plugin is not installed"
  # An X server of its own, which the run below reaches as the user it runs as.
  run_in_xvfb 1024x768x24 "$tabulo"

  # Everything the run uses lies in a folder of its own, home and runtime folders too: the build
  # tree may be root-only, and parallel runs share no settings, sockets or daemons.
  work=$(mktemp -d)
  # Ends what this run started, found by the marker in its environment: mozc_server and ibus's
  # helpers leave their parents, and nothing else of this user is touched.
  marker="TABULO_IME_RUN=$work"
  # shellcheck disable=SC2317 # called from the exit trap
  ours() {
    local dir
    for dir in /proc/[0-9]*; do
      [ "${dir#/proc/}" != "$$" ] || continue
      tr '\0' '\n' 2>/dev/null <"$dir/environ" | grep -qxF "$marker" && echo "${dir#/proc/}"
    done
    return 0
  }
  # shellcheck disable=SC2317
  cleanup() {
    local signal pids
    for signal in TERM TERM KILL; do
      pids=$(ours)
      [ -n "$pids" ] || break
      # shellcheck disable=SC2086
      kill -s "$signal" $pids 2>/dev/null || true
      for _ in $(seq 20); do
        [ -n "$(ours)" ] || break
        sleep 0.1
      done
    done
    rm -rf "$work"
  }
  trap cleanup EXIT
  cp "$tabulo" "$work/tabulo"
  cp "$(dirname "$tabulo")/TBL.HLP" "$work/" 2>/dev/null || true
  cp "$0" "$work/ibus_test.sh"
  cp "$here/ibus_test.py" "$work/"
  chmod 755 "$work" "$work"/*
  home=$work/home
  mkdir -p "$home/.config" "$home/.cache" "$home/.local/share" "$home/tmp" "$work/run"
  chmod 700 "$home" "$work/run"
  run=()
  if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody: "$home" "$work/run"
    run=(runuser -u nobody --)
  fi
  set +e
  "${run[@]}" env -i "$marker" TABULO_IME_STAGE=1 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
    XDG_DATA_HOME="$home/.local/share" XDG_RUNTIME_DIR="$work/run" TMPDIR="$home/tmp" \
    DISPLAY="$DISPLAY" dbus-run-session -- "$work/ibus_test.sh"
  rc=$?
  set -e
  exit $rc
fi

# Under Xvfb and a session bus of our own, as a user mozc agrees to run for, in a fresh home and
# an environment of nothing but the above (env -i): no display, scale or input method of the
# caller's reaches here.
fail() { echo "FAILED: $*"; exit 1; }
cd "$(dirname "$0")"
logs=$(mktemp -d)
export QT_QPA_PLATFORM=xcb QT_IM_MODULE=ibus GTK_IM_MODULE=ibus XMODIFIERS=@im=ibus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# ibus-daemon quits with its parent: this shell stays until the end. The test stands in for
# the panel itself, to set mozc's input mode as the panel's menu does.
ibus-daemon -r -x --panel=disable >"$logs/ibus-daemon.log" 2>&1 &
for _ in $(seq 100); do
  IBUS_ADDRESS=$(ibus address 2>/dev/null || true)
  case "$IBUS_ADDRESS" in unix:*) break ;; esac
  sleep 0.1
done
case "$IBUS_ADDRESS" in
  unix:*) export IBUS_ADDRESS ;;
  *) cat "$logs/ibus-daemon.log"; fail "ibus-daemon did not start" ;;
esac
for _ in $(seq 50); do
  ibus list-engine 2>/dev/null | grep -q mozc-jp && break
  sleep 0.2
done
ibus list-engine 2>/dev/null | grep -q mozc-jp || fail "ibus does not list the engine mozc-jp"

TABULO_LOGS=$logs /usr/bin/python3 ibus_test.py ./tabulo
