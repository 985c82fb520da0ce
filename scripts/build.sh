#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Morrowtone into build/ (the program: build/bin/morrowtone).
# With --program first, the build holds the program alone, without the tests
# and benchmarks (what installing needs); otherwise it holds them too. Other
# arguments, if any, name the targets to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."
extras=ON
if [ "${1:-}" = --program ]; then
  extras=OFF
  shift
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMORROWTONE_BUILD_TESTS=$extras -DMORROWTONE_BUILD_BENCH=$extras >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
