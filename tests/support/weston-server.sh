#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a headless Wayland compositor (weston) for the tests, with
# a private runtime folder DIR/runtime holding its socket "wayland-test".
# Stopping removes the runtime folder. Usage: weston-server.sh start|stop DIR
set -u
cmd=${1:?start or stop}
dir=$(realpath -m "${2:?folder}")
runtime="$dir/runtime"

stop() {
  if [ -f "$dir/pid" ]; then
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/pid"
  fi
  rm -rf "$runtime"
}

case "$cmd" in
start)
  stop
  mkdir -p "$dir"
  mkdir -m 0700 "$runtime"
  env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
      --width=1024 --height=768 --log="$dir/weston.log" </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 1 100); do
    kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
    if [ -S "$runtime/wayland-test" ]; then exit 0; fi
    sleep 0.1
  done
  echo "weston-server.sh: weston did not start; its log:" >&2
  cat "$dir/weston.log" >&2
  stop
  exit 1
  ;;
stop)
  stop
  exit 0
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
