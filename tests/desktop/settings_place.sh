#!/bin/sh
# A run of the window with HOME and XDG_CONFIG_HOME in scratch folders leaves nothing new
# directly in HOME: the profile and its lock go to the config folder. A profile that an
# earlier version kept in HOME stays in use there, and no config folder is made. The
# terminal calculator reads the profile from the same place. A config folder that cannot be
# used (XDG_CONFIG_HOME names a regular file) is told, and the profile HOME keeps meanwhile
# is not taken for an earlier version's once the folder can be used again.
#   settings_place.sh TALLYPAD TALLYPAD_CLI SCRATCH
set -u
tallypad=$1
cli=$2
scratch=$3
case "$scratch" in */settings_place) rm -rf "$scratch" ;; *) echo "unexpected $scratch"; exit 2 ;; esac
status=0
fail() { echo "FAIL: $*"; status=1; }

# Runs the window until its profile lock appears, then ends it as a logout would; it must
# end with exit code $4 (0 unless given: a signal during a start-up message ends the process).
# Standard error goes to $scratch/stderr.
run_window() {
    env -u TALLYPAD_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$1" XDG_CONFIG_HOME="$2" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C "$tallypad" /nosplash 2>"$scratch/stderr" &
    pid=$!
    i=0
    while [ ! -e "$3" ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i + 1)); done
    [ -e "$3" ] || fail "$3 never appeared"
    # The lock is taken just before the window comes up; let it get there.
    sleep 1
    kill -TERM $pid
    wait $pid
    code=$?
    [ $code -eq "${4:-0}" ] || fail "the window ended with exit code $code"
}

# Stores ANSWER (8 bytes, a little-endian double, in hex) into profile $1, then asks the
# terminal calculator, run with HOME $2 and XDG_CONFIG_HOME $3, for ans: it must say $5.
answer_is_read() {
    { grep -v "^TALLYPAD ANSWER " "$1"; echo "TALLYPAD ANSWER $4"; } >"$1.new" && mv "$1.new" "$1"
    got=$(env -u TALLYPAD_HOME HOME="$2" XDG_CONFIG_HOME="$3" LC_ALL=C "$cli" ans)
    [ "$got" = "$5" ] || fail "tallypad-cli read ans $got from $1's place, not $5"
}

home=$scratch/fresh/home config=$scratch/fresh/config
mkdir -p "$home"
run_window "$home" "$config" "$config/tallypad/tallypad.ini.lock"
[ -z "$(ls -A "$home")" ] || fail "new in HOME: $(ls -A "$home" | xargs)"
[ -s "$config/tallypad/tallypad.ini" ] || fail "no profile in $config/tallypad"
answer_is_read "$config/tallypad/tallypad.ini" "$home" "$config" 0000000000004540 42
[ -z "$(ls -A "$home")" ] || fail "tallypad-cli made in HOME: $(ls -A "$home" | xargs)"

home=$scratch/kept/home config=$scratch/kept/config
mkdir -p "$home"
cp "$scratch/fresh/config/tallypad/tallypad.ini" "$home/tallypad.ini"
run_window "$home" "$config" "$home/tallypad.ini.lock"
[ ! -e "$config" ] || fail "a config folder was made although HOME holds the profile"
[ "$(ls -A "$home" | xargs)" = "tallypad.ini tallypad.ini.lock" ] ||
    fail "in HOME: $(ls -A "$home" | xargs)"
answer_is_read "$home/tallypad.ini" "$home" "$config" 0000000000001c40 7

home=$scratch/unusable/home config=$scratch/unusable/config-file
mkdir -p "$home"
: >"$config"
run_window "$home" "$config" "$home/tallypad.ini.lock" 143
grep -q "XDG_CONFIG_HOME" "$scratch/stderr" && grep -q "$config" "$scratch/stderr" ||
    fail "an unusable XDG_CONFIG_HOME was not told: $(cat "$scratch/stderr")"
[ -s "$home/tallypad.ini" ] || fail "no profile in HOME while the config folder is unusable"
answer_is_read "$home/tallypad.ini" "$home" "$config" 0000000000002240 9
rm "$config"
mkdir -p "$config"
run_window "$home" "$config" "$config/tallypad/tallypad.ini.lock"
[ -s "$config/tallypad/tallypad.ini" ] || fail "HOME's stand-in profile kept in use"
! grep -q "^tallypad:" "$scratch/stderr" || fail "a usable place was told: $(cat "$scratch/stderr")"
exit $status
