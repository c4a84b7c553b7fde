#!/usr/bin/env bash
# Installs the game to an empty prefix and checks what desktops read there: the menu entry, the icons and the metainfo.
# desktop_files_test.sh BUILD_FOLDER SOURCE_FOLDER PICTURES_URL
set -euo pipefail
build=$1
source=$2
pictures=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
id=org.velmora.Velmora

fail() {
    echo "FAILED: $*"
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"

for size in 16 22 24 32 48 64 128 256 512; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    # A PNG's width and height follow its signature and the header's length and name, as 32-bit numbers.
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$icon" 2>/dev/null | xargs)" = "$size $size" ] || fail "no $size px icon"
done
[ -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for key in Icon StartupWMClass; do
    grep -qx "$key=$id" "$prefix/share/applications/$id.desktop" || fail "the entry's $key is not $id"
done

# A picture that is renamed or removed in the repository must not leave the metainfo pointing at nothing.
for url in $(grep -o '<image>[^<]*' "$prefix/share/metainfo/$id.metainfo.xml" | sed 's/<image>//'); do
    [[ $url == "$pictures"* ]] || fail "the screenshot $url is not among the repository's files"
    [ -f "$source/${url#"$pictures"}" ] || fail "the screenshot $url names no file of the repository"
done

# The newest release there is the one that the program says it is.
newest=$(grep -o '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml" | head -1 | cut -d'"' -f2)
[ "$("$prefix/bin/velmora" --version)" = "Velmora $newest" ] || fail "the metainfo's newest release is $newest"
echo "The installed entry, icons and metainfo are complete and valid"
