#!/usr/bin/env bash
# Installs what is missing, builds, and starts Morrowtone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh morrowtone
exec build/bin/morrowtone
