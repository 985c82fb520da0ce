#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing
# Morrowtone need, when any of them is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libpulse-dev libsndfile1-dev
  libcdio-dev libcdio-paranoia-dev
  # tests: a private sound server, a virtual X server with a small tray
  pulseaudio pulseaudio-utils xvfb xauth trayer xdotool
  # the window's fonts: a face with the metrics its captions were laid out for
  fonts-dejavu-core fonts-liberation2
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
