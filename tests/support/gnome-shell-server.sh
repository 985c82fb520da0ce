#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops GNOME Shell headless (a Wayland compositor, no X11, one
# virtual monitor) with the AppIndicator extension, a StatusNotifier tray
# as Ubuntu ships it, for the tests. The shell has a private session bus
# (session-bus.sh in DIR/bus) and a private system bus of its own, and reads
# its settings from a key file in DIR/home (GSETTINGS_BACKEND=keyfile) that
# enables the AppIndicator extension and the tests' own extension
# (gnome-shell-test-extension/: the windows as the shell has them, and a
# minimise the program is not told of).
#   DIR/runtime/wayland-gs  the shell's Wayland socket
#   DIR/address             the session bus's address
# tray-stop and tray-start disable and enable the AppIndicator extension,
# which runs the StatusNotifier watcher and host; tray-start waits until the
# watcher answers with its host registered.
# Usage: gnome-shell-server.sh start|stop|tray-start|tray-stop DIR
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
source "$here/tray-host-lib.sh"
tray_host_arguments wayland "$@"
runtime="$dir/runtime"
test_extension=morrowtone-test-windows@example.org
appindicator=$(basename "$(ls -d /usr/share/gnome-shell/extensions/*appindicator* 2>/dev/null | head -n 1)")

# Runs a program with the shell's environment.
shell_env() {
  env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_DATA_HOME="$dir/home/data" \
    XDG_CACHE_HOME="$dir/home/cache" XDG_RUNTIME_DIR="$runtime" GSETTINGS_BACKEND=keyfile \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" DBUS_SYSTEM_BUS_ADDRESS="unix:path=$dir/system-bus" \
    XDG_SESSION_TYPE=wayland XDG_CURRENT_DESKTOP=GNOME "$@"
}

has_name() {
  dbus-send --bus="$(cat "$dir/address")" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

system_bus_answers() {
  dbus-send --bus="unix:path=$dir/system-bus" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# The shell takes seconds to start, more on a busy machine: up to a minute.
shell_wait() {
  for _ in $(seq 1 6); do
    server_wait "$dir/shell.pid" "$@" && return 0
    server_is_started "$dir/shell.pid" || return 1
  done
  return 1
}

tray_start() {
  shell_env gnome-extensions enable "$appindicator" || return 1
  shell_wait tray_host_registered "$dir/address" || server_fail "the AppIndicator extension did not start" "$dir/shell.log"
}

tray_stop() {
  shell_env gnome-extensions disable "$appindicator" && tray_host_wait_gone "$dir/address"
}

server_start() {
  [ -n "$appindicator" ] || server_fail "no AppIndicator extension (gnome-shell-extension-appindicator)" || return 1
  rm -rf "$dir/home"
  mkdir -p "$dir/home/config/glib-2.0/settings" "$dir/home/data/gnome-shell/extensions"
  cp -r "$here/gnome-shell-test-extension" "$dir/home/data/gnome-shell/extensions/$test_extension"
  server_private_folder "$runtime"
  rm -f "$dir"/*.log
  cat >"$dir/home/config/glib-2.0/settings/keyfile" <<KEYS
[org/gnome/shell]
enabled-extensions=['$appindicator', '$test_extension']
disable-user-extensions=false
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
enable-animations=false
KEYS
  "$here/session-bus.sh" start "$dir/bus" || return 1
  cp "$dir/bus/address" "$dir/address"
  # The shell asks the system bus for the session, accounts and so on; a
  # bus with none of them answers at once that they are not there.
  cat >"$dir/system-bus.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$dir/system-bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
  server_launch "$dir/system-bus.pid" "$dir/system-bus.log" \
    env -i PATH="$PATH" dbus-daemon --config-file="$dir/system-bus.conf" --nofork --nopidfile
  server_wait "$dir/system-bus.pid" system_bus_answers \
    || server_fail "the system bus did not start" "$dir/system-bus.log" || return 1
  server_launch "$dir/shell.pid" "$dir/shell.log" \
    shell_env gnome-shell --headless --wayland --no-x11 --virtual-monitor 1024x768 --wayland-display wayland-gs
  shell_wait test -S "$runtime/wayland-gs" || server_fail "the shell did not start" "$dir/shell.log" || return 1
  shell_wait has_name org.example.MorrowtoneTestWindows \
    || server_fail "the shell's extensions did not start" "$dir/shell.log" || return 1
  shell_wait tray_host_registered "$dir/address" || server_fail "the AppIndicator extension did not start" "$dir/shell.log"
}

server_stop() {
  server_kill "$dir/shell.pid"
  server_kill "$dir/system-bus.pid"
  "$here/session-bus.sh" stop "$dir/bus"
  rm -rf "$runtime" "$dir/address" "$dir/system-bus"
}

tray_host_dispatch "$@"
