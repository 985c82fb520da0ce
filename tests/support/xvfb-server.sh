#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private X server (Xvfb) for the tests that need a real
# one. Usage: xvfb-server.sh start|stop DIR DISPLAYNUMBER
set -u
cmd=${1:?start or stop}
dir=${2:?folder}
num=${3:?display number}
case "$cmd" in
start)
  "$0" stop "$dir" "$num"
  mkdir -p "$dir"
  Xvfb ":$num" -screen 0 1024x768x24 -nolisten tcp -noreset </dev/null >"$dir/xvfb.log" 2>&1 &
  echo $! >"$dir/xvfb.pid"
  pid=$(cat "$dir/xvfb.pid")
  # Ready once the server answers; a socket left behind by an earlier server
  # that was killed does not count.
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    if DISPLAY=":$num" xdotool getdisplaygeometry >/dev/null 2>&1; then exit 0; fi
    sleep 0.1
  done
  echo "xvfb-server.sh: Xvfb did not start; its log:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
  ;;
stop)
  if [ -f "$dir/xvfb.pid" ]; then
    pid=$(cat "$dir/xvfb.pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/xvfb.pid"
  fi
  exit 0
  ;;
*) echo "usage: $0 start|stop DIR DISPLAYNUMBER" >&2; exit 2 ;;
esac
