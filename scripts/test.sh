#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds, and runs every test. The tests start
# their own sound server and X server and stop them afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh
cd build
# A failed test gets a second try, since a busy machine can disturb the real
# sound and X servers the tests use; both tries show in the output.
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --repeat until-pass:2
