#!/bin/sh
# A run of the window with HOME and XDG_CONFIG_HOME in scratch folders leaves nothing new
# directly in HOME: the profile and its lock go to the config folder. A profile that an
# earlier version kept in HOME stays in use there, and no config folder is made.
#   settings_place.sh TALLYPAD SCRATCH
set -u
tallypad=$1
scratch=$2
case "$scratch" in */settings_place) rm -rf "$scratch" ;; *) echo "unexpected $scratch"; exit 2 ;; esac
status=0
fail() { echo "FAIL: $*"; status=1; }

# Runs the window until its profile lock appears, then ends it as a logout would.
run_window() {
    env -u TALLYPAD_HOME -u DISPLAY -u WAYLAND_DISPLAY HOME="$1" XDG_CONFIG_HOME="$2" \
        QT_QPA_PLATFORM=offscreen LC_ALL=C "$tallypad" /nosplash &
    pid=$!
    i=0
    while [ ! -e "$3" ] && [ $i -lt 200 ]; do sleep 0.1; i=$((i + 1)); done
    [ -e "$3" ] || fail "$3 never appeared"
    # The lock is taken just before the window comes up; let it get there.
    sleep 1
    kill -TERM $pid
    wait $pid || fail "the window ended with exit code $?"
}

home=$scratch/fresh/home config=$scratch/fresh/config
mkdir -p "$home"
run_window "$home" "$config" "$config/tallypad/tallypad.ini.lock"
[ -z "$(ls -A "$home")" ] || fail "new in HOME: $(ls -A "$home" | xargs)"
[ -s "$config/tallypad/tallypad.ini" ] || fail "no profile in $config/tallypad"

home=$scratch/kept/home config=$scratch/kept/config
mkdir -p "$home"
cp "$scratch/fresh/config/tallypad/tallypad.ini" "$home/tallypad.ini"
run_window "$home" "$config" "$home/tallypad.ini.lock"
[ ! -e "$config" ] || fail "a config folder was made although HOME holds the profile"
[ "$(ls -A "$home" | xargs)" = "tallypad.ini tallypad.ini.lock" ] ||
    fail "in HOME: $(ls -A "$home" | xargs)"
exit $status
