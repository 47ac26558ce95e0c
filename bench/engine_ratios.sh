#!/usr/bin/env bash
# The engine benchmark's rows as ratios against muparser, from one run of build/bench/bench_engine
# (or BENCH=path): per row the whole EXE (tallypad) and parse-and-evaluate alone (engine), with
# their geometric means. By default every benchmark runs 20 times in a random order and each
# time is the median of its runs, so that a change in the machine's load falls on all alike;
# arguments given replace those settings (e.g. --benchmark_min_time=0.5 for one long run each).
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${BENCH:-build/bench/bench_engine}
json=$(mktemp)
trap 'rm -f "$json"' EXIT
[ $# -gt 0 ] || set -- --benchmark_enable_random_interleaving=true --benchmark_repetitions=20 \
    --benchmark_min_time=0.05
"$bench" --benchmark_format=json "$@" >"$json"
python3 - "$json" <<'PY'
import json, math, sys
runs = [b for b in json.load(open(sys.argv[1]))["benchmarks"]
        if b.get("run_type", "iteration") == "iteration" or b.get("aggregate_name") == "median"]
times = {}
for b in runs:
    row, kind = b["run_name"].split("/")[:2]
    if b.get("aggregate_name") == "median" or (row, kind) not in times:
        times[row, kind] = b["real_time"]
order = {b["run_name"].split("/")[0]: b.get("family_index", 0) for b in runs}
rows = sorted(dict.fromkeys(row for row, _ in times), key=lambda row: order[row])
geo = lambda values: math.exp(sum(map(math.log, values)) / len(values))
whole, alone = [], []
print(f"{'row':26} {'tallypad ns':>11} {'muparser ns':>11} {'whole EXE':>9} {'engine':>7}")
for row in rows:
    ours, engine, theirs = (times[row, k] for k in ("tallypad", "engine", "muparser"))
    whole.append(theirs / ours)
    alone.append(theirs / engine)
    flag = "" if whole[-1] >= 10 else "  (under 10)"
    print(f"{row:26} {ours:11.1f} {theirs:11.1f} {whole[-1]:8.1f}x {alone[-1]:6.1f}x{flag}")
print(f"{'geometric mean':26} {'':11} {'':11} {geo(whole):8.1f}x {geo(alone):6.1f}x")
PY
