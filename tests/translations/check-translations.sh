#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shipped translations are whole and current: no message of a .ts file
# is unfinished or vanished, lrelease leaves nothing untranslated, and
# lupdate over the sources (scripts/update-translations.sh, on copies)
# changes no file, so every text of the program is in every file.
# usage: check-translations.sh <source folder> <lupdate> <lrelease> <work folder>
set -euo pipefail
source_folder=$1 lupdate=$2 lrelease=$3 work=$4
rm -rf "$work"
mkdir -p "$work/ts"
shopt -s nullglob
files=("$source_folder"/translations/morrowtone_*.ts)
[ ${#files[@]} -gt 0 ] || { echo "no translations in $source_folder/translations"; exit 1; }
failed=0
for ts in "${files[@]}"; do
  name=$(basename "$ts")
  if grep -Eq 'type="(unfinished|vanished|obsolete)"' "$ts"; then
    echo "$name: unfinished or vanished messages:"
    grep -E -B3 'type="(unfinished|vanished|obsolete)"' "$ts" | grep '<source>' | head -20
    failed=1
  fi
  report=$("$lrelease" "$ts" -qm "$work/${name%.ts}.qm" 2>&1)
  if ! grep -Eq 'Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)' <<<"$report" \
     || grep -Eqi 'ignored|untranslated|error|warning' <<<"$report"; then
    echo "$name: lrelease says: $report"
    failed=1
  fi
  cp "$ts" "$work/ts/$name"
done
MORROWTONE_TS_FOLDER="$work/ts" LUPDATE="$lupdate" "$source_folder/scripts/update-translations.sh"
for ts in "${files[@]}"; do
  name=$(basename "$ts")
  if ! cmp -s "$ts" "$work/ts/$name"; then
    echo "$name is not in line with the sources (run scripts/update-translations.sh and translate):"
    diff "$ts" "$work/ts/$name" | head -40
    failed=1
  fi
done
exit $failed
