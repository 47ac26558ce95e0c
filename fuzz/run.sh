#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in build-fuzz/ (installing clang and its
# run-time libraries when missing) and fuzzes one harness, starting from its seeds.
#   fuzz/run.sh HARNESS [SECONDS] [libFuzzer options...]
# New inputs go to build-fuzz/work/HARNESS, crashes to build-fuzz/artifacts/HARNESS/.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(clang libclang-rt-14-dev)
scripts/install-missing.sh "${packages[@]}"

harness=${1:?usage: fuzz/run.sh HARNESS [SECONDS] [libFuzzer options...]}
seconds=${2:-300}
shift $(($# < 2 ? $# : 2))
[ -d "fuzz/corpus/$harness" ] || { echo "no harness named $harness" >&2; exit 2; }

CXX=clang++ cmake -S fuzz -B build-fuzz >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${harness}_fuzz"

work=build-fuzz/work/$harness
artifacts=build-fuzz/artifacts/$harness
mkdir -p "$work" "$artifacts"
cp -n "fuzz/corpus/$harness"/* "$work"/
dict=fuzz/engine.dict
case $harness in profile | history) dict=fuzz/profile.dict ;; format) dict= ;; esac
exec "build-fuzz/${harness}_fuzz" "$work" ${dict:+-dict=$dict} -max_len=8192 \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$@"
