#!/usr/bin/env bash
# Builds the Debian package of the build in build/ (CPack's DEB generator), checks it with
# lintian, failing on any error or warning, then unpacks it into a scratch root (dpkg -x) and
# runs tallypad-cli from there. The package is left in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

# dpkg-shlibdeps (dpkg-dev) finds the dependencies; file and strip are CPack's own helpers.
scripts/install-missing.sh lintian dpkg-dev file binutils
scripts/setup.sh

rm -f build/tallypad_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/tallypad_*.deb)
echo "Built $deb"
dpkg-deb --field "$deb" Depends Recommends

lintian --fail-on error,warning "$deb" 2> >(grep -v 'running with root privileges' >&2)
echo "lintian: no error or warning"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
id=io.github.tallypad.TallyPad
for file in usr/bin/tallypad usr/share/man/man1/tallypad.1.gz usr/share/man/man1/tallypad-cli.1.gz \
            usr/share/applications/$id.desktop usr/share/metainfo/$id.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/doc/tallypad/copyright \
            usr/share/doc/tallypad/changelog.gz; do
    [ -f "$root/$file" ] || { echo "FAIL: the package lacks /$file" >&2; exit 1; }
done
sum=$(TALLYPAD_HOME="$root" "$root/usr/bin/tallypad-cli" 1+1)
[ "$sum" = 2 ] || { echo "FAIL: tallypad-cli 1+1 from the package printed '$sum'" >&2; exit 1; }
echo "tallypad-cli 1+1 from the unpacked package: $sum"
