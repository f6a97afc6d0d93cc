#!/usr/bin/env bash
# The packed game folder: every archive slot holds a picture of the size and depth the game
# reads it as, the decode tool works and fails cleanly, the sounds and the rules text are there,
# and the script reads back line for line as it was written.
# Usage: bash pack.sh BUILD_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
pack="$build/tesserine-pack"
game="$build/game"
archive="$game/data/kelbo_t.red"
script_offset=21380588
source "$(dirname "$0")/lib/checks.sh"

# --- every slot decodes and fits
if ! "$pack" inspect "$archive" >"$WORK/inspect.txt"; then
  fail "inspect found slots that do not hold a picture that fits:"
  grep FAILED "$WORK/inspect.txt" >&2 || true
fi

# What each slot must hold: kind, number, dimensions, bit depth (- where only the size is fixed).
{
  echo "image 0 300x70 -"
  echo "image 1 800x600 24"
  echo "image 2 32x600 24"
  echo "image 3 165x23 -"
  echo "image 4 130x94 -"
  for id in 5 7 9 11 12 13; do echo "image $id 800x600 24"; done
  echo "image 6 375x183 24"
  echo "image 8 138x172 24"
  echo "image 10 146x158 24"
  for id in 14 15 16 17 18 19; do echo "image $id 200x220 24"; done
  for id in 20 21 22 23 24 25; do echo "image $id 200x220 8"; done
  echo "image 26 270x480 24"
  echo "image 27 270x480 24"
  echo "image 28 278x480 24"
  echo "image 29 270x480 8"
  echo "image 30 270x480 8"
  echo "image 31 278x480 8"
  echo "image 32 84x37 -"
  echo "image 33 84x37 -"
  echo "image 34 53x43 -"
  echo "image 35 53x43 -"
  echo "image 36 640x480 24"
  for n in 1 2 3 4 5; do echo "cg $n 800x600 24"; done
} >"$WORK/expected.txt"

while read -r kind number size depth; do
  line=$(awk -v k="$kind" -v n="$number" '$1 == k && $2 == n' "$WORK/inspect.txt")
  if [ -z "$line" ]; then
    fail "$kind $number is not listed"
    continue
  fi
  read -r _ _ _ _ _ got_size got_depth _ status _ <<<"$line"
  [ "$status" = OK ] || fail "$kind $number: $line"
  [ "$got_size" = "$size" ] || fail "$kind $number is $got_size, expected $size"
  [ "$depth" = - ] || [ "$got_depth" = "$depth" ] || fail "$kind $number has $got_depth bits, expected $depth"
done <"$WORK/expected.txt"

# --- decode: good pictures become PNG files, a truncated one is refused with a message
slot() {  # slot OFFSET SIZE OUT: one slot's bytes
  dd if="$archive" of="$3" bs=64K iflag=skip_bytes,count_bytes skip="$1" count="$2" status=none
}
slot 1503108 57654 "$WORK/wipe.bmp"       # 24 bits
slot 1560762 10542 "$WORK/digits.bmp"     # 16 bits
slot 11375856 45078 "$WORK/mask.bmp"      # 8 bits
for picture in wipe digits mask; do
  if "$pack" decode "$WORK/$picture.bmp" "$WORK/$picture.png" 2>"$WORK/decode.err"; then
    [ "$(head -c 4 "$WORK/$picture.png" | od -An -tx1 | tr -d ' \n')" = 89504e47 ] ||
      fail "decode of $picture.bmp did not write a PNG file"
  else
    fail "decode of $picture.bmp failed: $(cat "$WORK/decode.err")"
  fi
done
dd if="$WORK/wipe.bmp" of="$WORK/truncated.bmp" bs=1000 count=1 status=none
if "$pack" decode "$WORK/truncated.bmp" "$WORK/truncated.png" 2>"$WORK/decode.err"; then
  fail "decode accepted a truncated BMP"
else
  [ -s "$WORK/decode.err" ] || fail "decode refused a truncated BMP without saying why"
fi

# --- sounds, rules text, icon
for cue in h_1 h_3 h_4 h_5; do
  wav="$game/data/wav/$cue.wav"
  if [ ! -s "$wav" ]; then
    fail "$wav is missing"
    continue
  fi
  # RIFF....WAVE, then PCM (1), mono (1), 22050 Hz, and 16 bits a sample.
  [ "$(head -c 4 "$wav")" = RIFF ] && [ "$(head -c 12 "$wav" | tail -c 4)" = WAVE ] || fail "$wav is not a WAV file"
  [ "$(od -An -tu2 -j20 -N4 "$wav" | tr -s ' ')" = " 1 1" ] || fail "$wav is not PCM mono"
  [ "$(od -An -tu4 -j24 -N4 "$wav" | tr -d ' ')" = 22050 ] || fail "$wav is not 22050 Hz"
  [ "$(od -An -tu2 -j34 -N2 "$wav" | tr -d ' ')" = 16 ] || fail "$wav is not 16-bit"
done
cmp -s "$assets/readme.txt" "$game/readme.txt" || fail "readme.txt is not a copy of assets/readme.txt"
[ "$(head -c 4 "$game/icon.png" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = 89504e47 ] || fail "icon.png is missing"

# --- the script region reads back as assets/script.txt, line for line
dd if="$archive" bs=64K iflag=skip_bytes skip="$script_offset" status=none |
  iconv -f CP932 -t UTF-8 | tr -d '\r' >"$WORK/script.got"
tr -d '\r' <"$assets/script.txt" | sed -e '$a\' >"$WORK/script.want"
diff -u "$WORK/script.want" "$WORK/script.got" >"$WORK/script.diff" ||
  fail "the archive's script differs from assets/script.txt:$(echo; head -20 "$WORK/script.diff")"

finish "pack: all checks passed"
