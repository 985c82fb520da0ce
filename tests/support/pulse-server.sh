#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private PulseAudio server for the tests: its own runtime
# folder, a unix socket at DIR/native, and a null sink "testsink" whose
# monitor the tests record. Usage: pulse-server.sh start|stop DIR
set -u
cmd=${1:?start or stop}
dir=$(realpath -m "${2:?folder}") # pulseaudio needs absolute paths
case "$cmd" in
start)
  "$0" stop "$dir"
  mkdir -p "$dir/home"
  # A private HOME and runtime folder keep the daemon away from any user
  # session's configuration, cookie and socket.
  env -i PATH="$PATH" HOME="$dir/home" PULSE_RUNTIME_PATH="$dir" XDG_RUNTIME_DIR="$dir" \
    pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=false \
      --disallow-exit --log-target=file:"$dir/log" \
      -L "module-native-protocol-unix socket=$dir/native auth-anonymous=1" \
      -L "module-null-sink sink_name=testsink rate=48000 channels=2" \
      -L "module-always-sink" </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 1 100); do
    if pactl -s "unix:$dir/native" info >/dev/null 2>&1; then exit 0; fi
    sleep 0.1
  done
  echo "pulse-server.sh: the test sound server did not start; its log:" >&2
  cat "$dir/log" >&2 2>/dev/null
  exit 1
  ;;
stop)
  if [ -f "$dir/pid" ]; then
    pid=$(cat "$dir/pid")
    kill "$pid" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/pid"
  fi
  rm -f "$dir/native"
  exit 0
  ;;
*) echo "usage: $0 start|stop DIR" >&2; exit 2 ;;
esac
