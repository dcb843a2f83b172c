#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window size at 125 %, 150 % and 175 %, under a window manager that honours the size
# increment Qt asks for at a fractional scale (openbox; at 150 % and 175 % it is 2 device
# pixels). Each size is reached from every other one and from itself, and its width in device
# pixels is the same every time: the size's twips converted to pixels once and scaled, as at
# start. The About window likewise.
#   scaled_sizes_test.sh TABULO
# The helpers run through wait_until, which shellcheck does not follow.
# shellcheck disable=SC2317
set -euo pipefail

tabulo=$(realpath "$1")
# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools openbox xdotool xwininfo xprop
run_in_xvfb 1920x1200x24 "$@"

openbox --sm-disable >/dev/null 2>&1 &
started $!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_until 20 "openbox to manage the screen" wm_running || exit 1

# The sizes' keys and outer widths in twips; the window's own frame takes 85 of them.
keys=(ctrl+s ctrl+l ctrl+g ctrl+k ctrl+f)
names=(super-mini mini standard without-comments maximum)
twips=(2500 2480 3680 5640 6970)
# A walk through every ordered pair of sizes, each size to itself included, from the maximum
# size the window starts in: 0 1 0 2 0 3 ... steps from each size to every other.
walk=(4)
for ((a = 0; a < 5; a++)); do
  for ((b = 0; b < 5; b++)); do walk+=("$a" "$b"); done
done
walk+=(4)

# Logical pixels from twips as the window converts them, then device pixels as Qt scales them
# (rounded to the nearest, halves up).
device_px() {  # TWIPS SCALE
  awk -v t="$1" -v s="$2" 'BEGIN { l = int((t + 7) / 15); printf "%d\n", int(l * s + 0.5) }'
}
size_of() {  # WINDOW-ID
  xwininfo -id "$1" | awk '/  Width:/{w=$2} /  Height:/{h=$2} END{print w "x" h}'
}
has_width() { [ "$(size_of "$1" | cut -dx -f1)" = "$2" ]; }  # WINDOW-ID WIDTH

for scale in 1.25 1.5 1.75; do
  QT_SCALE_FACTOR=$scale launch - "$tabulo"
  wid=$(main_window)
  declare -A heights=()
  previous=""
  for step in "${walk[@]}"; do
    want=$(device_px $((twips[step] - 85)) "$scale")
    if [ -n "$previous" ]; then
      xdotool key "${keys[step]}"
    fi
    what="at ${scale}: ${names[step]}${previous:+ after $previous}"
    if ! wait_until 5 "$what to be $want pixels wide" has_width "$wid" "$want"; then
      fail "$what is $(size_of "$wid"), not $want pixels wide"
    fi
    # The menu bar's height is Qt's own: a size's height is only the same every time.
    height=$(size_of "$wid" | cut -dx -f2)
    if [ -z "${heights[$step]:-}" ]; then
      heights[$step]=$height
    elif [ "${heights[$step]}" != "$height" ]; then
      fail "$what is $height pixels high, and ${heights[$step]} before"
    fi
    previous=${names[step]}
  done
  # The About window, 5505 x 2760 twips, twice.
  for time in first second; do
    focus "$wid"
    xdotool key alt+h a
    about=$(window_named '^Tabulo Version$' 10)
    if [ -z "$about" ]; then
      fail "at ${scale}: no About window the $time time"
      break
    fi
    want="$(device_px 5505 "$scale")x$(device_px 2760 "$scale")"
    about_is() { [ "$(size_of "$about")" = "$want" ]; }
    wait_until 5 "the About window to be $want" about_is ||
      fail "at ${scale}: the About window is $(size_of "$about") the $time time, not $want"
    xdotool key Escape
    about_gone() { ! windows_of "$pid" | grep -qx "$about"; }
    wait_until 5 "the About window to close" about_gone || fail "Esc left the About window open"
  done
  echo "at ${scale}: every size and the About window have their pixel sizes, however reached"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  unset heights
done
finish "every size keeps its pixel size at 125 %, 150 % and 175 %"
