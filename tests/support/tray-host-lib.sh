# SPDX-License-Identifier: GPL-3.0-or-later
# What the tray hosts' server scripts share, sourced after server-lib.sh:
# the StatusNotifier watcher's state on a bus, and the dispatch that adds
# tray-start and tray-stop (the tray host alone, its bus and display kept)
# to start and stop. A script defines tray_start and tray_stop besides
# server_start and server_stop, and ends with
#   tray_host_dispatch "$@"

# tray_host_registered ADDRESSFILE
#   A StatusNotifier host is registered with the watcher on the bus.
tray_host_registered() {
  dbus-send --bus="$(cat "$1")" --print-reply --dest=org.kde.StatusNotifierWatcher \
    /StatusNotifierWatcher org.freedesktop.DBus.Properties.Get \
    string:org.kde.StatusNotifierWatcher string:IsStatusNotifierHostRegistered 2>/dev/null | grep -q 'boolean true'
}

# tray_host_wait_gone ADDRESSFILE
#   Waits up to five seconds for the watcher's name to leave the bus.
tray_host_wait_gone() {
  for _ in $(seq 1 50); do
    dbus-send --bus="$(cat "$1")" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher 2>/dev/null \
      | grep -q 'boolean true' || return 0
    sleep 0.1
  done
  return 1
}

tray_host_dispatch() {
  case "${1:-}" in
  tray-start)
    tray_start && exit 0
    exit 1
    ;;
  tray-stop)
    tray_stop && exit 0
    echo "$(basename "$0"): the tray did not go" >&2
    exit 1
    ;;
  *) server_dispatch "$@" ;;
  esac
}
