#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix, checks what lands where, then starts the installed program
# through its bin/ link on Xvfb and opens help from that location.
# Usage: install_test.sh BUILD-DIR
set -euo pipefail
build=$1

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools cmake xdotool
run_in_xvfb 1024x768x24 "$@"

make_work
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

for f in lib/tabulo/tabulo lib/tabulo/TBL.HLP lib/tabulo/wayland-decoration-client/libtabulo_frame.so \
         share/applications/org.tabulo.Tabulo.desktop \
         share/metainfo/org.tabulo.Tabulo.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.tabulo.Tabulo.svg \
         share/icons/hicolor/32x32/apps/org.tabulo.Tabulo.png share/man/man1/tabulo.1.gz \
         share/doc/tabulo/copyright share/doc/tabulo/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -L "$prefix/bin/tabulo" ] || fail "bin/tabulo is not a link"
[ "$(readlink -f "$prefix/bin/tabulo")" = "$(readlink -f "$prefix/lib/tabulo/tabulo")" ] ||
  fail "bin/tabulo does not lead to the program"
# scripts/deps installs both checkers; without them this test would check less than it says.
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps test installs it)"
done
desktop-file-validate "$prefix/share/applications/org.tabulo.Tabulo.desktop" ||
  fail "desktop entry invalid"
# The desktop entry, the metainfo and the icon find each other by the application id.
appstreamcli validate-tree --no-net "$prefix" >/dev/null || fail "AppStream metadata invalid"

# Started through the link, from another folder, it finds its help beside the executable.
cd /
start_calculator "$prefix/bin/tabulo"
shown=$(windows_of "$pid" | wc -l)
xdotool key alt+h
wait_until 10 "the help menu to show" more_windows_than "$pid" "$shown" || fail "no help menu"
xdotool key c
[ -n "$(window_named '^Tabulo ヘルプ$' 10)" ] || fail "help did not open the installed document"

finish "installed program as expected"
