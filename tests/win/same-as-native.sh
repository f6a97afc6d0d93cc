#!/usr/bin/env bash
# Plays a flow script with the native atlas sim and with the Windows one under Wine, a screenshot
# and the state after every command, each in its own copy of the game folder: the Windows sim must
# print exactly what the native one prints, report the same errors, and write every shot byte for
# byte the same (both encode with the game's own PNG writer), and a CG it saves the same file. The
# native atlas sim is held to the Qt sim by tests/atlas/same-as-qt.sh.
#   tests/win/same-as-native.sh WINDOWS_BUILD_DIR NATIVE_BUILD_DIR SCRIPT
set -euo pipefail
winbuild=$(cd "${1:?Windows build dir}" && pwd)
native=$(cd "${2:?native build dir}" && pwd)
source "$(dirname "$0")/../scripts/lib/sim-pair.sh"
pair_setup "$winbuild/flow-scratch" "${3:-}"

pair_play native "$native/game" "$native/tesserine-sim-atlas"
pair_play --wine Windows "$native/game" "$root/tools/win/wine-run.sh" "$winbuild/wineprefix" "$winbuild/tesserine-sim-atlas.exe"
pair_compare native Windows
pair_same_bytes native Windows
# A CG the script saved: the same file on both.
saved=$(cd "$work/native.game" && ls kelbo_t*.bmp 2>/dev/null || true)
[ "$saved" = "$(cd "$work/Windows.game" && ls kelbo_t*.bmp 2>/dev/null || true)" ] || fail "the two sims saved different CGs"
for cg in $saved; do cmp -s "$work/native.game/$cg" "$work/Windows.game/$cg" || fail "the saved $cg differs"; done
echo "$name: $count shots and states${saved:+, the saved $saved,} the same on Windows"
