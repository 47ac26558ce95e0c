#!/usr/bin/env bash
# What the splash adds to start-up: the same start-up sequence with and without "/nosplash",
# side by side in one hyperfine run. Each run goes from the command line to the shown window
# and its normal shut-down (bench/startup/splash_run.cpp). The splash's design holds each of
# its three progress texts for 90 ms, so it should add about 270 ms, at most 297 ms.
#   bench/startup_splash.sh [RUNS]     (default 20; builds a Release tree in build-bench/)
# Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v hyperfine >/dev/null; then
    echo "startup_splash.sh: hyperfine is missing; install it with: sudo apt-get install hyperfine" >&2
    exit 2
fi
for tool in jq pkg-config g++; do
    command -v "$tool" >/dev/null || { echo "startup_splash.sh: $tool is missing" >&2; exit 2; }
done
runs=${1:-20}

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALLYPAD_BENCH=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target tallypad_ui >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
g++ -std=c++20 -O2 -fPIC -Isrc -o "$work/splash_run" bench/startup/splash_run.cpp \
    build-bench/libtallypad_ui.a build-bench/libtallypad_core.a \
    $(pkg-config --cflags --libs Qt6Widgets)

mkdir -p "$work/home"
export TALLYPAD_HOME="$work/home" QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" LC_ALL=C
hyperfine -N --warmup 3 --runs "$runs" --export-json "$work/runs.json" \
    -n "splash" "$work/splash_run" -n "/nosplash" "$work/splash_run /nosplash"
jq -r '.results | map({(.command): .median}) | add |
    ((.["splash"] - .["/nosplash"]) * 1000) as $added |
    "median: splash \(.["splash"] * 1000 | floor) ms, /nosplash \(.["/nosplash"] * 1000 | floor) ms;" +
    " the splash adds \($added | floor) ms (designed 270 ms, at most 297 ms: " +
    (if $added <= 297 then "within" else "over" end) + ")"' "$work/runs.json"
