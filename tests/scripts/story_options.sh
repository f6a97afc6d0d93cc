#!/usr/bin/env bash
# The story's options with the settings file. Skipping the pages read, over plays sharing one
# file: the first play reads pages and the file remembers them; in the next, Ctrl held or
# 既読スキップ on turns exactly those pages by themselves and stops at the first unread one, at a
# choice and at a match. And オート's pause, set in the file.
# Usage: bash story_options.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: story_options.sh BUILD_DIR}" && pwd)
SIM=$BUILD/tesserine-sim
source "$(dirname "$0")/lib/checks.sh"
export QT_QPA_PLATFORM=offscreen
cp -r "$BUILD/game" "$WORK/game"
SETTINGS=$WORK/settings.ini

# Runs the script on standard input with the settings file; fails the check `what` unless every
# expect held.
play() {
  local what=$1 out status=0
  out=$(cd "$WORK/game" && timeout 120 "$SIM" --settings "$SETTINGS" - 2>/dev/null) || status=$?
  [[ $status == 0 ]] || fail "$what: exit code $status: $out"
}

# The first play reads the opening's first six pages (past its CG) and stops there.
play "the first play" <<'SCRIPT'
until Title 3000
menu Start_Btn
until Story
click 400 300
wait 900
click 400 300
wait 900
click 400 300
wait 900
click 400 300
wait 900
click 400 300
wait 900
expect ScriptAt *op+21
SCRIPT
grep -q '^ReadLines=[0-9]' "$SETTINGS" || fail "the pages read were not saved: $(cat "$SETTINGS")"

# Nothing held and nothing on: the first page waits for its click, as ever.
play "a play without skipping" <<'SCRIPT'
until Title 3000
expect Menu.Skip_Btn.Checked false
menu Start_Btn
until Story
wait 5000
expect ScriptAt *op+5
SCRIPT

# Ctrl held: the six pages go by themselves, through the CG, and the seventh, unread, waits; let
# go, nothing more is skipped.
play "Ctrl held" <<'SCRIPT'
until Title 3000
key Ctrl down
expect SkipHeld true
menu Start_Btn
until Story
wait 5000
expect ScriptAt *op+25
expect CgUnlocked [1,0,0,0,0]
wait 5000
expect ScriptAt *op+25
key Ctrl up
expect SkipHeld false
click 400 300
wait 5000
expect ScriptAt *op+28
SCRIPT

# Pressed on a page already up, Ctrl turns it when that page was read.
play "Ctrl pressed over a page read" <<'SCRIPT'
until Title 3000
menu Start_Btn
until Story
wait 1000
expect ScriptAt *op+5
key Ctrl
wait 29
expect ScriptAt *op+5
wait 1
expect ScriptAt *op+8
key Ctrl up
wait 5000
expect ScriptAt *op+8
SCRIPT

# The opening read to its match, with 既読スキップ turned on from the menu (and so saved): the
# next play goes by itself to the match's introduction and waits there for the pick.
play "reading the opening to its match" <<'SCRIPT'
until Title 3000
menu Skip_Btn
expect Menu.Skip_Btn.Checked true
menu Start_Btn
pages MatchIntro 60000
SCRIPT
grep -qx 'SkipRead=1' "$SETTINGS" || fail "既読スキップ was not saved: $(cat "$SETTINGS")"
play "既読スキップ to a match" <<'SCRIPT'
until Title 3000
expect Menu.Skip_Btn.Checked true
menu Start_Btn
until MatchIntro 60000
wait 5000
expect CurrentScreen MatchIntro
SCRIPT

# A choice: read up to it once; the next time the skip stops at it, and the option taken leads
# to pages not read yet, which wait.
play "reading a scene to its choice" <<'SCRIPT'
until Title 3000
warp *maid_1
pages Choice 60000
SCRIPT
play "既読スキップ to a choice" <<'SCRIPT'
until Title 3000
warp *maid_1
until Choice 60000
wait 5000
expect CurrentScreen Choice
key 1
until Story
wait 5000
expect ScriptAt *maid_com_1+5
set skip off
expect Menu.Skip_Btn.Checked false
SCRIPT
# オート's pause comes from the file: 200 ms and 10 ms a character for the first page's 55.
printf '[Tesserine]\nAutoPage=1\nAutoPauseMs=200\nAutoPerCharacterMs=10\n' > "$SETTINGS"
play "オート's pause from the file" <<'SCRIPT'
until Title 3000
expect Menu.Auto_Btn.Checked true
menu Start_Btn
until Story
expect Timers.Page_Timer.Interval 750
wait 750
expect ScriptAt *op+8
SCRIPT
finish "story_options: all checks passed"
