#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts or stops a private PipeWire sound server for the tests: pipewire,
# its session manager wireplumber and its PulseAudio protocol server
# pipewire-pulse, answering at the unix socket DIR/native with one null sink
# "testsink" whose monitor the tests record, like pulse-server.sh does with
# PulseAudio. Everything the daemons read or write lives under DIR: runtime
# folder, configuration, home, and the state from which WirePlumber would
# otherwise restore the volumes of an earlier run. WirePlumber wants a
# session bus; the script starts a private one (as root in CI there is none).
# Usage: pipewire-server.sh start|stop DIR
set -u
source "$(dirname "$(realpath "$0")")/server-lib.sh"
USAGE="start|stop DIR"
dir=$(realpath -m "${2:?folder}") # the daemons need absolute paths
daemons=(dbus pipewire wireplumber pipewire-pulse) # in the order they start

server_stop() {
  # The last started goes first.
  local files=() i
  for ((i = ${#daemons[@]} - 1; i >= 0; i--)); do files+=("$dir/${daemons[i]}.pid"); done
  server_kill "${files[@]}"
  # Sockets, and the state of this run: the next starts from nothing.
  rm -rf "$dir/runtime" "$dir/state" "$dir/native" "$dir/bus"
}

# Runs a daemon in the background with only the private environment; its
# process id goes to DIR/NAME.pid.
launch() {
  local name=$1
  shift
  server_launch "$dir/$name.pid" "$dir/$name.log" \
    env -i PATH="$PATH" HOME="$dir/home" XDG_RUNTIME_DIR="$dir/runtime" XDG_STATE_HOME="$dir/state" \
    XDG_CONFIG_HOME="$dir/config" XDG_DATA_HOME="$dir/data" XDG_CACHE_HOME="$dir/cache" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/bus" PIPEWIRE_LOG_SYSTEMD=false "$@"
}

fail() {
  local logs=() d
  for d in "${daemons[@]}"; do logs+=("$dir/$d.log"); done
  server_fail "$1" "${logs[@]}"
}

has_testsink() {
  pactl -s "unix:$dir/native" list short sinks 2>/dev/null | grep -q $'\ttestsink\t'
}

default_is_testsink() {
  [ "$(pactl -s "unix:$dir/native" get-default-sink 2>/dev/null)" = testsink ]
}

server_start() {
  mkdir -p "$dir/home" "$dir/state" "$dir/data" "$dir/cache" \
    "$dir/config/pipewire/pipewire.conf.d" "$dir/config/pipewire/pipewire-pulse.conf.d"
  server_private_folder "$dir/runtime"
  rm -f "$dir"/*.log
  cat >"$dir/config/pipewire/pipewire.conf.d/testsink.conf" <<'EOF'
# The graph's cycle stays at 2048 frames (43 ms), what the alarm's stream
# (which asks for 250 ms) gets when it plays alone. PipeWire runs every
# stream at the shortest cycle any client asks for, and the tests' recorder
# asks for 10 ms: cycles of 256 frames, whose 5 ms deadlines a busy virtual
# machine misses now and then, each miss a short gap in the sound recorded.
context.properties = {
  default.clock.min-quantum = 2048
}

# The tests' null sink: 48 kHz stereo, its monitor after the sink volume
# as with PulseAudio's null sink.
context.objects = [
  { factory = adapter
    args = {
      factory.name = support.null-audio-sink
      node.name = testsink
      node.description = "Test sink"
      media.class = Audio/Sink
      audio.rate = 48000
      audio.channels = 2
      audio.position = [ FL FR ]
      monitor.channel-volumes = true
      object.linger = true
    }
  }
]
EOF
  cat >"$dir/config/pipewire/pipewire-pulse.conf.d/socket.conf" <<EOF
pulse.properties = {
  server.address = [ "unix:$dir/native" ]
}
EOF
  launch dbus dbus-daemon --session --nofork --nopidfile --address="unix:path=$dir/bus"
  server_wait "$dir/dbus.pid" test -S "$dir/bus" || fail "the session bus did not start" || return 1
  launch pipewire pipewire
  server_wait "$dir/pipewire.pid" test -S "$dir/runtime/pipewire-0" || fail "pipewire did not start" || return 1
  launch wireplumber wireplumber
  launch pipewire-pulse pipewire-pulse
  server_wait "$dir/pipewire-pulse.pid" pactl -s "unix:$dir/native" info >/dev/null 2>&1 \
    || fail "pipewire-pulse did not answer" || return 1
  # Ready once the session manager has made the test sink the default.
  server_wait "$dir/wireplumber.pid" has_testsink || fail "the test sink did not appear" || return 1
  server_wait "$dir/wireplumber.pid" default_is_testsink || fail "the test sink did not become the default"
}

server_dispatch "$@"
