#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The menus' access keys typed on a real X server (Xvfb), as a keyboard sends them: Alt with a
# menu's letter, the letters of the items, and the kana of each caption, half-width from the X
# server's kana keys and full-width as a kana keyboard's input types it.
# Usage: menu_keys_test.sh TABULO   (runs itself again under an Xvfb of its own)
# shellcheck disable=SC2317 # functions called through wait_until
set -euo pipefail
tabulo=$1

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools xdotool xmodmap
run_in_xvfb 1024x768x24 "$@"

# The kana on keys of their own before the calculator starts: a key xdotool maps for the moment
# it types it may be read with the map already undone.
xmodmap -e 'keycode 120 = kana_MI' -e 'keycode 149 = kana_HE' -e 'keycode 154 = kana_A' \
  -e 'keycode 168 = U30B9'

start_calculator "$tabulo"

size() { xdotool getwindowgeometry --shell "$wid" | awk -F= '/WIDTH|HEIGHT/{printf "%s ", $2}'; }
size_is() { [ "$(size)" = "$1" ]; }
size_is_not() { [ "$(size)" != "$1" ]; }
maximum=$(size)
windows=$(windows_of "$pid" | wc -l)
menu_open() { more_windows_than "$pid" "$windows"; }
menus_closed() { ! menu_open; }

# Opens the size menu with Alt+S, types KEYS with COMMAND, and waits for the window to change size.
choose_size() {  # WHAT COMMAND KEYS...
  local what=$1
  shift
  focus "$wid"
  xdotool key alt+s
  wait_until 10 "the size menu to open for $what" menu_open || { fail "Alt+S: no menu"; return; }
  "$@"
  if wait_until 10 "$what to change the size" size_is_not "$maximum"; then
    echo "  $what: $(size)"
  else
    fail "$what chose no size"
  fi
  wait_until 10 "the menu to close after $what" menus_closed || fail "$what left a menu open"
  xdotool key ctrl+f  # the maximum size again
  wait_until 10 "the maximum size again" size_is "$maximum" || fail "Ctrl+F after $what"
}

echo "  maximum size: $maximum"
choose_size "the letter L" xdotool key l
choose_size "the half-width kana ﾐ" xdotool key kana_MI
choose_size "the full-width kana ス" xdotool key U30B9

# Alt alone makes the menu bar wait for a key; its kana opens the help menu, and the item's kana
# opens the About window.
focus "$wid"
xdotool key alt kana_HE
wait_until 10 "the help menu to open by its kana" menu_open || fail "ﾍ opened no menu"
xdotool key kana_A
[ -n "$(window_named '^Tabulo Version$' 10)" ] || fail "ｱ in the help menu opened no About window"

finish "the menus' access keys as expected"
