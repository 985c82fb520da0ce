#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every target with the address and undefined-behaviour sanitizers
# in build-asan/ and runs the suite there. A finding stops the program, so
# the test that caused it fails. Run scripts/test.sh first: it installs what
# the tests need.
#
# Two groups run in the plain build only: the package tests (label
# "package"), which check the release package's hardening, which a sanitized
# build leaves out by design (no _FORTIFY_SOURCE), and the tray host tests,
# whose checks are the two-second bounds for reaching the program, which the
# sanitizers' slowdown of start-up makes meaningless.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORROWTONE_SANITIZE=address,undefined -DMORROWTONE_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)"
cd build-asan
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --label-exclude package \
  --exclude-regex '^test_tray_hosts_'
