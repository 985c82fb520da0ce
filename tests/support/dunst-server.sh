#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops the notification daemon dunst for the tests, on an X
# display and the private session bus whose address is in BUSDIR/address
# (session-bus.sh). DISPLAY is the display's number, or the folder of an X
# server that wrote its number to DISPLAY/display. Usage:
#   dunst-server.sh start|stop DIR BUSDIR DISPLAY
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
USAGE="start|stop DIR BUSDIR DISPLAY"
dir=$(realpath -m "${2:?folder}")
busdir=$(realpath -m "${3:?folder of the bus}")
num=${4:?display number or folder}
if [ -d "$num" ]; then
  num=$(head -n 1 "$num/display" 2>/dev/null)
fi

server_start() {
  [[ "$num" =~ ^[0-9]+$ ]] || server_fail "no X display" || return 1
  local address
  address=$(head -n 1 "$busdir/address" 2>/dev/null)
  [ -n "$address" ] || server_fail "no test bus in $busdir" || return 1
  mkdir -p "$dir/home"
  rm -f "$dir/log"
  # A private HOME keeps dunst away from the user's configuration.
  server_launch "$dir/pid" "$dir/log" \
    env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home" DISPLAY=":$num" \
    DBUS_SESSION_BUS_ADDRESS="$address" dunst -config "$here/dunstrc"
  server_wait "$dir/pid" env DBUS_SESSION_BUS_ADDRESS="$address" dunstctl is-paused >/dev/null 2>&1 \
    || server_fail "dunst did not start" "$dir/log"
}

server_stop() {
  server_kill "$dir/pid"
}

server_dispatch "$@"
