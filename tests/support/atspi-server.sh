#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops what a screen reader talks to, for the tests: a private
# session bus (session-bus.sh, in DIR/bus) with at-spi2-core's accessibility
# bus launcher on it, the accessibility bus it starts (in the private
# runtime folder DIR/run) and the registry on that bus. The launcher sees
# no display, so it leaves the X servers the tests share alone. The session
# bus's address goes to DIR/address, the accessibility bus's to
# DIR/a11y-address. Usage: atspi-server.sh start|stop DIR
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
USAGE="start|stop DIR"
dir=$(realpath -m "${2:?folder}")
launcher=/usr/libexec/at-spi-bus-launcher

# call BUS DESTINATION PATH METHOD [ARGUMENTS...]
call() {
  local bus=$1 dest=$2 path=$3 method=$4
  shift 4
  dbus-send --bus="$bus" --dest="$dest" --type=method_call --print-reply "$path" "$method" "$@" 2>/dev/null
}

# The accessibility bus's address, once the launcher answers.
a11y_address() {
  call "$(cat "$dir/address")" org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    | sed -n 's/^ *string "\(.*\)"$/\1/p'
}

launcher_answers() {
  local address
  address=$(a11y_address)
  [ -n "$address" ] && call "$address" org.freedesktop.DBus /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null \
    && echo "$address" >"$dir/a11y-address.new"
}

# The process that owns NAME on the accessibility bus.
owner_pid() {
  call "$(cat "$dir/a11y-address.new")" org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetConnectionUnixProcessID "string:$1" | sed -n 's/^ *uint32 \([0-9]*\)$/\1/p'
}

server_start() {
  [ -x "$launcher" ] || server_fail "no $launcher (at-spi2-core)" || return 1
  "$here/session-bus.sh" start "$dir/bus" || return 1
  cp "$dir/bus/address" "$dir/address"
  server_private_folder "$dir/run"
  mkdir -p "$dir/home"
  rm -f "$dir/log"
  server_launch "$dir/launcher.pid" "$dir/log" \
    env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/run" DBUS_SESSION_BUS_ADDRESS="$(cat "$dir/address")" \
    "$launcher" --launch-immediately --a11y=1
  server_wait "$dir/launcher.pid" launcher_answers \
    || server_fail "the accessibility bus did not start" "$dir/log" || return 1
  # The bus daemon the launcher started, and the registry, which the bus
  # starts when first asked (as a screen reader or an application would).
  server_note "$dir/a11y-bus.pid" "$(owner_pid org.freedesktop.DBus)"
  call "$(cat "$dir/a11y-address.new")" org.a11y.atspi.Registry /org/a11y/atspi/accessible/root \
    org.freedesktop.DBus.Peer.Ping >/dev/null || server_fail "the registry did not start" "$dir/log" || return 1
  server_note "$dir/registry.pid" "$(owner_pid org.a11y.atspi.Registry)"
  server_is_started "$dir/a11y-bus.pid" && server_is_started "$dir/registry.pid" \
    || server_fail "the accessibility bus's processes are not known" "$dir/log" || return 1
  mv "$dir/a11y-address.new" "$dir/a11y-address"
}

server_stop() {
  server_kill "$dir/registry.pid" "$dir/launcher.pid" "$dir/a11y-bus.pid"
  "$here/session-bus.sh" stop "$dir/bus"
  rm -f "$dir/address" "$dir/a11y-address" "$dir/a11y-address.new"
  rm -rf "$dir/run"
}

server_dispatch "$@"
