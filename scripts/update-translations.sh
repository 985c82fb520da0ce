#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the translation sources (translations/morrowtone_<language>.ts) in
# line with the program's texts: new texts are added, unfinished, for the
# translators; texts no longer in the program are dropped. With language
# codes as arguments (de, pt_BR, ...), starts those languages' files first.
# Run it after adding or changing a text in tr() or QCoreApplication::translate.
# MORROWTONE_TS_FOLDER names another folder of .ts files to update (the
# tests' check of the shipped files works on copies).
set -euo pipefail
cd "$(dirname "$0")/.."
ts_folder=${MORROWTONE_TS_FOLDER:-translations}
lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
  for candidate in lupdate6 /usr/lib/qt6/bin/lupdate lupdate; do
    if command -v "$candidate" >/dev/null; then lupdate=$candidate; break; fi
  done
fi
[ -n "$lupdate" ] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

for language in "$@"; do
  [[ "$language" =~ ^[a-z]{2,3}(_[A-Z]{2})?$ ]] || { echo "not a language code: $language" >&2; exit 2; }
  ts=$ts_folder/morrowtone_$language.ts
  [ -e "$ts" ] || printf '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n</TS>\n' "$language" >"$ts"
done

# The folders that hold user-visible texts. No line numbers in the files, so
# moving code changes no translation file.
"$lupdate" -silent -no-obsolete -locations none -extensions cpp,h app desktop engine ui \
  -ts "$ts_folder"/morrowtone_*.ts 2> >(grep -v 'Ignoring definition of undeclared qualified class' >&2)
