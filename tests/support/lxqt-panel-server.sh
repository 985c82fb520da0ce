#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops LXQt's panel with only its StatusNotifier tray (its
# statusnotifier plugin, in a private configuration) on an X display and a
# private session bus of its own, for the tests. The bus's address goes to
# DIR/address. tray-stop and tray-start end and start the panel alone, which
# owns the StatusNotifier watcher; tray-start waits until its host is
# registered. DISPLAY is the display's number, or the folder of an X server
# that wrote its number to DISPLAY/display.
# Usage: lxqt-panel-server.sh start|stop|tray-start|tray-stop DIR DISPLAY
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

host_registered() {
  dbus-send --bus="$(cat "$dir/address")" --print-reply --dest=org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q 'boolean true'
}

watcher_gone() {
  ! dbus-send --bus="$(cat "$dir/address")" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null | grep -q 'boolean true'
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
  echo "lxqt-panel-server.sh: $1; the logs:" >&2
  for log in bus panel; do
    [ -f "$dir/$log.log" ] && { echo "--- $log" >&2; cat "$dir/$log.log" >&2; }
  done
  stop_all
  exit 1
}

tray_start() {
  kill_pidfile "$dir/panel.pid"
  # A private HOME and configuration keep the panel away from the user's.
  env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_CACHE_HOME="$dir/home/cache" \
    XDG_RUNTIME_DIR="$dir/runtime" DISPLAY=":$num" QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" lxqt-panel </dev/null >>"$dir/panel.log" 2>&1 &
  echo $! >"$dir/panel.pid"
  wait_until "$dir/panel.pid" host_registered || fail "the panel's tray did not start"
}

tray_stop() {
  kill_pidfile "$dir/panel.pid"
  for _ in $(seq 1 50); do watcher_gone && return 0; sleep 0.1; done
  return 1
}

case "$cmd" in
start)
  stop_all
  if ! [[ "$num" =~ ^[0-9]+$ ]]; then
    echo "lxqt-panel-server.sh: no X display" >&2
    exit 1
  fi
  mkdir -p "$dir/home/config/lxqt"
  mkdir -p -m 0700 "$dir/runtime"
  rm -f "$dir"/*.log
  cat >"$dir/home/config/lxqt/panel.conf" <<'CONF'
[General]
__userfile__=true
panels=panel1

[panel1]
plugins=statusnotifier
position=Bottom
alignment=1
desktop=0

[statusnotifier]
type=statusnotifier
CONF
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
  tray_stop || { echo "lxqt-panel-server.sh: the tray did not go" >&2; exit 1; }
  exit 0
  ;;
*) echo "usage: $0 start|stop|tray-start|tray-stop DIR DISPLAY" >&2; exit 2 ;;
esac
