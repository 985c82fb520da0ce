#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private X server (Xvfb) for the tests that need a real
# one. Xvfb picks a free display number itself; the number goes to
# DIR/display, where on-xvfb.sh reads it. Usage: xvfb-server.sh start|stop DIR
set -u
source "$(dirname "$(realpath "$0")")/server-lib.sh"
USAGE="start|stop DIR"
dir=$(realpath -m "${2:?folder}")

answers() {
  local num
  num=$(head -n 1 "$dir/display.new" 2>/dev/null)
  [[ "$num" =~ ^[0-9]+$ ]] && DISPLAY=":$num" xdotool getdisplaygeometry >/dev/null 2>&1
}

server_start() {
  mkdir -p "$dir"
  # Xvfb writes the display number to descriptor 3 once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
    3>"$dir/display.new" </dev/null >"$dir/xvfb.log" 2>&1 &
  server_note "$dir/xvfb.pid" $!
  server_wait "$dir/xvfb.pid" answers || server_fail "Xvfb did not start" "$dir/xvfb.log" || return 1
  mv "$dir/display.new" "$dir/display"
}

server_stop() {
  server_kill "$dir/xvfb.pid"
  rm -f "$dir/display" "$dir/display.new"
}

server_dispatch "$@"
