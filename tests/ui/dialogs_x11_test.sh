#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The dialog tests again on a real X server (Xvfb), where a window is active only once the
# window system has given it the focus, so the About window must take the keyboard itself.
# Usage: dialogs_x11_test.sh DIALOGS_TESTS
set -euo pipefail

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
run_in_xvfb 1024x768x24 "$@"
as_caller "$1" aboutWindowTakesTheKeyboard messageBoxIsWideEnoughForItsTitle \
  helpViewerGoesBackAndForward helpViewerClosesWithEsc
