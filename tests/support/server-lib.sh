# SPDX-License-Identifier: GPL-3.0-or-later
# What the tests' server scripts share, sourced by each of them: starting a
# daemon in the background with its id in a pid file, waiting for it to
# answer, ending it, private runtime folders, and the start|stop dispatch
# that cleans up after a start that failed.
#
# A script sets USAGE, defines server_start and server_stop, and ends with
#   server_dispatch "$@"
# server_start returns non-zero (or calls server_fail) when the server did
# not come up; the dispatch then runs server_stop and exits 1.

# server_launch PIDFILE LOG COMMAND [ARGUMENTS...]
#   Runs COMMAND in the background, its input closed and its output and
#   errors appended to LOG (or dropped for /dev/null); it is noted in PIDFILE
#   (server_note).
server_launch() {
  local pidfile=$1 log=$2
  shift 2
  "$@" </dev/null >>"$log" 2>&1 &
  server_note "$pidfile" $!
}

# server_note PIDFILE PID
#   Writes the process's id and its start time (clock ticks since boot) to
#   PIDFILE: together they name that process, and no later one that is given
#   the same id. Every pid file server_kill is to end is written so.
server_note() {
  echo "$2 $(server_start_ticks "$2")" >"$1"
}

# server_start_ticks PID
#   The start time of the running process PID; nothing (and non-zero) when
#   there is none, or only its exit status is left.
server_start_ticks() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  # The fields after the command's name, which may hold spaces: the state
  # (field 3) first, the start time (field 22) twentieth.
  read -r -a fields <<<"${stat##*) }"
  [ "${fields[0]}" != Z ] || return 1
  echo "${fields[19]}"
}

# server_is_started PIDFILE
#   The process PIDFILE names is still running, and is the one started.
server_is_started() {
  local pid ticks
  read -r pid ticks <"$1" 2>/dev/null || return 1
  [[ "$pid" =~ ^[0-9]+$ && -n "$ticks" ]] && [ "$(server_start_ticks "$pid")" = "$ticks" ]
}

# server_wait PIDFILE COMMAND [ARGUMENTS...]
#   Waits up to ten seconds for COMMAND to succeed, giving up at once when the
#   process in PIDFILE has ended.
server_wait() {
  local pidfile=$1
  shift
  for _ in $(seq 1 100); do
    "$@" && return 0
    server_is_started "$pidfile" || return 1
    sleep 0.1
  done
  return 1
}

# server_kill PIDFILE...
#   Ends each process (TERM, then KILL after five seconds), all at once, and
#   removes the pid files. A process is signalled only while it is still the
#   one its file names: one that ended is left alone, and so is a later
#   process given its id.
server_kill() {
  local ended=() file pid ticks
  for file in "$@"; do
    [ -f "$file" ] || continue
    read -r pid ticks <"$file"
    if [[ "$pid" =~ ^[0-9]+$ && -z "$ticks" ]]; then
      echo "$(basename "$0"): $file names no start time (server_note writes it); process $pid left alone" >&2
      continue
    fi
    server_is_started "$file" || continue
    read -r pid _ <"$file"
    kill "$pid" 2>/dev/null && ended+=("$file")
  done
  for file in "${ended[@]}"; do
    for _ in $(seq 1 50); do server_is_started "$file" || break; sleep 0.1; done
    if server_is_started "$file"; then
      read -r pid _ <"$file"
      kill -9 "$pid" 2>/dev/null
    fi
  done
  rm -f "$@"
}

# server_private_folder DIR
#   Makes DIR afresh as a folder only its owner may enter (a runtime folder).
server_private_folder() {
  rm -rf "$1"
  mkdir -p -m 0700 "$1"
}

# server_fail MESSAGE [LOG...]
#   Says why the start failed, with the logs, and returns non-zero so the
#   dispatch cleans up.
server_fail() {
  echo "$(basename "$0"): $1" >&2
  shift
  local log
  for log in "$@"; do
    [ -f "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
  done
  return 1
}

server_dispatch() {
  case "${1:-}" in
  start)
    server_stop
    if server_start; then exit 0; fi
    server_stop
    exit 1
    ;;
  stop)
    server_stop
    exit 0
    ;;
  *)
    echo "usage: $0 ${USAGE:-start|stop DIR}" >&2
    exit 2
    ;;
  esac
}
