#!/usr/bin/env bash
# The Debian package, as a player gets it: built from this tree with CPack, unpacked into a scratch
# root with dpkg -x, its control fields and files checked, its desktop entry and metainfo run
# through their validators, and the installed sim started from an unrelated folder to the title.
# Usage: bash package.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: package.sh BUILD_DIR}" && pwd)
source "$(dirname "$0")/lib/checks.sh"

[[ -f $BUILD/CPackConfig.cmake && -f $BUILD/game/data/kelbo_t.red ]] || { echo "build the tree in $BUILD first" >&2; exit 1; }

cpack --config "$BUILD/CPackConfig.cmake" -G DEB -B "$WORK/out" >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log" >&2; echo "FAIL: cpack did not make the package" >&2; exit 1; }
deb=$(echo "$WORK"/out/*.deb)
[[ -f $deb ]] || { echo "FAIL: no .deb in $WORK/out" >&2; exit 1; }

[[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "Section is '$(dpkg-deb -f "$deb" Section)'"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in fonts-ipafont-gothic libqt6widgets6 libqt6multimedia6; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

root=$WORK/root
dpkg -x "$deb" "$root"
id=$(basename "$(echo "$root"/usr/share/applications/*.desktop)" .desktop)
for file in usr/bin/tesserine usr/bin/tesserine-sim usr/share/games/tesserine/data/kelbo_t.red \
  usr/share/games/tesserine/readme.txt usr/share/metainfo/$id.metainfo.xml \
  usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man6/tesserine.6.gz usr/share/doc/tesserine/copyright; do
  [[ -f $root/$file ]] || fail "the package lacks /$file"
done
for size in 16 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x$size" ]] || fail "no ${size}x$size icon at /${icon#"$root"/}"
done
[[ $(file -b "$root/usr/bin/tesserine") == *", stripped"* ]] || fail "the game's binary is not stripped"
gzip -t "$root/usr/share/man/man6/tesserine.6.gz" || fail "the man page is not gzip-compressed"
[[ -z $(find "$root" -name 'kelbo_t*.bmp') ]] || fail "a saved CG went into the package"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  fail "appstreamcli refused the metainfo: $(cat "$WORK/appstream.log")"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the entry's icon is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

# Unpacked anywhere, the installed sim finds the installed game folder beside its bin/.
mkdir "$WORK/elsewhere"
out=$(cd "$WORK/elsewhere" && QT_QPA_PLATFORM=offscreen timeout 60 "$root/usr/bin/tesserine-sim" - 2>&1 <<'SCRIPT'
until Title 5000
expect ArchiveMissing 0
messages
SCRIPT
) || fail "the installed sim did not reach the title: $out"
[[ $out == *'[]'* ]] || fail "the installed sim reported something on the way to the title: $out"

finish "package test passed"
