#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private D-Bus session bus for the tests, listening at
# DIR/socket; its address goes to DIR/address. The bus activates no
# installed service. Usage: session-bus.sh start|stop DIR
set -u
here=$(dirname "$(realpath "$0")")
source "$here/server-lib.sh"
USAGE="start|stop DIR"
dir=$(realpath -m "${2:?folder}")

answers() {
  local address
  address=$(head -n 1 "$dir/address.new" 2>/dev/null)
  [ -n "$address" ] && dbus-send --bus="$address" --dest=org.freedesktop.DBus --type=method_call \
    --print-reply /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1
}

server_start() {
  mkdir -p "$dir"
  rm -f "$dir/log"
  env -i PATH="$PATH" dbus-daemon --config-file="$here/session-bus.conf" --address="unix:path=$dir/socket" \
    --nofork --nopidfile --print-address=3 3>"$dir/address.new" </dev/null >"$dir/log" 2>&1 &
  server_note "$dir/pid" $!
  server_wait "$dir/pid" answers || server_fail "the test bus did not start" "$dir/log" || return 1
  mv "$dir/address.new" "$dir/address"
}

server_stop() {
  server_kill "$dir/pid"
  rm -f "$dir/address" "$dir/address.new" "$dir/socket"
}

server_dispatch "$@"
