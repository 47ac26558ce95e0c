#!/bin/sh
# Every translation file holds every text the sources mark, and each is finished: lupdate
# run into a scratch copy must change nothing, and no entry may be left unfinished.
#   complete.sh SOURCE_ROOT SCRATCH
set -u
root=$1 scratch=$2
rm -rf "$scratch" && mkdir -p "$scratch" || exit 2
cp "$root"/translations/*.ts "$scratch"/ || exit 2
"$root"/scripts/update-translations.sh "$scratch" || exit 2
status=0
for ts in "$root"/translations/*.ts; do
    copy=$scratch/$(basename "$ts")
    if ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") is not up to date with the sources (scripts/update-translations.sh):"
        diff "$ts" "$copy" | head -40
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$copy")
    if [ "$unfinished" -ne 0 ]; then
        echo "$(basename "$ts"): $unfinished unfinished entries:"
        grep -B3 'type="unfinished"' "$copy" | grep '<source>' | head -20
        status=1
    fi
done
exit $status
