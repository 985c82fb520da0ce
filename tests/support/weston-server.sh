#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a headless Wayland compositor (weston) for the tests, with
# a private runtime folder DIR/runtime holding its socket "wayland-test".
# Stopping removes the runtime folder. Usage: weston-server.sh start|stop DIR
set -u
source "$(dirname "$(realpath "$0")")/server-lib.sh"
USAGE="start|stop DIR"
dir=$(realpath -m "${2:?folder}")
runtime="$dir/runtime"

server_start() {
  mkdir -p "$dir"
  server_private_folder "$runtime"
  rm -f "$dir/weston.log"
  server_launch "$dir/pid" /dev/null \
    env -i PATH="$PATH" HOME="$dir" XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
      --width=1024 --height=768 --log="$dir/weston.log"
  server_wait "$dir/pid" test -S "$runtime/wayland-test" || server_fail "weston did not start" "$dir/weston.log"
}

server_stop() {
  server_kill "$dir/pid"
  rm -rf "$runtime"
}

server_dispatch "$@"
