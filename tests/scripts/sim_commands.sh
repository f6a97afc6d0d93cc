#!/usr/bin/env bash
# The sim's command language: comments, failing checks and their exit code, refused menu items,
# refused times, a refused warp, paging that times out, standard input, the game started without its archive
# (message first, a blank white screen, and a window that still closes), a game folder whose path is
# too long, and the handler profile, a CG's save in it.
# Usage: bash sim_commands.sh BUILD_DIR
set -euo pipefail

BUILD=$(cd "${1:?usage: sim_commands.sh BUILD_DIR}" && pwd)
SIM=$BUILD/tesserine-sim
GAME_DIR=$BUILD/game
source "$(dirname "$0")/lib/checks.sh"
export QT_QPA_PLATFORM=offscreen

# Runs a script read from standard input in directory $1, with the sim's options after it; sets
# OUT and STATUS.
run_sim() {
  local dir=$1
  shift
  STATUS=0
  OUT=$(cd "$dir" && timeout 60 "$SIM" "$@" - 2>/dev/null) || STATUS=$?
}

expect_status() { [[ $STATUS == "$1" ]] || fail "$2: exit code $STATUS, expected $1"; }
expect_line() { grep -qxF -- "$1" <<<"$OUT" || fail "$2: no line '$1' in: $OUT"; }

[[ -x $SIM && -f $GAME_DIR/data/kelbo_t.red ]] || { echo "build the sim and the game folder in $BUILD first" >&2; exit 1; }

run_sim "$GAME_DIR" <<'SCRIPT'
# a comment line

wait 600   # a trailing comment
expect CurrentScreen Logo
expect Timers.Cha_Timer.Interval 500
expect CgUnlocked.1 0
expect Menu.BGM_Btn.Caption 効果音 ON
expect Menu.Text_Btn.Visible false
menu Start_Btn
SCRIPT
expect_status 0 "passing checks"
expect_line "menu Start_Btn is disabled: not clicked" "disabled item"

run_sim "$GAME_DIR" <<'SCRIPT'
expect CurrentScreen Title
expect Board.Squares.9.1 0
until Title 100
state
SCRIPT
expect_status 1 "failing checks"
expect_line "expect failed: CurrentScreen is Logo, expected Title" "expect"
expect_line "expect failed: Board.Squares.9.1 is missing, expected 0" "missing field"
expect_line "until failed: CurrentScreen is Logo (in transition) after 100 ms, expected Title" "until"
grep -q '^{"Clock":100,' <<<"$OUT" || fail "until should leave the clock at its limit: $OUT"

# A warp the game refuses fails the script; pages click the story on but stop at any other
# screen, and fail at their limit like until.
run_sim "$GAME_DIR" <<'SCRIPT'
until Title
warp *maid_9
warp *maid_1
pages Choice 100
SCRIPT
expect_status 1 "refused warp, pages that time out"
expect_line 'line 2: "*maid_9" is not a scene the story reaches from "*op".' "refused warp"
expect_line "pages failed: CurrentScreen is Story (in transition) after 100 ms, expected Choice" "pages"

# Times the clock could not add without overflowing, or that no run could wait out, are refused.
run_sim "$GAME_DIR" <<'SCRIPT'
wait 9223372036854775807
until Title 9223372036854775807
pages Story 1000000001
wait -1
wait 1000000000
expect CurrentScreen Title
SCRIPT
expect_status 1 "refused times"
expect_line "line 1: wait takes a time of at most 1000000000 ms" "refused wait"
expect_line "line 2: until takes a time of at most 1000000000 ms" "refused until"
expect_line "line 3: pages takes a time of at most 1000000000 ms" "refused pages"
expect_line "line 4: wait needs a time of 0 ms or more" "negative wait"
grep -q "expect" <<<"$OUT" && fail "the longest wait should still run: $OUT"

run_sim "$GAME_DIR" <<<"jump 1 2"
expect_status 1 "unknown command"
expect_line "line 1: unknown command 'jump'" "unknown command"

mkdir "$WORK/empty"
run_sim / --game-dir "$WORK/empty" <<SCRIPT
messages
expect ArchiveMissing 1
expect ScriptLineCount null
wait 3000
expect CurrentScreen Logo
expect Timers.Cha_Timer.Enabled false
shot $WORK/blank.png
menu Exit_Btn
expect Closed true
click 10 10
SCRIPT
expect_status 0 "missing archive"
grep -q '^\[{"Kind":"Message","Text":"ファイルが足りません\\n"}' <<<"$OUT" || fail "the missing-archive message should come first: $OUT"
expect_line "the window is closed: click not delivered" "closed window"
[[ $(convert "$WORK/blank.png" -format '%wx%h %[fx:mean]' info:) == "800x600 1" ]] ||
  fail "the screen of a game without its archive should be plain white"

# A game folder whose files' paths would pass the system's limit is never played, and never
# silently swapped for another: named with --game-dir it is refused; as the working directory it
# is passed over with a line that says so.
long=$WORK/long
while (( ${#long} + 201 < 4085 )); do long+=/$(head -c 200 /dev/zero | tr '\0' d); done
long+=/$(head -c $((4085 - ${#long} - 1)) /dev/zero | tr '\0' e)
mkdir -p "$long"
STATUS=0
ERR=$("$SIM" --game-dir "$long" - </dev/null 2>&1 >/dev/null) || STATUS=$?
expect_status 2 "a game folder with too long a path"
grep -q -- "--game-dir: the path is too long to play from (4085 characters)" <<<"$ERR" || fail "too long a path: $ERR"
STATUS=0
ERR=$(cd "$long" && "$SIM" - <<<"expect ArchiveMissing 0" 2>&1 >/dev/null) || STATUS=$?
expect_status 0 "too long a working directory: the game folder beside the sim"
grep -q "is too long to play from (4085 characters" <<<"$ERR" || fail "too long a working directory: $ERR"

# The profile counts every handler under its kind, and its figures for each kind hang together.
run_sim "$GAME_DIR" --profile "$WORK/profile.json" <<'SCRIPT'
until Title
menu Start_Btn
until Story
click 400 300
SCRIPT
expect_status 0 "profiled script"
python3 - "$WORK/profile.json" <<'CHECK' || fail "the profile: see above"
import json, sys
profile = json.load(open(sys.argv[1]))
kinds = profile["Handlers"]
problems = []
for kind, count in {"FormCreate": 1, "menu Start_Btn": 1, "press": 1, "release": 1}.items():
    if kinds.get(kind, {}).get("Count") != count:
        problems.append(f"{kind} should have been counted {count} time(s): {kinds.get(kind)}")
if "Cha_Timer Tag 0" not in kinds or "Cha_Timer Tag 26" not in kinds:
    problems.append(f"the transitions' ticks should be counted by their Tag: {sorted(kinds)}")
if profile["All"]["Count"] != sum(k["Count"] for k in kinds.values()):
    problems.append(f"All should count every handler: {profile['All']}")
for kind, k in list(kinds.items()) + [("All", profile["All"])]:
    if not (k["MedianUs"] <= k["P99Us"] <= k["MaxUs"] and 1 <= k["SlowestAt"] <= k["Count"]
            and 0 <= k["Over1500Us"] <= k["Count"] and 1 <= k["WallSlowestAt"] <= k["Count"]
            and 0 <= k["WallOver2000Us"] <= k["Count"] and k["WallMaxUs"] >= 0):
        problems.append(f"{kind}: figures out of order: {k}")
print("\n".join(problems))
sys.exit(1 if problems else 0)
CHECK
# A CG's save is written after the release that asked for it, and its message comes as an event
# of its own, profiled apart, before the next command: the release does not pay for the write.
cp -r "$GAME_DIR" "$WORK/save-game"
run_sim "$WORK/save-game" --profile "$WORK/save-profile.json" <<'SCRIPT'
until Title
warp *end_1
until Story
menu ReSet_Btn
until Title 3000
click 537 280
until Gallery 3000
click 257 135
until GalleryView 3000
messages
click 685 564
messages
SCRIPT
expect_status 0 "a profiled save"
[[ -f $WORK/save-game/kelbo_t3.bmp ]] || fail "the save wrote no kelbo_t3.bmp: $OUT"
grep -q "CG作成終了。" <<<"$OUT" || fail "no save message after the click: $OUT"
python3 -c 'import json, sys; k = json.load(open(sys.argv[1]))["Handlers"]; sys.exit(k.get("save written", {}).get("Count") != 1)' \
  "$WORK/save-profile.json" || fail "the save's report is not profiled once as \"save written\": $(cat "$WORK/save-profile.json")"
run_sim "$GAME_DIR" --profile "$WORK/no-such-folder/profile.json" <<<"wait 10"
expect_status 2 "unwritable profile"

finish "sim command tests passed"
