#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pastes from another program that offers its text under a single X11 target: every plain-text
# target is taken and decoded by its charset, then goes through the usual checks.
# Usage: clipboard_targets_test.sh TABULO
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
tabulo=$1

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools xdotool xclip
run_in_xvfb 1024x768x24 "$@"

start_calculator "$tabulo"
readout() { copied_by click 144 16; }

# Whether the calculator owns the clipboard: xclip offers TARGETS and the one target it serves,
# Qt adds TIMESTAMP.
qt_owns_clipboard() {
  timeout 2 xclip -selection clipboard -o -t TARGETS 2>/dev/null | grep -qx TIMESTAMP
}
xclip_offers() {  # TARGET
  local targets
  targets=$(timeout 2 xclip -selection clipboard -o -t TARGETS 2>/dev/null) &&
    ! grep -qx TIMESTAMP <<<"$targets" && grep -qxF "$1" <<<"$targets"
}
copied_or_refused() { qt_owns_clipboard || box_is_open "$wid"; }

# Offers BYTES under TARGET alone, pastes, and expects the display to read WANT; a refusal's
# message box is closed and reported.
paste_target() {  # TARGET BYTES WANT
  local box got
  box=$(open_box "$wid")
  if [ -n "$box" ]; then
    fail "$1: a message box was still open before the paste"
    close_box "$box" "$wid" || true
  fi
  # BYTES is a printf format: its escapes are the bytes.
  # shellcheck disable=SC2059
  printf "$2" | xclip -selection clipboard -i -t "$1"
  wait_until 10 "xclip to offer $1" xclip_offers "$1" || { fail "xclip did not offer $1"; return; }
  click 200 16
  # The copy right after the paste either reaches the clipboard or, behind a refusal's modal
  # message, never happens; the clipboard keeps what xclip offered until the copy, so the paste
  # read that and nothing else.
  click 144 16
  if ! wait_until 10 "$1: a copy or a refusal" copied_or_refused; then
    got="(neither copied nor refused)"
  else
    box=$(open_box "$wid")
    if [ -n "$box" ]; then
      close_box "$box" "$wid" || fail "$1: the message box did not close"
      got="(refused)"
    else
      got=$(timeout 2 xclip -selection clipboard -o 2>/dev/null || echo "(unreadable)")
    fi
  fi
  printf '  %-32s %-12s %s\n' "$1" "$got" "$([ "$got" = "$3" ] && echo ok || echo "expected $3")"
  [ "$got" = "$3" ] || fail "$1: got '$got', expected '$3'"
}

echo "target                           display"
paste_target 'text/plain'                     '11'                 11
paste_target 'text/plain;charset=utf-8'       '42'                 42
paste_target 'text/plain;charset=UTF-8'       '43'                 43
paste_target 'UTF8_STRING'                    '12'                 12
paste_target 'STRING'                         '13'                 13
paste_target 'TEXT'                           '14'                 14
paste_target 'text/plain;charset=iso-8859-1'  '15'                 15
# Read as UTF-8 these bytes hold NUL characters and are refused; as UTF-16 they are "16".
paste_target 'text/plain;charset=utf-16'      '\xff\xfe1\0006\000' 16
# The checks still read what was decoded.
paste_target 'text/plain;charset=utf-8'       '4x2'                '(refused)'
paste_target 'text/plain;charset=utf-8'       '\xef\xbc\x94\xef\xbc\x92' '(refused)'
paste_target 'image/png'                      '\x89PNG\r\n'        '(refused)'
[ "$(readout)" = 16 ] || fail "a refused paste changed the display"

finish "every text target pasted"
