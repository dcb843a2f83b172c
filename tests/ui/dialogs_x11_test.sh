#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialog tests again on a real X server (Xvfb), where a window is active only once the
# window system has given it the focus, so the About window must take the keyboard itself; and
# the help viewer at 200 % on a 1280 x 1024 screen, where it must fit.
# Usage: dialogs_x11_test.sh DIALOGS_TESTS
set -euo pipefail

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
if [ "${1:-}" != --scaled ]; then
  run_in_xvfb 1024x768x24 "$@"
  as_caller "$1" aboutWindowTakesTheKeyboard messageBoxIsWideEnoughForItsTitle \
    helpViewerGoesBackAndForward helpViewerClosesWithEsc helpViewerFitsTheScreen
  # The help viewer again at 200 %, on a larger screen of its own.
  exec env -u TABULO_IN_XVFB "$0" --scaled "$1"
fi
shift
run_in_xvfb 1280x1024x24 --scaled "$@"
as_caller env QT_SCALE_FACTOR=2 "$1" helpViewerFitsTheScreen
