#!/usr/bin/env bash
# Start-up of the calculator window against a bare Qt 6 window, side by side in one run under
# Xvfb: milliseconds from exec to the first mapped window, and peak resident memory. A
# second baseline shows one line of text, which makes Qt load the fonts before mapping. The
# calculator runs once as it is and once with the German translation (and Qt's) loaded.
#   bench/startup.sh [RUNS] [TALLYPAD]     (defaults: 20 runs, build/tallypad)
# Needs xvfb and libxcb1-dev besides the build's own packages.
set -euo pipefail
cd "$(dirname "$0")/.."
for tool in xvfb-run cc pkg-config; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing" >&2; exit 2; }
done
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
    echo "label \$(TALLYPAD_HOME=$work/home $work/map_timer $work/bare_window label)"
    echo "tallypad \$(TALLYPAD_HOME=$work/home $work/map_timer $tallypad /nosplash)"
    echo "german \$(LANGUAGE=de TALLYPAD_HOME=$work/home $work/map_timer $tallypad /nosplash)"
done
INNER
chmod +x "$work/run.sh"
xvfb-run -a -s "-screen 0 1024x768x24" "$work/run.sh" 2>/dev/null > "$work/results"

median() { grep "^$1 " "$work/results" | cut -d' ' -f2 | sort -n |
           awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peak() { grep "^$1 " "$work/results" | cut -d' ' -f3 | sort -n | tail -1; }
for p in bare label tallypad german; do
    echo "$p $(median $p) $(peak $p)"
done | awk -v n="$runs" '
    { ms[$1] = $2; kib[$1] = $3 }
    END {
        printf "median of %d runs           ms  peak MiB\n", n
        printf "bare Qt 6 window         %6.1f %9.1f\n", ms["bare"], kib["bare"] / 1024
        printf "Qt 6 window with a label %6.1f %9.1f\n", ms["label"], kib["label"] / 1024
        printf "tallypad /nosplash       %6.1f %9.1f\n", ms["tallypad"], kib["tallypad"] / 1024
        printf "the same, LANGUAGE=de    %6.1f %9.1f\n", ms["german"], kib["german"] / 1024
        printf "tallypad / bare:  time %.2f, memory %.2f\n", ms["tallypad"] / ms["bare"], kib["tallypad"] / kib["bare"]
        printf "tallypad / label: time %.2f, memory %.2f\n", ms["tallypad"] / ms["label"], kib["tallypad"] / kib["label"]
        printf "German / bare:    time %.2f, memory %.2f\n", ms["german"] / ms["bare"], kib["german"] / kib["bare"]
    }'
