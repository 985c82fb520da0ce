#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops LXQt's notification server, lxqt-notificationd, for the
# tests: on an X display and a private session bus of its own (session-bus.sh
# in DIR/bus, its address copied to DIR/address), with LXQt's own look (its
# platform theme, with the stock settings: theme, style and font) and its
# widgets readable through AT-SPI (an accessibility bus started on the
# session bus, which a test reaches through org.a11y.Bus). The accessibility
# bus is not announced on the display, so other programs on it stay as they
# are. DISPLAY is the display's number, or the folder of an X server that
# wrote its number to DISPLAY/display.
# Usage: lxqt-notificationd-server.sh start|stop DIR DISPLAY
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
USAGE="start|stop DIR DISPLAY"
dir=$(realpath -m "${2:?folder}")
num=${3:?display number or folder}
if [ -d "$num" ]; then
  num=$(head -n 1 "$num/display" 2>/dev/null)
fi

answers() {
  dbus-send --bus="$(cat "$dir/address")" --print-reply --dest=org.freedesktop.Notifications \
    /org/freedesktop/Notifications org.freedesktop.Notifications.GetServerInformation 2>/dev/null \
    | grep -q '"lxqt-notificationd"'
}

# The accessibility bus's address, once its launcher answers.
accessibility_bus() {
  dbus-send --bus="$(cat "$dir/address")" --print-reply=literal --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' '
}

# The server is among the applications that the accessibility registry lists.
accessible() {
  local address
  address=$(accessibility_bus)
  [ -n "$address" ] && dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/accessible/root org.a11y.atspi.Accessible.GetChildren 2>/dev/null | grep -q 'object path'
}

server_start() {
  [[ "$num" =~ ^[0-9]+$ ]] || server_fail "no X display" || return 1
  rm -rf "$dir/home"
  mkdir -p "$dir/home/config"
  server_private_folder "$dir/runtime"
  rm -f "$dir/notificationd.log" "$dir/a11y.log"
  "$here/session-bus.sh" start "$dir/bus" || return 1
  cp "$dir/bus/address" "$dir/address"
  # A private HOME and configuration keep it away from the user's; LXQt's
  # stock settings come from /usr/share/lxqt.
  server_launch "$dir/notificationd.pid" "$dir/notificationd.log" \
    env -i PATH="$PATH" HOME="$dir/home" XDG_CONFIG_HOME="$dir/home/config" XDG_CACHE_HOME="$dir/home/cache" \
    XDG_RUNTIME_DIR="$dir/runtime" DISPLAY=":$num" QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=lxqt \
    XDG_CURRENT_DESKTOP=LXQt QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" lxqt-notificationd
  server_wait "$dir/notificationd.pid" answers \
    || server_fail "lxqt-notificationd did not start" "$dir/notificationd.log" || return 1
  # Only now the accessibility bus: Qt 5 finds it when it comes. One that is
  # there when the program starts it uses before its connection is made,
  # and never registers with it. No DISPLAY: the launcher would put the
  # bus's address on the display's root window, where every Qt program on
  # it would find it.
  server_launch "$dir/a11y.pid" "$dir/a11y.log" \
    env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" \
    DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" /usr/libexec/at-spi-bus-launcher --launch-immediately
  server_wait "$dir/a11y.pid" accessible \
    || server_fail "lxqt-notificationd is not on the accessibility bus" "$dir/a11y.log" "$dir/notificationd.log"
}

server_stop() {
  server_kill "$dir/notificationd.pid" "$dir/a11y.pid"
  "$here/session-bus.sh" stop "$dir/bus"
  rm -rf "$dir/address" "$dir/runtime"
}

server_dispatch "$@"
