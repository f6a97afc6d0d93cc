#!/usr/bin/env bash
# The real window under a window manager (openbox, on a private Xvfb): the manager frames and
# places the window, which asks for no place of its own; F11 makes it cover the screen with the
# whole title letterboxed between black bars, Esc leaves fullscreen and Alt+Return enters it again;
# there a click between two title buttons does nothing and one on おわる ends the game. Fullscreen
# is kept for the next start; a double click on the title bar maximises the window, and the
# picture fills it as large as it fits.
# Usage: bash window_wm.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: window_wm.sh BUILD_DIR}" && pwd)
TEST_NAME="window manager test"
source "$(dirname "${BASH_SOURCE[0]}")/../x11/window-test.sh"
WM_PID=
trap 'if [[ -n $WM_PID ]]; then kill "$WM_PID" 2>/dev/null || true; fi; cleanup' EXIT

command -v openbox >/dev/null || fail "openbox is not installed (make deps-test)"
SETTINGS=$XDG_CONFIG_HOME/tesserine/settings.ini
SCREEN_W=2000 SCREEN_H=1300
start_xvfb ${SCREEN_W}x$SCREEN_H
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for 10 wm_running || fail "openbox did not start: $(cat "$WORK/openbox.log")"

printf 'until Title\nshot %s\n' "$WORK/title.png" | (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" -) >/dev/null 2>&1 ||
  fail "the sim did not reach the title"

start_window() {
  xdotool mousemove 0 0
  start_window_in / 300
}

# Whether the window's client area (menu bar above the picture) shows the title as large as it
# fits, centred between black bars, as the sim draws it scaled smoothly.
title_fits() {
  local x y w h aw ah pw ph
  read -r x y w h <<<"$(geometry "$WIN")"
  aw=$w ah=$((h - MENU_BAR))
  read -r pw ph <<<"$(awk -v aw="$aw" -v ah="$ah" 'BEGIN { s = aw / 800; if (ah / 600 < s) s = ah / 600; printf "%d %d\n", 800 * s + 0.5, 600 * s + 0.5 }')"
  convert "$WORK/title.png" -filter triangle -resize "${pw}x${ph}!" -background black \
    -extent "${aw}x$ah-$(((aw - pw) / 2))-$(((ah - ph) / 2))" "$WORK/fitted.png"
  import -window root "$WORK/root.png"
  convert "$WORK/root.png" -crop "${aw}x$ah+$x+$((y + MENU_BAR))" +repage "$WORK/screen.png"
  (($(differing_pixels "$WORK/screen.png" "$WORK/fitted.png") < aw * ah / 200))
}
fits_or_fail() {
  wait_for 15 title_fits || fail "$1: the title is not fitted whole ($(differing_pixels "$WORK/screen.png" "$WORK/fitted.png") pixels differ)"
}
wm_state() { xprop -id "$WIN" _NET_WM_STATE; }
fullscreen() { wm_state | grep -q _NET_WM_STATE_FULLSCREEN && [[ $(geometry "$WIN") == "0 0 $SCREEN_W $SCREEN_H " ]]; }
windowed() { ! wm_state | grep -q _NET_WM_STATE_FULLSCREEN && [[ $(geometry "$WIN") == *" 800 $((600 + MENU_BAR)) " ]]; }

# Framed and placed by the manager: the window's parent is the frame, and its size hints ask for
# a size but no position.
start_window
measure_window
[[ $(xprop -id "$WIN" _NET_FRAME_EXTENTS) == *=* ]] || fail "the window manager did not frame the window"
[[ $(xwininfo -id "$WIN" -tree | sed -n 's/^ *Parent window id: //p') != *"(the root window)"* ]] ||
  fail "the window is not inside the manager's frame"
! xprop -id "$WIN" WM_NORMAL_HINTS | grep -q 'specified location' || fail "the window asks for a place of its own: $(xprop -id "$WIN" WM_NORMAL_HINTS)"
((WIN_W == 800 && MENU_BAR > 0 && MENU_BAR < 80)) || fail "the window is ${WIN_W}x$WIN_H"
fits_or_fail "the new window"

# F11, Esc and Alt+Return.
xdotool windowactivate --sync "$WIN"
xdotool key F11
wait_for 5 fullscreen || fail "F11 did not cover the screen: $(geometry "$WIN"), $(wm_state)"
fits_or_fail "fullscreen by F11"
xdotool key Escape
wait_for 5 windowed || fail "Esc did not leave fullscreen: $(geometry "$WIN"), $(wm_state)"
xdotool key alt+Return
wait_for 5 fullscreen || fail "Alt+Return did not cover the screen: $(geometry "$WIN"), $(wm_state)"
fits_or_fail "fullscreen by Alt+Return"

# Fullscreen at scale 2000/800 x (1300 - menu bar)/600: the title buttons are 125x24 picture pixels
# 10 apart from (477, 200). Between buttons 1 and 2 nothing happens; おわる, the fourth, ends the game.
read -r scale left top <<<"$(awk -v w=$SCREEN_W -v h=$((SCREEN_H - MENU_BAR)) 'BEGIN { s = w / 800; if (h / 600 < s) s = h / 600; printf "%f %d %d\n", s, (w - int(800 * s + 0.5)) / 2, (h - int(600 * s + 0.5)) / 2 }')"
at() { awk -v s="$scale" -v x="$1" -v y="$2" -v l="$left" -v t=$((top + MENU_BAR)) 'BEGIN { printf "%d %d\n", l + x * s, t + y * s }'; }
sleep 1
xdotool mousemove $(at 537 229) click 1
sleep 1
title_fits || fail "a click between two title buttons in fullscreen changed the screen"
wait_for 5 grep -qx FullScreen=1 "$SETTINGS" || fail "fullscreen was not kept: $(cat "$SETTINGS")"
xdotool mousemove $(at 537 $((200 + 3 * 34 + 12))) click 1
wait_for 5 game_ended || fail "a click on おわる in fullscreen did not end the game$(game_log)"
status=0
wait "$GAME_PID" || status=$?
GAME_PID=
((status == 0)) || fail "the game ended with exit code $status$(game_log)"

# Started again: fullscreen as it was left; Alt+Return back to the window; the title bar's double
# click maximises it.
start_window
wait_for 5 fullscreen || fail "the second start is not fullscreen: $(geometry "$WIN"), $(wm_state)"
xdotool windowactivate --sync "$WIN"
xdotool key alt+Return
wait_for 5 windowed || fail "Alt+Return did not leave fullscreen: $(geometry "$WIN"), $(wm_state)"
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
xdotool mousemove $((WIN_X + 300)) $((WIN_Y - 8)) click --repeat 2 --delay 100 1
xdotool mousemove 0 0
maximised() { wm_state | grep -q _NET_WM_STATE_MAXIMIZED_VERT && wm_state | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
wait_for 5 maximised || fail "a double click on the title bar did not maximise the window: $(wm_state)"
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
((WIN_W > 1900 && WIN_H > 1200)) || fail "the maximised window is ${WIN_W}x$WIN_H"
fits_or_fail "the maximised window"
quit_by_keys
echo "window manager test passed"
