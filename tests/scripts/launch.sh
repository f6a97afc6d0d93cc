#!/usr/bin/env bash
# Starting the programs: --help, --version and unknown options of all four, answered without a
# display; where the game looks for its folder when it is not started in one; and the line that
# says the Japanese faces are missing.
# Usage: bash launch.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: launch.sh BUILD_DIR}" && pwd)
GAME_DIR=$BUILD/game
source "$(dirname "$0")/lib/checks.sh"

[[ -x $BUILD/tesserine && -x $BUILD/tesserine-sim && -x $BUILD/tesserine-pack && -x $BUILD/tesserine-lint &&
  -f $GAME_DIR/data/kelbo_t.red ]] ||
  { echo "build the four programs and the game folder in $BUILD first" >&2; exit 1; }

# Runs a program with no display to open (xcb would fail without one); sets OUT, ERR and STATUS.
run() {
  STATUS=0
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$@" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
  OUT=$(cat "$WORK/out")
  ERR=$(cat "$WORK/err")
}

for program in tesserine tesserine-sim tesserine-pack tesserine-lint; do
  run "$BUILD/$program" --help
  [[ $STATUS == 0 && $OUT == "Usage: $program "* && $OUT == *--version* && -z $ERR ]] ||
    fail "$program --help: exit $STATUS, out '$OUT', err '$ERR'"
  run "$BUILD/$program" --version
  [[ $STATUS == 0 && $OUT =~ ^$program\ [0-9]+\.[0-9]+ && -z $ERR ]] ||
    fail "$program --version: exit $STATUS, out '$OUT', err '$ERR'"
  run "$BUILD/$program" --frobnicate
  [[ $STATUS == 2 && -z $OUT && $ERR == *frobnicate* && $(wc -l <"$WORK/err") == 1 ]] ||
    fail "$program --frobnicate: exit $STATUS, out '$OUT', err '$ERR'"
done

# An argument a program does not take is refused like an unknown option, in one line that names the
# program, before anything starts.
while read -r program arguments; do
  # shellcheck disable=SC2086
  run "$BUILD/$program" $arguments
  [[ $STATUS == 2 && -z $OUT && $ERR == "$program: "* && $(wc -l <"$WORK/err") == 1 ]] ||
    fail "$program $arguments: exit $STATUS, out '$OUT', err '$ERR'"
done <<'CASES'
tesserine      stray-arg
tesserine      --warp *maid_3 stray-arg
tesserine-sim  - stray-arg
tesserine-lint script.txt stray-arg
CASES
run "$BUILD/tesserine" stray-arg
[[ $ERR == *"'stray-arg'"* ]] || fail "the game's refusal does not name the argument: '$ERR'"

# The sim copied into a tree of its own, so that the folders beside it are the test's to make:
# bin/game (the build tree's layout) and share/games/tesserine (the installed one). A game folder
# here is just the archive; a relative shot lands in the working directory the game chose.
mkdir -p "$WORK/tree/bin" "$WORK/elsewhere"
cp "$BUILD/tesserine-sim" "$WORK/tree/bin/"
make_game_folder() { mkdir -p "$1/data" && ln -s "$GAME_DIR/data/kelbo_t.red" "$1/data/kelbo_t.red"; }

# Starts the copied sim in folder $1 and reports the folder its relative shot went to.
chosen_folder() {
  (cd "$1" && QT_QPA_PLATFORM=offscreen timeout 60 "$WORK/tree/bin/tesserine-sim" - >/dev/null 2>"$WORK/err") \
    <<<"shot where.png" || fail "the sim started in $1 failed: $(cat "$WORK/err")"
  local shot
  shot=$(find "$WORK" -name where.png)
  [[ -n $shot ]] && dirname "$shot" && rm -f "$shot"
}

make_game_folder "$WORK/here"
make_game_folder "$WORK/tree/bin/game"
make_game_folder "$WORK/tree/share/games/tesserine"
while read -r start expected remove; do
  [[ $(chosen_folder "$WORK/$start") == "$WORK/$expected" ]] || fail "started in $start, the game did not play in $expected"
  rm -rf "${WORK:?}/$remove"
done <<'CASES'
here        here                          here
elsewhere   tree/bin/game                 tree/bin/game
elsewhere   tree/share/games/tesserine    tree/share/games/tesserine
CASES

# With the archive nowhere, one line names every folder looked in, and the game goes on without it.
OUT=$(cd "$WORK/elsewhere" && QT_QPA_PLATFORM=offscreen timeout 60 "$WORK/tree/bin/tesserine-sim" - 2>"$WORK/err" <<<"expect ArchiveMissing 1") ||
  fail "the sim without any game folder: $OUT"
searched=$(grep -c 'kelbo_t.red' "$WORK/err" || true)
line=$(grep 'kelbo_t.red' "$WORK/err" || true)
[[ $searched == 1 && $line == *"$WORK/elsewhere, $WORK/tree/bin/game, $WORK/tree/share/games/tesserine" ]] ||
  fail "the line naming the folders looked in: $(cat "$WORK/err")"

# Without the IPA faces the text falls back to another face, and one line says so; with them, none.
fonts_line() { grep -c 'neither IPAGothic nor IPAPGothic' "$WORK/err" || true; }
(cd "$WORK/elsewhere" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" - >/dev/null 2>"$WORK/err") <<<"wait 1" ||
  fail "the sim with the system's fonts failed: $(cat "$WORK/err")"
[[ $(fonts_line) == 0 ]] || fail "the faces are installed, yet: $(cat "$WORK/err")"
printf '<?xml version="1.0"?>\n<fontconfig><cachedir>%s</cachedir></fontconfig>\n' "$WORK/fc-cache" >"$WORK/no-fonts.conf"
(cd "$WORK/elsewhere" && FONTCONFIG_FILE=$WORK/no-fonts.conf QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" - \
  >/dev/null 2>"$WORK/err") <<<"wait 1" || fail "the sim without fonts failed: $(cat "$WORK/err")"
[[ $(fonts_line) == 1 ]] || fail "without the faces, no single line says so: $(cat "$WORK/err")"

finish "launch test passed"
