#!/usr/bin/env bash
# Builds TallyPad and starts it: the window on a desktop, the terminal calculator without one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -x build/tallypad ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
    exec build/tallypad "$@"
fi
if [ ! -x build/tallypad ]; then
    echo "The calculator window is not built yet; starting the terminal calculator." >&2
else
    echo "No display found; starting the terminal calculator." >&2
fi
exec build/tallypad-cli "$@"
