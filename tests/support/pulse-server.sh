#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private PulseAudio server for the tests: its own runtime
# folder, a unix socket at DIR/native, and a null sink "testsink" whose
# monitor the tests record. It remembers no stream's level (no
# module-stream-restore, which a test may load for itself), and whatever a
# module would store lives in DIR/state, removed when the server stops, so
# the next starts from nothing. Usage: pulse-server.sh start|stop DIR
set -u
source "$(dirname "$(realpath "$0")")/server-lib.sh"
USAGE="start|stop DIR"
dir=$(realpath -m "${2:?folder}") # pulseaudio needs absolute paths

server_start() {
  mkdir -p "$dir/home" "$dir/state"
  rm -f "$dir/log"
  # A private HOME and runtime folder keep the daemon away from any user
  # session's configuration, cookie and socket.
  server_launch "$dir/pid" /dev/null \
    env -i PATH="$PATH" HOME="$dir/home" PULSE_RUNTIME_PATH="$dir" XDG_RUNTIME_DIR="$dir" \
    PULSE_STATE_PATH="$dir/state" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=false \
      --disallow-exit --log-target=file:"$dir/log" \
      -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
      -L "module-null-sink sink_name=testsink rate=48000 channels=2" \
      -L "module-always-sink"
  server_wait "$dir/pid" pactl -s "unix:$dir/native" info >/dev/null 2>&1 \
    || server_fail "the test sound server did not start" "$dir/log"
}

server_stop() {
  server_kill "$dir/pid"
  rm -rf "$dir/native" "$dir/state"
}

server_dispatch "$@"
