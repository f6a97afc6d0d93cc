#!/usr/bin/env bash
# The Debian packages as a distribution would check them: two builds of the same tree (in two
# folders) give the same bytes; lintian --pedantic finds no error or warning; the fields, the
# files and the hardening of the binary are as meant; the desktop entry and the metainfo pass their
# validators; and the unpacked game folder plays to the title in the build tree's sim.
# Usage: bash package.sh FIRST_BUILD_DIR SECOND_BUILD_DIR BUILD_DIR (the first two hold the
# .debs of `make deb`, the last is a built tree with the sim)
set -euo pipefail

ONE=$(cd "${1:?usage: package.sh ONE TWO BUILD_DIR}" && pwd)
TWO=$(cd "${2:?usage: package.sh ONE TWO BUILD_DIR}" && pwd)
BUILD=$(cd "${3:?usage: package.sh ONE TWO BUILD_DIR}" && pwd)
source "$(dirname "$0")/../scripts/lib/checks.sh"

debs=("$ONE"/*.deb)
game=$(echo "$ONE"/tesserine_*.deb)
data=$(echo "$ONE"/tesserine-data_*_all.deb)
[[ -f $game && -f $data ]] || { echo "tesserine and tesserine-data are not both in $ONE" >&2; exit 1; }

# Reproducible: the same names, the same bytes.
[[ $(cd "$ONE" && ls ./*.deb) == $(cd "$TWO" && ls ./*.deb) ]] || fail "the two builds made different packages"
for deb in "${debs[@]}"; do
  cmp -s "$deb" "$TWO/$(basename "$deb")" || fail "$(basename "$deb") differs between two builds"
done

# lintian: no E: or W: tag, and none of the hardening ones.
lintian --pedantic -I --fail-on error,warning "${debs[@]}" >"$WORK/lintian.log" 2>&1 ||
  fail "lintian: $(cat "$WORK/lintian.log")"
grep -E 'hardening-no-' "$WORK/lintian.log" && fail "lintian finds the binary unhardened"

[[ $(dpkg-deb -f "$game" Section) == games ]] || fail "Section is '$(dpkg-deb -f "$game" Section)'"
depends=$(dpkg-deb -f "$game" Depends)
for needed in tesserine-data fonts-ipafont-gothic qt6-qpa-plugins libqt6widgets6 libasound2; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $depends != *multimedia* ]] || fail "the game still depends on Qt Multimedia: $depends"

root=$WORK/root
dpkg -x "$game" "$root"
dpkg -x "$data" "$root"
id=$(basename "$(echo "$root"/usr/share/applications/*.desktop)" .desktop)
for file in usr/games/tesserine usr/share/games/tesserine/data/kelbo_t.red usr/share/games/tesserine/readme.txt \
  usr/share/metainfo/$id.metainfo.xml usr/share/icons/hicolor/scalable/apps/$id.svg usr/share/man/man6/tesserine.6.gz \
  usr/share/doc/tesserine/copyright usr/share/doc/tesserine/changelog.gz usr/share/doc/tesserine-data/copyright; do
  [[ -f $root/$file ]] || fail "the packages lack /$file"
done
[[ -z $(find "$root/usr/bin" -type f 2>/dev/null) ]] || fail "the packages put programs in /usr/bin: $(ls "$root/usr/bin")"
for size in 16 24 32 48 64 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
  [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x$size" ]] || fail "no ${size}x$size icon at /${icon#"$root"/}"
done
[[ -z $(find "$root" -name 'kelbo_t*.bmp') ]] || fail "a saved CG went into the package"

# The distribution's hardening: BIND_NOW, fortified calls and the stack protector, beside PIE.
binary=$root/usr/games/tesserine
[[ $(file -b "$binary") == *"pie executable"*", stripped"* ]] || fail "the game is not a stripped PIE: $(file -b "$binary")"
grep -q 'BIND_NOW' <<<"$(readelf -d "$binary")" || fail "the game is not linked with BIND_NOW"
symbols=$(readelf --dyn-syms -W "$binary")
grep -q ' __[a-z]*_chk@' <<<"$symbols" || fail "the game calls no fortified function"
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the game has no stack protector"

man=$(zcat "$root/usr/share/man/man6/tesserine.6.gz")
[[ $man =~ \.TH\ TESSERINE\ 6\ \"[0-9]{4}-[0-9]{2}-[0-9]{2}\" ]] || fail "the man page has no date: $(head -n 1 <<<"$man")"
grep -q '^\.SH SEE ALSO' <<<"$man" || fail "the man page has no SEE ALSO"

desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >"$WORK/appstream.log" 2>&1 ||
  fail "appstreamcli refused the metainfo: $(cat "$WORK/appstream.log")"
grep -qx "Icon=$id" "$root/usr/share/applications/$id.desktop" || fail "the entry's icon is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo does not launch $id.desktop"

# The unpacked game answers without a display, and its game folder plays to the title.
version=$(env -u DISPLAY "$binary" --version 2>&1) || fail "the packaged game's --version failed: $version"
[[ $version == "tesserine $(dpkg-deb -f "$game" Version | cut -d- -f1)" ]] || fail "the packaged game's --version says '$version'"
out=$(QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" --game-dir "$root/usr/share/games/tesserine" - 2>&1 <<'SCRIPT'
until Title 5000
expect ArchiveMissing 0
messages
SCRIPT
) || fail "the packaged game folder did not reach the title: $out"
[[ $out == *'[]'* ]] || fail "the packaged game folder reported something on the way to the title: $out"

finish "package test passed"
