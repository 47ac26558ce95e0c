#!/usr/bin/env bash
# Brings the translation files up to date with the texts marked in the sources (Qt's lupdate):
# new texts come in unfinished, texts no longer in the sources go. The build compiles the
# files; it never rewrites them.
#   scripts/update-translations.sh [FOLDER]     (default: translations/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=$(realpath "${1:-$root/translations}")
lupdate=${LUPDATE:-$(qtpaths6 --query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate}
cd "$root"
"$lupdate" -silent -locations none -no-obsolete -source-language en src -ts "$folder"/*.ts
