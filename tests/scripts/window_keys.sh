#!/usr/bin/env bash
# The real window played from the keyboard alone: xdotool key events and nothing else (no click,
# no menu). tests/x11/key_player.py reads each board from the window's picture and plays it, as
# the opponent's draws come from the clock. Every other screen is checked against the sim's
# picture of it.
#
# By default (make test), one run over every kind of screen: started at "*maid_1", the story's
# pages to its choice, option 2, the story on to the introduction and the stage-2 match, played
# to a loss; the retry screen, タイトルへ; the title, the gallery, a CG viewed and left, back to
# the title; はじめる and the first page of the story.
# With "whole" (make window-game, several minutes): a new game from the title through every page,
# choice and match (each won, a lost one retried) to the end notice, as the sim draws it.
# Usage: bash window_keys.sh BUILD_DIR [whole]
set -euo pipefail

BUILD=$(cd "${1:?usage: window_keys.sh BUILD_DIR [whole]}" && pwd)
WHOLE=${2:-}
TEST_NAME="window keys test"
source "$(dirname "${BASH_SOURCE[0]}")/../x11/window-test.sh"
PLAYER=$(dirname "${BASH_SOURCE[0]}")/../x11/key_player.py

start_xvfb

# The sim's pictures of the screens the keys must reach, by the same keys.
sim_shots() {
  (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 120 "$BUILD/tesserine-sim" -) >"$WORK/sim.log" 2>&1 ||
    fail "the sim did not play the way: $(tail -n 5 "$WORK/sim.log")"
}

# Starts the game with the pointer out of the way and the window focused for the keys; sets
# GAME_PID, WIN, WIN_X, WIN_Y and MENU_BAR.
start_window() {
  xdotool mousemove 0 0
  start_window_in / 900 "$@"
  measure_window
  xdotool windowfocus --sync "$WIN"
}

# key_player.py COMMAND ARGUMENT SECONDS on the window's picture.
player() { python3 "$PLAYER" "$1" "$WIN_X" $((WIN_Y + MENU_BAR)) "$2" "$3"; }

# Return until the window shows the sim's picture $1 (named $2 in a failure).
pages_to() { player pages "$WORK/$1.png" "$3" || fail "Return did not reach $2$(game_log)"; }

# Presses the keys, then waits until the window shows the sim's picture $1 (named $2).
keys_to() {
  local shot=$1 name=$2
  shift 2
  xdotool key --delay 100 "$@"
  wait_for 10 pictures_match "$WORK/$shot.png" ||
    fail "$* did not reach $name ($(differing_pixels "$WORK/screen.png" "$WORK/$shot.png") pixels differ)$(game_log)"
  sleep 0.2  # the screen's last step makes its buttons live
}

started=$SECONDS
if [[ $WHOLE == whole ]]; then
  printf 'until Title\nwarp *end_1\nuntil Story 2000\npages EndNotice 60000\nuntil EndNotice 3000\nshot %s\n' "$WORK/end.png" | sim_shots
  start_window
  player game "$WORK/end.png" 840 >"$WORK/matches.txt" || fail "the keys did not reach the end notice$(game_log)"
  echo "the end notice after $((SECONDS - started)) s; the matches:"
  cat "$WORK/matches.txt"
  (($(grep -c '^won' "$WORK/matches.txt") == 4)) || fail "not four matches won"
  grep -qx CgUnlocked=1,1,1,1,1 "$XDG_CONFIG_HOME/tesserine/settings.ini" ||
    fail "the five CGs are not unlocked: $(cat "$XDG_CONFIG_HOME/tesserine/settings.ini")"
  quit_by_keys
  echo "window keys test (the whole game) passed"
  exit 0
fi

sim_shots <<EOF
until Title
warp *maid_1
until Story 2000
pages Choice 60000
shot $WORK/choice.png
key 2
until Story 3000
shot $WORK/chosen.png
pages MatchIntro 60000
until MatchIntro
key Return
key Return
until Match
wait 1100
menu Game_Btn2
wait 1000
key Return
until Retry
shot $WORK/retry.png
key Down
key Down
key Return
until Title
shot $WORK/title.png
key Down
key Down
key Down
key Return
until Gallery
shot $WORK/gallery.png
key Right
key Return
until GalleryView
shot $WORK/view.png
key Down
key Down
key Return
until Gallery
key Left
key Left
key Return
until Title
key Down
key Return
until Story
shot $WORK/opening.png
EOF

start_window --warp "*maid_1"
pages_to choice "the choice of *maid_1" 60
keys_to chosen "the story after option 2" 2
result=$(player match lose 300) || fail "the stage-2 match was not played out$(game_log)"
[[ $result == lost* ]] || fail "the match meant to be lost ended $result"
pages_to retry "the retry screen" 30
keys_to title "the title by タイトルへ" Down Down Return
keys_to gallery "the gallery" Down Down Down Return
keys_to view "the first CG" Right Return
keys_to gallery "the gallery again by the view's button" Down Down Return
keys_to title "the title by the gallery's button" Left Left Return
keys_to opening "the first page by はじめる" Down Return
quit_by_keys
echo "window keys test passed in $((SECONDS - started)) s (the match $result)"
