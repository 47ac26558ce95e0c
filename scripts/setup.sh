#!/usr/bin/env bash
# Installs the missing build and test packages, then configures and builds in build/.
# Safe to run again: installs only what is missing and rebuilds incrementally.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          qt6-base-dev qt6-qpa-plugins libedit-dev libmuparser-dev locales)
# The window's Wayland platform; manual pages from --help; the validators of the install tests.
packages+=(qt6-wayland help2man desktop-file-utils appstream groff-base man-db)
# The plot window's SVG export.
packages+=(qt6-svg-dev)
# Qt's translation tools (lupdate, lrelease) and its own translations of the standard dialogs.
packages+=(qt6-l10n-tools qt6-translations-l10n)
scripts/install-missing.sh "${packages[@]}"

cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" >/dev/null
cmake --build build --parallel "$(nproc)"
