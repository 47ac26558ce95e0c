#!/usr/bin/env bash
# Takes the software centre's screenshot, data/screenshot.png, from the program itself: the
# real window on the offscreen platform at scale 2, with a result and the extended pane, in a
# scratch settings folder. Run it again when the window's look changes, and commit the file.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
TALLYPAD_HOME="$home" LC_ALL=C build/tests/desktop/take_screenshot data/screenshot.png
echo "Wrote data/screenshot.png"
