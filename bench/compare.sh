#!/usr/bin/env bash
# Whole-process comparison of tallypad-cli with `bc -l` (hyperfine): one expression given on the
# command line, and 100,000 lines through standard input. Prints the median ratios.
#   bench/compare.sh     builds a Release tallypad-cli in build-bench/, then measures
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for tool in hyperfine bc python3; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DTALLYPAD_WINDOW=OFF -DTALLYPAD_BENCH=OFF >/dev/null
cmake --build build-bench --parallel "$(nproc)" --target tallypad-cli >/dev/null
cli="$PWD/build-bench/tallypad-cli"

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

median_ratio() {  # the median time of bc -l over that of tallypad-cli, from hyperfine's JSON
    python3 - "$1" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
ours, bc = results[0]["median"], results[1]["median"]
print(f"tallypad-cli {ours * 1000:.2f} ms, bc -l {bc * 1000:.2f} ms: bc/tallypad-cli = {bc / ours:.1f}")
PY
}

# Started without a shell: at a millisecond a run, the shell would be most of what is measured.
# (bc reads its file, then the empty standard input that hyperfine gives it.)
hyperfine -N --warmup 20 --runs 300 --export-json "$work/one.json" \
    "$cli 2+3*4" "bc -l $work/one.txt"
echo "One expression: $(median_ratio "$work/one.json") (target: at least 1)"

hyperfine --warmup 1 --runs 10 --export-json "$work/lines.json" \
    "$cli --import $work/symbols.txt <$work/lines.ours" "bc -l <$work/lines.bc"
echo "100,000 lines:  $(median_ratio "$work/lines.json") (target: at least 20)"
