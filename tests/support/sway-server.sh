#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a headless sway (a Wayland compositor without minimise)
# with waybar's tray (a StatusNotifier host) on a private session bus, for
# the tests. sway refuses to run as root, so sway and waybar run as nobody;
# the tests connect to sway's socket and the bus as root.
#   DIR/runtime/wayland-1   sway's socket (DIR/runtime is nobody's)
#   DIR/runtime/sway-ipc.sock  its IPC socket (swaymsg -s)
#   DIR/address             the bus's address
# tray-stop and tray-start end and start waybar alone, which owns the
# StatusNotifier watcher; tray-start waits until its host is registered.
# Usage: sway-server.sh start|stop|tray-start|tray-stop DIR
set -u
cmd=${1:?start, stop, tray-start or tray-stop}
dir=$(realpath -m "${2:?folder}")
runtime="$dir/runtime"
user=nobody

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
  kill_pidfile "$dir/waybar.pid"
  kill_pidfile "$dir/sway.pid"
  kill_pidfile "$dir/bus.pid"
  rm -rf "$runtime"
  rm -f "$dir/address" "$dir/bus"
}

# Runs a program as nobody with the compositor's environment, in place of
# the shell (so that, started in the background, $! is the program's).
as_user() {
  exec setpriv --reuid="$user" --regid=nogroup --clear-groups \
    env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$dir/home/config" \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" WAYLAND_DISPLAY=wayland-1 \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "$@"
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
  echo "sway-server.sh: $1; the logs:" >&2
  for log in bus sway waybar; do
    [ -f "$dir/$log.log" ] && { echo "--- $log" >&2; cat "$dir/$log.log" >&2; }
  done
  stop_all
  exit 1
}

tray_start() {
  kill_pidfile "$dir/waybar.pid"
  as_user waybar -c "$dir/home/waybar.json" -s "$dir/home/waybar.css" </dev/null >>"$dir/waybar.log" 2>&1 &
  echo $! >"$dir/waybar.pid"
  wait_until "$dir/waybar.pid" host_registered || fail "waybar's tray did not start"
}

tray_stop() {
  kill_pidfile "$dir/waybar.pid"
  for _ in $(seq 1 50); do watcher_gone && return 0; sleep 0.1; done
  return 1
}

case "$cmd" in
start)
  stop_all
  mkdir -p "$dir/home/config"
  rm -f "$dir"/*.log
  mkdir -m 0700 "$runtime"
  chown "$user" "$runtime" "$dir/home" "$dir/home/config"
  # The bus lets nobody's sway and waybar and the tests (root) meet.
  cat >"$dir/bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$dir/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
  env -i PATH="$PATH" dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile \
    </dev/null >"$dir/bus.log" 2>&1 &
  echo $! >"$dir/bus.pid"
  echo "unix:path=$dir/bus" >"$dir/address"
  wait_until "$dir/bus.pid" dbus-send --bus="unix:path=$dir/bus" --dest=org.freedesktop.DBus \
    --type=method_call --print-reply /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1 \
    || fail "the bus did not start"
  cat >"$dir/home/sway.conf" <<'CONF'
output HEADLESS-1 resolution 1024x768
CONF
  cat >"$dir/home/waybar.json" <<'CONF'
{ "layer": "top", "position": "top", "height": 30, "modules-right": ["tray"], "tray": { "spacing": 4 } }
CONF
  echo '* { font-size: 12px; }' >"$dir/home/waybar.css"
  as_user sway -c "$dir/home/sway.conf" </dev/null >"$dir/sway.log" 2>&1 &
  echo $! >"$dir/sway.pid"
  wait_until "$dir/sway.pid" test -S "$runtime/wayland-1" || fail "sway did not start"
  ln -sf "$(ls "$runtime"/sway-ipc.*.sock 2>/dev/null | head -n 1)" "$runtime/sway-ipc.sock" 2>/dev/null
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
  tray_stop || { echo "sway-server.sh: the tray did not go" >&2; exit 1; }
  exit 0
  ;;
*) echo "usage: $0 start|stop|tray-start|tray-stop DIR" >&2; exit 2 ;;
esac
