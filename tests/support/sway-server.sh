#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a headless sway (a Wayland compositor without minimise)
# with waybar's tray (a StatusNotifier host) on a private session bus, for
# the tests. sway refuses to run as root, so sway and waybar run as nobody;
# the tests connect to sway's socket and the bus as root.
#   DIR/runtime/wayland-1      sway's socket (DIR/runtime is nobody's)
#   DIR/runtime/sway-ipc.sock  its IPC socket (swaymsg -s)
#   DIR/address                the bus's address
# tray-stop and tray-start end and start waybar alone, which owns the
# StatusNotifier watcher; tray-start waits until its host is registered.
# Usage: sway-server.sh start|stop|tray-start|tray-stop DIR
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
source "$here/tray-host-lib.sh"
tray_host_arguments wayland "$@"
runtime="$dir/runtime"
user=nobody

# Runs a program as nobody with the compositor's environment, in place of
# the calling process (so server_launch's pid file holds the program's id).
as_user() {
  exec setpriv --reuid="$user" --regid=nogroup --clear-groups \
    env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$dir/home/config" \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" WAYLAND_DISPLAY=wayland-1 \
    WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 "$@"
}

bus_answers() {
  dbus-send --bus="unix:path=$dir/bus" --dest=org.freedesktop.DBus --type=method_call \
    --print-reply /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1
}

tray_start() {
  server_kill "$dir/waybar.pid"
  server_launch "$dir/waybar.pid" "$dir/waybar.log" \
    as_user waybar -c "$dir/home/waybar.json" -s "$dir/home/waybar.css"
  server_wait "$dir/waybar.pid" tray_host_registered "$dir/address" \
    || server_fail "waybar's tray did not start" "$dir/waybar.log"
}

tray_stop() {
  server_kill "$dir/waybar.pid"
  tray_host_wait_gone "$dir/address"
}

server_start() {
  mkdir -p "$dir/home/config"
  rm -f "$dir"/*.log
  server_private_folder "$runtime"
  chown "$user" "$runtime" "$dir/home" "$dir/home/config"
  # A bus of its own, which nobody's sway and waybar and the tests (root)
  # share.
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
  server_launch "$dir/bus.pid" "$dir/bus.log" \
    env -i PATH="$PATH" dbus-daemon --config-file="$dir/bus.conf" --nofork --nopidfile
  server_wait "$dir/bus.pid" bus_answers || server_fail "the bus did not start" "$dir/bus.log" || return 1
  echo "unix:path=$dir/bus" >"$dir/address"
  echo "output HEADLESS-1 resolution 1024x768" >"$dir/home/sway.conf"
  echo '{ "layer": "top", "position": "top", "height": 30, "modules-right": ["tray"] }' >"$dir/home/waybar.json"
  echo '* { font-size: 12px; }' >"$dir/home/waybar.css"
  server_launch "$dir/sway.pid" "$dir/sway.log" as_user sway -c "$dir/home/sway.conf"
  server_wait "$dir/sway.pid" test -S "$runtime/wayland-1" || server_fail "sway did not start" "$dir/sway.log" || return 1
  server_wait "$dir/sway.pid" compgen -G "$runtime/sway-ipc.*.sock" >/dev/null \
    || server_fail "sway's IPC did not start" "$dir/sway.log" || return 1
  ln -sf "$(ls "$runtime"/sway-ipc.*.sock | head -n 1)" "$runtime/sway-ipc.sock"
  tray_start
}

server_stop() {
  server_kill "$dir/waybar.pid" "$dir/sway.pid"
  server_kill "$dir/bus.pid"
  rm -rf "$runtime"
  rm -f "$dir/address" "$dir/bus"
}

tray_host_dispatch "$@"
