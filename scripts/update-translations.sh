#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation sources (translations/morrowtone_<language>.ts) in
# line with the program's texts: new texts are added, unfinished, for the
# translators; texts no longer in the program are dropped. With language
# codes as arguments (de, pt_BR, ...), starts those languages' files first.
# Run it after adding or changing a text in tr() or QCoreApplication::translate.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in lupdate6 /usr/lib/qt6/bin/lupdate lupdate; do
    if command -v "$candidate" >/dev/null; then lupdate=$candidate; break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

for language in "$@"; do
  [[ "$language" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $language" >&2; exit 2; }
  ts=translations/morrowtone_$language.ts
  [ -e "$ts" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' "$language" >"$ts"
done

# The folders that hold user-visible texts; the tests' check runs the same.
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h app desktop engine ui \
  -ts translations/morrowtone_*.ts
