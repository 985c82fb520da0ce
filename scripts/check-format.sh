#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that every C++ file of the tree is laid out as .clang-format says
# (clang-format 14, as on Debian 12); prints what strays and fails if any.
# To format a file instead: clang-format -i FILE
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || {
  echo "check-format.sh: clang-format is missing (apt-get install clang-format)" >&2
  exit 1
}
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --style=file --dry-run -Werror
echo "check-format.sh: every C++ file is formatted"
