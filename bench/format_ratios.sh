#!/usr/bin/env bash
# The format benchmark's rows as the to_chars path's time over the digit routine's, from one
# run of build/bench/bench_format (or BENCH=path), with their geometric mean per formatter.
# By default every benchmark runs 20 times in a random order and each time is the median of its
# runs; arguments given replace those settings.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -gt 0 ] || set -- --benchmark_enable_random_interleaving=true --benchmark_repetitions=20 \
    --benchmark_min_time=0.05
"${BENCH:-build/bench/bench_format}" --benchmark_format=json "$@" | python3 /dev/fd/3 3<<'PY'
import json, math, sys
times = {}
for b in sorted(json.load(sys.stdin)["benchmarks"], key=lambda b: b["family_index"]):
    key = tuple(b["run_name"].rsplit("/", 1))
    # One run each has no aggregates; with repetitions the median comes after the runs.
    if b.get("aggregate_name") == "median" or (b["run_type"] == "iteration" and key not in times):
        times[key] = b["real_time"]
rows = list(dict.fromkeys(row for row, _ in times))
ratios = {}
print(f"{'row':32} {'digits ns':>9} {'to_chars ns':>11} {'ratio':>6}")
for row in rows:
    ours, theirs = times[row, "digits"], times[row, "to_chars"]
    ratios.setdefault(row.split("/")[1], []).append(theirs / ours)
    print(f"{row:32} {ours:9.1f} {theirs:11.1f} {theirs / ours:5.2f}x")
for mode, values in ratios.items():
    geo = math.exp(sum(map(math.log, values)) / len(values))
    print(f"{'geometric mean ' + mode:32} {'':9} {'':11} {geo:5.2f}x")
PY
