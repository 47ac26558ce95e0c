#!/bin/sh
# The installed tree, one part per call, each checked with the tool made for it:
#   installed_tree.sh install CMAKE BUILD STAGE PREFIX   (installs with DESTDIR=STAGE)
#   installed_tree.sh entry|metainfo|manuals|icons|licence STAGE PREFIX APP_ID SOURCE
set -eu
part=$1
shift
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
need() { command -v "$1" >/dev/null || fail "$1 is missing; scripts/setup.sh installs it"; }
# "WIDTH HEIGHT" of a PNG picture: the header's, big-endian from byte 16.
png_size() {
    [ "$(od -An -tx1 -N8 "$1" | tr -d ' ')" = 89504e470d0a1a0a ] || fail "$1 is no PNG"
    od -An -tu4 --endian=big -j16 -N8 "$1" | xargs
}
# Runs a checker whose every output line is a finding.
silent() {
    out=$("$@" 2>&1) || { echo "$out"; fail "$* failed"; }
    [ -z "$out" ] || { echo "$out"; fail "$* reported the findings above"; }
}

if [ "$part" = install ]; then
    cmake=$1 build=$2 stage=$3 prefix=$4
    case "$stage" in */stage) rm -rf "$stage" ;; *) fail "unexpected stage folder $stage" ;; esac
    DESTDIR="$stage" "$cmake" --install "$build" --prefix "$prefix" >/dev/null
    # Every file lies below the prefix and has landed below DESTDIR (the manifest lists the
    # paths without DESTDIR).
    [ -s "$build/install_manifest.txt" ] || fail "nothing was installed"
    while read -r file; do
        case "$file" in "$prefix"/*) [ -f "$stage$file" ] || fail "$stage$file is missing" ;;
                        *) fail "$file lies outside $prefix" ;; esac
    done <"$build/install_manifest.txt"
    for program in tallypad tallypad-cli; do
        [ -x "$stage$prefix/bin/$program" ] || fail "bin/$program is not installed"
    done
    exit 0
fi

root=$1$2 id=$3 stage_dir=$1 source=$4
label=$("$root/bin/tallypad" --version | sed -n '1s/^tallypad //p')
[ -n "$label" ] || fail "the installed tallypad prints no version"
case "$part" in
entry)
    need desktop-file-validate
    entry=$root/share/applications/$id.desktop
    silent desktop-file-validate "$entry"
    grep -qx 'Categories=Utility;Calculator;' "$entry" || fail "categories"
    exec=$(sed -n 's/^Exec=//p' "$entry")
    [ -x "$root/bin/$exec" ] || fail "Exec=$exec is not an installed program"
    grep -qx "Icon=$id" "$entry" || fail "the icon is not named $id"
    [ -f "$root/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon named $id"
    ;;
metainfo)
    need appstreamcli
    metainfo=$root/share/metainfo/$id.metainfo.xml
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    grep -q "<release version=\"$label\"" "$metainfo" || fail "the release is not $label"
    grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "licence"
    grep -q "<launchable type=\"desktop-id\">$id.desktop<" "$metainfo" || fail "launchable"
    [ -f "$root/share/applications/$id.desktop" ] || fail "the launchable is not installed"
    grep -q '<screenshot type="default">' "$metainfo" || fail "no screenshot"
    grep -q '<developer id="[a-z][a-z0-9.]*">' "$metainfo" || fail "no developer id"
    grep -q '<name>TallyPad developers</name>' "$metainfo" || fail "no developer name"
    grep -q '<url type="bugtracker">https\{0,1\}://' "$metainfo" || fail "no bug tracker"
    # The screenshot is the repository's file whose path its address ends in, at its size.
    image=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\([^<]*\)<.*|\1 \2 \3|p' "$metainfo")
    # shellcheck disable=SC2086
    set -- $image
    [ $# -eq 3 ] || fail "no source image with its width and height"
    url=$3 path=${3#*://}
    while [ ! -f "$source/$path" ]; do
        case "$path" in */*) path=${path#*/} ;; *) fail "$url names no file of the repository" ;; esac
    done
    [ "$(png_size "$source/$path")" = "$1 $2" ] || fail "$path is not $1 x $2"
    # Every release of NEWS with its date, in its order, and no other.
    news=$(sed -n 's/^Version \([^ ,]*\), \(.*\)$/\1 \2/p' "$source/NEWS")
    releases=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")
    [ -n "$news" ] && [ "$news" = "$releases" ] || fail "releases '$releases', NEWS '$news'"
    ;;
manuals)
    need groff
    need man
    for program in tallypad tallypad-cli; do
        packed=$root/share/man/man1/$program.1.gz
        [ -f "$packed" ] || fail "no manual page for $program"
        page=$stage_dir/$program.1
        gzip -dc "$packed" >"$page"
        silent groff -man -ww -z -K utf8 "$page"
        out=$(man --warnings -l -Tutf8 -Z "$packed" 2>&1 >/dev/null) || fail "man $packed"
        [ -z "$out" ] || { echo "$out"; fail "man --warnings $packed"; }
        # Every section of the language is there.
        for heading in EXPRESSIONS NUMBERS OPERATORS '"BUILT-IN FUNCTIONS"' DISPLAY \
                       '"SYMBOL FILES"' EXAMPLES; do
            grep -qx "\.SH $heading" "$page" || fail "$program.1 lacks $heading"
        done
        grep -q "^\\.TH .*\"$program $label\"" "$page" || fail "$program.1 is not of $label"
        grep -q "^$program \\\\- " "$page" || fail "$program.1 has no NAME line"
        grep -q '^\.SH ENVIRONMENT' "$page" || fail "$program.1 lacks its ENVIRONMENT section"
    done
    ;;
icons)
    for size in 16 22 24 32 48 64 128 256; do
        png=$root/share/icons/hicolor/${size}x$size/apps/$id.png
        [ -f "$png" ] || fail "no $size px icon"
        [ "$(png_size "$png")" = "$size $size" ] || fail "$png is not $size x $size"
    done
    svg=$root/share/icons/hicolor/scalable/apps/$id.svg
    grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || fail "$svg is no SVG"
    ;;
licence)
    grep -q '^MIT License' "$root/share/doc/tallypad/LICENSE" || fail "no MIT licence"
    ;;
*)
    fail "unknown part $part"
    ;;
esac
