#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with CPack and checks it: its files, modes and control fields, lintian,
# the desktop entry and AppStream metadata; then starts the program from the unpacked package on
# Xvfb and opens help. With TABULO_SYSTEM_INSTALL=1 (as .ci/run sets it on a CI machine) the
# package is also installed with apt-get, started, and purged again, and no file of it may be left
# behind; a package left installed by a run that was killed in between is purged first.
# Usage: package_test.sh BUILD-DIR
# shellcheck disable=SC2317 # functions called through wait_until and other helpers
set -euo pipefail
build=$(cd "$1" && pwd)

# shellcheck source=scripts/lib/x11.sh
source "$(dirname "$0")/../../scripts/lib/x11.sh"
need_tools cpack dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate file \
  xdotool
run_in_xvfb 1024x768x24 "$@"
make_work


version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
arch=$(dpkg --print-architecture)
deb=$build/tabulo_${version}_${arch}.deb
rm -f "$build"/tabulo_*.deb
cpack --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no $deb"; exit 1; }
echo "built $deb"

# Every entry with its mode, owner and link target; nothing more, nothing less.
dpkg-deb -c "$deb" | awk '{ $3 = $4 = $5 = ""; print }' | tr -s ' ' >"$work/contents"
cat "$work/contents"
cat >"$work/expected" <<'EOF'
drwxr-xr-x root/root ./usr/
drwxr-xr-x root/root ./usr/bin/
lrwxrwxrwx root/root ./usr/bin/tabulo -> ../lib/tabulo/tabulo
drwxr-xr-x root/root ./usr/lib/
drwxr-xr-x root/root ./usr/lib/tabulo/
-rw-r--r-- root/root ./usr/lib/tabulo/TBL.HLP
-rwxr-xr-x root/root ./usr/lib/tabulo/tabulo
drwxr-xr-x root/root ./usr/lib/tabulo/wayland-decoration-client/
-rw-r--r-- root/root ./usr/lib/tabulo/wayland-decoration-client/libtabulo_frame.so
drwxr-xr-x root/root ./usr/share/
drwxr-xr-x root/root ./usr/share/applications/
-rw-r--r-- root/root ./usr/share/applications/org.tabulo.Tabulo.desktop
drwxr-xr-x root/root ./usr/share/doc/
drwxr-xr-x root/root ./usr/share/doc/tabulo/
-rw-r--r-- root/root ./usr/share/doc/tabulo/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/tabulo/copyright
drwxr-xr-x root/root ./usr/share/icons/
drwxr-xr-x root/root ./usr/share/icons/hicolor/
drwxr-xr-x root/root ./usr/share/icons/hicolor/32x32/
drwxr-xr-x root/root ./usr/share/icons/hicolor/32x32/apps/
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/org.tabulo.Tabulo.png
drwxr-xr-x root/root ./usr/share/icons/hicolor/scalable/
drwxr-xr-x root/root ./usr/share/icons/hicolor/scalable/apps/
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/org.tabulo.Tabulo.svg
drwxr-xr-x root/root ./usr/share/man/
drwxr-xr-x root/root ./usr/share/man/man1/
-rw-r--r-- root/root ./usr/share/man/man1/tabulo.1.gz
drwxr-xr-x root/root ./usr/share/metainfo/
-rw-r--r-- root/root ./usr/share/metainfo/org.tabulo.Tabulo.metainfo.xml
EOF
diff <(sort "$work/expected") <(sort "$work/contents") || fail "the package's entries differ (< expected, > built)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = tabulo ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ -z "$(field Homepage)" ] || fail "Homepage names an address the project does not have: $(field Homepage)"
case "$(field Maintainer)" in *"<"*@*">") ;; *) fail "Maintainer: $(field Maintainer)" ;; esac
depends=$(field Depends)
echo "Depends: $depends"
case ", $depends," in
  *", fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic,"*) ;;
  *) fail "Depends names no Japanese font" ;;
esac
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6; do
  [[ ", $depends" == *", $lib ("* ]] || fail "Depends lacks $lib (dpkg-shlibdeps)"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends)"
# The Wayland frame plugin, where it is in the package, holds the package to the very upstream
# version of libQt6WaylandClient whose private classes it was built on.
if dpkg-deb -c "$deb" | grep -q 'wayland-decoration-client/'; then
  built=$(readlink -f "$(ldconfig -p | awk '/libQt6WaylandClient\.so\.6 .*x86-64|libQt6WaylandClient\.so\.6 / { print $NF; exit }')" |
    sed -n 's/.*\.so\.\([0-9.]*\)$/\1/p')
  case ", $depends," in
    *", libqt6waylandclient6 (>= $built), libqt6waylandclient6 (<< "*"~),"*) ;;
    *) fail "Depends does not hold libqt6waylandclient6 to $built: $depends" ;;
  esac
fi

root=$work/root
dpkg-deb -x "$deb" "$root"
doc=$root/usr/share/doc/tabulo
for binary in tabulo wayland-decoration-client/libtabulo_frame.so; do
  [[ "$(file "$root/usr/lib/tabulo/$binary")" == *", stripped"* ]] || fail "$binary is not stripped"
done
head -1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "copyright is not in the machine-readable format"
grep -q '^License: GPL-3+$' "$doc/copyright" || fail "copyright names no GPL-3+ licence"
grep -q '/usr/share/common-licenses/GPL-3' "$doc/copyright" ||
  fail "copyright does not point to the GPL-3 text"
head -1 <(zcat "$doc/changelog.gz") | grep -q "^tabulo ($version) " ||
  fail "the changelog's last entry is not version $version"
# gzip -n: no file name and a zero time stamp in the header, so builds are reproducible.
for gz in "$doc/changelog.gz" "$root/usr/share/man/man1/tabulo.1.gz"; do
  [ "$(od -An -tx1 -j3 -N5 "$gz" | tr -d ' ')" = 0000000000 ] || fail "${gz#"$root"} keeps a name or time"
done
grep -q "<release version=\"$version\" " "$root/usr/share/metainfo/org.tabulo.Tabulo.metainfo.xml" ||
  fail "the metainfo has no release $version"
grep -q "^\.TH TABULO 1 .* \"Tabulo $version\"" <(zcat "$root/usr/share/man/man1/tabulo.1.gz") ||
  fail "the manual page is not of version $version"

# One id names the desktop entry, the icon (both files are in the list above), the window class
# and the AppStream component.
desktop=$root/usr/share/applications/org.tabulo.Tabulo.desktop
grep -qx 'Icon=org.tabulo.Tabulo' "$desktop" || fail "the desktop entry names another icon"
grep -qx 'StartupWMClass=org.tabulo.Tabulo' "$desktop" || fail "the desktop entry names another class"
grep -q '<id>org.tabulo.Tabulo</id>' "$root/usr/share/metainfo/org.tabulo.Tabulo.metainfo.xml" ||
  fail "the metainfo has another id"

# Checks that print their findings; only errors and warnings fail.
echo "--- lintian"
lintian -I --pedantic --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"
echo "--- desktop-file-validate"
desktop-file-validate "$desktop" || fail "desktop entry invalid"
[ -z "$(desktop-file-validate "$desktop")" ] || fail "desktop-file-validate has remarks"
echo "--- appstreamcli validate-tree"
appstreamcli validate-tree --no-net --pedantic "$root" | tee "$work/appstream" ||
  fail "appstream metadata invalid"
if grep -Eq '^ *[EW]: ' "$work/appstream"; then fail "appstreamcli reports errors or warnings"; fi
echo "---"

visible_windows() {  # PID -> how many windows of that process are mapped
  windows_of "$1" | wc -l
}

# Starts PROGRAM from another folder, waits for its main window, checks the window's class
# carries the application id, and opens help through the keyboard.
start_and_open_help() {  # PROGRAM WHAT
  local wid pid
  pushd / >/dev/null
  launch - "$1"
  popd >/dev/null
  wid=$(window_named '^Tabulo\[D\]$' 20)
  if [ -z "$wid" ]; then
    fail "$2: no main window"
    kill "$pid" 2>/dev/null || true
    return
  fi
  grep -qx "$wid" <(xdotool search --classname '^org\.tabulo\.Tabulo$') ||
    fail "$2: the window's WM_CLASS instance is not org.tabulo.Tabulo"
  xdotool windowfocus --sync "$wid"
  # Alt+H opens the help menu, a window of its own; C then chooses its contents. Both are
  # pressed only once the window before them shows, and Alt+H again if the first was too early.
  local shown tries=0
  shown=$(visible_windows "$pid")
  until [ "$(visible_windows "$pid")" -gt "$shown" ]; do
    if [ $((tries % 20)) -eq 0 ]; then
      [ "$tries" -lt 100 ] || break
      xdotool key Escape alt+h
    fi
    tries=$((tries + 1))
    sleep 0.05
  done
  xdotool key c
  if [ -n "$(window_named '^Tabulo ヘルプ$' 10)" ]; then
    echo "$2: window and help shown"
  else
    fail "$2: help did not open"
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
start_and_open_help "$root/usr/bin/tabulo" "unpacked package"

# Whether dpkg knows the package in any state but not installed (its configuration files alone
# count too).
tabulo_known() {
  local status
  # shellcheck disable=SC2016 # a dpkg-query format, not an expansion
  status=$(dpkg-query -W -f='${db:Status-Status}' tabulo 2>/dev/null) || return 1
  [ -n "$status" ] && [ "$status" != not-installed ]
}
purge_tabulo() {  # LOG
  apt-get -o DPkg::Lock::Timeout=900 remove --purge -y tabulo >"$1" 2>&1
}
# Leaves the machine without the package, whatever ended the run: nothing of this test stays.
purge_at_exit() {
  end_started
  if tabulo_known && ! purge_tabulo "$work/exit-purge.log"; then
    cat "$work/exit-purge.log"
    echo "FAIL: the package could not be purged at the end"
  fi
}

if [ "${TABULO_SYSTEM_INSTALL:-}" = 1 ]; then
  # Only a run killed between its install and its purge leaves the package installed here; a
  # machine that asks for this install has no other use for it.
  if tabulo_known; then
    echo "tabulo is installed, left by an earlier run: purging it first"
    purge_tabulo "$work/apt.log" || { cat "$work/apt.log"; echo "FAIL: cannot purge tabulo"; exit 1; }
  fi
  at_exit purge_at_exit
  if ! apt-get -o DPkg::Lock::Timeout=900 install -y "$deb" >"$work/apt.log" 2>&1; then
    cat "$work/apt.log"
    echo "FAIL: apt-get install failed"
    exit 1
  fi
  dpkg -L tabulo >"$work/installed"
  start_and_open_help /usr/bin/tabulo "installed package"
  purge_tabulo "$work/apt.log" || { cat "$work/apt.log"; fail "apt-get remove failed"; }
  tabulo_known && fail "dpkg still knows tabulo after the purge"
  # Every path is gone, but folders that other packages share.
  while read -r path; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -L "$path" ] || [ ! -d "$path" ] || ! dpkg -S "$path" >/dev/null 2>&1; then
      fail "$path is left behind"
    fi
  done <"$work/installed"
  echo "installed, started and purged: $(wc -l <"$work/installed") paths checked"
else
  echo "TABULO_SYSTEM_INSTALL is not 1: the package is not installed on this machine"
fi

finish "package as expected"
