#!/bin/sh
# The directory the window is started from stays current: a relative "/import" name is found
# there, not beside the program, and its symbols reach the profile.
#   starting_directory.sh TALLYPAD SCRATCH
set -u
tallypad=$1
scratch=$2
case "$scratch" in */starting_directory) rm -rf "$scratch" ;; *) echo "unexpected $scratch"; exit 2 ;; esac
mkdir -p "$scratch/home" "$scratch/started"
printf 'started_here = 42\n' >"$scratch/started/syms.txt"
cd "$scratch/started" || exit 2
env -u DISPLAY -u WAYLAND_DISPLAY TALLYPAD_HOME="$scratch/home" QT_QPA_PLATFORM=offscreen \
    LC_ALL=C "$tallypad" /nosplash /import syms.txt &
pid=$!
# The import stores the symbols; a file not found would leave a message box open instead.
i=0
while ! grep -q "VARIABLES" "$scratch/home/tallypad.ini" 2>/dev/null && [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
done
kill -TERM $pid
wait $pid
if ! grep -q "VARIABLES" "$scratch/home/tallypad.ini" 2>/dev/null; then
    echo "FAIL: /import syms.txt was not read from the starting directory"
    exit 1
fi
