#!/usr/bin/env bash
# Saving a CG where the game folder takes no files, as in an installed game: the whole playthrough
# in a read-only copy of the game folder saves kelbo_t3.bmp in the pictures folder (made for it)
# and its message says where. Root writes anywhere, so as root the sim runs as nobody.
# Usage: bash cg_export.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: cg_export.sh BUILD_DIR}" && pwd)
FLOW=$(cd "$(dirname "$0")/../flow" && pwd)
WORK=$(mktemp -d)
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
export QT_QPA_PLATFORM=offscreen

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

[[ -x $BUILD/tesserine-sim && -f $BUILD/game/data/kelbo_t.red ]] || fail "build the sim and the game folder in $BUILD first"

cp -r "$BUILD/game" "$WORK/game"
rm -f "$WORK"/game/kelbo_t*.bmp  # a CG an earlier run saved in the build's folder is not this run's
cp "$FLOW/playthrough.sim" "$WORK/"
mkdir "$WORK/home"
chmod -R a-w "$WORK/game"
chmod 755 "$WORK"
chmod 777 "$WORK/home"
as_player=()
((EUID != 0)) || as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups)

pictures=$WORK/home/Pictures/Tesserine
out=$(cd "$WORK/game" && HOME=$WORK/home timeout 60 "${as_player[@]}" "$BUILD/tesserine-sim" --pictures-dir "$pictures" \
  "$WORK/playthrough.sim" 2>&1) || fail "the playthrough failed: $out"

[[ ! -e $WORK/game/kelbo_t3.bmp ]] || fail "the read-only game folder holds kelbo_t3.bmp"
[[ $(head -c 2 "$pictures/kelbo_t3.bmp") == BM ]] || fail "no kelbo_t3.bmp in $pictures"
grep -qF "保存先：$pictures/kelbo_t3.bmp\"" <<<"$out" || fail "the completion message does not say where the file went: $out"
echo "CG export test passed"
