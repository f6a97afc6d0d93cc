#!/usr/bin/env bash
# The settings file, through the sim's --settings: what a run changes is written at once and the
# next run starts with it (the menu's settings, the unlocked CGs, the continue point); a damaged
# file starts the game with the defaults and one line on standard error; without --settings
# nothing is read or written.
# Usage: bash settings.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: settings.sh BUILD_DIR}" && pwd)
SIM=$BUILD/tesserine-sim
source "$(dirname "$0")/lib/checks.sh"
export QT_QPA_PLATFORM=offscreen
cp -r "$BUILD/game" "$WORK/game"
SETTINGS=$WORK/config/tesserine/settings.ini

# Runs the script on standard input with the settings file; sets OUT, ERR and STATUS.
run_sim() {
  STATUS=0
  OUT=$(cd "$WORK/game" && timeout 120 "$SIM" "$@" - 2>"$WORK/err") || STATUS=$?
  ERR=$(grep -v '^QStandardPaths' "$WORK/err" || true)
}
expect_ok() { [[ $STATUS == 0 ]] || fail "$1: exit code $STATUS: $OUT"; }

# A first run: no file yet (one line says so); each change is written as it is made.
run_sim --settings "$SETTINGS" <<'SCRIPT'
until Title 3000
menu OFF1
menu CG_O
warp *maid_com_2
until Story 2000
pages MatchIntro 60000
SCRIPT
expect_ok "the first run"
[[ $(wc -l <<<"$ERR") == 1 && $ERR == *"no settings file"* ]] || fail "the first run told: $ERR"
grep -qx 'SoundOn=0' "$SETTINGS" || fail "the sound switch was not saved: $(cat "$SETTINGS")"
grep -qx 'CgSpeed=3' "$SETTINGS" || fail "the CG speed was not saved: $(cat "$SETTINGS")"
grep -qx 'CgUnlocked=1,1,0,0,0' "$SETTINGS" || fail "the unlocked CGs were not saved: $(cat "$SETTINGS")"
grep -qx 'ContinueStage=2' "$SETTINGS" || fail "the continue point was not saved: $(cat "$SETTINGS")"
[[ $(ls -A "${SETTINGS%/*}") == settings.ini ]] || fail "a temporary file was left behind: $(ls -A "${SETTINGS%/*}")"

# The next run starts where the first left off, and 続きから takes it to the second match.
run_sim --settings "$SETTINGS" <<'SCRIPT'
until Title 3000
expect Menu.OFF1.Checked true
expect CgSpeed 3
expect CgUnlocked [1,1,0,0,0]
expect ActiveButtons [1,1,1,1]
menu ReStart_Btn
until MatchIntro
expect Stage 2
expect SceneNumber 2
SCRIPT
expect_ok "the second run"
[[ -z $ERR ]] || fail "a good file was told of: $ERR"

# 設定と記録を消去 asks first (the sim answers yes), then forgets everything, in the file too.
run_sim --settings "$SETTINGS" <<'SCRIPT'
until Title 3000
menu Forget_Btn
messages
expect CgUnlocked [0,0,0,0,0]
expect CanContinue 0
expect CgSpeed 2
expect Menu.ON1.Checked true
SCRIPT
expect_ok "forgetting everything"
[[ $OUT == *'"Kind":"Question"'* ]] || fail "forgetting everything asked nothing: $OUT"
grep -qx 'CgUnlocked=0,0,0,0,0' "$SETTINGS" && grep -qx 'SoundOn=1' "$SETTINGS" ||
  fail "the file was not set back to the defaults: $(cat "$SETTINGS")"

# A damaged file: the defaults, one line, and the game plays.
for damage in 'SoundOn=maybe' 'CgSpeed=9' 'CgUnlocked=1,1' 'ContinueStage=0' 'ReadLines=9-3' 'AutoPauseMs=-5' 'no equals sign'; do
  printf '[Tesserine]\nCgSpeed=3\n%s\n' "$damage" > "$SETTINGS"
  run_sim --settings "$SETTINGS" <<'SCRIPT'
until Title 3000
expect CgSpeed 2
expect Menu.ON1.Checked true
expect ActiveButtons [1,0,0,1]
SCRIPT
  expect_ok "the damaged file with '$damage'"
  [[ $(wc -l <<<"$ERR") == 1 && $ERR == *damaged* ]] || fail "the damaged file with '$damage' told: $ERR"
done

# An unreadable file (a folder in its place) is the same.
rm -f "$SETTINGS" && mkdir "$SETTINGS"
run_sim --settings "$SETTINGS" <<'SCRIPT'
until Title 3000
expect CgSpeed 2
SCRIPT
expect_ok "an unreadable file"
[[ $(wc -l <<<"$ERR") == 1 && $ERR == *"cannot read"* ]] || fail "an unreadable file told: $ERR"
rmdir "$SETTINGS"

# Without --settings nothing is read or written, wherever the configuration folder is.
export XDG_CONFIG_HOME=$WORK/elsewhere HOME=$WORK/home
run_sim <<'SCRIPT'
until Title 3000
menu OFF1
SCRIPT
expect_ok "a run without settings"
[[ ! -e $WORK/elsewhere && ! -e $WORK/home/.config ]] || fail "a run without --settings wrote a settings file"
finish "settings: all checks passed"
