#!/usr/bin/env bash
# Plays a flow script with both sims, a screenshot and the state after every command, each in its
# own copy of the game folder: the atlas sim (no Qt) must print exactly what the Qt sim prints and
# show the same pixels in every shot. The PNG files differ (Qt's encoder compresses, ours stores),
# so each is decoded and its pixels compared.
#   tests/atlas/same-as-qt.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
script=${2:?flow script}
root=$(cd "$(dirname "$0")/../.." && pwd)
name=$(basename "$script" .sim)
work="$build/atlas-scratch/$name"
rm -rf "$work" && mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen TESS_SIM_SEED=1

for sim in tesserine-sim tesserine-sim-atlas; do
  mkdir -p "$work/$sim.shots"
  awk -v dir="$work/$sim.shots" -v state=1 -f "$root/tools/dev/shot-after-each-command.awk" "$script" > "$work/$sim.sim"
  cp -r "$build/game" "$work/$sim.game"
  status=0
  (cd "$work/$sim.game" && "$build/$sim" "$work/$sim.sim" > "$work/$sim.out" 2> "$work/$sim.err") || status=$?
  echo "$status" > "$work/$sim.status"
  # The shots are named the same in both runs; the script lines that name them are not compared.
  sed "s|$work/$sim.shots|SHOTS|g" "$work/$sim.out" > "$work/$sim.printed"
done

fail() { echo "$name: $*" >&2; exit 1; }
cmp -s "$work/tesserine-sim.status" "$work/tesserine-sim-atlas.status" ||
  fail "exit status $(cat "$work/tesserine-sim.status") (Qt) but $(cat "$work/tesserine-sim-atlas.status") (atlas)"
diff "$work/tesserine-sim.printed" "$work/tesserine-sim-atlas.printed" > "$work/printed.diff" ||
  fail "the two sims print differently:"$'\n'"$(head -20 "$work/printed.diff")"
# What they say on standard error (the game's error reports) too, but for Qt's own notes.
grep -v '^QStandardPaths:' "$work/tesserine-sim.err" > "$work/tesserine-sim.said" || true
diff "$work/tesserine-sim.said" "$work/tesserine-sim-atlas.err" > "$work/said.diff" ||
  fail "the two sims report differently:"$'\n'"$(head -20 "$work/said.diff")"
count=$(ls "$work/tesserine-sim.shots" | wc -l)
[ "$count" -gt 0 ] || fail "no shots"
[ "$(ls "$work/tesserine-sim-atlas.shots" | wc -l)" = "$count" ] || fail "the atlas sim wrote a different number of shots"
# identify's %# is a hash of the decoded pixels; it also refuses a PNG whose checksums are wrong.
(cd "$work/tesserine-sim.shots" && identify -format '%f %#\n' *.png) > "$work/qt.pixels"
(cd "$work/tesserine-sim-atlas.shots" && identify -format '%f %#\n' *.png) > "$work/atlas.pixels"
diff "$work/qt.pixels" "$work/atlas.pixels" > "$work/pixels.diff" ||
  fail "$(grep -c '^>' "$work/pixels.diff") of $count shots differ, first: $(grep '^>' "$work/pixels.diff" | head -1 | cut -d' ' -f2)"
echo "$name: $count shots and states the same"
