#!/usr/bin/env bash
# The soak's part in the real window: the game under a private Xvfb, played for SECONDS with
# random clicks on its picture and now and then Return or Escape (which answer a message box or a
# dialog), while its memory is sampled every two seconds. Fails if the game ends by itself, if its
# memory grows, or if おわる does not end it with exit code 0 at the end.
# Usage: bash window.sh GAME_BINARY GAME_DIR SECONDS WORK
set -euo pipefail

GAME_BIN=$1
GAME_DIR=$2
SECONDS_TO_PLAY=$3
WORK=$4
XVFB_PID=
GAME_PID=
GROWTH_MB=24

cleanup() {
  if [[ -n $GAME_PID ]] && kill -0 "$GAME_PID" 2>/dev/null; then kill "$GAME_PID" 2>/dev/null || true; fi
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT

fail() {
  echo "soak: FAULT in the window: $*" >&2
  exit 1
}

source "$(dirname "${BASH_SOURCE[0]}")/../x11/session.sh"
# The game keeps its settings in the configuration folder: a scratch one, never the tester's.
export XDG_CONFIG_HOME=$WORK/config

resident_mb() { awk '/^VmRSS:/ { print int($2 / 1024) }' "/proc/$GAME_PID/status" 2>/dev/null; }

# The title's おわる button would end the game: clicks go anywhere else.
on_title_exit() { (($1 >= 477 && $1 < 602 && $2 >= 302 && $2 < 326)); }

mkdir -p "$WORK/game"
ln -sfn "$GAME_DIR/data" "$WORK/game/data"
cp "$GAME_DIR/readme.txt" "$WORK/game/"
start_xvfb
(cd "$WORK/game" && QT_QPA_PLATFORM=xcb exec "$GAME_BIN") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for 30 visible_window "^Tesserine   " >/dev/null || fail "no window appeared$(game_log)"
WIN=$(visible_window "^Tesserine   ")
read -r _ _ _ WIN_H <<<"$(geometry "$WIN")"
MENU_BAR=$((WIN_H - 600))

memory=()
actions=0
end=$((SECONDS + SECONDS_TO_PLAY))
next_sample=$SECONDS
while ((SECONDS < end)); do
  game_ended && fail "the game ended by itself$(game_log)"
  roll=$((RANDOM % 100))
  if ((roll < 90)); then
    x=$((RANDOM % 800)) y=$((RANDOM % 600))
    on_title_exit "$x" "$y" && continue
    xdotool mousemove --window "$WIN" "$x" $((MENU_BAR + y)) click 1
  elif ((roll < 96)); then
    xdotool key Return
  else
    xdotool key Escape
  fi
  actions=$((actions + 1))
  sleep 0.0$((RANDOM % 10))
  if ((SECONDS >= next_sample)); then
    memory+=("$(resident_mb)")
    next_sample=$((SECONDS + 2))
  fi
done

# Memory is flat when the late samples stand no higher than the early ones (after ten seconds of
# warming up): the largest of the last third against the largest of the first.
samples=("${memory[@]:5}")
third=$((${#samples[@]} / 3))
if ((third > 0)); then
  early=$(printf '%s\n' "${samples[@]:0:third}" | sort -n | tail -n 1)
  late=$(printf '%s\n' "${samples[@]: -third}" | sort -n | tail -n 1)
  ((late - early <= GROWTH_MB)) || fail "memory grew from $early MB to $late MB"
fi

# A message box or dialog may still be open: each try closes it first.
quit_by_menu 6 Escape Return
lowest=$(printf '%s\n' "${memory[@]}" | sort -n | head -n 1)
highest=$(printf '%s\n' "${memory[@]}" | sort -n | tail -n 1)
echo "soak: the window: $actions actions in $SECONDS_TO_PLAY s, memory $lowest-$highest MB"
