#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test. The tests start
# their own sound servers (PulseAudio and PipeWire) and X server and stop
# them afterwards. A test runs once: one that fails now and then is a fault
# to find, not to retry.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh
cd build
ctest --output-on-failure --parallel "$(nproc)" --timeout 300
