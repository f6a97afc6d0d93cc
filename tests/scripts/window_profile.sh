#!/usr/bin/env bash
# tesserine --profile FILE in the real window under a private Xvfb. The play-through's moments are
# played in two runs: the title, the gallery (its marker moved by the arrows) and a CG viewed and
# saved (its message box closed), はじめる and the opening's pages by click, key and wheel, the
# rules viewer from the menu; then, from "*maid_1" by --warp, its pages and CG, a choice, the
# next scene's pages, the match introduction's pick and a match's moves. Each run's file is read
# back: every event is there, with the handler's thread CPU, its repaint's and the wall time to
# the repaint's flush, as many presses, releases, keys and wheel notches as the test gave, and
# every step of the transitions. What the figures are is not judged here: see "Speed" in the
# README.
# Usage: bash window_profile.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: window_profile.sh BUILD_DIR}" && pwd)
TEST_NAME="window profile test"
source "$(dirname "${BASH_SOURCE[0]}")/../x11/window-test.sh"

start_xvfb 1024x768

# A game folder of the test's own, where the saved CG lands; progress that opens the gallery.
mkdir -p "$WORK/game" "$XDG_CONFIG_HOME/tesserine"
ln -s "$GAME_DIR/data" "$WORK/game/data"
cp "$GAME_DIR/readme.txt" "$WORK/game/"
SETTINGS=$XDG_CONFIG_HOME/tesserine/settings.ini
printf '[Tesserine]\nCanContinue=1\nCgUnlocked=1,1,1,1,1\n' >"$SETTINGS"
cp "$SETTINGS" "$WORK/sim-settings.ini"
printf '%s\n' 'until Title' "shot $WORK/title.png" 'click 537 280' 'until Gallery' "shot $WORK/gallery.png" \
  'click 257 135' 'until GalleryView' "shot $WORK/view.png" |
  (cd "$GAME_DIR" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" --settings "$WORK/sim-settings.ini" -) \
    >/dev/null 2>&1 || fail "the sim did not reach the gallery view"

# What the test gives the game's picture and keys, counted as it goes.
presses=0
keys=0
notches=0
click() {  # X Y [SECONDS TO WAIT AFTER]
  xdotool mousemove --window "$WIN" "$1" $((MENU_BAR + $2)) click 1
  presses=$((presses + 1))
  sleep "${3:-0.3}"
}
key() {  # KEY [SECONDS]
  xdotool key "$1"
  keys=$((keys + 1))
  sleep "${2:-0.3}"
}
wheel_down() {
  xdotool mousemove --window "$WIN" 400 $((MENU_BAR + 300)) click 5
  notches=$((notches + 1))
  sleep 0.9
}

start_game() {  # PROFILE [OPTION...]
  presses=0 keys=0 notches=0
  start_window_in "$WORK/game" 120 --profile "$@"
  measure_window
  xdotool windowfocus --sync "$WIN"
}

quit_by_key() {
  key ctrl+q 0
  wait_for 10 game_ended || fail "Ctrl+Q did not quit$(game_log)"
  wait "$GAME_PID" || fail "the game ended with exit code $?$(game_log)"
  GAME_PID=
}

# The file's shape: the sim's profile (All, Handlers) with the same summaries of the handler plus
# its repaint and of the wall time beside it, and every event with its three figures; counts that
# agree; the input the test gave; the kinds given; each wipe step repainted.
check_profile() {  # FILE KIND...
  local file=$1
  shift
  python3 - "$file" "$presses" "$keys" "$notches" "$@" <<'EOF' || fail "the profile $file is not complete"
import collections, json, sys
path, presses, keys, notches, *kinds = sys.argv[1:]
report = json.load(open(path))
events = report["Events"]
problems = []
def check(ok, what):
    if not ok:
        problems.append(what)
for e in events:
    check(isinstance(e.get("Kind"), str) and all(isinstance(e.get(f), int) and e[f] >= 0
          for f in ("HandlerUs", "RepaintUs", "WallUs")), f"an event without its figures: {e}")
counts = collections.Counter(e["Kind"] for e in events)
summary_keys = {"Count", "MedianUs", "P99Us", "MaxUs", "SlowestAt", "Over1500Us", "WallMaxUs", "WallSlowestAt", "WallOver2000Us"}
for part in (report, report["WithRepaint"], report["ToFlush"]):
    check(summary_keys <= set(part["All"]) and part["All"]["Count"] == len(events), f"All: {part['All']}")
    check({k: v["Count"] for k, v in part["Handlers"].items()} == dict(counts), "the kinds' counts differ")
for kind, given in (("press", presses), ("release", presses), ("key", keys), ("wheel", notches)):
    check(counts[kind] == int(given), f"{counts[kind]} '{kind}' events, the test gave {given}")
for kind in kinds + [f"Cha_Timer Tag {step}" for step in range(27)]:
    check(counts[kind] > 0, f"no '{kind}' event")
# Each transition that finished (step 26) revealed its picture in 25 wipe steps, and each of them
# changed the picture: each shows a repaint, inside its wall time. (The logo's slow steps draw
# nothing.)
for step in range(1, 26):
    shown = [e for e in events if e["Kind"] == f"Cha_Timer Tag {step}" and e["RepaintUs"] > 0]
    check(len(shown) >= counts["Cha_Timer Tag 26"], f"{len(shown)} repaints of wipe step {step}")
    check(all(e["WallUs"] + 2 >= e["RepaintUs"] for e in shown), f"a repaint of step {step} longer than its wall time")
for p in problems[:10]:
    print(p, file=sys.stderr)
sys.exit(1 if problems else 0)
EOF
}

# Run 1: the title, the gallery, a CG saved, はじめる and the opening's pages, the rules viewer.
start_game "$WORK/first.json"
wait_for 20 pictures_match "$WORK/title.png" || fail "the title did not come up$(game_log)"
click 537 280
wait_for 10 pictures_match "$WORK/gallery.png" || fail "the gallery did not come up"
# The arrows move the marker over the thumbnails; the pointer's next move takes it away.
for arrow in Right Right Left; do key "$arrow" 0.4; done
click 257 135
wait_for 10 pictures_match "$WORK/view.png" || fail "the CG was not shown from the gallery"
click 685 564 0
# The message after the save, in a box of the game's title (a full-width space).
wait_for 10 visible_window "^Tesserine　体験版$" >/dev/null || fail "no message after 保存$(game_log)"
BOX=$(visible_window "^Tesserine　体験版$")
xdotool windowfocus --sync "$BOX" key Return
wait_for 5 window_closed "^Tesserine　体験版$" || fail "the message box did not close"
xdotool windowfocus --sync "$WIN"
click 745 564
wait_for 10 pictures_match "$WORK/gallery.png" || fail "the gallery did not come back"
click 718 552
wait_for 10 pictures_match "$WORK/title.png" || fail "the title did not come back"
click 537 212 2
for _ in 1 2 3; do click 400 300 0.9; done
key space 0.9
key Return 0.9
wheel_down
wheel_down
open_menu Left Return
wait_for 5 visible_window "ルール説明" >/dev/null || fail "the rules viewer did not open"
DIALOG=$(visible_window "ルール説明")
sleep 1
xdotool mousemove --window "$DIALOG" $((207 + 37)) $((266 + 12)) click 1
wait_for 5 window_closed "ルール説明" || fail "the rules viewer did not close"
xdotool windowfocus --sync "$WIN"
click 400 300 0.9
quit_by_key
# The start's work left until the window was up is there too.
check_profile "$WORK/first.json" FormCreate "save written" "menu Mes_Btn" "Text_Timer Tag 0" move \
  CreateDialogs LoadTextFonts PrepareGlyphs ReserveHeap

# Run 2: "*maid_1" by --warp, its pages and its CG, the choice after it taken by key 2, the pages
# of "*maid_com_2", the introduction's pick and the match: each square clicked in turn, whichever
# of them is legal when, so that moves are made on both sides.
start_game "$WORK/second.json" --warp "*maid_1"
sleep 4
for wait in 0.9 0.9 0.9 2 0.9 0.9 0.9; do click 400 300 "$wait"; done
key 2 2
for _ in 1 2 3 4 5 6; do click 400 300 0.9; done
sleep 1
click 170 230 4
for _ in 1 2; do
  for row in 1 2 3 4 5 6 7 8; do
    for col in 1 2 3 4 5 6 7 8; do click $((56 * col + 19)) $((56 * row + 17)) 0.1; done
  done
done
quit_by_key
check_profile "$WORK/second.json" warp "Koma_Timer Tag 1" "Game_Timer Tag 0" "Ani_Timer Tag 1"
echo "window profile test passed"
