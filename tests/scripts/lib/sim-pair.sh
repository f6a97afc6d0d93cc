# Sourced by the tests that play one flow script on two sims and hold one to the other: each side
# plays the script with a screenshot and the state after every command, in its own copy of the game
# folder. What a side prints and reports is then made comparable: the paths of its shots and of its
# game folder (which a saved CG's message names) differ between the sides and read SHOTS and GAME.
#   source .../tests/scripts/lib/sim-pair.sh
#   pair_setup SCRATCH SCRIPT        $root, $name and $work (SCRATCH/NAME, removed on exit)
#   pair_play [--wine] SIDE GAME_FOLDER PROGRAM [ARGS...]
#   pair_compare A B                 exit status, printing and reports
#   pair_same_pixels A B / pair_same_bytes A B    every shot, by its pixels or its bytes
#   fail MESSAGE

fail() {
  echo "$name: $*" >&2
  exit 1
}

pair_setup() {
  root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../.." && pwd)
  pair_script=${2:?flow script}
  name=$(basename "$pair_script" .sim)
  work="${1:?scratch folder}/$name"
  rm -rf "$work" && mkdir -p "$work"
  trap 'rm -rf "$work"' EXIT
  export TESS_SIM_SEED=1
}

# Every occurrence of the text $1 (not a pattern) replaced by $2, from standard input.
replace_text() {
  FROM=$1 TO=$2 awk 'BEGIN { from = ENVIRON["FROM"]; to = ENVIRON["TO"] }
    { out = ""; while ((at = index($0, from)) > 0) { out = out substr($0, 1, at - 1) to; $0 = substr($0, at + length(from)) }
      print out $0 }'
}

# FILE with the folders SHOTS_FOLDER and GAME_FOLDER named SHOTS and GAME. With WINE true it is a
# Windows program's under Wine: its lines end in CR LF, and it names the game folder as Windows
# does (Wine's drive Z: is the root), with its backslashes doubled where it prints JSON.
#   comparable FILE SHOTS_FOLDER GAME_FOLDER WINE
comparable() {
  local file=$1 shots=$2 game=$3 wine=$4
  if ! $wine; then
    replace_text "$shots" SHOTS < "$file" | replace_text "$game" GAME
    return
  fi
  local windows="Z:${game//\//\\}"
  sed 's/\r$//' "$file" | replace_text "$shots" SHOTS | replace_text "${windows//\\/\\\\}" GAME | replace_text "$windows" GAME
}

# Plays the script with PROGRAM in $work/SIDE.game, a copy of GAME_FOLDER, its shots in
# $work/SIDE.shots; leaves its exit status, what it printed and what it reported on standard error
# ($work/SIDE.status, .out, .err) and their comparable forms ($work/SIDE.printed, .said). --wine:
# PROGRAM is a Windows program under Wine.
pair_play() {
  local wine=false
  if [ "$1" = --wine ]; then wine=true; shift; fi
  local side=$1 game=$2 status=0 folder
  shift 2
  mkdir -p "$work/$side.shots"
  awk -v dir="$work/$side.shots" -v state=1 -f "$root/tools/dev/shot-after-each-command.awk" "$pair_script" > "$work/$side.sim"
  cp -r "$game" "$work/$side.game"
  (cd "$work/$side.game" && "$@" "$work/$side.sim" > "$work/$side.out" 2> "$work/$side.err") || status=$?
  echo "$status" > "$work/$side.status"
  folder=$(cd "$work/$side.game" && pwd -P)
  comparable "$work/$side.out" "$work/$side.shots" "$folder" $wine > "$work/$side.printed"
  comparable "$work/$side.err" "$work/$side.shots" "$folder" $wine > "$work/$side.said"
}

pair_compare() {
  local a=$1 b=$2 what
  cmp -s "$work/$a.status" "$work/$b.status" ||
    fail "exit status $(cat "$work/$a.status") ($a) but $(cat "$work/$b.status") ($b)"
  for what in printed said; do
    diff "$work/$a.$what" "$work/$b.$what" > "$work/$what.diff" ||
      fail "the two sims differ ($what):"$'\n'"$(head -20 "$work/$what.diff")"
  done
}

# Holds B's shots to A's by the lines "NAME HASH" that the command HASHES prints in each side's
# shot folder; sets $count, the number of shots.
same_shots() {
  local a=$1 b=$2 hashes=$3 side
  count=$(ls "$work/$a.shots" | wc -l)
  [ "$count" -gt 0 ] || fail "no shots"
  [ "$(ls "$work/$b.shots" | wc -l)" = "$count" ] || fail "the $b sim wrote a different number of shots"
  for side in "$a" "$b"; do (cd "$work/$side.shots" && "$hashes") > "$work/$side.hashes"; done
  diff "$work/$a.hashes" "$work/$b.hashes" > "$work/hashes.diff" ||
    fail "$(grep -c '^>' "$work/hashes.diff") of $count shots differ, first: $(grep '^>' "$work/hashes.diff" | head -1 | cut -d' ' -f2)"
}

# identify's %# is a hash of the decoded pixels; it also refuses a PNG whose checksums are wrong.
shot_pixels() { identify -format '%f %#\n' *.png; }
shot_bytes() { sha256sum *.png | awk '{ print $2, $1 }'; }

# By the pixels, for sides whose PNG encoders differ; by the bytes, for sides with the same encoder.
pair_same_pixels() { same_shots "$1" "$2" shot_pixels; }
pair_same_bytes() { same_shots "$1" "$2" shot_bytes; }
