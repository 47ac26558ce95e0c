#!/usr/bin/env bash
# Builds TallyPad with AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow
# included) in build-asan/ and runs every test there: the whole suite, window tests
# included, and a replay of every fuzz corpus, each harness on a 256 KiB stack. Any
# sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLYPAD_SANITIZE=ON \
    -DTALLYPAD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$(nproc)"

export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1:strict_string_checks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
cd build-asan
ctest --output-on-failure --parallel "$(nproc)" "$@"
