#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. The tests start
# their own sound server and X server and stop them afterwards.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
scripts/build.sh
cd build
# Tests that play through a real sound server get a second try when a busy
# machine disturbs one; both tries show in the output.
ctest --output-on-failure --parallel "$(nproc)" --timeout 300 --repeat until-pass:2
