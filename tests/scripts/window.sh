#!/usr/bin/env bash
# The real window under a private Xvfb, started from /: the window's title, class, icon and
# 800x600 client area, the title picture as the sim draws it, a title button, a Help dialog opened
# from the menu and closed, the menu's おわる ending the program with exit code 0, the title
# at scale factors 2 (pixel for pixel) and 1.5 (smoothed), --warp "*maid_3" showing that
# scene's first page as the sim shows it, saved progress and settings read at start, resized
# windows, and the settings and the window's size kept over a restart (a damaged file: defaults).
# Usage: bash window.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: window.sh BUILD_DIR}" && pwd)
TEST_NAME="window test"
source "$(dirname "${BASH_SOURCE[0]}")/../x11/window-test.sh"

picture_changed() { ! pictures_match "$1"; }

start_xvfb 1800x1400

# What the title looks like, from the sim at the moment the title stands.
printf 'until Title\nshot %s\n' "$WORK/title.png" | (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" -) >/dev/null ||
  fail "the sim did not reach the title"

# Starts the game for at most $1 seconds with the pointer out of the way, so no title button is
# highlighted under it; sets GAME_PID and WIN. Started from /, the game finds its folder beside the
# executable. Message boxes carry the application's title, written with a full-width space.
start_window() {
  xdotool mousemove 0 0
  start_window_in / "$1"
}
start_window 90
title=$(xdotool getwindowname "$WIN")
[[ $title == "Tesserine   体験版" ]] || fail "window title is '$title'"

# The desktop matches the window to its entry by the window's class, and shows the window's icon.
entry_class=$(sed -n 's/^StartupWMClass=//p' "$BUILD"/packaging/*.desktop)
[[ -n $entry_class && $(xprop -id "$WIN" WM_CLASS) == *"\"$entry_class\"" ]] ||
  fail "the window's class ($(xprop -id "$WIN" WM_CLASS)) is not the entry's StartupWMClass '$entry_class'"
[[ $(xprop -id "$WIN" -notype 32c _NET_WM_ICON) =~ ^_NET_WM_ICON\ =\ [1-9][0-9]*,\ [1-9] ]] || fail "the window has no icon"

measure_window
((WIN_W == 800)) || fail "window is $WIN_W pixels wide, expected 800"
((MENU_BAR > 0 && MENU_BAR < 80)) || fail "window height $WIN_H does not leave 600 pixels under a menu bar"

wait_for 15 pictures_match "$WORK/title.png" ||
  fail "the window does not show the title picture ($(differing_pixels "$WORK/screen.png" "$WORK/title.png") pixels differ)"

# Help, first item: the rules viewer; closed with its OK button.
open_menu Left Return
wait_for 5 visible_window "ルール説明" >/dev/null || fail "the rules viewer did not open"
DIALOG=$(visible_window "ルール説明")
xdotool mousemove --window "$DIALOG" $((207 + 37)) $((266 + 12)) click 1
wait_for 5 window_closed "ルール説明" || fail "the rules viewer did not close"

# Title button 1 starts a new game: the screen changes from the title.
xdotool mousemove --window "$WIN" $((477 + 60)) $((MENU_BAR + 200 + 12)) click 1
xdotool mousemove 0 0
wait_for 5 picture_changed "$WORK/title.png" || fail "the screen did not change after title button 1"

quit_by_menu 5

# Scaled windows: at 2x every game pixel is an exact 2x2 square; at 1.5x nearest-pixel scaling
# would draw some rows twice as thick as others, so the picture must come out smoothed instead.
# Prints how many pixels of the scaled title differ from the sim's title scaled by ImageMagick
# with nearest-pixel scaling, and then with a smooth filter.
scaled_title() {
  local factor=$1 percent=$2 size=$3 win x y w h
  (cd / && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor exec timeout -k 5 30 "$BUILD/tesserine") >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_for 15 visible_window "^Tesserine   " >/dev/null || fail "no window appeared at scale $factor$(game_log)"
  win=$(visible_window "^Tesserine   ")
  read -r x y w h <<<"$(geometry "$win")"
  convert "$WORK/title.png" -filter point -resize "$percent%" "$WORK/nearest.png"
  convert "$WORK/title.png" -filter triangle -resize "$percent%" "$WORK/smooth.png"
  sleep 3  # the logo's wipe to the title takes about 1.5 s
  import -window root "$WORK/root.png"
  convert "$WORK/root.png" -crop "$size+$x+$((y + h - ${size#*x}))" +repage "$WORK/scaled.png"
  kill "$GAME_PID" 2>/dev/null || true
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
  echo "$(differing_pixels "$WORK/scaled.png" "$WORK/nearest.png") $(differing_pixels "$WORK/scaled.png" "$WORK/smooth.png")"
}
read -r nearest _ <<<"$(scaled_title 2 200 1600x1200)"
((nearest < 2400)) || fail "at scale 2 the title is not drawn pixel for pixel ($nearest pixels differ)"
read -r nearest smooth <<<"$(scaled_title 1.5 150 1200x900)"
((smooth < nearest)) ||
  fail "at scale 1.5 the title is not smoothed ($nearest pixels differ from nearest-pixel scaling, $smooth from smooth)"

# --warp: a new game at "*maid_3" once the title stands, its first page as the sim draws it.
printf 'until Title\nwarp *maid_3\nuntil Story\nshot %s\n' "$WORK/warp.png" |
  (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" -) >"$WORK/warp-sim.log" ||
  fail "the sim did not warp: $(cat "$WORK/warp-sim.log")"
start_window_in "$GAME_DIR" 60 --warp "*maid_3"
measure_window
wait_for 15 pictures_match "$WORK/warp.png" ||
  fail "--warp does not show the first page of *maid_3 ($(differing_pixels "$WORK/screen.png" "$WORK/warp.png") pixels differ)"
kill "$GAME_PID" 2>/dev/null || true
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=

# Saved progress is there when the real window starts (the title's four buttons, as the sim shows
# them with the same file), and the keyboard alone drives it: 設定 › 効果音 › OFF by the menu's
# mnemonic (written to the file at once), the arrows and Return to the gallery, Ctrl+Q to quit.
SETTINGS=$XDG_CONFIG_HOME/tesserine/settings.ini
mkdir -p "${SETTINGS%/*}"
printf '[Tesserine]\nCanContinue=1\nCgUnlocked=1,0,0,0,0\n' >"$SETTINGS"
cp "$SETTINGS" "$WORK/sim-settings.ini"
printf 'until Title\nshot %s\nkey Down\nkey Down\nkey Down\nkey Return\nuntil Gallery\nshot %s\n' "$WORK/saved-title.png" "$WORK/gallery.png" |
  (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" --settings "$WORK/sim-settings.ini" -) >/dev/null 2>&1 ||
  fail "the sim did not reach the gallery by keys"
start_window 60
wait_for 15 pictures_match "$WORK/saved-title.png" ||
  fail "the window did not start with the saved progress ($(differing_pixels "$WORK/screen.png" "$WORK/saved-title.png") pixels differ)"
xdotool windowfocus --sync "$WIN"
xdotool key alt+s Right Down Return
wait_for 5 grep -qx SoundOn=0 "$SETTINGS" || fail "効果音 OFF chosen by keys was not saved: $(cat "$SETTINGS")"
xdotool key Down Down Down Return
wait_for 10 pictures_match "$WORK/gallery.png" ||
  fail "the arrows and Return did not reach the gallery ($(differing_pixels "$WORK/screen.png" "$WORK/gallery.png") pixels differ)"
quit_by_keys

# A window of any size shows the whole picture as large as it fits, centred between black bars:
# at 2x pixel for pixel, at 1.5x smoothed; fullscreen too. The size is kept for the next run.
rm -f "$SETTINGS"
fitted_title_matches() {  # WIDTH HEIGHT SCALE_PERCENT FILTER
  local w=$1 h=$2 x y ww wh
  read -r x y ww wh <<<"$(geometry "$WIN")"
  convert "$WORK/title.png" -filter "$4" -resize "$3%" -background black -gravity center -extent "${w}x${h}" "$WORK/fitted.png"
  import -window root "$WORK/root.png"
  convert "$WORK/root.png" -crop "${w}x${h}+$x+$((y + wh - h))" +repage "$WORK/screen.png"
  (($(differing_pixels "$WORK/screen.png" "$WORK/fitted.png") < w * h / 200))
}
start_window 60
wait_for 15 pictures_match "$WORK/title.png" || fail "the title did not come up$(game_log)"
for size in "1600 1200 200 point" "1000 600 100 point" "1200 1100 150 triangle"; do
  read -r w h percent filter <<<"$size"
  xdotool windowsize "$WIN" "$w" $((h + MENU_BAR))
  wait_for 5 fitted_title_matches "$w" "$h" "$percent" "$filter" ||
    fail "a ${w}x${h} window does not show the title fitted at $percent% ($(differing_pixels "$WORK/screen.png" "$WORK/fitted.png") pixels differ)"
done
wait_for 5 grep -qx WindowHeight=1100 "$SETTINGS" || fail "the window's size was not kept: $(cat "$SETTINGS" 2>/dev/null)"
# In the 1200x1100 window (scale 1.5, a 100-pixel bar above): a click between title buttons 1 and 2
# does nothing, one on button 1 starts a new game.
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
PICTURE_TOP=$((WIN_H - 1100 + 100))
xdotool mousemove --window "$WIN" $((477 * 3 / 2 + 90)) $((PICTURE_TOP + 229 * 3 / 2)) click 1
sleep 1
fitted_title_matches 1200 1100 150 triangle || fail "a click between two title buttons changed the screen"
xdotool mousemove --window "$WIN" $((477 * 3 / 2 + 90)) $((PICTURE_TOP + 212 * 3 / 2)) click 1
xdotool mousemove 0 0
wait_for 5 eval '! fitted_title_matches 1200 1100 150 triangle' || fail "a click on the scaled title button 1 did nothing"

# Settings survive a restart of the window: 効果音 OFF and CG 遅 chosen by keys, the window left
# at 1200x1100, Ctrl+Q; started again with the file it wrote, the window has that size and the
# 設定 menu and its CG submenu look as they were left, not as they did by default.
menu_pictures() {  # the open 設定 menu and its CG submenu side by side, into $1
  local id n=0
  xdotool windowfocus --sync "$WIN" key alt+s
  sleep 0.4
  xdotool key Down Right
  sleep 0.4
  # Qt's menus are windows of their own, unnamed for xdotool: found by class, left to right.
  for id in $(xwininfo -root -children | awk '/"tesserine": \("tesserine"/ { split($NF, at, "+"); print at[2], $1 }' | sort -n | cut -d ' ' -f 2); do
    import -window "$id" "$WORK/menu-$((n++)).png"
  done
  xdotool key Escape Escape
  ((n == 2)) || fail "the 設定 menu and its CG submenu did not open ($n menus)"
  convert "$WORK/menu-0.png" "$WORK/menu-1.png" +append "$1"
}
same_pictures() { [[ $(differing_pixels "$1" "$2") == 0 ]]; }
menu_pictures "$WORK/menus-default.png"
xdotool key alt+s Right Down Return
wait_for 5 grep -qx SoundOn=0 "$SETTINGS" || fail "効果音 OFF was not saved: $(cat "$SETTINGS")"
xdotool key alt+s Down Right Down Down Return
wait_for 5 grep -qx CgSpeed=3 "$SETTINGS" || fail "CG 遅 was not saved: $(cat "$SETTINGS")"
menu_pictures "$WORK/menus-left.png"
! same_pictures "$WORK/menus-left.png" "$WORK/menus-default.png" || fail "the menus look the same after 効果音 OFF and CG 遅"
quit_by_keys
start_window 60
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
((WIN_W == 1200 && WIN_H == 1100 + MENU_BAR)) || fail "restarted, the window is ${WIN_W}x$WIN_H, not as it was left"
menu_pictures "$WORK/menus-restarted.png"
same_pictures "$WORK/menus-restarted.png" "$WORK/menus-left.png" ||
  fail "restarted, the 設定 menu does not show 効果音 OFF and CG 遅 as they were left"
quit_by_keys

# A damaged file: the defaults (the menus, an 800x600 picture) and one line on standard error.
printf '[Tesserine]\nCgSpeed=3\nno equals sign\n' >"$SETTINGS"
start_window 60
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
((WIN_W == 800 && WIN_H == 600 + MENU_BAR)) || fail "with a damaged settings file the window is ${WIN_W}x$WIN_H"
wait_for 15 pictures_match "$WORK/title.png" || fail "with a damaged settings file the title did not come up$(game_log)"
menu_pictures "$WORK/menus-damaged.png"
same_pictures "$WORK/menus-damaged.png" "$WORK/menus-default.png" || fail "with a damaged settings file the menus are not the defaults"
[[ $(wc -l <"$WORK/game.log") == 1 ]] && grep -q "$SETTINGS" "$WORK/game.log" ||
  fail "a damaged settings file was not told in one line: $(cat "$WORK/game.log")"
quit_by_keys
echo "window test passed"
