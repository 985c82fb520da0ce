#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test on the private X server that xvfb-server.sh started in DIR.
# Usage: on-xvfb.sh DIR PROGRAM [ARGUMENTS...]
set -u
dir=${1:?folder of the X server}
shift
num=$(head -n 1 "$dir/display" 2>/dev/null)
if ! [[ "$num" =~ ^[0-9]+$ ]]; then
  echo "on-xvfb.sh: no X server started in $dir" >&2
  exit 1
fi
export DISPLAY=":$num" QT_QPA_PLATFORM=xcb
exec "$@"
