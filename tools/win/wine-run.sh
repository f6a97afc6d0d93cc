#!/usr/bin/env bash
# Runs a Windows program under Wine in the test prefix PREFIX, making the prefix on first use:
#   tools/win/wine-run.sh PREFIX PROGRAM [ARGS...]
# PROGRAM may also be wineserver, with its own options, for the prefix's server.
# A prefix takes Wine several seconds to make, so one is made per build tree and kept; programs
# started at the same time wait for the first to finish making it. The prefix's own menus and
# dialogs are drawn in IPAGothic, since the faces Wine asks for are not installed, and the faces
# the game's dialogs ask for (Windows' own) in the IPA faces that stand in for them on Linux: a
# setting of the test prefix, not of the game.
set -euo pipefail
prefix=$(mkdir -p "$(dirname "${1:?prefix}")" && cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
export WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="

if [ ! -f "$prefix/tesserine-ready" ]; then
  exec 9> "$prefix.lock"
  flock 9
  if [ ! -f "$prefix/tesserine-ready" ]; then
    rm -rf "$prefix"
    wineboot --init
    # Wine reads the face names from the command line in the locale's encoding.
    replace() { LC_ALL=C.UTF-8 wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$1" /t REG_SZ /d "$2" /f > /dev/null; }
    for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "MS UI Gothic" "ＭＳ ゴシック"; do replace "$face" IPAGothic; done
    replace "ＭＳ Ｐゴシック" IPAPGothic
    wineserver --wait
    touch "$prefix/tesserine-ready"
  fi
  exec 9>&-
fi
if [[ $1 == wineserver ]]; then exec "$@"; fi
exec wine "$@"
