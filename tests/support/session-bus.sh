#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private D-Bus session bus for the tests, listening at
# DIR/socket; its address goes to DIR/address. The bus activates no
# installed service. Usage: session-bus.sh start|stop DIR
set -u
cmd=${1:?start or stop}
dir=$(realpath -m "${2:?folder}")
config="$(dirname "$(realpath "$0")")/session-bus.conf"

stop() {
  if [ -f "$dir/pid" ]; then
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/pid"
  fi
  rm -f "$dir/address" "$dir/address.new" "$dir/socket"
}

case "$cmd" in
start)
  stop
  mkdir -p "$dir"
  env -i PATH="$PATH" dbus-daemon --config-file="$config" --address="unix:path=$dir/socket" \
    --nofork --nopidfile --print-address=3 3>"$dir/address.new" </dev/null >"$dir/log" 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 1 100); do
    kill -0 "$(cat "$dir/pid")" 2>/dev/null || break
    address=$(head -n 1 "$dir/address.new" 2>/dev/null)
    if [ -n "$address" ] && dbus-send --bus="$address" --dest=org.freedesktop.DBus --type=method_call \
         --print-reply /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1; then
      echo "$address" >"$dir/address"
      rm -f "$dir/address.new"
      exit 0
    fi
    sleep 0.1
  done
  echo "session-bus.sh: the test bus did not start; its log:" >&2
  cat "$dir/log" >&2
  stop
  exit 1
  ;;
stop)
  stop
  exit 0
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
