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
#   errors appended to LOG (or dropped for /dev/null); its id goes to PIDFILE.
server_launch() {
  local pidfile=$1 log=$2
  shift 2
  "$@" </dev/null >>"$log" 2>&1 &
  echo $! >"$pidfile"
}

# server_wait PIDFILE COMMAND [ARGUMENTS...]
#   Waits up to ten seconds for COMMAND to succeed, giving up at once when the
#   process in PIDFILE has ended.
server_wait() {
  local pidfile=$1
  shift
  local pid
  pid=$(cat "$pidfile" 2>/dev/null) || return 1
  for _ in $(seq 1 100); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# server_kill PIDFILE...
#   Ends each process (TERM, then KILL after five seconds), all at once, and
#   removes the pid files.
server_kill() {
  local pids=() file pid
  for file in "$@"; do
    [ -f "$file" ] || continue
    pid=$(cat "$file")
    kill "$pid" 2>/dev/null && pids+=("$pid")
  done
  for pid in "${pids[@]}"; do
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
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
