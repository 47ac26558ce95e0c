#!/usr/bin/env bash
# Builds the engine's tests and its corpus replay unoptimised (Debug) in build-debug/ and runs
# the ones that evaluate on a 256 KiB stack: unoptimised frames are several times larger, and
# the nesting bound must end runaway input there too. Only those two targets are built.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-debug -DCMAKE_BUILD_TYPE=Debug -DTALLYPAD_WINDOW=OFF -DTALLYPAD_BENCH=OFF \
    -DTALLYPAD_FUZZ_REPLAY=ON >/dev/null
cmake --build build-debug --target test_engine replay_engine --parallel "$(nproc)"
cd build-debug
ctest --output-on-failure -R '^(Stacks/SmallStack\.|Nesting/Runaway\.|fuzz\.engine$)' "$@"
