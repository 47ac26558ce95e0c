#!/usr/bin/env bash
# Whole-process comparison of tallypad-cli with `bc -l` (hyperfine): one expression given on the
# command line, and 100,000 lines through standard input; then tallypad-cli's peak resident
# memory after 1,000 and after 1,000,000 lines. The two tools run in alternating order, round by
# round, so that a change in the machine's load falls on both: each figure is the median of the
# rounds' ratios, with the lowest and highest beside it.
#   bench/compare.sh            builds a Release tallypad-cli in build-bench/, then measures
#   ROUNDS=20 bench/compare.sh  more rounds (default 10)
#   CLI=path bench/compare.sh   measures that tallypad-cli instead of building one
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for tool in hyperfine bc python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /usr/bin/time ] || missing+=(time)
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ -n "${CLI:-}" ]; then
    cli=$(realpath "$CLI")
else
    cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALLYPAD_WINDOW=OFF -DTALLYPAD_BENCH=OFF >/dev/null
    cmake --build build-bench --parallel "$(nproc)" --target tallypad-cli >/dev/null
    cli="$PWD/build-bench/tallypad-cli"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TALLYPAD_HOME="$work" LC_ALL=C

echo '2+3*4' >"$work/one.txt"
# 100,000 lines: the rows of the engine benchmark's corpus in turn, in each tool's syntax
# (bc has s, c and l for sin, cos and ln, and no factorial).
python3 - "$work" <<'PY'
import sys
terms = "+".join(str(i) for i in range(1, 201))
nested = "(" * 100 + "1" + ")" * 100
rows = [
    ("42", "42"),
    ("2+3*4-5/2", "2+3*4-5/2"),
    ("((1+2)*(3-4))/((5+6)*(7-8))", "((1+2)*(3-4))/((5+6)*(7-8))"),
    ("sin(0.5)+cos(0.5)*sqrt(2)+ln(10)", "s(0.5)+c(0.5)*sqrt(2)+l(10)"),
    ("2^10+3^4-5!+4!", "2^10+3^4-120+24"),
    (terms, terms),
    (nested, nested),
    ("x=3;y=x*2+1;x*y+pi", "x=3;y=x*2+1;x*y+3.141592653589793"),
    ("f(3)+f(4)", "f(3)+f(4)"),
]
# The user function f(x) = x^2 + 2x + 1: a symbol file for us, a definition for bc.
with open(f"{sys.argv[1]}/symbols.txt", "w") as f:
    f.write("f(x)= x*x+2*x+1\n")
for tool, column in (("ours", 0), ("bc", 1)):
    with open(f"{sys.argv[1]}/lines.{tool}", "w") as f:
        if tool == "bc":
            f.write("define f(x) { return x*x+2*x+1; }\n")
        for i in range(100000):
            f.write(rows[i % len(rows)][column] + "\n")
PY

rounds=${ROUNDS:-10}
[ "$rounds" -ge 1 ] || { echo "ROUNDS must be at least 1" >&2; exit 2; }

# interleaved NAME OURS BC OUR-RUNS BC-RUNS HYPERFINE-OPTIONS...: each round one hyperfine run
# of each command, bc first in every second round; prints the median ratio bc/ours with its
# spread. A short command gets more runs, so that a burst of load is not most of its median.
interleaved() {
    local name=$1 ours=$2 bc=$3 ourRuns=$4 bcRuns=$5
    shift 5
    for ((round = 1; round <= rounds; round++)); do
        local order=(ours bc)
        ((round % 2)) || order=(bc ours)
        for tool in "${order[@]}"; do
            if [ "$tool" = ours ]; then
                hyperfine "$@" --runs "$ourRuns" --export-json "$work/$name.$round.ours.json" "$ours"
            else
                hyperfine "$@" --runs "$bcRuns" --export-json "$work/$name.$round.bc.json" "$bc"
            fi >/dev/null 2>"$work/$name.$round.log" || { cat "$work/$name.$round.log" >&2; exit 1; }
        done
    done
    python3 - "$work/$name" "$rounds" <<'PY'
import json, statistics, sys
stem, rounds = sys.argv[1], int(sys.argv[2])
ratios, our_times, bc_times = [], [], []
for r in range(1, rounds + 1):
    mine = json.load(open(f"{stem}.{r}.ours.json"))["results"][0]
    theirs = json.load(open(f"{stem}.{r}.bc.json"))["results"][0]
    ratios.append(theirs["median"] / mine["median"])
    our_times.append(mine["median"])
    bc_times.append(theirs["median"])
    runs = (len(mine["times"]), len(theirs["times"]))
ms = lambda t: f"{statistics.median(t) * 1000:.2f} ms"
print(f"bc/tallypad-cli = {statistics.median(ratios):.1f} "
      f"({min(ratios):.1f} to {max(ratios):.1f} over {rounds} rounds of {runs[0]} and {runs[1]} "
      f"runs; tallypad-cli {ms(our_times)}, bc -l {ms(bc_times)})")
PY
}

echo "Corpus: 100,000 lines, the 9 expression rows of bench_engine (42 ... f(3)+f(4)) in turn;"
echo "        lines.ours $(sha256sum <"$work/lines.ours" | cut -c1-16), lines.bc $(sha256sum <"$work/lines.bc" | cut -c1-16) (sha256)"

# Started without a shell: at a millisecond a run, the shell would be most of what is measured.
# (bc reads its file, then the empty standard input that hyperfine gives it.)
echo "One expression '2+3*4': $(interleaved one "$cli 2+3*4" "bc -l $work/one.txt" 30 30 \
    -N --warmup 10) (target: at least 1)"
echo "100,000 lines:          $(interleaved lines "$cli --import $work/symbols.txt <$work/lines.ours" \
    "bc -l <$work/lines.bc" 15 3 --warmup 1) (target: at least 25)"

# Peak resident memory of whole runs over the first 1,000 and all 1,000,000 lines of the
# corpus repeated, from GNU time: a child of python would count python's own pages from before
# its exec.
python3 - "$cli" "$work" <<'PY'
import subprocess, sys
cli, work = sys.argv[1], sys.argv[2]
lines = open(f"{work}/lines.ours").read().splitlines(keepends=True)
peaks = {}
for count in (1000, 1000000):
    path = f"{work}/memory.{count}"
    with open(path, "w") as f:
        for i in range(count):
            f.write(lines[i % len(lines)])
    with open(path) as stdin:
        run = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", f"{path}.peak", cli, "--import",
                              f"{work}/symbols.txt"], stdin=stdin, stdout=subprocess.DEVNULL)
    if run.returncode != 0:
        sys.exit(f"tallypad-cli failed on {count} lines")
    peaks[count] = int(open(f"{path}.peak").read().split()[-1])  # KiB
ratio = peaks[1000000] / peaks[1000]
print(f"Peak memory: {peaks[1000]} KiB after 1,000 lines, {peaks[1000000]} KiB after 1,000,000: "
      f"{ratio:.2f} times (target: at most 1.2)")
PY
