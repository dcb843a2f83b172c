# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# What every script that drives the calculator shares, on X11 or Wayland: the environment it
# runs in, skipping, counting failures, bounded waits, cleaning up at exit, starting the program
# and pacing clicks. Sourced, not run; scripts/lib/x11.sh and scripts/lib/wayland.sh source it.

[ -n "${tabulo_common_loaded:-}" ] && return
tabulo_common_loaded=1

# --- Skips and failures ---------------------------------------------------------------------
# A test skips (exit 77) only where a tool it needs is not installed; anything else that goes
# wrong is a failure. Under CI=true a skip fails (exit 1): CI installs every tool first, so a
# missing one there is a fault of the project's scripts. Failures are counted: a test goes on
# after one and reports at its end.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: would skip, but CI installs every tool: $*"
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}
need_tools() {  # TOOL...: skips unless each is on PATH (or, given as a path, executable)
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/deps test installs it)"
  done
}
finish() {  # WHAT-HELD: exits 1 after any failure, else says what held and exits 0
  if [ "$failures" -ne 0 ]; then
    echo "$failures failed"
    exit 1
  fi
  echo "$*"
  exit 0
}

# --- Waits ----------------------------------------------------------------------------------
# Polls COMMAND until it succeeds, for at most SECONDS; says what it waited for when it gives up.
# Every wait of these scripts is such a poll of something observable, so a loaded machine makes a
# run slower, never wrong.
wait_until() {  # SECONDS WHAT COMMAND...
  local deadline=$((SECONDS + $1)) what=$2
  shift 2
  until "$@" >/dev/null 2>&1; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "gave up waiting for $what" >&2
      return 1
    fi
    sleep 0.05
  done
}

# Microseconds since the epoch, whatever the locale's decimal sign.
now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# Two presses within the double-click interval (400 ms) and a few pixels of each other make a
# double click. That interval runs on the program's clock, which shows nowhere: a second click on
# the spot just clicked waits out the rest of it, any other click goes at once. The last click's
# spot and time are kept in a file, as clicks are also made in subshells ($(...)).
# A click just after a message box closed can also reach the window before it takes input again,
# which shows nowhere either: after a box, the next click waits until half a second has passed.
pace() {  # X Y
  local now rest=0 spot=0 at=0 quiet=0
  now=$(now_us)
  [ ! -s "$tabulo_pace_file" ] || read -r spot at quiet <"$tabulo_pace_file"
  if [ "$spot" = "$1,$2" ]; then
    rest=$((at + 450000 - now))
  fi
  [ $((quiet - now)) -le "$rest" ] || rest=$((quiet - now))
  if [ "$rest" -gt 0 ]; then
    # The double-click interval or the return from a message box, which nothing outside the
    # program shows.
    sleep "$(printf '0.%06d' "$rest")"
    now=$(now_us)
  fi
  echo "$1,$2 $now 0" >"$tabulo_pace_file"
}
# Forgets the last click's spot, after something in between (a drag) ended any double click.
unpace() { : >"$tabulo_pace_file"; }
# Holds the next click for half a second: a message box has just closed.
box_closed() { echo "0 0 $(($(now_us) + 500000))" >"$tabulo_pace_file"; }

# --- Cleaning up ----------------------------------------------------------------------------
# Commands run at exit, last added first, whatever ends the script: a failure, a signal, the end.
tabulo_exit_actions=()
at_exit() {  # COMMAND-STRING
  tabulo_exit_actions=("$1" "${tabulo_exit_actions[@]}")
}
tabulo_run_exit_actions() {
  local action
  for action in "${tabulo_exit_actions[@]}"; do
    eval "$action" || true
  done
  tabulo_exit_actions=()
}
trap tabulo_run_exit_actions EXIT
# One signal ends the script; a second one (timeout sends TERM to the script and then to its
# whole process group) must not cut its exit actions short.
tabulo_signalled() {  # STATUS
  trap '' HUP INT TERM
  exit "$1"
}
trap 'tabulo_signalled 129' HUP
trap 'tabulo_signalled 130' INT
trap 'tabulo_signalled 143' TERM

# A temporary folder of the run's own, removed at exit; sets work.
make_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/tabulo-test.XXXXXX")
  at_exit "rm -rf '$work'"
}

# Processes this run started, ended at exit; started PID records one.
tabulo_pids=()
started() { tabulo_pids+=("$1"); }
# Whether a process has ended: gone, or a child that ended and waits to be reaped.
ended() {  # PID
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }  # the state follows the command's name
  [ "${stat:0:1}" = Z ]
}
# Ends processes: asked first (TERM), then, for those still there after SECONDS, killed; the
# children among them are reaped. A program that hangs on its way out (Orca waiting on its
# synthesizer) cannot hold a script up.
end_within() {  # SECONDS PID...
  local seconds=$1 p
  shift
  for p in "$@"; do kill -TERM "$p" 2>/dev/null || true; done
  for p in "$@"; do
    wait_until "$seconds" "process $p to end" ended "$p" 2>/dev/null || kill -KILL "$p" 2>/dev/null || true
  done
  for p in "$@"; do wait "$p" 2>/dev/null || true; done
}
end_started() {
  [ ${#tabulo_pids[@]} -eq 0 ] || end_within 10 "${tabulo_pids[@]}"
  tabulo_pids=()
}
at_exit end_started
tabulo_pace_file=$(mktemp "${TMPDIR:-/tmp}/tabulo-pace.XXXXXX")
at_exit "rm -f '$tabulo_pace_file'"

# --- The environment ------------------------------------------------------------------------
# The caller's locale, kept for the program under test, which must work in any; the script's
# own tools (grep, awk, sort, xdotool's patterns, Python) read texts and numbers in C.UTF-8,
# which every Debian has. It is noted once, so that a script run again under Xvfb keeps it.
if [ -z "${TABULO_CALLER_LOCALE+set}" ]; then
  export TABULO_CALLER_LOCALE=${LC_ALL+LC_ALL=$LC_ALL}
fi
export LC_ALL=C.UTF-8
# The command that runs a program in the caller's locale (env execs it: it keeps its process id).
caller_env=(env -u LC_ALL ${TABULO_CALLER_LOCALE:+"$TABULO_CALLER_LOCALE"})
as_caller() { "${caller_env[@]}" "$@"; }  # COMMAND...

# Qt must open its windows on this script's display server, unscaled and untouched by the
# desktop that started it: a Wayland session's variables would send the window to the user's
# own screen, and the desktop's scale, theme, style, input method or accessibility switch would
# change sizes, fonts, keys and timings.
reset_environment() {  # xcb | wayland
  export QT_QPA_PLATFORM=$1
  unset XDG_SESSION_TYPE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI QT_USE_PHYSICAL_DPI \
    QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_IM_MODULE GTK_IM_MODULE XMODIFIERS \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY
  case $1 in
    xcb) unset WAYLAND_DISPLAY ;;
    wayland) unset DISPLAY ;;
  esac
}

# Points the folders where programs keep caches, settings, data, sockets and temporary files at
# FOLDER, so that a run leaves nothing in the caller's home or in /tmp.
private_folders() {  # FOLDER
  mkdir -m 700 "$1/cache" "$1/config" "$1/data" "$1/runtime" "$1/tmp"
  export XDG_CACHE_HOME=$1/cache XDG_CONFIG_HOME=$1/config XDG_DATA_HOME=$1/data \
    XDG_RUNTIME_DIR=$1/runtime TMPDIR=$1/tmp
}

# Starts COMMAND in the background in the caller's locale, its output to LOG (or this script's
# own output when LOG is -), ended at exit; sets pid.
launch() {  # LOG COMMAND...
  local log=$1
  shift
  if [ "$log" = - ]; then
    "${caller_env[@]}" "$@" &
  else
    "${caller_env[@]}" "$@" >"$log" 2>&1 &
  fi
  pid=$!
  started "$pid"
}
