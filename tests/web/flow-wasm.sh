#!/usr/bin/env bash
# Plays a flow script on the WebAssembly build of the atlas sim under node (the wasm core, as the
# page runs it) and on the native atlas sim, a screenshot and the state after every command, each
# in its own copy of the game folder: both must exit alike, print and report the same, and write
# byte-identical shots (the same encoder makes them).
#   tests/web/flow-wasm.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
script=${2:?flow script}
root=$(cd "$(dirname "$0")/../.." && pwd)
name=$(basename "$script" .sim)
work="$build/wasm-scratch/$name"
rm -rf "$work" && mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
export TESS_SIM_SEED=1

play() {
  local run=$1
  shift
  mkdir -p "$work/$run.shots"
  awk -v dir="$work/$run.shots" -v state=1 -f "$root/tools/dev/shot-after-each-command.awk" "$script" > "$work/$run.sim"
  cp -r "$build/game" "$work/$run.game"
  local status=0
  (cd "$work/$run.game" && "$@" "$work/$run.sim" > "$work/$run.out" 2> "$work/$run.err") || status=$?
  echo "$status" > "$work/$run.status"
  sed "s|$work/$run.shots|SHOTS|g" "$work/$run.out" > "$work/$run.printed"
}
play native "$build/tesserine-sim-atlas"
play wasm node --no-experimental-fetch "$build/wasm/tesserine-sim-atlas.js"

fail() { echo "$name: $*" >&2; exit 1; }
cmp -s "$work/native.status" "$work/wasm.status" ||
  fail "exit status $(cat "$work/native.status") (native) but $(cat "$work/wasm.status") (wasm)"
# What they print, and what they say on standard error (the game's error reports).
for what in printed err; do
  diff "$work/native.$what" "$work/wasm.$what" > "$work/$what.diff" ||
    fail "the two sims differ ($what):"$'\n'"$(head -20 "$work/$what.diff")"
done
count=$(ls "$work/native.shots" | wc -l)
[ "$count" -gt 0 ] || fail "no shots"
[ "$(ls "$work/wasm.shots" | wc -l)" = "$count" ] || fail "the wasm sim wrote a different number of shots"
differing=$(cd "$work/native.shots" && for shot in *.png; do cmp -s "$shot" "$work/wasm.shots/$shot" || echo "$shot"; done)
[ -z "$differing" ] || fail "$(wc -l <<<"$differing") of $count shots differ, first: $(head -1 <<<"$differing")"
echo "$name: $count shots and states byte for byte the same"
