#!/usr/bin/env bash
# Plays a flow script with the native atlas sim and with the Windows one under Wine, a screenshot
# and the state after every command, each in its own copy of the game folder: the Windows sim must
# print exactly what the native one prints, report the same errors, and write every shot byte for
# byte the same (both encode with the game's own PNG writer), and a CG it saves the same file. The native atlas sim is held to the
# Qt sim by tests/atlas/same-as-qt.sh.
#   tests/win/same-as-native.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR SCRIPT
set -euo pipefail
winbuild=$(cd "${1:?Windows build dir}" && pwd)
native=$(cd "${2:?native build dir}" && pwd)
script=${3:?flow script}
root=$(cd "$(dirname "$0")/../.." && pwd)
name=$(basename "$script" .sim)
work="$winbuild/flow-scratch/$name"
rm -rf "$work" && mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
export TESS_SIM_SEED=1

for side in native windows; do
  mkdir -p "$work/$side.shots"
  awk -v dir="$work/$side.shots" -v state=1 -f "$root/tools/dev/shot-after-each-command.awk" "$script" > "$work/$side.sim"
  cp -r "$native/game" "$work/$side.game"
done
status() { local s=0; "$@" || s=$?; echo "$s"; }
(cd "$work/native.game" && status "$native/tesserine-sim-atlas" "$work/native.sim" > "$work/native.out" 2> "$work/native.err") \
  > "$work/native.status"
(cd "$work/windows.game" && status "$root/tools/win/wine-run.sh" "$winbuild/wineprefix" "$winbuild/tesserine-sim-atlas.exe" \
  "$work/windows.sim" > "$work/windows.out" 2> "$work/windows.err") > "$work/windows.status"
# The shots are named the same in both runs; the script lines that name them are not compared.
# The Windows C library writes CR LF line breaks.
for side in native windows; do
  tr -d '\r' < "$work/$side.out" | sed "s|$work/$side.shots|SHOTS|g" > "$work/$side.printed"
  tr -d '\r' < "$work/$side.err" > "$work/$side.said"
done

fail() { echo "$name: $*" >&2; exit 1; }
cmp -s "$work/native.status" "$work/windows.status" ||
  fail "exit status $(cat "$work/native.status") (native) but $(cat "$work/windows.status") (Windows)"
diff "$work/native.printed" "$work/windows.printed" > "$work/printed.diff" ||
  fail "the two sims print differently:"$'\n'"$(head -20 "$work/printed.diff")"
diff "$work/native.said" "$work/windows.said" > "$work/said.diff" ||
  fail "the two sims report differently:"$'\n'"$(head -20 "$work/said.diff")"
count=$(ls "$work/native.shots" | wc -l)
[ "$count" -gt 0 ] || fail "no shots"
(cd "$work/native.shots" && sha256sum *.png) > "$work/native.hashes"
(cd "$work/windows.shots" && sha256sum *.png) > "$work/windows.hashes"
diff "$work/native.hashes" "$work/windows.hashes" > "$work/hashes.diff" ||
  fail "$(grep -c '^>' "$work/hashes.diff") of $count shots differ, first: $(grep '^[<>]' "$work/hashes.diff" | head -1 | awk '{print $3}')"
# A CG the script saved: the same file on both.
saved=$(cd "$work/native.game" && ls kelbo_t*.bmp 2>/dev/null || true)
[ "$saved" = "$(cd "$work/windows.game" && ls kelbo_t*.bmp 2>/dev/null || true)" ] || fail "the two sims saved different CGs"
for cg in $saved; do cmp -s "$work/native.game/$cg" "$work/windows.game/$cg" || fail "the saved $cg differs"; done
echo "$name: $count shots and states${saved:+, the saved $saved,} the same on Windows"
