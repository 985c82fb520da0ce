#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops trayer, an XEmbed tray, on an X display, with a private
# session bus (session-bus.sh in DIR/bus) that has no StatusNotifier host,
# for the tests. The bus's address goes to DIR/address. tray-stop and
# tray-start end and start trayer alone; tray-start waits until its panel is
# mapped (the tests then wait for its tray selection).
# DISPLAY is the display's number, or the folder of an X server that wrote
# its number to DISPLAY/display.
# Usage: trayer-server.sh start|stop|tray-start|tray-stop DIR DISPLAY
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
source "$here/tray-host-lib.sh"
tray_host_arguments x11 "$@"

trayer_windows() {
  DISPLAY=":$num" xdotool search "$@" --class trayer 2>/dev/null
}

tray_mapped() { [ -n "$(trayer_windows --onlyvisible)" ]; }

tray_start() {
  server_kill "$dir/panel.pid"
  server_launch "$dir/panel.pid" "$dir/panel.log" \
    env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" DISPLAY=":$num" \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" \
    trayer --edge top --align right --widthtype pixel --width 120 --heighttype pixel --height 32
  server_wait "$dir/panel.pid" tray_mapped || server_fail "trayer did not start" "$dir/panel.log"
}

tray_stop() {
  server_kill "$dir/panel.pid"
  for _ in $(seq 1 50); do [ -z "$(trayer_windows)" ] && return 0; sleep 0.1; done
  return 1
}

server_start() {
  [[ "$num" =~ ^[0-9]+$ ]] || server_fail "no X display" || return 1
  mkdir -p "$dir/home/config"
  rm -f "$dir/panel.log"
  "$here/session-bus.sh" start "$dir/bus" || return 1
  cp "$dir/bus/address" "$dir/address"
  tray_start
}

server_stop() {
  server_kill "$dir/panel.pid"
  "$here/session-bus.sh" stop "$dir/bus"
  rm -f "$dir/address"
}

tray_host_dispatch "$@"
