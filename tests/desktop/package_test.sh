#!/usr/bin/env bash
# Builds the Debian package, unpacks it and plays its program from there, far from the build folder.
# package_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/log" 2>&1 || fail "no package: $(cat "$work/log")"
package=$work/velmora_${version}_amd64.deb
[ -f "$package" ] || fail "the package is not named velmora_${version}_amd64.deb: $(ls "$work")"
dpkg-deb -f "$package" Depends | grep -q "libsdl2-2.0-0" || fail "it depends on $(dpkg-deb -f "$package" Depends)"
lintian --fail-on error "$package" || fail "lintian found errors"

dpkg-deb -x "$package" "$work/root"
! grep -q "$build" "$work/root/usr/bin/velmora" || fail "the program holds the build folder's path"
[ "$("$work/root/usr/bin/velmora" --version)" = "Velmora $version" ] || fail "the unpacked program does not run"
zcat "$work/root/usr/share/doc/velmora/changelog.gz" | head -1 | grep -qF "velmora ($version)" ||
    fail "the changelog's newest entry is not $version"
for folder in content sounds; do
    [ -d "$work/root/usr/share/velmora/$folder" ] || fail "no $folder where the program looks for it"
done
echo "The package builds, passes lintian and its program runs"
