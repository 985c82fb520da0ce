#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The install path's rules:
#  - a configure of the program alone (MORROWTONE_BUILD_TESTS and
#    MORROWTONE_BUILD_BENCH off, or BUILD_TESTING off) has no test or
#    benchmark target;
#  - `cmake --install --strip` from this build tree into a DESTDIR installs
#    stripped binaries, and the uninstall target then removes every file and
#    every folder that install created, and keeps a folder that was there.
# Usage: test-install-rules.sh SOURCE_DIR BUILD_DIR GENERATOR
set -euo pipefail
source=$1 build=$2 generator=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "== $*"; }

for options in "-DMORROWTONE_BUILD_TESTS=OFF -DMORROWTONE_BUILD_BENCH=OFF" "-DBUILD_TESTING=OFF"; do
  step "configure with $options: the program alone"
  dir="$work/program-$RANDOM"
  # shellcheck disable=SC2086 # the options are words
  cmake -S "$source" -B "$dir" -G "$generator" $options >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log"; fail "configure"; }
  cmake --build "$dir" --target help >"$work/targets.txt"
  grep -q 'morrowtone-wake' "$work/targets.txt" || fail "no wake helper target: $(cat "$work/targets.txt")"
  ! grep -E '(^|[ /])(test_|bench_|fuzz_|settings_helper)' "$work/targets.txt" || fail "test or benchmark targets"
  [ ! -e "$dir/CTestTestfile.cmake" ] || fail "tests registered"
  rm -rf "$dir"
done

step "cmake --install --strip into a DESTDIR"
dest="$work/dest"
# A folder that was there before the install stays.
mkdir -p "$dest/usr/local/share/applications"
DESTDIR="$dest" cmake --install "$build" --strip --prefix /usr/local >"$work/install.log" \
  || { cat "$work/install.log"; fail "install"; }
for bin in bin/morrowtone libexec/morrowtone/morrowtone-wake; do
  info=$(file -b "$dest/usr/local/$bin")
  [[ "$info" == *", stripped"* ]] || fail "$bin is not stripped: $info"
done
[ -f "$dest/usr/local/share/applications/"*.desktop ] || fail "no desktop entry"

step "uninstall"
DESTDIR="$dest" cmake --build "$build" --target uninstall >"$work/uninstall.log" || { cat "$work/uninstall.log"; fail "uninstall"; }
left=$(cd "$dest" && find . -mindepth 1 | LC_ALL=C sort)
expected=$'./usr\n./usr/local\n./usr/local/share\n./usr/local/share/applications'
[ "$left" = "$expected" ] || fail "left behind:
$left"
[ ! -e "$build/install_manifest.txt" ] || fail "install_manifest.txt kept"
echo "install rules test passed"
