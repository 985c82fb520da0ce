#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every target with the address and undefined-behaviour sanitizers
# in build-asan/ and runs the whole suite there. A finding stops the program,
# so the test that caused it fails. Run scripts/test.sh first: it installs
# what the tests need.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORROWTONE_SANITIZE=address,undefined -DMORROWTONE_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)"
cd build-asan
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
