#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops trayer, an XEmbed tray, on an X display, with a private
# session bus that has no StatusNotifier host, for the tests. The bus's
# address goes to DIR/address. tray-stop and tray-start end and start trayer
# alone; tray-start waits until its panel is mapped (the tests then wait
# for the tray selection as Qt sees it). DISPLAY is the display's number,
# or the folder of an X server that wrote its number to DISPLAY/display.
# Usage: trayer-server.sh start|stop|tray-start|tray-stop DIR DISPLAY
set -u
cmd=${1:?start, stop, tray-start or tray-stop}
dir=$(realpath -m "${2:?folder}")
num=${3:?display number or folder}
if [ -d "$num" ]; then
  num=$(head -n 1 "$num/display" 2>/dev/null)
fi
config="$(dirname "$(realpath "$0")")/session-bus.conf"

kill_pidfile() {
  local file=$1
  [ -f "$file" ] || return 0
  local pid
  pid=$(cat "$file")
  kill "$pid" 2>/dev/null
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null
  rm -f "$file"
}

stop_all() {
  kill_pidfile "$dir/panel.pid"
  kill_pidfile "$dir/bus.pid"
  rm -f "$dir/address" "$dir/bus"
}

tray_mapped() {
  [ -n "$(DISPLAY=":$num" xdotool search --onlyvisible --class trayer 2>/dev/null)" ]
}

tray_gone() {
  [ -z "$(DISPLAY=":$num" xdotool search --class trayer 2>/dev/null)" ]
}

wait_until() {
  local pidfile=$1
  shift
  for _ in $(seq 1 150); do
    "$@" && return 0
    kill -0 "$(cat "$pidfile")" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

fail() {
  echo "trayer-server.sh: $1; the logs:" >&2
  for log in bus panel; do
    [ -f "$dir/$log.log" ] && { echo "--- $log" >&2; cat "$dir/$log.log" >&2; }
  done
  stop_all
  exit 1
}

tray_start() {
  kill_pidfile "$dir/panel.pid"
  env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" DISPLAY=":$num" \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" \
    trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32 \
    </dev/null >>"$dir/panel.log" 2>&1 &
  echo $! >"$dir/panel.pid"
  wait_until "$dir/panel.pid" tray_mapped || fail "trayer did not start"
}

tray_stop() {
  kill_pidfile "$dir/panel.pid"
  for _ in $(seq 1 50); do tray_gone && return 0; sleep 0.1; done
  return 1
}

case "$cmd" in
start)
  stop_all
  if ! [[ "$num" =~ ^[0-9]+$ ]]; then
    echo "trayer-server.sh: no X display" >&2
    exit 1
  fi
  mkdir -p "$dir/home/config"
  rm -f "$dir"/*.log
  env -i PATH="$PATH" dbus-daemon --config-file="$config" --address="unix:path=$dir/bus" --nofork --nopidfile \
    </dev/null >"$dir/bus.log" 2>&1 &
  echo $! >"$dir/bus.pid"
  echo "unix:path=$dir/bus" >"$dir/address"
  wait_until "$dir/bus.pid" dbus-send --bus="unix:path=$dir/bus" --dest=org.freedesktop.DBus \
    --type=method_call --print-reply /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1 \
    || fail "the bus did not start"
  tray_start
  exit 0
  ;;
stop)
  stop_all
  exit 0
  ;;
tray-start)
  tray_start
  exit 0
  ;;
tray-stop)
  tray_stop || { echo "trayer-server.sh: the tray did not go" >&2; exit 1; }
  exit 0
  ;;
*) echo "usage: $0 start|stop|tray-start|tray-stop DIR DISPLAY" >&2; exit 2 ;;
esac
