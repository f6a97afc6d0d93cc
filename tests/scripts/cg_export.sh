#!/usr/bin/env bash
# Saving a CG where the game folder takes no files, as in an installed game: the whole playthrough
# in a read-only copy of the game folder saves kelbo_t3.bmp in the pictures folder (made for it)
# and its message says where. Root writes anywhere, so as root the sim runs as nobody. The pictures
# folder comes from the environment or user-dirs.dirs, and one outside the home is refused. Played
# from the installed folder, the CG goes to the pictures folder even when the folder takes files.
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
grep -qF "保存先：$pictures\\nファイル名：kelbo_t3.bmp\"" <<<"$out" || fail "the completion message does not say where the file went: $out"

# Saved into the game folder, the message names that folder as the player finds it: absolute, and
# readable whatever bytes its name is made of (an old Japanese name in CP932 reads as such, a byte
# that is neither UTF-8 nor CP932 as U+FFFD); a path of more than 255 characters loses its middle.
segment=$(printf '長いフォルダー名%.0s' {1..5})
long=$(printf "$segment/%.0s" {1..7})$segment
mkdir "$WORK/named" && chmod 777 "$WORK/named"
named=$(cd "$WORK/named" && pwd -P)
for folder in 'ゲーム|ゲーム' $'\x83\x51\x81\x5B\x83\x80|ゲーム' $'save\xFF|save\uFFFD' "$long|$long"; do
  game=$named/${folder%%|*}
  mkdir -p "$(dirname "$game")" && cp -r "$BUILD/game" "$game" && rm -f "$game"/kelbo_t*.bmp && chmod -R 777 "$game"
  out=$(cd "$game" && timeout 60 "${as_player[@]}" "$BUILD/tesserine-sim" "$WORK/playthrough.sim" 2>&1) ||
    fail "in $game the playthrough failed: $out"
  shown=$named/${folder#*|}
  (( $(LC_ALL=C.UTF-8 bash -c 'echo ${#1}' - "$shown") <= 255 )) ||
    shown=$(LC_ALL=C.UTF-8 bash -c 'echo "${1:0:64}…${1: -190}"' - "$shown")
  grep -qF "保存先：$shown\\nファイル名：kelbo_t3.bmp\"" <<<"$out" || fail "the message does not name $shown: $out"
done
# Where the default pictures folder lies, from HOME, XDG_PICTURES_DIR and user-dirs.dirs: each case
# plays through with the environment given (HOME is the case's own home unless the case sets it)
# and either saves in the folder named or shows the refusal named. $H stands for the case's home.
case=0
while IFS='|' read -r environment user_dirs expected; do
  case=$((case + 1))
  environment=${environment// /} user_dirs=${user_dirs// /} expected=${expected// /}
  home=$WORK/home$case
  mkdir -p "$home/.config" && chmod -R 777 "$home"
  [[ -z $user_dirs ]] || echo "XDG_PICTURES_DIR=\"$user_dirs\"" >"$home/.config/user-dirs.dirs"
  eval "settings=(HOME=$home ${environment//\$H/$home})"
  # shellcheck disable=SC2154
  out=$(cd "$WORK/game" && env -u XDG_CONFIG_HOME "${settings[@]}" timeout 60 "${as_player[@]}" "$BUILD/tesserine-sim" \
    "$WORK/playthrough.sim" 2>&1) || fail "case $case ($environment): the playthrough failed: $out"
  expected=${expected//\$H/$home}
  if [[ $expected == /* ]]; then
    [[ $(head -c 2 "$expected/kelbo_t3.bmp" 2>/dev/null) == BM ]] || fail "case $case ($environment): no kelbo_t3.bmp in $expected: $out"
  else
    grep -qF "CGを保存できません（$expected" <<<"$out" || fail "case $case ($environment): no refusal '$expected': $out"
  fi
done <<'CASES'
|                     |$H/Pictures/Tesserine
XDG_PICTURES_DIR=$H/Bilder |$H/Fotos |$H/Bilder/Tesserine
XDG_PICTURES_DIR=     |$HOME/Fotos          |$H/Fotos/Tesserine
|$HOME/Fotos          |$H/Fotos/Tesserine
|/tmp/elsewhere       |ピクチャフォルダー「/tmp/elsewhere」がホームフォルダー
|$HOME/../../..       |ピクチャフォルダー「$H/../../..」がホームフォルダー
XDG_PICTURES_DIR=/    |                    |ピクチャフォルダー「/」がホームフォルダー
XDG_PICTURES_DIR=Bilder|                   |ピクチャフォルダー「Bilder」が絶対パスではありません
HOME=/                |                    |ホームフォルダーがありません
CASES
# Unset, HOME is the account's: nobody's does not exist.
if ((EUID == 0)); then
  out=$(cd "$WORK/game" && env -u HOME timeout 60 "${as_player[@]}" "$BUILD/tesserine-sim" "$WORK/playthrough.sim" 2>&1) ||
    fail "without HOME, the playthrough failed: $out"
  grep -qF "CGを保存できません（ホームフォルダーがありません）" <<<"$out" || fail "without HOME the save was not refused: $out"
fi

# The installed layout (the sim beside share/games/tesserine), started elsewhere and the folder
# writable: the CG still goes to the pictures folder.
mkdir -p "$WORK/tree/bin" "$WORK/tree/share/games" "$WORK/installed-home"
cp "$BUILD/tesserine-sim" "$WORK/tree/bin/"
cp -r "$BUILD/game" "$WORK/tree/share/games/tesserine"
rm -f "$WORK"/tree/share/games/tesserine/kelbo_t*.bmp
out=$(cd "$WORK" && HOME=$WORK/installed-home timeout 60 "$WORK/tree/bin/tesserine-sim" "$WORK/playthrough.sim" 2>&1) ||
  fail "the installed playthrough failed: $out"
[[ -z $(find "$WORK/tree" -name 'kelbo_t*.bmp') ]] || fail "the installed game saved into its own folder"
[[ $(head -c 2 "$WORK/installed-home/Pictures/Tesserine/kelbo_t3.bmp") == BM ]] ||
  fail "the installed game did not save in the pictures folder: $out"
echo "CG export test passed"
