#!/usr/bin/env bash
# The packages on a minimal Debian 12, as a player's machine gets them: a bookworm made with
# debootstrap (minbase), the two packages installed there with --no-install-recommends (the
# packages and megabytes that brings are printed), the game started from / under an Xvfb of this
# machine and its title compared with the build tree's, then apt-get remove, after which none of
# the packages' files is left, and autoremove, after which the system holds what it held before.
# Root only; a few minutes and the network. MIRROR names another Debian mirror.
# Usage: bash chroot.sh DEB_DIR BUILD_DIR
set -euo pipefail

DEBS=$(cd "${1:?usage: chroot.sh DEB_DIR BUILD_DIR}" && pwd)
BUILD=$(cd "${2:?usage: chroot.sh DEB_DIR BUILD_DIR}" && pwd)
MIRROR=${MIRROR:-http://deb.debian.org/debian}
((EUID == 0)) || { echo "chroot.sh needs root (debootstrap, chroot)" >&2; exit 1; }
game=$(echo "$DEBS"/tesserine_*.deb)
data=$(echo "$DEBS"/tesserine-data_*_all.deb)
[[ -f $game && -f $data && -x $BUILD/tesserine-sim ]] || { echo "make deb and make build first" >&2; exit 1; }

WORK=$(mktemp -d "$DEBS/chroot.XXXXXX")
ROOT=$WORK/root
XVFB_PID=
GAME_PID=
cleanup() {
  [[ -z $GAME_PID ]] || kill "$GAME_PID" 2>/dev/null || true
  [[ -z $XVFB_PID ]] || kill "$XVFB_PID" 2>/dev/null || true
  # Nothing of this machine may be mounted inside when the tree is removed.
  if mountpoint -q "$ROOT/proc"; then umount "$ROOT/proc"; fi
  mountpoint -q "$ROOT/proc" || rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
  echo "deb-check failed: $*" >&2
  exit 1
}
source "$(dirname "$0")/../x11/session.sh"
in_root() { chroot "$ROOT" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 "$@"; }
packages() { in_root dpkg-query -W -f '${db:Status-Abbrev} ${Package} ${Installed-Size}\n' | awk '$1 == "ii" { print $2, $3 }' | sort; }

echo "== debootstrap --variant=minbase bookworm"
debootstrap --variant=minbase bookworm "$ROOT" "$MIRROR" >"$WORK/debootstrap.log" 2>&1 ||
  fail "debootstrap: $(tail -n 5 "$WORK/debootstrap.log")"
mount -t proc proc "$ROOT/proc"
packages >"$WORK/before"

echo "== apt-get install --no-install-recommends $(basename "$game") $(basename "$data")"
cp "$game" "$data" "$ROOT/tmp/"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "/tmp/$(basename "$game")" "/tmp/$(basename "$data")" >"$WORK/install.log" 2>&1 || fail "install: $(tail -n 20 "$WORK/install.log")"
packages >"$WORK/after"
join -v 2 "$WORK/before" "$WORK/after" >"$WORK/added"
count=$(wc -l <"$WORK/added")
size=$(awk '{ kb += $2 } END { printf "%.0f", kb / 1024 }' "$WORK/added")
echo "installed: $count packages, $size MB (Installed-Size of every package the install added)"
in_root dpkg -L tesserine tesserine-data | sort -u >"$WORK/files"

echo "== the game started from / under Xvfb"
start_xvfb 1024x768
printf 'until Title\nshot %s\n' "$WORK/title.png" | (cd "$BUILD/game" && QT_QPA_PLATFORM=offscreen timeout 60 "$BUILD/tesserine-sim" -) >/dev/null ||
  fail "the build tree's sim did not reach the title"
mkdir -p -m 700 "$ROOT/run/user/0"
# Xvfb listens on an abstract socket too, which the chroot's clients reach without a shared /tmp.
chroot "$ROOT" env -i PATH=/usr/bin:/bin:/usr/games HOME=/root DISPLAY="$DISPLAY" XDG_RUNTIME_DIR=/run/user/0 \
  QT_QPA_PLATFORM=xcb sh -c 'cd / && exec /usr/games/tesserine' >"$WORK/game.log" 2>&1 &
GAME_PID=$!
wait_for 30 visible_window "^Tesserine   " >/dev/null || fail "no window appeared: $(cat "$WORK/game.log")"
WIN=$(visible_window "^Tesserine   ")
read -r WIN_X WIN_Y WIN_W WIN_H <<<"$(geometry "$WIN")"
MENU_BAR=$((WIN_H - 600))
title_shown() {
  import -window root "$WORK/root.png"
  convert "$WORK/root.png" -crop "800x600+$WIN_X+$((WIN_Y + MENU_BAR))" +repage "$WORK/screen.png"
  DIFFERING=$(compare -metric AE -fuzz 8% "$WORK/screen.png" "$WORK/title.png" null: 2>&1 | awk '{ print int($1) }')
  ((DIFFERING < 600))
}
wait_for 15 title_shown || fail "the installed game's title differs from the build tree's in $DIFFERING pixels"
echo "title: the installed game's window shows the build tree's title ($DIFFERING of 480000 pixels differ)"
kill "$GAME_PID"
wait "$GAME_PID" 2>/dev/null || true
GAME_PID=
[[ ! -s $WORK/game.log ]] || fail "the installed game wrote: $(cat "$WORK/game.log")"

echo "== apt-get remove tesserine tesserine-data, then autoremove"
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y tesserine tesserine-data >"$WORK/remove.log" 2>&1 ||
  fail "remove: $(tail -n 20 "$WORK/remove.log")"
left=$(while read -r path; do if [[ -e $ROOT$path && ! -d $ROOT$path ]]; then echo "$path"; fi; done <"$WORK/files")
[[ -z $left ]] || fail "apt-get remove left files behind: $left"
[[ ! -e $ROOT/usr/share/games/tesserine && ! -e $ROOT/usr/games/tesserine ]] || fail "the game's folders are left"
in_root env DEBIAN_FRONTEND=noninteractive apt-get autoremove -y --purge >>"$WORK/remove.log" 2>&1 ||
  fail "autoremove: $(tail -n 20 "$WORK/remove.log")"
packages >"$WORK/removed"
cmp -s "$WORK/before" "$WORK/removed" || fail "after autoremove the system differs: $(diff "$WORK/before" "$WORK/removed")"
echo "removed: none of the packages' $(wc -l <"$WORK/files") paths is left, and autoremove gives back the minimal system"
echo "deb-check passed"
