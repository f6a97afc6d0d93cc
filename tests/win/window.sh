#!/usr/bin/env bash
# tesserine.exe under Wine on a private Xvfb, clicked with xdotool: its title and the window's
# 800x600 picture under the menu bar, the title screen and the first story page pixel for pixel as
# the native sim shows them, the rules viewer opened from the menu and closed, a click on はじめる
# that lands in a window sized larger (the picture letterboxed between black bars), the second page
# turned by Return and the third by the wheel, and おわる ending the program with exit code 0.
# Usage: bash window.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR
set -euo pipefail

WINBUILD=$(cd "${1:?usage: window.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR}" && pwd)
NATIVE=$(cd "${2:?usage: window.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR}" && pwd)
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WORK=$(mktemp -d)
XVFB_PID=
GAME_PID=

cleanup() {
  if [[ -n $GAME_PID ]] && kill -0 "$GAME_PID" 2>/dev/null; then kill "$GAME_PID" 2>/dev/null || true; fi
  WINEPREFIX=$WINBUILD/wineprefix-x wineserver -k 2>/dev/null || true
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "Windows window test failed: $*" >&2
  exit 1
}

source "$ROOT/tests/x11/session.sh"

differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 | awk '{ print int($1) }'; }

# Exactly: the window shows the screen surface as it is, as the sim's shot writes it.
pictures_match() {
  grab_picture "$WORK/screen.png"
  (($(differing_pixels "$WORK/screen.png" "$1") == 0))
}

# The page's prompt blinks: the window matches the sim at some moment of its cycle.
shows_one_of() {
  grab_picture "$WORK/screen.png"
  local picture
  for picture in "$@"; do (($(differing_pixels "$WORK/screen.png" "$picture") == 0)) && return 0; done
  return 1
}

fewest_differing() {
  local picture
  for picture in "$@"; do differing_pixels "$WORK/screen.png" "$picture"; done | sort -n | head -n 1
}

# The window is WIDTH x HEIGHT, its menu bar included.
sized() { [[ $(geometry "$WIN") == *" $1 $2 " ]]; }

[[ -f $WINBUILD/Tesserine/tesserine.exe && -x $NATIVE/tesserine-sim ]] ||
  fail "build the Windows folder in $WINBUILD and the native sim in $NATIVE first"

# The title and the first three pages, from the native sim at the moments they stand, each page
# through one and a half cycles of its prompt.
{
  printf 'until Title\nshot %s\nclick 537 212\nuntil Story\n' "$WORK/title.png"
  for step in $(seq 10 25); do printf 'shot %s\nwait 100\n' "$WORK/page-$step.png"; done
  printf 'click 400 300\n'
  for step in $(seq 10 25); do printf 'shot %s\nwait 100\n' "$WORK/second-page-$step.png"; done
  printf 'click 400 300\n'
  for step in $(seq 10 25); do printf 'shot %s\nwait 100\n' "$WORK/third-page-$step.png"; done
} |
  (cd "$NATIVE/game" && QT_QPA_PLATFORM=offscreen timeout 60 "$NATIVE/tesserine-sim" -) >/dev/null ||
  fail "the sim did not reach the first page"

start_xvfb 1280x1024
xdotool mousemove 0 0
# Started from elsewhere: the game finds its folder beside the program.
# Programs with a display run in a prefix of their own: a running Wine keeps the display it met first.
(cd "$WORK" && exec timeout -k 5 120 "$ROOT/tools/win/wine-run.sh" "$WINBUILD/wineprefix-x" \
  "$WINBUILD/Tesserine/tesserine.exe") >"$WORK/game.log" 2>&1 &
GAME_PID=$!

wait_for 30 visible_window "^Tesserine   " >/dev/null || fail "no window appeared$(game_log)"
WIN=$(visible_window "^Tesserine   ")
title=$(xdotool getwindowname "$WIN")
[[ $title == "Tesserine   体験版" ]] || fail "window title is '$title'"
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
MENU_BAR=$((WIN_H - 600))
((WIN_W == 800)) || fail "window is $WIN_W pixels wide, expected 800"
((MENU_BAR > 0 && MENU_BAR < 80)) || fail "window height $WIN_H does not leave 600 pixels under a menu bar"

wait_for 15 pictures_match "$WORK/title.png" ||
  fail "the window does not show the sim's title ($(differing_pixels "$WORK/screen.png" "$WORK/title.png") pixels differ)"

# Help (the third menu), first item: the rules viewer; closed with its OK button.
# From GAME, Left goes to the window menu first, as Windows has it, and then to ヘルプ.
open_menu Left Left Return
wait_for 10 visible_window "ルール説明" >/dev/null || fail "the rules viewer did not open"
DIALOG=$(visible_window "ルール説明")
xdotool mousemove --window "$DIALOG" $((207 + 37)) $((266 + 12)) click 1
wait_for 10 window_closed "ルール説明" || fail "the rules viewer did not close"

# はじめる in a window of 1200 x 650: the picture at 650/600 of its size, 867 pixels wide between
# bars of 166 and 167 pixels. The button's middle (540, 212) is at (751, 230) there; a click that
# forgot the bar, or the scale, would land right of the button and start nothing.
xdotool windowsize "$WIN" 1200 $((650 + MENU_BAR))
wait_for 10 sized 1200 $((650 + MENU_BAR)) || fail "the window was not resized to 1200 x 650: $(geometry "$WIN")"
sleep 1
import -window root "$WORK/root.png"
bar=$(convert "$WORK/root.png" -format "%[pixel:p{$((WIN_X + 80)),$((WIN_Y + MENU_BAR + 300))}]" info:)
[[ $bar == "black" || $bar == "srgb(0,0,0)" ]] || fail "the bar beside the picture is $bar, not black"
xdotool mousemove --window "$WIN" 751 $((MENU_BAR + 230)) click 1
xdotool mousemove 0 0
# Back at 800 x 600 the first page shows as the sim has it.
xdotool windowsize "$WIN" 800 $((600 + MENU_BAR))
wait_for 15 shows_one_of "$WORK"/page-*.png ||
  fail "the window does not show the sim's first page (at best $(fewest_differing "$WORK"/page-*.png) pixels differ)"

# Return turns the page, as a click would. With no window manager the keyboard follows the
# pointer, which has left the window: the window is given the focus.
xdotool windowfocus "$WIN"
xdotool key Return
wait_for 15 shows_one_of "$WORK"/second-page-*.png ||
  fail "Return did not turn to the sim's second page (at best $(fewest_differing "$WORK"/second-page-*.png) pixels differ)"

# A notch of the wheel towards the player turns the next.
xdotool mousemove --window "$WIN" 400 $((MENU_BAR + 300)) click 5
wait_for 15 shows_one_of "$WORK"/third-page-*.png ||
  fail "the wheel did not turn to the sim's third page (at best $(fewest_differing "$WORK"/third-page-*.png) pixels differ)"

quit_by_menu 5
echo "Windows window test passed"
