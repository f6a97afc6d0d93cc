#!/usr/bin/env bash
# Plays a flow script on the WebAssembly build of the atlas sim under node (the wasm core, as the
# page runs it) and on the native atlas sim, a screenshot and the state after every command, each
# in its own copy of the game folder: both must exit alike, print and report the same, and write
# byte-identical shots (the same encoder makes them).
#   tests/web/flow-wasm.sh BUILD_DIR SCRIPT
set -euo pipefail
build=$(cd "${1:?build dir}" && pwd)
source "$(dirname "$0")/../scripts/lib/sim-pair.sh"
pair_setup "$build/wasm-scratch" "${2:-}"

pair_play native "$build/game" "$build/tesserine-sim-atlas"
pair_play wasm "$build/game" node --no-experimental-fetch "$build/wasm/tesserine-sim-atlas.js"
pair_compare native wasm
pair_same_bytes native wasm
echo "$name: $count shots and states byte for byte the same"
