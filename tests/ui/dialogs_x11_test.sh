#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialog tests again on a real X server (Xvfb), where a window is active only once the
# window system has given it the focus, so the About window must take the keyboard itself; and
# the help viewer at 200 % on a 1280 x 1024 screen, where it must fit.
# Usage: dialogs_x11_test.sh DIALOGS_TESTS
set -euo pipefail
if ! command -v xvfb-run >/dev/null; then
  echo "SKIP: xvfb-run is not installed (scripts/deps installs xvfb)"
  exit 77
fi
unset WAYLAND_DISPLAY XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
  QT_AUTO_SCREEN_SCALE_FACTOR
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24" "$1" \
  aboutWindowTakesTheKeyboard messageBoxIsWideEnoughForItsTitle \
  helpViewerGoesBackAndForward helpViewerClosesWithEsc helpViewerFitsTheScreen
QT_SCALE_FACTOR=2 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$1" helpViewerFitsTheScreen
