#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/screenshot.png and docs/screenshot-2x.png: the window as it
# opens, rendered with Qt's offscreen platform under an English (United
# States) locale, at normal scale and at twice that (QT_SCALE_FACTOR=2); and
# the same window in German and in Russian (docs/screenshot-de.png,
# docs/screenshot-ru.png).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target ui_screenshot
mkdir -p docs
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=offscreen
build/bin/ui_screenshot docs/screenshot.png
QT_SCALE_FACTOR=2 build/bin/ui_screenshot docs/screenshot-2x.png
LANGUAGE=de LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 build/bin/ui_screenshot docs/screenshot-de.png
LANGUAGE=ru LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 build/bin/ui_screenshot docs/screenshot-ru.png
