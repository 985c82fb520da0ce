#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs bench_notification against dunst on a private bus and X server,
# started here with the tests' fixture scripts and stopped afterwards.
# Usage: bench/notify/run-bench-notification.sh [BUILD-FOLDER]
set -euo pipefail
here=$(dirname "$(realpath "$0")")
support="$here/../../tests/support"
build=$(realpath "${1:-$here/../../build}")
work=$(mktemp -d)
display=${MORROWTONE_BENCH_DISPLAY:-97}
cleanup() {
  "$support/dunst-server.sh" stop "$work/dunst" "$work/bus" "$display"
  "$support/xvfb-server.sh" stop "$work/xvfb" "$display"
  "$support/session-bus.sh" stop "$work/bus"
  rm -rf "$work"
}
trap cleanup EXIT
"$support/session-bus.sh" start "$work/bus"
"$support/xvfb-server.sh" start "$work/xvfb" "$display"
# An X server that picks its own number writes it to its folder.
[ -f "$work/xvfb/display" ] && display="$work/xvfb"
"$support/dunst-server.sh" start "$work/dunst" "$work/bus" "$display"
QT_QPA_PLATFORM=offscreen "$build/bin/bench_notification" "$(cat "$work/bus/address")"
