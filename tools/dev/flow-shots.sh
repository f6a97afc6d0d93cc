#!/usr/bin/env bash
# Plays every flow script with a screenshot after each command and prints one hash per script
# (and one for the packed archive), so a change meant to keep behaviour can show that it did:
# run it before and after, and diff the two outputs.
#   tools/dev/flow-shots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
out=$(mkdir -p "${2:?output dir}" && cd "$2" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
export QT_QPA_PLATFORM=offscreen TESS_SIM_SEED=1

shots() {
  local script=$1 name dir
  name=$(basename "$script" .sim)
  dir="$out/$name"
  rm -rf "$dir" && mkdir -p "$dir"
  awk -v dir="$dir" -f "$root/tools/dev/shot-after-each-command.awk" "$script" > "$dir.sim"
  # Each script plays in its own copy of the game folder, so a saved CG never lands in build/game.
  rm -rf "$dir.game" && cp -r "$build/game" "$dir.game"
  (cd "$dir.game" && "$build/tesserine-sim" "$dir.sim" > "$dir.log" 2>&1) || echo "$name: the sim failed (see $dir.log)" >&2
  rm -rf "$dir.game"
  printf '%s %s\n' "$(cat "$dir"/*.png | sha256sum | cut -d' ' -f1)" "$name ($(ls "$dir" | wc -l) shots)" > "$dir.hash"
}
for script in "$root"/tests/flow/*.sim; do shots "$script" & done
wait
cat "$out"/*.hash
printf '%s %s\n' "$(sha256sum < "$build/game/data/kelbo_t.red" | cut -d' ' -f1)" "data/kelbo_t.red"
