#!/usr/bin/env bash
# The story's options in the real window under a private Xvfb. The backlog: over the first page of
# "*maid_3" (started with --warp), the wheel turned up opens it as the sim draws it and a click
# closes it, the page as it was; Page Up opens it again and Esc closes it. With every line read,
# Ctrl held runs "*maid_1" by itself to its choice; so does オート with a short pause.
# Usage: bash window_story.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: window_story.sh BUILD_DIR}" && pwd)
TEST_NAME="window story test"
source "$(dirname "${BASH_SOURCE[0]}")/../x11/window-test.sh"

start_xvfb 1024x768

# The page and the backlog over it, as the sim draws them.
printf 'until Title\nwarp *maid_3\nuntil Story\nshot %s\nwheel -1\nexpect Backlog.Open true\nshot %s\n' \
  "$WORK/page.png" "$WORK/backlog.png" |
  (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" -) >"$WORK/sim.log" 2>&1 ||
  fail "the sim did not open the backlog: $(cat "$WORK/sim.log")"

# Starts the game at the scene $1 for at most 90 seconds; sets GAME_PID, WIN and MENU_BAR.
start_at() {
  xdotool mousemove 0 0
  start_window_in "$GAME_DIR" 90 --warp "$1"
  measure_window
}
stop_game() {
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
}

start_at "*maid_3"
wait_for 15 pictures_match "$WORK/page.png" || fail "the first page of *maid_3 did not come ($(differing_pixels "$WORK/screen.png" "$WORK/page.png") pixels differ)"

# The wheel turned up over the picture opens it; a click closes it.
xdotool mousemove --window "$WIN" 400 $((MENU_BAR + 300)) click 4
wait_for 5 pictures_match "$WORK/backlog.png" || fail "the wheel did not open the backlog ($(differing_pixels "$WORK/screen.png" "$WORK/backlog.png") pixels differ)"
xdotool click 1
wait_for 5 pictures_match "$WORK/page.png" || fail "a click did not close the backlog ($(differing_pixels "$WORK/screen.png" "$WORK/page.png") pixels differ)"

# Page Up opens it; Esc closes it.
xdotool windowfocus --sync "$WIN"
xdotool key Prior
wait_for 5 pictures_match "$WORK/backlog.png" || fail "Page Up did not open the backlog ($(differing_pixels "$WORK/screen.png" "$WORK/backlog.png") pixels differ)"
xdotool key Escape
wait_for 5 pictures_match "$WORK/page.png" || fail "Esc did not close the backlog ($(differing_pixels "$WORK/screen.png" "$WORK/page.png") pixels differ)"

stop_game

# Every line read: Ctrl held turns the pages of *maid_1 by themselves up to its choice, where the
# sim's skip stops too; then オート (10 ms a page) does the same without Ctrl.
SETTINGS=$XDG_CONFIG_HOME/tesserine/settings.ini
mkdir -p "${SETTINGS%/*}"
printf '[Tesserine]\nReadLines=0-100000\n' >"$SETTINGS"
cp "$SETTINGS" "$WORK/sim-settings.ini"
printf 'until Title\nwarp *maid_1\nuntil Story\nkey Ctrl\nuntil Choice 60000\nkey Ctrl up\nshot %s\n' "$WORK/choice.png" |
  (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" --settings "$WORK/sim-settings.ini" -) >"$WORK/sim.log" 2>&1 ||
  fail "the sim did not skip to the choice: $(cat "$WORK/sim.log")"
start_at "*maid_1"
xdotool windowfocus --sync "$WIN"
xdotool keydown ctrl
wait_for 30 pictures_match "$WORK/choice.png" || fail "Ctrl held did not skip to the choice ($(differing_pixels "$WORK/screen.png" "$WORK/choice.png") pixels differ)"
xdotool keyup ctrl
stop_game
printf '[Tesserine]\nAutoPage=1\nAutoPauseMs=10\nAutoPerCharacterMs=0\n' >"$SETTINGS"
start_at "*maid_1"
wait_for 30 pictures_match "$WORK/choice.png" || fail "オート did not run to the choice ($(differing_pixels "$WORK/screen.png" "$WORK/choice.png") pixels differ)"
stop_game
echo "window story test passed"
