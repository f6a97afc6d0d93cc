# The X helpers of the real-window test and the soak's window: a private X server and ways to find,
# measure and drive the game's window on it. Sourced; the caller defines WORK (a scratch folder),
# fail MESSAGE, and sets GAME_PID, WIN and MENU_BAR as it learns them.

# Polls `$@` every 0.2 s for up to $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local tries=$((seconds * 5))
  while ((tries-- > 0)); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

# A private X server, and nothing of the desktop session the caller may run in. Xvfb picks a free
# display itself and writes its number once it accepts clients. A desktop on another display
# leaves its session in the environment — its session bus and session manager, which serve that
# display — and the game's toolkit talks to both while it starts: a bus slow to answer held the
# window back past every wait ("no window appeared" while a desktop ran on :0). So the programs
# get a runtime folder of their own, a session bus address that fails at once, and no session
# manager, theme or other display to reach for. $1: the screen's size, 1024x768 by default.
start_xvfb() {
  unset SESSION_MANAGER XAUTHORITY WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
  export XDG_RUNTIME_DIR=$WORK/runtime
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/no-bus
  # A server that had given its number was once gone when the game started, on a loaded machine
  # ("could not connect to display"): it must answer a client before the test goes on, and one
  # that does not is replaced.
  local attempt
  for attempt in 1 2 3; do
    Xvfb -displayfd 3 -screen 0 "${1:-1024x768}x24" -nolisten tcp 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if wait_for 10 grep -qs '[0-9]' "$WORK/display"; then
      export DISPLAY=":$(head -n 1 "$WORK/display")"
      if wait_for 5 xdpyinfo >/dev/null 2>&1; then return 0; fi
    fi
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
  done
  fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
}

# The id of a shown window whose title matches the pattern; fails while there is none.
visible_window() {
  local id
  id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [[ -n $id ]] && echo "$id"
}

# The window's client rectangle on the root window: X Y WIDTH HEIGHT. (xdotool would give a
# window manager's frame's corner instead.)
geometry() { xwininfo -id "$1" | awk -F: '/Absolute upper-left [XY]|Width|Height/ { printf "%d ", $2 }'; }

# A finished child stays a zombie until it is waited for, so ask ps rather than kill -0.
game_ended() { [[ $(ps -o stat= -p "$GAME_PID" 2>/dev/null) != [^Z]* ]]; }

# Opens a top-level menu by clicking "GAME" and moving left/right with the keyboard.
open_menu() {
  xdotool mousemove --window "$WIN" 12 $((MENU_BAR / 2)) click 1
  sleep 0.4
  xdotool key "$@"
  sleep 0.3
}

# What the game wrote, for a failure's message.
game_log() { [[ -s $WORK/game.log ]] && printf '; the game wrote:\n%s' "$(tail -n 20 "$WORK/game.log")"; }

# Ends the game by GAME's last item, おわる, and fails unless it exits with code 0. A screen change
# refuses the item, so it is tried up to $1 times a second apart; keys given after the count are
# pressed before each try (to close a box that may be open).
quit_by_menu() {
  local tries=$1 status=0 try
  shift
  for ((try = 0; try < tries; try++)); do
    (($# == 0)) || xdotool key "$@"
    sleep 1
    open_menu Up Return
    wait_for 3 game_ended && break
  done
  game_ended || fail "the game did not end after おわる$(game_log)"
  wait "$GAME_PID" || status=$?
  GAME_PID=
  ((status == 0)) || fail "the game ended with exit code $status$(game_log)"
}

# Starts the real game in the folder $1 for at most $2 seconds, with the options that follow, its
# output in $WORK/game.log, and waits for its window: sets GAME_PID and WIN.
start_window_in() {
  local folder=$1 seconds=$2
  shift 2
  (cd "$folder" && QT_QPA_PLATFORM=xcb exec timeout -k 5 "$seconds" "$BUILD/tesserine" "$@") >"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  wait_for 15 visible_window "^Tesserine   " >/dev/null || fail "no window appeared$(game_log)"
  WIN=$(visible_window "^Tesserine   ")
}

# The window's place and size as WIN_X, WIN_Y, WIN_W and WIN_H, and MENU_BAR, the height above its
# picture: for a window at its first size, 800x600 under the menu bar.
measure_window() {
  read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
  MENU_BAR=$((WIN_H - 600))
}

# No window titled $1 (a regular expression) is shown any more.
window_closed() { [[ -z $(visible_window "$1") ]]; }

# Number of pixels that differ noticeably between two pictures of the same size.
differing_pixels() { compare -metric AE -fuzz 8% "$1" "$2" null: 2>&1 | awk '{ print int($1) }'; }

# The window shows the picture $1 but for a few pixels (the screen grabbed into $WORK/screen.png).
pictures_match() {
  grab_picture "$WORK/screen.png"
  (($(differing_pixels "$WORK/screen.png" "$1") < 600))
}

# The game and the X server the caller started, stopped: for its EXIT trap.
end_session() {
  if [[ -n $GAME_PID ]] && kill -0 "$GAME_PID" 2>/dev/null; then kill "$GAME_PID" 2>/dev/null || true; fi
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}

# Ends the game by Ctrl+Q, which a screen change refuses as it does おわる: tried up to 5 times.
quit_by_keys() {
  local try
  for ((try = 0; try < 5; try++)); do
    xdotool key ctrl+q
    wait_for 1 game_ended && break
  done
  game_ended || fail "Ctrl+Q did not quit$(game_log)"
  wait "$GAME_PID" 2>/dev/null || true
  GAME_PID=
}

# The 800x600 picture into $1: the bottom of the window, below the menu bar.
grab_picture() {
  import -window root "$WORK/root.png"
  convert "$WORK/root.png" -crop "800x600+$WIN_X+$((WIN_Y + MENU_BAR))" +repage "$1"
}
