#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private X server (Xvfb) for the tests that need a real
# one. Xvfb picks a free display number itself; the number goes to
# DIR/display, where on-xvfb.sh reads it. Usage: xvfb-server.sh start|stop DIR
set -u
cmd=${1:?start or stop}
dir=${2:?folder}

stop() {
  if [ -f "$dir/xvfb.pid" ]; then
    pid=$(cat "$dir/xvfb.pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/xvfb.pid"
  fi
  rm -f "$dir/display" "$dir/display.new"
}

case "$cmd" in
start)
  stop
  mkdir -p "$dir"
  # Xvfb writes the display number to descriptor 3 once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$dir/display.new" </dev/null >"$dir/xvfb.log" 2>&1 &
  pid=$!
  echo "$pid" >"$dir/xvfb.pid"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    num=$(head -n 1 "$dir/display.new" 2>/dev/null)
    if [[ "$num" =~ ^[0-9]+$ ]] && DISPLAY=":$num" xdotool getdisplaygeometry >/dev/null 2>&1; then
      mv "$dir/display.new" "$dir/display"
      exit 0
    fi
    sleep 0.1
  done
  echo "xvfb-server.sh: Xvfb did not start; its log:" >&2
  cat "$dir/xvfb.log" >&2
  stop
  exit 1
  ;;
stop)
  stop
  exit 0
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
