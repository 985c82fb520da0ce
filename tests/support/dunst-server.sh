#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops the notification daemon dunst for the tests, on an X
# display and the private session bus whose address is in BUSDIR/address
# (session-bus.sh). DISPLAY is the display's number, or the folder of an X
# server that wrote its number to DISPLAY/display. Usage:
#   dunst-server.sh start|stop DIR BUSDIR DISPLAY
set -u
cmd=${1:?start or stop}
dir=$(realpath -m "${2:?folder}")
busdir=$(realpath -m "${3:?folder of the bus}")
num=${4:?display number or folder}
if [ -d "$num" ]; then
  num=$(head -n 1 "$num/display" 2>/dev/null)
fi
config="$(dirname "$(realpath "$0")")/dunstrc"

stop() {
  if [ -f "$dir/pid" ]; then
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/pid"
  fi
}

case "$cmd" in
start)
  stop
  if ! [[ "$num" =~ ^[0-9]+$ ]]; then
    echo "dunst-server.sh: no X display" >&2
    exit 1
  fi
  address=$(head -n 1 "$busdir/address" 2>/dev/null)
  if [ -z "$address" ]; then
    echo "dunst-server.sh: no test bus in $busdir" >&2
    exit 1
  fi
  mkdir -p "$dir/home"
  # A private HOME keeps dunst away from the user's configuration.
  env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home" DISPLAY=":$num" \
    DBUS_SESSION_BUS_ADDRESS="$address" dunst -config "$config" </dev/null >"$dir/log" 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 1 100); do
    kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
    if DBUS_SESSION_BUS_ADDRESS="$address" dunstctl is-paused >/dev/null 2>&1; then exit 0; fi
    sleep 0.1
  done
  echo "dunst-server.sh: dunst did not start; its log:" >&2
  cat "$dir/log" >&2
  stop
  exit 1
  ;;
stop)
  stop
  exit 0
  ;;
*) echo "usage: $0 start|stop DIR BUSDIR DISPLAY" >&2; exit 2 ;;
esac
