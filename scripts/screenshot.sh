#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates docs/screenshot.png: the window as it opens, rendered with
# Qt's offscreen platform under an English (United States) locale.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target ui_screenshot
mkdir -p docs
LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 QT_QPA_PLATFORM=offscreen build/bin/ui_screenshot docs/screenshot.png
