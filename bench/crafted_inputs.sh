#!/usr/bin/env bash
# Peak memory and time of the readers on twelve crafted inputs, each in a fresh home folder:
# what the terminal calculator and the window hold while they read oversized stored symbols,
# a huge profile, a long history and a huge input line. Every reader should stay within
# 64 MB and 0.5 s, the 1 GiB line within 1.2 times its length.
#   bench/crafted_inputs.sh [BUILD] [ROW]...     (default build/, every row)
# Memory is the maximum resident set size of /usr/bin/time -v. Time is user + system CPU:
# the window runs offscreen until it has been idle for half a second and is then closed
# with SIGTERM, so its CPU time is its start, the reading and its exit.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
shift || true
cli=$build/tallypad-cli
window=$build/tallypad
for program in "$cli" "$window" /usr/bin/time python3; do
    command -v "$program" >/dev/null || { echo "crafted_inputs.sh: $program is missing" >&2; exit 2; }
done

work=$(mktemp -d /tmp/crafted.XXXXXX)
trap 'rm -rf -- "$work"' EXIT

# A home with a profile: the records a new profile starts with, "Persistent input history"
# on, and the records that the generator given as Python writes after them.
profile() {
    local home=$work/$1
    mkdir -p "$home"
    python3 - "$home/tallypad.ini" "$2" <<'PY'
import sys
path, body = sys.argv[1], sys.argv[2]
with open(path, "w") as out:
    out.write("# TallyPad profile: application key bytes-in-hex\n")
    out.write("TALLYPAD VERSION 08020102\n")
    out.write("TALLYPAD OPTIONS 8405" + "8d05" + "00000000" * 5 + "01000000\n")
    def record(key, entries, times=1, chunk=1 << 20):
        """One record: the entries, repeated, in hex, written a chunk at a time."""
        out.write(f"TALLYPAD {key} ")
        data = b"".join(entries)
        block = (data * max(1, chunk // max(1, len(data)))).hex()
        per_block = max(1, chunk // max(1, len(data)))
        left = times
        while left >= per_block:
            out.write(block)
            left -= per_block
        out.write((data * left).hex())
        out.write("\n")
    exec(body)
PY
    echo "$home"
}

# Runs the terminal calculator or the window in HOME and prints "MiB cpu-seconds".
measure_cli() {
    local home=$1
    shift
    TALLYPAD_HOME=$home /usr/bin/time -v -o "$work/time" "$cli" "$@" >/dev/null 2>&1 || true
    report
}
measure_cli_stdin() {
    local home=$1 generate=$2
    bash -c "$generate" | TALLYPAD_HOME=$home /usr/bin/time -v -o "$work/time" "$cli" \
        >/dev/null 2>&1 || true
    report
}
measure_window() {
    local home=$1
    TALLYPAD_HOME=$home QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work \
        /usr/bin/time -v -o "$work/time" "$window" /nosplash >/dev/null 2>&1 &
    local timer=$! pid="" last=-1 still=0
    for _ in $(seq 600); do
        sleep 0.1
        [ -n "$pid" ] || pid=$(pgrep -P "$timer" || true)
        [ -n "$pid" ] && [ -r "/proc/$pid/stat" ] || continue
        local ticks
        ticks=$(awk '{ print $14 + $15 }' "/proc/$pid/stat" 2>/dev/null || echo -1)
        if [ "$ticks" = "$last" ]; then still=$((still + 1)); else still=0; last=$ticks; fi
        [ "$still" -ge 5 ] && break
    done
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null || true
    wait "$timer" || true
    report
}
report() {
    awk -F': ' '
        /Maximum resident set size/ { kib = $2 }
        /User time/ { cpu += $2 }
        /System time/ { cpu += $2 }
        END { printf "%.1f %.2f\n", kib / 1024, cpu }' "$work/time"
}

gib=$((1 << 30))
rows=(cli-variables-2M window-variables-2M cli-functions-2M window-functions-2M
      cli-profile-1G window-profile-1G window-history-10M cli-body-10M window-body-10M
      cli-declaration-10M window-declaration-10M cli-line-1G)
[ $# -gt 0 ] && rows=("$@")

variables='record("VARIABLES", [b"v%d\0" % i + bytes(8) for i in range(2000000)])'
functions='record("FUNCTIONS", [b"f%d(x)\0#*2\0" % i for i in range(2000000)])'
# About 1 GB of hex: the same small function, over and over.
huge='record("FUNCTIONS", [b"f(x)\0#*2\0"], times=(1 << 30) // 20)'
body='record("FUNCTIONS", [b"f(x)\0" + b"#+" * (5 << 20) + b"#\0"])'
declaration='record("VARIABLES", [b"a" * (10 << 20) + b"\0" + bytes(8)])'

home_for() {
    case $1 in
        *-variables-2M) [ -d "$work/variables" ] || profile variables "$variables" >/dev/null
                        echo "$work/variables" ;;
        *-functions-2M) [ -d "$work/functions" ] || profile functions "$functions" >/dev/null
                        echo "$work/functions" ;;
        *-profile-1G) [ -d "$work/huge" ] || profile huge "$huge" >/dev/null
                      echo "$work/huge" ;;
        *-body-10M) [ -d "$work/body" ] || profile body "$body" >/dev/null
                    echo "$work/body" ;;
        *-declaration-10M) [ -d "$work/declaration" ] || profile declaration "$declaration" >/dev/null
                           echo "$work/declaration" ;;
        window-history-10M) profile history '' >/dev/null
                            seq 10000000 > "$work/history/tallypad.his"
                            echo "$work/history" ;;
        cli-line-1G) mkdir -p "$work/line"; echo "$work/line" ;;
        *) echo "crafted_inputs.sh: no row $1" >&2; exit 2 ;;
    esac
}

printf "%-24s %9s %7s  %s\n" "crafted input" "peak MiB" "cpu s" "within"
for row in "${rows[@]}"; do
    home=$(home_for "$row")
    case $row in
        cli-line-1G) result=$(measure_cli_stdin "$home" \
                         "{ yes 1+ | tr -d '\n' | head -c $((gib - 1)); echo 1; }") ;;
        cli-body-10M) result=$(measure_cli "$home" 'f(1)') ;;
        cli-variables-2M) result=$(measure_cli "$home" v0) ;;
        cli-*) result=$(measure_cli "$home" 1) ;;
        window-*) result=$(measure_window "$home") ;;
    esac
    read -r mib cpu <<<"$result"
    if [ "$row" = cli-line-1G ]; then
        limit=$(awk -v g=$gib 'BEGIN { print 1.2 * g / 1048576 }')
        within=$(awk -v m="$mib" -v l="$limit" 'BEGIN { print (m <= l) ? "yes" : "no" }')
    else
        within=$(awk -v m="$mib" -v c="$cpu" 'BEGIN { print (m <= 64 && c <= 0.5) ? "yes" : "no" }')
    fi
    printf "%-24s %9s %7s  %s\n" "$row" "$mib" "$cpu" "$within"
    # The two readers of one input share its home; the 1 GB one goes as soon as both ran.
    case $row in
        window-profile-1G | window-history-10M | cli-line-1G) rm -rf -- "$home" ;;
    esac
done
