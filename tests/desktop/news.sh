#!/bin/sh
# The metainfo's releases as data/write_metainfo.cmake reads them from NEWS: a table of NEWS
# files, each with what the script must say (a bad file stops it) or the release it writes.
#   news.sh CMAKE SOURCE PROGRAM SCRATCH
set -eu
cmake=$1 source=$2 program=$3 scratch=$4
case "$scratch" in */news) rm -rf "$scratch" ;; *) echo "unexpected scratch $scratch" >&2; exit 1 ;; esac
mkdir -p "$scratch"
label=$("$program" --version | sed -n '1s/^tallypad //p')
failures=0

# run NAME EXPECTED NEWS-TEXT: EXPECTED is a fragment of the message, or of the written file
# when it begins with "<".
run() {
    name=$1 expected=$2
    printf '%s' "$3" >"$scratch/NEWS"
    out=$scratch/io.github.tallypad.TallyPad.metainfo.xml
    rm -f "$out"
    said=$("$cmake" -DPROGRAM="$program" -DINPUT="$source/data/tallypad.metainfo.xml.in" \
        -DOUTPUT="$out" -DNEWS="$scratch/NEWS" -DSCREENSHOT="$source/data/screenshot.png" \
        -DTALLYPAD_APP_ID=io.github.tallypad.TallyPad -DTALLYPAD_HOMEPAGE=https://example.org \
        -DTALLYPAD_BUGTRACKER_URL=https://example.org/issues \
        -DTALLYPAD_SCREENSHOT_URL=https://example.org/screenshot.png \
        -P "$source/data/write_metainfo.cmake" 2>&1) && status=0 || status=$?
    case "$expected" in
    "<"*)
        if [ "$status" -ne 0 ] || ! grep -qF "$expected" "$out" ||
            ! appstreamcli validate --no-net "$out" >/dev/null; then
            echo "FAIL: $name: status $status, expected $expected in:"; cat "$out" 2>/dev/null
            echo "$said"; failures=$((failures + 1))
        fi ;;
    *)
        if [ "$status" -eq 0 ] || ! printf '%s' "$said" | tr '\n' ' ' | tr -s ' ' | grep -qF "$expected"; then
            echo "FAIL: $name: status $status, expected '$expected' in: $said"
            failures=$((failures + 1))
        fi ;;
    esac
}

nl='
'
run "empty file" "the newest release is ''" ""
run "newest is not the program's" "the newest release is '9.9', the program is $label" \
    "Version 9.9, 2027-01-02$nl- Notes.$nl"
run "older version on top" "the newest release is '2.0'" \
    "Version 2.0, 2027-01-02$nl- Older.$nl${nl}Version $label, 2027-01-01$nl- Newer.$nl"
run "date in words" "'2 January 2027' is no date" "Version $label, 2 January 2027$nl- Notes.$nl"
run "dates out of order" "2.0 is dated after the release above it" \
    "Version $label, 2027-01-01$nl- New.$nl${nl}Version 2.0, 2027-01-02$nl- Old.$nl"
run "release without notes" "release $label has no notes" "Version $label, 2027-01-02$nl$nl"
run "stray line" "NEWS:3: neither a release, a note nor a note's next line: 'stray'" \
    "Version $label, 2027-01-02$nl- Notes.${nl}stray$nl"
run "continuation without a note" "NEWS:2: neither a release" \
    "Version $label, 2027-01-02$nl  adrift$nl"
run "signs of XML and of CMake lists" \
    "<li>a &amp; b &lt;c&gt;; [d e]</li>" \
    "Intro text.$nl${nl}Version $label, 2027-01-02$nl- a & b <c>; [d$nl  e]$nl- Second.$nl"
run "two releases" \
    "<release version=\"2.0\" date=\"2026-12-23\">" \
    "Version $label, 2027-01-02$nl- New.$nl${nl}Version 2.0, 2026-12-23$nl- Old.$nl"
[ "$failures" -eq 0 ]
