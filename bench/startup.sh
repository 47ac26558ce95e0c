#!/usr/bin/env bash
# Start-up of the calculator window against a bare Qt 6 window, side by side in one run under
# Xvfb: milliseconds from exec to the first mapped window, and peak resident memory.
#   bench/startup.sh [RUNS] [TALLYPAD]     (defaults: 20 runs, build/tallypad)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
tallypad=$(realpath "${2:-build/tallypad}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cc -O2 -o "$work/map_timer" bench/startup/map_timer.c $(pkg-config --cflags --libs xcb)
g++ -O2 -fPIC -o "$work/bare_window" bench/startup/bare_window.cpp \
    $(pkg-config --cflags --libs Qt6Widgets)
mkdir -p "$work/home"

cat > "$work/run.sh" <<INNER
#!/usr/bin/env bash
set -e
export QT_QPA_PLATFORM=xcb
runs=$runs
# Alternate the two, so that both see the same machine load.
for _ in \$(seq "\$runs"); do
    echo "bare \$(TALLYPAD_HOME=$work/home $work/map_timer $work/bare_window)"
    echo "tallypad \$(TALLYPAD_HOME=$work/home $work/map_timer $tallypad /nosplash)"
done
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/run.sh" 2>/dev/null > "$work/results"

median() { grep "^$1 " "$work/results" | cut -d' ' -f2 | sort -n |
           awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peak() { grep "^$1 " "$work/results" | cut -d' ' -f3 | sort -n | tail -1; }
bare_ms=$(median bare) app_ms=$(median tallypad)
bare_kib=$(peak bare) app_kib=$(peak tallypad)
awk -v bm="$bare_ms" -v am="$app_ms" -v bk="$bare_kib" -v ak="$app_kib" -v n="$runs" 'BEGIN {
    printf "bare Qt 6 window  %6.1f ms to map (median of %d), peak RSS %5.1f MiB\n", bm, n, bk / 1024
    printf "tallypad /nosplash %5.1f ms to map (median of %d), peak RSS %5.1f MiB\n", am, n, ak / 1024
    printf "ratios: time %.2f, memory %.2f\n", am / bm, ak / bk
}'
