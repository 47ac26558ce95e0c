#!/bin/sh
# Runs each example of a manual page's EXAMPLES section in a scratch folder and home, and
# compares what it prints (standard output and error together) with the lines the page shows
# after it. An example is a line "$ command" in an .EX block.
#   examples.sh PAGE BINDIR WORK
set -eu
page=$1 bindir=$2 work=$3
case "$work" in */examples.*) rm -rf "$work" ;; *) echo "unexpected folder $work" >&2; exit 1 ;; esac
mkdir -p "$work/home"

# The roff escapes the examples use, back to the characters a user types.
sed -n '/^\.SH EXAMPLES/,/^\.SH /p' "$page" | sed -n '/^\.EX/,/^\.EE/p' | grep -v '^\.E[XE]' |
    sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\e/\\/g' >"$work/examples"
[ -s "$work/examples" ] || { echo "FAIL: $page has no examples" >&2; exit 1; }

# One file pair per example: N.cmd and the N.out it should print.
awk -v dir="$work" '
    /^\$ / { n++; cmd = dir "/" n ".cmd"; out = dir "/" n ".out"
             print substr($0, 3) > cmd; close(cmd); printf "" > out; next }
    n      { print >> out }' "$work/examples"

failed=0 count=0
for cmd in "$work"/*.cmd; do
    count=$((count + 1))
    expected=${cmd%.cmd}.out got=${cmd%.cmd}.got
    (cd "$work" && env -i PATH="$bindir:/usr/bin:/bin" LC_ALL=C TALLYPAD_HOME="$work/home" \
        HOME="$work/home" XDG_STATE_HOME="$work/home/state" sh -c "$(cat "$cmd")" \
        >"$got" 2>&1 </dev/null) || true
    if ! cmp -s "$expected" "$got"; then
        echo "FAIL: \$ $(cat "$cmd")" >&2
        diff "$expected" "$got" >&2 || true
        failed=$((failed + 1))
    fi
done
echo "$count examples, $failed failed"
[ "$failed" -eq 0 ]
