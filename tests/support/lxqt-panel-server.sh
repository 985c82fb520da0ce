#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops LXQt's panel with both its trays, as its default panel
# has them (the statusnotifier plugin, a StatusNotifier host that also runs
# the watcher, and the tray plugin, an XEmbed tray), in a private
# configuration, on an X display and a private session bus of its own
# (session-bus.sh in DIR/bus), for the tests. The bus's address goes to
# DIR/address. tray-stop and tray-start end and start the panel alone;
# tray-start waits until the panel is mapped and its watcher answers with a
# host registered. DISPLAY is the display's number, or the folder of an X
# server that wrote its number to DISPLAY/display.
# Usage: lxqt-panel-server.sh start|stop|tray-start|tray-stop DIR DISPLAY
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
source "$here/tray-host-lib.sh"
tray_host_arguments x11 "$@"

panel_mapped() {
  [ -n "$(DISPLAY=":$num" xdotool search --onlyvisible --class lxqt-panel 2>/dev/null)" ]
}

# Mapped first: the watcher is made before the panel is shown, so a
# watcher that answers after that is a panel whose start has finished.
panel_ready() { panel_mapped && tray_host_registered "$dir/address"; }

tray_start() {
  server_kill "$dir/panel.pid"
  # A private HOME and configuration keep the panel away from the user's.
  server_launch "$dir/panel.pid" "$dir/panel.log" \
    env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_CACHE_HOME="$dir/home/cache" \
    XDG_RUNTIME_DIR="$dir/runtime" DISPLAY=":$num" QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" lxqt-panel
  server_wait "$dir/panel.pid" panel_ready || server_fail "the panel's tray did not start" "$dir/panel.log"
}

tray_stop() {
  server_kill "$dir/panel.pid"
  tray_host_wait_gone "$dir/address"
}

server_start() {
  [[ "$num" =~ ^[0-9]+$ ]] || server_fail "no X display" || return 1
  mkdir -p "$dir/home/config/lxqt"
  server_private_folder "$dir/runtime"
  rm -f "$dir/panel.log"
  cat >"$dir/home/config/lxqt/panel.conf" <<'CONF'
[General]
__userfile__=true
panels=panel1

[panel1]
plugins=statusnotifier,tray
position=Bottom
alignment=1
desktop=0

[statusnotifier]
type=statusnotifier

[tray]
type=tray
CONF
  "$here/session-bus.sh" start "$dir/bus" || return 1
  cp "$dir/bus/address" "$dir/address"
  tray_start
}

server_stop() {
  server_kill "$dir/panel.pid"
  "$here/session-bus.sh" stop "$dir/bus"
  rm -rf "$dir/address" "$dir/runtime"
}

tray_host_dispatch "$@"
