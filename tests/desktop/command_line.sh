#!/bin/sh
# "--help" (or "-h") and "--version" answer on standard output and exit 0 without a display;
# where a switch awaits a name they are that name, and the window (here: no display) is tried.
#   command_line.sh TALLYPAD SCRATCH
set -u
tallypad=$1
scratch=$2
mkdir -p "$scratch"
status=0
# arguments | exit code | first line of standard output (or of standard error for code 1)
while IFS='|' read -r arguments code first; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TALLYPAD_HOME="$scratch" \
          "$tallypad" $arguments 2>"$scratch/stderr")
    got=$?
    [ "$code" -eq 1 ] && out=$(cat "$scratch/stderr")
    line=$(printf '%s\n' "$out" | head -n 1)
    case "$line" in
    "$first"*) [ "$got" -eq "$code" ] || { echo "'$arguments': exit $got, not $code"; status=1; } ;;
    *) echo "'$arguments': '$line', not '$first...' (exit $got)"; status=1 ;;
    esac
    if [ "$code" -eq 0 ] && [ -s "$scratch/stderr" ]; then
        echo "'$arguments' wrote to standard error:"; cat "$scratch/stderr"; status=1
    fi
done <<'CASES'
--help|0|Usage: tallypad [SWITCH]...
--version|0|tallypad 2.1A8
/nosplash --version|0|tallypad 2.1A8
--version --help|0|tallypad 2.1A8
/ini --help|1|tallypad: no display to open
/import --version|1|tallypad: no display to open
--HELP|1|tallypad: no display to open
-h|0|Usage: tallypad [SWITCH]...
/nosplash -h|0|Usage: tallypad [SWITCH]...
-H|1|tallypad: no display to open
CASES
exit $status
