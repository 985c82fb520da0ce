# SPDX-License-Identifier: GPL-3.0-or-later
# What the tray hosts' server scripts share, sourced after server-lib.sh:
# their arguments, the StatusNotifier watcher's state on a bus, and the
# dispatch that adds tray-start and tray-stop (the tray host alone, its bus
# and display kept) to start and stop. A script calls
#   tray_host_arguments x11|wayland "$@"
# first, defines tray_start and tray_stop besides server_start and
# server_stop, and ends with
#   tray_host_dispatch "$@"
# tray_start returns once the host is ready for a program's icon: its panel
# mapped, where the script can see it, and its watcher answering.

# tray_host_arguments x11|wayland VERB DIR [DISPLAY]
#   Sets USAGE, dir (DIR, absolute) and, for an X11 host, num: the display's
#   number, DISPLAY itself or read from DISPLAY/display when DISPLAY is the
#   folder of an X server.
tray_host_arguments() {
  local kind=$1
  shift
  USAGE="start|stop|tray-start|tray-stop DIR"
  [ "$kind" = x11 ] && USAGE+=" DISPLAY"
  dir=$(realpath -m "${2:?folder}")
  [ "$kind" = x11 ] || return 0
  num=${3:?display number or folder}
  if [ -d "$num" ]; then
    num=$(head -n 1 "$num/display" 2>/dev/null)
  fi
}

# tray_host_registered ADDRESSFILE
#   A StatusNotifier host is registered with the watcher on the bus (and so
#   the watcher answers).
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
