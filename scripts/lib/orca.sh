# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# A real screen reader for the scripts that listen to the calculator; sourced, not run, after
# x11.sh and under the X server of run_in_xvfb. Orca runs in its default (desktop) layout, with
# speech-dispatcher writing each utterance to a file instead of a synthesizer, under openbox.
#   orca_session "$0" "$@"   runs the calling script again in a process namespace of its own
#                            (Orca refuses to start while another Orca of the same user runs),
#                            then with a home and a session bus of its own, and exits with its
#                            status. TABULO_ORCA_KEEP=1 keeps the session's files in /tmp.
#   start_orca               starts openbox and Orca there and waits until Orca has spoken;
#                            sets dir, log (Orca's --debug-file), spoken and orca_pid
#   said_from FROM, lines, said_matches FROM REGEX
#                            what reached the synthesizer, one utterance a line
# Orca, like every tool here, speaks in the script's C.UTF-8, whatever the caller's locale, so
# that its own words are known; the calculator runs in the caller's.

# shellcheck disable=SC2034  # read by the scripts that source this
orca_tools=(orca speech-dispatcher openbox dbus-run-session xprop unshare
  /usr/libexec/at-spi-bus-launcher /usr/lib/speech-dispatcher-modules/sd_generic)

orca_session() {  # SCRIPT ARGUMENT...
  local script=$1
  shift
  # A process namespace of its own, whose processes all end with it, and in which Orca sees no
  # other run's Orca of the same user (it would refuse to start, or end that one).
  if [ -z "${TABULO_ORCA_NS:-}" ]; then
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(--user --map-root-user)
    if unshare "${as_root[@]}" --pid --fork --mount-proc true 2>/dev/null; then
      TABULO_ORCA_NS=1 exec unshare "${as_root[@]}" --pid --fork --mount-proc "$script" "$@"
    fi
    # No namespace can be made here (a chroot, a container without them): Orca finds other
    # Orcas with pgrep, so it is given one that finds none, and what this run starts is ended
    # at exit.
    echo "no process namespace here; Orca's search for other Orcas is answered with none"
    local no_pgrep=$TMPDIR/no-pgrep
    mkdir -p "$no_pgrep"
    printf '#!/bin/sh\nexit 1\n' >"$no_pgrep/pgrep"
    chmod 755 "$no_pgrep/pgrep"
    export PATH="$no_pgrep:$PATH"
  fi
  # A home and a session bus of its own (the X server's run gave it its own folders for
  # settings, caches, sockets and temporary files).
  if [ -z "${TABULO_ORCA_BUS:-}" ]; then
    local session status=0
    if [ -n "${TABULO_ORCA_KEEP:-}" ]; then
      session=$(mktemp -d /tmp/tabulo-orca.XXXXXX)
      echo "session kept in $session"
    else
      make_work
      # shellcheck disable=SC2154  # make_work sets it
      session=$work
    fi
    mkdir -p "$session/home"
    env -u DBUS_SESSION_BUS_ADDRESS -u AT_SPI_BUS_ADDRESS -u SPEECHD_ADDRESS -u LANGUAGE \
      HOME="$session/home" TABULO_ORCA_BUS=1 TABULO_SESSION="$session" \
      dbus-run-session -- "$script" "$@" || status=$?
    exit "$status"
  fi
}

start_orca() {
  # Only inside the session orca_session made, whose folders are the run's own.
  if [ -z "${TABULO_SESSION:-}" ] || [ -z "${XDG_CONFIG_HOME:-}" ] || [ -z "${XDG_DATA_HOME:-}" ]; then
    echo "start_orca: not inside orca_session's session"
    return 1
  fi
  dir=$TABULO_SESSION
  log=$dir/orca.log
  spoken=$dir/spoken
  # speech-dispatcher, started by Orca's client, with one output module that appends each text
  # it is given to a file.
  mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules"
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
AddModule "file" "sd_generic" "file.conf"
DefaultModule file
LanguageDefaultModule "ja" "file"
AudioOutputMethod "libao"
EOF
  cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/file.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $spoken"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "ja" "ja" "utf-8"
AddVoice "en" "MALE1" "en"
AddVoice "ja" "MALE1" "ja"
EOF
  : >"$spoken"

  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  started $!
  wait_until 20 "openbox to manage the screen" tabulo_wm_running || return 1

  # Orca's desktop layout, its default, written out so that no other default can change it:
  # Insert is Orca's own key, so Ctrl+Insert and Shift+Insert reach the window only after
  # Orca's pass-through command (Insert+BackSpace).
  mkdir -p "$XDG_DATA_HOME/orca"
  cat >"$XDG_DATA_HOME/orca/user-settings.conf" <<SETTINGS
{"general": {"keyboardLayout": 1, "orcaModifierKeys": ["Insert", "KP_Insert"]},
 "profiles": {"default": {"profile": ["Default", "default"],
   "keyboardLayout": 1, "orcaModifierKeys": ["Insert", "KP_Insert"]}},
 "pronunciations": {}, "keybindings": {}}
SETTINGS
  orca --debug-file="$log" >"$dir/orca.out" 2>&1 &
  orca_pid=$!
  started "$orca_pid"
  if ! wait_until 30 "Orca to start" said_matches 1 'Screen reader on'; then
    cat "$dir/orca.out"
    return 1
  fi
}
tabulo_wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

# What reached the synthesizer, one utterance a line, from line FROM on. Orca's own log is
# written in chunks, the synthesizer's file at once.
said_from() {  # FROM
  tail -n +"$1" "$spoken" | sed -e 's/ *$//'
}
lines() { wc -l <"$spoken"; }
# Whether what was said from line FROM on, joined by " / ", matches REGEX.
said_matches() {  # FROM REGEX
  said_from "$1" | paste -sd/ - | sed 's|/| / |g' | grep -q -E -- "$2"
}
