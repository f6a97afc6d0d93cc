#!/usr/bin/env bash
# Plays a flow script with both sims, a screenshot and the state after every command, each in its
# own copy of the game folder: the atlas sim (no Qt) must print exactly what the Qt sim prints and
# show the same pixels in every shot. The PNG files differ (Qt's encoder compresses, ours stores),
# so each is decoded and its pixels compared.
#   tests/atlas/same-as-qt.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
source "$(dirname "$0")/../scripts/lib/sim-pair.sh"
pair_setup "$build/atlas-scratch" "${2:-}"
export QT_QPA_PLATFORM=offscreen

pair_play Qt "$build/game" "$build/tesserine-sim"
pair_play atlas "$build/game" "$build/tesserine-sim-atlas"
# What they say on standard error (the game's error reports) is compared too, but for Qt's own notes.
sed -i '/^QStandardPaths:/d' "$work/Qt.said"
pair_compare Qt atlas
pair_same_pixels Qt atlas
echo "$name: $count shots and states the same"
