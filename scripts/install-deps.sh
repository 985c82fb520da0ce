#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building and running Morrowtone need,
# when any of them is missing; with --package, also what building the Debian
# package (`cpack -G DEB`) needs; with --tests, also what the tests need
# (the package's included); with --bench, what bench/app/run-bench-app.sh
# needs. Any of them may be given.
set -euo pipefail
want_tests=0 want_bench=0 want_package=0
for arg in "$@"; do
  case "$arg" in
  --tests) want_tests=1 want_package=1 ;;
  --package) want_package=1 ;;
  --bench) want_bench=1 ;;
  *) echo "usage: $0 [--package] [--tests] [--bench]" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev libgl-dev
  # the X11 tray, asked of the X server over Qt's connection
  libxcb1-dev
  # the translations: lupdate and lrelease, and Qt's own translated texts
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libpulse-dev libsndfile1-dev
  # the X11 launch messages (startup notification, activation)
  libxcb1-dev
  libcdio-dev libcdio-paranoia-dev
  # the window's fonts: a face with the metrics its captions were laid out for
  fonts-dejavu-core fonts-liberation2
  # the window on Wayland desktops; setcap, which gives the wake helper its
  # capability when installing
  qt6-wayland libcap2-bin
)
if [ "$want_package" = 1 ]; then
  # cpack -G DEB: dpkg-shlibdeps (dpkg-dev) finds the library dependencies,
  # with `file` to tell the binaries; fakeroot gives the files root as owner.
  packages+=(dpkg-dev fakeroot file)
fi
if [ "$want_tests" = 1 ]; then
  # Private sound servers (PulseAudio, and PipeWire with its session
  # manager, its pulse service and the session bus the session manager
  # needs), a virtual X server with a small tray and a small window manager,
  # the X property reader. The program itself plays through whatever server
  # the desktop runs, so running it does not need these. Then the checkers of
  # the desktop files and of the Debian package (hardening-check is in
  # devscripts).
  packages+=(pulseaudio pulseaudio-utils pipewire pipewire-pulse wireplumber
             xvfb xauth trayer xdotool openbox x11-utils
             desktop-file-utils appstream lintian devscripts)
  # Named time zones, for the engine's tests across clock changes, and
  # libfaketime, which sets the system's clock of a test's process to the
  # nights the clocks change.
  packages+=(tzdata libfaketime)
  # A private session bus with a real notification daemon, and a headless
  # Wayland compositor.
  packages+=(dbus-daemon dbus-bin dunst weston)
  # Real tray hosts: LXQt's panel (StatusNotifier and XEmbed trays on X11),
  # sway with waybar (a StatusNotifier tray on Wayland, run as nobody
  # through setpriv), and GNOME Shell with its AppIndicator extension (a
  # StatusNotifier tray on Wayland, as Ubuntu ships it; gnome-extensions is
  # in gnome-shell); trayer above is the XEmbed one.
  packages+=(lxqt-panel sway waybar util-linux gnome-shell gnome-shell-extension-appindicator)
  # The Wayland launch test's client, which asks the compositor for an
  # activation token as a launcher does.
  packages+=(libwayland-dev wayland-protocols)
  # What a screen reader talks to: at-spi2-core's accessibility bus and
  # registry, read by a client on pyatspi (the system's Python).
  packages+=(at-spi2-core python3-pyatspi gir1.2-atspi-2.0)
  # LXQt's notification server with LXQt's stock look (lxqt-session brings
  # its settings, theme and platform plugin), read through AT-SPI (the
  # accessibility bus's launcher).
  packages+=(lxqt-notificationd lxqt-session)
  # The formatting check that CI runs (scripts/check-format.sh).
  packages+=(clang-format)
fi
if [ "$want_bench" = 1 ]; then
  # The whole-program bench: its X map watcher (xcb), a virtual X server
  # with a small tray, a private sound server and session bus.
  packages+=(libxcb1-dev xvfb xauth trayer x11-utils pulseaudio pulseaudio-utils dbus-daemon dbus-bin)
fi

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
